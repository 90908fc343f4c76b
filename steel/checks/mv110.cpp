// mv110.cpp - the MV-110 check of cold-formed members (mv110.h).
#define MODULO_FUENTE "mv110 (NORMAMET)"

#include "mv110.h"

#include <algorithm>
#include <cmath>

#include "calmetal.h"
#include "convelk.h"
#include "pzmetten.h"
#include "veassert.h"

namespace {

const double PI = 3.141592654, PI2 = 9.869604404;

// Each output pointer may be null and is then skipped, so a caller can ask for the verdict alone.
void salida(double *aprov, int *error, int *comb, double r, int e, int c)
{
    if (aprov != NULL) *aprov = r;
    if (error != NULL) *error = e;
    if (comb != NULL) *comb = c;
}

// prepara fills this once per member and each combination reads it: the omegas of the two bending
// planes and of the axial force, and the lateral coefficients w1 for a moment >= 0 and w2 for a
// negative one.
struct miembro_t {
    double psi_max, w_xz, w_xy, w_axil, w1, w2;
};

// a flange part (lip, web part, flange) as a column
struct parte_t {
    double labio, alma, ala;
    double ajuste_area;   // taken off the web part for the area alone
};

// The slenderness uses the area without ajuste_area but the inertia with the whole web part, so a
// nonzero adjustment raises the radius of gyration slightly and lowers omega.
double omega_parte(const parte_t &p, double L, double t, double fy, double E)
{
    const double Ac = calmetal_area_rigidizador(p.labio, p.alma - p.ajuste_area, 0.0, p.ala, 0.0, t);
    const double Ic = calmetal_inercia_rigidizador(p.labio, p.alma, 0.0, p.ala, 0.0, t);
    return mv110_omega_ala(L, Ac, Ic, fy, E, t, 0.0, 0.0, 0.0, false);
}

// The same column, but held by the web h as an elastic support, which can shorten its buckling
// length. ajuste_area is not read here, so setting it in a part passed to this function changes
// nothing.
double omega_apoyo(const parte_t &p, double L, double t, double fy, double E, double h, double b)
{
    const double Ac = calmetal_area_rigidizador(p.labio, p.alma, 0.0, p.ala, 0.0, t);
    const double Ic = calmetal_inercia_rigidizador(p.labio, p.alma, 0.0, p.ala, 0.0, t);
    return mv110_omega_ala(L, Ac, Ic, fy, E, t, h, b, p.labio, true);
}

// the lateral-buckling coefficients of the compression flange
void pandeo_lateral(int tipo, const double *R, double t, double s, double Iy, double Iz, double It, double L1,
                    double L2, double fy, double E, double *w1, double *w2)
{
    *w1 = *w2 = 1.0;
    // For shapes whose two compression flanges are alike: one part, judged once with each unbraced
    // length. Shapes with unlike flanges set w1 and w2 apart.
    auto ambos = [&](const parte_t &p) {
        *w1 = omega_parte(p, L1, t, fy, E);
        *w2 = omega_parte(p, L2, t, fy, E);
    };
    switch (tipo) {
    case CONVELK_CRIG:
        // Bending about the stronger axis compresses a flange R[1] with its lip R[2] and a sixth
        // of the web R[0], whichever the sign. About the other axis the signs differ: one
        // compresses the lips, held by the flanges as elastic support, the other the web with a
        // sixth of each flange.
        if (Iy >= Iz)
            ambos({R[2], R[0] / 6.0, R[1], t});
        else {
            *w1 = omega_apoyo({0.0, R[1] / 6.0, R[2], 0.0}, L1, t, fy, E, R[1], R[0]);
            *w2 = omega_parte({R[1] / 6.0, R[1] / 6.0, R[0], 0.0}, L2, t, fy, E);
        }
        break;
    case CONVELK_OMEGA:
    case CONVELK_OMEGAINC:
        if (Iz > Iy)
            ambos({R[2], R[1] / 6.0, R[0], 0.0});
        else {
            *w1 = omega_parte({R[0] / 6.0, R[0] / 6.0, R[1], 0.0}, L1, t, fy, E);
            *w2 = omega_apoyo({0.0, R[0] / 6.0, R[2], 0.0}, L2, t, fy, E, R[0], R[1]);
        }
        break;
    case CONVELK_OMEGARIG:
        if (Iz > Iy)
            ambos({R[1], R[3] / 2.0 + R[2] / 6.0, R[0], 0.0});
        else {
            *w1 = omega_parte({R[0] / 6.0, R[0] / 6.0, R[2], 0.0}, L1, t, fy, E);
            *w2 = omega_apoyo({R[3], R[0] / 6.0, R[1], 0.0}, L2, t, fy, E, R[0], R[1]);
        }
        break;
    case CONVELK_CSIMPLE:
        // When Iz is the larger nothing is set, and both coefficients stay at the 1.0 given at the
        // top.
        if (Iy >= Iz) ambos({0.0, R[0] / 6.0, R[1], 0.0});
        break;
    case CONVELK_ZRIG:
        if (Iy >= Iz) {
            *w1 = omega_parte({R[3], R[0] / 6.0, R[1], 0.0}, L1, t, fy, E);
            *w2 = omega_parte({R[4], R[0] / 6.0, R[2], 0.0}, L2, t, fy, E);
        } else {
            *w1 = omega_parte({R[2] / 6.0, 0.0, R[4], 0.0}, L1, t, fy, E);
            *w2 = omega_parte({R[1] / 6.0, 0.0, R[3], 0.0}, L2, t, fy, E);
        }
        break;
    case CONVELK_ZSIMPLE:
        if (Iy >= Iz) {
            *w1 = omega_parte({0.0, R[0] / 6.0, R[1], 0.0}, L1, t, fy, E);
            *w2 = omega_parte({0.0, R[0] / 6.0, R[2], 0.0}, L2, t, fy, E);
        }
        break;
    case CONVELK_LRIG:
        // The 0.01 cm4 band treats nearly equal inertias as equal. Neither branch runs inside it,
        // so w1 and w2 stay 1.0 and rounding in the inertias cannot pick an axis.
        if (Iy - Iz > 0.01) {
            *w1 = omega_parte({0.0, R[1] / 6.0, R[2], 0.0}, L1, t, fy, E);
            *w2 = omega_parte({R[3], R[1] / 6.0, R[0], 0.0}, L2, t, fy, E);
        } else if (Iz - Iy > 0.01) {
            *w1 = omega_parte({0.0, R[0] / 6.0, R[3], 0.0}, L1, t, fy, E);
            *w2 = omega_parte({R[0] / 6.0, R[2], R[1], 0.0}, L2, t, fy, E);
        }
        break;
    case CONVELK_DCRIG:
        // The gap s decides the flange: above 0.001 cm each channel keeps its own lipped flange,
        // while touching channels act as one flange 2 R[1] wide.
        if (Iy >= Iz && s > 0.001)
            ambos({R[2], R[0] / 6.0, R[1], 0.0});
        else if (Iy >= Iz)
            ambos({R[0] / 6.0, R[0] / 6.0, 2.0 * R[1], 0.0});   // both flanges with a sixth of each web
        else
            ambos({R[1] / 6.0, R[1] / 6.0, R[0], 0.0});
        break;
    case CONVELK_TUBORECT:
        // A tube has no open flange to treat as a column, so the coefficient is the yield moment 2
        // fy I1 / d times L over a torsional resistance with sqrt(I2 It), never below 1. Equal
        // inertias leave 1.0.
        if (std::fabs(Iy - Iz) > 0.001) {
            const bool y = Iy > Iz;
            const double d = y ? R[1] : R[0], I1 = y ? Iy : Iz, I2 = y ? Iz : Iy;
            *w1 = std::max(1.0, L1 * (2.0 * fy * I1 / d) / (1.94833 * E * std::sqrt(I2 * It)));
            *w2 = std::max(1.0, L2 * (2.0 * fy * I1 / d) / (1.94833 * E * std::sqrt(I2 * It)));
        }
        break;
    default: break;
    }
}

// Does the work that no combination changes: section layout, psi and kappa per element, lip check,
// lateral coefficients and omegas. Returns 0 or an error code. cortey and cortez are local copies,
// so a change made by the discretiser does not reach combinacion.
int prepara(int16_t tipo, const double *R, double t, double r, double sep, double tp, double fy, double E,
            double esb_axil, double esb_xy, double esb_xz, double It, double cortey, double cortez, double L1,
            double L2, double Lxz, double Lxy, aisi77_seccion_t *s, miembro_t *m)
{
    m->psi_max = 1.0;
    m->w1 = m->w2 = 1.0;
    // The round tube is not split into plates. Its area and inertias stay as the caller gave them,
    // and with no rectangles the element loops here and in combinacion do nothing.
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
    // The asserts report and this test decides. Written as a negated comparison, it also rejects a
    // NaN property before anything divides by it.
    if (!(s->A > 0.0 && s->Iy > 0.0 && s->Iz > 0.0)) return CONVELK_NO_DISPONIBLE;
    const bool angular = convelk_es_angular_simple(tipo);
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = s->elem[i];
        const double rr = e.longitud / e.espesor;
        // valor_norma holds what combinacion reads later: slot 0 is psi for the normal stress and
        // slot 1 is kappa for the shear. Elements held at both edges keep psi = 1.
        e.valor_norma[0] = 1.0;
        if (e.tipo == DISCRET_RIGIDIZADOR_BORDE || e.tipo == DISCRET_NO_RIGIDIZADO)
            e.valor_norma[0] = mv110_factor_psi(rr, fy, angular);
        m->psi_max = std::max(m->psi_max, e.valor_norma[0]);
        e.valor_norma[1] = mv110_factor_kappa(rr, fy);
        e.valor_norma[2] = 0.0;
        if (e.tipo == DISCRET_RIGIDIZADOR_BORDE) {
            ASERTO_TEXTO(e.asoc >= 0, "elem[i].asoc >= 0");
            // Without a valid associated flange the lip cannot be measured, so its depth check is
            // skipped instead of indexing outside elem.
            if (e.asoc < 0 || e.asoc >= s->num_rectangulos) continue;
            const discret_elemento_t &ala = s->elem[e.asoc];
            const double D = discret_proyeccion_normal(&ala, &e), w = ala.longitud, ta = ala.espesor;
            ASERTO_TEXTO(ta > 0. && D > ta && w > ta,
                         "espesor > 0. && ancho_rigidizador > espesor && ancho_asociado > espesor");
            ASERTO_TEXTO(r > 0., "radio_acuerdo > 0.");
            ASERTO_TEXTO(100. < fy && fy < 100000., "100. < limite_elastico && limite_elastico < 100000.");
            // Least lip depth for the flange slenderness w / ta. With fy = 2400 and w / ta = 30, c
            // = 900 - 117 = 783 and its sixth root is about 3.04, so dmin is about 8.5 ta. A c
            // near zero or negative takes 5 ta, which keeps pow away from a negative base.
            const double c = (w / ta) * (w / ta) - 280800.0 / fy;
            const double dmin = ta * (c < 0.0001 ? 5.0 : std::max(5.0, 2.8 * std::pow(c, 0.1666666)));
            // The projection D is completed with the thickness and the corner radius before
            // comparing, and the lip must exceed the minimum by 1 %.
            if (1.01 * dmin > ta + D + r) return 2;
        }
    }
    pandeo_lateral(tipo, R, t, sep, s->Iy, s->Iz, It, L1, L2, fy, E, &m->w1, &m->w2);
    // The slendernesses are divided by sqrt(psi_max) before omega is read, because tension_punto
    // multiplies the resulting stress by psi. Dropping either step would break the pairing.
    const double raiz = std::sqrt(m->psi_max);
    double esb_ft = 0.0;
    if (convelk_admite_comprobacion_pandeo_flexotorsional(tipo) && (Lxz > 0.0 || Lxy > 0.0)) {
        const double sigma = convelk_tension_critica_flexotorsion(tipo, R, Lxy, Lxz, s->A, s->Iy, s->Iz, It, t, E,
                                                                  E / 2.6, s->y_cdg, s->z_cdg, 10.0 * fy, s->Iyz);
        if (sigma > 0.0) esb_ft = PI * std::sqrt(E / sigma);
    }
    m->w_xz = calmetal_coeficiente_omega(esb_xz / raiz, fy, E);
    m->w_xy = calmetal_coeficiente_omega(esb_xy / raiz, fy, E);
    m->w_axil = calmetal_coeficiente_omega(std::max(esb_axil, esb_ft) / raiz, fy, E);
    if (tipo == CONVELK_TUBO) {
        const double D = R[0];
        // The wall limit comes after the omegas but before any combination. With fy = 2320 it
        // reads t < (D - t) / 100. The bounds set next run from 0 to D, and combinacion takes the
        // radius from y_max.
        if (t < (D - t) * fy / 232000.0) return 9;
        s->y_min = s->z_min = 0.0;
        s->y_max = s->z_max = D;
        return 0;
    }
    if (tipo == CONVELK_CZRIG || tipo == CONVELK_DCZRIG) return 13;
    ASERTO_TEXTO(std::fabs(tp) < .00000001, "fabs(espesor_platabanda) < .00000001");
    return 0;
}

