// anclaje.cpp - the anchor bolts of a column base plate (see anclaje.h).
#define MODULO_FUENTE "anclaje (PLACANCL)"
#include "anclaje.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "acerolam.h"
#include "array.h"
#include "datmater.h"
#include "opcdib.h"
#include "sechorm.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Spelled out to twenty digits, more than a double holds, so the bend lengths, bar areas and bond
// perimeters below all use the same value.
const double PI = 3.14159265358979323846;
// Multiplied by a volume in m3, so weights come out in t like the forces.
const double PESO_ESPECIFICO_PERNO = 7.85;   // t/m3
const double RECUBRIMIENTO_FIJO = 0.04;      // m below a straight end
const char *const SIN_TEXTO = "---";

// A number the catalog does not hold gives "---" instead of NULL, so the text functions built on
// this one can be printed without a check.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(ANCLAJE_CATALOGO, n);
    return t != NULL ? t : SIN_TEXTO;
}

// Every formula here works in metres while the materials give millimetres: a 20 mm bolt becomes d
// = 0.02.
double diametro_m(uint16_t acero, uint32_t diametro)
{
    return acerolam_diametro_nominal_perno_anclaje_mm(acero, diametro) * 0.001;
}

BOOL es_liso(uint16_t acero) { return acerolam_tipo_perno_anclaje(acero) == ACEROLAM_BARRA_LISA ? CIERTO : FALSO; }

// The bar kind each anchorage kind needs: a bent end of its own kind, a
// straight end ribbed only.  FALSO (after the internal error or assertion)
// when the pair is not valid.
BOOL anclaje_valido(int tipo_anclaje, uint16_t acero)
{
    // The range test comes first because the compatibility test merely answers FALSO for an
    // unknown kind; here such a kind is an internal error of its own. It relies on the three kinds
    // being consecutive, 0 to 2.
    if (tipo_anclaje < ANCLAJE_PROLONGACION_RECTA || tipo_anclaje > ANCLAJE_PATILLA_LISA) {
        ERROR_INTERNO();
        return FALSO;
    }
    const int perno = acerolam_tipo_perno_anclaje(acero);
    const BOOL ok = anclaje_perno_compatible_con_anclaje(perno, tipo_anclaje);
    ASERTO_TEXTO(ok, "anclaje_perno_compatible_con_anclaje(tipo_perno, tipo_anclaje)");
    return ok;
}

// A missing array counts as no bolts, so callers can loop over the result without testing the
// pointer again.
uint32_t num_pernos(const array_t *coord_pernos) { return coord_pernos != NULL ? arr_GetNumElementos(coord_pernos) : 0; }

}  // namespace

// --- kinds and texts ---

const char *anclaje_texto_union_pernos_placa(int union_pernos_placa)
{
    switch (union_pernos_placa) {
    case 0: return texto(102);
    case 1: return texto(5);
    default: ERROR_INTERNO(); return SIN_TEXTO;
    }
}

const char *anclaje_texto_tipo_anclaje(int tipo_anclaje)
{
    if (tipo_anclaje < ANCLAJE_PROLONGACION_RECTA || tipo_anclaje > ANCLAJE_PATILLA_LISA) {
        ERROR_INTERNO();
        return SIN_TEXTO;
    }
    // The catalog keeps the three texts in the order of the kinds, 103 to 105. A new kind would
    // run into 106, which is already a plate arrangement text, and
    // anclaje_textos_anclajes_compatibles uses the same 103 + k rule.
    return texto((uint16_t)(103 + tipo_anclaje));
}

const char *anclaje_texto_disposicion_placa(int disposicion_placa)
{
    switch (disposicion_placa) {
    case 0: return texto(106);
    case 1: return texto(107);
    default: ERROR_INTERNO(); return SIN_TEXTO;
    }
}

