// menutext.cpp - pointer zones and the text menus.
#define MODULO_FUENTE "menutext (ENTORNO)"
#include "menutext.h"

#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "cursores.h"
#include "dxcolor.h"
#include "entprox.h"
#include "escalas.h"
#include "linestat.h"
#include "listas.h"
#include "pintabot.h"
#include "primitiv.h"
#include "punto.h"
#include "sonido.h"
#include "tableta.h"
#include "veassert.h"
#include "velkmsg.h"
#include "zonas.h"

// Frees a point that may be absent.
static void libera_punto(punto_t *p)
{
    if (p != NULL) p_libera(p);
}

// The two menu columns, indexed by the current-menu number 0 or 1 kept in s_p. Each ends at its
// first MENU_FIN entry, and most loops over a column stop there.
opcion_menu_t menus[2][MENU_NUMOPS];

// Last pointer reading. menu_lee_pulsacion rewrites it, while the accessors further down just
// report it, so they describe the latest read and not the pointer's present position.
static menu_puntero_t s_p = {1, 0, 0, 0, 0, 0, 0, MENU_ZONA_OTRA, 0};
// Buffers whose addresses the menu_punto_ functions return. Each call overwrites its own buffer,
// so a caller that needs the point later must copy it, and must not free it.
static punto_t s_punto = {0, 0}, s_pixels = {0, 0}, s_tableta = {0, 0};

// Borrowed pointer to the caller's table, which has to outlive its time on screen. dibuja_opcion
// refuses to draw options of a menu other than this one.
static opcion_menu_t *s_mostrado = NULL;      // menu shown
static int s_sel = -1;                         // selected option
static opcion_menu_t *s_menu_sel = NULL;      // its menu
static BOOL s_sel_mostrado = FALSO;            // the selected option's menu is shown
// Option under the pointer, -1 for none. It is separate from the selection: the highlight follows
// the pointer, while s_sel stays until another option is chosen or it is cleared.
static int s_hover = -1;

/* ---------------------------------------------------------------- pointer */

static BOOL dentro(int16_t x, int16_t y, int16_t zx, int16_t zy, int16_t w, int16_t h)
{
    // Half-open on both axes: the pixel at zx + w already belongs to the neighbour, so adjoining
    // zones do not overlap.
    return x >= zx && x < zx + w && y >= zy && y < zy + h;
}

// Looks just at the first entry, so a column whose options are all hidden does not count as empty.
static BOOL menu_vacio(int n) { return menus[n][0].selec == MENU_FIN; }

// Takes pixels with y growing upwards from the bottom of the window. The tests run in order and
// the first match wins. The status zone also covers the strip to its left, from x = 0 up to
// d_ESTX().
int menu_zona_de_pixel(int16_t x, int16_t y)
{
    if (dentro(x, y, d_PANTX(), d_PANTY(), d_PANTXSIZE(), d_PANTYSIZE())) return MENU_ZONA_PANTALLA;
    if (dentro(x, y, d_MAPAX(), d_MAPAY(), d_MAPAXSIZE(), d_MAPAYSIZE())) return MENU_ZONA_MAPA;
    if (dentro(x, y, d_MENUX(), d_MENUY(), d_MENUXSIZE(), d_MENUYSIZE())) return MENU_ZONA_MENU;
    if (dentro(x, y, d_TECLX(), d_TECLY(), d_TECLXSIZE(), d_TECLYSIZE())) return MENU_ZONA_TECLADO;
    if (dentro(x, y, d_ESTX(), d_ESTY(), d_ESTXSIZE(), d_ESTYSIZE()) ||
        (x >= 0 && x < d_ESTX() && y >= d_ESTY() && y < d_ESTY() + d_ESTYSIZE()))
        return MENU_ZONA_ESTADO;
    return MENU_ZONA_OTRA;
}

