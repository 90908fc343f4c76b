// seccviga.cpp - the cross-sections over a frame elevation (see seccviga.h).
#include "seccviga.h"

#include <algorithm>

#include "p_comun.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vigtramo.h"

// Makes one cut for each section over the beam that can be built, sorts the cuts by left edge and
// raises those that collide. Creation and rebuilding both end in the separation step, which also
// recomputes the common limits that moves and drawing rely on. The cuts share one zone, so they
// are released before it. Sorting breaks any match between a cut's place in the list and its
// section, so lookups and rebuilds go by the section index kept with each cut.
#define MODULO_FUENTE "seccviga (PORTICO)"

// Null or uninitialised limits are passed over, so a cut without extents cannot distort the union.
static void amplia(struct limites_t *lim, const struct limites_t *otro)
{
    if (otro != NULL && rec_Inicializado(otro)) rec_AmpliaConRectangulo(lim, otro);
}

// The cut of section i placed at its abscissa with its bottom at y, or NULL.
static corte_t *crea_corte(secciones_viga_t *s, uint16_t i)
{
    const dib_bandas_t *b = s->portico;
    const struct seccion_portico *sec = vig_seccion(b->port, CIERTO, i);
    if (sec == NULL) return NULL;
    ASERTO(sec->viga_sup == sec->viga_inf);
    const struct tramo *t = vig_tramo_portico(b->port, sec->viga_sup);
    // viga_sup indexes both the spans and the node axes, so both are checked before the vertex is
    // read.
    if (t == NULL || sec->viga_sup >= arr_GetNumElementos(b->vertices)) return NULL;
    double xv, yv;
    arr_GetPunto2D(b->vertices, sec->viga_sup, &xv, &yv);
    // Built first at the vertex's x; the final shift needs the cut's own limits, which exist only
    // after creation.
    corte_t *c = corte_Crea(sec, s->zona, xv, s->y, s->y, b->port, b->obra, b->opc, 0, 0);
    if (c == NULL) return NULL;
    const struct limites_t *l = corte_GetLimites(c);
    // Brings the lowest edge of the limits to s->y: with s->y = 2.0 and ymin = 1.4, dy is 0.6.
    const double dy = l != NULL && rec_Inicializado(l) ? s->y - l->ymin : 0.0;
    // The abscissa uses the elevation's scale, div_escala, not the one the section itself is drawn
    // at.
    corte_Desplaza(c, com_DivEscala(t->despOrigen.dl + sec->dl_sup, b->opc->div_escala), dy);
    return c;
}

static void calcula_limites(secciones_viga_t *s)
{
    // Emptied first because a union can only grow; old extents would otherwise survive a rebuild.
    rec_Vacia(s->limites);
    for (const secv_corte_t &c : s->cortes) amplia(s->limites, corte_GetLimites(c.corte));
}

// Sorts the cuts by their left edges and lifts each one above the earlier
// cuts it overlaps.
static void separa(secciones_viga_t *s)
{
    // Stable, so cuts whose left edges compare equal keep their relative order, and with it which
    // of them gets lifted.
    std::stable_sort(s->cortes.begin(), s->cortes.end(), [](const secv_corte_t &a, const secv_corte_t &b) {
        return corte_compara_x(a.corte, b.corte) < 0;
    });
    const double sep = s->portico->opc->sep_secciones;
    // Cuts before k are settled and stay put; only cut k rises.
    for (size_t k = 1; k < s->cortes.size(); k++) {
        corte_t *c = s->cortes[k].corte;
        // Each lift puts the cut above one earlier cut for good, so k + 1
        // rounds are enough; the bound keeps a zero gap from looping.
        for (size_t vuelta = 0; vuelta <= k; vuelta++) {
            // The search restarts from the first cut after each lift, since rising clear of one
            // cut may run into another.
            size_t j = 0;
            while (j < k && !corte_SeSolapan(c, s->cortes[j].corte)) j++;
            if (j == k) break;
            const double ymax = corte_GetLimites(s->cortes[j].corte)->ymax, ymin = corte_GetLimites(c)->ymin;
            ASERTO(ymax >= ymin);
            // With the other cut's top at 0.90, this bottom at 0.50 and a gap of 0.01, the lift is
            // 0.41 and the bottom ends at 0.91.
            corte_Desplaza(c, 0.0, std::max(ymax - ymin, 0.0) + sep);
        }
    }
    calcula_limites(s);
}

