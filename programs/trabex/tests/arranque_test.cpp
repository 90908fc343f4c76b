// TRABEX started with the command lines and hand-over files of a suite's
// run, on the test job: exit codes, the groups rewritten, programa.cfg
// taken and moved aside, what an end before any job leaves behind, and a
// calculation refused when the suite did not start the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nexttmp.h"
#include "obra.h"
#include "obrafich.h"
#include "fichplan.h"
#include "fobra.h"
#include "planta.h"
#include "progvar.h"
#include "velkconf.h"
#include "velkstr.h"
#include "param.h"
#include "plat_proceso.h"
#include "plat_ventana.h"
#include "prueba_planos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkdir.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";

class TrabexArranque : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        const char *args[] = {OBRA, nullptr};   // the test job, written by its tool
        ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
    }
    std::filesystem::path grupo(int g, const char *ext = "PLN") const
    {
        char n[64];
        snprintf(n, sizeof n, "usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR%03d.%s", g, ext);
        return unidad.en(n);
    }
    // The beams of group g of the test job as its file holds them (-1: not
    // read).
    int vigas_del_grupo(int g)
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        int n = -1;
        if (obra_lee(&vdefObra, NULL)) {
            progEje = PUNIDIR;
            planta_uni_t *pl = fpl_lee_grupo((uint16_t)g, 0);
            progEje = 0;
            if (pl != NULL) {
                n = l_longitud(pl_vigas(pl));
                pl_borra(pl);
            }
        }
        obra_libera(&vdefObra);
        return n;
    }
    // Runs the program; a session that closes the main window and accepts
    // the exit question ends any start that reaches the event loop.
    ResultadoSesion ejecuta(std::vector<std::string> args)
    {
        GuionSesion g;
        g.cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, args, {MENSAJES, ERRORES});
    }
};

