// vigdatos.cpp - the frame stream and the records of a frame's
// reinforcement (vigdatos.h).
#include "vigdatos.h"

#include <climits>
#include <cstring>
#include <initializer_list>

#include "array.h"
#include "datmater.h"
#include "idxdatos.h"
#include "portico.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdib.h"
#include "vigpasos.h"
#include "vigtramo.h"

#define MODULO_FUENTE "vigdatos.cpp (PORTICO)"

#define VIG_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define VIG_TEXTO_VERSION_ANTIGUA 102

#define MAX_VIGAS 255   // the bar schedule keeps span numbers in a byte

// Fewest bytes an element of each list takes in any version: a count is
// checked against them before its array is allocated.
#define MIN_VERTICE 24u
// These are lower bounds, not exact sizes, so passing the test only keeps an allocation in
// proportion to the bytes that remain. With 600 bytes left a stream can announce at most 2 spans,
// and a count of 3 is refused before any memory is asked for.
#define MIN_TRAMO 300u
#define MIN_NUDO 14u
#define MIN_VIBRADOR 18u
#define MIN_BARRA 50u
#define MIN_ESTRIBO 50u
#define MIN_CELOSIA 28u
// The shortest layout is the upper span (2 bytes) and its abscissa (8 bytes). The lower end, the
// text and the intervals arrive with later versions, so they must not be added to this figure or
// old streams would be refused.
#define MIN_SECCION 10u
#define MIN_CADENA 2u
#define MIN_TACON 52u
#define MIN_AREA 32u
#define MIN_PIEZA 10u
// A span number of 2 bytes plus three doubles of 8. Streams before version 10 take 50 bytes a
// point and those from version 19 take 28, so 26 holds for them all.
#define MIN_PUNTO 26u
#define MIN_DESPL 24u
#define MIN_PUNTO2D 16u
// The point count and the four closing words, 2 bytes each. The points are left out here because
// l_polilinea checks them on its own against MIN_PUNTO.
#define MIN_POLILINEA 10u

// The reason for the last refused reading, shared by the whole module. vig_lee_datos_portico
// clears it on entry, so it has to be fetched before the next reading. A refused writing leaves it
// alone and reports its reason through aviso_interno.
static const char *s_error = NULL;
// Set once an old stream has been announced, so that loading many old frames warns a single time
// until vig_rearma_aviso_version clears it.
static BOOL s_avisado_version = FALSO;

const char *vig_error_datos_portico(void) { return s_error != NULL ? s_error : ""; }
void vig_rearma_aviso_version(void) { s_avisado_version = FALSO; }

// --- the records -------------------------------------------------------------------

void vig_libera_datos_barra(struct datos_barra *b)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    ASERTO((b->numPuntos == 0) == (b->punto == NULL));
    if (b->punto != NULL) mem_free(b->punto);
    // Pointer and count are cleared together to keep them in step, and a second call then finds
    // nothing to free. The record itself stays, because it is embedded in a bar or lattice or is
    // an element of a stirrup's table.
    b->punto = NULL;
    b->numPuntos = 0;
}

// NULL is a normal argument: a bar or lattice that stands alone has no offset table.
static void libera_desplaz(struct desplaz *d)
{
    if (d == NULL) return;
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
}

// The argument is a void pointer because deshaz passes this function to arr_DestruirPunteros as
// the element destructor. It frees the record too, so it must only get bars allocated on their
// own, as lee_portico does.
void vig_libera_barra(void *p)
{
    struct barra *b = (struct barra *)p;
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    libera_desplaz(b->desplBarrasIguales);
    vig_libera_datos_barra(&b->barra);
    mem_free(b);
}

void vig_libera_estribo(void *p)
{
    struct estribo *e = (struct estribo *)p;
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    ASERTO((e->numBarras == 0) == (e->barra == NULL));
    if (e->barra != NULL) {
        // The shapes sit by value in a single table, so the points of each one go first and then
        // the table as one block.
        for (uint16_t i = 0; i < e->numBarras; i++) vig_libera_datos_barra(&e->barra[i]);
        mem_free(e->barra);
    }
    mem_free(e);
}

void vig_libera_celosia(void *p)
{
    struct celosia *c = (struct celosia *)p;
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    libera_desplaz(c->desplCelosiasIguales);
    vig_libera_datos_barra(&c->barra);
    mem_free(c);
}

// Coordinates are compared through PORT_IGUALES rather than ==, in this and in the other
// comparisons of lengths.
static BOOL despl_iguales(const struct despl_t &a, const struct despl_t &b)
{
    return PORT_IGUALES(a.dl, b.dl) && PORT_IGUALES(a.dt, b.dt) && PORT_IGUALES(a.dz, b.dz);
}

static BOOL desplaz_iguales(const struct desplaz *a, const struct desplaz *b)
{
    // Two missing tables are equal, while a missing one never equals a present one. Past this line
    // both pointers can be dereferenced.
    if (a == NULL || b == NULL) return a == b;
    if (a->numDespl != b->numDespl) return FALSO;
    for (uint16_t i = 0; i < a->numDespl; i++)
        if (!despl_iguales(a->despl[i], b->despl[i])) return FALSO;
    return CIERTO;
}

// Compares steel, diameter, long segment and the points in order. The fields posicion and ajuste
// take no part, so two bars that differ only in their mark number count as equal. The same outline
// listed from the other end counts as different.
BOOL vig_son_iguales_datos_barra(const struct datos_barra *a, const struct datos_barra *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->indAcero != b->indAcero || a->indDiam != b->indDiam || a->numPuntos != b->numPuntos ||
        a->indSegLong != b->indSegLong)
        return FALSO;
    for (uint16_t i = 0; i < a->numPuntos; i++)
        if (a->punto[i].viga != b->punto[i].viga || !despl_iguales(a->punto[i].despl, b->punto[i].despl))
            return FALSO;
    return CIERTO;
}

BOOL vig_son_iguales_barras(const struct barra *a, const struct barra *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->numBarrasIguales != b->numBarrasIguales) return FALSO;
    // The offsets matter only for groups of two or more. For a single bar the pointer is not
    // looked at.
    if (a->numBarrasIguales > 1 && !desplaz_iguales(a->desplBarrasIguales, b->desplBarrasIguales)) return FALSO;
    // The state flags, the end abscissas xorg and xext and the computed anchorages are left out,
    // so a bar can equal another whose calculada or modificada differs.
    return a->indSerieVigas == b->indSerieVigas && a->tipo == b->tipo && a->tipo_extendido == b->tipo_extendido &&
           a->capa == b->capa && a->cota_conocida_org == b->cota_conocida_org &&
           a->cota_conocida_ext == b->cota_conocida_ext && vig_son_iguales_datos_barra(&a->barra, &b->barra);
}

// The flags sin_solucion, marca and modificado are not compared. The group offset is compared
// whatever the count, because a stirrup holds one displacement by value instead of a table. Equal
// numBarras is settled before the loop, which indexes both tables with the same counter.
BOOL vig_son_iguales_estribos(const struct estribo *a, const struct estribo *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->numEstribosIguales != b->numEstribosIguales ||
        !despl_iguales(a->desplEstribosIguales, b->desplEstribosIguales) || a->indSerieVigas != b->indSerieVigas ||
        a->tipo != b->tipo || a->ind_diam != b->ind_diam || a->ind_acero != b->ind_acero || a->viga != b->viga ||
        !PORT_IGUALES(a->dl_org, b->dl_org) || !PORT_IGUALES(a->dl_ext, b->dl_ext) ||
        a->num_cercos != b->num_cercos || a->cant_cercos != b->cant_cercos || a->num_ramas != b->num_ramas ||
        a->cant_ramas != b->cant_ramas || a->numBarras != b->numBarras)
        return FALSO;
    for (uint16_t i = 0; i < a->numBarras; i++)
        if (!vig_son_iguales_datos_barra(&a->barra[i], &b->barra[i])) return FALSO;
    return CIERTO;
}

