// Tests of the unit conversions, the precision functions and the rounding to
// a multiple.  The unit table is pinned whole, coefficient and catalog text of
// every kind in both unit systems; the environment catalog written for the
// tests holds "msg" + n as its text n, so a unit name shows which text it
// came from.  Failed checks are answered with Ignore, so that the tests also
// see what the call returns afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "convers.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

// Language 1, whose placeholder catalog is written before each test.
class Convers : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        guardado_ = Internacional;
        precision_ = prec_precision();
        Internacional.idioma = 1;
        Internacional.sistema_unidades = 1;
        PruebaCatalogo::SetUp();
    }
    void TearDown() override
    {
        PruebaCatalogo::TearDown();
        prec_pon_precision(precision_);
        Internacional = guardado_;
    }

    internacional_t guardado_{};
    double precision_ = 0.0;
};

// ---------------------------------------------------------------------------
// Units

struct Unidad {
    unsigned short tipo;
    double coeficiente1;
    unsigned short texto1;
    double coeficiente2;
    unsigned short texto2;
};

const Unidad s_unidades[] = {
        { 0, 0.1,            1179, 0.00000981,  1198},
        { 1, 1,              1180, 9.81,        1199},
        { 2, 1,              1181, 9.81,        1200},
        { 3, 1,              1182, 9.81,        1201},
        { 4, 1,              1183, 9.81,        1202},
        { 5, 0.1,            1179, 0.00981,     1203},
        { 6, 1,              1180, 9.81,        1199},
        { 7, 1,              1182, 9.81,        1201},
        { 8, 0.0001,         1184, 0.00981,     1203},
        { 9, 10000,          1185, 10000,       1185},
        {10, 100000000,      1186, 100000000,   1186},
        {11, 100,            1187, 100,         1187},
        {12, 1,              1188, 9.81,        1204},
        {13, 100,            1187, 100,         1187},
        {14, 100,            1187, 100,         1187},
        {15, 57.29578,       1189, 57.29578,    1189},
        {16, 1,              1190, 1,           1190},
        {17, 1000,           1191, 1000,        1191},
        {18, 1,              1192, 1,           1192},
        {19, 1000,           1191, 1000,        1191},
        {20, 1,              1192, 1,           1192},
        {21, 1,              1192, 1,           1192},
        {22, 1,              1193, 1,           1193},
        {23, 1,              1194, 10.2,        1205},
        {24, 1,              1195, 1,           1195},
        {25, 0.1,            1179, 0.00981,     1203},
        {26, 1,              1196, 1,           1196},
        {27, 1000,           1197, 1000,        1197},
        {28, 100,            1187, 100,         1187},
        {29, 0.1,            1179, 0.00981,     1203},
        {30, 1,              1188, 9.81,        1204},
        {31, 1,              1381, 9.81,        1382},
        {32, 1,              1181, 9.81,        1200},
        {33, 1,               951, 1,            951},
        {34, 1,              1556, 1,           1556},
        {35, 1000000000000,  1606, 1000000000000, 1606},
        {36, 1000000,        1607, 1000000,     1607},
        {37, 1,              1641, 9.81,        1642},
        {38, 1000,           1191, 1000,        1191},
        {39, 1000,           1750, 1000,        1750},
        {40, 1000,           1191, 1000,        1191},
        {41, 1000,           1953, 3600,        1957},
        {42, 1000,           1191, 1000,        1191},
        {43, 1,              1954, 1,           1954},
        {44, 1,              1955, 1,           1955},
        {45, 1,              1956, 1,           1956},
        {46, 1000000,        1958, 1000000,     1958},
        {47, 1,              1959, 1,           1959},
        {48, 0.001,          2042, 0.001,       2042},
        {49, 1000,           1960, 1000,        1960},
        {50, 1000,           2043, 1000,        2043},
        {51, 1,              1961, 1,           1961},
        {52, 0.001,          1962, 0.001,       1962},
        {53, 0.000001,       1963, 0.000001,    1963},
        {54, 1,              2037, 1,           2037},
        {55, 1000,           2038, 1000,        2038},
        {56, 0.86,           2039, 0.86,        2039},
        {57, 1,              2040, 1,           2040},
        {58, 100,            2075, 100,         2075},
        {59, 1,              2203, 1,           2203},
        {60, 100,            2075, 100,         2075},
        {61, 1,              2235, 1,           2235},
        {62, 10000,           225, 10000,        225},
        {63, 10000,           226, 10000,        226},
        {64, 1,              1197, 0.981,        232},
        {65, 1,               230, 0.981,        233},
        {66, 1,               231, 0.981,        234},
};

