// tabmedgr.h - the quantities tables of the job's groups: the areas,
// concrete volumes and steel weights of one group's floors (mediRepl_t,
// medivig.h) laid out as a table of the measurement listing, with the total
// of a range of groups.
//
// A table: a title (the group's name) over the floor surface, then one row
// an element (label, area m2, volume m3, steel kg): the slabs (one row for
// each kind present: solid, one-way, waffle, under a slab heading with
// their steel when more than one), the beams, the columns of every floor,
// the base plates and their bolts, the total and the total per m2 of floor.
// Slab and beam rows are one floor's values times the group's floors
// ("3 x " before them); the per-floor rows carry none.  Areas and volumes
// show 2 decimals and steel none; a value that rounds to 0 is left empty
// and adds nothing.  Texts are of the floor catalog UNIDIR.
//
// The listing is written into a work file of the run's own (lsttrab.h),
// shown in the listing box and deleted.
//
// Not built yet (the construction drawings' plot sheets): the tables drawn
// into plot files for the setting-out sheets.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"
#include "velklist.h"

struct mediRepl_t;

#define TABMEDGR_TEXTOS 2940   // U 2940..2958

// The listing of the records (numGrupos + 1): modo 0 the groups primero to
// ultimo, 1 those and their total, 2 only the total of every group.
// CIERTO when some table was listed.
BOOL tabmedgr_tablas(const struct mediRepl_t *mediRepl, obra_t *obra, int16_t modo, int16_t primero, int16_t ultimo);
// The listing written on an open listing; CIERTO when some table was.
BOOL tabmedgr_escribe(listado_t *listado, const struct mediRepl_t *mediRepl, obra_t *obra, int16_t modo,
                      int16_t primero, int16_t ultimo);
