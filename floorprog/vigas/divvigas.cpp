// divvigas.cpp - dividing beams at level changes (see divvigas.h).
#define MODULO_FUENTE "divvigas (VIGAS)"

#include "divvigas.h"

#include <cmath>

#include "apoyo.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "encuentr.h"
#include "murobra.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

// Cuts a beam in two wherever the levels of its pieces change, or where the slab beside a wall
// beam starts or stops. dvv_divide_viga compares the pieces in order, has dvv_separa_viga hand the
// rest of them to a new beam at the first change, recomputes the encounter at the new support and
// goes on with the new beam. dvv_divide_vigas_de_panyo does this for the beams round a panel. The
// flag here acts on every call: while it is not zero, differing levels cut nothing and the wall
// test alone decides.
static int16_t s_PasandoTestMuros = 0;

void dvv_pon_pasando_test_muros(int16_t valor)
{
    // Setting the value the flag already has is reported, so the calls that set and clear it must
    // alternate and cannot be nested.
    ASERTO(valor != s_PasandoTestMuros);
    s_PasandoTestMuros = valor;
}

static void cotas(planta_uni_t *pl, trozo_viga_t *trv, viga_t *vi, double *sup, double *inf)
{
    double desnivel = 0, cforj = 0;
    vi_cotas(pl, trv, vi, sup, inf, &desnivel, &cforj);
}

static BOOL sin_losa(const panyo_t *pa) { return pa == NULL || pa_hueco(pa); }

// The slab beside a wall beam starts or stops between pieces a and b.
static BOOL prueba_muro(viga_t *vi, trozo_viga_t *a, trozo_viga_t *b)
{
    if (vi_tipo(vi) != VMURO_OBRA || vi_es_apoyo_muro(vi)) return FALSO;
    int32_t tipoIzq = 0, tipoDer = 0;
    vi_tipos_apoyo_en_muro(vi, &tipoIzq, &tipoDer);
    panyo_t *ia = NULL, *da = NULL, *ib = NULL, *db = NULL;
    // A panel born from a closed outline has its sides unassigned until
    // someone asks: left and right are what this test is about.
    trv_panyos_izq_der(&ia, &da, a, CIERTO);
    trv_panyos_izq_der(&ib, &db, b, CIERTO);
    // A side counts when its support type takes a slab. Slab is compared with no slab, a hole
    // being none, so two different panels with slabs do not cut the beam.
    if (mur_apoyo_con_losa(tipoIzq) && sin_losa(ia) != sin_losa(ib)) return CIERTO;
    if (mur_apoyo_con_losa(tipoDer) && sin_losa(da) != sin_losa(db)) return CIERTO;
    return FALSO;
}

viga_t *dvv_separa_viga(trozo_viga_t *trv, viga_t *vi)
{
    if (vi == NULL || trv == NULL) return NULL;
    const uint16_t n = vi->num_trozos_viga;
    int j = -1;
    for (uint16_t i = 0; i < n; i++)
        if (vi->trozos_viga[i] == trv) j = i;
    ASERTO(j >= 0);
    ASERTO(trv_viga(trv) == vi);
    // A piece must remain after trv: with 5 pieces and trv at index 1, vi keeps 2 and the new beam
    // takes 3.
    if (j < 0 || n < 2 || j == n - 1) return NULL;
    const uint16_t resto = (uint16_t)(n - j - 1);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(resto * sizeof(trozo_viga_t *));
    for (uint16_t i = 0; i < resto; i++) t[i] = vi->trozos_viga[j + 1 + i];
    viga_t *nueva = vi_crea(0.0, t, resto, &vi->secViga);
    for (uint16_t i = 0; i < resto; i++) t[i]->viga = nueva;
    nueva->num_puntos_ext = vi->num_puntos_ext;
    nueva->puntos_ext = vi->puntos_ext;
    nueva->num_seg_ext = vi->num_seg_ext;
    nueva->segs_ext = vi->segs_ext;
    // The far end now belongs to the new beam, so its outline passes over whole; clearing it here
    // keeps both beams from owning the same arrays. vi has no end outline until the encounter at
    // the cut is computed.
    vi->num_puntos_ext = 0;
    vi->puntos_ext = NULL;
    vi->num_seg_ext = 0;
    vi->segs_ext = NULL;
    if (vi->num_puntos_esp == 4 && vi->puntos_esp != NULL) {
        punto_t *e = (punto_t *)mem_malloc(4 * sizeof(punto_t));
        for (int i = 0; i < 4; i++) e[i] = vi->puntos_esp[i];
        nueva->puntos_esp = e;
        nueva->num_puntos_esp = 4;
    }
    trozo_viga_t **q = (trozo_viga_t **)mem_malloc((size_t)(j + 1) * sizeof(trozo_viga_t *));
    for (int i = 0; i <= j; i++) q[i] = vi->trozos_viga[i];
    vi_asigna_trozos_viga(q, (uint16_t)(j + 1), vi);
    return nueva;
}

