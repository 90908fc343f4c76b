// convers.cpp - units of the two unit systems, precision and magnitudes.
//
// The unit table keeps, for each kind of quantity and each unit system, the
// constant coefficient and the unit's name.  The coefficients are fixed at
// compile time; the names are heap copies of environment-catalog texts, NULL
// while not loaded.  The precision and magnitude functions report their
// failed checks under their own module names, velkprec and magnitud.
#define MODULO_FUENTE "convers (BASICOS)"

#include "convers.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

// ============================================================================
// Units

namespace {

// One kind of quantity: coefficient and catalog text in system 1 and 2.
struct conv_tipo_t {
    double coeficiente1;
    unsigned short texto1;
    double coeficiente2;
    unsigned short texto2;
};

// One entry of the unit table.
struct conv_coef_t {
    double coeficiente;   // value in the system's unit = internal value x coeficiente
    char *txtConver;      // unit name, NULL while not loaded
};

// Indexed by tipovalor.  System 2 scales most force-bearing kinds by 9.81
// (or 0.0981 against a system-1 coefficient of 0.1); kinds 0 and 8 do not
// follow that ratio, and their values are kept exactly as they stand.
constexpr conv_tipo_t s_tipos[NUM_CONVERSIONES] = {
    {0.1,            1179, 0.00000981,  1198},   // 0
    {1,              1180, 9.81,        1199},   // 1
    {1,              1181, 9.81,        1200},   // 2
    {1,              1182, 9.81,        1201},   // 3
    {1,              1183, 9.81,        1202},   // 4
    {0.1,            1179, 0.00981,     1203},   // 5
    {1,              1180, 9.81,        1199},   // 6
    {1,              1182, 9.81,        1201},   // 7
    {0.0001,         1184, 0.00981,     1203},   // 8
    {10000,          1185, 10000,       1185},   // 9
    {100000000,      1186, 100000000,   1186},   // 10
    {100,            1187, 100,         1187},   // 11
    {1,              1188, 9.81,        1204},   // 12
    {100,            1187, 100,         1187},   // 13
    {100,            1187, 100,         1187},   // 14
    {57.29578,       1189, 57.29578,    1189},   // 15
    {1,              1190, 1,           1190},   // 16
    {1000,           1191, 1000,        1191},   // 17
    {1,              1192, 1,           1192},   // 18
    {1000,           1191, 1000,        1191},   // 19
    {1,              1192, 1,           1192},   // 20
    {1,              1192, 1,           1192},   // 21
    {1,              1193, 1,           1193},   // 22
    {1,              1194, 10.2,        1205},   // 23
    {1,              1195, 1,           1195},   // 24
    {0.1,            1179, 0.00981,     1203},   // 25
    {1,              1196, 1,           1196},   // 26
    {1000,           1197, 1000,        1197},   // 27
    {100,            1187, 100,         1187},   // 28
    {0.1,            1179, 0.00981,     1203},   // 29
    {1,              1188, 9.81,        1204},   // 30
    {1,              1381, 9.81,        1382},   // 31
    {1,              1181, 9.81,        1200},   // 32
    {1,               951, 1,            951},   // 33
    {1,              1556, 1,           1556},   // 34
    {1000000000000,  1606, 1000000000000, 1606},   // 35
    {1000000,        1607, 1000000,     1607},   // 36
    {1,              1641, 9.81,        1642},   // 37
    {1000,           1191, 1000,        1191},   // 38
    {1000,           1750, 1000,        1750},   // 39
    {1000,           1191, 1000,        1191},   // 40
    {1000,           1953, 3600,        1957},   // 41
    {1000,           1191, 1000,        1191},   // 42
    {1,              1954, 1,           1954},   // 43
    {1,              1955, 1,           1955},   // 44
    {1,              1956, 1,           1956},   // 45
    {1000000,        1958, 1000000,     1958},   // 46
    {1,              1959, 1,           1959},   // 47
    {0.001,          2042, 0.001,       2042},   // 48
    {1000,           1960, 1000,        1960},   // 49
    {1000,           2043, 1000,        2043},   // 50
    {1,              1961, 1,           1961},   // 51
    {0.001,          1962, 0.001,       1962},   // 52
    {0.000001,       1963, 0.000001,    1963},   // 53
    {1,              2037, 1,           2037},   // 54
    {1000,           2038, 1000,        2038},   // 55
    {0.86,           2039, 0.86,        2039},   // 56
    {1,              2040, 1,           2040},   // 57
    {100,            2075, 100,         2075},   // 58
    {1,              2203, 1,           2203},   // 59
    {100,            2075, 100,         2075},   // 60
    {1,              2235, 1,           2235},   // 61
    {10000,           225, 10000,        225},   // 62
    {10000,           226, 10000,        226},   // 63
    {1,              1197, 0.981,        232},   // 64
    {1,               230, 0.981,        233},   // 65
    {1,               231, 0.981,        234},   // 66
};

constexpr std::array<std::array<conv_coef_t, NUM_CONVERSIONES>, 2> construye_tabla()
{
    std::array<std::array<conv_coef_t, NUM_CONVERSIONES>, 2> t{};
    for (int i = 0; i < NUM_CONVERSIONES; i++) {
        t[0][i] = {s_tipos[i].coeficiente1, nullptr};
        t[1][i] = {s_tipos[i].coeficiente2, nullptr};
    }
    return t;
}

}   // namespace

