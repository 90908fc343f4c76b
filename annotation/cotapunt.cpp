// cotapunt.cpp - a dimension geometry: its lifecycle, its associated sets
// and levels, and the coordinates of its points (records in cotas.h).
//
// Every list is allocated to its exact size and is NULL when empty; the
// associated sets always tile the level array; nothing is cached, so a
// point's coordinates are evaluated afresh through its references.
#define MODULO_FUENTE "cotapunt.cpp (COTAS)"

#include <cmath>
#include <cstring>

#include "cotas.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- data hooks */

static void libera_datos(const cota_ganchos_t *g, void *datos)
{
    if (datos == NULL) return;
    ASERTO(g != NULL && g->libera != NULL);
    if (g != NULL && g->libera != NULL) g->libera(datos);
}

/* ---------------------------------------------------------------- sets */

static void inicia_lista(cota_lista_puntos_t *l, cota_lista_puntos_t *base)
{
    l->numero = 0;
    l->lista = NULL;
    l->PunBase = base;
    l->primerNivel = l->ultimoNivel = USHRT_MAX;
}

static void libera_lista(cota_lista_puntos_t *l)
{
    for (uint16_t i = 0; i < l->numero; i++) {
        libera_datos(l->ganchos, l->lista[i].datos);
        if (l->lista[i].asoc != NULL) mem_free(l->lista[i].asoc);
    }
    if (l->lista != NULL) mem_free(l->lista);
    l->lista = NULL;
    l->numero = 0;
}

static void libera_segs(cota_segmentos_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        libera_datos(s->ganchos, s->lista[i].datos);
        if (s->lista[i].asoc != NULL) mem_free(s->lista[i].asoc);
    }
    if (s->lista != NULL) mem_free(s->lista);
    s->lista = NULL;
    s->numero = 0;
}

void cota_inicia_puntos(cota_puntos_t *p, int32_t tipo, const cota_ganchos_t *ganchos_geo,
                        const cota_ganchos_t *ganchos_puntos, const cota_ganchos_t *ganchos_segmentos, void *captura,
                        void *datos_app, void *argumento)
{
    memset(p, 0, sizeof *p);
    p->tipo = tipo;
    p->ganchos = ganchos_geo;
    p->pdatos = NULL;
    if (ganchos_geo != NULL) {
        ASERTO(ganchos_geo->crea != NULL);
        if (ganchos_geo->crea != NULL) ganchos_geo->crea(&p->pdatos, argumento);
    }
    inicia_lista(&p->PunBase, NULL);
    p->PunBase.ganchos = ganchos_puntos;
    p->SegBase.ganchos = ganchos_segmentos;
    p->SegBase.puntos = &p->PunBase;
    p->nivelesCalculados = CIERTO;
    p->captura = captura;
    p->datos_app = datos_app;
}

void cota_vacia_puntos(cota_puntos_t *p, void *captura, void *datos_app)
{
    ASERTO(captura == p->captura && datos_app == p->datos_app);
    libera_datos(p->ganchos, p->pdatos);
    p->pdatos = NULL;
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        libera_segs(&p->SegAsoc[a]);
        libera_lista(&p->PunAsoc[a]);
    }
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    if (p->SegAsoc != NULL) mem_free(p->SegAsoc);
    if (p->z != NULL) mem_free(p->z);
    p->PunAsoc = NULL;
    p->SegAsoc = NULL;
    p->z = NULL;
    p->numNiveles = 0;
    p->nivelesCalculados = CIERTO;
    ASERTO(p->PunBase.PunBase == NULL && p->PunBase.primerNivel == USHRT_MAX && p->PunBase.ultimoNivel == USHRT_MAX);
    libera_segs(&p->SegBase);
    libera_lista(&p->PunBase);
    p->numAsoc = 0;
}

void cgeo_reenlaza(geo_t *g)
{
    g->PunBase.PunBase = NULL;
    g->SegBase.puntos = &g->PunBase;
    // A set cut short by a damaged file may hold a count without its arrays.
    for (uint16_t a = 0; a < g->numAsoc; a++) {
        if (g->PunAsoc != NULL) g->PunAsoc[a].PunBase = &g->PunBase;
        if (g->SegAsoc != NULL) g->SegAsoc[a].puntos = g->PunAsoc != NULL ? &g->PunAsoc[a] : NULL;
    }
}

