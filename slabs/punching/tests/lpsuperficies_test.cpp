// The surfaces of a flat slab built by the real stages, surface after
// surface: a 0.40 m interior column widened to d and then a step further
// (mitred, and rounded under NUEVOPUN),
// with a 0.30 m hole beside it at 1.5 d from its face that the second
// surface reaches and cuts.  Support-side lengths against hand figures (the
// corner offset mitres a convex corner: straight offsets meeting at the
// bisector).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lpcalc.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

void anyade(lp_contornos_t *s, const Puntos &pts, char tipo)
{
    const int k = lp_nuevo_contorno(s);
    for (const auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = tipo;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
}

// Clockwise, as the slab model writes a column or a hole inside the slab.
Puntos horario(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

struct Superficie {
    double longitudP = 0;    // support sides within 2 m of the column
    int piezas = 0;          // open pieces among them
};
std::vector<Superficie> s_superficies;

// What the check of a surface would read: the support sides of the
// perimeter copy round the column (the slab's own outline, far off, left
// out).  One item written at the first surface, none after.
int registra(void *, lp_contornos_t *copia, int superficie)
{
    Superficie r;
    for (int i = 0; i < copia->numContornos; i++) {
        const lp_contorno_t &c = copia->contorno[i];
        if (c.xmin < 3 || c.xmax > 7) continue;
        if (c.abierto_o_cerrado == 'A') r.piezas++;
        const int lados = c.abierto_o_cerrado == 'A' ? c.numPuntos - 1 : c.numPuntos;
        for (int j = 0; j < lados; j++) {
            if (c.abierto_o_cerrado == 'C' && c.punto[j].tipolado != 'P') continue;
            const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
            r.longitudP += std::hypot(b.x - a.x, b.y - a.y);
        }
    }
    s_superficies.push_back(r);
    return superficie == 0 ? 1 : 0;
}

class SuperficiesReales : public PruebaRegistro {
protected:
    lp_etapas_t etapas = lp_etapas;
    lp_losa_calculo_t losa = {};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s_superficies.clear();
        etapas.comprueba_y_arma = registra;
        losa.obra = "\\OBRAS\\CASA.OBR";
        losa.numMalla = 1, losa.cuentaMallas = 1, losa.losa = 1, losa.numLosasCalculo = 1;
        losa.canto = 0.25;             // the next surface floor(0.225 x 0.75 x 100) / 100 = 0.16 further
        losa.pasoSuperficies = 0.75;
        losa.xmin = 0, losa.xmax = 10, losa.ymin = 0, losa.ymax = 10;
    }
    // The slab's outline (counter-clockwise, every side a support side as
    // the slab data give its edges) and the column at (5, 5).
    lp_contornos_t *losa_con_columna()
    {
        lp_contornos_t *s = lp_crea_contornos(0.20);
        anyade(s, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 'P');
        anyade(s, horario(4.8, 4.8, 5.2, 5.2), 'P');
        return s;
    }
};

TEST_F(SuperficiesReales, ColumnaInterior)
{
    // At d = 0.20: the 0.80 m square, 3.20 m; a step of 0.16 further: the
    // 1.12 m square, 4.48 m.
    const lp_resultado_t r = lp_calcula_contornos(losa_con_columna(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    ASSERT_EQ(s_superficies.size(), 2u);
    EXPECT_NEAR(s_superficies[0].longitudP, 3.20, 3.20 * 0.005);
    EXPECT_NEAR(s_superficies[1].longitudP, 4.48, 4.48 * 0.005);
    EXPECT_EQ(s_superficies[1].piezas, 0);   // closed: every side a support side
}

TEST_F(SuperficiesReales, ColumnaInteriorConEsquinasRedondeadas)
{
    // Under NUEVOPUN: at d = 0.20 four arcs of 6 chords, 1.60 + 24 x 0.40
    // sin 7.5 deg = 2.8531 m (against the mitred 3.20 m).  A step of 0.16
    // further every side keeps its length and every corner of the first
    // outline gets an arc of radius 0.16 of its own turn: at each column
    // corner 2 turns of 7.5 deg and 5 of 15 deg, one chord each,
    // 4 x (2 x 0.32 sin 3.75 deg + 5 x 0.32 sin 7.5 deg) = 1.0028 m:
    // 3.8558 m (against the mitred 4.48 m).
    unidad.pon("NUEVOPUN", "1");
    const lp_resultado_t r = lp_calcula_contornos(losa_con_columna(), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    ASSERT_EQ(s_superficies.size(), 2u);
    const double primera = 1.6 + 24 * 0.4 * std::sin(M_PI / 24);
    const double segunda = primera + 4 * (2 * 0.32 * std::sin(M_PI / 48) + 5 * 0.32 * std::sin(M_PI / 24));
    EXPECT_NEAR(s_superficies[0].longitudP, primera, primera * 0.005);
    EXPECT_NEAR(s_superficies[1].longitudP, segunda, segunda * 0.005);
}

TEST_F(SuperficiesReales, ColumnaConUnHuecoAlLado)
{
    // The hole x 5.5..5.8, y 4.85..5.15: 0.30 m = 1.5 d from the column's
    // face.  The first surface (x up to 5.4) does not reach it: 3.20 m.  The
    // second (x up to 5.56) runs into it: its right side loses the 0.30 m
    // that lies in the hole, 4.48 - 0.30 = 4.18 m, in one open piece.
    lp_contornos_t *s = losa_con_columna();
    anyade(s, horario(5.5, 4.85, 5.8, 5.15), 'H');
    const lp_resultado_t r = lp_calcula_contornos(s, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    ASSERT_EQ(s_superficies.size(), 2u);
    EXPECT_NEAR(s_superficies[0].longitudP, 3.20, 3.20 * 0.005);
    EXPECT_NEAR(s_superficies[1].longitudP, 4.18, 4.18 * 0.005);
    EXPECT_EQ(s_superficies[1].piezas, 1);
}

TEST_F(SuperficiesReales, LaSombraDelHuecoNoCuenta)
{
    // The same column and hole with the hole's shadow taken off (EHE-08,
    // 6 d = 1.35 m): tangents from (5, 5) of slope 0.15 / 0.50 = 0.3.  At
    // d = 0.20 the side x = 5.4 loses y 5 +- 0.12: 3.20 - 0.24 = 2.96.  A
    // step further the side x = 5.56 keeps y 4.64..4.85 and 5.15..5.36
    // past the hole, of which 5 +- 0.168 is shaded: 4.18 - 2 x 0.018 = 4.144.
    losa.alcanceHuecos = 6 * 0.225;
    lp_contornos_t *s = losa_con_columna();
    anyade(s, horario(5.5, 4.85, 5.8, 5.15), 'H');
    const lp_resultado_t r = lp_calcula_contornos(s, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    ASSERT_EQ(s_superficies.size(), 2u);
    EXPECT_NEAR(s_superficies[0].longitudP, 2.96, 2.96 * 0.005);
    EXPECT_NEAR(s_superficies[1].longitudP, 4.144, 4.144 * 0.005);
}

TEST_F(SuperficiesReales, DosColumnasCercanasCompartenPerimetro)
{
    // A second 0.40 m column with its face 0.24 m (1.2 d) from the first:
    // at d one outline round both, x from 4.6 to 5.84 + 0.20 = 6.04
    // (1.44 m) and y from 4.6 to 5.4 (0.80 m): 2 x (1.44 + 0.80) = 4.48 m,
    // never the two squares' 6.40 m.
    lp_contornos_t *s = losa_con_columna();
    anyade(s, horario(5.44, 4.8, 5.84, 5.2), 'P');
    const lp_resultado_t r = lp_calcula_contornos(s, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_BIEN);
    ASSERT_EQ(s_superficies.size(), 2u);
    EXPECT_NEAR(s_superficies[0].longitudP, 4.48, 4.48 * 0.005);
}

}   // namespace
