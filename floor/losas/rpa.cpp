// rpa.cpp - the outline of a closed chain of beam pieces: runs of one beam,
// their faces, the corners at the supports, orientation and clean-up.
//
// The chain is walked in its own order; the corner support of a piece is
// the support it shares with its predecessor.  A run is a maximal sequence
// of consecutive pieces of one beam travelled in one direction; its face
// is the side line of the beam on the region's side, from the run's start
// to its end.  Corners are built between consecutive runs (the one between
// the last and the first closes the outline).  Points are gathered in a
// vector with one record each, and only the final outline becomes a list.
#define MODULO_FUENTE "rpa (LOSAS)"

#include "rpa.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

static lista_t *s_rpaVertLosa = NULL;
static BOOL s_rpaSentidoInverso = FALSO;
static int s_rpaLadoInterior = 0;
static BOOL s_rpaEjeVigasSinAncho = FALSO;
static BOOL s_rpaEntrandoBordesAbaco = FALSO;

static const double EPS = 0.00005;

/* ---------------------------------------------------------------- settings */

void rpa_asigna_vert_losa(lista_t *lista) { s_rpaVertLosa = lista; }
lista_t *rpa_vert_losa(void) { return s_rpaVertLosa; }
BOOL rpa_asigna_sentido_inverso(BOOL valor)
{
    const BOOL ant = s_rpaSentidoInverso;
    s_rpaSentidoInverso = valor;
    return ant;
}
BOOL rpa_sentido_inverso(void) { return s_rpaSentidoInverso; }
int rpa_asigna_lado_interior(int valor)
{
    const int ant = s_rpaLadoInterior;
    s_rpaLadoInterior = valor;
    return ant;
}
BOOL rpa_asigna_eje_vigas_sin_ancho(BOOL valor)
{
    const BOOL ant = s_rpaEjeVigasSinAncho;
    s_rpaEjeVigasSinAncho = valor;
    return ant;
}
void rpa_entrando_bordes_abaco(BOOL set)
{
    ASERTO_TEXTO(s_rpaEntrandoBordesAbaco != set, "s_rpaEntrandoBordesAbaco != set");
    s_rpaEntrandoBordesAbaco = set;
}
BOOL rpa_entrando_abacos(void) { return s_rpaEntrandoBordesAbaco; }

/* ---------------------------------------------------------------- vertex records */

vl_t *rpa_crea_vl(char tipo, void *elemento, const punto_t *p)
{
    vl_t *vl = (vl_t *)mem_calloc(1, sizeof(vl_t));
    vl->vlTipo = tipo;
    vl->vlElemento = elemento;
    if (p != NULL) vl->punto = *p;
    return vl;
}
static void libera_vl(void *v) { mem_free(v); }
void rpa_libera_vls(lista_t *vls)
{
    if (vls != NULL) l_destruir_con_datos(libera_vl, vls);
}
static void libera_vls(void *l) { rpa_libera_vls((lista_t *)l); }
void rpa_libera_vert_losa(lista_t *listas)
{
    if (listas != NULL) l_destruir_con_datos(libera_vls, listas);
}

/* ---------------------------------------------------------------- small geometry */

struct Rec {
    char tipo;
    void *elem;
};

static double dist2(const punto_t &a, const punto_t &b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
static bool iguales(const punto_t &a, const punto_t &b) { return p_igual(&a, &b) != FALSO; }

// The intersection of a-b and c-d, each a line (recta) or a segment.
static bool corte(const punto_t &a, const punto_t &b, bool recta1, const punto_t &c, const punto_t &d, bool recta2,
                  punto_t *x)
{
    punto_t *p = p_corte(&a, &b, recta1 ? 1 : 0, &c, &d, recta2 ? 1 : 0);
    if (p == NULL) return false;
    *x = *p;
    p_libera(p);
    return true;
}

// Distance from b to the line a-c.
static double dist_recta(const punto_t &b, const punto_t &a, const punto_t &c)
{
    const double dx = c.x - a.x, dy = c.y - a.y, l = std::sqrt(dx * dx + dy * dy);
    if (l == 0.0) return std::sqrt(dist2(a, b));
    return std::fabs((b.x - a.x) * dy - (b.y - a.y) * dx) / l;
}

/* ---------------------------------------------------------------- spikes */

static punto_t *punto_de(void *e, bool vls) { return vls ? &((vl_t *)e)->punto : (punto_t *)e; }

int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL quitar_repetidos)
{
    ASERTO((vls == NULL) != (puntos == NULL));
    lista_t *l = puntos != NULL ? puntos : vls;
    const bool conVls = puntos == NULL;
    if (l == NULL || l_longitud(l) < 3) return 1;
    std::vector<void *> e;
    while (!l_vacia(l)) e.push_back(l_extraer_cabeza(l));
    int resultado = 0;
    bool cambio = true;
    while (cambio && resultado == 0) {
        cambio = false;
        for (size_t k = e.size(); k-- > 0 && resultado == 0;) {
            const size_t n = e.size();
            if (k >= n) continue;
            const size_t ia = (k + n - 1) % n, ic = (k + 1) % n;
            const punto_t *a = punto_de(e[ia], conVls), *b = punto_de(e[k], conVls), *c = punto_de(e[ic], conVls);
            bool quitar = false;
            if (quitar_repetidos && dist2(*c, *b) <= 1e-6) {
                quitar = true;
            } else if ((b->x - a->x) * (c->x - b->x) + (b->y - a->y) * (c->y - b->y) < 0 && dist_recta(*b, *a, *c) <= EPS) {
                quitar = true;
                if (conVls && n > 3) {
                    const double t = p_posicion_relativa_al_segmento(a, b, c);
                    if (t >= -EPS && t <= 1.0 + EPS) {
                        ((vl_t *)e[ia])->vlTipo = ((vl_t *)e[k])->vlTipo;
                        ((vl_t *)e[ia])->vlElemento = ((vl_t *)e[k])->vlElemento;
                    }
                }
            }
            if (!quitar) continue;
            if (n <= 3) {
                resultado = 1;
                break;
            }
            if (conVls) mem_free(e[k]);
            else p_libera((punto_t *)e[k]);
            e.erase(e.begin() + (long)k);
            cambio = true;
        }
    }
    for (void *x : e) l_insertar_cola(x, l);
    return resultado;
}

