// Tests of the views: the known images of the rotation kinds and of the
// oblique projection, the way back for every combination, and the unknown
// rotation kind, which is reported and leaves the outputs alone.
#include "vistaesc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

class Vistas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        vista = vista_crea();
    }
    void TearDown() override
    {
        vista_libera(vista);
        PruebaRegistro::TearDown();
        error_desmarca_en_curso();
    }

    vista_t *vista = nullptr;
};

TEST_F(Vistas, VistaNuevaEsLaIdentidad)
{
    int32_t giro = -1;
    double c = -1., s = -1.;
    vista_giro(vista, &giro, &c, &s);
    EXPECT_EQ(giro, 0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(vista_oblicua(vista), 0);
    vista_giro(vista, NULL, NULL, NULL);   // every output may be skipped

    double x = 3.25, y = -7.5;
    vista_real_a_vista(vista, x, y, &x, &y);   // outputs on the inputs' own variables
    EXPECT_EQ(x, 3.25);
    EXPECT_EQ(y, -7.5);
}

TEST_F(Vistas, ImagenesConocidas)
{
    const struct {
        int16_t oblicua;
        int32_t giro;
        double c, s;
        double x, y, u, v;
    } casos[] = {
        {0, 1, 0., 0., 1., 0., 0., -1.},          // quarter turn
        {0, 1, 0.6, 0.8, 0., 1., 1., 0.},         // its cosine and sine are not used
        {0, 2, 0.6, 0.8, 1., 0., 0.6, -0.8},      // the view turned by +53.13 deg
        {0, 2, 0.6, 0.8, 0., 1., 0.8, 0.6},
        {1, 0, 1., 0., 1., 1., 2., 0.5},          // oblique only
        {1, 2, 0.6, 0.8, 1., 0., -0.2, -0.4},     // turned, then oblique
        {1, 1, 0., 0., 0., 2., 2., 0.},
        {0, 2, 2., 0., 1., 1., 2., 2.},           // not normalised: taken as given
    };
    for (const auto &k : casos) {
        vista_pon_oblicua(vista, k.oblicua);
        vista_pon_giro(vista, k.giro, k.c, k.s);
        double u = 99., v = 99.;
        vista_real_a_vista(vista, k.x, k.y, &u, &v);
        EXPECT_NEAR(u, k.u, 1e-12) << k.oblicua << " " << k.giro << " (" << k.x << "," << k.y << ")";
        EXPECT_NEAR(v, k.v, 1e-12) << k.oblicua << " " << k.giro << " (" << k.x << "," << k.y << ")";
        double x = 99., y = 99.;
        if (!(k.giro == 2 && k.c == 2.)) {   // a non-unit pair has no exact way back
            vista_vista_a_real(vista, u, v, &x, &y);
            EXPECT_NEAR(x, k.x, 1e-12);
            EXPECT_NEAR(y, k.y, 1e-12);
        }
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Vistas, IdaYVueltaEnTodasLasVistas)
{
    const double a = 0.5235987755982988;   // 30 degrees
    const struct {
        int16_t oblicua;
        int32_t giro;
        double c, s;
    } vistas[] = {{0, 0, 1., 0.}, {0, 1, 1., 0.}, {0, 2, std::cos(a), std::sin(a)},
                  {0, 2, std::cos(-2.2), std::sin(-2.2)}, {1, 0, 1., 0.}, {1, 1, 1., 0.},
                  {1, 2, std::cos(a), std::sin(a)}};
    const double puntos[][2] = {{0., 0.}, {1., 0.}, {0., 1.}, {-12.5, 7.25}, {31000., -28000.}};
    for (const auto &w : vistas) {
        vista_pon_oblicua(vista, w.oblicua);
        vista_pon_giro(vista, w.giro, w.c, w.s);
        for (const auto &p : puntos) {
            double u, v, x, y;
            vista_real_a_vista(vista, p[0], p[1], &u, &v);
            vista_vista_a_real(vista, u, v, &x, &y);
            EXPECT_NEAR(x, p[0], 1e-9 * (1. + std::fabs(p[0])));
            EXPECT_NEAR(y, p[1], 1e-9 * (1. + std::fabs(p[1])));

            double cc, sc, cr, sr;   // vectors: rotation only, also under oblique views
            vista_gira_vector(vista, p[0], p[1], &cc, &sc);
            vista_desgira_vector(vista, cc, sc, &cr, &sr);
            EXPECT_NEAR(cr, p[0], 1e-9 * (1. + std::fabs(p[0])));
            EXPECT_NEAR(sr, p[1], 1e-9 * (1. + std::fabs(p[1])));
            if (w.oblicua == 0) {
                EXPECT_NEAR(cc, u, 1e-9 * (1. + std::fabs(u)));
                EXPECT_NEAR(sc, v, 1e-9 * (1. + std::fabs(v)));
            }
        }
    }
}

TEST_F(Vistas, GiroDesconocidoSeInformaYNoTocaLasSalidas)
{
    vista_pon_giro(vista, 3, 1., 0.);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    double c = 5., s = 6.;
    vista_gira_vector(vista, 1., 2., &c, &s);
    EXPECT_EQ(c, 5.);
    EXPECT_EQ(s, 6.);
    vista_desgira_vector(vista, 1., 2., &c, &s);
    EXPECT_EQ(c, 5.);
    EXPECT_EQ(s, 6.);
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(registro().find("vistaesc (GEOM2D)"), std::string::npos);
}

TEST_F(Vistas, PunterosNulosSeInforman)
{
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    double u = 1., v = 2.;
    vista_real_a_vista(NULL, 3., 4., &u, &v);   // a missing view maps as the new one
    EXPECT_EQ(u, 3.);
    EXPECT_EQ(v, 4.);
    v = 9.;
    vista_real_a_vista(vista, 3., 4., NULL, &v);   // nothing half-written
    EXPECT_EQ(v, 9.);
    const std::string log = registro();
    EXPECT_NE(log.find("\"(vista) != NULL\""), std::string::npos);
    EXPECT_NE(log.find("\"(xc) != NULL\""), std::string::npos);
}

}  // namespace
