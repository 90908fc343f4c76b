// The ear-clipping triangulation held to what its callers rely on: the
// triangles cover the polygon exactly once.
//
// For a counter-clockwise polygon of n vertices the walk gives n - 2
// triangles of valid, distinct indices; none turns clockwise, the sum of
// their areas is the polygon's, each lies inside the polygon (its centroid
// inside, none of its sides crossing an edge) and no two overlap.  Inside,
// disjoint and of the same total area, they cover the polygon once.  The
// shapes keep most vertices reflex or near the diagonals tried: stars,
// combs, spirals, runs of vertices on one straight line (turned, so that
// the turns of their corners are rounded and not zero), repeated points.
// Outlines that cross themselves give the same triangles and the same
// reports as the plain walk (the diagonal test against the whole polygon,
// every remaining vertex scanned), written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "polig_c.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;
const double PI = 3.14159265358979323846;

class Poligono {
public:
    explicit Poligono(const Puntos &p) : a_(arr_Crear(0, elem_PUNTO2D, 0)), p_(p)
    {
        for (const auto &q : p)
            arr_AnyadirPunto2D(a_, q.first, q.second);
    }
    ~Poligono() { arr_Destruir(a_); }
    Poligono(const Poligono &) = delete;
    Poligono &operator=(const Poligono &) = delete;
    array_t *get() const { return a_; }
    const Puntos &puntos() const { return p_; }

private:
    array_t *a_;
    Puntos p_;
};

struct Triangulos {
    std::vector<uint32_t> a, b, c;
    bool operator==(const Triangulos &o) const { return a == o.a && b == o.b && c == o.c; }
};

Triangulos triangula(const Poligono &poli)
{
    array_t *p1 = arr_Crear(0, elem_U_LONG, 0);
    array_t *p2 = arr_Crear(0, elem_U_LONG, 0);
    array_t *p3 = arr_Crear(0, elem_U_LONG, 0);
    polig_triangula(poli.get(), p1, p2, p3);
    Triangulos t;
    for (uint32_t i = 0; i < arr_GetNumElementos(p1); i++) {
        t.a.push_back(arr_GetULong(p1, i));
        t.b.push_back(arr_GetULong(p2, i));
        t.c.push_back(arr_GetULong(p3, i));
    }
    arr_Destruir(p1);
    arr_Destruir(p2);
    arr_Destruir(p3);
    return t;
}

typedef std::pair<double, double> Q;

double cruz(const Q &a, const Q &b, const Q &c)
{
    return (b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second);
}

// The plain walk: the diagonal test against the whole polygon for every
// candidate, and every remaining vertex scanned for the strict rounds.
Triangulos triangula_referencia(const Poligono &poli, bool *parado = nullptr)
{
    if (parado != nullptr)
        *parado = false;
    const Puntos &p = poli.puntos();
    const uint32_t n = (uint32_t)p.size();
    const double signo = polig_calcula_area(poli.get()) >= 0 ? 1.0 : -1.0;
    std::vector<bool> quitado(n, false);
    const auto siguiente = [&](uint32_t i) {
        do
            i = (i + 1) % n;
        while (quitado[i]);
        return i;
    };
    const auto iguales = [&](uint32_t i, uint32_t j) {
        return SON_IGUALES(p[i].first, p[j].first) && SON_IGUALES(p[i].second, p[j].second);
    };
    const auto vacio = [&](uint32_t a, uint32_t b, uint32_t c) {
        for (uint32_t k = 0; k < n; k++) {
            if (quitado[k] || k == a || k == b || k == c || iguales(k, a) || iguales(k, b) || iguales(k, c))
                continue;
            if (signo * cruz(p[a], p[b], p[k]) >= 0 && signo * cruz(p[b], p[c], p[k]) >= 0 &&
                signo * cruz(p[c], p[a], p[k]) >= 0)
                return false;
        }
        return true;
    };
    Triangulos t;
    uint32_t a = 0, b = 1, c = 2, quedan = n, fallos = 0;
    bool estricto = true;
    while (quedan > 3) {
        if (estricto && fallos >= quedan) {
            estricto = false;
            fallos = 0;
        }
        if (!estricto && fallos >= std::max(500u, quedan)) {
            if (parado != nullptr)
                *parado = true;
            return t;
        }
        fallos++;
        segmento_t s = {};
        s.x1 = p[a].first;
        s.y1 = p[a].second;
        s.x2 = p[c].first;
        s.y2 = p[c].second;
        const bool oreja = !estricto || (signo * cruz(p[a], p[b], p[c]) > 0 && vacio(a, b, c));
        if (oreja && polig_diagonal_interior(poli.get(), &s)) {
            t.a.push_back(a);
            t.b.push_back(b);
            t.c.push_back(c);
            quitado[b] = true;
            quedan--;
            fallos = 0;
            estricto = true;
            a = c;
            b = siguiente(a);
            c = siguiente(b);
        } else {
            a = b;
            b = c;
            c = siguiente(c);
        }
    }
    t.a.push_back(a);
    t.b.push_back(b);
    t.c.push_back(c);
    return t;
}

