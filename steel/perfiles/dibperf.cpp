// dibperf.cpp - the dimensioned drawing of a profile.
#include "dibperf.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "convers.h"
#include "creaconf.h"
#include "defperf.h"
#include "puntperf.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dibperf (PERFIL2)"

// How every dimension line is laid out and drawn.
#define SEPARACION_COTA 0.025
#define TRAZO_COTA 0.004
// Used both to lay out the lines and to write their numbers, so dibperf_texto_cota gives the same
// figure as the drawing.
#define UNIDAD_COTA 2   // millimetres
#define DECIMALES_COTA 1
#define BAJADA_TEXTOS 0.005   // the gap between the lines and the first text
#define MARGEN_TEXTO 0.0015   // a text's top under the limits
#define LADO_REFERENCIA 0.015 // a line's picking segment beside the measured one
#define TEXTO_LEYENDA 122
#define LADO_GENERICO 0.14    // the generic profile's symbol box

/* ---------------------------------------------------------------- helpers */

static double valor(uint16_t tipo, const array_t *datos, int tipo_dato)
{
    // Reads a datum by its kind, so callers needn't know at which index each profile type keeps
    // it.
    return defperf_valor_dato_real(tipo, datos, tipo_dato);
}

// The leading data of a type that get an item: those a user types, up to
// the first datum that may be computed.
static uint16_t num_cotas(uint16_t tipo)
{
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    // The count stops at the first datum that may be left to a default, even if typed data follow
    // it. With five data of which the fourth may be computed, the result is 3, and pon_cota turns
    // down an item for index 3 or 4.
    uint16_t i = 0;
    while (i < n && !defperf_admite_valor_real_por_defecto_indice(tipo, i)) i++;
    return i;
}

static double proyeccion_alma(uint16_t tipo, const array_t *datos)
{
    // The horizontal run of an inclined web. The box and the dimension lines both take it from
    // here, so the lines end exactly on the outline's corners.
    return creaconf_AvanceAlma(valor(tipo, datos, DATPERF_CANTO), valor(tipo, datos, DATPERF_ESPESOR),
                               valor(tipo, datos, DATPERF_INCLINACION));
}

static struct limites_t limites_vacios(void)
{
    // The limits start inside out, so the first point added sets all four of them. calculados
    // stays 0 until then, and that is how callers recognise limits that hold nothing.
    struct limites_t l = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return l;
}

/* ---------------------------------------------------------------- the box */

static void caja_perfil(uint16_t tipo, const array_t *datos, double *ex, double *ey)
{
    // Works out the width and height of the outline from the data alone, with the lower left
    // corner at (0, 0). cotas_del_tipo places its lines on the same box, so a formula changed here
    // has to be changed there as well.
    auto v = [&](int k) { return valor(tipo, datos, k); };
    switch (tipo) {
    // The web's thickness lies within both flanges and is taken off once. Flanges of 60 and 50
    // with a thickness of 3 give a width of 107.
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO:
        *ex = v(DATPERF_ANCHO_ALA_1) + v(DATPERF_ANCHO_ALA_2) - v(DATPERF_ESPESOR);
        *ey = v(DATPERF_CANTO);
        break;
    // Each web is counted in its lip and again in the top flange, hence the two thicknesses taken
    // off. Lips of 30, a flange of 50 and a thickness of 2 give 60 + 50 - 4 = 106.
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO:
        *ex = 2. * v(DATPERF_RIGIDIZADOR) + v(DATPERF_ANCHO_ALA) - 2. * v(DATPERF_ESPESOR);
        *ey = v(DATPERF_CANTO);
        break;
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
    case DEFPERF_ANGULAR_LAMINADO:
    case DEFPERF_CAJON_ARMADO:
    case DEFPERF_RECTANGULO_MACIZO_GENERICO:
    case DEFPERF_ANGULAR_CONFORMADO:
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO:
        *ex = v(DATPERF_ANCHO_HORIZONTAL);
        *ey = v(DATPERF_CANTO_VERTICAL);
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO:
    case DEFPERF_TUBO_CUADRADO_CONFORMADO:
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO:
        *ex = *ey = v(DATPERF_LADO_ANGULAR);
        break;
    case DEFPERF_PLETINA_LAMINADA:
        *ex = v(DATPERF_ESPESOR);
        *ey = v(DATPERF_LADO);
        break;
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO: *ex = *ey = v(DATPERF_DIAMETRO_TUBO); break;
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO: *ex = *ey = v(DATPERF_DIAMETRO); break;
    case DEFPERF_CUADRADO_MACIZO_LAMINADO: *ex = *ey = v(DATPERF_LADO); break;
    // Lip and web run appear on both sides of the top flange: a lip of 20, a run of 10 and a
    // flange of 40 give 2 * 30 + 40 = 100.
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO:
        *ex = 2. * (v(DATPERF_RIGIDIZADOR) + proyeccion_alma(tipo, datos)) + v(DATPERF_ANCHO_ALA);
        *ey = v(DATPERF_CANTO);
        break;
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO:
        *ex = 2. * (v(DATPERF_ANCHO_ALA_2) + proyeccion_alma(tipo, datos)) + v(DATPERF_ANCHO_ALA_1);
        *ey = v(DATPERF_CANTO);
        break;
    // The depth of this type isn't fixed, so a clear depth equal to the flange width stands for
    // it. A flange of 200 with a thickness of 10 gives a height of 220, the same as in
    // dibuja_doblete_canto_variable.
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE:
        *ex = v(DATPERF_ANCHO_ALA);
        *ey = v(DATPERF_ANCHO_ALA) + 2. * v(DATPERF_ESPESOR_ALA);
        break;
    // The wider flange sets the width; the narrower one is centred on it when its line is placed.
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA:
        *ex = fmax(v(DATPERF_ANCHO_ALA_1), v(DATPERF_ANCHO_ALA_2));
        *ey = v(DATPERF_CANTO);
        break;
    // No shape can be drawn from areas and inertias, so the symbol's fixed box is used whatever
    // the data are.
    case DEFPERF_PERFIL_GENERICO: *ex = *ey = LADO_GENERICO; break;
    // Here the total width is a datum and the web's run is derived from it, the reverse of the
    // other inclined omegas.
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO:
        *ex = v(DATPERF_ANCHO_HORIZONTAL);
        *ey = v(DATPERF_CANTO);
        break;
    // Takes every type that has a flange width and a depth. A new type with other data needs a
    // case of its own, or it would be measured by data it may not have.
    default:   // IL, CSC, CRC, CL, IA, TL, CRRC, TSS, CS
        *ex = v(DATPERF_ANCHO_ALA);
        *ey = v(DATPERF_CANTO);
        break;
    }
}

