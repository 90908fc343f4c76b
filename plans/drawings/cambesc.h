// cambesc.h - the scale change of one drawing while a composition is edited:
// the four slots of fncCambiaEscala for program kinds 3 and 14.  The
// composition gives back a drawing's plot-file name; its base name tells the
// plan of the job's list that drew it; the plan gets its new divisor(s) and
// the plans run draws that one plan again, collecting the plot files written.
//
// Names that can be rescaled (the base name, no folder, no extension), one
// row of s_nombres each, checked in order, the first matching prefix
// deciding:
//
//   prefix             form                 plan kind            numbers
//   "PL"               PL<2>GR<2>           PLANO_PLANTA (1)     plan, group
//   "RE" + "GR"        RE<2>GR<2>           PLANO_REPLANTEO (4)  plan, group
//   "RE" + "PL"        RE<2>PL<2>           PLANO_REPLANTEO (4)  plan, floor
//   "CARCIM"           CARCIM<2>            CARGAS_CIMENTACION   plan
//   "ALM", "AMS"       ALM<2><3>, AMS<2><3> PLANO_ALZADO_MUROS   plan, wall
//   "P" (not "PL")     P<2><2><3>           DESPIECE_PILARES (0) plan, floor, column
//
// <n> is exactly n digits.  A name is taken only when it matches its whole
// form (nothing after, letters in either case) and its numbers lie in the
// job (plan 1 or more, a group 0..numGrupos, a floor 1..numPlantas, a column
// below numPilares); a name holding "..", or a folder part that is not a
// plain path, is never taken.  The plot file's path always comes from
// pil_nombre_fichero_fpl of the drawing's base name, never from the name
// given.
//
// Records: cambesc_datos_t, the twelve values of the plans run, copied (the
// pointers stay the run's) by slot 0 and freed by slot 1.  The module keeps
// the live records: a record freed, or never made here, answers 0 at every
// slot and is never read.
//
// Departures on purpose:
// - A name was taken as soon as its scan filled the form's fields ("A name
//   that parses is taken"): "P0102001X", "PL1GR02" or a floor past the job
//   were taken; here the whole form and the job's numbers must match,
//   anything else is "#1873#", 0, nothing changed.
// - The redraw rewrote the drawing's plot file in place, so a builder that
//   failed half-way left a half-drawn file to be placed and printed: the old
//   plot file is set aside first and put back when the builder does not
//   answer a drawing; the divisors reach the job's list only after a redraw
//   that succeeded.
// - A divisor outside 1 to 9999 (either of the two of the column details)
//   is refused; a drawing is never redrawn with a divisor of 0.
// - A drawing whose plan kind has no builder in the running table (this
//   version's wall-elevation sheets) is not rebuilt:
//   said once, 0, its plot file and the list untouched, where the redraw
//   went on and left the plan entry's outcome to the missing builder.
// - A program kind other than 3, 12, 13 and 14 asked whether it has
//   rescalable drawings was an assertion: it answers 0.
// - The dialog's fields kept the integer part of any value of 1 to 500:
//   a field takes only whole numbers of 1 to 9999 (anything else shows the
//   kept value again), and an acceptance with a field not read keeps the
//   dialog open.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "fncplano.h"
#include "plat_base.h"

struct obra_t;
struct plano_t;
struct tipo_plano_t;

#define CAMBESC_MAX_DIVISOR 9999
#define CAMBESC_AVISO_NOMBRE "#1873#"

// The values of a plans run a rebuild needs.
typedef struct cambesc_datos_t {
    struct fncPlanos *fncPlanos;   // the run's table
    const char *dirBase;           // NULL with a job
    struct obra_t *obra;
    int16_t numGrupos, numPlantas;
    const int16_t *numPlantasGrupo;
    const char *titulo;
    char *const *nombreGrupo;
    char *const *nombrePlanta;
    int32_t prog;
    const char *nombreObra;        // NULL with a job
    const char *carpetaLista;      // the folder of the job's plan list
} cambesc_datos_t;

// A name read by the table.
typedef struct cambesc_nombre_t {
    int32_t tipo;                  // plan kind
    uint16_t plano, numero, pieza; // plan; group, floor or wall; column
    BOOL porPlanta;                // the number is a floor (setting-out by floor)
} cambesc_nombre_t;

/* ---------------------------------------------------------------- the four slots */

cambesc_datos_t *cambesc_crea_datos_para_cambio_escala(struct fncPlanos *fncPlanos, const char *dirBase,
                                                       struct obra_t *obra, int16_t numGrupos, int16_t numPlantas,
                                                       const int16_t *numPlantasGrupo, const char *titulo,
                                                       char *const *nombreGrupo, char *const *nombrePlanta,
                                                       int32_t prog, const char *nombreObra, const char *carpetaLista);
void cambesc_libera_datos_para_cambio_escala(cambesc_datos_t *datos);
// 1 when the drawing was rebuilt.  nombres holds exactly one plot-file name
// (elem_CADENA); a name taken leaves the array, and the plot files the
// rebuild writes are added to it.  divisor1 and divisor2 (in/out, may be
// NULL; divisor2 only with divisor1): given and not 0, the new divisors
// without asking; else the scale dialog asks.
int16_t cambesc_cambia_escala_dibujo(array_t *nombres, cambesc_datos_t *datos, int32_t *divisor1,
                                     int32_t *divisor2);
// 1 for program kinds 3 and 14, 0 for NULL, 12, 13 and any other.
int16_t cambesc_hay_dibujos_escalables(const cambesc_datos_t *datos);

/* ---------------------------------------------------------------- names and divisors */

// The base name read by the table; FALSO when it is no rescalable name.
BOOL cambesc_lee_nombre(const char *base, cambesc_nombre_t *nombre);
// Its numbers within the job (the plan's presence is the list's).
BOOL cambesc_nombre_en_obra(const cambesc_nombre_t *nombre, const struct obra_t *obra, int16_t numGrupos,
                            int16_t numPlantas);
// The base name of a plot-file path ("" refused: "..", a control
// character, no name, longer than 8 characters).
BOOL cambesc_base_de_ruta(const char *ruta, char *base, size_t tam);
// The entry of the list that drew the name (a floor plan and a setting-out
// plan count as one kind), among the plans to draw; -1 when none.
int32_t cambesc_entrada_de_nombre(const cambesc_nombre_t *nombre, const struct tipo_plano_t *tipopl);
// The entry's divisor(s): FALSO for a kind without one here.
BOOL cambesc_divisores(const struct plano_t *plano, int32_t *divisor1, int32_t *divisor2);
// Stores them (the second only for the column details); FALSO, nothing
// stored, when one is outside 1..CAMBESC_MAX_DIVISOR or the kind has none.
BOOL cambesc_pon_divisores(struct plano_t *plano, int32_t divisor1, int32_t divisor2);

/* ---------------------------------------------------------------- the scale dialog */

#define DGCAMBES_DIALOGO 4203

// The new divisors of entry indice: given (divisor1 not 0) they are stored
// without a dialog; else dialog 4203 asks, starting from the entry's.  1
// when new divisors were stored in the entry.  divisor2 only with divisor1.
int16_t dgcambes_pide_escala(int32_t indice, struct tipo_plano_t *tipopl, int32_t *divisor1, int32_t *divisor2);
// A divisor field's rule: the kept value unless texto is a whole number 1
// to CAMBESC_MAX_DIVISOR.
int32_t dgcambes_lee_divisor(const char *texto, int32_t actual);
// The dialog's item callback (tests drive it as the user's actions do).
int16_t dgcambes_cambio(qdlog dlg, qitem it, qevt evt);
