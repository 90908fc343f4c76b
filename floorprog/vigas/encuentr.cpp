// encuentr.cpp - the encounter of the beams at a support: entry lists, side
// lines and the write-back of the end outlines (see encuentr.h).
#define MODULO_FUENTE "encuentr (VIGAS)"

#include "encuentr.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <map>
#include <vector>

#include "bigpilar.h"
#include "dlginfo.h"
#include "velkspy.h"
#include "pantuni.h"
#include "planta.h"
#include "poligon.h"
#include "contviga.h"
#include "rpa.h"
#include "testce.h"
#include "veassert.h"
#include "vigageo.h"
#include "vigmuro.h"

// Works out how the beams meeting at a support limit each other's outlines there.
// enc_calcula_encuentro makes two rounds, wall beams alone and then all beams: each gathers
// entries (one for a beam end, two for a passing beam), lays their side lines, joins neighbouring
// entries and writes the end outlines back into the beams. Entries own copies of their points
// until enc_libera_vias frees them. Calls share the column index, good for one beam list, and this
// filter: when set, other beams are left out and the support's super type replaces its type in the
// side lines and the write-back.
viga_t *m_viga_filtro_encuentro = NULL;


/* ---------------------------------------------------------------- switches */

static int s_deppant = -1;
// In both switches -1 means not read yet; the first query reads the environment and later ones use
// the kept value.
static int s_en_borde_pant = -1;

void enc_lee_entorno(void)
{
    // The presence of the variable is what counts, whatever its value. Calling this again
    // refreshes both switches.
    s_deppant = getenv("DEPPANT") != NULL;
    s_en_borde_pant = getenv("EN_BORDE_PANT") != NULL;
}

BOOL enc_deppant(void)
{
    if (s_deppant < 0) enc_lee_entorno();
    return s_deppant ? CIERTO : FALSO;
}

BOOL enc_en_borde_pant(void)
{
    if (s_en_borde_pant < 0) enc_lee_entorno();
    return s_en_borde_pant ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- small helpers */

void enc2_pon(punto_t **hueco, punto_t *p)
{
    // The slot owns its point: the old one is freed unless it is the very point being stored. With
    // p NULL this frees and empties the slot.
    if (*hueco != NULL && *hueco != p) p_libera(*hueco);
    *hueco = p;
}

static BOOL finito(const punto_t *p) { return p != NULL && std::isfinite(p->x) && std::isfinite(p->y); }

// A crossing of two lines or segments; nearly parallel lines meet so far
// away that the point could not stand on a floor: none, like parallel ones.
punto_t *enc2_corte(const punto_t *p1, const punto_t *q1, int16_t r1, const punto_t *p2, const punto_t *q2,
                    int16_t r2)
{
    if (p1 == NULL || q1 == NULL || p2 == NULL || q2 == NULL) return NULL;
    if (p_igual(p1, q1) || p_igual(p2, q2)) return NULL;
    const double ax = q1->x - p1->x, ay = q1->y - p1->y, bx = q2->x - p2->x, by = q2->y - p2->y;
    // The cross product divided by both lengths is the sine of the angle between the lines, so the
    // limit does not depend on how long they are. For (10, 0) and (10, 1e-12) the product is
    // 1e-11, below 1e-12 * 10 * 10 = 1e-10: no crossing.
    if (fabs(ax * by - ay * bx) <= 1e-12 * hypot(ax, ay) * hypot(bx, by)) return NULL;
    punto_t *x = p_corte(p1, q1, r1, p2, q2, r2);
    if (x != NULL && (!finito(x) || fabs(x->x) > 1000.0 || fabs(x->y) > 1000.0)) {
        p_libera(x);
        x = NULL;
    }
    return x;
}

// Returns a new point that the caller must free, also when d is NULL and the result is a plain
// copy of p.
static punto_t *suma(const punto_t *p, const punto_t *d)
{
    return d != NULL ? p_crea(p->x + d->x, p->y + d->y) : p_copia(p);
}

static bigpilar_t *pilar_de(apoyo_t *ap) { return (bigpilar_t *)ap_elemento(ap); }

static BOOL es_muro(const viga_t *vi) { return vi != NULL && vi_tipo(vi) == VMURO_OBRA; }

// The first two points of an end outline are the starts of the beam's two sides, so fewer than two
// are no use as an outline.
static BOOL tiene_contorno(const viga_t *vi, BOOL enOrigen)
{
    return enOrigen ? vi->num_puntos_org >= 2 && vi->puntos_org != NULL
                    : vi->num_puntos_ext >= 2 && vi->puntos_ext != NULL;
}

// extremo tells how the beam stands at the support: 1 it starts there, 2 it ends there, 0 it
// passes. angulo points from the support along the beam. ref is copied by value, so the caller
// keeps its own point.
static via_t *via_nueva(viga_t *vi, trozo_viga_t *trv, uint8_t extremo, double angulo, const punto_t *ref)
{
    via_t *v = (via_t *)mem_calloc(1, sizeof(via_t));
    v->viga = vi;
    v->trozo = trv;
    v->extremo = extremo;
    v->angulo = angulo;
    v->esp_fijo[0] = v->esp_fijo[1] = 1;
    if (ref != NULL) v->punto_ref = *ref;
    return v;
}

static void via_libera(via_t *v)
{
    if (v == NULL) return;
    // Frees the points one by one, so two entries, or two slots of one entry, must not hold the
    // same point.
    for (punto_t *&p : v->puntos) enc2_pon(&p, NULL);
    for (punto_t *&p : v->puntos_cierre) enc2_pon(&p, NULL);
    for (punto_t *&p : v->puntos_esp) enc2_pon(&p, NULL);
    mem_free(v);
}

// Frees the entries as well as the list. A list that merely borrows entries from another must go
// through l_destruir, or its entries would be freed twice.
void enc_libera_vias(lista_t *lista)
{
    if (lista == NULL) return;
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista)) via_libera((via_t *)l_dato(n));
    l_destruir(lista);
}

// Inserted before the first entry whose angle is not smaller.
static void inserta_ordenada(via_t *v, lista_t *lista)
{
    // Keeps the list in rising angle, which is what makes list neighbours real neighbours round
    // the support. An entry with an equal angle goes in front of the one already there.
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista))
        if (((via_t *)l_dato(n))->angulo >= v->angulo) {
            l_insertar_antes(v, n, lista);
            return;
        }
    l_insertar_cola(v, lista);
}

