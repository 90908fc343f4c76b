// Tests of profile files: lookups that ignore case (and keep blanks), the
// place where a rewrite puts a key, lines longer than the line buffer, the
// listing of keys, the current file and the _actual calls, and a rewrite that
// is killed before the new file takes its name.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkfile.h"
#include "velkprof.h"

namespace {

// The path as the program writes it. It reaches the same file as ruta(), which gives the host
// path, so a test can prepare bytes on one side and call the library on the other.
const char *const PERFIL = "\\usr\\VELK\\PERFIL.INI";

// Each test writes raw bytes with pon(), calls the library through PERFIL and compares contenido()
// whole, so that line ends and the position of every line count in the result.
class Perfiles : public PruebaCajas {
protected:
    void TearDown() override
    {
        // The current file and the substitution hook belong to the library, not to the fixture.
        // Left set, they would reach the next test that runs in the same process, so both are
        // reset before the base class finishes.
        prof_cierra();
        fich_pon_gancho_sustitucion(NULL);
        PruebaCajas::TearDown();
    }

    std::filesystem::path ruta() const { return unidad.en("usr/VELK/PERFIL.INI"); }
    void pon(const std::string &texto) const { UnidadPrueba::escribe(ruta(), texto); }
    std::string contenido() const { return UnidadPrueba::lee(ruta()); }
    // The order of a directory listing is not specified, so a test that expects more than one name
    // must not rely on positions.
    std::vector<std::string> ficheros() const
    {
        std::vector<std::string> r;
        for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK")))
            if (e.is_regular_file()) r.push_back(e.path().filename().string());
        return r;
    }
    static std::string cadena(const char *seccion, const char *clave, const char *fichero,
                              int longitud = 255)
    {
        // Eight bytes more than the length told to the library, all '#', so that a result without
        // its terminator comes back with visible extra characters.
        std::vector<char> b(static_cast<size_t>(longitud) + 8, '#');
        prof_lee_cadena(seccion, clave, "<defecto>", b.data(), longitud, fichero);
        return b.data();
    }
};

TEST_F(Perfiles, BusquedaIgnoraMayusculasYRespetaBlancos)
{
    for (const char *fin : {"\r\n", "\n"}) {
        // The text sets traps around the right line: the key before the first section, in another
        // section, behind a semicolon, and in the section that follows.
        std::string f = std::string("; Ancho=99") + fin + "[Otra]" + fin + "Ancho=7" + fin +
                        "[Datos]" + fin + ";Ancho=3" + fin + "Ancho=12cm" + fin + " Alto=5" + fin +
                        "Vacio=" + fin + "[Mas]" + fin + "Fondo=4" + fin;
        pon(f);
        EXPECT_EQ(prof_lee_entero("datos", "ANCHO", -1, PERFIL), 12) << "fin " << int(fin[0]);
        EXPECT_EQ(cadena("DATOS", "ancho", PERFIL), "12cm");     // without its line end
        // The blank in front of Alto is part of the key, so the name without it is not found and
        // the default -1 comes back; the next call, with the blank, finds 5.
        EXPECT_EQ(prof_lee_entero("Datos", "Alto", -1, PERFIL), -1);
        EXPECT_EQ(prof_lee_entero("Datos", " alto", -1, PERFIL), 5);
        // A key that is present with nothing after the equals sign gives an empty text, not the
        // default.
        EXPECT_EQ(cadena("Datos", "Vacio", PERFIL), "");
        EXPECT_EQ(prof_lee_entero("Datos", "Fondo", -1, PERFIL), -1);   // the next section's
        EXPECT_EQ(prof_lee_entero("Nada", "Ancho", -1, PERFIL), -1);
    }
    EXPECT_EQ(prof_lee_entero("Datos", "Ancho", -1, "\\usr\\VELK\\NOESTA.INI"), -1);
    EXPECT_EQ(cadena("Datos", "Ancho", "\\usr\\VELK\\NOESTA.INI"), "<defecto>");
    EXPECT_EQ(cadena("Datos", "Ancho", PERFIL, 4), "12c");            // cut and terminated
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Perfiles, EnterosComoAtoi)
{
    // The default passed is 77, which no row expects. A 0 for "abc" or for the empty value
    // therefore shows that the key was found and converted, and values beyond the range of int
    // stop at its limits.
    const struct {
        const char *valor;
        int esperado;
    } casos[] = {{"12abc", 12}, {"  -3", -3}, {"+8", 8}, {"abc", 0}, {"", 0},
                 {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}};
    for (const auto &c : casos) {
        pon(std::string("[S]\r\nK=") + c.valor + "\r\n");
        EXPECT_EQ(prof_lee_entero("S", "K", 77, PERFIL), c.esperado) << c.valor;
    }
    // The answer must be queued before the call that fails its check; after Ignore the call still
    // gives the default.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(prof_lee_entero("S", "K", 77, NULL), 77);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "lpszFilename != NULL"), nullptr);
}

TEST_F(Perfiles, DondeSeGrabaLaClave)
{
    const std::string largo(300, 'x');
    // "Nota=" plus 249 characters make 254, so "[Falsa]" starts a new piece of the same long line.
    // Taken for a header, it would end the section [Datos] too early.
    const std::string pieza(249, 'y');   // "Nota=" and these fill the line buffer
    // In every row the value written is 5. An existing key is replaced where it stands; a new one
    // goes before the first blank line or the next header of its section, or else at the end. The
    // key takes the caller's spelling, while the header keeps its own.
    const struct {
        const char *que;
        std::string antes;    // "-" for no file
        const char *seccion, *clave;
        std::string despues;
    } casos[] = {
        {"fichero nuevo", "-", "Datos", "Ancho", "\r\n[Datos]\r\nAncho=5\r\n"},
        {"sustituye en su sitio", "[Datos]\r\nAncho=1\r\nAlto=2\r\n", "Datos", "Ancho",
         "[Datos]\r\nAncho=5\r\nAlto=2\r\n"},
        {"antes de la linea vacia", "[Datos]\r\nAlto=2\r\n\r\nFondo=3\r\n[Otra]\r\nX=1\r\n", "Datos",
         "Ancho", "[Datos]\r\nAlto=2\r\nAncho=5\r\n\r\nFondo=3\r\n[Otra]\r\nX=1\r\n"},
        {"antes de la cabecera siguiente", "[Datos]\r\nAlto=2\r\n[Otra]\r\nAncho=1\r\n", "Datos",
         "Ancho", "[Datos]\r\nAlto=2\r\nAncho=5\r\n[Otra]\r\nAncho=1\r\n"},
        {"al final", "[Datos]\r\nAlto=2\r\n", "Datos", "Ancho", "[Datos]\r\nAlto=2\r\nAncho=5\r\n"},
        {"ultima linea sin fin", "[Datos]\r\nAlto=2", "Datos", "Ancho",
         "[Datos]\r\nAlto=2\r\nAncho=5\r\n"},
        {"seccion nueva", "[Otra]\r\nX=1\r\n", "Datos", "Ancho",
         "[Otra]\r\nX=1\r\n\r\n[Datos]\r\nAncho=5\r\n"},
        {"mayusculas", "[DATOS]\r\nANCHO=1\r\n", "datos", "ancho", "[DATOS]\r\nancho=5\r\n"},
        {"LF pasa a CR LF", "; c\n[Datos]\nAncho=1\n", "Datos", "Ancho", "; c\r\n[Datos]\r\nAncho=5\r\n"},
        {"comentario no es clave", "[Datos]\r\n;Ancho=1\r\n", "Datos", "Ancho",
         "[Datos]\r\n;Ancho=1\r\nAncho=5\r\n"},
        {"linea larga intacta", "[Datos]\r\nLargo=" + largo + "\r\nAncho=1\r\n", "Datos", "Ancho",
         "[Datos]\r\nLargo=" + largo + "\r\nAncho=5\r\n"},
        {"clave larga sustituida entera", "[Datos]\r\nAncho=" + largo + "\r\nAlto=2\r\n", "Datos",
         "Ancho", "[Datos]\r\nAncho=5\r\nAlto=2\r\n"},
        {"continuacion no es cabecera", "[Datos]\r\nNota=" + pieza + "[Falsa]\r\n", "Datos", "Ancho",
         "[Datos]\r\nNota=" + pieza + "[Falsa]\r\nAncho=5\r\n"},
    };
    for (const auto &c : casos) {
        // Starts each row without a file, which the "-" row needs. Removing a file that does not
        // exist is no error here.
        std::filesystem::remove(ruta());
        if (c.antes != "-") pon(c.antes);
        EXPECT_EQ(prof_graba_cadena(c.seccion, c.clave, "5", PERFIL), CIERTO) << c.que;
        EXPECT_EQ(contenido(), c.despues) << c.que;
        EXPECT_EQ(ficheros(), std::vector<std::string>{"PERFIL.INI"}) << c.que;   // no temporary left
    }
    pon("[Datos]\r\nNota=" + pieza + "[Falsa]\r\n");
    EXPECT_EQ(prof_lee_entero("Falsa", "Ancho", -1, PERFIL), -1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Perfiles, ReescrituraInterrumpidaDejaElFicheroAntiguo)
{
    const std::string antiguo = "[Datos]\r\nAncho=1\r\n";
    pon(antiguo);
    // The statement runs in a child process, so the hook and the kill do not touch this one.
    // SIGKILL cannot be caught, so no cleanup runs in the child, and the parent then looks at what
    // stayed on disk.
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion([](const char *, const char *) { raise(SIGKILL); });
            prof_graba_cadena("Datos", "Ancho", "2", PERFIL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(contenido(), antiguo);
    // The new file was complete and on disk beside it, under another name.
    std::vector<std::string> f = ficheros();
    // Must stop the test here if it fails, because the next line reads f[0] and f[1].
    ASSERT_EQ(f.size(), 2u);
    std::string temporal = f[0] == "PERFIL.INI" ? f[1] : f[0];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/" + temporal)), "[Datos]\r\nAncho=2\r\n");

    // A later rewrite neither uses nor disturbs the leftover.
    prof_graba_cadena("Datos", "Ancho", "3", PERFIL);
    EXPECT_EQ(contenido(), "[Datos]\r\nAncho=3\r\n");
    EXPECT_EQ(ficheros().size(), 2u);
}

TEST_F(Perfiles, ListaDeClaves)
{
    pon("[Datos]\r\nA=1\r\n;c=2\r\nBB=2\r\n\r\nCCC=3\r\n[Otra]\r\nD=4\r\n[Vacia]\r\n");
    char b[64];
    memset(b, '#', sizeof b);
    // A NULL key asks for the names of the section's keys; the result is how many were stored. The
    // comment is left out, the blank line does not end the list, and the next header does.
    EXPECT_EQ(prof_lee_cadena("Datos", NULL, "", b, sizeof b, PERFIL), 3);
    // Each name ends in a zero and one more zero closes the list: 2 + 3 + 4 + 1 = 10 bytes. The
    // '#' after them shows that nothing more was written.
    EXPECT_EQ(std::string(b, 11), std::string("A\0BB\0CCC\0\0", 10) + '#');

    memset(b, '#', sizeof b);
    // "A" and "BB" take 2 + 3 bytes and the closing zero the sixth, so the list ends at a whole
    // name and the seventh byte stays untouched.
    EXPECT_EQ(prof_lee_cadena("Datos", NULL, "", b, 6, PERFIL), 2);   // CCC does not fit
    EXPECT_EQ(std::string(b, 7), std::string("A\0BB\0\0#", 7));

    memset(b, '#', sizeof b);
    EXPECT_EQ(prof_lee_cadena("Vacia", NULL, "", b, sizeof b, PERFIL), 0);
    // Without keys the buffer holds a line end, not an empty text, so the returned 0 is what tells
    // that there are none.
    EXPECT_STREQ(b, "\n");
}

TEST_F(Perfiles, FicheroActualYLlamadasActual)
{
    pon("[Datos]\r\nAncho=12\r\n");
    EXPECT_EQ(prof_abre(PERFIL, "r"), CIERTO);
    EXPECT_EQ(cadena("Datos", "Ancho", NULL), "12");
    EXPECT_EQ(cadena("Datos", "Ancho", NULL), "12");   // read again from its start
    // A failed open does not leave the earlier file current: the next read through NULL gives the
    // default.
    EXPECT_EQ(prof_abre("\\usr\\VELK\\NOESTA.INI", "r"), FALSO);
    EXPECT_EQ(cadena("Datos", "Ancho", NULL), "<defecto>");
    prof_cierra();

    prof_pon_fichero("\\usr\\VELK\\ACTUAL.INI");
    prof_pon_seccion("Sec");
    // The file does not exist yet, so this read gives its default; the first write below creates
    // the file and its section.
    EXPECT_EQ(prof_lee_int_actual("N", 33), 33);
    prof_graba_int_actual("N", -7);
    prof_graba_int_actual("M", 2147483647);
    EXPECT_EQ(prof_lee_int_actual("N", 0), -7);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/ACTUAL.INI")), "\r\n[Sec]\r\nN=-7\r\nM=2147483647\r\n");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}  // namespace