BOOL vig_son_iguales_celosias(const struct celosia *a, const struct celosia *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->numCelosiasIguales != b->numCelosiasIguales) return FALSO;
    if (a->numCelosiasIguales > 1 && !desplaz_iguales(a->desplCelosiasIguales, b->desplCelosiasIguales))
        return FALSO;
    // The flags marca, modificada and refuerzo play no part in the result.
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto) &&
           a->tipo_celosia == b->tipo_celosia && vig_son_iguales_datos_barra(&a->barra, &b->barra);
}

// --- writing -------------------------------------------------------------------------
// The frame is checked whole first, so that a refusal appends nothing.

static const char *comprueba_cadenas(uint16_t n, char *const *l)
{
    // Count and table must agree in both directions: names without a table would be dereferenced
    // by g_cadenas, and a table with a zero count would be lost without notice.
    if ((n == 0) != (l == NULL)) return "lista de nombres sin su tabla";
    for (uint16_t i = 0; i < n; i++)
        if (l[i] == NULL) return "nombre nulo";
    return NULL;
}

// Serves the frame's own spans and also the span data kept inside a NUD_BROCHAL node, since
// g_tramo writes both.
static const char *comprueba_tramo(const struct tramo &t)
{
    if (t.tipoViga != VIG_TNORMAL) return "tipo de viga desconocido";
    if ((t.numTaconesPretensados == 0) != (t.taconPretensado == NULL)) return "tacones sin su tabla";
    return comprueba_cadenas(t.numNombres, t.nombre);
}

static const char *comprueba_polilinea(const struct datos_barra &b)
{
    if (b.numPuntos == 0 || b.punto == NULL) return "polil\xa1nea sin puntos";
    return NULL;
}

static const char *comprueba_desplaz(uint16_t n, const struct desplaz *d)
{
    if (n == 0) return "cuenta de iguales nula";
    // Offsets exist exactly when the group has more than one element. A count of 1 with a table is
    // refused as well, because the writer emits the table only for counts above 1 and would drop
    // it.
    if ((n > 1) != (d != NULL)) return "desplazamientos de iguales que no casan con la cuenta";
    if (d != NULL && (d->numDespl == 0) != (d->despl == NULL)) return "desplazamientos sin su tabla";
    return NULL;
}

// Returns the first reason found, or NULL when the frame can be written. The g_ functions follow
// tables and pointers without testing them again, so a new pointer in the records needs its test
// here before it is written.
static const char *comprueba_portico(const struct portico *p)
{
    const char *e = NULL;
    if (p->numVigas == 0 || p->vertices == NULL || p->tramo == NULL) return "p\xa2rtico sin tramos";
    for (uint16_t i = 0; i < p->numVigas && e == NULL; i++) e = comprueba_tramo(p->tramo[i]);
    if (e == NULL && (p->numNudos == 0) != (p->nudo == NULL)) e = "nudos sin su tabla";
    for (uint16_t i = 0; i < p->numNudos && e == NULL; i++) {
        const struct nudo &n = p->nudo[i];
        e = comprueba_cadenas(n.numRefs, n.ref);
        if (e != NULL) break;
        // The node kind decides which data are looked at, and an unknown kind is refused because
        // the writer treats whatever is not NUD_PILAR as NUD_BROCHAL.
        if (n.tipoNudo == NUD_PILAR) {
            const struct datos_pilar &d = n.datosPilar;
            if ((d.numTramos == 0) != (d.tramo == NULL)) e = "piezas de pilar sin su tabla";
            for (uint16_t t = 0; t < d.numTramos && e == NULL; t++)
                if (d.tramo[t].tipoPil != pil_RECT && d.tramo[t].tipoPil != pil_CIRC) e = "tipo de pilar desconocido";
        } else if (n.tipoNudo == NUD_BROCHAL)
            e = comprueba_tramo(n.datosBrochal);
        else
            e = "tipo de nudo desconocido";
    }
    if (e == NULL && (p->numVibradores == 0) != (p->vibrador == NULL)) e = "vibradores sin su tabla";
    // A NULL list is accepted and stands for an empty one, here and for stirrups and lattices.
    // num_lista gives the writer the same reading.
    for (uint32_t i = 0; e == NULL && p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b == NULL) return "barra nula";
        e = comprueba_desplaz(b->numBarrasIguales, b->desplBarrasIguales);
        if (e == NULL) e = comprueba_polilinea(b->barra);
    }
    for (uint32_t i = 0; e == NULL && p->estribos != NULL && i < arr_GetNumElementos(p->estribos); i++) {
        const struct estribo *s = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        if (s == NULL) return "estribo nulo";
        if ((s->numBarras == 0) != (s->barra == NULL)) e = "formas de estribo sin su tabla";
        for (uint16_t k = 0; k < s->numBarras && e == NULL; k++) e = comprueba_polilinea(s->barra[k]);
    }
    for (uint32_t i = 0; e == NULL && p->celosias != NULL && i < arr_GetNumElementos(p->celosias); i++) {
        const struct celosia *c = (const struct celosia *)arr_GetPuntero(p->celosias, i);
        // The literal is split on purpose: a hex escape swallows each hex digit that follows it,
        // so in one piece the letter a would become part of the escape.
        if (c == NULL) return "celos\xa1" "a nula";
        e = comprueba_desplaz(c->numCelosiasIguales, c->desplCelosiasIguales);
        if (e == NULL) e = comprueba_polilinea(c->barra);
    }
    if (e == NULL && (p->numSeccionesSobreViga == 0) != (p->seccionSobreViga == NULL)) e = "secciones sin su tabla";
    if (e == NULL && (p->numSeccionesDerecha == 0) != (p->seccionDerecha == NULL)) e = "secciones sin su tabla";
    if (e == NULL) e = comprueba_cadenas(p->numNombres, p->nombre);
    return e;
}

static void g_despl(const struct despl_t &x, idx_datos_t *d)
{
    idx_graba_double(x.dl, d);
    idx_graba_double(x.dt, d);
    idx_graba_double(x.dz, d);
}

static void g_cadenas(uint16_t n, char *const *l, idx_datos_t *d)
{
    idx_graba_ushort(n, d);
    for (uint16_t i = 0; i < n; i++) idx_graba_cadena(l[i], d);
}

// The order dl_org, dl_ext, val_nec, val_real is the one l_area reads. Each g_ function has an l_
// counterpart and the two must change together, since the stream carries no field names.
static void g_area(const struct area &a, idx_datos_t *d)
{
    for (double v : {a.dl_org, a.dl_ext, a.val_nec, a.val_real}) idx_graba_double(v, d);
}

