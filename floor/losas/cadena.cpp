// cadena.cpp - walks over a panel's beam pieces: the rough walk that finds
// the boundary and its orientation, the final walk that goes along both
// sides of the interior pieces, and the contours of a panel.
#define MODULO_FUENTE "cadena (LOSAS)"

#include "cadena.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "recintos.h"
#include "rpa.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"

/* ---------------------------------------------------------------- pieces */

static bool interior(const trozo_viga_t *t) { return t->panyo1 != NULL && t->panyo1 == t->panyo2; }
// A free side counts as different from a panel. A piece with no panel on either side is neither
// interior nor separating.
static bool separa(const trozo_viga_t *t) { return t->panyo1 != t->panyo2; }

// Whether support a is where the walk stands at b: the same column for a
// column support, else the same support (references resolved).
static bool mismo_sitio(apoyo_t *a, apoyo_t *b)
{
    if (a == NULL || b == NULL) return false;
    // A column support matches only another support of the same column, even if the two are
    // different objects; a column and any other support do not match.
    if (ap_tipo(b) == APO_PILAR || ap_tipo(a) == APO_PILAR)
        return ap_tipo(a) == APO_PILAR && ap_tipo(b) == APO_PILAR && ap_elemento(a) == ap_elemento(b);
    return ap_igual_apoyo(a, b) != FALSO;
}
static bool termina_en(const trozo_viga_t *t, apoyo_t *ap)
{
    return mismo_sitio(trv_origen(t), ap) || mismo_sitio(trv_extremo(t), ap);
}
static apoyo_t *otro_extremo(const trozo_viga_t *t, apoyo_t *ap)
{
    // Falls back to trv_extremo when neither end is at ap, so the caller must already know that
    // the piece ends there.
    return mismo_sitio(trv_extremo(t), ap) ? trv_origen(t) : trv_extremo(t);
}

// Carries *ap from one end of the piece to the other, which is how the walks advance and step
// back. An *ap equal to neither end moves to trv_extremo.
void trv_cruza(const trozo_viga_t *trv, apoyo_t **ap, int8_t *tipo)
{
    ASERTO_PUNTERO(trv);
    ASERTO_PUNTERO(ap);
    if (trv == NULL || ap == NULL) return;
    *ap = ap_igual_apoyo(*ap, trv_extremo(trv)) ? trv_origen(trv) : trv_extremo(trv);
    if (tipo != NULL) *tipo = ap_tipo(*ap);
}

// First piece that ends at ap. Columns are matched by element, other supports by pointer alone,
// without resolving references.
nodo_lista_t *trv_busca_en_apoyo(apoyo_t *ap, const lista_t *trozos)
{
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        if (ap_tipo(ap) == APO_PILAR) {
            if (termina_en(t, ap)) return n;
        } else if (trv_origen(t) == ap || trv_extremo(t) == ap) {
            return n;
        }
    }
    return NULL;
}

BOOL trv_en_pilar(const trozo_viga_t *trv, const bigpilar_t *pilar)
{
    for (apoyo_t *a : {trv_origen(trv), trv_extremo(trv)})
        if (ap_tipo(a) == APO_PILAR && ap_elemento(a) == pilar) return CIERTO;
    return FALSO;
}

// The support returned is the one held by trv1, its origin first when both ends are shared.
apoyo_t *trv_apoyo_comun(const trozo_viga_t *trv1, const trozo_viga_t *trv2)
{
    for (apoyo_t *a : {trv_origen(trv1), trv_extremo(trv1)})
        if (ap_igual_apoyo(a, trv_origen(trv2)) || ap_igual_apoyo(a, trv_extremo(trv2))) return a;
    return NULL;
}

// The direction of the pieces does not matter: A-B and B-A have the same supports.
BOOL trv_mismos_apoyos(const trozo_viga_t *trv1, const trozo_viga_t *trv2)
{
    for (apoyo_t *a : {trv_origen(trv1), trv_extremo(trv1)})
        if (!ap_igual_apoyo(a, trv_origen(trv2)) && !ap_igual_apoyo(a, trv_extremo(trv2))) return FALSO;
    return CIERTO;
}

// Compares pointers, so a different support object at the same place does not count.
BOOL trv_toca_apoyo(const trozo_viga_t *trv, const apoyo_t *ap)
{
    return trv_origen(trv) == ap || trv_extremo(trv) == ap;
}

/* ---------------------------------------------------------------- angles */

