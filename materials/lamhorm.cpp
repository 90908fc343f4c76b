// lamhorm.cpp - reinforced-concrete shell element check.
#include "lamhorm.h"

#include <cmath>
#include <cstdio>

#include "datmater.h"
#include "polinom.h"
#include "veassert.h"
#include "velkio.h"

#define MODULO_FUENTE "lamhorm.c (DATMATER)"

#define MEDIO_PI 1.570796327

// An invalid code number raises an internal error and is then treated as not ACI, so the checks go
// on with unreduced factors.
static BOOL s_aci(void)
{
    int n = DatMater.normaHorm;
    if (n < 1 || n > 7) {
        ERROR_INTERNO();
        return FALSO;
    }
    return n == NORMA_ACI || n == NORMA_ACI_CHILE;
}

// ACI 318-19's limits of a layer, with its strength reduction factors
// (21.2.1): the in-plane shear phi Vn,max = 0.75 x 0.66 sqrt(f'c) Acv
// (11.5.4.3) and the compression phi P0 = 0.65 (0.85 f'c (Ag - Ast) + fy
// Ast) (22.4.2.2, 21.2.2 compression-controlled), f'c the layer's fck.
#define ACI_PHI_CORTANTE 0.75
#define ACI_PHI_COMPRESION 0.65
#define KP_CM2_MPA 0.0980665   // MPa per kp/cm2

// phi Vn,max over Acv in kp/cm2 (the root in MPa).
static double s_aci_cortante_max(double fck_mks)
{
    // For fck 250 kp/cm2 the root of 24.5 MPa is 4.95, so the limit is 2.45 MPa, or 25.0 kp/cm2.
    // fmax keeps a negative strength out of the root.
    return ACI_PHI_CORTANTE * 0.66 * std::sqrt(std::fmax(fck_mks, 0.) * KP_CM2_MPA) / KP_CM2_MPA;
}

// Raises a utilisation and never lowers it, so repeated checks into the same variable leave the
// worst one. The caller must therefore initialise the outputs before the first check. NULL outputs
// are skipped.
static void s_sube(double *salida, double v)
{
    if (salida != NULL && v > *salida) *salida = v;
}

// Utilisation of bars of amount cuantia at a stress carrying Ns.
static double s_coef_armado(double Ns, double tension, double cuantia)
{
    // Without bars there is nothing to divide by: a real force gives the LAMHORM_COEF_SIN_ARMADO
    // marker and a negligible one gives 0. With bars, 2000 kp/cm on 1 cm2/cm at 4000 kp/cm2 gives
    // 0.5.
    if (cuantia < LAMHORM_CUANTIA_MIN) return std::fabs(Ns) > LAMHORM_CUANTIA_MIN ? LAMHORM_COEF_SIN_ARMADO : 0.;
    return std::fabs(Ns) / (tension * cuantia);
}

// Principal forces with SI >= SII, and the angle of SI from the x axis in radians. The angle
// output may be NULL; the other two may not. Nx 100, Ny 0, Nxy 50 give SI 120.7, SII -20.7 and
// atan(20.7 / 50) = 0.393, or 22.5 degrees.
void lamhorm_tensiones_principales(double Nx, double Ny, double Nxy, double *SI, double *SII, double *angulo)
{
    ASERTO_PUNTERO(SI);
    ASERTO_PUNTERO(SII);
    if (SI == NULL || SII == NULL) return;
    double a;
    // Nxy divides in the angle formula, so a negligible shear takes the direct branches, where the
    // angle is 0 or a right angle. Equal forces give 0.
    if (std::fabs(Nxy) >= 0.00001) {
        double aux = (Nx - Ny) * (Nx - Ny) + 4. * Nxy * Nxy;
        ASERTO(aux >= 0.);
        if (aux < 0.) aux = 0.;
        *SI = (Nx + Ny + std::sqrt(aux)) / 2.;
        *SII = (Nx + Ny - std::sqrt(aux)) / 2.;
        a = std::atan((*SI - Nx) / Nxy);
        ASERTO(std::fabs(a) < 1.570796327);
    } else if (Nx >= Ny) {
        *SI = Nx;
        *SII = Ny;
        a = 0.;
    } else {
        *SI = Ny;
        *SII = Nx;
        a = MEDIO_PI;
    }
    ASERTO(*SI >= *SII);
    if (angulo) *angulo = a;
}

