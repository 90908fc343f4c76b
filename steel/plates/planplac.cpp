// planplac.cpp - the views of a base plate's sheet (see planplac.h).
#include "planplac.h"

#define MODULO_FUENTE "planplac (PLACANCL)"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acerolam.h"
#include "array.h"
#include "convers.h"
#include "velkstr.h"
#include "datmater.h"
#include "detperno.h"
#include "dibpl3d.h"
#include "dibplac.h"
#include "disperno.h"
#include "listancl.h"
#include "ocultar.h"
#include "placabas.h"
#include "placancl.h"
#include "plumytam.h"
#include "rectng.h"
#include "velklim.h"
#include "vcota.h"
#include "velkmsg.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// The escape \xA2 ends at the n because n is not a hex digit; a letter from a to f straight after
// it would be read as part of the number.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

// The smaller width chooses the divisor: 0.4 by 0.6 gives w = 0.4 and so 10. The limits belong to
// the next step up, so exactly 0.15 gives 10 and exactly 0.5 gives 20.
uint16_t planplac_divisor_escala(double ancho_x, double ancho_y)
{
    // Written as a negated range so that NaN is refused too. The 0 it returns is below the
    // smallest divisor that dibujable accepts.
    for (double a : {ancho_x, ancho_y})
        if (!(a > 0.01 && a < 10)) return 0;
    const double w = std::min(ancho_x, ancho_y);
    return w < 0.15 ? 5 : w < 0.5 ? 10 : 20;
}

// Both outputs are zeroed before any test, so a caller that ignores the result, as geometria does,
// reads widths of 0 and not leftovers.
BOOL planplac_anchos_perfil(const Cnt2D *contorno, double *ancho_x_perfil, double *ancho_y_perfil)
{
    *ancho_x_perfil = *ancho_y_perfil = 0.0;
    if (contorno == NULL || Cnt2D_GetNumPoligonos(contorno) == 0) return FALSO;
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(const_cast<Cnt2D *>(contorno), &xmin, &ymin, &xmax, &ymax);
    // Opposite limits cancel when the contour is centred: -0.1 and 0.1 add up to 0 and pass, while
    // 0 and 0.2 add up to 0.2 and are refused. The callers place the profile by half its width on
    // each side of a centre, which holds only for such a contour.
    if (!(std::fabs(xmin + xmax) < 0.00001 && std::fabs(ymin + ymax) < 0.00001)) return FALSO;
    const double ax = xmax - xmin, ay = ymax - ymin;
    if (!(ax > 0.0001 && ax < 100 && ay > 0.0001 && ay < 100)) return FALSO;
    *ancho_x_perfil = ax;
    *ancho_y_perfil = ay;
    return CIERTO;
}

// The list comes by value, so the caller's order is untouched. For example {0.2, -0.2, 0.2004}
// gives {-0.2, 0.2}.
std::vector<double> planplac_puntos_cadena(std::vector<double> posiciones)
{
    // NaN has to go before the sort, because it breaks the ordering that std::sort requires; an
    // infinite position would make a dimension without end.
    posiciones.erase(std::remove_if(posiciones.begin(), posiciones.end(), [](double x) { return !std::isfinite(x); }),
                     posiciones.end());
    std::sort(posiciones.begin(), posiciones.end());
    std::vector<double> r;
    // Each point is compared with the last one kept, not with its neighbour: from 0, 0.0006 and
    // 0.0012 the middle one is dropped and 0.0012 stays, being 0.0012 away from 0.
    for (double x : posiciones)
        if (r.empty() || x - r.back() >= 0.001) r.push_back(x);
    return r;
}

// The text height is in sheet units, so multiplying by the divisor turns it into model metres, the
// unit of the chains' positions. A height of 0.0025 at divisor 20 would give 20 * 0.0025 * 1.3 =
// 0.065.
double planplac_separacion_cotas(uint16_t divisor)
{
    double h = 0.0;
    plumytam_altura_texto(divisor, 2, &h);
    return (double)divisor * h * 1.3;
}

