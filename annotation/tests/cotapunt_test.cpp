// Dimension geometries: a new geometry is empty, associated sets tile the
// levels and give base points and segments their flags, coordinates follow
// the references, and segments leave their set whole.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "cotas.h"
#include "velkspy.h"

namespace {

using Tramos = std::vector<std::pair<uint16_t, uint16_t>>;

Tramos tramos(const geo_t &g)
{
    Tramos t;
    for (uint16_t a = 0; a < g.numAsoc; a++) t.push_back({g.PunAsoc[a].primerNivel, g.PunAsoc[a].ultimoNivel});
    return t;
}

// Appends a point record to a set (no data).
uint16_t anyade(cota_puntos_t *s, const cota_punto_t &p, uint16_t numAsoc)
{
    s->lista = (cota_punto_t *)mem_realloc(s->lista, (s->numero + 1) * sizeof(cota_punto_t));
    s->lista[s->numero] = p;
    s->lista[s->numero].asoc = s->PunBase == NULL && numAsoc > 0 ? (BOOL *)mem_calloc(numAsoc, sizeof(BOOL)) : NULL;
    return s->numero++;
}

cota_punto_t coord(cota_ref_t px, double ix, cota_ref_t py, double iy)
{
    cota_punto_t p{};
    p.tipo = COTA_COORD;
    p.coord.puntox = px;
    p.coord.puntoy = py;
    p.coord.incrx = ix;
    p.coord.incry = iy;
    return p;
}
cota_punto_t alin(cota_ref_t a, cota_ref_t b, double incr)
{
    cota_punto_t p{};
    p.tipo = COTA_ALIN;
    p.alin.punto1 = a;
    p.alin.punto2 = b;
    p.alin.incr = incr;
    return p;
}
cota_punto_t horver(cota_ref_t r, double incr, char hov)
{
    cota_punto_t p{};
    p.tipo = COTA_HORVER;
    p.horver.punto = r;
    p.horver.incr = incr;
    p.horver.HoV = hov;
    return p;
}
const cota_ref_t NULO = cota_punto_nulo();
cota_ref_t B(uint16_t i) { return cota_ref(i, CIERTO); }
cota_ref_t A(uint16_t i) { return cota_ref(i, FALSO); }

TEST(GeometriaCota, UnaGeometriaNuevaEstaVaciaEnlazadaYConNivelesCalculados)
{
    int captura = 0, datos = 0;
    geo_t g;
    cota_inic_geo(&g, 7, NULL, NULL, NULL, &captura, &datos, NULL);
    EXPECT_EQ(g.tipo, 7);
    EXPECT_EQ(g.numAsoc, 0);
    EXPECT_EQ(g.numNiveles, 0);
    EXPECT_EQ(g.PunBase.numero, 0);
    EXPECT_EQ(g.PunBase.PunBase, nullptr);
    EXPECT_EQ(g.PunBase.primerNivel, USHRT_MAX);
    EXPECT_EQ(g.SegBase.puntos, &g.PunBase);
    EXPECT_EQ(g.nivelesCalculados, CIERTO);
    EXPECT_EQ(g.captura, &captura);
    EXPECT_EQ(g.datos_app, &datos);
    cota_libera_geo(&g, &captura, &datos);
}

TEST(GeometriaCota, LosConjuntosAsociadosCubrenLosNivelesYDanSusMarcas)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    anyade(&g.PunBase, coord(NULO, 1, NULO, 2), 0);
    struct Paso {
        uint16_t abajo, niveles;
        Tramos esperado;
    } pasos[] = {
        {0, 1, {{0, 0}}},                                  // the foundation's level
        {1, 2, {{0, 0}, {1, 2}}},                          // a group on top
        {1, 1, {{0, 0}, {1, 1}, {2, 3}}},                  // one between: the upper one moves up
        {3, 3, {{0, 0}, {1, 1}, {2, 3}, {4, 6}}},
        {0, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 7}}},  // below everything
    };
    for (const Paso &s : pasos) {
        cota_inserta_asoc(s.abajo, s.niveles, &g, 1);
        EXPECT_EQ(tramos(g), s.esperado) << s.abajo << " " << s.niveles;
        EXPECT_EQ(g.nivelesCalculados, FALSO);
        uint16_t total = 0;
        for (const auto &t : s.esperado) total = (uint16_t)(t.second + 1);
        EXPECT_EQ(g.numNiveles, total);
        for (uint16_t a = 0; a < g.numAsoc; a++) {
            EXPECT_EQ(g.PunAsoc[a].PunBase, &g.PunBase) << a;
            EXPECT_EQ(g.SegAsoc[a].puntos, &g.PunAsoc[a]) << a;
        }
        ASSERT_NE(g.PunBase.lista[0].asoc, nullptr);
        if (s.abajo == 1 && s.niveles == 2) {
            // The point exists on both sets: a set inserted between them has it too.
            g.PunBase.lista[0].asoc[0] = g.PunBase.lista[0].asoc[1] = CIERTO;
        }
    }
    // Flags after the inserts: set 1 went in between two marked sets.
    const BOOL *m = g.PunBase.lista[0].asoc;
    EXPECT_EQ(std::vector<BOOL>(m, m + g.numAsoc), (std::vector<BOOL>{FALSO, CIERTO, CIERTO, CIERTO, FALSO}));

    cota_inserta_niveles(&g, 1, 2);   // set 1: levels 1..3, the ones above move up
    EXPECT_EQ(tramos(g), (Tramos{{0, 0}, {1, 3}, {4, 4}, {5, 6}, {7, 9}}));
    cota_elimina_niveles(&g, 3, 1);
    EXPECT_EQ(tramos(g), (Tramos{{0, 0}, {1, 3}, {4, 4}, {5, 5}, {6, 8}}));
    cota_elimina_asoc(1, &g);
    EXPECT_EQ(tramos(g), (Tramos{{0, 0}, {1, 1}, {2, 2}, {3, 5}}));
    m = g.PunBase.lista[0].asoc;
    EXPECT_EQ(std::vector<BOOL>(m, m + g.numAsoc),
              (std::vector<BOOL>{FALSO, CIERTO, CIERTO, FALSO}));
    EXPECT_EQ(g.numNiveles, 6);
    for (int i = 0; i < 4; i++) cota_elimina_asoc(0, &g);
    EXPECT_EQ(g.numAsoc, 0);
    EXPECT_EQ(g.PunAsoc, nullptr);
    EXPECT_EQ(g.PunBase.lista[0].asoc, nullptr);   // no sets, no flags
    EXPECT_EQ(g.numNiveles, 0);
    cota_libera_geo(&g, NULL, NULL);
    EXPECT_EQ(g.PunBase.numero, 0);
    EXPECT_EQ(g.PunBase.lista, nullptr);
}

