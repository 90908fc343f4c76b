// mv2des.cpp - moving a beam onto a new axis, and the offset command (mv2des.h).
#include "mv2des.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "anavigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "dlginfo.h"
#include "zonas.h"
#include "linestat.h"
#include "escalas.h"
#include "dxccapt.h"
#include "velkmsg.h"
#include "dibplant.h"
#include "listas.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "fmuros.h"
#include "munidos.h"
#include "murobra.h"
#include "mv2.h"
#include "mv2muro.h"
#include "obra.h"
#include "obrapunt.h"
#include "opciones.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "poligon.h"
#include "procgr.h"
#include "refbroch.h"
#include "solvig.h"
#include "sonido.h"
#include "textuni.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vdefobra.h"
#include "vigmuro.h"
#include "vigopc.h"
#include "vplan.h"
#include "zonas.h"

#define MODULO_FUENTE "mv2des.cpp (UNIDIR)"

#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_FILA "#8#"
#define TEXTO_AJUSTAR "#4#"
#define TEXTO_MURO_AJUSTADO "#1466#"
#define TEXTO_MURO_DESPLAZADO "#1462#"
#define FILTRO_SIN_ABACOS 3
#define COS_20_GRADOS 0.9396926   // beyond 20 degrees two directions are not parallel
#define TOL_ALINEADOS 0.00005

static double s_distanciaDesplazamiento = 0.05;

/* ---------------------------------------------------------------- geometry */

static BOOL paralelas(double c1, double s1, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l = std::hypot(dx, dy);
    return l > 0 && std::fabs(c1 * dx / l + s1 * dy / l) >= COS_20_GRADOS;
}

// Parameter of x along a->b (0 at a, 1 at b).
static double parametro(const punto_t *x, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    return l2 > 0 ? ((x->x - a->x) * dx + (x->y - a->y) * dy) / l2 : 0;
}

// Whether the environment asks for displaced ends wherever an end resting
// on the end of one other beam finds no crossing (APDESP, read once).
static int s_apDesp = -1;

static BOOL apoyos_desplazados_pedidos(void)
{
    if (s_apDesp < 0) s_apDesp = getenv("APDESP") != NULL ? 1 : 0;
    return s_apDesp == 1;
}

static BOOL es_muro(const viga_t *vi) { return vi != NULL && vi_tipo(vi) == VMURO_OBRA; }

// Whether p lies within the band of the axis o-e with half-widths izq and
// der (between its two side lines or on one of them).
static BOOL en_banda(const punto_t *p, const punto_t *o, const punto_t *e, double izq, double der)
{
    punto_t org[2], ext[2];
    cv_contorno_viga(o, e, izq, der, &org[0], &org[1], &ext[0], &ext[1]);
    return cv_punto_en_franja(p, org, ext);
}

// The end support of viApo that vi's band from X to Q covers (its origin
// first), or NULL.
static apoyo_t *apoyo_en_banda(const punto_t *X, const punto_t *Q, viga_t *vi, viga_t *viApo)
{
    if (p_igual(X, Q)) return NULL;
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    if (en_banda(vi_punto_origen(viApo), X, Q, izq, der)) return vi_apoyo_origen(viApo);
    if (en_banda(vi_punto_extremo(viApo), X, Q, izq, der)) return vi_apoyo_extremo(viApo);
    return NULL;
}

static BOOL fuera_del_segmento(const punto_t *x, viga_t *vi)
{
    return !p_contenido(x, vi_punto_origen(vi), vi_punto_extremo(vi));
}

// Where the line P-Q crosses the end face of viApo at ap (the line through
// its two corners at that end).
static punto_t *corte_con_cara_extrema(const punto_t *P, const punto_t *Q, viga_t *viApo, apoyo_t *ap)
{
    double izq = 0, der = 0;
    vi_anchos(viApo, &izq, &der);
    punto_t oi, od, ei, ed;
    cv_contorno_viga(vi_punto_origen(viApo), vi_punto_extremo(viApo), izq, der, &oi, &od, &ei, &ed);
    const BOOL enOrigen = ap_mismo_apoyo(vi_apoyo_origen(viApo), ap);
    return p_corte(P, Q, 1, enOrigen ? &oi : &ei, enOrigen ? &od : &ed, 1);
}

// The pieces at ap that the end of vi looks at: on a wall beam, vi's own
// and those of the wall beams of another job wall; else every piece, the
// drop-panel beams' left out for other beams.
static lista_t *trozos_considerados(apoyo_t *ap, viga_t *vi, BOOL principalEsMuro)
{
    lista_t *trozos = l_crear();
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        viga_t *v = trv_viga(t);
        if (principalEsMuro) {
            if (v != vi && !(es_muro(v) && (!es_muro(vi) || vi_id_muro(v) != vi_id_muro(vi)))) continue;
        } else if (vi_tipo(vi) != BABACO && vi_tipo(v) == BABACO) {
            continue;
        }
        l_insertar_cola(t, trozos);
    }
    if (!principalEsMuro && l_longitud(trozos) == 0 && l != NULL) l_anyadir_lista(trozos, l);
    return trozos;
}

// Where an end of vi at beam support ap goes for the new end P (other end
// Q).  *x the point (NULL: none) and *viApo the supporting beam (NULL with
// no point: the support follows the end itself).  *modo 1: the shared
// support moves to *x; 0: the end is to be put on another point of *viApo;
// 2: the end becomes a displaced support at *x, of *base when one is given
// (else of the support it has).  *sobreMuro: vi rests on a wall beam.
static void punto_en_viga_apoyo(const punto_t *P, const punto_t *Q, apoyo_t *ap, viga_t *vi, punto_t **x,
                                viga_t **viApo, int *modo, BOOL *sobreMuro, apoyo_t **base)
{
    *x = NULL;
    *modo = 0;
    *base = NULL;
    ASERTO_TEXTO(ap_tipo(ap) == APO_VIGA, "ap_tipo(ap) == APO_VIGA");
    *viApo = (viga_t *)ap_elemento(ap);
    const BOOL principalEsMuro = es_muro(*viApo);
    *sobreMuro = !es_muro(vi) && principalEsMuro;
    const double a = vi_angulo(vi), c = std::cos(a), s = std::sin(a);
    lista_t *trozos = trozos_considerados(ap, vi, principalEsMuro);
    ASERTO_TEXTO(l_longitud(trozos) > 0, "numTrozos > 0");
    const int32_t num = l_longitud(trozos);
    auto no_paralela = [&](viga_t *v) { return !paralelas(c, s, vi_punto_origen(v), vi_punto_extremo(v)); };
    BOOL forzado = FALSO;
    if (num == 2) {
        trozo_viga_t *otro = NULL;
        for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos))
            if (trv_viga((trozo_viga_t *)l_dato(n)) != vi) otro = (trozo_viga_t *)l_dato(n);
        ASERTO_TEXTO(otro != NULL, "vi != *viApo");
        l_destruir(trozos);
        if (otro == NULL) {
            *viApo = NULL;
            return;
        }
        *modo = *sobreMuro ? 0 : 1;
        *viApo = trv_viga(otro);
        const punto_t *lej = ap_mismo_apoyo(trv_origen(otro), ap) ? trv_punto_extremo(otro) : trv_punto_origen(otro);
        punto_t *c1 = p_corte(P, Q, 1, lej, ap_punto(ap), 1);
        // Used only beyond Q towards P and beyond the far end towards ap.
        if (c1 != NULL && parametro(c1, Q, P) >= 1e-8 && parametro(c1, lej, ap_punto(ap)) > 0) *x = c1;
        else if (c1 != NULL) p_libera(c1);
        if (*x == NULL && (*sobreMuro || apoyos_desplazados_pedidos())) {
            *x = p_copia(P);
            if (!p_igual(P, ap_punto(ap))) *modo = 2;
        } else if (*x != NULL && *sobreMuro) {
            if (no_paralela(*viApo)) {
                if (fuera_del_segmento(*x, *viApo)) {
                    *modo = 2;
                    if (apoyo_en_banda(*x, Q, vi, *viApo) == NULL) {
                        p_libera(*x);
                        *x = NULL;
                    }
                }
            } else {
                *modo = 2;
                p_libera(*x);
                *x = corte_con_cara_extrema(P, Q, *viApo, ap);
            }
        }
    } else {
        if (num == 3) {
            // Crossing pieces not parallel with P strictly inside one: the
            // support follows the end, or, on a wall, the end stays at P.
            BOOL todasCruzan = CIERTO, dentro = FALSO;
            for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
                trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
                if (trv_viga(t) == vi) continue;
                if (paralelas(c, s, trv_punto_origen(t), trv_punto_extremo(t))) todasCruzan = FALSO;
                if (p_contenido(P, trv_punto_origen(t), trv_punto_extremo(t)) && !p_igual(P, trv_punto_origen(t)) &&
                    !p_igual(P, trv_punto_extremo(t)))
                    dentro = CIERTO;
            }
            if (todasCruzan && dentro) {
                if (!*sobreMuro) {
                    *viApo = NULL;
                    l_destruir(trozos);
                    return;
                }
                *x = p_copia(P);
                forzado = CIERTO;
            }
        }
        // Up to three passes over the other beams' pieces.
        for (int pasada = 1; !forzado && pasada <= 3 && *x == NULL; pasada++) {
            for (nodo_lista_t *n = l_primero(trozos); n != NULL && *x == NULL; n = l_siguiente(n, trozos)) {
                trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
                if (trv_viga(t) == vi) continue;
                const BOOL par = paralelas(c, s, trv_punto_origen(t), trv_punto_extremo(t));
                if (pasada < 3 && par) continue;
                punto_t *c1 = p_corte(P, Q, 1, trv_punto_origen(t), trv_punto_extremo(t), pasada == 2 ? 1 : 0);
                if (c1 != NULL) {
                    *x = c1;
                    *viApo = trv_viga(t);
                }
            }
        }
        l_destruir(trozos);
        if (*x == NULL && !forzado) *viApo = NULL;
        if (*x != NULL && *sobreMuro && !forzado && fuera_del_segmento(*x, *viApo)) {
            *modo = 2;
            apoyo_t *b = apoyo_en_banda(*x, Q, vi, *viApo);
            const int8_t tb = b != NULL ? ap_tipo(b) : 0;
            if (b != NULL && b != ap && (tb == APO_VIGA || tb == APO_NADA)) {
                *base = b;
            } else {
                p_libera(*x);
                *x = NULL;
            }
        }
    }
    if (*x != NULL && *sobreMuro && *modo != 2 && *viApo != NULL && no_paralela(*viApo)) {
        ASERTO_TEXTO(vi != *viApo, "vi != *viApo");
        apoyo_t *b = apoyo_en_banda(*x, Q, vi, *viApo);
        if (b != NULL && ap_tipo(b) != APO_PILAR) {
            *modo = 2;
            if (b != ap) *base = b;
        } else if (forzado) {
            p_libera(*x);
            *x = NULL;
            *viApo = NULL;
        }
    }
}

