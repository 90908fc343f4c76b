// Tests of the hatching crossings.  Exact records for the small cases whose
// codes are known (a square off the grid, a square on grid nodes, a side
// split at its middle line, the vertex sectors), and a scan check for the
// rest: on every grid line each 'I' is joined with the nearest 'F' further
// along it, and the joined pieces must be exactly the inside of the contours
// (sampled, even-odd over all contours) for a concave polygon, a polygon
// with vertices on grid lines and nodes, and a contour with holes.
#include "tramado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

using Poligono = std::vector<punto_t>;

contorno_t contorno(const Poligono &p)
{
    contorno_t c{};
    c.numpuntos = (uint16_t)p.size();
    c.punto = (punto_t *)mem_malloc(p.size() * sizeof(punto_t));
    std::copy(p.begin(), p.end(), c.punto);
    return c;
}

tramado_t tramado_de(const std::vector<Poligono> &contornos, int16_t dato = 0,
                     tr_funcion_error_t f = NULL)
{
    tramado_t t{};
    for (size_t i = 0; i < contornos.size(); i++) {
        contorno_t c = contorno(contornos[i]);
        tr_calcula_tramado((int16_t)i, &c, &t, dato, f);
        tr_libera_contorno(&c);
    }
    return t;
}

struct Cruce {
    double x, y;
    char ex, ey;
    int16_t es_vertice;
    uint16_t indice;
};

void espera_cruces(const tramado_t &t, const std::vector<Cruce> &esperados, const char *caso)
{
    ASSERT_EQ(t.numpuntos, esperados.size()) << caso;
    for (size_t i = 0; i < esperados.size(); i++) {
        const punto_tramado_t &r = t.punto[i];
        const Cruce &e = esperados[i];
        EXPECT_NEAR(r.x, e.x, 1e-9) << caso << " #" << i;
        EXPECT_NEAR(r.y, e.y, 1e-9) << caso << " #" << i;
        EXPECT_EQ(r.ex, e.ex) << caso << " #" << i;
        EXPECT_EQ(r.ey, e.ey) << caso << " #" << i;
        EXPECT_EQ(r.es_vertice, e.es_vertice) << caso << " #" << i;
        EXPECT_EQ(r.indice, e.indice) << caso << " #" << i;
    }
}

// Even-odd inside test over every contour (the sample points never lie on a
// side).
bool dentro(const std::vector<Poligono> &contornos, double px, double py)
{
    bool d = false;
    for (const Poligono &p : contornos)
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > py) != (p[j].y > py) &&
                px < p[i].x + (py - p[i].y) * (p[j].x - p[i].x) / (p[j].y - p[i].y))
                d = !d;
    return d;
}

// Joins on every grid line of both families each 'I' with the nearest 'F'
// further along and compares the pieces with the sampled inside.
void comprueba_barrido(const std::vector<Poligono> &contornos, const tramado_t &t, const char *caso)
{
    double lo = 1e300, hi = -1e300;
    for (const Poligono &p : contornos)
        for (const punto_t &q : p) {
            lo = std::min({lo, q.x, q.y});
            hi = std::max({hi, q.x, q.y});
        }
    int fallos = 0;
    for (int familia = 0; familia < 2; familia++) {   // 0: lines y = k, 1: lines x = k
        for (double k = std::floor(lo); k <= std::ceil(hi); k += 1.) {
            std::vector<std::pair<double, char>> cruces;
            for (uint32_t i = 0; i < t.numpuntos; i++) {
                const punto_tramado_t &r = t.punto[i];
                const double sobre = familia == 0 ? r.y : r.x;
                const char codigo = familia == 0 ? r.ex : r.ey;
                if (sobre == k && (codigo == 'I' || codigo == 'F'))
                    cruces.push_back({familia == 0 ? r.x : r.y, codigo});
            }
            std::vector<std::pair<double, double>> tramos;
            for (const auto &i : cruces) {
                if (i.second != 'I') continue;
                double fin = 1e300;
                for (const auto &f : cruces)
                    if (f.second == 'F' && f.first > i.first) fin = std::min(fin, f.first);
                tramos.push_back({i.first, fin});
            }
            for (double s = lo - 1. + 0.00314; s < hi + 1.; s += 0.01) {
                bool tramado = false;
                for (const auto &tr : tramos) tramado = tramado || (s >= tr.first && s <= tr.second);
                const bool esperado = familia == 0 ? dentro(contornos, s, k) : dentro(contornos, k, s);
                if (tramado != esperado && fallos++ < 5)
                    ADD_FAILURE() << caso << ": on " << (familia == 0 ? "y = " : "x = ") << k
                                  << " at " << s << " hatched " << tramado << ", inside " << esperado;
            }
        }
    }
}

