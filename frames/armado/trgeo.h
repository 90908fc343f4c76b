// trgeo.h - the geometry of the working spans (tr_): the bands of a
// cross-section open to reinforcement and the spans an interval touches.
//
// Local section coordinates of a working span at an abscissa x: dl = x -
// xorg along the span, dt across it from the axis (web faces at
// -ancho_alma/2 and +ancho_alma/2, the left flange beyond the negative
// face), dz from the axis, which runs along the web's top (web from
// -alto_alma to 0, flanges from -enrase_arriba_ala - alto_ala to
// -enrase_arriba_ala).  A band is a lower and an upper value; fi is the
// largest stirrup diameter (0 for the bare concrete).
//
// The family tr_ of the working spans is this and tramo.h's; the
// hatching's tr_ (geometry/tramado.h) is another family of the same prefix.
//
// Not built yet: the rectangles, the solid-end and heel bands, the cuts
// and points of a span and its layers of gaps; the stirrup and lattice
// passes take the web and flange bands of this module.
#pragma once

#include "array.h"
#include "plat_base.h"

struct tr_tramo_t;

// --- bands ------------------------------------------------------------------------
void tr_rango_dt_alma(const struct tr_tramo_t *tramo, double recLat, double fi, double *dt_min, double *dt_max);
// con_tacon: a prestressed span's heel raises the lower value.
void tr_rango_dz_alma(const struct tr_tramo_t *tramo, BOOL con_tacon, double recInf, double recSup, double fi,
                      double *dz_min, double *dz_max);
void tr_rango_dt_alas(const struct tr_tramo_t *tramo, double recLat, double fi, double *dt_min, double *dt_max);
void tr_rango_dz_alas(const struct tr_tramo_t *tramo, double recInf, double recSup, double fi, double *dz_min,
                      double *dz_max);

// --- spans of an interval ---------------------------------------------------------
// Appends to indices (elem_U_LONG) every span of the list not wholly
// before dl_min nor wholly after dl_max (tolerant).
void tr_tramos_en_intervalo(const array_t *tramos, double dl_min, double dl_max, array_t *indices);
