// placabas.cpp - the shared geometry of a base plate (see placabas.h).
//
// Departure: the weight adds the edge stiffener above 0.0001 m of thickness
// where the rule says above 0.00001; below 0.0001 its height must be 0, so
// the weight is the same, and its rectangles (made only above 0.0001) are
// not asked for with an assertion.
#define MODULO_FUENTE "placabas (PLACANCL)"
#include "placabas.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "convers.h"
#include "disperno.h"
#include "rectng.h"
#include "tipoplac.h"
#include "veassert.h"
#include "velklist.h"
#include "velkstr.h"
#include "velkmsg.h"

namespace {

// Stands in for a catalogue text that is missing, an anchor steel without a name, and a label
// whose dimensions fail their range check.
const char *const SIN_TEXTO = "---";

// Whether the flanking pair parallel to x runs through (both directions
// have a pair and the plate type says so).
BOOL pasan_x(uint16_t nx, uint16_t ny, int tipo_placa)
{
    // A count of 0 means no stiffeners, 1 a centred one, 2 a pair flanking the profile and 3 the
    // pair plus the centred one, so a pair exists from 2 up.
    if (nx < 2) return FALSO;
    if (ny < 2) return CIERTO;
    // The plate type decides only when both directions have a pair; a lone pair runs through
    // whatever the type.
    return tipoplac_prevalecen_rigidizadores_x(tipo_placa);
}
// Counterpart of pasan_x for the pair parallel to y. When both directions have a pair exactly one
// of the two functions answers CIERTO; the widths and the rectangles rely on this, because the
// pair that runs through lies outside the profile and the other one is cut against it.
BOOL pasan_y(uint16_t nx, uint16_t ny, int tipo_placa)
{
    if (ny < 2) return FALSO;
    if (nx < 2) return CIERTO;
    // Must stay the exact negation of the last line of pasan_x, or both pairs would run through
    // each other, or neither would.
    return tipoplac_prevalecen_rigidizadores_x(tipo_placa) ? FALSO : CIERTO;
}

// One direction: plate width A, enlarged profile width a, n stiffeners
// parallel to this direction, position p.
double coordenada(double A, double a, uint16_t n, int p, uint16_t acero, uint32_t diametro, double distancia)
{
    // The enlarged profile may exceed the plate by rounding only, 0.0001 m.
    ASERTO(0.001 < a && a < A + 0.0001);
    // m is the least overhang to leave between the enlarged profile and the plate edge. The bolts
    // set it, and stiffeners running in this direction raise it to at least 0.05 m.
    double m = disperno_vuelo_minimo(acero, diametro, distancia);
    if (n != 0 && m < 0.05) m = 0.05;
    double c = 0.;
    // Position 0 centres the profile, 1 pushes it to the negative edge and 2 to the positive edge,
    // leaving the overhang m there. With A = 0.50, a = 0.20 and m = 0.05, position 1 gives c =
    // 0.15 - 0.25 = -0.10: the profile spans -0.20 to 0 and the edge is at -0.25.
    switch (p) {
    case 0: c = 0.; break;
    case 1: c = (a / 2. + m) - A / 2.; break;
    case 2: c = A / 2. - (a / 2. + m); break;
    default: ERROR_INTERNO(); return 0.;
    }
    // A plate too narrow for the least overhang on both sides keeps the profile centred. Without
    // this the shift would change sign: A = 0.25, a = 0.20 and m = 0.05 would give +0.025 for
    // position 1, which is meant to move the other way.
    if (A < a + 2. * m) c = 0.;
    // Whatever the position, the enlarged profile has to end within the plate, again with 0.0001 m
    // for rounding.
    ASERTO(c + a / 2. < A / 2. + 0.0001 && c - a / 2. > -A / 2. - 0.0001);
    return c;
}

// Takes the lower corner first and the upper corner second. A piece whose span comes out negative
// is dropped like one of zero length, so callers can pass computed corners without testing them.
void anyade(array_t *r, double ox, double oy, double ex, double ey)
{
    // a stiffener of no length (a profile as wide as the plate) is left out
    if (ex - ox > 1e-9 && ey - oy > 1e-9) arr_AnyadirPuntero(r, rec_Crea(ox, oy, ex, ey));
}

// Adds copies and not the pointers themselves, so that the two arrays own separate rectangles and
// each can be destroyed with its contents.
void anyade_copias(array_t *destino, const array_t *origen)
{
    // NULL is a legitimate input: it is what placabas_rectangulos_rigidizadores returns when there
    // are no stiffeners.
    if (origen == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(origen); i++)
        arr_AnyadirPuntero(destino, rec_Copia((const limites_t *)arr_GetPuntero(origen, i)));
}

// Plain sum over the rectangles, with no search for overlaps; a NULL array has zero area.
double area(const array_t *r)
{
    double a = 0.;
    for (uint32_t i = 0; r != NULL && i < arr_GetNumElementos(r); i++) a += rec_Area((const limites_t *)arr_GetPuntero(r, i));
    return a;
}

// Destroys the array together with the rectangles it owns; NULL is accepted.
void libera(array_t *r)
{
    if (r != NULL) arr_DestruirPunteros(r, rec_LiberaDato);
}

// The profile envelope is only read, never changed.
void anchos(const array_t *rect, double *ax, double *ay)
{
    // The cast is there because rec_Envolvente takes a non-const array.
    limites_t *env = rec_Envolvente(const_cast<array_t *>(rect));
    // The profile has to be centred on the origin: the rest of the geometry keeps only its two
    // widths and rebuilds its faces as the centre plus or minus half a width.
    ASERTO_TEXTO(rec_RectanguloCentradoOrigen(env, .00001) == CIERTO,
                 "rec_RectanguloCentradoOrigen(envolvente_perfil, .00001) == CIERTO");
    *ax = rec_Inicializado(env) ? rec_Ancho(env) : 0.;
    *ay = rec_Inicializado(env) ? rec_Alto(env) : 0.;
    // The envelope is a new rectangle owned here, so it is released once both widths have been
    // read.
    rec_Libera(env);
}

}  // namespace