// Callback of aisi77_seccion_eficaz_general that sets the effective widths for a trial state. All
// stresses are taken first, so that no element is judged with widths already changed in this pass.
// Compression is negative and counts beyond 1 kp/cm2.
void anchos_mv110(aisi77_seccion_t *s, int16_t fp, double N, double My, double Mz)
{
    double sigma[MAXRECTAN];
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = s->elem[i];
        sigma[i] = aisi77_tension(s, fp, discret_cdg_y(&e), discret_cdg_z(&e), N, My, Mz);
        // Widths and thicknesses go back to full before reducing, so that a reduction from an
        // earlier call does not carry over. Free-edge elements are left alone, since psi accounts
        // for them.
        if (e.tipo != DISCRET_NO_RIGIDIZADO) {
            e.longitud_efectiva = e.longitud;
            e.espesor_efectivo = e.espesor;
        }
    }
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = s->elem[i];
        if (!(sigma[i] < -1.0)) continue;
        if (e.tipo == DISCRET_RIGIDIZADO || e.tipo == DISCRET_RIGIDIZADO_BORDE)
            e.longitud_efectiva = mv110_ancho_eficaz(e.tipo, e.longitud, e.espesor, -sigma[i]);
        else if (e.tipo == DISCRET_SUBELEMENTO || e.tipo == DISCRET_RIGIDIZADOR_INTERMEDIO)
            ERROR_INTERNO();
    }
    // Needs the previous loop finished, because the lip's thickness depends on its flange's
    // effective length.
    for (int i = 0; i < s->num_rectangulos; i++) {
        discret_elemento_t &e = s->elem[i];
        if (!(sigma[i] < -1.0) || e.tipo != DISCRET_RIGIDIZADOR_BORDE) continue;
        if (e.asoc < 0 || e.asoc >= s->num_rectangulos) continue;
        const discret_elemento_t &p = s->elem[e.asoc];
        double k = 1.0;
        // With w / t = 90 and half the flange effective, k = 1 - (3 - 2) * 0.5 = 0.5. At w / t =
        // 60 the first factor is zero, so k joins the value 1 without a jump.
        if (p.longitud > 60.0 * p.espesor)
            k = std::min(1.0, 1.0 - (p.longitud / (30.0 * p.espesor) - 2.0) * (1.0 - p.longitud_efectiva / p.longitud));
        ASERTO(k > 0.);
        e.espesor_efectivo = e.espesor * std::max(k, 0.0);
    }
}

