// Tests of the output devices file and the printer settings files: a
// printer, a plotter and a DXF device written at version 4 and read back
// with their settings blocks; old versions read and written at 4; a stored
// printer no longer installed offered for replacement (Yes, No, none
// installed); the first of three printers dropped renumbering the others'
// files; the matching of stored printers as a table; settings files of
// another printer, with a bad offset, S beyond the file or against the
// block's own sizes ignored; damaged devices files refused untouched; a stop
// before the rename and between the two passes of a move.
#include "velkperi.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "tipopl.h"
#include "velkfile.h"
#include "velkspy.h"

namespace {

// Turns each line end into CR LF, as the devices file is written. The input must have bare LFs,
// since a CR already there would be doubled.
std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// Two bytes, low one first: 300 gives 2C 01. The braces build the string from characters, so zero
// bytes are kept.
std::string u16(unsigned v) { return {char(v & 0xFF), char(v >> 8)}; }
// Four bytes, low half first, to match the little-endian fields of the settings files.
std::string u32(unsigned v) { return u16(v & 0xFFFF) + u16(v >> 16); }

// A settings block as the printer keeps it: name, its own sizes, orientation, copies, private bytes.
std::string bloque(const std::string &dispositivo, int orientacion, int copias, const std::string &privado = "",
                   unsigned propio = 72)
{
    // The name fills 64 bytes and the four 16-bit numbers take 8 more, which makes the default
    // size of 72. The second number is the length of the private bytes that follow.
    std::string b = dispositivo;
    b.resize(64, '\0');
    b += u16(propio) + u16(unsigned(privado.size())) + u16(unsigned(orientacion)) + u16(unsigned(copias));
    // Pads or cuts to the size the block declares. With propio at 40 the cut falls inside the
    // name, and the four numbers are lost as well.
    b.resize(propio, '\0');
    return b + privado;
}

// A settings file in the layout of the header.
std::string fichero_dm(unsigned indice, const std::string &nombre, const std::string &driver, const std::string &b,
                       int desvio = 0, int extraS = 0)
{
    // Both lengths count the closing zero: "Laser" gives 6 and "VIRTUAL" 8.
    const unsigned l1 = unsigned(nombre.size() + 1), l2 = unsigned(driver.size() + 1);
    // The fixed header is 2 + 2 + 2 + 4 + 4 = 14 bytes, so for Laser and VIRTUAL the block starts
    // at 14 + 6 + 8 = 28. desvio and extraS falsify the stored offset and size without moving any
    // data. The zeros are added as characters because a "\0" literal would add nothing.
    return u16(indice) + u16(l1) + u16(l2) + u32(unsigned(int(14 + l1 + l2) + desvio)) +
           u32(unsigned(int(b.size()) + extraS)) + nombre + '\0' + driver + '\0' + b;
}

// Gives each test a profile listing the installed printers, a folder for the devices files and a
// record of the message boxes. The builders make devices in memory, while cfg, dm and carpeta show
// what is on disk, so tests compare bytes as well as structs.
class Perifericos : public PruebaCatalogo {
protected:
    // The messages are in the OEM code page. The literal is split after \xA1 because the d that
    // follows is a hex digit and would be read as part of the escape.
    Perifericos()
        : PruebaCatalogo(2300, {{1825, "El perif\x82rico %s no tiene impresora."},
                                {1826, "\xA8Sustituirla por %s?"},
                                {1827, "No hay impresoras."},
                                {801, "Se ha le\xA1" "do \"%s\" donde se esperaba \"%s\" o \"%s\""}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
        // The list of installed printers is taken from this file instead of the machine's own.
        unidad.pon("VELK_IMPRESORAS", perfil().string());
        // The default installation, on whose order the tests rely: Laser is installed printer 0
        // and Trazador is 1.
        impresoras({{"Laser", "VIRTUAL,LPT1:"}, {"Trazador", "HPGL,COM1:"}});
    }
    void TearDown() override
    {
        // The catalog is deselected before the base class takes its own set-up down.
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
    std::filesystem::path perfil() const { return unidad.en("impresoras.ini"); }
    std::filesystem::path en(const std::string &f) const { return unidad.en("usr/VELK/PLANOS/" + f); }
    std::string cfg() const { return UnidadPrueba::lee(en("perifwin.cfg")); }
    // Bytes of settings file i, or "-" when there is none, which tells a missing file from an
    // empty one.
    std::string dm(int i) const
    {
        return std::filesystem::exists(en("perifwin.dm" + std::to_string(i)))
                   ? UnidadPrueba::lee(en("perifwin.dm" + std::to_string(i)))
                   : "-";
    }
    // Rewrites the whole profile, so the list given replaces the previous one; each value is
    // "driver,port". An empty list leaves the section with no printers.
    void impresoras(const std::vector<std::pair<std::string, std::string>> &lista)
    {
        std::string s = "[devices]\n";
        for (const auto &[n, v] : lista) s += n + "=" + v + "\n";
        UnidadPrueba::escribe(perfil(), s);
    }
    std::vector<std::string> carpeta() const
    {
        std::vector<std::string> r;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS")))
            r.push_back(e.path().filename().string());
        // Directory order is unspecified, so the names are sorted before tests compare them.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Reads with the boxes answered by `respuestas` (Yes/No), their texts kept.
    BOOL lee(lista_perifericos_t *l, const std::vector<int> &respuestas = {})
    {
        // Clears boxes and answers left from an earlier read, so that each answer queued here
        // meets a question of this one.
        plat_caja_reinicia();
        for (int r : respuestas) plat_caja_encola_respuesta(r);
        prueba_omite(8);
        const BOOL ok = perif_lee_perifericos(l);
        cajas_.clear();
        // The texts are copied out before the next reset discards the boxes.
        for (int i = 0; i < plat_caja_num_mostradas(); i++) cajas_.push_back(plat_caja_mostrada(i)->texto);
        plat_caja_reinicia();
        return ok;
    }
    // A printer device with frame and without limits. inst is its place among the installed
    // printers and peri the n of its PERIFWIN.DMn file. It has no settings block until the test
    // sets hDevMode.
    static periferico_t impresora(const char *nombre, const char *impr, const char *driver, const char *salida,
                                  uint16_t inst, uint16_t peri)
    {
        periferico_t p = {};
        snprintf(p.nombre, sizeof p.nombre, "%s", nombre);
        p.tipo = PT_IMPR_WIN;
        p.formato = 1;
        p.marco = CIERTO;
        snprintf(p.impwin.nombre, sizeof p.impwin.nombre, "%s", impr);
        snprintf(p.impwin.driver, sizeof p.impwin.driver, "%s", driver);
        snprintf(p.impwin.salida, sizeof p.impwin.salida, "%s", salida);
        p.impwin.indice_inst = inst;
        p.impwin.indice_peri = peri;
        return p;
    }
    // A DXF device with valid fields, which the refusal tests spoil one at a time. Its values are
    // those of the last device in TRES.
    static periferico_t dxf()
    {
        periferico_t p = {};
        snprintf(p.nombre, sizeof p.nombre, "%s", "Fichero DXF");
        p.tipo = PT_DXF;
        p.formato = 3;
        p.limites = CIERTO;
        snprintf(p.dxf.directorio, sizeof p.dxf.directorio, "%s", "\\CAD");
        p.dxf.divEscala = 100;
        snprintf(p.dxf.phi, sizeof p.dxf.phi, "%s", "%%c");
        snprintf(p.dxf.tipoLetra, sizeof p.dxf.tipoLetra, "%s", "monotxt");
        p.dxf.paraAutocad = CIERTO;
        p.dxf.juegoCaracteres = 1;
        return p;
    }
    // The array comes from mem_calloc so that perif_libera_perifericos can release it. The
    // elements are plain copies, so tests hang the settings blocks on the list afterwards and the
    // list is their one owner.
    static lista_perifericos_t lista(std::vector<periferico_t> v)
    {
        lista_perifericos_t l = {};
        l.numero = uint16_t(v.size());
        l.lista = static_cast<periferico_t *>(mem_calloc(v.size(), sizeof(periferico_t)));
        for (size_t i = 0; i < v.size(); i++) l.lista[i] = v[i];
        return l;
    }
    // Texts of the boxes shown by the last call to lee, in order.
    std::vector<std::string> cajas_;
};

// The exact bytes expected at version 4. After the three counts, a device has its name, type,
// format, frame and limits; a printer then has its two indices, name, driver and port, and a DXF
// device its folder, diameter sign, divisor, font, AutoCAD word and character set number.
const std::string TRES = crlf("4\n3\t; Numero de perifericos definidos\n2\t; Numero de impresoras instaladas\n"
                              "Laser A3\nImpresora\n1\t; Numero de formato\ncon_marco\nsin_limites\n"
                              "0\t; indice de impresora instalada\n0\t; indice de fichero PERIFWIN.DMn\n"
                              "Laser\nVIRTUAL\nLPT1:\n"
                              "Plotter\nImpresora\n1\t; Numero de formato\ncon_marco\nsin_limites\n"
                              "1\t; indice de impresora instalada\n1\t; indice de fichero PERIFWIN.DMn\n"
                              "Trazador\nHPGL\nCOM1:\n"
                              "Fichero DXF\nDXF\n3\t; Numero de formato\nsin_marco\ncon_limites\n"
                              "\\CAD\n%%c\n100\nmonotxt\ncompatible_autocad\n1\n");

TEST_F(Perifericos, ImpresoraTrazadorYDXFSeGrabanEnLaVersion4YSeLeen)
{
    lista_perifericos_t l = lista({impresora("Laser A3", "Laser", "VIRTUAL", "LPT1:", 0, 0),
                                   impresora("Plotter", "Trazador", "HPGL", "COM1:", 1, 1), dxf()});
    // 72 bytes plus 4 private ones; the private bytes must come through writing and reading
    // unchanged.
    const std::string b0 = bloque("Laser", 2, 3, "priv");
    // The temporary strings last until the end of this statement, so the data pointer holds for
    // the whole call.
    l.lista[0].impwin.hDevMode = perif_bloque_de_fichero(
        reinterpret_cast<const uint8_t *>(fichero_dm(0, "Laser", "VIRTUAL", b0).data()),
        fichero_dm(0, "Laser", "VIRTUAL", b0).size(), 0, "Laser", "VIRTUAL");
    ASSERT_NE(l.lista[0].impwin.hDevMode, nullptr);
    plat_imp_modo_t modo = {};
    snprintf(modo.dispositivo, sizeof modo.dispositivo, "%s", "Trazador");
    modo.orientacion = 1;
    modo.copias = 1;
    l.lista[1].impwin.hDevMode = perif_bloque_de_modo(&modo);
    ASSERT_TRUE(perif_graba_perifericos(&l));
    perif_libera_perifericos(&l);
    EXPECT_EQ(cfg(), TRES);
    EXPECT_EQ(dm(0), fichero_dm(0, "Laser", "VIRTUAL", b0));
    // A block made from a mode has no private bytes, so it is exactly the 72 bytes that bloque
    // builds by default.
    EXPECT_EQ(dm(1), fichero_dm(1, "Trazador", "HPGL", bloque("Trazador", 1, 1)));
    // The DXF device in place 2 gets no settings file.
    EXPECT_EQ(dm(2), "-");

    ASSERT_TRUE(lee(&l));
    // Both stored printers match the installed ones at their places, so nothing is asked or
    // reported.
    EXPECT_TRUE(cajas_.empty());
    ASSERT_EQ(l.numero, 3);
    EXPECT_STREQ(l.lista[0].nombre, "Laser A3");
    EXPECT_EQ(l.lista[0].formato, 1);
    EXPECT_TRUE(l.lista[0].marco);
    EXPECT_FALSE(l.lista[0].limites);
    EXPECT_STREQ(l.lista[1].impwin.driver, "HPGL");
    EXPECT_STREQ(l.lista[1].impwin.salida, "COM1:");
    EXPECT_EQ(l.lista[1].impwin.indice_inst, 1);
    ASSERT_NE(l.lista[0].impwin.hDevMode, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(l.lista[0].impwin.hDevMode->datos), l.lista[0].impwin.hDevMode->tam),
              b0);
    ASSERT_TRUE(perif_modo_de_bloque(l.lista[1].impwin.hDevMode, &modo));
    EXPECT_STREQ(modo.dispositivo, "Trazador");
    EXPECT_EQ(modo.orientacion, 1);
    EXPECT_EQ(modo.copias, 1);
    const dxf_win_t &d = l.lista[2].dxf;
    EXPECT_EQ(l.lista[2].tipo, PT_DXF);
    EXPECT_STREQ(d.directorio, "\\CAD");
    EXPECT_EQ(d.divEscala, 100.0);
    EXPECT_STREQ(d.phi, "%%c");
    EXPECT_STREQ(d.tipoLetra, "monotxt");
    EXPECT_TRUE(d.paraAutocad);
    EXPECT_EQ(d.juegoCaracteres, 1);
    EXPECT_EQ(l.lista[2].impwin.hDevMode, nullptr);
    // written again: the same bytes
    ASSERT_TRUE(perif_graba_perifericos(&l));
    EXPECT_EQ(cfg(), TRES);
    perif_libera_perifericos(&l);
    // Releasing also clears the count and the pointer, so the same variable can be read into
    // again.
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(l.lista, nullptr);
    // No temporary file is left after two writes. formatos.cfg comes from the read, which creates
    // it when missing.
    EXPECT_EQ(carpeta(), (std::vector<std::string>{"formatos.cfg", "perifwin.cfg", "perifwin.dm0", "perifwin.dm1"}));
}

// A missing devices file is no error: the read succeeds with an empty list. It writes the default
// formats but does not create perifwin.cfg.
TEST_F(Perifericos, SinFicherosListaVaciaYFormatosPorDefecto)
{
    lista_perifericos_t l = {};
    EXPECT_TRUE(lee(&l));
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(l.lista, nullptr);
    EXPECT_TRUE(std::filesystem::exists(en("formatos.cfg")));
    EXPECT_FALSE(std::filesystem::exists(en("perifwin.cfg")));
}

// Versions 0 and 2 of a DXF device, and a format beyond the five defaults.
TEST_F(Perifericos, VersionesAntiguasSeLeenYSeGrabanEnLa4)
{
    // The first line is the version. Version 0 has neither the AutoCAD word nor the character set
    // and is read as compatible with set 0. Versions 2 and 3 name the set by a word, ANSI_WINDOWS
    // for 1 and ibm_ms_dos for 0, where version 4 writes the number. Bare LFs and a lower-case
    // "dxf" are accepted too.
    struct {
        const char *texto;
        int16_t autocad;
        int32_t juego;
    } casos[] = {
        {"0\n1\n0\nD\nDXF\n7\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\n", CIERTO, 0},
        {"2\n1\n0\nD\ndxf\n7\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\nno_compatible_autocad\nANSI_WINDOWS\n",
         FALSO, 1},
        {"3\n1\n0\nD\nDXF\n2\nsin_marco\nsin_limites\n\\CAD\n%%c\n1000\nmonotxt\ncompatible_autocad\nibm_ms_dos\n",
         CIERTO, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        UnidadPrueba::escribe(en("perifwin.cfg"), c.texto);
        lista_perifericos_t l = {};
        ASSERT_TRUE(lee(&l));
        ASSERT_EQ(l.numero, 1);
        EXPECT_EQ(l.lista[0].dxf.paraAutocad, c.autocad);
        EXPECT_EQ(l.lista[0].dxf.juegoCaracteres, c.juego);
        // A format that does not exist falls back to 0, while the 2 of the version 3 case is kept.
        EXPECT_EQ(l.lista[0].formato, c.texto[0] == '3' ? 2 : 0);   // 7 beyond the five formats
        ASSERT_TRUE(perif_graba_perifericos(&l));
        perif_libera_perifericos(&l);
        const std::string s = cfg();
        EXPECT_EQ(s.substr(0, 3), "4\r\n");
        // "compatible_autocad" is also the tail of "no_compatible_autocad", so the positive case
        // is searched with the line end before it.
        EXPECT_NE(s.find(c.autocad ? "\r\ncompatible_autocad\r\n" : "no_compatible_autocad\r\n"), std::string::npos);
        // The character set is the last line: one digit and CR LF, three bytes.
        EXPECT_EQ(s.substr(s.size() - 3), std::to_string(c.juego) + "\r\n");
    }
}

// The stored count of installed printers, 2, agrees with the default profile, so it is the driver
// ANTIGUO, which no installed printer has, that makes this one missing.
const std::string UNA_IMPRESORA = "4\n1\n2\nOficina\nImpresora\n0\ncon_marco\ncon_limites\n0\n0\nVieja\nANTIGUO\nLPT2:\n";

TEST_F(Perifericos, ImpresoraDesinstaladaSeOfreceSustituir)
{
    UnidadPrueba::escribe(en("perifwin.cfg"), UNA_IMPRESORA);
    lista_perifericos_t l = {};
    ASSERT_TRUE(lee(&l, {PLAT_ID_SI}));
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("Oficina"), std::string::npos);
    EXPECT_NE(cajas_[0].find("Laser"), std::string::npos);
    ASSERT_EQ(l.numero, 1);
    EXPECT_STREQ(l.lista[0].impwin.nombre, "Laser");   // the first installed printer
    EXPECT_STREQ(l.lista[0].impwin.driver, "VIRTUAL");
    EXPECT_STREQ(l.lista[0].impwin.salida, "LPT1:");
    EXPECT_EQ(l.lista[0].impwin.indice_inst, 0);
    perif_libera_perifericos(&l);

    // With No the device is dropped, and since it was the only one the list ends with no memory of
    // its own.
    ASSERT_TRUE(lee(&l, {PLAT_ID_NO}));
    EXPECT_EQ(cajas_.size(), 1u);
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(l.lista, nullptr);

    // With no printers installed there is nothing to offer, so the device is dropped after a plain
    // message.
    impresoras({});
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(cajas_.size(), 1u);   // said, not asked
    EXPECT_NE(cajas_[0].find("Oficina"), std::string::npos);
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(cfg(), UNA_IMPRESORA);   // reading never writes
}

// Settings files 0, 1, 2; the first printer is gone and dropped: the two
// left own files 1 and 2, which the write moves to 0 and 1.
TEST_F(Perifericos, ElPrimeroDeTresQuitadoRenumeraLosFicheros)
{
    lista_perifericos_t l = lista({impresora("A", "Vieja", "ANTIGUO", "LPT2:", 0, 0),
                                   impresora("B", "Laser", "VIRTUAL", "LPT1:", 0, 1),
                                   impresora("C", "Trazador", "HPGL", "COM1:", 1, 2)});
    // The text comes from the program's own formatter but is written by the test, since a normal
    // save would renumber the files and rewrite the settings this test lays out by hand. The
    // returned text is released by the caller.
    UnidadPrueba::escribe(en("perifwin.cfg"), [&] {
        char *t = perif_texto_perifericos(&l, 3);
        std::string s(t);
        mem_free(t);
        return s;
    }());
    perif_libera_perifericos(&l);
    // The copies, 1, 5 and 7, tell the three settings apart after the move.
    UnidadPrueba::escribe(en("perifwin.dm0"), fichero_dm(0, "Vieja", "ANTIGUO", bloque("Vieja", 1, 1)));
    UnidadPrueba::escribe(en("perifwin.dm1"), fichero_dm(1, "Laser", "VIRTUAL", bloque("Laser", 2, 5)));
    UnidadPrueba::escribe(en("perifwin.dm2"), fichero_dm(2, "Trazador", "HPGL", bloque("Trazador", 1, 7)));
    ASSERT_TRUE(lee(&l, {PLAT_ID_NO}));
    ASSERT_EQ(l.numero, 2);
    // Reading leaves the file numbers as stored; dropping the first device does not move any file
    // yet.
    EXPECT_EQ(l.lista[0].impwin.indice_peri, 1);
    EXPECT_EQ(l.lista[1].impwin.indice_peri, 2);
    ASSERT_NE(l.lista[0].impwin.hDevMode, nullptr);
    ASSERT_NE(l.lista[1].impwin.hDevMode, nullptr);
    ASSERT_TRUE(perif_graba_perifericos(&l));
    // The save also updates the list in memory, so that it goes on naming the files just written.
    EXPECT_EQ(l.lista[0].impwin.indice_peri, 0);
    EXPECT_EQ(l.lista[1].impwin.indice_peri, 1);
    perif_libera_perifericos(&l);
    // The index inside the file changes from 1 to 0 along with its name; a file whose inner index
    // differs from its number is ignored when read.
    EXPECT_EQ(dm(0), fichero_dm(0, "Laser", "VIRTUAL", bloque("Laser", 2, 5)));
    EXPECT_EQ(dm(1), fichero_dm(1, "Trazador", "HPGL", bloque("Trazador", 1, 7)));
    // The last place is no longer used, so its file is removed.
    EXPECT_EQ(dm(2), "-");
    const std::string s = cfg();
    EXPECT_NE(s.find("0\t; indice de fichero PERIFWIN.DMn\r\nLaser"), std::string::npos);
    EXPECT_NE(s.find("1\t; indice de fichero PERIFWIN.DMn\r\nTrazador"), std::string::npos);
    // read again: both settings found at their new places
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(l.numero, 2);
    plat_imp_modo_t m = {};
    ASSERT_TRUE(perif_modo_de_bloque(l.lista[1].impwin.hDevMode, &m));
    // 7 copies is the mark of Trazador's settings, now read from file 1 instead of 2.
    EXPECT_EQ(m.copias, 7);
    perif_libera_perifericos(&l);
}

// Walks the search rules in order. With the stored count equal to the installed one, the printer
// at the stored place is taken if its driver matches, whatever its name or port. With another
// count, an exact match of name, driver and port comes first, then the first printer with the same
// driver. Letter case does not count.
TEST_F(Perifericos, BusquedaDeLaImpresoraGrabada)
{
    // inst and grabadas are the stored place and the stored number of installed printers; hallada
    // is the expected result, and the last three fields are what the printer must hold after the
    // search.
    struct caso {
        const char *que;
        std::vector<std::pair<std::string, std::string>> instaladas;
        const char *nombre, *driver, *salida;
        uint16_t inst, grabadas;
        int hallada;
        uint16_t inst_final;
        const char *nombre_final, *salida_final;
    } casos[] = {
        {"la misma en su sitio", {{"A", "D1,P1"}, {"B", "D2,P2"}}, "B", "D2", "P2", 1, 2, 1, 1, "B", "P2"},
        {"mismo recuento, otro nombre y puerto en su sitio", {{"A", "D1,P1"}, {"Nueva", "D2,P9"}}, "B", "d2", "P2", 1, 2,
         1, 1, "Nueva", "P9"},
        {"recuento cambiado: la igual donde esté", {{"X", "D2,P7"}, {"A", "D1,P1"}, {"B", "D2,P2"}}, "b", "D2", "p2", 0,
         2, 1, 2, "b", "p2"},
        {"recuento cambiado: la primera del mismo driver", {{"A", "D1,P1"}, {"X", "D2,P7"}, {"Y", "D2,P8"}}, "B", "D2",
         "P2", 0, 2, 1, 1, "X", "P7"},
        {"índice más allá de las instaladas", {{"A", "D1,P1"}, {"B", "D2,P2"}, {"C", "D3,P3"}}, "C", "D3", "P3", 4, 5, 0,
         4, "C", "P3"},
        {"ningún driver igual", {{"A", "D1,P1"}}, "B", "D2", "P2", 0, 1, 0, 0, "B", "P2"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        impresoras(c.instaladas);
        lista_impr_win_t inst = {};
        perif_lista_impresoras(&inst);
        ASSERT_EQ(inst.numero, c.instaladas.size());
        impr_win_t w = {};
        snprintf(w.nombre, sizeof w.nombre, "%s", c.nombre);
        snprintf(w.driver, sizeof w.driver, "%s", c.driver);
        snprintf(w.salida, sizeof w.salida, "%s", c.salida);
        w.indice_inst = c.inst;
        // The search changes w in place. An exact match updates the index and keeps the stored
        // spelling, as "b" and "p2" show; a match by driver alone also takes the name and port of
        // the printer found. When it returns 0, w stays as it was.
        EXPECT_EQ(perif_busca_impresora(&w, &inst, c.grabadas), c.hallada);
        EXPECT_EQ(w.indice_inst, c.inst_final);
        EXPECT_STREQ(w.nombre, c.nombre_final);
        EXPECT_STREQ(w.salida, c.salida_final);
        perif_libera_impresoras(&inst);
    }
}

// Names and values that do not fit their fields, and entries without a
// port, are left out of the installed list; the rest keep their places.
TEST_F(Perifericos, ListaDeImpresorasInstaladas)
{
    // Whatever follows the port, such as ",300,210,297", is dropped. A name of 64 letters is one
    // too many for its field, and so is a driver of 20.
    impresoras({{"Sin puerto", "VIRTUAL"},
                {"Buena", "VIRTUAL,LPT1:,300,210,297"},
                {std::string(64, 'N'), "VIRTUAL,LPT1:"},
                {"Driver largo", "DRIVERDEMASIADOLARGO,LPT1:"},
                {"Otra", "HPGL,COM2:"}});
    lista_impr_win_t inst = {};
    perif_lista_impresoras(&inst);
    ASSERT_EQ(inst.numero, 2);
    EXPECT_STREQ(inst.lista[0].nombre, "Buena");
    EXPECT_STREQ(inst.lista[0].driver, "VIRTUAL");
    EXPECT_STREQ(inst.lista[0].salida, "LPT1:");
    EXPECT_STREQ(inst.lista[1].nombre, "Otra");
    // Places count the accepted printers: "Otra" is fifth in the profile and second in the list.
    EXPECT_EQ(inst.lista[1].indice_inst, 1);
    // A printer taken from the list has no settings file until a device gives it a number.
    EXPECT_EQ(inst.lista[1].indice_peri, PERIF_SIN_FICHERO_DM);
    impr_win_t w = {};
    w.indice_inst = 1;
    w.indice_peri = 4;
    w.hDevMode = NULL;
    // Copies the printer found at w.indice_inst. The settings file number belongs to the device,
    // not to the printer, so the 4 set above must survive.
    perif_copia_impresora(&w, &inst);
    EXPECT_STREQ(w.nombre, "Otra");
    EXPECT_STREQ(w.salida, "COM2:");
    EXPECT_EQ(w.indice_peri, 4);
    perif_libera_impresoras(&inst);
    EXPECT_EQ(inst.lista, nullptr);
    impresoras({});
    // The same variable is filled again after its release, and an empty profile leaves it without
    // memory.
    perif_lista_impresoras(&inst);
    EXPECT_EQ(inst.numero, 0);
    EXPECT_EQ(inst.lista, nullptr);
}

// A settings file counts only if its index, printer name and driver are those of the device and
// its sizes agree with each other. Otherwise it is passed over silently and the device has no
// block. The name is compared with its letter case, unlike in the search among installed printers.
TEST_F(Perifericos, FicherosDeConfiguracionQueNoSonDeLaImpresoraSeIgnoran)
{
    // 72 bytes plus 3 private ones, 75 in all. The cases falsify one thing each: an offset of 29
    // instead of 28, a size of 74 against the block's own 72 + 3, or a header of 12 bytes where 14
    // are needed.
    const std::string b = bloque("Laser", 1, 1, "xyz");
    struct {
        const char *que;
        std::string fichero;
    } casos[] = {
        {"de otra impresora", fichero_dm(0, "Otra", "VIRTUAL", b)},
        {"otro controlador", fichero_dm(0, "Laser", "OTRO", b)},
        {"el nombre en otras mayúsculas", fichero_dm(0, "LASER", "VIRTUAL", b)},
        {"de otro índice", fichero_dm(1, "Laser", "VIRTUAL", b)},
        {"desplazamiento malo", fichero_dm(0, "Laser", "VIRTUAL", b, 1)},
        {"S mayor que el fichero", fichero_dm(0, "Laser", "VIRTUAL", b, 0, 1000000)},
        {"S contra los tamaños del bloque", fichero_dm(0, "Laser", "VIRTUAL", b, 0, -1)},
        {"bloque de tamaño propio corto", fichero_dm(0, "Laser", "VIRTUAL", bloque("Laser", 1, 1, "", 40))},
        {"cabecera cortada", fichero_dm(0, "Laser", "VIRTUAL", b).substr(0, 12)},
        {"vacío", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(en("perifwin.dm0"), c.fichero);
        impr_win_t w = {};
        snprintf(w.nombre, sizeof w.nombre, "%s", "Laser");
        snprintf(w.driver, sizeof w.driver, "%s", "VIRTUAL");
        w.indice_peri = 0;
        std::vector<std::string> cajas = prueba_informes([&] { perif_lee_devmode(&w); });
        EXPECT_EQ(w.hDevMode, nullptr);
        EXPECT_TRUE(cajas.empty());
    }
    // The same file unaltered is accepted, which shows that each refusal above came from its one
    // change.
    UnidadPrueba::escribe(en("perifwin.dm0"), fichero_dm(0, "Laser", "VIRTUAL", b));
    impr_win_t w = {};
    snprintf(w.nombre, sizeof w.nombre, "%s", "Laser");
    snprintf(w.driver, sizeof w.driver, "%s", "VIRTUAL");
    perif_lee_devmode(&w);
    ASSERT_NE(w.hDevMode, nullptr);
    EXPECT_EQ(w.hDevMode->tam, b.size());
    perif_libera_devmode(&w);
    EXPECT_EQ(w.hDevMode, nullptr);
}

TEST_F(Perifericos, FicherosDanyadosSeRechazanSinTocarlos)
{
    const std::string dxf_v4 = "D\nDXF\n0\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\ncompatible_autocad\n0\n";
    struct {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"nueve periféricos", "4\n9\n0\n" + dxf_v4, 2},
        {"más de los que caben", "4\n3\n0\n" + dxf_v4, 2},
        {"más de los que caben, sin fin de línea", "4\n3\n0", 2},
        {"versión posterior", "5\n1\n0\n" + dxf_v4, 1},
        {"recuento negativo", "4\n-1\n0\n", 2},
        {"nombre de 31", "4\n1\n0\n" + std::string(31, 'n') + dxf_v4.substr(1), 4},
        {"tipo desconocido", "4\n1\n0\nD\nPLOTTER\n0\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\n1\n0\n", 5},
        {"palabra de marco", "4\n1\n0\nD\nDXF\n0\nmarco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\n1\n0\n", 7},
        {"divisor 50", "4\n1\n0\nD\nDXF\n0\nsin_marco\nsin_limites\n\\CAD\n%%c\n50\nmonotxt\n1\n0\n", 11},
        {"tipo de letra de 9", "4\n1\n0\nD\nDXF\n0\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt12\n1\n0\n", 12},
        {"impresora cortada", "4\n1\n0\nI\nImpresora\n0\nsin_marco\nsin_limites\n0\n0\nLaser\nVIRTUAL\n", 13},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(en("perifwin.cfg"), c.texto);
        lista_perifericos_t l = {};
        EXPECT_FALSE(lee(&l));
        EXPECT_EQ(l.numero, 0);
        EXPECT_EQ(l.lista, nullptr);
        ASSERT_FALSE(cajas_.empty());
        // The line number is looked for in the last box, as others may come before it; the check
        // above guards back() against an empty list.
        const std::string &caja = cajas_.back();
        EXPECT_NE(caja.find("perifwin.cfg, l\xEDnea " + std::to_string(c.linea) + ":"), std::string::npos) << caja;
        EXPECT_EQ(cfg(), c.texto);
    }
}

// A device read at another place than its file index takes its place.
TEST_F(Perifericos, IndiceDeFicheroAjenoALaPosicionSeToma)
{
    UnidadPrueba::escribe(en("perifwin.cfg"),
                          "4\n1\n2\nOficina\nImpresora\n0\ncon_marco\ncon_limites\n0\n5\nLaser\nVIRTUAL\nLPT1:\n");
    lista_perifericos_t l = {};
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(l.numero, 1);
    EXPECT_EQ(l.lista[0].impwin.indice_peri, 0);
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("l\xEDnea 10"), std::string::npos);
    perif_libera_perifericos(&l);
}

// The writer keeps the reader's limits, so that a saved file can be read again: names of 31
// characters, a divisor of 50, an unknown type and nine devices are all refused, with one box
// each.
TEST_F(Perifericos, ElEscritorRechazaLoQueNoSeLeeria)
{
    periferico_t largo = dxf();
    // The 31 letters and their end fit the array, so it is the length check that must refuse them
    // and not an overflow.
    memset(largo.nombre, 'n', 31);
    largo.nombre[31] = '\0';
    periferico_t div = dxf();
    div.dxf.divEscala = 50;
    periferico_t tipo = dxf();
    tipo.tipo = 7;
    for (const periferico_t &p : {largo, div, tipo}) {
        lista_perifericos_t l = lista({p});
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(perif_graba_perifericos(&l)); });
        EXPECT_EQ(cajas.size(), 1u);
        perif_libera_perifericos(&l);
        // The refusal comes before anything is written, so no devices file appears.
        EXPECT_FALSE(std::filesystem::exists(en("perifwin.cfg")));
    }
    lista_perifericos_t nueve = {};
    nueve.numero = 9;
    nueve.lista = static_cast<periferico_t *>(mem_calloc(9, sizeof(periferico_t)));
    for (int i = 0; i < 9; i++) nueve.lista[i] = dxf();
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(perif_graba_perifericos(&nueve)); });
    EXPECT_EQ(cajas.size(), 1u);
    perif_libera_perifericos(&nueve);
}

