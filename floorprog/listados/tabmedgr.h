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
// Drawn into a plot file (tabmedgr_dibuja_grupo / _planta, for the
// setting-out sheets): the same rows and the beams' side area below the
// beams in a ruled frame, the title and area
// line above, the waffle blocks below; a group of several floors gets one
// column row a floor, top floor first.  The frame's lower-left corner is
// (0, 0).
//
// Departures on purpose:
// - A record whose floor count is not the group's (the job changed since it
//   was measured) was an assertion: the table is refused with a message
//   naming the group, nothing drawn.
// - The per-m2 row divided by the floor area, which had to be positive: a
//   group of no area gets no per-m2 row.
// - Inconsistent base-plate / bolt steels were asserted: the rows show what
//   the record holds.
// - The listing keeps one column row (the floors summed); the drawn table
//   has one a floor.
// - The plans' table style is not built (its plan-definition record): the
//   drawn tables take tabmedgr_estilo_defecto's sizes unless given a style.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"
#include "velklist.h"

struct mediRepl_t;

#define TABMEDGR_TEXTOS 2940   // U 2940..2959, 2966

// Sizes of a drawn table (paper metres): title and cell text heights and
// character widths, the vertical gap g1 and the column gap g2, font style.
typedef struct tabmedgr_estilo_t {
    double altoTitulo, anchoTitulo, altoCelda, anchoCelda, hueco1, hueco2;
    int16_t letra;
} tabmedgr_estilo_t;
void tabmedgr_estilo_defecto(tabmedgr_estilo_t *estilo);

// The listing of the records (numGrupos + 1): modo 0 the groups primero to
// ultimo, 1 those and their total, 2 only the total of every group.
// CIERTO when some table was listed.
BOOL tabmedgr_tablas(const struct mediRepl_t *mediRepl, obra_t *obra, int16_t modo, int16_t primero, int16_t ultimo);
// The listing written on an open listing; CIERTO when some table was.
BOOL tabmedgr_escribe(listado_t *listado, const struct mediRepl_t *mediRepl, obra_t *obra, int16_t modo,
                      int16_t primero, int16_t ultimo);

// The table of group grupo (0 the foundation) drawn into a new plot file
// fichero; its width and height. FALSO, nothing written, for a record not
// calculated, a group outside the job or a floor count not the group's
// (said, naming the group), or a plot file that cannot be made.
BOOL tabmedgr_dibuja_grupo(const struct mediRepl_t *mediRepl, int16_t grupo, obra_t *obra, const char *fichero,
                           double *ancho, double *alto, const tabmedgr_estilo_t *estilo = nullptr);
// The table of one floor (record of one floor; 0 the foundation).
BOOL tabmedgr_dibuja_planta(const struct mediRepl_t *mediRepl, int16_t planta, obra_t *obra, const char *fichero,
                            double *ancho, double *alto, const tabmedgr_estilo_t *estilo = nullptr);