static void pon_cursor_zona(void)
{
    switch (s_p.zona) {
    case MENU_ZONA_PANTALLA:
    {
        punto_t p = {s_p.xmetros, s_p.ymetros};
        // The read-out receives the adjusted point, the same one that menu_punto_pulsacion hands
        // to commands.
        ls_pon_cursor(&p);
        cur_MuestraCursor(ls_zoom_activo() ? static_cast<int16_t>(CUR_LUPA) : cur_Actual());
        break;
    }
    case MENU_ZONA_MAPA: cur_MuestraCursor(CUR_LUPA); break;
    case MENU_ZONA_TECLADO: cur_MuestraCursor(CUR_MANO); break;
    case MENU_ZONA_MENU: cur_MuestraCursor(CUR_FLECHA); break;
    case MENU_ZONA_ESTADO:
    case MENU_ZONA_OTRA: cur_MuestraCursor(CUR_FLECHA2); break;
    default: ERROR_INTERNO(); break;
    }
    // with the tablet the screen cursor follows the pointer (nothing with the mouse)
    d_PosicionaCursor(s_p.xpant, static_cast<int16_t>(d_YSIZE() - 1 - s_p.ypant));
}

// A point digitised on one of the tablet's areas: zone 1 at the point's
// pixel in the view, or at twice the screen size when the view does not show
// it, so that no zone test takes it for the screen.
static void punto_de_tableta(double mx, double my)
{
    s_p.zona = MENU_ZONA_PANTALLA;
    s_p.xmetros_sin_filtro = mx;
    s_p.ymetros_sin_filtro = my;
    // Copies, because esc_PuntoAPixels converts in place and the metres are needed again below.
    double px = mx, py = my;
    esc_PuntoAPixels(&px, &py);
    // Compared as doubles before narrowing: a point far outside the view may not fit in an
    // int16_t.
    if (px >= d_PANTX() && px < d_PANTX() + d_PANTXSIZE() && py >= d_PANTY() && py < d_PANTY() + d_PANTYSIZE()) {
        s_p.xpant = static_cast<int16_t>(px);
        s_p.ypant = static_cast<int16_t>(py);
    } else {
        s_p.xpant = static_cast<int16_t>(2 * d_XSIZE());
        s_p.ypant = static_cast<int16_t>(2 * d_YSIZE());
    }
    punto_t sin = {mx, my};
    // ls_ajusta_punto returns a point that this function has to free. The unadjusted coordinates
    // stay in the _sin_filtro fields.
    punto_t *a = ls_ajusta_punto(&sin);
    s_p.xmetros = a->x;
    s_p.ymetros = a->y;
    libera_punto(a);
}

