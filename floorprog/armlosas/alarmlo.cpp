// alarmlo.cpp - order and bundles of an alignment's bar lines (see alarmlo.h).
#include "alarmlo.h"

#include <cmath>

#include "veassert.h"

// Keeps the bar lines of an alignment in a singly linked list, sorted along the alignment, and
// numbers the bars that nest. Positions are projections of a bar's two points on the direction
// (coseno, seno). alarmlo_barra_antes fixes the order, alarmlo_inserta applies it, and
// alarmlo_numera_paquetes relies on it, since an outer bar has to come before those inside it. A
// change may replace the head, so the caller has to store the list that comes back.
#define MODULO_FUENTE "alarmlo"

static double si(const fal_t *b, double seno, double coseno) { return b->xgi * coseno + b->ygi * seno; }
static double sd(const fal_t *b, double seno, double coseno) { return b->xgd * coseno + b->ygd * seno; }

BOOL alarmlo_barra_antes(const fal_t *a, const fal_t *b, double seno, double coseno, BOOL porAgrupacion)
{
    if (porAgrupacion && a->nAgrupacion != b->nAgrupacion) return a->nAgrupacion < b->nAgrupacion;
    const double ia = si(a, seno, coseno), ib = si(b, seno, coseno);
    if (ia - ALARMLO_EPS > ib) return FALSO;
    // Past the line above, a difference of at least the tolerance means that a starts earlier.
    // Starts at 1.00000 and 1.00003 count as equal, and the ends decide.
    if (std::fabs(ia - ib) >= ALARMLO_EPS) return CIERTO;
    const double da = sd(a, seno, coseno), db = sd(b, seno, coseno);
    if (da + ALARMLO_EPS < db) return FALSO;
    if (std::fabs(db - da) >= ALARMLO_EPS) return CIERTO;
    if (a->indDiam != b->indDiam) return a->indDiam > b->indDiam;
    return a->pataI > b->pataI;
}

BOOL alarmlo_contiene(const fal_t *a, const fal_t *b, double seno, double coseno)
{
    // The tolerance widens a at both ends, so two bars with the same ends contain each other.
    return si(a, seno, coseno) - ALARMLO_EPS < si(b, seno, coseno) &&
           sd(a, seno, coseno) + ALARMLO_EPS > sd(b, seno, coseno);
}

BOOL alarmlo_solapan(const fal_t *a, const fal_t *b, double seno, double coseno, BOOL soloContencion)
{
    if (alarmlo_contiene(a, b, seno, coseno) || alarmlo_contiene(b, a, seno, coseno)) return CIERTO;
    if (soloContencion) return FALSO;
    double s1 = si(a, seno, coseno), e1 = sd(a, seno, coseno), s2 = si(b, seno, coseno), e2 = sd(b, seno, coseno);
    // The half-way tests below need the bar that starts first in s1 and e1.
    if (s2 < s1) {
        std::swap(s1, s2);
        std::swap(e1, e2);
    }
    if (s2 >= e1) return FALSO;
    ASERTO_TEXTO(e2 > e1, "ex2 > ex1");
    ASERTO_TEXTO(e1 - s1 >= 0 && e2 - s2 >= 0, "d >= 0");
    // With bars 0 to 4 and 2 to 7, the second starts at the middle of the first, so they overlap.
    // With 3 to 4.5 as the second, the first ends at 4, past the middle at 3.75. With 3 to 7
    // neither test holds.
    if (s2 <= e1 - (e1 - s1) / 2) return CIERTO;
    return e1 >= s2 + (e2 - s2) / 2;
}

fal_t *alarmlo_inserta(fal_t *barra, fal_t *lista, double seno, double coseno, BOOL porAgrupacion, BOOL soloCabezas)
{
    ASERTO_PUNTERO(barra);
    if (barra == NULL) return lista;
    fal_t *ultima = barra;   // the chain's last bar (the bar itself unless soloCabezas)
    if (soloCabezas)
        while (ultima->sig != NULL) ultima = ultima->sig;
    fal_t *antes = NULL, *q = lista;
    // A chain passes over bars whose place is not 1 so that it never splits a bundle. That needs a
    // numbered list: with the places still at 0 it would run to the end.
    while (q != NULL && ((soloCabezas && q->numero_en_paquete != 1) ||
                         !alarmlo_barra_antes(barra, q, seno, coseno, porAgrupacion))) {
        antes = q;
        q = q->sig;
    }
    ultima->sig = q;
    if (antes == NULL) return barra;
    antes->sig = barra;
    return lista;
}

