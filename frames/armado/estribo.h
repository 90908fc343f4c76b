// estribo.h - the stirrup intervals of a frame and their shapes (est_).
//
// A stirrup interval `estribo_t` is a stretch of one span with one spacing,
// one diameter and one arrangement of closed hoops and single legs across
// the section.  Its positions are xest + k * separacion, k = 0 .. numero-1,
// with xizq <= xest + separacion and xest - separacion <= xder.  x values
// are abscissae along the frame; dl values are from the span's origin.
// est_crea rounds to PORT_PREC; est_libera frees (the list destructor).
//
// The working interval is `estribo_t`, not `estribo`: that name is the
// frame's stored stirrup set (vigdatos.h), which the frame stream writes.
//
// Across the section the hoops and legs are laid out as places
// `est_posicion_t` (dt from the centre of the useful rectangle), and one
// stirrup position gives its polylines: a list of elem_PUNTO3D arrays of
// (dl, dt, dz), hoops of nine vertices, legs of eight.
//
//   hoops of m places across B: 2m legs at the gap g = B / (2m - 1)
//     m = 2:  |<-- 2g -->|                 first hoop
//                   |<-- 2g -->|           last hoop
//   hoop i of a pack stands 1.5 i d further along; even i closes at the
//   top corner on the negative side (layout A), odd i at the bottom corner
//   on the positive side (layout B)
//
// Errors (frame error records, barra.h): 56 the hoops do not fit in the
// web (needed width, needed height in cm), 57 the hoop does not fit in the
// flanges, 19 the pack is longer than the spacing, 68 the stirrups are
// closer than their diameter plus the clear gap.
//
// Departure from the written rules, for a fault: the interval divides by
// its spacing, and a spacing of PORT_PREC or less (as a damaged stored set
// may hold) is refused with one report; est_crea then answers an interval
// of no positions (numero 0), for which no shapes are made.
// - the stirrup pass (est_genera_estribos) marks such an interval
//   sin_solucion and stores it without shapes.
//
// The stirrup pass fills the frame's stored stirrup sets (vigdatos.h), one
// per interval in the order of the working list: the web places in the
// web's useful rectangle at the middle of the interval (trgeo.h's bands,
// no stirrup diameter), then, on a span whose flanges are reinforced, one
// hoop place in the flanges' rectangle, its hoops after the web's; the
// polylines of the first position, the others repeating them at the
// spacing.  sin_solucion marks an interval the pass reported.
#pragma once

#include "array.h"
#include "plat_base.h"

struct portico;

struct estribo_t {
    int16_t tramo;
    double xizq, xder;       // the interval's ends
    double xest;             // the first stirrup
    uint16_t numero;         // positions, < 65535 (0: refused)
    double separacion;
    double diametro;
    int16_t ind_diam, ind_acero;
    int16_t num_cercos;      // hoops stacked in a pack
    int16_t cant_cercos;     // hoop places across
    int16_t num_ramas;       // legs stacked at a leg place
    int16_t cant_ramas;      // leg places across
};

struct est_posicion_t {
    int16_t cerrado;         // 1 a hoop, 0 a leg
    double dl, dt;           // from the stirrup position and the rectangle's centre
    double alto, ancho;      // ancho 0 for a leg
};

// --- intervals -------------------------------------------------------------------
// xizq_prec, xder_prec: the stretch the stirrups may occupy (a touching
// neighbour's last or first stirrup when contiguo_izq / contiguo_der).
struct estribo_t *est_crea(int16_t tramo, double separacion, double xizq, double xder, double xizq_prec,
                           double xder_prec, int16_t num_cercos, int16_t cant_cercos, int16_t num_ramas,
                           int16_t cant_ramas, double diametro, int16_t ind_diam, int16_t ind_acero,
                           BOOL contiguo_izq, BOOL contiguo_der);
void est_libera(void *estribo);
void est_estribos_de_tramo(const array_t *lista, int16_t tramo, array_t *salida);
double est_diametro_minimo(const array_t *lista);   // 0 for an empty list
double est_diametro_maximo(const array_t *lista);   // 0 for an empty list

// The stirrup pass: creates the frame's stirrup list (which must not exist)
// from the working intervals (estribo_t) over the working spans
// (tr_tramo_t); errors appended to errores (err_portico_t).
void est_genera_estribos(struct portico *portico, const array_t *estribos, const array_t *tramos, double recLat,
                         double recSup, double recInf, double sepHorMin, double sepVerMin, double diams_anclaje,
                         array_t *errores);

// --- the section -------------------------------------------------------------------
// Lays the places out in a rectangle ancho x alto into posiciones (a
// pointer list of est_posicion_t, the caller's: est_libera_posicion); 1
// when they fit, 0 after appending error 56 (es_alma) or 57 to errores.
int est_posiciones_seccion(int16_t num_cercos, int16_t cant_cercos, int16_t num_ramas, int16_t cant_ramas,
                           double diametro, double ancho, double alto, double sepHorMin, double sepVerMin,
                           BOOL es_alma, int16_t tramo, array_t *posiciones, array_t *errores);
void est_libera_posicion(void *posicion);

// --- shapes of one position ----------------------------------------------------------
// Appends to polilineas the hoops and legs of the places at the stirrup
// position dl, in a rectangle centred at dt_centro with its top at dz_top;
// every vertex is shifted along the beam so that their mean dl is dl.
// Returns the extent along the beam (largest dl minus smallest).
double est_polilineas_posicion(const array_t *posiciones, int16_t num_cercos, int16_t num_ramas, double diametro,
                               double diams_anclaje, double dl, double dt_centro, double dz_top,
                               array_t *polilineas);
// The spacing checks of a pack of the given extent: error 19 (nothing to
// generate: *generar FALSO) or 68 (still generated); CIERTO when one was
// raised.  A single position raises neither.
BOOL est_comprueba_separacion(const struct estribo_t *estribo, double extension, double sepHorMin,
                              array_t *errores, BOOL *generar);
