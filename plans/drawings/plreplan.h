// plreplan.h - the setting-out sheets of a plan (slot 6 of the floor
// sub-table): one sheet a group (by group) or a floor, each the floor
// drawing of the plan's first floor-plan type with the setting-out overlay
// (the group's used lines, their chains, the column and shear-wall marks
// of lincota.h) appended to its plot file, an optional legend and the
// plan's detail drawings.
//
// Ranges: by group, the plan's groups (USHRT_MAX: from the first / to the
// last) and their floors, only each group's first floor drawn; by floor,
// the plan's floors and the groups they lie in.  Names "RE<nn>GR<gg>" by
// group or for a one-floor group, else "RE<nn>PL<ff>"; titles "<t> Gr.<g>"
// and "<t> Pl.<f>" likewise, the floor part always "<t> Gr.<g>"; the
// legend "LPGR<nn><gg>" with the group's name or "LPPL<nn><ff>" with the
// floor's.
//
// Departures on purpose:
// - A drawing without data, an outline of fewer than three vertices, and
//   an outline empty after the overlay (assertions) are a drawing without
//   data: said ("#311#", unless quiet) and an empty family.
// - A range beyond the job's groups or floors (asserted while drawing) is
//   clamped to them before any drawing; a range with its first above its
//   last draws nothing, said.
// - A plot file the overlay refuses (not complete) is a drawing without
//   data too.
// - Without the floor drawer (plano_de_planta NULL, asserted) nothing is
//   drawn and 0 is answered; the run says the plan is left out.
//
// With the floor program's sheet services registered (plplanta.h) the floor
// is always drawn with its outputs and the plan's setting-out options (its
// layer table, the columns' setting-out marks); with the plan's measurement
// table (con_medicion_forjados) the group's measurement record comes back
// with the floor's own legend lines, the table is drawn into "ME<nn>GR<gg>"
// and entered as a part "Med. <title>" after the legend and before the floor.
// A mode that draws its floors itself (the column-entry mode) registers the
// group's measurement on its own: the record is filled after the floor is
// drawn and the table entered the same way.
// - A record the floor did not fill, or a table that could not be drawn,
//   leaves the sheet without its table, said naming the sheet (never a
//   table part without its plot file).
// - Sheets by floor of a group of several floors get no table: the record
//   the floor program fills is the group's (said once a plan).
// - The setting-out options reached the floor program only with the
//   table, so a sheet without it was drawn as a floor plan (the floor
//   plan's layers, the columns by the floor type's options): they go with
//   every sheet the floor program draws.
//
// The overlay's contour, dimension-line and beam-face steps take the floor's
// dimension polylines, section lines and beam edges asked back from the
// floor program for a plan that sets contornos_y_huecos, lineas_acotacion or
// filos_vigas (converted to the overlay's lists, freed after the sheet).
// - Without the floor program's services those flags were silently ignored:
//   the steps are left out, said once a plan.
//
// The column and wall marks are given no reference-mark flag: no plan
// option carries one, so the walls' own points are not dimensioned.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "fncplano.h"

struct lineasReplanteo_t;

// The missing-lines box of one group ("#312#" none, "#313#" only vertical,
// "#314#" only horizontal, each with "#940#", the group's number and name;
// the foundation's name for group 0): 1 when it showed one, 0 when the
// group has lines both ways.
int16_t cgresp_comprueba_lineas_replanteo(struct obra_t *obra, char *const *nombreGrupo, const char *nombreCim,
                                          int16_t grupo, const struct lineasReplanteo_t *lineasGrupo);

int16_t pln_plano_replanteo(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                            int16_t numPlantas, const int16_t *numPlantasGrupo, int16_t numPlano, FILE *ficheroLista,
                            int32_t periferico, void *datosPlano, struct defplano_planta_t *defPlanos,
                            char *const *nombreGrupo, char *const *nombrePlanta, int16_t dxf, int16_t con_cosmetica,
                            const void *cajetin, const void *datosDetalles, struct lineasReplanteo_t *lineas,
                            int16_t con_cuadro, int16_t modo, array_t *nombreFPLs,
                            pln_plano_de_planta_t plano_de_planta);
