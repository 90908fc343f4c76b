// camino_placa.h - a test plate (testsupport/prueba_placa.h) handed over in
// place of the example's slabs on a TRABEX drive, and the slab road's
// programs run on it one by one: the fixture of the tests that read the
// road's files beside figures worked outside our code.  SetUp writes the
// example's building model (TAKRA); `entrega` writes the plate's hand-over
// (the bar-node block of the solver parameters grown to the plate's held
// nodes); `corre` runs one program of the road on the drive.  Header only.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "obrafich.h"
#include "prueba_placa.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"

namespace camino_placa {

inline const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
inline const char *const PRULOS = "usr/VELK/BRALDEN/PRULOS.TMP";
inline const char *const CAMBNUD = "usr/VELK/TEMPORAL/CAMBNUD.TMP";
inline const char *const BARRLOSA = "usr/VELK/TEMPORAL/BARRLOSA.DAT";
inline const char *const PARAMETR = "usr/VELK/FRONT/PARAMETR.PRV";
inline const char *const RETAL = "usr/VELK/TEMPORAL/RETAL.TMP";
inline const char *const TMP = "usr/VELK/Q8W/DATOS/EJEMPLO.TMP";

}   // namespace camino_placa

class CaminoPlaca : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        EntornoPrueba entorno("VELKTEST", "1");
        ASSERT_EQ(prueba_ejecuta_programa(unidad, TAKRA_PROGRAMA, {camino_placa::EJEMPLO}, {}).codigo, 11);
        obra_graba_ultima_obra(camino_placa::EJEMPLO, CIERTO, FALSO);
    }
    // A file of the drive, or "" when it is not there.
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string();
    }
    // Runs a program of the road on the drive; "" when it ends with 0.
    std::string corre(const std::string &programa, const std::string &argumento, const std::string &entorno)
    {
        const std::string salida = unidad.en("salida.txt").string();
        const std::string orden = "cd '" + unidad.en("").string() + "' && env VELKTEST=1 VELK_VENTANAS=headless " +
                                  entorno + " '" + programa + "' " + argumento + " > '" + salida + "' 2>&1";
        const int r = std::system(orden.c_str());
        const int codigo = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
        return codigo == 0 ? std::string() : programa + " " + std::to_string(codigo) + ": " + UnidadPrueba::lee(salida);
    }
    // The plate's hand-over in place of the example's slabs; "" when written.
    std::string entrega(const PlacaPrueba &p)
    {
        std::string parametros = toma(camino_placa::PARAMETR);
        uint32_t S = 0;   // the bar-node block, sized for the plate's held nodes
        if (parametros.size() >= 22) memcpy(&S, parametros.data() + 18, 4);
        if (S < prueba_placa_valores_barra(p)) {
            S = (uint32_t)prueba_placa_valores_barra(p);
            memcpy(&parametros[18], &S, 4);
            UnidadPrueba::escribe(unidad.en(camino_placa::PARAMETR), parametros);
        }
        const std::string prulos = prueba_placa_prulos(p, toma(camino_placa::PRULOS));
        if (prulos.empty()) return "the pre-processor's hand-over has no head";
        UnidadPrueba::escribe(unidad.en(camino_placa::PRULOS), prulos);
        UnidadPrueba::escribe(unidad.en(camino_placa::CAMBNUD), prueba_placa_cambnud(p));
        UnidadPrueba::escribe(unidad.en(camino_placa::BARRLOSA), "");
        return "";
    }
    // The slab model, the renumbering and the solver on the drive; "" when
    // each ends with 0.
    std::string modelo_y_solver(const std::string &entorno)
    {
        for (const auto &[programa, argumento] : std::vector<std::pair<std::string, std::string>>{
                 {DORVALE_PROGRAMA, "prulos.tmp"}, {NOLTRA_PROGRAMA, ""}, {GALEND_PROGRAMA, ""}}) {
            const std::string e = corre(programa, argumento, entorno);
            if (!e.empty()) return e;
        }
        return "";
    }
};
