// arbitem.h - tree items: a tree control filled from a callback by paths.
//
// A tree item (_ArbolItem) is a window of the class "_ArbolItem" whose only
// child is the tree control ("SysTreeView32", control id ARB_ID_ARBOL)
// filling it.  The engine never holds the tree: the caller describes it
// through funcArbol, which gives the text and the number of children of the
// node at a path.  A path is a typed array (array.h) of elem_U_LONG whose
// element k is the node's index among the children of the node at depth
// k - 1 (element 0 among the roots):
//
//     [2]      the third root          [2, 0]   its first child
//
// arb_ActualizaArbol makes the control show exactly what funcArbol
// describes, reusing the nodes it already has by position; each node keeps
// its index among its siblings as its parameter, from which arb_GetCamino
// reads the selected path back.  Node texts are compared in full, so an
// unchanged text of any length is never set again.  A change of selection
// calls the item's callback with a keyboard event of the space key.
// Preconditions are assertions with source "arbitem (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"
#include "plat_arbol.h"

#define ARB_ID_ARBOL 100

// The node at camino: its text (kept by the caller) and number of children.
typedef void (*arb_func_arbol_t)(const array_t *camino, const char **texto, uint32_t *numHijos, void *datos);

void arb_RegistraClase(void);   // at the dialog start-up
plat_lresult_t arb_WndProc(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_hwnd_t arb_Control(qitem qItem);   // the tree control of a tree item, NULL when none

void arb_ActualizaArbol(qitem qItem, uint32_t numRaices, arb_func_arbol_t funcArbol, void *datos);
// The path of the selected node, root index first (new array, arr_Destruir);
// NULL when nothing is selected.
array_t *arb_GetCamino(qitem qItem);
plat_arbol_nodo_t arb_InsertaNodo(plat_hwnd_t hwndTree, plat_arbol_nodo_t hPadre, const array_t *camino,
                                  arb_func_arbol_t funcArbol, void *datos);
void arb_ActualizaNodo(plat_hwnd_t hwndTree, plat_arbol_nodo_t hNodo, array_t *camino, arb_func_arbol_t funcArbol,
                       void *datos);
