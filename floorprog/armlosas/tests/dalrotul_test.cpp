// Tests of the labels of the slab reinforcement drawing: spacing texts,
// bracket removal, the reading direction of an alignment's texts and the
// layer numbers of the slab bar families.
#include "dalrotul.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "diarlopu.h"
#include "rotulos.h"
#include "prueba_informes.h"

namespace {

class Rotulos : public PruebaCajas {};

TEST_F(Rotulos, TextosDeSeparacionYCorchetes)
{
    const struct {
        int mm;
        const char *texto;
    } sep[] = {{125, "12.5"}, {150, "15"}, {200, "20"}, {75, "7.5"}};
    for (const auto &c : sep) {
        char t[30];
        dap_texto_separacion(c.mm, t, sizeof t);
        EXPECT_STREQ(t, c.texto) << c.mm;
    }
    const struct {
        const char *origen, *copia;
        int posicion;
    } corchetes[] = {{"3[12]", "312", 3}, {"[4]16c/15", "416c/15", 1}, {"16c/20", "16c/20", -1}};
    for (const auto &c : corchetes) {
        char t[100];
        EXPECT_EQ(dap_quita_corchetes(c.origen, t, sizeof t), c.posicion) << c.origen;
        EXPECT_STREQ(t, c.copia);
    }
}

// A label is readable in the channel modes always; in the screen label
// modes (TXT_ARML below 2) in a drawing, or on screen when the label letter
// is no larger than the text's height in pixels.
TEST_F(Rotulos, TextoLegibleSegunElModoYLaLetra)
{
    ro_pon_tam_letra();
    const double L = ro_tam_letra();
    ASSERT_GT(L, 0.0);
    const struct {
        const char *modo;   // TXT_ARML, NULL: absent
        double altura;
        BOOL en_dibujo, legible;
    } casos[] = {
        {NULL, 1.0, FALSO, CIERTO},      // absent: mode 3
        {"2", 1.0, FALSO, CIERTO},
        {"1", L - 1, FALSO, FALSO},      // too small on screen: a dotted box
        {"1", L, FALSO, CIERTO},
        {"0", L + 5, FALSO, CIERTO},
        {"1", L - 1, CIERTO, CIERTO},    // drawings are always written
    };
    for (const auto &c : casos) {
        if (c.modo != NULL) setenv("TXT_ARML", c.modo, 1);
        else unsetenv("TXT_ARML");
        EXPECT_EQ(dap_texto_legible(4, c.altura, c.en_dibujo), c.legible)
            << (c.modo ? c.modo : "-") << " " << c.altura << " " << c.en_dibujo;
    }
    unsetenv("TXT_ARML");
    EXPECT_EQ(dap_modo_texto(), 3);
}

// The texts of an alignment read left to right or bottom to top: an H
// alignment of a mesh at 10 degrees keeps the mesh direction; a V one of a
// mesh at 0 degrees is turned a quarter back (downwards) and then reads
// upwards; an H alignment of a mesh at 180 degrees is turned round.
TEST_F(Rotulos, DireccionDeLectura)
{
    const struct {
        char hov;
        double grados, c, s, angulo;
    } casos[] = {{'H', 10, std::cos(M_PI / 18), std::sin(M_PI / 18), M_PI / 18},
                 {'V', 0, 0, 1, M_PI / 2},
                 {'H', 180, 1, 0, 0}};
    for (const auto &k : casos) {
        const double a = k.grados * M_PI / 180;
        double s = std::sin(a), c = std::cos(a);
        int lado = 0;
        const double t = dap_angulo_texto(k.hov, a, &s, &c, &lado);
        EXPECT_NEAR(c, k.c, 1e-9) << k.hov << k.grados;
        EXPECT_NEAR(s, k.s, 1e-9) << k.hov << k.grados;
        EXPECT_NEAR(std::fmod(t + 2 * M_PI, 2 * M_PI), k.angulo, 1e-9) << k.hov << k.grados;
        EXPECT_TRUE(lado == 1 || lado == -1);
    }
}

TEST_F(Rotulos, CapasDeLasFamilias)
{
    const struct {
        char ios, hov;
        BOOL predet;
        int familia, capa;
    } casos[] = {{'I', 'H', FALSO, EL_ARMLOS_HI, 39},   {'S', 'H', FALSO, EL_ARMLOS_HI, 45},
                 {'I', 'V', FALSO, EL_ARMLOS_HI, 51},   {'S', 'V', FALSO, EL_ARMLOS_HI, 57},
                 {'I', 'H', CIERTO, EL_ARMLOS_HI, 63},  {'S', 'V', CIERTO, EL_COTASAGRULOS_HI, 86},
                 {'S', 'H', FALSO, EL_TARMLOS_HI, 46},  {'I', 'V', FALSO, EL_LIN_AGRUP_HI, 53}};
    for (const auto &c : casos) EXPECT_EQ(dap_capa(c.ios, c.hov, c.predet, c.familia), c.capa) << c.capa;
    EXPECT_EQ(dap_capa_base('I', 'H'), 35);
    EXPECT_EQ(dap_capa_base('S', 'V'), 38);
}

// Equal bars share a mark and add their counts; a bar kept apart gets its own.
TEST_F(Rotulos, MarcasDeBarras)
{
    EXPECT_EQ(dap_posicion_barra(5, 1, 400, 20, 0, FALSO, 0), 0);   // no list
    dap_inicia_marcas();
    EXPECT_EQ(dap_posicion_barra(5, 1, 400, 20, 0, FALSO, 0), 1);
    EXPECT_EQ(dap_posicion_barra(3, 1, 400, 0, 20, FALSO, 0), 1);   // one hook: stored first either way
    EXPECT_EQ(dap_posicion_barra(2, 1, 400, 20, 0, CIERTO, 0), 2);
    EXPECT_EQ(dap_posicion_barra(1, 2, 400, 20, 0, FALSO, 0), 3);
    EXPECT_EQ(dap_marcas()[0].cantidad, 8);
    dap_libera_marcas();
}

}  // namespace
