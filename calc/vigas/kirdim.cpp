// Turns the force envelope of a beam span into reinforcement: it either works out the steel areas
// and picks table entries for them, or checks entries already stored. Both paths reduce the
// envelope to a few peak demands, run them through the same shear, torsion, anchorage and
// slenderness helpers, and leave areas, indices and failure bits in one kir_armado_t. Most
// code-dependent helpers first ask kiraci_es_aci and hand the work to their kiraci counterpart, so
// the formulas here are the EHE-08 branch. Bending must come before the bar choice, because
// compression steel and torsion steel on one face add to what the other face or both faces need.
#define MODULO_FUENTE "kirdim (KIRVO)"
#include "kirdim.h"

#include <cmath>

#include "kiraci.h"
#include "veassert.h"

#define ES_T_M2 (2.0e8 / 9.81)        // 200 GPa in t/m2, where the record has no modulus
#define T_M2_POR_MPA MATDIS_T_M2_POR_MPA
#define FYA_MAX (400. * T_M2_POR_MPA)   // EHE-08 40.2: stirrups and torsion bars at most 400 N/mm2

/* ---------------------------------------------------------------- codes */

static const char *const s_normas[] = {"", "EHE-08", "REBAP", "CIRSOC 201-1982", "NTC 2018", "NBR 6118:2014",
                                       "ACI 318-19", "NCh 430:2008"};

const char *kir_nombre_norma(int32_t norma) { return norma >= 1 && norma <= 7 ? s_normas[norma] : ""; }

// An unknown number is treated like a code without rules. *regla is set on every path when the
// pointer is given, and is empty on success.
BOOL kir_reglas_norma(int32_t norma, const char **regla)
{
    if (regla != NULL) *regla = "";
    if (norma == 0 || norma == 1 || norma == 6 || norma == 7) return CIERTO;
    // no rule of these codes is built yet: the first one a span needs
    if (regla != NULL) *regla = "flexion";
    return FALSO;
}

double kir_area_barras(const kir_entrada_barras_t *e) { return e->num * M_PI * e->diam * e->diam / 4.; }

double kir_area_estribos(const kir_entrada_estribos_t *e)
{
    // Two legs of 8 mm at 0.20 m give 2 * 0.503 cm2 / 0.20 m = 5.03 cm2/m. A zero spacing yields
    // no steel instead of a division by zero.
    return e->sep > 0. ? e->ramas * M_PI * e->diam * e->diam / 4. / e->sep : 0.;
}

static double fcd(const kir_material_t *m) { return m->fck / m->gamma_c; }
static double fyd(const kir_material_t *m) { return m->fyk / m->gamma_s; }
static double es(const kir_material_t *m) { return m->Es > 0. ? m->Es : ES_T_M2; }
static double fck_mpa(const kir_material_t *m) { return m->fck / T_M2_POR_MPA; }
// EHE-08 39.1: the mean tensile strength, t/m2
static double fctm(const kir_material_t *m)
{
    const double f = fck_mpa(m);
    // The formula is written for MPa, hence the conversion in and back out: fck = 25 gives 0.30 *
    // 8.55 = 2.56 MPa.
    return (f <= 50. ? 0.30 * cbrt(f * f) : 0.58 * sqrt(f)) * T_M2_POR_MPA;
}
// EHE-08 40.2: the stirrups' design strength, at most 400 N/mm2
static double fya(const kir_material_t *m) { return fmin(matdis_fyd_estr(m), FYA_MAX); }
static double canto_util(const kir_seccion_t *s) { return s->h - s->rec; }