// This table is the one source of which pairs are allowed: the text list, both index conversions
// and the validity test of the calculations all ask it, so a change here moves list positions too.
BOOL anclaje_perno_compatible_con_anclaje(int tipo_perno, int tipo_anclaje)
{
    switch (tipo_perno) {
    case ACEROLAM_BARRA_LISA: return tipo_anclaje == ANCLAJE_PATILLA_LISA ? CIERTO : FALSO;
    case ACEROLAM_BARRA_CORRUGADA:
        return tipo_anclaje == ANCLAJE_PROLONGACION_RECTA || tipo_anclaje == ANCLAJE_PATILLA_CORRUGADA ? CIERTO : FALSO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

char **anclaje_textos_anclajes_compatibles(int tipo_perno, uint16_t *num_textos)
{
    ASERTO_PUNTERO(num_textos);
    // Three slots cover every kind; the bar kinds admit one or two, so the unused slots stay NULL
    // from the zeroed allocation.
    char **textos = (char **)mem_calloc(3, sizeof(char *));
    uint16_t n = 0;
    for (int k = ANCLAJE_PROLONGACION_RECTA; k <= ANCLAJE_PATILLA_LISA; k++)
        if (anclaje_perno_compatible_con_anclaje(tipo_perno, k))
            textos[n++] = msg_copia_texto(ANCLAJE_CATALOGO, (uint16_t)(103 + k), 0);
    if (num_textos != NULL) *num_textos = n;
    return textos;
}

// Position of a kind in the list that anclaje_textos_anclajes_compatibles builds: it counts the
// admitted kinds up to and including this one, less one. For a ribbed bar the ribbed hook gives 1;
// for a smooth bar the smooth hook gives 0.
int16_t anclaje_indice_relativo_anclaje(int tipo_anclaje, int tipo_perno)
{
    int16_t n = 0;
    for (int k = ANCLAJE_PROLONGACION_RECTA; k <= tipo_anclaje && k <= ANCLAJE_PATILLA_LISA; k++)
        if (anclaje_perno_compatible_con_anclaje(tipo_perno, k)) n++;
    // The count becomes a zero-based index; with no admitted kind up to this one it is -1, which
    // is asserted and then returned as 0.
    n--;
    ASERTO(n >= 0);
    return n < 0 ? 0 : n;
}

// Inverse of anclaje_indice_relativo_anclaje: it walks the admitted kinds in the same rising order
// until the position is reached. Position 0 is the straight end for a ribbed bar and the smooth
// hook for a smooth one.
int anclaje_indice_absoluto_anclaje(int indice_relativo, int tipo_perno)
{
    int n = 0;
    for (int k = ANCLAJE_PROLONGACION_RECTA; k <= ANCLAJE_PATILLA_LISA; k++)
        if (anclaje_perno_compatible_con_anclaje(tipo_perno, k)) {
            if (n == indice_relativo) return k;
            n++;
        }
    ASERTO_TEXTO(FALSO, "indice_relativo < numero de anclajes admitidos");
    // A position beyond the list falls back to the hook of the bar's own kind, so the caller still
    // gets a kind that anclaje_valido accepts for smooth and ribbed bars.
    return tipo_perno == ACEROLAM_BARRA_LISA ? ANCLAJE_PATILLA_LISA : ANCLAJE_PATILLA_CORRUGADA;
}

int anclaje_tipo_anclaje_defecto(uint16_t indice_acero_pernos)
{
    return es_liso(indice_acero_pernos) ? ANCLAJE_PATILLA_LISA : ANCLAJE_PATILLA_CORRUGADA;
}

// The parameter texto hides the catalog helper of the same name inside this function.
void anclaje_rotulo_pernos(char *texto, uint16_t tam_rotulo, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                           uint16_t num_pernos, double longitud, uint16_t marca, BOOL formato_marca)
{
    // The diameter text belongs to this function and must stay alive until the label is composed,
    // then it is released.
    char *diametro = acerolam_texto_diametro_perno(indice_acero_pernos, indice_diametro);
    opcdib_rotulo(texto, tam_rotulo, NULL, USHRT_MAX, num_pernos, diametro, marca, formato_marca, longitud, DBL_MAX, 1,
                  0, DBL_MAX, 0, 0);
    cad_libera(diametro);
}

// --- quantities ---

double anclaje_longitud_pernos(int tipo_anclaje, double longitud_anclaje, double espesor_placa,
                               int union_pernos_placa, int disposicion_placa,
                               double distancia_superficie_cimentacion, uint16_t indice_acero_pernos,
                               uint32_t indice_diametro, uint16_t num)
{
    // The thickness and length checks catch values passed in mm or cm instead of m.
    ASERTO(espesor_placa > 0.0001 && espesor_placa < 1.);
    ASERTO(longitud_anclaje > 0.01 && longitud_anclaje < 100.);
    ASERTO(num > 0);
    if (!anclaje_valido(tipo_anclaje, indice_acero_pernos)) return 0.;
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    // L is the length of one bolt, built up from the bottom end to the top; the count enters only
    // in the return. For a hooked 20 mm bolt with 0.5 m of anchorage, a 0.02 m plate and
    // arrangement 0, it is 0.5 + 0.134 + 0.02 + 0.02 = 0.674 m, so four bolts give 2.70 m.
    double L = longitud_anclaje;
    // a quarter circle of centre-line diameter 6 d (bend diameter 2.5 d
    // doubled), then 2 d straight
    if (tipo_anclaje != ANCLAJE_PROLONGACION_RECTA) L += PI * (5. * d + d) / 4. + 2. * d;
    switch (disposicion_placa) {
    case 0: break;
    // In this arrangement the plate stands off the foundation, so the bolt also crosses the gap.
    case 1: L += distancia_superficie_cimentacion; break;
    default: ERROR_INTERNO(); return 0.;
    }
    // Both joints add the same plate thickness; the switch remains so that an unknown joint gives
    // 0 instead of a plausible length.
    switch (union_pernos_placa) {
    case 0:
    case 1: L += espesor_placa; break;
    default: ERROR_INTERNO(); return 0.;
    }
    // One more diameter is added for every kind of joint and anchorage.
    L += d;
    ASERTO(L > 0.01 && L < 20.);
    return num * L;
}

double anclaje_peso_pernos(int tipo_anclaje, double longitud_anclaje, double espesor_placa, int union_pernos_placa,
                           int disposicion_placa, double distancia_superficie_cimentacion,
                           uint16_t indice_acero_pernos, uint32_t indice_diametro, uint16_t num)
{
    // This length already includes the number of bolts, so num must not be applied again; an
    // invalid pair gives length 0 and so weight 0.
    const double L = anclaje_longitud_pernos(tipo_anclaje, longitud_anclaje, espesor_placa, union_pernos_placa,
                                             disposicion_placa, distancia_superficie_cimentacion,
                                             indice_acero_pernos, indice_diametro, num);
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    // The weight uses the full nominal section, not the smaller resisting area of the analysis. A
    // 20 mm bolt weighs about 0.00247 t per metre.
    return L * PI * d * d / 4. * PESO_ESPECIFICO_PERNO;
}

double anclaje_recubrimiento_fondo(int tipo_anclaje, uint16_t indice_acero_pernos, uint32_t indice_diametro)
{
    // Even an invalid pair returns the fixed cover, so the thickness check that subtracts it still
    // works with a sensible number.
    if (!anclaje_valido(tipo_anclaje, indice_acero_pernos)) return RECUBRIMIENTO_FIJO;
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    if (tipo_anclaje == ANCLAJE_PROLONGACION_RECTA) return RECUBRIMIENTO_FIJO;
    // A hook reaches below the end of the straight anchorage by its inner bend radius, 2.5 d, and
    // the bar itself, d. With d = 0.02 the depth is 0.04 + 0.07 = 0.11 m.
    return RECUBRIMIENTO_FIJO + 2.5 * d + d;
}

int anclaje_comprueba_espesor_cimentacion(int tipo_anclaje, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                          double longitud_anclaje, const double *espesor_cimentacion)
{
    // Without a known foundation the thickness is so large that no real anchorage length can fail.
    double espesor = 10000.;
    if (espesor_cimentacion != NULL) {
        ASERTO(*espesor_cimentacion > 0.1 && *espesor_cimentacion < 10.);
        espesor = *espesor_cimentacion;
    }
    const double recubrimiento = anclaje_recubrimiento_fondo(tipo_anclaje, indice_acero_pernos, indice_diametro);
    // An exact fit passes. With a 0.5 m foundation and a hooked 20 mm bolt, the anchorage may
    // reach 0.5 - 0.11 = 0.39 m.
    return longitud_anclaje > espesor - recubrimiento ? 5 : 0;
}

double anclaje_traccion_maxima(uint16_t indice_hormigon, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                               int tipo_anclaje, double longitud_anclaje)
{
    ASERTO(longitud_anclaje > 0.01 && longitud_anclaje < 3.);
    if (!anclaje_valido(tipo_anclaje, indice_acero_pernos)) return 0.;
    // fck in t/m2; g is a tenth of it in kp/cm2
    const double g = 0.1 * (dmater_fck(indice_hormigon) * 0.1);
    // Bond stress in t/m2: smooth bars follow the square root of the strength, ribbed bars its
    // two-thirds power. For fck = 2500 t/m2, g is 25 and tau is 38.5 smooth or about 59 ribbed.
    double tau = es_liso(indice_acero_pernos) ? 7.7 * std::sqrt(g) : 6.9 * std::pow(g, 0.666666666667);
    // The steel code chosen for the job decides whether forces are compared at ultimate or
    // allowable level; an unlisted code gives capacity 0, which anclaje_comprueba_pernos turns
    // into a failing result.
    switch (DatMater.normaAceroLam) {
    case 1:
    case 2:
    case 4:
    case 5: break;
    case 3:
    case 6: tau /= 1.5; break;   // allowable stresses
    default: ERROR_INTERNO(); return 0.;
    }
    // A hook raises the bond by 30 percent instead of lengthening the bonded bar, so
    // longitud_anclaje stays the straight part.
    if (tipo_anclaje != ANCLAJE_PROLONGACION_RECTA) tau *= 1.3;
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    // Bond stress over the bar's lateral surface. A ribbed hooked 20 mm bolt with 0.5 m in
    // concrete of fck 2500 t/m2 gives pi x 0.02 x 0.5 x 76.7 = 2.41 t before any allowable-stress
    // reduction.
    return PI * d * longitud_anclaje * tau;
}

// --- analysis ---

pos_barras_t *anclaje_crea_barras_pernos(const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                         uint32_t indice_diametro)
{
    const uint32_t n = num_pernos(coord_pernos);
    ASERTO(n < 1000);
    pos_barras_t *b = (pos_barras_t *)mem_calloc(1, sizeof(pos_barras_t));
    // No bolts, or a count outside the accepted range, gives an empty record rather than NULL, so
    // the caller releases it the same way in every case.
    if (n == 0 || n >= 1000) return b;
    b->numero = (uint16_t)n;
    b->barra = (barra_sec_t *)mem_calloc(n, sizeof(barra_sec_t));
    const double d = diametro_m(indice_acero_pernos, indice_diametro);
    // The resisting area comes in cm2 and is stored in m2, so that stress in t/m2 times area gives
    // t. It is not the area that follows from the nominal diameter stored beside it.
    const double area = acerolam_area_resistente_perno_anclaje_cm2(indice_acero_pernos, indice_diametro) * 0.0001;
    for (uint32_t i = 0; i < n; i++) {
        arr_GetPunto2D(coord_pernos, i, &b->barra[i].x, &b->barra[i].y);
        b->barra[i].diam = d;
        b->barra[i].area = area;
    }
    return b;
}

// Solves the plate as a rectangular concrete section whose bars are the bolts, then turns the
// solver's gradient and corner strains into the strain plane that anclaje_tracciones_pernos reads.
int16_t anclaje_eje_neutro(uint16_t indice_hormigon, double ancho_x, double ancho_y, uint16_t indice_acero_pernos,
                           uint32_t indice_diametro, const array_t *coord_pernos, double N, double Mx, double My,
                           int tipo_norma, double *seno, double *coseno, double *E1, double *E2)
{
    const BOOL salidas = seno != NULL && coseno != NULL && E1 != NULL && E2 != NULL ? CIERTO : FALSO;
    ASERTO(salidas || (seno == NULL && coseno == NULL && E1 == NULL && E2 == NULL));
    // With no load there is nothing to solve: the plate counts as in equilibrium, with zero strain
    // everywhere and an arbitrary direction along x.
    if (std::fabs(N) < 0.00000001 && std::fabs(Mx) < 0.00000001 && std::fabs(My) < 0.00000001) {
        if (salidas) {
            *seno = 0.;
            *coseno = 1.;
            *E1 = 0.;
            *E2 = 0.;
        }
        return CIERTO;
    }
    pos_barras_t *barras = anclaje_crea_barras_pernos(coord_pernos, indice_acero_pernos, indice_diametro);
    double gy = 0., gx = 1., def_min = 0., def_max = 0.;
    // the section's mx is the moment whose lever runs along x: the plate's My
    const int equilibrio = sechorm_equilibrio_rectangular(N, std::fabs(My), std::fabs(Mx), indice_hormigon, 0, 1.,
                                                          0, indice_acero_pernos, tipo_norma, ancho_x, ancho_y,
                                                          barras, &gy, &gx, &def_min, &def_max, NULL, NULL, NULL);
    // The record is emptied and freed before the result is tested, so the failing returns below
    // leave nothing allocated.
    sechorm_libera_pos_barras(barras);
    mem_free(barras);
    if (!equilibrio) return FALSO;
    // A direction that is not finite or far from unit length would corrupt every local coordinate,
    // so it is reported as no equilibrium.
    if (!std::isfinite(gx) || !std::isfinite(gy) || std::fabs(gx * gx + gy * gy - 1.) >= 0.1) {
        ASERTO_TEXTO(FALSO, "fabs(seno * seno + coseno * coseno - 1) < 0.1");
        return FALSO;
    }
    double s = gy, c = gx;
    // A direction almost along an axis is snapped to it, so solver noise does not make bolts of
    // the same row differ.
    if (std::fabs(s) < 0.00001) {
        s = 0.;
        c = 1.;
    } else if (std::fabs(c) < 0.00001) {
        s = 1.;
        c = 0.;
    }
    // the plane's strain at the most tensioned bolt, from the corner strains
    // of the rectangle (c runs from -cmax to +cmax over it)
    const double cmax = 0.5 * (ancho_x * std::fabs(c) + ancho_y * std::fabs(s));
    const double cmin_perno = anclaje_coord_local_minima(coord_pernos, s, c);
    // Corner strains -0.001 and 0.002 with cmax 0.2 and the outermost bolt at -0.15 give -0.001 +
    // 0.003 x 0.05 / 0.4 = -0.000625.
    const double e1 = cmax > 0. ? def_min + (def_max - def_min) * (cmin_perno + cmax) / (2. * cmax) : def_min;
    // The signs are restored only after the interpolation, and crosswise: the y component follows
    // Mx and the x component follows My.
    if (Mx < 0.) s = -s;
    if (My < 0.) c = -c;
    if (salidas) {
        *seno = s;
        *coseno = c;
        *E1 = e1;
        *E2 = def_max;
    }
    return CIERTO;
}

// Linear strain at one point between the two anchors of the plane. With E1 = -0.000625 at c =
// -0.15 and E2 = 0.002 at c = 0.2, a bolt at the plate centre gets 0.0005, the same as halfway
// between the corner strains.
double anclaje_deformacion_perno(double coord_local_mas_comprimida, double coord_local_mas_traccionada, double seno,
                                 double coseno, double E1, double E2, double x, double y)
{
    ASERTO(E1 <= E2);
    if (std::fabs(E1 - E2) < 0.000001) return E1;
    const double c = coseno * x + seno * y;
    ASERTO(std::fabs(c) < coord_local_mas_comprimida);
    const double rango = coord_local_mas_comprimida - coord_local_mas_traccionada;
    // Written as a negation so that a NaN range also takes this exit instead of reaching the
    // division.
    if (!(rango > 0.)) return E1;
    return E1 + (E2 - E1) * (c - coord_local_mas_traccionada) / rango;
}

// Smallest projection of the bolts on the direction, which is where E1 applies. anclaje_eje_neutro
// and anclaje_tracciones_pernos both take it from here, so E1 is formed and read at the same
// coordinate.
double anclaje_coord_local_minima(const array_t *coord_pernos, double seno, double coseno)
{
    const uint32_t n = num_pernos(coord_pernos);
    double minimo = DBL_MAX;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        minimo = std::fmin(minimo, coseno * x + seno * y);
    }
    ASERTO(minimo < 0.000001);
    // Without bolts the minimum would still be DBL_MAX, so 0 is returned instead.
    return n > 0 ? minimo : 0.;
}

array_t *anclaje_tracciones_pernos(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                   uint16_t indice_acero_pernos, uint32_t indice_diametro, uint16_t indice_hormigon,
                                   int tipo_norma, double seno, double coseno, double E1, double E2)
{
    const uint32_t n = num_pernos(coord_pernos);
    ASERTO(ancho_x > 0.01 && ancho_x < 10. && ancho_y > 0.01 && ancho_y < 10.);
    ASERTO(std::fabs(coseno * coseno + seno * seno - 1.) < 0.01);
    ASERTO(n >= 2 && n % 2 == 0);
    // cmax and cmin must be formed as in anclaje_eje_neutro, because E2 and E1 are the strains at
    // exactly these two coordinates.
    const double cmax = 0.5 * (ancho_x * std::fabs(coseno) + ancho_y * std::fabs(seno));
    const double cmin = anclaje_coord_local_minima(coord_pernos, seno, coseno);
    ASERTO(std::fabs(cmin) < cmax);
    const double area = acerolam_area_resistente_perno_anclaje_cm2(indice_acero_pernos, indice_diametro) * 0.0001;
    array_t *t = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        const double e = anclaje_deformacion_perno(cmax, cmin, seno, coseno, E1, E2, x, y);
        double sigma = dmater_tension_barra(0, indice_acero_pernos, indice_hormigon, e, tipo_norma, NULL);
        if (std::fabs(sigma) < 0.1) sigma = 0.;   // a shortened bolt carries nothing
        // Tensile stress is negative in this sign convention, so the change of sign makes tension
        // positive: -20000 t/m2 on 0.000314 m2 gives 6.28 t.
        arr_AnyadirDouble(t, -sigma * area);
    }
    return t;
}

