// mcent.h - the load operation of the floor mode: the menu handler that
// opens the load dialog and runs the operation chosen there on the plan,
// the entry of new point, line and surface loads, and the operations on
// existing loads (edit one, assign the current value and CCE, delete whole
// loads or one vertex of a surface load, move a point load, a line-load
// end or a surface vertex).
//
// The handler is a small state machine on the module variable
// s_estado_cargas: 6 open the dialog at the next event, 0 leave, 1 new
// loads, 2 edit, 3 assign, 4 delete, 5 move.  Events are the environment's
// characters: '1' first button, '2' second button, '4' take back the last
// vertex, -1 the end event; a point typed on the coordinate line counts as
// a first-button click; clicks count in the drawing zone only.
//
// Every change is one undo step of kind 1 (mc.h): "#27#" new, "#28#"
// delete, "#29#" edit, "#30#" assign, "#1302#" move.  Operations work on
// the loads of the current kind (vkc.h, mc_tipo_carga) only.
//
// Module state: the operation, the pending first point and last pointer of
// a line load, the polygon of a surface load being entered (owned; the
// display module draws it), the pick of the move operation, the hover and
// the prompt flags, the loads captured by the deletion window.
//
// Departures, each a fault mended:
//   - "#1369#" and "#1370#" are used as formats only when their conversions
//     are those the prompt passes (a string, a double, a string and an int;
//     a string); otherwise the text is shown as it stands;
//   - the option ended from outside goes back to the dialog state, so a
//     one-shot row (saving, another group) that starts it again opened the
//     dialog by itself, in the middle of the user's entry of loads: started
//     again by such a row (mc_reanuda_operacion), it resumes the operation
//     it was in; picked from its menu row it opens the dialog as before;
//   - a surface load's outline clicked back on its first vertex took that
//     point as a vertex again, and the repeated point made the outline
//     refused ("#848#"): a first-button click within 1 mm of the first
//     vertex of an outline of three or more closes it, as the second
//     button does.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct planta_uni_t planta_uni_t;

#define MC_ESTADO_DIALOGO 6

// ---- the menu handler (row 30 of the first menu of set A)
int mc_opcion_cargas(char tecla, int opcion, planta_uni_t *pl);
int vkc_op_cargas(char tecla, int opcion, void *planta);
int mc_estado_cargas(void);
// The operation that a one-shot row (saving, another group) ended from
// outside goes on where it was when that row starts it again, instead of
// opening the dialog at its next event.
void mc_reanuda_operacion(void);
void mc_pon_estado_cargas(int estado);
// The dialog the handler opens; tests put their own in its place.
typedef int16_t (*mc_dialogo_t)(struct obra_t *obra, int16_t *visibles, int32_t *tipo, double *vp, double *vl,
                                double *vs, int8_t *cce, int16_t hp, int16_t hl, int16_t hs);
void mc_pon_dialogo(mc_dialogo_t dialogo);   // NULL: the load dialog
typedef int16_t (*mc_dialogo_carga_t)(int tipo, nodo_lista_t *nodo, lista_t *cpun, lista_t *clin, lista_t *csup);
void mc_pon_dialogo_carga(mc_dialogo_carga_t dialogo);   // NULL: the single-load dialog

// ---- prompt
void mc_mensaje_cargas(int existentes, int con_seleccion);
// The prompt text, as mc_mensaje_cargas shows it.
void mc_texto_mensaje(int existentes, int con_seleccion, char *buffer, size_t tam);

// ---- new loads
int mc_nuevas_cargas(char tecla, planta_uni_t *pl);
// At least three vertices, an area above 0.00005 and no crossing edges.
BOOL mc_contorno_valido(const lista_t *poligono);

// ---- existing loads
int mc_editar_carga(char tecla, planta_uni_t *pl);
int mc_asignar_valor(char tecla, planta_uni_t *pl);
int mc_borrar_cargas(char tecla, planta_uni_t *pl);
int mc_mover_cargas(char tecla, planta_uni_t *pl);
// The nearest load of the current kind (vertices or, with lados, edges of
// surface loads); kind -1 when none.
void mc_carga_mas_proxima(const punto_t *p, lista_t *cpun, lista_t *clin, lista_t *csup, int *tipo,
                          nodo_lista_t **hueco, nodo_lista_t **vertice, nodo_lista_t **nodo, BOOL lados);
BOOL mc_carga_en_tolerancia(const punto_t *p, double tolerancia, int tipo, const void *carga);
double mc_tolerancia(void);   // the pick aperture in metres
// Removes one vertex of a surface load (of its outline, or of hole hueco).
void mc_borra_vertice(nodo_lista_t *nodo, nodo_lista_t *hueco, nodo_lista_t *vertice, lista_t *csup);
// The capture's callback of the deletion: kind 1 a pick, 2 and 3 windows.
int mc_captura_cargas(int16_t tipo, void *planta, void *, const punto_t *p1, const punto_t *p2);

void mc_reinicia_operacion(void);   // module state back to its start (tests)
