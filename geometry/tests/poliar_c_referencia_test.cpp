// Intersections of polygons checked against a slow reference written here.
//
// The reference cuts the plane into horizontal slabs at every vertex height
// of both polygons and at every height where an edge of one crosses an edge
// of the other (all pairs compared).  Inside a slab no edge starts, ends or
// crosses another, so every interval of the intersection on a horizontal
// line is bounded by the same two edges from the slab's bottom to its top:
// the area of the slab is exact by the trapezoid rule, and two intervals of
// neighbouring slabs belong to one piece when they overlap along the line
// the slabs share (a touch at one point joins nothing).  The pieces are the
// connected sets of intervals, each with its area.
//
// The operation under test is held to that reference on:
//   - wedges whose tip lies 1e-7 to 1e-2 from an edge of the other polygon,
//     on either side of it, in both orders of the operands;
//   - the polygons of a near touch that used to lose the whole result, and
//     spiky stars whose tips poke a hair beyond an edge of the other;
//   - random pairs of star-shaped polygons with real coordinates;
//   - noisy star-shaped outlines of a thousand vertices that cross each
//     other hundreds of times;
//   - small pieces of two spiky stars of thousands of vertices, where the
//     meeting points crowd within a few tolerances and the walk over them
//     used to lose its way.
// Pieces whose area is close to AREA_MINIMA (dropped by the operation) are
// left out of the piece count.  Any report ends the test program: a box
// with nothing queued answers Abort.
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

// x of the edge a-b at height y (a.y != b.y).
double x_en(const P &a, const P &b, double y)
{
    return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

// One end of an interval: an edge of polygon 0 or 1.
struct Borde {
    int poligono;
    size_t lado;
};

struct Intervalo {
    Borde izq, dcha;
    double abajo_izq, abajo_dcha, arriba_izq, arriba_dcha;
    size_t pieza;
};

struct Referencia {
    std::vector<double> areas;   // of every piece
};

// The intervals of polygon p on the line y (even-odd), as pairs of edges.
std::vector<std::pair<size_t, size_t>> intervalos(const Puntos &p, double y)
{
    std::vector<std::pair<double, size_t>> cortes;
    for (size_t k = 0; k < p.size(); k++) {
        const P &a = p[k], &b = p[(k + 1) % p.size()];
        if ((a.y <= y) != (b.y <= y))
            cortes.push_back({x_en(a, b, y), k});
    }
    std::sort(cortes.begin(), cortes.end(),
              [](const auto &u, const auto &v) { return u.first < v.first; });
    std::vector<std::pair<size_t, size_t>> r;
    for (size_t k = 0; k + 1 < cortes.size(); k += 2)
        r.push_back({cortes[k].second, cortes[k + 1].second});
    return r;
}

Referencia referencia(const Puntos &a, const Puntos &b)
{
    const Puntos *pol[2] = {&a, &b};
    std::vector<double> alturas;
    for (const Puntos *p : pol)
        for (const P &q : *p)
            alturas.push_back(q.y);
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++) {
            const P &p1 = a[i], &p2 = a[(i + 1) % a.size()];
            const P &q1 = b[j], &q2 = b[(j + 1) % b.size()];
            const double d = (p2.x - p1.x) * (q2.y - q1.y) - (p2.y - p1.y) * (q2.x - q1.x);
            if (d == 0.0)
                continue;
            const double t = ((q1.x - p1.x) * (q2.y - q1.y) - (q1.y - p1.y) * (q2.x - q1.x)) / d;
            const double u = ((q1.x - p1.x) * (p2.y - p1.y) - (q1.y - p1.y) * (p2.x - p1.x)) / d;
            if (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)
                alturas.push_back(p1.y + t * (p2.y - p1.y));
        }
    std::sort(alturas.begin(), alturas.end());
    alturas.erase(std::unique(alturas.begin(), alturas.end()), alturas.end());

    auto x_borde = [&](const Borde &e, double y) {
        const Puntos &p = *pol[e.poligono];
        return x_en(p[e.lado], p[(e.lado + 1) % p.size()], y);
    };
    std::vector<std::vector<Intervalo>> franjas;
    std::vector<double> area_intervalo;
    for (size_t f = 0; f + 1 < alturas.size(); f++) {
        const double y0 = alturas[f], y1 = alturas[f + 1], ym = (y0 + y1) / 2.0;
        if (!(y1 > y0))
            continue;
        const auto ia = intervalos(a, ym), ib = intervalos(b, ym);
        std::vector<Intervalo> franja;
        for (const auto &u : ia)
            for (const auto &v : ib) {
                const Borde ua = {0, u.first}, ub = {0, u.second};
                const Borde va = {1, v.first}, vb = {1, v.second};
                const Borde izq = x_borde(ua, ym) >= x_borde(va, ym) ? ua : va;
                const Borde dcha = x_borde(ub, ym) <= x_borde(vb, ym) ? ub : vb;
                if (!(x_borde(dcha, ym) > x_borde(izq, ym)))
                    continue;
                Intervalo it = {izq, dcha, x_borde(izq, y0), x_borde(dcha, y0), x_borde(izq, y1),
                                x_borde(dcha, y1), area_intervalo.size()};
                area_intervalo.push_back(((it.abajo_dcha - it.abajo_izq) + (it.arriba_dcha - it.arriba_izq)) /
                                         2.0 * (y1 - y0));
                franja.push_back(it);
            }
        franjas.push_back(std::move(franja));
    }
    // Intervals of neighbouring slabs that overlap along the shared line
    // are one piece.  Slabs are neighbours when one's top is the other's
    // bottom; every slab kept has a positive height, so consecutive kept
    // slabs always share their line.
    std::vector<size_t> padre(area_intervalo.size());
    std::iota(padre.begin(), padre.end(), 0);
    for (size_t f = 0; f + 1 < franjas.size(); f++)
        for (const Intervalo &u : franjas[f])
            for (const Intervalo &v : franjas[f + 1]) {
                const double solape =
                    std::min(u.arriba_dcha, v.abajo_dcha) - std::max(u.arriba_izq, v.abajo_izq);
                if (solape > 1e-12)
                    padre[prueba_raiz(padre, u.pieza)] = prueba_raiz(padre, v.pieza);
            }
    std::vector<double> por_raiz(area_intervalo.size(), 0.0);
    for (size_t k = 0; k < area_intervalo.size(); k++)
        por_raiz[prueba_raiz(padre, k)] += area_intervalo[k];
    Referencia r;
    for (size_t k = 0; k < area_intervalo.size(); k++)
        if (prueba_raiz(padre, k) == k)
            r.areas.push_back(por_raiz[k]);
    return r;
}

