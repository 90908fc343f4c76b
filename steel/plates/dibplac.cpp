// dibplac.cpp - one base plate drawn in plan (dibplac.h).
//
// The stiffeners of one direction are drawn in a local frame whose first
// axis runs along them (the plate frame for those parallel to x, its axes
// exchanged for those parallel to y).  A stiffener beside the profile is
// drawn in two halves, each from the profile (or from the pair of the
// other direction that runs through outside it) to the edge stiffener's
// inner face, with a cross line where its level length ends; a flanking
// pair that runs through is drawn whole along the profile's faces.
#define MODULO_FUENTE "dibplac (PLACANCL)"
#include "dibplac.h"

#include <cmath>

#include "acerolam.h"
#include "array.h"
#include "cont2d.h"
#include "disperno.h"
#include "placabas.h"
#include "tipoplac.h"
#include "veassert.h"

namespace {

// Used both by transformacion and by the profile's placement in dibplac_dibuja_placa, so that the
// plate and its profile turn by the same amount.
const double CUARTO_DE_VUELTA = 1.5707963267948966;

// The plate frame's transformation (dibplac.h).
struct transformacion_t {
    // c and s are the cosine and sine of the whole turn, taken once so that each point costs only
    // products. dx, dy, xc and yc are in the metres of the plate; escala is applied last.
    double escala, c, s, dx, dy, xc, yc;
};

transformacion_t transformacion(double factor_escala, double angulo, BOOL traspuesta, double dx, double dy,
                                double xc, double yc)
{
    // traspuesta adds a quarter turn and does not mirror: the corners keep their order of
    // rotation.
    const double a = angulo + (traspuesta ? CUARTO_DE_VUELTA : 0.);
    return {factor_escala, std::cos(a), std::sin(a), dx, dy, xc, yc};
}

void aplica(const transformacion_t &t, double x, double y, double *u, double *v)
{
    // The point is shifted, taken relative to the pivot and turned; the pivot is then added back
    // before scaling, so the pivot is scaled too. With escala 100, a quarter turn (c = 0, s = 1),
    // no shift and the pivot at the origin, (2, 1) goes to (-100, 200).
    const double px = x + t.dx - t.xc, py = y + t.dy - t.yc;
    *u = t.escala * (t.xc + px * t.c - py * t.s);
    *v = t.escala * (t.yc + px * t.s + py * t.c);
}

void linea(void *contexto, const transformacion_t &t, double x1, double y1, double x2, double y2,
           dibplac_linea_t dibuja_linea)
{
    double u1, v1, u2, v2;
    aplica(t, x1, y1, &u1, &v1);
    aplica(t, x2, y2, &u2, &v2);
    dibuja_linea(contexto, u1, v1, u2, v2);
}

// Distance from the bolts to the plate edges that places the profile.
double distancia_pernos_borde(const array_t *coord_pernos, double ancho_x_placa, double ancho_y_placa,
                              uint16_t indice_acero_pernos, uint16_t indice_diametro_pernos, double esp_rig_borde)
{
    // With bolts laid out, the distance comes from their coordinates, and the steel, the diameter
    // and the edge stiffener's thickness play no part. Those count only for a plate without bolts,
    // where the minimum edge distance stands in.
    if (coord_pernos != NULL && arr_GetNumElementos(coord_pernos) > 0)
        return disperno_vuelo_placa(coord_pernos, ancho_x_placa, ancho_y_placa, NULL);
    ASERTO_TEXTO(esp_rig_borde < .00001, "espesor_rig_borde < .00001");
    return disperno_distancia_minima_borde(indice_acero_pernos, indice_diametro_pernos, esp_rig_borde);
}

// Filled by geometria and read by the limits, the plate and the bolts alike, so that the three
// agree on where the plate lies under the profile.
struct geometria_t {
    double ax, ay;   // profile widths (from the contour)
    double cx, cy;   // profile's envelope centre on the plate
};

// Widths of the contour and the place of its envelope on the plate; FALSO
// when the contour is empty.
BOOL geometria(const Cnt2D *contorno, int32_t posicion_x, int32_t posicion_y, double ancho_x_placa,
               double ancho_y_placa, uint16_t kx, double tx, uint16_t ky, double ty, double esp_rig_borde,
               int32_t tipo_placa, uint16_t acero, uint16_t diametro, const array_t *coord_pernos, geometria_t *g)
{
    ASERTO_PUNTERO(contorno);
    // On a FALSO return g is not complete, so callers leave before using it.
    if (contorno == NULL || Cnt2D_GetNumPoligonos(contorno) == 0) return FALSO;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    Cnt2D_GetLimites(const_cast<Cnt2D *>(contorno), &xmin, &ymin, &xmax, &ymax);
    // The profile is later placed by its own origin while the stiffeners are placed by the
    // envelope centre (cx, cy); the two coincide only when the contour is centred.
    ASERTO_TEXTO(std::fabs(xmin + xmax) < .00001 && std::fabs(ymin + ymax) < .00001,
                 "fabs(xmin + xmax) < .00001 && fabs(ymin + ymax) < .00001");
    g->ax = xmax - xmin;
    g->ay = ymax - ymin;
    ASERTO_TEXTO(g->ax > .0001 && g->ax < 100. && g->ay > .0001 && g->ay < 100.,
                 ".0001 < ancho_perfil && ancho_perfil < 100.");
    // Written as a negated comparison so that a width that is not a number is refused as well.
    if (!(g->ax > .0001 && g->ay > .0001)) return FALSO;
    const double d = distancia_pernos_borde(coord_pernos, ancho_x_placa, ancho_y_placa, acero, diametro, esp_rig_borde);
    // The profile's place depends on the stiffeners and the bolts as well as on the position
    // codes, which is why every entry that needs (cx, cy) takes the full set of plate data.
    placabas_coordenadas_perfil(g->ax, g->ay, posicion_x, posicion_y, ancho_x_placa, ancho_y_placa, kx, tx, ky, ty,
                                tipo_placa, acero, diametro, d, &g->cx, &g->cy);
    return CIERTO;
}

// The stiffeners of one direction, in the local frame (first axis along
// them); por_y exchanges the local axes back into the plate frame.
struct rigidizadores_t {
    // Suffix 1 is the direction along the stiffeners and 2 the one across: a is the profile's
    // width, A the plate's, c the profile's centre, while t and k are the thickness and number of
    // the stiffeners running in that direction. h0 and h1 are the initial and final heights, e the
    // edge stiffener's thickness. The structure is filled by position, so the order of the fields
    // matters.
    void *contexto;
    // Points at the caller's local transformation, which must outlive this structure.
    const transformacion_t *t;
    dibplac_linea_t dibuja_linea;
    BOOL por_y;
    double a1, a2, A1, A2, c1, c2, t1, t2, h0, h1, e;
    uint16_t k1, k2;
    BOOL continuos;   // this direction runs through
};

void segmento(const rigidizadores_t &r, double u1, double v1, double u2, double v2)
{
    // For the y direction the local point (u, v) is the plate point (v, u): local (3, 1) is x = 1,
    // y = 3. The drawing code below can thus be written once for both directions.
    if (r.por_y)
        linea(r.contexto, *r.t, v1, u1, v2, u2, r.dibuja_linea);
    else
        linea(r.contexto, *r.t, u1, v1, u2, v2, r.dibuja_linea);
}

// Faces from u1 to u2 of the stiffener on axis y0, thickness t.
void caras(const rigidizadores_t &r, double y0, double t, double u1, double u2)
{
    segmento(r, u1, y0 - .5 * t, u2, y0 - .5 * t);
    segmento(r, u1, y0 + .5 * t, u2, y0 + .5 * t);
}

// The line spans only the stiffener's thickness, from one face to the other.
void cruce(const rigidizadores_t &r, double y0, double t, double u)
{
    segmento(r, u, y0 - .5 * t, u, y0 + .5 * t);
}

void en_dos_mitades(const rigidizadores_t &r, double s, double L, double y0, double t)
{
    // s is measured from the profile's centre and L from the plate's, so the halves differ in
    // length when the profile is off centre. With c1 = 0.1, s = 0.2 and L = 0.5 they start at 0.3
    // and -0.1 and are 0.2 and 0.4 long. Each cross line is set from its own half's length,
    // counted outwards from the profile.
    const double u = r.c1 + s, w = r.c1 - s;
    caras(r, y0, t, u, L);
    cruce(r, y0, t, u + placabas_longitud_rigidizador(L - u, r.h0, r.h1));
    caras(r, y0, t, w, -L);
    cruce(r, y0, t, w - placabas_longitud_rigidizador(w + L, r.h0, r.h1));
}

void continuo(const rigidizadores_t &r, double s, double L, double y0, double t)
{
    // The faces are unbroken from end to end, but the level lengths are still counted outwards
    // from c1 - s and c1 + s, as for a stiffener in two halves.
    caras(r, y0, t, -L, L);
    const double w = r.c1 - s, u = r.c1 + s;
    cruce(r, y0, t, w - placabas_longitud_rigidizador(w + L, r.h0, r.h1));
    cruce(r, y0, t, u + placabas_longitud_rigidizador(L - u, r.h0, r.h1));
}

// Called once for each direction. Besides its stiffeners, each call draws the two inner lines of
// the edge stiffener that are parallel to that direction, even when the direction has no
// stiffeners of its own.
void dibuja_rigidizadores(const rigidizadores_t &r)
{
    ASERTO_TEXTO(r.a1 > 0. && r.a2 > 0., "ancho_perfil > 0.");
    ASERTO_TEXTO(r.a1 < r.A1 + .0001 && r.a2 < r.A2 + .0001, "ancho_perfil < ancho_placa + .0001");
    ASERTO_TEXTO(std::fabs(r.c1) < .5 * (r.A1 - r.a1) + .0001 && std::fabs(r.c2) < .5 * (r.A2 - r.a2) + .0001,
                 "fabs(coord_x_perfil) < .5 * (ancho_x_placa - ancho_x_perfil) + .0001");
    ASERTO(r.k1 <= 3 && r.k2 <= 3);
    // Repeats the conditions the drawing cannot do without, so that nothing is drawn for a profile
    // without width or for more than three stiffeners in a direction.
    if (!(r.a1 > 0. && r.a2 > 0.) || r.k1 > 3 || r.k2 > 3) return;
    double s = .5 * r.a1;
    // The other direction's pair lies outside the profile's faces when this direction has no pair
    // or does not prevail, so these stiffeners must start beyond its thickness. With a1 = 0.3 and
    // t2 = 0.02 they start 0.17 from the profile's centre instead of 0.15.
    if (r.k2 >= 2 && (r.k1 < 2 || !r.continuos)) s = .5 * r.a1 + r.t2;
    const BOOL ampliado = r.k2 >= 2 && (r.k1 < 2 || !r.continuos);
    // Half the plate less the edge stiffener, that is, its inner face: a plate of 0.6 with e =
    // 0.01 gives 0.29.
    const double L = .5 * (r.A1 - 2. * r.e);
    // One or three stiffeners include one on the profile's axis; it would cross the profile, so it
    // is drawn in halves even when this direction prevails.
    if (r.k1 == 1 || r.k1 == 3) en_dos_mitades(r, s, L, r.c2, r.t1);
    if (r.k1 >= 2) {
        // When the other pair runs through, this pair sits within the profile's width with its
        // outer faces flush with the profile's sides, and has to be cut at the profile. Otherwise
        // it lies against those sides from outside and can run whole. With a2 = 0.3 and t1 = 0.02
        // the axes are 0.14 from the centre in the first case and 0.16 in the second.
        if (ampliado) {
            en_dos_mitades(r, s, L, r.c2 + .5 * (r.a2 - r.t1), r.t1);
            en_dos_mitades(r, s, L, r.c2 - .5 * (r.a2 - r.t1), r.t1);
        } else {
            continuo(r, s, L, r.c2 + .5 * (r.a2 + r.t1), r.t1);
            continuo(r, s, L, r.c2 - .5 * (r.a2 + r.t1), r.t1);
        }
    }
    if (r.e > .00001) {
        // The lines along x reach the plate's edges and those along y stop at them, so the corners
        // meet without overlapping. On a square plate of 0.6 with e = 0.01 the half lengths are
        // 0.3 and 0.29.
        const double N = r.por_y ? .5 * r.A1 - r.e : .5 * r.A1;
        segmento(r, -N, -(.5 * r.A2 - r.e), N, -(.5 * r.A2 - r.e));
        segmento(r, -N, .5 * r.A2 - r.e, N, .5 * r.A2 - r.e);
    }
}

BOOL espesor_valido(uint16_t k, double t, double a)
{
    // A direction without stiffeners must come with a thickness of practically zero.
    if (k == 0) return std::fabs(t) < .00001;
    return t >= .00001 && t <= a;
}

}   // namespace

