// lcar.h - the loads section of the job data listing: one table of the user
// loads of every group, CCE by CCE.
//
// Texts come from the listings catalog /usr/VELK/BRALDEN/INFO_LIS (44 and
// 45 the unit line of unit systems 1 and 2; 46 to 50 the column heads; 51
// to 53 the kinds of load).  The floors are those the group selector holds,
// groups 0 to the job's number of groups.  Values are listed times the unit
// factor of the current unit system.
//
// The vertex list of a surface load is built in an array of its own for each
// load and freed before the next, so no array is ever left over between
// loads or between listings.
#pragma once

#include "velklist.h"

struct obra_t;

#define LCAR_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"

// Writes nothing when the floors of all groups hold no load.  titulo, when
// given, is written underlined as the section's heading.
void lcar_lista_cargas(listado_t *listado, const struct obra_t *obra, const char *titulo);
