// portico.cpp - the beam frame record (portico.h).
#include "portico.h"

#include <climits>
#include <cmath>
#include <vector>

#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigbarra.h"
#include "vigdib.h"
#include "vigfich.h"
#include "vigmed.h"
#include "vigtramo.h"

// Frees, names, merges, compares and groups beam frame records, and lists their error lines.
// Grouping drives most of it: frames are read one at a time, renamed if names are given, and
// compared with the distinct frames still held in memory; a repeat passes its names to the
// measurement of the frame it equals and is freed at once. Comparison goes from cheap to dear:
// counts, developed axis, then the records themselves. Arrays and their u16 counts must change
// together, because freeing, merging and comparing walk an array by its count.
#define MODULO_FUENTE "portico.cpp (PORTICO)"
#define CATALOGO_PORTICO "/USR/VELK/BRALDEN/PORTICO"

// Compared with a sum of two counts in cabe: 65000 + 534 is accepted, 65000 + 535 is refused.
#define MAX_NOMBRES 65534u   // names a frame, span or node may carry

// --- freeing ------------------------------------------------------------------

static void libera_cadenas(uint16_t num, char **lista)
{
    // A count and its array go together: zero with NULL, positive with an array. The caller's
    // count and pointer are left as they were, so the caller must overwrite them or free the
    // record that holds them.
    ASERTO((num == 0) == (lista == NULL));
    if (lista == NULL) return;
    for (uint16_t i = 0; i < num; i++) {
        ASERTO_PUNTERO(lista[i]);
        if (lista[i] != NULL) cad_libera(lista[i]);
    }
    mem_free(lista);
}

// Each section first gives up what it owns through vig_libera_seccion; the array is one block and
// goes last.
static void libera_secciones(uint16_t num, struct seccion_portico *s)
{
    ASERTO((num == 0) == (s == NULL));
    if (s == NULL) return;
    for (uint16_t i = 0; i < num; i++) vig_libera_seccion(&s[i]);
    mem_free(s);
}

// Frees from the inside out: spans and nodes own further memory, so each element is released
// before its array. Vertices and vibrators hold no pointers and need only one call. Every array is
// tested for NULL on its own, so a frame lacking some of them can still be freed.
void vig_libera_portico(struct portico *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    ASERTO(p->numVigas > 0 && p->vertices != NULL && p->tramo != NULL);
    if (p->vertices != NULL) mem_free(p->vertices);
    if (p->tramo != NULL) {
        // numVigas must still match the allocated spans here, since it is the only bound on this
        // walk.
        for (uint16_t i = 0; i < p->numVigas; i++) vig_libera_tramo(&p->tramo[i]);
        mem_free(p->tramo);
    }
    ASERTO((p->numNudos == 0) == (p->nudo == NULL));
    if (p->nudo != NULL) {
        for (uint16_t i = 0; i < p->numNudos; i++) vig_libera_nudo(&p->nudo[i]);
        mem_free(p->nudo);
    }
    ASERTO((p->numVibradores == 0) == (p->vibrador == NULL));
    if (p->vibrador != NULL) mem_free(p->vibrador);
    if (p->barras != NULL) arr_DestruirPunteros(p->barras, vig_libera_barra);
    if (p->estribos != NULL) arr_DestruirPunteros(p->estribos, vig_libera_estribo);
    if (p->celosias != NULL) arr_DestruirPunteros(p->celosias, vig_libera_celosia);
    libera_secciones(p->numSeccionesSobreViga, p->seccionSobreViga);
    libera_secciones(p->numSeccionesDerecha, p->seccionDerecha);
    libera_cadenas(p->numNombres, p->nombre);
    mem_free(p);
}

// --- names --------------------------------------------------------------------

void vig_pon_nombre_portico(struct portico *p, const char *nombre)
{
    ASERTO(p != NULL && nombre != NULL);
    if (p == NULL || nombre == NULL) return;
    // The old names go before the copy is made, so nombre must not point to one of this frame's
    // own strings.
    libera_cadenas(p->numNombres, p->nombre);
    p->nombre = (char **)mem_calloc(1, sizeof(char *));
    p->nombre[0] = cad_duplica(nombre);
    p->numNombres = 1;
}

