// The checks of new annotations: the decimals written in a number, the
// dimension value typed by the user, and a text that would cover the point
// it points at.
#include "csmnue.h"

#include <gtest/gtest.h>

#include "plumytam.h"
#include "prueba_salidas.h"
#include "vfont.h"

namespace {

using ValoresCota = PruebaSalidas;

TEST_F(ValoresCota, DecimalesEscritos)
{
    struct {
        const char *texto;
        int16_t decimales;
    } casos[] = {{"250", 0}, {"250.", 0}, {"2.5", 1}, {"3.456", 3}, {".25", 2}, {"2,5", 0}, {"", 0}, {"1.2.3", 1}};
    for (auto c : casos) EXPECT_EQ(csm_decimales_cadena(c.texto), c.decimales) << c.texto;
}

TEST_F(ValoresCota, UnValorSeAceptaSiEsPositivoYCabeEnSusDecimales)
{
    struct {
        const char *texto;
        int16_t unidad, decimales, respuesta;
    } casos[] = {
        {"2.51", 0, 2, 1},   {"251", 1, 0, 1},     {"250.5", 1, 1, 1},  {"2500", 2, 0, 1},
        {"0", 0, 2, 0},      {"-1", 0, 2, 0},      {"abc", 0, 2, 0},    {"#######", 1, 1, 0},
        {"2.5x", 0, 2, 0},   {"", 0, 2, 0},
    };
    // (The refusals and questions with a box are the dimension dialog's
    // tests, in the environment.)
    for (auto c : casos) EXPECT_EQ(csm_valida_valor_cota(c.texto, c.unidad, c.decimales), c.respuesta) << c.texto;
}

TEST_F(ValoresCota, UnTextoTapaSuPuntoSoloDentroDeSuAltura)
{
    cosmetica_t *c = csm_crea();
    double h = 0, L = 0;
    plumytam_altura_texto(1, (int16_t)c->defecto.texto_tamanyo, &h);
    vfont_longitud_texto("ABCD", h, 0.8 * h, 0, &L);
    ASSERT_GT(L, 0.0);
    struct {
        const char *que;
        csm_punto_t p1;
        bool tapa;
    } casos[] = {
        {"a la izquierda", {-0.1, h / 2}, false},
        {"sobre el principio", {L / 4, h / 2}, true},
        {"cerca del principio, por encima", {L / 4, h * 1.5}, false},
        {"cerca del principio, por debajo", {L / 4, -h / 2}, false},
        {"sobre el final", {L * 0.9, h / 2}, true},
        {"pasado el final", {L + 0.1, h / 2}, false},
    };
    for (auto k : casos) EXPECT_EQ(csm_texto_tapa_punto(c, k.p1, {0, 0}, "ABCD") != FALSO, k.tapa) << k.que;
    csm_libera(c);
}

}  // namespace
