// prueba_detalles.h - a detail library for the tests of the plans: the
// root of language 1 described "Biblioteca de prueba" and two folders,
// /MUROS ("Muros") with D01 and D02 and /JUNTAS ("Juntas") with J01, each
// detail a described rectangle of its own size (plot files written by the
// real channel).
#pragma once

#include <string>
#include <vector>

struct prueba_detalle_t {
    std::string nombre;        // relative name, "/MUROS/D01.fpl"
    std::string descripcion;
    double ancho, alto;        // metres
};

inline const std::vector<prueba_detalle_t> PRUEBA_DETALLES = {
    {"/MUROS/D01.fpl", "Junta de muro", 0.20, 0.10},
    {"/MUROS/D02.fpl", "Arranque de muro", 0.10, 0.15},
    {"/JUNTAS/J01.fpl", "Junta de dilatacion", 0.30, 0.05},
};

// Writes the library below /usr/VELK/PLANOS/DETAL<language> (the current
// language); the drive and the plot fonts are the caller's.
void prueba_escribe_biblioteca_detalles(void);
