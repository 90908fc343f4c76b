// dibudlog.cpp - the interpreter of dialog sketches.
#define MODULO_FUENTE "dibudlog (DIALOGOS)"

#include "dibudlog.h"

#include "atrib.h"

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <utility>

#include "bucledlg.h"
#include "defmath.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "plat_fuente.h"
#include "primitiv.h"
#include "veassert.h"

// Runs sketches by walking a string record in pairs and drawing each command through the active
// context. dd_DibujaCadenasDlog loads the record, dd_DibujaCadenas sets up the state and loops,
// and ejecuta parses each argument, converts it with px and py and draws. The commands talk to
// each other through the variables below: one sets the thickness, origin or current point and
// later ones use it. The text table has to be set with dd_PonTextos before a sketch with texts
// runs. The current point is updated even when there is no context to draw on.
static int32_t s_x = 0, s_y = 0;              // current point, pixels
static int32_t s_origen_x = 0, s_origen_y = 0;
static BOOL s_fijo = FALSO;
static int16_t s_grosor = 0;
static qdlog s_dlog = NULL;
static const char *const *s_textos = NULL;
static int16_t s_ntextos = 0;

void dd_FijaOrigen(int16_t fijar, double x, double y)
{
    if (fijar) {
        // The origin arrives in real cells and is kept in hundredths: the number 2.5 becomes 250,
        // whereas the text 2.5 inside a sketch reads as 205.
        s_origen_x = redondea_int(x * 100);
        s_origen_y = redondea_int(y * 100);
        s_fijo = CIERTO;
    } else {
        // The origin values stay as they are here; the next dd_DibujaCadenas zeroes them because
        // s_fijo is false.
        s_fijo = FALSO;
    }
}

void dd_PonTextos(const char *const *textos, int16_t n)
{
    s_textos = textos;
    // A NULL table or a negative count is stored as 0 texts, so the range check in texto() refuses
    // every index.
    s_ntextos = textos != NULL && n > 0 ? n : 0;
}

void dd_PuntoActual(int32_t *x, int32_t *y)
{
    *x = s_x;
    *y = s_y;
}

void dd_Reinicia(void)
{
    s_x = s_y = s_origen_x = s_origen_y = 0;
    s_fijo = FALSO;
    s_grosor = 0;
    s_dlog = NULL;
    s_textos = NULL;
    s_ntextos = 0;
}

/* ---------------------------------------------------------------- cells to pixels */

static BOOL pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }
// Integer arithmetic: with a font width of 8 on a screen of 500 rows or more, 250 hundredths give
// 250 * 8 / 100 + 8 = 28.
static int32_t px(int32_t x) { return (x + s_origen_x) * d_FONTX() / 100 + (pequenya() ? 6 : 8); }
static int32_t py(int32_t y)
{
    // A row is the font height plus a gap. With a font height of 16 on the larger screen it is 28
    // pixels, so 250 hundredths give 70 + 8 = 78.
    int32_t fila = d_FONTY() + (pequenya() ? 9 : 12);
    return (y + s_origen_y) * fila / 100 + (pequenya() ? 6 : 8);
}

// Reads n "a.b" numbers separated by commas; what is missing reads as 0.
static void lee_numeros(const char *t, int n, int32_t *v)
{
    // Zeroed beforehand because sscanf leaves the targets of unmatched fields untouched; this is
    // what makes a missing field read as 0.
    int a[8] = {0}, b[8] = {0};
    const char *f[] = {"%d.%d", "%d.%d,%d.%d", "%d.%d,%d.%d,%d.%d", "%d.%d,%d.%d,%d.%d,%d.%d"};
    // n picks the format and must be 1 to 4. With n = 2, the text 1.50,2 gives 150 and 200.
    sscanf(t, f[n - 1], &a[0], &b[0], &a[1], &b[1], &a[2], &b[2], &a[3], &b[3]);
    for (int k = 0; k < n; k++) v[k] = a[k] * 100 + b[k];
}

/* ---------------------------------------------------------------- drawing */

// A segment in the current graphic attributes, its last pixel included.
static void segmento(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (bucle_GetHDC() == NULL) return;
    greaplica();   // the pen of the current attributes on the active context
    d_linea(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2));
    d_Pixel(static_cast<int16_t>(x2), static_cast<int16_t>(y2));
}

static void linea(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    segmento(x1, y1, x2, y2);
    // Any thickness other than 0 adds the same single parallel segment, one pixel aside; its size
    // counts only in D_BORRAR.
    if (s_grosor == 0) return;
    if (x1 == x2) {
        int32_t d = y2 < y1 ? -1 : 1;
        segmento(x1 + d, y1, x2 + d, y2);
    } else {
        // The side depends on the direction of drawing: left to right adds the row y - 1, right to
        // left the row y + 1.
        int32_t d = x1 < x2 ? -1 : 1;
        segmento(x1, y1 + d, x2, y2 + d);
    }
}

