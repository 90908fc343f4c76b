// linestat.cpp - the status line.
#define MODULO_FUENTE "linestat (ENTORNO)"
#include "linestat.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acercade.h"
#include "bucledlg.h"
#include "atrib.h"
#include "convers.h"
#include "digitdlg.h"
#include "ctrlmenu.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "entprox.h"
#include "escalas.h"
#include "menutext.h"
#include "primitiv.h"
#include "punto.h"
#include "sonido.h"
#include "tableta.h"
#include "undoredo.h"
#include "veassert.h"
#include "zonas.h"

// The three bars exist together or not at all: ls_crea makes them and ls_libera sets them back to
// NULL. The mode flags below live apart from them, so a mode can change with no bars; the drawing
// helpers then do nothing.
lsb_barra_t *lsv_barSistema = NULL;
lsb_barra_t *lsv_barLiterales = NULL;
lsb_barra_t *lsv_barBotones = NULL;

// s_ind_paso indexes this table and PASO_INICIAL picks 0.05, the same value s_paso starts with.
// Change the three together.
static const double s_pasos[LS_NUM_PASOS] = {0.001, 0.005, 0.01, 0.05, 0.1, 0.25, 0.5, 1};
#define PASO_INICIAL 3

static BOOL lsv_con_undo_redo = FALSO;
static const BOOL lsv_con_giro = CIERTO;   // the rotation button is always there

// FLT_MAX in s_ox means that there is no origin yet; ls_hay_origen tests only s_ox, so both
// coordinates are always set as a pair.
static double s_ox = FLT_MAX, s_oy = FLT_MAX;          // origin
static double s_px = 0, s_py = 0;                      // pointer read-out
static double s_dx = 0, s_dy = 0, s_l = 0, s_ang = 0;  // relative values
static double s_paso = 0.05;
static int s_ind_paso = PASO_INICIAL;
// s_orto is the user's choice and s_orto_suspendido a temporary hold on it. ls_ajusta_punto needs
// the first on and the second off, so resuming brings back the choice unchanged.
static BOOL s_orto = FALSO, s_orto_suspendido = FALSO;
static BOOL s_incx = FALSO, s_incy = FALSO, s_incxy = FALSO;
static BOOL s_csm_visibles = FALSO, s_origen = FALSO, lsv_entrando_csm = FALSO, s_zoom = FALSO;
// s_bloqueadas is derived: true while annotation entry, zoom, origin or rotation is on. Each "on"
// function sets it and each "off" function recomputes it through bloqueo_tras_apagar.
static BOOL s_capturas_disponibles = FALSO, s_capturas = FALSO, s_giro = FALSO, s_bloqueadas = FALSO;
static ls_func_salir_t s_funcion_salir = NULL;
static ls_func_info_t s_info = NULL;

// Frees the bars and puts back the start values, including the undo/redo choice and the two
// registered callbacks, which must be given again before the next ls_crea and ls_salir.
void ls_reinicia(void)
{
    ls_libera();
    lsv_con_undo_redo = FALSO;
    s_ox = s_oy = FLT_MAX;
    s_px = s_py = s_dx = s_dy = s_l = s_ang = 0;
    s_paso = s_pasos[PASO_INICIAL];
    s_ind_paso = PASO_INICIAL;
    s_orto = s_orto_suspendido = s_incx = s_incy = s_incxy = FALSO;
    s_csm_visibles = s_origen = lsv_entrando_csm = s_zoom = FALSO;
    s_capturas_disponibles = s_capturas = s_giro = s_bloqueadas = FALSO;
    s_funcion_salir = NULL;
    s_info = NULL;
}

/* ---------------------------------------------------------------- life */

void ls_pon_con_undo_redo(BOOL con)
{
    // The choice must come before ls_crea, which adds buttons 25 and 26 only when it is set;
    // redibuja_boton relies on the same flag to know that they exist.
    ASERTO(lsv_barBotones == NULL);
    lsv_con_undo_redo = con ? CIERTO : FALSO;
}

BOOL ls_con_undo_redo(void) { return lsv_con_undo_redo; }

// Face of button 1: two concentric circles.
static void dibuja_sistema(uint16_t, int16_t x, int16_t y, int16_t ancho, int16_t alto)
{
    // The radius is half a character width, with 8 pixels taken when the font gives none: width 8
    // draws circles of radius 4 and 5.
    int16_t r = static_cast<int16_t>((d_FONTX() > 0 ? d_FONTX() : 8) / 2);
    int16_t cx = static_cast<int16_t>(x + ancho / 2), cy = static_cast<int16_t>(y + alto / 2);
    d_elipse(cx, cy, r, r);
    d_elipse(cx, cy, static_cast<int16_t>(r + 1), static_cast<int16_t>(r + 1));
}