/* ---------------------------------------------------------------- associated sets and levels */

// Levels [desde, desde + n) made room for (n > 0) or removed (n < 0).
static void mueve_niveles(geo_t *g, uint16_t desde, int n)
{
    const uint16_t total = (uint16_t)(g->numNiveles + n);
    double *z = total > 0 ? (double *)mem_calloc(total, sizeof(double)) : NULL;
    for (uint16_t i = 0, j = 0; i < g->numNiveles; i++) {
        if (n < 0 && i >= desde && i < desde - n) continue;
        if (n > 0 && i == desde) j = (uint16_t)(j + n);
        z[j++] = g->z[i];
    }
    if (g->z != NULL) mem_free(g->z);
    g->z = z;
    g->numNiveles = total;
    g->nivelesCalculados = FALSO;
}

// Flags arrays of n + 1 elements with a new one at position a.
static BOOL *inserta_flag(BOOL *asoc, uint16_t n, uint16_t a)
{
    ASERTO(n == 0 ? asoc == NULL : asoc != NULL);
    BOOL *v = (BOOL *)mem_calloc((size_t)n + 1, sizeof(BOOL));
    for (uint16_t i = 0; i < n && asoc != NULL; i++) v[i < a ? i : i + 1] = asoc[i];
    v[a] = a > 0 && a < n && v[a - 1] && v[a + 1] ? CIERTO : FALSO;
    if (asoc != NULL) mem_free(asoc);
    return v;
}

static BOOL *quita_flag(BOOL *asoc, uint16_t n, uint16_t a)
{
    ASERTO(asoc != NULL);
    if (asoc == NULL) return NULL;
    if (n <= 1) {
        mem_free(asoc);
        return NULL;   // no associated set left: no flags
    }
    BOOL *v = (BOOL *)mem_calloc((size_t)n - 1, sizeof(BOOL));
    for (uint16_t i = 0, j = 0; i < n; i++)
        if (i != a) v[j++] = asoc[i];
    mem_free(asoc);
    return v;
}

void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, cota_puntos_t *g, int16_t modo)
{
    ASERTO(asocs_abajo <= g->numAsoc);
    ASERTO(numNiveles > 0);
    ASERTO((uint32_t)g->numNiveles + numNiveles <= 0xFFFF && g->numAsoc < 0xFFFF);
    if (asocs_abajo > g->numAsoc || numNiveles == 0) return;
    const uint16_t desde = asocs_abajo == 0 ? 0 : (uint16_t)(g->PunAsoc[asocs_abajo - 1].ultimoNivel + 1);
    mueve_niveles(g, desde, numNiveles);

    const uint16_t n = g->numAsoc;
    cota_lista_puntos_t *pa = (cota_lista_puntos_t *)mem_calloc((size_t)n + 1, sizeof(cota_lista_puntos_t));
    cota_segmentos_t *sa = (cota_segmentos_t *)mem_calloc((size_t)n + 1, sizeof(cota_segmentos_t));
    for (uint16_t i = 0; i < n; i++) {
        const uint16_t k = i < asocs_abajo ? i : (uint16_t)(i + 1);
        pa[k] = g->PunAsoc[i];
        sa[k] = g->SegAsoc[i];
        if (i >= asocs_abajo) {
            pa[k].primerNivel = (uint16_t)(pa[k].primerNivel + numNiveles);
            pa[k].ultimoNivel = (uint16_t)(pa[k].ultimoNivel + numNiveles);
        }
    }
    inicia_lista(&pa[asocs_abajo], &g->PunBase);
    pa[asocs_abajo].primerNivel = desde;
    pa[asocs_abajo].ultimoNivel = (uint16_t)(desde + numNiveles - 1);
    pa[asocs_abajo].ganchos = g->PunBase.ganchos;
    sa[asocs_abajo].ganchos = g->SegBase.ganchos;
    if (g->PunAsoc != NULL) mem_free(g->PunAsoc);
    if (g->SegAsoc != NULL) mem_free(g->SegAsoc);
    g->PunAsoc = pa;
    g->SegAsoc = sa;
    g->numAsoc = (uint16_t)(n + 1);
    cgeo_reenlaza(g);

    if (!modo) return;   // the caller gives the flags (the reader)
    for (uint16_t i = 0; i < g->PunBase.numero; i++)
        g->PunBase.lista[i].asoc = inserta_flag(g->PunBase.lista[i].asoc, n, asocs_abajo);
    for (uint16_t i = 0; i < g->SegBase.numero; i++)
        g->SegBase.lista[i].asoc = inserta_flag(g->SegBase.lista[i].asoc, n, asocs_abajo);
}

