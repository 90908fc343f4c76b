// The surface loop of a slab on hand-made stages: a stage that removes every
// contour at surface 2, a check that writes items at every surface or at
// none, the bound that stops a slab that never stops, a foundation slab
// without support sides, the support check with its point, the cancel, and
// the two debug drawings written together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpcalc.h"
#include "prueba_informes.h"

namespace {

int anyade(lp_contornos_t *s, const std::vector<std::pair<double, double>> &pts, char t = 'P')
{
    const int k = lp_nuevo_contorno(s);
    for (auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = t;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    return k;
}

// A 0.4 m square column at the middle of a 10 x 10 slab, counter-clockwise.
lp_contornos_t *pilar(double canto = 0.2)
{
    lp_contornos_t *s = lp_crea_contornos(canto);
    anyade(s, {{4.8, 4.8}, {5.2, 4.8}, {5.2, 5.2}, {4.8, 5.2}});
    return s;
}

struct Registro {
    std::vector<int> superficies;    // the surfaces checked
    std::vector<double> bandas;      // the band distance of each
    int escribe_hasta = 0;           // items written while surface < this
    int quitar_en = -1;              // the widening stage removes everything at this surface
    int cancelar_en = -1;
};
Registro *s_reg = nullptr;

int comprueba(void *datos, lp_contornos_t *copia, int superficie)
{
    Registro *r = (Registro *)datos;
    r->superficies.push_back(superficie);
    r->bandas.push_back(copia->canto);
    return superficie < r->escribe_hasta ? 3 : 0;
}

short quita_todo(const char *, lp_contornos_t *set, int superficie)
{
    if (superficie != s_reg->quitar_en) return 0;
    while (set->numContornos > 0) lp_borra_contorno(0, set);
    return 1;
}

// The widening of a test: every point moves out by the band distance.
short ensancha(const char *, lp_contornos_t *set, int)
{
    for (int i = 0; i < set->numContornos; i++) {
        lp_contorno_t &c = set->contorno[i];
        double cx = 0, cy = 0;
        for (int j = 0; j < c.numPuntos; j++) cx += c.punto[j].x / c.numPuntos, cy += c.punto[j].y / c.numPuntos;
        for (int j = 0; j < c.numPuntos; j++) {
            c.punto[j].x += c.punto[j].x > cx ? set->canto : -set->canto;
            c.punto[j].y += c.punto[j].y > cy ? set->canto : -set->canto;
        }
    }
    return 1;
}

int s_avances = 0;
BOOL avance(void *, const char *)
{
    s_avances++;
    return s_reg->cancelar_en < 0 || s_avances <= s_reg->cancelar_en;
}

class Superficies : public PruebaRegistro {
protected:
    Registro reg;
    lp_etapas_t etapas = lp_etapas;
    lp_losa_calculo_t losa = {};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s_reg = &reg;
        s_avances = 0;
        etapas.comprueba_y_arma = comprueba;
        etapas.datos = &reg;
        etapas.ensancha_contornos = ensancha;
        // The fixture's column runs counter-clockwise, which the real stages
        // take for slab material; the loop alone is under test here (real
        // columns through every stage: lpsuperficies_test).
        etapas.elimina_indeseables = NULL;
        losa.obra = "\\OBRAS\\CASA.OBR";
        losa.numMalla = 3, losa.cuentaMallas = 1, losa.losa = 1, losa.numLosasCalculo = 1;
        losa.canto = 0.225;
        losa.pasoSuperficies = 0.75;   // 0.15 m between surfaces
        losa.xmin = 0, losa.xmax = 10, losa.ymin = 0, losa.ymax = 10;
        losa.avance = avance;
    }
};

TEST_F(Superficies, SeParaEnLaPrimeraSinArmaduraDesdeLaSegunda)
{
    lp_resultado_t r = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    // Nothing written at the first surface: a second one still follows.
    EXPECT_EQ(reg.superficies, (std::vector<int>{0, 1}));
    ASSERT_EQ(reg.bandas.size(), 2u);
    EXPECT_DOUBLE_EQ(reg.bandas[0], 0.2);
    EXPECT_DOUBLE_EQ(reg.bandas[1], 0.15);   // floor((0.225 - 0.025) x 0.75 x 100) / 100

    reg = Registro{};
    reg.escribe_hasta = 3;
    r = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    EXPECT_EQ(reg.superficies, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.superficies, 4);
}

TEST_F(Superficies, ContornosQueDesaparecenAcabanSinComprobar)
{
    reg.escribe_hasta = 100;
    reg.quitar_en = 2;
    etapas.elimina_indeseables = quita_todo;
    const lp_resultado_t r = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    EXPECT_EQ(reg.superficies, (std::vector<int>{0, 1}));   // surface 2 is never checked
}

TEST_F(Superficies, UnaLosaQueNuncaSeParaLlegaAlTope)
{
    reg.escribe_hasta = 1000;   // a failing slab: every surface writes
    losa.ymax = 100;            // a long slab: its shorter span is 10 m
    FILE *informe = tmpfile();
    s_InfoPunz = informe;
    const lp_resultado_t r = lp_calcula_contornos(pilar(), &etapas, &losa);
    s_InfoPunz = NULL;
    EXPECT_EQ(r.codigo, LP_TOPE);
    // 0.2 + 0.15 n reaches half the 10 m side (5 m) at n = 32: the surface
    // that would lie there is not built.
    EXPECT_EQ(reg.superficies.size(), 32u);
    rewind(informe);
    std::string t;
    char b[4096];
    for (size_t n; (n = fread(b, 1, sizeof b, informe)) > 0;) t.append(b, n);
    fclose(informe);
    EXPECT_NE(t.find("Malla 3, losa 1: las superficies de punzonamiento se detienen en la 32 (a media luz de la losa)"),
              std::string::npos);

    // A support that runs off the slab's box stops when no side is left inside.
    reg = Registro{};
    reg.escribe_hasta = 1000;
    losa.xmin = 3.9, losa.xmax = 6.1, losa.ymin = 3.9, losa.ymax = 60;
    const lp_resultado_t r2 = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r2.codigo, LP_TOPE);
    EXPECT_EQ(reg.superficies.size(), 6u);   // out of 3.9..6.1 once widened past 1.1 m (0.2 + 5 x 0.15)
}

