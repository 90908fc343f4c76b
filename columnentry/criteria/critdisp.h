// critdisp.h - design criteria of a job against the defaults of its code.
//
// The criteria pages of the steel-types dialog edit the job's own column
// and beam options (datosRes.opcPil, datosRes.opcVigas) in place.  After
// every accepted dialog the values it edits are compared with a reference
// record, built by the caller from the installed option files of the job's
// design code: a value that differs is carried into the reference and the
// caller's flag `cambios` is raised, so that the caller can offer to store
// the reference as the code's new defaults ("#381#").  The reference is only
// ever written here, never read back into the job.
//
// The compare groups below are what each criteria dialog edits; each takes
// the job's record, the reference and the flag (set to 1, never cleared).
// Doubles compare exactly; strings by content (the reference gets a copy).
//
// Rules kept by the groups:
//  - montage bars (armadura_montaje 1) compare the two criteria only, stirrup
//    holders (0) the overlap and the minimum length only: the values of the
//    kind not chosen stay in the job but never reach the reference;
//  - beam numbering compares its criterion, then with criterion 1 or 2 the
//    prefix, with 3 the first value, with 0 nothing more;
//  - slab numbering compares its criterion and prefix, and the separator
//    only when the criterion includes the group (CRITNUML_INCLUIR_GRUPO);
//  - a lattice width list of another length replaces the reference's whole.
//
// Mended: the severity lists were asserted to hold the same kinds in the same
// order and then indexed side by side, which overruns a reference read from
// an older file with fewer kinds; here every kind of the job's list is looked
// up in the reference by its index and assigned through errvig_asigna, which
// appends a kind the reference lacks.
//
// Pages: an options box of rows; a row opens the dialog or box of its
// criterion and the page is shown again until it is cancelled.  A row whose
// dialog is cancelled changes nothing; an accepted one writes the job's
// record and compares the values it edits.  Each page answers `cambios`.
//
// Table pages and buttons (critdisp_tablas_*): an options box of the job's
// tables of one family, or the editor of one table; each editor keeps or
// gives back the job's table itself, so they answer nothing.  A row whose
// table the job does not have opens nothing.  The kind of a beam series'
// table is the normal one, or its foundation twin with esCimentacion.
//
// Not built yet: the waste-percentage row of the bar-length page, which
// comes with the plans' quantities (until then it says "not available").
#pragma once

#include "dialogos.h"
#include "opccalc.h"
#include "plat_base.h"
#include "tabarmlo.h"

// --- column criteria ---
// Tie reinforcement (stirrups in the floor, head and foot zones): seven values.
void critdisp_compara_refuerzo_estribos(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);
// Split at floors, maximum joined length, length joined with a connection.
void critdisp_compara_union_tramos(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);
void critdisp_compara_anclajes(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);
void critdisp_compara_continuidad(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);
void critdisp_compara_perfiles(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);
void critdisp_compara_rayado(const opcPil_t *opcPil, opcPil_t *opcPilDef, BOOL *cambios);

