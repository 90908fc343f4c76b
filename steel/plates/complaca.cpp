// complaca.cpp - the checks of one design of a column base plate (see complaca.h).
#define MODULO_FUENTE "complaca (PLACANCL)"
#include "complaca.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "datmater.h"
#include "dfplaca.h"
#include "disperno.h"
#include "placabas.h"
#include "plat_proceso.h"
#include "rectng.h"
#include "sechorm.h"
#include "tipoplac.h"
#include "veassert.h"
#include "velkconf.h"
#include "velklim.h"
#include "velkmatr.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

const double E_ACERO = 21000000.;   // t/m2
const double POISSON = 0.3;
// In kp/cm2, unlike E_ACERO; multiplied by 10 where it is used it gives the same 21000000 t/m2.
const double ES_PERNO = 2100000.;   // kp/cm2
// complaca_puntos_presion builds the grid with this number and complaca_comprueba_apoyo_interior
// uses it again to recover the cell area and the count of cells, so both must read the same
// constant.
const int NUM_CELDAS = 10;          // pressure grid per direction
const char *const SIN_TEXTO = "---";

// A NULL list counts as no bolts, so the loops bounded by this count need no test of their own.
uint32_t num_pernos(const array_t *coord_pernos) { return coord_pernos != NULL ? arr_GetNumElementos(coord_pernos) : 0; }

double diametro_m(uint16_t acero, uint32_t diametro)
{
    return acerolam_diametro_nominal_perno_anclaje_mm(acero, diametro) * 0.001;
}

// Codes 3 and 6 work with admissible stresses: the bearing, bolt and cantilever checks divide the
// yield stress by 1.5 for them, while complaca_resistencia_flexion applies its own 0.75.
BOOL norma_admisible(void) { return DatMater.normaAceroLam == 3 || DatMater.normaAceroLam == 6 ? CIERTO : FALSO; }

void limites(const limites_t *r, double *ox, double *oy, double *ex, double *ey) { rec_GetLimites(r, ox, oy, ex, ey); }

// The forces of one combination; FALSO when the set cannot be used.
BOOL conjunto_valido(const EsfComb *esf)
{
    // Guards what complaca_esfuerzos_en_punto reads later: six values per combination, with no
    // NULL row. Values that are not finite are refused here because a NaN compares false with the
    // limits and std::fmax drops it, so a NaN force could go through the chain as a pass.
    if (esf == NULL) return FALSO;
    if (esf->numero == 0) return CIERTO;   // no combinations: nothing to read
    if (esf->num_esf != 6 || esf->comb == NULL) return FALSO;
    for (uint16_t k = 0; k < esf->numero; k++) {
        if (esf->comb[k].esf == NULL) return FALSO;
        for (int i = 0; i < 6; i++)
            if (!std::isfinite(esf->comb[k].esf[i])) return FALSO;
    }
    return CIERTO;
}

}  // namespace

// --- texts and forces ---

const char *complaca_texto_error(int codigo)
{
    // Indexed by the COMPLACA_ code itself, so the order of the entries is tied to the numbering
    // of the codes. Several codes share a text: 1 and 2 both give 115, and 19 to 22 all give 126.
    // Entry 0 is not reached, since the range test below refuses code 0. A new code needs an entry
    // here and a wider range test.
    static const uint16_t mensajes[25] = {0,   115, 115, 116, 117, 118, 118, 119, 120, 120, 121, 121, 124,
                                          124, 123, 122, 122, 125, 125, 126, 126, 126, 126, 127, 128};
    if (codigo < 1 || codigo > 24) {
        ERROR_INTERNO();
        return SIN_TEXTO;
    }
    const char *t = msg_texto(ANCLAJE_CATALOGO, mensajes[codigo]);
    return t != NULL ? t : SIN_TEXTO;
}

// Moves the six reactions to the point (dx, dy), changes their signs to the plate's convention
// and, if asked, turns them a quarter. The axial force times the offset enters the moments, and
// the shears times the offset enter the torsion. With f[2] = 10, dx = 0.1 and the rest zero, My
// comes out as -1; transposed, Mx = 1 and My = 0.
void complaca_esfuerzos_en_punto(const double *esfuerzos, double dx, double dy, BOOL traspuesta, double *N,
                                 double *Qx, double *Qy, double *Mx, double *My, double *T)
{
    ASERTO(esfuerzos != NULL);
    // The outputs stay unwritten on this path, so a caller must not read them after passing NULL
    // forces.
    if (esfuerzos == NULL) return;
    const double *f = esfuerzos;
    double qx = -f[0], qy = -f[1];
    double mx = f[3] - dy * f[2], my = -f[4] - dx * f[2];
    const double t = -f[5] - dy * f[0] + dx * f[1];
    // The quarter turn comes after the transfer, so dx and dy are measured in the axes of the
    // forces and not in the turned ones. Old values are kept in m and q because each pair is
    // overwritten in place. N and the torsion do not change with a turn about the vertical.
    if (traspuesta) {
        const double m = mx;
        mx = -my;
        my = m;
        const double q = qx;
        qx = qy;
        qy = -q;
    }
    // Each output is optional; a NULL pointer skips it.
    if (N != NULL) *N = f[2];
    if (Qx != NULL) *Qx = qx;
    if (Qy != NULL) *Qy = qy;
    if (Mx != NULL) *Mx = mx;
    if (My != NULL) *My = my;
    if (T != NULL) *T = t;
}

// --- the non-strength chain ---

int complaca_error_no_resistente(const array_t *rect_perfil, double ancho_x, double ancho_y, uint16_t rig_paralelos_x,
                                 double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                 double altura_inicial_rigid, double altura_final_rigid, double espesor_rig_borde,
                                 double altura_rig_borde, int tipo_anclaje, uint16_t indice_acero_pernos,
                                 uint32_t indice_diametro, double longitud_anclaje, const double *espesor_cimentacion,
                                 int tipo_placa)
{
    const double eps = 0.00001;
    // Preconditions in metres: stiffeners need a starting height above 0.01, the final height may
    // not exceed the starting one, and an edge stiffener without thickness must have no height
    // either.
    ASERTO(ancho_x > 0.01 && ancho_y > 0.01);
    ASERTO(altura_inicial_rigid >= 0. && altura_inicial_rigid < 10.);
    ASERTO((rig_paralelos_x == 0 && rig_paralelos_y == 0) || altura_inicial_rigid > 0.01);
    ASERTO(altura_final_rigid >= 0. && altura_final_rigid < altura_inicial_rigid + 0.00001);
    ASERTO(espesor_rig_borde >= 0. && espesor_rig_borde < 1.);
    ASERTO(altura_rig_borde >= 0. && altura_rig_borde < 10.);
    ASERTO(espesor_rig_borde > 0.0001 || std::fabs(altura_rig_borde) < 0.0001);

    // 1. the envelope; 2. the dimensions
    double a = 0., b = 0.;
    // The bare profile is compared first, so a plate smaller than the column gets its own code;
    // the widths enlarged by stiffeners and margins are tested afterwards and give the milder
    // "insufficient" codes. The first failure ends the chain, so the order of the tests decides
    // which code is reported.
    placabas_anchos_perfil(rect_perfil, &a, &b);
    if (ancho_x < a + eps) return COMPLACA_ANCHO_X_MENOR_PERFIL;
    if (ancho_y < b + eps) return COMPLACA_ANCHO_Y_MENOR_PERFIL;
    double r = a, s = b;
    placabas_anchos_perfil_modificados(rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                       &r, &s);
    // The margin counts both sides together: 0.04 without stiffeners in that direction, 0.1 with
    // them, plus the edge stiffener twice. A modified width of 0.30 needs 0.34 without stiffeners,
    // and 0.42 with them and an edge stiffener 0.01 thick.
    r += 2. * espesor_rig_borde + (rig_paralelos_x == 0 ? 0.04 : 0.1);
    s += 2. * espesor_rig_borde + (rig_paralelos_y == 0 ? 0.04 : 0.1);
    if (ancho_x < r + eps) return COMPLACA_ANCHO_X_INSUFICIENTE;
    if (ancho_y < s + eps) return COMPLACA_ANCHO_Y_INSUFICIENTE;
    if (altura_inicial_rigid < altura_rig_borde) return COMPLACA_ALTURA_INICIAL_MENOR_BORDE;
    if (altura_final_rigid < altura_rig_borde) return COMPLACA_ALTURA_FINAL_MENOR_BORDE;
    // The thickness of a stiffener along x is measured across it, hence against the y width b, and
    // that along y against a. With b = 0.2 the largest accepted esp_paralelos_x is 0.0999, just
    // under half the profile.
    if ((rig_paralelos_x > 0 && esp_paralelos_x > b / 2. - 0.0001) ||
        (rig_paralelos_y > 0 && esp_paralelos_y > a / 2. - 0.0001))
        return COMPLACA_ESPESOR_RIGIDIZADORES_PERFIL;

    // 3. the arrangement the plate type admits
    if (rig_paralelos_x > 0 && (!tipoplac_admite_rigidizadores_x(tipo_placa, rig_paralelos_y) ||
                                (rig_paralelos_x % 2 == 1 && !tipoplac_admite_impar_rigidizadores_x(tipo_placa))))
        return COMPLACA_RIGIDIZADORES_X_NO_ADMITIDOS;
    // Mirror of the test for x. Whether stiffeners in one direction are admitted depends on the
    // count in the other, and an odd count such as 1 or 3 needs the further consent of the plate
    // type.
    if (rig_paralelos_y > 0 && (!tipoplac_admite_rigidizadores_y(tipo_placa, rig_paralelos_x) ||
                                (rig_paralelos_y % 2 == 1 && !tipoplac_admite_impar_rigidizadores_y(tipo_placa))))
        return COMPLACA_RIGIDIZADORES_Y_NO_ADMITIDOS;
    // 4. the edge stiffener stands on stiffeners both ways
    if (espesor_rig_borde > 0.00001 && (rig_paralelos_x == 0 || rig_paralelos_y == 0))
        return COMPLACA_RIGIDIZADOR_BORDE_SIN_RIGIDIZADORES;
    // 5. the anchorage depth
    const int prof = anclaje_comprueba_espesor_cimentacion(tipo_anclaje, indice_acero_pernos, indice_diametro,
                                                           longitud_anclaje, espesor_cimentacion);
    // Result 5 is the one turned into a verdict; another nonzero value raises an internal error
    // and leaves the code at no error.
    if (prof == 5) return COMPLACA_ANCLAJE_ESPESOR_CIMENTACION;
    if (prof != 0) ERROR_INTERNO();
    return COMPLACA_NO_HAY_ERROR;
}