/* ---------------------------------------------------------------- rectangles */

void dibplac_limites_rectangulo(double xmin, double ymin, double xmax, double ymax, double factor_escala,
                                double angulo, BOOL traspuesta, double dx, double dy, double xc, double yc,
                                double *xmin_d, double *ymin_d, double *xmax_d, double *ymax_d)
{
    ASERTO(xmin_d != NULL && ymin_d != NULL && xmax_d != NULL && ymax_d != NULL);
    if (xmin_d == NULL || ymin_d == NULL || xmax_d == NULL || ymax_d == NULL) return;
    const transformacion_t t = transformacion(factor_escala, angulo, traspuesta, dx, dy, xc, yc);
    // A turned rectangle has its extremes at its corners, so four points are enough for any angle:
    // one of 2 by 1 after a quarter turn measures 1 by 2.
    const double x[4] = {xmin, xmax, xmax, xmin}, y[4] = {ymin, ymin, ymax, ymax};
    for (int k = 0; k < 4; k++) {
        double u, v;
        aplica(t, x[k], y[k], &u, &v);
        // The first corner sets all four results, so the caller need not initialise them.
        if (k == 0 || u < *xmin_d) *xmin_d = u;
        if (k == 0 || u > *xmax_d) *xmax_d = u;
        if (k == 0 || v < *ymin_d) *ymin_d = v;
        if (k == 0 || v > *ymax_d) *ymax_d = v;
    }
}

