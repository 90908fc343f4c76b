// aisi77.cpp - the AISI allowable-stress check of cold-formed members
// (aisi77.h).
#define MODULO_FUENTE "aisi77 (NORMAMET)"

#include "aisi77.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calmetal.h"
#include "convelk.h"
#include "pzmetten.h"
#include "veassert.h"

namespace {

const double PI2 = 9.869604401089358;

// Any of the three pointers may be null, and that result is then dropped. Each exit of
// aisi77_comprueba_barra passes through here first, so the caller's non-null outputs are set on
// failure too.
void salida(double *aprov, int *error, int *comb, double r, int e, int c)
{
    if (aprov != NULL) *aprov = r;
    if (error != NULL) *error = e;
    if (comb != NULL) *comb = c;
}

// Allowable axial stress for slenderness l and form factor Q, before any flexural-torsional limit.
// Both ranges are evaluated twice, once with constants that already contain a modulus (a1) and
// once with E explicit (a2), and the lowest value wins, capped at Q * F. With fy = 2400, E =
// 2100000, Q = 1 and l = 100, a1 = 884.2 and a2 = 889.7, so 884.2 is returned.
double columna(double l, double Q, double fy, double E, double F)
{
    ASERTO(100. < fy);
    ASERTO(fy < E);
    ASERTO(E < 10000000.);
    ASERTO(100. < F);
    ASERTO(F < fy);
    ASERTO(l >= 0.);
    ASERTO(Q <= 1.);
    const double q = Q * fy, l2 = l * l;
    double a1, a2;
    // The elastic range starts where l2 reaches 2 * PI2 * E / q, about l = 131 for q = 2400 and E
    // = 2100000. A slenderness of zero falls in the other branch, so l2 is not zero as a divisor.
    if (l2 >= 19.7392 * E / q) {
        a1 = 10700000.0 / l2;
        a2 = 5.1493588 * E / l2;
    } else {
        a1 = q * (0.522 - q * l2 / 156250000.0);
        a2 = q * (0.521739 - 0.0132158 * q * l2 / E);
    }
    return std::min({a1, a2, Q * F});
}

// the values computed once per member
struct miembro_t {
    // F is the basic stress 0.6 * fy, Q the lowest form factor of the elements and Fa the
    // compression stress for the gross section. Fb1 serves moments >= 0 and Fb2 negative ones;
    // zero in either means that no lateral-buckling limit applies and F is used.
    double F, Q, Fa, sigma_tfo, Fb1, Fb2;
    bool con_ft;
};

// The width rule that combinacion hands to aisi77_seccion_eficaz_general, which calls it once per
// iteration. It reads stresses on the current effective section and rewrites the effective length
// or thickness of each element. DISCRET_NO_RIGIDIZADO elements are left as they are, since their
// local buckling enters through Q and valor_norma[0].
void anchos_aisi(aisi77_seccion_t *s, int16_t fp, double N, double My, double Mz)
{
    discret_elemento_t *elem = s->elem;
    double sigma[MAXRECTAN];
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = elem[i];
        sigma[i] = aisi77_tension(s, fp, discret_cdg_y(&e), discret_cdg_z(&e), N, My, Mz);
        if (e.tipo != DISCRET_NO_RIGIDIZADO) {
            // Back to full size on each pass: an element reduced in the previous iteration may no
            // longer be compressed once the centroid has moved.
            e.longitud_efectiva = e.longitud;
            e.espesor_efectivo = e.espesor;
        }
    }
    // the plates first, then the stiffeners, which follow their plate
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = elem[i];
        // Compression is negative. Elements in tension, or compressed by no more than 1.0, keep
        // their full size; this also keeps the square root below away from zero.
        if (!(sigma[i] < -1.0)) continue;
        const double f = -sigma[i], w = e.longitud, t = e.espesor, r = w / t;
        if (e.tipo == DISCRET_RIGIDIZADO || e.tipo == DISCRET_RIGIDIZADO_BORDE || e.tipo == DISCRET_SUBELEMENTO) {
            // A plate is fully effective up to a limit that falls as stress rises: for f = 1440 it
            // is 1065 / 37.95 = 28.1 thicknesses.
            double b = r <= 1065.0 / std::sqrt(f) ? w : calmetal_ancho_eficaz(w, t, r, -f, 2130.0, 533.0);
            // Plates with an edge stiffener and subelements lose a further tenth of the width
            // beyond 60 t: with w = 70 and t = 1 that is 1.0. The max that follows stops the
            // result from going negative.
            if (e.tipo != DISCRET_RIGIDIZADO && r > 60.0) b -= 0.1 * (w - 60.0 * t);
            e.longitud_efectiva = std::max(b, 0.0);
        }
    }
    // This needs a second pass because a stiffener's reduction depends on the final effective
    // width of its plate, which may come later in the array.
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = elem[i];
        if (!(sigma[i] < -1.0)) continue;
        if (e.tipo != DISCRET_RIGIDIZADOR_BORDE && e.tipo != DISCRET_RIGIDIZADOR_INTERMEDIO) continue;
        ASERTO_TEXTO(e.asoc >= 0, "elem[cont].asoc >= 0");
        if (e.asoc < 0 || e.asoc >= s->num_rectangulos) continue;
        const discret_elemento_t &p = elem[e.asoc];
        const double r = p.longitud / p.espesor, ef = p.longitud_efectiva / p.longitud;
        // The stiffener keeps its full thickness up to r = 60, takes the plate's effective
        // fraction ef above 90 and is interpolated between. The two ends meet: r = 60 gives 1 and
        // r = 90 gives ef. For r = 75 and ef = 0.8 the factor is 0.9.
        const double a = r <= 60.0 ? 1.0 : r > 90.0 ? ef : 3.0 - 2.0 * ef - r * (1.0 - ef) / 30.0;
        e.espesor_efectivo = e.espesor * a;
    }
}