// --- the steps of a steel combination ---

array_t *complaca_tracciones_elasticas(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                       uint16_t indice_acero_pernos, uint32_t indice_diametro, double seno,
                                       double coseno, double E1, double E2)
{
    // Bolt tensions with a straight elastic law, for the steel checks. A negative strain means
    // tension; the result is positive, in t, one value per bolt in the order of coord_pernos. With
    // a strain of -0.0005 the stress is -10500 t/m2, and an area of 3 cm2 (0.0003 m2) gives 3.15
    // t. The caller owns the array.
    const uint32_t n = num_pernos(coord_pernos);
    ASERTO(ancho_x > 0.01 && ancho_x < 10. && ancho_y > 0.01 && ancho_y < 10.);
    ASERTO(std::fabs(coseno * coseno + seno * seno - 1.) < 0.01);
    ASERTO(n >= 2 && n % 2 == 0);
    array_t *t = arr_Crear(0, elem_DOUBLE, 0);
    if (n == 0) return t;
    // Half the projection of the plate on the direction (coseno, seno), that is, its farthest
    // corner: a 0.4 by 0.3 plate with coseno = 1 gives 0.2. complaca_puntos_presion forms the same
    // cmax and cmin, so the bolts and the concrete read one strain field from E1 and E2.
    const double cmax = 0.5 * (ancho_x * std::fabs(coseno) + ancho_y * std::fabs(seno));
    const double cmin = anclaje_coord_local_minima(coord_pernos, seno, coseno);
    const double area = acerolam_area_resistente_perno_anclaje_cm2(indice_acero_pernos, indice_diametro) * 0.0001;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        const double e = anclaje_deformacion_perno(cmax, cmin, seno, coseno, E1, E2, x, y);
        // No yield limit is applied here: a bolt strained past yield gets a stress above it, which
        // complaca_comprueba_pernos_acero then shows as a ratio above 1. Compression gives zero.
        double sigma = e < 0. ? e * 10. * ES_PERNO : 0.;
        // Stresses under 0.1 t/m2 are taken as zero, so rounding near the neutral axis does not
        // leave bolts with a trace of tension. It also clears a negative zero.
        if (std::fabs(sigma) < 0.1) sigma = 0.;
        arr_AnyadirDouble(t, -sigma * area);
    }
    return t;
}

double complaca_comprueba_aplastamiento(double espesor, uint16_t indice_acero_placa, uint16_t indice_acero_pernos,
                                        uint32_t indice_diametro, const array_t *cortantes)
{
    ASERTO(espesor > 0.0001 && espesor < 0.2);
    // kp/cm2 times 10 gives t/m2: a yield stress of 2600 becomes 26000, and 17333 after the
    // division by 1.5 for admissible stresses.
    double fy = acerolam_limite_elastico_kp_cm2(indice_acero_placa) * 10.;
    if (norma_admisible()) fy /= 1.5;
    const double capacidad = acerolam_factor_cortante_admisible() * fy * diametro_m(indice_acero_pernos, indice_diametro) * espesor;
    ASERTO(capacidad > 0.);
    // Written as a negation so that a NaN capacity is caught too. DBL_MAX fails the ratio test in
    // combinacion_acero, so data without a usable strength do not pass.
    if (!(capacidad > 0.)) return DBL_MAX;
    double q = 0.;
    // The plate has one thickness and the bolts one diameter, so the most loaded bolt decides for
    // the group. No shears give a ratio of 0.
    for (uint32_t i = 0; cortantes != NULL && i < arr_GetNumElementos(cortantes); i++)
        q = std::fmax(q, arr_GetDouble(cortantes, i));
    return q / capacidad;
}

double complaca_comprueba_pernos_acero(uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                       const array_t *tracciones, const array_t *cortantes)
{
    // Returns the worst bolt's stress over its design stress. Each bolt is tested twice: in pure
    // tension on the area reduced by kt, and in tension with shear by sqrt(sigma^2 + 3 tau^2).
    // With t = 3, q = 1 and A = 0.0003 the second is about 11881 t/m2; if kt is 0.8 the first is
    // 12500 and governs.
    const double A = acerolam_area_resistente_perno_anclaje_cm2(indice_acero_pernos, indice_diametro) * 0.0001;
    ASERTO(A > 0.);
    double fyd = acerolam_limite_elastico_perno_anclaje_kp_cm2(indice_acero_pernos) * 10. /
                 acerolam_minoracion_resistencia_perno_anclaje(indice_acero_pernos);
    if (norma_admisible()) fyd /= 1.5;
    ASERTO(fyd > 1000.);
    if (!(A > 0.) || !(fyd > 1000.)) return DBL_MAX;
    const double kt = acerolam_factor_area_resistente();
    const uint32_t n = tracciones != NULL ? arr_GetNumElementos(tracciones) : 0;
    double peor = 0.;
    for (uint32_t i = 0; i < n; i++) {
        const double t = arr_GetDouble(tracciones, i);
        // A missing or shorter list of shears counts as zero shear for the bolts it does not
        // reach.
        const double q = cortantes != NULL && i < arr_GetNumElementos(cortantes) ? arr_GetDouble(cortantes, i) : 0.;
        ASERTO(t >= 0.);
        double sigma = t / A;
        const double tau = q / (0.9 * A);
        double sigma_co = std::sqrt(sigma * sigma + 3. * tau * tau);
        // Must stay after sigma_co is formed: the combined stress uses the tension on the full A,
        // and the reduction by kt belongs to the pure tension test.
        if (t > 0.) sigma /= kt;
        // A factor above 0.9 hardly reduces the area, and in that case both stresses are raised by
        // 10 percent instead.
        if (kt > 0.9) {
            sigma *= 1.1;
            sigma_co *= 1.1;
        }
        peor = std::fmax(peor, std::fmax(sigma, sigma_co));
    }
    return peor / fyd;
}

// --- plate bending ---

void complaca_resistencia_flexion(double espesor, uint16_t indice_acero_placa, double *modulo, double *tension_admisible)
{
    const double fy = acerolam_limite_elastico_kp_cm2(indice_acero_placa) * 10.;
    ASERTO(fy > 500.);
    // Modulus per metre of plate width, to match plate moments per metre. For t = 0.02 the elastic
    // value is 0.0000667 and the plastic one 0.0001. W and f must be taken as a pair: with the
    // plastic modulus goes 0.9 fy, which together allow 1.35 times the moment of the first case.
    double W = espesor * espesor / 6., f = fy;
    switch (DatMater.normaAceroLam) {
    case 1:
    case 5: break;                         // elastic, factored loads
    case 3:
    case 6: f = 0.75 * fy; break;          // ASD 89 F2.1, weak-axis bending
    case 2:
    case 4:                                // LRFD: phi_b Fy Z, Z = t^2/4
        W = espesor * espesor / 4.;
        f = 0.9 * fy;
        break;
    // After the internal error an unknown code keeps the elastic modulus and the full yield stress
    // set above.
    default: ERROR_INTERNO(); break;
    }
    if (modulo != NULL) *modulo = W;
    if (tension_admisible != NULL) *tension_admisible = f;
}

