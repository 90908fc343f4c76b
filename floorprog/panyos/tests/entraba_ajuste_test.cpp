// Tests of the rectangle of a drop panel fitted to the ribs of its waffle.
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prueba_panyos_planta.h"
#include "puntligx.h"

namespace {

struct uv_t {
    double u, v;
};

}   // namespace

class AjusteAbaco : public PruebaPanyos {
protected:
    void TearDown() override
    {
        eab_libera_punto_guardado();
        PruebaPanyos::TearDown();
    }
    // A waffle of spacings 0.80 x 0.70, ribs 0.12 x 0.14 wide, grid kind
    // tipo, turned by angulo, its grid through (0.3, -0.2).
    panyo_t *reticular(int tipo, double angulo)
    {
        panyo_t *re = panyo_suelto(PANYO_RETICULAR, {0.3, -0.2}, angulo);
        re->reticula[0] = 800;
        re->reticula[1] = 700;
        re->nervios[0] = 120;
        re->nervios[1] = 140;
        re->mins[2] = (uint8_t)tipo;
        return re;
    }
    static uv_t uv(const punto_t *p, double c, double s) { return {p->x * c + p->y * s, -p->x * s + p->y * c}; }
    // The rectangle of the waffle axes with corners 0 (u0, v0) and 2 (u2, v2).
    static void rectangulo(punto_t *r[4], double u0, double v0, double u2, double v2, double c, double s)
    {
        const uv_t e[4] = {{u0, v0}, {u2, v0}, {u2, v2}, {u0, v2}};
        for (int k = 0; k < 4; k++) r[k] = p_crea(e[k].u * c - e[k].v * s, e[k].u * s + e[k].v * c);
    }
    static void libera(punto_t *r[4])
    {
        for (int k = 0; k < 4; k++) p_libera(r[k]);
    }
    // The sides of r run along the waffle axes, corners in their order.
    static void en_ejes(punto_t *const r[4], double c, double s, const std::string &que)
    {
        const uv_t a = uv(r[0], c, s), b = uv(r[1], c, s), d = uv(r[2], c, s), e = uv(r[3], c, s);
        EXPECT_NEAR(a.v, b.v, 1e-9) << que;
        EXPECT_NEAR(d.v, e.v, 1e-9) << que;
        EXPECT_NEAR(a.u, e.u, 1e-9) << que;
        EXPECT_NEAR(b.u, d.u, 1e-9) << que;
        EXPECT_LE(a.u, b.u) << que;
        EXPECT_LE(a.v, e.v) << que;
    }
    // Corner k of the rectangle snapped alone, with its own requirements.
    static punto_t *esquina(const punto_t *q, int k, panyo_t *re, int s)
    {
        static const int lu[4] = {-1, 1, 1, -1}, lv[4] = {-1, -1, 1, 1};
        BOOL fu, fv;
        return plig_ajusta_punto_a_nervios(q, pa_coseno(re), pa_seno(re), 0.8, 0.7, pa_punto(re), 1, 0.12, 0.14,
                                           s * lu[k], s * lv[k], lu[k], lv[k], &fu, &fv);
    }
};

// The quadrant picks the diagonal that is snapped; the other is derived.
TEST_F(AjusteAbaco, ElCuadranteEligeLaDiagonal)
{
    panyo_t *re = reticular(1, 0.0);
    for (int cuadrante : {1, 2, 3, 4, 0}) {
        punto_t *r[4];
        rectangulo(r, 1.13, 0.91, 3.37, 2.62, 1, 0);
        punto_t orig[4];
        for (int k = 0; k < 4; k++) orig[k] = *r[k];
        eab_ajusta_abaco_a_nervios(r, re, 0, 1, 0, cuadrante);
        const bool segunda = cuadrante == 2 || cuadrante == 4;
        const std::vector<int> rehechas = segunda ? std::vector<int>{1, 3} : std::vector<int>{0, 2};
        for (int k : rehechas) {
            punto_t *q = esquina(&orig[k], k, re, 0);
            EXPECT_TRUE(p_igual(q, r[k])) << "quadrant " << cuadrante << " corner " << k;
            p_libera(q);
        }
        en_ejes(r, 1, 0, "quadrant " + std::to_string(cuadrante));
        libera(r);
    }
}

