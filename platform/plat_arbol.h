// plat_arbol.h - the tree-view control.
//
// PLAT_CLASE_ARBOL "SysTreeView32", a child window on the model of
// plat_control.h.  It holds a forest of nodes, each a text (copied) and a
// parameter, in the order they were inserted among their siblings:
//
//     (root level)  A ---- B ---- C          siblings: TVGN_NEXT / TVGN_PREVIOUS
//                   |      |
//                   a1     b1 -- b2          TVGN_CHILD: first child; TVGN_PARENT
//
// Node handles (plat_arbol_nodo_t) are opaque and stay valid until the node
// is deleted; deleting a node deletes its subtree.  One node at most is
// selected (the caret, TVGN_CARET).  Changing the selection sends the parent
// WM_NOTIFY with a plat_nm_arbol_t whose code is PLAT_TVN_SELCHANGED (after
// the change) and whose nodes are the old and new selection; deleting the
// selected node selects nothing, without notice.
//
// Drawing: every expanded path is shown, one line a node indented by level;
// with PLAT_TVS_HASLINES the lines join the nodes (and the roots with
// PLAT_TVS_LINESATROOT), with PLAT_TVS_HASBUTTONS a node with children
// shows a box with "+" (collapsed) or "-" (expanded).  Input: a click on a
// line selects it, a click on its box expands or collapses it; Up and Down
// move the selection over the lines shown, Right expands and Left
// collapses.  Nodes start collapsed (TVM_EXPAND changes that).
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

#define PLAT_CLASE_ARBOL "SysTreeView32"

typedef struct plat_arbol_nodo *plat_arbol_nodo_t;

#define PLAT_TVI_ROOT ((plat_arbol_nodo_t)(intptr_t)-0x10000)
#define PLAT_TVI_FIRST ((plat_arbol_nodo_t)(intptr_t)-0x0FFFF)
#define PLAT_TVI_LAST ((plat_arbol_nodo_t)(intptr_t)-0x0FFFE)

// ---- Styles ----
constexpr uint32_t PLAT_TVS_HASBUTTONS = 0x0001;
constexpr uint32_t PLAT_TVS_HASLINES = 0x0002;
constexpr uint32_t PLAT_TVS_LINESATROOT = 0x0004;
constexpr uint32_t PLAT_TVS_DISABLEDRAGDROP = 0x0010;

// ---- Messages (the original system's numbers) ----
enum {
    PLAT_WM_NOTIFY = 0x004E,              // wparam control id; lparam plat_nmhdr_t * (or a record opening with one)
    PLAT_TVM_INSERTITEM = 0x1100,         // lparam plat_tv_inserta_t *; answer the node (0 on failure)
    PLAT_TVM_DELETEITEM = 0x1101,         // lparam node (PLAT_TVI_ROOT: all); answer 1, 0 for an unknown node
    PLAT_TVM_EXPAND = 0x1102,             // wparam PLAT_TVE_*; lparam node
    PLAT_TVM_GETCOUNT = 0x1105,
    PLAT_TVM_GETNEXTITEM = 0x110A,        // wparam PLAT_TVGN_*; lparam node; answer the node or 0
    PLAT_TVM_SELECTITEM = 0x110B,         // wparam PLAT_TVGN_CARET; lparam node (0: none)
    PLAT_TVM_GETITEM = 0x110C,            // lparam plat_tv_item_t *, nodo set; answer 1, 0 for an unknown node
    PLAT_TVM_SETITEM = 0x110D
};
enum { PLAT_TVGN_ROOT = 0, PLAT_TVGN_NEXT = 1, PLAT_TVGN_PREVIOUS = 2, PLAT_TVGN_PARENT = 3, PLAT_TVGN_CHILD = 4,
       PLAT_TVGN_CARET = 9 };
enum { PLAT_TVE_COLLAPSE = 1, PLAT_TVE_EXPAND = 2, PLAT_TVE_TOGGLE = 3 };
enum { PLAT_TVIF_TEXT = 0x0001, PLAT_TVIF_PARAM = 0x0004, PLAT_TVIF_CHILDREN = 0x0040 };
// Notification codes.
enum { PLAT_NM_OUTOFMEMORY = -1, PLAT_TVN_SELCHANGED = -402 };

typedef struct {
    plat_hwnd_t hwndFrom;
    uintptr_t idFrom;
    int32_t code;
} plat_nmhdr_t;

typedef struct {
    uint32_t mascara;       // PLAT_TVIF_*
    plat_arbol_nodo_t nodo;
    char *texto;            // TVIF_TEXT: written on a get (tam bytes, cut), read on a set / insert
    int32_t tam;
    intptr_t parametro;     // TVIF_PARAM
    int32_t hijos;          // TVIF_CHILDREN, get only: the number of children
} plat_tv_item_t;

typedef struct {
    plat_arbol_nodo_t padre;      // 0 or PLAT_TVI_ROOT: a root
    plat_arbol_nodo_t despues;    // PLAT_TVI_FIRST, PLAT_TVI_LAST or a sibling
    plat_tv_item_t item;
} plat_tv_inserta_t;

typedef struct {
    plat_nmhdr_t hdr;
    plat_arbol_nodo_t anterior, nuevo;
} plat_nm_arbol_t;

void plat_arbol_registra(void);   // with the other controls
// Tests: the lines shown (top to bottom), their nodes into nodos (up to max).
int32_t plat_arbol_lineas(plat_hwnd_t h, plat_arbol_nodo_t *nodos, int32_t max);
