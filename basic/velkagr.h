// velkagr.h - grouping of equal elements for listings.
//
// A listing shows elements that compare equal once, in one table row, with
// the references of all of them joined in its first column.  agr_agrupa
// makes the groups: the caller's structure is read through three callbacks
// (element i, the comparison of an element with a group's representative,
// and the reference text of element i).
//
// Records: agr_agrupa returns a new pointer array (elem_PUNTERO) of new
// agr_grupo_t records, in the order of their first members.  They belong to
// the caller, who frees them with agr_libera_grupos (each group's string
// array and record, never the elements, which stay the structure's).
//
// Rules: an element joins the first group whose representative (its first
// member) the comparison finds equal to it; the relation is applied only
// against representatives, so it need not be transitive.  The texts of a
// group are in input order, the representative's first.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

typedef struct agr_grupo_t {
    void *elemento;    // the representative, the group's first member (not owned)
    array_t *textos;   // elem_CADENA, owned: the reference of every member
} agr_grupo_t;

// Element i of the caller's structure (i from 0 to num - 1).
typedef void *(*agr_get_elemento_t)(void *estructura, uint32_t i);
// CIERTO when elemento belongs with the representative.
typedef BOOL (*agr_compara_t)(void *estructura, void *representante, void *elemento);
// A new heap string (velkstr), the reference of element i; freed here.
typedef char *(*agr_texto_elemento_t)(void *estructura, uint32_t i);

// --- groups ---
array_t *agr_agrupa(void *estructura, uint32_t num, agr_get_elemento_t getElemento,
                    agr_compara_t compara, agr_texto_elemento_t textoElemento);
void agr_libera_grupos(array_t *grupos);   // the groups and the array
