// disperno.cpp - the distances that place the anchor bolts (see disperno.h).
//
// Rounding up to whole centimetres takes a product that floating point
// leaves a hair above a whole number (0.01 + 0.04 gives 5.000000000000001
// hundredths) as that number, so that 0.05 stays 0.05.
#define MODULO_FUENTE "disperno (PLACANCL)"
#include "disperno.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "rectng.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

// Turns bolt diameters into placing distances and searches for a bolt layout that respects them.
// The distance functions scale the nominal diameter by a factor of the steel code, and edge
// distances and projections are then rounded up to whole centimetres. disperno_coloca_pernos ties
// the rest together: it lists the ways of sharing the bolts between the sides, generates the
// points of each, and returns the first set that passes the checks on edges, obstacles and
// spacing. The file keeps no state between calls, and a returned layout belongs to the caller.
double diametro_m(uint16_t acero, uint32_t diametro)
{
    return acerolam_diametro_nominal_perno_anclaje_mm(acero, diametro) * 0.001;
}

double redondeo_cm(double v)
{
    // The 1e-9 is in hundredths, so it forgives an excess of 1e-11 m. The next line narrows that:
    // a result more than 1e-12 m below v gains a centimetre, so rounding never gives away more
    // than that. A v of 0.043 becomes 4.3 hundredths and then 0.05.
    double r = std::ceil(v * 100. - 1e-9) / 100.;
    if (r < v - 1e-12) r += 0.01;
    return r;
}

}  // namespace

const char *disperno_texto_criterio(int criterio)
{
    if (criterio < CRITERIO_EQUILIBRADO || criterio > CRITERIO_PARALELOS_Y) {
        ERROR_INTERNO();
        return "---";
    }
    // The criteria 0 to 2 map to the consecutive messages 112 to 114, so their values and the
    // catalogue order must change together.
    const char *t = msg_texto(ANCLAJE_CATALOGO, (uint16_t)(112 + criterio));
    return t != NULL ? t : "---";
}

double disperno_vuelo_placa(const array_t *puntos, double ancho_x_placa, double ancho_y_placa, BOOL *vuelos_iguales)
{
    const uint32_t n = puntos != NULL ? arr_GetNumElementos(puntos) : 0;
    ASERTO(n > 0);
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(puntos, i, &x, &y);
        xmin = std::fmin(xmin, x);
        xmax = std::fmax(xmax, x);
        ymin = std::fmin(ymin, y);
        ymax = std::fmax(ymax, y);
    }
    // Without points the extremes would still be plus and minus DBL_MAX; zeros make the result
    // half the smaller side of the plate.
    if (n == 0) xmin = xmax = ymin = ymax = 0.;
    // Only xmax and ymax are used below, which is enough because the points are centred on the
    // origin. For a 0.40 x 0.50 plate with bolts at ±0.15 and ±0.20, both reaches are 0.05 and
    // count as equal.
    ASERTO(std::fabs(xmax + xmin) < 0.0001 && std::fabs(ymax + ymin) < 0.0001);
    const double distanciaX = ancho_x_placa / 2. - xmax;
    const double distanciaY = ancho_y_placa / 2. - ymax;
    ASERTO(distanciaX > 0.001);
    ASERTO(distanciaY > 0.001);
    if (vuelos_iguales != NULL) *vuelos_iguales = std::fabs(distanciaX - distanciaY) <= 0.001 ? CIERTO : FALSO;
    return std::fmin(distanciaX, distanciaY);
}

double disperno_holgura_perno(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos)
{
    return acerolam_factor_distancia_rigidizador() * diametro_m(indice_acero_pernos, indice_diametro_pernos);
}

double disperno_separacion_minima(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos)
{
    return acerolam_factor_separacion_pernos() * diametro_m(indice_acero_pernos, indice_diametro_pernos);
}