// Hook for the file replacement. _exit ends the process at once, without destructors or flushing,
// as a sudden stop would; the 3 is the code the test waits for.
void para(const char *, const char *) { _exit(3); }

TEST_F(Perifericos, ParadaAntesDelRenombradoDejaLosFicherosViejos)
{
    lista_perifericos_t l = lista({impresora("Laser A3", "Laser", "VIRTUAL", "LPT1:", 0, 0), dxf()});
    plat_imp_modo_t modo = {};
    snprintf(modo.dispositivo, sizeof modo.dispositivo, "%s", "Laser");
    modo.orientacion = 1;
    modo.copias = 2;
    l.lista[0].impwin.hDevMode = perif_bloque_de_modo(&modo);
    ASSERT_TRUE(perif_graba_perifericos(&l));
    // The bytes on disk are taken after a complete save, to compare with those left by the
    // interrupted one.
    const std::string antes = cfg(), dm0 = dm(0);
    // Both the settings and a device name change, so that either file would differ if the
    // interrupted save had replaced it.
    modo.copias = 9;
    // The old block is released before the pointer is overwritten, since the list owns it.
    perif_libera_devmode(&l.lista[0].impwin);
    l.lista[0].impwin.hDevMode = perif_bloque_de_modo(&modo);
    snprintf(l.lista[1].nombre, sizeof l.lista[1].nombre, "%s", "Otro");
    // The statement runs in a child process, so the hook and the stop do not reach this one, while
    // the files on disk are shared. Exit code 3 proves that the save got as far as the hook.
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion(para);
            perif_graba_perifericos(&l);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(cfg(), antes);
    EXPECT_EQ(dm(0), dm0);
    perif_libera_perifericos(&l);
}

