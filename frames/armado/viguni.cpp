// viguni.cpp - joining the bars of a detailed frame (viguni.h).
#include "viguni.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigpasos.h"
#include "vigtramo.h"

// Joins reinforcement bars that run on from one another into single longer bars.
// vig_une_barras_portico moves the candidates out of the frame's list into a working list,
// vig_une_barras_lista tries pairs there until a whole pass joins nothing, and une_y_devuelve puts
// the survivors back at the end of the frame's list. vig_une_barras decides on one pair and
// rewrites its first bar; the list function then frees the second. A bar is thus held by one list
// at a time, and the working list must be emptied before its next use.
#define MODULO_FUENTE "viguni.cpp (PORTICO)"

static struct barra *barra_de(const array_t *l, uint32_t i) { return (struct barra *)arr_GetPuntero(l, i); }

// --- the steps ---------------------------------------------------------------------

BOOL vig_es_barra_corrida(const struct barra *b, BOOL cimentacion)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return FALSO;
    if (cimentacion) return b->tipo == BARRA_POS;
    return b->tipo == BARRA_MONTAJE && b->tipo_extendido == 1;
}

// Compacts lista in place while it extracts: quedan never passes i, so a kept bar is written only
// over an entry already read. From [A, B, C] with B matching, A stays at 0, C moves to 1 and the
// list is cut to 2. NULL entries are kept. An unknown kind leaves both lists as they were.
void vig_extrae_barras_tipo(array_t *lista, int32_t tipo, int32_t tipo_extendido, array_t *resultado)
{
    ASERTO(lista != NULL && resultado != NULL);
    if (lista == NULL || resultado == NULL) return;
    BOOL con_extendido = FALSO;
    switch (tipo) {
    case BARRA_MONTAJE:
    case BARRA_ALMA: con_extendido = CIERTO; break;
    case BARRA_POS:
    case BARRA_NEG:
    case BARRA_VIGAS_CIM: break;
    default: ERROR_INTERNO(); return;
    }
    uint32_t quedan = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct barra *b = barra_de(lista, i);
        if (b != NULL && b->tipo == tipo && (!con_extendido || b->tipo_extendido == tipo_extendido))
            arr_AnyadirPuntero(resultado, b);
        else
            arr_SetPuntero(lista, quedan++, b);
    }
    arr_ReducirPunteros(lista, quedan, NULL);
}

// Takes the bars of the first end, then those of the last. A bar reaching both has already left
// p->barras by the second turn, so it enters resultado once.
void vig_extrae_barras_vuelo(struct portico *p, double m, array_t *resultado)
{
    ASERTO(p != NULL && resultado != NULL);
    if (p == NULL || resultado == NULL || p->barras == NULL || p->numVigas == 0) return;
    for (int extremo = 0; extremo < 2; extremo++) {
        // With a single span both ends are the same span, which the first turn has handled.
        if (extremo == 1 && p->numVigas < 2) break;
        const uint16_t viga = extremo == 0 ? 0 : (uint16_t)(p->numVigas - 1);
        const struct tramo *t = vig_tramo_portico(p, viga);
        if (t == NULL || !t->es_vuelo) continue;
        uint32_t quedan = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
            struct barra *b = barra_de(p->barras, i);
            BOOL llega = FALSO;
            if (b != NULL && vig_es_barra_corrida(b, p->esCimentacion)) {
                uint16_t primero = 0, ultimo = 0;
                vig_tramos_barra_margen(p, b, m, &primero, &ultimo);
                // The span next to the cantilever counts as reaching it too. With 5 spans the
                // first end accepts primero 0 or 1, and the last end accepts ultimo 3 or 4. Adding
                // 2 on the left avoids a subtraction that would go negative with few spans.
                llega = extremo == 0 ? primero <= 1 : ultimo + 2 >= p->numVigas;
            }
            if (llega)
                arr_AnyadirPuntero(resultado, b);
            else
                arr_SetPuntero(p->barras, quedan++, b);
        }
        arr_ReducirPunteros(p->barras, quedan, NULL);
    }
}

// --- joining two bars --------------------------------------------------------------

