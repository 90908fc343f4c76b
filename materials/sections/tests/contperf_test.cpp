// Tests of the profile outlines: orientation of boundaries and holes, areas
// against the closed forms, the mirror, bend subdivision, and the
// thin-walled properties of the same shape for a small thickness.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calconf.h"
#include "cont2d.h"
#include "contperf.h"
#include "integrador.h"
#include "paramsec.h"
#include "prueba_informes.h"

namespace {

double area_con_signo(const Poligono &p)
{
    return integra({p}).area;
}

// Properties of the contour, freed afterwards.
Propiedades de(Cnt2D *c)
{
    const Propiedades p = integra(poligonos_de(c));
    Cnt2D_Libera(c);
    return p;
}

}   // namespace

class Contperf : public PruebaCajas {};

TEST_F(Contperf, AreasDeLosLaminadosIgualesALasDeLaForma)
{
    EXPECT_NEAR(de(contperf_doble_te(200, 100, 5.6, 8.5)).area, paramsec_area_doble_te(200, 5.6, 100, 8.5), 1e-9);
    EXPECT_NEAR(de(contperf_u_laminada(200, 75, 8.5, 11.5, CIERTO)).area, paramsec_area_u(200, 8.5, 75, 11.5), 1e-9);
    EXPECT_NEAR(de(contperf_te(100, 100, 11, 11)).area, paramsec_area_te(100, 11, 100, 11), 1e-9);
    EXPECT_NEAR(de(contperf_angulo_laminado(100, 80, 10, CIERTO)).area, paramsec_area_angulo(100, 10, 80, 10), 1e-9);
    EXPECT_NEAR(de(contperf_cajon(200, 100, 10, 8)).area, paramsec_area_cajon(200, 10, 100, 8), 1e-9);
    EXPECT_NEAR(de(contperf_doble_te_asimetrica(400, 8, 150, 12, 250, 20)).area,
                paramsec_area_doble_te_asimetrica(400, 8, 150, 12, 250, 20), 1e-9);
    const Propiedades i = de(contperf_doble_te(200, 100, 5.6, 8.5));
    EXPECT_NEAR(i.Iy, paramsec_inercia_y_doble_te(200, 5.6, 100, 8.5), 1e-6);
    EXPECT_NEAR(de(contperf_cuadrado_por_area(4)).area, 4, 1e-12);
}

TEST_F(Contperf, ExteriorAntihorarioYHuecoHorario)
{
    Cnt2D *t = contperf_tubo(100, 5, 28);
    std::vector<Poligono> p = poligonos_de(t);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_GT(area_con_signo(p[0]), 0);
    EXPECT_LT(area_con_signo(p[1]), 0);
    EXPECT_EQ(p[0].size(), 28u);
    EXPECT_NEAR(p[1][0].y, 50 + 45, 1e-12);
    Cnt2D_Libera(t);

    Cnt2D *c = contperf_circulo(50, 28);
    EXPECT_EQ(Cnt2D_GetNumPoligonos(c), 1u);
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(c, 0), 28u);
    Cnt2D_Libera(c);

    p = poligonos_de(c = contperf_rectangular_hueco_conformado(120, 80, 3, 4, 28));
    Cnt2D_Libera(c);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_GT(area_con_signo(p[0]), 0);
    EXPECT_LT(area_con_signo(p[1]), 0);
    p = poligonos_de(c = contperf_cajon(200, 100, 10, 8));
    Cnt2D_Libera(c);
    EXPECT_LT(area_con_signo(p[1]), 0);
}

TEST_F(Contperf, SimetricoEnXNegativoConElMismoSentido)
{
    Cnt2D *a = contperf_c_rigidizada_conformada(200, 70, 20, 2, 3, 28, CIERTO);
    Cnt2D *b = contperf_c_rigidizada_conformada(200, 70, 20, 2, 3, 28, FALSO);
    const Poligono pa = poligonos_de(a)[0], pb = poligonos_de(b)[0];
    ASSERT_EQ(pa.size(), pb.size());
    EXPECT_NEAR(area_con_signo(pa), area_con_signo(pb), 1e-9);
    EXPECT_GT(area_con_signo(pb), 0);
    for (size_t i = 0; i < pb.size(); i++) {
        EXPECT_LE(pb[i].y, 1e-12);
        EXPECT_DOUBLE_EQ(pb[i].y, -pa[pa.size() - 1 - i].y);   // reversed order
        EXPECT_DOUBLE_EQ(pb[i].z, pa[pa.size() - 1 - i].z);
    }
    Cnt2D_Libera(a);
    Cnt2D_Libera(b);
}