// Rounds to a tenth of a millimetre, then trims: 0.0125 gives "12.5", and 0.02 gives "20.0" and
// then "20".
std::string planplac_texto_mm(double metros)
{
    if (!std::isfinite(metros)) return "---";
    char t[64];
    std::snprintf(t, sizeof t, "%.1f", metros * 1000.0);
    std::string s = t;
    // Only a text with a point is trimmed; without this test "200" would lose its zeros and read
    // as 2.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative length such as -0.00001 m prints as "-0.0" and is trimmed to "-0", so the
    // sign is dropped here.
    if (s == "-0") s = "0";
    return s;
}

namespace {

// Gives an empty string for a text the catalogue lacks, since the result goes straight to a %s,
// where NULL is not allowed.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(LISTANCL_CATALOGO, n);
    return t != NULL ? t : "";
}

const char *unidad_mm(void) { return conv_texto_unidad(CNV_DIMENSION_MM); }

// plumytam_altura_texto answers twice, the height through the pointer and the pen as its result;
// altura keeps the first and pluma the second, so both must be asked with the same divisor and
// size to match.
double altura(uint16_t divisor, int16_t tam)
{
    double h = 0.0;
    plumytam_altura_texto(divisor, tam, &h);
    return h;
}

BYTE pluma(uint16_t divisor, int16_t tam)
{
    double h = 0.0;
    return plumytam_altura_texto(divisor, tam, &h);
}

// Callback for the drawing modules, which hand back an untyped context. It is cast without a
// check, so the context passed along with linea or circulo must be the vplan_salida_t itself.
void linea(void *c, double x1, double y1, double x2, double y2)
{
    vplan_linea(static_cast<vplan_salida_t *>(c), x1, y1, x2, y2);
}
void circulo(void *c, double x, double y, double r) { vplan_circulo(static_cast<vplan_salida_t *>(c), x, y, r); }

uint32_t num_pernos(const placancl_placa_t *p)
{
    return p->coord_pernos != NULL ? arr_GetNumElementos(p->coord_pernos) : 0;
}

// The bolts' steel and diameter are ones of the materials.
bool pernos_de_materiales(const placancl_placa_t *p)
{
    // The steel index is checked before the diameters of that steel are asked for. Missing
    // material tables count as a refusal, so the diameter lookups that follow dibujable have valid
    // indices.
    if (DatMater.aceros_pernos_anclaje == NULL ||
        p->indice_acero_pernos >= arr_GetNumElementos(DatMater.aceros_pernos_anclaje))
        return false;
    return p->indice_diametro_pernos < acerolam_num_diametros_perno_anclaje(p->indice_acero_pernos);
}

// A plate the views can draw: what the 3D model takes, and its bolts.
bool dibujable(const placancl_placa_t *p, uint16_t divisor)
{
    // The NULL test has to come first, as everything below reads the record. The divisor is tested
    // too because the views divide by it.
    if (p == NULL || divisor < 1) return false;
    if (dibpl3d_motivo_rechazo(p->contorno, p->ancho_x_placa, p->ancho_y_placa, p->espesor, p->rig_paralelos_x,
                               p->esp_paralelos_x, p->rig_paralelos_y, p->esp_paralelos_y, p->altura_inicial_rig,
                               p->altura_final_rig, p->esp_rigidizador_borde, p->alt_rigidizador_borde,
                               p->coord_pernos) != NULL)
        return false;
    // The && order matters: the nominal diameter is looked up only once both indices are known to
    // be in range.
    return pernos_de_materiales(p) && acerolam_diametro_nominal_perno_anclaje_mm(p->indice_acero_pernos,
                                                                              p->indice_diametro_pernos) > 0.5;
}

void no_disponible(vplan_salida_t *s, uint16_t divisor, double x0, double y0, BYTE capa)
{
    // One of the reasons for arriving here is a divisor of 0, and the origin is divided by it
    // below.
    if (divisor < 1) divisor = 1;
    const double h = altura(divisor, 2);
    vplan_pon_capa(s, capa);
    vplan_texto(s, NO_DISPONIBLE, x0 / divisor, y0 / divisor, 7, h, 0.8 * h, 1., 0., 0);
}

