// A DXF drawing's blocks: name, base point, flags and layer, their lines up
// to ENDBLK kept in files of the import's own folder (never fixed names in
// the shared temporary folder), found by exact name, and all removed when
// the import ends; a block without base point at (0, 0).
#include "dxfbloques.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dxflee.h"
#include "dxftablas.h"
#include "prueba_informes.h"
#include "velkdir.h"

namespace {

class BloquesDxf : public PruebaCatalogo {
protected:
    void TearDown() override
    {
        if (f_ != NULL) fclose(f_);
        dxffpl_libera_bloques();
        dxffpl_libera_tablas();
        dxffpl_libera_colores();
        dxffpl_pon_primera_vuelta(FALSO);
        PruebaCatalogo::TearDown();
    }
    static std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\r\n" + valor + "\r\n"; }
    FILE *f_ = NULL;
};

TEST_F(BloquesDxf, CadaBloqueEnSuFicheroDeLaCarpetaDeLaImportacion)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/BL0.TMP"), "de otro programa");
    const std::string puerta = par(0, "LINE") + par(8, "0") + par(10, "0") + par(20, "0") + par(11, "1") +
                               par(21, "0") + par(0, "ENDBLK");
    const std::string texto = par(0, "BLOCK") + par(8, "PUERTAS") + par(2, "PUERTA") + par(70, "0") + par(10, "1.5") +
                              par(20, "-2") + puerta + par(0, "BLOCK") + par(8, "0") + par(2, "SIN_BASE") +
                              par(0, "ENDBLK") + par(0, "ENDSEC");
    f_ = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f_);
    rewind(f_);
    dxffpl_inicia_lectura(f_, "BLOQUES.DXF");
    dxffpl_pon_primera_vuelta(CIERTO);
    ASSERT_TRUE(dxffpl_lee_bloques(f_));
    uint32_t n = 0;
    const dxffpl_bloque_t *b = dxffpl_bloques(&n);
    ASSERT_EQ(n, 2u);
    EXPECT_STREQ(b[0].nombre, "PUERTA");
    EXPECT_DOUBLE_EQ(b[0].x, 1.5);
    EXPECT_DOUBLE_EQ(b[0].y, -2);
    EXPECT_EQ(b[0].capa, dxffpl_indice_capa("PUERTAS"));   // its layer added in the first pass
    EXPECT_DOUBLE_EQ(b[1].x, 0);
    EXPECT_EQ(dxffpl_indice_bloque("PUERTA"), 0);
    EXPECT_EQ(dxffpl_indice_bloque("puerta"), -1);
    EXPECT_EQ(dxffpl_indice_bloque("SIN_BASE"), 1);

    // the lines after the header up to ENDBLK, each ending in a line feed
    char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
    ASSERT_TRUE(dxffpl_ruta_bloque(0, ruta));
    EXPECT_EQ(std::string(ruta).rfind("/usr/VELK/TEMPORAL/DXF", 0), 0u) << ruta;
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    std::string esperado;
    for (const char *l : {"0", "LINE", "8", "0", "10", "0", "20", "0", "11", "1", "21", "0", "0", "ENDBLK"})
        esperado += std::string(l) + "\n";
    EXPECT_EQ(UnidadPrueba::lee(sistema), esperado);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/BL0.TMP")), "de otro programa");
    const std::filesystem::path carpeta = std::filesystem::path(sistema).parent_path();
    EXPECT_TRUE(std::filesystem::exists(carpeta / "BL1.TMP"));

    dxffpl_libera_bloques();
    EXPECT_FALSE(std::filesystem::exists(carpeta));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/BL0.TMP")), "de otro programa");
    EXPECT_EQ(dxffpl_indice_bloque("PUERTA"), -1);
}

// The end of the file inside a block: stopped ("#47#"), what was made removed
// when the import ends.
TEST_F(BloquesDxf, FinDelFicheroDentroDeUnBloque)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    const std::string texto = par(0, "BLOCK") + par(8, "0") + par(2, "A") + par(10, "0") + par(20, "0") + par(0, "LINE");
    f_ = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f_);
    rewind(f_);
    dxffpl_inicia_lectura(f_, "CORTADO.DXF");
    dxffpl_pon_primera_vuelta(CIERTO);
    EXPECT_FALSE(dxffpl_lee_bloques(f_));
    EXPECT_EQ(dxffpl_error(), 4);
    dxffpl_libera_bloques();
    std::size_t quedan = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/TEMPORAL"))) {
        (void)e;
        quedan++;
    }
    EXPECT_EQ(quedan, 0u);
}

}   // namespace
