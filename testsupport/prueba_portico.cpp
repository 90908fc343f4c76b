// prueba_portico.cpp - the small frames of the tests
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

// Takes the address of the frame's list field, so the list made on first use is stored in the
// frame itself. A frame given no bars, stirrups or trusses keeps NULL in that field.
static array_t *lista(array_t **l)
{
    if (*l == NULL) *l = arr_Crear(0, elem_PUNTERO, 0);
    return *l;
}

// The bar is a straight line of two points whose dl repeat xorg and xext. The list holds the
// pointer itself, so the bar must stay allocated as long as the frame uses it.
void prueba_portico_barra(struct portico *p, uint16_t tipo, double xorg, double xext, uint16_t indDiam)
{
    struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
    b->numBarrasIguales = 1;
    b->tipo = tipo;
    b->xorg = xorg;
    b->xext = xext;
    b->barra.numPuntos = 2;
    b->barra.punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
    b->barra.punto[0].despl.dl = xorg;
    b->barra.punto[1].despl.dl = xext;
    b->barra.indDiam = indDiam;
    arr_AnyadirPuntero(lista(&p->barras), b);
}

void prueba_portico_estribo(struct portico *p, uint16_t viga, double dl_org, double dl_ext)
{
    struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
    e->numEstribosIguales = 1;
    e->tipo = BARRA_ESTR;
    e->viga = viga;
    e->dl_org = dl_org;
    e->dl_ext = dl_ext;
    arr_AnyadirPuntero(lista(&p->estribos), e);
}

// Only the second point gets a dl: the first stays at 0 from the zeroed allocation, so the bar
// runs from dl 0 to 1.
void prueba_portico_celosia(struct portico *p, double ancho, double alto)
{
    struct celosia *c = (struct celosia *)mem_calloc(1, sizeof *c);
    c->numCelosiasIguales = 1;
    c->ancho = ancho;
    c->alto = alto;
    c->barra.numPuntos = 2;
    c->barra.punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
    c->barra.punto[1].despl.dl = 1.0;
    arr_AnyadirPuntero(lista(&p->celosias), c);
}

// A one-entry name array holding its own duplicate of the text, so callers may pass a local
// buffer.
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
    // n spans need n + 1 vertices: with n = 2 and l = 5 they lie at x = 0, 5 and 10.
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
        // 0 would be the index of the frame's first node, so USHRT_MAX marks the ends as having
        // none.
        t.indNudoOrg = t.indNudoExt = USHRT_MAX;
        t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.30;
        t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.60;
    }
    return p;
}

// Appends a node by moving the array to a block one larger, so pointers into p->nudo taken before
// the call are no longer valid.
void prueba_portico_pilar(struct portico *p, uint16_t vertice, double dl, double anchox, const char *ref)
{
    struct nudo *n = (struct nudo *)mem_calloc((size_t)p->numNudos + 1, sizeof *n);
    if (p->nudo != NULL) {
        // A shallow copy: the names and column sections of the earlier nodes pass to the new
        // block, so only the old array is freed.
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
    // A column born at the beam starts at the beam's bottom face.
    if (p->numVigas > 0) {
        // The last vertex has no span starting at it and takes the one before: with 2 spans,
        // vertex 2 reads span 1, and a depth of 0.60 gives -0.60.
        const uint16_t v = vertice < p->numVigas ? vertice : (uint16_t)(p->numVigas - 1);
        u.datosPilar.dz_cambio_seccion = -p->tramo[v].datosTNormal.origen.alto;
    }
    u.datosPilar.numTramos = 1;
    u.datosPilar.tramo = (struct tramo_pilar *)mem_calloc(1, sizeof(struct tramo_pilar));
    u.datosPilar.tramo[0].tipoPil = pil_RECT;
    u.datosPilar.tramo[0].sr.anchox = anchox;
    u.datosPilar.tramo[0].sr.anchoy = anchox;
    p->nudo = n;
    p->numNudos++;
}

void prueba_portico_brochal(struct portico *p, uint16_t vertice, double dl, double ancho, double alto,
                            const char *ref)
{
    // Reuses the column's append, then turns the new last node into a brochal. The 0.3 goes only
    // into the section array freed below; vertice, dl and ref remain.
    prueba_portico_pilar(p, vertice, dl, 0.3, ref);
    struct nudo &u = p->nudo[p->numNudos - 1];
    // Must come before the node's data is cleared and refilled, while the pointer can still be
    // read.
    mem_free(u.datosPilar.tramo);
    std::memset(&u.datosBrochal, 0, sizeof u.datosBrochal);
    u.tipoNudo = NUD_BROCHAL;
    struct tramo &b = u.datosBrochal;
    b.tipoViga = VIG_TNORMAL;
    // The two offsets place the ends 0.30 apart, centred on the node.
    b.despOrigen = {0.0, -0.15, 0.0};
    b.despExtremo = {0.0, 0.15, 0.0};
    b.indNudoOrg = b.indNudoExt = USHRT_MAX;
    b.datosTNormal.origen.ancho = b.datosTNormal.extremo.ancho = ancho;
    b.datosTNormal.origen.alto = b.datosTNormal.extremo.alto = alto;
}