/* ---------------------------------------------------------------- the column index */

static lista_t *s_indice_vigas = NULL;
// Maps each column to the end pieces of the beams there. It answers for the list in s_indice_vigas
// alone; another list is scanned beam by beam.
static std::map<const bigpilar_t *, std::vector<trozo_viga_t *>> *s_indice = NULL;

static bigpilar_t *pilar_de_apoyo(apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) == APO_PILAR ? pilar_de(ap) : NULL;
}

// The end pieces of the beams of vigas at column bp, in list order: a
// beam's first piece when it starts at the column, else its last piece
// when it ends there.
static void trozos_en_pilar(const bigpilar_t *bp, lista_t *vigas, std::vector<trozo_viga_t *> &r)
{
    // A column absent from the index has no beams of this list, so the return is right even when
    // nothing was found.
    if (s_indice != NULL && vigas == s_indice_vigas) {
        auto i = s_indice->find(bp);
        if (i != s_indice->end()) r = i->second;
        return;
    }
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi->num_trozos_viga == 0) continue;
        // A beam with both ends at the same column gives its first piece and not its last; the
        // index keeps the same rule through be != bo.
        if (pilar_de_apoyo(vi_apoyo_origen(vi)) == bp) r.push_back(vi->trozos_viga[0]);
        else if (pilar_de_apoyo(vi_apoyo_extremo(vi)) == bp) r.push_back(vi->trozos_viga[vi->num_trozos_viga - 1]);
    }
}

// The index is a snapshot of vigas. Beams added, divided or removed afterwards are not reflected,
// so it has to be opened again after such a change and closed before the list goes away.
void enc_abre_indice(lista_t *vigas)
{
    enc_cierra_indice();
    s_indice = new std::map<const bigpilar_t *, std::vector<trozo_viga_t *>>();
    s_indice_vigas = vigas;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi->num_trozos_viga == 0) continue;
        bigpilar_t *bo = pilar_de_apoyo(vi_apoyo_origen(vi));
        bigpilar_t *be = pilar_de_apoyo(vi_apoyo_extremo(vi));
        if (bo != NULL) (*s_indice)[bo].push_back(vi->trozos_viga[0]);
        if (be != NULL && be != bo) (*s_indice)[be].push_back(vi->trozos_viga[vi->num_trozos_viga - 1]);
    }
}

void enc_cierra_indice(void)
{
    // Works with no index open too, as enc_abre_indice relies on when it starts afresh.
    delete s_indice;
    s_indice = NULL;
    s_indice_vigas = NULL;
}

/* ---------------------------------------------------------------- entry lists */

static BOOL saltada(const viga_t *vi, BOOL soloMuros)
{
    if (m_viga_filtro_encuentro != NULL && vi != m_viga_filtro_encuentro) return CIERTO;
    return soloMuros && !es_muro(vi);
}

// The sides of a passing beam when it has no stored outline: its axis
// moved by its half-widths.
static void lados_de_eje(viga_t *vi, punto_t *o[2], punto_t *e[2])
{
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    const punto_t *po = vi_punto_origen(vi), *pe = vi_punto_extremo(vi);
    // Index 0 is the left side and 1 the right, looking from origin to end. A beam from (0, 0) to
    // (5, 0) with half-widths 0.15 gets left points at y = 0.15 and right points at y = -0.15.
    const double a = p_angulo(po, pe), s = sin(a), c = cos(a);
    o[0] = p_crea(po->x - s * izq, po->y + c * izq);
    e[0] = p_crea(pe->x - s * izq, pe->y + c * izq);
    o[1] = p_crea(po->x + s * der, po->y - c * der);
    e[1] = p_crea(pe->x + s * der, pe->y - c * der);
}

static void vias_pasante(viga_t *vi, trozo_viga_t *trv, apoyo_t *ap, lista_t *lista)
{
    const punto_t *pa = ap_punto(ap);
    // A passing beam leaves the support in two directions, so it gets two entries: a towards its
    // end, b towards its origin.
    via_t *a = via_nueva(vi, trv, 0, p_angulo(pa, vi_punto_extremo(vi)), pa);
    via_t *b = via_nueva(vi, trv, 0, p_angulo(pa, vi_punto_origen(vi)), pa);
    punto_t *o[2], *e[2];
    if (tiene_contorno(vi, CIERTO) && tiene_contorno(vi, FALSO)) {
        for (int i = 0; i < 2; i++) {
            o[i] = p_copia(&vi->puntos_org[i]);
            e[i] = p_copia(&vi->puntos_ext[i]);
        }
    } else {
        lados_de_eje(vi, o, e);
    }
    a->puntos[0] = o[0];
    a->puntos[1] = e[0];
    a->puntos[2] = o[1];
    a->puntos[3] = e[1];
    // Seen backwards the beam's right side becomes b's left and each side starts at the other end,
    // hence this order. They are copies because each entry frees its own points.
    b->puntos[0] = p_copia(e[1]);
    b->puntos[1] = p_copia(o[1]);
    b->puntos[2] = p_copia(e[0]);
    b->puntos[3] = p_copia(o[0]);
    if (vi->num_puntos_esp == 4 && vi->puntos_esp != NULL) {
        for (int i = 0; i < 4; i++) {
            // Web points are stored as left origin, left end, right origin, right end; reading
            // them from the last to the first gives the same four for the opposite direction.
            a->puntos_esp[i] = p_copia(&vi->puntos_esp[i]);
            b->puntos_esp[i] = p_copia(&vi->puntos_esp[3 - i]);
        }
    }
    inserta_ordenada(a, lista);
    inserta_ordenada(b, lista);
}

