// The block library's drawings as details: the scale written in a drawing
// wins over the scales list, a listed base name (any case) takes its scale,
// others 50; the pens fixed by colour; the scales list read with its
// directory descriptions, a scale of 0 ignored, and a list whose counts the
// file does not hold refused naming the line.
#include "darivuvu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../output/tests/prueba_salidas.h"
#include "dxffpl.h"
#include "funcdib.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"

namespace {

// A DXF file is a run of pairs, the group code on one line and its value on the next, so both need
// their line end or every later pair shifts.
std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

// The tests work through files: a drawing or list is written under unidad, handed to the library
// by its path from the root, and the result is checked in the plot or structure read back.
class BibliotecaBloques : public PruebaCatalogo {
protected:
    // Text 133 is the one the empty drawing's test looks for in the message box, so the two must
    // be changed together.
    BibliotecaBloques() : PruebaCatalogo(2400, {{133, "Dibujo sin extension"}, {740, "Nada dibujado de %s"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("DARIVUVU/MUROS"));
        // The plots go to a tree that repeats the drawing's own path, DARIVUVU/MUROS, below
        // DETAL001.
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS"));
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
    }
    void TearDown() override
    {
        // Runs before the base class tears down, the reverse of the order in SetUp.
        dxffpl_libera();
        PruebaCatalogo::TearDown();
    }
    // A drawing of one line (0, 0)-(10, 5) of colour 6 and one (0, 0)-(10, 0)
    // of colour 9, with an optional text.
    static std::string dibujo(const std::string &texto)
    {
        // Group 8 is the layer, 62 the colour, 10/20 the start and 11/21 the end. The slanted line
        // comes first because the scale checks read both coordinates of its end.
        std::string e = par(0, "LINE") + par(8, "0") + par(62, "6") + par(10, "0") + par(20, "0") + par(11, "10") +
                        par(21, "5") + par(0, "LINE") + par(8, "0") + par(62, "9") + par(10, "0") + par(20, "0") +
                        par(11, "10") + par(21, "0");
        // Without a text the drawing carries no scale of its own, which leaves the list or the
        // default of 50 to decide.
        if (!texto.empty())
            e += par(0, "TEXT") + par(8, "0") + par(10, "1") + par(20, "1") + par(40, "0.1") + par(1, texto);
        return par(0, "SECTION") + par(2, "ENTITIES") + e + par(0, "ENDSEC") + par(0, "EOF");
    }
};

TEST_F(BibliotecaBloques, EscalaDelDibujoDeLaListaOCincuentaYPlumasPorColor)
{
    // "listado" is in lower case while its file is LISTADO, so that row passes only if case is
    // ignored.
    const bloc_escala_t lista[] = {{25, (char *)"listado"}, {10, (char *)"ESCALADO"}};
    const struct {
        const char *nombre, *texto;
        double escala;
    } casos[] = {
        {"ESCALADO", "ESCALA 1:20", 20},   // the drawing's own text wins over the list's 10
        {"LISTADO", "", 25},
        {"OTRO", "", 50},
        {"NEGATIVA", "ESCALA 1:-5", 50},
    };
    // NEGATIVA is not in the list and its written scale is below zero, so it has to fall back to
    // 50.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string dxf = std::string("/DARIVUVU/MUROS/") + c.nombre + ".DXF";
        const std::string fpl = std::string("/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/") + c.nombre + ".FPL";
        // The leading slash is dropped here because unidad.en takes relative paths, while the
        // converter gets the path with it.
        UnidadPrueba::escribe(unidad.en(dxf.substr(1)), dibujo(c.texto));
        ASSERT_EQ(bloc_convierte_dxf(dxf.c_str(), fpl.c_str(), 2, lista), 0);
        const prueba_fpl_t f = prueba_lee_fpl(fpl.c_str());
        ASSERT_TRUE(f.completo);
        // Stops the test here if a line is missing, since the checks below index the first one.
        ASSERT_EQ(f.lineas.size(), 2u);
        // Elements 2 and 3 are the line's end. At 1:20 the point (10, 5) lands on (0.5, 0.25), at
        // 1:50 on (0.2, 0.1).
        EXPECT_NEAR(f.lineas[0][2], 10 / c.escala, 1e-6);
        EXPECT_NEAR(f.lineas[0][3], 5 / c.escala, 1e-6);
        EXPECT_EQ(f.plumas.at(0), (std::set<int>{3, 1}));   // colour 6 pen 3, colour 9 pen 1
    }
    // Indexed by colour: 3 and 4 give pen 2, 5 and 6 pen 3, 7 pen 4, the others pen 1.
    const int plumas[] = {1, 1, 1, 2, 2, 3, 3, 4, 1, 1};
    for (int c = 0; c <= 9; c++) EXPECT_EQ(bloc_pluma_color((int16_t)c), plumas[c]) << c;
}

TEST_F(BibliotecaBloques, DibujoSinNadaQueDibujarNoDejaPlano)
{
    // The section is properly closed but holds no entities, so the result comes from the lack of
    // content and not from a broken file.
    UnidadPrueba::escribe(unidad.en("DARIVUVU/MUROS/VACIO.DXF"),
                          par(0, "SECTION") + par(2, "ENTITIES") + par(0, "ENDSEC") + par(0, "EOF"));
    // Clears the boxes already recorded, so that the count of one below belongs to this
    // conversion.
    plat_caja_reinicia();
    EXPECT_EQ(bloc_convierte_dxf("/DARIVUVU/MUROS/VACIO.DXF", "/usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/VACIO.FPL",
                                 0, NULL),
              5);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/DETAL001/DARIVUVU/MUROS/VACIO.FPL")));
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("Dibujo sin extension"), std::string::npos);
}