static void g_seccion(const struct seccion &s, idx_datos_t *d)
{
    idx_graba_double(s.ancho, d);
    idx_graba_double(s.alto, d);
    // Left wing before right wing, five measures each, so a section takes 2 + 2 * 5 = 12 doubles,
    // or 96 bytes.
    for (const struct ala *a : {&s.ala_izq, &s.ala_der})
        for (double v : {a->ancho, a->alto, a->enrase_arriba, a->incr_alto_arriba, a->incr_alto_abajo})
            idx_graba_double(v, d);
}

// Writes the fields without conditions, in the layout of the current version. Only l_tramo
// branches on the version, so a field added here needs a higher VIG_VERSION_PORTICO and a matching
// test there, or streams already stored would be read out of step.
static void g_tramo(const struct tramo &t, idx_datos_t *d)
{
    g_despl(t.despOrigen, d);
    g_despl(t.despExtremo, d);
    idx_graba_ushort(t.tipoViga, d);
    idx_graba_ushort(t.tipoVigaEx, d);
    g_cadenas(t.numNombres, t.nombre, d);
    idx_graba_double(t.macizadoOrigen, d);
    idx_graba_double(t.macizadoExtremo, d);
    idx_graba_ushort(t.numTaconesPretensados, d);
    for (uint16_t i = 0; i < t.numTaconesPretensados; i++) {
        g_despl(t.taconPretensado[i].despOrigen, d);
        g_despl(t.taconPretensado[i].despExtremo, d);
        idx_graba_ushort(t.taconPretensado[i].familia, d);
        idx_graba_ushort(t.taconPretensado[i].tipo, d);
    }
    idx_graba_ushort(t.indNudoOrg, d);
    idx_graba_ushort(t.indNudoExt, d);
    idx_graba_double(t.longitudes[0], d);
    idx_graba_double(t.longitudes[1], d);
    idx_graba_bool(t.calculado, d);
    idx_graba_double(t.flecha, d);
    idx_graba_double(t.flechaSCU, d);
    // Three groups of three areas go out in the fixed order upper, lower, stirrups, with no count
    // in front because both sides know there are nine.
    for (const struct area *g : {t.area_sup, t.area_inf, t.area_est})
        for (int i = 0; i < 3; i++) g_area(g[i], d);
    // A missing list is written as a count of 0, and the reader leaves the pointer NULL for a
    // count of 0, so both sides agree on the empty case.
    const uint32_t na = t.areasEstribos != NULL ? arr_GetNumElementos(t.areasEstribos) : 0;
    idx_graba_ulong(na, d);
    for (uint32_t i = 0; i < na; i++) g_area(*(const struct area *)arr_GetPuntero(t.areasEstribos, i), d);
    g_seccion(t.datosTNormal.origen, d);
    g_seccion(t.datosTNormal.extremo, d);
    idx_graba_ushort(t.indSerieViga, d);
    idx_graba_bool(t.es_vuelo, d);
}

static void g_polilinea(const struct datos_barra &b, idx_datos_t *d)
{
    // The count comes first and the four words about the whole bar come after the points, so a
    // reader has to go through the points to reach the diameter.
    idx_graba_ushort(b.numPuntos, d);
    for (uint16_t i = 0; i < b.numPuntos; i++) {
        idx_graba_ushort(b.punto[i].viga, d);
        g_despl(b.punto[i].despl, d);
        idx_graba_ushort((uint16_t)b.punto[i].ajuste, d);
    }
    idx_graba_ushort(b.indDiam, d);
    idx_graba_ushort(b.indAcero, d);
    idx_graba_ushort(b.posicion, d);
    idx_graba_ushort(b.indSegLong, d);
}

static void g_desplaz(const struct desplaz *x, idx_datos_t *d)
{
    idx_graba_ushort(x->numDespl, d);
    for (uint16_t i = 0; i < x->numDespl; i++) g_despl(x->despl[i], d);
}

// Lets a NULL list pass as an empty one, so that the loops over bars, stirrups, lattices and
// intervals need no test of their own.
static uint32_t num_lista(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }

static void g_seccion_portico(const struct seccion_portico &s, idx_datos_t *d)
{
    idx_graba_ushort(s.viga_sup, d);
    idx_graba_double(s.dl_sup, d);
    idx_graba_ushort(s.viga_inf, d);
    idx_graba_double(s.dl_inf, d);
    // A section without text is stored as an empty string. l_seccion_portico turns blank text back
    // into NULL, which keeps the two forms equivalent.
    idx_graba_cadena(s.texto != NULL ? s.texto : "", d);
    const uint32_t n = num_lista(s.intervalos);
    idx_graba_ulong(n, d);
    for (uint32_t i = 0; i < n; i++) {
        double x = 0, y = 0;
        arr_GetPunto2D(s.intervalos, i, &x, &y);
        idx_graba_double(x, d);
        idx_graba_double(y, d);
    }
}

