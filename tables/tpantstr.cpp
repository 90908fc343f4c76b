// tpantstr.cpp - the walk of the wall design through the wall tables: the
// next entry with or without trying its faces swapped, whether an entry
// serves a thickness, the bars of each face, and the searches that raise
// the ratio of one face or of both by given factors.
//
// A search is one forward scan: it steps with siguiente_con_inversion from
// the current position, works out the ratios of the new position from the
// diameter series and stops at the first one that meets its targets, or at
// (numEntradas, 0).  Every ratio of a face being raised must lie in
// (0, 0.1); one outside is a failed check.
//
// Departures:
// - The thickness check wanted cantoMin < cantoMax strictly, while the wall
//   table editor accepts equal limits; an entry for one thickness only
//   (equal limits) is taken here without a report, or every wall design over
//   a table the user confirmed would report.
// - An entry with spacing 0 (never in a loaded table) would give an endless
//   ratio: its ratio is reported as out of range and the search steps over
//   it, as over any entry whose ratio was reported, instead of taking it.
#define MODULO_FUENTE "tpantstr (TABLAARM)"

#include "tpantstr.h"

#include <cmath>

#include "datmater.h"
#include "veassert.h"

// ---------------------------------------------------------------- faces

// The bars of face 1 (cara1) and face 2 (cara2) of a wall entry.
static const tab_cada_t *cara1(const tab_ent_losas_t *e) { return &e->base; }
static const tab_cada_t *cara2(const tab_ent_losas_t *e) { return &e->ref; }

static const tab_cada_t *cara_der(const tab_ent_losas_t *e, uint16_t invertido)
{
    return invertido != 0 ? cara2(e) : cara1(e);
}
static const tab_cada_t *cara_izq(const tab_ent_losas_t *e, uint16_t invertido)
{
    return invertido == 1 ? cara1(e) : cara2(e);
}

// Bar area over spacing, m2 a metre; a spacing of 0 gives an endless ratio
// without dividing, which the range check then reports.
static double cuantia(const tab_cada_t *c, const serie_diametros_t *diametros)
{
    if (c->cada == 0) return HUGE_VAL;
    return dmater_area_m2_diametro(diametros, c->indDiam) / (c->cada * 0.001);
}
static double cuantia_der(const tabla_armado_t *t, const serie_diametros_t *d, uint16_t i, uint16_t inv)
{
    return cuantia(cara_der(&t->lista.losas[i], inv), d);
}
static double cuantia_izq(const tabla_armado_t *t, const serie_diametros_t *d, uint16_t i, uint16_t inv)
{
    return cuantia(cara_izq(&t->lista.losas[i], inv), d);
}

static bool en_rango(double cuantia_m) { return 0. < cuantia_m && cuantia_m < .1; }

// The ratio of a face being raised at the entry examined; FALSO, after its
// report, when it is out of range and the entry must be stepped over.
static bool cuantia_valida(double cuantia_actual_m)
{
    const bool bien = en_rango(cuantia_actual_m);
    ASERTO_TEXTO(bien, "0. < cuantia_actual_m && cuantia_actual_m < .1");
    return bien;
}

// ---------------------------------------------------------------- walking

int tpantstr_entrada_simetrica(const tab_ent_losas_t *entrada)
{
    ASERTO_PUNTERO(entrada);
    if (entrada == NULL) return 0;
    return cara1(entrada)->cada == cara2(entrada)->cada && cara1(entrada)->indDiam == cara2(entrada)->indDiam ? 1 : 0;
}

void tpantstr_siguiente_simetrica(const tabla_armado_t *tabla, uint16_t *indTabla)
{
    ASERTO_PUNTERO(tabla);
    ASERTO_PUNTERO(indTabla);
    if (tabla == NULL || indTabla == NULL) return;
    const unsigned n = tabla->numEntradas;
    unsigned i = *indTabla;
    if (i < n) {
        for (i++; i < n && !tpantstr_entrada_simetrica(&tabla->lista.losas[i]); i++) {
        }
    }
    *indTabla = (uint16_t)(i < n ? i : n);   // an exhausted position stays so
}

// One step of the walk with inversion over checked pointers (the searches
// take every step through here).
static void paso(const tabla_armado_t *tabla, uint16_t *indTabla, uint16_t *invertido)
{
    if (*indTabla >= tabla->numEntradas) {   // exhausted: nothing to read
        *indTabla = tabla->numEntradas;
        *invertido = 0;
        return;
    }
    if (*invertido != 0) {
        (*indTabla)++;
        *invertido = 0;
    } else if (tpantstr_entrada_simetrica(&tabla->lista.losas[*indTabla])) {
        (*indTabla)++;
    } else {
        *invertido = 1;
    }
}

