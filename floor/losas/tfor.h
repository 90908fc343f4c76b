// tfor.h - the floor types of a floor's one-way panels, for the loads listing.
//
// The listing shows, for each group, the floor types its one-way joist
// floors use and, for each type, the panels that use it.  Only one-way
// panels that carry joists count.
//
// Ownership: both functions return a new pointer array (arr_CrearPunteros,
// index 0 first) that the caller frees with arr_DestruirPunteros(a, NULL);
// the elements are not copies (the panels' own name fields, the panels
// themselves) and stay the panels' while the floor lives.
//
// Rules: types are ordered by the panel depth in whole centimetres (16-bit),
// equal depths in the order the types are first met; names are equal when
// they match ignoring letter case over their whole length.
//
// Departure: the old comparison copied both names into 12-character buffers
// before upper-casing them, which overran on a longer name read from a job
// file; tfor_nombres_iguales compares in place over the whole names.
#pragma once

#include "array.h"
#include "listas.h"
#include "plat_base.h"

// Distinct floor-type names of the one-way panels with joists, by depth.
array_t *tfor_tipos_forjado(const lista_t *panyos);
// The one-way panels with joists of the type nombre, in list order.
array_t *tfor_panyos_de_tipo(const lista_t *panyos, const char *nombre);
// Equal names ignoring letter case; a NULL name equals only NULL.
BOOL tfor_nombres_iguales(const char *a, const char *b);