// Whether the open segments a-b and c-d cross (each one's ends strictly on
// either side of the other's line, by more than eps).
bool se_cruzan(const Q &a, const Q &b, const Q &c, const Q &d, double eps)
{
    const double d1 = cruz(c, d, a), d2 = cruz(c, d, b), d3 = cruz(a, b, c), d4 = cruz(a, b, d);
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
           ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Whether two counter-clockwise triangles share interior: no side of either
// separates them (all three corners of the other on its outer side, or on
// it within eps).
bool se_solapan(const Q t[3], const Q u[3], double eps)
{
    const auto separa = [eps](const Q a[3], const Q b[3]) {
        for (int k = 0; k < 3; k++) {
            const Q &p = a[k], &q = a[(k + 1) % 3];
            if (cruz(p, q, b[0]) <= eps && cruz(p, q, b[1]) <= eps && cruz(p, q, b[2]) <= eps)
                return true;
        }
        return false;
    };
    return !separa(t, u) && !separa(u, t);
}

// What breaks an exact cover of a counter-clockwise polygon by the
// triangles, or "" when nothing does.  Triangles of zero area are let
// through only where two corners are one repeated point of the outline.
std::string falla_cobertura(const Poligono &poli, const Triangulos &t)
{
    const Puntos &p = poli.puntos();
    const uint32_t n = (uint32_t)p.size();
    if (t.a.size() != (size_t)n - 2 || t.b.size() != t.a.size() || t.c.size() != t.a.size())
        return "not n - 2 triangles";
    double escala = 0.0;
    for (const Q &q : p)
        escala = std::max({escala, std::fabs(q.first), std::fabs(q.second)});
    const double eps = 1e-12 * escala * escala;
    double suma = 0.0;
    std::vector<std::array<Q, 3>> llenos;
    for (size_t k = 0; k < t.a.size(); k++) {
        const std::string cual = "triangle " + std::to_string(k) + " (" + std::to_string(t.a[k]) + " " +
                                 std::to_string(t.b[k]) + " " + std::to_string(t.c[k]) + "): ";
        if (t.a[k] >= n || t.b[k] >= n || t.c[k] >= n || t.a[k] == t.b[k] || t.b[k] == t.c[k] || t.a[k] == t.c[k])
            return cual + "bad indices";
        const Q &a = p[t.a[k]], &b = p[t.b[k]], &c = p[t.c[k]];
        const double area = cruz(a, b, c) / 2.0;
        suma += area;
        if (a == b || b == c || a == c) {
            if (area != 0.0)
                return cual + "repeated corner with area";
            continue;
        }
        if (!(area > 0.0))
            return cual + "clockwise or flat";
        const double cx = (a.first + b.first + c.first) / 3.0, cy = (a.second + b.second + c.second) / 3.0;
        if (polig_situacion_punto(poli.get(), cx, cy) != LC_PUNTO_DENTRO)
            return cual + "centroid outside";
        for (uint32_t e = 0; e < n; e++) {
            const Q &q1 = p[e], &q2 = p[(e + 1) % n];
            if (se_cruzan(a, b, q1, q2, eps) || se_cruzan(b, c, q1, q2, eps) || se_cruzan(c, a, q1, q2, eps))
                return cual + "a side crosses edge " + std::to_string(e);
        }
        llenos.push_back({a, b, c});
    }
    const double area = polig_calcula_area(poli.get());
    if (std::fabs(suma - area) > 1e-9 * std::max(1.0, std::fabs(area)))
        return "areas sum to " + std::to_string(suma) + ", not " + std::to_string(area);
    const auto caja = [](const std::array<Q, 3> &u) {
        return std::array<double, 4>{std::min({u[0].first, u[1].first, u[2].first}),
                                     std::max({u[0].first, u[1].first, u[2].first}),
                                     std::min({u[0].second, u[1].second, u[2].second}),
                                     std::max({u[0].second, u[1].second, u[2].second})};
    };
    for (size_t i = 0; i < llenos.size(); i++)
        for (size_t j = i + 1; j < llenos.size(); j++) {
            const auto u = caja(llenos[i]), w = caja(llenos[j]);
            if (u[1] < w[0] || w[1] < u[0] || u[3] < w[2] || w[3] < u[2])
                continue;
            if (se_solapan(llenos[i].data(), llenos[j].data(), eps))
                return "two triangles overlap";
        }
    return "";
}

void cubre_una_vez(const Poligono &poli, const Triangulos &t, const std::string &nombre)
{
    EXPECT_EQ(falla_cobertura(poli, t), "") << nombre;
}

// The walk gives the triangles and the reports (answered with Ignore) of
// the plain walk; the triangles.
Triangulos como_el_camino_sencillo(const Poligono &p, const std::string &nombre)
{
    Triangulos t, referencia;
    bool parado = false;
    const auto informes = prueba_informes([&] { t = triangula(p); }, 20000);
    const auto esperados = prueba_informes([&] { referencia = triangula_referencia(p, &parado); }, 20000);
    EXPECT_EQ(t, referencia) << nombre;
    // The walk that finds no more ears says so once, and stops.
    EXPECT_EQ(informes.size(), esperados.size() + (parado ? 1 : 0)) << nombre;
    if (parado && !informes.empty()) {
        EXPECT_NE(informes.back().find("cont_seguridad++ < 500"), std::string::npos) << nombre;
    }
    EXPECT_TRUE(informes.size() >= esperados.size() &&
                std::equal(esperados.begin(), esperados.end(), informes.begin()))
        << nombre;
    return t;
}

// --- shapes ---

Puntos gira(const Puntos &p, double angulo)
{
    Puntos r;
    for (const Q &q : p)
        r.push_back({q.first * std::cos(angulo) - q.second * std::sin(angulo),
                     q.first * std::sin(angulo) + q.second * std::cos(angulo)});
    return r;
}

// Every edge of p split into `partes` pieces: runs of vertices on straight lines.
Puntos partido(const Puntos &p, int partes)
{
    Puntos r;
    for (size_t i = 0; i < p.size(); i++) {
        const Q &a = p[i], &b = p[(i + 1) % p.size()];
        for (int k = 0; k < partes; k++)
            r.push_back({a.first + (b.first - a.first) * k / partes, a.second + (b.second - a.second) * k / partes});
    }
    return r;
}

class Triangula : public PruebaCatalogo {
protected:
    Triangula() : PruebaCatalogo(2100) {}
};

// ---------------------------------------------------------------------------

TEST_F(Triangula, LaComprobacionVeUnTrianguloFueraYUnSolape)
{
    // A square cut along the wrong diagonal of its notch: one triangle
    // crosses the notch.
    Poligono muesca({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
    Triangulos malo = {{0, 1, 0}, {1, 2, 3}, {2, 4, 4}};   // (0,1,2) (1,2,4) (0,3,4)
    EXPECT_NE(falla_cobertura(muesca, malo), "");
    Poligono cuadrado({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Triangulos doble = {{0, 0}, {1, 1}, {2, 2}};   // the same triangle twice
    EXPECT_NE(falla_cobertura(cuadrado, doble), "");
    cubre_una_vez(cuadrado, triangula(cuadrado), "square");
}

TEST_F(Triangula, EstrellasPeinesYEspirales)
{
    struct Caso {
        std::string nombre;
        Puntos p;
    };
    std::vector<Caso> casos;
    for (int n : {4, 10, 40, 100, 1000})
        casos.push_back({"star of " + std::to_string(n), prueba_estrella(n)});
    for (int d : {2, 10, 25, 100})
        casos.push_back({"comb of " + std::to_string(d) + " teeth", prueba_peine(d)});
    casos.push_back({"turned comb", gira(prueba_peine(30), 0.3)});
    casos.push_back({"spiral", prueba_espiral(24, 3)});
    casos.push_back({"long spiral", prueba_espiral(60, 6)});
    casos.push_back({"random radii", prueba_aleatorio(600, 9)});
    for (const Caso &c : casos) {
        Poligono p(c.p);
        ASSERT_GT(polig_calcula_area(p.get()), 0.0) << c.nombre;
        const auto informes = prueba_informes([&] { cubre_una_vez(p, triangula(p), c.nombre); });
        EXPECT_TRUE(informes.empty()) << c.nombre;
    }
}

TEST_F(Triangula, VerticesEnLineaRecta)
{
    const Puntos cuadrado = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    const Puntos ele = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    struct Caso {
        std::string nombre;
        Puntos p;
    };
    const Caso casos[] = {
        {"square split in 3", partido(cuadrado, 3)},
        {"square split in 20", partido(cuadrado, 20)},
        {"turned square split in 7", gira(partido(cuadrado, 7), PI / 6)},
        {"L split in 5", partido(ele, 5)},
        {"turned L split in 9", gira(partido(ele, 9), 0.7)},
        {"turned comb split in 2", gira(partido(prueba_peine(12), 2), 1.1)},
        {"star split in 4", partido(prueba_estrella(30), 4)},
    };
    for (const Caso &c : casos) {
        Poligono p(c.p);
        const auto informes = prueba_informes([&] { cubre_una_vez(p, triangula(p), c.nombre); });
        EXPECT_TRUE(informes.empty()) << c.nombre;
    }
}

// Repeated points take the plain tests too, with the reports they gave: the
// diagonal between the two copies of a point has no length, and each time
// it is cut the cut reports it (the plain walk above, which cuts it against
// more edges, reports it more often).
TEST_F(Triangula, PuntosRepetidos)
{
    struct Caso {
        std::string nombre;
        Puntos p;
        size_t informes;
    };
    Puntos estrella_doble;
    const Puntos s = prueba_estrella(60);
    for (size_t i = 0; i < s.size(); i++) {
        estrella_doble.push_back(s[i]);
        if (i % 10 == 3)
            estrella_doble.push_back(s[i]);
    }
    const Caso casos[] = {
        {"square, a corner twice", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, 2},
        {"L, two corners twice", {{0, 0}, {4, 0}, {4, 2}, {4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 4}}, 4},
        {"star, every tenth vertex twice", estrella_doble, 54},
    };
    for (const Caso &c : casos) {
        Poligono p(c.p);
        Triangulos t;
        const auto informes = prueba_informes([&] { t = triangula(p); }, 1000);
        cubre_una_vez(p, t, c.nombre);
        EXPECT_EQ(informes.size(), c.informes) << c.nombre;
        for (const std::string &texto : informes)
            EXPECT_NE(texto.find("mt_parametros_segmento"), std::string::npos) << c.nombre;
    }
}

// Self-crossing outlines take the plain tests: the same triangles and the
// same reports as the plain walk.
TEST_F(Triangula, CruzadosComoElCaminoSencillo)
{
    struct Caso {
        std::string nombre;
        Puntos p;
    };
    std::vector<Caso> casos = {
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
        {"figure eight", {{0, 0}, {2, 0}, {4, 2}, {6, 2}, {6, 0}, {4, 0}, {2, 2}, {0, 2}}},
        {"pentagram", {}},
        {"spike through the opposite side", {{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, -1}, {1, 4}, {0, 4}}},
        {"square with a loop", {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 5}, {3.5, 5}, {3.5, 3}, {0, 4}}},
    };
    for (int k = 0; k < 5; k++)
        casos[2].p.push_back({std::cos(PI / 2 + 4 * PI * k / 5), std::sin(PI / 2 + 4 * PI * k / 5)});
    // Many vertices, so that the sweep must find the one crossing or touch
    // (below and above the size where it keeps its order in a tree).
    Puntos cruzada = prueba_estrella(200);
    cruzada[0] = {-12.0, 0.0};
    casos.push_back({"star with a tip pulled across", cruzada});
    Puntos cruzada_grande = prueba_estrella(800);
    cruzada_grande[400] = {12.0, 0.5};
    casos.push_back({"large star with a tip pulled across", cruzada_grande});
    Puntos tocando = prueba_peine(30);
    tocando[3] = {57.0, 3.5};   // the last tooth's corner on the side of the one before
    casos.push_back({"comb with a corner on an edge", tocando});
    std::mt19937 g(35);
    std::uniform_real_distribution<double> u(0.0, 10.0);
    for (int s = 0; s < 4; s++) {
        Puntos f;
        for (int i = 0; i < 60; i++)
            f.push_back({u(g), u(g)});
        casos.push_back({"random points " + std::to_string(s), f});
    }
    for (const Caso &c : casos) {
        Poligono p(c.p);
        como_el_camino_sencillo(p, c.nombre);
    }
}

}   // namespace