double complaca_tension_equivalente(double mx, double my, double mxy, double modulo)
{
    ASERTO(modulo > 0.);
    if (!(modulo > 0.)) return DBL_MAX;
    // Von Mises stress for plane stress. Moments of opposite sign add up: sx = 100 and sy = -100
    // give 173, while 100 and 100 give 100. The fmax stops a rounding error below zero from
    // reaching the square root.
    const double sx = mx / modulo, sy = my / modulo, t = mxy / modulo;
    return std::sqrt(std::fmax(0., sx * sx + sy * sy - sx * sy + 3. * t * t));
}

void complaca_divisiones_subplaca(double lx, double ly, uint16_t *num_divisiones_x, uint16_t *num_divisiones_y)
{
    ASERTO(lx > 0. && ly > 0.);
    // The long side starts with 6 divisions and the short one gets its share, at least 3. The 1e-9
    // stops rounding from adding a division, as when 6 r should be exactly 4. With r = 0.02 the
    // short side has 3 and the loop raises the long one to 16, since at 15 the cells would still
    // be 10 times as long as wide. A square panel gets 6 by 6.
    const double r = std::fmin(lx / ly, ly / lx);
    ASERTO(r > 0.01);
    uint16_t largo = 6;
    const uint16_t corto = static_cast<uint16_t>(std::max(3., std::ceil(6. * r - 1e-9)));
    // a long narrow panel keeps its cells within ten times as long as wide
    while (largo < 99 && (1. / largo) / (r / corto) >= 9.9) largo++;
    if (lx >= ly) {
        *num_divisiones_x = largo;
        *num_divisiones_y = lx > ly ? corto : largo;
    } else {
        *num_divisiones_x = corto;
        *num_divisiones_y = largo;
    }
}

namespace {

// Nearest obstacle side from (x, y) in each direction among rectangles that
// span the other coordinate strictly; the plate edge otherwise.
double limite_derecha(const array_t *rects, double x, double y, double borde)
{
    // Starts from the plate edge, so with no obstacle, or with NULL rectangles, the edge is the
    // answer.
    double lim = borde;
    for (uint32_t k = 0; rects != NULL && k < arr_GetNumElementos(rects); k++) {
        double ox, oy, ex, ey;
        limites(static_cast<const limites_t *>(arr_GetPuntero(rects, k)), &ox, &oy, &ex, &ey);
        // The rectangle must begin strictly to the right of x, and y must lie strictly between its
        // sides. One that merely touches the line of sight with its edge does not block it, nor
        // does one that already contains x.
        if (oy < y && y < ey && ox - x > 0.) lim = std::fmin(lim, ox);
    }
    return lim;
}
double limite_izquierda(const array_t *rects, double x, double y, double borde)
{
    // Mirror of limite_derecha: borde is the negative plate edge here, and the largest right side
    // to the left of x wins.
    double lim = borde;
    for (uint32_t k = 0; rects != NULL && k < arr_GetNumElementos(rects); k++) {
        double ox, oy, ex, ey;
        limites(static_cast<const limites_t *>(arr_GetPuntero(rects, k)), &ox, &oy, &ex, &ey);
        if (oy < y && y < ey && x - ex > 0.) lim = std::fmax(lim, ex);
    }
    return lim;
}
double limite_arriba(const array_t *rects, double x, double y, double borde)
{
    // Same search with the axes exchanged: the rectangle must span x, and the lowest bottom side
    // above y wins.
    double lim = borde;
    for (uint32_t k = 0; rects != NULL && k < arr_GetNumElementos(rects); k++) {
        double ox, oy, ex, ey;
        limites(static_cast<const limites_t *>(arr_GetPuntero(rects, k)), &ox, &oy, &ex, &ey);
        if (ox < x && x < ex && oy - y > 0.) lim = std::fmin(lim, oy);
    }
    return lim;
}
double limite_abajo(const array_t *rects, double x, double y, double borde)
{
    double lim = borde;
    for (uint32_t k = 0; rects != NULL && k < arr_GetNumElementos(rects); k++) {
        double ox, oy, ex, ey;
        limites(static_cast<const limites_t *>(arr_GetPuntero(rects, k)), &ox, &oy, &ex, &ey);
        if (ox < x && x < ex && y - ey > 0.) lim = std::fmax(lim, ey);
    }
    return lim;
}

// The limits are included, so with tol = 0 a point on the border is still inside.
bool dentro(double x, double y, double ox, double oy, double ex, double ey, double tol)
{
    return x >= ox - tol && x <= ex + tol && y >= oy - tol && y <= ey + tol;
}

subplaca_t *crea_subplaca(double ox, double oy, double ex, double ey, const int lados[4], double espesor)
{
    const double lx = ex - ox, ly = ey - oy;
    // Makes one panel with its stiffness model, or NULL when it cannot be analysed. lados runs
    // bottom, right, top, left, the order in which complaca_subplacas_locales fills it. Written as
    // a negation so that empty, inverted or NaN sides are refused as well.
    if (!(lx > espesor) || !(ly > espesor)) return NULL;   // too stocky to bend as a thin plate
    int bloqueados = 0, empotrados = 0;
    for (int k = 0; k < 4; k++) {
        bloqueados += lados[k] != LADO_LIBRE;
        empotrados += lados[k] == LADO_EMPOTRADO;
    }
    ASERTO(bloqueados >= 2 && empotrados >= 1);
    // The panel needs two held sides at least, and one of them clamped; otherwise no model is
    // built.
    if (bloqueados < 2 || empotrados < 1) return NULL;
    subplaca_t *sp = static_cast<subplaca_t *>(mem_malloc(sizeof(subplaca_t)));
    if (sp == NULL) return NULL;
    sp->ox = ox;
    sp->oy = oy;
    sp->ex = ex;
    sp->ey = ey;
    for (int k = 0; k < 4; k++) sp->lados[k] = lados[k];
    // The divisions are stored with the panel because the load vector and the solution must later
    // use exactly the grid on which this model is built.
    complaca_divisiones_subplaca(lx, ly, &sp->num_divisiones_x, &sp->num_divisiones_y);
    const uint32_t n = dfplaca_num_incognitas(sp->num_divisiones_x, sp->num_divisiones_y, lados[0], lados[1],
                                              lados[2], lados[3]);
    ASERTO(n < 1000);
    // The coefficients depend on geometry, supports and thickness, not on the forces, so one model
    // serves for all the steel combinations. The panel owns it until complaca_libera_subplaca.
    sp->modelo = dfplaca_matriz_coeficientes(lx, ly, sp->num_divisiones_x, sp->num_divisiones_y, lados[0], lados[1],
                                             lados[2], lados[3], E_ACERO, POISSON, espesor);
    if (sp->modelo == NULL) {
        mem_free(sp);
        return NULL;
    }
    return sp;
}

}  // namespace