/* ---------------------------------------------------------------- columns */

poligono_t *rpa_poligono_pilar_circular(bigpilar_t *bp)
{
    if (bp == NULL || bp_poligono(bp) != NULL || !bp_es_circ(bp)) return NULL;
    const double r = bp_radio(bp);
    const double R = std::sqrt(r * r / 0.9619397662619363);
    const punto_t *c = bp_centro(bp);
    poligono_t *pg = pg_crea();
    for (int i = 0; i < 16; i++) {
        const double a = i * M_PI / 8.0;
        pg_anade_vertice(p_crea(c->x + R * std::cos(a), c->y + R * std::sin(a)), pg);
    }
    return pg;
}

// The column's outline as points, counter-clockwise; empty when it has none.
static std::vector<punto_t> contorno_pilar(bigpilar_t *bp, bool *circular)
{
    std::vector<punto_t> v;
    *circular = false;
    poligono_t *pg = bp_poligono(bp);
    poligono_t *propio = NULL;
    if (pg == NULL) {
        propio = rpa_poligono_pilar_circular(bp);
        pg = propio;
        *circular = propio != NULL;
    }
    for (int32_t i = 1; pg != NULL && i <= pg_caras(pg); i++) v.push_back(*pg_vertice(i, pg));
    if (propio != NULL) pg_libera(propio);
    return v;
}

// A face that runs into the column of support ap ends where it enters the
// column's outline (the crossing nearest its other end), as the beam's own
// outline does once fitted to the column.
static void recorta_en_pilar(apoyo_t *ap, const punto_t &lejos, punto_t *cerca)
{
    if (ap == NULL || ap_tipo(ap) != APO_PILAR || ap_elemento(ap) == NULL) return;
    bool circular = false;
    std::vector<punto_t> v = contorno_pilar((bigpilar_t *)ap_elemento(ap), &circular);
    const size_t n = v.size();
    bool hay = false;
    double mejor = 0.;
    punto_t elegido{};
    for (size_t k = 0; k < n; k++) {
        punto_t *x = p_corte(&lejos, cerca, 0, &v[k], &v[(k + 1) % n], 0);
        if (x == NULL) continue;
        const double d = (x->x - lejos.x) * (x->x - lejos.x) + (x->y - lejos.y) * (x->y - lejos.y);
        if (!hay || d < mejor) hay = true, mejor = d, elegido = *x;
        p_libera(x);
    }
    if (hay) *cerca = elegido;
}

/* ---------------------------------------------------------------- supports */

BOOL rpa_encuentro_dos_apoyos_desplazados(apoyo_t *comun, apoyo_t *comun_de_otro_trv)
{
    if (comun == NULL || comun_de_otro_trv == NULL) return FALSO;
    if (ap_super_tipo(comun) != APO_VIGA_D2 || ap_super_tipo(comun_de_otro_trv) != APO_VIGA_D2) return FALSO;
    ASERTO_TEXTO(ap_apoyo(comun) == ap_apoyo(comun_de_otro_trv), "ap_apoyo(comun) == ap_apoyo(comun_de_otro_trv)");
    return CIERTO;
}

static apoyo_t *apoyo_comun(trozo_viga_t *t, trozo_viga_t *ant)
{
    if (ap_igual_apoyo(trv_origen(t), trv_origen(ant)) || ap_igual_apoyo(trv_origen(t), trv_extremo(ant)))
        return trv_origen(t);
    if (ap_igual_apoyo(trv_extremo(t), trv_origen(ant)) || ap_igual_apoyo(trv_extremo(t), trv_extremo(ant)))
        return trv_extremo(t);
    return NULL;
}
static bool toca(trozo_viga_t *t, apoyo_t *ap)
{
    return ap_igual_apoyo(trv_origen(t), ap) || ap_igual_apoyo(trv_extremo(t), ap);
}

/* ---------------------------------------------------------------- beams */

static bool es_losa(const panyo_t *pa)
{
    return pa != NULL && (pa_losa(pa) || pa_reticular(pa) || pa_abaco(pa));
}
int rpa_lados_con_losa(const viga_t *vi)
{
    if (vi == NULL) return 0;
    if (vi_tipo(vi) == BABACO) return 2;
    bool lado[3] = {false, false, false};
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        trozo_viga_t *t = vi_trozo_viga(i, vi);
        if (t == NULL) continue;
        if (t->panyo1 != NULL && t->panyo1 == t->panyo2 && es_losa(t->panyo1)) return 2;
        if (es_losa(t->panyo1) && t->lados[0] >= 1 && t->lados[0] <= 2) lado[t->lados[0]] = true;
        if (es_losa(t->panyo2) && t->lados[1] >= 1 && t->lados[1] <= 2) lado[t->lados[1]] = true;
    }
    return (lado[1] ? 1 : 0) + (lado[2] ? 1 : 0);
}