double disperno_distancia_minima_borde(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                       double espesor_rig_borde)
{
    ASERTO(espesor_rig_borde >= 0.);
    const double d = diametro_m(indice_acero_pernos, indice_diametro_pernos);
    double distancia = redondeo_cm(acerolam_factor_distancia_borde() * d);
    // The stiffener stands on the plate edge, so its thickness uses up part of the edge distance
    // before the bolt clearance starts. With d = 0.02 and both factors 2.0, the plain distance is
    // 0.04; a 0.01 stiffener raises it to 0.01 + 0.04 = 0.05.
    if (espesor_rig_borde > 0.00001) {
        const double con_rigidizador =
            std::ceil((espesor_rig_borde + disperno_holgura_perno(indice_acero_pernos, indice_diametro_pernos)) * 100. -
                      1e-9) /
            100.;
        distancia = std::fmax(distancia, con_rigidizador);
    }
    return distancia;
}

double disperno_vuelo_minimo(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                             double distancia_pernos_borde)
{
    ASERTO(distancia_pernos_borde > 0.00001);
    // The sum is rounded once, after adding, so the parts do not each gain a centimetre. An edge
    // distance of 0.04 with a clearance of 0.03 gives 0.07.
    return redondeo_cm(distancia_pernos_borde + disperno_holgura_perno(indice_acero_pernos, indice_diametro_pernos));
}

// --- the automatic layout ---

namespace {

// Opposite sides carry the same number, so a distribution stands for 2(x + y) bolts plus the
// corners, if used.
struct Distribucion {
    uint16_t x, y;   // bolts on each side parallel to x, to y (corners apart)
};

// Lists the pairs with 2(x + y) equal to the bolts left after the corners, in order of preference.
// Eight bolts with corners leave 4, giving (1,1), (2,0), (0,2) when balanced, and (2,0), (1,1),
// (0,2) when favouring x. The list is empty when the corners need more bolts than there are, or
// the rest is odd.
std::vector<Distribucion> distribuciones(uint16_t num_pernos, bool esquinas, int criterio)
{
    std::vector<Distribucion> d;
    const int resto = num_pernos - (esquinas ? 4 : 0);
    if (resto < 0 || resto % 2 != 0) return d;
    for (int i = 0; i <= num_pernos / 2; i++)
        for (int j = 0; j <= i; j++)
            if (2 * (i + j) == resto) {
                d.push_back({static_cast<uint16_t>(i), static_cast<uint16_t>(j)});
                if (i != j) d.push_back({static_cast<uint16_t>(j), static_cast<uint16_t>(i)});
            }
    auto clave = [criterio](const Distribucion &a) {
        switch (criterio) {
        case CRITERIO_PARALELOS_X: return -static_cast<int>(a.x);
        case CRITERIO_PARALELOS_Y: return -static_cast<int>(a.y);
        default: return std::abs(static_cast<int>(a.x) - static_cast<int>(a.y));
        }
    };
    // The sort must be stable: pairs with equal keys keep the order of generation, with the larger
    // count on x first, so the chosen layout is repeatable.
    std::stable_sort(d.begin(), d.end(), [&](const Distribucion &a, const Distribucion &b) { return clave(a) < clave(b); });
    return d;
}

// n bolts on a line from -c to c: centred spacing L/n from half a step,
// or even spacing L/(n + 1) between the corners.
void posiciones(uint16_t n, double c, bool equiespaciado, std::vector<double> &p)
{
    p.clear();
    const double L = 2. * c;
    // For n = 2 and c = 0.15, centred spacing gives ±0.075 and even spacing ±0.05. A single bolt
    // falls at 0 either way. The test on n avoids dividing by zero on a side without bolts.
    const double paso = equiespaciado ? L / (n + 1) : (n > 0 ? L / n : 0.);
    const double primero = equiespaciado ? paso : paso / 2.;
    for (uint16_t k = 0; k < n; k++) p.push_back(-c + primero + k * paso);
}

bool validas(const std::vector<std::pair<double, double>> &pernos, const array_t *obstaculos,
             const limites_t *envolvente, BOOL admite_en_envolvente, double ancho_x, double ancho_y,
             double separacion, double dmin)
{
    for (auto &p : pernos) {
        // Written as a negated "less than" so that a coordinate that is not a number is rejected
        // too.
        if (!(std::fabs(p.first) < ancho_x / 2.) || !(std::fabs(p.second) < ancho_y / 2.)) return false;
        // The obstacles arrive already enlarged by the bolt clearance, so testing the bolt axis as
        // a point is enough.
        for (uint32_t k = 0; obstaculos != NULL && k < arr_GetNumElementos(obstaculos); k++)
            if (rec_ClipPunto(static_cast<const limites_t *>(arr_GetPuntero(obstaculos, k)), p.first, p.second)) return false;
        // The envelope is not enlarged; it only keeps bolts out of the hollows of the section,
        // such as between flanges, unless the caller admits them there.
        if (envolvente != NULL && !admite_en_envolvente && rec_ClipPunto(envolvente, p.first, p.second)) return false;
        const double bx = ancho_x / 2. - dmin, by = ancho_y / 2. - dmin;
        // The 0.05 mm tolerance lets through a bolt placed exactly at the minimum distance. A
        // distancia_borde shorter than dmin by more than that makes every layout fail here.
        if (!(std::fabs(p.first) <= bx + 0.00005) || !(std::fabs(p.second) <= by + 0.00005)) return false;
    }
    // Squared distances are compared, so no root is needed; the 1e-12 keeps bolts exactly at the
    // minimum spacing.
    const double s2 = separacion * separacion;
    for (size_t i = 0; i < pernos.size(); i++)
        for (size_t j = i + 1; j < pernos.size(); j++) {
            const double dx = pernos[i].first - pernos[j].first, dy = pernos[i].second - pernos[j].second;
            if (dx * dx + dy * dy < s2 - 1e-12) return false;
        }
    return true;
}

}  // namespace

