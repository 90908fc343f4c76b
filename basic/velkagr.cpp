// velkagr.cpp - grouping of equal elements for listings.
#define MODULO_FUENTE "velkagr (BASICOS)"

#include "velkagr.h"

#include <cstddef>

#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// The reference of element i joins the texts of a group.
static void s_anyade_texto(agr_grupo_t *grupo, void *estructura, uint32_t i,
                           agr_texto_elemento_t textoElemento)
{
    char *texto = textoElemento(estructura, i);
    arr_AnyadirCADENA(grupo->textos, texto);
    if (texto != NULL)
        cad_libera(texto);
}

// Passed to arr_DestruirPunteros as the release callback for one record, hence the untyped
// parameter. It leaves elemento alone because the group only borrows it.
static void s_libera_grupo(void *puntero)
{
    agr_grupo_t *grupo = (agr_grupo_t *)puntero;
    if (grupo == NULL)
        return;
    if (grupo->textos != NULL)
        arr_Destruir(grupo->textos);
    mem_free(grupo);
}

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

array_t *agr_agrupa(void *estructura, uint32_t num, agr_get_elemento_t getElemento,
                    agr_compara_t compara, agr_texto_elemento_t textoElemento)
{
    ASERTO_PUNTERO(estructura);
    ASERTO_PUNTERO(getElemento);
    ASERTO_PUNTERO(compara);
    ASERTO_PUNTERO(textoElemento);
    array_t *grupos = arr_Crear(0, elem_PUNTERO, 0);
    // A failed check can return here after Ignore, so the same pointers are tested again before
    // any callback is used; the caller then gets the array without groups, or NULL if it could not
    // be created.
    if (estructura == NULL || getElemento == NULL || compara == NULL || textoElemento == NULL || grupos == NULL)
        return grupos;

    // With elements A, B, A the loop makes two groups, holding the texts of 0 and 2, and of 1. If
    // all differ, n elements cost n(n-1)/2 comparisons.
    for (uint32_t i = 0; i < num; i++) {
        void *e = getElemento(estructura, i);
        agr_grupo_t *grupo = NULL;
        const uint32_t num_grupos = arr_GetNumElementos(grupos);
        for (uint32_t k = 0; k < num_grupos; k++) {
            agr_grupo_t *g = (agr_grupo_t *)arr_GetPuntero(grupos, k);
            if (g != NULL && compara(estructura, g->elemento, e)) {
                grupo = g;
                // Stopping at the first match keeps each element in one group: with a tolerance of
                // 2 and representatives 10 and 14, 12 joins 10.
                break;
            }
        }
        if (grupo == NULL) {
            grupo = (agr_grupo_t *)mem_malloc(sizeof(agr_grupo_t));
            if (grupo == NULL)
                continue;
            grupo->elemento = e;
            grupo->textos = arr_Crear(0, elem_CADENA, 0);
            arr_AnyadirPuntero(grupos, grupo);
        }
        // Reached for new and existing groups alike, so the representative's own text comes first.
        s_anyade_texto(grupo, estructura, i, textoElemento);
    }
    return grupos;
}

void agr_libera_grupos(array_t *grupos)
{
    ASERTO_PUNTERO(grupos);
    if (grupos != NULL)
        arr_DestruirPunteros(grupos, s_libera_grupo);
}