// Preparation: 0 or the error code; CONVELK_NO_DISPONIBLE for no verdict.
int prepara(int16_t tipo, const double *R, double t, double r, double sep, double tp, double fy, double E,
            double esb_axil, double Lxz, double Lxy, double It, double cortey, double cortez, double lat1,
            double lat2, double Cm1, double Cm2, double Cb1, double Cb2, aisi77_seccion_t *s, miembro_t *m)
{
    // A tube has no rectangles or points, so it works with the area and inertias given by the
    // caller, and the element loops do nothing for it.
    if (tipo == CONVELK_TUBO) {
        s->num_rectangulos = s->num_puntos = 0;
    } else {
        const int e = convelk_discretiza_seccion(tipo, R, t, r, sep, tp, &s->A, &s->Iy, &s->Iz, It, &cortey, &cortez,
                                                 &s->y_cdg, &s->z_cdg, &s->Iyz, s->elem, s->puntos,
                                                 &s->num_rectangulos, &s->num_puntos, &s->y_min, &s->y_max,
                                                 &s->z_min, &s->z_max, 0.01 * t, fy, E);
        if (e != 0) return e;
    }
    ASERTO_TEXTO(s->A > 0., "area > 0.");
    ASERTO_TEXTO(s->Iy > 0., "inerciay > 0.");
    ASERTO_TEXTO(s->Iz > 0., "inerciaz > 0.");
    // Written as a negated condition so that a NaN property also ends in no verdict.
    if (!(s->A > 0.0 && s->Iy > 0.0 && s->Iz > 0.0)) return CONVELK_NO_DISPONIBLE;
    if (Cm1 < 0.4 || Cm1 > 1.0) return 6;
    if (Cm2 < 0.4 || Cm2 > 1.0) return 7;
    if (Cb1 < 1.0 || Cb1 > 2.3 || Cb2 < 1.0 || Cb2 > 2.3) return 14;
    m->Q = 1.0;
    m->Fb1 = m->Fb2 = 0.0;
    m->F = 0.6 * fy;
    m->con_ft = convelk_admite_comprobacion_pandeo_flexotorsional(tipo);
    m->sigma_tfo = m->con_ft ? convelk_tension_critica_flexotorsion(tipo, R, Lxy, Lxz, s->A, s->Iy, s->Iz, It, t, E,
                                                                    E / 2.6, s->y_cdg, s->z_cdg, 10.0 * fy, s->Iyz)
                             : 0.0;
    // First value with Q = 1, which is final for a tube. For the other shapes Q is only known
    // after the element loop, and Fa is worked out again at the end if Q fell below 1.
    m->Fa = aisi77_tension_admisible_compresion(esb_axil, 1.0, fy, E, m->F, m->con_ft, m->sigma_tfo);
    if (tipo == CONVELK_TUBO) {
        const double D = R[0];
        // Lower limit for the tube wall: with fy = 2400 and D - t = 10, a wall thinner than 0.1034
        // gives error 9.
        if (t < (D - t) * fy / 232000.0) return 9;
        // combinacion takes the tube's radius from y_max / 2, so these bounds must be set before
        // leaving.
        s->y_min = s->z_min = 0.0;
        s->y_max = s->z_max = D;
        return 0;
    }
    // Only the presence of these variables counts, not their content. TECNO2 skips the minimum lip
    // depth check; TECNO1 keeps the check but turns its error 2 into a calculation with flange and
    // lip as unstiffened elements.
    const bool tecno1 = std::getenv("TECNO1") != NULL, tecno2 = std::getenv("TECNO2") != NULL;
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = s->elem[i];
        // valor_norma holds the allowances combinacion divides by: [2] for shear, [1] for bending
        // in the plate and [0] the form factor. For length 18, thickness 0.2 and fy = 2400, lt =
        // 92, so shear gets 531.7 and bending stays at its cap of 1440.
        const double lt = e.longitud / e.espesor + 2.0;
        e.valor_norma[2] = std::min(4500000.0 / (lt * lt), 0.6666 * m->F);
        e.valor_norma[1] = std::min(36600000.0 / (lt * lt), m->F);
        e.valor_norma[0] = 1.0;
        if (e.tipo == DISCRET_RIGIDIZADOR_BORDE || e.tipo == DISCRET_NO_RIGIDIZADO) {
            e.valor_norma[0] = aisi77_factor_qs(e.longitud, e.espesor, fy, m->F, convelk_es_angular_simple(tipo));
            m->Q = std::min(m->Q, e.valor_norma[0]);
        }
        if (e.tipo == DISCRET_RIGIDIZADOR_BORDE && !tecno2) {
            ASERTO_TEXTO(0 <= e.asoc && e.asoc < MAXRECTAN, "0 <= elemento_asociado && elemento_asociado < MAXRECTAN");
            if (e.asoc < 0 || e.asoc >= s->num_rectangulos) continue;
            discret_elemento_t &ala = s->elem[e.asoc];
            const double D = discret_proyeccion_normal(&ala, &e);
            const double w = ala.longitud, ta = ala.espesor, c = (w / ta) * (w / ta) - 281000.0 / fy;
            // The 4.8 ta floor also covers c <= 0, where the fractional power would have no real
            // value. With w / ta = 50 and fy = 2400, c = 2383 and dmin is about 10.2 ta.
            const double dmin = c > 0.0 ? std::max(4.8 * ta, 2.8 * ta * std::pow(c, 0.1666666)) : 4.8 * ta;
            if (1.01 * dmin > D + r + t) {
                if (!tecno1) return 2;
                // Changing the type takes both elements out of the effective-width reduction, so
                // their weakness must reach Q instead. The lip has its factor already; the flange
                // needs it here because it may have been visited earlier as stiffened. If it is
                // visited later, the loop arrives at the same factor.
                e.tipo = ala.tipo = DISCRET_NO_RIGIDIZADO;
                ala.valor_norma[0] = aisi77_factor_qs(w, ta, fy, m->F, convelk_es_angular_simple(tipo));
                m->Q = std::min(m->Q, ala.valor_norma[0]);
            }
        }
    }
    // lateral buckling of the compression flange
    const double ry = std::sqrt(s->Iy / s->A);
    switch (tipo) {
    case CONVELK_CRIG:
    case CONVELK_CSIMPLE:
    case CONVELK_CZRIG:
    case CONVELK_ZRIG:
    case CONVELK_ZSIMPLE: {
        const bool z = tipo == CONVELK_ZRIG || tipo == CONVELK_ZSIMPLE;
        // Leaving here keeps Fb1 and Fb2 at zero, and bending is then checked against F alone.
        if (s->Iy < s->Iz || (!z && sep > 0.001)) break;
        const double d = R[0];
        // One section modulus for each extreme side, with z measured from 0 to d. Sa pairs with
        // the part above the centroid and Fb1, Sb with the part below and Fb2; swapping them would
        // apply the wrong limit to each moment sign.
        const double Sa = s->Iy / (d - s->z_cdg), Sb = s->Iy / s->z_cdg;
        const double Ia = aisi77_inercia_parte_comprimida(s, true), Ib = aisi77_inercia_parte_comprimida(s, false);
        m->Fb1 = aisi77_pandeo_lateral_parametro(lat1 * lat1 * Sa / (d * Ia), Cb1, fy, E, z);
        m->Fb2 = aisi77_pandeo_lateral_parametro(lat2 * lat2 * Sb / (d * Ib), Cb2, fy, E, z);
        break;
    }
    case CONVELK_OMEGA:
    case CONVELK_OMEGAINC:
    case CONVELK_OMEGARIG: {
        const bool rig = tipo == CONVELK_OMEGARIG;
        // In the other branch only Fb2 is set, so a positive moment keeps F as its limit.
        if (rig ? !(s->Iy > s->Iz) : s->Iy <= s->Iz) {
            m->Fb1 = aisi77_pandeo_lateral_canal_esbeltez(lat1, Cb1, ry, m->F);
            m->Fb2 = aisi77_pandeo_lateral_canal_esbeltez(lat2, Cb2, ry, m->F);
        } else {
            // the bottom flange (with its lip) and a sixth of the height as a
            // column on the elastic support of the webs
            const double labio = rig ? R[3] : 0.0;
            const double Ac = calmetal_area_rigidizador(labio, R[0] / 6.0, 0.0, R[2], 0.0, t);
            const double Ic = calmetal_inercia_rigidizador(labio, R[0] / 6.0, 0.0, R[2], 0.0, t);
            const double h = rig ? R[0] + 0.4 * R[3] : R[0], b = rig ? R[2] : R[1];
            const double Lk = 2.221441469 * std::pow(E * Ic * h * h * (6.0 * b + 4.0 * R[0]) / (E * t * t * t), 0.25);
            // The half wave on the elastic support caps the buckling length: however far apart the
            // braces, the flange is not taken as longer than Lk.
            const double Leq = std::min(lat2 / std::sqrt(Cb2), Lk);
            // Leq * sqrt(Ac / Ic) is the length over the radius of gyration of the flange strip. Q
            // is 1 here, and the column stress is raised by 1.18 but not above F.
            m->Fb2 = std::min(m->F, 1.18 * columna(Leq * std::sqrt(Ac / Ic), 1.0, fy, E, m->F));
        }
        break;
    }
    case CONVELK_TUBORECT: {
        const double d = s->Iz > s->Iy ? R[1] : R[0];
        // A rectangular tube gets no reduced stress, only a limit on the unbraced length: with d =
        // 10 and t = 0.3 anything over 727.5 is error 1.
        if (std::max(lat1, lat2) > 75.0 * (d - t)) return 1;
        break;
    }
    case CONVELK_LRIG:
    case CONVELK_LSIMPLE:
    case CONVELK_DCRIG:
    case CONVELK_DCZRIG: break;
    default: ERROR_INTERNO(); break;
    }
    if (m->Q < 1.0) m->Fa = aisi77_tension_admisible_compresion(esb_axil, m->Q, fy, E, m->F, m->con_ft, m->sigma_tfo);
    return 0;
}

