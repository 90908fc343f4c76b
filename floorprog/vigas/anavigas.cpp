// anavigas.cpp - the new beams between two supports (see anavigas.h).
#define MODULO_FUENTE "anavigas (VIGAS)"

#include "anavigas.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "confgce.h"
#include "contviga.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "encuentr.h"
#include "entrprol.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "ptv.h"
#include "solvig.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

/* ---------------------------------------------------------------- small tests */

BOOL av_apoyo_proximo(apoyo_t *ap, const punto_t *p)
{
    // Both sides stay squared, which saves a root. The test is strict, so a point exactly at the
    // limit is not near: with a limit of 0.5, a squared distance of 0.25 fails.
    const double d = ep_distancia_proxima();
    return p_dist2(ap_punto(ap), p) < d * d ? CIERTO : FALSO;
}

// The nearness radius depends on what the support rests on, and the distance is measured to the
// support's point, not to the axis of the beam. A missing support or point, activo off or any
// other support type answers FALSO. The limit itself counts as near, unlike in av_apoyo_proximo.
BOOL av_cerca_de_apoyo(const punto_t *p, apoyo_t *ap, BOOL activo)
{
    if (!activo || ap == NULL || p == NULL) return FALSO;
    double radio;
    switch (ap_tipo(ap)) {
    case APO_VIGA: {
        viga_t *vi = ap_viga_principal(ap, FALSO, 255, NULL, NULL);
        if (vi == NULL) return FALSO;
        // Half the width plus a margin of 0.2: a beam 0.30 wide gives a radius of 0.35.
        radio = vi_ancho(vi) / 2.0 + 0.2;
        break;
    }
    case APO_PILAR: {
        bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
        if (bp == NULL) return FALSO;
        if (bp_es_rectangular(bp) || bp_es_metalico(bp)) {
            double dx = 0, dy = 0;
            bp_dimensiones(bp, &dx, &dy);
            // The smaller side rules, so the circle stays inside the rectangle. A column of 0.30
            // by 0.60 gives 0.15, and a point 0.20 away along its long side is not near.
            radio = std::fmin(dx, dy) / 2.0;
        } else {
            radio = bp_radio(bp);
        }
        break;
    }
    default:
        return FALSO;
    }
    return p_dist2(p, ap_punto(ap)) <= radio * radio ? CIERTO : FALSO;
}

// CIERTO means that the new beam from p to q and vi2 can both reach the column without colliding.
// With no beam or no column there is nothing to collide with, so the answer is also CIERTO.
BOOL av_dos_vigas_en_pilar(const punto_t *p, const punto_t *q, double izq, double der, viga_t *vi2, bigpilar_t *bp)
{
    if (vi2 == NULL || bp == NULL) return CIERTO;
    // A beam without width gets 0.0005 on each side, so that its outline keeps four distinct
    // corners for the collision test.
    if (izq + der <= 0) izq = der = 0.0005;
    punto_t po[2], pe[2];
    cv_contorno_viga(p, q, izq, der, &po[0], &po[1], &pe[0], &pe[1]);
    return cv_vigas_chocan(p, q, izq, der, vi2, bp, po, pe) ? FALSO : CIERTO;
}

// Adds the columns at both ends of every beam that meets at a beam support. The caller's list is
// added to, not emptied, and a column shared by several beams enters once. Other support types
// leave it untouched.
void av_pilares_de_apoyo(apoyo_t *ap, lista_t *pilares)
{
    if (ap == NULL || pilares == NULL || ap_tipo(ap) != APO_VIGA) return;
    lista_t *vigas = ap_vigas(ap);
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (apoyo_t *a : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
            if (ap_tipo(a) == APO_PILAR) l_insertar_unico(ap_elemento(a), pilares);
    }
    if (vigas != NULL) l_destruir(vigas);
}

// The beam a beam support lies on (the first of its pieces' beams).
static viga_t *viga_de_apoyo(apoyo_t *ap)
{
    if (ap == NULL) return NULL;
    const int8_t t = ap_tipo(ap);
    // A free end is accepted too, since it also belongs to a piece of some beam. A column answers
    // NULL here, even when beams reach it.
    if (t != APO_VIGA && t != APO_VIGA_D1 && t != APO_NADA) return NULL;
    lista_t *l = ap_trozos(ap);
    if (l == NULL || l_vacia(l)) return NULL;
    return trv_viga((trozo_viga_t *)l_dato(l_primero(l)));
}

/* ---------------------------------------------------------------- dividing a beam */

static void inserta_tras(trozo_viga_t *nuevo, trozo_viga_t *viejo, lista_t *l)
{
    // The new piece goes right behind the one it was cut from, which keeps neighbouring pieces
    // together. If the old piece is not in the list, the new one goes to the tail.
    nodo_lista_t *n = l_buscar(l_condicion_igual, viejo, l);
    if (n != NULL) l_insertar_despues(nuevo, n, l);
    else l_insertar_cola(nuevo, l);
}

