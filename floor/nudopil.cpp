// nudopil.cpp - where the axis of a beam resting on a column meets the
// column's face, the width of the beam the column supports, and the entry
// and exit points of a beam crossing a column.
#define MODULO_FUENTE "nudopil (ceGEN)"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "apoyo.h"
#include "bigpilar.h"
#include "contviga.h"
#include "defectos.h"
#include "defmath.h"
#include "dlginfo.h"
#include "glpilar.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "plat_proceso.h"
#include "progreso.h"
#include "recintos.h"
#include "sonido.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"
#include "vikpilar.h"

#define ODC_ANGULO_LIMITE 1.5533430342749532   // 89 degrees
#define ODC_ANGULO_ESVIADO 0.17453292519943295 // 10 degrees
// Compared with the sine of the angle between beam and face: a face within about 14.5 degrees of
// the beam's direction is not considered as the one the beam meets.
#define ODC_CRUCE_MINIMO 0.25
#define ODC_LISTA_AVISO 180

// The floor of the node being computed: the effective depth of the beam
// that limits the support width is that of the beam in this floor.
static planta_uni_t *s_planta = NULL;

static void odc_suelta(punto_t *p)
{
    if (p != NULL) p_libera(p);
}

// Subtracts quarter turns while the angle is at least 89 degrees.
static double odc_reduce(double a)
{
    while (a >= ODC_ANGULO_LIMITE) a -= M_PI / 2.0;
    // The limit is 89 and not 90 degrees so that a direction just short of a quarter turn lands
    // beside 0: 89.5 becomes -0.5, while 88 stays. An angle from 0 up to a full turn ends between
    // -1 and 89.
    return a;
}

void odc_simetrico(const punto_t *p, const punto_t *q, double ux, double uy, punto_t *resultado)
{
    ASERTO_PUNTERO(resultado);
    if (p == NULL || q == NULL || resultado == NULL) return;
    // The result passes through locals because odc_punto_encuentro gives the same point as p and
    // as resultado when it reflects the side lines.
    double xs = p->x, ys = p->y;
    mt_punto_simetrico(p->x, p->y, q->x, q->y, ux, uy, &xs, &ys);
    resultado->x = xs;
    resultado->y = ys;
}

poligono_t *odc_cuadrado_equivalente(bigpilar_t *bp, double angulo)
{
    // The side sqrt(pi) * R gives the square the circle's area: a radius of 0.25 gives a side of
    // about 0.443 and an area of 0.196. It is turned by angulo, so with the beam's angle the beam
    // meets one of its faces squarely.
    const double lado = std::sqrt(M_PI) * bp_radio(bp);
    return vik_rectangulo_pantalla(bp, lado / 2.0, lado / 2.0, lado / 2.0, lado / 2.0, angulo);
}

int32_t odc_numero_viga(const viga_t *vi, const lista_t *vigas)
{
    // Numbers start at 1 and follow the order of the list, so 0 is free to mean that the beam is
    // not in it.
    int32_t i = 1;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas), i++)
        if (l_dato(n) == vi) return i;
    return 0;
}

void odc_lista_numeros_vigas(const lista_t *vigas, planta_uni_t *pl, char *buffer, size_t tamBuffer,
                             progreso_t *progreso)
{
    const lista_t *todas = pl != NULL ? pl_vigas(pl) : NULL;
    // The two outputs exclude each other: with a buffer the numbers are joined by commas and cut
    // to its size, and without one they go to the progress window.
    if (buffer != NULL) {
        ASERTO(progreso == NULL);
        ASERTO(tamBuffer > 0);
        if (tamBuffer == 0) return;
        buffer[0] = '\0';
        size_t lon = 0;
        BOOL primero = CIERTO;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            char trozo[24];
            snprintf(trozo, sizeof trozo, primero ? "%d" : ", %d", (int)odc_numero_viga((viga_t *)l_dato(n), todas));
            const size_t t = strlen(trozo);
            // Equality also counts as not fitting, because the terminator needs one more character
            // than lon + t.
            if (lon + t >= tamBuffer) {
                // The next number does not fit: the list ends with "...",
                // over its last characters when needed.
                if (tamBuffer > 3) {
                    // The three dots and their terminator take four characters. In a buffer of
                    // 180, a list of 176 gets them right after it, in 176 to 179; a list of 178
                    // has them written from 176, over its last two characters.
                    const size_t desde = lon + 3 < tamBuffer ? lon : tamBuffer - 4;
                    memcpy(buffer + desde, "...", 4);
                }
                return;
            }
            // Copying t + 1 characters brings the terminator along, so the buffer is a complete
            // string after each number and can be returned at any step.
            memcpy(buffer + lon, trozo, t + 1);
            lon += t;
            primero = FALSO;
            ASERTO(tamBuffer > strlen(buffer));
        }
        return;
    }
    ASERTO_PUNTERO(progreso);
    if (progreso == NULL) return;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        prg_mensaje(progreso, "%d ", (int)odc_numero_viga((viga_t *)l_dato(n), todas));
    prg_incidencia(progreso, FALSO, FALSO, 0, ")");
}

