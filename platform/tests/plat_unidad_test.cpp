// Suite paths to Linux paths and back, on a real drive tree.
#include "plat_unidad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "prueba_unidad.h"

namespace fs = std::filesystem;

namespace {

// The fixture object is built anew for every test, so each one starts from its own u. The expected
// strings repeat the exact spelling of the names created in SetUp, so a name added here in another
// case can change what a lookup finds.
class RutaSistema : public ::testing::Test {
protected:
    void SetUp() override {
        // Names on disk in any case, some with OEM letters (UTF-8 on disk).
        fs::create_directories(u.en("Obras"));
        UnidadPrueba::escribe(u.en("Obras/Casa.q8e"), "x");
        // The literals are split because a hex escape swallows every hex digit after it: in
        // "\xB1and" the a would join the escape.
        fs::create_directories(u.en("\xC3\xB1" "and\xC3\xBA"));   // "ñandú"
        fs::create_directories(u.raiz() / "D" / "a" / "B");
    }
    // A refusal is reported here together with the path, but the test goes on. ASSERT cannot be
    // used in a function that returns a value, because it leaves with a bare return.
    std::string sistema(const char *ruta) {
        char r[VELK_MAX_PATH];
        EXPECT_EQ(plat_ruta_sistema(ruta, r, sizeof r), 0) << ruta;
        return r;
    }
    // Plain concatenation, so the rest must bring its own leading slash.
    std::string R(const std::string &resto) { return u.raiz().string() + resto; }

