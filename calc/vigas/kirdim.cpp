#define MODULO_FUENTE "kirdim (KIRVO)"
#include "kirdim.h"

#include <cmath>

#include "veassert.h"

#define ES_T_M2 (2.0e8 / 9.81)        // 200 GPa in t/m2
#define T_M2_POR_MPA (1000. / 9.81)
#define FYA_MAX (400. * T_M2_POR_MPA)

double kir_area_barras(const kir_entrada_barras_t *e) { return e->num * M_PI * e->diam * e->diam / 4.; }

double kir_area_estribos(const kir_entrada_estribos_t *e)
{
    return e->sep > 0. ? e->ramas * M_PI * e->diam * e->diam / 4. / e->sep : 0.;
}

static double fcd(const kir_material_t *m) { return m->fck / m->gamma_c; }
static double fyd(const kir_material_t *m) { return m->fyk / m->gamma_s; }
static double canto_util(const kir_seccion_t *s) { return s->h - s->rec; }

double kir_area_flexion(double md, const kir_seccion_t *s, const kir_material_t *m, double *compresion)
{
    if (compresion != NULL) *compresion = 0.;
    if (md <= 0.) return 0.;
    const double d = canto_util(s), fc = 0.85 * fcd(m), fy = fyd(m);
    const double ylim = 0.8 * 0.0035 * d / (0.0035 + fy / ES_T_M2);
    const double mlim = fc * s->b * ylim * (d - ylim / 2.);
    if (md <= mlim) {
        const double y = d * (1. - sqrt(1. - 2. * md / (fc * s->b * d * d)));
        return fc * s->b * y / fy;
    }
    const double a2 = (md - mlim) / (fy * (d - s->rec));
    if (compresion != NULL) *compresion = a2;
    return fc * s->b * ylim / fy + a2;
}

static double rho_min(const kir_material_t *m) { return m->fyk >= 50000. ? 0.0028 : 0.0033; }

static double minimo(BOOL traccion, const kir_seccion_t *s, const kir_material_t *m)
{
    const double geom = rho_min(m) * s->b * s->h;
    return traccion ? fmax(geom, 0.04 * fcd(m) * s->b * s->h / fyd(m)) : 0.3 * geom;
}

static int elige_barras(int num, const kir_entrada_barras_t *e, double area)
{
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
    demandas_t d = {0., 0., 0., 0., fmax(fabs(env->tmax), fabs(env->tmin))};
    for (int i = 0; i < KIR_SECCIONES; i++) {
        d.mInf = fmax(d.mInf, env->mmax[i]);
        if (i <= 7) d.mIzq = fmax(d.mIzq, -env->mmin[i]);
        if (i >= 7) d.mDer = fmax(d.mDer, -env->mmin[i]);
        d.v = fmax(d.v, fmax(fabs(env->vmax[i]), fabs(env->vmin[i])));
    }
    return d;
}

// Shear and torsion: the stirrup area per length needed (all legs) and the
// longitudinal torsion area; FALSO when the web crushes.
static BOOL cortante_torsion(double vd, double td, double asInf, const kir_seccion_t *s, const kir_material_t *m,
                             double *aswS, double *al)
{
    const double d = canto_util(s), fc = fcd(m), fya = fmin(fyd(m), FYA_MAX);
    const double vu1 = 0.3 * fc * s->b * d;
    const double rho = fmin(asInf / (s->b * d), 0.02);
    const double xi = fmin(1. + sqrt(0.2 / d), 2.);
    const double fckMpa = m->fck / T_M2_POR_MPA;
    const double vcu = 0.15 / m->gamma_c * xi * cbrt(100. * rho * fckMpa) * s->b * d * T_M2_POR_MPA;
    const double he = s->b * s->h / (2. * (s->b + s->h));
    const double ae = (s->b - he) * (s->h - he), ue = 2. * ((s->b - he) + (s->h - he));
    const double tu1 = 0.72 * fc * ae * he;
    double a = fmax(vd - vcu, 0.) / (0.9 * d * fya);
    a = fmax(a, 0.02 * fc * s->b / fya);
    const double at = td / (2. * ae * fya);
    *aswS = a + 2. * at;
    *al = td * ue / (2. * ae * fyd(m));
    return vd / vu1 + td / tu1 <= 1. + 1e-12;
}

double kir_anclaje(double diam, const kir_material_t *m)
{
    const double fckMpa = m->fck / T_M2_POR_MPA, fykMpa = m->fyk / T_M2_POR_MPA;
    static const double mB500[] = {1.5, 1.3, 1.2, 1.1, 1.0}, mB400[] = {1.2, 1.0, 0.9, 0.8, 0.7};
    const int k = fckMpa <= 25.5 ? 0 : fckMpa <= 30.5 ? 1 : fckMpa <= 35.5 ? 2 : fckMpa <= 40.5 ? 3 : 4;
    const double mm = (fykMpa >= 450. ? mB500 : mB400)[k];
    const double phi = diam * 1000.;
    return fmax(mm * phi * phi, fykMpa / 20. * phi) / 1000.;
}

static void anclaje(const kir_entrada_barras_t *e, const kir_material_t *m, kir_armado_t *a)
{
    a->lb = kir_anclaje(e->diam, m);
    a->solape = 1.4 * a->lb;
}