// Rotates the three forces in place. The sense matters: a positive angle gives the forces on axes
// turned by minus that angle. Pure shear of 50 turned by 45 degrees becomes Nx -50, Ny 50, Nxy 0.
static void s_gira(double angulo_rad, double *Nx, double *Ny, double *Nxy)
{
    ASERTO(std::fabs(angulo_rad) <= 1.5708);
    if (std::fabs(angulo_rad) <= 0.000001) return;
    double s = std::sin(angulo_rad), c = std::cos(angulo_rad);
    // The inputs are copied first because the three results overwrite them and each one needs all
    // the old values.
    double x = *Nx, y = *Ny, xy = *Nxy;
    *Nx = c * c * x + s * s * y - 2. * s * c * xy;
    *Ny = s * s * x + c * c * y + 2. * s * c * xy;
    *Nxy = s * c * (x - y) + (c * c - s * s) * xy;
}

// Slope of the cracks, both reinforcements present.
static double s_pendiente_fisuras(double AxilPrincipalX, double AxilPrincipalY, double anguloArmado_rad,
                                  double cuantiaArmadoX, double cuantiaArmadoY, double Eacero, double Ehormigon)
{
    ASERTO(1000. < Ehormigon && Ehormigon < Eacero && Eacero < 3000000.);
    ASERTO(cuantiaArmadoX > .000001 && cuantiaArmadoY > .000001);
    ASERTO(AxilPrincipalX > 0. && AxilPrincipalX >= AxilPrincipalY);
    ASERTO(std::fabs(anguloArmado_rad) <= .7853981635);
    // Angles and slopes here are measured from the principal axes. The caller must already have
    // swapped the bars so that the angle is within 45 degrees; this also keeps the cosine in the
    // coefficients away from zero.
    double relacionAxiles = AxilPrincipalY / AxilPrincipalX;
    double relacionCuantias = cuantiaArmadoY / cuantiaArmadoX;
    double n = Eacero / Ehormigon;
    // Nearly aligned bars: with a zero sine the quartic below loses its c4 and c0 and reduces to A
    // x^3 = R x, so the slope is sqrt(A / R), given the sign of the angle. A 0.5 and R 2 give 0.5.
    // If the second principal force is not tensile the slope is 0.
    if (std::fabs(anguloArmado_rad) < 0.01) {
        ASERTO(std::fabs(relacionCuantias) > 0.);
        if (relacionAxiles > 0. && relacionCuantias > 0.) {
            double k = std::sqrt(relacionAxiles / relacionCuantias);
            return anguloArmado_rad < 0. ? -k : k;
        }
        return 0.;
    }
    ASERTO(50000. < Ehormigon && Ehormigon < Eacero && Eacero < 10000000.);
    ASERTO(0. < relacionCuantias && relacionAxiles <= 1.);
    ASERTO(cuantiaArmadoX > 0.);
    double s = std::sin(anguloArmado_rad), c = std::cos(anguloArmado_rad);
    double A = relacionAxiles, R = relacionCuantias;
    // Coefficients of a quartic in the cotangent of the cracks, with no second-degree term. Equal
    // bars at 45 degrees under pure shear (A -1, R 1) leave x^4 = 1, so the slope is 1.
    double c4 = (1. - A) * s * (R * n * cuantiaArmadoX + 1.);
    double c3 = s * s / c + A * c;
    double c1 = -R * (c + A * s * s / c);
    double c0 = R * s * (n * cuantiaArmadoX + 1.) * (A - 1.);
    polinomio_t *p = pol_crea_coefs(4, c4, c3, 0., c1, c0);
    // The root wanted has the sign of the bar angle, which is why the value passed to pol_raiz
    // changes sign with it.
    double cotangFisuras = pol_raiz(p, anguloArmado_rad > 0. ? 1000. : -1000., 0.001);
    pol_libera(&p);
    ASERTO(cotangFisuras * anguloArmado_rad > 0.);
    // Returning 0 avoids dividing by a zero or non-finite root. s_traccion then assigns no force
    // to the y bars.
    if (!std::isfinite(cotangFisuras) || cotangFisuras == 0.) return 0.;
    return 1. / cotangFisuras;
}

