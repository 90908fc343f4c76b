// The constructive bottom bars of a stretch on the installed EHE-08 bar
// series: the weakest entry of the bottom table (12 mm every 250 mm, or a
// slab's base with montage), zones between the bottom cut limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "lbinnece.h"
#include "prueba_informes.h"
#include "prueba_materiales.h"
#include "prueba_rutas.h"
#include "tabrec.h"
#include "velkconf.h"

namespace {

class Innecesarias : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        if (HasFatalFailure()) return;
        dmater_lee_datmater(1, 1);
        inf.clase = TABLA_LOSAS, inf.diametros.serie = 0, inf.numEntradas = 3, inf.lista.losas = entradas;
        tablaArm.losasInf = &inf, tablaArm.longitud_maxima = 12.0;
        for (vs_datos_losa_t &l : losas) l.es_de_la_malla = 1, l.tipo = 'L', l.canto = 0.20, l.Reti_de_Abaco = 0xFFFF;
        m.malla = 1, m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 2, m.losas = losas;
        m.base = base, m.tablaArm = &tablaArm, m.norma = 1;
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        vs_limpia_rechazo();
        PruebaMateriales::TearDown();
    }
    // Points (cm, slab or 0xFFFF, mark: 'D', 'I' or ' ', gap); a point of
    // no slab lies outside the slabs ('L').
    struct punto {
        int32_t x;
        uint16_t losa;
        char marca = ' ';
        bool hueco = false;
    };
    std::vector<barra_losa_t> arma(const std::vector<punto> &v, BOOL montaje = FALSO)
    {
        p.assign(v.size(), lc_punto_ley_t{});
        for (size_t i = 0; i < v.size(); i++) {
            p[i].abscisa = v[i].x, p[i].losa = v[i].losa, p[i].auxiliar = v[i].hueco;
            p[i].IniContFin = v[i].losa == 0xFFFF ? 'L' : ' ';
            p[i].CortarBarrasPos = v[i].marca == 'D' ? -1 : v[i].marca == 'I' ? 1 : -2;
        }
        t = lc_trozo_t{0, 0, 20, 20, 0, (uint16_t)p.size(), p.data()};
        const lb_tramo_t tr{&t, NULL, &m, 'H', montaje};
        std::vector<barra_losa_t> B;
        EXPECT_EQ(lb_barras_innecesarias(&B, &tr), VS_BIEN) << vs_motivo();
        return B;
    }
    tab_ent_losas_t entradas[3] = {
        {{0, 0}, {250, 3}, 0.10, 0.50}, {{250, 3}, {250, 3}, 0.10, 0.50}, {{200, 1}, {200, 1}, 0.10, 0.50}};
    tabla_armado_t inf{};
    tablaArm_t tablaArm{};
    vs_datos_losa_t losas[2] = {};
    vs_par_base_t base[2][4] = {};
    lb_malla_t m{};
    std::vector<lc_punto_ley_t> p;
    lc_trozo_t t{};
};

const uint16_t SIN = 0xFFFF;

TEST_F(Innecesarias, ZonasYSusBarras)
{
    // a zone of 5 cm between gaps, the limits far: 0.05 m more at each end
    std::vector<barra_losa_t> B =
        arma({{0, SIN, 'D'}, {100, 0, ' ', true}, {200, 0}, {205, 0}, {300, 0, ' ', true}, {400, SIN, 'I'}});
    ASSERT_EQ(B.size(), 1u);
    EXPECT_NEAR(B[0].abscorg, 1.95, 1e-9);
    EXPECT_NEAR(B[0].abscext, 2.10, 1e-9);
    EXPECT_EQ(B[0].patorg + B[0].patext, 0.0);
    EXPECT_EQ(B[0].cada, 250u);
    EXPECT_EQ(B[0].indfi, 3);
    // every point covered by its slab's base: nothing
    base[0][0] = vs_par_base_t{250, 3};
    EXPECT_TRUE(arma({{0, SIN, 'D'}, {100, 0}, {200, 0}, {300, 0}, {400, SIN, 'I'}}).empty());
    base[0][0] = vs_par_base_t{0, 0};
    // 13 m with L = 12: two bars meeting at the middle, 2 x 0.15 m of overlap
    std::vector<punto> v{{0, SIN, 'D'}};
    for (int32_t x = 100; x <= 1400; x += 100) v.push_back({x, 0});
    v.push_back({1500, SIN, 'I'});
    B = arma(v);
    ASSERT_EQ(B.size(), 2u);
    EXPECT_NEAR(B[0].abscorg, 0.95, 1e-9);
    EXPECT_NEAR(B[0].abscext, 7.5 + 0.15, 1e-9);
    EXPECT_NEAR(B[1].abscorg, 7.5 - 0.15, 1e-9);
    EXPECT_NEAR(B[1].abscext, 14.05, 1e-9);
}

TEST_F(Innecesarias, BaseQueCambiaYMarcaAlcanzadaHaciaAtras)
{
    // montage: slab 0's base 12/250, slab 1's 8/200: two zones of their own
    base[0][0] = vs_par_base_t{250, 3}, base[1][0] = vs_par_base_t{200, 1};
    std::vector<punto> v{{0, SIN, 'D'}};
    for (int32_t x = 100; x <= 600; x += 100) v.push_back({x, 0});
    for (int32_t x = 700; x <= 1200; x += 100) v.push_back({x, 1});
    v.push_back({1300, SIN, 'I'});
    std::vector<barra_losa_t> B = arma(v, CIERTO);
    ASSERT_EQ(B.size(), 2u);
    EXPECT_NEAR(B[0].abscext, 6.05, 1e-9);
    EXPECT_EQ(B[0].cada, 250u);
    EXPECT_NEAR(B[1].abscorg, 6.95, 1e-9);
    EXPECT_EQ(B[1].cada, 200u);
    EXPECT_EQ(B[1].indfi, 1);
    // D ... I ... I: the forward pass lays up to the first 'I' (with the
    // slab's hook, 0.14, at that limit); the second zone gets its bar from
    // the backward pass
    base[0][0] = base[1][0] = vs_par_base_t{0, 0};
    v = {{0, SIN, 'D'}};
    for (int32_t x = 100; x <= 400; x += 100) v.push_back({x, 0});
    v.push_back({500, 0, 'I'});
    for (int32_t x = 600; x <= 900; x += 100) v.push_back({x, 0});
    v.push_back({1000, SIN, 'I'});
    B = arma(v);
    ASSERT_EQ(B.size(), 2u);
    EXPECT_NEAR(B[0].abscorg, 0.95, 1e-9);
    EXPECT_NEAR(B[0].abscext, 4.98, 1e-9);
    EXPECT_NEAR(B[0].patext, 0.14, 1e-9);
    EXPECT_NEAR(B[1].abscorg, 4.95, 1e-9);
    EXPECT_NEAR(B[1].abscext, 9.05, 1e-9);
}

}  // namespace
