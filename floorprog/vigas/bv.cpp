// bv.cpp - deleting beam pieces and job walls (bv.h).
#include "bv.h"

#include "recintos.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>

#include "opc.h"
#include "abacos.h"
#include "anavigas.h"
#include "apoyo.h"
#include "borraba.h"
#include "calc2.h"
#include "cap.h"
#include "dlginfo.h"
#include "entestad.h"
#include "entrprol.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "mpa.h"
#include "sonido.h"
#include "zonas.h"
#include "atrib.h"
#include "cursores.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "encuentr.h"
#include "fmuros.h"
#include "listas.h"
#include "murobra.h"
#include "mv2.h"
#include "obra.h"
#include "iniu.h"
#include "ope.h"
#include "opciones.h"
#include "panyo.h"
#include "ovi.h"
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

/* ---------------------------------------------------------------- drop-panel groups */

// The floor the drop-panel groups' keys are read on while they are compared.
static planta_uni_t *bv_planta_actual = NULL;

// The corners of record n, as points, into the extents (u, v) along the
// waffle's directions (c, s) and (-s, c).
static void extiende(int n, double s, double c, double *umin, double *vmin, double *umax, double *vmax)
{
    lista_t *l = ab_esquinas(n, s, c, bv_planta_actual);
    for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) {
        const punto_t *p = (const punto_t *)l_dato(m);
        const double u = c * p->x + s * p->y, v = -s * p->x + c * p->y;
        if (u < *umin) *umin = u;
        if (u > *umax) *umax = u;
        if (v < *vmin) *vmin = v;
        if (v > *vmax) *vmax = v;
    }
    r_libera(l);
}

void bv_une_grupos_abacos(panyo_t *reticular, planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    if (reticular == NULL || planta == NULL || !pa_reticular(reticular)) return;
    planta_uni_t *anterior = bv_planta_actual;
    bv_planta_actual = planta;
    // The groups of the drop panels attached to the waffle, once each.
    std::vector<int> grupos;
    for (nodo_lista_t *n = l_primero(pl_panyos(planta)); n != NULL; n = l_siguiente(n, pl_panyos(planta))) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_abaco(pa) || pa_reticular_del_abaco(pa) != reticular) continue;
        array_t *ids = ab_abacos_de_panyo(pa, planta);
        for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++) {
            const int g = (int)(intptr_t)arr_GetPuntero(ids, i);
            if (std::find(grupos.begin(), grupos.end(), g) == grupos.end()) grupos.push_back(g);
        }
        if (ids != NULL) arr_DestruirSiExiste(ids);
    }
    const double s = pa_seno(reticular), c = pa_coseno(reticular);
    for (size_t i = 0; i < grupos.size(); i++) {
        double x, y;
        const int16_t clave = ab_pilar_y_punto(grupos[i], &x, &y, bv_planta_actual);
        if (clave == 0) continue;
        for (size_t j = i + 1; j < grupos.size();) {
            double xj, yj;
            if (ab_pilar_y_punto(grupos[j], &xj, &yj, bv_planta_actual) != clave) {
                j++;
                continue;
            }
            // Group j goes into group i: its panels, and extents over both.
            uint16_t n = 0;
            panyo_t **otros = ab_panyos(grupos[j], &n, planta);
            std::vector<panyo_t *> suyos(otros, otros + n);
            for (panyo_t *pa : suyos) {
                uint16_t m = 0;
                panyo_t **propios = ab_panyos(grupos[i], &m, planta);
                if (std::find(propios, propios + m, pa) == propios + m) ab_anyade_panyo(pa, grupos[i], planta);
            }
            double umin = HUGE_VAL, vmin = HUGE_VAL, umax = -HUGE_VAL, vmax = -HUGE_VAL;
            extiende(grupos[i], s, c, &umin, &vmin, &umax, &vmax);
            extiende(grupos[j], s, c, &umin, &vmin, &umax, &vmax);
            lista_t *esquinas = l_crear();
            if (umin <= umax && vmin <= vmax) {
                l_insertar_cola(p_crea(c * umin - s * vmin, s * umin + c * vmin), esquinas);
                l_insertar_cola(p_crea(c * umax - s * vmax, s * umax + c * vmax), esquinas);
            }
            ab_asigna_datos(grupos[i], clave, x, y, AB_MANTENER_PANYOS, esquinas, s, c, planta);
            r_libera(esquinas);
            ab_borra_abaco(grupos[j], planta);
            grupos.erase(grupos.begin() + (std::ptrdiff_t)j);
        }
    }
    bv_planta_actual = anterior;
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
        // The drop panels of a waffle that goes belong to the one that
        // stays (to K's waffle when K is none), and their groups that now
        // stand for one column become one.
        if (pa_reticular(R)) {
            panyo_t *W = pa_reticular(K) ? K : pa_reticular_del_abaco(K);
            for (nodo_lista_t *n = l_primero(pl_panyos(planta)); n != NULL; n = l_siguiente(n, pl_panyos(planta))) {
                panyo_t *pa = (panyo_t *)l_dato(n);
                if (pa_abaco(pa) && pa_reticular_del_abaco(pa) == R) pa_asigna_reticular_abaco(pa, W);
            }
            if (pa_reticular(K)) bv_une_grupos_abacos(K, planta);
        }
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
    // Inclined-beam supports on what goes, the beam or the piece, are let go
    // first, while they still name the beam.
    if (n == 1) ovi_suelta_apoyos(vi, NULL, FALSO, planta);
    else ovi_suelta_apoyos(NULL, trv, CIERTO, planta);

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

