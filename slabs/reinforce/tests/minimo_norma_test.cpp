// The code's slab minimum as the installed materials files give it for each
// steel and concrete: EHE-08 table 42.3.5 (slabs: B 400 0.0020, B 500
// 0.0018), ACI 318-19 8.6.1.1 and ACI 318-05 7.12.2.1 (Grade 420 0.0018,
// below it 0.0020); and every code sets one for each compatible pair.
#include <gtest/gtest.h>

#include <filesystem>

#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_rutas.h"
#include "reparto.h"
#include "velkconf.h"

namespace {

class MinimoNorma : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        const std::filesystem::path org =
            std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        const std::filesystem::path dst = unidad.en("usr/VELK/CONFIG");
        std::filesystem::create_directories(dst, ec);
        std::filesystem::copy(org, dst,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ec);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    int32_t idioma_ = 0;
};

TEST_F(MinimoNorma, CuantiaDeLosasPorAceroDeCadaNorma)
{
    struct caso {
        int norma;
        const char *acero;
        double cuantia;
    };
    const caso casos[] = {
        {1, "B 400 S", 0.0020}, {1, "B 500 S", 0.0018}, {1, "B 500 T", 0.0018},
        {6, "Grado 280", 0.0020}, {6, "Grado 420", 0.0018},
        {7, "A440-280H", 0.0020}, {7, "A630-420H", 0.0018},
    };
    for (const caso &c : casos) {
        dmater_lee_datmater(c.norma, 1);
        ASSERT_EQ(DatMater.normaHorm, c.norma);
        int a = 0;
        while (a < DatMater.numAceros && std::string(DatMater.acero[a].nombre) != c.acero) a++;
        ASSERT_LT(a, DatMater.numAceros) << c.acero;
        for (int h = 0; h < DatMater.numHorms; h++)
            EXPECT_DOUBLE_EQ(cuantia_norma_losa(a, a, h), c.cuantia) << c.norma << " " << c.acero << " " << h;
    }
    // Two steels: the larger ratio; out of range: none.
    dmater_lee_datmater(1, 1);
    EXPECT_DOUBLE_EQ(cuantia_norma_losa(0, 1, 0), 0.0020);
    EXPECT_DOUBLE_EQ(cuantia_norma_losa(1, 0, 0), 0.0020);
    EXPECT_EQ(cuantia_norma_losa(DatMater.numAceros, DatMater.numAceros, 0), 0.0);
    EXPECT_EQ(cuantia_norma_losa(0, 0, DatMater.numHorms), 0.0);
    // Every code gives each compatible pair a slab minimum.
    for (int n = 1; n <= 7; n++) {
        dmater_lee_datmater(n, 1);
        ASSERT_EQ(DatMater.normaHorm, n);
        for (int a = 0; a < DatMater.numAceros; a++)
            for (int h = 0; h < DatMater.numHorms; h++)
                if (DatMater.mat_acero[a].hormigon[h].compatibilidad) {
                    EXPECT_GE(cuantia_norma_losa(a, a, h), 0.0012) << n << " " << a << " " << h;
                }
    }
}

}  // namespace