// A chain of dimensions through the points, along the horizontal y = fijo
// or the vertical x = fijo, offset by the origin.
void cadena(vplan_salida_t *s, bool horizontal, double fijo, std::vector<double> puntos, int16_t grado, int16_t lado,
            uint16_t divisor, double x0, double y0)
{
    // The points may come unsorted and repeated. After this, n distinct points give n - 1
    // dimensions, and an empty or single-point list draws nothing.
    const std::vector<double> p = planplac_puntos_cadena(std::move(puntos));
    // Puts point i on the running axis and fijo on the other one, then adds the origin. The result
    // is still in model metres; the divisor goes separately to the dimension call.
    auto pt = [&](size_t i, double *x, double *y) {
        *x = x0 + (horizontal ? p[i] : fijo);
        *y = y0 + (horizontal ? fijo : p[i]);
    };
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
    // list.
    for (size_t i = 0; i + 1 < p.size(); i++) {
        double x1, y1, x2, y2, xa, ya, xs, ys;
        pt(i, &x1, &y1);
        pt(i + 1, &x2, &y2);
        // Each dimension is told of the points beyond its two ends. With four points the first
        // segment has only a following point, the second has both and the third only a previous
        // one; a missing one goes as NULL, and its variables are left unset.
        const bool ant = i > 0, sig = i + 2 < p.size();
        if (ant) pt(i - 1, &xa, &ya);
        if (sig) pt(i + 2, &xs, &ys);
        vplan_acota_segmento_en_cadena_grado(s, x1, y1, x2, y2, ant ? &xa : NULL, ant ? &ya : NULL,
                                             sig ? &xs : NULL, sig ? &ys : NULL, lado, 0.0, grado, 2, 1, divisor, 0,
                                             NULL, NULL, NULL, POS_CENTRO);
    }
}

// Where the profile stands on the plate: its widths axp and ayp, the bolts' overhang vuelo, and
// the profile's centre (dx, dy) measured from the plate's centre.
struct geometria_t {
    double axp = 0, ayp = 0, vuelo = 0, dx = 0, dy = 0;
};

// The order counts: the profile's widths and the overhang are inputs of
// placabas_coordenadas_perfil, so both are worked out before the centre.
geometria_t geometria(const placancl_placa_t *p)
{
    geometria_t g;
    planplac_anchos_perfil(p->contorno, &g.axp, &g.ayp);
    BOOL iguales = FALSO;
    g.vuelo = disperno_vuelo_placa(p->coord_pernos, p->ancho_x_placa, p->ancho_y_placa, &iguales);
    placabas_coordenadas_perfil(g.axp, g.ayp, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x_placa,
                                p->ancho_y_placa, p->rig_paralelos_x, p->esp_paralelos_x, p->rig_paralelos_y,
                                p->esp_paralelos_y, p->tipo_placa, p->indice_acero_pernos, p->indice_diametro_pernos,
                                g.vuelo, &g.dx, &g.dy);
    return g;
}

// R, the part of the plate where the stiffeners keep their initial height
// (NULL without stiffeners); rec_Libera.
limites_t *zona_inicial(const placancl_placa_t *p, const geometria_t &g)
{
    // Without stiffeners there is no such zone, so callers must test for NULL before they read a
    // limit.
    if (p->rig_paralelos_x == 0 && p->rig_paralelos_y == 0) return NULL;
    return placabas_zona_altura_inicial(g.axp, g.ayp, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x_placa,
                                        p->ancho_y_placa, p->rig_paralelos_x, p->esp_paralelos_x,
                                        p->rig_paralelos_y, p->esp_paralelos_y, p->esp_rigidizador_borde,
                                        p->altura_inicial_rig, p->altura_final_rig, p->tipo_placa,
                                        p->indice_acero_pernos, p->indice_diametro_pernos, g.vuelo);
}

// The catalogue gives millimetres and the model is in metres: 20 mm becomes 0.02.
double diametro_m(const placancl_placa_t *p)
{
    return 0.001 * acerolam_diametro_nominal_perno_anclaje_mm(p->indice_acero_pernos, p->indice_diametro_pernos);
}