// Returns the tension steel for md; *compresion receives what the opposite face must add, and
// stays 0 while the section works with tension bars alone.
double kir_area_flexion(double md, const kir_seccion_t *s, const kir_material_t *m, double *compresion)
{
    if (kiraci_es_aci(m)) return kiraci_area_flexion(md, s, m, compresion);
    if (compresion != NULL) *compresion = 0.;
    if (md <= 0.) return 0.;
    const double d = canto_util(s), fc = 0.85 * fcd(m), fy = fyd(m);
    // With fyk = 500 MPa, gamma_s = 1.15 and Es = 200 GPa, fy / Es is 0.00217 and the limit is
    // 0.0028 d / 0.00567 = 0.49 d.
    const double ylim = 0.8 * 0.0035 * d / (0.0035 + fy / es(m));
    const double mlim = fc * s->b * ylim * (d - ylim / 2.);
    if (md <= mlim) {
        // The root is real because md <= mlim keeps y at or below ylim, which is less than d.
        // Testing the limit first is what guarantees this.
        const double y = d * (1. - sqrt(1. - 2. * md / (fc * s->b * d * d)));
        return fc * s->b * y / fy;
    }
    // The excess moment is a couple between the two bar layers, d - rec apart, so the same a2 goes
    // to both faces.
    const double a2 = (md - mlim) / (fy * (d - s->rec));
    if (compresion != NULL) *compresion = a2;
    return fc * s->b * ylim / fy + a2;
}

static double rho_min(const kir_material_t *m) { return m->fyk / T_M2_POR_MPA >= 450. ? 0.0028 : 0.0033; }

static double minimo(BOOL traccion, const kir_seccion_t *s, const kir_material_t *m)
{
    if (kiraci_es_aci(m)) return kiraci_minimo(traccion, s, m);
    const double geom = rho_min(m) * s->b * s->h;
    // For 0.30 x 0.50 m with fyk = 500 MPa the geometric minimum is 0.0028 * 0.15 = 4.2 cm2 in
    // tension, and 1.26 cm2 for a face never in tension.
    return traccion ? fmax(geom, 0.04 * fcd(m) * s->b * s->h / fyd(m)) : 0.3 * geom;
}

static int elige_barras(int num, const kir_entrada_barras_t *e, double area)
{
    // Taking the first match gives the smallest sufficient entry only because the table is sorted
    // by area. The 1e-12 keeps rounding from rejecting an exact fit.
    for (int i = 0; i < num; i++)
        if (kir_area_barras(&e[i]) >= area - 1e-12) return i;
    return -1;
}

// The demands of a span: bottom, top left and right moments, shear, torsion.
namespace {

typedef struct {
    double mInf, mIzq, mDer, v, t;
} demandas_t;

}  // namespace

static demandas_t demandas(const kir_envolvente_t *env)
{
    // The moments start at 0, so a face that is never in tension reports 0, which callers read as
    // the compression case of the minimum. Torsion is one value for the whole span.
    demandas_t d = {0., 0., 0., 0., fmax(fabs(env->tmax), fabs(env->tmin))};
    for (int i = 0; i < KIR_SECCIONES; i++) {
        d.mInf = fmax(d.mInf, env->mmax[i]);
        // Section 7, midspan, counts for both halves, so a hogging moment there reaches the left
        // and the right top bars.
        if (i <= 7) d.mIzq = fmax(d.mIzq, -env->mmin[i]);
        if (i >= 7) d.mDer = fmax(d.mDer, -env->mmin[i]);
        d.v = fmax(d.v, fmax(fabs(env->vmax[i]), fabs(env->vmin[i])));
    }
    return d;
}

// The torsion's thin-walled section (EHE-08 45.2.1).
namespace {
typedef struct {
    double he, ae, ue;
} hueca_t;
}  // namespace

static hueca_t hueca(const kir_seccion_t *s)
{
    // A 0.30 x 0.50 m section gives he = 0.15 / 1.6 = 0.094 m, ae = 0.206 * 0.406 = 0.0838 m2 and
    // ue = 1.225 m.
    const double he = s->b * s->h / (2. * (s->b + s->h));
    return {he, (s->b - he) * (s->h - he), 2. * ((s->b - he) + (s->h - he))};
}

static double vu1(const kir_seccion_t *s, const kir_material_t *m) { return 0.3 * fcd(m) * s->b * canto_util(s); }

