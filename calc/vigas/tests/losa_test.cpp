// The forces of a beam moved into a mesh slab: its end displacements read
// from BARRLOSA.RES (a test writer of its layout) and turned into section
// forces by the bar's stiffness, against the closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "kirlosa.h"
#include "prueba_barrlosa.h"
#include "prueba_barrlosa_dat.h"
#include "velkio.h"
#include "prueba_datos.h"
#include "prueba_informes.h"

namespace {

class Losa : public PruebaRegistro {};

// Two hypotheses, two floors of 4 bar nodes, 30 values a block: each node
// at its position, a gap read as zero.
TEST_F(Losa, LosNudosDeBarraSeLeenEnSuPosicion)
{
    PruebaBarrlosa f{2, 30, 4, {}};
    f.pon(0, 0, 1, 1., 2., 3.);
    f.pon(0, 1, 2, 4., 5., 6.);      // floor 1, node 2: doubles 15..17
    f.pon(1, 1, 4, 7., 8., 9.);      // the last node of the second block
    f.escribe(unidad.en("BARRLOSA.RES"));
    const struct {
        int p, b;
        double v[6];
    } casos[] = {
        {0, 1, {1., 2., 3., 0., 0., 0.}},
        {1, 2, {4., 5., 6., 0., 0., 0.}},
        {1, 4, {0., 0., 0., 7., 8., 9.}},
        {0, 3, {0., 0., 0., 0., 0., 0.}},   // never written
    };
    for (const auto &c : casos) {
        double v[6];
        ASSERT_TRUE(kir_lee_barrlosa("\\BARRLOSA.RES", 2, 30, 4, c.p, c.b, v)) << c.p << " " << c.b;
        for (int k = 0; k < 6; k++) EXPECT_EQ(v[k], c.v[k]) << c.p << " " << c.b << " " << k;
    }
}

TEST_F(Losa, UnNudoFueraDeSuBloqueOSinFicheroSeRechaza)
{
    double v[3] = {-1., -1., -1.};
    std::vector<std::string> a = prueba_informes([&] { EXPECT_FALSE(kir_lee_barrlosa("\\BARRLOSA.RES", 1, 30, 4, 0, 1, v)); });
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NE(a[0].find("BARRLOSA.RES"), std::string::npos);
    PruebaBarrlosa{1, 30, 4, {}}.escribe(unidad.en("BARRLOSA.RES"));
    // floor 2, node 3 would be doubles 33..35 of a block of 30, node 11 of floor 0 too; node 0 is none
    const int fuera[][2] = {{2, 3}, {0, 0}, {0, 11}};
    for (const auto &p_b : fuera) {
        a = prueba_informes([&] { EXPECT_FALSE(kir_lee_barrlosa("\\BARRLOSA.RES", 1, 30, 4, p_b[0], p_b[1], v)); });
        EXPECT_EQ(a.size(), 1u);
    }
    EXPECT_EQ(v[0], -1.);
    // a later group's node: the pre-processor numbers it after the earlier groups' storeys,
    // past this group's 4 a storey
    EXPECT_TRUE(kir_lee_barrlosa("\\BARRLOSA.RES", 1, 30, 4, 0, 5, v));
}

// A file of another length than NH x S doubles is refused naming it: cut
// short (its last block's tail gone), or laid with another S.
TEST_F(Losa, UnFicheroDeOtraLongitudSeRechaza)
{
    PruebaBarrlosa f{2, 30, 4, {}};
    f.pon(0, 0, 1, 1., 2., 3.);
    f.escribe(unidad.en("BARRLOSA.RES"));
    const std::string todo = UnidadPrueba::lee(unidad.en("BARRLOSA.RES"));
    ASSERT_EQ(todo.size(), 2u * 30 * 8);
    double v[6] = {-1., -1., -1., -1., -1., -1.};
    for (const std::string &b : {todo.substr(0, todo.size() - 8), todo + std::string(48, '\0')}) {
        UnidadPrueba::escribe(unidad.en("BARRLOSA.RES"), b);
        std::vector<std::string> a =
            prueba_informes([&] { EXPECT_FALSE(kir_lee_barrlosa("\\BARRLOSA.RES", 2, 30, 4, 0, 1, v)); });
        ASSERT_EQ(a.size(), 1u) << b.size();
        EXPECT_NE(a[0].find("BARRLOSA.RES tiene " + std::to_string(b.size()) + " bytes"), std::string::npos) << a[0];
        EXPECT_EQ(v[0], -1.);
    }
    // read with the S it was laid with, the values come back
    UnidadPrueba::escribe(unidad.en("BARRLOSA.RES"), todo);
    ASSERT_TRUE(kir_lee_barrlosa("\\BARRLOSA.RES", 2, 30, 4, 0, 1, v));
    EXPECT_EQ(v[0], 1.);
    EXPECT_EQ(v[3], 0.);
}

// A bar of 5 m, E I = 2000 t m2, no shear deformation.
kir_barra_losa_t barra(double dx, double dy)
{
    kir_barra_losa_t b{};
    b.longitud = 5.;
    b.dx = dx, b.dy = dy;
    b.E = 2e6, b.G = 8e5;
    b.I = 1e-3, b.J = 2e-3;
    b.planta = 0, b.nudoOrg = 1, b.nudoExt = 2;
    return b;
}

TEST_F(Losa, FuerzasDeLosGirosYLaCargaContraLasFormulasCerradas)
{
    const double EI = 2000., L = 5.;
    std::vector<double> s(KIR_SECCIONES * KIR_ESF_SECCION);
    // fixed-fixed under q = 2 t/m: -qL2/12 at the ends, +qL2/24 at mid-span, qL/2 shear
    {
        const kir_barra_losa_t b = barra(1., 0.);
        const double o[3] = {}, e[3] = {}, q[1] = {2.};
        kir_secciones_losa(&b, 1, o, e, q, s.data());
        EXPECT_NEAR(s[0 * 3 + 1], -2. * 25. / 12., 1e-9);
        EXPECT_NEAR(s[7 * 3 + 1], 2. * 25. / 24., 1e-9);
        EXPECT_NEAR(s[14 * 3 + 1], -2. * 25. / 12., 1e-9);
        EXPECT_NEAR(s[0 * 3 + 0], 5., 1e-9);
        EXPECT_NEAR(s[14 * 3 + 0], -5., 1e-9);
    }
    // the near end turned by 0.001 (hogging there), the far end fixed:
    // 4 EI r / L at the near end, 2 EI r / L at the far one, 6 EI r / L2
    // shear; the same bar along +x (rotation about -Y) and along +y
    // (rotation about +X)
    const struct {
        double dx, dy, rx, ry;
    } casos[] = {{1., 0., 0., -1e-3}, {0., 1., 1e-3, 0.}, {-1., 0., 0., 1e-3}};
    for (const auto &c : casos) {
        const kir_barra_losa_t b = barra(c.dx, c.dy);
        const double o[3] = {0., c.rx, c.ry}, e[3] = {};
        kir_secciones_losa(&b, 1, o, e, NULL, s.data());
        EXPECT_NEAR(s[0 * 3 + 1], -4. * EI * 1e-3 / L, 1e-9) << c.dx << c.dy;
        EXPECT_NEAR(s[14 * 3 + 1], 2. * EI * 1e-3 / L, 1e-9) << c.dx << c.dy;
        EXPECT_NEAR(s[7 * 3 + 0], 6. * EI * 1e-3 / (L * L), 1e-9) << c.dx << c.dy;
        EXPECT_NEAR(s[7 * 3 + 2], 0., 1e-12);
    }
    // a settlement of the far end by 0.01: 6 EI d / L2 at both ends, opposite signs
    {
        const kir_barra_losa_t b = barra(1., 0.);
        const double o[3] = {}, e[3] = {-0.01, 0., 0.};
        kir_secciones_losa(&b, 1, o, e, NULL, s.data());
        EXPECT_NEAR(s[0 * 3 + 1], -6. * EI * 0.01 / (L * L), 1e-9);
        EXPECT_NEAR(s[14 * 3 + 1], 6. * EI * 0.01 / (L * L), 1e-9);
        EXPECT_NEAR(s[3 * 3 + 0], 12. * EI * 0.01 / (L * L * L), 1e-9);
    }
    // a twist of 0.002 between the ends: G J t / L
    {
        const kir_barra_losa_t b = barra(1., 0.);
        const double o[3] = {}, e[3] = {0., 2e-3, 0.};
        kir_secciones_losa(&b, 1, o, e, NULL, s.data());
        EXPECT_NEAR(s[5 * 3 + 2], 8e5 * 2e-3 * 2e-3 / L, 1e-12);
    }
    // shear deformation softens the turned end: phi = 12 EI / (G As L2)
    {
        kir_barra_losa_t b = barra(1., 0.);
        b.As = 0.06;
        const double phi = 12. * EI / (8e5 * 0.06 * L * L);
        const double o[3] = {0., 0., -1e-3}, e[3] = {};
        kir_secciones_losa(&b, 1, o, e, NULL, s.data());
        EXPECT_NEAR(s[0 * 3 + 1], -(4. + phi) * EI * 1e-3 / ((1. + phi) * L), 1e-9);
    }
}

// The file and the stiffness together, two hypotheses: a bar from node 1
// to node 2 of floor 1 whose near end turns in the second hypothesis only.
TEST_F(Losa, LaBarraDeLaLosaDesdeElFichero)
{
    PruebaBarrlosa f{2, 24, 4, {}};
    f.pon(1, 1, 1, 0., 0., -1e-3);
    f.escribe(unidad.en("BARRLOSA.RES"));
    kir_barra_losa_t b = barra(1., 0.);
    b.planta = 1;
    std::vector<double> s(2 * KIR_SECCIONES * KIR_ESF_SECCION, 99.);
    ASSERT_TRUE(kir_esfuerzos_barra_losa("\\BARRLOSA.RES", 2, 24, 4, &b, NULL, s.data()));
    EXPECT_NEAR(s[0 * 3 + 1], 0., 1e-12);
    EXPECT_NEAR(s[(KIR_SECCIONES + 0) * 3 + 1], -4. * 2000. * 1e-3 / 5., 1e-9);
    b.nudoExt = 9;   // not a node of the floor: refused
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(kir_esfuerzos_barra_losa("\\BARRLOSA.RES", 2, 24, 4, &b, NULL, s.data())); }).size(), 1u);
}

}  // namespace

