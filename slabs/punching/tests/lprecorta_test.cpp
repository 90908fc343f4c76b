// Overlapping contours cut and merged: two counter-clockwise squares give
// the square they share; a column and a hole that cross are left alone; A
// crossing B crossing C (A not C) for either kind; two contours touching
// at a corner left alone; and two 0.30 m columns 1.2 d apart, widened and
// merged by the real stages, whose one outline runs round both with the
// envelope's length, never the sum of the two.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lpcalc.h"
#include "lpensancha.h"
#include "lprecorta.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

int anyade(lp_contornos_t *s, const Puntos &pts, char tipo = 'P')
{
    const int k = lp_nuevo_contorno(s);
    for (const auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = tipo;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return k;
}

// The square (x0, y0)-(x1, y1), counter-clockwise, or clockwise for a column.
Puntos cuadrado(double x0, double y0, double x1, double y1, bool horario = false)
{
    if (horario) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

Puntos puntos(const lp_contorno_t &c)
{
    Puntos p;
    for (int j = 0; j < c.numPuntos; j++) p.push_back({c.punto[j].x, c.punto[j].y});
    return p;
}

double longitud_P(const lp_contorno_t &c)
{
    double L = 0;
    for (int j = 0; j < c.numPuntos; j++) {
        if (c.punto[j].tipolado != 'P') continue;
        const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
        L += std::hypot(b.x - a.x, b.y - a.y);
    }
    return L;
}

// The two cutting stages as the surface loop runs them.
short corta_y_funde(lp_contornos_t *s)
{
    for (int k = 0; k < s->numContornos; k++) recorta_con_otros(k, s);
    for (int k = 0; k < s->numContornos;) {
        const short c = intersecta_con_otros(k, s);
        if (c == LP_ETAPA_RECHAZA) return c;
        if (!c) k++;
    }
    return 0;
}

class Recorta : public PruebaRegistro {};

TEST_F(Recorta, DosCuadradosDejanElQueComparten)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);
    anyade(s, cuadrado(0, 0, 2, 2));
    anyade(s, cuadrado(1, 1, 3, 3));
    EXPECT_EQ(recorta_con_otros(0, s), 1);
    EXPECT_EQ(puntos(s->contorno[0]), (Puntos{{0, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
    EXPECT_EQ(puntos(s->contorno[1]), (Puntos{{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 2}}));
    EXPECT_EQ(recorta_con_otros(1, s), 0);
    EXPECT_EQ(intersecta_con_otros(0, s), 1);
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(puntos(s->contorno[0]), (Puntos{{2, 1}, {2, 2}, {1, 2}, {1, 1}}));
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'P');
    EXPECT_EQ(intersecta_con_otros(0, s), 0);
    lp_libera_contornos(s);
}

TEST_F(Recorta, CasosQueSeDejanComoEstan)
{
    struct Caso {
        const char *que;
        Puntos a, b;
        int puntos;   // of each afterwards: a crossing still puts its points on both
    } casos[] = {
        {"a column and a hole that cross (different kinds)", cuadrado(0, 0, 2, 2), cuadrado(1, 1, 3, 3, true), 6},
        {"one wholly inside the other", cuadrado(0, 0, 4, 4), cuadrado(1, 1, 2, 2), 4},
        {"touching at a corner", cuadrado(0, 0, 1, 1), cuadrado(1, 1, 2, 2), 4},
        {"apart", cuadrado(0, 0, 1, 1), cuadrado(3, 3, 4, 4), 4},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = lp_crea_contornos(0.2);
        anyade(s, k.a);
        anyade(s, k.b);
        EXPECT_EQ(corta_y_funde(s), 0);
        EXPECT_EQ(s->numContornos, 2);
        if (s->numContornos == 2) {
            EXPECT_EQ(s->contorno[0].numPuntos, k.puntos);
            EXPECT_EQ(s->contorno[1].numPuntos, k.puntos);
        }
        lp_libera_contornos(s);
    }
}

TEST_F(Recorta, ContornosEncadenados)
{
    // Counter-clockwise A (0,0)-(2,2), B (1,1)-(3,3), C (2.5,2.5)-(4,4):
    // C crosses B, not A, and not A and B's common square: C goes.
    lp_contornos_t *s = lp_crea_contornos(0.2);
    anyade(s, cuadrado(0, 0, 2, 2));
    anyade(s, cuadrado(1, 1, 3, 3));
    anyade(s, cuadrado(2.5, 2.5, 4, 4));
    for (int k = 0; k < s->numContornos; k++) recorta_con_otros(k, s);
    EXPECT_EQ(intersecta_con_otros(0, s), 1);
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(puntos(s->contorno[0]), (Puntos{{2, 1}, {2, 2}, {1, 2}, {1, 1}}));
    lp_libera_contornos(s);

    // The same three as columns (clockwise): A and B give the outline
    // round both; C crosses the part of B outside A, so it stays, and the
    // next visit merges it too: one outline round all three, of area
    // 4 + 4 - 1 + 2.25 - 0.25 = 9.
    s = lp_crea_contornos(0.2);
    anyade(s, cuadrado(0, 0, 2, 2, true));
    anyade(s, cuadrado(1, 1, 3, 3, true));
    anyade(s, cuadrado(2.5, 2.5, 4, 4, true));
    for (int k = 0; k < s->numContornos; k++) recorta_con_otros(k, s);
    EXPECT_EQ(intersecta_con_otros(0, s), 1);
    ASSERT_EQ(s->numContornos, 2);   // C, then the outline of A and B
    EXPECT_EQ(s->contorno[0].numPuntos, 6);
    EXPECT_EQ(s->contorno[1].hueco_o_pilar, 'H');
    EXPECT_EQ(intersecta_con_otros(0, s), 1);
    ASSERT_EQ(s->numContornos, 1);
    double area = 0;
    const lp_contorno_t &c = s->contorno[0];
    for (int j = 0; j < c.numPuntos; j++) {
        const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
        area += a.x * b.y - b.x * a.y;
    }
    EXPECT_NEAR(-area / 2, 9.0, 1e-12);
    lp_libera_contornos(s);
}

TEST_F(Recorta, DosColumnasCercanasUnSoloPerimetro)
{
    // Columns of 0.30 m, d 0.20, faces 1.2 d = 0.24 m apart: widened to
    // [-0.2, 0.5] and [0.34, 1.04] (x) by [-0.2, 0.5] (y), which overlap.
    // One outline round both: 2 x (1.24 + 0.70) = 3.88 m of support sides,
    // where the two apart would give 2 x 4 x 0.70 = 5.60.
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, cuadrado(0, 0, 0.3, 0.3, true));
    anyade(s, cuadrado(0.54, 0, 0.84, 0.3, true));
    ASSERT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    ASSERT_EQ(s->numContornos, 2);
    EXPECT_NEAR(longitud_P(s->contorno[0]) + longitud_P(s->contorno[1]), 5.60, 1e-8);
    ASSERT_EQ(corta_y_funde(s), 0);
    lp_filtra_puntos(s);
    ASSERT_EQ(s->numContornos, 1);
    const lp_contorno_t &c = s->contorno[0];
    EXPECT_EQ(c.hueco_o_pilar, 'H');
    EXPECT_EQ(c.numPuntos, 4);
    EXPECT_NEAR(c.xmin, -0.2, 1e-8);
    EXPECT_NEAR(c.xmax, 1.04, 1e-8);
    EXPECT_NEAR(longitud_P(c), 3.88, 1e-8);
    lp_libera_contornos(s);
}

}   // namespace
