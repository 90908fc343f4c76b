// losarcom.h - common computations of the slab design that the slab
// programs and the floor model share: bar areas of a mesh or a rib and the
// cut limits of a moment law around an abscissa.
//
// Areas are cm2 (per metre for a mesh), bar areas of the series m2.
// Departures:
//   - a spacing of 0 with a bar (indDiam not 0) was an internal error
//     answered with 0; here the area is -1, a refusal the reader of the
//     mesh list has already made by name, so that it never reads as 0 cm2;
//   - lc_hay_limites_para_cortar searched with the asserting limit
//     searches; it answers FALSO whenever either limit is missing, as
//     lc_limites_barra does, and only lc_limites_para_cortar reports.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct serie_diametros_t;
struct lc_trozo_t;

// --- bar areas ---
// Steel area of a mesh in cm2 per metre: (1000 / cada) x the bar area (m2)
// x 10000 for bars of diameter indDiam of the series at cada mm.  A spacing
// of 0 gives 0 with index 0 and -1 with any other; an index past the series
// is an internal error answered with 0.
double lc_area_losa(uint16_t indDiam, uint16_t cada, const serie_diametros_t *diametros);
// Area of numBarras bars in cm2; 0 bars give 0 with index 0, else -1.
double lc_area_nervio(uint16_t numBarras, uint16_t indDiam, const serie_diametros_t *diametros);
// 'L' a mesh at cada_o_numBarras mm, 'R' a rib of that many bars; another
// kind is an internal error answered with -1.
double lc_area_armadura(char tipoLosa, uint16_t indDiam, uint16_t cada_o_numBarras,
                        const serie_diametros_t *diametros);
double lc_area_nula(void);

// --- cut limits of a law (one piece) ---
// The nearest point left of i with the letter 'D' on face IoS; FALSO when none.
BOOL lc_limite_izquierdo_corte(char IoS, int i, const lc_trozo_t *Ley, int *posLimIzq);
// The nearest point right of i with the letter 'I'; FALSO when none.
BOOL lc_limite_derecho_corte(char IoS, int i, const lc_trozo_t *Ley, int *posLimDer);
// Both limits around the abscissa x (m); FALSO when either is missing.
BOOL lc_hay_limites_para_cortar(char IoS, double x, const lc_trozo_t *Ley, int *posLimIzq, int *posLimDer);
// The same for a caller that knows the limits are there: their absence is
// an internal error "hay_limites_para_cortar", answered FALSO.
BOOL lc_limites_para_cortar(char IoS, double x, const lc_trozo_t *Ley, int *posLimIzq, int *posLimDer);

// Whether the job's slab version file (extension ver, eight 16-bit
// versions) exists and matches the slab programs' versions; tipo 10
// compares every entry but the third and fourth.  The slab programs'
// library defines it.
BOOL lc_comprueba_version_ls(const char *nombreObra, int tipo);
