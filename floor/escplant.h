// escplant.h - the writer of the floor-group file GR%03u.PLN.
//
// epl_graba_planta writes one floor group into an open file, field by
// field, little-endian, through the binary value layer (stdio-buffered: no
// system call per value).  Records refer to each other by position, never
// by address; the layout, in write order (from N: present at format N or
// more; the writer produces 59 to 74):
//
//   header      int16 formFich; 32 bytes name (31 characters at most, NUL
//               padded); int16 empty-floor flag (-1: no inclined-beam
//               support, no panel but openings, every beam VPIL_PANTALLA;
//               else 0); double reservado -1.0; double canto 0.0
//   columns     int16 count; per record in list order: int16 name length+1
//               and the name with NUL (before 39: 4 bytes NUL padded);
//               point position (column line, or a shear-wall part's
//               centre); double label offset x, y; byte label position
//               (from 32); double dim 1, dim 2, angle (from 7; circular:
//               radius, 0, 0); byte fixing kind (255 for a shear-wall part)
//               and point centre (from 41)
//   shear walls from 35: int16 count; per wall: int16 ncontornos, npilares,
//               nvigas, ndatos (from 39); the contours as point lists; per
//               part: int16 glpilar (byte before 58), point centre, double
//               dimx, dimy, angulo, int16 1-based column position; per beam
//               int16 1-based beam position; ndatos uint16 (from 39)
//   reserved    from 73: one value-layer byte 0
//   supports    int16 count; per entry of the gathered table (pl_apoyos):
//               byte stored kind 1..5, point; kind 1: int16 0-based column
//               position; kinds 2..5: int16 n (2..4: reference length+1;
//               5: 1-based table position of the base), 2..4: n bytes of
//               text with NUL, the reference point and (from 32) its mark;
//               then int16 piece count (0 for kinds 1 and 5)
//   ref. base   int16 length+1 (at most 4) and vdefRefBase with its NUL
//   beams       int16 count; per beam: double width, double flecha, bytes
//               ladoOrg, ladoExt, int16 piece count, per piece int16 origin
//               support (1-based), its place in the support's piece list
//               (1-based, 0 none), end support, place, one-panel flag;
//               uint16 count + points of each end's outline (floats before
//               64); uint16 count + byte pairs of each end's segments;
//               uint16 count (0 or 4) + special points; the section block
//               (with its version word from 74); bytes estado, serieArmado,
//               conexionOrg, conexionExt, momMinNeg, momMinPos; uint16
//               coefEmpotramiento x2 (from 39); bytes rotuloAuto,
//               rotuloLado, floats rotuloDx, rotuloDy, int16 label length and
//               its characters without NUL (from 30); int16 flechaSCU (36)
//   panels      int16 count, then the panel records
//   hatch text  from 22: 4 bytes, textoTramada cut to 3, NUL padded
//   loads       uint16-counted lists: point loads (point, double, byte),
//               line loads (point, point, double, byte), surface loads
//               (exterior point list, uint16 count of hole point lists,
//               rectangle: point, point, double width; kept point list or
//               count 0; double value, byte hypothesis)
//
// A piece end takes the first table entry holding its support; an entry
// whose support resolves to a column serves one piece end only, so every
// piece end at a column reads back with a support of its own.
//
// Departures, each a fault mended:
//   - a piece end whose support, a displaced support whose base, a shear
//     wall's beam or column, or a column support's column that is not in
//     the floor is reported and the save fails (FALSO), instead of writing
//     a file that reads back otherwise;
//   - the searches of the support table and of the column and beam
//     positions are maps giving the same first answers, not scans.
//
// Not yet written (their record modules are not in the library yet): the
// panel records (a floor with panels fails the save, reported), and the
// sections after the loads.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct planta_uni_t;

#define FORMATO_PLN_ACTUAL 74
#define FORMATO_PLN_MINIMO_ESCRITO 59

// Format of the file being written or read (shared with the reader).
extern int16_t formFich;

// The format the next save writes: 74, or FORMATOPLN when it is 59..74 (61
// only for a floor with VMURO_OBRA beams, else 60).
int16_t epl_formato_a_grabar(const struct planta_uni_t *pl);

BOOL epl_graba_planta(struct planta_uni_t *pl, FILE *fichero);