// Draws both elevations. With en_x the across axis is x, in view 2; otherwise it is -y, in view 4.
// The flag has to pick the bolts' coordinate, the stiffener count, the width and the thickness
// alike, or the dimensions would belong to the other view.
void elevacion(vplan_salida_t *s, const placancl_placa_t *p, const void *modelo, bool en_x, uint16_t D, double x0,
               double y0, BYTE capa)
{
    if (!dibujable(p, D)) {
        no_disponible(s, D, x0, y0, capa);
        return;
    }
    vplan_pon_capa(s, capa);
    const array_t *m = static_cast<const array_t *>(modelo);
    // A missing model leaves out only the solid; the bolt stubs and the dimensions come from the
    // plate record and are still drawn.
    if (m != NULL) {
        const int16_t vista = en_x ? 2 : 4;
        // The extents channel takes the polygons without the hidden-line pass, which only decides
        // what is visible on the real drawing.
        if (vplan_salida(s) == SALIDA_LIMITES)
            ocu_dibuja_poligonos(s, m, vista, x0, y0, D, linea);
        else
            ocu_dibuja_ocultando(s, m, vista, x0, y0, D, linea);
    }
    const double e = (double)D;
    // bolt stubs under the plate
    const double d = diametro_m(p), largo = 0.2 * p->ancho_y_placa;
    std::vector<double> u;
    for (uint32_t i = 0; i < num_pernos(p); i++) {
        double x, y;
        arr_GetPunto2D(p->coord_pernos, i, &x, &y);
        // View 4 runs along -y, so the sign is turned to keep the stubs under the model's own
        // bolts.
        u.push_back(en_x ? x : -y);
    }
    // Bolts one behind the other fall on the same position and are merged here: four bolts at x =
    // -0.15 and 0.15 give two stubs, not four drawn in pairs.
    for (double c : planplac_puntos_cadena(u)) {
        // The stub's two sides, half a diameter each way. With x0 = 0, c = 0.15, d = 0.02 and D =
        // 10, xa is 0.014 and xb is 0.016 on the sheet.
        const double xa = (x0 + c - 0.5 * d) / e, xb = (x0 + c + 0.5 * d) / e, yb = (y0 - largo) / e;
        vplan_linea(s, xa, yb, xa, y0 / e);
        vplan_linea(s, xb, yb, xb, y0 / e);
        // The break line closes the stub at its lower end to show that the bolt goes on; its
        // measures follow the bolt's diameter.
        vplan_linea_de_rotura(s, xa, yb, xb, yb, d / e, 0.5, d / e, 0.5 * d / e);
    }
    // the heights of the stiffeners and their thickness
    const uint16_t n = en_x ? p->rig_paralelos_x : p->rig_paralelos_y;
    const double W = en_x ? p->ancho_x_placa : p->ancho_y_placa;
    // A height without a real thickness does not count, so a plate with no edge stiffener gives hb
    // = 0 whatever height its record holds.
    const double hb = p->esp_rigidizador_borde > 0.0001 ? p->alt_rigidizador_borde : 0.0;
    if (n == 0 && hb < 0.001) return;
    // Either direction will do here, unlike n, because both directions share the same pair of
    // heights.
    const bool con_rig = p->rig_paralelos_x != 0 || p->rig_paralelos_y != 0;
    // The chain starts at the plate's top face, so it measures heights above the plate. A
    // thickness of 0.02 with stiffeners from 0.15 down to 0.05 gives z = 0.02, 0.07 and 0.17,
    // hence dimensions of 0.05 and 0.10.
    std::vector<double> z = {p->espesor};
    if (hb >= 0.001) z.push_back(p->espesor + hb);
    if (con_rig) {
        z.push_back(p->espesor + p->altura_final_rig);
        z.push_back(p->espesor + p->altura_inicial_rig);
    }
    const double sp = planplac_separacion_cotas(D);
    cadena(s, false, 0.5 * W + sp, z, 1, 0, D, x0, y0);
    // An edge stiffener alone gets its height but no thickness note, as the note is for the
    // stiffeners parallel to this view's axis.
    if (n == 0) return;
    const geometria_t g = geometria(p);
    limites_t *R = zona_inicial(p, g);
    const double rmax = R != NULL ? (en_x ? R->xmax : R->ymax) : 0.0;
    // Only one limit of the zone is needed, so it is freed as soon as rmax is read.
    if (R != NULL) rec_Libera(R);
    const double h1 = altura(D, 1);
    // Halfway between the end of the constant-height zone and the inner face of the edge
    // stiffener: W = 0.4, rmax = 0.1 and an edge of 0.01 give 0.5 * (0.2 + 0.1 - 0.01) = 0.145.
    const double px = x0 + 0.5 * (0.5 * W + rmax - p->esp_rigidizador_borde);
    const double py = y0 + p->espesor + 0.5 * (p->altura_inicial_rig + p->altura_final_rig);
    // h1 is a sheet height, so it is multiplied by e to be added to model positions; the division
    // in the call below brings it back.
    const double tx = px + 0.5 * h1 * e, ty = y0 + p->espesor + p->altura_inicial_rig + h1 * e;
    char t[160];
    std::snprintf(t, sizeof t, "%.60s: %s %.20s", texto(15),
                  planplac_texto_mm(en_x ? p->esp_paralelos_x : p->esp_paralelos_y).c_str(), unidad_mm());
    // The guide starts a fifth of the way from the stiffener point to the text: from 0.145 towards
    // 0.195 it starts at 0.155.
    vplan_texto_con_guia(s, (px + (tx - px) / 5.) / e, (py + (ty - py) / 5.) / e, tx / e, ty / e, t, h1, 0.8 * h1, 0,
                         CIERTO);
}