// Shear and torsion: the stirrup area per length needed (all legs) and the
// longitudinal torsion area; FALSO when the web crushes.
static BOOL cortante_torsion(double vd, double td, double asInf, const kir_seccion_t *s, const kir_material_t *m,
                             double *aswS, double *al)
{
    if (kiraci_es_aci(m)) return kiraci_cortante_torsion(vd, td, s, m, aswS, al);
    const double d = canto_util(s), fy = fya(m);
    // asInf = 0 removes the concrete's share altogether, since vcu is proportional to the cube
    // root of rho.
    const double rho = fmin(asInf / (s->b * d), 0.02);
    // d is in metres, so 0.2 stands for the 200 mm of the clause; d = 0.45 gives xi = 1.67, and
    // the cap of 2 governs below d = 0.20.
    const double xi = fmin(1. + sqrt(0.2 / d), 2.);
    const double fcv = fmin(fck_mpa(m), 60.);
    const double vcu = 0.15 / m->gamma_c * xi * cbrt(100. * rho * fcv) * s->b * d * T_M2_POR_MPA;
    const hueca_t hc = hueca(s);
    const double tu1 = 0.36 * fcd(m) * hc.ae * hc.he;
    double a = fmax(vd - vcu, 0.) / (0.9 * d * fy);
    // The minimum applies to the shear part alone; the torsion legs are added on top of it.
    a = fmax(a, fctm(m) * s->b / (7.5 * fy));
    // This is the area of one leg. Torsion loads both side legs, so it enters the all-legs total
    // twice.
    const double at = td / (2. * hc.ae * fy);
    *aswS = a + 2. * at;
    *al = td * hc.ue / (2. * hc.ae * fmin(fyd(m), FYA_MAX));
    // Both outputs are already written when the web fails, so callers can still report the areas.
    return vd / vu1(s, m) + td / tu1 <= 1. + 1e-12;
}

double kir_separacion_maxima(double vd, double td, const kir_seccion_t *s, const kir_material_t *m)
{
    if (kiraci_es_aci(m)) return kiraci_separacion_maxima(vd, td, s, m);
    const double d = canto_util(s), v = vu1(s, m);
    // For d = 0.45 m the three bands give 0.3375, 0.27 and 0.135 m as the shear grows.
    double sep = vd <= v / 5. + 1e-12 ? fmin(0.75 * d, 0.60) : vd <= 2. * v / 3. + 1e-12 ? fmin(0.60 * d, 0.45)
                                                                                         : fmin(0.30 * d, 0.30);
    if (td > 0.) sep = fmin(sep, hueca(s).ue / 8.);
    return sep;
}

double kir_anclaje_posicion(double diam, const kir_material_t *m, BOOL posII)
{
    if (kiraci_es_aci(m)) return kiraci_anclaje(diam, m, posII);
    const double fckMpa = fck_mpa(m), fykMpa = m->fyk / T_M2_POR_MPA;
    // EHE-08 table 69.5.1.2.a: HA-25, 30, 35, 40, 45, 50
    static const double mB500[] = {1.5, 1.3, 1.2, 1.1, 1.0, 1.0}, mB400[] = {1.2, 1.0, 0.9, 0.8, 0.7, 0.7};
    // The limits sit half a MPa above each grade so that a strength converted from t/m2 still
    // lands in its own column. Lower strengths use the first column and higher ones the last.
    const int k = fckMpa <= 25.5 ? 0 : fckMpa <= 30.5 ? 1 : fckMpa <= 35.5 ? 2 : fckMpa <= 40.5 ? 3 : fckMpa <= 45.5 ? 4 : 5;
    const double mm = (fykMpa >= 450. ? mB500 : mB400)[k];
    const double phi = diam * 1000.;
    if (posII) return fmax(1.4 * mm * phi * phi, fykMpa / 14. * phi) / 1000.;
    // A 16 mm bar with fck = 25 and fyk = 500 MPa: 1.5 * 256 = 384 mm against 25 * 16 = 400 mm, so
    // 0.40 m. In position II the same bar needs 0.571 m.
    return fmax(mm * phi * phi, fykMpa / 20. * phi) / 1000.;
}

