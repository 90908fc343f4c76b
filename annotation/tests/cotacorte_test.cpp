// Segments of a dimension geometry kept in step with their points: a point
// deleted takes its segments with it or joins the two collinear ones that
// met there; segments split where points are put on them and where they
// cross; the nearest segment; the data a point made inside a segment gets.
// The data hooks below own heap values, so the leak checker sees any datum
// or membership array lost on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cotas.h"
#include "velkspy.h"

namespace {

const cota_ref_t NULO = cota_punto_nulo();
cota_ref_t B(uint16_t i) { return cota_ref(i, CIERTO); }

// A datum is one heap double.
double *valor(double v)
{
    double *d = (double *)mem_calloc(1, sizeof(double));
    *d = v;
    return d;
}
void pon(void **hueco, void *datos) { *hueco = datos; }
void copia(void **destino, const void *origen) { *destino = valor(*(const double *)origen); }
void libera(void *datos) { mem_free(datos); }
void *interpola(double t, const void *a, const void *b, const void *)
{
    return valor(*(const double *)a + t * (*(const double *)b - *(const double *)a));
}
const cota_ganchos_t DATOS = {NULL, NULL, pon, copia, libera, NULL, NULL, NULL, interpola};

struct Pt {
    double x, y;
};

// A geometry of free base points at the given places (no associated set).
void puntos_libres(geo_t *g, const std::vector<Pt> &pts, const cota_ganchos_t *tabla_puntos = NULL)
{
    cota_inic_geo(g, 0, NULL, tabla_puntos, &DATOS, NULL, NULL, NULL);
    for (size_t i = 0; i < pts.size(); i++)
        cota_anyade_coord(&NULO, pts[i].x, &NULO, pts[i].y, tabla_puntos != NULL ? valor(10.0 * (double)i) : NULL,
                          NULL, &g->PunBase, 0);
}

Pt donde(cota_ref_t r, const cota_puntos_t *s)
{
    Pt p{0, 0};
    cota_xy_ref(r, s, &p.x, &p.y);
    return p;
}

// The segments of a set as "(x1,y1)-(x2,y2):datum", ends in order of
// place, the whole list sorted: independent of indices and directions.
std::vector<std::string> segmentos(const cota_segs_t *s)
{
    std::vector<std::string> v;
    for (uint16_t i = 0; i < s->numero; i++) {
        Pt a = donde(s->lista[i].origen, s->puntos), b = donde(s->lista[i].extremo, s->puntos);
        if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
        char t[96];
        snprintf(t, sizeof t, "(%g,%g)-(%g,%g):%g", a.x + 0.0, a.y + 0.0, b.x + 0.0, b.y + 0.0,
                 s->lista[i].datos != NULL ? *(const double *)s->lista[i].datos : -1.0);
        v.push_back(t);
    }
    std::sort(v.begin(), v.end());
    return v;
}

void seg(geo_t *g, uint16_t a, uint16_t b, double datum) { cota_anyade_seg(B(a), B(b), valor(datum), CIERTO, NULL, &g->SegBase); }

TEST(SegmentosCota, BorrarUnPuntoSeLlevaOJuntaSusSegmentos)
{
    // A (0,0) b0, P (1,0) b1, B (2,0) b2, C (1,1) b3, D (1,-1) b4; P is deleted.
    const std::vector<Pt> pts = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, -1}};
    struct Caso {
        const char *que;
        std::vector<std::vector<double>> segs;   // {end, end, datum}
        std::vector<std::string> quedan;
    } casos[] = {
        {"recta de dos", {{0, 1, 1}, {1, 2, 2}}, {"(0,0)-(2,0):1"}},
        {"recta de dos, la segunda primero", {{2, 1, 2}, {1, 0, 1}}, {"(0,0)-(2,0):2"}},
        {"en angulo recto", {{0, 1, 1}, {1, 3, 2}}, {}},
        {"un solo segmento", {{1, 3, 1}}, {}},
        {"recta y perpendicular", {{0, 1, 1}, {1, 2, 2}, {1, 3, 3}}, {"(0,0)-(2,0):1"}},
        {"perpendicular primero", {{1, 3, 3}, {0, 1, 1}, {1, 2, 2}}, {"(0,0)-(2,0):1"}},
        {"cruce de dos rectas", {{0, 1, 1}, {1, 2, 2}, {3, 1, 3}, {1, 4, 4}}, {"(0,0)-(2,0):1"}},
        {"cruce, la vertical primero", {{3, 1, 3}, {1, 4, 4}, {0, 1, 1}, {1, 2, 2}}, {"(1,-1)-(1,1):3"}},
        {"segmento que no lo toca", {{0, 2, 7}, {3, 4, 8}}, {"(0,0)-(2,0):7", "(1,-1)-(1,1):8"}},
    };
    for (const Caso &c : casos) {
        geo_t g;
        puntos_libres(&g, pts);
        for (const auto &s : c.segs) seg(&g, (uint16_t)s[0], (uint16_t)s[1], s[2]);
        cota_borra_punto_y_segs(B(1), USHRT_MAX, &g);
        EXPECT_EQ(g.PunBase.numero, 4) << c.que;
        EXPECT_EQ(segmentos(&g.SegBase), c.quedan) << c.que;
        cota_libera_geo(&g, NULL, NULL);
    }
}

