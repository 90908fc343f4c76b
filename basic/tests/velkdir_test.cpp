// Tests of paths, file names and directories: validation and splitting as
// one table, derived names as another, the system form on a throw-away
// drive, and the file and directory operations with their messages.  Each
// test reads the international settings as a program's start-up does, so a
// warning's box shows the environment catalog's text filled in.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/statvfs.h>
#include <unistd.h>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

// Exercises path validation and splitting, derived names, the mapping of drive paths to host
// paths, and the file and directory operations that rest on that mapping. Tables drive the text
// functions; the operations work in a temporary drive folder, and their effects are often checked
// directly through std::filesystem. Message boxes are treated as a further output: tests count
// them, compare their text, and queue an answer before a call that is expected to fail a check.
// Returned strings pass through toma, which records a failure on null and hands the pointer to
// prueba_toma.
std::string toma(char *s)
{
    EXPECT_NE(s, nullptr);
    return prueba_toma(s);
}

class Directorios : public PruebaArranque {};

// ---------------------------------------------------------------- validation

struct CasoRuta {
    const char *ruta;
    bool valida;
    // Expected empty for an invalid path, because the analysis clears its outputs when it refuses.
    const char *unidad, *dir, *nombre, *ext;
    uint16_t aviso;        // catalog text of the warning shown with avisar, 0 none
    // Often just the offending part: the eleven-letter folder LARGONOMBRE is named alone, while a
    // doubled separator names the whole path and a blank names the rest from that component on.
    const char *argumento; // what the warning names
};

// Names hold up to eight characters and extensions up to three, so .TXTX is refused. Device names
// are refused in any case, as a folder and with an extension, but only the listed ports count:
// com4 and lpt3 fail, while COM5, lpt9 and COM10 pass. Text 886 goes with a doubled separator, 885
// with a bad character or drive, and 1385 with a bad name. Separators come back as they were
// written, mixed or not.
const CasoRuta casos_ruta[] = {
    {"C:\\USR\\VELK\\A.DAT", true, "C:", "\\USR\\VELK\\", "A", "DAT", 0, ""},
    {"/usr/VELK/BRALDEN/ENTORNO", true, "", "/usr/VELK/BRALDEN/", "ENTORNO", "", 0, ""},
    {"\\usr/VELK\\BRALDEN/ENTORNO", true, "", "\\usr/VELK\\BRALDEN/", "ENTORNO", "", 0, ""},
    {"d:obras\\x.q8e", true, "d:", "obras\\", "x", "q8e", 0, ""},
    {"\\usr\\VELK\\", true, "", "\\usr\\VELK\\", "", "", 0, ""},
    {"A.", true, "", "", "A", "", 0, ""},
    {"", true, "", "", "", "", 0, ""},
    {"\\usr\\VELK\\ENTORNO.TXTX", false, "", "", "", "", 1385, "ENTORNO.TXTX"},
    {"\\usr\\LARGONOMBRE\\A.DAT", false, "", "", "", "", 1385, "LARGONOMBRE"},
    {"\\usr\\A.B.C", false, "", "", "", "", 1385, "A.B.C"},
    {"\\usr\\.DAT", false, "", "", "", "", 1385, ".DAT"},
    {"\\usr\\\\VELK\\A", false, "", "", "", "", 886, "\\usr\\\\VELK\\A"},
    {"C:\\\\A", false, "", "", "", "", 886, "C:\\\\A"},
    {"1:\\A.DAT", false, "", "", "", "", 885, "1:"},
    {"\\usr\\MI OBRA\\A", false, "", "", "", "", 885, "MI OBRA\\A"},
    {"\\usr\\A*.DAT", false, "", "", "", "", 885, "A*.DAT"},
    {"\\DATOS\\LPT1.TXT", false, "", "", "", "", 1385, "LPT1.TXT"},
    {"con", false, "", "", "", "", 1385, "con"},
    {"\\X\\Aux.dat", false, "", "", "", "", 1385, "Aux.dat"},
    {"\\X\\nul\\A.DAT", false, "", "", "", "", 1385, "nul"},
    {"\\X\\COM1.DAT", false, "", "", "", "", 1385, "COM1.DAT"},
    {"\\X\\com4", false, "", "", "", "", 1385, "com4"},
    {"\\X\\lpt3", false, "", "", "", "", 1385, "lpt3"},
    {"\\X\\COM5.DAT", true, "", "\\X\\", "COM5", "DAT", 0, ""},
    {"\\X\\COM5", true, "", "\\X\\", "COM5", "", 0, ""},
    {"\\X\\lpt9", true, "", "\\X\\", "lpt9", "", 0, ""},
    {"\\X\\clock$", false, "", "", "", "", 1385, "clock$"},
    {"\\X\\COM10.DAT", true, "", "\\X\\", "COM10", "DAT", 0, ""},
    {"\\X\\CONSOLA.DAT", true, "", "\\X\\", "CONSOLA", "DAT", 0, ""},
    {"\\X\\$&#~%'()\\-_@^{}!.$$$", true, "", "\\X\\$&#~%'()\\", "-_@^{}!", "$$$", 0, ""},
};

