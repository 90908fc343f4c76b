// convelk.cpp - cold-formed sections and their flexural-torsional buckling
// (convelk.h).
#define MODULO_FUENTE "convelk (NORMAMET)"

#include "convelk.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "array.h"
#include "calconf.h"
#include "calmetal.h"
#include "velkstr.h"
#include "velkfile.h"
#include "veassert.h"

namespace {

// Lays out cold-formed sections as flat elements and corner arcs in a y-z plane, and finds their
// critical flexural-torsional stress. convelk_discretiza_seccion drives the first job: elements,
// then points, then the properties of both, then slenderness and shear factors element by element.
// convelk_tension_critica_flexotorsion drives the second, from the caller's inertias and the shear
// centre and warping of a sharp-cornered mid-line. Both read one dimension array R whose entries
// change meaning with the kind, so a kind's validity, element, point and mid-line branches must
// change together.
const double CUARTO = 1.570796327;

// Wider than kind_construido by one kind, CONVELK_TUBO, which is recognised but has no layout: it
// gets an empty result without raising ERROR_INTERNO.
bool kind_conocido(int k)
{
    switch (k) {
    case CONVELK_CRIG:
    case CONVELK_OMEGA:
    case CONVELK_CSIMPLE:
    case CONVELK_ZRIG:
    case CONVELK_ZSIMPLE:
    // angles in their principal axes (equal legs: about the axis of
    // symmetry; unequal: the cubic)
    case CONVELK_LSIMPLE:
    case CONVELK_LRIG: return true;
    case CONVELK_DCRIG:
    case CONVELK_TUBORECT:
    case CONVELK_TUBO:
    case CONVELK_OMEGARIG:
    case CONVELK_OMEGAINC:
    case CONVELK_CZRIG:
    case CONVELK_DCZRIG: return true;
    default: return false;
    }
}

// Both layout functions return 0 for a kind this test rejects, so a new kind must be listed here
// and in kind_conocido besides getting its branches.
bool kind_construido(int k)
{
    return k == CONVELK_CRIG || k == CONVELK_CSIMPLE || k == CONVELK_ZRIG || k == CONVELK_ZSIMPLE ||
           k == CONVELK_LSIMPLE || k == CONVELK_OMEGA || k == CONVELK_TUBORECT || k == CONVELK_DCRIG ||
           k == CONVELK_LRIG || k == CONVELK_OMEGARIG || k == CONVELK_OMEGAINC || k == CONVELK_CZRIG ||
           k == CONVELK_DCZRIG;
}

// The flat width ratio of the web parts beside an intermediate stiffener.
double esbeltez_partes_alma(const double *R, double t, double r)
{
    // The larger of the two parts governs, less a bend of t + r at each end, in multiples of t.
    // With R1 = 5, R2 = 6, t = 0.2 and r = 0.3 it gives (6 - 1) / 0.2 = 25.
    const double d = (convelk_maximo(R[1], R[2]) - 2.0 * (t + r)) / t;
    ASERTO_TEXTO(d > 0., "delgadez_maxima > 0.");
    ASERTO_TEXTO(d < 10000., "delgadez_maxima < 10000.");
    return d;
}

// Whether the web's indentation (R5 deep) stiffens it, by the elements'
// test: 2 t x^(1/6) with x = 481.89 ((w/t)^2 - 281000 / fy), at least
// 2 * 4.8 t.
bool rigidizador_alma_adecuado(const double *R, double t, double r, double fy)
{
    // With w = 25 and fy = 2400, x = 481.89 (625 - 117.08), about 244760, whose sixth root is
    // 7.91; for t = 0.2 the indentation R5 must then reach about 3.16.
    const double w = esbeltez_partes_alma(R, t, r), x = 481.89 * (w * w - 281000.0 / fy);
    // 12230.6 is the sixth power of 4.8, so the two branches meet without a jump. The floor also
    // keeps pow away from a negative x: w = 10 at fy = 2400 gives 100 - 117.08, and the minimum is
    // then 9.6 t.
    const double d = x > 12230.6 ? t * std::pow(x, 1.0 / 6.0) : 4.8 * t, minimo = 2.0 * d;
    ASERTO_TEXTO(minimo > 0., "cantoMin > 0.");
    return R[5] >= minimo;
}

// The points' own test: (12 I/t)^(1/3) with I/t = t^3 sqrt(y),
// y = 13.3956 ((w/t)^2 - 0.136 E / fy), at least t^3 18.4.
bool rigidizador_alma_adecuado_puntos(const double *R, double t, double r, double fy, double E)
{
    // With w = 25, t = 0.2, fy = 2400 and E = 2100000, y = 13.3956 (625 - 119), about 6778, and
    // the depth needed is 0.2 times the cube root of 12 x 82.3, about 1.99.
    const double w = esbeltez_partes_alma(R, t, r), y = 13.3956 * (w * w - 0.136 * E / fy);
    // 338.56 is 18.4 squared, so here too the floor joins the root continuously and the root never
    // meets a negative y. At the floor the depth needed is about 6.04 t.
    const double It = y > 338.56 ? t * t * t * std::sqrt(y) : t * t * t * 18.4;
    return !(R[5] < std::cbrt(12.0 * It));
}

// The inclined sides of the hats 17 and 18: the angle phi (radians) of the
// dimension in degrees, the horizontal run k of a side over its flat part
// (0 from 89.9 degrees on) and the total width W.
struct inclinada_t {
    // k and W depend on the bend allowance t + r handed to inclinada, so values found with r = 0
    // must not be mixed with those of the real radius.
    double phi, k, W;
};

// Shared by the elements, the points and the mid-line of the inclined hats, which keeps their
// geometry consistent. For R0 = 10, t + r = 0.5 and 60 degrees, k = 9 / 1.732 = 5.196.
inclinada_t inclinada(int tipo, const double *R, double t, double r)
{
    const double c = t + r, grados = tipo == CONVELK_OMEGARIG ? R[4] : R[3];
    inclinada_t i;
    i.phi = grados * 0.017453292;
    ASERTO_TEXTO(std::fabs(std::sin(i.phi)) >= 1e-6, "fabs(sin(angulo)) >= 1e-6");
    // A side at 89.9 degrees or more is taken as upright, with no run. The sine test keeps a
    // nearly flat angle from dividing by a tangent close to zero.
    i.k = grados < 89.9 && std::fabs(std::sin(i.phi)) >= 1e-6 ? (R[0] - 2.0 * c) / std::tan(i.phi) : 0.0;
    // kind 17: two lipped bottom flanges R1 and the top R2; kind 18: the
    // bottom flanges R2 and the top R1
    i.W = tipo == CONVELK_OMEGARIG ? 2.0 * R[1] + R[2] - 2.0 * t + 2.0 * i.k : 2.0 * R[2] + R[1] - 2.0 * t + 2.0 * i.k;
    // The 2 t comes off W because each side's thickness is counted in its bottom flange and again
    // in the top. Kind 17 with R1 = 4, R2 = 5, t = 0.2 and k = 5.196 is 8 + 5 - 0.4 + 10.392 =
    // 22.992 wide.
    return i;
}

bool rangos_validos(double t, double r, double s, double tp)
{
    // The comparisons are written so that a NaN fails them. The thickness and radius must be
    // positive, while a gap or plate thickness of zero is accepted.
    const bool ok = t > 0.001 && t < 10.0 && r > 0.001 && r < 10.0 && s >= 0.0 && s < 10000.0 && tp >= 0.0;
    ASERTO_TEXTO(ok, "0.001 < espesor < 10, 0.001 < radio < 10, 0 <= s < 10000, tp >= 0");
    return ok;
}

// The flat lengths every element of a kind must keep (a negative or null
// length would leave an element without a width).
bool dimensiones_validas(int k, const double *R, double t, double r)
{
    const double c = t + r;
    // This starting test assumes that R0 has a bend at both ends. The plain angle replaces it
    // outright, because its legs meet at one bend and lose c only once.
    bool ok = R[0] - 2.0 * c > 0.0;
    switch (k) {
    // The last term keeps the two lips apart: with R0 = 20 a lip of 9 leaves 2 between the tips,
    // and one of 10 is refused.
    case CONVELK_CRIG: ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - c > 0.0 && R[0] - 2.0 * R[2] > 0.0; break;
    case CONVELK_CSIMPLE: ok = ok && R[1] - c > 0.0; break;
    case CONVELK_ZRIG:
        // The lips of a Z stand on opposite sides of the web, so each is compared with the depth
        // alone and not with the other lip.
        ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - 2.0 * c > 0.0 && R[3] - c > 0.0 && R[4] - c > 0.0 &&
             R[0] - R[3] - c > 0.0 && R[0] - R[4] - c > 0.0;
        break;
    case CONVELK_ZSIMPLE: ok = ok && R[1] - c > 0.0 && R[2] - c > 0.0; break;
    case CONVELK_LSIMPLE: ok = R[0] - c > 0.0 && R[1] - c > 0.0; break;
    case CONVELK_LRIG:
        ok = R[0] - 2.0 * c > 0.0 && R[1] - 2.0 * c > 0.0 && R[2] - c > 0.0 && R[3] - c > 0.0 && R[0] - R[2] > c &&
             R[1] - R[3] > c;
        break;
    case CONVELK_OMEGA: ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - c > 0.0; break;
    case CONVELK_TUBORECT: ok = ok && R[1] - 2.0 * c > 0.0; break;
    case CONVELK_DCRIG: ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - c > 0.0 && R[0] - 2.0 * R[2] > 0.0; break;
    case CONVELK_OMEGARIG:
        // An angle above 90 degrees is refused here, since inclinada would lay it out as an
        // upright side.
        ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - 2.0 * c > 0.0 && R[3] - c > 0.0 && R[4] <= 90.0 &&
             std::sin(R[4] * 0.017453292) >= 1e-6;
        break;
    case CONVELK_OMEGAINC:
        ok = ok && R[1] - 2.0 * c > 0.0 && R[2] - c > 0.0 && R[3] <= 90.0 && std::sin(R[3] * 0.017453292) >= 1e-6;
        break;
    case CONVELK_CZRIG:
    case CONVELK_DCZRIG:
        // R1 must end before (R0 - R2) / 2, where the indented part begins, so that the
        // stiffener's side has some height: R0 = 20 and R2 = 6 put that level at 7, and R1 = 5
        // leaves 2. R5 must be deeper than the wall and stop before the bend at the lip.
        ok = ok && R[3] - 2.0 * c > 0.0 && R[4] - c > 0.0 && R[1] - c > 0.0 && R[2] > 0.0 &&
             R[1] < (R[0] - R[2]) / 2.0 && R[5] > t && R[5] < R[3] - c && R[0] - 2.0 * R[4] > 0.0;
        break;
    default: break;
    }
    ASERTO_TEXTO(ok, "dimensiones con longitud plana positiva");
    return ok;
}

}   // namespace

