// Tests of the sheets sent to DXF files in the batch print mode: a list
// composed on the installation's DXF device comes out as FILE1.DXF ..
// FILEn.DXF in the composition's folder inside the device's DXF directory,
// one complete DXF a sheet with its drawing's plot file in it; a longer
// earlier series loses only its files past the new one; composition names
// that would lead out of the DXF directory are refused before any folder
// exists; and the sheets printed on the virtual printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ayuda.h"
#include "lumbra.h"
#include "opperife.h"
#include "planos.h"
#include "prueba_composicion.h"
#include "prueba_perifericos.h"
#include "prueba_rutas.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkperi.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

namespace fs = std::filesystem;

// The layer names of a DXF's LAYER table and its entity kinds, read group
// by group (code line, value line).
struct DxfLeido {
    std::set<std::string> capas, entidades;
    bool completo = false;
};
DxfLeido lee_dxf(const std::string &texto)
{
    DxfLeido d;
    std::vector<std::string> l;
    size_t p = 0;
    while (p < texto.size()) {
        size_t q = texto.find('\n', p);
        if (q == std::string::npos) q = texto.size();
        std::string s = texto.substr(p, q - p);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        l.push_back(s);
        p = q + 1;
    }
    bool en_entidades = false;
    std::string tipo;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        const int codigo = std::atoi(l[i].c_str());
        const std::string &v = l[i + 1];
        if (codigo == 0) tipo = v;
        if (codigo == 2 && v == "ENTITIES") en_entidades = true;
        if (codigo == 0 && v == "ENDSEC") en_entidades = false;
        if (codigo == 0 && en_entidades && v != "SEQEND" && v != "VERTEX") d.entidades.insert(v);
        if (codigo == 2 && tipo == "LAYER") d.capas.insert(v);
        if (codigo == 0 && v == "EOF") d.completo = true;
    }
    return d;
}

class SalidaDxf : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    const char *periferico = "2";   // the list's DXF device
    double ancho_dibujo = 20, alto_dibujo = 15;
    int32_t idioma = 0;
    const fs::path cad = unidad.en("CAD/PRUEBA");
    void SetUp() override
    {
        idioma = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_perifericos(unidad);
        prueba_escribe_fuente_composicion(unidad);
        fs::create_directories(unidad.en("usr/VELK/OBRAS/COMPO"));
        dlgcomp_registra();
        // two drawings too large to share an A3 sheet, each with a plot file
        prueba_distribucion_lst d;
        d.descripcion = "Fichero DXF";
        d.periferico = periferico;
        prueba_familia_lst f;
        f.caj_ancho = 10;
        f.caj_alto = 4;
        for (const char *n : {"UNO", "DOS"}) {
            const std::string fpl = std::string("/usr/VELK/PLANOS/") + n + ".FPL";
            escribe_fpl(fpl);
            f.dibujos.push_back(prueba_dibujo_lst(n, ancho_dibujo, alto_dibujo, n[0] == 'U' ? 1 : 2, fpl));
        }
        d.familias.push_back(f);
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"), "VELK3D/PRUEBA\n" + prueba_texto_lista({d}));
    }
    void TearDown() override
    {
        lumbra_registra_dialogo(nullptr);
        Internacional.idioma = idioma;
    }
    // A plot file of one rectangle on the layer "Muros".
    static void escribe_fpl(const std::string &ruta)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        ASSERT_NE(s, nullptr);
        vplan_define_capa(s, 1, "Muros", 1, 7, 0, 0);
        vplan_pon_capa(s, 1);
        vplan_rectangulo(s, 0.0, 0.0, 0.20, 0.15);
        vplan_cierra_salida(s);
    }
    lumbra_resultado_t imprime(const char *nombre = "PRUEBA")
    {
        lumbra_resultado_t r;
        lumbra_ejecuta(nombre, nullptr, BATCH_IMPRIMIR, "/usr/VELK/OBRAS/COMPO", nullptr, 1, nullptr, nullptr, nullptr,
                       &r);
        return r;
    }
};