void cota_borra_asoc(uint16_t asoc, cota_puntos_t *g)
{
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc) return;
    const cota_lista_puntos_t *x = &g->PunAsoc[asoc];
    const int n = x->ultimoNivel - x->primerNivel + 1;
    mueve_niveles(g, x->primerNivel, -n);
    libera_segs(&g->SegAsoc[asoc]);
    libera_lista(&g->PunAsoc[asoc]);
    for (uint16_t i = asoc; i + 1 < g->numAsoc; i++) {
        g->PunAsoc[i] = g->PunAsoc[i + 1];
        g->SegAsoc[i] = g->SegAsoc[i + 1];
        g->PunAsoc[i].primerNivel = (uint16_t)(g->PunAsoc[i].primerNivel - n);
        g->PunAsoc[i].ultimoNivel = (uint16_t)(g->PunAsoc[i].ultimoNivel - n);
    }
    for (uint16_t i = 0; i < g->PunBase.numero; i++)
        g->PunBase.lista[i].asoc = quita_flag(g->PunBase.lista[i].asoc, g->numAsoc, asoc);
    for (uint16_t i = 0; i < g->SegBase.numero; i++)
        g->SegBase.lista[i].asoc = quita_flag(g->SegBase.lista[i].asoc, g->numAsoc, asoc);
    g->numAsoc--;
    if (g->numAsoc == 0) {
        mem_free(g->PunAsoc);
        mem_free(g->SegAsoc);
        g->PunAsoc = NULL;
        g->SegAsoc = NULL;
    } else {
        g->PunAsoc = (cota_lista_puntos_t *)mem_realloc(g->PunAsoc, g->numAsoc * sizeof(cota_lista_puntos_t));
        g->SegAsoc = (cota_segmentos_t *)mem_realloc(g->SegAsoc, g->numAsoc * sizeof(cota_segmentos_t));
    }
    cgeo_reenlaza(g);
}

// Set asoc grows (n > 0) or shrinks (n < 0) at its top; the sets above follow.
static void cambia_niveles(cota_puntos_t *g, uint16_t asoc, int n)
{
    mueve_niveles(g, (uint16_t)(g->PunAsoc[asoc].ultimoNivel + 1 + (n < 0 ? n : 0)), n);
    g->PunAsoc[asoc].ultimoNivel = (uint16_t)(g->PunAsoc[asoc].ultimoNivel + n);
    for (uint16_t i = (uint16_t)(asoc + 1); i < g->numAsoc; i++) {
        g->PunAsoc[i].primerNivel = (uint16_t)(g->PunAsoc[i].primerNivel + n);
        g->PunAsoc[i].ultimoNivel = (uint16_t)(g->PunAsoc[i].ultimoNivel + n);
    }
}

void cota_suma_niveles_asoc(cota_puntos_t *g, uint16_t asoc, uint16_t n)
{
    ASERTO(asoc < g->numAsoc);
    ASERTO(n > 0);
    if (asoc >= g->numAsoc || n == 0) return;
    cambia_niveles(g, asoc, n);
}

void cota_resta_niveles_asoc(cota_puntos_t *g, uint16_t asoc, uint16_t n)
{
    ASERTO(asoc < g->numAsoc);
    if (asoc >= g->numAsoc) return;
    ASERTO(n > 0);
    ASERTO(n < g->PunAsoc[asoc].ultimoNivel - g->PunAsoc[asoc].primerNivel + 1);
    if (n == 0 || n >= g->PunAsoc[asoc].ultimoNivel - g->PunAsoc[asoc].primerNivel + 1) return;
    cambia_niveles(g, asoc, -(int)n);
}

/* ---------------------------------------------------------------- coordinates */

