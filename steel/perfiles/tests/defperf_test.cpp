// The profile type table, one row a type: code, family, data in order and
// the data that admit a computed default; the kinds that share a symbol,
// the checked read of a dimension and the listing cell of a value.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "defperf.h"
#include "prueba_informes.h"
#include "velklist.h"

namespace {

// The order of datos is part of the check, since profile vectors are read by position: a flat bar
// holds kind 26 at 0 and kind 6 at 1. The order of por_defecto is free, because it is only
// searched.
struct CasoTipo {
    uint16_t tipo;
    const char *codigo;
    int familia;
    std::vector<int> datos;
    std::vector<int> por_defecto;   // kinds that admit a computed default
};

// Rows are indexed by type, so a new type goes at the position of its number. A row left out at
// the end would be zero-filled, and the test stops at its tipo of 0.
const CasoTipo TIPOS[DEFPERF_NUM_TIPOS_PERFIL] = {
    {DEFPERF_DOBLETE_LAMINADA, "IL", 0, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19}, {13, 14, 15, 16, 17, 18, 19}},
    {DEFPERF_CANAL_SIMPLE_CONFORMADO, "CSC", 2, {0, 1, 6, 9}, {}},
    {DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, "CRC", 2, {0, 1, 10, 6, 9}, {}},
    {DEFPERF_ZETA_SIMPLE_CONFORMADO, "ZSC", 2, {0, 4, 5, 6, 9}, {}},
    {DEFPERF_ZETA_RIGIDIZADA_CONFORMADO, "ZRC", 2, {0, 4, 5, 11, 12, 6, 9}, {}},
    {DEFPERF_OMEGA_SIMPLE_CONFORMADO, "OSC", 2, {0, 1, 10, 6, 9}, {}},
    {DEFPERF_TUBO_RECTANGULAR_CONFORMADO, "CC", 2, {8, 7, 6, 9}, {}},
    {DEFPERF_CANAL_LAMINADA, "CL", 0, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19, 20, 22},
     {13, 14, 15, 16, 17, 18, 19, 20, 22}},
    {DEFPERF_ANGULAR_SIMETRICO_LAMINADO, "LSL", 0, {23, 6, 13, 14, 24, 25, 16, 17, 18, 20},
     {13, 14, 16, 17, 18, 20, 24, 25}},
    {DEFPERF_PLETINA_LAMINADA, "PL", 0, {26, 6}, {}},
    {DEFPERF_DOBLETE_ARMADA, "IA", 1, {0, 1, 2, 3}, {}},
    {DEFPERF_TE_LAMINADA, "TL", 0, {0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 19, 21}, {13, 14, 15, 16, 17, 18, 19, 21}},
    {DEFPERF_ANGULAR_LAMINADO, "LL", 0, {8, 7, 6, 13, 14, 15, 24, 25, 16, 17, 18, 19, 20, 21},
     {13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25}},
    {DEFPERF_CAJON_ARMADO, "CA", 1, {8, 7, 28, 29}, {}},
    {DEFPERF_TUBO_CIRCULAR_ARMADO, "TCA", 1, {27, 6}, {}},
    {DEFPERF_TUBO_CIRCULAR_CONFORMADO, "TCC", 2, {27, 6}, {}},
    {DEFPERF_REDONDO_MACIZO_LAMINADO, "RML", 0, {30}, {}},
    {DEFPERF_REDONDO_MACIZO_GENERICO, "RMG", 3, {30}, {}},
    {DEFPERF_CUADRADO_MACIZO_LAMINADO, "CML", 0, {26}, {}},
    {DEFPERF_RECTANGULO_MACIZO_GENERICO, "CMG", 3, {8, 7}, {}},
    {DEFPERF_TUBO_CUADRADO_CONFORMADO, "CDC", 2, {23, 6, 9}, {}},
    {DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, "LSC", 2, {23, 6, 9}, {}},
    {DEFPERF_ANGULAR_CONFORMADO, "LC", 2, {8, 7, 6, 9}, {}},
    {DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO, "OMSC", 2, {0, 1, 10, 6, 9, 31}, {}},
    {DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO, "OMRC", 2, {0, 4, 5, 6, 9, 31, 10}, {}},
    {DEFPERF_CANAL_TECNOSTEEL_CONFORMADO, "CRRC", 2, {0, 1, 10, 6, 9, 32, 33, 34}, {}},
    {DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, "TIVS", 1, {1, 2, 3}, {}},
    {DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO, "LSRC", 2, {23, 6, 9, 10}, {}},
    {DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO, "LRC", 2, {8, 7, 6, 9, 36, 35}, {}},
    {DEFPERF_TE_ARMADA, "TSS", 1, {0, 1, 2, 3}, {}},
    {DEFPERF_DOBLETE_ASIMETRICA_ARMADA, "IAS", 1, {0, 2, 4, 37, 5, 38}, {}},
    {DEFPERF_CANAL_ARMADA, "CS", 1, {0, 1, 2, 3}, {}},
    {DEFPERF_PERFIL_GENERICO, "PG", 3, {13, 14, 15, 16}, {}},
    {DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO, "OMSCC", 2, {0, 1, 10, 7, 6, 9}, {}},
};