void odc_aviso_viga_sin_pilar(const lista_t *vigas, const lista_t *marcar, planta_uni_t *pl, const bigpilar_t *bp,
                              BOOL salir)
{
    char lista[ODC_LISTA_AVISO];
    odc_lista_numeros_vigas(vigas, pl, lista, sizeof lista, NULL);
    // No caller hands a list of points to mark in the debugging dump.
    (void)marcar;
    const int16_t codigo = salir ? 4 : 0;
    if (bp != NULL) di_DlogError("#124#", codigo, lista, bp_nombre(bp));
    else di_DlogError("#136#", codigo, lista);
}

// The two side lines of the beam as used at its ends (start at the origin,
// end at the end); a computed outline when the beam stores none.
static void odc_lados(const viga_t *vi, punto_t org[2], punto_t ext[2])
{
    punto_t *o[4], *e[4];
    // A wall's base beam needs its job to find its sides; the floor being computed supplies it,
    // and the global job serves when no floor is set.
    if (vi_es_viga_base_de_muro(vi, s_planta != NULL ? pl_obra(s_planta) : &vdefObra))
        vi_extremos_lados_op(vi, o, e, CIERTO, FALSO, FALSO);
    else vi_extremos_lados(vi, o, e);
    // All four points are needed, otherwise the outline is computed. Index k is the same side of
    // the beam at both ends, which callers rely on when they draw a line from org[k] to ext[k].
    if (o[0] != NULL && o[1] != NULL && e[0] != NULL && e[1] != NULL) {
        org[0] = *o[0], org[1] = *o[1], ext[0] = *e[0], ext[1] = *e[1];
        return;
    }
    punto_t *po, *pe;
    cv_contorno_de_viga(vi, CIERTO, &po, &pe);
    // The points are copied by value before the two arrays of the outline, which belong to this
    // function, are released.
    org[0] = po[0], org[1] = po[1], ext[0] = pe[0], ext[1] = pe[1];
    mem_free(po);
    mem_free(pe);
}

static BOOL odc_entre_lados(const punto_t *p, const punto_t org[2], const punto_t ext[2])
{
    // Both lines run from origin to end, so a point between them lies on opposite sides of the
    // two, while a point outside the beam lies on the same side of both.
    return p_lado_recta(p, &org[0], &ext[0]) != p_lado_recta(p, &org[1], &ext[1]) ? CIERTO : FALSO;
}

// Signed offset of p from the line a->b, positive on the left.
static double odc_desvio(const punto_t *p, const punto_t *a, const punto_t *b)
{
    double t = 0.0, n = 0.0;
    mt_posicion_punto_recta(p->x, p->y, a->x, a->y, b->x, b->y, &t, &n, NULL, NULL);
    return n;
}

// Counts the outline points bp_contorno returns between p and q, and releases them.
// odc_punto_encuentro accepts a point on a face only while this count, taken from the beam's far
// end, stays below 2.
static int32_t odc_contorno_cortes(const punto_t *p, const punto_t *q, const bigpilar_t *bp)
{
    lista_t *l = bp_contorno(p, q, 0, bp);
    const int32_t n = l_longitud(l);
    l_destruir_con_datos([](void *x) { p_libera((punto_t *)x); }, l);
    return n;
}

// Finds the two column corners that lie farthest apart across the beam, by their signed offset
// from the line through the column's centre in the beam's direction. The smallest offset goes to
// element 0 and the greatest to element 1. A column measuring 0.50 across the beam and centred
// gives -0.25 and 0.25. Both points are copies that the caller releases.
void odc_puntos_para_punzonamiento(bigpilar_t *bp, const poligono_t *poligono, double angulo, double cosDir,
                                   double senDir, punto_t *puntosParaPunzonamiento[2])
{
    ASERTO_TEXTO(puntosParaPunzonamiento != NULL, "puntosParaPunzonamiento");
    if (puntosParaPunzonamiento == NULL || bp == NULL) return;
    puntosParaPunzonamiento[0] = puntosParaPunzonamiento[1] = NULL;
    // Set only when a square is built here, so that the release at the end never touches the
    // column's own polygon or the caller's.
    poligono_t *propio = NULL;
    if (poligono == NULL) {
        if (bp_es_circ(bp)) poligono = propio = odc_cuadrado_equivalente(bp, angulo);
        else poligono = bp_poligono(bp);
    }
    if (poligono == NULL) return;
    const punto_t *c = bp_centro(bp);
    const punto_t d{c->x + cosDir, c->y + senDir};
    double mindn = DBL_MAX, maxdn = -DBL_MAX;
    int32_t caraIzq = 0, caraDer = 0;
    for (int32_t i = 1; i <= 4 && i <= pg_caras(poligono); i++) {
        const double dn = odc_desvio(pg_vertice(i, poligono), c, &d);
        // The strict comparisons keep the first of two corners with equal offsets, which is the
        // usual case when a face is square to the beam.
        if (dn < mindn) {
            mindn = dn;
            caraIzq = i;
        }
        if (dn > maxdn) {
            maxdn = dn;
            caraDer = i;
        }
    }
    // Holds when the column's centre lies strictly inside its outline as seen along the beam.
    ASERTO(mindn < 0 && maxdn > 0);
    ASERTO(caraIzq != caraDer);
    if (caraIzq != 0 && caraDer != 0) {
        puntosParaPunzonamiento[0] = p_copia(pg_vertice(caraIzq, poligono));
        puntosParaPunzonamiento[1] = p_copia(pg_vertice(caraDer, poligono));
    }
    if (propio != NULL) pg_libera(propio);
}

