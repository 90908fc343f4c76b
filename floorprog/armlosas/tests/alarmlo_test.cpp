// Tests of the order and bundles of an alignment's bar lines: the bundle
// places of nested bars as a table of cases, overlaps, the order's ties,
// insertion of a bar and of a whole bundle, removal and moves.
#include "alarmlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Barra {
    double i, d;            // extent along x
    int16_t agrupacion = 0;
    uint8_t diametro = 0;
    double pataI = 0;
};

fal_t *nueva(const Barra &b)
{
    fal_t *f = new fal_t{};
    f->xgi = b.i, f->xgd = b.d, f->ygi = f->ygd = 1.0;
    f->nAgrupacion = b.agrupacion, f->indDiam = b.diametro, f->pataI = b.pataI;
    return f;
}

// The bars inserted one by one along x and numbered.
fal_t *lista_de(const std::vector<Barra> &barras)
{
    fal_t *l = nullptr;
    for (const Barra &b : barras) l = alarmlo_inserta(nueva(b), l, 0, 1, FALSO, FALSO);
    alarmlo_numera_paquetes(l, 0, 1);
    return l;
}

std::vector<std::pair<double, int>> orden(const fal_t *l)
{
    std::vector<std::pair<double, int>> v;
    for (; l != nullptr; l = l->sig) v.push_back({l->xgi, l->numero_en_paquete});
    return v;
}

