// Tests of the printer settings files' names and their moves when the
// devices are written: two devices exchanging places keep both settings;
// the first of three dropped moves files 1 and 2 to 0 and 1; devices
// without a file and non-printers move nothing; bad indices move nothing.
#include "velkperi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"

namespace {

class FicherosDM : public PruebaCajas {
protected:
    std::filesystem::path dm(int i) const
    {
        return unidad.en("usr/VELK/PLANOS/perifwin.dm" + std::to_string(i));
    }
    void pon(int i, const std::string &s) { UnidadPrueba::escribe(dm(i), s); }
    std::string de(int i) const { return std::filesystem::exists(dm(i)) ? UnidadPrueba::lee(dm(i)) : "-"; }
    // Every file of the folder, so that a temporary left behind shows.
    std::vector<std::string> carpeta() const
    {
        std::vector<std::string> r;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS")))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(FicherosDM, Nombres)
{
    char b[64];
    ASSERT_TRUE(perif_nombre_fichero_dm(3, b, sizeof b));
    EXPECT_STREQ(b, "/usr/VELK/PLANOS/perifwin.dm3");
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_FALSE(perif_nombre_fichero_dm(10, b, sizeof b));
        EXPECT_STREQ(b, "");
        char corto[29];   // the name and no room for its end
        EXPECT_FALSE(perif_nombre_fichero_dm(1, corto, sizeof corto));
        EXPECT_STREQ(corto, "");
    });
    EXPECT_EQ(cajas.size(), 2u);
}

TEST_F(FicherosDM, DosDispositivosIntercambianSitioYConservanAmbos)
{
    pon(0, "del segundo");
    pon(1, "del primero");
    uint16_t indices[] = {1, 0};
    ASSERT_TRUE(perif_renumera_ficheros_dm(indices, 2));
    EXPECT_EQ(de(0), "del primero");
    EXPECT_EQ(de(1), "del segundo");
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[1], 1);
    EXPECT_EQ(carpeta(), (std::vector<std::string>{"perifwin.dm0", "perifwin.dm1"}));
}

TEST_F(FicherosDM, ElPrimeroDeTresQuitado)
{
    pon(0, "X");
    pon(1, "Y");
    pon(2, "Z");
    uint16_t indices[] = {1, 2};
    ASSERT_TRUE(perif_renumera_ficheros_dm(indices, 2));
    EXPECT_EQ(de(0), "Y");
    EXPECT_EQ(de(1), "Z");
    EXPECT_EQ(carpeta(), (std::vector<std::string>{"perifwin.dm0", "perifwin.dm1"}));
}

// A DXF device between two printers; a printer whose file is missing; a
// printer already at its place.
TEST_F(FicherosDM, SinFicheroYNoImpresorasNoMuevenNada)
{
    pon(0, "cero");
    pon(4, "cuatro");
    uint16_t indices[] = {0, PERIF_SIN_FICHERO_DM, 3, 4};
    ASSERT_TRUE(perif_renumera_ficheros_dm(indices, 4));
    EXPECT_EQ(indices[1], PERIF_SIN_FICHERO_DM);
    EXPECT_EQ(indices[2], 2);
    EXPECT_EQ(de(0), "cero");
    EXPECT_EQ(de(2), "-");
    EXPECT_EQ(de(3), "cuatro");
    EXPECT_EQ(carpeta(), (std::vector<std::string>{"perifwin.dm0", "perifwin.dm3"}));
}

TEST_F(FicherosDM, IndicesMalosNoMuevenNada)
{
    pon(0, "cero");
    pon(1, "uno");
    struct {
        const char *que;
        std::vector<uint16_t> indices;
    } casos[] = {{"twice", {1, 1}}, {"ten", {1, 10}}, {"eleven devices", std::vector<uint16_t>(11, PERIF_SIN_FICHERO_DM)}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<uint16_t> antes = c.indices;
        BOOL ok = CIERTO;
        auto cajas = prueba_informes([&] { ok = perif_renumera_ficheros_dm(c.indices.data(), (int32_t)c.indices.size()); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_EQ(c.indices, antes);
        EXPECT_EQ(de(0), "cero");
        EXPECT_EQ(de(1), "uno");
    }
}

}   // namespace