// Returns a list the caller frees with enc_libera_vias. *n counts beams, not entries: a beam
// ending against a passing beam gives n = 2 and three entries. With soloMuros a column gives an
// empty list, since wall beams there are handled together with the others.
lista_t *enc_vias_de_apoyo(apoyo_t *ap, lista_t *vigas, int *n, struct planta_uni_t *planta, BOOL soloMuros)
{
    lista_t *lista = l_crear();
    int cuenta = 0;
    if (n != NULL) *n = 0;
    ASERTO_PUNTERO(ap);
    if (ap == NULL) return lista;
    (void)planta;
    if (ap_tipo(ap) == APO_PILAR) {
        if (soloMuros) return lista;
        bigpilar_t *bp = pilar_de(ap);
        std::vector<trozo_viga_t *> recogidos;
        trozos_en_pilar(bp, vigas, recogidos);
        lista_t *restantes = l_crear();
        for (trozo_viga_t *t : recogidos)
            if (!saltada(trv_viga(t), soloMuros)) l_insertar_cola(t, restantes);
        trozo_viga_t *inicial = (trozo_viga_t *)l_cabeza(restantes), *anterior = NULL;
        while (!l_vacia(restantes)) {
            nodo_lista_t *nd = NULL;
            // At a column the order comes from walking round it with pa_siguiente_trozo, not from
            // the angles. When that finds no next piece the first one left is taken, so the loop
            // still shortens the list and ends.
            if (anterior == NULL || l_longitud(restantes) == 1) nd = l_primero(restantes);
            else nd = pa_siguiente_trozo(ap, restantes, anterior, inicial, CIERTO);
            if (nd == NULL) nd = l_primero(restantes);
            trozo_viga_t *t = (trozo_viga_t *)l_extraer(nd, restantes);
            anterior = t;
            viga_t *vi = trv_viga(t);
            const BOOL empieza = pilar_de_apoyo(vi_apoyo_origen(vi)) == bp;
            const BOOL acaba = pilar_de_apoyo(vi_apoyo_extremo(vi)) == bp;
            if (!empieza && !acaba) {
                char m[96];
                snprintf(m, sizeof m, " ENCUENTRO EN PILAR [%g,%g]", ap_punto(ap)->x, ap_punto(ap)->y);
                error_interno_msg("via", MODULO_FUENTE, __LINE__, m, FALSO);
                break;
            }
            const punto_t *lejos = empieza ? vi_punto_extremo(vi) : vi_punto_origen(vi);
            const punto_t *cerca = empieza ? vi_punto_origen(vi) : vi_punto_extremo(vi);
            // The reference is the column point nearest the beam's far end, not the support point.
            punto_t *ref = bp != NULL ? bp_punto_mas_cercano(lejos, bp) : p_copia(ap_punto(ap));
            via_t *v = via_nueva(vi, t, empieza ? 1 : 2, p_angulo(cerca, lejos), ref);
            p_libera(ref);
            // Inserting at the head reverses the walk: the piece picked last becomes the first
            // entry.
            l_insertar_cabeza(v, lista);
            cuenta++;
        }
        l_destruir(restantes);
        if (n != NULL) *n = cuenta;
        return lista;
    }
    std::vector<const viga_t *> vistas;
    const lista_t *trozos = ap_trozos(ap);
    for (nodo_lista_t *nd = trozos != NULL ? l_primero(trozos) : NULL; nd != NULL; nd = l_siguiente(nd, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(nd);
        viga_t *vi = trv_viga(t);
        if (vi == NULL || vi->num_trozos_viga == 0 || saltada(vi, soloMuros)) continue;
        BOOL repetida = FALSO;
        // A passing beam has two pieces at the support, so beams already met are skipped;
        // otherwise it would be counted twice and get four entries.
        for (const viga_t *w : vistas) repetida = repetida || w == vi;
        if (repetida) continue;
        vistas.push_back(vi);
        BOOL empieza = ap_igual_apoyo(vi_apoyo_origen(vi), ap);
        BOOL acaba = !empieza && ap_igual_apoyo(vi_apoyo_extremo(vi), ap);
        // A wall beam may have a piece here though neither of its end supports is this one. If an
        // end of super type APO_NADA passes cv_encuentro_no_alineado, that end is taken as
        // standing here; otherwise the beam counts as passing.
        if (!empieza && !acaba && es_muro(vi)) {
            if (ap_super_tipo(vi_apoyo_origen(vi)) == APO_NADA &&
                cv_encuentro_no_alineado(vi_punto_origen(vi), vi_apoyo_origen(vi), CIERTO, vigas))
                empieza = CIERTO;
            else if (ap_super_tipo(vi_apoyo_extremo(vi)) == APO_NADA &&
                     cv_encuentro_no_alineado(vi_punto_extremo(vi), vi_apoyo_extremo(vi), CIERTO, vigas))
                acaba = CIERTO;
        }
        cuenta++;
        if (empieza || acaba) {
            const punto_t *cerca = empieza ? vi_punto_origen(vi) : vi_punto_extremo(vi);
            const punto_t *lejos = empieza ? vi_punto_extremo(vi) : vi_punto_origen(vi);
            via_t *v = via_nueva(vi, t, empieza ? 1 : 2, p_angulo(cerca, lejos), ap_punto(ap));
            v->es_muro = es_muro(vi) && !soloMuros ? 1 : 0;
            inserta_ordenada(v, lista);
        } else {
            const int32_t antes = l_longitud(lista);
            vias_pasante(vi, t, ap, lista);
            for (nodo_lista_t *m = l_primero(lista); m != NULL && antes >= 0; m = l_siguiente(m, lista)) {
                via_t *v = (via_t *)l_dato(m);
                // Both entries of the passing beam need the mark, and they may lie apart in the
                // ordered list, so the whole list is searched.
                if (v->viga == vi) v->es_muro = es_muro(vi) && !soloMuros ? 1 : 0;
            }
        }
    }
    if (n != NULL) *n = cuenta;
    return lista;
}

/* ---------------------------------------------------------------- column crossings */

punto_t *enc2_corte_pilar(const punto_t *p, const punto_t *q, struct bigpilar_t *bp, BOOL masCercano)
{
    if (p == NULL || q == NULL || bp == NULL || p_igual(p, q)) return NULL;
    // Crosses the line from p to q with the column outline and picks by distance to q. With
    // crossings at (-0.2, 0) and (0.2, 0) and q at (5, 0), masCercano gives (0.2, 0), the face the
    // beam leaves by, and otherwise (-0.2, 0), the back one.
    lista_t *cortes = bp_contorno(p, q, 1, bp);
    const punto_t *mejor = NULL;
    double dm = 0.0;
    for (nodo_lista_t *n = cortes != NULL ? l_primero(cortes) : NULL; n != NULL; n = l_siguiente(n, cortes)) {
        const punto_t *c = (const punto_t *)l_dato(n);
        if (!finito(c)) continue;
        const double d = p_dist2(c, q);
        if (mejor == NULL || (masCercano ? d < dm : d > dm)) {
            mejor = c;
            dm = d;
        }
    }
    punto_t *r = NULL;
    if (mejor != NULL) {
        // The crossing is dropped onto the line again so that rounding does not leave it beside
        // it. The result is a point of its own, since mejor dies with the list of crossings below.
        r = p_pie_normal(mejor, p, q);
        if (r == NULL) r = p_copia(mejor);
        else if (p_dist2(r, mejor) >= 1e-8) {
            // The foot is reported and still taken: it lies on the line.
            ASERTO(p_dist2(r, mejor) < 1e-8);
        }
    }
    if (cortes != NULL) l_destruir_con_datos((l_destructor_t)p_libera, cortes);
    return r;
}

punto_t *enc_punto_trasero_pilar(double semiIzq, double semiDer, const punto_t *desde, const punto_t *hasta,
                                 struct bigpilar_t *bp, const punto_t *despIzq, const punto_t *despDer)
{
    ASERTO((despIzq == NULL) == (despDer == NULL));
    if (desde == NULL || hasta == NULL || bp == NULL || p_igual(desde, hasta)) return NULL;
    // Looks for the point of the axis level with the back of the column: the column point farthest
    // from the beam's far end, dropped onto the axis.
    punto_t *lejos = bp_punto_mas_lejano(hasta, bp);
    if (lejos == NULL) return NULL;
    punto_t *r = p_pie_normal(lejos, desde, hasta);
    if (r != NULL) {
        const double semi = p_lado_recta(lejos, desde, hasta) ? semiDer : semiIzq;
        // That point serves only if the beam is wide enough to cover it: with a half-width of 0.15
        // on its side, a point 0.30 off the axis is refused and the farthest crossing with the
        // column is tried instead.
        if (p_modulo2(r, lejos) > semi) {
            p_libera(r);
            r = NULL;
            if (despIzq == NULL || despDer == NULL) {
                r = enc2_corte_pilar(desde, hasta, bp, FALSO);
            } else {
                const punto_t *d[2] = {despDer, despIzq};
                for (int i = 0; i < 2 && r == NULL; i++) {
                    punto_t *a = suma(desde, d[i]), *b = suma(hasta, d[i]);
                    // The right side line is tried before the left, and the first that meets the
                    // column decides; its crossing goes back onto the axis. If neither meets it
                    // the result is NULL and the caller starts from the axis end.
                    punto_t *c = enc2_corte_pilar(a, b, bp, FALSO);
                    if (c != NULL) {
                        r = p_pie_normal(c, desde, hasta);
                        p_libera(c);
                    }
                    p_libera(a);
                    p_libera(b);
                }
            }
        }
    }
    p_libera(lejos);
    return r;
}

/* ---------------------------------------------------------------- stored closing points */

punto_t *enc2_punto_cierre_guardado(const via_t *via, int lado)
{
    if (via == NULL || via->viga == NULL || via->extremo == 0) return NULL;
    const viga_t *vi = via->viga;
    const BOOL org = via->extremo == 1;
    const uint16_t ns = org ? vi->num_seg_org : vi->num_seg_ext;
    const segViga_t *segs = org ? vi->segs_org : vi->segs_ext;
    const uint16_t np = org ? vi->num_puntos_org : vi->num_puntos_ext;
    const punto_t *pts = org ? vi->puntos_org : vi->puntos_ext;
    if (segs == NULL || pts == NULL) return NULL;
    // Segments number the sides in the beam's own direction, 0 left and 1 right. An entry at the
    // far end looks the other way, so its left (0) is stored as 1.
    const int buscado = org ? lado : 1 - lado;
    for (uint16_t i = 0; i < ns; i++)
        if (segs[i].org == buscado) return segs[i].ext < np ? p_copia(&pts[segs[i].ext]) : NULL;
    return NULL;
}

/* ---------------------------------------------------------------- side lines */

void enc_calcula_lados(lista_t *lista, viga_t *vi, int modo, apoyo_t *ap, struct planta_uni_t *planta,
                       BOOL conMuros)
{
    (void)planta;
    if (lista == NULL || ap == NULL) return;
    // For each entry, decides which sides are computed anew from the axis and widths and which are
    // taken from the stored outline, then fills side lines, closing points and web lines. Passing
    // entries keep the lines they were made with.
    const int32_t nv = l_longitud(lista);
    const int8_t tipoAp = m_viga_filtro_encuentro != NULL ? ap_super_tipo(ap) : ap_tipo(ap);
    const BOOL enPilar = ap_tipo(ap) == APO_PILAR;
    bigpilar_t *bp = tipoAp == APO_PILAR ? pilar_de(ap) : NULL;
    BOOL ladoIzq = FALSO, ladoDer = FALSO;
    int pos = 0;
    for (nodo_lista_t *nd = l_primero(lista); nd != NULL; nd = l_siguiente(nd, lista)) {
        via_t *v = (via_t *)l_dato(nd);
        viga_t *w = v->viga;
        pos++;
        // CIERTO means computed anew. The beam asked for gets both sides, and so does every beam
        // in mode 2; with just two entries the other beam is redone in mode 0 alone.
        if (w == vi || modo == 2) {
            ladoIzq = ladoDer = CIERTO;
        } else if (nv == 2) {
            ladoIzq = ladoDer = modo == 0 ? CIERTO : FALSO;
        } else if (nv >= 3) {
            // Here the list must be the beam, the next entry and the previous one. The next one
            // faces the beam with its right side, the previous one with its left, and only that
            // side is redone.
            if (pos == 2) {
                ladoIzq = FALSO;
                ladoDer = CIERTO;
            } else if (pos == 3) {
                ladoIzq = CIERTO;
                ladoDer = FALSO;
            } else {
                ASERTO(pos == 2 || pos == 3);
                ladoIzq = ladoDer = FALSO;
            }
        }
        BOOL izq = ladoIzq, der = ladoDer;
        // In the round that must not touch wall beams, one with both outlines already written
        // keeps its sides, so the others are joined to the lines it really has.
        if (!conMuros && w != vi && es_muro(w) && tiene_contorno(w, CIERTO) && tiene_contorno(w, FALSO))
            izq = der = FALSO;
        if (v->extremo == 0) {
            if (!(vi_tipo_con_canto(vi_tipo(w)) || es_muro(w)))
                for (punto_t *&p : v->puntos_esp) enc2_pon(&p, NULL);
            v->esp_fijo[0] = v->esp_fijo[1] = 1;
            continue;
        }
        const BOOL org = v->extremo == 1;
        // A kept side needs the stored outline of this end.
        if (!tiene_contorno(w, org)) izq = der = CIERTO;
        // Everything is dropped before being filled again, so a slot left empty below means that
        // this entry has no such point.
        for (punto_t *&p : v->puntos) enc2_pon(&p, NULL);
        for (punto_t *&p : v->puntos_cierre) enc2_pon(&p, NULL);
        for (punto_t *&p : v->puntos_esp) enc2_pon(&p, NULL);

        double semiIzq = 0, semiDer = 0;
        vi_anchos(w, &semiIzq, &semiDer);
        // An entry at the far end looks back along the beam, so the beam's left half-width lies on
        // the entry's right.
        if (!org) std::swap(semiIzq, semiDer);
        // A beam with hardly any width gets 0.0005 on each side, so that its two side lines do not
        // fall on each other.
        if (vi_ancho(w) < 0.001) semiIzq = semiDer = 0.0005;
        const double s = sin(v->angulo), c = cos(v->angulo);
        // Displacements square to the entry's direction. Pointing along +y with half-widths 0.15,
        // the left one is (-0.15, 0) and the right one (0.15, 0).
        punto_t despIzq{-s * semiIzq, c * semiIzq}, despDer{s * semiDer, -c * semiDer};
        const punto_t *cerca = org ? vi_punto_origen(w) : vi_punto_extremo(w);
        const punto_t *lejos = org ? vi_punto_extremo(w) : vi_punto_origen(w);
        punto_t *tr = NULL;
        if (bp != NULL && (izq || der))
            tr = enc_punto_trasero_pilar(semiIzq, semiDer, cerca, lejos, bp, &despIzq, &despDer);
        // At a column the sides start from its back point when there is one, so that they can
        // cross the whole column before being cut at its outline.
        const punto_t *base = tr != NULL ? tr : cerca;
        const punto_t *po = org ? w->puntos_org : w->puntos_ext;
        const punto_t *pe = org ? w->puntos_ext : w->puntos_org;
        const BOOL hayOtro = tiene_contorno(w, !org);
        if (izq) {
            v->puntos[0] = suma(base, &despIzq);
            v->puntos[1] = suma(lejos, &despIzq);
        } else {
            v->puntos[0] = p_copia(&po[org ? 0 : 1]);
            // Stored points are in the beam's direction, hence the swapped index at the far end.
            // When the other end has no outline yet, the far point comes from the axis and the
            // width.
            v->puntos[1] = hayOtro ? p_copia(&pe[org ? 0 : 1]) : suma(lejos, &despIzq);
        }
        if (der) {
            v->puntos[2] = suma(base, &despDer);
            v->puntos[3] = suma(lejos, &despDer);
        } else {
            v->puntos[2] = p_copia(&po[org ? 1 : 0]);
            v->puntos[3] = hayOtro ? p_copia(&pe[org ? 1 : 0]) : suma(lejos, &despDer);
        }
        // Closing points at a column.
        if (bp != NULL) {
            const BOOL rec[2] = {izq, der};
            for (int l = 0; l < 2; l++) {
                punto_t *&ini = v->puntos[2 * l];
                const punto_t *fin = v->puntos[2 * l + 1];
                if (!rec[l]) {
                    v->puntos_cierre[l] = enc2_punto_cierre_guardado(v, l);
                    continue;
                }
                // A side that crosses the column is cut where it leaves it and needs no closing
                // point.
                punto_t *t = enc2_corte_pilar(ini, fin, bp, CIERTO);
                if (t != NULL) {
                    enc2_pon(&ini, t);
                    continue;
                }
                const punto_t *b = tr != NULL ? tr : ap_punto(ap);
                // A side that misses the column needs a closing point to join it to the outline:
                // the crossing of the line from the back point, or from the support point, to the
                // side's start. If that finds nothing, the point it began from is used.
                punto_t *cp = enc2_corte_pilar(b, ini, bp, CIERTO);
                if (cp == NULL) {
                    if (tr == NULL) ASERTO(ap_super_tipo(ap) == APO_VIGA_D2);
                    cp = p_copia(b);
                }
                v->puntos_cierre[l] = cp;
            }
        }
        // Web lines.
        const BOOL conCanto = es_muro(w) || vi_tipo_con_canto(vi_tipo(w));
        // A beam that would carry no web lines still gets them when one of its end supports is a
        // beam support with a flanged beam.
        BOOL alaPorApoyo = FALSO;
        if (!conCanto) {
            for (apoyo_t *a : {vi_apoyo_origen(w), vi_apoyo_extremo(w)})
                if (a != NULL && ap_tipo(a) == APO_VIGA && ap_hay_viga_con_alas(a)) alaPorApoyo = CIERTO;
        }
        v->esp_fijo[0] = v->esp_fijo[1] = 1;
        if (conCanto || alaPorApoyo) {
            const BOOL rec[2] = {izq, der};
            BOOL conAla[2] = {FALSO, FALSO};
            for (int l = 0; l < 2; l++) {
                punto_t *&w0 = v->puntos_esp[2 * l];
                punto_t *&w1 = v->puntos_esp[2 * l + 1];
                if (rec[l]) {
                    const double ala = (l == 0) == (org != 0) ? vi_ala_izquierda(w) : vi_ala_derecha(w);
                    if (conCanto && ala > 0) {
                        // The web line is the side moved inwards by the flange: along +x, a left
                        // side at y = 0.30 with a flange of 0.15 gives a web at y = 0.15. The sign
                        // turns the right side inwards too.
                        const double sg = l == 0 ? -1.0 : 1.0;
                        punto_t d{sg * ala * -s, sg * ala * c};
                        w0 = suma(v->puntos[2 * l], &d);
                        w1 = suma(v->puntos[2 * l + 1], &d);
                        v->esp_fijo[l] = 0;
                        conAla[l] = CIERTO;
                    } else {
                        w0 = p_copia(v->puntos[2 * l]);
                        w1 = p_copia(v->puntos[2 * l + 1]);
                        // Without a flange the web follows the side. At a column it is fixed when
                        // the side was cut at the outline, and free when a closing point was
                        // needed.
                        v->esp_fijo[l] = enPilar ? (v->puntos_cierre[l] == NULL ? 1 : 0) : 0;
                    }
                } else {
                    if (w->num_puntos_esp == 4 && w->puntos_esp != NULL) {
                        static const int ind[2][2][2] = {{{0, 1}, {2, 3}}, {{3, 2}, {1, 0}}};
                        const int k = org ? 0 : 1;
                        // The table picks the stored web points of this side, near end first; at
                        // the far end left and right change places and so do start and finish.
                        w0 = p_copia(&w->puntos_esp[ind[k][l][0]]);
                        w1 = p_copia(&w->puntos_esp[ind[k][l][1]]);
                    }
                    if (!enPilar) v->esp_fijo[l] = 0;
                    else if (nv != 2) v->esp_fijo[l] = 1;
                    else v->esp_fijo[l] = w0 != NULL && bp != NULL && bp_punto_en_contorno(w0, bp) ? 1 : 0;
                }
            }
            if (enPilar && bp != NULL)
                for (int l = 0; l < 2; l++)
                    if (rec[l] && conAla[l] && v->puntos_esp[2 * l] != NULL) {
                        // A flanged web lies inside the side, so it has its own crossing with the
                        // column. Once cut there it is fixed; without a crossing it stays free.
                        punto_t *t = enc2_corte_pilar(v->puntos_esp[2 * l], v->puntos_esp[2 * l + 1], bp, CIERTO);
                        if (t != NULL) {
                            enc2_pon(&v->puntos_esp[2 * l], t);
                            v->esp_fijo[l] = 1;
                        }
                    }
        }
        if (tr != NULL) p_libera(tr);
    }
}

/* ---------------------------------------------------------------- write-back */

// The edge of a shear wall at one side of an entry: start and web start
// move onto it when it lies on the side.
static void ajusta_borde_pantalla(via_t *v, pantalla_uni_t *paun, apoyo_t *ap, struct planta_uni_t *planta)
{
    viga_t *w = v->viga;
    apoyo_t *lejos = v->extremo == 1 ? vi_apoyo_extremo(w) : vi_apoyo_origen(w);
    (void)ap;
    for (int l = 0; l < 2; l++) {
        punto_t *ini = v->puntos[2 * l], *fin = v->puntos[2 * l + 1];
        if (ini == NULL || fin == NULL) continue;
        punto_t e{ini->x, ini->y};
        paun_punto_borde(paun, NULL, lejos, ini, fin, planta, FALSO, CIERTO, &e);
        // The edge point is taken only if it lies between the side's start and finish, so a side
        // can be shortened but never lengthened or turned round.
        if (p_igual(&e, ini) || !p_contenido(&e, ini, fin)) continue;
        p_asigna(e.x, e.y, ini);
        // The side now starts at the wall edge, so a closing point worked out for the old start no
        // longer belongs to the outline.
        enc2_pon(&v->puntos_cierre[l], NULL);
        punto_t *w0 = v->puntos_esp[2 * l], *w1 = v->puntos_esp[2 * l + 1];
        if (w0 == NULL || w1 == NULL) continue;
        punto_t f{w0->x, w0->y};
        paun_punto_borde(paun, NULL, lejos, w0, w1, planta, FALSO, CIERTO, &f);
        if (!p_igual(&f, w0) && p_contenido(&f, w0, w1)) p_asigna(f.x, f.y, w0);
    }
}

static int32_t posicion_viga(const viga_t *vi, struct planta_uni_t *planta)
{
    lista_t *vigas = planta != NULL ? pl_vigas(planta) : NULL;
    int32_t i = 0;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        i++;
        if (l_dato(n) == vi) return i;
    }
    // Positions count from 1. A beam not in the floor's list is given the place after the last: 13
    // for a list of 12.
    return (vigas != NULL ? l_longitud(vigas) : 0) + 1;
}

