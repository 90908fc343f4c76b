// Unions of polygons that share edges, checked against a slow reference
// written here.
//
// The reference cuts the plane into horizontal slabs at every vertex height
// of the polygons and at every height where two of their edges cross.
// Inside a slab no edge starts, ends or crosses another, so on every
// horizontal line of it the union is the same run of intervals between the
// same edges: its area is exact by the trapezoid rule.  Intervals of
// neighbouring slabs that overlap along their shared line are one piece,
// and so are the gaps between them: a gap that reaches the outside of the
// polygons is no hole, every other connected gap is one.  The union's rings
// are its pieces and its holes.
//
// The operation under test unites the polygons one by one into an array as
// the floor does (each polygon is united with what the array holds and is
// appended as it is when it joins nothing), and the polygons it leaves must
// cover the same ground with the same pieces and holes, none overlapping
// another: the sum of their areas is the area of the union.  The inputs are
// the two halves of wavy stars and of combs, which share their cut edge, and
// grids of squares, whole or with cells left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "plat_caja.h"
#include "poliar_c.h"
#include "polig_c.h"
#include "prueba_geometria.h"
#include "prueba_unidad.h"

namespace {

typedef prueba_punto_t P;
typedef prueba_poligono_t Puntos;

// ---------------------------------------------------------------------------
// The reference

struct Lado {
    P a, b;
};

double x_en(const Lado &l, double y)
{
    return l.a.x + (l.b.x - l.a.x) * (y - l.a.y) / (l.b.y - l.a.y);
}

struct Tramo {
    double abajo_izq, abajo_dcha, arriba_izq, arriba_dcha;   // x of its ends at the slab's lines
    size_t pieza;
};

struct Union {
    double area = 0.0;
    int piezas = 0, huecos = 0;
};

// Joins the runs of neighbouring slabs that overlap along their shared line;
// returns the parent of every run.
std::vector<size_t> junta(const std::vector<std::vector<Tramo>> &franjas, size_t num)
{
    std::vector<size_t> padre(num);
    std::iota(padre.begin(), padre.end(), 0);
    for (size_t f = 0; f + 1 < franjas.size(); f++)
        for (const Tramo &u : franjas[f])
            for (const Tramo &v : franjas[f + 1])
                if (std::min(u.arriba_dcha, v.abajo_dcha) - std::max(u.arriba_izq, v.abajo_izq) > 1e-12)
                    padre[prueba_raiz(padre, u.pieza)] = prueba_raiz(padre, v.pieza);
    return padre;
}

Union referencia(const std::vector<Puntos> &poligonos)
{
    std::vector<Lado> lados;
    double xmin = HUGE_VAL, xmax = -HUGE_VAL;
    for (const Puntos &p : poligonos)
        for (size_t k = 0; k < p.size(); k++) {
            lados.push_back({p[k], p[(k + 1) % p.size()]});
            xmin = std::min(xmin, p[k].x);
            xmax = std::max(xmax, p[k].x);
        }
    std::vector<double> alturas;
    for (const Lado &l : lados)
        alturas.push_back(l.a.y);
    // Every pair of edges whose boxes meet, by a sweep over x of the boxes.
    std::vector<size_t> por_x(lados.size());
    std::iota(por_x.begin(), por_x.end(), 0);
    const auto x0 = [&](size_t k) { return std::min(lados[k].a.x, lados[k].b.x); };
    const auto x1 = [&](size_t k) { return std::max(lados[k].a.x, lados[k].b.x); };
    std::sort(por_x.begin(), por_x.end(), [&](size_t u, size_t w) { return x0(u) < x0(w); });
    for (size_t ii = 0; ii < por_x.size(); ii++)
        for (size_t jj = ii + 1; jj < por_x.size() && x0(por_x[jj]) <= x1(por_x[ii]); jj++) {
            const size_t i = por_x[ii], j = por_x[jj];
            const P &p1 = lados[i].a, &p2 = lados[i].b, &q1 = lados[j].a, &q2 = lados[j].b;
            if (std::max(p1.y, p2.y) < std::min(q1.y, q2.y) || std::max(q1.y, q2.y) < std::min(p1.y, p2.y))
                continue;
            const double d = (p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x);
            if (d == 0.0)
                continue;
            const double t = ((q1.x - p1.x) * (q2.y - q1.y) - (q1.y - p1.y) * (q2.x - q1.x)) / d;
            const double u = ((q1.x - p1.x) * (p2.y - p1.y) - (q1.y - p1.y) * (p2.x - p1.x)) / d;
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0)
                alturas.push_back(p1.y + t * (p2.y - p1.y));
        }
    std::sort(alturas.begin(), alturas.end());
    alturas.erase(std::unique(alturas.begin(), alturas.end()), alturas.end());

