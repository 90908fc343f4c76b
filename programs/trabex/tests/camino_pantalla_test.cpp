// The calculation from TRABEX of the example job's one-way variant with its
// shear wall P13, as a user meets it: TRABEX started by OSTRUM as GAVRIN
// starts it, the recorded session kept with the tests (sesiones/calculo.log,
// the one the README runs): the calculation row with its first option;
// DRUMEL runs the steps (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA); TRABEX comes
// back on the calculated job and goes on with the session, the window
// closed.  The variant's floors keep the wall as
// the program reads it (its screens made again), so TRABEX finds no beam
// crossing it and stays in the floor mode, where the session's rows are.
// Then a second session on the calculated job: the calculation row's
// re-reinforcement, which designs the columns and the wall again from the
// files KONDRA completed, and gives the wall the reinforcement KONDRA gave
// it, leg for leg and floor for floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "errores_armado_vigas.h"
#include "armado2d.h"
#include "viga.h"
#include "vigageo.h"
#include "geoobra.h"
#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_sesion.h"
#include "servidor_x_prueba.h"
#include "sesion_obra_nueva.h"
#include "unidad_trabex.h"
#include "vdefobra.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class CaminoPantalla : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    // The calculation row and its first option; the panel check runs on
    // the next event, a click on the plan, and TRABEX hands over.
    static GuionSesion calcula()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55);
        g.clic_item(-1, 0);
        g.clic_punto(1.5, 1.25);
        g.registro(fuera_de_menus());
        return g;
    }
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    std::string calcula_con_la_sesion_guardada(const char *ventanas);
    // The job as the job's reader reads it.
    void lee(obra_t *o)
    {
        conf_lee_internacional(NULL);
        obra_crea(o, CIERTO, CIERTO);
        o->nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(o, NULL));
    }
    std::string registro() const
    {
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        return r;
    }
};

// The wall's reinforcement of every floor and leg, a line each.
std::string armados_pantalla(const obra_t *o)
{
    std::string t;
    if (o->pantallas == NULL || o->pantallas->numGeoUsadas == 0) return "sin pantallas";
    const geoUsada_t &u = o->pantallas->geoUsada[0];
    const geo_t &tipo = o->pantallas->geoTipo[u.geoTipo];
    if (u.pantUsada.result == NULL) return "sin resultados";
    for (uint16_t k = 0; k < geo_pantalla(&tipo)->numPlantas; k++)
        for (uint16_t l = 0; l < tipo.SegBase.numero; l++) {
            const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(u.pantUsada.result->planta[k], l);
            char b[256];
            if (a == NULL) snprintf(b, sizeof b, "%u/%u: nada\n", (unsigned)k, (unsigned)l);
            else
                snprintf(b, sizeof b, "%u/%u: %s izq %u@%.3f %u@%.3f der %u@%.3f %u@%.3f ramas %u %u@%.3f/%.3f error %d\n",
                         (unsigned)k, (unsigned)l, a->errores_criterios != NULL ? "dimensionado" : "sin dimensionar",
                         (unsigned)a->caraIzq.indDiamV, a->caraIzq.separacionV, (unsigned)a->caraIzq.indDiamH,
                         a->caraIzq.separacionH, (unsigned)a->caraDer.indDiamV, a->caraDer.separacionV,
                         (unsigned)a->caraDer.indDiamH, a->caraDer.separacionH, (unsigned)a->numRamas,
                         (unsigned)a->indDiamTrans, a->sepHTrans, a->sepVTrans, (int)a->error);
            t += b;
        }
    return t;
}

}   // namespace

// The calculation session on the windows given; then, since the floor
// program drops the job's results when it comes back on it, KONDRA run
// again on the calculated job from the files it completed: its wall
// reinforcement.
std::string CaminoPantalla::calcula_con_la_sesion_guardada(const char *ventanas)
{
    EXPECT_TRUE(prueba_unidir_ejemplo(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
    GuionSesion g = calcula();
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(sesion_guardada(g, "calculo.log"), ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(registro(), "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/");
    // no beam found crossing the wall, no internal error, nothing said but
    // the beam spans the example's beam tables cannot reinforce, the session
    // played to its end across the programs
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(prueba_sin_errores_de_armado(r.ficheros[MENSAJES]), "") << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    lee(&vdefObra);
    EXPECT_TRUE(vdefObra.calculada);
    obra_libera(&vdefObra);
    {
        EntornoPrueba e1("VELKTEST", "1");
        EntornoPrueba e2("VELK_VENTANAS", "headless");
        EXPECT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/kondra").c_str(), nullptr), 0)
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    }
    lee(&vdefObra);
    EXPECT_TRUE(vdefObra.con_resultados);
    const std::string a = armados_pantalla(&vdefObra);
    obra_libera(&vdefObra);
    return a;
}

TEST_F(CaminoPantalla, LaSesionGuardadaCalculaLaVarianteConPantallaYTrabexRedimensionaLaPantalla)
{
    const std::string kondra = calcula_con_la_sesion_guardada("headless");
    EXPECT_NE(kondra.find("dimensionado"), std::string::npos) << kondra;
    EXPECT_EQ(kondra.find("sin dimensionar"), std::string::npos) << kondra;
    EXPECT_EQ(kondra.find("nada"), std::string::npos) << kondra;

    // the calculation row's re-reinforcement on the calculated job
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    lee(&vdefObra);
    EXPECT_TRUE(vdefObra.con_resultados);
    EXPECT_EQ(armados_pantalla(&vdefObra), kondra);
    obra_libera(&vdefObra);
}

TEST_F(CaminoPantalla, LaSesionGuardadaCalculaLaVarianteConPantallaEnX11)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    const std::string kondra = calcula_con_la_sesion_guardada("x11");
    EXPECT_NE(kondra.find("dimensionado"), std::string::npos) << kondra;
}