static BOOL ver_viab(void);

// The piece of the beam nearest to p nearest to it; NULL when none.
static trozo_viga_t *trozo_en(const punto_t *p, planta_uni_t *planta)
{
    viga_t *vi = vi_viga_mas_cercana(p, pl_vigas(planta), ver_viab() ? 1 : 3);
    if (vi == NULL || vi_num_trozos_viga(vi) == 0) return NULL;
    uint8_t i = 0;
    return trv_mas_cercano_array(p, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
}

static BOOL en_lista_panyos(const panyo_t *pa, planta_uni_t *planta)
{
    return l_buscar(l_condicion_igual, (void *)pa, pl_panyos(planta)) != NULL;
}

// Whether two drop panels are one or share a drop-panel record.
static BOOL mismo_grupo_de_abacos(const panyo_t *A, const panyo_t *B, const planta_uni_t *planta)
{
    if (A == B) return CIERTO;
    BOOL comun = FALSO;
    array_t *a = ab_abacos_de_panyo(A, planta), *b = ab_abacos_de_panyo(B, planta);
    for (uint32_t i = 0; !comun && a != NULL && i < arr_GetNumElementos(a); i++)
        for (uint32_t j = 0; !comun && b != NULL && j < arr_GetNumElementos(b); j++)
            comun = arr_GetPuntero(a, i) == arr_GetPuntero(b, j);
    if (a != NULL) arr_DestruirSiExiste(a);
    if (b != NULL) arr_DestruirSiExiste(b);
    return comun;
}

// The drop panels beside the piece go first, each with the drop panels it
// shares a record with and those records (a piece inside one drop panel,
// or between two of one record, keeps them unless it ends at a support
// that others are displaced to).  When any went, the piece is found again
// by its midpoint: the piece of the beam nearest to it; NULL when it was a
// drop panel's own outline piece, or none is found there.
// The panel on the other side of trv when it lies inside the drop panel on
// one side: exactly one side a drop panel, both ends of the piece inside
// the drop panel's outer contour, and that contour holding the other
// panel's.  NULL otherwise.
static panyo_t *panyo_dentro_de_abaco(const trozo_viga_t *trv)
{
    panyo_t *A = trv->panyo1, *B = trv->panyo2;
    if (A == NULL || B == NULL || A == B || pa_abaco(A) == pa_abaco(B)) return NULL;
    if (trv_viga(trv) != NULL && vi_tipo(trv_viga(trv)) == BABACO) return NULL;
    panyo_t *abaco = pa_abaco(A) ? A : B, *otro = abaco == A ? B : A;
    const lista_t *ext = pa_contorno_exterior(abaco), *dentro = pa_contorno_exterior(otro);
    if (ext == NULL || dentro == NULL) return NULL;
    if (r_punto_dentro(trv_punto_origen(trv), ext) == 0 || r_punto_dentro(trv_punto_extremo(trv), ext) == 0) return NULL;
    return r_contiene_rec(ext, dentro, CIERTO) ? otro : NULL;
}

static trozo_viga_t *quita_abacos_del_trozo(trozo_viga_t *trv, planta_uni_t *planta)
{
    panyo_t *A = trv->panyo1, *B = trv->panyo2;
    const BOOL abA = A != NULL && pa_abaco(A), abB = B != NULL && pa_abaco(B);
    if (!abA && !abB) return trv;
    if (panyo_dentro_de_abaco(trv) != NULL) return trv;   // the inner panel goes, the drop panel stays
    viga_t *vi = trv_viga(trv);
    if (abA && abB && mismo_grupo_de_abacos(A, B, planta)) {
        uint16_t k = 0;
        while (k < vi_num_trozos_viga(vi) && vi_trozo_viga(k, vi) != trv) k++;
        const BOOL desplazadoOrg = k > 0 && ap_super_tipo(trv_origen(trv)) == APO_VIGA_D1;
        const BOOL desplazadoExt = k + 1 < vi_num_trozos_viga(vi) && ap_super_tipo(trv_extremo(trv)) == APO_VIGA_D1;
        if (!desplazadoOrg && !desplazadoExt) return trv;
    }
    const BOOL conMedio = vi_tipo(vi) != BABACO;
    const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
    const punto_t medio = {(o->x + e->x) / 2, (o->y + e->y) / 2};
    if (abA) bab_borra_abaco_y_asociados(A, CIERTO, NULL, planta);
    if (abB && en_lista_panyos(B, planta)) bab_borra_abaco_y_asociados(B, CIERTO, NULL, planta);
    if (!conMedio) return NULL;
    return trozo_en(&medio, planta);
}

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

static double distancia_segmento(const punto_t *p, const punto_t *a, const punto_t *b);

// Whether a drop panel lies beside t, or t parts two waffles of different
// data (whose drop panels go before the piece).
static BOOL con_abacos(const trozo_viga_t *t)
{
    const panyo_t *A = t->panyo1, *B = t->panyo2;
    if ((A != NULL && pa_abaco(A)) || (B != NULL && pa_abaco(B))) return CIERTO;
    return A != NULL && B != NULL && A != B && pa_reticular(A) && pa_reticular(B) && !mpa_panyos_iguales(A, B);
}

// The drop panels beside the pieces of a set, and those of two waffles a
// piece parts, go before the set is deleted (each deletion keeps its own
// registry of deleted pieces); the set is then taken again by the pieces'
// midpoints, a drop panel's outline piece dropped with it.
static void quita_abacos_del_conjunto(array_t *trozos, planta_uni_t *planta)
{
    BOOL alguno = FALSO;
    for (uint32_t i = 0; !alguno && i < arr_GetNumElementos(trozos); i++)
        alguno = con_abacos((const trozo_viga_t *)arr_GetPuntero(trozos, i));
    if (!alguno) return;
    std::vector<punto_t> medios;
    for (uint32_t i = 0; i < arr_GetNumElementos(trozos); i++) {
        const trozo_viga_t *t = (const trozo_viga_t *)arr_GetPuntero(trozos, i);
        if (vi_tipo(trv_viga(t)) == BABACO) continue;
        const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
        medios.push_back({(o->x + e->x) / 2, (o->y + e->y) / 2});
    }
    // the piece at a midpoint, when one of the floor's pieces runs through it
    auto en = [planta](const punto_t &m) -> trozo_viga_t * {
        trozo_viga_t *t = trozo_en(&m, planta);
        return t != NULL && distancia_segmento(&m, trv_punto_origen(t), trv_punto_extremo(t)) < 1e-4 ? t : NULL;
    };
    for (const punto_t &m : medios) {
        trozo_viga_t *t = en(m);
        if (t == NULL || !con_abacos(t)) continue;
        t = quita_abacos_del_trozo(t, planta);
        if (t != NULL && t->panyo1 != NULL && t->panyo2 != NULL && t->panyo1 != t->panyo2 && pa_reticular(t->panyo1) &&
            pa_reticular(t->panyo2) && !mpa_panyos_iguales(t->panyo1, t->panyo2)) {
            panyo_t *R2 = t->panyo2;
            bab_borra_abacos_de_reticular(t->panyo1, FALSO, planta);
            if (en_lista_panyos(R2, planta)) bab_borra_abacos_de_reticular(R2, FALSO, planta);
        }
    }
    while (arr_GetNumElementos(trozos) > 0) arr_BorrarPuntero(trozos, 0);
    for (const punto_t &m : medios) {
        trozo_viga_t *t = en(m);
        BOOL ya = FALSO;
        for (uint32_t i = 0; t != NULL && !ya && i < arr_GetNumElementos(trozos); i++) ya = arr_GetPuntero(trozos, i) == t;
        if (t != NULL && !ya) arr_AnyadirPuntero(trozos, t);
    }
}

void bv_borra_trozos(array_t *trozos, planta_uni_t *planta)
{
    if (trozos == NULL || planta == NULL) return;
    cur_Espera();
    quita_abacos_del_conjunto(trozos, planta);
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
        if (t->panyo1 != NULL && t->panyo2 != NULL && t->panyo1 != t->panyo2) {
            // equal data, or two waffles (their drop panels gone before):
            // side 1 stays; else by the order of kinds
            if (mpa_panyos_iguales(t->panyo1, t->panyo2) || (pa_reticular(t->panyo1) && pa_reticular(t->panyo2)))
                K = t->panyo1;
            else
                K = bv_lado_a_quitar(t->panyo1, t->panyo2) == 2 ? t->panyo1 : t->panyo2;
        } else if (t->panyo1 != t->panyo2) {
            K = bv_lado_a_quitar(t->panyo1, t->panyo2) == 2 ? t->panyo1 : t->panyo2;
        }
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
    ASERTO(obra != NULL && planta != NULL);
    if (obra == NULL || planta == NULL) return;
    const muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    uint16_t gpi = 0, gpf = obra->numGrupos;
    if (muro != NULL) mur_grupos(muro, &gpi, &gpf);
    // Outside the range (or with no group current yet) its first group.
    planta_uni_t *pl = *planta;
    if (pl == NULL || pl_nGrupo_planta(pl) < gpi || pl_nGrupo_planta(pl) > gpf) pl = ope_activa_grupo(gpi, 0, FALSO);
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
            arr_DestruirSiExiste(trozos);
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

/* ---------------------------------------------------------------- a span of a wall */

#define TEXTO_TRAMO_MURO "#1458#"
#define TEXTO_TRAMO_NO_EXTREMO "#1277#"
#define TOL_TRAMO 0.00005

// The pieces of the wall's beams on a floor ordered along (c, s) by their
// projection; FALSO when the wall has no beam there or its beams do not
// run along (c, s).
typedef struct cadena_muro_t {
    std::vector<trozo_viga_t *> trozos;   // in order along the wall
    double c, s;       // the wall's direction
} cadena_muro_t;

static double proyeccion(const punto_t *p, double c, double s) { return p->x * c + p->y * s; }

static BOOL cadena_de_muro(uint16_t idMuro, planta_uni_t *pl, double c, double s, cadena_muro_t *cad)
{
    cad->trozos.clear();
    cad->c = c;
    cad->s = s;
    lista_t *vigas = vi_vigas_de_muro(idMuro, pl_vigas(pl));
    if (vigas == NULL) return FALSO;
    std::vector<trozo_viga_t *> v;
    BOOL paralela = CIERTO;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const double a = vi_angulo(vi);
        if (std::fabs(std::cos(a) * s - std::sin(a) * c) > TOL_TRAMO) paralela = FALSO;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) v.push_back(vi_trozo_viga(i, vi));
    }
    l_destruir(vigas);
    if (!paralela || v.empty()) return FALSO;
    auto medio = [&](const trozo_viga_t *t) {
        return (proyeccion(trv_punto_origen(t), c, s) + proyeccion(trv_punto_extremo(t), c, s)) / 2;
    };
    std::sort(v.begin(), v.end(), [&](const trozo_viga_t *a, const trozo_viga_t *b) { return medio(a) < medio(b); });
    cad->trozos = v;
    return CIERTO;
}

