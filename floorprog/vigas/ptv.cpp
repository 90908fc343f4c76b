// ptv.cpp - beam pieces against the slab panels (see ptv.h).
#define MODULO_FUENTE "ptv (VIGAS)"

#include "ptv.h"

#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "cursores.h"
#include "dibujo.h"
#include "encuentr.h"
#include "mensajes.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "escalas.h"
#include <algorithm>
#include <cstring>
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "rv.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

int8_t m_etapa = 1;
panyo_t *m_panyoModelo = NULL;
uint8_t m_copiarModelo = 0;
static panyo_t *s_panyoPendiente = NULL;

void ptv_dibuja_marca(const punto_t *p, planta_uni_t *planta)
{
    (void)planta;
    vplan_salida_t *salida = vplan_salida_actual();
    if (salida == NULL || p == NULL) return;
    vplan_pon_color(salida, 12);
    vplan_circulo_relleno(salida, p->x, p->y, std::fmax(esc_PixelsAMetros(3), 0.1));
}

static void dibuja(lista_t *vigas, planta_uni_t *planta)
{
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        dv_dibuja_viga((viga_t *)l_dato(n), -1, 0, planta);
}

BOOL ptv_completa_panyo_pendiente(planta_uni_t *planta)
{
    panyo_t *pa = s_panyoPendiente;
    s_panyoPendiente = NULL;
    if (pa == NULL) return CIERTO;
    pa_borra_viguetas(pa);
    return pvt_obten_viguetas(pa, planta);
}

void ptv_trozo_dentro_de_panyo(trozo_viga_t *trv, panyo_t *pa)
{
    trv_asigna_panyo1(pa, trv);
    trv_asigna_panyo2(pa, trv);
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    l_insertar_unico(trv, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

/* ---------------------------------------------------------------- choosing the panel */

static BOOL toca_apoyo(const trozo_viga_t *t, apoyo_t *ap)
{
    for (apoyo_t *x : {trv_origen(t), trv_extremo(t)}) {
        if (ap_tipo(ap) == APO_PILAR) {
            if (ap_tipo(x) == APO_PILAR && ap_elemento(x) == ap_elemento(ap)) return CIERTO;
        } else if (ap_apoyo(x) == ap_apoyo(ap)) {
            return CIERTO;
        }
    }
    return FALSO;
}

static BOOL panyo_toca_apoyo(const panyo_t *pa, apoyo_t *ap, const trozo_viga_t *excepto)
{
    trozo_viga_t **t = pa_trozos_viga(pa);
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++)
        if (t[i] != excepto && toca_apoyo(t[i], ap)) return CIERTO;
    return FALSO;
}

static BOOL dentro_estricto(const punto_t *p, panyo_t *pa) { return pa_punto_dentro_recs(p, pa, 1) == 1; }

// The cuts of segment a-b with the edges of a contour, in contour order.
static std::vector<punto_t> cortes(const punto_t *a, const punto_t *b, const lista_t *rec)
{
    std::vector<punto_t> r;
    if (rec == NULL || l_longitud(rec) < 2) return r;
    const punto_t *prev = (const punto_t *)l_dato(l_ultimo(rec));
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *q = (const punto_t *)l_dato(n);
        punto_t *x = p_corte_segmentos(a, b, prev, q);
        if (x != NULL) {
            if (r.empty() || !p_igual(&r.back(), x)) r.push_back(*x);
            p_libera(x);
        }
        prev = q;
    }
    return r;
}

static BOOL prueba_segmento(const punto_t *a, const punto_t *b, const lista_t *rec, panyo_t *pa)
{
    std::vector<punto_t> c = cortes(a, b, rec);
    if (c.size() >= 3) return CIERTO;
    if (c.empty()) return FALSO;
    punto_t cab = c.front(), col = c.back();
    if (c.size() == 1) {
        cab = *a;
        col = *b;
    }
    const BOOL enExtremos = (p_igual(&c.front(), a) || p_igual(&c.front(), b)) &&
                            (p_igual(&c.back(), a) || p_igual(&c.back(), b));
    if (!enExtremos) return CIERTO;
    ASERTO(!p_igual(&cab, &col));
    const punto_t m{(cab.x + col.x) / 2, (cab.y + col.y) / 2};
    return dentro_estricto(&m, pa);
}

