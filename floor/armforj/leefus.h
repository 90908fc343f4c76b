// leefus.h - the floor outline of the joist-floor reinforcement mode, read
// from a group's export file GRnnn.FUS (written by the floor program at
// every save).  The mode never loads the floor model of a group: it shows
// this line drawing under the bars.
//
// The outline record (dibujo_fus_t) is made by leefus_crea or leefus_lee,
// belongs to the group record of the mode and is freed with
// dbu_libera_contorno (dibuni.h).  Its lists are segment lists of this
// module (lseg_t, made by lseg_crea and freed by lseg_libera):
//
//   dibujo_fus_t
//     contornos  --> lseg_t  sides 1 and 3 of each polygonal column, in
//                            pairs (first side, third side)
//     circulares --> lseg_t  one segment a round column: centre -> (r, 0)
//     vigas      --> array of lseg_t *: one list with every beam segment,
//                    or NULL when the file has none
//     rayados    --> array of lseg_t *: one 7-segment list a hatched column,
//                    or NULL
//     panyos     --> array of lseg_t *: one list of the panel and joist
//                    segments, or NULL
//
// File layout (little-endian; word int16, count uint16 of points; point two
// doubles; text = point, height double, angle double, uint16 n <= 160, n
// characters):
//   count, column axes | word -1, per beam {word -1, count, points}, word 0 |
//   count, column outline sides | count, round columns (centre, (r, 0)) |
//   count, hatching (7 segments a column) | count, panel and joist segments |
//   -- text part (its offset kept as lfPosTxt) --
//   count, reference texts | word -1, per panel {word -1, count, texts,
//   count, points}, word 0 | count, column names | per one-way panel
//   {word -1, count, texts}, word 0 | count, support references
//
// The reader takes the whole file into memory and checks every count and
// text length against what is left before it reads: a short file is
// reported as damaged and gives no outline.
//
// Departures, faults mended:
//   - a section that is not a whole number of its items (odd point counts,
//     hatching not in groups of 7 segments, a text longer than 160
//     characters) is refused like a file of the older format (its warning,
//     no outline), where it was read out of step;
//   - the text part is checked when the file is read; texts are drawn only
//     when its offset is known, otherwise none (an assertion only before).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "punto.h"

struct array_t;

#define LEEFUS_LARGO_TEXTO 160

typedef struct seg_fus_t {
    punto_t p, q;
} seg_fus_t;

typedef struct lseg_t {
    uint32_t num;     // segments
    seg_fus_t *seg;   // num segments, or NULL when num is 0
} lseg_t;

typedef struct dibujo_fus_t {
    lseg_t *contornos;
    lseg_t *circulares;
    struct array_t *vigas;
    struct array_t *rayados;
    struct array_t *panyos;
} dibujo_fus_t;

// The text view switches of the mode (view options 4 to 7).
enum { LEEFUS_REFERENCIAS = 0, LEEFUS_ROTULOS_PANYOS = 1, LEEFUS_NOMBRES = 2, LEEFUS_ROTULOS_VIGUETAS = 3 };

/* ---------------------------------------------------------------- segment lists */

lseg_t *lseg_crea(uint32_t num);   // num zeroed segments
void lseg_libera(lseg_t *l);

/* ---------------------------------------------------------------- the file */

// The path of the group's export file (freed with cad_libera), or NULL.
char *leefus_nombre(uint16_t grupo);
// Reads the group's outline.  With vista the view of the drawing zone is set
// to the floor's extent (widened by 2 m) and both zones cleared.  With
// solo_dibujo nothing is kept: the file is drawn as it is read, texts last.
// NULL when the file is missing, damaged or of the older format, and always
// in draw-only mode.
dibujo_fus_t *leefus_lee(uint16_t grupo, BOOL vista, BOOL solo_dibujo);
dibujo_fus_t *leefus_crea(void);
// Draws the text part of the file last read.  With f NULL the group's file
// is opened here (a missing file draws nothing).
void leefus_dibuja_textos(uint16_t grupo, FILE *f);
// Pushes the graphic attributes and sets those of the outline; the caller
// pops them with greponer.
void leefus_atributos(void);

/* ---------------------------------------------------------------- state */

// The view extent of the last read with vista (before the 2 m margin).
void leefus_extension(punto_t *minimo, punto_t *maximo);
// The offset of the text part of the last file read; 0 when none was read.
int32_t leefus_pos_textos(void);
BOOL leefus_vista_texto(int i);
void leefus_asigna_vista_texto(int i, BOOL valor);
BOOL leefus_hay_vista_textos(void);   // any of the four switches on
void leefus_reinicia(void);           // tests: every value back to its start