namespace {

// NUDBARRA.DAT laid from its layout: "NBGR", the version, then NB, the
// storeys and the node step of each group.
std::string nudbarra(const std::vector<std::tuple<uint32_t, uint16_t, uint32_t>> &grupos, uint16_t version = 1)
{
    std::string s = "NBGR";
    auto u16 = [&](uint16_t x) { s += (char)(x & 0xFF), s += (char)(x >> 8); };
    u16(version);
    u16((uint16_t)grupos.size());
    auto u32 = [&](uint32_t x) {
        for (int k = 0; k < 4; k++) s += (char)((x >> (8 * k)) & 0xFF);
    };
    for (const auto &[nb, plantas, paso] : grupos) u32(nb), u16(plantas), u32(paso);
    return s;
}

// Three groups: none, 4 bar nodes on 3 storeys, 2 on 2; group 2's nodes
// come after group 1's on all its storeys (13 and 14).  A damaged file is
// refused naming it, and gives no group.
TEST_F(Losa, LosNudosDeBarraDeLosGruposSeLeenONoSeTomaNada)
{
    const std::string bien = nudbarra({{0, 1, 0}, {4, 3, 40}, {2, 2, 7}});
    UnidadPrueba::escribe(unidad.en("NUDBARRA.DAT"), bien);
    std::vector<kir_grupo_losa_t> g;
    ASSERT_TRUE(kir_lee_nudbarra("\\NUDBARRA.DAT", &g));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[1].NB, 4u);
    EXPECT_EQ(g[1].plantas, 3u);
    EXPECT_EQ(g[1].primero, 0);
    EXPECT_EQ(g[2].primero, 12);
    EXPECT_EQ(g[1].paso, 40u);
    EXPECT_EQ(g[2].paso, 7u);
    std::string otra = bien;
    otra[0] = 'X';
    const std::string malos[] = {bien.substr(0, bien.size() - 1), bien + '\0', otra, nudbarra({{1, 1, 0}}, 2), "", "NBGR"};
    for (const std::string &m : malos) {
        UnidadPrueba::escribe(unidad.en("NUDBARRA.DAT"), m);
        std::vector<std::string> a = prueba_informes([&] { EXPECT_FALSE(kir_lee_nudbarra("\\NUDBARRA.DAT", &g)); });
        ASSERT_EQ(a.size(), 1u) << m.size();
        EXPECT_NE(a[0].find("NUDBARRA.DAT"), std::string::npos) << a[0];
        EXPECT_TRUE(g.empty());
    }
}

