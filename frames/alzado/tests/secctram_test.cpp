// Tests of the section of a span: the record from the frame (flanges and
// the heel of a prestressed span over its stretch), comparison, the
// outline, flange and heel polygons, the dimension group, flanges that
// reach below the section, and null arguments.
#include "secctram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "obra.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "tramo.h"
#include "velkspy.h"

namespace {

// Tests the section record that sec_Crea() takes from a span at a given distance, and the polygons
// and dimension lines derived from it. The fixture holds a single 4 m span and the job data with
// one prestressed family. A test first shapes the span with alas() or tacon(), then calls crea(),
// because a section keeps what the span had when it was made. The sections gather in secs and are
// freed by TearDown(), while polygons, zones and dimension groups are freed by the test that asked
// for them. Expected values are in drawing units, metres divided by 10.
std::vector<double> puntos(const Plg2D *p)
{
    std::vector<double> r;
    for (uint32_t i = 0; i < Plg2D_GetNumPuntos(p); i++) {
        double x, y;
        Plg2D_GetPunto(p, i, &x, &y);
        // Rounding to nine decimals lets the tests compare whole lists with EXPECT_EQ against
        // decimal literals.
        r.push_back(std::round(x * 1e9) / 1e9);
        r.push_back(std::round(y * 1e9) / 1e9);
    }
    return r;
}

class SeccionTramo : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    obra_t obra = {};
    opcVigas_t opc_vigas = {};
    familia_pretensada_t familia = {};
    tipo_pretensada_t tipos[2] = {};
    opc_portico_t opc = {};
    std::vector<sec_tramo_t *> secs;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        p = prueba_portico_crea(1, 4.0, 3.0, "P");
        // The job reaches this family through opc_vigas, and all three are members, so the
        // pointers hold for the whole test.
        familia = {(char *)"F1", 0.12, 0.05, 0.06, 0.6, 0, 2, tipos};
        opc_vigas.pretensadas.num_familias = 1;
        opc_vigas.pretensadas.familia = &familia;
        obra.datosRes.opcVigas = &opc_vigas;
        // Must agree with the 10 that crea() passes to sec_Crea(), since the dimension group takes
        // its options from here.
        opc.div_escala_secciones = 10;
        opc.formato1_secciones = {1, 0};
        opc.texto_s9 = {0.02, 0.016};
        opc.dist_secc_a = 0.01;
        opc.marca_hueco = 0.005;
        opc.sep_secciones = 0.01;
    }
    void TearDown() override
    {
        // Sections are freed before the frame they were made from.
        for (sec_tramo_t *s : secs) sec_Libera(s);
        vig_libera_portico(p);
        PruebaSalidas::TearDown();
    }
    // Makes a section of span 0 at dl metres from its start. It stays alive until TearDown(), so a
    // test can compare several.
    sec_tramo_t *crea(double dl)
    {
        secs.push_back(sec_Crea(p, 0, dl, 10, &obra));
        return secs.back();
    }
    // Web 0.3 x 0.6 and flanges izq / der 0.2 deep at e below the top.
    void alas(double izq, double der, double e = 0.0, double t = 0.2)
    {
        struct seccion &s = p->tramo[0].datosTNormal.origen;
        s.ala_izq = {izq, t, e, 0, 0};
        s.ala_der = {der, t, e, 0, 0};
    }
    // Heights are given at both ends of the heel, measured from the beam bottom. The far end is at
    // -1.0, counted back from the end of the 4 m span, which puts it at 3. Family 1 is the
    // fixture's only family, so these numbers start at one.
    void tacon(double dz_org, double dz_ext, double dt_org = 0.0, double dt_ext = 0.0)
    {
        struct tramo &tr = p->tramo[0];
        tr.tipoVigaEx = vig_PRETENSADA;
        tr.numTaconesPretensados = 1;
        tr.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
        tr.taconPretensado->familia = 1;
        tr.taconPretensado->despOrigen = {1.0, dt_org, dz_org};
        tr.taconPretensado->despExtremo = {-1.0, dt_ext, dz_ext};   // the heel over [1, 3]
    }
};

