// obbaralv.h - the negative bars of a floor of hollow-core slabs: bars laid
// across every hollow-core panel at regular spacing, consecutive bars put in
// groups per panel, the groups of neighbouring compatible panels linked into
// hollow-core alignments (alialvpl.h) that run across their supports.
//
// obBarAlv_obtener_barras replaces, for every hollow-core panel with pieces,
// its bars and bar groups (alvplapa.h) and the floor's whole array of
// hollow-core alignments.  Everything is worked in the frame of each panel:
// for a panel of direction (c, s) a point (x, y) lies at the along-coordinate
// x c + y s and at the level (across-coordinate) -x s + y c; bars run along
// the panel and lie at levels.
//
//   per panel:  borders (levels, numbered across the floor where a border
//               runs on into a neighbour) -> bands between two borders
//               (groups, numbered alike in the panels that share them) ->
//               bars at the spacing of the plate width (0.40 m at most)
//   floor:      bars of the same number in several panels are one bar line;
//               groups of the same number are one alignment
//
// Switch, read once at the start of each operation: NO_AGRUPAR_ALV set
// splits every group before its second bar.
//
// Departures, each a fault mended:
//   - a panel whose geometry breaks a step (a border line that cuts its
//     outline in fewer than two points or in an odd number of pair ends, no
//     border at or above a level, a band that is not positive) is reported
//     once with its number and left without bars; the others still get
//     theirs, where the operation went on reading past its lists;
//   - before the old alignments are freed every group still naming one of
//     them is unlinked, so that no group of a panel left out (without pieces,
//     or failed) keeps pointing at a freed alignment.
#pragma once

#include <string>

#include "plat_base.h"
#include "punto.h"
#include "listas.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

// The bars, groups and alignments of the floor; salir_si_error gives the exit
// code (4, else 0) of the error box listing the bars that could not be
// extended (text 1829).
void obBarAlv_obtener_barras(struct planta_uni_t *planta, BOOL salir_si_error);
// Two hollow-core panels whose bars can share an alignment: equal level
// offset and topping, both with pieces, parallel, of the same type (name
// compared ignoring case).
BOOL obBarAlv_alveoplacas_compatibles_para_alineacion(const panyo_t *panyo1, const panyo_t *panyo2);
// Adds a bar that could not be extended to the error text: "(x, y) - (x, y)"
// with two decimals, entries separated by ", "; once the text is past 300
// characters ", ..." closes it and nothing more is added.
void obBarAlv_anyade_barra_no_extendida(std::string *texto, const punto_t *origen, const punto_t *extremo);
// First (o) and last (e) cut of the line through punto along (c, s) with the
// region contorno (points); a single cut gives both when solo_1 allows it.
// FALSO, reported, when there is no cut (or one and it is not allowed).
BOOL obBarAlv_cortes_recta(const punto_t *punto, double c, double s, const lista_t *contorno,
                           BOOL valido_solo_1_punto_de_corte, punto_t *o, punto_t *e);
