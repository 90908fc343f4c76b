// Facing holes merged: two square holes of support sides 1.5d apart become
// one outline with both holes' points, 2.5d apart they stay; holes that
// overlap, a hole side along a facing side, and a bridge blocked by the
// hole's own outline are left alone.  The keyhole join of a diamond hole
// whose vertex lies 1.5d from a square hole's side, kept apart at 2.5d,
// and a vertex on the side refused.  A hole inside a support contour
// joined to it by a bridge of hole sides; far inside, across the outline
// or with its bridge cut by a third contour, left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpcalc.h"
#include "lpunehuecos.h"
#include "prueba_informes.h"

namespace {

using V = std::vector<std::pair<double, double>>;

void hueco(lp_contornos_t *s, const V &pts, const std::string &tipos = "")
{
    const int k = lp_nuevo_contorno(s);
    for (size_t j = 0; j < pts.size(); j++) {
        lp_punto_t q = {};
        q.x = pts[j].first, q.y = pts[j].second, q.tipolado = tipos.empty() ? 'P' : tipos[j];
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
}

// A clockwise square hole of side 1 with its lower left corner at (x, 0).
V cuadro(double x) { return {{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}}; }

V coords(const lp_contorno_t &c)
{
    V r;
    for (int j = 0; j < c.numPuntos; j++) r.push_back({c.punto[j].x, c.punto[j].y});
    return r;
}

void iguales(const V &a, const V &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); j++) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(a[j].first, b[j].first, 1e-12);
        EXPECT_NEAR(a[j].second, b[j].second, 1e-12);
    }
}

TEST(HuecosEnfrentados, SeUnenMasCercaDeDosBandas)
{
    const double d = 0.2;
    lp_contornos_t *s = lp_crea_contornos(d);
    hueco(s, cuadro(0));
    hueco(s, cuadro(1 + 1.5 * d));
    ASSERT_EQ(s->contorno[0].hueco_o_pilar, 'H');
    EXPECT_EQ(une_huecos_enfrentados(s), 1);
    ASSERT_EQ(s->numContornos, 1);
    // The facing sides (1, 1)-(1, 0) and (1.3, 0)-(1.3, 1) give way to the
    // bridges (1, 1)-(1.3, 1) and (1.3, 0)-(1, 0).
    EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {0, 1}, {1, 1}, {1.3, 1}, {2.3, 1}, {2.3, 0}, {1.3, 0}, {1, 0}}));
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'H');
    for (int j = 0; j < s->contorno[0].numPuntos; j++) EXPECT_EQ(s->contorno[0].punto[j].tipolado, 'P');
    EXPECT_EQ(une_huecos_enfrentados(s), 0);   // nothing left to join
    lp_libera_contornos(s);

    struct Caso {
        const char *que;
        V h1, h2;
        std::string t1;
    } quedan[] = {
        {"a 2.5d", cuadro(0), cuadro(1 + 2.5 * d), ""},
        {"solapados", cuadro(0), cuadro(0.5), ""},
        {"un lado de hueco en la cara enfrentada", cuadro(0), cuadro(1 + 1.5 * d), "PPHP"},
        // The second hole's facing side (1.3, 0)-(1.3, 1) lies 1.5d away,
        // but an arm of its own at x = 1.15 crosses the bridge from (1, 1).
        {"el puente cruza el propio hueco", cuadro(0),
         V{{1.3, 0}, {1.3, 1}, {1.25, 1}, {1.25, 0.5}, {1.15, 0.5}, {1.15, 1.5}, {2.5, 1.5}, {2.5, -0.2}, {1.3, -0.2}},
         ""},
    };
    for (const Caso &k : quedan) {
        SCOPED_TRACE(k.que);
        s = lp_crea_contornos(d);
        hueco(s, k.h1, k.t1);
        hueco(s, k.h2);
        EXPECT_EQ(une_huecos_enfrentados(s), 0);
        EXPECT_EQ(s->numContornos, 2);
        lp_libera_contornos(s);
    }
}

TEST(HuecosEnfrentados, OjoDeCerraduraHastaUnVerticeCercano)
{
    const double d = 0.2;
    // A diamond hole (clockwise) whose left vertex lies g from the square's side x = 1.
    auto rombo = [](double g) { return V{{1 + g, 0.5}, {1.5 + g, 1.0}, {2 + g, 0.5}, {1.5 + g, 0.0}}; };
    lp_contornos_t *s = lp_crea_contornos(d);
    hueco(s, cuadro(0));
    hueco(s, rombo(1.5 * d));
    EXPECT_EQ(une_huecos_enfrentados(s), 0);   // no facing sides
    EXPECT_EQ(une_huecos(s), 1);
    ASSERT_EQ(s->numContornos, 1);
    // The foot (1, 0.5) inserted into the side, the diamond round from its
    // vertex back to it, and the foot again: 4 + 1 + 4 + 2 points.
    EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {0, 1}, {1, 1}, {1, 0.5}, {1.3, 0.5}, {1.8, 1.0}, {2.3, 0.5},
                                         {1.8, 0.0}, {1.3, 0.5}, {1, 0.5}, {1, 0}}));
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'H');
    EXPECT_EQ(une_huecos(s), 0);
    lp_libera_contornos(s);

    s = lp_crea_contornos(d);
    hueco(s, cuadro(0));
    hueco(s, rombo(2.5 * d));
    EXPECT_EQ(une_huecos(s), 0);
    EXPECT_EQ(s->numContornos, 2);
    EXPECT_EQ(s->contorno[0].numPuntos, 4);   // no foot left behind
    lp_libera_contornos(s);

    // A vertex on the other hole's side: refused with the vertex.
    lp_contornos_t *t = lp_crea_contornos(d);
    hueco(t, cuadro(0));
    hueco(t, rombo(0));
    int n1 = -1, n2 = -1;
    EXPECT_EQ(lp_hueco_junto_a_lado(&t->contorno[0], &t->contorno[1], d, &n1, &n2), LP_ETAPA_RECHAZA);
    double x = 0, y = 0;
    EXPECT_STREQ(lp_rechazo_etapa(&x, &y), "une_huecos");
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 0.5);
    EXPECT_EQ(une_huecos(t), LP_ETAPA_RECHAZA);
    EXPECT_EQ(t->numContornos, 2);
    lp_libera_contornos(t);
}

