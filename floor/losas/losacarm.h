// losacarm.h - the files the floor program leaves for the slab
// reinforcement step (VESTRIN, alone or through FOSKEL with the punching
// step): the slab meshes to reinforce, ARMMALL.TMP, and the predetermined
// floor reinforcement bars of every group, ARMPREDE.TMP, both in the
// installation's data folder.
//
// Order of the calls (the equalization-line operation drives them):
// losacarm_abre_mallas, losacarm_abre_predeterminadas, then for every group
// losacarm_mallas_grupo and losacarm_predeterminadas_grupo, then
// losacarm_cierra_mallas and losacarm_cierra_predeterminadas.  The largest
// value of losacarm_mallas_grupo over the groups chooses the step program:
// 0 nothing to reinforce, 1 VESTRIN, 2 FOSKEL.
//
// Both files are text, CR LF line ends, one value or comma-separated list a
// line, usually followed by " ; " and a comment; bytes 0xA7 and 0xA2 stand
// for the ordinal sign and the accented o (OEM code page).  Coordinates
// written with six decimals are rounded to a millionth first.
//
// ARMMALL.TMP
//   job name; design code (%hu);
//   8 x { steel index of the table (%hu); the table in its text form }:
//       slab top, slab bottom, foundation slab top, foundation slab bottom,
//       waffle top, waffle bottom, punching, foundation punching;
//   re-reinforcement flag (%d);
//   per group, per mesh number m from the lowest to the highest non-zero
//   mesh of its panels:
//     "0 ; Malla m NO se arma"            (no calculate mark in the mesh)
//   or
//     "1 ; Malla m se arma", kind letter and word of its first slab,
//     total panels and calculated panels, then per calculated slab:
//       "1 ; <word> de calculo", depth, level offset (m), letter, word and
//       1-based place in the floor, subgrade modulus (solid slabs) or
//       dome topping (waffles), base reinforcement fi, cada of layers 2,
//       3, 0, 1, "1 ; <word> <id> se arma" / "0 ; <word> <id> NO se arma",
//       and in a full run (flag 0) a solid slab's rectangular mark "G";
//     per other panel of its panel group:
//       "0 ; <word> no se calcula", depth, level offset, letter and word,
//       topping (waffle, one-way and hollow-core panels);
//     the floor's equalization lines in four groups (bottom longitudinal,
//     bottom transversal, top longitudinal, top transversal): count, then
//     x1, y1, x2, y2, left and right band widths per line;
//     the segments of the floor's negative-reinforcement lines: count, then
//     x1, y1, x2, y2 each;
//   "FIN".
// ARMPREDE.TMP
//   job name; "<n> ; N§ grupos"; per group: its number, its count of floor
//   reinforcement zones, per zone "<S|I>, bars, steel, diameter, hook",
//   "1, 0" (constant level, no associated slab), its number of bars and
//   x1, y1, x2, y2 per bar.
//
// Writing the meshes clears the state byte of every slab written and marks
// its floor changed, so that the floor's next save stores it cleared.
//
// Departures, each a fault mended:
//   - the files were opened in place and a failure to open or write them
//     ended the program; here each is written beside itself and renamed
//     over the old one when complete, and a file that cannot be created or
//     written is reported and answered FALSO, so that no hand-over follows;
//   - a job without one of the eight tables wrote a header the slab
//     programs cannot read; here it is reported and the file given up;
//   - ARMPREDE.TMP is closed through losacarm_cierra_predeterminadas (which
//     renames it in place) instead of by the caller;
//   - an equalization line whose layer is outside 0..3 (a damaged floor
//     file) is left out with one report a group, not one a line;
//   - a full run's solid slabs had no rectangular mark, which the
//     reinforcement step reads after the reinforce flag, so that every
//     full run's list was out of step; each now gets "G" (general: the
//     floor keeps no rectangular slabs).
#pragma once

#include <cstdio>

#include "plat_base.h"

struct panyo_t;
struct planta_uni_t;
struct progreso_t;
struct linea_neg_t;
struct punto_t;

#define LOSACARM_FICHERO_MALLAS "\\usr\\VELK\\BRALDEN\\ARMMALL.TMP"
#define LOSACARM_FICHERO_PREDETERMINADAS "\\usr\\VELK\\BRALDEN\\ARMPREDE.TMP"

// Opens ARMMALL.TMP and writes its header (the tables of vdefObra); FALSO,
// after a report and with nothing left open, when it cannot.
BOOL losacarm_abre_mallas(const char *nombreObra, int recalculo);
// The meshes of a group's floor (the file must be open); 0, 1 or 2.
int losacarm_mallas_grupo(struct planta_uni_t *planta, struct progreso_t *progreso);
// Writes "FIN" and puts the file in place; FALSO, reported, when a write
// failed (the old file, if any, stays).
BOOL losacarm_cierra_mallas(void);
// Drops an ARMMALL.TMP being written (the old file, if any, stays).
void losacarm_abandona_mallas(void);
BOOL losacarm_mallas_abierto(void);

// Opens ARMPREDE.TMP with its header; NULL, after a report, when it cannot.
FILE *losacarm_abre_predeterminadas(const char *nombreObra, int ultimoGrupo);
void losacarm_predeterminadas_grupo(struct planta_uni_t *planta, FILE *fichero);
// Closes and renames the file in place (FALSO when a write failed); with
// abandonar the file is dropped instead.
BOOL losacarm_cierra_predeterminadas(FILE *fichero, BOOL abandonar);

// Kind letter of a panel, and its word when palabra is given: one-way and
// hollow-core 'U' "Unidireccional", waffle 'R' "Reticular", drop panel 'A'
// "Abaco", solid slab and slab on ground 'L' "Losa"; 0 (an internal
// error) for others.
char losacarm_tipo_losa(const struct panyo_t *pa, const char **palabra);
// Points of a negative-reinforcement line; point i (1-based), NULL
// outside 1..n.
int losacarm_num_puntos(const struct linea_neg_t *linea);
const struct punto_t *losacarm_punto(const struct linea_neg_t *linea, int i);
