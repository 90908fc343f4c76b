// Tests of the rolled and anchor-bolt steels: unit conversions from the
// file's system, every content check of the file as a table, the accessors
// of steels, series and bolt diameters with their texts and refusals, and
// the per-code constants of the installed files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "array.h"
#include "convers.h"
#include "materiales_prueba.h"

namespace {

// The tests share one small steel file, built as text by fichero and loaded by lee. Cases that
// need a damaged file replace a piece of that text, so its layout and the search strings below
// must change together.
class Laminados : public PruebaMateriales {
protected:
    // The text is written inside the test's own unit and then read through the path the program
    // uses; both names must keep pointing at the same file.
    void lee(int norma, const std::string &texto)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/L.DAT"), texto);
        acerolam_lee_fichero(norma, "/usr/VELK/CONFIG/L.DAT");
    }
    // Unit system and version come first, then the rolled steels: count, default, and a line with
    // names, elastic limit in MPa and thickness series. Next are the thickness series in mm, the
    // bolt steels with kind, limit, safety factor and diameter series, and last the bolt diameters
    // in mm with their areas in cm2. Defaults and series numbers count from 1.
    static std::string fichero(const std::string &espesores = "8\t10\t12")
    {
        return "2\t2\n"
               "1\t1\n\"S275 JR\"\t\"S275\"\t275\t1\n"
               "1\n3\n" + espesores + "\n"
               "2\t2\n\"L\"\t\"barra lisa\"\t275\t1.05\t1\n\"C\"\t\"barra corrugada\"\t500\t1.15\t1\n"
               "1\n2\n20\t2.45\n24\t3.53\n";
    }
};

TEST_F(Laminados, Unidades)
{
    // The user works in system 1 while the file is in system 2, so a read that left the file's
    // system behind would show in the check after it.
    Internacional.sistema_unidades = 1;
    lee(1, fichero());
    ASSERT_EQ(DatMater.normaAceroLam, 1);
    EXPECT_EQ(Internacional.sistema_unidades, 1);
    // Dividing MPa by 0.00981 gives t/m2: 275 becomes 28032.6. The accessor in kp/cm2 answers a
    // tenth of that, 2803.26.
    EXPECT_NEAR(acerolam_limite_elastico(0), 275 / 0.00981, 1e-6);
    EXPECT_NEAR(acerolam_limite_elastico_kp_cm2(0), 2803.26, 0.005);
    EXPECT_DOUBLE_EQ(arr_GetDouble(acerolam_serie_espesores(0), 1), 0.010);
    EXPECT_NEAR(acerolam_diametro_nominal_perno_anclaje_mm(1, 0), 20., 1e-12);
    EXPECT_NEAR(acerolam_area_resistente_perno_anclaje_cm2(1, 0), 2.45, 1e-12);
    // The file says default 2, counted from 1, and the record keeps it counted from 0.
    EXPECT_EQ(DatMater.acero_pernos_anclaje_defecto, 1);
    EXPECT_EQ(acerolam_tipo_perno_anclaje(1), ACEROLAM_BARRA_CORRUGADA);
    // Twice the 24 mm diameter, in metres: 2 x 0.024 = 0.048.
    EXPECT_NEAR(acerolam_long_perno_corrugado_2d(1, 1), 0.048, 1e-12);
    EXPECT_EQ(prueba_toma(acerolam_texto_perno_anclaje(0)), "L (liso)");
}

TEST_F(Laminados, EspesoresCrecientes)
{
    ignora_informes(2);
    // The last two thicknesses are equal. The check asks for strictly growing values, so a
    // repeated 10 is refused just like a smaller one.
    lee(1, fichero("8\t10\t10"));
    EXPECT_EQ(informes("espesor > espesor_anterior"), 1);
    // One bad line drops the whole rolled part: the code returns to 0 and the list of steels to
    // null, so no half-read data stays behind.
    EXPECT_EQ(DatMater.normaAceroLam, 0);
    EXPECT_EQ(DatMater.aceros_laminados, nullptr);
}