// The pieces of two groups in one file, each with its group, its storeys
// and its uniform loads; a piece with an end on a model node has the
// group of its bar node.  A bar node of no group, two groups in one piece
// or a piece with another storey count than its group's is refused naming
// the file and the record's byte.
TEST_F(Losa, LasPiezasDeBarrlosaTomanSuGrupoPorSusNudosDeBarra)
{
    const std::vector<kir_grupo_losa_t> grupos = {{0, 1, 0, 0}, {4, 3, 0, 40}, {2, 2, 12, 7}};
    fr_opciones_lectura_t op{};
    op.version = 109, op.numVarFront = 100, op.numhip = 2;
    auto escribe = [&](const std::vector<std::tuple<int32_t, int32_t, uint16_t>> &ps) {
        FILE *f = lc_fopen("\\BARRLOSA.DAT", "wb", "prueba", __LINE__);
        for (const auto &[o, e, u] : ps)
            EXPECT_TRUE(prueba_graba_barra_barrlosa(f, o, e, 7, u, 2, FALSO, {{1, -2.}, {1, -0.5}}));
        lc_fclose(f);
    };
    escribe({{-1, -3, 3}, {5, -4, 3}, {-13, -14, 2}});
    std::vector<kir_pieza_losa_t> p;
    ASSERT_TRUE(kir_lee_piezas_losa("\\BARRLOSA.DAT", &op, grupos, &p));
    ASSERT_EQ(p.size(), 3u);
    const int32_t grupo[3] = {1, 1, 2}, org[3] = {-1, 5, -13};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(p[k].grupo, grupo[k]) << k;
        EXPECT_EQ(p[k].org, org[k]) << k;
        EXPECT_EQ(p[k].gdl[2], 3 * org[k]) << k;   // the third DOF of a node is 3 n
        EXPECT_EQ(p[k].usos, grupos[grupo[k]].plantas) << k;
        ASSERT_EQ(p[k].q.size(), 2u);
        EXPECT_EQ(p[k].q[0], 0.);
        EXPECT_DOUBLE_EQ(p[k].q[1], -2.5) << k;   // both loads of hypothesis 1
        EXPECT_EQ(p[k].otrasCargas, 0u);
        EXPECT_NEAR(p[k].barra.longitud, 4., 1e-12);
    }
    EXPECT_GT(p[1].inicio, p[0].inicio);
    const std::vector<std::tuple<int32_t, int32_t, uint16_t>> malos[] = {
        {{-1, -3, 3}, {-5, -6, 3}},    // 5 and 6: past group 1's 4, before group 2's 13
        {{-1, -13, 3}},                // two groups
        {{-1, -3, 2}},                 // group 1 has 3 storeys
    };
    for (const auto &m : malos) {
        escribe(m);
        std::vector<std::string> a = prueba_informes([&] { EXPECT_FALSE(kir_lee_piezas_losa("\\BARRLOSA.DAT", &op, grupos, &p)); });
        ASSERT_EQ(a.size(), 1u) << m.size();
        EXPECT_NE(a[0].find("BARRLOSA.DAT, registro del byte"), std::string::npos) << a[0];
        EXPECT_TRUE(p.empty());
    }
}

}  // namespace
