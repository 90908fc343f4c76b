// camino_trabex.h - the calculation road from TRABEX on the example job, as
// the suite's tests run it: the drive with the suite's programs and the
// example as the last job, the launcher started as GAVRIN starts it, and
// what the road leaves (the driver's run record, the job's files, the
// results on disk) read back.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "vdefobra.h"

class CaminoTrabex : public UnidadTrabex {
protected:
    static constexpr const char *OBRA_CAMINO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    static constexpr const char *ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
    static constexpr const char *MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS");

    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA_CAMINO, CIERTO, FALSO);
        // the suite's programs on the drive, as the build lays them
        for (const char *p : {"trabex", "ostrum", "drumel", "takra", "noltra", "galend", "kirvo", "kondra"})
            ASSERT_TRUE(std::filesystem::exists(unidad.en(std::string("usr/VELK/win32/") + p))) << p;
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }

    // The calculation row and its first option; the panel check runs on
    // the next event, a click on the plan, and TRABEX hands over.
    static GuionSesion guion_calcula()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55);
        g.clic_item(-1, 0);
        g.clic_punto(1.5, 1.25);
        g.registro(fuera_de_menus());
        return g;
    }

    // The launcher as GAVRIN starts it, the session put first; headless
    // unless ventanas names another window system (menu_prueba: the test
    // rows of the menus shown).
    ResultadoSesion corre_lanzador(const GuionSesion &g, const char *ventanas, bool menu_prueba)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        if (menu_prueba) entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }

    // The calculation row's session (guion_calcula closed saving, as the
    // tests keep it) through the launcher: it ends with exit code 0 and the
    // driver runs the whole road, every program 0; its result in *r.
    void calcula_con_sesion(const GuionSesion &sesion, ResultadoSesion *r)
    {
        *r = corre_lanzador(sesion, "headless", true);
        ASSERT_EQ(r->codigo, 0) << r->ficheros[ERRORES] << r->ficheros[MENSAJES];
        ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                              "/kondra,0,/fin,0/")
            << r->ficheros[MENSAJES];
    }

    // The driver's run record, its lines joined by "/" and its fields by ",".
    std::string registro() const
    {
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        return r;
    }

    // Every file of the job (its main file and its data folder) by name.
    std::map<std::string, std::string> ficheros_obra() const
    {
        std::map<std::string, std::string> f;
        f["EJEMPLO.Q8E"] = UnidadPrueba::lee(datos / "EJEMPLO.Q8E");
        for (auto &e : std::filesystem::recursive_directory_iterator(datos / "EJEMPLO.DAT"))
            if (e.is_regular_file()) f[e.path().lexically_relative(datos).string()] = UnidadPrueba::lee(e.path());
        return f;
    }

    // The solver's result files found in the job's results folder.
    std::vector<std::string> resultados_en_disco() const
    {
        std::vector<std::string> v;
        for (const char *e : {"EHP", "EPP", "DEP", "DPP", "EPG", "DES"})
            if (std::filesystem::exists(datos / "EJEMPLO.TMP" / (std::string("EJEMPLO.") + e))) v.push_back(e);
        return v;
    }
};
