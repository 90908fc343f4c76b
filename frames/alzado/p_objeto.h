// p_objeto.h - the set of frame objects of an elevation: one beam object a
// span, the column and trimmer node objects, the occupancy zones their
// outlines fill, and the questions the editor asks of them: the beam under
// an abscissa, the supports that close the frame at its ends, and the free
// interval between support faces around a point.
//
// Units: drawing units of the elevation.  Records: objetos_portico_t, made
// by obj_Crear and freed by obj_Destruir; it owns its zones, its limits and
// its node objects (nudpil.h, nudbro.h) and its copy of the vertices.  A beam
// object starts as its outline polygon, held by `zona` (slot `vigas`[i] of
// span i); obj_CreaTramos, which the elevation calls once its bands record
// is filled, replaces each outline by the span drawing object (p_viga.h),
// whose outline takes the same slot role, and the set owns those objects.
//
// Departures:
//   - the free interval asserted two supports at least and the end supports
//     one at least; a frame without nodes is allowed and a cantilever has
//     one support, so with fewer than two the answer is CIERTO and the
//     interval stays unbounded, one support bounding one side.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_portico.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct portico;

typedef struct objetos_portico_t {
    const struct portico *portico;  // the frame record (not owned)
    const opc_portico_t *opciones;  // the drawing's options (not owned)
    int32_t div_escala;             // > 0
    array_t *vertices;              // elem_PUNTO2D, the elevation's node points (a copy)
    struct limites_t *limites;      // extents of the set
    array_t *vigas;                 // elem_U_LONG: slot in zona of span i's outline
    array_t *pilares;               // nudo_pilar_t *, node order
    array_t *brochales;             // nudo_brochal_t *, node order
    Zona2D *zona;                   // outlines of beams (and node objects)
    Zona2D *zona_brochales;         // cross polygons of the trimmers
    Zona2D *zona_cotas;             // solid-end dimensions of the beams
    array_t *tramos;                // elem_PUNTERO: struct tramo_dib_t *, one a span, after obj_CreaTramos
} objetos_portico_t;

struct dib_bandas_t;
struct tramo_dib_t;

// Modes of a support coordinate.
#define OBJ_APOYO_CARA 0    // the face turned to the point
#define OBJ_APOYO_EJE 1     // the axis
#define OBJ_APOYO_EXTREMO 2 // the outer face at the frame's ends, the axis elsewhere

/* --- life cycle --- */
// vertices: the elevation's node points (elem_PUNTO2D, numVigas + 1);
// opciones: the drawing's, which outlive the set.
objetos_portico_t *obj_Crear(const struct portico *portico, const array_t *vertices, int32_t div_escala,
                             const opc_portico_t *opciones);
void obj_Destruir(objetos_portico_t *objetos);
void obj_CalculaLimites(objetos_portico_t *objetos);
// The span drawing objects in place of the plain outlines (once; bandas
// must outlive the set).
void obj_CreaTramos(objetos_portico_t *objetos, const struct dib_bandas_t *bandas);
// Span i's drawing object made again from the frame record (its section
// changed); FALSO when the span has none.
BOOL obj_RehaceViga(objetos_portico_t *objetos, const struct dib_bandas_t *bandas, uint32_t i);
// The column and trimmer node objects made again from the frame record and
// the beams' outlines (they stand between the beams' top and bottom).
void obj_RehaceNudos(objetos_portico_t *objetos);

/* --- access --- */
// The elevation point a node's dl is measured from: the origin point of span
// `vertice` (the last span's end point for the last vertex), and that span.
BOOL obj_ReferenciaNudo(const objetos_portico_t *objetos, uint16_t ind_nudo, double *x, double *y, uint16_t *tramo);
uint32_t obj_GetNumVigas(const objetos_portico_t *objetos);
const struct limites_t *obj_GetLimites(const objetos_portico_t *objetos);
// Span i's outline; NULL out of range.
Plg2D *obj_GetViga(const objetos_portico_t *objetos, uint32_t i);
// Span i's drawing object; NULL before obj_CreaTramos or out of range.
struct tramo_dib_t *obj_GetTramo(const objetos_portico_t *objetos, uint32_t i);
// The drawing object of the span of frame index ind_tramo (its
// trn_GetIndPort); NULL, reported, when the set has none.
struct tramo_dib_t *obj_BuscaViga(const objetos_portico_t *objetos, uint16_t ind_tramo);
Zona2D *obj_GetZona(const objetos_portico_t *objetos);
Zona2D *obj_GetZonaBrochales(const objetos_portico_t *objetos);
Zona2D *obj_GetZonaCotas(const objetos_portico_t *objetos);
const struct portico *obj_GetPortico(const objetos_portico_t *objetos);

/* --- queries --- */
// The span under x, or the nearer one of a gap (the left one half-way); -1
// when x is outside the set.
int32_t obj_VigaEnX(objetos_portico_t *objetos, double x);
// Appends the node index of every column that stands on a beam.
void obj_PilaresApeados(const objetos_portico_t *objetos, array_t *nudos);
// The end supports: a column or a trimmer each side, -1 the other.
void obj_ExtremosApoyos(const array_t *pilares, const array_t *brochales, int32_t *ind_pilar_izq,
                        int32_t *ind_pilar_der, int32_t *ind_brochal_izq, int32_t *ind_brochal_der);
double obj_CoordenadaApoyo(double xmin, double xmax, BOOL es_extremo, BOOL izquierda, int16_t modo);
// The free interval between supports around x; FALSO when x is inside one.
BOOL obj_LimitesApoyos(objetos_portico_t *objetos, double x, double *xizq, double *xder, int16_t modo_pilares,
                       int16_t modo_brochales);
BOOL obj_LimitesPilares(const objetos_portico_t *objetos, double x, double *xizq, double *xder, int16_t modo,
                        int32_t ind_izq, int32_t ind_der);
BOOL obj_LimitesBrochales(const objetos_portico_t *objetos, double x, double *xizq, double *xder, int16_t modo,
                          int32_t ind_izq, int32_t ind_der);

/* --- drawing --- */
// The beams (their span objects, or the plain outlines before them), the
// columns and the trimmers, on the outlines' layer.
void obj_Dibuja(objetos_portico_t *objetos, const struct limites_t *clip, vplan_salida_t *salida);