// One combination's forces with its factors: cy, cz amplify the moments, ey, ez are the equivalent
// eccentricities of the axial force, and wly, wlz raise the moments for lateral buckling.
struct combinacion_t {
    double N, My, Mz, cy, cz, ey, ez, wly, wlz;
};

// the stress of one point (its element's psi)
double tension_punto(const aisi77_seccion_t *s, int16_t fp, const miembro_t &m, const combinacion_t &c, double y,
                     double z, double psi, bool extremo = false)
{
    // Points off the section's bounding box count as zero stress. The tube passes extremo = true
    // because its diagonal points lie inside that box.
    if (!extremo && !(y >= s->y_max || z >= s->z_max || y <= s->y_min || z <= s->z_min)) return 0.0;
    const double N = c.N;
    if (std::fabs(c.My) < 1e-10 && std::fabs(c.Mz) < 1e-10)
        return N >= 0.0 ? N / s->Aef : std::fabs(psi * m.w_axil * N / s->Aef);
    auto sig = [&](double n, double my, double mz) { return aisi77_tension(s, fp, y, z, n, my, mz); };
    // Under tension a point in tension keeps its plain stress. One that bending puts in
    // compression is recomputed with the lateral coefficients and psi.
    if (N >= 0.0) {
        const double a = sig(N, c.My, c.Mz);
        return a >= 0.0 ? a : std::fabs(psi * sig(N, c.wly * c.My, c.wlz * c.Mz));
    }
    double v = psi * std::fabs(sig(N, c.My, c.Mz));
    // The eccentricity is tried in each direction of each axis, one axis at a time, and the worst
    // absolute value is kept. The start value is the plain stress times psi, so amplification
    // cannot lower the result.
    for (int k = 0; k < 4; k++) {
        const double sy = k == 0 ? 1.0 : k == 1 ? -1.0 : 0.0, sz = k == 2 ? 1.0 : k == 3 ? -1.0 : 0.0;
        double a = sig(N, (c.My + sy * N * c.ey) * c.cy, (c.Mz + sz * N * c.ez) * c.cz);
        if (a < 0.0) {
            const double n = psi * N;
            a = sig(n, (c.wly * c.My + sy * n * c.ey) * c.cy, (c.wlz * c.Mz + sz * n * c.ez) * c.cz);
        }
        v = std::max(v, std::fabs(a));
    }
    return v;
}