// Text for a profile position, using the same 0 to 2 codes that coordenada interprets. It does not
// return NULL.
const char *placabas_texto_posicion_perfil(int posicion)
{
    if (posicion < 0 || posicion > 2) {
        ERROR_INTERNO();
        return SIN_TEXTO;
    }
    // The three texts are consecutive in the catalogue, so positions 0, 1 and 2 read messages 109,
    // 110 and 111; reordering either side breaks the match.
    const char *t = msg_texto(ANCLAJE_CATALOGO, (uint16_t)(109 + posicion));
    return t != NULL ? t : SIN_TEXTO;
}

// Widths of the bare profile, without stiffeners, taken from the envelope of its centred
// rectangles.
void placabas_anchos_perfil(const array_t *rect_perfil, double *ancho_x_perfil, double *ancho_y_perfil)
{
    // The zeros are also the result for a NULL or empty array, after the assertion;
    // placabas_rectangulos_perfil_desplazado tests for them before going on.
    double ax = 0., ay = 0.;
    if (rect_perfil != NULL && arr_GetNumElementos(rect_perfil) > 0) anchos(rect_perfil, &ax, &ay);
    else
        ASERTO_TEXTO(FALSO, "rect_perfil != NULL");
    // Either output may be NULL when the caller wants only the other width.
    if (ancho_x_perfil != NULL) *ancho_x_perfil = ax;
    if (ancho_y_perfil != NULL) *ancho_y_perfil = ay;
}

// Enlarges the profile widths in place by the flanking pair that runs through. The widths passed
// in must be the bare ones, since a second call on the same variables would add the thicknesses
// again.
void placabas_anchos_perfil_modificados(uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                        double esp_paralelos_y, int tipo_placa, double *ancho_x_perfil,
                                        double *ancho_y_perfil)
{
    // Both pointers are read at once, so here, unlike in placabas_anchos_perfil, neither may be
    // NULL.
    ASERTO(0.001 < *ancho_x_perfil && *ancho_x_perfil < 10. && 0.001 < *ancho_y_perfil && *ancho_y_perfil < 10.);
    ASERTO_TEXTO(rig_paralelos_x <= 3, "rig_paralelos_x <= 3");
    ASERTO_TEXTO(rig_paralelos_y <= 3, "rig_paralelos_y <= 3");
    ASERTO(esp_paralelos_x >= 0. && esp_paralelos_x < 1. && esp_paralelos_y >= 0. && esp_paralelos_y < 1.);
    const BOOL px = pasan_x(rig_paralelos_x, rig_paralelos_y, tipo_placa);
    const BOOL py = pasan_y(rig_paralelos_x, rig_paralelos_y, tipo_placa);
    // The directions cross: a pair parallel to x sits against the two faces that are apart in y,
    // so it widens the y dimension. With a depth of 0.30 and plates of 0.01 the result is 0.32. A
    // pair that does not run through stays within the profile width and adds nothing.
    if (px) *ancho_y_perfil += 2. * esp_paralelos_x;
    if (py) *ancho_x_perfil += 2. * esp_paralelos_y;
}

// Gives the profile's centre measured from the plate's centre. It expects bare widths and enlarges
// private copies of them, so callers still hold the bare widths afterwards. The other functions
// repeat this call with the same arguments to place their rectangles around the same centre.
void placabas_coordenadas_perfil(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                 int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                 uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                 double esp_paralelos_y, int tipo_placa, uint16_t indice_acero_pernos,
                                 uint32_t indice_diametro_pernos, double distancia_pernos_borde,
                                 double *coord_x_perfil_desplaz, double *coord_y_perfil_desplaz)
{
    // These limits apply to the bare profile; coordenada then checks the enlarged one against the
    // plate with a tighter tolerance.
    ASERTO_TEXTO(.01 < ancho_x_perfil && ancho_x_perfil < ancho_x_placa + .001,
                 ".01 < ancho_x_perfil && ancho_x_perfil < ancho_x_placa + .001");
    ASERTO_TEXTO(.01 < ancho_y_perfil && ancho_y_perfil < ancho_y_placa + .001,
                 ".01 < ancho_y_perfil && ancho_y_perfil < ancho_y_placa + .001");
    ASERTO(coord_x_perfil_desplaz != NULL && coord_y_perfil_desplaz != NULL);
    double ax = ancho_x_perfil, ay = ancho_y_perfil;
    placabas_anchos_perfil_modificados(rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                       &ax, &ay);
    // The x offset takes the count of stiffeners parallel to x, because those are the ones that
    // need overhang in the x direction, while the width ax has already grown by the pair parallel
    // to y if that one runs through.
    const double cx = coordenada(ancho_x_placa, ax, rig_paralelos_x, posicion_x_perfil, indice_acero_pernos,
                                 indice_diametro_pernos, distancia_pernos_borde);
    const double cy = coordenada(ancho_y_placa, ay, rig_paralelos_y, posicion_y_perfil, indice_acero_pernos,
                                 indice_diametro_pernos, distancia_pernos_borde);
    if (coord_x_perfil_desplaz != NULL) *coord_x_perfil_desplaz = cx;
    if (coord_y_perfil_desplaz != NULL) *coord_y_perfil_desplaz = cy;
}

// Rectangle of the displaced profile including the flanking pair that runs through. It is a new
// rectangle, to be released by the caller with rec_Libera.
limites_t *placabas_envolvente_perfil_desplazado(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                                 int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                                 uint16_t rig_paralelos_x, double esp_paralelos_x,
                                                 uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                                 uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                                 double distancia_pernos_borde)
{
    double cx = 0., cy = 0.;
    placabas_coordenadas_perfil(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x_placa,
                                ancho_y_placa, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                tipo_placa, indice_acero_pernos, indice_diametro_pernos, distancia_pernos_borde, &cx,
                                &cy);
    double ax = ancho_x_perfil, ay = ancho_y_perfil;
    // The enlargement is repeated here because placabas_coordenadas_perfil enlarges only its own
    // copies and hands back just the centre.
    placabas_anchos_perfil_modificados(rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                       &ax, &ay);
    return rec_Crea(cx - ax / 2., cy - ay / 2., cx + ax / 2., cy + ay / 2.);
}