TEST(GeometriaCota, LasCoordenadasSiguenLasReferencias)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_inserta_asoc(0, 1, &g, 1);
    cota_puntos_t *b = &g.PunBase, *a = &g.PunAsoc[0];
    anyade(b, coord(NULO, 3, NULO, 4), 1);         // b0 (3, 4)
    anyade(b, coord(B(0), 2, B(0), -1), 1);        // b1 (5, 3)
    anyade(b, alin(B(0), B(1), 0.0), 1);           // b2 on b0
    anyade(b, alin(B(0), B(1), std::sqrt(5.0)), 1); // b3 on b1
    anyade(b, horver(B(1), 1.5, 'H'), 1);          // b4 y = 4.5
    anyade(b, horver(B(0), -1, 'V'), 1);           // b5 x = 2
    anyade(b, coord(B(5), 0.5, B(4), 0), 1);       // b6 (2.5, 4.5)
    anyade(a, coord(B(6), 1, A(1), 0), 0);         // a0 (3.5, y(a1))
    anyade(a, coord(NULO, 7, NULO, 8), 0);         // a1 (7, 8): the null reference is the origin here too
    struct Caso {
        cota_ref_t r;
        const cota_puntos_t *en;
        double x, y;
    } casos[] = {
        {B(0), b, 3, 4}, {B(1), b, 5, 3}, {B(2), b, 3, 4}, {B(3), b, 5, 3},
        {B(6), b, 2.5, 4.5}, {A(0), a, 3.5, 8}, {A(1), a, 7, 8}, {B(1), a, 5, 3},
    };
    for (const Caso &c : casos) {
        double x = -1, y = -1;
        cota_xy_ref(c.r, c.en, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-12) << c.r.ind << " " << c.r.base;
        EXPECT_NEAR(y, c.y, 1e-12) << c.r.ind << " " << c.r.base;
    }
    double x = -1, y = -1;
    cota_xy_punto(4, b, NULL, &y);
    EXPECT_EQ(y, 4.5);
    cota_xy_punto(5, b, &x, NULL);
    EXPECT_EQ(x, 2.0);
    cota_libera_geo(&g, NULL, NULL);
}

