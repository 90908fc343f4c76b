// losatab.h - the reinforcement table that applies to a face and a slab
// kind among the eight of a mesh (the slots of tablaArm_t), and the bar
// series of that table in the materials record.
//
// The tables belong to the tablaArm_t record (tabarmlo_libera_tablas frees
// them); these functions only choose.  Faces: 'S' top, 'I' bottom.
// Departure: an unknown face or slab kind was an internal error after which
// the top or solid-slab rows applied; here it answers FALSO or NULL, so the
// caller refuses the slab by name.
//
// lc_lee_tablas_armado reads the eight tables of the mesh list ARMMALL.TMP
// (after its job name and design code), each a steel index line and the
// table's text form as the tables' writer leaves it, in this order: slab
// top, slab bottom, foundation slab top and bottom, waffle top and bottom,
// punching and foundation punching (slots punz and punzCim, their steels
// aceroPunz and aceroPunzCim).
// Departure: a steel past the materials' steels and a spaced entry of
// spacing 0 holding a diameter were assertions at design time; here the
// list is refused as it is read, naming the line and the table
// (lc_motivo_lista), and no slot is left filled.
#pragma once

#include <cstdio>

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

// Reads the eight tables into empty slots (their former contents are not
// freed); FALSO, every slot NULL, with the reason in lc_motivo_lista.  The
// tables are freed with tabarmlo_libera_tablas.
BOOL lc_lee_tablas_armado(FILE *fichero, tablaArm_t *tablas);
