// grafmat.cpp - the stress-strain laws of a job's materials (grafmat.h).
#include "grafmat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "acero.h"
#include "atrib.h"
#include "convers.h"
#include "datmater.h"
#include "primitiv.h"
#include "velkconf.h"

// Draws small stress-strain and strain-profile diagrams of a job's concretes and steels on the
// current drawing window. Each diagram refuses bad arguments, saves the ink, fixes the world
// window with ventana, draws axis, curve, dashed guides and labels through grafmat_a_pixel, then
// restores ink and line type. The window, the last curve and its labels are file statics shared by
// all diagrams, so ventana must run before any drawing or pixel-size helper, and one diagram
// overwrites the data of the one before. The two grafica functions only choose the strains for a
// section 0.6 deep or less simple limits and pass them on to the diagrama functions.
#define COLOR_EJE 1
#define COLOR_CURVA 4
#define COLOR_GUIA 7
#define LINEA_CONTINUA 0xFFFF
#define LINEA_DISCONTINUA 0xF0F0
#define PASO_PIXELS 2
#define TIPO_TENSION 5   // the stress kind of the unit table
#define DEFORMACION_PICO 0.002

// The world window on the pixel rectangle.
static double s_x0, s_x1, s_y0, s_y1;
// Holds the caller's rectangle already shrunk by half a text height at top and bottom, not the
// rectangle as passed.
static rect16_t s_rect;
static std::vector<std::pair<double, double>> s_curva;
static std::vector<std::string> s_etiquetas;

// The reference is to the shared vector, so its contents change with the next diagram; copy it to
// compare two curves.
const std::vector<std::pair<double, double>> &grafmat_ultima_curva(void) { return s_curva; }
const std::vector<std::string> &grafmat_ultimas_etiquetas(void) { return s_etiquetas; }

// Starts from *rect at every call, so a second call for the same diagram does not shrink the
// rectangle twice. An empty or reversed range becomes 1.0 wide, which keeps the divisions in
// grafmat_a_pixel from dividing by zero. The half text height left free above and below gives room
// for labels at the extremes.
static void ventana(const rect16_t *rect, int16_t altoTexto, double x0, double x1, double y0, double y1)
{
    s_rect = *rect;
    s_rect.top = (int16_t)(s_rect.top + altoTexto / 2);
    s_rect.bottom = (int16_t)(s_rect.bottom - altoTexto / 2);
    s_x0 = x0;
    s_x1 = x1 > x0 ? x1 : x0 + 1.0;
    s_y0 = y0;
    s_y1 = y1 > y0 ? y1 : y0 + 1.0;
}

// Uses whatever window ventana set last. Pixel rows grow downwards, so y is subtracted from the
// bottom: in a window 0 to 200 over rows 10 to 110, y = 50 falls on row 110 - 25 = 85.
void grafmat_a_pixel(double x, double y, int16_t *px, int16_t *py)
{
    const double ancho = s_rect.right - s_rect.left, alto = s_rect.bottom - s_rect.top;
    *px = (int16_t)std::lround(s_rect.left + (x - s_x0) / (s_x1 - s_x0) * ancho);
    *py = (int16_t)std::lround(s_rect.bottom - (y - s_y0) / (s_y1 - s_y0) * alto);
}

// World units of n pixels up.
static double pixels_y(double n) { return n * (s_y1 - s_y0) / std::max(1, s_rect.bottom - s_rect.top); }
// The width is taken as at least one pixel. As ventana never leaves an empty range, the result for
// a positive n is positive, and the sampling loops that step by it come to an end.
static double pixels_x(double n) { return n * (s_x1 - s_x0) / std::max(1, s_rect.right - s_rect.left); }

static void linea(double x1, double y1, double x2, double y2)
{
    int16_t a, b, c, d;
    grafmat_a_pixel(x1, y1, &a, &b);
    grafmat_a_pixel(x2, y2, &c, &d);
    d_linea(a, b, c, d);
}

static void texto(double x, double y, int16_t alineacion, const char *t)
{
    int16_t px, py;
    grafmat_a_pixel(x, y, &px, &py);
    d_TextoAlineado(px, py, alineacion, t, NULL, NULL);
}

