// mvt.h - joist moments of one-way panels on the plan: moving the label of
// a moment zone, giving the current moment value to the joists a fence
// crosses (or taking it from a joist), the options of the joist labels,
// and grouping the joists of every one-way panel into moment zones.
//
// Every joist of a one-way panel carries a moment value (vt_momento); the
// panel groups its joists into moment zones, runs of consecutive joists
// that share one value, one label each:
//
//   joists     1  2  3  4 | 5  6  7 | 8  9 10
//   zones      [0] last 4   [1] last 7  [2] last 10
//   label      the gap after that many joists of the zone; 0 at its first
//              joist, past its end at its last joist
//
// The zone records are the panel's (momento_m_t: value, last joist number,
// label position).  With zones by joist type a zone's value is the joist
// type number + 1.  The units digit of the panel's parte records how the
// zones were made: 1 by moment, 2 by joist type.
//
// Per-joist moment m(j) = vt_momento(j) / (vt_num_dobles(j) + 1); inside a
// zone a companion joist (vt_es_doble) takes the m and group size of the
// joist before it.  The grouping's ratio c = 1 - tolerance / 100: two
// moments whose ratio falls below c no longer share a zone.
//
// Row handlers (tecla, fila, planta): fila is the running row or -1 to
// cancel; they answer -1 when the row ended, 2 when the floor changed.
// Each change is one undo step of the floor; the joists' highlights and
// the labels are exclusive-or drawings, so a second drawing takes them off.
//
// Module state, cleared when a row ends or is cancelled:
//   s_pa_sel           the panel being edited, or NULL
//   s_zona, s_pos      zone and label position under the cursor (-1 none)
//   s_punto1           the fence start, or none
//   s_punto_movil      the last cursor point of the fence, or none
//   s_tomar_valor      row 14: the next pick takes the value from a joist
//   s_prompt_pendiente the prompt is to be shown
//
// Departures, each a fault mended:
//   - a new label position from an old zone of 0 joists takes half the
//     joist count (the rule divides by the old count);
//   - a group of more than two doublings uses the triple-joist column of
//     the joist table, which has three;
//   - a zone value or a joist moment beyond 16 bits is reported and
//     stored at the 16-bit limit; a label position beyond the record's
//     byte at its largest value;
//   - the value taken from a joist is turned into the user's units, as
//     the value given to joists is turned back from them.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct panyo_t;
struct planta_uni_t;

#define MVT_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define MVT_DIALOGO 252
#define MVT_MAX_MOMENTO 32000   // largest value the options dialog takes
#define MVT_IMAGENES "/USR/VELK/BRALDEN/MVTS%02d.MMN"   // the pictures of the label styles

/* ---------------------------------------------------------------- menu rows */

int mvt_mueve_etiqueta(char tecla, int fila, void *planta);    // row 13
int mvt_asigna_momento(char tecla, int fila, void *planta);    // row 14
int mvt_opciones(char tecla, int fila, void *planta);          // row 15
int mvt_agrupa_momentos(char tecla, int fila, void *planta);   // row 16

/* ---------------------------------------------------------------- services */

// The options dialog; CIERTO when accepted.
BOOL mvt_dialogo_opciones(struct planta_uni_t *planta);
// The dialog filled from the options, and its acceptance (tests run them
// apart): the labels are drawn again when what they show changed.
struct dialogo_t *mvt_crea_dialogo_opciones(void);
BOOL mvt_acepta_opciones(struct dialogo_t *dlg, struct planta_uni_t *planta);
// Rebuilds the moment zones of one one-way panel.
void mvt_agrupa_panyo(struct panyo_t *pa, struct planta_uni_t *planta);
// Zone and label position for a pick (both -1 when none).
void mvt_zona_en_punto(const punto_t *punto, struct panyo_t *pa, int16_t *zona, int16_t *pos);
// Toggles the highlight of the joists around the current label position.
void mvt_resalta_zona(struct panyo_t *pa, struct planta_uni_t *planta);
// Toggles the highlight of joists primera..ultima (1-based); with valor >= 0
// each of them that is no companion also gets that moment (user's units).
void mvt_resalta_viguetas(int16_t primera, int16_t ultima, struct panyo_t *pa, int32_t valor,
                          struct planta_uni_t *planta);
// The first run of consecutive joists whose line separates p1 from p2:
// first and last joist number, both 0 when none.
void mvt_viguetas_cortadas(const punto_t *p1, const punto_t *p2, struct panyo_t *pa, int16_t *primera,
                           int16_t *ultima);

/* ---------------------------------------------------------------- state */

struct panyo_t *mvt_panyo_seleccionado(void);
void mvt_posicion_actual(int16_t *zona, int16_t *pos);
BOOL mvt_tomando_valor(void);
void mvt_reinicia(void);   // module state back at its start (tests)