static bool sin_ancho(const viga_t *vi) { return vi_ancho(vi) <= 0.0; }

// The kind of a beam's record: a thin beam of a series without slab on both
// sides is the edge of an opening.
static char tipo_registro_viga(viga_t *vi, planta_uni_t *pl)
{
    if (vi_ancho(vi) > 0.005 || rpa_lados_con_losa(vi) >= 2 || !vi_tiene_serie_armado(vi)) return VL_VIGA;
    (void)pl;
    return VL_HUECO;
}

/* ---------------------------------------------------------------- the walk */

namespace {

struct Tramo {
    viga_t *viga;
    bool aFavor;             // travelled from the beam's origin towards its end
    apoyo_t *esquina;        // where the run starts
    apoyo_t *esquinaAnt;     // the predecessor's matching support
    int primero, num;        // its pieces
    punto_t p, q;            // its face
};

struct Contorno {
    std::vector<punto_t> pts;
    std::vector<Rec> recs;
    planta_uni_t *pl;
    int ladoCaras;           // side line used for the faces
    void anade(const punto_t &p, char tipo, void *elem)
    {
        pts.push_back(p);
        recs.push_back(Rec{tipo, elem});
    }
    void marca(char tipo, void *elem)
    {
        if (!recs.empty()) recs.back() = Rec{tipo, elem};
    }
};

} // namespace

// A zero-width junction: both beams without width meeting at a beam support
// where a beam of positive width passes; that widest beam, or NULL.
static viga_t *encuentro_sin_ancho(viga_t *vp, viga_t *vc, apoyo_t *s)
{
    if (progEje == PUNIDIR || !sin_ancho(vp) || !sin_ancho(vc) || ap_tipo(s) == APO_PILAR) return NULL;
    const lista_t *l = ap_trozos(s);
    viga_t *mejor = NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
        if (v != NULL && vi_ancho(v) > 0.0 && (mejor == NULL || vi_ancho(v) > vi_ancho(mejor))) mejor = v;
    }
    return mejor;
}

// The point where segment a-b meets a side line of a wide beam at s nearest
// to a.
static bool encuentro_con_anchas(const punto_t &a, const punto_t &b, apoyo_t *s, punto_t *x)
{
    const lista_t *l = ap_trozos(s);
    bool hay = false;
    double mejor = 0.0;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
        if (v == NULL || vi_ancho(v) <= 0.0) continue;
        punto_t *o = NULL, *e = NULL;
        const BOOL nuevos = cv_contorno_de_viga(v, FALSO, &o, &e);
        for (int k = 0; k < 2 && o != NULL && e != NULL; k++) {
            punto_t c;
            if (!corte(a, b, false, o[k], e[k], true, &c)) continue;
            const double d = dist2(a, c);
            if (!hay || d < mejor) hay = true, mejor = d, *x = c;
        }
        if (nuevos) {
            mem_free(o);
            mem_free(e);
        }
    }
    return hay;
}

// Goes round column bp between the previous face (pAnt-qAnt, the last
// outline point) and the new face p-q.  Appends the column's vertices and
// gives in *salida the point to add instead of p; FALSO when no corner.
static bool esquina_pilar(Contorno &c, const punto_t &pAnt, const punto_t &p, const punto_t &q, bigpilar_t *bp,
                          int lado, punto_t *salida)
{
    bool circular = false;
    std::vector<punto_t> v = contorno_pilar(bp, &circular);
    const size_t n = v.size();
    if (n < 3 || c.pts.empty()) return false;
    const punto_t qAnt = c.pts.back();
    (void)circular;
    int llegada = -1, salidaCara = -1;
    bool corteLlegada = false, corteSalida = false;
    punto_t cl{}, cs{};
    for (int pasada = 0; pasada < 2 && (llegada < 0 || salidaCara < 0); pasada++) {
        const punto_t centro = *bp_centro(bp);
        for (size_t k = 0; k < n && llegada < 0; k++) {
            const punto_t &a = v[k], &b = v[(k + 1) % n];
            if (pasada == 0 && p_contenido(&qAnt, &a, &b)) llegada = (int)k;
            else if (corte(pasada == 0 ? pAnt : centro, qAnt, false, a, b, false, &cl)) llegada = (int)k, corteLlegada = true;
        }
        for (size_t k = 0; k < n && salidaCara < 0; k++) {
            const punto_t &a = v[k], &b = v[(k + 1) % n];
            if (pasada == 0 && p_contenido(&p, &a, &b)) salidaCara = (int)k;
            else if (corte(pasada == 0 ? q : centro, p, false, a, b, false, &cs)) salidaCara = (int)k, corteSalida = true;
        }
    }
    if (llegada < 0 || salidaCara < 0) return false;
    if (corteLlegada) c.pts.back() = cl;
    const punto_t fin = corteSalida ? cs : p;
    const punto_t ini = c.pts.back();
    // Forwards (inner side 1) the vertices after the arrival face up to the
    // start of the departure face's end; backwards the other way round.
    const size_t a = (size_t)llegada, d = (size_t)salidaCara;
    const size_t cuantos = lado == 1 ? (d + n - a) % n : (a + n - d) % n;
    for (size_t j = 0; j < cuantos; j++) {
        const punto_t &w = lado == 1 ? v[(a + 1 + j) % n] : v[(a + n - j) % n];
        if (!iguales(w, ini) && !iguales(w, fin)) c.anade(w, VL_PILAR_VERTICE, bp);
    }
    *salida = fin;
    return true;
}

