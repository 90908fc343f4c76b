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
//   panels      int16 count; per panel (1-based: the panel numbers):
//               uint16 kind 1..7 (value layer, from 66); double spacing,
//               width, depth (centimetre fields / 100); int16 shape code
//               (1 opening, 3 others); not for openings: point (floats
//               before 64), int16
//               name length+1 and the floor-type name with NUL (8 at
//               most); double angle; int16 piece count, per piece int16
//               1-based beam, int16 0-based index in the beam, uint16 side
//               (value layer, from 53); int16 m: a two-way panel's slab id,
//               else the number of joist offsets, then m doubles; the
//               joists unless hollow-core (uint16 count, viguetas.h);
//               int16 moment count, int16 element size (4, or 0 without
//               moments), 6 bytes a moment (momento.h); int16 contour count
//               and point lists (from 23; floats before 64); solid slabs:
//               4 bytes (from 38);
//               byte A (10); int16 bearing length (11); waffle and drop
//               panels: 3 rib bytes, 3 dome bytes, a drop panel's int16
//               1-based waffle panel (0 none), 4 int16 waffle values (37);
//               int16 has-hatch and its 4-byte name, int16 B, C (22); D
//               (25); 3 x E (26); byte F (34); error byte (43); one-way
//               panels from 46 to 71: two minimum-moment bytes, written 0;
//               int16 G (51); 2 soil doubles (54); value-layer byte and six
//               doubles (57); the slab model's kind-data block (from 71, and
//               for hollow-core panels)
//   hatch text  from 22: 4 bytes, textoTramada cut to 3, NUL padded
//   loads       uint16-counted lists: point loads (point, double, byte),
//               line loads (point, point, double, byte), surface loads
//               (exterior point list, uint16 count of hole point lists,
//               rectangle: point, point, double width; kept point list or
//               count 0; double value, byte hypothesis)
//   closing     drop panels (24, the slab model's section); section lines
//               (27, lineas.h); int16 alignment name base length+1 (0
//               none, 250 at most) and the text with NUL (29); negative
//               lines (33, lineas.h); annotations (55); value-layer int16
//               version 1 (59) and the counted array of joist-floor
//               reinforcement zones (56); equalization lines (69: uint32
//               count, per line value-layer uint16 position, two points,
//               two value-layer uint16); hollow-core alignments (70, the
//               slab model's section); in the floor-entry mode only: int16
//               tag 1 and the counted array of beam alignments; int16 tag
//               3, int16 0, int16 count and the inclined-beam supports
//               (uint16 idAPI, uint16 numVigas and their int16 ids, byte
//               kind, point (floats before 64), int16 element: a column's
//               0-based position, a beam's 1-based number or 0 when it is
//               not in the floor; int16 posicion); format 68 puts the
//               equalization lines last instead
//
// Beam alignment record (the slab model writes it; n beams):
//   int16 n; n x (uint16 beam number, uint16 size class c); int16 H;
//   int16 I (49); int16 has-detail; detail: n + 2 bytes, n x 4 and n x 4
//   bytes, 4 + n points (before 62: 2 + n float pairs, the first pair the
//   first and third corner), per beam 4 bytes when c is 1 else c x int16, n x
//   int16, 4 reserved int16 0, per beam 4 bytes when c < 34 else c - 1
//   bytes (13), int16 k even and k bytes of spans; 2 x 4 bytes J, K; int16
//   L, int16 name length and its characters, 2 x 4 bytes M, N, 3 bytes O
//   (29); int16 span count s and s + 1 doubles when s != 0 (44); int16
//   has-span-data and s x 2 points, s x int16, s x int16 (50).
//
// A piece end takes the first table entry holding its support; an entry
// whose support resolves to a column serves one piece end only, so every
// piece end at a column reads back with a support of its own.
//
// The save changes the floor in memory as it writes it, so that saving
// twice writes the same bytes: refBaseBrochal, VTIPO_6 for BABACO beams
// without drop panels, serieArmado 255 to 0, the first two rib and dome
// bytes of waffle and drop panels from the waffle values.
//
// Departures, each a fault mended:
//   - a piece end whose support, a displaced support whose base, a shear
//     wall's beam or column, a column support's column or a panel's piece
//     whose beam is not in the floor is reported and the save fails
//     (FALSO), instead of writing a file that reads back otherwise;
//   - the searches of the support table and of the column and beam
//     positions are maps giving the same first answers, not scans;
//   - the inclined-beam supports' points and the panels' reference and
//     contour points are written as floats before 64
//     and the minimum-moment bytes of one-way panels at 46 to 71, as the
//     reader reads those formats;
//   - the reference base written is the later of vdefRefBase and the
//     floor's refBaseBrochal (the floor keeps it), not vdefRefBase alone:
//     a reference the floor handed out past the running base was given
//     again after the floor was read back.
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
