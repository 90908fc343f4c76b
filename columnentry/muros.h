// muros.h - what the job uses of the walls subsystem: shear-wall
// geometries, the reinforcement of a wall leg, the masonry-wall options.
//
// Declared here for the job; the walls subsystem defines them (tests:
// testsupport/prueba_obra.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include "armado2d.h"
#include "plat_base.h"

struct obra_t;
struct geo_t;

typedef struct opcMurFab_t opcMurFab_t;   // masonry-wall options of a code

// --- masonry-wall options ---
opcMurFab_t *opmurfab_lee(int32_t norma);   // the code's installed options
void opmurfab_libera(opcMurFab_t *opciones);
// The options in the main job file (those of code norma fill what the
// stored form lacks).
opcMurFab_t *opmurfab_lee_bin(FILE *fichero, int32_t norma);
void opmurfab_graba_bin(const opcMurFab_t *opciones, FILE *fichero);

// --- reinforcement records (armado2d.h) ---

// --- shear-wall geometries ---
// Made, freed, moved, read and written by cotpant.h.