/* ---------------------------------------------------------------- beam junctions */

static bool es_extremo(const apoyo_t *ap, const viga_t *vi)
{
    return ap != NULL && (vi_apoyo_origen(vi) == ap || vi_apoyo_extremo(vi) == ap);
}
static bool es_extremo_igual(apoyo_t *ap, const viga_t *vi)
{
    return ap != NULL && (ap_igual_apoyo(vi_apoyo_origen(vi), ap) || ap_igual_apoyo(vi_apoyo_extremo(vi), ap));
}

// The outline points of vi's end at support ap (its origin's when both
// ends are there); NULL when the beam keeps none.
static const punto_t *puntos_extremo(const viga_t *vi, apoyo_t *ap, uint16_t *n)
{
    const bool enOrigen = ap_igual_apoyo(vi_apoyo_origen(vi), ap) != FALSO;
    *n = enOrigen ? vi->num_puntos_org : vi->num_puntos_ext;
    return enOrigen ? vi->puntos_org : vi->puntos_ext;
}

// Ends fitted to each other: an outline point from the third on of one
// beam's end at s is one of the two corners of the other's end there.
static bool extremos_ajustados(const viga_t *v1, const viga_t *v2, apoyo_t *s)
{
    uint16_t n1 = 0, n2 = 0;
    const punto_t *p1 = puntos_extremo(v1, s, &n1), *p2 = puntos_extremo(v2, s, &n2);
    if (p1 == NULL || p2 == NULL || n1 < 2 || n2 < 2) return false;
    for (uint16_t i = 2; i < n1; i++)
        if (iguales(p1[i], p2[0]) || iguales(p1[i], p2[1])) return true;
    for (uint16_t i = 2; i < n2; i++)
        if (iguales(p2[i], p1[0]) || iguales(p2[i], p1[1])) return true;
    return false;
}

// The face a-b (b its end at the junction) overlaps beam v: b lies on an
// end face of v at a support that is not a column or, with a wall and a
// beam, the line a-b leaves v through that end face before a side line.
static bool solapa(const punto_t &a, const punto_t &b, viga_t *v, apoyo_t *s, bool muro)
{
    if (!muro && es_extremo_igual(s, v)) return false;
    punto_t *o = NULL, *e = NULL;
    const BOOL nuevos = cv_contorno_de_viga(v, FALSO, &o, &e);
    if (o == NULL || e == NULL) return false;
    bool hay = false;
    for (int k = 0; k < 2 && !hay; k++) {
        if (ap_tipo(k == 0 ? vi_apoyo_origen(v) : vi_apoyo_extremo(v)) == APO_PILAR) continue;
        const punto_t *cara = k == 0 ? o : e;
        if (p_contenido(&b, &cara[0], &cara[1])) {
            hay = true;
            break;
        }
        if (!muro) continue;
        punto_t x;
        if (!corte(a, b, true, cara[0], cara[1], false, &x)) continue;
        const double dCara = dist2(a, x);
        bool antes = true;
        for (int l = 0; l < 2; l++) {
            punto_t y;
            if (corte(a, b, true, o[l], e[l], false, &y) && dist2(a, y) + 1e-8 < dCara) antes = false;
        }
        hay = antes;
    }
    if (nuevos) {
        mem_free(o);
        mem_free(e);
    }
    return hay;
}

// The main beam at s passes the end of the other beam's face lejos->cerca:
// the face, extended beyond cerca, crosses an end face of the main beam
// before it reaches a side (or without reaching one).
static bool pasa_de_largo(viga_t *principal, const punto_t &lejos, const punto_t &cerca)
{
    punto_t *o = NULL, *e = NULL;
    const BOOL nuevos = cv_contorno_de_viga(principal, FALSO, &o, &e);
    if (o == NULL || e == NULL) return false;
    auto adelante = [&](const punto_t &x) { return p_en_semirrecta(&x, &lejos, &cerca) != FALSO; };
    punto_t x;
    bool hayCara = corte(lejos, cerca, true, o[0], o[1], false, &x) && adelante(x);
    if (!hayCara) hayCara = corte(lejos, cerca, true, e[0], e[1], false, &x) && adelante(x);
    punto_t y;
    bool hayLado = corte(lejos, cerca, true, o[0], e[0], false, &y) && adelante(y);
    if (!hayLado) hayLado = corte(lejos, cerca, true, o[1], e[1], false, &y) && adelante(y);
    if (nuevos) {
        mem_free(o);
        mem_free(e);
    }
    return hayCara && (!hayLado || dist2(lejos, y) > dist2(lejos, x));
}

// The beam ending at the base of displaced support ap on whose side line
// ap lies, and the corner of that end on that line; NULL when none.
static viga_t *punto_apoyo_desplazado(apoyo_t *ap, punto_t *esquina)
{
    apoyo_t *base = ap_apoyo(ap);
    const lista_t *l = base != NULL ? ap_trozos(base) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
        if (v == NULL) continue;
        const bool enOrigen = vi_apoyo_origen(v) == base;
        if (!enOrigen && vi_apoyo_extremo(v) != base) continue;
        punto_t *o = NULL, *e = NULL;
        const BOOL nuevos = cv_contorno_de_viga(v, FALSO, &o, &e);
        bool hay = false;
        for (int k = 0; k < 2 && o != NULL && e != NULL && !hay; k++)
            if (p_contenido(ap_punto(ap), &o[k], &e[k])) {
                *esquina = enOrigen ? o[k] : e[k];
                hay = true;
            }
        if (nuevos) {
            mem_free(o);
            mem_free(e);
        }
        if (hay) return v;
    }
    return NULL;
}