TEST_F(Directorios, ValidacionYPartesDeRutas)
{
    for (const CasoRuta &c : casos_ruta) {
        SCOPED_TRACE(c.ruta);
        // The "?" makes an output that was never written differ from an expected empty string.
        char unidad[VDIR_MAX_UNIDAD] = "?", dir[VELK_MAX_PATH] = "?";
        char nombre[VDIR_MAX_NOMBRE] = "?", ext[VDIR_MAX_EXT] = "?";

        plat_caja_reinicia();
        // With FALSO the refusal must be silent. The count is therefore still 0 when the same path
        // is tried again with CIERTO, which must show exactly one box for an invalid row.
        EXPECT_EQ(vdir_analiza_ruta(c.ruta, unidad, dir, nombre, ext, FALSO), c.valida ? CIERTO : FALSO);
        EXPECT_EQ(plat_caja_num_mostradas(), 0);
        EXPECT_STREQ(unidad, c.unidad);
        EXPECT_STREQ(dir, c.dir);
        EXPECT_STREQ(nombre, c.nombre);
        EXPECT_STREQ(ext, c.ext);

        EXPECT_EQ(vdir_ruta_valida(c.ruta, CIERTO), c.valida ? CIERTO : FALSO);
        if (c.aviso == 0) {
            EXPECT_EQ(plat_caja_num_mostradas(), 0);
        } else {
            // ASSERT, because the next line reads box 0 and needs it to exist.
            ASSERT_EQ(plat_caja_num_mostradas(), 1);
            EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(c.aviso, c.argumento));
        }
    }
    EXPECT_EQ(vdir_ruta_valida(nullptr, CIERTO), FALSO);
}

TEST_F(Directorios, RutaDemasiadoLargaEsFalloDeComprobacion)
{
    std::string ruta;
    // 28 components of 9 characters make 252, and the 7 of "\AB.DAT" bring it to 259, the longest
    // text that fits VELK_MAX_PATH with its terminator.
    for (int i = 0; i < 28; i++) ruta += "\\ABCDEFGH";
    ruta += "\\AB.DAT";                       // 259 characters in all
    ASSERT_EQ(ruta.size(), static_cast<size_t>(VELK_MAX_PATH - 1));
    EXPECT_EQ(vdir_ruta_valida(ruta.c_str(), CIERTO), CIERTO);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    ruta += "T";                              // 260: refused after Ignore
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    char dir[VELK_MAX_PATH] = "?";
    // Parts that are not wanted may be passed as null. The one requested is emptied, not left with
    // its "?".
    EXPECT_EQ(vdir_analiza_ruta(ruta.c_str(), nullptr, dir, nullptr, nullptr, CIERTO), FALSO);
    EXPECT_STREQ(dir, "");
    EXPECT_NE(prueba_cajas().find("longit < _MAX_PATH"), std::string::npos);
}