// The piece's support lower (primero) or higher along the chain.
static apoyo_t *apoyo_de_trozo(trozo_viga_t *t, BOOL primero, double c, double s)
{
    const BOOL orgAntes = proyeccion(trv_punto_origen(t), c, s) <= proyeccion(trv_punto_extremo(t), c, s);
    return orgAntes == primero ? trv_origen(t) : trv_extremo(t);
}

static trozo_viga_t *trozo_cadena(const cadena_muro_t *cad, size_t i) { return cad->trozos[i]; }

// The chain's support at p: an existing one within the tolerance, the end
// of the chain for a point beyond it, or a new beam support dividing the
// piece p falls in.  NULL when p lies off the chain.
static apoyo_t *apoyo_en_cadena(const punto_t *p, const cadena_muro_t *cad, planta_uni_t *pl)
{
    const size_t n = cad->trozos.size();
    const double t = proyeccion(p, cad->c, cad->s);
    apoyo_t *primero = apoyo_de_trozo(trozo_cadena(cad, 0), CIERTO, cad->c, cad->s);
    apoyo_t *ultimo = apoyo_de_trozo(trozo_cadena(cad, n - 1), FALSO, cad->c, cad->s);
    const double t0 = proyeccion(ap_punto(primero), cad->c, cad->s), t1 = proyeccion(ap_punto(ultimo), cad->c, cad->s);
    if (t <= t0 + TOL_TRAMO) return t >= t0 - TOL_TRAMO || ap_tipo(primero) == APO_PILAR ? primero : NULL;
    if (t >= t1 - TOL_TRAMO) return t <= t1 + TOL_TRAMO || ap_tipo(ultimo) == APO_PILAR ? ultimo : NULL;
    for (size_t i = 0; i < n; i++) {
        trozo_viga_t *tr = trozo_cadena(cad, i);
        apoyo_t *a = apoyo_de_trozo(tr, CIERTO, cad->c, cad->s), *b = apoyo_de_trozo(tr, FALSO, cad->c, cad->s);
        const double ta = proyeccion(ap_punto(a), cad->c, cad->s), tb = proyeccion(ap_punto(b), cad->c, cad->s);
        if (std::fabs(t - ta) <= TOL_TRAMO) return a;
        if (std::fabs(t - tb) <= TOL_TRAMO) return b;
        if (t > ta && t < tb) {
            punto_t *q = p_pie_normal(p, ap_punto(a), ap_punto(b));
            if (q == NULL) return NULL;
            apoyo_t *nuevo = ap_crea(APO_VIGA, q, NULL);
            av_divide_viga(nuevo, trv_viga(tr), pl);
            return nuevo;
        }
    }
    return NULL;
}

