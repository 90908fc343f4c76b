// Combination coefficient tables, the global-stability amplification of a
// combination, the linear factors standing for the quadratic combination
// of the modes, and the combined efforts of every combination of a type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "combinac.h"
#include "datsismo.h"
#include "obcmbtab.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "prueba_informes.h"
#include "sismocal.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Per-mode data whose correlation of modes i and j is rho(i, j).
struct Modos {
    // Lower triangle by rows: rho[m] holds the correlations of mode m with modes 0 to m, ending in
    // a diagonal of 1. The entries of datos point into these rows, so the rows must live as long
    // as datos is used, and a copied Modos would still point into the rows of the original.
    std::vector<std::vector<double>> rho;
    std::vector<coefpart_datos_modo_t> datos;
    template <class F> Modos(int n, F correlacion) : rho(n), datos(n)
    {
        for (int m = 0; m < n; m++) {
            // The lower mode number is passed first, and the function is not called for the
            // diagonal.
            for (int k = 0; k <= m; k++) rho[m].push_back(k == m ? 1. : correlacion(k, m));
            datos[m] = {};
            // The pointer is taken once the row is complete, because a later push_back could move
            // its storage.
            datos[m].coef_simultaneidad_modo = rho[m].data();
        }
    }
    // Only the lower triangle is stored, so the larger index has to choose the row.
    double r(int i, int j) const { return i > j ? rho[i][j] : rho[j][i]; }
};

// The value the linear factors must reproduce: the sign of the largest
// contribution times the root of the complete quadratic sum with absolute
// cross products.
double cqc(const Modos &m, const std::vector<double> &v)
{
    double suma = 0., mayor = 0.;
    for (size_t i = 0; i < v.size(); i++) {
        // The strict comparison keeps the first of equal magnitudes, so 2, 2, -2 gives a positive
        // sign.
        if (std::fabs(v[i]) > std::fabs(mayor)) mayor = v[i];
        // The double loop counts a cross product twice and the diagonal once. For 3 and -4 the sum
        // is 25 without correlation, giving -5, and 9 + 16 + 24 = 49 with correlation 1, giving
        // -7.
        for (size_t j = 0; j < v.size(); j++) suma += m.r((int)i, (int)j) * std::fabs(v[i] * v[j]);
    }
    return (mayor < 0. ? -1. : 1.) * std::sqrt(suma);
}

// Stability record: gravitational front hypotheses grav, horizontal ones
// horiz, with results: ratio[g][i] of gravitational g to horizontal i.
estab_global_t *estab_simple(double ratio)
{
    // Hypothesis 0 is the gravitational one and hypothesis 1 the wind, matching the order of the
    // factors the tests pass to estab_amplifica. The caller releases the record with estab_libera.
    estab_global_t *e = estab_crea();
    estab_anyade_gravitatoria(e, 0);
    estab_anyade_viento(e, 1, 1.);
    resultados_estab(e, {{ratio}});
    return e;
}

// Builds a table by rows, one combination to a row. The first row fixes the width, so there must
// be at least one row and the others must have the same length. The coefficients are allocated
// here and released with obcmb_libera_coefs_comb.
CoefsComb tabla(const std::vector<std::vector<double>> &filas)
{
    CoefsComb t = {};
    t.numero = (uint16_t)filas.size();
    t.numHipTotal = (uint16_t)filas[0].size();
    t.coef = (double *)mem_calloc(t.numero * t.numHipTotal, sizeof(double));
    for (size_t k = 0; k < filas.size(); k++)
        for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
    return t;
}

}  // namespace

class Linealizacion : public testing::Test {};
class Amplificacion : public PruebaAcciones {};
class TablasCoeficientes : public PruebaAcciones {};
class EsfuerzosCombinados : public PruebaAcciones {};