struct fuerzas_t {
    // Signs follow the stresses: N < 0 is compression. The values are those left by
    // calmetal_convierte_esfuerzos, not the raw ones of the caller.
    double N, Vy, Vz, Mt, My, Mz;
    bool incremento;
};

// the point ratio at (y, z) of the interaction
double razon_punto(const aisi77_seccion_t *s, int16_t fp, double y, double z, const fuerzas_t &f, double F,
                   double Fby, double Fbz, double p, double Zi, double X, double Y)
{
    // The two moments are evaluated apart because their compression limits, Fby and Fbz, can
    // differ; tension is measured against F in both. Ratios keep their sign, so tension from one
    // moment relieves compression from the other.
    const double sy = aisi77_tension(s, fp, y, z, 0.0, f.My, 0.0), sz = aisi77_tension(s, fp, y, z, 0.0, 0.0, f.Mz);
    const double ry = sy >= 0.0 ? sy / F : sy / Fby, rz = sz >= 0.0 ? sz / F : sz / Fbz;
    double r = std::max(std::fabs(ry), std::fabs(rz));
    // With a single acting stress the sum adds nothing: the bending ratio is already in r, and
    // combinacion accounts for the axial one itself.
    const int no_nulos = (std::fabs(sy) >= 1e-9) + (std::fabs(sz) >= 1e-9) + (std::fabs(p) >= 1e-9);
    if (no_nulos >= 2) {
        // Tension or light compression uses the plain sum. From 15 % of the axial allowance on,
        // two sums are needed: one with the axial strength free of slenderness (Zi), the other
        // with bending amplified through X and Y.
        if (p > -0.15)
            r = std::max(r, std::fabs(p + ry + rz));
        else {
            r = std::max(r, std::fabs(Zi + ry + rz));
            const double mm = p + (sy >= 0.0 ? sy / F : sy * Y);
            r = std::max(r, std::fabs(mm + (sz >= 0.0 ? sz / F : sz * X)));
        }
    }
    return r;
}

