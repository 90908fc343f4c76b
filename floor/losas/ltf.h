// ltf.h - the job's list of used types: for each one-way floor type and each
// dome type, the floor groups that use it.  The floor writer updates it each
// time a group is saved; the floor-type listing reads it.
//
// File: in the job's data folder, named like the job with extension "LTF".
// Text lines:
//
//   line              versions   content
//   version           all        "%d", written 2
//   one-way count     all        "%d", then one type line each
//   dome count        1..2       "%d", then one type line each
//
//   type line, 2:     name left-aligned in 8 characters and a blank, 220 digits
//                     '0'/'1' (digit g: group g uses the type), "<"
//   type line, 0..1:  name in 8 characters, then four integers, each a bit set
//                     of 8 groups (bit b of integer i: group 8 i + b + 1)
//
// The file is written crash-safe, its lines ending in a line feed as the
// stored form fixes them; the reader takes CR LF lines as well.
//
// Departures from the design, each a fault mended:
//   - malformed type lines were assertions read on; here each is reported
//     (naming the file and the line) and skipped;
//   - a group outside 0..219 wrote outside the digits; here it is reported
//     and nothing changes;
//   - a file of a newer version is reported and left as it is;
//   - the name lists were consumed as the file was read; here the caller's
//     lists are left as they are and a copy is consumed.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

#define FTFO_N_MAX_GRUPOS 220
#define LTF_VERSION 2

// Records that group nG uses exactly the named one-way and dome types (lists
// of strings, left unchanged).  FALSO when the file could not be written.
BOOL ltf_actualiza(uint16_t nG, const lista_t *tipos_unidir, const lista_t *tipos_caseton);
// New list of new strings: the one-way type names of the file; the dome type
// names are appended (as new strings) to caseton.  Each name once.
lista_t *ltf_lee(lista_t *caseton);
