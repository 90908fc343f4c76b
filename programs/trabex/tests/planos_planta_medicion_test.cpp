// TRABEX's batch plans ("/IMPRIMIR") on the example job calculated whole,
// with a floor plan of groups 2 and 3 asking for the steel quantity table:
// each group whose slab drawing measures bars enters the table
// "RMGR01<gg>" after its floor ("Res. Med. <type> Gr.<g>"), and the printed
// table's weights are the table's own lengths by the bar weights at the
// floors' waste of 10 %.  With the plan's bars in the composition's bar
// table ("/COMPONER") each floor part carries its block of rows of the
// group's table.  Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "defplano.h"
#include "errores_armado_vigas.h"
#include "lumbra.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_calculo_compartido.h"
#include "prueba_perifericos.h"
#include "sesion_obra_nueva.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

class TrabexPlantaConMedicion : public CaminoTrabex {
protected:
    void calcula_la_obra()
    {
        // the same calculated job as the slab bar drawings' tests (one calculation a test run)
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "dibujo_barras_losas", [this] {
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
    }
    // The floor plan types: the complete plan and one that draws the slabs'
    // bottom bars along X; a plan of the second over groups 2 and 3.
    void escribe_plano(int16_t resumen, int16_t tabla)
    {
        const auto idioma = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's Spanish catalogs name the types
        lista_planos_planta_t tipos = {};
        tipos.numero = 2;
        tipos.plano = static_cast<defplano_planta_t *>(mem_calloc(2, sizeof(defplano_planta_t)));
        defplano_plano_completo(&tipos.plano[0], Internacional.norma);
        defplano_inicia_plano(&tipos.plano[1], "Armado inferior", Internacional.norma);
        defplano_planta_t &inferior = tipos.plano[1];
        inferior.abase_long_inf.con = inferior.aref_long_inf.con = inferior.apredet_long_inf.con = CIERTO;
        inferior.abase_altura.con = inferior.armadura.con = CIERTO;
        ASSERT_TRUE(defplano_graba_planta(&tipos));
        defplano_libera_planta(&tipos);
        Internacional.idioma = idioma;
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_planta.inicial = 2;
        p.u.pl_planta.final = 3;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 1;
        p.u.pl_planta.con_resumen_medi = resumen;
        p.u.pl_planta.con_tabla_medi = tabla;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    void tabla_de_acero_de_las_losas(const char *ventanas);
    void barras_en_la_tabla_de_medicion(const char *ventanas);
};

// The batch run of the plan with its steel summary on the display backend
// given, and the checks of its composition list and its printed tables.
void TrabexPlantaConMedicion::tabla_de_acero_de_las_losas(const char *ventanas)
{
    calcula_la_obra();
    prueba_instala_perifericos(unidad);
    escribe_plano(1, 0);
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    // each group's drawing: legend (the floor's bar legend lines), floor, table; the table's multiplicity
    // the group's floors (group 2 is "Plantas 2 y 3", group 3 one floor)
    for (const auto &[g, plantas] : std::vector<std::pair<std::string, std::string>>{{"2", "2"}, {"3", "1"}}) {
        SCOPED_TRACE(g);
        const std::string titulo = "Armado inferior Gr." + g;
        const auto d = std::find(l.begin(), l.end(), titulo);
        ASSERT_NE(d, l.end()) << texto;
        EXPECT_EQ(*(d - 1), "3");
        const auto t = std::find(l.begin(), l.end(), "Res. Med. " + titulo);
        ASSERT_NE(t, l.end()) << texto;
        const auto parte = std::find(l.begin(), l.end(), titulo + " Cr.0");
        EXPECT_LT(parte, t);   // after the floor's part
        ASSERT_LT(t - l.begin() + 2, (long)l.size());
        EXPECT_NE((t + 1)->find("RMGR010" + g + ".FPL"), std::string::npos) << *(t + 1);
        EXPECT_EQ(*(t + 2), "0");
        EXPECT_EQ(*(t - 5), "4");   // its rectangle
        EXPECT_EQ(*(t - 7), plantas);
    }

    // the printed tables: the slabs' steel by name, one diameter a group, and the weight of its length by the
    // bar's own mass, pi d^2 / 4 x 7850 kg/m (10 mm 0.6165, 16 mm 1.5783), with 10 %
    std::vector<std::string> textos;
    int hojas_con_acero = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("cad/VELK3D/EJEMPLO"))) {
        // ezdxf reads each sheet without an audit error (1); it answers 0 for a
        // sheet whose texts hold the slabs' steel, 3 for one without
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT']; "
            "sys.exit(1 if d.audit().has_errors else 0 if 'B 400 S' in t else 3)\" '" +
            e.path().string() + "'";
        const int estado = std::system(orden.c_str());
        ASSERT_TRUE(WIFEXITED(estado)) << e.path();
        EXPECT_TRUE(WEXITSTATUS(estado) == 0 || WEXITSTATUS(estado) == 3) << e.path();
        if (WEXITSTATUS(estado) == 0) hojas_con_acero++;
        const std::vector<std::string> dxf = prueba_lineas(UnidadPrueba::lee(e.path()));
        for (size_t i = 0; i + 1 < dxf.size(); i += 2)
            if (dxf[i] == "  1" || dxf[i] == "1") textos.push_back(dxf[i + 1]);
    }
    for (const auto &[g, diametro] : std::vector<std::pair<std::string, int>>{{"2", 10}, {"3", 16}}) {
        SCOPED_TRACE(g);
        const auto t = std::find(textos.begin(), textos.end(), "Armado inferior Gr." + g);
        ASSERT_NE(t, textos.end());
        const auto a = std::find(t, textos.end(), "B 400 S");
        ASSERT_LT(a + 3, textos.end());
        EXPECT_EQ(*(a + 1), std::to_string(diametro));
        const double longitud = std::stod(*(a + 2));
        EXPECT_GT(longitud, 0.);
        const double kgm = 3.14159265358979 * diametro * diametro / 4e6 * 7850.;
        EXPECT_EQ(std::stoi(*(a + 3)), (int)std::floor(longitud * kgm * 1.1 + 0.5)) << longitud;
    }
    EXPECT_GE(hojas_con_acero, 1);   // ezdxf finds the steel summary too
}