// Checks one combination and returns 0 with its ratio, or an error code with the ratio left at
// zero. It overwrites the effective section in s, which is shared by all the combinations.
int combinacion(aisi77_seccion_t *s, const miembro_t &m, int16_t fp, int16_t tipo, double fy, double E,
                double esbeltez_limite, double esb_axil, double esb_xy, double esb_xz, double It, double cortey,
                double cortez, double Cm1, double Cm2, fuerzas_t f, double *razon)
{
    *razon = 0.0;
    if (f.N < -0.01 && esb_axil > esbeltez_limite) return 10;
    // This must come before any aisi77_tension call below, since that reads the effective
    // properties set here for these forces.
    const int e = aisi77_seccion_eficaz_general(s, fp, f.N, f.My, f.Mz, anchos_aisi, 1e-8);
    if (e != 0) return e;
    const double F = m.F, rel = std::min(s->Aef / s->A, 1.0);
    double Fa = F;
    if (f.N < 0.0) {
        // Loss of effective area multiplies Q, so Fa depends on the combination; the stored value
        // serves only when the section is fully effective.
        Fa = std::fabs(rel - 1.0) >= 1e-9
                 ? aisi77_tension_admisible_compresion(esb_axil, m.Q * rel, fy, E, F, m.con_ft, m.sigma_tfo)
                 : m.Fa;
    }
    double Fby = F, Fbz = F;
    if (std::fabs(m.Fb1) > 1e-9 || std::fabs(m.Fb2) > 1e-9) {
        const bool fuerte_y = s->Iy >= s->Iz;
        const double M = fuerte_y ? f.My : f.Mz, Fb = M >= 0.0 ? m.Fb1 : m.Fb2;
        // Only the moment about the stronger axis gets the lateral-buckling limit; the other keeps
        // F.
        if (Fb > 0.0) (fuerte_y ? Fby : Fbz) = Fb;
    }
    // element ratios: shear with bending in the plate as a web, and the
    // free-edge elements' local buckling
    double r_elem = 0.0;
    for (int i = 0; i < s->num_rectangulos; i++) {
        const discret_elemento_t &el = s->elem[i];
        const double tau = discret_tension_tangencial(&el, f.Vy, f.Vz, f.Mt);
        // Each moment is scaled by the element's projection on its direction, so a plate parallel
        // to y gets nothing from My. N is left out of this web check and enters through the
        // interaction.
        const double my = f.My * std::fabs(el.z2 - el.z1) / el.longitud, mz = f.Mz * std::fabs(el.y2 - el.y1) / el.longitud;
        const double s1 = aisi77_tension(s, fp, el.y1, el.z1, 0.0, my, mz);
        const double s2 = aisi77_tension(s, fp, el.y2, el.z2, 0.0, my, mz);
        const double c = std::max({-s1, -s2, 0.0});
        const double a = tau / el.valor_norma[2], b = c / el.valor_norma[1];
        r_elem = std::max(r_elem, std::sqrt(a * a + b * b));
        // A factor below 1 marks an element with local buckling. Its stress at mid-length, this
        // time with N, is compared with the reduced allowance.
        if (std::fabs(el.valor_norma[0] - 1.0) >= 1e-9) {
            const double sc = aisi77_tension(s, fp, discret_cdg_y(&el), discret_cdg_z(&el), f.N, f.My, f.Mz);
            if (sc < 0.0) r_elem = std::max(r_elem, -sc / (el.valor_norma[0] * F));
        }
    }
    // interaction
    const double fa = f.N / s->A, k = f.incremento ? 1.33333 : 1.0;
    double Zi = 0.0, X = 0.0, Y = 0.0;
    if (f.N < 0.0) {
        // A slenderness of practically zero switches off the amplification about that axis. For E
        // = 2100000 and slenderness 100 the limit is 1081.
        const double Fexz = esb_xz < 1e-6 ? 0.0 : 5.149358818 * E / (esb_xz * esb_xz) * k;
        const double Fexy = esb_xy < 1e-6 ? 0.0 : 5.149358818 * E / (esb_xy * esb_xy) * k;
        // Must precede X and Y: at or beyond this limit their divisor 1 + fa / Fe would be zero or
        // negative. With fa = -300 and a limit of 1500 it is 0.8, and bending grows by 1.25.
        if ((Fexz > 0.0 && std::fabs(fa) >= Fexz) || (Fexy > 0.0 && std::fabs(fa) >= Fexy)) return 11;
        Zi = fa / (0.515 * fy * m.Q * rel);
        Y = Cm1 / (Fby * (Fexz > 0.0 ? 1.0 + fa / Fexz : 1.0));
        X = Cm2 / (Fbz * (Fexy > 0.0 ? 1.0 + fa / Fexy : 1.0));
    }
    const double p = fa / Fa;
    double r_int = std::max(std::fabs(p), std::fabs(Zi));
    if (tipo == CONVELK_TUBO) {
        ASERTO(std::fabs(cortey - cortez) < .00000001);
        // Eight points around the circle, on the axes and the diagonals, stand for the whole
        // perimeter. Their worst ratio is joined with the shear one as a root of squares, shear
        // being allowed F / 1.5.
        const double rad = s->y_max / 2.0, d = 0.7071067812 * rad;
        const double py[8] = {rad, 0.0, -rad, 0.0, d, -d, -d, d}, pz[8] = {0.0, rad, 0.0, -rad, d, d, -d, -d};
        double mx = 0.0;
        for (int j = 0; j < 8; j++)
            mx = std::max(mx, razon_punto(s, 1, s->yef + py[j], s->zef + pz[j], f, F, Fby, Fbz, p, Zi, X, Y));
        const double tau = calmetal_tension_tangencial_simplificada(s->A, cortey, It, f.Vy, f.Vz, f.Mt);
        r_int = std::max(r_int, std::sqrt(mx * mx + (1.5 * tau / F) * (1.5 * tau / F)));
    } else {
        for (int i = 0; i < s->num_rectangulos; i++) {
            const discret_elemento_t &el = s->elem[i];
            const double dy = discret_semiespesor_y(&el, el.espesor / 2.0), dz = discret_semiespesor_z(&el, el.espesor / 2.0);
            const double ys[4] = {el.y1 - dy, el.y1 + dy, el.y2 - dy, el.y2 + dy};
            const double zs[4] = {el.z1 - dz, el.z1 + dz, el.z2 - dz, el.z2 + dz};
            for (int j = 0; j < 4; j++) {
                const double y = ys[j], z = zs[j];
                // Of the four corners of each rectangle only those on or outside the section's
                // bounding box are evaluated.
                if (!(y >= s->y_max || z >= s->z_max || y <= s->y_min || z <= s->z_min)) continue;
                r_int = std::max(r_int, razon_punto(s, fp, y, z, f, F, Fby, Fbz, p, Zi, X, Y));
            }
        }
    }
    *razon = std::max(r_elem, r_int) * (f.incremento ? 0.75 : 1.0);
    return 0;
}

}  // namespace