TEST(SegmentosCota, BorrarUnPuntoBaseLoQuitaDeLosSegmentosDeCadaConjunto)
{
    geo_t g;
    puntos_libres(&g, {});
    cota_inserta_asoc(0, 1, &g, 1);
    const uint16_t N = g.numAsoc;
    for (Pt p : std::vector<Pt>{{0, 0}, {1, 0}, {2, 0}})
        cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, cota_crea_asoc(CIERTO, N), &g.PunBase, N);
    // The set's own segments run through the base point b1.
    cota_segs_t *s = &g.SegAsoc[0];
    cota_anyade_seg(B(0), B(1), valor(1), FALSO, NULL, s);
    cota_anyade_seg(B(1), B(2), valor(2), FALSO, NULL, s);
    cota_anyade_seg(B(0), B(2), valor(3), CIERTO, cota_crea_asoc(CIERTO, N), &g.SegBase);
    cota_borra_punto_y_segs(B(1), USHRT_MAX, &g);
    EXPECT_EQ(segmentos(s), (std::vector<std::string>{"(0,0)-(2,0):1"}));
    EXPECT_EQ(segmentos(&g.SegBase), (std::vector<std::string>{"(0,0)-(2,0):3"}));
    EXPECT_TRUE(cota_mismo_punto(s->lista[0].extremo, B(1)) || cota_mismo_punto(s->lista[0].origen, B(1)));
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, SegmentosRepetidosYQuitarElPrimero)
{
    geo_t g;
    puntos_libres(&g, {{0, 0}, {1, 0}, {2, 0}});
    // Written straight into the list: the adder would refuse the repeats.
    cota_segs_t *s = &g.SegBase;
    const uint16_t pares[][2] = {{0, 1}, {1, 2}, {1, 0}, {0, 1}, {2, 1}, {0, 2}};
    s->lista = (cota_seg_t *)mem_calloc(6, sizeof(cota_seg_t));
    s->numero = 6;
    for (uint16_t i = 0; i < 6; i++) s->lista[i] = {B(pares[i][0]), B(pares[i][1]), NULL, valor(i)};
    cota_quita_segs_repetidos(CIERTO, 0, s);
    EXPECT_EQ(segmentos(s), (std::vector<std::string>{"(0,0)-(1,0):0", "(0,0)-(2,0):5", "(1,0)-(2,0):1"}));
    // Removing segment 0 of three moves the last one into its place.
    cota_quita_seg(0, CIERTO, 0, s);
    ASSERT_EQ(s->numero, 2);
    EXPECT_EQ(*(double *)s->lista[0].datos, 5);
    cota_libera_geo(&g, NULL, NULL);
}