// Appends copies of org's n names to *dest (of *num).
static void anyade_cadenas(uint16_t *num, char ***dest, uint16_t n, char *const *org)
{
    // With nothing to add, the list keeps its state, so an empty one stays NULL with count 0.
    if (n == 0) return;
    char **l = (char **)mem_calloc((size_t)*num + n, sizeof(char *));
    // The existing strings change array without being copied; that is why only the old pointer
    // array is freed below, not its strings.
    for (uint16_t i = 0; i < *num; i++) l[i] = (*dest)[i];
    // A NULL name is stored as an empty string, which keeps every entry of the list a valid
    // pointer for libera_cadenas.
    for (uint16_t i = 0; i < n; i++) l[*num + i] = cad_duplica(org[i] != NULL ? org[i] : "");
    if (*dest != NULL) mem_free(*dest);
    *dest = l;
    *num = (uint16_t)(*num + n);
}

// The sum is formed in unsigned, not in 16 bits, where 65000 + 1000 would come out as 464 and seem
// to fit.
static BOOL cabe(uint16_t a, uint16_t b) { return (unsigned)a + b <= MAX_NOMBRES; }

BOOL vig_anyade_nombres_portico(struct portico *dest, const struct portico *org)
{
    ASERTO(dest != NULL && org != NULL);
    if (dest == NULL || org == NULL) return FALSO;
    // every count is checked first, so that a refusal changes nothing
    BOOL cabe_todo = cabe(dest->numNombres, org->numNombres);
    // Spans and nodes are paired by index up to the shorter count. The appending loops below use
    // the same bounds, so no list grows that was not checked here.
    for (uint16_t i = 0; i < org->numVigas && i < dest->numVigas; i++)
        cabe_todo = cabe_todo && cabe(dest->tramo[i].numNombres, org->tramo[i].numNombres);
    for (uint16_t i = 0; i < org->numNudos && i < dest->numNudos; i++)
        cabe_todo = cabe_todo && cabe(dest->nudo[i].numRefs, org->nudo[i].numRefs);
    if (!cabe_todo) {
        aviso_interno("P\xA2rtico: demasiados nombres al unir p\xA2rticos iguales (m\xA0ximo %u)", FALSO, MAX_NOMBRES);
        return FALSO;
    }
    // From here on nothing is refused. The strings are copied, so org keeps its own and is still
    // freed by its holder.
    anyade_cadenas(&dest->numNombres, &dest->nombre, org->numNombres, org->nombre);
    for (uint16_t i = 0; i < org->numVigas && i < dest->numVigas; i++)
        anyade_cadenas(&dest->tramo[i].numNombres, &dest->tramo[i].nombre, org->tramo[i].numNombres,
                       org->tramo[i].nombre);
    for (uint16_t i = 0; i < org->numNudos && i < dest->numNudos; i++)
        anyade_cadenas(&dest->nudo[i].numRefs, &dest->nudo[i].ref, org->nudo[i].numRefs, org->nudo[i].ref);
    return CIERTO;
}

// --- developed axis and equality ----------------------------------------------

void vig_eje_desarrollado(const struct portico *p, array_t *vert)
{
    ASERTO(p != NULL && vert != NULL);
    if (p == NULL || vert == NULL || p->vertices == NULL) return;
    ASERTO(arr_GetNumElementos(vert) == 0);
    double x = p->vertices[0].x;
    arr_AnyadirPunto2D(vert, x, p->vertices[0].z);
    // Runs to numVigas inclusive because there is one vertex more than spans. Only the plan
    // distance adds to the abscissa; a slope shows in z alone. From (0, 0, 3) to (3, 4, 3.5) the
    // points are (0, 3) and (5, 3.5).
    for (uint16_t i = 1; i <= p->numVigas; i++) {
        const struct punto3d_t &a = p->vertices[i - 1], &b = p->vertices[i];
        x += std::hypot(b.x - a.x, b.y - a.y);
        arr_AnyadirPunto2D(vert, x, b.z);
    }
}

// A NULL list counts as empty, so a frame without a list equals one whose list has no records.
static uint32_t num_de(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }

// Compares the unfolded lines, not the plan positions: two frames that differ in y or in plan
// direction can match, but vertex 0 must have the same x, as the abscissa starts from it.
static BOOL ejes_iguales(const struct portico *a, const struct portico *b)
{
    array_t *ea = arr_Crear(0, elem_PUNTO2D, 0), *eb = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(a, ea);
    vig_eje_desarrollado(b, eb);
    BOOL iguales = arr_GetNumElementos(ea) == arr_GetNumElementos(eb);
    for (uint32_t i = 0; iguales && i < arr_GetNumElementos(ea); i++) {
        double xa, za, xb, zb;
        arr_GetPunto2D(ea, i, &xa, &za);
        arr_GetPunto2D(eb, i, &xb, &zb);
        // Each coordinate may differ by up to one rounding step, 0.0005 m; the abscissa carries
        // the sum of all spans before it.
        iguales = std::fabs(xa - xb) <= PORT_PREC && std::fabs(za - zb) <= PORT_PREC;
    }
    arr_Destruir(ea);
    arr_Destruir(eb);
    return iguales;
}

// Whether the two lists hold equal records, in any order: each record of
// la takes the first equal one still free in lb.
template <typename T> static BOOL multiconjuntos_iguales(const array_t *la, const array_t *lb,
                                                          BOOL (*iguales)(const T *, const T *))
{
    const uint32_t n = num_de(la);
    // Equal counts make one direction enough: if every record of la finds its own partner, none is
    // left over in lb.
    if (n != num_de(lb)) return FALSO;
    if (n == 0) return CIERTO;
    array_t *copia = arr_Crear(0, elem_PUNTERO, 0);
    // The matching strikes entries off this copy of the pointers, so lb itself is not altered.
    for (uint32_t j = 0; j < n; j++) arr_AnyadirPuntero(copia, arr_GetPuntero(lb, j));
    BOOL todos = CIERTO;
    for (uint32_t i = 0; todos && i < n; i++) {
        const T *x = (const T *)arr_GetPuntero(la, i);
        todos = FALSO;
        for (uint32_t j = 0; j < arr_GetNumElementos(copia); j++)
            if (iguales(x, (const T *)arr_GetPuntero(copia, j))) {
                // A matched record leaves the copy so that it cannot serve twice: A, A, B against
                // A, B, B fails at the second A.
                arr_BorrarPuntero(copia, j);
                todos = CIERTO;
                break;
            }
    }
    arr_DestruirPunteros(copia, NULL);   // the records are the lists'
    return todos;
}

// Spans, nodes, vibrators and section drawings must match index by index; bars, stirrups and
// lattice girders may come in any order.
BOOL vig_son_iguales_porticos(const struct portico *a, const struct portico *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    // These counts are more than a shortcut: the loops below index b's arrays with a's counts and
    // rely on their being equal.
    if (a->esCimentacion != b->esCimentacion || a->numVigas != b->numVigas || a->numNudos != b->numNudos ||
        a->numVibradores != b->numVibradores)
        return FALSO;
    if (num_de(a->barras) != num_de(b->barras) || num_de(a->estribos) != num_de(b->estribos) ||
        num_de(a->celosias) != num_de(b->celosias) || a->numSeccionesSobreViga != b->numSeccionesSobreViga ||
        a->numSeccionesDerecha != b->numSeccionesDerecha)
        return FALSO;
    if (!ejes_iguales(a, b)) return FALSO;
    for (uint16_t i = 0; i < a->numVigas; i++)
        if (!vig_son_iguales_tramos(&a->tramo[i], &b->tramo[i])) return FALSO;
    for (uint16_t i = 0; i < a->numNudos; i++)
        if (!vig_son_iguales_nudos(&a->nudo[i], &b->nudo[i])) return FALSO;
    for (uint16_t i = 0; i < a->numVibradores; i++)
        if (!vig_son_iguales_vibradores(&a->vibrador[i], &b->vibrador[i])) return FALSO;
    // Left until after the ordered arrays because each list may need a number of comparisons that
    // grows with the square of its length.
    if (!multiconjuntos_iguales<struct barra>(a->barras, b->barras, vig_son_iguales_barras) ||
        !multiconjuntos_iguales<struct estribo>(a->estribos, b->estribos, vig_son_iguales_estribos) ||
        !multiconjuntos_iguales<struct celosia>(a->celosias, b->celosias, vig_son_iguales_celosias))
        return FALSO;
    for (uint16_t i = 0; i < a->numSeccionesSobreViga; i++)
        if (!vig_son_iguales_secciones(&a->seccionSobreViga[i], &b->seccionSobreViga[i])) return FALSO;
    for (uint16_t i = 0; i < a->numSeccionesDerecha; i++)
        if (!vig_son_iguales_secciones(&a->seccionDerecha[i], &b->seccionDerecha[i])) return FALSO;
    return CIERTO;
}