// Length over which a stiffener keeps its initial height, measured from the profile, before it
// slopes down to the final height at the edge. The slope falls at 45 degrees, so it takes up a
// length equal to the difference of heights.
double placabas_longitud_rigidizador(double vuelo_rigidizador, double altura_inicial_rigidizador,
                                     double altura_final_rigidizador)
{
    const double v = vuelo_rigidizador, h0 = altura_inicial_rigidizador, h1 = altura_final_rigidizador;
    ASERTO(v > 0. && h1 > -0.000000001 && h0 + 0.001 > h1 && h0 > 0.001 && h0 < 10.);
    // With equal heights there is no slope and the whole flight is level. This case has to leave
    // first, since the checks further down demand a result shorter than the flight.
    if (std::fabs(h0 - h1) < 0.0001) return v;
    // For v = 0.25, h0 = 0.20 and h1 = 0.05 the slope takes 0.15 and 0.10 remains level. When the
    // difference of heights reaches the flight there is no level part, and the slope is steeper
    // than 45 degrees if it exceeds it.
    double L = v <= h0 - h1 ? 0. : v - (h0 - h1);
    // A level stretch under 0.05 m is dropped and the slope starts at the profile: v = 0.18 with
    // the same heights would leave 0.03 and gives 0.
    if (L < 0.05) L = 0.;
    ASERTO(L >= 0. && L < v);
    return L >= 0. && L < v ? L : 0.;
}

// Plan rectangles of the stiffeners, already displaced with the profile. The result is NULL when
// there are none, otherwise a new array that the caller destroys with its rectangles.
array_t *placabas_rectangulos_rigidizadores(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                            int posicion_y_perfil, int tipo_placa, double ancho_x_placa,
                                            double ancho_y_placa, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                            uint16_t rig_paralelos_y, double esp_paralelos_y,
                                            double esp_rigidizador_borde, uint16_t indice_acero_pernos,
                                            uint32_t indice_diametro_pernos, double distancia_pernos_borde)
{
    if (rig_paralelos_x == 0 && rig_paralelos_y == 0) {
        // An edge stiffener is accepted only together with stiffeners in at least one direction.
        ASERTO(esp_rigidizador_borde < 0.000001);
        return NULL;
    }
    double cx = 0., cy = 0.;
    placabas_coordenadas_perfil(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x_placa,
                                ancho_y_placa, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                tipo_placa, indice_acero_pernos, indice_diametro_pernos, distancia_pernos_borde, &cx,
                                &cy);
    // The widths stay bare here, unlike in the envelope functions: the thickness of the
    // neighbouring pair is added piece by piece below, and enlarged widths would count it twice.
    const double ax = ancho_x_perfil, ay = ancho_y_perfil, tx = esp_paralelos_x, ty = esp_paralelos_y;
    // Stiffeners stop at the inner faces of the edge stiffener, so their overall span loses its
    // thickness at both ends; with no edge stiffener they reach the plate edge.
    const double Lx = ancho_x_placa - 2. * esp_rigidizador_borde, Ly = ancho_y_placa - 2. * esp_rigidizador_borde;
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    // The centred stiffener lies on the profile's axis and is interrupted by the profile, hence
    // one piece on each side. The two flights differ in length when the profile is displaced.
    if (rig_paralelos_x == 1 || rig_paralelos_x == 3) {
        anyade(r, -Lx / 2., cy - tx / 2., cx - ax / 2., cy + tx / 2.);
        anyade(r, cx + ax / 2., cy - tx / 2., Lx / 2., cy + tx / 2.);
    }
    // Same layout turned by 90 degrees, with the pieces below and above the profile.
    if (rig_paralelos_y == 1 || rig_paralelos_y == 3) {
        anyade(r, cx - ty / 2., -Ly / 2., cx + ty / 2., cy - ay / 2.);
        anyade(r, cx - ty / 2., cy + ay / 2., cx + ty / 2., Ly / 2.);
    }
    if (rig_paralelos_x >= 2) {
        if (pasan_x(rig_paralelos_x, rig_paralelos_y, tipo_placa)) {
            // The pair that runs through is two uncut plates along the whole span, each placed
            // outside the profile with its inner face against it.
            anyade(r, -Lx / 2., cy - ay / 2. - tx, Lx / 2., cy - ay / 2.);
            anyade(r, -Lx / 2., cy + ay / 2., Lx / 2., cy + ay / 2. + tx);
        } else {
            // This branch needs the y pair to exist and run through, so ty is a real thickness.
            // The x pair then lies flush within the profile's depth and is cut into four pieces
            // that start at the outer faces of the y pair: with cx = 0, ax = 0.20 and ty = 0.01
            // the right-hand ones start at 0.11.
            anyade(r, -Lx / 2., cy - ay / 2., cx - ax / 2. - ty, cy - ay / 2. + tx);
            anyade(r, cx + ax / 2. + ty, cy - ay / 2., Lx / 2., cy - ay / 2. + tx);
            anyade(r, -Lx / 2., cy + ay / 2. - tx, cx - ax / 2. - ty, cy + ay / 2.);
            anyade(r, cx + ax / 2. + ty, cy + ay / 2. - tx, Lx / 2., cy + ay / 2.);
        }
    }
    if (rig_paralelos_y >= 2) {
        if (pasan_y(rig_paralelos_x, rig_paralelos_y, tipo_placa)) {
            // Running through in y: two uncut plates outside the profile's x faces, the same
            // position that placabas_anchos_perfil_modificados adds to the x width.
            anyade(r, cx - ax / 2. - ty, -Ly / 2., cx - ax / 2., Ly / 2.);
            anyade(r, cx + ax / 2., -Ly / 2., cx + ax / 2. + ty, Ly / 2.);
        } else {
            // Here the x pair runs through, so the y pair sits inside the profile's width and its
            // four pieces end at the outer faces of the x pair, a thickness tx beyond the profile.
            anyade(r, cx - ax / 2., -Ly / 2., cx - ax / 2. + ty, cy - ay / 2. - tx);
            anyade(r, cx + ax / 2. - ty, -Ly / 2., cx + ax / 2., cy - ay / 2. - tx);
            anyade(r, cx - ax / 2., cy + ay / 2. + tx, cx - ax / 2. + ty, Ly / 2.);
            anyade(r, cx + ax / 2. - ty, cy + ay / 2. + tx, cx + ax / 2., Ly / 2.);
        }
    }
    return r;
}

