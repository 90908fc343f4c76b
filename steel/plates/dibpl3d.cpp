// dibpl3d.cpp - the 3D model of a base plate and its drawing (see dibpl3d.h).
#include "dibpl3d.h"

#define MODULO_FUENTE "dibpl3d (PLACANCL)"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "disperno.h"
#include "dlginfo.h"
#include "ocultar.h"
#include "placabas.h"
#include "rectng.h"
#include "veassert.h"
#include "velklim.h"
#include "vplan.h"
#include "vplan_primitivas.h"

// In metres, so 0.01 mm: cuts, end heights and height differences up to this count as nil.
#define TOL_RIG 0.00001

// Copied text, shared by the whole module; dibpl3d_poligonos_placa puts it in its log line, so the
// reference has to be set before the model is built.
static std::string s_referencia;

// NULL becomes an empty text, so the getter below always has a string to give. The pointer it
// returns holds only until the next reference is set.
void dibpl3d_referencia(const char *referencia) { s_referencia = referencia != NULL ? referencia : ""; }
const char *dibpl3d_referencia_actual(void) { return s_referencia.c_str(); }

// ---------------------------------------------------------------- faces

static void destruye_cara(void *cara) { arr_DestruirPunteros((array_t *)cara, [](void *p) { arr_Destruir((array_t *)p); }); }

// A model has three levels: the model holds groups, a group holds contours, a contour holds 3D
// points. All of them belong to the model and go with it. The caller's pointer is cleared, so a
// second call does nothing.
void dibpl3d_libera(array_t **modelo)
{
    if (modelo == NULL || *modelo == NULL) return;
    arr_DestruirPunteros(*modelo, destruye_cara);
    *modelo = NULL;
}

// A face of n points appended to the model as a group of its own.
static void cara(array_t *modelo, std::initializer_list<std::array<double, 3>> puntos)
{
    // The contour passes to the group and the group to the model, so nothing is freed here. Each
    // face gets its own group because the hiding and destruye_cara both expect that extra level.
    array_t *contorno = arr_Crear(0, elem_PUNTO3D, 0);
    for (const auto &p : puntos) arr_AnyadirPunto3D(contorno, p[0], p[1], p[2]);
    array_t *grupo = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(grupo, contorno);
    arr_AnyadirPuntero(modelo, grupo);
}

// Five faces only: the one at z1 is left out, since the boxes made in this module stand on the
// slab's top. Opposite faces list their points in the same sense, so the point order does not tell
// outside from inside.
void dibpl3d_caja(array_t *modelo, double x1, double x2, double y1, double y2, double z1, double z2)
{
    cara(modelo, {{{x1, y1, z1}}, {{x2, y1, z1}}, {{x2, y1, z2}}, {{x1, y1, z2}}});   // y = y1
    cara(modelo, {{{x1, y1, z1}}, {{x1, y2, z1}}, {{x1, y2, z2}}, {{x1, y1, z2}}});   // x = x1
    cara(modelo, {{{x1, y2, z1}}, {{x2, y2, z1}}, {{x2, y2, z2}}, {{x1, y2, z2}}});   // y = y2
    cara(modelo, {{{x2, y1, z1}}, {{x2, y2, z1}}, {{x2, y2, z2}}, {{x2, y1, z2}}});   // x = x2
    cara(modelo, {{{x1, y1, z2}}, {{x2, y1, z2}}, {{x2, y2, z2}}, {{x1, y2, z2}}});   // top
}

