// Tests of the rolled and anchor-bolt steels: unit conversions from the
// file's system, the series checks and the per-code constants.
#include <gtest/gtest.h>

#include "array.h"
#include "materiales_prueba.h"

namespace {

class Laminados : public PruebaMateriales {
protected:
    void lee(int norma, const std::string &texto)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/CONFIG/L.DAT"), texto);
        acerolam_lee_fichero(norma, "/usr/VELK/CONFIG/L.DAT");
    }
    static std::string fichero(const std::string &espesores = "8\t10\t12")
    {
        return "2\t2\n"
               "1\t1\n\"S275\"\t\"S275\"\t275\t1\n"
               "1\n3\n" + espesores + "\n"
               "2\t2\n\"L\"\t\"barra lisa\"\t275\t1.05\t1\n\"C\"\t\"barra corrugada\"\t500\t1.15\t1\n"
               "1\n2\n20\t2.45\n24\t3.53\n";
    }
};

TEST_F(Laminados, Unidades)
{
    Internacional.sistema_unidades = 1;
    lee(1, fichero());
    ASSERT_EQ(DatMater.normaAceroLam, 1);
    EXPECT_EQ(Internacional.sistema_unidades, 1);
    EXPECT_NEAR(acerolam_limite_elastico(0), 275 / 0.00981, 1e-6);
    EXPECT_NEAR(acerolam_limite_elastico_kp_cm2(0), 2803.26, 0.005);
    EXPECT_DOUBLE_EQ(arr_GetDouble(acerolam_serie_espesores(0), 1), 0.010);
    EXPECT_NEAR(acerolam_diametro_nominal_perno_anclaje_mm(1, 0), 20., 1e-12);
    EXPECT_NEAR(acerolam_area_resistente_perno_anclaje_cm2(1, 0), 2.45, 1e-12);
    EXPECT_EQ(DatMater.acero_pernos_anclaje_defecto, 1);
    EXPECT_EQ(acerolam_tipo_perno_anclaje(1), ACEROLAM_BARRA_CORRUGADA);
    EXPECT_NEAR(acerolam_long_perno_corrugado_2d(1, 1), 0.048, 1e-12);
    EXPECT_EQ(prueba_toma(acerolam_texto_perno_anclaje(0)), "L (liso)");
}

TEST_F(Laminados, EspesoresCrecientes)
{
    ignora_informes(2);
    lee(1, fichero("8\t10\t10"));
    EXPECT_EQ(informes("espesor > espesor_anterior"), 1);
    EXPECT_EQ(DatMater.normaAceroLam, 0);
    EXPECT_EQ(DatMater.aceros_laminados, nullptr);
}

TEST_F(Laminados, ConstantesPorNorma)
{
    for (int n = 1; n <= 6; n++) {
        acerolam_lee(n);
        EXPECT_EQ(acerolam_tipo_norma_laminados(), (n == 3 || n == 6) ? 1 : 0) << n;
        EXPECT_DOUBLE_EQ(acerolam_valor_norma(), n == 5 ? 180. : 200.) << n;
        EXPECT_DOUBLE_EQ(acerolam_factor_area_resistente(), (n == 1 || n == 5) ? 0.8 : 1.0);
    }
    EXPECT_NEAR(acerolam_modulo_cortante_kp_cm2(), 2.1e6 / 2.6, 1e-6);
}

}  // namespace
