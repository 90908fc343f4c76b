// csmdet.h - the detail files of the annotations, the extents of all
// annotations and the picking of the annotation nearest to a point.
//
// The plot file of a detail is "/usr/VELK/PLANOS/DETAL%03d" + its nombre,
// with the language number (vplan_nombre_detalle): each language has its
// own detail folder.  The working range of annotations is the square of
// +-300 model units about the origin.
//
// Zones of picking (also the parte that csmdib draws to highlight them):
//     dimension  1 near p1, 2 near p2, 6 near the dimension line
//     line       1 first third, 4 middle third, 2 last third
//     text       1 near the pointed point, 5 near the underline
//     detail     1 near p1, 2 near p2, 4 / 5 on the segment nearer p1 / p2
//     arc        1 near p1, 4 between p1 and p3, 3 near p3, 5 between p3 and p2, 2 near p2
// The tolerance lets an end win although another part is closer; ties
// keep the annotation made first; entities in estado 3 are skipped.
//
// Faults mended: a detail's stored name is joined to the detail folder, so
// a name with a ".." part, a drive or an empty part would reach outside
// it; such a detail is dropped by csm_filtra_detalles with the
// missing-detail warning, as is a default detail name of that kind.  Names
// of a library's subfolder ("/LIB/VIGA.FPL") stay below the folder and are
// kept: the environment's detail chooser names details so.  The filter compacts the array in one
// pass, keeping the order, and asks whether each distinct file exists once.
//
// Extents of a placed detail: its plot file's contents placed at p1 in the
// direction p1->p2 at 1:escala (the plot-file extents of the output
// channels, in 1/10000 of a unit), kept in the detail's limites once asked
// and until a move, an assign or an edit frees them.  A file that cannot
// be read leaves empty extents (calculados FALSO), places nothing out of
// the range and is drawn as its marker.
#pragma once

#include <cstdint>

#include "cosmetic.h"

struct vplan_salida_t;

#define CSM_RANGO 300.0

BOOL csm_fuera_de_rango(double x, double y);
// CIERTO when nombre is a separator and plain names between separators,
// which stays below the detail folder.
BOOL csm_nombre_detalle_valido(const char *nombre);
// The path of a detail's plot file (VELK_MAX_PATH bytes).
void csm_ruta_detalle(const char *nombre, char *ruta);
// csm_filtra_detalles (anotac.h) also drops a detail whose name is not a
// plain one, and clears such a default detail name.
// 1 when the detail file placed so has a corner of its extents out of the
// working range (declared in anotac.h too, for the environment's table).
int16_t csm_detalle_fuera_de_rango(const char *nombre, uint16_t escala, double coseno, double seno, double x,
                                   double y);
// The detail's limites made when it has none (empty when its file cannot be read).
void csm_calcula_limites_detalle(csm_detalle_t *detalle);
// The unit direction p1->p2 of a detail ((1, 0) when they coincide).
void csm_direccion_detalle(const csm_detalle_t *detalle, double *coseno, double *seno);
// The nearest annotation (of kind *tipo when given), with its zone.
csm_entidad_t *csm_mas_cercana(csm_punto_t punto, const cosmetica_t *cosmetica, const int *tipo,
                               int16_t *zonaMasCercana, double tolerancia);
