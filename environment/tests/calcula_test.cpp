// Calculator: key sequences against the display they leave.
#include <gtest/gtest.h>

#include <string>

#include "calcula.h"
#include "entganch.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// Feeds the keys of a text ('b' stands for backspace, 'e' for Enter).
double teclea(const std::string &teclas)
{
    double v = calc_valor();
    for (char c : teclas) v = calc_tecla(c == 'b' ? char(8) : (c == 'e' ? char(13) : c));
    return v;
}

// The number of the display, without the operator column and the padding.
std::string pantalla()
{
    char t[CALC_TAM_DISPLAY];
    calc_texto_display(t);
    std::string s(t);
    size_t i = s.find_first_not_of(' ', 1);
    return std::string(1, s[0]) + "|" + (i == std::string::npos ? "" : s.substr(i));
}

class Calculadora : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        calc_reinicia();
        calc_tecla('M');
        calc_reinicia();
        entg_reinicia();
    }
};

struct Secuencia {
    const char *teclas;
    const char *pantalla;   // operator column, '|', the number
};

const Secuencia s_secuencias[] = {
    {"1+2*3=", " |9"},
    {"5+*3=", " |15"},
    {"8/0=", "E|0"},
    {"8/0=5+", "E|0"},
    {"8/0=C", " |0"},
    {"8/0=A7", " |7"},
    {"-5", " |-5"},
    {"7=-2", " |-2"},
    {"7-2=", " |5"},
    {"1/3=", " |0.333333333333333"},
    {"2/3=", " |0.666666666666667"},
    {"3+", "+|3"},
    {"12.5", " |12.5"},
    {"12.5b", " |12."},
    {"12.5bb", " |12"},
    {".5", " |0.5"},
    {"-.5+1=", " |0.5"},
    {"4S", " |-4"},
    {"4S+1=", " |-3"},
    {"2>3R", " |2"},
    {"2>3<R", " |-1"},
    {"2e", " |2"},
    {"123456789012345", " |123456789012345"},
    {"1234567890123456", " |123456789012345"},
    {"12C3+1=", " |4"},
    {"999999999999999*999999999999999=", "E|999999999999998049"},
};

class SecuenciasCalculadora : public Calculadora, public ::testing::WithParamInterface<Secuencia> {};

TEST_P(SecuenciasCalculadora, DejaLaPantallaEsperada)
{
    teclea(GetParam().teclas);
    EXPECT_EQ(pantalla(), GetParam().pantalla) << GetParam().teclas;
}

INSTANTIATE_TEST_SUITE_P(Teclas, SecuenciasCalculadora, ::testing::ValuesIn(s_secuencias));

TEST_F(Calculadora, ElDecimoSextoCaracterSeRechazaConAviso)
{
    teclea("123456789012345");
    plat_caja_reinicia();
    teclea("6");
    EXPECT_EQ(plat_num_pitidos(), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_DOUBLE_EQ(calc_valor(), 123456789012345.0);
}

TEST_F(Calculadora, ValoresEnormesDanErrorSinDesbordar)
{
    for (double v : {1e300, -1e300, 1.7976931348623157e308}) {
        calc_reinicia();
        calc_pon_valor(v);
        char t[CALC_TAM_DISPLAY + 8];
        memset(t, 'x', sizeof t);
        EXPECT_EQ(calc_texto_display(t), 1);
        EXPECT_EQ(t[0], 'E');
        EXPECT_EQ(strlen(t), size_t(CALC_TAM_DISPLAY - 1));
        EXPECT_EQ(t[CALC_TAM_DISPLAY], 'x');   // nothing written past the display
    }
}

// What the status-line display receives.
std::string s_display;
void dibuja(char o, const char *numero, char marca) { s_display = std::string(1, o) + "[" + numero + "]" + marca; }

TEST_F(Calculadora, ElDisplayDeLaLineaDeEstadoMarcaLaMemoria)
{
    entg_ganchos_t g = {};
    g.dibuja_display = dibuja;
    entg_registra(&g);
    teclea("2>");
    calc_muestra_valor(3.5);
    EXPECT_EQ(s_display, " [     3.5]M");
    calc_tecla('M');
    calc_muestra_valor(1e300);
    EXPECT_EQ(s_display, " [  1e+300] ");
    EXPECT_DOUBLE_EQ(calc_valor(), 1e300);
    calc_tecla('+');
    calc_redibuja_display();
    EXPECT_EQ(s_display, "+[  1e+300] ");
}

TEST_F(Calculadora, ValorTomado)
{
    teclea("5=");
    EXPECT_FALSE(calc_valor_tomado());
    EXPECT_DOUBLE_EQ(calc_toma_valor(), 5.0);
    EXPECT_TRUE(calc_valor_tomado());
    calc_prepara_dialogo();
    teclea("7");
    EXPECT_EQ(pantalla(), " |7");
}

}  // namespace