double pa_seudoangulo(const punto_t *a, const punto_t *b)
{
    // Stands in for the angle without trigonometry: it grows counter-clockwise (y upwards) through
    // [0, 8), one unit for each 45 degrees. South-west is 0, south 1, east 3, north 5 and west 7.
    // Within a unit it is not proportional to the angle, so use it for ordering and not for
    // measuring.
    const double u = b->x - a->x, v = b->y - a->y;
    ASERTO_TEXTO(u != 0. || v != 0., "u != 0. || v != 0.");
    // Equal points have no direction, and below they would divide zero by zero.
    if (u == 0. && v == 0.) return 0.;
    int t;
    double r;
    if (v > 0) {
        if (u > v) t = 2, r = v / u;
        else if (-u <= v) t = 3, r = -u / v;
        else t = 4, r = v / u;
    } else {
        if (u > -v) t = 2, r = v / u;
        else if (u >= v) t = 1, r = -u / v;
        else t = 4, r = v / u;
    }
    double d = 2 * t - 1 + r;
    // Just short of the south-west diagonal, 7 + r can round up to 8, which is the same direction
    // as 0.
    if (d == 8.) d = 0.;
    ASERTO_TEXTO(d >= 0. && d < 8., "dist >= 0. && dist < 8.");
    return d;
}

static punto_t centro_de(apoyo_t *ap)
{
    // A column is seen from its centre, so that all beams reaching it are compared around one
    // point whatever support point each uses.
    if (ap_tipo(ap) == APO_PILAR && ap_elemento(ap) != NULL) return *bp_centro((bigpilar_t *)ap_elemento(ap));
    return *ap_punto(ap);
}

static double diferencia(double a, double b)
{
    // Counter-clockwise turn from b to a, in [0, 8). From 7 to 1 it is 1 - 7 + 8 = 2. A tiny
    // negative difference can round to 8 and is brought back to 0.
    double d = a - b;
    if (d < 0) d += 8.;
    if (d == 8.) d = 0.;
    return d;
}

// Counter-clockwise turn from straight down to the direction of ap2: east gives 3 - 1 = 2, north
// 4, west 6. Coinciding points give 0.
double pa_giro_desde_abajo(apoyo_t *ap, apoyo_t *ap2)
{
    const punto_t o = centro_de(ap);
    // Only the direction of this point counts, not its distance.
    const punto_t abajo{o.x, o.y - 30.};
    const punto_t *q = ap_punto(ap2);
    if (p_igual(&o, q)) return 0.;
    return diferencia(pa_seudoangulo(&o, q), pa_seudoangulo(&o, &abajo));
}

// Counts list entries: a piece with both ends at ap counts once, a piece listed twice counts
// twice.
int pa_trozos_en_apoyo(apoyo_t *ap, const lista_t *trozos)
{
    int n = 0;
    for (nodo_lista_t *m = trozos != NULL ? l_primero(trozos) : NULL; m != NULL; m = l_siguiente(m, trozos)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(m);
        if (ap_igual_apoyo(trv_origen(t), ap) || ap_igual_apoyo(trv_extremo(t), ap)) n++;
    }
    return n;
}

/* ---------------------------------------------------------------- start and next piece */