// --- bounded access ---------------------------------------------------------

struct nudo *vig_nudo(const struct portico *p, uint16_t ind)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return NULL;
    ASERTO(ind < p->numNudos);
    return ind < p->numNudos && p->nudo != NULL ? &p->nudo[ind] : NULL;
}

struct punto3d_t *vig_vertice(const struct portico *p, uint16_t ind)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return NULL;
    // The last vertex has index numVigas, so the bound is inclusive here, unlike that of nodes and
    // sections. With 2 spans, 0 to 2 are valid.
    ASERTO(ind <= p->numVigas);
    return ind <= p->numVigas && p->vertices != NULL ? &p->vertices[ind] : NULL;
}

struct seccion_portico *vig_seccion(const struct portico *p, BOOL sobre_viga, uint16_t ind)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return NULL;
    const uint16_t n = sobre_viga ? p->numSeccionesSobreViga : p->numSeccionesDerecha;
    struct seccion_portico *s = sobre_viga ? p->seccionSobreViga : p->seccionDerecha;
    // The check uses the count of the array chosen by sobre_viga; the same index may be valid in
    // one array and not in the other.
    ASERTO(ind < n);
    return ind < n && s != NULL ? &s[ind] : NULL;
}

// --- groups and errors --------------------------------------------------------------

void vig_porticos_iguales_grupo(uint16_t gr, uint16_t numPorticos, int32_t opcion1, int32_t opcion2,
                                const array_t *nombres_porticos, array_t *ind_porticos_iguales,
                                array_t *medicion_porticos_iguales, array_t *listado)
{
    ASERTO_PUNTERO(ind_porticos_iguales);
    if (ind_porticos_iguales == NULL) return;
    ASERTO(nombres_porticos == NULL || arr_GetNumElementos(nombres_porticos) == numPorticos);
    ASERTO(arr_GetNumElementos(ind_porticos_iguales) == 0);
    ASERTO(medicion_porticos_iguales == NULL || arr_GetNumElementos(medicion_porticos_iguales) == 0);
    // Names are fetched by frame number in the loop, so a list of another length ends the call
    // before any frame is read or written.
    if (nombres_porticos != NULL && arr_GetNumElementos(nombres_porticos) != numPorticos) return;
    arr_Reducir(ind_porticos_iguales, 0);
    // Sized beforehand because the results are set by position, port - 1, and not appended.
    arr_Ampliar(ind_porticos_iguales, numPorticos);
    // the distinct frames kept so far, and their measurement's index
    std::vector<struct portico *> vistos(numPorticos, nullptr);
    // UINT32_MAX marks a frame without a measurement: a repeat, an unread frame, or a call that
    // asked for none.
    std::vector<uint32_t> medicion_de(numPorticos, UINT32_MAX);
    for (uint16_t port = 1; port <= numPorticos; port++) {
        struct portico *p = vig_lee_portico(gr, port);
        uint16_t igual = port;
        // A frame that could not be read keeps its own number and leaves its place in vistos
        // empty, so no later frame is compared with it.
        if (p != NULL) {
            if (nombres_porticos != NULL) {
                vig_pon_nombre_portico(p, arr_GetCADENA(nombres_porticos, port - 1u));
                // Written before the comparison because a repeat is freed further down and its new
                // name would be lost. Renaming does not affect the grouping, as equality ignores
                // names.
                vig_graba_portico(p, gr, port);
            }
            uint16_t pos = USHRT_MAX;
            // The search stops at the first match. Repeats leave their place empty, so each frame
            // meets only the distinct ones.
            for (uint16_t i = 0; i + 1 < port && pos == USHRT_MAX; i++)
                if (vistos[i] != nullptr && vig_son_iguales_porticos(vistos[i], p)) pos = i;
            if (pos != USHRT_MAX) {
                if (medicion_porticos_iguales != NULL && medicion_de[pos] != UINT32_MAX)
                    vig_anyade_nombres_medicion(
                        (struct medicion_portico *)arr_GetPuntero(medicion_porticos_iguales, medicion_de[pos]),
                        p->numNombres, p->nombre);
                vig_libera_portico(p);
                // pos counts from 0 and frame numbers from 1. If frame 3 equals frame 1, pos is 0
                // and the result for frames 1 to 3 is 1, 2, 1.
                igual = (uint16_t)(pos + 1);
            } else {
                if (medicion_porticos_iguales != NULL) {
                    struct medicion_portico *m = vig_medicion_portico(p, opcion1, opcion2, gr, port, listado);
                    // Written after measuring, so the file holds the record as the measurement
                    // call left it.
                    vig_graba_portico(p, gr, port);
                    // The count before appending is the index the new record will take; it must be
                    // read before the next line.
                    medicion_de[port - 1] = arr_GetNumElementos(medicion_porticos_iguales);
                    arr_AnyadirPuntero(medicion_porticos_iguales, m);
                }
                // The distinct frame is kept, not freed, because later frames are compared with
                // it; the loop at the end releases it.
                vistos[port - 1] = p;
            }
        }
        arr_SetUShort(ind_porticos_iguales, port - 1u, igual);
    }
    for (struct portico *p : vistos)
        if (p != nullptr) vig_libera_portico(p);
}