void dibplac_dibuja_rectangulo(void *contexto, double xmin, double ymin, double xmax, double ymax,
                               double factor_escala, double angulo, BOOL traspuesta, double dx, double dy, double xc,
                               double yc, dibplac_linea_t dibuja_linea)
{
    ASERTO(xmax > xmin && ymax > ymin);
    ASERTO_TEXTO(factor_escala > 0., "factor_escala > 0.");
    ASERTO_PUNTERO(dibuja_linea);
    // A rectangle without width or height draws nothing, and neither does a scale that is zero or
    // negative.
    if (!(xmax > xmin && ymax > ymin && factor_escala > 0.) || dibuja_linea == NULL) return;
    const transformacion_t t = transformacion(factor_escala, angulo, traspuesta, dx, dy, xc, yc);
    linea(contexto, t, xmin, ymin, xmax, ymin, dibuja_linea);
    linea(contexto, t, xmax, ymin, xmax, ymax, dibuja_linea);
    linea(contexto, t, xmax, ymax, xmin, ymax, dibuja_linea);
    linea(contexto, t, xmin, ymax, xmin, ymin, dibuja_linea);
}

/* ---------------------------------------------------------------- the plate */

void dibplac_limites_placa(const Cnt2D *contorno, int32_t posicion_x_perfil, int32_t posicion_y_perfil,
                           double ancho_x_placa, double ancho_y_placa, uint16_t rig_paralelos_x,
                           double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                           double esp_rigidizador_borde, int32_t tipo_placa, uint16_t indice_acero_pernos,
                           uint16_t indice_diametro_pernos, const array_t *coord_pernos, double factor_escala,
                           double x, double y, double xc, double yc, double angulo, BOOL traspuesta, double *xmin,
                           double *xmax, double *ymin, double *ymax)
{
    geometria_t g{};
    // For an empty contour the four results are left as the caller had them.
    if (!geometria(contorno, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa, rig_paralelos_x,
                   esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, esp_rigidizador_borde, tipo_placa,
                   indice_acero_pernos, indice_diametro_pernos, coord_pernos, &g))
        return;
    // Subtracting (cx, cy) brings the profile's centre to (x, y): with x = 10 and cx = 0.1 the
    // shift is 9.9, and 0.1 + 9.9 = 10. The results go on as xmin, ymin, xmax, ymax, not in this
    // function's own parameter order.
    dibplac_limites_rectangulo(-.5 * ancho_x_placa, -.5 * ancho_y_placa, .5 * ancho_x_placa, .5 * ancho_y_placa,
                               factor_escala, angulo, traspuesta, x - g.cx, y - g.cy, xc, yc, xmin, ymin, xmax, ymax);
}

