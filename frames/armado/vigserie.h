// vigserie.h - the steel and the diameters a bar kind takes in a beam series
// of the job (vig_).
//
// The job keeps two lists of beam series (obra.h): the normal beams' and the
// foundation beams'.  Each series names one steel slot per bar kind; the
// slot's bar series is an entry of the job's diameter lists.  The job record
// is read as it stands (this layer links below the job).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// Steel index of bar kind tipo (BARRA_POS, _NEG, _MONTAJE, _ESTR, _ALMA) in
// beam series serie (the foundation beams' list when cimentacion); 0 after a
// failed check (no such series, another kind).
uint16_t vig_acero_tipo_barra(const struct obra_t *obra, uint16_t serie, BOOL cimentacion, int32_t tipo);
// Number of diameters of the kind's steel in the series (at least 1,
// asserted) and, in *nombres, a new array of new copies of their names;
// vig_libera_nombres_diametros frees both.  acero is the kind's steel, as
// vig_acero_tipo_barra answers it.
uint16_t vig_diametros_tipo_barra(const struct obra_t *obra, uint16_t serie, BOOL cimentacion, uint16_t acero,
                                  int32_t tipo, char ***nombres);
void vig_libera_nombres_diametros(char **nombres, uint16_t numero);
