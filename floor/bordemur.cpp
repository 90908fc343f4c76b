// bordemur.cpp - merging segments into a wall border line.
#define MODULO_FUENTE "bordemur (ceGEN)"

#include "bordemur.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

#include "apoyo.h"
#include "bigpilar.h"
#include "contmur.h"
#include "contviga.h"
#include "defmath.h"
#include "dlginfo.h"
#include "murobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "planta.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

int contmur_relacion_tramos(double xi, double xd, double y, double xp, double xq, double xs, double ypq,
                            BOOL usarCaraInferior, int32_t *nivel)
{
    int32_t n;
    if (SON_IGUALES(y, ypq)) n = 0;
    else if (usarCaraInferior ? y < ypq : y > ypq) n = 1;
    else n = -1;
    if (nivel != NULL) *nivel = n;
    // Must come before the tests for 1 and 2: segments at one level that only touch would
    // otherwise be taken as separate and never joined. The limit xs keeps the joined segment from
    // running over the next one; a longer segment falls through and is split further down.
    if (n == 0 && ES_MAYOR_IGUAL(xd, xp) && ES_MENOR_IGUAL(xi, xq) && ES_MAYOR_IGUAL(xs, xd)) return 11;
    if (ES_MENOR_IGUAL(xd, xp)) return 1;
    if (ES_MAYOR_IGUAL(xi, xq)) return 2;
    // Covered by a winning segment (0) and covering a losing one (12) are settled with tolerant
    // comparisons first, so the cases below are left with genuine partial overlaps or with a
    // winner lying inside the loser.
    if (n == -1 && ES_MAYOR_IGUAL(xi, xp) && ES_MENOR_IGUAL(xd, xq)) return 0;
    if (n == 1 && ES_MENOR_IGUAL(xi, xp) && ES_MAYOR_IGUAL(xd, xq)) return 12;
    if (ES_MENOR(xi, xp) && ES_MENOR(xd, xq)) return 5;
    if (ES_MENOR(xi, xp) && ES_MAYOR(xd, xq)) return 8;
    if (ES_MENOR(xi, xp) && SON_IGUALES(xd, xq)) return 9;
    if (ES_MAYOR(xi, xp) && ES_MAYOR(xd, xq)) return 6;
    if (ES_MAYOR(xi, xp) && ES_MENOR(xd, xq)) return 7;
    if (ES_MAYOR(xi, xp) && SON_IGUALES(xd, xq)) return 4;
    if (SON_IGUALES(xi, xp) && ES_MAYOR(xd, xq)) return 10;
    if (SON_IGUALES(xi, xp) && ES_MENOR(xd, xq)) return 3;
    return -1;
}

// Merges the level segment p..q into a list of point pairs ordered by x, keeping the winning level
// wherever segments overlap. It takes over p and q: each ends up in the list or is freed, also on
// the early returns. The ends may come in either order. The depth argument is 0 from outside; the
// function calls itself only for parts that are cut to fit against one segment, hence the limit on
// it.
void contmur_inserta_tramo_borde(punto_t *p, punto_t *q, lista_t *puntosBorde, BOOL usarCaraInferior,
                                 int profundidad)
{
    ASERTO(p && q && puntosBorde);
    if (p == NULL || q == NULL || puntosBorde == NULL) {
        if (p != NULL) p_libera(p);
        if (q != NULL) p_libera(q);
        return;
    }
    ASERTO(l_longitud(puntosBorde) % 2 == 0);
    ASERTO(profundidad < 2);
    const int prof = profundidad + 1;
    if (SON_IGUALES(p->x, q->x)) {   // no length: nothing to add
        p_libera(p);
        p_libera(q);
        return;
    }
    const double y = p->y;
    ASERTO_TEXTO(SON_IGUALES(y, q->y), "SON_IGUALES(y, p_y(ext))");
    punto_t *izq = p->x < q->x ? p : q, *der = p->x < q->x ? q : p;

    for (;;) {   // once, and again for each remainder beyond a segment
        const double xi = izq->x, xd = der->x;
        punto_t *resto = NULL;   // start of the remainder (xq, y), with der
        BOOL tomado = FALSO;
        for (nodo_lista_t *na = l_primero(puntosBorde); na != NULL && !tomado;) {
            nodo_lista_t *nb = l_siguiente(na, puntosBorde);
            if (nb == NULL) break;
            punto_t *a = (punto_t *)l_dato(na), *b = (punto_t *)l_dato(nb);
            const double xp = a->x, xq = b->x, ypq = a->y;
            ASERTO(ES_MENOR(xp, xq));
            ASERTO(SON_IGUALES(ypq, b->y));
            nodo_lista_t *sig = l_siguiente(nb, puntosBorde);
            const double xs = sig != NULL ? ((punto_t *)l_dato(sig))->x : fmax(xq, xd) + 0.1;
            int32_t nivel = 0;
            const int caso = contmur_relacion_tramos(xi, xd, y, xp, xq, xs, ypq, usarCaraInferior, &nivel);
            // Entirely to the right of this pair, so the search moves on. Whatever is matched
            // later therefore starts at or after the end of every pair skipped, which is why
            // inserting before na keeps the order by x.
            if (caso == 2) {
                na = sig;
                continue;
            }
            tomado = CIERTO;
            switch (caso) {
            // Same level and touching or overlapping: the existing pair grows to cover both, and
            // the new points are no longer needed.
            case 11:
                a->x = fmin(xp, xi);
                b->x = fmax(xq, xd);
                p_libera(izq);
                p_libera(der);
                break;
            case 1:
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(der, na, puntosBorde);
                break;
            case 0:
                p_libera(izq);
                p_libera(der);
                break;
            // The new segment wins over the whole pair, which takes its level and its left end.
            // What sticks out on the right goes round again and joins up if it can. Top line
            // example: existing 2..5 at 3 and new 0..8 at 4 give 0..5 at 4, then the remainder
            // 5..8 matches case 11 and the pair becomes 0..8.
            case 12:
                ASERTO(nivel == 1);
                a->x = xi;
                a->y = y;
                b->y = y;
                p_libera(izq);
                if (ES_MAYOR(xd, xq)) resto = p_crea(xq, y);
                else p_libera(der);
                break;
            // Overlaps from the left, at either level. The part before xp and the part from xp on
            // are merged separately, so the first can still join an earlier pair at its own level
            // and the second resolves to case 0 or 3. The two points at xp are separate objects
            // because each call takes over its own.
            case 5:
                contmur_inserta_tramo_borde(izq, p_crea(xp, y), puntosBorde, usarCaraInferior, prof);
                contmur_inserta_tramo_borde(p_crea(xp, y), der, puntosBorde, usarCaraInferior, prof);
                break;
            // The existing segment wins in the middle of the new one. Top line example: existing
            // 2..5 at 4 and new 0..8 at 3 give 0..2 at 3, 2..5 at 4, and the remainder 5..8 at 3
            // for the next turn.
            case 8:
                ASERTO(nivel == -1);
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(p_crea(xp, y), na, puntosBorde);
                resto = p_crea(xq, y);
                break;
            case 9:
                ASERTO(nivel == -1);
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(p_crea(xp, y), na, puntosBorde);
                p_libera(der);
                break;
            // Starts inside the pair and ends beyond it. The part up to xq is merged by the nested
            // call, which takes over izq; der stays with the remainder.
            case 6:
                contmur_inserta_tramo_borde(izq, p_crea(xq, y), puntosBorde, usarCaraInferior, prof);
                resto = p_crea(xq, y);
                break;
            // The new segment wins inside the existing one and cuts it in two. Inserting four
            // points before nb, in this order, leaves three pairs: 0..10 at 3 with a new 4..6 at 5
            // becomes 0..4 at 3, 4..6 at 5 and 6..10 at 3.
            case 7:
                ASERTO(nivel == 1);
                l_insertar_antes(p_crea(xi, ypq), nb, puntosBorde);
                l_insertar_antes(izq, nb, puntosBorde);
                l_insertar_antes(der, nb, puntosBorde);
                l_insertar_antes(p_crea(xd, ypq), nb, puntosBorde);
                break;
            // The right end is shared, so the old pair is shortened to xi. Both insertions go
            // directly after nb, so der has to go in first for izq to end up before it.
            case 4:
                ASERTO(nivel == 1);
                b->x = xi;
                l_insertar_despues(der, nb, puntosBorde);
                l_insertar_despues(izq, nb, puntosBorde);
                break;
            // The left end is shared and the existing segment wins over its whole length, so only
            // the part beyond xq survives.
            case 10:
                ASERTO(nivel == -1);
                p_libera(izq);
                resto = p_crea(xq, y);
                break;
            case 3:
                ASERTO(nivel == 1);
                a->x = xd;
                l_insertar_antes(izq, na, puntosBorde);
                l_insertar_antes(der, na, puntosBorde);
                break;
            default:
                error_interno("caso de tramo de borde", MODULO_FUENTE, __LINE__);
                p_libera(izq);
                p_libera(der);
                break;
            }
        }
        // The list was empty or all its pairs lie to the left, so the segment becomes the last
        // pair.
        if (!tomado) {
            l_insertar_cola(izq, puntosBorde);
            l_insertar_cola(der, puntosBorde);
            return;
        }
        if (resto == NULL) return;
        // Only the outer call may leave a remainder, since nested calls receive parts that do not
        // pass the segment they were cut against. The search then restarts from the head, because
        // the pair just changed may be the one the remainder joins.
        ASERTO(prof == 1);
        izq = resto;   // the part beyond the segment, merged further on
    }
}