TEST_F(SalidaDxf, CadaHojaEnSuFicheroDxfYUnaSerieAnteriorSinLosQueSobran)
{
    fs::create_directories(cad);
    UnidadPrueba::escribe(cad / "FILE7.DXF", "viejo");
    UnidadPrueba::escribe(cad / "NOTAS.DXF", "del usuario");
    const lumbra_resultado_t r = imprime();
    ASSERT_TRUE(r.compuesta) << r.avisos;
    ASSERT_GE(r.hojas, 1u);
    for (uint32_t n = 1; n <= r.hojas; n++) {
        SCOPED_TRACE(n);
        const fs::path f = cad / ("FILE" + std::to_string(n) + ".DXF");
        ASSERT_TRUE(fs::exists(f)) << r.avisos;
        const DxfLeido d = lee_dxf(UnidadPrueba::lee(f));
        EXPECT_TRUE(d.completo);
        EXPECT_EQ(d.capas.count("Muros"), 1u);   // the drawing's plot file drawn on the sheet
        EXPECT_FALSE(d.entidades.empty());
        // and by ezdxf: no structure error, nothing its auditor reports
        const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                                  "sys.exit(1 if d.audit().has_errors else 0)\" '" + f.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << f;
    }
    EXPECT_FALSE(fs::exists(cad / ("FILE" + std::to_string(r.hojas + 1) + ".DXF")));
    EXPECT_FALSE(fs::exists(cad / "FILE7.DXF"));   // the longer earlier series, once this one was whole
    EXPECT_EQ(UnidadPrueba::lee(cad / "NOTAS.DXF"), "del usuario");
}

// The test device's factor is 100 (centimetres): a sheet's DXF is at its
// real size in centimetres: its frame is the format less its margins, and a
// drawing keeps its size on the sheet.
TEST_F(SalidaDxf, LaHojaEnElDxfASuTamanyoRealEnLasUnidadesDelDispositivo)
{
    const lumbra_resultado_t r = imprime();
    ASSERT_TRUE(r.compuesta) << r.avisos;
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/OBRAS/COMPO", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    ASSERT_GE(leida[0].hojas.size(), 1u);
    const lumbra_hoja_leida_t &hoja = leida[0].hojas[0];
    const fs::path f = cad / "FILE1.DXF";
    ASSERT_TRUE(fs::exists(f)) << r.avisos;
    const fs::path medidas = unidad.en("medidas.txt");
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; from ezdxf import bbox; d = ezdxf.readfile(sys.argv[1]); "
        "m = d.modelspace(); "
        "c = [bbox.extents(m.query('*[layer==\\\"' + n + '\\\"]')) for n in ('Marcos_de_leyendas', 'Muros')]; "
        "open(sys.argv[2], 'w').write(' '.join('%.6f %.6f' % (b.size.x, b.size.y) for b in c)); "
        "sys.exit(1 if d.audit().has_errors else 0)\" '" + f.string() + "' '" + medidas.string() + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0) << f;
    double marco_x = 0, marco_y = 0, muros_x = 0, muros_y = 0;
    ASSERT_EQ(std::sscanf(UnidadPrueba::lee(medidas).c_str(), "%lf %lf %lf %lf", &marco_x, &marco_y, &muros_x,
                          &muros_y), 4);
    // a DIN A3 sheet, 420 x 297 mm with 30 mm margins: 42 x 29.7 cm, its
    // frame (42 - 2 x 3) x (29.7 - 2 x 3) = 36 x 23.7 cm
    EXPECT_EQ(hoja.nombre_formato, "A3");
    EXPECT_NEAR(hoja.ancho, 42.0, 1e-6);
    EXPECT_NEAR(marco_x, 36.0, 1e-4);
    EXPECT_NEAR(marco_y, 23.7, 1e-4);
    // the plot file's rectangle, 0.20 x 0.15 m on paper: 20 x 15 cm
    EXPECT_NEAR(muros_x, 20.0, 1e-4);
    EXPECT_NEAR(muros_y, 15.0, 1e-4);
}