TEST_F(TrabexPlantaConMedicion, TablaDeAceroDeLasLosas) { tabla_de_acero_de_las_losas("headless"); }

// The same run with TRABEX on the X11 display.
class TrabexPlantaConMedicionVentanas : public TrabexPlantaConMedicion,
                                        public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexPlantaConMedicionVentanas, TablaDeAceroDeLasLosas)
{
    VENTANAS_DE_SESION(GetParam());
    tabla_de_acero_de_las_losas(GetParam());
}

// With the plan's bars in the composition's bar table ("/COMPONER" on the
// display backend given), each group's floor part carries its block of rows
// "QL01GR<gg>" of the group's table, and the family line announces that
// table.
void TrabexPlantaConMedicion::barras_en_la_tabla_de_medicion(const char *ventanas)
{
    calcula_la_obra();
    prueba_instala_perifericos(unidad);
    escribe_plano(0, 1);
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/COMPONER", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::string texto = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    const std::vector<std::string> l = prueba_lineas(texto);
    // group 2 asks the first table of the device, group 3 the second; the
    // block's rows are drawn with the group's one bar diameter (as the steel
    // summary of the test above lists it)
    for (const auto &[g, tabla] : std::vector<std::pair<std::string, int>>{{"2", 0}, {"3", 1}}) {
        SCOPED_TRACE(g);
        const auto parte = std::find(l.begin(), l.end(), "Armado inferior Gr." + g + " Cr.0");
        ASSERT_NE(parte, l.end()) << texto;
        const auto bloque = std::find_if(l.begin(), parte, [&](const std::string &x) {
            return x.find("EJEMPLO.TMP\\QL01GR0" + g + ".FPL") != std::string::npos;
        });
        ASSERT_NE(bloque, parte) << texto;
        EXPECT_EQ(parte - bloque, 2 + std::stol(*(bloque + 1)));   // then the floor's outline, then its title
        // the data line: rows, the table, the rows' height
        const auto datos = std::find_if(std::make_reverse_iterator(bloque), l.rend(), [](const std::string &x) {
            return std::regex_match(x, std::regex("^[0-9]+, [0-9]+, [0-9.]+$"));
        });
        ASSERT_NE(datos, l.rend());
        int filas = 0, indice = -1;
        ASSERT_EQ(sscanf(datos->c_str(), "%d, %d", &filas, &indice), 2);
        EXPECT_GE(filas, 1);
        EXPECT_EQ(indice, tabla);
    }
    // the composition takes the blocks: its sheets hold the two floors' drawings
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    std::set<std::string> ficheros;
    for (const lumbra_hoja_leida_t &h : leida[0].hojas)
        for (const lumbra_dibujo_leido_t &d : h.dibujos)
            ficheros.insert(d.fichero.substr(d.fichero.find_last_of("\\/") + 1));
    for (const char *n : {"PL01GR02.FPL", "PL01GR03.FPL"})
        EXPECT_EQ(ficheros.count(n), 1u) << n << ::testing::PrintToString(ficheros);
}

TEST_F(TrabexPlantaConMedicion, LasBarrasDeLaPlantaEnLaTablaDeMedicion) { barras_en_la_tabla_de_medicion("headless"); }

TEST_P(TrabexPlantaConMedicionVentanas, LasBarrasDeLaPlantaEnLaTablaDeMedicion)
{
    VENTANAS_DE_SESION(GetParam());
    barras_en_la_tabla_de_medicion(GetParam());
}

// A wall elevation plan in a batch run of the calculated example, which has
// no basement walls: the plan is said to have nothing to draw and the run
// ends normally.
TEST_F(TrabexPlantaConMedicion, UnPlanoSinSuConstructorSeDejaFuera)
{
    calcula_la_obra();
    prueba_instala_perifericos(unidad);
    for (int32_t tipo : {(int32_t)PLANO_ALZADO_MUROS}) {
        SCOPED_TRACE(tipo);
        plano_t p = {};
        p.tipo = tipo;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        ASSERT_TRUE(prueba_graba_un_plano(p));
        ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
        EXPECT_EQ(r.ficheros[ERRORES].find("!= NULL"), std::string::npos) << r.ficheros[ERRORES];
        if (tipo == CARGAS_CIMENTACION) {   // the example has results; it has no walls, said before the run
            EXPECT_NE(r.ficheros[MENSAJES].find("no tiene la funci\xA2n que lo dibuja"), std::string::npos)
                << r.ficheros[MENSAJES];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlantaConMedicionVentanas, ::testing::Values("x11"));

}   // namespace