// An empty list gives false, which is what types without computed defaults rely on.
bool contiene(const std::vector<int> &v, int x)
{
    for (int y : v)
        if (y == x) return true;
    return false;
}

TEST(TiposPerfil, CadaTipoTieneSuCodigoFamiliaYDatosEnSuOrden)
{
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++) {
        const CasoTipo &c = TIPOS[t];
        SCOPED_TRACE(c.codigo);
        // Fatal: with a row out of place, each later comparison would be made against another
        // type's data.
        ASSERT_EQ(c.tipo, t);
        EXPECT_STREQ(defperf_codigo_tipo_perfil(t), c.codigo);
        EXPECT_EQ(defperf_familia_tipo_perfil(t), c.familia);
        // Fatal too, as the loop passes indices up to this count and an index past a type's data
        // ends the program.
        ASSERT_EQ(defperf_num_datos_reales_perfil(t), c.datos.size());
        for (uint16_t i = 0; i < c.datos.size(); i++) {
            EXPECT_EQ(defperf_tipo_dato_real_indice(t, i), c.datos[i]) << i;
            // The inverse of the lookup above: in CL, index 11 gives kind 20 and kind 20 gives
            // back 11. This holds only while no type lists a kind twice.
            EXPECT_EQ(defperf_indice_tipo_dato_real(t, c.datos[i]), i);
            EXPECT_EQ(defperf_admite_valor_real_por_defecto(t, c.datos[i]) == CIERTO, contiene(c.por_defecto, c.datos[i]))
                << c.datos[i];
            // The query by index has to agree with the one by kind, since callers use either.
            EXPECT_EQ(defperf_admite_valor_real_por_defecto_indice(t, i) == CIERTO, contiene(c.por_defecto, c.datos[i]));
        }
        // The answer for the whole type must follow from its list: true for IL, with seven such
        // kinds, and false for PL, with none.
        EXPECT_EQ(defperf_tiene_datos_definibles_por_defecto(t) == CIERTO, !c.por_defecto.empty());
    }
}

// The tests that need the catalog or the suite's drive use this fixture. It has its own name
// because googletest does not allow TEST and TEST_F in one suite.
class TiposPerfilTextos : public PruebaArranque {};

TEST_F(TiposPerfilTextos, UnSimboloCompartidoNoConfundeLasClases)
{
    EXPECT_STREQ(datperf_simbolo_dato_real(DATPERF_ESPESOR_ALMA), "e");
    EXPECT_STREQ(datperf_simbolo_dato_real(DATPERF_ESPESOR), "e");
    // The data of CSC are kinds 0, 1, 6 and 9, so its thickness is at position 2. The web
    // thickness shares the symbol "e" but is another kind, and the lookup must not take one for
    // the other.
    EXPECT_EQ(defperf_indice_tipo_dato_real(DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_ESPESOR), 2);
    // A kind the type does not have ends the program with code 0, whereas a type or index out of
    // range ends it with 4.
    EXPECT_EXIT(defperf_indice_tipo_dato_real(DEFPERF_CANAL_SIMPLE_CONFORMADO, DATPERF_ESPESOR_ALMA),
                testing::ExitedWithCode(0), "");
    EXPECT_EQ(datperf_conversion_dato_real(DATPERF_INCLINACION), CNV_NO_CONVERSION);
    EXPECT_EQ(datperf_conversion_dato_real(DATPERF_MODULO_ALABEO), 35);
    // the names come from the catalog, kind 33 and kind 38 both "bi"
    EXPECT_STRNE(datperf_nombre_dato_real(DATPERF_COTA_BI), datperf_nombre_dato_real(DATPERF_ESPESOR_ALA_INFERIOR));
    // These are the last two types, 32 and 33, where a shift in the catalog's numbering would
    // leave a name empty or repeated.
    EXPECT_STRNE(defperf_nombre_tipo_perfil(DEFPERF_PERFIL_GENERICO), "");
    EXPECT_STRNE(defperf_nombre_tipo_perfil(DEFPERF_PERFIL_GENERICO),
                 defperf_nombre_tipo_perfil(DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO));
}

