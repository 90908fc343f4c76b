// A DXF drawing turned into a plot file: every entity kind at its worked
// position and size (blocks scaled and turned, polylines with bulges and
// widths, texts with their sequences and justification), the layers with the
// pens chosen for their colours, both the R12 form and the R2000 form, the
// description and the scale written in a drawing, and every damaged drawing
// refused with no plot file and no temporary file left behind.
#include "dxffpl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "dxfbloques.h"
#include "dxftablas.h"
#include "funcdib.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkstr.h"
#include "vplan.h"

namespace {

std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }
std::string seccion(const std::string &nombre, const std::string &cuerpo)
{
    return par(0, "SECTION") + par(2, nombre) + cuerpo + par(0, "ENDSEC");
}
std::string linea(double x1, double y1, double x2, double y2, const std::string &capa = "0")
{
    return par(0, "LINE") + par(8, capa) + par(10, std::to_string(x1)) + par(20, std::to_string(y1)) +
           par(11, std::to_string(x2)) + par(21, std::to_string(y2));
}
std::string capa_r12(const std::string &nombre, int color)
{
    return par(0, "LAYER") + par(2, nombre) + par(70, "0") + par(62, std::to_string(color)) + par(6, "CONTINUOUS");
}
std::string bloque_r12(const std::string &nombre, double bx, double by, const std::string &contenido)
{
    return par(0, "BLOCK") + par(8, "0") + par(2, nombre) + par(70, "0") + par(10, std::to_string(bx)) +
           par(20, std::to_string(by)) + contenido + par(0, "ENDBLK") + par(8, "0");
}
std::string insercion(const std::string &bloque, double x, double y, double fx = 1, double giro = 0)
{
    return par(0, "INSERT") + par(8, "0") + par(2, bloque) + par(10, std::to_string(x)) + par(20, std::to_string(y)) +
           par(41, std::to_string(fx)) + par(42, std::to_string(fx)) + par(50, std::to_string(giro));
}
std::string entidades(const std::string &cuerpo) { return seccion("ENTITIES", cuerpo) + par(0, "EOF"); }

// The pens the test's dialog gives, by colour; the colours it was shown.
std::vector<std::pair<int, int>> g_plumas;
std::vector<int> g_vistos;
BOOL elige_fijas(dxffpl_color_t *colores, uint16_t n)
{
    g_vistos.clear();
    for (uint16_t i = 0; i < n; i++) {
        g_vistos.push_back(colores[i].color);
        for (const auto &p : g_plumas)
            if (p.first == colores[i].color) colores[i].pluma = (BYTE)p.second;
    }
    return CIERTO;
}
BOOL elige_ninguna(dxffpl_color_t *colores, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++) colores[i].pluma = 0;
    return CIERTO;
}
BOOL cancela(dxffpl_color_t *, uint16_t) { return FALSO; }