TEST_F(Linealizacion, LosFactoresReproducenLaCombinacionCuadraticaCompleta)
{
    struct Caso {
        const char *nombre;
        std::vector<double> valores, factores;
        double (*rho)(int, int);
    };
    auto cero = [](int, int) { return 0.; };
    auto uno = [](int, int) { return 1.; };
    // Correlation that fades with the distance between modes: about 0.72 for neighbours and 0.37
    // three modes apart.
    auto cqc30 = [](int i, int j) { return std::exp(-std::fabs(i - j) / 3.); };
    std::vector<double> v30, f30;
    for (int m = 0; m < 30; m++) {
        // Gives contributions of mixed sign whose size tends to fall with the mode number, so the
        // leading mode has to be found among both signs.
        v30.push_back(std::sin(1.7 * m + 0.3) * (30 - m));
        // Factors other than 1 check that the incoming factor is part of the contribution and is
        // not simply overwritten.
        f30.push_back(m % 3 == 0 ? 0.5 : 1.);
    }
    const std::vector<Caso> casos = {
        {"3 y -4 independientes", {3, -4}, {1, 1}, cero},
        {"3 y -4 correlacion 1", {3, -4}, {1, 1}, uno},
        {"iguales", {2, 2, -2}, {1, 1, 1}, cero},
        {"despreciable", {1, 1e-6, 0}, {1, 1, 1}, cero},
        {"30 modos", v30, f30, cqc30},
    };
    for (const Caso &c : casos) {
        const int n = (int)c.valores.size();
        Modos m(n, c.rho);
        // The call rewrites f in place, so it works on a copy and the expected contributions come
        // from the untouched factors of the case.
        std::vector<double> contrib(n), f = c.factores;
        for (int i = 0; i < n; i++) contrib[i] = c.valores[i] * c.factores[i];
        const double r = obcmb_linealiza_modos(c.valores.data(), f.data(), (uint16_t)n, m.datos.data());
        double suma = 0.;
        for (int i = 0; i < n; i++) suma += c.valores[i] * f[i];
        // The tolerance is relative with a small absolute floor. Dropping the mode of 1e-6 changes
        // the root by about 5e-13, which stays well inside it.
        EXPECT_NEAR(r, cqc(m, contrib), 1e-9 * std::fabs(r) + 1e-12) << c.nombre;
        // This is the purpose of the factors: a plain sum of value times new factor must give the
        // quadratic result.
        EXPECT_NEAR(suma, r, 1e-9 * std::fabs(r) + 1e-12) << c.nombre;
    }
    // -4 leads: its factor is 1, the sign goes to the other; 3 (5 - 4) / 3 - ...
    Modos dos(2, cero);
    double v[2] = {3, -4}, f[2] = {1, 1};
    EXPECT_DOUBLE_EQ(obcmb_linealiza_modos(v, f, 2, dos.datos.data()), -5.);
    EXPECT_DOUBLE_EQ(f[1], 1.);
    // The linear sum must reach -5, and -4 * 1 + 3 * f = -5 leaves f = -1/3.
    EXPECT_DOUBLE_EQ(f[0], -1. / 3.);
    // Ties keep the lower mode first: mode 0 keeps factor 1.
    Modos tres(3, cero);
    double vi[3] = {2, 2, -2}, fi[3] = {1, 1, 1};
    obcmb_linealiza_modos(vi, fi, 3, tres.datos.data());
    EXPECT_DOUBLE_EQ(fi[0], 1.);
    // The total is the root of 12, about 3.46, instead of the 6 that three full contributions
    // would add up to, so the later modes must be reduced.
    EXPECT_LT(fi[1], 1.);
    // Negligible modes get factor 0; all negligible: the first keeps 1.
    double vd[3] = {1, 1e-6, 0}, fd[3] = {1, 1, 1};
    obcmb_linealiza_modos(vd, fd, 3, tres.datos.data());
    // The factor of the 1e-6 mode becomes exactly 0, not merely small, hence the exact comparison.
    EXPECT_EQ(std::vector<double>(fd, fd + 3), (std::vector<double>{1, 0, 0}));
    double vz[3] = {0, 0, 0}, fz[3] = {1, 1, 1};
    // With nothing to combine the result is 0, and keeping a factor of 1 on the first mode does
    // not alter the sum.
    EXPECT_EQ(obcmb_linealiza_modos(vz, fz, 3, tres.datos.data()), 0.);
    EXPECT_EQ(std::vector<double>(fz, fz + 3), (std::vector<double>{1, 0, 0}));
}

