// sechorm.cpp - concrete integration and section equilibrium.
#include "sechorm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acero.h"
#include "acerolam.h"
#include "datmater.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmatr.h"
#include "velkspy.h"
#include "vmatrfij.h"

// Integrates concrete stress over rectangles, strips and circles, and finds the strain plane with
// which a reinforced section balances an axial force and its moments. The two equilibrium
// functions fill a seccion_t through s_prepara, let s_itera run a damped Newton iteration on the
// plane, and pass the accepted plane to s_comprobacion_final for the utilisation. Each trial plane
// goes through s_evalua, which adds bars and concrete and applies the code's overall factor.
// Compression and shortening are positive. Concrete is integrated in kp and cm, and results leave
// in t and m t. The step counter and the warning switch are kept per thread.
#define MODULO_FUENTE "sechorm.c (DATMATER)"

#define PI_SECHORM 3.14159265358979323846
#define MAX_PASOS 500
// Up to this many bars the turned layout of a circular section lives on the stack; longer layouts
// go to the heap.
#define MAX_BARRAS_PILA 64

// Each thread's own (the column design checks sections on worker threads).
static thread_local int s_pasos = 0;
static thread_local BOOL s_avisar = CIERTO;   // warn when the step cap ends the iteration

void sechorm_libera_pos_barras(pos_barras_t *posBarras)
{
    ASERTO_PUNTERO(posBarras);
    // The record is left empty (null pointer, zero count) after the release, so a second call on
    // it frees nothing.
    if (posBarras == NULL) return;
    ASERTO((posBarras->numero == 0) == (posBarras->barra == NULL));
    if (posBarras->barra != NULL) mem_free(posBarras->barra);
    posBarras->barra = NULL;
    posBarras->numero = 0;
}

// Reads the calling thread's counter: 0 when the starting plane already balances or the arguments
// were refused, and 501 when the step cap ended the iteration.
int sechorm_pasos_ultimo_equilibrio(void) { return s_pasos; }

// Returns the previous setting so that the caller can put it back afterwards. It acts on the
// calling thread only; a worker thread starts with warnings on.
BOOL sechorm_avisa_sin_equilibrio(BOOL avisar)
{
    const BOOL previo = s_avisar;
    s_avisar = avisar;
    return previo;
}

/* ---------------------------------------------------------------- the concrete law */

struct ley_hormigon_t {
    int lineal;
    double pico;    // alpha fcd' (kp/cm2)
    double Ec;      // kp/cm2
};

// Fills the law from the concrete's record. With fck 250, gamma_c 1.5, factor 1, a column
// coefficient of 0.9 and a diagram coefficient of 0.85, the strength goes 166.7, 150 and finally
// 127.5 kp/cm2 as peak stress. The modulus Ec takes none of these factors.
static BOOL s_ley(uint16_t indHorm, uint16_t es_pilar, double factor, int lineal, ley_hormigon_t *ley)
{
    ASERTO(indHorm < DatMater.numHorms);
    if (indHorm >= DatMater.numHorms) return FALSO;
    const hormigon_t *h = &DatMater.hormigon[indHorm];
    double fcd = factor * h->fck / h->gamma_c;
    if (es_pilar) fcd *= DatMater.coefReductor_resistencia_horm_pilares;
    ley->lineal = lineal;
    ley->pico = DatMater.coefMultFcd_parabola_rect * fcd;
    ley->Ec = h->Ec;
    return CIERTO;
}

static double s_sigma(const ley_hormigon_t *ley, double e)
{
    // Concrete carries no tension, in the linear law too.
    if (e <= 0.) return 0.;
    if (ley->lineal) return ley->Ec * e;
    // The parabola meets the plateau here without a jump: 1000 (0.002 - 250 x 0.002 x 0.002) is 1.
    // At half that strain, 0.001, the stress is 0.75 of the peak. The ultimate strain is not
    // looked at here; the section's evaluation does it.
    if (e >= 0.002) return ley->pico;
    return ley->pico * 1000. * (e - 250. * e * e);
}

double sechorm_tension_hormigon(uint16_t indHorm, uint16_t es_pilar, double factor, double deformacion, int lineal)
{
    ley_hormigon_t ley;
    if (!s_ley(indHorm, es_pilar, factor, lineal, &ley)) return 0.;
    // From kp/cm2 to t/m2. An unknown concrete has already returned 0.
    return s_sigma(&ley, deformacion) * 10.;
}

/* ---------------------------------------------------------------- polygons of a plane */

// A convex polygon of at most 8 vertices in cm.
struct poligono_t {
    // Eight places are enough: a rectangle has four vertices and each cut by a line adds at most
    // one, so two cuts in a row give six.
    int n;
    double x[8], y[8];
};

// Keeps the part where signo (a + gx x + gy y - c) >= 0.
static void s_recorta(const poligono_t *p, double a, double gx, double gy, double c, double signo, poligono_t *r)
{
    // One pass of polygon clipping: each edge gives its first vertex if that lies inside, then its
    // crossing point if the ends lie on opposite sides. The result is written while p is still
    // being read, so r must be another polygon than p.
    r->n = 0;
    for (int i = 0; i < p->n; i++) {
        int j = (i + 1) % p->n;
        double fi = signo * (a + gx * p->x[i] + gy * p->y[i] - c);
        double fj = signo * (a + gx * p->x[j] + gy * p->y[j] - c);
        if (fi >= 0. && r->n < 8) {
            r->x[r->n] = p->x[i];
            r->y[r->n] = p->y[i];
            r->n++;
        }
        // The strict signs keep a vertex lying exactly on the line from entering twice, once as a
        // vertex and once as a crossing.
        if (((fi > 0. && fj < 0.) || (fi < 0. && fj > 0.)) && r->n < 8) {
            // Linear interpolation to the zero of the function: with fi = 3 and fj = -1, t is
            // 0.75, three quarters of the way to the next vertex.
            double t = fi / (fi - fj);
            r->x[r->n] = p->x[i] + t * (p->x[j] - p->x[i]);
            r->y[r->n] = p->y[i] + t * (p->y[j] - p->y[i]);
            r->n++;
        }
    }
}