// Shares the shear equally among the bolts and adds the torsion in proportion to each bolt's
// distance from the origin. The bolts must be centred on the origin, otherwise the torsion terms
// do not cancel and the total shear is no longer Qx, Qy.
void anclaje_cortantes_pernos(const array_t *coord_pernos, double Qx, double Qy, double T, array_t **cortantes_x,
                              array_t **cortantes_y, array_t **cortantes)
{
    const uint32_t n = num_pernos(coord_pernos);
    ASERTO(n > 1);
    double Ip = 0.;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        // Polar inertia without the bolt area, which cancels because all bolts are equal.
        Ip += x * x + y * y;
    }
    ASERTO(Ip > 0.);
    if (cortantes_x != NULL) *cortantes_x = arr_Crear(0, elem_DOUBLE, 0);
    if (cortantes_y != NULL) *cortantes_y = arr_Crear(0, elem_DOUBLE, 0);
    if (cortantes != NULL) *cortantes = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(coord_pernos, i, &x, &y);
        const double torsion = Ip > 0. ? T / Ip : 0.;
        // Torsion acts at right angles to the bolt's radius. Four bolts at +-0.15 have Ip = 0.18;
        // with Qx = 2 and T = 0.18 the bolt at (0.15, 0.15) takes qx = 0.35, qy = 0.15 and a
        // resultant of 0.38 t.
        const double qx = Qx / n - torsion * y;
        const double qy = Qy / n + torsion * x;
        if (cortantes_x != NULL) arr_AnyadirDouble(*cortantes_x, qx);
        if (cortantes_y != NULL) arr_AnyadirDouble(*cortantes_y, qy);
        if (cortantes != NULL) arr_AnyadirDouble(*cortantes, std::sqrt(qx * qx + qy * qy));
    }
}