class ImportacionDxf : public PruebaCatalogo {
protected:
    ImportacionDxf()
        : PruebaCatalogo(2400, {{47, "Fin en la linea %d de %s"}, {84, "Mal la linea %d de %s"},
                                {133, "Dibujo sin extension"}, {740, "Nada dibujado de %s"},
                                {822, "Colores altos"}, {823, "Capas apagadas"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/DXF"));
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
        g_plumas.clear();
        dxffpl_reinicia_avisos();
    }
    void TearDown() override
    {
        dxffpl_libera();
        fdib_modo_medir(0);
        PruebaCatalogo::TearDown();
    }
    // The drawing written as /usr/VELK/DXF/<nombre>.DXF and converted to the
    // plot file DXF/<nombre>.FPL at factor plot units a drawing unit.
    int16_t convierte(const std::string &nombre, const std::string &texto, double factor = 0.01,
                      dxffpl_elige_plumas_t elige = elige_fijas)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/DXF/" + nombre + ".DXF"), texto);
        plat_caja_reinicia();
        const std::string ruta = "/usr/VELK/DXF/" + nombre + ".DXF";
        return dxffpl_convierte(ruta.c_str(), NULL, "DXF", nombre.c_str(), factor, NULL, NULL, elige, NULL, NULL);
    }
    std::string plano(const std::string &nombre)
    {
        char ruta[VELK_MAX_PATH];
        vplan_nombre_fichero_plano(NULL, "DXF", nombre.c_str(), ruta);
        return ruta;
    }
    bool hay_plano(const std::string &nombre) { return std::filesystem::exists(unidad.en(plano(nombre).substr(1))); }
    bool temporal_vacio()
    {
        const std::string t = unidad.en("usr/VELK/TEMPORAL");
        return !std::filesystem::exists(t) || std::filesystem::is_empty(t);
    }
    std::vector<std::string> cajas()
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
};

// The R12 form: a LINE on MUROS fixes the extents at (0, 0)-(100, 50), so a
// point reaches the plot file as 0.01 times itself.
TEST_F(ImportacionDxf, CadaEntidadEnSuSitioConLasPlumasDeSusColores)
{
    const std::string bloques = bloque_r12("B", 1, 1,
                                           par(0, "CIRCLE") + par(8, "0") + par(10, "3") + par(20, "1") +
                                               par(40, "2") + linea(1, 1, 2, 1));
    const std::string ent =
        linea(0, 0, 100, 50, "MUROS") + par(0, "CIRCLE") + par(8, "0") + par(10, "50") + par(20, "25") +
        par(40, "5") + insercion("B", 20, 20, 3, 90) +
        par(0, "TEXT") + par(8, "COTAS") + par(10, "10") + par(20, "40") + par(40, "2") + par(1, "%%c12") +
        par(0, "LWPOLYLINE") + par(8, "0") + par(90, "3") + par(70, "1") + par(10, "60") + par(20, "10") +
        par(10, "70") + par(20, "10") + par(10, "70") + par(20, "20") +
        par(0, "POLYLINE") + par(8, "0") + par(66, "1") + par(70, "1") + par(10, "0") + par(20, "0") +
        par(0, "VERTEX") + par(8, "0") + par(10, "80") + par(20, "10") + par(42, "1") +
        par(0, "VERTEX") + par(8, "0") + par(10, "90") + par(20, "10") + par(42, "1") + par(0, "SEQEND") +
        par(8, "0") + par(0, "ARC") + par(8, "0") + par(10, "50") + par(20, "40") + par(40, "5") + par(50, "0") +
        par(51, "90") + par(0, "POINT") + par(8, "0") + par(10, "500") + par(20, "500");
    const std::string dxf = seccion("HEADER", par(9, "$ACADVER") + par(1, "AC1009")) +
                            seccion("TABLES", par(0, "TABLE") + par(2, "LAYER") + par(70, "2") + capa_r12("0", 7) +
                                                  capa_r12("MUROS", 3) + par(0, "ENDTAB")) +
                            seccion("BLOCKS", bloques) + entidades(ent);
    g_plumas = {{3, 4}, {7, 2}};
    ASSERT_EQ(convierte("TODAS", dxf), 0) << ::testing::PrintToString(cajas());
    EXPECT_EQ(g_vistos, (std::vector<int>{1, 3, 7}));   // COTAS added with colour 1; sorted
    EXPECT_TRUE(temporal_vacio());
    const prueba_fpl_t f = prueba_lee_fpl(plano("TODAS").c_str());
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.capas, (std::map<int, std::string>{{0, "0"}, {1, "MUROS"}, {2, "COTAS"}}));
    EXPECT_EQ(f.pluma_capa, (std::map<int, int>{{0, 2}, {1, 4}, {2, 1}}));

    // lines: the LINE, the block's line, the closed LWPOLYLINE's three
    ASSERT_EQ(f.lineas.size(), 5u);
    const std::vector<std::array<double, 5>> lineas = {
        {0, 0, 1, 0.5, 1},
        {0.20, 0.20, 0.20, 0.23, 0},   // (1,1)-(2,1) less the base, x3, turned 90, at (20, 20)
        {0.6, 0.1, 0.7, 0.1, 0},
        {0.7, 0.1, 0.7, 0.2, 0},
        {0.6, 0.1, 0.7, 0.2, 0},   // closing: first to last
    };
    for (size_t i = 0; i < lineas.size(); i++)
        for (int k = 0; k < 5; k++) EXPECT_NEAR(f.lineas[i][k], lineas[i][k], 1e-4) << "line " << i << " " << k;
    // circles: the CIRCLE, the block's (radius 2 x 3), the two half-circle polyline
    ASSERT_EQ(f.circulos.size(), 3u);
    const std::vector<std::array<double, 4>> circulos = {
        {0.5, 0.25, 0.05, 0}, {0.20, 0.26, 0.06, 0}, {0.85, 0.10, 0.05, 0}};
    for (size_t i = 0; i < circulos.size(); i++)
        for (int k = 0; k < 4; k++) EXPECT_NEAR(f.circulos[i][k], circulos[i][k], 1e-4) << "circle " << i << " " << k;
    EXPECT_EQ(f.arcos.at(0), 1);
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_EQ(f.textos[0].texto, "\xED" "12");
    EXPECT_NEAR(f.textos[0].x, 0.1, 1e-4);
    EXPECT_NEAR(f.textos[0].y, 0.4, 1e-4);
    EXPECT_NEAR(f.textos[0].alto, 0.03, 1e-4);   // 1.5 h
    EXPECT_EQ(f.textos[0].capa, 2);
    EXPECT_EQ(f.textos[0].pluma, 1);
}

