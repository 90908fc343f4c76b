// prueba_pasos_portico.cpp - the services of the second share of the frame
// detailing in the tests of the first share (vigpasos.h).
//
// The spans' extent is that of their webs, and their levels put a
// column's section change at their top.
#include "vigpasos.h"

#include <algorithm>
#include <initializer_list>

#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "tramo.h"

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
