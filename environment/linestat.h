// linestat.h - the status line: read-outs, grid and orthogonal rule, modes.
//
// The band of small buttons and read-outs across the top of the main
// window, made of three bars (lsbarra.h):
//
//     +--------+-----------------------------------------------------------+
//     | (o)    | U(  0.000,  0.000) C(  1.250,  5.700) ^xy(...) L:  5.835  |  lsv_barLiterales
//     | system |-----------------------------------------------------------|
//     |  bar   | <:  77 | <- -> | 0.050 | vA vC vD Rd | dX dY dXY | ...    |  lsv_barBotones
//     +--------+-----------------------------------------------------------+
//
// It shows the pointer and the origin in model coordinates with the
// increments, length and angle between them; it holds the grid step every
// picked point is rounded to and the orthogonal switch (ls_ajusta_punto);
// its buttons switch the modes that take the pointer from the running menu
// option: zoom window, origin entry and rotation entry exclude each other,
// annotation entry can stay on under one of them, suspended.  While any of
// the four is on the menu options are blocked (ls_opciones_bloqueadas).
//
// Read-out values take six characters: "%6.3f", else "%6.2f", "%6.1f",
// "%6.0f", else "NOCABE".  The origin is none while its x is FLT_MAX.
// The bars belong to this module (ls_crea .. ls_libera).
#pragma once

#include <cstdint>
#include "lsbarra.h"
#include "plat_base.h"

struct punto_t;

#define LS_NUM_PASOS 8
#define LS_NOCABE "NOCABE"

extern lsb_barra_t *lsv_barSistema;
extern lsb_barra_t *lsv_barLiterales;
extern lsb_barra_t *lsv_barBotones;

typedef void (*ls_func_salir_t)(void *dialogo);
typedef void (*ls_func_info_t)(void);

// ---- life ----
void ls_pon_con_undo_redo(BOOL con);   // before the bars exist
BOOL ls_con_undo_redo(void);
void ls_crea(void);
void ls_coloca(void);
// The smallest rectangle (inclusive corners, window pixels) holding the bars.
void ls_extension(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey);
void ls_RectanguloLinStat(int16_t *ox, int16_t *oy, int16_t *ex, int16_t *ey);   // the same
void ls_libera(void);
void ls_dibuja(void);
void ls_registra_salir(ls_func_salir_t funcion_salir);
void ls_registra_info(ls_func_info_t funcion);
void ls_salir(void *dialogo);
void ls_info(void);
void ls_reinicia(void);                 // every value back to its start (bars freed)

// ---- read-outs ----
// Formats a value into six characters (or "NOCABE"); buf holds 16.
void ls_formatea_valor(double valor, char *buf);
void ls_pon_punto_origen(const struct punto_t *p);
struct punto_t *ls_punto_origen(void);  // a new point; NULL when there is no origin
BOOL ls_hay_origen(void);
void ls_pon_cursor(const struct punto_t *p);
void ls_relativos(double *dx, double *dy, double *longitud, double *angulo);

// ---- points ----
struct punto_t *ls_ajusta_punto(const struct punto_t *p);   // a new point
void ls_suspende_ortogonal(void);
void ls_reanuda_ortogonal(void);
double ls_paso(void);
void ls_pon_paso(double paso);
void ls_siguiente_paso(void);

// ---- modes ----
BOOL ls_zoom_activo(void);
void ls_zoom_on(void);
void ls_zoom_off(void);
void ls_zoom_cambia(void);
BOOL ls_origen_activo(void);
void ls_origen_on(void);
void ls_origen_off(void);
void ls_origen_cambia(void);
BOOL ls_giro_activo(void);
void ls_giro_on(void);
void ls_giro_off(void);
BOOL ls_entrando_csm(void);             // entering and not suspended
BOOL ls_entrada_csm_activa(void);       // entering, suspended or not
void ls_entrada_csm_on(void);
void ls_entrada_csm_off(void);
void ls_entrada_csm_termina(void);
BOOL ls_csm_visibles(void);
void ls_csm_visibles_on(void);
void ls_csm_visibles_off(void);
void ls_csm_visibles_cambia(void);
BOOL ls_ortogonal(void);
void ls_ortogonal_on(void);
void ls_ortogonal_off(void);
void ls_ortogonal_cambia(void);
BOOL ls_incremento_x(void);
BOOL ls_incremento_y(void);
BOOL ls_incremento_xy(void);
void ls_quita_incremento_x(void);
void ls_quita_incremento_y(void);
void ls_quita_incremento_xy(void);
// The snap button (21): every change of its state switches the snap
// driver with it (dxc_pon_capturas_activas, through the hooks).
void ls_pon_capturas_disponibles(BOOL disponibles);
BOOL ls_capturas(void);
void ls_capturas_on(void);
void ls_capturas_off(void);
BOOL ls_capturas_cambia(void);          // the new state
BOOL ls_opciones_bloqueadas(void);
int16_t ls_estado_boton(uint16_t id);   // the drawing state the button shows now

// ---- undo, rotation, click ----
void ls_actualiza_undo_redo(void);
void ls_pon_giro(int16_t giro, double coseno, double seno);
int ls_giro_evento(int tecla);
int16_t ls_pulsacion(void *dialogo);
// The button under a pointer position (y from the bottom) in the system and
// buttons bars, LSB_SEPARADOR when none; with the literals bar too when asked.
uint16_t ls_boton_en_punto(int16_t x, int16_t y, BOOL con_literales);