// The axis from x0 to x1 at y = 0 and its label (a plot-font sign and a letter).
static void eje(double x0, double x1, const char *etiqueta)
{
    gcolor(COLOR_EJE);
    glinea(LINEA_CONTINUA);
    linea(x0, 0.0, x1, 0.0);
    texto(x0, 0.0, 15, etiqueta);
}

// Vertical dashed line from the axis to a point of the curve. It goes back to the continuous line
// itself, since the caller may draw solid lines next, but it leaves the guide colour set.
static void guia(double x, double y)
{
    gcolor(COLOR_GUIA);
    glinea(LINEA_DISCONTINUA);
    linea(x, 0.0, x, y);
    glinea(LINEA_CONTINUA);
}

// Two value labels with format f; values × escala × 10 in the user's unit.
static void etiquetas(double x1, double s1, double x2, double s2, double t, const char *f, double escala)
{
    // The first label takes the first alignment of each pair and the second label the second, so
    // the order of the arguments decides how each text sits on its point.
    const double s[2] = {s1, s2}, x[2] = {x1, x2};
    const int16_t alto[2] = {15, 13}, arriba[2] = {12, 10}, abajo[2] = {9, 7};
    for (int k = 0; k < 2; k++) {
        // A zero stress gets no label and no entry in s_etiquetas, so that vector may hold fewer
        // than two texts.
        if (s[k] == 0.0) continue;
        char v[48];
        snprintf(v, sizeof v, f, conv_convierte(1, TIPO_TENSION, s[k] * escala * 10.0));
        s_etiquetas.push_back(v);
        // t is one text height in world units. From 1.5 heights up the label goes halfway along
        // the guide; a shorter value has no room there, so its label goes at the end of the guide,
        // on the positive or negative side according to its sign.
        if (std::fabs(s[k]) >= 1.5 * t) texto(x[k], s[k] / 2, alto[k], v);
        else texto(x[k], s[k], s[k] >= 0 ? arriba[k] : abajo[k], v);
    }
}

// Steel stresses get one decimal fewer than concrete ones in either system, and unit system 2 gets
// one decimal more than the others.
static const char *formato(BOOL acero)
{
    const BOOL sistema1 = Internacional.sistema_unidades != 2;
    if (acero) return sistema1 ? "%.0f" : "%.1f";
    return sistema1 ? "%.1f" : "%.2f";
}

/* ---------------------------------------------------------------- concrete */

static double fcd(uint16_t indHorm, BOOL pilares)
{
    // Reads the record without checking the index, so callers must have compared indHorm with
    // numHorms first.
    const hormigon_t &h = DatMater.hormigon[indHorm];
    double f = h.fck / h.gamma_c * DatMater.coefMultFcd_parabola_rect;
    if (pilares) f *= DatMater.coefReductor_resistencia_horm_pilares;
    return f;
}

// Also turns the ±DBL_MAX marks used for uniform strain into the nearest edge of the section.
static double limita(double v, double a, double b) { return std::max(a, std::min(b, v)); }

// Parabola up to strain 0.002 and constant stress f beyond it, with no stress at or below zero
// strain. h must not be zero, because the strain at y is interpolated over 2h.
double grafmat_tension_hormigon(double h, double e1, double e2, uint16_t indHorm, BOOL pilares, double y)
{
    if (indHorm >= DatMater.numHorms) return 0.0;
    const double f = fcd(indHorm, pilares), d = 2 * h;
    // Uniform strain is handled apart because the depths below divide by e2 - e1. A strain of
    // 0.001 gives f × (1 - 0.5²) = 0.75 f.
    if (e1 == e2) {
        if (e2 >= DEFORMACION_PICO) return f;
        if (e2 > 0) return f * (1 - std::pow((DEFORMACION_PICO - e2) / DEFORMACION_PICO, 2));
        return 0.0;
    }
    // x0 is the depth of zero strain and xr the depth where the strain reaches 0.002; either may
    // lie outside the section. With h = 0.3, e1 = 0 and e2 = 0.0035, x0 is 0 and xr is 0.002 /
    // 0.0035 × 0.6 = 0.343.
    const double x0 = -e1 / (e2 - e1) * d, xr = (DEFORMACION_PICO - e1) / (e2 - e1) * d;
    const double e = e1 + (e2 - e1) * y / d;   // the strain at y
    if (e <= 0) return 0.0;
    if (e >= DEFORMACION_PICO) return f;
    // u goes from 1 at the neutral depth to 0 at the peak, whichever edge is the more compressed,
    // so the one formula serves both slopes. Halfway between them u = 0.5 and the stress is 0.75
    // f.
    const double u = (y - xr) / (x0 - xr);
    return f * (1 - u * u);
}

