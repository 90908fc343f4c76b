// Tests of the frame dimension objects: set, reset, cleared and freed with
// their boxes in a zone or without one, the sides of the text, the overlap
// test, moves, drawing, a segment without length and null objects.
#include "cotaport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_salidas.h"
#include "rectng.h"

namespace {

// Sizes handed to every dimension the tests set. The expected limits follow from them: a line from
// x = 0 to 4 gets a box from -0.05 to 4.05, half of MARGEN past each end, and half of CAJA to each
// side of the line.
const double MARGEN = 0.1, CAJA = 0.1, ALTO = 0.2, ANCHO = 0.16;

// Owns one zone and the dimensions a test asks for. Teardown clears them, frees them and then
// requires an empty zone, so a box left behind fails a test even when its body never counts
// polygons.
class CotasPortico : public PruebaSalidas {
protected:
    Zona2D *zona = nullptr;
    std::vector<cota_portico_t *> cotas;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        zona = Zona2D_Crea(0);
    }
    void TearDown() override
    {
        for (cota_portico_t *c : cotas) {
            // Clearing comes before freeing and while the zone still exists, because the boxes
            // live in the zone. A dimension set without a zone is cleared with NULL.
            if (cota_EstaInicializada(c)) cota_Borra(c, c->poligonos_guardados_en_zona ? zona : NULL);
            cota_Libera(c);
        }
        EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
        Zona2D_Libera(zona);
        PruebaSalidas::TearDown();
    }
    // The fixture keeps ownership, so tests must not free what they get. The vector holds
    // pointers, so earlier ones stay valid when it grows.
    cota_portico_t *nueva()
    {
        cotas.push_back(cota_Crea());
        return cotas.back();
    }
    // The default dato of 7 differs from the 1 of a new dimension, so reading 7 back proves it was
    // stored.
    void pon(cota_portico_t *c, Zona2D *z, double x1, double y1, double x2, double y2, int16_t lado = 1,
             int16_t dato = 7)
    {
        cota_Inicializa(c, z, x1, y1, x2, y2, MARGEN, CAJA, ALTO, ANCHO, 1, 0, 0, 0, lado, 1, dato);
    }
    // The centre of the text box.
    void centro_texto(const cota_portico_t *c, double *x, double *y)
    {
        // Looks the index up in the fixture's zone, so the dimension must have been set with that
        // zone.
        const limites_t *l = Plg2D_GetLimites(Zona2D_GetPoligono(zona, (uint32_t)cota_GetIndTexto(c)));
        *x = (l->xmin + l->xmax) / 2, *y = (l->ymin + l->ymax) / 2;
    }
};

TEST_F(CotasPortico, SetResetClearedAndFreedInAZone)
{
    cota_portico_t *c = nueva();
    EXPECT_FALSE(cota_EstaInicializada(c));
    EXPECT_EQ(c->dato, 1);
    cota_Borra(c, zona);   // not set: nothing changes
    EXPECT_FALSE(cota_EstaInicializada(c));

    pon(c, zona, 0, 0, 4, 0);
    ASSERT_TRUE(cota_EstaInicializada(c));
    // One polygon for the line box and one for the text box.
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 2u);
    EXPECT_EQ(cota_GetDato(c), 7);
    EXPECT_NE(cota_GetIndCaja(c), COTA_SIN_INDICE);
    EXPECT_NE(cota_GetIndTexto(c), COTA_SIN_INDICE);
    const limites_t *l = cota_GetLimites(c);
    EXPECT_NEAR(l->xmin, -MARGEN / 2, 1e-9);   // the line box: length plus the margin
    EXPECT_NEAR(l->xmax, 4 + MARGEN / 2, 1e-9);
    EXPECT_NEAR(l->ymin, -CAJA / 2, 1e-9);
    EXPECT_GT(l->ymax, CAJA / 2);   // and the text above it
    EXPECT_EQ(Plg2D_GetNumPuntos(cota_GetEnlace(c)), 4u);

    // Reset from new points: its boxes are replaced, not added.
    pon(c, zona, 0, 0, 0, 3);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 2u);
    double x2, y2;
    // Outputs that are not wanted may be passed as NULL.
    cota_GetPuntos(c, NULL, NULL, &x2, &y2);
    EXPECT_EQ(x2, 0.0);
    EXPECT_EQ(y2, 3.0);
    EXPECT_NEAR(cota_GetLimites(c)->ymax, 3 + MARGEN / 2, 1e-9);

    cota_Borra(c, zona);
    EXPECT_FALSE(cota_EstaInicializada(c));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
    // Read from the field, since the getter reports an error for a dimension with no boxes in a
    // zone.
    EXPECT_EQ(c->ind_caja, COTA_SIN_INDICE);
    EXPECT_EQ(c->lado, 0);
}

