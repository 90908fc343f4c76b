// alviact.cpp - beam alignments after beam edits: continuation through a
// support, extension, update, numbering order, equality of two alignments
// and the span names of the frames (alviact.h).
#define MODULO_FUENTE "alviact (LOSAS)"

#include "alviact.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "desrot.h"
#include "fila.h"
#include "losas.h"
#include "obra.h"
#include "planta.h"
#include "progvar.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "vigopc.h"

// Keeps the beam alignments of a floor in step with its beam list. An alignment holds 1-based
// positions in that list and, at times, pointers to the beams as well; an update trusts the
// pointers and rewrites the positions from them. It drops broken alignments first, then extends
// the survivors through their end supports with free beams, and only then forms new alignments
// from what is left. Alignments, their sort keys and the label-displacement entries are matched by
// index, so insertions and removals are repeated in each. The later functions compare two
// alignments and give names to the spans of the stored frames.
double angulo_max_alineacion = 35.0;

static const double DOS_PI = 2.0 * M_PI;

// The second test covers directions on either side of zero. With a tolerance of 35 degrees, 359
// and 1 differ by 358, which is above 360 - 35 = 325, so they count as close.
BOOL alvi_angulo_dentro(double a, double b, double tol)
{
    const double d = std::fabs(p_normaliza_angulo(a) - p_normaliza_angulo(b));
    return d < tol || d > DOS_PI - tol;
}

// Deviations equal but for rounding (10 degrees either way) are a tie.
BOOL alvi_angulo_mejor(double a, double b, double c)
{
    // CIERTO when c deviates less from a than b does. The sine is also near zero for opposite
    // directions, so callers must first discard those with alvi_angulo_dentro.
    return std::fabs(std::sin(c - a)) < std::fabs(std::sin(b - a)) - 1e-12;
}

static uint16_t muro_de(const viga_t *vi, obra_t *obra)
{
    // 0 stands for "not on a wall footing", so comparing two results keeps footing beams of one
    // wall together and apart from ordinary beams.
    return vi_es_viga_de_zapata_corrida(vi, obra) ? vi_id_muro(vi) : 0;
}

void alvi_anyade_posicion(uint16_t posicion, aliviga_t *alvi, BOOL al_final)
{
    ASERTO_TEXTO(alvi != NULL, "(alvi) != NULL");
    if (alvi == NULL) return;
    if (alvi->vigas == NULL) alvi->vigas = arr_CrearPunteros();
    // The position itself is stored in the pointer slot, not an address, so the elements of this
    // array must never be dereferenced or freed.
    void *e = (void *)(uintptr_t)posicion;
    if (al_final) arr_AnyadirPuntero(alvi->vigas, e);
    else fil_insertar(alvi->vigas, 1, e);
}