static int compara_posiciones(const void *a, const void *b)
{
    const double *p = (const double *)a, *q = (const double *)b;
    if (ES_MENOR(p[0], q[0])) return -1;
    if (ES_MAYOR(p[0], q[0])) return 1;
    if (ES_MENOR(p[1], q[1])) return -1;
    if (ES_MAYOR(p[1], q[1])) return 1;
    return 0;
}

// The section positions of a bar (t, z pairs), sorted.
static std::vector<double> posiciones(const struct portico *p, const struct barra *b)
{
    double y = 0, z = 0;
    // Each bar is measured from the origin of its own span, so the positions of bars held by
    // different spans can be compared directly.
    vig_origen_tramo(p, vig_get_viga_barra(b), NULL, &y, &z);
    array_t *l = arr_Crear(0, elem_PUNTO2D, 0);
    vig_posiciones_barra(b, y, z, l);
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
        double t = 0, h = 0;
        arr_GetPunto2D(l, i, &t, &h);
        v.push_back(t);
        v.push_back(h);
    }
    arr_Destruir(l);
    // Each element is a pair of doubles, hence half the count and twice the size. Sorting lets
    // vig_une_barras compare entry by entry, whatever order the positions were produced in.
    qsort(v.data(), v.size() / 2, 2 * sizeof(double), compara_posiciones);
    return v;
}

// The points of a bar in frame coordinates, moved by (0, dt, dz).
static void absolutos(const struct portico *p, const struct barra *b, double dt, double dz, array_t *puntos)
{
    double x = 0, y = 0, z = 0;
    vig_origen_tramo(p, vig_get_viga_barra(b), &x, &y, &z);
    vig_puntos_absolutos_barra(b, x, y + dt, z + dz, puntos);
}

