// The virtual printer: its profile read and written as the system profile
// is, the print dialog's return-default mode, device contexts with their
// capabilities and mapping modes, and documents printed to page images and
// a transcript.
#include "plat_impresora.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "plat_png.h"
#include "plat_unidad.h"
#include "prueba_unidad.h"

namespace {

// Each test gets its own unit and a profile path inside it, passed through VELK_IMPRESORAS. SetUp
// writes no profile, so a test starts without printers until it calls pon_perfil. VELK_IMPRESION
// is cleared so that a value from the surrounding environment cannot redirect the printed pages.
class Impresora : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    EntornoPrueba entorno;
    std::filesystem::path perfil() const { return unidad.raiz() / "impresoras.ini"; }
    void SetUp() override
    {
        entorno.pon("VELK_IMPRESORAS", perfil().string());
        entorno.quita("VELK_IMPRESION");
    }
    void pon_perfil(const std::string &texto) const { UnidadPrueba::escribe(perfil(), texto); }
    // Reads a value through a buffer of exactly tam bytes. The buffer starts full of 'X', so a
    // returned count larger than what was written shows up in the result. The string is built from
    // that count and not up to the first nul, because key lists contain nuls.
    std::string lee(const char *seccion, const char *clave, const char *defecto = "", int32_t tam = 256,
                    int32_t *leidos = nullptr) const
    {
        std::string buf((size_t)tam, 'X');
        int32_t n = plat_perfil_lee(seccion, clave, defecto, &buf[0], tam);
        if (leidos) *leidos = n;
        return std::string(buf.data(), (size_t)n);
    }
};

// Laser carries resolution and page size (300 dots an inch, 100 by 80 mm); Matricial has neither,
// and has spaces around its equals sign. The comment, the empty value and the CRLF ends are there
// for the write test, which compares the whole file.
const char *const PERFIL =
    "; perfil\r\n"
    "[windows]\r\n"
    "load=\r\n"
    "device=Laser,VIRTUAL,LPT1:\r\n"
    "\r\n"
    "[Devices]\r\n"
    "Laser=VIRTUAL,LPT1:,300,100,80\r\n"
    "Matricial = VIRTUAL,LPT2:\r\n";

TEST_F(Impresora, LecturaDelPerfil)
{
    pon_perfil(PERFIL);
    EXPECT_EQ(lee("windows", "device"), "Laser,VIRTUAL,LPT1:");
    EXPECT_EQ(lee("WINDOWS", "DEVICE"), "Laser,VIRTUAL,LPT1:");   // names without regard to case
    EXPECT_EQ(lee("windows", "nada", ",,,"), ",,,");
    EXPECT_EQ(lee("devices", "Matricial"), "VIRTUAL,LPT2:");
    // A null key asks for the names of the section's keys, each ended by a nul: 6 + 10 = 16
    // characters. The length is given because the literal alone would stop at the first nul.
    EXPECT_EQ(lee("devices", nullptr), std::string("Laser\0Matricial\0", 16));
    int32_t n = 0;
    // Six bytes hold five characters and the closing nul, so "Laser,VIRTUAL,LPT1:" is cut to
    // "Laser".
    EXPECT_EQ(lee("windows", "device", "", 6, &n), "Laser");   // cut: tam - 1
    EXPECT_EQ(n, 5);
    // A list ends in two nuls, so eight bytes leave six for names: "Laser" and its own nul.
    EXPECT_EQ(lee("devices", nullptr, "", 8, &n), std::string("Laser\0", 6));   // list cut: tam - 2
    EXPECT_EQ(n, 6);
    // With the file gone the defaults come back, so values read earlier must not be served from
    // memory.
    std::filesystem::remove(perfil());
    EXPECT_EQ(lee("devices", nullptr), "");
    EXPECT_EQ(lee("windows", "device", ",,,"), ",,,");
}

