// defperf.cpp - the tables of profile types and datum kinds.
//
// Each type row lists its datum kinds in the order a real-data vector holds
// them; the kinds that admit a computed default are a bit mask a type.
#define MODULO_FUENTE "defperf (PERFIL2)"

#include "defperf.h"

#include "velklist.h"
#include "velkmsg.h"
#include "veassert.h"

#include <cstdio>

namespace {

// The position of a row in s_tipos is the type number, so rows cannot be moved or removed without
// renumbering the types. num_datos counts the used entries of datos: type 12 fills all 14. Unused
// entries are zero, which is also a valid kind, so loops must stop at num_datos.
struct tipo_perfil_t {
    const char *codigo;
    int familia;
    uint16_t num_datos;
    int8_t datos[14];
    uint64_t por_defecto;   // bit k: kind k admits a default
};

// Mask with bits desde to hasta set, both included. bits(13, 19) shifts all ones right by 44,
// which leaves bits 0 to 19, then clears bits 0 to 12 and gives 0xFE000. Both arguments must lie
// in 0 to 63, as a wider shift is undefined.
constexpr uint64_t bits(int desde, int hasta) { return ((~0ull) >> (63 - hasta)) & ~((1ull << desde) - 1); }
// The constant is 64 bits wide so that kinds above 31 can be shifted too.
constexpr uint64_t bit(int k) { return 1ull << k; }

// num_datos, datos and por_defecto of a row must change together: a default bit for a kind missing
// from datos would still make defperf_tiene_datos_definibles_por_defecto answer CIERTO.
const tipo_perfil_t s_tipos[DEFPERF_NUM_TIPOS_PERFIL] = {
    {"IL", 0, 11, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19}, bits(13, 19)},
    {"CSC", 2, 4, {0, 1, 6, 9}, 0},
    {"CRC", 2, 5, {0, 1, 10, 6, 9}, 0},
    {"ZSC", 2, 5, {0, 4, 5, 6, 9}, 0},
    {"ZRC", 2, 7, {0, 4, 5, 11, 12, 6, 9}, 0},
    {"OSC", 2, 5, {0, 1, 10, 6, 9}, 0},
    {"CC", 2, 4, {8, 7, 6, 9}, 0},
    {"CL", 0, 13, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19, 20, 22}, bits(13, 20) | bit(22)},
    {"LSL", 0, 10, {23, 6, 13, 14, 24, 25, 16, 17, 18, 20},
     bit(13) | bit(14) | bit(16) | bit(17) | bit(18) | bit(20) | bit(24) | bit(25)},
    {"PL", 0, 2, {26, 6}, 0},
    {"IA", 1, 4, {0, 1, 2, 3}, 0},
    {"TL", 0, 12, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19, 21}, bits(13, 19) | bit(21)},
    {"LL", 0, 14, {8, 7, 6, 13, 14, 15, 24, 25, 16, 17, 18, 19, 20, 21}, bits(13, 21) | bit(24) | bit(25)},
    {"CA", 1, 4, {8, 7, 28, 29}, 0},
    {"TCA", 1, 2, {27, 6}, 0},
    {"TCC", 2, 2, {27, 6}, 0},
    {"RML", 0, 1, {30}, 0},
    {"RMG", 3, 1, {30}, 0},
    {"CML", 0, 1, {26}, 0},
    {"CMG", 3, 2, {8, 7}, 0},
    {"CDC", 2, 3, {23, 6, 9}, 0},
    {"LSC", 2, 3, {23, 6, 9}, 0},
    {"LC", 2, 4, {8, 7, 6, 9}, 0},
    {"OMSC", 2, 6, {0, 1, 10, 6, 9, 31}, 0},
    {"OMRC", 2, 7, {0, 4, 5, 6, 9, 31, 10}, 0},
    {"CRRC", 2, 8, {0, 1, 10, 6, 9, 32, 33, 34}, 0},
    {"TIVS", 1, 3, {1, 2, 3}, 0},
    {"LSRC", 2, 4, {23, 6, 9, 10}, 0},
    {"LRC", 2, 6, {8, 7, 6, 9, 36, 35}, 0},
    {"TSS", 1, 4, {0, 1, 2, 3}, 0},
    {"IAS", 1, 6, {0, 2, 4, 37, 5, 38}, 0},
    {"CS", 1, 4, {0, 1, 2, 3}, 0},
    {"PG", 3, 4, {13, 14, 15, 16}, 0},
    {"OMSCC", 2, 6, {0, 1, 10, 7, 6, 9}, 0},
};

