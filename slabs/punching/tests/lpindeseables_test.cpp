// Unwanted parts taken away before widening: a thin tip folded back along
// a support side cut off by a hole side; two equal consecutive points
// merged; a triangle lying within its support side's band removed; each
// sub-step leaving the other kind alone; a triangle narrower than the band
// (its sides vanish under the widening) removed by the corner sweep, the
// stage said on the report; and a column left as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lpindeseables.h"
#include "prueba_informes.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

lp_contorno_t *anyade(lp_contornos_t *s, const Puntos &pts, const std::string &tipos = "P")
{
    const int k = lp_nuevo_contorno(s);
    for (size_t j = 0; j < pts.size(); j++) {
        lp_punto_t q = {};
        q.x = pts[j].first, q.y = pts[j].second, q.tipolado = tipos.size() == 1 ? tipos[0] : tipos[j];
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return &s->contorno[k];
}

Puntos puntos(const lp_contorno_t &c)
{
    Puntos p;
    for (int j = 0; j < c.numPuntos; j++) p.push_back({c.punto[j].x, c.punto[j].y});
    return p;
}

std::string tipos(const lp_contorno_t &c)
{
    std::string t;
    for (int j = 0; j < c.numPuntos; j++) t += c.punto[j].tipolado;
    return t;
}

class Indeseables : public PruebaRegistro {};

TEST_F(Indeseables, PuntaFinaYPuntosIguales)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);
    // The tip (1..2) x (0..0.1) folded back along the side y = 0, within
    // d = 0.2 of it: (2, 0) moves to (1, 0) with a hole side up to (1, 0.1).
    lp_contorno_t *c = anyade(s, {{0, 0}, {2, 0}, {2, 0.1}, {1, 0.1}, {1, 1}, {0, 1}});
    EXPECT_EQ(lp_elimina_puntitas_paralelas(c, 0.2), 1);
    EXPECT_EQ(puntos(*c), (Puntos{{0, 0}, {1, 0}, {1, 0.1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(tipos(*c), "PHPPP");
    // A repeated point on a support run is merged.
    c = anyade(s, {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(lp_elimina_puntitas_paralelas(c, 0.2), 1);
    EXPECT_EQ(puntos(*c), (Puntos{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // A tip wider than d stays.
    c = anyade(s, {{0, 0}, {2, 0}, {2, 0.3}, {1, 0.3}, {1, 1}, {0, 1}});
    EXPECT_EQ(lp_elimina_puntitas_paralelas(c, 0.2), 0);
    EXPECT_EQ(c->numPuntos, 6);
    lp_libera_contornos(s);
}

TEST_F(Indeseables, CadaPasoConSuClase)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);
    short borrar = 0;
    // A flat counter-clockwise triangle within 0.2 on the left of its base.
    lp_contorno_t *c = anyade(s, {{0, 0}, {1, 0}, {0.5, 0.1}});
    EXPECT_EQ(lp_elimina_contorno_alargado(c, 0.2, &borrar), 1);
    EXPECT_EQ(borrar, 1);
    // Clockwise (a hole or a column): left alone by that sub-step and by the
    // sharp support spike's, touched only by the hole spike's.
    c = anyade(s, {{0, 0}, {0.5, 0.1}, {1, 0}});
    EXPECT_EQ(lp_elimina_contorno_alargado(c, 0.2, &borrar), 0);
    EXPECT_EQ(borrar, 0);
    EXPECT_EQ(lp_elimina_pico_alargado(c, 0.2), 0);
    c = anyade(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(lp_elimina_picos(c, 0.2), 0);   // counter-clockwise: never
    EXPECT_EQ(c->numPuntos, 4);
    lp_libera_contornos(s);
}

TEST_F(Indeseables, EtapaQuitaLoQueDesapareceYDejaLaColumna)
{
    // A counter-clockwise triangle of inradius 0.29 with d = 0.40: its sides
    // vanish when moved in, the sweep takes it down to nothing.  The 0.40 m
    // column (clockwise) is left as it is.
    lp_contornos_t *s = lp_crea_contornos(0.4);
    anyade(s, {{0, 0}, {1, 0}, {0, 1}});
    anyade(s, {{4.8, 4.8}, {4.8, 5.2}, {5.2, 5.2}, {5.2, 4.8}});
    FILE *informe = tmpfile();
    s_InfoPunz = informe;
    EXPECT_EQ(elimina_indeseables("\\OBRAS\\CASA.OBR", s, 0), 1);
    s_InfoPunz = NULL;
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(puntos(s->contorno[0]), (Puntos{{4.8, 4.8}, {4.8, 5.2}, {5.2, 5.2}, {5.2, 4.8}}));
    rewind(informe);
    char b[4096] = {};
    const size_t n = fread(b, 1, sizeof b - 1, informe);
    fclose(informe);
    EXPECT_NE(std::string(b, n).find("El contorno 0 desaparece en la banda y se quita"), std::string::npos);
    lp_libera_contornos(s);
}

}   // namespace
