// A slab's areas and its own load spread over its nodes, by hand: the square
// slab from (0.5, 0.5) to (3.5, 3.5) in grid units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lcarea.h"
#include "lcrechazo.h"
#include "prueba_termina.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

std::vector<lc_punto_prulos_t> poligono(const std::vector<std::pair<double, double>> &v)
{
    std::vector<lc_punto_prulos_t> r;
    for (auto [x, y] : v) r.push_back({x, y, 'E', 1});
    return r;
}

class Areas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s_areaReal = s_momentoX = s_momentoY = s_areaEstimada = 0;
        s_GoC = 0, s_numLosa = 1, s_numDeLosas = 1;
        s_primerNudoCont[0] = s_primerNudoCont[1] = 0;
    }
    void TearDown() override
    {
        lc_cierra_fichero_nudos(0);
        lc_libera_alineaciones_conjunto(0);
        s_numNudosCont[0] = NULL;
        PruebaRegistro::TearDown();
    }
    // The square's set 0 as the completion leaves it: no limit nodes; on
    // each line y = j (x = i), j in 1..3, INI at 0.5, interior nodes at 1, 2,
    // 3 and FIN at 3.5.  Interior node (x, y) is number 12 + 3 (y - 1) + x - 1.
    void cuadrado()
    {
        tabla = prueba_tabla_nudos(0, {21});
        s_numNudosCont[0] = tabla.data();
        s_numAlinsHorz[0] = s_numAlinsVert[0] = 3;
        s_pAlinHorz[0] = (lc_alineacion_t *)mem_calloc(3, sizeof(lc_alineacion_t));
        s_pAlinVert[0] = (lc_alineacion_t *)mem_calloc(3, sizeof(lc_alineacion_t));
        for (int j = 1; j <= 3; j++) {
            auto interior = [](int x, int y) { return 12 + 3 * (y - 1) + x - 1; };
            prueba_llena_alineacion(&s_pAlinHorz[0][j - 1], {{2 * (j - 1), LC_ICF_INI, 0.5},
                                                             {interior(1, j), 0, 1},
                                                             {interior(2, j), 0, 2},
                                                             {interior(3, j), 0, 3},
                                                             {2 * (j - 1) + 1, LC_ICF_FIN, 3.5}});
            prueba_llena_alineacion(&s_pAlinVert[0][j - 1], {{6 + 2 * (j - 1), LC_ICF_INI, 0.5},
                                                             {interior(j, 1), 0, 1},
                                                             {interior(j, 2), 0, 2},
                                                             {interior(j, 3), 0, 3},
                                                             {6 + 2 * (j - 1) + 1, LC_ICF_FIN, 3.5}});
        }
    }
    std::vector<uint32_t> tabla;
};

TEST_F(Areas, AreaRealDeContornosYAnillo)
{
    auto cuadrado = poligono({{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}});
    EXPECT_EQ(termina([&] { lc_area_contorno_losa(4, cuadrado.data(), 1); }), -1);
    EXPECT_DOUBLE_EQ(s_areaReal, 9);
    // first moments: area times the centroid (2, 2)
    EXPECT_DOUBLE_EQ(s_momentoX, 18);
    EXPECT_DOUBLE_EQ(s_momentoY, 18);
    // a hole of 1 x 1 turning the other way leaves the ring: 9 - 1
    auto hueco = poligono({{1.5, 1.5}, {1.5, 2.5}, {2.5, 2.5}, {2.5, 1.5}});
    EXPECT_EQ(termina([&] { lc_area_contorno_losa(4, hueco.data(), 2); }), -1);
    EXPECT_DOUBLE_EQ(s_areaReal, 8);
    // a triangle (0,0) (4,0) (0,3): 6, centroid (4/3, 1)
    s_areaReal = s_momentoX = s_momentoY = 0;
    auto tri = poligono({{0, 0}, {4, 0}, {0, 3}});
    lc_area_contorno(3, tri.data());
    EXPECT_DOUBLE_EQ(s_areaReal, 6);
    EXPECT_DOUBLE_EQ(s_momentoX, 8);
    EXPECT_DOUBLE_EQ(s_momentoY, 6);
}

