// prueba_pasos_portico.cpp - the services of the second share of the frame
// detailing in the tests of the first share (vigpasos.h).
//
// The distribution gives every place the same whole share first, as every
// strategy of the real one does, then places the rest one object a place
// from the first, up to the limit, and hands back what is left.  The tests
// pick counts for which every strategy gives that same result (a multiple
// of the places, or fewer objects than places where the order of the chosen
// places does not matter).  The spans' extent is that of their webs, and their
// levels put a column's section change at their top.
#include "vigpasos.h"

#include <algorithm>
#include <initializer_list>

#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "tramo.h"

uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia)
{
    (void)estrategia;
    if (num_posiciones == 0) return num_objs;
    uint16_t q = (uint16_t)std::min<int>(num_objs / num_posiciones, limite);
    uint16_t quedan = (uint16_t)(num_objs - q * num_posiciones);
    for (uint16_t i = 0; i < num_posiciones; i++) posiciones[i] = (uint16_t)(posiciones[i] + q);
    for (uint16_t i = 0; i < num_posiciones && quedan > 0 && q < limite; i++) {
        posiciones[i]++;
        quedan--;
    }
    return quedan;
}

// The extent of the webs at both ends.
void geo_ancho_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder)
{
    *yizq = 1e50;
    *yder = -1e50;
    for (uint32_t i = 0; i < arr_GetNumElementos(indices); i++) {
        const struct tr_tramo_t *t = (const struct tr_tramo_t *)arr_GetPuntero(tramos, arr_GetULong(indices, i));
        for (double y : {t->yorg, t->yext}) {
            *yizq = std::min(*yizq, y - t->ancho_alma / 2);
            *yder = std::max(*yder, y + t->ancho_alma / 2);
        }
    }
}

// The section changes at the spans' top; the column runs a storey of 3 m
// above and below it where it exists.
void geo_niveles_tramos(const array_t *tramos, const array_t *indices, int32_t tipo, double *z_cambio_seccion,
                        double *zinf, double *zsup)
{
    double z = -1e50;
    for (uint32_t i = 0; i < arr_GetNumElementos(indices); i++)
        z = std::max(z, ((const struct tr_tramo_t *)arr_GetPuntero(tramos, arr_GetULong(indices, i)))->zorg);
    *z_cambio_seccion = z;
    *zinf = tipo == pil_NACE ? z : z - 3.0;
    *zsup = tipo == pil_MUERE ? z : z + 3.0;
}