array_t *complaca_rectangulos_subplacas(const array_t *rect_totales, const array_t *coord_pernos, double ancho_x,
                                        double ancho_y, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                        double espesor_rig_borde)
{
    // Looks from each bolt in the four directions for the nearest occupied rectangle or plate
    // edge; the free rectangle so found becomes a panel if it is closed and new. The caller owns
    // the array and its rectangles.
    array_t *resultado = arr_Crear(0, elem_PUNTERO, 0);
    ASERTO(ancho_x > 0.01 && ancho_x < 10. && ancho_y > 0.01 && ancho_y < 10.);
    const uint32_t n = num_pernos(coord_pernos);
    ASERTO(n >= 2);
    if (n < 2) return resultado;
    // 1. the increment
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    // Gaps up to this increment are to be closed by lengthening the occupied rectangles: a tenth
    // of the larger plate side, or the edge distance of a bolt with 5 percent to spare if larger.
    // A 0.5 by 0.4 plate starts from 0.05.
    double inc = std::fmax(0.1 * std::fmax(ancho_x, ancho_y), 1.05 * acerolam_factor_distancia_borde() * d);
    if (espesor_rig_borde > 0.000001)
        inc = std::fmax(inc, espesor_rig_borde + 1.05 * acerolam_factor_distancia_rigidizador() * d);
    // 2. the occupied rectangles lengthened and condensed
    array_t *copia = arr_CopiarPunteros(rect_totales, rec_CopiaDato);
    // Works on the copy, since the caller's rectangles are used again, unlengthened, by
    // complaca_comprueba_apoyo_interior.
    rec_AlargaHastaVecinos(copia, inc);
    array_t *rects = rec_Condensa(copia, 0.001);
    arr_DestruirPunteros(copia, rec_LiberaDato);
    // 3. the smallest useful side
    const double s = (ancho_x + ancho_y) / 300.;
    const double bx = ancho_x / 2., by = ancho_y / 2., tol = 0.0000001;
    std::vector<std::pair<double, double>> pernos(n);
    for (uint32_t i = 0; i < n; i++) arr_GetPunto2D(coord_pernos, i, &pernos[i].first, &pernos[i].second);
    for (uint32_t i = 0; i < n; i++) {
        const double x = pernos[i].first, y = pernos[i].second;
        ASERTO(std::fabs(x) < bx && std::fabs(y) < by);
        const double xd = std::fmin(limite_derecha(rects, x, y, bx), bx);
        const double xi = std::fmax(limite_izquierda(rects, x, y, -bx), -bx);
        const double ys = std::fmin(limite_arriba(rects, x, y, by), by);
        const double yi = std::fmax(limite_abajo(rects, x, y, -by), -by);
        // A side without length, as when no free space is left around the bolt, gives no panel.
        if (!(xi < xd - tol) || !(yi < ys - tol)) continue;
        // Free from one plate edge to the opposite one: nothing holds the strip on those two
        // sides, so it is not taken as a panel. The next line does the same for the other
        // direction.
        if (std::fabs(xd - bx) < s && std::fabs(xi + bx) < s) continue;
        if (std::fabs(ys - by) < s && std::fabs(yi + by) < s) continue;
        // corner probes
        bool cerrado = std::fabs(limite_arriba(rects, xd - s, y, by) - ys) < 1.5 * s &&
                       std::fabs(limite_abajo(rects, xd - s, y, -by) - yi) < 1.5 * s &&
                       std::fabs(limite_arriba(rects, xi + s, y, by) - ys) < 1.5 * s &&
                       std::fabs(limite_abajo(rects, xi + s, y, -by) - yi) < 1.5 * s &&
                       std::fabs(limite_derecha(rects, x, ys - s, bx) - xd) < 1.5 * s &&
                       std::fabs(limite_izquierda(rects, x, ys - s, -bx) - xi) < 1.5 * s &&
                       std::fabs(limite_derecha(rects, x, yi + s, bx) - xd) < 1.5 * s &&
                       std::fabs(limite_izquierda(rects, x, yi + s, -bx) - xi) < 1.5 * s;
        // The eight probes stand at a distance s inside each side and look across it. Their limits
        // must agree with those seen from the bolt within 1.5 s, otherwise the free space is not a
        // rectangle. For a 0.5 by 0.4 plate s is 0.003 and the allowed difference 0.0045.
        if (!cerrado) continue;
        bool cubierto = false;
        // An earlier bolt inside this rectangle means it has been met already, so two bolts in one
        // panel do not produce it twice.
        for (uint32_t k = 0; k < i && !cubierto; k++)
            cubierto = dentro(pernos[k].first, pernos[k].second, xi, yi, xd, ys, 0.);
        if (cubierto) continue;
        arr_AnyadirPuntero(resultado, rec_Crea(xi, yi, xd, ys));
    }
    arr_DestruirPunteros(rects, rec_LiberaDato);
    return resultado;
}

array_t *complaca_subplacas_locales(double ancho_x, double ancho_y, double espesor, const array_t *rect_totales,
                                    const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                    uint32_t indice_diametro, double espesor_rig_borde)
{
    array_t *subplacas = arr_Crear(0, elem_PUNTERO, 0);
    // Turns the free rectangles into panels with their supports. Below 0.0001 the edge stiffener
    // counts as absent.
    const BOOL con_borde = espesor_rig_borde > 0.0001 ? CIERTO : FALSO;
    ASERTO(!con_borde || arr_GetNumElementos(rect_totales) > 4);
    array_t *rects = complaca_rectangulos_subplacas(rect_totales, coord_pernos, ancho_x, ancho_y, indice_acero_pernos,
                                                    indice_diametro, espesor_rig_borde);
    const double bx = ancho_x / 2., by = ancho_y / 2.;
    for (uint32_t k = 0; k < arr_GetNumElementos(rects); k++) {
        double ox, oy, ex, ey;
        limites(static_cast<const limites_t *>(arr_GetPuntero(rects, k)), &ox, &oy, &ex, &ey);
        // A side on the plate edge is free, or simply supported if an edge stiffener runs along
        // it; an inner side ends at an occupied rectangle and is clamped. In a 0.4 by 0.4 plate
        // without edge stiffener, a panel from 0.05 to 0.2 both ways gets clamped, free, free,
        // clamped.
        const int en_borde = con_borde ? LADO_APOYADO : LADO_LIBRE;
        const int lados[4] = {oy + by < 0.0001 ? en_borde : LADO_EMPOTRADO, bx - ex < 0.0001 ? en_borde : LADO_EMPOTRADO,
                              by - ey < 0.0001 ? en_borde : LADO_EMPOTRADO, ox + bx < 0.0001 ? en_borde : LADO_EMPOTRADO};
        subplaca_t *sp = crea_subplaca(ox, oy, ex, ey, lados, espesor);
        // A refused panel is left out of the list; its bolts then belong to no panel, which
        // complaca_comprueba_flexion_placa looks at.
        if (sp != NULL) arr_AnyadirPuntero(subplacas, sp);
    }
    arr_DestruirPunteros(rects, rec_LiberaDato);
    return subplacas;
}

void complaca_libera_subplaca(void *subplaca)
{
    // Takes a void pointer because arr_DestruirPunteros calls it for each element. The model is
    // released before the panel that holds its pointer.
    subplaca_t *sp = static_cast<subplaca_t *>(subplaca);
    if (sp == NULL) return;
    vmatr_libera_matriz(sp->modelo);
    mem_free(sp);
}

void complaca_libera_subplacas(array_t *subplacas)
{
    if (subplacas != NULL) arr_DestruirPunteros(subplacas, complaca_libera_subplaca);
}

double complaca_comprueba_flexion_placa(const array_t *coord_pernos, const array_t *tracciones,
                                        const array_t *subplacas, double espesor,
                                        uint16_t indice_acero_placa, const limites_t *envolvente_perfil,
                                        BOOL *perno_suelto)
{
    ASERTO(espesor > 0.0005 && espesor < 0.2);
    double W = 0., fa = 0.;
    // Loads each panel with the tensions of its bolts, solves it and returns the worst equivalent
    // stress over the admissible one; 1 is the limit. perno_suelto reports tensioned bolts that no
    // panel accounts for.
    complaca_resistencia_flexion(espesor, indice_acero_placa, &W, &fa);
    if (perno_suelto != NULL) *perno_suelto = FALSO;
    if (!(fa > 0.) || !(W > 0.)) return DBL_MAX;
    const uint32_t n = num_pernos(coord_pernos);
    const uint32_t ns = subplacas != NULL ? arr_GetNumElementos(subplacas) : 0;
    std::vector<bool> en_panel(n, false);
    double peor = 0.;
    for (uint32_t k = 0; k < ns; k++) {
        const subplaca_t *sp = static_cast<const subplaca_t *>(arr_GetPuntero(subplacas, k));
        const double lx = sp->ex - sp->ox, ly = sp->ey - sp->oy;
        const int *l = sp->lados;
        // A new load vector for each panel and call, while the model in sp is reused. It must be
        // formed with the same divisions and sides as the model.
        vmatr_matriz_t *q = dfplaca_vector_cargas(sp->num_divisiones_x, sp->num_divisiones_y, l[0], l[1], l[2], l[3]);
        if (q == NULL) continue;
        bool cargada = false;
        auto carga = [&](double x, double y, double valor) {
            // Brings the local coordinates within 0 to lx and 0 to ly, so a rounding error in the
            // subtraction cannot put the load outside the grid.
            const double px = std::clamp(x - sp->ox, 0., lx), py = std::clamp(y - sp->oy, 0., ly);
            dfplaca_suma_carga_puntual(q, lx, ly, sp->num_divisiones_x, sp->num_divisiones_y, l[0], l[1], l[2], l[3],
                                       px, py, valor);
            cargada = true;
        };
        for (uint32_t i = 0; i < n; i++) {
            double x, y;
            arr_GetPunto2D(coord_pernos, i, &x, &y);
            if (!dentro(x, y, sp->ox, sp->oy, sp->ex, sp->ey, 0.)) continue;
            // Marked before the tension is looked at: a bolt belongs to its panel even when it
            // does not load it in this combination.
            en_panel[i] = true;
            const double t = tracciones != NULL && i < arr_GetNumElementos(tracciones) ? arr_GetDouble(tracciones, i) : 0.;
            ASERTO(t > -0.01);
            if (t > 0.0001) carga(x, y, t);
        }
        // Without a loaded bolt the moments would be zero, so the solution is skipped.
        if (cargada) {
            // Moments are read at the nodes, one more than the divisions, with y in rows and x in
            // columns: 6 divisions in x and 3 in y give 4 rows by 7 columns.
            const uint16_t fi = static_cast<uint16_t>(sp->num_divisiones_y + 1),
                           co = static_cast<uint16_t>(sp->num_divisiones_x + 1);
            vmatr_matriz_t *mx = vmatr_crea_matriz(fi, co), *my = vmatr_crea_matriz(fi, co),
                           *mxy = vmatr_crea_matriz(fi, co);
            dfplaca_resuelve(sp->modelo, q, lx, ly, sp->num_divisiones_x, sp->num_divisiones_y, l[0], l[1], l[2], l[3],
                             E_ACERO, POISSON, espesor, NULL, mx, my, mxy);
            for (uint16_t j = 0; j < fi; j++)
                for (uint16_t i = 0; i < co; i++)
                    peor = std::fmax(peor, complaca_tension_equivalente(vmatr_get_coef_matriz(mx, j, i),
                                                                        vmatr_get_coef_matriz(my, j, i),
                                                                        vmatr_get_coef_matriz(mxy, j, i), W));
            vmatr_libera_matriz(mx);
            vmatr_libera_matriz(my);
            vmatr_libera_matriz(mxy);
        }
        vmatr_libera_matriz(q);
    }
    // Bolts inside the profile envelope are the concern here: with tension and no panel, their
    // bending has not been checked by the loop above. Bolts outside the envelope do not raise the
    // flag, since the cantilever checks take the forces beyond its faces.
    if (envolvente_perfil != NULL && perno_suelto != NULL) {
        double ox, oy, ex, ey;
        limites(envolvente_perfil, &ox, &oy, &ex, &ey);
        for (uint32_t i = 0; i < n; i++) {
            double x, y;
            arr_GetPunto2D(coord_pernos, i, &x, &y);
            const double t = tracciones != NULL && i < arr_GetNumElementos(tracciones) ? arr_GetDouble(tracciones, i) : 0.;
            if (t > 0.0001 && !en_panel[i] && x > ox && x < ex && y > oy && y < ey) *perno_suelto = CIERTO;
        }
    }
    return peor / fa;
}