// Integrals of sigma, x sigma and y sigma over a polygon, by a triangle fan
// and the six-point rule exact to degree 4 (the integrands are of degree 3
// at most, so the result is exact).
static void s_integra_poligono(const poligono_t *p, const ley_hormigon_t *ley, double a, double gx, double gy,
                               double *N, double *Sx, double *Sy)
{
    // Each point's three barycentric coordinates add up to 1, and so do the six weights, which is
    // why the sums below are multiplied by the triangle's area and nothing else.
    static const double A1 = 0.445948490915965, B1 = 1. - 2. * 0.445948490915965, W1 = 0.223381589678011;
    static const double A2 = 0.091576213509771, B2 = 1. - 2. * 0.091576213509771, W2 = 0.109951743655322;
    static const double L[6][3] = {{A1, A1, B1}, {A1, B1, A1}, {B1, A1, A1}, {A2, A2, B2}, {A2, B2, A2}, {B2, A2, A2}};
    static const double W[6] = {W1, W1, W1, W2, W2, W2};
    // The fan from vertex 0 covers the polygon without overlaps only because it is convex, which
    // clipping a rectangle by lines preserves.
    for (int k = 1; k + 1 < p->n; k++) {
        double x0 = p->x[0], y0 = p->y[0], x1 = p->x[k], y1 = p->y[k], x2 = p->x[k + 1], y2 = p->y[k + 1];
        double area = 0.5 * ((x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0));
        // The vertex order does not matter, as the area is taken positive; collapsed triangles are
        // skipped.
        if (area < 0.) area = -area;
        if (area == 0.) continue;
        for (int q = 0; q < 6; q++) {
            double x = L[q][0] * x0 + L[q][1] * x1 + L[q][2] * x2;
            double y = L[q][0] * y0 + L[q][1] * y1 + L[q][2] * y2;
            double e = a + gx * x + gy * y;
            double s;
            if (ley->lineal) s = ley->Ec * e;
            else s = ley->pico * 1000. * (e - 250. * e * e);
            s *= W[q] * area;
            *N += s;
            *Sx += s * x;
            *Sy += s * y;
        }
    }
}

// Rectangle of sides X, Y (cm) with the strain a + gx x + gy y (x, y in cm).
static void s_rectangulo(const ley_hormigon_t *ley, double X, double Y, double a, double gx, double gy,
                         double *N, double *Mx, double *My)
{
    *N = *Mx = *My = 0.;
    poligono_t r = {4, {X / 2, -X / 2, -X / 2, X / 2}, {Y / 2, Y / 2, -Y / 2, -Y / 2}};
    // With no gradient there is no line to clip by; the moments stay zero because the rectangle is
    // centred on the axes.
    if (gx == 0. && gy == 0.) {   // uniform: the stress at the centre over the whole area
        double s = s_sigma(ley, a);
        *N = s * X * Y;
        return;
    }
    poligono_t comp, par;
    // First cut, at zero strain. Fewer than three vertices left means that the whole rectangle is
    // in tension and contributes nothing.
    s_recorta(&r, a, gx, gy, 0., 1., &comp);
    if (comp.n < 3) return;
    if (ley->lineal) {
        s_integra_poligono(&comp, ley, a, gx, gy, N, Mx, My);
        return;
    }
    // Second cut, of the compressed part at 0.002: the parabola on the lower side here and the
    // constant peak stress on the upper side below. Both halves have to come from the same line,
    // or a band would be counted twice or left out.
    s_recorta(&comp, a, gx, gy, 0.002, -1., &par);
    if (par.n >= 3) s_integra_poligono(&par, ley, a, gx, gy, N, Mx, My);
    poligono_t meseta;
    s_recorta(&comp, a, gx, gy, 0.002, 1., &meseta);
    if (meseta.n >= 3) {
        // Constant stress: the area and centroid of the polygon.
        double A = 0., cx = 0., cy = 0.;
        for (int i = 0; i < meseta.n; i++) {
            int j = (i + 1) % meseta.n;
            // Twice the signed area of the triangle formed with the origin. The sign of the vertex
            // order cancels in the centroid, where sums and A share it, and is dropped from the
            // force by fabs.
            double c = meseta.x[i] * meseta.y[j] - meseta.x[j] * meseta.y[i];
            A += c;
            cx += (meseta.x[i] + meseta.x[j]) * c;
            cy += (meseta.y[i] + meseta.y[j]) * c;
        }
        A *= 0.5;
        if (A != 0.) {
            cx /= 6. * A;
            cy /= 6. * A;
            double F = ley->pico * std::fabs(A);
            *N += F;
            *Mx += F * cx;
            *My += F * cy;
        }
    }
}

void sechorm_integra_rectangulo(const double def[4], double dimX, double dimY, uint16_t indHorm,
                                uint16_t es_pilar, double factor, int tipo_norma, double *N, double *Mx, double *My)
{
    // def holds the corner strains in the order (+x, -y), (-x, +y), (+x, +y), (-x, -y), as the
    // formulas below imply. They have to lie on a plane: def[0] + def[1] = def[2] + def[3].
    ASERTO_PUNTERO(def);
    ley_hormigon_t ley;
    double n = 0., mx = 0., my = 0.;
    if (def != NULL && s_ley(indHorm, es_pilar, factor, tipo_norma == TIPO_TA, &ley)) {
        double X = dimX * 100., Y = dimY * 100.;
        // The centre is the mean of two opposite corners. For {0.001, 0.002, 0.003, 0} it is
        // 0.0015, with rises of 0.001 across X and 0.002 across Y, and corner 2 comes back as
        // 0.0015 + 0.0005 + 0.001 = 0.003.
        double a = 0.5 * (def[2] + def[3]);
        double gx = X > 0. ? (def[0] - def[3]) / X : 0., gy = Y > 0. ? (def[1] - def[3]) / Y : 0.;
        s_rectangulo(&ley, X, Y, a, gx, gy, &n, &mx, &my);
    }
    // kp to t, and on the next lines kp cm to m t. An unknown concrete or a null def gives zeros.
    if (N) *N = n / 1000.;
    if (Mx) *Mx = mx / 100000.;
    if (My) *My = my / 100000.;
}

/* ---------------------------------------------------------------- strips */

// One segment [a, c] of a strip of length L, in cm: adds N, Sw and Ss about
// the strip's start.
static void s_segmento(const ley_hormigon_t *ley, double a, double c, double ea, double ec, double ba, double bc,
                       double off, double L, double *N, double *Sw, double *Ss)
{
    double l = c - a;
    if (!(l > 0.) || !(L > 0.)) return;
    double n, ss;
    // Exact integrals over the segment, with t from 0 to 1, of width times strain, and below of t
    // times the same product; both vary linearly between the ends. With widths and strains of 1
    // they give 1 and 0.5.
    double lin = (2. * ba * ea + ba * ec + bc * ea + 2. * bc * ec) / 6.;
    double mom = (ba * ea + ba * ec + bc * ea + 3. * bc * ec) / 12.;
    if (ley->lineal) {
        n = ley->Ec * l * lin;
        ss = ley->Ec * l * l * mom;
    } else {
        // The parabola written as A e - B e^2, so that the squared-strain terms below are simply
        // taken from the linear ones. It holds up to 0.002 only; the caller splits the strip
        // there.
        double A = 1000. * ley->pico, B = 250. * A;
        n = A * l * lin - B * l *
                              (3. * ba * ea * ea + 2. * ba * ea * ec + ba * ec * ec + bc * ea * ea + 2. * bc * ea * ec +
                               3. * bc * ec * ec) / 12.;
        ss = A * l * l * mom - B * l * l *
                                   (3. * ba * ea * ea + 4. * ba * ea * ec + 3. * ba * ec * ec + 2. * bc * ea * ea +
                                    6. * bc * ea * ec + 12. * bc * ec * ec) / 60.;
    }
    // The part of the strip's sideways offset that falls within this segment. The centre line at t
    // lies at half the local width plus offp t, which is linear, so Sw follows from n and ss
    // without a further integral.
    double offp = off * l / L;
    double sw = n * ba / 2. + (bc / 2. + offp - ba / 2.) * ss / l;
    *N += n;
    *Ss += ss + n * a;
    *Sw += sw + n * off * a / L;
}

