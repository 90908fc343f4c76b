// velkdgen.cpp - typed generic pointers.
//
// The record is two fields; the only rule is the type check of dgen_datos.
// A failed check there would otherwise let the caller go on with a record of
// another type, so it ends the program after the report even when the user
// answers Ignore.
#define MODULO_FUENTE "velkdgen (BASICOS)"

#include "velkdgen.h"

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------------------
// Creation and release
// ---------------------------------------------------------------------------

dgen_t *dgen_crea(void *datos, const char *tipo)
{
    ASERTO_PUNTERO(tipo);
    if (tipo != NULL)
        ASERTO(cad_es_subcadena(tipo, "void") == FALSO);

    dgen_t *g = (dgen_t *)mem_malloc(sizeof(dgen_t));
    if (g == NULL)
        return NULL;
    // With no type text after an ignored report the record gets an empty
    // one, which no receiver can name, so the datum never comes out.
    g->tipo = cad_duplica(tipo != NULL ? tipo : "");
    g->datos = datos;
    return g;
}

void dgen_libera(dgen_t **datos_generales)
{
    ASERTO_PUNTERO(datos_generales);
    if (datos_generales == NULL)
        return;
    ASERTO_PUNTERO(*datos_generales);
    if (*datos_generales == NULL)
        return;
    if ((*datos_generales)->tipo != NULL)
        cad_libera((*datos_generales)->tipo);
    mem_free(*datos_generales);
    *datos_generales = NULL;
}

// ---------------------------------------------------------------------------
// Access
// ---------------------------------------------------------------------------

void *dgen_datos(const dgen_t *datos_generales, const char *tipo)
{
    ASERTO_PUNTERO(datos_generales);
    if (datos_generales == NULL)
        return NULL;
    const BOOL iguales = (tipo != NULL && datos_generales->tipo != NULL)
                             ? cad_cadenas_iguales(tipo, datos_generales->tipo)
                             : FALSO;
    if (iguales != CIERTO) {
        error_interno("cad_cadenas_iguales(tipo, datos_generales->tipo) == CIERTO", MODULO_FUENTE,
                      __LINE__);
        error_salir(4);
    }
    return datos_generales->datos;
}
