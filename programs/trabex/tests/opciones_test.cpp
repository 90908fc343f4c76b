// TRABEX's command-line options on the example job, each in a run of its
// own: the start notices some of them leave out, the copy of the
// calculation errors, the floor program's own test passes this version does
// not have, and the joists drawn with their width.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prueba_sesion.h"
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
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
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

// The floor program's own test passes of listings, results and hollow-core
// generation need parts this version does not have: each says so once,
// counts as not run, and the program goes on to its ordinary end.
TEST_F(TrabexOpciones, PasosDePruebaNoDisponibles)
{
    struct Caso {
        const char *opcion, *paso;
    };
    const Caso CASOS[] = {
        {"/L", "listados"},
        {"/L:ARMUNI", "listados"},
        {"/LIST_ETIQ_ENV", "listados"},
        {"/VERRESULT", "resultados"},
        {"/ALVEOPLACAS", "alveoplacas"},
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

}  // namespace