// The beam junction at support s between the previous face a-b and the new
// face c-d; the last outline point (the previous face's end) is already
// taken back.  sAnt is the previous piece's support there.
static void encuentro_vigas(Contorno &c, const Tramo &ant, const Tramo &act, apoyo_t *s, apoyo_t *sAnt)
{
    viga_t *vp = ant.viga, *vc = act.viga;
    const punto_t e = *ap_punto(s);
    punto_t a = ant.p, b = ant.q, cc = act.p, d = act.q;
    // Two displaced supports of one base: through the corner of the beam
    // end where they lie.
    if (rpa_encuentro_dos_apoyos_desplazados(s, sAnt)) {
        punto_t esqAnt{}, esqAct{};
        viga_t *vAnt = punto_apoyo_desplazado(sAnt, &esqAnt), *vAct = punto_apoyo_desplazado(s, &esqAct);
        if (vAnt != NULL && vAct != NULL) ASERTO_TEXTO(iguales(esqAnt, esqAct), "p_igual(p_ext[0], p_ext[1])");
        c.anade(b, VL_VIGA, vc);
        if (vAnt != vAct) {
            c.marca(VL_VIGA, vAnt != NULL ? vAnt : vAct);
            c.anade(vAnt != NULL ? esqAnt : esqAct, VL_VIGA, vAct != NULL ? vAct : vAnt);
        }
        c.anade(cc, VL_VIGA, vc);
        return;
    }
    apoyo_t *s2 = sAnt != NULL && ap_super_tipo(sAnt) == APO_VIGA_D2 ? sAnt : s;
    if (dist2(a, e) < dist2(b, e)) std::swap(a, b);
    const bool girada = dist2(d, e) < dist2(cc, e);
    if (girada) std::swap(cc, d);
    const bool ultimoEsB = iguales(b, ant.q);
    viga_t *ancha = encuentro_sin_ancho(vp, vc, s);
    const bool distintas = vp != vc;
    const bool ajustados = distintas && !sin_ancho(vp) && !sin_ancho(vc) && extremos_ajustados(vp, vc, s);
    // End-face overlaps.
    bool solapaAnt = false, solapaAct = false;
    if (!ajustados && distintas && (!sin_ancho(vp) || !sin_ancho(vc))) {
        const bool muro = (vi_tipo(vp) == VMURO_OBRA) != (vi_tipo(vc) == VMURO_OBRA);
        solapaAnt = solapa(a, b, vc, s, muro);
        solapaAct = solapa(d, cc, vp, s, muro);
    }
    const bool solape = solapaAnt || solapaAct;
    // Faces are lines, but segments at a displaced support where only one
    // beam has width, unless the beam without width ends at the displaced
    // support and the other does not end at its base.
    bool rectaAnt = true, rectaAct = true;
    const int st = ap_super_tipo(s);
    if (ancha == NULL && (st == APO_VIGA_D1 || st == APO_VIGA_D2) && sin_ancho(vp) != sin_ancho(vc)) {
        rectaAnt = rectaAct = false;
        if (ap_super_tipo(s2) == APO_VIGA_D2) {
            apoyo_t *base = ap_apoyo(s2);
            if (sin_ancho(vc) && es_extremo(s2, vc) && !es_extremo(base, vp)) rectaAct = true;
            if (sin_ancho(vp) && es_extremo(s2, vp) && !es_extremo(base, vc)) rectaAnt = true;
        }
    }
    punto_t mAnt = b, mAct = cc;
    if (ancha != NULL) {
        encuentro_con_anchas(a, b, s, &mAnt);
        encuentro_con_anchas(d, cc, s, &mAct);
    }
    // Two beams without width on a wide one, one of them ending at a
    // displaced support: the corner is the foot of a perpendicular.
    if (ancha != NULL && ap_super_tipo(s2) == APO_VIGA_D2) {
        viga_t *cero = es_extremo(s2, vc) ? vc : es_extremo(s2, vp) ? vp : NULL;
        punto_t *pie = cero == vc ? p_pie_normal_segmento(&cc, &a, &b) : cero == vp ? p_pie_normal_segmento(&b, &cc, &d) : NULL;
        if (pie != NULL) {
            const punto_t f = *pie;
            p_libera(pie);
            if (cero != vc) c.anade(b, VL_VIGA, vp);
            c.anade(f, VL_VIGA, cero == vc ? vp : vc);
            if (cero == vc) c.anade(cc, VL_VIGA, vc);
            aviso_interno("#840#", FALSO, (int)pl_nGrupo_planta(c.pl), f.x, f.y);
            return;
        }
    }
    // The main beam at s passing the other beam's face: no corner there.
    bool sinCorte = false;
    if (!ajustados && !solape && distintas) {
        viga_t *principal = ap_tipo(s) == APO_PILAR ? NULL : (viga_t *)ap_elemento(s);
        if (principal == vp) sinCorte = pasa_de_largo(vp, d, cc);
        else if (principal == vc) sinCorte = pasa_de_largo(vc, a, b);
    }
    punto_t x;
    bool hay = distintas && !ajustados && !sinCorte && corte(a, b, rectaAnt, d, cc, rectaAct, &x);
    if (hay) {
        if (!p_contenido(&x, &a, &b) && dist2(x, a) < dist2(x, b)) hay = false;
        if (!p_contenido(&x, &cc, &d) && dist2(x, d) < dist2(x, cc)) hay = false;
    }
    if (hay) {
        if (ancha != NULL) {
            c.anade(mAnt, VL_VIGA, ancha);
            if (!(vi_tipo(vp) == BABACO && vi_tipo(vc) == BABACO)) c.anade(x, VL_VIGA, ancha);
            c.anade(mAct, VL_VIGA, vc);
        } else {
            c.anade(x, VL_VIGA, vc);
        }
        return;
    }
    if (solape) {
        if ((solapaAnt && girada) || (solapaAct && !ultimoEsB)) {
            c.anade(b, VL_VIGA, solapaAnt ? vc : vp);
            c.anade(cc, VL_VIGA, vc);
        } else if (solapaAct) {
            c.anade(cc, VL_VIGA, vc);       // the previous face's end moves to the new face's start
        } else {
            c.anade(b, VL_VIGA, vc);        // the new face starts where the previous one ends
        }
        return;
    }
    if (ancha != NULL) {
        c.anade(mAnt, VL_VIGA, ancha);
        c.anade(mAct, VL_VIGA, vc);
        return;
    }
    const punto_t m{(b.x + cc.x) / 2, (b.y + cc.y) / 2};
    void *hueco = NULL;
    if (sinCorte || cv_punto_en_viga(&m, vp)) hueco = vp;
    else if (cv_punto_en_viga(&m, vc)) hueco = vc;
    else {
        for (apoyo_t *ap : {s, s2}) {
            const int t = ap_super_tipo(ap);
            if (hueco != NULL || (t != APO_VIGA_D1 && t != APO_VIGA_D2) || ap_tipo(ap) == APO_PILAR) continue;
            viga_t *v = (viga_t *)ap_elemento(ap);
            if (v != NULL && cv_punto_en_viga(&m, v)) hueco = v;
        }
        if (hueco == NULL) {
            hueco = vc;
            aviso_interno("#840#", FALSO, (int)pl_nGrupo_planta(c.pl), b.x, b.y);
        }
    }
    c.anade(b, VL_VIGA, hueco);
    c.anade(cc, VL_VIGA, vc);
}