// Form factor of an element with one free edge, from 1 downwards as w / t grows. For fy = 2400 and
// F = 1440 it is 1 up to 10.8, 0.764 at 20 and, at 30, 0.555 or 0.434 for a simple angle.
double aisi77_factor_qs(double w, double t, double fy, double F, bool angular_simple)
{
    ASERTO(.1 < w && w < 1000.);
    ASERTO(.01 < t && t < 10.);
    ASERTO(100. < fy && fy < 10000.);
    ASERTO(10. < F && F < fy);
    const double r = w / t, rf = std::sqrt(fy);
    ASERTO_TEXTO(r <= 60., "delgadez_elemento <= 60.");
    double q;
    if (r <= 531.0 / rf)
        q = 1.0;
    else if (fy >= 2320.0 && r <= 1210.0 / rf)
        q = fy * (0.767 - 0.000315 * r * rf) / F;
    else if (fy >= 2320.0 && r <= 25.0)
        q = 562000.0 / (r * r) / F;
    else if (fy < 2320.0 && r <= 25.0) {
        // Softer steels go in a straight line from 0.6 * fy at r = 531 / rf down to about 900 at r
        // = 25. The divisor is positive only for rf > 21.2, that is, fy above about 449.
        const double den = 25.0 * (1.0 - 21.2 / rf);
        ASERTO_TEXTO(den > 0., "denominador > 0.");
        q = (0.6 * fy - (r - 531.0 / rf) * (0.6 * fy - 900.0) / den) / F;
    } else
        q = angular_simple ? 562000.0 / (F * r * r) : (1390.0 - 19.7 * r) / F;
    return std::min(q, 1.0);
}