double convelk_maximo(double a, double b) { return a > b ? a : b; }
double convelk_minimo(double a, double b) { return a < b ? a : b; }

// Fills elem with the flat parts of the section and returns how many there are, or 0 when the data
// is refused. Coordinates follow the mid-thickness and stop where the bends begin, which
// convelk_puntos covers. An edge stiffener carries the index of the element it stiffens, so
// reordering the elements of a kind means renumbering those references.
int convelk_rectangulos(int tipoSec, double t, double inerciat, double r, double s, double tp, const double *R,
                        discret_elemento_t *elem, const double *valores)
{
    (void)valores;
    ASERTO(R != NULL && elem != NULL);
    if (!kind_conocido(tipoSec)) {
        ERROR_INTERNO();
        return 0;
    }
    // The order counts: the pointers and the kind are settled before dimensiones_validas reads R.
    // The recursive calls below go through these same tests with their reduced dimensions.
    if (R == NULL || elem == NULL || !kind_construido(tipoSec) || !rangos_validos(t, r, s, tp) ||
        !dimensiones_validas(tipoSec, R, t, r))
        return 0;
    ASERTO(inerciat > 0.);
    const double c = t + r, h = t / 2.0;
    // open sections t / It; the tube's single cell 1 / (2 t A0)
    // two channels with web stiffeners touching close a cell
    const bool celda = tipoSec == CONVELK_DCZRIG && s < 1e-9;
    // The cell is measured between mid-lines: R3 = 5, R0 = 20 and t = 0.2 enclose 9.8 x 19.8 =
    // 194.04, and the factor becomes 1 / (0.4 x 194.04), about 0.0129.
    const double A0 = celda ? (2.0 * R[3] - t) * (R[0] - t) : 0.0;
    if (celda) ASERTO_TEXTO(A0 > 0., "A > 0");
    // This is the shear stress per unit of torque. A 10 x 5 tube with t = 0.2 gives 1 / (0.4 x 9.8
    // x 4.8), about 0.0531. An inertia that is not positive yields 0 instead of a division by
    // zero.
    const double ft = tipoSec == CONVELK_TUBORECT ? 1.0 / (2.0 * t * (R[0] - t) * (R[1] - t))
                      : celda && A0 > 0.0         ? 1.0 / (2.0 * t * A0)
                      : inerciat > 0.0            ? t / inerciat
                                                  : 0.0;
    int n = 0;
    switch (tipoSec) {
    case CONVELK_CRIG:
        // The web stands on the right and the lips on the left. Lips 3 and 4 refer to elements 1
        // and 2, the top and bottom flanges.
        discret_define_elemento(elem, 0, R[1] - h, R[1] - h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, c, R[1] - c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 2, c, R[1] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 3, h, h, R[0] - R[2], R[0] - c, DISCRET_RIGIDIZADOR_BORDE, 1, ft, t);
        discret_define_elemento(elem, 4, h, h, c, R[2], DISCRET_RIGIDIZADOR_BORDE, 2, ft, t);
        n = 5;
        break;
    case CONVELK_CSIMPLE:
        discret_define_elemento(elem, 0, R[1] - h, R[1] - h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        // Without a lip the flange loses only the bend at the web, so it starts from the free edge
        // at 0.
        discret_define_elemento(elem, 1, 0.0, R[1] - c, h, h, DISCRET_NO_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 2, 0.0, R[1] - c, R[0] - h, R[0] - h, DISCRET_NO_RIGIDIZADO, 0, ft, t);
        n = 3;
        break;
    case CONVELK_ZRIG:
        // web on the left of the top flange, right of the bottom one
        discret_define_elemento(elem, 0, R[2] - h, R[2] - h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, c, R[2] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        // The flanges share the web's thickness, so the overall width is R1 + R2 - t: 6, 5 and 0.2
        // make 10.8. The flat begins at R2 + r, the web's left face R2 - t plus one bend.
        discret_define_elemento(elem, 2, R[2] + r, R[1] + R[2] - t - c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO_BORDE,
                                0, ft, t);
        discret_define_elemento(elem, 3, h, h, c, R[4], DISCRET_RIGIDIZADOR_BORDE, 1, ft, t);
        // Subtracting 3 h, a thickness and a half, puts this lip's mid-line half a thickness
        // inside the overall width, at 10.7 when that width is 10.8.
        discret_define_elemento(elem, 4, R[1] + R[2] - 3 * h, R[1] + R[2] - 3 * h, R[0] - R[3], R[0] - c,
                                DISCRET_RIGIDIZADOR_BORDE, 2, ft, t);
        n = 5;
        break;
    case CONVELK_ZSIMPLE:
        discret_define_elemento(elem, 0, R[2] - h, R[2] - h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, 0.0, R[2] - c, h, h, DISCRET_NO_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 2, R[2] + r, R[1] + R[2] - t, R[0] - h, R[0] - h, DISCRET_NO_RIGIDIZADO, 0, ft,
                                t);
        n = 3;
        break;
    case CONVELK_LSIMPLE:
        // the corner at the lower right, legs to the left and up
        discret_define_elemento(elem, 0, 0.0, R[0] - c, h, h, DISCRET_NO_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, R[0] - h, R[0] - h, c, R[1], DISCRET_NO_RIGIDIZADO, 0, ft, t);
        n = 2;
        break;
    case CONVELK_LRIG:
        // the corner at the lower right; the horizontal leg's lip up at its
        // left end, the vertical leg's to the left at its top
        discret_define_elemento(elem, 0, c, R[0] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 1, R[0] - h, R[0] - h, c, R[1] - c, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        // The lip lengths are crossed: R3 stands on the horizontal leg R0, and R2 on the vertical
        // leg R1. dimensiones_validas relies on the same pairing when it compares R3 with R1 and
        // R2 with R0.
        discret_define_elemento(elem, 2, h, h, c, R[3], DISCRET_RIGIDIZADOR_BORDE, 0, ft, t);
        discret_define_elemento(elem, 3, R[0] - R[2], R[0] - c, R[1] - h, R[1] - h, DISCRET_RIGIDIZADOR_BORDE, 1, ft, t);
        n = 4;
        break;
    case CONVELK_OMEGA:
        // the sides, the top, the bottom flanges (stiffening the sides)
        discret_define_elemento(elem, 0, R[2] - h, R[2] - h, c, R[0] - c, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 1, R[1] + R[2] - 3 * h, R[1] + R[2] - 3 * h, c, R[0] - c,
                                DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 2, R[2] + r, R[1] + R[2] - 2 * t - r, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO, 0,
                                ft, t);
        discret_define_elemento(elem, 3, 0.0, R[2] - c, h, h, DISCRET_RIGIDIZADOR_BORDE, 0, ft, t);
        // Each side's thickness is shared with the top, so the hat is R1 + 2 R2 - 2 t wide. With
        // R1 = 8, R2 = 4, t = 0.2 and r = 0.3 this flange runs from 12.1 to 15.6, the same 3.5 of
        // flat as the left one.
        discret_define_elemento(elem, 4, r + R[1] + R[2] - t, R[1] + 2 * R[2] - 2 * t, h, h, DISCRET_RIGIDIZADOR_BORDE,
                                1, ft, t);
        n = 5;
        break;
    case CONVELK_TUBORECT:
        // For the tube R0 is the width along y and R1 the height along z, whereas in the channels
        // R0 is the depth.
        discret_define_elemento(elem, 0, h, h, c, R[1] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, R[0] - h, R[0] - h, c, R[1] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 2, c, R[0] - c, h, h, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 3, c, R[0] - c, R[1] - h, R[1] - h, DISCRET_RIGIDIZADO, 0, ft, t);
        n = 4;
        break;
    case CONVELK_DCRIG: {
        // two lipped channels toe to toe, the lips s apart
        const double y2 = 2 * R[1] + s, yl = R[1] + s + h;
        // y2 is the overall width and yl the mid-line of the second channel's lips. With R1 = 5, s
        // = 1 and t = 0.2 the pair is 11 wide and its lips stand at 4.9 and 6.1.
        discret_define_elemento(elem, 0, h, h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 1, c, R[1] - c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 2, c, R[1] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 3, R[1] - h, R[1] - h, R[0] - R[2], R[0] - c, DISCRET_RIGIDIZADOR_BORDE, 1, ft, t);
        discret_define_elemento(elem, 4, R[1] - h, R[1] - h, c, R[2], DISCRET_RIGIDIZADOR_BORDE, 2, ft, t);
        discret_define_elemento(elem, 5, y2 - h, y2 - h, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 6, c + s + R[1], y2 - c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 7, c + s + R[1], y2 - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 8, yl, yl, R[0] - R[2], R[0] - c, DISCRET_RIGIDIZADOR_BORDE, 6, ft, t);
        discret_define_elemento(elem, 9, yl, yl, c, R[2], DISCRET_RIGIDIZADOR_BORDE, 7, ft, t);
        n = 10;
        break;
    }
    case CONVELK_OMEGARIG: {
        // the left half (lipped bottom flange, inclined web), the top, the
        // right half its mirror
        const inclinada_t in = inclinada(tipoSec, R, t, r);
        // The top is centred in W: its left edge lies at (W - R2) / 2 and its flat begins one bend
        // further in.
        const double v = c + (in.W - R[2]) / 2.0;
        discret_define_elemento(elem, 0, c, R[1] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 1, h, h, c, R[3], DISCRET_RIGIDIZADOR_BORDE, 0, ft, t);
        discret_define_elemento(elem, 2, R[1] - h, R[1] - h + in.k, c, R[0] - c, DISCRET_RIGIDIZADO, 0, ft, t);
        discret_define_elemento(elem, 3, v, R[2] + v - 2.0 * c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO, 0, ft, t);
        // Elements 0 to 2 are mirrored into places 4 to 6. The top, at 3, is its own mirror image
        // and stays out of the copied range.
        discret_simetrico_y(elem, in.W / 2.0, 0, 3, 4, 0);
        n = 7;
        break;
    }
    case CONVELK_CZRIG:
        // The indentation is laid out only when it is deep enough to stiffen the web. That depends
        // on the yield stress in valores, taken as 2400 when no array is given.
        if (rigidizador_alma_adecuado(R, t, r, valores != NULL ? valores[0] : 2400.0)) {
            // the bottom half: flange, lip, the web's flat part, the
            // stiffener's side, the indented part (whole); then mirrored
            const double zi = (R[0] - R[2]) / 2.0, zs = (R[0] + R[2]) / 2.0;
            discret_define_elemento(elem, 0, c, R[3] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
            discret_define_elemento(elem, 1, h, h, c, R[4], DISCRET_RIGIDIZADOR_BORDE, 0, ft, t);
            discret_define_elemento(elem, 2, R[3] - h, R[3] - h, c, R[1], DISCRET_SUBELEMENTO, -1, ft, t);
            // The -1 refers to no element yet; convelk_discretiza_seccion hands elements of this
            // type to discret_asocia_rigidizador_intermedio once the array is complete.
            discret_define_elemento(elem, 3, R[3] - t, R[3] - R[5], R[1], zi, DISCRET_RIGIDIZADOR_INTERMEDIO, -1, ft, t);
            discret_define_elemento(elem, 4, R[3] - R[5] - h, R[3] - R[5] - h, zi, zs, DISCRET_SUBELEMENTO, -1, ft, t);
            // Elements 0 to 3 are mirrored into places 5 to 8. Element 4 already spans mid-depth,
            // from zi to zs, and a copy of it would count its area twice.
            discret_simetrico_z(elem, R[0] / 2.0, 0, 4, 5, 0);
            n = 9;
        } else {
            // A shallow indentation is ignored and the web becomes flat. CONVELK_CRIG reads depth,
            // flange and lip from its first three entries, hence the selection of R0, R3 and R4.
            const double Rc[3] = {R[0], R[3], R[4]};
            n = convelk_rectangulos(CONVELK_CRIG, t, inerciat, r, s, tp, Rc, elem, valores);
        }
        break;
    case CONVELK_DCZRIG: {
        if (rigidizador_alma_adecuado(R, t, r, valores != NULL ? valores[0] : 2400.0)) {
            // the first channel (web on the left), its lower half mirrored,
            // the second channel the mirror of the first (group tag -2)
            const double zi = (R[0] - R[2]) / 2.0, zs = (R[0] + R[2]) / 2.0;
            discret_define_elemento(elem, 0, c, R[3] - c, h, h, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
            // In a closed cell the torsional shear flow runs round the outer walls, so the
            // touching lips get a factor of 0.
            discret_define_elemento(elem, 1, R[3] - h, R[3] - h, c, R[4], DISCRET_RIGIDIZADOR_BORDE, 0, celda ? 0.0 : ft,
                                    t);
            discret_define_elemento(elem, 2, h, h, c, R[1], DISCRET_SUBELEMENTO, -1, ft, t);
            discret_define_elemento(elem, 3, t, R[5], R[1], zi, DISCRET_RIGIDIZADOR_INTERMEDIO, -1, ft, t);
            discret_define_elemento(elem, 4, h + R[5], h + R[5], zi, zs, DISCRET_SUBELEMENTO, -1, ft, t);
            discret_simetrico_z(elem, R[0] / 2.0, 0, 4, 5, 0);
            // The first channel must be complete with its 9 elements before this mirror, about the
            // middle of the gap, fills places 9 to 17.
            discret_simetrico_y(elem, s / 2.0 + R[3], 0, 9, 9, 1);
            n = 18;
        } else {
            const double Rc[3] = {R[0], R[3], R[4]};
            // The plate thickness goes in as 0 because the plates are added further down, for both
            // layouts alike.
            n = convelk_rectangulos(CONVELK_DCRIG, t, inerciat, r, s, 0.0, Rc, elem, valores);
            ASERTO_TEXTO(n == 10, "num_rectangulos == 10");
            // The inner call sees CONVELK_DCRIG and so applies the open-section factor. When the
            // channels touch, the factors are written again: the closed-cell value for the walls
            // and 0 for the lips.
            if (celda)
                for (int i = 0; i < n; i++)
                    elem[i].factor_torsion = elem[i].tipo == DISCRET_RIGIDIZADOR_BORDE ? 0.0 : ft;
        }
        if (tp >= 1e-10 && n + 2 <= MAXRECTAN) {
            const double y2 = s + 2.0 * R[3] - 1.0;
            ASERTO_TEXTO(0. < 1.0 && 1.0 < y2, "0. < y1 && y1 < y2");
            // The plates stop 1.0 short of each outer edge and lie half their own thickness beyond
            // the flange faces. They take no torsional shear, hence the factor 0.0.
            discret_define_elemento(elem, n, 1.0, y2, -tp / 2.0, -tp / 2.0, DISCRET_NO_RIGIDIZADO, 0, 0.0, tp);
            discret_define_elemento(elem, n + 1, 1.0, y2, R[0] + tp / 2.0, R[0] + tp / 2.0, DISCRET_NO_RIGIDIZADO, 0,
                                    0.0, tp);
            n += 2;
        }
        break;
    }
    case CONVELK_OMEGAINC: {
        // the inclined sides, the bottom flanges (stiffening the sides), the top
        const inclinada_t in = inclinada(tipoSec, R, t, r);
        // yd mirrors the foot of the left side, W - (R2 - h). The right side leans the other way,
        // so its run is subtracted from yd.
        const double w = c + (in.W - R[1]) / 2.0, yd = h + in.W - R[2];
        discret_define_elemento(elem, 0, R[2] - h, R[2] - h + in.k, c, R[0] - c, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 1, yd, yd - in.k, c, R[0] - c, DISCRET_RIGIDIZADO_BORDE, 0, ft, t);
        discret_define_elemento(elem, 2, 0.0, R[2] - c, h, h, DISCRET_RIGIDIZADOR_BORDE, 0, ft, t);
        discret_define_elemento(elem, 3, c + in.W - R[2], in.W, h, h, DISCRET_RIGIDIZADOR_BORDE, 1, ft, t);
        discret_define_elemento(elem, 4, w, R[1] + w - 2.0 * c, R[0] - h, R[0] - h, DISCRET_RIGIDIZADO, 0, ft, t);
        n = 5;
        break;
    }
    default: break;
    }
    ASERTO(0 < n && n <= MAXRECTAN);
    return n;
}

// Each bend is an arc along the mid-thickness, given by its starting point, its centre and the
// angle swept. An arc fills three places, which is why the start indices advance by 3. The result
// is the number of points, or 0 for data that convelk_rectangulos refuses too.
int convelk_puntos(int tipoSec, double t, double r, double s, double tp, const double *R, discret_punto_t *puntos,
                   const double *fy, const double *E)
{
    (void)fy;
    (void)E;
    ASERTO(R != NULL && puntos != NULL);
    if (!kind_conocido(tipoSec)) {
        ERROR_INTERNO();
        return 0;
    }
    if (R == NULL || puntos == NULL || !kind_construido(tipoSec) || !rangos_validos(t, r, s, tp) ||
        !dimensiones_validas(tipoSec, R, t, r))
        return 0;
    const double c = t + r, h = t / 2.0;
    int n = 0;
    switch (tipoSec) {
    case CONVELK_CRIG:
        // web-top flange, top flange-top lip, bottom lip-bottom flange,
        // bottom flange-web
        discret_puntos_acuerdo(puntos, t, R[1] - h, R[0] - c, R[1] - c, R[0] - c, 0, CUARTO);
        // With R0 = 20, t = 0.2 and r = 0.3 this arc starts at (0.5, 19.9) about (0.5, 19.5), a
        // radius of r + t / 2 = 0.4, and its quarter turn ends at (0.1, 19.5), where the lip's
        // flat begins.
        discret_puntos_acuerdo(puntos, t, c, R[0] - h, c, R[0] - c, 3, CUARTO);
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 6, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[1] - c, h, R[1] - c, c, 9, CUARTO);
        n = 12;
        break;
    case CONVELK_CSIMPLE:
        discret_puntos_acuerdo(puntos, t, R[1] - h, R[0] - c, R[1] - c, R[0] - c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[1] - c, h, R[1] - c, c, 3, CUARTO);
        n = 6;
        break;
    case CONVELK_ZRIG:
    case CONVELK_ZSIMPLE:
        // bottom flange-web, then top flange-web (each swept anticlockwise
        // from the flange's end)
        discret_puntos_acuerdo(puntos, t, R[2] - c, h, R[2] - c, c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[2] + r, R[0] - h, R[2] + r, R[0] - c, 3, CUARTO);
        n = 6;
        // The lip bends come last, so that the plain and the lipped Z share their first six
        // points.
        if (tipoSec == CONVELK_ZRIG) {
            // each flange-its lip
            discret_puntos_acuerdo(puntos, t, h, c, c, c, 6, CUARTO);
            discret_puntos_acuerdo(puntos, t, R[1] + R[2] - 3 * h, R[0] - c, R[1] + R[2] - t - c, R[0] - c, 9,
                                   CUARTO);
            n = 12;
        }
        break;
    case CONVELK_LSIMPLE:
        discret_puntos_acuerdo(puntos, t, R[0] - c, h, R[0] - c, c, 0, CUARTO);
        n = 3;
        break;
    case CONVELK_LRIG:
        // leg-leg, then each leg-its lip
        discret_puntos_acuerdo(puntos, t, R[0] - c, h, R[0] - c, c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 3, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[0] - h, R[1] - c, R[0] - c, R[1] - c, 6, CUARTO);
        n = 9;
        break;
    case CONVELK_OMEGA: {
        // left side-top, right side-top, left flange-side, right
        // side-flange, each swept anticlockwise
        const double yd = R[1] + R[2] - 2 * t - r, yi = R[1] + R[2] - t + r;
        discret_puntos_acuerdo(puntos, t, R[2] + r, R[0] - h, R[2] + r, R[0] - c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[1] + R[2] - 3 * h, R[0] - c, yd, R[0] - c, 3, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[2] - c, h, R[2] - c, c, 6, CUARTO);
        // The centre yi lies outside the hat, to the right of this side, because the bottom flange
        // turns outwards.
        discret_puntos_acuerdo(puntos, t, R[1] + R[2] - 3 * h, c, yi, c, 9, CUARTO);
        n = 12;
        break;
    }
    case CONVELK_TUBORECT:
        // the four corners anticlockwise from the lower right
        discret_puntos_acuerdo(puntos, t, R[0] - c, h, R[0] - c, c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[0] - h, R[1] - c, R[0] - c, R[1] - c, 3, CUARTO);
        discret_puntos_acuerdo(puntos, t, c, R[1] - h, c, R[1] - c, 6, CUARTO);
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 9, CUARTO);
        n = 12;
        break;
    case CONVELK_DCRIG:
        // the first channel (web on the left): web-top flange, web-bottom
        // flange, top flange-lip, bottom flange-lip; the second its mirror
        discret_puntos_acuerdo(puntos, t, c, R[0] - h, c, R[0] - c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 3, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[1] - h, R[0] - c, R[1] - c, R[0] - c, 6, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[1] - c, h, R[1] - c, c, 9, CUARTO);
        // The axis is the middle of the gap: R1 = 5 and s = 1 put it at 5.5, half of the overall
        // 11.
        discret_puntos_simetricos_y(puntos, R[1] + s / 2.0, 0, 12, 12);
        n = 24;
        break;
    case CONVELK_OMEGARIG: {
        // the left half: flange-lip, flange-web (phi), web-top (phi); the
        // right half its mirror
        const inclinada_t in = inclinada(tipoSec, R, t, r);
        const double v = c + (in.W - R[2]) / 2.0;
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 0, CUARTO);
        // A sloping web turns away from the flange by phi only, so the arc stops there; an upright
        // one gives the quarter turn again.
        discret_puntos_acuerdo(puntos, t, R[1] - c, h, R[1] - c, c, 3, in.phi);
        discret_puntos_acuerdo(puntos, t, v, R[0] - h, v, R[0] - c, 6, in.phi);
        discret_puntos_simetricos_y(puntos, in.W / 2.0, 0, 9, 9);
        n = 18;
        break;
    }
    case CONVELK_CZRIG:
        // Both outcomes give 12 points, since the corners of the indentation itself receive no
        // arcs. Without fy or E the indented channel is assumed.
        if (fy != NULL && E != NULL && !rigidizador_alma_adecuado_puntos(R, t, r, *fy, *E)) {
            const double Rc[3] = {R[0], R[3], R[4]};
            n = convelk_puntos(CONVELK_CRIG, t, r, s, tp, Rc, puntos, fy, E);
            break;
        }
        // bottom lip-flange, flange-web; the top's their mirror
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[3] - c, h, R[3] - c, c, 3, CUARTO);
        discret_puntos_simetricos_z(puntos, R[0] / 2.0, 0, 6, 6);
        n = 12;
        break;
    case CONVELK_DCZRIG:
        // the first channel: web-bottom flange, bottom flange-lip; mirrored
        // about mid-depth, then the second channel
        discret_puntos_acuerdo(puntos, t, h, c, c, c, 0, CUARTO);
        discret_puntos_acuerdo(puntos, t, R[3] - c, h, R[3] - c, c, 3, CUARTO);
        // The mirror about mid-depth must come first: it completes the 12 points of one channel,
        // which the next mirror copies to the other.
        discret_puntos_simetricos_z(puntos, R[0] / 2.0, 0, 6, 6);
        discret_puntos_simetricos_y(puntos, s / 2.0 + R[3], 0, 12, 12);
        n = 24;
        break;
    case CONVELK_OMEGAINC: {
        // the left half: bottom flange-side (phi), side-top (phi)
        const inclinada_t in = inclinada(tipoSec, R, t, r);
        const double w = c + (in.W - R[1]) / 2.0;
        discret_puntos_acuerdo(puntos, t, R[2] - c, h, R[2] - c, c, 0, in.phi);
        discret_puntos_acuerdo(puntos, t, w, R[0] - h, w, R[0] - c, 3, in.phi);
        discret_puntos_simetricos_y(puntos, in.W / 2.0, 0, 6, 6);
        n = 12;
        break;
    }
    default: break;
    }
    ASERTO(0 < n && n <= MAXPUNTOS);
    return n;
}

// Returns 0 for a finished section, CONVELK_NO_DISPONIBLE when it cannot be laid out, 16 for a
// plate thickness out of range, or the code of the first element that fails on slenderness. area,
// Iy and Iz are expected positive on entry and are then overwritten, while cortey and cortez are
// only read.
int convelk_discretiza_seccion(int tipoSec, const double *R, double t, double r, double s, double tp, double *area,
                               double *Iy, double *Iz, double inerciat, double *cortey, double *cortez,
                               double *y_cdg, double *z_cdg, double *Iyz, discret_elemento_t *elem,
                               discret_punto_t *puntos, int *numr, int *nump, double *y_min, double *y_max,
                               double *z_min, double *z_max, double margen, double fy, double E)
{
    ASERTO(inerciat > 0.);
    ASERTO(tipoSec != CONVELK_TUBO);
    *numr = *nump = 0;
    if (tp > 0.0) {
        ASERTO(tipoSec == CONVELK_DCZRIG);
        // cover plates on a section that has none: no verdict
        if (tipoSec != CONVELK_DCZRIG) return CONVELK_NO_DISPONIBLE;
        // A cover plate must be between a hundredth and a hundred times as thick as the wall: for
        // t = 0.2, from 0.002 to 20.
        if (tp < 0.01 * t || tp > 100.0 * t) return 16;
    }
    if (!kind_construido(tipoSec)) {
        if (!kind_conocido(tipoSec)) ERROR_INTERNO();
        return CONVELK_NO_DISPONIBLE;
    }
    const double valores[2] = {fy, E};
    *numr = convelk_rectangulos(tipoSec, t, inerciat, r, s, tp, R, elem, valores);
    *nump = convelk_puntos(tipoSec, t, r, s, tp, R, puntos, &fy, &E);
    ASERTO(*numr <= MAXRECTAN);
    ASERTO(*nump <= MAXPUNTOS);
    // a section that could not be laid out gets no verdict
    if (*numr <= 0 || *nump <= 0) {
        *numr = *nump = 0;
        return CONVELK_NO_DISPONIBLE;
    }
    ASERTO(*area > 0.);
    ASERTO(*Iy > 0.);
    ASERTO(*Iz > 0.);
    // The centroid must be found first, because discret_inercias receives it. Both calls take the
    // points as well as the elements, so the bends contribute to the properties.
    discret_area_cdg(elem, puntos, *numr, *nump, area, y_cdg, z_cdg);
    discret_inercias(elem, puntos, *numr, *nump, *y_cdg, *z_cdg, Iy, Iz, Iyz);
    ASERTO(*area > 0.);
    ASERTO(*Iy > 0.);
    ASERTO(*Iz > 0.);
    ASERTO(*cortey > 0. && *cortez > 0.);
    // These are divisors in the loop below; a value that is not positive becomes 1.0 to keep the
    // shear factors finite.
    const double cy = *cortey > 0.0 ? *cortey : 1.0, cz = *cortez > 0.0 ? *cortez : 1.0;
    *y_min = *y_max = elem[0].y1;
    *z_min = *z_max = elem[0].z1;
    for (int i = 0; i < *numr; i++) {
        discret_elemento_t &e = elem[i];
        // The first failing element ends the work. By then the area, centroid and inertias are
        // written, but the limits cover only the elements before it, without the margin.
        const int codigo = discret_error_esbeltez(e.longitud / e.espesor, e.tipo);
        if (codigo != 0) return codigo;
        if (e.tipo != DISCRET_RIGIDIZADOR_BORDE && e.tipo != DISCRET_RIGIDIZADOR_INTERMEDIO) {
            // The factor follows the element's direction: an upright one gets 1 / cz along z and 0
            // along y, one at 60 degrees 0.866 / cz and 0.5 / cy. Edge and intermediate stiffeners
            // are left out of this assignment.
            e.factor_cortante_z = std::fabs(e.z2 - e.z1) / (cz * e.longitud);
            e.factor_cortante_y = std::fabs(e.y2 - e.y1) / (cy * e.longitud);
        }
        if (e.tipo == DISCRET_RIGIDIZADOR_INTERMEDIO) discret_asocia_rigidizador_intermedio(elem, *numr, i);
        // Elements are mid-lines, so the limits need half a thickness more to reach the outer
        // faces.
        const double dy = discret_semiespesor_y(&e, t / 2.0), dz = discret_semiespesor_z(&e, t / 2.0);
        *y_min = convelk_minimo(*y_min, e.y1 - dy);
        *y_max = convelk_maximo(*y_max, e.y2 + dy);
        *z_min = convelk_minimo(*z_min, e.z1 - dz);
        *z_max = convelk_maximo(*z_max, e.z2 + dz);
    }
    *y_max -= margen;
    *z_max -= margen;
    *y_min += margen;
    *z_min += margen;
    // The margin has drawn the four limits inwards after the loop, so it counts once and not per
    // element.
    return 0;
}

// Draws the section as one open chain of mid-line points with sharp corners and takes its
// properties from calconf_Propiedades. The rectangular tube and the paired channels do not fit a
// single open chain: they return false and leave the outputs untouched. Each output pointer may be
// NULL.
bool convelk_propiedades_linea_media(int tipoSec, const double *R, double t, double *area, double *Iy, double *Iz,
                                     double *J, double *y_cdg, double *z_cdg, double *y_cc, double *z_cc,
                                     double *Cw)
{
    ASERTO(R != NULL && t > 0.0);
    if (R == NULL || !(t > 0.0) || !kind_construido(tipoSec) || tipoSec == CONVELK_TUBORECT ||
        tipoSec == CONVELK_DCRIG || tipoSec == CONVELK_DCZRIG)
        return false;
    const double h = t / 2.0;
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    if (tipoSec == CONVELK_CRIG) {
        // The points must follow the wall from one free edge to the other, here from the tip of
        // the top lip round the web to the tip of the bottom one, because neighbours in the array
        // are joined.
        arr_AnyadirPunto2D(p, h, R[0] - R[2]);
        arr_AnyadirPunto2D(p, h, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] - h, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] - h, h);
        arr_AnyadirPunto2D(p, h, h);
        arr_AnyadirPunto2D(p, h, R[2]);
    } else if (tipoSec == CONVELK_CSIMPLE) {
        arr_AnyadirPunto2D(p, 0.0, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] - h, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] - h, h);
        arr_AnyadirPunto2D(p, 0.0, h);
    } else if (tipoSec == CONVELK_OMEGA) {
        arr_AnyadirPunto2D(p, 0.0, h);
        arr_AnyadirPunto2D(p, R[2] - h, h);
        arr_AnyadirPunto2D(p, R[2] - h, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] + R[2] - 3 * h, R[0] - h);
        arr_AnyadirPunto2D(p, R[1] + R[2] - 3 * h, h);
        arr_AnyadirPunto2D(p, R[1] + 2 * R[2] - 2 * t, h);
    } else if (tipoSec == CONVELK_LRIG) {
        arr_AnyadirPunto2D(p, h, R[3]);
        arr_AnyadirPunto2D(p, h, h);
        arr_AnyadirPunto2D(p, R[0] - h, h);
        arr_AnyadirPunto2D(p, R[0] - h, R[1] - h);
        arr_AnyadirPunto2D(p, R[0] - R[2], R[1] - h);
    } else if (tipoSec == CONVELK_OMEGARIG || tipoSec == CONVELK_OMEGAINC) {
        // the sides' mid-lines carried to the flanges' and the top's (sharp
        // corners: the sides' run over the depth less the flanges)
        const inclinada_t in = inclinada(tipoSec, R, t, 0.0);
        // tg is the tangent of the slope recovered from its run. A value of 0 marks an upright
        // side and keeps the next two divisions from being evaluated.
        const double c = t, tg = in.k > 0.0 ? (R[0] - 2.0 * c) / in.k : 0.0;
        const double pie = tipoSec == CONVELK_OMEGARIG ? R[1] - h : R[2] - h;
        // For kind 17 with R0 = 10, R1 = 4, t = 0.2 and 60 degrees, k is 9.6 / 1.732 = 5.543 and
        // the extension 0.1 / 1.732 = 0.058. The side then runs from y = 3.842 at the bottom
        // mid-line to 9.500 at the top one.
        const double y0 = tg > 0.0 ? pie - (c - h) / tg : pie, y1 = tg > 0.0 ? pie + in.k + (c - h) / tg : pie;
        const bool labios = tipoSec == CONVELK_OMEGARIG;
        if (labios) arr_AnyadirPunto2D(p, h, R[3]);
        arr_AnyadirPunto2D(p, labios ? h : 0.0, h);
        arr_AnyadirPunto2D(p, y0, h);
        arr_AnyadirPunto2D(p, y1, R[0] - h);
        arr_AnyadirPunto2D(p, in.W - y1, R[0] - h);
        arr_AnyadirPunto2D(p, in.W - y0, h);
        arr_AnyadirPunto2D(p, labios ? in.W - h : in.W, h);
        if (labios) arr_AnyadirPunto2D(p, in.W - h, R[3]);
    } else if (tipoSec == CONVELK_CZRIG) {
        // the lipped channel with its web indented between R1 and R0 - R1
        const double zi = (R[0] - R[2]) / 2.0, zs = (R[0] + R[2]) / 2.0, yw = R[3] - h, yi = R[3] - R[5] - h;
        arr_AnyadirPunto2D(p, h, R[0] - R[4]);
        arr_AnyadirPunto2D(p, h, R[0] - h);
        arr_AnyadirPunto2D(p, yw, R[0] - h);
        arr_AnyadirPunto2D(p, yw, R[0] - R[1]);
        arr_AnyadirPunto2D(p, yi, zs);
        arr_AnyadirPunto2D(p, yi, zi);
        arr_AnyadirPunto2D(p, yw, R[1]);
        arr_AnyadirPunto2D(p, yw, h);
        arr_AnyadirPunto2D(p, h, h);
        arr_AnyadirPunto2D(p, h, R[4]);
    } else if (tipoSec == CONVELK_LSIMPLE) {
        arr_AnyadirPunto2D(p, 0.0, h);
        arr_AnyadirPunto2D(p, R[0] - h, h);
        arr_AnyadirPunto2D(p, R[0] - h, R[1]);
    } else {
        const bool labios = tipoSec == CONVELK_ZRIG;
        // With a lip the top flange ends at the lip's mid-line, half a thickness inside the
        // overall width; without one it runs to the free edge.
        const double y_extremo = labios ? R[1] + R[2] - 3 * h : R[1] + R[2] - t;
        if (labios) arr_AnyadirPunto2D(p, h, R[4]);
        arr_AnyadirPunto2D(p, labios ? h : 0.0, h);
        arr_AnyadirPunto2D(p, R[2] - h, h);
        arr_AnyadirPunto2D(p, R[2] - h, R[0] - h);
        arr_AnyadirPunto2D(p, y_extremo, R[0] - h);
        if (labios) arr_AnyadirPunto2D(p, y_extremo, R[0] - R[3]);
    }
    double a, iy, iz, iyz, j, yg, zg, ys, zs, iw, avy, avz;
    calconf_Propiedades(p, 0, t, &a, &iy, &iz, &iyz, &j, &yg, &zg, &ys, &zs, &iw, &avy, &avz);
    arr_Destruir(p);
    if (area) *area = a;
    if (Iy) *Iy = iy;
    if (Iz) *Iz = iz;
    if (J) *J = j;
    // the channels are symmetric about z = R0 / 2
    const bool canal = tipoSec == CONVELK_CRIG || tipoSec == CONVELK_CSIMPLE || tipoSec == CONVELK_CZRIG;
    // a hat about y = W / 2
    const bool inclinado = tipoSec == CONVELK_OMEGARIG || tipoSec == CONVELK_OMEGAINC;
    const bool sombrero = tipoSec == CONVELK_OMEGA || inclinado;
    // For the upright hat this is half of R1 + 2 R2 - 2 t: 8, 4 and 0.2 give 7.8. The inclined
    // hats take W with r = 0, to match the points drawn above.
    const double eje = inclinado ? inclinada(tipoSec, R, t, 0.0).W / 2.0 : sombrero ? R[1] / 2.0 + R[2] - t : 0.0;
    // On an axis of symmetry the centroid and the shear centre receive the same value, so their
    // difference is exactly 0 and rounding cannot introduce a false coupling.
    if (y_cdg) *y_cdg = sombrero ? eje : yg;
    if (z_cdg) *z_cdg = canal ? R[0] / 2.0 : zg;
    if (y_cc) *y_cc = sombrero ? eje : ys;
    if (z_cc) *z_cc = canal ? R[0] / 2.0 : zs;
    if (Cw) *Cw = iw;
    return true;
}

