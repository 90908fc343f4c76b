// TRABEX's column schedule on the calculated example job: every column
// designed in a first session and kept (once a test run, shared), then the
// job's plan list of one column schedule of floors 1 to 3 with its notes on
// the DXF device, produced by the batch plans run ("/COMPONER").  The
// composition list holds one family of one grid drawing: 3 floor rows, a
// table column a distinct column, each cell a plot file "C01<floor><col>"
// in the job's temporary folder; the sheets are composed in the job's
// folder (the run removes its plot files after composing).  "/IMPRIMIR"
// sends them to the DXF device, whose files ezdxf reads with the sections'
// dimensions and legends, the references and the notes.  Headless and on
// X11.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lumbra.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_calculo_compartido.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "unidad_trabex.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexHojasCuadroPilares : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The example calculated and its columns designed in a session that
    // keeps them; the drive's picture shared by the run's tests.
    void disena()
    {
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "trabex_cuadro_pilares_disenados", [this] {
            if (!prueba_quita_pantallas_ejemplo(EJEMPLO)) return false;
            if (!prueba_calcula_ejemplo(EJEMPLO,
                                        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }))
                return false;
            GuionSesion g;
            g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // every column designed
            g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
            ResultadoSesion r = SesionEjemplo::corre(g, "headless", SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
    }
    // The job's plan list: one column schedule of floors 1 to 3 at 1:50,
    // with its notes, on device 2 (the DXF file).
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = CUADRO_PILARES;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.con_cuadro = CIERTO;
        p.u.pl_cuadro_pilares.inicial = 1;
        p.u.pl_cuadro_pilares.final = 3;
        p.u.pl_cuadro_pilares.divEscala = 50;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
};

TEST_P(TrabexHojasCuadroPilares, ElCuadroEnLaListaYEnLaComposicion)
{
    const char *ventanas = GetParam();
    VENTANAS_DE_SESION(ventanas);
    prueba_instala_perifericos(unidad);
    disena();
    escribe_lista();
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];

    // The composition list: one family of one grid drawing of 3 floor rows.
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    ASSERT_GT(l.size(), 12u) << texto;
    EXPECT_EQ(l[0], "VELK3D/EJEMPLO");
    size_t i = 0;
    while (i + 1 < l.size() && !(l[i] == "2" && l[i + 1] == "Cuadro de pilares 1")) i++;
    ASSERT_LT(i + 4, l.size()) << texto;
    int filas = 0, columnas = 0;
    ASSERT_EQ(std::sscanf(l[i + 2].c_str(), "%d, %d", &filas, &columnas), 2) << l[i + 2];
    EXPECT_EQ(filas, 3);
    ASSERT_GE(columnas, 1);
    // the cells' plot files, and among them the references row's, whose
    // names add up to the example's 12 columns
    const std::regex celda(".*EJEMPLO\\.TMP.C01(0[0-4])([0-9]{3})\\.FPL$");
    std::set<std::string> ficheros;
    int columnas_en_referencias = 0;
    for (size_t k = i + 5; k < l.size(); k++) {
        std::smatch m;
        if (!std::regex_match(l[k], m, celda)) continue;
        ficheros.insert(l[k]);
        const int col = std::stoi(m[2]);
        if (m[1] == "04" && col >= 1 && col <= columnas) columnas_en_referencias += std::stoi(l[k - 4]);
    }
    // all but the three corners: (3 + 2) x (columnas + 2) - 3
    EXPECT_EQ(ficheros.size(), (size_t)(5 * (columnas + 2) - 3));
    EXPECT_EQ(columnas_en_referencias, 12);
    EXPECT_NE(texto.find("CPILMT01.FPL"), std::string::npos);

    // The composition in the job's folder places the schedule as one
    // drawing, named by a plot file of its cells.
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    std::vector<std::string> dibujos;
    for (const lumbra_hoja_leida_t &h : leida[0].hojas)
        for (const lumbra_dibujo_leido_t &d : h.dibujos) dibujos.push_back(d.fichero);
    ASSERT_EQ(dibujos.size(), 1u);
    EXPECT_EQ(ficheros.count(dibujos[0]), 1u) << dibujos[0];
}

// The texts of every entity of a DXF's model space, by ezdxf (which must
// read the file with no audit error), one a line.
std::vector<std::string> textos_dxf(const std::filesystem::path &dxf, const std::filesystem::path &salida)
{
    const std::string orden =
        "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
        "f = open(sys.argv[2], 'w'); "
        "[f.write(e.dxf.text + '\\n') for e in d.modelspace() if e.dxftype() == 'TEXT']; f.close(); "
        "sys.exit(1 if d.audit().has_errors else 0)\" '" + dxf.string() + "' '" + salida.string() + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0) << dxf;
    return prueba_lineas(UnidadPrueba::lee(salida));
}

// "/IMPRIMIR": the schedule on the DXF device: the sections' "30" and bar
// legends ("<count><diameter>L=<cm>") of three floors, the references
// "P1…" and the notes' title.
TEST_F(TrabexHojasCuadroPilares, ElCuadroImpresoEnDxf)
{
    prueba_instala_perifericos(unidad);
    disena();
    escribe_lista();
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    std::vector<std::string> textos;
    for (int n = 1; std::filesystem::exists(cad / ("FILE" + std::to_string(n) + ".DXF")); n++) {
        const std::vector<std::string> t = textos_dxf(cad / ("FILE" + std::to_string(n) + ".DXF"), unidad.en("t.txt"));
        textos.insert(textos.end(), t.begin(), t.end());
    }
    ASSERT_FALSE(textos.empty()) << r.ficheros[MENSAJES];
    int cotas = 0, referencias = 0, titulo = 0, leyendas = 0;
    const std::regex leyenda("^[0-9]+.*L=[0-9]+$");
    for (const std::string &t : textos) {
        if (t == "30") cotas++;
        if (std::regex_match(t, leyenda)) leyendas++;
        if (t.rfind("P1", 0) == 0) referencias++;
        if (t == "Cuadro de pilares") titulo++;
    }
    // two dimensions a section, three floors at least
    EXPECT_GE(cotas, 6);
    EXPECT_GE(leyendas, 3);
    EXPECT_GE(referencias, 1);
    EXPECT_GE(titulo, 1);   // the notes drawing
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexHojasCuadroPilares, ::testing::Values("headless", "x11"));

}   // namespace