// dibperf_extension_perfil: the limits take (0, 0) and (ex, ey).
static BOOL extension_perfil(uint16_t tipo, const array_t *datos, struct limites_t *lim)
{
    // The limits are left as they were when the type is out of range, and the FALSO tells the
    // caller that they hold no profile.
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL) {
        ERROR_INTERNO();
        return FALSO;
    }
    double ex = 0., ey = 0.;
    caja_perfil(tipo, datos, &ex, &ey);
    ASERTO(ex != 0. && ey != 0.);
    lim_anyade_punto(0., 0., lim);
    // Adds two opposite corners to whatever the limits already hold, so limits that came in with
    // content only grow.
    lim_anyade_punto(ex, ey, lim);
    return CIERTO;
}

/* ---------------------------------------------------------------- texts */

void dibperf_texto_dato(int tipo_dato, double v, char *texto, size_t tamanyo)
{
    // The kind of datum decides the conversion. Values in millimetres or without conversion are
    // written as "symbol = 5", others with their unit, as "symbol (unit) = 12.5"; the drawing's
    // legend covers the millimetres.
    const int conversion = datperf_conversion_dato_real(tipo_dato);
    const double mostrado = conv_convierte(1, (unsigned short)conversion, v);
    int r;
    if (conversion == CNV_DIMENSION_MM || conversion == CNV_NO_CONVERSION)
        r = snprintf(texto, tamanyo, "%s = %g", datperf_simbolo_dato_real(tipo_dato), mostrado);
    else
        r = snprintf(texto, tamanyo, "%s (%s) = %g", datperf_simbolo_dato_real(tipo_dato),
                     conv_texto_unidad((unsigned short)conversion), mostrado);
    // snprintf returns the length the whole text would need, so a result equal to tamanyo or
    // larger means that the text was cut.
    ASERTO_TEXTO(r >= 0 && (size_t)r < tamanyo, "result >= 0");
}

void dibperf_texto_cota(const cota_t *cota, char *texto, size_t tamanyo)
{
    // The figure comes from the end points and not from the profile's data: ends at (0, 0) and
    // (0.03, 0.04) give a length of 0.05 before it is converted and rounded.
    const double l = hypot(cota->x_fin - cota->x_ini, cota->y_fin - cota->y_ini);
    snprintf(texto, tamanyo, "%g", vcota_redondea(l, UNIDAD_COTA, DECIMALES_COTA));
}

static void texto_leyenda(char *texto, size_t tamanyo)
{
    snprintf(texto, tamanyo, "%s %s", msg_texto(PERFIL2_CATALOGO, TEXTO_LEYENDA),
             conv_texto_unidad(CNV_DIMENSION_MM));
}

static double longitud_texto(const char *texto)
{
    double w = 0.;
    // Measured with the same text height and width that the drawing uses, so the space reserved
    // fits the text drawn later.
    vfont_longitud_texto(texto, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO, 0, &w);
    return w;
}

// A text of width w centred under the limits, its top MARGEN_TEXTO below
// them; the limits grow by its box.  Gives its top left corner.
static void reserva_texto(struct limites_t *lim, double w, double *x, double *y)
{
    *x = (lim->xmin + lim->xmax - w) / 2.;
    *y = lim->ymin - MARGEN_TEXTO;
    // Growing the limits by the text's box is what stacks the texts: the next call finds ymin
    // lower and goes under this one. With limits from 0 to 0.1 in x, ymin at -0.02 and a text 0.04
    // wide, the corner is (0.03, -0.0215).
    double xs[4], ys[4];
    vplan_esquinas_texto(w, *x, *y, DIBPERF_ALTO_TEXTO, 7, 1., 0., xs, ys);
    for (int i = 0; i < 4; i++) lim_anyade_punto(xs[i], ys[i], lim);
}

/* ---------------------------------------------------------------- items */

static cota_t *nueva_cota(double x1, double y1, double x2, double y2, BOOL lado, BOOL es_texto)
{
    // Zeroed memory that passes to the array through pon_cota and is released with
    // dibperf_libera_cota. The order of the two ends matters, since lado is the side seen when
    // going from the first to the second.
    cota_t *c = (cota_t *)mem_calloc(1, sizeof(cota_t));
    c->x_ini = x1;
    c->y_ini = y1;
    c->x_fin = x2;
    c->y_fin = y2;
    c->lado = (int16_t)(lado ? CIERTO : FALSO);
    c->es_texto = (int16_t)(es_texto ? CIERTO : FALSO);
    return c;
}

// Takes a void pointer so that it can be given to arr_DestruirPunteros, which is how the arrays of
// items are released.
void dibperf_libera_cota(void *cota)
{
    mem_free(cota);
}

// Takes over c in every case: it is either stored or freed, so the caller must not use it after a
// FALSO. An index out of the array or a slot already filled is refused, which keeps one item per
// datum.
static BOOL pon_cota(array_t *cotas, uint16_t indice, cota_t *c)
{
    ASERTO(indice < arr_GetNumElementos(cotas));
    ASERTO_TEXTO(indice >= arr_GetNumElementos(cotas) || arr_GetPuntero(cotas, indice) == NULL,
                 "arr_GetPuntero(cotas, indice_dato) == NULL");
    if (indice >= arr_GetNumElementos(cotas) || arr_GetPuntero(cotas, indice) != NULL) {
        mem_free(c);
        return FALSO;
    }
    arr_SetPuntero(cotas, indice, c);
    return CIERTO;
}