// Outward: no fitted corner lies inside the rectangle given, at 0 and 30
// degrees, for every grid kind, and the sides stay along the waffle axes.
TEST_F(AjusteAbaco, HaciaFueraNuncaEntra)
{
    for (double grados : {0.0, 30.0}) {
        const double a = grados * M_PI / 180, c = std::cos(a), s = std::sin(a);
        for (int tipo : {1, 2, 3, 4, 6}) {
            panyo_t *re = reticular(tipo, a);
            for (int caso = 0; caso < 12; caso++) {
                const double u0 = 0.37 * caso - 1.9, v0 = 0.29 * caso - 1.3;
                const double u2 = u0 + 1.1 + 0.23 * caso, v2 = v0 + 0.9 + 0.31 * caso;
                punto_t *r[4];
                rectangulo(r, u0, v0, u2, v2, c, s);
                eab_ajusta_abaco_a_nervios(r, re, s, c, 1, 1 + caso % 4);
                const std::string que = "angle " + std::to_string(grados) + " kind " + std::to_string(tipo) +
                                        " case " + std::to_string(caso);
                en_ejes(r, c, s, que);
                const uv_t e0 = uv(r[0], c, s), e2 = uv(r[2], c, s);
                EXPECT_LE(e0.u, u0 + 1e-9) << que;
                EXPECT_LE(e0.v, v0 + 1e-9) << que;
                EXPECT_GE(e2.u, u2 - 1e-9) << que;
                EXPECT_GE(e2.v, v2 - 1e-9) << que;
                libera(r);
            }
        }
    }
}

// Nearest fitting: the corners land on the rib faces of the grid, the
// low corners on the low faces; kinds 1 and 4 keep the first pass.
TEST_F(AjusteAbaco, AlNervioMasCercano)
{
    const double a = M_PI / 6, c = std::cos(a), s = std::sin(a);
    for (int tipo : {1, 4}) {
        panyo_t *re = reticular(tipo, a);
        const uv_t o = uv(pa_punto(re), c, s);
        punto_t *r[4];
        rectangulo(r, o.u + 0.8 * 2 + 0.05, o.v + 0.7 * 1 - 0.04, o.u + 0.8 * 5 - 0.03, o.v + 0.7 * 4 + 0.02, c, s);
        eab_ajusta_abaco_a_nervios(r, re, s, c, 0, 1);
        const uv_t e0 = uv(r[0], c, s), e2 = uv(r[2], c, s);
        EXPECT_NEAR(e0.u - o.u, 0.8 * 2 - 0.06, 1e-9) << tipo;
        EXPECT_NEAR(e0.v - o.v, 0.7 * 1 - 0.07, 1e-9) << tipo;
        EXPECT_NEAR(e2.u - o.u, 0.8 * 5 + 0.06, 1e-9) << tipo;
        EXPECT_NEAR(e2.v - o.v, 0.7 * 4 + 0.07, 1e-9) << tipo;
        en_ejes(r, c, s, "kind " + std::to_string(tipo));
        libera(r);
    }
}

// Two points near one rib crossing of ribs without width collapse onto it.
TEST_F(AjusteAbaco, RectanguloColapsado)
{
    panyo_t *re = reticular(1, 0.0);
    re->nervios[0] = re->nervios[1] = 0;
    punto_t *r[4];
    rectangulo(r, 0.3 + 1.61, -0.2 + 1.41, 0.3 + 1.63, -0.2 + 1.43, 1, 0);
    EXPECT_EQ(eab_rectangulo_valido(r), 1);
    eab_ajusta_abaco_a_nervios(r, re, 0, 1, 0, 1);
    EXPECT_EQ(eab_rectangulo_valido(r), 0);
    libera(r);
}

TEST_F(AjusteAbaco, CompletaYDesplazaEnEjesGirados)
{
    const double a = 0.4, c = std::cos(a), s = std::sin(a);
    punto_t *r[4];
    rectangulo(r, 1.0, 2.0, 4.0, 3.5, c, s);
    punto_t p2 = {0, 0}, p4 = {0, 0};
    eab_completa_rectangulo(r[0], r[2], c, s, &p2, &p4);
    EXPECT_TRUE(p_igual(&p2, r[1]));
    EXPECT_TRUE(p_igual(&p4, r[3]));
    double x = r[0]->x, y = r[0]->y;
    eab_desplaza_punto_girado(&x, &y, 3.0, 1.5, s, c);
    EXPECT_NEAR(x, r[2]->x, 1e-12);
    EXPECT_NEAR(y, r[2]->y, 1e-12);
    libera(r);
}

TEST_F(AjusteAbaco, Cuadrantes)
{
    const punto_t p = {10, 20};
    EXPECT_EQ(eab_cuadrante(&p), 0);
    m_punto_referencia_abacos = p_crea(10, 20);
    struct caso_t {
        double dx, dy;
        int q;
    };
    for (const caso_t &c : {caso_t{0, 0, 1}, caso_t{-0.00004, -0.00004, 1}, caso_t{-0.0001, -0.0001, 3},
                            caso_t{-0.0001, 0, 2}, caso_t{0, -0.0001, 4}, caso_t{5, 5, 1}}) {
        const punto_t q = {10 + c.dx, 20 + c.dy};
        EXPECT_EQ(eab_cuadrante(&q), c.q) << c.dx << " " << c.dy;
    }
    eab_libera_punto_guardado();
    EXPECT_EQ(m_punto_referencia_abacos, nullptr);
    EXPECT_EQ(eab_cuadrante(&p), 0);
}