// Picks, among the free beams meeting at ap, the one that deviates least from angulo, and takes it
// out of libres. Because each success shortens libres, a caller may loop until NULL without
// meeting the same beam twice. *enOrg is written only when a beam is found.
viga_t *alvi_siguiente_viga(apoyo_t *ap, lista_t *libres, viga_t *viNo, double angulo, BOOL *enOrg, BOOL todas,
                            planta_uni_t *planta)
{
    if (ap == NULL || libres == NULL) return NULL;
    const double tol = angulo_max_alineacion * M_PI / 180.0;
    obra_t *obra = pl_obra(planta);
    const BOOL cimNo = viNo != NULL && vi_es_viga_cimentacion(viNo, obra);
    const uint16_t muroNo = viNo != NULL ? muro_de(viNo, obra) : 0;
    // A continuation must be of the same kind as viNo: both foundation beams or neither, and on
    // the same wall footing or on none. With viNo NULL only non-foundation beams outside wall
    // footings qualify. todas lifts just the vi_es_armable condition.
    auto candidata = [&](viga_t *p) {
        return p != viNo && (todas || vi_es_armable(p)) && vi_es_viga_cimentacion(p, obra) == cimNo &&
               muro_de(p, obra) == muroNo;
    };
    nodo_lista_t *mejor = NULL;
    double dirMejor = 0.0;
    BOOL orgMejor = FALSO;
    const int8_t tipo = ap_tipo(ap);
    pantalla_uni_t *pant = planta != NULL ? ap_pantalla(ap, planta) : NULL;
    if (tipo == APO_PILAR || pant != NULL) {
        for (nodo_lista_t *n = l_primero(libres); n != NULL; n = l_siguiente(n, libres)) {
            viga_t *p = (viga_t *)l_dato(n);
            apoyo_t *o = vi_apoyo_origen(p), *e = vi_apoyo_extremo(p);
            // Cheap rejections first: a column support only equals a support of the same column.
            auto mismo = [&](apoyo_t *x) {
                if (x == NULL) return FALSO;
                if (pant == NULL && (ap_tipo(x) != APO_PILAR || ap_elemento(x) != ap_elemento(ap))) return FALSO;
                if (!alvi_igual_apoyo(ap, viNo, x, p, planta)) return FALSO;
                // When ap has a pantalla, equal supports are not enough: the two support points
                // must also lie close together, so beams meeting it at distant points are not
                // joined.
                return pant == NULL || p_modulo2(ap_punto(ap), ap_punto(x)) <= 1.0 ? CIERTO : FALSO;
            };
            double dir;
            BOOL org;
            // dir points away from ap along the candidate. A beam drawn at 180 degrees whose far
            // end rests on ap gives 0, so the direction in which it was drawn does not matter.
            if (mismo(o)) dir = vi_angulo(p), org = CIERTO;
            else if (mismo(e)) dir = p_normaliza_angulo(vi_angulo(p) - M_PI), org = FALSO;
            else continue;
            if (!candidata(p) || !alvi_angulo_dentro(dir, angulo, tol)) continue;
            if (!alvi_toca(ap, viNo, org ? o : e, p)) continue;
            // The comparison is strict, so on a tie the beam that comes first in libres is kept.
            if (mejor == NULL || alvi_angulo_mejor(angulo, dirMejor, dir)) mejor = n, dirMejor = dir, orgMejor = org;
        }
    } else if (tipo == APO_VIGA || tipo == APO_NADA) {
        // Here the candidates come from the beam pieces gathered at the support. One beam can own
        // several pieces, and this set makes it be examined once.
        std::unordered_set<const viga_t *> vistas;
        const lista_t *trozos = ap_trozos(ap);
        for (nodo_lista_t *t = l_primero(trozos); t != NULL; t = l_siguiente(t, trozos)) {
            viga_t *p = ((trozo_viga_t *)l_dato(t))->viga;
            if (p == NULL || !vistas.insert(p).second || !candidata(p)) continue;
            // The list node is needed, not just the beam, because l_extraer works on nodes. A beam
            // with no node in libres is already taken and is passed over.
            nodo_lista_t *n = l_primero(libres);
            while (n != NULL && l_dato(n) != p) n = l_siguiente(n, libres);
            if (n == NULL) continue;
            double dir;
            BOOL org;
            if (ap_igual_apoyo(vi_apoyo_origen(p), ap)) dir = vi_angulo(p), org = CIERTO;
            else if (ap_igual_apoyo(vi_apoyo_extremo(p), ap)) dir = p_normaliza_angulo(vi_angulo(p) - M_PI), org = FALSO;
            else continue;
            if (!alvi_angulo_dentro(dir, angulo, tol)) continue;
            if (mejor == NULL || alvi_angulo_mejor(angulo, dirMejor, dir)) mejor = n, dirMejor = dir, orgMejor = org;
        }
        if (mejor != NULL) orgMejor = ap_igual_apoyo(vi_apoyo_origen((viga_t *)l_dato(mejor)), ap) ? CIERTO : FALSO;
    }
    if (mejor == NULL) return NULL;
    if (enOrg != NULL) *enOrg = orgMejor;
    return (viga_t *)l_extraer(mejor, libres);
}

