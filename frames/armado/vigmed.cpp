// vigmed.cpp - the measurement of a frame (vigmed.h).
#include "vigmed.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "portico.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "viggeo.h"
#include "vigtramo.h"

// Turns a frame's stored bars and stirrups into a list of marks and then into a measurement
// record. vig_posiciones_portico does the central work: it builds the absolute shape of each piece
// from the span origins, merges equal shapes by adding their counts, and writes the resulting
// number back into the frame's own polylines. vig_medicion_portico reduces those shapes to
// whole-centimetre lengths and frees them, so the record keeps no pointer into the frame.
// vig_numera_posiciones runs the same pass only for the numbers it leaves behind.
#define MODULO_FUENTE "vigmed.cpp (PORTICO)"
#define CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"
#define MAX_MARCAS 65534

struct punto3d_t *vig_origenes_tramos(const struct portico *portico)
{
    // A frame without spans gives NULL, not an empty array; otherwise the caller owns the array
    // and frees it with mem_free.
    ASERTO_PUNTERO(portico);
    if (portico == NULL || portico->numVigas == 0) return NULL;
    struct punto3d_t *o = (struct punto3d_t *)mem_calloc(portico->numVigas, sizeof *o);
    for (uint16_t i = 0; i < portico->numVigas; i++) vig_origen_tramo(portico, i, &o[i].x, &o[i].y, &o[i].z);
    return o;
}