    Union r;
    const Lado fuera_izq = {{xmin - 1.0, 0.0}, {xmin - 1.0, 1.0}};
    const Lado fuera_dcha = {{xmax + 1.0, 0.0}, {xmax + 1.0, 1.0}};
    std::vector<std::vector<Tramo>> llenos, vacios;
    std::vector<char> vacio_exterior;   // whether each gap reaches the outside
    size_t num_llenos = 0;
    for (size_t f = 0; f + 1 < alturas.size(); f++) {
        const double y0 = alturas[f], y1 = alturas[f + 1], ym = (y0 + y1) / 2.0;
        // The intervals of every polygon on the line ym (even-odd), joined.
        std::vector<std::pair<const Lado *, const Lado *>> intervalos;
        size_t base = 0;
        for (const Puntos &p : poligonos) {
            std::vector<std::pair<double, const Lado *>> cortes;
            for (size_t k = 0; k < p.size(); k++) {
                const Lado &l = lados[base + k];
                if ((l.a.y <= ym) != (l.b.y <= ym))
                    cortes.push_back({x_en(l, ym), &l});
            }
            base += p.size();
            std::sort(cortes.begin(), cortes.end(), [](const auto &u, const auto &v) { return u.first < v.first; });
            for (size_t k = 0; k + 1 < cortes.size(); k += 2)
                intervalos.push_back({cortes[k].second, cortes[k + 1].second});
        }
        std::sort(intervalos.begin(), intervalos.end(),
                  [&](const auto &u, const auto &v) { return x_en(*u.first, ym) < x_en(*v.first, ym); });
        std::vector<std::pair<const Lado *, const Lado *>> unidos;
        for (const auto &iv : intervalos) {
            if (!unidos.empty() && x_en(*iv.first, ym) <= x_en(*unidos.back().second, ym)) {
                if (x_en(*iv.second, ym) > x_en(*unidos.back().second, ym))
                    unidos.back().second = iv.second;
            } else {
                unidos.push_back(iv);
            }
        }
        std::vector<Tramo> lleno, vacio;
        std::vector<char> exterior;
        const Lado *izq = &fuera_izq;
        for (size_t k = 0; k <= unidos.size(); k++) {
            const Lado *dcha = k < unidos.size() ? unidos[k].first : &fuera_dcha;
            const auto xl = [&](const Lado *l, double y) { return l == &fuera_izq || l == &fuera_dcha ? l->a.x : x_en(*l, y); };
            vacio.push_back({xl(izq, y0), xl(dcha, y0), xl(izq, y1), xl(dcha, y1), 0});
            exterior.push_back((char)(k == 0 || k == unidos.size()));
            if (k < unidos.size()) {
                const Tramo t = {x_en(*unidos[k].first, y0), x_en(*unidos[k].second, y0),
                                 x_en(*unidos[k].first, y1), x_en(*unidos[k].second, y1), num_llenos++};
                r.area += ((t.abajo_dcha - t.abajo_izq) + (t.arriba_dcha - t.arriba_izq)) / 2.0 * (y1 - y0);
                lleno.push_back(t);
                izq = unidos[k].second;
            }
        }
        llenos.push_back(std::move(lleno));
        vacios.push_back(std::move(vacio));
        vacio_exterior.insert(vacio_exterior.end(), exterior.begin(), exterior.end());
    }
    // Number the gaps, the first and last slabs' all outside.
    size_t num_vacios = 0;
    for (size_t f = 0; f < vacios.size(); f++)
        for (Tramo &t : vacios[f]) {
            if (f == 0 || f + 1 == vacios.size())
                vacio_exterior[num_vacios] = 1;
            t.pieza = num_vacios++;
        }
    std::vector<size_t> padre = junta(llenos, num_llenos);
    for (size_t k = 0; k < num_llenos; k++)
        r.piezas += prueba_raiz(padre, k) == k;
    std::vector<size_t> padre_v = junta(vacios, num_vacios);
    std::vector<char> raiz_exterior(num_vacios, 0);
    for (size_t k = 0; k < num_vacios; k++)
        if (vacio_exterior[k])
            raiz_exterior[prueba_raiz(padre_v, k)] = 1;
    for (size_t k = 0; k < num_vacios; k++)
        r.huecos += prueba_raiz(padre_v, k) == k && !raiz_exterior[k];
    return r;
}