static panyo_t *elige_panyo(trozo_viga_t *trv, const punto_t *A, const punto_t *B, planta_uni_t *planta)
{
    lista_t *panyos = pl_panyos(planta);
    std::vector<panyo_t *> candidatos;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (panyo_toca_apoyo(pa, trv_origen(trv), trv) || pa_punto_dentro(A, pa) != 0) candidatos.push_back(pa);
    }
    if (candidatos.empty()) return NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        BOOL contiene;
        if (panyo_toca_apoyo(pa, trv_extremo(trv), trv)) {
            contiene = dentro_estricto(A, pa);
        } else {
            contiene = dentro_estricto(B, pa);
            if (!contiene) continue;
        }
        bool candidato = false;
        for (panyo_t *c : candidatos) candidato = candidato || c == pa;
        if (!candidato) continue;
        if (contiene) return pa;
        for (uint16_t i = 0; i < pa_num_recs(pa); i++)
            if (prueba_segmento(A, B, pa_rec_panyo(pa)[i], pa)) return pa;
    }
    return NULL;
}

// Whether a piece touching the panel at both ends runs through its interior.
static BOOL divide_panyo(const punto_t *A, const punto_t *B, panyo_t *pa)
{
    for (uint16_t i = 0; i < pa_num_recs(pa); i++) {
        lista_t *rec = pa_rec_panyo(pa)[i];
        std::vector<punto_t> c = cortes(A, B, rec);
        if (c.size() < 2) continue;
        std::sort(c.begin(), c.end(), [&](const punto_t &u, const punto_t &v) { return p_dist2(A, &u) < p_dist2(A, &v); });
        for (size_t k = 0; k + 1 < c.size(); k++) {
            const punto_t m{(c[k].x + c[k + 1].x) / 2, (c[k].y + c[k + 1].y) / 2};
            const int d = r_punto_dentro(&m, rec);
            if ((i == 0 && d != 0) || (i > 0 && d == 0)) return CIERTO;
        }
    }
    return FALSO;
}

static void desplaza(punto_t *a, const punto_t *b)
{
    const double dx = a->x - b->x, dy = a->y - b->y, d = std::sqrt(dx * dx + dy * dy);
    if (d <= 0) return;
    a->x += 0.0005 * dx / d;
    a->y += 0.0005 * dy / d;
}

static void en_sin_panyo(trozo_viga_t *trv, planta_uni_t *planta)
{
    lista_t *sin = pl_sinPanyo(planta);
    if (l_buscar(l_condicion_igual, trv, sin) == NULL) l_insertar_cola(trv, sin);
}

