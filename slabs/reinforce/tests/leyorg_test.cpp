// Tests of the source law of an alignment on hand-made alignments of a
// mesh whose grid step is 1 cm (so that an element's coordinate is its
// abscissa in centimetres): the rounding of abscissae, the points inserted
// where stretches meet or a slab meets a limit, the pieces dropped, the
// refusals, and the predefined bars' share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "leyorg.h"
#include "losanud.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "velkdir.h"

namespace {

const char *const OBRA = "\\OBRAS\\ORIGEN";

// One mesh: 4 limit nodes (0..3), slab 0 nodes 4..13 and slab 1 nodes
// 14..23 calculated, slab 2 nodes 24..27 not; LS.cua and LS.env of zeros
// but node 5 of slab 0 (bottom X 2, top X -3, shear X 7).
class LeyOrigen : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vs_limpia_rechazo();
        vdir_crea_directorios_de_fichero(OBRA);
        d_.numDeGrupos = 1, d_.numMallas = 1, d_.numLosas = 3;
        d_.numMallasGrupo = mallasGrupo_, d_.numLosasMalla = losasMalla_, d_.numNudosContMalla = nudos_;
        d_.primerRegistroMalla = registros_, d_.seCalculaLosa = flags_;
        std::vector<float> cua(20 * 4, 0.0f), env(20 * 6, 0.0f);
        cua[1 * 4 + 0] = 2.0f, cua[1 * 4 + 2] = -3.0f, env[1 * 6 + 4] = 7.0f;
        UnidadPrueba::escribe(unidad.en("OBRAS/ORIGEN.TMP/LS.cua"), std::string((char *)cua.data(), cua.size() * 4));
        UnidadPrueba::escribe(unidad.en("OBRAS/ORIGEN.TMP/LS.env"), std::string((char *)env.data(), env.size() * 4));
        cua_ = lc_abre_fichero_ls(OBRA, "cua", "rb"), env_ = lc_abre_fichero_ls(OBRA, "env", "rb");
        lc_pon_malla_nudos(0, 3, tabla_, flags_);
        g_.deltaX = g_.deltaY = 0.01;
        g_.cos_alfa = 1, g_.sen_alfa = 0, g_.cos_beta = 0, g_.sen_beta = 1, g_.Det = 1;
        for (int i = 0; i < 3; i++) losas_[i] = {0.25, 0, 0, (uint8_t)(i < 2), 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
        m_ = {'H', &g_, 0, 1, &al_, tabla_, 3, losas_, env_, cua_, &d_, 0, 0, NULL, 4347.8, 4347.8, NULL, NULL};
    }
    void TearDown() override
    {
        lc_libera_alineacion(&al_);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        lc_cierra_fichero_ls(cua_), lc_cierra_fichero_ls(env_);
        PruebaCatalogo::TearDown();
    }
    int construye(const std::vector<ElementoPrueba> &e)
    {
        lc_libera_alineacion(&al_);
        prueba_llena_alineacion(&al_, e);
        vs_limpia_rechazo();
        return ley_org_construye(0, &m_, &ley_);
    }
    // "abscissa kind" of each point of piece t ('*' marks an inserted one).
    std::string puntos(size_t t = 0) const
    {
        std::string s;
        if (t >= ley_.trozo.size()) return "<sin tramo>";
        for (const lo_punto_t &p : ley_.trozo[t].punto)
            s += std::to_string(p.abscisa) + p.IniContFin + (p.auxiliar == 'S' ? "*" : "") + " ";
        return s;
    }

    uint16_t mallasGrupo_[2] = {0, 1}, losasMalla_[2] = {0, 3};
    uint32_t nudos_[5] = {0, 4, 14, 24, 28}, registros_[2] = {0, 20};
    uint32_t tabla_[5] = {0, 4, 14, 24, 28};
    char flags_[3] = {'S', 'S', 'N'};
    lc_datos_losas_t d_{};
    lc_fichero_ls_t *cua_ = NULL, *env_ = NULL;
    lc_geometria_t g_{};
    vs_datos_losa_t losas_[3]{};
    lc_alineacion_t al_{};
    lo_malla_t m_{};
    ley_org_t ley_;
};