void dibplac_dibuja_placa(void *contexto, const Cnt2D *contorno, int32_t posicion_x_perfil,
                          int32_t posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                          uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                          double esp_paralelos_y, double altura_inicial_rig, double altura_final_rig,
                          double esp_rigidizador_borde, int32_t tipo_placa, uint16_t indice_acero_pernos,
                          uint16_t indice_diametro_pernos, const array_t *coord_pernos, double factor_escala,
                          double x, double y, double xc, double yc, double angulo, BOOL traspuesta,
                          dibplac_linea_t dibuja_linea)
{
    ASERTO_PUNTERO(dibuja_linea);
    ASERTO_TEXTO(factor_escala > 0., "factor_escala > 0.");
    if (dibuja_linea == NULL || !(factor_escala > 0.)) return;
    geometria_t g{};
    if (!geometria(contorno, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa, rig_paralelos_x,
                   esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, esp_rigidizador_borde, tipo_placa,
                   indice_acero_pernos, indice_diametro_pernos, coord_pernos, &g))
        return;
    // The shift for whatever is given in the plate's frame: outline, stiffeners and edge
    // stiffener.
    const double dx = x - g.cx, dy = y - g.cy;
    dibplac_dibuja_rectangulo(contexto, -.5 * ancho_x_placa, -.5 * ancho_y_placa, .5 * ancho_x_placa,
                              .5 * ancho_y_placa, factor_escala, angulo, traspuesta, dx, dy, xc, yc, dibuja_linea);
    // the profile, placed as the plate
    Cnt2D *perfil = Cnt2D_Copia(contorno);
    // The placement changes the contour and the caller's must stay as it is, hence the copy. If no
    // copy can be had, only the profile is left out.
    if (perfil != NULL) {
        // The contour is centred on the origin, so it takes (x, y) itself as its shift, not dx and
        // dy.
        Cnt2D_Coloca(perfil, factor_escala, angulo + (traspuesta ? CUARTO_DE_VUELTA : 0.), x, y, xc, yc, 1);
        Cnt2D_Dibuja(contexto, perfil, dibuja_linea);
        Cnt2D_Libera(perfil);
    }
    // A plate without stiffeners ends here; the edge stiffener is drawn only along with others.
    if (rig_paralelos_x == 0 && rig_paralelos_y == 0) {
        ASERTO_TEXTO(esp_rigidizador_borde < .000001, "esp_rigidizador_borde < .000001");
        return;
    }
    ASERTO(espesor_valido(rig_paralelos_x, esp_paralelos_x, g.ax) && espesor_valido(rig_paralelos_y, esp_paralelos_y, g.ay));
    const transformacion_t t = transformacion(factor_escala, angulo, traspuesta, dx, dy, xc, yc);
    // The y direction receives the negation of this, so when both directions have a pair exactly
    // one of them runs through and the other is cut at it.
    const BOOL x_continuos = tipoplac_prevalecen_rigidizadores_x(tipo_placa);
    rigidizadores_t r{contexto, &t, dibuja_linea, FALSO, g.ax, g.ay, ancho_x_placa, ancho_y_placa, g.cx, g.cy,
                      esp_paralelos_x, esp_paralelos_y, altura_inicial_rig, altura_final_rig, esp_rigidizador_borde,
                      rig_paralelos_x, rig_paralelos_y, x_continuos};
    dibuja_rigidizadores(r);
    // The same data with the roles of 1 and 2 exchanged; the heights and the edge stiffener are
    // common to both. Each pair of fields must be exchanged together, or the stiffeners would be
    // measured against the wrong side of the plate or profile.
    rigidizadores_t ry{contexto, &t, dibuja_linea, CIERTO, g.ay, g.ax, ancho_y_placa, ancho_x_placa, g.cy, g.cx,
                       esp_paralelos_y, esp_paralelos_x, altura_inicial_rig, altura_final_rig, esp_rigidizador_borde,
                       rig_paralelos_y, rig_paralelos_x, !x_continuos};
    dibuja_rigidizadores(ry);
}