class Tramado : public PruebaRegistro {
protected:
    void TearDown() override
    {
        PruebaRegistro::TearDown();
        error_desmarca_en_curso();
    }
};

TEST_F(Tramado, CuadradoFueraDeLaRejilla)
{
    const std::vector<Poligono> c = {{{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}}};
    tramado_t t = tramado_de(c);
    espera_cruces(t,
                  {{1., 0.5, 'N', 'I', 0, 0}, {2., 0.5, 'N', 'I', 0, 0},     // bottom, running right
                   {2.5, 1., 'F', 'N', 0, 1}, {2.5, 2., 'F', 'N', 0, 1},     // right, running up
                   {1., 2.5, 'N', 'F', 0, 2}, {2., 2.5, 'N', 'F', 0, 2},     // top, running left
                   {0.5, 1., 'I', 'N', 0, 3}, {0.5, 2., 'I', 'N', 0, 3}},    // left, running down
                  "cuadrado");
    comprueba_barrido(c, t, "cuadrado");
    tr_libera_tramado(&t);
    EXPECT_EQ(t.numpuntos, 0u);
    EXPECT_EQ(t.punto, nullptr);
}

TEST_F(Tramado, CuadradoSobreNudos)
{
    tramado_t t = tramado_de({{{0., 0.}, {2., 0.}, {2., 2.}, {0., 2.}}});
    espera_cruces(t,
                  {{0., 0., 'I', 'I', 1, 0}, {2., 0., 'F', 'I', 1, 1}, {2., 2., 'F', 'F', 1, 2},
                   {0., 2., 'I', 'F', 1, 3},
                   {1., 0., 'C', 'I', 0, 0}, {2., 1., 'F', 'C', 0, 1}, {1., 2., 'C', 'F', 0, 2},
                   {0., 1., 'I', 'C', 0, 3}},
                  "nudos");
    tr_libera_tramado(&t);
}

TEST_F(Tramado, LadoPartidoPorSuLineaMedia)
{
    tramado_t t{};
    tr_cruces_segmento(7, 3, 0.5, 0.3, 3.5, 2.7, &t);
    espera_cruces(t,
                  {{2., 1.5, 'N', 'I', 0, 7},      // the split first
                   {1., 0.7, 'N', 'I', 0, 7}, {1.375, 1., 'F', 'N', 0, 7},
                   {3., 2.3, 'N', 'I', 0, 7}, {2.625, 2., 'F', 'N', 0, 7}},
                  "partido");
    for (uint32_t i = 0; i < t.numpuntos; i++) EXPECT_EQ(t.punto[i].num_contorno, 3);
    tr_libera_tramado(&t);
}