// One floor of a span deletion: FALSO when the span is not at an end of the
// wall there ("#1277#" shown).
static BOOL borra_tramo_en_planta(uint16_t idMuro, const punto_t *p1, const punto_t *p2, planta_uni_t *pl)
{
    const double ang = p_angulo(p1, p2), c = std::cos(ang), s = std::sin(ang);
    cadena_muro_t cad;
    if (!cadena_de_muro(idMuro, pl, c, s, &cad)) {
        di_DlogError(TEXTO_TRAMO_NO_EXTREMO, 0);
        return FALSO;
    }
    apoyo_t *primero = apoyo_de_trozo(trozo_cadena(&cad, 0), CIERTO, c, s);
    apoyo_t *ultimo = apoyo_de_trozo(trozo_cadena(&cad, cad.trozos.size() - 1), FALSO, c, s);
    apoyo_t *a = apoyo_en_cadena(p1, &cad, pl);
    // The chain may have changed: taken again with the new support in it.
    apoyo_t *b = a != NULL && cadena_de_muro(idMuro, pl, c, s, &cad) ? apoyo_en_cadena(p2, &cad, pl) : NULL;
    if (a != NULL && a == b) return CIERTO;   // nothing of the wall between them here
    const BOOL enExtremo = a == primero || a == ultimo || b == primero || b == ultimo;
    const BOOL todo = (a == primero && b == ultimo) || (a == ultimo && b == primero);
    if (a == NULL || b == NULL || !enExtremo || todo) {
        di_DlogError(TEXTO_TRAMO_NO_EXTREMO, 0);
        return FALSO;
    }
    if (!cadena_de_muro(idMuro, pl, c, s, &cad)) return FALSO;
    const double ta = proyeccion(ap_punto(a), c, s), tb = proyeccion(ap_punto(b), c, s);
    array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
    for (size_t i = 0; i < cad.trozos.size(); i++) {
        trozo_viga_t *t = trozo_cadena(&cad, i);
        const double tm = (proyeccion(trv_punto_origen(t), c, s) + proyeccion(trv_punto_extremo(t), c, s)) / 2;
        if (tm > std::fmin(ta, tb) && tm < std::fmax(ta, tb)) arr_AnyadirPuntero(trozos, t);
    }
    bv_borra_trozos(trozos, pl);
    arr_DestruirSiExiste(trozos);
    pl_asigna_hayCambios(pl, CIERTO);
    pl_asigna_rehacer_alivigas(pl, 1);
    return CIERTO;
}

