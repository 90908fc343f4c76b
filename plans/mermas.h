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
// read once a run, on the first mermas_lee.  A damaged file is refused as
// every text data file is (the read error names it).
//
// Not built yet (the plans environment's dialogs): the writing of the file
// and the dialog in which the user edits the percentages.
#pragma once

#define MERMAS_FICHERO "/usr/VELK/PLANOS/MERMAS.DAT"
#define MERMAS_DEFECTO 10.0

// The percentages asked for (each pointer may be NULL), in the order above.
void mermas_lee(double *pilares, double *forjados, double *vigas, double *zapatas, double *muros,
                double *mensulas_cortas, double *escaleras, double *punzonamiento);
// The next mermas_lee reads the file again.
void mermas_olvida(void);