trozo_viga_t *pa_trozo_bajo(const lista_t *trozos, BOOL solo_borde)
{
    // Finds the lowest end of the pieces and, among those that start there, the one with the
    // smallest turn from straight down. With pieces going east (2) and north (4) from the lowest
    // point, the eastern one is taken. Such a piece lies on the outer boundary, which makes it a
    // sound start for a walk.
    double yMin = 99999999999.0, giroMin = 5000.0;
    apoyo_t *apMin = NULL;
    trozo_viga_t *mejor = NULL;
    for (nodo_lista_t *m = trozos != NULL ? l_primero(trozos) : NULL; m != NULL; m = l_siguiente(m, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(m);
        if (solo_borde && !separa(t)) continue;
        const punto_t *po = trv_punto_origen(t), *pe = trv_punto_extremo(t);
        if (p_igual(po, pe)) continue;
        // A level piece takes its origin as the low end.
        apoyo_t *bajo = pe->y < po->y ? trv_extremo(t) : trv_origen(t);
        apoyo_t *alto = bajo == trv_origen(t) ? trv_extremo(t) : trv_origen(t);
        const double y = ap_punto(bajo)->y;
        const bool enMin = apMin != NULL && mismo_sitio(bajo, apMin);
        // Passes over pieces that start higher, or at the same height from another support; the
        // support met first stays.
        if (!(y < yMin) && !enMin) continue;
        const double giro = pa_giro_desde_abajo(bajo, alto);
        // A new lowest support takes its piece whatever the turn, because giroMin still belongs to
        // the old support.
        const bool tomar = !(enMin && giro >= giroMin);
        if (y < yMin && !enMin) {
            yMin = y;
            apMin = bajo;
        }
        if (tomar) {
            mejor = t;
            giroMin = giro;
        }
    }
    ASERTO_TEXTO(mejor != NULL, "(trvBajo) != NULL");
    return mejor;
}

// Where the beam of piece t, coming from its end lejos, reaches the outline
// of column bp (half-widths taken in the direction of travel); FALSO when
// it does not.
static bool llega_a_pilar(trozo_viga_t *t, apoyo_t *lejos, bigpilar_t *bp, punto_t *x)
{
    viga_t *vi = trv_viga(t);
    if (vi == NULL || bp == NULL) return false;
    apoyo_t *cerca = lejos == trv_origen(t) ? trv_extremo(t) : trv_origen(t);
    double izq = 0., der = 0.;
    vi_anchos(vi, &izq, &der);
    // The widths refer to the direction from origin to end; travelling the other way, left and
    // right change places.
    if (lejos != trv_origen(t)) std::swap(izq, der);
    punto_t *p = cv_encuentro_pilar(ap_punto(lejos), ap_punto(cerca), izq, der, bp, CIERTO);
    // *x is written only on success. Callers preset it with the far end of the piece and rely on
    // that value when the column is not reached.
    if (p == NULL) return false;
    *x = *p;
    p_libera(p);
    return true;
}

static bool cortan(const punto_t &a, const punto_t &b, const punto_t &c, const punto_t &d)
{
    punto_t *x = p_corte_segmentos(&a, &b, &c, &d);
    if (x == NULL) return false;
    p_libera(x);
    return true;
}

// Chooses the piece that turns furthest counter-clockwise from the way back, that is, the sharpest
// left turn. Arriving northwards the way back is south (1): east scores 2, north 4 and west 6, so
// west is taken. This keeps the walk tight around the area on its left. The node stays in
// restantes; the caller extracts it.
nodo_lista_t *pa_siguiente_trozo(apoyo_t *ap, lista_t *restantes, trozo_viga_t *anterior, trozo_viga_t *inicial,
                                 BOOL con_interiores)
{
    if (ap == NULL || restantes == NULL) return NULL;
    std::vector<nodo_lista_t *> cand;
    for (nodo_lista_t *n = l_primero(restantes); n != NULL; n = l_siguiente(n, restantes)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        if (!termina_en(t, ap)) continue;
        if (!con_interiores && interior(t)) continue;
        cand.push_back(n);
    }
    // A single candidate is taken without looking at angles, even if it is the previous or the
    // initial piece.
    if (cand.size() < 2) return cand.empty() ? NULL : cand[0];
    // At a column the directions are read from where the beams reach its
    // outline, as seen from its centre; the far ends break disagreements.
    bigpilar_t *bp = ap_tipo(ap) == APO_PILAR ? (bigpilar_t *)ap_elemento(ap) : NULL;
    const punto_t c = centro_de(ap);
    double a1 = 0., a2 = 0.;
    bool hayEntrada = false;
    punto_t r{}, f{};
    if (anterior != NULL) {
        apoyo_t *fa = otro_extremo(anterior, ap);
        // Both points start as the far end; at a column r then moves to where the beam meets the
        // outline.
        f = r = *ap_punto(fa);
        if (bp != NULL) hayEntrada = llega_a_pilar(anterior, fa, bp, &r);
        if (!p_igual(&c, &r)) {
            a1 = pa_seudoangulo(&c, &r);
            if (!p_igual(&c, &f)) a2 = pa_seudoangulo(&c, &f);
        }
    }
    nodo_lista_t *mejor = NULL;
    double m1 = -1000., m2 = -1000.;
    punto_t mp{}, mg{};
    for (nodo_lista_t *n : cand) {
        trozo_viga_t *k = (trozo_viga_t *)l_dato(n);
        apoyo_t *ga = otro_extremo(k, ap);
        const punto_t g = *ap_punto(ga);
        punto_t p = g;
        if (bp != NULL) llega_a_pilar(k, ga, bp, &p);
        // A candidate that crosses the arriving beam beside the column has no reliable edge
        // direction. It is given that of the arrival, so its first turn becomes 0 and the far ends
        // decide.
        if (hayEntrada && (cortan(p, g, c, r) || cortan(c, p, r, f))) p = r;
        double d1, d2;
        if (p_igual(&c, &p)) {
            // Real turns are 0 or more, so these small negatives serve as last choices, in order:
            // a piece with no direction, then the way back, then the initial piece. A walk thus
            // turns round at a dead end before it closes.
            d1 = d2 = -0.000001;
        } else {
            d1 = diferencia(pa_seudoangulo(&c, &p), a1);
            d2 = p_igual(&c, &g) ? d1 : diferencia(pa_seudoangulo(&c, &g), a2);
        }
        if (k == anterior) d1 = d2 = -0.00001;
        else if (k == inicial) d1 = d2 = -0.0001;
        bool tomar = d1 > m1;
        const bool discrepan = (d1 <= m1 && d2 > m2) || (d1 > m1 && d2 < m2);
        // The bound of 0.00005 keeps the value given to the previous piece, and a turn of zero,
        // out of this comparison.
        if (bp != NULL && mejor != NULL && discrepan && std::fabs(d2) > 0.00005 && std::fabs(m2) > 0.00005) {
            // The edge points and the far ends disagree: beams that cross
            // near the column follow their far ends.
            const bool corta = cortan(p, g, mp, mg) || (hayEntrada && cortan(p, g, r, f)) || cortan(p, g, c, mp) ||
                               (hayEntrada && cortan(mp, mg, r, f)) || cortan(c, p, mp, mg);
            // Without a crossing the edge points decide, with one the far ends do.
            tomar = (d1 > m1 && !corta) || (d2 > m2 && corta);
        }
        if (tomar) {
            mejor = n;
            m1 = d1;
            m2 = d2;
            mp = p;
            mg = g;
        }
    }
    return mejor;
}

/* ---------------------------------------------------------------- polygon of a chain */

lista_t *pa_poligono_de_cadena(const lista_t *cadena)
{
    // Turns a closed chain into a polygon through its supports, whatever the direction of each
    // piece. For A-B, C-B, C-A the last and first pieces share A, so the points are A, B, C, with
    // no repeated closing point. The caller owns the region; a chain that does not close or does
    // not join gives NULL.
    const int n = cadena != NULL ? l_longitud(cadena) : 0;
    ASERTO_TEXTO(n > 1, "l_longitud(trvs) > 1");
    if (n < 2) return NULL;
    std::vector<trozo_viga_t *> t;
    for (nodo_lista_t *m = l_primero(cadena); m != NULL; m = l_siguiente(m, cadena)) t.push_back((trozo_viga_t *)l_dato(m));
    apoyo_t *actual = trv_apoyo_comun(t.back(), t.front());
    ASERTO_TEXTO(actual != NULL, "ape != NULL");
    if (actual == NULL) return NULL;
    lista_t *rec = l_crear();
    punto_t fAnt{}, gAnt{};
    bool hayAnt = false;
    for (int i = 0; i < n; i++) {
        trozo_viga_t *tr = t[(size_t)i];
        // Each piece must start where the one before ended; otherwise the partial polygon is
        // dropped.
        if (!ap_igual_apoyo(trv_origen(tr), actual) && !ap_igual_apoyo(trv_extremo(tr), actual)) {
            ASERTO_TEXTO(FALSO, "ap_igual_apoyo(apo,ape)");
            r_libera(rec);
            return NULL;
        }
        apoyo_t *sig = ap_igual_apoyo(trv_origen(tr), actual) ? trv_extremo(tr) : trv_origen(tr);
        const punto_t f = *ap_punto(actual), g = *ap_punto(sig);
        if (!hayAnt || p_igual(&gAnt, &f)) {
            l_insertar_cola(p_crea(f.x, f.y), rec);
        } else {
            punto_t *x = n > 2 ? p_corte_segmentos(&fAnt, &gAnt, &f, &g) : NULL;
            if (x != NULL) {
                l_insertar_cola(x, rec);
            } else {
                l_insertar_cola(p_crea(gAnt.x, gAnt.y), rec);
                l_insertar_cola(p_crea(f.x, f.y), rec);
            }
        }
        fAnt = f, gAnt = g, hayAnt = true;
        actual = sig;
    }
    return rec;
}

lista_t *pa_recinto_de_trozos(const lista_t *cadena, BOOL recExterior, panyo_t *pa, planta_uni_t *planta)
{
    ASERTO(!recExterior);
    return rpa_contorno_trozos(cadena, FALSO, FALSO, NULL, 0, pa, planta);
}

/* ---------------------------------------------------------------- adopting a piece */

trozo_viga_t *pa_adopta_trozo(apoyo_t *ap, lista_t *restantes, panyo_t *pa, planta_uni_t *planta)
{
    // Gives the panel a piece that has a free side, to bridge a gap in its boundary at ap. The
    // piece must touch ap, and its other end must meet a remaining piece, so that the walk can go
    // on from there.
    lista_t *sin = planta != NULL ? pl_sinPanyo(planta) : NULL;
    for (nodo_lista_t *n = sin != NULL ? l_primero(sin) : NULL; n != NULL; n = l_siguiente(n, sin)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        // A piece the panel already has on one side would become interior if given to it again.
        if (t->panyo1 == pa || t->panyo2 == pa) continue;
        if (!ap_igual_apoyo(trv_origen(t), ap) && !ap_igual_apoyo(trv_extremo(t), ap)) continue;
        apoyo_t *otro = ap_igual_apoyo(trv_origen(t), ap) ? trv_extremo(t) : trv_origen(t);
        bool llega = false;
        for (nodo_lista_t *m = l_primero(restantes); m != NULL && !llega; m = l_siguiente(m, restantes))
            llega = termina_en((trozo_viga_t *)l_dato(m), otro);
        if (!llega) continue;
        if (t->panyo1 == NULL) t->panyo1 = pa;
        else t->panyo2 = pa;
        // pl_sinPanyo holds pieces with a free side, so a piece leaves it once both are taken.
        // Extracting inside the loop is possible because the function returns without advancing n.
        if (t->panyo1 != NULL && t->panyo2 != NULL) l_extraer(n, sin);
        // The panel's own pieces must agree with panyo1 and panyo2, so the whole set is assigned
        // again with t added.
        lista_t *l = l_crear();
        for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) l_insertar_cola(pa_trozos_viga(pa)[i], l);
        l_insertar_cola(t, l);
        pa_asigna_trozos_viga(l, pa);
        l_destruir(l);
        return t;
    }
    return NULL;
}

