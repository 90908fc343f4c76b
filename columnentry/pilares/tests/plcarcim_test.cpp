// Tests of the foundation-load plans' label geometry: which columns stand
// on the foundation and their foundation indices, the size arrays, the
// plot-file names (plan 100 refused), the label boxes from the
// displacement pairs and the overlap test of a label against the other
// labels and the column sections.
#include "plcarcim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cotas.h"
#include "cpant.h"
#include "geoobra.h"
#include "obragrup.h"
#include <cstring>
#include "prueba_informes.h"
#include "pantalla_prueba.h"
#include "tipos_prueba.h"

namespace {

class PlanoCargas : public ObraTipos {
protected:
    // A straight foundation shear wall 4 m long and 0.30 thick at (x, y).
    void pantalla_en(double x, double y) { prueba_pantalla_recta_en(&o, &pantallas_, &planos_, x, y); }
    geoObra_t pantallas_{};
    datosPlanosEstr_t planos_{};
    void SetUp() override
    {
        ObraTipos::SetUp();
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    }
    void TearDown() override
    {
        if (o.pantallas == &pantallas_) {
            geo_libera(&pantallas_);
            o.pantallas = NULL;
            o.datosPlanosEstr = NULL;
        }
        dgcarcim_pon_despl_rotulos(NULL, NULL);
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        ObraTipos::TearDown();
    }
    // A 0.40 x 0.30 column (x by y) centred at (x, y) from floor primera.
    uint16_t pilar_en(double x, double y, uint16_t primera = 0, char apoyo = 'A')
    {
        const cota_ref_t nulo = cota_punto_nulo();
        const uint16_t k = cota_anyade_coord(&nulo, x, &nulo, y, NULL, NULL, &o.puntos->PunBase, 0);
        const uint16_t i = columna({1}, primera, 0.40);
        o.pilar[i].punto = k;
        o.pilar[i].cimentacion_o_apeo = apoyo;
        return i;
    }
};

TEST_F(PlanoCargas, PilaresDeCimentacionYSusIndices)
{
    pilar_en(0, 0, 0, 'A');   // on the foundation, whatever its start says
    pilar_en(5, 0, 3, 'A');   // starts on floor 3, supported: not founded
    pilar_en(10, 0, 3, 'C');  // starts on floor 3, founded
    EXPECT_TRUE(plcarcim_es_pilar_de_cimentacion(&o, 0));
    EXPECT_FALSE(plcarcim_es_pilar_de_cimentacion(&o, 1));
    EXPECT_TRUE(plcarcim_es_pilar_de_cimentacion(&o, 2));
    EXPECT_EQ(plcarcim_indice_de_cimentacion(&o, 0, CIERTO), 0);
    EXPECT_EQ(plcarcim_indice_de_cimentacion(&o, 2, CIERTO), 1);
    EXPECT_EQ(plcarcim_num_de_cimentacion(&o, CIERTO), 2);
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_crea_dimensiones(&o, &dp, &dt);
    EXPECT_NE(dp, nullptr);
    EXPECT_EQ(dt, nullptr);   // no shear wall
    plcarcim_libera_dimensiones(&dp, &dt);
    EXPECT_EQ(dp, nullptr);
}

// A straight shear wall 4 m long and 0.30 thick at (20, 5), turned by
// giro: its labels lean on half its length and half its thickness about the
// centre of its outline, in its own axes.
TEST_F(PlanoCargas, PuntoDelRotuloDeUnaPantalla)
{
    pantalla_en(20.0, 5.0);
    geoObra_t &pantallas = pantallas_;
    struct caso {
        double giro, dx, dy, x, y;
    } casos[] = {
        {0.0, 1.01, 1.01, 24.01, 5.16},          // 0.01 m beyond the upper right
        {0.0, 0.0, 0.0, 22.0, 5.0},              // the outline's centre
        {0.0, -3.0, 0.5, 22.0 - 2.0 - 2.0, 5.075},   // 2 m beyond the left end, half way up
        {M_PI / 2, 1.01, 1.01, 20.0 - 0.16, 7.0 + 2.01},
    };
    for (const caso &c : casos) {
        pantallas.geoUsada[0].pantUsada.giro = c.giro;
        double x = 0, y = 0;
        dgcarcim_punto_rotulo_pantalla(&o, 0, c.dx, c.dy, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-9) << c.giro << " " << c.dx << "," << c.dy;
        EXPECT_NEAR(y, c.y, 1e-9) << c.giro << " " << c.dx << "," << c.dy;
    }
    // the plan's boxes of the wall's labels come from the same anchors
    const double par[6] = {1.01, 1.01, -1.01, -1.01, 0, 0};
    double despl[1][6];
    memcpy(despl[0], par, sizeof par);
    pantallas.geoUsada[0].pantUsada.giro = 0.0;
    dgcarcim_pon_despl_rotulos(NULL, despl);
    double ax = 0, ay = 0;
    dgcarcim_punto_rotulo(&o, 0, FALSO, ROTULO_CUADRO, FALSO, NULL, &ax, &ay);
    EXPECT_NEAR(ax, 22.0 - 2.01, 1e-9);
    EXPECT_NEAR(ay, 5.0 - 0.16, 1e-9);
    dgcarcim_pon_despl_rotulos(NULL, NULL);
}

// A wall's labels against a column beside it and against the wall itself.
TEST_F(PlanoCargas, LosRotulosDeUnaPantallaSeComparanConTodo)
{
    pantalla_en(20.0, 5.0);   // outline 20..24 x 4.85..5.15
    pilar_en(24.6, 5.0);      // section 24.4..24.8 x 4.85..5.15
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_crea_dimensiones(&o, &dp, &dt);
    ASSERT_NE(dt, nullptr);
    dp[0] = {0.5, 0.2, 1.0, 0.6, 0.8, 0.3, 2};
    dt[0].ancho_referencia = 0.5, dt[0].alto_referencia = 0.2, dt[0].ancho_cuadro = 1.0, dt[0].alto_cuadro = 0.6;
    double pil[1][6] = {{1.01, 1.01, 1.01, -1.01, -1.01, 1.01}}, pan[1][6] = {{1.01, 1.01, -1.01, -1.01, 0, 0}};
    dgcarcim_pon_despl_rotulos(pil, pan);
    plcarcim_opciones_t pl{CIERTO, FALSO, FALSO};
    struct caso {
        double rx, ry;   // the wall's reference label pair
        bool solapa;
        const char *que;
    } casos[] = {
        {1.01, 1.01, false, "beyond the upper right, apart from all"},
        {1.01, 0.0, true, "the column's section to the right"},
        {0.0, 0.0, true, "its own contour"},
        {-1.01, -1.01, true, "its own load table"},
    };
    for (bool indice : {false, true}) {
        for (const caso &c : casos) {
            pan[0][0] = c.rx, pan[0][1] = c.ry;
            if (indice) plcarcim_crea_indice(&o, dp, dt, &pl, NULL);
            EXPECT_EQ(plcarcim_rotulo_solapa(&o, 0, dp, dt, FALSO, &pl, NULL, ROTULO_REFERENCIA) != FALSO, c.solapa)
                << c.que << (indice ? " (indexed)" : "");
            plcarcim_libera_indice();
        }
    }
    // the column's load table over the wall's contour counts too (its box
    // 20.9..21.9 x 4.7..5.3, clear of everything else)
    pan[0][0] = pan[0][1] = 1.01;
    pil[0][2] = -3.5, pil[0][3] = 0.0;
    EXPECT_TRUE(plcarcim_rotulo_solapa(&o, 0, dp, dt, CIERTO, &pl, NULL, ROTULO_CUADRO));
    dgcarcim_pon_despl_rotulos(NULL, NULL);
    plcarcim_libera_dimensiones(&dp, &dt);
}

TEST_F(PlanoCargas, NombresDeLosFicherosDelPlano)
{
    EXPECT_STREQ(plcarcim_nombre_plano(7), "CARCIM07");
    EXPECT_STREQ(plcarcim_nombre_unidades(7), "UDSCIM07");
    EXPECT_STREQ(plcarcim_nombre_plano(99), "CARCIM99");
    std::vector<std::string> informes = prueba_informes([] { EXPECT_EQ(plcarcim_nombre_plano(100), nullptr); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("numPlanoCargCim < 100"), std::string::npos);
}

// The box from the anchor, the pair and the size, as a table: beyond +-1
// the box leans on the anchor, inside it slides, 0 centres it.
TEST_F(PlanoCargas, CajaDelRotuloSegunSuDesplazamiento)
{
    struct caso_t {
        double dx, dy, x1, y1;
    } casos[] = {
        {1.01, 1.01, 10, 20},       // right of and above the anchor
        {-1.01, -1.01, 8, 19},      // left of and below it
        {0, 0, 9, 19.5},            // centred
        {-3, 0.5, 8, 19.75},        // right edge on the anchor, lower edge a quarter below
        {1, -1, 10, 19},            // the limits themselves lean
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        double x1, y1, x2, y2;
        dgcarcim_caja_rotulo(10, 20, c.dx, c.dy, 2, 1, &x1, &y1, &x2, &y2);
        EXPECT_NEAR(x1, c.x1, 1e-12);
        EXPECT_NEAR(y1, c.y1, 1e-12);
        EXPECT_NEAR(x2 - x1, 2, 1e-12);
        EXPECT_NEAR(y2 - y1, 1, 1e-12);
    }
}

// The anchor of a 0.40 x 0.30 column at (2, 3): (1.01, 1.01) lies 0.01 m
// beyond its right and upper faces, (0, 0) on its point, (-3, 0.5) 2 m
// beyond its left face at half its upper extent; a dimension margin of
// 0.25 moves the left and upper faces out.
TEST_F(PlanoCargas, PuntoDelRotuloDeUnPilar)
{
    pilar_en(2, 3);
    double despl[1][6] = {{1.01, 1.01, 0, 0, -3, 0.5}};
    dgcarcim_pon_despl_rotulos(despl, NULL);
    const dgcarcim_opc_dibujo_t opc = {0.15, 0.10};
    double x, y;
    dgcarcim_punto_rotulo(&o, 0, CIERTO, ROTULO_REFERENCIA, FALSO, &opc, &x, &y);
    EXPECT_NEAR(x, 2.21, 1e-9);
    EXPECT_NEAR(y, 3.16, 1e-9);
    dgcarcim_punto_rotulo(&o, 0, CIERTO, ROTULO_CUADRO, FALSO, &opc, &x, &y);
    EXPECT_NEAR(x, 2.0, 1e-9);
    EXPECT_NEAR(y, 3.0, 1e-9);
    dgcarcim_punto_rotulo(&o, 0, CIERTO, ROTULO_ARRANQUES, FALSO, &opc, &x, &y);
    EXPECT_NEAR(x, 2.0 - 0.20 - 2.0, 1e-9);
    EXPECT_NEAR(y, 3.0 + 0.15 / 2, 1e-9);
    // with dimension lines: the margin on the left and upper sides
    dgcarcim_punto_rotulo(&o, 0, CIERTO, ROTULO_REFERENCIA, CIERTO, &opc, &x, &y);
    EXPECT_NEAR(x, 2.21, 1e-9);
    EXPECT_NEAR(y, 3.0 + 0.15 + 0.25 + 0.01, 1e-9);
    dgcarcim_punto_rotulo(&o, 0, CIERTO, ROTULO_ARRANQUES, CIERTO, &opc, &x, &y);
    EXPECT_NEAR(x, 2.0 - 0.20 - 0.25 - 2.0, 1e-9);
    EXPECT_EQ(dgcarcim_margen_pilar(&opc, &o, FALSO, 0), 0.0);   // a shear wall takes none
}

// Two columns 0.2 m apart (faces), the default pairs: a label of one
// reaching over the other's section overlaps, small labels clear of
// everything do not; a column's own reference is never tested against
// itself, but a label crossing its own section is.
TEST_F(PlanoCargas, SolapesDeRotulos)
{
    pilar_en(0, 0);
    pilar_en(0.6, 0);   // faces at x = 0.2 and x = 0.4
    double despl[2][6] = {{1.01, 1.01, -1.01, -1.01, -1.01, 1.01}, {1.01, 1.01, -1.01, -1.01, -1.01, 1.01}};
    dgcarcim_pon_despl_rotulos(despl, NULL);
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_crea_dimensiones(&o, &dp, &dt);
    ASSERT_NE(dp, nullptr);
    // labels 0.08 x 0.05: the first one's reference (x 0.21 to 0.29) and the
    // second one's starter bars (x 0.31 to 0.39) pass each other
    for (int i = 0; i < 2; i++) dp[i] = {0.08, 0.05, 0.08, 0.05, 0.08, 0.05, 1};
    const plcarcim_opciones_t pl = {CIERTO, CIERTO, FALSO};
    const dgcarcim_opc_dibujo_t opc = {0.15, 0.10};
    for (int k = 0; k < 3; k++)
        for (uint16_t c = 0; c < 2; c++)
            EXPECT_FALSE(plcarcim_rotulo_solapa(&o, c, dp, dt, CIERTO, &pl, &opc, k)) << c << " " << k;
    // the first column's reference, 0.5 m wide, reaches the second's section
    dp[0].ancho_referencia = 0.5;
    EXPECT_TRUE(plcarcim_rotulo_solapa(&o, 0, dp, dt, CIERTO, &pl, &opc, ROTULO_REFERENCIA));
    // from the other side: the second one's starter bars meet it
    EXPECT_TRUE(plcarcim_comprueba_solape(&o, CIERTO, 1, dp, dt, ROTULO_ARRANQUES, &pl, &opc, FALSO));
    EXPECT_TRUE(plcarcim_comprueba_solape(&o, CIERTO, 1, dp, dt, ROTULO_CUADRO, &pl, &opc, CIERTO));
    EXPECT_FALSE(plcarcim_comprueba_solape(&o, CIERTO, 1, dp, dt, DGCARCIM_NUM_ROTULOS, &pl, &opc, FALSO));
    // without references drawn, nothing tests against it
    const plcarcim_opciones_t sin_ref = {FALSO, CIERTO, FALSO};
    EXPECT_FALSE(plcarcim_rotulo_solapa(&o, 1, dp, dt, CIERTO, &sin_ref, &opc, ROTULO_ARRANQUES));
    dp[0].ancho_referencia = 0.08;
    // a centred table crosses its own section
    despl[0][2] = despl[0][3] = 0;
    EXPECT_TRUE(plcarcim_rotulo_solapa(&o, 0, dp, dt, CIERTO, &pl, &opc, ROTULO_CUADRO));
    despl[0][2] = despl[0][3] = -1.01;
    // the first one's reference at half its upper extent (y about 0.075):
    // clear of the second section, but with dimension lines that section's
    // margin (0.25 on its left, x from 0.15) takes it in
    despl[0][1] = 0.5;
    EXPECT_FALSE(plcarcim_rotulo_solapa(&o, 0, dp, dt, CIERTO, &pl, &opc, ROTULO_REFERENCIA));
    const plcarcim_opciones_t con_cotas = {CIERTO, CIERTO, CIERTO};
    EXPECT_TRUE(plcarcim_rotulo_solapa(&o, 0, dp, dt, CIERTO, &con_cotas, &opc, ROTULO_REFERENCIA));
    plcarcim_libera_dimensiones(&dp, &dt);
}

// The grid index answers as the full comparison: 150 columns on a 1.2 m
// grid with pseudo-random pairs and sizes, every label of every column
// tested both ways, some overlapping and some not.
TEST_F(PlanoCargas, ElIndiceDaLoMismoQueLaComparacionCompleta)
{
    uint32_t semilla = 12345;
    auto azar = [&](double a, double b) {
        semilla = semilla * 1103515245u + 12345u;
        return a + (b - a) * (double)((semilla >> 8) & 0xFFFF) / 65535.0;
    };
    const int n = 150;
    for (int i = 0; i < n; i++) pilar_en(1.2 * (i % 15), 1.2 * (i / 15));
    std::vector<double> despl(6 * n);
    for (double &d : despl) d = azar(-2.5, 2.5);
    dgcarcim_pon_despl_rotulos(reinterpret_cast<double(*)[6]>(despl.data()), NULL);
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_crea_dimensiones(&o, &dp, &dt);
    for (int i = 0; i < n; i++)
        dp[i] = {azar(0.05, 0.6), azar(0.05, 0.3), azar(0.05, 0.6), azar(0.05, 0.3), azar(0.05, 0.6), azar(0.05, 0.3), 1};
    const dgcarcim_opc_dibujo_t opc = {0.15, 0.10};
    for (const plcarcim_opciones_t &pl : {plcarcim_opciones_t{CIERTO, CIERTO, FALSO}, plcarcim_opciones_t{FALSO, CIERTO, CIERTO}}) {
        std::vector<int> completa, indexada;
        for (uint16_t c = 0; c < n; c++)
            for (int k = 0; k < 3; k++) completa.push_back(plcarcim_rotulo_solapa(&o, c, dp, dt, CIERTO, &pl, &opc, k));
        plcarcim_crea_indice(&o, dp, dt, &pl, &opc);
        for (uint16_t c = 0; c < n; c++)
            for (int k = 0; k < 3; k++) indexada.push_back(plcarcim_rotulo_solapa(&o, c, dp, dt, CIERTO, &pl, &opc, k));
        plcarcim_libera_indice();
        EXPECT_EQ(indexada, completa);
        const long si = std::count(completa.begin(), completa.end(), 1);
        EXPECT_GT(si, 20);
        EXPECT_LT(si, (long)completa.size() - 20);
    }
    plcarcim_libera_dimensiones(&dp, &dt);
}

// The label editing of two columns 0.2 m apart, sizes 0.08 x 0.05, the
// default pairs; references and starter bars drawn.
class EdicionRotulos : public PlanoCargas {
protected:
    void SetUp() override
    {
        PlanoCargas::SetUp();
        pilar_en(0, 0);
        pilar_en(0.6, 0);
        for (auto &d : despl_) {
            const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
            std::copy(defecto, defecto + 6, d);
        }
        plcarcim_crea_dimensiones(&o, &dp_, &dt_);
        for (int i = 0; i < 2; i++) dp_[i] = {0.08, 0.05, 0.08, 0.05, 0.08, 0.05, 1};
        ed_ = {&o, dp_, dt_, &pl_, &opc_, {CIERTO, CIERTO, CIERTO}};
        dgcarcim_inicia_edicion(&ed_, despl_, NULL);
    }
    void TearDown() override
    {
        dgcarcim_termina_edicion();
        plcarcim_libera_dimensiones(&dp_, &dt_);
        PlanoCargas::TearDown();
    }
    double despl_[2][6];
    dim_rotulos_t *dp_ = NULL, *dt_ = NULL;
    plcarcim_opciones_t pl_ = {CIERTO, CIERTO, FALSO};
    dgcarcim_opc_dibujo_t opc_ = {0.15, 0.10};
    dgcarcim_edicion_t ed_{};
};

// The view's limits: both sections and every label box (the first one's
// table down to (-0.29, -0.21), the second one's reference up to (0.89,
// 0.21)); with no column on the foundation there are none, and the view
// keeps its own.
TEST_F(EdicionRotulos, LimitesDeLaVista)
{
    double x1, y1, x2, y2;
    ASSERT_TRUE(dgcarcim_limites(&x1, &y1, &x2, &y2));
    EXPECT_NEAR(x1, -0.29, 1e-9);
    EXPECT_NEAR(y1, -0.21, 1e-9);
    EXPECT_NEAR(x2, 0.89, 1e-9);
    EXPECT_NEAR(y2, 0.21, 1e-9);
    for (uint16_t i = 0; i < o.numPilares; i++) o.pilar[i].primeraPlanta = 2, o.pilar[i].cimentacion_o_apeo = 'A';
    x1 = y1 = x2 = y2 = 7;
    EXPECT_FALSE(dgcarcim_limites(&x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 7.0);   // untouched: no +-largest double handed on
}

// Picks as a table: inside a box, the nearest corner between labels, a
// starter label switched off never picked.
TEST_F(EdicionRotulos, EleccionDeRotulo)
{
    struct caso_t {
        double x, y;
        uint16_t pilar;
        int tipo;
    } casos[] = {
        {0.25, 0.18, 0, ROTULO_REFERENCIA},   // inside the first one's reference
        {0.35, 0.18, 1, ROTULO_ARRANQUES},    // inside the second one's starter bars
        {0.30, 0.30, 0, ROTULO_REFERENCIA},   // between them: (0.29, 0.21) is nearest
        {0.70, -0.30, 1, ROTULO_CUADRO},      // below the second one's table
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        uint16_t e = 9;
        BOOL es_pilar = FALSO;
        int tipo = -1;
        ASSERT_TRUE(dgcarcim_busca_rotulo(c.x, c.y, &e, &es_pilar, &tipo));
        EXPECT_EQ(e, c.pilar);
        EXPECT_TRUE(es_pilar);
        EXPECT_EQ(tipo, c.tipo);
    }
    dgcarcim_termina_edicion();
    ed_.con_rotulo[ROTULO_ARRANQUES] = FALSO;
    dgcarcim_inicia_edicion(&ed_, despl_, NULL);
    uint16_t e;
    BOOL es_pilar;
    int tipo;
    ASSERT_TRUE(dgcarcim_busca_rotulo(0.35, 0.18, &e, &es_pilar, &tipo));
    EXPECT_NE(tipo, ROTULO_ARRANQUES);
}

// Drag and drop of the first one's reference: onto the second section
// refused (the drag goes on), 10 m from its attachment point accepted,
// 10.01 m refused; a cancel puts the pair back as it was when picked.
TEST_F(EdicionRotulos, ArrastrarYSoltar)
{
    ASSERT_TRUE(dgcarcim_elige(0.25, 0.18));
    EXPECT_FALSE(dgcarcim_suelta(0.5, -0.1));   // the box from (0.5, -0.1) lies on the second section
    EXPECT_TRUE(dgcarcim_hay_eleccion());
    // straight up from the section's corner (0.2, 0.15): an anchor 10 m above it
    EXPECT_FALSE(dgcarcim_mueve(0.2, 10.15));
    EXPECT_TRUE(dgcarcim_mueve(0.2, 10.16));
    EXPECT_FALSE(dgcarcim_suelta(0.2, 10.16));
    EXPECT_TRUE(dgcarcim_suelta(0.2, 10.15));
    EXPECT_FALSE(dgcarcim_hay_eleccion());
    EXPECT_NEAR(despl_[0][0], 1.0, 1e-9);
    EXPECT_NEAR(despl_[0][1], 11.0, 1e-9);
    // picked again and given up after a move: back to (1, 11)
    ASSERT_TRUE(dgcarcim_elige(0.24, 10.17));
    dgcarcim_mueve(3, 3);
    EXPECT_NE(despl_[0][1], 11.0);
    dgcarcim_cancela();
    EXPECT_FALSE(dgcarcim_hay_eleccion());
    EXPECT_NEAR(despl_[0][0], 1.0, 1e-9);
    EXPECT_NEAR(despl_[0][1], 11.0, 1e-9);
    EXPECT_EQ(despl_[1][0], 1.01);   // the other column untouched
}

// A foundation shear wall in the editing (outline 20..24 x 4.85..5.15, its
// reference 0.5 x 0.2 at (1.01, 1.01), its table 1.0 x 0.6 at (-1.01,
// -1.01)): in the view's limits, picked after the columns, its reference
// dragged to (23, 7) and dropped there: the anchor 1.85 m above the upper
// extent and half of the half length right of the centre, the pair (0.5,
// 2.85); a drop onto the wall itself refused.
TEST_F(EdicionRotulos, LosRotulosDeUnaPantallaSeEditanComoLosDeUnPilar)
{
    dgcarcim_termina_edicion();
    plcarcim_libera_dimensiones(&dp_, &dt_);
    pantalla_en(20.0, 5.0);
    plcarcim_crea_dimensiones(&o, &dp_, &dt_);
    ASSERT_NE(dt_, nullptr);
    for (int i = 0; i < 2; i++) dp_[i] = {0.08, 0.05, 0.08, 0.05, 0.08, 0.05, 1};
    dt_[0].ancho_referencia = 0.5, dt_[0].alto_referencia = 0.2, dt_[0].ancho_cuadro = 1.0, dt_[0].alto_cuadro = 0.6;
    double pan[1][6] = {{1.01, 1.01, -1.01, -1.01, 0, 0}};
    ed_ = {&o, dp_, dt_, &pl_, &opc_, {CIERTO, CIERTO, CIERTO}};
    dgcarcim_inicia_edicion(&ed_, despl_, pan);
    double x1, y1, x2, y2;
    ASSERT_TRUE(dgcarcim_limites(&x1, &y1, &x2, &y2));
    EXPECT_NEAR(x2, 24.51, 1e-9);   // the reference's right edge
    EXPECT_NEAR(y2, 5.36, 1e-9);
    EXPECT_NEAR(y1, -0.21, 1e-9);   // still the first column's table
    uint16_t e = 9;
    BOOL es_pilar = CIERTO;
    int tipo = -1;
    ASSERT_TRUE(dgcarcim_busca_rotulo(24.2, 5.25, &e, &es_pilar, &tipo));
    EXPECT_EQ(e, 0);
    EXPECT_FALSE(es_pilar);
    EXPECT_EQ(tipo, ROTULO_REFERENCIA);
    ASSERT_TRUE(dgcarcim_elige(24.2, 5.25));
    EXPECT_FALSE(dgcarcim_suelta(21.0, 4.9));   // on its own outline
    EXPECT_TRUE(dgcarcim_suelta(23.0, 7.0));
    EXPECT_NEAR(pan[0][0], 0.5, 1e-9);
    EXPECT_NEAR(pan[0][1], 2.85, 1e-9);
    EXPECT_EQ(pan[0][2], -1.01);
}

}  // namespace