TEST_F(Impresora, EscrituraCambiaSoloSuLinea)
{
    pon_perfil(PERFIL);
    ASSERT_TRUE(plat_perfil_escribe("windows", "device", "Matricial,VIRTUAL,LPT2:"));
    std::string esperado = PERFIL;
    // 26 is the length of the old line without its CRLF. Everything else, comment and spacing
    // included, must come through byte for byte.
    esperado.replace(esperado.find("device=Laser,VIRTUAL,LPT1:"), 26, "device=Matricial,VIRTUAL,LPT2:");
    EXPECT_EQ(UnidadPrueba::lee(perfil()), esperado);
    // A section that does not exist is added at the end of the file, with CRLF line ends.
    ASSERT_TRUE(plat_perfil_escribe("otra", "clave", "v"));
    EXPECT_EQ(UnidadPrueba::lee(perfil()), esperado + "[otra]\r\nclave=v\r\n");
    // The profile should be the one regular file in the unit's root after both writes.
    int ficheros = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.raiz()))
        if (e.is_regular_file()) ficheros++;
    EXPECT_EQ(ficheros, 1) << "a temporary file was left";
}

TEST_F(Impresora, DialogoEnModoDeDevolverLaPredeterminada)
{
    plat_imp_modo_t *modo = nullptr;
    plat_imp_nombres_t *nombres = nullptr;
    EXPECT_FALSE(plat_imp_dialogo_defecto(&modo, &nombres));   // no profile: no printer
    EXPECT_EQ(modo, nullptr);
    pon_perfil(PERFIL);
    // The default printer comes from the device line of [windows], split at its commas into
    // device, driver and port. Both results belong to the caller, and each has its own release
    // function.
    ASSERT_TRUE(plat_imp_dialogo_defecto(&modo, &nombres));
    EXPECT_STREQ(nombres->dispositivo, "Laser");
    EXPECT_STREQ(nombres->controlador, "VIRTUAL");
    EXPECT_STREQ(nombres->puerto, "LPT1:");
    EXPECT_STREQ(modo->dispositivo, "Laser");
    plat_imp_libera_modo(modo);
    plat_imp_libera_nombres(nombres);
}

TEST_F(Impresora, DialogoDeConfiguracionContestadoPorLaCola)
{
    // The queue of answers belongs to no object of this test, so it is emptied first; an answer
    // left by another test would be taken as this one's.
    plat_imp_reinicia_dialogo();
    plat_imp_modo_t *modo = nullptr;
    plat_imp_nombres_t *nombres = nullptr;
    EXPECT_FALSE(plat_imp_dialogo_configura(nullptr, &modo, &nombres));   // no profile: no printer
    pon_perfil(PERFIL);
    EXPECT_FALSE(plat_imp_dialogo_configura(nullptr, &modo, &nombres));   // nothing queued: cancelled
    EXPECT_EQ(modo, nullptr);
    ASSERT_TRUE(plat_imp_dialogo_defecto(&modo, &nombres));
    // Kept only to compare addresses: an accepted dialog must hand back a different mode. It is
    // not read through afterwards.
    plat_imp_modo_t *previo = modo;
    // a printer the profile lacks is passed over; copies are kept in range
    plat_imp_encola_configura("Nadie", 1, 1);
    plat_imp_encola_configura("Matricial", 2, 5000);
    // One call goes past "Nadie" and takes the Matricial answer. Orientation 2 is kept as given,
    // while 5000 copies become 999.
    ASSERT_TRUE(plat_imp_dialogo_configura(nullptr, &modo, &nombres));
    EXPECT_NE(modo, previo);
    EXPECT_STREQ(modo->dispositivo, "Matricial");
    EXPECT_EQ(modo->orientacion, 2);
    EXPECT_EQ(modo->copias, 999);
    EXPECT_STREQ(nombres->dispositivo, "Matricial");
    EXPECT_STREQ(nombres->controlador, "VIRTUAL");
    EXPECT_STREQ(nombres->puerto, "LPT2:");
    // a cancel leaves the handles as they were
    plat_imp_encola_configura(nullptr, 0, 0);
    plat_imp_modo_t *antes = modo;
    EXPECT_FALSE(plat_imp_dialogo_configura(nullptr, &modo, &nombres));
    EXPECT_EQ(modo, antes);
    EXPECT_STREQ(nombres->dispositivo, "Matricial");
    plat_imp_libera_modo(modo);
    plat_imp_libera_nombres(nombres);
}