// The R2000 form: handles, subclass markers and a CLASSES section; a layer
// of colour 256 is colour 6; an entity of colour 0 in a block takes the
// insertion's colour 5; an LWPOLYLINE of flags 128 stays open.
TEST_F(ImportacionDxf, FormaR2000ConColoresPorBloqueYPorCapa)
{
    const std::string tablas =
        par(0, "TABLE") + par(2, "LTYPE") + par(5, "5") + par(330, "0") + par(100, "AcDbSymbolTable") + par(70, "1") +
        par(0, "LTYPE") + par(5, "14") + par(330, "5") + par(100, "AcDbSymbolTableRecord") +
        par(100, "AcDbLinetypeTableRecord") + par(2, "CONTINUOUS") + par(70, "0") + par(3, "Solid") + par(72, "65") +
        par(73, "0") + par(40, "0.0") + par(0, "ENDTAB") + par(0, "TABLE") + par(2, "LAYER") + par(5, "2") +
        par(330, "0") + par(100, "AcDbSymbolTable") + par(70, "1") + par(0, "LAYER") + par(5, "10") +
        par(330, "2") + par(100, "AcDbSymbolTableRecord") + par(100, "AcDbLayerTableRecord") + par(2, "0") +
        par(70, "0") + par(62, "256") + par(6, "CONTINUOUS") + par(0, "ENDTAB");
    const std::string bloques = par(0, "BLOCK") + par(5, "20") + par(330, "1F") + par(100, "AcDbEntity") +
                                par(8, "0") + par(100, "AcDbBlockBegin") + par(2, "P") + par(70, "0") + par(10, "0") +
                                par(20, "0") + par(30, "0") + par(3, "P") + par(1, "") + par(0, "LINE") +
                                par(5, "30") + par(100, "AcDbEntity") + par(8, "0") + par(62, "0") +
                                par(100, "AcDbLine") + par(10, "0") + par(20, "0") + par(11, "10") + par(21, "0") +
                                par(0, "ENDBLK") + par(5, "21") + par(100, "AcDbEntity") + par(8, "0") +
                                par(100, "AcDbBlockEnd");
    const std::string ent = par(0, "INSERT") + par(5, "40") + par(100, "AcDbEntity") + par(8, "0") + par(62, "5") +
                            par(100, "AcDbBlockReference") + par(2, "P") + par(10, "0") + par(20, "10") +
                            par(0, "LWPOLYLINE") + par(5, "41") + par(100, "AcDbEntity") + par(8, "0") +
                            par(100, "AcDbPolyline") + par(90, "3") + par(70, "128") + par(10, "0") + par(20, "0") +
                            par(10, "20") + par(20, "0") + par(10, "20") + par(20, "20");
    const std::string dxf = seccion("HEADER", par(9, "$ACADVER") + par(1, "AC1015") + par(9, "$FILLMODE") +
                                                  par(70, "1")) +
                            seccion("CLASSES", par(0, "CLASS") + par(1, "ACDBDICTIONARYWDFLT")) +
                            seccion("TABLES", tablas) + seccion("BLOCKS", bloques) + entidades(ent);
    g_plumas = {{5, 3}, {6, 2}};
    ASSERT_EQ(convierte("R2000", dxf), 0) << ::testing::PrintToString(cajas());
    EXPECT_EQ(g_vistos, (std::vector<int>{5, 6}));
    const prueba_fpl_t f = prueba_lee_fpl(plano("R2000").c_str());
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.pluma_capa.at(0), 2);
    ASSERT_EQ(f.lineas.size(), 3u);   // the block's line and two open segments
    EXPECT_NEAR(f.lineas[0][1], 0.1, 1e-4);
    EXPECT_NEAR(f.lineas[0][2], 0.1, 1e-4);
    EXPECT_EQ(f.plumas.at(0), (std::set<int>{3, 2}));   // the block's line with colour 5's pen
    EXPECT_TRUE(temporal_vacio());
}