TEST_F(SeccionTramo, ARectangleAtTheSectionScale)
{
    sec_tramo_t *s = crea(2.0);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->ancho, 0.03, 1e-12);
    EXPECT_NEAR(s->canto, 0.06, 1e-12);
    EXPECT_EQ(s->tacon, nullptr);
    Plg2D *c = sec_PoligonoContorno(s, 1.0, 2.0, 0);
    // The given point is the middle of the top edge: x runs 0.015 to each side of 1, and y goes
    // from 2 down to 1.94. Points start at the top left and run down, across and up.
    EXPECT_EQ(puntos(c), (std::vector<double>{0.985, 2, 0.985, 1.94, 1.015, 1.94, 1.015, 2}));
    Plg2D_Libera(c);
    // Starting from values that are not null shows that the call itself writes null for a missing
    // flange. They are never dereferenced.
    Plg2D *izq = (Plg2D *)1, *der = (Plg2D *)1;
    sec_PoligonosAlas(s, 1.0, 2.0, &izq, &der);
    EXPECT_EQ(izq, nullptr);
    EXPECT_EQ(der, nullptr);
}

// A flange 1.0 wide reaches 0.015 + 0.1 = 0.115 from the axis. Flanges clear of both top and
// bottom give 12 points; flush with either they give 10, because the corners that would coincide
// appear once.
TEST_F(SeccionTramo, OutlinesWithFlangesGoRoundThemWithoutRepeatingCorners)
{
    struct caso {
        const char *nombre;
        double izq, der, e;
        int16_t sin_alas;
        std::vector<double> esperado;   // at (0, 0), drawing units (metres / 10)
    } casos[] = {
        {"flanges flush with the top", 1.0, 1.0, 0.0, 0,
         {-0.015, 0, -0.115, 0, -0.115, -0.02, -0.015, -0.02, -0.015, -0.06, 0.015, -0.06, 0.015, -0.02, 0.115, -0.02,
          0.115, 0, 0.015, 0}},
        {"flanges between top and bottom, unequal", 1.0, 0.5, 0.1, 0,
         {-0.015, 0, -0.015, -0.01, -0.115, -0.01, -0.115, -0.03, -0.015, -0.03, -0.015, -0.06, 0.015, -0.06, 0.015,
          -0.03, 0.065, -0.03, 0.065, -0.01, 0.015, -0.01, 0.015, 0}},
        {"flanges flush with the bottom", 1.0, 1.0, 0.4, 0,
         {-0.015, 0, -0.015, -0.04, -0.115, -0.04, -0.115, -0.06, -0.015, -0.06, 0.015, -0.06, 0.115, -0.06, 0.115,
          -0.04, 0.015, -0.04, 0.015, 0}},
        {"flanges left out", 1.0, 1.0, 0.0, 1, {-0.015, 0, -0.015, -0.06, 0.015, -0.06, 0.015, 0}},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        alas(k.izq, k.der, k.e);
        sec_tramo_t *s = crea(2.0);
        Plg2D *c = sec_PoligonoContorno(s, 0.0, 0.0, k.sin_alas);
        EXPECT_EQ(puntos(c), k.esperado);
        Plg2D_Libera(c);
        Plg2D *izq, *der;
        // Flange polygons are expected in every case, even the last: leaving flanges out is a
        // choice of the outline call and does not change the section.
        sec_PoligonosAlas(s, 0.0, 0.0, &izq, &der);
        ASSERT_NE(izq, nullptr);
        ASSERT_NE(der, nullptr);
        EXPECT_NEAR(Plg2D_GetLimites(izq)->xmin, -0.015 - k.izq / 10, 1e-12);
        EXPECT_NEAR(Plg2D_GetLimites(der)->ymax, -k.e / 10, 1e-12);
        Plg2D_Libera(izq);
        Plg2D_Libera(der);
    }
}

