// mermas.h - the steel waste percentages of the installation (mermas_):
// every steel weight the listings and the plans give for a family of
// elements is increased by that family's percentage.
//
// Eight families, in this order, each 10 % unless the file says otherwise:
// columns, floor slabs, beams, footings, walls, short corbels, stairs,
// punching reinforcement.  They are kept in "/usr/VELK/PLANOS/MERMAS.DAT",
// a text data file (velktxt.h) that exists only while some percentage
// differs from 10: its version on the first line, then one value a line,
// each followed by ";", a tab and a comment.  Older versions hold fewer
// values, always in the same order: version 0 the first two, 1 the beams
// too, 2 the footings, 3 walls, corbels and stairs, 4 punching.  Values an
// older file lacks stay 10.
//
// Module state: the eight values and whether they were read; the file is
// read once a run, on the first mermas_lee.  The file is read over its
// bytes, never ending the program: a file that does not read (a value
// missing, a line that holds no number) is said once naming the file and
// the line, every family takes 10 and the file is left as it is.  A version
// above 4 is said once and its first eight values are read.  A value
// outside the dialog's range 0..15 (NaN and infinities too) is said naming
// the file and its line, and that family takes 10.  mermas_graba writes
// version 4 with all eight values (six decimals), or deletes the file when
// every value is 10; the next mermas_lee reads it again.  The file is
// replaced through a temporary file of its folder, so a crash never leaves
// it half-written.
//
// Departures, on purpose: a value out of range was said to be taken as
// read, which would weigh the steel as NaN, infinite or negative in every
// listing; here it is said and 10 is taken for it.  A damaged file ended
// the program through the read error, losing the job's unsaved work; here
// it is said and the defaults are used.  A newer version was read silently
// as version 4; here it is said.

// The dialog (ENTORNO resources, dialog 602) edits the columns', floor
// slabs' and beams' values (main-program mode: items 6, 7 and 12), or one
// family's of the other five (item 15, labelled in item 14 with the ENTORNO
// text of the family).  A value is kept in 0..15, shown with one decimal;
// an entry that is no number in range gives the last value back.
#pragma once

#include "dialogos.h"
#include "plat_base.h"

#define MERMAS_FICHERO "/usr/VELK/PLANOS/MERMAS.DAT"
#define MERMAS_DEFECTO 10.0
#define MERMAS_VERSION 4
#define MERMAS_RECURSOS "/usr/VELK/BRALDEN/ENTORNO"
#define MERMAS_DIALOGO 602
#define MERMAS_MAXIMO 15.0

// The percentages asked for (each pointer may be NULL), in the order above.
void mermas_lee(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                double *mensulas_cortas, double *escaleras, double *punzonamiento);
// The next mermas_lee reads the file again.
void mermas_olvida(void);
// Stores the eight values (the file deleted when all are 10).
void mermas_graba(double pilares, double forjados, double vigas, double zapatas, double muros, double mensulas_cortas,
                  double escaleras, double punzonamiento);
// The waste dialog on the values given: pilares, forjados and vigas (the
// others NULL), or exactly one of the other five.  Non-zero when accepted,
// the edited values then written back.
int16_t mermas_dialogo(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                       double *mensulas_cortas, double *escaleras, double *punzonamiento);
// The dialog of the mode on the working values (etiqueta: the single
// family's label, needed then); freed with dlg_LiberaDlog.
qdlog mermas_crea_dialogo(BOOL unaFamilia, const char *etiqueta);
int16_t mermas_func_item(qdlog dlg, qitem it, qevt evt);
// The working values the dialog edits: [0] pilares, [1] forjados, [2] vigas,
// [3] the single family's.
double *mermas_valores_dialogo(void);
// The columns', floor slabs' and beams' values edited and stored.
void mermas_edita(void);