// Replaces the end outline of each beam that starts or ends here: two side starts, up to two
// closing points and the segments that close it. Passing beams are skipped, as they have no end at
// this support, and wall beams too unless conMuros is set.
void enc_asigna_contornos(lista_t *lista, apoyo_t *ap, int16_t comprobar, struct planta_uni_t *planta,
                          BOOL conMuros)
{
    if (lista == NULL || ap == NULL) return;
    const int32_t nv = l_longitud(lista);
    const int8_t tipoAp = m_viga_filtro_encuentro != NULL ? ap_super_tipo(ap) : ap_tipo(ap);
    pantalla_uni_t *paun = NULL;
    if (enc_en_borde_pant()) {
        for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista))
            if (vi_tipo(((via_t *)l_dato(n))->viga) != VPIL_PANTALLA) {
                paun = ap_pantalla(ap, planta);
                break;
            }
    }
    for (nodo_lista_t *nd = l_primero(lista); nd != NULL; nd = l_siguiente(nd, lista)) {
        via_t *v = (via_t *)l_dato(nd);
        viga_t *w = v->viga;
        if (v->extremo != 1 && v->extremo != 2) continue;
        if (es_muro(w) && !conMuros) continue;
        if (v->puntos[0] == NULL || v->puntos[2] == NULL) continue;
        if (paun != NULL && vi_tipo(w) != VPIL_PANTALLA) ajusta_borde_pantalla(v, paun, ap, planta);
        const BOOL org = v->extremo == 1;
        // Zero-width beam at a column: both starts on one side line.
        if (vi_ancho(w) < 0.001 && ap_tipo(ap) == APO_PILAR && p_dist2(v->puntos[0], v->puntos[2]) > 0.0025 &&
            v->puntos[1] != NULL && v->puntos[3] != NULL) {
            // The right start slides along its own line until it is level with the left one; if
            // that gives no point on the segment, the left start slides level with the right one
            // instead.
            punto_t *f = p_pie_normal_segmento(v->puntos[0], v->puntos[2], v->puntos[3]);
            if (f != NULL) enc2_pon(&v->puntos[2], f);
            else if ((f = p_pie_normal_segmento(v->puntos[2], v->puntos[0], v->puntos[1])) != NULL)
                enc2_pon(&v->puntos[0], f);
        }
        const uint16_t nc = (uint16_t)((v->puntos_cierre[0] != NULL) + (v->puntos_cierre[1] != NULL));
        const uint16_t np = (uint16_t)(2 + nc);
        uint16_t &numP = org ? w->num_puntos_org : w->num_puntos_ext;
        punto_t *&pts = org ? w->puntos_org : w->puntos_ext;
        if (pts == NULL || numP != np) {
            punto_t *nuevo = (punto_t *)mem_malloc(np * sizeof(punto_t));
            if (pts != NULL) mem_free(pts);
            pts = nuevo;
            numP = np;
        }
        // Outline points go in the beam's direction, left first; a far-end entry sees left and
        // right exchanged.
        pts[0] = org ? *v->puntos[0] : *v->puntos[2];
        pts[1] = org ? *v->puntos[2] : *v->puntos[0];
        segViga_t segs[2];
        uint16_t ns = 0;
        uint8_t k = 2;
        for (int l = 0; l < 2; l++)
            if (v->puntos_cierre[l] != NULL) {
                pts[k] = *v->puntos_cierre[l];
                // Each closing segment runs from its side's start to the closing point. For a
                // far-end entry closed on its left alone, the closing point is number 2 and the
                // segment goes from 1 to 2; enc2_punto_cierre_guardado reads it back by the same
                // rule.
                segs[ns].org = (uint8_t)(org ? l : 1 - l);
                segs[ns].ext = k;
                ns++;
                k++;
            }
        if (nc == 0) {
            BOOL cierra = FALSO;
            if (tipoAp == APO_NADA) {
                cierra = CIERTO;
            } else if (tipoAp == APO_VIGA) {
                const via_t *ant = (const via_t *)l_dato(l_anterior_circular(nd, lista));
                const via_t *sig = (const via_t *)l_dato(l_siguiente_circular(nd, lista));
                // An end lying between two passing entries is closed across, except with three
                // entries: there the beam meets a single passing beam and its outline stays open
                // towards it.
                if (ant->extremo == 0 && sig->extremo == 0 && nv != 3) cierra = CIERTO;
                if (conMuros && nv == 1) cierra = CIERTO;
            }
            if (cierra) {
                segs[0].org = 0;
                segs[0].ext = 1;
                ns = 1;
            }
        }
        uint16_t &numS = org ? w->num_seg_org : w->num_seg_ext;
        segViga_t *&sg = org ? w->segs_org : w->segs_ext;
        if (ns == 0) {
            if (sg != NULL) mem_free(sg);
            sg = NULL;
            numS = 0;
        } else {
            if (sg == NULL || numS != ns) {
                segViga_t *nuevo = (segViga_t *)mem_malloc(ns * sizeof(segViga_t));
                if (sg != NULL) mem_free(sg);
                sg = nuevo;
                numS = ns;
            }
            for (uint16_t i = 0; i < ns; i++) sg[i] = segs[i];
        }
        if (v->puntos_esp[0] != NULL) {
            if (w->num_puntos_esp != 4 || w->puntos_esp == NULL) {
                punto_t *e = (punto_t *)mem_malloc(4 * sizeof(punto_t));
                // The four web points cover both ends but only this end is known now, so the
                // others hold -DBL_MAX until the encounter at the other support fills them.
                for (int i = 0; i < 4; i++) e[i] = punto_t{-DBL_MAX, -DBL_MAX};
                punto_t *viejo = vi_asigna_puntos_esp(e, 4, w);
                if (viejo != NULL) mem_free(viejo);
            }
            if (org) {
                // Just this end's two points are written, so what the other end's encounter left
                // in the array survives.
                w->puntos_esp[0] = *v->puntos_esp[0];
                if (v->puntos_esp[2] != NULL) w->puntos_esp[2] = *v->puntos_esp[2];
            } else {
                if (v->puntos_esp[2] != NULL) w->puntos_esp[1] = *v->puntos_esp[2];
                w->puntos_esp[3] = *v->puntos_esp[0];
            }
        }
        // The check comes after the write-back and needs the whole outline. A bad one is reported
        // but stays in the beam, and nothing is reported while beams are being deleted.
        if (comprobar && !cv_contorno_valido(w) && !testce_borrando_vigas()) {
            const punto_t *o = vi_punto_origen(w), *e = vi_punto_extremo(w);
            di_DlogError("#827#", 0, (int)posicion_viga(w, planta), o->x, o->y, e->x, e->y);
        }
    }
}

