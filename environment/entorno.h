// entorno.h - the start of the interactive environment and its event pass.
//
// ent_inicializa turns the program into the full environment (kind 2): the
// main window with its placement, the display, colours, fonts, resources
// and scales, the frame separators, the status line, the two text menus,
// the prompt line and the keyboard-entry display; ent_inicia_graficos alone
// gives a plain window (kind 1).  The exit handlers undo it in reverse
// order (win_ejecuta_salidas).
//
// ent_evento is one pass of the environment after every message of the main
// loop, in a fixed order: scale replay, the application's hook (which may
// replace the loop dialog and data), pointer and key, reference messages,
// icon menu (which may take the event), pointer zone, keyboard entry, help,
// then either the status-line click alone or the text menus with the
// running option, annotation entry, origin entry, rotation entry and the
// zoom window.  It always returns 1: the loop ends only with the quit
// message that follows the destruction of the main window.
#pragma once

#include <cstdint>
#include "menutext.h"
#include "plat_base.h"

typedef void (*ent_func_salir_t)(void *dialogo);
typedef void (*ent_gancho_evento_t)(void **dialogo, void **datos);

// The key of a pass, as ent_evento hands it on.
typedef struct ent_pasada_t {
    char tecla;          // pointer button character, or the key's character
    int tecla_teclado;   // the keyboard key, 0 none
    int zona;
} ent_pasada_t;

void ent_inicializa(const char *catalogo, int16_t con_DXF, int16_t hay_normaHorm, int16_t hay_normaAceroConf,
                    int16_t hay_normaAceroLam, ent_func_salir_t func_salir, int16_t lsv_con_undo_redo,
                    const opcion_menu_t *const menus_programa[2]);
void ent_inicia_graficos(const char *catalogo, int16_t hay_normaHorm, int16_t hay_normaAceroConf,
                         int16_t hay_normaAceroLam, int16_t con_sesiones);
void ent_vacia_mensajes(void);
int16_t ent_bucle_principal(void *dialogo, void *datos);
int16_t ent_evento(void *dialogo, void *datos);
void ent_pon_gancho_evento(ent_gancho_evento_t gancho);
// With the run switch CONF_CAPTURA set, the first pass registers
// ent_captura_final as an exit handler: registered after those of the
// start-up, it runs before them, while the main window and its zones still
// stand.  It writes the main window to CONF_CAPTURA_PNG and the zones to
// CONF_CAPTURA_ZONAS, one line each, "name x y width height" in pixels,
// rows counted from the top: "menu" (the menu column) and "mensajes" (the
// message line).  Without a main window it writes nothing; a file that
// cannot be written is left out.
void ent_captura_final(void);
const ent_pasada_t *ent_ultima_pasada(void);

// The six callbacks of the main window.
void ent_cambio_tamanyo(int16_t primera);
void ent_redibuja_dibujo(void);
void ent_redibuja_marco(void);
void ent_ventana_total(void);
void ent_termina(void);
void ent_termina_graficos(void);

// Flags kept for the international settings.
extern int16_t normas_inicializadas, hay_normaHorm, hay_normaAceroConf, hay_normaAceroLam;
extern int16_t con_DXF;

void ent_reinicia(void);   // tests: every module of the shell back to its start
