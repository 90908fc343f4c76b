// genpanun.h - the shear walls of a floor group in its floor: for every job
// shear wall standing in the group, its parts become column records of the
// floor, each span between two parts its VPIL_PANTALLA beams, and its plan
// contours the record's regions (pantalla_uni_t, pantuni.h).  Both entries
// are the floor-loading callbacks of the floor model (fichplan.h).
//
// A generated wall record belongs to the floor's list of shear walls; its
// parts are also in the floor's column list and its beams in the floor's
// beam list, ahead of every other beam.
//
// Environment switches, each read once per run (pau_lee_entorno reads them
// again): BORDESMIOS (the end outlines of a one-beam span are computed by
// the encounters instead of taken from the span's corners), ANAPANT_MACH
// (new shear-wall beams are placed despite a conflict with the floor's
// beams, for analysis).
//
// The crossing search of a new shear-wall beam against the floor's beams
// takes the beams near it from a spatial index of boxes (cajasvig.h), in
// list order, so it finds the beam the plain scan finds.
//
// Mended: on a conflict the new shear-wall beams stay out of the floor's
// beam list as the design says, where nothing then owned them (they were
// lost); they are freed with the panels made with them and leave their wall
// records, so that a record's beams are always beams of the floor.
//
// Departure: the floor's beam alignments are marked to be rebuilt (the
// floor model rebuilds marked alignments) where the design rebuilds them
// at once through the beam results, not part of this library.
#pragma once

#include <cstdint>

#include "contpant.h"
#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct pantalla_uni_t;

void pau_lee_entorno(void);

// Appends to the floor a record for every shear wall of the job (numPantallas
// of them) standing in group ngr; with panyosDePantallas, appends for each a
// new list of the panels its beams created (NULL when none).
void pau_generar_pantallas_de_grupo(uint16_t numPantallas, uint16_t ngr, struct planta_uni_t *pl,
                                    lista_t *panyosDePantallas);
// The record of job shear wall ind (from 0) in group ngr, appended to the
// floor's shear walls as soon as its parts exist (encounters at the parts
// look the wall up); its parts and beams are in the floor too.
struct pantalla_uni_t *pau_genera_pantalla(uint16_t ind, uint16_t ngr, struct planta_uni_t *pl);
// CIERTO when a beam of vigas (new shear-wall beams in the floor) conflicts
// with the floor's beams and the placing stopped (catalog messages 278 and
// 279): the beams of vigas are then freed, out of the floor and of their
// wall records.
int16_t paun_anadir_vigas_de_pantallas_nuevas(struct planta_uni_t *pl, lista_t *vigas, uint16_t ngr);
// The contours of a plan contour set as new point lists (*n of them, a new
// array, NULL when none); frees the set's contents.
void pau_contornos(contPant_t *contPant, int16_t *n, lista_t ***contornos);
