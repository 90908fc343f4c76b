// ep2ops.h - the menu of the column-entry mode and its row handlers.
//
// One text menu of 31 rows (and its end row; the second menu has only its
// end row).  Rows are hidden at creation by the job kind given at entry
// (no structure: 1, 2, 5; no ducts: 6 to 12, 18, 19) and, without the
// environment variable MENUPRUEBA, the test rows (16 and 26 for a job
// without ducts; 18, 19, 21, 22, 24, 25, 27, 28, 29).  ep_actualiza_menu
// enables rows by the job's state (job open: 2 to 4, 7 to 14, 17, 20, 21,
// 26, 27; rows 5 and 6 when a group has exactly one floor; 24 for a
// calculated job with columns, 25 with shear walls, 29 calculated) and
// disables them without a job; enabling only turns a disabled row into an
// enabled one, so hidden rows stay hidden.
//
// Row handlers follow the environment's protocol (called once per loop
// turn with the key code and the row; a last call with row -1; -1 ends the
// row).  Rows whose work belongs to other parts of TRABEX call it through
// the service table (ep2menu.h), which says "not available" where a slot
// is empty.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;

#define EP_NUM_FILAS 31

void ep_crea_menus(BOOL con_estructura, BOOL con_conductos);
void ep_actualiza_menu(struct obra_t *obra);
// The mode's menus taken away when it ends.
void ep_quita_menus(void);

int ep_op_abrir_obra(char tecla, int opcion, void *obra);
int ep_op_obra_antigua(char tecla, int opcion, void *obra);
int ep_op_intercambio(char tecla, int opcion, void *obra);
int ep_op_datos_generales(char tecla, int opcion, void *obra);
int ep_op_plantas(char tecla, int opcion, void *obra);
int ep_op_pilares(char tecla, int opcion, void *obra);
int ep_op_conductos_verticales(char tecla, int opcion, void *obra);
int ep_op_conductos_horizontales(char tecla, int opcion, void *obra);
int ep_op_ventiladores(char tecla, int opcion, void *obra);
int ep_op_difusores(char tecla, int opcion, void *obra);
int ep_op_codos_derivaciones(char tecla, int opcion, void *obra);
int ep_op_dimensionado(char tecla, int opcion, void *obra);
int ep_op_perdidas(char tecla, int opcion, void *obra);
int ep_op_contornos(char tecla, int opcion, void *obra);
int ep_op_lineas_replanteo(char tecla, int opcion, void *obra);
int ep_op_vista(char tecla, int opcion, void *obra);
int ep_op_cotas(char tecla, int opcion, void *obra);
int ep_op_calculo_conductos(char tecla, int opcion, void *obra);
int ep_op_superficies_3d(char tecla, int opcion, void *obra);
int ep_op_conmuta_cotas(char tecla, int opcion, void *obra);
int ep_op_listados(char tecla, int opcion, void *obra);
int ep_op_vista_oblicua(char tecla, int opcion, void *obra);
int ep_op_resultados_pilar(char tecla, int opcion, void *obra);
int ep_op_resultados_pantalla(char tecla, int opcion, void *obra);
int ep_op_planos(char tecla, int opcion, void *obra);
int ep_op_cimentaciones(char tecla, int opcion, void *obra);
int ep_op_vista_3d(char tecla, int opcion, void *obra);
int ep_op_listado_losas(char tecla, int opcion, void *obra);
int ep_op_salir(char tecla, int opcion, void *obra);