static void inserta_en_panyo(trozo_viga_t *nuevo, trozo_viga_t *viejo, panyo_t *pa)
{
    // The change is made on a copy and handed back through pa_asigna_trozos_viga. The copy is
    // destroyed afterwards, so this relies on the panel not holding on to that list.
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    inserta_tras(nuevo, viejo, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

static void quita_de_panyo(trozo_viga_t *t, panyo_t *pa)
{
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    nodo_lista_t *n = l_buscar(l_condicion_igual, t, l);
    if (n != NULL) l_extraer(n, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

// Takes out the node and leaves the data alive. A NULL list or a value that is not in it changes
// nothing.
static void quita_de_lista(void *dato, lista_t *l)
{
    if (l == NULL) return;
    nodo_lista_t *n = l_buscar(l_condicion_igual, dato, l);
    if (n != NULL) l_extraer(n, l);
}

// Cuts the piece nearest to ap in two: a piece A-B becomes A-ap, which is the old object
// shortened, and ap-B, which is new and takes over the same panels and sides. The beam, the
// supports, the floor's list and the panels are all updated together. FALSO comes before any
// change. av_une_viga_dividida is the reverse.
BOOL av_divide_viga(apoyo_t *ap, viga_t *vi, planta_uni_t *planta)
{
    ASERTO_PUNTERO(ap);
    ASERTO_PUNTERO(vi);
    if (ap == NULL || vi == NULL || vi_num_trozos_viga(vi) == 0) return FALSO;
    uint8_t i = 0;
    trozo_viga_t *t = trv_mas_cercano_array(ap_punto(ap), vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
    if (t == NULL) return FALSO;
    // The far end has to be read before t->apExt is overwritten below, because the new piece ends
    // there.
    apoyo_t *fin = trv_extremo(t);
    trozo_viga_t *nuevo = trv_crea(ap, fin, t->panyo1, t->lados[0], t->panyo2, t->lados[1], vi);
    t->apExt = ap;
    const uint16_t n = vi_num_trozos_viga(vi);
    trozo_viga_t **a = (trozo_viga_t **)mem_malloc((n + 1u) * sizeof(trozo_viga_t *));
    // The pieces stay in order from origin to end: cutting the first of two, t and s, gives t,
    // nuevo, s. The array is not freed here, as it passes to the beam.
    for (uint16_t k = 0, j = 0; k < n; k++) {
        a[j++] = vi_trozo_viga(k, vi);
        if (vi_trozo_viga(k, vi) == t) a[j++] = nuevo;
    }
    vi_asigna_trozos_viga(a, (uint16_t)(n + 1), vi);
    ap_anade_trozo(t, ap);
    ap_anade_trozo(nuevo, ap);
    // At the far end the new piece takes the place of the old one, which no longer reaches it. A
    // column support is left as it is.
    if (ap_tipo(fin) != APO_PILAR) {
        lista_t *lf = ap_trozos(fin);
        quita_de_lista(t, lf);
        ap_anade_trozo(nuevo, fin);
    }
    // A piece that lacks a panel on at least one side belongs in pl_sinPanyo, so a piece with a
    // single panel is entered both there and in that panel.
    if (planta != NULL && (nuevo->panyo1 == NULL || nuevo->panyo2 == NULL)) inserta_tras(nuevo, t, pl_sinPanyo(planta));
    if (nuevo->panyo1 != NULL) inserta_en_panyo(nuevo, t, nuevo->panyo1);
    // When both sides are the same panel, the piece must enter its list once, not twice.
    if (nuevo->panyo2 != NULL && nuevo->panyo2 != nuevo->panyo1) inserta_en_panyo(nuevo, t, nuevo->panyo2);
    return CIERTO;
}

// Looks for two consecutive pieces that meet at ap, A-ap and ap-B, stretches the first to A-B and
// frees the second. The support ap loses both pieces but is not freed, so it remains the caller's
// concern. FALSO means that no such pair exists and nothing changed.
BOOL av_une_viga_dividida(apoyo_t *ap, viga_t *vi, planta_uni_t *planta)
{
    if (ap == NULL || vi == NULL) return FALSO;
    const uint16_t n = vi_num_trozos_viga(vi);
    for (uint16_t k = 0; k + 1 < n; k++) {
        trozo_viga_t *t = vi_trozo_viga(k, vi), *s = vi_trozo_viga((uint16_t)(k + 1), vi);
        if (trv_extremo(t) != ap || trv_origen(s) != ap) continue;
        apoyo_t *fin = trv_extremo(s);
        t->apExt = fin;
        lista_t *la = ap_trozos(ap);
        quita_de_lista(t, la);
        quita_de_lista(s, la);
        // The far end swaps s for t, the mirror of what av_divide_viga does there, and again a
        // column is left alone.
        if (ap_tipo(fin) != APO_PILAR) {
            lista_t *lf = ap_trozos(fin);
            nodo_lista_t *m = l_buscar(l_condicion_igual, s, lf);
            if (m != NULL) l_extraer(m, lf);
            ap_anade_trozo(t, fin);
        }
        // The piece s has to leave the floor's list, its panels and the beam's array before
        // trv_libera, or they would keep a pointer to freed memory.
        if (planta != NULL) quita_de_lista(s, pl_sinPanyo(planta));
        if (s->panyo1 != NULL) quita_de_panyo(s, s->panyo1);
        if (s->panyo2 != NULL && s->panyo2 != s->panyo1) quita_de_panyo(s, s->panyo2);
        trozo_viga_t **a = (trozo_viga_t **)mem_malloc((n - 1u) * sizeof(trozo_viga_t *));
        for (uint16_t i = 0, j = 0; i < n; i++)
            if (vi_trozo_viga(i, vi) != s) a[j++] = vi_trozo_viga(i, vi);
        vi_asigna_trozos_viga(a, (uint16_t)(n - 1), vi);
        trv_libera(s);
        return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- crossings */

static BOOL en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, const_cast<void *>(dato), l) != NULL;
}

// Compares the columns and not the supports, so a different support object on the same column also
// counts.
static BOOL pilar_en_lista(const bigpilar_t *bp, lista_t *apoyos)
{
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        if (ap_tipo(ap) == APO_PILAR && ap_elemento(ap) == bp) return CIERTO;
    }
    return FALSO;
}

// Gives the first match in list order. A crossed column is listed twice by av_cruces_pilares, and
// both of its supports start at the same point.
static apoyo_t *apoyo_de_pilar_en_lista(const bigpilar_t *bp, lista_t *apoyos)
{
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        if (ap_tipo(ap) == APO_PILAR && ap_elemento(ap) == bp) return ap;
    }
    return NULL;
}

// The beams of a list that end at column bp (origin's or end's beam).
static BOOL acepta_en_pilar(viga_t *vi, bigpilar_t *bp, const punto_t *pOrg, const punto_t *pExt, double izq,
                            double der)
{
    if (vi == NULL) return CIERTO;
    // A beam that does not end at this column cannot get in the way there, so the new beam is
    // accepted.
    if (!ap_es_pilar(vi_apoyo_origen(vi), bp) && !ap_es_pilar(vi_apoyo_extremo(vi), bp)) return CIERTO;
    // The new beam seen from the column: from the nearer of its ends.
    const BOOL desdeOrg = p_dist2(pOrg, bp_centro(bp)) <= p_dist2(pExt, bp_centro(bp));
    // The line may give no point of its own at the column. Its centre then stands in, and there is
    // no point to free.
    punto_t *x = vi_punto_en_pilar(pOrg, pExt, bp);
    const punto_t p = x != NULL ? *x : *bp_centro(bp);
    if (x != NULL) p_libera(x);
    // Seen from the far end the beam runs the other way, so left and right change places: half
    // widths 0.10 and 0.20 are passed as 0.20 and 0.10.
    return desdeOrg ? av_dos_vigas_en_pilar(&p, pExt, izq, der, vi, bp) : av_dos_vigas_en_pilar(&p, pOrg, der, izq, vi, bp);
}

// Adds two supports for each column that the new beam's strip crosses. FALSO means that a crossing
// fell too near a support already listed. Those added for earlier columns then stay in the list,
// and av_cruces_de_linea frees them.
BOOL av_cruces_pilares(const punto_t *pOrg, const punto_t *pExt, lista_t *pilares, lista_t *vigas, lista_t *apoyos,
                       double semiIzq, double semiDer, lista_t *pilaresOrg, lista_t *pilaresExt, apoyo_t *apOrg,
                       apoyo_t *apExt, int32_t *ampliacion, planta_uni_t *planta)
{
    if (pilares == NULL || l_vacia(pilares)) return CIERTO;
    if (semiIzq == 0 && semiDer == 0) semiIzq = semiDer = 0.0005;
    punto_t po[2], pe[2];
    cv_contorno_viga(pOrg, pExt, semiIzq, semiDer, &po[0], &po[1], &pe[0], &pe[1]);
    // The box starts inside out, so the first corner sets all four limits and the others can only
    // widen it.
    punto_t caja[2] = {{99999999.0, 99999999.0}, {-99999999.0, -99999999.0}};
    for (const punto_t &q : {po[0], po[1], pe[0], pe[1]}) {
        caja[0].x = std::fmin(caja[0].x, q.x);
        caja[0].y = std::fmin(caja[0].y, q.y);
        caja[1].x = std::fmax(caja[1].x, q.x);
        caja[1].y = std::fmax(caja[1].y, q.y);
    }
    viga_t *vigaOrg = viga_de_apoyo(apOrg), *vigaExt = viga_de_apoyo(apExt);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (!cv_viga_cruza_pilar(pOrg, pExt, po, pe, caja, bp)) continue;
        // The column is already an end of the beam on which the origin rests. It counts as crossed
        // only if both beams fit there; if they collide it is passed over without an error. The
        // next line does the same for the far end.
        if (en_lista(bp, pilaresOrg) && !acepta_en_pilar(vigaOrg, bp, pOrg, pExt, semiIzq, semiDer)) continue;
        if (en_lista(bp, pilaresExt) && !acepta_en_pilar(vigaExt, bp, pOrg, pExt, semiIzq, semiDer)) continue;
        // A column that already has a support in the list, such as one at an end of the line, must
        // not be entered again.
        if (pilar_en_lista(bp, apoyos)) continue;
        punto_t *x = vi_punto_en_pilar(pOrg, pExt, bp);
        if (x == NULL) x = p_copia(bp_centro(bp));
        // The supports of columns crossed earlier in this loop are checked too, so two columns
        // whose crossing points are too close refuse the whole line.
        for (nodo_lista_t *m = l_primero(apoyos); m != NULL; m = l_siguiente(m, apoyos)) {
            if (!av_apoyo_proximo((apoyo_t *)l_dato(m), x)) continue;
            di_DlogInfo("#1239#", x->x, x->y);
            p_libera(x);
            return FALSO;
        }
        // One support ends the span that arrives and the other starts the span that leaves, so a
        // line A-B over column C becomes the spans A-C and C-B. The first takes a copy of the
        // point and the second takes x itself, so they do not share it.
        l_insertar_cola(ap_crea(APO_PILAR, p_copia(x), bp), apoyos);
        l_insertar_cola(ap_crea(APO_PILAR, x, bp), apoyos);
        // The flag goes up when a beam at a crossed column has the same panel on both sides. Once
        // it is set, later columns skip the search.
        if (ampliacion != NULL && *ampliacion == 0) {
            lista_t *trozos = vi_vigas_de_pilar(bp, vigas);
            for (nodo_lista_t *m = trozos != NULL ? l_primero(trozos) : NULL; m != NULL; m = l_siguiente(m, trozos)) {
                trozo_viga_t *t = (trozo_viga_t *)l_dato(m);
                if (t->panyo1 != NULL && t->panyo1 == t->panyo2) *ampliacion = 1;
            }
            if (trozos != NULL) l_destruir(trozos);
        }
    }
    (void)planta;
    return CIERTO;
}

// The support of the list that lies at p, or NULL.
static apoyo_t *apoyo_en_punto(lista_t *apoyos, const punto_t *p)
{
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos))
        if (p_igual(ap_punto((apoyo_t *)l_dato(n)), p)) return (apoyo_t *)l_dato(n);
    return NULL;
}

