// rv.cpp - separating beams at beam supports (see rv.h).
#define MODULO_FUENTE "rv (VIGAS)"

#include "rv.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "apoyo.h"
#include "contviga.h"
#include "encuentr.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

static int s_no_separar = -1;

void rv_lee_entorno(void) { s_no_separar = getenv("SEPARAVIGAS") != NULL; }

static BOOL no_separar(void)
{
    if (s_no_separar < 0) rv_lee_entorno();
    return s_no_separar ? CIERTO : FALSO;
}

static void anyade_a_panyo(trozo_viga_t *p, panyo_t *pa)
{
    lista_t *l = l_crear();
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) l_insertar_cola(pa->trozos_viga[i], l);
    l_insertar_cola(p, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

viga_t *rv_divide_viga(trozo_viga_t *t, int j, BOOL cruza, apoyo_t *apIni, apoyo_t *apFin, lista_t *panyos,
                       planta_uni_t *planta)
{
    viga_t *vi = trv_viga(t);
    ASERTO_PUNTERO(vi);
    if (vi == NULL || j < 0 || j >= vi->num_trozos_viga) return NULL;
    trozo_viga_t *P = NULL;
    if (cruza) {
        ASERTO_TEXTO(apIni && apFin, "ap && apE");
        if (apIni == NULL || apFin == NULL) return NULL;
        P = trv_crea(apIni, apFin, t->panyo1, t->lados[0], t->panyo2, t->lados[1], NULL);
        lista_t *l = ap_trozos(apFin);
        nodo_lista_t *n = l != NULL ? l_buscar(l_condicion_igual, t, l) : NULL;
        if (n != NULL) l_sustituir(P, n, l);
        else ap_anade_trozo(P, apFin);
        if (ap_trozos(apIni) != NULL && l_buscar(l_condicion_igual, P, ap_trozos(apIni)) == NULL)
            ap_anade_trozo(P, apIni);
        for (panyo_t *pa : {t->panyo1, t->panyo2}) {
            if (pa == NULL || (pa == t->panyo2 && pa == t->panyo1)) continue;
            anyade_a_panyo(P, pa);
            if (panyos != NULL) l_insertar_unico(pa, panyos);
        }
        if (t->panyo1 != NULL && t->panyo1 == t->panyo2) {
            anyade_a_panyo(P, t->panyo1);
            if (panyos != NULL) l_insertar_unico(t->panyo1, panyos);
        }
        if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(P, pl_sinPanyo(planta));
    }
    const uint16_t n = vi->num_trozos_viga;
    const uint16_t resto = (uint16_t)(n - j - 1 + (P != NULL ? 1 : 0));
    if (resto == 0) return NULL;
    trozo_viga_t **r = (trozo_viga_t **)mem_malloc(resto * sizeof(trozo_viga_t *));
    uint16_t k = 0;
    if (P != NULL) r[k++] = P;
    for (uint16_t i = (uint16_t)(j + 1); i < n; i++) r[k++] = vi->trozos_viga[i];
    viga_t *nueva = vi_crea(0.0, r, resto, &vi->secViga);
    for (uint16_t i = 0; i < resto; i++) r[i]->viga = nueva;
    // The end outline goes with the end.
    nueva->num_puntos_ext = vi->num_puntos_ext;
    nueva->puntos_ext = vi->puntos_ext;
    nueva->num_seg_ext = vi->num_seg_ext;
    nueva->segs_ext = vi->segs_ext;
    vi->num_puntos_ext = vi->num_seg_ext = 0;
    vi->puntos_ext = NULL;
    vi->segs_ext = NULL;
    trozo_viga_t **q = (trozo_viga_t **)mem_malloc((size_t)(j + 1) * sizeof(trozo_viga_t *));
    for (int i = 0; i <= j; i++) q[i] = vi->trozos_viga[i];
    vi_asigna_trozos_viga(q, (uint16_t)(j + 1), vi);
    pl_asigna_rehacer_alivigas(planta, 1);
    return nueva;
}

int16_t rv_separa_vigas_en_apoyo(apoyo_t *ap, lista_t *vigas, int16_t dibujar, BOOL forzar, planta_uni_t *planta)
{
    (void)dibujar;
    if (ap == NULL || no_separar() || ap_tipo(ap) != APO_VIGA) return 0;
    viga_t *Q = ap_viga_principal(ap, CIERTO, 255, NULL, NULL);
    if (!forzar && Q == ap_viga_principal(ap, FALSO, 255, NULL, NULL)) return 0;
    if (Q == NULL) return 0;
    apoyo_t *ao = vi_apoyo_origen(Q), *ae = vi_apoyo_extremo(Q);
    if (ap_tipo(ao) != APO_PILAR && cv_encuentro_no_alineado(vi_punto_origen(Q), ao, FALSO, vigas)) return 0;
    if (ap_tipo(ae) != APO_PILAR && cv_encuentro_no_alineado(vi_punto_extremo(Q), ae, FALSO, vigas)) return 0;
    const int ntrvs = Q->num_trozos_viga;
    int i = 0;
    while (i < ntrvs - 1 && !ap_mismo_apoyo(trv_extremo(Q->trozos_viga[i]), ap)) i++;
    ASERTO(i < ntrvs - 1);
    if (i >= ntrvs - 1) return 0;
    viga_t *R = rv_divide_viga(Q->trozos_viga[i], i, FALSO, NULL, NULL, NULL, planta);
    if (R == NULL) return 0;
    l_insertar_cola(R, vigas);
    apoyo_t *ro = vi_apoyo_origen(R), *re = vi_apoyo_extremo(R);
    if (ap_igual_apoyo(ro, ap)) enc_calcula_encuentro(ro, NULL, 2, vigas, 0, planta);
    else enc_calcula_encuentro(ro, R, 0, vigas, 0, planta);
    if (ap_igual_apoyo(re, ap)) enc_calcula_encuentro(re, NULL, 2, vigas, 1, planta);
    else enc_calcula_encuentro(re, R, 0, vigas, 1, planta);
    pl_asigna_hayCambios(planta, 1);
    pl_asigna_rehacer_alivigas(planta, 1);
    m_vigas_separadas = 1;
    return 1;
}

int16_t rv_separa_en_apoyos(lista_t *apoyos, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    int16_t r = 0;
    for (nodo_lista_t *n = apoyos != NULL ? l_primero(apoyos) : NULL; n != NULL; n = l_siguiente(n, apoyos))
        if (rv_separa_vigas_en_apoyo((apoyo_t *)l_dato(n), vigas, dibujar, FALSO, planta)) r = 1;
    return r;
}

int16_t rv_separa_viga(viga_t *vi, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    if (vi == NULL || vi->num_trozos_viga == 0) return 0;
    // The supports are collected first: a separation changes the beam.
    lista_t *apoyos = l_crear();
    l_insertar_cola(vi_apoyo_origen(vi), apoyos);
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) l_insertar_cola(trv_extremo(vi->trozos_viga[i]), apoyos);
    const int16_t r = rv_separa_en_apoyos(apoyos, vigas, dibujar, planta);
    l_destruir(apoyos);
    return r;
}

int16_t rv_separa_vigas(lista_t *lista, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    int16_t r = 0;
    for (nodo_lista_t *n = lista != NULL ? l_primero(lista) : NULL; n != NULL; n = l_siguiente(n, lista))
        if (rv_separa_viga((viga_t *)l_dato(n), vigas, dibujar, planta)) r = 1;
    return r;
}

int16_t rv_separa_vigas_de_trozos(lista_t *trozos, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    lista_t *lista = l_crear();
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos))
        l_insertar_unico(trv_viga((trozo_viga_t *)l_dato(n)), lista);
    const int16_t r = rv_separa_vigas(lista, vigas, dibujar, planta);
    l_destruir(lista);
    return r;
}