TEST_F(LeyOrigen, AbscisasYPuntosInsertados)
{
    struct caso {
        const char *que;
        std::vector<ElementoPrueba> e;
        const char *puntos;
    };
    // limit 0 at 0, slab stretches, limit 1 at the end (kind 3).  A slab
    // node and a limit 12 cm apart get a copy at the middle (6); 60 cm
    // apart, a copy 30 cm from the node (70); 213 cm, 15 cm from it (-2).
    const caso casos[] = {
        {"12.5 bajo la referencia media (50) baja a 12", {{0, 1, 0}, {4, 1, 12.5}, {5, 3, 40}, {1, 3, 100}},
         "0L 6I* 12  40  70F* 100L "},
        {"12.5 sobre la referencia media (-75) sube a 13", {{0, 1, -200}, {4, 1, 12.5}, {5, 3, 40}, {1, 3, 50}},
         "-200L -2I* 13  40  45F* 50L "},
        {"dos tramos a 4 cm se juntan", {{0, 1, 0}, {4, 1, 1}, {5, 3, 20}, {14, 1, 24}, {15, 3, 40}, {1, 3, 41}},
         "0L 1I 20  24  40F 41L "},
        {"a 50 cm: una copia a cada lado, 2 cm dentro",
         {{0, 1, 0}, {4, 1, 1}, {5, 3, 20}, {14, 1, 70}, {15, 3, 90}, {1, 3, 91}},
         "0L 1I 20  22F* 68I* 70  90F 91L "},
        {"a 100 cm: y dos puntos nulos 10 cm dentro",
         {{0, 1, 0}, {4, 1, 1}, {5, 3, 20}, {14, 1, 120}, {15, 3, 140}, {1, 3, 141}},
         "0L 1I 20  22F* 32 * 108 * 118I* 120  140F 141L "},
        {"250 cm desde el limite: a 15 cm del nudo", {{0, 1, 0}, {4, 1, 250}, {5, 3, 260}, {1, 3, 261}},
         "0L 235I* 250  260F 261L "},
        {"100 cm desde el limite: a 30 cm del nudo", {{0, 1, 0}, {4, 1, 100}, {5, 3, 110}, {1, 3, 111}},
         "0L 70I* 100  110F 111L "},
    };
    for (const caso &c : casos) {
        ASSERT_EQ(construye(c.e), VS_BIEN) << c.que << ": " << vs_motivo();
        EXPECT_EQ(puntos(), c.puntos) << c.que;
    }
    // Node 5's values along H: bottom 2, top 3 (positive), shear 7.
    ASSERT_EQ(construye({{0, 1, 0}, {4, 1, 1}, {5, 3, 20}, {1, 3, 21}}), VS_BIEN);
    const lo_punto_t &p = ley_.trozo[0].punto[2];
    EXPECT_EQ(p.cuanPos, 2.0f);
    EXPECT_EQ(p.cuanNeg, 3.0f);
    EXPECT_EQ(p.cortanteAbs, 7.0f);
    EXPECT_EQ(ley_.trozo[0].cantoOrg, 25);
}

// The law built from the mesh's records read whole is the law built from
// them read node by node, point for point and bit for bit, on records
// that are not round numbers at every node of both calculated slabs.
TEST_F(LeyOrigen, LosRegistrosDeLaMallaLeidosEnteroDanLaMismaLey)
{
    std::vector<float> cua(20 * 4), env(20 * 6);
    for (size_t i = 0; i < cua.size(); i++) cua[i] = (float)std::sin(1.0 + i) * 3.7f;
    for (size_t i = 0; i < env.size(); i++) env[i] = (float)std::cos(2.0 + i) * 11.3f;
    lc_cierra_fichero_ls(cua_), lc_cierra_fichero_ls(env_);
    UnidadPrueba::escribe(unidad.en("OBRAS/ORIGEN.TMP/LS.cua"), std::string((char *)cua.data(), cua.size() * 4));
    UnidadPrueba::escribe(unidad.en("OBRAS/ORIGEN.TMP/LS.env"), std::string((char *)env.data(), env.size() * 4));
    cua_ = lc_abre_fichero_ls(OBRA, "cua", "rb"), env_ = lc_abre_fichero_ls(OBRA, "env", "rb");
    m_.cua = cua_, m_.env = env_;
    // limit, all of slab 0 (4..13), all of slab 1 (14..23), limit
    std::vector<ElementoPrueba> e{{0, 1, 0}};
    for (int n = 4; n < 24; n++) e.push_back({n, (uint8_t)(n == 4 || n == 14 ? 1 : n == 13 || n == 23 ? 3 : 2), 10.0 * (n - 3)});
    e.push_back({1, 3, 220});
    ASSERT_EQ(construye(e), VS_BIEN) << vs_motivo();
    const ley_org_t porNudo = ley_;
    ASSERT_FALSE(porNudo.trozo.empty());
    lc_bloque_ls_t bcua{}, benv{};
    ASSERT_TRUE(lc_lee_bloque_ls(cua_, &d_, 0, 0, 16, &bcua));
    ASSERT_TRUE(lc_lee_bloque_ls(env_, &d_, 0, 0, 24, &benv));
    m_.cuaBloque = &bcua, m_.envBloque = &benv;
    ley_org_libera(&ley_);
    ASSERT_EQ(construye(e), VS_BIEN) << vs_motivo();
    ASSERT_EQ(ley_.trozo.size(), porNudo.trozo.size());
    size_t conValores = 0;
    for (size_t t = 0; t < ley_.trozo.size(); t++) {
        ASSERT_EQ(ley_.trozo[t].punto.size(), porNudo.trozo[t].punto.size());
        for (size_t k = 0; k < ley_.trozo[t].punto.size(); k++) {
            const lo_punto_t &a = ley_.trozo[t].punto[k], &b = porNudo.trozo[t].punto[k];
            EXPECT_EQ(a.abscisa, b.abscisa) << t << " " << k;
            EXPECT_EQ(a.IniContFin, b.IniContFin) << t << " " << k;
            EXPECT_EQ(a.auxiliar, b.auxiliar) << t << " " << k;
            EXPECT_EQ(a.losa, b.losa) << t << " " << k;
            EXPECT_EQ(std::memcmp(&a.cuanPos, &b.cuanPos, 4), 0) << t << " " << k;
            EXPECT_EQ(std::memcmp(&a.cuanNeg, &b.cuanNeg, 4), 0) << t << " " << k;
            EXPECT_EQ(std::memcmp(&a.cortanteAbs, &b.cortanteAbs, 4), 0) << t << " " << k;
            conValores += a.cuanPos != 0.0f;
        }
    }
    EXPECT_GE(conValores, 20u);   // every node's own values reached the law
    m_.cuaBloque = m_.envBloque = NULL;
    lc_libera_bloque_ls(&bcua), lc_libera_bloque_ls(&benv);
}