// Builds the bars with the ids that ls_estado_boton, barra_de and accion switch on: 1 in the
// system bar, 2 to 6 in the literals, the rest in the buttons. A new button needs its id in all of
// these. If any bar already exists nothing is built, so ls_libera comes first.
void ls_crea(void)
{
    ASERTO(lsv_barSistema == NULL);
    ASERTO(lsv_barLiterales == NULL);
    ASERTO(lsv_barBotones == NULL);
    if (lsv_barSistema != NULL || lsv_barLiterales != NULL || lsv_barBotones != NULL) return;
    lsv_barSistema = lsb_crea();
    lsb_pon_tamanyo_botones(2, 2, lsv_barSistema);
    lsb_anyade_dibujo(dibuja_sistema, 1, lsv_barSistema);

    lsv_barLiterales = lsb_crea();
    // The blanks reserve the space that the read-outs overwrite. A pair takes 6 + 1 + 6 = 13
    // characters from column 2 here and from column 4 in the relative literal, whose prefix is
    // longer; escribe_par's callers pass those columns.
    lsb_anyade_literal("U(      ,      )", 2, lsv_barLiterales);
    lsb_anyade_literal("C(      ,      )", 3, lsv_barLiterales);
    lsb_anyade_literal("\x7Fxy(      ,      )", 4, lsv_barLiterales);
    lsb_anyade_literal("L:      ", 6, lsv_barLiterales);

    lsv_barBotones = lsb_crea();
    lsb_anyade_literal("\xE0:    ", 7, lsv_barBotones);
    if (lsv_con_undo_redo) {
        lsb_anyade_separador(lsv_barBotones);
        lsb_anyade_boton("\x10", 25, lsv_barBotones);
        lsb_anyade_boton("\x11", 26, lsv_barBotones);
    }
    lsb_anyade_separador(lsv_barBotones);
    lsb_anyade_boton("     ", 8, lsv_barBotones);
    lsb_anyade_separador(lsv_barBotones);
    lsb_anyade_boton("vA", 9, lsv_barBotones);
    lsb_anyade_boton("vC", 10, lsv_barBotones);
    lsb_anyade_boton("vD", 11, lsv_barBotones);
    lsb_anyade_boton("Rd", 12, lsv_barBotones);
    lsb_anyade_separador(lsv_barBotones);
    lsb_anyade_boton("dX", 13, lsv_barBotones);
    lsb_anyade_boton("dY", 14, lsv_barBotones);
    lsb_anyade_boton("dXY", 15, lsv_barBotones);
    lsb_anyade_separador(lsv_barBotones);
    // Faces that depend on a mode are taken from the current flags, because the modes outlive the
    // bars and a rebuilt bar must agree with them.
    lsb_anyade_boton(s_csm_visibles ? "\x09" : "\xF9", 16, lsv_barBotones);
    lsb_anyade_boton(s_orto ? "+" : "x", 17, lsv_barBotones);
    lsb_anyade_boton("\x0B", 18, lsv_barBotones);
    lsb_anyade_boton("\x12", 19, lsv_barBotones);
    lsb_anyade_boton("DXF", 20, lsv_barBotones);
    lsb_anyade_boton("\x1D", 21, lsv_barBotones);
    lsb_anyade_boton("CONF", 22, lsv_barBotones);
    if (lsv_con_giro) {
        int16_t giro = 0;
        double c = 1, s = 0;
        esc_GetGiro(&giro, &c, &s);
        lsb_anyade_boton(giro == 0 ? "\xC0" : "\xDA", 23, lsv_barBotones);
    }
    lsb_anyade_boton("INFO", 24, lsv_barBotones);
    ls_coloca();
}

// Measures the bars first, since the positions depend on their sizes: the literals go to the right
// of the system button and the buttons below the literals.
void ls_coloca(void)
{
    ASERTO(lsv_barSistema != NULL && lsv_barLiterales != NULL && lsv_barBotones != NULL);
    if (lsv_barSistema == NULL || lsv_barLiterales == NULL || lsv_barBotones == NULL) return;
    lsb_mide(lsv_barSistema);
    lsb_mide(lsv_barLiterales);
    lsb_mide(lsv_barBotones);
    lsb_pon_posicion(0, 0, lsv_barSistema);
    int16_t ws, hs, hl, hb;
    lsb_posicion(lsv_barSistema, NULL, NULL, &ws, &hs);
    lsb_pon_posicion(ws, 0, lsv_barLiterales);
    lsb_posicion(lsv_barLiterales, NULL, NULL, NULL, &hl);
    lsb_pon_posicion(ws, hl, lsv_barBotones);
    lsb_posicion(lsv_barBotones, NULL, NULL, NULL, &hb);
    // Centres the system button against the two rows when it is shorter: with hs 20 and rows of 16
    // and 16, it moves down (32 - 20) / 2 = 6 pixels.
    if (hs < hl + hb) lsb_pon_posicion(0, static_cast<int16_t>((hl + hb - hs) / 2), lsv_barSistema);
}