// The edge stiffener as a frame of four strips along the plate's perimeter, centred on the plate
// and so independent of the profile's position. The caller owns the array.
array_t *placabas_rectangulos_rigidizador_borde(double ancho_x_placa, double ancho_y_placa,
                                                double esp_rigidizador_borde)
{
    const double e = esp_rigidizador_borde, Ax = ancho_x_placa, Ay = ancho_y_placa;
    ASERTO(e > 0.0001);
    ASERTO_TEXTO(4. * e < ancho_x_placa, "4. * esp_rigidizador_borde < ancho_x_placa");
    ASERTO_TEXTO(4. * e < ancho_y_placa, "4. * esp_rigidizador_borde < ancho_y_placa");
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    // Repeats the asserted conditions so that unusable dimensions produce an empty array, not
    // crossed strips; the result is not NULL in that case.
    if (!(e > 0.0001 && 4. * e < Ax && 4. * e < Ay)) return r;
    // The vertical strips take the full plate height and the horizontal ones fit between them, so
    // the corners count once in the area. For a plate of 0.50 by 0.40 and e = 0.01 the areas are 2
    // x 0.004 and 2 x 0.0048, 0.0176 in all.
    arr_AnyadirPuntero(r, rec_CreaVertical(-Ax / 2., -Ay / 2., -Ax / 2. + e, Ay / 2.));
    arr_AnyadirPuntero(r, rec_CreaVertical(Ax / 2. - e, -Ay / 2., Ax / 2., Ay / 2.));
    arr_AnyadirPuntero(r, rec_CreaHorizontal(-Ax / 2. + e, -Ay / 2., Ax / 2. - e, -Ay / 2. + e));
    arr_AnyadirPuntero(r, rec_CreaHorizontal(-Ax / 2. + e, Ay / 2. - e, Ax / 2. - e, Ay / 2.));
    return r;
}

// New array with the profile's rectangles moved to their place on the plate. Stiffeners influence
// the displacement but are not part of the result.
array_t *placabas_rectangulos_perfil_desplazado(const array_t *rect_perfil_centrados, int posicion_x_perfil,
                                                int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                                uint16_t rig_paralelos_x, double esp_paralelos_x,
                                                uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                                uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                                double distancia_pernos_borde)
{
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    double ax = 0., ay = 0., cx = 0., cy = 0.;
    placabas_anchos_perfil(rect_perfil_centrados, &ax, &ay);
    // Zero widths mean there was no usable profile; the function returns an empty array before the
    // position is computed, whose checks require widths above 0.01.
    if (!(ax > 0. && ay > 0.)) return r;
    placabas_coordenadas_perfil(ax, ay, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa,
                                rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                indice_acero_pernos, indice_diametro_pernos, distancia_pernos_borde, &cx, &cy);
    // The rectangles are copied before they are moved, so the caller's array stays centred and can
    // be used again for the next call.
    anyade_copias(r, rect_perfil_centrados);
    rec_DesplazaArray(r, cx, cy);
    return r;
}

// Everything standing on the plate, as one new array: first the displaced profile, then the
// stiffeners, then the edge stiffener.
array_t *placabas_rectangulos_totales(const array_t *rect_perfil_centrados, int posicion_x_perfil,
                                      int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                      uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                      double esp_paralelos_y, int tipo_placa, double esp_rigidizador_borde,
                                      uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                      double distancia_pernos_borde)
{
    ASERTO(esp_rigidizador_borde >= 0.);
    double ax = 0., ay = 0.;
    // The bare widths are needed again for the stiffeners, because the displaced rectangles no
    // longer pass the centring check.
    placabas_anchos_perfil(rect_perfil_centrados, &ax, &ay);
    array_t *r = placabas_rectangulos_perfil_desplazado(
        rect_perfil_centrados, posicion_x_perfil, posicion_y_perfil, ancho_x_placa, ancho_y_placa, rig_paralelos_x,
        esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa, indice_acero_pernos, indice_diametro_pernos,
        distancia_pernos_borde);
    // Without a profile there is nothing to attach stiffeners to, and the empty array goes back as
    // it is.
    if (arr_GetNumElementos(r) == 0) return r;
    if (rig_paralelos_x != 0 || rig_paralelos_y != 0) {
        array_t *rig = placabas_rectangulos_rigidizadores(
            ax, ay, posicion_x_perfil, posicion_y_perfil, tipo_placa, ancho_x_placa, ancho_y_placa, rig_paralelos_x,
            esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, esp_rigidizador_borde, indice_acero_pernos,
            indice_diametro_pernos, distancia_pernos_borde);
        // The pieces are added as copies, which lets the temporary array be destroyed with its own
        // rectangles straight afterwards.
        anyade_copias(r, rig);
        libera(rig);
    }
    // The edge strips join the set above 0.001 m of thickness, a different limit from the 0.0001 m
    // used for the weight and the table cell.
    if (esp_rigidizador_borde > 0.001) {
        array_t *borde = placabas_rectangulos_rigidizador_borde(ancho_x_placa, ancho_y_placa, esp_rigidizador_borde);
        anyade_copias(r, borde);
        libera(borde);
    }
    return r;
}