// Gives the width of beam that counts as supported: the part over the column, plus on each side
// where the beam overhangs it the smaller of the overhang and half the effective depth. A beam of
// 0.60 centred on a column of 0.30 overhangs 0.15 per side; with an effective depth of 0.26 the
// result is 0.30 + 0.13 + 0.13 = 0.56, and with 0.40 it is the whole 0.60. The two points may come
// in either order.
double odc_ancho_de_apoyo(punto_t *puntosParaPunzonamiento[2], viga_t *vi, BOOL enOrigen, BOOL pilarCircular)
{
    ASERTO_TEXTO(puntosParaPunzonamiento != NULL, "puntosParaPunzonamiento");
    if (puntosParaPunzonamiento == NULL || puntosParaPunzonamiento[0] == NULL || puntosParaPunzonamiento[1] == NULL ||
        vi == NULL)
        return 0.0;
    punto_t org[2], ext[2];
    odc_lados(vi, org, ext);
    punto_t a0 = org[0], a1 = ext[0], b0 = org[1], b1 = ext[1];
    // At the far end the lines are walked backwards, and swapping them as well keeps line a on the
    // same hand of the direction of travel. The signs below then mean the same at both ends.
    if (!enOrigen) {
        a0 = ext[1], a1 = org[1];
        b0 = ext[0], b1 = org[0];
    }
    const BOOL prueba = def_nivel_prueba() != 0;
    double distNormal[2] = {odc_desvio(puntosParaPunzonamiento[0], &a0, &a1),
                            odc_desvio(puntosParaPunzonamiento[1], &a0, &a1)};
    BOOL sinCubrir = FALSO;
    // Both points beyond line a means that the column lies wholly to that side of the beam, which
    // is accepted only for a circle and its substitute square.
    if (distNormal[0] > 0.00005 && distNormal[1] > 0.00005) {
        ASERTO(pilarCircular);
        sinCubrir = CIERTO;
    }
    // The point farthest towards line a is measured against a, and the other one against b, so
    // each offset tells how the column stands at one side of the beam.
    const punto_t *mayor = puntosParaPunzonamiento[0], *otro = puntosParaPunzonamiento[1];
    if (distNormal[1] > distNormal[0]) {
        mayor = puntosParaPunzonamiento[1];
        otro = puntosParaPunzonamiento[0];
        distNormal[0] = distNormal[1];
    }
    distNormal[1] = odc_desvio(otro, &b0, &b1);
    if (pilarCircular || prueba) {
        const double dn = odc_desvio(mayor, &b0, &b1);
        if (pilarCircular && !sinCubrir) {
            // The mirror case of the test above: even the point nearest to line a is already past
            // line b, so the column lies wholly on the other side.
            if (dn < 0.0) sinCubrir = CIERTO;
        } else {
            ASERTO(ES_MAYOR_IGUAL_CERO(dn));
        }
        if (prueba) {
            const double dnA = odc_desvio(mayor, &a0, &a1);
            ASERTO(SON_IGUALES(dnA, distNormal[0]));
        }
    }
    double ancho = vi_ancho(vi);
    // For these beams the flanges do not count as bearing width; only what remains between them
    // does.
    if (vi_tiene_bovedillas(vi) || vi_tipo(vi) == VCAB_COLABORANTE) ancho -= vi_ala_izquierda(vi) + vi_ala_derecha(vi);
    if (prueba) {
        // r_distancia_normal yields a squared distance, hence the comparison with the width
        // squared.
        const double dif = r_distancia_normal(&a0, &b0, &b1, P_RECTA) - ancho * ancho;
        ASERTO_TEXTO(std::fabs(dif) < .0005, "ABS(dif) < .0005");
    }
    // With the sign turned, both values read alike: positive is the overhang of the beam past the
    // column on that side, negative means that the column sticks out and nothing is deducted.
    distNormal[0] = -distNormal[0];
    double anchoPilarDentro = ancho;
    for (double g : distNormal)
        if (g > 0.0) anchoPilarDentro -= g;
    // With no overlap the covered part is 0, and only the allowance for the effective depth can
    // remain.
    if (sinCubrir) anchoPilarDentro = 0.0;
    ASERTO(ES_MAYOR_IGUAL_CERO(anchoPilarDentro));
    // The floor comes from s_planta, which odc_punto_encuentro sets before it calls this function.
    const double dUtil = vi_canto_util(s_planta, vi);
    double r = anchoPilarDentro;
    for (double g : distNormal)
        if (g > 0.0) r += std::fmin(g, dUtil / 2.0);
    return r;
}