BOOL vig_errores_portico(const struct portico *p, uint16_t num1, uint16_t num2, array_t *textos)
{
    ASERTO(p != NULL && textos != NULL);
    if (p == NULL || textos == NULL) return FALSO;
    BOOL cabecera = FALSO;
    // Takes ownership of t: the text is added to the list and then freed, so callers pass a fresh
    // cad_formato result and keep nothing. The heading goes in before the first line only, so a
    // frame without errors adds nothing to textos.
    auto linea = [&](char *t) {
        if (!cabecera) {
            // num2 is passed before num1, in the order the heading's text receives them.
            char *c = cad_formato(msg_texto(CATALOGO_PORTICO, 101), (unsigned)num2, (unsigned)num1);
            arr_AnyadirCADENA(textos, c);
            cad_libera(c);
            cabecera = CIERTO;
        }
        arr_AnyadirCADENA(textos, t);
        cad_libera(t);
    };
    for (uint32_t i = 0; i < num_de(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (!b->sin_ajuste) continue;
        const char *tipo = vig_texto_tipo_barra(b->tipo, b->tipo_extendido);
        // A kind without a text still gives a line, with an empty name in place of NULL.
        if (tipo == NULL) tipo = "";
        uint16_t t1 = 0, t2 = 0;
        vig_tramos_barra(p, b, &t1, &t2);
        // Span indices start at 0 and are shown from 1: a bar with t1 = t2 = 0 is reported in span
        // 1 with text 109, one from 0 to 1 in spans 1 and 2 with text 111.
        if (t1 == t2)
            linea(cad_formato(msg_texto(CATALOGO_PORTICO, 109), tipo, (unsigned)t1 + 1));
        else
            linea(cad_formato(msg_texto(CATALOGO_PORTICO, 111), tipo, (unsigned)t1 + 1, (unsigned)t2 + 1));
    }
    for (uint32_t i = 0; i < num_de(p->estribos); i++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        if (e->sin_solucion) linea(cad_formato(msg_texto(CATALOGO_PORTICO, 110), (unsigned)e->viga + 1));
    }
    // An empty entry closes the block, added only when a heading opened it, so that blocks of
    // several frames in one list stay apart.
    if (cabecera) arr_AnyadirCADENA(textos, "");
    return cabecera;
}