// Builds a stiffener from a to b, centred on c and t thick, standing on z0, of height h but
// sloping down to e over the lengths ci and cf at its ends. Like the box it has no bottom face.
// All checks come before the first face is added, so FALSO means the model is untouched and the
// caller can put a box in its place.
BOOL dibpl3d_rigidizador(array_t *modelo, BOOL a_lo_largo_x, double a, double b, double c, double t, double h,
                         double e, double ci, double cf, double z0)
{
    // The comparisons below would let some infinities through, such as an infinite b or h, so
    // every value is tested first.
    const double v[] = {a, b, c, t, h, e, ci, cf, z0};
    for (double x : v)
        if (!std::isfinite(x)) return FALSO;
    // Slightly negative e, ci or cf pass as rounding and are then taken as nil. The two slopes may
    // use up the whole length but not overlap. A base level of 0.5 m or more is refused too.
    if (modelo == NULL || !(b > a) || !(t > 0.0001) || !(h > e + 0.0001) || !(e > -0.0001) || !(ci > -0.0001) ||
        !(cf > -0.0001) || !(ci + cf < b - a + TOL_RIG) || !(z0 > 0.0001 && z0 < 0.5))
        return FALSO;
    // (s along the stiffener, w across it, z) to the model's frame
    auto p = [a_lo_largo_x](double s, double w, double z) {
        // Everything below is written once in stiffener coordinates; for one along y, s and w
        // simply swap places.
        return a_lo_largo_x ? std::array<double, 3>{s, w, z} : std::array<double, 3>{w, s, z};
    };
    const bool corte_i = ci > TOL_RIG, corte_f = cf > TOL_RIG, con_extremo = e > TOL_RIG;
    const double w1 = c - 0.5 * t, w2 = c + 0.5 * t, zh = z0 + h, ze = z0 + e;
    // The two side faces, at half the thickness either side of c, share one outline.
    for (double w : {w1, w2}) {
        array_t *contorno = arr_Crear(0, elem_PUNTO3D, 0);
        auto pon = [&](double s, double z) {
            const auto q = p(s, w, z);
            arr_AnyadirPunto3D(contorno, q[0], q[1], q[2]);
        };
        // With a = 0, b = 0.4, h = 0.1, e = 0.03, ci = 0.1, cf = 0 and z0 = 0.02 the outline is
        // (0, 0.02), (0.4, 0.02), (0.4, 0.12), (0.1, 0.12), (0, 0.05).
        pon(a, z0);
        pon(b, z0);
        // When the end height is nil the slope runs down to the base corner already placed, so no
        // second point is put there.
        if (corte_f && con_extremo) pon(b, ze);
        pon(b - (corte_f ? cf : 0.0), zh);
        // Slopes that meet leave a single apex: ci = cf = 0.2 on a length of 0.4 puts both top
        // points at 0.2, and the repeat is left out.
        if (std::fabs((b - (corte_f ? cf : 0.0)) - (a + (corte_i ? ci : 0.0))) > TOL_RIG) pon(a + (corte_i ? ci : 0.0), zh);
        if (corte_i && con_extremo) pon(a, ze);
        array_t *grupo = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(grupo, contorno);
        arr_AnyadirPuntero(modelo, grupo);
    }
    const double si = a + (corte_i ? ci : 0.0), sf = b - (corte_f ? cf : 0.0);
    // No top face when the slopes meet, as it would have no length.
    if (sf - si > TOL_RIG) cara(modelo, {p(si, w1, zh), p(sf, w1, zh), p(sf, w2, zh), p(si, w2, zh)});
    // The ends: an uncut end closes the stiffener at its full height; a cut
    // one has its end face only when the end height is not nil.
    for (int extremo = 0; extremo < 2; extremo++) {
        const double s = extremo == 0 ? a : b;
        const bool cortado = extremo == 0 ? corte_i : corte_f;
        if (cortado && !(e > 0.0001)) continue;
        const double z = cortado ? ze : zh;
        cara(modelo, {p(s, w1, z0), p(s, w2, z0), p(s, w2, z), p(s, w1, z)});
    }
    if (corte_i) cara(modelo, {p(a, w1, ze), p(a + ci, w1, zh), p(a + ci, w2, zh), p(a, w2, ze)});
    if (corte_f) cara(modelo, {p(sf, w1, zh), p(b, w1, ze), p(b, w2, ze), p(sf, w2, zh)});
    return CIERTO;
}

double dibpl3d_altura_perfil(double ancho_x, double ancho_y, double espesor, uint16_t rig_paralelos_x,
                             uint16_t rig_paralelos_y, double altura_inicial_rigidizadores)
{
    // The stub has to stand clear of the stiffeners by a tenth of their height. A 0.4 by 0.5 plate
    // 0.02 thick with 0.1 stiffeners gives max(0.4, 0.13) = 0.4; with 0.5 stiffeners it gives
    // 0.57. The result is a level measured from the slab's underside, not a length above the
    // plate.
    const double sobre_placa =
        rig_paralelos_x != 0 || rig_paralelos_y != 0 ? espesor + 1.1 * altura_inicial_rigidizadores : espesor;
    return std::max(std::min(ancho_x, ancho_y), sobre_placa);
}

