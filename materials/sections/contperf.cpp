// contperf.cpp - outlines of steel profile sections as contours.
#define MODULO_FUENTE "contperf (SECCION)"

#include "contperf.h"

#include <cmath>

#include "creaconf.h"
#include "defmath.h"
#include "geomnomb.h"
#include "veassert.h"

static const double PI = 3.141592653589793;

// ---------------------------------------------------------------------------
// Building one polygon
// ---------------------------------------------------------------------------

namespace {

// The polygon under construction and the circle subdivision of its bends.
struct trazo_t {
    // The contour is held by plain pointer, so copying a trazo_t shares it. No destructor frees
    // it: the builder hands cnt to its caller, directly or through orienta.
    Cnt2D *cnt;
    uint32_t pol;
    int n;
    void p(double x, double y) { Cnt2D_Plg2D_AnyadePunto(cnt, pol, x, y); }
    void arco(double cx, double cy, double x1, double y1, double x2, double y2, BOOL horario)
    {
        // The arc runs from (x1, y1) to (x2, y2) about (cx, cy), so both ends must lie at the same
        // distance from the centre. Straight walls between bends need no call of their own: they
        // are the edges from the end of one arc to the start of the next.
        Cnt2D_Plg2D_AnyadeArco(cnt, pol, cx, cy, x1, y1, x2, y2, horario, n);
    }
};

// Starts a contour with one empty polygon, whose index is kept in t.pol for the calls to p and
// arco. The subdivision is read by arco alone, so builders with only sharp corners pass an
// arbitrary 3.
trazo_t nuevo(int numPtosCirculo)
{
    trazo_t t;
    t.cnt = Cnt2D_Crea();
    Cnt2D_AnyadePoligono(t.cnt, &t.pol);
    t.n = numPtosCirculo;
    return t;
}

// Redirects t.pol to a new polygon of the same contour; points added afterwards go there and the
// earlier polygon can no longer be reached through t. The hollow shapes use it to begin the hole
// once the outer outline is complete.
void otro_poligono(trazo_t &t)
{
    Cnt2D_AnyadePoligono(t.cnt, &t.pol);
}

// The outline as built, or its mirror when the orientation flag is FALSO.
Cnt2D *orienta(Cnt2D *cnt, BOOL orientacion)
{
    if (orientacion)
        return cnt;
    // The mirror is a second contour, so the one received is freed here. Callers must go on with
    // the returned pointer and not with the t.cnt they passed in.
    Cnt2D *simetrico = Cnt2D_Simetrico(cnt);
    Cnt2D_Libera(cnt);
    return simetrico;
}

// Values for the horario argument of arco. The builders run the solid outline counterclockwise and
// holes clockwise, so a bend that is convex seen from the steel takes CCW and one that is concave
// takes CW. A wrong flag would sweep the long way round the centre.
const BOOL CW = CIERTO, CCW = FALSO;

}   // namespace

#define POSITIVO(x) ES_MAYOR(x, 0.)

// ---------------------------------------------------------------------------
// Rolled and solid shapes
// ---------------------------------------------------------------------------

Cnt2D *contperf_rectangulo(double canto_ext_ver, double canto_ext_hor)
{
    ASERTO(POSITIVO(canto_ext_ver));
    ASERTO(POSITIVO(canto_ext_hor));
    const double H = canto_ext_ver, B = canto_ext_hor;
    // The lower left corner sits at the origin and the vertices run counterclockwise. The vertical
    // dimension comes first in the parameters but is the second coordinate here.
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(B, 0);
    t.p(B, H);
    t.p(0, H);
    return t.cnt;
}

Cnt2D *contperf_cuadrado_macizo(double altura)
{
    return contperf_rectangulo(altura, altura);
}

Cnt2D *contperf_pletina(double altura, double espesor)
{
    // The plate stands upright: altura is its vertical side and espesor its horizontal one.
    return contperf_rectangulo(altura, espesor);
}

Cnt2D *contperf_cuadrado_por_area(double area)
{
    ASERTO(POSITIVO(area));
    // An area of zero or less gives side 0 and so four coincident points, which keeps sqrt away
    // from a negative argument. An area of 400 gives s = 20 and corners at plus and minus 10: this
    // square is centred on the origin, whereas contperf_rectangulo starts at it.
    const double s = area > 0. ? std::sqrt(area) : 0.;
    trazo_t t = nuevo(3);
    t.p(-s / 2, -s / 2);
    t.p(s / 2, -s / 2);
    t.p(s / 2, s / 2);
    t.p(-s / 2, s / 2);
    return t.cnt;
}