/* ---------------------------------------------------------------- one closed chain */

static int posicion_en(const void *e, const lista_t *l)
{
    // Positions start at 1, so 0 can mean not found.
    int i = 1;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l), i++)
        if (l_dato(n) == e) return i;
    return 0;
}

static void quita_de(const void *e, lista_t *l)
{
    // Removes one entry only. The final walk lists interior pieces twice and depends on the other
    // entry staying.
    nodo_lista_t *n = l_buscar(l_condicion_igual, (void *)e, l);
    if (n != NULL) l_extraer(n, l);
}

static void quita_panyo_de_trozo(panyo_t *pa, trozo_viga_t *t)
{
    // Changes the panel's set only; panyo1 and panyo2 of the piece are left to the caller.
    lista_t *l = l_crear();
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++)
        if (pa_trozos_viga(pa)[i] != t) l_insertar_cola(pa_trozos_viga(pa)[i], l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

static void informe_atasco(int codigo, panyo_t *pa, planta_uni_t *planta, const punto_t *p)
{
    char punto[64] = "", texto[128];
    if (p != NULL) snprintf(punto, sizeof punto, "(%g, %g)", p->x, p->y);
    snprintf(texto, sizeof texto, "(%d) PA\xA5O: %d. %s", codigo, planta != NULL ? posicion_en(pa, pl_panyos(planta)) : 0,
             punto);
    error_interno_msg("FALSO", MODULO_FUENTE, __LINE__, texto, FALSO);
}

static void mensaje(const char *clave, const char *texto)
{
    // Under PUNIDIR this is a plain warning and the caller carries on, so the code after a call
    // must cope with that.
    if (progEje == PUNIDIR) aviso_interno(clave, FALSO, texto);
    else aviso_interno_y_salir(4, clave, FALSO, texto);
}

static void texto_trozo(const trozo_viga_t *t, char *b, size_t n)
{
    const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
    snprintf(b, n, "(%.2f, %.2f) - (%.2f, %.2f)", o->x, o->y, e->x, e->y);
}

// The panel whose contour holds p, other than pa: the smallest.
static panyo_t *otro_panyo_en(const punto_t *p, panyo_t *pa, planta_uni_t *planta)
{
    lista_t *l = l_crear();
    lista_t *todos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = todos != NULL ? l_primero(todos) : NULL; n != NULL; n = l_siguiente(n, todos))
        if (l_dato(n) != pa) l_insertar_cola(l_dato(n), l);
    panyo_t *r = pa_busca_panyo_en_punto(p, l);
    l_destruir(l);
    return r;
}