static double distancia(const struct punto3d_t &a, const struct punto3d_t &b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

void vig_medidas_forma(uint16_t numPuntos, const struct punto3d_t *puntos, uint16_t indSegLong, int16_t *p1,
                       uint16_t *largo, int16_t *p2)
{
    // The same condition is tested again after the assertion, so bad input returns with the three
    // outputs unwritten.
    ASERTO(puntos != NULL && numPuntos >= 2 && p1 != NULL && largo != NULL && p2 != NULL);
    if (puntos == NULL || numPuntos < 2 || p1 == NULL || largo == NULL || p2 == NULL) return;
    // Without a straight segment the whole polyline is one length, and p1 = -1 tells this case
    // apart from a shape whose start hook measures 0.
    if (indSegLong == USHRT_MAX) {
        double l = 0;
        for (uint16_t i = 0; i + 1 < numPuntos; i++) l += distancia(puntos[i], puntos[i + 1]);
        ASERTO(l >= 0 && l < 200);
        *largo = (uint16_t)std::floor(100 * l + 0.5);
        *p1 = -1;
        *p2 = 0;
        return;
    }
    ASERTO(indSegLong + 1 < numPuntos);
    if (indSegLong + 1 >= numPuntos) return;
    // v holds the length before the straight segment, the segment itself and the length after it;
    // a hook made of several sides is summed along all of them.
    double v[3] = {0, distancia(puntos[indSegLong], puntos[indSegLong + 1]), 0};
    for (uint16_t i = 0; i < indSegLong; i++) v[0] += distancia(puntos[i], puntos[i + 1]);
    for (uint16_t i = indSegLong + 1; i + 1 < numPuntos; i++) v[2] += distancia(puntos[i], puntos[i + 1]);
    // c carries what rounding left over into the next part. With 0.124, 3.004 and 0.124 m the
    // parts become 12, 301 and 12 cm, which add up to 325, the rounded total of 3.252 m; rounding
    // each alone would give 324.
    double c = 0;
    double r[3];
    for (int k = 0; k < 3; k++) {
        // The clamp matters when a part of zero length receives a negative remainder: near -0.005
        // the floor could otherwise yield -1.
        r[k] = std::floor(100 * std::fmax(v[k] + c, 0) + 0.5);
        c += v[k] - r[k] / 100;
    }
    ASERTO(std::fabs(c) < 0.0051);
    *p1 = (int16_t)r[0];
    *largo = (uint16_t)r[1];
    *p2 = (int16_t)r[2];
}

static uint32_t num_lista(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }

static void libera_absoluta(void *b) { vig_libera_barra_absoluta((struct barra_absoluta *)b); }

// The mark (from 0) of shape a in marcas, merged into an equal one, or
// appended; UINT32_MAX when a was not kept (past the limit or unmade).
static uint32_t anyade_marca(array_t *marcas, struct barra_absoluta *a, BOOL *lleno)
{
    // The function takes over a on every path: it is either stored in marcas or freed here, so the
    // caller must not touch it afterwards.
    if (a == NULL) return UINT32_MAX;
    for (uint32_t i = 0; i < arr_GetNumElementos(marcas); i++) {
        struct barra_absoluta *m = (struct barra_absoluta *)arr_GetPuntero(marcas, i);
        if (vig_barras_absolutas_iguales(m, a)) {
            // The sum is made in 32 bits and held at 65535, so a very large count stays at the
            // maximum and does not wrap to a small one.
            m->numero = (uint16_t)std::min<uint32_t>(USHRT_MAX, (uint32_t)m->numero + a->numero);
            vig_libera_barra_absoluta(a);
            return i;
        }
    }
    // The limit is tested after the search, so a shape equal to a listed mark is still counted
    // when the list is full. lleno belongs to the caller and keeps the report to one per pass.
    if (arr_GetNumElementos(marcas) >= MAX_MARCAS) {
        if (!*lleno) aviso_interno("El p\xa2rtico tiene m\xa0s de %d posiciones; no se numeran m\xa0s", FALSO, MAX_MARCAS);
        *lleno = CIERTO;
        vig_libera_barra_absoluta(a);
        return UINT32_MAX;
    }
    arr_AnyadirPuntero(marcas, a);
    return arr_GetNumElementos(marcas) - 1;
}

array_t *vig_posiciones_portico(struct portico *portico, uint16_t grupo, uint16_t numPortico, array_t *listado)
{
    // The caller gets a list even for a NULL or empty frame, and has to free both the list and its
    // shapes.
    array_t *marcas = arr_Crear(0, elem_PUNTERO, 0);
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return marcas;
    if (num_lista(portico->barras) == 0 && num_lista(portico->estribos) == 0) return marcas;
    ASERTO(portico->numVigas < 256);
    struct punto3d_t *org = vig_origenes_tramos(portico);
    BOOL lleno = FALSO;
    for (uint32_t i = 0; i < num_lista(portico->barras); i++) {
        struct barra *b = (struct barra *)arr_GetPuntero(portico->barras, i);
        const uint32_t m =
            anyade_marca(marcas, vig_barra_absoluta(&b->barra, org, portico->numVigas, b->numBarrasIguales), &lleno);
        // Marks count from 0 and positions from 1. The limit keeps m + 1 at 65534 or less, which
        // fits the 16-bit field; a bar that was not kept retains its earlier posicion.
        if (m != UINT32_MAX) b->barra.posicion = (uint16_t)(m + 1);
    }
    // Taken before any stirrup is added, because stirrup numbers start after the last bar mark.
    const uint32_t num_barras = arr_GetNumElementos(marcas);
    // Stirrup shapes are gathered in a list of their own, so that one equal to a bar's shape is
    // not merged into that bar's mark.
    array_t *estribos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < num_lista(portico->estribos); i++) {
        struct estribo *e = (struct estribo *)arr_GetPuntero(portico->estribos, i);
        if (e->numBarras == 0) {
            ASERTO(e->barra == NULL);
            if (listado != NULL) {
                char *t = cad_formato(msg_texto(CATALOGO_UNIDIR, 1411), (unsigned)grupo, (unsigned)numPortico,
                                      (unsigned)e->viga + 1, e->dl_org, e->dl_ext);
                arr_AnyadirCADENA(listado, t);
                cad_libera(t);
            }
            continue;
        }
        // The number depends on the set's place in the list, so all shapes of a set share it and
        // sets without shapes use one up too. With 12 bar marks, the set at index 2 gets 15.
        const uint32_t numero = num_barras + i + 1;
        for (uint16_t k = 0; k < e->numBarras; k++) {
            if (numero >= USHRT_MAX) {
                if (!lleno) aviso_interno("El p\xa2rtico tiene m\xa0s de %d posiciones; no se numeran m\xa0s", FALSO, MAX_MARCAS);
                lleno = CIERTO;
                break;
            }
            // Bars and stirrups together must stay within the limit, since their joint count later
            // goes into the 16-bit numEntradas.
            if (num_barras + arr_GetNumElementos(estribos) >= MAX_MARCAS) {
                if (!lleno) aviso_interno("El p\xa2rtico tiene m\xa0s de %d posiciones; no se numeran m\xa0s", FALSO, MAX_MARCAS);
                lleno = CIERTO;
                break;
            }
            anyade_marca(estribos,
                         vig_barra_absoluta(&e->barra[k], org, portico->numVigas, e->numEstribosIguales), &lleno);
            e->barra[k].posicion = (uint16_t)numero;
        }
    }
    // The shapes pass to marcas, after the bar marks. estribos is then emptied with no release
    // function before it is destroyed, as marcas now owns them.
    for (uint32_t i = 0; i < arr_GetNumElementos(estribos); i++) arr_AnyadirPuntero(marcas, arr_GetPuntero(estribos, i));
    arr_ReducirPunteros(estribos, 0, NULL);
    arr_Destruir(estribos);
    mem_free(org);
    return marcas;
}

