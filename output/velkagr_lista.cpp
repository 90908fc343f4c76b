// velkagr_lista.cpp - the table of a grouping of equal elements.
#define MODULO_FUENTE "velkagr_lista (LISTADOS)"

#include "velkagr_lista.h"

#include "array.h"
#include "veassert.h"

void agr_lista(listado_t *listado, void *estructura, uint32_t num, agr_get_elemento_t getElemento,
               agr_compara_t compara, agr_texto_elemento_t textoElemento, agr_escribe_fila_t escribeFila,
               uint16_t cols_cabecera, uint16_t cols_pie, const char *texto_unico)
{
    ASERTO_PUNTERO(listado);
    ASERTO_PUNTERO(escribeFila);
    if (listado == NULL || escribeFila == NULL)
        return;
    array_t *grupos = agr_agrupa(estructura, num, getElemento, compara, textoElemento);
    const uint32_t n = grupos != NULL ? arr_GetNumElementos(grupos) : 0;

    vlist_inicia_tabla(listado, VELKLIST_CENTRO, 1, 0, cols_cabecera, cols_pie);
    escribeFila(listado, 0, estructura, NULL);
    vlist_marca_fila_y_columna(listado, 0);
    for (uint32_t k = 1; k <= n && k < UINT16_MAX; k++) {
        const agr_grupo_t *g = (const agr_grupo_t *)arr_GetPuntero(grupos, k - 1);
        if (g == NULL)
            continue;
        if (n == 1)
            vlist_celda_texto(listado, VELKLIST_IZQUIERDA, (uint16_t)k, 0, 0, texto_unico != NULL ? texto_unico : "");
        else if (g->textos != NULL && arr_GetNumElementos(g->textos) > 0)
            vlist_celda_referencias(listado, VELKLIST_IZQUIERDA, (uint16_t)k, 0, 0, g->textos, ",",
                                    AGR_ANCHO_REFERENCIAS, NULL);
        escribeFila(listado, (uint16_t)k, estructura, g->elemento);
    }
    if (grupos != NULL)
        agr_libera_grupos(grupos);
    vlist_termina_tabla(listado);
    vlist_printf(listado, " ");
}
