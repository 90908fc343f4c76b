// Tests of a plot file measured into a contour: the outline polygon and the
// bounding box of a known drawing, lengths divided by the scale, a copy into
// a channel, files that outline nothing; points added to a contour.
#include "vplan_contorno.h"

#include <gtest/gtest.h>

#include <vector>

#include "prueba_salidas.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

namespace {

const char *const PLANO = "/usr/VELK/PLANOS/OBRA/P.FPL";
const char *const COPIA = "/usr/VELK/PLANOS/OBRA/C.FPL";

class ContornoDePlano : public PruebaSalidas {
protected:
    // A 2 x 1 m rectangle of four lines from (1, 1), and a diagonal inside it.
    void rectangulo()
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        vplan_define_capa(s, 0, "CERO", 1, 16, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 1, 1, 3, 1);
        vplan_linea(s, 3, 1, 3, 2);
        vplan_linea(s, 3, 2, 1, 2);
        vplan_linea(s, 1, 2, 1, 1);
        vplan_linea(s, 1, 1, 3, 2);
        vplan_cierra_salida(s);
    }
    static std::vector<int32_t> caja(const vplan_contorno_t &c) { return {c.xmin, c.ymin, c.xmax, c.ymax}; }
};

TEST_F(ContornoDePlano, PoligonoYRectanguloDeUnDibujo)
{
    rectangulo();
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    ASSERT_TRUE(vplan_inserta_plano(PLANO, -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_POLIGONO, 666, NULL));
    EXPECT_EQ(caja(c), std::vector<int32_t>({10000, 10000, 30000, 20000}));
    ASSERT_EQ(c.numVertices, 4);   // the hull of the rectangle: its corners, the diagonal inside
    for (int32_t i = 0; i < c.numVertices; i++) {
        EXPECT_TRUE(c.vertice[i].x == 10000 || c.vertice[i].x == 30000) << i;
        EXPECT_TRUE(c.vertice[i].y == 10000 || c.vertice[i].y == 20000) << i;
    }
    // the box alone, lengths halved; the vertices of the earlier call freed
    ASSERT_TRUE(vplan_inserta_plano(PLANO, -1, 2, NULL, NULL, &c, VPLAN_CONTORNO_RECTANGULO, 555, NULL));
    EXPECT_EQ(c.numVertices, 0);
    EXPECT_EQ(c.vertice, nullptr);
    EXPECT_EQ(caja(c), std::vector<int32_t>({5000, 5000, 15000, 10000}));
    vplan_libera_contorno(&c);
}

TEST_F(ContornoDePlano, LaCopiaEnUnCanalTieneElMismoContorno)
{
    rectangulo();
    vplan_salida_t *s = vplan_crea_salida_fpl(COPIA);
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    ASSERT_TRUE(vplan_inserta_plano(PLANO, -1, 1, NULL, s, &c, VPLAN_CONTORNO_RECTANGULO, 0, NULL));
    vplan_cierra_salida(s);
    vplan_contorno_t d;
    vplan_inicia_contorno(&d);
    ASSERT_TRUE(vplan_inserta_plano(COPIA, -1, 1, NULL, NULL, &d, VPLAN_CONTORNO_RECTANGULO, 0, NULL));
    EXPECT_EQ(caja(d), caja(c));
    vplan_libera_contorno(&c);
    vplan_libera_contorno(&d);
}

TEST_F(ContornoDePlano, FicherosQueNoContorneanNada)
{
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    EXPECT_FALSE(vplan_inserta_plano("/usr/VELK/PLANOS/OBRA/NOESTA.FPL", -1, 1, NULL, NULL, &c,
                                     VPLAN_CONTORNO_POLIGONO, 0, NULL));
    EXPECT_FALSE(vplan_inserta_plano("", -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_RECTANGULO, 0, NULL));
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);   // nothing drawn
    vplan_cierra_salida(s);
    EXPECT_FALSE(vplan_inserta_plano(PLANO, -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_RECTANGULO, 0, NULL));
    s = vplan_crea_salida_fpl(PLANO);   // a single line: its polygon is the rectangle of its limits
    vplan_linea(s, 0, 0, 1, 0);
    vplan_cierra_salida(s);
    EXPECT_TRUE(vplan_inserta_plano(PLANO, -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_POLIGONO, 0, NULL));
    EXPECT_EQ(c.numVertices, 4);
    EXPECT_EQ(caja(c), std::vector<int32_t>({0, -1, 10000, 1}));   // one unit each side where it has no width
    vplan_libera_contorno(&c);
    vplan_inicia_contorno(&c);
    EXPECT_TRUE(vplan_inserta_plano(PLANO, -1, 1, NULL, NULL, &c, VPLAN_CONTORNO_RECTANGULO, 0, NULL));
    EXPECT_EQ(caja(c), std::vector<int32_t>({0, 0, 10000, 0}));
}

TEST(AmpliaContorno, PuntosRedondeadosAlDiezmilimetro)
{
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    vplan_amplia_contorno(0.12344, -0.5, &c, FALSO);
    vplan_amplia_contorno(1.00006, 2, &c, FALSO);
    vplan_amplia_contorno(-3, 0, &c, CIERTO);        // the box only
    vplan_amplia_contorno(1e300, 0, &c, FALSO);      // beyond 32 bits: left out
    ASSERT_EQ(c.numVertices, 2);
    EXPECT_EQ(c.vertice[0].x, 1234);
    EXPECT_EQ(c.vertice[0].y, -5000);
    EXPECT_EQ(c.vertice[1].x, 10001);
    EXPECT_EQ(std::vector<int32_t>({c.xmin, c.ymin, c.xmax, c.ymax}), std::vector<int32_t>({-30000, -5000, 10001, 20000}));
    vplan_libera_contorno(&c);
}

}  // namespace
