// dgdiaut.h - the diameter chooser of the table editors: one check box a
// diameter of the series (dialog 3003 of the column-entry resources, the
// boxes made when it opens), the table's diameters marked.  Accepting
// with none marked is refused (text 610); taking out diameters that lines
// of the table use asks first (text 367 with their names).  Deleting those
// lines is the caller's work.
#pragma once

#include <cstdint>

struct serie_diametros_t;

#define DGDIAUT_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGDIAUT_DIALOGO 3003

// 1 when accepted: the old *indDiam freed, a new array of the marked
// indices in ascending order in its place and their count in *numDiam; 0
// when cancelled (nothing changes).  usados: one flag a diameter of the
// series, non-zero where a line uses it; primero: first index offered.
int16_t dgdiaut_elige_diametros(const serie_diametros_t *diamsBarras, uint16_t *numDiam, uint16_t **indDiam,
                                const uint16_t *usados, uint16_t primero);