// Appends the frame to the stream in the current layout, and returns FALSO without writing a byte
// when comprueba_portico objects. The order of the blocks is the format itself: vertices, spans,
// nodes, vibrators, bars, stirrups, lattices, both lists of sections, names and the two closing
// values.
BOOL vig_graba_datos_portico(const struct portico *p, struct idx_datos_t *d)
{
    ASERTO(p != NULL && d != NULL);
    if (p == NULL || d == NULL) return FALSO;
    const char *e = comprueba_portico(p);
    if (e != NULL) {
        aviso_interno("P\xa2rtico no grabado: %s", FALSO, e);
        return FALSO;
    }
    // Marker and version lead, because lee_portico needs the version before it can interpret what
    // follows.
    idx_graba_ushort(VIG_MARCA_PORTICO, d);
    idx_graba_ushort(VIG_VERSION_PORTICO, d);
    idx_graba_ushort(p->numVigas, d);
    // The bound is inclusive: n spans are joined by n + 1 vertices, so 3 spans write 4 vertices.
    // No separate vertex count is stored.
    for (uint16_t i = 0; i <= p->numVigas; i++)
        for (double v : {p->vertices[i].x, p->vertices[i].y, p->vertices[i].z}) idx_graba_double(v, d);
    for (uint16_t i = 0; i < p->numVigas; i++) g_tramo(p->tramo[i], d);
    idx_graba_ushort(p->numNudos, d);
    for (uint16_t i = 0; i < p->numNudos; i++) {
        const struct nudo &n = p->nudo[i];
        idx_graba_ushort((uint16_t)n.tipoNudo, d);
        idx_graba_ushort(n.vertice, d);
        idx_graba_double(n.dl, d);
        g_cadenas(n.numRefs, n.ref, d);
        if (n.tipoNudo == NUD_PILAR) {
            const struct datos_pilar &c = n.datosPilar;
            idx_graba_ushort((uint16_t)c.posicion, d);
            idx_graba_double(c.dt, d);
            idx_graba_bool(c.apeado, d);
            idx_graba_bool(c.existe_arriba, d);
            idx_graba_bool(c.existe_abajo, d);
            idx_graba_double(c.angulo, d);
            idx_graba_double(c.dz_cambio_seccion, d);
            idx_graba_ushort(c.numTramos, d);
            for (uint16_t t = 0; t < c.numTramos; t++) {
                idx_graba_ushort((uint16_t)c.tramo[t].tipoPil, d);
                // A rectangular piece takes two doubles and a circular one takes a single double,
                // so the kind must be written before the size for the reader to know how much to
                // take.
                if (c.tramo[t].tipoPil == pil_RECT) {
                    idx_graba_double(c.tramo[t].sr.anchox, d);
                    idx_graba_double(c.tramo[t].sr.anchoy, d);
                } else
                    idx_graba_double(c.tramo[t].sc.diam, d);
            }
        } else
            g_tramo(n.datosBrochal, d);
    }
    idx_graba_ushort(p->numVibradores, d);
    for (uint16_t i = 0; i < p->numVibradores; i++) {
        idx_graba_ushort(p->vibrador[i].viga, d);
        idx_graba_double(p->vibrador[i].posicion, d);
        idx_graba_double(p->vibrador[i].diametro, d);
    }
    idx_graba_ulong(num_lista(p->barras), d);
    for (uint32_t i = 0; i < num_lista(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        idx_graba_bool(b->calculada, d);
        idx_graba_bool(b->modificada, d);
        idx_graba_bool(b->sin_ajuste, d);
        idx_graba_ushort(b->numBarrasIguales, d);
        // A single bar writes no table at all, not even a zero count. l_desplaz relies on this and
        // returns without reading when the count is 1.
        if (b->numBarrasIguales > 1) g_desplaz(b->desplBarrasIguales, d);
        idx_graba_ushort(b->indSerieVigas, d);
        idx_graba_ushort((uint16_t)b->tipo, d);
        idx_graba_ushort((uint16_t)b->tipo_extendido, d);
        idx_graba_ushort(b->capa, d);
        idx_graba_bool(b->cota_conocida_org, d);
        idx_graba_bool(b->cota_conocida_ext, d);
        for (double v : {b->xorg, b->xext, b->ancl_izq_calc, b->ancl_der_calc}) idx_graba_double(v, d);
        g_polilinea(b->barra, d);
    }
    idx_graba_ulong(num_lista(p->estribos), d);
    for (uint32_t i = 0; i < num_lista(p->estribos); i++) {
        const struct estribo *s = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        idx_graba_bool(s->sin_solucion, d);
        idx_graba_bool(s->marca, d);
        idx_graba_bool(s->modificado, d);
        idx_graba_ushort(s->numEstribosIguales, d);
        // One displacement serves the whole group and is written even when the count is 1, unlike
        // the tables of bars and lattices.
        g_despl(s->desplEstribosIguales, d);
        idx_graba_ushort(s->indSerieVigas, d);
        idx_graba_ushort((uint16_t)s->tipo, d);
        idx_graba_ushort(s->ind_diam, d);
        idx_graba_ushort(s->ind_acero, d);
        idx_graba_ushort(s->viga, d);
        idx_graba_double(s->dl_org, d);
        idx_graba_double(s->dl_ext, d);
        for (uint16_t v : {s->num_cercos, s->cant_cercos, s->num_ramas, s->cant_ramas}) idx_graba_ushort(v, d);
        idx_graba_ushort(s->numBarras, d);
        for (uint16_t k = 0; k < s->numBarras; k++) g_polilinea(s->barra[k], d);
    }
    idx_graba_ulong(num_lista(p->celosias), d);
    for (uint32_t i = 0; i < num_lista(p->celosias); i++) {
        const struct celosia *c = (const struct celosia *)arr_GetPuntero(p->celosias, i);
        idx_graba_bool(c->marca, d);
        idx_graba_bool(c->modificada, d);
        idx_graba_ushort(c->numCelosiasIguales, d);
        if (c->numCelosiasIguales > 1) g_desplaz(c->desplCelosiasIguales, d);
        idx_graba_double(c->ancho, d);
        idx_graba_double(c->alto, d);
        idx_graba_ushort(c->tipo_celosia, d);
        idx_graba_bool(c->refuerzo, d);
        g_polilinea(c->barra, d);
    }
    idx_graba_ushort(p->numSeccionesSobreViga, d);
    for (uint16_t i = 0; i < p->numSeccionesSobreViga; i++) g_seccion_portico(p->seccionSobreViga[i], d);
    idx_graba_ushort(p->numSeccionesDerecha, d);
    for (uint16_t i = 0; i < p->numSeccionesDerecha; i++) g_seccion_portico(p->seccionDerecha[i], d);
    g_cadenas(p->numNombres, p->nombre, d);
    idx_graba_bool(p->esCimentacion, d);
    // The signed position travels as its 32-bit pattern and the reader casts it back, so -1
    // survives the trip.
    idx_graba_ulong((uint32_t)p->posFicheroFlechas, d);
    return CIERTO;
}

// --- reading -------------------------------------------------------------------------
// The bytes are read in place, never past the buffer's end: the first
// check that fails marks the reader broken with its reason, every later
// read gives zeros, and the frame is refused.

namespace {

// A cursor over bytes that belong to the stream. Between calls pos never exceeds fin, which keeps
// the subtraction in hay from wrapping. Once error is set no read advances, so callers can run
// through several fields and test roto only before they loop, allocate or follow a pointer.
struct lector_t {
    const BYTE *bytes;
    uint32_t fin, pos;
    uint16_t version;
    const char *error;

    BOOL roto() const { return error != NULL; }
    void falla(const char *motivo)
    {
        // Only the first reason is kept, because later failures are often just consequences of the
        // zeros returned after it.
        if (error == NULL) error = motivo;
    }
    BOOL hay(uint64_t n)
    {
        if (roto()) return FALSO;
        // The request is compared with what is left instead of adding it to pos, as that sum could
        // wrap in 32 bits. Asking for exactly the remaining bytes is allowed.
        if (n > (uint64_t)(fin - pos)) {
            falla("faltan datos");
            return FALSO;
        }
        return CIERTO;
    }
    // Whether n elements of at least min bytes each can still follow.
    BOOL caben(uint64_t n, uint32_t min) { return hay(n * min); }
    uint16_t u16()
    {
        if (!hay(2)) return 0;
        // Words are stored low byte first and put together by hand, so the result does not depend
        // on the machine's byte order or alignment. The bytes 34 12 in hex give 0x1234.
        uint16_t v = (uint16_t)(bytes[pos] | bytes[pos + 1] << 8);
        pos += 2;
        return v;
    }
    uint32_t u32()
    {
        if (!hay(4)) return 0;
        uint32_t v = (uint32_t)bytes[pos] | (uint32_t)bytes[pos + 1] << 8 | (uint32_t)bytes[pos + 2] << 16 |
                     (uint32_t)bytes[pos + 3] << 24;
        pos += 4;
        return v;
    }
    double real()
    {
        if (!hay(8)) return 0;
        uint64_t v = 0;
        // Goes from the highest byte down, so that the first byte in the stream ends up lowest.
        // The bits are then copied into the double with memcpy, since reading them through a cast
        // pointer would break the aliasing rules.
        for (int i = 7; i >= 0; i--) v = v << 8 | bytes[pos + i];
        pos += 8;
        double r;
        std::memcpy(&r, &v, sizeof r);
        return r;
    }
    // A size or length: finite and not negative.
    double medida()
    {
        double v = real();
        // The comparison is negated so that a NaN fails too; written as v < 0 it would let a NaN
        // through.
        if (!(v >= 0.0)) falla("medida negativa");
        return v;
    }
    BOOL booleano()
    {
        if (!hay(1)) return FALSO;
        const BYTE b = bytes[pos++];
        if (b > 1) falla("booleano que no es 0 ni 1");
        return b == 1 ? CIERTO : FALSO;
    }
    // A new string, or NULL when broken.
    char *cadena()
    {
        // The stream stores a length word and the bytes without a terminator. An empty string is
        // valid and gives an allocated one-byte string, so NULL always means a broken reader. The
        // caller owns the result.
        const uint16_t n = u16();
        if (!hay(n)) return NULL;
        // A zero inside the text would make the C string shorter than its stored length, and the
        // rest would vanish the next time the frame is written.
        if (std::memchr(bytes + pos, '\0', n) != NULL) {
            falla("cadena con un car\xa0" "cter nulo");
            return NULL;
        }
        char *c = (char *)mem_malloc((size_t)n + 1);
        std::memcpy(c, bytes + pos, n);
        c[n] = '\0';
        pos += n;
        return c;
    }
    void despl(struct despl_t *x)
    {
        x->dl = real();
        x->dt = real();
        x->dz = real();
    }
};

}  // namespace

static void l_cadenas(lector_t &l, uint16_t *num, char ***lista)
{
    const uint16_t n = l.u16();
    // When nothing is read the caller's fields stay untouched, so the record must arrive zeroed.
    if (n == 0 || !l.caben(n, MIN_CADENA)) return;
    *lista = (char **)mem_calloc(n, sizeof(char *));
    *num = n;
    // The loop goes on after a failure on purpose. The count is already set, so each place gets a
    // real string and the cleanup can free n names without meeting a NULL.
    for (uint16_t i = 0; i < n; i++) {
        (*lista)[i] = l.cadena();
        if ((*lista)[i] == NULL) (*lista)[i] = cad_duplica("");   // broken: freed with the rest
    }
}

static void l_area(lector_t &l, struct area *a)
{
    a->dl_org = l.real();
    a->dl_ext = l.real();
    a->val_nec = l.medida();
    a->val_real = l.medida();
}

static void l_seccion(lector_t &l, struct seccion *s)
{
    s->ancho = l.medida();
    s->alto = l.medida();
    for (struct ala *a : {&s->ala_izq, &s->ala_der})
        for (double *v : {&a->ancho, &a->alto, &a->enrase_arriba, &a->incr_alto_arriba, &a->incr_alto_abajo})
            *v = l.medida();
}

static void l_tramo(lector_t &l, struct tramo *t)
{
    const uint16_t v = l.version;
    // USHRT_MAX means that no node is attached. It is set before any early return, and it remains
    // the value for streams before version 9, which do not store the indices; a zero would point
    // at the first node.
    t->indNudoOrg = t->indNudoExt = USHRT_MAX;
    // lee_portico admits versions from 2 up, but a frame has at least one span, so streams of
    // versions 2 to 4 end here.
    if (v < 5) {
        l.falla("tramo de una versi\xa2n anterior a la 5");
        return;
    }
    l.despl(&t->despOrigen);
    l.despl(&t->despExtremo);
    t->tipoViga = l.u16();
    if (t->tipoViga != VIG_TNORMAL) {
        l.falla("tipo de viga desconocido");
        return;
    }
    if (v >= 7) t->tipoVigaEx = l.u16();
    l_cadenas(l, &t->numNombres, &t->nombre);
    t->macizadoOrigen = l.medida();
    t->macizadoExtremo = l.medida();
    const uint16_t nt = l.u16();
    // A span has at most one block, and a vig_PRETENSADA span exactly one. Recording the failure
    // is enough to prevent the allocation below, because caben answers FALSO once the reader is
    // broken.
    if (nt > 1 || (t->tipoVigaEx == vig_PRETENSADA && nt != 1)) l.falla("tacones que no casan con el tipo de tramo");
    if (nt > 0 && l.caben(nt, MIN_TACON)) {
        t->taconPretensado = (struct tacon_pretensado *)mem_calloc(nt, sizeof *t->taconPretensado);
        t->numTaconesPretensados = nt;
        for (uint16_t i = 0; i < nt; i++) {
            struct tacon_pretensado &c = t->taconPretensado[i];
            l.despl(&c.despOrigen);
            l.despl(&c.despExtremo);
            c.familia = l.u16();
            c.tipo = l.u16();
            if (c.familia >= CHAR_MAX || c.tipo >= CHAR_MAX) l.falla("familia o tipo de tac\xa2n fuera de rango");
        }
    }
    if (v >= 9) {
        t->indNudoOrg = l.u16();
        t->indNudoExt = l.u16();
    }
    if (v >= 8) {
        t->longitudes[0] = l.real();
        t->longitudes[1] = l.real();
    }
    t->calculado = l.booleano();
    t->flecha = l.real();
    t->flechaSCU = l.real();
    for (struct area *g : {t->area_sup, t->area_inf, t->area_est})
        for (int i = 0; i < 3; i++) l_area(l, &g[i]);
    const uint32_t na = l.u32();
    if (na > 0 && l.caben(na, MIN_AREA)) {
        t->areasEstribos = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t i = 0; i < na && !l.roto(); i++) {
            struct area *a = (struct area *)mem_calloc(1, sizeof *a);
            // The area joins the list before it is filled, so the span already owns it if the
            // reading fails halfway.
            arr_AnyadirPuntero(t->areasEstribos, a);
            l_area(l, a);
        }
    }
    l_seccion(l, &t->datosTNormal.origen);
    l_seccion(l, &t->datosTNormal.extremo);
    t->indSerieViga = l.u16();
    // Older streams leave es_vuelo at the zero given by mem_calloc. Fields added by later versions
    // depend on their record being zeroed in this way.
    if (v >= 17) t->es_vuelo = l.booleano();
}

