// The profile type table: data counts and orders, the kinds that share a
// symbol, the types that admit computed defaults.
#include <gtest/gtest.h>

#include <vector>

#include "defperf.h"

namespace {

// Checks the profile type table through its lookup functions. Rows of expected values give a
// type's code, family and ordered data kinds, and the loop asks for them both ways, from position
// to kind and back. The number of data is then checked for the types listed by count, whose total
// must match the table's size. Calls that must end the program run as death tests, in a child
// process, so the checks after them still run.
struct CasoTipo {
    uint16_t tipo;
    const char *codigo;
    int familia;
    std::vector<int> datos;
};

TEST(TiposPerfil, CadaTipoTieneSusDatosEnSuOrden)
{
    const CasoTipo casos[] = {
        {0, "IL", 0, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19}},
        {2, "CRC", 2, {0, 1, 10, 6, 9}},
        {12, "LL", 0, {8, 7, 6, 13, 14, 15, 24, 25, 16, 17, 18, 19, 20, 21}},
        {17, "RMG", 3, {30}},
        {19, "CMG", 3, {8, 7}},
        {24, "OMRC", 2, {0, 4, 5, 6, 9, 31, 10}},
        {28, "LRC", 2, {8, 7, 6, 9, 36, 35}},
        {30, "IAS", 1, {0, 2, 4, 37, 5, 38}},
        {32, "PG", 3, {13, 14, 15, 16}},
        {33, "OMSCC", 2, {0, 1, 10, 7, 6, 9}},
    };
    for (const CasoTipo &c : casos) {
        EXPECT_STREQ(defperf_codigo_tipo_perfil(c.tipo), c.codigo);
        EXPECT_EQ(defperf_familia_tipo_perfil(c.tipo), c.familia) << c.codigo;
        // ASSERT, because the loop below runs to the expected count: with fewer real data it would
        // ask for a position past the end, and that call ends the program.
        ASSERT_EQ(defperf_num_datos_reales_perfil(c.tipo), c.datos.size()) << c.codigo;
        for (uint16_t i = 0; i < c.datos.size(); i++) {
            EXPECT_EQ(defperf_tipo_dato_real_indice(c.tipo, i), c.datos[i]) << c.codigo << " " << i;
            // The inverse lookup gives i back only if a type does not repeat a kind among its
            // data.
            EXPECT_EQ(defperf_indice_tipo_dato_real(c.tipo, c.datos[i]), i) << c.codigo;
        }
    }
}

TEST(TiposPerfil, LosRecuentosDeDatosCuadranConLaTabla)
{
    // types by count of data, as the table gives them
    const std::vector<std::vector<uint16_t>> por_numero = {
        {}, {16, 17, 18}, {9, 14, 15, 19}, {20, 21, 26}, {1, 6, 10, 13, 22, 27, 29, 31, 32}, {2, 3, 5},
        {23, 28, 30, 33}, {4, 24}, {25}, {}, {8}, {0}, {11}, {7}, {12}};
    // The row number is the expected count, so type 25 in row 8 must have eight data; the empty
    // rows 0 and 9 keep the later ones in place.
    int total = 0;
    for (size_t n = 0; n < por_numero.size(); n++)
        for (uint16_t t : por_numero[n]) {
            EXPECT_EQ(defperf_num_datos_reales_perfil(t), n) << t;
            total++;
        }
    EXPECT_EQ(total, DEFPERF_NUM_TIPOS_PERFIL);
}

TEST(TiposPerfil, SoloCincoTiposLaminadosAdmitenValoresPorDefecto)
{
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++) {
        const bool debe = t == 0 || t == 7 || t == 8 || t == 11 || t == 12;
        EXPECT_EQ(defperf_tiene_datos_definibles_por_defecto(t) == CIERTO, debe) << t;
    }
    EXPECT_TRUE(defperf_admite_valor_real_por_defecto(7, 22));    // m of a rolled channel
    EXPECT_FALSE(defperf_admite_valor_real_por_defecto(8, 23));
    EXPECT_TRUE(defperf_admite_valor_real_por_defecto(11, 21));
    EXPECT_FALSE(defperf_admite_valor_real_por_defecto(0, 0));    // no dimension admits one
    EXPECT_FALSE(defperf_admite_valor_real_por_defecto(32, 13));  // nor the generic profile's area
}

TEST(TiposPerfil, UnSimboloCompartidoNoConfundeLasClases)
{
    EXPECT_STREQ(datperf_simbolo_dato_real(2), "e");
    EXPECT_STREQ(datperf_simbolo_dato_real(6), "e");
    EXPECT_EQ(defperf_indice_tipo_dato_real(1, 6), 2);
    // Type 1 holds kind 6 and not kind 2, though both print "e". Asking for an absent kind ends
    // the program with code 0, while an index outside the table ends it with 4.
    EXPECT_EXIT(defperf_indice_tipo_dato_real(1, 2), testing::ExitedWithCode(0), "");
    EXPECT_EQ(datperf_conversion_dato_real(31), CNV_NO_CONVERSION);
    EXPECT_EQ(datperf_conversion_dato_real(17), 35);
}

TEST(TiposPerfil, UnTipoFueraDeLaTablaEsUnErrorInterno)
{
    // Both arguments are the first value past the end: the types run from 0 to 33, and type 16 has
    // a single datum.
    EXPECT_EXIT(defperf_num_datos_reales_perfil(34), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(defperf_tipo_dato_real_indice(16, 1), testing::ExitedWithCode(4), "");
}

}  // namespace