BOOL bv_borra_tramo_muro(trozo_viga_t *trv, planta_uni_t **planta)
{
    ASERTO(trv != NULL && planta != NULL && *planta != NULL);
    if (trv == NULL || planta == NULL || *planta == NULL) return FALSO;
    viga_t *vi = trv_viga(trv);
    const uint16_t idMuro = vi_id_muro(vi);
    planta_uni_t *pl = *planta;
    obra_t *obra = pl_obra(pl);
    const muro_t *muro = obra != NULL ? mur_busca_muro(idMuro, obra_muros(obra)) : NULL;
    uint16_t gpi = 0, gpf = 0;
    if (muro != NULL) mur_grupos(muro, &gpi, &gpf);
    if (muro == NULL || pl_nGrupo_planta(pl) < gpi || pl_nGrupo_planta(pl) > gpf) return FALSO;
    // On this floor the piece must touch an end of the wall's chain.
    const punto_t p1 = *trv_punto_origen(trv), p2 = *trv_punto_extremo(trv);
    {
        const double a = p_angulo(&p1, &p2), c = std::cos(a), s = std::sin(a);
        cadena_muro_t cad;
        BOOL enExtremo = FALSO;
        if (cadena_de_muro(idMuro, pl, c, s, &cad)) {
            const size_t n = cad.trozos.size();
            apoyo_t *primero = apoyo_de_trozo(trozo_cadena(&cad, 0), CIERTO, c, s);
            apoyo_t *ultimo = apoyo_de_trozo(trozo_cadena(&cad, n - 1), FALSO, c, s);
            for (apoyo_t *ap : {trv_origen(trv), trv_extremo(trv)})
                if (ap == primero || ap == ultimo) enExtremo = CIERTO;
        }
        if (!enExtremo) {
            di_DlogError(TEXTO_TRAMO_NO_EXTREMO, 0);
            return FALSO;
        }
    }
    array_t *copiaMuros = mur_copia_muros(obra_muros(obra), obra);
    const uint16_t base = pl_nGrupo_planta(pl);
    procgr_inicia(pl, gpi, gpf);
    BOOL ok = CIERTO;
    for (uint16_t g = gpi; ok && g <= gpf; g++) {
        if (g != pl_nGrupo_planta(pl)) {
            pl = procgr_cambia_grupo(g, pl);
            if (pl == NULL) {
                ok = FALSO;
                break;
            }
            if (g != base) procgr_anota_planta(pl);
        }
        ok = borra_tramo_en_planta(idMuro, &p1, &p2, pl);
    }
    proc_grupos_t *registro = NULL;
    // A refusal in any group puts every group back from its copy.
    pl = procgr_fin(ok && pl != NULL, pl, 0, &registro);
    ok = ok && registro != NULL;
    if (ok) {
        unrece_accion_muros(obra, copiaMuros, registro, TEXTO_TRAMO_MURO);
        copiaMuros = NULL;
        registro = NULL;
        mur_lee_graba_fichero(obra, CIERTO);
    }
    if (registro != NULL) procgr_libera(registro);
    if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
    *planta = pl;
    return ok;
}

/* ---------------------------------------------------------------- the command */

#define TEXTO_BORRAR "#5#"
#define TEXTO_INDICACION "#1422#"
#define TEXTO_NADA "#1423#"
#define TEXTO_ELEGIR "#1316#"

static trozo_viga_t *s_trozoviga_a_borrar = NULL;   // waiting for the panel to keep
static BOOL s_eligiendo_panyo_a_conservar = FALSO;
static BOOL s_indicar = CIERTO;                      // the prompt at the next call
static int s_verViab = -1;                           // VERVIAB, -1 not read yet
static panyo_t *s_panyo_marcado = NULL;              // the candidate panel under the cursor (choice)
static trozo_viga_t *s_trozoviga_marcada = NULL;     // the piece under the cursor (hover)
static BOOL s_resaltar = CIERTO;                     // hover highlighting on

static BOOL ver_viab(void)
{
    if (s_verViab < 0) s_verViab = getenv("VERVIAB") != NULL ? 1 : 0;
    return s_verViab == 1;
}

static double distancia_segmento(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return hypot(p->x - (a->x + t * dx), p->y - (a->y + t * dy));
}

// The piece a click selects: of the nearest beam, its nearest piece, when
// the click falls on the beam or within the pick aperture of its sides.
static trozo_viga_t *trozo_pulsado(const punto_t *p, planta_uni_t *planta)
{
    viga_t *vi = vi_viga_mas_cercana(p, pl_vigas(planta), ver_viab() ? 1 : 3);
    if (vi == NULL || vi_tipo(vi) == VPIL_PANTALLA || (vi_tipo(vi) == BABACO && !ver_viab())) return NULL;
    uint8_t i = 0;
    trozo_viga_t *t = trv_mas_cercano_array(p, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
    if (t == NULL) return NULL;
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    const double d = distancia_segmento(p, trv_punto_origen(t), trv_punto_extremo(t));
    return d <= (izq > der ? izq : der) + ep_tolerancia_busqueda() ? t : NULL;
}

/* ---------------------------------------------------------------- highlights */

// The highlights are drawn in exclusive-or: drawn again they go.  A piece or
// panel held for them is drawn only while the floor still has it (an undo,
// a group change or a deletion may have freed it).
static BOOL trozo_en_planta(const trozo_viga_t *t, planta_uni_t *planta)
{
    if (t == NULL || planta == NULL) return FALSO;
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
            if (vi_trozo_viga(i, vi) == t) return CIERTO;
    }
    return FALSO;
}

static BOOL panyo_en_planta(const panyo_t *pa, planta_uni_t *planta)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    return pa != NULL && panyos != NULL && l_buscar(l_condicion_igual, (void *)pa, panyos) != NULL;
}

