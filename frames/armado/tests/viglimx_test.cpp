// Tests of the reach of a bar along one face: a frame of three spans of 4 m
// whose middle span is deeper (its bottom face steps at x 4 and 8, the top
// face runs on), a trimmer box across x 4; one table of cases of face,
// span range and reference.
#include "viglimx.h"

#include <gtest/gtest.h>

#include <climits>

#include "brochal.h"
#include "tramo.h"

namespace {

struct Tramos {
    array_t *tramos = arr_Crear(0, elem_PUNTERO, 0), *pilares = arr_Crear(0, elem_PUNTERO, 0),
            *brochales = arr_Crear(0, elem_PUNTERO, 0);
    Tramos()
    {
        const struct area a[3] = {};
        for (uint16_t i = 0; i < 3; i++)
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, 4.0 * i, 0, 3.0, 4.0 * (i + 1), 0, 3.0, 0.30,
                                                     i == 1 ? 0.80 : 0.60, 0, 0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0,
                                                     0, 0, 0.03, 0.03, 0.03, 4, 4, 0, 0, a, a, a, FALSO));
        array_t *idx = arr_Crear(0, elem_U_LONG, 0);
        arr_AnyadirULong(idx, 0);
        arr_AnyadirULong(idx, 1);
        arr_AnyadirPuntero(brochales, br_crea(0, 1, 1, 0, idx, 4.0, 0, 3.0, 0.30, 0.30, 0.60, NULL));
        arr_Destruir(idx);
    }
    ~Tramos()
    {
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_Destruir(pilares);
        arr_DestruirPunteros(brochales, br_libera);
    }
};

TEST(VigLimitesXBarra, PorCaraTramosYReferencia)
{
    struct Caso {
        const char *que;
        BOOL superior;
        int32_t primero, ultimo;
        double x, xmin, xmax;
    } const casos[] = {
        {"cara superior continua", CIERTO, -1, -1, 6, 0, 12},
        {"cara inferior del tramo 0", FALSO, -1, -1, 2, 0, 4.15},
        {"cara inferior del tramo 1", FALSO, -1, -1, 6, 3.85, 8},
        {"tramo dado sin ensanchar", FALSO, 2, 2, 10, 8, 12},
        {"tramo dado ensanchado por la cara", CIERTO, 1, 1, 6, 0, 12},
        {"en el brochal", FALSO, -1, -1, 4, 0, 8},
        {"referencia fuera del portico", CIERTO, -1, -1, 20, 0, 12},
    };
    Tramos t;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        double lo = -1, hi = -1;
        vig_limites_x_barra(t.tramos, t.pilares, t.brochales, c.primero, c.ultimo, c.superior, 0.001, c.x, &lo, &hi);
        EXPECT_NEAR(lo, c.xmin, 1e-9);
        EXPECT_NEAR(hi, c.xmax, 1e-9);
    }
}

}  // namespace
