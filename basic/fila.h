// fila.h - pointer arrays seen as 1-based rows.
//
// Much of the suite keeps its ordered collections of records in elem_PUNTERO
// arrays (array.h) and numbers their elements from 1: element n of a fila is
// the array's element n - 1.  A NULL fila is an empty row.  The row holds the
// caller's pointers and never owns them; the array itself is created and
// freed with the arr_ functions.  Element numbers are ints, as the callers
// count them; n must be at least 1 and a failed check leaves the row as it
// was.
#pragma once

#include "array.h"
#include "plat_base.h"

// --- size and elements ---
int fil_componentes(const array_t *fila);               // 0 for NULL
void *fil_componente(const array_t *fila, int n);
void *fil_cambiar(array_t *fila, int n, void *dato);    // returns the old element n

// --- searches (the number of the first match, 0 when none) ---
int fil_buscar(array_t *fila, arr_cond_puntero_t func, void *dato);   // func(elemento, dato)
int fil_posicion(array_t *fila, void *dato);                          // pointer equality

// --- insertion and removal ---
void *fil_extraer(array_t *fila, int n);                // removes element n and returns it
// dato becomes element n; n = fil_componentes + 1 appends.
void fil_insertar(array_t *fila, int n, void *dato);