// ---------------------------------------------------------------------------
// The operation

struct Resultado {
    std::vector<double> areas;
    int informes = 0;
};

Resultado interseca(const Puntos &a, const Puntos &b)
{
    array_t *pa = prueba_array_de_poligono(a), *pb = prueba_array_de_poligono(b);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    plat_caja_reinicia();
    for (int k = 0; k < 64; k++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    poliar_interseca(r, pa, pb);
    Resultado res;
    res.informes = plat_caja_num_mostradas();
    plat_caja_reinicia();
    for (uint32_t k = 0; k < arr_GetNumElementos(r); k++)
        res.areas.push_back(prueba_area(prueba_poligono_de_array((const array_t *)arr_GetPuntero(r, k))));
    arr_DestruirPunteros(r, [](void *p) { arr_Destruir((array_t *)p); });
    arr_Destruir(pa);
    arr_Destruir(pb);
    return res;
}

double suma(const std::vector<double> &v)
{
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// Pieces clearly above AREA_MINIMA; -1 when some piece is close enough to it
// that the operation may keep or drop it.
int piezas_claras(const std::vector<double> &areas)
{
    int n = 0;
    for (double s : areas) {
        if (s > 0.1 * AREA_MINIMA && s < 10.0 * AREA_MINIMA)
            return -1;
        if (s >= 10.0 * AREA_MINIMA)
            n++;
    }
    return n;
}

class Referencia_ : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }
    UnidadPrueba unidad;

    // The operation against the reference, in both orders.  tol_area bounds
    // the difference of the total areas.
    void compara(const Puntos &a, const Puntos &b, double tol_area, const std::string &nombre)
    {
        const Referencia ref = referencia(a, b);
        const int esperadas = piezas_claras(ref.areas);
        // Pieces up to AREA_MINIMA are dropped; those near it may go either way.
        double esperada = 0.0, dudosa = 0.0;
        for (double s : ref.areas) {
            if (s > AREA_MINIMA)
                esperada += s;
            if (s > 0.1 * AREA_MINIMA && s < 10.0 * AREA_MINIMA)
                dudosa += s;
        }
        for (int orden = 0; orden < 2; orden++) {
            const Resultado r = orden ? interseca(b, a) : interseca(a, b);
            const std::string n = nombre + (orden ? " (b, a)" : " (a, b)");
            EXPECT_EQ(r.informes, 0) << n;
            EXPECT_NEAR(suma(r.areas), esperada, tol_area + dudosa) << n;
            const int obtenidas = piezas_claras(r.areas);
            if (esperadas >= 0 && obtenidas >= 0) {
                EXPECT_EQ(obtenidas, esperadas) << n;
            }
        }
    }
};