TEST(HuecosEnfrentados, HuecoDentroDeUnApoyoUnidoPorUnPuente)
{
    const double d = 0.2;
    const V apoyo = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    // A hole 0.1 from the support's side x = 5 (within d), its sides hole sides.
    const V cerca = {{4.6, 0}, {4.6, 0.3}, {4.9, 0.3}, {4.9, 0}};
    lp_contornos_t *s = lp_crea_contornos(d);
    hueco(s, apoyo);
    hueco(s, cerca, "HHHH");
    ASSERT_EQ(s->contorno[0].hueco_o_pilar, 'P');
    ASSERT_EQ(s->contorno[1].hueco_o_pilar, 'H');
    EXPECT_EQ(une_huecos_con_perimetros(s), 1);
    ASSERT_EQ(s->numContornos, 1);
    // The foot (5, 0.3) into the side, the hole round from (4.9, 0.3) back
    // to it, and the foot again: 4 + 1 + 4 + 2 points.
    iguales(coords(s->contorno[0]), V{{-5, -5}, {5, -5}, {5, 0.3}, {4.9, 0.3}, {4.9, 0}, {4.6, 0}, {4.6, 0.3},
                                      {4.9, 0.3}, {5, 0.3}, {5, 5}, {-5, 5}});
    std::string tipos;
    for (int j = 0; j < s->contorno[0].numPuntos; j++) tipos += s->contorno[0].punto[j].tipolado;
    EXPECT_EQ(tipos, "PPHHHHHHPPP");   // both bridge sides are hole sides
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'P');
    lp_libera_contornos(s);

    struct Caso {
        const char *que;
        V h;
        bool tercero;   // a small support across the bridge
        int puntos;     // of the support afterwards
    } quedan[] = {
        {"lejos del lado", {{3, 0}, {3, 0.3}, {3.3, 0.3}, {3.3, 0}}, false, 4},
        {"cruzando el contorno", {{4.8, 0}, {4.8, 0.3}, {5.2, 0.3}, {5.2, 0}}, false, 4},
        // The foot stays in the side when the bridge is refused.
        {"un tercer contorno corta el puente", cerca, true, 5},
    };
    for (const Caso &k : quedan) {
        SCOPED_TRACE(k.que);
        s = lp_crea_contornos(d);
        hueco(s, apoyo);
        hueco(s, k.h, "HHHH");
        if (k.tercero) hueco(s, V{{4.93, 0.25}, {4.97, 0.25}, {4.97, 0.35}, {4.93, 0.35}});
        EXPECT_EQ(une_huecos_con_perimetros(s), 0);
        EXPECT_EQ(s->numContornos, k.tercero ? 3 : 2);
        EXPECT_EQ(s->contorno[0].numPuntos, k.puntos);
        lp_libera_contornos(s);
    }

    // Contours of one kind refused.
    s = lp_crea_contornos(d);
    hueco(s, apoyo);
    int n1 = 0, n2 = 0;
    EXPECT_EQ(lp_puente_de_contorno(&s->contorno[0], &s->contorno[0], d, &n1, &n2), LP_ETAPA_RECHAZA);
    EXPECT_EQ(lp_puente_corta_otros(s, 0, 1, 0, 0), LP_ETAPA_RECHAZA);
    lp_libera_contornos(s);
}

class HuecosEnfrentadosBucle : public PruebaRegistro {};

TEST_F(HuecosEnfrentadosBucle, UnVerticeSobreElLadoRechazaLaLosa)
{
    lp_contornos_t *t = lp_crea_contornos(0.2);
    hueco(t, V{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});   // the support round both holes
    hueco(t, cuadro(0));
    hueco(t, V{{1, 0.5}, {1.5, 1.0}, {2, 0.5}, {1.5, 0.0}});
    lp_etapas_t etapas = {};
    etapas.une_huecos = une_huecos;
    lp_losa_calculo_t losa = {};
    losa.obra = "\\OBRAS\\CASA.OBR";
    losa.numMalla = 1, losa.cuentaMallas = 1, losa.losa = 1, losa.numLosasCalculo = 1;
    losa.canto = 0.25, losa.pasoSuperficies = 0.75;
    losa.xmin = -5, losa.xmax = 5, losa.ymin = -5, losa.ymax = 5;
    const lp_resultado_t r = lp_calcula_contornos(t, &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_RECHAZADO);
    EXPECT_STREQ(r.etapa, "une_huecos");
    EXPECT_DOUBLE_EQ(r.x, 1.0);
    EXPECT_DOUBLE_EQ(r.y, 0.5);
}

}   // namespace