// Row s - 1 serves unit system s.  Constant-initialised: usable before main.
static constinit std::array<std::array<conv_coef_t, NUM_CONVERSIONES>, 2> m_coefConv =
    construye_tabla();

// The row of the current unit system, or -1 when the setting is not 1 or 2
// (reported).  tipovalor is a kind of the table (reported otherwise).
static int fila_sistema(unsigned short tipovalor)
{
    ASERTO(tipovalor < NUM_CONVERSIONES);
    ASERTO(Internacional.sistema_unidades == 1 || Internacional.sistema_unidades == 2);
    if (tipovalor >= NUM_CONVERSIONES)
        return -1;
    if (Internacional.sistema_unidades != 1 && Internacional.sistema_unidades != 2)
        return -1;
    return (int)Internacional.sistema_unidades - 1;
}

double conv_convierte(int sentido, unsigned short tipovalor, double valor)
{
    if (tipovalor == CNV_NO_CONVERSION)
        return valor;
    int s = fila_sistema(tipovalor);
    if (s < 0)
        return valor;
    double coeficiente = m_coefConv[s][tipovalor].coeficiente;
    switch (sentido) {
    case 1:
        return valor * coeficiente;
    case 0:
        return valor / coeficiente;
    default:
        ERROR_INTERNO();
        return valor;
    }
}

const char *conv_texto_unidad(unsigned short tipovalor)
{
    if (tipovalor == CNV_NO_CONVERSION)
        return "";
    int s = fila_sistema(tipovalor);
    if (s < 0)
        return "";
    const char *texto = m_coefConv[s][tipovalor].txtConver;
    ASERTO_PUNTERO(texto);   // the names are loaded by conv_inicia
    return texto != NULL ? texto : "";
}

// Exit handler: frees what is loaded without checks, since a report could end
// the program from inside the exit sequence.
static void libera_al_salir(void)
{
    for (auto &fila : m_coefConv)
        for (conv_coef_t &c : fila) {
            if (c.txtConver != NULL)
                cad_libera(c.txtConver);
            c.txtConver = NULL;
        }
}

// A heap copy of a whole text of the environment catalog.
static char *copia_texto_entorno(unsigned short numero)
{
    return cad_duplica(msg_texto(MSG_CATALOGO_ENTORNO, numero));
}

void conv_inicia(void)
{
    atexit(libera_al_salir);
    conv_carga_textos();
}

void conv_carga_textos(void)
{
    for (int i = 0; i < NUM_CONVERSIONES; i++) {
        ASERTO(m_coefConv[0][i].txtConver == NULL);
        ASERTO(m_coefConv[1][i].txtConver == NULL);
        for (int j = 0; j < 2; j++)   // a name left over is replaced, not leaked
            if (m_coefConv[j][i].txtConver != NULL)
                cad_libera(m_coefConv[j][i].txtConver);
        m_coefConv[0][i].txtConver = copia_texto_entorno(s_tipos[i].texto1);
        m_coefConv[1][i].txtConver = copia_texto_entorno(s_tipos[i].texto2);
    }
}