// Measures with the same width factor of 0.8 that the legend writes with; if the two differed,
// lines would be wrapped at the wrong place.
double longitud_texto(const char *t, double h)
{
    double l = 0.0;
    vfont_longitud_texto(t, h, 0.8 * h, 0, &l);
    return l;
}

}   // namespace

// The chains sit in rows one spacing apart. Above and to the left come the profile, then the
// stiffeners' zone; below and to the right come the bolts, then the overall size, with the notes
// in a third row below. A new chain needs a row of its own.
void planplac_dibuja_planta(vplan_salida_t *s, const placancl_placa_t *p, uint16_t D, double x0, double y0,
                            BYTE capa_a, BYTE capa_b)
{
    if (s == NULL) return;
    if (!dibujable(p, D)) {
        no_disponible(s, D, x0, y0, capa_b);
        return;
    }
    const double e = (double)D;
    const geometria_t g = geometria(p);
    const double ax = p->ancho_x_placa, ay = p->ancho_y_placa;
    // the plate, its profile, stiffeners and bolts
    vplan_pon_capa(s, capa_a);
    // The scale is 1 / e, and the origin is moved by g.dx and g.dy, the same offsets that place
    // the profile in the chains below.
    dibplac_dibuja_placa_pernos(s, p->contorno, p->posicion_x_perfil, p->posicion_y_perfil, ax, ay, p->coord_pernos,
                                p->indice_acero_pernos, p->indice_diametro_pernos, p->rig_paralelos_x,
                                p->esp_paralelos_x, p->rig_paralelos_y, p->esp_paralelos_y, p->altura_inicial_rig,
                                p->altura_final_rig, p->esp_rigidizador_borde, p->tipo_placa, 1.0 / e, x0 + g.dx,
                                y0 + g.dy, 0.0, 0.0, 0.0, FALSO, linea, circulo);
    const double sp = planplac_separacion_cotas(D);
    vplan_pon_capa(s, capa_b);
    // where the profile stands
    vplan_pon_pluma(s, pluma(D, 1));
    // Plate edge, both profile faces, plate edge: a 0.2 profile centred on a 0.4 plate gives 0.1,
    // 0.2 and 0.1. A profile flush with an edge merges two points and leaves one dimension fewer.
    cadena(s, true, 0.5 * ay + sp, {-0.5 * ax, g.dx - 0.5 * g.axp, g.dx + 0.5 * g.axp, 0.5 * ax}, 1, 1, D, x0, y0);
    cadena(s, false, -0.5 * ax - sp, {-0.5 * ay, g.dy - 0.5 * g.ayp, g.dy + 0.5 * g.ayp, 0.5 * ay}, 1, 1, D, x0, y0);
    // the overall size
    vplan_pon_pluma(s, pluma(D, 2));
    cadena(s, true, -0.5 * ay - 2 * sp, {-0.5 * ax, 0.5 * ax}, 2, 0, D, x0, y0);
    cadena(s, false, 0.5 * ax + 2 * sp, {-0.5 * ay, 0.5 * ay}, 2, 0, D, x0, y0);
    // the stiffeners' reach, unless they span the plate or the profile exactly
    if (limites_t *R = zona_inicial(p, g)) {
        vplan_pon_pluma(s, pluma(D, 1));
        // A zone equal to the plate would repeat the overall size, and one equal to the profile
        // would repeat the first row, so in both cases the chain is left out. Each axis is judged
        // separately.
        const bool omite_x = (std::fabs(R->xmin + 0.5 * ax) < 0.0001 && std::fabs(R->xmax - 0.5 * ax) < 0.0001) ||
                             (std::fabs(R->xmin - (g.dx - 0.5 * g.axp)) < 0.00001 &&
                              std::fabs(R->xmax - (g.dx + 0.5 * g.axp)) < 0.00001);
        const bool omite_y = (std::fabs(R->ymin + 0.5 * ay) < 0.0001 && std::fabs(R->ymax - 0.5 * ay) < 0.0001) ||
                             (std::fabs(R->ymin - (g.dy - 0.5 * g.ayp)) < 0.00001 &&
                              std::fabs(R->ymax - (g.dy + 0.5 * g.ayp)) < 0.00001);
        if (!omite_x) cadena(s, true, 0.5 * ay + 2 * sp, {-0.5 * ax, R->xmin, R->xmax, 0.5 * ax}, 1, 1, D, x0, y0);
        if (!omite_y) cadena(s, false, -0.5 * ax - 2 * sp, {-0.5 * ay, R->ymin, R->ymax, 0.5 * ay}, 1, 1, D, x0, y0);
        rec_Libera(R);
    }
    // the bolts
    vplan_pon_pluma(s, pluma(D, 0));
    // The plate's edges go in with the bolts so that the outer distances are dimensioned too:
    // bolts at -0.15 and 0.15 on a 0.4 plate give 0.05, 0.3 and 0.05.
    std::vector<double> bx = {-0.5 * ax, 0.5 * ax}, by = {-0.5 * ay, 0.5 * ay};
    for (uint32_t i = 0; i < num_pernos(p); i++) {
        double x, y;
        arr_GetPunto2D(p->coord_pernos, i, &x, &y);
        bx.push_back(x);
        by.push_back(y);
    }
    cadena(s, true, -0.5 * ay - sp, bx, 0, 0, D, x0, y0);
    cadena(s, false, 0.5 * ax + sp, by, 0, 0, D, x0, y0);
    // the notes
    const double h = altura(D, 2);
    vplan_pon_pluma(s, pluma(D, 2));
    const double xn = (x0 + 0.5 * sp) / e, yn = (y0 - 0.5 * ay - 3 * sp) / e;
    char t[160];
    std::snprintf(t, sizeof t, "%.60s: %s %.20s", texto(13), planplac_texto_mm(p->espesor).c_str(), unidad_mm());
    vplan_texto(s, t, xn, yn, 8, h, 0.8 * h, 1., 0., 0);
    // The thickness note appears only when there is an edge stiffener, 1.2 text heights below the
    // first note.
    if (p->esp_rigidizador_borde > 0.001) {
        std::snprintf(t, sizeof t, "%.60s: %s %.20s", texto(14), planplac_texto_mm(p->esp_rigidizador_borde).c_str(),
                      unidad_mm());
        vplan_texto(s, t, xn, yn - 1.2 * h, 8, h, 0.8 * h, 1., 0., 0);
    }
}