TEST_F(LeyOrigen, TramosDescartadosYRechazos)
{
    // Only the slab not calculated: the piece and the law are dropped.
    ASSERT_EQ(construye({{0, 1, 0}, {24, 1, 10}, {25, 3, 20}, {1, 3, 30}}), VS_BIEN);
    EXPECT_EQ(ley_.alin, -1);
    EXPECT_TRUE(ley_.trozo.empty());
    // Two pieces, the first on the slab not calculated.
    ASSERT_EQ(construye({{0, 1, 0}, {24, 1, 10}, {1, 3, 30}, {2, 1, 40}, {4, 1, 50}, {5, 3, 60}, {3, 3, 70}}), VS_BIEN);
    ASSERT_EQ(ley_.trozo.size(), 1u);
    EXPECT_EQ(ley_.trozo[0].punto[0].abscisa, 40);
    // Abscissae past 327.67 m are built.
    ASSERT_EQ(construye({{0, 1, 40000}, {4, 1, 40010}, {5, 3, 40020}, {1, 3, 40030}}), VS_BIEN) << vs_motivo();
    EXPECT_EQ(ley_.trozo[0].punto[2].abscisa, 40010);
    struct malo {
        const char *que;
        std::vector<ElementoPrueba> e;
        const char *motivo;
    };
    const malo malos[] = {
        {"empieza en un nudo de losa", {{4, 1, 0}, {5, 3, 20}, {1, 3, 30}}, "empieza en un nudo de losa"},
        {"sin limite final", {{0, 1, 0}, {4, 1, 10}, {5, 3, 20}}, "sin cerrar"},
    };
    for (const malo &c : malos) {
        EXPECT_EQ(construye(c.e), VS_FICHEROS) << c.que;
        EXPECT_NE(std::string(vs_motivo()).find(c.motivo), std::string::npos) << c.que << ": " << vs_motivo();
        EXPECT_NE(std::string(vs_motivo()).find("alineaci\xA2n H1"), std::string::npos) << vs_motivo();
    }
}

