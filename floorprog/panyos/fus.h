// fus.h - the export file of a floor group, GRnnn.FUS in the job's
// temporary folder: a line drawing of the floor (column axes, outlines and
// hatching, beams, panel outlines and joists) and its texts, from which the
// joist-floor reinforcement mode draws the floor without loading it.  Every
// save of a group writes it.
//
// While a file is being written (fus_exportando) the drawings of the
// references, the panel labels and the joist labels do not draw: they hand
// their texts and lines to the collectors below, which the writer empties
// section by section.  The reference and joist label drawings belong to the
// floor plan drawing; the program registers them here at start.
//
// Layout (little-endian; "word" int16, "count" uint16 of points unless said;
// "point" two doubles x, y in m; "text" point, height double, angle double,
// uint16 n <= 160, n characters without terminator):
//
//   1  count = 12 per column, 12 points per column: on each axis (angle a,
//      u = (cos a, sin a), v = (-sin a, cos a)) c + t u for t = dx + 0.21,
//      dx + 0.2, dx + 0.15 and their negatives, then the same along v with dy
//      (round columns: dx = dy = r, a = 0)
//   2  word -1; per beam: word -1, count k, k points (origin end segments,
//      side 0 origin to end, end segments, side 1 end to origin; an end
//      segment p-q at a beam support as 3 dashes p..p+2d, p+3d..p+5d,
//      p+6d..q with d = (q - p) / 8); word 0
//   3  count = 8 per rectangular or steel column; its 4 outline sides
//   4  count = 2 per round column; its centre and the point (r, 0)
//   5  count, hatch segments, 7 per column starting in the group
//   6  count, panel segments: opening lines as 5 dashes (10 points, d =
//      (q - p) / 14, dash j from p + 3j d to p + (3j + 2) d); two-way lines
//      of codes '2' '3' '4' '8' '9'; joists one segment, or with double
//      lines two shifted by +w/2 and -w/2 across (a companion joist's first
//      one a point twice); segment ends alternate (origin first, then end
//      first ...), the toggle kept from one file to the next
//   7  count of texts, the reference texts
//   8  word -1; per panel: word -1, count of texts, texts, count of points,
//      points (dashed lines as 3 dashes; plain lines only when none
//      dashed); word 0
//   9  count of texts, one name per column (a shear wall once)
//  10  per one-way panel: word -1, count of texts, texts; word 0
//  11  count of supports, one reference text per support ("" none or the
//      same as the previous support)
//
// Departures, faults mended:
//   - counts are 16-bit: a section (or panel) that would pass 65,535 points
//     or texts is cut at the last whole item that fits, reported, and its
//     count written true, so that the reader stays in step;
//   - the file is written crash-safe (temporary file renamed over it); a
//     file that cannot be written is reported and the save told so (the
//     writer answered nothing before and stopped the program on a failed
//     open);
//   - texts handed to the collectors are kept in records of this module,
//     not in plan-text records.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define FUS_LARGO_TEXTO 160

/* ---------------------------------------------------------------- the file */

// Writes the group's export file; FALSO (reported) when it cannot be written.
BOOL fus_graba_grupo(uint16_t ngr, struct planta_uni_t *pl);
// The module back at its start (tests): the joist-segment toggle origin
// first, as at the start of the run.
void fus_reinicia(void);
BOOL fus_existe_grupo(uint16_t ngr);
// The double-line joists of one-way panels (the program's option D).
void fus_asigna_viguetas_dobles(BOOL dobles);

/* ---------------------------------------------------------------- collectors */

BOOL fus_exportando(void);
void fus_anyade_texto(const punto_t *p, int a, int b, const char *texto);           // height 0.2 m
void fus_anyade_linea(const punto_t *p, const punto_t *q, BOOL continua);
void fus_anyade_texto_vigueta(const punto_t *p, int a, int b, const char *texto);   // height 0.1 m
// The same two texts along a direction (radians): p is the text's start corner.
void fus_anyade_texto_girado(const punto_t *p, double angulo, const char *texto);
void fus_anyade_texto_vigueta_girado(const punto_t *p, double angulo, const char *texto);

// The drawings of the floor plan that hand the references of the floor and
// the joist labels of a one-way panel to the collectors above; registered
// by the program at start (a slot left empty writes its section empty).
typedef struct fus_dibujos_t {
    void (*referencias)(struct planta_uni_t *pl);
    void (*etiquetas_viguetas)(panyo_t *pa, struct planta_uni_t *pl);
    // The moment and shear labels of a panel; empty: the beam results' own
    // (pmom_rotula_panyo_fichero).
    void (*rotulos_panyo)(panyo_t *pa, struct planta_uni_t *pl);
} fus_dibujos_t;
void fus_registra_dibujos(const fus_dibujos_t *dibujos);   // NULL empties both slots