void planplac_dibuja_alzado_x(vplan_salida_t *s, const placancl_placa_t *p, const void *modelo, uint16_t D, double x0,
                              double y0, BYTE capa)
{
    // The output is tested here because elevacion checks the plate but not the channel, and even
    // its refusal message writes to it.
    if (s != NULL) elevacion(s, p, modelo, true, D, x0, y0, capa);
}

void planplac_dibuja_alzado_y(vplan_salida_t *s, const placancl_placa_t *p, const void *modelo, uint16_t D, double x0,
                              double y0, BYTE capa)
{
    if (s != NULL) elevacion(s, p, modelo, false, D, x0, y0, capa);
}

// Works from the model alone, with no plate to check, so a NULL or empty model is what stands for
// a plate that cannot be drawn.
void planplac_dibuja_perspectiva(vplan_salida_t *s, const void *modelo, uint16_t D, double x0, double y0, BYTE capa)
{
    if (s == NULL) return;
    const array_t *m = static_cast<const array_t *>(modelo);
    if (m == NULL || arr_GetNumElementos(m) == 0 || D < 1) {
        no_disponible(s, D, x0, y0, capa);
        return;
    }
    vplan_pon_capa(s, capa);
    dibpl3d_dibuja_modelo(s, x0, y0, D, m);
}