// The chord across the column corner nearest to P100 when the column is
// skewed to the beam; the node, or NULL.
static punto_t *odc_esquina_esviada(const poligono_t *pg, const punto_t *P100, const punto_t *P1, double angulo,
                                    const punto_t org[2], const punto_t ext[2], punto_t **q1, punto_t **q2)
{
    *q1 = *q2 = NULL;
    const int32_t iv = pg_vertice_mas_cercano(P100, pg);
    if (iv == 0) return NULL;
    const punto_t *V = pg_vertice(iv, pg);
    // A corner outside the beam's width is not the one the beam rests on; the caller then goes on
    // to the search by faces.
    if (!odc_entre_lados(V, org, ext)) return NULL;
    const punto_t *Vp = pg_vertice(pg_anterior(iv, pg), pg), *Vs = pg_vertice(pg_siguiente(iv, pg), pg);
    const double lp = p_modulo2(V, Vp), ls = p_modulo2(V, Vs);
    const BOOL cortoSiguiente = ls < lp;
    const punto_t *Fc = cortoSiguiente ? Vs : Vp, *Fl = cortoSiguiente ? Vp : Vs;
    const double a = cortoSiguiente ? ls : lp, b = cortoSiguiente ? lp : ls;
    // Both lengths are divisors below. The negated form also turns away a value that is not a
    // number.
    if (!(a > 0.0) || !(b > 0.0)) return NULL;
    double t = p_normaliza_angulo(angulo + M_PI / 2.0 - p_angulo(V, Fc));
    while (t >= M_PI / 2.0) t -= M_PI / 2.0;
    // The two distances are the legs of a right triangle whose hypotenuse is the shorter side, so
    // the chord is square to the beam and as long as that side. With sides of 0.30 and 0.50 and t
    // at 30 degrees they are 0.15 and 0.26. Neither exceeds the shorter side, which keeps both
    // chord ends on the column's sides.
    const double d1 = cortoSiguiente ? a * std::sin(t) : a * std::cos(t);
    const double d2 = cortoSiguiente ? a * std::cos(t) : a * std::sin(t);
    *q1 = p_punto_fraccion(V, Fc, d1 / a);
    *q2 = p_punto_fraccion(V, Fl, d2 / b);
    // P1 lies on the beam's axis, so its foot on the chord is where the axis meets it. The chord's
    // ends are handed over even when the foot is NULL, and the caller has to release them.
    return p_pie_normal_segmento(P1, *q1, *q2);
}

