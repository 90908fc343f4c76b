// Tests of the snap of points to the rib grid of a waffle (puntligx).
#include "puntligx.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "prueba_informes.h"

namespace {

struct fr_t {
    int an, ad, bn, bd;   // a = an / ad, b = bn / bd
};

// The grid of the tests: turned 30 degrees, origin off zero, spacings 0.80
// along u and 0.70 along v, ribs 0.12 and 0.14 wide.
struct Rejilla {
    double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    double pu = 0.80, pv = 0.70, au = 0.12, av = 0.14;
    punto_t org = {3.25, -1.5};
    // Plan point of grid coordinates (u, v).
    punto_t plano(double u, double v) const { return {org.x + c * u - s * v, org.y + s * u + c * v}; }
    void uv(const punto_t &p, double *u, double *v) const
    {
        const double dx = p.x - org.x, dy = p.y - org.y;
        *u = dx * c + dy * s;
        *v = -dx * s + dy * c;
    }
    punto_t *ajusta(const punto_t &p, int tipo, int su = 0, int sv = 0, int lu = 0, int lv = 0, BOOL *fu = nullptr,
                    BOOL *fv = nullptr) const
    {
        return plig_ajusta_punto_a_nervios(&p, c, s, pu, pv, &org, tipo, au, av, su, sv, lu, lv, fu, fv);
    }
};

// Position in the cell of a fraction, rib faces and bays as the grid has them.
double en_celda(double f, double paso, double ancho)
{
    if (f == 0.0 || f == 1.0) return f * paso;
    return ancho / 2 + (paso - ancho) * f;
}

}   // namespace

class Nervios : public PruebaCajas {};