// While a pass remembers coordinates they read as evaluated afresh, for
// either coordinate asked alone or both, in nested passes; once the outer
// pass ends a changed point reads its new place.
TEST(GeometriaCota, LasCoordenadasRecordadasSonLasDeLasReferencias)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_puntos_t *b = &g.PunBase;
    anyade(b, coord(NULO, 1, NULO, 2), 0);
    for (uint16_t i = 1; i < 200; i++) anyade(b, coord(B(i - 1), 0.25, B(i - 1), (i % 2) ? 0.1 : -0.3), 0);
    anyade(b, alin(B(10), B(150), 2.0), 0);
    anyade(b, horver(B(199), 0.5, 'H'), 0);
    anyade(b, coord(B(0), 1, B(201), 0), 0);   // y from the 'H' line
    const uint16_t n = b->numero;
    std::vector<double> fx(n), fy(n);
    for (uint16_t i = 0; i < n; i++) {
        if (b->lista[i].tipo == COTA_HORVER) {
            cota_xy_punto(i, b, NULL, &fy[i]);
        } else {
            cota_xy_punto(i, b, &fx[i], &fy[i]);
        }
    }
    cota_recuerda_xy(CIERTO);
    cota_recuerda_xy(CIERTO);
    for (int vuelta = 0; vuelta < 2; vuelta++) {
        for (uint16_t i = n; i-- > 0;) {   // from the far end first, then again from what is remembered
            double x = -7, y = -7;
            if (b->lista[i].tipo == COTA_HORVER) {
                cota_xy_punto(i, b, NULL, &y);
                EXPECT_EQ(x, -7);
            } else if (i % 3 == 0) {
                cota_xy_punto(i, b, &x, NULL);
                cota_xy_punto(i, b, NULL, &y);
            } else {
                cota_xy_punto(i, b, &x, &y);
            }
            if (b->lista[i].tipo != COTA_HORVER) {
                EXPECT_EQ(x, fx[i]) << i;
            }
            EXPECT_EQ(y, fy[i]) << i;
        }
    }
    cota_recuerda_xy(FALSO);
    double x = 0, y = 0;
    cota_xy_punto(199, b, &x, &y);
    EXPECT_EQ(x, fx[199]);
    cota_recuerda_xy(FALSO);
    b->lista[0].coord.incrx = 11;   // the chain moves 10 along x
    cota_xy_punto(199, b, &x, &y);
    EXPECT_NEAR(x, fx[199] + 10, 1e-9);
    EXPECT_EQ(y, fy[199]);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(GeometriaCota, BorrarUnSegmentoPoneElUltimoEnSuLugar)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    for (int i = 0; i < 4; i++) anyade(&g.PunBase, coord(NULO, i, NULO, 0), 0);
    cota_segs_t *s = cota_segs_geo(CIERTO, 0, &g);
    ASSERT_EQ(s, &g.SegBase);
    s->lista = (cota_seg_t *)mem_calloc(3, sizeof(cota_seg_t));
    s->numero = 3;
    for (uint16_t i = 0; i < 3; i++) {
        s->lista[i].origen = B(i);
        s->lista[i].extremo = B((uint16_t)(i + 1));
    }
    cota_quita_seg(0, CIERTO, 0, s);
    ASSERT_EQ(s->numero, 2);
    EXPECT_EQ(s->lista[0].origen.ind, 2);
    EXPECT_EQ(s->lista[1].origen.ind, 1);
    cota_quita_seg(1, CIERTO, 0, s);
    cota_quita_seg(0, CIERTO, 0, s);
    EXPECT_EQ(s->numero, 0);
    EXPECT_EQ(s->lista, nullptr);
    cota_libera_geo(&g, NULL, NULL);
}

TEST(GeometriaCota, LasCadenasDeIncrementosNulosSeAcortanSinMoverNada)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_puntos_t *b = &g.PunBase;
    anyade(b, coord(NULO, 5, NULO, 5), 0);       // b0
    anyade(b, coord(B(0), 0, NULO, 1), 0);       // b1: x of b0
    anyade(b, coord(B(1), 0, B(1), 0), 0);       // b2: on b1
    anyade(b, horver(B(2), 2, 'V'), 0);          // b3
    anyade(b, coord(B(3), 0, B(2), 0), 0);       // b4: the chain stops at a line
    std::vector<std::pair<double, double>> antes;
    for (uint16_t i = 0; i < b->numero; i++) {
        double x = 0, y = 0;
        if (i == 3) continue;
        cota_xy_punto(i, b, &x, &y);
        antes.push_back({x, y});
    }
    cota_simplifica_refs(&g);
    EXPECT_TRUE(cota_mismo_punto(b->lista[2].coord.puntox, B(0)));
    EXPECT_TRUE(cota_mismo_punto(b->lista[2].coord.puntoy, B(1)));   // b1 has a y increment
    EXPECT_TRUE(cota_mismo_punto(b->lista[4].coord.puntox, B(3)));
    EXPECT_TRUE(cota_mismo_punto(b->lista[4].coord.puntoy, B(1)));
    for (uint16_t i = 0, k = 0; i < b->numero; i++) {
        double x = 0, y = 0;
        if (i == 3) continue;
        cota_xy_punto(i, b, &x, &y);
        EXPECT_EQ(std::make_pair(x, y), antes[k++]) << i;
    }
    cota_libera_geo(&g, NULL, NULL);
}

}  // namespace