// The eight corners of a dimension line as the segment dimensioning lays it
// out: the measured ends, the dimension line's ends and the text's box.
static void extension_cota_lineal(const cota_t *c, struct limites_t *lim)
{
    double l, co, se, a, d, dperp;
    // Uses the heights, unit, decimals and stroke that dibuja_cota passes to the drawing call. If
    // one of the two places changes alone, the limits no longer enclose what is drawn.
    vplan_posicion_texto_cota_aislada(c->x_ini, c->y_ini, c->x_fin, c->y_fin, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO,
                                      UNIDAD_COTA, DECIMALES_COTA, TRAZO_COTA, 0., 1, 0, NULL, &l, &co, &se, NULL, &a,
                                      POS_CENTRO, &d, &dperp, CIERTO);
    // (-se, co) points to the left of the segment and sg turns it to the other side. For a segment
    // going up (co 0, se 1) with lado set, the offset is -0.025 in x, so the line stands to its
    // left.
    const double sg = c->lado ? 1. : -1.;
    const double nx = -se * sg * SEPARACION_COTA, ny = co * sg * SEPARACION_COTA;
    lim_anyade_punto(c->x_ini, c->y_ini, lim);
    lim_anyade_punto(c->x_fin, c->y_fin, lim);
    lim_anyade_punto(c->x_ini + nx, c->y_ini + ny, lim);
    lim_anyade_punto(c->x_fin + nx, c->y_fin + ny, lim);
    // The text's centre: from the middle of the dimension line, d along it and dperp away from it,
    // on the side that faces out from the segment.
    const double tx = (c->x_ini + c->x_fin) / 2. + nx + d * co - sg * dperp * se;
    const double ty = (c->y_ini + c->y_fin) / 2. + ny + d * se + sg * dperp * co;
    double ct, st, xs[4], ys[4];
    // The text may be turned round to be readable, so its box takes the corrected direction and
    // not the segment's own.
    vplan_orientacion_correcta_para_texto(co, se, &ct, &st);
    vplan_esquinas_texto(a, tx, ty, DIBPERF_ALTO_TEXTO, 5, ct, st, xs, ys);
    for (int i = 0; i < 4; i++) lim_anyade_punto(xs[i], ys[i], lim);
}

// dibperf_anyade_cota: a dimension line of a kind, checked against the
// kind's direction, stored at the kind's index.
static void anyade_cota(array_t *cotas, struct limites_t *lim, uint16_t tipo, int tipo_dato, double x1, double y1,
                        double x2, double y2, BOOL lado)
{
    const double l = hypot(x2 - x1, y2 - y1);
    // A segment of no length gets the direction (0, 0) instead of a division by zero, and then
    // passes either of the direction checks.
    const double co = l > 0. ? (x2 - x1) / l : 0., se = l > 0. ? (y2 - y1) / l : 0.;
    switch (tipo_dato) {
    // Kinds that must be measured vertically. The cases are the bare values of the DATPERF_
    // constants, so renumbering those means changing these lists too.
    case 0: case 3: case 8: case 11: case 12: case 29: case 34: case 35: case 37: case 38: case 39:
        ASERTO(fabs(co) < 0.000001);
        break;
    // Kinds that must be measured horizontally.
    case 1: case 2: case 4: case 5: case 7: case 28: case 30: case 36:
        ASERTO(fabs(se) < 0.000001);
        break;
    // Kinds that have no place as a line between two points; they are refused and nothing is
    // stored.
    case 17: case 18: case 19: case 20: case 21: case 22: case 24: case 25:
        ERROR_INTERNO();
        return;
    // The remaining kinds may run in either direction, so nothing is checked for them.
    default: break;
    }
    cota_t *c = nueva_cota(x1, y1, x2, y2, lado, FALSO);
    // The limits grow only for a line that was stored, so a refused one takes up no room.
    if (pon_cota(cotas, defperf_indice_tipo_dato_real(tipo, tipo_dato), c)) extension_cota_lineal(c, lim);
}

// dibperf_anyade_texto_dato: a text line centred under the limits.
static void anyade_texto(array_t *cotas, struct limites_t *lim, uint16_t tipo, const array_t *datos, int tipo_dato)
{
    char texto[DIBPERF_MAX_TEXTO + 1];
    dibperf_texto_dato(tipo_dato, valor(tipo, datos, tipo_dato), texto, sizeof texto);
    const double w = longitud_texto(texto);
    double x, y;
    reserva_texto(lim, w, &x, &y);
    // The two ends of a text item are the top corners of its box, at the same height.
    // dibperf_segmento_referencia and dibuja_cota count on y being the top.
    pon_cota(cotas, defperf_indice_tipo_dato_real(tipo, tipo_dato), nueva_cota(x, y, x + w, y, FALSO, CIERTO));
}