/* ---------------------------------------------------------------- life cycle */

secciones_viga_t *secv_Crear(const dib_bandas_t *portico, double y)
{
    ASERTO_PUNTERO(portico);
    secciones_viga_t *s = new secciones_viga_t{};
    s->zona = Zona2D_Crea(0);
    s->limites = lim_crea();
    s->portico = portico;
    s->y = y;
    // After the report an empty but complete record is returned, which the caller still has to
    // destroy.
    if (portico == NULL || portico->port == NULL || portico->opc == NULL || portico->vertices == NULL) return s;
    for (uint16_t i = 0; i < portico->port->numSeccionesSobreViga; i++) {
        corte_t *c = crea_corte(s, i);
        if (c != NULL) s->cortes.push_back({c, i});
    }
    separa(s);
    return s;
}

void secv_Destruir(secciones_viga_t *s)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    for (const secv_corte_t &c : s->cortes) corte_Libera(c.corte);
    lim_libera(s->limites);
    Zona2D_Libera(s->zona);
    delete s;
}

/* ---------------------------------------------------------------- access */

uint32_t secv_NumSecciones(const secciones_viga_t *s)
{
    ASERTO_PUNTERO(s);
    return s != NULL ? (uint32_t)s->cortes.size() : 0;
}

const struct limites_t *secv_GetLimites(const secciones_viga_t *s)
{
    ASERTO_PUNTERO(s);
    return s != NULL ? s->limites : NULL;
}

double secv_GetY(const secciones_viga_t *s)
{
    ASERTO_PUNTERO(s);
    return s != NULL ? s->y : 0.0;
}

Zona2D *secv_GetZona(const secciones_viga_t *s)
{
    ASERTO_PUNTERO(s);
    return s != NULL ? s->zona : NULL;
}

corte_t *secv_GetCorte(const secciones_viga_t *s, uint16_t seccion)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return NULL;
    for (const secv_corte_t &c : s->cortes)
        if (c.seccion == seccion) return c.corte;
    return NULL;
}

/* ---------------------------------------------------------------- moves and changes */

void secv_ColocaEnY(secciones_viga_t *s, double y)
{
    ASERTO_PUNTERO(s);
    // A relative shift keeps the lifts: going from y = 1 to y = 3 raises lifted and unlifted cuts
    // alike by 2.
    if (s != NULL) secv_Desplaza(s, 0.0, y - s->y);
}

void secv_Desplaza(secciones_viga_t *s, double dx, double dy)
{
    ASERTO_PUNTERO(s);
    if (s == NULL || (dx == 0.0 && dy == 0.0)) return;
    for (const secv_corte_t &c : s->cortes) corte_Desplaza(c.corte, dx, dy);
    if (rec_Inicializado(s->limites)) rec_Desplaza(s->limites, dx, dy);
    // Kept in step with the cuts, because a later rebuild places its cut from s->y.
    s->y += dy;
}

void secv_RehaceSeccion(secciones_viga_t *s, uint16_t tramo)
{
    ASERTO_PUNTERO(s);
    if (s == NULL || s->portico == NULL || s->portico->port == NULL) return;
    BOOL rehecha = FALSO;
    for (secv_corte_t &c : s->cortes) {
        const struct seccion_portico *sec = vig_seccion(s->portico->port, CIERTO, c.seccion);
        if (sec == NULL || sec->viga_sup != tramo) continue;
        // Released before its replacement is made, so the old boxes are out of the shared zone.
        corte_Libera(c.corte);
        c.corte = crea_corte(s, c.seccion);
        rehecha = CIERTO;
    }
    if (!rehecha) return;
    // A cut that could not be built again leaves the list.
    s->cortes.erase(std::remove_if(s->cortes.begin(), s->cortes.end(),
                                   [](const secv_corte_t &c) { return c.corte == NULL; }),
                    s->cortes.end());
    // Separation starts from the present heights and only lifts, so cuts that were not rebuilt
    // never come down here.
    separa(s);
}

/* ---------------------------------------------------------------- drawing */

void secv_Dibuja(secciones_viga_t *s, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(s);
    if (s == NULL || s->cortes.empty() || !rec_Inicializado(s->limites)) return;
    // Skips the whole group when the window misses it; otherwise each cut receives the window as
    // well.
    if (clip != NULL && !rec_SeSolapan(clip, s->limites)) return;
    for (const secv_corte_t &c : s->cortes) corte_Dibuja(c.corte, clip, salida);
}