void grafmat_diagrama_hormigon(struct vplan_salida_t *, const rect16_t *rect, double h, double e1, double e2,
                               uint16_t indHorm, BOOL pilares, int16_t altoTexto)
{
    // Returning before anything is cleared leaves the curve and labels of the previous diagram in
    // place.
    if (rect == NULL || indHorm >= DatMater.numHorms) return;
    const int16_t tinta = gcolor_actual();
    s_curva.clear();
    s_etiquetas.clear();
    const double d = 2 * h;
    double x0;
    // With equal strains there is no neutral depth; the mark -DBL_MAX stands for a section wholly
    // compressed and DBL_MAX for one without compression.
    if (e1 != e2) x0 = -e1 / (e2 - e1) * d;
    else x0 = e2 > 0 ? -DBL_MAX : DBL_MAX;
    const char signo[3] = {(char)0xE5, 'c', '\0'};
    if (DatMater.tipo_norma == TIPO_TA) {
        // linear: the stress grows from the neutral depth to e2 × Ec at 2h
        const double smax = e2 * DatMater.hormigon[indHorm].Ec;
        const double a = std::max(0.0, x0);
        ventana(rect, altoTexto, 0.0, d, 0.0, x0 == DBL_MAX ? d : smax);
        eje(0.0, d, signo);
        if (x0 != DBL_MAX) {
            const double sa = (a - x0) * smax / (d - x0);
            gcolor(COLOR_CURVA);
            linea(a, sa, d, smax);
            s_curva = {{a, sa}, {d, smax}};
            guia(d, smax);
            guia(a, sa);
            etiquetas(d, smax, a, sa, pixels_y(altoTexto), formato(FALSO), 1.0);
        }
    } else {
        const double f = fcd(indHorm, pilares);
        double xr;
        if (e1 != e2) xr = (DEFORMACION_PICO - e1) / (e2 - e1) * d;
        else xr = e2 >= DEFORMACION_PICO ? -DBL_MAX : DBL_MAX;
        // a is the neutral depth and b the depth of the 0.002 strain, both held within the
        // section. a <= b when the strain grows towards 2h, and a >= b when it grows towards the
        // top.
        const double a = limita(x0, 0.0, d), b = limita(xr, 0.0, d);
        auto sigma = [&](double y) { return grafmat_tension_hormigon(h, e1, e2, indHorm, pilares, y); };
        const double J = sigma(b), K = sigma(a);
        const BOOL comprimida = (a < d || b < d) && (a > 0 || b > 0) && !(e1 <= 0 && e2 <= 0);
        ventana(rect, altoTexto, -0.2 * h, 2.2 * h, comprimida ? std::min(K, 0.0) : 0.0, comprimida ? J : 2.2 * h);
        eje(-0.2 * h, 2.2 * h, signo);
        if (comprimida) {
            gcolor(COLOR_CURVA);
            // The parabola is drawn as short chords of PASO_PIXELS pixels each, so its smoothness
            // does not depend on the section depth.
            const double paso = pixels_x(PASO_PIXELS);
            const double desde = std::min(a, b), hasta = std::max(a, b);
            double px = desde, py = sigma(desde);
            s_curva.push_back({px, py});
            for (double y = desde + paso; y < hasta; y += paso) {
                const double s = sigma(y);
                linea(px, py, y, s);
                s_curva.push_back({y, s});
                px = y;
                py = s;
            }
            // The last chord ends on the exact limit, which the stepping would seldom hit; that
            // limit is b when a <= b and a otherwise, hence the choice between J and K.
            const double fin_s = a <= b ? J : K;
            linea(px, py, hasta, fin_s);
            s_curva.push_back({hasta, fin_s});
            if (a <= b) {
                if (b < d) {
                    linea(b, f, d, f);
                    s_curva.push_back({d, f});
                }
                guia(d, J);
                guia(a, K);
            } else {
                if (b > 0) {
                    linea(0.0, f, b, f);
                    // Inserted at the front so that the points stay in order of increasing depth,
                    // although the flat part is drawn last.
                    s_curva.insert(s_curva.begin(), {0.0, f});
                }
                guia(0.0, J);
                guia(a, K);
            }
            etiquetas(a <= b ? d : 0.0, J, a, K, pixels_y(altoTexto), formato(FALSO), 1.0);
        }
    }
    glinea(LINEA_CONTINUA);
    gcolor(tinta);
}

