// grupo_armado.h - group 1 of the example job as the reinforcement mode
// finds it after a calculation, for the program tests of that mode.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fobra.h"
#include "obra.h"
#include "plantarm.h"
#include "prueba_armado.h"
#include "prueba_sesion.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

// One alignment of two spans (supports at x = 0.15, 4.45 and 8.75 along
// y = 2) in the group's reinforcement file, with a bar of 2 over the middle
// support when asked, and its three nodes in the group's node file (version
// 17).  The job is left read in vdefObra.
inline void escribe_grupo_armado(bool con_barra)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    prueba_escribe_aru(1, con_barra);
    std::string car("FORM\0", 5);
    auto u16 = [&car](uint16_t v) { car += (char)(v & 0xFF), car += (char)(v >> 8); };
    auto f64 = [&car](double d) { car.append(reinterpret_cast<const char *>(&d), 8); };
    u16(17);
    u16(3);
    for (int i = 0; i < 3; i++) {
        car += '\0';   // kind
        u16(0);         // value
        f64(0.15 + i * 4.3);
        f64(2.0);
        f64(0.0);
        u16(0);         // no elements
        u16(0);
        u16(0);         // no related node
    }
    char *nombre = pla_nombre_fichero(1, "CAR");
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, ruta, sizeof ruta);
    cad_libera(nombre);
    UnidadPrueba::escribe(ruta, car);
}