// The position in s_datos is the kind number. conversion is the code handed to conv_convierte when
// a value is listed, and it also decides the number of decimals.
struct tipo_dato_t {
    const char *simbolo;
    int conversion;
};

// Name texts of the types (36 is not used) and of the kinds.
const uint16_t s_textos_tipos[DEFPERF_NUM_TIPOS_PERFIL] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                          16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                                          28, 29, 30, 31, 32, 33, 34, 35, 37, 38};
// Indexed by kind, but not at a fixed offset from it: kind 0 has text 172 and kind 29 text 201,
// while kind 33 has text 170 and kind 36 text 202.
const uint16_t s_textos_datos[DEFPERF_NUM_TIPOS_DATO] = {
    172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 204, 205, 206, 170, 171, 167, 202, 168, 169, 203};

const tipo_dato_t s_datos[DEFPERF_NUM_TIPOS_DATO] = {
    {"h", 19},   {"b", 19},   {"e", 19},    {"e1", 19},   {"b1", 19},   {"b2", 19},  {"e", 19},   {"bh", 19},
    {"bv", 19},  {"r", 19},   {"a", 19},    {"a1", 19},   {"a2", 19},   {"A", 9},    {"Iyy", 10}, {"Izz", 10},
    {"It", 10},  {"Ia", 35},  {"Zyy", 36},  {"Zzz", 36},  {"cy", 13},   {"cz", 13},  {"m", 13},   {"h", 19},
    {"Imax", 10}, {"Imin", 10}, {"h", 19},  {"D", 19},    {"ev", 19},   {"eh", 19},  {"D", 19},   {"ah", 67},
    {"ai", 19},  {"bi", 19},  {"hp", 19},   {"rh", 19},   {"rv", 19},   {"bs", 19},  {"bi", 19},  {"h", 19},
};

// A number out of range is reported and then answered with row 0, so the result is a valid row for
// any input and callers need no NULL test.
const tipo_perfil_t *tipo(uint16_t tipo_perfil)
{
    if (tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) {
        ERROR_INTERNO();
        return &s_tipos[0];
    }
    return &s_tipos[tipo_perfil];
}

// The kind is signed, so both ends of the range are checked; a bad one is reported and answered
// with kind 0.
const tipo_dato_t *dato(int tipo_dato)
{
    if (tipo_dato < 0 || tipo_dato >= DEFPERF_NUM_TIPOS_DATO) {
        ERROR_INTERNO();
        return &s_datos[0];
    }
    return &s_datos[tipo_dato];
}

}  // namespace

/* ---------------------------------------------------------------- profile types */

int defperf_familia_tipo_perfil(uint16_t tipo_perfil) { return tipo(tipo_perfil)->familia; }
const char *defperf_codigo_tipo_perfil(uint16_t tipo_perfil) { return tipo(tipo_perfil)->codigo; }

const char *defperf_nombre_tipo_perfil(uint16_t tipo_perfil)
{
    (void)tipo(tipo_perfil);
    // The result of tipo() is discarded, its call just reports a bad number, so the index has to
    // be brought back to 0 here as well.
    return msg_texto(PERFIL2_CATALOGO, s_textos_tipos[tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL ? tipo_perfil : 0]);
}
uint16_t defperf_num_datos_reales_perfil(uint16_t tipo_perfil) { return tipo(tipo_perfil)->num_datos; }

int defperf_tipo_dato_real_indice(uint16_t tipo_perfil, uint16_t i)
{
    const tipo_perfil_t *t = tipo(tipo_perfil);
    // Without this test a position past num_datos would read the zero filling of the row, or
    // beyond the array.
    if (i >= t->num_datos) {
        ERROR_INTERNO();
        return t->datos[0];
    }
    return t->datos[i];
}

// Linear search of the type's row. The same kind sits at different positions in different types:
// kind 6 is at 2 in type 1 and at 3 in type 2.
uint16_t defperf_indice_tipo_dato_real(uint16_t tipo_perfil, int tipo_dato)
{
    const tipo_perfil_t *t = tipo(tipo_perfil);
    for (uint16_t i = 0; i < t->num_datos; i++)
        if (t->datos[i] == tipo_dato) return i;
    (void)dato(tipo_dato);
    // No return follows, so the function depends on this call ending the program. The type number
    // is taken from the row pointer: after a bad tipo_perfil it is 0, and asking for its name does
    // not report the error again. A kind out of range is shown as "?" for the same reason.
    aviso_interno_y_salir(0, "Tipo de dato (%s) inexistente en perfil (%s)", FALSO,
                          tipo_dato >= 0 && tipo_dato < DEFPERF_NUM_TIPOS_DATO ? datperf_nombre_dato_real(tipo_dato) : "?",
                          defperf_nombre_tipo_perfil(static_cast<uint16_t>(t - s_tipos)));
}

