// kiraci.cpp - the beam rules of ACI 318-19 and NCh 430:2008 (kiraci.h).
#include "kiraci.h"

#include <cmath>

#define MPA MATDIS_T_M2_POR_MPA   // t/m2 in one MPa
#define MN_POR_T 9.81e-3          // MN in one tonne-force
#define ES_MPA 200000.            // 20.2.2.2, where the record has no modulus

BOOL kiraci_es_aci(const kir_material_t *m) { return m->norma == 6 || m->norma == 7; }

namespace {

// The section and the materials in the code's units.
typedef struct {
    double fc, fy, fyt, es;   // MPa: f'c, fy, fyt <= 420 (20.2.2.4), Es
    double b, h, d, rec;      // m
} aci_t;

}  // namespace

static aci_t aci(const kir_seccion_t *s, const kir_material_t *m)
{
    aci_t a;
    a.fc = m->fck / MPA;
    a.fy = m->fyk / MPA;
    a.fyt = fmin(matdis_fyk_estr(m) / MPA, 420.);
    a.es = m->Es > 0. ? m->Es / MPA : ES_MPA;
    // One rec serves both faces, so d is the same whether the top or the bottom is in tension, and
    // d - rec is the arm between the two layers of bars.
    a.b = s->b, a.h = s->h, a.rec = s->rec, a.d = s->h - s->rec;
    return a;
}

// Table 22.2.2.4.3
static double beta1(double fc) { return fmin(fmax(0.85 - 0.05 * (fc - 28.) / 7., 0.65), 0.85); }

// The net tensile strain of a tension-controlled section: 21.2.2 (318-19),
// 10.3.4 of 318-05 for NCh 430.
static double eps_tc(const aci_t &a, const kir_material_t *m) { return m->norma == 7 ? 0.005 : a.fy / a.es + 0.003; }

/* ---------------------------------------------------------------- bending */

double kiraci_area_flexion(double md, const kir_seccion_t *s, const kir_material_t *m, double *compresion)
{
    // Cleared before any return, so the paths that need no compression bars report 0; NULL is
    // accepted when the caller does not want that area.
    if (compresion != NULL) *compresion = 0.;
    if (md <= 0.) return 0.;
    const aci_t a = aci(s, m);
    const double mu = md * MN_POR_T, phi = 0.90;
    // Similar triangles on the strain diagram, 0.003 at the compressed face and eps_tc at the
    // bars. With fy 420 MPa and Es 200000 MPa, code 6 gives 0.003 / 0.0081 = 0.370 d, code 7 0.003
    // / 0.008 = 0.375 d.
    const double clim = 0.003 * a.d / (0.003 + eps_tc(a, m)), alim = beta1(a.fc) * clim;
    const double mnlim = 0.85 * a.fc * a.b * alim * (a.d - alim / 2.);
    if (mu <= phi * mnlim) {
        // From Mu = phi 0.85 f'c b a (d - a/2), whose smaller root is a = d (1 - sqrt(r)). In this
        // branch a stays within alim, so r is positive and the fmax below is only a guard.
        const double r = 1. - 2. * mu / (phi * 0.85 * a.fc * a.b * a.d * a.d);
        return 0.85 * a.fc * a.b * a.d / a.fy * (1. - sqrt(fmax(r, 0.)));
    }
    // the compression bars at their strain's stress (22.2.1.2)
    const double fs = fmin(a.fy, a.es * 0.003 * (clim - a.rec) / clim);
    const double a2 = fs > 0. ? (mu / phi - mnlim) / (fs * (a.d - a.rec)) : HUGE_VAL;
    if (compresion != NULL) *compresion = a2;
    return 0.85 * a.fc * a.b * alim / a.fy + a2 * fs / a.fy;
}

double kiraci_momento_ultimo(double as, const kir_seccion_t *s, const kir_material_t *m)
{
    if (as <= 0.) return 0.;
    const aci_t a = aci(s, m);
    const double prof = fmin(as * a.fy / (0.85 * a.fc * a.b), a.d), c = prof / beta1(a.fc);
    const double et = c > 0. ? 0.003 * (a.d - c) / c : 1.;
    const double ety = a.fy / a.es, etc = eps_tc(a, m);
    // With fy 420 MPa and Es 200000 MPa, code 6 runs from 0.0021 to 0.0051: et = 0.0036 is
    // halfway, so phi = 0.775. For code 7 the ramp ends at 0.005.
    const double phi = fmin(fmax(0.65 + 0.25 * (et - ety) / (etc - ety), 0.65), 0.90);   // 21.2.2
    return phi * as * a.fy * (a.d - prof / 2.) / MN_POR_T;
}

double kiraci_minimo(BOOL traccion, const kir_seccion_t *s, const kir_material_t *m)
{
    if (!traccion) return 0.;
    const aci_t a = aci(s, m);
    // The 1.4 governs up to f'c = 31.36 MPa, where 0.25 sqrt(f'c) reaches it.
    return fmax(0.25 * sqrt(a.fc), 1.4) * a.b * a.d / a.fy;   // 9.6.1.2
}

/* ---------------------------------------------------------------- shear and torsion */

namespace {

typedef struct {
    double acp, pcp, aoh, ph, tth;
} torsion_t;

}  // namespace

static torsion_t torsion(const aci_t &a)
{
    torsion_t t;
    t.acp = a.b * a.h, t.pcp = 2. * (a.b + a.h);
    // rec is taken as the distance to the stirrup's axis too. Both b and h have to exceed 2 rec,
    // since aoh is a divisor in the torsion formulas.
    const double x1 = a.b - 2. * a.rec, y1 = a.h - 2. * a.rec;
    t.aoh = x1 * y1, t.ph = 2. * (x1 + y1);
    t.tth = 0.083 * sqrt(a.fc) * t.acp * t.acp / t.pcp;   // 22.7.4.1(a)
    return t;
}