TEST_F(Linealizacion, ElPesimoDeSeisComponentesEligeSuComponente)
{
    // Indexed by the worst-effort code. Code 0 maximises no component and gives -1, and the rest
    // is not in sequence: code 3 maps to component 1 and the last code to component 3.
    const int esperado[7] = {-1, 0, 2, 1, 4, 5, 3};
    for (int p = 0; p <= ESFP_TORSOR; p++) EXPECT_EQ(obcmb_componente_pesimo(p), esperado[p]) << p;
    // One static front hypothesis, two modes; ESFP_TORSOR reads component 3.
    Modos m(2, [](int, int) { return 0.; });
    // Rows of six components, the static front hypothesis first and the modes after it, so mode 0
    // starts at 6 and mode 1 at 12.
    double esf6[3 * 6] = {};
    esf6[6 + 3] = 3.;
    esf6[12 + 3] = -4.;
    esf6[6 + 0] = 100.;   // another component, not the one maximised
    double factor[3] = {7., 1., 1.};
    obcmb_linealiza_modos_esf6(1, 2, m.datos.data(), esf6, ESFP_TORSOR, factor);
    // The factor array follows the same row order. The 7 of the static hypothesis must survive,
    // since only the modal factors are rewritten.
    EXPECT_DOUBLE_EQ(factor[0], 7.);
    // Component 3 holds 3 and -4 again, so the factors are those of the two-mode case above. Had
    // the 100 of component 0 been read, mode 0 would lead.
    EXPECT_DOUBLE_EQ(factor[1], -1. / 3.);
    EXPECT_DOUBLE_EQ(factor[2], 1.);
}