double complaca_comprueba_apoyo_interior(double ancho_x, double ancho_y, const array_t *puntos,
                                         const array_t *rect_totales, const limites_t *envolvente_perfil,
                                         double espesor, uint16_t indice_acero_placa)
{
    // Bending of the plate inside the envelope by the concrete pressure. The highest pressure on a
    // free cell acts on a strip of length sqrt(area) / 4, giving the moment fp l^2 / 2. With a 0.3
    // by 0.3 envelope l is 0.075; 500 t/m2 gives 1.406 t m per metre, and on a plate 0.02 thick
    // with the elastic modulus a stress of about 21094 t/m2.
    if (puntos == NULL || envolvente_perfil == NULL) return 0.;
    double ox, oy, ex, ey;
    limites(envolvente_perfil, &ox, &oy, &ex, &ey);
    const double area = (ancho_x / NUM_CELDAS) * (ancho_y / NUM_CELDAS);
    // The pressure cells come first in puntos and the bolt forces after them. This limit keeps the
    // bolts out, because a bolt force divided by the cell area is no pressure.
    const uint32_t np = std::min<uint32_t>(arr_GetNumElementos(puntos), NUM_CELDAS * NUM_CELDAS);
    double fp = 0.;
    for (uint32_t i = 0; i < np; i++) {
        double x, y, F;
        arr_GetPunto3D(puntos, i, &x, &y, &F);
        if (!(F > 0.) || !(x > ox && x < ex && y > oy && y < ey)) continue;
        bool ocupado = false;
        for (uint32_t k = 0; rect_totales != NULL && k < arr_GetNumElementos(rect_totales) && !ocupado; k++) {
            double a, b, c, d;
            limites(static_cast<const limites_t *>(arr_GetPuntero(rect_totales, k)), &a, &b, &c, &d);
            ocupado = dentro(x, y, a, b, c, d, 0.);
        }
        // A cell whose centre lies on an occupied rectangle is directly under steel and does not
        // bend the plate.
        if (!ocupado) fp = std::fmax(fp, F / area);
    }
    if (fp <= 0.) return 0.;
    const double l = std::sqrt((ex - ox) * (ey - oy)) / 4.;
    double W = 0., fa = 0.;
    complaca_resistencia_flexion(espesor, indice_acero_placa, &W, &fa);
    if (!(W > 0.) || !(fa > 0.)) return DBL_MAX;
    return fp * l * l / 2. / W / fa;
}

// --- cantilevers ---

array_t *complaca_puntos_presion(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                 uint16_t indice_acero_pernos, uint32_t indice_diametro, double seno, double coseno,
                                 double E1, double E2, uint16_t indice_hormigon, int tipo_norma)
{
    // List of the vertical forces on the plate: first the 100 cells of concrete pressure,
    // positive, then one negative force per bolt. complaca_comprueba_apoyo_interior relies on this
    // order. The caller owns the array.
    ASERTO(tipo_norma == acerolam_tipo_norma_laminados());
    array_t *puntos = arr_Crear(0, elem_PUNTO3D, 0);
    const double cx = ancho_x / NUM_CELDAS, cy = ancho_y / NUM_CELDAS;
    const double cmax = 0.5 * (ancho_x * std::fabs(coseno) + ancho_y * std::fabs(seno));
    const double cmin = anclaje_coord_local_minima(coord_pernos, seno, coseno);
    for (int i = 0; i < NUM_CELDAS; i++)
        for (int j = 0; j < NUM_CELDAS; j++) {
            // Centre of the cell: on a plate 0.5 wide the cells measure 0.05 and x runs from
            // -0.225 to 0.225.
            const double x = -ancho_x / 2. + cx / 2. + i * cx, y = -ancho_y / 2. + cy / 2. + j * cy;
            const double e = anclaje_deformacion_perno(cmax, cmin, seno, coseno, E1, E2, x, y);
            const double sigma = sechorm_tension_hormigon(indice_hormigon, 0, 1., e, tipo_norma);
            // Concrete in tension is dropped. Stress times cell area gives a force, so the
            // consumers can add the points up directly.
            arr_AnyadirPunto3D(puntos, x, y, std::fmax(0., sigma) * cx * cy);
        }
    // These tensions come from the anchorage module with the same E1 and E2, not from
    // complaca_tracciones_elasticas, whose values serve for the bolt and panel checks.
    array_t *t = anclaje_tracciones_pernos(ancho_x, ancho_y, coord_pernos, indice_acero_pernos, indice_diametro,
                                           indice_hormigon, tipo_norma, seno, coseno, E1, E2);
    for (uint32_t k = 0; k < num_pernos(coord_pernos) && k < arr_GetNumElementos(t); k++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, k, &x, &y);
        // Opposite sign to the pressure: the bolt pulls the plate down while the concrete pushes
        // it up.
        arr_AnyadirPunto3D(puntos, x, y, -arr_GetDouble(t, k));
    }
    arr_Destruir(t);
    return puntos;
}

double complaca_comprueba_flecha_vuelo(double vuelo, double inercia, double M, double V)
{
    // Replaces M and V by one load P at a distance a = M / V from the face and compares the tip
    // deflection with vuelo / 250. With vuelo 0.2, M = 1, V = 10 and inertia 2.667e-7, a is 0.1,
    // the deflection 0.00149 and the ratio 1.86. A negligible M or V returns 0 before the
    // division.
    if (std::fabs(M) <= 0.0001 || std::fabs(V) <= 0.0001) return 0.;
    ASERTO(vuelo > 0. && inercia > 0.);
    if (!(vuelo > 0.) || !(inercia > 0.)) return DBL_MAX;
    double a = std::fabs(M / V), P = std::fabs(V);
    // The equivalent load would fall beyond the tip. It is put at the tip with its size changed so
    // that the moment at the face stays the same.
    if (a > vuelo) {
        a = vuelo;
        P = std::fabs(M) / vuelo;
    }
    const double flecha = P * a * a * (3. * vuelo - a) / (6. * E_ACERO * inercia);
    return flecha * 250. / vuelo;
}