// On many repeats (ends either way round, runs of equal ones at the end of
// the list) the list is left in the very order of a pass over every pair,
// which removes each later equal one by moving the last into its place.
TEST(SegmentosCota, SegmentosRepetidosQuedanEnElOrdenDeLaPasadaPorPares)
{
    geo_t g;
    puntos_libres(&g, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    cota_segs_t *s = &g.SegBase;
    uint32_t semilla = 12345;
    auto azar = [&](uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 16) % n;
    };
    for (int vuelta = 0; vuelta < 20; vuelta++) {
        std::vector<std::pair<uint16_t, uint16_t>> pares;
        const int n = 5 + (int)azar(60);
        for (int k = 0; k < n; k++) {
            const uint16_t a = (uint16_t)azar(6);
            uint16_t b = (uint16_t)azar(5);
            if (b >= a) b++;
            pares.push_back({a, b});
        }
        // the pass over every pair, on indices
        std::vector<int> esperado(pares.size());
        for (size_t k = 0; k < pares.size(); k++) esperado[k] = (int)k;
        auto igual = [&](int x, int y) {
            return (pares[(size_t)x] == pares[(size_t)y]) ||
                   (pares[(size_t)x].first == pares[(size_t)y].second && pares[(size_t)x].second == pares[(size_t)y].first);
        };
        for (size_t i = 0; i < esperado.size(); i++)
            for (size_t j = i + 1; j < esperado.size();) {
                if (igual(esperado[i], esperado[j])) {
                    esperado[j] = esperado.back();
                    esperado.pop_back();
                } else {
                    j++;
                }
            }
        s->lista = (cota_seg_t *)mem_calloc(pares.size(), sizeof(cota_seg_t));
        s->numero = (uint16_t)pares.size();
        for (uint16_t i = 0; i < s->numero; i++)
            s->lista[i] = {B(pares[i].first), B(pares[i].second), NULL, valor(i)};
        cota_quita_segs_repetidos(CIERTO, 0, s);
        std::vector<int> hecho;
        for (uint16_t i = 0; i < s->numero; i++) hecho.push_back((int)*(double *)s->lista[i].datos);
        EXPECT_EQ(hecho, esperado) << "vuelta " << vuelta;
        while (s->numero > 0) cota_quita_seg((uint16_t)(s->numero - 1), CIERTO, 0, s);
    }
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, ElSegmentoMasCercano)
{
    // s0 (0,0)-(2,0), s1 (0,1)-(2,1), s2 degenerate at (5,5): b4 sits on b3.
    geo_t g;
    puntos_libres(&g, {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {5, 5}});
    const cota_ref_t r = B(4);
    cota_anyade_coord(&r, 0, &r, 0, NULL, NULL, &g.PunBase, 0);
    seg(&g, 0, 1, 0);
    seg(&g, 2, 3, 1);
    seg(&g, 4, 5, 2);
    struct Caso {
        double x, y, tol;
        uint16_t seg;   // USHRT_MAX: none
        double dist, pos;
    } casos[] = {
        {1, 0.1, 0.2, 0, 0.1, 1},          // above s0
        {0.5, 0.5, 0.5, 0, 0.5, 0.5},      // half way: equal distance, the first met
        {1.5, 0.75, 0.3, 1, 0.25, 1.5},    // nearer s1
        {2.15, 0, 0.2, 0, 0.15, 2},        // past the end, within the tolerance
        {2.3, 0, 0.2, USHRT_MAX, 0, 0},    // on the line but beyond the end
        {5, 5.05, 0.1, 2, 0.05, 0},        // degenerate: measured from its middle
        {1, 3, 0.5, USHRT_MAX, 0, 0},
    };
    for (const Caso &c : casos) {
        cota_ref_t s;
        double d = -1, p = -1;
        const BOOL hay = cota_seg_cercano(c.x, c.y, c.tol, CIERTO, USHRT_MAX, &g, NULL, &s, &d, &p);
        EXPECT_EQ(hay, c.seg != USHRT_MAX) << c.x << "," << c.y;
        EXPECT_EQ(s.ind, c.seg) << c.x << "," << c.y;
        if (!hay) continue;
        EXPECT_TRUE(s.base);
        EXPECT_NEAR(d, c.dist, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(p, c.pos, 1e-12) << c.x << "," << c.y;
    }
    // A segment ending at the excluded point is not a candidate.
    cota_ref_t s;
    const cota_ref_t fuera = B(0);
    EXPECT_TRUE(cota_seg_cercano(1, 0.4, 0.6, CIERTO, USHRT_MAX, &g, &fuera, &s, NULL, NULL));
    EXPECT_EQ(s.ind, 1);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, UnConjuntoBuscaEnLosSuyosYLuegoEnLosBaseQueLeTocan)
{
    geo_t g;
    puntos_libres(&g, {});
    cota_inserta_asoc(0, 1, &g, 1);
    cota_inserta_asoc(1, 1, &g, 1);
    const uint16_t N = g.numAsoc;
    for (Pt p : std::vector<Pt>{{0, 0}, {2, 0}, {0, 1}, {2, 1}})
        cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, cota_crea_asoc(CIERTO, N), &g.PunBase, N);
    // Base s0 on y = 0 belongs to set 1 only; set 0 has its own on y = 1.
    BOOL *solo1 = cota_crea_asoc(FALSO, N);
    solo1[1] = CIERTO;
    cota_anyade_seg(B(0), B(1), valor(0), CIERTO, solo1, &g.SegBase);
    cota_anyade_seg(B(2), B(3), valor(1), FALSO, NULL, &g.SegAsoc[0]);
    cota_ref_t s;
    EXPECT_TRUE(cota_seg_cercano(1, 0.1, 2, FALSO, 0, &g, NULL, &s, NULL, NULL));
    EXPECT_FALSE(s.base);   // set 0's own, though the base one is nearer
    EXPECT_TRUE(cota_seg_cercano(1, 0.1, 2, FALSO, 1, &g, NULL, &s, NULL, NULL));
    EXPECT_TRUE(s.base);
    EXPECT_EQ(s.ind, 0);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, EntrarUnPuntoLoEncuentraLoPoneEnUnSegmentoOLoDejaLibre)
{
    geo_t g;
    puntos_libres(&g, {{0, 0}, {2, 0}});
    seg(&g, 0, 1, 7);
    cota_ref_t r;
    // At an existing point: found.
    EXPECT_FALSE(cota_entra_punto_seg(2.05, 0, 0.1, NULL, CIERTO, USHRT_MAX, NULL, &g, NULL, &r));
    EXPECT_TRUE(cota_mismo_punto(r, B(1)));
    // Near the segment: an aligned point on it, the segment split, both halves with its datum.
    EXPECT_TRUE(cota_entra_punto_seg(0.5, 0.05, 0.1, NULL, CIERTO, USHRT_MAX, NULL, &g, NULL, &r));
    EXPECT_TRUE(cota_mismo_punto(r, B(2)));
    EXPECT_EQ(g.PunBase.lista[2].tipo, COTA_ALIN);
    const Pt p = donde(r, &g.PunBase);
    EXPECT_NEAR(p.x, 0.5, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_EQ(segmentos(&g.SegBase), (std::vector<std::string>{"(0,0)-(0.5,0):7", "(0.5,0)-(2,0):7"}));
    // Elsewhere: a free point.
    EXPECT_TRUE(cota_entra_punto_seg(1, 3, 0.1, NULL, CIERTO, USHRT_MAX, NULL, &g, NULL, &r));
    EXPECT_EQ(g.SegBase.numero, 2);
    const Pt q = donde(r, &g.PunBase);
    EXPECT_NEAR(q.x, 1, 1e-12);
    EXPECT_NEAR(q.y, 3, 1e-12);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, PartirPorCrucesYPorPuntosLibres)
{
    struct Caso {
        const char *que;
        std::vector<Pt> pts;
        std::vector<std::vector<double>> segs;
        bool parte;
        std::vector<std::string> quedan;
        uint16_t puntos;   // points after
    } casos[] = {
        {"en X", {{0, 0}, {2, 2}, {0, 2}, {2, 0}}, {{0, 1, 1}, {2, 3, 2}}, true,
         {"(0,0)-(1,1):1", "(0,2)-(1,1):2", "(1,1)-(2,0):2", "(1,1)-(2,2):1"}, 5},
        {"extremo comun", {{0, 0}, {1, 0}, {1, 1}}, {{0, 1, 1}, {1, 2, 2}}, false,
         {"(0,0)-(1,0):1", "(1,0)-(1,1):2"}, 3},
        {"punto libre dentro", {{0, 0}, {2, 0}, {0.5, 0}}, {{0, 1, 1}}, true, {"(0,0)-(0.5,0):1", "(0.5,0)-(2,0):1"}, 3},
        {"en T", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, {{0, 1, 1}, {2, 3, 2}}, true,
         {"(0,0)-(1,0):1", "(1,0)-(1,1):2", "(1,0)-(2,0):1"}, 4},
        {"dos cruces en una", {{0, 0}, {3, 0}, {1, -1}, {1, 1}, {2, -1}, {2, 1}}, {{0, 1, 1}, {2, 3, 2}, {4, 5, 3}}, true,
         {"(0,0)-(1,0):1", "(1,-1)-(1,0):2", "(1,0)-(1,1):2", "(1,0)-(2,0):1", "(2,-1)-(2,0):3", "(2,0)-(2,1):3",
          "(2,0)-(3,0):1"},
         8},
        {"paralelos", {{0, 0}, {2, 0}, {0, 1}, {2, 1}}, {{0, 1, 1}, {2, 3, 2}}, false,
         {"(0,0)-(2,0):1", "(0,1)-(2,1):2"}, 4},
    };
    for (const Caso &c : casos) {
        geo_t g;
        puntos_libres(&g, c.pts);
        for (const auto &s : c.segs) seg(&g, (uint16_t)s[0], (uint16_t)s[1], s[2]);
        EXPECT_EQ(cota_corta_segs(CIERTO, USHRT_MAX, &g), c.parte ? CIERTO : FALSO) << c.que;
        EXPECT_EQ(segmentos(&g.SegBase), c.quedan) << c.que;
        EXPECT_EQ(g.PunBase.numero, c.puntos) << c.que;
        EXPECT_FALSE(cota_corta_segs(CIERTO, USHRT_MAX, &g)) << c.que << ": nothing left to split";
        cota_libera_geo(&g, NULL, NULL);
    }
}

// An owner whose hook gives a new segment data of its own when it is given
// none (the ducts give their default section): the pieces of a split still
// take copies of their segment's data.
void pon_o_defecto(void **hueco, void *datos) { *hueco = datos != NULL ? datos : valor(99.0); }
const cota_ganchos_t CON_DEFECTO = {NULL, NULL, pon_o_defecto, copia, libera, NULL, NULL, NULL, interpola};

TEST(SegmentosCota, LasPiezasLlevanLosDatosDeSuSegmentoAunqueElDuenoDeDatosPorDefecto)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, &CON_DEFECTO, NULL, NULL, NULL);
    for (Pt p : std::vector<Pt>{{0, 0}, {2, 2}, {0, 2}, {2, 0}})
        cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, NULL, &g.PunBase, 0);
    seg(&g, 0, 1, 1);
    seg(&g, 2, 3, 2);
    EXPECT_TRUE(cota_corta_segs(CIERTO, USHRT_MAX, &g));
    EXPECT_EQ(segmentos(&g.SegBase),
              (std::vector<std::string>{"(0,0)-(1,1):1", "(0,2)-(1,1):2", "(1,1)-(2,0):2", "(1,1)-(2,2):1"}));
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, UnPuntoHechoEnUnCruceRecibeLosDatosInterpolados)
{
    // Point data: b0 (0,0) 0, b1 (2,2) 10, b2 (0,2) 20, b3 (2,0) 30.
    geo_t g;
    puntos_libres(&g, {{0, 0}, {2, 2}, {0, 2}, {2, 0}}, &DATOS);
    seg(&g, 0, 1, 1);
    seg(&g, 2, 3, 2);
    EXPECT_TRUE(cota_corta_segs(CIERTO, USHRT_MAX, &g));
    ASSERT_EQ(g.PunBase.numero, 5);
    ASSERT_NE(g.PunBase.lista[4].datos, nullptr);
    EXPECT_NEAR(*(double *)g.PunBase.lista[4].datos, 5, 1e-9);   // half way from b0 to b1
    // Between points without data there are none.
    geo_t h;
    puntos_libres(&h, {{0, 0}, {2, 0}});
    EXPECT_EQ(cota_interpola_datos(1, 0, B(0), B(1), &h.PunBase, NULL), nullptr);
    cota_libera_geo(&h, NULL, NULL);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(SegmentosCota, UnConjuntoAsociadoSeParteEnSusPropiosPuntos)
{
    geo_t g;
    puntos_libres(&g, {});
    cota_inserta_asoc(0, 1, &g, 1);
    cota_puntos_t *a = &g.PunAsoc[0];
    for (Pt p : std::vector<Pt>{{0, 0}, {2, 2}, {0, 2}, {2, 0}}) cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, NULL, a, 1);
    cota_anyade_seg(cota_ref(0, FALSO), cota_ref(1, FALSO), valor(1), FALSO, NULL, &g.SegAsoc[0]);
    cota_anyade_seg(cota_ref(2, FALSO), cota_ref(3, FALSO), valor(2), FALSO, NULL, &g.SegAsoc[0]);
    EXPECT_TRUE(cota_corta_segs(FALSO, 0, &g));
    EXPECT_EQ(segmentos(&g.SegAsoc[0]),
              (std::vector<std::string>{"(0,0)-(1,1):1", "(0,2)-(1,1):2", "(1,1)-(2,0):2", "(1,1)-(2,2):1"}));
    EXPECT_EQ(a->numero, 5);
    EXPECT_EQ(g.PunBase.numero, 0);
    for (uint16_t i = 0; i < g.SegAsoc[0].numero; i++) {
        EXPECT_FALSE(g.SegAsoc[0].lista[i].origen.base);
        EXPECT_FALSE(g.SegAsoc[0].lista[i].extremo.base);
    }
    cota_libera_geo(&g, NULL, NULL);
}