TEST_F(Directorios, NombresSueltos)
{
    // An array and not a literal, since the function trims the trailing blanks in place.
    char n[] = "OBRA   ";
    EXPECT_EQ(vdir_nombre_base_valido(n), CIERTO);
    EXPECT_STREQ(n, "OBRA");                  // blanks gone from the caller's buffer
    char largo[] = "NUEVEXXXX";
    EXPECT_EQ(vdir_nombre_base_valido(largo), FALSO);
    // Trimming leaves nothing, and an empty base name is invalid.
    char vacio[] = "   ";
    EXPECT_EQ(vdir_nombre_base_valido(vacio), FALSO);
    char prn[] = "Prn";
    EXPECT_EQ(vdir_nombre_base_valido(prn), FALSO);
    char com1[] = "COM1", com5[] = "COM5";   // only the systems' own ports are devices
    EXPECT_EQ(vdir_nombre_base_valido(com1), FALSO);
    EXPECT_EQ(vdir_nombre_base_valido(com5), CIERTO);

    char nombre[VDIR_MAX_NOMBRE], ext[VDIR_MAX_EXT];
    EXPECT_EQ(vdir_nombre_con_extension_valido("PLANTA.Q8E", nombre, ext), CIERTO);
    EXPECT_STREQ(nombre, "PLANTA");
    EXPECT_STREQ(ext, "Q8E");
    // Nine letters before the point, one too many. The name from the previous call must not
    // survive in the buffer.
    EXPECT_EQ(vdir_nombre_con_extension_valido("ABCDEFGHI.A", nombre, ext), FALSO);
    EXPECT_STREQ(nombre, "");
    // An empty full name is refused, although an empty extension on its own is accepted.
    EXPECT_EQ(vdir_nombre_con_extension_valido("", nullptr, nullptr), FALSO);
    EXPECT_EQ(vdir_extension_valida(""), CIERTO);
    EXPECT_EQ(vdir_extension_valida("ABCD"), FALSO);
    EXPECT_EQ(vdir_caracter_valido(' '), FALSO);
    EXPECT_EQ(vdir_caracter_valido('~'), CIERTO);
    EXPECT_EQ(vdir_caracter_valido('\0'), FALSO);
    EXPECT_EQ(vdir_caracteres_validos("\xA4"), FALSO);
}