lista_t *ptv_coloca_trozo(trozo_viga_t *trv, lista_t *panyos, planta_uni_t *planta)
{
    (void)panyos;
    lista_t *r = l_crear();
    if (l_vacia(pl_panyos(planta))) {
        if (!ptv_completa_panyo_pendiente(planta)) {
            l_destruir(r);
            return NULL;
        }
        en_sin_panyo(trv, planta);
        return r;
    }
    cur_Espera();
    punto_t A = *trv_punto_origen(trv), B = *trv_punto_extremo(trv);
    const punto_t A0 = A, B0 = B;
    if (ap_super_tipo(trv_origen(trv)) == APO_VIGA_D2 && !p_igual(&A0, &B0)) desplaza(&A, &B0);
    if (ap_super_tipo(trv_extremo(trv)) == APO_VIGA_D2 && !p_igual(&A0, &B0)) desplaza(&B, &A0);
    panyo_t *pa = NULL;
    if (m_panyoModelo != NULL && m_copiarModelo == 0) pa = m_panyoModelo;
    else pa = elige_panyo(trv, &A, &B, planta);
    BOOL ok = CIERTO;
    if (pa == NULL) {
        ok = ptv_completa_panyo_pendiente(planta);
        en_sin_panyo(trv, planta);
    } else {
        int cuenta = (panyo_toca_apoyo(pa, trv_origen(trv), trv) ? 1 : 0) + (panyo_toca_apoyo(pa, trv_extremo(trv), trv) ? 1 : 0);
        if (cuenta == 2 && !divide_panyo(&A, &B, pa)) cuenta = 1;
        if (cuenta != 0 && (s_panyoPendiente == NULL || s_panyoPendiente == pa)) s_panyoPendiente = NULL;
        else ok = ptv_completa_panyo_pendiente(planta);
        if (ok && cuenta < 2) {
            ptv_trozo_dentro_de_panyo(trv, pa);
            if (m_etapa != 0) ok = pa_rehace_recs(pa, planta);
            if (ok && m_etapa == 1) {
                pa_borra_viguetas(pa);
                ok = pvt_obten_viguetas(pa, planta);
            } else if (ok) {
                s_panyoPendiente = pa;
            }
            l_insertar_cola(pa, r);
        } else if (ok) {
            aviso_interno("Divisi\xA2n de pa\xA4os no disponible en esta versi\xA2n", FALSO);
            ok = FALSO;
        }
    }
    cur_Restaura();
    if (!ok) {
        l_destruir(r);
        return NULL;
    }
    return r;
}

/* ---------------------------------------------------------------- inserting beams */

// Whether a catalog text is a format with exactly one integer conversion
// (flags, width and precision allowed) and no other.
static BOOL un_entero(const char *f)
{
    int n = 0;
    for (const char *c = f; *c != '\0'; c++) {
        if (*c != '%') continue;
        c++;
        if (*c == '%') continue;
        while (*c != '\0' && strchr("-+ #0123456789.", *c) != NULL) c++;
        if (*c != 'd' && *c != 'i') return FALSO;
        n++;
    }
    return n == 1;
}

// The catalog text n formatted with v into buf (cut to its size); a text
// that is not such a format is shown as it stands.
static void formatea_entero(char *buf, size_t tam, const char *n, int v)
{
    char *f = msg_expande(n);
    if (f == NULL) {
        buf[0] = '\0';
        return;
    }
    if (un_entero(f)) snprintf(buf, tam, f, v);
    else snprintf(buf, tam, "%s", f);
    msg_libera(f);
}

static void encuentro(apoyo_t *ap, viga_t *vi, lista_t *vigas, int16_t comprobar, planta_uni_t *planta)
{
    if (ap_tipo(ap) != APO_VIGA) enc_calcula_encuentro(ap, vi, 1, vigas, comprobar, planta);
    else enc_calcula_encuentro(ap, NULL, 2, vigas, comprobar, planta);
}

static BOOL coloca_viga(viga_t *vi, planta_uni_t *planta)
{
    BOOL ok = CIERTO;
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi) && ok; i++) {
        lista_t *l = ptv_coloca_trozo(vi_trozo_viga(i, vi), pl_panyos(planta), planta);
        if (l == NULL) ok = FALSO;
        else l_destruir(l);
    }
    return ok;
}

