// The column step on the solver's own files: a cantilever column solved by
// GALEND for its permanent, live and wind hypotheses, its forces written to
// EHP, and the stretch's envelopes built from that file and written to EPP
// as the step does it.  The governing sets are checked against the
// combinations worked by hand from the loads, so that the solver's force
// layout, its signs and the envelope's reading of them agree.
#include "kondra.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <vector>

#include "galend.h"
#include "pilpesim.h"
#include "prueba_coefcomb.h"
#include "prueba_galend.h"
#include "velkio.h"

namespace {

typedef std::vector<std::array<double, 3>> triples_t;

CoefsComb tabla(const std::vector<std::vector<double>> &filas)
{
    CoefsComb t = {};
    t.numero = (uint16_t)filas.size();
    t.numHipTotal = (uint16_t)filas[0].size();
    t.coef = (double *)mem_calloc((size_t)t.numero * t.numHipTotal, sizeof(double));
    for (size_t k = 0; k < filas.size(); k++)
        for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
    return t;
}

triples_t conjunto(FILE *f)
{
    pesimos_t p;
    EXPECT_EQ(pilpesim_lee(&p, f), CIERTO);
    triples_t t;
    for (uint32_t i = 0; i < p.vertices.numero; i++) t.push_back({p.vertices.lista[i].N, p.vertices.lista[i].Mx, p.vertices.lista[i].My});
    pilpesim_libera(&p);
    std::sort(t.begin(), t.end());
    return t;
}

void espera(const triples_t &obtenido, triples_t esperado, const char *caso)
{
    std::sort(esperado.begin(), esperado.end());
    ASSERT_EQ(obtenido.size(), esperado.size()) << caso;
    for (size_t i = 0; i < esperado.size(); i++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(obtenido[i][k], esperado[i][k], 1e-9) << caso << " " << i << " " << k;
}

// A cantilever 3 m, 0.30 x 0.30, fixed at its foot, with four force points
// at 0, 1, 2 and 3 m: 100 down on its head in the permanent hypothesis, 40
// down in the live one, 8 along X at 2.5 m in the wind one.
TEST_F(Modelo, ElPesimoDeUnPilarEsLaCombinacionAMano)
{
    const double Pg = 100, Pq = 40, W = 8, l = 2.5, h = 3;
    F = 3;
    auto carga = [](uint16_t hip, uint16_t codigo, std::initializer_list<double> v) {
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = codigo, c.num_valores = (uint16_t)v.size();
        int i = 0;
        for (double x : v) c.valores[i++] = x;
        return c;
    };
    cargasPilar = {carga(0, 0x203, {-Pg, 0, 0}), carga(1, 0x203, {-Pq, 0, 0}), carga(2, 0x20F, {W, 0, l})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, 0.3, 0.3, 4);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    std::filesystem::create_directories(unidad.en("R"));
    ASSERT_TRUE(gal_graba_resultados(&s, "\\R\\P.DES", "\\R\\P.EHP", NULL, &error)) << error;
    gal_libera(&s);

    // permanent, live, wind, its opposite; three concrete combinations
    datosCalc_t *d = datos_viento();
    CoefsComb t = tabla({{1.35, 1.5, 0., 0.}, {1., 0., 1.5, 0.}, {1., 0., 0., 1.5}});
    std::vector<double> trabajo(6 * 3);
    kondra_pasada_t pasada{};
    pasada.ehp = lc_fopen("\\R\\P.EHP", "rb", "solver_test", __LINE__);
    pasada.epp = lc_fopen("\\R\\P.EPP", "w+b", "solver_test", __LINE__);
    pasada.numHip = 3, pasada.datosCalc = d, pasada.sismo = NULL, pasada.hormigon = &t;
    pasada.esfuerzos = trabajo.data();
    calc_tramo_t tramo{};
    tramo.nudo = 2, tramo.parte = 1, tramo.numPuntosEsf = 4, tramo.posEsfuerzos = 0, tramo.posEnvolventes = -1;
    int32_t arranque = -1;
    ASSERT_EQ(kondra_envolventes_tramo(&pasada, "P1", 0, 1, &tramo, &arranque), CIERTO);
    lc_fclose(pasada.ehp);

    // By hand: 1.35 G + 1.5 Q gives N = 195 and no moment at every point;
    // G + 1.5 W (either sense) gives N = 100 and Mx = 1.5 W (l - z) below
    // the force (the wind along X bends the section across its x
    // dimension), the largest at the foot, 30; the shear 1.5 W = 12 below it.
    // The axial-bending set keeps the two that no other dominates, the
    // shear-torsion set the shear (written as Qx, Qy, T).
    const double N1 = 1.35 * Pg + 1.5 * Pq, Mx = 1.5 * W * l;
    EXPECT_EQ(arranque, 0);
    lc_fseek(pasada.epp, arranque, SEEK_SET);
    espera(conjunto(pasada.epp), {{N1, 0, 0}, {Pg, Mx, 0}}, "arranque");
    ASSERT_GT(tramo.posEnvolventes, 0);
    lc_fseek(pasada.epp, tramo.posEnvolventes, SEEK_SET);
    espera(conjunto(pasada.epp), {{N1, 0, 0}, {Pg, Mx, 0}}, "flexion");
    espera(conjunto(pasada.epp), {{1.5 * W, 0, 0}}, "cortante");
    lc_fclose(pasada.epp);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

}  // namespace