TEST_F(TrabexArranque, LineasDeOrdenYSusCodigosDeSalida)
{
    const int todos = (1 << (PRUEBA_TRABEX_GRUPOS + 1)) - 1;   // bit g: group g's file rewritten
    const int sobreRasante = todos & ~1;                           // every group but the foundation
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        int reescritos;   // the group files rewritten
        const char *informe = "";   // in the run's reports
    } casos[] = {
        {{"PRUEBA"}, 0, 0},
        {{"PRUEBA", "/G:2"}, 0, 0},
        {{"PRUEBA", "/G:9"}, 0, 0},      // above the count: a group of the job
        {{"PRUEBA", "/T"}, 0, todos},
        {{"PRUEBA", "/t"}, 0, todos},
        {{"PRUEBA", "/CARGAPLANTAS"}, 0, todos},
        {{"/:x", "1", "PRUEBA"}, 0, todos},   // a suite launch that forces the rewrite
        // no job name: the job choice opens (the sessions on a new job try it)
        {{std::string(80, 'P')}, 4, 0},   // a job name that does not fit
        {{"NOESTA"}, 4, 0},               // a job that cannot be opened
        {{"PRUEBA", "/sts"}, 0, 0},       // nothing to put back: the job opens as it is
        // no wall generated (a beam in the foundation): exit code 4 in a test run
        {{"PRUEBA", "/GENMUROS"}, 4, 0, "No se generan muros por haber vigas en el grupo 0"},
        // every group's beams rebuilt and saved, the foundation left alone
        {{"PRUEBA", "/rehvigas"}, 0, sobreRasante},
    };
    for (const Caso &c : casos) {
        std::string linea;
        for (const std::string &a : c.args) linea += a + " ";
        for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) std::filesystem::remove(grupo(g, "PL$"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        ResultadoSesion r = ejecuta(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << linea << r.ficheros[MENSAJES];
        const std::filesystem::path errores = unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST");
        const std::string informes =
            r.ficheros[MENSAJES] + (std::filesystem::exists(errores) ? UnidadPrueba::lee(errores) : "");
        EXPECT_NE(informes.find(c.informe), std::string::npos) << linea << informes;
        for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
            EXPECT_EQ(std::filesystem::exists(grupo(g, "PL$")), ((c.reescritos >> g) & 1) != 0) << linea << g;
    }
}

// Every other option of the command line, each in its own run on the test
// job, by what it leaves: the pass-over record of a suite's run (deleted by
// the options of a start that must not hand it on again), the groups saved,
// the exit code, and no report of an unknown option ("/COMPONER" and
// "/IMPRIMIR" end after their batch plans, below).  "/U" opens the last job
// in a suite's start.
TEST_F(TrabexArranque, OpcionesDeLaLineaDeOrden)
{
    std::set<int> todos, cada;
    for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        if (g > 0) todos.insert(g);
        cada.insert(g);
    }
    struct Caso {
        std::vector<std::string> args;
        bool borraNext;        // the pass-over record deleted
        std::set<int> grabados;   // groups saved
        bool mismos = false;      // ... with the beams they had
    } casos[] = {
        {{"PRUEBA"}, false, {}},
        {{"PRUEBA", "/F:x"}, true, {}},
        {{"PRUEBA", "/I"}, true, {}},
        {{"PRUEBA", "/N"}, true, {}},
        {{"PRUEBA", "/P"}, true, {}},
        {{"PRUEBA", "/R"}, true, {}},
        {{"PRUEBA", "/A"}, true, {}},   // the reinforcement mode, left at once
        {{"PRUEBA", "/B"}, false, {}},
        {{"PRUEBA", "/D"}, false, {}},
        {{"PRUEBA", "/S"}, false, {}},
        {{"PRUEBA", "/E"}, false, {}},
        {{"PRUEBA", "/I:3"}, false, {}},
        {{"PRUEBA", "/J:1"}, false, {}},
        {{"PRUEBA", "/REHVIGAS"}, false, todos},   // every group above the foundation
        {{"PRUEBA", "/COMPONER"}, false, {}},
        {{"PRUEBA", "/IMPRIMIR"}, false, {}},
        // a suite's start on its last job, which rewrites every group
        {{"/:x", "1", "/U"}, false, cada},
        // the floor program's own test passes over the groups, then the end
        {{"PRUEBA", "/M:COPIAPL"}, false, {}},
        {{"PRUEBA", "/M:CONTPANYOS"}, false, {}},
        {{"PRUEBA", "/M:LADOS_TRVS"}, false, {}},
        {{"PRUEBA", "/M:REHVIGAS"}, false, cada, true},   // every beam outlined again, each group saved
        {{"PRUEBA", "/M:BORRAR_VIGAS"}, false, cada, true},   // every beam deleted and put back
    };
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    const std::filesystem::path next = prueba_ruta_en_unidad(unidad, NT_FICHERO);
    for (const Caso &c : casos) {
        std::string linea;
        for (const std::string &a : c.args) linea += a + " ";
        SCOPED_TRACE(linea);
        for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) std::filesystem::remove(grupo(g, "PL$"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        UnidadPrueba::escribe(next, std::string(NT_BYTES, ' '));
        std::map<int, int> vigas;
        if (c.mismos)
            for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) vigas[g] = vigas_del_grupo(g);
        ResultadoSesion r = ejecuta(c.args);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("Desconocido"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(std::filesystem::exists(next), !c.borraNext);
        for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
            EXPECT_EQ(std::filesystem::exists(grupo(g, "PL$")), c.grabados.count(g) == 1) << g;
        for (auto [g, n] : vigas) EXPECT_EQ(vigas_del_grupo(g), n) << g;
    }
}

// The batch plans of "/COMPONER" and "/IMPRIMIR" end the run with code 0
// without waiting for the user: a session with no event at all would end a
// run that reached the event loop with the hang code.  They reach the
// plans environment, which finds no output device on the test job's drive
// and says so (planos_componer_test.cpp produces plans).
TEST_F(TrabexArranque, PlanosEnLoteTerminanSinEsperar)
{
    struct Caso {
        const char *opcion;
        int codigo;
        const char *informe;
    } casos[] = {
        {"/COMPONER", 0, "No hay ning\xA3n perif\x82rico de salida"},
        {"/imprimir", 0, "No hay ning\xA3n perif\x82rico de salida"},
        {"/G:1", PLAT_SALIDA_BLOQUEO, ""},   // no batch option: it waits for the user
    };
    for (const Caso &c : casos) {
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), GuionSesion().texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA", c.opcion}, {MENSAJES});
        EXPECT_EQ(r.codigo, c.codigo) << c.opcion << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find(c.informe), std::string::npos) << c.opcion << r.ficheros[MENSAJES];
        for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_FALSE(std::filesystem::exists(grupo(g, "PL$"))) << g;
    }
}