// A stirrup shape has no long segment (USHRT_MAX), which it may say.
static void l_polilinea(lector_t &l, struct datos_barra *b, uint16_t num_vigas, bool sin_largo = false)
{
    const uint16_t v = l.version;
    const uint16_t n = l.u16();
    if (n < 2) {
        l.falla("polil\xa1nea de menos de dos puntos");
        return;
    }
    if (!l.caben(n, MIN_PUNTO)) return;
    b->punto = (struct punto *)mem_calloc(n, sizeof *b->punto);
    b->numPuntos = n;
    for (uint16_t i = 0; i < n && !l.roto(); i++) {
        struct punto &p = b->punto[i];
        p.viga = l.u16();
        // The span number is checked here because later code uses it as an index into the frame's
        // spans, as recalcula_extension does through vig_origen_tramo.
        if (p.viga >= num_vigas) l.falla("punto en un tramo que no existe");
        l.despl(&p.despl);
        // Old points carry a second displacement that is no longer kept. It must still be read, or
        // the next point would start 24 bytes too early.
        if (v < 10) {
            struct despl_t sobra;
            l.despl(&sobra);
        }
        if (v >= 19) p.ajuste = l.u16();
    }
    b->indDiam = l.u16();
    b->indAcero = l.u16();
    b->posicion = l.u16();
    b->indSegLong = l.u16();
    // indSegLong names the segment from that point to the next one, so n points allow 0 to n - 2.
    // With 4 points, 2 passes and 3 is refused. This is what lets recalcula_extension read the
    // point at indSegLong + 1.
    if (b->indSegLong >= n - 1 && !(sin_largo && b->indSegLong == USHRT_MAX))
        l.falla("tramo largo fuera de la polil\xa1nea");
}