void grafmat_grafica_hormigon(struct vplan_salida_t *salida, const rect16_t *rect, uint16_t indHorm, BOOL pilares,
                              int16_t altoTexto)
{
    if (indHorm >= DatMater.numHorms) return;
    if (DatMater.tipo_norma == TIPO_TA) {
        const hormigon_t &h = DatMater.hormigon[indHorm];
        double s = h.fck / h.gamma_c;
        if (pilares) s *= DatMater.coefReductor_resistencia_horm_pilares;
        // The strain is s / Ec, and the linear branch multiplies it by Ec again, so the line ends
        // at s: 100 / 200000 = 0.0005, × 200000 = 100. The column reduction is already in s, and
        // that branch does not read pilares, hence FALSO.
        grafmat_diagrama_hormigon(salida, rect, 0.3, 0.0, s / h.Ec, indHorm, FALSO, altoTexto);
    } else {
        grafmat_diagrama_hormigon(salida, rect, 0.3, 0.0, dimhorm_deform_max_hormigon(DatMater.normaHorm), indHorm,
                                  pilares, altoTexto);
    }
}

/* ---------------------------------------------------------------- steel */

double grafmat_tension_acero(uint16_t indHorm, uint16_t indAcero, double deformacion)
{
    if (indAcero >= DatMater.numAceros || indHorm >= DatMater.numHorms) return 0.0;
    // The division by 10 is undone by etiquetas, which multiplies by 10 before converting to the
    // user's unit.
    return dmater_tension_barra(BARR_BARRAS, indAcero, indHorm, deformacion, DatMater.tipo_norma, NULL) / 10.0;
}

void grafmat_diagrama_acero(struct vplan_salida_t *, const rect16_t *rect, double h, double ea, double eb,
                            uint16_t indHorm, uint16_t indAcero, int16_t altoTexto)
{
    if (rect == NULL || indAcero >= DatMater.numAceros || indHorm >= DatMater.numHorms) return;
    const int16_t tinta = gcolor_actual();
    s_curva.clear();
    s_etiquetas.clear();
    const double d = 2 * h;
    const double sa = grafmat_tension_acero(indHorm, indAcero, ea), sb = grafmat_tension_acero(indHorm, indAcero, eb);
    // The bottom of the range comes from sa alone and the top from sb alone, so it fits strains
    // that rise from ea to eb.
    const double y0 = std::min(sa, 0.0), y1 = std::max(sb, 0.0);
    ventana(rect, altoTexto, -0.2 * h, 2.2 * h, y0, y1);
    // When the stress at the start is small its label sits by the axis, so the window is extended
    // one text height downwards. The first ventana call is needed because pixels_y depends on the
    // range: 4000 over 100 pixels makes a 10 pixel text 400 high, and with sa = 0 the bottom moves
    // to -400.
    if (std::fabs(sa) < 1.5 * pixels_y(altoTexto)) ventana(rect, altoTexto, -0.2 * h, 2.2 * h, y0 - pixels_y(altoTexto), y1);
    const char signo[3] = {(char)0xE5, 's', '\0'};
    eje(-0.2 * h, 2.2 * h, signo);
    gcolor(COLOR_CURVA);
    const double paso = pixels_x(PASO_PIXELS);
    double px = 0.0, py = sa;
    s_curva.push_back({px, py});
    for (double x = paso; x < d; x += paso) {
        // Linear between the ends: with ea = -0.01, eb = 0.0035 and d = 0.6, the strain at x = 0.3
        // is -0.00325.
        const double e = (x * eb + (d - x) * ea) / d;
        const double s = grafmat_tension_acero(indHorm, indAcero, e);
        linea(px, py, x, s);
        s_curva.push_back({x, s});
        px = x;
        py = s;
    }
    linea(px, py, d, sb);
    s_curva.push_back({d, sb});
    guia(d, sb);
    guia(0.0, sa);
    etiquetas(0.0, sa, d, sb, pixels_y(altoTexto), formato(CIERTO), 1.0);
    glinea(LINEA_CONTINUA);
    gcolor(tinta);
}