TEST_F(CotasPortico, TheTextGoesOnTheLeftOrMirroredOnTheRight)
{
    // Left is taken looking from the first point to the second, so the last case, running from x =
    // 4 back to 0 with lado 1, expects its text below the line.
    struct caso {
        double x1, y1, x2, y2;
        int16_t lado;
        double nx, ny;   // the side expected, as a direction from the midpoint
    } casos[] = {
        {0, 0, 4, 0, 1, 0, +1}, {0, 0, 4, 0, 0, 0, -1}, {0, 0, 0, 4, 1, -1, 0},
        {0, 0, 0, 4, 0, +1, 0}, {4, 0, 0, 0, 1, 0, -1},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.x2 << "," << k.y2 << " lado " << k.lado);
        cota_portico_t *c = nueva();
        pon(c, zona, k.x1, k.y1, k.x2, k.y2, k.lado);
        double x, y;
        centro_texto(c, &x, &y);
        const double xm = (k.x1 + k.x2) / 2, ym = (k.y1 + k.y2) / 2;
        // Projects the offset from midpoint to text centre onto the expected side. More than 0.05
        // means the centre lies beyond the edge of the line box, while text on the wrong side
        // gives a negative value.
        EXPECT_GT((x - xm) * k.nx + (y - ym) * k.ny, CAJA / 2);
        cota_Borra(c, zona);
    }
}

TEST_F(CotasPortico, WithoutAZoneNothingIsStoredAndTheIndicesAreRefused)
{
    cota_portico_t *c = nueva();
    pon(c, NULL, 0, 0, 4, 0);
    EXPECT_TRUE(cota_EstaInicializada(c));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
    // The limits are worked out even when no boxes are stored.
    EXPECT_TRUE(rec_Inicializado(cota_GetLimites(c)));
    int32_t i = 0;
    std::vector<std::string> r = prueba_informes([&] { i = cota_GetIndCaja(c); });
    EXPECT_EQ(i, COTA_SIN_INDICE);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_THAT(r[0], Informe("cota->poligonos_guardados_en_zona"));
}

TEST_F(CotasPortico, OverlapNeedsTheBoxesToMeetNotOnlyTheLimits)
{
    cota_portico_t *a = nueva(), *b = nueva(), *c = nueva(), *d = nueva();
    pon(a, zona, 0, 0, 4, 0);
    pon(b, zona, 2, 0.02, 6, 0.02);   // over a
    pon(c, zona, 0, 10, 4, 10);       // far away
    EXPECT_TRUE(cota_SeSolapan(a, b, zona));
    EXPECT_FALSE(cota_SeSolapan(a, c, zona));
    EXPECT_FALSE(cota_SeSolapan(a, d, zona));   // d is not set
    // Square to a and crossing its limits' corner only.
    pon(d, zona, 4.5, -3, 4.5, -0.06);
    // The line box of d starts at x = 4.45 and that of a ends at 4.05.
    EXPECT_FALSE(cota_SeSolapan(a, d, zona));
}