// Reads the pointer into s_p in steps: device position, zone, coordinates for that zone, session
// hook, cursor. With solo_leer the tablet's digitising areas are not tried and the cursor is left
// alone, but s_p is still updated and the second button can still switch the menu.
void menu_lee_pulsacion(int16_t solo_leer)
{
    double x = 0, y = 0;
    cur_PosicionPuntero(&x, &y);
    char tecla = cur_BotonPuntero();
    s_p.en_pantalla = 1;
    double mx = 0, my = 0;
    if (td_puntero_raton()) {
        s_p.xpant = static_cast<int16_t>(x);
        s_p.ypant = static_cast<int16_t>(y);
    } else if (!solo_leer && td_tableta_a_real(x, y, &mx, &my)) {
        s_p.en_pantalla = 0;
    } else {
        // the tablet away from its areas moves a pointer on the screen
        td_tableta_a_pantalla(x, y, &s_p.xpant, &s_p.ypant);
    }
    int16_t px = s_p.xpant, py = s_p.ypant;
    // A point digitised on a tablet area counts as the drawing zone whatever its pixel; the other
    // readings are classified by pixel.
    s_p.zona = s_p.en_pantalla ? menu_zona_de_pixel(px, py) : MENU_ZONA_PANTALLA;
    if (!s_p.en_pantalla) punto_de_tableta(mx, my);
    else switch (s_p.zona) {
    case MENU_ZONA_PANTALLA:
    {
        // mx and my enter as pixels and leave esc_PixelsAPunto as metres, converted in place.
        mx = px;
        my = py;
        esc_PixelsAPunto(&mx, &my);
        s_p.xmetros_sin_filtro = mx;
        s_p.ymetros_sin_filtro = my;
        punto_t sin = {mx, my};
        punto_t *a = ls_ajusta_punto(&sin);
        s_p.xmetros = a->x;
        s_p.ymetros = a->y;
        libera_punto(a);
        break;
    }
    case MENU_ZONA_MAPA:
    {
        punto_t pix = {static_cast<double>(px), static_cast<double>(py)};
        punto_t *m = esc_MapaAPunto(&pix);
        // Without a converted point the metres of the previous reading remain in s_p.
        if (m != NULL) {
            s_p.xmetros = s_p.xmetros_sin_filtro = m->x;
            s_p.ymetros = s_p.ymetros_sin_filtro = m->y;
            libera_punto(m);
        }
        break;
    }
    case MENU_ZONA_MENU:
        if (tecla == '2') {
            // The second button on the menu column goes to the other menu if it has entries. From
            // menu 0, n starts at 1; if menu 1 is empty n returns to 0, which equals inicio, so
            // the loop ends and menu 0 stays. The test against inicio prevents an endless loop
            // when both are empty.
            int inicio = s_p.menu_act, n = 1 - inicio;
            while (menu_vacio(n) && n != inicio) n = 1 - n;
            s_p.menu_act = n;
        }
        break;
    case MENU_ZONA_ESTADO:
        // Any click on the status line is reported at one fixed row, so later readers of the pixel
        // position see that row and not the real one.
        s_p.ypant = d_ESTYPULSACION();
        break;
    default:
        break;
    }
    // The hook gets the address of each field and may replace the whole reading, zone and menu
    // included. It runs before the cursor is chosen so that the cursor matches its result.
    if (entx_ganchos()->ses_SesionVentanas != NULL)
        entx_ganchos()->ses_SesionVentanas(&s_p.en_pantalla, &s_p.xpant, &s_p.ypant, &s_p.xmetros, &s_p.ymetros,
                                           &s_p.xmetros_sin_filtro, &s_p.ymetros_sin_filtro, &s_p.zona,
                                           &s_p.menu_act);
    if (!solo_leer) pon_cursor_zona();
}

int menu_zona_pulsacion(void) { return s_p.zona; }
int menu_actual(void) { return s_p.menu_act; }
void menu_pon_actual(int n)
{
    // A number outside 0 and 1 leaves the current menu as it was, since it is used as an index
    // into menus.
    ASERTO(n == 0 || n == 1);
    if (n == 0 || n == 1) s_p.menu_act = n;
}

// The unit depends on the zone: metres in the drawing and map zones, pixels elsewhere. Check
// menu_zona_pulsacion before using the result.
punto_t *menu_punto_pulsacion(void)
{
    if (s_p.zona == MENU_ZONA_MAPA || s_p.zona == MENU_ZONA_PANTALLA) p_asigna(s_p.xmetros, s_p.ymetros, &s_punto);
    else p_asigna(s_p.xpant, s_p.ypant, &s_punto);
    return &s_punto;
}

punto_t *menu_punto_pixels(void)
{
    p_asigna(s_p.xpant, s_p.ypant, &s_pixels);
    return &s_pixels;
}

// Like menu_punto_pulsacion, but with the coordinates before adjustment. On the map both give the
// same point, as no adjustment is made there.
punto_t *menu_punto_pulsacion_tableta(void)
{
    if (s_p.zona == MENU_ZONA_MAPA || s_p.zona == MENU_ZONA_PANTALLA) p_asigna(s_p.xmetros_sin_filtro, s_p.ymetros_sin_filtro, &s_tableta);
    else p_asigna(s_p.xpant, s_p.ypant, &s_tableta);
    return &s_tableta;
}

void menu_pixels_pulsacion(int16_t *x, int16_t *y)
{
    if (x != NULL) *x = s_p.xpant;
    if (y != NULL) *y = s_p.ypant;
}

// Eight pixels expressed in metres, so the capture distance looks the same on screen at any zoom.
double menu_radio_captura(void) { return esc_PixelsAMetros(8); }

// Gives the live state, not a copy: the next reading changes what the caller sees through it.
const menu_puntero_t *menu_puntero(void) { return &s_p; }