// Records tension in a strut. The file is opened for writing afresh, so it holds the latest case,
// and it is closed before the assertion, which fails by construction to signal the event.
static void s_hormigon_traccionado(double Nc)
{
    FILE *f = lc_fopen("LAMHORM.TXT", "wt", MODULO_FUENTE, __LINE__);
    if (f != NULL) {
        fprintf(f, "AXIL NEGATIVO EN BIELAS DE COMPRESION ARMANDO PANTALLAS:");
        fprintf(f, "\n(hormigon traccionado):");
        fprintf(f, "\n");
        fprintf(f, " >>> Axil Hormigon = %lg", Nc);
        lc_fclose(f);
    }
    BOOL hormigon_traccionado = CIERTO;
    ASERTO(!hormigon_traccionado);
}

// Tension case: SI > 0.
static void s_traccion(double axilX, double axilY, double alfa, double cuantiaX, double cuantiaY, double Eacero,
                       double Ehormigon, double *Nsx, double *Nsy, double *Nc)
{
    // axilX and axilY are the principal forces and alfa the angle between them and the bars. Pure
    // shear of 50 with equal bars at 45 degrees (50, -50, slope 1) gives 50 in each bar direction
    // and 100 in the struts.
    ASERTO(axilX > 0. && axilX >= axilY);
    double s = std::sin(alfa), c = std::cos(alfa), t = std::tan(alfa);
    double k;
    if (cuantiaY >= LAMHORM_CUANTIA_MIN && cuantiaX >= LAMHORM_CUANTIA_MIN) {
        k = s_pendiente_fisuras(axilX, axilY, alfa, cuantiaX, cuantiaY, Eacero, Ehormigon);
    } else if (cuantiaY >= LAMHORM_CUANTIA_MIN) {
        k = 0.;   // no x bars: the x force has nowhere to go and is reported below
    } else {
        // Without y bars, k is the slope that makes the y force expression below vanish, so the x
        // bars and the struts must balance the load alone. That cannot hold a second tension,
        // hence the assertion. The zero tests come before the division by den and also cover t =
        // 0.
        ASERTO(axilY <= 0.);
        double den = axilY / (t * axilX) + t;
        k = (t == 0. || den == 0.) ? 0. : (axilY / axilX - 1.) / den;
    }
    *Nsy = (std::fabs(k) > 0.000001 && cuantiaY > LAMHORM_CUANTIA_MIN)
               ? (c / k + s) * axilX * s + (1. - t / k) * axilY * c * c
               : 0.;
    *Nsx = (t * k + 1.) * axilX * c * c + (s - k * c) * axilY * s;
    // The sum of normal forces does not change with direction, so the strut force is what the bars
    // carry beyond SI + SII. With aligned bars, SI 100 and SII -40 give Nsx 100, Nsy 0 and Nc 40.
    // Residues below 0.0001 are dropped, and tension beyond 1 is reported.
    double nc = *Nsx + *Nsy - axilX - axilY;
    if (std::fabs(nc) < 0.0001) nc = 0.;
    if (nc < -1.) s_hormigon_traccionado(nc);
    *Nc = std::fabs(nc);
}