TEST_F(LeyOrigen, ArmaduraPredeterminadaRepartidaEntreAlineaciones)
{
    datmater_t guardado = DatMater;
    acero_t acero{nullptr, 5000., 1.15, 2.1e6, 0, 0, nullptr};
    diametro_t diam{nullptr, 12., 1.131e-4, 0, 0, 0, nullptr};
    serie_diametros_t serie{1, &diam};
    DatMater.numAceros = 1, DatMater.acero = &acero, DatMater.numSeries = 1, DatMater.serie = &serie;
    // Two bars of 1.131 cm2 along the direction at 0.3 grid steps above
    // alignment y = 1: it takes 0.7 of them, the one at y = 2 the other 0.3.
    lc_segmento_prede_t recta[1] = {{0, 1.3, 100, 1.3}};
    lc_refuerzo_prede_t r{};
    r.IoS = 'I', r.numRedondos = 2, r.numBarras = 1, r.barras = recta;
    lc_predet_t pr{1, &r};
    const double fyd = 5000. / 1.15, area = 2 * 1.131;
    double p1, n1, p2, n2;
    cuantia_predet(50, 1, &pr, fyd, fyd, &p1, &n1);
    cuantia_predet(50, 2, &pr, fyd, fyd, &p2, &n2);
    EXPECT_NEAR(p1, 0.7 * area, 1e-9);
    EXPECT_NEAR(p2, 0.3 * area, 1e-9);
    EXPECT_NEAR(p1 + p2, area, 1e-9);
    EXPECT_EQ(n1 + n2, 0.0);
    // At 30 degrees the two take cos^2 = 0.75 of it; a top bar goes to the top.
    lc_segmento_prede_t oblicua[1] = {{50, 1.3, 60, 1.3 + 10 * tan(M_PI / 6)}};
    r.barras = oblicua, r.IoS = 'S';
    cuantia_predet(50, 1, &pr, fyd, fyd, &p1, &n1);
    cuantia_predet(50, 2, &pr, fyd, fyd, &p2, &n2);
    EXPECT_NEAR(n1 + n2, 0.75 * area, 1e-9);
    EXPECT_EQ(p1, 0.0);
    // A weaker bar counts by its strength: fyd 4000/1.15 against the mesh's.
    acero.fyk = 4000.;
    cuantia_predet(50, 1, &pr, fyd, fyd, &p1, &n1);
    EXPECT_NEAR(n1, 0.7 * 0.75 * area * 0.8, 1e-9);
    // Beyond one grid step, or off the bar's run: nothing.
    cuantia_predet(50, 3, &pr, fyd, fyd, &p1, &n1);
    EXPECT_EQ(n1, 0.0);
    cuantia_predet(70, 1, &pr, fyd, fyd, &p1, &n1);
    EXPECT_EQ(n1, 0.0);
    DatMater = guardado;
}

}  // namespace

namespace {

// A neighbour's law by hand: piece 0 L 0, I 10, 20, F 30, L 40; piece 1
// L 40, I 50, F 60, L 70; bottom value = abscissa / 10.
ley_org_t vecina()
{
    ley_org_t l;
    l.alin = 3;
    auto punto = [](int32_t E, char k, uint16_t losa) {
        lo_punto_t p{};
        p.abscisa = E, p.IniContFin = k, p.losa = k == 'L' ? LC_SIN_LOSA : losa, p.cuanPos = E / 10.0f;
        p.cuanNeg = 1.0f, p.auxiliar = 'N';
        return p;
    };
    lo_trozo_t a, b;
    a.punto = {punto(0, 'L', 0), punto(10, 'I', 0), punto(20, ' ', 0), punto(30, 'F', 0), punto(40, 'L', 0)};
    b.punto = {punto(40, 'L', 0), punto(50, 'I', 1), punto(60, 'F', 1), punto(70, 'L', 0)};
    l.trozo = {a, b};
    return l;
}

TEST(LadoVecino, RecorridoDeParesYValoresInterpolados)
{
    const ley_org_t l = vecina();
    datos_lado_t d;
    ASSERT_TRUE(lado_inicia(&l, &d)) << lo_motivo();
    std::string pares;
    while (d.trozoLey2 >= 0) {
        pares += std::to_string(d.abscisa1) + "-" + std::to_string(d.abscisa2) + " ";
        ASSERT_TRUE(lado_avanza(&l, &d)) << lo_motivo();
    }
    // from the 'F' at 30 the next pair starts at the next 'I', 50
    EXPECT_EQ(pares, "10-20 20-30 50-60 ");
    // Values within a pair: linear, the slab of the nearer member.
    ASSERT_TRUE(lado_inicia(&l, &d));
    lc_punto_ley_t p{};
    p.cuanPos = 1.0f;
    double pos = -9, neg = -9, cort = -9;
    int16_t losa = -9;
    p.abscisa = 5;   // before the pair: nothing changes
    ASSERT_TRUE(lado_interpola(&d, &p, &pos, &neg, &cort, &losa));
    EXPECT_EQ(pos, -9.0);
    p.abscisa = 14;
    ASSERT_TRUE(lado_interpola(&d, &p, &pos, &neg, &cort, &losa));
    EXPECT_NEAR(pos, 1.4, 1e-6);
    EXPECT_EQ(losa, 0);
    p.abscisa = 25;   // past the pair: refused
    EXPECT_FALSE(lado_interpola(&d, &p, &pos, &neg, &cort, &losa));
    // An 'I' of no quantity takes none.
    p.abscisa = 14, p.IniContFin = 'I', p.cuanPos = 0.0f;
    ASSERT_TRUE(lado_interpola(&d, &p, &pos, &neg, NULL, &losa));
    EXPECT_EQ(pos, 0.0);
    EXPECT_EQ(losa, -1);
    // An empty law ends at once; a walk past its end is refused.
    ley_org_t vacia;
    ASSERT_TRUE(lado_inicia(&vacia, &d));
    EXPECT_EQ(d.trozoLey2, -1);
    EXPECT_FALSE(lado_avanza(&l, &d));
}

}  // namespace