TEST_F(BibliotecaBloques, ListaDeEscalas)
{
    // The layout is a count of directories, a name line and a description line for each, then a
    // count of scales and one line for each. Blanks, tabs, commas and words after the first count
    // must not disturb the reading.
    UnidadPrueba::escribe(unidad.en("DARIVUVU/ESCALAS.LST"),
                          " ,2 directorios\r\nMUROS\r\nDetalles de muros\r\nLOSAS\r\nDetalles de losas\r\n3\r\n"
                          "25, PUERTA\r\n0 CERO\r\n\t10\tVENTANA  \r\n");
    bloc_escalas_t l;
    ASSERT_TRUE(bloc_lee_escalas("/DARIVUVU/ESCALAS.LST", &l));
    ASSERT_EQ(l.numDirs, 2);
    EXPECT_STREQ(l.descrDir[1].directorio, "LOSAS");
    EXPECT_STREQ(l.descrDir[1].descripcion, "Detalles de losas");
    // Three entries are declared and two kept; they close up, so VENTANA moves to index 1.
    ASSERT_EQ(l.numEscalas, 2);   // the scale of 0 left out
    EXPECT_EQ(l.escDxf[0].escala, 25);
    EXPECT_STREQ(l.escDxf[0].fichero, "PUERTA");
    EXPECT_EQ(l.escDxf[1].escala, 10);
    EXPECT_STREQ(l.escDxf[1].fichero, "VENTANA");
    // Directory, extension and case are set aside before comparing, so ventana.dxf finds VENTANA.
    // CERO was dropped on reading and gets the default.
    EXPECT_EQ(bloc_escala_lista("/DARIVUVU/X/ventana.dxf", l.numEscalas, l.escDxf), 10);
    EXPECT_EQ(bloc_escala_lista("/DARIVUVU/X/CERO.DXF", l.numEscalas, l.escDxf), 50);
    // The same variable is filled again below, so the first list is released before that.
    bloc_libera_escalas(&l);

    const struct {
        const char *texto;
        int linea;
    } malas[] = {
        {"9\nMUROS\nDetalles\n0\n", 1},   // nine descriptions, one there
        {"1\nMUROS\nDetalles\n5\n25 A\n", 4},
        {"x\n", 1},
        {"", 1},
    };
    for (const auto &m : malas) {
        SCOPED_TRACE(m.texto);
        UnidadPrueba::escribe(unidad.en("DARIVUVU/ESCALAS.LST"), m.texto);
        plat_caja_reinicia();
        EXPECT_FALSE(bloc_lee_escalas("/DARIVUVU/ESCALAS.LST", &l));
        // A refused list leaves both counts at zero, even when its directories were read before
        // the bad count.
        EXPECT_EQ(l.numDirs, 0);
        EXPECT_EQ(l.numEscalas, 0);
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        // The piece searched for has no accented letter, so the match does not depend on how the
        // box's text is encoded.
        EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("nea " + std::to_string(m.linea)), std::string::npos)
            << plat_caja_mostrada(0)->texto;
    }
    EXPECT_FALSE(bloc_lee_escalas("/DARIVUVU/NOHAY.LST", &l));   // none: no list, nothing said
}

}   // namespace