// Whether a support of the list is a beam support lying on vi.
static BOOL apoyo_de_viga_en_lista(viga_t *vi, lista_t *apoyos)
{
    // All the pieces of each support are searched, not just the first as in viga_de_apoyo, because
    // several beams can meet at one support.
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        const int8_t t = ap_tipo(ap);
        if (t != APO_VIGA && t != APO_VIGA_D1) continue;
        lista_t *l = ap_trozos(ap);
        for (nodo_lista_t *m = l != NULL ? l_primero(l) : NULL; m != NULL; m = l_siguiente(m, l))
            if (trv_viga((trozo_viga_t *)l_dato(m)) == vi) return CIERTO;
    }
    return FALSO;
}

// Whether the crossing at x, with the beam's column support ap already in
// the list, is to be treated as new.
static BOOL cruce_nuevo_en_pilar(apoyo_t *apCol, lista_t *apoyos, const punto_t *x, const punto_t *otroExtremo,
                                 const punto_t *pOrg, const punto_t *pExt, viga_t *vi, double izq, double der)
{
    bigpilar_t *bp = (bigpilar_t *)ap_elemento(apCol);
    apoyo_t *enLista = apoyo_de_pilar_en_lista(bp, apoyos);
    if (enLista == NULL) return CIERTO;
    // Looks along the new line away from the column: towards pExt if the listed support stands at
    // pOrg, otherwise towards pOrg.
    const punto_t *hacia = apoyo_en_punto(apoyos, pOrg) == enLista ? pExt : pOrg;
    punto_t *c = p_corte_segmentos(ap_punto(enLista), hacia, x, otroExtremo);
    // If the stretch of line beyond the column does not meet the rest of vi, the two beams touch
    // only around the column, whose support already serves.
    if (c == NULL) return FALSO;
    p_libera(c);
    return av_dos_vigas_en_pilar(ap_punto(enLista), hacia, izq, der, vi, bp);
}