// Looks for the node in stages, each used only when the earlier ones fail: the chord across a
// corner for a skewed column, the face crossed by the axis, the face reached by the beam's side
// lines, the extended face lines and, for a skewed column, the foot of the centre on the axis. The
// support width is worked out afterwards. The caller owns the returned point and the copies put in
// cara.
punto_t *odc_punto_encuentro(const punto_t *ext_opuesto, const punto_t *ext, viga_t *vi, bigpilar_t *bp,
                             double angulo, double cosDir, double senDir, punto_t *cara[2], BOOL enOrigen,
                             planta_uni_t *pl, double *anchoApoyo, BOOL reflejar, const punto_t *centroReflejo,
                             BOOL salir)
{
    ASERTO_PUNTERO(vi);
    ASERTO_PUNTERO(bp);
    if (ext_opuesto == NULL || ext == NULL || vi == NULL || bp == NULL) return NULL;
    // The previous floor is put back on each return that follows, so the static variable holds
    // this floor only during the call.
    planta_uni_t *plAnterior = s_planta;
    s_planta = pl;
    double lon = 0.0, c = 1.0, s = 0.0;
    mt_parametros_segmento(ext->x, ext->y, ext_opuesto->x, ext_opuesto->y, &lon, &c, &s, MODULO_FUENTE, __LINE__);
    // This is the sine of the angle between the given direction and the segment of the beam; it
    // has to be almost zero, as the two must be parallel.
    const double det = senDir * c - cosDir * s;
    ASERTO(ES_CERO_PREC(det, .0001));
    // Parallel vectors may still point opposite ways. The larger component decides the sign, since
    // the other can be nearly zero for a beam along an axis.
    const double d = std::fabs(senDir) > std::fabs(cosDir) ? senDir * s : cosDir * c;
    ASERTO(!ES_CERO(d));
    const double dx = d >= 0 ? cosDir : -cosDir, dy = d >= 0 ? senDir : -senDir;
    // A point 100 metres from the end towards the opposite end. Distances to it rank the
    // crossings, so the face turned to the beam wins over the one behind.
    const punto_t P100{ext->x + 100.0 * dx, ext->y + 100.0 * dy};
    const punto_t P1{ext->x + dx, ext->y + dy};
    punto_t org[2], fin[2];
    odc_lados(vi, org, fin);
    if (reflejar && centroReflejo != NULL) {
        // For the exit point the side lines are reflected too, so that they match the reflected
        // opposite end.
        for (punto_t *q : {&org[0], &org[1], &fin[0], &fin[1]}) odc_simetrico(q, centroReflejo, senDir, -cosDir, q);
    }
    const BOOL circular = bp_es_circ(bp);
    poligono_t *propio = circular ? odc_cuadrado_equivalente(bp, angulo) : NULL;
    const poligono_t *pg = circular ? propio : bp_poligono(bp);
    if (pg == NULL || pg_caras(pg) < 4) {
        if (propio != NULL) pg_libera(propio);
        s_planta = plAnterior;
        ERROR_INTERNO();
        return NULL;
    }
    const double angViga = odc_reduce(angulo);
    const double angPilar = circular ? angViga : odc_reduce(p_normaliza_angulo(bp_angulo(bp)));
    // Both angles are first reduced by quarter turns, because a rectangle's faces repeat that way:
    // against a beam at 0, a column at 92 degrees differs by 2 and one at 30 by 30. A circle takes
    // the beam's own angle and is never skewed.
    const BOOL esviado = std::fabs(angViga - angPilar) >= ODC_ANGULO_ESVIADO;
    punto_t *nodo = NULL;
    punto_t *ppp[2] = {NULL, NULL};
    if (esviado) {
        punto_t *q1, *q2;
        nodo = odc_esquina_esviada(pg, &P100, &P1, angulo, org, fin, &q1, &q2);
        // With a node and a beam width, the chord's ends become the points that measure the
        // support; otherwise they are released at once.
        if (nodo != NULL && vi_ancho(vi) > 0) {
            ppp[0] = q1;
            ppp[1] = q2;
        } else {
            odc_suelta(q1);
            odc_suelta(q2);
        }
    }
    punto_t *caraPaso0[2] = {NULL, NULL};
    if (nodo == NULL) {
        const punto_t *centro = bp_centro(bp);
        punto_t *pie = p_pie_normal(centro, &P1, ext);
        // No face between the beam and the column's centre means that they do not meet. The
        // warning takes a list, so one is made for this single beam and destroyed without touching
        // the beam.
        if (pg_lado_cortado(&P100, centro, pg) == 0) {
            lista_t *l = l_crear();
            l_insertar_cola(vi, l);
            odc_aviso_viga_sin_pilar(l, NULL, pl, bp, salir);
            l_destruir(l);
            ERROR_INTERNO();
            odc_suelta(pie);
            if (propio != NULL) pg_libera(propio);
            s_planta = plAnterior;
            return NULL;
        }
        const punto_t *v1 = pg_vertice(1, pg), *v2 = pg_vertice(2, pg);
        const double angCara = p_angulo(v1, v2);
        // Holds the sine of the angle between the beam and each face, taking the faces as quarter
        // turns from the first. For a beam along X and a first face along X the values are 0, -1,
        // 0 and 1. Element 0 is unused, so that indices match the face numbers.
        double cruce[5] = {0, 0, 0, 0, 0};
        for (int i = 1; i <= 4; i++) {
            const double a = angCara + (i - 1) * M_PI / 2.0;
            cruce[i] = senDir * std::cos(a) - std::sin(a) * cosDir;
        }
        auto A = [&](int i) { return pg_vertice(i, pg); };
        auto B = [&](int i) { return pg_vertice(pg_siguiente(i, pg), pg); };
        int caraSel = INT_MAX, caraPerp = 0;
        // Pass 0: the faces crossed by the segment P100 -> pie.
        double mejor = 9999999;
        double mayorCruce = -1.0;
        for (int i = 1; i <= 4; i++) {
            if (std::fabs(cruce[i]) <= ODC_CRUCE_MINIMO) continue;
            // The face most nearly square to the beam is noted before the crossing is tested, so
            // it is known even when the axis crosses no face.
            if (std::fabs(cruce[i]) > mayorCruce) {
                mayorCruce = std::fabs(cruce[i]);
                caraPerp = i;
            }
            punto_t *x = pie != NULL ? p_corte(A(i), B(i), 0, &P100, pie, 0) : NULL;
            if (x == NULL) continue;
            const double dd = p_dist2(&P100, x);
            if (dd < mejor) {
                odc_suelta(nodo);
                nodo = x;
                mejor = dd;
                caraSel = i;
            } else {
                odc_suelta(x);
            }
        }
        // Remembers that the axis itself crossed a face; only then do the ends of that face serve
        // to measure the support width.
        BOOL deslizamiento0 = nodo != NULL;
        if (nodo == NULL && caraPerp != 0) {
            // Pass 1: the side lines against each face.
            if (caraPerp > 2) caraPerp -= 2;
            mejor = 9999999;
            double mejorCruce = -1.0, mejorDist = DBL_MAX;
            for (int i = 1; i <= 4; i++) {
                if (std::fabs(cruce[i]) <= ODC_CRUCE_MINIMO) continue;
                double dist = DBL_MAX;
                BOOL cuenta = FALSO;
                for (int k = 0; k < 2; k++) {
                    punto_t *x = p_corte(&org[k], &fin[k], 1, A(i), B(i), 0);
                    if (x == NULL) continue;
                    const punto_t *lejos = enOrigen ? &fin[k] : &org[k];
                    // A crossing exactly at a corner does not count, and neither does one that the
                    // side line reaches only after passing through the column.
                    if (!p_igual(x, A(i)) && !p_igual(x, B(i)) && odc_contorno_cortes(lejos, x, bp) < 2) {
                        cuenta = CIERTO;
                        dist = std::fmin(dist, p_dist2(&P100, x));
                    }
                    odc_suelta(x);
                }
                if (!cuenta) {
                    punto_t *y0 = p_corte(&org[0], &fin[0], 1, A(i), B(i), 1);
                    punto_t *y1 = p_corte(&org[1], &fin[1], 1, A(i), B(i), 1);
                    // Second chance for a face that lies whole within the beam's width, where
                    // neither side line touches it: both corners must lie between the sides and
                    // both side lines must reach the extended face unobstructed. Its distance is
                    // then taken along the axis.
                    if (y0 != NULL && y1 != NULL && odc_entre_lados(A(i), org, fin) && odc_entre_lados(B(i), org, fin) &&
                        odc_contorno_cortes(enOrigen ? &fin[0] : &org[0], y0, bp) <= 1 &&
                        odc_contorno_cortes(enOrigen ? &fin[1] : &org[1], y1, bp) <= 1) {
                        punto_t *z = p_corte(&P1, ext, 1, A(i), B(i), 1);
                        if (z != NULL) {
                            cuenta = CIERTO;
                            dist = p_dist2(&P100, z);
                            odc_suelta(z);
                        }
                    }
                    odc_suelta(y0);
                    odc_suelta(y1);
                }
                if (!cuenta) continue;
                const double ac = std::fabs(cruce[i]);
                // The squarer face wins whatever its distance. Opposite faces tie within the
                // tolerance, and then the one nearer to P100 is taken.
                if (ac - mejorCruce > 0.00005 || (std::fabs(ac - mejorCruce) <= 0.00005 && dist < mejorDist)) {
                    mejorCruce = ac;
                    mejorDist = dist;
                    caraSel = i;
                }
            }
            if (caraSel != INT_MAX) {
                const BOOL dentroA = odc_entre_lados(A(caraSel), org, fin);
                const BOOL dentroB = odc_entre_lados(B(caraSel), org, fin);
                // With both corners inside the beam, or both outside, the node is where the axis
                // meets the line of the face. With only one inside, it is the foot of that corner
                // on the axis.
                if (dentroA == dentroB) {
                    nodo = p_corte(&P1, ext, 1, A(caraSel), B(caraSel), 1);
                } else {
                    const punto_t *esq = dentroA ? A(caraSel) : B(caraSel);
                    nodo = p_pie_normal(esq, &P1, ext);
                    // When this environment variable is set, the node comes instead from the point
                    // where a side line cuts the face nearest to P100, projected on the axis. In
                    // test mode a change of position is announced.
                    if (plat_entorno("NUDO_VP") != NULL) {
                        punto_t *mas = NULL;
                        double dm = DBL_MAX;
                        for (int k = 0; k < 2; k++) {
                            punto_t *x = p_corte(&org[k], &fin[k], 1, A(caraSel), B(caraSel), 0);
                            if (x != NULL && p_dist2(&P100, x) < dm) {
                                dm = p_dist2(&P100, x);
                                // mas owns the best crossing so far, so the one it replaces is
                                // released here and a rejected one in the other branch.
                                odc_suelta(mas);
                                mas = x;
                            } else {
                                odc_suelta(x);
                            }
                        }
                        if (mas != NULL) {
                            punto_t *nuevo = p_pie_normal(mas, &P1, ext);
                            odc_suelta(mas);
                            if (nuevo != NULL) {
                                if (def_nivel_prueba() != 0 && nodo != NULL && !p_igual(nuevo, nodo)) {
                                    sonido_pitido(SONIDO_INFORMACION);
                                    aviso_interno("Nudo de viga en pilar con una sola esquina de la cara dentro de la "
                                                  "viga (NUDO_VP): nuevo punto (%.4f, %.4f). Comunique este caso.",
                                                  FALSO, nuevo->x, nuevo->y);
                                }
                                odc_suelta(nodo);
                                nodo = nuevo;
                            }
                        }
                    }
                }
            } else if (pie != NULL) {
                // No face was reached by the side lines, so the lines of the squarest face and its
                // opposite are extended. The number was brought down to 1 or 2 above, which keeps
                // the second index at 3 or 4.
                for (int i : {caraPerp, caraPerp + 2}) {
                    punto_t *x = p_corte(A(i), B(i), 1, &P100, pie, 1);
                    if (x == NULL) continue;
                    const double dd = p_dist2(&P100, x);
                    if (dd < mejor) {
                        odc_suelta(nodo);
                        nodo = x;
                        mejor = dd;
                        caraSel = i;
                    } else {
                        odc_suelta(x);
                    }
                }
            }
        }
        if (nodo != NULL) {
            ASERTO(caraSel != INT_MAX);
            if (caraSel != INT_MAX) {
                // The face is handed out only when the node lies on one. A node on a corner chord
                // leaves cara as the caller set it.
                if (cara != NULL) {
                    cara[0] = p_copia(A(caraSel));
                    cara[1] = p_copia(B(caraSel));
                }
                if (deslizamiento0) {
                    caraPaso0[0] = p_copia(A(caraSel));
                    caraPaso0[1] = p_copia(B(caraSel));
                }
            }
        }
        if (nodo == NULL && esviado && pie != NULL) nodo = p_copia(pie);
        odc_suelta(pie);
    }
    if (anchoApoyo != NULL) *anchoApoyo = 0.0;
    if (vi_ancho(vi) > 0) {
        // The measuring points come, in order of preference, from the corner chord, from the face
        // crossed by the axis, or from the column's outermost corners.
        if (ppp[0] != NULL) {
            ASERTO(ppp[1]);
        } else if (caraPaso0[0] != NULL) {
            ASERTO(!ppp[1]);
            ppp[0] = caraPaso0[0];
            ppp[1] = caraPaso0[1];
            // Ownership has passed to ppp; clearing these prevents the loop below from releasing
            // the same points twice.
            caraPaso0[0] = caraPaso0[1] = NULL;
        } else {
            odc_puntos_para_punzonamiento(bp, pg, angulo, cosDir, senDir, ppp);
        }
        if (anchoApoyo != NULL) *anchoApoyo = odc_ancho_de_apoyo(ppp, vi, enOrigen, circular);
    }
    for (punto_t *q : {ppp[0], ppp[1], caraPaso0[0], caraPaso0[1]}) odc_suelta(q);
    if (propio != NULL) pg_libera(propio);
    s_planta = plAnterior;
    return nodo;
}

