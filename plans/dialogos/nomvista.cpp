// nomvista.cpp - the names of the job's views (see nomvista.h).
#define MODULO_FUENTE "nomvista (ENTORNO)"
#include "nomvista.h"

#include "veassert.h"

static array_t *s_vistas = NULL;

array_t *nomvista_vistas(void)
{
    ASERTO_PUNTERO(s_vistas);
    return s_vistas;
}

int32_t nomvista_num_vistas(void)
{
    return s_vistas != NULL ? (int32_t)arr_GetNumElementos(s_vistas) : 0;
}

void nomvista_pon_vistas(int32_t n, const char *const *nombres)
{
    // Pointers got earlier from nomvista_vistas are stale after this, and nombres must not point
    // into the old list.
    if (s_vistas != NULL) arr_Destruir(s_vistas);
    s_vistas = NULL;
    if (n <= 0 || nombres == NULL) return;
    s_vistas = arr_Crear(0, elem_CADENA, 0);
    // A null name is added as an empty string, so index i still matches the caller's array.
    for (int32_t i = 0; i < n; i++) arr_AnyadirCADENA(s_vistas, nombres[i] != NULL ? nombres[i] : "");
}
