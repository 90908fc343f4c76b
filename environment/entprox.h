// entprox.h - the shell's calls into the environment's neighbours.
//
// The main loop, the status line and the start-up call code that lives in
// other modules of the environment and in the session recorder:
// the keyboard coordinate entry, the reference messages, redraw and zoom,
// the drawing-area hooks with the origin and axis entry, the annotations,
// the DXF templates and their snaps, the environment configuration, the
// screen plan channel and the session recorder (its scale replay and its
// close of the main window go through the dialog engine's own hooks,
// dxenlace.h).  The shell reaches them only
// through this table, which their modules fill (entx_registra) when they
// start.  An empty slot does the least that keeps the shell working: no
// typed point or value, no view change, no annotation record, no template,
// no session (the recorded values pass through unchanged), cancelled
// dialogs.  The few defaults that do more say so below.
//
// Record: entx_ganchos_t, plain function pointers copied into module state.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct punto_t;
struct vplan_salida_t;

typedef struct entx_ganchos_t {
    // --- keyboard coordinate entry ---
    void (*c2_entrada_teclado)(int tecla, BOOL pulsado_en_zona);
    // A new point typed at the keyboard entry, or NULL; con_salida FALSO
    // only resets the entry.
    struct punto_t *(*c2_punto_tecleado)(BOOL con_salida);
    double (*c2_valor_tecleado)(void);          // DBL_MAX when none
    void (*c2_reinicia)(void);
    // --- reference messages, redraw, zoom window ---
    void (*rf_evento)(int tecla);
    int (*mm_evento_zoom)(int tecla);           // 2: the view changed
    void (*mm_ventana_inicial)(void);
    void (*mm_libera)(void);
    void (*ls_redibuja)(void);
    void (*ls_ventana_mitad)(void);
    // --- drawing-area hooks, origin and axes ---
    void (*ls_dibuja_mapa)(void);
    void (*ls_ventana_total)(void);
    void (*ls_vista_anterior)(void);
    // Origin entry step; key -1 ends it.  Empty: a pick in the drawing zone
    // becomes the origin and the mode ends, the second button cancels.
    void (*ls_opcion_origen)(int tecla);
    // Two points of rotated axes: 2 given (into p1, p2), 1 cancelled, 0 going on.
    int (*ls_dos_puntos_giro)(int tecla, double *x1, double *y1, double *x2, double *y2);
    // Axis kind dialog: 0, 1 or 2, -1 cancelled.
    int (*dlgeje_EligeEje)(int giro_actual);
    // --- annotations ---
    void (*ls_evento_csm)(int tecla);
    void (*ls_boton_csm)(void);                 // empty: the entry toggles
    BOOL (*ls_editando_csm)(void);
    void (*ls_registra_edicion_csm)(void);
    void (*ls_actualiza_detalles_csm)(void);
    void (*ls_libera_csm)(void);
    // The annotations being edited drawn on a channel, and their extents
    // (non-zero when they gave a box); empty: none.
    void (*ls_dibuja_csm)(struct vplan_salida_t *salida);
    int16_t (*ls_limites_csm)(struct vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax,
                              int16_t margen);
    // --- DXF templates and snaps ---
    void (*dxc_inicia)(int16_t con_dxf);
    void (*dxc_termina)(void);
    void (*dxc_opciones)(void);
    void (*dxc_boton_capturas)(BOOL activas);
    // The snap driver switched on or off with the status line's snap button.
    void (*dxc_pon_capturas_activas)(BOOL activas);
    // Snap of p on the templates for the event's key: kind 0 none, 1/5/6
    // the point, 2/3/4 p1.
    int (*dxc_captura)(int tecla, const struct punto_t *p, struct punto_t *resultado, struct punto_t *p1);
    // --- environment configuration ---
    int (*cfe_DlogConfiguracion)(int16_t x, int16_t y, void (*tras_cambio)(void), void (*undo)(void),
                                 int (*tableta)(int));
    // --- screen plan channel ---
    void (*vplpanta_abre_entorno)(int16_t zona);
    void (*vplpanta_cierra_entorno)(void);
    // --- session recorder ---
    void (*ses_InicSesiones)(void);
    // The nine pointer fields; a replay may replace them.
    void (*ses_SesionVentanas)(int16_t *en_pantalla, int16_t *xpant, int16_t *ypant, double *xm, double *ym,
                               double *xsf, double *ysf, int *zona, int *menu_act);
    void (*ses_SesionMenu)(int16_t *indice, uint16_t *num_msg);
    void (*ses_SesionLinStat)(uint16_t *id);
} entx_ganchos_t;

// --- the table ---
void entx_registra(const entx_ganchos_t *ganchos);   // copies the table
void entx_reinicia(void);                            // every slot empty
const entx_ganchos_t *entx_ganchos(void);            // never NULL