BOOL ptv_inserta_vigas(lista_t *vigas, BOOL mensaje, int modo, BOOL colocarYa, BOOL trasPantallas,
                       planta_uni_t *planta)
{
    ASERTO_PUNTERO(vigas);
    ASERTO_PUNTERO(planta);
    if (vigas == NULL || planta == NULL) return FALSO;
    if (m_etapa != 0) m_etapa = 2;
    m_vigas_separadas = 1;
    const int32_t numVigas = l_longitud(vigas);
    viga_t *penultima = numVigas >= 2 ? (viga_t *)l_dato(l_anterior(l_ultimo(vigas), vigas)) : NULL;
    viga_t *ultima = numVigas >= 1 ? (viga_t *)l_dato(l_ultimo(vigas)) : NULL;
    const int32_t panyosAntes = l_longitud(pl_panyos(planta));
    BOOL ok = CIERTO;
    auto coloca = [&](viga_t *vi) {
        if (!ok) return;
        if (vi == penultima) m_etapa = 2;
        if (vi == ultima) m_etapa = 1;
        ok = coloca_viga(vi, planta);
        if (modo == 2) s_panyoPendiente = NULL;
    };
    if (numVigas > 0) {
        std::vector<apoyo_t *> referidos;
        lista_t *afectadas = l_crear();
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) {
                referidos.push_back(ap_super_tipo(ap) == APO_VIGA_D2 ? ap_apoyo(ap) : NULL);
                lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(planta));
                for (nodo_lista_t *m = l != NULL ? l_primero(l) : NULL; m != NULL; m = l_siguiente(m, l))
                    l_insertar_unico(l_dato(m), afectadas);
                if (l != NULL) l_destruir(l);
            }
        }
        dibuja(afectadas, planta);
        size_t k = 0;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas), k += 2) {
            viga_t *vi = (viga_t *)l_dato(n);
            bool compartido[2] = {false, false};
            for (int e = 0; e < 2; e++) {
                apoyo_t *r = referidos[k + (size_t)e];
                for (size_t j = k + 2; r != NULL && j < referidos.size(); j++) compartido[e] = compartido[e] || referidos[j] == r;
            }
            l_insertar_cola(vi, afectadas);
            for (int e = 0; e < 2; e++) {
                apoyo_t *ap = e == 0 ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
                if (compartido[e]) m_viga_filtro_encuentro = vi;
                encuentro(ap, vi, afectadas, (int16_t)e, planta);
                m_viga_filtro_encuentro = NULL;
            }
            dv_dibuja_viga(vi, -1, 1, planta);
            if (colocarYa) coloca(vi);
        }
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            nodo_lista_t *m = NULL;
            if (trasPantallas)
                for (m = l_primero(pl_vigas(planta)); m != NULL; m = l_siguiente(m, pl_vigas(planta)))
                    if (vi_tipo((viga_t *)l_dato(m)) != VPIL_PANTALLA) break;
            if (m != NULL) l_insertar_antes(vi, m, pl_vigas(planta));
            else l_insertar_cola(vi, pl_vigas(planta));
        }
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t i = 1; i < vi_num_trozos_viga(vi); i++) {
                apoyo_t *ap = trv_origen(vi_trozo_viga(i, vi));
                lista_t *otras = ap_vigas_del_apoyo(ap, pl_vigas(planta));
                dibuja(otras, planta);
                enc_calcula_encuentro(ap, NULL, 2, pl_vigas(planta), 1, planta);
                dibuja(otras, planta);
                if (otras != NULL) l_destruir(otras);
            }
        }
        dibuja(afectadas, planta);
        l_destruir(afectadas);
        if (!colocarYa)
            for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) coloca((viga_t *)l_dato(n));
    }
    m_etapa = 1;
    if (ok && mensaje && numVigas > 0) {
        // The message line holds 52 characters: a longer text is cut.
        char texto[52];
        formatea_entero(texto, sizeof texto, "#1320#", (int)numVigas);
        const int32_t nuevos = l_longitud(pl_panyos(planta)) - panyosAntes;
        if (nuevos > 0) {
            char mas[52];
            formatea_entero(mas, sizeof mas, "#1321#", (int)nuevos);
            const size_t usado = strlen(texto);
            snprintf(texto + usado, sizeof texto - usado, "%s", mas);
        }
        mens_pon_textos(texto, NULL, 7, 11);
    }
    if (ok) rv_separa_vigas(vigas, pl_vigas(planta), 1, planta);
    l_destruir(vigas);
    s_panyoPendiente = NULL;
    return ok;
}