// Zone 1 is the map and zone 2 the drawing zone. The point and the length are both converted to
// that zone's scale, so funcion works in pixels, and its output is clipped to the zone. The
// converted point is freed here; funcion must not keep it.
void menu_dibuja_en_zona(menu_func_zona_t funcion, const punto_t *punto, double longitud, int zona)
{
    ASERTO(zona == 1 || zona == 2);
    if (funcion == NULL || punto == NULL || (zona != 1 && zona != 2)) return;
    punto_t *p = NULL;
    double l;
    if (zona == 1) {
        p = esc_PuntoAMapa(punto);
        l = esc_MetrosAPixelsMapa(longitud);
        d_ClipMapa();
    } else {
        p = esc_PuntoAPantalla(punto);
        l = esc_MetrosAPixels(longitud);
        d_ClipPantalla();
    }
    if (p == NULL) return;
    funcion(p, l);
    libera_punto(p);
    d_Clip(CLIP_NO, 0, 0, 0, 0);
}

// Draws a closed outline, joining each node to the next and the last to the first: A, B, C gives
// AB, BC, CA. Two nodes give the same segment twice, in opposite directions. A node without data
// drops both segments that touch it.
static void dibuja_recinto(menu_func_segmento_t funcion, const lista_t *recinto, BOOL mapa)
{
    if (funcion == NULL || recinto == NULL) return;
    for (nodo_lista_t *n = l_primero(recinto); n != NULL; n = l_siguiente(n, recinto)) {
        nodo_lista_t *s = l_siguiente(n, recinto);
        if (s == NULL) s = l_primero(recinto);
        const punto_t *a = static_cast<const punto_t *>(l_dato(n)), *b = static_cast<const punto_t *>(l_dato(s));
        if (a == NULL || b == NULL) continue;
        if (mapa) d_DibujaEnMapa(funcion, a, b);
        else d_DibujaEnPantalla(funcion, a, b);
    }
}

void menu_dibuja_recinto_mapa(menu_func_segmento_t funcion, const lista_t *recinto) { dibuja_recinto(funcion, recinto, CIERTO); }
void menu_dibuja_recinto_pantalla(menu_func_segmento_t funcion, const lista_t *recinto) { dibuja_recinto(funcion, recinto, FALSO); }

void menu_olvida_ventana_zoom(void)
{
    if (entx_ganchos()->mm_libera != NULL) entx_ganchos()->mm_libera();
}

/* ---------------------------------------------------------------- layout */

static int cuenta_visibles(const opcion_menu_t *menu)
{
    int n = 0;
    for (int i = 0; i < MENU_NUMOPS && menu[i].selec != MENU_FIN; i++)
        if (menu[i].selec != MENU_OCULTA) n++;
    return n;
}

static int16_t margen(void) { return static_cast<int16_t>(d_TAMPANT() == 2 ? 2 : 1); }

// Box of an option relative to the top left corner of the column, y downwards. Returns FALSO for a
// hidden option, an index at or past the terminator, or a menu with nothing visible. Each output
// pointer may be NULL.
BOOL menu_caja_opcion(const opcion_menu_t *menu, int i, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto)
{
    if (menu == NULL || i < 0 || i >= MENU_NUMOPS) return FALSO;
    int n = cuenta_visibles(menu);
    if (n == 0) return FALSO;
    // k becomes the option's position among the visible ones, so hidden options leave no gap.
    int k = -1;
    for (int j = 0; j <= i; j++) {
        if (menu[j].selec == MENU_FIN) return FALSO;
        if (menu[j].selec != MENU_OCULTA) k++;
    }
    if (menu[i].selec == MENU_OCULTA) return FALSO;
    int16_t g = margen();
    int h = d_MENUYSIZE() - 2 * g;
    if (h < 0) h = 0;
    // The r pixels left over go one each to the first r options, so the column is filled exactly.
    // With h = 100 and n = 7, q = 14 and r = 2: options 0 and 1 are 15 high at g and g + 15,
    // option 2 is 14 high at g + 30, and option 6 ends at g + 100.
    int q = h / n, r = h % n;
    if (x != NULL) *x = g;
    if (ancho != NULL) *ancho = static_cast<int16_t>(d_MENUXSIZE() - 2 * g);
    if (y != NULL) *y = static_cast<int16_t>((k < r ? k : r) + g + k * q);
    if (alto != NULL) *alto = static_cast<int16_t>(k < r ? q + 1 : q);
    return CIERTO;
}