// Gives the smallest rectangle around the existing bars, with inclusive corners: a bar at x 10 and
// 5 wide ends at 14. Without bars all four values are 0, and any output pointer may be NULL.
void ls_extension(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey)
{
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    BOOL primero = CIERTO;
    lsb_barra_t *barras[3] = {lsv_barSistema, lsv_barLiterales, lsv_barBotones};
    for (lsb_barra_t *b : barras) {
        if (b == NULL) continue;
        int16_t x, y, w, h;
        lsb_posicion(b, &x, &y, &w, &h);
        int16_t bx1 = static_cast<int16_t>(x + w - 1), by1 = static_cast<int16_t>(y + h - 1);
        if (primero || x < x0) x0 = x;
        if (primero || y < y0) y0 = y;
        if (primero || bx1 > x1) x1 = bx1;
        if (primero || by1 > y1) y1 = by1;
        primero = FALSO;
    }
    if (ox != NULL) *ox = x0;
    if (oy != NULL) *oy = y0;
    if (ex != NULL) *ex = x1;
    if (ey != NULL) *ey = y1;
}

void ls_RectanguloLinStat(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey) { ls_extension(ox, oy, ex, ey); }

void ls_libera(void)
{
    lsb_libera(lsv_barSistema);
    lsb_libera(lsv_barLiterales);
    lsb_libera(lsv_barBotones);
    lsv_barSistema = lsv_barLiterales = lsv_barBotones = NULL;
}

void ls_registra_salir(ls_func_salir_t funcion_salir) { s_funcion_salir = funcion_salir; }
void ls_registra_info(ls_func_info_t funcion) { s_info = funcion; }

// Ends every mode before calling the exit function. Zoom, origin and rotation go off first, so
// annotation entry is no longer suspended when it receives its closing key -1.
void ls_salir(void *dialogo)
{
    ASERTO(s_funcion_salir != NULL);
    ls_zoom_off();
    ls_origen_off();
    ls_giro_off();
    ls_entrada_csm_termina();
    ctrlm_termina_opcion('0', dialogo);
    if (s_funcion_salir != NULL) s_funcion_salir(dialogo);
}

void ls_info(void) { inf_AcercaDe(NULL, s_info); }

/* ---------------------------------------------------------------- button states */

static BOOL editando_csm(void)
{
    return entx_ganchos()->ls_editando_csm != NULL ? entx_ganchos()->ls_editando_csm() : FALSO;
}
// Zoom, origin and rotation do not end annotation entry, they only hold it: lsv_entrando_csm stays
// set, and entry goes on when the last of them is switched off.
static BOOL csm_suspendida(void) { return lsv_entrando_csm && (s_zoom || s_origen || s_giro); }

// Computes a button's state from the flags and stores nothing. For most toggles 2 means on and 1
// is added when the button cannot be used: button 13 gives 1 without an origin, 0 with one, and 2
// once pressed.
int16_t ls_estado_boton(uint16_t id)
{
    int16_t sin_origen = ls_hay_origen() ? 0 : 1;
    switch (id) {
    // Button 1 follows annotation editing: 1 when nothing is being edited, 0 when editing without
    // entry, 2 during entry and 5 while entry is suspended.
    case 1:
        if (!editando_csm()) return 1;
        if (!lsv_entrando_csm) return 0;
        return csm_suspendida() ? 5 : 2;
    case 13: return static_cast<int16_t>((s_incx ? 2 : 0) + sin_origen);
    case 14: return static_cast<int16_t>((s_incy ? 2 : 0) + sin_origen);
    case 15: return static_cast<int16_t>((s_incxy ? 2 : 0) + sin_origen);
    case 16: return static_cast<int16_t>((s_csm_visibles ? 2 : 0) + (lsv_entrando_csm ? 1 : 0));
    case 17: return s_orto ? 2 : 0;
    case 18: return s_origen ? 2 : 0;
    case 19: return s_zoom ? 2 : 0;
    case 21: return static_cast<int16_t>((s_capturas ? 2 : 0) + (s_capturas_disponibles ? 0 : 1));
    case 23: return s_giro ? 2 : 0;
    case 25: return unre_posible_UNDO() ? 0 : 1;
    case 26: return unre_posible_REDO() ? 0 : 1;
    default: return 0;
    }
}

static lsb_barra_t *barra_de(uint16_t id)
{
    if (id == 1) return lsv_barSistema;
    if (id >= 2 && id <= 6) return lsv_barLiterales;
    return lsv_barBotones;
}

static void redibuja_boton(uint16_t id)
{
    lsb_barra_t *b = barra_de(id);
    if (b == NULL) return;
    // Buttons 25 and 26 are absent from the bar unless undo/redo was chosen, so they must not be
    // looked up there.
    if (id == 25 || id == 26) {
        if (!lsv_con_undo_redo) return;
    }
    lsb_pon_estado(ls_estado_boton(id), id, b);
}

static void texto_boton(uint16_t id, const char *texto)
{
    if (lsv_barBotones != NULL) lsb_pon_texto(texto, id, lsv_barBotones);
}

static void muestra_paso(void)
{
    char t[16];
    snprintf(t, sizeof t, "%5.3f", s_paso);
    // The button face holds five characters, so a longer step is cut: 12.5 prints as "12.500" and
    // shows as "12.50".
    t[5] = '\0';
    while (strlen(t) < 5) strcat(t, " ");
    texto_boton(8, t);
}