// The contour extruded upwards from z1 to z2 with its axis at (x, y): its
// own x and y along the model's (the third point of the frame along +x).
static void extruye(array_t *modelo, const Cnt2D *contorno, double x, double y, double z1, double z2)
{
    // The same contour at both levels gives a straight prism. A copy is passed because the
    // caller's contour is const.
    Cnt2D *c = Cnt2D_Copia(contorno);
    Cnt2D_ExtruyeTresPuntos(modelo, c, c, x, y, z1, x, y, z2, x + 1.0, y, z1, CIERTO);   // appended to the model
    Cnt2D_Libera(c);
}

// ---------------------------------------------------------------- the model

static bool longitud(double x) { return std::isfinite(x) && x > 0.0; }

// The reason the data are not a plate's, or NULL.
static const char *rechazo(const Cnt2D *contorno, double ancho_x, double ancho_y, double espesor, uint16_t rig_x,
                           double esp_x, uint16_t rig_y, double esp_y, double h, double e, double esp_borde,
                           double alt_borde, const array_t *pernos, double *ancho_x_perfil, double *ancho_y_perfil)
{
    if (contorno == NULL || Cnt2D_GetNumPoligonos(contorno) == 0) return "no profile";
    double xmin, ymin, xmax, ymax;
    Cnt2D_GetLimites(const_cast<Cnt2D *>(contorno), &xmin, &ymin, &xmax, &ymax);
    // Opposite limits must cancel out, because only the widths go on to the placing of the profile
    // and an offset would be lost. This and the tests below are written so that a NaN fails them.
    if (!(std::fabs(xmin + xmax) < 0.00001 && std::fabs(ymin + ymax) < 0.00001)) return "profile off centre";
    *ancho_x_perfil = xmax - xmin;
    *ancho_y_perfil = ymax - ymin;
    if (!(*ancho_x_perfil > 0.001 && *ancho_x_perfil < 10 && *ancho_y_perfil > 0.001 && *ancho_y_perfil < 10))
        return "profile width";
    if (!longitud(ancho_x) || !longitud(ancho_y) || !longitud(espesor)) return "plate size";
    if (rig_x > 3 || rig_y > 3) return "stiffener count";
    // Heights matter only if there is a stiffener, and each thickness only if its own direction
    // has one, so values left over from an unused direction do not refuse the plate. Equal heights
    // are accepted and give plain boxes.
    if (rig_x != 0 || rig_y != 0) {
        if (!longitud(h) || !std::isfinite(e) || e < 0.0 || e > h + TOL_RIG) return "stiffener heights";
        if ((rig_x != 0 && !longitud(esp_x)) || (rig_y != 0 && !longitud(esp_y))) return "stiffener thickness";
    }
    if (!std::isfinite(esp_borde) || esp_borde < 0.0) return "edge stiffener";
    // Up to 0.1 mm thick counts as no edge stiffener, the same limit as when the model is built,
    // so its height is then not looked at.
    if (esp_borde > 0.0001 && !(std::isfinite(alt_borde) && alt_borde > esp_borde)) return "edge stiffener height";
    // an even count of bolts, laid about the centre, on the plate
    if (pernos == NULL || arr_GetTipoElemento(pernos) != elem_PUNTO2D) return "bolts";
    const uint32_t n = arr_GetNumElementos(pernos);
    if (n == 0 || n % 2 != 0) return "bolt count";
    double bx0 = DBL_MAX, by0 = DBL_MAX, bx1 = -DBL_MAX, by1 = -DBL_MAX;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(pernos, i, &x, &y);
        // Only the bolt's centre is tested, and one exactly on the edge passes.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 0.5 * ancho_x || std::fabs(y) > 0.5 * ancho_y)
            return "bolt outside the plate";
        bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    }
    // Only the envelope is compared, not each pair: extremes of -0.15 and 0.15 pass, -0.15 and
    // 0.16 are refused.
    if (std::fabs(bx0 + bx1) >= 0.0001 || std::fabs(by0 + by1) >= 0.0001) return "bolts off centre";
    return NULL;
}