// --- beam criteria ---
void critdisp_compara_recubrimientos(const double recub[3], double recubDef[3], BOOL *cambios);
void critdisp_compara_longitudes_refuerzo(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
// The lattice girder values (two doubles, the flag, four doubles) and the width list.
void critdisp_compara_opciones_celosias(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
void critdisp_compara_celosias(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
void critdisp_compara_errores(const errvigas_t *errvigas, errvigas_t *errvigasDef, BOOL *cambios);
void critdisp_compara_montaje(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
// Hooks of the bottom (positivos CIERTO) or the top bars: criterion and longest hook.
void critdisp_compara_patillas(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL positivos,
                               BOOL *cambios);
void critdisp_compara_numeracion_porticos(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
void critdisp_compara_numeracion_vigas(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);

// --- slab criteria ---
void critdisp_compara_orden_losas(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
void critdisp_compara_numeracion_losas(const opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);

// --- pages of column criteria ---
// "#810#": joining of pieces, anchorage, starters, non-symmetric
// reinforcement, continuity, section transitions, bar length rounding.
BOOL critdisp_pilares(struct obra_t *obra, opcPil_t *opcPilDef);
// "#778#": tie cover, the three coefficients, steel column profiles, hatch,
// and the wall-design area fraction (the walls library's box, through the
// mode's services; with the slot empty the row says "not available" and
// changes nothing).
BOOL critdisp_pilares_calculo(opcPil_t *opcPil, opcPil_t *opcPilDef);
// The ties of columns (dialog 4026); the seven values compared when accepted.
BOOL critdisp_estribos_pilares(opcPil_t *opcPil, opcPil_t *opcPilDef);

// --- pages of beam criteria ---
// "#765#": covers of normal and foundation beams (a foundation cover below
// 3 cm is stored and then warned about, #1758#), lattice girders, error
// severities, frame and beam numbering.
BOOL critdisp_vigas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef);
// "#1101#": symmetric top bars of one-span beams, their percentage, hooks.
BOOL critdisp_negativos_vigas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef);
// "#1513#": hooks of bottom bars even when not needed, hooks.
BOOL critdisp_positivos_vigas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef);
// "#1090#": stirrup reinforcement lengths, symmetry, diameters, precast beams.
BOOL critdisp_estribos_vigas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef);

// Button 33: montage bars or stirrup holders (dialog 4191); only the values
// of the kind chosen are compared.
BOOL critdisp_montaje_vigas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef);

// "#1421#": the longest slab bar of the code (its installed slab options,
// with the floor resources open) and the waste percentages.
void critdisp_longitud_barras_mermas(int norma);

// --- operations of the slab options page ---
// The slab numbering dialog on the job's options (the floor resources open);
// accepted, its criterion and prefix are compared, the separator only with
// the group in the number.
void critdisp_numeracion_losas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
// The slab numbering order dialog; accepted, its three flags are compared.
void critdisp_orden_numeracion_losas(opcVigas_t *opcVigas, opcVigas_t *opcVigasDef, BOOL *cambios);
// Button 39: the slab options page of the job with the floor resources open.
BOOL critdisp_opciones_losas(struct obra_t *obra, opcVigas_t *opcVigasDef);
// The floor resources made current, and the set opened last closed.
void critdisp_abre_recursos_unidir(void);
void critdisp_cierra_recursos(void);
// Dialog 3003 on the seven minimum lengths of the slab options (D0 the end's
// first value, D1 the clear span, D2 the central span's first value, D3 and
// D4 the second values, D5 and D6 the bottom bars); CIERTO when accepted.
BOOL critdisp_longitudes_minimas_losas(tablaArm_t *tablaArm);
// Its closing check on the working values: 1 to close, 0 to stay after the
// message of the first rule broken (D5 < D6: 160, D2 < D4: 159, D0 < D3: 158,
// D0 + D1 + D2 > 1: 161, D1 + 2 D2 > 1: 162; floor catalog); a result of 0
// or less closes at once.
int16_t critdisp_comprueba_longitudes_minimas(qdlog dialogo, int16_t resultado);

// --- table pages ---
// "#793#": the column table and the horizontal and vertical wall tables.
void critdisp_tablas_pilares(struct obra_t *obra);
// "#755#": waffle, drop-panel and one-way top tables; "#759#": waffle and
// drop-panel bottom tables.
void critdisp_tablas_superiores_forjados(struct obra_t *obra);
void critdisp_tablas_inferiores_forjados(struct obra_t *obra);
// "#760#" ("#1647#" foundation): the four top-bar tables of the series.
void critdisp_tablas_vigas(struct obra_t *obra, uint16_t indSerie, BOOL esCimentacion);
// "#752#" ("#1649#" foundation): the montage and stirrup-holder tables of
// the series (dgarmon.h).
void critdisp_tablas_montaje(struct obra_t *obra, uint16_t indSerie, BOOL esCimentacion);
// One table each: bottom bars, stirrups and skin bars of the series; the
// punching and the two slab tables.
void critdisp_tablas_inferiores_vigas(struct obra_t *obra, uint16_t indSerie, BOOL esCimentacion);
void critdisp_tablas_estribos(struct obra_t *obra, uint16_t indSerie, BOOL esCimentacion);
void critdisp_tablas_piel(struct obra_t *obra, uint16_t indSerie, BOOL esCimentacion);
void critdisp_tablas_punzonamiento(struct obra_t *obra, BOOL esCimentacion);
void critdisp_tablas_losas_superiores(struct obra_t *obra, BOOL esCimentacion);
void critdisp_tablas_losas_inferiores(struct obra_t *obra, BOOL esCimentacion);

// --- tests ---
// The event function every criteria dialog runs with (NULL: none).
void critdisp_pon_observador(dlg_func_t func);
dlg_func_t critdisp_observador(void);