void alarmlo_numera_paquetes(fal_t *lista, double seno, double coseno)
{
    for (fal_t *b = lista; b != NULL; b = b->sig) b->numero_en_paquete = 0;
    if (lista == NULL) return;
    fal_t *cabeza = lista;
    cabeza->numero_en_paquete = 1;
    int16_t g = cabeza->nAgrupacion;
    for (fal_t *q = lista->sig; q != NULL; q = q->sig) {
        if (g == q->nAgrupacion && alarmlo_contiene(cabeza, q, seno, coseno)) {
            q->numero_en_paquete = 2;
            // The last earlier bar of the bundle that contains q sets its place. Under a head from
            // 0 to 10 and a bar from 1 to 9 with place 2, a bar from 2 to 8 gets 3, while one from
            // 3 to 9.5 stays at 2.
            for (fal_t *r = cabeza->sig; r != NULL && r != q; r = r->sig) {
                ASERTO_TEXTO(r->numero_en_paquete != 0, "sol->numero_en_paquete");
                if (alarmlo_contiene(r, q, seno, coseno)) q->numero_en_paquete = (int8_t)(r->numero_en_paquete + 1);
            }
        } else {
            q->numero_en_paquete = 1;
            cabeza = q;
        }
        g = q->nAgrupacion;
    }
}

fal_t *alarmlo_anterior(fal_t *lista, const fal_t *barra)
{
    fal_t *antes = NULL;
    for (fal_t *q = lista; q != NULL; antes = q, q = q->sig)
        if (q == barra) return antes;
    ASERTO_TEXTO(FALSO, "la barra esta en la lista");
    return NULL;
}

fal_t *alarmlo_desengancha(fal_t *barra, fal_t *lista, BOOL sinNumerar, double seno, double coseno,
                           BOOL porAgrupacion)
{
    ASERTO_PUNTERO(barra);
    if (barra == NULL) return lista;
    fal_t *antes = NULL;
    BOOL esta = FALSO;
    for (fal_t *q = lista; q != NULL; antes = q, q = q->sig)
        if (q == barra) {
            esta = CIERTO;
            break;
        }
    ASERTO_TEXTO(esta, "la barra esta en la lista");
    if (!esta) return lista;
    if (antes != NULL) antes->sig = barra->sig;
    else lista = barra->sig;
    if (!sinNumerar && !porAgrupacion) alarmlo_numera_paquetes(lista, seno, coseno);
    return lista;
}

fal_t *alarmlo_elimina(fal_t *barra, fal_t *lista, double seno, double coseno, BOOL porAgrupacion)
{
    lista = alarmlo_desengancha(barra, lista, FALSO, seno, coseno, porAgrupacion);
    if (barra != NULL) {
        // The link still leads to the rest of the list, so it is cut before the bar is handed over
        // to be freed.
        barra->sig = NULL;
        fal_libera_barras(barra);
    }
    return lista;
}

fal_t *alarmlo_coloca(fal_t *barra, fal_t *lista, double xgi, double ygi, double xgd, double ygd, double pataI,
                      double pataD, double seno, double coseno, BOOL porAgrupacion)
{
    ASERTO_PUNTERO(barra);
    if (barra == NULL) return lista;
    barra->xgi = xgi, barra->ygi = ygi, barra->xgd = xgd, barra->ygd = ygd;
    barra->pataI = pataI, barra->pataD = pataD;
    barra->sig = NULL;
    // The points and hooks are set first because the order is worked out from them.
    lista = alarmlo_inserta(barra, lista, seno, coseno, porAgrupacion, FALSO);
    if (!porAgrupacion) alarmlo_numera_paquetes(lista, seno, coseno);
    return lista;
}

fal_t *alarmlo_mueve(fal_t *barra, fal_t *lista, double xgi, double ygi, double xgd, double ygd, double pataI,
                     double pataD, double seno, double coseno, BOOL porAgrupacion)
{
    const uint8_t texto = barra != NULL ? barra->con_texto : 0;
    // Numbering is left out here because alarmlo_coloca sees to it once the bar is back in the
    // list.
    lista = alarmlo_desengancha(barra, lista, CIERTO, seno, coseno, porAgrupacion);
    lista = alarmlo_coloca(barra, lista, xgi, ygi, xgd, ygd, pataI, pataD, seno, coseno, porAgrupacion);
    if (barra != NULL) barra->con_texto = texto;
    return lista;
}