/* ---------------------------------------------------------------- read-outs */

void ls_formatea_valor(double valor, char *buf)
{
    // Tries fewer decimals until the text fits in six characters: 12.3456 gives "12.346", 123.456
    // gives "123.46" and -123.456 gives "-123.5". A number such as 1234567 fits no format and
    // shows LS_NOCABE. The width of 6 also pads short values, so the new text covers the old one.
    static const char *formatos[4] = {"%6.3f", "%6.2f", "%6.1f", "%6.0f"};
    for (const char *f : formatos) {
        char t[64];
        snprintf(t, sizeof t, f, valor);
        if (strlen(t) <= 6) {
            strcpy(buf, t);
            return;
        }
    }
    strcpy(buf, LS_NOCABE);
}

static void escribe_par(uint16_t id, int16_t columna, double a, double b)
{
    if (lsv_barLiterales == NULL) return;
    char va[16], vb[16], t[40];
    ls_formatea_valor(a, va);
    ls_formatea_valor(b, vb);
    snprintf(t, sizeof t, "%s,%s", va, vb);
    lsb_escribe_literal(t, columna, id, lsv_barLiterales);
}

static void escribe_relativos(void)
{
    // Until there is an origin the relative fields keep their blanks, as the values would have no
    // meaning.
    if (!ls_hay_origen()) return;
    escribe_par(4, 4, s_dx, s_dy);
    if (lsv_barLiterales != NULL) {
        char v[16];
        ls_formatea_valor(s_l, v);
        lsb_escribe_literal(v, 2, 6, lsv_barLiterales);
    }
    if (lsv_barBotones != NULL) {
        char t[32];
        double grados = s_ang * 180.0 / M_PI;
        // The cast drops the fraction towards zero, so 44.9 shows as 44 and -44.9 as -44. A value
        // that is not finite shows 0, as casting it to int would be undefined.
        int g = std::isfinite(grados) ? static_cast<int>(grados) : 0;
        snprintf(t, sizeof t, "%4d", g);
        t[4] = '\0';
        lsb_escribe_literal(t, 2, 7, lsv_barBotones);
    }
}

// Recomputes the offsets, length and angle (radians, from atan2) after the pointer or the origin
// moves, and writes them out. Without an origin the previous values stay.
static void calcula_relativos(void)
{
    if (!ls_hay_origen()) return;
    s_dx = s_px - s_ox;
    s_dy = s_py - s_oy;
    s_l = sqrt(s_dx * s_dx + s_dy * s_dy);
    // The angle is fixed at 0 when the pointer is on the origin, where no direction exists.
    s_ang = (s_dx != 0 || s_dy != 0) ? atan2(s_dy, s_dx) : 0;
    escribe_relativos();
}

BOOL ls_hay_origen(void) { return s_ox != FLT_MAX; }

void ls_pon_punto_origen(const punto_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    // Noted before s_ox changes: only the first origin enables the increment buttons, so later
    // ones need no button redraw.
    BOOL no_habia = !ls_hay_origen();
    s_ox = p->x;
    s_oy = p->y;
    escribe_par(2, 2, s_ox, s_oy);
    calcula_relativos();
    if (no_habia) {
        redibuja_boton(13);
        redibuja_boton(14);
        redibuja_boton(15);
        redibuja_boton(17);
    }
}

punto_t *ls_punto_origen(void) { return ls_hay_origen() ? p_crea(s_ox, s_oy) : NULL; }

void ls_pon_cursor(const punto_t *p)
{
    if (p == NULL) return;
    // An unmoved pointer costs no redraw. The coordinates are compared exactly, so any change at
    // all updates the read-outs.
    if (p->x == s_px && p->y == s_py) return;
    s_px = p->x;
    s_py = p->y;
    escribe_par(3, 2, s_px, s_py);
    calcula_relativos();
}

// Hands back the values of the last calcula_relativos, all 0 until an origin is set; each pointer
// may be NULL.
void ls_relativos(double *dx, double *dy, double *longitud, double *angulo)
{
    if (dx != NULL) *dx = s_dx;
    if (dy != NULL) *dy = s_dy;
    if (longitud != NULL) *longitud = s_l;
    if (angulo != NULL) *angulo = s_ang;
}

/* ---------------------------------------------------------------- points */

punto_t *ls_ajusta_punto(const punto_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return p_crea(0, 0);
    // The point is brought to the step first and aligned afterwards, so the coordinate taken from
    // the origin stays exact even when the origin itself is not on the step.
    double x = prec_redondea(p->x, s_paso), y = prec_redondea(p->y, s_paso);
    if (s_orto && !s_orto_suspendido && ls_hay_origen()) {
        double dx = x - s_ox, dy = y - s_oy;
        // The larger offset wins: with origin (1, 1), a rounded point (3, 1.5) has dx 2 and dy 0.5
        // and becomes (3, 1). Equal offsets fall to the else branch and keep the point on the
        // origin's vertical.
        if (fabs(dy) < fabs(dx))
            y = s_oy;
        else
            x = s_ox;
    }
    return p_crea(x, y);
}