TEST_F(Laminados, ConstantesPorNorma)
{
    // Codes 1 and 5 share their four factors and differ in valor, 200 against 180. Codes 2 and 4
    // have equal rows, and so do 3 and 6, the two of type 1.
    struct {
        int norma, tipo;
        double valor, cortante, area, separacion, rigidizador;
    } casos[] = {{1, 0, 200, 2.0, 0.8, 3.5, 2.0},  {2, 0, 200, 2.25, 1.0, 3.0, 1.5}, {3, 1, 200, 1.5, 1.0, 3.0, 1.5},
                 {4, 0, 200, 2.25, 1.0, 3.0, 1.5}, {5, 0, 180, 2.0, 0.8, 3.5, 2.0},  {6, 1, 200, 1.5, 1.0, 3.0, 1.5}};
    for (auto c : casos) {
        SCOPED_TRACE(c.norma);
        // No release comes between codes, so reading a new one has to replace the one already
        // loaded.
        acerolam_lee(c.norma);
        ASSERT_EQ(DatMater.normaAceroLam, c.norma);
        EXPECT_EQ(acerolam_tipo_norma_laminados(), c.tipo);
        EXPECT_EQ(acerolam_valor_norma(), c.valor);
        EXPECT_EQ(acerolam_factor_cortante_admisible(), c.cortante);
        EXPECT_EQ(acerolam_factor_area_resistente(), c.area);
        EXPECT_EQ(acerolam_factor_separacion_pernos(), c.separacion);
        EXPECT_EQ(acerolam_factor_distancia_rigidizador(), c.rigidizador);
        EXPECT_EQ(acerolam_factor_distancia_borde(), 2.0);
    }
    // The same for every code.
    EXPECT_EQ(acerolam_modulo_elasticidad(), 2.1e7);
    // The same modulus as above in kp/cm2, ten times smaller than in t/m2. The shear modulus
    // follows as E / (2 (1 + 0.3)) = 2.1e6 / 2.6, about 807692.
    EXPECT_EQ(acerolam_modulo_elasticidad_kp_cm2(), 2.1e6);
    EXPECT_EQ(acerolam_coef_poisson(), 0.3);
    EXPECT_NEAR(acerolam_modulo_cortante_kp_cm2(), 2.1e6 / 2.6, 1e-6);
    EXPECT_EQ(acerolam_peso_especifico(), 7.85);
    EXPECT_EQ(acerolam_modulo_elasticidad_perno_kp_cm2(), 2.1e6);
    EXPECT_EQ(acerolam_peso_especifico_perno(), 7.85);
    EXPECT_EQ(acerolam_long_perno_fija(), 0.04);
    EXPECT_EQ(informes(""), 0);
}

// The user's unit system is the same after a read, whatever the file's.
TEST_F(Laminados, ElSistemaDelUsuarioVuelveTrasLeer)
{
    // System 1 gives stresses in kp/cm2 (lengths and areas as system 2).
    std::string en_kp = fichero();
    // The first character of the text is the unit system, so changing it alone turns the file into
    // one of system 1.
    en_kp.replace(0, 1, "1");
    // The search strings carry the text before the number because 275 occurs twice. The stresses
    // must be rewritten with the system: 275 read as kp/cm2 would be 2750 t/m2, under the lower
    // limit of 10000 that the reader checks.
    for (auto [de, a] : {std::pair{"\"S275\"\t275", "\"S275\"\t2800"}, std::pair{"lisa\"\t275", "lisa\"\t2800"},
                         std::pair{"corrugada\"\t500", "corrugada\"\t5100"}})
        en_kp.replace(en_kp.find(de), strlen(de), a);
    for (int usuario : {1, 2})
        for (bool en_sistema_1 : {true, false}) {
            SCOPED_TRACE(std::to_string(usuario) + (en_sistema_1 ? " fichero en 1" : " fichero en 2"));
            // The record is emptied first, so the values checked in a pass come from that pass's
            // file and not from the one before.
            acerolam_libera();
            Internacional.sistema_unidades = usuario;
            lee(1, en_sistema_1 ? en_kp : fichero());
            ASSERT_EQ(DatMater.normaAceroLam, 1);
            EXPECT_EQ(Internacional.sistema_unidades, usuario);
            // The two files give different limits on purpose, 5100 against 500 / 0.00981 x 0.1 =
            // 5096.84, and the tolerance of 1e-6 tells which conversion was applied.
            EXPECT_NEAR(acerolam_limite_elastico_perno_anclaje_kp_cm2(1), en_sistema_1 ? 5100. : 500 / 0.00981 * 0.1,
                        1e-6);
            EXPECT_NEAR(acerolam_diametro_nominal_perno_anclaje_mm(1, 1), 24., 1e-9);
            EXPECT_NEAR(arr_GetDouble(acerolam_serie_espesores(0), 2), 0.012, 1e-15);
        }
}