// LUMBRADIR set: the DXF device's sheets are the print files of a series in
// the composition's folder there, 00000000.PRN and on, each a whole DXF
// that ezdxf reads, with its drawing's layer; the user's file of the folder
// stays, and nothing is written in the device's own directory.
TEST_F(SalidaDxf, ConLumbradirEnLaSerieDeFicherosDeImpresion)
{
    const fs::path carpeta = unidad.en("LUMBRA/PRUEBA");
    fs::create_directories(carpeta);
    UnidadPrueba::escribe(carpeta / "NOTAS.PRN", "del usuario");
    setenv("LUMBRADIR", "\\LUMBRA", 1);
    const lumbra_resultado_t r = imprime();
    unsetenv("LUMBRADIR");
    ASSERT_TRUE(r.compuesta) << r.avisos;
    ASSERT_GE(r.hojas, 1u);
    for (uint32_t k = 0; k < r.hojas; k++) {
        char n[32];
        snprintf(n, sizeof n, "0000%04u.PRN", k);
        const fs::path f = carpeta / n;
        ASSERT_TRUE(fs::exists(f)) << n << " " << r.avisos;
        const std::string orden = "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                                  "sys.exit(1 if d.audit().has_errors or len(d.modelspace()) == 0 else 0)\" '" +
                                  f.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << f;
        EXPECT_EQ(lee_dxf(UnidadPrueba::lee(f)).capas.count("Muros"), 1u) << f;   // the drawing's plot file in it
    }
    char n[32];
    snprintf(n, sizeof n, "0000%04u.PRN", r.hojas);
    EXPECT_FALSE(fs::exists(carpeta / n));
    EXPECT_EQ(UnidadPrueba::lee(carpeta / "NOTAS.PRN"), "del usuario");
    EXPECT_FALSE(fs::exists(cad));
}

// Names that would leave the DXF directory: refused, no folder made.
TEST_F(SalidaDxf, UnNombreQueSaleDeLaCarpetaSeRechazaSinCrearNada)
{
    struct Caso {
        const char *nombre;
        bool vale;
    } casos[] = {
        {"PRUEBA", true},      {"VELK3D/EJEMPLO", true}, {"VELK3D\\EJEMPLO", true}, {"..", false},
        {"../FUERA", false},   {"A/../B", false},        {"C:X", false},            {"A//B", false},
        {"/RAIZ", false},      {"", false},              {"NOMBRELARGO9", false},   {"LPT1", false},
        {"A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/U/V/W/X/Y", true},
        {"A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/U/V/W/X/Y/", false},
    };
    for (const Caso &c : casos) EXPECT_EQ(ayuda_nombre_composicion_valido(c.nombre), c.vale ? CIERTO : FALSO) << c.nombre;

    const std::set<std::string> antes = [&] {
        std::set<std::string> s;
        for (const auto &e : fs::recursive_directory_iterator(unidad.en(""))) s.insert(e.path().string());
        return s;
    }();
    const lumbra_resultado_t r = imprime("../FUERA");
    EXPECT_NE(r.avisos.find("no vale como carpeta de salida: ../FUERA"), std::string::npos) << r.avisos;
    for (const auto &e : fs::recursive_directory_iterator(unidad.en(""))) {
        const std::string p = e.path().string();
        if (p.find("FUERA") != std::string::npos || p.find("/CAD") != std::string::npos) {
            EXPECT_EQ(antes.count(p), 1u) << p;
        }
    }
}