namespace {

double tension_admisible_placa(uint16_t indice_acero_placa)
{
    // Taken without the factor 10, unlike the kp/cm2 values used in the other checks.
    double fa = acerolam_limite_elastico(indice_acero_placa);
    if (norma_admisible()) fa /= 1.5;
    ASERTO(fa > 100.);
    return fa;
}

// Forces on the section at the profile face, in axes that follow the cantilever: N points outwards
// along it, Vz is vertical and Vy lies in the plate across it.
struct EsfuerzosVuelo {
    double N = 0., Vy = 0., Vz = 0., T = 0., My = 0., Mz = 0.;
};

EsfuerzosVuelo esfuerzos_vuelo(int k, double ancho_x, double ancho_y, double ox, double oy, double ex, double ey,
                               double h_b, const array_t *coord_pernos, const array_t *puntos,
                               const array_t *cortantes_x, const array_t *cortantes_y)
{
    // Reduces everything on the plate beyond one face of the envelope to the section at that face.
    // The zone takes the full plate width, so a corner bolt counts for both an x and a y
    // cantilever. For the right one with ex = 0.15 and bx = 0.25 the zone is x from 0.15 to 0.25.
    const double bx = ancho_x / 2., by = ancho_y / 2., tol = 0.0000001;
    double zx0 = -bx, zx1 = bx, zy0 = -by, zy1 = by, c = 0., s = 0., x0 = 0., y0 = 0.;
    // c and s give the outward direction, and x0 or y0 the face about which moments are taken.
    switch (k) {
    case COMPLACA_VUELO_DERECHO: zx0 = ex; c = 1.; x0 = ex; break;
    case COMPLACA_VUELO_IZQUIERDO: zx1 = ox; c = -1.; x0 = ox; break;
    case COMPLACA_VUELO_SUPERIOR: zy0 = ey; s = 1.; y0 = ey; break;
    default: zy1 = oy; s = -1.; y0 = oy; break;
    }
    double Vz = 0., S1 = 0., S2 = 0., S3 = 0., Hx = 0., Hy = 0.;
    for (uint32_t i = 0; puntos != NULL && i < arr_GetNumElementos(puntos); i++) {
        double x, y, F;
        arr_GetPunto3D(puntos, i, &x, &y, &F);
        if (std::fabs(F) <= 0.0000001 || !dentro(x, y, zx0, zy0, zx1, zy1, tol)) continue;
        Vz += F;
        S1 += F * (y - y0);
        // Signs are chosen so that upward pressure gives a positive My in the four directions. On
        // the right, F = 2 at x = 0.2 with the face at 0.15 gives S2 = -0.1 and My = 0.1; the
        // mirrored point on the left also gives 0.1.
        S2 += F * (x0 - x);
    }
    for (uint32_t i = 0; i < num_pernos(coord_pernos); i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        if (!dentro(x, y, zx0, zy0, zx1, zy1, tol)) continue;
        const double qx = cortantes_x != NULL && i < arr_GetNumElementos(cortantes_x) ? arr_GetDouble(cortantes_x, i) : 0.;
        const double qy = cortantes_y != NULL && i < arr_GetNumElementos(cortantes_y) ? arr_GetDouble(cortantes_y, i) : 0.;
        // Bolt shears act at the plate, a height h_b away from the centroid of the stiffened
        // section. They enter reversed as horizontal forces and add a moment through that arm;
        // without stiffeners h_b is zero.
        Hx -= qx;
        Hy -= qy;
        S3 -= (y0 - y) * qx + (x - x0) * qy;
        S1 -= qy * h_b;
        S2 += qx * h_b;
    }
    EsfuerzosVuelo e;
    // The sums were made in plate axes; here they are turned to those of the cantilever.
    e.N = Hx * c + Hy * s;
    e.Vy = Hy * c - Hx * s;
    e.Vz = Vz;
    e.T = S2 * s + S1 * c;
    e.My = S1 * s - S2 * c;
    e.Mz = S3;
    return e;
}

}  // namespace

double complaca_comprueba_vuelo(int direccion, uint16_t indice_acero_placa, double ancho_x, double ancho_y,
                                double espesor, const array_t *coord_pernos, uint16_t rig_paralelos_x,
                                uint16_t rig_paralelos_y, double esp_paralelos_x, double esp_paralelos_y,
                                double altura_inicial_rigid, const limites_t *envolvente_perfil, const array_t *puntos,
                                const array_t *cortantes_x, const array_t *cortantes_y)
{
    // Checks the plate and its stiffeners as a beam fixed at one face of the envelope. Returns the
    // larger of the stress and deflection ratios, with 1 as the limit.
    if (direccion < 0 || direccion > 3) {
        ERROR_INTERNO();
        return 0.;
    }
    double ox, oy, ex, ey;
    limites(envolvente_perfil, &ox, &oy, &ex, &ey);
    const double bx = ancho_x / 2., by = ancho_y / 2.;
    ASERTO(ox > -bx && ex < bx && oy > -by && ey < by);
    // Indexed by direccion, so the order must match the COMPLACA_VUELO_ codes: right, left, upper,
    // lower.
    const double vuelos[4] = {bx - ex, bx + ox, by - ey, by + oy};
    const double L = vuelos[direccion];
    ASERTO(L > 0. && L < 10.);
    // An overhang of a millimetre or less is not checked; this also keeps a zero length out of the
    // deflection ratio.
    if (L <= 0.001) return 0.;
    const bool en_x = direccion <= COMPLACA_VUELO_IZQUIERDO;
    // The section is as wide as the plate across the cantilever, and the stiffeners that count are
    // those parallel to it.
    const double B = en_x ? ancho_y : ancho_x;
    const uint16_t n = en_x ? rig_paralelos_x : rig_paralelos_y;
    const double e = en_x ? esp_paralelos_x : esp_paralelos_y;
    const double h = altura_inicial_rigid, t = espesor;
    ASERTO(t > 0.0005 && t < B);
    double yg = t / 2.;
    if (n > 0) {
        ASERTO(n < 4 && e > 0.0005 && e < h);
        // Height of the centroid from the face of the plate opposite the stiffeners. With B = 0.4,
        // t = 0.02 and two stiffeners of 0.01 by 0.15, yg = 0.000365 / 0.011 = 0.0332 and hb =
        // 0.0232.
        yg = (n * e * h * (t + h / 2.) + B * t * t / 2.) / (t * B + n * h * e);
    }
    const double hb = yg - t / 2.;
    ASERTO(hb > -0.0001);
    const EsfuerzosVuelo f = esfuerzos_vuelo(direccion, ancho_x, ancho_y, ox, oy, ex, ey, hb, coord_pernos, puntos,
                                             cortantes_x, cortantes_y);
    const double fa = tension_admisible_placa(indice_acero_placa);
    if (!(fa > 0.)) return DBL_MAX;
    double tension = 0., flecha = 0.;
    if (n == 0) {
        // Plain rectangular section, tested at two places: s1 with both shears, and s2 at the side
        // edge, where Mz adds its stress and the shear from Vy has gone. Torsion is turned into
        // the extra vertical shear 4 T / B, which the deflection also receives.
        const double s1 = std::fabs(f.N) / (t * B) + 6. * std::fabs(f.My) / (t * t * B);
        const double s2 = s1 + 6. * std::fabs(f.Mz) / (t * B * B);
        const double ta = (4. * std::fabs(f.T) / B + std::fabs(f.Vz)) / (0.9 * t * B);
        const double tb = std::fabs(f.Vy) / (0.9 * t * B);
        tension = std::sqrt(std::fmax(s1 * s1 + 3. * (ta * ta + tb * tb), s2 * s2 + 3. * ta * ta));
        flecha = complaca_comprueba_flecha_vuelo(L, B * t * t * t / 12., f.My, 4. * std::fabs(f.T) / B + std::fabs(f.Vz));
    } else if (n == 1) {
        // T section of the plate and one stiffener; d1 and d2 are the distances from the common
        // centroid to the centres of the plate and the stiffener. Sa is the stress at the free
        // edge of the stiffener, which takes the vertical shear alone; Sb is that of the plate,
        // which takes Vy and the torsion.
        const double A = h * e + B * t, d1 = yg - t / 2., d2 = t + h / 2. - yg;
        ASERTO(d1 > 0. && d2 > 0.);
        const double I = d2 * d2 * h * e + d1 * d1 * B * t + e * h * h * h / 12. + B * t * t * t / 12.;
        const double Iz = h * e * e * e / 12. + t * B * B * B / 12.;
        const double sa = std::fabs(f.N / A - (t + h - yg) * f.My / I) + std::fabs(f.Mz * e / 2.) / Iz;
        const double ta = f.Vz / (h * e);
        const double Sa = std::sqrt(sa * sa + 3. * ta * ta);
        const double sb = std::fabs(f.N / A + d1 * f.My / I) + std::fabs(f.Mz * B / 2.) / Iz;
        const double tb = f.Vy / (B * t), tT = (4. * std::fabs(f.T) / B) / (0.9 * B * t);
        const double Sb = std::sqrt(sb * sb + 3. * tb * tb + 3. * tT * tT);
        tension = std::fmax(Sa, Sb);
        flecha = complaca_comprueba_flecha_vuelo(L, I, f.My, f.Vz);
    } else {
        // Two or three stiffeners, the outer ones set within the depth D of the envelope. Their
        // centres lie de from the axis: D = 0.3 and e = 0.01 give 0.145.
        const double D = en_x ? ey - oy : ex - ox;
        ASERTO(B >= D && D > 2. * e);
        const double A = n * h * e + B * t, Av = n * h * e + 0.9 * B * t;
        const double d1 = yg - t / 2., d2 = t + h / 2. - yg, de = (D - e) / 2.;
        ASERTO(d1 > 0. && d2 > 0. && de > 0.);
        const double I = n * d2 * d2 * h * e + n * h * h * h * e / 12. + d1 * d1 * B * t + B * t * t * t / 12.;
        // The transfer term counts two stiffeners whatever n is, because a third one in the middle
        // lies on the axis and adds nothing but its own inertia.
        const double Iz = n * e * e * e * h / 12. + 2. * de * de * h * e + B * B * B * t / 12.;
        const double sa = std::fabs(f.N / A - (t + h - yg) * f.My / I) + std::fabs(f.Mz * e / 2.) / Iz;
        // Torsion is resisted as a couple with arm c, each half of the shear area taking T / c.
        // With h = 0.15, e = 0.01, D = 0.3, B = 0.4 and t = 0.02, c is 0.214.
        const double c = (h * e * (D - e) + t * B * B / 2.) / (B * t + h * e);
        const double ta = std::fabs(f.Vz / Av) + (std::fabs(f.T) / c) / (0.5 * Av);
        const double Sa = std::sqrt(sa * sa + 3. * ta * ta);
        const double sb = std::fabs(f.N / A + d1 * f.My / I) + std::fabs(f.Mz * B / 2.) / Iz;
        const double tb = f.Vy / (B * t);
        const double Sb = std::sqrt(sb * sb + 3. * tb * tb);
        tension = std::fmax(Sa, Sb);
        flecha = complaca_comprueba_flecha_vuelo(L, I, f.My, f.Vz);
    }
    return std::fmax(tension / fa, flecha);
}