Puntos estrella(std::mt19937 &gen, int n, double xc, double yc, double rmin, double rmax)
{
    std::uniform_real_distribution<double> radio(rmin, rmax);
    std::uniform_real_distribution<double> giro(0.0, 2.0 * M_PI);
    const double g = giro(gen);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = g + 2.0 * M_PI * i / n;
        const double r = radio(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

// ---------------------------------------------------------------------------

TEST_F(Referencia_, LaReferenciaMideFigurasConocidas)
{
    const Puntos cuadrado = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const Puntos desplazado = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    Referencia r = referencia(cuadrado, desplazado);
    ASSERT_EQ(r.areas.size(), 1u);
    EXPECT_NEAR(r.areas[0], 1.0, 1e-12);
    // A U and a bar over both arms: two pieces.
    const Puntos U = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    r = referencia(U, {{-1, 1.5}, {4, 1.5}, {4, 2.5}, {-1, 2.5}});
    ASSERT_EQ(r.areas.size(), 2u);
    EXPECT_NEAR(suma(r.areas), 1.0, 1e-12);

    // Two L shapes whose common part is two squares meeting at one corner.
    r = referencia({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
                   {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}});
    EXPECT_EQ(r.areas.size(), 2u);
    EXPECT_NEAR(suma(r.areas), 2.0, 1e-12);
}

TEST_F(Referencia_, EjemploDeUnVerticeCercaDeUnLado)
{
    // b's first vertex lies 4.5e-5 outside an edge of a, and both of b's
    // edges there cross that edge: one piece.
    const Puntos a = {{-1, -3}, {3.8023, -2.02133}, {3.04726, -0.5203}};
    const Puntos b = {{3.64457, -1.70766}, {-1, -1.6}, {1, -6}};
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        ASSERT_EQ(r.areas.size(), 1u) << orden;
        EXPECT_NEAR(r.areas[0], 2.411675, 5e-7) << orden;
    }
    compara(a, b, 1e-4, "example");
}

TEST_F(Referencia_, CunyasConLaPuntaCercaDeUnLado)
{
    // A square and a wedge whose tip lies at distance d from the square's
    // right side, inside or outside, for sides and wedges at several slopes.
    const double distancias[] = {1e-7, 1e-6, 4.5e-5, 5e-5, 7e-5, 1e-4, 2.4e-4, 1e-3, 1e-2};
    for (double giro : {0.0, 0.3, 1.1}) {
        const double c = std::cos(giro), s = std::sin(giro);
        auto gira = [&](Puntos p) {
            for (P &q : p)
                q = {0.7 + c * q.x - s * q.y, -0.2 + s * q.x + c * q.y};
            return p;
        };
        const Puntos cuadrado = gira({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
        for (double d : distancias)
            for (double lado : {1.0, -1.0})
                for (double abertura : {0.3, 1.5}) {
                    // The tip at (2 + lado * d, 1.1), the wedge opening to the left.
                    const Puntos cunya = gira({{2.0 + lado * d, 1.1}, {0.5, 1.1 + abertura}, {0.5, 1.1 - abertura * 0.7}});
                    // A tip within the tolerance of the side may be put on
                    // it: the wedge then loses the strip it moved through.
                    compara(cuadrado, cunya, 1e-9 + 3.0 * std::min(d, 1e-4),
                            "turn " + std::to_string(giro) + " d " + std::to_string(d) +
                                (lado > 0 ? " outside" : " inside") + " opening " + std::to_string(abertura));
                }
    }
}

TEST_F(Referencia_, ParesAleatoriosDeEstrellas)
{
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> centro(-0.6, 0.6);
    std::uniform_int_distribution<int> vertices(5, 200);
    for (int caso = 0; caso < 300; caso++) {
        const Puntos a = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.3, 1.7);
        const Puntos b = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.3, 1.7);
        compara(a, b, 2e-5, "case " + std::to_string(caso));
    }
}

TEST_F(Referencia_, UnCaminoQueLlegaAUnaPiezaYaTrazada)
{
    // Pair 288 of spikier stars drawn as in the random pairs: a meeting
    // point a hair from a vertex of a piece already traced starts a walk
    // that goes round that piece again; it used to run into the step limit.
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> centro(-0.6, 0.6);
    std::uniform_int_distribution<int> vertices(5, 200);
    for (int caso = 0; caso <= 288; caso++) {
        const Puntos a = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.5, 1.5);
        const Puntos b = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.5, 1.5);
        if (caso == 288)
            compara(a, b, 2e-5, "case 288");
    }
}

