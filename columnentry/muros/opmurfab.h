// opmurfab.h - the masonry-wall options: the four material values the user
// sets per job for walls of masonry.
//
// Each design code has its defaults in the text file
// \usr\VELK\CONFIG\OPMURFAB.N<nn> (nn the code number, two digits): five
// lines, each a value and a comment: the version (0), then the four values
// in field order.  Without that file the built-in defaults stand: 100000
// T/m2, 0.2, 1.5 T/m3, 200 T/m2.  The job keeps its own record (created
// and freed whole by its owner).
//
// Stored binary form (main job file from its version 57): u16 version
// (Version_actual_Muros, 0), then the four doubles in field order.
#pragma once

#include <cstdint>
#include <cstdio>

#include "muros.h"

#define Version_actual_Muros 0

struct opcMurFab_t {
    double modulo_elasticidad;   // T/m2
    double coef_poisson;
    double peso_especifico;      // T/m3
    double tension_calculo;      // T/m2, design compressive stress
};