// Compression case: both principal forces compressive.
static void s_compresion(double SI, double SII, double theta, double espesor, double cuantiaX, double cuantiaY,
                         double factorHomog, double *Nsx, double *Nsy, double *Nc)
{
    ASERTO(SI < .00001 && SII < .00001);
    ASERTO(1. <= factorHomog && factorHomog <= 100.);
    double Nx = SI, Ny = SII, Nxy = 0.;
    // Takes the principal forces back to the bar directions. The sign of the resulting Nxy has no
    // effect, as it enters below squared.
    s_gira(-theta, &Nx, &Ny, &Nxy);
    ASERTO(Nx < 0.0001 && Ny < 0.0001);
    // Steel counts as concrete thickness through the modular ratio, so both share one strain.
    // Thickness 10, bars 0.1 and ratio 10 make 11: a force of -1100 gives -100 to the bars and
    // -1000 to the concrete.
    double espesorX = cuantiaX * factorHomog + espesor, espesorY = cuantiaY * factorHomog + espesor;
    ASERTO(espesorX > .00001 && espesorY > .000001);
    double sx = Nx / espesorX, sy = Ny / espesorY;
    *Nsx = sx * cuantiaX * factorHomog;
    *Nsy = sy * cuantiaY * factorHomog;
    double fx = sx * espesor, fy = sy * espesor;
    // A von Mises equivalent of the concrete forces, with the shear left wholly to the concrete.
    // It can fall below a single component, so it is raised to the larger one: -100 and -50 give
    // 86.6, and 100 is used.
    double nc = std::sqrt(std::fmax(fx * fx + fy * fy - fx * fy + 3. * Nxy * Nxy, 0.));
    ASERTO(nc > 0.00001);
    if (std::fabs(fx) > nc) nc = std::fabs(fx);
    if (std::fabs(fy) > nc) nc = std::fabs(fy);
    *Nc = nc;
}

static double s_resistencia_biaxial(double tensionPrincI_mks, double tensionPrincII_mks, double fcd_mks, double fck_mks)
{
    ASERTO(tensionPrincI_mks < .00001 && tensionPrincII_mks < .00001);
    ASERTO(10. < fcd_mks && fcd_mks < fck_mks + 1. && fck_mks < 2551.);
    double f = s_aci() ? 0.7 : 1.;
    // With one principal value at zero the layer is in uniaxial compression, and the early return
    // also avoids a division by zero.
    if (std::fabs(tensionPrincI_mks) < 0.00001 || std::fabs(tensionPrincII_mks) < 0.00001) return f * fcd_mks;
    double relacion_tensiones = tensionPrincI_mks / tensionPrincII_mks;
    ASERTO(0. < relacion_tensiones);
    ASERTO(1. >= relacion_tensiones);
    // The gain from biaxial compression grows from 1 to 1.2 as the ratio goes from 0 to 0.2, where
    // r / (1.2 - r) equals 0.2, so it meets the plateau below without a jump. A ratio of 0.1 gives
    // 1.09.
    if (relacion_tensiones < 0.2) return (1. + relacion_tensiones / (1.2 - relacion_tensiones)) * f * fcd_mks;
    return 1.2 * f * fcd_mks;
}

