// TRABEX's command-line options on the example job, each in a run of its
// own: the start notices some of them leave out, the copy of the
// calculation errors, the floor program's own test passes this version does
// not have, and the joists drawn with their width.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <cmath>
#include <sstream>

#include "fobra.h"
#include "obra.h"
#include "pilares.h"
#include "plat_png.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"

namespace {

const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

class TrabexOpciones : public UnidadTrabex {
protected:
    // The program on the example job with the options, driven by the
    // session; VELKTEST set for a test run.
    ResultadoSesion ejecuta(const std::vector<std::string> &opciones, const GuionSesion &g, bool prueba = true,
                            std::vector<std::string> ficheros = {})
    {
        prepara_sesion(unidad, g);
        std::vector<std::string> args = {"EJEMPLO"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        EntornoPrueba entorno("VELKTEST", prueba ? "1" : nullptr);
        ficheros.push_back(ERRORES);
        ficheros.push_back(MENSAJES);
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, args, ficheros, "headless");
    }
    static GuionSesion sale()
    {
        GuionSesion g;
        g.cierra().clic_aceptar(-1);
        return g;
    }
};

// Outside a test run the program opens with its notices (dialog 5000),
// which "/E", "/I:n" and "/J:n" leave out: a session that answers the
// notices and then leaves ends the run with code 0 only where they show,
// one that just leaves only where they do not.
TEST_F(TrabexOpciones, AvisosDeInicio)
{
    struct Caso {
        std::vector<std::string> opciones;
        bool avisos;
    };
    const Caso CASOS[] = {{{}, true}, {{"/E"}, false}, {{"/I:3"}, false}, {{"/J:1"}, false}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.opciones.empty() ? "(none)" : c.opciones[0]);
        GuionSesion con;
        con.clic_aceptar(5000).cierra().clic_aceptar(-1);
        EXPECT_EQ(ejecuta(c.opciones, con, false).codigo == 0, c.avisos);
        EXPECT_EQ(ejecuta(c.opciones, sale(), false).codigo == 0, !c.avisos);
    }
}