// The order of the calls is part of the layout. Each line stored widens lim, and some later lines
// start from lim->xmax, lim->xmin or lim->ymin to stay clear of the earlier ones.
static void cotas_del_tipo(uint16_t tipo, const array_t *datos, array_t *cotas, struct limites_t *lim)
{
    auto v = [&](int k) { return valor(tipo, datos, k); };
    auto linea = [&](int k, double x1, double y1, double x2, double y2, BOOL lado) {
        anyade_cota(cotas, lim, tipo, k, x1, y1, x2, y2, lado);
    };
    // The side is seen from the first point to the second. Going up, L puts the line to the left;
    // going right, L puts it above and R below.
    const BOOL L = CIERTO, R = FALSO;
    double ex = 0., ey = 0.;
    caja_perfil(tipo, datos, &ex, &ey);
    // Data without a line of their own are written under the drawing in this order; -1 marks an
    // unused place.
    int textos[4] = {-1, -1, -1, -1};   // kinds of the text lines, in order

    switch (tipo) {
    case DEFPERF_DOBLETE_LAMINADA:
    case DEFPERF_CANAL_LAMINADA:
    case DEFPERF_DOBLETE_ARMADA:
    case DEFPERF_TE_LAMINADA:
    case DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE:
    case DEFPERF_TE_ARMADA:
    case DEFPERF_CANAL_ARMADA: {
        const BOOL tivs = tipo == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE;
        const double b = v(DATPERF_ANCHO_ALA), e = v(DATPERF_ESPESOR_ALMA), e1 = v(DATPERF_ESPESOR_ALA);
        // m is how far the flange stands out on each side of the web: a flange of 100 and a web of
        // 6 give 47. The variable-depth type takes its height from the same formula as
        // caja_perfil.
        const double H = tivs ? b + 2. * e1 : v(DATPERF_CANTO), m = (b - e) / 2.;
        // The variable-depth type has no depth to measure, and its drawn height is only a
        // convention, so no line is given for it.
        if (!tivs) linea(DATPERF_CANTO, 0., 0., 0., H, L);
        linea(DATPERF_ANCHO_ALA, 0., 0., b, 0., R);
        // A channel's web starts at the left edge, the other types' in the middle. Those are
        // measured from right to left with R, which also puts the line above the profile.
        if (tipo == DEFPERF_CANAL_LAMINADA || tipo == DEFPERF_CANAL_ARMADA)
            linea(DATPERF_ESPESOR_ALMA, 0., H, e, H, L);
        else
            linea(DATPERF_ESPESOR_ALMA, m + e, H, m, H, R);
        // A T has its flange at the bottom, so the thickness is taken upwards from 0. The others
        // measure the top flange downwards from H; both lines end up at the right.
        if (tipo == DEFPERF_TE_LAMINADA || tipo == DEFPERF_TE_ARMADA)
            linea(DATPERF_ESPESOR_ALA, b, 0., b, e1, R);
        else
            linea(DATPERF_ESPESOR_ALA, b, H, b, H - e1, L);
        break;
    }
    case DEFPERF_CANAL_SIMPLE_CONFORMADO:
    case DEFPERF_CANAL_RIGIDIZADO_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA);
        linea(DATPERF_CANTO, 0., 0., 0., h, L);
        linea(DATPERF_ANCHO_ALA, 0., 0., b, 0., R);
        if (tipo == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO) linea(DATPERF_RIGIDIZADOR, b, 0., b, v(DATPERF_RIGIDIZADOR), R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_ZETA_SIMPLE_CONFORMADO:
    case DEFPERF_ZETA_RIGIDIZADA_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), e = v(DATPERF_ESPESOR);
        if (tipo == DEFPERF_ZETA_RIGIDIZADA_CONFORMADO) {
            // The lips go first: the depth line below starts at lim->xmax, which by then includes
            // the line of the right-hand lip, and so passes outside it.
            linea(DATPERF_RIGIDIZADOR_2, ex, 0., ex, v(DATPERF_RIGIDIZADOR_2), R);
            linea(DATPERF_RIGIDIZADOR_1, 0., h, 0., h - v(DATPERF_RIGIDIZADOR_1), R);
        }
        linea(DATPERF_ANCHO_ALA_1, 0., h, b1, h, L);
        // The lower flange starts at the web's left face. With flanges of 60 and 50 and a
        // thickness of 3 it runs from 57 to 107, which is its full 50.
        linea(DATPERF_ANCHO_ALA_2, b1 - e, 0., ex, 0., R);
        linea(DATPERF_CANTO, lim->xmax, 0., lim->xmax, h, R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_OMEGA_SIMPLE_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR), e = v(DATPERF_ESPESOR);
        linea(DATPERF_CANTO, ex, 0., ex, h, R);
        // The top flange includes both webs, so it starts one thickness before the end of the lip:
        // with a lip of 30, a flange of 50 and a thickness of 2 it goes from 28 to 78.
        linea(DATPERF_ANCHO_ALA, a - e, h, a + b - e, h, L);
        linea(DATPERF_RIGIDIZADOR, 0., 0., a, 0., R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_TUBO_RECTANGULAR_CONFORMADO:
    case DEFPERF_ANGULAR_CONFORMADO:
        linea(DATPERF_CANTO_VERTICAL, 0., 0., 0., v(DATPERF_CANTO_VERTICAL), L);
        linea(DATPERF_ANCHO_HORIZONTAL, 0., 0., v(DATPERF_ANCHO_HORIZONTAL), 0., R);
        textos[0] = DATPERF_RADIO;
        textos[1] = DATPERF_ESPESOR;
        break;
    case DEFPERF_ANGULAR_LAMINADO:
        linea(DATPERF_CANTO_VERTICAL, ex, 0., ex, ey, R);
        linea(DATPERF_ANCHO_HORIZONTAL, 0., 0., ex, 0., R);
        textos[0] = DATPERF_ESPESOR;
        break;
    case DEFPERF_ANGULAR_SIMETRICO_LAMINADO: {
        const double h = v(DATPERF_LADO_ANGULAR);
        linea(DATPERF_LADO_ANGULAR, h, 0., h, h, R);
        textos[0] = DATPERF_ESPESOR;
        break;
    }
    case DEFPERF_ANGULAR_SIMETRICO_CONFORMADO:
        // Both sides are equal and share one datum, so one line is enough; a second would be
        // refused by pon_cota.
        linea(DATPERF_LADO_ANGULAR, 0., 0., 0., v(DATPERF_LADO_ANGULAR), L);
        textos[0] = DATPERF_RADIO;
        textos[1] = DATPERF_ESPESOR;
        break;
    case DEFPERF_PLETINA_LAMINADA: {
        const double e = v(DATPERF_ESPESOR);
        linea(DATPERF_LADO, e, 0., e, v(DATPERF_LADO), R);
        linea(DATPERF_ESPESOR, 0., 0., e, 0., R);
        break;
    }
    case DEFPERF_CAJON_ARMADO: {
        const double bh = v(DATPERF_ANCHO_HORIZONTAL), bv = v(DATPERF_CANTO_VERTICAL);
        linea(DATPERF_CANTO_VERTICAL, bh, 0., bh, bv, R);
        linea(DATPERF_ANCHO_HORIZONTAL, 0., 0., bh, 0., R);
        linea(DATPERF_ESPESOR_VERTICAL, 0., bv, v(DATPERF_ESPESOR_VERTICAL), bv, L);
        // Measured downwards from the top left corner with R, which puts the line to the left of
        // the box, away from the depth at the right.
        linea(DATPERF_ESPESOR_HORIZONTAL, 0., bv, 0., bv - v(DATPERF_ESPESOR_HORIZONTAL), R);
        break;
    }
    case DEFPERF_TUBO_CIRCULAR_ARMADO:
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO:
        linea(DATPERF_DIAMETRO_TUBO, 0., 0., v(DATPERF_DIAMETRO_TUBO), 0., R);
        textos[0] = DATPERF_ESPESOR;
        break;
    case DEFPERF_REDONDO_MACIZO_LAMINADO:
    case DEFPERF_REDONDO_MACIZO_GENERICO: linea(DATPERF_DIAMETRO, 0., 0., v(DATPERF_DIAMETRO), 0., R); break;
    case DEFPERF_CUADRADO_MACIZO_LAMINADO: linea(DATPERF_LADO, 0., 0., v(DATPERF_LADO), 0., R); break;
    case DEFPERF_RECTANGULO_MACIZO_GENERICO: {
        const double bh = v(DATPERF_ANCHO_HORIZONTAL);
        linea(DATPERF_CANTO_VERTICAL, bh, 0., bh, v(DATPERF_CANTO_VERTICAL), R);
        linea(DATPERF_ANCHO_HORIZONTAL, 0., 0., bh, 0., R);
        break;
    }
    case DEFPERF_TUBO_CUADRADO_CONFORMADO: {
        const double h = v(DATPERF_LADO_ANGULAR);
        linea(DATPERF_LADO_ANGULAR, h, 0., h, h, R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR);
        // x0 repeats the width worked out by caja_perfil, so the depth line stands on the right
        // edge of the outline.
        const double p = proyeccion_alma(tipo, datos), x0 = 2. * (a + p) + b;
        linea(DATPERF_CANTO, x0, 0., x0, h, R);
        linea(DATPERF_ANCHO_ALA, a + p, h, a + p + b, h, L);
        linea(DATPERF_RIGIDIZADOR, 0., 0., a, 0., R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        textos[2] = DATPERF_INCLINACION;
        break;
    }
    case DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), b2 = v(DATPERF_ANCHO_ALA_2);
        const double p = proyeccion_alma(tipo, datos), x0 = 2. * (b2 + p) + b1;
        linea(DATPERF_CANTO, x0, 0., x0, h, R);
        // In this type flange 1 is the top one and flange 2 each of the two at the bottom, so the
        // top one starts after b2 and the web's run.
        linea(DATPERF_ANCHO_ALA_1, b2 + p, h, b2 + p + b1, h, L);
        linea(DATPERF_ANCHO_ALA_2, 0., 0., b2, 0., R);
        linea(DATPERF_RIGIDIZADOR, 0., 0., 0., v(DATPERF_RIGIDIZADOR), L);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        textos[2] = DATPERF_INCLINACION;
        break;
    }
    case DEFPERF_CANAL_TECNOSTEEL_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR);
        const double bi = v(DATPERF_COTA_BI), hp = v(DATPERF_COTA_HP);
        linea(DATPERF_ANCHO_ALA, 0., 0., b, 0., R);
        linea(DATPERF_RIGIDIZADOR, b, 0., b, a, R);
        // Starts at the limit and not at the flange's edge, because the lip's line already
        // occupies that side.
        linea(DATPERF_CANTO, lim->xmax, 0., lim->xmax, h, R);
        // Reduces to (h - bi) / 2, which centres bi in the depth. With h 200, bi 80 and hp 30 it
        // gives 30 + 60 / 2 = 60, leaving 60 above as well.
        const double u = hp + (h - bi - 2. * hp) / 2.;
        linea(DATPERF_COTA_BI, 0., u, 0., u + bi, L);
        // When two hp and bi add up to more than the depth, hp reaches past the start of bi and
        // both lines would overlap. With h 200, bi 80 and hp 70, hp ends at 70 and bi starts at
        // 60, so hp moves out to lim->xmin, which already includes the line of bi.
        const double x = 2. * hp + bi - h > 0.00005 ? lim->xmin : 0.;
        linea(DATPERF_COTA_HP, x, 0., x, hp, L);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        textos[2] = DATPERF_COTA_AI;
        break;
    }
    case DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO: {
        const double h = v(DATPERF_LADO_ANGULAR);
        linea(DATPERF_LADO_ANGULAR, 0., 0., 0., h, L);
        linea(DATPERF_RIGIDIZADOR, h, 0., h, v(DATPERF_RIGIDIZADOR), R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO: {
        const double bv = v(DATPERF_CANTO_VERTICAL), bh = v(DATPERF_ANCHO_HORIZONTAL);
        linea(DATPERF_CANTO_VERTICAL, 0., 0., 0., bv, L);
        linea(DATPERF_ANCHO_HORIZONTAL, 0., 0., bh, 0., R);
        // The stiffeners are measured at the free ends: one along the top from the left edge, the
        // other upwards at the right edge.
        linea(DATPERF_RIGIDIZADOR_VERTICAL, 0., bv, v(DATPERF_RIGIDIZADOR_VERTICAL), bv, L);
        linea(DATPERF_RIGIDIZADOR_HORIZONTAL, bh, 0., bh, v(DATPERF_RIGIDIZADOR_HORIZONTAL), R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    case DEFPERF_DOBLETE_ASIMETRICA_ARMADA: {
        const double h = v(DATPERF_CANTO), b1 = v(DATPERF_ANCHO_ALA_1), b2 = v(DATPERF_ANCHO_ALA_2);
        const double bs = v(DATPERF_ESPESOR_ALA_SUPERIOR), bi = v(DATPERF_ESPESOR_ALA_INFERIOR);
        // The offsets centre the narrower flange on the wider one; one of them is 0. With a top
        // flange of 200 and a bottom one of 300, o1 is 50 and o2 is 0.
        const double o1 = b2 > b1 ? (b2 - b1) / 2. : 0., o2 = b2 > b1 ? 0. : (b1 - b2) / 2.;
        linea(DATPERF_CANTO, ex, 0., ex, h, R);
        linea(DATPERF_ANCHO_ALA_1, o1, h, o1 + b1, h, L);
        linea(DATPERF_ANCHO_ALA_2, o2, 0., o2 + b2, 0., R);
        linea(DATPERF_ESPESOR_ALA_SUPERIOR, o1, h - bs, o1, h, L);
        linea(DATPERF_ESPESOR_ALA_INFERIOR, o2, 0., o2, bi, L);
        textos[0] = DATPERF_ESPESOR_ALMA;
        break;
    }
    case DEFPERF_PERFIL_GENERICO:
        // With no outline to measure, these four data are given as texts under the symbol.
        textos[0] = DATPERF_AREA;
        textos[1] = DATPERF_INERCIA_Y;
        textos[2] = DATPERF_INERCIA_Z;
        textos[3] = DATPERF_INERCIA_TORSION;
        break;
    case DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO: {
        const double h = v(DATPERF_CANTO), b = v(DATPERF_ANCHO_ALA), a = v(DATPERF_RIGIDIZADOR);
        // The web's run is what the lips and the top flange leave of the total width, shared by
        // both sides: (200 - 2 * 30 - 80) / 2 = 30.
        const double bh = v(DATPERF_ANCHO_HORIZONTAL), m = (bh - 2. * a - b) / 2.;
        linea(DATPERF_CANTO, bh, 0., bh, h, R);
        linea(DATPERF_ANCHO_ALA, a + m, h, a + m + b, h, L);
        linea(DATPERF_RIGIDIZADOR, 0., 0., a, 0., R);
        // Must come after the lip's line: it starts at lim->ymin, below that line, so the two
        // don't fall on each other at the bottom.
        linea(DATPERF_ANCHO_HORIZONTAL, 0., lim->ymin, bh, lim->ymin, R);
        textos[0] = DATPERF_ESPESOR;
        textos[1] = DATPERF_RADIO;
        break;
    }
    default: ERROR_INTERNO(); return;
    }

    // Done for types without texts too, so their legend also keeps this distance from the lines.
    lim->ymin -= BAJADA_TEXTOS;   // the gap before the first text
    // Each text lowers lim->ymin, so the order of the array is the order from top to bottom.
    for (int k : textos)
        if (k >= 0) anyade_texto(cotas, lim, tipo, datos, k);
}

array_t *dibperf_cotas(uint16_t tipo_perfil, const array_t *datos, struct limites_t *lim)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL || tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) {
        // Bad arguments give an empty array and not NULL, so callers can go through it and destroy
        // it as usual. The limits aren't touched, and calculados tells them that there is nothing.
        if (tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) ERROR_INTERNO();
        return arr_Crear(0, elem_PUNTERO, 0);
    }
    struct limites_t propios = limites_vacios();
    // The layout reads the limits as it goes, so it needs some even when the caller doesn't want
    // them.
    if (lim == NULL) lim = &propios;
    // One slot per datum, at the datum's own index. A slot without an item stays NULL, so whoever
    // goes through the array has to test for it.
    array_t *cotas = arr_Crear(num_cotas(tipo_perfil), elem_PUNTERO, 0);
    if (!extension_perfil(tipo_perfil, datos, lim)) return cotas;
    cotas_del_tipo(tipo_perfil, datos, cotas, lim);
    if (tipo_perfil != DEFPERF_PERFIL_GENERICO) {   // room for the legend
        char leyenda[DIBPERF_MAX_TEXTO + 1];
        texto_leyenda(leyenda, sizeof leyenda);
        double x, y;
        // Only the room is reserved here; dibperf_dibuja_cotas draws the legend. Being the last
        // text, its bottom becomes lim->ymin, and that is where the drawing puts it.
        reserva_texto(lim, longitud_texto(leyenda), &x, &y);
    }
    return cotas;
}