void tpantstr_siguiente_con_inversion(const tabla_armado_t *tabla, uint16_t *indTabla, uint16_t *invertido)
{
    ASERTO_PUNTERO(tabla);
    ASERTO_PUNTERO(invertido);
    ASERTO_PUNTERO(indTabla);
    if (tabla == NULL || invertido == NULL || indTabla == NULL) return;
    paso(tabla, indTabla, invertido);
}

void tpantstr_avanza(const tabla_armado_t *tabla, uint16_t *indTabla, uint16_t *invertido, int solo_simetricas,
                     int forzar_inversion)
{
    if (forzar_inversion == 0 && solo_simetricas != 0) tpantstr_siguiente_simetrica(tabla, indTabla);
    else tpantstr_siguiente_con_inversion(tabla, indTabla, invertido);
}

// ---------------------------------------------------------------- one entry

int tpantstr_entrada_vale_canto(const tabla_armado_t *tabla, uint16_t indice, double espesor_m)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return 0;
    ASERTO(indice < tabla->numEntradas);
    if (indice >= tabla->numEntradas) return 0;
    const tab_ent_losas_t *e = &tabla->lista.losas[indice];
    ASERTO_TEXTO(e->cantoMin <= e->cantoMax, "tabla->lista[indice].cantoMin <= tabla->lista[indice].cantoMax");
    return e->cantoMin <= espesor_m && espesor_m <= e->cantoMax ? 1 : 0;
}

static void cara(const tabla_armado_t *tabla, uint16_t indice, const tab_cada_t *(*lado)(const tab_ent_losas_t *,
                                                                                       uint16_t),
                 uint16_t invertido, uint16_t *indDiam, double *separacion_m)
{
    ASERTO_PUNTERO(indDiam);
    ASERTO_PUNTERO(separacion_m);
    if (indDiam == NULL || separacion_m == NULL) return;
    *indDiam = 0, *separacion_m = 0.;
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    ASERTO(indice < tabla->numEntradas);
    if (indice >= tabla->numEntradas) return;
    const tab_cada_t *c = lado(&tabla->lista.losas[indice], invertido);
    *indDiam = c->indDiam;
    *separacion_m = c->cada * 0.001;
}

void tpantstr_cara_derecha(const tabla_armado_t *tabla, uint16_t indice, uint16_t invertido, uint16_t *indDiam,
                           double *separacion_m)
{
    cara(tabla, indice, cara_der, invertido, indDiam, separacion_m);
}

void tpantstr_cara_izquierda(const tabla_armado_t *tabla, uint16_t indice, uint16_t invertido, uint16_t *indDiam,
                             double *separacion_m)
{
    cara(tabla, indice, cara_izq, invertido, indDiam, separacion_m);
}

// ---------------------------------------------------------------- raising the bars

// The checks every search starts with: the pointers and an index within the
// table, in the wording of the table's own position.
static bool posicion_valida(const tabla_armado_t *tabla, const uint16_t *indTabla, const uint16_t *invertido,
                            BOOL horizontal)
{
    ASERTO_PUNTERO(tabla);
    ASERTO_PUNTERO(indTabla);
    ASERTO_PUNTERO(invertido);
    if (tabla == NULL || indTabla == NULL || invertido == NULL) return false;
    const bool dentro = *indTabla < tabla->numEntradas;
    if (horizontal) ASERTO_TEXTO(dentro, "*indHorizontal < tablaPantH->numEntradas");
    else ASERTO_TEXTO(dentro, "*indVertical < tablaPantV->numEntradas");
    return dentro;
}

// Raises one face (the right one when derecha) to tension times its ratio,
// the other face keeping at least its present ratio.
static void aumenta_cara(const tabla_armado_t *tabla, const serie_diametros_t *diametros, double tension,
                         uint16_t *indTabla, uint16_t *invertido, bool derecha)
{
    auto propia = derecha ? cuantia_der : cuantia_izq;
    auto otra = derecha ? cuantia_izq : cuantia_der;
    const double cuantia_inicial_m = propia(tabla, diametros, *indTabla, *invertido);
    ASERTO(0. < cuantia_inicial_m && cuantia_inicial_m < .1);
    const double objetivo = tension * cuantia_inicial_m;
    const double suelo = otra(tabla, diametros, *indTabla, *invertido);
    for (;;) {
        paso(tabla, indTabla, invertido);
        if (*indTabla >= tabla->numEntradas) return;   // exhausted, invertido 0
        const double cuantia_actual_m = propia(tabla, diametros, *indTabla, *invertido);
        if (!cuantia_valida(cuantia_actual_m)) continue;
        if (cuantia_actual_m >= objetivo && otra(tabla, diametros, *indTabla, *invertido) >= suelo) return;
    }
}

