// The shadow of a hole on a support's perimeter: a 0.40 m column, its
// perimeter 0.20 m off its faces (the 0.80 m square), and a 0.30 m x
// 0.30 m hole on its right.  The stretch between the tangents from the
// column's centroid to the hole goes; by the codes' reach (EHE-08 6 d,
// ACI 318 4 h) a farther hole shades it under one code and not the other.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lpcont.h"
#include "lpsombra.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

void anyade(lp_contornos_t *s, const Puntos &pts, char tipo, char abierto = 'C')
{
    const int k = lp_nuevo_contorno(s);
    for (const auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = tipo;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    s->contorno[k].abierto_o_cerrado = abierto;
}

Puntos horario(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

double longitud(const lp_contornos_t *s)
{
    double L = 0;
    for (int i = 0; i < s->numContornos; i++) {
        const lp_contorno_t &c = s->contorno[i];
        const int lados = c.abierto_o_cerrado == 'A' ? c.numPuntos - 1 : c.numPuntos;
        for (int j = 0; j < lados; j++) {
            const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
            L += std::hypot(b.x - a.x, b.y - a.y);
        }
    }
    return L;
}

class Sombras : public PruebaRegistro {};

TEST_F(Sombras, AlcanceDeCadaNorma)
{
    EXPECT_DOUBLE_EQ(lp_alcance_huecos(1, 0.25), 6 * 0.225);   // EHE-08: 6 d
    EXPECT_DOUBLE_EQ(lp_alcance_huecos(5, 0.25), 6 * 0.225);
    EXPECT_DOUBLE_EQ(lp_alcance_huecos(6, 0.25), 4 * 0.25);    // ACI 318: 4 h
    EXPECT_DOUBLE_EQ(lp_alcance_huecos(7, 0.25), 4 * 0.25);
}

TEST_F(Sombras, PerimetroEfectivoJuntoAUnHueco)
{
    // Slab 0.25 m deep: EHE-08's reach 6 x 0.225 = 1.35 m, ACI's 4 x 0.25 = 1.00 m.
    struct Caso {
        const char *que;
        double x0;        // the hole's near face (its far face 0.30 further)
        int norma;
        double efectivo;  // of the 3.20 m perimeter
        int piezas;
    } casos[] = {
        // 0.30 m (1.5 d) off the face: tangents of slope 0.15 / 0.50 = 0.3
        // cut the side x = 0.4 at y = +-0.12: 3.20 - 0.24 = 2.96.
        {"at 1.5 d, EHE-08", 0.5, 1, 2.96, 1},
        {"at 1.5 d, ACI 318", 0.5, 6, 2.96, 1},
        // 1.10 m off: slope 0.15 / 1.30, +-0.04615 at x = 0.4: 3.20 -
        // 0.0923 = 3.1077 within EHE-08's 1.35 m; beyond ACI's 1.00 m.
        {"at 1.10 m, EHE-08", 1.3, 1, 3.2 - 0.8 * 0.15 / 1.3, 1},
        {"at 1.10 m, ACI 318", 1.3, 6, 3.20, 1},
        // 1.50 m off: beyond both.
        {"at 1.50 m, EHE-08", 1.7, 1, 3.20, 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *originales = lp_crea_contornos(0.2);
        anyade(originales, horario(-0.2, -0.2, 0.2, 0.2), 'P');
        anyade(originales, horario(k.x0, -0.15, k.x0 + 0.3, 0.15), 'H');
        lp_contornos_t *perimetro = lp_crea_contornos(0.2);
        anyade(perimetro, horario(-0.4, -0.4, 0.4, 0.4), 'P');
        const double quitado = lp_quita_sombras(perimetro, originales, lp_alcance_huecos(k.norma, 0.25), 0.2);
        EXPECT_NEAR(longitud(perimetro), k.efectivo, 1e-9);
        EXPECT_NEAR(quitado, 3.20 - k.efectivo, 1e-9);
        EXPECT_EQ(perimetro->numContornos, k.piezas);
        if (quitado > 0) {
            // The closed square is now one open piece round the column from
            // the lower tangent to the upper one.
            ASSERT_EQ(perimetro->numContornos, 1);
            EXPECT_EQ(perimetro->contorno[0].abierto_o_cerrado, 'A');
            const lp_contorno_t &c = perimetro->contorno[0];
            EXPECT_NEAR(c.punto[0].x, 0.4, 1e-12);
            EXPECT_NEAR(c.punto[c.numPuntos - 1].x, 0.4, 1e-12);
        }
        lp_libera_contornos(originales);
        lp_libera_contornos(perimetro);
    }
}

TEST_F(Sombras, OtroApoyoDetrasDelHuecoNoSeToca)
{
    // A second column 3 m away on the far side of the hole: its own
    // perimeter lies in the first column's wedge but outside its disc.
    lp_contornos_t *originales = lp_crea_contornos(0.2);
    anyade(originales, horario(-0.2, -0.2, 0.2, 0.2), 'P');
    anyade(originales, horario(0.5, -0.15, 0.8, 0.15), 'H');
    anyade(originales, horario(2.8, -0.2, 3.2, 0.2), 'P');
    lp_contornos_t *perimetro = lp_crea_contornos(0.2);
    anyade(perimetro, horario(2.6, -0.4, 3.4, 0.4), 'P');
    EXPECT_EQ(lp_quita_sombras(perimetro, originales, 1.35, 0.2), 0.);
    EXPECT_NEAR(longitud(perimetro), 3.20, 1e-12);
    lp_libera_contornos(originales);
    lp_libera_contornos(perimetro);
}

}   // namespace