TEST_F(Directorios, NormalizaNombre)
{
    // The result has exactly longitud characters. "mi obra" has seven, so at 8 it gains a final A
    // and at 3 it is cut to MIA. Characters that cannot stand in a name are replaced, not dropped:
    // a blank gives A, a quote gives O. Bytes 0xA4 and 0xA5 both end as 0xA5.
    struct {
        const char *texto;
        int longitud;
        const char *esperado;
    } casos[] = {
        {"mi obra", 8, "MIAOBRAA"},
        {"mi obra", 3, "MIA"},
        {"\"x\"", 4, "OXOA"},
        {"\xA0\xA1\xA2\xA3\xA4\xA5", 6, "AIOU\xA5\xA5"},
        {"a*b", 3, "A\xAA" "B"},
        {"\x87z", 2, "\x87Z"},
        {"", 0, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        char buf[16];
        // Filled with X so that a missing terminator shows up as extra characters in the
        // comparison.
        memset(buf, 'X', sizeof buf);
        vdir_normaliza_nombre(c.texto, buf, c.longitud);
        EXPECT_STREQ(buf, c.esperado);
    }
}

// ---------------------------------------------------------------- derived names

TEST_F(Directorios, NombresDerivados)
{
    using F = std::function<char *(const char *)>;
    // The number given to vdir_componentes_ruta is a sum of bits: 1 drive, 2 directory, 4 name, 8
    // extension. So 12 gives "B.DAT", 7 gives everything but the extension, and 15 the whole path.
    struct {
        const char *que;
        // Lambdas fix the second argument, which lets functions of one and two parameters share
        // the table.
        F f;
        // Edge cases worth keeping: the base name stops at the first point, so B.C.D gives B; a
        // three-letter extension has its last letter replaced by the dollar, while a shorter one
        // has it appended. For a network path vdir_unidad_de_ruta turns slashes into backslashes,
        // but vdir_sin_unidad keeps the separators of the remainder.
        const char *entrada, *esperado;
    } casos[] = {
        {"cambia_extension", [](const char *r) { return vdir_cambia_extension(r, "TXT"); }, "C:\\A\\B.DAT", "C:\\A\\B.TXT"},
        {"cambia_extension", [](const char *r) { return vdir_cambia_extension(r, ".TXT"); }, "/usr/x.q8e", "/usr/x.TXT"},
        {"cambia_extension", [](const char *r) { return vdir_cambia_extension(r, "DAT"); }, "C:\\A\\B", "C:\\A\\B.DAT"},
        {"cambia_extension", [](const char *r) { return vdir_cambia_extension(r, ""); }, "\\A\\B.DAT", "\\A\\B"},
        {"ruta_abreviada", vdir_ruta_abreviada, "C:\\USR\\VELK\\OBRA.Q8E", "C:...\\OBRA.Q8E"},
        {"ruta_abreviada", vdir_ruta_abreviada, "/usr/VELK/OBRA", "...\\OBRA"},
        {"nombre_y_extension", vdir_nombre_y_extension, "\\usr\\VELK\\A.DAT", "A.DAT"},
        {"nombre_y_extension", vdir_nombre_y_extension, "D:/usr/B", "B"},
        {"nombre_base", vdir_nombre_base, "C:\\A\\B.C.D", "B"},
        {"nombre_base", vdir_nombre_base, "\\OBRAS\\PLANTA.Q8E", "PLANTA"},
        {"nombre_base", vdir_nombre_base, "PLANTA", "PLANTA"},
        {"directorio", vdir_directorio, "C:\\A\\B.DAT", "C:\\A\\"},
        {"directorio", vdir_directorio, "B.DAT", ""},
        {"directorio", vdir_directorio, "/usr/B.DAT", ""},           // backslashes only
        {"extension_dolar", vdir_extension_dolar, ".Q8E", ".Q8$"},
        {"extension_dolar", vdir_extension_dolar, ".DAT", ".DA$"},
        {"extension_dolar", vdir_extension_dolar, ".C", ".C$"},
        {"extension_dolar", vdir_extension_dolar, "", ".$"},
        {"componentes 1", [](const char *r) { return vdir_componentes_ruta(r, 1); }, "C:\\A\\B.DAT", "C:"},
        {"componentes 2", [](const char *r) { return vdir_componentes_ruta(r, 2); }, "C:\\A\\B.DAT", "\\A\\"},
        {"componentes 12", [](const char *r) { return vdir_componentes_ruta(r, 12); }, "C:\\A\\B.DAT", "B.DAT"},
        {"componentes 7", [](const char *r) { return vdir_componentes_ruta(r, 7); }, "C:/A/B.DAT", "C:/A/B"},
        {"componentes 15", [](const char *r) { return vdir_componentes_ruta(r, 15); }, "C:\\A\\B.DAT", "C:\\A\\B.DAT"},
        {"unidad_de_ruta", vdir_unidad_de_ruta, "D:\\X\\Y.DAT", "D:"},
        {"unidad_de_ruta", vdir_unidad_de_ruta, "\\\\SERVIDOR\\OBRAS\\X\\Y.DAT", "\\\\SERVIDOR\\OBRAS"},
        {"unidad_de_ruta", vdir_unidad_de_ruta, "//SERVIDOR/OBRAS/X/Y.DAT", "\\\\SERVIDOR\\OBRAS"},
        {"unidad_de_ruta", vdir_unidad_de_ruta, "\\X\\Y.DAT", ""},
        {"sin_unidad", vdir_sin_unidad, "\\\\SERVIDOR\\OBRAS\\X\\Y.DAT", "\\X\\Y.DAT"},
        {"sin_unidad", vdir_sin_unidad, "//SERVIDOR/OBRAS/X/Y.DAT", "/X/Y.DAT"},
        {"sin_unidad", vdir_sin_unidad, "D:\\X", "\\X"},
        {"sin_unidad", vdir_sin_unidad, "\\X", "\\X"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.que) + " " + c.entrada);
        EXPECT_EQ(toma(c.f(c.entrada)), c.esperado);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Directorios, PrecondicionesDeNombreBase)
{
    // A path ending in a separator and a long extension are failed checks;
    // after Ignore the call still gives a bounded answer.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(toma(vdir_nombre_base("C:\\A\\")), "");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The extension LARGA is too long and fails the check, yet the directory part is still
    // returned.
    EXPECT_EQ(toma(vdir_directorio("\\A\\B.LARGA")), "\\A\\");
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // ".ABCD" has five characters with its point, one over the limit in the check; the answer
    // keeps that length, with the last letter replaced.
    EXPECT_EQ(toma(vdir_extension_dolar(".ABCD")), ".ABC$");
    EXPECT_NE(prueba_cajas().find("e.size() <= 4"), std::string::npos);
}

TEST_F(Directorios, UnidadDelPrograma)
{
    // The test program lives outside every drive folder: the current drive.
    EXPECT_EQ(toma(vdir_unidad_programa()), "C:");
}

// ---------------------------------------------------------------- system form

TEST_F(Directorios, FormaDeSistema)
{
    char destino[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema("\\USR\\velk\\bralden\\X.DAT", destino, sizeof destino);
    // Existing folders are found whatever the case typed and come back with their spelling on
    // disk, while X.DAT, which need not exist, keeps its own. With no drive given, the path falls
    // on the C: folder.
    EXPECT_EQ(std::string(destino), unidad.en("usr/VELK/BRALDEN/X.DAT").string());

    vdir_ruta_sistema("c:/usr/VELK", destino, sizeof destino);
    EXPECT_EQ(std::string(destino), unidad.en("usr/VELK").string());

    vdir_ruta_sistema("D:\\OBRAS\\A.DAT", destino, sizeof destino);
    // Each drive letter used here is a folder directly under the root, so D: leads to a sibling of
    // the C: folder.
    EXPECT_EQ(std::string(destino), (unidad.raiz() / "D" / "OBRAS" / "A.DAT").string());

    // OEM name bytes become UTF-8 for the file system.
    vdir_ruta_sistema("\\usr\\ESPA\xA5" "A.DAT", destino, sizeof destino);
    // The literal is split because A is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(std::string(destino), unidad.en("usr/ESPA\xC3\x91" "A.DAT").string());

    // The two-argument form writes at most 260 bytes.
    char corto[VELK_MAX_PATH];
    vdir_ruta_sistema("\\usr\\VELK", corto);
    EXPECT_EQ(std::string(corto), unidad.en("usr/VELK").string());

    // A form that does not fit is a failed check and leaves "".
    char diminuto[8] = "?";
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_ruta_sistema("\\usr\\VELK", diminuto, sizeof diminuto);
    EXPECT_STREQ(diminuto, "");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

TEST_F(Directorios, DirectorioActualEnFormaDeLaSuite)
{
    char previo[4096];
    ASSERT_NE(getcwd(previo, sizeof previo), nullptr);
    // The working directory belongs to the whole process, so it is put back before the result is
    // compared; otherwise later tests would run from a temporary folder.
    ASSERT_EQ(chdir(unidad.en("usr/VELK").c_str()), 0);
    std::string actual = toma(vdir_directorio_actual());
    ASSERT_EQ(chdir(previo), 0);
    // The reverse mapping: the host folder is given back with its drive letter and backslashes.
    EXPECT_EQ(actual, "C:\\usr\\VELK");
}

// ---------------------------------------------------------------- files and directories

TEST_F(Directorios, PruebaYLongitudDeFicheros)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/DATOS.DAT"), "0123456789");
    // Typed in lower case against DATOS.DAT on disk, so the lookup must ignore case.
    EXPECT_EQ(vdir_existe_fichero("\\USR\\VELK\\datos.dat"), CIERTO);
    EXPECT_EQ(vdir_existe_fichero("\\usr\\VELK"), CIERTO);       // directories too
    EXPECT_EQ(vdir_existe_fichero("\\usr\\VELK\\OTRO.DAT"), FALSO);
    EXPECT_EQ(vdir_acceso("/usr/VELK/DATOS.DAT", 0), 0);
    // The mode follows the access convention: 0 asks for existence, 6 for reading and writing (4 +
    // 2). The result is 0 or -1, not CIERTO or FALSO.
    EXPECT_EQ(vdir_acceso("/usr/VELK/DATOS.DAT", 6), 0);
    EXPECT_EQ(vdir_acceso("/usr/VELK/OTRO.DAT", 0), -1);
    EXPECT_EQ(vdir_fichero_legible("\\usr\\VELK\\DATOS.DAT"), CIERTO);
    EXPECT_EQ(vdir_fichero_legible("\\usr\\VELK\\OTRO.DAT"), FALSO);
    EXPECT_EQ(vdir_longitud_fichero("\\usr\\VELK\\DATOS.DAT"), 10);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Directorios, BorradoDeFicherosYDirectorios)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/A.DAT"), "x");
    vdir_borra_fichero("\\usr\\VELK\\a.dat");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/A.DAT")));

    vdir_borra_fichero("\\usr\\VELK\\A.DAT");                   // missing: nothing at all
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    // The variant that warns differs only in this: a file that is already missing shows text 994,
    // where the plain form stays silent.
    vdir_borra_fichero_avisa("\\usr\\VELK\\A.DAT");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(994, "\\usr\\VELK\\A.DAT"));

    plat_caja_reinicia();
    std::filesystem::create_directories(unidad.en("usr/VELK/VACIO"));
    vdir_borra_directorio_avisa("\\usr\\VELK\\VACIO");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/VACIO")));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    // Directories follow the same pair: silent when missing here, text 1622 from the warning
    // variant below.
    vdir_borra_directorio("\\usr\\VELK\\VACIO");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    vdir_borra_directorio_avisa("\\usr\\VELK\\VACIO");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(1622, "\\usr\\VELK\\VACIO"));
}

