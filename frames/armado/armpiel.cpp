// armpiel.cpp - skin bars and flange bars (armpiel.h).
#include "armpiel.h"

#include <algorithm>
#include <cstdlib>

#include "armhueco.h"
#include "armtramo.h"
#include "infbarra.h"
#include "viggeo.h"
#include "barra.h"
#include "defmath.h"
#include "portdef.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

// Places the bars that follow rules of their own instead of going through the gaps of the layers:
// skin bars, flange bars and hairpins. The first two test the room, append their centres to the
// working record's despl and close it as a single layer; they need a record whose despl is still
// empty. Their result is inverted, CIERTO meaning failure, while the hairpin function answers
// CIERTO when the hairpin fits. A hairpin does not use the working record: its clip record is
// first converted to placement data, from which a finished bar is built.
#define MODULO_FUENTE "armpiel.cpp (PORTICO)"

#define ARM_SEP_ALAS 0.3

// Only the presence of the variable counts, not its value. It switches internal warnings on and
// does not alter any placement.
static BOOL en_prueba(void) { return getenv("ENPRUEBA") != NULL; }

// Counts everything in despl as layer 1, so it must run once, after the last centre has been
// appended.
static void una_capa(struct arm_barra *b)
{
    const uint16_t n = (uint16_t)arr_GetNumElementos(b->despl);
    arr_AnyadirUShort(b->ind_capas, 1);
    arr_AnyadirUShort(b->barras_en_capas, n);
    b->por_poner = (uint16_t)(b->por_poner - std::min(n, b->por_poner));
}

// Cuts the free band into one equal part per bar of a face and tests spacing and width before
// appending anything, so a failure leaves despl as it was.
BOOL arm_coloca_piel(struct arm_barra *b, struct arm_tramo *a, double recLat, double recSup, double recInf,
                     double sepHorMin, double sepVerMin)
{
    ASERTO(b != NULL && a != NULL && b->numero > 0);
    if (b == NULL || a == NULL || b->numero == 0) return CIERTO;
    const struct tr_tramo_t *t = a->tramo;
    const uint16_t por_cara = b->numero;
    const BOOL dos = b->posicion == 2;
    // From here the record counts the bars of both faces, so that por_poner ends at 0; por_cara
    // keeps the count per face that the spacing needs.
    if (dos) b->numero = b->por_poner = (uint16_t)(2 * por_cara);
    const double fi = b->diametro;
    const double canto = a->dz_sup - a->dz_inf;
    double izq = 0, der = 0;
    const BOOL corte = tr_corte_dt(t, b->xorg - t->xorg, b->xext - t->xorg, a->dz_sup, a->dz_inf, a->fi_max_est, recLat,
                                   recSup, recInf, CIERTO, &izq, &der);
    const double ancho = der - izq;
    if (!corte || !(canto > 0) || !(ancho > 0)) return CIERTO;
    // With bars on both faces the width must hold two diameters and the clear spacing between
    // them.
    const double necesario = dos ? 2 * fi + std::max(fi, sepHorMin) : fi;
    const double sep = canto / por_cara;
    // centre to centre: the bar itself and the clear spacing
    const double minima = fi + std::max(fi, sepVerMin);
    if (ES_MENOR(sep, minima)) {
        if (en_prueba())
            aviso_interno("Separacion incorrecta de la barra %d de %s en la viga %d, sep = %f, (%f, %f)", FALSO,
                          (int)b->numero, bar_nombre_tipo(b->tipo), (int)tr_indice_tramo(t), sep, minima, b->sep_max);
        return CIERTO;
    }
    if (ES_MAYOR(sep, b->sep_max) || ES_MAYOR(necesario, ancho)) return CIERTO;
    for (uint16_t k = 0; k < por_cara; k++) {
        // A band of 0.40 with 2 bars a face gives sep = 0.20; with fi = 0.012 the centres lie
        // 0.106 and 0.306 above dz_inf.
        const double dz = a->dz_inf + fi / 2 + sep / 2 + k * sep;
        if (b->posicion == 0 || dos) arr_AnyadirPunto2D(b->despl, izq + fi / 2, dz);
        if (b->posicion == 1 || dos) arr_AnyadirPunto2D(b->despl, der - fi / 2, dz);
    }
    una_capa(b);
    ASERTO(b->por_poner == 0);
    return FALSO;
}

