// dgedarm_dlg.h - the reinforcement dialog of one column of a calculated
// job (dialog 4173 of ENTPIL2): a row per floor of the column, the top
// floor first, each with the floor's top span record, and the start row
// under the lowest floor; the worst cases of the active span examined by
// the worst-case panel (dlgpes.h); a change of bar numbers or diameters is
// checked at once against the column's forces and marks the span.
//
// Rows: the piece rows of the column's floors (hedpilar.h: 8 visible, top
// floor first; labels and section drawings 9 to 24, rectangle 25, circle
// 49, steel 73; scroll bar 4, range the column's floors, page 8) and 9
// reinforcement rows of 18 items from id 99 (row r: 99 + 18 r ...): the
// row of job floor f is m_tras - f - 1 (m_tras the floor after the top
// visible one), the start row right under the column's lowest floor when
// that floor is visible.  Offsets: 0 corner count, 1 corner diameter, 3
// and 4 face-X count and diameter (the bars of a circle), 6 and 7 face-Y
// count and diameter, 8 tie diameter (floor rows), 9 tie spacing (cm), 11
// shown in the start row, 12 the base plate of a steel start ("not
// available": the plate layer is not there yet), 14 the compliance mark
// (image set MARCA: image 0 does not comply, help 1593; image 1
// insuficiente, help 854), 15 the floor's brief warnings (a click shows
// them in full, in view mode too), 16 the button of an insuficiente
// record (a click gives it the table's first entry, a change checked at
// once), 17 the record's laps (image set LONGANC, image 0 a span, 1 the
// start; the laps dialog, dgancl.h; hidden for a record carried on,
// continua).  Items 7 and 8 are the ANTSIG arrows (images 0 and 1).
//
// Scrolling fills both kinds of rows again; an active floor left outside
// the rows gives way to the nearest visible one.  Moving the focus to an
// item of another floor's row (piece or reinforcement) makes that floor
// active; the rows' keyboard moves (Up, Down, Enter) are hedpilar's.  A
// piece changed in its row (typed width or diameter, a new kind, a new
// member) designs the column again from scratch, places it again in the
// schedule (a model's bars spread to its type, merged into an equal type),
// checks every span and shows the rows again with the same active floor
// and span.  List 5 is titled #1721# for the start, #1720# and the span
// number (from 1) for a span.  The model column of a type of two or more
// says so on entry and when the dialog moves to it (group text 9; design
// mode only: in view mode nothing changes).
//
// Ties are changes that are not checked at once: the pop-up offers the
// table's tie diameters not below the largest minimum of the bar diameters
// in use (a bar edit raises a tie left below it); the spacing is taken from
// 2 cm to the smallest maximum spacing of those diameters.  A stored bar
// diameter the table lacks stays in its pop-up; choosing another asks
// group text 8 (#1557#): yes keeps it.  Any change of the model column of
// a type is copied to the type's other columns (checked when it may change
// compliance) and the type merged into an equal one; a change that may
// change compliance checks the column and places it again; next to a span
// whose bars carry on (continua, the one below or else the one above) it
// checks the whole column again and shows every row again.
//
// Compliance per span (m_cumple): 0 does not comply, 1 complies, 2
// insuficiente; and one value for the start.  A column whose schedule flag
// says it complies opens with every non-insuficiente span at 1 unchecked;
// otherwise each span is checked.
//
// A significant change (bar count or diameter) resets the record's laps to
// "still to compute" (-1.0) and checks the span in edit mode
// (cuadpil_comprueba_tramo_edicion, which computes them); a span that
// fails shows group text 4 in an error box and its mark.  Accepting unifies
// the laps of every span, lists the spans that do not comply (group texts
// 5, 6 and 7; the start with text 1582), sets the column's flag in the
// schedule, and with changes asks group text 2: yes keeps them (the job is
// written, the column appended to the saved list), no keeps the dialog
// open.  Cancel puts the snapshot taken on entry back and places the
// column again in the schedule.
//
// Mended on purpose: a reset lap was the largest double, which the check
// takes for long enough and which could then be saved or unified as the
// larger lap; here a reset lap is -1.0 (still to compute), and when the
// check fails only for it the check runs again on the laps it computed,
// so no record keeps a lap still to compute after a passing check.  The
// backgrounds of list 275 were filled on the dialog's surface, under the
// list's own cell window, so no colour ever showed: they are painted in the
// cell window under the cell's text.
//
// The forces files and coefficient sets are the entry's, handed in with
// dgedarm_pon_calculo before the dialog runs.
//
// Moving to another column (item 3 by reference, 7 and 8 previous and
// next, in design mode): the current one's laps unified and problems
// reported, then with changes group text 2 asks: yes writes the job and
// lists the column as saved (once), no puts it back as Cancel does; the
// target gets its compliance, snapshot and rows.  A reference naming no
// column gives group text 1.  List 275 holds the columns of the current
// column's type (background 3 the model, 2 complying, 12 not); a line
// chosen moves to its column, a double click makes its column the type's
// model (unsaved changes first kept when the user says so, #1762#).  A floor of two or more spans lists them in
// pop-up 268 (top first, group text 3 with each span's levels; the first
// floor's spans below it after its own): the span chosen is examined and
// shown and edited in the floor's row; activating another floor goes back
// to its top span.  The active span's strain and stress diagrams are drawn
// in item 6; button 274 (concrete spans) explains their stresses (#1140#
// in the stress unit), 277 and 278 the rows (group text 10) and the list
// (#1722#).
//
// Offset 10 of a floor row draws the floor's section with the bars and
// ties of the record its row shows (the column table's drawing, dtpil.h:
// a sunken frame, the section's size with a margin; a steel floor only
// disables it); a click with the select button opens dialog 4174, whose
// item 1 draws the same section enlarged.  After a row edit the focus goes
// back to the item that had it.
//
// Offset 12 of a steel start, in design mode, runs the base-plate dialog
// of the plate library through the slot dgedarm_registra_placas fills,
// with the column's reference, plate data and results, the first floor's
// piece, the start's designed member, the job's profile series, the
// column's angle, the foundation thickness (none under 0.01 m), the
// start's concrete and its combined base reactions for concrete and rolled
// steel; a change it reports spreads like a significant one (a model's
// type copied with checks, the column checked and placed again).  An
// empty slot says "not available" and changes nothing.
//
// Offset 13 of a steel floor whose record's profile comes from a series
// lists the profiles of that series, the record's own selected; another
// choice replaces the record's profile and checks the span at once, as a
// significant change does.
//
// Not built yet: the base-plate drawing of view mode (12 says "not
// available": the plate drawing and the drawing viewer it shows in are not
// in the tree).
#pragma once

