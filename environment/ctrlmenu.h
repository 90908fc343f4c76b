// ctrlmenu.h - menu control and the pick state of options.
//
// An interactive command is an option of a text menu (menutext.h) with a
// callback.  ctrlm_evento, once per pass of the main loop, decides which
// option runs: a pick on an enabled option that is not the running one
// ends the running option (its callback once more with ('0', -1)) and
// starts the new one, whose first call comes in the same pass with the key
// '0'; from then on every pass calls it with the event's key until it
// returns -1.  While the status line blocks the options (one of its modes
// runs) no callback is called.  The session recorder sees every pick with
// the option's catalog number, and a replay finds the option by it.
//
// The pick state (opm_) is what option callbacks share on every call: the
// current point (the pointer's adjusted model point over the drawing zone,
// or a typed one), the previous one, a typed point or value, the key, and
// the predicates on them that rubber-band drawing and picking use.  The
// points belong to this module until the next opm_evento.
//
// Departure: the design has ctrlm_reactiva_anterior show the menu of the
// option it starts again; here the menu the user brought up stays shown
// (a one-shot row of the second menu, such as saving, hands back to the
// beam entry of the first), so that the user's choice of menu holds.
#pragma once

#include <cstdint>
#include "menutext.h"
#include "plat_base.h"

struct punto_t;

// ---- menu control ----
int ctrlm_evento(char tecla, void *contexto);   // 1 when the running option ended in this pass
void ctrlm_activa_opcion(int menu, int indice, void *contexto);
void ctrlm_termina_opcion(char tecla, void *contexto);
int ctrlm_reactiva_anterior(void *contexto);     // the previous option again, the menu shown kept
void ctrlm_opcion_actual(int *menu, int *indice);
void ctrlm_pon_opcion_actual(int menu, int indice);   // the current row without running it (tests)
int ctrlm_muestra_menu(int n);
// Copies a pair of menus (each up to and including its end marker, at most
// MENU_NUMOPS entries), loads their texts and draws the menu shown.
void ctrlm_pon_menus(const opcion_menu_t *const menus_programa[2]);
void ctrlm_vacia_menus(void);
void ctrlm_reinicia(void);
BOOL ctrlm_busca_opcion(uint16_t num_msg, int *menu, int *indice);
void ctrlm_usa_contexto_programa(int16_t flag);
// The program's current context record (read at every call while the flag is 1).
void ctrlm_registra_contexto(void *(*contexto)(void));
int16_t ctrlm_opcion_siguiente(void);   // 100 * menu + index while the ending option runs, else 0
// The event of the running option in this pass: 1 a pointer button over
// the drawing zone (*punto its model point), 8 a key typed elsewhere, else
// the pointer zone; *tecla the event's key either way.
int16_t lee_evento_operacion(struct punto_t *punto, char *tecla);

// ---- pick state ----
void opm_evento(int tecla, struct punto_t **actual, struct punto_t **anterior, struct punto_t **punto_teclado,
                double *valor_teclado);
BOOL opm_hay_punto(void);
BOOL opm_no_hay_punto(void);
BOOL opm_punto_nuevo(void);
BOOL opm_punto_perdido(void);
BOOL opm_hay_ambos(void);
BOOL opm_punto_cambiado(void);
BOOL opm_sin_tecla(void);
BOOL opm_tecla_boton2(void);
BOOL opm_tecla_boton4(void);
BOOL opm_pulsado(void);
BOOL opm_hay_punto_teclado(void);
BOOL opm_tecla_puntero(void);
BOOL opm_hay_que_dibujar(void);
BOOL opm_hay_que_borrar(void);
void opm_dibujado(void);
void opm_borrado(void);
void opm_pon_punto(const struct punto_t *p);
struct punto_t *opm_punto_capturado(int tecla, const struct punto_t *p);   // a new point
struct punto_t *opm_punto_efectivo(double *radio);                         // module's, or NULL
void opm_reinicia(void);   // tests
