// prueba_portico.cpp - the frame stream and records of the tests
// (prueba_portico.h).
#include "prueba_portico.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "array.h"
#include "idxdatos.h"
#include "portico.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"

// --- records --------------------------------------------------------------------

void vig_libera_barra(void *b) { mem_free(b); }
void vig_libera_estribo(void *e) { mem_free(e); }
void vig_libera_celosia(void *c) { mem_free(c); }
BOOL vig_son_iguales_barras(const struct barra *a, const struct barra *b)
{
    return a->tipo == b->tipo && PORT_IGUALES(a->xorg, b->xorg) && PORT_IGUALES(a->xext, b->xext) &&
           a->indDiam == b->indDiam;
}
BOOL vig_son_iguales_estribos(const struct estribo *a, const struct estribo *b)
{
    return a->viga == b->viga && PORT_IGUALES(a->dl_org, b->dl_org) && PORT_IGUALES(a->dl_ext, b->dl_ext);
}
BOOL vig_son_iguales_celosias(const struct celosia *a, const struct celosia *b)
{
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto);
}

static array_t *lista(array_t **l)
{
    if (*l == NULL) *l = arr_Crear(0, elem_PUNTERO, 0);
    return *l;
}

void prueba_portico_barra(struct portico *p, uint16_t tipo, double xorg, double xext, uint16_t indDiam)
{
    struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
    *b = {tipo, xorg, xext, indDiam, 0};
    arr_AnyadirPuntero(lista(&p->barras), b);
}

void prueba_portico_estribo(struct portico *p, uint16_t viga, double dl_org, double dl_ext)
{
    struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
    *e = {viga, dl_org, dl_ext};
    arr_AnyadirPuntero(lista(&p->estribos), e);
}

void prueba_portico_celosia(struct portico *p, double ancho, double alto)
{
    struct celosia *c = (struct celosia *)mem_calloc(1, sizeof *c);
    *c = {ancho, alto, 0};
    arr_AnyadirPuntero(lista(&p->celosias), c);
}

static char **nombres(const char *n)
{
    char **l = (char **)mem_calloc(1, sizeof(char *));
    l[0] = cad_duplica(n);
    return l;
}

struct portico *prueba_portico_crea(uint16_t n, double l, double z, const char *nombre)
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = -1;
    p->numNombres = 1;
    p->nombre = nombres(nombre);
    p->numVigas = n;
    p->vertices = (struct punto3d_t *)mem_calloc((size_t)n + 1, sizeof *p->vertices);
    for (uint16_t i = 0; i <= n; i++) p->vertices[i] = {i * l, 0, z};
    p->tramo = (struct tramo *)mem_calloc(n, sizeof *p->tramo);
    for (uint16_t i = 0; i < n; i++) {
        struct tramo &t = p->tramo[i];
        t.tipoViga = VIG_TNORMAL;
        t.numNombres = 1;
        char texto[16];
        snprintf(texto, sizeof texto, "T%u", (unsigned)i + 1);
        t.nombre = nombres(texto);
        t.indNudoOrg = t.indNudoExt = USHRT_MAX;
        t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.30;
        t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.60;
    }
    return p;
}

void prueba_portico_pilar(struct portico *p, uint16_t vertice, double dl, double anchox, const char *ref)
{
    struct nudo *n = (struct nudo *)mem_calloc((size_t)p->numNudos + 1, sizeof *n);
    if (p->nudo != NULL) {
        std::memcpy(n, p->nudo, p->numNudos * sizeof *n);
        mem_free(p->nudo);
    }
    struct nudo &u = n[p->numNudos];
    u.tipoNudo = NUD_PILAR;
    u.vertice = vertice;
    u.dl = dl;
    u.numRefs = 1;
    u.ref = nombres(ref);
    u.datosPilar.posicion = POS_CENTRO;
    u.datosPilar.existe_arriba = CIERTO;
    u.datosPilar.numTramos = 1;
    u.datosPilar.tramo = (struct tramo_pilar *)mem_calloc(1, sizeof(struct tramo_pilar));
    u.datosPilar.tramo[0].tipoPil = pil_RECT;
    u.datosPilar.tramo[0].sr.anchox = anchox;
    u.datosPilar.tramo[0].sr.anchoy = anchox;
    p->nudo = n;
    p->numNudos++;
}