/* ---------------------------------------------------------------- border lines at a floor */

#define BORDE_TEXTO_MURO 99

// Turns a plan point into wall axes: x runs along the direction (c, s) and y is the offset across
// it, equal for all points on the wall's line. For a wall along +y, c = 0 and s = 1, the point (3,
// 7) becomes (7, -3); desgira takes it back to (3, 7).
static void gira(punto_t *p, double c, double s)
{
    const double x = c * p->x + s * p->y, y = -s * p->x + c * p->y;
    p->x = x;
    p->y = y;
}

// Back from wall axes to plan.
static punto_t desgira(double x, double y, double c, double s)
{
    return punto_t{c * x - s * y, s * x + c * y};
}

void contmur_gira_punto(punto_t *p, double c, double s)
{
    ASERTO_PUNTERO(p);
    if (p != NULL) gira(p, c, s);
}

static BOOL es_apoyo_de_viga(const apoyo_t *ap)
{
    return ap != NULL && ap_tipo(ap) == APO_VIGA;
}

// The beams of the pieces at ap but vi, once each.
static lista_t *vigas_en_apoyo(const apoyo_t *ap, const viga_t *vi)
{
    lista_t *l = l_crear();
    const lista_t *tr = ap_trozos(ap);
    for (nodo_lista_t *n = tr != NULL ? l_primero(tr) : NULL; n != NULL; n = l_siguiente(n, tr)) {
        viga_t *w = ((trozo_viga_t *)l_dato(n))->viga;
        // A beam can have several pieces at the same support, so one already listed is skipped.
        // The list belongs to the caller; the beams in it are shared.
        if (w == NULL || w == vi || l_buscar(l_condicion_igual, w, l) != NULL) continue;
        l_insertar_cola(w, l);
    }
    return l;
}

// Gives the top and bottom levels of vi at floor npl. The levels are first worked out relative to
// the floor, and the floor's own level is added last. The group record pl serves all its floors,
// so npl must be one of them: relative levels 0 and -0.5 at a floor of level 6 give 6 and 5.5.
void contmur_cotas_viga(viga_t *vi, planta_uni_t *pl, uint16_t npl, obra_t *obra, double *zSup, double *zInf)
{
    ASERTO(vi && pl && zSup && zInf);
    if (vi == NULL || pl == NULL || zSup == NULL || zInf == NULL) return;
    const uint16_t g = pl_nGrupo_planta(pl);
    const uint16_t prim = vdef_primera_planta_grupo(g), ult = vdef_ultima_planta_grupo(g);
    ASERTO_TEXTO(npl >= prim && npl <= ult, "numPl >= prim && numPl <= ult");
    double desnivel = 0.0, cforj = 0.0;
    vi_cotas_bas(pl, vi, zSup, zInf, &desnivel, &cforj);
    apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
    apoyo_t *libre = NULL, *apViga = NULL;
    // Only a beam with one free end and the other on beams qualifies; in every other combination
    // libre stays NULL and the beam keeps its own levels.
    if (o != NULL && e != NULL) {
        if (ap_tipo(o) == APO_NADA && ap_tipo(e) == APO_VIGA) libre = o, apViga = e;
        else if (ap_tipo(e) == APO_NADA && ap_tipo(o) == APO_VIGA) libre = e, apViga = o;
    }
    if (libre != NULL && cv_encuentro_no_alineado(ap_punto(libre), apViga, 0, NULL)) {
        // A cantilever ending free beside beams that meet it out of line
        // takes their extremes.
        lista_t *otras = vigas_en_apoyo(apViga, vi);
        // Each of the other beams is tested alone with vi through a two-beam list, so only those
        // that are themselves out of line contribute. All their pieces count, and the range can
        // only widen.
        for (nodo_lista_t *n = l_primero(otras); n != NULL; n = l_siguiente(n, otras)) {
            viga_t *w = (viga_t *)l_dato(n);
            lista_t *dos = l_crear();
            l_insertar_cola(vi, dos);
            l_insertar_cola(w, dos);
            if (cv_encuentro_no_alineado(ap_punto(libre), apViga, 0, dos)) {
                for (uint16_t k = 0; w->trozos_viga != NULL && k < w->num_trozos_viga; k++) {
                    double s = 0.0, i = 0.0;
                    BOOL hay = FALSO;
                    vi_cotas_forjado(pl, w->trozos_viga[k], w, &s, &i, &hay, CIERTO);
                    *zSup = fmax(*zSup, s);
                    *zInf = fmin(*zInf, i);
                }
            }
            l_destruir(dos);
        }
        l_destruir(otras);
    }
    // Added after the loop because the slab levels of the other beams are relative to the floor
    // too; adding it earlier would mix the two references in fmax and fmin.
    const double cota = obra_cota_planta(obra, npl);
    *zSup += cota;
    *zInf += cota;
}

// The two side lines of vi: a wall beam's from the wall's axis and widths
// with the attached ones, any other beam's from its outline.
static void lados_viga(const viga_t *vi, obra_t *obra, punto_t izq[2], punto_t der[2])
{
    if (vi_tipo(vi) == VMURO_OBRA) {
        punto_t o{0, 0}, e{0, 0};
        vi_eje_muro(vi, obra, &o, &e);
        double ai = 0.0, ad = 0.0;
        vi_anchos_muro(vi, obra, CIERTO, &ai, &ad);
        cv_contorno_viga(&o, &e, ai, ad, &izq[0], &der[0], &izq[1], &der[1]);
        return;
    }
    punto_t *po = NULL, *pe = NULL;
    const BOOL propios = cv_contorno_de_viga(vi, FALSO, &po, &pe);
    izq[0] = po[0];
    izq[1] = pe[0];
    der[0] = po[1];
    der[1] = pe[1];
    // The corners have been copied out above, so the arrays can go. The return value tells whether
    // they are the caller's to free.
    if (propios) {
        mem_free(po);
        mem_free(pe);
    }
}

