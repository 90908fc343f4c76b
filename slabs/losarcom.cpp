// losarcom.cpp - common computations of the slab design.
#define MODULO_FUENTE "losarcom (LOSARCOM)"

#include "losarcom.h"

#include "datmater.h"
#include "losaley.h"
#include "losals.h"
#include "veassert.h"

/* ---------------------------------------------------------------- bar areas */

// Bar area of the series in m2; 0 after an internal error.
static double area_barra(uint16_t indDiam, const serie_diametros_t *diametros)
{
    ASERTO_PUNTERO(diametros);
    if (diametros == NULL) return 0.0;
    ASERTO_TEXTO(indDiam < diametros->numDiams, "indDiam < diametros->numDiams");
    if (indDiam >= diametros->numDiams) return 0.0;
    return diametros->diam[indDiam].area_m2;
}

double lc_area_losa(uint16_t indDiam, uint16_t cada, const serie_diametros_t *diametros)
{
    // Handled before the division below; the negative result lets a caller tell a contradictory
    // pair from an empty mesh.
    if (cada == 0) return indDiam == 0 ? 0.0 : -1.0;
    // The floating-point division keeps fractions of a bar: a spacing of 150 mm counts 6.67 bars
    // per metre. At 200 mm, bars of 0.0000785 m2 give 5 x 0.0000785 x 10000 = 3.925 cm2.
    const double porMetro = 1000.0 / cada;
    return porMetro * area_barra(indDiam, diametros) * 10000.0;
}

double lc_area_nervio(uint16_t numBarras, uint16_t indDiam, const serie_diametros_t *diametros)
{
    if (numBarras == 0) return indDiam == 0 ? 0.0 : -1.0;
    return numBarras * area_barra(indDiam, diametros) * 10000.0;
}

double lc_area_armadura(char tipoLosa, uint16_t indDiam, uint16_t cada_o_numBarras,
                        const serie_diametros_t *diametros)
{
    // The two area functions take their first arguments in opposite order, diameter then spacing
    // here, bar count then diameter for a rib. Both are uint16_t, so the compiler would not notice
    // a swap.
    if (tipoLosa == 'L') return lc_area_losa(indDiam, cada_o_numBarras, diametros);
    ASERTO_TEXTO(tipoLosa == 'R', "Reti_o_Losa == 'R'");
    if (tipoLosa != 'R') return -1.0;
    return lc_area_nervio(cada_o_numBarras, indDiam, diametros);
}

double lc_area_nula(void) { return 0.0; }

/* ---------------------------------------------------------------- cut limits */

BOOL lc_limite_izquierdo_corte(char IoS, int i, const lc_trozo_t *Ley, int *posLimIzq)
{
    int k = i - 1;
    // An i past the end starts the search at the last point; an empty law leaves k at -1 and so
    // gives FALSO. Point i itself is not examined, and *posLimIzq is written only when a limit is
    // found.
    if (k >= (int)Ley->numpuntos) k = (int)Ley->numpuntos - 1;
    while (k >= 0 && lc_caracter_corte(IoS, &Ley->punto[k]) != 'D') k--;
    if (k < 0) return FALSO;
    *posLimIzq = k;
    return CIERTO;
}

BOOL lc_limite_derecho_corte(char IoS, int i, const lc_trozo_t *Ley, int *posLimDer)
{
    const int n = Ley->numpuntos;
    // A negative i starts at point 0, so the whole law is searched; for an i inside the law the
    // search begins just after it.
    int r = i + 1 < 0 ? 0 : i + 1;
    while (r < n && lc_caracter_corte(IoS, &Ley->punto[r]) != 'I') r++;
    if (r >= n) return FALSO;
    *posLimDer = r;
    return CIERTO;
}

BOOL lc_hay_limites_para_cortar(char IoS, double x, const lc_trozo_t *Ley, int *posLimIzq, int *posLimDer)
{
    return lc_limites_barra(IoS, x, Ley, posLimIzq, posLimDer);
}

BOOL lc_limites_para_cortar(char IoS, double x, const lc_trozo_t *Ley, int *posLimIzq, int *posLimDer)
{
    const BOOL hay = lc_limites_barra(IoS, x, Ley, posLimIzq, posLimDer);
    // The assertion only reports; the result is still returned, so a caller must test it before
    // using the two positions.
    ASERTO_TEXTO(hay, "hay_limites_para_cortar");
    return hay;
}
