// dmatacc.cpp - accessors of the materials record: strengths and moduli in
// t/m2, the bar stress, bar series and diameters, ties of columns, names.
//
// Departures, on purpose:
//   - dmater_fc_compresion_oblicua under codes 6 and 7: the suite's is 0.85
//     x 0.6 fcd (1 - fck / 2551); here 2 x 0.75 x 0.66 sqrt(f'c), the strut
//     of a shear at ACI 318-19's phi 0.66 sqrt(f'c) (22.5.1.2, phi 0.75 of
//     21.2.1), so that the walls' transverse shear strut limit
//     (dmater_cortante_max_bielas at 90 degrees) is the code's, because the
//     suite's let an ACI wall take about twice that.  The other codes keep
//     EHE-08 40.3's 0.6 fcd (1 - fck / 250 MPa).
#include "datmater.h"

#include <cmath>

#include "acero.h"
#include "acerolam.h"
#include "veassert.h"
#include "velkmsg.h"

#define MODULO_FUENTE "datmater.c (DATMATER)"

// Bounds-checked entry to the concretes table. The range is tested again after the assertion, so a
// bad index gives NULL even if execution goes on past ASERTO; callers turn that NULL into 0.
static const hormigon_t *s_horm(uint16_t indHorm)
{
    ASERTO(indHorm < DatMater.numHorms);
    if (indHorm >= DatMater.numHorms) return NULL;
    return &DatMater.hormigon[indHorm];
}

static const acero_t *s_acero(uint16_t indAcero)
{
    ASERTO(indAcero < DatMater.numAceros);
    if (indAcero >= DatMater.numAceros) return NULL;
    return &DatMater.acero[indAcero];
}

static BOOL s_aci(void)
{
    return DatMater.normaHorm == NORMA_ACI || DatMater.normaHorm == NORMA_ACI_CHILE;
}

