// Tests of beam levels and depths: every type beside slabs of different
// depths and levels, without panels, flanges and the unfiltered levels,
// rounding, the depth a beam needs and the panel checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "prueba_planta.h"
#include "vdefobra.h"
#include "vigcota.h"

// Gives the number of reports that f raises, for the tests of required pointers.
static int cuenta_informes(const std::function<void()> &f) { return (int)prueba_informes(f).size(); }

class VigCota : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        // cantoPlb2 is a global depth in centimetres, taken for beams with no panel beside them.
        // The value 25 is where the 0.25 expected in several cases comes from.
        cantoPlb2 = 25;
    }
    void TearDown() override
    {
        // Both the global depth and the environment variable outlive a test, so they are reset
        // here, where it happens even if an assertion has ended the test early.
        cantoPlb2 = 0;
        unsetenv("EJEC_TEST_42");
        PruebaPlanta::TearDown();
    }
    // A one-piece beam from (0,0) to (5,0) with panels on its sides:
    // depth (m) and level (cm) of each, alto 0 for none.
    viga_t *viga_con_losas(datosSeccionViga s, double altoIzq, int16_t nivIzq, double altoDer, int16_t nivDer,
                           bool enPilar = false)
    {
        viga_t *vi;
        // The column variant is for the type whose levels depend on standing on a column; only the
        // origin changes, so the piece and its sides stay the same.
        if (enPilar) vi = viga(s, {pilar(0, 0), apoyo(APO_NADA, 5, 0)});
        else vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
        trozo_viga_t *t = vi->trozos_viga[0];
        // panyo returns the new panel, so its level can be set at once. With depth 0 no panel is
        // made at all, which is not the same as a panel of zero depth: the beam then falls back on
        // cantoPlb2.
        if (altoIzq > 0) panyo(PANYO_LOSA, {{t, LADO_TRV_IZQ}}, altoIzq)->desnivel = nivIzq;
        if (altoDer > 0) panyo(PANYO_LOSA, {{t, LADO_TRV_DER}}, altoDer)->desnivel = nivDer;
        return vi;
    }
};

// Each row builds its own beam and panels on the same floor. Earlier rows lie at the same
// coordinates without disturbing later ones, because the levels come from the panels attached to
// the beam's own piece.
TEST_F(VigCota, CotasDeCadaTipoJuntoALosas)
{
    // How the less plain rows come out: the inverted beam starts at the slab bottom, -0.30, and
    // rises 0.60 to 0.30. The prestressed one goes 0.10 below the slab bottom, to -0.40. A
    // foundation beam takes the slab's 0.50 only when its own depth is 0. The screen type ignores
    // its panel and stays at 0.25.
    struct {
        const char *caso;
        tipoViga_t tipo;
        double canto, desnivel, descuelgue, ancho;
        double altoIzq;
        // Panel levels are in centimetres while depths are in metres: depth 0.25 at level -10
        // spans -0.10 to -0.35. Next to a slab from 0 to -0.30, a flat beam takes the highest top
        // and the lowest bottom, 0 and -0.35.
        int16_t nivIzq;
        double altoDer;
        int16_t nivDer;
        // Expected top, bottom, level offset, slab depth and return value. In every row the return
        // value is top minus bottom, so an offset of -0.10 moves both levels and leaves the depth
        // at 0.60. Levels are rounded to four decimals: 0.123456 gives 0.1235.
        double sup, inf, des, cforj, resultado;
    } casos[] = {
        {"cantof", VT_CANTOF, 0.60, 0, 0, 0.3, 0.30, 0, 0, 0, 0, -0.60, 0, 0.30, 0.60},
        {"cantof desnivel", VT_CANTOF, 0.60, -0.10, 0, 0.3, 0.30, 0, 0, 0, -0.10, -0.70, -0.10, 0.30, 0.60},
        {"invertida", VT_INV_CANTOF, 0.60, 0, 0, 0.3, 0.30, 0, 0, 0, 0.30, -0.30, 0, 0.30, 0.60},
        {"plana sin panyos", VPLANA, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, -0.25, 0, 0.25, 0.25},
        {"plana dos losas", VPLANA, 0, 0, 0, 0.3, 0.30, 0, 0.25, -10, 0, -0.35, 0, 0.35, 0.35},
        {"pantalla", VPIL_PANTALLA, 0, 0, 0, 0.3, 0.40, 20, 0, 0, 0, -0.25, 0, 0.25, 0.25},
        {"pretensada", VPRETENSADA, 0, 0, 0.10, 0.3, 0.30, 0, 0, 0, 0, -0.40, 0, 0.30, 0.40},
        {"cimentacion sin canto", VCIMENTACION, 0, 0, 0, 0.3, 0.50, 0, 0, 0, 0, -0.50, 0, 0.50, 0.50},
        {"cimentacion con canto", VCIMENTACION, 0.80, 0, 0, 0.3, 0.50, 0, 0, 0, 0, -0.80, 0, 0.50, 0.80},
        {"celosia sin canto", VCELOSIA, 0, 0, 0, 0.3, 0.30, 0, 0, 0, 0, -0.30, 0, 0.30, 0.30},
        {"tipo 7 sin panyos", VTIPO_7, 0, 0, 0, 0.3, 0, 0, 0, 0, 0, -0.25, 0, 0.25, 0.25},
        {"tipo 7 junto a losa", VTIPO_7, 0, 0, 0, 0.3, 0.35, 0, 0, 0, 0, -0.35, 0, 0.35, 0.35},
        {"redondeo", VT_CANTOF, 0.123456, 0, 0, 0.3, 0.30, 0, 0, 0, 0, -0.1235, 0, 0.30, 0.1235},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        datosSeccionViga s = seccion(c.tipo, c.ancho, c.canto);
        s.desnivel = c.desnivel;
        s.descuelgue = c.descuelgue;
        viga_t *vi = viga_con_losas(s, c.altoIzq, c.nivIzq, c.altoDer, c.nivDer);
        double sup, inf, des, cf;
        EXPECT_DOUBLE_EQ(vi_cotas_bas(pl_, vi, &sup, &inf, &des, &cf), c.resultado);
        EXPECT_DOUBLE_EQ(sup, c.sup);
        EXPECT_DOUBLE_EQ(inf, c.inf);
        EXPECT_DOUBLE_EQ(des, c.des);
        EXPECT_DOUBLE_EQ(cf, c.cforj);
        EXPECT_DOUBLE_EQ(vi_canto_total(pl_, vi), c.resultado);
        EXPECT_DOUBLE_EQ(vi_cota_media(pl_, vi), (c.sup + c.inf) / 2);
    }
    INVARIANTES_PLANTA(pl_);
}