static void flecha(double longitud, int tipoVano, double rho, const kir_seccion_t *s, kir_armado_t *a)
{
    static const double fuerte[] = {14., 18., 20., 6.}, debil[] = {20., 26., 30., 8.};
    const int k = tipoVano >= KIR_VANO_APOYADO && tipoVano <= KIR_VOLADIZO ? tipoVano : KIR_VANO_APOYADO;
    a->esbeltez = longitud / canto_util(s);
    a->esbeltezMax = (rho >= 0.01 ? fuerte : debil)[k];
    if (a->esbeltez > a->esbeltezMax + 1e-9) a->fallos |= KIR_FALLO_FLECHA;
}

/* ---------------------------------------------------------------- design */

void kir_dimensiona(const kir_envolvente_t *env, double longitud, int tipoVano, const kir_seccion_t *s,
                    const kir_material_t *m, const kir_tablas_t *t, kir_armado_t *a)
{
    ASERTO_PUNTERO(a);
    *a = kir_armado_t{};
    a->inf = a->supIzq = a->supDer = a->estr = -1;
    const demandas_t dm = demandas(env);
    double cInf = 0., cIzq = 0., cDer = 0., aswS = 0., al = 0.;
    if (!cortante_torsion(dm.v, dm.t, 0., s, m, &aswS, &al)) a->fallos |= KIR_FALLO_ALMA;
    a->asInf = fmax(kir_area_flexion(dm.mInf, s, m, &cInf), minimo(dm.mInf > 0., s, m)) + al / 2.;
    double izq = kir_area_flexion(dm.mIzq, s, m, &cIzq), der = kir_area_flexion(dm.mDer, s, m, &cDer);
    a->asSupIzq = fmax(fmax(izq, cInf), minimo(dm.mIzq > 0., s, m)) + al / 2.;
    a->asSupDer = fmax(fmax(der, cInf), minimo(dm.mDer > 0., s, m)) + al / 2.;
    a->asInf = fmax(a->asInf, fmax(cIzq, cDer) + al / 2.);
    // the shear's concrete part with the bottom bars found
    cortante_torsion(dm.v, dm.t, a->asInf, s, m, &aswS, &al);
    a->aswS = aswS;
    if (a->asInf + fmax(a->asSupIzq, a->asSupDer) > 0.04 * s->b * s->h) a->fallos |= KIR_FALLO_MAXIMA;
    a->inf = elige_barras(t->numInf, t->inf, a->asInf);
    a->supIzq = elige_barras(t->numSup, t->sup, a->asSupIzq);
    a->supDer = elige_barras(kir_num_sup_der(t), kir_sup_der(t), a->asSupDer);
    if (a->inf < 0) a->fallos |= KIR_FALLO_INF;
    if (a->supIzq < 0) a->fallos |= KIR_FALLO_SUP;
    if (a->supDer < 0) a->fallos |= KIR_FALLO_SUP_DER;
    const double sepMax = fmin(0.75 * canto_util(s), 0.60);
    for (int i = 0; i < t->numEstr && a->estr < 0; i++)
        if (t->estr[i].sep <= sepMax + 1e-12 && kir_area_estribos(&t->estr[i]) >= aswS - 1e-12) a->estr = i;
    if (a->estr < 0) a->fallos |= dm.t > 0. ? KIR_FALLO_TORSION : KIR_FALLO_CORTANTE;
    if (a->inf >= 0) anclaje(&t->inf[a->inf], m, a);
    const double asReal = a->inf >= 0 ? kir_area_barras(&t->inf[a->inf]) : a->asInf;
    flecha(longitud, tipoVano, asReal / (s->b * canto_util(s)), s, a);
}

/* ---------------------------------------------------------------- check */

// The moment a face's bars take (no compression bars counted).
static double momento_ultimo(double as, const kir_seccion_t *s, const kir_material_t *m)
{
    const double y = as * fyd(m) / (0.85 * fcd(m) * s->b), d = canto_util(s);
    return as * fyd(m) * (d - fmin(y, d) / 2.);
}

static void cociente(kir_armado_t *a, double demanda, double capacidad, uint16_t bit)
{
    if (demanda <= 0.) return;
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
    const double inf = a->inf >= 0 && a->inf < t->numInf ? kir_area_barras(&t->inf[a->inf]) : 0.;
    const double izq = a->supIzq >= 0 && a->supIzq < t->numSup ? kir_area_barras(&t->sup[a->supIzq]) : 0.;
    const double der =
        a->supDer >= 0 && a->supDer < kir_num_sup_der(t) ? kir_area_barras(&kir_sup_der(t)[a->supDer]) : 0.;
    cociente(a, dm.mInf, momento_ultimo(inf, s, m), KIR_FALLO_INF);
    cociente(a, dm.mIzq, momento_ultimo(izq, s, m), KIR_FALLO_SUP);
    cociente(a, dm.mDer, momento_ultimo(der, s, m), KIR_FALLO_SUP_DER);
    double aswS = 0., al = 0.;
    const BOOL alma = cortante_torsion(dm.v, dm.t, inf, s, m, &aswS, &al);
    a->aswS = aswS;
    const double estr = a->estr >= 0 && a->estr < t->numEstr ? kir_area_estribos(&t->estr[a->estr]) : 0.;
    cociente(a, aswS, estr, dm.t > 0. ? KIR_FALLO_TORSION : KIR_FALLO_CORTANTE);
    if (!alma) a->fallos |= KIR_FALLO_ALMA;
    if (a->inf >= 0 && a->inf < t->numInf) anclaje(&t->inf[a->inf], m, a);
    flecha(longitud, tipoVano, inf / (s->b * canto_util(s)), s, a);
    return a->fallos == 0;
}