// Checks one layer under in-plane forces: turns them to the bar axes, finds the principal forces,
// splits them between bars and concrete as a cracked or a compressed layer, and raises the three
// utilisations through s_sube. Forces are per cm of width and stresses in kp/cm2. The last three
// outputs may be NULL.
void lamhorm_comprueba_capa(double Nx, double Ny, double Nxy, double anguloArmadoConEjeX_rad, double espesor,
                            double cuantiaX, double cuantiaY, double fydX, double fydY, double fck_mks,
                            double fcd_mks, double fc_compresionOblicua_mks, double Eacero_mks,
                            double Ehormigon_mks, double *cf_x, double *cf_y, double *cf_hormigon, double *Nsx_out,
                            double *Nsy_out, double *Nc_out)
{
    ASERTO(std::fabs(anguloArmadoConEjeX_rad) <= .7853981635);
    ASERTO(0. < fc_compresionOblicua_mks && fc_compresionOblicua_mks < fcd_mks);
    ASERTO(fcd_mks < fck_mks + 1. && fck_mks < 2000.);
    // Must be saved before s_gira overwrites Nxy.
    const double NxyElemento = Nxy;   // the in-plane shear across the element's own sections
    s_gira(anguloArmadoConEjeX_rad, &Nx, &Ny, &Nxy);
    double SI, SII, theta;
    lamhorm_tensiones_principales(Nx, Ny, Nxy, &SI, &SII, &theta);
    const double thetaBarras = theta;   // SI's direction from the x bars
    BOOL cambio = FALSO;
    // If SI lies nearer the y bars, x and y change roles so that theta stays within 45 degrees, as
    // s_pendiente_fisuras requires. A theta of 1.2 becomes -0.371, and amounts, strengths and
    // outputs are swapped with it.
    if (std::fabs(theta) > 0.7853981634) {
        theta = theta <= 0. ? theta + MEDIO_PI : theta - MEDIO_PI;
        if (std::fabs(theta) < 0.0001) theta = 0.;
        cambio = CIERTO;
    }
    double cx = cambio ? cuantiaY : cuantiaX, cy = cambio ? cuantiaX : cuantiaY;
    double fx = cambio ? fydY : fydX, fy = cambio ? fydX : fydY;
    double *sal_x = cambio ? cf_y : cf_x, *sal_y = cambio ? cf_x : cf_y;
    ASERTO(SI >= SII);
    ASERTO(cx >= 0. && cy >= 0.);
    ASERTO(1. <= espesor && espesor < 500.);
    ASERTO(1. <= fc_compresionOblicua_mks && fc_compresionOblicua_mks <= fcd_mks);
    ASERTO(fcd_mks <= fck_mks && fck_mks <= 2000.);
    ASERTO(100. <= fx && fx <= 20000.);
    ASERTO(100. <= fy && fy <= 20000.);
    ASERTO(1000. <= Ehormigon_mks && Ehormigon_mks <= Eacero_mks);
    ASERTO(10000. <= Eacero_mks && Eacero_mks <= 3000000.);
    ASERTO(cf_x != NULL && cf_y != NULL && cf_hormigon != NULL);
    double Nsx = 0., Nsy = 0., Nc = 0.;
    // An unloaded layer leaves the utilisations as they were and reports zero forces.
    if (std::fabs(SI) <= 0.000001 && std::fabs(SII) <= 0.000001) {
        if (Nsx_out) *Nsx_out = 0.;
        if (Nsy_out) *Nsy_out = 0.;
        if (Nc_out) *Nc_out = 0.;
        return;
    }
    if (std::fabs(SI) < 0.000001) SI = 0.;
    if (std::fabs(SII) < 0.000001) SII = 0.;
    double capacidad;
    // Any principal tension means a cracked layer, checked against the oblique strut strength;
    // otherwise the biaxial strength applies. Residues were set to zero just above so that
    // rounding does not choose the branch.
    if (SI > 0.) {
        capacidad = espesor * fc_compresionOblicua_mks;
        s_traccion(SI, SII, theta, cx, cy, Eacero_mks, Ehormigon_mks, &Nsx, &Nsy, &Nc);
    } else {
        // Forces are passed where stresses are expected. That works because s_resistencia_biaxial
        // uses their ratio, apart from its test for zero.
        capacidad = espesor * s_resistencia_biaxial(SI, SII, fcd_mks, fck_mks);
        s_compresion(SI, SII, theta, espesor, cx, cy, Eacero_mks / Ehormigon_mks, &Nsx, &Nsy, &Nc);
    }
    BOOL aci = s_aci();
    double cfHormigon = capacidad > 0. ? Nc / capacidad : LAMHORM_COEF_SIN_ARMADO;
    if (aci) {
        // the code's own limits: the in-plane shear, and a compressed layer
        // as a compression member along SII (its bars projected on it); a
        // cracked layer's struts at 0.85 f'c with the compression factor
        const double v = espesor * s_aci_cortante_max(fck_mks);
        double cf = v > 0. ? std::fabs(NxyElemento) / v : LAMHORM_COEF_SIN_ARMADO;
        // SII is perpendicular to SI, so the x bars count with the squared sine and the y bars
        // with the squared cosine. thetaBarras is used because these amounts are the caller's, not
        // the swapped ones. At an angle of 0, SII runs along y and the y bars count in full.
        const double s2 = std::sin(thetaBarras) * std::sin(thetaBarras), c2 = 1. - s2;
        const double As = SI > 0. ? 0. : cuantiaX * s2 + cuantiaY * c2;
        const double AsFy = SI > 0. ? 0. : cuantiaX * fydX * s2 + cuantiaY * fydY * c2;
        // With thickness 10, fck 250 and 0.1 of bars at 4200: 0.65 x (212.5 x 9.9 + 420) = 1640
        // kp/cm. In a cracked layer As and AsFy are zero and the strut force Nc is compared
        // instead.
        const double P0 = ACI_PHI_COMPRESION * (0.85 * fck_mks * std::fmax(espesor - As, 0.) + AsFy);
        const double N = SI > 0. ? Nc : std::fabs(SII);
        cfHormigon = std::fmax(cf, P0 > 0. ? N / P0 : LAMHORM_COEF_SIN_ARMADO);
    }
    double ft = aci ? 0.9 : 1., fc = aci ? 0.7 : 1.;
    // Bars in compression are limited to 4200 kp/cm2 before the factor. A strength of 5000 gives
    // 5000 in tension and 4200 in compression, or 4500 and 2940 under ACI.
    double tx = Nsx >= 0. ? fx * ft : std::fmin(fx, 4200.) * fc;
    double ty = Nsy >= 0. ? fy * ft : std::fmin(fy, 4200.) * fc;
    s_sube(cf_hormigon, cfHormigon);
    s_sube(sal_x, s_coef_armado(Nsx, tx, cx));
    s_sube(sal_y, s_coef_armado(Nsy, ty, cy));
    // The bar forces in the caller's x and y.
    if (Nsx_out) *Nsx_out = cambio ? Nsy : Nsx;
    if (Nsy_out) *Nsy_out = cambio ? Nsx : Nsy;
    if (Nc_out) *Nc_out = Nc;
}

