// fila.cpp - pointer arrays seen as 1-based rows: each operation turns the
// element number into the array's index and calls the pointer members of
// array.h, which make the checks of the array itself.
#define MODULO_FUENTE "fila (BASICOS)"

#include "fila.h"

#include <climits>

#include "veassert.h"

// Whether index i holds an element.  The array's own getter reports an
// index past the end (and, as for a circular array, wraps it round): the
// row is then neither changed nor removed from.
static BOOL indice_valido(const array_t *fila, uint32_t i)
{
    return (fila != NULL && fila->mascara_debug == MASCARA_DEBUG && i < fila->num_elems) ? CIERTO : FALSO;
}

static BOOL mismo_puntero(void *elemento, void *dato)
{
    return elemento == dato ? CIERTO : FALSO;
}

int fil_componentes(const array_t *fila)
{
    if (fila == NULL)
        return 0;
    uint32_t n = arr_GetNumElementos(fila);
    ASERTO(n <= INT_MAX);
    return n <= INT_MAX ? (int)n : INT_MAX;
}

void *fil_componente(const array_t *fila, int n)
{
    ASERTO(n > 0);
    if (n <= 0)
        return NULL;
    return arr_GetPuntero(fila, (uint32_t)(n - 1));
}

void *fil_cambiar(array_t *fila, int n, void *dato)
{
    ASERTO(n > 0);
    if (n <= 0)
        return NULL;
    uint32_t i = (uint32_t)(n - 1);
    void *viejo = arr_GetPuntero(fila, i);   // reports a number past the end
    if (!indice_valido(fila, i))
        return NULL;
    arr_SetPuntero(fila, i, dato);
    return viejo;
}

int fil_buscar(array_t *fila, arr_cond_puntero_t func, void *dato)
{
    ASERTO(func != NULL);
    if (func == NULL || fila == NULL)
        return 0;
    int32_t pos = -1;
    if (!arr_ExisteEstructura(fila, dato, func, &pos) || pos < 0)
        return 0;
    ASERTO(INT_MAX > pos);
    return pos < INT_MAX ? (int)pos + 1 : INT_MAX;
}

int fil_posicion(array_t *fila, void *dato)
{
    return fil_buscar(fila, mismo_puntero, dato);
}

void *fil_extraer(array_t *fila, int n)
{
    ASERTO(n > 0);
    if (n <= 0)
        return NULL;
    uint32_t i = (uint32_t)(n - 1);
    void *dato = arr_GetPuntero(fila, i);   // reports a number past the end
    if (!indice_valido(fila, i))
        return NULL;
    arr_BorrarPuntero(fila, i);
    return dato;
}

void fil_insertar(array_t *fila, int n, void *dato)
{
    ASERTO(n > 0);
    if (n <= 0)
        return;
    arr_InsertarPuntero(fila, (uint32_t)(n - 1), dato);
}
