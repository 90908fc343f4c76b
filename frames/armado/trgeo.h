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
// Rectangles are limites_t (rectng.h) in (dt, dz); an empty result is the
// empty rectangle, an empty band lower +PORT_INFINITO, upper -PORT_INFINITO.
//
// A layer of a span (tr_capa_huecos) gets one gap of the free width over
// the whole frame (h_POS_EXTREMOS, free ends) and, where it crosses the
// solid ends of a T span, the gaps beside the web that the solid ends
// open, each ending at the solid end's inner limit.
#pragma once

#include "array.h"
#include "plat_base.h"

struct tr_tramo_t;
struct limites_t;
struct capa;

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

// --- solid ends -------------------------------------------------------------------
// A sec_T span with a solid end; the flange of the side must exist.
void tr_rango_dt_macizado(const struct tr_tramo_t *tramo, BOOL lado_izquierdo, double recLat, double fi,
                          double *dt_min, double *dt_max);
void tr_rango_dz_macizado(const struct tr_tramo_t *tramo, double recInf, double fi, double *dz_min, double *dz_max);
// Whether [dl_org, dl_ext] lies in a solid end (the whole span when they add up to its length).
BOOL tr_en_macizado(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double margen);

// --- rectangles and cuts ----------------------------------------------------------
void tr_rectangulo_util(const struct tr_tramo_t *tramo, double fi, double recLat, double recSup, double recInf,
                        struct limites_t *rect);
// Each rectangle given is set at dl; the two solid-end ones go together.
void tr_rectangulos_tramo(const struct tr_tramo_t *tramo, double dl, double fi, double recLat, double recSup,
                          double recInf, struct limites_t *rect_alma, struct limites_t *rect_alas,
                          struct limites_t *rect_maciz_izq, struct limites_t *rect_maciz_der,
                          struct limites_t *rect_tacon);
// The dt band open to reinforcement over a dl and a dz interval; FALSO and
// the empty band when there is none.  recortar clamps dl to the span.
BOOL tr_corte_dt(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double dz_arriba, double dz_abajo,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dt_izq,
                 double *dt_der);
BOOL tr_corte_dz(const struct tr_tramo_t *tramo, double dl_org, double dl_ext, double dt_izq, double dt_der,
                 double fi, double recLat, double recSup, double recInf, BOOL recortar, double *dz_arriba,
                 double *dz_abajo);

// --- points -------------------------------------------------------------------------
// The axis point at x; ajustar: x must lie on the span (an end within
// PORT_TOL is taken as it), else x before or after takes that end's values.
void tr_punto_eje(const struct tr_tramo_t *tramo, double x, double *y, double *z, BOOL ajustar);
BOOL tr_dl_en_tramo(const struct tr_tramo_t *tramo, double x, double margen_org, double margen_ext);
BOOL tr_busca_tramo_x(const array_t *tramos, double x, double margen_org, double margen_ext, uint32_t *pos);
BOOL tr_busca_tramo_x_desde(const array_t *tramos, uint32_t desde, double x, double margen_org, double margen_ext,
                            uint32_t *pos);
// Whether the point lies in the usable part of the span (never in a heel).
BOOL tr_pto3D_en_tramo(const struct tr_tramo_t *tramo, double x, double y, double z, double fi_max_est,
                       double recLat, double recSup, double recInf);
BOOL tr_busca_tramo_pto3D(const array_t *tramos, double x, double y, double z, uint32_t *pos);
BOOL tr_busca_tramo_pto3D_desde(const array_t *tramos, uint32_t desde, double x, double y, double z, uint32_t *pos);
// Where the segment from an inside point to an outside one crosses the
// span's end face.
void tr_salida_tramo(const struct tr_tramo_t *tramo, double xint, double yint, double zint, double xext,
                     double yext, double zext, double fi_max_est, double recLat, double recSup, double recInf,
                     double *xc, double *yc, double *zc);

// --- spans together -------------------------------------------------------------------
BOOL tr_caras_continuas(const struct tr_tramo_t *tramo1, const struct tr_tramo_t *tramo2, BOOL arriba,
                        BOOL primero, double margen);
BOOL tr_mismo_nivel(const struct tr_tramo_t *tramo_ant, const struct tr_tramo_t *tramo_pos, BOOL arriba);
double tr_longitud_en_intervalo(const struct tr_tramo_t *tramo, double a, double b);

// --- layers ------------------------------------------------------------------------
// A new layer numbered indice_capa between the two levels with its gaps;
// valor_corte is the separation the solid ends' gaps keep at their web
// side.
struct capa *tr_capa_huecos(const struct tr_tramo_t *tramo, uint16_t indice_capa, double dz_arriba, double dz_abajo,
                            double fi, double recLat, double recSup, double recInf, double valor_corte);
