// lsbarra.h - status-line bars: strips of small buttons on the main window.
//
// A bar (lsb_barra_t) is a horizontal strip of buttons drawn directly on the
// main window: text buttons, buttons whose face a function draws, read-only
// literals and separators.  The bar owns its buttons and their texts;
// lsb_libera frees them all.  Geometry comes from the character cell of the
// screen font (ux x uy) and is worked out again after every change:
//
//     bar x            a = x + margen_x; each button at a + 2, then a = its end + 2
//     |<-2->|<-2->[ button ]<-2-><-2->[ button ] ... <-margen_x->|
//     y + margen_y + 2: top of every button, uy * filas high
//
//     separator   ux / 2 wide             drawn button  uy * ancho_minimo wide
//     text/literal max(strlen, ancho_minimo) * ux wide
//
// Positions are window pixels with rows from the top; the hit test takes a
// pointer position (rows from the bottom) and grows every box by 2 pixels.
// Separators (id LSB_SEPARADOR) are never hit.  Literals start pressed
// (state 4) and never change state through lsb_pulsa.
#pragma once

#include <cstdint>
#include "pintabot.h"
#include "plat_base.h"

#define LSB_SEPARADOR 0xFFFF   // id of separators, and "no button"

enum { LSB_SEPARADOR_TIPO = 1, LSB_TEXTO = 2, LSB_DIBUJO = 3, LSB_LITERAL = 4 };

typedef struct lsb_boton_t {
    uint16_t id;
    int16_t x, y, ancho, alto;
    int16_t estado;               // PB_* bits
    int32_t tipo;                 // LSB_SEPARADOR_TIPO .. LSB_LITERAL
    char *texto;                  // owned; kinds 2 and 4
    pb_func_dibujo_t funcDib;    // kind 3
} lsb_boton_t;

typedef struct lsb_barra_t {
    int16_t reserva;              // 1 at creation
    int16_t x, y, ancho, alto;
    int16_t ux, uy;
    int16_t filas, ancho_minimo;
    int16_t margen_x, margen_y;
    lsb_boton_t **botones;        // owned, drawing order
    int16_t nbotones, capacidad;
} lsb_barra_t;

// ---- life ----
lsb_barra_t *lsb_crea(void);
void lsb_mide(lsb_barra_t *bar);          // takes the font cell again and lays out
void lsb_libera(lsb_barra_t *bar);

// ---- buttons ----
void lsb_anyade_boton(const char *texto, uint16_t id, lsb_barra_t *bar);
void lsb_anyade_dibujo(pb_func_dibujo_t funcDib, uint16_t id, lsb_barra_t *bar);
void lsb_anyade_separador(lsb_barra_t *bar);
void lsb_anyade_literal(const char *texto, uint16_t id, lsb_barra_t *bar);
lsb_boton_t *lsb_boton(uint16_t id, lsb_barra_t *bar);   // NULL (internal error) when absent

// ---- place and size ----
void lsb_pon_posicion(int16_t x, int16_t y, lsb_barra_t *bar);
void lsb_pon_tamanyo_botones(int16_t filas, int16_t ancho_minimo, lsb_barra_t *bar);
void lsb_posicion(const lsb_barra_t *bar, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto);

// ---- drawing and state ----
void lsb_dibuja(lsb_barra_t *bar);
void lsb_dibuja_boton(const lsb_boton_t *boton, BOOL marco);
void lsb_pon_estado(int16_t estado, uint16_t id, lsb_barra_t *bar);
void lsb_pulsa(BOOL pulsado, uint16_t id, lsb_barra_t *bar);
// Replaces a text by one of the same length (the layout never changes).
void lsb_pon_texto(const char *texto, uint16_t id, lsb_barra_t *bar);
// Writes into a literal from character column `columna`; its text stays.
void lsb_escribe_literal(const char *texto, int16_t columna, uint16_t id, lsb_barra_t *bar);

// ---- hit test ----
// The id of the button at a pointer position (y from the bottom), LSB_SEPARADOR when none.
uint16_t lsb_boton_en_punto(int16_t x, int16_t y, const lsb_barra_t *bar);