// Every accessor on the small file: the rolled steel and its thickness
// series, both bolt steels, each of their diameters, the lengths and texts
// of bolt details; indices past the lists are refused and answer nothing.
TEST_F(Laminados, AccesoresDeAcerosYPernos)
{
    Internacional.sistema_unidades = 1;
    lee(1, fichero());
    ASSERT_EQ(acerolam_num_aceros(), 1u);
    ASSERT_EQ(acerolam_num_aceros_pernos(), 2u);
    EXPECT_STREQ(acerolam_nombre(0), "S275 JR");
    EXPECT_STREQ(acerolam_nombre_abreviado(0), "S275");
    const array_t *esp = acerolam_serie_espesores(0);
    ASSERT_NE(esp, nullptr);
    ASSERT_EQ(arr_GetNumElementos(esp), 3u);
    for (uint32_t k = 0; k < 3; k++) EXPECT_NEAR(arr_GetDouble(esp, k), 0.008 + 0.002 * k, 1e-15);
    EXPECT_EQ(DatMater.acero_laminado_defecto, 0);

    // The diameter texts end in a unit name, so the catalog has to be loaded before they are
    // built; it is released at the end of the test.
    conv_carga_textos();   // the unit names of the environment catalog
    const std::string unidad_longitud = conv_texto_unidad(CNV_DIMENSION_MM);
    EXPECT_EQ(unidad_longitud, "mm");
    struct {
        uint16_t perno;
        const char *nombre, *tipo_texto;
        int32_t tipo;
        double fy_mpa, minoracion;
    } pernos[] = {{0, "L", "liso", ACEROLAM_BARRA_LISA, 275, 1.05},
                  {1, "C", "corrugado", ACEROLAM_BARRA_CORRUGADA, 500, 1.15}};
    const double diam[2] = {20, 24}, area[2] = {2.45, 3.53};
    for (auto p : pernos) {
        SCOPED_TRACE(p.nombre);
        EXPECT_STREQ(acerolam_nombre_perno_anclaje(p.perno), p.nombre);
        EXPECT_EQ(acerolam_tipo_perno_anclaje(p.perno), p.tipo);
        EXPECT_EQ(prueba_toma(acerolam_texto_perno_anclaje(p.perno)),
                  std::string(p.nombre) + " (" + p.tipo_texto + ")");
        EXPECT_NEAR(acerolam_limite_elastico_perno_anclaje_kp_cm2(p.perno), p.fy_mpa / 0.00981 * 0.1, 1e-6);
        EXPECT_EQ(acerolam_minoracion_resistencia_perno_anclaje(p.perno), p.minoracion);
        // Both bolt steels name diameter series 1 in the file, so both must answer with the same
        // series.
        EXPECT_EQ(acerolam_serie_diametros_perno_anclaje(p.perno), acerolam_serie_diametros_perno_anclaje(0));
        ASSERT_EQ(acerolam_num_diametros_perno_anclaje(p.perno), 2u);
        for (uint32_t j = 0; j < 2; j++) {
            SCOPED_TRACE(j);
            // The expected lengths and areas are in metres: for 24 mm, d = 0.024 and the nominal
            // area is 4.52e-4 m2, more than the resisting area of 3.53 cm2 that the file gives.
            double d = diam[j] / 1000;
            EXPECT_NEAR(acerolam_diametro_nominal_perno_anclaje_mm(p.perno, j), diam[j], 1e-9);
            EXPECT_NEAR(acerolam_area_resistente_perno_anclaje_cm2(p.perno, j), area[j], 1e-9);
            EXPECT_NEAR(acerolam_area_nominal_perno_anclaje(p.perno, j), M_PI * d * d / 4, 1e-15);
            EXPECT_NEAR(acerolam_long_perno_2_5d(p.perno, j), 2.5 * d, 1e-12);
            // The two 2d functions are split by bar kind, and asking the wrong one is reported.
            // The loop therefore calls the one that suits the steel and leaves the crossed calls
            // to the refusals below.
            if (p.tipo == ACEROLAM_BARRA_LISA) {
                EXPECT_NEAR(acerolam_long_perno_liso_2d(p.perno, j), 2 * d, 1e-12);
            } else {
                EXPECT_NEAR(acerolam_long_perno_corrugado_2d(p.perno, j), 2 * d, 1e-12);
            }
            // The byte must stay in a literal of its own: a hex escape runs on through any hex
            // digits after it, so digits written in the same literal would change the character.
            std::string corto = "\xED" + std::to_string((int)diam[j]) + " " + unidad_longitud;
            EXPECT_EQ(prueba_toma(acerolam_texto_diametro_perno(p.perno, j)), corto);
            EXPECT_EQ(prueba_toma(acerolam_texto_diametro_perno_largo(p.perno, j)),
                      corto + " (" + p.nombre + " - " + p.tipo_texto + ")");
        }
    }
    EXPECT_EQ(informes(""), 0);

    // Refusals: the other kind's 2d length, indices past the lists.
    struct {
        // Each row pairs the text of the failed check with a call that breaks it. A wrong bar kind
        // still gets its length, 2 x 20 mm = 0.04 m, while an index past the list gets a neutral
        // answer: 0, an empty text, null, or 1 for the safety factor, which leaves a strength
        // unchanged when divided by it.
        const char *aserto;
        std::function<void()> llamada;
    } rechazos[] = {
        {"acerolam_tipo_perno_anclaje(indice_acero_perno) == ACEROLAM_BARRA_CORRUGADA",
         [] { EXPECT_NEAR(acerolam_long_perno_corrugado_2d(0, 0), 0.04, 1e-12); }},
        {"acerolam_tipo_perno_anclaje(indice_acero_perno) == ACEROLAM_BARRA_LISA",
         [] { EXPECT_NEAR(acerolam_long_perno_liso_2d(1, 0), 0.04, 1e-12); }},
        {"(unsigned long)i < acerolam_num_aceros()", [] { EXPECT_EQ(acerolam_limite_elastico(1), 0.); }},
        {"(unsigned long)i < acerolam_num_aceros()", [] { EXPECT_STREQ(acerolam_nombre(3), ""); }},
        {"(unsigned long)i < acerolam_num_aceros()", [] { EXPECT_EQ(acerolam_serie_espesores(1), nullptr); }},
        {"(unsigned long)i < acerolam_num_aceros_pernos()",
         [] { EXPECT_STREQ(acerolam_nombre_perno_anclaje(2), ""); }},
        {"(unsigned long)i < acerolam_num_aceros_pernos()",
         [] { EXPECT_EQ(acerolam_minoracion_resistencia_perno_anclaje(2), 1.); }},
        {"(unsigned long)indice_perno < arr_GetNumElementos(diametros)",
         [] { EXPECT_EQ(acerolam_diametro_nominal_perno_anclaje_mm(0, 2), 0.); }},
        {"(unsigned long)indice_perno < arr_GetNumElementos(diametros)",
         [] { EXPECT_EQ(acerolam_area_resistente_perno_anclaje_cm2(1, 9), 0.); }},
    };
    // Reports add up through the test and several rows fail on the same text, so the expected
    // count is a running one: the three rows on acerolam_num_aceros() expect 1, 2 and 3.
    std::map<std::string, int> vistos;
    for (auto &r : rechazos) {
        SCOPED_TRACE(r.aserto);
        ignora_informes(4);
        r.llamada();
        EXPECT_EQ(informes(r.aserto), ++vistos[r.aserto]);
    }
    conv_libera_textos();
}