// Strip whose strain grows from e1 to e2 along L while its width goes from b1 to b2; off is how
// far its reference edge has moved sideways at the far end. It needs e1 <= e2: a strip given the
// other way round returns zeros, so the caller has to swap its ends.
void sechorm_integra_franja(double e1, double e2, double L, double b1, double b2, double off, uint16_t indHorm,
                            uint16_t es_pilar, double factor, int tipo_norma, double *N, double *Sw, double *Ss)
{
    double n = 0., sw = 0., ss = 0.;
    ley_hormigon_t ley;
    ASERTO(e2 >= e1);
    if (s_ley(indHorm, es_pilar, factor, tipo_norma == TIPO_TA, &ley) && L > 0. && e2 >= e1) {
        double Lc = L * 100., b1c = b1 * 100., b2c = b2 * 100., offc = off * 100.;
        auto b = [&](double s) { return b1c + (b2c - b1c) * s / Lc; };
        auto e = [&](double s) { return e1 + (e2 - e1) * s / Lc; };
        if (e1 == e2) {
            if (e1 > 0.) {
                // On the plateau the strain is lowered to 0.002, where the parabola gives exactly
                // the peak stress; beyond that strain the formula would fall again.
                double ez = (!ley.lineal && e1 >= 0.002) ? 0.002 : e1;
                s_segmento(&ley, 0., Lc, ez, ez, b1c, b2c, offc, Lc, &n, &sw, &ss);
            }
        } else {
            // Where the strain passes zero. For e1 = -0.001, e2 = 0.003 and 100 cm, s0 is 25 and
            // s2 is 75: tension up to 25, parabola from 25 to 75, plateau from 75 to 100.
            double s0 = -e1 * Lc / (e2 - e1);
            double a = s0 > 0. ? s0 : 0.;
            if (ley.lineal) {
                if (a < Lc) s_segmento(&ley, a, Lc, e(a), e2, b(a), b2c, offc, Lc, &n, &sw, &ss);
            } else {
                double s2 = (0.002 - e1) * Lc / (e2 - e1);
                double c = s2 < Lc ? s2 : Lc;
                // Ends that fall on a limit take the exact strain 0 or 0.002 rather than the
                // interpolated one, which could carry a rounding error. If the whole strip is in
                // tension, a lies beyond c and nothing is added.
                if (c > a) s_segmento(&ley, a, c, a == s0 ? 0. : e1, c == s2 ? 0.002 : e2, b(a), b(c), offc, Lc,
                                      &n, &sw, &ss);
                if (s2 < Lc) {
                    // A strip that starts above 0.002 has s2 negative, so the plateau begins at
                    // its start.
                    double p = s2 > 0. ? s2 : 0.;
                    s_segmento(&ley, p, Lc, 0.002, 0.002, b(p), b2c, offc, Lc, &n, &sw, &ss);
                }
            }
        }
    }
    if (N) *N = n / 1000.;
    if (Sw) *Sw = sw / 100000.;
    if (Ss) *Ss = ss / 100000.;
}

/* ---------------------------------------------------------------- circles */

struct primitivas_t {
    double A[4];
};

// Antiderivatives of y^j sqrt(R^2 - y^2), j = 0 to 3, at y in [-R, R].
static void s_primitivas(double y, double R, primitivas_t *p)
{
    // Limits outside the circle are brought to its edge, where the root is set to 0 and the
    // arcsine to a quarter turn exactly, so that rounding cannot give a negative radicand. From -R
    // to R the first primitive grows by half the circle's area, pi R^2 / 2.
    if (y >= R) y = R;
    if (y <= -R) y = -R;
    double R2 = R * R;
    double raiz = (y == R || y == -R) ? 0. : std::sqrt(R2 - y * y);
    double as = y == R ? PI_SECHORM / 2. : y == -R ? -PI_SECHORM / 2. : std::asin(y / R);
    p->A[0] = (y * raiz + R2 * as) / 2.;
    p->A[1] = -(R2 - y * y) * raiz / 3.;
    p->A[2] = y * (2. * y * y - R2) * raiz / 8. + R2 * R2 * as / 8.;
    p->A[3] = (3. * y * y * y * y - R2 * y * y - 2. * R2 * R2) * raiz / 15.;
}

// Definite integrals from ya to yb, one for each power of y. Doubled, since the chord at y is 2
// sqrt(R^2 - y^2), they give area, first moment and so on.
static void s_dif(double ya, double yb, double R, double d[4])
{
    primitivas_t a, b;
    s_primitivas(ya, R, &a);
    s_primitivas(yb, R, &b);
    for (int j = 0; j < 4; j++) d[j] = b.A[j] - a.A[j];
}

// Circle of radius R (cm), strain d0 + d1 y / R with d1 >= 0.
static void s_circulo(const ley_hormigon_t *ley, double R, double d0, double d1, double *N, double *M)
{
    *N = *M = 0.;
    if (!(d1 > 0.)) {
        *N = PI_SECHORM * R * R * s_sigma(ley, d0);
        return;
    }
    // Height of zero strain. With R = 20, d0 = 0.001 and d1 = 0.002 it is -10, and the plateau
    // starts at y2 = 10. From y0 = R upwards the whole circle is in tension.
    double y0 = -d0 * R / d1;
    if (y0 >= R) return;
    double d[4];
    if (ley->lineal) {
        // sigma = Ec (d0 + d1 y / R) above y0, over chords 2 sqrt(R^2 - y^2).
        s_dif(y0 > -R ? y0 : -R, R, R, d);
        *N = 2. * ley->Ec * (d0 * d[0] + d1 / R * d[1]);
        *M = 2. * ley->Ec * (d0 * d[1] + d1 / R * d[2]);
        return;
    }
    double y2 = (0.002 - d0) * R / d1;
    double P = ley->pico;
    double a = y0 > -R ? y0 : -R, b = y2 < R ? y2 : R;
    if (b > a) {
        s_dif(a, b, R, d);
        // With t = (y - y0) / D the parabola is P (2t - t^2). Expanded in powers of y it is 2P /
        // D^2 (y2 y - q - y^2 / 2); the chord's factor 2 turns the constant into 4P / D^2, and
        // each power picks its primitive.
        double D = y2 - y0, q = y0 * y2 - y0 * y0 / 2.;
        double c = 4. * P / (D * D);
        *N += c * (y2 * d[1] - q * d[0] - d[2] / 2.);
        *M += c * (y2 * d[2] - q * d[1] - d[3] / 2.);
    }
    if (y2 < R) {
        // Constant stress from y2 to the top; y2 can lie below the circle when even the least
        // compressed fibre is past 0.002.
        s_dif(y2 > -R ? y2 : -R, R, R, d);
        *N += 2. * P * d[0];
        *M += 2. * P * d[1];
    }
}