// The side lines of the new band reach column bp.
static BOOL alcanza_pilar(const punto_t *pOrg, const punto_t *pExt, double izq, double der, double c, double s,
                          bigpilar_t *bp)
{
    const punto_t o[2] = {{pOrg->x + izq * c, pOrg->y + izq * s}, {pOrg->x - der * c, pOrg->y - der * s}};
    const punto_t e[2] = {{pExt->x + izq * c, pExt->y + izq * s}, {pExt->x - der * c, pExt->y - der * s}};
    return !cv_pilar_fuera_de_franja(o, e, bp);
}

// The half-widths a column end works with: flanges are not part of it.
static void anchos_en_pilar(viga_t *vi, double *izq, double *der)
{
    vi_anchos(vi, izq, der);
    const int tipo = vi_tipo(vi);
    if (tipo != VMURO_OBRA && vi_tipo_con_canto(tipo) && tipo != VCIMENTACION && tipo != 29 && tipo != 30) {
        *izq -= vi_ala_izquierda(vi);
        *der -= vi_ala_derecha(vi);
    }
}

/* ---------------------------------------------------------------- supports */

BOOL mv2_mueve_apoyo(const punto_t *p, apoyo_t *ap, const punto_t *pOtro, planta_uni_t *)
{
    ASERTO(p != NULL && ap != NULL);
    if (p == NULL || ap == NULL) return FALSO;
    if (ap_tipo(ap) == APO_PILAR && pOtro != NULL) {
        punto_t *q = vi_punto_en_pilar(p, pOtro, (bigpilar_t *)ap_elemento(ap));
        ap_asigna_punto(q != NULL ? q : p, ap);
        if (q != NULL) p_libera(q);
        return CIERTO;
    }
    // The displaced supports that refer to it keep their offsets.
    if (ap_super_tipo(ap) == APO_VIGA_D1) {
        const double dx = p->x - ap_punto(ap)->x, dy = p->y - ap_punto(ap)->y;
        std::vector<apoyo_t *> desplazados;
        const lista_t *l = ap_trozos(ap);
        for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            for (apoyo_t *d : {trv_origen(t), trv_extremo(t)})
                if (d != NULL && ap_super_tipo(d) == APO_VIGA_D2 && d->pilar_o_trozos == ap &&
                    std::find(desplazados.begin(), desplazados.end(), d) == desplazados.end())
                    desplazados.push_back(d);
        }
        for (apoyo_t *d : desplazados) {
            const punto_t q{ap_punto(d)->x + dx, ap_punto(d)->y + dy};
            ap_asigna_punto(&q, d);
        }
    }
    ap_asigna_punto(p, ap);
    return CIERTO;
}

// The new point of interior support S of vi for the new axis o-e.
static punto_t *punto_interior(apoyo_t *S, viga_t *vi, const punto_t *o, const punto_t *e, double c, double s)
{
    ASERTO_TEXTO(ap_tipo(S) != APO_PILAR, "ap_tipo(ap) != APO_PILAR");
    trozo_viga_t *primero = NULL, *ultimo = NULL;
    BOOL alineados = ap_super_tipo(S) != APO_VIGA_D1;
    int propios = 0;
    const lista_t *l = ap_trozos(S);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (trv_viga(t) == vi) {
            propios++;
            continue;
        }
        if (primero == NULL) primero = t;
        ultimo = t;
        const double a1 = p_angulo(trv_punto_origen(primero), trv_punto_extremo(primero));
        const double a2 = p_angulo(trv_punto_origen(t), trv_punto_extremo(t));
        if (std::fabs(std::sin(a1) * std::cos(a2) - std::cos(a1) * std::sin(a2)) > TOL_ALINEADOS) alineados = FALSO;
    }
    ASERTO_TEXTO(propios == 2, "dos_trvs == 2");
    if (primero == NULL) alineados = FALSO;
    punto_t *x = NULL;
    if (alineados) x = p_corte(o, e, 1, trv_punto_origen(ultimo), trv_punto_extremo(ultimo), 1);
    if (x == NULL) {
        // The perpendicular of the old direction through S (c, s is that normal).
        const punto_t q{ap_punto(S)->x + c, ap_punto(S)->y + s};
        x = p_corte(o, e, 1, ap_punto(S), &q, 1);
    }
    ASERTO_TEXTO(x != NULL, "(nuevo_punto) != NULL");
    return x;
}

static void mensaje_viga(const char *texto, viga_t *vi, const punto_t *o, const punto_t *e, planta_uni_t *planta)
{
    char coords[96];
    vi_texto_coordenadas(vi, o, e, sizeof coords, coords);   // NULL, NULL: its own ends
    di_DlogInfo(texto, coords, (int)pl_nGrupo_planta(planta));
}

/* ---------------------------------------------------------------- the move */

namespace {
typedef struct extremo_t {
    apoyo_t *ap;
    punto_t *x;      // the end's point on its supporting beam (owned); NULL: the end's own point
    BOOL movible;
    BOOL hecho;      // the case is one this module carries out
    viga_t *viApo;   // the supporting beam, else NULL
    int modo;        // 0 re-attached, 1 the support follows, 2 a displaced end
    BOOL sobreMuro;
    apoyo_t *base;   // the base support of a displaced end, else NULL
} extremo_t;
}   // namespace

// The first piece of vi on which p lies (NULL: none), skipping salvo.
static trozo_viga_t *trozo_con_punto(viga_t *vi, const punto_t *p, const trozo_viga_t *salvo)
{
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        trozo_viga_t *t = vi_trozo_viga(i, vi);
        if (t != salvo && p_contenido(p, trv_punto_origen(t), trv_punto_extremo(t))) return t;
    }
    return NULL;
}

static BOOL sin_panyos(const trozo_viga_t *t) { return t == NULL || (t->panyo1 == NULL && t->panyo2 == NULL); }

// The moved beam's piece at support ap.
static trozo_viga_t *trozo_en_extremo(viga_t *vi, BOOL esOrigen)
{
    return vi_trozo_viga(esOrigen ? 0 : (uint16_t)(vi_num_trozos_viga(vi) - 1), vi);
}

