// Tests of the trimmer nodes of the elevation: a ghost, a square trimmer, a
// skew of 30 degrees with its hidden parts, a section without flanges (four
// vertices), a flange flush with the top, a trimmer along the frame (the
// right-angle skew), a span of no length and null arguments.  Frames of
// spans 4 long at level 3, beams 0.30 wide, at divisor 1; the trimmers
// stand at vertex 1 (x 4).
#include "nudbro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_nudos.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "tramo.h"
#include "vplan_primitivas.h"

namespace {

class BrochalesAlzado : public PruebaNudos {
protected:
    struct tramo &brochal() { return p->nudo[p->numNudos - 1].datosBrochal; }
    const nudo_brochal_t *arma()
    {
        objetos();
        return arr_GetNumElementos(o->brochales) > 0 ? (const nudo_brochal_t *)arr_GetPuntero(o->brochales, 0)
                                                     : nullptr;
    }
    // The beams leave the first zone: only the trimmer's own section hides.
    void sin_vigas()
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(o->vigas); i++) Zona2D_BorraPoligono(o->zona, arr_GetULong(o->vigas, i));
    }
    std::vector<std::array<double, 4>> lineas(const nudo_brochal_t *b)
    {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
        d.olvida();
        nudbro_Dibuja(b, NULL, s);
        std::vector<std::array<double, 4>> r;
        for (const std::string &t : d.llamadas) {
            std::array<double, 4> l;
            if (sscanf(t.c_str(), "linea %lf %lf %lf %lf", &l[0], &l[1], &l[2], &l[3]) == 4) r.push_back(l);
        }
        vplan_cierra_salida(s);
        return r;
    }
};