void sechorm_integra_circulo(double d0, double d1, double diam, uint16_t indHorm, uint16_t es_pilar,
                             double factor, int tipo_norma, double *N, double *M)
{
    ley_hormigon_t ley;
    double n = 0., m = 0.;
    if (s_ley(indHorm, es_pilar, factor, tipo_norma == TIPO_TA, &ley)) {
        // Diameter in m to radius in cm: 0.40 m gives 20.
        double R = diam * 50.;
        if (d1 < 0.) {   // mirrored: the moment changes sign
            s_circulo(&ley, R, d0, -d1, &n, &m);
            m = -m;
        } else {
            s_circulo(&ley, R, d0, d1, &n, &m);
        }
    }
    if (N) *N = n / 1000.;
    if (M) *M = m / 100000.;
}

/* ---------------------------------------------------------------- sections */

// Everything an evaluation needs, fixed for one call (internal to this
// module: the old floor types have a record of the same name).
namespace {
struct seccion_t {
    ley_hormigon_t ley;
    int32_t norma;
    int formato;            // 1 limit states, 2 allowable stresses
    int tipo_barras;
    double Es, fyd, coefTA, Ec;
    int tipo_acero;
    // Strain limits of the code: largest at the concrete's edge, largest under centred
    // compression, and the lower bound for the most stretched bar.
    double ecu, ec2, eslim;
    BOOL ta;
    int circular;
    double dimX, dimY;      // m (diam in dimY for a circle)
    int nb;
    // Borrowed, in metres from the section's centre. For a circle these are the turned bars, valid
    // only while the iteration runs.
    const barra_sec_t *barras;
    FILE *traza;            // pilrect.lst or pilcirc.lst, when asked for
    const barra_sec_t *barras_dadas;   // the caller's layout, for the trace
};
}

/* ---------------------------------------------------------------- traces */

static void s_traza_lados(const seccion_t *s)
{
    if (s->circular) fprintf(s->traza, "diam = %lf\n", s->dimY);
    else fprintf(s->traza, "dimX = %lf, dimY = %lf\n", s->dimX, s->dimY);
}

static void s_traza_barras(const seccion_t *s)
{
    FILE *t = s->traza;
    fprintf(t, "numBarras = %d\n", s->nb);
    for (int i = 0; i < s->nb; i++) {
        // The layout as the caller gave it, so that a circular trace shows the original
        // coordinates and not the turned ones.
        const barra_sec_t *b = &s->barras_dadas[i];
        fprintf(t, "Barra = %d, x = %lf, y = %lf, diam = %lf, area = %lf\n", i, b->x, b->y, b->diam, b->area);
    }
}

static FILE *s_abre_traza(const char *variable, const char *nombre)
{
    // The trace depends on an environment variable being set, whatever its value. Writers test the
    // returned pointer, so a null one just means no trace.
    if (getenv(variable) == NULL) return NULL;
    return lc_fopen(nombre, "wt", MODULO_FUENTE, __LINE__);
}

static void s_traza_evaluacion(const seccion_t *s, int np, const double *D, const double obj[3], const char *etiqueta,
                               double n, double mx, double my, double N7, double M7x, double M7y)
{
    if (np == 3)
        fprintf(s->traza,
                "D1[0] = %.10lf, D1[1] = %.10lf, D1[2] = %.10lf, n%s = %.10lf, mx%s = %.10lf, my%s = %.10lf, "
                "n%s-N7 = %.10lf, mx%s-M7x = %.10lf, my%s-M7y = %.10lf\n",
                D[0], D[1], D[2], etiqueta, n, etiqueta, mx, etiqueta, my, etiqueta, n - N7, etiqueta, mx - M7x,
                etiqueta, my - M7y);
    else
        fprintf(s->traza, "D1 = %.10lf, D2 = %.10lf, ndelta = %.10lf, mdelta = %.10lf, ndelta-N7 = %.10lf, mdelta-M7 = %.10lf\n",
                D[0], D[1], n, mx, n - N7, mx - M7x);
    (void)obj;
}

struct esfuerzos_t {
    double N, Mx, My;
    double emax, emin, eb;  // largest and smallest concrete strain, smallest bar strain
    // Largest bar stress over fyd, in compression and in tension, each from 0 to 1.
    double rel_comp, rel_trac;
    BOOL admisible;
};

static double s_tension_barra(const seccion_t *s, double e, double *rel)
{
    double sigma;
    if (s->tipo_barras == BARR_BARRAS)
        sigma = acero_tension_deformacion(s->norma, s->Es, s->formato, s->coefTA, s->Ec, s->fyd, s->tipo_acero, e);
    else
        sigma = acero_tension_perno(s->norma, s->Es, s->formato, s->coefTA, s->Ec, s->fyd, 0, e);
    // s_prepara refuses a design strength that is not positive, so the division holds. The ratio
    // is capped at 1 in size, but the stress returned is not, and goes on in t/m2 to be multiplied
    // by an area in m2.
    double r = sigma / s->fyd;
    if (e >= 0. && r > 1.) r = 1.;
    if (e < 0. && r < -1.) r = -1.;
    *rel = r;
    return sigma * 10.;
}

static void s_escala(const seccion_t *s, esfuerzos_t *f)
{
    double k = 1.;
    if (s->norma == 3) {
        double g = 2.1 - 0.35 * f->eb / 0.003;
        if (g < 1.75) g = 1.75;
        if (g > 2.1) g = 2.1;
        k = 1. / g;
    } else if (s->norma == NORMA_ACI || s->norma == NORMA_ACI_CHILE) {
        k = 0.7;
    }
    // One factor for the three forces, applied after bars and concrete are added: it leaves the
    // eccentricities M/N unchanged, and the iteration compares already reduced forces with the
    // given ones.
    f->N *= k;
    f->Mx *= k;
    f->My *= k;
}

