// seccdere.h - the cross-sections drawn at the right of a frame elevation:
// the section cuts (corte.h) of the sections the frame keeps at the right,
// in one row right of the elevation with their tops level, and on the
// elevation a named mark below the beams and one above them where each
// section cuts.
//
// A mark is a tick from the elevation out to the mark's height, an arm to
// the left ending in an arrowhead, and the section's name beyond the arm:
//
//                name
//        <|-------+          above (arriba): the tick goes up from y
//                 |
//                 y
//
// Units: drawing units of the elevation; the cuts are drawn at the sections'
// scale (div_escala_secciones).
//
// Records: seccion_der_t, made by secd_Crear and freed by secd_Destruir; it
// owns its two zones (the cuts' boxes, the marks' boxes), its cuts, its
// marks and its limits.  The three parts are built once each, in any order
// (secd_CreaMarcasInf, secd_CreaMarcasSup, secd_CreaCortes), and placed
// again any number of times.  The elevation's bands record is the caller's
// and must outlive it.
//
// Departures:
//   - a mark asserted a name, while the frame record reads a blank section
//     name back as none and the default sections run out of names; here a
//     section without a name gets its mark without a name.
#pragma once

#include <cstdint>

#include "array.h"
#include "corte.h"
#include "p_bandas.h"
#include "p_comun.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct seccion_der_t;

// One mark of a section.
typedef struct secd_marca_t {
    struct seccion_der_t *dueno;
    palabra_t *nombre;           // its box in zona_marcas; NULL without a name
    array_t *polilinea;          // elem_PUNTO2D, 7 points
    uint32_t poligonos[3];       // tick, arm, arrowhead in zona_marcas
    struct limites_t *limites;
} secd_marca_t;

typedef struct seccion_der_t {
    const dib_bandas_t *portico;     // the elevation (not owned)
    Zona2D *zona_cortes;
    Zona2D *zona_marcas;
    int16_t inic_cortes;
    array_t *cortes;                 // elem_PUNTERO: corte_t *
    struct limites_t *lim_cortes;
    int16_t inic_marcas_sup;
    array_t *marcas_sup;             // elem_PUNTERO: secd_marca_t *
    struct limites_t *lim_marcas_sup;
    int16_t inic_marcas_inf;
    array_t *marcas_inf;             // elem_PUNTERO: secd_marca_t *
    struct limites_t *lim_marcas_inf;
    struct limites_t *lim_total;
} seccion_der_t;

// Kinds of secd_GetLimites.
#define SECD_LIM_MARCAS_INF 0
#define SECD_LIM_MARCAS_SUP 1
#define SECD_LIM_CORTES 2
#define SECD_LIM_TOTAL 3

/* --- life cycle --- */
seccion_der_t *secd_Crear(const dib_bandas_t *portico);
void secd_Destruir(seccion_der_t *secciones);

/* --- building (once each) --- */
// The marks below (their ticks start at y) and above the elevation, one a
// section at the right.
void secd_CreaMarcasInf(seccion_der_t *secciones, double y);
void secd_CreaMarcasSup(seccion_der_t *secciones, double y);
// The cuts in a row from x, their tops at ymax.
void secd_CreaCortes(seccion_der_t *secciones, double x, double ymin, double ymax);
// One mark at (x, y), above or below; nombre may be NULL (a new record).
secd_marca_t *secd_CreaMarca(seccion_der_t *secciones, double x, double y, const char *nombre, BOOL arriba);
void secd_DestruyeMarca(secd_marca_t *marca);

/* --- placing again --- */
// The lower marks moved so that their top is at y; the upper ones so that
// their bottom is at y; the cuts in a row from x with their tops at ymax.
void secd_ColocaMarcasInf(seccion_der_t *secciones, double y);
void secd_ColocaMarcasSup(seccion_der_t *secciones, double y);
void secd_ColocaCortes(seccion_der_t *secciones, double x, double ymax);

/* --- access and drawing --- */
uint32_t secd_NumSecciones(const seccion_der_t *secciones);
// SECD_LIM_*; a part not built yet or another kind gives NULL.
const struct limites_t *secd_GetLimites(const seccion_der_t *secciones, int16_t tipo);
Zona2D *secd_GetZonaMarcas(const seccion_der_t *secciones);
void secd_Dibuja(seccion_der_t *secciones, const struct limites_t *clip, vplan_salida_t *salida);
