// vigpasos.h - the services of the second share of the frame detailing
// that the first share calls: the distribution of objects over places, the
// span of a stored bar, the stored stirrup sets and lattice pieces of a
// span, the transverse extent and the levels of spans at a node, and the
// deflection of a span.
//
// The distribution is grupos.h's; the span of a bar and the stirrup sets
// and lattice pieces of a span are the stored records' (vigdatos.cpp); the
// extent and the levels of spans are the frame geometry's (viggeo.h).  The
// deflection comes with the second share, not built yet: until then the
// suite's programs answer it "not available"
// (programs/comun/ausentes_portico.cpp) and the caller goes on with what it
// has.
#pragma once

#include <cstdint>

#include "array.h"
#include "grupos.h"
#include "plat_base.h"
#include "viggeo.h"

struct portico;
struct barra;

// The span of a stored bar (that of its first point).
uint16_t vig_get_viga_barra(const struct barra *barra);
// Appends to lista the stored stirrup sets of span viga, sorted along it.
void vig_estribos_viga(const struct portico *portico, uint16_t viga, array_t *lista);
// Appends to lista the stored lattice pieces of span viga, in list order.
void vig_celosias_viga(const struct portico *portico, uint16_t viga, array_t *lista);

// The deflection of a span (cm) from its result points primero..ultimo
// (resultado: kind 1 abscissa, 12 permanent moment, 13 live moment) over
// the two-block section b x h1 on bw x h2 (cm); the live-load deflection in
// flechaSCU.  With a frame its bars and lattice pieces give the steel and
// the three section callbacks are NULL.
typedef double (*fle_resultado_t)(void *resultados, int tipo, int indice);
typedef double (*fle_seccion_en_x_t)(double x, double x_eje_ini, double x_eje_fin);
typedef double (*fle_seccion_celosias_t)(double v1, double v2, double x, double sec_celosia);
double fle_flecha_tramo(int primero, int ultimo, double x_eje_ini, double x_eje_fin, double b, double bw, double h1,
                        double h2, double v1, double v2, BOOL pretensado, double secc_arm_activa_pretensada_mm2,
                        double luz, BOOL cimentacion, void *resultados, double CoefFluePP, double CoefFlueSCU,
                        double sec_celosia, double fck, double Ec, double recMecSup, double recMecInf,
                        BOOL escribir_tabla, fle_resultado_t resultado, fle_seccion_en_x_t seccion_sup_mm2,
                        fle_seccion_en_x_t seccion_inf_mm2, fle_seccion_celosias_t seccion_celosias,
                        const struct portico *portico, double *flechaSCU);
