// contpant.h - the outline of a shear wall at one floor: its legs thickened
// to their faces, meeting in clean corners at the base points, closed at
// their ends and joined into closed rings.
//
// contPant_t owns its contours, each contour its vertices.  A finished
// contour is closed implicitly (last vertex to first), runs
// counter-clockwise around wall material (outer rings counter-clockwise,
// rings around enclosed cells clockwise) and holds corner vertices only.
// Each vertex remembers the base point it belongs to and, for the edge to
// the next vertex, the leg face it runs along (lado USHRT_MAX and
// INTPANT_BORDE when it runs along none).  An empty set has numero 0 and a
// NULL array.
//
// modeloPant_t is the node-and-leg model of a wall at a group: one node a
// base point (a rectangle largo x ancho centred at x, y, turned to cos, sen)
// and one entry a leg (its centre line, its four face ends, its thickness);
// the caller frees its two arrays with mem_free.
#pragma once

#include <cstdint>

#include "cotas.h"
#include "plat_base.h"

#define INTPANT_IZQ 0
#define INTPANT_DER 1
#define INTPANT_BORDE 2

typedef struct {
    double x, y;
    uint16_t punto;
    uint16_t lado;
    int32_t tipo;
} vertice_pant_cont_t;

typedef struct {
    uint16_t numero;
    vertice_pant_cont_t *vertice;
} contorno_pant_t;

typedef struct {
    uint16_t numero;
    contorno_pant_t *contorno;
} contPant_t;

typedef struct {
    double x, y;
} pto_pant_t;

typedef struct {
    double x, y;
    double cos, sen;
    double largo, ancho;   // along and across the direction
} nudo_modelo_pant_t;

typedef struct {
    uint16_t origen, extremo;   // base points
    double x1, y1, x2, y2;      // centre line
    pto_pant_t izqOrigen, izqExtremo, derOrigen, derExtremo;
    double espesor;
} lado_modelo_pant_t;

typedef struct {
    uint16_t numNudos;          // the type's base points
    uint16_t numLados;          // its legs
    nudo_modelo_pant_t *nudo;
    lado_modelo_pant_t *lado;
} modeloPant_t;

// The contours of a type's legs at wall floor indPlanta, placed in plan by
// the rotation (c, s) about the origin (x0, y0).  enEdicion allows base
// points without legs.
void ip_contornos(const cota_segs_t *SegBase, uint16_t indPlanta, double x0, double y0, double c, double s,
                  contPant_t *contPant, BOOL enEdicion);
void ip_libera_contPant(contPant_t *contPant);
// Perimeter and area of a contour set (cells subtract their area).
void ip_perimetro_superficie_contornos(const contPant_t *contPant, double *perimetro, double *superficie);
void ip_centro_gravedad_contornos(const contPant_t *contPant, double *xg, double *yg);

// --- the used walls of a job ---
struct obra_t;
// Left and right thickness (m) of leg lado of type geo in the plan of group
// ngrupo: wall floor 0 at the type's gpi, else that of the group's last floor.
void ip_espesores_lado(const struct obra_t *obra, uint16_t ngrupo, uint16_t lado, const struct geo_t *geo,
                       double *izq, double *der);
void ip_contornos_planta(const struct obra_t *obra, uint16_t npant, uint16_t indPlanta, contPant_t *contPant);
void ip_contornos_grupo(const struct obra_t *obra, uint16_t npant, uint16_t ngrupo, contPant_t *contPant);
void ip_perimetro_superficie(const struct obra_t *obra, uint16_t npant, uint16_t indPlanta, double *perimetro,
                             double *superficie);
void ip_centro_gravedad(const struct obra_t *obra, uint16_t npant, uint16_t indPlanta, double *xg, double *yg);
// The node-and-leg model of used wall npant in the plan of group ngrupo
// (gpi <= ngrupo <= gpf), with the thicknesses of ip_espesores_lado.
void ip_modelo_grupo(const struct obra_t *obra, uint16_t npant, uint16_t ngrupo, modeloPant_t *modeloPant);
