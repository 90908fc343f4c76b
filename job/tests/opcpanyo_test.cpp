// Tests of the slab panel options: the golden text of the defaults, the
// binary form, old versions and the invariants.
#include <gtest/gtest.h>

#include <string>

#include "fichero_prueba.h"
#include "opcpanyo.h"
#include "prueba_informes.h"
#include "velkdir.h"

namespace {

// Text and binary forms share this one path, so each write replaces what an earlier step left
// there.
const char *RUTA = "/usr/VELK/BRALDEN/PANYO.TXT";

// Writes the options as text and returns the file's content, which is what the callers compare.
// The third argument of opcpanyo_serializa chooses writing (CIERTO) or reading (FALSO), the fourth
// binary or text. As a side effect RUTA is overwritten, so a test that prepares its own input must
// write it after the last call to this.
std::string texto_de(opcPanyos_t *o)
{
    return prueba_graba(RUTA, false, [&](FILE *f) { opcpanyo_serializa(o, f, CIERTO, FALSO); });
}

// Version row and the six ratios of code 1. The byte A4 is the letter ñ in the DOS code page, and
// the escape ends there because the o that follows is not a hexadecimal digit.
const char *const GOLDEN_1 =
    "2\t; Version Fichero Opciones de Pa\xa4os\r\n"
    "0.04\t; coeficiente 1 tramos intermedios de cuantias minimas en negativos del forjado\r\n"
    "0.004\t; coeficiente 2 tramos intermedios de cuantias minimas en negativos del forjado\r\n"
    "0.08\t; coeficiente 1 extremos de cuantias minimas en negativos del forjado\r\n"
    "0.004\t; coeficiente 2 extremos de cuantias minimas en negativos del forjado\r\n"
    "0.25\t; coeficiente Mf centro de cuantias minimas en negativos del forjado\r\n"
    "0.25\t; coeficiente Mf centro de cuantias minimas en negativos del forjado alveoplacas\r\n";

// Twelve rows, one full set of coefficients. Rows 5, 8 and 11 are coef_LongitudTramoVuelo[0] to
// [2], here 1, 0.6 and 0. Some numbers carry six decimals and others none to spare; both styles
// are part of the expected text.
const char *const SET_1 =
    "2.000000\t; coeficiente canto tramo exterior de armado en forjados usuales\r\n"
    "0.1\t; coeficiente longitud extremo tramo exterior de armado en forjados usuales\r\n"
    "0.3\t; coeficiente longitud interior tramo exterior de armado en forjados usuales\r\n"
    "0.25\t; coeficiente longitud tramo interior de armado en forjados usuales\r\n"
    "1.000000\t; coeficiente longitud tramo vuelo de armado en forjados usuales\r\n"
    "0.2\t; coeficiente longitud interior tramo exterior de armado en forjados usuales\r\n"
    "0.15\t; coeficiente longitud tramo interior de armado en forjados usuales\r\n"
    "0.6\t; coeficiente longitud tramo vuelo de armado en forjados usuales\r\n"
    "0.2\t; coeficiente longitud interior tramo exterior de armado en forjados usuales\r\n"
    "0.15\t; coeficiente longitud tramo interior de armado en forjados usuales\r\n"
    "0\t; coeficiente longitud tramo vuelo de armado en forjados usuales\r\n"
    "0.2\t; longitud tramo interior para separacion de extremos de armado en forjados usuales\r\n";

// Two leading values and then one block per span kind, in the order of the tramos_mom_min array: 0
// isolated, 1 end, 2 intermediate, 3 cantilever.
const char *const MOMENTOS_1 =
    "1\t; Momentos minimos pa\xa4o\r\n2\t; Comprobacion momentos minimos\r\n"
    "; Tramo Aislado\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n0\t; Positivo\r\n"
    "; Tramo Extremo\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n12\t; Positivo\r\n"
    "; Tramo Intermedio\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n16\t; Positivo\r\n"
    "; Tramo Vuelo\r\nAplicar Valores\r\n0\t; Negativo Extremo\r\n0\t; Negativo Interior\r\n0\t; Positivo\r\n";

}   // namespace

class Opcpanyo : public PruebaCajas {};

TEST_F(Opcpanyo, TextoExactoDeLosValoresPorDefecto)
{
    opcPanyos_t *o = opcpanyo_defecto(1);
    // SET_1 appears twice because the options hold two sets of coefficients, equal in code 1.
    EXPECT_EQ(texto_de(o), std::string(GOLDEN_1) + SET_1 + SET_1 + MOMENTOS_1);
    opcpanyo_libera(o);

    o = opcpanyo_defecto(5);
    EXPECT_DOUBLE_EQ(o->cuantias_minimas_negativos_forjado[1], 0.003);
    EXPECT_DOUBLE_EQ(o->cuantias_minimas_negativos_forjado[3], 0.006);
    EXPECT_DOUBLE_EQ(o->coefs_armados_en_forjados_usuales[0].coef_LongitudExtremo_de_TramoExterior, 0.15);
    const tramo_mom_min_t *t = o->momentos_minimos_obra.tramos_mom_min;
    // Stops the test before the indexing below if the code has no span table.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t[1].neg_interior, 32);
    EXPECT_EQ(t[2].neg_extremo, 32);
    EXPECT_EQ(t[2].positivo, 18);
    EXPECT_EQ(t[3].aplicar, 0);
    opcpanyo_libera(o);
}