// Forces of a rectangular plane D = (d0, d1, d2).
static void s_evalua_rect(const seccion_t *s, const double D[3], esfuerzos_t *f)
{
    // D[0] is the strain at the centre, D[1] and D[2] the rises from there to the y and x edges.
    // With dimX = 0.4 and D[2] = 0.0005 the gradient is 0.0025 per metre, and x = 0.2 gives back
    // 0.0005.
    double gx = 2. * D[2] / s->dimX, gy = 2. * D[1] / s->dimY;
    f->N = f->Mx = f->My = 0.;
    f->rel_comp = 0.;
    f->rel_trac = 0.;
    // Starts above any real strain so that the first bar replaces it; the callers ensure at least
    // one bar.
    f->eb = 1e300;
    for (int i = 0; i < s->nb; i++) {
        const barra_sec_t *b = &s->barras[i];
        double e = D[0] + gx * b->x + gy * b->y;
        if (e < f->eb) f->eb = e;
        double rel;
        double F = s_tension_barra(s, e, &rel) * b->area;
        f->N += F;
        f->Mx += F * b->x;
        f->My += F * b->y;
        if (rel > 0.) {
            if (rel > f->rel_comp) f->rel_comp = rel;
        } else if (-rel > f->rel_trac) {
            f->rel_trac = -rel;
        }
    }
    double n, mx, my;
    // The gradients are per metre for the bars and per centimetre for the concrete, hence the
    // division by 100.
    s_rectangulo(&s->ley, s->dimX * 100., s->dimY * 100., D[0], gx / 100., gy / 100., &n, &mx, &my);
    f->N += n / 1000.;
    f->Mx += mx / 100000.;
    f->My += my / 100000.;
    s_escala(s, f);
    // The extreme corners are these only while both rises are non-negative, which s_plano_del_paso
    // maintains for rectangles.
    f->emax = D[0] + D[1] + D[2];
    f->emin = D[0] - D[1] - D[2];
    // Non-finite forces count as inadmissible, so the iteration backs away from them. The centre
    // strain is limited to ec2 under limit states only.
    f->admisible = std::isfinite(f->N) && std::isfinite(f->Mx) && std::isfinite(f->My) && f->emax <= s->ecu &&
                   (s->ta || D[0] <= s->ec2) && f->eb >= s->eslim;
}

// Forces of a circular plane D = (d0, d1); bending about x, M in Mx.
static void s_evalua_circ(const seccion_t *s, const double D[2], esfuerzos_t *f)
{
    // s_circulo wants d1 >= 0, so a negative gradient is handled by mirroring the bars. The moment
    // gets its sign back at the end, after the scaling.
    double signo = D[1] < 0. ? -1. : 1.;
    double d1 = signo * D[1];
    double g = 2. * d1 / s->dimY;
    f->N = f->Mx = f->My = 0.;
    f->rel_comp = 0.;
    f->rel_trac = 0.;
    f->eb = 1e300;
    for (int i = 0; i < s->nb; i++) {
        const barra_sec_t *b = &s->barras[i];
        double y = signo * b->y;
        double e = D[0] + g * y;
        if (e < f->eb) f->eb = e;
        double rel;
        double F = s_tension_barra(s, e, &rel) * b->area;
        f->N += F;
        f->Mx += F * y;
        if (rel > 0.) {
            if (rel > f->rel_comp) f->rel_comp = rel;
        } else if (-rel > f->rel_trac) {
            f->rel_trac = -rel;
        }
    }
    double n, m;
    s_circulo(&s->ley, s->dimY * 50., D[0], d1, &n, &m);
    f->N += n / 1000.;
    f->Mx += m / 100000.;
    s_escala(s, f);
    f->Mx *= signo;
    f->emax = D[0] + d1;
    f->emin = D[0] - d1;
    f->admisible = std::isfinite(f->N) && std::isfinite(f->Mx) && f->emax <= s->ecu && (s->ta || D[0] <= s->ec2) &&
                   f->eb >= s->eslim;
}

static void s_evalua(const seccion_t *s, const double *D, esfuerzos_t *f)
{
    if (s->circular) s_evalua_circ(s, D, f);
    else s_evalua_rect(s, D, f);
}

static BOOL s_prepara(seccion_t *s, uint16_t indHorm, uint16_t es_pilar, double factor, int tipo_barras,
                      uint16_t indAcero, int tipo_norma)
{
    // Everything starts at zero, so a section is rectangular and untraced unless the caller sets
    // it so afterwards, together with sizes and bars.
    memset(s, 0, sizeof *s);
    ASERTO(indHorm < DatMater.numHorms);
    if (indHorm >= DatMater.numHorms) return FALSO;
    if (tipo_norma != 0) ASERTO(tipo_norma == TIPO_TA);
    s->ta = tipo_norma == TIPO_TA;
    if (!s_ley(indHorm, es_pilar, factor, s->ta, &s->ley)) return FALSO;
    s->norma = DatMater.normaHorm;
    s->formato = s->ta ? 2 : 1;
    s->tipo_barras = tipo_barras;
    s->coefTA = DatMater.coefCompatibilizacion_TA;
    s->Ec = DatMater.hormigon[indHorm].Ec;
    if (tipo_barras == BARR_BARRAS) {
        ASERTO(indAcero < DatMater.numAceros);
        if (indAcero >= DatMater.numAceros) return FALSO;
        const acero_t *a = &DatMater.acero[indAcero];
        s->Es = a->Es;
        // Bars take fyk over gamma_s from their own record; the other branch treats them as bolts,
        // with modulus and design strength from their own functions.
        s->fyd = a->fyk / a->gamma_s;
        s->tipo_acero = a->tipo;
    } else {
        ASERTO_TEXTO(tipo_barras == 0, "tipo_barras == BARR_BARRAS");
        s->Es = acerolam_modulo_elasticidad_perno_kp_cm2();
        s->fyd = dmater_fyd_barra_kp_cm2(0, indAcero);
        s->tipo_acero = DN;
    }
    // The bar utilisation divides by fyd.
    if (!(s->fyd > 0.)) return FALSO;
    s->ecu = dimhorm_deform_max_hormigon(s->norma);
    s->ec2 = dimhorm_deform_compresion_centrada(s->norma);
    s->eslim = dimhorm_deform_min_barras(s->norma);
    return CIERTO;
}

// Final checks of an accepted plane; the utilisation, or -1 when it fails.
static double s_comprobacion_final(const seccion_t *s, const esfuerzos_t *f)
{
    if (!(f->emax <= s->ecu)) return -1.;
    double ap = f->emax / s->ecu;
    // The neutral axis lies within the section, so the most stretched bar governs alongside the
    // concrete's edge. If that bar is still compressed its ratio is negative and does not raise
    // the result.
    if (f->emin <= 0.) {
        if (!(f->eb >= s->eslim)) return -1.;
        double r = f->eb / s->eslim;
        if (r > ap) ap = r;
    } else if (!s->ta) {
        // Fully compressed section: the strain at 3/7 of the depth from the most compressed edge.
        // With ecu 0.0035 and ec2 0.002, edges of 0.0028 and 0.0007 give 0.0019, so 0.95 outweighs
        // 0.80. Edges of 0.0035 and 0.0004 pass the centre test of the iteration (0.00195) but
        // fail here with 0.00217.
        double e37 = (4. * f->emax + 3. * f->emin) / 7.;
        if (!(e37 <= s->ec2)) return -1.;
        double r = e37 / s->ec2;
        if (r > ap) ap = r;
    }
    return ap;
}