TEST_F(Convers, TablaDeUnidades)
{
    ASSERT_EQ(sizeof s_unidades / sizeof s_unidades[0], size_t(NUM_CONVERSIONES));
    conv_carga_textos();
    plat_caja_reinicia();   // the catalog module may have warned on the way
    for (const Unidad &u : s_unidades) {
        SCOPED_TRACE(testing::Message() << "tipovalor " << u.tipo);
        Internacional.sistema_unidades = 1;
        EXPECT_EQ(conv_convierte(1, u.tipo, 1.0), u.coeficiente1);
        EXPECT_EQ(conv_convierte(0, u.tipo, u.coeficiente1), 1.0);
        EXPECT_EQ(std::string(conv_texto_unidad(u.tipo)), "msg" + std::to_string(u.texto1));
        Internacional.sistema_unidades = 2;
        EXPECT_EQ(conv_convierte(1, u.tipo, 1.0), u.coeficiente2);
        EXPECT_EQ(conv_convierte(0, u.tipo, u.coeficiente2), 1.0);
        EXPECT_EQ(std::string(conv_texto_unidad(u.tipo)), "msg" + std::to_string(u.texto2));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    conv_libera_textos();
}

TEST_F(Convers, ConversionEnAmbosSentidos)
{
    EXPECT_DOUBLE_EQ(conv_convierte(1, 1, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(conv_convierte(1, CNV_DIMENSION_MM, 0.25), 250.0);
    EXPECT_DOUBLE_EQ(conv_convierte(0, CNV_DIMENSION_MM, 250.0), 0.25);
    Internacional.sistema_unidades = 2;
    EXPECT_DOUBLE_EQ(conv_convierte(1, 1, 2.0), 19.62);
    EXPECT_DOUBLE_EQ(conv_convierte(0, 1, 19.62), 2.0);
    EXPECT_DOUBLE_EQ(conv_convierte(1, 0, 1000.0), 0.00981);
    // No conversion and no unit, in either system and before any name is loaded.
    for (int32_t s : {1, 2}) {
        Internacional.sistema_unidades = s;
        EXPECT_EQ(conv_convierte(1, CNV_NO_CONVERSION, 123.456), 123.456);
        EXPECT_EQ(conv_convierte(0, CNV_NO_CONVERSION, -7.0), -7.0);
        EXPECT_STREQ(conv_texto_unidad(CNV_NO_CONVERSION), "");
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// A bad kind or unit system is reported and the value comes back unchanged;
// nothing is read outside the table.
TEST_F(Convers, ErroresDeConversion)
{
    const char *sistema = "Internacional.sistema_unidades == 1 || Internacional.sistema_unidades == 2";
    struct Caso {
        int sentido;
        unsigned short tipo;
        int32_t sistema;
        const char *informe;   // "" for the internal error of a wrong direction
    };
    const Caso casos[] = {
        {1, NUM_CONVERSIONES + 1, 1, "tipovalor < NUM_CONVERSIONES"},
        {0, 65535, 2, "tipovalor < NUM_CONVERSIONES"},
        {1, 1, 0, sistema},
        {0, 1, 3, sistema},
        {2, 1, 2, ""},
        {-1, 1, 1, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "sentido " << c.sentido << " tipovalor " << c.tipo
                                        << " sistema " << c.sistema);
        plat_caja_reinicia();
        Internacional.sistema_unidades = c.sistema;
        prueba_omite(1);
        EXPECT_EQ(conv_convierte(c.sentido, c.tipo, 3.5), 3.5);
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_EQ(prueba_cajas_con(c.informe), 1);
        if (c.sentido == 0 || c.sentido == 1) {
            prueba_omite(1);
            EXPECT_STREQ(conv_texto_unidad(c.tipo), "");
            EXPECT_EQ(prueba_cajas_con(c.informe), 2);
        }
    }
    // Without a valid system even the kind without conversion converts nothing.
    plat_caja_reinicia();
    Internacional.sistema_unidades = 3;
    EXPECT_EQ(conv_convierte(1, CNV_NO_CONVERSION, 3.5), 3.5);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Convers, CargaYLiberacionDeNombres)
{
    // Before loading: reported, and an empty name rather than NULL.
    prueba_omite(1);
    EXPECT_STREQ(conv_texto_unidad(CNV_DIMENSION_MM), "");
    EXPECT_EQ(prueba_cajas_con("(texto) != NULL"), 1);

    // Loading twice reports every name still set, and leaks none of them.
    conv_carga_textos();
    plat_caja_reinicia();
    prueba_omite(500);   // the catalog module may show its own boxes in between
    conv_carga_textos();
    EXPECT_EQ(prueba_cajas_con("m_coefConv[0][i].txtConver == NULL"), NUM_CONVERSIONES);
    EXPECT_EQ(prueba_cajas_con("m_coefConv[1][i].txtConver == NULL"), NUM_CONVERSIONES);
    EXPECT_STREQ(conv_texto_unidad(CNV_DIMENSION_MM), "msg1191");

    // A change of language: freed and loaded again without a report.
    plat_caja_reinicia();
    conv_libera_textos();
    conv_carga_textos();
    EXPECT_EQ(prueba_cajas_con("txtConver"), 0);
    conv_libera_textos();

    // Freeing what is not loaded reports every name of both systems.
    plat_caja_reinicia();
    prueba_omite(2 * NUM_CONVERSIONES);
    conv_libera_textos();
    EXPECT_EQ(prueba_cajas_con("m_coefConv[j][i].txtConver != NULL"), 2 * NUM_CONVERSIONES);
}

// conv_inicia loads the names.  The program then ends normally whether they
// are still loaded or were freed already (say, in the middle of a change of
// language): the clean-up at exit reports nothing, so no box can end the
// program from inside its exit sequence.
TEST_F(Convers, InicioYFinDelPrograma)
{
    for (bool liberar : {false, true}) {
        SCOPED_TRACE(liberar);
        EXPECT_EXIT(
            {
                conv_inicia();
                if (std::string(conv_texto_unidad(CNV_DIMENSION_MM)) != "msg1191")
                    std::_Exit(1);
                if (liberar)
                    conv_libera_textos();
                plat_caja_reinicia();
                std::exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}

// ---------------------------------------------------------------------------
// Rounding to a precision

TEST_F(Convers, RedondeoAUnaPrecision)
{
    struct Caso {
        double valor, prec, esperado;
    };
    const Caso casos[] = {
        {1.005, 0.01, 1.01},   // 100.49999999999999 lifted over the half by the nudge
        {-2.5, 1.0, -2.0},     // floor(-1.9999999)
        {2.5, 1.0, 3.0},
        {0.125, 0.25, 0.25},
        {1.23449, 0.001, 1.234},
        {-1.2346, 0.001, -1.235},
        {7.0, 1.0, 7.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " a " << c.prec);
        EXPECT_EQ(prec_redondea(c.valor, c.prec), c.esperado);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // Out of (0, 1]: reported.  Above 1 the rounding is still made; at or
    // below 0 the value comes back as it was.
    struct Error {
        double valor, prec, esperado;
        const char *informe;
    };
    const Error errores[] = {
        {5.0, 2.0, 6.0, "prec <= 1.0"},
        {5.3, 0.0, 5.3, "prec > 0.0"},
        {5.3, -0.1, 5.3, "prec > 0.0"},
    };
    for (const Error &e : errores) {
        SCOPED_TRACE(testing::Message() << e.valor << " a " << e.prec);
        plat_caja_reinicia();
        prueba_omite(1);
        EXPECT_EQ(prec_redondea(e.valor, e.prec), e.esperado);
        EXPECT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_EQ(prueba_cajas_con(e.informe), 1);
    }
}

TEST_F(Convers, RedondeoADecimales)
{
    struct Caso {
        double valor;
        uint8_t decimales;
        double esperado;
    };
    const Caso casos[] = {
        {2.5, 0, 3.0},
        {1.005, 2, 1.01},
        {1.234567891, 8, 1.23456789},
        {1.2345678915, 9, 1.234567892},
        {1.23456789016, 10, 1.2345678902},   // 1 / 1e8 / 100
        {0.5, 17, 0.5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " a " << int(c.decimales) << " decimales");
        EXPECT_NEAR(prec_redondea_decimales(c.valor, c.decimales), c.esperado,
                    std::fabs(c.esperado) * 1e-15);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Convers, RedondeoAPotenciasFijas)
{
    EXPECT_DOUBLE_EQ(prec_redondea_1e5(1.234564), 1.23456);
    EXPECT_DOUBLE_EQ(prec_redondea_1e5(1.234566), 1.23457);
    EXPECT_DOUBLE_EQ(prec_redondea_1e5(-1.234566), -1.23457);
    EXPECT_DOUBLE_EQ(prec_redondea_1e6(1.2345674), 1.234567);
    EXPECT_DOUBLE_EQ(prec_redondea_1e6(1.2345676), 1.234568);
    EXPECT_DOUBLE_EQ(prec_redondea_1e8(0.123456784), 0.12345678);
    EXPECT_DOUBLE_EQ(prec_redondea_1e8(0.123456786), 0.12345679);
}

// ---------------------------------------------------------------------------
// The process-wide tolerance

struct Resultados {
    BOOL cero, no_cero, mayor_cero, mayor_igual_cero, menor_cero, menor_igual_cero;
};

// Checks the twelve comparisons for x (one-value) and for (x, 0) and
// (0, -x) (two-value: the same exact difference).
void comprueba(double x, const Resultados &r)
{
    SCOPED_TRACE(testing::Message() << "x=" << x << " precision=" << prec_precision());
    EXPECT_EQ(prec_es_cero(x), r.cero);
    EXPECT_EQ(prec_no_es_cero(x), r.no_cero);
    EXPECT_EQ(prec_es_mayor_cero(x), r.mayor_cero);
    EXPECT_EQ(prec_es_mayor_igual_cero(x), r.mayor_igual_cero);
    EXPECT_EQ(prec_es_menor_cero(x), r.menor_cero);
    EXPECT_EQ(prec_es_menor_igual_cero(x), r.menor_igual_cero);
    const double pares[2][2] = {{x, 0.0}, {0.0, -x}};
    for (const auto &p : pares) {
        EXPECT_EQ(prec_son_iguales(p[0], p[1]), r.cero);
        EXPECT_EQ(prec_son_distintos(p[0], p[1]), r.no_cero);
        EXPECT_EQ(prec_es_mayor(p[0], p[1]), r.mayor_cero);
        EXPECT_EQ(prec_es_mayor_igual(p[0], p[1]), r.mayor_igual_cero);
        EXPECT_EQ(prec_es_menor(p[0], p[1]), r.menor_cero);
        EXPECT_EQ(prec_es_menor_igual(p[0], p[1]), r.menor_igual_cero);
    }
}

// Each difference against the current tolerance p.
void comprueba_en_torno_a(double p)
{
    const double dentro = std::nextafter(p, 0.0), fuera = std::nextafter(p, 1.0);
    const Resultados igual = {CIERTO, FALSO, FALSO, CIERTO, FALSO, CIERTO};
    comprueba(-fuera, {FALSO, CIERTO, FALSO, FALSO, CIERTO, CIERTO});
    comprueba(-p, igual);
    comprueba(-dentro, igual);
    comprueba(0.0, igual);
    comprueba(dentro, igual);
    comprueba(p, igual);
    comprueba(fuera, {FALSO, CIERTO, CIERTO, CIERTO, FALSO, FALSO});
}

TEST_F(Convers, ComparacionesConLaPrecisionInicial)
{
    ASSERT_EQ(prec_precision(), 1e-5);
    comprueba_en_torno_a(1e-5);
    EXPECT_EQ(prec_son_iguales(1.0, 1.000005), CIERTO);
    EXPECT_EQ(prec_son_iguales(1.0, 1.00001), FALSO);   // the difference is just above 1e-5
    EXPECT_EQ(prec_son_distintos(1.0, 1.00001), CIERTO);
    EXPECT_EQ(prec_es_menor(1.0, 1.00002), CIERTO);
    EXPECT_EQ(prec_es_mayor(-1.0, -1.00002), CIERTO);
    EXPECT_EQ(prec_es_menor_igual(-1.0, -1.000005), CIERTO);
}

// A caller sets its own tolerance for a while and restores the old one.
TEST_F(Convers, PrecisionCambiadaYRestaurada)
{
    const double anterior = prec_precision();
    prec_pon_precision(1e-7);
    EXPECT_EQ(prec_precision(), 1e-7);
    comprueba_en_torno_a(1e-7);
    EXPECT_EQ(prec_son_iguales(1.0, 1.000005), FALSO);
    EXPECT_EQ(prec_es_mayor_cero(5e-6), CIERTO);
    EXPECT_EQ(prec_es_cero(5e-8), CIERTO);

    prec_pon_precision(1e-6);
    comprueba_en_torno_a(1e-6);

    prec_pon_precision(anterior);
    EXPECT_EQ(prec_precision(), 1e-5);
    EXPECT_EQ(prec_son_iguales(1.0, 1.000005), CIERTO);
    EXPECT_EQ(prec_es_mayor_cero(5e-6), FALSO);
    comprueba_en_torno_a(1e-5);
}

TEST_F(Convers, GradosYRadianes)
{
    EXPECT_EQ(prec_grados_a_radianes(180.0), 3.141592653589793);
    EXPECT_DOUBLE_EQ(prec_grados_a_radianes(-90.0), -3.141592653589793 / 2);
    EXPECT_EQ(prec_radianes_a_grados(3.141592653589793), 180.0);
    EXPECT_DOUBLE_EQ(prec_radianes_a_grados(prec_grados_a_radianes(37.5)), 37.5);
}

// ---------------------------------------------------------------------------
// Rounding to a multiple

TEST_F(Convers, RedondeoAUnMultiplo)
{
    struct Caso {
        double valor, ro, esperado;
    };
    const Caso casos[] = {
        {7.5, 5.0, 10.0},
        {-7.5, 5.0, -5.0},   // halves go up, also below zero
        {7.4, 5.0, 5.0},
        {0.3, 0.25, 0.25},
        {12.0, 5.0, 10.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " a " << c.ro);
        EXPECT_EQ(mag_redondea_multiplo(c.valor, c.ro), c.esperado);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    for (double ro : {0.0, -5.0}) {
        SCOPED_TRACE(ro);
        plat_caja_reinicia();
        prueba_omite(1);
        EXPECT_EQ(mag_redondea_multiplo(7.5, ro), 7.5);
        EXPECT_EQ(prueba_cajas_con("ro > 0."), 1);
        EXPECT_EQ(prueba_cajas_con("magnitud (BASICOS)"), 1);
    }
}

}   // namespace