// Finds the stretch of the wall axis taken up by the beams crossing it. Each beam's two side lines
// are cut with the axis and the outermost cuts are kept, bordes[0] the one furthest back and
// bordes[1] the one furthest forward. Both are new points that the caller frees, or both are NULL
// when no beam qualifies. The two group flags are given together or not at all; without them
// nGrupo has to be USHRT_MAX.
void contmur_bordes_vigas_que_cruzan(const punto_t *ejeO, const punto_t *ejeE, double cose, double seno,
                                     const lista_t *vigas, const viga_t *viExcluida, double maxRelacionAncho,
                                     obra_t *obra, punto_t *bordes[2], BOOL recortar, uint16_t nGrupo,
                                     BOOL *apoyoEnMuroNaceEnGrupo, BOOL *apoyoEnMuroMuereEnGrupo)
{
    ASERTO_TEXTO(maxRelacionAncho >= 1., "maxRelacionAncho >= 1.");
    ASERTO_PUNTERO(bordes);
    if (bordes == NULL || ejeO == NULL || ejeE == NULL) return;
    bordes[0] = bordes[1] = NULL;
    const BOOL conGrupos = apoyoEnMuroNaceEnGrupo != NULL;
    ASERTO(conGrupos == (apoyoEnMuroMuereEnGrupo != NULL));
    if (!conGrupos) ASERTO(nGrupo == USHRT_MAX);
    double tMin = DBL_MAX, tMax = -DBL_MAX;
    BOOL nace = FALSO, naceOtro = FALSO, muere = FALSO, muereOtro = FALSO;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == viExcluida) continue;
        punto_t izq[2], der[2];
        lados_viga(vi, obra, izq, der);
        double c2 = 0.0, s2 = 0.0;
        p_parametros_segmento(&izq[0], &izq[1], NULL, &c2, &s2);
        // The cross product of two unit directions is the sine of the angle between them. Near
        // zero the beam runs along the wall and its sides give no usable cut with the axis.
        if (fabs(cose * s2 - seno * c2) <= 5e-05) continue;   // along the wall
        punto_t *p = p_corte(ejeO, ejeE, 1, &izq[0], &izq[1], 1);
        punto_t *q = p_corte(ejeO, ejeE, 1, &der[0], &der[1], 1);
        ASERTO_TEXTO(p && q, "p && q");
        // The more oblique the crossing, the longer the stretch a beam cuts from the axis compared
        // with its width; beyond the given ratio the beam is left out, and so is its effect on the
        // group flags.
        if (p != NULL && q != NULL && p_modulo2(p, q) <= vi_ancho(vi) * maxRelacionAncho) {
            const BOOL esMuro = vi_tipo(vi) == VMURO_OBRA;
            // A beam that overhangs an end of the axis is trimmed to that end when the end lies
            // between its two cuts: on an axis from 0 to 10, cuts at -0.2 and 0.1 become 0 and
            // 0.1. Wall beams keep their full width.
            if (!esMuro && recortar) {
                if (!p_contenido(p, ejeO, ejeE)) {
                    ASERTO_TEXTO(p_contenido(q, ejeO, ejeE), "p_contenido(q, ejeO, ejeE)");
                    if (p_contenido(ejeO, p, q)) *p = *ejeO;
                    else if (p_contenido(ejeE, p, q)) *p = *ejeE;
                } else if (!p_contenido(q, ejeO, ejeE)) {
                    if (p_contenido(ejeO, p, q)) *q = *ejeO;
                    else if (p_contenido(ejeE, p, q)) *q = *ejeE;
                }
            }
            double t0 = p_posicion_relativa_al_segmento(p, ejeO, ejeE);
            double t1 = p_posicion_relativa_al_segmento(q, ejeO, ejeE);
            punto_t *a = p, *b = q;
            // Which side line is cut first depends on the beam's own direction, so positions and
            // points are swapped together to have a behind b along the axis.
            if (t0 > t1) {
                std::swap(t0, t1);
                std::swap(a, b);
            }
            // The limits start at DBL_MAX and -DBL_MAX, so the first accepted beam sets both ends.
            // Copies are stored because p and q are freed at the end of each turn.
            if (t0 < tMin) {
                tMin = t0;
                if (bordes[0] != NULL) p_libera(bordes[0]);
                bordes[0] = p_copia(a);
            }
            if (t1 > tMax) {
                tMax = t1;
                if (bordes[1] != NULL) p_libera(bordes[1]);
                bordes[1] = p_copia(b);
            }
            if (esMuro && conGrupos) {
                const muro_t *m = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
                if (m != NULL) {
                    uint16_t gi = 0, gf = 0;
                    mur_grupos(m, &gi, &gf);
                    if (gi == nGrupo) nace = CIERTO;
                    else naceOtro = CIERTO;
                    if (gf == nGrupo) muere = CIERTO;
                    else muereOtro = CIERTO;
                }
            }
        }
        if (p != NULL) p_libera(p);
        if (q != NULL) p_libera(q);
    }
    ASERTO((bordes[0] == NULL) == (bordes[1] == NULL));
    // A support counts as starting in the group only if some crossing wall starts there and none
    // starts in another group; likewise for ending. With walls starting in groups 1 and 2 and
    // nGrupo 2 the answer is false, because one of them is already there from another group.
    if (conGrupos) {
        *apoyoEnMuroNaceEnGrupo = nace && !naceOtro;
        *apoyoEnMuroMuereEnGrupo = muere && !muereOtro;
    }
}

// Orders a, b forward along (c, s).
static void ordena_adelante(punto_t *a, punto_t *b, double c, double s)
{
    const double dx = b->x - a->x, dy = b->y - a->y;
    // Compares along the larger component of the direction, which cannot be near zero for a unit
    // vector. With (c, s) = (0, -1), a = (0, 0) and b = (0, 5), s * dy = -5, so the two are
    // swapped.
    const double adelante = fabs(c) >= fabs(s) ? c * dx : s * dy;
    if (adelante < 0.0) std::swap(*a, *b);
}