    UnidadPrueba u;
};

TEST_F(RutaSistema, MapsEveryFormOfSuitePath)
{
    // A component found on disk takes the disk's spelling, and a missing one keeps what was typed,
    // as does everything below it: OBRAS under the missing NUEVO does not become Obras. A ".."
    // that stays inside the drive is written through, not folded, while one that would climb above
    // the root is dropped. "D:\A\..\..\..\A\B" thus keeps its first ".." and loses the other two,
    // giving /D/a/../a/B.
    struct { const char *ruta; std::string esperado; } casos[] = {
        {"\\usr\\VELK\\X", R("/C/usr/VELK/X")},
        {"/usr/VELK/X", R("/C/usr/VELK/X")},
        {"\\usr/VELK\\X", R("/C/usr/VELK/X")},
        {"\\USR\\velk\\bralden\\ERRORES.LST", R("/C/usr/VELK/BRALDEN/ERRORES.LST")},
        {"C:\\OBRAS\\CASA.Q8E", R("/C/Obras/Casa.q8e")},
        {"c:/obras/casa.q8e", R("/C/Obras/Casa.q8e")},
        {"D:\\A\\B", R("/D/a/B")},
        {"d:/a/b", R("/D/a/B")},
        {"C:OBRAS\\X", R("/C/Obras/X")},                 // drive-relative: from the root
        {"C:", R("/C")},
        {"\\", R("/C")},
        {"\\\\usr\\\\VELK", R("/C/usr/VELK")},          // repeated separators
        {"\\usr\\VELK\\", R("/C/usr/VELK/")},
        {"\\NUEVO\\OBRAS\\F.DAT", R("/C/NUEVO/OBRAS/F.DAT")},  // missing: spelling kept
        {"\\OBRAS\\CASA.Q8E\\X", R("/C/Obras/Casa.q8e/X")},    // below a file
        {"\\usr\\..\\OBRAS\\.\\casa.q8e", R("/C/usr/../Obras/./Casa.q8e")},
        {"\\..\\..\\ETC\\X", R("/C/ETC/X")},               // ".." stops at the root
        {"D:\\A\\..\\..\\..\\A\\B", R("/D/a/../a/B")},
        {"C:..\\USR", R("/C/usr")},
        {"\\\xA5" "AND\xE9", R("/C/\xC3\xB1" "and\xC3\xBA")},     // OEM "ÑANDÚ" finds "ñandú"
        {"\\\xA5" "U\\X", R("/C/\xC3\x91" "U/X")},                // OEM converted when missing
        {"", ""},
    };
    for (const auto &c : casos) EXPECT_EQ(sistema(c.ruta), c.esperado) << c.ruta;
}

TEST_F(RutaSistema, RelativePathsStayRelativeToTheWorkingDirectory)
{
    char previo[4096];
    ASSERT_NE(::getcwd(previo, sizeof previo), nullptr);
    // The working directory belongs to the whole process, so the four results are gathered first
    // and compared only after going back. An ASSERT failing in between would leave later tests
    // running in this tree.
    ASSERT_EQ(::chdir(u.actual().c_str()), 0);
    std::string a = sistema("obras\\CASA.Q8E");
    std::string b = sistema("OBRAS\\..\\USR\\NADA");
    std::string c = sistema("NADA/OBRAS");
    // With no drive or leading separator there is no root to stop at, so both ".." survive, unlike
    // in the table of the test before.
    std::string d = sistema("..\\..\\VELKNADA");          // may leave the working directory (a name nothing there holds)
    ASSERT_EQ(::chdir(previo), 0);
    EXPECT_EQ(a, "Obras/Casa.q8e");
    EXPECT_EQ(b, "Obras/../usr/NADA");
    EXPECT_EQ(c, "NADA/OBRAS");
    EXPECT_EQ(d, "../../VELKNADA");
}

TEST_F(RutaSistema, SettingsChooseTheDrives)
{
    {
        // Each setting is confined to its block: the second block already counts on C being
        // current again. The lower-case letter must come back as 'D'.
        EntornoPrueba v("VELK_UNIDAD", "d");
        EXPECT_EQ(plat_unidad_actual(), 'D');
        EXPECT_EQ(sistema("\\A\\B\\F"), R("/D/a/B/F"));
    }
    fs::path otra = u.raiz() / "otra";
    fs::create_directories(otra / "Sub");
    {
        // The folder is given with a trailing slash, and the expected path still has a single one
        // before Sub.
        EntornoPrueba v("VELK_UNIDAD_E", (otra.string() + "/").c_str());
        EXPECT_EQ(sistema("e:\\SUB\\F"), otra.string() + "/Sub/F");
        EXPECT_EQ(sistema("\\SUB"), R("/C/SUB"));       // the current drive is still C
    }
    {
        EntornoPrueba v("VELK_UNIDAD", "7");             // no letter: the default drive
        EXPECT_EQ(plat_unidad_actual(), 'C');
    }
}

TEST_F(RutaSistema, DriveFolderDefaults)
{
    char r[VELK_MAX_PATH];
    // Null here for the whole test, so that the folder has to come from HOME, or from /tmp/velk
    // when HOME is null too.
    EntornoPrueba raiz("VELK_RAIZ", nullptr);
    {
        EntornoPrueba home("HOME", "/casa/yo/");
        ASSERT_EQ(plat_carpeta_unidad('c', r, sizeof r), 0);
        EXPECT_STREQ(r, "/casa/yo/.velk/C");
    }
    {
        EntornoPrueba home("HOME", nullptr);
        ASSERT_EQ(plat_carpeta_unidad('Z', r, sizeof r), 0);
        EXPECT_STREQ(r, "/tmp/velk/Z");
    }
    // The buffer still holds the folder of Z from the block above, so the empty string proves that
    // a refused letter clears it.
    EXPECT_EQ(plat_carpeta_unidad('1', r, sizeof r), -1);
    EXPECT_STREQ(r, "");
}

TEST_F(RutaSistema, RefusesAResultThatDoesNotFit)
{
    std::string esperado = R("/C/usr/VELK/X");
    // Filled with '#' so that a terminator at the front can only have been written by the call.
    std::string r(esperado.size() + 1, '#');
    // One byte short: the text would fit but its terminator would not. The same call with one byte
    // more succeeds.
    EXPECT_EQ(plat_ruta_sistema("\\usr\\VELK\\X", r.data(), esperado.size()), -1);
    EXPECT_EQ(r[0], '\0');
    EXPECT_EQ(plat_ruta_sistema("\\usr\\VELK\\X", r.data(), esperado.size() + 1), 0);
    EXPECT_EQ(std::string(r.c_str()), esperado);

    // The 300 letters must exceed VELK_MAX_PATH once converted, so raising that constant may call
    // for a longer name.
    std::string largo = "\\" + std::string(300, 'A');
    char corto[VELK_MAX_PATH];
    EXPECT_EQ(plat_ruta_sistema(largo.c_str(), corto, sizeof corto), -1);
    EXPECT_STREQ(corto, "");
    EXPECT_EQ(plat_ruta_sistema(nullptr, corto, sizeof corto), -1);
}

TEST_F(RutaSistema, SuiteFormIsTheInverseUnderDriveFolders)
{
    // A null expectation means that the path has no drive form: the whole system path comes back
    // with only its slashes turned, as computed in the loop.
    struct { std::string sistema; const char *esperado; } casos[] = {
        {R("/C/usr/VELK/X"), "C:\\usr\\VELK\\X"},
        {R("/C"), "C:\\"},
        {R("/C/"), "C:\\"},
        {R("/D/a/B"), "D:\\a\\B"},
        {R("/C/\xC3\xB1" "and\xC3\xBA"), "C:\\\xA4" "and\xA3"},  // UTF-8 to OEM
        {R("/CC/x"), nullptr},                             // not a drive folder
        {"/tmp/x/y", "\\tmp\\x\\y"},
    };
    for (const auto &c : casos) {
        char r[VELK_MAX_PATH];
        ASSERT_EQ(plat_ruta_suite(c.sistema.c_str(), r, sizeof r), 0) << c.sistema;
        std::string esperado = c.esperado ? c.esperado : c.sistema;
        if (!c.esperado)
            for (char &ch : esperado) if (ch == '/') ch = '\\';
        EXPECT_EQ(std::string(r), esperado) << c.sistema;
    }
    // There and back for a path on disk.
    char suite[VELK_MAX_PATH], vuelta[VELK_MAX_PATH];
    ASSERT_EQ(plat_ruta_suite(u.en("Obras/Casa.q8e").c_str(), suite, sizeof suite), 0);
    ASSERT_EQ(plat_ruta_sistema(suite, vuelta, sizeof vuelta), 0);
    EXPECT_EQ(std::string(vuelta), u.en("Obras/Casa.q8e").string());

    char pequenyo[4];
    EXPECT_EQ(plat_ruta_suite(R("/C/usr").c_str(), pequenyo, sizeof pequenyo), -1);
    EXPECT_STREQ(pequenyo, "");
}

}  // namespace

// A short alias that a directory scan lists opens the long name it stands for.
TEST(RutaSistemaAlias, AliasDeNombreLargo)
{
    UnidadPrueba u;
    // The alias is built from the first six letters of the name and the first three of the
    // extension: INFORME DE OBRA.DATOS gives INFORM~1.DAT.
    UnidadPrueba::escribe(u.en("usr/VELK/INFORME DE OBRA.DATOS"), "x");
    char ruta[1024];
    ASSERT_EQ(plat_ruta_sistema("\\usr\\VELK\\INFORM~1.DAT", ruta, sizeof ruta), 0);
    EXPECT_EQ(fs::path(ruta), u.en("usr/VELK/INFORME DE OBRA.DATOS"));
    // An alias that nothing stands for keeps its spelling.
    ASSERT_EQ(plat_ruta_sistema("\\usr\\VELK\\OTRO~1.DAT", ruta, sizeof ruta), 0);
    EXPECT_EQ(fs::path(ruta), u.en("usr/VELK/OTRO~1.DAT"));
}