// The offsets of a group of cuenta equal elements: cuenta - 1 of them.
static struct desplaz *l_desplaz(lector_t &l, uint16_t cuenta)
{
    if (cuenta == 0) {
        l.falla("cuenta de iguales nula");
        return NULL;
    }
    // A group of one has no table in the stream, so returning without reading keeps the position
    // right. NULL is the correct result here and not a failure.
    if (cuenta == 1) return NULL;
    const uint16_t n = l.u16();
    // The first element sits at the bar's own place and needs no offset: a group of 4 must bring
    // exactly 3.
    if (n != cuenta - 1) {
        l.falla("desplazamientos que no casan con la cuenta de iguales");
        return NULL;
    }
    if (!l.caben(n, MIN_DESPL)) return NULL;
    struct desplaz *d = (struct desplaz *)mem_calloc(1, sizeof *d);
    d->despl = (struct despl_t *)mem_calloc(n, sizeof *d->despl);
    d->numDespl = n;
    for (uint16_t i = 0; i < n; i++) l.despl(&d->despl[i]);
    return d;
}

static void l_barra(lector_t &l, struct barra *b, uint16_t num_vigas)
{
    const uint16_t v = l.version;
    b->calculada = l.booleano();
    b->modificada = l.booleano();
    if (v >= 6) b->sin_ajuste = l.booleano();
    b->numBarrasIguales = l.u16();
    b->desplBarrasIguales = l_desplaz(l, b->numBarrasIguales);
    b->indSerieVigas = l.u16();
    b->tipo = l.u16();
    b->tipo_extendido = l.u16();
    b->capa = l.u16();
    b->cota_conocida_org = l.booleano();
    b->cota_conocida_ext = l.booleano();
    b->xorg = l.real();
    b->xext = l.real();   // before version 12 a value recomputed afterwards
    b->ancl_izq_calc = l.medida();
    b->ancl_der_calc = l.medida();
    l_polilinea(l, &b->barra, num_vigas);
}

static void l_estribo(lector_t &l, struct estribo *e, uint16_t num_vigas)
{
    e->sin_solucion = l.booleano();
    e->marca = l.booleano();
    e->modificado = l.booleano();
    e->numEstribosIguales = l.u16();
    if (e->numEstribosIguales == 0) l.falla("cuenta de estribos nula");
    l.despl(&e->desplEstribosIguales);
    e->indSerieVigas = l.u16();
    e->tipo = l.u16();
    e->ind_diam = l.u16();
    e->ind_acero = l.u16();
    if (e->ind_diam >= 16 || e->ind_acero >= 16) l.falla("di\xa0metro o acero de estribo fuera de rango");
    e->viga = l.u16();
    if (e->viga >= num_vigas) l.falla("estribo en un tramo que no existe");
    e->dl_org = l.real();
    e->dl_ext = l.real();
    // Negated so that a NaN at either end is refused. An interval of zero length, with both ends
    // equal, is accepted.
    if (!(e->dl_ext >= e->dl_org)) l.falla("intervalo de estribos invertido");
    for (uint16_t *c : {&e->num_cercos, &e->cant_cercos, &e->num_ramas, &e->cant_ramas}) {
        *c = l.u16();
        if (*c >= CHAR_MAX) l.falla("cuenta de cercos o ramas fuera de rango");
    }
    const uint16_t n = l.u16();
    // A stirrup without shapes is valid and keeps numBarras at 0 with a NULL table, the pairing
    // that vig_libera_estribo asserts.
    if (n == 0 || !l.caben(n, MIN_POLILINEA)) return;
    e->barra = (struct datos_barra *)mem_calloc(n, sizeof *e->barra);
    e->numBarras = n;
    for (uint16_t i = 0; i < n && !l.roto(); i++) l_polilinea(l, &e->barra[i], num_vigas, true);
}

static void l_celosia(lector_t &l, struct celosia *c, uint16_t num_vigas)
{
    const uint16_t v = l.version;
    if (v >= 20) {
        c->marca = l.booleano();
        c->modificada = l.booleano();
    }
    c->numCelosiasIguales = l.u16();
    c->desplCelosiasIguales = l_desplaz(l, c->numCelosiasIguales);
    c->ancho = l.medida();
    c->alto = l.medida();
    c->tipo_celosia = l.u16();
    if (v >= 16) c->refuerzo = l.booleano();
    l_polilinea(l, &c->barra, num_vigas);
    // roto has to be tested first: after a failed reading punto can be NULL or hold fewer valid
    // points. Requiring both points in one span is what lets vig_celosias_viga look at the first
    // point alone.
    if (!l.roto() && (c->barra.numPuntos != 2 || c->barra.punto[0].viga != c->barra.punto[1].viga))
        l.falla("celos\xa1" "a que no es de dos puntos en un tramo");
}

static void l_seccion_portico(lector_t &l, struct seccion_portico *s, uint16_t num_vigas)
{
    const uint16_t v = l.version;
    s->viga_sup = l.u16();
    s->dl_sup = l.real();
    // The lower end starts as a copy of the upper one, which makes a section straight when the
    // stream does not say otherwise. Versions 11 and 12 store only a different abscissa, and from
    // version 13 the span may differ too.
    s->viga_inf = s->viga_sup;
    s->dl_inf = s->dl_sup;
    if (v >= 13) s->viga_inf = l.u16();
    if (v >= 11) s->dl_inf = l.real();
    if (s->viga_sup >= num_vigas || s->viga_inf >= num_vigas) l.falla("secci\xa2n en un tramo que no existe");
    if (v >= 13) {
        s->texto = l.cadena();
        if (s->texto != NULL && cad_es_cadena_en_blanco(s->texto)) {
            cad_libera(s->texto);
            s->texto = NULL;
        }
    }
    // The list is created even when there are no intervals, so after a reading intervalos is an
    // empty list and not NULL.
    s->intervalos = arr_Crear(0, elem_PUNTO2D, 0);
    if (v >= 14) {
        const uint32_t n = l.u32();
        if (n > 0 && l.caben(n, MIN_PUNTO2D))
            for (uint32_t i = 0; i < n; i++) {
                // x is read into a variable first because C++ does not fix the order in which
                // arguments are evaluated. With both reads inside the call, x and y could come out
                // swapped.
                const double x = l.real();
                arr_AnyadirPunto2D(s->intervalos, x, l.real());
            }
    }
}

static void l_secciones(lector_t &l, uint16_t *num, struct seccion_portico **lista, uint16_t num_vigas)
{
    const uint16_t n = l.u16();
    if (n == 0 || !l.caben(n, MIN_SECCION)) return;
    *lista = (struct seccion_portico *)mem_calloc(n, sizeof **lista);
    *num = n;
    for (uint16_t i = 0; i < n && !l.roto(); i++) l_seccion_portico(l, &(*lista)[i], num_vigas);
}