static void dibuja_trozo_marcado(planta_uni_t *planta)
{
    if (d_XSIZE() <= 0 || !trozo_en_planta(s_trozoviga_marcada, planta)) return;
    dv_dibuja_contorno(trv_viga(s_trozoviga_marcada), s_trozoviga_marcada, planta, FALSO, 12);
    greponer();
}

static void quita_resalte(planta_uni_t *planta)
{
    dibuja_trozo_marcado(planta);
    s_trozoviga_marcada = NULL;
}

static void dibuja_panyo_marcado(planta_uni_t *planta)
{
    if (d_XSIZE() > 0 && panyo_en_planta(s_panyo_marcado, planta)) dp_resalta_contorno_panyo(s_panyo_marcado);
}

void bv_redibuja_panyo_marcado(BOOL olvidar, planta_uni_t *planta)
{
    dibuja_panyo_marcado(planta);
    if (olvidar) s_panyo_marcado = NULL;
}

// Both panels of the piece waiting for the choice, in the highlight colour
// of their joists (drawn again they are plain).
static void marca_panyos(planta_uni_t *planta)
{
    trozo_viga_t *t = s_trozoviga_a_borrar;
    if (d_XSIZE() <= 0 || !trozo_en_planta(t, planta)) return;
    for (panyo_t *pa : {t->panyo1, t->panyo2})
        if (panyo_en_planta(pa, planta)) mpa_redibuja_panyo(pa, 0, planta);
}

void bv_marca_panyos_a_elegir(planta_uni_t *planta)
{
    if (s_eligiendo_panyo_a_conservar) marca_panyos(planta);
}

