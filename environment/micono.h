// micono.h - icon menus, and the point-text records of placed labels.
//
// An icon menu is a small grid of pictures that pops up over the drawing
// zone at the pointer, titled, with a highlight following the pointer; a
// pick on an icon chooses it, and an icon may open a sub-menu of its own.
// While a menu is open the main loop gives it the first look at every
// event (micono_evento).  The grid of n icons:
//
//     c = floor(sqrt(n)); columns = rows = c; c*c < n: columns c+1; c*(c+1) < n: rows c+1
//
//     +---------------------------+  outer frame, 3 pixels around
//     |        title row          |
//     | +------+------+------+    |  grid at (x, y), rows from the top,
//     | | 1    | 2    | 3    |    |  cells dx x dy, numbered by rows
//     | +------+------+------+    |
//     | | 4    | 5    |      |    |  an empty cell chooses nothing
//     +---------------------------+
//
// A picture is a NULL-terminated list of command strings, each a code byte
// and its operands (coordinates signed bytes from the cell's centre, sizes
// and colours unsigned):
//
//     'A' x y rx ry a1 a2 b1 b2  elliptical arc from (a1+a2)*10 to (b1+b2)*10 tenths of a degree
//     'E' x y rx ry  ellipse      'C' x y r  circle      'L' x1 y1 x2 y2  line
//     'R' x y w h    rectangle    'r' x1 y1 x2 y2  box    'Q' c graphic colour
//     'K' c text colour           'S' p fill pattern p*257  'T' x y text to the end
//
// A negative first code of an icon's first string marks it disabled.  A
// command whose operands run past the end of its string stops the string.
// A menu owns its sub-menus (micono_libera frees them) and its title copy;
// the pictures stay the caller's.  Choices count plain icons through the
// whole tree: an icon with a sub-menu stands for the sub-menu's icons.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct punto_t;

typedef const char *const *micono_dibujo_t;   // NULL-terminated command strings

typedef struct micono_t {
    int x, y;                        // grid's top left, window pixels (rows from the top)
    int dx, dy;
    int niconos;
    int columnas, filas;
    const micono_dibujo_t *dibujos;
    struct micono_t **submenus;      // one slot an icon, NULL for a plain icon
    int16_t fondo;                   // saved background handle, 0 none
    int oldfila, oldcolumna;         // highlighted cell, 0 0 none
    int seleccion;                   // 1-based, 0 none
    int16_t abierto;
    struct micono_t *hijo;           // the open sub-menu, itself when none
    char *titulo;
} micono_t;

micono_t *micono_crea(int dx, int dy, int n, const micono_dibujo_t *dibujos, int seleccion);
void micono_libera(micono_t *m);
void micono_pon_submenu(micono_t *m, int icono, micono_t *submenu);   // icono 1-based; taken over
void micono_selecciona(micono_t *m, int n);
int micono_niconos(const micono_t *m);       // plain icons the menu stands for
char *micono_pon_titulo(micono_t *m, const char *texto);   // returns the old title (caller frees)
int micono_ejecuta(micono_t *m);             // the choice, -1 while none
int micono_evento(char tecla);               // 1 when the event belongs to the icon menu
void micono_cierra_actual(void);
micono_t *micono_actual(void);
BOOL micono_oculto(void);
// The icon (1-based) of a grid at a pixel (rows from the top): 0 outside
// the grid, -1 beyond the icons or disabled.
int micono_icono_en(const micono_t *m, int x, int fila);
void micono_coloca(micono_t *m, int px, int py);   // at a pointer position (y from the bottom)
BOOL micono_deshabilitado(const micono_t *m, int icono);
// Runs a picture's commands through the caller's drawing: for tests and the screen.
typedef void (*micono_func_orden_t)(char codigo, const int *operandos, int n, const char *texto, void *dato);
void micono_recorre_dibujo(micono_dibujo_t dibujo, micono_func_orden_t func, void *dato);
void micono_reinicia(void);

// ---- point-text records ----
typedef struct ptx_t {
    struct punto_t *punto;           // owned
    int a, b;
    double altura;                   // text height of a plan text (0 unless set)
    double angulo;                   // radians
    char *texto;                     // owned copy
    char *clave;                     // owned key of a movable text, NULL for a plain one
    double ox, oy;                   // the movable text's displacement, in sheet units
} ptx_t;
ptx_t *ptx_crea(struct punto_t *punto, int a, int b, double angulo, const char *texto);
double ptx_angulo(const ptx_t *p);
const char *ptx_texto(const ptx_t *p);
void ptx_libera(ptx_t *p);
// Makes the record a movable text with its key (copied) and displacement.
void ptx_asigna_clave(ptx_t *p, const char *clave, double ox, double oy);
