// TESSIK loaded as the uninstaller loads it (dlopen, the two plain exports
// by name) on a test drive with the Windows folder set: the installation's
// two trees emptied and kept, GAVRIN's program and the library's file
// deleted, the settings file deleted by the second export; a link inside a
// tree never followed (the folder it names keeps its files), a link in
// place of a tree not emptied, 200 levels of nesting; settings that name no
// drive, a drive that does not exist, an empty line or no file at all:
// nothing touched, 0 answered.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"

namespace fs = std::filesystem;

namespace {

typedef int (*exportacion_t)(void);

class Tessik : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        biblioteca_ = dlopen(TESSIK_SO, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(biblioteca_, nullptr) << dlerror();
        inicio_ = reinterpret_cast<exportacion_t>(dlsym(biblioteca_, "UninstInitialize"));
        fin_ = reinterpret_cast<exportacion_t>(dlsym(biblioteca_, "UninstUnInitialize"));
        ASSERT_NE(inicio_, nullptr);
        ASSERT_NE(fin_, nullptr);
        entorno_.pon("VELK_WINDOWS", "C:\\WINDOWS");
        fs::create_directories(unidad.en("WINDOWS"));
        // the installation: two trees with files and folders, the program,
        // the library, one more file of the folder
        g_ = unidad.en("gavrin");
        for (const char *f : {"USR/VELK/BRALDEN/ERRORES.LST", "USR/VELK/Q8W/DATOS/EJEMPLO.Q8E", "USR/a.txt", "CAD/planos/P1.DXF",
                              "CAD/b.txt", "GAVRIN.EXE", "TESSIK.DLL", "LEEME.TXT"})
            UnidadPrueba::escribe(g_ / f, "x");
        std::string hondo = "USR/hondo";
        for (int k = 0; k < 200; k++) hondo += "/n";
        UnidadPrueba::escribe(g_ / hondo / "ultimo.txt", "x");
        // a folder outside the drive that a link inside USR names
        fuera_ = fs::path(unidad.en("")).parent_path() / "fuera";
        UnidadPrueba::escribe(fuera_ / "ajeno.txt", "de otro");
        fs::create_directory_symlink(fuera_, g_ / "USR" / "enlace");
        fs::create_symlink(fuera_ / "ajeno.txt", g_ / "CAD" / "enlace.txt");
    }
    void TearDown() override
    {
        if (biblioteca_ != nullptr) dlclose(biblioteca_);
        PruebaRegistro::TearDown();
    }
    void ini(const std::string &texto) { UnidadPrueba::escribe(unidad.en("WINDOWS/gavrin.ini"), texto); }
    static bool vacia(const fs::path &p) { return fs::is_directory(p) && fs::is_empty(p); }
    std::vector<std::string> todo() const
    {
        std::vector<std::string> v;
        for (const auto &e : fs::recursive_directory_iterator(g_)) v.push_back(e.path().string());
        return v;
    }

    void *biblioteca_ = nullptr;
    exportacion_t inicio_ = nullptr, fin_ = nullptr;
    EntornoPrueba entorno_;
    fs::path g_, fuera_;
};

TEST_F(Tessik, VaciaLosArbolesYBorraElProgramaLaBibliotecaYLosAjustes)
{
    ini("C:\\gavrin");
    EXPECT_EQ(inicio_(), 0);
    EXPECT_TRUE(vacia(g_ / "USR"));
    EXPECT_TRUE(vacia(g_ / "CAD"));
    EXPECT_FALSE(fs::exists(g_ / "GAVRIN.EXE"));
    EXPECT_FALSE(fs::exists(g_ / "TESSIK.DLL"));
    EXPECT_TRUE(fs::exists(g_ / "LEEME.TXT"));   // no file of the trees nor of the list
    // the links went as links: what they named is whole
    EXPECT_EQ(UnidadPrueba::lee(fuera_ / "ajeno.txt"), "de otro");
    EXPECT_TRUE(fs::exists(unidad.en("WINDOWS/gavrin.ini")));
    EXPECT_EQ(fin_(), 0);
    EXPECT_FALSE(fs::exists(unidad.en("WINDOWS/gavrin.ini")));
    // called again with nothing left: nothing to do, 0
    EXPECT_EQ(inicio_(), 0);
    EXPECT_EQ(fin_(), 0);
}

// This system's program and library names go the same way.
TEST_F(Tessik, BorraElProgramaConElNombreDeEsteSistema)
{
    fs::remove(g_ / "GAVRIN.EXE");
    UnidadPrueba::escribe(g_ / "gavrin", "x");
    UnidadPrueba::escribe(g_ / fs::path(TESSIK_SO).filename(), "x");
    ini("C:\\gavrin\r\n");
    EXPECT_EQ(inicio_(), 0);
    EXPECT_FALSE(fs::exists(g_ / "gavrin"));
    EXPECT_FALSE(fs::exists(g_ / fs::path(TESSIK_SO).filename()));
    EXPECT_TRUE(vacia(g_ / "USR"));
}

// A link in place of a tree is not a tree of the installation: what it
// names keeps its files.
TEST_F(Tessik, UnEnlaceEnLugarDeUnArbolNoSeSigue)
{
    fs::remove_all(g_ / "CAD");
    fs::create_directory_symlink(fuera_, g_ / "CAD");
    ini("C:\\gavrin");
    EXPECT_EQ(inicio_(), 0);
    EXPECT_EQ(UnidadPrueba::lee(fuera_ / "ajeno.txt"), "de otro");
    EXPECT_TRUE(fs::is_symlink(g_ / "CAD"));
    EXPECT_TRUE(vacia(g_ / "USR"));
    EXPECT_NE(registro().find("no es una carpeta"), std::string::npos) << registro();
}

// Settings that name no drive, or a drive that is not there: nothing is
// deleted, a line says why, 0.
TEST_F(Tessik, AjustesQueNoNombranUnaUnidadNoBorranNada)
{
    const std::vector<std::string> antes = todo();
    for (const std::string &v : {std::string("c:\\gavrin"), std::string("1:\\x"), std::string(""), std::string("\r\n"),
                                 std::string("Q:\\gavrin")}) {
        SCOPED_TRACE(v);
        fs::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        fs::remove(unidad.en("usr/VELK/BRALDEN/ERRORES.LST"));
        ini(v);
        EXPECT_EQ(inicio_(), 0);
        EXPECT_EQ(todo(), antes);
        EXPECT_NE(registro().find("no se borra nada"), std::string::npos) << registro();
    }
    // the settings file is still deleted by the second export
    EXPECT_EQ(fin_(), 0);
    EXPECT_FALSE(fs::exists(unidad.en("WINDOWS/gavrin.ini")));
}

// Without the settings file both exports do nothing and answer 0.
TEST_F(Tessik, SinAjustesNoHaceNada)
{
    const std::vector<std::string> antes = todo();
    EXPECT_EQ(inicio_(), 0);
    EXPECT_EQ(fin_(), 0);
    EXPECT_EQ(todo(), antes);
}

}  // namespace
