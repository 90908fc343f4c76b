// obra_metalica.h - a job file made one that this version refuses: its
// first rectangular column piece (version 1, kind 0, two widths between
// 0.1 and 2 m) turned into a steel member, whose record is then damaged
// (the first width's bytes where its version should be), so the job is
// refused with the read error of the file.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include "prueba_sesion.h"

// The job file at ruta (a Linux path) with its first column piece steel;
// false when the file holds no such piece.
inline bool prueba_obra_con_pilar_metalico(const std::filesystem::path &ruta)
{
    std::string b = UnidadPrueba::lee(ruta.string());
    for (size_t i = 0; i + 19 <= b.size(); i++) {
        if (b[i] != 1 || b[i + 1] != 0 || b[i + 2] != 0) continue;
        double x, y;
        memcpy(&x, &b[i + 3], 8);
        memcpy(&y, &b[i + 11], 8);
        if (x < 0.1 || x > 2.0 || y < 0.1 || y > 2.0) continue;
        b[i + 1] = 2;   // a steel member
        UnidadPrueba::escribe(ruta.string(), b);
        return true;
    }
    return false;
}
