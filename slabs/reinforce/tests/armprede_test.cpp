// Tests of the predefined reinforcement list: groups read in order, their
// runs of bars, and every disagreement refused by its line; then the
// selection of a group's runs by direction in the mesh grid.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "armlosas.h"
#include "armprede.h"
#include "armrech.h"
#include "datmater.h"
#include "prueba_armmall.h"
#include "prueba_informes.h"
#include "velkio.h"

namespace {

class ArmPrede : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        // two steels, of series 0 (3 bars) and series 1 (2 bars)
        acero_[0].serie = 0, acero_[1].serie = 1;
        serie_[0].numDiams = 3, serie_[1].numDiams = 2;
        DatMater.numAceros = 2, DatMater.acero = acero_;
        DatMater.numSeries = 2, DatMater.serie = serie_;
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    static std::vector<prueba_grupo_prede_t> dos_grupos()
    {
        prueba_refuerzo_prede_t r;
        r.IoS = 'S', r.redondos = 4, r.acero = 1, r.diametro = 1, r.pata = 15;
        r.barras = {{0, 0, 2, 0}, {2, 0, 5, 0}};
        prueba_grupo_prede_t g0{0, {}}, g1{1, {r}};
        return {g0, g1};
    }
    // Opens the text for numGrupos and reads every group; the reason of a
    // refusal ("" when every group was read).
    std::string lee(const std::string &texto, uint16_t numGrupos = 2)
    {
        UnidadPrueba::escribe(unidad.en("ARMPREDE.TMP"), texto);
        FILE *f = lc_abre_armado_predeterminado(numGrupos, "\\ARMPREDE.TMP");
        if (f == NULL) return lc_motivo_armado_predeterminado();
        for (uint16_t g = 0; g < numGrupos; g++) {
            lc_predet_t *p = lc_lee_armado_predeterminado(f, g);
            if (p == NULL) {
                lc_fclose(f);
                return lc_motivo_armado_predeterminado();
            }
            if (g == 1) leido_ = *p, leido_.refuerzo = NULL;
            if (g == 1 && p->numRefuerzos > 0) primero_ = p->refuerzo[0], primero_.barras = NULL;
            if (g == 0) {
                EXPECT_EQ(p->refuerzo, nullptr);
            }
            lc_libera_armado_predeterminado(p);
        }
        lc_fclose(f);
        return "";
    }

    datmater_t guardado_{};
    acero_t acero_[2]{};
    serie_diametros_t serie_[2]{};
    lc_predet_t leido_{};
    lc_refuerzo_prede_t primero_{};
};

TEST_F(ArmPrede, GruposLeidosEnOrden)
{
    ASSERT_EQ(lee(prueba_armprede(dos_grupos())), "");
    EXPECT_EQ(leido_.numRefuerzos, 1);
    EXPECT_EQ(primero_.IoS, 'S');
    EXPECT_EQ(primero_.numRedondos, 4);
    EXPECT_EQ(primero_.tipoAcero, 1);
    EXPECT_EQ(primero_.indiceDiam, 1);
    EXPECT_EQ(primero_.pata, 15);
    EXPECT_EQ(primero_.desnivel_constante, 1);
    EXPECT_EQ(primero_.numBarras, 2);
}

