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
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct viga_t;
struct trozo_viga_t;
struct datosSeccionViga;
struct obra_t;

/* ---------------------------------------------------------------- beams */

// filtro 1 every beam, 0 all but type 28, -1 only type 28; modo MAPA or PANTALLA.
void dv_dibuja_vigas(lista_t *vigas, int16_t modo, int16_t filtro, struct planta_uni_t *planta);
void dv_dibuja_viga_segun_modo(struct viga_t *viga, int16_t modo, struct planta_uni_t *planta);
// The highlight of the floor operations: the beam, its outline in pluma, its axis on the map.
void dv_dibuja_viga(struct viga_t *viga, int16_t pluma, int16_t con_eje, struct planta_uni_t *planta);
void dv_dibuja_viga_bas(struct viga_t *viga, struct planta_uni_t *planta);
void dv_atributos_viga(int16_t pluma, int16_t trama);   // saves; the caller restores
int16_t dv_color_viga(struct viga_t *viga, struct planta_uni_t *planta, struct obra_t *obra);
// Outline of a beam or one of its pieces in pluma, dashed 0xCCCC; attributes left set.
void dv_dibuja_contorno(struct viga_t *viga, struct trozo_viga_t *trozo, struct planta_uni_t *planta, BOOL repasar,
                        int16_t pluma);
void dv_linea(const punto_t *p, const punto_t *q);
// Side lines and end segments; with recoger the segments go, as point pairs, to the lists.
void dv_dibuja_lados_viga(struct viga_t *viga, BOOL recoger, lista_t *bordesI, lista_t *bordesD,
                          int16_t color_extremos, struct planta_uni_t *planta);
void dv_dibuja_alas_viga(struct viga_t *viga, struct planta_uni_t *planta);
void dv_dibuja_viga_provisional(double ancho_izq, double ancho_der, const punto_t *p, const punto_t *q);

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
BOOL dv_limites_cargas(lista_t *puntuales, lista_t *lineales, lista_t *superficiales, punto_t **min, punto_t **max);
void dv_amplia_caja(const punto_t *p, double *xmax, double *ymax, double *xmin, double *ymin);