// At 2.0, halfway between 1 and 3, the heel height is 0.1 + 0.5 * 0.2 = 0.2, so its bottom lies at
// (0.2 - 0.6) / 10 = -0.04. The distances just off the ends pin the tolerance: 0.00004 past the
// end still counts as on the heel, 0.00006 before the start or past the end does not.
TEST_F(SeccionTramo, TheHeelLivesOverItsStretchOnly)
{
    tacon(0.1, 0.3, 0.0, 0.04);
    struct caso {
        double dl;
        bool con_tacon;
        double dz;   // interpolated heel bottom above the beam bottom
    } casos[] = {
        {1.0, true, 0.1},         {1.00004, true, 0.1},   {0.99994, false, 0}, {2.0, true, 0.2},
        {3.0, true, 0.3},         {3.00004, true, 0.3},   {3.00006, false, 0},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.dl);
        sec_tramo_t *s = crea(k.dl);
        ASSERT_EQ(s->tacon != nullptr, k.con_tacon);
        if (!k.con_tacon) continue;
        // Looser than the other checks because at 1.00004 the interpolated height is already
        // slightly over the 0.1 listed.
        EXPECT_NEAR(s->tacon->despl_y, (k.dz - 0.6) / 10, 1e-5);
        EXPECT_NEAR(s->tacon->ancho, 0.012, 1e-12);   // the family's web, 120 mm
        EXPECT_NEAR(s->tacon->alto, 0.005, 1e-12);    // its heel, 50 mm
        Plg2D *h = sec_PoligonoTacon(s, 0.0, 0.0);
        const limites_t *l = Plg2D_GetLimites(h);
        EXPECT_NEAR(l->ymin, s->tacon->despl_y, 1e-12);
        EXPECT_NEAR(l->ymax, s->tacon->despl_y + 0.005, 1e-12);
        Plg2D_Libera(h);
    }
    // Equal ends give the origin value exactly; the heel makes sections differ.
    sec_tramo_t *con = crea(2.0);
    // The section made before this change keeps its heel, which is what makes the two differ. The
    // last check compares sections at 2.0 and 1.5, so position plays no part in equality.
    p->tramo[0].tipoVigaEx = vig_TRAMO_2;   // any other kind never has a heel
    sec_tramo_t *sin = crea(2.0), *sin2 = crea(1.5);
    EXPECT_EQ(sin->tacon, nullptr);
    EXPECT_FALSE(sec_SonIguales(con, sin));
    EXPECT_TRUE(sec_SonIguales(sin, sin2));
}

// The left vertical line comes first and the horizontal one last; flanges of unequal width add one
// between them. With both flanges 1.0 wide the left line has marks at 0, -0.02 and -0.06, and the
// horizontal one at both flange tips and both web faces. Without flanges each line keeps just its
// two end marks.
TEST_F(SeccionTramo, TheDimensionGroupHasTwoOrThreeLines)
{
    struct caso {
        double izq, der;
        int16_t con_alas;
        int16_t lineas;
        size_t marcas_izq, marcas_abajo;
    } casos[] = {
        {0.0, 0.0, 1, 2, 2, 2}, {1.0, 1.0, 1, 2, 3, 4}, {1.0, 0.5, 1, 3, 3, 4}, {1.0, 0.5, 0, 2, 2, 2},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.izq << " " << k.der << " " << k.con_alas);
        alas(k.izq, k.der);
        sec_tramo_t *s = crea(2.0);
        Zona2D *z = Zona2D_Crea(0);
        grupo_lineas_cota_t *g = sec_GrupoCotas(s, z, 0.0, 0.0, &opc, k.con_alas);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->num_lineas, k.lineas);
        const linea_cota_t *izq = lcota_GetLinea(g, 0);
        EXPECT_EQ(izq->cotas.size(), k.marcas_izq);
        // Beyond the left flange, dimensioned or not.
        EXPECT_NEAR(izq->pos, -0.015 - k.izq / 10 - 0.01, 1e-12);
        const linea_cota_t *abajo = lcota_GetLinea(g, (uint32_t)k.lineas - 1);
        EXPECT_EQ(abajo->orienta, LCOTA_HORIZONTAL);
        EXPECT_EQ(abajo->cotas.size(), k.marcas_abajo);
        // An upper bound, not an exact place, because the line may have been pushed further down.
        EXPECT_LE(abajo->pos, -0.06 - 0.01 + 1e-12);
        // Moved down clear of the vertical lines: at most touching them.
        for (uint32_t i = 0; i + 1 < (uint32_t)k.lineas; i++)
            EXPECT_LE(lcota_GetLimitesLinea(g, k.lineas - 1u)->ymax, lcota_GetLimitesLinea(g, i)->ymin + 1e-12);
        lcota_LiberaGrupo(g);
        Zona2D_Libera(z);
    }
}