int combinacion(aisi77_seccion_t *s, const miembro_t &m, int16_t fp, int16_t tipo, double fy, double E,
                double esbeltez_limite, double esb_axil, double esb_xy, double esb_xz, double It, double cortey,
                double N, double Vy, double Vz, double Mt, double My, double Mz, double *razon)
{
    *razon = 0.0;
    // N is negative in compression, and forces below 0.01 kp are not treated as such, so rounding
    // noise does not trigger the slenderness limit.
    if (N < -0.01 && esb_axil > esbeltez_limite) return 10;
    // Leaves Aef, Iyef, Izef and the effective centroid in s for this combination; the next call
    // replaces them, so nothing below may be kept between combinations.
    const int e = aisi77_seccion_eficaz_general(s, fp, N, My, Mz, anchos_mv110, 1e-6);
    if (e != 0) return e;
    const double sa = N / s->Aef;
    // Euler stress of the plane. A slenderness of practically zero gives 0, which the later tests
    // read as no buckling in that plane.
    const double sexz = esb_xz < 1e-8 ? 0.0 : PI2 * E / (esb_xz * esb_xz);
    const double sexy = esb_xy < 1e-8 ? 0.0 : PI2 * E / (esb_xy * esb_xy);
    if (N < -0.01 && ((sexz > 0.0 && sexz < std::fabs(sa)) || (sexy > 0.0 && sexy < std::fabs(sa)))) return 11;
    combinacion_t c{N, My, Mz, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0};
    if (N < -0.01) {
        // Example: an Euler stress of 3000 with sa = -1000 gives 3000 / 2000 = 1.5. The return 11
        // above keeps the denominator from turning negative.
        if (sexz > 0.0 && sa < 0.0) c.cy = sexz / (sexz + sa);
        if (sexy > 0.0 && sa < 0.0) c.cz = sexy / (sexy + sa);
    }
    if (s->num_rectangulos > 0 || tipo == CONVELK_TUBO) {
        const double Wy = My >= 0.0 ? s->Iyef / (s->z_max - s->zef) : s->Iyef / (s->zef - s->z_min);
        const double Wz = Mz >= 0.0 ? s->Izef / (s->yef - s->y_min) : s->Izef / (s->y_max - s->yef);
        // The eccentricity is the one that makes axial and amplified bending stress reach fy at
        // the mean stress fy / omega. With omega = 1.5, fy = 2400 and sexz = 4800 it is W / (3 A):
        // 1600 + 1600 / 3 * 1.5 = 2400.
        if (m.w_xz != 1.0)
            c.ey = std::max(0.0, (m.w_xz - 1.0) * Wy / s->Aef * (sexz > 0.0 ? 1.0 - fy / (sexz * m.w_xz) : 1.0));
        if (m.w_xy != 1.0)
            c.ez = std::max(0.0, (m.w_xy - 1.0) * Wz / s->Aef * (sexy > 0.0 ? 1.0 - fy / (sexy * m.w_xy) : 1.0));
    }
    // Lateral buckling affects the moment about the stronger axis alone; the other factor stays 1.
    // The sign of the moment tells which flange is compressed.
    if (s->Iy >= s->Iz)
        c.wly = My >= 0.0 ? m.w1 : m.w2;
    else
        c.wlz = Mz >= 0.0 ? m.w1 : m.w2;
    double maximo = 0.0;
    if (tipo == CONVELK_TUBO) {
        // Eight points at 45 degrees on the outer radius stand for the tube's edge, so for an
        // oblique moment the peak is approximated by the nearest of them.
        const double rad = s->y_max / 2.0, d = 0.7071067812 * rad;
        const double py[8] = {rad, 0.0, -rad, 0.0, d, -d, -d, d}, pz[8] = {0.0, rad, 0.0, -rad, d, d, -d, -d};
        double sm = 0.0;
        for (int j = 0; j < 8; j++)
            sm = std::max(sm, tension_punto(s, 1, m, c, s->yef + py[j], s->zef + pz[j], 1.0, true));
        const double tau = calmetal_tension_tangencial_simplificada(s->A, cortey, It, Vy, Vz, Mt);
        maximo = std::sqrt(sm * sm + 3.0 * tau * tau);
    }
    for (int i = 0; i < s->num_rectangulos; i++) {
        const discret_elemento_t &el = s->elem[i];
        // The shear stress, raised by kappa, is combined with the worst of the element's four
        // corners, so both maxima count together even when they occur at different points.
        const double tau = el.valor_norma[1] * discret_tension_tangencial(&el, Vy, Vz, Mt);
        const double t2 = s->elem[0].espesor / 2.0;
        const double dy = discret_semiespesor_y(&el, t2), dz = discret_semiespesor_z(&el, t2);
        const double ys[4] = {el.y1 - dy, el.y1 + dy, el.y2 - dy, el.y2 + dy};
        const double zs[4] = {el.z1 - dz, el.z1 + dz, el.z2 - dz, el.z2 + dz};
        double sm = 0.0;
        for (int j = 0; j < 4; j++) sm = std::max(sm, tension_punto(s, fp, m, c, ys[j], zs[j], el.valor_norma[0]));
        maximo = std::max(maximo, std::sqrt(sm * sm + 3.0 * tau * tau));
    }
    *razon = maximo / fy;
    return 0;
}

}  // namespace

