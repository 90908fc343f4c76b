// Contours cut at their narrow necks: two 2 m squares joined by a 1 m
// corridor 0.20 m wide (narrower than 2 d = 0.40) come apart into the two
// squares and the corridor, every cut a hole side across the corridor's
// end, and the widening takes the corridor away; a corridor
// 0.50 m wide is left alone; the start point rule; a neck found again in
// the same surface refuses the slab.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lpcalc.h"
#include "lpdivide.h"
#include "lpensancha.h"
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

// Counter-clockwise: squares (0..2) and (3..5) by (0..2), the corridor
// x 2..3 between y = 1 - w/2 and 1 + w/2.
Puntos pesas(double w)
{
    const double a = 1 - w / 2, b = 1 + w / 2;
    return {{0, 0}, {2, 0}, {2, a}, {3, a}, {3, 0}, {5, 0}, {5, 2}, {3, 2}, {3, b}, {2, b}, {2, 2}, {0, 2}};
}

std::string tipos(const lp_contorno_t &c)
{
    std::string t;
    for (int j = 0; j < c.numPuntos; j++) t += c.punto[j].tipolado;
    return t;
}

Puntos puntos(const lp_contorno_t &c)
{
    Puntos p;
    for (int j = 0; j < c.numPuntos; j++) p.push_back({c.punto[j].x, c.punto[j].y});
    return p;
}

class Divide : public PruebaRegistro {};

TEST_F(Divide, CuelloEstrechoParteElContorno)
{
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, pesas(0.20));
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    // The left square, the corridor and the right square, each cut side a
    // hole side: x = 2 and x = 3 from y 0.9 to 1.1.
    ASSERT_EQ(s->numContornos, 3);
    EXPECT_EQ(puntos(s->contorno[0]), (Puntos{{0, 0}, {2, 0}, {2, 0.9}, {2, 1.1}, {2, 2}, {0, 2}}));
    EXPECT_EQ(tipos(s->contorno[0]), "PPHPPP");
    EXPECT_EQ(puntos(s->contorno[1]), (Puntos{{2, 0.9}, {3, 0.9}, {3, 1.1}, {2, 1.1}}));
    EXPECT_EQ(tipos(s->contorno[1]), "PHPH");
    EXPECT_EQ(puntos(s->contorno[2]), (Puntos{{3, 0.9}, {3, 0}, {5, 0}, {5, 2}, {3, 2}, {3, 1.1}}));
    EXPECT_EQ(tipos(s->contorno[2]), "PPPPPH");
    for (int i = 0; i < 3; i++) EXPECT_EQ(s->contorno[i].hueco_o_pilar, 'P');
    // Nothing more to cut; the corridor, 0.20 m across between its two
    // support sides, turns over when they move 0.20 inward and goes.
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", s, 0), 0);
    EXPECT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    ASSERT_EQ(s->numContornos, 2);
    const lp_contorno_t &izq = s->contorno[0].xmin < s->contorno[1].xmin ? s->contorno[0] : s->contorno[1];
    const lp_contorno_t &dch = &izq == &s->contorno[0] ? s->contorno[1] : s->contorno[0];
    EXPECT_LT(izq.xmax, 2.0 + 1e-9);
    EXPECT_GT(dch.xmin, 3.0 - 1e-9);
    lp_libera_contornos(s);
}

TEST_F(Divide, CuelloAnchoSeDeja)
{
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, pesas(0.50));
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", s, 0), 0);
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(s->contorno[0].numPuntos, 12);
    lp_libera_contornos(s);
}

TEST_F(Divide, UnCuelloQueVuelveRechazaLaLosa)
{
    // The same neck met twice within one surface (here two sets of the same
    // outline, the loop forgetting nothing in between): the second time the
    // cut did not take it away, and the slab is refused at the neck's point
    // instead of being cut without end.  At the next surface it is new.
    lp_olvida_cuellos();
    lp_contornos_t *a = lp_crea_contornos(0.20), *b = lp_crea_contornos(0.20);
    anyade(a, pesas(0.20));
    anyade(b, pesas(0.20));
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", a, 0), 1);
    lp_rechaza_etapa(NULL, -1, -1);
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", b, 0), LP_ETAPA_RECHAZA);
    double x = 0, y = 0;
    EXPECT_STREQ(lp_rechazo_etapa(&x, &y), "divide_contornos");
    EXPECT_EQ(x, 2.);
    EXPECT_EQ(y, 1.1);
    lp_libera_contornos(b);
    b = lp_crea_contornos(0.20);
    anyade(b, pesas(0.20));
    lp_olvida_cuellos();
    EXPECT_EQ(divide_contornos("\\OBRAS\\CASA.OBR", b, 1), 1);
    lp_libera_contornos(a);
    lp_libera_contornos(b);
}

TEST_F(Divide, PuntoInicial)
{
    lp_contornos_t *s = lp_crea_contornos(0.20);
    // (1, 0) and (0, 1) share the smallest x + y: the smaller x wins.
    anyade(s, {{2, 2}, {1, 0}, {3, 0}, {0, 1}});
    EXPECT_EQ(lp_punto_inicial(&s->contorno[0]), 3);
    lp_libera_contornos(s);
}

}   // namespace