// For callers that want the items and not the limits. The array is theirs to release, with
// dibperf_libera_cota for its items.
array_t *dibperf_cotas_perfil(uint16_t tipo_perfil, const array_t *datos)
{
    struct limites_t lim = limites_vacios();
    return dibperf_cotas(tipo_perfil, datos, &lim);
}

/* ---------------------------------------------------------------- limits */

static void da_limites(const struct limites_t *lim, double *ox, double *oy, double *ex, double *ey)
{
    ASERTO_PUNTERO(ox);
    ASERTO_PUNTERO(oy);
    ASERTO_PUNTERO(ex);
    ASERTO_PUNTERO(ey);
    // Each pointer is tested on its own, so one that is NULL doesn't keep the others from being
    // filled.
    if (ox != NULL) *ox = lim->xmin;
    if (oy != NULL) *oy = lim->ymin;
    if (ex != NULL) *ex = lim->xmax;
    if (ey != NULL) *ey = lim->ymax;
}

void dibperf_extension_con_cotas(uint16_t tipo_perfil, const array_t *datos, double *ox, double *oy, double *ex,
                                 double *ey)
{
    struct limites_t lim = limites_vacios();
    // The extent depends on the texts and on where each line ends up, so the whole layout is made
    // and then thrown away.
    array_t *cotas = dibperf_cotas(tipo_perfil, datos, &lim);
    arr_DestruirPunteros(cotas, dibperf_libera_cota);
    // When nothing was added the limits are still inside out at DBL_MAX; the caller gets zeros
    // instead.
    if (lim.calculados == 0) lim = {0., 0., 0., 0., 0};
    da_limites(&lim, ox, oy, ex, ey);
}

