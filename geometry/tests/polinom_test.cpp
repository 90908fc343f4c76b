// Polynomials: values, derivatives, sums and roots.
#include "polinom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// Tests that expect reports queue Ignore answers and read them back from the
// error log of their own drive; elsewhere a report would end the program.
class Polinomios : public PruebaRegistro {};

std::vector<double> coeficientes(const polinomio_t *p)
{
    return std::vector<double>(p->coefs, p->coefs + p->grado + 1);
}

TEST_F(Polinomios, CreacionConCoeficientesDeMayorAMenorPotencia)
{
    polinomio_t *p = pol_crea_coefs(4, 1., 2., 3., 4., 5.);
    EXPECT_EQ(pol_grado(p), 4);
    EXPECT_EQ(coeficientes(p), (std::vector<double>{5, 4, 3, 2, 1}));
    EXPECT_EQ(pol_coef(p, 3), 2.);
    polinomio_t *copia = pol_copia(p);
    p->coefs[0] = 0.;
    EXPECT_EQ(pol_coef(copia, 0), 5.);
    polinomio_t *cero = pol_crea(99);
    EXPECT_EQ(pol_grado(cero), 99);
    EXPECT_EQ(pol_coef(cero, 99), 0.);
    pol_libera(&p);
    EXPECT_EQ(p, nullptr);
    pol_libera(&copia);
    pol_libera(&cero);
    EXPECT_EQ(registro(), "");
}

