// Dimensions of segments and chains on the recording device: value texts,
// a value that fits (the line leaves it a gap), values that do not fit
// beyond an end or staggered in a chain, refused neighbour combinations,
// end marks.  The plot fonts of the fixture make every character half the
// text height long.
#include "vcota.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "convers.h"
#include "velkconf.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "velkstr.h"

namespace {

class Cotas : public PruebaSalidas {
protected:
    DispositivoPrueba d;
    vplan_salida_t *s = nullptr;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        s = d.abre(SALIDA_PANTALLA);
        d.olvida();
    }
    void TearDown() override
    {
        vplan_cierra_salida(s);
        PruebaSalidas::TearDown();
    }
    bool hay(const std::string &l) const { return std::find(d.llamadas.begin(), d.llamadas.end(), l) != d.llamadas.end(); }
    std::string texto() const
    {
        for (const auto &l : d.llamadas)
            if (l.rfind("texto", 0) == 0) return l;
        return "";
    }
};

TEST_F(Cotas, TextosDeValores)
{
    EXPECT_EQ(prueba_toma(vcota_texto(1.2346, 1, 1)), "123.5");
    EXPECT_EQ(prueba_toma(vcota_texto(0.05, 2, 0)), "50");
    EXPECT_DOUBLE_EQ(vcota_redondea_metros(1.2346, 1, 1), 1.235);
    EXPECT_EQ(prueba_informes([] { vcota_redondea(1, 7, 0); }).size(), 1u);
    // lengths in the display unit of their kind: centimetres, metres, millimetres
    const int32_t sistema = Internacional.sistema_unidades;
    Internacional.sistema_unidades = 1;
    EXPECT_EQ(prueba_toma(vcota_texto_longitud(0.3, 11)), "30");
    EXPECT_EQ(prueba_toma(vcota_texto_longitud(1.25, 16)), "1.25");
    EXPECT_EQ(prueba_toma(vcota_texto_longitud(0.012, CNV_DIMENSION_MM)), "12");
    Internacional.sistema_unidades = sistema;
}

TEST_F(Cotas, ElValorQueCabeDejaUnHuecoEnLaLinea)
{
    // 5 m at 1:50 is 0.1; the text "5" at height 0.04 is 0.02 long.
    double dd = 9, dp = 9;
    vplan_acota_segmento_en_cadena(s, 0, 0, 5, 0, NULL, NULL, NULL, NULL, 1, 0.01, 0, 0.04, 0.032, 0, 0, 0.0015, 0.001,
                                   50, 0, NULL, NULL, NULL, POS_CENTRO, &dd, &dp, VCOTA_FLECHAS, CIERTO);
    EXPECT_EQ(dd, 0);
    EXPECT_EQ(dp, 0);
    EXPECT_TRUE(hay("linea 0 0.01 0.03925 0.01"));
    EXPECT_TRUE(hay("linea 0.06075 0.01 0.1 0.01"));
    EXPECT_TRUE(hay("linea 0 0.01 0.0015 0.011"));   // an arrowhead line at the origin
    EXPECT_EQ(texto().substr(0, 27), "texto '5' 0.05 0.01 5 0.04 ");
}

TEST_F(Cotas, ElQueNoCabePasaDelExtremo)
{
    double dd = 0, dp = 9;
    vplan_posicion_texto_cota_aislada(0, 0, 5, 0, 0.2, 0.16, 0, 0, 0.0015, 0, 50, 0, NULL, NULL, NULL, NULL, NULL,
                                      NULL, POS_EXTREMO, &dd, &dp, CIERTO);
    EXPECT_DOUBLE_EQ(dd, 0.00075 + 0.05 + 0.05);   // half the margin, the text and the line
    EXPECT_EQ(dp, 0);
    vplan_posicion_texto_cota_aislada(0, 0, 5, 0, 0.2, 0.16, 0, 0, 0.0015, 0, 50, 0, NULL, NULL, NULL, NULL, NULL,
                                      NULL, POS_ORIGEN, &dd, &dp, CIERTO);
    EXPECT_DOUBLE_EQ(dd, -(0.00075 + 0.05 + 0.05));
}