// Entry and exit on one column record (steps shared by the column of the
// floor and that of the floor above).
static punto_t *odc_entrada_salida_en(const punto_t *ext_opuesto, const punto_t *ext, viga_t *vi, bigpilar_t *bp,
                                      double angulo, double cosDir, double senDir, punto_t *cara[2], BOOL enOrigen,
                                      planta_uni_t *pl, double *anchoApoyo, punto_t **p_salida, BOOL salir)
{
    punto_t *entrada =
        odc_punto_encuentro(ext_opuesto, ext, vi, bp, angulo, cosDir, senDir, cara, enOrigen, pl, anchoApoyo, FALSO, NULL, salir);
    const punto_t *centro = bp_centro(bp);
    // The exit is found as the entry of a mirrored beam. The mirror stands at the beam's end, or
    // at the column's centre when that lies beyond the end: with the end at 0, the opposite one at
    // 5 and the centre at -0.1, the opposite end is reflected to -5.2, and the search meets the
    // far face.
    const punto_t *centroReflejo = p_posicion_relativa_al_segmento(centro, ext, ext_opuesto) >= 0 ? ext : centro;
    punto_t opuesto;
    odc_simetrico(ext_opuesto, centroReflejo, senDir, -cosDir, &opuesto);
    *p_salida = odc_punto_encuentro(&opuesto, ext, vi, bp, angulo, cosDir, senDir, NULL, enOrigen, pl, NULL, CIERTO,
                                    centroReflejo, salir);
    // On a very short beam the entry can fall past the opposite end: with ends at 0 and 0.20 and
    // an entry at 0.25, it is moved back to the beam's own end at 0.
    if (entrada != NULL && !p_contenido(entrada, ext, ext_opuesto) &&
        p_dist2(entrada, ext_opuesto) < p_dist2(entrada, ext))
        p_asigna_punto(entrada, ext);
    return entrada;
}