double planplac_dibuja_leyenda(vplan_salida_t *s, int modo, double x0, double y0, double ancho, const char *titulo,
                               const array_t *referencias, const placancl_placa_t *p, uint16_t D, BYTE capa)
{
    if (D < 1) D = 1;
    const double h = altura(D, 2), e = (double)D;
    // The height is worked out before this test, so a caller can learn it without an output
    // channel.
    if (s == NULL) return h;
    vplan_pon_capa(s, capa);
    vplan_pon_pluma(s, pluma(D, 2));
    double x = x0 / e, y = y0 / e;
    // Writes one line and moves y down by 1.2 text heights for the next. As y is shared by
    // reference, the order of the calls is the order of the lines.
    auto escribe = [&](const char *t, double xt) {
        vplan_texto(s, t, xt, y, 7, h, 0.8 * h, 1., 0., 0);
        y -= 1.2 * h;
    };
    char t[512];
    const bool con_placa = modo == 0 && p != NULL && dibujable(p, D);
    if (con_placa) {
        const std::string a = planplac_texto_mm(p->ancho_x_placa), b = planplac_texto_mm(p->ancho_y_placa),
                          c = planplac_texto_mm(p->espesor);
        // The index is checked against the steel table before the name is asked for; without a
        // name the legend shows "---".
        const char *acero = DatMater.aceros_laminados != NULL &&
                                    p->indice_acero_placa < arr_GetNumElementos(DatMater.aceros_laminados)
                                ? acerolam_nombre(p->indice_acero_placa)
                                : NULL;
        if (acero == NULL) acero = "---";
        if (titulo != NULL)
            std::snprintf(t, sizeof t, "%.60s = %.100s - %sx%sx%s %.20s (%.60s)", texto(16), titulo, a.c_str(),
                          b.c_str(), c.c_str(), unidad_mm(), acero);
        else
            std::snprintf(t, sizeof t, "%.60s = %sx%sx%s %.20s (%.60s)", texto(40), a.c_str(), b.c_str(), c.c_str(),
                          unidad_mm(), acero);
        escribe(t, x);
        char *perno = acerolam_texto_diametro_perno_largo(p->indice_acero_pernos, p->indice_diametro_pernos);
        // The number of bolts goes directly before the diameter text. That text belongs to this
        // function, which frees it once it has been copied into t.
        std::snprintf(t, sizeof t, "%.60s = %u%.200s", texto(36), (unsigned)num_pernos(p), perno != NULL ? perno : "");
        cad_libera(perno);
        escribe(t, x);
    } else if (modo == 0 && p != NULL) {
        escribe(NO_DISPONIBLE, x);
    } else if (titulo != NULL) {
        std::snprintf(t, sizeof t, "%.60s = %.200s", texto(16), titulo);
        escribe(t, x);
    }
    // the columns that share the plate, wrapped into the width
    const uint32_t nr = referencias != NULL ? arr_GetNumElementos(referencias) : 0;
    if (nr > 0) {
        std::snprintf(t, sizeof t, "%.60s : ", texto(17));
        const double lr = longitud_texto(t, h);
        // Written negated so that a length that cannot be compared also sends the references to
        // their own lines, where disponible is the whole width.
        const bool debajo = !(lr < ancho);
        escribe(t, x);
        double xr = x + lr, disponible = ancho - lr;
        if (debajo) {
            xr = x, disponible = ancho;
        } else {
            // Undoes the step that escribe has just made, so it must stay equal to the 1.2 * h
            // used there.
            y += 1.2 * h;   // the references go on the label's line
        }
        std::string linea;
        for (uint32_t i = 0; i < nr; i++) {
            const char *r = arr_GetCADENA(referencias, i);
            char ref[64];
            std::snprintf(ref, sizeof ref, "%.50s", r != NULL ? r : "");
            const std::string prueba = linea.empty() ? std::string(ref) : linea + "=" + ref;
            // The empty test lets a reference wider than the space take a line by itself; without
            // it a line holding only "=" would be written first.
            if (!linea.empty() && longitud_texto(prueba.c_str(), h) > disponible) {
                // The closing "=" shows that the list goes on. If only two of P1, P2 and P3 fit,
                // the lines read "P1=P2=" and "P3".
                escribe((linea + "=").c_str(), xr);
                linea = ref;
            } else {
                linea = prueba;
            }
        }
        if (!linea.empty()) escribe(linea.c_str(), xr);
    }
    // The scale line closes the legend in every mode, even when the plate was refused.
    std::snprintf(t, sizeof t, "%.60s 1 : %u", texto(18), (unsigned)D);
    escribe(t, x);
    return h;
}

