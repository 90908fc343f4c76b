// vigtramo.h - the spans of a stored frame: index, points, lengths, axis
// abscissae, nodes, sections, solid ends, names, areas, deflections,
// comparison and freeing.
//
// The origin point of span i is vertex i plus despOrigen, its end point
// vertex i + 1 plus despExtremo; the first coordinate is the developed
// abscissa.  Lengths compare within PORT_TOL.
//
// Departure from the written rules, for a fault: vig_tramo_portico answers
// NULL for an index past the spans (after the failed check is ignored),
// and the functions over a span index answer their empty value then,
// instead of reading out of range.
//
// Not built yet: the levels of spans, the prestressed change and the
// recalculation of a span (its provided areas, stirrup zones and
// deflections): they need the bar, stirrup and deflection services of the
// second share of the frame detailing.
#pragma once

#include "plat_base.h"
#include "tramo.h"

struct portico;
struct nudo;

// --- index, points and lengths -------------------------------------------------
struct tramo *vig_tramo_portico(const struct portico *portico, uint16_t ind);
uint16_t vig_num_tramos_portico(const struct portico *portico);
void vig_origen_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z);
void vig_extremo_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z);
double vig_longitud_tramo(const struct portico *portico, uint16_t ind);   // 3D, > 0
// The nodes at the span's ends, NULL for none.
void vig_nudos_tramo(const struct portico *portico, uint16_t ind, struct nudo **nudo_org, struct nudo **nudo_ext);
// The abscissae of the span's support axes: a node's position, or the vertex.
void vig_ejes_tramo(const struct portico *portico, uint16_t ind, double *xEjeO, double *xEjeE);
double vig_luz_ejes_tramo(const struct portico *portico, uint16_t ind);
double vig_primera_longitud_tramo(const struct tramo *tramo);
BOOL vig_nudo_en_portico(const struct portico *portico, uint16_t ind_nudo);
// The first span holding abscissa dl, and dl from its origin.
BOOL vig_tramo_en_dl(const struct portico *portico, double dl, uint16_t *ind, double *dl_tramo);

// --- sections and solid ends -------------------------------------------------
BOOL vig_son_iguales_alas(const struct ala *ala1, const struct ala *ala2);
BOOL vig_son_iguales_secciones_tnormal(const struct seccion *sec1, const struct seccion *sec2);
BOOL vig_es_tramo_seccion_variable(const struct tramo *tramo);
void vig_datos_seccion(const struct seccion *seccion, double *ancho, double *alto, double *ancho_ala_izq,
                       double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas);
void vig_datos_seccion_tramo(const struct tramo *tramo, double *ancho, double *alto, double *ancho_ala_izq,
                             double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas);
BOOL vig_se_puede_macizar_tramo(const struct tramo *tramo);
void vig_macizados_tramo(const struct tramo *tramo, double *org, double *ext);
void vig_pon_macizados_tramo(struct portico *portico, uint16_t ind, double long_macizado_org,
                             double long_macizado_ext);

// --- names, areas, deflections, comparison, freeing --------------------------
void vig_pon_nombre_tramo(struct tramo *tramo, const char *nombre);
// Area ind_area of group tipo_area (0 top, 1 bottom, 2 provided stirrup zones).
void vig_area_tramo(const struct tramo *tramo, int tipo_area, uint16_t ind_area, struct area *area);
double vig_flechas_tramo(const struct tramo *tramo, double *flechaSCU);
BOOL vig_son_iguales_tacones(const struct tacon_pretensado *tacon1, const struct tacon_pretensado *tacon2);
// Equal geometry, kinds, solid ends, heels, series, sections, nodes and
// cantilever flag; names, areas, deflections and lengths are not compared.
BOOL vig_son_iguales_tramos(const struct tramo *tramo1, const struct tramo *tramo2);
struct area *vig_copia_area(const struct area *area);
// Frees the span's names and provided stirrup zones (the span is its frame's).
void vig_libera_tramo(struct tramo *tramo);