// Random sets on a small lattice (so that crossings meet points, three
// segments meet at one place, collinear segments overlap and free points
// lie inside segments), split once through the cells and once by the pair
// scan: the geometries must be the same to the bit, point by point and
// segment by segment in order.  Even seeds split the base set, odd ones
// the associated set, whose splits may fall on base segments.
void geo_al_azar(geo_t *g, unsigned semilla)
{
    std::mt19937 az(semilla);
    auto hasta = [&](int n) { return (int)(az() % (unsigned)n); };
    cota_inic_geo(g, 0, NULL, NULL, &DATOS, NULL, NULL, NULL);
    cota_inserta_asoc(0, 1, g, 1);
    const int L = 3 + hasta(10);
    const double paso = hasta(3) == 0 ? 0.25 : 1.0;
    std::vector<std::pair<int, int>> usados;
    auto lugar = [&](Pt *p) {
        for (int n = 0; n < 50; n++) {
            const std::pair<int, int> c{hasta(L + 1), hasta(L + 1)};
            if (std::find(usados.begin(), usados.end(), c) != usados.end()) continue;
            usados.push_back(c);
            *p = {c.first * paso, c.second * paso};
            return true;
        }
        return false;
    };
    std::vector<uint16_t> del_asoc;   // base points in set 0
    const int nb = 4 + hasta(30);
    for (int i = 0; i < nb; i++) {
        Pt p;
        if (!lugar(&p)) break;
        const bool en0 = hasta(2) == 0;
        const uint16_t k = cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, cota_crea_asoc(en0 ? CIERTO : FALSO, 1),
                                             &g->PunBase, 1);
        if (en0) del_asoc.push_back(k);
    }
    if (hasta(2) == 0)   // a guide line, which no split may use
        cota_anyade_horver(B(0), 0.5, hasta(2) ? 'H' : 'V', NULL, cota_crea_asoc(FALSO, 1), &g->PunBase, 1);
    cota_puntos_t *a = &g->PunAsoc[0];
    const int na = hasta(15);
    for (int i = 0; i < na; i++) {
        Pt p;
        if (!lugar(&p)) break;
        cota_anyade_coord(&NULO, p.x, &NULO, p.y, NULL, NULL, a, 1);
    }
    const uint16_t base = g->PunBase.numero, propios = a->numero;
    const int ns = 2 + hasta(25);
    for (int i = 0; i < ns; i++) {
        const uint16_t p1 = (uint16_t)hasta(base), p2 = (uint16_t)hasta(base);
        if (p1 == p2 || g->PunBase.lista[p1].tipo == COTA_HORVER || g->PunBase.lista[p2].tipo == COTA_HORVER ||
            cota_busca_seg(B(p1), B(p2), &g->SegBase) != USHRT_MAX)
            continue;
        cota_anyade_seg(B(p1), B(p2), valor(i), CIERTO, cota_crea_asoc(hasta(2) ? CIERTO : FALSO, 1), &g->SegBase);
    }
    // The associated set's segments join its own points and the base points it sees.
    std::vector<cota_ref_t> suyos;
    for (uint16_t i = 0; i < propios; i++) suyos.push_back(cota_ref(i, FALSO));
    for (uint16_t k : del_asoc) suyos.push_back(B(k));
    if (suyos.size() < 2) return;
    const int nsa = hasta(20);
    for (int i = 0; i < nsa; i++) {
        const cota_ref_t r1 = suyos[(size_t)hasta((int)suyos.size())], r2 = suyos[(size_t)hasta((int)suyos.size())];
        if (cota_mismo_punto(r1, r2) || cota_busca_seg(r1, r2, &g->SegAsoc[0]) != USHRT_MAX) continue;
        cota_anyade_seg(r1, r2, valor(100 + i), FALSO, NULL, &g->SegAsoc[0]);
    }
}