// --- the stream -----------------------------------------------------------------

static void g_nombres(uint16_t n, char *const *l, idx_datos_t *d)
{
    idx_graba_ushort(n, d);
    for (uint16_t i = 0; i < n; i++) idx_graba_cadena(l[i], d);
}
static char **l_nombres(uint16_t *n, idx_datos_t *d)
{
    *n = idx_lee_ushort(d);
    if (*n == 0) return NULL;
    char **l = (char **)mem_calloc(*n, sizeof(char *));
    for (uint16_t i = 0; i < *n; i++) l[i] = idx_lee_cadena(d);
    return l;
}
static void g_despl(const despl_t &x, idx_datos_t *d)
{
    idx_graba_double(x.dl, d);
    idx_graba_double(x.dt, d);
    idx_graba_double(x.dz, d);
}
static void l_despl(despl_t &x, idx_datos_t *d)
{
    x.dl = idx_lee_double(d);
    x.dt = idx_lee_double(d);
    x.dz = idx_lee_double(d);
}
static void g_seccion(const seccion &s, idx_datos_t *d)
{
    idx_graba_double(s.ancho, d);
    idx_graba_double(s.alto, d);
    for (const ala *a : {&s.ala_izq, &s.ala_der})
        for (double v : {a->ancho, a->alto, a->enrase_arriba, a->incr_alto_arriba, a->incr_alto_abajo})
            idx_graba_double(v, d);
}
static void l_seccion(seccion &s, idx_datos_t *d)
{
    s.ancho = idx_lee_double(d);
    s.alto = idx_lee_double(d);
    for (ala *a : {&s.ala_izq, &s.ala_der})
        for (double *v : {&a->ancho, &a->alto, &a->enrase_arriba, &a->incr_alto_arriba, &a->incr_alto_abajo})
            *v = idx_lee_double(d);
}
static void g_tramo(const tramo &t, idx_datos_t *d)
{
    g_despl(t.despOrigen, d);
    g_despl(t.despExtremo, d);
    idx_graba_ushort(t.tipoViga, d);
    idx_graba_ushort(t.tipoVigaEx, d);
    g_nombres(t.numNombres, t.nombre, d);
    idx_graba_double(t.macizadoOrigen, d);
    idx_graba_double(t.macizadoExtremo, d);
    idx_graba_ushort(t.indSerieViga, d);
    idx_graba_ushort(t.indNudoOrg, d);
    idx_graba_ushort(t.indNudoExt, d);
    idx_graba_double(t.longitudes[0], d);
    idx_graba_double(t.longitudes[1], d);
    idx_graba_bool(t.calculado, d);
    idx_graba_double(t.flecha, d);
    idx_graba_double(t.flechaSCU, d);
    idx_graba_bool(t.es_vuelo, d);
    g_seccion(t.datosTNormal.origen, d);
    g_seccion(t.datosTNormal.extremo, d);
}
static void l_tramo(tramo &t, idx_datos_t *d)
{
    l_despl(t.despOrigen, d);
    l_despl(t.despExtremo, d);
    t.tipoViga = idx_lee_ushort(d);
    t.tipoVigaEx = idx_lee_ushort(d);
    t.nombre = l_nombres(&t.numNombres, d);
    t.macizadoOrigen = idx_lee_double(d);
    t.macizadoExtremo = idx_lee_double(d);
    t.indSerieViga = idx_lee_ushort(d);
    t.indNudoOrg = idx_lee_ushort(d);
    t.indNudoExt = idx_lee_ushort(d);
    t.longitudes[0] = idx_lee_double(d);
    t.longitudes[1] = idx_lee_double(d);
    t.calculado = idx_lee_bool(d);
    t.flecha = idx_lee_double(d);
    t.flechaSCU = idx_lee_double(d);
    t.es_vuelo = idx_lee_bool(d);
    l_seccion(t.datosTNormal.origen, d);
    l_seccion(t.datosTNormal.extremo, d);
}