TEST_F(Superficies, CimentacionSinLadosDeApoyoNoConstruyeNada)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);
    anyade(s, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 'H');
    losa.cimentacion = CIERTO;
    losa.nivelSalida = 1;
    const lp_resultado_t r = lp_calcula_contornos(s, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    EXPECT_TRUE(reg.superficies.empty());
    EXPECT_EQ(s_avances, 0);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("cad/debug/CASA/LPUN0101.DXF")));
}

TEST_F(Superficies, CancelarEnUnaSuperficie)
{
    reg.escribe_hasta = 100;
    reg.cancelar_en = 2;
    const lp_resultado_t r = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_CANCELADO);
    EXPECT_EQ(reg.superficies, (std::vector<int>{0, 1}));
}

TEST_F(Superficies, ComprobacionDeApoyos)
{
    double x = 0, y = 0;
    // A hole of hole sides inside a support of support sides: tied.
    lp_contornos_t *s = lp_crea_contornos(0.2);
    anyade(s, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 'P');
    anyade(s, {{2, 2}, {2, 3}, {3, 3}, {3, 2}}, 'H');
    lp_calcula_limites_conjunto(s);
    EXPECT_TRUE(lp_comprueba_apoyos(s, &x, &y));
    // A support whose sides are all hole sides, holding a hole with a
    // support side: tied.
    for (int j = 0; j < 4; j++) s->contorno[0].punto[j].tipolado = 'H';
    s->contorno[1].punto[0].tipolado = 'P';
    EXPECT_TRUE(lp_comprueba_apoyos(s, &x, &y));
    // Neither has a support side: the outer one is named by its first point.
    s->contorno[1].punto[0].tipolado = 'H';
    EXPECT_FALSE(lp_comprueba_apoyos(s, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // A lone hole with no support round it.
    lp_contornos_t *h = lp_crea_contornos(0.2);
    anyade(h, {{20, 20}, {20, 21}, {21, 21}, {21, 20}}, 'H');
    lp_calcula_limites_conjunto(h);
    EXPECT_FALSE(lp_comprueba_apoyos(h, &x, &y));
    EXPECT_EQ(x, 20);
    // In the loop the refusal ends the slab at once, in every mode.
    const lp_resultado_t r = lp_calcula_contornos(h, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_SIN_APOYOS);
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.y, 20);
    EXPECT_TRUE(reg.superficies.empty());
    lp_libera_contornos(s);
}

TEST_F(Superficies, DibujoDeLaLosaYDeLasEtapasALaVez)
{
    unidad.pon("DIVIDEPUNZ", "1");
    losa.nivelSalida = 1;
    const lp_resultado_t r = lp_calcula_contornos(pilar(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    const auto carpeta = unidad.en("cad/debug/CASA");
    EXPECT_TRUE(std::filesystem::exists(carpeta / "LPUN0101.DXF"));   // the slab's: mesh 1, slab 1
    for (const char *n : {"LPUN0300.DXF", "LPUN0301.DXF", "LPUN4000.DXF", "LPUN4501.DXF", "LPUN0700.DXF"})
        EXPECT_TRUE(std::filesystem::exists(carpeta / n)) << n;
    // The slab's drawing holds both perimeter copies (groups 1 and 2) and ends whole.
    FILE *f = fopen((carpeta / "LPUN0101.DXF").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string d(1 << 16, '\0');
    d.resize(fread(&d[0], 1, d.size(), f));
    fclose(f);
    EXPECT_NE(d.find("APO0100"), std::string::npos);
    EXPECT_NE(d.find("APO0200"), std::string::npos);
    EXPECT_EQ(d.substr(d.size() - 19), "  0\nENDSEC\n  0\nEOF\n");
}

}   // namespace
