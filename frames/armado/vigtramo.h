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
// Recalculation (vig_calcula_tramo): the provided areas at the check
// sections from the bars crossing them, the provided stirrup zones from the
// span's stirrup sets, and, with deflection data (the job's FLJ, open), the
// deflections through the deflection calculation (flecha.h).
// opciones_flecha holds VIG_NUM_OPCIONES_FLECHA values used from
// index 1: 1 and 2 the creep multipliers of the permanent and live loads,
// 3 the equivalent section of one lattice piece, 4 fck, 5 Ec, 6 and 7 the
// mechanical covers (cm), 8 the prestressed heel's extra depth under the
// flanges (m), 9 the width per flange unit (m).
//
// Departures from the written rules, each for a fault:
// - a span without deflection data (no FLJ open, or no record of the span
//   in it) was an assertion that read on with what the reader left: the
//   span keeps deflections 0 and is still marked calculated, with one
//   report naming the span;
// - a stirrup set with a spacing of PORT_PREC or less provides 0 cm2/m
//   (the area per metre divided by the spacing);
// - the deflection calculation gives no cantilever flag: the span's own
//   es_vuelo decides the cantilever rule;
// - a cantilever's deflection was four times the chord deflection at its
//   mid-length (exact only under constant moment: 58 % of the tip
//   deflection under a uniform load, 75 % under a tip load) with the
//   support's rotation ignored: the tip deflection is integrated from the
//   curvature along the cantilever from its support axis, plus the slope
//   there of the span it hangs from (fle_flecha_vuelo), as a magnitude.
// To confirm: the stored stirrup set has no compliance flag of its own, so
// the comparison of provided and required area per metre is kept in the
// span's zones (val_real, val_nec) only.
#pragma once

#include "plat_base.h"
#include "tramo.h"

struct portico;
struct nudo;
struct obra_t;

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

// --- levels (level spans of constant section) ------------------------------------
void vig_niveles_tramo(const struct portico *portico, uint16_t ind, double *z_sup, double *z_inf);
BOOL vig_mismo_nivel_tramos(const struct portico *portico, uint16_t ind_org, uint16_t ind_ext, BOOL arriba);
uint16_t vig_tramo_nivel_extremo(const struct portico *portico, uint16_t ind_org, uint16_t ind_ext, uint16_t defecto,
                                 BOOL arriba);
void vig_tramos_mismo_nivel(const struct portico *portico, uint16_t ind, BOOL arriba, BOOL abajo, uint16_t *ind_org,
                            uint16_t *ind_ext);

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
// Changes the family and type of the prestressed heel (tipo 99: not
// validated); CIERTO when anything changed (calculado is then cleared).
BOOL vig_cambia_pretensado_tramo(struct tramo *tramo, uint16_t familia, uint16_t tipo, int32_t ajuste,
                                 const struct obra_t *obra, BOOL *cambio_seccion);

// --- recalculation -----------------------------------------------------------------
#define VIG_NUM_OPCIONES_FLECHA 10
// Recalculates span ind unless it is calculado already; obra is needed for
// a prestressed span's deflection only.
void vig_calcula_tramo(struct portico *portico, uint16_t ind, const double *opciones_flecha, BOOL calcular_flechas,
                       BOOL comparar_flechas, const struct obra_t *obra);
// Rebuilds the provided stirrup zones (areasEstribos) of span ind.
void vig_calcula_areas_estribos(struct portico *portico, uint16_t ind);
