// Tests of the queries on the job's contours: next and previous vertices
// of open and closed contours, the nearest side and vertex with their ties
// and the view's group, the floor program's side under a point, and the
// snap within and beyond its distance.
#include "intcont.h"
#include "opcont.h"
#include "opcont2.h"

#include <gtest/gtest.h>

#include <climits>

#include "obra.h"
#include "obrapunt.h"
#include "odib.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"

namespace {

class Contornos : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);
        prueba_grupo_de_plantas(&o, 1);
        // 0: closed square 0..10; 1: open, two vertices, from (0, 20) to (10, 20)
        contorno({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
        contorno({{0, 20}, {10, 20}}, false);
    }
    void TearDown() override
    {
        odib_quita_vista();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    void contorno(std::initializer_list<std::pair<double, double>> v, bool cerrado)
    {
        obra_inserta_contorno(&o, "C");
        const uint16_t i = (uint16_t)(o.numContornos - 1);
        o.contorno[i].cerrado = cerrado ? CIERTO : FALSO;
        for (auto [x, y] : v) obra_anyade_vertice_contorno(&o, i, prueba_anyade_punto(o.puntos, x, y));
    }
    obra_t o{};
};

TEST_F(Contornos, LosVerticesVecinosDependenDeSiElContornoEstaCerrado)
{
    EXPECT_EQ(opcont2_vertice_siguiente(&o, 0, 3), 0);
    EXPECT_EQ(opcont_vertice_anterior(&o, 0, 0), 3);
    EXPECT_EQ(opcont2_vertice_siguiente(&o, 1, 0), 1);
    EXPECT_EQ(opcont2_vertice_siguiente(&o, 1, 1), USHRT_MAX);   // the open one's last
    EXPECT_EQ(opcont_vertice_anterior(&o, 1, 0), USHRT_MAX);
    EXPECT_EQ(opcont_marca_visible(CIERTO)[0], '\xFB');
    EXPECT_STREQ(opcont_marca_visible(FALSO), " ");
}

TEST_F(Contornos, ElLadoMasProximoRespetaDistanciaEmpateYGrupoDeLaVista)
{
    uint16_t c = 0, l = 0;
    double d = -1, x = -1, y = -1;
    struct Caso {
        const char *nombre;
        double px, py, max;
        bool hallado;
        uint16_t c, l;
        double x, y;
    } casos[] = {
        {"dentro, junto al lado inferior", 5, 1, 0, true, 0, 0, 5, 0},
        {"el lado de cierre", -1, 5, 0, true, 0, 3, 0, 5},
        {"esquina: empate, gana el primero", 11, -1, 0, true, 0, 0, 10, 0},
        {"el abierto tiene un lado", 5, 21, 0, true, 1, 0, 5, 20},
        {"mas lejos que el maximo", 5, 15, 4, false, USHRT_MAX, USHRT_MAX, 0, 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(opcont2_lado_mas_proximo(&o, k.px, k.py, k.max, &c, &l, &d, &x, &y) != 0, k.hallado);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(l, k.l);
        EXPECT_DOUBLE_EQ(x, k.x);
        EXPECT_DOUBLE_EQ(y, k.y);
    }
    // in the view of group 2 the square, hidden there, is not seen; the
    // nearest vertex does not look at the view
    o.contorno[0].visible_en_grupos[2] = FALSO;
    odib_vista_grupo(&o, 2);
    ASSERT_TRUE(opcont2_lado_mas_proximo(&o, 5, 1, 0, &c, &l, &d, &x, &y));
    EXPECT_EQ(c, 1);
    EXPECT_DOUBLE_EQ(d, 19.0);
    uint16_t v = 0;
    ASSERT_TRUE(opcont_vertice_mas_proximo(&o, 9, 1, &c, &v, &d));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(v, 1);
    // a hidden contour is seen by neither
    odib_quita_vista();
    o.contorno[0].visible = FALSO;
    ASSERT_TRUE(opcont_vertice_mas_proximo(&o, 9, 1, &c, &v, &d));
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(intcont_hay_contornos_visibles(&o));
    o.contorno[1].visible = FALSO;
    EXPECT_FALSE(intcont_hay_contornos_visibles(&o));
    EXPECT_FALSE(opcont2_lado_mas_proximo(&o, 5, 1, 0, &c, &l, &d, &x, &y));
    EXPECT_EQ(c, USHRT_MAX);
}

TEST_F(Contornos, ElLadoBajoElPuntoYLaCapturaSeLimitanASuDistancia)
{
    double x1, y1, x2, y2;
    ASSERT_TRUE(intcont_lado_contorno(&o, 10.2, 5, 0.5, &x1, &y1, &x2, &y2));
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({10, 0, 10, 10}));
    EXPECT_FALSE(intcont_lado_contorno(&o, 10.6, 5, 0.5, &x1, &y1, &x2, &y2));
    EXPECT_FALSE(intcont_lado_contorno(&o, 10.6, 5, 0.0, &x1, &y1, &x2, &y2));   // 0 is not "any"

    const punto_t cerca{10.3, 4}, lejos{13, 4};
    const dxc_captura_t *r = opcont2_captura(&cerca, 0.5, &o);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tipo, 1);
    EXPECT_DOUBLE_EQ(r->punto.x, 10.0);
    EXPECT_DOUBLE_EQ(r->p1.y, 4.0);
    EXPECT_DOUBLE_EQ(r->p2.x, 10.0);
    EXPECT_EQ(opcont2_captura(&lejos, 0.5, &o), nullptr);
    EXPECT_EQ(opcont2_captura(&cerca, 0.5, nullptr), nullptr);   // without a job
}

}  // namespace