void dibperf_limites_perfil(uint16_t tipo_perfil, const array_t *datos, double *ox, double *oy, double *ex,
                            double *ey)
{
    ASERTO_PUNTERO(datos);
    struct limites_t lim = limites_vacios();
    // The limits of the bare outline, without lines or texts. The NULL test comes first, so the
    // data aren't read in that case.
    if (datos == NULL || !extension_perfil(tipo_perfil, datos, &lim)) lim = {0., 0., 0., 0., 0};
    da_limites(&lim, ox, oy, ex, ey);
}

/* ---------------------------------------------------------------- drawing */

static void dibuja_generico(vplan_salida_t *salida)
{
    // The symbol is drawn with fixed coordinates that fill LADO_GENERICO; changing that constant
    // alone would not resize it. The arrowheads are two strokes, 0.007 back along the axis and
    // 0.0028 to each side.
    vplan_linea(salida, 0., 0.07, 0.14, 0.07);
    vplan_linea(salida, 0.14, 0.07, 0.133, 0.0728);
    vplan_linea(salida, 0.14, 0.07, 0.133, 0.0672);
    vplan_texto(salida, "Y", 0.14, 0.063, 9, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO, 1., 0., 0);
    vplan_linea(salida, 0.07, 0., 0.07, 0.14);
    vplan_linea(salida, 0.07, 0.14, 0.0672, 0.133);
    vplan_linea(salida, 0.07, 0.14, 0.0728, 0.133);
    vplan_texto(salida, "Z", 0.077, 0.14, 7, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO, 1., 0., 0);
    static const double contorno[][2] = {{0.028, 0.042}, {0.035, 0.077}, {0.035, 0.098}, {0.084, 0.112},
                                         {0.112, 0.07},  {0.098, 0.042}, {0.056, 0.028}};
    const int n = (int)(sizeof contorno / sizeof contorno[0]);
    for (int i = 0; i < n; i++) {
        // The remainder joins the last of the seven points to the first and closes the outline.
        const int j = (i + 1) % n;
        vplan_linea(salida, contorno[i][0], contorno[i][1], contorno[j][0], contorno[j][1]);
    }
}