// The settings button of the status line, its international settings and
// a new unit system accepted: the floor mode takes the settings through
// the check it registered (an unregistered check is an assertion in the
// run's reports) and internac.ini holds the new unit system.
TEST_F(TrabexArranque, LaConfiguracionInternacionalLaTomaElModoPlanta)
{
    GuionSesion g;
    g.boton_estado(22).clic_item(9100, 1).clic_item(10207, 7).clic_aceptar(10207).clic_cancelar(9100);
    g.cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    const char *ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA", "/G:1"}, {MENSAJES, ERRORES});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[ERRORES].find("ce_OnCambioInternacional"), std::string::npos) << r.ficheros[ERRORES];
    internacional_t leido = {};
    conf_lee_internacional(&leido);
    EXPECT_EQ(leido.sistema_unidades, 2) << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/internac.ini"));
}

// The batch floor plans: every group's floor as a plot file and a DXF file
// in the folder named, then the end with code 0.
TEST_F(TrabexArranque, PlanosDePlantaEnLote)
{
    ResultadoSesion r = ejecuta({"PRUEBA", "/PLANOS_PLANTA:\\PLANOS\\LOTE"});
    const std::filesystem::path errores = unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES]
                           << (std::filesystem::exists(errores) ? UnidadPrueba::lee(errores) : "");
    for (int g = 1; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        for (const char *ext : {"FPL", "DXF"}) {
            char n[64];
            snprintf(n, sizeof n, "PLANOS/LOTE/PLANTA%02d.%s", g, ext);
            ASSERT_TRUE(std::filesystem::exists(unidad.en(n))) << n;
            EXPECT_GT(std::filesystem::file_size(unidad.en(n)), 100u) << n;
        }
    }
    const std::string dxf = UnidadPrueba::lee(unidad.en("PLANOS/LOTE/PLANTA01.DXF"));
    EXPECT_NE(dxf.find("Vigas"), std::string::npos);
    EXPECT_EQ(dxf.substr(dxf.size() - 10), std::string("  0\r\nEOF\r\n"));
}