namespace {

// An angle in its principal axes (from Iy, Iz, Iyz of the discretised
// section): the shear centre (ys, zs) of its mid-line (a plain angle's is
// the legs' intersection) off the section's centroid (y_cdg, z_cdg).  Both
// flexure and torsion take the longer buckling length, the principal axes
// lying askew to the member's planes.
// With INFOMETAL set, the inputs and results of the last computation in
// CONVELK.TXT of the current folder, replaced whole (a temporary file beside
// it renamed over it).
void traza(int tipo, double Lxy, double Lxz, double A, double Iy, double Iz, double It, double t, double E, double G,
           double yg, double zg, double por_defecto, double Cw, double y0, double z0, double ry, double rz, double r0,
           double sigma)
{
    // Only the presence of the variable matters; its value is not read.
    if (std::getenv("INFOMETAL") == NULL) return;
    const char *destino = "CONVELK.TXT";
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(destino, "wt", &temporal);
    if (f == NULL) {
        cad_libera(temporal);
        return;
    }
    std::fprintf(f, "*** Calculo de parametros para pandeo flexo-torsional:");
    std::fprintf(f, "\n\n    - Tipo de seccion: %d", tipo);
    std::fprintf(f, "\n    - Longitud de pandeo xy: %lg", Lxy);
    std::fprintf(f, "\n    - Longitud de pandeo xz: %lg", Lxz);
    std::fprintf(f, "\n    - Inercias Iy/Iz: %lg / %lg", Iy, Iz);
    std::fprintf(f, "\n    - Area / Espesor: %lg / %lg", A, t);
    std::fprintf(f, "\n    - Inercia torsion: %lg", It);
    std::fprintf(f, "\n    - Modulo elasticidad: %lg", E);
    std::fprintf(f, "\n    - Modulo cortadura: %lg", G);
    std::fprintf(f, "\n    - Coordenadas cdg y/z: %lg / %lg", yg, zg);
    std::fprintf(f, "\n    - Tension pandeo flexion (por defecto): %lg", por_defecto);
    std::fprintf(f, "\n\n    - Modulo de alabeo: %lg", Cw);
    std::fprintf(f, "\n    - Coordenadas del cec y/z: %lg, %lg", y0, z0);
    std::fprintf(f, "\n    - Radio de giro alrededor y: %lg", ry);
    std::fprintf(f, "\n    - Radio de giro alrededor z: %lg", rz);
    std::fprintf(f, "\n    - Radio de giro polar: %lg", r0);
    std::fprintf(f, "\n\n    - TENSION CRITICA FLEXOTORSION: %lg", sigma);
    fich_cierra_sustituyendo(f, temporal, destino);
    cad_libera(temporal);
}

// Turns the offset between shear centre and centroid into the principal axes and chooses the
// formula by what remains of it. No offset leaves pure torsion, one component couples torsion with
// one flexure, and two need the general solution.
double angular_flexotorsion(double Lxy, double Lxz, double A, double Iy, double Iz, double Iyz_m, double It,
                            double E, double G, double ys, double zs, double y_cdg, double z_cdg, double Cw,
                            double por_defecto)
{
    const double L = convelk_maximo(Lxy, Lxz);
    const double dy = ys - y_cdg, dz = zs - z_cdg;
    // Centre and radius of Mohr's circle: Iy = Iz = 10 with Iyz = 6 gives a radius of 6 and
    // principal inertias of 16 and 4.
    const double medio = (Iy + Iz) / 2.0, radio = std::sqrt((Iy - Iz) * (Iy - Iz) / 4.0 + Iyz_m * Iyz_m);
    const double I1 = medio + radio, I2 = medio - radio;
    // the major axis' direction
    const double ang = 0.5 * std::atan2(-2.0 * Iyz_m, Iy - Iz);
    // In that case the angle is half of atan2(-12, 0), or -45 degrees. An offset of (1, -1)
    // becomes a1 = 1.414 and a2 = 0, which selects the one-axis formula.
    const double u1 = std::cos(ang), v1 = std::sin(ang);
    // offsets along the major and minor axes
    double a1 = dy * u1 + dz * v1, a2 = -dy * v1 + dz * u1;
    // Rounding can leave a trace of offset on an axis of symmetry. It is cleared because the
    // choice of formula below compares with exactly 0.0.
    if (std::fabs(a1) < 1e-6) a1 = 0.0;
    if (std::fabs(a2) < 1e-6) a2 = 0.0;
    ASERTO(I2 > 0.0);
    // I2 stops being positive when Iyz squared reaches Iy Iz; the radius r2 or the slenderness L /
    // r2 would then have no finite value.
    if (!(I2 > 0.0) || !(L > 0.0)) return 10.0 * por_defecto;
    const double r1 = std::sqrt(I1 / A), r2 = std::sqrt(I2 / A);
    const double r0 = calmetal_radio_giro_polar(r1, r2, a1, a2);
    // The long constant is pi squared. The torsional stiffness G It and the warping term, which
    // fades with the square of the length, are divided by the polar inertia A r0^2.
    const double st = (G * It + 9.869604403666764725 * E * Cw / (L * L)) / (A * r0 * r0);
    // an offset along an axis couples with the flexure about that axis
    if (a1 != 0.0 && a2 != 0.0) return calmetal_tension_flexotorsional_general(r0, a1, a2, st, L / r2, L / r1, E);
    if (a1 != 0.0) return calmetal_tension_flexotorsional_un_eje(r0, a1, st, L / r1, E);
    if (a2 != 0.0) return calmetal_tension_flexotorsional_un_eje(r0, a2, st, L / r2, E);
    return st;
}

}   // namespace

