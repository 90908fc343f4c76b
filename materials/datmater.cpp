// datmater.cpp - reading and freeing the materials record; laps and
// anchorages.  The accessors are in dmatacc.cpp.
#include "datmater.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acerolam.h"
#include "defmath.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Loads the concrete and cold-formed steel tables of a code into the global DatMater, derives lap
// and anchorage lengths, and frees it all again. s_carga drives both loads: it frees the old part,
// opens the file, marks the code as loaded and hands the stream to a reader that returns FALSO at
// the first failed check. The concrete reader ends by filling, per compatible steel and concrete
// and per diameter, a row of lengths in whole centimetres, read from the file or computed by
// formula. The query functions at the end look up those rows, so a code must be loaded first.
#define MODULO_FUENTE "datmater.c (DATMATER)"

// Shared by the readers that fill it, the releases that empty it and the queries. normaHorm and
// normaAceroConf hold the code loaded in each part, 0 meaning none. Indices are kept 0-based here
// although several are 1-based in the files.
datmater_t DatMater;

// A content check of a reader: reports the text and ends the reading step
// with FALSO, so that the caller frees the part being read.
#define EXIGE(c, texto) do { if (!(c)) { error_aserto((texto), MODULO_FUENTE, __LINE__); return FALSO; } } while (0)

/* ---------------------------------------------------------------- freeing */

static void s_libera_cadena(char **c)
{
    // The pointer is cleared after the release, so a second pass over the same record finds
    // nothing to free.
    if (*c != NULL) cad_libera(*c);
    *c = NULL;
}

// comprobar: the part was fully read, so every table the record names must
// be there; a part left half read after a failed check is freed quietly.
static void s_libera_hormigon(BOOL comprobar)
{
    datmater_t &d = DatMater;
    // A quiet call with nothing loaded ends here. After a reading stopped midway normaHorm is
    // still set, so the release goes on and tests each pointer.
    if (d.normaHorm == 0 && !comprobar && d.hormigon == NULL && d.acero == NULL && d.serie == NULL)
        return;
    d.normaHorm = 0;
    if (comprobar) ASERTO(DatMater.hormigon != NULL);
    if (d.hormigon != NULL) {
        for (uint16_t i = 0; i < d.numHorms; i++) {
            s_libera_cadena(&d.hormigon[i].nombre);
            s_libera_cadena(&d.hormigon[i].texto);
        }
        mem_free(d.hormigon);
        d.hormigon = NULL;
    }
    if (comprobar) ASERTO(DatMater.aceroDif != NULL);
    if (d.aceroDif != NULL) {
        for (uint16_t i = 0; i < d.numAcerosDif; i++) s_libera_cadena(&d.aceroDif[i].nombre);
        mem_free(d.aceroDif);
        d.aceroDif = NULL;
    }
    if (d.mat_acero != NULL) {
        for (uint16_t i = 0; i < d.numAceros; i++) {
            if (comprobar) ASERTO(DatMater.mat_acero[i].hormigon != NULL);
            mat_acero_horm_t *h = d.mat_acero[i].hormigon;
            // A steel whose row of concretes was not allocated yet has nothing inside to free.
            if (h == NULL) continue;
            for (uint16_t j = 0; j < d.numHorms; j++) {
                if (comprobar) {
                    // The reader gives a compatible pair both tables and an incompatible pair
                    // neither, so compatibilidad alone tells which pointers may be followed.
                    if (h[j].compatibilidad) {
                        ASERTO(DatMater.mat_acero[i].hormigon[j].diametro != NULL);
                        ASERTO(DatMater.mat_acero[i].hormigon[j].cuanmin != NULL);
                    } else {
                        ASERTO(DatMater.mat_acero[i].hormigon[j].diametro == NULL);
                        ASERTO(DatMater.mat_acero[i].hormigon[j].cuanmin == NULL);
                    }
                }
                if (h[j].diametro != NULL) mem_free(h[j].diametro);
                if (h[j].cuanmin != NULL) mem_free(h[j].cuanmin);
            }
            mem_free(h);
        }
        mem_free(d.mat_acero);
        d.mat_acero = NULL;
    }
    if (comprobar) ASERTO(DatMater.acero != NULL);
    if (d.acero != NULL) {
        for (uint16_t i = 0; i < d.numAceros; i++) {
            s_libera_cadena(&d.acero[i].nombre);
            if (d.acero[i].indAceroDif != NULL) mem_free(d.acero[i].indAceroDif);
        }
        mem_free(d.acero);
        d.acero = NULL;
    }
    if (d.serie != NULL) {
        for (uint16_t s = 0; s < d.numSeries; s++) {
            serie_diametros_t *serie = &d.serie[s];
            if (serie->diam == NULL) continue;
            for (uint16_t i = 0; i < serie->numDiams; i++) {
                diametro_t *di = &serie->diam[i];
                s_libera_cadena(&di->nombre);
                if (comprobar) {
                    // datosPil exists exactly for the diameters usable in columns or walls; code
                    // that sets either flag must allocate it too.
                    if (di->utilizable_en_pilares || di->utilizable_en_pantallas) ASERTO_TEXTO(di->datosPil != NULL, "serie[s].diam[i].datosPil != NULL");
                    else ASERTO_TEXTO(di->datosPil == NULL, "serie[s].diam[i].datosPil == NULL");
                }
                if (di->datosPil != NULL) {
                    // The inner array goes first, as its pointer is lost once datosPil is freed.
                    if (di->datosPil->indDiamEstrMin != NULL) mem_free(di->datosPil->indDiamEstrMin);
                    mem_free(di->datosPil);
                }
            }
            mem_free(serie->diam);
        }
        mem_free(d.serie);
        d.serie = NULL;
    }
    if (comprobar) ASERTO(DatMater.diamAbs != NULL);
    if (d.diamAbs != NULL) mem_free(d.diamAbs);
    d.diamAbs = NULL;
    d.numDiamsAbs = 0;
    if (comprobar) ASERTO(DatMater.CuantiaGeoPilaresPorAcero_SinAccDin != NULL);
    if (d.CuantiaGeoPilaresPorAcero_SinAccDin != NULL) mem_free(d.CuantiaGeoPilaresPorAcero_SinAccDin);
    if (comprobar) ASERTO(DatMater.CuantiaGeoPilaresPorAcero_ConAccDin != NULL);
    if (d.CuantiaGeoPilaresPorAcero_ConAccDin != NULL) mem_free(d.CuantiaGeoPilaresPorAcero_ConAccDin);
    d.CuantiaGeoPilaresPorAcero_SinAccDin = NULL;
    d.CuantiaGeoPilaresPorAcero_ConAccDin = NULL;
    // The counts are the loop bounds of the walks above, so they drop to 0 after the last table is
    // freed; clearing them earlier would leak the strings and inner tables.
    d.numHorms = 0;
    d.numAcerosDif = 0;
    d.numAceros = 0;
    d.numSeries = 0;
}

static void s_libera_conformado(BOOL comprobar)
{
    datmater_t &d = DatMater;
    // Returns when neither a code nor a table is present, so a first load, with nothing to
    // release, passes through without effect.
    if (d.normaAceroConf == 0 && d.aceroPerfilConf == NULL) return;
    if (comprobar) ASERTO(DatMater.aceroPerfilConf != NULL);
    if (d.aceroPerfilConf != NULL) {
        for (uint16_t i = 0; i < d.numAcerosPerfilConf; i++) {
            s_libera_cadena(&d.aceroPerfilConf[i].nombre);
            s_libera_cadena(&d.aceroPerfilConf[i].texto);
        }
        mem_free(d.aceroPerfilConf);
        d.aceroPerfilConf = NULL;
    }
    d.numAcerosPerfilConf = 0;
    d.normaAceroConf = 0;
}

// Releases with full checking the parts that hold a code and leaves both code numbers at 0, so the
// next load reads its file again even for the same code. The rolled steels are handed to
// acerolam_libera whatever the other parts hold.
void dmater_libera(void)
{
    if (DatMater.normaHorm != 0) s_libera_hormigon(CIERTO);
    if (DatMater.normaAceroConf != 0) s_libera_conformado(CIERTO);
    acerolam_libera();
}

/* ---------------------------------------------------------------- reading helpers */

static double s_factor_unidades(int sistema)
{
    // Strengths and moduli are kept in kp/cm2. Files of system 2 give them in MPa and are
    // multiplied by the factor; those of system 1 are taken as they come.
    return sistema == 2 ? DATMATER_FACTOR_MPA : 1.;
}