BOOL defperf_admite_valor_real_por_defecto(uint16_t tipo_perfil, int tipo_dato)
{
    const tipo_perfil_t *t = tipo(tipo_perfil);
    (void)dato(tipo_dato);
    // A clear bit in the mask can mean "no default" or "not a datum of this type". The scan tells
    // them apart, and the second case is an internal error.
    BOOL tiene = FALSO;
    for (uint16_t i = 0; i < t->num_datos; i++)
        if (t->datos[i] == tipo_dato) tiene = CIERTO;
    if (!tiene) ERROR_INTERNO();
    // The range test must come before bit(), whose shift is undefined for a negative kind or one
    // above 63. For type 8, kind 13 gives CIERTO and kind 6 gives FALSO.
    return tiene && tipo_dato >= 0 && tipo_dato < 64 && (t->por_defecto & bit(tipo_dato)) != 0 ? CIERTO : FALSO;
}

BOOL defperf_admite_valor_real_por_defecto_indice(uint16_t tipo_perfil, uint16_t i)
{
    return defperf_admite_valor_real_por_defecto(tipo_perfil, defperf_tipo_dato_real_indice(tipo_perfil, i));
}

BOOL defperf_tiene_datos_definibles_por_defecto(uint16_t tipo_perfil)
{
    return tipo(tipo_perfil)->por_defecto != 0 ? CIERTO : FALSO;
}

double defperf_valor_dato_real(uint16_t tipo_perfil, const array_t *datos, int tipo_dato)
{
    ASERTO(datos != NULL && arr_GetNumElementos(datos) == defperf_num_datos_reales_perfil(tipo_perfil));
    // A kind the type lacks ends the program here; the 0.0 below covers a NULL or too short
    // vector.
    const uint16_t i = defperf_indice_tipo_dato_real(tipo_perfil, tipo_dato);
    if (datos == NULL || i >= arr_GetNumElementos(datos)) return 0.0;
    return arr_GetDouble(datos, i);
}

double defperf_cota_dato_real(uint16_t tipo_perfil, const array_t *datos, int tipo_dato)
{
    ASERTO(!defperf_admite_valor_real_por_defecto(tipo_perfil, tipo_dato));
    const int conversion = datperf_conversion_dato_real(tipo_dato);
    ASERTO(conversion == CNV_DIMENSION_MM || conversion == CNV_NO_CONVERSION);
    const double valor = defperf_valor_dato_real(tipo_perfil, datos, tipo_dato);
    // Both limits are excluded, so a dimension of 0 fails here, while defperf_valor_dato_real
    // returns it without complaint.
    ASERTO(valor > 0.00001 && valor < 1000.);
    return valor;
}

/* ---------------------------------------------------------------- datum kinds */

int datperf_conversion_dato_real(int tipo_dato) { return dato(tipo_dato)->conversion; }
const char *datperf_simbolo_dato_real(int tipo_dato) { return dato(tipo_dato)->simbolo; }

const char *datperf_nombre_dato_real(int tipo_dato)
{
    (void)dato(tipo_dato);
    return msg_texto(PERFIL2_CATALOGO, s_textos_datos[tipo_dato >= 0 && tipo_dato < DEFPERF_NUM_TIPOS_DATO ? tipo_dato : 0]);
}

void datperf_celda_valor_dato_real(listado_t *listado, uint16_t fila, uint16_t columna, int tipo_dato, double valor,
                                   BOOL por_defecto)
{
    const int conversion = datperf_conversion_dato_real(tipo_dato);
    const double v = conv_convierte(1, static_cast<unsigned short>(conversion), valor);
    const char *formato = conversion == CNV_DIMENSION_MM || conversion == CNV_NO_CONVERSION ? "%.1f%s" : "%.2f%s";
    char texto[20];
    const int n = snprintf(texto, sizeof texto, formato, v, por_defecto ? "*" : "");
    // snprintf returns the length the full text needs, so a result of 20 or more means it was cut.
    // A property with its asterisk has room for 15 characters before the decimal point.
    ASERTO(n > 0 && n < (int)sizeof texto);
    vlist_celda_texto(listado, 2, fila, columna, 0, texto);
}