static int signo(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// S stands for the new point P of an end that was at A: not A itself, on
// the same side of A as P, within 0.005 in x and y.
static BOOL coincide(apoyo_t *S, const punto_t *P, apoyo_t *A)
{
    if (S == NULL || S == A) return FALSO;
    const punto_t *a = ap_punto(A), *q = ap_punto(S);
    const int prod = signo(a->x - P->x) * signo(a->y - P->y) * signo(a->x - q->x) * signo(a->y - q->y);
    return prod >= 0 && std::fabs(q->x - P->x) <= 0.005 && std::fabs(q->y - P->y) <= 0.005;
}

// The pieces of viApo that overlap the open stretch a-p of its line.
static std::vector<trozo_viga_t *> trozos_entre(viga_t *viApo, const punto_t *a, const punto_t *p)
{
    std::vector<trozo_viga_t *> r;
    for (uint16_t i = 0; i < vi_num_trozos_viga(viApo); i++) {
        trozo_viga_t *t = vi_trozo_viga(i, viApo);
        const double u0 = parametro(trv_punto_origen(t), a, p), u1 = parametro(trv_punto_extremo(t), a, p);
        if (std::max(u0, u1) > 1e-9 && std::min(u0, u1) < 1 - 1e-9) r.push_back(t);
    }
    return r;
}

static BOOL muestra(const trozo_viga_t *t, const panyo_t *pa) { return t->panyo1 == pa || t->panyo2 == pa; }

// The panels an end moving from A to P along viApo trades there: the moved
// piece's panel the end moves into (ant), which the swept pieces of viApo
// show, gives way to its panel on the other side (nu).  FALSO when the
// swept pieces do not all show one of the two.
static BOOL panyos_barridos(apoyo_t *A, const punto_t *P, viga_t *viApo, trozo_viga_t *trv, panyo_t **ant,
                            panyo_t **nu)
{
    *ant = *nu = NULL;
    if (trv->panyo1 == trv->panyo2) return CIERTO;   // the same on both sides: nothing to trade
    const std::vector<trozo_viga_t *> barridos = trozos_entre(viApo, ap_punto(A), P);
    if (barridos.empty()) return CIERTO;
    const BOOL m1 = muestra(barridos.front(), trv->panyo1), m2 = muestra(barridos.front(), trv->panyo2);
    if (m1 == m2) return FALSO;
    *ant = m1 ? trv->panyo1 : trv->panyo2;
    *nu = m1 ? trv->panyo2 : trv->panyo1;
    for (trozo_viga_t *t : barridos)
        if (!muestra(t, *ant)) return FALSO;
    return CIERTO;
}

// Whether an end at A can be put at P on viApo here: P on viApo with the
// swept pieces sharing a panel with the moved piece trv, or, without panels
// to carry, beyond an end of viApo that is A.  Lengthening viApo while
// panels border the moved beam is not done (the panels would not close).
static BOOL reubicable(apoyo_t *A, const punto_t *P, viga_t *viApo, trozo_viga_t *trv)
{
    trozo_viga_t *en = trozo_con_punto(viApo, P, NULL);
    if (en != NULL) {
        if (sin_panyos(trv)) return sin_panyos(en);
        panyo_t *ant = NULL, *nu = NULL;
        return panyos_barridos(A, P, viApo, trv, &ant, &nu);
    }
    return sin_panyos(trv) && (ap_mismo_apoyo(A, vi_apoyo_origen(viApo)) || ap_mismo_apoyo(A, vi_apoyo_extremo(viApo)));
}

static void lista_de_panyo(trozo_viga_t *t, panyo_t *pa, BOOL dentro)
{
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    nodo_lista_t *n = l_buscar(l_condicion_igual, t, l);
    if (dentro && n == NULL) l_insertar_cola(t, l);
    if (!dentro && n != NULL) l_extraer(n, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

// The pieces of viApo between A and the new support S show nu where they
// showed ant, each keeping its side code, and move to nu's piece list (or
// to the floor's pieces without panel).  Whether any piece changed.
static BOOL cambia_panyos_barridos(apoyo_t *A, apoyo_t *S, viga_t *viApo, panyo_t *ant, panyo_t *nu,
                                   planta_uni_t *planta)
{
    if (ant == nu) return FALSO;
    BOOL cambio = FALSO;
    lista_t *sin = pl_sinPanyo(planta);
    for (trozo_viga_t *t : trozos_entre(viApo, ap_punto(A), ap_punto(S))) {
        const BOOL primero = t->panyo1 == ant;
        const int32_t lado = t->lados[primero ? 0 : 1];
        if (!trv_sustituye_panyo(ant, nu, t)) continue;
        t->lados[primero ? 0 : 1] = lado;
        if (ant != NULL && !muestra(t, ant)) lista_de_panyo(t, ant, FALSO);
        if (nu != NULL) lista_de_panyo(t, nu, CIERTO);
        nodo_lista_t *n = l_buscar(l_condicion_igual, t, sin);
        const BOOL falta = t->panyo1 == NULL || t->panyo2 == NULL;
        if (falta && n == NULL) l_insertar_cola(t, sin);
        if (!falta && n != NULL) l_extraer(n, sin);
        cambio = CIERTO;
    }
    return cambio;
}

// The support the end at antAp (of the moved beam's end piece trv) uses at
// p on vi_apo: one of the piece holding p when it stands for p, a new one
// dividing that piece, or a new one lengthening vi_apo beyond its end
// antAp (*nuevo set for a new one).  Along vi_apo the stretch swept shows
// the panel the end brings (*posibleCambioDeVigasAdosadas set).
apoyo_t *mv2_reubica_extremo(apoyo_t *antAp, trozo_viga_t *trv, const punto_t *p, viga_t *vi_apo, BOOL *nuevo,
                             int16_t *posibleCambioDeVigasAdosadas, planta_uni_t *planta)
{
    *nuevo = FALSO;
    if (p_igual(p, ap_punto(antAp))) {
        ap_asigna_punto(p, antAp);
        return NULL;
    }
    ASERTO_TEXTO(ap_super_tipo(antAp) != APO_VIGA_D1, "ap_super_tipo(antAp) != APO_VIGA_D1");
    panyo_t *ant = NULL, *nu = NULL;
    trozo_viga_t *en = trozo_con_punto(vi_apo, p, NULL);
    const BOOL hay = en != NULL && panyos_barridos(antAp, p, vi_apo, trv, &ant, &nu);
    apoyo_t *S = NULL;
    if (en != NULL) {
        for (apoyo_t *T : {trv_extremo(en), trv_origen(en)})
            if (S == NULL && coincide(T, p, antAp)) S = T;
        if (S != NULL && ap_super_tipo(S) == APO_NADA) ap_asigna_tipo(APO_VIGA, S);
        if (S == NULL) {
            S = ap_crea(APO_VIGA, p_copia(p), NULL);
            av_divide_viga(S, vi_apo, planta);
            *nuevo = CIERTO;
        }
    } else {
        // A displaced end lengthens its beam from the support it refers to.
        apoyo_t *A = ap_super_tipo(antAp) == APO_VIGA_D2 ? ap_apoyo(antAp) : antAp;
        S = ap_crea(APO_VIGA, p_copia(p), NULL);
        trozo_viga_t *t = ap_mismo_apoyo(A, vi_apoyo_origen(vi_apo)) ? av_alarga_viga(vi_apo, S, A, FALSO)
                                                                      : av_alarga_viga(vi_apo, A, S, CIERTO);
        *nuevo = CIERTO;
        // Without panels (reubicable), it joins the pieces without panel
        // after the moved beam's end piece.
        if (t != NULL && (t->panyo1 == NULL || t->panyo2 == NULL)) {
            lista_t *sin = pl_sinPanyo(planta);
            nodo_lista_t *n = l_buscar(l_condicion_igual, trv, sin);
            if (n != NULL) l_insertar_despues(t, n, sin);
            else l_insertar_cola(t, sin);
        }
    }
    if (hay && cambia_panyos_barridos(antAp, S, vi_apo, ant, nu, planta) && posibleCambioDeVigasAdosadas != NULL)
        *posibleCambioDeVigasAdosadas = CIERTO;
    return S;
}

// The displaced support d goes back onto the support it refers to: its
// piece trv ends there again and d is freed (the base stays APO_VIGA_D1
// while other displaced supports refer to it).
static void disuelve_desplazado(apoyo_t *d, trozo_viga_t *trv)
{
    apoyo_t *base = ap_apoyo(d);
    if (trv_origen(trv) == d) trv_asigna_origen(base, trv);
    if (trv_extremo(trv) == d) trv_asigna_extremo(base, trv);
    ap_libera_desplazado(d);
}

// The end piece trv of the moved beam leaves A for S (a displaced A onto
// its own base is dissolved there).  With unir, a single piece left at A
// (the stub of the supporting beam beyond the end's new place) is joined
// away with A; else A stays as a free end.  *liberado: A was freed.  The
// support A became, when it is still a beam support.
static apoyo_t *cambia_apoyo_de_extremo(trozo_viga_t *trv, apoyo_t *A, apoyo_t *S, BOOL esOrigen, BOOL unir,
                                        BOOL *liberado, planta_uni_t *planta)
{
    *liberado = FALSO;
    if (ap_super_tipo(A) == APO_VIGA_D2 && ap_apoyo(A) == S) {
        disuelve_desplazado(A, trv);
        return NULL;
    }
    if (esOrigen) trv_asigna_origen(S, trv);
    else trv_asigna_extremo(S, trv);
    ap_anade_trozo(trv, S);
    apoyo_t *resto = A;
    trv_quita_de_apoyo(trv, &resto, NULL, NULL, NULL, unir, planta);
    *liberado = resto == NULL;
    return resto != NULL && ap_tipo(resto) == APO_VIGA ? resto : NULL;
}

BOOL mv2_desplaza_apoyo_base(apoyo_t *ap, const punto_t *p, trozo_viga_t *trv, int16_t esOrigen, planta_uni_t *planta)
{
    ASERTO(ap != NULL && p != NULL && trv != NULL);
    if (ap == NULL || p == NULL || trv == NULL) return FALSO;
    if (ap_super_tipo(ap) == APO_VIGA_D2) {
        if (p_igual(p, ap_punto(ap_apoyo(ap)))) {
            disuelve_desplazado(ap, trv);
            return CIERTO;
        }
        return mv2_mueve_apoyo(p, ap, NULL, planta);
    }
    apoyo_t *mismoAp = esOrigen ? trv_origen(trv) : trv_extremo(trv);
    ASERTO_TEXTO(ap_mismo_apoyo(ap, mismoAp), "ap_mismo_apoyo(apD, mismoAp)");
    if (!ap_mismo_apoyo(ap, mismoAp)) return FALSO;
    if (ap_super_tipo(ap) == APO_VIGA_D1 && ap_elemento(ap) == trv_viga(trv)) return mv2_mueve_apoyo(p, ap, NULL, planta);
    const double eps = p_cambia_EPS(1e-8);
    const BOOL distinto = !p_igual(p, ap_punto(ap));
    p_cambia_EPS(eps);
    if (!distinto) return CIERTO;
    apoyo_t *d = ap_crea(APO_VIGA_D2, p_copia(p), ap);
    if (ap_tipo(ap) != APO_PILAR) ap_asigna_tipo(APO_VIGA_D1, ap);
    if (esOrigen) trv_asigna_origen(d, trv);
    else trv_asigna_extremo(d, trv);
    return CIERTO;
}

// Whether the old point of apD and p lie on two different pieces of vi_apo.
static BOOL en_trozos_distintos(apoyo_t *apD, const punto_t *p, viga_t *vi_apo)
{
    if (vi_apo == NULL) return FALSO;
    trozo_viga_t *t1 = trozo_con_punto(vi_apo, ap_punto(apD), NULL);
    trozo_viga_t *t2 = t1 != NULL ? trozo_con_punto(vi_apo, p, t1) : NULL;
    return t2 != NULL && !p_contenido(p, trv_punto_origen(t1), trv_punto_extremo(t1));
}

// The mode and point a support move carries out: a displaced end with a
// base support is re-attached at the base (mode 1 when the base is apD);
// a shared support moving onto another piece of its beam is re-attached
// (mode 0).  *desplazado: one of the two.
static int modo_efectivo(int modo, apoyo_t *apD, const punto_t *p_ap, viga_t *vi_apo, apoyo_t *base,
                         const punto_t **p, BOOL *desplazado)
{
    *p = p_ap;
    *desplazado = FALSO;
    if (modo == 2 && base != NULL) {
        modo = base == apD ? 1 : 0;
        *p = ap_punto(base);
        *desplazado = CIERTO;
    }
    if (modo == 1 && *p != NULL && en_trozos_distintos(apD, *p, vi_apo)) {
        modo = 0;
        *desplazado = CIERTO;
    }
    return modo;
}

int16_t mv2_es_posible_desplazar_apoyo(int modo, apoyo_t *apD, const punto_t *p_ap, viga_t *vi_apo,
                                       apoyo_t *apBaseDelDesplazado)
{
    ASERTO_TEXTO(apBaseDelDesplazado == NULL || modo == 2, "modo == 2");
    const punto_t *p = NULL;
    BOOL desplazado = FALSO;
    modo = modo_efectivo(modo, apD, p_ap, vi_apo, apBaseDelDesplazado, &p, &desplazado);
    if (ap_super_tipo(apD) == APO_VIGA_D1 && modo == 0)
        return !desplazado && (p == NULL || p_igual(p, ap_punto(apD)));
    return CIERTO;
}

int16_t mv2_desplaza_apoyo(mv2_desplaza_apoyo_t *d)
{
    ASERTO_TEXTO(mv2_es_posible_desplazar_apoyo(d->modo, d->apD, d->p_ap, d->vi_apo, d->apBaseDelDesplazado),
                 "mv2_es_posible_desplazar_apoyo(modo, apD, p_ap, vi_apo, apBaseDelDesplazado)");
    d->posibleCambioDeVigasAdosadas = FALSO;
    d->apAbandonado = NULL;
    if (d->p_ap == NULL) return mv2_mueve_apoyo(d->pFinal, d->apD, d->pOtro, d->planta);
    ASERTO_TEXTO(d->modo >= 0 && d->modo < 3, "modo >= 0 && modo < 3");
    apoyo_t *base = d->apBaseDelDesplazado;
    const BOOL alReferido = ap_super_tipo(d->apD) == APO_VIGA_D2 && p_igual(d->p_ap, ap_punto(ap_apoyo(d->apD)));
    if ((d->modo == 2 || alReferido) && base == NULL) return mv2_desplaza_apoyo_base(d->apD, d->p_ap, d->trv, d->esOrigen, d->planta);
    const punto_t desplazado = *d->p_ap;   // where a displaced end ends up
    const punto_t *p = NULL;
    BOOL esDesplazado = FALSO;
    const int modo = modo_efectivo(d->modo, d->apD, d->p_ap, d->vi_apo, base, &p, &esDesplazado);
    const punto_t punto = *p;   // the base may move below
    BOOL bien = CIERTO;
    if (modo == 1) {
        bien = mv2_mueve_apoyo(&punto, d->apD, d->pOtro, d->planta);
    } else {
        BOOL nuevo = FALSO, liberado = FALSO;
        apoyo_t *S = mv2_reubica_extremo(d->apD, d->trv, &punto, d->vi_apo, &nuevo, &d->posibleCambioDeVigasAdosadas,
                                         d->planta);
        if (S != NULL) {
            // The text of the support left, kept aside: freed, it hands its
            // reference over to the new support.
            char anterior[sizeof(ref_brochal_t::texto)] = "";
            const ref_brochal_t *r = ap_super_tipo(d->apD) != APO_VIGA_D2 ? ap_referencia(d->apD) : NULL;
            if (r != NULL) memcpy(anterior, r->texto, sizeof anterior);
            anterior[sizeof anterior - 1] = '\0';
            // A wall beam keeps its stretch beyond the end: it is the job wall's.
            d->apAbandonado = cambia_apoyo_de_extremo(d->trv, d->apD, S, d->esOrigen, !d->sobreMuro, &liberado,
                                                      d->planta);
            // A new support takes the floor's next trimmer reference, which
            // first catches up with the running base of beam entry, so that
            // it never hands out what beam entry already gave.
            char *siguiente = d->planta->refBaseBrochal;
            if (nuevo) rb_base_planta(d->planta, siguiente);
            BOOL nuRef = FALSO;
            if (nuevo && siguiente[0] != '\0' && ap_asigna_referencia(siguiente, S)) {
                nuRef = CIERTO;
                (void)rb_siguiente_referencia(siguiente);
            }
            ref_brochal_t *nr = ap_referencia(S);
            if (liberado && anterior[0] != '\0' && nuRef && nr != NULL && nr->texto[0] != '\0') {
                snprintf(siguiente, sizeof d->planta->refBaseBrochal, "%.3s", nr->texto);
                (void)ap_asigna_referencia(anterior, S);
            }
        }
    }
    if (bien && base != NULL) bien = mv2_desplaza_apoyo_base(base, &desplazado, d->trv, d->esOrigen, d->planta);
    return bien;
}

static extremo_t analiza_extremo(apoyo_t *ap, const punto_t *P, const punto_t *Q, viga_t *vi, double izq, double der,
                                 double c, double s, BOOL esOrigen)
{
    extremo_t r = {ap, NULL, CIERTO, CIERTO, NULL, 1, FALSO, NULL};
    if (ap_tipo(ap) == APO_PILAR) {
        // A displaced end at a column is not carried here.
        if (ap_super_tipo(ap) == APO_VIGA_D2) {
            r.hecho = FALSO;
            return r;
        }
        r.movible = esOrigen ? alcanza_pilar(P, Q, izq, der, c, s, (bigpilar_t *)ap_elemento(ap))
                             : alcanza_pilar(Q, P, izq, der, c, s, (bigpilar_t *)ap_elemento(ap));
        return r;
    }
    if (ap_tipo(ap) != APO_VIGA) return r;   // a free end follows
    viga_t *viApo = NULL;
    int modo = 0;
    punto_en_viga_apoyo(P, Q, ap, vi, &r.x, &viApo, &modo, &r.sobreMuro, &r.base);
    if (r.x == NULL) {
        if (viApo != NULL) r.movible = FALSO;
        return r;   // the support follows the end, or it cannot
    }
    r.viApo = viApo;
    r.modo = modo;
    // A re-attached end must carry the panels along its supporting beam.
    const punto_t *p = NULL;
    BOOL desplazado = FALSO;
    const int m = modo_efectivo(modo, ap, r.x, viApo, r.base, &p, &desplazado);
    const BOOL alReferido = ap_super_tipo(ap) == APO_VIGA_D2 && p_igual(r.x, ap_punto(ap_apoyo(ap)));
    if (m == 0 && !alReferido && !p_igual(p, ap_punto(ap)))
        r.hecho = reubicable(ap, p, viApo, trozo_en_extremo(vi, esOrigen));
    return r;
}

// The support move of one end of vi (the origin when esOrigen) towards
// pFinal, the other end going to pOtro.
static int16_t desplaza_extremo(const extremo_t *ex, punto_t *pFinal, const punto_t *pOtro, viga_t *vi, BOOL esOrigen,
                                apoyo_t **apAbandonado, BOOL *cambio, planta_uni_t *planta)
{
    mv2_desplaza_apoyo_t d = {};
    d.apD = ex->ap;
    d.p_ap = ex->x;
    d.pFinal = pFinal;
    d.vi_apo = ex->viApo;
    d.modo = ex->modo;
    d.trv = trozo_en_extremo(vi, esOrigen);
    d.esOrigen = esOrigen ? 1 : 0;
    vi_anchos(vi, &d.anchoIzq, &d.anchoDer);
    d.pOtro = pOtro;
    d.sobreMuro = ex->sobreMuro ? 1 : 0;
    d.apBaseDelDesplazado = ex->base;
    d.planta = planta;
    const int16_t r = mv2_desplaza_apoyo(&d);
    if (apAbandonado != NULL) *apAbandonado = d.apAbandonado;
    *cambio = d.posibleCambioDeVigasAdosadas != 0;
    return r;
}

int16_t mv2_desplaza_viga(punto_t *pOrg, punto_t *pExt, viga_t *vi, apoyo_t **apOrgAbandonado,
                          apoyo_t **apExtAbandonado, int16_t rehacerPanyos, planta_uni_t *planta)
{
    if (apOrgAbandonado != NULL) *apOrgAbandonado = NULL;
    if (apExtAbandonado != NULL) *apExtAbandonado = NULL;
    ASERTO(pOrg != NULL && pExt != NULL && vi != NULL && planta != NULL);
    if (pOrg == NULL || pExt == NULL || vi == NULL || planta == NULL || vi_num_trozos_viga(vi) == 0) {
        if (pOrg != NULL) p_libera(pOrg);
        if (pExt != NULL) p_libera(pExt);
        return FALSO;
    }
    apoyo_t *A = vi_apoyo_origen(vi), *B = vi_apoyo_extremo(vi);
    int16_t resultado = FALSO;
    extremo_t eo = {A, NULL, FALSO, CIERTO, NULL, 1, FALSO, NULL}, ee = {B, NULL, FALSO, CIERTO, NULL, 1, FALSO, NULL};
    BOOL avisado = FALSO;
    if (vi_punto_fuera_de_rango(pOrg) || vi_punto_fuera_de_rango(pExt)) {
        di_DlogInfo("#467#");
        avisado = CIERTO;
    } else {
        const double th = vi_angulo(vi) + M_PI / 2, c = std::cos(th), s = std::sin(th);
        double izq = 0, der = 0;
        anchos_en_pilar(vi, &izq, &der);
        eo = analiza_extremo(A, pOrg, pExt, vi, izq, der, c, s, CIERTO);
        if (eo.movible && eo.hecho) ee = analiza_extremo(B, pExt, pOrg, vi, izq, der, c, s, FALSO);
        if (eo.movible && ee.movible && eo.hecho && ee.hecho) {
            const punto_t o = eo.x != NULL ? *eo.x : *pOrg, e = ee.x != NULL ? *ee.x : *pExt;
            const uint16_t g = pl_nGrupo_planta(planta);
            // A column end must still reach its column and not run into
            // another beam there.
            const BOOL choca = (ap_tipo(A) == APO_PILAR && cv_encuentro_en_pilar(&o, &e, vi, A, CIERTO, pl_vigas(planta))) ||
                               (ap_tipo(B) == APO_PILAR && cv_encuentro_en_pilar(&o, &e, vi, B, FALSO, pl_vigas(planta)));
            const int solape = choca ? 0
                                     : sv_solape_viga(A, B, vi_ancho(vi), pl_vigas(planta), vi, vi, &o, &e, 0, 0,
                                                      pl_vigas(planta), 2, planta, g, g);
            if (choca) di_DlogInfo(tu_clave_mensaje(119));
            else if (solape > 0) di_DlogInfo(tu_clave_mensaje(121), solape);
            else if (solape < 0) di_DlogInfo(tu_clave_mensaje(122));
            else if (cv_viga_cruza_otro_pilar(vi, &o, &e, pl_pilares(planta)))
                di_DlogInfo(tu_clave_mensaje(120));
            else if (!mv2_es_posible_desplazar_apoyo(eo.modo, A, eo.x, eo.viApo, eo.base) ||
                     !mv2_es_posible_desplazar_apoyo(ee.modo, B, ee.x, ee.viApo, ee.base))
                mensaje_viga("#1390#", vi, NULL, NULL, planta);
            else {
                // Every check passed: the supports follow, or the ends are
                // put on their supporting beams or displaced from them.
                BOOL cambioOrg = FALSO, cambioExt = FALSO;
                BOOL ok = desplaza_extremo(&eo, pOrg, &e, vi, CIERTO, apOrgAbandonado, &cambioOrg, planta);
                if (ok) ok = desplaza_extremo(&ee, pExt, &o, vi, FALSO, apExtAbandonado, &cambioExt, planta);
                for (uint16_t i = 1; ok && i < vi_num_trozos_viga(vi); i++) {
                    apoyo_t *S = trv_origen(vi_trozo_viga(i, vi));
                    punto_t *x = punto_interior(S, vi, &o, &e, c, s);
                    ok = x != NULL && mv2_mueve_apoyo(x, S, NULL, planta);
                    if (x != NULL) p_libera(x);
                }
                panyo_t *p1 = NULL, *p2 = NULL;
                if (ok && (rehacerPanyos || cambioOrg)) {
                    trv_panyos(&p1, &p2, vi_trozo_viga(0, vi));
                    mv2_marca_panyo_pendiente(p1);
                    mv2_marca_panyo_pendiente(p2);
                }
                if (ok && (rehacerPanyos || cambioExt)) {
                    trv_panyos(&p1, &p2, vi_trozo_viga((uint16_t)(vi_num_trozos_viga(vi) - 1), vi));
                    mv2_marca_panyo_pendiente(p1);
                    mv2_marca_panyo_pendiente(p2);
                }
                resultado = ok ? CIERTO : FALSO;
            }
            avisado = CIERTO;
        }
    }
    if (!resultado && !avisado) mensaje_viga("#837#", vi, NULL, NULL, planta);
    if (eo.x != NULL) p_libera(eo.x);
    if (ee.x != NULL) p_libera(ee.x);
    p_libera(pOrg);
    p_libera(pExt);
    return resultado;
}

/* ---------------------------------------------------------------- a width with one face kept */

int16_t mv2_cambia_ancho_viga(double anchoNuevo, double anchoAnt, const punto_t *pRef, viga_t *vi,
                              BOOL conservarLados, apoyo_t **apOrgAbandonado, apoyo_t **apExtAbandonado,
                              planta_uni_t *planta)
{
    if (apOrgAbandonado != NULL) *apOrgAbandonado = NULL;
    if (apExtAbandonado != NULL) *apExtAbandonado = NULL;
    if (vi == NULL || std::fabs(anchoAnt - anchoNuevo) <= TOL_ALINEADOS) return CIERTO;
    ASERTO_TEXTO(mv2_sin_panyos_pendientes(), "s_panyosRehacerPorVigasAdosadas == NULL");
    if (vi_tipo(vi) != VMURO_OBRA) vi_asigna_ancho_total(anchoNuevo, vi);
    const double d = (anchoNuevo - anchoAnt) / 2, a = vi_angulo(vi);
    // The shift of each end: at the angle + 90 degrees keeps the right face,
    // at - 90 degrees the left one; none keeps the axis.
    auto giro = [&](int lado) { return lado == DERECHA ? 1 : lado == IZQUIERDA ? -1 : 0; };
    int gOrg = 0, gExt = 0;
    if (conservarLados) {
        gOrg = giro(vi_lado_origen(vi));
        gExt = vi_lado_extremo(vi) == vi_lado_origen(vi) ? gOrg : giro(vi_lado_extremo(vi));
    } else if (pRef != NULL && !cv_punto_en_franja_viga(pRef, vi, CIERTO)) {
        gOrg = gExt = vi_lado_punto(pRef, vi) == IZQUIERDA ? -1 : 1;
    }
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    punto_t *no = p_crea(o->x + gOrg * d * std::cos(a + M_PI / 2), o->y + gOrg * d * std::sin(a + M_PI / 2));
    punto_t *ne = p_crea(e->x + gExt * d * std::cos(a + M_PI / 2), e->y + gExt * d * std::sin(a + M_PI / 2));
    if (mv2_desplaza_viga(no, ne, vi, apOrgAbandonado, apExtAbandonado, FALSO, planta)) return CIERTO;
    if (vi_tipo(vi) != VMURO_OBRA) vi_asigna_ancho_total(anchoAnt, vi);
    return FALSO;
}

/* ---------------------------------------------------------------- the beams of a job wall */

BOOL mv2_rehace_vigas_de_muro(void *pmuro, planta_uni_t *planta, uint16_t grupoReferencia)
{
    const muro_t *muro = static_cast<const muro_t *>(pmuro);
    ASERTO(muro != NULL && planta != NULL);
    if (muro == NULL || planta == NULL) return FALSO;
    obra_t *obra = pl_obra(planta);
    const uint16_t idMuro = mur_id(muro);
    lista_t *vigas = vi_vigas_de_muro(idMuro, pl_vigas(planta));
    if (vigas == NULL) return CIERTO;
    ASERTO_TEXTO(mv2_sin_panyos_pendientes(), "s_panyosRehacerPorVigasAdosadas == NULL");
    datosSeccionViga modelo;
    vsec_inicia(&modelo);
    mv2_seccion_muro(&modelo, idMuro, muro, pl_nGrupo_planta(planta));
    const uint16_t npl = grupoReferencia == USHRT_MAX ? USHRT_MAX : vdef_planta_activa_grupo(grupoReferencia);
    BOOL bien = CIERTO, primera = CIERTO, mismoSentido = CIERTO;
    for (nodo_lista_t *n = l_primero(vigas); bien && n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
        lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
        lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
        mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
        punto_t o = *vi_punto_origen(vi), e = *vi_punto_extremo(vi);
        vi_extremos_viga_muro(vi, NULL, NULL, npl, obra, &o, &e);
        const BOOL sentido = mur_sentido(muro, o, e, NULL);
        if (primera) mismoSentido = sentido;
        ASERTO_TEXTO(mismoSentido == sentido, "mismoSentido == loc_mismoSentido");
        primera = FALSO;
        datosSeccionViga nueva, anterior;
        vsec_inicia(&nueva);
        vsec_inicia(&anterior);
        vsec_copia_con_sentido(!sentido, FALSO, &modelo, &nueva);
        vi_cambia_seccion(&nueva, vi, &anterior);
        apoyo_t *abO = NULL, *abE = NULL;
        mv2_extremos_muro_t antes;
        mv2_anota_extremos_muro(vi, &antes);
        const BOOL movida = mv2_desplaza_viga(p_copia(&o), p_copia(&e), vi, &abO, &abE, CIERTO, planta);
        if (movida) {
            pl_asigna_hayCambios(planta, CIERTO);
            mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, tocadas, planta);
            mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
            if (!vi_secciones_iguales(&anterior, vi_seccion(vi)) &&
                l_buscar(l_condicion_igual, vi, pl_vigas(planta)) != NULL)
                mv2_marca_panyos_viga(vi, planta);
        } else {
            vi_cambia_seccion(&anterior, vi, NULL);
            bien = FALSO;
        }
        vsec_libera_datos(&nueva);
        vsec_libera_datos(&anterior);
        mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
        mv2_rehace_panyos_pendientes(planta);
        if (movida && !mv2_sigue_muros_en_extremos(vi, &antes, planta)) bien = FALSO;
    }
    l_destruir(vigas);
    vsec_libera_datos(&modelo);
    return bien;
}

int16_t mv_mueve_vigas_de_muro(const punto_t *pOrg, const punto_t *pExt, uint16_t idMuro, viga_t *viMovida,
                               planta_uni_t *planta)
{
    if (pOrg == NULL || pExt == NULL || planta == NULL) return 0;
    lista_t *vigas = vi_vigas_de_muro(idMuro, pl_vigas(planta));
    int16_t r = 1;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; r && n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (vi == viMovida) continue;
        r = mv_mueve_viga_a_recta(EJE, pOrg, pExt, vi_lado_origen(vi), vi_lado_extremo(vi), vi, planta, FALSO);
        if (r && l_buscar(l_condicion_igual, vi, pl_vigas(planta)) != NULL) mv2_marca_panyos_viga(vi, planta);
    }
    if (vigas != NULL) l_destruir(vigas);
    mv2_rehace_panyos_pendientes(planta);
    opc_regenera_panyos_pendientes(planta, CIERTO);
    return r;
}

/* ---------------------------------------------------------------- onto a line */

int16_t mv_mueve_viga_a_recta(int lado, const punto_t *pOrg, const punto_t *pExt, int8_t ladoOrg, int8_t ladoExt,
                              viga_t *vi, planta_uni_t *planta, BOOL redibujar)
{
    if (vi == NULL || pOrg == NULL || pExt == NULL || planta == NULL || p_igual(pOrg, pExt)) return 0;
    double dif = p_normaliza_angulo(p_angulo(pOrg, pExt) - vi_angulo(vi));
    while (dif > M_PI) dif -= M_PI;
    if (!(dif <= M_PI / 4 + 1e-12 || dif > 3 * M_PI / 4 - 1e-12)) return 0;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    punto_t *fo = p_pie_normal(o, pOrg, pExt), *fe = p_pie_normal(e, pOrg, pExt);
    if (fo == NULL || fe == NULL) {
        if (fo != NULL) p_libera(fo);
        if (fe != NULL) p_libera(fe);
        return 0;
    }
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    const double w = lado == DERECHA ? der : lado == IZQUIERDA ? izq : 0.0;
    const double eps = p_cambia_EPS(1e-12);
    const int ladoFo = vi_lado_punto(fo, vi), ladoFe = vi_lado_punto(fe, vi);
    p_cambia_EPS(eps);
    // Each end moves across the line's direction towards the line; a chosen
    // face on the other side of that end's foot takes the beam across it.
    const double la = p_angulo(pOrg, pExt) + M_PI / 2;
    const punto_t normal{std::cos(la), std::sin(la)};
    auto nuevo = [&](const punto_t *p, const punto_t *f, int ladoF) {
        double ux = f->x - p->x, uy = f->y - p->y;
        const double n = std::hypot(ux, uy);
        if (n > 1e-12) {
            ux /= n;
            uy /= n;
        } else {
            const double sg = ladoF == DERECHA ? -1.0 : 1.0;
            ux = sg * normal.x;
            uy = sg * normal.y;
        }
        const double d = n - w + (lado != EJE && lado != ladoF ? 2 * w : 0);
        return p_crea(p->x + d * ux, p->y + d * uy);
    };
    punto_t *no = nuevo(o, fo, ladoFo);
    punto_t *ne = nuevo(e, fe, ladoFe);
    p_libera(fo);
    p_libera(fe);

    lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
    lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
    lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
    mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
    mv2_extremos_muro_t antes;
    mv2_anota_extremos_muro(vi, &antes);
    apoyo_t *abO = NULL, *abE = NULL;
    const int16_t r = mv2_desplaza_viga(no, ne, vi, &abO, &abE, FALSO, planta);
    if (r) {
        vi_asigna_lado_origen(ladoOrg, vi);
        vi_asigna_lado_extremo(ladoExt, vi);
        pl_asigna_hayCambios(planta, CIERTO);
        mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, NULL, planta);
        mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
    }
    (void)redibujar;   // the bracket draws the touched beams again either way
    mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
    mv2_rehace_panyos_pendientes(planta);
    // Another wall at a moved end follows in its groups outside this wall's
    // range; a refusal there refuses the move (the group edit restores).
    if (r && !mv2_sigue_muros_en_extremos(vi, &antes, planta)) return 0;
    return r ? 1 : 0;
}