TEST_F(Areas, ContornosQueGiranAlReves)
{
    auto horario = poligono({{0.5, 0.5}, {0.5, 3.5}, {3.5, 3.5}, {3.5, 0.5}});
    EXPECT_EQ(termina([&] { lc_area_contorno_losa(4, horario.data(), 1); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("sentido horario"), std::string::npos) << razon;
    auto antihorario = poligono({{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}, {1.5, 2.5}});
    EXPECT_EQ(termina([&] { lc_area_contorno_losa(4, antihorario.data(), 2); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("hueco 2"), std::string::npos) << razon;
}

// s_areaEstimada: three segments of 3 per direction, 18.  With q a cell the
// slab gets A q = 9 q; node (2, 2) gets A q (1/2 + 1/2 + 1/2 + 1/2) / E = q,
// node (1, 1) gets A q (0.5/2 + 1/2) 2 / E = 0.75 q, and the crossing node
// at (0.5, 1) half of its segment of 0.5: A q 0.5 / 2 / E = 0.125 q.
TEST_F(Areas, CargaPropiaRepartidaEntera)
{
    cuadrado();
    s_areaReal = 9;
    s_numHipotesisFrontEstaticas = 2;
    lc_abre_fichero_nudos("/", 0, CIERTO);
    tabla[1] = 0, tabla[2] = 21;
    lc_nudo_t cero;
    memset(&cero, 0, sizeof cero);
    for (uint32_t k = 0; k < 21; k++) lc_graba_nudo(k, &cero);
    // the horizontal pass sets the loads of the nodes it meets, it doesn't add
    cero.carga[0] = cero.carga[1] = 99;
    lc_graba_nudo(12 + 3 + 1, &cero);
    lc_area_estimada(0);
    EXPECT_DOUBLE_EQ(s_areaEstimada, 18);
    const double q[2] = {2.0, -0.5};
    lc_reparte_carga_alineaciones(3, s_pAlinHorz[0], 'H', 0, q);
    lc_reparte_carga_alineaciones(3, s_pAlinVert[0], 'V', 0, q);
    double suma[2] = {0, 0};
    lc_nudo_t r;
    for (uint32_t n = 0; n < 21; n++) {
        lc_lee_nudo(n, &r);
        suma[0] += r.carga[0], suma[1] += r.carga[1];
    }
    EXPECT_NEAR(suma[0], 9 * 2.0, 1e-12);
    EXPECT_NEAR(suma[1], 9 * -0.5, 1e-12);
    lc_lee_nudo(12 + 3 + 1, &r);   // (2, 2)
    EXPECT_DOUBLE_EQ(r.carga[0], 2.0);
    lc_lee_nudo(12, &r);   // (1, 1)
    EXPECT_DOUBLE_EQ(r.carga[0], 0.75 * 2.0);
    lc_lee_nudo(0, &r);   // (0.5, 1)
    EXPECT_DOUBLE_EQ(r.carga[1], 0.125 * -0.5);
}

// A slab no grid line crosses inside: nothing to carry its load.
TEST_F(Areas, LosaMenorQueUnaCeldaSeRechaza)
{
    tabla = prueba_tabla_nudos(0, {0});
    s_numNudosCont[0] = tabla.data();
    auto chica = poligono({{1.2, 1.2}, {1.3, 1.2}, {1.3, 1.3}, {1.2, 1.3}});
    lc_area_contorno_losa(4, chica.data(), 1);
    EXPECT_NEAR(s_areaReal, 0.01, 1e-12);
    lc_area_estimada(0);
    EXPECT_EQ(s_areaEstimada, 0);
    const double q[1] = {1};
    EXPECT_EQ(termina([&] { lc_reparte_carga_alineaciones(0, NULL, 'H', 0, q); }), LC_RECHAZO_DATOS);
    EXPECT_NE(razon.find("demasiado peque"), std::string::npos) << razon;
}

}   // namespace
