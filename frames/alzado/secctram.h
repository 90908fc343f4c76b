// secctram.h - the section of a span at one point of a frame (sec_), for
// the section cuts of the elevation: its outline, flanges and the heel of a
// prestressed beam as polygons, and the group of dimension lines that
// dimensions it.  The module keeps no state but the frame it last warned
// about.
//
// Units: drawing lengths at the section scale (real metres divided by
// div_escala_secciones).  A section is placed by the x of its vertical axis
// (the centre of the web) and the y of its top edge; y grows upwards.
// Lengths count as present above the tolerance 0.00005.
//
// Records: sec_tramo_t, made by sec_Crea and freed by sec_Libera, owns its
// heel.  Polygons and dimension groups made here are the caller's.
//
//          x - w/2 - izq   x - w/2   x + w/2   x + w/2 + der
//   y        .            +---------+                 top (the open edge)
//   y - e    +------------+         +------------+
//            |  left flange         right flange |    t = altoAlas
//   y - e - t+------------+         +------------+
//                         |   web   |                 b = canto - t - e
//   y - h                 +---------+
//
// Departures:
//   - a null section or frame was reported and the call went on with it;
//     here after the report a creator returns NULL, a comparison FALSO and
//     a polygon maker NULL.
//   - flanges reaching below the section (canto - altoAlas -
//     enraseArribaAlas negative) made the outline cross itself after the
//     report; here the flanges are cut at the bottom of the section for the
//     outline and the dimensions, and the frame is reported once.
#pragma once

#include <cstdint>

#include "lincota.h"
#include "p_portico.h"
#include "plat_base.h"
#include "polig2d.h"
#include "zona2d.h"

struct portico;
struct obra_t;

typedef struct sec_tacon_t {
    double despl_x;   // heel centre from the section axis
    double despl_y;   // heel bottom from the section top (negative: below it)
    double ancho;
    double alto;
} sec_tacon_t;

typedef struct sec_tramo_t {
    double ancho;              // web
    double canto;              // total depth
    double anchoAlaIzq;        // left flange beyond the web face, 0 for none
    double anchoAlaDer;        // right flange likewise
    double altoAlas;           // flange depth, both sides
    double enraseArribaAlas;   // section top down to the flanges' top
    sec_tacon_t *tacon;        // owned, NULL without heel
} sec_tramo_t;

/* --- records --- */
// The section of span viga at dl metres from its origin.
sec_tramo_t *sec_Crea(const struct portico *portico, uint16_t viga, double dl, int32_t div_escala_secciones,
                      const struct obra_t *obra);
void sec_Libera(sec_tramo_t *sec);
BOOL sec_SonIguales(const sec_tramo_t *sec1, const sec_tramo_t *sec2);
// canto - altoAlas - enraseArribaAlas, never below 0.
double sec_EnraseAbajoAlas(const sec_tramo_t *sec);

/* --- polygons (new, the caller's; the section placed at x, y) --- */
Plg2D *sec_PoligonoTacon(const sec_tramo_t *sec, double x, double y);   // NULL without heel
void sec_PoligonosAlas(const sec_tramo_t *sec, double x, double y, Plg2D **alaIzq, Plg2D **alaDer);
// Open at the top: from the top-left corner down, along the bottom and up.
Plg2D *sec_PoligonoContorno(const sec_tramo_t *sec, double x, double y, int16_t sin_alas);

/* --- dimensions --- */
// Two lines (left and bottom) or three (a right one for unequal flanges
// when con_alas), on zona, with the section options of opc.
grupo_lineas_cota_t *sec_GrupoCotas(const sec_tramo_t *sec, Zona2D *zona, double x, double y,
                                    const opc_portico_t *opc, int16_t con_alas);
