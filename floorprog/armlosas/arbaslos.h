// arbaslos.h - the base reinforcement of two-way panels (solid slabs, slabs
// on ground, waffles, drop panels): the dialog that picks it from the table
// of the panel's kind and depth (dialog 271 of the floor resources), its
// check, its writing into panels, and the floor-mode command of menu 0 row
// 26 that assigns it panel by panel.
//
// Value (arm_base_t, bidir.h): cada[4] then fi[4], one pair a layer in the
// order top H, top V, bottom H, bottom V.  cada is the spacing in mm for
// slabs and the number of bars for waffles and drop panels; fi the index of
// the diameter in the series of the panel kind and face; -1 (0xFFFF) in
// either means the layer is undefined, and all eight -1 the panel takes its
// default (armbasbi_efectiva).
//
// Module record: aplicar[4] (the layers applied, all 1 at start) and the
// current value (all -1 at start), kept for the whole run.  Dialog state: the
// depth and ground flag of the panel whose dialog is open, and its table
// (freed when the dialog or the check ends).  Command state: the reference
// panel (the last clicked), the depth for which the value was confirmed (0
// none) and the panel marked under the pointer.  Marking a panel is
// mpa_redibuja_panyo(pa, 1, planta): exclusive-or, a second call unmarks.
//
// An assignment is one undo step of kind 0 named "#22#": a waffle panel's
// value goes to every panel of its waffle slab, a drop panel's to every
// drop panel joined to it, each flagged to be reinforced again.
//
// Departure, a fault mended: the command kept pointers to the reference and
// marked panels across an undo or redo, which replaces the floor with a
// copy, and read them freed at the next click; a panel no longer in the
// floor is now forgotten (the next click asks for the value again).
#pragma once

#include <cstdint>

#include "bidir.h"
#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
typedef struct panyo_t panyo_t;

#define ABL_DIALOGO 271
#define ABL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// ---- the dialog and the check
// 1 accepted, 0 cancelled.  tipoLosa 3 solid slab, 4 waffle, 5 drop panel, 7
// slab on ground (ablCimentacion set only then); numPa the panel's 1-based
// place; marcar marks the panels that match the result.
int16_t abl_dialogo_armado_base(int32_t tipoLosa, int16_t canto, int32_t numPa, BOOL marcar, BOOL ablCimentacion,
                                struct planta_uni_t *planta);
// Whether every applied layer of arm_base is a row of the table of the kind
// and depth (top layers among the rows for the top, bottom among those for
// the bottom).
BOOL abl_armado_base_valido(int32_t tipoLosa, int16_t canto, const arm_base_t *arm_base, const int16_t aplicar[4],
                            BOOL ablCimentacion);
// The current value into pa: applied layers copied, undefined ones from
// the panel's default; with marcar a panel that now matches is marked.
void abl_asigna_armado_base_panyo(panyo_t *pa, BOOL marcar, struct planta_uni_t *planta);
void abl_pon_armado_base(const arm_base_t *arm_base);
const arm_base_t *abl_armado_base(void);    // the current value
int16_t *abl_aplicar(void);                  // the four applied flags
// Whether pa's value (own or default) equals the current one on every
// applied layer.
BOOL abl_panyo_coincide(const panyo_t *pa);
// Toggles the mark of every matching panel of tipoLosa's family.
void abl_marca_panyos_iguales(lista_t *panyos, int32_t tipoLosa, struct planta_uni_t *planta);
// What the panel data dialogs do after a depth change: the panel's value
// kept when still in the table, else reset and asked for again.
void abl_revisa_canto_panyo(panyo_t *pa, int32_t numPa, struct planta_uni_t *planta);
// The base reinforcement dialog offered for panel pa (number numPa of the
// floor) on its present values; an accepted one is written into the panel.
void abl_pide_armado_base(panyo_t *pa, int32_t numPa, struct planta_uni_t *planta);

// ---- texts
// One layer: cada 0 floor text 175; slabs text 197 with the diameter name
// and the spacing in cm; waffles and drop panels "%d%s".
void abl_texto_capa(int16_t fi, int16_t cada, BOOL reticular, BOOL superior, BOOL cimentacion, char *texto,
                    size_t tam);

// ---- the command of menu 0 row 26
int abl_opcion_armado_base(char tecla, int opcion, void *planta);
// The pieces the command's receiver calls (tests reach them directly).
void abl_asigna_a_panyo(panyo_t *pa, int32_t numPa, struct planta_uni_t *planta);
void abl_magnitud_panyo(double magnitud, struct planta_uni_t *planta);
void abl_mueve_puntero(const struct punto_t *punto, struct planta_uni_t *planta);   // NULL: left the drawing
void abl_termina_orden(struct planta_uni_t *planta);
int16_t abl_canto_referencia(void);
panyo_t *abl_panyo_marcado(void);
// After a full redraw: the marks put back.
void abl_redibuja(struct planta_uni_t *planta);
void abl_reinicia(void);   // module record to its start values (tests)
