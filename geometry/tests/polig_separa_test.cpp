// Tests of the split of a polygon at the points its boundary reaches again.
#include <gtest/gtest.h>

#include <vector>

#include "array.h"
#include "poliar_c.h"
#include "polig_c.h"

namespace {

array_t *poligono(const std::vector<std::pair<double, double>> &puntos)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto &q : puntos) arr_AnyadirPunto2D(p, q.first, q.second);
    return p;
}

TEST(PoligSepara, DosCuadradosUnidosPorUnVertice)
{
    // (2, 2) is passed twice: the loop (2, 2)-(4, 2)-(4, 4)-(2, 4) and the rest
    array_t *p = poligono({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}});
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    polig_separa(lista, p);
    ASSERT_EQ(arr_GetNumElementos(lista), 2u);
    for (uint32_t i = 0; i < 2; i++) {
        const array_t *q = (const array_t *)arr_GetPuntero(lista, i);
        EXPECT_EQ(arr_GetNumElementos(q), 4u);
        EXPECT_NEAR(polig_calcula_area(q), 4.0, 1e-12);
    }
    while (arr_GetNumElementos(lista) > 0) poliar_borra(lista, 0);
    // a sliver whatever its loops: nothing appended; a plain square: a copy
    array_t *astilla = poligono({{0, 0}, {0.01, 0}, {0.01, 0.01}});
    polig_separa(lista, astilla);
    EXPECT_EQ(arr_GetNumElementos(lista), 0u);
    array_t *cuadrado = poligono({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    polig_separa(lista, cuadrado);
    ASSERT_EQ(arr_GetNumElementos(lista), 1u);
    EXPECT_NEAR(polig_calcula_area((const array_t *)arr_GetPuntero(lista, 0)), 1.0, 1e-12);
    while (arr_GetNumElementos(lista) > 0) poliar_borra(lista, 0);
    arr_Destruir(lista);
    arr_Destruir(p);
    arr_Destruir(astilla);
    arr_Destruir(cuadrado);
}

}  // namespace
