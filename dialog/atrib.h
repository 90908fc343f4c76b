// atrib.h - the graphic and text attributes of screen drawing and their stacks.
//
// Two current records drive every screen drawing: the graphic attributes
// (mode, ink, background, dash mask, fill pattern, thickness) that set the
// pen and the raster operation of lines and fills, and the text attributes
// (screen font, mode, ink, background).  Every setter changes one field and
// applies the whole record to the active drawing context (bucle_GetHDC), so
// the context always reflects the records.  Each record also has an
// *applied* copy that the primitives read, and a ring of ATR_PILA (25)
// saved records:
//
//     slots  [0] [1] ... [24]      tope: last slot written, wraps 24 -> 0
//     pendientes: saves not yet restored, at most 25; a 26th save overwrites
//                 the oldest one.
//
// Unmatched saves and restores are only warned about (aviso_interno) when
// the environment variable ENPRUEBA is set; the program goes on.  Pens come
// from the palette's cache (dxcolor.h), never made per call.
// Every precondition is an assertion with source "atrib (DIALOGOS)".
#pragma once

#include "plat_base.h"

#define ATR_PILA 25

typedef struct {
    int16_t modo;          // 0 copy, 1 merge (OR), 2 mask (AND), 3 exclusive or
    int16_t grosor;        // kept; screen pens are one pixel wide
    int16_t color;         // ink 0..15
    int16_t fondo;         // background 0..15
    uint16_t linea;        // dash mask, 0xFFFF solid
    const uint8_t *trama;  // 8 x 8 one-bit fill pattern, or NULL
} gattr_t;

typedef struct {
    int16_t inverso, resaltado;   // emphasis, ignored by the screen
    int16_t fuente0, fuente2;     // font flags: fuente0 -> font 0, else fuente2 -> font 2, else font 1
    int16_t rotacion;
    int16_t modo;                 // 0 normal, 3 exclusive or
    int16_t tinta, fondo;
} tattr_t;

/* ---------------------------------------------------------------- graphic attributes */

void gmodo(int16_t modo);
void gmodo_normal(void);
void gmodo_or(void);
void gmodo_and(void);
void gmodo_xor(void);
void ggrosor(int16_t grosor);
void gcolor(int16_t color);
void gfondo(int16_t color);
void glinea(uint16_t mascara);
void gtrama(const uint8_t *patron);
void ginicializa(void);
void greaplica(void);                // applies the current record again
int16_t gcolor_actual(void);
int16_t gmodo_actual(void);   // 0 copy, 1 OR, 2 AND, 3 exclusive or
int16_t gfondo_actual(void);
uint16_t glinea_actual(void);
const uint8_t *gtrama_actual(void);
void gguardar(void);
void greponer(void);
void gcomprueba(void);              // warns about pending saves (ENPRUEBA)
void gaplica(const gattr_t *atributos);
const gattr_t *g_aplicados(void);   // the applied copy the primitives read

/* ---------------------------------------------------------------- text attributes */

void tcolor(int16_t color);
void tfondo(int16_t color);
void tmodo_normal(void);
void tmodo_xor(void);
void tfuente0(void);
void tfuente1(void);
void tfuente2(void);
void tinverso(int16_t valor);
void tresaltado(int16_t valor);
void tinicializa(void);
int16_t tcolor_actual(void);
int16_t tfondo_actual(void);
int16_t tfuente_actual(void);       // font index 0, 1 or 2 of the current record
void tguardar(void);
void treponer(void);
void tcomprueba(void);
void taplica(const tattr_t *atributos);
const tattr_t *t_aplicados(void);
const tattr_t *t_actuales(void);

/* ---------------------------------------------------------------- tests */

int16_t atr_Pendientes(void);       // graphic + text saves pending
void atr_Reinicia(void);            // both records zero, stacks empty