void ls_suspende_ortogonal(void)
{
    s_orto_suspendido = CIERTO;
    redibuja_boton(17);
}

void ls_reanuda_ortogonal(void)
{
    s_orto_suspendido = FALSO;
    redibuja_boton(17);
}

double ls_paso(void) { return s_paso; }

void ls_pon_paso(double paso)
{
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(paso > 0)) return;
    s_paso = paso;
    // A step outside the table is used but leaves the index alone, so the step button goes on from
    // the last table entry: after 0.05 and then 0.3, the next click gives 0.1.
    for (int i = 0; i < LS_NUM_PASOS; i++)
        if (s_pasos[i] == paso) s_ind_paso = i;
    muestra_paso();
}

void ls_siguiente_paso(void)
{
    // Wraps round at the end of the table: after 1 comes 0.001.
    s_ind_paso = (s_ind_paso + 1) % LS_NUM_PASOS;
    s_paso = s_pasos[s_ind_paso];
    muestra_paso();
}

/* ---------------------------------------------------------------- modes */

static void bloqueo_tras_apagar(void)
{
    // Recomputed from all the modes instead of cleared, because one mode may end while another is
    // still on: leaving zoom during annotation entry keeps the options locked.
    s_bloqueadas = (lsv_entrando_csm || s_zoom || s_origen || s_giro) ? CIERTO : FALSO;
}

BOOL ls_opciones_bloqueadas(void) { return s_bloqueadas; }

// Zoom, origin and rotation exclude each other. The argument is the button id of the mode about to
// start, left alone here; 0 matches none and switches all three off.
static void apaga_exclusivos(int salvo)
{
    if (salvo != 19) ls_zoom_off();
    if (salvo != 18) ls_origen_off();
    if (salvo != 23) ls_giro_off();
}

BOOL ls_zoom_activo(void) { return s_zoom; }
void ls_zoom_on(void)
{
    if (s_zoom) return;
    // The others go off before this mode is set: their "off" functions recompute s_bloqueadas,
    // which is then set again below.
    apaga_exclusivos(19);
    s_zoom = CIERTO;
    s_bloqueadas = CIERTO;
    redibuja_boton(19);
    // Button 1 is redrawn with each of these modes because its state shows whether annotation
    // entry is suspended.
    redibuja_boton(1);
}
void ls_zoom_off(void)
{
    if (!s_zoom) return;
    s_zoom = FALSO;
    bloqueo_tras_apagar();
    redibuja_boton(19);
    redibuja_boton(1);
}
void ls_zoom_cambia(void)
{
    if (s_zoom) ls_zoom_off();
    else ls_zoom_on();
}

BOOL ls_origen_activo(void) { return s_origen; }
void ls_origen_on(void)
{
    if (s_origen) return;
    apaga_exclusivos(18);
    s_origen = CIERTO;
    s_bloqueadas = CIERTO;
    redibuja_boton(18);
    redibuja_boton(1);
}
void ls_origen_off(void)
{
    if (!s_origen) return;
    s_origen = FALSO;
    bloqueo_tras_apagar();
    redibuja_boton(18);
    redibuja_boton(1);
}
void ls_origen_cambia(void)
{
    if (s_origen) ls_origen_off();
    else ls_origen_on();
}

BOOL ls_giro_activo(void) { return s_giro; }
void ls_giro_on(void)
{
    if (s_giro) return;
    apaga_exclusivos(23);
    s_giro = CIERTO;
    s_bloqueadas = CIERTO;
    redibuja_boton(23);
    redibuja_boton(1);
}
void ls_giro_off(void)
{
    if (!s_giro) return;
    s_giro = FALSO;
    bloqueo_tras_apagar();
    redibuja_boton(23);
    redibuja_boton(1);
}

// True only when entry can take input now; ls_entrada_csm_activa also answers true while another
// mode suspends it.
BOOL ls_entrando_csm(void) { return lsv_entrando_csm && !s_zoom && !s_origen && !s_giro; }
BOOL ls_entrada_csm_activa(void) { return lsv_entrando_csm; }
void ls_entrada_csm_on(void)
{
    if (lsv_entrando_csm) return;
    apaga_exclusivos(0);
    // Set before the annotations are made visible, so that the redraw that ls_csm_visibles_on asks
    // for already finds entry on.
    lsv_entrando_csm = CIERTO;
    s_bloqueadas = CIERTO;
    if (!s_csm_visibles) ls_csm_visibles_on();
    redibuja_boton(1);
    redibuja_boton(16);
}
void ls_entrada_csm_off(void)
{
    if (!lsv_entrando_csm) return;
    lsv_entrando_csm = FALSO;
    bloqueo_tras_apagar();
    redibuja_boton(1);
    redibuja_boton(16);
}
// Ends entry from outside: the annotation code gets key -1 while the mode is still on, and only
// then is the flag cleared. ls_entrada_csm_off clears it without telling anyone.
void ls_entrada_csm_termina(void)
{
    if (!lsv_entrando_csm) return;
    if (entx_ganchos()->ls_evento_csm != NULL) entx_ganchos()->ls_evento_csm(-1);
    ls_entrada_csm_off();
}