TEST_F(Directorios, BorradoImposibleTerminaConCodigo4)
{
    // A directory is no file to unlink; a full directory cannot be removed.
    std::filesystem::create_directories(unidad.en("usr/VELK/LLENO"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/LLENO/A.DAT"), "x");
    // No answer is queued, and the process must still end with code 4. The points in the pattern
    // are regular-expression wildcards that match the backslashes of the path.
    EXPECT_EXIT(vdir_borra_fichero("\\usr\\VELK\\LLENO"), testing::ExitedWithCode(4),
                "No se puede borrar el fichero .usr.VELK.LLENO");
    EXPECT_EXIT(vdir_borra_directorio("\\usr\\VELK\\LLENO"), testing::ExitedWithCode(4),
                "No se puede borrar el directorio .usr.VELK.LLENO");
    // The failed removal must not have emptied the folder first.
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/LLENO/A.DAT")));
}

TEST_F(Directorios, Renombrado)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/VIEJO.DAT"), "abc");
    vdir_renombra("\\usr\\VELK\\VIEJO.DAT", "\\usr\\VELK\\NUEVO.DAT");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/VIEJO.DAT")));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/NUEVO.DAT")), "abc");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The source was moved away above, so this rename has nothing to act on and fails its check.
    vdir_renombra("\\usr\\VELK\\VIEJO.DAT", "\\usr\\VELK\\OTRO.DAT");
    EXPECT_NE(prueba_cajas().find("renombrado == 0"), std::string::npos);
    // The lower-level form reports the same failure only through its result, with no answer queued
    // for a box.
    EXPECT_EQ(vdir_rename("\\usr\\VELK\\VIEJO.DAT", "\\usr\\VELK\\OTRO.DAT"), -1);
}