// Zones measure y from the bottom, while drawing measures it from the top. With a 600 high window
// and a column at 100 of height 400, the top row is 600 - 500 = 100.
static int16_t arriba_menu(void) { return static_cast<int16_t>(d_YSIZE() - (d_MENUY() + d_MENUYSIZE())); }

static void dibuja_opcion(const opcion_menu_t *menu, int i, BOOL resaltar)
{
    if (menu == NULL || i < 0 || i >= MENU_NUMOPS || menu != s_mostrado) return;
    const opcion_menu_t *e = &menu[i];
    int16_t x, y, w, h;
    if (!menu_caja_opcion(menu, i, &x, &y, &w, &h)) return;
    x = static_cast<int16_t>(x + d_MENUX());
    y = static_cast<int16_t>(y + arriba_menu());
    int16_t estado;
    // Button state passed to pb_boton_texto: an enabled option gives 0, plus 18 if selected and 8
    // if highlighted, so both give 26. A disabled one gives 1, or 33 if it has no function, and
    // ignores the highlight.
    if (e->selec == MENU_HABILITADA) {
        estado = 0;
        if (i == s_sel && s_menu_sel == menu && s_sel_mostrado) estado = 18;
        if (resaltar) estado = static_cast<int16_t>(estado + 8);
    } else {
        estado = 1;
        if (e->funcion == NULL) estado = static_cast<int16_t>(estado + 32);
    }
    if (bucle_GetHDC() == NULL) return;
    if (e->texto == NULL) {
        int16_t fondo;
        pb_colores(0, &fondo, NULL);
        d_RellenaRectangulo(col_Colores.bgmenu[0], x, y, w, h);
        return;
    }
    // Longer texts are cut to MENU_CARACTERES; strncpy adds no terminator in that case, hence the
    // explicit one.
    char t[MENU_CARACTERES + 1];
    strncpy(t, e->texto, MENU_CARACTERES);
    t[MENU_CARACTERES] = '\0';
    d_RellenaRectangulo(col_Colores.bgmenu[0], x, y, w, h);
    pb_boton_texto(t, static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 2), static_cast<int16_t>(w - 4),
                    static_cast<int16_t>(h - 4), estado, CIERTO);
}

// Runs f with the main window as drawing target. If it is not the active one, its context is
// activated, and the previous window is restored before the context is released. Without a main
// window, or before the screen has a size, f is not called.
template <typename F> static void en_principal(F f)
{
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    if (principal == NULL || d_XSIZE() == 0) return;
    if (bucle_GetHWND() == principal && bucle_GetHDC() != NULL) {
        // The main window's context keeps the clip of what drew last (the
        // floor plan leaves the drawing zone's): the menu column draws in
        // its own zone, and the clip is put back.
        int16_t c, x1, y1, x2, y2;
        d_GetClip(&c, &x1, &y1, &x2, &y2);
        d_ClipMenu();
        f();
        d_Clip(c, x1, y1, x2, y2);
        return;
    }
    plat_dc_t *dc = plat_ventana_dc(principal);
    if (dc == NULL) return;
    plat_hwnd_t viejo = NULL;
    plat_dc_t *dcviejo = NULL;
    bucle_ActivaVentana(principal, dc, &viejo, &dcviejo);
    f();
    bucle_RestauraVentana(principal, dc, viejo, dcviejo);
    plat_ventana_libera_dc(principal, dc);
}

void menu_dibuja(opcion_menu_t *menu)
{
    // Set before drawing because dibuja_opcion checks it. NULL just forgets the shown menu and
    // leaves the screen untouched.
    s_mostrado = menu;
    s_sel_mostrado = s_menu_sel != NULL && s_menu_sel == menu;
    if (menu == NULL) return;
    en_principal([&] {
        d_RellenaRectangulo(col_Colores.bgmenu[0], d_MENUX(), arriba_menu(), d_MENUXSIZE(), d_MENUYSIZE());
        for (int i = 0; i < MENU_NUMOPS && menu[i].selec != MENU_FIN; i++)
            if (menu[i].selec != MENU_OCULTA) dibuja_opcion(menu, i, i == s_hover);
    });
}