TEST_F(Cotas, EnCadenaConVecinosQueCabenSeEscalona)
{
    const double xa = -10, ya = 0, xs = 15, ys = 0;   // neighbours of 10 m: their "10" fits 0.2
    double dd = 9, dp = 0;
    vplan_acota_segmento_en_cadena(s, 0, 0, 0.5, 0, &xa, &ya, &xs, &ys, 0, 0.01, 0, 0.04, 0.032, 1, 0, 0.0015, 0.001,
                                   50, 0, NULL, NULL, NULL, POS_CENTRO, &dd, &dp, VCOTA_FLECHAS, CIERTO);
    // "50" (cm) is 0.04 long, the segment 0.01: it does not fit.
    EXPECT_EQ(dd, 0);
    EXPECT_DOUBLE_EQ(dp, 2. / 3. * 0.04);
    EXPECT_TRUE(hay("linea 0 -0.01 0.01 -0.01"));   // the whole line, on the right side
    // Not drawn: not staggered either.
    vplan_posicion_texto_cota(0, 0, 0.5, 0, &xa, &ya, &xs, &ys, 0.04, 0.032, 1, 0, 0.0015, 0, 50, 0, NULL, NULL, NULL,
                              NULL, NULL, NULL, NULL, NULL, POS_CENTRO, &dd, &dp, FALSO);
    EXPECT_EQ(dp, 0);
}

TEST_F(Cotas, VecinosQueNoSeAdmiten)
{
    const double xa = -1, ya = 0;
    auto n = [&](int16_t pos, const double *x, const double *y, const double *xs, const double *ys) {
        return prueba_informes([&] {
                   vplan_posicion_texto_cota(0, 0, 1, 0, x, y, xs, ys, 0.04, 0.032, 0, 0, 0.0015, 0, 50, 0, NULL, NULL,
                                             NULL, NULL, NULL, NULL, NULL, NULL, pos, NULL, NULL, FALSO);
               }).size();
    };
    EXPECT_EQ(n(POS_ORIGEN, &xa, &ya, NULL, NULL), 1u);
    EXPECT_EQ(n(POS_EXTREMO, NULL, NULL, &xa, &ya), 1u);
    EXPECT_EQ(n(POS_CENTRO, &xa, NULL, NULL, NULL), 1u);
    EXPECT_EQ(n(POS_CENTRO, &xa, &ya, NULL, NULL), 0u);
}

TEST_F(Cotas, RematesDePuntosYTrazos)
{
    vplan_acota_segmento(s, 0, 0, 5, 0, 1, 0, 0, 0.04, 0.032, 0, 0, 0.0015, 0.001, 50, 0, NULL, POS_CENTRO,
                         VCOTA_PUNTOS, CIERTO);
    EXPECT_TRUE(hay("circulo 0 0 0.001 1"));     // 0.05 model metres
    EXPECT_TRUE(hay("circulo 0.1 0 0.001 1"));
    d.olvida();
    vplan_acota_segmento(s, 0, 0, 5, 0, 1, 0, 0, 0.04, 0.032, 0, 0, 0.0015, 0.001, 50, 0, NULL, POS_CENTRO,
                         VCOTA_TRAZOS, CIERTO);
    EXPECT_TRUE(hay("linea -0.001 -0.0015 0.001 0.0015"));
    EXPECT_EQ(prueba_informes([&] {
                  vplan_acota_segmento(s, 0, 0, 5, 0, 1, 0, 0, 0.04, 0.032, 0, 0, 0.0015, 0.001, 50, 0, NULL,
                                       POS_CENTRO, 7, CIERTO);
              }).size(),
              1u);
}

TEST_F(Cotas, TamanyosDeUnGrado)
{
    double h, w, C, T;
    vplan_tamanyos_cota(2, 50, &h, &w, &C, &T);
    EXPECT_GT(h, 0);
    EXPECT_DOUBLE_EQ(w, 0.8 * h);
    EXPECT_DOUBLE_EQ(C, 0.5 * h);
    EXPECT_DOUBLE_EQ(T, 0.25 * h);
}

}   // namespace