// Works out the stretch that a support, or the piece itself when ap is NULL, occupies along the
// wall at floor npl. The results are in elevation: x along the wall and the beam's level in the y
// field. sup and inf hold the full stretch at the top and bottom levels; supInt and infInt, both
// optional, hold the stretch along the beam's axis inside a column. sentido tells whether the
// piece runs in the wall's direction, and soloMuros leaves out crossing beams that are not walls.
void contmur_extension_apoyo(apoyo_t *ap, trozo_viga_t *trv, BOOL sentido, BOOL soloMuros, planta_uni_t *pl,
                             uint16_t npl, obra_t *obra, double angulo, double cose, double seno, const punto_t *org,
                             const punto_t *ext, punto_t sup[2], punto_t inf[2], punto_t supInt[2], punto_t infInt[2],
                             double yMuroGirado, BOOL *apoyoPilarOMuro, BOOL *apoyoNaceEnGrupo,
                             BOOL *apoyoMuereEnGrupo)
{
    (void)angulo;
    ASERTO_TEXTO(trv != NULL, "(trvMuro) != NULL");
    ASERTO(sup && inf && apoyoPilarOMuro && apoyoNaceEnGrupo && apoyoMuereEnGrupo && org && ext);
    if (trv == NULL || trv->viga == NULL || sup == NULL || inf == NULL || apoyoPilarOMuro == NULL ||
        apoyoNaceEnGrupo == NULL || apoyoMuereEnGrupo == NULL || org == NULL || ext == NULL)
        return;
    *apoyoPilarOMuro = *apoyoNaceEnGrupo = *apoyoMuereEnGrupo = FALSO;
    viga_t *vi = trv->viga;
    apoyo_t *aps[2] = {trv->apOrg, trv->apExt};
    apoyo_t *viO = vi_apoyo_origen(vi), *viE = vi_apoyo_extremo(vi);
    // The piece's ends: at one of the wall beam's own beam supports, where
    // it meets the supporting beam.
    punto_t pt[2];
    for (int k = 0; k < 2; k++) {
        apoyo_t *a = aps[k];
        const punto_t *pa = ap_punto(a);
        pt[k] = pa != NULL ? *pa : punto_t{0, 0};
        if (es_apoyo_de_viga(a) && (ap_igual_apoyo(a, viO) || ap_igual_apoyo(a, viE))) {
            punto_t *m = cv_extremo_muro_en_apoyo(a, vi, obra, NULL);
            if (m != NULL) {
                pt[k] = *m;
                p_libera(m);
            }
        }
    }
    double zSup = 0.0, zInf = 0.0;
    contmur_cotas_viga(vi, pl, npl, obra, &zSup, &zInf);
    punto_t po{0, 0}, pe{0, 0};
    vi_extremos_viga_muro(vi, &pt[0], &pt[1], npl, obra, &po, &pe);
    // po and pe follow the piece's own direction, ini and fin the wall's. They are also the
    // default result, so with ap NULL the whole piece is returned.
    const punto_t ini = sentido ? po : pe, fin = sentido ? pe : po;
    apoyo_t *apIni = sentido ? aps[0] : aps[1];
    punto_t izq = ini, der = fin, izqI = ini, derI = fin;
    BOOL conInterior = FALSO;
    if (ap != NULL) {
        switch (ap_tipo(ap)) {
        case APO_PILAR: {
            ASERTO_TEXTO(ap_mismo_apoyo(ap, aps[0]) || ap_mismo_apoyo(ap, aps[1]), "ap_mismo_apoyo(ap, apExt)");
            bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
            punto_t *pr[2] = {NULL, NULL};
            if (bp != NULL) bp_proyeccion(bp, org, ext, cose, seno, pr);
            if (pr[0] != NULL && pr[1] != NULL) {
                // The projection onto the wall axis covers the column's full width as seen from
                // the wall, which can be more than the beam's axis crosses when the column is
                // turned. Its points may come in either order.
                izq = *pr[0];
                der = *pr[1];
                const double dx = der.x - izq.x, dy = der.y - izq.y;
                ASERTO(fabs(seno * dx - cose * dy) <= 5e-05);
                ASERTO((fabs(cose) >= fabs(seno) ? cose * dx : seno * dy) > 0.00005);
                ordena_adelante(&izq, &der, cose, seno);
            }
            for (punto_t *p : pr)
                if (p != NULL) p_libera(p);
            // Where the wall beam's axis enters and leaves the section.
            const BOOL enOrg = ap_igual_apoyo(ap, aps[0]);
            const punto_t enPilar = enOrg ? po : pe, opuesto = enOrg ? pe : po;
            double c = 1.0, s = 0.0;
            p_parametros_segmento(&po, &pe, NULL, &c, &s);
            punto_t *salida = NULL;
            punto_t *entrada = bp != NULL ? odc_puntos_entrada_salida(&opuesto, &enPilar, vi, bp, atan2(s, c), c, s,
                                                                      NULL, ap_igual_apoyo(ap, viO), pl, NULL,
                                                                      &salida, NULL, NULL, obra, FALSO)
                                          : NULL;
            if (entrada != NULL && salida != NULL) {
                izqI = *entrada;
                derI = *salida;
                ordena_adelante(&izqI, &derI, cose, seno);
            } else {
                // Without both an entry and an exit point the inner stretch falls back to the
                // projection.
                izqI = izq;
                derI = der;
            }
            if (entrada != NULL) p_libera(entrada);
            if (salida != NULL) p_libera(salida);
            // Ends that agree within 0.001 are made identical, so that later comparisons do not
            // see a tiny step between the full and the inner stretch.
            if (fabs(izq.x - izqI.x) <= 0.001 && fabs(izq.y - izqI.y) <= 0.001) izq = izqI;
            if (fabs(der.x - derI.x) <= 0.001 && fabs(der.y - derI.y) <= 0.001) der = derI;
            conInterior = CIERTO;
            *apoyoPilarOMuro = CIERTO;
            // With no column record the state is taken as continuing, which leaves both group
            // flags false.
            const int dib = bp != NULL ? bp_dib(bp) : CONTINUA;
            *apoyoNaceEnGrupo = dib == NACE;
            *apoyoMuereEnGrupo = dib == MUERE;
            break;
        }
        case APO_VIGA: {
            lista_t *todas = vigas_en_apoyo(ap, vi), *vigas = l_crear();
            for (nodo_lista_t *n = l_primero(todas); n != NULL; n = l_siguiente(n, todas)) {
                viga_t *w = (viga_t *)l_dato(n);
                // Another wall or a shear-wall beam makes this a wall support. The flag is raised
                // before the width and angle checks, so it can be true even when no edges are
                // found below.
                const BOOL otroMuro = (vi_tipo(w) == VMURO_OBRA && vi_id_muro(w) != vi_id_muro(vi)) ||
                                      vi_tipo(w) == VPIL_PANTALLA;
                if (otroMuro) *apoyoPilarOMuro = CIERTO;
                if (!soloMuros || otroMuro) l_insertar_cola(w, vigas);
            }
            l_destruir(todas);
            punto_t *b[2] = {NULL, NULL};
            // The ratio 1.4143 is just above the square root of 2. Cuts are trimmed to the wall's
            // axis, and the group flags are filled from the crossing walls.
            contmur_bordes_vigas_que_cruzan(org, ext, cose, seno, vigas, vi, 1.4143, obra, b, CIERTO,
                                            pl_nGrupo_planta(pl), apoyoNaceEnGrupo, apoyoMuereEnGrupo);
            l_destruir(vigas);
            if (b[0] != NULL && b[1] != NULL) {
                izq = *b[0];
                der = *b[1];
            } else if (ap_igual_apoyo(ap, viO) || ap_igual_apoyo(ap, viE)) {
                // With no usable crossing the support shrinks to a single point.
                // contmur_inserta_tramo_borde drops a segment of no length, so it adds nothing to
                // the line; a free end below behaves the same way.
                izq = der = ap_igual_apoyo(ap, aps[0]) ? po : pe;   // the meeting point
            } else {
                izq = der = ap_igual_apoyo(ap, apIni) ? ini : fin;
            }
            for (punto_t *p : b)
                if (p != NULL) p_libera(p);
            break;
        }
        case APO_NADA:
            izq = der = ap_igual_apoyo(ap, apIni) ? ini : fin;
            break;
        default:
            error_interno("tipo de apoyo de un muro", MODULO_FUENTE, __LINE__);
            break;
        }
    }
    // From plan to wall axes. After the turn y must equal the wall's own offset, which the
    // assertion checks; then it carries no more information and the level takes its place in the
    // results.
    for (punto_t *p : {&izq, &der, &izqI, &derI}) gira(p, cose, seno);
    ASERTO(SON_IGUALES(izq.y, yMuroGirado) && SON_IGUALES(der.y, yMuroGirado));
    sup[0] = {izq.x, zSup};
    sup[1] = {der.x, zSup};
    inf[0] = {izq.x, zInf};
    inf[1] = {der.x, zInf};
    // Only columns have a separate inner stretch; for everything else it repeats the full one.
    if (!conInterior) izqI = izq, derI = der;
    if (supInt != NULL) {
        supInt[0] = {izqI.x, zSup};
        supInt[1] = {derI.x, zSup};
    }
    if (infInt != NULL) {
        infInt[0] = {izqI.x, zInf};
        infInt[1] = {derI.x, zInf};
    }
}

