// lcvuelca.h - the text listings of the slab model's working mesh, written
// only from output level 1: the nodes of the current set with their loads
// and its alignments with their elements, and the variable alignments.
// Each goes to the job's debug folder (\cad\debug\<job>\<nombre>), never
// to the working directory.
//
// Nodes are shown from 1 and slabs from 0 (slab 0: the limit nodes),
// alignments and elements from 1; a node line is
//   "%4u(%4u,%4d): (x, y) {dx, dy} [  carga... ]"
// and an element's kind is ' ', 'I', 'C' or 'F'.  A variable alignment's
// element shows its left, centre and right nodes, each with its kind and,
// at the sides, its grouping flag ('S' or 'N'); an empty slot is blank.
//
// Departure: the 32-bit values were printed with "%lu" and "%ld", which are
// 64 bits wide here; the same text comes from the fixed-width values.
#pragma once

#include <cstdint>

#include "lcalinvar.h"

// 1 'S', 0 'N'; any other value is an internal error (exit 4).
char lc_letra_sn(int valor);
// The file <nombre> of the job ruta's debug folder, "wt"; NULL (nothing
// created) below output level 1.
FILE *lc_abre_listado_depuracion(const char *ruta, const char *nombre, int32_t nivelSalida);
void lc_vuelca_nudos_alineaciones(const char *ruta, const char *nombre, int32_t nivelSalida);
void lc_vuelca_alineaciones_var(const char *ruta, const char *nombre, uint16_t numH, uint16_t numV,
                                const lc_alin_var_t *alinsH, const lc_alin_var_t *alinsV, int32_t nivelSalida);
