// lsbarra.cpp - status-line bars.
#define MODULO_FUENTE "lsbarra (ENTORNO)"
#include "lsbarra.h"

#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "dxcolor.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkstr.h"
#include "zonas.h"

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

// Lays the buttons out from left to right, so it has to run again after each change of text,
// count, cell or position. For a bar at x 0 with margen_x 2 and ux 8, the text "AB" goes to x 4
// and is 16 wide; a becomes 22, and a second button would start at 24.
static void coloca(lsb_barra_t *bar)
{
    int16_t a = static_cast<int16_t>(bar->x + bar->margen_x);
    for (int16_t i = 0; i < bar->nbotones; i++) {
        lsb_boton_t *b = bar->botones[i];
        b->x = static_cast<int16_t>(a + 2);
        b->y = static_cast<int16_t>(bar->y + bar->margen_y + 2);
        b->alto = static_cast<int16_t>(bar->uy * bar->filas);
        switch (b->tipo) {
        case LSB_SEPARADOR_TIPO:
            b->ancho = static_cast<int16_t>(bar->ux / 2);
            break;
        case LSB_DIBUJO:
            ASERTO(bar->uy >= bar->ux);
            ASERTO_PUNTERO(b->funcDib);
            b->ancho = static_cast<int16_t>(bar->uy * bar->ancho_minimo);
            break;
        case LSB_TEXTO:
        case LSB_LITERAL:
        {
            ASERTO_PUNTERO(b->texto);
            // A missing text counts as length 0 and is then raised to ancho_minimo, which the
            // setters keep at 1 or more, so the box never collapses to nothing.
            int16_t n = b->texto != NULL ? static_cast<int16_t>(strlen(b->texto)) : 0;
            if (n < bar->ancho_minimo) n = bar->ancho_minimo;
            b->ancho = static_cast<int16_t>(n * bar->ux);
            break;
        }
        default:
            ERROR_INTERNO();
            b->ancho = 0;
            break;
        }
        a = static_cast<int16_t>(b->x + b->ancho + 2);
    }
    // Here a already includes the 2 pixels after the last button, so only the right margin is
    // added. An empty bar comes out 2 * margen_x wide.
    bar->ancho = static_cast<int16_t>(a + bar->margen_x - bar->x);
    // The 4 is the 2-pixel gap above and below the buttons: with uy 16, one row and margen_y 2 the
    // bar is 16 + 4 + 4 = 24 high.
    bar->alto = static_cast<int16_t>(bar->uy * bar->filas + 2 * bar->margen_y + 4);
}

lsb_barra_t *lsb_crea(void)
{
    // The zeroed block matters: anyade relies on botones being NULL and capacidad 0 to make its
    // first allocation.
    lsb_barra_t *bar = static_cast<lsb_barra_t *>(calloc(1, sizeof(lsb_barra_t)));
    if (bar == NULL) return NULL;
    bar->reserva = 1;
    bar->filas = 1;
    bar->ancho_minimo = 1;
    // Comes last because it lays the bar out, and the layout reads filas and ancho_minimo.
    lsb_mide(bar);
    return bar;
}

void lsb_mide(lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return;
    tguardar();
    // When the font reports no size, a cell of 8 x 16 is used, so widths and heights stay
    // positive. The text state is saved and put back around the query.
    bar->ux = d_FONTX() > 0 ? d_FONTX() : 8;
    bar->uy = d_FONTY() > 0 ? d_FONTY() : 16;
    treponer();
    bar->margen_x = 2;
    bar->margen_y = static_cast<int16_t>(bar->uy < 9 ? 1 : 2);
    coloca(bar);
}

void lsb_libera(lsb_barra_t *bar)
{
    if (bar == NULL) return;
    // Texts go before their buttons, and the buttons before the array that points at them.
    for (int16_t i = 0; i < bar->nbotones; i++) {
        libera_cadena(bar->botones[i]->texto);
        free(bar->botones[i]);
    }
    free(bar->botones);
    free(bar);
}