int16_t mv_mueve_muro_en_grupos(const punto_t *pOrg, const punto_t *pExt, uint16_t idMuro, int8_t ladoOrg,
                                int8_t ladoExt, viga_t *viMovida, planta_uni_t **pplanta, BOOL vigaYaMovida,
                                array_t *murosTocados, array_t *murosYaDesplazados, BOOL grabarMuros,
                                BOOL mismoSentido, const char *msgUndo)
{
    (void)ladoOrg;
    (void)ladoExt;
    planta_uni_t *pl = pplanta != NULL ? *pplanta : NULL;
    obra_t *obra = pl != NULL ? pl_obra(pl) : NULL;
    muro_t *muro = obra != NULL ? mur_busca_muro(idMuro, obra_muros(obra)) : NULL;
    ASERTO(muro != NULL && pOrg != NULL && pExt != NULL);
    BOOL ok = muro != NULL && pOrg != NULL && pExt != NULL;
    uint16_t gpi = 0, gpf = 0;
    if (muro != NULL) mur_grupos(muro, &gpi, &gpf);
    if (ok && !vigaYaMovida) {
        if (msgUndo == NULL) unre_vacia_pila();
        procgr_inicia(pl, gpi, gpf);
    }
    ok = ok && procgr_en_curso() != NULL;
    // The current floor first (but the beam already moved), then every
    // other group of the range.
    const uint16_t base = pl != NULL ? pl_nGrupo_planta(pl) : 0;
    if (ok) ok = mv_mueve_vigas_de_muro(pOrg, pExt, idMuro, viMovida, pl) != 0;
    for (uint16_t g = gpi; ok && g <= gpf; g++) {
        if (g == base) continue;
        pl = procgr_cambia_grupo(g, pl);
        if (pl == NULL) {
            ok = FALSO;
            break;
        }
        procgr_anota_planta(pl);
        ok = mv_mueve_vigas_de_muro(pOrg, pExt, idMuro, NULL, pl) != 0;
    }
    if (ok && murosTocados != NULL && mun_avisa_muros_desplazados(murosTocados, murosYaDesplazados, pl, obra))
        ok = FALSO;
    if (murosTocados != NULL) arr_DestruirPunteros(murosTocados, NULL);
    if (murosYaDesplazados != NULL) arr_DestruirPunteros(murosYaDesplazados, NULL);
    array_t *copiaMuros = ok && msgUndo != NULL ? mur_copia_muros(obra_muros(obra), obra) : NULL;
    if (pplanta != NULL) *pplanta = pl;
    ok = unrece_termina_edicion_muros(ok, pplanta, obra, copiaMuros, msgUndo);
    if (ok && grabarMuros) {
        if (mismoSentido) mur_puntos_orientados(*pOrg, *pExt, muro);
        else mur_puntos_orientados(*pExt, *pOrg, muro);
        mur_lee_graba_fichero(obra, CIERTO);
    }
    return ok ? 1 : 0;
}