// "/F_MOSERR:" and "/F_MOSERR_ALV:" name a copy of the calculation errors
// shown at the start (the first one when both are given): the errors of the
// job's results folder copied there, or a copy left from before deleted
// when the job has none.
TEST_F(TrabexOpciones, CopiaDeLosErroresDelCalculo)
{
    const std::filesystem::path moserr = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.RES/MOSERR.TXT");
    const std::filesystem::path copia = unidad.en("usr/VELK/BRALDEN/COPIA.TXT"),
                                otra = unidad.en("usr/VELK/BRALDEN/OTRA.TXT");
    const std::string TEXTO = "Error de prueba del calculo\r\n";
    struct Caso {
        std::vector<std::string> opciones;
        bool errores;
    };
    const Caso CASOS[] = {
        {{"/F_MOSERR:\\USR\\VELK\\BRALDEN\\COPIA.TXT"}, true},
        {{"/F_MOSERR_ALV:\\USR\\VELK\\BRALDEN\\COPIA.TXT"}, true},
        {{"/F_MOSERR:\\USR\\VELK\\BRALDEN\\COPIA.TXT", "/F_MOSERR_ALV:\\USR\\VELK\\BRALDEN\\OTRA.TXT"}, true},
        {{"/F_MOSERR:\\USR\\VELK\\BRALDEN\\COPIA.TXT"}, false},
        {{"/F_MOSERR_ALV:\\USR\\VELK\\BRALDEN\\COPIA.TXT"}, false},
    };
    EntornoPrueba sinCaja("EJEC_TEST_42", "1");   // the errors' scrolling box not shown
    for (const Caso &c : CASOS) {
        std::string linea;
        for (const std::string &o : c.opciones) linea += o + " ";
        SCOPED_TRACE(linea + (c.errores ? "with errors" : "without errors"));
        std::filesystem::remove(otra);
        if (c.errores) {
            UnidadPrueba::escribe(moserr, TEXTO);
            std::filesystem::remove(copia);
        } else {
            std::filesystem::remove(moserr);
            UnidadPrueba::escribe(copia, "old");
        }
        ResultadoSesion r = ejecuta(c.opciones, sale());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(std::filesystem::exists(copia), c.errores);
        if (c.errores) {
            EXPECT_NE(UnidadPrueba::lee(copia).find("Error de prueba del calculo"), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(otra));
    }
}

// "/F_MOSERR:" also names the beam-plan errors file of the batch run (the
// path with extension "EPV", beside it the "FLJ" copy of the deflections):
// it is made anew for the batch options, and a run that wrote no beam-plan
// message leaves neither of them; without the option nothing is touched.
TEST_F(TrabexOpciones, FicheroDeErroresDeLosPlanosDeVigas)
{
    const std::filesystem::path epv = unidad.en("usr/VELK/BRALDEN/COPIA.EPV"),
                                flj = unidad.en("usr/VELK/BRALDEN/COPIA.FLJ");
    EntornoPrueba sinCaja("EJEC_TEST_42", "1");
    for (bool con_opcion : {false, true}) {
        SCOPED_TRACE(con_opcion ? "/F_MOSERR:" : "(none)");
        UnidadPrueba::escribe(epv, "mensaje de una ejecucion anterior\r\n");
        UnidadPrueba::escribe(flj, "flechas anteriores");
        ResultadoSesion r = ejecuta(con_opcion ? std::vector<std::string>{"/F_MOSERR:\\USR\\VELK\\BRALDEN\\COPIA.TXT"}
                                               : std::vector<std::string>{},
                                    sale());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(std::filesystem::exists(epv), !con_opcion);
        EXPECT_EQ(std::filesystem::exists(flj), !con_opcion);
    }
}

// The floor program's own test passes of listings and results need parts
// this version does not have: each says so once,
// counts as not run, and the program goes on to its ordinary end.
TEST_F(TrabexOpciones, PasosDePruebaNoDisponibles)
{
    struct Caso {
        const char *opcion, *paso;
    };
    const Caso CASOS[] = {
        {"/VERRESULT", "resultados"},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.opcion);
        ResultadoSesion r = ejecuta({c.opcion}, sale());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::string aviso = std::string("Pruebas de ") + c.paso + " no disponibles en esta versi\xA2n";
        EXPECT_EQ(veces(r.ficheros[ERRORES] + r.ficheros[MENSAJES], aviso), 1)
            << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
}

// The envelope and label sheets' pass of the listings runs now: it goes
// through the plans environment, which on a drive without output devices
// says so, once for each of the two kinds of sheet.
TEST_F(TrabexOpciones, PasoDeHojasDeEnvolventesYEtiquetas)
{
    ResultadoSesion r = ejecuta({"/LIST_ETIQ_ENV"}, sale());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string todo = r.ficheros[ERRORES] + r.ficheros[MENSAJES];
    EXPECT_EQ(veces(todo, "Pruebas de listados no disponibles en esta versi\xA2n"), 0) << todo;
    EXPECT_EQ(veces(todo, "No hay ning\xA3n perif\x82rico de salida definido"), 2) << todo;
}

// The listing passes that run without a missing part: the job data, the
// columns and the base plates have no batch form and do nothing, silently;
// the slab meshes write the job's ".LAM" (the example job has no mesh, so
// it holds the listing's end only); the joist-floor negative reinforcement
// of the job's one-way panels goes to its listing's ".laf"; the hollow-core
// reinforcement, with no hollow-core alignment in the job, writes nothing;
// the beam errors of every group go to the error-message file, the
// hollow-core pieces per panel to the listing's ".lav" and the joists per
// panel to the joist listing's ".lvt".
TEST_F(TrabexOpciones, PasosDeListadosDisponibles)
{
    const char *const AVISO = "Pruebas de listados no disponibles en esta versi\xA2n";
    for (const char *opcion : {"/L:DATOS_OBRA", "/L:LIST_PILARES", "/L:PLACAS_ANCLAJE", "/L:ARMLOSAS", "/L:ARMUNI",
                               "/L:MEDICION_ARMADOS_ALVEOPLACAS", "/L:ERRVIG", "/L:MEDICION_ALVEOPLACAS", "/L:MEDVTAS", "/L"}) {
        SCOPED_TRACE(opcion);
        ResultadoSesion r = ejecuta({opcion}, sale());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(veces(r.ficheros[ERRORES] + r.ficheros[MENSAJES], AVISO), 0)
            << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
    bool lam = false;
    for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS")))
        lam = lam || e.path().extension() == ".LAM";
    EXPECT_TRUE(lam);
    const std::string laf = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/EJEMPLO.laf"));
    for (const char *texto : {"Edificio de ejemplo", "Grupo 0: Cimentacion", "Grupo 3: Planta 4"})
        EXPECT_NE(laf.find(texto), std::string::npos) << texto << "\n" << laf;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/EJEMPLO.laa")));
    // the hollow-core pieces per panel of every group: the listing says
    // that no panel is listed, the job having no hollow-core panel
    const std::string lav = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/EJEMPLO.lav"));
    EXPECT_NE(lav.find("Listado de placas alveolares"), std::string::npos) << lav;
    EXPECT_NE(lav.find("Ning\xA3n pa\xA4o de los grupos listados"), std::string::npos) << lav;
    EXPECT_EQ(lav.find("Grupo "), std::string::npos) << lav;
    // the joists per panel of every group: group 2's one-way panels listed
    const std::string lvt = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/EJEMPLO.lvt"));
    EXPECT_NE(lvt.find("Listado de viguetas"), std::string::npos) << lvt;
    EXPECT_NE(lvt.find("Vigueta"), std::string::npos) << lvt;
}

// "/D" writes each joist of a one-way panel into the drawing file of its
// group as its two edge lines: the reinforcement mode, entered on group 2,
// writes the groups' drawing files, group 2's (four one-way panels) longer
// than without the option and the foundation's (no joists) the same.
TEST_F(TrabexOpciones, AnchoDeViguetasEnElDibujoDelGrupo)
{
    GuionSesion g;
    g.registro(en_menu(1)).menu(18, 48).registro(en_menu(0)).menu(23, 80);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const std::filesystem::path tmp = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");
    std::map<bool, std::map<std::string, std::string>> fus;
    for (bool d : {false, true}) {
        SCOPED_TRACE(d ? "/D" : "(none)");
        std::filesystem::remove_all(tmp);
        ResultadoSesion r = ejecuta(d ? std::vector<std::string>{"/G:2", "/D"} : std::vector<std::string>{"/G:2"}, g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        for (const char *n : {"GR000.FUS", "GR002.FUS"}) {
            ASSERT_TRUE(std::filesystem::exists(tmp / n)) << n;
            fus[d][n] = UnidadPrueba::lee(tmp / n);
        }
    }
    EXPECT_GT(fus[true]["GR002.FUS"].size(), fus[false]["GR002.FUS"].size());
    EXPECT_EQ(fus[true]["GR000.FUS"], fus[false]["GR000.FUS"]);
}

// "/B" draws the joists on the screen as their two edge lines: in the
// end-of-run picture of group 2 at 200 pixels a metre, the first bay's
// joist at x = 0.65 (0.12 wide, halfway up the bay) is inked along its axis
// without the option, and at its edges, not its axis, with it.
TEST_F(TrabexOpciones, ViguetasConAnchoEnPantalla)
{
    GuionSesion g;
    g.ventana(0.0, 1.5, 2.0, 2.0, 200.0).cierra().clic_aceptar(-1);
    for (bool b : {false, true}) {
        SCOPED_TRACE(b ? "/B" : "(none)");
        EntornoPrueba captura(CONF_CAPTURA, "1");
        ResultadoSesion r = ejecuta(b ? std::vector<std::string>{"/G:2", "/B"} : std::vector<std::string>{"/G:2"}, g,
                                    true, {CONF_CAPTURA_PNG, CONF_CAPTURA_ZONAS});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        ASSERT_EQ(r.ficheros.count(CONF_CAPTURA_ZONAS), 1u);
        std::istringstream z(r.ficheros[CONF_CAPTURA_ZONAS]);
        std::string nombre;
        int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph, cx, cy, ancho, alto;
        double x0, y0, ppm;
        ASSERT_TRUE(z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx >> ly >> lw >> lh);
        ASSERT_TRUE(z >> nombre >> px >> py >> pw >> ph >> x0 >> y0 >> ppm >> nombre >> cx >> cy >> ancho >> alto);
        ASSERT_GE(ppm, 100.0);
        plat_imagen_t *img = plat_png_lee(CONF_CAPTURA_PNG);
        ASSERT_NE(img, nullptr);
        auto pixel = [&](double x, double y) {
            return std::pair<int, int>{cx + (int)std::lround(x0 + x * ppm), cy + alto - 1 - (int)std::lround(y0 + y * ppm)};
        };
        const auto fondo_p = pixel(0.3, 2.5);
        const uint32_t fondo = img->pixeles[fondo_p.second * img->ancho + fondo_p.first];
        // ink on the row y = 2.5 within a pixel of x
        auto tinta = [&](double x) {
            const auto p = pixel(x, 2.5);
            for (int i = p.first - 1; i <= p.first + 1; i++)
                if (img->pixeles[p.second * img->ancho + i] != fondo) return true;
            return false;
        };
        EXPECT_EQ(tinta(0.65), !b);
        EXPECT_EQ(tinta(0.59), b);
        EXPECT_EQ(tinta(0.71), b);
        plat_imagen_libera(img);
    }
}

// The example job marked calculated, as a calculation leaves it.
void calcula_ejemplo()
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    vdefObra.calculada = CIERTO;
    vdefObra.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < vdefObra.numGrupos; i++)
        vdefObra.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        pilar_t &p = vdefObra.pilar[i];
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p.numPlantas; k++) p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
    }
    prueba_calculo_de_pantallas(&vdefObra);
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);
}

// "/DIALOGOS" on a calculated job asks first whether to enter the test of
// the program's dialogs: answered no, the run ends there, before the event
// loop (the session holds that answer alone, which without the option is
// left pending: the run does not end with code 0).  On a job not
// calculated the pass stops at its check of the calculation.
TEST_F(TrabexOpciones, PruebaDeDialogos)
{
    GuionSesion no;
    no.clic_cancelar(-1);
    ResultadoSesion r = ejecuta({"/DIALOGOS"}, no);
    EXPECT_EQ(r.codigo, 4);
    EXPECT_NE(r.ficheros[ERRORES].find("vdefObra.calculada"), std::string::npos) << r.ficheros[ERRORES];
    calcula_ejemplo();
    r = ejecuta({"/DIALOGOS"}, no);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_NE(ejecuta({}, no).codigo, 0);
}

}  // namespace
