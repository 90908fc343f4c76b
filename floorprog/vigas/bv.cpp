// bv.cpp - deleting beam pieces and job walls (bv.h).
#include "bv.h"

#include "apoyo.h"
#include "cursores.h"
#include "encuentr.h"
#include "fmuros.h"
#include "listas.h"
#include "murobra.h"
#include "mv2.h"
#include "obra.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "procgr.h"
#include "ptv.h"
#include "rv.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

#define MODULO_FUENTE "bv.cpp (UNIDIR)"

#define TEXTO_BORRAR_MURO "#1457#"

/* ---------------------------------------------------------------- panel piece lists */

static void quita_de_panyo(trozo_viga_t *trv, panyo_t *pa)
{
    if (pa == NULL) return;
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    nodo_lista_t *n = l_buscar(l_condicion_igual, trv, l);
    if (n != NULL) {
        l_extraer(n, l);
        pa_asigna_trozos_viga(l, pa);
    }
    l_destruir(l);
}

static void quita_de_sin_panyo(trozo_viga_t *trv, planta_uni_t *planta)
{
    lista_t *l = pl_sinPanyo(planta);
    nodo_lista_t *n = l != NULL ? l_buscar(l_condicion_igual, trv, l) : NULL;
    if (n != NULL) l_extraer(n, l);
}

static void a_sin_panyo(trozo_viga_t *trv, planta_uni_t *planta)
{
    lista_t *l = pl_sinPanyo(planta);
    if (l != NULL && l_buscar(l_condicion_igual, trv, l) == NULL) l_insertar_cola(trv, l);
}

// pa leaves the floor's panel list and is freed.
static void libera_panyo(panyo_t *pa, planta_uni_t *planta)
{
    lista_t *l = pl_panyos(planta);
    nodo_lista_t *n = l_buscar(l_condicion_igual, pa, l);
    ASERTO(n != NULL);
    if (n != NULL) l_extraer(n, l);
    pa_libera(pa);
}

/* ---------------------------------------------------------------- joining the panels */

void bv_une_panyos(trozo_viga_t *trv, panyo_t *K, BOOL, planta_uni_t *planta)
{
    panyo_t *A = trv->panyo1, *B = trv->panyo2;
    if (K == NULL || A == B) {
        if (A != NULL && A == B) {
            quita_de_panyo(trv, A);
            pa_borra_viguetas(A);
        } else if ((A == NULL) != (B == NULL)) {
            // The only panel loses its border: it dissolves.
            panyo_t *P = A != NULL ? A : B;
            quita_de_panyo(trv, P);
            lista_t *resto = l_copiar(pa_lista_trozos_viga(P));
            for (nodo_lista_t *n = l_primero(resto); n != NULL; n = l_siguiente(n, resto)) {
                trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
                while (trv_sustituye_panyo(P, NULL, t)) {}
                a_sin_panyo(t, planta);
            }
            l_destruir(resto);
            pa_asigna_trozos_viga(NULL, P);
            trv_sustituye_panyo(P, NULL, trv);
            libera_panyo(P, planta);
        }
        quita_de_sin_panyo(trv, planta);
        return;
    }
    ASERTO(K == A || K == B);
    panyo_t *R = K == A ? B : A;
    quita_de_panyo(trv, A);
    quita_de_panyo(trv, B);
    if (R != NULL) {
        lista_t *enK = l_copiar(pa_lista_trozos_viga(K));
        lista_t *deR = l_copiar(pa_lista_trozos_viga(R));
        for (nodo_lista_t *n = l_primero(deR); n != NULL; n = l_siguiente(n, deR)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            while (trv_sustituye_panyo(R, K, t)) {}
            l_insertar_unico(t, enK);
        }
        pa_asigna_trozos_viga(enK, K);
        l_destruir(enK);
        l_destruir(deR);
        pa_asigna_trozos_viga(NULL, R);
        while (trv_sustituye_panyo(R, K, trv)) {}
        libera_panyo(R, planta);
    }
    pa_borra_viguetas(K);
    quita_de_sin_panyo(trv, planta);
}

/* ---------------------------------------------------------------- the piece and its beam */

// The beams at ap other than vi, appended once each to l.
static void vigas_en(apoyo_t *ap, const viga_t *vi, lista_t *l, planta_uni_t *planta)
{
    if (ap == NULL) return;
    lista_t *v = ap_vigas_del_apoyo(ap, pl_vigas(planta));
    for (nodo_lista_t *n = l_primero(v); n != NULL; n = l_siguiente(n, v))
        if (l_dato(n) != vi) l_insertar_unico(l_dato(n), l);
    l_destruir(v);
}

static void recalcula_extremos(viga_t *vi, planta_uni_t *planta)
{
    if (vi == NULL || vi_num_trozos_viga(vi) == 0) return;
    enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_vigas(planta), 1, planta);
    enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_vigas(planta), 1, planta);
}

