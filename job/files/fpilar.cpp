// fpilar.cpp - column records of the main job file (being written).
#include "fpilar.h"

void fpil_graba_pilar(FILE *, const struct obra_t *, uint16_t) {}
void fpil_lee_pilar(FILE *, uint16_t, struct obra_t *, uint16_t, struct tablas_perfiles_antiguas_t *) {}