// A wall beam moved with its job wall in every group of the wall's range.
static int16_t mueve_viga_de_muro(int lado, const punto_t *pOrg, const punto_t *pExt, int8_t ladoOrg, int8_t ladoExt,
                                  viga_t *vi, planta_uni_t **pplanta, const char *msgUndo)
{
    planta_uni_t *planta = *pplanta;
    obra_t *obra = pl_obra(planta);
    muro_t *muro = obra != NULL ? mur_busca_muro(vi_id_muro(vi), obra_muros(obra)) : NULL;
    if (muro == NULL) return 0;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    if (msgUndo == NULL) unre_vacia_pila();
    procgr_inicia(planta, gpi, gpf);
    if (procgr_en_curso() == NULL) return 0;
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    const BOOL mismoSentido = (e->x - o->x) * (muro->ext.x - muro->org.x) + (e->y - o->y) * (muro->ext.y - muro->org.y) > 0;
    array_t *tocados = mun_muros_unidos(muro, obra);
    array_t *yaDesplazados = mun_muros_desplazados(tocados, obra);
    const uint16_t id = vi_id_muro(vi);
    if (!mv_mueve_viga_a_recta(lado, pOrg, pExt, ladoOrg, ladoExt, vi, planta, FALSO)) {
        *pplanta = procgr_fin(FALSO, planta, 0, NULL);
        if (tocados != NULL) arr_DestruirPunteros(tocados, NULL);
        if (yaDesplazados != NULL) arr_DestruirPunteros(yaDesplazados, NULL);
        return 0;
    }
    const punto_t no = *vi_punto_origen(vi), ne = *vi_punto_extremo(vi);
    return mv_mueve_muro_en_grupos(&no, &ne, id, ladoOrg, ladoExt, vi, pplanta, CIERTO, tocados, yaDesplazados,
                                   CIERTO, mismoSentido, msgUndo);
}