static void redibuja_dibujo(void)
{
    if (entx_ganchos()->ls_redibuja != NULL) entx_ganchos()->ls_redibuja();
}

BOOL ls_csm_visibles(void) { return s_csm_visibles; }
void ls_csm_visibles_on(void)
{
    if (s_csm_visibles) return;
    s_csm_visibles = CIERTO;
    texto_boton(16, "\x09");
    redibuja_boton(16);
    redibuja_dibujo();
}
void ls_csm_visibles_off(void)
{
    // Annotations cannot be hidden while they are being entered; the request is ignored.
    if (!s_csm_visibles || lsv_entrando_csm) return;
    s_csm_visibles = FALSO;
    texto_boton(16, "\xF9");
    redibuja_boton(16);
    redibuja_dibujo();
}
void ls_csm_visibles_cambia(void)
{
    if (s_csm_visibles) ls_csm_visibles_off();
    else ls_csm_visibles_on();
}

BOOL ls_ortogonal(void) { return s_orto; }
void ls_ortogonal_on(void)
{
    s_orto = CIERTO;
    texto_boton(17, "+");
    redibuja_boton(17);
}
void ls_ortogonal_off(void)
{
    s_orto = FALSO;
    texto_boton(17, "x");
    redibuja_boton(17);
}
void ls_ortogonal_cambia(void)
{
    if (s_orto) ls_ortogonal_off();
    else ls_ortogonal_on();
}

BOOL ls_incremento_x(void) { return s_incx; }
BOOL ls_incremento_y(void) { return s_incy; }
BOOL ls_incremento_xy(void) { return s_incxy; }
static void redibuja_incrementos(void)
{
    redibuja_boton(13);
    redibuja_boton(14);
    redibuja_boton(15);
}
void ls_quita_incremento_x(void) { s_incx = FALSO; redibuja_incrementos(); }
void ls_quita_incremento_y(void) { s_incy = FALSO; redibuja_incrementos(); }
void ls_quita_incremento_xy(void) { s_incxy = FALSO; redibuja_incrementos(); }

// Buttons 13 to 15: the pressed one toggles (on only with an origin), the others go off.
static void pulsa_incremento(BOOL *pulsado)
{
    // Read before the three flags are cleared, since pulsado points to one of them. With an
    // origin, pressing dY while dX is on leaves only dY on; pressing dY again leaves all three
    // off.
    BOOL nuevo = *pulsado ? FALSO : ls_hay_origen();
    s_incx = s_incy = s_incxy = FALSO;
    *pulsado = nuevo;
    redibuja_incrementos();
}

// The snap driver follows the button: the snaps run only while it is on.
static void sigue_capturas(void)
{
    const entx_ganchos_t *g = entx_ganchos();
    if (g != NULL && g->dxc_pon_capturas_activas != NULL) g->dxc_pon_capturas_activas(s_capturas);
}
void ls_pon_capturas_disponibles(BOOL disponibles)
{
    s_capturas_disponibles = disponibles ? CIERTO : FALSO;
    // Losing availability also switches the snaps off, but regaining it does not switch them on;
    // that takes ls_capturas_on.
    if (!s_capturas_disponibles) s_capturas = FALSO;
    sigue_capturas();
    redibuja_boton(21);
}
BOOL ls_capturas(void) { return s_capturas; }
void ls_capturas_on(void)
{
    if (!s_capturas_disponibles) return;
    s_capturas = CIERTO;
    sigue_capturas();
    redibuja_boton(21);
}
void ls_capturas_off(void)
{
    s_capturas = FALSO;
    sigue_capturas();
    redibuja_boton(21);
}
BOOL ls_capturas_cambia(void)
{
    if (s_capturas) ls_capturas_off();
    else ls_capturas_on();
    return s_capturas;
}

/* ---------------------------------------------------------------- drawing */

void ls_dibuja(void)
{
    if (lsv_barSistema == NULL || lsv_barLiterales == NULL || lsv_barBotones == NULL) return;
    int16_t ox, oy, ex, ey;
    ls_extension(&ox, &oy, &ex, &ey);
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    (void)principal;
    if (bucle_GetHDC() != NULL)
        d_RellenaRectangulo(col_Colores.bglinstat, 0, oy, static_cast<int16_t>(ex + 1), static_cast<int16_t>(ey - oy + 1));
    // Button 1 gets its state before the bar is drawn, so it does not appear first with an old
    // one.
    lsv_barSistema->botones[0]->estado = ls_estado_boton(1);
    lsb_dibuja(lsv_barSistema);
    lsb_dibuja(lsv_barLiterales);
    lsb_dibuja(lsv_barBotones);
    // The origin and relative fields are filled only when there is an origin; the pointer read-out
    // is always written.
    if (ls_hay_origen()) {
        escribe_par(2, 2, s_ox, s_oy);
        escribe_relativos();
    }
    escribe_par(3, 2, s_px, s_py);
    if (lsv_con_undo_redo) {
        redibuja_boton(25);
        redibuja_boton(26);
    }
    muestra_paso();
    static const uint16_t orden[] = {16, 17, 13, 14, 15, 18, 19, 23, 21, 1};
    for (uint16_t id : orden) redibuja_boton(id);
}

