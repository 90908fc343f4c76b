// Tests of what a plate type admits and of the distances that place the
// anchor bolts: edge distance by code and edge stiffener, the projection a
// bolt needs beyond the section, and the plate's reach beyond its bolts.
#include <gtest/gtest.h>

#include "array.h"
#include "disperno.h"
#include "placas_prueba.h"
#include "tipoplac.h"

namespace {

class Distancias : public MaterialesPlacas {};

TEST_F(Distancias, TiposDePlaca)
{
    // per type: admits x (with no y stiffeners), admits y (with no x),
    // x prevails, bolts in the envelope, odd x, odd y, needs x
    struct Fila {
        int tipo;
        BOOL ax, ay, px, env, ix, iy, ex;
    };
    const BOOL S = CIERTO, N = FALSO;
    const Fila filas[] = {
        {1, S, S, N, S, N, S, N}, {2, S, S, N, N, N, S, N}, {3, S, S, S, N, N, N, N}, {4, S, S, N, N, N, N, N},
        {5, S, S, S, N, N, N, S}, {6, N, S, N, N, N, N, N}, {7, S, S, N, N, N, S, N}, {8, S, N, S, N, N, N, S},
    };
    for (const Fila &f : filas) {
        EXPECT_EQ(tipoplac_admite_rigidizadores_x(f.tipo, 0), f.ax) << f.tipo;
        EXPECT_EQ(tipoplac_admite_rigidizadores_y(f.tipo, 0), f.ay) << f.tipo;
        EXPECT_EQ(tipoplac_prevalecen_rigidizadores_x(f.tipo), f.px) << f.tipo;
        EXPECT_EQ(tipoplac_admite_pernos_en_envolvente(f.tipo), f.env) << f.tipo;
        EXPECT_EQ(tipoplac_admite_impar_rigidizadores_x(f.tipo), f.ix) << f.tipo;
        EXPECT_EQ(tipoplac_admite_impar_rigidizadores_y(f.tipo), f.iy) << f.tipo;
        EXPECT_EQ(tipoplac_exige_rigidizadores_x(f.tipo), f.ex) << f.tipo;
        // only type 7 looks at the other direction's count
        EXPECT_EQ(tipoplac_admite_rigidizadores_x(f.tipo, 2), f.tipo == 7 ? N : f.ax) << f.tipo;
        EXPECT_EQ(tipoplac_admite_rigidizadores_y(f.tipo, 2), f.tipo == 7 ? N : f.ay) << f.tipo;
    }
    // type 0: no stiffeners, bolts inside the envelope, no need of x stiffeners
    EXPECT_FALSE(tipoplac_admite_rigidizadores_x(0, 0));
    EXPECT_FALSE(tipoplac_admite_rigidizadores_y(0, 0));
    EXPECT_TRUE(tipoplac_admite_pernos_en_envolvente(0));
    EXPECT_FALSE(tipoplac_exige_rigidizadores_x(0));
    // type 0's odd counts and prevalence, and every question beyond 8, are internal errors
    ignora_informes(6);
    EXPECT_FALSE(tipoplac_admite_impar_rigidizadores_x(0));
    EXPECT_FALSE(tipoplac_admite_impar_rigidizadores_y(0));
    EXPECT_FALSE(tipoplac_prevalecen_rigidizadores_x(0));
    EXPECT_FALSE(tipoplac_admite_rigidizadores_x(9, 0));
    EXPECT_FALSE(tipoplac_exige_rigidizadores_x(9));
    EXPECT_FALSE(tipoplac_admite_pernos_en_envolvente(-1));
}

TEST_F(Distancias, DistanciaDePernosABordeYVuelo)
{
    struct Caso {
        int norma;
        uint32_t diametro;
        double rigidizador_borde, minima, vuelo_para_004;
    };
    // 2.0 d in whole cm; edge stiffener e: e + clearance (2.0 d codes 1, 5;
    // 1.5 d the others), in whole cm; the projection: 0.04 + clearance
    const Caso casos[] = {
        {1, D20, 0., 0.04, 0.08},   {1, D20, 0.01, 0.05, 0.08},  {1, D20, 0.015, 0.06, 0.08},
        {1, D20, 0.000005, 0.04, 0.08},                           // no edge stiffener below 0.00001
        {2, D20, 0., 0.04, 0.07},   {2, D20, 0.01, 0.04, 0.07},  {2, D20, 0.012, 0.05, 0.07},
        {5, D24, 0., 0.05, 0.09},   {5, D24, 0.01, 0.06, 0.09},  // 2 x 0.024 = 0.048; 0.04 + 0.048
        {3, D24, 0., 0.05, 0.08},   {3, D24, 0.01, 0.05, 0.08},  // 0.01 + 0.036; 0.04 + 0.036
    };
    for (const Caso &c : casos) {
        norma(c.norma);
        EXPECT_NEAR(disperno_distancia_minima_borde(CORRUGADO, c.diametro, c.rigidizador_borde), c.minima, 1e-12)
            << c.norma << " " << c.diametro << " " << c.rigidizador_borde;
        EXPECT_NEAR(disperno_vuelo_minimo(CORRUGADO, c.diametro, 0.04), c.vuelo_para_004, 1e-12) << c.norma;
    }
    norma(1);
    EXPECT_NEAR(disperno_separacion_minima(CORRUGADO, D20), 0.07, 1e-12);
    norma(4);
    EXPECT_NEAR(disperno_separacion_minima(CORRUGADO, D20), 0.06, 1e-12);
    EXPECT_NEAR(disperno_holgura_perno(CORRUGADO, D20), 0.03, 1e-12);
}

TEST_F(Distancias, VueloDeLaPlacaSobreLosPernos)
{
    // plate 1.00 x 0.80: bolts at x = +-0.1995 and y = +-0.1 reach 0.3005 and 0.3
    auto vuelo = [](double x, double y, BOOL *iguales) {
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(p, x, y);
        arr_AnyadirPunto2D(p, -x, y);
        arr_AnyadirPunto2D(p, -x, -y);
        arr_AnyadirPunto2D(p, x, -y);
        const double v = disperno_vuelo_placa(p, 1.0, 0.8, iguales);
        arr_Destruir(p);
        return v;
    };
    BOOL iguales = 7;
    EXPECT_NEAR(vuelo(0.1995, 0.1, &iguales), 0.3, 1e-12);
    EXPECT_EQ(iguales, CIERTO);
    EXPECT_NEAR(vuelo(0.198, 0.1, &iguales), 0.3, 1e-12);
    EXPECT_EQ(iguales, FALSO);
    EXPECT_NEAR(vuelo(0.3, 0.35, nullptr), 0.05, 1e-12);
    // a bolt at the edge: the assertion
    ignora_informes(1);
    vuelo(0.4995, 0.1, nullptr);
    EXPECT_EQ(informes("distanciaX > 0.001"), 1);
}

TEST_F(Distancias, TextosDeLosCriterios)
{
    const std::string t0 = disperno_texto_criterio(0), t1 = disperno_texto_criterio(1), t2 = disperno_texto_criterio(2);
    EXPECT_NE(t0, t1);
    EXPECT_NE(t1, t2);
    EXPECT_NE(t0.rfind("msg", 0), 0u);
    ignora_informes(1);
    EXPECT_STREQ(disperno_texto_criterio(3), "---");
}

}  // namespace