TEST_F(Polinomios, ValoresYDerivadas)
{
    polinomio_t *p = pol_crea_coefs(3, 2., -3., 0., 5.);   // 2x^3 - 3x^2 + 5
    struct Caso {
        uint16_t orden;
        double x, valor;
    } casos[] = {
        {0, 0., 5.}, {0, 2., 9.}, {0, -1., 0.}, {0, 0.5, 4.5},
        {1, 2., 12.}, {1, 0., 0.}, {1, -1., 12.},
        {2, 2., 18.}, {2, 0., -6.},   // the x^0 of the quadratic term counts 1 at x = 0
        {3, 2., 12.}, {3, 0., 12.},
        {4, 2., 0.}, {7, 2., 0.},     // orders above the degree
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(pol_valor_derivada(p, c.orden, c.x), c.valor) << "orden " << c.orden << " en " << c.x;
    EXPECT_EQ(pol_valor(p, 2.), 9.);

    polinomio_t *d = pol_derivada(p);
    EXPECT_EQ(coeficientes(d), (std::vector<double>{0, -6, 6}));
    polinomio_t *constante = pol_crea_coefs(0, 7.);
    polinomio_t *dc = pol_derivada(constante);
    EXPECT_EQ(pol_grado(dc), 0);
    EXPECT_EQ(coeficientes(dc), (std::vector<double>{0}));
    for (polinomio_t *q : {p, d, constante, dc}) pol_libera(&q);
}

TEST_F(Polinomios, ValorPorPotenciasCrecientes)
{
    // The leading zero of a storage degree above the true degree changes nothing.
    polinomio_t *p = pol_crea(5);
    p->coefs[0] = -4.;
    p->coefs[2] = 1.;
    EXPECT_EQ(pol_valor(p, 3.), 5.);
    EXPECT_EQ(pol_valor(p, -3.), 5.);
    EXPECT_EQ(pol_valor_derivada(p, 1, 3.), 6.);
    pol_libera(&p);
}

TEST_F(Polinomios, SumaElevaElGradoDeLaBase)
{
    polinomio_t *base = pol_crea_coefs(0, 5.);
    polinomio_t *cuadratica = pol_crea_coefs(2, 1., 0., -4.);
    EXPECT_EQ(pol_suma(base, cuadratica, 2.), base);
    EXPECT_EQ(pol_grado(base), 2);
    EXPECT_EQ(coeficientes(base), (std::vector<double>{5 - 8, 0, 2}));
    polinomio_t *constante = pol_crea_coefs(0, 3.);
    pol_suma(base, constante, 1.);   // a lower degree keeps the base's
    EXPECT_EQ(coeficientes(base), (std::vector<double>{0, 0, 2}));
    for (polinomio_t *q : {base, cuadratica, constante}) pol_libera(&q);
}

TEST_F(Polinomios, Raices)
{
    struct Caso {
        std::vector<double> coefs;   // highest power first
        double x0, tolerancia, raiz, cerca;
    } casos[] = {
        {{1, 0, -4}, 1000., 0.001, 2., 3e-4},
        {{1, 0, -4}, -1000., 0.001, -2., 3e-4},
        {{1, 0, -10, 0, 9}, 1000., 0.001, 3., 1e-4},    // (x^2 - 1)(x^2 - 9)
        {{1, 0, -10, 0, 9}, -1000., 0.001, -3., 1e-4},
        {{1, 0, -1, 0}, 0.5, 1e-12, -1., 0.},           // one Newton step lands on the root
        // From 1 the step to 1.5 crosses the root; the secant point 1.4 and
        // one more step give 99/70 (Newton alone would stop at 17/12).
        {{1, 0, -2}, 1., 0.05, 99. / 70., 1e-12},
        {{2, -3}, 1000., 1e-9, 1.5, 0.},                // degree 1 is solved at once
    };
    for (const Caso &c : casos) {
        polinomio_t *p = pol_crea((uint16_t)(c.coefs.size() - 1));
        for (size_t i = 0; i < c.coefs.size(); i++) p->coefs[c.coefs.size() - 1 - i] = c.coefs[i];
        double x = pol_raiz(p, c.x0, c.tolerancia);
        EXPECT_NEAR(x, c.raiz, c.cerca) << "grado " << p->grado << " desde " << c.x0;
        EXPECT_LT(fabs(pol_valor(p, x)), c.tolerancia);
        pol_libera(&p);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Polinomios, RaicesQueNoSePuedenDarSeInforman)
{
    ignora_informes();
    // A "linear" polynomial without its x term, and a constant: no division
    // by zero, the starting point comes back.
    polinomio_t *lineal = pol_crea_coefs(1, 0., 3.);
    EXPECT_EQ(pol_raiz(lineal, 7., 0.001), 7.);
    EXPECT_EQ(informes("fabs(pol->coefs[1]) > 1e-20"), 1);
    polinomio_t *constante = pol_crea_coefs(0, 3.);
    EXPECT_EQ(pol_raiz(constante, 7., 0.001), 7.);
    EXPECT_EQ(informes("fabs(yp) > 0."), 1);
    // x^2 + 1 has no real root: 101 steps, then the report and the last estimate.
    polinomio_t *sin_raiz = pol_crea_coefs(2, 1., 0., 1.);
    double x = pol_raiz(sin_raiz, 0.5, 1e-6);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(informes("fabs(y) < tolerancia"), 2);   // the constant's and this one
    for (polinomio_t *q : {lineal, constante, sin_raiz}) pol_libera(&q);
}

TEST_F(Polinomios, ComprobacionesDeCreacionYAcceso)
{
    ignora_informes();
    polinomio_t *grande = pol_crea(100);
    EXPECT_EQ(informes("grado < 100"), 1);
    polinomio_t *negativo = pol_crea_coefs(-1);
    EXPECT_EQ(informes("grado >= 0"), 1);
    EXPECT_EQ(pol_grado(negativo), 0);
    polinomio_t *con_nan = pol_crea_coefs(1, NAN, 1.);
    EXPECT_EQ(informes("!_isnan(pol->coefs[i-1])"), 1);
    EXPECT_EQ(pol_coef(con_nan, 2), 0.);
    EXPECT_EQ(informes("grado <= pol->grado"), 1);
    pol_suma(con_nan, negativo, 0.);
    EXPECT_EQ(informes("factor != 0."), 1);
    for (polinomio_t *q : {grande, negativo, con_nan}) pol_libera(&q);
    polinomio_t *nulo = nullptr;
    pol_libera(&nulo);
    EXPECT_EQ(informes("(*pol) != NULL"), 1);
}

}  // namespace