// Finds where the line meets each beam of the floor and lists a support there. A free end that
// reaches the line is lengthened; otherwise the crossing uses an end or joint of the beam, or
// divides it. Supports made or changed go to cambiados. FALSO stops at a beam that cannot be
// lengthened, and the changes to earlier beams stay.
BOOL av_cruces_vigas(const punto_t *pOrg, const punto_t *pExt, uint16_t g1, uint16_t g2, lista_t *vigas,
                     lista_t *apoyos, double semiIzq, double semiDer, lista_t *cambiados, viga_t *vigaOrg,
                     viga_t *vigaExt, lista_t *panyosCambiados, planta_uni_t *planta)
{
    // The floor's list changes while beams are divided: walk a copy, a
    // table kept from call to call (a list copied for each line took and
    // gave back a node for every beam of the floor).
    static std::vector<viga_t *> guardada;
    // Marks the shared table as taken. A call made while another is walking it uses its own
    // vector, since clearing the shared one would ruin the outer loop.
    static bool en_uso = false;
    std::vector<viga_t *> propia;
    const bool prestada = !en_uso;
    std::vector<viga_t *> &copia = prestada ? guardada : propia;
    en_uso = true;
    copia.clear();
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        copia.push_back((viga_t *)l_dato(n));
    BOOL ok = CIERTO;
    for (size_t k = 0; k < copia.size() && ok; k++) {
        viga_t *vi = copia[k];
        // The line starts or ends on these beams, so meeting them there is not a crossing.
        if (vi == vigaOrg || vi == vigaExt) continue;
        apoyo_t *libre = NULL;
        punto_t *prol = NULL;
        apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
        // The origin is tried first. The far end is tested only if the origin is not free or does
        // not reach the line, so one beam is lengthened at one end at most.
        if (ap_super_tipo(o) == APO_NADA)
            prol = cv_apoyo_en_viga(ap_punto(o), ap_punto(e), vi, pOrg, pExt, semiIzq, semiDer, g1, g2);
        if (prol != NULL) libre = o;
        else if (ap_super_tipo(e) == APO_NADA &&
                 (prol = cv_apoyo_en_viga(ap_punto(e), ap_punto(o), vi, pOrg, pExt, semiIzq, semiDer, g1, g2)) != NULL)
            libre = e;
        if (prol == NULL) {
            punto_t *x = p_corte_segmentos(vi_punto_origen(vi), vi_punto_extremo(vi), pOrg, pExt);
            if (x == NULL) continue;
            // A support already listed at this very point serves for this beam too, for example
            // where two beams cross the line at the same place.
            apoyo_t *ap = apoyo_en_punto(apoyos, x);
            BOOL reutilizado = ap != NULL;
            // The beam ends at a column that the line already uses. cruce_nuevo_en_pilar decides
            // whether this is a separate crossing or just their meeting at that column. This is
            // why the columns must be listed before the beams are walked.
            if (!reutilizado && ap_tipo(o) == APO_PILAR && pilar_en_lista((bigpilar_t *)ap_elemento(o), apoyos))
                reutilizado = !cruce_nuevo_en_pilar(o, apoyos, x, vi_punto_extremo(vi), pOrg, pExt, vi, semiIzq, semiDer);
            if (!reutilizado && ap_tipo(e) == APO_PILAR && pilar_en_lista((bigpilar_t *)ap_elemento(e), apoyos))
                reutilizado = !cruce_nuevo_en_pilar(e, apoyos, x, vi_punto_origen(vi), pOrg, pExt, vi, semiIzq, semiDer);
            if (reutilizado) {
                p_libera(x);
                continue;
            }
            // The line passes exactly through an end of vi. That end's support is used and the
            // beam is not cut, which would leave a piece without length.
            if (ap_tipo(o) != APO_PILAR && p_igual(ap_punto(o), x)) ap = o;
            else if (ap_tipo(e) != APO_PILAR && p_igual(ap_punto(e), x)) ap = e;
            if (ap != NULL) {
                if (ap_super_tipo(ap) == APO_NADA) {
                    // A free end that now carries the new beam becomes a beam support.
                    ap_asigna_tipo(APO_VIGA, ap);
                    l_insertar_unico(ap, cambiados);
                }
                p_libera(x);
            } else {
                // A point on the beam: it is divided there.
                bool enApoyo = false;
                // The crossing may fall on a joint between two pieces, where the beam is already
                // divided. Its support is used instead of cutting again.
                for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
                    apoyo_t *a = trv_extremo(vi_trozo_viga(k, vi));
                    if (ap_tipo(a) != APO_PILAR && p_igual(ap_punto(a), x)) {
                        ap = a;
                        enApoyo = true;
                    }
                }
                if (enApoyo) {
                    p_libera(x);
                } else {
                    // The new support takes x, so this branch, unlike the others, does not free
                    // it.
                    ap = ap_crea(APO_VIGA, x, NULL);
                    av_divide_viga(ap, vi, planta);
                    l_insertar_unico(ap, cambiados);
                }
            }
            // A crossed beam enters the list once, while a crossed column enters twice. The spans
            // before and after a beam share its support, and the walks over the list depend on
            // this difference.
            l_insertar_unico(ap, apoyos);
            continue;
        }
        // The free end reaches the line: the beam is lengthened.
        apoyo_t *opuesto = libre == o ? e : o;
        // The beam already takes part in this line through another support or its opposite end, so
        // lengthening it would tie it to the line twice. The point is marked on the plan and the
        // walk stops.
        if (apoyo_de_viga_en_lista(vi, apoyos) || en_lista(opuesto, apoyos)) {
            ptv_dibuja_marca(prol, planta);
            p_libera(prol);
            ok = FALSO;
            break;
        }
        ap_asigna_tipo(APO_VIGA, libre);
        ap_asigna_punto(prol, libre);
        p_libera(prol);
        l_insertar_unico(libre, apoyos);
        l_insertar_unico(libre, cambiados);
        // The panels are only gathered here, each once. av_cruces_de_linea rebuilds them when
        // every beam has been handled.
        if (panyosCambiados != NULL) {
            // The piece at the free end is the first one for the origin and the last for the far
            // end: index 2 in a beam of three pieces.
            trozo_viga_t *t = libre == o ? vi_trozo_viga(0, vi) : vi_trozo_viga((uint16_t)(vi_num_trozos_viga(vi) - 1), vi);
            if (t != NULL && (t->panyo1 != NULL || t->panyo2 != NULL)) {
                dv_dibuja_viga(vi, -1, 0, planta);
                enc_calcula_encuentro(libre, NULL, 2, pl_vigas(planta), 1, planta);
                dv_dibuja_viga(vi, -1, 0, planta);
                if (t->panyo1 != NULL) l_insertar_unico(t->panyo1, panyosCambiados);
                if (t->panyo2 != NULL) l_insertar_unico(t->panyo2, panyosCambiados);
            }
        }
    }
    // The loop above leaves by break and not by return, so that this line is reached and the table
    // is given back.
    if (prestada) en_uso = false;
    return ok;
}

