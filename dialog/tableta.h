// tableta.h - the pointer source: the mouse or a digitizer tablet.
//
// Besides the mouse the program accepts a digitizer tablet through the
// Wintab-shaped calls of the platform (plat_tableta.h: absent unless a
// tablet answers).  The tablet surface holds a screen zone, a rectangle
// that moves the pointer over the whole screen, and any number of digitizer
// areas, each calibrated by two tablet points with their real coordinates,
// so that a click inside an area gives model coordinates directly.
//
// The configuration (td_areas_t, one for the program, td_Areas) owns its
// area array; td_libera frees it once every area context is closed.  One
// Wintab context is open per rectangle exactly while the configured device
// is the tablet, the tablet answered and the contexts opened: the screen
// zone's maps (xopant, yopant)-(xepant, yepant) onto the whole screen, each
// area's maps its rectangle onto (0, 0)-(xe - xo, ye - yo), so its packets
// are tablet units relative to the area's corner.
//
// An area's similarity from its two calibration points (tablet positions
// relative to the area's corner):
//
//     X =  A x + B y + C
//     Y = -B x + A y + D
//
// The configuration file /usr/VELK/BRALDEN/cfgdigit.cfg, a text file
// (values separated by blanks, ';' starts a comment up to the line end):
//
//     Raton                                   or Tableta
//     xopant yopant xepant yepant; Zona Pantalla
//     n; Numero de Areas Digitalizadoras
//     Zona 1                                  n times:
//     xo yo xe ye
//     tx1 ty1 tx2 ty2
//     X1 Y1 X2 Y2                             (four decimals)
//
// Reading checks the word, the count (0..TD_MAX_AREAS) and every value as
// it goes: a rectangle must not be empty, the calibration points must
// differ, and the file must hold every line it announces.  A damaged file
// gives the default configuration and a warning naming the file.
//
// Button codes are characters: TD_NINGUNO '0' no button, '1'..'4' the
// buttons, TD_SIEMPRE 'X' reported on every reading and TD_SINCAMBIO '?' no
// change; they are set whenever the pointer is set up.
//
// Preconditions are assertions with source "tableta (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_tableta.h"
#include "plat_ventana.h"

#define TD_NINGUNO '0'
#define TD_SIEMPRE 'X'
#define TD_SINCAMBIO '?'
#define TD_FICHERO "/usr/VELK/BRALDEN/cfgdigit.cfg"
#define TD_MAX_AREAS 1000
#define TD_ZONA_DEFECTO 1000   // screen zone without a tablet: (0, 0)-(1000, 1000)

typedef struct {
    int32_t xo, yo, xe, ye;        // tablet rectangle, xe > xo, ye > yo
    int32_t tx1, ty1;              // first calibration point, relative to (xo, yo)
    double X1, Y1;                 // its real coordinates
    int32_t tx2, ty2;
    double X2, Y2;
    double A, B, C, D;             // the similarity
    plat_hctx_t areaTableta;       // 0 when closed
} td_area_t;

typedef struct {
    int16_t Raton;                 // 1 mouse, 0 tablet
    int32_t xmax, ymax;            // extent of the tablet; 0 without one
    int32_t xopant, yopant, xepant, yepant;
    plat_hctx_t areaTabletaPantalla;
    int16_t numAreas;
    td_area_t *area;               // numAreas records, NULL when none
} td_areas_t;

// Called for every packet read: context, x, y, button code.
typedef void (*td_func_paquete_t)(plat_hctx_t contexto, double x, double y, char boton);

/* ---------------------------------------------------------------- configuration and set-up */

td_areas_t *td_Areas(void);            // the program's configuration
void td_lee_configuracion(void);
BOOL td_graba_configuracion(void);     // FALSO when the file could not be written
void td_configura(void);
void td_modo_raton(void);             // mouse mode, mouse state cleared, button codes set
void td_libera(void);
void td_fin(void);

/* ---------------------------------------------------------------- tablet services */

BOOL td_hay_tableta_instalada(void);
BOOL td_hay_tableta_instalada_silencio(void);
BOOL td_extension_tableta(int32_t *xmax, int32_t *ymax);
plat_hctx_t td_abre_contexto(int32_t inOrgX, int32_t inOrgY, int32_t inExtX, int32_t inExtY, int32_t outOrgX,
                             int32_t outOrgY, int32_t outExtX, int32_t outExtY, BOOL pantalla);
BOOL td_abre_contexto_pantalla(td_areas_t *areas);
BOOL td_abre_contextos(td_areas_t *areas);
void td_cierra_contextos(td_areas_t *areas);
void td_activa_contextos(td_areas_t *areas, BOOL activo);
void td_activa(BOOL activo);
void td_cierra(void);
void td_pon_funcion_paquete(td_func_paquete_t funcion);
int32_t td_modo(void);                // -1 tablet, 0 mouse
BOOL td_contextos_abiertos(void);

/* ---------------------------------------------------------------- packets and coordinates */

BOOL td_lee_paquete(uint32_t msg, plat_wparam_t wParam, plat_lparam_t lParam, double *x, double *y, char *boton,
                    BOOL *esPantalla);
BOOL td_tableta_a_real(double x, double y, double *X, double *Y);
void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y);
void td_coeficientes(int32_t tx1, int32_t ty1, int32_t tx2, int32_t ty2, double X1, double Y1, double X2, double Y2,
                     double *A, double *B, double *C, double *D);
BOOL td_puntero_raton(void);          // the current pointer is the mouse
// Position (x in pixels, y counted upwards: d_YSIZE - 1 - row) and button code.
char td_posicion(double *x, double *y);
char td_posicion_tableta(double *x, double *y);
char td_boton_ninguno(void);
char td_boton_siempre(void);
char td_boton_sin_cambio(void);

void td_Reinicia(void);               // tests: mouse mode, no configuration, no contexts