TEST_F(Opcpanyo, BinarioYVueltaAtras)
{
    opcPanyos_t *o = opcpanyo_defecto(5);
    // Code 1 has 2 here, so finding 3.5 in r later shows that the second set really came from the
    // file.
    o->coefs_armados_en_forjados_usuales[1].coef_Canto_de_TramoExterior = 3.5;
    const std::string bin = prueba_graba(RUTA, true, [&](FILE *f) { opcpanyo_serializa(o, f, CIERTO, CIERTO); });
    // 2 bytes of version, 6 ratios of 8, two sets of 12 coefficients of 8, and 36 bytes for the
    // minimum moments: 2 + 48 + 192 + 36 = 278. A new field in the binary form changes this sum.
    EXPECT_EQ(bin.size(), 2u + 6 * 8 + 24 * 8 + 4 + 32);
    // The target starts as code 1, not 5, so values that differ between them, such as 0.004
    // against 0.006, prove that the read replaced them.
    opcPanyos_t *r = opcpanyo_defecto(1);
    prueba_lee(RUTA, true, [&](FILE *f) { opcpanyo_serializa(r, f, FALSO, CIERTO); });
    EXPECT_EQ(r->coefs_armados_en_forjados_usuales[1].coef_Canto_de_TramoExterior, 3.5);
    EXPECT_EQ(r->cuantias_minimas_negativos_forjado[3], 0.006);
    EXPECT_TRUE(mominpa_iguales(&o->momentos_minimos_obra, &r->momentos_minimos_obra));
    opcpanyo_libera(r);
    opcpanyo_libera(o);
}

TEST_F(Opcpanyo, FicheroDeVersionUno)
{
    // Version 1: no hollow-core ratio, one set of coefficients.
    std::string v1 = "1\t; version\r\n0.05\r\n0.005\r\n0.09\r\n0.005\r\n0.3\r\n"
                     "2.5\r\n0.12\r\n0.3\r\n0.25\r\n1\r\n0.22\r\n0.17\r\n0.6\r\n0.22\r\n0.17\r\n0\r\n0.25\r\n"
                     "1\r\n1\r\n";
    // The rows are the version, five ratios, twelve coefficients and two values for the minimum
    // moments. The file ends there, without span tables.
    prueba_escribe(RUTA, v1);
    opcPanyos_t *o = opcpanyo_defecto(1);
    prueba_lee(RUTA, false, [&](FILE *f) { opcpanyo_serializa(o, f, FALSO, FALSO); });
    // The old format has a single Mf ratio, the fifth, and its 0.3 also fills the hollow-core one.
    EXPECT_DOUBLE_EQ(o->cuantias_minimas_negativos_forjado_alveoplacas, 0.3);
    // The only set in the file is copied to the second one too.
    EXPECT_DOUBLE_EQ(o->coefs_armados_en_forjados_usuales[1].coef_Canto_de_TramoExterior, 2.5);
    EXPECT_DOUBLE_EQ(o->coefs_armados_en_forjados_usuales[1].coef_Longitud_de_TramoInterior[2], 0.17);
    EXPECT_EQ(o->momentos_minimos_obra.comprobacion, MMIN_COMPROBAR_CON_OBRA);
    // Writing always uses the current format, so an old file comes out as version 2 with the
    // hollow-core row added.
    const std::string t = texto_de(o);
    EXPECT_EQ(t.substr(0, 2), "2\t");
    EXPECT_NE(t.find("alveoplacas"), std::string::npos);
    opcpanyo_libera(o);
}

TEST_F(Opcpanyo, InvarianteDelVoladizo)
{
    opcPanyos_t *o = opcpanyo_defecto(1);
    o->coefs_armados_en_forjados_usuales[0].coef_LongitudTramoVuelo[2] = 0.1;
    // The write is made only for the report it raises; its text is dropped. Exactly one is
    // expected for the single wrong value.
    std::vector<std::string> t = prueba_informes([&] { texto_de(o); });
    ASSERT_EQ(t.size(), 1u);
    o->coefs_armados_en_forjados_usuales[0].coef_LongitudTramoVuelo[2] = 0;
    texto_de(o);
    // Reading a file with that value is refused the same way.
    std::string txt = texto_de(o);
    // The needle starts at the line break, so it matches only a cantilever row whose value is
    // exactly 0: row 11 of the first set, not those with 1.000000 or 0.6. Adding 2 skips the line
    // break, and the single character 0 becomes 0.1.
    txt.replace(txt.find("\r\n0\t; coeficiente longitud tramo vuelo") + 2, 1, "0.1");
    prueba_escribe(RUTA, txt);
    t = prueba_informes([&] { prueba_lee(RUTA, false, [&](FILE *f) { opcpanyo_serializa(o, f, FALSO, FALSO); }); });
    // Unlike the write, the read may report more than once; only the first report is examined.
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], testing::HasSubstr("coef_LongitudTramoVuelo[2]"));
    opcpanyo_libera(o);
}

TEST_F(Opcpanyo, LecturaYEscrituraDelFicheroDeLaNorma)
{
    opcPanyos_t *o = opcpanyo_lee(3);   // no file: the defaults
    EXPECT_DOUBLE_EQ(o->cuantias_minimas_negativos_forjado[1], 0.004);
    o->cuantias_minimas_negativos_forjado[0] = 0.07;
    // The options stay with the caller after saving, hence the release that follows.
    opcpanyo_graba(3, o);
    opcpanyo_libera(o);
    // The code number becomes the file's extension, 3 giving N03.
    EXPECT_TRUE(vdir_existe_fichero("/usr/VELK/CONFIG/OPCPANYO.N03"));
    o = opcpanyo_lee(3);
    EXPECT_DOUBLE_EQ(o->cuantias_minimas_negativos_forjado[0], 0.07);
    opcpanyo_libera(o);
}