// Every point and segment of the geometry, doubles in hex.
std::vector<std::string> volcado(const geo_t *g)
{
    std::vector<std::string> v;
    char t[256];
    auto ref = [](cota_ref_t r) { return std::to_string(r.ind) + (r.base ? "b" : "a"); };
    auto asoc = [&](const BOOL *a) {
        std::string s = a == NULL ? "-" : "";
        for (uint16_t i = 0; a != NULL && i < g->numAsoc; i++) s += a[i] ? '1' : '0';
        return s;
    };
    auto puntos = [&](const cota_puntos_t *s, const char *que) {
        for (uint16_t i = 0; i < s->numero; i++) {
            const cota_punto_t &q = s->lista[i];
            if (q.tipo == COTA_COORD)
                snprintf(t, sizeof t, "%s%u C %s %a %s %a", que, i, ref(q.coord.puntox).c_str(), q.coord.incrx,
                         ref(q.coord.puntoy).c_str(), q.coord.incry);
            else if (q.tipo == COTA_ALIN)
                snprintf(t, sizeof t, "%s%u A %s %s %a", que, i, ref(q.alin.punto1).c_str(), ref(q.alin.punto2).c_str(),
                         q.alin.incr);
            else
                snprintf(t, sizeof t, "%s%u %c %s %a", que, i, q.horver.HoV, ref(q.horver.punto).c_str(), q.horver.incr);
            v.push_back(t + (" " + asoc(q.asoc)));
        }
    };
    auto segs = [&](const cota_segs_t *s, const char *que) {
        for (uint16_t i = 0; i < s->numero; i++) {
            const cota_seg_t &q = s->lista[i];
            snprintf(t, sizeof t, "%s%u %s-%s %a %s", que, i, ref(q.origen).c_str(), ref(q.extremo).c_str(),
                     q.datos != NULL ? *(const double *)q.datos : -1.0, asoc(q.asoc).c_str());
            v.push_back(t);
        }
    };
    puntos(&g->PunBase, "pb");
    segs(&g->SegBase, "sb");
    for (uint16_t k = 0; k < g->numAsoc; k++) {
        puntos(&g->PunAsoc[k], "pa");
        segs(&g->SegAsoc[k], "sa");
    }
    return v;
}

