// Tests of the regeneration of the floor's pending panels: each pending
// panel rebuilt once, in the order the floor holds them, then none pending;
// a floor with none pending is left alone.
#include "opc.h"

#include <gtest/gtest.h>

#include <vector>

#include "../panyos/tests/prueba_panyos_planta.h"
#include "planta.h"

namespace {

class PanyosPendientes : public PruebaPanyos {};

TEST_F(PanyosPendientes, SeRegeneranUnaVezYLaListaQuedaVacia)
{
    panyo_t *a = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
    contornos(a, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
    panyo_t *b = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(b, {recinto({{5, 0}, {5, 4}, {9, 4}, {9, 0}})});
    ASSERT_TRUE(pl_anyade_panyoPorRehacer(b, pl_));
    ASSERT_TRUE(pl_anyade_panyoPorRehacer(a, pl_));
    EXPECT_FALSE(pl_anyade_panyoPorRehacer(b, pl_));   // each once
    opc_regenera_panyos_pendientes(pl_, FALSO);
    EXPECT_EQ(prueba_fp_contornos_rehechos, (std::vector<void *>{b, a}));
    EXPECT_EQ(l_longitud(pa_viguetas(a)), 5);   // its joists made again
    EXPECT_TRUE(pl_panyosPorRehacer(pl_) == NULL || l_vacia(pl_panyosPorRehacer(pl_)));

    prueba_fp_contornos_rehechos.clear();
    opc_regenera_panyos_pendientes(pl_, CIERTO);
    EXPECT_TRUE(prueba_fp_contornos_rehechos.empty());
}

}   // namespace