// The beams meeting at ap, each once, but for a and b.
static lista_t *vigas_en_apoyo(apoyo_t *ap, const viga_t *a, const viga_t *b)
{
    lista_t *l = l_crear();
    lista_t *trozos = ap != NULL ? ap_trozos(ap) : NULL;
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
        if (v != NULL && v != a && v != b) l_insertar_unico(v, l);
    }
    return l;
}

// Exclusive-or drawing: a second call erases what the first drew.
static void dibuja_viga(viga_t *vi, BOOL dibujar, planta_uni_t *planta)
{
    if (dibujar && dp_hay_pantalla()) dv_dibuja_viga_segun_modo(vi, PANTALLA, planta);
}

static void dibuja_vigas(lista_t *l, BOOL dibujar, planta_uni_t *planta)
{
    if (dibujar && dp_hay_pantalla()) dv_dibuja_vigas(l, PANTALLA, 1, planta);
}

BOOL dvv_divide_viga(viga_t *vi, lista_t *vigas, planta_uni_t *planta, lista_t *nuevas, BOOL dibujar,
                     BOOL mantenerCotas)
{
    BOOL dividida = FALSO;
    viga_t *actual = vi;
    while (actual != NULL && actual->num_trozos_viga >= 2) {
        viga_t *siguiente = NULL;
        double sup0, inf0;
        cotas(planta, actual->trozos_viga[0], actual, &sup0, &inf0);
        for (uint16_t i = 1; i < actual->num_trozos_viga; i++) {
            trozo_viga_t *a = actual->trozos_viga[i - 1], *b = actual->trozos_viga[i];
            double sup, inf;
            cotas(planta, b, actual, &sup, &inf);
            // Levels are compared with the beam's first piece, not the previous one, so small
            // steps add up: 3.00000, 3.00004, 3.00008 cuts before the third.
            const BOOL distintas = fabs(sup - sup0) > 0.00005 || fabs(inf - inf0) > 0.00005;
            const BOOL largas = p_modulo2(trv_punto_origen(a), trv_punto_extremo(a)) >= 0.1 &&
                                p_modulo2(trv_punto_origen(b), trv_punto_extremo(b)) >= 0.1;
            BOOL corta;
            if (!s_PasandoTestMuros && distintas && !mantenerCotas && largas) corta = CIERTO;
            else corta = prueba_muro(actual, a, b);
            if (!corta) continue;
            dibuja_viga(actual, dibujar, planta);   // erased
            viga_t *nueva = dvv_separa_viga(a, actual);
            if (nueva == NULL) {
                dibuja_viga(actual, dibujar, planta);
                continue;
            }
            // The new beam must be in vigas before the encounter, which looks there for the beams
            // at a column.
            l_insertar_cola(nueva, vigas);
            if (nuevas != NULL) l_insertar_cola(nueva, nuevas);
            dividida = CIERTO;
            lista_t *otras = vigas_en_apoyo(vi_apoyo_origen(nueva), actual, nueva);
            dibuja_vigas(otras, dibujar, planta);   // erased
            enc_calcula_encuentro(vi_apoyo_origen(nueva), NULL, 2, vigas, 0, planta);
            l_insertar_cola(actual, otras);
            l_insertar_cola(nueva, otras);
            dibuja_vigas(otras, dibujar, planta);
            l_destruir(otras);
            pl_asigna_rehacer_alivigas(planta, 1);
            // The pieces from i on now belong to nueva, whose first piece gives the next reference
            // levels: 3.0, 3.0, 2.8, 2.8, 3.0 ends as beams of 2, 2 and 1 pieces.
            siguiente = nueva;
            break;
        }
        actual = siguiente;
    }
    return dividida;
}

BOOL dvv_divide_vigas_de_panyo(panyo_t *pa, lista_t *vigas, planta_uni_t *planta)
{
    if (pa == NULL) return FALSO;
    lista_t *trozos = pa_lista_trozos_viga(pa);
    // Owners are gathered before the first cut, since a cut changes what trv_viga answers for the
    // pieces moved.
    lista_t *duenyos = l_crear();
    if (trozos != NULL && !l_vacia(trozos)) {
        const viga_t *anterior = trv_viga((trozo_viga_t *)l_cola(trozos));
        l_insertar_cola((void *)anterior, duenyos);
        for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
            viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
            // A run of pieces of one beam enters once. The last piece's beam goes in first and may
            // come round again: A A B B gives B, A, B, and the repeat is just tested again.
            if (v != anterior) l_insertar_cola(v, duenyos);
            anterior = v;
        }
    }
    BOOL r = FALSO;
    for (nodo_lista_t *n = l_primero(duenyos); n != NULL; n = l_siguiente(n, duenyos))
        if (dvv_divide_viga((viga_t *)l_dato(n), vigas, planta, NULL, FALSO, FALSO)) r = CIERTO;
    l_destruir(duenyos);
    return r;
}