// Outside the choice: the piece the pointer would select, in pen 12, in
// place of the last one.
static void sigue_al_cursor(planta_uni_t *planta)
{
    if (!s_resaltar || ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return;
    const punto_t p = ente_punto_pulsacion();
    trozo_viga_t *t = trozo_pulsado(&p, planta);
    if (t == s_trozoviga_marcada) return;
    quita_resalte(planta);
    s_trozoviga_marcada = t;
    dibuja_trozo_marcado(planta);
}

// During the choice: the smallest panel under the pointer, when it is one
// of the two panels of the piece (not a drop panel on side 1).
static void sigue_al_cursor_eligiendo(planta_uni_t *planta)
{
    trozo_viga_t *t = s_trozoviga_a_borrar;
    if (t == NULL || ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return;
    const punto_t p = ente_punto_pulsacion();
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    if (pa != t->panyo1 && pa != t->panyo2) pa = NULL;
    if (pa != NULL && pa == t->panyo1 && pa_abaco(pa)) pa = NULL;
    if (pa == s_panyo_marcado) return;
    bv_redibuja_panyo_marcado(CIERTO, planta);
    s_panyo_marcado = pa;
    dibuja_panyo_marcado(planta);
}

BOOL bv_resaltado_activo(void) { return s_resaltar; }
trozo_viga_t *bv_trozo_resaltado(void) { return s_trozoviga_marcada; }
panyo_t *bv_panyo_candidato(void) { return s_panyo_marcado; }

// Whether the segment a-b lies inside the box (dentro) or meets it.
static BOOL segmento_en_caja(const punto_t *a, const punto_t *b, double x0, double y0, double x1, double y1,
                             BOOL dentro)
{
    const BOOL ia = a->x >= x0 && a->x <= x1 && a->y >= y0 && a->y <= y1;
    const BOOL ib = b->x >= x0 && b->x <= x1 && b->y >= y0 && b->y <= y1;
    if (dentro || ia || ib) return ia && ib ? CIERTO : (dentro ? FALSO : CIERTO);
    double t0 = 0, t1 = 1;
    const double dx = b->x - a->x, dy = b->y - a->y;
    const double pq[4][2] = {{-dx, a->x - x0}, {dx, x1 - a->x}, {-dy, a->y - y0}, {dy, y1 - a->y}};
    for (const auto &c : pq) {
        if (c[0] == 0) {
            if (c[1] < 0) return FALSO;
            continue;
        }
        const double r = c[1] / c[0];
        if (c[0] < 0) t0 = r > t0 ? r : t0;
        else t1 = r < t1 ? r : t1;
        if (t0 > t1) return FALSO;
    }
    return CIERTO;
}

typedef struct seleccion_t {
    planta_uni_t *planta;
    trozo_viga_t *trozo;   // a click's piece
    array_t *trozos;       // a window's pieces
} seleccion_t;

static int selecciona(int16_t tipo, void *arg1, void *, const punto_t *p1, const punto_t *p2)
{
    seleccion_t *s = static_cast<seleccion_t *>(arg1);
    if (tipo == CAPTURA_PUNTO) {
        s->trozo = trozo_pulsado(p1, s->planta);
        if (s->trozo == NULL) mens_pon_textos(TEXTO_NADA, NULL, 7, 11);
        return s->trozo != NULL;
    }
    const double x0 = fmin(p1->x, p2->x), x1 = fmax(p1->x, p2->x), y0 = fmin(p1->y, p2->y), y1 = fmax(p1->y, p2->y);
    lista_t *vigas = pl_vigas(s->planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const tipoViga_t t = vi_tipo(vi);
        if (t == VMURO_OBRA || t == VPIL_PANTALLA || t == BABACO) continue;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            trozo_viga_t *trv = vi_trozo_viga(i, vi);
            if (segmento_en_caja(trv_punto_origen(trv), trv_punto_extremo(trv), x0, y0, x1, y1, tipo == CAPTURA_DENTRO))
                arr_AnyadirPuntero(s->trozos, trv);
        }
    }
    return arr_GetNumElementos(s->trozos) > 0;
}

static void redibuja(void)
{
    if (d_XSIZE() > 0) ls_dibuja_zona();
}

BOOL bv_opciones_borrar_muro(int32_t numTrozos, BOOL *borrarTodo, BOOL *borrarTrozoEnTodosGrupos,
                             BOOL *borrarTrozoEnGrupoActual)
{
    const char *textos[3] = {"#1304#", "#1305#", "#1306#"};
    const int16_t visibles[3] = {1, (int16_t)(numTrozos > 1 ? 1 : 0), 0};   // the third is never offered
    const int opcion = di_DlogOpcionesVisibles("#1303#", 3, textos, visibles);
    if (borrarTodo != NULL) *borrarTodo = opcion == 1;
    if (borrarTrozoEnTodosGrupos != NULL) *borrarTrozoEnTodosGrupos = opcion == 2;
    if (borrarTrozoEnGrupoActual != NULL) *borrarTrozoEnGrupoActual = opcion == 3;
    return opcion >= 1 && opcion <= 3;
}

// Leaves the choice; with the floor, its panels unmarked and the candidate
// panel's highlight taken away first.
static void deja_de_elegir(planta_uni_t *planta = NULL)
{
    if (planta != NULL && s_eligiendo_panyo_a_conservar) {
        marca_panyos(planta);
        bv_redibuja_panyo_marcado(CIERTO, planta);
    }
    s_panyo_marcado = NULL;
    s_trozoviga_a_borrar = NULL;
    s_eligiendo_panyo_a_conservar = FALSO;
}

// The piece a typed beam number names: the first piece of the beam at that
// place of the floor's list, unless it is a shear-wall screen beam.
static trozo_viga_t *trozo_de_viga_tecleada(int32_t numViga, planta_uni_t *planta)
{
    lista_t *vigas = pl_vigas(planta);
    if (numViga < 1 || numViga > l_longitud(vigas)) return NULL;
    viga_t *vi = (viga_t *)l_dato(l_nodo_posicion(numViga, vigas));
    if (vi == NULL || vi_tipo(vi) == VPIL_PANTALLA || vi_num_trozos_viga(vi) == 0) return NULL;
    return vi_trozo_viga(0, vi);
}

// The click (or the typed beam numViga) on piece trv: deleted, or waiting
// for the panel to keep.  2 deleted, 0 waiting or nothing.
static int borra_trozo(trozo_viga_t *trv, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    viga_t *vi = trv_viga(trv);
    if (vi_tipo(vi) == VMURO_OBRA) {
        int32_t n = 0;
        lista_t *deMuro = vi_vigas_de_muro(vi_id_muro(vi), pl_vigas(planta));
        for (nodo_lista_t *m = l_primero(deMuro); m != NULL; m = l_siguiente(m, deMuro))
            n += vi_num_trozos_viga((viga_t *)l_dato(m));
        if (deMuro != NULL) l_destruir(deMuro);
        BOOL todo = FALSO, tramo = FALSO, soloAqui = FALSO;
        if (!bv_opciones_borrar_muro(n, &todo, &tramo, &soloAqui)) return 0;
        if (todo) bv_borra_muro(vi_id_muro(vi), pl_obra(planta), pplanta, 1);
        else if (tramo) bv_borra_tramo_muro(trv, pplanta);
        else return 0;
        return 2;
    }
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
    trv = quita_abacos_del_trozo(trv, planta);
    if (trv == NULL) {
        pl_asigna_rehacer_alivigas(planta, 1);
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
        return 0;
    }
    panyo_t *A = trv->panyo1, *B = trv->panyo2;
    // A panel inside a drop panel goes into it at once.
    panyo_t *interior = panyo_dentro_de_abaco(trv);
    if (interior != NULL) {
        bv_borra_trozo(planta, trv, interior == A ? B : A, FALSO);
        pl_asigna_rehacer_alivigas(planta, 1);
        unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
        return 2;
    }
    // Two panels of equal data join without a question: side 1 stays.
    if (A != NULL && B != NULL && A != B && !mpa_panyos_iguales(A, B)) {
        s_trozoviga_a_borrar = trv;
        s_eligiendo_panyo_a_conservar = CIERTO;
        s_panyo_marcado = NULL;
        marca_panyos(planta);
        mens_pon_textos(TEXTO_ELEGIR, NULL, 7, 11);
        return 0;
    }
    bv_borra_trozo(planta, trv, A != NULL && B != NULL && A != B ? A : NULL, FALSO);
    pl_asigna_rehacer_alivigas(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
    return 2;
}

// The choice of the panel to keep: a click in the drawing zone.
static int elige_panyo(char tecla, planta_uni_t *planta)
{
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        deja_de_elegir(planta);
        return 1;
    }
    sigue_al_cursor_eligiendo(planta);
    if (tecla == CAP_TECLA_SELECCION && ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) {
        bv_redibuja_panyo_marcado(FALSO, planta);   // outside the drawing: the candidate drawn again
        return 0;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    const punto_t p = ente_punto_pulsacion();
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    trozo_viga_t *trv = s_trozoviga_a_borrar;
    // A drop panel of one of the two waffles stands for its waffle.
    if (pa != NULL && pa != trv->panyo1 && pa != trv->panyo2 && pa_abaco(pa)) {
        panyo_t *w = pa_reticular_del_abaco(pa);
        if (w != NULL && (w == trv->panyo1 || w == trv->panyo2)) pa = w;
    }
    if (pa == NULL || (pa != trv->panyo1 && pa != trv->panyo2)) {
        sonido_pitido(2);
        return 0;
    }
    sonido_pitido(0);
    deja_de_elegir(planta);
    // A waffle that goes into a panel of another kind loses its drop panels
    // first; the piece is found again by its midpoint.
    panyo_t *quitado = pa == trv->panyo1 ? trv->panyo2 : trv->panyo1;
    if (quitado != NULL && pa_reticular(quitado) && !pa_reticular(pa)) {
        const punto_t *o = trv_punto_origen(trv), *e = trv_punto_extremo(trv);
        const punto_t medio = {(o->x + e->x) / 2, (o->y + e->y) / 2};
        if (bab_borra_abacos_de_reticular(quitado, FALSO, planta)) {
            trv = trozo_en(&medio, planta);
            if (trv == NULL || distancia_segmento(&medio, trv_punto_origen(trv), trv_punto_extremo(trv)) >= 1e-4 ||
                (trv->panyo1 != pa && trv->panyo2 != pa)) {
                pl_asigna_rehacer_alivigas(planta, 1);
                unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
                return 2;
            }
        }
    }
    bv_borra_trozo(planta, trv, pa, CIERTO);
    pl_asigna_rehacer_alivigas(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
    return 2;
}

int bv_borra_trozo_pulsado(char boton, planta_uni_t **pplanta, int32_t numViga)
{
    if (pplanta == NULL || *pplanta == NULL) return 0;
    planta_uni_t *planta = *pplanta;
    if (boton == -1) {
        deja_de_elegir(planta);
        met_fin_mensaje();
        return -1;
    }
    if (s_eligiendo_panyo_a_conservar) return elige_panyo(boton, planta);
    trozo_viga_t *trv = NULL;
    if (numViga != 0) {
        trv = trozo_de_viga_tecleada(numViga, planta);
        if (trv == NULL) {
            sonido_pitido(2);
            return 0;
        }
    } else if (boton == CAP_TECLA_SELECCION && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        const punto_t p = ente_punto_pulsacion();
        trv = trozo_pulsado(&p, planta);
    }
    if (trv == NULL) return 0;
    sonido_pitido(0);
    if (!opc_deja_calculo(CIERTO, planta)) return 0;   // the user keeps the results
    return borra_trozo(trv, pplanta);
}

int bv_borrar_vigas(char tecla, int opcion, void *p)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(p);
    if (s_indicar) {
        mens_pon_textos(TEXTO_INDICACION, NULL, 7, 11);
        s_indicar = FALSO;
    }
    if (opcion == -1) {
        deja_de_elegir(planta);
        quita_resalte(planta);
        s_resaltar = CIERTO;
        cap_datos_t d = {tecla, -1, NULL, NULL, NULL, NULL, NULL, FALSO, FALSO};
        cap_captura(&d);
        met_fin_mensaje();
        s_indicar = CIERTO;
        return -1;
    }
    if (planta == NULL) return 1;
    if (s_eligiendo_panyo_a_conservar) {
        const int r = bv_borra_trozo_pulsado(tecla, &planta, 0);
        if (r == 2) redibuja();
        if (r != 0) s_indicar = CIERTO;
        return 1;
    }
    // A beam number typed: its first piece.
    double valor = 0;
    if (c2_valor_tecleado(&valor)) {
        const double n = std::floor(valor);
        quita_resalte(planta);   // the piece it shows may be the one that goes
        const int r = n >= 1 && n <= l_longitud(pl_vigas(planta))
                          ? bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &planta, (int32_t)n)
                          : (sonido_pitido(2), 0);
        if (r == 2) {
            iniu_menus_planta(ope_GrupoActual);
            redibuja();
        }
        return 1;
    }
    sigue_al_cursor(planta);
    seleccion_t sel = {planta, NULL, arr_Crear(0, elem_PUNTERO, 0)};
    int16_t estado = CAPTURA_NO_CAPTURA;
    int resultado = 0;
    cap_datos_t d = {tecla, opcion, selecciona, &sel, NULL, &resultado, &estado, FALSO, FALSO};
    const int r = cap_captura(&d);
    if (r == 2 && resultado) {
        // the highlight goes before any piece does; a click switches the
        // hover off until the next window
        quita_resalte(planta);
        s_resaltar = estado == CAPTURA_PUNTO ? FALSO : CIERTO;
        if (estado == CAPTURA_PUNTO && sel.trozo != NULL) {
            sonido_pitido(0);
            if (opc_deja_calculo(CIERTO, planta)) borra_trozo(sel.trozo, &planta);
        } else if (arr_GetNumElementos(sel.trozos) > 0 && opc_deja_calculo(CIERTO, planta)) {
            unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
            bv_borra_trozos(sel.trozos, planta);
            unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_BORRAR);
        }
        iniu_menus_planta(ope_GrupoActual);
        redibuja();
    }
    if (r == CAP_TECLA_ANULAR) {
        s_indicar = CIERTO;
        s_resaltar = CIERTO;
    }
    arr_DestruirSiExiste(sel.trozos);
    return 1;
}

void bv_reinicia(void)
{
    deja_de_elegir();
    s_trozoviga_marcada = NULL;
    s_resaltar = CIERTO;
    s_indicar = CIERTO;
    s_verViab = -1;
}