// trv leaves the piece array of its beam (order kept).
static void quita_de_array(trozo_viga_t *trv, viga_t *vi)
{
    const uint16_t n = vi_num_trozos_viga(vi);
    if (n <= 1) {
        vi_asigna_trozos_viga(NULL, 0, vi);
        return;
    }
    trozo_viga_t **r = (trozo_viga_t **)mem_malloc((size_t)(n - 1) * sizeof(trozo_viga_t *));
    uint16_t k = 0;
    for (uint16_t i = 0; i < n; i++)
        if (vi->trozos_viga[i] != trv && k < n - 1) r[k++] = vi->trozos_viga[i];
    vi_asigna_trozos_viga(r, k, vi);
}

viga_t *bv_quita_trozo_de_viga(trozo_viga_t *trv, panyo_t *paConservar, BOOL automatico, planta_uni_t *planta)
{
    ASERTO_PUNTERO(trv);
    if (trv == NULL) return NULL;
    pl_asigna_hayCambios(planta, CIERTO);
    bv_une_panyos(trv, paConservar, automatico, planta);
    viga_t *vi = trv_viga(trv);
    uint16_t k = 0;
    while (k < vi_num_trozos_viga(vi) && vi_trozo_viga(k, vi) != trv) k++;
    ASERTO(k < vi_num_trozos_viga(vi));
    const uint16_t n = vi_num_trozos_viga(vi);

    // A middle piece: the pieces after it go to a new beam first.
    viga_t *nueva = NULL;
    if (n > 1 && k > 0 && k + 1 < n) {
        nueva = rv_divide_viga(vi_trozo_viga((uint16_t)(k - 1), vi), k - 1, FALSO, NULL, NULL, NULL, planta);
        ASERTO(nueva != NULL && vi_trozo_viga(0, nueva) == trv);
        if (nueva != NULL) vi_asigna_aliviga(NULL, nueva);
    }
    viga_t *duenya = trv_viga(trv);
    apoyo_t *org = trv->apOrg, *ext = trv->apExt;
    trv_quita_de_apoyo(trv, &org, NULL, NULL, NULL, FALSO, planta);
    trv_quita_de_apoyo(trv, &ext, NULL, NULL, NULL, FALSO, planta);
    quita_de_array(trv, duenya);
    trv_libera(trv);
    if (vi_num_trozos_viga(vi) == 0) {
        nodo_lista_t *m = l_buscar(l_condicion_igual, vi, pl_vigas(planta));
        ASERTO(m != NULL);
        if (m != NULL) l_extraer(m, pl_vigas(planta));
        vi_libera(vi);
    } else {
        vi_asigna_aliviga(NULL, vi);
    }
    return nueva;
}

/* ---------------------------------------------------------------- one piece */

void bv_borra_trozo(planta_uni_t *planta, trozo_viga_t *trv, panyo_t *paConservar, BOOL elegido)
{
    ASERTO(planta != NULL && trv != NULL);
    if (planta == NULL || trv == NULL) return;
    panyo_t *A = trv->panyo1, *B = trv->panyo2;
    if (paConservar != NULL && paConservar != A && paConservar != B) paConservar = NULL;
    if (A != NULL && B != NULL && A != B && paConservar == NULL) paConservar = A;
    viga_t *vi = trv_viga(trv);
    lista_t *vecinas = l_crear();
    vigas_en(trv->apOrg, vi, vecinas, planta);
    vigas_en(trv->apExt, vi, vecinas, planta);
    // The beams along a panel that goes without a survivor, for their walls.
    lista_t *bordes = l_crear();
    panyo_t *solo = (A == NULL) != (B == NULL) ? (A != NULL ? A : B) : NULL;
    if (solo != NULL) {
        lista_t *t = pa_lista_trozos_viga(solo);
        for (nodo_lista_t *n = l_primero(t); n != NULL; n = l_siguiente(n, t)) {
            viga_t *b = trv_viga((trozo_viga_t *)l_dato(n));
            if (b != vi) l_insertar_unico(b, bordes);
        }
    }
    const BOOL unaSola = vi_num_trozos_viga(vi) == 1;
    viga_t *nueva = bv_quita_trozo_de_viga(trv, paConservar, !elegido, planta);
    if (nueva != NULL) l_insertar_cola(nueva, pl_vigas(planta));
    if (!unaSola) recalcula_extremos(vi, planta);
    recalcula_extremos(nueva, planta);
    for (nodo_lista_t *n = l_primero(vecinas); n != NULL; n = l_siguiente(n, vecinas))
        recalcula_extremos((viga_t *)l_dato(n), planta);
    if (paConservar != NULL) {
        pa_rehace_recs(paConservar, planta);
        pvt_obten_viguetas(paConservar, planta);
        mv_ajusta_vigas_muro_de_panyo(paConservar, CIERTO, planta, NULL);
    } else if (!l_vacia(bordes)) {
        mv_ajusta_vigas_muro(FALSO, bordes, planta, FALSO, NULL, pl_obra(planta));
    }
    l_destruir(bordes);
    l_destruir(vecinas);
}

/* ---------------------------------------------------------------- a set of pieces */

static int lados(const trozo_viga_t *t) { return (t->panyo1 != NULL ? 1 : 0) + (t->panyo2 != NULL ? 1 : 0); }