// ---------------------------------------------------------------------------
// The operation

// The polygons united one by one into an array, as the floor does.
std::vector<Puntos> une_todos(const std::vector<Puntos> &entrada, int *informes)
{
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    plat_caja_reinicia();
    for (int k = 0; k < 64; k++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    for (const Puntos &p : entrada) {
        array_t *a = prueba_array_de_poligono(p);
        BOOL anyadido = FALSO;
        poliar_une(r, NULL, a, FALSO, &anyadido);
        if (!anyadido)
            arr_AnyadirPuntero(r, a);
        else
            arr_Destruir(a);
    }
    *informes = plat_caja_num_mostradas();
    plat_caja_reinicia();
    std::vector<Puntos> salida;
    for (uint32_t k = 0; k < arr_GetNumElementos(r); k++)
        salida.push_back(prueba_poligono_de_array((const array_t *)arr_GetPuntero(r, k)));
    arr_DestruirPunteros(r, [](void *p) { arr_Destruir((array_t *)p); });
    return salida;
}

class Union_ : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }
    UnidadPrueba unidad;

    // The union of the inputs against the reference; the polygons left.
    // tol bounds the difference of the areas.
    std::vector<Puntos> compara(const std::vector<Puntos> &entrada, const std::string &nombre,
                                double tol = 1e-9)
    {
        const Union esperada = referencia(entrada);
        int informes = 0;
        const std::vector<Puntos> salida = une_todos(entrada, &informes);
        EXPECT_EQ(informes, 0) << nombre;
        const Union obtenida = referencia(salida);
        double suma = 0.0;
        for (const Puntos &p : salida) {
            EXPECT_GT(prueba_area(p), AREA_MINIMA) << nombre;
            suma += prueba_area(p);
        }
        EXPECT_NEAR(obtenida.area, esperada.area, tol) << nombre;
        EXPECT_NEAR(suma, esperada.area, tol) << nombre << ": the polygons left overlap";
        EXPECT_EQ(obtenida.piezas, esperada.piezas) << nombre;
        EXPECT_EQ(obtenida.huecos, esperada.huecos) << nombre;
        return salida;
    }
};

const double PI = 3.14159265358979323846;

// About n vertices: half a wavy star (upper when signo is 1, lower when -1)
// from (1, 0) round to (-1, 0), closed along the diameter through points
// spaced evenly, the same for both halves but for the rounding of their
// making.
Puntos media_estrella(int n, double signo, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int arco = std::max(n / 2, 2), diametro = std::max(n - arco, 2);
    const double f1 = PI * u(gen), f2 = PI * u(gen);
    Puntos p;
    for (int i = 0; i <= arco; i++) {
        const double ang = PI * i / arco;
        const double r = (i == 0 || i == arco)
                             ? 1.0
                             : 0.2 + 0.7 * (1.0 + 0.2 * std::sin(5.0 * ang + f1) + 0.1 * std::sin(11.0 * ang + f2) +
                                            0.1 * (PI / arco) * u(gen));
        p.push_back({signo * r * std::cos(ang), signo * r * std::sin(ang)});
    }
    for (int k = 1; k < diametro; k++)
        p.push_back({signo * (-1.0 + 2.0 * k / diametro), 0.0});
    return p;
}