// The plane D + fraccion * paso (the gradients of a rectangle kept
// non-negative) and its forces.
static void s_plano_del_paso(const seccion_t *s, int np, const double D[3], const double paso[3], double fraccion,
                             double Dn[3], esfuerzos_t *fn)
{
    for (int i = 0; i < 3; i++) Dn[i] = D[i] + (i < np ? fraccion * paso[i] : 0.);
    if (np == 3) {
        // A tiny positive value instead of zero keeps a direction to report for the gradient. A
        // circle has no such bound: its D[1] may turn negative.
        if (Dn[1] < 0.) Dn[1] = 1e-18;
        if (Dn[2] < 0.) Dn[2] = 1e-18;
    }
    s_evalua(s, Dn, fn);
}

// The damped Newton iteration of np = 3 (rectangle) or 2 (circle)
// parameters towards the forces obj.  1 when a plane is accepted, with its
// forces in f; 0 otherwise.
static int s_itera(const seccion_t *s, int np, const double obj[3], double D[3], esfuerzos_t *f)
{
    // Strain increment of the numerical derivatives.
    const double h = 1e-10;
    double alfa = 1.;
    s_pasos = 0;
    // The start is an almost unstrained plane with small positive rises. If even that is
    // inadmissible, the iteration ends with it in D.
    for (int i = 0; i < 3; i++) D[i] = np == 3 || i < 2 ? 1e-10 : 0.;
    s_evalua(s, D, f);
    if (!f->admisible) return 0;
    for (;;) {
        double res[3] = {obj[0] - f->N, obj[1] - f->Mx, obj[2] - f->My};
        // Balanced within 1e-5 t in axial force and 1e-7 m t in each moment. The test comes before
        // the step is counted, so a balanced start costs no step.
        if (std::fabs(res[0]) < 1e-5 && std::fabs(res[1]) < 1e-7 && (np == 2 || std::fabs(res[2]) < 1e-7)) return 1;
        if (s->traza) {
            if (np == 3) {
                fprintf(s->traza, "D1[0] = %.10lf, D1[1] = %.10lf, D1[2] = %.10lf, n = %.10lf, mx = %.10lf, my = %.10lf\n",
                        D[0], D[1], D[2], obj[0], obj[1], obj[2]);
                fprintf(s->traza, "N7 = %.10lf, M7x = %.10lf, M7y = %.10lf, n = %.10lf, mx = %.10lf, my = %.10lf, "
                        "n-N7 = %.10lf, mx-M7x = %.10lf, my-M7y = %.10lf\n",
                        f->N, f->Mx, f->My, obj[0], obj[1], obj[2], res[0], res[1], res[2]);
            } else {
                fprintf(s->traza, "D1 = %.10lf, D2 = %.10lf, n = %.10lf, m = %.10lf\n", D[0], D[1], obj[0], obj[1]);
                fprintf(s->traza, "N7 = %.10lf, M7 = %.10lf, n = %.10lf, m = %.10lf, n-N7 = %.10lf, m-M7 = %.10lf\n",
                        f->N, f->Mx, obj[0], obj[1], res[0], res[1]);
            }
        }
        s_pasos++;
        // The last accepted plane stays in D and f, and the differences it leaves go into the
        // warning.
        if (s_pasos > MAX_PASOS) {
            if (s->traza) {
                s_traza_lados(s);
                s_traza_barras(s);
            }
            if (!s_avisar) {
                // silent: the caller takes it as a section that does not resist
            } else if (np == 3)
                aviso_interno("No se consigue el equilibrio en el pilar rectangular\n"
                              "Axil Calculo = %lf, Axil Equilibrio = %lf, diferencia = %lf\n"
                              "Mx Calculo   = %lf, Mx Equilibrio   = %lf, diferencia = %lf\n"
                              "My Calculo   = %lf, My Equilibrio   = %lf, diferencia = %lf\n",
                              FALSO, obj[0], f->N, res[0], obj[1], f->Mx, res[1], obj[2], f->My, res[2]);
            else
                aviso_interno("No se consigue el equilibrio en el pilar circular\n"
                              "Axil Calculo = %lf, Axil Equilibrio = %lf, diferencia = %lf\n"
                              "Mom. Calculo = %lf, Mom. Equilibrio = %lf, diferencia = %lf\n",
                              FALSO, obj[0], f->N, res[0], obj[1], f->Mx, res[1]);
            return 0;
        }
        // Derivatives: the mean of the forward difference at D and the one
        // at the opposite corner of the increment cell.
        double Dt[3], Dk[3];
        esfuerzos_t ft, fi, fk;
        // The corner of the cell with every parameter raised by h. The loop below needs two more
        // evaluations for each parameter, so one step takes seven for a rectangle and five for a
        // circle.
        for (int i = 0; i < 3; i++) Dt[i] = D[i] + (i < np ? h : 0.);
        s_evalua(s, Dt, &ft);
        if (s->traza) s_traza_evaluacion(s, np, Dt, obj, "delta1", ft.N, ft.Mx, ft.My, f->N, f->Mx, f->My);
        double J[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < np; i++) {
            memcpy(Dk, D, sizeof Dk);
            Dk[i] += h;
            s_evalua(s, Dk, &fi);
            if (s->traza) s_traza_evaluacion(s, np, Dk, obj, "delta0", fi.N, fi.Mx, fi.My, f->N, f->Mx, f->My);
            memcpy(Dk, Dt, sizeof Dk);
            Dk[i] -= h;
            s_evalua(s, Dk, &fk);
            if (s->traza) s_traza_evaluacion(s, np, Dk, obj, "delta0", fk.N, fk.Mx, fk.My, f->N, f->Mx, f->My);
            double a0 = fi.N - f->N, b0 = ft.N - fk.N;
            double a1 = fi.Mx - f->Mx, b1 = ft.Mx - fk.Mx;
            double a2 = fi.My - f->My, b2 = ft.My - fk.My;
            if (np == 3) {
                // Raising the y gradient may not lower the moment My, nor the x gradient Mx:
                // negative differences are taken as zero.
                if (i == 1) {
                    if (a2 < 0.) a2 = 0.;
                    if (b2 < 0.) b2 = 0.;
                }
                if (i == 2) {
                    if (a1 < 0.) a1 = 0.;
                    if (b1 < 0.) b1 = 0.;
                }
            }
            J[0][i] = (a0 + b0) / (2. * h);
            J[1][i] = (a1 + b1) / (2. * h);
            if (np == 3) J[2][i] = (a2 + b2) / (2. * h);
            if (np == 3) {
                if (J[1][i] == 0.) J[1][i] = 1e-150;
                if (J[2][i] == 0.) J[2][i] = 1e-150;
            }
        }
        double paso[3] = {0., 0., 0.};
        if (np == 3) {
            double det = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                         J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
            // A singular matrix means that some change of the plane no longer alters the forces,
            // as when concrete and bars are all at constant stress. No step can be computed, so
            // the section is given as not balanced.
            if (!std::isfinite(det) || det == 0.) return 0;
            // The inverse replaces J, so the step is its product with the residual, and the trace
            // further down prints the inverse.
            vmatr_invierte_3x3(J);
            vmatr_producto_3x3(J, res, paso);
        } else {
            double M2[2][2] = {{J[0][0], J[0][1]}, {J[1][0], J[1][1]}};
            double det = M2[0][0] * M2[1][1] - M2[0][1] * M2[1][0];
            if (!std::isfinite(det) || det == 0.) return 0;
            vmatr_invierte_2x2(M2);
            vmatr_producto_2x2(M2, res, paso);
        }
        if (s->traza) {
            if (np == 3)
                fprintf(s->traza, "D2 = |%.10lf, %.10lf, %.10lf|\n     |%.10lf, %.10lf, %.10lf|\n     |%.10lf, %.10lf, %.10lf|\n",
                        J[0][0], J[0][1], J[0][2], J[1][0], J[1][1], J[1][2], J[2][0], J[2][1], J[2][2]);
            else
                fprintf(s->traza, "D2 = |%.10lf, %.10lf|\n     |%.10lf, %.10lf|\n", J[0][0], J[0][1], J[1][0], J[1][1]);
            if (np == 3)
                fprintf(s->traza, "valores teoricos = %.10lf, %.10lf, %.10lf -> %.10lf, %.10lf, %.10lf\n", paso[0],
                        paso[1], paso[2], D[0] + paso[0], D[1] + paso[1], D[2] + paso[2]);
            else
                fprintf(s->traza, "valores teoricos = %.10lf, %.10lf -> %.10lf, %.10lf\n", paso[0], paso[1],
                        D[0] + paso[0], D[1] + paso[1]);
        }
        double smax = 0.;
        for (int i = 0; i < np; i++) {
            if (!std::isfinite(paso[i])) return 0;
            if (std::fabs(paso[i]) > smax) smax = std::fabs(paso[i]);
        }
        // No strain parameter moves more than 0.001 in one step. A step of (0.004, 0.001, 0) gets
        // the scale 0.25 and becomes (0.001, 0.00025, 0), with its direction kept.
        double escala = smax >= 0.001 ? 0.001 / smax : 1.;
        const double escala_entera = escala;
        // The step, halved back into the strain limits when it leaves them.
        double Dn[3];
        esfuerzos_t fn;
        BOOL dentro = FALSO;
        // Forty halvings bring the fraction to about 1e-12 of the step. If the plane is still
        // outside, the last one tried goes back to the caller as a failure.
        for (int intento = 0; intento < 40 && !dentro; intento++) {
            s_plano_del_paso(s, np, D, paso, alfa * escala, Dn, &fn);
            if (fn.admisible) dentro = CIERTO;
            else escala *= 0.5;
        }
        if (!dentro) {
            *f = fn;
            memcpy(D, Dn, sizeof Dn);
            return 0;
        }
        if (escala < escala_entera) {
            // Cut back: go on to the limit itself along the step (between the
            // admissible fraction and its double, which is not), so that the
            // plane does not creep towards it step after step.
            double Db[3];
            esfuerzos_t fb;
            // The last halving proves the bracket: escala is inside and its double was tried
            // outside. With a limit at 0.4 of the step, halving stops at 0.25 and the bisection
            // tries 0.375 (inside), then 0.4375 (outside). Dn and fn follow the inside end only.
            double dentro_de = escala, fuera_de = 2. * escala;
            for (int k = 0; k < 30; k++) {
                double medio = 0.5 * (dentro_de + fuera_de);
                s_plano_del_paso(s, np, D, paso, alfa * medio, Db, &fb);
                if (fb.admisible) {
                    dentro_de = medio;
                    memcpy(Dn, Db, sizeof Db);
                    fn = fb;
                } else {
                    fuera_de = medio;
                }
            }
            // Already at the limit with the step still pointing out of it:
            // the forces lie beyond what any admissible plane gives.
            if (dentro_de < 1e-6 * escala_entera) {
                *f = fn;
                memcpy(D, Dn, sizeof Dn);
                return 0;
            }
        }
        if (s->traza) {
            if (np == 3)
                fprintf(s->traza, "valores aplicados = %.10lf, %.10lf, %.10lf -> %.10lf, %.10lf, %.10lf\n",
                        Dn[0] - D[0], Dn[1] - D[1], Dn[2] - D[2], Dn[0], Dn[1], Dn[2]);
            else
                fprintf(s->traza, "valores aplicados = %.10lf, %.10lf -> %.10lf, %.10lf\n", Dn[0] - D[0],
                        Dn[1] - D[1], Dn[0], Dn[1]);
            fprintf(s->traza, ">>>> %d\n", s_pasos);
        }
        memcpy(D, Dn, sizeof Dn);
        *f = fn;
        // From step 21 on the steps shrink by 0.01 at a time down to about half, which calms an
        // iteration that jumps from one side of the solution to the other.
        if (s_pasos > 20 && alfa > 0.5) alfa -= 0.01;
        // Second way to accept: the full Newton step, before scaling, is below 1e-6 in each
        // parameter, even if the residual has not reached its tolerances.
        if (smax < 1e-6) return 1;
    }
}