static void inserta(const punto_t &a, const punto_t &b, lista_t *puntosBorde, BOOL usarCaraInferior)
{
    contmur_inserta_tramo_borde(p_crea(a.x, a.y), p_crea(b.x, b.y), puntosBorde, usarCaraInferior, 0);
}

// Adds the stretch of one support, or of the piece when ap is NULL, to the border line being
// built. When contornoDeUnaPlanta is set it also records columns and crossing walls that lie
// inside the wall, in interioresPilares and interioresCruces. Supports at the ends of the wall go
// into the line with their full stretch and are not recorded as interior.
void contmur_anyade_borde_apoyo(apoyo_t *ap, trozo_viga_t *trv, BOOL sentido, BOOL usarCaraInferior,
                                lista_t *puntosBorde, BOOL contornoDeUnaPlanta, BOOL obteniendoInferiorMuro,
                                BOOL esExtremoMuro, lista_t *interioresPilares, lista_t *interioresCruces,
                                planta_uni_t *pl, uint16_t npl, BOOL esUltimaPlantaMuro, obra_t *obra,
                                double yMuroGirado, double angulo, double cose, double seno, const punto_t *org,
                                const punto_t *ext)
{
    (void)esUltimaPlantaMuro;
    ASERTO_PUNTERO(puntosBorde);
    if (puntosBorde == NULL || trv == NULL || org == NULL || ext == NULL) return;
    punto_t sup[2], inf[2], supI[2], infI[2];
    BOOL pilarOMuro = FALSO, nace = FALSO, muere = FALSO;
    contmur_extension_apoyo(ap, trv, sentido, FALSO, pl, npl, obra, angulo, cose, seno, org, ext, sup, inf, supI,
                            infI, yMuroGirado, &pilarOMuro, &nace, &muere);
    const punto_t *cara = usarCaraInferior ? inf : sup, *caraI = usarCaraInferior ? infI : supI;
    const BOOL esPilar = ap != NULL && ap_tipo(ap) == APO_PILAR;
    if (esPilar && !esExtremoMuro) {
        // A column inside the wall: only its inner extent, and it must not
        // reach an end of the wall.
        punto_t o = *org, e = *ext;
        gira(&o, cose, seno);
        gira(&e, cose, seno);
        ASERTO_TEXTO(ES_MENOR(o.x, e.x), "xo < xe");
        inserta(caraI[0], caraI[1], puntosBorde, usarCaraInferior);
        // The line receives the inner stretch, but the check uses the full projection: a turned
        // column whose projected width reaches a wall end is reported even if the beam's axis
        // crosses it further in. The segment stays in the line either way.
        if (ES_MAYOR_IGUAL(cara[1].x, e.x) || ES_MENOR_IGUAL(cara[0].x, o.x)) {
            char texto[BORDE_TEXTO_MURO];
            vi_texto_coordenadas(NULL, org, ext, sizeof texto, texto);
            di_DlogError("#1480#", 4, texto);
        }
    } else {
        inserta(cara[0], cara[1], puntosBorde, usarCaraInferior);
    }
    if (!contornoDeUnaPlanta || ap == NULL || esExtremoMuro || !(esPilar || pilarOMuro)) return;
    const BOOL inferior = obteniendoInferiorMuro;
    // Elements starting in this group are not recorded from the upper line, nor those ending in it
    // from the lower line. Crossing walls are recorded from the upper line only;
    // contmur_completa_interiores later takes their bottom level from the lower border.
    if ((nace && !inferior) || (muere && inferior) || (!esPilar && inferior)) return;
    // This is the beam's top level whichever face the line follows. For a column it is stored
    // beside the line's own level.
    const double z = sup[0].y;
    if (!esPilar) {
        const punto_t *pa = ap_punto(ap);
        if (pa == NULL) return;
        punto_t p = *pa;
        gira(&p, cose, seno);
        // A crossing is recorded as a position without width, so the same point serves as left and
        // right end, with the line's level in place of its offset across the wall.
        p.y = cara[0].y;
        contmur_anyade_interior(&p, &p, ap, interioresCruces, inferior, CIERTO, z);
        return;
    }
    // The far end of the piece tells on which side of the column the beam lies. With a column at
    // 4.0..4.4, a piece whose far end is at 0 is the left beam and one whose far end is at 9 is
    // the right beam. The pieces on both sides call this in turn, and so each fills its half of
    // the record.
    const punto_t *lejos = ap_igual_apoyo(ap, trv->apOrg) ? trv_punto_extremo(trv) : trv_punto_origen(trv);
    if (lejos == NULL) return;
    punto_t otro = *lejos;
    gira(&otro, cose, seno);
    if (ES_MENOR(otro.x, caraI[1].x))
        contmur_anyade_interior(&caraI[0], &caraI[1], ap, interioresPilares, inferior, CIERTO, z);
    else if (ES_MAYOR(otro.x, caraI[1].x))
        contmur_anyade_interior(&caraI[0], &caraI[1], ap, interioresPilares, inferior, FALSO, z);
}