// Length of an arrowhead on a dimension of d pixels: 6 from 14 up, and shorter below that so that
// two heads fit. For d = 10 it is 4.
static int32_t flecha(int32_t d) { return d < 14 ? (d - 2) / 2 : 6; }

static void texto(const char *arg, BOOL centrado)
{
    int n = 0, a[2] = {0}, b[2] = {0};
    sscanf(arg, "%d,%d.%d,%d.%d", &n, &a[0], &b[0], &a[1], &b[1]);
    ASERTO_TEXTO(s_textos != NULL, "(dibStrings) != NULL");
    // An index outside the table draws nothing and leaves the current point where it was.
    if (s_textos == NULL || n < 0 || n >= s_ntextos || s_textos[n] == NULL) return;
    int32_t x = a[0] * 100 + b[0], y = a[1] * 100 + b[1];
    // Centring moves the start left by half a cell per character: 6 characters take 300 hundredths
    // off x.
    if (centrado) x -= 50 * static_cast<int32_t>(strlen(s_textos[n]));
    s_x = px(x);
    s_y = py(y);
    if (bucle_GetHDC() == NULL) return;
    d_MueveA(static_cast<int16_t>(s_x), static_cast<int16_t>(s_y));
    d_TextoModo(s_textos[n], 0, PLAT_TRANSPARENT);   // in the current text attributes
}

static void ejecuta(const char *cmd, const char *arg)
{
    int32_t v[4];
    if (strcmp(cmd, "D_LINEA") == 0) {
        lee_numeros(arg, 4, v);
        linea(px(v[0]), py(v[1]), px(v[2]), py(v[3]));
        s_x = px(v[2]);
        s_y = py(v[3]);
    } else if (strcmp(cmd, "D_LINEATO") == 0) {
        lee_numeros(arg, 2, v);
        // The start is already in pixels and only the end is converted, so a D_ORIGEN between two
        // commands does not shift the point where the line begins.
        linea(s_x, s_y, px(v[0]), py(v[1]));
        s_x = px(v[0]);
        s_y = py(v[1]);
    } else if (strcmp(cmd, "D_SETCP") == 0) {
        lee_numeros(arg, 2, v);
        s_x = px(v[0]);
        s_y = py(v[1]);
    } else if (strcmp(cmd, "D_GROSOR") == 0) {
        short g;
        if (sscanf(arg, "%hd", &g) == 1) s_grosor = g;
    } else if (strcmp(cmd, "D_COTAH") == 0) {
        lee_numeros(arg, 3, v);
        // The argument order is x1, x2, y. The dimension line comes first, then an end tick of 4
        // pixels to each side, then two strokes for each arrowhead.
        int32_t X1 = px(v[0]), X2 = px(v[1]), Y = py(v[2]), a = flecha(X2 - X1);
        linea(X1, Y, X2, Y);
        linea(X1, Y - 4, X1, Y + 4);
        linea(X2, Y - 4, X2, Y + 4);
        linea(X1 + a, Y - a / 2, X1, Y);
        linea(X1 + a, Y + a / 2, X1, Y);
        linea(X2 - a, Y - a / 2, X2, Y);
        linea(X2 - a, Y + a / 2, X2, Y);
        s_x = X2;
        s_y = Y;
    } else if (strcmp(cmd, "D_COTAV") == 0) {
        lee_numeros(arg, 3, v);
        // Here the order is x, y1, y2, and the figure is the horizontal one with its axes
        // exchanged.
        int32_t X = px(v[0]), Y1 = py(v[1]), Y2 = py(v[2]), a = flecha(Y2 - Y1);
        linea(X, Y1, X, Y2);
        linea(X - 4, Y1, X + 4, Y1);
        linea(X - 4, Y2, X + 4, Y2);
        linea(X - a / 2, Y1 + a, X, Y1);
        linea(X + a / 2, Y1 + a, X, Y1);
        linea(X - a / 2, Y2 - a, X, Y2);
        linea(X + a / 2, Y2 - a, X, Y2);
        s_x = X;
        s_y = Y2;
    } else if (strcmp(cmd, "D_CIRCULO") == 0) {
        lee_numeros(arg, 3, v);
        s_x = px(v[0]);
        s_y = py(v[1]);
        // The radius is a distance, so it is taken as the difference of two converted points: the
        // origin and the margin cancel out. It is scaled by the cell width alone, which keeps the
        // circle round.
        int32_t r = px(v[0] + v[2]) - px(v[0]);
        plat_dc_t *dc = bucle_GetHDC();
        if (dc != NULL) {
            plat_pluma_t antes = plat_dc_pon_pluma(dc, pal_Pluma(dc, 0, gcolor_actual()));
            plat_brocha_t hueca = plat_brocha_hueca();
            plat_brocha_t b = plat_dc_pon_brocha(dc, &hueca);
            plat_dc_elipse(dc, s_x - r, s_y - r, s_x + r + 1, s_y + r + 1);
            plat_dc_pon_brocha(dc, &b);
            plat_dc_pon_pluma(dc, &antes);
        }
    } else if (strcmp(cmd, "D_COLOR") == 0) {
        int c = 0;
        sscanf(arg, "%d", &c);
        if (d_NCOLORES() > 2) gcolor(res_ColorRecurso(c & 0xFF));
    } else if (strcmp(cmd, "D_DEFCOL") == 0) {
        int n = 0;
        sscanf(arg, "%d", &n);
        if (s_dlog != NULL) gcolor(n == 0 ? s_dlog->colortit : s_dlog->colfondo);
    } else if (strcmp(cmd, "D_ORIGEN") == 0) {
        lee_numeros(arg, 2, v);
        // An origin fixed by dd_FijaOrigen wins over the one the sketch asks for.
        if (!s_fijo) {
            s_origen_x = v[0];
            s_origen_y = v[1];
        }
    } else if (strcmp(cmd, "D_TEXTO") == 0) {
        texto(arg, FALSO);
    } else if (strcmp(cmd, "D_TEXTOC") == 0) {
        texto(arg, CIERTO);
    } else if (strcmp(cmd, "D_BORRAR") == 0) {
        lee_numeros(arg, 4, v);
        int32_t x1 = px(v[0]), y1 = py(v[1]), x2 = px(v[2]), y2 = py(v[3]);
        if (x2 < x1) std::swap(x1, x2);
        if (y2 < y1) std::swap(y1, y2);
        plat_dc_t *dc = bucle_GetHDC();
        if (dc != NULL && s_dlog != NULL) {
            // The far corner is included and the rectangle grows by the thickness on every side,
            // so that thickened lines are covered too. With x from 10 to 20 and thickness 1, the
            // bounds are 9 and 22.
            plat_rect_t r = {x1 - s_grosor, y1 - s_grosor, x2 + 1 + s_grosor, y2 + 1 + s_grosor};
            plat_dc_rellena_rect(dc, &r, pal_Brocha(dc, s_dlog->colfondo));
        }
    } else if (strcmp(cmd, "D_ESTILO") == 0) {
        unsigned m = 0xFFFF;
        sscanf(arg, "%x", &m);
        glinea(static_cast<uint16_t>(m));
    } else {
        ERROR_INTERNO();
    }
}