// Rectangle around the profile within which the stiffeners keep their initial height. It returns
// NULL if there are no stiffener pieces; otherwise the caller releases the rectangle.
limites_t *placabas_zona_altura_inicial(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                        int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                        uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                        double esp_paralelos_y, double esp_rigidizador_borde,
                                        double altura_inicial_rig, double altura_final_rig, int tipo_placa,
                                        uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                        double distancia_pernos_borde)
{
    ASERTO(rig_paralelos_x > 0 || rig_paralelos_y > 0);
    array_t *rig = placabas_rectangulos_rigidizadores(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil,
                                                      posicion_y_perfil, tipo_placa, ancho_x_placa, ancho_y_placa,
                                                      rig_paralelos_x, esp_paralelos_x, rig_paralelos_y,
                                                      esp_paralelos_y, esp_rigidizador_borde, indice_acero_pernos,
                                                      indice_diametro_pernos, distancia_pernos_borde);
    if (rig == NULL || arr_GetNumElementos(rig) == 0) {
        libera(rig);
        return NULL;
    }
    // The envelope of the pieces tells how far the stiffeners really reach, edge stiffener
    // discounted; the flights below are measured to these limits and not to the plate edge.
    limites_t *env = rec_Envolvente(rig);
    double xmin, ymin, xmax, ymax;
    rec_GetLimites(env, &xmin, &ymin, &xmax, &ymax);
    rec_Libera(env);
    libera(rig);
    double cx = 0., cy = 0.;
    placabas_coordenadas_perfil(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x_placa,
                                ancho_y_placa, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                tipo_placa, indice_acero_pernos, indice_diametro_pernos, distancia_pernos_borde, &cx,
                                &cy);
    // Flights start at the enlarged profile, so the pair that runs through counts as part of the
    // core and not of the flight.
    double ax = ancho_x_perfil, ay = ancho_y_perfil;
    placabas_anchos_perfil_modificados(rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, tipo_placa,
                                       &ax, &ay);
    // one direction: [c - a/2, c + a/2] grown by the level length of each flight
    auto tramo = [&](uint16_t n, double c, double a, double mn, double mx, double A, double *o, double *e) {
        // A direction with no stiffeners sets no limit of its own, so the zone covers the whole
        // plate width there.
        if (n == 0) {
            *o = -A / 2.;
            *e = A / 2.;
            return;
        }
        *o = c - a / 2.;
        *e = c + a / 2.;
        // Each side has its own flight, since a displaced profile leaves them unequal. With c = 0,
        // a = 0.20 and stiffeners reaching 0.30, the flight is 0.20; heights of 0.15 and 0.05
        // leave 0.10 level, so the zone ends at 0.20 from the centre.
        const double derecho = mx - *e, izquierdo = *o - mn;
        ASERTO_TEXTO(derecho > .001, "vuelo_rigidizador > .001");
        ASERTO_TEXTO(izquierdo > .001, "vuelo_rigidizador > .001");
        // A flight of 0.001 m or less adds nothing and is not passed on, because
        // placabas_longitud_rigidizador requires a positive one.
        if (derecho > .001) *e += placabas_longitud_rigidizador(derecho, altura_inicial_rig, altura_final_rig);
        if (izquierdo > .001) *o -= placabas_longitud_rigidizador(izquierdo, altura_inicial_rig, altura_final_rig);
    };
    double ox, oy, ex, ey;
    // Count, width and limits must all belong to the same direction: stiffeners parallel to x
    // extend the zone in x.
    tramo(rig_paralelos_x, cx, ax, xmin, xmax, ancho_x_placa, &ox, &ex);
    tramo(rig_paralelos_y, cy, ay, ymin, ymax, ancho_y_placa, &oy, &ey);
    return rec_Crea(ox, oy, ex, ey);
}

// The larger of the plate's shorter side and the overall depth of plate plus stiffeners.
double placabas_dimension_representativa(double ancho_x_placa, double ancho_y_placa, double espesor_placa,
                                         uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                         double altura_inicial_rig)
{
    ASERTO(0.0001 < espesor_placa && espesor_placa < ancho_x_placa && espesor_placa < ancho_y_placa);
    ASERTO(0. <= altura_inicial_rig && altura_inicial_rig < 10.);
    double canto = espesor_placa;
    // Stiffeners in either direction add their height, weighted by 1.1, once. A plate of 0.40 by
    // 0.50 by 0.02 with height 0.40 has a depth of 0.46, which governs over 0.40; with height 0.20
    // the depth is 0.24 and the side governs.
    if (rig_paralelos_x != 0 || rig_paralelos_y != 0) canto += 1.1 * altura_inicial_rig;
    return std::fmax(canto, std::fmin(ancho_x_placa, ancho_y_placa));
}

// Weight of plate, stiffeners and edge stiffener: their volumes are added and multiplied by the
// specific weight of steel. The profile and the bolts are not included.
double placabas_peso(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil, int posicion_y_perfil,
                     double ancho_x_placa, double ancho_y_placa, double espesor_placa, uint16_t rig_paralelos_x,
                     double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                     double alt_inicial_rig, double alt_final_rig, double esp_rigidizador_borde,
                     double alt_rigidizador_borde, int tipo_placa, uint16_t indice_acero_pernos,
                     uint32_t indice_diametro_pernos, const array_t *coord_pernos)
{
    ASERTO(0.0001 < espesor_placa && espesor_placa < ancho_x_placa && espesor_placa < ancho_y_placa);
    ASERTO(alt_final_rig >= 0. && esp_rigidizador_borde >= 0. && alt_rigidizador_borde >= 0.);
    // An edge stiffener has to be taller than it is thick, and without one its height must be zero
    // as well.
    if (esp_rigidizador_borde > 0.0001)
        ASERTO(esp_rigidizador_borde < alt_rigidizador_borde && alt_rigidizador_borde < 10.);
    else
        ASERTO(std::fabs(alt_rigidizador_borde) < 0.00001);
    double V = ancho_x_placa * ancho_y_placa * espesor_placa;
    // This function receives the bolts' coordinates and not their distance to the edge, so the
    // distance is worked out from them; the profile's position depends on it.
    const double distancia = disperno_vuelo_placa(coord_pernos, ancho_x_placa, ancho_y_placa, NULL);
    if (rig_paralelos_x != 0 || rig_paralelos_y != 0) {
        ASERTO(alt_inicial_rig > alt_final_rig - 0.0001 && alt_inicial_rig < 10.);
        array_t *rig = placabas_rectangulos_rigidizadores(
            ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, tipo_placa, ancho_x_placa,
            ancho_y_placa, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y, esp_rigidizador_borde,
            indice_acero_pernos, indice_diametro_pernos, distancia);
        const double a = area(rig);
        libera(rig);
        ASERTO(a > 0.);
        // The whole plan area is taken at the initial height, with no deduction for the part that
        // slopes down to the final height.
        V += a * alt_inicial_rig;
    }
    // an edge stiffener up to 0.0001 thick has no height (checked above):
    // it adds nothing, and its rectangles are only made above that
    if (esp_rigidizador_borde > 0.0001) {
        array_t *borde = placabas_rectangulos_rigidizador_borde(ancho_x_placa, ancho_y_placa, esp_rigidizador_borde);
        const double a = area(borde);
        libera(borde);
        ASERTO(a > 0.);
        V += a * alt_rigidizador_borde;
    }
    const double peso = acerolam_peso_especifico() * V;
    ASERTO_TEXTO(peso > 0., "peso > 0.");
    // A result that is not finite or not positive is turned into 0 after the assertion, so it does
    // not spread into later sums.
    return std::isfinite(peso) && peso > 0. ? peso : 0.;
}

