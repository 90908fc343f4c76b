// Tests of the integer convex outline: the outline growing point by point
// (collinear, repeated and interior points, a vertex turning straight, a side
// lengthened along its line), its limits, the inside test on sides and at
// vertices crossed by the ray, and random point sets checked after every
// point against the convex hull computed here by the monotone chain.
#include "velkmath_envolvente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

using P = std::pair<int32_t, int32_t>;
using Lista = std::vector<P>;

Lista vertices(const envolvente_t &e)
{
    Lista l;
    for (int32_t i = 0; i < e.numVertices; i++) l.push_back({e.vertice[i].x, e.vertice[i].y});
    return l;
}

// The same cyclic sequence, whatever vertex it starts at.
bool mismo_ciclo(const Lista &a, const Lista &b)
{
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    for (size_t s = 0; s < a.size(); s++) {
        bool igual = true;
        for (size_t i = 0; i < a.size() && igual; i++) igual = a[(s + i) % a.size()] == b[i];
        if (igual) return true;
    }
    return false;
}

std::string texto(const Lista &l)
{
    std::string t;
    for (const P &p : l) t += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
    return t;
}

// Convex hull, counter-clockwise, without straight vertices.
Lista casco(Lista p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    auto cruz = [](const P &o, const P &a, const P &b) {
        return (int64_t)(a.first - o.first) * (b.second - o.second) -
               (int64_t)(a.second - o.second) * (b.first - o.first);
    };
    Lista h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); i++) {
        while (k >= 2 && cruz(h[k - 2], h[k - 1], p[i]) <= 0) k--;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cruz(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

class Envolvente : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        mt_envolvente_inicializa(&e);
    }
    void TearDown() override
    {
        mt_envolvente_libera(&e);
        PruebaRegistro::TearDown();
        error_desmarca_en_curso();
    }
    void anyade(const Lista &l)
    {
        for (const P &p : l) mt_envolvente_anyade_punto(&e, p.first, p.second);
    }

    envolvente_t e{};
};

TEST_F(Envolvente, VaciaYLiberada)
{
    EXPECT_EQ(e.numVertices, 0);
    EXPECT_EQ(e.vertice, nullptr);
    EXPECT_EQ(e.xmin, INT32_MAX);
    EXPECT_EQ(e.ymin, INT32_MAX);
    EXPECT_EQ(e.xmax, INT32_MIN);
    EXPECT_EQ(e.ymax, INT32_MIN);
    anyade({{3, 4}, {3, 4}});
    EXPECT_EQ(vertices(e), (Lista{{3, 4}}));   // a repeated point is no second vertex
    EXPECT_EQ(e.xmin, 3);
    EXPECT_EQ(e.ymax, 4);
    mt_envolvente_libera(&e);
    EXPECT_EQ(e.numVertices, 0);
    EXPECT_EQ(e.vertice, nullptr);
    EXPECT_EQ(e.xmax, INT32_MIN);
}

TEST_F(Envolvente, CuadradoEnCualquierOrden)
{
    Lista cuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::sort(cuadrado.begin(), cuadrado.end());
    do {
        mt_envolvente_libera(&e);
        anyade(cuadrado);
        EXPECT_TRUE(mismo_ciclo(vertices(e), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}))
            << texto(cuadrado) << " -> " << texto(vertices(e));
        const Lista antes = vertices(e);
        anyade({{5, 5}, {5, 0}, {10, 3}, {0, 0}});   // inside, on sides, on a vertex
        EXPECT_EQ(vertices(e), antes);
    } while (std::next_permutation(cuadrado.begin(), cuadrado.end()));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Envolvente, PuntosAlineados)
{
    const struct {
        Lista puntos, resultado;
        const char *caso;
    } casos[] = {
        {{{0, 0}, {10, 0}, {20, 0}}, {{0, 0}, {20, 0}}, "mas alla del final"},
        {{{10, 0}, {20, 0}, {0, 0}}, {{0, 0}, {20, 0}}, "antes del principio"},
        {{{0, 0}, {20, 0}, {10, 0}, {0, 0}, {20, 0}}, {{0, 0}, {20, 0}}, "entre y repetidos"},
        {{{0, 0}, {10, 0}, {5, 5}}, {{0, 0}, {10, 0}, {5, 5}}, "a la izquierda"},
        {{{0, 0}, {10, 0}, {5, -5}}, {{0, 0}, {5, -5}, {10, 0}}, "a la derecha: antihorario"},
        {{{0, 0}, {10, 0}, {10, 10}, {20, 20}}, {{0, 0}, {10, 0}, {20, 20}}, "vertice que queda recto"},
    };
    for (const auto &c : casos) {
        mt_envolvente_libera(&e);
        anyade(c.puntos);
        EXPECT_EQ(vertices(e), c.resultado) << c.caso << ": " << texto(vertices(e));
    }
}