Cnt2D *contperf_circulo(double diametro, int numPtosCirculo)
{
    ASERTO(POSITIVO(diametro));
    Cnt2D *c = Cnt2D_Crea();
    // Centre and radius are all half the diameter, so the circle touches both axes and its
    // bounding box starts at the origin, like the rectangle.
    Cnt2D_AnyadePoligonoCirculo(c, diametro / 2, diametro / 2, diametro / 2, FALSO,
                                numPtosCirculo, NULL);
    return c;
}

Cnt2D *contperf_tubo(double diametro_exterior, double espesor_constante, int numPtosCirculo)
{
    ASERTO(espesor_constante > 0.000001);
    ASERTO(ES_MAYOR(diametro_exterior, 2. * espesor_constante));
    const double r = diametro_exterior / 2;
    Cnt2D *c = Cnt2D_Crea();
    Cnt2D_AnyadePoligonoCirculo(c, r, r, r, FALSO, numPtosCirculo, NULL);
    // The hole shares the centre of the outer circle and takes the opposite direction flag. A
    // diameter of 100 with thickness 5 gives radii 50 and 45; the check that the diameter exceeds
    // twice the thickness keeps the inner radius positive.
    Cnt2D_AnyadePoligonoCirculo(c, r, r, r - espesor_constante, CIERTO, numPtosCirculo, NULL);
    return c;
}

Cnt2D *contperf_cajon(double canto_ext_ver, double canto_ext_hor, double espesor_alma_ver,
                      double espesor_alma_hor)
{
    const double H = canto_ext_ver, B = canto_ext_hor, tv = espesor_alma_ver, th = espesor_alma_hor;
    ASERTO(POSITIVO(espesor_alma_ver));
    ASERTO(POSITIVO(espesor_alma_hor));
    ASERTO(ES_MAYOR(canto_ext_ver, 2. * espesor_alma_hor));
    ASERTO(ES_MAYOR(canto_ext_hor, 2. * espesor_alma_ver));
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(B, 0);
    t.p(B, H);
    t.p(0, H);
    // The cavity is a second polygon, run clockwise against the counterclockwise outside. tv is
    // taken off horizontally and th vertically: with H = 200, B = 100, tv = 5 and th = 10 the
    // cavity measures 90 wide by 180 high.
    otro_poligono(t);
    t.p(tv, H - th);
    t.p(B - tv, H - th);
    t.p(B - tv, th);
    t.p(tv, th);
    return t.cnt;
}

Cnt2D *contperf_doble_te(double canto_ext_alma, double canto_ala, double espesor_alma,
                         double espesor_ala)
{
    const double h = canto_ext_alma, b = canto_ala, tw = espesor_alma, tf = espesor_ala;
    ASERTO(POSITIVO(espesor_alma));
    ASERTO(POSITIVO(espesor_ala));
    ASERTO(ES_MAYOR(canto_ext_alma, 2. * espesor_ala));
    ASERTO(ES_MAYOR(canto_ala, espesor_alma));
    // Flange overhang on each side of the web, and also the x of the web's left face. With b = 100
    // and tw = 10, e is 45 and the web spans x from 45 to 55.
    const double e = (b - tw) / 2;
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(b, 0);
    t.p(b, tf);
    t.p(e + tw, tf);
    t.p(e + tw, h - tf);
    t.p(b, h - tf);
    t.p(b, h);
    t.p(0, h);
    t.p(0, h - tf);
    t.p(e, h - tf);
    t.p(e, tf);
    t.p(0, tf);
    return t.cnt;
}

Cnt2D *contperf_doble_te_canto_interior(double canto_interior_alma, double canto_ala,
                                        double espesor_alma, double espesor_ala)
{
    ASERTO(POSITIVO(canto_interior_alma));
    ASERTO(POSITIVO(espesor_alma));
    ASERTO(POSITIVO(espesor_ala));
    ASERTO(ES_MAYOR(canto_ala, espesor_alma));
    // The web depth is given clear between flanges, so both flange thicknesses are added: 180
    // inside with flanges of 10 becomes an outer depth of 200.
    return contperf_doble_te(canto_interior_alma + 2. * espesor_ala, canto_ala, espesor_alma,
                             espesor_ala);
}