// Appends an empty button and returns it without laying out. The caller must fill in texto or
// funcDib before coloca runs, because coloca asserts them. On NULL the bar still holds the buttons
// it had.
static lsb_boton_t *anyade(lsb_barra_t *bar, uint16_t id, int32_t tipo, int16_t estado)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return NULL;
    if (bar->nbotones == bar->capacidad) {
        // Room grows 8, 16, 32 and so on; pointers to the buttons themselves stay valid, as just
        // the array of pointers moves.
        int16_t nueva = static_cast<int16_t>(bar->capacidad == 0 ? 8 : bar->capacidad * 2);
        // The result goes to p first: if realloc fails, bar->botones still owns the old block.
        void *p = realloc(bar->botones, sizeof(lsb_boton_t *) * static_cast<size_t>(nueva));
        if (p == NULL) return NULL;
        bar->botones = static_cast<lsb_boton_t **>(p);
        bar->capacidad = nueva;
    }
    lsb_boton_t *b = static_cast<lsb_boton_t *>(calloc(1, sizeof(lsb_boton_t)));
    if (b == NULL) return NULL;
    b->id = id;
    b->tipo = tipo;
    b->estado = estado;
    bar->botones[bar->nbotones++] = b;
    return b;
}

void lsb_anyade_boton(const char *texto, uint16_t id, lsb_barra_t *bar)
{
    ASERTO(id != LSB_SEPARADOR);
    ASERTO_PUNTERO(texto);
    if (id == LSB_SEPARADOR || texto == NULL) return;
    lsb_boton_t *b = anyade(bar, id, LSB_TEXTO, 0);
    if (b == NULL) return;
    b->texto = cad_duplica(texto);
    coloca(bar);
}

void lsb_anyade_dibujo(pb_func_dibujo_t funcDib, uint16_t id, lsb_barra_t *bar)
{
    ASERTO(id != LSB_SEPARADOR);
    ASERTO_PUNTERO(funcDib);
    if (id == LSB_SEPARADOR || funcDib == NULL) return;
    lsb_boton_t *b = anyade(bar, id, LSB_DIBUJO, 0);
    if (b == NULL) return;
    b->funcDib = funcDib;
    coloca(bar);
}

void lsb_anyade_separador(lsb_barra_t *bar)
{
    if (anyade(bar, LSB_SEPARADOR, LSB_SEPARADOR_TIPO, 0) != NULL) coloca(bar);
}

void lsb_anyade_literal(const char *texto, uint16_t id, lsb_barra_t *bar)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return;
    // A literal starts with PB_PULSADO, and lsb_pulsa skips this kind, so a change of its state
    // has to go through lsb_pon_estado.
    lsb_boton_t *b = anyade(bar, id, LSB_LITERAL, PB_PULSADO);
    if (b == NULL) return;
    b->texto = cad_duplica(texto);
    coloca(bar);
}

// Searches in drawing order, so with duplicate ids the first button wins. An unknown id raises an
// internal error, and the functions that look buttons up here then return without drawing.
lsb_boton_t *lsb_boton(uint16_t id, lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return NULL;
    for (int16_t i = 0; i < bar->nbotones; i++)
        if (bar->botones[i]->id == id && bar->botones[i]->tipo != LSB_SEPARADOR_TIPO) return bar->botones[i];
    ERROR_INTERNO();
    return NULL;
}

void lsb_pon_posicion(int16_t x, int16_t y, lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return;
    bar->x = x;
    bar->y = y;
    // Buttons store window coordinates, not offsets from the bar, so moving the bar means placing
    // each of them again.
    coloca(bar);
}

void lsb_pon_tamanyo_botones(int16_t filas, int16_t ancho_minimo, lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return;
    bar->filas = filas > 0 ? filas : 1;
    bar->ancho_minimo = ancho_minimo > 0 ? ancho_minimo : 1;
    coloca(bar);
}

void lsb_posicion(const lsb_barra_t *bar, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return;
    if (x != NULL) *x = bar->x;
    if (y != NULL) *y = bar->y;
    if (ancho != NULL) *ancho = bar->ancho;
    if (alto != NULL) *alto = bar->alto;
}

// Draws on the main window, whatever the drawing target is now.
template <typename F> static void en_principal(F f)
{
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    if (principal == NULL) return;
    plat_hwnd_t viejo = NULL;
    plat_dc_t *dcviejo = NULL;
    // The window is switched only when the main one is not already the target with a context.
    // Calls may nest, as from lsb_dibuja into lsb_dibuja_boton, since each level puts back the
    // clip it found.
    BOOL cambia = bucle_GetHWND() != principal || bucle_GetHDC() == NULL;
    plat_dc_t *dc = NULL;
    if (cambia) {
        dc = plat_ventana_dc(principal);
        if (dc == NULL) return;
        bucle_ActivaVentana(principal, dc, &viejo, &dcviejo);
    }
    // The main window's context keeps the clip of what drew last (the floor
    // plan leaves the drawing zone's): the bars draw unclipped, and the clip
    // is put back.
    int16_t c, x1, y1, x2, y2;
    d_GetClip(&c, &x1, &y1, &x2, &y2);
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    f();
    d_Clip(c, x1, y1, x2, y2);
    if (cambia) {
        // The previous target is restored while dc is still held; the context is released after
        // that.
        bucle_RestauraVentana(principal, dc, viejo, dcviejo);
        plat_ventana_libera_dc(principal, dc);
    }
}