double aisi77_tension_admisible_compresion(double esbeltez, double Q, double fy, double E, double F,
                                           bool con_flexotorsion, double sigma_tfo)
{
    double fa = columna(esbeltez, Q, fy, E, F);
    if (con_flexotorsion) {
        const double q = Q * fy;
        // The two expressions meet at sigma_tfo = q / 2: with q = 2400 and sigma_tfo = 1200 they
        // give 626.4 and 627.0.
        const double ft = q / 2.0 >= sigma_tfo ? 0.522 * sigma_tfo : q * (0.522 - q / (7.67 * sigma_tfo));
        ASERTO_TEXTO(ft > 0., "tension_admisible > 0.");
        fa = std::min(fa, ft);
    }
    return fa;
}

double aisi77_pandeo_lateral_canal_esbeltez(double L, double Cb, double iy, double F)
{
    ASERTO(Cb > 0.);
    ASERTO(iy > 0.);
    if (!(Cb > 0.0 && iy > 0.0)) return F;
    // Cb shortens the effective slenderness. For F = 1440 there is no reduction up to l = 70.4,
    // and the elastic curve starts at 156.5; l = 100 gives 1274.
    const double l = L / (std::sqrt(Cb) * iy), rF = std::sqrt(F);
    double fb;
    if (l <= 2670.0 / rF)
        fb = F;
    else if (l <= 5940.0 / rF)
        fb = F * (1.1111 - F * l * l / 63700000.0);
    else
        fb = 19700000.0 / (l * l);
    ASERTO_TEXTO(fb > 0., "Fb > 0.");
    return std::min(fb, F);
}