void menu_redibuja_actual(void)
{
    if (s_mostrado != NULL) menu_dibuja(s_mostrado);
}

opcion_menu_t *menu_mostrado(void) { return s_mostrado; }

static void redibuja_opcion(const opcion_menu_t *menu, int i, BOOL resaltar)
{
    if (menu != s_mostrado) return;
    en_principal([&] { dibuja_opcion(menu, i, resaltar); });
}

// Takes a point in window pixels, y upwards, and returns the option under it or -1. Disabled
// options are found as well; menu_selecciona is what rejects them.
int menu_opcion_en_punto(const opcion_menu_t *menu, const punto_t *punto)
{
    if (menu == NULL || punto == NULL) return -1;
    int dx = static_cast<int>(punto->x) - d_MENUX();
    int dy = (d_MENUY() + d_MENUYSIZE()) - static_cast<int>(punto->y);
    if (dx < 0 || dx >= d_MENUXSIZE() || dy <= 0 || dy > d_MENUYSIZE()) return -1;
    for (int i = 0; i < MENU_NUMOPS && menu[i].selec != MENU_FIN; i++) {
        int16_t x, y, w, h;
        if (menu[i].selec == MENU_OCULTA || !menu_caja_opcion(menu, i, &x, &y, &w, &h)) continue;
        if (dx >= x && dx <= x + w - 1 && dy >= y && dy <= y + h - 1) return i;
    }
    return -1;
}

static BOOL habilitada(const opcion_menu_t *menu, int i)
{
    return menu != NULL && i >= 0 && i < MENU_NUMOPS && menu[i].selec == MENU_HABILITADA;
}

// Moves the highlight on every call, redrawing just when the option under the pointer changes, and
// selects when tecla is '1' over an enabled option. It returns the selected index, also when that
// option was already selected, or -1. The option's function is not called here.
int menu_selecciona(char tecla, opcion_menu_t *menu, int indice)
{
    if (indice >= MENU_NUMOPS) indice = -1;
    if (indice != s_hover) {
        if (habilitada(s_mostrado, s_hover)) redibuja_opcion(s_mostrado, s_hover, FALSO);
        if (habilitada(menu, indice)) redibuja_opcion(menu, indice, CIERTO);
        s_hover = indice;
    }
    if (tecla != '1' || indice == -1 || !habilitada(menu, indice)) return -1;
    sonido_pitido(0);
    opcion_menu_t *viejo = s_menu_sel;
    int vsel = s_sel;
    s_sel = indice;
    s_menu_sel = menu;
    s_sel_mostrado = CIERTO;
    // The new selection is already stored, so the old option is redrawn without its selected
    // state. Going from 3 to 5 in the shown menu draws 3 with state 0 and 5 with 26. Nothing is
    // repainted here if the same option is chosen again.
    if (viejo != NULL && vsel >= 0 && viejo == s_mostrado && !(viejo == menu && vsel == indice))
        redibuja_opcion(viejo, vsel, FALSO);
    redibuja_opcion(menu, indice, CIERTO);
    return indice;
}

int menu_pulsacion(char tecla, opcion_menu_t *menu, const punto_t *punto)
{
    return menu_selecciona(tecla, menu, menu_opcion_en_punto(menu, punto));
}

void menu_deselecciona(void)
{
    // Saved first because the state must be cleared before the redraw; otherwise the option would
    // be painted as selected again.
    opcion_menu_t *m = s_menu_sel;
    int i = s_sel;
    s_sel = -1;
    s_menu_sel = NULL;
    s_sel_mostrado = FALSO;
    if (m != NULL && i >= 0) redibuja_opcion(m, i, i == s_hover);
}

int menu_seleccionada(void) { return s_sel; }
int menu_resaltada(void) { return s_hover; }

