// lce.h - what the floor program's listings share: the heading of a group,
// the test over the groups outside a range, and the output of a finished
// listing file to the screen or the printer.
//
// Texts of the headings come from the listings catalog
// /usr/VELK/BRALDEN/INFO_LIS (88: group number and name, 89: its floors).
// Nothing is kept between calls.
//
// Departure, a fault mended: the design reads the floor count of any group
// number it is given; a group the job does not hold is reported and its
// heading written with no floors, instead of reading past the job's groups.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "velklist.h"

struct obra_t;

#define LCE_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"

// A test of one group (0 the foundation); non-zero answers "yes".
typedef int16_t (*lce_prueba_grupo_t)(uint16_t grupo, const struct obra_t *obra);

// The two heading lines of group nGrupo_planta as one block, then a blank line.
void lce_cabecera_grupo(listado_t *listado, uint16_t nGrupo_planta, const struct obra_t *obra);
// 0 for a one-group range, 2 when no group of the job lies outside
// primero..ultimo or the test answers none of them, 1 when it answers one.
int16_t lce_algun_grupo_fuera(uint16_t primero, uint16_t ultimo, const struct obra_t *obra,
                              lce_prueba_grupo_t prueba);
// Prints the generated listing file (imprimir) on the printer output opened
// for fichero_salida, or shows it in the listing box with the title.
void lce_saca_listado(const char *titulo, const char *nombre_fichero_generado_por_velklist,
                      const char *fichero_salida, BOOL imprimir);