// Depth guard: references form no cycle, but a damaged set must not
// recurse without end.
#define COTA_PROFUNDIDAD_MAX 65536

static void xy(uint16_t ind, const cota_lista_puntos_t *s, double *x, double *y, uint32_t prof);

static void xy_ref(cota_ref_t r, const cota_lista_puntos_t *s, double *x, double *y, uint32_t prof)
{
    if (r.base && s->PunBase != NULL) s = s->PunBase;
    xy(r.ind, s, x, y, prof);
}

static void xy(uint16_t ind, const cota_lista_puntos_t *s, double *x, double *y, uint32_t prof)
{
    ASERTO(x != NULL || y != NULL);
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    if (ind == USHRT_MAX) {
        ASERTO(s->PunBase == NULL);
        if (x != NULL) *x = 0.0;
        if (y != NULL) *y = 0.0;
        return;
    }
    ASERTO(ind < s->numero);
    ASERTO(prof < COTA_PROFUNDIDAD_MAX);
    if (ind >= s->numero || prof >= COTA_PROFUNDIDAD_MAX) return;
    const cota_punto_t *p = &s->lista[ind];
    prof++;
    switch (p->tipo) {
    case COTA_COORD:
        if (x != NULL && y != NULL && cota_mismo_punto(p->coord.puntox, p->coord.puntoy)) {
            xy_ref(p->coord.puntox, s, x, y, prof);
        } else {
            if (x != NULL) xy_ref(p->coord.puntox, s, x, NULL, prof);
            if (y != NULL) xy_ref(p->coord.puntoy, s, NULL, y, prof);
        }
        if (x != NULL) *x += p->coord.incrx;
        if (y != NULL) *y += p->coord.incry;
        break;
    case COTA_ALIN: {
        ASERTO(!cota_mismo_punto(p->alin.punto1, p->alin.punto2));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        xy_ref(p->alin.punto1, s, &x1, &y1, prof);
        xy_ref(p->alin.punto2, s, &x2, &y2, prof);
        const double L = std::hypot(x2 - x1, y2 - y1);
        const double t = L > 0.0 ? p->alin.incr / L : 0.0;
        if (x != NULL) *x = x1 + (x2 - x1) * t;
        if (y != NULL) *y = y1 + (y2 - y1) * t;
        break;
    }
    case COTA_HORVER:
        if (p->horver.HoV == 'H') {
            ASERTO(x == NULL);
            if (y != NULL) {
                xy_ref(p->horver.punto, s, NULL, y, prof);
                *y += p->horver.incr;
            }
        } else {
            ASERTO(p->horver.HoV == 'V');
            ASERTO(y == NULL);
            if (x != NULL) {
                xy_ref(p->horver.punto, s, x, NULL, prof);
                *x += p->horver.incr;
            }
        }
        break;
    default: ERROR_INTERNO(); break;
    }
}

void cota_xy_punto(uint16_t ind, const cota_lista_puntos_t *puntos, double *x, double *y) { xy(ind, puntos, x, y, 0); }

void cota_xy_punto_asoc(cota_ref_t r, const cota_lista_puntos_t *puntos, double *x, double *y)
{
    xy_ref(r, puntos, x, y, 0);
}

/* ---------------------------------------------------------------- segments */

cota_segmentos_t *cota_segmentos(BOOL de_base, uint16_t asoc, cota_puntos_t *g)
{
    if (de_base) return &g->SegBase;
    ASERTO(asoc < g->numAsoc);
    return asoc < g->numAsoc ? &g->SegAsoc[asoc] : NULL;
}

void cota_borra_segmento(uint16_t seg, BOOL, uint16_t, cota_segmentos_t *s)
{
    ASERTO(seg < s->numero);
    if (seg >= s->numero) return;
    libera_datos(s->ganchos, s->lista[seg].datos);
    if (s->lista[seg].asoc != NULL) mem_free(s->lista[seg].asoc);
    s->lista[seg] = s->lista[s->numero - 1];   // the last one takes its place
    if (--s->numero == 0) {
        mem_free(s->lista);
        s->lista = NULL;
    } else {
        s->lista = (cota_segmento_t *)mem_realloc(s->lista, s->numero * sizeof(cota_segmento_t));
    }
}