TEST_F(Linealizacion, MasDeTreintaModosSeRechazanSinTocarLosFactores)
{
    std::vector<double> v(31, 1.), f(31, 1.);
    Modos m(31, [](int, int) { return 0.; });
    // Starts away from 0 so that the 0 returned on refusal can be told from a variable never
    // assigned.
    double r = 1.;
    std::vector<std::string> avisos =
        prueba_informes([&] { r = obcmb_linealiza_modos(v.data(), f.data(), 31, m.datos.data()); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("30"), std::string::npos) << avisos[0];
    EXPECT_EQ(r, 0.);
    EXPECT_EQ(f, std::vector<double>(31, 1.));
}

TEST_F(Amplificacion, ElFactorHorizontalSeDivideEntreUnoMenosTheta)
{
    struct {
        const char *nombre;
        double ratio;
        double factor[2];
        double esperado1;
    } casos[] = {
        {"1.35, 0.1, 1.5", 0.1, {1.35, 1.5}, 1.5 / 0.865},
        {"gravitatoria 0", 0.1, {0., 1.5}, 1.5},
        {"horizontal 0", 0.1, {1.35, 0.}, 0.},
    };
    for (const auto &c : casos) {
        estab_global_t *e = estab_simple(c.ratio);
        double f[2] = {c.factor[0], c.factor[1]};
        estab_amplifica(e, 2, NULL, NULL, f);
        EXPECT_DOUBLE_EQ(f[0], c.factor[0]) << c.nombre;
        EXPECT_DOUBLE_EQ(f[1], c.esperado1) << c.nombre;
        estab_libera(e);
    }
}

TEST_F(Amplificacion, UnTerminoNegativoDejaLaCombinacionSinAmplificarConUnAviso)
{
    for (double f0 : {-1., 1.}) {
        // Both rounds give a product of -0.1, first through a negative factor and then through a
        // negative ratio, so either source of a negative term is covered.
        estab_global_t *e = estab_simple(f0 < 0 ? 0.1 : -0.1);
        double f[2] = {f0, 1.5};
        std::vector<std::string> avisos = prueba_informes([&] { estab_amplifica(e, 2, NULL, NULL, f); });
        EXPECT_EQ(avisos.size(), 1u) << f0;
        EXPECT_EQ(f[1], 1.5) << f0;
        estab_libera(e);
    }
}

TEST_F(Amplificacion, ThetaUnoTerminaElProgramaConElCodigoDos)
{
    // In this style the child process runs the test again from its start instead of continuing
    // from a fork at the statement, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Ratio 1 with a gravitational factor of 1 makes theta 1 and the divisor 1 - theta zero.
    estab_global_t *e = estab_simple(1.);
    double f[2] = {1., 1.5};
    EXPECT_EXIT(
        {
            prueba_omite(16);
            estab_amplifica(e, 2, NULL, NULL, f);
        },
        testing::ExitedWithCode(2), "");
    // The exit happened in the child process, so the parent still owns its record and releases it.
    estab_libera(e);
}

TEST_F(TablasCoeficientes, LaTablaFrontJuntaElVientoYSuContrarioEnSuHipotesis)
{
    // Real columns: permanent, live, wind, opposite wind.
    escribe_libreria("11200000", CMB_HORMIGON, {{1.35, 1.5, 1.5, 0.}, {1., 0., 0., 1.5}, {1., 1., 0., 0.}});
    datosCalc_t *d = datos_viento();
    // Real hypotheses by type: one permanent, one live and two for wind, because the opposite wind
    // counts as a hypothesis of its own here.
    const uint16_t tipos[5] = {1, 1, 2, 0, 0};
    ASSERT_EQ(memcmp(d->numTipos, tipos, sizeof tipos), 0);
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);

    CoefsComb real = {};
    ASSERT_EQ(obcmb_crea_coefs_comb(CMB_HORMIGON, &real), 3);
    EXPECT_EQ(real.numHipTotal, 4);
    EXPECT_EQ(std::vector<double>(real.coef, real.coef + 12),
              (std::vector<double>{1.35, 1.5, 1.5, 0., 1., 0., 0., 1.5, 1., 1., 0., 0.}));
    EXPECT_TRUE(obcmb_tabla_de_datos(d, &real));
    EXPECT_FALSE(obcmb_comb_con_dinamicas(d, &real, 0));
    obcmb_libera_coefs_comb(&real);
    // Releasing also clears the count and the pointer, which lets the same structure be filled
    // again, as is done with front below.
    EXPECT_EQ(real.numero, 0);
    EXPECT_EQ(real.coef, nullptr);

    // Without stability results the rows are not amplified.
    CoefsComb front = {};
    ASSERT_EQ(obcmb_crea_coefs_comb_front(CMB_HORMIGON, d, NULL, &front), 3);
    // The front table has one column fewer than the real one: the opposite wind has no results of
    // its own and shares the wind column.
    EXPECT_EQ(front.numHipTotal, d->numHipotesisFrontEstaticas + d->numModos);
    EXPECT_EQ(std::vector<uint16_t>(front.numHipTipo, front.numHipTipo + 5), (std::vector<uint16_t>{1, 1, 1, 0, 0}));
    // The coefficient of the opposite wind enters with its sign changed, so the second row turns 0
    // and 1.5 into -1.5.
    const std::vector<double> esperado = {1.35, 1.5, 1.5, 1., 0., -1.5, 1., 1., 0.};
    for (size_t i = 0; i < esperado.size(); i++) EXPECT_NEAR(front.coef[i], esperado[i], 1e-12) << i;
    obcmb_libera_coefs_comb(&front);

    // With results the wind column grows by 1 / (1 - theta); theta counts
    // only the gravitational factors of the row.
    resultados_estab(d->estab_global, {{0.1}, {0.2}});
    ASSERT_EQ(obcmb_crea_coefs_comb_front(CMB_HORMIGON, d, NULL, &front), 3);
    // The ratios 0.1 and 0.2 belong to the permanent and live loads: theta = 1.35 * 0.1 + 1.5 *
    // 0.2 = 0.435, and 1.5 grows to about 2.655.
    EXPECT_NEAR(front.coef[2], 1.5 / (1. - 0.135 - 0.3), 1e-12);
    // The live factor of this row is 0, so theta is just 0.1. The sign of the wind does not enter
    // into it.
    EXPECT_NEAR(front.coef[5], -1.5 / (1. - 0.1), 1e-12);
    EXPECT_EQ(front.coef[8], 0.);
    obcmb_libera_coefs_comb(&front);

    // Hypothesis counts of another set: the front table is refused.
    d->numTipos[2] = 1;
    // Together with the line above this keeps the total at four hypotheses, so the refusal has to
    // come from comparing the counts type by type.
    d->numTipos[1] = 2;
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_EQ(obcmb_crea_coefs_comb_front(CMB_HORMIGON, d, NULL, &front), 0); });
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(front.coef, nullptr);
    cmb_Cierra();
    datcalc_libera(d);
}