// Writes the plate's label, width by width by thickness, into the caller's buffer, with the unit
// added on request.
void placabas_rotulo_placa(double ancho_x_placa, double ancho_y_placa, double espesor, char *texto,
                           size_t tamRotulo, BOOL con_unidad)
{
    ASERTO_PUNTERO(texto);
    // A zero size has to leave here, as there would be no room even for the terminator.
    if (texto == NULL || tamRotulo == 0) return;
    // Dimensions are in metres and the limits are strict; a value that is not a number fails the
    // comparisons too and gets the placeholder.
    const BOOL valido = 0.01 < ancho_x_placa && ancho_x_placa < 20. && 0.01 < ancho_y_placa && ancho_y_placa < 20. &&
                                0.0001 < espesor && espesor < 0.5
                            ? CIERTO
                            : FALSO;
    ASERTO_TEXTO(valido, "0.01 < ancho_x_placa && ancho_x_placa < 20 && 0.0001 < espesor && espesor < 0.5");
    int tam;
    if (!valido)
        tam = std::snprintf(texto, tamRotulo, "%s", SIN_TEXTO);
    else {
        const double x = conv_convierte(1, CNV_DIMENSION_MM, ancho_x_placa);
        const double y = conv_convierte(1, CNV_DIMENSION_MM, ancho_y_placa);
        const double e = conv_convierte(1, CNV_DIMENSION_MM, espesor);
        // Widths are printed without decimals and the thickness with one: converted values of 450,
        // 300 and 18 read 450x300x18.0.
        tam = con_unidad ? std::snprintf(texto, tamRotulo, "%.0fx%.0fx%.1f %s", x, y, e,
                                         conv_texto_unidad(CNV_DIMENSION_MM))
                         : std::snprintf(texto, tamRotulo, "%.0fx%.0fx%.1f", x, y, e);
    }
    // snprintf returns the length the full text needs, so a value of tamRotulo or more means the
    // label was cut; the buffer is terminated all the same.
    ASERTO_TEXTO(0 < tam && tam < (int)tamRotulo, "0 < tam && tam < (int)tamRotulo");
}

// Label for the stiffeners of one direction, preceded by the caller's prefix, such as X or Y.
void placabas_rotulo_rigidizadores(uint16_t num_rigidizadores, double altura_inicial, double altura_final,
                                   double espesor, const char *texto_inicial, char *texto, size_t tamRotulo)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL || tamRotulo == 0) return;
    ASERTO_TEXTO(num_rigidizadores <= 3, "num_rigidizadores <= 3");
    ASERTO_PUNTERO(texto_inicial);
    const char *inicial = texto_inicial != NULL ? texto_inicial : "";
    int tam;
    if (num_rigidizadores == 0) {
        // With no stiffeners the thickness has to be zero too; the heights are not looked at,
        // because both directions share them and the other one may have stiffeners.
        ASERTO(std::fabs(espesor) < 0.00001);
        tam = std::snprintf(texto, tamRotulo, "%s: ---", inicial);
    } else {
        // The final height may equal the initial one but not exceed it beyond rounding, and the
        // thickness must be smaller than the initial height.
        const BOOL valido = num_rigidizadores <= 3 && altura_inicial < 10. && altura_final < altura_inicial + 0.0001 &&
                                    altura_final >= 0. && espesor < altura_inicial && espesor > 0.0001
                                ? CIERTO
                                : FALSO;
        ASERTO_TEXTO(valido, "altura_final < altura_inicial + .0001 && espesor < altura_inicial && espesor > .0001");
        // The order is count, initial height, final height and thickness: two stiffeners with
        // converted values 200, 100 and 10 under the prefix X read X: 2(200x100x10.0).
        if (valido)
            tam = std::snprintf(texto, tamRotulo, "%s: %d(%.0fx%.0fx%.1f)", inicial, (int)num_rigidizadores,
                                conv_convierte(1, CNV_DIMENSION_MM, altura_inicial),
                                conv_convierte(1, CNV_DIMENSION_MM, altura_final),
                                conv_convierte(1, CNV_DIMENSION_MM, espesor));
        else
            tam = std::snprintf(texto, tamRotulo, "%s: %s", inicial, SIN_TEXTO);
    }
    ASERTO_TEXTO(0 < tam && tam < (int)tamRotulo, "0 < tam && tam < (int)tamRotulo");
}