/* ---------------------------------------------------------------- ordering and cleaning */

// Whether a precedes b along the line from o to e.
static BOOL precede(const punto_t *a, const punto_t *b, const punto_t *o, const punto_t *e)
{
    // Compares by y, and by x only when the line is level to within 0.00005. From (0,0) to (10,2),
    // a point with y 0.4 precedes one with y 1.0. The test is strict, so of two supports at one
    // point neither precedes the other.
    if (std::fabs(o->y - e->y) > 0.00005) return (e->y > o->y) ? (a->y < b->y) : (a->y > b->y);
    return (e->x > o->x) ? (a->x < b->x) : (a->x > b->x);
}

// Insertion sort into a new list that shares the same supports; the given list is kept, and the
// caller destroys both. Equal points keep their order: supports at 0, 6, 2 and 2 along the line
// come out as 0, 2, 2, 6.
lista_t *av_ordena_apoyos(lista_t *apoyos, apoyo_t *apOrg, apoyo_t *apExt)
{
    lista_t *r = l_crear();
    const punto_t *o = ap_punto(apOrg), *e = ap_punto(apExt);
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        nodo_lista_t *m = l_primero(r);
        for (; m != NULL; m = l_siguiente(m, r))
            if (precede(ap_punto(ap), ap_punto((apoyo_t *)l_dato(m)), o, e)) break;
        if (m != NULL) l_insertar_antes(ap, m, r);
        else l_insertar_cola(ap, r);
    }
    return r;
}

