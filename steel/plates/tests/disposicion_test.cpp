// Tests of the automatic bolt layouts: the distributions tried by count,
// corners and criterion, the spacing modes, and the layouts refused by the
// section, the spacing and the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "array.h"
#include "disperno.h"
#include "placabas.h"
#include "placas_prueba.h"
#include "rectng.h"
#include "velklim.h"

namespace {

class Disposicion : public MaterialesPlacas {};

using Pernos = std::vector<std::pair<double, double>>;

Pernos puntos(array_t *a)
{
    Pernos v;
    if (a == nullptr) return v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        double x, y;
        arr_GetPunto2D(a, i, &x, &y);
        v.push_back({x, y});
    }
    arr_Destruir(a);
    return v;
}

// Bolts on the sides parallel to x (|y| = cy, not at a corner) and on those parallel to y.
std::pair<int, int> lados(const Pernos &p, double cx, double cy)
{
    int x = 0, y = 0;
    for (auto &q : p) {
        const bool en_x = std::fabs(std::fabs(q.second) - cy) < 1e-9, en_y = std::fabs(std::fabs(q.first) - cx) < 1e-9;
        if (en_x && !en_y) x++;
        if (en_y && !en_x) y++;
    }
    return {x, y};
}

Pernos coloca(uint16_t n, int criterio, BOOL esquinas_primero, BOOL solo_esquinas, double ancho = 0.6,
              double distancia = 0.05, const array_t *rects = nullptr, const limites_t *env = nullptr,
              BOOL en_envolvente = FALSO)
{
    return puntos(disperno_coloca_pernos(rects, ancho, ancho, env, CORRUGADO, D20, n, en_envolvente, criterio,
                                         esquinas_primero, solo_esquinas, distancia, 0.));
}

TEST_F(Disposicion, DistribucionesPorNumeroEsquinasYCriterio)
{
    const double c = 0.25;   // 0.60 plate, bolts 0.05 from the edges
    // four bolts with corners: the corners alone, in their order
    const Pernos esquinas = coloca(4, CRITERIO_EQUILIBRADO, CIERTO, CIERTO);
    const Pernos esperado{{c, c}, {-c, c}, {c, -c}, {-c, -c}};
    ASSERT_EQ(esquinas.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        EXPECT_NEAR(esquinas[i].first, esperado[i].first, 1e-12) << i;
        EXPECT_NEAR(esquinas[i].second, esperado[i].second, 1e-12) << i;
    }
    // without corners: (1, 1) balanced, centred on each side
    const Pernos sin = coloca(4, CRITERIO_EQUILIBRADO, FALSO, FALSO);
    const Pernos centrados{{0., c}, {0., -c}, {c, 0.}, {-c, 0.}};
    ASSERT_EQ(sin.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        EXPECT_NEAR(sin[i].first, centrados[i].first, 1e-12) << i;
        EXPECT_NEAR(sin[i].second, centrados[i].second, 1e-12) << i;
    }
    // two bolts never use the corners, even when asked
    EXPECT_EQ(lados(coloca(2, CRITERIO_PARALELOS_X, CIERTO, CIERTO), c, c), std::make_pair(2, 0));
    EXPECT_EQ(lados(coloca(2, CRITERIO_PARALELOS_Y, CIERTO, CIERTO), c, c), std::make_pair(0, 2));
    // eight bolts without corners: (2, 2), (4, 0) or (0, 4) first by the criterion
    EXPECT_EQ(lados(coloca(8, CRITERIO_EQUILIBRADO, FALSO, FALSO), c, c), std::make_pair(4, 4));
    EXPECT_EQ(lados(coloca(8, CRITERIO_PARALELOS_X, FALSO, FALSO), c, c), std::make_pair(8, 0));
    EXPECT_EQ(lados(coloca(8, CRITERIO_PARALELOS_Y, FALSO, FALSO), c, c), std::make_pair(0, 8));
    // eight with corners: four corners and the other four by the criterion
    const Pernos ocho = coloca(8, CRITERIO_PARALELOS_X, CIERTO, CIERTO);
    ASSERT_EQ(ocho.size(), 8u);
    EXPECT_EQ(lados(ocho, c, c), std::make_pair(4, 0));
    // with corners the side bolts are evenly spaced between them: 2 on 0.50 m at 1/3
    EXPECT_NEAR(ocho[0].first, -c + 0.5 / 3., 1e-12);
}

TEST_F(Disposicion, DisposicionesRechazadas)
{
    // the lines beyond the plate centre: none
    EXPECT_TRUE(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.6, 0.31).empty());
    // a block over one corner: corners only gives none; corners first falls back to the sides
    array_t *rects = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(rects, rec_Crea(0.2, 0.2, 0.3, 0.3));
    limites_t *env = rec_Crea(0.2, 0.2, 0.3, 0.3);
    EXPECT_TRUE(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.6, 0.05, rects, env).empty());
    EXPECT_EQ(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, FALSO, 0.6, 0.05, rects, env).size(), 4u);
    rec_Libera(env);
    arr_DestruirPunteros(rects, rec_LiberaDato);
    // bolts closer than 3 d (0.06 m under code 2): corners 0.05 apart and nothing else fits
    EXPECT_TRUE(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, FALSO, 0.13, 0.04).empty());
    EXPECT_EQ(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, FALSO, 0.14, 0.04).size(), 4u);
    // closer to the edge than 2 d = 0.04 m
    EXPECT_TRUE(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.6, 0.03).empty());
    // inside the section's envelope only where the plate type admits it
    array_t *seccion = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(seccion, rec_Crea(-0.28, -0.28, -0.27, 0.28));
    limites_t *grande = rec_Crea(-0.28, -0.28, 0.28, 0.28);
    EXPECT_TRUE(coloca(4, CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.6, 0.05, seccion, grande, FALSO).empty());
    EXPECT_EQ(coloca(2, CRITERIO_PARALELOS_Y, CIERTO, CIERTO, 0.6, 0.05, seccion, grande, CIERTO).size(), 2u);
    rec_Libera(grande);
    arr_DestruirPunteros(seccion, rec_LiberaDato);
}

TEST_F(Disposicion, PernosDeLaPlacaDeUnPerfil)
{
    // HEB 200 centred on 0.40 x 0.40, bolts 0.05 from the edges: the four corners
    array_t *rects = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(rects, rec_Crea(-0.1, 0.085, 0.1, 0.1));
    arr_AnyadirPuntero(rects, rec_Crea(-0.1, -0.1, 0.1, -0.085));
    arr_AnyadirPuntero(rects, rec_Crea(-0.0045, -0.085, 0.0045, 0.085));
    const Pernos p = puntos(placabas_coordenadas_pernos(rects, 0, 0, 0.4, 0.4, 0, 0., 0, 0., 0., 1, 4, CORRUGADO, D20,
                                                        CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.05));
    ASSERT_EQ(p.size(), 4u);
    for (auto &q : p) {
        EXPECT_NEAR(std::fabs(q.first), 0.15, 1e-12);
        EXPECT_NEAR(std::fabs(q.second), 0.15, 1e-12);
    }
    // the same plate 0.22 wide has no room beside the section
    EXPECT_TRUE(puntos(placabas_coordenadas_pernos(rects, 0, 0, 0.22, 0.22, 0, 0., 0, 0., 0., 2, 4, CORRUGADO, D20,
                                                   CRITERIO_EQUILIBRADO, CIERTO, CIERTO, 0.05))
                    .empty());
    arr_DestruirPunteros(rects, rec_LiberaDato);
}

}  // namespace
