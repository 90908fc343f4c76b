// Tests of the sorted search of equal pairs the table editors' checks use:
// for the form of each check (exact ratios of flat-slab groups and waffle
// lines; ratios within the precision of waffle groups and drop-panel lines;
// equal ratio with meeting depths of flat-slab lines; both faces' ratios
// with meeting thicknesses of wall lines) a table of cases and random
// tables, each answered as the scan of every pair below answers it.  The
// one-way lines' search is tested with its editor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "convers.h"
#include "dgtcomun.h"

namespace {

using par_t = std::pair<int, int>;
const par_t NINGUNO = {USHRT_MAX, USHRT_MAX};
const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// The reference: every pair, i ascending and then j ascending.
template <class F>
par_t por_pares(size_t n, F igual)
{
    for (size_t i = 0; i < n; i++)
        for (size_t j = i + 1; j < n; j++)
            if (igual((uint16_t)i, (uint16_t)j)) return {(int)i, (int)j};
    return NINGUNO;
}

par_t respuesta(BOOL hallado, uint16_t i, uint16_t j)
{
    EXPECT_EQ(hallado != FALSO, i != USHRT_MAX);
    return {i, j};
}

// One key, exact or within the precision.
par_t ordenado_1d(const std::vector<double> &c, bool tolerante)
{
    auto menor = [&](uint16_t a, uint16_t b) { return dgtcomun_menor_real(c[a], c[b]); };
    auto igual = [&](uint16_t a, uint16_t b) { return tolerante ? prec_son_iguales(c[a], c[b]) != FALSO : c[a] == c[b]; };
    uint16_t i, j;
    const BOOL h = dgtcomun_primer_par_igual((uint16_t)c.size(), menor, igual, igual, &i, &j);
    return respuesta(h, i, j);
}
par_t referencia_1d(const std::vector<double> &c, bool tolerante)
{
    return por_pares(c.size(), [&](uint16_t a, uint16_t b) {
        return tolerante ? prec_son_iguales(c[a], c[b]) != FALSO : c[a] == c[b];
    });
}

// A line of the depth checks: one or two ratios and a depth range.
struct tramo_t {
    double c1, c2, desde, hasta;
};
par_t ordenado_solapado(const std::vector<tramo_t> &v)
{
    std::vector<double> d, h;
    for (const tramo_t &t : v) {
        d.push_back(t.desde);
        h.push_back(t.hasta);
    }
    auto menor = [&](uint16_t a, uint16_t b) {
        if (dgtcomun_menor_real(v[a].c1, v[b].c1)) return true;
        if (dgtcomun_menor_real(v[b].c1, v[a].c1)) return false;
        return dgtcomun_menor_real(v[a].c2, v[b].c2);
    };
    uint16_t i, j;
    const BOOL r = dgtcomun_primer_par_solapado((uint16_t)v.size(), menor, d.data(), h.data(), &i, &j);
    return respuesta(r, i, j);
}
par_t referencia_solapado(const std::vector<tramo_t> &v)
{
    return por_pares(v.size(), [&](uint16_t a, uint16_t b) {
        return v[a].c1 == v[b].c1 && v[a].c2 == v[b].c2 && v[a].desde <= v[b].hasta && v[a].hasta >= v[b].desde;
    });
}

const double P = 1e-5;   // the precision of the prec_ comparisons

TEST(ParesIguales, UnaClave)
{
    prec_pon_precision(P);
    const struct {
        const char *nombre;
        std::vector<double> c;
        bool tolerante;
        par_t par;
    } casos[] = {
        {"vacia", {}, false, NINGUNO},
        {"una", {1.0}, false, NINGUNO},
        {"distintas", {3.0, 1.0, 2.0}, false, NINGUNO},
        {"un par", {3.0, 1.0, 2.0, 1.0}, false, {1, 3}},
        {"varios pares: el de i menor", {5.0, 4.0, 3.0, 3.0, 4.0, 5.0}, false, {0, 5}},
        {"un trio: sus dos primeras", {2.0, 7.0, 2.0, 2.0}, false, {0, 2}},
        {"el par de i menor aunque su j sea mayor", {1.0, 2.0, 2.0, 1.0}, false, {0, 3}},
        {"ceros con signo", {0.0, -0.0}, false, {0, 1}},
        {"NaN no es igual", {NAN_, 1.0, NAN_}, false, NINGUNO},
        {"NaN entre iguales", {NAN_, 1.0, NAN_, 1.0}, false, {1, 3}},
        {"infinitos", {INF, 1.0, INF}, false, {0, 2}},
        {"exactas: por debajo de la precision no son iguales", {1.0, 1.0 + P / 2}, false, NINGUNO},
        {"toleradas: por debajo de la precision", {1.0, 1.0 + P / 2}, true, {0, 1}},
        {"toleradas: en el borde", {0.0, P}, true, {0, 1}},
        {"toleradas: por encima", {0.0, 2 * P}, true, NINGUNO},
        // a chain: 0 ~ 1 and 1 ~ 2, 0 !~ 2
        {"cadena desde el final", {1.0 + 1.2 * P, 1.0 + 0.6 * P, 1.0}, true, {0, 1}},
        {"cadena: el extremo no iguala al otro extremo", {1.0, 1.0 + 1.2 * P, 7.0, 1.0 + 0.6 * P}, true, {0, 3}},
        {"cadena: el primero sin igual posterior", {1.0 + 0.6 * P, 5.0, 1.0 + 1.2 * P, 1.0}, true, {0, 2}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(referencia_1d(c.c, c.tolerante), c.par) << c.nombre;
        EXPECT_EQ(ordenado_1d(c.c, c.tolerante), c.par) << c.nombre;
    }
}

TEST(ParesIguales, UnaClaveAlAzar)
{
    prec_pon_precision(P);
    std::mt19937 azar(78);
    for (int k = 0; k < 3000; k++) {
        const size_t n = azar() % 40;
        const int valores = 1 + (int)(azar() % 60);
        std::vector<double> c(n);
        // steps of 0.4 P: a few exact ties, chains within the precision
        for (double &x : c) x = 1.0 + (double)(azar() % (unsigned)valores) * 0.4 * P;
        for (bool tol : {false, true}) ASSERT_EQ(ordenado_1d(c, tol), referencia_1d(c, tol)) << k << " " << tol;
    }
}

TEST(ParesIguales, CantosQueSeTocan)
{
    const struct {
        const char *nombre;
        std::vector<tramo_t> v;
        par_t par;
    } casos[] = {
        {"vacia", {}, NINGUNO},
        {"misma cuantia, cantos apartados", {{1, 0, 0.1, 0.2}, {1, 0, 0.3, 0.4}}, NINGUNO},
        {"un extremo compartido", {{1, 0, 0.1, 0.2}, {1, 0, 0.2, 0.4}}, {0, 1}},
        {"compartido al reves", {{1, 0, 0.2, 0.4}, {1, 0, 0.1, 0.2}}, {0, 1}},
        {"uno dentro del otro", {{1, 0, 0.0, 9.999}, {2, 0, 0.0, 1.0}, {1, 0, 0.3, 0.4}}, {0, 2}},
        {"cantos iguales, cuantias distintas", {{1, 0, 0.1, 0.2}, {2, 0, 0.1, 0.2}}, NINGUNO},
        {"segunda cuantia distinta", {{1, 1, 0.1, 0.2}, {1, 2, 0.1, 0.2}}, NINGUNO},
        {"la primera linea con pareja gana aunque su pareja venga despues",
         {{1, 0, 0.0, 0.1}, {2, 0, 0.0, 0.1}, {2, 0, 0.1, 0.2}, {1, 0, 0.1, 0.3}}, {0, 3}},
        {"de las parejas de i, la de j menor",
         {{1, 0, 0.2, 0.5}, {1, 0, 0.6, 0.7}, {1, 0, 0.5, 0.9}, {1, 0, 0.0, 0.2}}, {0, 2}},
        {"intervalos seguidos sin tocarse salvo el ultimo",
         {{1, 0, 0.0, 0.1}, {1, 0, 0.2, 0.3}, {1, 0, 0.4, 0.5}, {1, 0, 0.5, 0.6}}, {2, 3}},
        // written with min above max: meets what holds both its ends
        {"invertido que no toca", {{1, 0, 0.5, 0.3}, {1, 0, 0.35, 0.45}}, NINGUNO},
        {"invertido dentro de otro", {{1, 0, 0.5, 0.3}, {1, 0, 0.2, 0.6}}, {0, 1}},
        {"dos invertidos", {{1, 0, 0.5, 0.3}, {1, 0, 0.6, 0.2}}, NINGUNO},
        {"NaN no toca", {{1, 0, NAN_, 0.3}, {1, 0, 0.0, 9.0}, {1, 0, 0.1, NAN_}}, NINGUNO},
        {"sin limites", {{1, 0, -INF, INF}, {1, 0, 5.0, 6.0}}, {0, 1}},
        {"tres iguales", {{1, 0, 0.1, 0.2}, {1, 0, 0.1, 0.2}, {1, 0, 0.1, 0.2}}, {0, 1}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(referencia_solapado(c.v), c.par) << c.nombre;
        EXPECT_EQ(ordenado_solapado(c.v), c.par) << c.nombre;
    }
}

TEST(ParesIguales, CantosQueSeTocanAlAzar)
{
    std::mt19937 azar(7878);
    for (int k = 0; k < 3000; k++) {
        const size_t n = azar() % 40;
        const unsigned cuantias = 1 + azar() % 4, cantos = 2 + azar() % 30;
        std::vector<tramo_t> v(n);
        for (tramo_t &t : v) {
            t.c1 = (double)(azar() % cuantias);
            t.c2 = (double)(azar() % 2);
            t.desde = (double)(azar() % cantos) / 10;
            t.hasta = (double)(azar() % cantos) / 10;   // now and then below desde
            if (azar() % 50 == 0) t.hasta = NAN_;
            if (azar() % 3 != 0 && t.hasta < t.desde) std::swap(t.desde, t.hasta);
        }
        ASSERT_EQ(ordenado_solapado(v), referencia_solapado(v)) << k;
    }
}

// Large tables of one ratio: depths apart (the allowed case), then the
// last range reaching the first.
TEST(ParesIguales, TablasGrandes)
{
    const uint16_t n = 16000;
    std::vector<tramo_t> apartados(n);
    for (uint16_t i = 0; i < n; i++) apartados[i] = {1, 0, (n - i) * 0.01, (n - i) * 0.01 + 0.005};
    EXPECT_EQ(ordenado_solapado(apartados), NINGUNO);
    apartados[n - 1].hasta = apartados[0].desde;
    EXPECT_EQ(ordenado_solapado(apartados), par_t(0, n - 1));
}

}   // namespace