// The variable-depth I drawn with the depth b + 2 e1; its web faces dashed.
static void dibuja_doblete_canto_variable(vplan_salida_t *salida, const array_t *datos)
{
    const uint16_t t = DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE;
    const double b = valor(t, datos, DATPERF_ANCHO_ALA), e = valor(t, datos, DATPERF_ESPESOR_ALMA);
    const double e1 = valor(t, datos, DATPERF_ESPESOR_ALA);
    ASERTO(e > 0.00005 && e1 > 0.00005 && b > e);
    // H is the height given by caja_perfil, so the drawing fills its box. A flange of 200, a web
    // of 8 and a thickness of 10 give H 220 and web faces at 96 and 104.
    const double H = b + 2. * e1, xi = (b - e) / 2., xd = (b + e) / 2.;
    // The outlines of the two flanges, left open between xi and xd on their inner sides, where the
    // web joins them.
    const double solidas[][4] = {{0., 0., b, 0.},           {b, 0., b, e1},         {b, e1, xd, e1},
                                 {xd, H - e1, b, H - e1},   {b, H - e1, b, H},      {b, H, 0., H},
                                 {0., H, 0., H - e1},       {0., H - e1, xi, H - e1}, {xi, e1, 0., e1},
                                 {0., e1, 0., 0.}};
    for (const auto &s : solidas) vplan_linea(salida, s[0], s[1], s[2], s[3]);
    vplan_pon_tipo_linea(salida, 1);
    vplan_linea(salida, xd, e1, xd, H - e1);
    vplan_linea(salida, xi, H - e1, xi, e1);
    // Back to the continuous line, or whatever is drawn next on this output would come out dashed.
    vplan_pon_tipo_linea(salida, 0);
}

void dibperf_dibuja_perfil(vplan_salida_t *salida, uint16_t tipo_perfil, const array_t *datos, BYTE capa)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    if (tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) {
        ERROR_INTERNO();
        return;
    }
    vplan_pon_capa(salida, capa);
    if (tipo_perfil == DEFPERF_PERFIL_GENERICO) {
        dibuja_generico(salida);
        return;
    }
    if (tipo_perfil == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE) {
        dibuja_doblete_canto_variable(salida, datos);
        return;
    }
    // The types left have a contour worked out from their data. The contour is this function's to
    // free, and when there is none nothing is drawn.
    Cnt2D *cnt = puntperf_contorno_perfil(tipo_perfil, datos, 28, CIERTO);
    if (cnt == NULL) return;
    for (uint32_t i = 0; i < Cnt2D_GetNumPoligonos(cnt); i++) {
        const uint32_t n = Cnt2D_Plg2D_GetNumPuntos(cnt, i);
        for (uint32_t j = 0; j < n; j++) {
            double x1, y1, x2, y2;
            Cnt2D_Plg2D_GetPunto(cnt, i, j, &x1, &y1);
            // The last point is joined to the first. A polygon without points never gets here, so
            // n isn't 0 in the remainder.
            Cnt2D_Plg2D_GetPunto(cnt, i, (j + 1) % n, &x2, &y2);
            vplan_linea(salida, x1, y1, x2, y2);
        }
    }
    Cnt2D_Libera(cnt);
}

// dibperf_dibuja_cota: a line with the segment dimensioning, a text at its
// first point.
static void dibuja_cota(vplan_salida_t *salida, const cota_t *c, uint16_t tipo, uint16_t indice, double v)
{
    // v is used only by text items; a line writes the length between its own ends, whatever v is.
    if (c->es_texto) {
        char texto[DIBPERF_MAX_TEXTO + 1];
        dibperf_texto_dato(defperf_tipo_dato_real_indice(tipo, indice), v, texto, sizeof texto);
        vplan_texto(salida, texto, c->x_ini, c->y_ini, 7, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO, 1., 0., 0);
    } else {
        // These arguments have to match the ones in extension_cota_lineal, which reserved the room
        // for this line.
        vplan_acota_segmento(salida, c->x_ini, c->y_ini, c->x_fin, c->y_fin, c->lado ? 1 : 0, SEPARACION_COTA, 0,
                             DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO, UNIDAD_COTA, DECIMALES_COTA, TRAZO_COTA,
                             TRAZO_COTA, 1, 0, NULL, POS_CENTRO, VCOTA_TRAZOS, CIERTO);
    }
}