TEST_F(Impresora, CapacidadesYModosDeMapa)
{
    pon_perfil(PERFIL);
    // The driver and port exist in the profile, but the device name does not, so no context is
    // made.
    EXPECT_EQ(plat_imp_crea_dc("VIRTUAL", "Nadie", "LPT1:", nullptr), nullptr);
    plat_imp_t *dc = plat_imp_crea_dc("VIRTUAL", "Laser", "LPT1:", nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_HORZSIZE), 100);
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_VERTSIZE), 80);
    // 100 / 25.4 * 300 = 1181.1 and 80 / 25.4 * 300 = 944.9. The second gives 944, so the fraction
    // is dropped, not rounded.
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_HORZRES), 1181);   // 100 mm at 300 dots an inch
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_VERTRES), 944);
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_LOGPIXELSY), 300);
    plat_metricas_t m;
    plat_imp_metricas(dc, &m);
    EXPECT_TRUE(m.paso_fijo);
    EXPECT_NEAR(m.ancho_medio, 30, 1);   // ten characters an inch
    EXPECT_EQ(plat_imp_modo_mapa(dc), PLAT_MM_TEXT);
    // A new context starts in text mode, where logical units are device dots and the point comes
    // back unchanged.
    int32_t x = 100, y = 200;
    plat_imp_a_dispositivo(dc, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    // Setting a mode returns the one it replaces.
    EXPECT_EQ(plat_imp_pon_modo_mapa(dc, PLAT_MM_LOMETRIC), PLAT_MM_TEXT);
    // Units here are tenths of a millimetre and y grows upwards, so a point down the page is
    // negative. 254 is one inch, 300 dots; -508 is two inches down, 600 dots. The conversion
    // overwrites x and y.
    x = 254, y = -508;   // 25.4 mm across, 50.8 mm down
    plat_imp_a_dispositivo(dc, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 600);
    plat_imp_borra_dc(dc);
}

// The technology field after the page size: 0 a plotter; absent or not a
// technology (a word, a value past 6), a raster printer.
TEST_F(Impresora, LaTecnologiaDeCadaEntrada)
{
    // Fields after the port are resolution, width, height and technology. Laser leaves the last
    // out, Raro has a word there and Lejos a 7, and all three count as raster printers.
    pon_perfil("[devices]\r\nTrazador=HPGL,COM1:,100,200,150,0\r\nLaser=VIRTUAL,LPT1:,300,100,80\r\n"
               "Raro=VIRTUAL,LPT2:,300,100,80,x\r\nLejos=VIRTUAL,LPT3:,300,100,80,7\r\n");
    const struct {
        const char *nombre;
        int tecnologia;
    } casos[] = {{"Trazador", PLAT_TEC_TRAZADOR}, {"Laser", PLAT_TEC_IMPRESORA}, {"Raro", PLAT_TEC_IMPRESORA},
                 {"Lejos", PLAT_TEC_IMPRESORA}};
    for (const auto &c : casos) {
        // Trazador is listed under HPGL and COM1:, yet it opens here with another driver and port:
        // the device name alone selects the entry.
        plat_imp_t *dc = plat_imp_crea_dc("VIRTUAL", c.nombre, "LPT1:", nullptr);
        ASSERT_NE(dc, nullptr) << c.nombre;
        EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_TECHNOLOGY), c.tecnologia) << c.nombre;
        plat_imp_borra_dc(dc);
    }
    plat_imp_t *dc = plat_imp_crea_dc("HPGL", "Trazador", "COM1:", nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_HORZSIZE), 200);   // the fields before it read as before
    EXPECT_EQ(plat_imp_capacidad(dc, PLAT_CAP_VERTSIZE), 150);
    plat_imp_borra_dc(dc);
}

