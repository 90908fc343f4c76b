// unevig.cpp - joining two beams that meet in line at a support.
#define MODULO_FUENTE "unevig (ceGEN)"

#include "unevig.h"

#include "apoyo.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

// The inclined-beam supports on beam vieja1 or vieja2 move onto nueva.
void api_cambia_viga(struct viga_t *vieja1, struct viga_t *vieja2, struct viga_t *nueva, planta_uni_t *pl);

// Squared distance below which the support lies on the line of the two beams.
#define UV_TOLERANCIA_LINEA 0.000025

static void uv_quita(const void *dato, lista_t *l)
{
    if (l == NULL) return;
    nodo_lista_t *n = l_buscar(l_condicion_igual, (void *)dato, l);
    if (n != NULL) l_extraer(n, l);
}

// Turns a piece end for end: supports and side codes.
static void uv_invierte(trozo_viga_t *t)
{
    apoyo_t *a = t->apOrg;
    t->apOrg = t->apExt;
    t->apExt = a;
    for (int32_t &lado : t->lados) {
        if (lado == LADO_TRV_IZQ) lado = LADO_TRV_DER;
        else if (lado == LADO_TRV_DER) lado = LADO_TRV_IZQ;
    }
}

// Appends the pieces [desde, hasta) of vi to nuevo, each turned when
// invertir (then read from the last backwards), each given to duenyo.
static void uv_copia(trozo_viga_t **nuevo, uint16_t *k, const viga_t *vi, uint16_t desde, uint16_t hasta,
                     BOOL invertir, viga_t *duenyo)
{
    for (uint16_t i = desde; i < hasta; i++) {
        trozo_viga_t *t = vi->trozos_viga[invertir ? (uint16_t)(hasta - 1 - (i - desde)) : i];
        if (invertir) uv_invierte(t);
        t->viga = duenyo;
        nuevo[(*k)++] = t;
    }
}

// Moves t to the head of the support's piece list.
static void uv_a_cabeza(trozo_viga_t *t, lista_t *l)
{
    nodo_lista_t *n = l != NULL ? l_buscar(l_condicion_igual, t, l) : NULL;
    ASERTO(n != NULL);
    if (n == NULL) return;
    l_extraer(n, l);
    l_insertar_cabeza(t, l);
}

// Takes t2 out of each of its panels (listing the panel to rebuild).
static void uv_quita_de_panyos(trozo_viga_t *t2, lista_t *panyosARehacer, planta_uni_t *pl)
{
    panyo_t *panyos[2] = {t2->panyo1, t2->panyo2 != t2->panyo1 ? t2->panyo2 : NULL};
    for (panyo_t *pa : panyos) {
        if (pa == NULL) continue;
        lista_t *l = pa_lista_trozos_viga(pa);
        uv_quita(t2, l);
        pa_asigna_trozos_viga(l, pa);
        if (panyosARehacer != NULL && l_buscar(l_condicion_igual, pa, panyosARehacer) == NULL)
            l_insertar_cola(pa, panyosARehacer);
    }
    uv_quita(t2, pl_sinPanyo(pl));
}