int16_t mv_mueve_viga(int lado, const punto_t *pOrg, const punto_t *pExt, int8_t ladoOrg, int8_t ladoExt, viga_t *vi,
                      planta_uni_t **pplanta, const char *msgUndo)
{
    planta_uni_t *planta = *pplanta;
    if (vi == NULL || planta == NULL) return 0;
    if (vi_tipo(vi) == VMURO_OBRA) return mueve_viga_de_muro(lado, pOrg, pExt, ladoOrg, ladoExt, vi, pplanta, msgUndo);
    const int16_t r = mv_mueve_viga_a_recta(lado, pOrg, pExt, ladoOrg, ladoExt, vi, planta, CIERTO);
    if (r) mv2_marca_panyos_viga(vi, planta);
    else *pplanta = unrece_vuelve_al_paso_abierto(planta);
    return r;
}

/* ---------------------------------------------------------------- the commands' callbacks */

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

// A click may put the floor back from its undo step, which replaces the
// floor record: the command's later callbacks of the same event take the
// new one.
static void deja_planta(void *datos, planta_uni_t *planta)
{
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

// The end of the alignment and of the offset: the panels along the beams
// they moved are rebuilt (their contours and joists follow the beams) and
// the plan drawn anew (the panels' exclusive-or pairs do not survive the
// rebuild).
static int16_t termina(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    met_fin_mensaje();
    planta_uni_t *planta = planta_de(datos);
    const lista_t *pendientes = planta != NULL ? pl_panyosPorRehacer(planta) : NULL;
    if (pendientes == NULL || l_vacia(pendientes)) return 1;
    opc_regenera_panyos_pendientes(planta, FALSO);
    if (d_XSIZE() > 0) ls_dibuja_zona();
    return 1;
}

static int16_t boton2(rcpOpc *, vplan_salida_t *, void *, void *) { return 0; }

/* ---------------------------------------------------------------- the alignment to columns */

// Unit normal of angle a towards side lado (DERECHA: -90 degrees).
static punto_t normal_lado(double a, int lado)
{
    const double b = a + (lado == DERECHA ? -M_PI / 2 : M_PI / 2);
    return punto_t{std::cos(b), std::sin(b)};
}

// The point of column bp lying farthest towards n; among points within
// 0.05 of that, the one nearer to medio.
static punto_t punto_extremo_pilar(bigpilar_t *bp, const punto_t &n, const punto_t *medio)
{
    poligono_t *pg = bp_poligono(bp);
    const punto_t *c = bp_centro(bp);
    if (pg == NULL || pg_caras(pg) == 0) {
        const double r = bp_radio(bp);
        return punto_t{c->x + r * n.x, c->y + r * n.y};
    }
    double mejor = -1e300;
    for (int32_t i = 1; i <= pg_caras(pg); i++) {
        const punto_t *v = pg_vertice(i, pg);
        mejor = std::fmax(mejor, v->x * n.x + v->y * n.y);
    }
    const punto_t *elegido = NULL;
    for (int32_t i = 1; i <= pg_caras(pg); i++) {
        const punto_t *v = pg_vertice(i, pg);
        if (v->x * n.x + v->y * n.y < mejor - 0.05) continue;
        if (elegido == NULL || p_dist2(v, medio) < p_dist2(elegido, medio)) elegido = v;
    }
    return *elegido;
}

/* ---------------------------------------------------------------- the alignment to a line */

// Distance from p to the segment a-b.
static double dist_segmento(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(p->x - (a->x + t * dx), p->y - (a->y + t * dy));
}

// Distance from p to the whole line through a and b.
static double dist_recta(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double l = std::hypot(b->x - a->x, b->y - a->y);
    if (l <= 0) return std::hypot(p->x - a->x, p->y - a->y);
    return std::fabs((b->x - a->x) * (p->y - a->y) - (b->y - a->y) * (p->x - a->x)) / l;
}

// The nearest segment within d of p of the job's contours shown on group
// g (the first of equals); FALSO when none.
static BOOL segmento_contorno_cercano(const obra_t *obra, uint16_t g, const punto_t *p, double d, punto_t *a,
                                      punto_t *b)
{
    BOOL hay = FALSO;
    double mejor = d;
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        const contorno_t *c = &obra->contorno[i];
        if (!c->visible || (c->visible_en_grupos != NULL && g <= obra->numGrupos && !c->visible_en_grupos[g])) continue;
        const uint16_t n = c->numVertices;
        const uint16_t lados = c->cerrado && n > 2 ? n : (uint16_t)(n > 0 ? n - 1 : 0);
        for (uint16_t v = 0; v < lados; v++) {
            punto_t q1, q2;
            obra_xy_vertice_contorno(obra, i, v, &q1.x, &q1.y);
            obra_xy_vertice_contorno(obra, i, (uint16_t)((v + 1) % n), &q2.x, &q2.y);
            if (p_igual(&q1, &q2)) continue;
            const double dd = dist_segmento(p, &q1, &q2);
            if (dd <= mejor && (!hay || dd < mejor)) {
                mejor = dd;
                *a = q1;
                *b = q2;
                hay = CIERTO;
            }
        }
    }
    return hay;
}