const char *dibpl3d_motivo_rechazo(const Cnt2D *contorno_perfil, double ancho_x, double ancho_y, double espesor,
                                   uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_y, double altura_inicial_rigidizadores,
                                   double altura_final_rigidizadores, double espesor_rigidizador_borde,
                                   double altura_rigidizador_borde, const array_t *coord_pernos)
{
    // The widths are not wanted here. The test is the one dibpl3d_poligonos_placa makes, so a
    // reason returned here means that function would give an empty model for the same data.
    double ax = 0.0, ay = 0.0;
    return rechazo(contorno_perfil, ancho_x, ancho_y, espesor, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y,
                   esp_paralelos_y, altura_inicial_rigidizadores, altura_final_rigidizadores,
                   espesor_rigidizador_borde, altura_rigidizador_borde, coord_pernos, &ax, &ay);
}

array_t *dibpl3d_poligonos_placa(const Cnt2D *contorno_perfil, int posicion_x_perfil, int posicion_y_perfil,
                                 double ancho_x, double ancho_y, double espesor, uint16_t rig_paralelos_x,
                                 double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                 double altura_inicial_rigidizadores, double altura_final_rigidizadores,
                                 double espesor_rigidizador_borde, double altura_rigidizador_borde, int tipo_placa,
                                 uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                 const array_t *coord_pernos)
{
    // Created before the checks, so refused data give an empty model; the caller frees it with
    // dibpl3d_libera in either case.
    array_t *modelo = arr_Crear(0, elem_PUNTERO, 0);
    double ancho_x_perfil = 0.0, ancho_y_perfil = 0.0;
    const double h = altura_inicial_rigidizadores, e = altura_final_rigidizadores;
    if (const char *motivo = rechazo(contorno_perfil, ancho_x, ancho_y, espesor, rig_paralelos_x, esp_paralelos_x,
                                     rig_paralelos_y, esp_paralelos_y, h, e, espesor_rigidizador_borde,
                                     altura_rigidizador_borde, coord_pernos, &ancho_x_perfil, &ancho_y_perfil)) {
        di_DlogInfo("Placa de %s sin modelo 3D: %s", s_referencia.c_str(), motivo);
        return modelo;
    }
    BOOL iguales = FALSO;
    // One value for all the placabas calls below, so that the profile, the stiffeners and their
    // full-height zone are worked out on the same basis.
    const double vuelo = disperno_vuelo_placa(coord_pernos, ancho_x, ancho_y, &iguales);
    double dx = 0.0, dy = 0.0;
    placabas_coordenadas_perfil(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x, ancho_y,
                                rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                indice_acero_pernos, indice_diametro_pernos, vuelo, &dx, &dy);
    // the slab, then the stub
    Cnt2D *placa = Cnt2D_Crea();
    // The slab is centred on the origin with its underside at z = 0; every other part is placed in
    // that frame.
    uint32_t i = 0;
    Cnt2D_AnyadePoligono(placa, &i);
    Cnt2D_Plg2D_AnyadePunto(placa, i, -0.5 * ancho_x, -0.5 * ancho_y);
    Cnt2D_Plg2D_AnyadePunto(placa, i, 0.5 * ancho_x, -0.5 * ancho_y);
    Cnt2D_Plg2D_AnyadePunto(placa, i, 0.5 * ancho_x, 0.5 * ancho_y);
    Cnt2D_Plg2D_AnyadePunto(placa, i, -0.5 * ancho_x, 0.5 * ancho_y);
    extruye(modelo, placa, 0.0, 0.0, 0.0, espesor);
    Cnt2D_Libera(placa);
    const double tope = dibpl3d_altura_perfil(ancho_x, ancho_y, espesor, rig_paralelos_x, rig_paralelos_y, h);
    // The stub starts on the slab's top face, moved by dx and dy from the plate's centre. It is
    // left out when the level found is no higher than the slab.
    if (tope > espesor + TOL_RIG) extruye(modelo, contorno_perfil, dx, dy, espesor, tope);
    // the stiffeners
    if (rig_paralelos_x != 0 || rig_paralelos_y != 0) {
        // The zone where stiffeners keep their initial height; what sticks out of it slopes down.
        // Without a zone both cuts stay nil and each stiffener becomes a box.
        limites_t *R = placabas_zona_altura_inicial(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil,
                                                    ancho_x, ancho_y, rig_paralelos_x, esp_paralelos_x,
                                                    rig_paralelos_y, esp_paralelos_y, espesor_rigidizador_borde, h, e,
                                                    tipo_placa, indice_acero_pernos, indice_diametro_pernos, vuelo);
        array_t *rig = placabas_rectangulos_rigidizadores(
            ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, tipo_placa, ancho_x, ancho_y,
            rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, espesor_rigidizador_borde,
            indice_acero_pernos, indice_diametro_pernos, vuelo);
        for (uint32_t k = 0; rig != NULL && k < arr_GetNumElementos(rig); k++) {
            const limites_t *q = (const limites_t *)arr_GetPuntero(rig, k);
            if (q == NULL || !(q->xmax > q->xmin) || !(q->ymax > q->ymin)) continue;
            // The longer side of the rectangle gives the direction, and the shorter one the
            // thickness; a square counts as running along x.
            const bool a_lo_largo_y = q->ymax - q->ymin > q->xmax - q->xmin;
            double ci = 0.0, cf = 0.0;
            if (R != NULL) {
                // Each cut is the length sticking out of the zone at that end: a stiffener from
                // -0.25 to 0.25 with a zone from -0.15 to 0.15 gets 0.10 at both. An end inside
                // the zone would come out negative and is held at nil.
                ci = a_lo_largo_y ? std::max(0.0, R->ymin - q->ymin) : std::max(0.0, R->xmin - q->xmin);
                cf = a_lo_largo_y ? std::max(0.0, q->ymax - R->ymax) : std::max(0.0, q->xmax - R->xmax);
            }
            // one height, or cut at neither end: a box of its initial height
            if (std::fabs(h - e) < TOL_RIG || (ci <= TOL_RIG && cf <= TOL_RIG) ||
                !(a_lo_largo_y ? dibpl3d_rigidizador(modelo, FALSO, q->ymin, q->ymax, 0.5 * (q->xmin + q->xmax),
                                                     q->xmax - q->xmin, h, e, ci, cf, espesor)
                               : dibpl3d_rigidizador(modelo, CIERTO, q->xmin, q->xmax, 0.5 * (q->ymin + q->ymax),
                                                     q->ymax - q->ymin, h, e, ci, cf, espesor)))
                dibpl3d_caja(modelo, q->xmin, q->xmax, q->ymin, q->ymax, espesor, espesor + h);
        }
        // The rectangles and the zone belong to this function; the model holds only its own
        // points.
        if (rig != NULL) arr_DestruirPunteros(rig, rec_LiberaDato);
        if (R != NULL) rec_Libera(R);
    }
    // the edge stiffener
    if (espesor_rigidizador_borde > 0.0001) {
        array_t *borde = placabas_rectangulos_rigidizador_borde(ancho_x, ancho_y, espesor_rigidizador_borde);
        for (uint32_t k = 0; borde != NULL && k < arr_GetNumElementos(borde); k++) {
            const limites_t *q = (const limites_t *)arr_GetPuntero(borde, k);
            if (q != NULL && q->xmax > q->xmin && q->ymax > q->ymin)
                dibpl3d_caja(modelo, q->xmin, q->xmax, q->ymin, q->ymax, espesor, espesor + altura_rigidizador_borde);
        }
        if (borde != NULL) arr_DestruirPunteros(borde, rec_LiberaDato);
    }
    return modelo;
}

