// ope.h - the current floor group of the floor-entry mode.
//
// Exactly one group is current while the floor-entry mode runs: its floor
// is shown, edited and saved.  Groups are numbered 0..numGrupos (0 the
// foundation).  The floors themselves are held by the floor-group selector
// (plantesp.h); this module decides which one is current and when it is
// saved.
//
//   ope_GrupoActual, ope_nGrupoActual   the current floor and its group
//                                       (NULL / USHRT_MAX when none)
//   ope_grupoRotulos                    group whose saved label data are open
//
// Display modes of an activation: 0 nothing, 1 clear, zoom to the whole
// floor and set the menus, 2 clear and redraw, 3 as 2 with the beam labels.
//
// Saving a floor whose beam alignments are marked for rebuilding rebuilds
// them first, through the slab model's alignment update (the beam results'
// own rebuild is not built); in the floor-entry mode only, where the
// alignments keep their beams.
//
// Departures, each a fault mended:
//   - outside the floor-entry mode the rebuild mark of the alignments is
//     kept by a save that cannot rebuild them, where it was cleared and the
//     stale alignments were written and never marked again;
//   - a floor whose check fails on saving is written and marked saved, so
//     that nothing asks about it again; here it is written and stays marked
//     changed, so the group switch and the exit still ask about it;
//   - the changed-groups question uses its catalog text as a printf format
//     whatever it holds; here the text is used as a format only when its
//     conversions are exactly %d and %s in that order, and is shown plainly
//     otherwise (the same rule for every catalog format of this module).
//
// Not built yet: the annotation editor, so the annotation editing that
// ope_activa_cosmetica starts keeps only its switch and its checks; and
// the floor model's refresh of a replaced floor against the job.
//
// Copying a group over a floor with job walls asks the wall test of each
// wall on the destination first; when that test cannot run the copy is
// refused without "#1246#" (that message would say a wall does not fit).
#pragma once

#include <cstdint>
#include "plat_base.h"

struct planta_uni_t;

extern struct planta_uni_t *ope_GrupoActual;
extern uint16_t ope_nGrupoActual;
extern uint16_t ope_grupoRotulos;
extern void *estGen;
// 1 tells a running operation (or its sub-command) that it has just started
// and first asks for its data; the operation clears it.
extern uint8_t ope_nueva_operacion;

// Answers of the changed-groups question.
enum { OPE_GRABAR_TODOS = 0, OPE_GRABAR_ESTE = 1, OPE_SALTAR = 2, OPE_PARAR = 3 };

struct planta_uni_t *ope_activa_grupo(uint16_t nGrupo, int16_t modo, BOOL cambiosPendientes);
// 1 saved (or nothing to save) and checked; 0 when the check failed or a
// file of the floor could not be written (ope_grabacion_no_escrita tells which).
int16_t ope_graba_planta(struct planta_uni_t *planta, BOOL soloSiCambios, BOOL verificar);
// The last ope_graba_planta failed to write the floor's file or its export.
BOOL ope_grabacion_no_escrita(void);
struct planta_uni_t *ope_cambia_grupo(uint16_t nGrupo, struct planta_uni_t *grupoActual, BOOL pararSiFalla,
                                      int16_t modo);
void ope_fija_grupo_actual(uint16_t nGrupo, struct planta_uni_t *planta);
void ope_libera_grupo_actual(BOOL comprobar);
void ope_pregunta_grupos_cambiados(BOOL preguntar, struct planta_uni_t *planta);
struct planta_uni_t *ope_grupo_actual(uint16_t *nGrupo);

// Replaces the current floor by another floor of its group (freed: the
// old one), regenerates its pending panels, sets the menus and redraws.
void ope_sustituye_planta_actual(struct planta_uni_t *nueva);
// Every group's beams whose lowered-block flanges follow the job's block
// width rebuilt; the starting group current again.
void ope_rehace_vigas_con_alas(struct planta_uni_t *planta);

// The annotation editing of the current floor, stopped and started around
// the plans environment's work.
void ope_desactiva_cosmetica(void);
void ope_activa_cosmetica(void);
BOOL ope_cosmetica_activada(void);

void ope_abre_rotulos_grupo(uint16_t ngr);
void ope_eliminar_datos_rotulos_guardados(uint16_t ngr);
void ope_guarda_rotulos_grupo(uint16_t ngr);

// The question about n changed groups; answers OPE_GRABAR_TODOS .. OPE_PARAR.
// Replaceable by tests (NULL: the box).
typedef int16_t (*ope_pregunta_t)(uint16_t n, uint16_t grupo);
void ope_pon_pregunta(ope_pregunta_t pregunta);
int16_t ope_pregunta_caja(uint16_t n, uint16_t grupo);

// The group choice of the change and copy rows: the chosen group, or
// USHRT_MAX on cancel.  Replaceable by tests (NULL: the job's group dialog).
typedef uint16_t (*ope_selector_t)(uint16_t actual, uint16_t titulo, BOOL conGrupo0);
void ope_pon_selector(ope_selector_t selector);

// The yes/no question about the loads of a CCE the job no longer has ("#835#"):
// CIERTO drops them.  Replaceable by tests (NULL: the box).
typedef BOOL (*ope_si_no_t)(const char *mensaje);
void ope_pon_si_no(ope_si_no_t siNo);

// CIERTO when every conversion of formato is, in order, one of conversiones
// ("ds": a %d then a %s), "%%" aside, with no flags beyond a width.
BOOL ope_formato_admite(const char *formato, const char *conversiones);

// Menu rows of set A, menu 1.
int ope_op_cambia_grupo(char tecla, int opcion, void *planta);
int ope_op_copia_grupo(char tecla, int opcion, void *planta);
int ope_op_graba_grupo(char tecla, int opcion, void *planta);
int ope_op_recarga_grupo(char tecla, int opcion, void *planta);

void ope_reinicia(void);   // tests
