// lectarm.h - the reader of a group's reinforcement file "GR%03d.ARU"
// (layout of version 7 in escrarm.h).
//
// The reader gives the group's row of joist alignments, fills the
// equalization index table (escrarm.h) and appends the file's separation
// marks, whose separation value it sets (sepnegfo.h).  It reads the versions 0 to 7:
//
//   version  what changed
//   0        no signature nor version word: the file starts with the
//            alignment count
//   1        signature and version; a legacy entry per panel (a byte, and
//            two words when it is 1); old bars carry their state byte
//   2        the equalization index table; the panel index array
//   3        the separation marks section
//   4        points as doubles, before as two floats
//   5        the ali_forj stored (unversioned form, no bars)
//   6        bars after the ali_forj, as bar records (int16 count)
//   7        the ali_forj in its versioned form with its bars
//
// Before version 5 each ali_forj is built from the alignment's ends (kind 0,
// no slab edges of its own: the ends are given as edges, 0.5 and 0.5 as
// its lengths).  Before version 6 the old bars (redondo.h) are converted
// with the alignment's edge bits when bars are asked for, else skipped.
//
// Departures, each a fault mended; a refused file stops with the read
// error that names it, as a file cut short does:
//   - every count (table, alignments, spans, old bars, bars, marks) is
//     checked against what the file still holds, and a negative signed count
//     refuses the file, where the counts were trusted;
//   - a version above 7 is refused after its report, where it was read as 7;
//   - a support index above 255 in the table refuses the file, where it was
//     cut to its low byte;
//   - an ali_forj whose elements do not match the alignment's spans refuses
//     the file, where its panel entries were read past their end;
//   - the weights and listings read other groups' files without taking
//     their table and marks (lectarm_lee_alineaciones), where reading them
//     replaced the open group's table and added to its marks.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

// The group's row of alignments, or NULL when the file holds none.  The file
// must exist (pla_existe_aru).  con_barras matters before version 6 only.
array_t *lectarm_lee_aru(uint16_t ngr, BOOL con_barras);
// The same from an open stream at the file's first byte.
array_t *lectarm_lee_aru_fichero(FILE *fichero, BOOL con_barras);
// The group's alignments with their bars only: the equalization index table
// and the separation marks of the group open in the mode stay as they are.
// For the weights and listings of other groups.
array_t *lectarm_lee_alineaciones(uint16_t ngr);
// Whether the group's joist-floor reinforcement file exists.
BOOL lectarm_existe_fichero(uint16_t ngr);