void dibperf_dibuja_cotas(vplan_salida_t *salida, uint16_t tipo_perfil, const array_t *datos, array_t **cotasPerfil,
                          BYTE capa)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return;
    if (cotasPerfil != NULL) {
        ASERTO_TEXTO(*cotasPerfil == NULL, "*cotasPerfil == NULL");
        // The caller has to pass a pointer that is NULL. With an array already there nothing is
        // drawn, as overwriting it would lose its items.
        if (*cotasPerfil != NULL) return;
    }
    struct limites_t lim = limites_vacios();
    array_t *cotas = dibperf_cotas(tipo_perfil, datos, &lim);
    vplan_pon_capa(salida, capa);
    for (uint16_t i = 0; i < arr_GetNumElementos(cotas); i++) {
        const cota_t *c = (const cota_t *)arr_GetPuntero(cotas, i);
        // Item i belongs to datum i, so the same index reads the value. Slots without an item are
        // passed over.
        if (c != NULL) dibuja_cota(salida, c, tipo_perfil, i, arr_GetDouble(datos, i));
    }
    // calculados is 0 when the type was refused, and then there is no place for a legend.
    if (tipo_perfil != DEFPERF_PERFIL_GENERICO && lim.calculados) {
        char leyenda[DIBPERF_MAX_TEXTO + 1];
        texto_leyenda(leyenda, sizeof leyenda);
        // Centred over lim.ymin, the bottom of the box that dibperf_cotas reserved for this same
        // text.
        vplan_texto(salida, leyenda, (lim.xmin + lim.xmax) / 2., lim.ymin, 2, DIBPERF_ALTO_TEXTO, DIBPERF_ALTO_TEXTO,
                    1., 0., 0);
    }
    // The array goes to the caller if he asked for it, to be used for picking and for drawing
    // single items again; otherwise it ends here.
    if (cotasPerfil != NULL)
        *cotasPerfil = cotas;
    else
        arr_DestruirPunteros(cotas, dibperf_libera_cota);
}

// Draws one item again in a given colour from the array kept by the caller. The value comes apart
// from the data, so a text can show one that isn't stored in them. Layer and colour stay set on
// the output afterwards.
void dibperf_dibuja_cota_color(vplan_salida_t *salida, const array_t *cotas, uint16_t indice, uint16_t tipo_perfil,
                               double v, BYTE capa, BYTE color)
{
    ASERTO_PUNTERO(cotas);
    ASERTO(color <= 16);
    // The index is checked against the array before its slot is read; a slot can still be NULL,
    // which is tested next.
    if (cotas == NULL || color > 16 || indice >= arr_GetNumElementos(cotas)) return;
    const cota_t *c = (const cota_t *)arr_GetPuntero(cotas, indice);
    ASERTO_PUNTERO(c);
    if (c == NULL) return;
    vplan_pon_capa(salida, capa);
    vplan_pon_color(salida, color);
    dibuja_cota(salida, c, tipo_perfil, indice, v);
}

/* ---------------------------------------------------------------- picking */

void dibperf_segmento_referencia(const cota_t *c, double *x1, double *y1, double *x2, double *y2)
{
    // A text's y is its top, so half the height is taken off to get a segment through the middle
    // of the letters.
    if (c->es_texto) {
        *x1 = c->x_ini;
        *y1 = c->y_ini - DIBPERF_ALTO_TEXTO / 2.;
        *x2 = c->x_fin;
        *y2 = c->y_fin - DIBPERF_ALTO_TEXTO / 2.;
        return;
    }
    const double l = hypot(c->x_fin - c->x_ini, c->y_fin - c->y_ini);
    // The same direction as in anyade_cota: an item of no length gets no offset and its segment is
    // a single point.
    const double co = l > 0. ? (c->x_fin - c->x_ini) / l : 0., se = l > 0. ? (c->y_fin - c->y_ini) / l : 0.;
    const double sg = c->lado ? 1. : -1.;
    // The segment lies on the side of the dimension line but nearer, at 0.015 against 0.025, so it
    // falls between the profile and the line. For an edge going up at x = 0 with lado set it
    // stands at x = -0.015.
    const double nx = -se * sg * LADO_REFERENCIA, ny = co * sg * LADO_REFERENCIA;
    *x1 = c->x_ini + nx;
    *y1 = c->y_ini + ny;
    *x2 = c->x_fin + nx;
    *y2 = c->y_fin + ny;
}

// Gives the index of the nearest item however far away it is, so a caller who wants a maximum
// distance has to check it himself. USHRT_MAX means that the array had no items.
uint16_t dibperf_cota_mas_proxima(const array_t *cotas, double x, double y)
{
    uint16_t indCotaMin = USHRT_MAX;
    double dmin = DBL_MAX;
    const uint32_t n = cotas != NULL ? arr_GetNumElementos(cotas) : 0;
    // Stops short of USHRT_MAX, so an index always fits the result and is never taken for the
    // value that means none.
    for (uint32_t i = 0; i < n && i < USHRT_MAX; i++) {
        const cota_t *c = (const cota_t *)arr_GetPuntero(cotas, i);
        if (c == NULL) continue;
        double x1, y1, x2, y2, xp, yp;
        dibperf_segmento_referencia(c, &x1, &y1, &x2, &y2);
        const double d = mt_distancia_punto_segmento(x, y, x1, y1, x2, y2, &xp, &yp);
        // Strictly less, so of two items at the same distance the one with the lower index wins.
        if (d < dmin) {
            dmin = d;
            indCotaMin = (uint16_t)i;
        }
    }
    ASERTO(indCotaMin < USHRT_MAX);
    return indCotaMin;
}