TEST_F(Referencia_, PuntasQueAsomanUnPeloPorUnLado)
{
    // Pairs of spikier stars drawn as in the random pairs, 0.5 to 1.5: in
    // each, a tip of one lies some 4e-5 beyond an edge of the other and its
    // two edges cross that edge 2e-5 apart.  Only one crossing used to be
    // recorded in one of the orders: the walk went round in circles into
    // the step limit and lost most of the result (seed 1, pair 1209; seed
    // 6, pair 1283), or two pieces came out merged (seed 6, pair 50).  In
    // seed 9, pair 1037 a narrow spike of one has both edges through the tip
    // of a spike of the other: the second meeting there had no partner and
    // the walk lost its way.  The two orders now give the same pieces.
    struct Caso {
        unsigned semilla;
        int par;
    };
    const Caso casos[] = {{1, 1209}, {6, 1283}, {6, 50}, {9, 1037}};
    for (const Caso &c : casos) {
        std::mt19937 gen(c.semilla);
        std::uniform_real_distribution<double> centro(-0.6, 0.6);
        std::uniform_int_distribution<int> vertices(5, 200);
        for (int caso = 0; caso <= c.par; caso++) {
            const Puntos a = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.5, 1.5);
            const Puntos b = estrella(gen, vertices(gen), centro(gen), centro(gen), 0.5, 1.5);
            if (caso < c.par)
                continue;
            const std::string nombre = "seed " + std::to_string(c.semilla) + " pair " + std::to_string(c.par);
            compara(a, b, 2e-5, nombre);
            std::vector<double> ab = interseca(a, b).areas, ba = interseca(b, a).areas;
            std::sort(ab.begin(), ab.end());
            std::sort(ba.begin(), ba.end());
            ASSERT_EQ(ab.size(), ba.size()) << nombre;
            for (size_t k = 0; k < ab.size(); k++)
                EXPECT_NEAR(ab[k], ba[k], 1e-9) << nombre << " piece " << k;
        }
    }
}

TEST_F(Referencia_, EstrellasDePinchosConCientosDePiezas)
{
    // Two stars of a thousand vertices at random radii whose centres lie
    // 1.2 apart: their spikes run across each other and the intersection is
    // hundreds of pieces, most of them below AREA_MINIMA.  Every piece the
    // reference finds above AREA_MINIMA comes out, neither lost nor merged
    // with a neighbour at a shared point; those a hair from the limit may go
    // either way.
    std::mt19937 gen(7);
    const Puntos a = estrella(gen, 1000, 0.0, 0.0, 0.6, 1.0);
    const Puntos b = estrella(gen, 1000, 1.2, 0.01, 0.6, 1.0);
    const Referencia ref = referencia(a, b);
    int seguras = 0, posibles = 0;
    double area_esperada = 0.0, holgura = 0.0;
    for (double s : ref.areas) {
        seguras += s > 1.01 * AREA_MINIMA;
        posibles += s > 0.99 * AREA_MINIMA;
        if (s > AREA_MINIMA)
            area_esperada += s;
        if (s > 0.99 * AREA_MINIMA && s < 1.01 * AREA_MINIMA)
            holgura += s;
    }
    ASSERT_GT(seguras, 50);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        EXPECT_GE((int)r.areas.size(), seguras) << orden;
        EXPECT_LE((int)r.areas.size(), posibles) << orden;
        EXPECT_NEAR(suma(r.areas), area_esperada, 1e-6 + holgura) << orden;
    }
}

}   // namespace