// Splits each plate width at the profile's centre: the initial part runs from the negative edge to
// the centre and the final part from there to the positive edge, so the two add up to the width.
void placabas_anchos_inicial_final(double ancho_x_perfil, double ancho_y_perfil, double dx, double dy,
                                   int posicion_x_perfil, int posicion_y_perfil, double ancho_x_placa,
                                   double ancho_y_placa, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                   uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                   uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                   const array_t *coord_pernos, double *ancho_x_inicial, double *ancho_x_final,
                                   double *ancho_y_inicial, double *ancho_y_final)
{
    ASERTO(ancho_x_inicial != NULL && ancho_x_final != NULL && ancho_y_inicial != NULL && ancho_y_final != NULL);
    if (ancho_x_inicial == NULL || ancho_x_final == NULL || ancho_y_inicial == NULL || ancho_y_final == NULL) return;
    // As in the weight, the bolts' distance to the edge comes from their coordinates, so the bolts
    // must already be placed.
    const double distancia = disperno_vuelo_placa(coord_pernos, ancho_x_placa, ancho_y_placa, NULL);
    double cx = 0., cy = 0.;
    placabas_coordenadas_perfil(ancho_x_perfil, ancho_y_perfil, posicion_x_perfil, posicion_y_perfil, ancho_x_placa,
                                ancho_y_placa, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                tipo_placa, indice_acero_pernos, indice_diametro_pernos, distancia, &cx, &cy);
    // dx and dy are a further displacement on top of the nominal position. With a width of 0.60
    // and a final cx of 0.05 the parts are 0.35 and 0.25.
    cx += dx;
    cy += dy;
    // The centre has to remain strictly inside the plate, which keeps all four parts positive.
    ASERTO(std::fabs(cx) < ancho_x_placa / 2. && std::fabs(cy) < ancho_y_placa / 2.);
    *ancho_x_inicial = ancho_x_placa / 2. + cx;
    *ancho_x_final = ancho_x_placa / 2. - cx;
    *ancho_y_inicial = ancho_y_placa / 2. + cy;
    *ancho_y_final = ancho_y_placa / 2. - cy;
}

// Prepares the geometry for disperno_coloca_pernos and returns the array it gives, or NULL when
// there is no profile to place bolts around.
array_t *placabas_coordenadas_pernos(const array_t *rect_perfil_centrados, int posicion_x_perfil, int posicion_y_perfil,
                                     double ancho_x_placa, double ancho_y_placa, uint16_t rig_paralelos_x,
                                     double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                     double esp_rigidizador_borde, int tipo_placa, uint16_t num_pernos,
                                     uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos, int criterio,
                                     BOOL esquinas_primero, BOOL solo_esquinas, double distancia_pernos_borde)
{
    ASERTO(rect_perfil_centrados != NULL);
    if (rect_perfil_centrados == NULL) return NULL;
    // Two sets are needed: the total one, with stiffeners and edge stiffener, and the profile
    // alone, whose envelope is passed separately.
    array_t *totales = placabas_rectangulos_totales(rect_perfil_centrados, posicion_x_perfil, posicion_y_perfil,
                                                    ancho_x_placa, ancho_y_placa, rig_paralelos_x, esp_paralelos_x,
                                                    rig_paralelos_y, esp_paralelos_y, tipo_placa, esp_rigidizador_borde,
                                                    indice_acero_pernos, indice_diametro_pernos, distancia_pernos_borde);
    array_t *perfil = placabas_rectangulos_perfil_desplazado(rect_perfil_centrados, posicion_x_perfil, posicion_y_perfil,
                                                             ancho_x_placa, ancho_y_placa, rig_paralelos_x,
                                                             esp_paralelos_x, rig_paralelos_y, esp_paralelos_y,
                                                             tipo_placa, indice_acero_pernos, indice_diametro_pernos,
                                                             distancia_pernos_borde);
    array_t *pernos = NULL;
    if (totales != NULL && perfil != NULL && arr_GetNumElementos(perfil) > 0) {
        // The envelope covers the profile without its stiffeners; the plate type then says whether
        // bolts are admitted inside it, for instance between the parts of an open section.
        limites_t *envolvente = rec_Envolvente(perfil);
        pernos = disperno_coloca_pernos(totales, ancho_x_placa, ancho_y_placa, envolvente, indice_acero_pernos,
                                        indice_diametro_pernos, num_pernos,
                                        tipoplac_admite_pernos_en_envolvente(tipo_placa), criterio, esquinas_primero,
                                        solo_esquinas, distancia_pernos_borde, esp_rigidizador_borde);
        rec_Libera(envolvente);
    }
    // Both sets are temporary and are destroyed only after the bolts have been placed, since the
    // call above works with them.
    if (totales != NULL) arr_DestruirPunteros(totales, rec_LiberaDato);
    if (perfil != NULL) arr_DestruirPunteros(perfil, rec_LiberaDato);
    return pernos;
}

/* ---------------------------------------------------------------- listing cells */

namespace {

// Like placabas_texto_posicion_perfil it guards against a missing message, but it gives an empty
// text, so the result can go straight into a %s.
const char *catalogo(uint16_t n)
{
    const char *t = msg_texto(ANCLAJE_CATALOGO, n);
    return t != NULL ? t : "";
}

// A cell's text built with bounds: a length outside 1..199 is reported.
void celda(listado_t *listado, int32_t justif, uint16_t fila, uint16_t col, uint16_t linea, const char *formato, ...)
    __attribute__((format(printf, 6, 7)));
void celda(listado_t *listado, int32_t justif, uint16_t fila, uint16_t col, uint16_t linea, const char *formato, ...)
{
    char t[200];
    va_list ap;
    va_start(ap, formato);
    // The text is cut to 199 characters if it does not fit, and tam still holds the full length,
    // which is how the check below notices it.
    const int tam = std::vsnprintf(t, sizeof t, formato, ap);
    va_end(ap);
    ASERTO_TEXTO(0 < tam && tam < 200, "0 < tam && tam < 200");
    vlist_celda_texto(listado, justif, fila, col, linea, t);
}

// Closing step shared by the two reference headers, called once their cells in row 0 have been
// written.
void reglas_cabecera(listado_t *listado)
{
    vlist_linea_horizontal_completa(listado, 0);
    vlist_linea_horizontal_completa(listado, 1);
    vlist_marca_columnas(listado, 0);
}

}   // namespace