// The straight template line captured within d of the click (segment
// snaps give the segment's ends); FALSO when there is none.
static BOOL linea_plantilla(double d, punto_t *a, punto_t *b)
{
    const dxc_captura_t *c = dxc_busca_captura(d);
    if (c == NULL || (c->tipo != 1 && c->tipo != 4 && c->tipo != 6) || p_igual(&c->p1, &c->p2)) return FALSO;
    *a = c->p1;
    *b = c->p2;
    return CIERTO;
}

// A click that moves nothing closes the step it opened without recording it.
static BOOL sin_cambio(void)
{
    unre_anula_accion();
    return FALSO;
}

// Line mode: the snap switch of the status line is on, or the job has
// neither columns nor walls to align to.
static BOOL modo_lineas(void)
{
    const uint32_t muros = obra_muros(&vdefObra) != NULL ? arr_GetNumElementos(obra_muros(&vdefObra)) : 0;
    return ls_capturas() || (vdefObra.numPilares == 0 && muros == 0);
}

BOOL mv_pulsa_ajustar_a_linea(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL) return FALSO;
    const double d = esc_PixelsAMetros(d_TAMPANT() == 2 ? 15 : 7) + vi_ancho(vi);
    punto_t c1, c2, t1, t2;
    const BOOL hayContorno =
        mv_hay_contornos_visibles() && segmento_contorno_cercano(&vdefObra, pl_nGrupo_planta(planta), punto, d, &c1, &c2);
    const BOOL hayPlantilla = vi_tipo(vi) != BABACO && linea_plantilla(d, &t1, &t2);
    if (!hayContorno && !hayPlantilla) return FALSO;
    sonido_pitido(0);
    const BOOL plantilla = hayPlantilla && (!hayContorno || dist_recta(punto, &t1, &t2) < dist_recta(punto, &c1, &c2));
    const punto_t *a = plantilla ? &t1 : &c1, *b = plantilla ? &t2 : &c2;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_AJUSTAR);
    const int lado = cv_punto_en_viga(punto, vi) ? EJE : vi_lado_punto(punto, vi);
    const BOOL deMuro = vi_tipo(vi) == VMURO_OBRA;
    if (!mv_mueve_viga(lado, a, b, (int8_t)lado, (int8_t)lado, vi, pplanta, TEXTO_MURO_AJUSTADO))
        return sin_cambio();   // the floor is back as the step found it
    planta = *pplanta;
    pl_asigna_hayCambios(planta, CIERTO);
    if (!deMuro) unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_AJUSTAR);
    return CIERTO;
}