/* ---------------------------------------------------------------- the encounter */

static via_t *via_de(lista_t *lista, const viga_t *vi, nodo_lista_t **nodo)
{
    // Finds the beam's first entry; for a passing beam that is one of its two.
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista))
        if (((via_t *)l_dato(n))->viga == vi) {
            if (nodo != NULL) *nodo = n;
            return (via_t *)l_dato(n);
        }
    return NULL;
}

static BOOL trozos_divergen(const via_t *a, const via_t *b, apoyo_t *ap)
{
    const trozo_viga_t *ta = a->trozo, *tb = b->trozo;
    if (ta == NULL || tb == NULL) return CIERTO;
    const BOOL mismos = (ap_igual_apoyo(ta->apOrg, tb->apOrg) && ap_igual_apoyo(ta->apExt, tb->apExt)) ||
                        (ap_igual_apoyo(ta->apOrg, tb->apExt) && ap_igual_apoyo(ta->apExt, tb->apOrg));
    if (!mismos) return CIERTO;
    (void)ap;
    if (a->puntos[1] == NULL || b->puntos[3] == NULL || a->puntos[0] == NULL || b->puntos[2] == NULL) return CIERTO;
    // Compares the gap between the facing sides, a's left and b's right, at both ends. Two beams
    // between the same supports with a gap of 0.10 near and 0.10 far do not diverge, so the caller
    // does not join them; beams with different supports always count as diverging.
    return p_dist2(a->puntos[1], b->puntos[3]) > p_dist2(a->puntos[0], b->puntos[2]) ? CIERTO : FALSO;
}