// A comb of `dientes` teeth of width 1 and height 4 standing on y = 0 (up)
// or hanging from it (down), its base the segment from 0 to 2 dientes - 1
// split at every tooth's side.
Puntos peine(int dientes, double signo)
{
    Puntos p;
    // The base along y = 0, left to right for the upper comb.
    std::vector<double> base;
    for (int k = 0; k <= 2 * dientes - 1; k++)
        base.push_back(k);
    if (signo > 0) {
        for (double x : base)
            p.push_back({x, 0.0});
        for (int t = dientes - 1; t >= 0; t--) {
            p.push_back({2.0 * t + 1, 5.0});
            p.push_back({2.0 * t, 5.0});
            if (t > 0) {
                p.push_back({2.0 * t, 1.0});
                p.push_back({2.0 * t - 1, 1.0});
            }
        }
    } else {
        for (size_t k = base.size(); k-- > 0;)
            p.push_back({base[k], 0.0});
        for (int t = 0; t < dientes; t++) {
            p.push_back({2.0 * t, -5.0});
            p.push_back({2.0 * t + 1, -5.0});
            if (t + 1 < dientes) {
                p.push_back({2.0 * t + 1, -1.0});
                p.push_back({2.0 * t + 2, -1.0});
            }
        }
    }
    return p;
}

Puntos cuadrado(double x, double y, double lado)
{
    return {{x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}};
}

// ---------------------------------------------------------------------------

TEST_F(Union_, LaReferenciaMideFigurasConocidas)
{
    const Union dos = referencia({cuadrado(0, 0, 1), cuadrado(1, 0, 1)});
    EXPECT_DOUBLE_EQ(dos.area, 2.0);
    EXPECT_EQ(dos.piezas, 1);
    EXPECT_EQ(dos.huecos, 0);
    // A ring of eight squares round a missing one, and a square apart.
    std::vector<Puntos> anillo;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            if (i != 1 || j != 1)
                anillo.push_back(cuadrado(i, j, 1));
    anillo.push_back(cuadrado(5, 5, 1));
    const Union r = referencia(anillo);
    EXPECT_DOUBLE_EQ(r.area, 9.0);
    EXPECT_EQ(r.piezas, 2);
    EXPECT_EQ(r.huecos, 1);
    // Two squares touching at a corner are two pieces.
    EXPECT_EQ(referencia({cuadrado(0, 0, 1), cuadrado(1, 1, 1)}).piezas, 2);
}

TEST_F(Union_, MitadesDeEstrellaQueCompartenSuDiametro)
{
    for (int n : {10, 100, 1000, 4000}) {
        const std::vector<Puntos> mitades = {media_estrella(n, 1.0, 3), media_estrella(n, -1.0, 4)};
        // The outline loses the vertices that lie within 1e-5 of the straight
        // line between their neighbours, and with each a sliver of area.
        const std::vector<Puntos> r = compara(mitades, "star of " + std::to_string(n), 1e-6);
        ASSERT_EQ(r.size(), 1u) << n;
    }
}

TEST_F(Union_, PeinesQueCompartenSuBase)
{
    for (int dientes : {1, 2, 10, 100}) {
        const std::vector<Puntos> r = compara({peine(dientes, 1.0), peine(dientes, -1.0)},
                                              "comb of " + std::to_string(dientes));
        ASSERT_EQ(r.size(), 1u) << dientes;
        // Only the corners of the teeth and the slots are left: the base's
        // points go, and so do its ends, on the straight sides.
        EXPECT_EQ(r[0].size(), (size_t)(8 * dientes - 4)) << dientes;
    }
}

TEST_F(Union_, RejillaEnteraDeTreintaPorTreinta)
{
    std::vector<Puntos> celdas;
    for (int i = 0; i < 30; i++)
        for (int j = 0; j < 30; j++)
            celdas.push_back(cuadrado(j, i, 1));
    const std::vector<Puntos> r = compara(celdas, "whole grid");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), 4u);
}

// Cells left out of a grid of 20 x 20: a merge that would close a ring of
// squares round a hole is refused, so several outlines are left, and they
// must still cover the ground once with its holes.
TEST_F(Union_, RejillaConHuecos)
{
    std::mt19937 gen(35);
    std::uniform_int_distribution<int> u(0, 19);
    std::vector<std::vector<char>> falta(20, std::vector<char>(20, 0));
    for (int k = 0; k < 25; k++)
        falta[u(gen)][u(gen)] = 1;
    std::vector<Puntos> celdas;
    for (int i = 0; i < 20; i++)
        for (int j = 0; j < 20; j++)
            if (!falta[i][j])
                celdas.push_back(cuadrado(0.5 * j, 0.5 * i, 0.5));
    const Union esperada = referencia(celdas);
    ASSERT_GT(esperada.huecos, 3);
    compara(celdas, "grid with holes");
}

}   // namespace