double mv110_factor_psi(double r, double fy, bool angular)
{
    // With fy = 2400 the limit is 10.8. For r = 20.8 the excess of 10 gives 1 + 100 * 33 / 18000 =
    // 1.183, or 1.33 for a simple angle.
    const double r0 = 25920.0 / fy;
    if (!(r > r0)) return 1.0;
    return 1.0 + (r - r0) * (r - r0) * (0.01 * fy + 9.0) / (angular ? 10000.0 : 18000.0);
}

double mv110_factor_kappa(double r, double fy)
{
    ASERTO_TEXTO(r >= 0., "delg >= 0.");
    ASERTO_TEXTO(fy > 0., "su > 0.");
    // With fy = 2400 the limits are r = 65 and r = 95. At 95 both the linear and the quadratic
    // branch give 1.4615, so the factor is continuous.
    if (r <= std::sqrt(10140000.0 / fy)) return 1.0;
    if (r <= std::sqrt(21660000.0 / fy)) return r * std::sqrt(fy / 10140000.0);
    return fy * r * r / 14820000.0;
}

double mv110_ancho_eficaz(int tipo, double w, double t, double f)
{
    const double r = w / t, g = std::sqrt(f / 2400.0);
    if (tipo == DISCRET_RIGIDIZADO) {
        // For f = 2400 the limit is r = 40.8, where 56.1 / (40.8 + 15.3) = 1, so the reduction
        // starts without a step. At r = 100 the effective width is 0.487 w.
        if (r <= std::sqrt(3995136.0 / f)) return w;
        return w * std::min(1.0, 56.1 / (r * g + 15.3));
    }
    if (r <= 60.0) return w * std::min(1.0, 56.1 / (r * g + 15.3));
    // Beyond r = 60 an edge-stiffened plate loses more: at r = 100 and f = 2400, 56.1 - 4 = 52.1,
    // which gives 0.452 w. The clamp to zero prevents a negative width for extreme slenderness.
    const double ax = 56.1 - 0.1 * (r - 60.0) * g;
    ASERTO_TEXTO(ax > 0., "ax > 0.");
    return w * std::min(1.0, std::max(ax, 0.0) / (r * g + 15.3));
}