// Each position is added with its mirror image on the opposite side, so the layout is symmetric
// about both axes, as disperno_vuelo_placa asserts. Nothing is checked here: the caller must see
// that both half sides, after taking off distancia_borde, are positive.
array_t *disperno_coordenadas_pernos(uint16_t pernos_paralelos_x, uint16_t pernos_paralelos_y, BOOL esquinas,
                                     double ancho_x_placa, double ancho_y_placa, double distancia_borde,
                                     BOOL equiespaciado_x, BOOL equiespaciado_y)
{
    const double cx = ancho_x_placa / 2. - distancia_borde, cy = ancho_y_placa / 2. - distancia_borde;
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    std::vector<double> p;
    posiciones(pernos_paralelos_x, cx, equiespaciado_x, p);
    for (double x : p) {
        arr_AnyadirPunto2D(puntos, x, cy);
        arr_AnyadirPunto2D(puntos, x, -cy);
    }
    posiciones(pernos_paralelos_y, cy, equiespaciado_y, p);
    for (double y : p) {
        arr_AnyadirPunto2D(puntos, cx, y);
        arr_AnyadirPunto2D(puntos, -cx, y);
    }
    if (esquinas) {
        arr_AnyadirPunto2D(puntos, cx, cy);
        arr_AnyadirPunto2D(puntos, -cx, cy);
        arr_AnyadirPunto2D(puntos, cx, -cy);
        arr_AnyadirPunto2D(puntos, -cx, -cy);
    }
    return puntos;
}

