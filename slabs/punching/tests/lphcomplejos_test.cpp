// Hole sides hanging off a support side: inside the band re-tagged, on its
// border or outside kept, a far point moved to where the next side leaves
// the band (through a long side and through an end), a far point removed,
// a triangle removed whole, the pair between two support sides, and the
// refusals of a broken contour (a foreign tag, a zero-length support side)
// with the stage and the point reaching the surface loop's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpcalc.h"
#include "lphcomplejos.h"
#include "prueba_informes.h"

namespace {

struct P {
    double x, y;
    char t;
};

lp_contornos_t *conjunto(double d, const std::vector<P> &pts)
{
    lp_contornos_t *s = lp_crea_contornos(d);
    const int k = lp_nuevo_contorno(s);
    for (const P &p : pts) {
        lp_punto_t q = {};
        q.x = p.x, q.y = p.y, q.tipolado = p.t;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return s;
}

std::vector<P> puntos(const lp_contorno_t &c)
{
    std::vector<P> r;
    for (int j = 0; j < c.numPuntos; j++) r.push_back({c.punto[j].x, c.punto[j].y, c.punto[j].tipolado});
    return r;
}

void iguales(const std::vector<P> &a, const std::vector<P> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t j = 0; j < a.size(); j++) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(a[j].x, b[j].x, 1e-9);
        EXPECT_NEAR(a[j].y, b[j].y, 1e-9);
        EXPECT_EQ(a[j].t, b[j].t);
    }
}

TEST(BandaDeLadoDeApoyo, PosicionesYSalida)
{
    // The band of (0, 0)-(1, 0) at d = 0.5: t from -0.5 to 1.5, |n| up to 0.5.
    struct Caso {
        double x, y;
        int pos;
    } casos[] = {
        {0.5, 0.0, POS_DENTRO},         {1.5 - 2e-6, 0.5 - 2e-6, POS_DENTRO},
        {1.5, 0.2, POS_EN_BORDE},       {-0.5, -0.2, POS_EN_BORDE},
        {0.3, 0.5 + 5e-7, POS_EN_BORDE}, {0.3, -0.5 - 2e-6, POS_FUERA},
        {1.5 + 2e-6, 0.0, POS_FUERA},   {-3.0, 0.0, POS_FUERA},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        EXPECT_EQ(lp_posicion_en_banda(k.x, k.y, 0, 0, 1, 0, 0.5), k.pos);
    }
    EXPECT_EQ(lp_posicion_en_banda(0.5, 0, 1, 1, 1, 1, 0.5), 0);   // a side of zero length

    // Leaving through the long side: from (0.5, 0.1) to (1.0, 1.1) the line
    // y = 0.1 + 2 (x - 0.5) reaches y = 0.5 at x = 0.7.
    double x = 0, y = 0;
    EXPECT_EQ(lp_corta_banda(0.5, 0.1, 1.0, 1.1, 0, 0, 1, 0, 0.5, &x, &y), POS_FUERA);
    EXPECT_NEAR(x, 0.7, 1e-12);
    EXPECT_NEAR(y, 0.5, 1e-12);
    // Through the far end: from (1.0, -0.2) to (2.0, 0.0), at x = 1.5: y = -0.1.
    EXPECT_EQ(lp_corta_banda(1.0, -0.2, 2.0, 0.0, 0, 0, 1, 0, 0.5, &x, &y), POS_FUERA);
    EXPECT_NEAR(x, 1.5, 1e-12);
    EXPECT_NEAR(y, -0.1, 1e-12);
    // Through the near end, the band of a slanted side: along (0,0)-(3,4)
    // (c 0.6, s 0.8) from t = 0.5 back to t = -2 at n = 0: exits at t = -0.5,
    // the point (-0.3, -0.4).
    EXPECT_EQ(lp_corta_banda(0.3, 0.4, -1.2, -1.6, 0, 0, 3, 4, 0.5, &x, &y), POS_FUERA);
    EXPECT_NEAR(x, -0.3, 1e-12);
    EXPECT_NEAR(y, -0.4, 1e-12);
    // b inside: no exit; a outside: not a cut.
    EXPECT_EQ(lp_corta_banda(0.5, 0.1, 0.6, 0.2, 0, 0, 1, 0, 0.5, &x, &y), POS_DENTRO);
    EXPECT_EQ(lp_corta_banda(0.5, 2.0, 0.6, 0.2, 0, 0, 1, 0, 0.5, &x, &y), 0);
}

