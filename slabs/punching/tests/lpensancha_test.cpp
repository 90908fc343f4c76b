// The widening of the punching contours: a square column widened in one
// step (the mitred square at d, by hand), a column with a hole side, an
// outline that encloses less than the band (gone), a self-crossing outline
// whose crossings interleave at every step (refused at the smallest step),
// the bad input refused naming the stage and the point, the self-cut
// insertion carrying the side kinds, and the whole surface loop on a column
// with the real stages (its perimeter at d and at d plus a step).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lpcalc.h"
#include "lpensancha.h"
#include "lplazos.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

int anyade(lp_contornos_t *s, const Puntos &pts, const std::string &tipos)
{
    const int k = lp_nuevo_contorno(s);
    for (size_t j = 0; j < pts.size(); j++) {
        lp_punto_t q = {};
        q.x = pts[j].first, q.y = pts[j].second;
        q.tipolado = tipos.size() == 1 ? tipos[0] : tipos[j];
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return k;
}

// A c x c column centred at (x, y), clockwise as the slab model writes a
// column standing inside its slab.
Puntos columna(double x, double y, double c)
{
    const double h = c / 2;
    return {{x - h, y - h}, {x - h, y + h}, {x + h, y + h}, {x + h, y - h}};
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

class Ensancha : public PruebaRegistro {};

TEST_F(Ensancha, ColumnaCuadradaEnUnPaso)
{
    // A 0.40 m column at (5, 5), d 0.20: every corner moves out along its
    // bisector to the 0.80 m square, perimeter 4 x (0.40 + 2 x 0.20) = 3.20.
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, columna(5, 5, 0.40), "P");
    const long antes = lp_ensancha_reintentos();
    ASSERT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    ASSERT_EQ(s->numContornos, 1);
    const lp_contorno_t &c = s->contorno[0];
    EXPECT_EQ(c.hueco_o_pilar, 'H');
    EXPECT_DOUBLE_EQ(c.factor_ampliado, 1.);
    EXPECT_EQ(c.paso_ampliado, 0.);
    EXPECT_EQ(lp_ensancha_reintentos(), antes);
    ASSERT_EQ(c.numPuntos, 4);
    const Puntos esperado = columna(5, 5, 0.80);
    for (int j = 0; j < 4; j++) {
        EXPECT_NEAR(c.punto[j].x, esperado[(size_t)j].first, 1e-8) << j;
        EXPECT_NEAR(c.punto[j].y, esperado[(size_t)j].second, 1e-8) << j;
        EXPECT_EQ(c.punto[j].tipolado, 'P');
        EXPECT_DOUBLE_EQ(c.punto[j].ampliar, 0.20);
    }
    EXPECT_NEAR(longitud_P(c), 3.20, 1e-8);
    lp_libera_contornos(s);
}

TEST_F(Ensancha, EsquinasRedondeadasConNUEVOPUN)
{
    // The same column under NUEVOPUN: each corner an arc of radius 0.20
    // round it, 90 degrees in 6 chords of 2 x 0.20 x sin 7.5 deg: support
    // sides 4 x 0.40 + 24 x 0.40 sin 7.5 deg = 2.8531 m (the circle's
    // 2 pi d would give 2.8566), where the mitred square gives 3.20.
    unidad.pon("NUEVOPUN", "1");
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, columna(5, 5, 0.40), "P");
    ASSERT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    ASSERT_EQ(s->numContornos, 1);
    const lp_contorno_t &c = s->contorno[0];
    EXPECT_EQ(c.numPuntos, 28);
    EXPECT_NEAR(longitud_P(c), 1.6 + 24 * 0.4 * std::sin(M_PI / 24), 1e-7);
    for (int j = 0; j < c.numPuntos; j++) {
        // every point on the band's border: 0.20 from the column
        const double dx = std::fmax(std::fabs(c.punto[j].x - 5) - 0.2, 0.), dy = std::fmax(std::fabs(c.punto[j].y - 5) - 0.2, 0.);
        EXPECT_NEAR(std::hypot(dx, dy), 0.20, 1e-7) << j;
    }
    EXPECT_DOUBLE_EQ(c.factor_ampliado, 1.);
    lp_libera_contornos(s);

    // A corner of a support side and a hole side keeps its square end.
    std::vector<lp_punto_t> arco;
    lp_punto_t a = {}, b = {}, d = {};
    a.x = 4.6, a.y = 4.8, a.tipolado = 'P';
    b.x = 4.6, b.y = 5.2, b.tipolado = 'H';
    d.x = 5.4, d.y = 5.2, d.tipolado = 'P';
    EXPECT_EQ(lp_esquina_redondeada(&a, &b, &d, 0.2, &arco), 0);
    // A turn to the left (a reflex corner of the band) gets no arc either.
    b.tipolado = 'P';
    EXPECT_EQ(lp_esquina_redondeada(&d, &b, &a, 0.2, &arco), 0);
    EXPECT_EQ(lp_esquina_redondeada(&a, &b, &d, 0.2, &arco), 7);
}

