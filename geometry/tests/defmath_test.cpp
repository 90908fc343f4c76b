// Tests of the tolerant comparisons and of the checked roundings.  The
// comparisons are probed at the tolerance itself and one representable value
// on either side of it, with differences that are exact in double arithmetic
// (one operand 0), so that a bound taken strictly where it should not be (or
// the other way round) shows.  Failed checks are answered with Ignore, so
// that the tests also see the value returned after the report.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "defmath.h"
#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

const double T = DEFMATH_TOLERANCIA;
const double DENTRO = std::nextafter(T, 0.0);   // just inside the tolerance
const double FUERA = std::nextafter(T, 1.0);    // just outside it
const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// The placeholder catalog, from which the report texts take their labels.
class Defmath : public PruebaCatalogo {
protected:
    Defmath() : PruebaCatalogo(2100) {}
};

// ---------------------------------------------------------------------------
// Comparisons of two values

struct Resultados {
    BOOL iguales, mayor, mayor_igual, menor, menor_igual;
};

// Each difference d = a - b against the five fixed-tolerance comparisons.
TEST_F(Defmath, ComparacionesEnLaTolerancia)
{
    struct Caso {
        double d;
        Resultados r;
    };
    const Caso casos[] = {
        {-FUERA, {FALSO, FALSO, FALSO, CIERTO, CIERTO}},
        {-T, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {-DENTRO, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {0.0, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {DENTRO, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {T, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {FUERA, {FALSO, CIERTO, CIERTO, FALSO, FALSO}},
    };
    for (const Caso &c : casos) {
        // The same difference with it as the first operand and as the
        // negated second one: 0 - (-d) is exactly d.
        const double pares[2][2] = {{c.d, 0.0}, {0.0, -c.d}};
        for (const auto &p : pares) {
            SCOPED_TRACE(testing::Message() << "a=" << p[0] << " b=" << p[1]);
            EXPECT_EQ(SON_IGUALES(p[0], p[1]), c.r.iguales);
            EXPECT_EQ(ES_MAYOR(p[0], p[1]), c.r.mayor);
            EXPECT_EQ(ES_MAYOR_IGUAL(p[0], p[1]), c.r.mayor_igual);
            EXPECT_EQ(ES_MENOR(p[0], p[1]), c.r.menor);
            EXPECT_EQ(ES_MENOR_IGUAL(p[0], p[1]), c.r.menor_igual);
        }
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Defmath, ComparacionesDeValoresNegativosYGrandes)
{
    struct Caso {
        double a, b;
        Resultados r;
    };
    const Caso casos[] = {
        {-1.0, -1.00004, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},
        {-1.0, -1.0001, {FALSO, CIERTO, CIERTO, FALSO, FALSO}},
        {-1.0001, -1.0, {FALSO, FALSO, FALSO, CIERTO, CIERTO}},
        {-3.0, 2.0, {FALSO, FALSO, FALSO, CIERTO, CIERTO}},
        {1e308, 1e308, {CIERTO, FALSO, CIERTO, FALSO, CIERTO}},   // no marker: no report
        {-1e308, 1.0, {FALSO, FALSO, FALSO, CIERTO, CIERTO}},
        {INF, 1.0, {FALSO, CIERTO, CIERTO, FALSO, FALSO}},        // infinities pass unchecked
        {1.0, -INF, {FALSO, CIERTO, CIERTO, FALSO, FALSO}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        EXPECT_EQ(SON_IGUALES(c.a, c.b), c.r.iguales);
        EXPECT_EQ(ES_MAYOR(c.a, c.b), c.r.mayor);
        EXPECT_EQ(ES_MAYOR_IGUAL(c.a, c.b), c.r.mayor_igual);
        EXPECT_EQ(ES_MENOR(c.a, c.b), c.r.menor);
        EXPECT_EQ(ES_MENOR_IGUAL(c.a, c.b), c.r.menor_igual);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Defmath, ComparacionesConPrecision)
{
    const double p = 0.001;
    const double pd = std::nextafter(p, 0.0), pf = std::nextafter(p, 1.0);
    const double minimo = std::numeric_limits<double>::denorm_min();
    struct Caso {
        double a, b, prec;
        BOOL iguales, mayor, menor;
    };
    const Caso casos[] = {
        {pf, 0.0, p, FALSO, CIERTO, FALSO},
        {p, 0.0, p, CIERTO, FALSO, FALSO},
        {pd, 0.0, p, CIERTO, FALSO, FALSO},
        {-pd, 0.0, p, CIERTO, FALSO, FALSO},
        {-p, 0.0, p, CIERTO, FALSO, FALSO},
        {-pf, 0.0, p, FALSO, FALSO, CIERTO},
        {0.0, 0.5 * T, p, CIERTO, FALSO, FALSO},   // within p, whatever the fixed tolerance
        {0.002, 0.0, p, FALSO, CIERTO, FALSO},
        // A precision of 0: equal only when exactly equal.
        {1.5, 1.5, 0.0, CIERTO, FALSO, FALSO},
        {minimo, 0.0, 0.0, FALSO, CIERTO, FALSO},
        {0.0, minimo, 0.0, FALSO, FALSO, CIERTO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b << " prec=" << c.prec);
        EXPECT_EQ(SON_IGUALES_PREC(c.a, c.b, c.prec), c.iguales);
        EXPECT_EQ(ES_MAYOR_PREC(c.a, c.b, c.prec), c.mayor);
        EXPECT_EQ(ES_MENOR_PREC(c.a, c.b, c.prec), c.menor);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The unset markers are reported in either operand and either sign; after
// Ignore the comparison is still made.
TEST_F(Defmath, MarcadoresDeValorSinFijar)
{
    const char *texto = "a != DBL_MAX && a != -DBL_MAX && b != DBL_MAX && b != -DBL_MAX";
    struct Caso {
        BOOL (*f)(double, double);
        double a, b;
        BOOL esperado;
    };
    const Caso casos[] = {
        {SON_IGUALES, 1.0, DBL_MAX, FALSO},
        {SON_IGUALES, DBL_MAX, DBL_MAX, CIERTO},
        {ES_MAYOR, MINDOUB, 0.0, FALSO},
        {ES_MAYOR_IGUAL, 0.0, MAXDOUB, FALSO},
        {ES_MENOR, 0.0, -DBL_MAX, FALSO},
        {ES_MENOR_IGUAL, DBL_MAX, 0.0, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        plat_caja_reinicia();
        prueba_omite(1);
        EXPECT_EQ(c.f(c.a, c.b), c.esperado);
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_TRUE(prueba_caja_nombra(0, texto)) << prueba_caja(0);
        EXPECT_TRUE(prueba_caja_nombra(0, "defmath (BASICOS)")) << prueba_caja(0);
    }
}

// A negative precision is reported before the operands are looked at.
TEST_F(Defmath, PrecisionNegativa)
{
    prueba_omite(2);
    EXPECT_EQ(SON_IGUALES_PREC(DBL_MAX, 0.0, -1.0), FALSO);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_TRUE(prueba_caja_nombra(0, "prec >= 0.0")) << prueba_caja(0);
    EXPECT_TRUE(prueba_caja_nombra(1, "a != DBL_MAX")) << prueba_caja(1);

    plat_caja_reinicia();
    prueba_omite(2);
    EXPECT_EQ(ES_MAYOR_PREC(0.5, 0.0, -0.1), CIERTO);   // 0.5 > -0.1
    EXPECT_EQ(ES_MENOR_PREC(0.5, 0.0, -1.0), CIERTO);   // 0.5 < 1.0: the precision as given
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_TRUE(prueba_caja_nombra(0, "prec >= 0.0") && prueba_caja_nombra(1, "prec >= 0.0"));
}

// Without an answer the report's box is answered Abort: the program ends.
TEST_F(Defmath, SinRespuestaLaComprobacionTerminaElPrograma)
{
    EXPECT_EXIT(SON_IGUALES(DBL_MAX, 0.0), testing::ExitedWithCode(4), "");
}

// ---------------------------------------------------------------------------
// Comparisons against zero and parity

TEST_F(Defmath, MacrosContraCero)
{
    struct Caso {
        double x;
        BOOL cero, mayor, mayor_igual, menor_igual;
    };
    const Caso casos[] = {
        {-FUERA, FALSO, FALSO, FALSO, CIERTO},
        {-T, CIERTO, FALSO, CIERTO, CIERTO},
        {-DENTRO, CIERTO, FALSO, CIERTO, CIERTO},
        {0.0, CIERTO, FALSO, CIERTO, CIERTO},
        {DENTRO, CIERTO, FALSO, CIERTO, CIERTO},
        {T, CIERTO, FALSO, CIERTO, CIERTO},
        {FUERA, FALSO, CIERTO, CIERTO, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x);
        EXPECT_EQ(ES_CERO(c.x), c.cero);
        EXPECT_EQ(ES_MAYOR_CERO(c.x), c.mayor);
        EXPECT_EQ(ES_MAYOR_IGUAL_CERO(c.x), c.mayor_igual);
        EXPECT_EQ(ES_MENOR_IGUAL_CERO(c.x), c.menor_igual);
        // With the fixed tolerance as precision the two families agree.
        EXPECT_EQ(ES_CERO_PREC(c.x, T), c.cero);
        EXPECT_EQ(ES_MAYOR_CERO_PREC(c.x, T), c.mayor);
        EXPECT_EQ(ES_MAYOR_IGUAL_CERO_PREC(c.x, T), c.mayor_igual);
        EXPECT_EQ(ES_MENOR_IGUAL_CERO_PREC(c.x, T), c.menor_igual);
    }
    // Expression arguments are taken whole: -(0.001 - 0.002) is 0.001.
    EXPECT_FALSE(ES_MAYOR_IGUAL_CERO_PREC(0.0, 0.001 - 0.002));
    EXPECT_TRUE(ES_MENOR_IGUAL_CERO_PREC(-0.002, 0.001 - 0.002));
}

// ES_MAYOR_IGUAL_CERO_PREC compares with -p, ES_MENOR_IGUAL_CERO_PREC with +p:
// a negative precision asks for a clearly negative (or positive) value.
TEST_F(Defmath, SignoDeLasPrecisionesOIgual)
{
    struct Caso {
        double x, p;
        BOOL mayor_igual, menor_igual;
    };
    const Caso casos[] = {
        {-0.0001, AREA_MINIMA, CIERTO, CIERTO},     // inside the band
        {0.0001, AREA_MINIMA, CIERTO, CIERTO},
        {-0.0001, -AREA_MINIMA, FALSO, FALSO},      // x >= 0.00015, x <= -0.00015
        {-0.0002, -AREA_MINIMA, FALSO, CIERTO},     // clearly negative
        {0.0002, -AREA_MINIMA, CIERTO, FALSO},      // clearly positive
        {-0.0002, AREA_MINIMA, FALSO, CIERTO},
        {0.0002, AREA_MINIMA, CIERTO, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " p=" << c.p);
        EXPECT_EQ(ES_MAYOR_IGUAL_CERO_PREC(c.x, c.p), c.mayor_igual);
        EXPECT_EQ(ES_MENOR_IGUAL_CERO_PREC(c.x, c.p), c.menor_igual);
    }
    EXPECT_TRUE(ES_MAYOR_CERO_PREC(0.0002, AREA_MINIMA));
    EXPECT_FALSE(ES_MAYOR_CERO_PREC(AREA_MINIMA, AREA_MINIMA));
    EXPECT_TRUE(ES_CERO_PREC(-AREA_MINIMA, AREA_MINIMA));
    EXPECT_FALSE(ES_CERO_PREC(-0.0002, AREA_MINIMA));
}

TEST_F(Defmath, Paridad)
{
    struct Caso {
        int n;
        BOOL par;
    };
    const Caso casos[] = {{0, CIERTO}, {3, FALSO}, {4, CIERTO}, {-3, FALSO}, {-4, CIERTO},
                          {INT_MAX, FALSO}, {INT_MIN, CIERTO}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ES_PAR(c.n), c.par);
        EXPECT_EQ(ES_IMPAR(c.n), c.par ? FALSO : CIERTO);   // a negative odd value is odd
    }
}

// ---------------------------------------------------------------------------
// Rounding to integers

TEST_F(Defmath, Redondeos)
{
    enum { ABAJO, ARRIBA, INT, LONG };
    struct Caso {
        int f;
        double x;
        int64_t esperado;
        const char *informe;   // nullptr: no report
    };
    const Caso casos[] = {
        // within the tolerance below (floor) or above (ceiling) a whole number
        {ABAJO, 2.99996, 3, nullptr},
        {ABAJO, 2.9999, 2, nullptr},
        {ABAJO, -2.99996, -3, nullptr},
        {ABAJO, -2.00004, -2, nullptr},
        {ABAJO, -2.0001, -3, nullptr},
        {ARRIBA, 3.00004, 3, nullptr},
        {ARRIBA, 3.0001, 4, nullptr},
        {ARRIBA, -3.0001, -3, nullptr},
        {ARRIBA, -2.99996, -3, nullptr},
        // halves away from zero
        {INT, 2.5, 3, nullptr},
        {INT, -2.5, -3, nullptr},
        {INT, 2.4999, 2, nullptr},
        {INT, -0.4, 0, nullptr},
        {INT, 0.0, 0, nullptr},
        {LONG, 2.5, 3, nullptr},
        {LONG, -2.5, -3, nullptr},
        // the ends of the range still fit
        {ABAJO, 2147483647.0, INT_MAX, nullptr},
        {ARRIBA, -2147483648.0, INT_MIN, nullptr},
        {INT, 2147483646.4, 2147483646, nullptr},
        {LONG, -2147483647.4, -2147483647, nullptr},
        // beyond it: reported, then the nearest end; NaN gives 0
        {ABAJO, 1e300, INT_MAX, "f <= INT_MAX"},
        {ABAJO, 2147483648.0, INT_MAX, "f <= INT_MAX"},
        {ARRIBA, -1e300, INT_MIN, "f >= INT_MIN"},
        {ARRIBA, -2147483649.0, INT_MIN, "f >= INT_MIN"},
        {INT, 3e9, INT_MAX, "f <= INT_MAX"},
        {INT, -3e9, INT_MIN, "f >= INT_MIN"},
        {INT, INF, INT_MAX, "f <= INT_MAX"},
        {INT, -INF, INT_MIN, "f >= INT_MIN"},
        {INT, NAN_, 0, "f <= INT_MAX"},
        {ABAJO, NAN_, 0, "f <= INT_MAX"},
        {LONG, 3e9, INT32_MAX, "f <= LONG_MAX"},
        {LONG, -3e9, INT32_MIN, "f >= LONG_MIN"},
        {LONG, NAN_, 0, "f <= LONG_MAX"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "forma " << c.f << " x=" << c.x);
        plat_caja_reinicia();
        prueba_omite(1);
        int64_t r = 0;
        switch (c.f) {
        case ABAJO: r = redondea_abajo_int(c.x); break;
        case ARRIBA: r = redondea_arriba_int(c.x); break;
        case INT: r = redondea_int(c.x); break;
        case LONG: r = redondea_long(c.x); break;
        }
        EXPECT_EQ(r, c.esperado);
        if (c.informe == nullptr) {
            EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_caja(0);
        } else {
            ASSERT_EQ(plat_caja_num_mostradas(), 1);
            EXPECT_TRUE(prueba_caja_nombra(0, c.informe)) << prueba_caja(0);
        }
    }
}

TEST_F(Defmath, RedondeoSinSigno)
{
    struct Caso {
        double x;
        unsigned int esperado;
        const char *informe;
    };
    const Caso casos[] = {
        {2.5, 3u, nullptr},
        {2.4999, 2u, nullptr},
        {0.0, 0u, nullptr},
        {0.4, 0u, nullptr},
        {4294967294.4, 4294967294u, nullptr},
        {-0.1, 0u, "f >= 0"},   // the value itself is tested, not the rounded one
        {-5.0, 0u, "f >= 0"},
        {-1e300, 0u, "f >= 0"},
        {5e9, UINT_MAX, "f <= UINT_MAX"},
        {INF, UINT_MAX, "f <= UINT_MAX"},
        {NAN_, 0u, "f >= 0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x);
        plat_caja_reinicia();
        prueba_omite(1);
        EXPECT_EQ(redondea_uint(c.x), c.esperado);
        if (c.informe == nullptr) {
            EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_caja(0);
        } else {
            ASSERT_EQ(plat_caja_num_mostradas(), 1);
            EXPECT_TRUE(prueba_caja_nombra(0, c.informe)) << prueba_caja(0);
        }
    }
}

}   // namespace