void dd_DibujaCadenas(qdlog qdlog, qstrs q)
{
    ASERTO_PUNTERO(q);
    if (q == NULL) return;
    s_grosor = 0;
    s_dlog = qdlog;
    int16_t color = gcolor_actual();
    glinea(0xFFFF);
    // Clearing the origin before and after the loop confines a D_ORIGEN to its own sketch. The
    // current point is not cleared, so a sketch that opens with D_LINEATO goes on from where the
    // previous one ended.
    if (!s_fijo) s_origen_x = s_origen_y = 0;
    uint16_t n = res_NumCadenas(q);
    if (n % 2 != 0) aviso_interno("Dibujo de dialogo: la orden %u no tiene argumento", 0, static_cast<unsigned>(n - 1));
    // The test on i + 1 keeps an unpaired last command out: with 5 strings, the pairs 0-1 and 2-3
    // run.
    for (uint16_t i = 0; i + 1 < n; i += 2) {
        const char *cmd = res_GetCadena(q, i), *arg = res_GetCadena(q, static_cast<uint16_t>(i + 1));
        if (cmd != NULL && arg != NULL) ejecuta(cmd, arg);
    }
    if (!s_fijo) s_origen_x = s_origen_y = 0;
    gcolor(color);
    glinea(0xFFFF);   // drawings start and end solid
    s_grosor = 0;
}

void dd_DibujaCadenasDlog(qdlog qdlog, const char *path, int16_t id)
{
    qstrs q = res_LeeCadenas(path, id, res_IdiomaActual());   // the current language
    ASERTO_TEXTO(q != NULL, "(strptr) != NULL");
    if (q == NULL) return;
    dd_DibujaCadenas(qdlog, q);
    res_LiberaCadenas(q);
}