double kir_anclaje(double diam, const kir_material_t *m) { return kir_anclaje_posicion(diam, m, FALSO); }

double kir_solape(double lb, double diam, double fraccion, double a, const kir_material_t *m)
{
    if (kiraci_es_aci(m)) return kiraci_solape(lb);
    // EHE-08 table 69.5.2.2: 20, 25, 33, 50, over 50 % lapped in one section
    static const double cerca[] = {1.2, 1.4, 1.6, 1.8, 2.0}, lejos[] = {1.0, 1.1, 1.2, 1.3, 1.4};
    const int k = fraccion <= 0.20 + 1e-9 ? 0 : fraccion <= 0.25 + 1e-9 ? 1 : fraccion <= 1. / 3. + 1e-9 ? 2
                  : fraccion <= 0.50 + 1e-9 ? 3 : 4;
    // Four 16 mm bars 0.08 m apart are within 10 diameters, so lapping them all at once takes 2.0
    // * 0.40 = 0.80 m.
    return (a <= 10. * diam + 1e-9 ? cerca : lejos)[k] * lb;
}

// The anchorages and laps of a span's bottom and top bars: all lapped in
// one section, at their centre spacing in the width.
static void anclaje(const kir_entrada_barras_t *inf, const kir_entrada_barras_t *sup, const kir_seccion_t *s,
                    const kir_material_t *m, kir_armado_t *a)
{
    auto separacion = [&](const kir_entrada_barras_t *e) {
        // A single bar has no neighbour; the full width stands in and avoids dividing by zero.
        return e->num > 1 ? (s->b - 2. * s->rec) / (e->num - 1) : s->b;
    };
    if (inf != NULL) {
        a->lb = kir_anclaje_posicion(inf->diam, m, FALSO);
        a->solape = kir_solape(a->lb, inf->diam, 1., separacion(inf), m);
    }
    if (sup != NULL) {
        a->lbSup = kir_anclaje_posicion(sup->diam, m, CIERTO);
        a->solapeSup = kir_solape(a->lbSup, sup->diam, 1., separacion(sup), m);
    }
}

double kir_esbeltez_maxima(int tipoVano, double rho, const kir_seccion_t *s, const kir_material_t *m)
{
    if (kiraci_es_aci(m)) return kiraci_esbeltez_maxima(tipoVano, s, m);
    // EHE-08 table 50.2.2.1.a at rho 1.5 % and 0.5 %
    static const double fuerte[] = {14., 18., 20., 6.}, debil[] = {20., 26., 30., 8.};
    // A span kind outside the enum falls back to simply supported, which also keeps the index
    // inside the tables.
    const int k = tipoVano >= KIR_VANO_APOYADO && tipoVano <= KIR_VOLADIZO ? tipoVano : KIR_VANO_APOYADO;
    const double u = fmin(fmax((rho - 0.005) / 0.010, 0.), 1.);
    // For a simply supported span at rho = 1 %, u = 0.5 and the limit is 20 - 0.5 * 6 = 17.
    return debil[k] + u * (fuerte[k] - debil[k]);
}

static void flecha(double longitud, int tipoVano, double rho, const kir_seccion_t *s, const kir_material_t *m,
                   kir_armado_t *a)
{
    a->esbeltez = longitud / canto_util(s);
    a->esbeltezMax = kir_esbeltez_maxima(tipoVano, rho, s, m);
    if (a->esbeltez > a->esbeltezMax + 1e-9) a->fallos |= KIR_FALLO_FLECHA;
}

/* ---------------------------------------------------------------- design */

