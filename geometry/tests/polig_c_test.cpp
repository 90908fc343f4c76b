// Tests of the bare polygon functions and of the ear-clipping triangulation.
//
// The triangulation is checked by what a caller relies on: n-2 triangles of
// valid, distinct indices, each counter-clockwise with a real area and its
// centroid inside the polygon, adding up to the polygon's area.  The shapes
// are the ones that stress the ear walk: concave corners, the deep slots of
// a comb, a spiral band whose ears lie only at its ends, and vertices on a
// straight run.  A second check walks the same polygons with the plain
// diagonal test and expects the very same triangles, so the edge grid that
// speeds up the walk can never change the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "plat_caja.h"
#include "polig_c.h"
#include "polig_c_prv.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;
const double PI = 3.14159265358979323846;

// A polygon array for the length of a test.
class Poligono {
public:
    explicit Poligono(const Puntos &p) : a_(arr_Crear(0, elem_PUNTO2D, 0))
    {
        for (const auto &q : p)
            arr_AnyadirPunto2D(a_, q.first, q.second);
    }
    ~Poligono() { arr_Destruir(a_); }
    Poligono(const Poligono &) = delete;
    Poligono &operator=(const Poligono &) = delete;
    array_t *get() const { return a_; }
    Puntos puntos() const
    {
        Puntos p(arr_GetNumElementos(a_));
        for (uint32_t i = 0; i < p.size(); i++)
            arr_GetPunto2D(a_, i, &p[i].first, &p[i].second);
        return p;
    }

private:
    array_t *a_;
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
    EXPECT_EQ(t.a.size(), t.b.size());
    EXPECT_EQ(t.a.size(), t.c.size());
    arr_Destruir(p1);
    arr_Destruir(p2);
    arr_Destruir(p3);
    return t;
}

double vectorial(const Puntos &p, uint32_t a, uint32_t b, uint32_t c)
{
    return (p[b].first - p[a].first) * (p[c].second - p[a].second) -
           (p[c].first - p[a].first) * (p[b].second - p[a].second);
}