// Accepts codes 1 to 7 and raises an internal error for others. Callers choose the fallback:
// dmater_fc_compresion_oblicua returns 0, dmater_fcv keeps a factor of 1.
static BOOL s_norma_valida(void)
{
    if (DatMater.normaHorm >= 1 && DatMater.normaHorm <= 7) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

/* ---------------------------------------------------------------- strengths and moduli */

double dmater_fcd(uint16_t indHorm)
{
    // The record holds strengths in kp/cm2, and the factor 10 turns them into t/m2, here and in
    // the accessors below. With fck 250 and gamma_c 1.5 the result is 1667 t/m2. A bad index gives
    // 0, so a caller that divides by the result must check it.
    const hormigon_t *h = s_horm(indHorm);
    return h ? h->fck / h->gamma_c * 10. : 0.;
}

double dmater_fck(uint16_t indHorm)
{
    const hormigon_t *h = s_horm(indHorm);
    return h ? h->fck * 10. : 0.;
}

// Design tensile strength: 0.45 fck^(2/3) (kp/cm2), times 0.9 under the
// codes 6 and 7, in t/m2.
double dmater_fct(uint16_t indHorm)
{
    const hormigon_t *h = s_horm(indHorm);
    if (h == NULL) return 0.;
    // cbrt(fck * fck) is fck^(2/3). For fck 250 that is 39.7, giving 17.9 kp/cm2 or 179 t/m2, and
    // 161 t/m2 with the 0.9.
    const double f = 0.45 * std::cbrt(h->fck * h->fck) * 10.;
    return DatMater.normaHorm == 6 || DatMater.normaHorm == 7 ? 0.9 * f : f;
}

// The column strength is the ordinary fcd times a reduction coefficient common to the whole
// record, so a bad index still comes out as 0.
double dmater_fcd_pilares(uint16_t indHorm)
{
    return dmater_fcd(indHorm) * DatMater.coefReductor_resistencia_horm_pilares;
}

double dmater_fyd(uint16_t indAcero)
{
    const acero_t *a = s_acero(indAcero);
    return a ? a->fyk / a->gamma_s * 10. : 0.;
}

double dmater_fyk(uint16_t indAcero)
{
    const acero_t *a = s_acero(indAcero);
    return a ? a->fyk * 10. : 0.;
}

double dmater_Es(uint16_t indAcero)
{
    const acero_t *a = s_acero(indAcero);
    if (a == NULL) return 0.;
    double Es = a->Es;
    // The bounds are in kp/cm2, the unit of the record, so the check has to come before the
    // conversion to t/m2.
    ASERTO(Es > 1.5e6 && Es < 2.5e6);
    return Es * 10.;
}

double dmater_Ec(uint16_t indHorm)
{
    const hormigon_t *h = s_horm(indHorm);
    if (h == NULL) return 0.;
    double Ec = h->Ec;
    ASERTO(Ec > 100000 && Ec < 600000);
    return Ec * 10.;
}

double dmater_fc_compresion_oblicua(uint16_t indHorm)
{
    const hormigon_t *h = s_horm(indHorm);
    if (h == NULL) return 0.;
    if (!s_norma_valida()) return 0.;
    // The root is taken in MPa because the 0.66 belongs to that unit, then the stress goes back to
    // kp/cm2 and t/m2. For fck 250: 24.5 MPa, root 4.95, times 0.99 is 4.90 MPa, about 500 t/m2.
    // The factor 2 cancels the 0.5 that dmater_cortante_max_bielas applies at 90 degrees.
    if (s_aci()) {
        const double MPA = 0.0980665;   // MPa per kp/cm2
        return 2. * 0.75 * 0.66 * std::sqrt(std::fmax(h->fck, 0.) * MPA) / MPA * 10.;
    }
    // fck is in kp/cm2 here, and 2551 kp/cm2 is 250 MPa. With fck 250 and gamma_c 1.5: 0.6 x 1667
    // x 0.902 = 902 t/m2.
    return 0.6 * dmater_fcd(indHorm) * (1. - h->fck / 2551.);
}

// Largest shear stress, in t/m2, that the struts allow for transverse bars at the given angle: the
// smaller of the strut term and 0.45 fcd. With the 902 and 1667 t/m2 of a 250 concrete, 90 degrees
// gives min(451, 750) = 451 and 45 degrees gives min(902, 750) = 750.
double dmater_cortante_max_bielas(double anguloArmadoTransversal_grad, uint16_t indHorm)
{
    ASERTO(45. <= anguloArmadoTransversal_grad);
    ASERTO(anguloArmadoTransversal_grad <= 90.);
    double cotg = 0.;
    // From 89.99 degrees up the cotangent is taken as exactly 0, so vertical ties carry no
    // rounding residue from the tangent. The constant converts degrees to radians.
    if (anguloArmadoTransversal_grad < 89.99) cotg = 1. / std::tan(anguloArmadoTransversal_grad * 0.017453292);
    double Vcu = 1. + cotg;
    ASERTO(Vcu > 0.);
    double a = 0.5 * Vcu * dmater_fc_compresion_oblicua(indHorm);
    double b = 0.45 * dmater_fcd(indHorm);
    return a < b ? a : b;
}

double dmater_fcv(uint16_t indHorm)
{
    const hormigon_t *h = s_horm(indHorm);
    if (h == NULL) return 0.;
    double b = 1.;
    // Same expression as dmater_fct, but the code number is validated first; an invalid one raises
    // the internal error and goes on with factor 1.
    if (s_norma_valida()) b = s_aci() ? 0.9 : 1.;
    return std::pow(h->fck, 2. / 3.) * 10. * b * 0.45;
}

/* ---------------------------------------------------------------- bar stress */

double dmater_fyd_barra_kp_cm2(int tipo_barras, uint16_t indice)
{
    // The meaning of indice depends on tipo_barras: a steel of DatMater for BARR_BARRAS, an anchor
    // bolt of the acerolam module otherwise. Unlike dmater_fyd, the result stays in kp/cm2.
    if (tipo_barras == BARR_BARRAS) {
        const acero_t *a = s_acero(indice);
        return a ? a->fyk / a->gamma_s : 0.;
    }
    ASERTO(tipo_barras == 0);
    return acerolam_limite_elastico_perno_anclaje_kp_cm2(indice) / acerolam_minoracion_resistencia_perno_anclaje(indice);
}

// Stress of a bar or anchor bolt at a given strain, in t/m2. The concrete index is needed too,
// because its Ec goes into the stress-strain functions. On a bad concrete or steel index the
// function returns 0 before reaching relacion, which keeps the caller's value.
double dmater_tension_barra(int tipo_barras, uint16_t indice, uint16_t indHorm, double deformacion,
                            int tipo_norma, double *relacion)
{
    const hormigon_t *h = s_horm(indHorm);
    if (h == NULL) return 0.;
    int formato = 1;
    // A nonzero tipo_norma selects format 2 of the stress-strain functions; TIPO_TA is the one
    // nonzero value expected.
    if (tipo_norma != 0) {
        ASERTO(tipo_norma == TIPO_TA);
        formato = 2;
    }
    double fyd, sigma;
    if (tipo_barras == BARR_BARRAS) {
        ASERTO(indice < DatMater.numAceros);
        if (indice >= DatMater.numAceros) return 0.;
        const acero_t *a = &DatMater.acero[indice];
        fyd = a->fyk / a->gamma_s;
        sigma = acero_tension_deformacion(DatMater.normaHorm, a->Es, formato, DatMater.coefCompatibilizacion_TA,
                                          h->Ec, fyd, a->tipo, deformacion);
    } else {
        ASERTO_TEXTO(tipo_barras == 0, "tipo_barras == BARR_BARRAS");
        fyd = acerolam_limite_elastico_perno_anclaje_kp_cm2(indice) / acerolam_minoracion_resistencia_perno_anclaje(indice);
        // Bolts have no entry in the steels table, so their modulus comes from acerolam and 0
        // stands where bars pass a->tipo.
        sigma = acero_tension_perno(DatMater.normaHorm, acerolam_modulo_elasticidad_perno_kp_cm2(), formato,
                                    DatMater.coefCompatibilizacion_TA, h->Ec, fyd, 0, deformacion);
    }
    // relacion is optional and receives sigma / fyd, limited on the side of the strain's sign:
    // 1.02 at a positive strain is reported as 1. The returned stress is not limited with it.
    if (relacion != NULL) {
        double r = fyd != 0. ? sigma / fyd : 0.;
        if (deformacion >= 0. && r > 1.) r = 1.;
        if (deformacion < 0. && r < -1.) r = -1.;
        *relacion = r;
    }
    return sigma * 10.;
}

/* ---------------------------------------------------------------- bar series and diameters */

const serie_diametros_t *dmater_serie_diametros_acero(uint16_t indAcero)
{
    const acero_t *a = s_acero(indAcero);
    return a ? &DatMater.serie[a->serie] : NULL;
}

// indDiam counts within the series of that steel, not among the absolute diameters. The steel is
// checked first because its series supplies the limit for indDiam.
const diametro_t *dmater_diametro_acero(uint16_t indAcero, uint16_t indDiam)
{
    const acero_t *a = s_acero(indAcero);
    if (a == NULL) return NULL;
    uint16_t serie = a->serie;
    ASERTO(indDiam < DatMater.serie[serie].numDiams);
    if (indDiam >= DatMater.serie[serie].numDiams) return NULL;
    return &DatMater.serie[serie].diam[indDiam];
}

const char *dmater_nombre_acero_dif(uint16_t indAcero, uint16_t indDiam)
{
    // This call serves as the range check of both indices, so it must precede the direct indexing
    // in the next statement.
    if (dmater_diametro_acero(indAcero, indDiam) == NULL) return "";
    return DatMater.aceroDif[DatMater.acero[indAcero].indAceroDif[indDiam]].nombre;
}

// Goes from a diameter within a steel's series to its absolute number; dmater_diametro_abs goes
// the other way. A bad pair returns 0, which is also the number of the first absolute diameter.
uint16_t dmater_ind_diam_abs(uint16_t indAcero, uint16_t indDiam)
{
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    if (d == NULL) return 0;
    uint16_t indDiamAbs = d->indDiamAbs;
    ASERTO(indDiamAbs < DatMater.numDiamsAbs);
    return indDiamAbs;
}

const diametro_t *dmater_diametro_abs(uint16_t indDiamAbs)
{
    ASERTO(indDiamAbs < DatMater.numDiamsAbs);
    if (indDiamAbs >= DatMater.numDiamsAbs) return NULL;
    // Each absolute diameter stores a series and a position in it, and both are checked before
    // they are used as indices.
    uint16_t serie = DatMater.diamAbs[indDiamAbs].serie, indDiam = DatMater.diamAbs[indDiamAbs].indDiam;
    ASERTO(serie < DatMater.numSeries);
    if (serie >= DatMater.numSeries) return NULL;
    ASERTO(indDiam < DatMater.serie[serie].numDiams);
    if (indDiam >= DatMater.serie[serie].numDiams) return NULL;
    return &DatMater.serie[serie].diam[indDiam];
}

static const diametro_t *s_entrada(const serie_diametros_t *diametros, uint16_t indice)
{
    ASERTO_PUNTERO(diametros);
    if (diametros == NULL) return NULL;
    ASERTO(indice < diametros->numDiams);
    if (indice >= diametros->numDiams) return NULL;
    return &diametros->diam[indice];
}

double dmater_diam_mm_diametro(const serie_diametros_t *diametros, uint16_t indice)
{
    const diametro_t *d = s_entrada(diametros, indice);
    return d ? d->diametro_mm : 0.;
}

double dmater_area_m2_diametro(const serie_diametros_t *diametros, uint16_t indice)
{
    const diametro_t *d = s_entrada(diametros, indice);
    return d ? d->area_m2 : 0.;
}

const char *dmater_nombre_diametro(const serie_diametros_t *diametros, uint16_t indice)
{
    const diametro_t *d = s_entrada(diametros, indice);
    return d ? d->nombre : "";
}

uint16_t dmater_ind_diam_area_min(uint16_t indAcero, double area)
{
    const acero_t *a = s_acero(indAcero);
    if (a == NULL) return 0;
    ASERTO(DatMater.acero[indAcero].serie < DatMater.numSeries);
    if (a->serie >= DatMater.numSeries) return 0;
    const serie_diametros_t *s = &DatMater.serie[a->serie];
    uint16_t mayor = 0;
    for (uint16_t i = 0; i < s->numDiams; i++) {
        // Returns the first bar in table order that reaches the area, so it is the smallest one if
        // the series ascends. With bars of 8, 10 and 12 mm (0.50, 0.79 and 1.13 cm2), a demand of
        // 0.00008 m2 gives index 2.
        if (s->diam[i].area_m2 >= area) return i;
        if (s->diam[i].area_m2 > s->diam[mayor].area_m2) mayor = i;
    }
    ERROR_INTERNO();
    return mayor;   // the largest bar, never an index outside the series
}

BOOL dmater_utilizable_en_pilares(uint16_t indAcero, uint16_t indDiam)
{
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    return d ? (d->utilizable_en_pilares ? CIERTO : FALSO) : FALSO;
}

BOOL dmater_utilizable_en_pantallas(uint16_t indAcero, uint16_t indDiam)
{
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    return d ? (d->utilizable_en_pantallas ? CIERTO : FALSO) : FALSO;
}

/* ---------------------------------------------------------------- ties of columns */

static const datos_pil_t *s_datos_pil(uint16_t indAcero, uint16_t indDiam)
{
    // Shared by the tie accessors below. NULL means a bad index pair or a diameter without column
    // data, and those accessors answer 0 for both.
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    if (d == NULL) return NULL;
    ASERTO_TEXTO(d->utilizable_en_pilares == CIERTO || d->utilizable_en_pantallas == CIERTO,
                 "DatMater.serie[serie].diam[indDiam].utilizable_en_pilares == CIERTO || "
                 "DatMater.serie[serie].diam[indDiam].utilizable_en_pantallas == CIERTO");
    ASERTO_TEXTO(d->datosPil != NULL, "DatMater.serie[serie].diam[indDiam].datosPil != NULL");
    return d->datosPil;
}

double dmater_estr_pilares_sep_max_cm(uint16_t indAcero, uint16_t indDiam)
{
    const datos_pil_t *p = s_datos_pil(indAcero, indDiam);
    return p ? p->sep_max_cm : 0.;
}

double dmater_estr_pilares_factor_lado(uint16_t indAcero, uint16_t indDiam)
{
    const datos_pil_t *p = s_datos_pil(indAcero, indDiam);
    return p ? p->factor_sep_lado_min : 0.;
}

double dmater_estr_pilares_factor_nucleo(uint16_t indAcero, uint16_t indDiam)
{
    const datos_pil_t *p = s_datos_pil(indAcero, indDiam);
    return p ? p->factor_sep_nucleo_min : 0.;
}

uint16_t dmater_ind_diam_estr_min(uint16_t indAcero, uint16_t indAceroEstr, uint16_t indDiam)
{
    ASERTO(indAceroEstr < DatMater.numAceros);
    if (indAceroEstr >= DatMater.numAceros) return 0;
    const datos_pil_t *p = s_datos_pil(indAcero, indDiam);
    // The minimum tie table of the longitudinal bar is indexed by the series of the tie steel, so
    // two tie steels of one series get the same answer. That is why indAceroEstr is checked before
    // it is used.
    return p ? p->indDiamEstrMin[DatMater.acero[indAceroEstr].serie] : 0;
}

/* ---------------------------------------------------------------- names */

const char *dmater_nombre_tipo_material(int tipo)
{
    // tipo is used directly as the message number in the catalogue, so messages 0 to 4 must keep
    // the order of the material types.
    ASERTO(tipo >= 0 && tipo <= 4);
    if (tipo < 0 || tipo > 4) return "";
    return msg_texto(DATMATER_CATALOGO, (uint16_t)tipo);
}