TEST_F(Referencia_, AgujaCuyaBaseEsUnPuntoDelOtro)
{
    // a's spike at its second vertex is narrower than the tolerance where
    // b's spike tip touches it: both of a's edges pass through that one
    // point of b.  Cut from that pair of stars down to four and five
    // vertices; the whole result used to be lost with a failed check in one
    // order.
    const Puntos a = {{-0.67167055605245407, -0.92729379121000322},
                      {-0.45473706449520801, -0.21955564037449715},
                      {-0.46296905905610714, -1.0011081218631195},
                      {-0.3945463850215738, 1.4137260415678761}};
    const Puntos b = {{-1.2993866622943551, -0.11360426277491792},
                      {-0.45471992458211341, -0.21976084007968177},
                      {-0.50367178248123035, -0.2379619024309334},
                      {-0.44751201775413729, -0.92614436755023999},
                      {0.4241199912772538, 0.24811201425826601}};
    compara(a, b, 2e-5, "aguja");
}

TEST_F(Referencia_, VerticeDobladoEntreDosPuntosDelOtro)
{
    // a's edge crosses the two edges of b's narrow tip 6.5e-5 apart, within
    // the tolerance of each other: the second crossing lies on a copy of the
    // first in a's copy, one point paired with two points of b.  The walk
    // used to take its turn towards that copy, a direction of no length,
    // stay on b where it had to change outline and lose its way with a
    // failed check.  The true intersection (2.85e-5) is below AREA_MINIMA:
    // no piece, and no report.
    const Puntos a = {{1.8377032447818955, 0.50069475935006813},
                      {0.60189120303213317, 0.75290714360449762},
                      {0.67366523096116704, 0.65748684965332582},
                      {0.63916851530720853, 0.69771417437750582},
                      {0.44623902512698155, -0.50838020071012413}};
    const Puntos b = {{0.56078872216893672, 0.54748141990128174},
                      {0.67676551648888739, 0.66278558790343978},
                      {0.47037178596768081, 0.46210506565034387}};
    const Referencia ref = referencia(a, b);
    EXPECT_NEAR(suma(ref.areas), 2.85e-5, 1e-6);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        EXPECT_TRUE(r.areas.empty()) << orden;
    }
}

TEST_F(Referencia_, ToqueEnLaPuntaDeUnaMuescaQueSeQuita)
{
    // b's upper edge passes 2.9e-6 from the tip of a narrow notch of a and
    // only touches it there; b's lower edge crosses both sides of the notch
    // 4.7e-5 apart, so the notch goes as a needle, and the touching point
    // used to be put on a's far edge instead, 8e-4 away: a's copy then ran
    // across b and the walk went round in circles until its step limit,
    // losing the piece with a report.  Cut from spiky stars of ten
    // thousand vertices down to five and three.
    const Puntos a = {{0.0, 0.0},
                      {0.6281555898982124, -0.12720611478353158},
                      {0.31456829221665217, -0.06287978553360833},
                      {0.6023566919110411, -0.12001293116494714},
                      {0.5745748435286364, -0.00036101606898144585}};
    const Puntos b = {{0.6317066156325548, -0.040057903993536294},
                      {0.21028866015392034, -0.07038781389946007},
                      {0.6881636182455856, -0.03834143411987848}};
    const Referencia ref = referencia(a, b);
    EXPECT_NEAR(suma(ref.areas), 3.187e-4, 1e-7);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        ASSERT_EQ(r.areas.size(), 1u) << orden;
        EXPECT_NEAR(r.areas[0], suma(ref.areas), 1e-7) << orden;
    }
}

TEST_F(Referencia_, CaminoQueDaVueltasSinVolverASuInicio)
{
    // Three narrow spikes of a and a narrow spike of b cross one another
    // two dozen times within a strip a few tolerances wide.  The walk over
    // the meeting points came back to a point it had taken, went round that
    // loop until its step limit and reported; the whole true intersection
    // (1.05e-5) is below AREA_MINIMA: no piece, and no report.  Cut from
    // spiky stars of ten thousand vertices down to seven and four.
    const Puntos a = {{0.0, 0.0},
                      {0.31761026681772486, -0.17253444476411878},
                      {0.9717365235742871, -0.1551599479748907},
                      {0.40573572740044966, -0.06452357853510503},
                      {0.9833775850138627, -0.15575170843011502},
                      {0.42020852757492416, -0.06601330382151085},
                      {0.9125522021221205, -0.1427713232946692}};
    const Puntos b = {{1.2, 0.0},
                      {0.6942905444070323, -0.2505085134275495},
                      {0.9149635676522536, -0.14141891305971888},
                      {0.6539417850292952, -0.2713508071911976}};
    const Referencia ref = referencia(a, b);
    EXPECT_NEAR(suma(ref.areas), 1.05e-5, 1e-7);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        EXPECT_TRUE(r.areas.empty()) << orden;
    }
}