void tpantstr_aumenta_derecha(const tabla_armado_t *tabla, const serie_diametros_t *diametros, double tension,
                              uint16_t *indTabla, uint16_t *invertido, BOOL horizontal)
{
    if (!posicion_valida(tabla, indTabla, invertido, horizontal)) return;
    ASERTO(tension > 1.);
    aumenta_cara(tabla, diametros, tension, indTabla, invertido, true);
}

void tpantstr_aumenta_izquierda(const tabla_armado_t *tabla, const serie_diametros_t *diametros, double tension,
                                uint16_t *indTabla, uint16_t *invertido, BOOL horizontal)
{
    if (!posicion_valida(tabla, indTabla, invertido, horizontal)) return;
    ASERTO(tension > 1.);
    aumenta_cara(tabla, diametros, tension, indTabla, invertido, false);
}

void tpantstr_aumenta_ambas(const tabla_armado_t *tabla, const serie_diametros_t *diametros, uint16_t *indTabla,
                            uint16_t *invertido, double cf_derecha, double cf_izquierda, BOOL horizontal)
{
    if (!posicion_valida(tabla, indTabla, invertido, horizontal)) return;
    ASERTO(cf_izquierda > 1. && cf_derecha > 1.);
    const double objetivo_der = cf_derecha * cuantia_der(tabla, diametros, *indTabla, *invertido);
    const double objetivo_izq = cf_izquierda * cuantia_izq(tabla, diametros, *indTabla, *invertido);

    // The face with the larger factor first; the left one when they are equal.
    const bool derecha = cf_derecha > cf_izquierda;
    aumenta_cara(tabla, diametros, derecha ? cf_derecha : cf_izquierda, indTabla, invertido, derecha);
    if (*indTabla >= tabla->numEntradas) return;
    const double otra = derecha ? cuantia_izq(tabla, diametros, *indTabla, *invertido)
                                : cuantia_der(tabla, diametros, *indTabla, *invertido);
    if (cuantia_valida(otra) && otra > (derecha ? objetivo_izq : objetivo_der)) return;

    // The other face only reached its target, or not even that: on from the
    // next step, both targets at once.
    for (;;) {
        paso(tabla, indTabla, invertido);
        if (*indTabla >= tabla->numEntradas) return;
        const double der = cuantia_der(tabla, diametros, *indTabla, *invertido);
        const double izq = cuantia_izq(tabla, diametros, *indTabla, *invertido);
        if (!cuantia_valida(der) || !cuantia_valida(izq)) continue;
        if (der >= objetivo_der && izq >= objetivo_izq) return;
    }
}

void tpantstr_aumenta_armado(const tabla_armado_t *tablaPantV, const tabla_armado_t *tablaPantH,
                             const serie_diametros_t *diametrosV, const serie_diametros_t *diametrosH,
                             uint16_t *indVertical, uint16_t *armInvertidoVer, uint16_t *indHorizontal,
                             uint16_t *armInvertidoHor, double cf_vert_der, double cf_horz_der, double cf_vert_izq,
                             double cf_horz_izq)
{
    ASERTO_PUNTERO(indVertical);
    ASERTO_PUNTERO(armInvertidoVer);
    ASERTO_PUNTERO(indHorizontal);
    ASERTO_PUNTERO(armInvertidoHor);
    if (indVertical == NULL || armInvertidoVer == NULL || indHorizontal == NULL || armInvertidoHor == NULL) return;
    const BOOL cambio_armado =
        cf_vert_der > 1. || cf_horz_der > 1. || cf_vert_izq > 1. || cf_horz_izq > 1. ? CIERTO : FALSO;
    ASERTO(cambio_armado == CIERTO);

    if (cf_vert_der > 1. && cf_vert_izq > 1.)
        tpantstr_aumenta_ambas(tablaPantV, diametrosV, indVertical, armInvertidoVer, cf_vert_der, cf_vert_izq, FALSO);
    else if (cf_vert_der > 1.)
        tpantstr_aumenta_derecha(tablaPantV, diametrosV, cf_vert_der, indVertical, armInvertidoVer, FALSO);
    else if (cf_vert_izq > 1.)
        tpantstr_aumenta_izquierda(tablaPantV, diametrosV, cf_vert_izq, indVertical, armInvertidoVer, FALSO);

    if (cf_horz_der > 1. && cf_horz_izq > 1.)
        tpantstr_aumenta_ambas(tablaPantH, diametrosH, indHorizontal, armInvertidoHor, cf_horz_der, cf_horz_izq,
                               CIERTO);
    else if (cf_horz_der > 1.)
        tpantstr_aumenta_derecha(tablaPantH, diametrosH, cf_horz_der, indHorizontal, armInvertidoHor, CIERTO);
    else if (cf_horz_izq > 1.)
        tpantstr_aumenta_izquierda(tablaPantH, diametrosH, cf_horz_izq, indHorizontal, armInvertidoHor, CIERTO);
}