// Reports through viene and sigue whether the support at one end of the wall starts or ends in
// this group, and if asked cuts the line back to the support's inner side. Both are 1 unless the
// support is a column or another wall that starts here (viene 0) or ends here (sigue 0). They are
// set even when nothing is cut.
void contmur_descuenta_extremo(BOOL descontar, apoyo_t *ap, trozo_viga_t *trv, BOOL sentido, BOOL usarCaraInferior,
                               lista_t *puntosBorde, planta_uni_t *pl, uint16_t npl, obra_t *obra, uint16_t gpiMuro,
                               uint16_t gpfMuro, double angulo, double cose, double seno, const punto_t *org,
                               const punto_t *ext, BOOL izquierda, double yMuroGirado, uint16_t *viene,
                               uint16_t *sigue)
{
    (void)gpfMuro;
    ASERTO(viene && sigue && puntosBorde);
    if (viene == NULL || sigue == NULL || puntosBorde == NULL || trv == NULL || ap == NULL) return;
    *viene = *sigue = 1;
    punto_t sup[2], inf[2], supI[2], infI[2];
    BOOL pilarOMuro = FALSO, nace = FALSO, muere = FALSO;
    // Called with soloMuros set: ordinary beams crossing at the end do not shorten the wall.
    contmur_extension_apoyo(ap, trv, sentido, CIERTO, pl, npl, obra, angulo, cose, seno, org, ext, sup, inf, supI,
                            infI, yMuroGirado, &pilarOMuro, &nace, &muere);
    const BOOL esPilar = ap_tipo(ap) == APO_PILAR;
    const punto_t *par = esPilar ? (usarCaraInferior ? infI : supI) : (usarCaraInferior ? inf : sup);
    if (pilarOMuro) {
        if (nace) {
            *viene = 0;
            // Example: a wall from group 1 whose end column starts in group 2 keeps its full
            // length at group 2.
            if (gpiMuro < pl_nGrupo_planta(pl)) descontar = FALSO;   // the wall comes from below past it
        }
        if (muere) *sigue = 0;
    }
    if (!descontar) return;
    const BOOL deViga = es_apoyo_de_viga(ap);
    // The left end is cut at the support's right edge and the right end at its left edge. With a
    // column at 0..0.4 on the left, a line starting at 0 starts at 0.4 afterwards. For a beam
    // support the meeting point computed below replaces this value when there is one.
    double corte = izquierda ? par[1].x : par[0].x;
    if (deViga) {
        punto_t *m = cv_extremo_muro_en_apoyo(ap, trv->viga, obra, NULL);
        if (m != NULL) {
            gira(m, cose, seno);
            corte = m->x;
            p_libera(m);
        }
    }
    // Whole pairs inside the support are removed first, then the first pair reaching past the cut
    // is trimmed and the loop ends. The support may cover several short pairs or even the whole
    // line, so the list can end up empty.
    while (l_longitud(puntosBorde) >= 2) {
        if (izquierda) {
            nodo_lista_t *na = l_primero(puntosBorde), *nb = l_siguiente(na, puntosBorde);
            punto_t *a = (punto_t *)l_dato(na), *b = (punto_t *)l_dato(nb);
            if (ES_MENOR_IGUAL(b->x, corte)) {   // wholly outside the cut
                p_libera((punto_t *)l_extraer(na, puntosBorde));
                p_libera((punto_t *)l_extraer(nb, puntosBorde));
                continue;
            }
            if (ES_MENOR(a->x, corte)) a->x = corte;
            else if (ES_MAYOR(a->x, corte) && !deViga) ASERTO_TEXTO(FALSO, "ap_tipo(ap) == APO_VIGA");
        } else {
            nodo_lista_t *nb = l_ultimo(puntosBorde), *na = l_anterior(nb, puntosBorde);
            punto_t *a = (punto_t *)l_dato(na), *b = (punto_t *)l_dato(nb);
            if (ES_MAYOR_IGUAL(a->x, corte)) {
                p_libera((punto_t *)l_extraer(nb, puntosBorde));
                p_libera((punto_t *)l_extraer(na, puntosBorde));
                continue;
            }
            if (ES_MAYOR(b->x, corte)) b->x = corte;
            else if (ES_MENOR(b->x, corte) && !deViga) ASERTO_TEXTO(FALSO, "ap_tipo(ap) == APO_VIGA");
        }
        break;
    }
}

static BOOL es_extremo(const apoyo_t *a, const apoyo_t *primerAp, const apoyo_t *ultimoAp, BOOL ultimaViga)
{
    // The first end is recognised by being the same support record, the last by equality and only
    // while the last beam of the wall is being walked.
    return a == primerAp || (ultimaViga && ap_igual_apoyo(a, ultimoAp));
}