TEST_F(Envolvente, LadoVerticalSeAlargaYLosLimitesNoMenguan)
{
    // The side (10,0)-(10,10) lengthened downwards by a point on its line.
    anyade({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    mt_envolvente_anyade_punto(&e, 10, -5);
    EXPECT_TRUE(mismo_ciclo(vertices(e), {{0, 0}, {10, -5}, {10, 10}, {0, 10}})) << texto(vertices(e));
    // And upwards.
    mt_envolvente_anyade_punto(&e, 10, 15);
    EXPECT_TRUE(mismo_ciclo(vertices(e), {{0, 0}, {10, -5}, {10, 15}, {0, 10}})) << texto(vertices(e));
    // A far point swallows (10, 15); the limits still hold it and (10, -5).
    mt_envolvente_anyade_punto(&e, 40, 40);
    const Lista v = vertices(e);
    EXPECT_EQ(std::count(v.begin(), v.end(), P{10, 15}), 0) << texto(v);
    EXPECT_EQ(e.xmin, 0);
    EXPECT_EQ(e.ymin, -5);
    EXPECT_EQ(e.xmax, 40);
    EXPECT_EQ(e.ymax, 40);
    EXPECT_TRUE(mismo_ciclo(v, casco({{0, 0}, {10, -5}, {10, 15}, {0, 10}, {40, 40}}))) << texto(v);

    // Widening the limits alone touches no vertex.
    mt_envolvente_amplia_limites(-100, 200, &e);
    EXPECT_EQ(e.xmin, -100);
    EXPECT_EQ(e.ymax, 200);
    EXPECT_EQ(vertices(e), v);
}

TEST_F(Envolvente, PuntoEnEnvolvente)
{
    anyade({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const struct {
        int32_t x, y;
        BOOL dentro;
    } cuadrado[] = {{5, 5, 1}, {10, 15, 0}, {5, 0, 1}, {0, 7, 1}, {10, 10, 1}, {10, 4, 1},
                    {11, 5, 0}, {-1, 5, 0}};
    for (const auto &c : cuadrado)
        EXPECT_EQ(mt_punto_en_envolvente(c.x, c.y, &e), c.dentro) << c.x << "," << c.y;

    // A diamond: rays through its lower vertex, a touch at its sides' ends,
    // points on slanted sides; the limits are widened beyond the outline.
    mt_envolvente_libera(&e);
    anyade({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    mt_envolvente_amplia_limites(-20, -20, &e);
    const struct {
        int32_t x, y;
        BOOL dentro;
    } rombo[] = {{5, 5, 1}, {5, 9, 1}, {5, -3, 0}, {2, 4, 1}, {1, 4, 1}, {2, 1, 0}, {0, 0, 0},
                 {8, 2, 0}, {9, 4, 1}, {3, 8, 1}, {0, 4, 0}, {-5, 5, 0}};
    for (const auto &c : rombo)
        EXPECT_EQ(mt_punto_en_envolvente(c.x, c.y, &e), c.dentro) << c.x << "," << c.y;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Envolvente, PosicionContraUnLado)
{
    const vertice_envolvente_t a = {0, 0}, b = {10, 0};
    const struct {
        int32_t x, y;
        int16_t pos;
    } casos[] = {{-1, 0, ENV_ANTES}, {0, 0, ENV_ENTRE}, {5, 0, ENV_ENTRE}, {10, 0, ENV_DESPUES},
                 {11, 0, ENV_DESPUES}, {5, 1, ENV_IZQUIERDA}, {5, -1, ENV_DERECHA}};
    for (const auto &c : casos) EXPECT_EQ(mt_posicion_punto_lado(c.x, c.y, &a, &b), c.pos) << c.x << "," << c.y;
}

// Coordinates up to 30 keep every hull angle at least 1e-4 off a straight
// one, beyond the rounding of the angle test, so the outline is exactly the
// hull; the wide range checks the arithmetic on large coordinates.
TEST_F(Envolvente, PuntosAlAzarDanElCascoConvexo)
{
    std::mt19937 gen(20240611);
    for (int conjunto = 0; conjunto < 300; conjunto++) {
        mt_envolvente_libera(&e);
        const int rango = conjunto % 3 == 0 ? 4 : (conjunto % 3 == 1 ? 30 : 20000);
        std::uniform_int_distribution<int32_t> d(-rango, rango);
        Lista puestos;
        const int n = 3 + conjunto % 25;
        for (int k = 0; k < n; k++) {
            P p{d(gen), d(gen)};
            if (conjunto % 7 == 0) p.second = -2 * p.first;   // all on one line
            puestos.push_back(p);
            mt_envolvente_anyade_punto(&e, p.first, p.second);
            const Lista esperado = casco(puestos), obtenido = vertices(e);
            ASSERT_TRUE(mismo_ciclo(obtenido, esperado))
                << "puntos " << texto(puestos) << "\n  envolvente " << texto(obtenido)
                << "\n  casco " << texto(esperado);
            if (e.numVertices >= 3) {
                for (const P &q : puestos)
                    ASSERT_EQ(mt_punto_en_envolvente(q.first, q.second, &e), 1) << texto(puestos);
            }
            for (const P &q : obtenido) {
                EXPECT_TRUE(q.first >= e.xmin && q.first <= e.xmax && q.second >= e.ymin &&
                            q.second <= e.ymax);
            }
        }
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Envolvente, ComprobacionesDeIndices)
{
    anyade({{0, 0}, {10, 0}, {5, 5}});
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    mt_envolvente_quita_vertice(1, &e);   // only 3 vertices: reported
    EXPECT_NE(registro().find("\"pol->numVertices > 3\""), std::string::npos);
    mt_envolvente_libera(&e);
    anyade({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    mt_envolvente_quita_vertice(4, &e);
    EXPECT_EQ(e.numVertices, 4);
    EXPECT_NE(registro().find("\"vert >= 0 && vert < pol->numVertices\""), std::string::npos);
    EXPECT_EQ(mt_envolvente_siguiente(7, &e), 0);
    EXPECT_NE(registro().find("\"i >= 0 && i < pol->numVertices\""), std::string::npos);
    EXPECT_EQ(mt_envolvente_siguiente(3, &e), 0);
    EXPECT_EQ(mt_envolvente_anterior(0, &e), 3);
}

}  // namespace