Cnt2D *contperf_doble_te_asimetrica(double canto_ext_alma, double espesor_alma,
                                    double canto_ala_sup, double espesor_ala_sup,
                                    double canto_ala_inf, double espesor_ala_inf)
{
    const double h = canto_ext_alma, tw = espesor_alma, bs = canto_ala_sup, ts = espesor_ala_sup;
    const double bi = canto_ala_inf, ti = espesor_ala_inf;
    ASERTO(POSITIVO(espesor_ala_sup));
    ASERTO(POSITIVO(espesor_ala_inf));
    ASERTO(ES_MAYOR(canto_ext_alma, espesor_ala_sup + espesor_ala_inf));
    ASERTO(ES_MAYOR(canto_ala_sup, espesor_alma));
    ASERTO(ES_MAYOR(canto_ala_inf, espesor_alma));
    // The wider flange sets the overall width W and the narrower is centred under or over it. m is
    // the side margin of the bottom flange and o that of the top one, and at least one of them is
    // zero. With bs = 200, bi = 100 and tw = 10: W = 200, m = 50, o = 0, and the web starts at e =
    // 95.
    const double W = bs > bi ? bs : bi;
    const double m = bi > bs ? 0. : (bs - bi) / 2, o = bi > bs ? (bi - bs) / 2 : 0.;
    const double e = (W - tw) / 2;
    trazo_t t = nuevo(3);
    t.p(m, 0);
    t.p(W - m, 0);
    t.p(W - m, ti);
    t.p(e + tw, ti);
    t.p(e + tw, h - ts);
    t.p(W - o, h - ts);
    t.p(W - o, h);
    t.p(o, h);
    t.p(o, h - ts);
    t.p(e, h - ts);
    t.p(e, ti);
    t.p(m, ti);
    return t.cnt;
}

Cnt2D *contperf_te(double canto_ext_alma, double canto_ala, double espesor_alma, double espesor_ala)
{
    const double h = canto_ext_alma, b = canto_ala, tw = espesor_alma, tf = espesor_ala;
    ASERTO(espesor_alma > 0.00001);
    ASERTO(espesor_ala > 0.000001);
    ASERTO(canto_ala > espesor_alma - 0.000001);
    ASERTO(canto_ext_alma > espesor_ala - 0.000001);
    ASERTO((canto_ala - espesor_alma) / 2. > 0.000001);
    const double e = (b - tw) / 2;
    // The flange lies at the bottom, from y = 0 to tf, and the web rises from it to y = h. Code
    // that places the section with its flange on top has to turn it.
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(b, 0);
    t.p(b, tf);
    t.p(e + tw, tf);
    t.p(e + tw, h);
    t.p(e, h);
    t.p(e, tf);
    t.p(0, tf);
    return t.cnt;
}

