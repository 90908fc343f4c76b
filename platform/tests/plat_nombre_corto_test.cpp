// Tests of the short names of a directory: the aliases of long names, their
// numbering around names that already hold a number, and the way back from
// an alias to the name on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plat_nombre_corto.h"
#include "prueba_unidad.h"

namespace {

class NombresCortos : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = u_.raiz() / "DIR";
        std::filesystem::create_directories(dir_);
    }
    void fichero(const std::string &n) { UnidadPrueba::escribe(dir_ / n, "x"); }
    std::string corto(const char *nombre_oem)
    {
        char r[64];
        return plat_nombre_corto(dir_.c_str(), nombre_oem, r, sizeof r) == 0 ? r : "<ninguno>";
    }
    std::string largo(const char *corto_oem)
    {
        char r[256];
        return plat_nombre_largo(dir_.c_str(), corto_oem, r, sizeof r) == 0 ? r : "<ninguno>";
    }
    UnidadPrueba u_;
    std::filesystem::path dir_;
};

TEST_F(NombresCortos, AliasDeUnDirectorio)
{
    for (const char *n : {"informe de obra.datos", "Informe.txt", "abcdefghij.dat", "abcdefghik.dat",
                          "ABCDEF~2.DAT", "sin extension larga", ".perfil", "a+b;c.html",
                          "planta.baja.dwg", "memoria.txt"})
        fichero(n);
    struct Caso {
        const char *nombre, *corto;
    } casos[] = {
        {"Informe.txt", "Informe.txt"},            // already an 8.3 name
        {"memoria.txt", "memoria.txt"},
        {"ABCDEF~2.DAT", "ABCDEF~2.DAT"},
        {"abcdefghij.dat", "ABCDEF~1.DAT"},
        {"abcdefghik.dat", "ABCDEF~3.DAT"},        // ~2 is a real name
        {"informe de obra.datos", "INFORM~1.DAT"},
        {"sin extension larga", "SINEXT~1"},
        {".perfil", "PERFIL~1"},
        {"a+b;c.html", "A_B_C~1.HTM"},
        {"planta.baja.dwg", "PLANTA~1.DWG"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(corto(c.nombre), c.corto) << c.nombre;
        EXPECT_EQ(largo(c.corto), c.nombre) << c.corto;
    }
    EXPECT_EQ(largo("inform~1.dat"), "informe de obra.datos");   // case ignored
    EXPECT_EQ(corto("no existe.txt"), "<ninguno>");
    EXPECT_EQ(largo("NOEXIS~1.TXT"), "<ninguno>");
}

TEST_F(NombresCortos, MuchosNombresDelMismoPrincipio)
{
    for (int i = 0; i < 12; i++) fichero("documento" + std::to_string(100 + i) + ".txt");
    EXPECT_EQ(corto("documento100.txt"), "DOCUME~1.TXT");
    EXPECT_EQ(corto("documento108.txt"), "DOCUME~9.TXT");
    EXPECT_EQ(corto("documento109.txt"), "DOCUM~10.TXT");   // the number takes a letter
    EXPECT_EQ(largo("DOCUM~11.TXT"), "documento110.txt");

    char r[8];
    EXPECT_EQ(plat_nombre_corto(dir_.c_str(), "documento100.txt", r, sizeof r), -1);   // no room
    EXPECT_STREQ(r, "");
}

}  // namespace