double complaca_comprueba_vuelos_x(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                                   const array_t *coord_pernos, uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_x, double esp_paralelos_y, double altura_inicial_rigid,
                                   const limites_t *envolvente_perfil, const array_t *puntos,
                                   const array_t *cortantes_x, const array_t *cortantes_y)
{
    // The worse of the right and left cantilevers; the ratio is returned and the caller grades it.
    double r = 0.;
    for (int k : {COMPLACA_VUELO_DERECHO, COMPLACA_VUELO_IZQUIERDO})
        r = std::fmax(r, complaca_comprueba_vuelo(k, indice_acero_placa, ancho_x, ancho_y, espesor, coord_pernos,
                                                  rig_paralelos_x, rig_paralelos_y, esp_paralelos_x, esp_paralelos_y,
                                                  altura_inicial_rigid, envolvente_perfil, puntos, cortantes_x,
                                                  cortantes_y));
    return r;
}

double complaca_comprueba_vuelos_y(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                                   const array_t *coord_pernos, uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_x, double esp_paralelos_y, double altura_inicial_rigid,
                                   const limites_t *envolvente_perfil, const array_t *puntos,
                                   const array_t *cortantes_x, const array_t *cortantes_y)
{
    // Same for the upper and lower cantilevers, which use the stiffeners along y.
    double r = 0.;
    for (int k : {COMPLACA_VUELO_SUPERIOR, COMPLACA_VUELO_INFERIOR})
        r = std::fmax(r, complaca_comprueba_vuelo(k, indice_acero_placa, ancho_x, ancho_y, espesor, coord_pernos,
                                                  rig_paralelos_x, rig_paralelos_y, esp_paralelos_x, esp_paralelos_y,
                                                  altura_inicial_rigid, envolvente_perfil, puntos, cortantes_x,
                                                  cortantes_y));
    return r;
}

// --- stiffeners ---

double complaca_esbeltez_maxima_rigidizador(uint16_t indice_acero_placa)
{
    // Largest height over thickness of a stiffener, falling with the square root of the yield
    // stress in kp/cm2. For 2400 the first formula gives 15 and the second about 16.3. An unusable
    // yield stress gives 0, with which no stiffener of positive height is admitted.
    const double fy = acerolam_limite_elastico_kp_cm2(indice_acero_placa);
    ASERTO(fy > 0.);
    if (!(fy > 0.)) return 0.;
    if (DatMater.normaAceroLam == 1 || DatMater.normaAceroLam == 5) return 15. * std::sqrt(2400. / fy);
    return 95. / std::sqrt(fy * 0.01422);
}

BOOL complaca_rigidizador_admisible(uint16_t indice_acero_placa, double altura, double espesor)
{
    if (!(espesor > 0.)) return FALSO;
    // The small allowance accepts a stiffener exactly at the limit: with a limit of 15, 0.15 by
    // 0.01 passes and 0.16 by 0.01 does not.
    return altura / espesor <= complaca_esbeltez_maxima_rigidizador(indice_acero_placa) + 1e-9 ? CIERTO : FALSO;
}

// --- the strength chain ---

namespace {

// Data of the plate that do not change between combinations. It borrows coord_pernos, which must
// outlive it.
struct Placa {
    double ancho_x, ancho_y, espesor;
    const array_t *coord_pernos;
    uint16_t acero_placa, acero_pernos;
    uint32_t diametro;
    uint16_t rig_x, rig_y;
    double esp_x, esp_y, altura_inicial;
    uint16_t hormigon;
};

int combinacion_acero(const Placa &p, const array_t *subplacas, const array_t *totales, const limites_t *envolvente,
                      double N, double Qx,
                      double Qy, double Mx, double My, double T)
{
    // Runs the steel checks for one combination and returns the first failure, in the order
    // bearing, bolts, plate bending, cantilevers. A later check does not run once one has failed,
    // so its state stays unknown to the caller.
    const int tipo_norma = acerolam_tipo_norma_laminados();
    double s, c, E1, E2;
    // Leaves before anything is allocated. The neutral axis found here feeds both the bolt
    // tensions and the pressure points.
    if (!anclaje_eje_neutro(p.hormigon, p.ancho_x, p.ancho_y, p.acero_pernos, p.diametro, p.coord_pernos, N, Mx, My,
                            tipo_norma, &s, &c, &E1, &E2))
        return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    array_t *tracciones = complaca_tracciones_elasticas(p.ancho_x, p.ancho_y, p.coord_pernos, p.acero_pernos,
                                                        p.diametro, s, c, E1, E2);
    array_t *qx = NULL, *qy = NULL, *q = NULL;
    // Gives three arrays, released at the end: q is used for bearing and for the bolts, qx and qy
    // for the cantilevers.
    anclaje_cortantes_pernos(p.coord_pernos, Qx, Qy, T, &qx, &qy, &q);
    array_t *puntos = NULL;
    int codigo = COMPLACA_NO_HAY_ERROR;
    double r = complaca_comprueba_aplastamiento(p.espesor, p.acero_placa, p.acero_pernos, p.diametro, q);
    if (r > 1.) codigo = COMPLACA_APLASTAMIENTO_PLACA;
    if (codigo == 0) {
        r = complaca_comprueba_pernos_acero(p.acero_pernos, p.diametro, tracciones, q);
        if (r > 2.)
            codigo = COMPLACA_PERNOS_ACERO_DOBLE;
        else if (r > 1.)
            codigo = COMPLACA_PERNOS_ACERO;
    }
    if (codigo == 0) {
        // Built once the bolts have passed and then shared with the cantilevers, which run under
        // the same condition codigo == 0 and so find it filled.
        puntos = complaca_puntos_presion(p.ancho_x, p.ancho_y, p.coord_pernos, p.acero_pernos, p.diametro, s, c, E1,
                                         E2, p.hormigon, tipo_norma);
        BOOL suelto = FALSO;
        r = complaca_comprueba_flexion_placa(p.coord_pernos, tracciones, subplacas, p.espesor, p.acero_placa,
                                             envolvente, &suelto);
        // Pressure inside the envelope and bolt tension on the panels are two separate bendings of
        // the same plate; the larger ratio is graded.
        r = std::fmax(r, complaca_comprueba_apoyo_interior(p.ancho_x, p.ancho_y, puntos, totales, envolvente,
                                                           p.espesor, p.acero_placa));
        // A ratio above 2 has its own code. A loose bolt gives the plain code even if the ratio
        // itself passes.
        if (r > 2.)
            codigo = COMPLACA_FLEXION_PLACA_DOBLE;
        else if (r > 1. || suelto)
            codigo = COMPLACA_FLEXION_PLACA;
    }
    if (codigo == 0) {
        const double rx = complaca_comprueba_vuelos_x(p.acero_placa, p.ancho_x, p.ancho_y, p.espesor, p.coord_pernos,
                                                      p.rig_x, p.rig_y, p.esp_x, p.esp_y, p.altura_inicial,
                                                      envolvente, puntos, qx, qy);
        const double ry = complaca_comprueba_vuelos_y(p.acero_placa, p.ancho_x, p.ancho_y, p.espesor, p.coord_pernos,
                                                      p.rig_x, p.rig_y, p.esp_x, p.esp_y, p.altura_inicial,
                                                      envolvente, puntos, qx, qy);
        // The worse direction names the code and a tie goes to y: rx = 1.5 and ry = 2.5 give
        // COMPLACA_VUELOS_Y_DOBLE.
        if (rx > ry) {
            if (rx > 2.)
                codigo = COMPLACA_VUELOS_X_DOBLE;
            else if (rx > 1.)
                codigo = COMPLACA_VUELOS_X;
        } else if (ry > 2.)
            codigo = COMPLACA_VUELOS_Y_DOBLE;
        else if (ry > 1.)
            codigo = COMPLACA_VUELOS_Y;
    }
    arr_Destruir(tracciones);
    arr_Destruir(qx);
    arr_Destruir(qy);
    arr_Destruir(q);
    if (puntos != NULL) arr_Destruir(puntos);
    return codigo;
}

}  // namespace

