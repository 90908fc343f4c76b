// menutext.h - the pointer zones of the main window and the two text menus.
//
// Pointer.  Once per pass of the main loop menu_lee_pulsacion reads the
// pointer of the event and keeps one pointer state that every command reads
// until the next pass: the zone it is over, its pixel position (y counted
// upwards from the bottom row of the client area) and, over the drawing
// zone or the map, the model point it stands for, before and after the
// status line's grid and orthogonal rule.
//
//     zona  0 map   1 drawing zone   2 keyboard entry   3 menu
//           6 status line (and the band left of it)   9 elsewhere
//
// With the digitizer tablet driving the pointer, a point digitised on one of
// its areas gives the model point directly (en_pantalla 0): zone 1, at the
// point's pixel in the view, or at twice the screen size when the view does
// not show it.  Elsewhere on the tablet, and when only reading, the tablet's
// position is taken to the screen and zoned by pixel.  With the tablet the
// screen cursor is put on the pointer after the zone's cursor is chosen.
//
// The getters hand out three points owned by this module, overwritten by
// the next call.
//
// Menus.  Two menus (menus[0], menus[1]) of MENU_NUMOPS entries, one of
// them shown in the menu zone.  An entry holds its catalog numbers, its
// text (owned when it comes from the catalog, the program's constant when
// num_msg is MENU_TEXTO_FIJO), its state (0 disabled, 1 enabled, 2 hidden,
// 255 the end marker: the entries after it are not used) and its callback.
// The visible options fill the menu zone from top to bottom:
//
//     g = 2 on large screens (d_TAMPANT 2), else 1
//     q = (alto - 2g) div n, r = (alto - 2g) mod n
//     option k: top = min(k, r) + g + k q below the zone's top, q + 1 high while k < r
//
// A failed check on an index never reaches past the menu.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct punto_t;
struct lista_t;

#define MENU_NUMOPS 36
#define MENU_TEXTO_FIJO 0xFFFF       // num_msg of a fixed text
#define MENU_FIN 255                 // selec of the end marker
#define MENU_CARACTERES 12           // characters of an option shown

enum { MENU_ZONA_MAPA = 0, MENU_ZONA_PANTALLA = 1, MENU_ZONA_TECLADO = 2, MENU_ZONA_MENU = 3, MENU_ZONA_ESTADO = 6, MENU_ZONA_OTRA = 9 };
enum { MENU_DESHABILITADA = 0, MENU_HABILITADA = 1, MENU_OCULTA = 2 };

typedef int (*menu_func_t)(char tecla, int opcion, void *contexto);   // -1: the option has ended

typedef struct opcion_menu_t {
    int16_t num_ayuda;       // help text, -1 none
    uint16_t num_msg;        // catalog text, MENU_TEXTO_FIJO for a fixed one
    char *texto;
    uint8_t selec;           // MENU_DESHABILITADA .. MENU_OCULTA, MENU_FIN
    menu_func_t funcion;
} opcion_menu_t;

extern opcion_menu_t menus[2][MENU_NUMOPS];

typedef struct menu_puntero_t {
    int16_t en_pantalla;
    int16_t xpant, ypant;
    double xmetros, ymetros;
    double xmetros_sin_filtro, ymetros_sin_filtro;
    int zona;
    int menu_act;
} menu_puntero_t;

// ---- pointer ----
// Reads the pointer of the event (button: cur_BotonPuntero); solo_leer 0 also sets the cursor.
void menu_lee_pulsacion(int16_t solo_leer);
int menu_zona_pulsacion(void);
int menu_actual(void);
void menu_pon_actual(int n);
struct punto_t *menu_punto_pulsacion(void);
struct punto_t *menu_punto_pixels(void);
struct punto_t *menu_punto_pulsacion_tableta(void);
void menu_pixels_pulsacion(int16_t *x, int16_t *y);
double menu_radio_captura(void);
const menu_puntero_t *menu_puntero(void);
int menu_zona_de_pixel(int16_t x, int16_t y);   // the zone rule alone

// ---- drawing by zone (zona 1 map, 2 drawing zone) ----
typedef void (*menu_func_segmento_t)(struct punto_t *p1, struct punto_t *p2);
typedef void (*menu_func_zona_t)(struct punto_t *p, double longitud);
void menu_dibuja_en_zona(menu_func_zona_t funcion, const struct punto_t *punto, double longitud, int zona);
// Every edge of a region (each vertex with the next, the last with the
// first) converted to map or drawing-zone pixels and clipped to the zone.
void menu_dibuja_recinto_mapa(menu_func_segmento_t funcion, const struct lista_t *recinto);
void menu_dibuja_recinto_pantalla(menu_func_segmento_t funcion, const struct lista_t *recinto);
void menu_olvida_ventana_zoom(void);   // the zoom window's two points are forgotten

// ---- menus ----
void menu_dibuja(opcion_menu_t *menu);
void menu_redibuja_actual(void);
opcion_menu_t *menu_mostrado(void);
int menu_opcion_en_punto(const opcion_menu_t *menu, const struct punto_t *punto);
int menu_selecciona(char tecla, opcion_menu_t *menu, int indice);
int menu_pulsacion(char tecla, opcion_menu_t *menu, const struct punto_t *punto);
void menu_deselecciona(void);
int menu_activa_opcion(int numop, opcion_menu_t *menu);
int menu_desactiva_opcion(int numop, opcion_menu_t *menu);
int menu_oculta_opcion(int numop, opcion_menu_t *menu);
int menu_muestra_opcion(int numop, opcion_menu_t *menu);   // hidden becomes enabled
void menu_reinicia_seleccion(void);
void menu_carga_textos(void);
void menu_libera_textos(void);
int menu_seleccionada(void);                 // selected index, -1 none
int menu_resaltada(void);                    // hover index, -1 none
// Box of visible option i of a menu (pixels relative to the menu zone's top
// left, rows downwards); FALSO when it is not visible.
BOOL menu_caja_opcion(const opcion_menu_t *menu, int i, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto);
void menu_reinicia(void);                    // tests: every entry empty, no state