/* ---------------------------------------------------------------- extension and update */

// The number of label-displacement entries of the floor's group, -1 when
// the job keeps none for it.
static int32_t porticos_desrot(planta_uni_t *planta)
{
    // The group number is checked against numGrupos before the entries of the group are asked for.
    obra_t *obra = pl_obra(planta);
    const uint16_t g = pl_nGrupo_planta(planta);
    if (obra == NULL || g > obra->numGrupos || desrot_de_grupo(obra, g) == NULL) return -1;
    return desrot_num_porticos(obra, g);
}

static void etiqueta_anula(planta_uni_t *planta, uint32_t indice)
{
    // The signed 64-bit cast matters: compared as unsigned, the -1 of a job without entries would
    // become 4294967295 and every index would pass.
    if ((int64_t)indice < porticos_desrot(planta))
        desrot_anula_portico(pl_obra(planta), pl_nGrupo_planta(planta), (uint16_t)indice);
}

// The direction out of the alignment at the end whose beam is vi and whose
// support is ap.
static double direccion_fuera(viga_t *vi, apoyo_t *ap)
{
    // In an alignment of a single beam both ends have the same vi, so only the support tells which
    // way is out: at its origin the beam's angle is turned by 180 degrees.
    const double a = vi_angulo(vi);
    return ap_mismo_apoyo(ap, vi_apoyo_origen(vi)) ? p_normaliza_angulo(a + M_PI) : a;
}

static void prolonga_extremo(aliviga_t *a, uint32_t indice, BOOL alFinal, viga_t *vi, apoyo_t *ap, lista_t *libres,
                             const std::unordered_map<const viga_t *, uint16_t> &pos, oav_aviso_t aviso,
                             planta_uni_t *planta)
{
    if (vi == NULL || ap == NULL) return;
    double ang = direccion_fuera(vi, ap);
    BOOL anyadida = FALSO, enOrg = FALSO;
    // Walks outward beam by beam. Each beam found becomes the one to exclude in the next search,
    // and ap and ang move to its far end; the walk stops at the first support with no fitting free
    // beam.
    for (viga_t *sig, *ant = vi; (sig = alvi_siguiente_viga(ap, libres, ant, ang, &enOrg, FALSO, planta)) != NULL; ant = sig) {
        // The data attached to the alignment belongs to its former set of beams, so it is released
        // before the set changes.
        alvi_libera_datos(a);
        if (aviso != NULL) aviso(sig, 2, planta);
        auto it = pos.find(sig);
        alvi_anyade_posicion(it != pos.end() ? it->second : 0, a, alFinal);
        // The pointer array is optional; when present it must grow at the same end as the
        // positions, or the two would describe different orders.
        if (a->punteros_vigas != NULL) {
            if (alFinal) arr_AnyadirPuntero(a->punteros_vigas, sig);
            else fil_insertar(a->punteros_vigas, 1, sig);
        }
        vi_asigna_aliviga(a, sig);
        anyadida = CIERTO;
        // A beam met by its origin is left through its other end along its own angle; one met by
        // its end is left through its origin, with the angle reversed.
        if (enOrg) ap = vi_apoyo_extremo(sig), ang = vi_angulo(sig);
        else ap = vi_apoyo_origen(sig), ang = p_normaliza_angulo(vi_angulo(sig) - M_PI);
    }
    // Only growth at the start cancels the label displacement; growth at the end leaves it as it
    // was.
    if (anyadida && !alFinal) etiqueta_anula(planta, indice);
}

