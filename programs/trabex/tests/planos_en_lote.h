// planos_en_lote.h - what the plans' program-level tests share: the job's
// plan list of one plan written beside the example's data, and TRABEX run
// on the example with a batch plans option (/COMPONER, /IMPRIMIR) on the
// installation's virtual printers, its messages file fresh.  Header only.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "unidad_trabex.h"
#include "velkspy.h"

// A text file's lines, their CR dropped.
inline std::vector<std::string> prueba_lineas(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

// LPL.LPL of the example: the one plan p, no title block on its device.
inline bool prueba_graba_un_plano(const plano_t &p)
{
    tipo_plano_t t = {};
    t.numero = 1;
    t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    t.lista[0] = p;
    t.numCajetines = 1;
    t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
    t.listaCaj[0] = cajetin_plano_t{p.periferico, CAJ_NINGUNO, 0, 0, ""};
    const BOOL bien = tpl_graba_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t);
    tpl_libera_tipo_plano(&t);
    return bien != FALSO;
}

// TRABEX on the example with the batch option orden, its messages and
// reports files read back (UnidadEjemplo's MENSAJES and ERRORES); entorno's settings
// (besides VELKTEST and the virtual printers) are the caller's.
inline ResultadoSesion prueba_planos_en_lote(UnidadPrueba &unidad, const char *orden, const char *ventanas,
                                             EntornoPrueba &entorno)
{
    GuionSesion g;
    g.clic_aceptar(5000).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    entorno.pon("VELKTEST", "1");
    entorno.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
    return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", orden},
                                   {"\\usr\\VELK\\BRALDEN\\MENSAJES.LST", "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST"}, ventanas);
}
inline ResultadoSesion prueba_planos_en_lote(UnidadPrueba &unidad, const char *orden, const char *ventanas = "headless")
{
    EntornoPrueba entorno("VELKTEST", "1");
    return prueba_planos_en_lote(unidad, orden, ventanas, entorno);
}