// The installation's Laser (297 x 210 mm at 300 dpi: 29.69 x 20.99 cm, no
// unprintable margins) prints on its format list's only size, A0 (118.8 x
// 84 cm, margins 3): each sheet is one document of the virtual printer of
// ceil((118.8 - 3) / 29.69) = 4 by ceil((84 - 3) / 20.99) = 4 pages, the
// sheet's left and bottom margins printed (the paper has none to lose) and
// its right and top ones not.  An independent reader (Pillow) finds the
// sheet's border on the first page along its bottom row and left column.  A page lost at its end stops the
// output at that sheet and says so.
class SalidaImpresora : public SalidaDxf {
protected:
    SalidaImpresora()
    {
        periferico = "0";
        ancho_dibujo = 90;   // two such outlines do not share an A0 sheet
        alto_dibujo = 60;
    }
    void SetUp() override
    {
        SalidaDxf::SetUp();
        fs::create_directories(unidad.en("IMPRESION"));
        unidad.pon("VELK_IMPRESION", "\\IMPRESION");
        unsetenv("VELK_IMP_FALLO");
    }
    void TearDown() override
    {
        unsetenv("VELK_IMP_FALLO");
        SalidaDxf::TearDown();
    }
    std::vector<std::string> ficheros(const std::string &extension) const
    {
        std::vector<std::string> v;
        for (const auto &e : fs::directory_iterator(unidad.en("IMPRESION")))
            if (e.path().extension() == extension) v.push_back(e.path().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The reader's counts: the page's ink, then the box's.
    static std::vector<long> tinta(const std::string &png, const std::string &caja)
    {
        const std::string orden = "/usr/bin/python3 " + std::string(prueba_rutas::fuentes()) +
                                  "/composition/drawings/tests/tinta_paginas.py '" + png + "' " + caja;
        FILE *p = popen(orden.c_str(), "r");
        std::vector<long> r;
        long n;
        while (p != nullptr && fscanf(p, "%ld", &n) == 1) r.push_back(n);
        if (p != nullptr) pclose(p);
        return r;
    }
};

TEST_F(SalidaImpresora, CadaHojaEnLasPaginasDeLaImpresora)
{
    const lumbra_resultado_t r = imprime();
    ASSERT_TRUE(r.compuesta) << r.avisos;
    ASSERT_GE(r.hojas, 1u);
    EXPECT_EQ(r.avisos.find("no disponible"), std::string::npos) << r.avisos;
    EXPECT_EQ(ficheros(".txt").size(), r.hojas);   // a document a sheet
    const std::vector<std::string> p = ficheros(".png");
    ASSERT_EQ(p.size(), 16 * r.hojas);
    // the border's bottom and left lines
    const std::vector<long> abajo = tinta(p[0], "0 2479 3506 2479"), izquierda = tinta(p[0], "0 0 0 2479");
    ASSERT_EQ(abajo.size(), 2u);
    ASSERT_EQ(izquierda.size(), 2u);
    EXPECT_EQ(abajo[1], 3507);
    EXPECT_EQ(izquierda[1], 2480);
    EXPECT_FALSE(fs::exists(cad));                                   // nothing went to the DXF folder
}

TEST_F(SalidaImpresora, UnaPaginaPerdidaParaLaSalidaYSeDice)
{
    setenv("VELK_IMP_FALLO", "EndPage:1", 1);
    const lumbra_resultado_t r = imprime();
    ASSERT_TRUE(r.compuesta) << r.avisos;
    EXPECT_NE(r.avisos.find("hoja 1 (Laser)"), std::string::npos) << r.avisos;
    ASSERT_EQ(r.hojas, 2u);
    EXPECT_EQ(ficheros(".txt").size(), 1u);   // and the second was not sent
}

// LUMBRADIR set: each sheet into a print file of the series in the
// composition's folder there (the transcript SSSSNNNN.PRN, its pages
// beside it), nothing on the printer's folder.  In batch an earlier series
// is replaced: its files past the new ones go once the run is whole, never
// a file of another form, and a print file's pages past the new one's go
// once it is whole; a run stopped by a lost page removes nothing.
TEST_F(SalidaImpresora, EnFicherosDeImpresionConLumbradir)
{
    // with LUMBRADIR every distribution goes to device 2: here the Laser too
    lista_perifericos_t l = {};
    ASSERT_TRUE(perif_lee_perifericos(&l));
    ASSERT_EQ(l.numero, 3);
    periferico_t laser = l.lista[0];
    laser.impwin.hDevMode = nullptr;   // the job makes the default block
    laser.impwin.indice_peri = 2;
    l.lista[2] = laser;
    perif_graba_perifericos(&l);
    l.lista[2].tipo = PT_DXF;   // nothing of its own to free
    perif_libera_perifericos(&l);
    const fs::path carpeta = unidad.en("LUMBRA/PRUEBA");
    fs::create_directories(carpeta);
    UnidadPrueba::escribe(carpeta / "00000002.PRN", "viejo");
    UnidadPrueba::escribe(carpeta / "00000003.PRN", "viejo");
    UnidadPrueba::escribe(carpeta / "NOTAS.PRN", "del usuario");
    setenv("LUMBRADIR", "\\LUMBRA", 1);
    setenv("VELK_IMP_FALLO", "EndPage:3", 1);   // the first sheet's third page lost
    lumbra_resultado_t r = imprime();
    unsetenv("VELK_IMP_FALLO");
    EXPECT_NE(r.avisos.find("hoja 1 (Laser)"), std::string::npos) << r.avisos;
    EXPECT_EQ(UnidadPrueba::lee(carpeta / "00000002.PRN"), "viejo");
    EXPECT_EQ(UnidadPrueba::lee(carpeta / "00000003.PRN"), "viejo");

    // pages of an earlier, longer print file of the second sheet's name
    for (int k = 17; k <= 30; k++) {
        char b[32];
        snprintf(b, sizeof b, "00000001-%03d.png", k);
        UnidadPrueba::escribe(carpeta / b, "vieja");
    }
    r = imprime();
    unsetenv("LUMBRADIR");
    ASSERT_EQ(r.hojas, 2u);
    EXPECT_EQ(r.avisos.find("No se"), std::string::npos) << r.avisos;
    std::set<std::string> hay;
    for (const auto &e : fs::directory_iterator(carpeta)) hay.insert(e.path().filename().string());
    // each print file's pages, as many as its transcript's "pagina" lines, beside it
    std::set<std::string> esperado = {"00000000.PRN", "00000001.PRN", "NOTAS.PRN"};
    for (const char *d : {"00000000", "00000001"}) {
        const std::string t = UnidadPrueba::lee(carpeta / (std::string(d) + ".PRN"));
        int paginas = 0;
        for (size_t q = 0; (q = t.find("pagina ", q)) != std::string::npos; q++) paginas++;
        EXPECT_GE(paginas, 16) << d;
        for (int k = 1; k <= paginas; k++) {
            char b[32];
            snprintf(b, sizeof b, "%s-%03d.png", d, k);
            esperado.insert(b);
        }
    }
    EXPECT_EQ(hay, esperado);
    EXPECT_EQ(UnidadPrueba::lee(carpeta / "NOTAS.PRN").substr(0, 11), "del usuario");
    EXPECT_EQ(UnidadPrueba::lee(carpeta / "00000001.PRN").rfind("pagina 1\n", 0), 0u);
    EXPECT_TRUE(ficheros(".png").empty());   // nothing on the printer's own folder
}

TEST(NombresDeSalida, UnFicheroDeLaSerie)
{
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "FILE", 12, "DXF"), "/CAD/X/FILE12.DXF");
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "PLAN", 9999, "DXF"), "/CAD/X/PLAN9999.DXF");
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "PLANO", 9999, "DXF"), "");   // 9 characters
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "FILE", 10000, "DXF"), "");
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "A/B", 1, "DXF"), "");
    EXPECT_EQ(ayuda_nombre_fichero("/CAD/X", "LPT", 1, "DXF"), "");      // LPT1, a device
}

}   // namespace