// Unusable inertias or lengths, and kinds without mid-line properties, return the default stress.
// Angles measure the shear centre's offset from the centroid passed in, while the other kinds
// measure it from the mid-line's own centroid, so that both ends of the offset come from one
// model.
double convelk_tension_critica_flexotorsion(int tipo, const double *R, double Lxy, double Lxz, double A, double Iy,
                                            double Iz, double It, double t, double E, double G, double y_cdg,
                                            double z_cdg, double tension_por_defecto, double Iyz)
{
    ASERTO(convelk_admite_comprobacion_pandeo_flexotorsional(tipo));
    ASERTO(Lxy > 0. || Lxz > 0.);
    ASERTO(A > 0. && Iy > 0. && Iz > 0. && It > 0.);
    if (!(A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0) || !(Lxy > 0.0 || Lxz > 0.0)) return tension_por_defecto;
    double ym, zm, ys, zs, Cw;
    if (!convelk_propiedades_linea_media(tipo, R, t, NULL, NULL, NULL, NULL, &ym, &zm, &ys, &zs, &Cw))
        return tension_por_defecto;
    if (tipo == CONVELK_LSIMPLE || tipo == CONVELK_LRIG) {
        const double sigma =
            angular_flexotorsion(Lxy, Lxz, A, Iy, Iz, Iyz, It, E, G, ys, zs, y_cdg, z_cdg, Cw, tension_por_defecto);
        traza(tipo, Lxy, Lxz, A, Iy, Iz, It, t, E, G, y_cdg, z_cdg, tension_por_defecto, Cw, ys - y_cdg, zs - z_cdg,
              std::sqrt(Iy / A), std::sqrt(Iz / A),
              calmetal_radio_giro_polar(std::sqrt(Iy / A), std::sqrt(Iz / A), ys - y_cdg, zs - z_cdg), sigma);
        return sigma;
    }
    // channels: the shear centre lies on the axis of symmetry, beyond the
    // web; a Z of equal flanges has it on the centroid (an offset below a
    // micron is the routine's rounding)
    double y0 = ys - ym, z0 = zs - zm;
    if (std::fabs(y0) < 1e-6) y0 = 0.0;
    if (std::fabs(z0) < 1e-6) z0 = 0.0;
    const double ry = std::sqrt(Iy / A), rz = std::sqrt(Iz / A);
    const double r0 = calmetal_radio_giro_polar(ry, rz, y0, z0);
    // Each length is divided by the radius about the axis it bends: buckling in the xy plane turns
    // the section about z, hence Lxy / rz.
    const double sigma = calmetal_tension_critica_flexotorsional(r0, y0, z0, A, It, Lxy / rz, Lxz / ry, Lxy, Lxz, E,
                                                                 G, Cw, 10.0 * tension_por_defecto);
    traza(tipo, Lxy, Lxz, A, Iy, Iz, It, t, E, G, y_cdg, z_cdg, tension_por_defecto, Cw, y0, z0, ry, rz, r0, sigma);
    ASERTO_TEXTO(sigma > 0., "tension_critica_flexotorsion > 0.");
    return sigma;
}

