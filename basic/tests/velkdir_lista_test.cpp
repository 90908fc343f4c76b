// Tests of file lists and directory scans on a throw-away drive: the
// extension filter as a table, a directory scanned by extension and whole,
// names that are no 8.3 names and names holding "#", a tree with a symbolic
// link back to its root, and deleting and renaming by pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkdir_lista.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> nombres(const vdir_lista_ficheros_t &l)
{
    std::vector<std::string> r;
    for (int32_t i = 0; i < l.numero; i++) r.push_back(l.lista[i]);
    return r;
}

typedef std::vector<std::string> Nombres;

// The placeholder catalog is the current one: a name holding a token would
// expand to its text.
class Listas : public PruebaCatalogoActual {
protected:
    void fichero(const std::string &relativa, const std::string &contenido = "x")
    {
        UnidadPrueba::escribe(unidad.en(relativa), contenido);
    }
    void carpeta(const std::string &relativa) { fs::create_directories(unidad.en(relativa)); }
    vdir_lista_ficheros_t ficheros_ = {}, directorios_ = {};
};

// ---------------------------------------------------------------- the filter

TEST(FiltroDeExtension, Casos)
{
    struct Caso {
        const char *nombre, *ext;
        bool coincide;
    } casos[] = {
        {"A.DAT", "DAT", true},   {"a.dat", "DAT", true},   {"A.DAT", "dat", true},
        {"A.DAT", "D?T", true},   {"A.DXT", "D?T", true},   {"A.DATA", "D?T", false},
        {"A.DA", "D?T", false},   {"A.TXT", "DAT", false},  {"A", "*", true},
        {"A.DAT", "*", true},     {"A.DAT", "*.X", true},   {"A", "", true},
        {"A.DAT", "", false},     {"A", "DAT", false},      {"X.Y.DAT", "DAT", true},
        {".PERFIL", "PERFIL", true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(vdir_extension_coincide(c.nombre, c.ext), c.coincide ? CIERTO : FALSO)
            << c.nombre << " / " << c.ext;

    // An extension of a single point is a failed check, then no extension.
    plat_caja_reinicia();
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(vdir_extension_coincide("A.", "DAT"), FALSO);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("strlen(extFich) > 1"), std::string::npos);
    plat_caja_reinicia();
}

// ---------------------------------------------------------------- scans

TEST_F(Listas, DirectorioPorExtension)
{
    for (const char *n : {"DATOS/B.DAT", "DATOS/a.dat", "DATOS/C.TXT", "DATOS/SINEXT"}) fichero(n);
    for (const char *n : {"DATOS/SUB", "DATOS/Z.DAT", "DATOS/.OCULTO", "DATOS/a.txt.d"}) carpeta(n);

    vdir_lista_ficheros_en("C:", "\\DATOS", "DAT", "*", &ficheros_, &directorios_);
    EXPECT_EQ(nombres(ficheros_), (Nombres{"a.dat", "B.DAT"}));
    EXPECT_EQ(nombres(directorios_), (Nombres{"Z.DAT"}));   // directories are filtered too
    EXPECT_STREQ(ficheros_.directorio, "C:\\DATOS");
    EXPECT_STREQ(directorios_.directorio, "C:\\DATOS");

    // The whole directory: files filtered, directories not, no point names.
    vdir_lista_todo("/DATOS/", "*", &ficheros_, &directorios_);
    EXPECT_EQ(nombres(ficheros_), (Nombres{"a.dat", "B.DAT", "C.TXT", "SINEXT"}));
    EXPECT_EQ(nombres(directorios_), (Nombres{"a.txt.d", "SUB", "Z.DAT"}));
    EXPECT_STREQ(ficheros_.directorio, "\\DATOS");

    vdir_lista_ficheros("\\DATOS", "", "*", &ficheros_, NULL);   // only names without extension
    EXPECT_EQ(nombres(ficheros_), (Nombres{"SINEXT"}));

    vdir_lista_directorios("\\DATOS", "D?T", &directorios_);
    EXPECT_EQ(nombres(directorios_), (Nombres{"Z.DAT"}));

    // A full pattern, unfiltered, with no directory recorded.
    vdir_lista_patron("\\DATOS\\?.*", &ficheros_);
    EXPECT_EQ(nombres(ficheros_), (Nombres{"a.dat", "B.DAT", "C.TXT"}));
    EXPECT_STREQ(ficheros_.directorio, "");

    // Nothing found, or no directory at all: empty lists.
    vdir_lista_ficheros("\\DATOS", "Q8E", "*", &ficheros_, &directorios_);
    EXPECT_EQ(ficheros_.numero, 0);
    EXPECT_EQ(ficheros_.lista, nullptr);
    vdir_lista_todo("\\NOHAY", "*", &ficheros_, &directorios_);
    EXPECT_EQ(ficheros_.numero, 0);
    EXPECT_EQ(directorios_.numero, 0);

    vdir_libera_lista(&ficheros_);
    vdir_libera_lista(&directorios_);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Whether a pattern matches a file: directories that match do not count.
TEST_F(Listas, HayFicherosSoloCuandoUnFicheroCoincide)
{
    fichero("DATOS/B.DAT");
    carpeta("DATOS/Z.FPL");
    EXPECT_TRUE(vdir_hay_ficheros("\\DATOS\\*.DAT"));
    EXPECT_FALSE(vdir_hay_ficheros("\\DATOS\\*.FPL"));   // only a folder
    EXPECT_FALSE(vdir_hay_ficheros("\\NOHAY\\*.*"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Listas, NombresLargosYNombresConAlmohadilla)
{
    fichero("DATOS/informe de obra.datos");
    fichero("DATOS/abcdefghij.dat");
    fichero("DATOS/abcdefghik.dat");
    fichero("DATOS/#800#.DAT");
    fichero("DATOS/N#1.DAT");

    vdir_lista_ficheros("\\DATOS", "*", "*", &ficheros_, NULL);
    EXPECT_EQ(nombres(ficheros_),
              (Nombres{"#800#.DAT", "ABCDEF~1.DAT", "ABCDEF~2.DAT", "INFORM~1.DAT", "N#1.DAT"}));

    // The filter reads the extension of the name as found.
    vdir_lista_ficheros("\\DATOS", "DAT", "*", &ficheros_, NULL);
    EXPECT_EQ(nombres(ficheros_), (Nombres{"#800#.DAT", "ABCDEF~1.DAT", "ABCDEF~2.DAT", "N#1.DAT"}));
    vdir_libera_lista(&ficheros_);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Listas, ArbolConUnEnlaceEnBucle)
{
    fichero("ARBOL/A/X.DAT");
    fichero("ARBOL/B/Z.TXT");
    fichero("ARBOL/B/C/Y.DAT");
    fichero("ARBOL/B/C/W.DAT");
    carpeta("ARBOL/B/C/D");
    fs::create_directory_symlink(unidad.en("ARBOL"), unidad.en("ARBOL/B/BUCLE"));
    fs::create_symlink(unidad.en("ARBOL/A/X.DAT"), unidad.en("ARBOL/A/ENLACE.DAT"));
    fs::create_symlink(unidad.en("ARBOL/A/NADA.DAT"), unidad.en("ARBOL/A/ROTO.DAT"));

    // A one-level scan shows the link to a directory as a directory.
    vdir_lista_todo("\\ARBOL\\B", "*", &ficheros_, &directorios_);
    EXPECT_EQ(nombres(directorios_), (Nombres{"BUCLE", "C"}));
    vdir_libera_lista(&ficheros_);
    vdir_libera_lista(&directorios_);

    // The tree scan does not enter it: the subdirectories of a directory are
    // visited last first, each whole subtree before the next.
    int32_t num = -1;
    vdir_lista_ficheros_t *listas = NULL;
    vdir_lista_recursiva("\\ARBOL", "DAT", &num, &listas);
    ASSERT_EQ(num, 2);
    EXPECT_STREQ(listas[0].directorio, "\\ARBOL\\B\\C");
    EXPECT_EQ(nombres(listas[0]), (Nombres{"W.DAT", "Y.DAT"}));
    EXPECT_STREQ(listas[1].directorio, "\\ARBOL\\A");
    EXPECT_EQ(nombres(listas[1]), (Nombres{"ENLACE.DAT", "X.DAT"}));   // the broken link is left out
    vdir_libera_listas(num, listas);

    // Only the deepest directory holds matching files: one list.
    fichero("HONDO/1/2/3/F.Q8E");
    vdir_lista_recursiva("\\HONDO", "Q8E", &num, &listas);
    ASSERT_EQ(num, 1);
    EXPECT_STREQ(listas[0].directorio, "\\HONDO\\1\\2\\3");
    vdir_libera_listas(num, listas);

    // Nothing at all.
    vdir_lista_recursiva("\\NOHAY", "*", &num, &listas);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(listas, nullptr);
    vdir_libera_listas(num, listas);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Listas, ListasMalFormadas)
{
    vdir_lista_ficheros_t mal = {};
    mal.numero = 2;   // names counted, no array
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_libera_lista(&mal);
    EXPECT_EQ(mal.numero, 0);

    vdir_lista_ficheros_t lista = {};
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_libera_listas(1, NULL);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_libera_listas(0, &lista);   // no lists and an array: reported, left alone
    ASSERT_EQ(plat_caja_num_mostradas(), 3);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("lista->lista != NULL"), std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("ficheros != NULL"), std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(2)->texto).find("ficheros == NULL"), std::string::npos);
}

// ---------------------------------------------------------------- deleting and renaming

TEST_F(Listas, BorrarPorPatron)
{
    fichero("TRABAJO/A.TMP");
    fichero("TRABAJO/b.tmp");
    fichero("TRABAJO/C.DAT");
    carpeta("TRABAJO/D.TMP");
    vdir_borra_patron("\\TRABAJO\\*.TMP");
    EXPECT_FALSE(fs::exists(unidad.en("TRABAJO/A.TMP")));
    EXPECT_FALSE(fs::exists(unidad.en("TRABAJO/b.tmp")));
    EXPECT_TRUE(fs::exists(unidad.en("TRABAJO/C.DAT")));
    EXPECT_TRUE(fs::is_directory(unidad.en("TRABAJO/D.TMP")));
    vdir_borra_patron("\\NOHAY\\*.*");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Listas, CambiarExtensionSinPerderElDestino)
{
    fichero("COPIA/A.DAT", "nuevo A");
    fichero("COPIA/B.DAT", "nuevo B");
    fichero("COPIA/A.BAK", "viejo A");
    fichero("COPIA/N.TXT", "otro");
    vdir_cambia_extension_ficheros("\\COPIA", ".DAT", "BAK");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("COPIA/A.BAK")), "nuevo A");   // replaced
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("COPIA/B.BAK")), "nuevo B");
    EXPECT_FALSE(fs::exists(unidad.en("COPIA/A.DAT")));
    EXPECT_FALSE(fs::exists(unidad.en("COPIA/B.DAT")));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("COPIA/N.TXT")), "otro");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // To the same extension in another case: the file is its own target and
    // stays as it was.
    vdir_cambia_extension_ficheros("\\COPIA", "bak", "bak");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("COPIA/A.BAK")), "nuevo A");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A rename that fails is a failed check and loses nothing.
    fichero("COPIA/C.DAT", "nuevo C");
    carpeta("COPIA/C.BAK/DENTRO");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_cambia_extension_ficheros("\\COPIA", "DAT", "BAK");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("COPIA/C.DAT")), "nuevo C");
    EXPECT_TRUE(fs::is_directory(unidad.en("COPIA/C.BAK/DENTRO")));
}

}  // namespace