void vig_numera_posiciones(struct portico *portico, uint16_t grupo, uint16_t numPortico, array_t *listado)
{
    // The shapes are thrown away; the positions written into the frame during the call are the
    // result.
    arr_DestruirPunteros(vig_posiciones_portico(portico, grupo, numPortico, listado), libera_absoluta);
}

void vig_anyade_nombres_medicion(struct medicion_portico *m, uint16_t num, char *const *nombres)
{
    ASERTO_PUNTERO(m);
    if (m == NULL || num == 0 || nombres == NULL) return;
    ASERTO((uint32_t)m->numRef + num < USHRT_MAX);
    // Past the limit nothing is added and the names already held stay as they were.
    if ((uint32_t)m->numRef + num >= USHRT_MAX) return;
    // The array grows by exactly num entries; on the first call ref is NULL and the reallocation
    // acts as an allocation.
    m->ref = (char **)mem_realloc(m->ref, ((size_t)m->numRef + num) * sizeof(char *));
    for (uint16_t i = 0; i < num; i++) m->ref[m->numRef + i] = cad_duplica(nombres[i]);
    m->numRef = (uint16_t)(m->numRef + num);
}

struct medicion_portico *vig_medicion_portico(struct portico *portico, int32_t opcion1, int32_t opcion2,
                                              uint16_t grupo, uint16_t numPortico, array_t *listado)
{
    struct medicion_portico *m = (struct medicion_portico *)mem_calloc(1, sizeof *m);
    m->opcion1 = opcion1;
    m->opcion2 = opcion2;
    ASERTO_PUNTERO(portico);
    // A NULL frame still gives a record, with the two options set and no entries or names.
    if (portico == NULL) return m;
    vig_anyade_nombres_medicion(m, portico->numNombres, portico->nombre);
    array_t *marcas = vig_posiciones_portico(portico, grupo, numPortico, listado);
    const uint32_t n = arr_GetNumElementos(marcas);
    if (n > 0) {
        m->entrada = (struct entrada_medicion *)mem_calloc(n, sizeof *m->entrada);
        m->numEntradas = (uint16_t)n;
        for (uint32_t i = 0; i < n; i++) {
            const struct barra_absoluta *a = (const struct barra_absoluta *)arr_GetPuntero(marcas, i);
            struct entrada_medicion &e = m->entrada[i];
            e.numero = a->numero;
            e.indDiam = a->indDiam;
            e.indAcero = a->indAcero;
            // A shape with fewer than two points has no length to measure, so its entry keeps the
            // zeros from the allocation.
            if (a->numPuntos >= 2) vig_medidas_forma(a->numPuntos, a->punto, a->indSegLong, &e.p1, &e.largo, &e.p2);
        }
    }
    arr_DestruirPunteros(marcas, libera_absoluta);
    return m;
}

void vig_libera_medicion_portico(struct medicion_portico *m)
{
    if (m == NULL) return;
    ASERTO((m->numRef == 0) == (m->ref == NULL));
    // The names are copies owned by the record, so each one is released before the array that
    // holds them.
    for (uint16_t i = 0; m->ref != NULL && i < m->numRef; i++) cad_libera(m->ref[i]);
    if (m->ref != NULL) mem_free(m->ref);
    if (m->entrada != NULL) mem_free(m->entrada);
    mem_free(m);
}