// Replaces the shell by two layers, each taking half the membrane force plus or minus moment over
// lever arm, and checks each with its own bars. The amounts come in the order X1, X2, Y1, Y2, so
// they are easy to cross in a call. Outputs are raised, not reset.
void lamhorm_comprueba_lamina(double espesor, double brazo_mecanico_x, double brazo_mecanico_y,
                              double brazo_mecanico_medio, double anguloArmado1, double anguloArmado2,
                              double cuantiaX1, double cuantiaX2, double cuantiaY1, double cuantiaY2, double fydX,
                              double fydY, double fck, double fcd, double fc_compresionOblicua, double Eacero,
                              double Ehormigon, double Nx, double Ny, double Nxy, double Mx, double My, double Mxy,
                              double *cf_armado_x1, double *cf_armado_y1, double *cf_hormigon1, double *cf_armado_x2,
                              double *cf_armado_y2, double *cf_hormigon2)
{
    // The directional lever arms apply when both layers have their bars along the element axes,
    // within 0.01 rad; otherwise the mean one serves for both directions.
    BOOL ortogonal = std::fabs(anguloArmado1) < 0.01 && std::fabs(anguloArmado2) < 0.01;
    double zx = ortogonal ? brazo_mecanico_x : brazo_mecanico_medio;
    double zy = ortogonal ? brazo_mecanico_y : brazo_mecanico_medio;
    double zxy = brazo_mecanico_medio;
    ASERTO(zx > 0.000001 && zy > 0.000001 && zxy > 0.000001);
    // Written as a negation so that a NaN lever arm also returns, leaving the outputs untouched.
    if (!(zx > 0.000001 && zy > 0.000001 && zxy > 0.000001)) return;
    // Nx 200 and Mx 1500 with a lever arm of 15 give 100 + 100 = 200 in the first layer and 0 in
    // the second.
    double c1[3] = {Nx / 2. + Mx / zx, Ny / 2. + My / zy, Nxy / 2. + Mxy / zxy};
    double c2[3] = {Nx / 2. - Mx / zx, Ny / 2. - My / zy, Nxy / 2. - Mxy / zxy};
    for (int i = 0; i < 3; i++) {
        if (std::fabs(c1[i]) < 0.0001) c1[i] = 0.;
        if (std::fabs(c2[i]) < 0.0001) c2[i] = 0.;
    }
    BOOL mismo_signo = c1[0] * c2[0] >= 0. && c1[1] * c2[1] >= 0. && c1[2] * c2[2] >= 0.;
    BOOL domina = FALSO;
    // Looks for one component over ten times the other two in both layers and of the same sign in
    // both. Layers (200, 10, 5) and (150, -5, 3) pass through Nx although their Ny differ in sign.
    for (int i = 0; i < 3 && !mismo_signo && !domina; i++) {
        int j = (i + 1) % 3, k = (i + 2) % 3;
        if (std::fabs(c1[i]) > 10. * std::fabs(c1[j]) && std::fabs(c1[i]) > 10. * std::fabs(c1[k]) &&
            std::fabs(c2[i]) > 10. * std::fabs(c2[j]) && std::fabs(c2[i]) > 10. * std::fabs(c2[k]) &&
            c1[i] * c2[i] >= 0.)
            domina = CIERTO;
    }
    // Layers that work alike take half the thickness each; otherwise each takes 0.4 and the middle
    // fifth is left out. A 30 cm wall gives 15 or 12 cm.
    double e = (mismo_signo || domina) ? espesor * 0.5 : espesor * 0.4;
    lamhorm_comprueba_capa(c1[0], c1[1], c1[2], anguloArmado1, e, cuantiaX1, cuantiaY1, fydX, fydY, fck, fcd,
                           fc_compresionOblicua, Eacero, Ehormigon, cf_armado_x1, cf_armado_y1, cf_hormigon1, NULL,
                           NULL, NULL);
    lamhorm_comprueba_capa(c2[0], c2[1], c2[2], anguloArmado2, e, cuantiaX2, cuantiaY2, fydX, fydY, fck, fcd,
                           fc_compresionOblicua, Eacero, Ehormigon, cf_armado_x2, cf_armado_y2, cf_hormigon2, NULL,
                           NULL, NULL);
}