// Tells whether the span from a to b already lies within one pantalla. Both ends must belong to
// one, or one end may be free if its point falls inside the pantalla of the other.
BOOL av_tramo_en_pantalla(apoyo_t *a, apoyo_t *b, planta_uni_t *planta)
{
    if (a == NULL || b == NULL) return FALSO;
    const int8_t ta = ap_tipo(a), tb = ap_tipo(b);
    if (ta == APO_NADA && tb == APO_NADA) return FALSO;
    for (apoyo_t *x : {a, b}) {
        const int8_t t = ap_tipo(x);
        if (t == APO_PILAR && !bp_es_de_pantalla((bigpilar_t *)ap_elemento(x))) return FALSO;
        if (t == APO_VIGA) {
            viga_t *vi = viga_de_apoyo(x);
            if (vi == NULL || vi_tipo(vi) != VPIL_PANTALLA) return FALSO;
        }
    }
    if (ta == APO_NADA || tb == APO_NADA) {
        apoyo_t *libre = ta == APO_NADA ? a : b, *otro = ta == APO_NADA ? b : a;
        pantalla_uni_t *pan = NULL;
        if (ap_tipo(otro) == APO_PILAR) pan = paun_pantalla_de_pilar((bigpilar_t *)ap_elemento(otro), planta, NULL);
        else pan = paun_pantalla_de_viga(viga_de_apoyo(otro), pl_pantallas(planta), NULL);
        return pan != NULL && paun_punto_dentro(ap_punto(libre), pan);
    }
    if (ta == APO_PILAR && tb == APO_PILAR) {
        pantalla_uni_t *pa = paun_pantalla_de_pilar((bigpilar_t *)ap_elemento(a), planta, NULL);
        pantalla_uni_t *pb = paun_pantalla_de_pilar((bigpilar_t *)ap_elemento(b), planta, NULL);
        if (pa == NULL || pa != pb) return FALSO;
        int16_t nv = 0;
        viga_t **vs = paun_vigas(pa, &nv);
        // Sharing a pantalla is not enough: one of its beams has to join these two columns, in
        // either direction. With beams A-B and B-C, the span A-C answers FALSO.
        for (int16_t i = 0; i < nv; i++) {
            apoyo_t *o = vi_apoyo_origen(vs[i]), *e = vi_apoyo_extremo(vs[i]);
            if ((ap_igual_apoyo(o, a) && ap_igual_apoyo(e, b)) || (ap_igual_apoyo(o, b) && ap_igual_apoyo(e, a)))
                return CIERTO;
        }
        return FALSO;
    }
    if (ta == APO_VIGA && tb == APO_VIGA) return viga_de_apoyo(a) == viga_de_apoyo(b);
    // One end is a column and the other lies on a beam: the column must be an end of that same
    // beam.
    apoyo_t *col = ta == APO_PILAR ? a : b, *viga = ta == APO_PILAR ? b : a;
    viga_t *vi = viga_de_apoyo(viga);
    return vi != NULL && (ap_igual_apoyo(col, vi_apoyo_origen(vi)) || ap_igual_apoyo(col, vi_apoyo_extremo(vi)));
}

static BOOL es_d2_de(apoyo_t *d, apoyo_t *otro)
{
    return ap_super_tipo(d) == APO_VIGA_D2 && ap_apoyo(d) == otro;
}