TEST_F(TablasCoeficientes, UnaTablaRealDeOtroNumeroDeHipotesisSeRechaza)
{
    datosCalc_t *d = datos_viento();
    // Three columns against the four real hypotheses of datos_viento.
    CoefsComb t = tabla({{1., 1., 1.}});
    std::vector<std::string> avisos = prueba_informes([&] { EXPECT_FALSE(obcmb_tabla_de_datos(d, &t)); });
    EXPECT_EQ(avisos.size(), 1u);
    // The 7 and 8 are marks: a refused table must leave both outputs as they were.
    double datos[3 * 2] = {1, 1, 1, 1, 1, 1}, mn = 7., mx = 8.;
    avisos = prueba_informes(
        [&] { EXPECT_FALSE(obcmb_min_max_esfuerzo(d, NULL, 2, datos, &t, 0, &mn, &mx)); });
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(mn, 7.);
    EXPECT_EQ(mx, 8.);
    obcmb_libera_coefs_comb(&t);

    // More than 6 values an entry, or more than 40 solver hypotheses: no
    // entries, after a warning naming the limit.
    CoefsComb r = tabla({{1., 1., 1., 1.}});
    // Seven values for each of the three front hypotheses, one more than an entry can hold.
    std::vector<double> datos7(3 * 7, 1.);
    EsfComb e = {};
    avisos = prueba_informes([&] { obcmb_esfuerzos_combinados(d, NULL, 7, datos7.data(), &r, &e); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("maximo 6"), std::string::npos) << avisos[0];
    EXPECT_EQ(e.numero, 0);
    EXPECT_EQ(e.comb, nullptr);
    // With the three static front hypotheses this makes 41. The array holds far fewer results than
    // that, so the limit has to be checked before any result is read.
    d->numModos = 38;
    avisos = prueba_informes([&] { obcmb_esfuerzos_combinados(d, NULL, 2, datos7.data(), &r, &e); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("maximo 40"), std::string::npos) << avisos[0];
    EXPECT_EQ(e.numero, 0);
    // The modes were only claimed for the check, so the count is put back before the record is
    // released.
    d->numModos = 0;
    obcmb_libera_coefs_comb(&r);
    datcalc_libera(d);
}

TEST_F(EsfuerzosCombinados, CadaCombinacionSumaLosResultadosConSusFactores)
{
    datosCalc_t *d = datos_viento();
    // Front results, two components: permanent, live, wind.
    const double datos[3 * 2] = {10., 1., 4., 2., 3., -1.};
    // Columns are permanent, live, wind and opposite wind. The first row gives 1.35 * 10 + 1.5 * 4
    // + 1 * 3 = 22.5 in component 0.
    CoefsComb t = tabla({{1.35, 1.5, 1., 0.}, {1., 0., 1e-6, 0.}, {1., 0., 0., 1.}, {1., 0.5, 0., 0.}});
    EsfComb e = {};
    obcmb_esfuerzos_combinados(d, NULL, 2, datos, &t, &e);
    ASSERT_EQ(e.numero, 4);   // no dynamic hypotheses: one entry each
    struct {
        double esf0, esf1;
        BOOL viento;
    } esperado[] = {{13.5 + 6. + 3., 1.35 + 3. - 1., CIERTO},
                    {10. + 3e-6, 1. - 1e-6, FALSO},   // 1e-6 does not count as wind
                    {10. - 3., 1. + 1., CIERTO},
                    {12., 2., FALSO}};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(e.comb[k].esf[0], esperado[k].esf0, 1e-12) << k;
        EXPECT_NEAR(e.comb[k].esf[1], esperado[k].esf1, 1e-12) << k;
        EXPECT_EQ(e.comb[k].hayViento, esperado[k].viento) << k;
        EXPECT_FALSE(e.comb[k].haySismo) << k;
    }
    obcmb_libera_esf_comb(&e);
    EXPECT_EQ(e.numero, 0);
    EXPECT_EQ(e.comb, nullptr);

    double mn = 0., mx = 0.;
    // Component 1 takes the values 3.35, 0.999999, 2 and 2 over the four rows, so the extremes
    // come from the first two.
    ASSERT_TRUE(obcmb_min_max_esfuerzo(d, NULL, 2, datos, &t, 1, &mn, &mx));
    EXPECT_NEAR(mn, 1. - 1e-6, 1e-12);
    EXPECT_NEAR(mx, 3.35, 1e-12);

    // 1e-4 does count.
    CoefsComb t2 = tabla({{0., 0., 1e-4, 0.}});
    obcmb_esfuerzos_combinados(d, NULL, 2, datos, &t2, &e);
    ASSERT_EQ(e.numero, 1);
    EXPECT_TRUE(e.comb[0].hayViento);
    obcmb_libera_esf_comb(&e);

    double out[2];
    obcmb_esf_hip_estatica(d, 2, datos, 3, out);   // the opposite wind
    // Real hypothesis 3 has no row in datos: its results are those of the wind, (3, -1), negated.
    EXPECT_EQ(out[0], -3.);
    EXPECT_EQ(out[1], 1.);
    obcmb_libera_coefs_comb(&t);
    obcmb_libera_coefs_comb(&t2);
    datcalc_libera(d);
}

TEST_F(EsfuerzosCombinados, UnaHipotesisHorizontalSeAmplificaPorSuMaximo)
{
    datosCalc_t *d = datos_viento();
    resultados_estab(d->estab_global, {{0.1}, {0.2}});
    std::vector<double> esf6(3 * 6, 1.);
    // One entry for each horizontal hypothesis, not for each real one. The wind and its opposite
    // share this 1.2.
    const double maximo[1] = {1.2};
    struct {
        uint16_t hip;
        std::vector<double> esperado;
    } casos[] = {{2, {1.2, 1, 1, 1.2, 1.2, 1.2}}, {3, {-1.2, -1, -1, -1.2, -1.2, -1.2}}, {0, {1, 1, 1, 1, 1, 1}}};
    for (const auto &c : casos) {
        double r[6] = {};
        obcmb_esf6_hipotesis(r, c.hip, d, NULL, esf6.data(), maximo);
        for (int i = 0; i < 6; i++) EXPECT_NEAR(r[i], c.esperado[i], 1e-12) << c.hip << " " << i;
    }
    // One result for a combination without dynamic hypotheses, flagged by wind.
    CoefsComb t = tabla({{1., 0., 0., 0.}, {0., 0., 1., 0.}});
    double r[6][6];
    // Neither CIERTO nor FALSO, so the check for FALSO below proves that the flag was written.
    BOOL marcas[6] = {7, 7};
    EXPECT_EQ(obcmb_esf6_combinacion(r, marcas, d, NULL, &t, 0, esf6.data()), 1);
    EXPECT_FALSE(marcas[0]);
    EXPECT_EQ(obcmb_esf6_combinacion(r, marcas, d, NULL, &t, 1, esf6.data()), 1);
    EXPECT_TRUE(marcas[0]);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
}

TEST_F(EsfuerzosCombinados, UnaCombinacionConDinamicasDaUnaEntradaPorComponente)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 2);
    ASSERT_EQ(obcmb_numHipRealDinamicas(d), 1);
    ASSERT_EQ(d->numModos, 2);
    // Participation times coefModo gives the modal factors: 2 * 0.5 = 1 for mode 0 and 1 * 0.5 =
    // 0.5 for mode 1.
    d->coefParticipacion->datos_modo[0].Lx = 2.;
    d->coefParticipacion->datos_modo[1].Lx = 1.;
    // Without correlation the quadratic combination is the plain root of the sum of squares used
    // for the expected values.
    d->coefParticipacion->datos_modo[1].coef_simultaneidad_modo[0] = 0.;
    for (uint16_t m = 0; m < 2; m++) d->coefParticipacion->hip[0].modo[m].coefModo = 0.5;
    const uint16_t dinamica = obcmb_hip_real(d, CIERTO, 0);
    // Modal results follow the static front ones, so mode m starts at row F + m.
    const uint16_t F = d->numHipotesisFrontEstaticas;
    // Three components; modes: mode 0 {3, 0, 1}, mode 1 {-4, 1, 0}.
    std::vector<double> datos((F + 2) * 3, 0.);
    datos[0] = 1.;
    const double modos[2][3] = {{3, 0, 1}, {-4, 1, 0}};
    for (int m = 0; m < 2; m++)
        for (int c = 0; c < 3; c++) datos[(F + m) * 3 + c] = modos[m][c];
    std::vector<double> fila0(obcmb_numHipRealTotal(d), 0.), fila1 = fila0;
    fila0[0] = 1.;
    fila1[0] = 1.;
    fila1[dinamica] = 1.;
    CoefsComb t = tabla({fila0, fila1});
    EsfComb e = {};
    obcmb_esfuerzos_combinados(d, s, 3, datos.data(), &t, &e);
    // A dynamic combination yields an entry for each component, in which that component is the one
    // maximised: 1 + 3 here.
    ASSERT_EQ(e.numero, 4);   // one entry, then three
    EXPECT_EQ(e.comb[0].esf[0], 1.);
    // The first combination holds no dynamic hypothesis: it is not seismic.
    EXPECT_FALSE(e.comb[0].haySismo);
    for (int k = 1; k < 4; k++) EXPECT_TRUE(e.comb[k].haySismo) << k;
    // Modal factors p * coefModo: 1 and 0.5; contributions per component.
    for (int p = 0; p < 3; p++) {
        const double v0 = modos[0][p] * 1., v1 = modos[1][p] * 0.5;
        const double mayor = std::fabs(v0) >= std::fabs(v1) ? v0 : v1;
        // For component 0 the contributions are 3 and -2, so the modal part is +3.606, and the
        // permanent load adds 1 to give 4.606. The permanent load is zero in the other components.
        const double esperado = 1. * (p == 0) + (mayor < 0 ? -1. : 1.) * std::sqrt(v0 * v0 + v1 * v1);
        EXPECT_NEAR(e.comb[1 + p].esf[p], esperado, 1e-12) << p;
    }
    obcmb_libera_esf_comb(&e);

    double out[3];
    obcmb_esf_modo_hip_dinamica(d, s, 3, datos.data(), 0, 1, out);
    // The last two indices are hypothesis 0 and mode 1: the mode's results (-4, 1, 0) times 0.5.
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{-2., 0.5, 0.}));

    // The library key counts the dynamic hypothesis with nature 4; the
    // front table spreads it over the modes by p * coefModo (1 and 0.5).
    EXPECT_EQ(d->numTipos[3], 0);
    escribe_libreria("11210000", CMB_HORMIGON, {{1., 0., 0., 0., 2.}, {1., 0., 0., 0., 0.}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    EXPECT_EQ(cmb_GetNHps(), 5);
    CoefsComb front = {};
    ASSERT_EQ(obcmb_crea_coefs_comb_front(CMB_HORMIGON, d, s, &front), 2);
    EXPECT_EQ(std::vector<uint16_t>(front.numHipTipo, front.numHipTipo + 5), (std::vector<uint16_t>{1, 1, 1, 2, 0}));
    // The dynamic coefficient 2 is spread as 2 * 1 and 2 * 0.5 over the last two columns.
    EXPECT_EQ(std::vector<double>(front.coef, front.coef + 10),
              (std::vector<double>{1., 0., 0., 2., 1., 1., 0., 0., 0., 0.}));
    EXPECT_TRUE(obcmb_comb_front_con_modos(d, &front, 0));
    EXPECT_FALSE(obcmb_comb_front_con_modos(d, &front, 1));
    obcmb_libera_coefs_comb(&front);
    cmb_Cierra();

    // All results are zero because only the number of results matters here: six with a dynamic
    // hypothesis, one without.
    std::vector<double> esf6((F + 2) * 6, 0.);
    double r[6][6];
    EXPECT_EQ(obcmb_esf6_combinacion(r, NULL, d, s, &t, 1, esf6.data()), 6);
    EXPECT_EQ(obcmb_esf6_combinacion(r, NULL, d, s, &t, 0, esf6.data()), 1);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
    datsismo_libera(&s);
}

// Wind on front 2 and one amplified mode; the X hypothesis has no
// participation in that mode, the Y hypothesis all of it.
TEST_F(Amplificacion, LosMaximosRecorrenLasCombinacionesDeHormigon)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, CIERTO, 1);
    ASSERT_EQ(obcmb_numHipRealDinamicas(d), 2);
    ASSERT_EQ(sismocal_direccion_hip_dinamica(s, 0), 0);
    // With no participation along X and full participation along Y, the two dynamic hypotheses
    // share one mode but must get different maxima.
    d->coefParticipacion->datos_modo[0].Lx = 0.;
    d->coefParticipacion->datos_modo[0].Ly = 1.;
    for (uint16_t k = 0; k < 2; k++) d->coefParticipacion->hip[k].modo[0].coefModo = 1.;
    estab_global_t *e = d->estab_global;
    ASSERT_EQ(e->numHipotesisGravitatoria, 2);
    ASSERT_EQ(e->numHipotesisViento, 1);
    e->numHipotesisDinamicas = 2;
    e->factorDesplazamientosDinamicas = (double *)mem_calloc(2, sizeof(double));
    e->numModosAmplificar = 1;
    // The zero left by the allocation names mode 0 as the amplified one.
    e->modo = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    resultados_estab(e, {{0.1}, {0.2}});
    e->momentos.modoAmpl = (double *)mem_calloc(1, sizeof(double));
    // Moment ratios of the mode to the permanent and to the live load, in that order.
    const double modo[2] = {0.05, 0.1};
    for (int g = 0; g < 2; g++) {
        e->relacionMomentos.gravitatoria[g].modoAmpl = (double *)mem_calloc(1, sizeof(double));
        e->relacionMomentos.gravitatoria[g].modoAmpl[0] = modo[g];
    }
    // Columns: permanent, live, wind, opposite wind, X, Y.
    escribe_libreria("11220000", CMB_HORMIGON,
                     {{1.35, 1.5, 1.5, 0., 0., 0.}, {1., 0.5, 0., 0., 0., 1.}, {1., 0., 0., 1., 0., 0.}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    double maximo[NUM_MAX_HIP_AMPLIAR];
    // One wind hypothesis and two dynamic ones. The maxima come in that order, wind first.
    ASSERT_EQ(obcmb_factores_ampl_maximos(d, s, maximo), 3);
    // The third row also holds wind, but its theta of 0.1 gives only 1.111 against 1.770 here, so
    // the first row decides.
    EXPECT_NEAR(maximo[0], 1. / (1. - 0.135 - 0.3), 1e-12);   // the first row's wind
    EXPECT_NEAR(maximo[1], 1., 1e-12);                         // no participation: 1
    // The second row is the one that takes Y: 1 * 0.05 + 0.5 * 0.1 = 0.10, which gives 1.111.
    EXPECT_NEAR(maximo[2], 1. / (1. - 0.05 - 0.05), 1e-12);

    // The horizontal hypothesis' static results scale by its maximum.
    std::vector<double> esf6((d->numHipotesisFrontEstaticas + 1) * 6, 1.);
    double r[6];
    obcmb_esf6_hipotesis(r, 2, d, s, esf6.data(), maximo);
    EXPECT_NEAR(r[0], maximo[0], 1e-12);
    EXPECT_NEAR(r[1], 1., 1e-12);

    // Too many amplified hypotheses: refused, the table untouched.
    e->numHipotesisDinamicas = NUM_MAX_HIP_AMPLIAR;
    // Together with the wind the hypotheses now exceed the table by one. The 7 shows that the
    // refusal came before the first write.
    maximo[0] = 7.;
    std::vector<std::string> avisos =
        prueba_informes([&] { EXPECT_EQ(obcmb_factores_ampl_maximos(d, s, maximo), 0); });
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(maximo[0], 7.);
    // The arrays were allocated for two dynamic hypotheses, so the true count returns before the
    // record is released.
    e->numHipotesisDinamicas = 2;
    cmb_Cierra();
    datcalc_libera(d);
    datsismo_libera(&s);
}

// A horizontal hypothesis that no concrete combination takes keeps the
// factor 1 (it was left at 0, below the factor's own floor, and ended the
// program on the check that follows).
TEST_F(Amplificacion, UnaHipotesisQueNingunaCombinacionTomaTieneMaximoUno)
{
    datosCalc_t *d = datos_viento();
    resultados_estab(d->estab_global, {{0.1}, {0.2}});
    escribe_libreria("11200000", CMB_HORMIGON, {{1.35, 1.5, 0., 0.}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    double maximo[NUM_MAX_HIP_AMPLIAR];
    // The wind still has its entry in the count although both of its columns are 0 in the only
    // row.
    ASSERT_EQ(obcmb_factores_ampl_maximos(d, nullptr, maximo), 1);
    EXPECT_EQ(maximo[0], 1.);
    cmb_Cierra();
    datcalc_libera(d);
}
