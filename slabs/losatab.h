// losatab.h - the reinforcement table that applies to a face and a slab
// kind among the eight of a mesh (the slots of tablaArm_t), and the bar
// series of that table in the materials record.
//
// The tables belong to the tablaArm_t record (tabarmlo_libera_tablas frees
// them); these functions only choose.  Faces: 'S' top, 'I' bottom.
// Departure: an unknown face or slab kind was an internal error after which
// the top or solid-slab rows applied; here it answers FALSO or NULL, so the
// caller refuses the slab by name.
#pragma once

#include "plat_base.h"
#include "tabarmlo.h"

struct serie_diametros_t;

// The three tables of a face in the order solid, foundation, waffle.
BOOL lc_tablas_cara(const tablaArm_t *tablas, char IoS, tabla_armado_t *tres[3]);
// The solid-slab table of a face, the foundation one when cimentacion is set.
tabla_armado_t *lc_tabla_armado(const tablaArm_t *tablas, char IoS, BOOL cimentacion);
// The series of the table that applies: 'L' that of lc_tabla_armado, 'R'
// the waffle table of the face; NULL for an empty slot, a series the
// materials record lacks, or an unknown face or kind.
const serie_diametros_t *lc_diametros_tabla(const tablaArm_t *tablas, char tipoLosa, char IoS, BOOL cimentacion);
