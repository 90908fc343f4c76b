// selport.h - the beam lines (frames) of every floor group whose envelope
// sheets (one drawing per beam line) or label sheets (one drawing per beam)
// are composed: the choice kept per group in a plan record of the job's
// plan type, edited in a dialog (dgselpor.h) and by picking beam lines on
// the floor plan, stored with the job, and the composition launched.
//
// Records (the plans' own, tipopl.h and tplopc.h):
//   seleccion_grupo_t     the choice of one group: esPosibleSeleccionar,
//                         tipo_seleccion and, for SEL_GRUPO_VARIOS,
//                         nElementos numbers (1-based positions in the
//                         group's alignment list, in picking order); the
//                         array is owned, NULL for the other kinds; a group
//                         without alignments is SEL_GRUPO_NINGUNO with 0
//                         elements.
//   grupos_sel_t          numGruposSel (the job's groups plus the foundation
//                         0) and one choice each, index = group number; owns
//                         the array.
//   pl_envol_vigas_t, pl_etiq_vigas_t   the options of plan kinds 18 and 19.
//   tipo_plano_t          the view's plan type: the one plan_t of its kind
//                         (numero 1) or none; no title blocks of its own (the
//                         job's list keeps them, selport_lista.h).
//   fncPlanos             the callback table of program kind 12 or 13, built
//                         and freed by the plans environment (fnc_crea_envolventes,
//                         fnc_crea_etiquetas, fnc_libera) from the plan slot
//                         of the construction drawings and this program's
//                         drawing callbacks (envplano.h, etiplano.h).
//
// Module state (one command at a time): the plan type being worked on, the
// last dialog result, the group being picked, the alignments picked so far,
// the dialog switch (initially on) and the idle switch (initially on).
//
// The plan list, the callback tables, the plans entry, the construction
// drawings' plan slots and the beam results' picking, highlight and envelope
// drawing are later subsystems' services, reached through
// selport_registra_servicios; an empty slot is a service not there: the
// command says once "Opción no disponible en esta versión" and goes on
// without it (an accepted choice is written before the composition is
// launched, so it is kept even while the run is not there).  The plan-list
// slots take the plans environment's own reader and writer; the list itself
// is the view's: selport_lista.h.
//
// The composition: the command runs the plans entry on the job's list in
// its data folder (BATCH_NO); the shell's test pass (selport_compone_todas)
// writes its fresh choice of every beam line into a list of its own, in a
// folder of the data folder made for the run and removed after it, and runs
// the entry there in BATCH_COMPONER, so the job's list stays as the user
// left it.
//
// Departures, faults mended:
//   - a stored choice was checked only for numbers above the group's count;
//     here a number 0, a number twice, a count other than nElementos, a kind
//     outside 0..2 or a flag other than 0 or 1 also make it misfit, and a
//     misfit choice is replaced by a fresh one (0 would index before the
//     list);
//   - a beam line whose alignment cannot be found in its group is left out
//     of the sheet with a report instead of being read through;
//   - an empty service slot is never called through;
//   - the composition is given the data and job folders of the open job's
//     path, and the plan list is read and written in that data folder; from
//     the shell's bare job name they were made in the working folder.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "fncplano.h"
#include "servplan.h"
#include "tipopl.h"

struct obra_t;
struct planta_uni_t;
struct array_t;
struct aliviga_t;


#define SELPORT_ESCALA_ENVOLVENTES 100
#define SELPORT_ESCALA_ETIQUETAS 75
#define SELPORT_ALTO_ENVOLVENTES 200      // a new envelope plan: 200 mm, 45 and 35 per cent
#define SELPORT_PCT_MOMENTOS 45
#define SELPORT_PCT_CORTANTES 35

/* ---------------------------------------------------------------- services */