TEST_F(BrochalesAlzado, AGhostHasNoPolygonDrawsNothingAndAnswersItsX)
{
    prueba_portico_brochal(p, 1, 0.5, 0.0, 0.5, "B1");
    const nudo_brochal_t *b = arma();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(nudbro_EsFantasma(b));
    EXPECT_NEAR(nudbro_XFantasma(b), 4.5, 1e-12);
    EXPECT_EQ(b->polig_brochal, nullptr);
    EXPECT_FALSE(rec_Inicializado(nudbro_GetLimites(b)));
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona_brochales), 0u);
    EXPECT_TRUE(lineas(b).empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(BrochalesAlzado, ASquareTrimmerShowsItsTrueWidthAndNoEdgesBetweenItsFaces)
{
    prueba_portico_brochal(p, 1, 0.0, 0.3, 0.5, "B1");
    const nudo_brochal_t *b = arma();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(nudbro_EsFantasma(b));
    EXPECT_EQ(nudbro_GetIndNudo(b), 0);
    const limites_t *l = nudbro_GetLimites(b);
    EXPECT_NEAR(l->xmin, 3.85, 1e-9);
    EXPECT_NEAR(l->xmax, 4.15, 1e-9);
    EXPECT_NEAR(l->ymax, 3.0, 1e-9);
    EXPECT_NEAR(l->ymin, 2.5, 1e-9);
    // No flanges: four vertices, corners 1-4 on corner 0 and 8-11 on corner 7.
    Plg2D *org = Zona2D_GetPoligono(o->zona, b->ind_poligono);
    ASSERT_EQ(Plg2D_GetNumPuntos(org), 4u);
    const int16_t esperados[12] = {0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3};
    for (int k = 0; k < 12; k++) {
        EXPECT_EQ(b->indices_org[k], esperados[k]) << k;
        EXPECT_EQ(b->indices_ext[k], esperados[k]) << k;
    }
    sin_vigas();
    // The origin side outline and hatching; the end side lies wholly behind it
    // and no corner differs, so nothing else is drawn.
    for (const auto &s : lineas(b)) {
        EXPECT_GE(std::fmin(s[0], s[2]), 3.85 - 1e-9);
        EXPECT_LE(std::fmax(s[0], s[2]), 4.15 + 1e-9);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(BrochalesAlzado, ASkewOf30DegreesStretchesTheWidthsAndHidesWhatLiesBehind)
{
    prueba_portico_brochal(p, 1, 0.0, 0.3, 0.5, "B1");
    const double dx = 0.15 / std::tan(M_PI / 3);   // A -> B at 60 degrees from the faces
    brochal().despOrigen.dl = -dx;
    brochal().despExtremo.dl = dx;
    const nudo_brochal_t *b = arma();
    ASSERT_NE(b, nullptr);
    const double r = 0.15 / std::cos(M_PI / 6);
    Plg2D *org = Zona2D_GetPoligono(o->zona, b->ind_poligono);
    const limites_t *lo = Plg2D_GetLimites(org), *le = Plg2D_GetLimites(b->polig_brochal);
    EXPECT_NEAR(lo->xmin, 4 - dx - r, 1e-9);
    EXPECT_NEAR(lo->xmax, 4 - dx + r, 1e-9);
    EXPECT_NEAR(le->xmin, 4 + dx - r, 1e-9);
    EXPECT_NEAR(le->xmax, 4 + dx + r, 1e-9);
    EXPECT_NEAR(lo->ymax - lo->ymin, 0.5, 1e-9);   // heights unchanged
    EXPECT_NEAR(nudbro_GetLimites(b)->xmax, 4 + dx + r, 1e-9);
    sin_vigas();
    // The end side's left edge (x 4 + dx - r) lies inside the origin section:
    // nothing drawn on it between the section's top and bottom.
    bool oculto = true, visible = false;
    for (const auto &s : lineas(b)) {
        const bool en_x = std::fabs(s[0] - (4 + dx - r)) < 1e-9 && std::fabs(s[2] - s[0]) < 1e-12;
        if (en_x && std::fabs(s[1] - s[3]) > 1e-6) oculto = false;
        visible |= std::fabs(s[0] - (4 + dx + r)) < 1e-9 && std::fabs(s[2] - s[0]) < 1e-12;
    }
    EXPECT_TRUE(oculto);
    EXPECT_TRUE(visible);   // its right edge stands clear
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(BrochalesAlzado, AFlangeFlushWithTheTopDoesNotRepeatTheWebsCorner)
{
    prueba_portico_brochal(p, 1, 0.0, 0.3, 0.5, "B1");
    struct ala &a = brochal().datosTNormal.origen.ala_izq;
    a.ancho = 0.1;
    a.alto = 0.1;
    const nudo_brochal_t *b = arma();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->indices_org[1], b->indices_org[0]);
    EXPECT_EQ(Plg2D_GetNumPuntos(Zona2D_GetPoligono(o->zona, b->ind_poligono)), 7u);   // 0, 2 to 7
    EXPECT_NEAR(nudbro_GetLimites(b)->xmin, 3.75, 1e-9);
}

TEST_F(BrochalesAlzado, ATrimmerAlongTheFrameIsReportedAndDrawnAsAGhost)
{
    prueba_portico_brochal(p, 1, 0.5, 0.3, 0.5, "B1");
    brochal().despOrigen = {-1.0, 0.0, 0.0};
    brochal().despExtremo = {1.0, 0.0, 0.0};
    std::vector<std::string> r = prueba_informes([&] { arma(); });
    ASSERT_FALSE(r.empty());
    EXPECT_THAT(r[0], Informe("ES_MAYOR_CERO(angulo) && ES_MENOR_IGUAL(angulo, PI / 2.0)"));
    const nudo_brochal_t *b = (const nudo_brochal_t *)arr_GetPuntero(o->brochales, 0);
    EXPECT_TRUE(nudbro_EsFantasma(b));
    EXPECT_NEAR(nudbro_XFantasma(b), 4.5, 1e-12);
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona_brochales), 0u);
}

TEST_F(BrochalesAlzado, ASpanOfNoLengthGivesItsFacePointsWithoutASlope)
{
    p->vertices[2].x = p->vertices[1].x;   // span 1 from 4 to 4
    prueba_portico_brochal(p, 1, 0.0, 0.3, 0.5, "B1");
    const nudo_brochal_t *b = arma();
    ASSERT_NE(b, nullptr);
    const limites_t *l = nudbro_GetLimites(b);
    EXPECT_TRUE(std::isfinite(l->xmin) && std::isfinite(l->xmax));
    EXPECT_NEAR(l->xmin, 3.85, 1e-9);
    EXPECT_NEAR(l->xmax, 4.15, 1e-9);
}

TEST_F(BrochalesAlzado, NullArgumentsAreReportedAndGoNoFurther)
{
    std::vector<std::string> r = prueba_informes([&] {
        EXPECT_EQ(nudbro_Crea(NULL, 0), nullptr);
        EXPECT_FALSE(nudbro_EsFantasma(NULL));
        EXPECT_FALSE(rec_Inicializado(nudbro_GetLimites(NULL)));
        nudbro_Dibuja(NULL, NULL, NULL);
        nudbro_Libera(NULL);
    });
    ASSERT_EQ(r.size(), 5u);
    EXPECT_THAT(r[0], Informe("(objetos) != NULL"));
    EXPECT_THAT(r[4], Informe("(nudo) != NULL"));
}

}   // namespace