// Each content check of the file, one damaged line at a time: the report
// names the check, and the rolled part is left unloaded with the user's
// unit system back.
TEST_F(Laminados, CadaComprobacionDelFichero)
{
    // The first match of antes is the one replaced, so the strings include neighbouring text to
    // reach the right line. The limits apply after conversion: 50 MPa is 5097 t/m2, under 10000,
    // and 1000 MPa is 101937, over 100000. An area of 7 cm2 fails because a 20 mm bar has 3.14 cm2
    // and the limit is twice that, 6.28.
    struct {
        const char *antes, *despues, *aserto;
    } casos[] = {
        {"2\t2\n1\t1", "3\t2\n1\t1", "sistema_unidades == 2"},
        {"2\t2\n1\t1", "2\t1\n1\t1", "version_fichero == ACEROLAM_VERSION_ACTUAL_DATMATER"},
        {"1\t1\n\"S275", "0\t1\n\"S275", "num_aceros_perfil > 0"},
        {"1\t1\n\"S275", "1\t2\n\"S275",
         "DatMater.acero_laminado_defecto > 0 && DatMater.acero_laminado_defecto <= num_aceros_perfil"},
        {"\"S275\"\t275\t1\n", "\"S275\"\t275\t0\n", "serie_espesores > 0"},
        {"\"S275\"\t275\t1\n", "\"S275\"\t50\t1\n", "limite_elastico > 10000."},
        {"\"S275\"\t275\t1\n", "\"S275\"\t1000\t1\n", "limite_elastico < 100000."},
        {"\"S275\"\t275\t1\n", "\"S275\"\t275\t101\n", "serie_espesores < 100"},
        {"1\n3\n8", "0\n3\n8", "num_series_espesores > 0"},
        {"1\n3\n8", "1\n0\n8", "num_espesores > 0"},
        {"8\t10\t12", "8\t10\t10", "espesor > espesor_anterior"},
        {"\"S275\"\t275\t1\n", "\"S275\"\t275\t2\n",
         "(unsigned long)acero_pernos->serie_espesores < arr_GetNumElementos(DatMater.series_espesores)"},
        {"2\t2\n\"L\"", "0\t2\n\"L\"", "num_series > 0"},
        {"2\t2\n\"L\"", "2\t3\n\"L\"",
         "DatMater.acero_pernos_anclaje_defecto > 0 && DatMater.acero_pernos_anclaje_defecto <= num_series"},
        {"1.05\t1\n", "1.05\t0\n", "serie_diametros > 0"},
        {"lisa\"\t275", "lisa\"\t50", "limite_elastico > 10000."},
        {"corrugada\"\t500", "corrugada\"\t2000", "limite_elastico < 200000."},
        {"1.05\t1\n", "0.9\t1\n", "minoracion_resistencia > .999999"},
        {"1.15\t1\n", "1.15\t101\n", "serie_diametros < 100"},
        {"1\n2\n20", "0\n2\n20", "num_series > 0"},
        {"1\n2\n20", "1\n0\n20", "num_diametros > 0"},
        {"24\t3.53", "20\t3.53", "diametro_nominal > diametro_anterior"},
        {"24\t3.53", "24\t2.0", "area_resistente > area_anterior"},
        {"20\t2.45", "0.4\t0.001", "diametro_nominal > .0005"},
        {"24\t3.53", "250\t3.53", "diametro_nominal < .2"},
        {"20\t2.45", "20\t7", "area_resistente < 2. * area_nominal"},
        {"1.15\t1\n", "1.15\t2\n",
         "(unsigned long)acero_pernos->serie_diametros < arr_GetNumElementos(DatMater.series_diametros_pernos_anclaje)"},
    };
    // Some checks share their text, such as the limit above 10000 for rolled and bolt steels, so
    // the count expected for a text grows with its earlier cases.
    std::map<std::string, int> vistos;
    for (auto c : casos) {
        SCOPED_TRACE(std::string(c.despues) + ": " + c.aserto);
        std::string t = fichero();
        size_t i = t.find(c.antes);
        // Without this stop, a change to the sample file could leave a case with nothing replaced
        // and no damage to detect.
        ASSERT_NE(i, std::string::npos);
        t.replace(i, strlen(c.antes), c.despues);
        Internacional.sistema_unidades = 1;
        ignora_informes(4);
        lee(1, t);
        EXPECT_EQ(informes(c.aserto), ++vistos[c.aserto]);
        EXPECT_EQ(DatMater.normaAceroLam, 0);
        EXPECT_EQ(DatMater.aceros_laminados, nullptr);
        EXPECT_EQ(DatMater.aceros_pernos_anclaje, nullptr);
        // The unit system has to come back on the failing path too, since the reader gives up with
        // the file's system possibly in force.
        EXPECT_EQ(Internacional.sistema_unidades, 1);
    }
    // An unknown bolt kind is an internal error and reads as a smooth bar.
    std::string t = fichero();
    // 15 is the length of "barra corrugada". Only the second bolt steel is changed.
    t.replace(t.find("barra corrugada"), 15, "barra rara");
    ignora_informes(4);
    lee(1, t);
    // Unlike the checks in the table, an unknown kind does not unload the file: the code stays
    // loaded, with a single report.
    ASSERT_EQ(DatMater.normaAceroLam, 1);
    EXPECT_EQ(acerolam_tipo_perno_anclaje(1), ACEROLAM_BARRA_LISA);
    EXPECT_EQ(informes(""), 1);
}

}  // namespace