void placabas_cabecera_tabla_placas(listado_t *listado, uint16_t fila, uint16_t col)
{
    ASERTO_PUNTERO(listado);
    if (listado == NULL) return;
    // Catalogue numbers of the three headings, in the order of the columns that
    // placabas_celdas_placa fills: plate, bolts and stiffeners.
    const uint16_t textos[3] = {8, 85, 93};
    for (uint16_t k = 0; k < 3; k++) vlist_celda_texto(listado, 0, fila, (uint16_t)(col + k), 0, catalogo(textos[k]));
}

// Fills one table row of three columns from col on, with up to three lines in each: steel and size
// of the plate; steel, label and anchorage type of the bolts; stiffeners in X, in Y and at the
// edge.
void placabas_celdas_placa(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                           uint32_t num_pernos, uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                           double longitud_anclaje, int32_t anclaje_pernos_hormigon, uint16_t rig_paralelos_x,
                           double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                           double altura_inicial_rig, double altura_final_rig, double esp_rigidizador_borde,
                           double alt_rigidizador_borde, listado_t *listado, uint16_t fila, uint16_t col)
{
    ASERTO_PUNTERO(listado);
    if (listado == NULL) return;
    // One buffer serves all the labels, so each has to be sent to its cell before the next is
    // written.
    char t[200];
    celda(listado, 0, fila, col, 0, "%s: %s", catalogo(47), acerolam_nombre(indice_acero_placa));
    placabas_rotulo_placa(ancho_x, ancho_y, espesor, t, sizeof t, CIERTO);
    vlist_celda_texto(listado, 0, fila, col, 1, t);
    // The returned string belongs to this function and is released once the cell has been written;
    // a NULL shows as the placeholder.
    char *acero = acerolam_texto_perno_anclaje(indice_acero_pernos);
    celda(listado, 0, fila, (uint16_t)(col + 1), 0, "%s: %s", catalogo(47), acero != NULL ? acero : SIN_TEXTO);
    if (acero != NULL) cad_libera(acero);
    // Counts of 1000 or more are passed as 0. The test comes before the narrowing to 16 bits,
    // where 65537 would otherwise turn into 1.
    const uint16_t n = num_pernos < 1000 ? (uint16_t)num_pernos : 0;
    // The anchorage length goes in multiplied by 100; one that is not finite is replaced by
    // DBL_MAX, so no infinity or NaN reaches the label.
    anclaje_rotulo_pernos(t, sizeof t, indice_acero_pernos, indice_diametro_pernos, n,
                          std::isfinite(longitud_anclaje) ? 100. * longitud_anclaje : DBL_MAX, USHRT_MAX, FALSO);
    vlist_celda_texto(listado, 0, fila, (uint16_t)(col + 1), 1, t);
    vlist_celda_texto(listado, 0, fila, (uint16_t)(col + 1), 2, anclaje_texto_tipo_anclaje(anclaje_pernos_hormigon));
    // The X and Y labels share the two heights and differ only in count and thickness.
    placabas_rotulo_rigidizadores(rig_paralelos_x, altura_inicial_rig, altura_final_rig, esp_paralelos_x, "X", t,
                                  sizeof t);
    vlist_celda_texto(listado, 2, fila, (uint16_t)(col + 2), 0, t);
    placabas_rotulo_rigidizadores(rig_paralelos_y, altura_inicial_rig, altura_final_rig, esp_paralelos_y, "Y", t,
                                  sizeof t);
    vlist_celda_texto(listado, 2, fila, (uint16_t)(col + 2), 1, t);
    // Same threshold as in the weight; at or below it the cell shows the placeholder after the
    // heading.
    if (esp_rigidizador_borde > .0001) {
        ASERTO_TEXTO(alt_rigidizador_borde > esp_rigidizador_borde, "alt_rigidizador_borde > esp_rigidizador_borde");
        celda(listado, 2, fila, (uint16_t)(col + 2), 2, "%s: %.0fx%.1f", catalogo(3),
              conv_convierte(1, CNV_DIMENSION_MM, alt_rigidizador_borde),
              conv_convierte(1, CNV_DIMENSION_MM, esp_rigidizador_borde));
    } else {
        celda(listado, 2, fila, (uint16_t)(col + 2), 2, "%s: %s", catalogo(3), SIN_TEXTO);
    }
}

// Header for a table with one or two reference columns followed by three fixed ones.
void placabas_cabecera_referencias(listado_t *listado, BOOL ref_placas, BOOL ref_pilares)
{
    ASERTO_TEXTO(ref_placas || ref_pilares, "ref_placas || ref_pilares");
    if (listado == NULL) return;
    // c is the next free column, so an absent reference moves the rest to the left: with both
    // references the fixed columns are 2 to 4, with one they are 1 to 3. The code that fills the
    // rows has to use the same choice of references.
    uint16_t c = 0;
    if (ref_placas) vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(2));
    if (ref_pilares) vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(1));
    vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(31));
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(32), conv_texto_unidad(27));
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(33), conv_texto_unidad(27));
    reglas_cabecera(listado);
}

// Variant of the previous header with six fixed columns after the references, eight in all when
// both are present.
void placabas_cabecera_referencias_superficies(listado_t *listado, BOOL ref_placas, BOOL ref_pilares)
{
    ASERTO_TEXTO(ref_placas || ref_pilares, "ref_placas || ref_pilares");
    if (listado == NULL) return;
    uint16_t c = 0;
    if (ref_placas) vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(2));
    if (ref_pilares) vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(1));
    vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(36));
    vlist_celda_texto(listado, 0, 0, c++, 0, catalogo(31));
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(37), conv_texto_unidad(18));
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(32), conv_texto_unidad(27));
    // The same heading appears in two adjacent columns, told apart only by the unit written after
    // it.
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(33), conv_texto_unidad(18));
    celda(listado, 0, 0, c++, 0, "%s %s", catalogo(33), conv_texto_unidad(27));
    reglas_cabecera(listado);
}
