// arbser.h - an array of series as the series dialogs' trees show it: the
// root, the families, the series of each family in array order and, when
// asked, their profiles.  The tree items of the dialog engine (arbitem.h)
// read it through arbser_describe, a path of positions at a time:
//
//     [0]            the root (raiz), with num_familias children
//     [0, f]         family f (its material-kind name), with its series
//     [0, f, k]      the k-th series of family f (its name)
//     [0, f, k, p]   profile p of that series (con_perfiles only)
//
// The record is the dialog's, and so are the arrays it points at; texts
// handed out stay the series' or the catalogs'.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

typedef struct arbser_t {
    const array_t *series;        // of serie_t
    array_t *const *indices;      // per family (4), the positions of its series
    const char *raiz;             // the root's text
    uint32_t num_familias;        // 3 or 4
    BOOL con_perfiles;            // a fourth level: the profiles
} arbser_t;

// The text and the number of children of the node at camino (an arb_func_arbol_t).
void arbser_describe(const array_t *camino, const char **texto, uint32_t *hijos, void *arbol);