// The README's batch floor plans of the example job (the foundation's group
// 0 and its three groups over it): each group's plot file and DXF file, the DXF ending as
// the format asks, every line CR LF, the building at full size in metres
// (its extents and units in the header).  With PRUEBA_AUDITORIA_DXF naming a
// folder the DXF files go there for ezdxf's audit, each beside what a
// reader must find in it: the entities of its ENTITIES section by type
// (the parts of a polyline and an insert counted in their owner) and the
// layers they are on.
TEST_F(TrabexArranque, PlanosDePlantaDeLaObraDeEjemplo)
{
    // the first floor plan definition: the complete plan the program writes
    // when there is none (a first run), with the waffle panels' coffers
    {
        GuionSesion g;
        g.clic_aceptar(5000).cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        ASSERT_EQ(prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"}, {})
                      .codigo,
                  0);
    }
    std::string plt = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    const std::string solo = "con_ejes_reti\r\nsolo_ejes_reti\r\nfina\r\n";
    ASSERT_NE(plt.find(solo), std::string::npos) << plt;
    plt.replace(plt.find(solo), solo.size(), "con_ejes_reti\r\ncasetones_reti\r\nfina\r\nfina\r\n");
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"), plt);
    GuionSesion g;
    g.clic_aceptar(5000).cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"},
                                                {MENSAJES});
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    const char *auditoria = std::getenv("PRUEBA_AUDITORIA_DXF");
    for (int grupo = 0; grupo <= 3; grupo++) {
        SCOPED_TRACE(grupo);
        char n[64];
        snprintf(n, sizeof n, "PLANOS/LOTE/PLANTA%02d.FPL", grupo);
        EXPECT_GT(std::filesystem::file_size(unidad.en(n)), 100u);
        // the roof's waffle panel shows its domes, their outlines on the
        // layer of row 23 (in place of its rib axes); the other groups have none
        snprintf(n, sizeof n, "/PLANOS/LOTE/PLANTA%02d.FPL", grupo);
        const prueba_fpl_t fpl = prueba_lee_fpl(n);
        EXPECT_TRUE(fpl.completo);
        if (grupo == 3) EXPECT_GT(fpl.lineas_de(23), 100);
        else EXPECT_EQ(fpl.lineas_de(23), 0);
        // The roof's annotation (its text and its leader to the waffle slab
        // at (9, 9)), the folded section line along x = 9.5 and the dimension
        // line along y = 12.5 on the floor sections' layer; the sheet is in
        // metres on paper at 1:50.  The other groups have none of them.
        int anotacion = -1;
        for (const auto &[numero, nombre] : fpl.capas)
            if (nombre == "CSM_TEXTO_PUNTO") anotacion = numero;
        int textos = 0, flechas = 0, seccion = 0, cota = 0;
        for (const prueba_texto_fpl_t &t : fpl.textos) textos += t.texto == "RETICULAR 30 cm" && t.capa == anotacion;
        const auto cerca = [](double a, double b) { return std::fabs(a - b) < 0.002; };
        for (const auto &l : fpl.lineas) {
            if (l[4] == anotacion)
                flechas += (cerca(l[0], 9.0 / 50) && cerca(l[1], 9.0 / 50)) || (cerca(l[2], 9.0 / 50) && cerca(l[3], 9.0 / 50));
            if (l[4] != 89) continue;
            seccion += cerca(l[0], 9.5 / 50) && cerca(l[2], 9.5 / 50) && l[1] < 11.0 / 50 && l[1] > 4.0 / 50;
            cota += cerca(l[1], 12.5 / 50) && cerca(l[3], 12.5 / 50) && l[0] > 0.5 / 50 && l[2] < 10.5 / 50;
        }
        if (grupo == 3) {
            EXPECT_GE(anotacion, 0);
            EXPECT_EQ(textos, 1);
            EXPECT_GE(flechas, 1);
            EXPECT_GT(seccion, 0);
            EXPECT_GT(cota, 0);
        } else {
            EXPECT_EQ(textos, 0);
            EXPECT_EQ(fpl.lineas_de(89), 0);
        }
        // Every column of the job starts on the foundation: its twelve columns
        // hatched there, seven lines each, and no group above it hatches one.
        EXPECT_EQ(fpl.lineas_de(3), grupo == 0 ? 84 : 0);
        snprintf(n, sizeof n, "PLANOS/LOTE/PLANTA%02d.DXF", grupo);
        const std::string dxf = UnidadPrueba::lee(unidad.en(n));
        ASSERT_GT(dxf.size(), 10u);
        EXPECT_EQ(dxf.substr(dxf.size() - 10), std::string("  0\r\nEOF\r\n"));
        std::map<std::string, int> tipos;
        std::set<std::string> capas;
        std::vector<std::map<int, std::string>> registros;   // the entities' codes, each its last value
        std::istringstream in(dxf);
        std::string codigo, valor;
        bool entidades = false, dentro = false;   // in ENTITIES; in a polyline or an insert's attributes
        while (std::getline(in, codigo) && std::getline(in, valor)) {
            ASSERT_TRUE(!codigo.empty() && codigo.back() == '\r' && !valor.empty() && valor.back() == '\r');
            codigo.pop_back(), valor.pop_back();
            const int c = std::stoi(codigo);
            if (c == 2 && valor == "ENTITIES") entidades = true;
            if (!entidades) continue;
            if (c == 0 && valor == "ENDSEC") break;
            if (c == 8) capas.insert(valor);
            if (c == 0) registros.push_back({{0, valor}});
            else if (!registros.empty()) registros.back()[c] = valor;
            if (c != 0) continue;
            if (valor == "SEQEND") {
                dentro = false;
            } else if (!dentro || (valor != "VERTEX" && valor != "ATTRIB")) {
                tipos[valor]++;
                dentro = valor == "POLYLINE" || valor == "INSERT";
            }
        }
        EXPECT_GT(tipos["LINE"], 50);
        EXPECT_GT(tipos["TEXT"], 0);
        // the same items in the DXF, at full size, on the sheet's layers
        int textoDxf = 0, seccionDxf = 0, cotaDxf = 0, rayadoDxf = 0;
        for (std::map<int, std::string> &e : registros) {
            if (e[0] == "TEXT" && e[1] == "RETICULAR 30 cm") {
                textoDxf++;
                EXPECT_EQ(e[8], "CSM_TEXTO_PUNTO");
            }
            if (e[0] == "LINE" && e[8] == fpl.capas.at(3)) rayadoDxf++;
            if (e[0] != "LINE" || e[8] != fpl.capas.at(89)) continue;
            const double x1 = std::stod(e[10]), y1 = std::stod(e[20]), x2 = std::stod(e[11]), y2 = std::stod(e[21]);
            seccionDxf += std::fabs(x1 - 9.5) < 0.1 && std::fabs(x2 - 9.5) < 0.1;
            cotaDxf += std::fabs(y1 - 12.5) < 0.1 && std::fabs(y2 - 12.5) < 0.1;
        }
        EXPECT_EQ(rayadoDxf, grupo == 0 ? 84 : 0);
        EXPECT_EQ(textoDxf, grupo == 3 ? 1 : 0);
        EXPECT_EQ(seccionDxf > 0, grupo == 3);
        EXPECT_EQ(cotaDxf > 0, grupo == 3);
        // the header's extents: the building at full size, in metres
        const std::vector<double> emin = prueba_variable_dxf(dxf, "$EXTMIN"), emax = prueba_variable_dxf(dxf, "$EXTMAX");
        ASSERT_EQ(emin.size(), 3u);
        ASSERT_EQ(emax.size(), 3u);
        EXPECT_TRUE(emin[0] <= 0 && emin[0] > -1 && emin[1] <= 0 && emin[1] > -1) << emin[0] << " " << emin[1];
        EXPECT_TRUE(emax[0] >= 11 && emax[0] < 12 && emax[1] >= 15 && emax[1] < 16) << emax[0] << " " << emax[1];
        EXPECT_EQ(prueba_variable_dxf(dxf, "$INSUNITS"), std::vector<double>{6});
        if (auditoria != nullptr && auditoria[0] != 0) {
            const std::string base = std::string(auditoria) + "/TrabexArranque.EJEMPLO.PLANTA0" + std::to_string(grupo);
            std::ofstream(base + ".dxf", std::ios::binary) << dxf;
            std::string j = "{\"cuentas\": {";
            for (const auto &[t, k] : tipos) j += (j.back() == '{' ? "\"" : ", \"") + t + "\": " + std::to_string(k);
            j += "}, \"capas\": [";
            for (const std::string &c : capas) j += (j.back() == '[' ? "\"" : ", \"") + c + "\"";
            // The building (11 x 15 m) at full size in metres, within its margins.
            j += "], \"muestras\": [], \"cabecera\": {\"$INSUNITS\": 6, \"$MEASUREMENT\": 1}";
            j += ", \"cubre\": [0, 0, 11, 15], \"dentro\": [-1, -1, 12, 16]}\n";
            std::ofstream(base + ".json", std::ios::binary) << j;
        }
    }
}