TEST(SegmentosCota, LasCeldasPartenComoElBarridoDeTodosLosPares)
{
    int partidos = 0;
    for (unsigned semilla = 1; semilla <= 300; semilla++) {
        const BOOL de_base = semilla % 2 == 0 ? CIERTO : FALSO;
        geo_t ref, rej;
        geo_al_azar(&ref, semilla);
        geo_al_azar(&rej, semilla);
        ASSERT_EQ(volcado(&ref), volcado(&rej));
        const BOOL antes = cota_corte_de_referencia(CIERTO);
        const BOOL p_ref = cota_corta_segs(de_base, de_base ? USHRT_MAX : 0, &ref);
        cota_corte_de_referencia(FALSO);
        const BOOL p_rej = cota_corta_segs(de_base, de_base ? USHRT_MAX : 0, &rej);
        cota_corte_de_referencia(antes);
        EXPECT_EQ(p_ref, p_rej) << "seed " << semilla;
        EXPECT_EQ(volcado(&ref), volcado(&rej)) << "seed " << semilla;
        partidos += p_ref ? 1 : 0;
        cota_libera_geo(&ref, NULL, NULL);
        cota_libera_geo(&rej, NULL, NULL);
    }
    EXPECT_GT(partidos, 150);   // the sets do cross
}