TEST(HComplejosEntreP, CasosDeLaEtapa)
{
    struct Caso {
        const char *que;
        double d;
        std::vector<P> antes, despues;   // despues empty: the contour removed
        short resultado;
    } casos[] = {
        {"lado de hueco dentro de la banda y lado de apoyo despues: pasa a apoyo", 1.0,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1, 0.5, 'P'}, {0, 0.5, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'P'}, {1, 0.5, 'P'}, {0, 0.5, 'P'}}, 0},
        {"el mismo con su extremo en el borde de la banda: queda", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1, 0.5, 'P'}, {0, 0.5, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'H'}, {1, 0.5, 'P'}, {0, 0.5, 'P'}}, 0},
        {"lado de hueco fuera de la banda: queda", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1, 2, 'P'}, {0, 2, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'H'}, {1, 2, 'P'}, {0, 2, 'P'}}, 0},
        // C-D crosses y = 0.5 at x = 1.2 + 1.0 x 0.2 / 2.7.
        {"dos lados de hueco, el segundo sale por el lado largo: el punto medio se mueve", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.2, 0.3, 'H'}, {2.2, 3, 'P'}, {0, 3, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.2 + 0.2 / 2.7, 0.5, 'H'}, {2.2, 3, 'P'}, {0, 3, 'P'}}, 1},
        // C-D reaches x = 1.5 (l + d) at y = 0.1 + 0.1 x 0.2 / 1.7.
        {"dos lados de hueco, el segundo sale por el extremo de la banda", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.3, 0.1, 'H'}, {3, 0.2, 'P'}, {3, 3, 'P'}, {0, 3, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.5, 0.1 + 0.02 / 1.7, 'H'}, {3, 0.2, 'P'}, {3, 3, 'P'}, {0, 3, 'P'}}, 1},
        {"dos lados de hueco dentro de la banda: el punto medio se quita y el resto pasa a apoyo", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.2, 0.2, 'H'}, {1.1, 0.4, 'P'}, {0, 3, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'P'}, {1.1, 0.4, 'P'}, {0, 3, 'P'}}, 1},
        {"un triangulo que cabe en la banda se quita entero, no queda de dos puntos", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {0.5, 0.2, 'H'}}, {}, 0},
        // C on the border of both bands, (0,0)-(1,0) and (2,2)-(2,1).
        {"dos lados de hueco entre dos lados de apoyo, en el borde de las dos bandas", 0.5,
         {{0, 0, 'P'}, {1, 0, 'H'}, {1.5, 0.5, 'H'}, {2, 1, 'P'}, {2, 2, 'P'}, {0, 2, 'P'}},
         {{0, 0, 'P'}, {1, 0, 'P'}, {2, 1, 'P'}, {2, 2, 'P'}, {0, 2, 'P'}}, 1},
        // Backward: the band of (1, 0)-(0, 0); the side from (-1.2, 3) to
        // (-0.2, 0.3) reaches y = 0.5 at x = -0.2 - 1.0 x 0.2 / 2.7.
        {"hacia atras: dos lados de hueco antes del lado de apoyo, el punto medio se mueve", 0.5,
         {{0, 0, 'P'}, {1, 0, 'P'}, {1, 3, 'P'}, {-1.2, 3, 'H'}, {-0.2, 0.3, 'H'}},
         {{0, 0, 'P'}, {1, 0, 'P'}, {1, 3, 'P'}, {-1.2, 3, 'H'}, {-0.2 - 0.2 / 2.7, 0.5, 'H'}}, 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = conjunto(k.d, k.antes);
        EXPECT_EQ(lp_elimina_H_complejos_entre_P("\\OBRAS\\CASA.OBR", s, 0), k.resultado);
        if (k.despues.empty()) {
            EXPECT_EQ(s->numContornos, 0);
        } else {
            ASSERT_EQ(s->numContornos, 1);
            iguales(puntos(s->contorno[0]), k.despues);
            EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'P');
        }
        lp_libera_contornos(s);
    }
}

TEST(HComplejosEntreP, LadoDeHuecoAntesDelDeApoyoDentroDeLaBanda)
{
    // The side ending at (0, 0) comes from (0, 0.3): inside the band of
    // (1, 0)-(0, 0) at 0.5, and the side before it is a support side, so it
    // becomes one, without counting as a change.
    lp_contornos_t *s = conjunto(0.5, {{0, 0, 'P'}, {1, 0, 'P'}, {1, 2, 'P'}, {-1, 2, 'P'}, {-1, 0.3, 'P'},
                                       {0, 0.3, 'H'}});
    EXPECT_EQ(lp_elimina_H_complejos_entre_P("\\OBRAS\\CASA.OBR", s, 0), 0);
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(s->contorno[0].punto[5].tipolado, 'P');
    lp_libera_contornos(s);
}

class HComplejosRechazos : public PruebaRegistro {};

TEST_F(HComplejosRechazos, ContornoRotoRechazaLaLosa)
{
    struct Caso {
        const char *que;
        std::vector<P> pts;
        double x, y;   // the point named
    } casos[] = {
        {"un lado con otra marca que P o H", {{0, 0, 'P'}, {1, 0, 'X'}, {1, 1, 'P'}, {0, 1, 'P'}}, 1, 0},
        {"un lado de apoyo de longitud nula ante un lado de hueco",
         {{0, 0, 'P'}, {0, 0, 'H'}, {1, 0.1, 'P'}, {0, 1, 'P'}}, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = conjunto(0.5, k.pts);
        EXPECT_EQ(lp_elimina_H_complejos_entre_P("\\OBRAS\\CASA.OBR", s, 0), LP_ETAPA_RECHAZA);
        double x = 0, y = 0;
        lp_rechazo_etapa(&x, &y);
        EXPECT_DOUBLE_EQ(x, k.x);
        EXPECT_DOUBLE_EQ(y, k.y);
        lp_libera_contornos(s);
    }

    // Through the surface loop (whose support check comes first and reads
    // only P and H tags): the slab refused with the stage and the point.
    lp_etapas_t etapas = {};
    etapas.elimina_H_complejos_entre_P = lp_elimina_H_complejos_entre_P;
    lp_losa_calculo_t losa = {};
    losa.obra = "\\OBRAS\\CASA.OBR";
    losa.numMalla = 1, losa.cuentaMallas = 1, losa.losa = 1, losa.numLosasCalculo = 1;
    losa.canto = 0.25, losa.pasoSuperficies = 0.75;
    losa.xmin = -5, losa.xmax = 5, losa.ymin = -5, losa.ymax = 5;
    const lp_resultado_t r = lp_calcula_contornos(conjunto(0.5, casos[1].pts), &etapas, &losa);
    EXPECT_EQ(r.codigo, LP_RECHAZADO);
    EXPECT_STREQ(r.etapa, "lp_elimina_H_complejos_entre_P");
    EXPECT_DOUBLE_EQ(r.x, 0.);
    EXPECT_DOUBLE_EQ(r.y, 0.);
}

}   // namespace