// Transverse shear check on the resultant of Qx and Qy. Unlike the layer check, it assigns its two
// outputs instead of raising them, so a caller looking for the worst case must keep the maximum
// itself.
void lamhorm_comprueba_cortante(double Nx, double Ny, double Nxy, double Qx, double Qy, double cuantiaX,
                                double cuantiaY, double cuantia_transversal, double fcd_mks, double fct_mks,
                                double fyd_mks, double Vou_kcm, double canto_util_medio_cm, double *cfCompOblicua,
                                double *cfArmCortante)
{
    ASERTO(50. < fcd_mks && fcd_mks < 1000.);
    ASERTO(1. < fct_mks && fct_mks < 100.);
    ASERTO(1000. < fyd_mks && fyd_mks < 10000.);
    ASERTO(1. < canto_util_medio_cm && canto_util_medio_cm < 100.);
    ASERTO(Vou_kcm > 0.);
    ASERTO(cfCompOblicua != NULL && cfArmCortante != NULL);
    if (cfCompOblicua == NULL || cfArmCortante == NULL) return;
    double d = canto_util_medio_cm;
    double V = std::sqrt(Qx * Qx + Qy * Qy);
    // Direction of the resultant, folded into the first quadrant: Qx 30 and Qy 40 give V 50 and
    // 0.927 rad. The test avoids dividing by a zero Qx.
    double theta = std::fabs(Qx) < 0.00001 ? MEDIO_PI : std::atan(std::fabs(Qy) / std::fabs(Qx));
    s_gira(theta, &Nx, &Ny, &Nxy);
    *cfCompOblicua = Vou_kcm > 0. ? V / Vou_kcm : LAMHORM_COEF_SIN_ARMADO;
    ASERTO(*cfCompOblicua >= 0.);
    BOOL aci = s_aci();
    double b = aci ? 0.85 : 1.;
    double s = std::sin(theta), c = std::cos(theta);
    // The longitudinal ratio: amounts per unit width over the depth.
    double rho = (cuantiaY * s * s * s * s + cuantiaX * c * c * c * c) / d;
    double fcv = 0.5 * std::sqrt(fcd_mks) * b;
    ASERTO(1. < fcv && fcv < fcd_mks);
    ASERTO(1. < d && d < 200.);
    BOOL transversal = cuantia_transversal >= LAMHORM_CUANTIA_MIN;
    double Vcu;
    if (transversal) {
        Vcu = fcv * d;
    } else {
        // Without ties the concrete term depends on depth and on the longitudinal ratio, capped at
        // 0.02. The depth factor falls to 1 at 60 cm. For d 20, fcd 167 and rho 0.005: 1.25 x 0.5
        // x 6.46 x 20 x 1.4 = 113 kp/cm.
        double factor_canto = 1.6 - 0.01 * d;
        if (factor_canto < 1.) factor_canto = 1.;
        Vcu = (1. + 50. * std::fmin(rho, 0.02)) * 0.5 * fcv * d * factor_canto;
        ASERTO(Vcu > 0.);
    }
    double Vsu = 0.;
    if (transversal) {
        double anguloArmadoTransv_grad = 90.;
        double a = anguloArmadoTransv_grad * 0.017453292;
        // At 90 degrees the cosine and sine add up to 1. An amount of 0.01 at 4000 kp/cm2 with d
        // 20 gives 720 kp/cm outside ACI.
        Vsu = b * cuantia_transversal * 0.9 * std::fmin(fyd_mks, 4200.) * d * (std::cos(a) + std::sin(a));
        ASERTO(Vsu > 0.);
    }
    // Nx is now the force along the shear direction. Tension cuts the concrete term to 0.4, and
    // beyond half of fct times the depth removes it: 150 kp/cm for d 20 and fct 15.
    if (Nx > 0.01) {
        Vcu *= 0.4;
        if (Nx > 0.5 * d * fct_mks) Vcu = 0.;
    }
    double Vd = V - Vcu;
    // Ties answer for the shear above Vcu. A remainder under 0.1 counts as none; a larger one
    // without ties gives the marker value.
    if (Vd < 0.1) *cfArmCortante = 0.;
    else if (transversal && Vsu > 0.00001) *cfArmCortante = Vd / Vsu;
    else *cfArmCortante = LAMHORM_COEF_SIN_ARMADO;
}

// Strut limit per cm of width, in the unit of the Vou_kcm argument of lamhorm_comprueba_cortante,
// whose ties are also at 90 degrees. The 0.1 turns t/m2 into kp/cm2: 451 t/m2 with a depth of 20
// cm gives 902 kp/cm.
double lamhorm_vou_kcm(uint16_t indHorm, double canto_util_medio_cm)
{
    ASERTO(1. < canto_util_medio_cm && canto_util_medio_cm < 100.);
    double Vou = dmater_cortante_max_bielas(90., indHorm) * 0.1 * canto_util_medio_cm;
    // Like with like: the strut stress against the design strength.
    double fcd = dmater_fcd_pilares(indHorm) * 0.1;
    double tension = canto_util_medio_cm > 0. ? Vou / canto_util_medio_cm : 0.;
    ASERTO_TEXTO(0. < tension && tension < fcd, "0. < Vou && Vou < fcd");
    return Vou;
}