void dibplac_dibuja_placa_pernos(void *contexto, const Cnt2D *contorno, int32_t posicion_x_perfil,
                                 int32_t posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                 const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                 uint16_t indice_diametro_pernos, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                 uint16_t rig_paralelos_y, double esp_paralelos_y, double altura_inicial_rig,
                                 double altura_final_rig, double esp_rigidizador_borde, int32_t tipo_placa,
                                 double factor_escala, double x, double y, double xc, double yc, double angulo,
                                 BOOL traspuesta, dibplac_linea_t dibuja_linea, dibplac_circulo_t dibuja_circulo)
{
    dibplac_dibuja_placa(contexto, contorno, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa,
                         rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, altura_inicial_rig,
                         altura_final_rig, esp_rigidizador_borde, tipo_placa, indice_acero_pernos,
                         indice_diametro_pernos, coord_pernos, factor_escala, x, y, xc, yc, angulo, traspuesta,
                         dibuja_linea);
    ASERTO_PUNTERO(dibuja_circulo);
    // The plate is already drawn by now; without a circle callback or bolt coordinates only the
    // bolts are missing.
    if (dibuja_circulo == NULL || coord_pernos == NULL || !(factor_escala > 0.)) return;
    geometria_t g{};
    // Worked out again from the same arguments as in dibplac_dibuja_placa, so the bolts get the
    // same shift as the outline.
    if (!geometria(contorno, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa, rig_paralelos_x,
                   esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, esp_rigidizador_borde, tipo_placa,
                   indice_acero_pernos, indice_diametro_pernos, coord_pernos, &g))
        return;
    // .0005 halves the diameter and turns millimetres into metres: a nominal 20 mm gives a radius
    // of 0.01 m, drawn as 1 at a scale of 100.
    const double r = factor_escala * .0005 * acerolam_diametro_nominal_perno_anclaje_mm(indice_acero_pernos,
                                                                                       indice_diametro_pernos);
    const transformacion_t t = transformacion(factor_escala, angulo, traspuesta, x - g.cx, y - g.cy, xc, yc);
    for (uint32_t i = 0; i < arr_GetNumElementos(coord_pernos); i++) {
        double bx = 0, by = 0, u, v;
        arr_GetPunto2D(coord_pernos, i, &bx, &by);
        // The coordinates are in the plate's frame, with its centre as origin. Only the centre
        // goes through the transformation; the radius is already scaled and a turn does not alter
        // it.
        aplica(t, bx, by, &u, &v);
        dibuja_circulo(contexto, u, v, r);
    }
}