/* ---------------------------------------------------------------- the alignment's click */

BOOL mv_pulsa_ajustar(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    if (modo_lineas()) return mv_pulsa_ajustar_a_linea(punto, pplanta);
    sonido_pitido(0);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_AJUSTAR);
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    punto_t *pie = p_pie_normal_segmento(punto, o, e);
    if (pie == NULL) return sin_cambio();
    const double t = parametro(pie, o, e);
    p_libera(pie);
    const BOOL soloOrg = t < 1.0 / 3.0, soloExt = t > 2.0 / 3.0, medio = !soloOrg && !soloExt;
    apoyo_t *apoyos[2] = {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)};
    const punto_t *puntos[2] = {o, e};
    const BOOL elegido[2] = {!soloExt, !soloOrg};
    bigpilar_t *pilar[2] = {NULL, NULL};
    for (int i = 0; i < 2; i++)
        if (elegido[i] && ap_tipo(apoyos[i]) == APO_PILAR) pilar[i] = (bigpilar_t *)ap_elemento(apoyos[i]);
    if (pilar[0] == NULL && pilar[1] == NULL) return sin_cambio();
    const int lado = cv_punto_en_viga(punto, vi) ? EJE : vi_lado_punto(punto, vi);
    const double a = vi_angulo(vi);
    punto_t nuevo[2] = {*o, *e};
    if (lado == EJE) {
        for (int i = 0; i < 2; i++)
            if (pilar[i] != NULL) nuevo[i] = *bp_centro(pilar[i]);
    } else {
        double izq = 0, der = 0;
        vi_anchos(vi, &izq, &der);
        const double w = lado == DERECHA ? der : izq;
        const punto_t n = normal_lado(a, lado);
        const punto_t mitad{(o->x + e->x) / 2, (o->y + e->y) / 2};
        punto_t objetivo[2];
        for (int i = 0; i < 2; i++)
            objetivo[i] = pilar[i] != NULL ? punto_extremo_pilar(pilar[i], n, &mitad)
                                           : punto_t{puntos[i]->x + w * n.x, puntos[i]->y + w * n.y};
        const double an = medio ? a : p_angulo(&objetivo[0], &objetivo[1]);
        const punto_t n2 = normal_lado(an, lado);
        for (int i = 0; i < 2; i++)
            if (pilar[i] != NULL) nuevo[i] = punto_t{objetivo[i].x - w * n2.x, objetivo[i].y - w * n2.y};
    }
    // An end not moved: kept in an end third, taken along in the middle.
    int8_t ladoOrg = vi_lado_origen(vi), ladoExt = vi_lado_extremo(vi);
    for (int i = 0; i < 2; i++) {
        if (pilar[i] != NULL) continue;
        const int j = 1 - i;
        if (medio && pilar[j] != NULL) {
            const punto_t nn = normal_lado(a, IZQUIERDA);
            const double d = (nuevo[j].x - puntos[j]->x) * nn.x + (nuevo[j].y - puntos[j]->y) * nn.y;
            nuevo[i] = punto_t{puntos[i]->x + d * nn.x, puntos[i]->y + d * nn.y};
            (i == 0 ? ladoOrg : ladoExt) = (int8_t)lado;
        }
    }
    if (pilar[0] != NULL) ladoOrg = (int8_t)lado;
    if (pilar[1] != NULL) ladoExt = (int8_t)lado;
    const BOOL deMuro = vi_tipo(vi) == VMURO_OBRA;
    if (!mv_mueve_viga(EJE, &nuevo[0], &nuevo[1], ladoOrg, ladoExt, vi, pplanta, TEXTO_MURO_AJUSTADO))
        return sin_cambio();   // the floor is back as the step found it
    planta = *pplanta;
    pl_asigna_hayCambios(planta, CIERTO);
    if (!deMuro) unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_AJUSTAR);
    return CIERTO;
}

static void selecciona_ajustar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    mv_pulsa_ajustar(punto, &planta);
    deja_planta(datos, planta);
}

int mv_ajustar_vigas(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, termina, selecciona_ajustar,
                                          boton2, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int mv_op_alinea_vigas(char tecla, int opcion, void *planta) { return mv_ajustar_vigas(tecla, opcion, planta); }

/* ---------------------------------------------------------------- the offset command */

double mv_distancia_desplazamiento(void) { return s_distanciaDesplazamiento; }

void mv_pon_distancia_desplazamiento(double d)
{
    if (!(d == d)) d = 0.05;
    s_distanciaDesplazamiento = d > MV_DISTANCIA_MAXIMA    ? MV_DISTANCIA_MAXIMA
                                : d < -MV_DISTANCIA_MAXIMA ? -MV_DISTANCIA_MAXIMA
                                                           : d;
}

static void pon_mensaje_distancia(void);

BOOL mv_pulsa_desplazar(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_FILA);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL || vi_tipo(vi) == BABACO) return sin_cambio();
    sonido_pitido(0);
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    punto_t *pie = p_pie_normal_segmento(punto, o, e);
    if (pie == NULL) return sin_cambio();
    const double t = parametro(pie, o, e);
    p_libera(pie);
    if (cv_punto_en_viga(punto, vi)) return sin_cambio();   // on the beam there is no side
    const BOOL moverOrg = t < 2.0 / 3.0, moverExt = t > 1.0 / 3.0;
    const double a = vi_angulo(vi) + (vi_lado_punto(punto, vi) == DERECHA ? -M_PI / 2 : M_PI / 2);
    const double dx = s_distanciaDesplazamiento * std::cos(a), dy = s_distanciaDesplazamiento * std::sin(a);
    const punto_t no{o->x + (moverOrg ? dx : 0), o->y + (moverOrg ? dy : 0)};
    const punto_t ne{e->x + (moverExt ? dx : 0), e->y + (moverExt ? dy : 0)};
    const BOOL deMuro = vi_tipo(vi) == VMURO_OBRA;
    if (!mv_mueve_viga(EJE, &no, &ne, vi_lado_origen(vi), vi_lado_extremo(vi), vi, pplanta, TEXTO_MURO_DESPLAZADO))
        return sin_cambio();   // the floor is back as the step found it
    planta = *pplanta;
    pl_asigna_rehacer_alivigas(planta, 1);
    pl_asigna_hayCambios(planta, CIERTO);
    if (deMuro) pon_mensaje_distancia();
    else unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_FILA);
    return CIERTO;
}

// The prompt: the offset in use.
static void pon_mensaje_distancia(void)
{
    char *t = msg_expande("#1318#");
    char valor[24];
    snprintf(valor, sizeof valor, "%.3f", s_distanciaDesplazamiento);
    met_info2(t != NULL ? t : "", valor);
    if (t != NULL) msg_libera(t);
}

BOOL mv_pide_distancia_desplazamiento(void)
{
    double v = s_distanciaDesplazamiento;
    if (!di_DlogEditValor("", "#1319#", &v, -MV_DISTANCIA_MAXIMA, MV_DISTANCIA_MAXIMA, 0.001, NULL)) return FALSO;
    // The box hands back what the field held when it was accepted: the
    // range and the step are held here as well.
    if (!std::isfinite(v) || v < -MV_DISTANCIA_MAXIMA || v > MV_DISTANCIA_MAXIMA) return FALSO;
    mv_pon_distancia_desplazamiento(std::round(v * 1000) / 1000);
    return CIERTO;
}

static void empieza_desplazar(rcpOpc *, vplan_salida_t *, void *, void *) { pon_mensaje_distancia(); }

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    mv_pulsa_desplazar(punto, &planta);
    deja_planta(datos, planta);
    pon_mensaje_distancia();
}

// The second button edits the offset; the command goes on.
static int16_t boton2_desplazar(rcpOpc *, vplan_salida_t *, void *, void *)
{
    mv_pide_distancia_desplazamiento();
    pon_mensaje_distancia();
    return 0;
}

int cbv_desplazar_vigas(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza_desplazar, termina,
                                          selecciona, boton2_desplazar, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int mv_op_desplaza_vigas(char tecla, int opcion, void *planta) { return cbv_desplazar_vigas(tecla, opcion, planta); }

void mv2des_reinicia(void)
{
    s_distanciaDesplazamiento = 0.05;
    s_apDesp = -1;
}