double mv110_omega_ala(double L, double Ac, double Ic, double fy, double E, double t, double h, double b,
                       double labio, bool apoyo)
{
    ASERTO_TEXTO(L >= 0., "lc >= 0.");
    if (!(Ac > 0.0 && Ic > 0.0)) return 1.0;
    // The flag apoyo selects the formula, not h. Without support, L sqrt(Ac / Ic) is the length
    // over the radius of gyration.
    if (!apoyo) return calmetal_coeficiente_omega(L * std::sqrt(Ac / Ic), fy, E);
    if (L < 1e-6) return 1.0;
    const double hp = labio > 0.0 ? h + 0.4 * labio : h;
    const double k = t * t * t * E / (hp * hp * (6.0 * b + 4.0 * hp));
    ASERTO_TEXTO(Ic > 0. && k > 0., "Ic > 0. && k > 0.");
    // The support stiffness k sets a natural buckling length, and 0.707 of it caps L, so a long
    // member gains no further slenderness from its bracing distance.
    const double Lk = PI * std::pow(E * Ic / k, 0.25);
    return calmetal_coeficiente_omega(std::min(L, 0.7071067812 * Lk) / std::sqrt(Ic / Ac), fy, E);
}

int16_t mv110_comprueba_barra(int16_t fp, double fy, double E, double esbeltez_limite, double esb_axil, double esb_xy,
                              double esb_xz, int16_t tipo, double t, double r, double sep, double tp, double area,
                              double Iy, double Iz, double It, double cortey, double cortez, double y_cdg,
                              double z_cdg, double Iyz, double L1, double L2, const double *R, unsigned n,
                              const void *datos, mv103_fuerzas_t esfuerzos, double *aprov, int *error, int *comb,
                              double Lxz, double Lxy)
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
    const int e = prepara(tipo, R, t, r, sep, tp, fy, E, esb_axil, esb_xy, esb_xz, It, cortey, cortez, L1, L2, Lxz,
                          Lxy, &s, &m);
    if (e == CONVELK_NO_DISPONIBLE) {
        pzmetten_aviso_no_disponible();
        salida(aprov, error, comb, 0.0, 0, 0);
        return 0;
    }
    // A failed preparation reports a ratio of 100, which cannot be read as a pass, and no force is
    // requested.
    if (e != 0) {
        salida(aprov, error, comb, 100.0, e, 0);
        return 0;
    }
    double maxima = 0.0;
    int pesima = 0;
    for (unsigned i = 0; i < n; i++) {
        double N, Vy, Vz, Mt, My, Mz;
        int16_t inc = 0;   // MV-110 does not increase its limits
        esfuerzos(datos, (int)i, &N, &Vy, &Vz, &Mt, &My, &Mz, &inc);
        // Tested before use, because comparisons with a NaN are false and could let a bad force
        // through unnoticed.
        if (!std::isfinite(N) || !std::isfinite(Vy) || !std::isfinite(Vz) || !std::isfinite(Mt) ||
            !std::isfinite(My) || !std::isfinite(Mz)) {
            salida(aprov, error, comb, 100.0, 45, (int)i);
            return 0;
        }
        calmetal_convierte_esfuerzos(&N, &My, &Mz, &Vy, &Vz, &Mt);
        double razon;
        const int ec = combinacion(&s, m, fp, tipo, fy, E, esbeltez_limite, esb_axil, esb_xy, esb_xz, It, cortey, N,
                                   Vy, Vz, Mt, My, Mz, &razon);
        // Stops at the first combination with an error and reports its index, with the largest
        // ratio found before it.
        if (ec != 0) {
            salida(aprov, error, comb, maxima, ec, (int)i);
            return 0;
        }
        // The negated comparison is also true for NaN, which the next test turns into error 45. On
        // equal ratios the first combination stays the worst.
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
    // The margin of 1e-6 absorbs rounding at full use. With no combinations the ratio is 0 and the
    // result 1.
    return maxima < 1.000001 ? 1 : 0;
}
