// lcar.h - two sections of the job data listing: one table of the user
// loads of every group, CCE by CCE; and the tables of the floor types the
// job uses (one-way joist floors and waffle slabs, from the job's list of
// used types) with, when there is more than one type of a kind, where each
// type is used group by group.
//
// Texts come from the listings catalog /usr/VELK/BRALDEN/INFO_LIS (44 and
// 45 the unit line of unit systems 1 and 2; 46 to 50 the column heads; 51
// to 53 the kinds of load; 54 to 73 the floor-type tables).  The floors are those the group selector holds,
// groups 0 to the job's number of groups.  Values are listed times the unit
// factor of the current unit system.
//
// The vertex list of a surface load, and the positions of the panels of a
// type in a usage table, are built in an array of their own for each cell
// and freed before the next, so no array is ever left over between cells or
// between listings.
//
// A place of use: the midpoint of the middle joist of a one-way panel
// (joist (n + 1) / 2 of its n, counted from 1), the centroid of the outer
// contour of a waffle panel or of a one-way panel without joists.  The
// types of a group's one-way panels are listed by increasing total depth in
// whole centimetres, equal depths in the order met.
#pragma once

#include "velklist.h"

struct obra_t;

#define LCAR_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"

// Writes nothing when the floors of all groups hold no load.  titulo, when
// given, is written underlined as the section's heading.
void lcar_lista_cargas(listado_t *listado, const struct obra_t *obra, const char *titulo);
// Writes nothing when the job's list of used types names none.  A type
// whose file cannot be read is left out of its table (its reader reports).
void lcar_lista_forjados(listado_t *listado, const struct obra_t *obra, const char *titulo);
