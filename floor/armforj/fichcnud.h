// fichcnud.h - the node file of a floor group ("GR%03d.CAR" in the job's
// results folder), read into the floor model's node table (nudos.h).
//
// The calculation writes the file; the floor program only reads it, when
// the joist-floor reinforcement mode opens a group.  Nodes are added to the
// table in file order, so node n of the file is node n of the table as long
// as the table was empty before (the caller empties it: nu_libera_nudos).
//
// File form (little-endian, packed):
//
//   offset  size  field
//   0       5     signature "FORM" and a zero byte (absent in version 0:
//                 the file then starts with the node count)
//   5       2     uint16 version (14, 16 and 17 are the ones written today)
//   7       2     uint16 node count n
//   then n nodes:
//           1     kind (int8)
//           2     value (int16, carried)
//           16/8  point: two doubles from version 16, two floats before
//           8     a double, carried as its raw bytes (from version 14)
//           2     uint16 element count e
//           4e    int32 element references (dropped: the node keeps none)
//           2     uint16 node it stands for (kind 16 nodes)
//           2     uint16 related node, from version 17 (0 none)
//
// A related node may come later in the file than the node that names it:
// the relations are set once every node is in the table.
//
// Departures from the file's first reader:
//   - the node count, each element count and each related node are checked
//     against the file and the table (a count beyond what the file still
//     holds, more nodes than the table takes, a related node past the count),
//     and a version above 17 is refused: each refuses the file with the read
//     error that names it, where the first reader read on or wrapped;
//   - a related node is set only on a beam node, after its report otherwise.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define FICHCNUD_VERSION 17   // the newest node file read

// Reads the group's node file into the node table: 1, or 0 when the file
// does not exist (accepted only in the joist-floor reinforcement mode).
int fichcnud_lee_car(uint16_t ngr);
// CIERTO when the file starts with the n bytes of firma, read past them;
// else the file is back at its start (the files without signature).
BOOL fichcnud_lee_firma(FILE *fichero, const char *firma, size_t n);