static std::unordered_map<const viga_t *, uint16_t> posiciones(const lista_t *vigas)
{
    std::unordered_map<const viga_t *, uint16_t> pos;
    uint16_t k = 0;
    // Positions start at 1, as the alignments store them. If a beam were listed twice the first
    // position would be kept, while k still counts both so that later positions match the list.
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) pos.emplace((viga_t *)l_dato(n), ++k);
    return pos;
}

static std::vector<viga_t *> vector_vigas(const lista_t *vigas)
{
    std::vector<viga_t *> v;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) v.push_back((viga_t *)l_dato(n));
    return v;
}

static void prolonga(const lista_t *vigas, lista_t *libres, array_t *alineaciones, oav_aviso_t aviso,
                     planta_uni_t *planta)
{
    const auto pos = posiciones(vigas);
    const std::vector<viga_t *> v = vector_vigas(vigas);
    for (uint32_t i = 0; alineaciones != NULL && i < arr_GetNumElementos(alineaciones); i++) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(alineaciones, i);
        const uint16_t n = alvi_num_vigas(a);
        // An empty alignment has no end beam to start from, and the subtraction of 1 further down
        // would wrap.
        if (n == 0) continue;
        apoyo_t *apOrg = NULL, *apExt = NULL;
        alvi_apoyos_extremos_en(&apOrg, &apExt, a, v.data(), v.size(), planta);
        // Turns a 0-based place in the alignment into its beam. A stored position outside 1..size
        // gives NULL, which prolonga_extremo ignores.
        auto viga = [&](uint16_t k) -> viga_t * {
            const uint16_t p = alvi_num_viga(k, a);
            return p >= 1 && p <= v.size() ? v[p - 1u] : NULL;
        };
        viga_t *primera = viga(0);
        prolonga_extremo(a, i, FALSO, primera, apOrg, libres, pos, aviso, planta);
        // The count is read again because the first call may have added beams in front: with 2
        // beams and 1 added, the last is now at place 2, not 1. apExt is still good, since that
        // end has not moved.
        viga_t *ultima = viga((uint16_t)(alvi_num_vigas(a) - 1));
        prolonga_extremo(a, i, CIERTO, ultima, apExt, libres, pos, aviso, planta);
    }
}

void alvi_prolonga(lista_t *vigas, lista_t *libres, array_t *alineaciones, oav_aviso_t aviso, planta_uni_t *planta)
{
    prolonga(vigas, libres, alineaciones, aviso, planta);
}