void kir_dimensiona(const kir_envolvente_t *env, double longitud, int tipoVano, const kir_seccion_t *s,
                    const kir_material_t *m, const kir_tablas_t *t, kir_armado_t *a)
{
    ASERTO_PUNTERO(a);
    *a = kir_armado_t{};
    // 0 is a valid table entry, so "none" has to be -1 after the zeroing.
    a->inf = a->supIzq = a->supDer = a->estr = -1;
    const demandas_t dm = demandas(env);
    double cInf = 0., cIzq = 0., cDer = 0., aswS = 0., al = 0.;
    // The torsion steel al is needed before any bar area is known, so this pass runs with no
    // tension steel. Neither al nor the web verdict depends on that area; aswS does and is
    // computed again below.
    if (!cortante_torsion(dm.v, dm.t, 0., s, m, &aswS, &al)) a->fallos |= KIR_FALLO_ALMA;
    a->asInf = fmax(kir_area_flexion(dm.mInf, s, m, &cInf), minimo(dm.mInf > 0., s, m)) + al / 2.;
    double izq = kir_area_flexion(dm.mIzq, s, m, &cIzq), der = kir_area_flexion(dm.mDer, s, m, &cDer);
    // Compression bars asked for by the sagging moment lie in the top face. They share the bars
    // with the hogging steel, so the larger counts, not the sum, and half the torsion steel is
    // added.
    a->asSupIzq = fmax(fmax(izq, cInf), minimo(dm.mIzq > 0., s, m)) + al / 2.;
    a->asSupDer = fmax(fmax(der, cInf), minimo(dm.mDer > 0., s, m)) + al / 2.;
    // The same exchange in the other direction, possible only once both top moments have been
    // solved.
    a->asInf = fmax(a->asInf, fmax(cIzq, cDer) + al / 2.);
    // the shear's concrete part with the bottom bars found
    cortante_torsion(dm.v, dm.t, a->asInf, s, m, &aswS, &al);
    a->aswS = aswS;
    // EHE-08 42.3.1 (ACI's tension-controlled design keeps 9.3.3.1 on its own)
    if (!kiraci_es_aci(m) && a->asInf + fmax(a->asSupIzq, a->asSupDer) > 0.04 * s->b * s->h) a->fallos |= KIR_FALLO_MAXIMA;
    a->inf = elige_barras(t->numInf, t->inf, a->asInf);
    a->supIzq = elige_barras(t->numSup, t->sup, a->asSupIzq);
    // supDer indexes the set returned by kir_sup_der, which may not be sup, so it must be read
    // back through the same function.
    a->supDer = elige_barras(kir_num_sup_der(t), kir_sup_der(t), a->asSupDer);
    if (a->inf < 0) a->fallos |= KIR_FALLO_INF;
    if (a->supIzq < 0) a->fallos |= KIR_FALLO_SUP;
    if (a->supDer < 0) a->fallos |= KIR_FALLO_SUP_DER;
    const double sepMax = kir_separacion_maxima(dm.v, dm.t, s, m);
    a->sepMax = sepMax;
    for (int i = 0; i < t->numEstr && a->estr < 0; i++)
        if (t->estr[i].sep <= sepMax + 1e-12 && kir_area_estribos(&t->estr[i]) >= aswS - 1e-12) a->estr = i;
    // With any torsion in the span the torsion bit is set, whichever condition no entry could
    // meet.
    if (a->estr < 0) a->fallos |= dm.t > 0. ? KIR_FALLO_TORSION : KIR_FALLO_CORTANTE;
    const kir_entrada_barras_t *sup = a->supIzq >= 0 ? &t->sup[a->supIzq] : NULL;
    // The result holds one top anchorage for both ends, so the thicker bar of the two governs.
    if (a->supDer >= 0 && (sup == NULL || kir_sup_der(t)[a->supDer].diam > sup->diam)) sup = &kir_sup_der(t)[a->supDer];
    anclaje(a->inf >= 0 ? &t->inf[a->inf] : NULL, sup, s, m, a);
    // Slenderness uses the area actually placed, falling back to the required one when no entry
    // was found.
    const double asReal = a->inf >= 0 ? kir_area_barras(&t->inf[a->inf]) : a->asInf;
    flecha(longitud, tipoVano, asReal / (s->b * canto_util(s)), s, m, a);
}

/* ---------------------------------------------------------------- check */