TEST_F(ArmPrede, ListasMalasSeRechazanPorSuLinea)
{
    // A run at an angle a to the first segment of a run along x.
    auto quiebro = [](double grados) {
        const double a = grados * M_PI / 180.0;
        return std::array<double, 4>{2, 0, 2 + 3 * cos(a), 3 * sin(a)};
    };
    struct caso {
        const char *que;
        std::function<void(std::vector<prueba_grupo_prede_t> &)> estropea;
        int num_grupos;
        const char *motivo;   // "" passes
    };
    const caso casos[] = {
        {"un grupo de menos", [](auto &) {}, 1, "1 grupos; la obra tiene 2"},
        {"otro numero de grupo", [](auto &g) { g[1].numero = 5; }, -1, "grupo 5 donde se espera el 1"},
        {"capa X", [](auto &g) { g[1].refuerzos[0].IoS = 'X'; }, -1, "'X' no es I ni S"},
        {"acero 99", [](auto &g) { g[1].refuerzos[0].acero = 99; }, -1, "99; los materiales tienen 2 aceros"},
        {"diametro fuera de la serie", [](auto &g) { g[1].refuerzos[0].diametro = 2; }, -1,
         "2; la serie del acero 1 tiene 2"},
        {"0 redondos", [](auto &g) { g[1].refuerzos[0].redondos = 0; }, -1, "redondos: 0"},
        {"0 barras", [](auto &g) { g[1].refuerzos[0].barras.clear(); }, -1, "barras: 0"},
        {"desnivel 2", [](auto &g) { g[1].refuerzos[0].desnivel_constante = 2; }, -1, "2 no es 0 ni 1"},
        {"segmentos a 2 grados", [&](auto &g) { g[1].refuerzos[0].barras[1] = quiebro(2.0); }, -1,
         "cambia de direcci\xA2n"},
        {"segmentos a 1 grado", [&](auto &g) { g[1].refuerzos[0].barras[1] = quiebro(1.0); }, -1,
         "cambia de direcci\xA2n"},
        {"segmentos opuestos", [&](auto &g) { g[1].refuerzos[0].barras[1] = quiebro(180.0); }, -1,
         "cambia de direcci\xA2n"},
        {"segmentos a 0.5 grados", [&](auto &g) { g[1].refuerzos[0].barras[1] = quiebro(0.5); }, -1, ""},
    };
    for (const caso &c : casos) {
        std::vector<prueba_grupo_prede_t> g = dos_grupos();
        c.estropea(g);
        const std::string m = lee(prueba_armprede(g, c.num_grupos));
        if (c.motivo[0] == '\0') {
            EXPECT_EQ(m, "") << c.que;
            continue;
        }
        EXPECT_NE(m.find(c.motivo), std::string::npos) << c.que << ": " << m;
        EXPECT_NE(m.find("ARMPREDE.TMP, line"), std::string::npos) << c.que << ": " << m;
    }
    // The group count is checked at opening, against the foundation group too.
    EXPECT_NE(lee(prueba_armprede(dos_grupos()), 3).find("2 grupos; la obra tiene 3"), std::string::npos);
    // A list cut inside a run.
    const std::string t = prueba_armprede(dos_grupos());
    EXPECT_NE(lee(t.substr(0, t.size() - 10)).find("ARMPREDE.TMP"), std::string::npos);
    EXPECT_NE(lee("").find("ARMPREDE.TMP"), std::string::npos);
}

TEST_F(ArmPrede, SeleccionPorDireccionEnLaMalla)
{
    // A grid turned by 90 degrees: plan x runs along the grid's y.
    lc_geometria_t malla{};
    malla.deltaX = malla.deltaY = 1.0;
    malla.cos_alfa = 0.0, malla.sen_alfa = 1.0, malla.cos_beta = -1.0, malla.sen_beta = 0.0, malla.Det = 1.0;
    lc_segmento_prede_t a[1] = {{5, 1, 1, 1}}, b[1] = {{0, 0, 2, 2}}, c[1] = {{1, 0, 1, 3}};
    lc_refuerzo_prede_t r[3]{};
    r[0].numBarras = r[1].numBarras = r[2].numBarras = 1;
    r[0].barras = a, r[1].barras = b, r[2].barras = c;
    r[0].pata = 7;
    lc_predet_t g{3, r};
    lc_predet_t *h = lc_predeterminado_direccion(&g, 'H', &malla);
    lc_predet_t *v = lc_predeterminado_direccion(&g, 'V', &malla);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(v, nullptr);
    // plan x is grid y: the first run is 'V', the third 'H', the 45 degree one both
    ASSERT_EQ(h->numRefuerzos, 2);
    ASSERT_EQ(v->numRefuerzos, 2);
    EXPECT_EQ(v->refuerzo[0].pata, 7);
    // 'V' bars stored (y, x) and ordered by their first coordinate:
    // plan (5,1)-(1,1) is grid (1,-5)-(1,-1), stored (-5,1)-(-1,1)
    EXPECT_NEAR(v->refuerzo[0].barras[0].x1, -5.0, 1e-9);
    EXPECT_NEAR(v->refuerzo[0].barras[0].y1, 1.0, 1e-9);
    EXPECT_NEAR(v->refuerzo[0].barras[0].x2, -1.0, 1e-9);
    EXPECT_NEAR(h->refuerzo[1].barras[0].x1, 0.0, 1e-9);   // plan (1,3): grid (3,-1) .. (0,-1)
    EXPECT_NEAR(h->refuerzo[1].barras[0].x2, 3.0, 1e-9);
    lc_libera_armado_predeterminado(h);
    lc_libera_armado_predeterminado(v);
    // A group without reinforcements gives an empty selection.
    lc_predet_t vacio{0, NULL};
    lc_predet_t *e = lc_predeterminado_direccion(&vacio, 'H', &malla);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->refuerzo, nullptr);
    lc_libera_armado_predeterminado(e);
}

}  // namespace