// Drops from the list the supports that would give empty or unwanted spans, and answers whether
// any went. The list must already be in order along the line, since neighbours are compared. It is
// refilled in place, and the dropped column and free supports are freed, except apOrg and apExt.
BOOL av_depura_apoyos(lista_t *apoyos, apoyo_t *fijo, apoyo_t *apOrg, apoyo_t *apExt, BOOL pantalla, BOOL recortar,
                      planta_uni_t *planta)
{
    // With one end fixed and just two supports, the single span is left as it is.
    if (fijo != NULL && l_longitud(apoyos) == 2) return FALSO;
    std::vector<apoyo_t *> v;
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) v.push_back((apoyo_t *)l_dato(n));
    const size_t antes = v.size();
    // Dropped supports wait here until the end, because the steps below still compare supports by
    // pointer.
    std::vector<apoyo_t *> descartados;
    auto extremo = [&](apoyo_t *ap) { return ap == apOrg || ap == apExt; };
    // Displaced supports whose base is listed too.
    for (bool otra = true; otra;) {
        otra = false;
        for (size_t i = 0; i < v.size(); i++) {
            apoyo_t *d = v[i];
            if (ap_super_tipo(d) != APO_VIGA_D2) continue;
            bool base = false;
            for (apoyo_t *x : v) base = base || x == ap_apoyo(d);
            // A displaced support goes when the support it is displaced from is listed as well.
            // The search starts again after each removal because the positions have moved.
            if (!base) continue;
            v.erase(v.begin() + (long)i);
            otra = true;
            break;
        }
    }
    // The spans.
    auto suelta_fin = [&](apoyo_t *ap) {
        // Column and free supports are put aside to be freed. A beam support that holds a single
        // piece has nothing else resting on it, so it goes back to being a free end.
        const int8_t t = ap_super_tipo(ap);
        if (t == APO_PILAR || t == APO_NADA) {
            if (!extremo(ap)) descartados.push_back(ap);
        } else if (ap_tipo(ap) == APO_VIGA && ap_num_trozos(ap) == 1) {
            ap_asigna_tipo(APO_NADA, ap);
        }
    };
    size_t i = 0;
    while (i + 1 < v.size()) {
        apoyo_t *ini = v[i], *fin = v[i + 1];
        const bool ultimo = i + 1 == v.size() - 1;
        const bool enPantalla = !pantalla && av_tramo_en_pantalla(ini, fin, planta);
        // A span goes if both ends are the same column, if it ends at a free support before the
        // last one, if one end is displaced from the other, or if it lies within a pantalla.
        const bool quitar = (ap_tipo(ini) == APO_PILAR && ap_igual_apoyo(ini, fin)) ||
                            (ap_super_tipo(fin) == APO_NADA && !ultimo) || es_d2_de(ini, fin) || es_d2_de(fin, ini) ||
                            enPantalla;
        if (!quitar) {
            // After a beam support the next span starts at that same support; after a column it
            // starts at the column's second support. In A, V, C, C, B, with V on a beam and C a
            // column, the index goes 0, 1, 3.
            i = ap_tipo(fin) == APO_VIGA ? i + 1 : i + 2;
            continue;
        }
        suelta_fin(fin);
        v.erase(v.begin() + (long)(i + 1));
        // Normally only the end goes, and the start is tried with the next support. Within a
        // pantalla both go: A, C, C, B with A-C inside it leaves C, B, and the walk goes on from
        // there.
        if (enPantalla) {
            suelta_fin(ini);
            v.erase(v.begin() + (long)i);
        }
    }
    // Free ends near the next support.
    for (int lado = 0; lado < 2 && v.size() > 1; lado++) {
        const size_t a = lado == 0 ? 0 : v.size() - 1, b = lado == 0 ? 1 : v.size() - 2;
        apoyo_t *libre = v[a];
        if (libre == fijo || ap_super_tipo(libre) != APO_NADA) continue;
        // The free end is cut off only when trimming was asked for and the next support is near
        // enough to take its place.
        if (!recortar || !av_cerca_de_apoyo(ap_punto(libre), v[b], CIERTO)) continue;
        apoyo_t *sig = v[b];
        v.erase(v.begin() + (long)a);
        if (!extremo(libre) && v.size() > 1) descartados.push_back(libre);
        // The column support that closed the removed span has no span left, so it goes too: F, C,
        // C, B, with F the free end, becomes C, B.
        if (ap_super_tipo(sig) == APO_PILAR && v.size() > 1) {
            const size_t k = lado == 0 ? 0 : v.size() - 1;
            if (!extremo(sig)) descartados.push_back(sig);
            v.erase(v.begin() + (long)k);
        }
    }
    const bool cambio = v.size() != antes;
    while (!l_vacia(apoyos)) l_extraer_cabeza(apoyos);
    for (apoyo_t *ap : v) l_insertar_cola(ap, apoyos);
    std::set<apoyo_t *> libres;
    // The set makes sure that a support put aside twice is freed once.
    for (apoyo_t *ap : descartados)
        if (!extremo(ap) && libres.insert(ap).second) ap_libera(ap);
    return cambio ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- building */

static void libera_apoyos_nuevos(lista_t *apoyos, apoyo_t *apOrg, apoyo_t *apExt)
{
    // Only the column supports of crossed columns are this module's own.
    for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos)) {
        apoyo_t *ap = (apoyo_t *)l_dato(n);
        // Beam supports are left alone because they now belong to the beams that were divided or
        // lengthened.
        if (ap != apOrg && ap != apExt && ap_super_tipo(ap) == APO_PILAR) ap_libera(ap);
    }
}

// Finds all the crossings of the line, columns first and then beams. It answers 1 when done, 0
// when a column crossing was refused, with no beam touched yet, and -1 when a beam stopped it.
// After -1 some beams may already be divided or lengthened, and cambiados tells at which supports.
int av_cruces_de_linea(apoyo_t *apOrg, apoyo_t *apExt, double semiIzq, double semiDer, uint16_t g1, uint16_t g2,
                       lista_t *apoyos, lista_t *cambiados, viga_t *vigaOrg, viga_t *vigaExt, int32_t *ampliacion,
                       planta_uni_t *planta)
{
    // The ends are copied by value, so the line stays the same in both passes even if a support is
    // given another point.
    const punto_t pOrg = *ap_punto(apOrg), pExt = *ap_punto(apExt);
    lista_t *pilOrg = l_crear(), *pilExt = l_crear();
    av_pilares_de_apoyo(apOrg, pilOrg);
    av_pilares_de_apoyo(apExt, pilExt);
    const BOOL okPilares = av_cruces_pilares(&pOrg, &pExt, pl_pilares(planta), pl_vigas(planta), apoyos, semiIzq,
                                             semiDer, pilOrg, pilExt, apOrg, apExt, ampliacion, planta);
    l_destruir(pilOrg);
    l_destruir(pilExt);
    if (!okPilares) {
        libera_apoyos_nuevos(apoyos, apOrg, apExt);
        return 0;
    }
    lista_t *panyos = l_crear();
    if (!av_cruces_vigas(&pOrg, &pExt, g1, g2, pl_vigas(planta), apoyos, semiIzq, semiDer, cambiados, vigaOrg, vigaExt,
                         panyos, planta)) {
        libera_apoyos_nuevos(apoyos, apOrg, apExt);
        l_destruir(panyos);
        return -1;
    }
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        pa_rehace_recs((panyo_t *)l_dato(n), planta);
        if (ampliacion != NULL) *ampliacion = 1;
    }
    l_destruir(panyos);
    return 1;
}