TEST_F(VigCota, LadosDeDosLosasYSinPanyo)
{
    viga_t *vi = viga_con_losas(seccion(VPLANA, 0.3), 0.30, 0, 0.25, -10);
    double si, ii, sd, id;
    BOOL hi, hd;
    // The return value covers both sides together, from the highest top, 0, to the lowest bottom,
    // -0.35, so it is more than the depth of either slab. The beam is given here without a piece;
    // below, a piece is given without its beam.
    EXPECT_DOUBLE_EQ(vi_cotas_lados(pl_, NULL, vi, &si, &ii, &sd, &id, &hi, &hd, FALSO), 0.35);
    EXPECT_DOUBLE_EQ(si, 0.0);
    EXPECT_DOUBLE_EQ(ii, -0.30);
    EXPECT_DOUBLE_EQ(sd, -0.10);
    EXPECT_DOUBLE_EQ(id, -0.35);
    EXPECT_TRUE(hi && hd);
    // A side without panel keeps its open bounds.
    viga_t *v2 = viga_con_losas(seccion(VPLANA, 0.3), 0.30, 0, 0, 0);
    vi_cotas_lados(pl_, v2->trozos_viga[0], NULL, &si, &ii, &sd, &id, &hi, &hd, FALSO);
    EXPECT_TRUE(hi);
    EXPECT_FALSE(hd);
    // The bounds are inverted on purpose of comparison, top at the lowest number and bottom at the
    // highest, so they mean nothing until hd has been checked.
    EXPECT_EQ(sd, -DBL_MAX);
    EXPECT_EQ(id, DBL_MAX);
}