// The kinds that answer true are the ones convelk_propiedades_linea_media can draw as a single
// open chain, so the two lists must change together. A kind listed in neither group raises an
// internal error.
bool convelk_admite_comprobacion_pandeo_flexotorsional(int tipo)
{
    switch (tipo) {
    case CONVELK_CRIG:
    case CONVELK_OMEGA:
    case CONVELK_CSIMPLE:
    case CONVELK_ZRIG:
    case CONVELK_ZSIMPLE:
    case CONVELK_OMEGARIG:
    case CONVELK_OMEGAINC:
    case CONVELK_CZRIG: return true;
    // angles in their principal axes (equal legs: about the axis of
    // symmetry; unequal: the cubic)
    case CONVELK_LSIMPLE:
    case CONVELK_LRIG: return true;
    case CONVELK_DCRIG:
    case CONVELK_TUBORECT:
    case CONVELK_TUBO:
    case CONVELK_DCZRIG: return false;
    default: ERROR_INTERNO(); return false;
    }
}

bool convelk_es_angular_simple(int tipo)
{
    if (!kind_conocido(tipo)) {
        ERROR_INTERNO();
        return false;
    }
    // The lipped angle answers false, although the critical stress treats both angles by the same
    // principal-axis route.
    return tipo == CONVELK_LSIMPLE;
}
