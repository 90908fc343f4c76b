// medvigas.h - the beam steel quantities of the main program: the bars of
// each beam sheet read from the measurement file the beam-drawing program
// leaves beside the sheet's plot file, checked against the job's beam bar
// series, accumulated per diameter and steel, weighed with the waste; the
// steel-quantity slots of the plans table (the diameter of an entry, the
// steels the job uses); and the steel and diameter table that ends the
// beam-drawing program's print list.
//
// Measurement file: the sheet's plot file "V<n2><g><n1>.FPL" with its
// extension's first letter 'F' made 'M'.  Text, one bar entry a line:
//
//   kind indDiam numBarras p1 length p2 indAcero [rest of the line skipped]
//
// kind 0 a bar with hooks (measured length + p1 + p2), 1 a bar measured by
// its length alone (p1 and p2 0; stored with p1 MEDV_SIN_PATILLA); a line
// "-1" ends the data.  Fields are separated by blanks, tabs or commas;
// CRLF or LF line ends and a final Ctrl-Z are accepted.  Lengths in cm.
//
// Steel and diameter table (medv_graba_aceros), binary:
//   5 bytes  steels of the normal-beam series, kinds 2, 1, 3, 4, 5
//            (negative, positive, erection, web, stirrups; low byte)
//   5 bytes  the same of the foundation-beam series
//   1 byte   number of steels of the materials record
//   a steel: used by a beam series: 1 byte its diameter count, then a
//            diameter 6 characters "%-6.6s" of its name and 1 byte
//            floor(value + 0.1); otherwise 1 byte 0
//
// Departures on purpose:
// - A file without its end line stopped the program with the read error; a
//   kind other than 0/1, hooks on a kind 1 entry, a steel not used by the
//   beam series or not in the materials, a diameter outside its series and
//   an empty file were assertions: the file is refused with one warning
//   naming it and the line (-1 answered, no entries), so a sheet never
//   enters a table with part of its bars, and the run goes on.  Counts and
//   lengths are checked to lie in 0..65535.
// - The measured length length + p1 + p2 was summed in 16 bits: in 32.
// - The weight took the waste's second value (the floors') for beams and the
//   third (the beams') for foundation beams: beams take the beams' value,
//   foundation beams the footings'.
// - The table asserted one entry in each beam series: with several it is
//   refused (said, naming the series) and nothing is written.
// - The equal-frame count had to be positive (asserted): below 1 nothing is
//   added, said once.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "obra.h"
#include "plat_base.h"

struct entrada_barra_t;
struct medicion_aceros_t;

/* ---------------------------------------------------------------- reading */

// The measurement file of a sheet's plot file (VELK_MAX_PATH); FALSO when
// the plot path has no extension starting with 'F'.
BOOL medv_ruta_medicion(const char *rutaFpl, char *ruta);
// The entries of one measurement file (a new mem_ block in *entradas, the
// caller frees it): their count (at least 1); -1 (said with the file and
// line, *entradas NULL) for any fault the head lists, an empty file
// included; -2 when the file does not exist (nothing said).
int32_t medv_lee_fichero_medicion(const char *ruta, struct obra_t *obra, struct entrada_barra_t **entradas);
// The entries of the sheet of group grupo and numbers numero1, numero2:
// their count; 0 (warning "#989#") when its file is missing, -1 when
// refused (said).  dirBase and nombreObra are NULL with a job.
int32_t medv_lee_medicion_vigas(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t grupo,
                                int32_t numero1, int32_t numero2, struct entrada_barra_t **entradas);

/* ---------------------------------------------------------------- accumulation and weight */

// Adds the entries times the equal frames to the record (metres a steel and
// absolute diameter; the diameter marked used).
void medv_acumula_entradas(const struct entrada_barra_t *entradas, int32_t numEntradas, int32_t porticosIguales,
                           struct medicion_aceros_t *mediAceros);
// medv_lee_medicion_vigas, then medv_acumula_entradas; the count read.
int32_t medv_suma_medicion_vigas(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t grupo,
                                 int32_t numero1, int32_t porticosIguales, int32_t numero2,
                                 struct medicion_aceros_t *mediAceros);
// The entries' steel weight in kg with the beams' (or the footings') waste.
double medv_peso_total_vigas(int32_t numEntradas, const struct entrada_barra_t *entradas, struct obra_t *obra,
                             BOOL cimentacion);

/* ---------------------------------------------------------------- the plans table's slots */

// Slot 1: the diameter record of an entry in the job's bar series (NULL,
// said, when its steel or diameter lies outside them).
const void *medv_diametro(struct obra_t *obra, const void *barra);
// Slot 2: shows in the table's columns (a columnas_tabla_t) the grades of
// the steels the job uses: with vigas those of the beam series, with
// pilares the columns' bars and ties, with plantas the slabs' and floors'
// eight and those aceros gives (its array destroyed).
void medv_existen_aceros_obra(void *columnas, struct obra_t *obra, int16_t vigas, int16_t pilares, int16_t plantas,
                              pln_aceros_de_armaduras_predeterminadas_t aceros);
// CIERTO when a reinforcement kind of a series of the list uses the steel.
BOOL medv_se_usa_acero_en_vigas(uint16_t indAcero, const lista_series_vigas_t *series);
// The steel and diameter table of the head; FALSO (said) as the head says.
BOOL medv_graba_aceros(FILE *fichero, struct obra_t *obra);