// Revalidates each alignment that has beam pointers, removes the broken ones, and builds the list
// of free beams from those no survivor holds.
void alvi_actualiza(lista_t *vigas, array_t *alineaciones, oav_aviso_t aviso, planta_uni_t *planta)
{
    if (alineaciones == NULL) return;
    obra_t *obra = pl_obra(planta);
    const uint16_t g = pl_nGrupo_planta(planta);
    const auto pos = posiciones(vigas);
    const std::vector<viga_t *> v = vector_vigas(vigas);
    std::unordered_set<const viga_t *> tomadas;   // beams no longer free
    // Goes backwards so that deleting entry k does not shift the ones still to be visited. It also
    // means that, when two alignments claim a beam, the one with the higher index keeps it.
    for (uint32_t k = arr_GetNumElementos(alineaciones); k-- > 0;) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(alineaciones, k);
        alvi_rotulo_automatico(a);
        array_t *pv = alvi_punteros_vigas(a);
        if (pv == NULL) continue;
        BOOL rota = FALSO;
        for (uint32_t j = 0; j < arr_GetNumElementos(pv) && !rota; j++) {
            const viga_t *vi = (const viga_t *)arr_GetPuntero(pv, j);
            // The order of the tests matters: a pointer to a beam that has left the floor is used
            // only as a lookup key, and the search in pos stops the expression before
            // vi_es_armable would read through it.
            rota = vi == NULL || pos.count(vi) == 0 || tomadas.count(vi) != 0 || !vi_es_armable(vi) ||
                   (vi_aliviga(vi) != NULL && vi_aliviga(vi) != a);
        }
        if (rota) alvi_libera_datos(a);
        else {
            // Beams may have moved in the list: after deleting the beam at position 2, the one at
            // 5 is now at 4. pos.at cannot fail, as the loop above found every beam in pos.
            for (uint32_t j = 0; j < arr_GetNumElementos(pv); j++)
                alvi_asigna_posicion_viga(pos.at((const viga_t *)arr_GetPuntero(pv, j)), (uint16_t)j, a);
            // The intact pointers are not enough; the beams must also still form an alignment with
            // the present geometry and supports.
            rota = arr_GetNumElementos(pv) != alvi_num_vigas(a) || !alvi_comprueba_en(a, v.data(), v.size(), planta);
        }
        if (rota) {
            arr_BorrarPuntero(alineaciones, k);
            // Removes the label entry with the same index, so those of the later alignments stay
            // matched.
            if ((int64_t)k < porticos_desrot(planta)) desrot_borra_portico(obra, g, (uint16_t)k);
            for (uint32_t j = 0; j < arr_GetNumElementos(pv); j++) {
                viga_t *vi = (viga_t *)arr_GetPuntero(pv, j);
                // Back references are cleared before the alignment is freed, and only in beams
                // still on the floor that point to this one; a beam already assigned elsewhere
                // keeps its alignment.
                if (vi != NULL && pos.count(vi) != 0 && vi_aliviga(vi) == a) vi_asigna_aliviga(NULL, vi);
            }
            alvi_libera(a);
            continue;
        }
        for (uint32_t j = 0; j < arr_GetNumElementos(pv); j++) tomadas.insert((const viga_t *)arr_GetPuntero(pv, j));
    }
    lista_t *libres = l_crear();
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        if (tomadas.count((const viga_t *)l_dato(n)) == 0) l_insertar_cola(l_dato(n), libres);
    // Extension comes before formation: it takes its beams out of libres, so a beam that continues
    // a surviving alignment does not start a new one.
    prolonga(vigas, libres, alineaciones, aviso, planta);
    const uint32_t antes = arr_GetNumElementos(alineaciones);
    (void)antes;
    oav_forma_alineaciones(vigas, libres, alineaciones, aviso, FALSO, planta);
    l_destruir(libres);
    // The new alignments keep their beams in the floor-entry mode, as the
    // surviving ones do, for the next update.
    if (progEje == PUNIDIR)
        for (uint32_t i = 0; i < arr_GetNumElementos(alineaciones); i++) {
            aliviga_t *a = (aliviga_t *)arr_GetPuntero(alineaciones, i);
            // The returned array is not needed here and is destroyed at once, without touching the
            // beams in it.
            if (a->punteros_vigas == NULL) arr_DestruirPunteros(alvi_resuelve_vigas(a, vigas, CIERTO), NULL);
        }
}

/* ---------------------------------------------------------------- numbering order */

namespace {
// Sort key of an alignment: footing or not, main direction and midpoint between its end supports.
// The defaults, horizontal at (0, 0), remain when an end support is not found.
struct clave_t {
    BOOL zapata = FALSO, horizontal = CIERTO;
    double mx = 0.0, my = 0.0;
};
}

static clave_t clave(const aliviga_t *a, const std::vector<viga_t *> &v, planta_uni_t *planta)
{
    clave_t c;
    c.zapata = alvi_de_zapata_corrida(a, planta);
    apoyo_t *o = NULL, *e = NULL;
    alvi_apoyos_extremos_en(&o, &e, a, v.data(), v.size(), planta);
    if (o == NULL || e == NULL) return c;
    const punto_t *po = ap_punto(o), *pe = ap_punto(e);
    c.mx = (po->x + pe->x) / 2, c.my = (po->y + pe->y) / 2;
    // A slope of exactly 45 degrees counts as horizontal: with dx = 4 and dy = 4 the test 4 <= 4
    // holds.
    c.horizontal = std::fabs(pe->y - po->y) <= std::fabs(pe->x - po->x);
    return c;
}