void ls_actualiza_undo_redo(void)
{
    ASERTO(lsv_con_undo_redo);
    if (!lsv_con_undo_redo || lsv_barBotones == NULL) return;
    redibuja_boton(25);
    redibuja_boton(26);
}

/* ---------------------------------------------------------------- rotation */

void ls_pon_giro(int16_t giro, double coseno, double seno)
{
    ASERTO(lsv_con_giro);
    esc_SetGiro(giro, coseno, seno);
    texto_boton(23, giro == 0 ? "\xC0" : "\xDA");
    redibuja_boton(23);
}

static void ventana_total(void)
{
    if (entx_ganchos()->ls_ventana_total != NULL) entx_ganchos()->ls_ventana_total();
}

// Feeds one key to the two-point entry and returns its result: 2 points given, 1 cancelled, 0
// still going on. With no entry installed only key -1 has an effect, and it cancels.
int ls_giro_evento(int tecla)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int r = entx_ganchos()->ls_dos_puntos_giro != NULL ? entx_ganchos()->ls_dos_puntos_giro(tecla, &x1, &y1, &x2, &y2)
                                                        : (tecla == -1 ? 1 : 0);
    if (r == 2) {
        // The direction from the first point to the second becomes the cosine and sine: (0, 0) to
        // (3, 4) gives 0.6 and 0.8, kind 2. Two equal points would divide by zero, so they give
        // the unrotated axes.
        double dx = x2 - x1, dy = y2 - y1, l = sqrt(dx * dx + dy * dy);
        double c = l > 0 ? dx / l : 1, s = l > 0 ? dy / l : 0;
        int16_t tipo = 2;
        // Directions within about half a degree of an axis are made exact: (0, 0) to (10, 0.05)
        // has a sine near 0.005 and becomes kind 0, cosine 1, sine 0. Kinds 0 and 1 stand only for
        // 0 and +90 degrees; 180 and -90 are made exact too but stay kind 2.
        if (fabs(s) < 0.01) {
            s = 0;
            c = c < 0 ? -1 : 1;
            tipo = c == 1 ? 0 : 2;
        } else if (fabs(c) < 0.01) {
            c = 0;
            s = s < 0 ? -1 : 1;
            tipo = s == 1 ? 1 : 2;
        }
        ls_pon_giro(tipo, c, s);
        ls_giro_off();
        ventana_total();
    } else if (r == 1) {
        // Key -1 comes from the program closing the mode, so only a cancel during the entry beeps.
        if (tecla != -1) sonido_pitido(1);
        ls_giro_off();
    }
    return r;
}

static void boton_giro(void)
{
    int16_t giro = 0;
    double c = 1, s = 0;
    esc_GetGiro(&giro, &c, &s);
    // A rotation entry in progress is cancelled before the dialog opens; the ls_giro_off that
    // follows covers an entry that did not answer with 1.
    if (s_giro) ls_giro_evento(-1);
    ls_giro_off();
    int nuevo = entx_ganchos()->dlgeje_EligeEje != NULL ? entx_ganchos()->dlgeje_EligeEje(giro) : -1;
    if (nuevo < 0) return;
    // Choosing the current kind again changes nothing, except for kind 2, where the user may want
    // two new points.
    if (nuevo == giro && nuevo != 2) return;
    if (nuevo == 0) {
        ls_pon_giro(0, 1, 0);
        ventana_total();
    } else if (nuevo == 1) {
        ls_pon_giro(1, 0, 1);
        ventana_total();
    } else {
        ASERTO_TEXTO(nuevo == 2, "nuevo_giro == 2");
        if (nuevo == 2) ls_giro_on();
    }
}

/* ---------------------------------------------------------------- configuration */

static void tras_cambio_configuracion(void)
{
    // The menu texts are loaded again before the redraw, which would otherwise show the old ones.
    menu_carga_textos();
    menu_redibuja_actual();
    if (editando_csm() && entx_ganchos()->ls_actualiza_detalles_csm != NULL)
        entx_ganchos()->ls_actualiza_detalles_csm();
}

// The digitizer button of the configuration dialog: the tablet dialog when
// a tablet is installed, written when accepted; otherwise the file is read
// again when asked (releer), so that a cancelled edit leaves no trace.
static int tableta_configuracion(int releer)
{
    if (!td_hay_tableta_instalada()) {
        const char *botones[1] = {"#8#"};
        di_DlogBotones("", 1, "#1388#", 1, botones, CIERTO);
        return 0;
    }
    int r = td_configura_tableta();
    if (r == 1) td_graba_configuracion();
    else if (releer) td_lee_configuracion();
    return r;
}