TEST_F(Tramado, CodigosDeVertice)
{
    const struct {
        double xa, ya, xv, yv, xs, ys;   // previous, vertex, next
        char ex, ey;
        const char *caso;
    } casos[] = {
        {1.5, 4., 1.5, 3., 0.5, 3., 'N', 'N', "en y=3, de arriba y sale al oeste"},
        {1.5, 2., 1.5, 3., 0.5, 3., 'F', 'N', "en y=3, de abajo y sale al oeste"},
        {2., 3., 2., 2., 1., 2., 'C', 'C', "nudo, de arriba y sale al oeste"},
        {2.3, 2.9, 2., 2., 2.9, 2.4, 'N', 'N', "nudo convexo en un cuadrante"},
        {2.9, 2.4, 2., 2., 2.3, 2.9, 'C', 'C', "nudo reflejo en un cuadrante"},
        {3., 3., 2., 2., 4., 4., 'C', 'C', "pico fuera de las lineas"},
        {2.5, 2., 1.5, 2., 3., 2., 'N', 'N', "pico sobre una sola linea"},
        {0.5, 0.5, 2.5, 0., 4.5, 0.5, 'N', 'N', "toca desde fuera"},
        {0.5, 3.5, 0.2, 1., 0.5, 0.5, 'I', 'N', "atraviesa la linea"},
        {4.5, 0.5, 4., 3., 2.5, 2., 'N', 'F', "nudo en lo alto"},
        {1.5, 1.5, 1.7, 1.2, 1.9, 1.5, 'N', 'N', "fuera de toda linea"},
    };
    for (const auto &c : casos) {
        char ex = '?', ey = '?';
        tr_codigos_vertice(c.xa, c.xv, c.xs, c.ya, c.yv, c.ys, &ex, &ey, 0, NULL);
        EXPECT_EQ(ex, c.ex) << c.caso;
        EXPECT_EQ(ey, c.ey) << c.caso;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Tramado, BarridoDeFigurasConcavasYAgujeros)
{
    const struct {
        std::vector<Poligono> contornos;
        const char *caso;
    } figuras[] = {
        {{{{0.3, 0.4}, {5.7, 0.9}, {5.2, 4.6}, {4.2, 4.3}, {3.4, 1.7}, {1.6, 2.2}, {1.1, 4.6},
           {0.2, 3.8}}},
         "concavo"},
        {{{{0.5, 0.5}, {2.5, 0.}, {4.5, 0.5}, {4., 3.}, {3., 2.}, {0.5, 3.5}, {0.2, 1.}}},
         "vertices sobre lineas y nudos"},
        {{{{0.5, 0.5}, {6.5, 0.5}, {6.5, 5.5}, {0.5, 5.5}},
          {{3., 1.}, {2., 2.}, {3., 3.}, {4., 2.}},
          {{4.6, 3.6}, {4.6, 5.1}, {6.1, 5.1}, {6.1, 3.6}}},
         "con agujeros"},
    };
    for (const auto &f : figuras) {
        tramado_t t = tramado_de(f.contornos);
        comprueba_barrido(f.contornos, t, f.caso);
        // Per contour: its vertices first, then its sides.
        for (uint32_t i = 1; i < t.numpuntos; i++) {
            const punto_tramado_t &a = t.punto[i - 1], &b = t.punto[i];
            EXPECT_TRUE(a.num_contorno < b.num_contorno ||
                        (a.num_contorno == b.num_contorno && a.es_vertice >= b.es_vertice))
                << f.caso << " #" << i;
        }
        tr_libera_tramado(&t);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Tramado, SeparaDeEntero)
{
    const struct {
        double v, r;
    } casos[] = {{2.0000004, 2.000001}, {1.9999996, 1.999999}, {2., 2.}, {-3.0000002, -3.000001},
                 {2.3456784, 2.345678}, {0.0000001, 0.000001}};
    for (const auto &c : casos) EXPECT_DOUBLE_EQ(tr_separa_de_entero(c.v), c.r) << c.v;
}

static int s_llamadas = 0;
static double s_x = 0., s_y = 0.;
static int16_t s_dato = 0;
static void anota_error(double x, double y, int16_t dato)
{
    s_llamadas++;
    s_x = x;
    s_y = y;
    s_dato = dato;
}

TEST_F(Tramado, FormasDegeneradas)
{
    // A spike along a grid line through a node: told to the callback, then
    // reported; the codes stay 'N'.
    for (int i = 0; i < 10; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    s_llamadas = 0;
    char ex = '?', ey = '?';
    tr_codigos_vertice(3., 2., 4., 2., 2., 2., &ex, &ey, 42, anota_error);
    EXPECT_EQ(ex, 'N');
    EXPECT_EQ(ey, 'N');
    EXPECT_EQ(s_llamadas, 1);
    EXPECT_EQ(s_x, 2.);
    EXPECT_EQ(s_y, 2.);
    EXPECT_EQ(s_dato, 42);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    // A repeated vertex on a grid line: the vertex and the zero-length side.
    plat_caja_reinicia();
    for (int i = 0; i < 10; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    s_llamadas = 0;
    tramado_t t = tramado_de({{{0.5, 0.5}, {2.5, 0.5}, {2.5, 1.5}, {2.5, 1.5}, {0.5, 1.5}}}, 9,
                             anota_error);
    EXPECT_EQ(s_llamadas, 0);   // (2.5, 1.5) lies on no grid line
    EXPECT_EQ(informes("x1 != x2 || y1 != y2"), 1);
    tr_libera_tramado(&t);
    t = tramado_de({{{0.5, 0.5}, {2.5, 0.5}, {2., 1.5}, {2., 1.5}, {0.5, 1.5}}}, 9, anota_error);
    EXPECT_EQ(s_llamadas, 2);   // both copies of (2, 1.5), on x = 2
    EXPECT_EQ(s_dato, 9);
    EXPECT_EQ(informes("x1 != x2 || y1 != y2"), 2);
    for (uint32_t i = 0; i < t.numpuntos; i++) EXPECT_EQ(t.punto[i].es_vertice, 0) << i;
    tr_libera_tramado(&t);
}

TEST_F(Tramado, MasDe65535Cruces)
{
    // 20000 grid lines crossed by each side: 80000 records, each side's in
    // increasing order of its lines.
    tramado_t t = tramado_de({{{0.5, 0.5}, {20000.5, 0.5}, {20000.5, 20000.5}, {0.5, 20000.5}}});
    ASSERT_EQ(t.numpuntos, 80000u);
    const punto_tramado_t &ultimo = t.punto[79999];
    EXPECT_EQ(ultimo.x, 0.5);
    EXPECT_EQ(ultimo.y, 20000.);
    EXPECT_EQ(ultimo.ex, 'I');
    EXPECT_EQ(ultimo.indice, 3);
    const punto_tramado_t &r = t.punto[65536];   // past the 16-bit range, on the left side
    EXPECT_EQ(r.x, 0.5);
    EXPECT_EQ(r.y, 5537.);
    EXPECT_EQ(r.ex, 'I');
    EXPECT_EQ(r.indice, 3);
    tr_libera_tramado(&t);

    // A count that would wrap is refused with a report.
    punto_tramado_t uno{};
    tramado_t lleno{UINT32_MAX, &uno, UINT32_MAX};
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    tr_anyade_punto(1., 1., 'I', 'I', 0, 0, 0, &lleno);
    EXPECT_EQ(lleno.numpuntos, UINT32_MAX);
    EXPECT_EQ(informes("tramado->numpuntos < UINT32_MAX"), 1);
}

TEST_F(Tramado, LiberarComprueba)
{
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    tramado_t t{3, NULL, 0};
    tr_libera_tramado(&t);
    EXPECT_EQ(informes("tramado->punto != NULL"), 1);
    EXPECT_EQ(t.numpuntos, 0u);
    contorno_t c{2, NULL};
    tr_libera_contorno(&c);
    EXPECT_EQ(informes("contorno->punto != NULL"), 1);
    EXPECT_EQ(c.numpuntos, 0);
}

}  // namespace
