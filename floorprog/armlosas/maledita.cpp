// maledita.cpp - the bar edit commands of the slab reinforcement
// modification (see maledita.h).
#define MODULO_FUENTE "maledita (ARMLOSAS)"

#include "maledita.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "alarmlo.h"
#include "atrib.h"
#include "modarml.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- geometry */

static double d2(punto_t a, punto_t b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// Position parameter of the foot of p on a-b (0 at a, 1 at b).
static double parametro(punto_t p, punto_t a, punto_t b)
{
    const double l2 = d2(a, b);
    return l2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l2 : 0;
}

static punto_t pie(punto_t p, punto_t a, punto_t b)
{
    const double t = parametro(p, a, b);
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

static BOOL proyecta_en(punto_t p, punto_t a, punto_t b)
{
    const double l = std::sqrt(d2(a, b)), t = parametro(p, a, b), tol = l > 0 ? MAL_EPS / l : 0;
    return t >= -tol && t <= 1 + tol;
}

punto_t mal_extremo_cercano(punto_t p, punto_t a, punto_t b, BOOL *esInicio)
{
    *esInicio = d2(p, a) <= d2(p, b);
    return *esInicio ? a : b;
}

BOOL mal_longitud_valida(punto_t a, punto_t b) { return d2(a, b) > MAL_LONGITUD_MINIMA * MAL_LONGITUD_MINIMA; }

BOOL mal_nuevo_extremo_valido(punto_t inicio, punto_t fin, punto_t anclaje, punto_t *nuevo, const fal_t *barra,
                              const fal_t *lista)
{
    const BOOL mueveInicio = d2(anclaje, inicio) <= d2(anclaje, fin);
    const punto_t R = mueveInicio ? fin : inicio;
    const punto_t V = {anclaje.x - R.x, anclaje.y - R.y};
    const punto_t D = {nuevo->x - R.x, nuevo->y - R.y};
    if (d2(*nuevo, R) <= MAL_LONGITUD_MINIMA * MAL_LONGITUD_MINIMA) return FALSO;
    const double px = D.x * V.x, py = D.y * V.y;
    if (!(px > -MAL_EPS && py > -MAL_EPS && (px > MAL_EPS || py > MAL_EPS))) return FALSO;
    if (barra == NULL) return CIERTO;
    const int lugar = std::abs(barra->numero_en_paquete);
    if (lugar <= 1) {
        const fal_t *s = barra->sig;
        if (s != NULL && std::abs(s->numero_en_paquete) == lugar + 1) {
            const punto_t a = {s->xgi, s->ygi}, b = {s->xgd, s->ygd};
            if (proyecta_en(*nuevo, a, b)) *nuevo = pie(mueveInicio ? a : b, inicio, fin);
        }
    } else {
        const fal_t *ant = NULL;
        for (const fal_t *q = lista; q != NULL && q != barra; q = q->sig) ant = q;
        if (ant != NULL && !(mueveInicio ? ant->pataI != 0 : ant->pataD != 0)) {
            const punto_t a = {ant->xgi, ant->ygi}, b = {ant->xgd, ant->ygd};
            if (!proyecta_en(*nuevo, a, b)) *nuevo = pie(mueveInicio ? a : b, inicio, fin);
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- moving and deleting */

static double gancho_al_limite(double disponible)
{
    const double g = disponible - MAL_RESTA_GANCHO;
    return g > 0 ? g : 0;
}

static punto_t en_linea(double abscisa, double perp, double seno, double coseno)
{
    return {abscisa * coseno - perp * seno, abscisa * seno + perp * coseno};
}

BOOL mal_aplica_cambio_barra(fal_t **lista, fal_t *barra, BOOL borrar, BOOL inicioMovido, punto_t nuevo,
                             BOOL alLimite, double ganchoLimite, int nAlin, double seno, double coseno,
                             const mal_entorno_t *e)
{
    // The picked bar's new geometry and hooks.
    const punto_t bi = {barra->xgi, barra->ygi}, bd = {barra->xgd, barra->ygd};
    const punto_t p = pie(nuevo, bi, bd);
    double pataI = barra->pataI, pataD = barra->pataD;
    if (!borrar) {
        double &movida = inicioMovido ? pataI : pataD;
        const BOOL desnivel = inicioMovido ? barra->patI_desnivel : barra->patD_desnivel;
        if (!desnivel) movida = 0;
        if (alLimite) movida = gancho_al_limite(ganchoLimite);
    }
    if (e->dibujo) gguardar_xor(10);
    BOOL ok = CIERTO;
    if (barra->nAgrupacion == 0) {
        mal_dibuja_alineacion(e, nAlin, *lista);
        if (borrar)
            *lista = alarmlo_elimina(barra, *lista, seno, coseno, FALSO);
        else if (inicioMovido)
            *lista = alarmlo_mueve(barra, *lista, p.x, p.y, bd.x, bd.y, pataI, pataD, seno, coseno, FALSO);
        else
            *lista = alarmlo_mueve(barra, *lista, bi.x, bi.y, p.x, p.y, pataI, pataD, seno, coseno, FALSO);
        ok = mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, *lista, 0);
        mal_dibuja_alineacion(e, nAlin, *lista);
        if (e->dibujo) greponer();
        return ok;
    }
    const int G = barra->nAgrupacion, lugar = std::abs(barra->numero_en_paquete);
    const double desplazamiento = inicioMovido
        ? mal_abscisa(p, seno, coseno) - (barra->lin_agrup[0] * coseno + barra->lin_agrup[1] * seno)
        : mal_abscisa(p, seno, coseno) - (barra->lin_agrup[2] * coseno + barra->lin_agrup[3] * seno);
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL)) {
        if (e->dibujo) greponer();
        return FALSO;
    }
    mal_dibuja_agrupacion(e, G);
    // The records of the place, by alignment (an alignment is rewritten once).
    std::map<int, std::vector<const fal_t *>> porAlineacion;
    for (const fal_t *r = g; r; r = r->sig)
        if (std::abs(r->numero_en_paquete) == lugar) porAlineacion[r->nAgrupacion].push_back(r);
    for (const auto &[A, registros] : porAlineacion) {
        fal_t *l = NULL;
        int n = 0;
        if (!fal_lee_alineacion(A, e->HoV, e->IoS, &l, &n, FALSO, NULL)) {
            ok = FALSO;
            continue;
        }
        BOOL cambio = FALSO;
        for (const fal_t *r : registros) {
            fal_t *b = l;
            while (b && b->pos != r->pos) b = b->sig;
            if (b == NULL) continue;
            if (borrar) {
                l = alarmlo_elimina(b, l, seno, coseno, FALSO);
                cambio = CIERTO;
                continue;
            }
            const punto_t medio = {(b->xgi + b->xgd) / 2, (b->ygi + b->ygd) / 2};
            const mal_tramo_t *t = mal_tramo_en(e, A, medio, seno, coseno);
            if (t == NULL) continue;   // no limits: the bar stays as it is
            const double tIni = mal_abscisa(t->ini, seno, coseno) + MAL_RECORTE;
            const double tFin = mal_abscisa(t->fin, seno, coseno) - MAL_RECORTE;
            const double perp = mal_perpendicular({b->xgi, b->ygi}, seno, coseno);
            const double linea = inicioMovido ? b->lin_agrup[0] * coseno + b->lin_agrup[1] * seno
                                              : b->lin_agrup[2] * coseno + b->lin_agrup[3] * seno;
            double x = linea + desplazamiento, pI = pataI, pD = pataD;
            if (x < tIni - MAL_EPS || x > tFin + MAL_EPS) {   // off the inner stretch: to its limit
                x = inicioMovido ? tIni : tFin;
                (inicioMovido ? pI : pD) = gancho_al_limite(inicioMovido ? t->ganchoIni : t->ganchoFin);
            }
            const punto_t q = en_linea(x, perp, seno, coseno);
            if (inicioMovido)
                l = alarmlo_mueve(b, l, q.x, q.y, b->xgd, b->ygd, pI, pD, seno, coseno, FALSO);
            else
                l = alarmlo_mueve(b, l, b->xgi, b->ygi, q.x, q.y, pI, pD, seno, coseno, FALSO);
            cambio = CIERTO;
        }
        if (cambio) ok = mal_graba_barras_alineacion(A, e->HoV, e->IoS, e->tipoMalla, l, 0) && ok;
        fal_libera_barras(l);
    }
    fal_libera_barras(g);
    mal_dibuja_agrupacion(e, G);
    if (e->dibujo) greponer();
    return ok;
}

/* ---------------------------------------------------------------- a new bar */

BOOL mal_anade_barra(fal_t **lista, punto_t p1, punto_t p2, double seno, double coseno, int nAlin, BOOL alInicio,
                     BOOL alFin, const mal_tramo_t *limites, int indDiam, const mal_entorno_t *e)
{
    if (limites == NULL) return FALSO;
    fal_t *b = new fal_t();
    b->indDiam = (uint8_t)indDiam;
    b->cada = e->tipoMalla == 2 ? 1 : 30;
    if (d2(p2, limites->ini) < d2(p1, limites->ini)) std::swap(p1, p2);
    auto proyecta = [&](punto_t q) {
        const double t = std::clamp(parametro(q, limites->ini, limites->fin), 0.0, 1.0);
        return punto_t{limites->ini.x + t * (limites->fin.x - limites->ini.x),
                       limites->ini.y + t * (limites->fin.y - limites->ini.y)};
    };
    const punto_t a = proyecta(p1), z = proyecta(p2);
    const double pataI = alInicio ? limites->ganchoIni : 0, pataD = alFin ? limites->ganchoFin : 0;
    if (e->dibujo) gguardar_xor(10);
    if (*lista != NULL) mal_dibuja_alineacion(e, nAlin, *lista);
    *lista = alarmlo_coloca(b, *lista, a.x, a.y, z.x, z.y, pataI, pataD, seno, coseno, FALSO);
    const BOOL ok = mal_graba_barras_alineacion(nAlin, e->HoV, e->IoS, e->tipoMalla, *lista, 0);
    mal_dibuja_alineacion(e, nAlin, *lista);
    if (e->dibujo) greponer();
    return ok;
}

/* ---------------------------------------------------------------- the grouping label */

BOOL mal_aplica_texto_agrupacion(const fal_t *primera, int nAlin, const mal_entorno_t *e)
{
    if (primera == NULL || primera->nAgrupacion == 0) return CIERTO;
    const int G = primera->nAgrupacion;
    fal_t *g = NULL;
    if (!fal_lee_agrupacion(G, e->HoV, e->IoS, &g, NULL, NULL, NULL)) return FALSO;
    if (e->dibujo) gguardar_xor(10);
    mal_dibuja_agrupacion(e, G);
    for (fal_t *r = g; r; r = r->sig) r->con_texto = r->nAgrupacion == nAlin ? 1 : 0;
    mal_marca_cambio();
    const BOOL ok = fal_graba_agrupacion(G, e->HoV, e->IoS, g);
    mal_dibuja_agrupacion(e, G);
    if (e->dibujo) greponer();
    fal_libera_barras(g);
    return ok;
}