// Builds the top or bottom border line of a wall at one floor by walking its beams in order from
// primerAp to ultimoAp, merging every piece and support, and then cutting both ends back. The
// beams must form an unbroken straight chain. The caller gets a new list of point pairs, x along
// the wall and y the level, and frees it with its points; invalid arguments give NULL.
lista_t *contmur_puntos_borde_planta(lista_t *vigasMuro, planta_uni_t *pl, BOOL usarCaraInferior, apoyo_t *primerAp,
                                     apoyo_t *ultimoAp, uint16_t npl, BOOL esUltimaPlantaMuro,
                                     BOOL contornoDeUnaPlanta, lista_t *interioresPilares, lista_t *interioresCruces,
                                     BOOL descontarExtremosEnPilarOMuro, BOOL obteniendoInferiorMuro,
                                     uint16_t *izqViene, uint16_t *izqSigue, uint16_t *derViene, uint16_t *derSigue,
                                     double *izqSinDescontar, double *derSinDescontar, double *cose, double *seno,
                                     const punto_t *origenMuro, obra_t *obra)
{
    ASERTO_TEXTO(cose != NULL, "(cose) != NULL");
    ASERTO_TEXTO(seno != NULL, "(seno) != NULL");
    ASERTO(vigasMuro && pl && primerAp && ultimoAp && origenMuro && izqViene && izqSigue && derViene && derSigue);
    ASERTO((izqSinDescontar == NULL) == (derSinDescontar == NULL));
    if (cose == NULL || seno == NULL || vigasMuro == NULL || l_longitud(vigasMuro) == 0 || pl == NULL ||
        primerAp == NULL || ultimoAp == NULL || origenMuro == NULL || izqViene == NULL || izqSigue == NULL ||
        derViene == NULL || derSigue == NULL)
        return NULL;
    viga_t *v0 = (viga_t *)l_cabeza(vigasMuro);
    const punto_t org = *ap_punto(primerAp), ext = *ap_punto(ultimoAp);
    {
        const punto_t *a = ap_punto(vi_apoyo_origen(v0)), *b = ap_punto(vi_apoyo_extremo(v0));
        ASERTO(a && b && p_contenido_recta(&org, a, b) && p_contenido_recta(&ext, a, b));
        ASERTO(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(v0, npl, obra, FALSO));
    }
    // A direction is a unit vector and cannot be (0, 0), so zeros mean it is still to be computed.
    // The values go back to the caller, who can pass them to later calls and get every line in the
    // same axes.
    if (*cose == 0.0 && *seno == 0.0) p_parametros_segmento(&org, &ext, NULL, cose, seno);
    const double c = *cose, s = *seno, angulo = atan2(s, c);
    muro_t *muro = mur_busca_muro(vi_id_muro(v0), obra_muros(obra));
    uint16_t gpiMuro = 0, gpfMuro = 0;
    if (muro != NULL) mur_grupos(muro, &gpiMuro, &gpfMuro);

    lista_t *linea = l_crear();
    apoyo_t *actual = primerAp;
    double yG = 0.0;
    trozo_viga_t *primerTrozo = NULL, *ultimoTrozo = NULL;
    BOOL sentidoPrimero = CIERTO, sentidoUltimo = CIERTO;
    const uint32_t nVigas = l_longitud(vigasMuro);
    uint32_t k = 0;
    for (nodo_lista_t *n = l_primero(vigasMuro); n != NULL; n = l_siguiente(n, vigasMuro), k++) {
        viga_t *vi = (viga_t *)l_dato(n);
        BOOL sentido = CIERTO;
        // A beam may be drawn against the wall's direction. If its origin is not the support just
        // reached, its other end has to be, and its pieces are walked from last to first.
        if (!ap_igual_apoyo(vi_apoyo_origen(vi), actual)) {
            ASERTO_TEXTO(ap_igual_apoyo(vi_apoyo_extremo(vi), actual), "ap_igual_apoyo(vi_apoyo_extremo(vi), actualAp)");
            sentido = FALSO;
        }
        if (k == 0) {
            // The wall's offset across its own direction, taken from origenMuro. All stretches are
            // checked against it, and the gap message below needs it to return to plan
            // coordinates.
            punto_t o = *origenMuro;
            gira(&o, c, s);
            yG = o.y;
        } else {
            double cc = 0.0, ss = 0.0;
            p_parametros_segmento(ap_punto(vi_apoyo_origen(vi)), ap_punto(vi_apoyo_extremo(vi)), NULL, &cc, &ss);
            if (!sentido) cc = -cc, ss = -ss;
            ASERTO_TEXTO(SON_IGUALES(ss, s) && SON_IGUALES(cc, c), "SON_IGUALES(s, *seno) && SON_IGUALES(c, *cose)");
        }
        const BOOL ultimaViga = k + 1 == nVigas;
        const uint16_t m = vi->num_trozos_viga;
        for (uint16_t j = 0; vi->trozos_viga != NULL && j < m; j++) {
            trozo_viga_t *t = vi->trozos_viga[sentido ? j : m - 1 - j];
            if (t == NULL) continue;
            apoyo_t *apIni = sentido ? t->apOrg : t->apExt, *apFin = sentido ? t->apExt : t->apOrg;
            if (primerTrozo == NULL) primerTrozo = t, sentidoPrimero = sentido;
            // Three contributions per piece: its starting support, its own length (NULL) and its
            // final support. A support shared by two pieces is added twice; the merge absorbs the
            // repeated segment and contmur_anyade_interior finds the record already made. The NULL
            // test must come before es_extremo, which compares with support records.
            for (apoyo_t *a : {apIni, (apoyo_t *)NULL, apFin})
                contmur_anyade_borde_apoyo(a, t, sentido, usarCaraInferior, linea, contornoDeUnaPlanta,
                                           obteniendoInferiorMuro,
                                           a != NULL && es_extremo(a, primerAp, ultimoAp, ultimaViga),
                                           interioresPilares, interioresCruces, pl, npl, esUltimaPlantaMuro, obra,
                                           yG, angulo, c, s, &org, &ext);
            ultimoTrozo = t;
            sentidoUltimo = sentido;
        }
        actual = sentido ? vi_apoyo_extremo(vi) : vi_apoyo_origen(vi);
    }
    // The extent has to be read before the ends are cut, as the cuts change these points or remove
    // them. On an empty line neither value is written.
    if (izqSinDescontar != NULL && l_longitud(linea) > 0) {
        ASERTO_TEXTO(derSinDescontar != NULL, "(derSinDescontar) != NULL");
        *izqSinDescontar = ((punto_t *)l_cabeza(linea))->x;
        if (derSinDescontar != NULL) *derSinDescontar = ((punto_t *)l_cola(linea))->x;
    }
    contmur_descuenta_extremo(descontarExtremosEnPilarOMuro, primerAp, primerTrozo, sentidoPrimero,
                              usarCaraInferior, linea, pl, npl, obra, gpiMuro, gpfMuro, angulo, c, s, &org, &ext,
                              CIERTO, yG, izqViene, izqSigue);
    ASERTO_TEXTO(ap_mismo_apoyo(actual, ultimoAp), "ap_mismo_apoyo(actualAp, ultimoAp)");
    contmur_descuenta_extremo(descontarExtremosEnPilarOMuro, ultimoAp, ultimoTrozo, sentidoUltimo,
                              usarCaraInferior, linea, pl, npl, obra, gpiMuro, gpfMuro, angulo, c, s, &org, &ext,
                              FALSO, yG, derViene, derSigue);

    // The finished line: pairs at one level, each starting where the one
    // before ends.
    ASERTO_TEXTO(l_longitud(linea) % 2 == 0, "l_longitud(puntosBorde) % 2 == 0");
    const punto_t *fin = NULL;
    for (nodo_lista_t *n = l_primero(linea); n != NULL;) {
        nodo_lista_t *nq = l_siguiente(n, linea);
        if (nq == NULL) break;
        const punto_t *p = (const punto_t *)l_dato(n), *q = (const punto_t *)l_dato(nq);
        ASERTO_TEXTO(SON_IGUALES(p->y, q->y), "SON_IGUALES(p_y(p), p_y(q))");
        // A pair that does not start where the previous one ended leaves a hole in the wall. The
        // message gives both sides of the hole in plan coordinates and names the floor, or the
        // foundation for floor 0; the line is still returned with the hole.
        if (fin != NULL && !SON_IGUALES(fin->x, p->x)) {
            char texto[BORDE_TEXTO_MURO] = "";
            if (muro != NULL) contmur_texto_muro(muro, pl, obra, sizeof texto, texto);
            const punto_t a = desgira(fin->x, yG, c, s), b = desgira(p->x, yG, c, s);
            char *nombre = npl == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, npl);
            di_DlogError("#1481#", 4, texto, a.x, a.y, b.x, b.y, nombre != NULL ? nombre : "");
            mem_free(nombre);
        }
        fin = q;
        n = l_siguiente(nq, linea);
    }
    return linea;
}

/* ---------------------------------------------------------------- interior elements */

static interior_muro_t *interior_nuevo(void)
{
    // DBL_MAX marks a level not yet known. fija_una_vez relies on it to detect a second
    // assignment, and contmur_completa_interiores to detect one that was never made.
    interior_muro_t *r = (interior_muro_t *)mem_calloc(1, sizeof(interior_muro_t));
    r->zSupVigaInfIzq = r->zSupVigaInfDer = DBL_MAX;
    r->zSupVigaSupIzq = r->zSupVigaSupDer = DBL_MAX;
    r->zInfVigaInfIzq = r->zInfVigaInfDer = DBL_MAX;
    return r;
}

static void fija_una_vez(double *campo, double valor)
{
    // Each side of a column receives a level once per line; a value already present would mean two
    // beams claiming the same side.
    ASERTO(*campo == DBL_MAX);
    *campo = valor;
}