double aisi77_pandeo_lateral_parametro(double p, double Cb, double fy, double E, bool z)
{
    ASERTO(Cb > 0.);
    ASERTO(p >= 0.);
    const double F = 0.6 * fy;
    if (!(Cb > 0.0)) return F;
    // AISI: the Z limits are half the channel's
    const double k = z ? 0.5 : 1.0, base = PI2 * E * Cb / fy;
    double fb;
    // The three ranges join without a jump: 0.6 * fy at the first limit and fy / 3 at the second.
    // For a channel with fy = 2400, E = 2100000 and Cb = 1 the limits are 3109 and 15545, and p =
    // 10000 gives 1085.
    if (p <= 0.36 * k * base)
        fb = F;
    else if (p <= 1.8 * k * base)
        fb = 2.0 / 3.0 * fy - fy * fy * p / (5.4 * k * PI2 * E * Cb);
    else
        fb = 0.6 * k * PI2 * E * Cb / p;
    return std::min(fb, F);
}

// Inertia about the line y = y_cdg of what lies on one side of z = z_cdg, on the gross section.
// Each element is walked with a parameter u from 0 to 1, and only the interval [u0, u1] on the
// wanted side is integrated.
double aisi77_inercia_parte_comprimida(const aisi77_seccion_t *s, bool arriba)
{
    const double yg = s->y_cdg, zg = s->z_cdg;
    double I = 0.0;
    for (int i = 0; i < s->num_rectangulos; i++) {
        const discret_elemento_t &e = s->elem[i];
        // the part of the element on the compressed side of z = zg
        double u0 = 0.0, u1 = 1.0;
        const double dz = e.z2 - e.z1;
        if (std::fabs(dz) < 1e-12) {
            if (arriba ? e.z1 < zg : e.z1 > zg) continue;
        } else {
            // Point where the element crosses the centroid's level. From z = 0 to 10 with zg = 4,
            // uc = 0.4: the upper part keeps u from 0.4 to 1, the lower from 0 to 0.4. A value
            // outside 0 to 1 leaves the element whole or discards it.
            const double uc = (zg - e.z1) / dz;
            if ((dz > 0.0) == arriba)
                u0 = std::max(u0, uc);
            else
                u1 = std::min(u1, uc);
            if (u1 <= u0) continue;
        }
        const double a = e.y1 + u0 * (e.y2 - e.y1) - yg, b = e.y1 + u1 * (e.y2 - e.y1) - yg;
        const double Lc = (u1 - u0) * e.longitud, t = e.espesor;
        // Exact integral of the squared distance along a straight strip whose ends are at a and b.
        // The thickness term that follows is added only when the strip is perpendicular to y.
        I += t * Lc * (a * a + a * b + b * b) / 3.0;
        if (std::fabs(e.y2 - e.y1) < 1e-12) I += Lc * t * t * t / 12.0;
    }
    for (int i = 0; i < s->num_puntos; i++) {
        const discret_punto_t &p = s->puntos[i];
        const double f = std::fabs(p.z - zg) < 1e-12 ? 0.5 : (arriba ? p.z > zg : p.z < zg) ? 1.0 : 0.0;
        I += f * p.area * (p.y - yg) * (p.y - yg);
    }
    return I;
}

// Requires aisi77_seccion_eficaz_general to have filled the effective properties. Coordinates are
// those of the section; the shift to the effective centroid is made here.
double aisi77_tension(const aisi77_seccion_t *s, int16_t fp, double y, double z, double N, double My, double Mz)
{
    const double D = calmetal_determinante_inercias(s->Iyef, s->Izef, s->Iyzef);
    return calmetal_tension_normal_general(fp, s->Aef, s->Iyef, s->Izef, s->Iyzef, y - s->yef, z - s->zef, N, My, Mz,
                                           D);
}

// Fixed-point iteration: stresses give widths, widths give a new section, and that gives new
// stresses. It ends when area and centroid move no more than 0.005, or with 12 after 200 rounds.
// The gross restart matters because s still holds the previous combination's result.
int aisi77_seccion_eficaz_general(aisi77_seccion_t *s, int16_t fp, double N, double My, double Mz,
                                  aisi77_anchos_t anchos, double tolerancia_bruta)
{
    s->Aef = s->A;
    s->Iyef = s->Iy;
    s->Izef = s->Iz;
    s->Iyzef = s->Iyz;
    s->yef = s->y_cdg;
    s->zef = s->z_cdg;
    for (int i = 0; i < s->num_rectangulos; i++)
        if (s->elem[i].tipo != DISCRET_NO_RIGIDIZADO) {
            s->elem[i].longitud_efectiva = s->elem[i].longitud;
            s->elem[i].espesor_efectivo = s->elem[i].espesor;
        }
    if (s->num_rectangulos == 0 || (N >= 0.0 && std::fabs(My) < 1e-10 && std::fabs(Mz) < 1e-10)) return 0;
    for (int it = 0; it < 200; it++) {
        anchos(s, fp, N, My, Mz);
        double a, y, z;
        discret_area_cdg(s->elem, s->puntos, s->num_rectangulos, s->num_puntos, &a, &y, &z);
        // If the first pass reduces nothing, the gross properties stay exactly as given instead of
        // being replaced by recomputed ones.
        if (it == 0 && std::fabs(a - s->A) < tolerancia_bruta) return 0;
        ASERTO_TEXTO(a > 0., "*Aef > 0.");
        if (!(a > 0.0)) return 12;
        // Compared before the old values are overwritten; the inertias are still updated on the
        // last round so that they match the final centroid.
        const bool fin = std::fabs(y - s->yef) <= 0.005 && std::fabs(z - s->zef) <= 0.005 && std::fabs(a - s->Aef) <= 0.005;
        s->Aef = a;
        s->yef = y;
        s->zef = z;
        discret_inercias(s->elem, s->puntos, s->num_rectangulos, s->num_puntos, y, z, &s->Iyef, &s->Izef, &s->Iyzef);
        if (fin) return 0;
    }
    return 12;
}