TEST_F(VigCota, ColaboranteSoloCuentaLosLadosConAla)
{
    datosSeccionViga s = seccion(VCAB_COLABORANTE, 0.3, 0.50);
    // Only the left side has a flange, so only the left slab of 0.20 counts. The last argument of
    // vi_cotas_forjado turns this filter off, and then the right slab gives 0.40.
    s.alaIzq = 0.20;
    viga_t *vi = viga_con_losas(s, 0.20, 0, 0.40, 0);
    double sup, inf;
    BOOL hay;
    EXPECT_DOUBLE_EQ(vi_cotas_forjado(pl_, NULL, vi, &sup, &inf, &hay, FALSO), 0.20);
    EXPECT_DOUBLE_EQ(vi_cotas_forjado(pl_, NULL, vi, &sup, &inf, &hay, CIERTO), 0.40);
    EXPECT_FALSE(vi_colaborante_incorrecta(pl_, vi));
    // Without flanges nothing counts: a collaborating beam with no slab.
    vi->secViga.alaIzq = 0.0;
    EXPECT_TRUE(vi_colaborante_incorrecta(pl_, vi));
}

TEST_F(VigCota, Tipo6DeAnchoCeroEnPilarYElInterruptorDePrueba)
{
    viga_t *vi = viga_con_losas(seccion(VTIPO_6, 0.0), 0, 0, 0, 0, true);
    // The global depth is set apart from 0.25, so that a result of 0.25 can only be the fixed
    // depth and 0.30 only the one from cantoPlb2.
    cantoPlb2 = 30;
    double sup, inf, des, cf;
    EXPECT_DOUBLE_EQ(vi_cotas_bas(pl_, vi, &sup, &inf, &des, &cf), 0.30);   // keeps the no-panel levels
    // The variable takes effect although the levels were already asked for once, so its value is
    // not kept from the first call.
    setenv("EJEC_TEST_42", "1", 1);
    EXPECT_DOUBLE_EQ(vi_cotas_bas(pl_, vi, &sup, &inf, &des, &cf), 0.25);
    EXPECT_DOUBLE_EQ(inf, -0.25);
    // With a width it gets 0.25 either way.
    unsetenv("EJEC_TEST_42");
    vi->secViga.ancho = 0.2;
    EXPECT_DOUBLE_EQ(vi_cotas_bas(pl_, vi, &sup, &inf, &des, &cf), 0.25);
}

TEST_F(VigCota, CantoNecesario)
{
    struct {
        tipoViga_t tipo;
        double canto, alto;
        bool necesita;
        double valor;
    } casos[] = {{VT_CANTOF, 0.25, 0.30, true, 0.30},     {VT_CANTOF, 0.30, 0.30, false, 0},
                 {VT_INV_CANTOF, 0.20, 0.30, true, 0.30}, {VCIMENTACION, 0.0, 0.50, false, 0},
                 {VCIMENTACION, 0.40, 0.50, true, 0.50},  {VPLANA, 0, 0.30, false, 0},
                 {VT_CANTOF, 0.25, 0, false, 0}};   // no panel: nothing needed
    for (auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " " << c.canto);
        viga_t *vi = viga_con_losas(seccion(c.tipo, 0.3, c.canto), c.alto, 0, 0, 0);
        // Starting from -1 shows that the output is written even when no depth is needed; it must
        // then be 0.
        double n = -1;
        EXPECT_EQ(vi_canto_necesario(pl_, vi, &n), c.necesita);
        EXPECT_DOUBLE_EQ(n, c.valor);
    }
}

TEST_F(VigCota, DescuelgueYAlma)
{
    // Depth 0.60 beside 0.30: hangs 0.30 below the slab; with a flange of
    // depth 0.20 the flange decides.
    datosSeccionViga s = seccion(VT_CANTOF, 0.3, 0.60);
    viga_t *vi = viga_con_losas(s, 0.30, 0, 0, 0);
    double d;
    // The return value is the width of the web and the hanging depth goes to d. The flat beam at
    // the end has a width of 0.4 but hangs 0.
    EXPECT_DOUBLE_EQ(vi_descuelgue(pl_, vi, &d), 0.3);
    EXPECT_DOUBLE_EQ(d, 0.30);
    vi->secViga.alaIzq = 0.2;
    vi->secViga.cantoAla = 0.20;
    // The flange depth replaces the slab's: 0.60 - 0.20 = 0.40.
    vi_descuelgue(pl_, vi, &d);
    EXPECT_DOUBLE_EQ(d, 0.40);
    // Raised by 0.10: the part above the slab does not count.
    datosSeccionViga s2 = seccion(VT_CANTOF, 0.3, 0.60);
    s2.desnivel = 0.10;
    viga_t *v2 = viga_con_losas(s2, 0.30, 0, 0, 0);
    // The beam now runs from 0.10 to -0.50 and the slab bottom is at -0.30, which leaves 0.20
    // below it.
    vi_descuelgue(pl_, v2, &d);
    EXPECT_DOUBLE_EQ(d, 0.20);
    viga_t *v3 = viga_con_losas(seccion(VPLANA, 0.4), 0.30, 0, 0, 0);
    EXPECT_DOUBLE_EQ(vi_descuelgue(pl_, v3, &d), 0.4);
    EXPECT_EQ(d, 0.0);
}