typedef struct selport_servicios_t {
    // plans environment: the callback table of the envelopes' program kind
    // (12) from the plan slot and the drawing callback, that of the labels'
    // (13) from the plan slot and the four-slot label table (the table takes
    // it), and the release of either (NULL: no table)
    fncPlanos *(*fnc_crea_envolventes)(pln_plano_envol_vigas_t pln_plano_envol_vigas, fncplano_slot_t llamada);
    fncPlanos *(*fnc_crea_etiquetas)(pln_plano_etiq_vigas_t pln_plano_etiq_vigas,
                                     fncDibujaEtiquetas_t *fncDibujaEtiquetas);
    void (*fnc_libera)(fncPlanos *fncPlano);
    // plans environment: the plan-list suffix of a program kind (NULL: none),
    // the list's reading and writing (tipopl.h)
    const char *(*tpl_nombre_fichero)(int32_t prog, struct obra_t *obra, const fncPlanos *fncPlanos);
    BOOL (*tpl_lee_tipo_plano)(const char *nombreObra, const char *carpeta, const char *extension,
                               tipo_plano_t *tipopl, int32_t numPerifericos, int32_t numTiposPlanoPlanta,
                               int32_t numGrupos, int32_t numPlantas, uint16_t *numPlanosCargas,
                               uint16_t *numPlanosReplanteo, int32_t normaHorm, tpl_error_t *error);
    BOOL (*tpl_graba_tipo_plano)(const char *nombreObra, const char *carpeta, const char *extension,
                                 tipo_plano_t *tipopl);
    // plans environment: the plans entry of a program kind on the list of
    // carpetaLista (imprplanent.h)
    int32_t (*impr_lanza_planos)(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                                 int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                                 char *const *nombreGrupo, char *const *nombrePlanta, int32_t prog,
                                 const char *carpetaLista, int16_t modo, const char *carpetaComposicion,
                                 fncPlanos *fncPlanos);
    // construction drawings: the plan slots of envelope and label sheets
    pln_plano_envol_vigas_t pln_plano_envol_vigas;
    pln_plano_etiq_vigas_t pln_plano_etiq_vigas;
    // beam results: an alignment highlighted (again: removed), the picking
    // step (1 when the user ends it; each pick toggles an alignment in the
    // list and its highlight), the envelope sheet of one alignment
    void (*alvi_marca_alineacion)(struct aliviga_t *alvi, struct planta_uni_t *planta);
    int16_t (*alvi_elige_alineaciones)(int16_t tecla, struct array_t *lista, struct planta_uni_t *planta);
    int (*dibenv_dibuja_envolvente)(struct aliviga_t *alvi, int16_t numero, struct array_t *elementos,
                                    const pl_envol_vigas_t *plano, struct planta_uni_t *planta);
} selport_servicios_t;

void selport_registra_servicios(const selport_servicios_t *servicios);   // copied; NULL empties every slot
const selport_servicios_t *selport_servicios(void);
// Fills the floor drawing's overlay of the picked beam lines.
void selport_registra(void);
// Says once per command that a service is not there.
void selport_no_disponible(void);
// The alignment of number numero (1-based) of group g, g made current; NULL
// (reported) when the group has no such alignment.
struct aliviga_t *selport_alineacion(int16_t grupo, uint16_t numero, struct planta_uni_t **planta);

/* ---------------------------------------------------------------- the choice */

// The number of beam alignments of group g (the group is made current and
// the one current before made current again).
uint16_t selport_num_alineaciones(uint16_t grupo);
void selport_inicia_grupos(grupos_sel_t *grupos, uint16_t nGrupos);
void selport_libera_grupos(grupos_sel_t *grupos);
void selport_inicia(tipo_plano_t *tipopl, int16_t prog, uint16_t nGrupos, int32_t escala);
void selport_libera_tipo_plano(tipo_plano_t *tipopl);
grupos_sel_t *selport_grupos_de(plano_t *plano);
BOOL selport_grupo_valido(const seleccion_grupo_t *seleccion, uint16_t nAlineaciones);
BOOL selport_plano_valido(plano_t *plano, uint16_t nGrupos);
// A misfit stored choice replaced by a fresh one (CIERTO when it was kept).
BOOL selport_valida(tipo_plano_t *tipopl, int16_t prog, uint16_t nGrupos, int32_t escala);
// 1-based alignment number of the indPortico-th chosen beam line; 0 when none.
uint16_t selport_numero_alineacion(const seleccion_grupo_t *seleccion, int16_t indPortico);
// Every beam line / none of a group.
void selport_todos(seleccion_grupo_t *seleccion, uint16_t nAlineaciones);
void selport_ninguno(seleccion_grupo_t *seleccion);

BOOL selport_lee(tipo_plano_t *tipopl, int16_t prog, struct obra_t *obra);
BOOL selport_graba(const tipo_plano_t *tipopl, int16_t prog, struct obra_t *obra);

/* ---------------------------------------------------------------- the command */

// -1 when the command has finished, 0 while a picking goes on, 2 when a
// picking has just ended (the next call shows the dialog again).
int16_t selport_opcion(int16_t tecla, int16_t evento, int16_t prog);
int16_t selport_elige_porticos(int16_t tecla, grupos_sel_t *grupos, uint16_t grupoSelec);
void selport_marca_seleccion(struct vplan_salida_t *salida, struct planta_uni_t *planta);
void selport_termina(void);
// The sheets of every beam line of every group composed in one go (the
// shell's test run), nothing stored; FALSO, nothing done, while the plans
// environment's run or the plan slot is not there.
BOOL selport_compone_todas(int16_t prog);
// CIERTO while selport_compone_todas runs (its composition has no dialog
// and stores nothing).
BOOL selport_en_lote(void);
// The plan type of the command under way (NULL outside it).
tipo_plano_t *selport_tipo_plano(void);