// Records a column or crossing wall inside the wall, or updates the record it already has. For
// columns the lower line has to be processed before the upper one: the lower creates the record,
// the upper completes it. z is the top level of the beam, while the points carry the level of the
// line being built.
void contmur_anyade_interior(const punto_t *pIzq, const punto_t *pDer, apoyo_t *ap, lista_t *interiores,
                             BOOL obteniendoInferiorMuro, BOOL esDeVigaIzquierda, double z)
{
    ASERTO(pIzq && pDer && ap && interiores);
    if (pIzq == NULL || pDer == NULL || ap == NULL || interiores == NULL) return;
    interior_muro_t *nuevo = interior_nuevo();
    const BOOL esPilar = ap_tipo(ap) == APO_PILAR;
    if (esPilar) {
        nuevo->tipo_interior_muro = INT_MURO_PILAR;
        nuevo->elementoInterior = bp_glpilar((const bigpilar_t *)ap_elemento(ap));
    } else {
        nuevo->tipo_interior_muro = INT_MURO_CRUCE;
        ASERTO_TEXTO(!obteniendoInferiorMuro, "!obteniendoInferiorMuro");
        ASERTO_TEXTO(esDeVigaIzquierda, "esDeVigaIzquierda");
    }
    nuevo->xIzq = pIzq->x;
    nuevo->xDer = pDer->x;
    ASERTO_TEXTO(ES_MAYOR_IGUAL(nuevo->xDer, nuevo->xIzq), "ES_MAYOR_IGUAL(int_muro->xDer, int_muro->xIzq)");
    ASERTO_TEXTO(SON_IGUALES(pIzq->y, pDer->y), "SON_IGUALES(p_y(org), p_y(ext))");
    nuevo->zInf = nuevo->zSup = pIzq->y;

    interior_muro_t *r = NULL;
    for (nodo_lista_t *n = l_primero(interiores); n != NULL && r == NULL; n = l_siguiente(n, interiores)) {
        interior_muro_t *e = (interior_muro_t *)l_dato(n);
        if (e->tipo_interior_muro != nuevo->tipo_interior_muro) continue;
        // Columns are matched by column line, crossings by position along the wall, because a
        // crossing gets no element number here.
        if (esPilar ? e->elementoInterior == nuevo->elementoInterior : SON_IGUALES(e->xIzq, nuevo->xIzq)) r = e;
    }
    if (r != NULL) {
        if (esPilar && !obteniendoInferiorMuro) {   // a column may only narrow upward
            ASERTO_TEXTO(ES_MAYOR_IGUAL(nuevo->xIzq, r->xIzq) && ES_MENOR_IGUAL(nuevo->xDer, r->xDer),
                         "ES_MAYOR_IGUAL(int_muro->xIzq, int_muro_aux->xIzq) && "
                         "ES_MENOR_IGUAL(int_muro->xDer, int_muro_aux->xDer)");
            r->xIzq = nuevo->xIzq;
            r->xDer = nuevo->xDer;
        } else {
            ASERTO_TEXTO(SON_IGUALES(r->xIzq, nuevo->xIzq) && SON_IGUALES(r->xDer, nuevo->xDer) &&
                             r->tipo_interior_muro == nuevo->tipo_interior_muro &&
                             r->elementoInterior == nuevo->elementoInterior,
                         "int_muro_aux");
        }
        // The element keeps only the height common to both sides: the top takes the lowest level
        // seen and the bottom the highest. A column between beams with tops at 3.0 and 2.8 gets
        // zSup = 2.8.
        if (!obteniendoInferiorMuro) r->zSup = fmin(r->zSup, nuevo->zSup);
        else r->zInf = fmax(r->zInf, nuevo->zInf);
        mem_free(nuevo);
    } else {
        if (esPilar) {
            ASERTO_TEXTO(obteniendoInferiorMuro, "obteniendoInferiorMuro");
            // Left open until the upper line is processed; the first fmin against DBL_MAX then
            // simply takes the new level.
            nuevo->zSup = DBL_MAX;
        }
        l_insertar_cola(nuevo, interiores);
        r = nuevo;
    }
    if (!esPilar) return;
    if (obteniendoInferiorMuro) {
        // From the lower line two levels are kept for the beam on this side, its top and the
        // line's own level. From the upper line only the beam's top is kept.
        fija_una_vez(esDeVigaIzquierda ? &r->zSupVigaInfIzq : &r->zSupVigaInfDer, z);
        fija_una_vez(esDeVigaIzquierda ? &r->zInfVigaInfIzq : &r->zInfVigaInfDer, pIzq->y);
    } else {
        fija_una_vez(esDeVigaIzquierda ? &r->zSupVigaSupIzq : &r->zSupVigaSupDer, z);
    }
}

// Level of a border line at position x. Outside the line the nearest end's level applies. Where
// two pairs meet at different levels tomarMenor chooses between them: with 0..4 at 3 and 4..9 at
// 5, x = 4 gives 3 or 5, and x = 6 gives 5. An empty line is reported and yields 0.
double contmur_cota_borde_en_x(double x, const lista_t *puntosBorde, BOOL tomarMenor)
{
    ASERTO(puntosBorde != NULL && l_longitud(puntosBorde) % 2 == 0);
    if (puntosBorde == NULL || l_longitud(puntosBorde) == 0) {
        error_interno("linea de borde vacia", MODULO_FUENTE, __LINE__);
        return 0.0;
    }
    const punto_t *primero = (const punto_t *)l_cabeza(puntosBorde), *ultimo = (const punto_t *)l_cola(puntosBorde);
    if (ES_MENOR(x, primero->x)) return primero->y;
    if (ES_MAYOR(x, ultimo->x)) return ultimo->y;
    const punto_t *encontrado = NULL;
    for (nodo_lista_t *n = l_primero(puntosBorde); n != NULL; n = l_siguiente(n, puntosBorde)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        // The points are ordered by x, so the last one not beyond x belongs to the pair containing
        // it, and both ends of a pair have the same level.
        if (ES_MAYOR(p->x, x)) break;
        encontrado = p;
        nodo_lista_t *sig = l_siguiente(n, puntosBorde);
        const punto_t *q = sig != NULL ? (const punto_t *)l_dato(sig) : NULL;
        if (SON_IGUALES(p->x, x) && q != NULL && SON_IGUALES(q->x, p->x))   // a step between two pairs
            return tomarMenor ? fmin(p->y, q->y) : fmax(p->y, q->y);
    }
    if (encontrado == NULL) {
        error_interno("cota de linea de borde", MODULO_FUENTE, __LINE__);
        return 0.0;
    }
    return encontrado->y;
}

// Moves the records of one floor from lista to the end of interiores and destroys lista, which the
// caller must not use again. On the way it checks columns and completes crossings against the
// lower border.
void contmur_completa_interiores(BOOL columnas, lista_t *lista, const lista_t *bordeInferior, lista_t *interiores)
{
    ASERTO(lista && bordeInferior && interiores);
    if (lista == NULL) return;
    while (l_longitud(lista) > 0) {
        interior_muro_t *r = (interior_muro_t *)l_extraer_cabeza(lista);
        if (bordeInferior != NULL) {
            const double zIzq = contmur_cota_borde_en_x(r->xIzq, bordeInferior, CIERTO);
            const double zDer = contmur_cota_borde_en_x(r->xDer, bordeInferior, CIERTO);
            if (columnas) {
                // A column's bottom was gathered while the lower line was built, so here it is
                // only compared with the finished line, and all six beam levels must have been
                // filled in by the pieces on both sides.
                ASERTO_TEXTO(SON_IGUALES(r->zInf, fmax(zIzq, zDer)), "SON_IGUALES(int_muro->zInf, MAX(zIzq, zDer))");
                ASERTO(r->zSupVigaInfIzq != DBL_MAX && r->zSupVigaInfDer != DBL_MAX && r->zSupVigaSupIzq != DBL_MAX &&
                       r->zSupVigaSupDer != DBL_MAX && r->zInfVigaInfIzq != DBL_MAX && r->zInfVigaInfDer != DBL_MAX);
            } else {
                // A crossing was recorded from the upper line alone, so its zInf still holds that
                // upper level until the lower border replaces it here.
                r->zInf = fmin(zIzq, zDer);
            }
        }
        if (interiores != NULL) l_insertar_cola(r, interiores);
        else mem_free(r);
    }
    l_destruir(lista);
}

// Gives the outline of an interior element in elevation as four new points that the caller frees
// with the list. They run clockwise from the bottom right corner: x 4.0..4.4 and z 0..3 give (4.4,
// 0), (4.0, 0), (4.0, 3), (4.4, 3). A column needs its upper level set first, as zSup is DBL_MAX
// until then. NULL gives an empty list.
lista_t *contmur_rectangulo_interior(const interior_muro_t *int_muro)
{
    ASERTO_PUNTERO(int_muro);
    lista_t *l = l_crear();
    if (int_muro == NULL) return l;
    l_insertar_cola(p_crea(int_muro->xDer, int_muro->zInf), l);
    l_insertar_cola(p_crea(int_muro->xIzq, int_muro->zInf), l);
    l_insertar_cola(p_crea(int_muro->xIzq, int_muro->zSup), l);
    l_insertar_cola(p_crea(int_muro->xDer, int_muro->zSup), l);
    return l;
}