// Drawings written by ezdxf (testsupport/dxf/genera.py), in both forms: every
// entity at its worked place at factor 0.01, a block inserted scaled and
// turned, a block inserted inside another.
TEST_F(ImportacionDxf, DibujosDeEzdxfEnLasDosFormas)
{
    for (const char *forma : {"r12", "r2000"}) {
        SCOPED_TRACE(forma);
        std::ifstream i(std::string(prueba_rutas::fuentes()) + "/testsupport/dxf/ezdxf_" + forma + ".dxf",
                        std::ios::binary);
        ASSERT_TRUE(i.good());
        const std::string dxf((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());
        const std::string nombre = std::string("EZ") + forma;
        g_plumas = {{3, 4}};
        ASSERT_EQ(convierte(nombre, dxf), 0) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(temporal_vacio());
        const prueba_fpl_t f = prueba_lee_fpl(plano(nombre).c_str());
        ASSERT_TRUE(f.completo);
        int muros = -1;
        for (const auto &c : f.capas)
            if (c.second == "MUROS") muros = c.first;
        ASSERT_GE(muros, 0);
        EXPECT_EQ(f.pluma_capa.at(muros), 4);
        // the LINE, B's line twice (direct and inside OUTER), the closed polyline's three
        ASSERT_EQ(f.lineas.size(), 6u);
        std::vector<std::array<double, 4>> lineas;
        for (const auto &l : f.lineas) lineas.push_back({l[0], l[1], l[2], l[3]});
        const std::vector<std::array<double, 4>> esperadas = {
            {0, 0, 1, 0.5},           {0.6, 0.1, 0.7, 0.1},     {0.7, 0.1, 0.7, 0.2},
            {0.6, 0.1, 0.7, 0.2},     {0.20, 0.20, 0.20, 0.23}, {0.31, 0.06, 0.32, 0.06},
        };
        for (const auto &e : esperadas) {
            bool hallada = false;
            for (const auto &l : lineas) {
                bool igual = true, inversa = true;   // a segment either way round
                for (int k = 0; k < 4; k++) {
                    igual = igual && std::fabs(l[k] - e[k]) < 1e-4;
                    inversa = inversa && std::fabs(l[(k + 2) % 4] - e[k]) < 1e-4;
                }
                hallada = hallada || igual || inversa;
            }
            EXPECT_TRUE(hallada) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
        }
        EXPECT_EQ(f.lineas_de(muros), 1);
        // CIRCLE, B's circle scaled (r 6) and inside OUTER (r 2), the two half-circles (r 5)
        ASSERT_EQ(f.circulos.size(), 4u);
        const std::vector<std::array<double, 3>> circulos = {
            {0.5, 0.25, 0.05}, {0.20, 0.26, 0.06}, {0.33, 0.06, 0.02}, {0.85, 0.10, 0.05}};
        for (const auto &e : circulos) {
            bool hallado = false;
            for (const auto &c : f.circulos)
                hallado = hallado || (std::fabs(c[0] - e[0]) < 1e-4 && std::fabs(c[1] - e[1]) < 1e-4 &&
                                      std::fabs(c[2] - e[2]) < 1e-4);
            EXPECT_TRUE(hallado) << e[0] << " " << e[1] << " " << e[2];
        }
        ASSERT_EQ(f.textos.size(), 1u);
        EXPECT_EQ(f.textos[0].texto, "\xED" "12");
        EXPECT_NEAR(f.textos[0].x, 0.1, 1e-4);
        EXPECT_NEAR(f.textos[0].y, 0.4, 1e-4);
        int arcos = 0;
        for (const auto &a : f.arcos) arcos += a.second;
        EXPECT_EQ(arcos, 1);
    }
}

// The text sequences, in order of the characters; the ANSI letter is turned
// to its OEM code before.
TEST_F(ImportacionDxf, SecuenciasDeLosTextos)
{
    const struct {
        const char *dxf, *plano;
    } casos[] = {
        {"%%c12", "\xED" "12"}, {"%%%", "%"},  {"50%", "50%"}, {"%%x", ""},      {"%%C", "\xED"},
        {"a%b", "a%b"},         {"%", "%"},    {"%%", "%%"},   {"%%d%%p", "\xF8\xF1"},
        {"\xF1%%d", "\xA4\xF8"},   // ANSI n tilde, then the degree sign
    };
    for (const auto &c : casos) {
        std::vector<char> t(strlen(c.dxf) + 1);
        dxffpl_decodifica_texto(c.dxf, t.data());
        EXPECT_EQ(std::string(t.data()), c.plano) << c.dxf;
    }
    const struct {
        int h, v, codigo;
    } just[] = {{0, 0, 10}, {0, 2, 13}, {0, 3, 7},  {1, 0, 11}, {1, 2, 14}, {2, 1, 12}, {2, 3, 9},
                {3, 2, 13}, {5, 3, 7},  {4, 3, 14}, {4, 0, 14}, {7, 2, 13}, {1, 9, 11}};
    for (const auto &j : just) EXPECT_EQ(dxffpl_justificacion((int16_t)j.h, (int16_t)j.v), j.codigo) << j.h << "," << j.v;
}

// A text centred on (0, 0)-(5, 0) is anchored at its alignment point; a text
// without its insertion point is left out.
TEST_F(ImportacionDxf, TextoCentradoEnSuPuntoDeAlineacion)
{
    const std::string ent = linea(0, 0, 20, 10) + par(0, "TEXT") + par(8, "0") + par(10, "0") + par(20, "0") +
                            par(11, "5") + par(21, "0") + par(40, "1") + par(72, "1") + par(1, "AB") +
                            par(0, "TEXT") + par(8, "0") + par(40, "1") + par(1, "SIN PUNTO");
    ASSERT_EQ(convierte("CENTRADO", entidades(ent)), 0);
    const prueba_fpl_t f = prueba_lee_fpl(plano("CENTRADO").c_str());
    ASSERT_EQ(f.textos.size(), 1u);
    EXPECT_NEAR(f.textos[0].x, 0.05, 1e-4);
    EXPECT_NEAR(f.textos[0].y, 0, 1e-4);
}

// The first pass alone: the size of a wide polyline segment (its quadrilateral
// (0, 1), (0, -1), (10, 1), (10, -1)), the description from the top text down
// and the scale of the first positive "ESCALA 1:".
TEST_F(ImportacionDxf, MedidaDescripcionYEscala)
{
    const std::string ent =
        par(0, "POLYLINE") + par(8, "0") + par(40, "2") + par(41, "2") + par(0, "VERTEX") + par(8, "0") +
        par(10, "0") + par(20, "0") + par(0, "VERTEX") + par(8, "0") + par(10, "10") + par(20, "0") + par(0, "SEQEND") +
        par(0, "TEXT") + par(8, "DESC") + par(10, "1") + par(20, "-0.5") + par(40, "0.1") + par(1, "A") +
        par(0, "TEXT") + par(8, "DESC") + par(10, "1") + par(20, "0.5") + par(40, "0.1") + par(1, "B") +
        par(0, "TEXT") + par(8, "0") + par(10, "1") + par(20, "0") + par(40, "0.1") + par(1, "ESCALA 1:-5") +
        par(0, "TEXT") + par(8, "0") + par(10, "1") + par(20, "0") + par(40, "0.1") + par(1, "ESCALA 1:20") +
        par(0, "TEXT") + par(8, "0") + par(10, "1") + par(20, "0") + par(40, "0.1") + par(1, "ESCALA 1:30");
    const std::string texto = entidades(ent);
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    fdib_inicia();
    dxffpl_inicia_lectura(f, "MEDIDA.DXF");
    char fuente[] = "DESC";
    char *descripcion = fuente;
    int32_t escala = -1;
    double ancho = 0, alto = 0;
    ASSERT_EQ(dxffpl_analiza(NULL, f, NULL, NULL, &ancho, &alto, &descripcion, &escala), 0);
    fclose(f);
    EXPECT_DOUBLE_EQ(ancho, 10);
    EXPECT_DOUBLE_EQ(alto, 2);
    ASSERT_NE(descripcion, nullptr);
    EXPECT_STREQ(descripcion, "B A");
    cad_libera(descripcion);
    EXPECT_EQ(escala, 20);
}

// A block that inserts itself, directly or through another, is drawn once at
// each level and said once; nesting past 16 blocks is refused the same way.
TEST_F(ImportacionDxf, BloquesQueSeInsertanASiMismos)
{
    std::string bloques = bloque_r12("A", 0, 0, linea(0, 0, 1, 0) + insercion("A", 0, 1)) +
                          bloque_r12("B", 0, 0, linea(0, 0, 0, 1) + insercion("C", 1, 0)) +
                          bloque_r12("C", 0, 0, linea(0, 0, 0, 1) + insercion("B", 1, 0));
    for (int i = 0; i < 18; i++)
        bloques += bloque_r12("N" + std::to_string(i), 0, 0,
                              linea(0, 0, 1, 1) + (i < 17 ? insercion("N" + std::to_string(i + 1), 0, 0) : ""));
    const std::string ent = insercion("A", 0, 0) + insercion("A", 5, 0) + insercion("B", 10, 0) + insercion("N0", 0, 5);
    ASSERT_EQ(convierte("PROPIOS", seccion("BLOCKS", bloques) + entidades(ent), 1), 0);
    const std::vector<std::string> c = cajas();
    ASSERT_EQ(c.size(), 3u) << ::testing::PrintToString(c);   // A, B and N16, in the first pass
    EXPECT_NE(c[0].find("bloque A "), std::string::npos);
    EXPECT_NE(c[1].find("bloque B "), std::string::npos);
    EXPECT_NE(c[2].find("bloque N16 "), std::string::npos);
    const prueba_fpl_t f = prueba_lee_fpl(plano("PROPIOS").c_str());
    EXPECT_EQ(f.lineas.size(), 2u + 2u + 16u);   // A twice, B and C, N0 to N15
    EXPECT_TRUE(temporal_vacio());
}

// Damaged drawings: each refused with its message, no plot file, no block
// file left; a table of more entries than it declares is read whole.
TEST_F(ImportacionDxf, DibujosDanyadosSinFicheroNiTemporales)
{
    std::string capas300;
    for (int i = 0; i < 300; i++) capas300 += capa_r12("C" + std::to_string(i), 1);
    const std::string conBloque = seccion("BLOCKS", bloque_r12("B", 0, 0, linea(0, 0, 1, 1)));
    const struct {
        const char *nombre;
        std::string dxf;
        dxffpl_elige_plumas_t elige;
        int16_t error;
        const char *caja;   // a part of the first box
    } casos[] = {
        {"LARGA", conBloque + entidades(linea(0, 0, 1, 1) + par(999, std::string(400, 'x'))), elige_fijas, 2,
         "Mal la linea 52 de"},
        {"REAL", conBloque + entidades(par(0, "LINE") + par(10, "1.5x")), elige_fijas, 2, "Mal la linea 42 de"},
        {"CAPAS", seccion("TABLES", par(0, "TABLE") + par(2, "LAYER") + par(70, "300") + capas300 + par(0, "ENDTAB")) +
                      entidades(linea(0, 0, 1, 1)),
         elige_fijas, 6, "254"},
        {"CORTADO", conBloque + seccion("ENTITIES", linea(0, 0, 1, 1)).substr(0, 60), elige_fijas, 4, "Fin en la linea"},
        {"TEXTOS", entidades(par(0, "TEXT") + par(10, "0") + par(20, "5") + par(1, "A") + par(0, "TEXT") +
                             par(10, "9") + par(20, "5") + par(1, "B")),
         elige_fijas, 5, "Dibujo sin extension"},
        {"NOPLUMAS", conBloque + entidades(linea(0, 0, 1, 1) + par(62, "3")), elige_ninguna, 9, "Nada dibujado de /usr/VELK/DXF/NOPLUMAS"},
        {"CANCELA", conBloque + entidades(linea(0, 0, 1, 1)), cancela, 8, NULL},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(convierte(c.nombre, c.dxf, 0.01, c.elige), c.error);
        EXPECT_FALSE(hay_plano(c.nombre));
        EXPECT_TRUE(temporal_vacio());
        const std::vector<std::string> b = cajas();
        if (c.caja == NULL) {
            EXPECT_TRUE(b.empty()) << ::testing::PrintToString(b);
        } else {
            ASSERT_FALSE(b.empty());
            EXPECT_NE(b[0].find(c.caja), std::string::npos) << b[0];
        }
    }
    // three declared, five read
    std::string cinco;
    for (int i = 0; i < 5; i++) cinco += capa_r12("C" + std::to_string(i), i + 1);
    const std::string ent = linea(0, 0, 1, 1, "C4") + linea(0, 0, 2, 3, "C0");
    ASSERT_EQ(convierte("CINCO", seccion("TABLES", par(0, "TABLE") + par(2, "LAYER") + par(70, "3") + cinco +
                                                      par(0, "ENDTAB")) + entidades(ent)),
              0);
    const prueba_fpl_t f = prueba_lee_fpl(plano("CINCO").c_str());
    EXPECT_EQ(f.capas.size(), 5u);
    EXPECT_EQ(f.lineas_de(4), 1);
    EXPECT_EQ(f.lineas_de(0), 1);
}

}   // namespace
