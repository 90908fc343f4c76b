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
// A point lies in a span when it lies in the web, the flanges or a solid
// end at its abscissa and not in the heel of a prestressed span (the
// heel's concrete is the precast beam's, not the span's).
//
// Not built yet: the rectangles as records, the cut across a span and its
// layers of gaps; the stirrup and lattice passes take the web and flange
// bands of this module.
#pragma once

#include "array.h"
#include "plat_base.h"

struct capa;
struct limites_t;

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

// --- solid ends ---------------------------------------------------------------------
// Whether [dl_org, dl_ext] lies in a solid end (the whole span when the
// two solid ends cover it).
BOOL tr_en_macizado(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double margen);
void tr_rango_dt_macizado(const struct tr_tramo_t *tramo, BOOL lado_izquierdo, double recLat, double fi,
                          double *dt_min, double *dt_max);
void tr_rango_dz_macizado(const struct tr_tramo_t *tramo, double recInf, double fi, double *dz_min, double *dz_max);

// --- the span at an abscissa and a point -----------------------------------------------
// The axis point at x.  With ajustar an x within the tolerance of an end is
// that end; without it an x outside takes the nearer end's values.
void tr_punto_eje(const struct tr_tramo_t *tramo, double x, double *y, double *z, BOOL ajustar);
BOOL tr_dl_en_tramo(const struct tr_tramo_t *tramo, double x, double margen_org, double margen_ext);
BOOL tr_busca_tramo_x(const array_t *tramos, double x, double margen_org, double margen_ext, uint32_t *pos);
// From index desde; desde equal to the count finds nothing.
BOOL tr_busca_tramo_x_desde(const array_t *tramos, uint32_t desde, double x, double margen_org, double margen_ext,
                            uint32_t *pos);
double tr_longitud_en_intervalo(const struct tr_tramo_t *tramo, double a, double b);
// Whether the point lies inside the span's section reduced by the covers
// and fi.
BOOL tr_pto3D_en_tramo(const struct tr_tramo_t *tramo, double x, double y, double z, double fi, double recLat,
                       double recSup, double recInf);
// The first span (from index desde) holding the point, bare concrete.
BOOL tr_busca_tramo_pto3D(const array_t *tramos, double x, double y, double z, uint32_t *pos);
BOOL tr_busca_tramo_pto3D_desde(const array_t *tramos, uint32_t desde, double x, double y, double z,
                                uint32_t *pos);
// Where the segment from an inner point to an outer one (xint <= xext)
// crosses the span's end face.
void tr_salida_tramo(const struct tr_tramo_t *tramo, double xint, double yint, double zint, double xext,
                     double yext, double zext, double fi, double recLat, double recSup, double recInf, double *xc,
                     double *yc, double *zc);
// The vertical band open to bars over [dl_org, dl_ext] and [dt_izq, dt_der];
// FALSO (upper -PORT_INFINITO, lower +PORT_INFINITO) when there is none.
BOOL tr_corte_dz(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double dt_izq, double dt_der,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dz_arriba,
                 double *dz_abajo);
// The transverse band open to bars over [dl_org, dl_ext] between two
// levels; FALSO (+PORT_INFINITO, -PORT_INFINITO) when there is none.
BOOL tr_corte_dt(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double dz_arriba, double dz_abajo,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dt_izq,
                 double *dt_der);
// The usable rectangle (dt, dz) of the section: across the flanges when
// there are any, down to the heel's top or the flanges' bottom.
void tr_rectangulo_util(const struct tr_tramo_t *tramo, double fi, double recLat, double recSup, double recInf,
                        struct limites_t *rect);
// A new layer numbered indice_capa between the two levels with its gaps;
// valor_corte is the separation the solid ends' gaps keep at their web
// side.
struct capa *tr_capa_huecos(const struct tr_tramo_t *tramo, uint16_t indice_capa, double dz_arriba, double dz_abajo,
                            double fi, double recLat, double recSup, double recInf, double valor_corte);