// CIERTO means that the new alignment goes before the existing one, not the reverse. Equal keys
// give FALSO, so a new alignment lands after its equals.
static BOOL va_antes(const clave_t &ex, const clave_t &nu, const opcVigas_t *op)
{
    // If just one of the two is on a wall footing, the answer is CIERTO when it is the existing
    // one: footings go last.
    if (ex.zapata != nu.zapata) return ex.zapata;
    // Without options the order is verticals first, horizontals from top to bottom and verticals
    // from right to left.
    const BOOL hPrimero = op != NULL && op->numerar_primero_horizontales;
    const BOOL abajoArriba = op != NULL && op->horizontales_abajo_arriba;
    const BOOL izqDer = op != NULL && op->verticales_izq_der;
    if (ex.horizontal != nu.horizontal) return nu.horizontal ? hPrimero : !hPrimero;
    if (nu.horizontal) {
        // Midpoints less than 0.00005 apart are one row, ordered by x from the left: y = 3.0 and y
        // = 3.00002 tie here and go on to the next line.
        if (std::fabs(ex.my - nu.my) >= 0.00005) return abajoArriba ? nu.my < ex.my : nu.my > ex.my;
        return nu.mx < ex.mx;
    }
    if (std::fabs(ex.mx - nu.mx) >= 0.00005) return izqDer ? nu.mx < ex.mx : nu.mx > ex.mx;
    return nu.my < ex.my;
}

// Rebuilds the beam vector and both keys on each call; alvi_inserta_ordenadas computes the keys
// once instead, for many comparisons.
BOOL alvi_va_antes(const aliviga_t *existente, const aliviga_t *nueva, planta_uni_t *planta)
{
    const std::vector<viga_t *> v = vector_vigas(pl_vigas(planta));
    const obra_t *obra = pl_obra(planta);
    return va_antes(clave(existente, v, planta), clave(nueva, v, planta), obra != NULL ? obra->datosRes.opcVigas : NULL);
}

// Moves each new alignment to just before the first existing one it must precede; those already
// there keep their relative order. With horizontals at y = 9 and y = 3 numbered from the top, a
// new one at y = 6 goes to index 1.
void alvi_inserta_ordenadas(array_t *nuevas, array_t *alineaciones, planta_uni_t *planta)
{
    if (nuevas == NULL) return;
    obra_t *obra = pl_obra(planta);
    const uint16_t g = pl_nGrupo_planta(planta);
    const std::vector<viga_t *> v = vector_vigas(pl_vigas(planta));
    const opcVigas_t *op = obra != NULL ? obra->datosRes.opcVigas : NULL;
    std::vector<clave_t> claves;
    for (uint32_t i = 0; alineaciones != NULL && i < arr_GetNumElementos(alineaciones); i++)
        claves.push_back(clave((const aliviga_t *)arr_GetPuntero(alineaciones, i), v, planta));
    for (uint32_t k = 0; alineaciones != NULL && k < arr_GetNumElementos(nuevas); k++) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(nuevas, k);
        const clave_t c = clave(a, v, planta);
        uint32_t i = 0;
        while (i < claves.size() && !va_antes(claves[i], c, op)) i++;
        arr_InsertarPuntero(alineaciones, i, a);
        // claves must mirror the array after each insertion, since the next new alignment is also
        // compared with those just placed.
        claves.insert(claves.begin() + i, c);
        // Equality is allowed because inserting at the count appends: with 3 entries, index 3 is
        // valid and 4 is skipped. The -1 of a job without entries rejects even index 0.
        if ((int64_t)i <= porticos_desrot(planta)) desrot_inserta_portico(obra, g, (uint16_t)i, 1);
    }
    // Frees only the container; the alignments now belong to the other array.
    arr_DestruirPunteros(nuevas, NULL);
}