#include <cstdint>

#include "array.h"
#include "cuadtipo.h"
#include "dialogos.h"
#include "obcmbtab.h"
#include "obra.h"
#include "piezas.h"

#define DGEDARM_DIALOGO 4173
#define DGEDARM_DIALOGO_SECCION 4174

// The reinforcement editing of a calculated job's column (0-based, in the
// job's column array), opened on the job's result files with the schedule
// built for the run: the number of columns whose changes were kept, their
// indices in *modificados (which must be NULL; the caller frees it with
// mem_free; a column kept twice is listed twice), none when modificados is
// NULL.  The schedule dialog asked for (result 2, dgcuapil.h) runs on the
// list of kept columns, which it extends with the columns it copied to; the
// dialog then opens again, after the report of the columns that do not
// comply (#1563#) on the last of them.
int16_t dgedarm_edita_armado_pilar(struct obra_t *obra, uint16_t glpilar, uint16_t **modificados);

void dgedarm_pon_calculo(const cuadtipo_calculo_t *calculo);

// The base-plate editing of the plate library (editancl_edita: the
// dimension-data dialog, or the plate editor on a calculated plate), set by
// that library; NULL empties the slot.  Without a calculation the
// reactions, the foundation depth and the concrete (1000) are not given
// and resultados may be NULL.  *placa_modificada tells whether anything
// changed.
struct descpiez_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct configpl_t configpl_t;
typedef struct {
    void (*edita_placa)(const char *ref, datancl_t *datos, resancl_t **resultados, const struct descpiez_t *pieza,
                        const descr_perfil_t *piezamet, array_t *series_perfiles, int seccion_inicial, double angulo,
                        configpl_t *configuracion, const double *espesor_cimentacion, uint16_t indice_hormigon,
                        const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                        BOOL *placa_modificada);
} dgedarm_placas_t;
void dgedarm_registra_placas(const dgedarm_placas_t *placas);
// Runs the dialog on column idPilar; *resultado 0 (cancelled), 1 accepted;
// *idTipo the column's type.  modo 1 design, 0 view.
void dgedarm_ejecuta(obra_t *obra, uint16_t idPilar, cuadro_pilares_t *cuadro, int16_t *resultado, uint16_t *idTipo,
                     int16_t modo);
// The columns whose changes were kept (in order, a column once per keep).
const uint16_t *dgedarm_pilares_guardados(uint16_t *numero);
void dgedarm_vacia_guardados(void);
// Tests: an event watcher of the dialog (0 consumes the event).
void dgedarm_pon_observador(dlg_func_t func);