viga_t *uv_une_vigas(apoyo_t *ap, lista_t *vigasPlanta, lista_t *panyosARehacer, lista_t *vigas2, lista_t *vigas3,
                     viga_t *vigaExcluida, planta_uni_t *pl, BOOL esMuro, uint16_t idMuro)
{
    if (esMuro) ASERTO(idMuro != 0);
    else ASERTO(idMuro == 0);
    if (ap == NULL || ap_tipo(ap) != APO_VIGA) return NULL;
    lista_t *todos = ap_trozos(ap);
    if (todos == NULL) return NULL;

    // The pieces that take part.
    lista_t *copia = l_crear();
    BOOL filtrado = FALSO;
    for (nodo_lista_t *n = l_primero(todos); n != NULL; n = l_siguiente(n, todos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        const viga_t *v = t != NULL ? t->viga : NULL;
        if (v != NULL && (vi_tipo(v) == BABACO ||
                          (esMuro && (vi_tipo(v) != VMURO_OBRA || vi_id_muro(v) != idMuro)))) {
            filtrado = CIERTO;
            continue;
        }
        l_insertar_cola(t, copia);
    }
    if (l_longitud(copia) == 0) {
        l_destruir(copia);
        copia = l_copiar(todos);
        filtrado = FALSO;
    }

    viga_t *resultado = NULL;
    trozo_viga_t *t1 = (trozo_viga_t *)l_cabeza(copia), *t2 = (trozo_viga_t *)l_cola(copia);
    viga_t *viga1 = t1 != NULL ? t1->viga : NULL, *viga2 = t2 != NULL ? t2->viga : NULL;
    if (l_longitud(copia) != 2 || viga1 == NULL || viga2 == NULL || viga1 == vigaExcluida || viga2 == vigaExcluida ||
        viga1 == viga2 || viga1->num_trozos_viga == 0 || viga2->num_trozos_viga == 0 || t1->apOrg == NULL ||
        t1->apExt == NULL || t2->apOrg == NULL || t2->apExt == NULL) {
        l_destruir(copia);
        return NULL;
    }
    const BOOL b1 = ap_mismo_apoyo(ap, t1->apOrg), b2 = ap_mismo_apoyo(ap, t2->apOrg);
    const punto_t *p1 = b1 ? vi_punto_extremo(viga1) : vi_punto_origen(viga1);
    const punto_t *p2 = b2 ? vi_punto_extremo(viga2) : vi_punto_origen(viga2);
    BOOL une = p1 != NULL && p2 != NULL;
    if (une) {
        const double d = r_distancia_normal(ap_punto(ap), p1, p2, P_SEGMENTO);
        une = d >= 0.0 && d < UV_TOLERANCIA_LINEA && vi_vigas_iguales(pl, viga1, viga2, CIERTO);
    }
    // A beam that passes through the support runs on in one direction.
    if (une && filtrado) une = b1 != b2;
    // The pieces at the support must be the ends of their beams.
    if (une) {
        const uint16_t n1 = viga1->num_trozos_viga, n2 = viga2->num_trozos_viga;
        une = viga1->trozos_viga[b1 ? 0 : n1 - 1] == t1 && viga2->trozos_viga[b2 ? 0 : n2 - 1] == t2;
    }
    if (!une) {
        l_destruir(copia);
        return NULL;
    }

    const uint16_t num1 = viga1->num_trozos_viga, num2 = viga2->num_trozos_viga;
    trozo_viga_t **nuevo = NULL;
    uint16_t k = 0;
    if (filtrado) {
        nuevo = (trozo_viga_t **)mem_malloc((size_t)(num1 + num2) * sizeof(trozo_viga_t *));
        if (b2) {
            uv_copia(nuevo, &k, viga1, 0, num1, FALSO, viga1);
            uv_copia(nuevo, &k, viga2, 0, num2, FALSO, viga1);
        } else {
            uv_copia(nuevo, &k, viga2, 0, num2, FALSO, viga1);
            uv_copia(nuevo, &k, viga1, 0, num1, FALSO, viga1);
        }
        lista_t *l = ap_trozos(ap);
        uv_a_cabeza(t2, l);
        uv_a_cabeza(t1, l);
    } else {
        // The ends of the two pieces at the support, and the far end of t2.
        apoyo_t *d1 = b1 ? t1->apOrg : t1->apExt;
        apoyo_t *d2 = b2 ? t2->apOrg : t2->apExt;
        apoyo_t *lejano = b2 ? t2->apExt : t2->apOrg;
        apoyo_t *base = ap->tipo == APO_VIGA_D2 ? ap_apoyo(ap) : ap;
        uv_quita_de_panyos(t2, panyosARehacer, pl);
        nuevo = (trozo_viga_t **)mem_malloc((size_t)(num1 + num2 - 1) * sizeof(trozo_viga_t *));
        if (!b1 && b2) {
            uv_copia(nuevo, &k, viga1, 0, num1, FALSO, viga1);
            uv_copia(nuevo, &k, viga2, 1, num2, FALSO, viga1);
        } else if (b1 && !b2) {
            uv_copia(nuevo, &k, viga2, 0, (uint16_t)(num2 - 1), FALSO, viga1);
            uv_copia(nuevo, &k, viga1, 0, num1, FALSO, viga1);
        } else if (b1 && b2) {
            uv_copia(nuevo, &k, viga1, 0, num1, CIERTO, viga1);
            uv_copia(nuevo, &k, viga2, 1, num2, FALSO, viga1);
        } else {
            uv_copia(nuevo, &k, viga2, 0, (uint16_t)(num2 - 1), FALSO, viga1);
            uv_copia(nuevo, &k, viga1, 0, num1, CIERTO, viga1);
        }
        trv_sustituye_apoyo(ap, lejano, t1);
        // Displaced ends that referred to the support go with it.
        if (d1 != NULL && d1->tipo == APO_VIGA_D2) ap_libera(d1);
        if (d2 != NULL && d2 != d1 && d2->tipo == APO_VIGA_D2) ap_libera(d2);
        if (base != NULL) ap_libera(base);
        lista_t *ll = ap_trozos(lejano);
        nodo_lista_t *n = ll != NULL ? l_buscar(l_condicion_igual, t2, ll) : NULL;
        if (n != NULL) {
            if (l_buscar(l_condicion_igual, t1, ll) != NULL) l_extraer(n, ll);
            else l_sustituir(t1, n, ll);
        }
        trv_libera(t2);
    }

    pl_asigna_rehacer_alivigas(pl, 1);
    uv_quita(viga2, vigasPlanta);
    uv_quita(viga2, vigas2);
    uv_quita(viga2, vigas3);
    api_cambia_viga(viga1, viga2, viga1, pl);
    mem_free(viga2->trozos_viga);
    viga2->trozos_viga = NULL;
    viga2->num_trozos_viga = 0;
    vi_libera(viga2);
    vi_asigna_trozos_viga(nuevo, k, viga1);
    resultado = viga1;
    l_destruir(copia);
    return resultado;
}