// With equilibrium, the worst bolt's tension and shear are measured against its bond capacity;
// without it, a second solution under reduced forces grades how far the plate is from working.
int anclaje_comprueba_pernos(double ancho_x, double ancho_y, const array_t *coord_pernos,
                             uint16_t indice_acero_pernos, uint32_t indice_diametro, int tipo_anclaje,
                             double longitud_anclaje, uint16_t indice_hormigon, double N, double Mx, double My,
                             double Qx, double Qy, double T)
{
    const int tipo_norma = DatMater.tipo_norma;
    double seno, coseno, E1, E2;
    if (anclaje_eje_neutro(indice_hormigon, ancho_x, ancho_y, indice_acero_pernos, indice_diametro, coord_pernos, N,
                           Mx, My, tipo_norma, &seno, &coseno, &E1, &E2)) {
        const double C =
            anclaje_traccion_maxima(indice_hormigon, indice_acero_pernos, indice_diametro, tipo_anclaje, longitud_anclaje);
        ASERTO(C > 0.);
        // Leaving here avoids dividing by a zero capacity, and comes before the arrays exist, so
        // there is nothing to free.
        if (!(C > 0.)) return ANCLAJE_RATIO_DOBLE;
        array_t *t = anclaje_tracciones_pernos(ancho_x, ancho_y, coord_pernos, indice_acero_pernos, indice_diametro,
                                               indice_hormigon, tipo_norma, seno, coseno, E1, E2);
        array_t *q = NULL;
        anclaje_cortantes_pernos(coord_pernos, Qx, Qy, T, NULL, NULL, &q);
        double ratio = 0.;
        const uint32_t n = arr_GetNumElementos(t);
        // Both arrays follow the order of coord_pernos, so index i is the same bolt in each. Shear
        // weighs 1/0.7 of tension: q = 0.7 and t = 1.4 against C = 2.41 give 2.4 / 2.41, just
        // valid.
        for (uint32_t i = 0; i < n && i < arr_GetNumElementos(q); i++)
            ratio = std::fmax(ratio, (arr_GetDouble(q, i) / 0.7 + arr_GetDouble(t, i)) / C);
        arr_Destruir(t);
        arr_Destruir(q);
        // The larger limit is tested first, or a ratio above 2 would be reported as merely above
        // 1. A ratio of exactly 1 is valid.
        if (ratio > 2.) return ANCLAJE_RATIO_DOBLE;
        if (ratio > 1.) return ANCLAJE_RATIO;
        return ANCLAJE_PERNOS_VALIDOS;
    }
    // how far the plate is from equilibrium
    const double ancho = std::fmax(ancho_x, ancho_y);
    const double Mmax = std::fmax(std::fabs(Mx), std::fabs(My));
    // Eccentricity of the load. Without axial force it is set to 100 widths, which always leads to
    // halving the moments.
    const double e = std::fabs(N) < 0.0000001 ? 100. * ancho : Mmax / std::fabs(N);
    int16_t mitad;
    // A nearly centred load fails by its axial force, so N is halved; otherwise the moments are.
    // For a 0.5 m plate the limit is 0.025 m: N = 40 with M = 0.8 gives 0.02 and halves N, while M
    // = 4 gives 0.1 and halves the moments.
    if (0.05 * ancho > e)
        mitad = anclaje_eje_neutro(indice_hormigon, ancho_x, ancho_y, indice_acero_pernos, indice_diametro,
                                   coord_pernos, N / 2., Mx, My, tipo_norma, NULL, NULL, NULL, NULL);
    else
        mitad = anclaje_eje_neutro(indice_hormigon, ancho_x, ancho_y, indice_acero_pernos, indice_diametro,
                                   coord_pernos, N, Mx / 2., My / 2., tipo_norma, NULL, NULL, NULL, NULL);
    return mitad ? ANCLAJE_SIN_EQUILIBRIO : ANCLAJE_SIN_EQUILIBRIO_MITAD;
}