// Every candidate of every kind is offered, where the grid puts it, and is
// what a point close to it snaps to; the flags tell rib lines from bays.
TEST_F(Nervios, CadaTipoOfreceSusPuntos)
{
    const std::vector<std::pair<int, std::vector<fr_t>>> tipos = {
        {1, {{0, 1, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}},
        {2, {{0, 1, 0, 1}, {1, 2, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 2}, {1, 1, 1, 2}, {0, 1, 1, 1}, {1, 2, 1, 1},
             {1, 1, 1, 1}}},
        {3, {{0, 1, 0, 1}, {1, 3, 0, 1}, {2, 3, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 3}, {1, 1, 1, 3}, {0, 1, 2, 3},
             {1, 1, 2, 3}, {0, 1, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {1, 1, 1, 1}}},
        {4, {{0, 1, 0, 1}, {1, 2, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 2}, {1, 2, 1, 2}, {1, 1, 1, 2}, {0, 1, 1, 1},
             {1, 2, 1, 1}, {1, 1, 1, 1}}},
        {6, {{0, 1, 0, 1}, {1, 3, 0, 1}, {1, 2, 0, 1}, {2, 3, 0, 1}, {1, 1, 0, 1}, {0, 1, 1, 3}, {1, 2, 1, 3},
             {1, 1, 1, 3}, {0, 1, 1, 2}, {1, 3, 1, 2}, {2, 3, 1, 2}, {1, 1, 1, 2}, {0, 1, 2, 3}, {1, 2, 2, 3},
             {1, 1, 2, 3}, {0, 1, 1, 1}, {1, 3, 1, 1}, {1, 2, 1, 1}, {2, 3, 1, 1}, {1, 1, 1, 1}}},
    };
    const Rejilla r;
    for (const auto &[tipo, fracciones] : tipos) {
        ASSERT_EQ(plig_num_candidatos(tipo), (int)fracciones.size()) << "kind " << tipo;
        for (size_t i = 0; i < fracciones.size(); i++) {
            const double a = (double)fracciones[i].an / fracciones[i].ad;
            const double b = (double)fracciones[i].bn / fracciones[i].bd;
            double ca = -1, cb = -1;
            ASSERT_TRUE(plig_punto_en_celda(tipo, (int)i, &ca, &cb));
            EXPECT_DOUBLE_EQ(ca, a) << "kind " << tipo << " candidate " << i;
            EXPECT_DOUBLE_EQ(cb, b) << "kind " << tipo << " candidate " << i;
            // A point 0.01 off the candidate, in cell (3, -2), snaps onto it.
            const double u = 3 * r.pu + en_celda(a, r.pu, r.au), v = -2 * r.pv + en_celda(b, r.pv, r.av);
            const punto_t cerca = r.plano(u + 0.01, v - 0.01);
            BOOL fu = FALSO, fv = FALSO;
            punto_t *q = r.ajusta(cerca, tipo, 0, 0, 0, 0, &fu, &fv);
            const punto_t esperado = r.plano(u, v);
            EXPECT_NEAR(q->x, esperado.x, 1e-9) << "kind " << tipo << " candidate " << i;
            EXPECT_NEAR(q->y, esperado.y, 1e-9) << "kind " << tipo << " candidate " << i;
            EXPECT_EQ(fu, (a == 0 || a == 1) ? CIERTO : FALSO) << "kind " << tipo << " candidate " << i;
            EXPECT_EQ(fv, (b == 0 || b == 1) ? CIERTO : FALSO) << "kind " << tipo << " candidate " << i;
            p_libera(q);
        }
    }
}

// Kind 2 has nothing inside the cell: its centre goes to a side midpoint.
TEST_F(Nervios, Tipo2SinPuntoInterior)
{
    const Rejilla r;
    const punto_t centro = r.plano(0.5 * r.pu + 0.001, 0.5 * r.pv + 0.02);
    punto_t *q = r.ajusta(centro, 2);
    double u, v;
    r.uv(*q, &u, &v);
    EXPECT_NEAR(u, r.au / 2 + (r.pu - r.au) * 0.5, 1e-9);   // the midpoint of the top side
    EXPECT_NEAR(v, r.pv, 1e-9);
    p_libera(q);
}

// Rib faces and side requirements, as (u, v) of the result in the grid.
TEST_F(Nervios, CarasYSentidos)
{
    const Rejilla r;
    struct caso_t {
        const char *que;
        double u, v;         // the point, grid coordinates
        int su, sv, lu, lv;
        double eu, ev;       // expected result
    };
    const double U = 2 * r.pu, V = 1 * r.pv;
    const caso_t casos[] = {
        {"crossing, nothing asked", U, V, 0, 0, 0, 0, U, V},
        {"crossing, +u face", U, V, 0, 0, 1, 0, U + r.au / 2, V},
        {"crossing, -u -v faces", U, V, 0, 0, -1, -1, U - r.au / 2, V - r.av / 2},
        {"near a rib, must move to +u", U + 0.02, V, 1, 0, 0, 0, U + r.pu, V},
        {"near a rib, must move to -u", U + 0.02, V, -1, 0, 0, 0, U, V},
        {"must move to +v, +v face", U, V + 0.05, 0, 1, 0, 1, U, V + r.av / 2},
        {"must move to +v beyond the face", U, V + 0.08, 0, 1, 0, 1, U, V + r.pv + r.av / 2},
        {"everything excluded: the cell corner", U + 0.76, V + 0.3, 1, 0, -1, 0, U, V},
    };
    for (const caso_t &c : casos) {
        punto_t *q = r.ajusta(r.plano(c.u, c.v), 1, c.su, c.sv, c.lu, c.lv);
        double u, v;
        r.uv(*q, &u, &v);
        EXPECT_NEAR(u, c.eu, 1e-9) << c.que;
        EXPECT_NEAR(v, c.ev, 1e-9) << c.que;
        p_libera(q);
    }
}

// On a tie the candidate on the preferred side of the cell wins.
TEST_F(Nervios, EmpateEligeElLadoPreferido)
{
    Rejilla r;
    r.c = 1;
    r.s = 0;
    r.org = {0, 0};
    // Halfway between the ribs at u = 0 and u = 0.80.
    for (int lado : {-1, 1}) {
        const punto_t p = {0.40, 0.0};
        punto_t *q = plig_ajusta_punto_a_nervios(&p, 1, 0, 0.8, 0.7, &r.org, 1, 0, 0, 0, 0, lado, 0, nullptr,
                                                 nullptr);
        EXPECT_NEAR(q->x, lado > 0 ? 0.8 : 0.0, 1e-12) << lado;
        p_libera(q);
    }
}

// Far from the origin the cell is still found; nothing wraps.
TEST_F(Nervios, PuntoMuyLejano)
{
    const Rejilla r;
    const double u = 1.0e6 + 0.013, v = -1.0e6 - 0.021;
    punto_t *q = r.ajusta(r.plano(u, v), 1);
    double qu, qv;
    r.uv(*q, &qu, &qv);
    EXPECT_NEAR(qu, std::round(u / r.pu) * r.pu, 1e-6);
    EXPECT_NEAR(qv, std::round(v / r.pv) * r.pv, 1e-6);
    EXPECT_LT(std::hypot(qu - u, qv - v), std::hypot(r.pu, r.pv));
    p_libera(q);
}

// A zero spacing or an unknown kind gives the point back after one report.
TEST_F(Nervios, DatosImposiblesDevuelvenElPunto)
{
    const punto_t p = {1.234, 5.678};
    const punto_t org = {0, 0};
    struct caso_t {
        double pu, pv;
        int tipo;
    };
    for (const caso_t &c : {caso_t{0.0, 0.7, 1}, caso_t{0.8, -0.7, 2}, caso_t{0.8, 0.7, 5}, caso_t{0.8, 0.7, 0}}) {
        punto_t *q = nullptr;
        const auto cajas = prueba_informes(
            [&] { q = plig_ajusta_punto_a_nervios(&p, 1, 0, c.pu, c.pv, &org, c.tipo, 0.1, 0.1, 0, 0, 0, 0, nullptr,
                                                  nullptr); });
        EXPECT_EQ(cajas.size(), 1u) << c.pu << " " << c.pv << " " << c.tipo;
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->x, p.x);
        EXPECT_EQ(q->y, p.y);
        p_libera(q);
    }
    double a = 0, b = 0;
    BOOL ok = CIERTO;
    EXPECT_EQ(prueba_informes([&] { ok = plig_punto_en_celda(2, 8, &a, &b); }).size(), 1u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(prueba_informes([&] { ok = plig_punto_en_celda(5, 0, &a, &b); }).size(), 1u);
    EXPECT_FALSE(ok);
}