// The grid of crossing lines the benchmark splits, smaller: the same
// pieces through the cells as by the pair scan.
TEST(SegmentosCota, UnaRejillaDeLineasSeParteIgualPorCeldas)
{
    geo_t g[2];
    for (int k = 0; k < 2; k++) {
        cota_inic_geo(&g[k], 0, NULL, NULL, &DATOS, NULL, NULL, NULL);
        for (int vertical = 0; vertical < 2; vertical++)
            for (int i = 0; i < 8; i++) {
                const double c = i + 0.5;
                const uint16_t a = cota_anyade_coord(&NULO, vertical ? c : 0, &NULO, vertical ? 0 : c, NULL, NULL,
                                                     &g[k].PunBase, 0);
                const uint16_t b = cota_anyade_coord(&NULO, vertical ? c : 8, &NULO, vertical ? 8 : c, NULL, NULL,
                                                     &g[k].PunBase, 0);
                seg(&g[k], a, b, i);
            }
        const BOOL antes = cota_corte_de_referencia(k == 0 ? CIERTO : FALSO);
        EXPECT_TRUE(cota_corta_segs(CIERTO, USHRT_MAX, &g[k]));
        cota_corte_de_referencia(antes);
    }
    EXPECT_EQ(g[1].SegBase.numero, 2 * 8 * 9);
    EXPECT_EQ(g[1].PunBase.numero, 32 + 64);
    EXPECT_EQ(volcado(&g[0]), volcado(&g[1]));
    for (geo_t &x : g) cota_libera_geo(&x, NULL, NULL);
}