TEST_F(Impresora, DocumentoDePaginasConSuTranscripcion)
{
    pon_perfil(PERFIL);
    plat_imp_t *dc = plat_imp_crea_dc("VIRTUAL", "Laser", "LPT1:", nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_FALSE(plat_imp_inicia_pagina(dc));   // no document yet
    const int trabajo = plat_imp_inicia_documento(dc, "prueba");
    EXPECT_GT(trabajo, 0);
    // A context holds one document at a time; 0 is the failure value where a job number is
    // expected.
    EXPECT_EQ(plat_imp_inicia_documento(dc, "otra"), 0);
    ASSERT_TRUE(plat_imp_inicia_pagina(dc));
    plat_imp_texto(dc, 100, 200, "HOLA");
    ASSERT_TRUE(plat_imp_termina_pagina(dc));
    ASSERT_TRUE(plat_imp_inicia_pagina(dc));
    plat_imp_texto(dc, 10, 20, "DOS");
    // The second page is still open at this point. Ending the document finishes it too, so it
    // counts among the pages and gets its image and its part of the transcript.
    ASSERT_TRUE(plat_imp_termina_documento(dc));
    EXPECT_EQ(plat_imp_num_paginas(dc), 2);
    // The name has no extension: the transcript adds ".txt" and the pages "-001.png", "-002.png".
    // It is a path of the unit, so it is turned into a system path before the test opens the
    // transcript itself.
    const std::string doc = plat_imp_documento(dc);
    char ruta[1024];
    ASSERT_EQ(plat_ruta_sistema((doc + ".txt").c_str(), ruta, sizeof ruta), 0);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "pagina 1\n100 200 HOLA\npagina 2\n10 20 DOS\n");
    plat_imagen_t *p1 = plat_png_lee((doc + "-001.png").c_str());
    ASSERT_NE(p1, nullptr) << plat_png_error();
    EXPECT_EQ(p1->ancho, 1181);
    int tinta = 0, fuera = 0;
    for (int32_t yy = 0; yy < p1->alto; yy++)
        for (int32_t xx = 0; xx < p1->ancho; xx++)
            if (plat_imagen_color(p1, xx, yy) != PLAT_RGB(255, 255, 255)) {
                // The box where HOLA may leave ink: it starts at the point given to
                // plat_imp_texto, is four characters of 31 dots wide (average width 30, plus one)
                // and 70 dots tall. Ink outside it means the text was misplaced or oversized.
                if (xx >= 100 && xx < 100 + 4 * 31 && yy >= 200 && yy < 270) tinta++;
                else fuera++;
            }
    EXPECT_GT(tinta, 100);
    EXPECT_EQ(fuera, 0);
    plat_imagen_libera(p1);
    plat_imagen_t *p2 = plat_png_lee((doc + "-002.png").c_str());
    ASSERT_NE(p2, nullptr);
    plat_imagen_libera(p2);
    plat_imp_borra_dc(dc);
}

// A document sent to a print file: its transcript under the file's name and
// its pages beside it, nothing in the printed pages' folder; the next
// document goes back to that folder.
TEST_F(Impresora, UnDocumentoEnSuFicheroDeImpresion)
{
    pon_perfil(PERFIL);
    // Only SALIDA is created beforehand. PAGINAS is left out on purpose, so that its absence after
    // the first document shows nothing was printed there.
    std::filesystem::create_directories(unidad.en("SALIDA"));
    entorno.pon("VELK_IMPRESION", "\\PAGINAS");
    plat_imp_t *dc = plat_imp_crea_dc("VIRTUAL", "Laser", "LPT1:", nullptr);
    ASSERT_NE(dc, nullptr);
    // The destination is not tied to a context and serves one document, so it is set just before
    // that document starts.
    plat_imp_pon_destino("\\SALIDA\\00000000.PRN");
    ASSERT_GT(plat_imp_inicia_documento(dc, "prueba"), 0);
    ASSERT_TRUE(plat_imp_inicia_pagina(dc));
    plat_imp_texto(dc, 100, 200, "HOLA");
    ASSERT_TRUE(plat_imp_termina_documento(dc));
    // The document's name is the print file without its extension, and the page images are named
    // from it.
    EXPECT_STREQ(plat_imp_documento(dc), "\\SALIDA\\00000000");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SALIDA/00000000.PRN")), "pagina 1\n100 200 HOLA\n");
    EXPECT_TRUE(std::filesystem::exists(unidad.en("SALIDA/00000000-001.png")));
    // A set, because a directory is listed in no fixed order.
    std::set<std::string> hay;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("SALIDA"))) hay.insert(e.path().filename().string());
    EXPECT_EQ(hay, (std::set<std::string>{"00000000.PRN", "00000000-001.png"}));   // no temporary left
    EXPECT_FALSE(std::filesystem::exists(unidad.en("PAGINAS")));
    // used up: the next document is printed as before
    ASSERT_GT(plat_imp_inicia_documento(dc, "otra"), 0);
    ASSERT_TRUE(plat_imp_termina_documento(dc));
    // rfind with position 0 can match only at the start, so this checks the folder and device name
    // and leaves the rest of the name open.
    EXPECT_EQ(std::string(plat_imp_documento(dc)).rfind("\\PAGINAS\\Laser-", 0), 0u) << plat_imp_documento(dc);
    plat_imp_borra_dc(dc);
}

}   // namespace