// Every test comes before the first write, so a refused pair is left untouched. b1 keeps its
// identity even when b2 lies before it along the frame, because the list goes on holding b1; b2 is
// only read.
BOOL vig_une_barras(const struct portico *p, struct barra *b1, struct barra *b2, double Lmax)
{
    ASERTO(p != NULL && b1 != NULL && b2 != NULL);
    if (p == NULL || b1 == NULL || b2 == NULL || b1 == b2) return FALSO;
    // 1. the same bars, of one series and one layer
    if (b1->tipo != b2->tipo || b1->tipo_extendido != b2->tipo_extendido ||
        b1->barra.indAcero != b2->barra.indAcero || b1->barra.indDiam != b2->barra.indDiam ||
        b1->numBarrasIguales != b2->numBarrasIguales || b1->indSerieVigas != b2->indSerieVigas ||
        b1->capa != b2->capa)
        return FALSO;
    // The long segment runs from point indSegLong to the next one, so that next point must exist
    // before anything below reads it.
    if ((uint32_t)b1->barra.indSegLong + 1 >= b1->barra.numPuntos ||
        (uint32_t)b2->barra.indSegLong + 1 >= b2->barra.numPuntos)
        return FALSO;
    // 2. running on, neither holding the other
    double o1 = 0, e1 = 0, o2 = 0, e2 = 0;
    vig_x_barra(p, b1, &o1, &e1);
    vig_x_barra(p, b2, &o2, &e2);
    // Touching is enough: [0, 5] and [5, 10] go on, while [0, 5] and [6, 10] leave a gap and are
    // refused. The next two tests refuse [0, 10] with [2, 6], and also two equal ranges.
    if (ES_MENOR(e1, o2) || ES_MAYOR(o1, e2)) return FALSO;
    if (ES_MENOR_IGUAL(o1, o2) && ES_MENOR_IGUAL(e2, e1)) return FALSO;
    if (ES_MENOR_IGUAL(o2, o1) && ES_MENOR_IGUAL(e1, e2)) return FALSO;
    // 3. no hooks where they meet
    const BOOL segunda_primero = o2 <= o1;
    struct barra *pri = segunda_primero ? b2 : b1, *seg = segunda_primero ? b1 : b2;
    double pri_org = 0, pri_ext = 0, seg_org = 0, seg_ext = 0;
    vig_longitudes_barra(pri, NULL, &pri_org, &pri_ext);
    vig_longitudes_barra(seg, NULL, &seg_org, &seg_ext);
    // Hooks up to 0.00005 count as none. The checks that follow require the same of the points:
    // the first bar must end with its long segment and the second must begin with its own, or the
    // splice below would drop the wrong points.
    if (pri_ext > 0.00005 || seg_org > 0.00005) return FALSO;
    ASERTO(pri->barra.indSegLong + 2 == pri->barra.numPuntos);
    ASERTO(seg->barra.indSegLong == 0);
    if (pri->barra.indSegLong + 2 != pri->barra.numPuntos || seg->barra.indSegLong != 0) return FALSO;
    // 4. within the largest bar
    const double largo = (e1 > e2 ? e1 : e2) - (o1 < o2 ? o1 : o2) + pri_org + seg_ext;
    if (ES_MAYOR(largo, Lmax)) return FALSO;
    // 5. the same places in the section, within one diameter
    const double diametro = vig_diametro_barra(b1);
    const std::vector<double> s1 = posiciones(p, b1), s2 = posiciones(p, b2);
    if (s1.size() != s2.size()) return FALSO;
    for (size_t i = 0; i < s1.size(); i++)
        if (!SON_IGUALES_PREC(s1[i], s2[i], diametro)) return FALSO;

    // 6. both meet at the mean level
    array_t *a1 = arr_Crear(0, elem_PUNTO3D, 0), *a2 = arr_Crear(0, elem_PUNTO3D, 0);
    absolutos(p, b1, 0, 0, a1);
    absolutos(p, b2, 0, 0, a2);
    double x = 0, y1 = 0, z1 = 0, y2 = 0, z2 = 0;
    arr_GetPunto3D(a1, b1->barra.indSegLong, &x, &y1, &z1);
    arr_GetPunto3D(a2, b2->barra.indSegLong, &x, &y2, &z2);
    // Each bar moves half the difference, measured at the start of the long segments. With z1 =
    // 3.00 and z2 = 2.98, dz is 0.02: b1 goes down 0.01, b2 goes up 0.01, and both lie at 2.99.
    const double dt = y1 - y2, dz = z1 - z2;
    arr_Reducir(a1, 0);
    arr_Reducir(a2, 0);
    absolutos(p, b1, -dt / 2, -dz / 2, a1);
    absolutos(p, b2, dt / 2, dz / 2, a2);
    // 7. the joined points
    array_t *pa = segunda_primero ? a2 : a1, *sa = segunda_primero ? a1 : a2;
    array_t *unidos = arr_Crear(0, elem_PUNTO3D, 0);
    // The first bar gives its points up to the start of its long segment and the second gives all
    // but its first. The two meeting points drop out, leaving one long segment. A bar of hook,
    // start, end joined to one of start, end, hook gives 2 + 2 = 4 points, with the long segment
    // still at index 1.
    for (uint32_t i = 0; i <= pri->barra.indSegLong; i++) {
        double px = 0, py = 0, pz = 0;
        arr_GetPunto3D(pa, i, &px, &py, &pz);
        arr_AnyadirPunto3D(unidos, px, py, pz);
    }
    for (uint32_t i = 1; i < arr_GetNumElementos(sa); i++) {
        double px = 0, py = 0, pz = 0;
        arr_GetPunto3D(sa, i, &px, &py, &pz);
        arr_AnyadirPunto3D(unidos, px, py, pz);
    }
    // the bend adjustments go with their points
    std::vector<int32_t> ajustes;
    // Copied now, with the segment index, because one of the two bars is b1, whose points are
    // rewritten in step 9.
    for (uint32_t i = 0; i <= pri->barra.indSegLong; i++) ajustes.push_back(pri->barra.punto[i].ajuste);
    for (uint32_t i = 1; i < seg->barra.numPuntos; i++) ajustes.push_back(seg->barra.punto[i].ajuste);
    const uint16_t indSegLong = pri->barra.indSegLong;
    // Only the end that b2 contributes is taken over; the data of b1's other end already describes
    // the joined bar.
    if (segunda_primero) {
        b1->xorg = b2->xorg;
        b1->ancl_izq_calc = b2->ancl_izq_calc;
        b1->cota_conocida_org = b2->cota_conocida_org;
    } else {
        b1->xext = b2->xext;
        b1->ancl_der_calc = b2->ancl_der_calc;
        b1->cota_conocida_ext = b2->cota_conocida_ext;
    }
    // 8. flags
    b1->calculada = b1->calculada && b2->calculada;
    b1->modificada = b1->modificada || b2->modificada;
    b1->sin_ajuste = b1->sin_ajuste || b2->sin_ajuste;
    // 9. in bar1's span
    const uint16_t viga = vig_get_viga_barra(b1);
    double ox = 0, oy = 0, oz = 0;
    vig_origen_tramo(p, viga, &ox, &oy, &oz);
    vig_puntos_relativos_barra(b1, unidos, viga, ox, oy, oz);
    b1->barra.indSegLong = indSegLong;
    for (uint16_t i = 0; i < b1->barra.numPuntos && i < ajustes.size(); i++) b1->barra.punto[i].ajuste = ajustes[i];
    arr_Destruir(a1);
    arr_Destruir(a2);
    arr_Destruir(unidos);
    return CIERTO;
}