void grafmat_grafica_acero(struct vplan_salida_t *salida, const rect16_t *rect, uint16_t indHorm, uint16_t indAcero,
                           int16_t altoTexto)
{
    // Needed here because the steel's record is read below; indHorm is only passed on and is
    // checked by grafmat_diagrama_acero.
    if (indAcero >= DatMater.numAceros) return;
    double ea, eb;
    if (DatMater.tipo_norma == TIPO_TA) {
        const acero_t &a = DatMater.acero[indAcero];
        // The design strain fyk / γs / Es: 4200 / 1.0 / 2100000 gives 0.002, so the diagram runs
        // from -0.002 to 0.002.
        eb = a.fyk / a.gamma_s / a.Es;
        ea = -eb;
    } else {
        ea = dimhorm_deform_min_barras(DatMater.normaHorm);
        eb = dimhorm_deform_max_hormigon(DatMater.normaHorm);
    }
    grafmat_diagrama_acero(salida, rect, 0.3, ea, eb, indHorm, indAcero, altoTexto);
}

/* ---------------------------------------------------------------- strains */

void grafmat_diagrama_deformaciones(struct vplan_salida_t *, const rect16_t *rect, double h, double e1, double e2,
                                    int16_t altoTexto)
{
    if (rect == NULL) return;
    const int16_t tinta = gcolor_actual();
    s_curva.clear();
    s_etiquetas.clear();
    // Zero is included so that the axis is in the window even when both strains have the same
    // sign.
    const double menor = std::min({e1, e2, 0.0}), mayor = std::max({e1, e2, 0.0});
    ventana(rect, altoTexto, -1.1 * h, 1.1 * h, menor, mayor);
    // Leaves one text height below the axis when there is little or no negative strain. Unlike in
    // the stress diagrams, x runs from -h to h here.
    if (std::fabs(menor) < pixels_y(altoTexto)) ventana(rect, altoTexto, -1.1 * h, 1.1 * h, menor - pixels_y(altoTexto), mayor);
    const char signo[3] = {(char)0xEE, ' ', '\0'};
    eje(-1.1 * h, 1.1 * h, signo);
    gcolor(COLOR_CURVA);
    linea(-h, e1, h, e2);
    s_curva = {{-h, e1}, {h, e2}};
    guia(-h, e1);
    guia(h, e2);
    // strains are labelled in thousandths, not converted
    const double t = pixels_y(altoTexto);
    const double s[2] = {e1, e2}, x[2] = {-h, h};
    const int16_t alto[2] = {15, 13}, arriba[2] = {12, 10}, abajo[2] = {9, 7};
    for (int k = 0; k < 2; k++) {
        if (s[k] == 0.0) continue;
        char v[48];
        // A strain of 0.0035 is written as 3.500.
        snprintf(v, sizeof v, "%.3f", s[k] * 1000.0);
        s_etiquetas.push_back(v);
        if (std::fabs(s[k]) >= 1.5 * t) texto(x[k], s[k] / 2, alto[k], v);
        else texto(x[k], s[k], s[k] >= 0 ? arriba[k] : abajo[k], v);
    }
    glinea(LINEA_CONTINUA);
    gcolor(tinta);
}
