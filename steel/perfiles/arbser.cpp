// arbser.cpp - the series dialogs' trees of families and series (see arbser.h).
#define MODULO_FUENTE "arbser (PERFIL2)"

#include "arbser.h"

#include "datmater.h"
#include "serperf.h"

// Answers for one tree node at a time: the path's length picks the level, and each position is
// checked against its parent's count before it is used. A path that matches nothing leaves an
// empty text and no children.
void arbser_describe(const array_t *camino, const char **texto, uint32_t *hijos, void *arbol)
{
    const arbser_t *a = (const arbser_t *)arbol;
    const uint32_t n = arr_GetNumElementos(camino);
    *texto = "";
    *hijos = 0;
    if (a == NULL || n == 0) return;
    if (n == 1) {
        *texto = a->raiz != NULL ? a->raiz : "";
        *hijos = a->num_familias;
        return;
    }
    const uint32_t f = arr_GetULong(camino, 1);
    if (f >= a->num_familias || f >= 4) return;
    const uint32_t en_familia = arr_GetNumElementos(a->indices[f]);
    if (n == 2) {
        *texto = dmater_nombre_tipo_material((int)f);
        *hijos = en_familia;
        return;
    }
    const uint32_t k = arr_GetULong(camino, 2);
    if (k >= en_familia) return;
    // k counts within the family, so the index array turns it into a position in series: with
    // indices[f] holding 2 and 5, k = 1 gives the series at 5.
    const serie_t *s = (const serie_t *)arr_GetPuntero(a->series, arr_GetULong(a->indices[f], k));
    if (n == 3) {
        *texto = s->nombre;
        *hijos = a->con_perfiles ? serperf_num_perfiles(s) : 0;
        return;
    }
    const uint32_t p = arr_GetULong(camino, 3);
    if (n == 4 && a->con_perfiles && p < serperf_num_perfiles(s)) *texto = serperf_nombre_perfil(s, (uint16_t)p);
}