/* ---------------------------------------------------------------- equality */

BOOL alvi_iguales(const aliviga_t *a, const aliviga_t *b)
{
    // Attached data is compared only if both have it; otherwise equality rests on the number of
    // beams and the bars of each.
    const BOOL datos = alvi_tiene_datos(a) && alvi_tiene_datos(b);
    if (datos) {
        BOOL ia, fa, ib, fb;
        alvi_extremos_con_datos(&ia, &fa, a);
        alvi_extremos_con_datos(&ib, &fb, b);
        if (ia != ib || fa != fb) return FALSO;
    }
    const uint16_t n = alvi_num_vigas(a);
    if (n != alvi_num_vigas(b)) return FALSO;
    for (uint16_t i = 0; i < n; i++) {
        if (alvi_num_barras_viga(i, a) != alvi_num_barras_viga(i, b)) return FALSO;
        // Only inner nodes are compared here, 1 and 2 for three beams; the two ends were compared
        // above.
        if (datos && i + 1 < n && alvi_nudo_con_datos((uint16_t)(i + 1), a) != alvi_nudo_con_datos((uint16_t)(i + 1), b))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- span names of the frames */

BOOL alvitram_tramo(int *primera, int *ultima, uint16_t e, const aliviga_t *a)
{
    *primera = *ultima = 0;
    ASERTO_TEXTO(e > 0 && e <= a->num_tramos, "nt > 0 && nt <= nts");
    if (a->num_tramos > 0) ASERTO_TEXTO(a->tramos != NULL, "(avi->tramos) != NULL");
    else ASERTO_TEXTO(a->tramos == NULL, "avi->tramos == NULL");
    // Repeats the asserted conditions so that a bad span number answers FALSO with both results at
    // 0. tramos holds pairs of first and last beam, so span 2 is read from elements 2 and 3.
    if (e < 1 || e > a->num_tramos || a->tramos == NULL) return FALSO;
    *primera = a->tramos[2 * (e - 1)];
    *ultima = a->tramos[2 * (e - 1) + 1];
    return CIERTO;
}

// Position (1-based) of the beam in the alignment; 0 when it is not there.
static int posicion_en_alineacion(const viga_t *viga, const aliviga_t *a, planta_uni_t *planta)
{
    const uint16_t n = alvi_num_vigas(a);
    for (uint16_t i = 0; i < n; i++)
        if (alvi_viga(i, a, planta) == viga) return i + 1;
    return 0;
}

static bool en_tramo(int pos, uint16_t e, const aliviga_t *a)
{
    return a->tramos[2 * (e - 1)] <= pos && pos <= a->tramos[2 * (e - 1) + 1];
}

// Gives the first span containing the beam, or 0. Spans may share a beam: with pairs (1,2), (2,3)
// the beam at position 2 gives 1, while alvitram_tramos_de_viga gives 1 to 2.
int alvitram_tramo_de_viga(const viga_t *viga, const aliviga_t *a, planta_uni_t *planta)
{
    if (a->num_tramos == 0 || a->tramos == NULL) return 0;
    const int pos = posicion_en_alineacion(viga, a, planta);
    if (pos == 0) return 0;
    for (uint16_t e = 1; e <= a->num_tramos; e++)
        if (en_tramo(pos, e, a)) return e;
    return 0;
}

void alvitram_tramos_de_viga(int *primero, int *ultimo, const viga_t *viga, const aliviga_t *a, planta_uni_t *planta)
{
    *primero = *ultimo = 0;
    ASERTO_TEXTO(a->num_tramos > 0 && a->tramos != NULL, "avi == NULL");
    if (a->num_tramos == 0 || a->tramos == NULL) return;
    const int pos = posicion_en_alineacion(viga, a, planta);
    if (pos == 0) return;
    for (uint16_t e = 1; e <= a->num_tramos; e++) {
        if (!en_tramo(pos, e, a)) {
            if (*primero != 0) return;   // the first run ended
            continue;
        }
        if (*primero == 0) *primero = e;
        *ultimo = e;
    }
}

static BOOL si_basic(void)
{
    // -1 means not yet looked up; the environment is read once, so later changes to the variable
    // have no effect.
    static int s = -1;
    if (s < 0) s = getenv("SI_BASIC") != NULL ? 1 : 0;
    return s == 1;
}

// Reads each frame, names its spans and writes it back. The result is the number of alignments,
// whether or not their frames could be named.
int alvi_nombra_tramos_porticos(const array_t *alineaciones, uint16_t grupo, uint16_t total, planta_uni_t *planta)
{
    const funciones_losas_t *f = losas_funciones();
    const int num = alineaciones != NULL ? (int)arr_GetNumElementos(alineaciones) : 0;
    // All six services must be registered before any is called; the optional one for span names is
    // tested separately where it is used.
    const BOOL servicio = f->vig_lee_portico && f->vig_num_tramos_portico && f->vig_tramo_portico &&
                          f->vig_pon_nombre_tramo && f->vig_graba_portico && f->vig_libera_portico;
    if (!servicio) {
        if (num > 0) aviso_interno("Fichero de p\xA2rticos no disponible en esta versi\xA2n", FALSO);
        return num;
    }
    for (int k = 1; k <= num; k++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(alineaciones, (uint32_t)(k - 1));
        if (alvi_numero_portico(a) == 0 || alvi_de_zapata_corrida(a, planta)) continue;
        struct portico *portico = f->vig_lee_portico(grupo, alvi_numero_portico(a));
        if (portico == NULL) continue;
        const uint16_t ntramos = f->vig_num_tramos_portico(portico);
        // With a different number of spans the names would fall on the wrong ones, so the frame is
        // released without being written.
        if (ntramos != a->ntramos_calc) {
            aviso_interno("P\xA2rtico %d del grupo %d: %d tramos, la alineaci\xA2n tiene %d", FALSO, k, (int)grupo,
                          (int)ntramos, (int)a->ntramos_calc);
            f->vig_libera_portico(portico);
            continue;
        }
        for (uint16_t e = 1; e <= a->ntramos_calc; e++) {
            char nombre[ALVI_MAX_NOMBRE_TRAMO * 4] = "";
            int primera = 0, ultima = 0;
            // The loop counts calculated spans, which may exceed the pairs stored in tramos; for
            // those beyond, no beam is looked up. Otherwise the first beam of the span with a
            // non-empty label gives the name.
            if (a->num_tramos >= e && alvitram_tramo(&primera, &ultima, e, a))
                for (int b = primera; b >= 1 && b <= ultima && nombre[0] == '\0'; b++) {
                    const viga_t *vi = alvi_viga((uint16_t)(b - 1), a, planta);
                    const char *t = vi != NULL ? vi_texto_rotulo(vi) : NULL;
                    if (t != NULL && t[0] != '\0') snprintf(nombre, sizeof nombre, "%s", t);
                }
            if (nombre[0] == '\0' && a->numeroEnGrupoTramos != NULL)
                alvi_nombre_tramo_calc(a, e, grupo, total, nombre, planta);
            // With no label and no calculated name, the span keeps the name it has in the frame.
            if (nombre[0] == '\0') continue;
            // The frame numbers its spans from 0, whereas the optional service below receives the
            // 1-based e.
            f->vig_pon_nombre_tramo(f->vig_tramo_portico(portico, (uint16_t)(e - 1)), nombre);
            if (si_basic() && f->fptr_farmvig_graba_nombre_tramo != NULL)
                f->fptr_farmvig_graba_nombre_tramo(nombre, grupo, (uint16_t)k, e);
        }
        f->vig_graba_portico(portico, grupo, (uint16_t)k);
        f->vig_libera_portico(portico);
    }
    return num;
}