TEST_F(CotasPortico, MovesCarryPointsLimitsAndBoxes)
{
    cota_portico_t *c = nueva();
    pon(c, zona, 0, 0, 4, 0);
    // Copied by value, because the moves below change the dimension's own limits.
    const limites_t antes = *cota_GetLimites(c);
    double xt, yt;
    centro_texto(c, &xt, &yt);
    cota_Desplaza(c, zona, 0, 0);
    EXPECT_EQ(cota_GetLimites(c)->xmin, antes.xmin);
    cota_Desplaza(c, zona, 1, 2);
    double x1, y1;
    cota_GetPuntos(c, &x1, &y1, NULL, NULL);
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(y1, 2.0);
    EXPECT_NEAR(cota_GetLimites(c)->ymin, antes.ymin + 2, 1e-9);
    double xt2, yt2;
    centro_texto(c, &xt2, &yt2);
    EXPECT_NEAR(xt2 - xt, 1, 1e-9);
    EXPECT_NEAR(yt2 - yt, 2, 1e-9);
    double ex, ey;
    Plg2D_GetPunto(cota_GetEnlace(c), 0, &ex, &ey);
    // The line is now at y = 2; a link polygon that had not moved would still be near y = 0.
    EXPECT_GT(ey, 2.0);
}

TEST_F(CotasPortico, DrawnAsASegmentDimensionInRealUnits)
{
    cota_portico_t *c = nueva();
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    // Drops the calls recorded while opening, so the count below covers the drawing alone.
    d.olvida();
    std::vector<std::string> r = prueba_informes([&] { cota_Dibuja(c, s, 0, ALTO, ANCHO, 1, 0, 0.1, 0.05, 0, 1); });
    EXPECT_EQ(d.llamadas.size(), 0u);   // not set: nothing
    ASSERT_EQ(r.size(), 1u);
    EXPECT_THAT(r[0], Informe("cota->existe"));
    pon(c, zona, 0, 0, 4, 0);
    cota_Dibuja(c, s, 0, ALTO, ANCHO, 1, 0, 0.1, 0.05, 0, 1);
    // The length of 4 is written multiplied by 100.
    EXPECT_NE(d.todas().find("texto '400'"), std::string::npos) << d.todas();
    vplan_cierra_salida(s);
}

TEST_F(CotasPortico, ASegmentWithoutLengthStaysNotSetAndLeavesTheZoneAlone)
{
    cota_portico_t *c = nueva(), *b = nueva();
    pon(b, zona, 0, 0, 4, 0);
    std::vector<std::string> r = prueba_informes([&] { pon(c, zona, 1, 1, 1, 1); });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_THAT(r[0], Informe("longitud > 0.00005"));
    EXPECT_FALSE(cota_EstaInicializada(c));
    // The refused set added nothing and left the neighbour's two boxes in place.
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 2u);   // b's only
    // A set one reset onto a point loses its boxes and is no longer set.
    r = prueba_informes([&] { pon(b, zona, 2, 2, 2, 2); });
    // The failed reset still removes the old boxes first, so b ends up cleared and does not keep
    // its former points.
    EXPECT_EQ(r.size(), 1u);
    EXPECT_FALSE(cota_EstaInicializada(b));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
}

TEST_F(CotasPortico, NullObjectsAreReportedAndGoNoFurther)
{
    std::vector<std::string> r = prueba_informes([&] {
        pon(NULL, zona, 0, 0, 1, 0);
        cota_Borra(NULL, zona);
        EXPECT_FALSE(cota_EstaInicializada(NULL));
        // Even for a null object the getter's result can be passed on, and it reads as limites not
        // initialised.
        EXPECT_FALSE(rec_Inicializado(cota_GetLimites(NULL)));
        EXPECT_FALSE(cota_SeSolapan(NULL, NULL, zona));
        cota_Desplaza(NULL, zona, 1, 1);
        cota_Libera(NULL);
    });
    // Seven calls with null objects, each expected to report at least once; the bound is a minimum
    // because a call may report more than one failure.
    ASSERT_GE(r.size(), 7u);
    EXPECT_THAT(r[0], Informe("(cota) != NULL"));
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 0u);
}

}   // namespace