// The flanges would end 0.1 below the section, so the distance from their bottom to the section's
// is held at zero. The outline then has the 10 points of flanges flush with the bottom, and the
// left marks are 0, -0.05 and -0.06 instead of ending at -0.07.
TEST_F(SeccionTramo, FlangesReachingBelowTheSectionAreCutAtItsBottomWithOneReport)
{
    alas(1.0, 1.0, 0.5, 0.2);   // flanges from 0.5 to 0.7 under a 0.6 deep section
    std::vector<std::string> r = prueba_informes([&] {
        crea(1.0);
        crea(2.0);
    });
    // Both sections break the same rule, yet a single report is expected.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_THAT(r[0], Informe("ES_MAYOR_IGUAL_CERO(enrase_abajo_alas)"));
    sec_tramo_t *s = secs.back();
    EXPECT_EQ(sec_EnraseAbajoAlas(s), 0.0);
    Plg2D *c = sec_PoligonoContorno(s, 0.0, 0.0, 0);
    const limites_t *l = Plg2D_GetLimites(c);
    EXPECT_NEAR(l->ymin, -0.06, 1e-12);   // nothing below the section
    EXPECT_EQ(Plg2D_GetNumPuntos(c), 10u);
    Plg2D_Libera(c);
    Zona2D *z = Zona2D_Crea(0);
    grupo_lineas_cota_t *g = sec_GrupoCotas(s, z, 0.0, 0.0, &opc, 1);
    const std::vector<double> &m = lcota_GetLinea(g, 0)->cotas;
    EXPECT_EQ(m.size(), 3u);
    EXPECT_NEAR(m.back(), -0.06, 1e-12);
    lcota_LiberaGrupo(g);
    Zona2D_Libera(z);
}

TEST_F(SeccionTramo, NullArgumentsAreReportedAndGiveNothing)
{
    std::vector<std::string> r = prueba_informes([&] {
        EXPECT_EQ(sec_Crea(NULL, 0, 0.0, 10, &obra), nullptr);
        EXPECT_EQ(sec_PoligonoContorno(NULL, 0, 0, 0), nullptr);
        EXPECT_EQ(sec_PoligonoTacon(NULL, 0, 0), nullptr);
        EXPECT_FALSE(sec_SonIguales(NULL, NULL));
        EXPECT_EQ(sec_GrupoCotas(NULL, NULL, 0, 0, &opc, 1), nullptr);
    });
    // At least five, as a call may report more than once. The second report naming sec shows that
    // sec_Crea() gave just one.
    ASSERT_GE(r.size(), 5u);
    EXPECT_THAT(r[0], Informe("(portico) != NULL"));
    EXPECT_THAT(r[1], Informe("(sec) != NULL"));
}

}   // namespace