TEST_F(Referencia_, CaminoQueVuelveAlPuntoDeSuInicio)
{
    // Two needles, one of each, cross each other's edges at four pairs of
    // points, each pair within the tolerance: every meeting point is
    // doubled.  The walk came back to its start's very point through the
    // other copy, went on along a's outline outside b and found no partner
    // there (a failed check).  The true intersection is 2.4e-8: no piece,
    // and no report.  Cut from spiky stars of ten thousand vertices.
    const Puntos a = {{0.6408259462097017, 0.7560639305686784},
                      {0.4835773539787062, 0.5830512617076975},
                      {0.6256137452720448, 0.7552703918867486},
                      {0.22828431052377646, 0.2763016164993304}};
    const Puntos b = {{0.8289973540376694, 0.4845498569229254},
                      {0.6157609562221178, 0.7620558727243597},
                      {0.8322296216397531, 0.4790798994418684}};
    const Referencia ref = referencia(a, b);
    EXPECT_NEAR(suma(ref.areas), 2.35e-8, 1e-9);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        EXPECT_TRUE(r.areas.empty()) << orden;
    }
}

TEST_F(Referencia_, PiezaQueSoloSeTrazaDesdeElOtroOperando)
{
    // Three spikes of a and two of b meet at sixteen points crowded within
    // a few tolerances.  Walked from b's meeting points, the way runs round
    // the one piece above AREA_MINIMA (4.33e-4), through its first point a
    // second time, into a sliver and round it for good: the piece was lost
    // with a report.  Walked from a's meeting points the piece comes out
    // whole.  Cut from spiky stars of five thousand vertices.
    const Puntos a = {{-0.49927338695546464, -0.011295224382741633},
                      {0.6052990101067546, -0.7722995041157118},
                      {0.3241011504600228, -0.39077012838147446},
                      {0.5902682505280873, -0.7098716235159477},
                      {0.24336496060330964, -0.29192989166385125},
                      {0.6421896672935151, -0.7644643486029123},
                      {0.4768910967319787, -0.0005992793418705092}};
    const Puntos b = {{0.8026901859189515, -0.008988469277075865},
                      {0.9074543754954704, -0.3377715522982791},
                      {0.5764712355862542, -0.7217535933332085},
                      {0.9951255978338867, -0.2377516649832482},
                      {0.5863320207069226, -0.76107051493613},
                      {1.9375033379340276, -0.0009267745152155843}};
    const Referencia ref = referencia(a, b);
    double grande = 0.0;
    for (double s : ref.areas)
        if (s > AREA_MINIMA)
            grande += s;
    EXPECT_NEAR(grande, 4.3267e-4, 1e-8);
    for (int orden = 0; orden < 2; orden++) {
        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
        EXPECT_EQ(r.informes, 0) << orden;
        ASSERT_EQ(r.areas.size(), 1u) << orden;
        EXPECT_NEAR(r.areas[0], grande, 1e-8) << orden;
    }
}