int complaca_comprueba_resistencia(const array_t *rect_perfil, int posicion_x_perfil, int posicion_y_perfil,
                                   double ancho_x, double ancho_y, double espesor, const array_t *coord_pernos,
                                   uint16_t indice_acero_placa, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                   uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_y, double altura_inicial_rigid, double espesor_rig_borde,
                                   int tipo_anclaje, double longitud_anclaje, int tipo_placa, uint16_t indice_hormigon,
                                   double desplazamiento_x, double desplazamiento_y, BOOL traspuesta,
                                   const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam)
{
    ASERTO(reacciones_comb_hormigon != NULL && reacciones_comb_acerolam != NULL);
    if (!conjunto_valido(reacciones_comb_hormigon) || !conjunto_valido(reacciones_comb_acerolam))
        return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    // Both sets must be empty or both filled. With two empty sets the loops below do nothing and
    // no strength failure arises from them.
    if ((reacciones_comb_hormigon->numero == 0) != (reacciones_comb_acerolam->numero == 0))
        return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    if (num_pernos(coord_pernos) < 2) return COMPLACA_HORMIGON_SIN_EQUILIBRIO;

    // 1. and 2. where the forces act
    const double dist = disperno_vuelo_placa(coord_pernos, ancho_x, ancho_y, NULL);
    double a = 0., b = 0.;
    placabas_anchos_perfil(rect_perfil, &a, &b);
    double cx = 0., cy = 0.;
    placabas_coordenadas_perfil(a, b, posicion_x_perfil, posicion_y_perfil, ancho_x, ancho_y, rig_paralelos_x,
                                esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa, indice_acero_pernos,
                                indice_diametro, dist, &cx, &cy);
    // Point of the plate where the reactions are taken: the profile's position plus the offset of
    // the member axis. Both sets of combinations use it.
    const double px = cx + desplazamiento_x, py = cy + desplazamiento_y;

    // 3. the concrete combinations
    int peor = 0;
    // Here peor is a local rank, not a COMPLACA_ code: 0 nothing, then 4, 3 and 2 from mild to
    // grave. Combinations giving ratio, double ratio and ratio leave it at 4, 3 and 3, so the
    // double code is returned.
    for (uint16_t k = 0; k < reacciones_comb_hormigon->numero; k++) {
        double N, Qx, Qy, Mx, My, T;
        complaca_esfuerzos_en_punto(reacciones_comb_hormigon->comb[k].esf, px, py, traspuesta, &N, &Qx, &Qy, &Mx, &My, &T);
        const int r = anclaje_comprueba_pernos(ancho_x, ancho_y, coord_pernos, indice_acero_pernos, indice_diametro,
                                               tipo_anclaje, longitud_anclaje, indice_hormigon, N, Mx, My, Qx, Qy, T);
        // Returns at once, whatever the other combinations say; nothing has been allocated yet
        // that would need releasing.
        if (r == ANCLAJE_SIN_EQUILIBRIO_MITAD) return COMPLACA_HORMIGON_SIN_EQUILIBRIO_MITAD;
        if (r < 0 || r > 4) {
            ERROR_INTERNO();
            continue;
        }
        if (r == ANCLAJE_SIN_EQUILIBRIO)
            peor = 2;
        else if (r == ANCLAJE_RATIO_DOBLE && peor != 2)
            peor = 3;
        else if (r == ANCLAJE_RATIO && peor == 0)
            peor = 4;
    }
    // A failure in the concrete combinations ends the check here, so the steel ones are looked at
    // only on a sound anchorage.
    if (peor == 2) return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    if (peor == 3) return COMPLACA_ANCLAJE_PERNOS_DOBLE;
    if (peor == 4) return COMPLACA_ANCLAJE_PERNOS;

    // 4. the occupied rectangles
    limites_t *envolvente = placabas_envolvente_perfil_desplazado(
        a, b, posicion_x_perfil, posicion_y_perfil, ancho_x, ancho_y, rig_paralelos_x, esp_paralelos_x,
        rig_paralelos_y, esp_paralelos_y, tipo_placa, indice_acero_pernos, indice_diametro, dist);
    array_t *totales = placabas_rectangulos_totales(rect_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x, ancho_y,
                                                    rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                                    tipo_placa, espesor_rig_borde, indice_acero_pernos, indice_diametro,
                                                    dist);
    // Either one may be missing, so the other is released before leaving.
    if (envolvente == NULL || totales == NULL) {
        if (envolvente != NULL) rec_Libera(envolvente);
        if (totales != NULL) arr_DestruirPunteros(totales, rec_LiberaDato);
        return COMPLACA_HORMIGON_SIN_EQUILIBRIO;
    }
    if (plat_entorno_definido(CONF_ENPRUEBA))
        for (uint32_t i = 0; i < num_pernos(coord_pernos); i++) {
            double x, y;
            arr_GetPunto2D(coord_pernos, i, &x, &y);
            for (uint32_t k = 0; k < arr_GetNumElementos(totales); k++)
                ASERTO_TEXTO(!rec_ClipPunto(static_cast<const limites_t *>(arr_GetPuntero(totales, k)), x, y),
                             "perno fuera de los rectangulos ocupados");
        }

    // 5. the steel combinations, the panels built once
    array_t *subplacas = complaca_subplacas_locales(ancho_x, ancho_y, espesor, totales, coord_pernos,
                                                    indice_acero_pernos, indice_diametro, espesor_rig_borde);
    // Filled by position: the order must follow the fields of Placa, where the two counts come
    // before the two thicknesses, unlike the parameters of this function. Many neighbours share a
    // type, so a swap would still compile.
    const Placa p{ancho_x, ancho_y, espesor, coord_pernos, indice_acero_placa, indice_acero_pernos, indice_diametro,
                  rig_paralelos_x, rig_paralelos_y, esp_paralelos_x, esp_paralelos_y, altura_inicial_rigid,
                  indice_hormigon};
    // One slot for each family of failure, kept through the loop, so the final code does not
    // depend on which combination failed first but on the order of the returns at the end.
    int pernos = 0, vuelos = 0, flexion = 0, aplastamiento = 0, resultado = 0;
    for (uint16_t k = 0; k < reacciones_comb_acerolam->numero; k++) {
        double N, Qx, Qy, Mx, My, T;
        complaca_esfuerzos_en_punto(reacciones_comb_acerolam->comb[k].esf, px, py, traspuesta, &N, &Qx, &Qy, &Mx, &My, &T);
        const int r = combinacion_acero(p, subplacas, totales, envolvente, N, Qx, Qy, Mx, My, T);
        // Lack of equilibrium outweighs the rest, so the loop stops; the releases after it still
        // run.
        if (r == COMPLACA_HORMIGON_SIN_EQUILIBRIO) {
            resultado = r;
            break;
        }
        switch (r) {
        case 0: break;
        case COMPLACA_APLASTAMIENTO_PLACA: aplastamiento = r; break;
        case COMPLACA_PERNOS_ACERO_DOBLE: pernos = r; break;
        case COMPLACA_PERNOS_ACERO:
            // A plain failure does not replace a double one already noted, whereas the double code
            // overwrites freely.
            if (pernos == 0) pernos = r;
            break;
        case COMPLACA_FLEXION_PLACA_DOBLE: flexion = r; break;
        case COMPLACA_FLEXION_PLACA:
            if (flexion == 0) flexion = r;
            break;
        case COMPLACA_VUELOS_X_DOBLE:
        case COMPLACA_VUELOS_Y_DOBLE: vuelos = r; break;
        case COMPLACA_VUELOS_X:
        case COMPLACA_VUELOS_Y:
            // Of several plain failures the last one stays, x or y, unless a double one has been
            // noted in either direction.
            if (vuelos != COMPLACA_VUELOS_X_DOBLE && vuelos != COMPLACA_VUELOS_Y_DOBLE) vuelos = r;
            break;
        default: ERROR_INTERNO(); break;
        }
    }
    complaca_libera_subplacas(subplacas);
    arr_DestruirPunteros(totales, rec_LiberaDato);
    rec_Libera(envolvente);
    if (resultado != 0) return resultado;
    // Bolts come first, then cantilevers, bending and bearing, which differs from the order inside
    // combinacion_acero. If one combination fails in bending and another in the bolts, the bolt
    // code is returned.
    if (pernos != 0) return pernos;
    if (vuelos != 0) return vuelos;
    if (flexion != 0) return flexion;
    return aplastamiento;
}