// Prepares the member once and then runs each combination, keeping the worst ratio and its index.
// Returns 1 if the member passes and 0 if it fails or cannot be checked. With n = 0 the loop does
// not run, and the result is 1 with ratio 0.
int16_t aisi77_comprueba_barra(int16_t fp, double fy, double E, double esbeltez_limite, double esb_axil,
                               double esb_xy, double esb_xz, double Lxz, double Lxy, int16_t tipo, double t, double r,
                               double sep, double tp, double area, double Iy, double Iz, double It, double cortey,
                               double cortez, double y_cdg, double z_cdg, double Iyz, double lat1, double lat2,
                               const double *R, double Cm1, double Cm2, double Cb1, double Cb2, unsigned n,
                               const void *datos, mv103_fuerzas_t esfuerzos, double *aprov, int *error, int *comb)
{
    aisi77_seccion_t s;
    s.A = area;
    s.Iy = Iy;
    s.Iz = Iz;
    s.Iyz = Iyz;
    s.y_cdg = y_cdg;
    s.z_cdg = z_cdg;
    s.num_rectangulos = s.num_puntos = 0;
    miembro_t m{};
    ASERTO_PUNTERO(R);
    ASERTO_PUNTERO(esfuerzos);
    if (R == NULL || esfuerzos == NULL) {
        salida(aprov, error, comb, 0.0, 0, 0);
        return 0;
    }
    const int e = prepara(tipo, R, t, r, sep, tp, fy, E, esb_axil, Lxz, Lxy, It, cortey, cortez, lat1, lat2, Cm1, Cm2,
                          Cb1, Cb2, &s, &m);
    // No verdict is told apart from a failure by its outputs: ratio 0 and error 0 with a return of
    // 0, whereas a preparation error reports ratio 100 and its code.
    if (e == CONVELK_NO_DISPONIBLE) {
        pzmetten_aviso_no_disponible();
        salida(aprov, error, comb, 0.0, 0, 0);
        return 0;
    }
    if (e != 0) {
        salida(aprov, error, comb, 100.0, e, 0);
        return 0;
    }
    double maxima = 0.0;
    int pesima = 0;
    for (unsigned i = 0; i < n; i++) {
        fuerzas_t f{};
        int16_t inc = 0;
        esfuerzos(datos, (int)i, &f.N, &f.Vy, &f.Vz, &f.Mt, &f.My, &f.Mz, &inc);
        if (!std::isfinite(f.N) || !std::isfinite(f.Vy) || !std::isfinite(f.Vz) || !std::isfinite(f.Mt) ||
            !std::isfinite(f.My) || !std::isfinite(f.Mz)) {
            salida(aprov, error, comb, 100.0, 45, (int)i);
            return 0;
        }
        calmetal_convierte_esfuerzos(&f.N, &f.My, &f.Mz, &f.Vy, &f.Vz, &f.Mt);
        f.incremento = inc == 1;
        double razon;
        const int ec = combinacion(&s, m, fp, tipo, fy, E, esbeltez_limite, esb_axil, esb_xy, esb_xz, It, cortey,
                                   cortez, Cm1, Cm2, f, &razon);
        // The first failing combination stops the loop; the ratio reported is the worst of those
        // before it, while the index is its own.
        if (ec != 0) {
            salida(aprov, error, comb, maxima, ec, (int)i);
            return 0;
        }
        // The negated comparison lets a NaN through to the test inside, which a plain > would
        // skip. On a tie the earlier combination is kept.
        if (!(razon <= maxima)) {
            if (!std::isfinite(razon)) {
                salida(aprov, error, comb, 100.0, 45, (int)i);
                return 0;
            }
            maxima = razon;
            pesima = (int)i;
        }
    }
    salida(aprov, error, comb, maxima, 0, pesima);
    // The margin of one millionth keeps rounding from rejecting a member used at exactly 1.
    return maxima < 1.000001 ? 1 : 0;
}