// Acts just on a disabled option and returns 1 if it changed. A hidden one stays hidden;
// menu_muestra_opcion brings it back.
int menu_activa_opcion(int numop, opcion_menu_t *menu)
{
    ASERTO(numop < MENU_NUMOPS);
    if (menu == NULL || numop < 0 || numop >= MENU_NUMOPS || menu[numop].selec != MENU_DESHABILITADA) return 0;
    menu[numop].selec = MENU_HABILITADA;
    redibuja_opcion(menu, numop, numop == s_hover);
    return 1;
}

int menu_desactiva_opcion(int numop, opcion_menu_t *menu)
{
    ASERTO(numop < MENU_NUMOPS);
    if (menu == NULL || numop < 0 || numop >= MENU_NUMOPS || menu[numop].selec != MENU_HABILITADA) return 0;
    menu[numop].selec = MENU_DESHABILITADA;
    redibuja_opcion(menu, numop, FALSO);
    // -1 tells the caller that the option it disabled is the selected one. The selection itself
    // stays until menu_deselecciona or another choice.
    return (numop == s_sel && menu == s_menu_sel) ? -1 : 1;
}

int menu_oculta_opcion(int numop, opcion_menu_t *menu)
{
    ASERTO(numop < MENU_NUMOPS);
    if (menu == NULL || numop < 0 || numop >= MENU_NUMOPS || menu[numop].selec == MENU_OCULTA ||
        menu[numop].selec == MENU_FIN)
        return 0;
    menu[numop].selec = MENU_OCULTA;
    // The whole menu is redrawn, not one option, because every box depends on the number of
    // visible options. With h = 100, going from 7 to 6 changes the heights from 15 and 14 to 17
    // and 16.
    if (menu == s_mostrado) menu_dibuja(menu);
    return (numop == s_sel && menu == s_menu_sel) ? -1 : 1;
}

int menu_muestra_opcion(int numop, opcion_menu_t *menu)
{
    ASERTO(numop < MENU_NUMOPS);
    if (menu == NULL || numop < 0 || numop >= MENU_NUMOPS || menu[numop].selec != MENU_OCULTA) return 0;
    // The option comes back enabled even if it was disabled before being hidden.
    menu[numop].selec = MENU_HABILITADA;
    if (menu == s_mostrado) menu_dibuja(menu);
    return 1;
}

// Forgets the selection and the shown menu without drawing, leaving the highlight index as it was.
// menu_redibuja_actual then does nothing until menu_dibuja is called again.
void menu_reinicia_seleccion(void)
{
    s_sel = -1;
    s_menu_sel = NULL;
    s_sel_mostrado = FALSO;
    s_mostrado = NULL;
}

// Can be repeated after a change of catalog: each earlier copy is freed before the new one is
// taken. Fixed texts are skipped, as they do not come from the catalog. The screen is not redrawn.
void menu_carga_textos(void)
{
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < MENU_NUMOPS && menus[m][i].selec != MENU_FIN; i++) {
            opcion_menu_t *e = &menus[m][i];
            if (e->num_msg == MENU_TEXTO_FIJO) continue;
            if (e->texto != NULL) msg_libera_copia(e->texto);
            e->texto = msg_copia_texto_actual(e->num_msg, 0);
        }
}

void menu_libera_textos(void)
{
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < MENU_NUMOPS; i++) {
            opcion_menu_t *e = &menus[m][i];
            // Fixed texts are not owned by the table, so their pointer is dropped without freeing.
            // The terminator is tested last, so its own text is handled too.
            if (e->num_msg != MENU_TEXTO_FIJO && e->texto != NULL) msg_libera_copia(e->texto);
            e->texto = NULL;
            if (e->selec == MENU_FIN) break;
        }
}

void menu_reinicia(void)
{
    // Must come before the table is overwritten, or the pointers to the copied texts would be
    // lost. Afterwards every entry is a terminator, so both menus are empty.
    menu_libera_textos();
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < MENU_NUMOPS; i++) menus[m][i] = {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL};
    s_p = {1, 0, 0, 0, 0, 0, 0, MENU_ZONA_OTRA, 0};
    s_mostrado = NULL;
    s_sel = -1;
    s_menu_sel = NULL;
    s_sel_mostrado = FALSO;
    s_hover = -1;
}