array_t *disperno_coloca_pernos(const array_t *rect_totales_desplazados, double ancho_x_placa, double ancho_y_placa,
                                const limites_t *env_perfil_desplazado, uint16_t indice_acero_pernos,
                                uint32_t indice_diametro_pernos, uint16_t num_pernos, BOOL admite_en_envolvente,
                                int criterio, BOOL esquinas_primero, BOOL solo_esquinas, double distancia_borde,
                                double espesor_rig_borde)
{
    ASERTO_TEXTO(0 < num_pernos && num_pernos < 1000, "0 < num_pernos && num_pernos < 1000");
    ASERTO_TEXTO(num_pernos % 2 == 0, "ES_PAR(num_pernos)");
    ASERTO((rect_totales_desplazados == NULL) == (env_perfil_desplazado == NULL));
    ASERTO(espesor_rig_borde >= 0.);
    // The asserted conditions are tested again so that a bad count gives NULL. This return and the
    // next come before anything is allocated, so they have nothing to release.
    if (num_pernos == 0 || num_pernos >= 1000 || num_pernos % 2 != 0) return NULL;
    const double cx = ancho_x_placa / 2. - distancia_borde, cy = ancho_y_placa / 2. - distancia_borde;
    if (cx < 0.00001 || cy < 0.00001) return NULL;
    const double holgura = disperno_holgura_perno(indice_acero_pernos, indice_diametro_pernos);
    array_t *obstaculos = NULL;
    if (rect_totales_desplazados != NULL) {
        // The rectangles are enlarged below, so this works on a deep copy and the caller's stay as
        // they were.
        obstaculos = arr_CopiarPunteros(rect_totales_desplazados, rec_CopiaDato);
        for (uint32_t k = 0; k < arr_GetNumElementos(obstaculos); k++)
            rec_Amplia(static_cast<limites_t *>(arr_GetPuntero(obstaculos, k)), std::fmax(0., holgura - 0.001));
    }
    const double separacion = disperno_separacion_minima(indice_acero_pernos, indice_diametro_pernos);
    const double dmin = disperno_distancia_minima_borde(indice_acero_pernos, indice_diametro_pernos, espesor_rig_borde);
    ASERTO(2. * dmin < ancho_x_placa && 2. * dmin < ancho_y_placa);
    array_t *resultado = NULL;
    // Two bolts cannot fill four corners, so they are laid out without corner bolts whatever the
    // flags ask.
    bool esquinas = (esquinas_primero || solo_esquinas) && num_pernos != 2;
    // The second attempt switches corner bolts on or off, and is reached only when the first found
    // nothing. The criterion therefore orders distributions within an attempt, while the use of
    // corners weighs more.
    for (int intento = 0; intento < 2 && resultado == NULL; intento++) {
        for (const Distribucion &d : distribuciones(num_pernos, esquinas, criterio)) {
            // corner bolts: even spacing between them first; without, centred first
            const BOOL modos[4][2] = {{esquinas, esquinas}, {esquinas, !esquinas}, {!esquinas, esquinas},
                                      {!esquinas, !esquinas}};
            // The spacing modes are tried for one distribution before moving to the next, so a
            // better placed distribution wins even with its last mode.
            for (auto &m : modos) {
                array_t *c = disperno_coordenadas_pernos(d.x, d.y, esquinas ? CIERTO : FALSO, ancho_x_placa,
                                                         ancho_y_placa, distancia_borde, m[0], m[1]);
                std::vector<std::pair<double, double>> v(arr_GetNumElementos(c));
                for (uint32_t i = 0; i < v.size(); i++) arr_GetPunto2D(c, i, &v[i].first, &v[i].second);
                if (validas(v, obstaculos, env_perfil_desplazado, admite_en_envolvente, ancho_x_placa, ancho_y_placa,
                            separacion, dmin)) {
                    // The accepted array is handed on to the caller and must not be destroyed;
                    // each rejected candidate is released before the next is built.
                    resultado = c;
                    break;
                }
                arr_Destruir(c);
            }
            if (resultado != NULL) break;
        }
        // With corners only, or with two bolts, the other corner setting is not an option, so the
        // search ends here.
        if (solo_esquinas || num_pernos == 2) break;
        esquinas = !esquinas;
    }
    if (obstaculos != NULL) arr_DestruirPunteros(obstaculos, rec_LiberaDato);
    return resultado;
}