TEST(DatosCota, LosGanchosSinTablaNoDanDatosYLosQueFaltanSeAvisan)
{
    void *d = (void *)1;
    cfunc_inic_datos(NULL, &d, NULL);
    EXPECT_EQ(d, nullptr);
    d = (void *)1;
    cfunc_copia_datos(NULL, &d, NULL);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(cfunc_interpola_datos(NULL, 0.5, NULL, NULL, NULL), nullptr);
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    fputs("abc", f);
    rewind(f);
    cfunc_lee_datos(NULL, &d, f, 3);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(ftell(f), 0);   // nothing read
    cfunc_graba_datos(NULL, NULL, f);
    EXPECT_EQ(ftell(f), 0);   // nothing written
    fclose(f);
    // A table without copia_datos: an element without data copies to none,
    // one with data is reported.
    const cota_ganchos_t SIN_COPIA = {NULL, NULL, pon, NULL, libera, NULL, NULL, NULL, NULL};
    cfunc_copia_datos(&SIN_COPIA, &d, NULL);
    EXPECT_EQ(d, nullptr);
    double v = 1;
    EXPECT_EXIT(cfunc_copia_datos(&SIN_COPIA, &d, &v), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(cfunc_libera_datos(NULL, &v), testing::ExitedWithCode(4), "");
}

TEST(DatosCota, UnPuntoQueYaEstabaDejaSuArrayAlQueLlama)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_inserta_asoc(0, 1, &g, 1);
    cota_ref_t r;
    BOOL *a = cota_crea_asoc(FALSO, g.numAsoc);
    EXPECT_TRUE(cota_entra_punto(1, 1, 0, NULL, g.numAsoc, USHRT_MAX, a, &g.PunBase, &r));
    a = cota_crea_asoc(FALSO, g.numAsoc);
    EXPECT_FALSE(cota_entra_punto(1, 1, 0, NULL, g.numAsoc, USHRT_MAX, a, &g.PunBase, &r));
    cota_libera_asoc(&a, CIERTO, g.numAsoc);   // the leak checker sees it freed
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(g.PunBase.numero, 1);
    cota_libera_geo(&g, NULL, NULL);
}

}  // namespace