// Starts from the natural count of each flange and adjusts it until both flanges and the two
// corner bars add up to numero. Widths 0.65 and 0.35 give 3 and 2, or 7 bars in all. Both counts
// are 0 whenever the answer is FALSO.
BOOL arm_reparte_alas(uint16_t numero, double wi, double wd, uint16_t *n_izq, uint16_t *n_der)
{
    auto cabe = [](double w) { return w > PORT_TOL ? redondea_abajo_int(w / ARM_SEP_ALAS) + 1 : 0; };
    int l = cabe(wi), r = cabe(wd);
    *n_izq = *n_der = 0;
    if (l == 0 && r == 0) return FALSO;
    // The two corners and at least one bar in each flange that exists are the least that can be
    // shared.
    if (numero < 2 + (l > 0) + (r > 0)) return FALSO;
    const int total = l + r + 2;
    if (numero > total) {
        // Extra bars go to the only flange there is, or half to each with the odd one at the
        // right. In the example numero = 10 has 3 extra, which gives 4 and 4.
        const int extra = numero - total;
        if (l == 0)
            r += extra;
        else if (r == 0)
            l += extra;
        else {
            l += extra / 2;
            r += extra - extra / 2;
        }
    } else if (numero < total) {
        const int sobra = total - numero;
        if (l >= 2 && r < 2)
            l -= sobra;
        else if (r >= 2 && l < 2)
            r -= sobra;
        else {
            // The smaller flange gives up at most half of the surplus and never its last bar; the
            // larger one gives the rest. In the example numero = 5 has 2 too many, one from each,
            // which leaves 2 and 1.
            int &menor = l <= r ? l : r, &mayor = l <= r ? r : l;
            const int de_menor = std::min(sobra / 2, std::max(menor - 1, 0));
            menor -= de_menor;
            mayor -= sobra - de_menor;
        }
        if ((wi > PORT_TOL && l < 1) || (wd > PORT_TOL && r < 1)) return FALSO;
    }
    *n_izq = (uint16_t)std::max(l, 0);
    *n_der = (uint16_t)std::max(r, 0);
    return CIERTO;
}

// Appends the left flange from its outer edge inwards, the two web corners, then the right flange
// from its outer edge inwards. The steps stop at the first part that does not fit.
BOOL arm_coloca_montaje_alas(struct arm_barra *b, struct arm_tramo *a, double recLat, double recSup, double recInf,
                             double sepHorMin, double sepVerMin)
{
    (void)sepVerMin;
    ASERTO(b != NULL && a != NULL);
    if (b == NULL || a == NULL) return CIERTO;
    const struct tr_tramo_t *t = a->tramo;
    if (!tr_armar_alas_tramo(t)) return CIERTO;
    const double fi = b->diametro, fe = a->fi_max_est;
    double lo = 0, hi = 0;
    tr_rango_dz_alas(t, recInf, recSup, fe, &lo, &hi);
    if (t->seccion == sec_T)
        hi = lo + fi;   // flanges at the top: their bars at the band's bottom
    else
        lo = hi - fi;
    // The level of the flange bars must lie wholly inside the band the layers left free.
    if (ES_MENOR(a->dz_sup, hi) || ES_MENOR(lo, a->dz_inf)) return CIERTO;
    double ancho_izq = 0, ancho_der = 0;
    tr_dimensiones_tramo(t, NULL, NULL, &ancho_izq, &ancho_der, NULL, NULL);
    uint16_t ni = 0, nd = 0;
    if (!arm_reparte_alas(b->numero, ancho_izq, ancho_der, &ni, &nd)) return CIERTO;
    const double s = std::max(fi, sepHorMin), dz = lo + fi / 2;
    // Here wi and wd are the limits of the web, not the flange widths that carry these names in
    // arm_reparte_alas.
    double ali = 0, ald = 0, wi = 0, wd = 0;
    tr_rango_dt_alas(t, recLat, fe, &ali, &ald);
    tr_rango_dt_alma(t, recLat, fe, &wi, &wd);
    auto ala = [&](uint16_t n, double w, double exterior, double sentido) {
        if (n == 0) return true;
        const double util = w - fe;
        // each bar at its pitch util / n keeps a clear spacing of s
        if (ES_MENOR(util, n * (fi + s))) return false;
        // The bars start at the outer edge and a whole pitch stays free on the web side, clear of
        // the corner bar. With util = 0.64, n = 3 and fi = 0.012 the centres lie 0.006, 0.219 and
        // 0.433 from the edge.
        const double paso = util / n;
        for (uint16_t k = 0; k < n; k++) arr_AnyadirPunto2D(b->despl, exterior + sentido * (fi / 2 + k * paso), dz);
        return true;
    };
    bool bien = ala(ni, ancho_izq, ali, 1.0);
    if (bien) {
        bien = ES_MAYOR_IGUAL(wd - wi, 2 * fi + s);
        if (bien) {
            arr_AnyadirPunto2D(b->despl, wi + fi / 2, dz);
            arr_AnyadirPunto2D(b->despl, wd - fi / 2, dz);
        }
    }
    if (bien) bien = ala(nd, ancho_der, ald, -1.0);
    if (!bien) {
        // A part may have been appended before a later one failed, so the array is replaced by an
        // empty one. Nothing else may have stored centres in it beforehand.
        arr_Destruir(b->despl);
        b->despl = arr_Crear(0, elem_PUNTO2D, 0);
        return CIERTO;
    }
    una_capa(b);
    // The shares and the two corners add up to numero, so bars left over mean that the record came
    // in with a different por_poner.
    if (b->por_poner != 0) ERROR_INTERNO();
    return FALSO;
}