// The moment a face's bars take (no compression bars counted).
static double momento_ultimo(double as, const kir_seccion_t *s, const kir_material_t *m)
{
    if (kiraci_es_aci(m)) return kiraci_momento_ultimo(as, s, m);
    const double y = as * fyd(m) / (0.85 * fcd(m) * s->b), d = canto_util(s);
    // Capping y at d keeps the lever arm at d / 2 or more for very heavy steel.
    return as * fyd(m) * (d - fmin(y, d) / 2.);
}

static void cociente(kir_armado_t *a, double demanda, double capacidad, uint16_t bit)
{
    if (demanda <= 0.) return;
    // Missing steel under a real demand gives an infinite ratio, so it sets its bit instead of
    // passing unnoticed.
    const double c = capacidad > 0. ? demanda / capacidad : HUGE_VAL;
    if (c > a->cociente) a->cociente = c;
    if (c > 1. + 1e-9) a->fallos |= bit;
}

BOOL kir_comprueba(const kir_envolvente_t *env, double longitud, int tipoVano, const kir_seccion_t *s,
                   const kir_material_t *m, const kir_tablas_t *t, kir_armado_t *a)
{
    ASERTO_PUNTERO(a);
    a->fallos = 0;
    a->cociente = 0.;
    const demandas_t dm = demandas(env);
    // An index outside the table counts as no bars, and cociente then fails the face if it has a
    // moment to carry.
    const double inf = a->inf >= 0 && a->inf < t->numInf ? kir_area_barras(&t->inf[a->inf]) : 0.;
    const double izq = a->supIzq >= 0 && a->supIzq < t->numSup ? kir_area_barras(&t->sup[a->supIzq]) : 0.;
    const double der =
        a->supDer >= 0 && a->supDer < kir_num_sup_der(t) ? kir_area_barras(&kir_sup_der(t)[a->supDer]) : 0.;
    cociente(a, dm.mInf, momento_ultimo(inf, s, m), KIR_FALLO_INF);
    cociente(a, dm.mIzq, momento_ultimo(izq, s, m), KIR_FALLO_SUP);
    cociente(a, dm.mDer, momento_ultimo(der, s, m), KIR_FALLO_SUP_DER);
    double aswS = 0., al = 0.;
    // The concrete's share of the shear comes from the stored bottom bars here, not from a
    // required area as in the design.
    const BOOL alma = cortante_torsion(dm.v, dm.t, inf, s, m, &aswS, &al);
    a->aswS = aswS;
    const BOOL hayEstr = a->estr >= 0 && a->estr < t->numEstr;
    const double estr = hayEstr ? kir_area_estribos(&t->estr[a->estr]) : 0.;
    const uint16_t bitEstr = dm.t > 0. ? KIR_FALLO_TORSION : KIR_FALLO_CORTANTE;
    cociente(a, aswS, estr, bitEstr);
    // the stored stirrups' spacing by the same limits as the design's
    a->sepMax = kir_separacion_maxima(dm.v, dm.t, s, m);
    // Spacing is treated as a demand over its limit: 0.30 m against 0.27 m gives 1.11 and fails.
    if (hayEstr) cociente(a, t->estr[a->estr].sep, a->sepMax, bitEstr);
    // Web crushing and slenderness only set bits; they do not enter the reported ratio.
    if (!alma) a->fallos |= KIR_FALLO_ALMA;
    const kir_entrada_barras_t *eIzq = a->supIzq >= 0 && a->supIzq < t->numSup ? &t->sup[a->supIzq] : NULL;
    const kir_entrada_barras_t *eDer =
        a->supDer >= 0 && a->supDer < kir_num_sup_der(t) ? &kir_sup_der(t)[a->supDer] : NULL;
    const kir_entrada_barras_t *eSup = eIzq != NULL && (eDer == NULL || eIzq->diam >= eDer->diam) ? eIzq : eDer;
    anclaje(a->inf >= 0 && a->inf < t->numInf ? &t->inf[a->inf] : NULL, eSup, s, m, a);
    flecha(longitud, tipoVano, inf / (s->b * canto_util(s)), s, m, a);
    return a->fallos == 0;
}