TEST_F(Directorios, CreacionDeDirectorios)
{
    // Only the directory part of a file's path is made.
    EXPECT_EQ(vdir_crea_ruta("\\usr\\VELK\\OBRAS\\N1\\PLANTA.DAT", FALSO), CIERTO);
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("usr/VELK/OBRAS/N1")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/OBRAS/N1/PLANTA.DAT")));

    // Here the last component is a directory too. vdir_crea_directorios_de_fichero, called below,
    // treats it as a file name and leaves it out.
    vdir_crea_directorios("C:/usr/VELK/OBRAS/N2/SUB");           // the whole text
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("usr/VELK/OBRAS/N2/SUB")));
    vdir_crea_directorios_de_fichero("\\usr\\velk\\obras\\n2\\sub\\X.DAT");   // exists already
    EXPECT_EQ(vdir_crea_directorio_si_no_existe("\\usr\\VELK\\OBRAS"), CIERTO);
    EXPECT_EQ(vdir_crea_directorio("\\usr\\VELK\\OBRAS\\N3"), CIERTO);
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("usr/VELK/OBRAS/N3")));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A file in the way: the first directory that cannot be made is named.
    UnidadPrueba::escribe(unidad.en("usr/VELK/BLOQUEO"), "x");
    // BLOQUEO is a file, so X cannot be made under it. With FALSO the failure comes back only as
    // the result.
    EXPECT_EQ(vdir_crea_ruta("\\usr\\VELK\\BLOQUEO\\X\\F.DAT", FALSO), FALSO);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EQ(vdir_crea_ruta("\\usr\\VELK\\BLOQUEO\\X\\F.DAT", CIERTO), FALSO);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    // The message names BLOQUEO, where the chain first breaks, and not X or the full path.
    EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(1385, "\\usr\\VELK\\BLOQUEO"));
    // Something of that name exists, but it is not a directory, so existence alone does not give
    // CIERTO.
    EXPECT_EQ(vdir_crea_directorio_si_no_existe("\\usr\\VELK\\BLOQUEO"), FALSO);

    plat_caja_reinicia();
    // This form treats failure as a failed check instead of a warning, so it needs an Ignore
    // waiting.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(vdir_crea_directorio("\\usr\\VELK\\BLOQUEO"), FALSO);
    EXPECT_NE(prueba_cajas().find("creado == CIERTO"), std::string::npos);

    // A required directory that cannot be made is an internal error.
    plat_caja_reinicia();
    // Answers are used in the order queued: OK closes the warning, then Ignore lets the test go on
    // after the internal error.
    plat_caja_encola_respuesta(PLAT_ID_OK);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    vdir_crea_directorios("\\usr\\VELK\\BLOQUEO\\Y");
    EXPECT_EQ(plat_caja_num_mostradas(), 2);                     // the warning, then the error
    EXPECT_NE(prueba_cajas().find("velkdir (BASICOS)"), std::string::npos);
}

TEST_F(Directorios, EspacioEnDisco)
{
    uint32_t totales, libres, sectores, bytes;
    // Drive 0 is the current one; the others count from A as 1, so 3 is C: and 25 is Y:.
    ASSERT_EQ(vdir_espacio_disco(0, &totales, &libres, &sectores, &bytes), CIERTO);
    struct statvfs sv;
    ASSERT_EQ(statvfs(unidad.actual().c_str(), &sv), 0);
    // Sectors per cluster times bytes per sector must equal the allocation unit the host reports.
    // Both sides are widened to 64 bits so the product cannot wrap.
    EXPECT_EQ(static_cast<uint64_t>(sectores) * bytes, static_cast<uint64_t>(sv.f_frsize));
    EXPECT_GT(totales, 0u);
    EXPECT_LE(libres, totales);
    EXPECT_EQ(vdir_espacio_disco(3, &totales, &libres, &sectores, &bytes), CIERTO);   // C:

    // A drive without a folder has no disk to ask.
    EXPECT_EQ(vdir_espacio_disco(25, &totales, &libres, &sectores, &bytes), FALSO);
    // The totals of the earlier successful calls must not remain after a failure.
    EXPECT_EQ(totales, 0u);
}

}  // namespace