// The caller owns the model and gives it back through planplac_libera_modelo. The elevations and
// the perspective accept NULL.
void *planplac_modelo_placa(const placancl_placa_t *p)
{
    if (p == NULL) return NULL;
    return dibpl3d_poligonos_placa(p->contorno, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x_placa,
                                   p->ancho_y_placa, p->espesor, p->rig_paralelos_x, p->esp_paralelos_x,
                                   p->rig_paralelos_y, p->esp_paralelos_y, p->altura_inicial_rig, p->altura_final_rig,
                                   p->esp_rigidizador_borde, p->alt_rigidizador_borde, p->tipo_placa,
                                   p->indice_acero_pernos, p->indice_diametro_pernos, p->coord_pernos);
}

// Frees through the address of a local copy, so the caller's own pointer keeps its old value and
// must not be used again.
void planplac_libera_modelo(void *modelo)
{
    array_t *m = static_cast<array_t *>(modelo);
    dibpl3d_libera(&m);
}

namespace {

void detalle(vplan_salida_t *s, const placancl_placa_t *p, uint16_t D, double x0, double y0, BYTE a, BYTE b, BYTE c)
{
    detperno_dibuja_detalle(s, p->espesor, p->indice_acero_pernos, p->indice_diametro_pernos,
                            p->anclaje_pernos_hormigon, p->longitud_anclaje, p->disposicion_placa,
                            p->distancia_superficie_cimentacion, p->union_pernos_placa, D, x0, y0,
                            p->indice_hormigon_cimentacion, a, b, c);
}

// Adapts the legend to the table's signature: mode 0 is fixed, the width comes before the origin,
// and the text height goes out through margen, which may be NULL.
void leyenda(vplan_salida_t *s, const char *titulo, const array_t *refs, const placancl_placa_t *p, uint16_t D,
             double ancho, double x0, double y0, BYTE capa, double *margen)
{
    const double h = planplac_dibuja_leyenda(s, 0, x0, y0, ancho, titulo, refs, p, D, capa);
    if (margen != NULL) *margen = h;
}

}   // namespace

void planplac_registra_vistas(void)
{
    // Static because only its address is handed over. The entries are matched by position, and the
    // two elevations have the same signature, so swapping them would compile and exchange the
    // views.
    static const placancl_vistas_t vistas = {planplac_modelo_placa,      planplac_libera_modelo,
                                             planplac_dibuja_planta,     detalle,
                                             planplac_dibuja_alzado_x,   planplac_dibuja_alzado_y,
                                             planplac_dibuja_perspectiva, leyenda};
    placancl_registra_vistas(&vistas);
}