// The batch floor plans take the first definition of PLANTA.PLT: with none
// the program writes the default set of a test run (the complete plan and
// the loads plan, version 14) and draws with the complete plan, whose
// waffle panels show their rib axes only (no dome outlines on row 23 of the
// roof) and whose columns are hatched on the foundation (row 3); a first
// definition without hatching leaves row 3 empty.
TEST_F(TrabexArranque, LosPlanosDePlantaSiguenLaPrimeraDefinicion)
{
    const auto corre = [&] {
        GuionSesion g;
        g.clic_aceptar(5000).cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA,
                                                    {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"}, {MENSAJES});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    };
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    corre();
    const std::string plt = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    EXPECT_EQ(plt.rfind("14;\tVersion\r\n2;\tNumero de planos definidos\r\n", 0), 0u) << plt;
    EXPECT_NE(plt.find("con_ejes_reti\r\nsolo_ejes_reti\r\n"), std::string::npos);
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/LOTE/PLANTA03.FPL").lineas_de(23), 0);
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(3), 84);
    // a first definition without the columns' hatching
    const std::string texto = plt.substr(0, plt.find("con_rayado\r\nfina\r\n")) + "sin_rayado\r\n" +
                              plt.substr(plt.find("con_rayado\r\nfina\r\n") + 18);
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"), texto);
    corre();
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT")), texto);   // read, not rewritten
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(3), 0);
    EXPECT_GT(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(1), 0);   // the columns still drawn
}