// The ear walk done the slow way, as reference for the grids that prune it:
// the plain diagonal test against the whole polygon and a scan of every
// remaining vertex.
Triangulos triangula_referencia(const Poligono &poli)
{
    const Puntos p = poli.puntos();
    const uint32_t n = (uint32_t)p.size();
    const double signo = polig_calcula_area(poli.get()) >= 0 ? 1.0 : -1.0;
    std::vector<bool> quitado(n, false);
    auto siguiente = [&](uint32_t i) {
        do
            i = (i + 1) % n;
        while (quitado[i]);
        return i;
    };
    auto iguales = [&](uint32_t i, uint32_t j) {
        return SON_IGUALES(p[i].first, p[j].first) && SON_IGUALES(p[i].second, p[j].second);
    };
    auto vacio = [&](uint32_t a, uint32_t b, uint32_t c) {
        for (uint32_t k = 0; k < n; k++) {
            if (quitado[k] || k == a || k == b || k == c || iguales(k, a) || iguales(k, b) ||
                iguales(k, c))
                continue;
            if (signo * vectorial(p, a, b, k) >= 0 && signo * vectorial(p, b, c, k) >= 0 &&
                signo * vectorial(p, c, a, k) >= 0)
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
        if (!estricto && fallos >= std::max(500u, quedan))
            break;
        fallos++;
        segmento_t s = {};
        s.x1 = p[a].first;
        s.y1 = p[a].second;
        s.x2 = p[c].first;
        s.y2 = p[c].second;
        bool oreja = !estricto || (signo * vectorial(p, a, b, c) > 0 && vacio(a, b, c));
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
    if (quedan == 3) {
        t.a.push_back(a);
        t.b.push_back(b);
        t.c.push_back(c);
    }
    return t;
}

double area_triangulo(const Puntos &p, uint32_t a, uint32_t b, uint32_t c)
{
    return ((p[b].first - p[a].first) * (p[c].second - p[a].second) -
            (p[c].first - p[a].first) * (p[b].second - p[a].second)) / 2.0;
}

// Every property a caller relies on, for a counter-clockwise polygon.
void comprueba_triangulacion(const Poligono &poli, const Triangulos &t)
{
    const Puntos p = poli.puntos();
    const uint32_t n = (uint32_t)p.size();
    ASSERT_EQ(t.a.size(), (size_t)n - 2);
    double suma = 0.0;
    for (size_t k = 0; k < t.a.size(); k++) {
        SCOPED_TRACE(testing::Message() << "triangulo " << k << ": " << t.a[k] << " " << t.b[k]
                                        << " " << t.c[k]);
        ASSERT_LT(t.a[k], n);
        ASSERT_LT(t.b[k], n);
        ASSERT_LT(t.c[k], n);
        EXPECT_TRUE(t.a[k] != t.b[k] && t.b[k] != t.c[k] && t.a[k] != t.c[k]);
        const double area = area_triangulo(p, t.a[k], t.b[k], t.c[k]);
        EXPECT_GT(area, AREA_MINIMA);
        suma += area;
        const double cx = (p[t.a[k]].first + p[t.b[k]].first + p[t.c[k]].first) / 3.0;
        const double cy = (p[t.a[k]].second + p[t.b[k]].second + p[t.c[k]].second) / 3.0;
        EXPECT_EQ(polig_situacion_punto(poli.get(), cx, cy), LC_PUNTO_DENTRO);
    }
    EXPECT_NEAR(suma, polig_calcula_area(poli.get()), 1e-9 * std::max(1.0, suma));
}

// --- shapes ---

Puntos regular(int n, double r)
{
    Puntos p;
    for (int i = 0; i < n; i++)
        p.push_back({r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n)});
    return p;
}

// The placeholder catalog, from which reports take their labels.
class PoligC : public PruebaCatalogo {
protected:
    PoligC() : PruebaCatalogo(2100) {}
};

// ---------------------------------------------------------------------------
// Measures

TEST_F(PoligC, AreaSignoYExtension)
{
    const Puntos sq = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Poligono ccw(sq), cw(Puntos(sq.rbegin(), sq.rend())), dos({{0, 0}, {5, 5}}), vacio({});
    EXPECT_DOUBLE_EQ(polig_calcula_area(ccw.get()), 1.0);
    EXPECT_DOUBLE_EQ(polig_calcula_area(cw.get()), -1.0);
    EXPECT_EQ(polig_calcula_area(dos.get()), 0.0);

    polig_invierte(ccw.get());
    EXPECT_EQ(ccw.puntos(), Puntos(sq.rbegin(), sq.rend()));
    Poligono impar({{0, 0}, {1, 0}, {2, 0}});
    polig_invierte(impar.get());
    EXPECT_EQ(impar.puntos(), (Puntos{{2, 0}, {1, 0}, {0, 0}}));

    double x0 = 9, y0 = 9, x1 = 9, y1 = 9;
    Poligono p({{3, -1}, {-2, 4}, {5, 2}});
    polig_limites(p.get(), &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, -2.0);
    EXPECT_EQ(y0, -1.0);
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(y1, 4.0);
    polig_limites(vacio.get(), &x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(y1, 0.0);
    polig_limites(p.get(), NULL, NULL, &x1, NULL);   // the outputs are optional
    EXPECT_EQ(x1, 5.0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, SituacionYDistanciaDeUnPunto)
{
    Poligono p({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    struct Caso {
        double x, y;
        int situacion;
        double distancia;
    };
    const Caso casos[] = {
        {1, 1, LC_PUNTO_DENTRO, 1.0},
        {3, 3, PUNTO_EXTERIOR, 1.0},         // in the L's notch
        {2, 3, LC_PUNTO_FRONTERA, 0.0},      // on the inner vertical side
        {0, 0, LC_PUNTO_FRONTERA, 0.0},      // vertex 0
        {0.00004, 0, LC_PUNTO_FRONTERA, 0.00004},   // next to vertex 0: that distance
        {1, -0.00003, PUNTO_EXTERIOR, 0.0},  // within the tolerance of an edge
        {6, 0, PUNTO_EXTERIOR, 2.0},
        {1, 3.5, LC_PUNTO_DENTRO, 0.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(polig_situacion_punto(p.get(), c.x, c.y), c.situacion);
        EXPECT_NEAR(polig_distancia_punto(p.get(), c.x, c.y), c.distancia, 1e-12);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, PuntosRepetidos)
{
    Poligono sin({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Poligono con({{0, 0}, {1, 0}, {1, 1}, {0.00003, -0.00002}, {0, 1}});
    Poligono casi({{0, 0}, {1, 0}, {1, 1}, {0.00003, 0.0001}, {0, 1}});
    EXPECT_FALSE(polig_tiene_puntos_repetidos(sin.get()));
    EXPECT_TRUE(polig_tiene_puntos_repetidos(con.get()));
    EXPECT_FALSE(polig_tiene_puntos_repetidos(casi.get()));
}

// ---------------------------------------------------------------------------
// Segments

TEST_F(PoligC, CortaSegmentos)
{
    struct Caso {
        const char *nombre;
        double a[4], b[4];
        int cortes_a, cortes_b;
    };
    const Caso casos[] = {
        {"cruce", {0, 0, 2, 2}, {0, 2, 2, 0}, 1, 1},
        {"extremo comun", {0, 0, 2, 0}, {2, 0, 2, 2}, 0, 0},
        {"extremo de b sobre a", {0, 0, 4, 0}, {2, 0, 2, 2}, 1, 0},
        // A crossing within the tolerance of a's end: dropped on a.
        {"cruce junto al extremo", {0, 0, 2, 0}, {1.99998, -1, 1.99998, 1}, 0, 1},
        {"separados", {0, 0, 1, 0}, {0, 1, 1, 1}, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        segmento_t a = {}, b = {};
        a.x1 = c.a[0]; a.y1 = c.a[1]; a.x2 = c.a[2]; a.y2 = c.a[3];
        b.x1 = c.b[0]; b.y1 = c.b[1]; b.x2 = c.b[2]; b.y2 = c.b[3];
        polig_corta_segmentos(&a, &b);
        EXPECT_EQ(a.numcortes, c.cortes_a);
        EXPECT_EQ(b.numcortes, c.cortes_b);
    }
    segmento_t a = {};
    a.x2 = 2; a.y2 = 2;
    segmento_t b = {};
    b.y1 = 2; b.x2 = 2;
    polig_corta_segmentos(&a, &b);
    EXPECT_DOUBLE_EQ(a.x3, 1.0);
    EXPECT_DOUBLE_EQ(a.y3, 1.0);
}

TEST_F(PoligC, DiagonalInteriorYEnBorde)
{
    // An L with a vertex on the middle of its bottom side.
    Poligono ele({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    // A square with a notch from the top reaching across its diagonal 0-2.
    Poligono muesca({{0, 0}, {4, 0}, {4, 4}, {3, 4}, {1.2, 1.0}, {2, 4}, {0, 4}});
    struct Caso {
        const char *nombre;
        const Poligono *p;
        int de, a;
        bool interior;
    };
    const Caso casos[] = {
        {"diagonal por dentro", &ele, 1, 4, true},
        {"a traves del hueco", &ele, 3, 5, false},
        {"hasta el vertice interior", &ele, 0, 4, true},
        {"pasando por el vertice interior", &ele, 2, 6, true},
        {"a lo largo del lado interior", &ele, 1, 5, true},
        {"sobre el lado con vertice intermedio", &ele, 0, 2, false},
        {"centro dentro pero cortando la muesca", &muesca, 0, 2, false},
        {"junto a la muesca", &muesca, 1, 3, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Puntos p = c.p->puntos();
        segmento_t s = {};
        s.x1 = p[c.de].first;
        s.y1 = p[c.de].second;
        s.x2 = p[c.a].first;
        s.y2 = p[c.a].second;
        EXPECT_EQ(polig_diagonal_interior(c.p->get(), &s) != FALSO, c.interior);
    }

    // Along the boundary: an edge splits nothing off, either way round, nor
    // does a segment over collinear vertices; the segment up the inner side
    // of the L, through its reflex vertex, splits it into two
    // counter-clockwise parts.
    EXPECT_FALSE(polig_diagonal_en_borde(ele.get(), 0, 0, 2, 0));
    EXPECT_FALSE(polig_diagonal_en_borde(ele.get(), 2, 0, 0, 0));
    EXPECT_FALSE(polig_diagonal_en_borde(ele.get(), 0, 0, 4, 0));
    EXPECT_TRUE(polig_diagonal_en_borde(ele.get(), 2, 0, 2, 4));
    EXPECT_TRUE(polig_diagonal_en_borde(ele.get(), 2, 4, 2, 0));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// ---------------------------------------------------------------------------
// Cleaning

TEST_F(PoligC, EliminaPicosYAlineados)
{
    struct Caso {
        const char *nombre;
        Puntos entrada, salida;
    };
    const Caso casos[] = {
        {"vertice en medio de un lado", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"aguja que sale de un vertice", {{0, 0}, {2, 0}, {3, -1}, {2, 0}, {2, 2}, {0, 2}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"vertice que se pasa de largo", {{0, 0}, {3, 0}, {2, 0}, {2, 2}, {0, 2}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"aguja en el vertice 0", {{3, -1}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}},
         {{2, 2}, {0, 2}, {0, 0}, {2, 0}}},
        {"aguja al final", {{2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}, {3, -1}},
         {{2, 2}, {0, 2}, {0, 0}, {2, 0}}},
        {"vertice alineado en el cierre", {{1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}},
         {{2, 0}, {2, 2}, {0, 2}, {0, 0}}},
        {"casi alineado se queda", {{0, 0}, {1, -0.001}, {2, 0}, {2, 2}, {0, 2}},
         {{0, 0}, {1, -0.001}, {2, 0}, {2, 2}, {0, 2}}},
        {"vertice repetido", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}},
         {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Poligono p(c.entrada);
        polig_elimina_picos_y_alineados(p.get());
        EXPECT_EQ(p.puntos(), c.salida);
    }

    // A long outline: 3,000 points along the bottom, each tenth with a
    // needle, and the closing side through 1,000 more that wrap round to
    // vertex 0.  Only the corners are left, in their order.
    Puntos largo;
    for (int k = 1; k < 3000; k++) {
        largo.push_back({k / 1000.0, 0.0});
        if (k % 10 == 0) {
            largo.push_back({k / 1000.0, -0.5});
            largo.push_back({k / 1000.0, 0.0});
        }
    }
    largo.push_back({3, 0});
    largo.push_back({3, 2});
    largo.push_back({0, 2});
    for (int k = 1; k <= 1000; k++)
        largo.push_back({0.0, 2.0 - k / 500.0});
    Poligono p(largo);
    polig_elimina_picos_y_alineados(p.get());
    EXPECT_EQ(p.puntos(), (Puntos{{3, 0}, {3, 2}, {0, 2}, {0, 0}}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, InsertaAutocortes)
{
    // A figure eight gets its crossing once after each crossing edge.
    Poligono ocho({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    polig_inserta_autocortes(ocho.get());
    EXPECT_EQ(ocho.puntos(), (Puntos{{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}}));

    // A simple outline stays as it is.
    const Puntos simple = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    Poligono ele(simple);
    polig_inserta_autocortes(ele.get());
    EXPECT_EQ(ele.puntos(), simple);

    // A needle from the left side out through the right one: both of its
    // edges get the crossing (4, 2), and the tip pinched off beyond it goes.
    Poligono aguja({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}, {5, 2}, {0, 2}});
    polig_inserta_autocortes(aguja.get());
    EXPECT_EQ(aguja.puntos(),
              (Puntos{{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}, {4, 2}, {0, 2}}));

    // The same needle through a vertex of the right side: two points in, two
    // out, and still a different outline.
    Poligono por_vertice({{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}, {5, 2}, {0, 2}});
    polig_inserta_autocortes(por_vertice.get());
    EXPECT_EQ(por_vertice.puntos(),
              (Puntos{{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}, {4, 2}, {0, 2}}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, InsertaAutocortesSeParaUnaVezAlPasarDelLimite)
{
    // A {201/10} star crosses itself 1809 times: inserting them all would go
    // far past the limit.  The search reports once, stops, and keeps the
    // crossings found so far.
    Puntos p;
    const int n = 201;
    for (int i = 0; i < n; i++)
        p.push_back({10 * std::cos(2 * PI * 10 * i / n), 10 * std::sin(2 * PI * 10 * i / n)});
    Poligono estrella(p);
    for (int i = 0; i < 5; i++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    polig_inserta_autocortes(estrella.get());
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    const uint32_t quedan = arr_GetNumElementos(estrella.get());
    EXPECT_GT(quedan, (uint32_t)n);
    EXPECT_LE(quedan, (uint32_t)POLIG_MAX_AUTOCORTES + 2);
    // The original vertices are all still there, in order.
    const Puntos r = estrella.puntos();
    size_t k = 0;
    for (const auto &q : r)
        if (k < p.size() && q == p[k])
            k++;
    EXPECT_EQ(k, p.size());
}

TEST_F(PoligC, InsertaAutocortesDeContornosFinosYPequenyos)
{
    // The pairs compared follow the size of the outline's edges: a {201/10}
    // star a hundred times smaller still gets every one of its 1809
    // crossings, and a figure eight of 40,000 short edges (one crossing, at
    // the origin, where its two strands cross at right angles) gets its one
    // crossing after each of the two edges through it, and nothing else.
    Puntos p;
    const int n = 201, paso = 10;
    for (int i = 0; i < n; i++)
        p.push_back({0.1 * std::cos(2 * PI * paso * i / n), 0.1 * std::sin(2 * PI * paso * i / n)});
    Poligono estrella(p);
    polig_inserta_autocortes_sin_limite(estrella.get());
    EXPECT_EQ(estrella.puntos().size(), (size_t)n + 2 * (size_t)n * (paso - 1));

    Puntos ocho;
    const int m = 40000;
    for (int i = 0; i < m; i++) {
        const double t = 2 * PI * (i + 0.5) / m;
        ocho.push_back({std::sin(t), std::sin(t) * std::cos(t)});
    }
    Poligono fino(ocho);
    polig_inserta_autocortes_sin_limite(fino.get());
    const Puntos r = fino.puntos();
    ASSERT_EQ(r.size(), (size_t)m + 2);
    size_t en_el_origen = 0;
    for (const auto &q : r)
        en_el_origen += std::fabs(q.first) < 1e-9 && std::fabs(q.second) < 1e-9;
    EXPECT_EQ(en_el_origen, 2u);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, InsertaAutocortesSinLimiteLosInsertaTodos)
{
    // The same {201/10} star: the form without a limit inserts each of its
    // 1809 crossings after both of its edges, with no report, and each
    // polygon edge gets its 18 crossings in order along it.
    Puntos p;
    const int n = 201, paso = 10;
    for (int i = 0; i < n; i++)
        p.push_back({10 * std::cos(2 * PI * paso * i / n), 10 * std::sin(2 * PI * paso * i / n)});
    Poligono estrella(p);
    polig_inserta_autocortes_sin_limite(estrella.get());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    const Puntos r = estrella.puntos();
    const size_t cruces = (size_t)n * (paso - 1);
    ASSERT_EQ(r.size(), (size_t)n + 2 * cruces);
    const size_t por_lado = 2 * (paso - 1);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        const size_t k = (size_t)i * (por_lado + 1);
        ASSERT_EQ(r[k], p[(size_t)i]);
        const auto &a = p[(size_t)i], &b = p[(size_t)(i + 1) % n];
        double t_antes = 0.0;
        for (size_t c = 1; c <= por_lado; c++) {
            const auto &q = r[k + c];
            // On the edge, and farther along it than the previous one.
            const double lx = b.first - a.first, ly = b.second - a.second;
            const double t = ((q.first - a.first) * lx + (q.second - a.second) * ly) / (lx * lx + ly * ly);
            EXPECT_NEAR((lx * (q.second - a.second) - ly * (q.first - a.first)) / std::hypot(lx, ly), 0.0, 1e-6);
            EXPECT_GT(t, t_antes);
            EXPECT_LT(t, 1.0);
            t_antes = t;
        }
    }

    // Below the limit both forms give the same outline.
    const Puntos ocho = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    Poligono con(ocho), sin(ocho);
    polig_inserta_autocortes(con.get());
    polig_inserta_autocortes_sin_limite(sin.get());
    EXPECT_EQ(sin.puntos(), con.puntos());
}

// ---------------------------------------------------------------------------
// Triangulation

TEST_F(PoligC, TriangulaUnConvexoEnAbanicos)
{
    Poligono hex(regular(6, 1.0));
    const Triangulos t = triangula(hex);
    const Triangulos esperado = {{0, 2, 4, 0}, {1, 3, 5, 2}, {2, 4, 0, 4}};
    EXPECT_EQ(t, esperado);
    comprueba_triangulacion(hex, t);

    Poligono tri({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(triangula(tri), (Triangulos{{0}, {1}, {2}}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, TriangulaCubreElPoligono)
{
    struct Caso {
        const char *nombre;
        Puntos p;
    };
    const Caso casos[] = {
        {"convexo", regular(17, 3.0)},
        {"ele", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}},
        {"muesca en V", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}},
        {"estrella", prueba_estrella(24)},
        {"peine", prueba_peine(12)},
        {"espiral", prueba_espiral(24, 3)},
        {"alineados", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"alineados en un concavo", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {0, 4}, {0, 2}}},
        {"aleatorio", prueba_aleatorio(200, 7)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Poligono p(c.p);
        ASSERT_GT(polig_calcula_area(p.get()), 0.0);
        comprueba_triangulacion(p, triangula(p));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, TriangulaConservaLaOrientacionHoraria)
{
    const Puntos ele = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    Poligono cw(Puntos(ele.rbegin(), ele.rend()));
    const Triangulos t = triangula(cw);
    ASSERT_EQ(t.a.size(), 4u);
    const Puntos p = cw.puntos();
    double suma = 0.0;
    for (size_t k = 0; k < t.a.size(); k++) {
        const double a = area_triangulo(p, t.a[k], t.b[k], t.c[k]);
        EXPECT_LT(a, -AREA_MINIMA);
        suma += a;
    }
    EXPECT_NEAR(suma, polig_calcula_area(cw.get()), 1e-12);
}

TEST_F(PoligC, TriangulaComoLaPruebaDeDiagonalSimple)
{
    const Puntos formas[] = {prueba_estrella(60),      prueba_peine(40),           prueba_espiral(30, 4),
                             prueba_aleatorio(300, 1), prueba_aleatorio(300, 2),  prueba_aleatorio(64, 3),
                             regular(50, 1e3)};
    for (const Puntos &f : formas) {
        Poligono p(f);
        EXPECT_EQ(triangula(p), triangula_referencia(p));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Large polygons reach the edges that a diagonal or its midpoint may meet in
// other ways than small ones (runs of edges by column, the edges right
// across a column summed row by row, a tree of boxes for long diagonals,
// cuts at a diagonal's end known without computing them); the triangles
// stay those of the plain tests, also where vertices lie on straight runs
// and midpoints fall on the outline.
TEST_F(PoligC, TriangulaGrandeComoLaPruebaDeDiagonalSimple)
{
    Puntos partido;   // a comb with the midpoint of every edge as a vertex
    const Puntos base = prueba_peine(120);
    for (size_t i = 0; i < base.size(); i++) {
        const auto &a = base[i], &b = base[(i + 1) % base.size()];
        partido.push_back(a);
        partido.push_back({(a.first + b.first) / 2, (a.second + b.second) / 2});
    }
    const Puntos formas[] = {prueba_estrella(800), prueba_peine(200), prueba_espiral(100, 5), prueba_aleatorio(1000, 4), partido};
    for (const Puntos &f : formas) {
        Poligono p(f);
        EXPECT_EQ(triangula(p), triangula_referencia(p));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Outlines through random points cross themselves everywhere: many
// candidates pass the strict tests only where the diagonal test decides,
// long diagonals among them, and the walk goes on with the diagonal test
// alone.  The reports are answered with Ignore; the triangles are those of
// the plain tests.
TEST_F(PoligC, TriangulaCruzadoComoLaPruebaDeDiagonalSimple)
{
    for (unsigned semilla = 1; semilla <= 3; semilla++) {
        std::mt19937 g(semilla);
        std::uniform_real_distribution<double> u(0.0, 10.0);
        Puntos f;
        for (int i = 0; i < 120; i++)
            f.push_back({u(g), u(g)});
        Poligono p(f);
        Triangulos t, referencia;
        prueba_informes([&] { t = triangula(p); }, 20000);
        prueba_informes([&] { referencia = triangula_referencia(p); }, 20000);
        EXPECT_EQ(t, referencia) << "semilla " << semilla;
    }
}

// A bow tie has no ear at all: the walk would go round for ever.
TEST_F(PoligC, TriangulaSinOrejasAvisaUnaVezYPara)
{
    Poligono lazo({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    for (int i = 0; i < 5; i++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    const Triangulos t = triangula(lazo);
    EXPECT_TRUE(t.a.empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(prueba_cajas_con("cont_seguridad++ < 500"), 1);
}

TEST_F(PoligC, TriangulaSinOrejasParaConAbortar)
{
    Poligono lazo({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_EXIT(triangula(lazo), testing::ExitedWithCode(4), "");
}

TEST_F(PoligC, TriangulaUnPoligonoGrandeHastaElFinal)
{
    // Far more passes than the fixed limit of small polygons.
    Poligono p(prueba_espiral(200, 5, 10.0));
    const Triangulos t = triangula(p);
    comprueba_triangulacion(p, t);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(PoligC, OrdenDePuntosTolerante)
{
    struct caso_t {
        double x1, y1, x2, y2;
        int orden;
    };
    for (const caso_t &c : {caso_t{0, 5, 1, 0, -1}, caso_t{1, 0, 0, 5, 1}, caso_t{1, 0, 1.00004, 1, -1},
                            caso_t{1, 2, 1.00004, 1, 1}, caso_t{1, 1, 1.00004, 1.00004, 0},
                            caso_t{1, 1, 1.0001, 1, -1}}) {
        EXPECT_EQ(polig_compara_puntos(c.x1, c.y1, c.x2, c.y2), c.orden) << c.x1 << " " << c.y1 << " " << c.x2;
        EXPECT_EQ(polig_compara_puntos(c.x2, c.y2, c.x1, c.y1), -c.orden);
    }
}

}   // namespace

// ---------------------------------------------------------------------------
// Many points against one polygon

TEST_F(PoligC, LocalizadorComoLaPosicionDeUnPunto)
{
    // The strip record must answer as the plain crossing count for every
    // point: far off, on vertices and edges, and a hair to either side of
    // an edge, where a side's crossing with the vertical line comes close
    // to the point; on a spiky star, where that line meets hundreds of
    // sides, also far from the origin and at a small scale.
    struct Caso { const char *nombre; double xc, yc, escala; };
    const Caso casos[] = {{"origen", 0.0, 0.0, 1.0},
                          {"lejos", 12345.6, -7654.3, 1.0},
                          {"grande", 0.0, 0.0, 500.0},
                          {"fino", 3.0, 1.0, 0.01}};
    for (const Caso &k : casos) {
        std::mt19937 gen(11);
        std::uniform_real_distribution<double> radio(0.3, 1.0);
        pcp_vertices_t v;
        const int n = 300;
        for (int i = 0; i < n; i++) {
            const double ang = 2.0 * M_PI * i / n, r = radio(gen) * k.escala;
            v.push_back({k.xc + r * std::cos(ang), k.yc + r * std::sin(ang)});
        }
        // Told of many points, the record makes narrower strips: the
        // answers must not change.
        const pcp_localizador_t loc(v), loc_muchos(v, 200000);
        std::vector<pcp_pt_t> puntos;
        std::uniform_real_distribution<double> caja(-1.1, 1.1);
        for (int i = 0; i < 1500; i++)
            puntos.push_back({k.xc + caja(gen) * k.escala, k.yc + caja(gen) * k.escala});
        for (int i = 0; i < n; i++) {
            const pcp_pt_t &P = v[(size_t)i], &Q = v[(size_t)(i + 1) % n];
            puntos.push_back(P);
            const double dx = Q.x - P.x, dy = Q.y - P.y, l = std::hypot(dx, dy);
            for (const double t : {0.5, 0.93})
                for (const double d : {0.0, 5e-7, -5e-7, 1e-4, -1e-4, 3e-4, -3e-4}) {
                    const double h = d * k.escala;
                    puntos.push_back({P.x + t * dx - h * dy / l, P.y + t * dy + h * dx / l});
                }
        }
        int frontera = 0, dentro = 0, fuera = 0;
        for (const pcp_pt_t &q : puntos) {
            const int esperada = lc_posicion_punto(q.x, q.y, &v, (int32_t)v.size(), FALSO, pcp_get_vertice);
            ASSERT_EQ(loc.situacion(q.x, q.y), esperada) << k.nombre << " " << q.x << " " << q.y;
            ASSERT_EQ(loc_muchos.situacion(q.x, q.y), esperada) << k.nombre << " " << q.x << " " << q.y;
            frontera += esperada == LC_PUNTO_FRONTERA;
            dentro += esperada == LC_PUNTO_DENTRO;
            fuera += esperada != LC_PUNTO_FRONTERA && esperada != LC_PUNTO_DENTRO;
        }
        // The table reaches all three answers.
        EXPECT_GT(frontera, 0) << k.nombre;
        EXPECT_GT(dentro, 0) << k.nombre;
        EXPECT_GT(fuera, 0) << k.nombre;
    }
}