TEST_F(Ensancha, LadoDeHuecoQuietoYContornoQueDesaparece)
{
    // A 0.80 x 0.40 m column whose top side runs along a hole: that side
    // stays on y = 5.2, and each support side beside it ends in a square
    // end d past the column's corner, down to the hole side's line:
    //   (4.4, 4.6) (4.4, 5.4) (4.8, 5.4) (4.8, 5.2) H (5.2, 5.2)
    //   (5.2, 5.4) (5.6, 5.4) (5.6, 4.6)
    // Support sides 0.8 + 0.4 + 0.2 + 0.2 + 0.4 + 0.8 + 1.2 = 4.0 m.
    lp_contornos_t *s = lp_crea_contornos(0.20);
    anyade(s, {{4.6, 4.8}, {4.6, 5.2}, {5.4, 5.2}, {5.4, 4.8}}, "PHPP");
    ASSERT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    ASSERT_EQ(s->numContornos, 1);
    const lp_contorno_t &c = s->contorno[0];
    const Puntos esperado = {{4.4, 4.6}, {4.4, 5.4}, {4.8, 5.4}, {4.8, 5.2}, {5.2, 5.2}, {5.2, 5.4}, {5.6, 5.4}, {5.6, 4.6}};
    ASSERT_EQ(c.numPuntos, 8);
    std::string tipos;
    for (int j = 0; j < 8; j++) {
        EXPECT_NEAR(c.punto[j].x, esperado[(size_t)j].first, 1e-8) << j;
        EXPECT_NEAR(c.punto[j].y, esperado[(size_t)j].second, 1e-8) << j;
        tipos += c.punto[j].tipolado;
    }
    EXPECT_EQ(tipos, "PPPHPPPP");
    EXPECT_NEAR(longitud_P(c), 4.0, 1e-8);
    lp_libera_contornos(s);

    // A counter-clockwise outline of 0.30 m moved inward by 0.20 turns over:
    // nothing of it is left.
    s = lp_crea_contornos(0.20);
    anyade(s, {{0, 0}, {0.3, 0}, {0.3, 0.3}, {0, 0.3}}, "P");
    EXPECT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), 1);
    EXPECT_EQ(s->numContornos, 0);
    lp_libera_contornos(s);
}

TEST_F(Ensancha, CrucesEntrelazadosSeRechazanEnElPasoMinimo)
{
    // An outline crossing itself at X (0, 0) and Y (4, 0) in the order
    // X, Y, X, Y: every widened outline keeps the interleaved crossings, so
    // the step is halved from 1 down to 1/64 (seven halvings) and then the
    // contour is refused, naming the stage and its first point.
    lp_contornos_t *s = lp_crea_contornos(0.01);
    anyade(s, {{0, 0}, {2, 2}, {4, 0}, {5, -1.5}, {5, 1.5}, {-1, 1}, {0, 0}, {3, 0.5}, {4, 0}, {5, 0.5}}, "P");
    ASSERT_EQ(lp_comprueba_lazos(&s->contorno[0]), 0);
    const long antes = lp_ensancha_reintentos();
    EXPECT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), LP_ETAPA_RECHAZA);
    EXPECT_EQ(lp_ensancha_reintentos() - antes, 7);
    double x = -1, y = -1;
    EXPECT_STREQ(lp_rechazo_etapa(&x, &y), "ensancha_contornos");
    EXPECT_EQ(x, 0.);
    EXPECT_EQ(y, 0.);
    lp_libera_contornos(s);
}

TEST_F(Ensancha, EntradasRotasSeRechazan)
{
    struct Caso {
        const char *que;
        double d;
        Puntos pts;
        std::string tipos;
        double x, y;   // the point named
    } casos[] = {
        {"a side tag other than P or H", 0.2, columna(5, 5, 0.4), "PPXP", 5.2, 5.2},
        {"a band distance of 0", 0.0, columna(5, 5, 0.4), "P", 4.8, 4.8},
        {"no support side at all", 0.2, columna(5, 5, 0.4), "H", 4.8, 4.8},
        {"a contour of 2 points", 0.2, {{0, 0}, {1, 0}}, "P", 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = lp_crea_contornos(k.d);
        anyade(s, k.pts, k.tipos);
        lp_rechaza_etapa(NULL, -1, -1);
        EXPECT_EQ(ensancha_contornos("\\OBRAS\\CASA.OBR", s, 0), LP_ETAPA_RECHAZA);
        double x = -1, y = -1;
        EXPECT_STREQ(lp_rechazo_etapa(&x, &y), "ensancha_contornos");
        EXPECT_EQ(x, k.x);
        EXPECT_EQ(y, k.y);
        lp_libera_contornos(s);
    }
}

TEST_F(Ensancha, CortesPropiosConSusTipos)
{
    // A bow-tie whose diagonals cut at (1, 1): each gains the point with its
    // own side's kind and widening distance.
    lp_contornos_t *s = lp_crea_contornos(0.2);
    anyade(s, {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "PHHP");
    lp_contorno_t &c = s->contorno[0];
    c.punto[0].ampliar = 0.2;
    EXPECT_EQ(lp_inserta_cortes_propios(&c), 2);
    ASSERT_EQ(c.numPuntos, 6);
    std::string tipos;
    for (int j = 0; j < 6; j++) tipos += c.punto[j].tipolado;
    EXPECT_EQ(tipos, "PPHHHP");
    EXPECT_EQ(c.punto[1].x, 1.);
    EXPECT_EQ(c.punto[1].y, 1.);
    EXPECT_EQ(c.punto[1].ampliar, 0.2);
    EXPECT_EQ(c.punto[4].x, 1.);
    EXPECT_EQ(c.punto[4].ampliar, 0.);
    lp_libera_contornos(s);
}

}   // namespace