// Walks one closed contour out of trozos. A rough walk over separating pieces gives the
// orientation, then the final walk builds the chain handed to rpa_contorno_trozos. trozos itself
// changes: adopted pieces are added, and on the first contour stray interior ones are removed. The
// caller owns the result, NULL on failure, and *restantes with the pieces not walked.
lista_t *pa_contorno_de_trozos(lista_t *trozos, BOOL huecos, BOOL obtenerExteriorDePanyo, lista_t **restantes,
                               panyo_t *pa, BOOL primera, planta_uni_t *planta)
{
    // Set before any return, so the caller can free it in every case. On an early return it stays
    // empty, which ends the search for holes in pa_obtiene_recs.
    if (restantes != NULL) *restantes = l_crear();
    if (trozos == NULL || l_vacia(trozos)) {
        informe_atasco(1, pa, planta, NULL);
        return NULL;
    }
    // 1. The start piece.
    lista_t *r = l_copiar(trozos);
    trozo_viga_t *s = pa_trozo_bajo(r, primera);
    // A later contour may consist of interior pieces alone. It then starts from one with an end
    // where at most one other piece arrives; the last such piece in the list is used.
    if (!primera && (s == NULL || interior(s))) {
        s = NULL;
        for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            if (interior(t) && (pa_trozos_en_apoyo(trv_origen(t), r) < 3 || pa_trozos_en_apoyo(trv_extremo(t), r) < 3)) s = t;
        }
    }
    if (s == NULL) {
        l_destruir(r);
        informe_atasco(1, pa, planta, NULL);
        return NULL;
    }
    quita_de(s, r);
    // 2. The rough walk, along the pieces that separate two panels.
    lista_t *cadena = l_crear();
    lista_t *muertos = l_crear();
    bool retrocedido = false;
    punto_t atasco{};
    bool atascado = false;
    // An interior start piece skips the rough walk: the chain stays empty and the default
    // orientation holds.
    if (separa(s)) {
        l_insertar_cola(s, cadena);
        apoyo_t *actual = trv_extremo(s);
        trozo_viga_t *ultimo = s;
        // Bound against walking in circles: 4 pieces allow 14 steps.
        const int maxPasos = 2 * (l_longitud(trozos) + 2) + 2;
        int pasos = 0;
        while (!mismo_sitio(actual, trv_origen(s)) && !l_vacia(r)) {
            if (++pasos > maxPasos) {
                atascado = true;
                atasco = *ap_punto(actual);
                while (!l_vacia(cadena)) l_extraer_cabeza(cadena);
                break;
            }
            nodo_lista_t *n = pa_siguiente_trozo(actual, r, ultimo, s, FALSO);
            if (n != NULL) {
                trozo_viga_t *k = (trozo_viga_t *)l_extraer(n, r);
                l_insertar_cola(k, cadena);
                trv_cruza(k, &actual, NULL);
                ultimo = k;
                continue;
            }
            trozo_viga_t *adoptado = pa_adopta_trozo(actual, r, pa, planta);
            if (adoptado != NULL) {
                // The piece goes into r so that the next search finds it, and into trozos so that
                // the final walk, which starts from a new copy, has it too.
                l_insertar_cola(adoptado, r);
                if (l_buscar(l_condicion_igual, adoptado, trozos) == NULL) l_insertar_cola(adoptado, trozos);
                continue;
            }
            if (l_vacia(cadena)) break;
            // The message is given once, however many steps back follow.
            if (!retrocedido) {
                char texto[64];
                snprintf(texto, sizeof texto, "(%.2f, %.2f)", ap_punto(actual)->x, ap_punto(actual)->y);
                retrocedido = true;
                mensaje("#832#", texto);
            }
            atasco = *ap_punto(actual);
            // Steps back over the last piece. It does not return to r, so the same dead end is not
            // tried twice.
            trozo_viga_t *k = (trozo_viga_t *)l_extraer_cola(cadena);
            trv_cruza(k, &actual, NULL);
            ultimo = (trozo_viga_t *)l_cola(cadena);
            if (ultimo == NULL) break;
        }
    }
    // 3. The rough polygon and its orientation.
    bool antihorario = true;
    lista_t *rough = NULL;
    if (separa(s) && l_vacia(cadena)) {
        l_destruir(cadena);
        l_destruir(muertos);
        l_destruir(r);
        // The walk went back to its very start without running into the step limit: the panel
        // keeps the contour it had, returned as a copy for the caller to own.
        if (retrocedido && !atascado) {
            ASERTO(pa_num_recs(pa) > 0);
            return pa_num_recs(pa) > 0 ? r_copia(pa_contorno_exterior(pa)) : NULL;
        }
        informe_atasco(1, pa, planta, &atasco);
        return NULL;
    }
    if (l_longitud(cadena) > 1) {
        rough = pa_poligono_de_cadena(cadena);
        // A polygon of fewer than three points has no orientation, so the counter-clockwise
        // default stays.
        if (rough != NULL && l_longitud(rough) >= 3) antihorario = !r_sentido_horario(rough);
    }
    l_destruir(muertos);
    l_destruir(r);
    l_destruir(cadena);
    // The rough walk used up r; the final walk needs all the pieces again, adopted ones included.
    r = l_copiar(trozos);
    // 4. Interior pieces outside the rough polygon belong to another panel.
    if (primera && rough != NULL && l_longitud(rough) >= 3) {
        // Collected first, because the next loop removes pieces from the list being read here.
        std::vector<trozo_viga_t *> fuera;
        for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            if (!interior(t)) continue;
            punto_t *m = p_medio(trv_punto_origen(t), trv_punto_extremo(t));
            // The midpoint stands for the piece; one lying on the polygon itself is not moved.
            if (r_punto_dentro(m, rough) == 0) fuera.push_back(t);
            p_libera(m);
        }
        for (trozo_viga_t *t : fuera) {
            punto_t *m = p_medio(trv_punto_origen(t), trv_punto_extremo(t));
            panyo_t *otro = otro_panyo_en(m, pa, planta);
            p_libera(m);
            if (otro != NULL) {
                // Both sides change together, so the piece stays interior, now in the other panel.
                // Its entry is then added there and taken from pa, which keeps both panels' sets
                // in step with the piece.
                t->panyo1 = t->panyo2 = otro;
                lista_t *l = l_crear();
                for (uint16_t i = 0; i < pa_num_trozos_viga(otro); i++) l_insertar_cola(pa_trozos_viga(otro)[i], l);
                l_insertar_unico(t, l);
                pa_asigna_trozos_viga(l, otro);
                l_destruir(l);
                quita_panyo_de_trozo(pa, t);
            } else {
                char texto[16];
                snprintf(texto, sizeof texto, "%d", planta != NULL ? posicion_en(trv_viga(t), pl_vigas(planta)) : 0);
                aviso_interno("#1209#", FALSO, texto);
            }
            // The walk leaves these pieces out whether or not another panel took them.
            quita_de(t, r);
            quita_de(t, trozos);
        }
    }
    if (rough != NULL) r_libera(rough);
    if (!huecos) {
        // An interior piece is passed twice, once along each side, so r needs two entries of it.
        // They are gathered first because inserting while reading r would meet the new entries
        // too.
        std::vector<trozo_viga_t *> dobles;
        for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r))
            if (interior((trozo_viga_t *)l_dato(n))) dobles.push_back((trozo_viga_t *)l_dato(n));
        for (trozo_viga_t *t : dobles) l_insertar_cola(t, r);
    }
    // 5. The final walk, with the panel on its left.
    const bool desdeOrigen = antihorario != (huecos != FALSO);
    cadena = l_crear();
    apoyo_t *actual = NULL, *apInicial = NULL;
    int ladoAnt = -1;
    l_insertar_cola(s, cadena);
    quita_de(s, r);
    if (interior(s)) {
        // One entry went just above; this removes the second, if step 4 was followed by doubling,
        // so that exactly one is left for the way back.
        quita_de(s, r);
        l_insertar_cola(s, r);   // the way back along its other side ends the walk
        actual = trv_extremo(s);
        // The count includes s itself. With fewer than two other pieces at this end the walk
        // leaves from the origin instead, and the contour is told that starting support.
        if (pa_trozos_en_apoyo(actual, r) < 3) {
            actual = trv_origen(s);
            apInicial = trv_origen(s);
        }
        // Changes a setting outside this function. No path returns before it is put back to 0
        // after step 6; keep it so when adding exits.
        ladoAnt = rpa_asigna_lado_interior(huecos ? 2 : 1);
    } else {
        // A counter-clockwise rough walk is repeated in its own direction, a clockwise one is
        // reversed, and huecos swaps the two. For a clockwise polygon with huecos off, s is passed
        // from its end to its origin.
        actual = desdeOrigen ? trv_extremo(s) : trv_origen(s);
        l_insertar_cola(s, r);   // chosen again only when nothing else is left: the walk is closed
    }
    trozo_viga_t *ultimo = s;
    // Taken after r is complete, since the doubled interior pieces need their own steps.
    const int maxPasos = 2 * l_longitud(r) + 2;
    int pasos = 0;
    bool fallo = false;
    for (;;) {
        if (++pasos > maxPasos) {
            fallo = true;
            break;
        }
        nodo_lista_t *n = pa_siguiente_trozo(actual, r, ultimo, s, CIERTO);
        if (n != NULL) {
            trozo_viga_t *k = (trozo_viga_t *)l_extraer(n, r);
            // Meeting s again closes the walk. The exception is an interior s at the first step,
            // where it means turning round to go along its other side.
            if (k == s && !(interior(s) && l_longitud(cadena) == 1)) break;
            l_insertar_cola(k, cadena);
            trv_cruza(k, &actual, NULL);
            ultimo = k;
            continue;
        }
        if (l_longitud(cadena) <= 1) {
            fallo = true;
            break;
        }
        ASERTO(obtenerExteriorDePanyo);
        // Dead end: the last piece leaves the chain and the walk resumes from its other end. As it
        // is no longer in the chain, step 7 treats it as not walked.
        trozo_viga_t *k = (trozo_viga_t *)l_extraer_cola(cadena);
        trv_cruza(k, &actual, NULL);
        ultimo = (trozo_viga_t *)l_cola(cadena);
    }
    // 6. The outline of the chain.
    lista_t *resultado = NULL;
    if (fallo) {
        informe_atasco(2, pa, planta, NULL);
    } else if (l_longitud(cadena) == 1) {
        char texto[96];
        texto_trozo(s, texto, sizeof texto);
        // A piece that closes on itself bounds nothing. The panel gives up its sides before the
        // test below, so the piece is seen to have a free side and returns to pl_sinPanyo, without
        // a second entry if it is already there.
        if (s->panyo1 == pa) s->panyo1 = NULL;
        if (s->panyo2 == pa) s->panyo2 = NULL;
        quita_panyo_de_trozo(pa, s);
        if (planta != NULL && (s->panyo1 == NULL || s->panyo2 == NULL)) l_insertar_unico(s, pl_sinPanyo(planta));
        mensaje("#831#", texto);
    } else {
        // The outer faces keep the sides the pieces hold: no panel to record.
        resultado = rpa_contorno_trozos(cadena, huecos, obtenerExteriorDePanyo, apInicial, 0,
                                        huecos && obtenerExteriorDePanyo ? NULL : pa, planta);
    }
    if (ladoAnt >= 0) rpa_asigna_lado_interior(0);
    // 7. What is left for the holes: the pieces not walked.
    lista_t *resto = restantes != NULL ? *restantes : NULL;
    trozo_viga_t *interiorSuelto = NULL;
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (l_buscar(l_condicion_igual, t, cadena) != NULL) continue;
        // With huecos off, leftover interior pieces are not passed on as holes. Just one is
        // reported, that whose beam stands last in the floor's list.
        if (interior(t) && !huecos) {
            if (interiorSuelto == NULL || posicion_en(trv_viga(t), pl_vigas(planta)) > posicion_en(trv_viga(interiorSuelto), pl_vigas(planta)))
                interiorSuelto = t;
            continue;
        }
        if (resto != NULL) l_insertar_cola(t, resto);
    }
    if (interiorSuelto != NULL && resultado != NULL && planta != NULL) {
        char texto[96];
        texto_trozo(interiorSuelto, texto, sizeof texto);
        mensaje("#831#", texto);
    }
    l_destruir(r);
    l_destruir(cadena);
    return resultado;
}