// The corner between run ant and run act; the previous face's end is the
// last outline point.  Gives in *p the point that starts the new face.
static void esquina(Contorno &c, const Tramo &ant, const Tramo &act, int lado, punto_t *p)
{
    apoyo_t *s = act.esquina;
    const bool sinAncho = encuentro_sin_ancho(ant.viga, act.viga, s) != NULL;
    const punto_t qAnt = c.pts.back();
    if (iguales(qAnt, act.p) && !sinAncho) {
        c.marca(VL_VIGA, act.viga);
        c.pts.pop_back();
        c.recs.pop_back();
        *p = act.p;
        return;
    }
    const int tipo = ap_tipo(s);
    if (tipo != APO_VIGA || (ant.viga == act.viga && !sinAncho)) {
        if (tipo == APO_PILAR) {
            bigpilar_t *bp = (bigpilar_t *)ap_elemento(s);
            punto_t x;
            if (corte(ant.p, qAnt, false, act.p, act.q, false, &x)) {
                // Faces that meet before they reach the column (beams wider
                // than it): their crossing is the corner.
                c.pts.pop_back();
                c.recs.pop_back();
                *p = x;
                return;
            }
            c.marca(VL_PILAR, bp);
            punto_t sal;
            *p = bp != NULL && esquina_pilar(c, ant.p, act.p, act.q, bp, lado, &sal) ? sal : act.p;
        } else {
            c.marca(VL_VIGA, act.viga);
            *p = act.p;
        }
        return;
    }
    c.pts.pop_back();
    c.recs.pop_back();
    encuentro_vigas(c, ant, act, s, act.esquinaAnt);
    // The junction's last point starts the new face.
    *p = c.pts.back();
    c.pts.pop_back();
    c.recs.pop_back();
}

static lista_t *a_lista(const std::vector<punto_t> &v)
{
    lista_t *l = l_crear();
    for (const punto_t &p : v) l_insertar_cola(p_crea(p.x, p.y), l);
    return l;
}

// The column two different beams both start at (or both end at) when
// their other ends meet at one support; NULL otherwise.
static apoyo_t *pilar_de_dos_vigas(viga_t *v0, viga_t *v1)
{
    if (v0 == NULL || v1 == NULL || v0 == v1) return NULL;
    for (int k = 0; k < 2; k++) {
        apoyo_t *a0 = k == 0 ? vi_apoyo_origen(v0) : vi_apoyo_extremo(v0);
        apoyo_t *a1 = k == 0 ? vi_apoyo_origen(v1) : vi_apoyo_extremo(v1);
        apoyo_t *b0 = k == 0 ? vi_apoyo_extremo(v0) : vi_apoyo_origen(v0);
        apoyo_t *b1 = k == 0 ? vi_apoyo_extremo(v1) : vi_apoyo_origen(v1);
        if (ap_tipo(a0) == APO_PILAR && ap_igual_apoyo(a0, a1) && ap_igual_apoyo(b0, b1) && !ap_igual_apoyo(a0, b0))
            return a0;
    }
    return NULL;
}

