// Tests of number texts: the automatic choice between fixed and exponent
// notation at its limits, separators, the suite's pre-rounding, grouping of
// digits, and the failed checks that must still leave the buffers whole.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velknum.h"
#include "velkstr.h"

namespace {

class Numeros : public PruebaCajas {
protected:
    static std::string texto(double v, char miles, char dec, BOOL exp, int d)
    {
        char *s = num_a_texto(v, miles, dec, exp, d);
        std::string r = s != nullptr ? s : "<NULL>";
        cad_libera(s);
        return r;
    }
};

TEST_F(Numeros, NotacionYSeparadores)
{
    const struct {
        double valor;
        char miles, dec;
        BOOL exp;
        int decimales;
        const char *esperado;
    } casos[] = {
        {1234567.891, '.', ',', 0, 2, "1.234.567,89"},
        {1234567.891, 0, ',', 0, 2, "1234567,89"},
        {-1234.5, '.', ',', 0, 1, "-1.234,5"},
        {1234.6, ',', '.', 0, 0, "1,235"},            // 0 decimals: no separator left
        {-0.5, 0, ',', 0, 0, "-5,0e-01"},             // below 10^0: exponent
        {0.0004, 0, ',', 0, 2, "0,000e+00"},          // pre-rounded at 3 decimals to 0
        {0.01, 0, ',', 0, 2, "0,01"},                 // lower limit itself is fixed
        {0.009, 0, ',', 0, 2, "9,000e-03"},
        {1e13, '.', ',', 0, 2, "10.000.000.000.000,00"},   // upper limit itself is fixed
        {1.5e13, '.', ',', 0, 2, "1,500e+13"},
        {1e6, '.', ',', 0, 9, "1.000.000,000000000"},
        {1.5e6, '.', ',', 0, 9, "1,5000000000e+06"},
        {0, '.', ',', 0, 5, "0,00000"},               // 0 is always fixed
        {1234.56, '.', ',', 1, 2, "1,235e+03"},       // forced exponent, grouping unused
        {1.4999999999, 0, ',', 0, 0, "2"},            // rounded at 1 decimal, then at 0
        {1e300, '.', ',', 0, 2, "1,000e+300"},        // too big to pre-round: kept
        {2.5, 0, ',', 0, -1, "2,5"},                  // automatic: zeros dropped
        {0, 0, ',', 0, -1, "0"},
        {100, 0, ',', 0, -1, "100"},
        {1e-12, 0, ',', 0, -1, "0"},
        {123456789.125, '.', ',', 0, -1, "123.456.789,125"},
        {1e15, 0, ',', 0, -1, "1000000000000000"},    // 15 integer digits: still fixed
        {1e20, '.', ',', 0, -1, "1,000000000e+20"},   // beyond: 9 mantissa decimals
        {-1e16, 0, ',', 0, -1, "-1,000000000e+16"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(texto(c.valor, c.miles, c.dec, c.exp, c.decimales), c.esperado)
            << c.valor << " con " << c.decimales << " decimales";
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Numeros, ValoresExtremosCabenEnElBuffer)
{
    for (double v : {DBL_MAX, -DBL_MAX, DBL_MIN, 5e-324, 1e15, 999999999999999.9}) {
        for (int d = -1; d <= 9; d++) {
            std::string t = texto(v, '.', ',', 0, d);
            EXPECT_LT(t.size(), size_t(TAM_BUFFER_NUM)) << v << " " << d;
            EXPECT_EQ(t.find("inf"), std::string::npos) << t;
        }
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Numeros, BufferFijoYExponente)
{
    char b[TAM_BUFFER_NUM];
    EXPECT_EQ(num_a_texto_buffer(1234.5, 3, '.', ',', b, 30, CIERTO), 7);
    EXPECT_STREQ(b, "1.234,5");
    EXPECT_EQ(num_a_texto_buffer(1234.0, 3, '.', ',', b, 30, CIERTO), 5);
    EXPECT_STREQ(b, "1.234");
    EXPECT_EQ(num_a_texto_buffer(1234.0, 3, '.', ',', b, 30, FALSO), 9);
    EXPECT_STREQ(b, "1.234,000");
    EXPECT_EQ(num_a_texto_buffer(120.0, 0, 0, ',', b, 30, CIERTO), 3);   // no decimals: zeros stay
    EXPECT_STREQ(b, "120");
    EXPECT_EQ(num_a_texto_exp(0.5, 0, 0, ',', b), 7);
    EXPECT_STREQ(b, "5,0e-01");
    EXPECT_EQ(num_a_texto_exp(5.0, -1, 0, ',', b), 6);   // no mantissa decimals: the point stays
    EXPECT_STREQ(b, "5,e+00");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Numeros, SeparaMillares)
{
    const struct {
        const char *antes, *despues;
    } casos[] = {
        {"-123", "-123"}, {"1234", "1.234"}, {"", "0"},        {"12", "12"},
        {"123456", "123.456"}, {"1234567", "1.234.567"}, {"-1234", "-1.234"},
        {"+123456", "+123.456"},
    };
    for (const auto &c : casos) {
        char b[32];
        strcpy(b, c.antes);
        num_separa_millares(b, sizeof b, '.');
        EXPECT_STREQ(b, c.despues) << c.antes;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    const struct {
        double valor;
        const char *esperado;
    } enteros[] = {{1234567, "1.234.567"}, {-1234567.6, "1.234.568"}, {0, "0"}, {999, "999"}};
    for (const auto &c : enteros) EXPECT_STREQ(num_entero_con_puntos(c.valor), c.esperado);
}

TEST_F(Numeros, ComprobacionesFallidasNoDesbordan)
{
    // Grouping that would not fit: reported, the text left as it was.
    char b[6] = "12345";
    prueba_omite(1);
    num_separa_millares(b, sizeof b, '.');
    EXPECT_TRUE(prueba_informado("longitud<tam_buffer"));
    EXPECT_STREQ(b, "12345");

    prueba_omite(1);
    EXPECT_EQ(texto(1.5, '.', 0, 0, 1), std::string("1"));   // the text stops at the zero separator
    EXPECT_TRUE(prueba_informado("sep_decimales!=0"));
    prueba_omite(1);
    EXPECT_EQ(texto(1.5, ',', ',', 0, 1), "1,5");
    EXPECT_TRUE(prueba_informado("sep_millares!=sep_decimales"));
    prueba_omite(1);
    EXPECT_EQ(texto(0.5, 0, ',', 0, 12), "0,500000000");   // taken as 9 decimals
    EXPECT_TRUE(prueba_informado("decimales <= 9"));

    char corto[10];
    prueba_omite(2);   // the size, then the grouping that does not fit it
    EXPECT_EQ(num_a_texto_buffer(123456789.0, 2, '.', ',', corto, sizeof corto, FALSO), 9);
    EXPECT_TRUE(prueba_informado("tam_buffer > 20 && tam_buffer < 500"));
    EXPECT_STREQ(corto, "123456789");
    prueba_omite(1);
    EXPECT_EQ(num_a_texto_buffer(1.0, 2, 0, ',', NULL, 30, FALSO), 0);
    EXPECT_TRUE(prueba_informado("(pBuffer) != NULL"));
}

}  // namespace
