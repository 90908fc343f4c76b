// calcobra.h - the job's calculation records set from its model
// (mod_asigna_calculo), and the model's per-level summary for the listing
// of a part of the building (mod_resumen_niveles).
//
// Records set:
//   column calc (calc_pilar_t): entero_1 the node of its foot, entero_2 the
//     floor part of its foot level, posArranques -1, modulo_balasto_base
//     the subgrade modulus its first span carries (0 when founded rigidly);
//   every span entry (calc_tramo_t): nudo and parte the foot node and foot
//     part of its element, numPuntosEsf its force points, posEsfuerzos the
//     index in values of its first force point in the forces file (6p for
//     the p-th point, the element file's pos_primer_esf), posEnvolventes
//     -1.  The spans of a column's start floor (tramos_gpi) have no element
//     of their own: they take the foot of the column's first span, its
//     node, part and force points (the forces at the start).
//   calc_grupo_t of the foundation (level 0) and of each group, our values:
//     valor[0] the floor part of the group's first level, valor[1] the
//     count of numbers (nodes and parts) at its levels, valor[2] the column
//     spans whose head is at its levels, valor[3] the beam and joist bars
//     at its levels, valor16 its levels.
//   calculada.
// An earlier calculation's records (and results) are freed first.
//
// Refused (FALSO, nothing changed, a line a refusal in *errores): a model
// span whose column, storey or span the job does not hold, and a span
// entry of the job that no element of the model fills (a column that the
// model does not carry cannot point into the forces file).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "modelo.h"
#include "obra.h"
#include "plat_base.h"

// The position of every column span's first force point, in values from
// the start of the forces file, in the model's order (the element file's
// order): the running count of six values a force point.
std::vector<int64_t> mod_posiciones_esfuerzos(const modelo_t *m);

BOOL mod_asigna_calculo(const modelo_t *m, obra_t *obra, std::string *errores);

// The levels of group g (0 the foundation: level 0 alone) of the job.
void mod_niveles_grupo(const obra_t *obra, uint16_t g, uint16_t *desde, uint16_t *hasta);

// For each level of desde..hasta: its numbers, column spans ending there,
// bars, and the sum of its loads per front hypothesis (CRLF lines).
BOOL mod_resumen_niveles(const modelo_t *m, uint16_t desde, uint16_t hasta, FILE *f);