// Reads the "DN" or "EF" text of a steel; another text is taken as EF.
static int32_t s_lee_tipo_acero(FILE *f)
{
    char *t = txt_lee_cadena(f);
    int32_t tipo = EF;
    if (cad_cadenas_iguales(t, "DN")) tipo = DN;
    else ASERTO(cad_cadenas_iguales(t, "EF"));
    cad_libera(t);
    return tipo;
}

// Reads the first line, unit system and format version, and accepts system 1 or 2 with version 1.
// *sistema is written after both checks, so a refused file leaves the caller's value as it was.
static BOOL s_lee_cabecera(FILE *f, int *sistema)
{
    int sist = txt_lee_int(f);
    int version = txt_lee_int_ln(f);
    if (sist != 1 && sist != 2) {
        error_aserto("sist_unidades == 2", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    EXIGE(version == 1, "version == 1");
    *sistema = sist;
    return CIERTO;
}

/* ---------------------------------------------------------------- laps and anchorages of codes 5 to 7 */

static double s_max(double a, double b) { return a > b ? a : b; }

// Rounds to the nearest whole centimetre, halves upwards: 34.5 gives 35. Zero, negative and NaN
// lengths give 0, which the callers take as no length, and anything above 65535 is held there
// instead of wrapping.
static uint16_t s_redondea_longitud(double l)
{
    double r = std::floor(l + 0.5);
    if (!(r > 0.)) return 0;
    if (r > 65535.) return 65535;
    return (uint16_t)r;
}

// Basic anchorage length lb of a position.
static double s_lb(int32_t norma, int posicion, double fi, double fcd, double fyd, double k, uint16_t g)
{
    // An unknown position is reported and then computed as position I, so the caller still gets a
    // length.
    if (posicion != POS_I && posicion != POS_II) {
        error_aserto("posicion_anclaje == POS_I", MODULO_FUENTE, __LINE__);
        posicion = POS_I;
    }
    double fic = fi / 10.;
    if (norma == 5) {
        double fcd_m = fcd / DATMATER_FACTOR_MPA, fyd_m = fyd / DATMATER_FACTOR_MPA, k_m = k / DATMATER_FACTOR_MPA;
        // g is the 0-based place of the grade in aceroDif, so the order of the grades in the file
        // decides the formula: the first two use the square root of fcd, the others fcd to the
        // power 2/3.
        double r = (g == 0 || g == 1) ? std::sqrt(fcd_m) : std::cbrt(fcd_m * fcd_m);
        double lb = (fi / 10. / 4.) * fyd_m / (k_m * r);
        if (posicion == POS_II) lb *= 1.5;
        // lb is in cm and fi in mm, so fi taken as a number of cm is ten diameters: a 16 mm bar
        // needs at least 16 cm.
        lb = s_max(lb, fi);
        return s_max(lb, 10.);
    }
    if (norma == NORMA_ACI || norma == NORMA_ACI_CHILE) {
        // ACI 318-19 table 25.4.2.3, clear spacing at least 2 db and cover at
        // least db (slab bars): ld = fy psi_t psi_e psi_g / (2.1 lambda
        // sqrt(f'c)) db for No. 19 and smaller, 1.7 for No. 22 and larger (SI);
        // uncoated bars (psi_e 1), normal-weight concrete (lambda 1); psi_t
        // 1.3 in position II; psi_g by grade (25.4.2.5); sqrt(f'c) at most
        // 8.3 MPa (25.4.1.4); at least 300 mm (25.4.2.1).
        const double fy = fyd / DATMATER_FACTOR_MPA;
        const double raiz_fc = std::fmin(std::sqrt(fcd / DATMATER_FACTOR_MPA), 8.3);
        // A zero strength would divide by zero below; the 0 returned makes s_calcula_anclajes stop
        // with its "anclaje > 0" check.
        if (!(raiz_fc > 0.)) return 0.;
        const double psi_g = fy <= 420. + 1e-6 ? 1.0 : fy <= 550. + 1e-6 ? 1.15 : 1.3;
        // With fyd 420 MPa and fcd 25 MPa a 16 mm bar gives 420 / (2.1 x 5) = 40 diameters, 64 cm,
        // and 83.2 cm in position II.
        double lb = fy * psi_g / ((fi < 22. ? 2.1 : 1.7) * raiz_fc) * fic;
        if (posicion == POS_II) lb *= 1.3;
        return s_max(lb, 30.);
    }
    ERROR_INTERNO();
    return 0.;
}

// Development length of a hooked bar, codes 6 and 7, in cm.  ACI 318-19
// 25.4.3.1 in SI: ldh = fy psi_e psi_r psi_o psi_c / (23 lambda sqrt(f'c))
// db^1.5, uncoated (psi_e 1), normal weight (lambda 1), no confining bars
// known (psi_r 1.6), no side cover known (psi_o 1.25), psi_c = f'c/105 + 0.6
// below 40 MPa and 1 from it; sqrt(f'c) at most 8.3 MPa (25.4.1.4); at least
// 8 db and 150 mm.  Never below the ACI 318-05 12.5.2 length 0.24 fy /
// sqrt(f'c) db (318 fy / (4200 sqrt(f'c)) db in kp/cm2), which is the longer
// of the two for thin bars in weak concrete (a 10 mm bar in f'c 25 MPa).
static double s_ldh_aci(double fi, double fcd, double fyd)
{
    const double fc = fcd / DATMATER_FACTOR_MPA, fy = fyd / DATMATER_FACTOR_MPA;
    if (!(fc > 0.) || !(fi > 0.)) return 0.;
    const double raiz_fc = std::fmin(std::sqrt(fc), 8.3);
    const double psi_c = fc < 40. ? fc / 105. + 0.6 : 1.0;
    // fi * sqrt(fi) is the diameter to the power 1.5 in mm, so the result is in mm and is divided
    // by 10 below. For a 10 mm bar, fc 25 and fy 420 MPa, it gives about 19.4 cm against about
    // 20.3 cm from the second formula, which then governs.
    const double ldh_mm = fy * 1.6 * 1.25 * psi_c / (23. * raiz_fc) * fi * std::sqrt(fi);
    const double fic = fi / 10.;
    // This formula takes fcd and fyd as passed, in kp/cm2, and the diameter in cm; putting the MPa
    // values fc and fy here would change the result.
    const double ldh_318_05 = 318. * fic / std::sqrt(fcd) * fyd / 4200.;
    return s_max(s_max(s_max(ldh_mm / 10., ldh_318_05), 8. * fic), 15.);
}

double dmater_long_calculada(int32_t norma, int tipo, double fi, double fcd, double fyd, double k, uint16_t g)
{
    if (norma != 5 && norma != NORMA_ACI && norma != NORMA_ACI_CHILE) {
        ERROR_INTERNO();
        return 0.;
    }
    BOOL aci = norma != 5;
    double fic = fi / 10.;
    // fyd stands in the place of fyk and the concrete strength is 0. Neither affects the result,
    // because for codes 5 to 7 dmater_solape_calculado uses them just for compression laps of the
    // two ACI codes.
    if (tipo < 0)   // lap: in tension, every bar lapped at one section
        return dmater_solape_calculado(norma, s_lb(norma, POS_I, fi, fcd, fyd, k, g), fi, fyd, 0., CIERTO, 1., CIERTO);
    int pos = tipo < 5 ? POS_I : POS_II;
    switch (tipo % 5) {
    case 0:
        return s_lb(norma, pos, fi, fcd, fyd, k, g);
    case 1:
        // Kind 1 is the minimum anchorage: a fixed 30 cm for the ACI codes. For code 5 it is the
        // largest of a third of the basic length, ten diameters and 10 cm, so lb 44 cm with a 10
        // mm bar gives 14.7 cm.
        if (aci) return 30.;
        return s_max(s_max(s_lb(norma, pos, fi, fcd, fyd, k, g) / 3., 10. * fic), 10.);
    case 2:
        if (aci) return s_ldh_aci(fi, fcd, fyd);
        else {
            double lb = s_lb(norma, pos, fi, fcd, fyd, k, g);
            // The hook shortens the straight length by n diameters, 10 for the third and fourth
            // grades and 15 for the rest. With lb 44 cm, a 10 mm bar and g 0 this is 44 - 15 = 29
            // cm, above the minima of 14.7 and 10 cm.
            double n = (g == 2 || g == 3) ? 10. : 15.;
            return s_max(s_max(s_max(lb - n * fic, lb / 3.), 10. * fic), 10.);
        }
    case 3: {
        // tipo - 1 is kind 2 in the same position (3 calls 2, 8 calls 7). It is rounded first, so
        // that this minimum derives from the whole centimetres stored in the table for kind 2.
        double k2 = s_redondea_longitud(dmater_long_calculada(norma, tipo - 1, fi, fcd, fyd, k, g));
        if (aci) return s_max(s_max(8. * fic, 15.), k2);
        return s_max(s_max(k2 / 3., 10. * fic), 10.);
    }
    default: {   // hook
        if (aci) {
            // The ACI hook depends on the diameter alone: a 16 mm bar gives 16 x 1.6 = 25.6 cm.
            // Bars above 57.33 mm are reported but still get 18 diameters.
            if (fi <= 25.4) return 16. * fic;
            if (fi < 43.) return 17. * fic;
            ASERTO_TEXTO(fi <= 57.33, "fi_mm <= 57.33");
            return 18. * fic;
        }
        // Indexed by the grade's place g: t_fino serves bars under 19 mm and t_grueso the thicker
        // ones. A sixth grade in the file would need a further column in both tables.
        static const double t_fino[5] = {2., 2., 2.5, 2.5, 3.};
        static const double t_grueso[5] = {2.5, 2.5, 4., 4., 4.};
        if (g >= 5) {
            error_aserto("indAceroDif < 5", MODULO_FUENTE, __LINE__);
            g = 4;
        }
        double t = fic < 1.9 ? t_fino[g] : t_grueso[g];
        // A 16 mm bar of the first grade gives (9 + 2) x 1.6 = 17.6 cm before redondea_arriba_int.
        return redondea_arriba_int((9. + t) * fic);
    }
    }
}

/* ---------------------------------------------------------------- anchorages of codes 1 to 4 */

static double s_mpa(double kp_cm2) { return kp_cm2 / DATMATER_FACTOR_MPA; }

// Bars of a yield strength up to 250 MPa are the smooth ones of the series
// (REBAP's A235, CIRSOC's AL-220); every other bar is ribbed.
static BOOL s_lisa(double fyk_mpa) { return fyk_mpa <= 250. + 1e-6; }

// EHE-08 table 69.5.1.2.a: m by the concrete's fck (25 to 50 MPa) for B 400 and B 500.
static double s_m_ehe(double fck_mpa, double fyk_mpa)
{
    static const double fck[6] = {25., 30., 35., 40., 45., 50.};
    static const double m400[6] = {1.2, 1.0, 0.9, 0.8, 0.7, 0.7};
    static const double m500[6] = {1.5, 1.3, 1.2, 1.1, 1.0, 1.0};
    // Takes the highest row not above fck: 27 MPa uses the row of 25, and strengths under 25 or
    // over 50 MPa use the first or last row. The 1e-6 absorbs the rounding of a strength converted
    // to kp/cm2 and back.
    int i = 0;
    while (i < 5 && fck_mpa >= fck[i + 1] - 1e-6) i++;
    return fyk_mpa <= 400. + 1e-6 ? m400[i] : m500[i];
}

// CIRSOC 201-1982 art. 18.4 (DIN 1045 table 19): zul tau1 in kp/cm2 by beta R,
// bond area I, linear between the rows and held beyond them.
static double s_tau1_cirsoc(double betaR, BOOL lisa)
{
    static const double bR[5] = {105., 175., 230., 270., 300.};
    static const double corrugada[5] = {14., 18., 22., 26., 30.};
    static const double lisa_t[5] = {7., 8., 9., 10., 11.};
    const double *t = lisa ? lisa_t : corrugada;
    // For a ribbed bar and beta R 200 the pair of rows is 175 and 230, giving 18 + 4 x 25 / 55 =
    // 19.8 kp/cm2. This first test also guarantees that the loop interpolates from a row below
    // betaR.
    if (betaR <= bR[0]) return t[0];
    for (int i = 0; i < 4; i++)
        if (betaR <= bR[i + 1]) return t[i] + (t[i + 1] - t[i]) * (betaR - bR[i]) / (bR[i + 1] - bR[i]);
    return t[4];
}

// Basic anchorage (cm) of codes 1 to 4, fi in mm, strengths in kp/cm2.
static double s_lb_norma(int32_t norma, int posicion, double fi, double fck, double gamma_c, double fyk,
                         double gamma_s)
{
    const BOOL II = posicion == POS_II;
    // The partial factors do not enter every code: codes 2 and 4 divide the steel strength by
    // gamma_s and code 4 alone uses gamma_c, while codes 1 and 3 work from fyk directly.
    const double fck_m = s_mpa(fck), fyk_m = s_mpa(fyk), fyd_m = fyk_m / gamma_s;
    switch (norma) {
    case 1: {   // EHE-08 69.5.1.2: lbI = m fi2 >= fyk/20 fi, lbII = 1.4 m fi2 >= fyk/14 fi (mm)
        // A 16 mm bar of 500 MPa in concrete of 25 MPa has m 1.5: 1.5 x 256 = 384 mm, below 500 /
        // 20 x 16 = 400 mm, so 40 cm. In position II the same bar takes 571 mm, again from the
        // lower bound.
        const double m = s_m_ehe(fck_m, fyk_m);
        const double lb = II ? s_max(1.4 * m * fi * fi, fyk_m / 14. * fi) : s_max(m * fi * fi, fyk_m / 20. * fi);
        return lb / 10.;
    }
    case 2: {   // REBAP art. 80, 81: lb = fi/4 fsyd/fbd, fbd 0.7 times in the poorer bond
        // Smooth bars bond with the square root of fck, ribbed ones with its power 2/3. At 25 MPa
        // a ribbed bar has fbd 2.69 MPa, so 16 mm at fsyd 348 MPa needs about 517 mm, 51.7 cm.
        double fbd = s_lisa(fyk_m) ? 0.24 * std::sqrt(fck_m) : 0.315 * std::cbrt(fck_m * fck_m);
        if (II) fbd *= 0.7;
        return fi / 4. * fyd_m / fbd / 10.;
    }
    case 3: {   // CIRSOC 201-1982 art. 18.5.2.1: l0 = beta S ds / (7 zul tau1), tau1 halved in area II
        // fck goes in as kp/cm2, the unit of the rows of s_tau1_cirsoc. With 175 kp/cm2 a ribbed
        // bar has tau1 18, so 10 mm at 4200 kp/cm2 takes 4200 / 126 = 33.3 cm, and twice that in
        // position II.
        double tau1 = s_tau1_cirsoc(fck, s_lisa(fyk_m));
        if (II) tau1 /= 2.;
        return fyk * fi / 10. / (7. * tau1);
    }
    case 4: {   // NTC 2018 4.1.2.1.1.4, EN 1992-1-1 8.4.2, 8.4.3: fbd = 2.25 eta1 eta2 fctd
        const double fctd = 0.7 * 0.3 * std::cbrt(fck_m * fck_m) / gamma_c;
        // eta2 lowers the bond of bars above 32 mm: a 40 mm bar has (132 - 40) / 100 = 0.92.
        const double eta1 = II ? 0.7 : 1., eta2 = fi <= 32. ? 1. : (132. - fi) / 100.;
        return fi / 4. * fyd_m / (2.25 * eta1 * eta2 * fctd) / 10.;
    }
    default: ERROR_INTERNO(); return 0.;
    }
}

// Anchorage in cm, before rounding, for codes 1 to 4, with tipo numbered as in
// dmater_long_calculada but without the negative lap case. It takes characteristic strengths in
// kp/cm2 and the partial factors, which must be positive because they divide; the negated tests
// refuse NaN too. Refused arguments are reported and give 0.
double dmater_anclaje_norma(int32_t norma, int tipo, double fi, double fck, double gamma_c, double fyk,
                            double gamma_s, uint16_t g)
{
    if (norma < 1 || norma > 4 || tipo < 0 || tipo > 9 || !(gamma_c > 0.) || !(gamma_s > 0.)) {
        ERROR_INTERNO();
        return 0.;
    }
    const double fic = fi / 10.;
    if (tipo % 5 == 4) {   // the bent hook itself: the same bend for every code
        static const double t_fino[5] = {2., 2., 2.5, 2.5, 3.};
        static const double t_grueso[5] = {2.5, 2.5, 4., 4., 4.};
        // A grade past the fifth takes the last column, here without a report.
        if (g > 4) g = 4;
        return redondea_arriba_int((9. + (fic < 1.9 ? t_fino[g] : t_grueso[g])) * fic);
    }
    const double lb = s_lb_norma(norma, tipo < 5 ? POS_I : POS_II, fi, fck, gamma_c, fyk, gamma_s);
    // The minimum depends on the code. For code 1, a 16 mm bar with lb 40 cm gives the largest of
    // 16, 15 and 13.3 cm, so 16 cm.
    double minimo = 0.;
    switch (norma) {
    case 1: minimo = s_max(s_max(10. * fic, 15.), lb / 3.); break;         // EHE-08 69.5.1.2
    case 3: minimo = 10. * fic; break;                                     // CIRSOC 201-1982 18.5.2.2
    default: minimo = s_max(s_max(0.3 * lb, 10. * fic), 10.); break;       // REBAP art. 81, EN 1992-1-1 8.4.4
    }
    switch (tipo % 5) {
    case 0: return lb;
    // With that 16 mm bar of code 1, 0.7 x 40 = 28 cm stands above the minimum of 16 cm; for a
    // short lb the minimum takes over.
    case 2: return s_max(0.7 * lb, minimo);   // a hook: alpha (beta) 0.7 on the straight length
    default: return minimo;                   // kinds 1 and 3
    }
}

/* ---------------------------------------------------------------- laps by code */

// Share lapped at one section against the rows of a code's table.
static int s_fila_fraccion(double f)
{
    // Upper limits of the rows, each belonging to its own row thanks to the tolerance: 0.25 gives
    // row 1, 0.30 gives row 2 and 1 gives row 4. The callers' tables therefore need five entries.
    static const double filas[4] = {0.20, 0.25, 1. / 3., 0.50};
    int i = 0;
    while (i < 4 && f > filas[i] + 1e-6) i++;
    return i;   // 0 .. 4, 4 above one half
}

// Lap length in cm from the basic anchorage lb in cm, with fi in mm and strengths in kp/cm2.
// fraccion is the share of bars lapped at one section, 1 for all of them, and proximas says that
// the laps lie close together. The codes differ in which of these arguments they use. A zero lb or
// fi gives 0, which the callers take as no lap.
double dmater_solape_calculado(int32_t norma, double lb, double fi, double fyk, double fck, BOOL traccion,
                               double fraccion, BOOL proximas)
{
    const double fic = fi / 10.;
    if (!(lb > 0.) || !(fi > 0.)) return 0.;
    switch (norma) {
    case 1: {   // EHE-08 69.5.2.2: ls = alpha lb,neta, table 69.5.2.2
        static const double cerca[5] = {1.2, 1.4, 1.6, 1.8, 2.0}, lejos[5] = {1.0, 1.1, 1.2, 1.3, 1.4};
        // In compression the factor is 1. In tension, with all bars lapped close together, row 4
        // of cerca gives 2.0, so lb 40 cm of a 16 mm bar becomes 80 cm.
        const double a = !traccion ? 1. : (proximas ? cerca : lejos)[s_fila_fraccion(fraccion)];
        return a * s_max(lb, s_max(s_max(10. * fic, 15.), lb / 3.));
    }
    case 2: {   // REBAP art. 83: alpha1 1.4 with 30 % lapped or close laps, 2 with both
        double a = 1.;
        if (traccion) {
            // Counts the unfavourable conditions, each worth 1: every bar lapped with distant laps
            // gives 1 and a factor of 1.4; with close laps it gives 2 and a factor of 2.
            const int n = (fraccion >= 0.30 - 1e-6) + (proximas ? 1 : 0);
            a = n == 2 ? 2. : n == 1 ? 1.4 : 1.;
        }
        return s_max(s_max(a * lb, 15. * fic), 20.);
    }
    case 3: {   // CIRSOC 201-1982 art. 18.6.3 (DIN 1045 table 22): alpha u
        double a = 1.;
        if (traccion) {
            // Exactly 20 % still counts as the smaller share. With all bars lapped close together
            // the factor jumps from 1.8 to 2.2 at a diameter of 16 mm.
            const BOOL mucho = fraccion > 0.20 + 1e-6;
            if (fi < 16.) a = proximas ? (mucho ? 1.8 : 1.4) : (mucho ? 1.4 : 1.2);
            else a = proximas ? (mucho ? 2.2 : 1.8) : (mucho ? 2.0 : 1.4);
        }
        return s_max(s_max(a * lb, 15. * fic), 20.);
    }
    case 4: {   // EN 1992-1-1 8.7.3 alpha6 = (rho1/25)^0.5 in [1, 1.5]; NTC 2018 4.1.6.1.4: 20 fi
        // Depends on the share alone, so traccion and proximas change nothing for this code. One
        // half gives the square root of 2, 1.41; all bars would give 2 and are held at 1.5.
        const double a6 = fraccion <= 0.25 + 1e-6 ? 1. : s_max(1., std::fmin(1.5, std::sqrt(fraccion * 100. / 25.)));
        return s_max(s_max(a6 * lb, 20. * fic), 20.);
    }
    case 5: {   // NBR 6118:2014 9.5.2.2.1 (alpha0t, table 9.4) and 9.5.2.3
        // The share selects the factor in tension; proximas has no effect for this code.
        static const double a0t[5] = {1.2, 1.4, 1.6, 1.8, 2.0};
        if (!traccion) return s_max(s_max(lb, 15. * fic), 20.);
        return s_max(s_max(a0t[s_fila_fraccion(fraccion)] * lb, 15. * fic), 20.);
    }
    case NORMA_ACI:
    case NORMA_ACI_CHILE: {
        // In tension neither the share nor the closeness of the laps changes the result. In
        // compression the length below comes from fy and the diameter, and lb counts just for the
        // entry test that it be positive.
        if (traccion) return s_max(1.3 * lb, 30.);   // ACI 318-19 25.5.2.1 class B (318-05 12.15.1)
        // ACI 318-19 25.5.5.1 (318-05 12.16.1): 0.071 fy db, (0.13 fy - 24) db above 420 MPa
        const double fy = s_mpa(fyk);
        // At fy 420 MPa the factor is 0.071 x 420 = 29.8 diameters, so a 16 mm bar takes 47.7 cm,
        // or 63.6 cm when the concrete is below 21 MPa.
        double l = (fy <= 420. + 1e-6 ? 0.071 * fy : 0.13 * fy - 24.) * fic;
        // A strength of 0 means that the caller gave none, and then the increase for weak concrete
        // is skipped.
        if (fck > 0. && s_mpa(fck) < 21. - 1e-6) l *= 4. / 3.;
        return s_max(l, 30.);
    }
    default: ERROR_INTERNO(); return 0.;
    }
}

// Narrows a length to one byte; above 255 cm it reports and holds 255 instead of wrapping, where
// 300 would become 44.
uint8_t dmater_long_en_byte(uint16_t longitud_cm)
{
    if (longitud_cm > 255) {
        error_aserto("longitud_cm <= 255", MODULO_FUENTE, __LINE__);
        return 255;
    }
    return (uint8_t)longitud_cm;
}

// The lap of the table (byte 0 of a half) from the half's basic anchorage in
// position I: in tension, every bar lapped at one section, laps close.
static uint16_t s_solape_tabla(int32_t norma, const uint16_t *mitad, double fi, double fyk, double fck)
{
    // mitad[1] is the straight anchorage in position I, so it must be filled before this call; a
    // zero there yields a zero lap.
    return s_redondea_longitud(dmater_solape_calculado(norma, mitad[1], fi, fyk, fck, CIERTO, 1., CIERTO));
}

// Computes the laps and anchorages of every compatible pair by the rule of
// norma (codes 1 to 4 as their tables are written, 5 to 7 as read).
static BOOL s_calcula_anclajes(int32_t norma)
{
    datmater_t &d = DatMater;
    for (uint16_t a = 0; a < d.numAceros; a++) {
        const acero_t *ac = &d.acero[a];
        const serie_diametros_t *serie = &d.serie[ac->serie];
        for (uint16_t h = 0; h < d.numHorms; h++) {
            mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
            // An incompatible pair has no length table to write to.
            if (!par->compatibilidad) continue;
            const hormigon_t *ho = &d.hormigon[h];
            // Codes 5 to 7 get design strengths, already divided by the partial factors. Codes 1
            // to 4 get the characteristic values with the factors, since their formulas apply them
            // differently.
            double fcd = ho->fck / ho->gamma_c;
            for (uint16_t i = 0; i < serie->numDiams; i++) {
                const diametro_t *di = &serie->diam[i];
                // The grade belongs to the diameter, not to the steel: one steel may have
                // different fyk, gamma_s and bond at different diameters.
                uint16_t g = ac->indAceroDif[i];
                const acero_dif_t *grado = &d.aceroDif[g];
                double fyd = grado->fyk / grado->gamma_s;
                uint16_t v[DATMATER_BYTES_MITAD];
                for (int k = 0; k < 10; k++) {
                    double l = norma <= 4 ? dmater_anclaje_norma(norma, k, di->diametro_mm, ho->fck, ho->gamma_c,
                                                                 grado->fyk, grado->gamma_s, g)
                                          : dmater_long_calculada(norma, k, di->diametro_mm, fcd, fyd,
                                                                  grado->coef_adherencia, g);
                    // Kind k sits at place 1 + k, as place 0 is the lap. The query functions rely
                    // on this layout.
                    v[1 + k] = s_redondea_longitud(l);
                    EXIGE(v[1 + k] > 0, "anclaje > 0");
                }
                // every diameter gets its lap, beam-only ones too
                v[0] = norma <= 4 ? s_solape_tabla(norma, v, di->diametro_mm, grado->fyk, ho->fck)
                                  : s_redondea_longitud(dmater_long_calculada(norma, -1, di->diametro_mm, fcd, fyd,
                                                                              grado->coef_adherencia, g));
                // A zero is refused here because the query functions read a zero as a missing
                // length.
                EXIGE(v[0] > 0, "solape > 0");
                // The formulas do not distinguish the two halves that acc_din selects, so both
                // receive the same row.
                for (int m = 0; m < 2; m++)
                    memcpy(&par->diametro[i][m * DATMATER_BYTES_MITAD], v, sizeof v);
            }
        }
    }
    return CIERTO;
}

// Rewrites the lengths of the loaded record by formula, replacing also those read from a file. The
// concrete part must be loaded, and norma, which picks the formula, need not be the loaded code.
// After FALSO the rows computed before the failed check keep their new values.
BOOL dmater_calcula_longitudes(int32_t norma)
{
    if (norma < 1 || norma > 7 || DatMater.normaHorm == 0 || DatMater.mat_acero == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    return s_calcula_anclajes(norma);
}

/* ---------------------------------------------------------------- the concrete-code file */

// One line of integers, one per concrete, for steel a and diameter i of its
// series: the anchorages (byte >= 1) or the laps (byte 0).
static BOOL s_lee_linea_longitudes(FILE *f, uint16_t a, uint16_t i, int acc_din, int byte)
{
    datmater_t &d = DatMater;
    for (uint16_t h = 0; h < d.numHorms; h++) {
        // The last value is read with the _ln variant that closes the line. Values of incompatible
        // pairs are read as well, since skipping one would shift the remaining columns.
        int v = (h + 1 < d.numHorms) ? txt_lee_int(f) : txt_lee_int_ln(f);
        mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
        if (par->compatibilidad) {
            if (byte == 0) EXIGE(v > 0, "solape > 0");
            else EXIGE(v > 0, "anclaje > 0");
            EXIGE(v <= 65535, "longitud <= 65535");
            par->diametro[i][acc_din * DATMATER_BYTES_MITAD + byte] = (uint16_t)v;
        } else if (byte == 0) {
            // The lap of an incompatible pair must be 0 in the file; its anchorages are read and
            // dropped unchecked.
            EXIGE(v == 0, "solape == 0");
        }
    }
    return CIERTO;
}

// Gives each distinct diameter of all the series one number, in rising order of area. Each pass
// takes the smallest diameter without a number and gives its number to every diameter of the same
// name. Series with 8, 10, 12 and with 10, 16 get 0 to 3, both tens sharing number 1.
static BOOL s_numera_diametros(void)
{
    datmater_t &d = DatMater;
    uint32_t total = 0;
    for (uint16_t s = 0; s < d.numSeries; s++) total += d.serie[s].numDiams;
    // Sized for the case that no two series share a diameter; shared ones leave the tail unused.
    d.diamAbs = (diam_abs_t *)mem_calloc(total > 0 ? total : 1, sizeof(diam_abs_t));
    d.numDiamsAbs = 0;
    for (;;) {
        int mejor_s = -1, mejor_i = -1;
        for (uint16_t s = 0; s < d.numSeries; s++)
            for (uint16_t i = 0; i < d.serie[s].numDiams; i++) {
                const diametro_t *di = &d.serie[s].diam[i];
                // USHRT_MAX, set by the reader, marks a diameter without a number; the search ends
                // when none is left.
                if (di->indDiamAbs != USHRT_MAX) continue;
                if (mejor_s < 0 || di->area_m2 < d.serie[mejor_s].diam[mejor_i].area_m2) {
                    mejor_s = s;
                    mejor_i = i;
                }
            }
        if (mejor_s < 0) break;
        uint16_t serie = (uint16_t)mejor_s, indDiam = (uint16_t)mejor_i;
        uint16_t nuevo = d.numDiamsAbs++;
        // Keeps the place where the diameter first appears: the strict comparison above prefers
        // the earliest series among equal areas.
        d.diamAbs[nuevo].serie = serie;
        d.diamAbs[nuevo].indDiam = indDiam;
        const diametro_t *elegido = &d.serie[serie].diam[indDiam];
        for (uint16_t i = 0; i < d.numSeries; i++)
            for (uint16_t j = 0; j < d.serie[i].numDiams; j++) {
                diametro_t *di = &d.serie[i].diam[j];
                if (cad_cadenas_iguales(di->nombre, elegido->nombre)) {
                    // The name identifies a diameter across series. Equal names must agree in
                    // diameter and area and different names must differ in both, otherwise one
                    // number would stand for two bars or two numbers for one.
                    EXIGE(di->diametro_mm == elegido->diametro_mm,
                          "DatMater.serie[i].diam[j].diametro_mm == DatMater.serie[serie].diam[indDiam].diametro_mm");
                    EXIGE(di->area_m2 == elegido->area_m2,
                          "DatMater.serie[i].diam[j].area_m2 == DatMater.serie[serie].diam[indDiam].area_m2");
                    di->indDiamAbs = nuevo;
                } else {
                    EXIGE(di->diametro_mm != elegido->diametro_mm,
                          "DatMater.serie[i].diam[j].diametro_mm != DatMater.serie[serie].diam[indDiam].diametro_mm");
                    EXIGE(di->area_m2 != elegido->area_m2,
                          "DatMater.serie[i].diam[j].area_m2 != DatMater.serie[serie].diam[indDiam].area_m2");
                }
            }
        // Each pass must number at least the diameter it chose, or the outer loop would choose it
        // again without end.
        EXIGE(elegido->indDiamAbs == nuevo, "DatMater.serie[serie].diam[indDiam].indDiamAbs == DatMater.numDiamsAbs - 1");
    }
    EXIGE(d.numDiamsAbs <= DATMATER_MAX_DIAMS_ABS, "DatMater.numDiamsAbs <= 127");
    return CIERTO;
}

// Reads the sections strictly in file order, so a read added, moved or dropped shifts everything
// after it. Each count is stored next to the allocation of its table, which lets
// s_libera_hormigon(FALSO) walk a record left incomplete by a failed check; this also relies on
// zeroed memory from mem_calloc.
static BOOL s_lee_datmater(FILE *f, int32_t norma)
{
    datmater_t &d = DatMater;
    int sistema = 1;
    if (!s_lee_cabecera(f, &sistema)) return FALSO;
    double u = s_factor_unidades(sistema);

    // 2-3: concretes
    uint16_t n = txt_lee_ushort(f);
    uint16_t defecto = txt_lee_ushort_ln(f);
    EXIGE(n > 0, "DatMater.numHorms > 0");
    EXIGE(defecto > 0 && defecto <= n, "DatMater.hormDefecto > 0 && DatMater.hormDefecto <= DatMater.numHorms");
    d.hormigon = (hormigon_t *)mem_calloc(n, sizeof(hormigon_t));
    d.numHorms = n;
    // The default is 1-based in the file and 0-based in the record; the check above excludes 0,
    // which would turn into 65535 here.
    d.hormDefecto = (uint16_t)(defecto - 1);
    for (uint16_t i = 0; i < n; i++) {
        hormigon_t *h = &d.hormigon[i];
        h->nombre = txt_lee_cadena(f);
        h->fck = txt_lee_double(f) * u;
        h->gamma_c = txt_lee_double(f);
        h->Ec = txt_lee_double(f) * u;
        h->texto = txt_lee_cadena_ln(f);
    }

    // 4: steel grades
    n = txt_lee_ushort_ln(f);
    EXIGE(n > 0, "DatMater.numAcerosDif > 0");
    d.aceroDif = (acero_dif_t *)mem_calloc(n, sizeof(acero_dif_t));
    d.numAcerosDif = n;
    for (uint16_t i = 0; i < n; i++) {
        acero_dif_t *g = &d.aceroDif[i];
        g->nombre = txt_lee_cadena(f);
        g->fyk = txt_lee_double(f) * u;
        g->gamma_s = txt_lee_double(f);
        g->Es = txt_lee_double(f) * u;
        g->tipo = s_lee_tipo_acero(f);
        g->coef_adherencia = txt_lee_double_ln(f) * u;
    }

    // 5: steels offered to the user
    n = txt_lee_ushort(f);
    defecto = txt_lee_ushort_ln(f);
    EXIGE(n > 0, "DatMater.numAceros > 0");
    EXIGE(n <= DATMATER_MAX_ACEROS, "DatMater.numAceros <= 255");
    EXIGE(defecto > 0 && defecto <= n, "DatMater.aceroDefecto > 0 && DatMater.aceroDefecto <= DatMater.numAceros");
    EXIGE(n >= d.numAcerosDif, "DatMater.numAceros >= DatMater.numAcerosDif");
    d.acero = (acero_t *)mem_calloc(n, sizeof(acero_t));
    d.numAceros = n;
    d.aceroDefecto = (uint16_t)(defecto - 1);
    // Holds the number of diameters each steel declares until the series, which come later in the
    // file, can confirm it. The limit on n checked above keeps the index inside this array.
    uint16_t numDiamsAcero[DATMATER_MAX_ACEROS];
    for (uint16_t i = 0; i < n; i++) {
        acero_t *a = &d.acero[i];
        a->nombre = txt_lee_cadena(f);
        a->fyk = txt_lee_double(f) * u;
        a->gamma_s = txt_lee_double(f);
        a->Es = txt_lee_double(f) * u;
        a->tipo = s_lee_tipo_acero(f);
        uint16_t serie = txt_lee_ushort(f);
        EXIGE(serie > 0, "DatMater.acero[i].serie > 0");
        // The number of series is not known yet, so the upper limit of this index is checked in
        // section 14, before the index is first used.
        a->serie = (uint16_t)(serie - 1);
        uint16_t nd = txt_lee_ushort(f);
        EXIGE(nd > 0, "DatMater.serie[i].numDiams > 0");
        numDiamsAcero[i] = nd;
        // One grade index per diameter of the steel's series, in the order of the series.
        a->indAceroDif = (uint16_t *)mem_calloc(nd, sizeof(uint16_t));
        for (uint16_t j = 0; j < nd; j++) {
            uint16_t g = (j + 1 < nd) ? txt_lee_ushort(f) : txt_lee_ushort_ln(f);
            EXIGE(g > 0, "DatMater.acero[i].indAceroDif[j] > 0");
            EXIGE(g <= d.numAcerosDif, "DatMater.acero[i].indAceroDif[j] < DatMater.numAcerosDif");
            a->indAceroDif[j] = (uint16_t)(g - 1);
        }
    }

    // 6: compatibility
    d.mat_acero = (mat_acero_t *)mem_calloc(d.numAceros, sizeof(mat_acero_t));
    // Every row is allocated before any flag is read, so the pairs can be filled in the order of
    // the file. Tables inside a pair come later: cuanmin with its flag, diametro once the number
    // of diameters is known.
    for (uint16_t a = 0; a < d.numAceros; a++)
        d.mat_acero[a].hormigon = (mat_acero_horm_t *)mem_calloc(d.numHorms, sizeof(mat_acero_horm_t));
    for (uint16_t a = 0; a < d.numAceros; a++)
        for (uint16_t h = 0; h < d.numHorms; h++) {
            int compatible = (h + 1 < d.numHorms) ? txt_lee_int(f) : txt_lee_int_ln(f);
            mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
            if (compatible == 1) {
                par->compatibilidad = CIERTO;
                par->cuanmin = (double *)mem_calloc(DATMATER_NUM_CUANMIN, sizeof(double));
            } else {
                EXIGE(compatible == 0, "compatible == 0");
            }
        }

    // 7-11: coefficients and column ratios
    d.coefMultFcd_parabola_rect = txt_lee_double_ln(f);
    EXIGE(d.coefMultFcd_parabola_rect >= 0.75 && d.coefMultFcd_parabola_rect <= 1.,
          "DatMater.coefMultFcd_parabola_rect >= 0.75 && DatMater.coefMultFcd_parabola_rect <= 1.");
    d.coefMultFcd_diagrama_rect = txt_lee_double_ln(f);
    EXIGE(d.coefMultFcd_diagrama_rect >= 0.75 && d.coefMultFcd_diagrama_rect <= 1.,
          "DatMater.coefMultFcd_diagrama_rect >= 0.75 && DatMater.coefMultFcd_diagrama_rect <= 1.");
    d.alargamiento_en_rotura_acero = txt_lee_double_ln(f);
    EXIGE(d.alargamiento_en_rotura_acero >= 0.002 && d.alargamiento_en_rotura_acero <= 0.02,
          "DatMater.alargamiento_en_rotura_acero >= 0.002 && DatMater.alargamiento_en_rotura_acero <= 0.02");
    d.coefReductor_resistencia_horm_pilares = txt_lee_double_ln(f);
    EXIGE(d.coefReductor_resistencia_horm_pilares >= 0.65 && d.coefReductor_resistencia_horm_pilares <= 1.,
          "DatMater.coefReductor_resistencia_horm_pilares >= 0.65 && DatMater.coefReductor_resistencia_horm_pilares <= 1.");
    int tipo_norma = txt_lee_int(f);
    // This coefficient shares the line with tipo_norma and must be read, and lie between 8 and 25,
    // for both types.
    d.coefCompatibilizacion_TA = txt_lee_double_ln(f);
    if (tipo_norma == 1) d.tipo_norma = 0;
    else {
        EXIGE(tipo_norma == 2, "tipo_norma == 2");
        d.tipo_norma = TIPO_TA;
    }
    EXIGE(d.coefCompatibilizacion_TA >= 8. && d.coefCompatibilizacion_TA <= 25.,
          "DatMater.coefCompatibilizacion_TA >= 8. && DatMater.coefCompatibilizacion_TA <= 25.");
    d.cuantiaMecMinCaraPilares = txt_lee_double_ln(f);
    d.CuantiaGeoPilaresPorAcero_SinAccDin = (double *)mem_calloc(d.numAceros, sizeof(double));
    d.CuantiaGeoPilaresPorAcero_ConAccDin = (double *)mem_calloc(d.numAceros, sizeof(double));
    for (uint16_t a = 0; a < d.numAceros; a++) {
        d.CuantiaGeoPilaresPorAcero_SinAccDin[a] = txt_lee_double(f);
        d.CuantiaGeoPilaresPorAcero_ConAccDin[a] = txt_lee_double_ln(f);
    }
    d.cuantiaMecMinPilares = txt_lee_double_ln(f);
    d.cuantiaGeoMaxPilares = txt_lee_double_ln(f);
    d.coefCuantiaMinAxilHorm = txt_lee_double_ln(f);
    d.coefCuantiaMinAxilAcero = txt_lee_double_ln(f);

    // 12: minimum ratios
    for (int k = 0; k < DATMATER_NUM_CUANMIN; k++)
        for (uint16_t a = 0; a < d.numAceros; a++)
            for (uint16_t h = 0; h < d.numHorms; h++) {
                // The ratios of incompatible pairs also take up a place in the line, so they are
                // read and then dropped.
                double v = (h + 1 < d.numHorms) ? txt_lee_double(f) : txt_lee_double_ln(f);
                mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
                if (par->compatibilidad) par->cuanmin[k] = v;
            }

    // 13: up to the marker ";#15"
    for (;;) {
        char linea[256];
        txt_lee_linea_buffer(f, linea, sizeof linea);
        // The marker must open the line: ";#15" followed by text matches, while ";#150" parses as
        // 150 and is skipped. The test on fin rejects ";#" without a number.
        if (linea[0] == ';' && linea[1] == '#') {
            char *fin = NULL;
            long v = strtol(linea + 2, &fin, 10);
            if (fin != linea + 2 && v == 15) break;
        }
    }

    // 14: bar series
    n = txt_lee_ushort_ln(f);
    EXIGE(n > 0, "DatMater.numSeries > 0");
    for (uint16_t i = 0; i < d.numAceros; i++)
        EXIGE(d.acero[i].serie < n, "DatMater.acero[i].serie < DatMater.numSeries");
    d.serie = (serie_diametros_t *)mem_calloc(n, sizeof(serie_diametros_t));
    d.numSeries = n;
    // The diameters a steel declared must match the size of its series, because indAceroDif is
    // indexed by the same diameter number later on.
    for (uint16_t i = 0; i < d.numSeries; i++) {
        uint16_t nd = txt_lee_ushort_ln(f);
        EXIGE(nd > 0, "DatMater.serie[i].numDiams > 0");
        for (uint16_t j = 0; j < d.numAceros; j++)
            if (d.acero[j].serie == i)
                EXIGE(numDiamsAcero[j] == nd, "numDiamsAcero[j] == DatMater.serie[i].numDiams");
        d.serie[i].diam = (diametro_t *)mem_calloc(nd, sizeof(diametro_t));
        d.serie[i].numDiams = nd;
        for (uint16_t j = 0; j < nd; j++) {
            diametro_t *di = &d.serie[i].diam[j];
            // Marks the diameter as not numbered yet; s_numera_diametros depends on it.
            di->indDiamAbs = USHRT_MAX;
            (void)txt_lee_double(f);
            di->nombre = txt_lee_cadena(f);
            di->diametro_mm = txt_lee_double(f);
            di->area_m2 = txt_lee_double_ln(f);
        }
    }

    // 15: column data
    for (uint16_t i = 0; i < d.numSeries; i++) {
        uint16_t m = txt_lee_ushort_ln(f);
        for (uint16_t l = 0; l < m; l++) {
            // Unlike the steel and series numbers above, this diameter index is 0-based in the
            // file, so it is used without subtracting 1.
            uint16_t indDiam = txt_lee_ushort(f);
            EXIGE(indDiam < d.serie[i].numDiams, "indDiam < DatMater.serie[i].numDiams");
            diametro_t *di = &d.serie[i].diam[indDiam];
            // A diameter may appear once per series: a second entry would allocate datosPil again
            // and lose the first block.
            EXIGE(di->utilizable_en_pilares == FALSO, "DatMater.serie[i].diam[indDiam].utilizable_en_pilares == FALSO");
            EXIGE(di->utilizable_en_pantallas == FALSO, "DatMater.serie[i].diam[indDiam].utilizable_en_pantallas == FALSO");
            uint16_t pil = txt_lee_ushort(f);
            uint16_t pant = txt_lee_ushort(f);
            EXIGE(pil || pant, "DatMater.serie[i].diam[indDiam].utilizable_en_pilares || DatMater.serie[i].diam[indDiam].utilizable_en_pantallas");
            di->utilizable_en_pilares = pil ? CIERTO : FALSO;
            di->utilizable_en_pantallas = pant ? CIERTO : FALSO;
            di->datosPil = (datos_pil_t *)mem_calloc(1, sizeof(datos_pil_t));
            di->datosPil->indDiamEstrMin = (uint16_t *)mem_calloc(d.numSeries, sizeof(uint16_t));
            di->datosPil->sep_max_cm = txt_lee_double(f);
            di->datosPil->factor_sep_lado_min = txt_lee_double(f);
            di->datosPil->factor_sep_nucleo_min = txt_lee_double(f);
            // One 0-based diameter index for each series, including the diameter's own, which is
            // why all the series had to be read before this section.
            for (uint16_t k = 0; k < d.numSeries; k++) {
                uint16_t e = (k + 1 < d.numSeries) ? txt_lee_ushort(f) : txt_lee_ushort_ln(f);
                EXIGE(e < d.serie[k].numDiams, "DatMater.serie[i].diam[indDiam].datosPil->indDiamEstrMin[k] < DatMater.serie[k].numDiams");
                di->datosPil->indDiamEstrMin[k] = e;
            }
        }
    }

    // 16-17: distinct diameters; lap tables of the compatible pairs
    if (!s_numera_diametros()) return FALSO;
    // The length tables need the number of diameters of each steel's series, so they are allocated
    // after section 14. Their rows start at zero, and the last step below recognises a missing lap
    // by that zero.
    for (uint16_t a = 0; a < d.numAceros; a++)
        for (uint16_t h = 0; h < d.numHorms; h++) {
            mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
            if (par->compatibilidad)
                par->diametro = (long_anclaje_t *)mem_calloc(d.serie[d.acero[a].serie].numDiams, sizeof(long_anclaje_t));
        }

    // 18-19: laps and anchorages, read (codes 1 to 4) or computed
    if (norma >= 5) return s_calcula_anclajes(norma);
    // The nesting is the order of the lines in the file: series, half, kind, diameter, then the
    // steels of that series, with one value per concrete in each line. Changing the order of the
    // loops would store lengths under the wrong bar.
    for (uint16_t s = 0; s < d.numSeries; s++)
        for (int acc = 0; acc < 2; acc++)
            for (int k = 0; k < 10; k++)
                for (uint16_t i = 0; i < d.serie[s].numDiams; i++)
                    for (uint16_t a = 0; a < d.numAceros; a++)
                        if (d.acero[a].serie == s && !s_lee_linea_longitudes(f, a, i, acc, 1 + k)) return FALSO;
    for (uint16_t s = 0; s < d.numSeries; s++)
        for (int acc = 0; acc < 2; acc++)
            for (uint16_t i = 0; i < d.serie[s].numDiams; i++) {
                const diametro_t *di = &d.serie[s].diam[i];
                // The file has no lap lines for these diameters, so reading one here would take
                // the line of the next diameter.
                if (!di->utilizable_en_pilares && !di->utilizable_en_pantallas) continue;
                for (uint16_t a = 0; a < d.numAceros; a++)
                    if (d.acero[a].serie == s && !s_lee_linea_longitudes(f, a, i, acc, 0)) return FALSO;
            }
    // The file gives the laps of column and wall diameters only: the others
    // get theirs by the code's rule from their basic anchorage.
    for (uint16_t a = 0; a < d.numAceros; a++)
        for (uint16_t h = 0; h < d.numHorms; h++) {
            mat_acero_horm_t *par = &d.mat_acero[a].hormigon[h];
            if (!par->compatibilidad) continue;
            const serie_diametros_t *serie = &d.serie[d.acero[a].serie];
            for (uint16_t i = 0; i < serie->numDiams; i++)
                for (int acc = 0; acc < 2; acc++) {
                    uint16_t *mitad = &par->diametro[i][acc * DATMATER_BYTES_MITAD];
                    // A lap read from the file is kept; zero marks one that the file did not give.
                    if (mitad[0] != 0) continue;
                    // Each half derives its lap from its own straight anchorage, so the two halves
                    // may end up with different laps.
                    mitad[0] = s_solape_tabla(norma, mitad, serie->diam[i].diametro_mm,
                                              d.aceroDif[d.acero[a].indAceroDif[i]].fyk, d.hormigon[h].fck);
                    EXIGE(mitad[0] > 0, "solape > 0");
                }
        }
    return CIERTO;
}

/* ---------------------------------------------------------------- loading a code's file */

// An installed file of one code: its name (the file is /usr/VELK/CONFIG/
// <nombre>.N<code, two digits>), its highest code, the field that holds
// the code loaded, the release of its part of DatMater (checking the part
// when asked) and its reader.
struct fichero_codigo_t {
    const char *nombre;
    int32_t ultima;
    int32_t *cargada;
    void (*libera)(BOOL comprobar);
    BOOL (*lee)(FILE *f, int32_t norma);
};

// Loads code norma from ruta (NULL: the installed file) unless it is the
// one loaded; a file whose contents fail a check leaves the part unloaded.
static void s_carga(const fichero_codigo_t *t, int32_t norma, const char *ruta)
{
    if (norma < 1 || norma > t->ultima) {
        ERROR_INTERNO();
        return;
    }
    // The same code is not read again even if ruta names another file; dmater_libera has to come
    // first to force a new reading.
    if (norma == *t->cargada) return;
    // The old part goes before the new file is opened, so a file that cannot be opened leaves the
    // part unloaded instead of keeping the former code. Full checks apply when a code was loaded.
    t->libera(*t->cargada != 0);
    char defecto[64];
    // The code takes two digits: DATMATER with code 7 gives /usr/VELK/CONFIG/DATMATER.N07.
    snprintf(defecto, sizeof defecto, "/usr/VELK/CONFIG/%s.N%02d", t->nombre, (int)norma);
    FILE *f = lc_fopen(ruta != NULL ? ruta : defecto, "rt", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    *t->cargada = norma;
    BOOL bien = t->lee(f, norma);
    lc_fclose(f);
    // The code number was set before the reading; this quiet release returns it to 0, so a failed
    // file does not pass for a loaded one.
    if (!bien) t->libera(FALSO);
}

void dmater_lee_datmater_fichero(int32_t norma, const char *ruta)
{
    // The descriptor points at the field in DatMater itself, so s_carga sees and updates the code
    // loaded at present.
    static const fichero_codigo_t datmater = {"DATMATER", 7, &DatMater.normaHorm, s_libera_hormigon, s_lee_datmater};
    s_carga(&datmater, norma, ruta);
}

void dmater_lee_datmater(int32_t norma, int configurable)
{
    (void)configurable;   // every caller reads the installed file
    dmater_lee_datmater_fichero(norma, NULL);
}

/* ---------------------------------------------------------------- the cold-formed steels file */

static BOOL s_lee_acerocnf(FILE *f, int32_t norma)
{
    (void)norma;   // one layout for every code
    datmater_t &d = DatMater;
    int sistema = 1;
    if (!s_lee_cabecera(f, &sistema)) return FALSO;
    double u = s_factor_unidades(sistema);
    uint16_t n = txt_lee_ushort(f);
    uint16_t defecto = txt_lee_ushort_ln(f);
    EXIGE(n > 0, "DatMater.numAcerosPerfilConf > 0");
    EXIGE(defecto > 0 && defecto <= n,
          "DatMater.aceroPerfilConfDefecto > 0 && DatMater.aceroPerfilConfDefecto <= DatMater.numAcerosPerfilConf");
    d.aceroPerfilConf = (acero_perfil_conf_t *)mem_calloc(n, sizeof(acero_perfil_conf_t));
    d.numAcerosPerfilConf = n;
    // 1-based in the file, 0-based here, as for the concretes.
    d.aceroPerfilConfDefecto = (uint16_t)(defecto - 1);
    for (uint16_t i = 0; i < n; i++) {
        acero_perfil_conf_t *a = &d.aceroPerfilConf[i];
        a->nombre = txt_lee_cadena(f);
        // Just fy and E are scaled by the unit system; the other numbers are stored as they stand
        // in the file.
        a->fy = txt_lee_double(f) * u;
        a->valor_2 = txt_lee_double(f);
        a->E = txt_lee_double(f) * u;
        a->nu = txt_lee_double(f);
        a->valor_5 = txt_lee_double(f);
        a->valor_6 = txt_lee_double(f);
        a->texto = txt_lee_cadena(f);
        a->valor_norma = txt_lee_double_ln(f);
    }
    return CIERTO;
}

void dmater_lee_acerocnf_fichero(int32_t norma, const char *ruta)
{
    // Same loading path as the concrete codes with its own loaded-code field, so the two parts are
    // loaded and replaced independently.
    static const fichero_codigo_t acerocnf = {"ACEROCNF", 4, &DatMater.normaAceroConf, s_libera_conformado,
                                              s_lee_acerocnf};
    s_carga(&acerocnf, norma, ruta);
}

void dmater_lee_acerocnf(int32_t norma)
{
    dmater_lee_acerocnf_fichero(norma, NULL);
}

/* ---------------------------------------------------------------- lap and anchorage accessors */

static uint16_t s_longitud(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din, int byte)
{
    datmater_t &d = DatMater;
    ASERTO(acero < DatMater.numAceros);
    ASERTO(horm < DatMater.numHorms);
    // The assertions report a bad argument; these plain tests then return 0 before any table is
    // indexed. The order matters, since the number of diameters is reached through a valid steel.
    if (acero >= d.numAceros || horm >= d.numHorms) return 0;
    const mat_acero_horm_t *par = &d.mat_acero[acero].hormigon[horm];
    ASERTO(DatMater.mat_acero[acero].hormigon[horm].compatibilidad);
    ASERTO(DatMater.mat_acero[acero].hormigon[horm].diametro != NULL);
    if (!par->compatibilidad || par->diametro == NULL) return 0;
    ASERTO(indDiam < DatMater.serie[DatMater.acero[acero].serie].numDiams);
    if (indDiam >= d.serie[d.acero[acero].serie].numDiams) return 0;
    ASERTO(acc_din == FALSO || acc_din == CIERTO);
    // The row has two halves of DATMATER_BYTES_MITAD values, the second one for acc_din; byte is
    // the place within the half.
    int mitad = acc_din ? 1 : 0;
    uint16_t v = par->diametro[indDiam][mitad * DATMATER_BYTES_MITAD + byte];
    ASERTO_TEXTO(v > 0, "anclaje > 0");
    return v;
}

// Reports a refused lap with the names of its steel, concrete and diameter
// ("?" past the tables; a diameter past its series by its number).
static void s_rechaza_solape(uint16_t acero, uint16_t horm, uint16_t indDiam)
{
    const datmater_t &d = DatMater;
    const char *na = acero < d.numAceros && d.acero[acero].nombre != NULL ? d.acero[acero].nombre : "?";
    const char *nh = horm < d.numHorms && d.hormigon[horm].nombre != NULL ? d.hormigon[horm].nombre : "?";
    char numero[16];
    snprintf(numero, sizeof numero, "%u", (unsigned)indDiam + 1);   // its place in the series, past the table
    const char *nd = numero;
    // The series is looked up after the steel index has been checked; otherwise the diameter is
    // reported by its 1-based number.
    if (acero < d.numAceros && d.serie != NULL && indDiam < d.serie[d.acero[acero].serie].numDiams &&
        d.serie[d.acero[acero].serie].diam[indDiam].nombre != NULL)
        nd = d.serie[d.acero[acero].serie].diam[indDiam].nombre;
    // A hexadecimal escape takes in every hex digit that follows, so these work because the next
    // letters are m and n; a letter from a to f there would need the string split.
    aviso_interno("Norma %d: no hay longitud de solape del di\xa0metro %s del acero %s en el hormig\xa2n %s", FALSO,
                  (int)d.normaHorm, nd, na, nh);
}

// Lap in whole cm for any position, share of lapped bars and spacing. It returns FALSO with *cm at
// 0, after reporting the bar, when the pair is incompatible, an index or position is out of range,
// or the length comes out as 0. cm may be NULL when just the answer matters.
BOOL dmater_solape(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din, int posicion, BOOL traccion,
                   double fraccion, BOOL proximas, uint16_t *cm)
{
    const datmater_t &d = DatMater;
    if (cm != NULL) *cm = 0;
    const BOOL indices = acero < d.numAceros && horm < d.numHorms && d.mat_acero != NULL && d.serie != NULL &&
                         indDiam < d.serie[d.acero[acero].serie].numDiams;
    const mat_acero_horm_t *par = indices ? &d.mat_acero[acero].hormigon[horm] : NULL;
    if (par == NULL || !par->compatibilidad || par->diametro == NULL || (posicion != POS_I && posicion != POS_II)) {
        s_rechaza_solape(acero, horm, indDiam);
        return FALSO;
    }
    const uint16_t *mitad = &par->diametro[indDiam][(acc_din ? 1 : 0) * DATMATER_BYTES_MITAD];
    uint16_t v = 0;
    // The stored lap covers exactly this case, so for codes 1 to 4 a value written in the file
    // takes precedence over the formula.
    if (posicion == POS_I && traccion && fraccion >= 1. - 1e-9 && proximas) {
        v = mitad[0];   // the table's own case
    } else {
        const acero_dif_t *g = &d.aceroDif[d.acero[acero].indAceroDif[indDiam]];
        v = s_redondea_longitud(dmater_solape_calculado(d.normaHorm, mitad[posicion == POS_I ? 1 : 6],
                                                        d.serie[d.acero[acero].serie].diam[indDiam].diametro_mm,
                                                        g->fyk, d.hormigon[horm].fck, traccion, fraccion, proximas));
    }
    if (v == 0) {
        s_rechaza_solape(acero, horm, indDiam);
        return FALSO;
    }
    if (cm != NULL) *cm = v;
    return CIERTO;
}

uint16_t dmater_long_solape(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din)
{
    uint16_t v = 0;
    // Asks for the case held in the table: position I, tension, all bars lapped, close laps. On
    // refusal v stays 0 and the report has already been made.
    dmater_solape(acero, horm, indDiam, acc_din, POS_I, CIERTO, 1., CIERTO, &v);
    return v;
}

// tipo runs from 0 to 9: kinds 0 to 4 in position I, then the same in position II. The 1 added
// skips the lap at the start of the half. A result of 0 means that no length is available.
uint16_t dmater_anclaje(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din, int tipo)
{
    if (tipo < 0 || tipo > 9) {
        ERROR_INTERNO();
        return 0;
    }
    return s_longitud(acero, horm, indDiam, acc_din, 1 + tipo);
}

uint16_t dmater_anclaje_minimo_pos_I(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din)
{
    // Place 2 is kind 1 in position I, the same value as dmater_anclaje with tipo 1.
    return s_longitud(acero, horm, indDiam, acc_din, 2);
}

uint16_t dmater_long_patilla_pos_I(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din)
{
    // Place 5 is kind 4, the bent hook itself, in position I.
    return s_longitud(acero, horm, indDiam, acc_din, 5);
}

uint16_t dmater_anclaje_minimo_pos_II(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din)
{
    // Place 7 is kind 1 in position II, five places after its counterpart in position I.
    return s_longitud(acero, horm, indDiam, acc_din, 7);
}

uint16_t dmater_long_patilla_pos_II(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din)
{
    // Place 10, the last of the half, is the bent hook in position II; the formulas give it the
    // same length as in position I, while a file may differ.
    return s_longitud(acero, horm, indDiam, acc_din, 10);
}