// Converts centre line measures into outer ones: with legs the width grows by a diameter, and the
// level becomes the clear height above the bottom face. With alto = 0.50, cota = -0.45 and fi =
// 0.01 sep_inferior is 0.045. arm_coloca_grampo undoes both steps, so the two must change
// together.
void arm_datos_grampo(const struct grampo *g, const struct tr_tramo_t *t, struct arm_grampo_t *d)
{
    ASERTO(g != NULL && t != NULL && d != NULL);
    if (g == NULL || t == NULL || d == NULL) return;
    double alto = 0;
    tr_dimensiones_tramo(t, NULL, &alto, NULL, NULL, NULL, NULL);
    const double fi = g->diametro;
    const BOOL patas = g->long_pata > PORT_TOL;
    d->orden = g->orden;
    d->tramo = (uint16_t)g->tramo;
    d->en_origen = g->en_origen != 0;
    d->numero = g->numero;
    d->separacion = g->separacion;
    d->longitud = g->long_pata;
    d->ancho = g->longitud + (patas ? fi : 0);
    d->diametro = fi;
    d->sep_inferior = g->cota - fi / 2 + alto;
    d->ind_diam = g->ind_diam;
    d->ind_acero = g->ind_acero;
}

// The checks only lower cabe and never stop the work, so each value the polyline needs must be set
// on the failing paths too.
BOOL arm_coloca_grampo(const struct tr_tramo_t *t, const struct arm_grampo_t *g, const array_t *tramos,
                       const array_t *pilares, const array_t *brochales, array_t *barras, double dist_lateral,
                       double recLat, double recSup, double recInf, double sepHorMin, double sepVerMin,
                       array_t *errores)
{
    (void)tramos;
    (void)dist_lateral;
    ASERTO(t != NULL && g != NULL && barras != NULL && g->numero > 0);
    if (t == NULL || g == NULL || barras == NULL || g->numero == 0) return FALSO;
    // A hairpin without legs still occupies one diameter along the span.
    const double fi = g->diametro, L = tr_longitud_tramo(t), largo = std::max(g->longitud, fi);
    const uint16_t viga = tr_indice_tramo(t);
    double alto = 0;
    tr_dimensiones_tramo(t, NULL, &alto, NULL, NULL, NULL, NULL);
    // The checks; copies closer than a diameter and the clear spacing would
    // overlap.
    BOOL cabe = !ES_MENOR(g->ancho, sepHorMin) && g->longitud >= 0 && !ES_MENOR(g->sep_inferior, recInf) &&
                (g->numero == 1 || !ES_MENOR(g->separacion, fi + sepVerMin));
    // The stretch along the span and the room across it.
    const double dl0 = g->en_origen ? recLat : L - recLat - largo, dl1 = g->en_origen ? recLat + largo : L - recLat;
    const double necesario = (g->numero - 1) * std::max(g->separacion, fi) + g->numero * fi;
    double arriba = 0, abajo = -alto + g->sep_inferior;
    if (tr_corte_dz(t, dl0, dl1, -g->ancho / 2, g->ancho / 2, 0, recLat, recSup, g->sep_inferior, CIERTO, &arriba,
                    &abajo)) {
        if (ES_MENOR(arriba - abajo, necesario)) cabe = FALSO;
        double izq = 0, der = 0;
        if (cabe && (!tr_corte_dt(t, dl0, dl1, abajo + necesario, abajo, 0, recLat, recSup, recInf, CIERTO, &izq, &der) ||
                     ES_MENOR(der - izq, g->ancho)))
            cabe = FALSO;
    } else {
        // The level is set again because the failed call may have changed it, and the polyline
        // below still needs one.
        abajo = -alto + g->sep_inferior;
        cabe = FALSO;
    }
    // The straight room left in the span for the legs to grow.
    double libre = L - 2 * recLat - g->longitud;
    // When the legs are longer than the span's own room, the room is measured up to the support
    // face found around the middle of the span; a result still negative becomes 0.
    if (libre < 0) {
        double izq = 0, der = 0;
        vig_caras_apoyos_x(pilares, brochales, t->xorg + L / 2, &izq, &der);
        libre = g->en_origen ? (der - t->xorg) - 2 * recLat - g->longitud : (t->xorg + L - izq) - 2 * recLat - g->longitud;
        if (libre < 0 && en_prueba())
            aviso_interno("struct tr_tramo_t %d, El grampo se sale de la alineacion.", FALSO, (int)viga + 1);
    }
    libre = std::max(libre, 0.0);
    // The polyline: the cross bar, and the legs into the span.
    const BOOL patas = g->longitud > PORT_TOL;
    // Points lie on the bar's centre line. With legs the outer width loses a radius at each side;
    // without them the cross bar runs over the full width.
    const double h = patas ? (g->ancho - fi) / 2 : g->ancho / 2, dz = abajo + fi / 2;
    const double cruce = g->en_origen ? recLat + fi / 2 : L - recLat - fi / 2;
    const double punta = g->en_origen ? cruce + g->longitud : cruce - g->longitud;
    const uint16_t primero = g->en_origen ? 8 : 6, ultimo = g->en_origen ? 6 : 8;
    array_t *ptos = arr_Crear(0, elem_PUNTO3D, 0), *ajustes = arr_Crear(0, elem_U_SHORT, 0);
    array_t *posiciones = arr_Crear(0, elem_PUNTO2D, 0);
    // Four points make a U open towards the span, two make a straight bar. Each point needs its
    // own entry in ajustes, so both arrays must grow together.
    if (patas) {
        arr_AnyadirPunto3D(ptos, punta, h, dz);
        arr_AnyadirUShort(ajustes, primero);
    }
    arr_AnyadirPunto3D(ptos, cruce, h, dz);
    arr_AnyadirUShort(ajustes, primero);
    arr_AnyadirPunto3D(ptos, cruce, -h, dz);
    arr_AnyadirUShort(ajustes, ultimo);
    if (patas) {
        arr_AnyadirPunto3D(ptos, punta, -h, dz);
        arr_AnyadirUShort(ajustes, ultimo);
    }
    // The copies, each one spacing above the one before.
    for (uint16_t k = 0; k < g->numero; k++) arr_AnyadirPunto2D(posiciones, 0, dz + k * g->separacion);
    // At the far end of the span the tips lie before the cross bar, so the two are ordered to keep
    // x0 below x1.
    const double x0 = t->xorg + std::min(cruce, punta), x1 = t->xorg + std::max(cruce, punta);
    struct info_barra *info = ib_crea_info_barra(ptos, ajustes, viga, patas ? 1 : 0, (uint16_t)g->ind_diam,
                                                 (uint16_t)g->ind_acero, x0, x1, g->longitud, g->longitud,
                                                 g->en_origen, !g->en_origen, 0, 0, libre, libre, !cabe, posiciones);
    struct barra *b = ib_barra_portico(info, FALSO, FALSO, (uint16_t)tr_serie_tramo(t), BARRA_ALMA, vig_PIEL_GRAMPO, 1);
    // The bar joins barras even when it does not fit, since cabe reaches the record as its
    // negation; only a null result is left out. The list holds the bar, while info and the three
    // arrays are released here.
    if (b != NULL) arr_AnyadirPuntero(barras, b);
    ib_libera_info_barra(info);
    arr_Destruir(ptos);
    arr_Destruir(ajustes);
    arr_Destruir(posiciones);
    if (!cabe && errores != NULL) arr_AnyadirPuntero(errores, err_crea(62, viga, 0, 0, 0));
    return cabe;
}