// ---------------------------------------------------------------- drawing

static void linea(void *usuario, double x1, double y1, double x2, double y2)
{
    // Gives vplan_linea the signature the ocultar drawing calls take, with the output passed as
    // the user pointer.
    vplan_linea(static_cast<vplan_salida_t *>(usuario), x1, y1, x2, y2);
}

// The model's units per metre for the hiding.
static const double MM_POR_M = 1000.0;

// Every point of a pointer array of point arrays (2D or 3D) times f.
static void escala_poligonos(array_t *poligonos, double f)
{
    // Changes the points in place, so it must run once only on each array.
    for (uint32_t k = 0; k < arr_GetNumElementos(poligonos); k++) {
        array_t *p = (array_t *)arr_GetPuntero(poligonos, k);
        if (p == NULL) continue;
        const bool en_3d = arr_GetTipoElemento(p) == elem_PUNTO3D;
        for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
            if (en_3d) {
                double x, y, z;
                arr_GetPunto3D(p, m, &x, &y, &z);
                arr_SetPunto3D(p, m, x * f, y * f, z * f);
            } else {
                double x, y;
                arr_GetPunto2D(p, m, &x, &y);
                arr_SetPunto2D(p, m, x * f, y * f);
            }
        }
    }
}

BOOL dibpl3d_oculta_modelo(const array_t *modelo, array_t *resultado, int16_t tipo_vista, int en_2D)
{
    // Refused before anything is touched, so resultado stays as it came.
    if (modelo == NULL || resultado == NULL || arr_GetTipoElemento(modelo) != elem_PUNTERO ||
        arr_GetTipoElemento(resultado) != elem_PUNTERO)
        return FALSO;
    // A copy in millimetres; a group that is not a face's goes as an empty
    // one, which the hiding leaves out as it would the original.
    array_t *mm = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(modelo); i++) {
        const array_t *g = (const array_t *)arr_GetPuntero(modelo, i);
        array_t *copia = arr_Crear(0, elem_PUNTERO, 0);
        const bool grupo = g != NULL && arr_GetTipoElemento(g) == elem_PUNTERO;
        for (uint32_t k = 0; grupo && k < arr_GetNumElementos(g); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(g, k);
            // A contour that is not of 3D points goes in empty rather than being skipped, which
            // keeps groups and contours at the same indices as in the model.
            array_t *q = arr_Crear(0, elem_PUNTO3D, 0);
            for (uint32_t m = 0; p != NULL && arr_GetTipoElemento(p) == elem_PUNTO3D && m < arr_GetNumElementos(p); m++) {
                double x, y, z;
                arr_GetPunto3D(p, m, &x, &y, &z);
                arr_AnyadirPunto3D(q, x * MM_POR_M, y * MM_POR_M, z * MM_POR_M);
            }
            arr_AnyadirPuntero(copia, q);
        }
        arr_AnyadirPuntero(mm, copia);
    }
    // resultado may already hold polygons in metres from an earlier call; only those added from
    // this index on are in millimetres and are scaled back.
    const uint32_t antes = arr_GetNumElementos(resultado);
    const BOOL ok = ocu_oculta_poligonos(mm, resultado, tipo_vista, en_2D);
    for (uint32_t s = antes; s < arr_GetNumElementos(resultado); s++)
        escala_poligonos((array_t *)arr_GetPuntero(resultado, s), 1.0 / MM_POR_M);
    arr_DestruirPunteros(mm, destruye_cara);
    return ok;
}

void dibpl3d_dibuja_modelo(vplan_salida_t *salida, double x0, double y0, uint16_t divisor, const array_t *modelo)
{
    if (salida == NULL || modelo == NULL || divisor == 0) return;
    // The extents need no hiding, so every face goes to the output, in the same view 5 as the
    // drawing below.
    if (vplan_salida(salida) == SALIDA_LIMITES) {
        ocu_dibuja_poligonos(salida, modelo, 5, x0, y0, divisor, linea);
        return;
    }
    array_t *visibles = arr_Crear(0, elem_PUNTERO, 0);
    // If the hiding fails nothing is drawn, but what it left in the array is still freed.
    if (dibpl3d_oculta_modelo(modelo, visibles, 5, 1)) ocu_dibuja_poligonos_2D(salida, visibles, x0, y0, divisor, linea);
    // Frees the contents first; the array itself goes with the next call.
    ocu_libera_resultado(visibles);
    arr_Destruir(visibles);
}