// Adds a piece without panels at one end of the beam. The piece runs from a to b, so both must
// come in the beam's own direction: at the far end a is the old end, at the origin b is the old
// origin. With two pieces, the new one gets index 2 or 0.
trozo_viga_t *av_alarga_viga(viga_t *vi, apoyo_t *a, apoyo_t *b, BOOL alFinal)
{
    const uint16_t n = vi_num_trozos_viga(vi);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *) * (n + 1u));
    trozo_viga_t *nuevo = trv_crea(a, b, NULL, 0, NULL, 0, vi);
    for (uint16_t i = 0; i < n; i++) t[alFinal ? i : i + 1] = vi_trozo_viga(i, vi);
    t[alFinal ? n : 0] = nuevo;
    vi_asigna_trozos_viga(t, (uint16_t)(n + 1u), vi);
    ap_anade_trozo(nuevo, a);
    ap_anade_trozo(nuevo, b);
    return nuevo;
}

viga_t *av_crea_viga_de_tramo(apoyo_t *ini, apoyo_t *fin, BOOL invertir)
{
    datosSeccionViga *actual = confgce_datos_viga_actual();
    datosSeccionViga sec;
    vsec_inicia(&sec);
    // The beam may run against the direction in which it was drawn. The section is then copied
    // with its sense turned to match. Without current data the section stays as vsec_inicia left
    // it.
    if (actual != NULL) vsec_copia_con_sentido(invertir, FALSO, actual, &sec);
    viga_t *vi = vi_crea(0.0, NULL, 0, &sec);
    vsec_libera_datos(&sec);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(ini, fin, NULL, 0, NULL, 0, vi);
    vi_asigna_trozos_viga(t, 1, vi);
    ap_anade_trozo(t[0], ini);
    ap_anade_trozo(t[0], fin);
    return vi;
}

// Makes the beams of the line, one for each span, and hands them over in a list without entering
// them in the floor. An empty list means that the line was refused or left no span; NULL means a
// missing argument or a beam that could not be lengthened.
lista_t *av_crea_vigas_entre_apoyos(apoyo_t *apOrg, apoyo_t *apExt, double semiIzq, double semiDer, uint16_t g1,
                                    uint16_t g2, planta_uni_t *planta, lista_t *cambiados, int32_t *ampliacion,
                                    BOOL recortar)
{
    ASERTO_PUNTERO(apOrg);
    ASERTO_PUNTERO(apExt);
    ASERTO_PUNTERO(planta);
    if (ampliacion != NULL) *ampliacion = 0;
    if (apOrg == NULL || apExt == NULL || planta == NULL) return NULL;
    datosSeccionViga *actual = confgce_datos_viga_actual();
    const tipoViga_t tipo = actual != NULL ? actual->tipoViga : VPLANA;
    const BOOL invertir = ap_orden_invertido(apOrg, apExt);   // as the ends stand before the crossings
    // An overlap refuses the line before any support or beam has been changed. A BABACO beam skips
    // both this test and the crossings, so it runs straight between its two ends.
    if (tipo != BABACO &&
        sv_solape_viga(apOrg, apExt, semiIzq + semiDer, pl_vigas(planta), NULL, NULL, NULL, NULL, 974, 975,
                       pl_vigas(planta), 0, planta, g1, g2) != 0)
        return l_crear();
    lista_t *apoyos = l_crear();
    l_insertar_cola(apOrg, apoyos);
    l_insertar_cola(apExt, apoyos);
    // The beam is taken only for a support that rests on one. For a free end it stays NULL, so the
    // beam of that end is still examined by av_cruces_vigas.
    viga_t *vigaOrg = ap_tipo(apOrg) == APO_VIGA || ap_tipo(apOrg) == APO_VIGA_D1 ? viga_de_apoyo(apOrg) : NULL;
    viga_t *vigaExt = ap_tipo(apExt) == APO_VIGA || ap_tipo(apExt) == APO_VIGA_D1 ? viga_de_apoyo(apExt) : NULL;
    if (tipo != BABACO) {
        const int r = av_cruces_de_linea(apOrg, apExt, semiIzq, semiDer, g1, g2, apoyos, cambiados, vigaOrg, vigaExt,
                                         ampliacion, planta);
        if (r <= 0) {
            l_destruir(apoyos);
            return r == 0 ? l_crear() : NULL;
        }
    }
    apoyo_t *primero = invertir ? apExt : apOrg, *ultimo = invertir ? apOrg : apExt;
    lista_t *ordenados = av_ordena_apoyos(apoyos, primero, ultimo);
    l_destruir(apoyos);
    // A beam that is itself VPIL_PANTALLA keeps the spans within a pantalla, which are dropped for
    // the other types.
    av_depura_apoyos(ordenados, NULL, apOrg, apExt, tipo == VPIL_PANTALLA, recortar, planta);
    lista_t *vigas = l_crear();
    nodo_lista_t *n = l_primero(ordenados);
    while (n != NULL) {
        apoyo_t *ini = (apoyo_t *)l_dato(n);
        nodo_lista_t *m = l_siguiente(n, ordenados);
        if (m == NULL) break;
        apoyo_t *fin = (apoyo_t *)l_dato(m);
        l_insertar_cola(av_crea_viga_de_tramo(ini, fin, invertir), vigas);
        // The same step as in av_depura_apoyos: A, V, C, C, B gives the beams A-V, V-C and C-B,
        // and no beam between the two supports of column C.
        n = ap_tipo(fin) == APO_VIGA ? m : l_siguiente(m, ordenados);
    }
    l_destruir(ordenados);
    return vigas;
}