static void l_nudo(lector_t &l, struct nudo *n, uint16_t num_vigas)
{
    // a kind not known reads as a column without pieces, so that the
    // refused frame frees what it holds
    const uint16_t tipo = l.u16();
    // The kind stored is always one of the two known ones, even when the word read is neither, so
    // vig_libera_nudo never meets a third.
    n->tipoNudo = tipo == NUD_BROCHAL ? NUD_BROCHAL : NUD_PILAR;
    if (tipo != NUD_PILAR && tipo != NUD_BROCHAL) {
        l.falla("tipo de nudo desconocido");
        return;
    }
    n->vertice = l.u16();
    if (n->vertice >= num_vigas) l.falla("nudo en un tramo que no existe");
    n->dl = l.real();
    l_cadenas(l, &n->numRefs, &n->ref);
    // A NUD_BROCHAL node carries the data of a whole span, so l_tramo reads it with the same
    // version rules as the frame's spans.
    if (tipo == NUD_BROCHAL) {
        l_tramo(l, &n->datosBrochal);
        return;
    }
    struct datos_pilar &c = n->datosPilar;
    c.posicion = l.u16();
    c.dt = l.real();
    c.apeado = l.booleano();
    c.existe_arriba = l.booleano();
    c.existe_abajo = l.booleano();
    c.angulo = l.real();
    c.dz_cambio_seccion = l.real();
    const uint16_t nt = l.u16();
    if (nt == 0 || !l.caben(nt, MIN_PIEZA)) return;
    c.tramo = (struct tramo_pilar *)mem_calloc(nt, sizeof *c.tramo);
    c.numTramos = nt;
    for (uint16_t t = 0; t < nt && !l.roto(); t++) {
        c.tramo[t].tipoPil = l.u16();
        if (c.tramo[t].tipoPil == pil_RECT) {
            c.tramo[t].sr.anchox = l.medida();
            c.tramo[t].sr.anchoy = l.medida();
        } else if (c.tramo[t].tipoPil == pil_CIRC)
            c.tramo[t].sc.diam = l.medida();
        else
            l.falla("tipo de pilar desconocido");
    }
}

// The list is created with its first element, so a frame without bars, stirrups or lattices keeps
// a NULL pointer there.
static array_t *lista_punteros(array_t **l)
{
    if (*l == NULL) *l = arr_Crear(0, elem_PUNTERO, 0);
    return *l;
}

// The bar's diameter in metres, 0 when its steel or diameter is unknown.
static double diametro_barra(const struct datos_barra &b)
{
    // The steel index comes from the stream and the tables from the materials loaded now, so the
    // index may not exist in them. The 0 returned then only removes the widening in
    // recalcula_extension and does not refuse the frame.
    if (b.indAcero >= DatMater.numAceros || DatMater.acero == NULL || DatMater.serie == NULL) return 0;
    const serie_diametros_t *s = dmater_serie_diametros_acero(b.indAcero);
    if (s == NULL || b.indDiam >= s->numDiams) return 0;
    return s->diam[b.indDiam].diametro_mm / 1000.0;
}

// Streams before version 12 kept no end abscissa: both ends are those of
// the long segment from its span's origin, widened by half the diameter
// where a hook bends off it.
static void recalcula_extension(const struct portico *p, struct barra *b)
{
    const struct datos_barra &d = b->barra;
    double x0 = 0;
    vig_origen_tramo(p, d.punto[0].viga, &x0, NULL, NULL);
    // With the span's origin at 0, a long segment from 0.05 to 4.95 and a 16 mm bar, hooks at both
    // ends give xorg = 0.05 - 0.008 = 0.042 and xext = 4.95 + 0.008 = 4.958.
    b->xorg = x0 + d.punto[d.indSegLong].despl.dl;
    b->xext = x0 + d.punto[d.indSegLong + 1].despl.dl;
    const double diam = diametro_barra(d);
    if (d.indSegLong > 0) b->xorg -= diam / 2;
    // A point beyond the segment's end means that the outline goes on. With 4 points and
    // indSegLong 1, 1 + 2 < 4 and the right end is widened; with indSegLong 2 the segment is the
    // last one and it is not.
    if (d.indSegLong + 2 < d.numPuntos) b->xext += diam / 2;
}

// Expects a zeroed record: the lists are created only where they are NULL, and the counts not
// reached must already be 0. On failure it just returns and leaves the partly filled record for
// deshaz.
static void lee_portico(lector_t &l, struct portico *p)
{
    if (l.u16() != VIG_MARCA_PORTICO) {
        l.falla("flujo sin marca de versi\xa2n");
        return;
    }
    l.version = l.u16();
    const uint16_t v = l.version;
    if (l.roto()) return;
    if (v < 2) {
        l.falla("versi\xa2n anterior a la 2");
        return;
    }
    if (v > VIG_VERSION_PORTICO) {
        l.falla(VIG_ERROR_VERSION_NUEVA);
        return;
    }
    const uint16_t nv = l.u16();
    if (l.roto()) return;
    if (nv == 0 || nv > MAX_VIGAS) {
        l.falla("n\xa3mero de tramos fuera de rango");
        return;
    }
    // Both tables are tested before either is allocated, so a refusal here leaves the record
    // without memory of its own.
    if (!l.caben((uint64_t)nv + 1, MIN_VERTICE) || !l.caben((uint64_t)nv, MIN_TRAMO)) return;
    p->vertices = (struct punto3d_t *)mem_calloc((size_t)nv + 1, sizeof *p->vertices);
    p->tramo = (struct tramo *)mem_calloc(nv, sizeof *p->tramo);
    // Set only once both tables exist, because deshaz takes numVigas == 0 to mean that nothing was
    // allocated.
    p->numVigas = nv;
    // The loop below may stop early, and the spans it never reaches would otherwise seem to point
    // at node 0.
    for (uint16_t i = 0; i < nv; i++) p->tramo[i].indNudoOrg = p->tramo[i].indNudoExt = USHRT_MAX;
    for (uint16_t i = 0; i <= nv; i++) {
        p->vertices[i].x = l.real();
        p->vertices[i].y = l.real();
        p->vertices[i].z = l.real();
    }
    for (uint16_t i = 0; i < nv && !l.roto(); i++) l_tramo(l, &p->tramo[i]);

    const uint16_t nn = l.u16();
    if (nn > 0 && l.caben(nn, MIN_NUDO)) {
        p->nudo = (struct nudo *)mem_calloc(nn, sizeof *p->nudo);
        p->numNudos = nn;
        // Gives each node a known kind in advance, so those not reached after a failure can still
        // go through vig_libera_nudo.
        for (uint16_t i = 0; i < nn; i++) p->nudo[i].tipoNudo = NUD_PILAR;
        for (uint16_t i = 0; i < nn && !l.roto(); i++) l_nudo(l, &p->nudo[i], nv);
    }
    // This check has to wait until here because the spans come before the nodes in the stream. A
    // frame without nodes passes only if its spans all hold USHRT_MAX.
    for (uint16_t i = 0; i < nv; i++)
        for (uint16_t k : {p->tramo[i].indNudoOrg, p->tramo[i].indNudoExt})
            if (k != USHRT_MAX && k >= p->numNudos) l.falla("tramo que apunta a un nudo que no existe");

    const uint16_t nb = l.u16();
    if (nb > 0 && l.caben(nb, MIN_VIBRADOR)) {
        p->vibrador = (struct vibrador *)mem_calloc(nb, sizeof *p->vibrador);
        p->numVibradores = nb;
        for (uint16_t i = 0; i < nb; i++) {
            p->vibrador[i].viga = l.u16();
            if (p->vibrador[i].viga >= nv) l.falla("vibrador en un tramo que no existe");
            p->vibrador[i].posicion = l.real();
            p->vibrador[i].diametro = l.medida();
        }
    }

    const uint32_t nbar = l.u32();
    if (nbar > 0 && l.caben(nbar, MIN_BARRA))
        for (uint32_t i = 0; i < nbar && !l.roto(); i++) {
            struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
            b->numBarrasIguales = 1;
            // The bar is handed to the list before it is read, so deshaz finds and frees it if
            // l_barra fails. Stirrups and lattices follow the same order.
            arr_AnyadirPuntero(lista_punteros(&p->barras), b);
            l_barra(l, b, nv);
            // Needs the vertices and spans already loaded and a valid polyline, hence its place
            // after l_barra and the test of roto.
            if (v < 12 && !l.roto()) recalcula_extension(p, b);
        }
    const uint32_t nest = l.u32();
    if (nest > 0 && l.caben(nest, MIN_ESTRIBO))
        for (uint32_t i = 0; i < nest && !l.roto(); i++) {
            struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
            arr_AnyadirPuntero(lista_punteros(&p->estribos), e);
            l_estribo(l, e, nv);
        }
    // The lattice count widened from 16 to 32 bits in version 18. Reading the wrong width would
    // shift all that follows by 2 bytes.
    const uint32_t ncel = v < 18 ? l.u16() : l.u32();
    if (ncel > 0 && l.caben(ncel, MIN_CELOSIA))
        for (uint32_t i = 0; i < ncel && !l.roto(); i++) {
            struct celosia *c = (struct celosia *)mem_calloc(1, sizeof *c);
            c->numCelosiasIguales = 1;
            arr_AnyadirPuntero(lista_punteros(&p->celosias), c);
            l_celosia(l, c, nv);
        }

    l_secciones(l, &p->numSeccionesSobreViga, &p->seccionSobreViga, nv);
    // The count is only peeked at, to refuse a list that old versions cannot hold, and the
    // position then goes back because l_secciones reads the count itself. A count of 0 is present
    // in old streams too.
    const uint32_t pos = l.pos;
    const uint16_t nder = l.u16();
    if (nder > 0 && v <= 12) l.falla("secciones a la derecha en una versi\xa2n anterior a la 13");
    l.pos = pos;   // read again below, with the same bytes
    if (!l.roto()) l_secciones(l, &p->numSeccionesDerecha, &p->seccionDerecha, nv);
    l_cadenas(l, &p->numNombres, &p->nombre);
    p->esCimentacion = l.booleano();
    // -1 marks a frame whose stream did not store a position.
    p->posFicheroFlechas = v >= 15 ? (int32_t)l.u32() : -1;
}