lista_t *rpa_contorno_trozos(const lista_t *trozos, BOOL obtenerExteriorDeTrozos, BOOL conservarLadoTrozos,
                             apoyo_t *ap_inicial, int bordeCargas, panyo_t *panyo, planta_uni_t *pl)
{
    (void)bordeCargas;
    const int n = trozos != NULL ? l_longitud(trozos) : 0;
    ASERTO_TEXTO(n > 1, "nTrvs > 1");
    if (n < 2) return NULL;
    if (conservarLadoTrozos) ASERTO(obtenerExteriorDeTrozos);
    if (obtenerExteriorDeTrozos && conservarLadoTrozos && panyo != NULL) ASERTO_TEXTO(FALSO, "panyo && !obtenerExteriorDeTrozos");
    std::vector<trozo_viga_t *> t;
    for (nodo_lista_t *m = l_primero(trozos); m != NULL; m = l_siguiente(m, trozos)) {
        trozo_viga_t *tr = (trozo_viga_t *)l_dato(m);
        if (tr == NULL) return NULL;
        if (!obtenerExteriorDeTrozos) ASERTO_TEXTO(tr->panyo1 == panyo || tr->panyo2 == panyo, "pa1 == panyo || pa2 == panyo");
        t.push_back(tr);
    }
    // 1. The corner support of every piece, and the direction it is travelled.
    std::vector<apoyo_t *> comun((size_t)n), comunAnt((size_t)n);
    std::vector<bool> aFavor((size_t)n);
    for (int i = 0; i < n; i++) {
        trozo_viga_t *tr = t[(size_t)i], *ant = t[(size_t)((i + n - 1) % n)];
        apoyo_t *c = apoyo_comun(tr, ant);
        if (c == NULL) {
            error_interno_msg("FALSO", MODULO_FUENTE, __LINE__, "trozos sin apoyo comun", FALSO);
            return NULL;
        }
        const bool ambos = toca(ant, trv_origen(tr)) && toca(ant, trv_extremo(tr));
        if (ambos) {
            if (n == 2) {
                if (i == 0) c = p_lado_recta(trv_punto_origen(ant), trv_punto_origen(tr), trv_punto_extremo(tr))
                                    ? trv_extremo(tr) : trv_origen(tr);
                else c = ap_igual_apoyo(comun[0], trv_origen(tr)) ? trv_extremo(tr) : trv_origen(tr);
            } else if (toca(t[(size_t)((i + 1) % n)], c)) {
                c = c == trv_origen(tr) ? trv_extremo(tr) : trv_origen(tr);
            }
            if (ap_inicial != NULL && ap_tipo(c) == APO_PILAR && ap_igual_apoyo(c, ap_inicial) && n == 2)
                c = c == trv_origen(tr) ? trv_extremo(tr) : trv_origen(tr);
        }
        comun[(size_t)i] = c;
        comunAnt[(size_t)i] = ap_igual_apoyo(trv_origen(ant), c) ? trv_origen(ant) : trv_extremo(ant);
        aFavor[(size_t)i] = c == trv_origen(tr);
    }
    // Runs: a new one where the beam or the direction changes, or at a
    // zero-width junction.
    std::vector<bool> empieza((size_t)n);
    int nEmpiezan = 0;
    for (int i = 0; i < n; i++) {
        const int k = (i + n - 1) % n;
        empieza[(size_t)i] = trv_viga(t[(size_t)i]) != trv_viga(t[(size_t)k]) || aFavor[(size_t)i] != aFavor[(size_t)k] ||
                             encuentro_sin_ancho(trv_viga(t[(size_t)k]), trv_viga(t[(size_t)i]), comun[(size_t)i]) != NULL;
        nEmpiezan += empieza[(size_t)i] ? 1 : 0;
    }
    if (nEmpiezan == 0) empieza[0] = true;
    int inicio = 0;
    while (!empieza[(size_t)inicio]) inicio++;
    std::vector<Tramo> tramos;
    for (int j = 0; j < n; j++) {
        const int i = (inicio + j) % n;
        if (empieza[(size_t)i]) {
            Tramo r{};
            r.viga = trv_viga(t[(size_t)i]);
            r.aFavor = aFavor[(size_t)i];
            r.esquina = comun[(size_t)i];
            r.esquinaAnt = comunAnt[(size_t)i];
            r.primero = i;
            tramos.push_back(r);
        }
        tramos.back().num++;
    }
    // 2. Orientation: the corner points in order; the region lies on the
    // right of a clockwise walk (inner side 1).
    lista_t *pol = l_crear();
    for (const Tramo &r : tramos) l_insertar_cola(p_copia(ap_punto(r.esquina)), pol);
    if (tramos.size() == 2) {
        trozo_viga_t *tr = t[(size_t)tramos[0].primero];
        l_insertar_cola(p_medio(trv_punto_origen(tr), trv_punto_extremo(tr)), pol);
    }
    // Two beams that leave one column (or reach it) and meet again at
    // displaced supports of one base: the turn is read from the points the
    // walk really passes, the last one the far end's own point.
    if (tramos.size() == 2 && pilar_de_dos_vigas(tramos[0].viga, tramos[1].viga) != NULL) {
        const Tramo &r1 = tramos[1];
        const int ult = (r1.primero + r1.num - 1) % n;
        apoyo_t *lejos = aFavor[(size_t)ult] ? trv_extremo(t[(size_t)ult]) : trv_origen(t[(size_t)ult]);
        r_libera(pol);
        pol = l_crear();
        l_insertar_cola(p_copia(ap_punto(tramos[0].esquina)), pol);
        l_insertar_cola(p_copia(ap_punto(r1.esquina)), pol);
        l_insertar_cola(p_copia(ap_punto(lejos)), pol);
    }
    int interior = l_longitud(pol) >= 3 && r_sentido_horario(pol) ? 1 : 0;
    r_libera(pol);
    if (s_rpaLadoInterior > 0 && n != 2) interior = s_rpaLadoInterior - 1;
    ASERTO_TEXTO(interior == 0 || interior == 1, "interior == 0 || interior == 1");
    if (interior != 0) interior = 1;
    const int ladoCaras = obtenerExteriorDeTrozos ? 1 - interior : interior;
    const int ladoTrozos = obtenerExteriorDeTrozos && !conservarLadoTrozos ? ladoCaras : interior;
    // 3. Faces, and the side each piece records.
    for (Tramo &r : tramos) {
        punto_t *o = NULL, *e = NULL;
        const BOOL nuevos = cv_contorno_de_viga(r.viga, FALSO, &o, &e);
        if (o == NULL || e == NULL) return NULL;
        if (s_rpaEjeVigasSinAncho && vi_ancho(r.viga) <= 0.001) {
            const punto_t mo{(o[0].x + o[1].x) / 2, (o[0].y + o[1].y) / 2}, me{(e[0].x + e[1].x) / 2, (e[0].y + e[1].y) / 2};
            r.p = r.aFavor ? mo : me;
            r.q = r.aFavor ? me : mo;
        } else if (r.aFavor) {
            r.p = o[ladoCaras];
            r.q = e[ladoCaras];
        } else {
            r.p = e[1 - ladoCaras];
            r.q = o[1 - ladoCaras];
        }
        if (nuevos) {
            mem_free(o);
            mem_free(e);
        }
        const int32_t lado = (r.aFavor == (ladoTrozos == 0)) ? LADO_TRV_IZQ : LADO_TRV_DER;
        for (int k = 0; k < r.num; k++) {
            trozo_viga_t *tr = t[(size_t)((r.primero + k) % n)];
            panyo_t *pa = panyo;
            if (pa == NULL) pa = tr->panyo2 == NULL ? tr->panyo1 : tr->panyo1 == NULL ? tr->panyo2 : NULL;
            if (pa == NULL) continue;
            if (tr->panyo1 == pa && tr->panyo2 == pa) continue;   // an interior piece has the panel on both sides
            if (tr->panyo1 == pa) tr->lados[0] = lado;
            else if (tr->panyo2 == pa) tr->lados[1] = lado;
        }
    }
    // Faces end at the outline of the columns they run into.
    for (size_t k = 0; k < tramos.size(); k++) {
        Tramo &r = tramos[k];
        const Tramo &sig = tramos[(k + 1) % tramos.size()];
        const punto_t p0 = r.p, q0 = r.q;
        recorta_en_pilar(sig.esquina, p0, &r.q);
        recorta_en_pilar(r.esquina, q0, &r.p);
    }
    // 4. Corners.
    Contorno c;
    c.pl = pl;
    c.ladoCaras = ladoCaras;
    const size_t nr = tramos.size();
    c.anade(tramos[0].p, VL_VIGA, tramos[0].viga);
    c.anade(tramos[0].q, VL_VIGA, tramos[0].viga);
    for (size_t k = 1; k < nr; k++) {
        punto_t p;
        esquina(c, tramos[k - 1], tramos[k], ladoCaras, &p);
        c.anade(p, VL_VIGA, tramos[k].viga);
        c.anade(tramos[k].q, VL_VIGA, tramos[k].viga);
    }
    // Closing between the last run and the first: the corner's points go to
    // the end and the first point becomes the corner's last one.
    if (nr > 1 || !iguales(c.pts.back(), c.pts.front())) {
        punto_t p;
        esquina(c, tramos[nr - 1], tramos[0], ladoCaras, &p);
        c.pts[0] = p;
        c.recs[0] = Rec{VL_VIGA, tramos[0].viga};
    }
    if (c.pts.size() > 1 && iguales(c.pts.back(), c.pts.front())) {
        c.pts.pop_back();
        c.recs.pop_back();
    }
    for (Rec &r : c.recs)
        if (r.tipo == VL_VIGA) r.tipo = tipo_registro_viga((viga_t *)r.elem, pl);
    // 7. Clockwise, or counter-clockwise while asked: a walk with the region
    // on its left is turned round, and each record stays with its edge.
    const size_t np = c.pts.size();
    if ((interior == 1) == (s_rpaSentidoInverso != FALSO) && np > 1) {
        std::vector<punto_t> pts(np);
        std::vector<Rec> recs(np);
        for (size_t j = 0; j < np; j++) {
            pts[j] = c.pts[np - 1 - j];
            recs[j] = c.recs[(2 * np - 2 - j) % np];
        }
        c.pts.swap(pts);
        c.recs.swap(recs);
    }
    lista_t *rec = a_lista(c.pts);
    if (s_rpaVertLosa != NULL) {
        lista_t *vls = l_crear();
        for (size_t j = 0; j < c.pts.size(); j++) l_insertar_cola(rpa_crea_vl(c.recs[j].tipo, c.recs[j].elem, &c.pts[j]), vls);
        l_insertar_cola(vls, s_rpaVertLosa);
        return rec;
    }
    r_quita_repetidos(rec);
    if (l_longitud(rec) >= 3 && !r_es_simple(rec)) {
        char texto[256];
        r_texto(rec, texto, sizeof texto);
        if (rpa_quita_picos(NULL, rec, CIERTO) != 0) {
            if (progEje != PUNIDIR) aviso_interno_y_salir(4, "#1439#", FALSO, texto);
            aviso_interno("#1439#", FALSO, texto);
            r_libera(rec);
            return NULL;
        }
        r_quita_repetidos(rec);
    }
    return rec;
}