// With vi, only that beam and its neighbours on either side are worked on. Without it all entries
// are, which with three or more of them requires mode 2. The outlines of the beams change in
// place; vigas must hold the beams that reach a column.
void enc_calcula_encuentro(apoyo_t *ap, viga_t *vi, int modo, lista_t *vigas, int16_t comprobar,
                           struct planta_uni_t *planta)
{
    ASERTO_PUNTERO(ap);
    if (ap == NULL) return;
    const BOOL enPilar = ap_tipo(ap) == APO_PILAR;
    // Wall beams go first so that the second round finds their outlines written and fits the other
    // beams to them. At a column the first round has no entries and the second one writes the wall
    // beams as well.
    for (int etapa = 1; etapa <= 2; etapa++) {
        const BOOL soloMuros = etapa == 1;
        const BOOL conMuros = soloMuros || enPilar;
        int n = 0;
        lista_t *lista = enc_vias_de_apoyo(ap, vigas, &n, planta, soloMuros);
        if (l_vacia(lista)) {
            enc_libera_vias(lista);
            continue;
        }
        if (vi != NULL) {
            nodo_lista_t *nv = NULL;
            via_t *propia = via_de(lista, vi, &nv);
            if (es_muro(vi) || etapa == 2) ASERTO(propia != NULL);
            if (etapa == 1 && !es_muro(vi)) ASERTO(propia == NULL);
            if (propia == NULL) {
                enc_libera_vias(lista);
                // A beam that is not a wall is rightly absent from the first round and waits for
                // the second; absent from its own round, there is nothing to compute.
                if (etapa == 2 || es_muro(vi)) return;
                continue;
            }
            lista_t *trabajo = l_crear();
            l_insertar_cola(propia, trabajo);
            nodo_lista_t *sig = l_siguiente_circular(nv, lista);
            nodo_lista_t *ant = l_anterior_circular(nv, lista);
            if (l_longitud(lista) >= 2 && sig != nv) l_insertar_cola(l_dato(sig), trabajo);
            // The order beam, next, previous is what enc_calcula_lados and the pair loop count on.
            // With two entries the next is also the previous, so it goes in once.
            if (l_longitud(lista) >= 3 && ant != nv && ant != sig) l_insertar_cola(l_dato(ant), trabajo);
            // Entries not chosen are freed here, since the old list is destroyed without its data.
            // n still counts all the beams at the support.
            for (nodo_lista_t *m = l_primero(lista); m != NULL; m = l_siguiente(m, lista))
                if (l_buscar(l_condicion_igual, l_dato(m), trabajo) == NULL) via_libera((via_t *)l_dato(m));
            l_destruir(lista);
            lista = trabajo;
        }
        if (vi == NULL && modo != 2 && l_longitud(lista) >= 3) {
            // Without a beam only mode 2 may meet three or more entries.
            ASERTO(vi != NULL || modo == 2 || l_longitud(lista) < 3);
            enc_libera_vias(lista);
            return;
        }
        enc_calcula_lados(lista, vi, modo, ap, planta, conMuros);

        lista_t *unidas = lista, *sinAncho = NULL;
        const int8_t st = ap_super_tipo(ap);
        if (n != 1 && (st == APO_VIGA_D2 || st == APO_VIGA_D1)) {
            BOOL todas = CIERTO;
            for (nodo_lista_t *m = l_primero(lista); m != NULL; m = l_siguiente(m, lista))
                todas = todas && ((via_t *)l_dato(m))->extremo != 0;
            if (todas) {
                unidas = l_crear();
                sinAncho = l_crear();
                for (nodo_lista_t *m = l_primero(lista); m != NULL; m = l_siguiente(m, lista)) {
                    via_t *v = (via_t *)l_dato(m);
                    apoyo_t *ao = vi_apoyo_origen(v->viga), *ae = vi_apoyo_extremo(v->viga);
                    const BOOL ref = (ap_super_tipo(ao) == APO_VIGA_D2 && ap_igual_apoyo(ao, ap)) ||
                                     (ap_super_tipo(ae) == APO_VIGA_D2 && ap_igual_apoyo(ae, ap));
                    // Beams of no width that refer to this support are kept out of the joining,
                    // where they have no sides to offer, and are fitted afterwards. They also
                    // leave n, so one remaining beam is not joined to anything.
                    if (vi_ancho(v->viga) == 0.0 && ref) {
                        l_insertar_cola(v, sinAncho);
                        n--;
                    } else {
                        l_insertar_cola(v, unidas);
                    }
                }
            }
        }
        if (n != 1 && !l_vacia(unidas)) {
            double tol = ap_tipo(ap) == APO_VIGA ? 0.8028514559173915 : 0.3490658503988659;
            // The extra pass, trimming against the wall, is made in the second round at supports
            // with a wall beam, after all the joins.
            const int pasadas = etapa == 2 && ap_viga_de_tipo(ap, VMURO_OBRA) != NULL ? 2 : 1;
            int estado = 0;
            const int32_t nu = l_longitud(unidas);
            for (int pasada = 1; pasada <= pasadas; pasada++) {
                // Starting from the last entry closes the circle: three entries give the pairs
                // 3-1, 1-2 and 2-3.
                nodo_lista_t *ant = l_ultimo(unidas);
                int par = 0;
                for (nodo_lista_t *cur = l_primero(unidas); cur != NULL && nu >= 2; cur = l_siguiente(cur, unidas)) {
                    par++;
                    // With a beam given, the first two pairs are previous-beam and beam-next. The
                    // third would join the two neighbours to each other, which is not asked for.
                    if (vi != NULL && par == 3) break;
                    via_t *a_via[2] = {(via_t *)l_dato(ant), (via_t *)l_dato(cur)};
                    ant = cur;
                    if (a_via[0] == a_via[1]) continue;
                    if (a_via[0]->extremo == 0 && a_via[1]->extremo == 0) continue;
                    if (enPilar && !trozos_divergen(a_via[0], a_via[1], ap)) continue;
                    if (pasada == 1) {
                        enc_une_vias(a_via, tol, ap, n, &estado, planta);
                        // Once a join sets estado to 1, the remaining pairs are joined with this
                        // smaller tolerance.
                        if (estado == 1) tol = 0.0872664626;
                    } else {
                        enc_recorta_contra_muro(a_via);
                    }
                }
            }
        }
        if (sinAncho != NULL)
            for (nodo_lista_t *m = l_primero(sinAncho); m != NULL; m = l_siguiente(m, sinAncho))
                enc_ajusta_viga_sin_ancho(ap, (via_t *)l_dato(m), unidas, modo == 2);
        // Uses the full list and not unidas, so that the beams of no width are written back too.
        enc_asigna_contornos(lista, ap, comprobar, planta, conMuros);
        // unidas and sinAncho borrow their entries from lista, so only the lists are destroyed
        // here and the entries are freed once, below.
        if (unidas != lista) l_destruir(unidas);
        if (sinAncho != NULL) l_destruir(sinAncho);
        enc_libera_vias(lista);
    }
}