static void configuracion(void)
{
    // The tablet settings are read from file first, so the dialog starts from the saved ones.
    td_lee_configuracion();
    if (entx_ganchos()->cfe_DlogConfiguracion == NULL) return;
    int16_t x, y;
    menu_pixels_pulsacion(&x, &y);
    int16_t arriba = static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE()) + 16);
    // The undo options are passed only when undo/redo is in use; NULL tells the dialog that there
    // are none.
    entx_ganchos()->cfe_DlogConfiguracion(x, arriba, tras_cambio_configuracion,
                                          lsv_con_undo_redo ? unre_opciones : NULL, tableta_configuracion);
}

/* ---------------------------------------------------------------- the click */

uint16_t ls_boton_en_punto(int16_t x, int16_t y, BOOL con_literales)
{
    uint16_t id = LSB_SEPARADOR;
    if (lsv_barSistema != NULL) id = lsb_boton_en_punto(x, y, lsv_barSistema);
    if (id == LSB_SEPARADOR && con_literales && lsv_barLiterales != NULL) id = lsb_boton_en_punto(x, y, lsv_barLiterales);
    if (id == LSB_SEPARADOR && lsv_barBotones != NULL) id = lsb_boton_en_punto(x, y, lsv_barBotones);
    return id;
}

// Runs the action of a button. Empty hooks make their buttons do nothing, apart from button 1,
// which then toggles the entry here.
static void accion(uint16_t id)
{
    const entx_ganchos_t *g = entx_ganchos();
    switch (id) {
    case 1:
        if (!editando_csm()) break;
        if (g->ls_boton_csm != NULL) {
            g->ls_boton_csm();
            break;
        }
        // A suspended entry matches neither branch, so the click leaves it as it is.
        if (lsv_entrando_csm && !csm_suspendida()) ls_entrada_csm_termina();
        else if (!lsv_entrando_csm) ls_entrada_csm_on();
        break;
    case 7: break;
    case 8: ls_siguiente_paso(); break;
    case 9: if (g->ls_vista_anterior != NULL) g->ls_vista_anterior(); break;
    case 10: ventana_total(); break;
    case 11: if (g->ls_ventana_mitad != NULL) g->ls_ventana_mitad(); break;
    case 12: redibuja_dibujo(); break;
    case 13: pulsa_incremento(&s_incx); break;
    case 14: pulsa_incremento(&s_incy); break;
    case 15: pulsa_incremento(&s_incxy); break;
    case 16: ls_csm_visibles_cambia(); break;
    case 17: ls_ortogonal_cambia(); break;
    case 18:
        ls_origen_cambia();
        // When the click has ended the mode, key -1 tells the origin entry to drop its unfinished
        // step.
        if (!s_origen && g->ls_opcion_origen != NULL) g->ls_opcion_origen(-1);
        break;
    case 19: ls_zoom_cambia(); break;
    case 20: if (g->dxc_opciones != NULL) g->dxc_opciones(); break;
    case 21:
        if (s_capturas_disponibles) {
            ls_capturas_cambia();
            if (g->dxc_boton_capturas != NULL) g->dxc_boton_capturas(s_capturas);
        }
        break;
    case 22: configuracion(); break;
    case 23: boton_giro(); break;
    case 24: ls_info(); break;
    case 25:
        if (unre_posible_UNDO()) {
            // The button is shown pressed while the undo runs; ls_actualiza_undo_redo then gives
            // both buttons their new states, as one undo can change what either may do.
            lsb_pon_estado(PB_PULSADO, 25, lsv_barBotones);
            unre_deshacer();
        }
        ls_actualiza_undo_redo();
        break;
    case 26:
        if (unre_posible_REDO()) {
            lsb_pon_estado(PB_PULSADO, 26, lsv_barBotones);
            unre_rehacer();
        }
        ls_actualiza_undo_redo();
        break;
    default: ERROR_INTERNO(); break;
    }
}

// Handles a click on the line and returns 1 when a button was run, 0 otherwise. Every way out
// calls treponer to match the tguardar at the start.
int16_t ls_pulsacion(void *)
{
    tguardar();
    int16_t x, y;
    menu_pixels_pulsacion(&x, &y);
    uint16_t id = ls_boton_en_punto(x, y, FALSO);
    // The recorder gets the id by pointer and may replace it, so the checks below run on the id it
    // leaves, not on the one under the pointer.
    if (entx_ganchos()->ses_SesionLinStat != NULL) entx_ganchos()->ses_SesionLinStat(&id);
    if (id == LSB_SEPARADOR) {
        treponer();
        return 0;
    }
    lsb_barra_t *b = barra_de(id);
    // The literals 2 to 6 have no action. The search above skips them, but a replaced id could
    // still name one.
    if (id > 26 || b == NULL || (id >= 2 && id <= 6)) {
        ERROR_INTERNO();
        treponer();
        return 0;
    }
    // Button 7 is the angle read-out, which has no action and is not drawn as pressed.
    if (id != 7) lsb_pulsa(CIERTO, id, b);
    sonido_pitido(0);
    accion(id);
    // The bar is looked up again instead of reusing b, because the action may have freed or
    // rebuilt the bars.
    if (id != 7 && barra_de(id) != NULL) lsb_pulsa(FALSO, id, barra_de(id));
    treponer();
    return 1;
}