Cnt2D *contperf_u_laminada(double canto_exterior_alma, double canto_ala, double espesor_alma,
                           double espesor_ala, BOOL orientacion)
{
    const double h = canto_exterior_alma, b = canto_ala, tw = espesor_alma, tf = espesor_ala;
    ASERTO(POSITIVO(espesor_alma));
    ASERTO(POSITIVO(espesor_ala));
    ASERTO(ES_MAYOR(canto_exterior_alma, 2. * espesor_ala));
    ASERTO(ES_MAYOR(canto_ala, espesor_alma));
    // As drawn, the web is on the left and the flanges point to positive x; a FALSO orientation
    // returns the mirror.
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(b, 0);
    t.p(b, tf);
    t.p(tw, tf);
    t.p(tw, h - tf);
    t.p(b, h - tf);
    t.p(b, h);
    t.p(0, h);
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_angulo_laminado(double canto_ext_ver, double canto_ext_hor, double espesor,
                                BOOL orientacion)
{
    const double H = canto_ext_ver, B = canto_ext_hor, e = espesor;
    ASERTO(POSITIVO(espesor));
    ASERTO(ES_MAYOR(canto_ext_ver, espesor));
    ASERTO(ES_MAYOR(canto_ext_hor, espesor));
    // As drawn, the vertical leg is on the right, between x = B - e and x = B, and the horizontal
    // leg runs along the bottom from the origin.
    trazo_t t = nuevo(3);
    t.p(0, 0);
    t.p(B, 0);
    t.p(B, H);
    t.p(B - e, H);
    t.p(B - e, e);
    t.p(0, e);
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_angulo_igual_laminado(double canto_ext, double espesor, BOOL orientacion)
{
    return contperf_angulo_laminado(canto_ext, canto_ext, espesor, orientacion);
}

// ---------------------------------------------------------------------------
// Cold-formed shapes
// ---------------------------------------------------------------------------

Cnt2D *contperf_rectangular_hueco_conformado(double canto_exterior_vertical,
                                             double canto_exterior_horizontal, double espesor,
                                             double radio_acuerdo, int numPtosCirculo)
{
    const double H = canto_exterior_vertical, B = canto_exterior_horizontal, e = espesor;
    // R is the outer bend radius, since radio_acuerdo is measured on the inner face. Both faces
    // turn about the same centre, which keeps the wall thickness constant round the corner. With
    // espesor 3 and radio_acuerdo 4, R is 7 and the inner arcs have radius 7 - 3 = 4. The
    // cold-formed builders below rest on the same rule.
    const double R = espesor + radio_acuerdo;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(canto_exterior_vertical, 2. * R));
    // Each side carries two bends of outer radius R, so it must be longer than 2 R for a flat
    // stretch to remain between them.
    ASERTO(ES_MAYOR(canto_exterior_horizontal, 2. * R));
    trazo_t t = nuevo(numPtosCirculo);
    t.arco(B - R, R, B - R, 0, B, R, CCW);
    t.arco(B - R, H - R, B, H - R, B - R, H, CCW);
    t.arco(R, H - R, R, H, 0, H - R, CCW);
    t.arco(R, R, 0, R, R, 0, CCW);
    otro_poligono(t);
    // The cavity reuses the four outer bend centres, visited in clockwise order, with end points
    // moved in by the thickness e.
    t.arco(R, R, R, e, e, R, CW);
    t.arco(R, H - R, e, H - R, R, H - e, CW);
    t.arco(B - R, H - R, B - R, H - e, B - e, H - R, CW);
    t.arco(B - R, R, B - e, R, B - R, e, CW);
    return t.cnt;
}

Cnt2D *contperf_cuadrado_hueco_conformado(double canto_exterior, double espesor,
                                          double radio_acuerdo, int numPtosCirculo)
{
    return contperf_rectangular_hueco_conformado(canto_exterior, canto_exterior, espesor,
                                                 radio_acuerdo, numPtosCirculo);
}

Cnt2D *contperf_angulo_conformado(double canto_ext_ver, double canto_ext_hor, double espesor,
                                  double radio_acuerdo, int numPtosCirculo, BOOL orientacion)
{
    const double H = canto_ext_ver, B = canto_ext_hor, e = espesor;
    const double R = espesor + radio_acuerdo;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(canto_ext_ver, R));
    ASERTO(ES_MAYOR(canto_ext_hor, R));
    trazo_t t = nuevo(numPtosCirculo);
    // The outline starts at the tip of the horizontal leg, follows the inner faces to the top of
    // the vertical leg, and returns down the outside. The closing edge runs along the bottom from
    // (R, 0) to (B, 0).
    t.p(B, 0);
    t.p(B, e);
    t.arco(R, R, R, e, e, R, CW);
    t.p(e, H);
    t.p(0, H);
    t.arco(R, R, 0, R, R, 0, CCW);
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_angulo_igual_conformado(double canto_ext, double espesor, double radio_acuerdo,
                                        int numPtosCirculo, BOOL orientacion)
{
    return contperf_angulo_conformado(canto_ext, canto_ext, espesor, radio_acuerdo,
                                      numPtosCirculo, orientacion);
}

Cnt2D *contperf_angulo_rigidizado_conformado(double canto_vert, double canto_hor,
                                             double rig_ala_vert, double rig_ala_hor,
                                             double espesor, double radio_acuerdo,
                                             int numPtosCirculo, BOOL orientacion)
{
    const double H = canto_vert, B = canto_hor, cv = rig_ala_vert, ch = rig_ala_hor, e = espesor;
    const double R = espesor + radio_acuerdo;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(canto_vert, 2. * R));
    ASERTO(ES_MAYOR(canto_hor, 2. * R));
    ASERTO(ES_MAYOR(rig_ala_vert, R));
    ASERTO(ES_MAYOR(rig_ala_hor, R));
    // The lip of the vertical leg runs horizontally along the top, and that of the horizontal leg
    // rises at the right. With both at their limits they just meet at the corner (B - e, H - e);
    // longer ones could overlap.
    ASERTO(ES_MENOR_IGUAL(rig_ala_vert, canto_hor - espesor));
    ASERTO(ES_MENOR_IGUAL(rig_ala_hor, canto_vert - espesor));
    trazo_t t = nuevo(numPtosCirculo);
    // Begins at the tip of the right lip, goes along the inner faces to the tip of the top lip,
    // then back along the outer faces. Each bend is therefore met twice, first as a CW arc and
    // later as a CCW arc about the same centre.
    t.p(B, ch);
    t.p(B - e, ch);
    t.arco(B - R, R, B - e, R, B - R, e, CW);
    t.arco(R, R, R, e, e, R, CW);
    t.arco(R, H - R, e, H - R, R, H - e, CW);
    t.p(cv, H - e);
    t.p(cv, H);
    t.arco(R, H - R, R, H, 0, H - R, CCW);
    t.arco(R, R, 0, R, R, 0, CCW);
    t.arco(B - R, R, B - R, 0, B, R, CCW);
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_angulo_igual_rigidizado_conformado(double canto_ext, double canto_rig,
                                                   double espesor, double radio_acuerdo,
                                                   int numPtosCirculo, BOOL orientacion)
{
    return contperf_angulo_rigidizado_conformado(canto_ext, canto_ext, canto_rig, canto_rig,
                                                 espesor, radio_acuerdo, numPtosCirculo,
                                                 orientacion);
}

Cnt2D *contperf_c_conformada_general(double canto_exterior_alma, double canto_ala,
                                     double canto_rigidizador, double espesor,
                                     double radio_acuerdo, int numPtosCirculo, BOOL orientacion)
{
    const double h = canto_exterior_alma, b = canto_ala, c = canto_rigidizador, e = espesor;
    const double R = espesor + radio_acuerdo;
    // Selects between lipped and plain channel. Lips of 0.00005 or less count as absent, which is
    // how contperf_c_conformada asks for the plain shape by passing 0; the same flag must govern
    // the checks and all the flange ends below.
    const BOOL labios = c > 0.00005;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(canto_exterior_alma, 2. * R));
    if (labios) {
        ASERTO(ES_MAYOR(canto_ala, 2. * R));
        ASERTO(ES_MAYOR(canto_rigidizador, R));
        // The two lips face each other across the opening, so together they cannot exceed the
        // depth: with h = 200, lips of 100 would just touch.
        ASERTO(ES_MAYOR_IGUAL(canto_exterior_alma, 2. * canto_rigidizador));
    } else {
        ASERTO(ES_MAYOR(canto_ala, R));
    }
    trazo_t t = nuevo(numPtosCirculo);
    // The inner faces are drawn upwards from the lower web bend, then the top flange end, the
    // outer faces downwards, and last the bottom flange end, whose final point joins the start of
    // this arc. Both variants share the four web arcs, so only the flange ends are switched.
    t.arco(R, R, R, e, e, R, CW);
    t.arco(R, h - R, e, h - R, R, h - e, CW);
    if (labios) {
        t.arco(b - R, h - R, b - R, h - e, b - e, h - R, CW);
        t.p(b - e, h - c);
        t.p(b, h - c);
        t.arco(b - R, h - R, b, h - R, b - R, h, CCW);
    } else {
        t.p(b, h - e);
        t.p(b, h);
    }
    t.arco(R, h - R, R, h, 0, h - R, CCW);
    t.arco(R, R, 0, R, R, 0, CCW);
    if (labios) {
        t.arco(b - R, R, b - R, 0, b, R, CCW);
        t.p(b, c);
        t.p(b - e, c);
        t.arco(b - R, R, b - e, R, b - R, e, CW);
    } else {
        t.p(b, 0);
        t.p(b, e);
    }
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_c_conformada(double canto_exterior_alma, double canto_ala, double espesor,
                             double radio_acuerdo, int numPtosCirculo, BOOL orientacion)
{
    return contperf_c_conformada_general(canto_exterior_alma, canto_ala, 0., espesor,
                                         radio_acuerdo, numPtosCirculo, orientacion);
}

Cnt2D *contperf_c_rigidizada_conformada(double canto_exterior_alma, double canto_ala,
                                        double canto_rigidizador, double espesor,
                                        double radio_acuerdo, int numPtosCirculo,
                                        BOOL orientacion)
{
    return contperf_c_conformada_general(canto_exterior_alma, canto_ala, canto_rigidizador,
                                         espesor, radio_acuerdo, numPtosCirculo, orientacion);
}

Cnt2D *contperf_c_rigidizada_alma_conformada(double canto_ext, double canto_ala,
                                             double canto_rigidizador, double espesor,
                                             double radio_acuerdo, double canto_rig_int,
                                             double ancho_rig_int, double canto_plano,
                                             int numPtosCirculo, BOOL orientacion)
{
    const double h = canto_ext, b = canto_ala, c = canto_rigidizador, t_ = espesor;
    const double ci = canto_rig_int, ai = ancho_rig_int, cp = canto_plano;
    const double R = espesor + radio_acuerdo;
    // Vertical run of each sloping side of the web stiffener, with the same flat cp left above and
    // below. For h = 200, cp = 60 and ai = 40, s is 20. It joins corners on opposite faces, (0,
    // cp) outside and (ci, cp + s) inside, so it can be slightly negative: sides square to the web
    // correspond to s = -espesor.
    const double s = (h - 2. * cp - ai) / 2.;
    double L, S, C;
    // Must run before the checks, because the last one uses L and S. L is the distance from the
    // sharp corner to either end of the bend on the face of radius R; S and C are the sine and
    // cosine of the slope measured from the web.
    creaconf_AnguloRigidizador(h, cp, ci, ai, radio_acuerdo, espesor, &L, &S, &C);
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(POSITIVO(ancho_rig_int));
    ASERTO(POSITIVO(canto_plano));
    ASERTO(ES_MAYOR_IGUAL(canto_ext, 2. * canto_plano + ancho_rig_int - 2. * espesor));
    ASERTO(ES_MAYOR(canto_ala, 2. * R));
    ASERTO(POSITIVO(canto_rig_int));
    ASERTO(ES_MENOR_IGUAL(canto_rig_int, canto_ala - espesor));
    ASERTO(ES_MAYOR_IGUAL(s, -espesor));
    ASERTO(ES_MENOR(L * S + R, canto_rig_int));
    trazo_t t = nuevo(numPtosCirculo);
    t.arco(b - R, R, b - t_, R, b - R, t_, CW);
    t.arco(R, R, R, t_, t_, R, CW);
    // Lower foot of the stiffener. The outer face bends at the corner (0, cp), so its arc ends at
    // (L S, cp + L C); the inner face is displaced by t_ along the normal (C, -S), which gives the
    // end point used here. The other stiffener arcs are built in the same way, mirrored above
    // mid-depth.
    t.arco(R, cp - L, t_, cp - L, t_ * C + L * S, cp + L * C - t_ * S, CW);
    // At the bottom of the stiffener the inner face is the convex one, so it takes the full radius
    // R and CCW, while the outer face gets the small radius in the return pass. At the feet by the
    // web the roles are reversed.
    t.arco(ci - R, cp + s + L, ci - L * S, cp + s - L * C, ci, cp + s + L, CCW);
    t.arco(ci - R, cp + s + ai - L, ci, cp + s + ai - L, ci - L * S, cp + s + ai + L * C, CCW);
    t.arco(R, h - cp + L, t_ * C + L * S, t_ * S + h - cp - L * C, t_, h - cp + L, CW);
    t.arco(R, h - R, t_, h - R, R, h - t_, CW);
    t.arco(b - R, h - R, b - R, h - t_, b - t_, h - R, CW);
    t.p(b - t_, h - c);
    t.p(b, h - c);
    t.arco(b - R, h - R, b, h - R, b - R, h, CCW);
    t.arco(R, h - R, R, h, 0, h - R, CCW);
    // Return pass down the outer face: the same four stiffener centres in reverse order, each with
    // the opposite direction and the other radius. Changing a centre in one pass without the other
    // would alter the wall thickness.
    t.arco(R, h - cp + L, 0, h - cp + L, L * S, h - cp - L * C, CCW);
    t.arco(ci - R, cp + s + ai - L, ci - L * S - t_ * C, cp + s + ai + L * C - t_ * S, ci - t_,
           cp + s + ai - L, CW);
    t.arco(ci - R, cp + s + L, ci - t_, cp + s + L, ci - L * S - t_ * C, t_ * S + cp + s - L * C,
           CW);
    t.arco(R, cp - L, L * S, cp + L * C, 0, cp - L, CCW);
    t.arco(R, R, 0, R, R, 0, CCW);
    t.arco(b - R, R, b - R, 0, b, R, CCW);
    t.p(b, c);
    t.p(b - t_, c);
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_zeta_conformada_general(double canto_ext_alma, double canto_ala_sup,
                                        double canto_ala_inf, double espesor,
                                        double radio_acuerdo, double canto_rig_sup,
                                        double canto_rig_inf, int numPtosCirculo,
                                        BOOL orientacion)
{
    const double h = canto_ext_alma, bs = canto_ala_sup, bi = canto_ala_inf, e = espesor;
    const double cs = canto_rig_sup, ci = canto_rig_inf;
    const double R = espesor + radio_acuerdo;
    // One lip above the threshold is enough to select the lipped shape, and the checks then
    // require both lips to exceed R. A section with a lip on one flange only is not a supported
    // case.
    const BOOL labios = cs > 0.00005 || ci > 0.00005;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    if (labios) {
        ASERTO(ES_MAYOR(canto_rig_sup, R));
        ASERTO(ES_MAYOR(canto_rig_inf, R));
        ASERTO(ES_MAYOR(canto_ext_alma, 2. * R));
        ASERTO(ES_MAYOR(canto_ala_sup, 2. * R));
        ASERTO(ES_MAYOR(canto_ala_inf, 2. * R));
        // Each lip is compared with the full depth on its own, unlike the channel: here they lie
        // on opposite sides of the web and do not face each other.
        ASERTO(ES_MAYOR_IGUAL(canto_ext_alma, canto_rig_sup));
        ASERTO(ES_MAYOR_IGUAL(canto_ext_alma, canto_rig_inf));
    } else {
        ASERTO(ES_MAYOR(canto_ala_sup, R));
        ASERTO(ES_MAYOR(canto_ala_inf, R));
        ASERTO(ES_MAYOR(canto_ext_alma, 2. * R));
    }
    // The web occupies x from bs - e to bs, the top flange runs left from it and the bottom one
    // right. u is the centre of the lower web bend and v the overall width, where the web
    // thickness shared by both flanges counts once. With bs = 60, bi = 50, e = 2 and R = 5: u = 63
    // and v = 108.
    const double u = bs - e + R, v = bs + bi - e;
    trazo_t t = nuevo(numPtosCirculo);
    // Goes up the right face of the web, out along the top flange and back beneath it, down the
    // left face, and out along the bottom flange. The two web bends turn in opposite senses, so on
    // each web face one arc is CW and the other CCW.
    t.arco(u, R, u, e, bs, R, CW);
    t.arco(bs - R, h - R, bs, h - R, bs - R, h, CCW);
    if (labios) {
        t.arco(R, h - R, R, h, 0, h - R, CCW);
        t.p(0, h - cs);
        t.p(e, h - cs);
        t.arco(R, h - R, e, h - R, R, h - e, CW);
    } else {
        t.p(0, h);
        t.p(0, h - e);
    }
    t.arco(bs - R, h - R, bs - R, h - e, bs - e, h - R, CW);
    t.arco(u, R, bs - e, R, u, 0, CCW);
    if (labios) {
        t.arco(v - R, R, v - R, 0, v, R, CCW);
        t.p(v, ci);
        t.p(v - e, ci);
        t.arco(v - R, R, v - e, R, v - R, e, CW);
    } else {
        t.p(v, 0);
        t.p(v, e);
    }
    return orienta(t.cnt, orientacion);
}

Cnt2D *contperf_zeta_conformada(double canto_ext_alma, double canto_ala_sup, double canto_ala_inf,
                                double espesor, double radio_acuerdo, int numPtosCirculo,
                                BOOL orientacion)
{
    return contperf_zeta_conformada_general(canto_ext_alma, canto_ala_sup, canto_ala_inf, espesor,
                                            radio_acuerdo, 0., 0., numPtosCirculo, orientacion);
}

Cnt2D *contperf_zeta_rigidizada_conformada(double canto_ext_alma, double canto_ala_sup,
                                           double canto_ala_inf, double canto_rig_sup,
                                           double canto_rig_inf, double espesor,
                                           double radio_acuerdo, int numPtosCirculo,
                                           BOOL orientacion)
{
    // The general builder takes thickness and radius before the lips, while this entry takes them
    // after. All are doubles, so a swap would compile unnoticed.
    return contperf_zeta_conformada_general(canto_ext_alma, canto_ala_sup, canto_ala_inf, espesor,
                                            radio_acuerdo, canto_rig_sup, canto_rig_inf,
                                            numPtosCirculo, orientacion);
}

Cnt2D *contperf_omega_conformada(double canto_ext, double canto_ala, double canto_rig,
                                 double espesor, double radio_acuerdo, int numPtosCirculo)
{
    const double H = canto_ext, b = canto_ala, c = canto_rig, e = espesor;
    const double R = espesor + radio_acuerdo;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(canto_ext, 2. * R));
    ASERTO(ES_MAYOR(canto_ala, 2. * R));
    ASERTO(ES_MAYOR(canto_rig, R));
    trazo_t t = nuevo(numPtosCirculo);
    // The underside is drawn first from left to right, then the upper side back. Flange and crown
    // widths both include the web thickness, so the total is 2 c + b - 2 e. With c = 30, b = 50
    // and e = 2, the webs span x from 28 to 30 and 76 to 78, and the width is 106.
    t.p(0, e);
    t.p(0, 0);
    t.arco(c - R, R, c - R, 0, c, R, CCW);
    t.arco(c - e + R, H - R, c, H - R, c - e + R, H - e, CW);
    t.arco(c + b - e - R, H - R, c + b - e - R, H - e, c + b - 2 * e, H - R, CW);
    t.arco(c + b - 2 * e + R, R, c + b - 2 * e, R, c + b - 2 * e + R, 0, CCW);
    t.p(2 * c + b - 2 * e, 0);
    t.p(2 * c + b - 2 * e, e);
    t.arco(c + b - 2 * e + R, R, c + b - 2 * e + R, e, c + b - e, R, CW);
    t.arco(c + b - e - R, H - R, c + b - e, H - R, c + b - e - R, H, CCW);
    t.arco(c - e + R, H - R, c - e + R, H, c - e, H - R, CCW);
    t.arco(c - R, R, c - e, R, c - R, e, CW);
    return t.cnt;
}

Cnt2D *contperf_omega_inclinada_general(double canto_ext, double canto_ala_sup,
                                        double canto_ala_inf, double espesor,
                                        double radio_acuerdo, double angulo_grados,
                                        double canto_rig, int numPtosCirculo)
{
    const double H = canto_ext, bs = canto_ala_sup, bi = canto_ala_inf, t_ = espesor;
    const double r = radio_acuerdo, c = canto_rig, R = espesor + radio_acuerdo;
    const double a = angulo_grados * PI / 180., C = std::cos(a), S = std::sin(a);
    // Distance from the sharp corner to each end of a bend that turns by a, on the face of radius
    // R. At 90 degrees tan(a / 2) is 1 and L equals R.
    const double L = R * std::tan(a / 2.);
    const double X = creaconf_AvanceAlma(H, t_, angulo_grados);
    const BOOL labio = c > 0.00005;
    ASERTO(POSITIVO(espesor));
    ASERTO(POSITIVO(radio_acuerdo));
    ASERTO(ES_MAYOR(angulo_grados, 0.) && ES_MENOR_IGUAL(angulo_grados, 90.));
    // Each web has a bend at both ends and each bend uses L S of the height, so what exceeds 2 L S
    // is the straight part of the web.
    ASERTO(ES_MAYOR(canto_ext, 2. * L * S));
    ASERTO(ES_MAYOR(canto_ala_sup, 2. * L * C));
    ASERTO(ES_MAYOR(canto_ala_inf, L * C + R));
    if (labio) {
        ASERTO(ES_MAYOR(canto_rig, espesor + radio_acuerdo));
        ASERTO(ES_MENOR_IGUAL(canto_rig, canto_ext));
    }
    // Sharp corners along x: O and P bound the crown on the top face, G is the foot of the right
    // web on the bottom face, and E is the total width. With bi = 40, bs = 60 and X = 20 they are
    // 60, 120, 140 and 180. X joins corners on opposite faces, hence its dependence on thickness
    // as well as height and angle.
    const double O = bi + X, P = O + bs, G = bs + bi + 2. * X, E = bs + 2. * (bi + X);
    trazo_t t = nuevo(numPtosCirculo);
    // The bend at the foot of the right web, inner face: from the flange
    // into the web (the polygon closes onto this point from the right tip).
    t.arco(G + L, R, G + L, t_, t_ * S + G - L * C, L * S + t_ * C, CW);
    t.arco(P - L, H - R, P + L * C, H - L * S, P - L, H, CCW);
    t.arco(O + L, H - R, O + L, H, O - L * C, H - L * S, CCW);
    // The end points mix two equivalent forms, linked by R S = L (1 + C): r S + bi - L here is the
    // same abscissa as bi + L C - t_ S. For R = 6 at 60 degrees, L is 3.464 and both sides of the
    // identity give 5.196.
    t.arco(bi - L, R, r * S + bi - L, L * S + t_ * C, bi - L, t_, CW);
    if (labio) {
        t.arco(R, R, R, t_, t_, R, CW);
        t.p(t_, c);
        t.p(0, c);
        t.arco(R, R, 0, R, R, 0, CCW);
    } else {
        t.p(0, t_);
        t.p(0, 0);
    }
    // From here the outline runs along the underside from left to right, where the feet turn CCW
    // with radius R and the crown bends CW with the inner radius r.
    t.arco(bi - L, R, bi - L, 0, bi + L * C, L * S, CCW);
    t.arco(O + L, H - R, t_ * S + O - L * C, r * C + H - R, O + L, H - t_, CW);
    t.arco(P - L, H - R, P - L, H - t_, r * S + P - L, r * C + H - R, CW);
    t.arco(G + L, R, G - L * C, L * S, G + L, 0, CCW);
    if (labio) {
        t.arco(E - R, R, E - R, 0, E, R, CCW);
        t.p(E, c);
        t.p(E - t_, c);
        t.arco(E - R, R, E - t_, R, E - R, t_, CW);
    } else {
        t.p(E, 0);
        t.p(E, t_);
    }
    return t.cnt;
}

Cnt2D *contperf_omega_inclinada_conformada(double canto_ext, double canto_ala_sup,
                                           double canto_ala_inf, double espesor,
                                           double radio_acuerdo, double angulo_grados,
                                           int numPtosCirculo)
{
    return contperf_omega_inclinada_general(canto_ext, canto_ala_sup, canto_ala_inf, espesor,
                                            radio_acuerdo, angulo_grados, 0., numPtosCirculo);
}

Cnt2D *contperf_omega_inclinada_rigidizada_conformada(double canto_ext, double canto_ala_sup,
                                                      double canto_ala_inf, double espesor,
                                                      double radio_acuerdo,
                                                      double angulo_grados, double canto_rig,
                                                      int numPtosCirculo)
{
    return contperf_omega_inclinada_general(canto_ext, canto_ala_sup, canto_ala_inf, espesor,
                                            radio_acuerdo, angulo_grados, canto_rig,
                                            numPtosCirculo);
}

Cnt2D *contperf_omega_inclinada_angulo_calculado(double canto_ext, double canto_ala_sup,
                                                 double canto_ala_inf, double ancho,
                                                 double espesor, double radio_acuerdo,
                                                 int numPtosCirculo)
{
    // The overall width enters only through the angle: the general builder is not given ancho and
    // works its own width out again from that angle. It also applies the check that the angle lies
    // above 0 and up to 90 degrees.
    const double ang = creaconf_AnguloOmega(canto_ext, ancho, canto_ala_sup, canto_ala_inf, espesor);
    return contperf_omega_inclinada_general(canto_ext, canto_ala_sup, canto_ala_inf, espesor,
                                            radio_acuerdo, ang, 0., numPtosCirculo);
}
