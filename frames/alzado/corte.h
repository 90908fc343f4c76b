// corte.h - section cuts of the frame elevation (corte_): the outline of
// the beam at one point of the frame at the section scale, its flanges and
// the heel of a prestressed beam, its dimension lines, the stirrups and the
// bars that the plane of the cut meets, and a title with the scale.  A cut
// keeps its limits, so that the elevation can place the cuts without
// overlap, and keeps its texts and dimension boxes in the drawing's zone,
// so that other lines stop where they would cross them.
//
// Units: drawing lengths at the section scale (real metres divided by
// div_escala_secciones).  The cut is placed by the x of the section's axis.
//
// Records: corte_t, made by corte_Crea and freed by corte_Libera, owns
// everything but the zone and the options (the drawing's, which outlive
// it).  Its limits hold the title and scale boxes, the outline, heel and
// flanges, the dimension lines, the stirrups, the lattice triangles and the
// stirrup detail; the cut bars do not count.  The detail keeps nothing in
// the zone.
//
// Departures:
//   - a null argument was reported and the call went on with it; here
//     after the report a creator returns NULL, a query its empty value and
//     a mover or a drawer does nothing.
//   - the title and the scale texts were formatted into fixed buffers
//     without bounds; here they are formatted with bounds and a longer text
//     is cut at the buffer's end.
//   - the title asserted a section name, which the frame record leaves
//     out for a blank one; here such a cut is titled by the word alone.
//
// Under the stirrup detail a line a stirrup shape of the section (count,
// diameter, position when positions are written, developed length); with
// acumulado_estribos_en_detalle_corte equal shapes of the section's
// stretches make one line.
//
// Every bar, stirrup set and lattice girder of the frame is shown.  The
// frame record keeps no mark that leaves one out of the cuts: the fields
// where such marks would be read (a bar's second and third, a stirrup
// set's first and third, a lattice girder's first two) are its change and
// detailing flags (modificada and sin_ajuste; sin_solucion and modificado;
// marca and modificada), which every edit and the bar builder set; read as
// exclusions they would drop each edited bar, each bar the builder could
// not round and each redefined set from every cut.
#pragma once

#include <cstdint>

#include "array.h"
#include "lincota.h"
#include "p_comun.h"
#include "p_portico.h"
#include "plat_base.h"
#include "polig2d.h"
#include "secctram.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct portico;
struct seccion_portico;
struct obra_t;

#define CORTE_MAX_TITULO 256   // title and scale texts, the final zero included

// A bar met by the cut: one point for a bar crossing the plane, two for a
// bar lying in it.  (Not barra_sec_t: the section design's record of that
// name is linked into the same programs.)
typedef struct barra_corte_t {
    double x1, y1, x2, y2;
    double diametro;
} barra_corte_t;

// A dimension of the stirrup detail: its segment, the side of its text (1
// left of 1 -> 2) and the box of its text.
typedef struct cota_det_t {
    double x1, y1, x2, y2;
    int16_t lado;
    struct limites_t *limites;
} cota_det_t;

// The stirrups of a cut drawn apart: each hoop and the first leg with
// their dimensions.  Owns everything in it.
typedef struct detalle_estribos_t {
    array_t *polilineas;              // elem_PUNTO2D arrays, open
    array_t *cotas_det;               // cota_det_t *
    array_t *textos;                  // palabra_t *, not in a zone
    struct limites_t *limites;
} detalle_estribos_t;

typedef struct corte_t {
    Zona2D *zona;                     // not owned
    const opc_portico_t *opciones;    // not owned
    sec_tramo_t *sec_tramo;
    Plg2D *contorno_viga;             // always present
    Plg2D *tacon;                     // or NULL
    Plg2D *polig_ala_izq, *polig_ala_der;   // flanges drawn apart, or NULL
    palabra_t *titulo;                // or NULL; its box in the zone
    palabra_t *escala;                // or NULL; only with a title
    grupo_lineas_cota_t *grupo_cotas; // always present
    array_t *barras;                  // barra_corte_t *
    array_t *estribos;                // elem_PUNTO2D arrays, open polylines
    array_t *celosias;                // elem_PUNTO2D arrays, closed triangles
    detalle_estribos_t *detalle;      // or NULL
    struct limites_t *limites;
} corte_t;

/* --- cuts --- */
// The cut of a frame section record with its axis at x; its top at
// ynivel_min, or under its title hung from ynivel_max.
corte_t *corte_Crea(const struct seccion_portico *seccion, Zona2D *zona, double x, double ynivel_min,
                    double ynivel_max, const struct portico *portico, const struct obra_t *obra,
                    const opc_portico_t *opciones, int16_t con_titulo, int16_t con_detalle);
void corte_Libera(corte_t *corte);
const struct limites_t *corte_GetLimites(const corte_t *corte);
void corte_Desplaza(corte_t *corte, double dx, double dy);
void corte_Dibuja(const corte_t *corte, const struct limites_t *ventana, vplan_salida_t *salida);
BOOL corte_SolapaPoligono(const corte_t *corte, Plg2D *poligono);
BOOL corte_SeSolapan(const corte_t *corte1, const corte_t *corte2);
// -1, 0 or 1 by the left edges of their limits (tolerance 0.00005).
int corte_compara_x(const corte_t *corte1, const corte_t *corte2);

/* --- contents --- */
// The stirrup polylines of the set at the top point (equal ones once);
// each enlarges limites.
array_t *corte_Estribos(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                        uint16_t viga_inf, double dl_inf, int32_t div_escala, struct limites_t *limites);
// The bars met at both points.
array_t *corte_Barras(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                      uint16_t viga_inf, double dl_inf, int32_t div_escala);
// The lattice triangles met at the top point; each enlarges limites.
array_t *corte_Celosias(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                        int32_t div_escala, struct limites_t *limites);
void corte_DibujaBarraSec(const barra_corte_t *barra_sec, vplan_salida_t *salida);
/* --- stirrup detail --- */
// The stirrup polylines of a cut drawn apart, the top at y0; beside the cut
// (left edge x0, bottom ynivel_min) when it would reach below ynivel_min.
detalle_estribos_t *corte_CreaDetalle(const struct portico *portico, const struct seccion_portico *seccion,
                                      const array_t *estribos, double y0, double ynivel_min, double x0,
                                      Zona2D *zona, const struct obra_t *obra, const opc_portico_t *opc);
void corte_DesplazaDetalle(detalle_estribos_t *detalle, double dx, double dy);
void corte_DibujaDetalle(vplan_salida_t *salida, const detalle_estribos_t *detalle, const struct limites_t *ventana,
                         const opc_portico_t *opc);
void corte_LiberaDetalle(detalle_estribos_t *detalle);

// Destructors for arr_DestruirPunteros of the arrays above.
void corte_libera_barra_sec(void *barra_sec);
void corte_libera_polilinea(void *polilinea);