// Returns the entry point and gives the exit through p_salida; on request it repeats the search
// with the column of the floor above and fits that result within the first. The caller owns each
// point it receives. The two upper outputs are asked for together or not at all.
punto_t *odc_puntos_entrada_salida(const punto_t *ext_opuesto, const punto_t *ext, viga_t *vi, bigpilar_t *bp,
                                   double angulo, double cosDir, double senDir, punto_t *cara[2], BOOL enOrigen,
                                   planta_uni_t *pl, double *anchoApoyo, punto_t **p_salida, punto_t **p_entrada_arriba,
                                   punto_t **p_salida_arriba, obra_t *obra, BOOL salir)
{
    ASERTO_PUNTERO(p_salida);
    if (p_entrada_arriba != NULL) ASERTO_PUNTERO(p_salida_arriba);
    else ASERTO(p_salida_arriba == NULL);
    if (p_salida == NULL) return NULL;
    *p_salida = NULL;
    // The outputs are cleared before any search, so each later return leaves either a point or
    // NULL in them.
    if (p_entrada_arriba != NULL) *p_entrada_arriba = NULL;
    if (p_salida_arriba != NULL) *p_salida_arriba = NULL;
    punto_t *entrada = odc_entrada_salida_en(ext_opuesto, ext, vi, bp, angulo, cosDir, senDir, cara, enOrigen, pl,
                                             anchoApoyo, p_salida, salir);
    if (entrada == NULL || *p_salida == NULL) return entrada;
    ASERTO(p_contenido_recta(entrada, ext, ext_opuesto));
    // Seen from the opposite end, the entry may not lie beyond the exit, apart from a small
    // tolerance.
    ASERTO(p_dist2(ext_opuesto, entrada) <= (p_dist2(ext_opuesto, *p_salida) + 0.00005));
    if (p_entrada_arriba == NULL || p_salida_arriba == NULL || pl == NULL) return entrada;
    if (obra == NULL) obra = pl_obra(pl);
    uint16_t ngi = 0, ngf = 0;
    bp_grupos(bp, &ngi, &ngf);
    const uint16_t g = pl_nGrupo_planta(pl);
    // Nothing to compare above when the column is part of a wall or does not go on past this
    // group.
    if (bp_es_de_pantalla(bp) || ngf <= g || obra == NULL) return entrada;
    const pilar_t *pilar = gl_pilar(bp_glpilar(bp));
    if (pilar == NULL) return entrada;
    // The first floor of the next group: a group that starts at floor 3 and has 2 floors gives 5.
    const uint16_t f = (uint16_t)(obra_primera_planta_grupo(obra, g) + obra_numplantas_grupo(obra, g));
    poligono_t *pg = vik_poligono_pilar(pilar, f, obra);
    bigpilar_t *arriba = bp_crea(pg, bp_glpilar(bp), (int16_t)f);
    if (arriba == NULL) return entrada;
    *p_entrada_arriba = odc_entrada_salida_en(ext_opuesto, ext, vi, arriba, angulo, cosDir, senDir, NULL, enOrigen, pl,
                                              NULL, p_salida_arriba, salir);
    // The record was made just for this search; the points found are separate and stay with the
    // caller.
    bp_libera(arriba);
    punto_t *ea = *p_entrada_arriba, *sa = *p_salida_arriba;
    if (ea == NULL || sa == NULL) return entrada;
    if (p_igual(*p_salida, entrada)) {
        ASERTO(p_igual(ea, sa) || p_contenido(entrada, ea, sa));
    } else {
        ASERTO(p_contenido_recta(ea, entrada, *p_salida) && p_contenido_recta(sa, entrada, *p_salida));
    }
    // For a steel column the upper points stay as found; the fitting below is for the others.
    if (bp_es_metalico(bp)) return entrada;
    // Without a length between entry and exit there is no relative position to measure, so both
    // upper points take that single place.
    if (p_igual(*p_salida, entrada)) {
        p_asigna_punto(ea, entrada);
        p_asigna_punto(sa, *p_salida);
        return entrada;
    }
    // Positions run from 0 at the entry to 1 at the exit. With the lower column from 0 to 0.40 and
    // the upper from 0.05 to 0.45 they are 0.125 and 1.125: the first point stays and the second
    // is pulled back to 0.40.
    const double rel_e = p_posicion_relativa_al_segmento(ea, entrada, *p_salida);
    const double rel_s = p_posicion_relativa_al_segmento(sa, entrada, *p_salida);
    // The upper column begins at or after the exit, so both its points collapse there.
    if (rel_e >= 1.) {
        ASERTO(rel_s >= 1.);
        p_asigna_punto(ea, *p_salida);
        p_asigna_punto(sa, *p_salida);
        return entrada;
    }
    if (rel_e < 0) p_asigna_punto(ea, entrada);
    if (rel_s > 1) {
        p_asigna_punto(sa, *p_salida);
    } else if (rel_s <= 0) {
        ASERTO(rel_e <= 0);
        p_asigna_punto(ea, entrada);
        p_asigna_punto(sa, entrada);
    }
    return entrada;
}