TEST(TiposPerfil, UnTipoFueraDeLaTablaEsUnErrorInterno)
{
    // Types run from 0 to 33, so 34 is the first one outside.
    EXPECT_EXIT(defperf_num_datos_reales_perfil(34), testing::ExitedWithCode(4), "");
    // Type 16 has a single datum, kind 30 at index 0, which makes index 1 the first invalid one.
    EXPECT_EXIT(defperf_tipo_dato_real_indice(16, 1), testing::ExitedWithCode(4), "");
}

// A dimension read with checks: no property, and a value inside its range.
TEST(TiposPerfil, LaCotaSeLeeConSusComprobaciones)
{
    array_t *d = arr_Crear(0, elem_DOUBLE, 0);
    // Eleven values in the order of the IL row: four dimensions, then the seven properties. The
    // flange width is the second, 0.1.
    for (double v : {0.15, 0.1, 0.006, 0.01, 0.0033, 1e-5, 1e-5, 1e-6, 1e-9, 1e-4, 2e-5}) arr_AnyadirDouble(d, v);
    EXPECT_DOUBLE_EQ(defperf_cota_dato_real(DEFPERF_DOBLETE_LAMINADA, d, DATPERF_ANCHO_ALA), 0.1);
    // The area is present in the vector and positive, yet it is refused because this read accepts
    // dimensions only.
    EXPECT_EXIT(defperf_cota_dato_real(DEFPERF_DOBLETE_LAMINADA, d, DATPERF_AREA), testing::ExitedWithCode(4), "");
    // Position 0 is the depth. The new value is positive but too small, so the read must check a
    // range and not just the sign.
    arr_SetDouble(d, 0, 0.000005);
    EXPECT_EXIT(defperf_cota_dato_real(DEFPERF_DOBLETE_LAMINADA, d, DATPERF_CANTO), testing::ExitedWithCode(4), "");
    arr_Destruir(d);
}

// Cells of a listing: properties with two decimals in their unit, lengths
// in mm with one, a computed default marked with "*".
TEST_F(TiposPerfilTextos, LaCeldaDeUnValorVaEnLasUnidadesDelUsuario)
{
    listado_t *l = vlist_abre_listado("\\CELDAS.LST", VELKLIST_NO_COMPRIMIDO);
    ASSERT_NE(l, nullptr);
    vlist_inicia_tabla(l, 2, 0, 0, 0, 0);
    // 0.001234 m2 is 12.34 cm2, and CIERTO marks it as a computed default.
    datperf_celda_valor_dato_real(l, 0, 0, DATPERF_AREA, 0.001234, CIERTO);
    // 0.0105 m is 10.5 mm; with FALSO the cell carries no mark.
    datperf_celda_valor_dato_real(l, 0, 1, DATPERF_ESPESOR_ALA, 0.0105, FALSO);
    vlist_termina_tabla(l);
    vlist_cierra_listado(l);
    // Read only after the listing is closed, when its text is complete in the file.
    const std::string texto = UnidadPrueba::lee(unidad.en("CELDAS.LST"));
    EXPECT_NE(texto.find("12.34*"), std::string::npos) << texto;
    EXPECT_NE(texto.find("10.5"), std::string::npos) << texto;
    // The search for "10.5" would also match "10.5*", so the missing mark needs a check of its
    // own.
    EXPECT_EQ(texto.find("10.5*"), std::string::npos) << texto;
}

}  // namespace
