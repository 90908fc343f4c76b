// arbocu3d.cpp - the duct trees' hidden-surface removal.
#include "arbocu3d.h"

#include <cstdint>

#include "array.h"
#include "ocultar.h"
#include "velkspy.h"

// Converts a surface set into nested arrays of groups, rings and 3D points, runs the polygon
// removal on them with VISTA_OBLICUA as the view, and turns the outcome back into a newly
// allocated surface set. The counts are checked before anything is copied back, so the later casts
// to 16 bits lose nothing. Both nests of arrays are temporary and are released on success and
// failure alike.
#define VISTA_OBLICUA 0

// Builds three levels: one array per surface, in it one per ring, in that the points. Order is
// kept at each level, so the first ring stays the contour. The caller owns the whole nest.
static array_t *grupos_de(const cond_superficies_t *e)
{
    array_t *grupos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t s = 0; s < e->numero; s++) {
        const cond_superficie_t &f = e->lista[s];
        array_t *g = arr_Crear(0, elem_PUNTERO, 0);
        for (uint16_t c = 0; c < f.numContornos; c++) {
            array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
            for (uint16_t k = 0; k < f.contorno[c].numPuntos; k++)
                arr_AnyadirPunto3D(p, f.contorno[c].punto[k].x, f.contorno[c].punto[k].y, f.contorno[c].punto[k].z);
            arr_AnyadirPuntero(g, p);
        }
        arr_AnyadirPuntero(grupos, g);
    }
    return grupos;
}

// Every count of the visible surfaces fits the set's 16-bit fields.
static BOOL caben(const array_t *res)
{
    if (arr_GetNumElementos(res) > UINT16_MAX) return FALSO;
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
        if (arr_GetNumElementos(pols) > UINT16_MAX) return FALSO;
        for (uint32_t c = 0; c < arr_GetNumElementos(pols); c++)
            if (arr_GetNumElementos((const array_t *)arr_GetPuntero(pols, c)) > UINT16_MAX) return FALSO;
    }
    return CIERTO;
}

BOOL arbocu3d_oculta(const cond_superficies_t *entrada, cond_superficies_t *resultado)
{
    if (entrada == NULL || resultado == NULL) return FALSO;
    resultado->numero = 0;
    resultado->lista = NULL;
    array_t *grupos = grupos_de(entrada);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    BOOL bien = ocu_oculta_poligonos(grupos, res, VISTA_OBLICUA, 0);
    if (bien) bien = caben(res);
    // A failed or oversized result counts as zero surfaces, which leaves the set empty. A removal
    // that leaves nothing visible also gives zero, but is still reported as a success.
    const uint32_t n = bien ? arr_GetNumElementos(res) : 0;
    if (n > 0) {
        resultado->lista = (cond_superficie_t *)mem_calloc(n, sizeof(cond_superficie_t));
        resultado->numero = (uint16_t)n;
        for (uint32_t s = 0; s < n; s++) {
            const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
            cond_superficie_t &f = resultado->lista[s];
            f.numContornos = (uint16_t)arr_GetNumElementos(pols);
            f.contorno = (cond_contorno_t *)mem_calloc(f.numContornos, sizeof(cond_contorno_t));
            for (uint16_t c = 0; c < f.numContornos; c++) {
                const array_t *p = (const array_t *)arr_GetPuntero(pols, c);
                cond_contorno_t &r = f.contorno[c];
                r.numPuntos = (uint16_t)arr_GetNumElementos(p);
                // A ring without points still gets a block of one point, so the request is never
                // for zero bytes; numPuntos stays 0.
                r.punto = (cond_punto3d_t *)mem_calloc(r.numPuntos > 0 ? r.numPuntos : 1, sizeof(cond_punto3d_t));
                for (uint16_t k = 0; k < r.numPuntos; k++) arr_GetPunto3D(p, k, &r.punto[k].x, &r.punto[k].y, &r.punto[k].z);
            }
        }
    }
    ocu_libera_resultado(res);
    arr_Destruir(res);
    ocu_libera_resultado(grupos);
    arr_Destruir(grupos);
    return bien;
}