// Frees what a refused reading left and zeroes the record.
static void deshaz(struct portico *p)
{
    if (p->numVigas == 0) {
        // nothing past the spans was allocated
        std::memset(p, 0, sizeof *p);
        return;
    }
    if (p->vertices != NULL) mem_free(p->vertices);
    for (uint16_t i = 0; i < p->numVigas; i++) vig_libera_tramo(&p->tramo[i]);
    // Needs no test for NULL: numVigas is not 0 here, which means that the span table was
    // allocated.
    mem_free(p->tramo);
    for (uint16_t i = 0; i < p->numNudos; i++) vig_libera_nudo(&p->nudo[i]);
    if (p->nudo != NULL) mem_free(p->nudo);
    if (p->vibrador != NULL) mem_free(p->vibrador);
    if (p->barras != NULL) arr_DestruirPunteros(p->barras, vig_libera_barra);
    if (p->estribos != NULL) arr_DestruirPunteros(p->estribos, vig_libera_estribo);
    if (p->celosias != NULL) arr_DestruirPunteros(p->celosias, vig_libera_celosia);
    for (uint16_t i = 0; i < p->numSeccionesSobreViga; i++) vig_libera_seccion(&p->seccionSobreViga[i]);
    if (p->seccionSobreViga != NULL) mem_free(p->seccionSobreViga);
    for (uint16_t i = 0; i < p->numSeccionesDerecha; i++) vig_libera_seccion(&p->seccionDerecha[i]);
    if (p->seccionDerecha != NULL) mem_free(p->seccionDerecha);
    for (uint16_t i = 0; i < p->numNombres; i++) cad_libera(p->nombre[i]);
    if (p->nombre != NULL) mem_free(p->nombre);
    // Leaves the record as it was before the reading, so the caller can use it for another one.
    std::memset(p, 0, sizeof *p);
}

// Reads a frame from the stream's current offset into a zeroed record. On success the frame owns
// its memory and the offset moves past it. On failure the record is zeroed again, the offset stays
// where it was and vig_error_datos_portico gives the reason.
BOOL vig_lee_datos_portico(struct portico *p, struct idx_datos_t *d)
{
    ASERTO(p != NULL && d != NULL);
    s_error = NULL;
    if (p == NULL || d == NULL) {
        s_error = "sin datos";
        return FALSO;
    }
    lector_t l = {d->datos, d->ocupado, (uint32_t)d->offset, 0, NULL};
    // A negative offset must be caught before its unsigned copy in the reader is used. An offset
    // equal to ocupado gets through, and then fails at the first read for lack of data.
    if (d->datos == NULL || d->offset < 0 || (uint32_t)d->offset > d->ocupado) l.error = "sin datos";
    if (!l.roto()) lee_portico(l, p);
    if (l.roto()) {
        s_error = l.error;
        deshaz(p);
        return FALSO;
    }
    d->offset = (int32_t)l.pos;
    d->tipo_acceso = IDX_ACC_LECT;
    // The notice comes only after a successful reading, so a refused old frame neither shows it
    // nor uses up the single warning.
    if (l.version < 15 && !s_avisado_version) {
        s_avisado_version = CIERTO;
        const char *t = msg_texto(VIG_CATALOGO, VIG_TEXTO_VERSION_ANTIGUA);
        if (t == NULL || *t == '\0') t = "P\xa2rticos de una versi\xa2n antigua del programa";
        aviso_interno("%s", FALSO, t);
    }
    return CIERTO;
}

// --- the lists of a span ---------------------------------------------------------------

uint16_t vig_get_viga_barra(const struct barra *b)
{
    ASERTO(b != NULL && b->barra.numPuntos > 0);
    if (b == NULL || b->barra.numPuntos == 0) return USHRT_MAX;
    // A bar may run through several spans, and it is assigned to that of its first point. A bar
    // without points gives USHRT_MAX, which no span number reaches.
    return b->barra.punto[0].viga;
}

static int compara_estribos(void *a, void *b)
{
    const double x = ((const struct estribo *)a)->dl_org, y = ((const struct estribo *)b)->dl_org;
    // Compares instead of returning the difference: as an int, 0.30 - 0.75 would be cut to 0 and
    // the two stirrups would seem to start together.
    return x < y ? -1 : x > y ? 1 : 0;
}

void vig_estribos_viga(const struct portico *p, uint16_t viga, array_t *lista)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL) return;
    const uint32_t antes = arr_GetNumElementos(lista);
    for (uint32_t i = 0; i < num_lista(p->estribos); i++) {
        struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, i);
        // The list receives the frame's own records and not copies, so it must be destroyed
        // without destroying its elements.
        if (e->viga == viga) arr_AnyadirPuntero(lista, e);
    }
    // Sorted by starting abscissa only when the list came in empty. Otherwise the new stirrups
    // stay at the end in frame order and the caller's elements keep their places.
    if (antes == 0) arr_OrdenarPuntero(lista, compara_estribos);
}

void vig_celosias_viga(const struct portico *p, uint16_t viga, array_t *lista)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL) return;
    for (uint32_t i = 0; i < num_lista(p->celosias); i++) {
        struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, i);
        // Lattices are appended in frame order and are not sorted. One without points belongs to
        // no span and is passed over.
        if (c->barra.numPuntos > 0 && c->barra.punto[0].viga == viga) arr_AnyadirPuntero(lista, c);
    }
}