/* ---------------------------------------------------------------- contours of a panel */

lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int modo, planta_uni_t *planta)
{
    // Builds all contours of a panel, the outer one at index 0 and the holes after it. Mode 0
    // walks the outer contour with its interior pieces and then the holes; mode 1 gives just the
    // outline by the outer faces; mode 2 gives that outline and the holes. An outer contour and
    // two holes give *num_recs = 3. The caller owns the array and its regions.
    ASERTO_PUNTERO(num_recs);
    if (num_recs != NULL) *num_recs = 0;
    if (pa == NULL || num_recs == NULL) return NULL;
    if (modo < 0 || modo > 2) {
        ERROR_INTERNO();
        return NULL;
    }
    lista_t *trozos = l_crear();
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) l_insertar_cola(pa_trozos_viga(pa)[i], trozos);
    lista_t *resto = NULL;
    const BOOL exterior = modo != 0 ? CIERTO : FALSO;
    std::vector<lista_t *> recs;
    // Stored even when NULL, so that index 0 keeps meaning the outer contour.
    recs.push_back(pa_contorno_de_trozos(trozos, exterior, exterior, &resto, pa, CIERTO, planta));
    if (modo != 1) {
        if (modo != 0) {
            // Walking with huecos on leaves interior pieces in resto. They are taken out here, or
            // they would be walked as holes.
            lista_t *l = l_crear();
            for (nodo_lista_t *n = l_primero(resto); n != NULL; n = l_siguiente(n, resto))
                if (!interior((trozo_viga_t *)l_dato(n))) l_insertar_cola(l_dato(n), l);
            l_destruir(resto);
            resto = l;
        }
        // The previous direction is kept and restored after the loop; leaving the loop by a return
        // would lose it.
        const BOOL inverso = rpa_asigna_sentido_inverso(CIERTO);
        while (resto != NULL && !l_vacia(resto)) {
            lista_t *siguiente = NULL;
            // Measured before the call, which can append adopted pieces to resto.
            const int antes = l_longitud(resto);
            // Each round walks one hole and hands back the pieces for the next.
            lista_t *hueco = pa_contorno_de_trozos(resto, modo == 0, FALSO, &siguiente, pa, FALSO, planta);
            if (hueco != NULL) {
                // While rpa_entrando_abacos holds, a contour of fewer than three points is dropped
                // quietly; at other times it is asserted against but still stored.
                if (l_longitud(hueco) < 3 && rpa_entrando_abacos()) {
                    r_libera(hueco);
                } else {
                    ASERTO_TEXTO(l_longitud(hueco) > 2, "l_longitud(hueco) > 2");
                    recs.push_back(hueco);
                }
            }
            l_destruir(resto);
            resto = siguiente;
            if (resto != NULL && l_longitud(resto) >= antes) break;   // nothing walked: no endless search
        }
        rpa_asigna_sentido_inverso(inverso);
    }
    // Reached with a list in mode 1, which looks for no holes, and whenever the loop ends.
    if (resto != NULL) l_destruir(resto);
    l_destruir(trozos);
    if (pa_reticular(pa)) pa_asigna_contorno_pendiente(pa, 0);
    // recs has at least the outer entry, so the size is not zero.
    lista_t **a = (lista_t **)mem_calloc(recs.size(), sizeof(lista_t *));
    for (size_t i = 0; i < recs.size(); i++) a[i] = recs[i];
    *num_recs = (uint16_t)recs.size();
    return a;
}