TEST(Alarmlo, PlazasEnElPaquete)
{
    struct Caso {
        const char *nombre;
        std::vector<Barra> barras;
        std::vector<std::pair<double, int>> esperado;   // start and place, in list order
    } casos[] = {
        {"tres anidadas", {{1, 3}, {0, 6}, {1.5, 2.5}}, {{0, 1}, {1, 2}, {1.5, 3}}},
        {"la tercera solo en la primera", {{0, 6}, {4, 5}, {1, 3}}, {{0, 1}, {1, 2}, {4, 2}}},
        {"otra agrupacion", {{0, 6, 1}, {1, 3, 2}}, {{0, 1}, {1, 1}}},
        {"seguidas", {{4, 8}, {0, 4}}, {{0, 1}, {4, 1}}},
        {"mismo origen: la larga primero", {{0, 3}, {0, 6}}, {{0, 1}, {0, 2}}},
        {"origenes casi iguales", {{0.00004, 6}, {0, 3}}, {{0.00004, 1}, {0, 2}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fal_t *l = lista_de(c.barras);
        const auto v = orden(l);
        ASSERT_EQ(v.size(), c.esperado.size());
        for (size_t k = 0; k < v.size(); k++) {
            EXPECT_NEAR(v[k].first, c.esperado[k].first, 1e-12) << k;
            EXPECT_EQ(v[k].second, c.esperado[k].second) << k;
        }
        fal_libera_barras(l);
    }
}

// Equal extents: the larger diameter index first, then the longer start
// hook; an identical bar goes after the ones there.
TEST(Alarmlo, DesempatesDelOrden)
{
    fal_t *a = nueva({0, 4, 0, 2}), *b = nueva({0, 4, 0, 3}), *c = nueva({0, 4, 0, 3, 0.2});
    EXPECT_TRUE(alarmlo_barra_antes(b, a, 0, 1, FALSO));
    EXPECT_FALSE(alarmlo_barra_antes(a, b, 0, 1, FALSO));
    EXPECT_TRUE(alarmlo_barra_antes(c, b, 0, 1, FALSO));
    EXPECT_FALSE(alarmlo_barra_antes(b, b, 0, 1, FALSO));
    // by grouping first
    a->nAgrupacion = 1, b->nAgrupacion = 2;
    EXPECT_TRUE(alarmlo_barra_antes(a, b, 0, 1, CIERTO));
    fal_t *l = alarmlo_inserta(a, nullptr, 0, 1, FALSO, FALSO);
    fal_t *igual = nueva({0, 4, 0, 2});
    l = alarmlo_inserta(igual, l, 0, 1, FALSO, FALSO);
    EXPECT_EQ(l, a);
    EXPECT_EQ(a->sig, igual);
    fal_libera_barras(l);
    delete b;
    delete c;
}

TEST(Alarmlo, Solapes)
{
    struct Caso {
        Barra a, b;
        bool solo_contencion, esperado;
    } casos[] = {
        {{0, 4}, {3, 8}, false, false},   // starts past the first's middle, the first ends before the second's
        {{0, 4}, {1.5, 5}, false, true},  // starts by the first's middle
        {{0, 4}, {4, 8}, false, false},   // one after the other
        {{0, 6}, {1, 3}, true, true},     // contained
        {{0, 4}, {1.5, 5}, true, false},
        {{1.5, 5}, {0, 4}, false, true},  // either order
    };
    for (const Caso &c : casos) {
        fal_t *a = nueva(c.a), *b = nueva(c.b);
        EXPECT_EQ(alarmlo_solapan(a, b, 0, 1, c.solo_contencion) != FALSO, c.esperado)
            << c.a.i << "-" << c.a.d << " " << c.b.i << "-" << c.b.d;
        delete a;
        delete b;
    }
}

// Along a turned alignment the abscissae are those of the direction.
TEST(Alarmlo, AlineacionGirada)
{
    const double s = std::sin(0.5), c = std::cos(0.5);
    fal_t *a = new fal_t{}, *b = new fal_t{};
    a->xgi = 0, a->ygi = 0, a->xgd = 6 * c, a->ygd = 6 * s;
    b->xgi = 1 * c, b->ygi = 1 * s, b->xgd = 3 * c, b->ygd = 3 * s;
    fal_t *l = alarmlo_inserta(b, nullptr, s, c, FALSO, FALSO);
    l = alarmlo_inserta(a, l, s, c, FALSO, FALSO);
    alarmlo_numera_paquetes(l, s, c);
    EXPECT_EQ(l, a);
    EXPECT_EQ(b->numero_en_paquete, 2);
    fal_libera_barras(l);
}

// Removing the head renumbers from the second bar; a move keeps the label
// flag and finds the bar its new place; a bundle taken out and put back
// whole passes the bars that are not bundle heads.
TEST(Alarmlo, QuitarMoverEInsertarPaquete)
{
    fal_t *l = lista_de({{0, 6}, {1, 3}, {7, 9}});
    fal_t *segunda = l->sig;
    l = alarmlo_elimina(l, l, 0, 1, FALSO);
    EXPECT_EQ(l, segunda);
    EXPECT_EQ(orden(l), (std::vector<std::pair<double, int>>{{1, 1}, {7, 1}}));
    EXPECT_EQ(alarmlo_anterior(l, l), nullptr);
    EXPECT_EQ(alarmlo_anterior(l, l->sig), l);

    l->con_texto = 1;
    fal_t *movida = l;
    l = alarmlo_mueve(movida, l, 7.5, 1, 8.5, 1, 0, 0, 0, 1, FALSO);
    EXPECT_EQ(orden(l), (std::vector<std::pair<double, int>>{{7, 1}, {7.5, 2}}));
    EXPECT_EQ(movida->con_texto, 1);

    // the bundle [7, 9] with [7.5, 8.5] out, put back before a bar at 10
    fal_t *otra = alarmlo_coloca(new fal_t{}, nullptr, 10, 1, 11, 1, 0, 0, 0, 1, FALSO);
    fal_t *paquete = l;   // the two bars chained
    l = alarmlo_inserta(paquete, otra, 0, 1, FALSO, CIERTO);
    alarmlo_numera_paquetes(l, 0, 1);
    EXPECT_EQ(orden(l), (std::vector<std::pair<double, int>>{{7, 1}, {7.5, 2}, {10, 1}}));
    fal_libera_barras(l);
}

}  // namespace