BOOL vig_graba_datos_portico(const struct portico *p, struct idx_datos_t *d)
{
    idx_graba_ulong((uint32_t)p->posFicheroFlechas, d);
    idx_graba_bool(p->esCimentacion, d);
    g_nombres(p->numNombres, p->nombre, d);
    idx_graba_ushort(p->numVigas, d);
    for (uint16_t i = 0; i <= p->numVigas; i++)
        for (double v : {p->vertices[i].x, p->vertices[i].y, p->vertices[i].z}) idx_graba_double(v, d);
    for (uint16_t i = 0; i < p->numVigas; i++) g_tramo(p->tramo[i], d);
    idx_graba_ushort(p->numNudos, d);
    for (uint16_t i = 0; i < p->numNudos; i++) {
        const nudo &n = p->nudo[i];
        idx_graba_ushort((uint16_t)n.tipoNudo, d);
        idx_graba_ushort(n.vertice, d);
        idx_graba_double(n.dl, d);
        g_nombres(n.numRefs, n.ref, d);
        idx_graba_double(n.datosPilar.tramo[0].sr.anchox, d);   // columns of one piece only
    }
    const uint32_t nb = p->barras != NULL ? arr_GetNumElementos(p->barras) : 0;
    idx_graba_ulong(nb, d);
    for (uint32_t i = 0; i < nb; i++) {
        const barra *b = (const barra *)arr_GetPuntero(p->barras, i);
        idx_graba_ushort(b->tipo, d);
        idx_graba_double(b->xorg, d);
        idx_graba_double(b->xext, d);
        idx_graba_ushort(b->indDiam, d);
    }
    return CIERTO;
}

BOOL vig_lee_datos_portico(struct portico *p, struct idx_datos_t *d)
{
    p->posFicheroFlechas = (int32_t)idx_lee_ulong(d);
    p->esCimentacion = idx_lee_bool(d);
    p->nombre = l_nombres(&p->numNombres, d);
    p->numVigas = idx_lee_ushort(d);
    p->vertices = (punto3d_t *)mem_calloc((size_t)p->numVigas + 1, sizeof(punto3d_t));
    for (uint16_t i = 0; i <= p->numVigas; i++)
        for (double *v : {&p->vertices[i].x, &p->vertices[i].y, &p->vertices[i].z}) *v = idx_lee_double(d);
    p->tramo = (tramo *)mem_calloc(p->numVigas, sizeof(tramo));
    for (uint16_t i = 0; i < p->numVigas; i++) l_tramo(p->tramo[i], d);
    const uint16_t nn = idx_lee_ushort(d);
    for (uint16_t i = 0; i < nn; i++) {
        const uint16_t tipo = idx_lee_ushort(d), vertice = idx_lee_ushort(d);
        const double dl = idx_lee_double(d);
        uint16_t nr = 0;
        char **refs = l_nombres(&nr, d);
        prueba_portico_pilar(p, vertice, dl, idx_lee_double(d), refs != NULL ? refs[0] : "");
        p->nudo[i].tipoNudo = tipo;
        for (uint16_t k = 0; k < nr; k++) cad_libera(refs[k]);
        if (refs != NULL) mem_free(refs);
    }
    const uint32_t nb = idx_lee_ulong(d);
    for (uint32_t i = 0; i < nb; i++) {
        const uint16_t tipo = idx_lee_ushort(d);
        const double xo = idx_lee_double(d), xe = idx_lee_double(d);
        prueba_portico_barra(p, tipo, xo, xe, idx_lee_ushort(d));
    }
    return CIERTO;
}

BOOL vig_graba_datos_opciones(const struct opciones *o, struct idx_datos_t *d)
{
    idx_graba_double(o->recLat, d);
    return CIERTO;
}

struct opciones *vig_lee_datos_opciones(struct idx_datos_t *d)
{
    struct opciones *o = (struct opciones *)mem_calloc(1, sizeof *o);
    o->recLat = idx_lee_double(d);
    return o;
}

void vig_libera_datos_opciones(struct opciones *o) { mem_free(o); }