TEST_F(Referencia_, VerticeAUnPeloDeUnLadoGuardaElArea)
{
    // A vertex of a triangle 4.4e-5 or 7.2e-5 from the upper edge (y = 1)
    // of a five-gon or of a triangle, beyond it or short of it, with one of
    // its edges crossing that edge close by and the other running on the
    // same side as the vertex.  The vertex and the meeting point stand for
    // one point of the result, and the result used to take one of them for
    // both: a sliver along the other polygon's edge or along the vertex's
    // other edge, 1e-6 to 2.2e-5, came off the area or onto it.  The
    // vertex goes onto the edge along its edge that runs on the result's
    // side; what moves is the thin corner at the vertex, well below 1e-9
    // for these edges.  Both orders, and turned by 30 degrees.
    const Puntos cinco = {{0, 0}, {2, 0}, {2.5, 0.5}, {2, 1}, {0, 1}};
    const Puntos tres = {{-0.5, 1}, {1, -1}, {2.5, 1}};
    for (double d : {4.4e-5, 7.2e-5})
        for (int fuera = 0; fuera < 2; fuera++)
            for (double giro : {0.0, M_PI / 6.0}) {
                // Beyond the edge: the crossing edge comes from inside, the
                // other goes out.  Short of it: the crossing edge comes from
                // outside, the other goes in, both steep.
                const double e = 8.0 * d;
                const Puntos triangulo = fuera ? Puntos{{1.3, 0.2}, {1.0, 1.0 + e}, {-0.2, 1.5}}
                                               : Puntos{{1.02, 2.0}, {1.0, 1.0 - e}, {1.08, 0.1}};
                // Drawn at an eighth of the size, and the vertex then put at
                // d from the edge, so that the rounding of the cut points
                // to 1e-8 moves the area by less than 1e-9.
                const double c = std::cos(giro) / 8.0, s = std::sin(giro) / 8.0;
                auto gira = [&](Puntos p) {
                    for (P &q : p)
                        q = {0.3 + c * q.x - s * q.y, -0.7 + s * q.x + c * q.y};
                    return p;
                };
                for (const Puntos *otro : {&cinco, &tres}) {
                    const Puntos a = gira(*otro), b = gira(triangulo);
                    const std::string nombre = std::string(otro == &cinco ? "five-gon" : "triangle") + " d " +
                                               std::to_string(d) + (fuera ? " beyond" : " short") +
                                               (giro != 0.0 ? " turned" : "");
                    const Referencia ref = referencia(a, b);
                    ASSERT_EQ(ref.areas.size(), 1u) << nombre;
                    for (int orden = 0; orden < 2; orden++) {
                        const Resultado r = orden ? interseca(b, a) : interseca(a, b);
                        EXPECT_EQ(r.informes, 0) << nombre << " " << orden;
                        ASSERT_EQ(r.areas.size(), 1u) << nombre << " " << orden;
                        EXPECT_NEAR(r.areas[0], ref.areas[0], 1e-9) << nombre << " " << orden;
                    }
                }
            }
}

// n vertices at equal angle steps from giro about (xc, yc), at a radius of
// two waves of random phase and a jitter below a tenth of the angle step:
// an outline that is star-shaped, smooth at large and noisy in detail.
static Puntos estrella_ondulada(int n, double xc, double yc, double giro, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double f1 = M_PI * u(gen), f2 = M_PI * u(gen);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = giro + 2.0 * M_PI * i / n;
        const double r = 1.0 + 0.2 * std::sin(5.0 * ang + f1) + 0.1 * std::sin(11.0 * ang + f2) +
                         0.1 * (2.0 * M_PI / n) * u(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

TEST_F(Referencia_, PiezaDeMilesDeVertices)
{
    // Two wavy stars of 3,000 vertices about nearby centres: their
    // intersection is one large piece with thousands of vertices, which used
    // to stop at the size limit of the self-crossing insertion.  It comes
    // out whole, with no report, in both orders.
    const Puntos a = estrella_ondulada(3000, 0.0, 0.0, 0.0, 1);
    const Puntos b = estrella_ondulada(3000, 0.3, 0.2, M_PI / 3000, 2);
    for (int orden = 0; orden < 2; orden++) {
        array_t *pa = prueba_array_de_poligono(orden ? b : a), *pb = prueba_array_de_poligono(orden ? a : b);
        array_t *r = arr_Crear(0, elem_PUNTERO, 0);
        plat_caja_reinicia();
        for (int k = 0; k < 64; k++)
            plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        poliar_interseca(r, pa, pb);
        EXPECT_EQ(plat_caja_num_mostradas(), 0) << orden;
        plat_caja_reinicia();
        uint32_t mayor = 0;
        for (uint32_t k = 0; k < arr_GetNumElementos(r); k++)
            mayor = std::max(mayor, arr_GetNumElementos((const array_t *)arr_GetPuntero(r, k)));
        EXPECT_GT(mayor, 2000u) << orden;
        arr_DestruirPunteros(r, [](void *p) { arr_Destruir((array_t *)p); });
        arr_Destruir(pa);
        arr_Destruir(pb);
    }
    compara(a, b, 1e-6, "wavy stars");
}