int bv_lado_a_quitar(const panyo_t *pa1, const panyo_t *pa2)
{
    static const int32_t orden[][2] = {{PANYO_HUECO, PANYO_HUECO},
                                       {PANYO_LOSA, PANYO_LOSA_CIMENTACION},
                                       {PANYO_UNIDIR, PANYO_UNIDIR},
                                       {PANYO_ALVEOPLACA, PANYO_ALVEOPLACA}};
    for (const auto &o : orden) {
        const int32_t t2 = pa_tipo_panyo(pa2), t1 = pa_tipo_panyo(pa1);
        if (t2 == o[0] || t2 == o[1]) return 2;
        if (t1 == o[0] || t1 == o[1]) return 1;
    }
    return 2;   // side 1 stays
}

static void quita_del_conjunto(array_t *trozos, uint32_t i) { arr_BorrarPuntero(trozos, i); }

void bv_borra_trozos(array_t *trozos, planta_uni_t *planta)
{
    if (trozos == NULL || planta == NULL) return;
    cur_Espera();
    trv_registro_borrados(CIERTO, trozos);
    // Pieces with a free side first, until a pass deletes none.
    for (BOOL cambio = CIERTO; cambio;) {
        cambio = FALSO;
        for (uint32_t i = 0; i < arr_GetNumElementos(trozos);) {
            trozo_viga_t *t = (trozo_viga_t *)arr_GetPuntero(trozos, i);
            if (trv_trozo_esta_registrado_como_borrado(t)) {
                quita_del_conjunto(trozos, i);
                continue;
            }
            if (lados(t) < 2) {
                quita_del_conjunto(trozos, i);
                bv_borra_trozo(planta, t, NULL, FALSO);
                cambio = CIERTO;
                continue;
            }
            i++;
        }
    }
    while (arr_GetNumElementos(trozos) > 0) {
        trozo_viga_t *t = (trozo_viga_t *)arr_GetPuntero(trozos, 0);
        quita_del_conjunto(trozos, 0);
        if (trv_trozo_esta_registrado_como_borrado(t)) continue;
        panyo_t *K = NULL;
        if (t->panyo1 != t->panyo2) K = bv_lado_a_quitar(t->panyo1, t->panyo2) == 2 ? t->panyo1 : t->panyo2;
        bv_borra_trozo(planta, t, K, FALSO);
    }
    trv_registro_borrados(FALSO, trozos);
    pl_asigna_rehacer_alivigas(planta, 1);
    cur_Restaura();
}

/* ---------------------------------------------------------------- a whole wall */

void bv_borra_muro(uint16_t idMuro, obra_t *obra, void *ctx, int16_t conUndo)
{
    planta_uni_t **planta = static_cast<planta_uni_t **>(ctx);
    ASERTO(obra != NULL && planta != NULL && *planta != NULL);
    if (obra == NULL || planta == NULL || *planta == NULL) return;
    const muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    uint16_t gpi = 0, gpf = obra->numGrupos;
    if (muro != NULL) mur_grupos(muro, &gpi, &gpf);
    planta_uni_t *pl = *planta;
    if (pl_nGrupo_planta(pl) < gpi || pl_nGrupo_planta(pl) > gpf) pl = ope_activa_grupo(gpi, 0, FALSO);
    if (pl == NULL) return;
    if (!conUndo) unre_vacia_pila();
    array_t *copiaMuros = conUndo ? mur_copia_muros(obra_muros(obra), obra) : NULL;
    const uint16_t base = pl_nGrupo_planta(pl);
    procgr_inicia(pl, gpi, gpf);
    for (uint16_t g = gpi; g <= gpf; g++) {
        if (g != pl_nGrupo_planta(pl)) {
            pl = procgr_cambia_grupo(g, pl);
            if (pl == NULL) break;
            if (g != base) procgr_anota_planta(pl);
        }
        lista_t *vigas = vi_vigas_de_muro(idMuro, pl_vigas(pl));
        if (vigas != NULL) {
            array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
            for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
                viga_t *vi = (viga_t *)l_dato(n);
                for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) arr_AnyadirPuntero(trozos, vi_trozo_viga(i, vi));
            }
            l_destruir(vigas);
            bv_borra_trozos(trozos, pl);
            arr_Destruir(trozos);
            pl_asigna_hayCambios(pl, CIERTO);
            pl_asigna_rehacer_alivigas(pl, 1);
        }
    }
    proc_grupos_t *registro = NULL;
    const BOOL seguido = pl != NULL;
    pl = procgr_fin(seguido, pl, 0, &registro);
    // A NULL record is a failed edit: every group is back as it was.
    const BOOL ok = seguido && registro != NULL;
    if (ok && conUndo) {
        unrece_accion_muros(obra, copiaMuros, registro, TEXTO_BORRAR_MURO);
        copiaMuros = NULL;
        registro = NULL;
    }
    if (registro != NULL) procgr_libera(registro);
    if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
    *planta = pl;
    if (ok && muro != NULL) {
        mur_borra_muro(idMuro, obra_muros(obra), obra);
        mur_lee_graba_fichero(obra, CIERTO);
    }
}