// --- joining a list ----------------------------------------------------------------

// Whether the bar reaches the first (en_primero) or the last cantilever.
static void alcanza_vuelos(const struct portico *p, const struct barra *b, double m, BOOL *primero, BOOL *ultimo)
{
    uint16_t t0 = 0, t1 = 0;
    vig_tramos_barra_margen(p, b, m, &t0, &t1);
    *primero = t0 < 2;
    *ultimo = p->numVigas < 2 || t1 + 2 >= p->numVigas;
}

void vig_une_barras_lista(struct portico *p, array_t *lista, double Lmax, double m, BOOL con_vuelos)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL) return;
    BOOL unidas = CIERTO;
    // Each repeat needs a join, and each join removes a bar from the list, so the loop ends.
    while (unidas) {   // until no pair joins
        unidas = FALSO;
        for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
            struct barra *bi = barra_de(lista, i);
            BOOL pi = FALSO, ui = FALSO;
            // These flags are not read again when bi grows in the inner loop. That join sets
            // unidas, so the next pass works them out for the longer bar.
            if (con_vuelos) alcanza_vuelos(p, bi, m, &pi, &ui);
            for (uint32_t j = i + 1; j < arr_GetNumElementos(lista);) {
                struct barra *bj = barra_de(lista, j);
                BOOL probar = CIERTO;
                if (con_vuelos) {
                    BOOL pj = FALSO, uj = FALSO;
                    alcanza_vuelos(p, bj, m, &pj, &uj);
                    probar = (pi && pj) || (ui && uj);
                }
                if (probar && vig_une_barras(p, bi, bj, Lmax)) {
                    vig_libera_barra(bj);
                    arr_BorrarPuntero(lista, j);
                    unidas = CIERTO;
                } else {
                    // j advances only when nothing was removed; after a removal the next bar has
                    // moved into place j.
                    j++;
                }
            }
        }
    }
}

// --- the modes ---------------------------------------------------------------------

// Joins the bars of lista and gives them back to the frame.
static void une_y_devuelve(struct portico *p, array_t *lista, double Lmax, double m, BOOL con_vuelos)
{
    vig_une_barras_lista(p, lista, Lmax, m, con_vuelos);
    if (p->barras == NULL) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) arr_AnyadirPuntero(p->barras, arr_GetPuntero(lista, i));
    // The bars belong to the frame's list again, so the entries are dropped without freeing the
    // bars. Mode 5 then reuses the same list for its second kind.
    arr_ReducirPunteros(lista, 0, NULL);
}

void vig_une_barras_portico(struct portico *p, double Lmax, double m, int32_t modo)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    switch (modo) {
    case 1:
    case 5: break;
    case 0:   // options older than the joining mode
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: return;
    default: ERROR_INTERNO(); return;
    }
    if (p->barras == NULL) return;
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    if (modo == 1) {
        vig_extrae_barras_vuelo(p, m, lista);
        // The margin m matters only in this mode: with con_vuelos FALSO no span range is computed.
        une_y_devuelve(p, lista, Lmax, m, CIERTO);
    } else {
        vig_extrae_barras_tipo(p->barras, BARRA_POS, 0, lista);
        une_y_devuelve(p, lista, Lmax, m, FALSO);
        vig_extrae_barras_tipo(p->barras, BARRA_MONTAJE, 1, lista);
        une_y_devuelve(p, lista, Lmax, m, FALSO);
    }
    arr_Destruir(lista);
}