// A stop between the two passes of a move left file 1's settings under the
// temporary name of place 0: the next read puts it back where the devices
// file still names it.
TEST_F(Perifericos, UnaParadaEntreLasDosPasadasSeRecupera)
{
    // Place 0 is a DXF device, which has no settings file; B is in place 1 and names file 1, which
    // is missing.
    UnidadPrueba::escribe(en("perifwin.cfg"),
                          "4\n2\n2\nA\nDXF\n0\nsin_marco\nsin_limites\n\\CAD\n%%c\n1\nmonotxt\ncompatible_autocad\n0\n"
                          "B\nImpresora\n0\ncon_marco\ncon_limites\n0\n1\nLaser\nVIRTUAL\nLPT1:\n");
    // The index inside the file is 1 although its temporary name ends in 0, so it must come back
    // as perifwin.dm1 with its bytes unchanged.
    const std::string f = fichero_dm(1, "Laser", "VIRTUAL", bloque("Laser", 2, 4));
    UnidadPrueba::escribe(en("perifwin.tm0"), f);
    lista_perifericos_t l = {};
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(l.numero, 2);
    EXPECT_NE(l.lista[1].impwin.hDevMode, nullptr);
    EXPECT_EQ(dm(1), f);
    EXPECT_FALSE(std::filesystem::exists(en("perifwin.tm0")));
    perif_libera_perifericos(&l);
    // a temporary file whose place is taken is said and left
    UnidadPrueba::escribe(en("perifwin.tm0"), f);
    // perifwin.dm1 exists by now, so nothing is recovered and the count returned is 0; the
    // existing file is not replaced.
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_EQ(perif_recupera_ficheros_dm(), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(en("perifwin.tm0")));
}

}   // namespace

namespace {

// The tests' installation reads back as it was written: three devices, the
// printers found in the profile with their settings.
TEST_F(Perifericos, LaInstalacionDePruebaSeLee)
{
    prueba_instala_perifericos(unidad);
    lista_perifericos_t l = {};
    ASSERT_TRUE(lee(&l));
    EXPECT_TRUE(cajas_.empty());
    ASSERT_EQ(l.numero, 3);
    for (int i = 0; i < 3; i++) EXPECT_STREQ(l.lista[i].nombre, PRUEBA_PERIFERICOS[i]);
    // The first two devices are printers, told apart by their copies, 1 and 2; the third is the
    // DXF device and has no mode to read.
    for (int i = 0; i < 2; i++) {
        plat_imp_modo_t m = {};
        ASSERT_TRUE(perif_modo_de_bloque(l.lista[i].impwin.hDevMode, &m));
        EXPECT_EQ(m.copias, i + 1);
        EXPECT_EQ(m.orientacion, 2);
    }
    EXPECT_EQ(l.lista[2].tipo, PT_DXF);
    perif_libera_perifericos(&l);
}

}   // namespace