// Returns 1 only for a plane that balances the forces and passes the final checks. On failure the
// utilisation stays at 1 and the bar ratios are not written, so the caller must look at the result
// first.
int sechorm_equilibrio_rectangular(double n, double mx, double my, uint16_t indHorm, uint16_t es_pilar,
                                   double factor, int tipo_barras, uint16_t indAcero, int tipo_norma,
                                   double dimX, double dimY, const pos_barras_t *posBarras,
                                   double *gradiente_y, double *gradiente_x, double *def_min, double *def_max,
                                   double *rel_acort_max_barra, double *rel_alarg_max_barra, double *aprovechamiento)
{
    if (rel_acort_max_barra != NULL) ASERTO(rel_alarg_max_barra != NULL);
    else ASERTO(rel_alarg_max_barra == NULL);
    if (aprovechamiento) *aprovechamiento = 1.;
    // Cleared before the checks, so that an early return does not leave the count of an earlier
    // call.
    s_pasos = 0;
    ASERTO_PUNTERO(posBarras);
    if (posBarras == NULL) return 0;
    ASERTO(posBarras->numero > 0 && posBarras->barra != NULL);
    if (posBarras->numero == 0 || posBarras->barra == NULL) return 0;
    ASERTO(dimX > 0. && dimY > 0.);
    if (!(dimX > 0. && dimY > 0.)) return 0;
    for (uint16_t i = 0; i < posBarras->numero; i++) {
        const barra_sec_t *b = &posBarras->barra[i];
        ASERTO(std::fabs(b->x) < dimX / 2. && std::fabs(b->y) < dimY / 2.);
    }
    seccion_t s;
    if (!s_prepara(&s, indHorm, es_pilar, factor, tipo_barras, indAcero, tipo_norma)) return 0;
    s.dimX = dimX;
    s.dimY = dimY;
    s.nb = posBarras->numero;
    s.barras = posBarras->barra;
    s.barras_dadas = posBarras->barra;
    // The iteration keeps both gradients non-negative, so it works in the quadrant of positive
    // moments; the caller passes magnitudes.
    ASERTO(mx >= 0. && my >= 0.);
    s.traza = s_abre_traza("PILRECT", "pilrect.lst");
    if (s.traza) {
        s_traza_lados(&s);
        fprintf(s.traza, "n = %.10lf, mx = %.10lf, my = %.10lf\n", n, mx, my);
        s_traza_barras(&s);
    }
    double obj[3] = {n, mx, my};
    double D[3];
    esfuerzos_t f;
    int ok = std::isfinite(n) && std::isfinite(mx) && std::isfinite(my) ? s_itera(&s, 3, obj, D, &f) : 0;
    if (s.traza) lc_fclose(s.traza);
    // D is set only if the iteration ran, hence the repeated test. Gradient and strains are
    // written from the last plane even when it was not accepted.
    if (std::isfinite(n) && std::isfinite(mx) && std::isfinite(my)) {
        // Direction of steepest strain as a unit vector. For sides 0.3 and 0.6 with D[2] = 0.0003
        // and D[1] = 0.0006 both gradients are 0.002 per metre, so each component is 0.707.
        double gx = 2. * D[2] / dimX, gy = 2. * D[1] / dimY, g = std::sqrt(gx * gx + gy * gy);
        if (gradiente_y) *gradiente_y = g > 0. ? gy / g : 1.;
        if (gradiente_x) *gradiente_x = g > 0. ? gx / g : 0.;
        if (def_min) *def_min = D[0] - D[1] - D[2];
        if (def_max) *def_max = D[0] + D[1] + D[2];
    }
    if (!ok) return 0;
    double ap = s_comprobacion_final(&s, &f);
    if (!(ap >= 0.)) return 0;
    if (aprovechamiento) *aprovechamiento = ap;
    if (rel_acort_max_barra) *rel_acort_max_barra = f.rel_comp;
    if (rel_alarg_max_barra) *rel_alarg_max_barra = f.rel_trac;
    return 1;
}

