// dibvigas.h - the beams of a floor in plan: side lines, end segments,
// flanges and fills, the highlights of the floor operations, the rubber
// band of a beam being entered, and the extents of the floor drawing.
//
// The geometry comes whole from the floor model: each beam carries its
// outline points at both ends (0 the corner of the left side line, 1 of the
// right) and, for flanged types, four special points.  This module decides
// what is drawn, in which colour and pattern.  Screen drawing is in
// exclusive-or, so that drawing a beam twice erases it; the attributes are
// saved first and restored by whoever set them (dv_atributos_viga leaves
// them set for its caller).
//
// State (this module's, for the run):
//   s_resaltar_secciones, s_ver_coeficientes   flags set by the operations
//   lim_org, lim_esq   the floor's last extents, both present or both NULL,
//                      freed by dv_libera_limites (also at exit)
//
// Design code 5 of the international settings: ends resting on beams are
// left out and the hidden and visible flanges of foundation and inverted
// beams are swapped.
//
// Departure, a fault mended: the extents of an empty floor before any floor
// was drawn are the default square (-2, -2)-(40, 40), never unset corners.
//
// Not built: while s_ver_coeficientes is set, the colour of each side by its
// end's fixity coefficient (dv_color_lado_coeficiente); the sides keep the
// beam colour.
#pragma once

#include <cstdint>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct viga_t;
struct trozo_viga_t;
struct datosSeccionViga;
struct obra_t;
struct apoyo_t;
struct muro_t;
struct vplan_salida_t;

/* ---------------------------------------------------------------- beams */

// filtro 1 every beam, 0 all but type 28, -1 only type 28; modo MAPA or PANTALLA.
void dv_dibuja_vigas(lista_t *vigas, int16_t modo, int16_t filtro, struct planta_uni_t *planta);
void dv_dibuja_viga_segun_modo(struct viga_t *viga, int16_t modo, struct planta_uni_t *planta);
// The highlight of the floor operations: the beam, its outline in pluma, its axis on the map.
void dv_dibuja_viga(struct viga_t *viga, int16_t pluma, int16_t con_eje, struct planta_uni_t *planta);
void dv_dibuja_viga_bas(struct viga_t *viga, struct planta_uni_t *planta);
void dv_atributos_viga(int16_t pluma, int16_t trama);   // saves; the caller restores
// The attributes of a highlight: saved, exclusive-or, thickness 0, clipped
// to the drawing zone, the colour with no fill (colour 7 dashed trama on a
// two-colour display); the caller restores them (greponer).
void dv_modo_resaltado(int16_t color, uint16_t trama);
int16_t dv_color_viga(struct viga_t *viga, struct planta_uni_t *planta, struct obra_t *obra);
// Outline of a beam or one of its pieces in pluma, dashed 0xCCCC; attributes left set.
void dv_dibuja_contorno(struct viga_t *viga, struct trozo_viga_t *trozo, struct planta_uni_t *planta, BOOL repasar,
                        int16_t pluma);
void dv_linea(const punto_t *p, const punto_t *q);
// Side lines and end segments; with recoger the segments go, as point pairs, to the lists.
void dv_dibuja_lados_viga(struct viga_t *viga, BOOL recoger, lista_t *bordesI, lista_t *bordesD,
                          int16_t color_extremos, struct planta_uni_t *planta);
void dv_dibuja_alas_viga(struct viga_t *viga, struct planta_uni_t *planta);
// The section symbol of a job-wall beam between its faces (stopped at the
// faces of columns where other beams meet): bar lines and bars of a
// reinforced basement wall, joints of a masonry wall; drawn on the screen or
// (plano) handed to the drawing lists.  Nothing for a wall not in the job.
void dv_dibuja_simbolo_muro(struct viga_t *viga, struct planta_uni_t *planta, struct obra_t *obra, BOOL plano);
// The same part of a beam on a sheet: plain edges with pluma_a on capa_a,
// flange edges drawn double on the screen with pluma_b on capa_b (hidden
// ones dashed), every coordinate divided by divEscala; the wall symbol goes
// to the drawing lists for the caller.
void dv_dibuja_alas_viga_plano(struct viga_t *viga, struct planta_uni_t *planta, struct vplan_salida_t *salida,
                               BYTE pluma_a, BYTE pluma_b, const char *capa_a, const char *capa_b, int32_t divEscala);
void dv_dibuja_viga_provisional(double ancho_izq, double ancho_der, const punto_t *p, const punto_t *q);
// The marks of the articulated ends of a beam (its end connections): a
// hinge, a circle and a ray along the beam, for reinforced beams, a zigzag
// across the beam for the others.  dibujar: drawn on the screen with the
// attributes in force (circulos and rayos NULL); otherwise handed to the
// sheet's lists: each circle as its centre and a point holding (r, 0) in
// circulos, each segment as its two end points in rayos (new points, in
// metres).  Departure: lists, the sheet writer's drawing lists, where
// pointer arrays were named.
void dv_dibuja_marcas_articulacion(struct viga_t *viga, BOOL dibujar, lista_t *circulos, lista_t *rayos,
                                   struct planta_uni_t *planta);
// A circle of centre and radius in pixels (y counted upwards), as an
// ellipse of the display with the radius rounded.
void dv_circulo_pantalla(const punto_t *centro, double r);

/* ---------------------------------------------------------------- highlights and switches */

void dv_pon_resaltar_secciones(BOOL si);
void dv_resalta_vigas_de_seccion(struct datosSeccionViga *seccion, struct viga_t *viga_informacion,
                                 struct planta_uni_t *planta);
void dv_resalta_vigas_de_muro(uint16_t id_muro, struct planta_uni_t *planta);
void dv_pon_ver_coeficientes(BOOL si);

/* ---------------------------------------------------------------- extents */

// Non-zero when the extents changed (or none were kept); vacia 1 when nothing has a position.
int16_t dv_limites_planta(struct planta_uni_t *planta, int16_t *vacia);
void dv_libera_limites(void);
// The kept extents (NULL both when none).
void dv_limites_guardados(punto_t **org, punto_t **esq);
BOOL dv_limites_pilares(lista_t *pilares, punto_t **min, punto_t **max);
BOOL dv_limites_vigas(lista_t *vigas, punto_t **min, punto_t **max);
// The outline corners of a beam at its end at support ap (primero: the
// first pair the floor model gives there, else the last).
void dv_esquinas_extremo_muro(struct apoyo_t *ap, struct viga_t *viga, punto_t *p1, punto_t *p2, BOOL primero);
// For the chain of beams that carry a job wall on a floor: the two corners
// at its first end (p1, p2, the first beam asked with primero) and at its
// last (p3, p4), the highest top and the lowest bottom level of its beams.
// FALSO (levels -DBL_MAX and DBL_MAX) when the wall has no beams there.
BOOL dv_extremos_y_cotas_muro(BOOL primero, struct muro_t *muro, struct planta_uni_t *planta, uint16_t npl,
                              struct obra_t *obra, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4,
                              double *sup_max, double *inf_min);
// The floor reinforcements' four points each, while their view is on.
BOOL dv_limites_refuerzos(array_t *refuerzos, punto_t **min, punto_t **max);
BOOL dv_limites_cargas(lista_t *puntuales, lista_t *lineales, lista_t *superficiales, punto_t **min, punto_t **max);
void dv_amplia_caja(const punto_t *p, double *xmax, double *ymax, double *xmin, double *ymin);