BOOL kiraci_cortante_torsion(double vd, double td, const kir_seccion_t *s, const kir_material_t *m, double *aswS,
                             double *al)
{
    const aci_t a = aci(s, m);
    const torsion_t t = torsion(a);
    // vd and td are expected as magnitudes: a negative td stays below the threshold and its
    // torsion would be ignored.
    const double phi = 0.75, vu = vd * MN_POR_T, tu = td * MN_POR_T;
    const double vc = 0.17 * sqrt(a.fc) * a.b * a.d;                      // 22.5.5.1
    const double minimo = fmax(0.062 * sqrt(a.fc), 0.35) * a.b / a.fyt;   // 9.6.3.4
    double av = fmax(vu / phi - vc, 0.) / (a.fyt * a.d);                  // 22.5.8.5.3
    double at = 0., l = 0.;
    const BOOL conTorsion = tu >= phi * t.tth;
    if (conTorsion) {
        at = tu / (phi * 2. * 0.85 * t.aoh * a.fyt);                         // 22.7.6.1
        l = at * t.ph * a.fyt / a.fy;
        // A large at can turn lmin negative; the fmax that follows then keeps the area from
        // equilibrium.
        const double lmin = 0.42 * sqrt(a.fc) * t.acp / a.fy - fmax(at, 0.175 * a.b / a.fyt) * t.ph * a.fyt / a.fy;
        l = fmax(l, lmin);                                                   // 9.6.4.3
    }
    // av counts all the legs but at is a single leg, hence the 2. The areas are stored before the
    // section check, so they are written even when it returns FALSO.
    double total = av + 2. * at;
    if (vu > 0.5 * phi * vc || conTorsion) total = fmax(total, minimo);      // 9.6.3.1, 9.6.4.2
    *aswS = total;
    *al = l;
    // 22.5.1.2 and 22.7.7.1
    if (!conTorsion) return vu <= phi * (vc + 0.66 * sqrt(a.fc) * a.b * a.d) + 1e-12;
    const double v = vu / (a.b * a.d), w = tu * t.ph / (1.7 * t.aoh * t.aoh);
    return sqrt(v * v + w * w) <= phi * (vc / (a.b * a.d) + 0.66 * sqrt(a.fc)) + 1e-12;
}

double kiraci_separacion_maxima(double vd, double td, const kir_seccion_t *s, const kir_material_t *m)
{
    const aci_t a = aci(s, m);
    const double phi = 0.75, vc = 0.17 * sqrt(a.fc) * a.b * a.d;
    // Negative while the concrete carries the shear alone, which selects the wider d/2 limit.
    const double vs = vd * MN_POR_T / phi - vc;
    double sep = vs > 0.33 * sqrt(a.fc) * a.b * a.d ? fmin(a.d / 4., 0.30) : fmin(a.d / 2., 0.60);   // 9.7.6.2.2
    const torsion_t t = torsion(a);
    // The same threshold as in kiraci_cortante_torsion; the two must change together, or stirrups
    // sized for torsion would miss its spacing limit.
    if (td * MN_POR_T >= phi * t.tth) sep = fmin(sep, fmin(t.ph / 8., 0.30));                         // 9.7.6.3.3
    return sep;
}

/* ---------------------------------------------------------------- anchorage, laps, depth */

double kiraci_anclaje(double diam, const kir_material_t *m, BOOL posII)
{
    const double fc = m->fck / MPA, fy = m->fyk / MPA, db = diam * 1000.;
    const double psiT = posII ? 1.3 : 1.0, psiE = 1.0;
    // The 1e-9 absorbs rounding from the division by MPA, so that a 420 MPa steel does not jump to
    // 1.15.
    const double psiG = m->norma == 7 || fy <= 420. + 1e-9 ? 1.0 : fy <= 550. + 1e-9 ? 1.15 : 1.3;   // 25.4.2.5
    const double k = db <= 20. + 1e-9 ? 2.1 : 1.7;                                                       // 25.4.2.3
    // Worked in mm, returned in metres: fy 420, f'c 25 and a 16 mm bar give 420 / (2.1 x 5) x 16 =
    // 640 mm, or 0.64 m; in position II, 0.832 m.
    return fmax(fy * psiT * psiE * psiG / (k * sqrt(fc)) * db, 300.) / 1000.;
}

double kiraci_solape(double lb) { return fmax(1.3 * lb, 0.30); }   // 25.5.2.1, Class B

double kiraci_esbeltez_maxima(int tipoVano, const kir_seccion_t *s, const kir_material_t *m)
{
    // Table 9.3.1.1: l/h of the four span kinds, for fy 420 MPa
    static const double l_h[] = {16., 18.5, 21., 8.};
    // The kind indexes l_h directly, so the KIR_ constants must follow the table's order; an
    // unknown kind counts as simply supported.
    const int k = tipoVano >= KIR_VANO_APOYADO && tipoVano <= KIR_VOLADIZO ? tipoVano : KIR_VANO_APOYADO;
    const double factor = 0.4 + m->fyk / MPA / 700.;   // 9.3.1.1.1: 1 at 420 MPa
    // h / d turns the table's l/h into the L/d returned: h 0.60, rec 0.05, simply supported at 420
    // MPa gives 16 x 0.60 / 0.55 = 17.45.
    return l_h[k] / factor * s->h / (s->h - s->rec);
}