void conv_libera_textos(void)
{
    for (int i = 0; i < NUM_CONVERSIONES; i++)
        for (int j = 0; j < 2; j++) {
            ASERTO(m_coefConv[j][i].txtConver != NULL);
            if (m_coefConv[j][i].txtConver != NULL)
                cad_libera(m_coefConv[j][i].txtConver);
            m_coefConv[j][i].txtConver = NULL;
        }
}

// ============================================================================
// Precision
#undef MODULO_FUENTE
#define MODULO_FUENTE "velkprec (BASICOS)"

static double s_precision = 1e-5;   // tolerance of the prec_ comparisons

static const double s_potencias10[9] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// The nudge of 1e-7 (in units of prec) lifts a half that the division left
// just below it, as 1.005 / 0.01 = 100.49999999999999.  Dividing by the
// reciprocal keeps 1.01 from coming out as 1.0100000000000002.
double prec_redondea(double valor, double prec)
{
    ASERTO(prec <= 1.0);
    ASERTO(prec > 0.0);
    if (!(prec > 0.0))
        return valor;
    return std::floor(valor / prec + 0.5 + 1e-7) / (1.0 / prec);
}

double prec_redondea_decimales(double valor, uint8_t decimales)
{
    double prec = 1.0;

    while (decimales > 8) {
        prec /= 1e8;
        decimales = (uint8_t)(decimales - 8);
    }
    prec /= s_potencias10[decimales];
    return prec_redondea(valor, prec);
}

double prec_redondea_1e5(double x)
{
    return std::floor(x * 1e5 + 0.5) / 1e5;
}

double prec_redondea_1e6(double x)
{
    return std::floor(x * 1e6 + 0.5) / 1e6;
}

double prec_redondea_1e8(double x)
{
    return std::floor(x * 1e8 + 0.5) / 1e8;
}

void prec_pon_precision(double p)
{
    s_precision = p;
}

double prec_precision(void)
{
    return s_precision;
}

BOOL prec_es_cero(double x)
{
    return (BOOL)(std::fabs(x) <= s_precision);
}

BOOL prec_no_es_cero(double x)
{
    return (BOOL)(std::fabs(x) > s_precision);
}

BOOL prec_es_mayor_cero(double x)
{
    return (BOOL)(x > s_precision);
}

BOOL prec_es_mayor_igual_cero(double x)
{
    return (BOOL)(x >= -s_precision);
}

BOOL prec_es_menor_cero(double x)
{
    return (BOOL)(x < -s_precision);
}

BOOL prec_es_menor_igual_cero(double x)
{
    return (BOOL)(x <= s_precision);
}

BOOL prec_son_iguales(double a, double b)
{
    return (BOOL)(std::fabs(a - b) <= s_precision);
}

BOOL prec_son_distintos(double a, double b)
{
    return (BOOL)(std::fabs(a - b) > s_precision);
}

BOOL prec_es_mayor(double a, double b)
{
    return (BOOL)(a - b > s_precision);
}

BOOL prec_es_mayor_igual(double a, double b)
{
    return (BOOL)(a - b >= -s_precision);
}

BOOL prec_es_menor(double a, double b)
{
    return (BOOL)(a - b < -s_precision);
}

BOOL prec_es_menor_igual(double a, double b)
{
    return (BOOL)(a - b <= s_precision);
}

double prec_grados_a_radianes(double x)
{
    return x * 3.141592653589793 / 180.0;
}

double prec_radianes_a_grados(double x)
{
    return x * 180.0 / 3.141592653589793;
}

// ============================================================================
// Magnitudes
#undef MODULO_FUENTE
#define MODULO_FUENTE "magnitud (BASICOS)"

double mag_redondea_multiplo(double valor, double ro)
{
    ASERTO(ro > 0.);
    if (!(ro > 0.))
        return valor;
    return ro * std::floor(valor / ro + 0.5);
}