// "/DEFINICION_PLANTA:<n>" draws the batch floor plans with PLANTA.PLT's
// definition n: a third definition, the first without the columns'
// hatching, leaves the foundation's row 3 empty where the first fills it; a
// number the file lacks, or no number, draws nothing and ends with code 4
// naming it; the file is read, never rewritten.
TEST_F(TrabexArranque, LaDefinicionDePlantaElegidaDibujaLosPlanosEnLote)
{
    const auto corre = [&](const std::vector<std::string> &opciones) {
        GuionSesion g;
        g.clic_aceptar(5000).cierra().clic_aceptar(-1);
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        std::filesystem::remove_all(unidad.en("PLANOS/LOTE"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        EntornoPrueba entorno("VELKTEST", "1");
        std::vector<std::string> args = {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, args, {MENSAJES});
    };
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    ASSERT_EQ(corre({}).codigo, 0);   // the program writes the test-run set: the complete plan and the loads plan
    const std::string plt = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"));
    const std::string cabecera = "14;\tVersion\r\n2;\tNumero de planos definidos\r\n";
    ASSERT_EQ(plt.rfind(cabecera, 0), 0u) << plt;
    const std::string primera = plt.substr(cabecera.size(), plt.find("FIN\r\n") + 5 - cabecera.size());
    std::string sinRayado = "Sin rayado" + primera.substr(primera.find("\r\n"));
    const size_t rayado = sinRayado.find("con_rayado\r\nfina\r\n");
    ASSERT_NE(rayado, std::string::npos) << primera;
    sinRayado.replace(rayado, 18, "sin_rayado\r\n");
    const std::string tres = "14;\tVersion\r\n3;\tNumero de planos definidos\r\n" + plt.substr(cabecera.size()) + sinRayado;
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/PLANTA.PLT"), tres);

    ResultadoSesion r = corre({"/DEFINICION_PLANTA:3"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(3), 0);
    EXPECT_GT(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(1), 0);   // the columns still drawn
    r = corre({"/DEFINICION_PLANTA:1"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(prueba_lee_fpl("/PLANOS/LOTE/PLANTA00.FPL").lineas_de(3), 84);
    for (const auto &[opcion, texto] : std::vector<std::pair<std::string, std::string>>{
             {"/DEFINICION_PLANTA:4", "de plano de planta 4 (tiene 3)"},
             {"/DEFINICION_PLANTA:0", "/DEFINICION_PLANTA: espera el n"},
             {"/DEFINICION_PLANTA:2x", "/DEFINICION_PLANTA: espera el n"}}) {
        SCOPED_TRACE(opcion);
        r = corre({opcion});
        EXPECT_EQ(r.codigo, 4);
        EXPECT_NE(r.ficheros[MENSAJES].find(texto), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_FALSE(std::filesystem::exists(unidad.en("PLANOS/LOTE/PLANTA00.FPL")));
    }
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/PLANTA.PLT")), tres);   // read, not rewritten
}

// A job name longer than the bound is refused, and no job file is touched.
TEST_F(TrabexArranque, NombreDeObraLargoElMensajeYNingunFicheroDeObra)
{
    const auto antes = std::filesystem::last_write_time(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E"));
    ResultadoSesion r = ejecuta({std::string(80, 'P')});
    EXPECT_EQ(r.codigo, 4);
    EXPECT_NE(r.ficheros[MENSAJES].find("demasiado largo"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(std::filesystem::last_write_time(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E")), antes);
}

// A suite's start on its last job whose file is gone, or is no job file,
// since the last run: the message naming it, the last-job file forgotten,
// and the program goes on with no job open, to the user's end.
TEST_F(TrabexArranque, UltimaObraIlegibleArrancaSinObra)
{
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E");
    const std::filesystem::path ult = unidad.en("usr/VELK/Q8W/ENTPIL2.ULT");
    for (const bool borrada : {true, false}) {
        SCOPED_TRACE(borrada ? "borrada" : "danyada");
        if (borrada)
            std::filesystem::remove(q8e);
        else
            UnidadPrueba::escribe(q8e.string(), "esto no es una obra");
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        ResultadoSesion r = ejecuta({"/:x", "1", "/U"});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find("No se ha podido leer la obra"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find("PRUEBA.Q8E"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_FALSE(std::filesystem::exists(ult));
        EXPECT_EQ(std::filesystem::exists(q8e), !borrada);   // nothing written for a job never opened
        EXPECT_FALSE(std::filesystem::exists(grupo(0, "PL$")));
    }
}

// A job whose first column is a damaged steel member (the first width's
// bytes where the record's version should be): the job is refused with the
// read error naming it, the program goes on with no job open to the user's
// end, and the job's files are left as they were.
TEST_F(TrabexArranque, ObraConPilarMetalicoSeRehusaYElProgramaSigue)
{
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E");
    std::string b = UnidadPrueba::lee(q8e.string());
    // the first rectangular piece: version 1, kind 0, two widths in metres
    size_t en = std::string::npos;
    for (size_t i = 0; i + 19 <= b.size() && en == std::string::npos; i++) {
        if (b[i] != 1 || b[i + 1] != 0 || b[i + 2] != 0) continue;
        double x, y;
        memcpy(&x, &b[i + 3], 8);
        memcpy(&y, &b[i + 11], 8);
        if (x >= 0.1 && x <= 2.0 && y >= 0.1 && y <= 2.0) en = i;
    }
    ASSERT_NE(en, std::string::npos);
    b[en + 1] = 2;   // a steel member
    UnidadPrueba::escribe(q8e.string(), b);
    ResultadoSesion r = ejecuta({"PRUEBA"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Error leyendo fichero \\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No se ha podido leer la obra"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(q8e.string()), b);
    EXPECT_FALSE(std::filesystem::exists(grupo(0, "PL$")));
}

// programa.cfg replaces the command line, even one with a job, and is moved aside.
TEST_F(TrabexArranque, ProgramaCfgSustituyeLaLineaDeOrden)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/programa.cfg"), "\\usr\\velk\\win32\\halvet.exe\n3\t\ntrabex\nPRUEBA\n/T\n");
    // the program's current folder is this test's drive, never a folder
    // another test shares (another run moves its own programa.cfg aside)
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en(""));
    ResultadoSesion r = ejecuta({"NOESTA"});
    std::filesystem::current_path(antes);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg")));
    EXPECT_TRUE(std::filesystem::remove(unidad.en(PAR_PROGRAMA_BK)));   // moved to the program's folder
    EXPECT_TRUE(std::filesystem::exists(grupo(1, "PL$")));
    // the screen is written only when the run asks for it
    EXPECT_FALSE(std::filesystem::exists(unidad.en("SESIONES/DATOS/CAPTURA1.PNG")));
}

// "/GENMUROS" on the job whose foundation has no beam: walls are generated
// and the test run ends with code 0; "/STS" then puts the job file and the
// group files back byte for byte and the job opens as it was.
TEST_F(TrabexArranque, GenMurosYStsDevuelveLaObra)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    prueba_trabex_sin_viga_cimentacion(CIERTO);
    const BOOL escrita = prueba_trabex_escribe(OBRA, FALSO);
    prueba_trabex_sin_viga_cimentacion(FALSO);
    obra_libera(&vdefObra);
    ASSERT_TRUE(escrita);
    std::map<std::string, std::string> antes;
    antes["PRUEBA.Q8E"] = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E"));
    for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) antes[grupo(g).string()] = UnidadPrueba::lee(grupo(g));
    const std::filesystem::path muros = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/MUROS.DAT");

    ResultadoSesion r = ejecuta({"PRUEBA", "/GENMUROS"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_TRUE(std::filesystem::exists(muros));
    EXPECT_NE(UnidadPrueba::lee(grupo(1)), antes[grupo(1).string()]);
    for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_TRUE(std::filesystem::exists(grupo(g, "STS"))) << g;

    r = ejecuta({"PRUEBA", "/STS"});
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E")), antes["PRUEBA.Q8E"]);
    for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        EXPECT_EQ(UnidadPrueba::lee(grupo(g)), antes[grupo(g).string()]) << g;
        EXPECT_FALSE(std::filesystem::exists(grupo(g, "STS"))) << g;
    }
    EXPECT_FALSE(std::filesystem::exists(muros));
}

// Closing the main window asks whether to leave; the session ends without
// the answer.  The program listens on its instance FIFO all the while: the
// read that nothing but the question's timers can reach still ends as a
// hang (code 3), and a second start in the meantime hands over to it (the
// request is taken from the FIFO) and ends with code 0.
TEST_F(TrabexArranque, UnaPreguntaSinRespuestaTerminaConLaTuberiaDeInstancia)
{
    GuionSesion g;
    g.cierra();
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon("VELK_VENTANAS", "headless");
    const std::filesystem::path fifo = unidad.en("usr/VELK/INSTANC/TRABEX.PET");
    const pid_t primero = fork();
    ASSERT_GE(primero, 0);
    if (primero == 0) {
        execl(TRABEX_PROGRAMA, TRABEX_PROGRAMA, "PRUEBA", (char *)nullptr);
        _exit(99);
    }
    // The first start listens once its FIFO is there, before it reads the
    // job and plays the session.
    const auto inicio = std::chrono::steady_clock::now();
    auto transcurrido = [&] { return std::chrono::steady_clock::now() - inicio; };
    int st = 0;
    pid_t fin = 0;
    while (!std::filesystem::is_fifo(fifo) && (fin = waitpid(primero, &st, WNOHANG)) == 0 &&
           transcurrido() < std::chrono::seconds(60))
        usleep(10000);
    if (!std::filesystem::is_fifo(fifo)) {
        if (fin == 0) {
            kill(primero, SIGKILL);
            waitpid(primero, &st, 0);
        }
        FAIL() << "the first start ended or never listened";
    }
    // A reader of our own keeps what the FIFO holds once the first is gone.
    const int testigo = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(testigo, 0);
    const char *args[] = {"PRUEBA", nullptr};
    EXPECT_EQ(plat_proceso_ejecuta(TRABEX_PROGRAMA, args), 0);
    while ((fin = waitpid(primero, &st, WNOHANG)) == 0 && transcurrido() < std::chrono::seconds(120)) usleep(10000);
    if (fin == 0) {
        kill(primero, SIGKILL);
        waitpid(primero, &st, 0);
    }
    int quedan = -1;
    EXPECT_EQ(ioctl(testigo, FIONREAD, &quedan), 0);
    close(testigo);
    ASSERT_NE(fin, 0) << "the first start hangs";
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), PLAT_SALIDA_BLOQUEO);
    EXPECT_EQ(quedan, 0) << "the request was left in the FIFO";
}

// Started by hand on the test job, the user picks the calculation row and
// its first option; the next event runs the panel check, which passes, and
// the hand-over is refused: the quoted message, no parameter file, no
// launcher keys, no pass-over record; the exit question then ends the run
// with code 0.
TEST_F(TrabexArranque, CalcularSinLaSuiteSeNiegaYElProgramaSigue)
{
    const GuionSesion g = guion_calcula_y_sale();
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r =
        prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA"}, {MENSAJES, PAR_PROGRAMA_CFG, NT_FICHERO}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Para calcular es necesario entrar desde Q8W"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_PROGRAMA_CFG)));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, PAR_SPAWNER_INI)));
    EXPECT_FALSE(std::filesystem::exists(prueba_ruta_en_unidad(unidad, NT_FICHERO)));
}

// The batch floor plans on a disk that fills: no file may grow past 8 KB,
// which the job's own file and the plot files stay under and every DXF
// passes (the kernel refuses the rest, SIGXFSZ ignored).  Each DXF is said
// naming it and left out, the program goes on to the next group and ends in
// order with code 4 for the plans it could not write, never through the
// write's stop; the plans written before and the job's files are as they
// were, no temporary left beside them.
TEST_F(TrabexArranque, PlanosDePlantaEnLoteConElDiscoLlenoDejanLosViejos)
{
    ASSERT_EQ(ejecuta({"PRUEBA", "/PLANOS_PLANTA:\\PLANOS\\LOTE"}).codigo, 0);
    const auto contenido = [&](const char *carpeta) {
        std::map<std::string, std::string> f;
        for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en(carpeta)))
            if (e.is_regular_file()) f[e.path().lexically_relative(unidad.en(carpeta)).string()] = UnidadPrueba::lee(e.path());
        return f;
    };
    const auto planos = contenido("PLANOS/LOTE");
    const auto obra = contenido("usr/VELK/Q8W");
    const std::string q8e = obra.at("DATOS/PRUEBA.Q8E");
    ASSERT_LT(q8e.size(), 8192u);   // the job's own file, written at the end, fits
    for (const auto &[n, b] : planos) EXPECT_GT(b.size(), n.find(".DXF") != std::string::npos ? 8192u : 0u) << n;
    ASSERT_EQ(planos.size(), 2u * (PRUEBA_TRABEX_GRUPOS + 1));

    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    void (*senyal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lleno = antes;
    lleno.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lleno), 0);
    ResultadoSesion r = ejecuta({"PRUEBA", "/PLANOS_PLANTA:\\PLANOS\\LOTE"});
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senyal);

    EXPECT_EQ(r.codigo, 4) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_EQ(m.find("Error ESCRIBIENDO"), std::string::npos) << m;
    EXPECT_EQ(m.find("Error CERRANDO"), std::string::npos) << m;
    for (int g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {   // every group's sheet tried and said
        char n[96];
        snprintf(n, sizeof n, "No se puede escribir el fichero \\PLANOS\\LOTE/PLANTA%02d.DXF: File too large", g);
        EXPECT_NE(m.find(n), std::string::npos) << n << "\n" << m;
    }
    EXPECT_TRUE(contenido("PLANOS/LOTE") == planos);
    const auto obra_despues = contenido("usr/VELK/Q8W");
    for (const auto &[n, b] : obra_despues)
        EXPECT_TRUE(obra.count(n) && obra.at(n) == b) << n << " " << b.size() << " " << (obra.count(n) ? obra.at(n).size() : 0);
    for (const auto &[n, b] : obra) EXPECT_TRUE(obra_despues.count(n)) << n;
}

}  // namespace
