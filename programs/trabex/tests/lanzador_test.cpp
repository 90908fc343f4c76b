// The road from TRABEX through the launcher: TRABEX started by OSTRUM as
// GAVRIN starts it, on the test job of one-way slabs, the calculation row
// and its first option picked in a recorded session; TRABEX hands over and
// ends, the launcher runs the real driver, whose steps are the test tree's
// stand-in (a stand-in pre-processor writes the calculated job it was
// given, as a pre-processor marks a job calculated), then TRABEX again as
// the return program, which goes on with the session from its resume
// offset, reads the driver's run record and says what happened.  Headless
// and on a private X server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "unidad_trabex.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const PASOS[] = {"takra", "dorvale", "noltra", "galend", "marnek", "vestrin", "quellin", "kirvo", "kondra"};

class Lanzador : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        const char *args[] = {OBRA, nullptr};
        ASSERT_EQ(plat_proceso_ejecuta(TRABEX_OBRA_PRUEBA, args), 0);
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        // the programs on the drive: the real ones, and the stand-in under
        // every step's name but the slab steps after the solver, which this
        // version lacks
        const std::filesystem::path w = unidad.en("usr/VELK/win32");
        std::filesystem::remove_all(w);
        std::filesystem::create_directories(w);
        std::filesystem::create_symlink(TRABEX_PROGRAMA, w / "trabex");
        std::filesystem::create_symlink(DRUMEL_PROGRAMA, w / "drumel");
        std::filesystem::create_symlink(OSTRUM_PROGRAMA, w / "ostrum");
        for (const char *p : PASOS)
            if (std::string(p) != "marnek" && std::string(p) != "vestrin" && std::string(p) != "quellin")
                std::filesystem::create_symlink(PASO_SIMULADO, w / p);
        // the job as a calculation leaves it, kept aside for the stand-in
        // pre-processor; the job on the drive stays as it was
        const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS");
        const std::filesystem::path antes = unidad.en("antes"), calculada = unidad.en("calculada");
        std::filesystem::copy(datos, antes, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA, [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{4, 0.2, 0.1}}; }));
        std::filesystem::copy(datos, calculada, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(datos);
        std::filesystem::copy(antes, datos, std::filesystem::copy_options::recursive);
        copia_takra = "PASO_TAKRA_COPIA=" + calculada.string() + ">" + datos.string();
    }

    // The session, then the launcher as GAVRIN starts it, with the steps'
    // settings given; the messages and reports of the whole run.
    ResultadoSesion corre(const std::vector<std::string> &ajustes, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, guion_calcula_y_sale());
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/PASOS.LOG"));
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("PASO_TAKRA_COPIA", nullptr);
        for (const std::string &a : ajustes) {
            const size_t igual = a.find('=');
            entorno.pon(a.substr(0, igual), a.substr(igual + 1));
        }
        return prueba_ejecuta_programa(unidad, unidad.en("usr/VELK/win32/ostrum").string(),
                                       {"\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }

    std::vector<std::string> pasos() const
    {
        std::vector<std::string> v;
        std::istringstream in(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/PASOS.LOG")));
        std::string l;
        while (std::getline(in, l)) v.push_back(l.substr(0, l.find('|')) + (l.find("BRALDEN") != std::string::npos ? "" : " fuera"));
        return v;
    }

    // The job file read back.
    bool calculada() const
    {
        obra_t o{};
        obra_crea(&o, CIERTO, CIERTO);
        o.nombre = cad_duplica(OBRA);
        const bool leida = obra_lee(&o, NULL);
        const bool c = leida && o.calculada;
        obra_libera(&o);
        EXPECT_TRUE(leida);
        return c;
    }
    bool con_ficheros_de_resultados() const
    {
        for (const char *e : {"EHP", "EPP", "DEP", "EPG"})
            if (std::filesystem::exists(unidad.en(std::string("usr/VELK/Q8W/DATOS/PRUEBA.TMP/PRUEBA.") + e))) return true;
        return false;
    }

    void comprueba_camino(const char *ventanas)
    {
        // 1. every step in order, TRABEX back on the job: nothing said
        ResultadoSesion r = corre({copia_takra}, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(pasos(), (std::vector<std::string>{"takra", "noltra", "galend", "kirvo", "kondra"}));
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("lculo"), std::string::npos) << r.ficheros[MENSAJES];
        // the hand-over consumed by TRABEX's second start, the session
        // played to its end by it
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg")));
        EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.bk")));
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/spawner.ini")));
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
        EXPECT_TRUE(calculada());

        // 2. the pre-processor fails with its reason: said, the job
        // uncalculated and without result files
        r = corre({copia_takra, "PASO_TAKRA=4", "PASO_TAKRA_MOTIVO=Faltan las cargas del grupo 1"}, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
        EXPECT_EQ(pasos(), (std::vector<std::string>{"takra"}));
        EXPECT_NE(r.ficheros[MENSAJES].find("detenido en takra"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find("Faltan las cargas del grupo 1"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_FALSE(calculada());
        EXPECT_FALSE(con_ficheros_de_resultados());

        // 3. the column design fails: the job keeps its calculation, and
        // the message says why it has no results
        r = corre({copia_takra, "PASO_KONDRA=4", "PASO_KONDRA_MOTIVO=Armado imposible en P3"}, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES];
        EXPECT_EQ(pasos(), (std::vector<std::string>{"takra", "noltra", "galend", "kirvo", "kondra"}));
        EXPECT_NE(r.ficheros[MENSAJES].find("dimensionado de pilares no ha terminado"), std::string::npos)
            << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find("Armado imposible en P3"), std::string::npos);
        EXPECT_TRUE(calculada());
        EXPECT_TRUE(con_ficheros_de_resultados());
    }

    std::string copia_takra;
};

TEST_F(Lanzador, DeTrabexAlCalculoYVueltaSinPantalla)
{
    comprueba_camino("headless");
}

TEST_F(Lanzador, DeTrabexAlCalculoYVueltaEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    comprueba_camino("x11");
}

}  // namespace