TEST_F(VigCota, LosasADistintoNivel)
{
    // Left slab 0..-0.30, right -0.50..-0.70: the left bottom is above the right top.
    viga_t *vi = viga_con_losas(seccion(VPLANA, 0.3), 0.30, 0, 0.20, -50);
    EXPECT_TRUE(trv_forjados_a_distinto_nivel(pl_, vi->trozos_viga[0]));
    EXPECT_TRUE(vi_forjados_a_distinto_nivel(pl_, vi));
    viga_t *v2 = viga_con_losas(seccion(VPLANA, 0.3), 0.30, 0, 0.25, -10);
    // These slabs span 0 to -0.30 and -0.10 to -0.35. They share a band of levels, so a plain
    // difference of level is not enough to count.
    EXPECT_FALSE(trv_forjados_a_distinto_nivel(pl_, v2->trozos_viga[0]));
    EXPECT_FALSE(vi_forjados_a_distinto_nivel(pl_, v2));
    // Two pieces whose slabs do not overlap in level.
    apoyo_t *a = apoyo(APO_NADA, 0, 10), *b = apoyo(APO_NADA, 5, 10), *c = apoyo(APO_NADA, 10, 10);
    viga_t *v3 = viga(VPLANA, 0.3, {a, b, c});
    panyo(PANYO_LOSA, {{v3->trozos_viga[0], LADO_TRV_IZQ}}, 0.20)->desnivel = 0;
    panyo(PANYO_LOSA, {{v3->trozos_viga[1], LADO_TRV_IZQ}}, 0.20)->desnivel = -40;
    // Neither piece has slabs on both sides, so the difference shows only when the pieces are
    // compared with each other: 0 to -0.20 against -0.40 to -0.60.
    EXPECT_TRUE(vi_forjados_a_distinto_nivel(pl_, v3));
    INVARIANTES_PLANTA(pl_);
}

TEST_F(VigCota, PanyoEnElDescuelgue)
{
    // A downstand beam 0.80 deep with a top flange 0.20 deep on the left;
    // a slab level with the flange is not in the downstand, one below it is.
    datosSeccionViga s = seccion(VT_CANTOF, 0.3, 0.80);
    s.alaIzq = 0.5;
    s.cantoAla = 0.20;
    viga_t *vi = viga_con_losas(s, 0.20, 0, 0, 0);
    // Starts true so that the false expected below proves the function wrote it.
    BOOL entre = CIERTO;
    EXPECT_FALSE(vi_hay_panyo_en_descuelgue(pl_, vi, &entre));
    EXPECT_FALSE(entre);
    panyo_t *bajo = panyo(PANYO_LOSA, {{vi->trozos_viga[0], LADO_TRV_DER}}, 0.20);
    // At -40 the slab spans -0.40 to -0.60, within the downstand, which runs from the flange
    // bottom at -0.20 to -0.80.
    bajo->desnivel = -40;
    EXPECT_FALSE(vi_panyo_en_descuelgue(pl_, bajo, vi, &entre));   // no flange on the right
    vi->secViga.alaDer = 0.5;
    EXPECT_TRUE(vi_panyo_en_descuelgue(pl_, bajo, vi, &entre));
    EXPECT_FALSE(entre);
    EXPECT_TRUE(vi_hay_panyo_en_descuelgue(pl_, vi, &entre));
    // Sides are numbered here as 0 for the left and 1 for the right.
    EXPECT_TRUE(vi_panyo_en_lado(vi, bajo, 1));
    EXPECT_FALSE(vi_panyo_en_lado(vi, bajo, 0));
}

TEST_F(VigCota, PunterosRequeridos)
{
    viga_t *vi = viga_con_losas(seccion(VPLANA, 0.3), 0.30, 0, 0, 0);
    double s, i, d;
    // Every level output of vi_cotas is required: leaving out only the last one is already
    // reported.
    EXPECT_EQ(cuenta_informes([&] { vi_cotas(pl_, NULL, vi, &s, &i, &d, NULL); }), 1);
    EXPECT_EQ(cuenta_informes([&] { vi_canto_necesario(pl_, vi, NULL); }), 1);
}