void lsb_dibuja_boton(const lsb_boton_t *b, BOOL marco)
{
    ASERTO_PUNTERO(b);
    if (b == NULL || b->tipo == LSB_SEPARADOR_TIPO) return;
    en_principal([&] {
        if (b->tipo == LSB_DIBUJO)
            pb_boton_dibujo(b->funcDib, b->id, b->x, b->y, b->ancho, b->alto, b->estado, marco);
        else
            pb_boton_texto(b->texto, b->x, b->y, b->ancho, b->alto, b->estado, marco);
    });
}

void lsb_dibuja(lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return;
    en_principal([&] {
        // The background is filled first, as it would cover the buttons. Separators draw nothing
        // and show this colour.
        d_RellenaRectangulo(col_Colores.bglinstat, bar->x, bar->y, bar->ancho, bar->alto);
        for (int16_t i = 0; i < bar->nbotones; i++) lsb_dibuja_boton(bar->botones[i], CIERTO);
    });
}

// Stores the state as given, with no masking and for literals too, then redraws; lsb_pulsa is the
// restricted form.
void lsb_pon_estado(int16_t estado, uint16_t id, lsb_barra_t *bar)
{
    lsb_boton_t *b = lsb_boton(id, bar);
    if (b == NULL) return;
    b->estado = estado;
    lsb_dibuja_boton(b, CIERTO);
}

void lsb_pulsa(BOOL pulsado, uint16_t id, lsb_barra_t *bar)
{
    lsb_boton_t *b = lsb_boton(id, bar);
    if (b == NULL || b->tipo == LSB_LITERAL) return;
    // Just the two plain states are exchanged, 0 and PB_PULSADO. A button with any other state
    // keeps it and is merely redrawn.
    if (pulsado && b->estado == 0) b->estado = PB_PULSADO;
    else if (!pulsado && b->estado == PB_PULSADO) b->estado = 0;
    lsb_dibuja_boton(b, CIERTO);
}

void lsb_pon_texto(const char *texto, uint16_t id, lsb_barra_t *bar)
{
    lsb_boton_t *b = lsb_boton(id, bar);
    if (b == NULL) return;
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(b->texto);
    if (texto == NULL || b->texto == NULL) return;
    ASERTO_TEXTO(strlen(texto) == strlen(b->texto), "strlen(texto) == strlen(boton->texto)");
    if (strlen(texto) != strlen(b->texto)) return;
    // Equal lengths let the copy leave the terminator alone: "0.050" can become "0.100", but not
    // "0.1".
    memcpy(b->texto, texto, strlen(texto));
    lsb_dibuja_boton(b, FALSO);
}

void lsb_escribe_literal(const char *texto, int16_t columna, uint16_t id, lsb_barra_t *bar)
{
    lsb_boton_t *b = lsb_boton(id, bar);
    if (b == NULL) return;
    ASERTO_TEXTO(b->tipo == LSB_LITERAL, "boton->tipo == LSB_LITERAL");
    if (b->tipo != LSB_LITERAL) return;
    // The text goes straight to the screen and is not stored, so the next full drawing of the
    // literal shows b->texto again and the caller has to write the value once more.
    en_principal([&] { pb_texto_en_columna(texto, columna, b->x, b->y, b->ancho, b->alto, b->estado); });
}

uint16_t lsb_boton_en_punto(int16_t x, int16_t y, const lsb_barra_t *bar)
{
    ASERTO_PUNTERO(bar);
    if (bar == NULL) return LSB_SEPARADOR;
    // Turns the row from the bottom into a row from the top: in a window 600 high, y 590 is row 9.
    int32_t fila = d_YSIZE() - y - 1;
    for (int16_t i = 0; i < bar->nbotones; i++) {
        const lsb_boton_t *b = bar->botones[i];
        if (b->tipo == LSB_SEPARADOR_TIPO) continue;
        // The 2-pixel growth matches the layout gap, so neighbours meet without a hole or an
        // overlap: a button at x 4, 16 wide, takes 2 to 21, and the next one, at 24, starts at 22.
        if (x >= b->x - 2 && x <= b->x + b->ancho - 1 + 2 && fila >= b->y - 2 && fila <= b->y + b->alto - 1 + 2)
            return b->id;
    }
    return LSB_SEPARADOR;
}