int sechorm_equilibrio_circular(double n, double mx, double my, uint16_t indHorm, uint16_t es_pilar,
                                double factor, int tipo_barras, uint16_t indAcero, int tipo_norma, double diam,
                                const pos_barras_t *posBarras, double *E1, double *E2,
                                double *rel_acort_max_barra, double *rel_alarg_max_barra, double *aprovechamiento)
{
    if (rel_acort_max_barra != NULL) ASERTO(rel_alarg_max_barra != NULL);
    else ASERTO(rel_alarg_max_barra == NULL);
    if (aprovechamiento) *aprovechamiento = 1.;
    s_pasos = 0;
    ASERTO_PUNTERO(posBarras);
    if (posBarras == NULL) return 0;
    ASERTO(posBarras->numero > 0 && posBarras->barra != NULL);
    if (posBarras->numero == 0 || posBarras->barra == NULL) return 0;
    ASERTO(posBarras->numero % 2 == 0);
    ASERTO(diam > 0.);
    if (!(diam > 0.)) return 0;
    double R = diam / 2.;
    for (uint16_t i = 0; i < posBarras->numero; i++) {
        const barra_sec_t *b = &posBarras->barra[i];
        ASERTO(b->x * b->x + b->y * b->y < R * R);
    }
    // Returns before the end strains are touched, so E1 and E2 keep the caller's values.
    if (!(std::isfinite(n) && std::isfinite(mx) && std::isfinite(my))) return 0;
    seccion_t s;
    if (!s_prepara(&s, indHorm, es_pilar, factor, tipo_barras, indAcero, tipo_norma)) return 0;
    // The bars turned so that the resultant moment lies along +y.
    double m = std::sqrt(mx * mx + my * my);
    // For mx = 3 and my = 4 the direction is (0.6, 0.8), and a bar at (0.06, 0.08) turns to (0,
    // 0.1). Without a moment the direction (0, 1) leaves the bars where they are.
    double ux = m > 0. ? mx / m : 0., uy = m > 0. ? my / m : 1.;
    barra_sec_t pila[MAX_BARRAS_PILA];
    barra_sec_t *giradas = posBarras->numero <= MAX_BARRAS_PILA
                               ? pila
                               : (barra_sec_t *)mem_malloc(posBarras->numero * sizeof(barra_sec_t));
    for (uint16_t i = 0; i < posBarras->numero; i++) {
        const barra_sec_t *b = &posBarras->barra[i];
        giradas[i] = *b;
        giradas[i].x = b->x * uy - b->y * ux;
        giradas[i].y = b->x * ux + b->y * uy;
    }
    s.circular = 1;
    s.dimX = s.dimY = diam;
    s.nb = posBarras->numero;
    s.barras = giradas;
    s.barras_dadas = posBarras->barra;
    s.traza = s_abre_traza("PILCIRC", "pilcirc.lst");
    if (s.traza) fprintf(s.traza, "n = %.10lf, m = %.10lf\n", n, m);
    // Only the axial force and the resultant moment are balanced; two parameters suffice, as the
    // concrete is the same in every direction.
    double obj[3] = {n, m, 0.};
    double D[3];
    esfuerzos_t f;
    int ok = s_itera(&s, 2, obj, D, &f);
    if (s.traza) lc_fclose(s.traza);
    // The turned bars are needed until here: the final check below reads the forces and the strain
    // limits, not the bars.
    if (giradas != pila) mem_free(giradas);
    // Strains at the two ends of the diameter along the moment, written for an unbalanced plane as
    // well.
    if (E1) *E1 = D[0] - D[1];
    if (E2) *E2 = D[0] + D[1];
    if (!ok) return 0;
    double ap = s_comprobacion_final(&s, &f);
    if (!(ap >= 0.)) return 0;
    if (aprovechamiento) *aprovechamiento = ap;
    if (rel_acort_max_barra) *rel_acort_max_barra = f.rel_comp;
    if (rel_alarg_max_barra) *rel_alarg_max_barra = f.rel_trac;
    return 1;
}