TEST_F(Contperf, PuntosPorCurvaYLabiosNulos)
{
    // Plain channel: four quarter bends (two ends each) and the four points
    // of the square flange tips.
    Cnt2D *c = contperf_c_conformada(200, 60, 2, 3, 4, CIERTO);
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(c, 0), 4u * 2 + 4);
    Cnt2D_Libera(c);
    c = contperf_c_conformada(200, 60, 2, 3, 28, CIERTO);
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(c, 0), 4u * 8 + 4);
    const Poligono p = poligonos_de(c)[0];
    EXPECT_DOUBLE_EQ(p[16].y, 60);
    EXPECT_DOUBLE_EQ(p[16].z, 198);   // (b, h - t), then (b, h)
    EXPECT_DOUBLE_EQ(p[17].z, 200);
    Cnt2D_Libera(c);
}

TEST_F(Contperf, DobleTeAsimetricaCentrada)
{
    Cnt2D *c = contperf_doble_te_asimetrica(400, 8, 150, 12, 250, 20);
    const Poligono p = poligonos_de(c)[0];
    Cnt2D_Libera(c);
    EXPECT_DOUBLE_EQ(p[0].y, 0);      // lower flange from 0
    EXPECT_DOUBLE_EQ(p[1].y, 250);
    EXPECT_DOUBLE_EQ(p[7].y, 50);     // upper flange centred over it
    EXPECT_DOUBLE_EQ(p[6].y, 200);
    c = contperf_doble_te_asimetrica(400, 8, 150, 12, 150, 20);
    EXPECT_DOUBLE_EQ(poligonos_de(c)[0][7].y, 0);
    Cnt2D_Libera(c);
}

// For a small thickness the thin-walled properties on the midline approach
// those integrated over the outline of the same shape.
TEST_F(Contperf, PropiedadesDePareDelgadaFrenteAlContorno)
{
    const double t = 0.4, r = 2;
    double A, Iy, Iz, J, yg, Ys, Iw, Avy, Avz;
    calconf_CRC(200, 70, 20, t, r, &A, &Iy, &Iz, &J, &yg, &Ys, &Iw, &Avy, &Avz);
    const Propiedades c = de(contperf_c_rigidizada_conformada(200, 70, 20, t, r, 16, CIERTO));
    EXPECT_NEAR(c.area, A, 2e-3 * A);
    EXPECT_NEAR(c.Iy, Iy, 2e-3 * Iy);
    EXPECT_NEAR(c.Iz, Iz, 2e-3 * Iz);
    EXPECT_NEAR(c.yg - 35, yg, 0.05);   // outline box from 0 to b, midline centred

    double Iyz, zg, Zs;
    calconf_ZRC(200, 70, 60, 20, 18, t, r, &A, &Iy, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const Propiedades z = de(contperf_zeta_rigidizada_conformada(200, 70, 60, 20, 18, t, r, 16, CIERTO));
    EXPECT_NEAR(z.area, A, 2e-3 * A);
    EXPECT_NEAR(z.Iy, Iy, 2e-3 * Iy);
    EXPECT_NEAR(z.Iz, Iz, 2e-3 * Iz);
    EXPECT_NEAR(z.Iyz, Iyz, 2e-3 * std::fabs(Iyz));
}

TEST_F(Contperf, SombreroInclinadoA90EsElSombreroRecto)
{
    const Propiedades a = de(contperf_omega_inclinada_conformada(100, 60, 25, 2, 3, 90, 28));
    const Propiedades b = de(contperf_omega_conformada(100, 60, 25, 2, 3, 28));
    EXPECT_NEAR(a.area, b.area, 1e-6);
    EXPECT_NEAR(a.Iy, b.Iy, 1e-4);
    EXPECT_NEAR(a.Iz, b.Iz, 1e-4);
    EXPECT_NEAR(a.yg, b.yg, 1e-6);
    // Inclined webs: still one simple counter-clockwise outline whose area
    // is the wall thickness times the midline length, nearly.
    double A;
    calconf_OMSC(100, 60, 25, 2, 3, 70, &A, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    const Propiedades c = de(contperf_omega_inclinada_conformada(100, 60, 25, 2, 3, 70, 28));
    EXPECT_NEAR(c.area, A, 5e-3 * A);
}

TEST_F(Contperf, DimensionesInvalidasSeInformanYElContornoSeConstruye)
{
    Cnt2D *c = NULL;
    const auto t = prueba_informes([&] { c = contperf_doble_te(10, 100, 5, 8); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], testing::HasSubstr("contperf (SECCION)"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(c, 0), 12u);
    Cnt2D_Libera(c);
}
