// p_cotas.h - the node dimension line of a frame elevation: one horizontal
// dimension line over the elevation through the abscissa of every node
// axis, in node order.
//
// Records: cotas_t, made by cts_Crear and freed by cts_Destruir; it owns
// its abscissae, its zone and its group of dimension lines (lincota.h, in
// the options' first dimension format, p_lincota.h).
#pragma once

#include "array.h"
#include "p_lincota.h"
#include "p_portico.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

typedef struct cotas_t {
    const opc_portico_t *opc;      // not owned
    double y;                      // height of the line
    array_t *abscisas;             // elem_DOUBLE, one a node
    struct grupo_lineas_cota_t *grupo;
    Zona2D *zona;
    struct limites_t *limites;     // the line's extent without the dimension module
} cotas_t;

// vertices: the node points (elem_PUNTO2D, two at least).
cotas_t *cts_Crear(const array_t *vertices, const opc_portico_t *opc, double y);
void cts_Destruir(cotas_t *cotas);
const struct limites_t *cts_GetLimites(cotas_t *cotas);
double cts_GetY(const cotas_t *cotas);
Zona2D *cts_GetZona(const cotas_t *cotas);
void cts_Desplaza(cotas_t *cotas, double dx, double dy);
void cts_PonY(cotas_t *cotas, double y);
void cts_Dibujar(cotas_t *cotas, const struct limites_t *clip, vplan_salida_t *salida);
