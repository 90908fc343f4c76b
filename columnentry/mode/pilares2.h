// pilares2.h - the columns and shear walls of the job as the column-entry
// mode starts and edits them.
//
// pilar_inicializa fills a new column record: the job's default column
// (obra_pilar_defecto: its reference the first free one after the first
// column's or shear wall's, else "P1"; one label record per plan; each
// floor a 0.30 x 0.30 concrete piece, coefficients 1, the default span)
// with the given reference, point, offsets, fixing kind, angle, start and
// range, its floors those of the range.  The record is the caller's, freed
// with obra_libera_pilar.  pilar_pon_pieza_rectangular and _circular
// replace the piece of one floor (below numPlantas), freeing the old one.
//
// Not built yet: the shear-wall edit (pantalla_edita) and the
// section-check guard.
#pragma once

#include <cstdint>

#include "entpil.h"
#include "obra.h"
#include "plat_base.h"

void pilar_inicializa(obra_t *obra, pilar_t *pilar, const char *ref, uint16_t punto, double desplazamiento_x,
                      double desplazamiento_y, int32_t fijacion, double angulo, uint16_t gpi, uint16_t gpf,
                      char cimentacion_o_apeo);
void pilar_pon_pieza_rectangular(obra_t *obra, pilar_t *pilar, uint16_t indPlanta, double ancho_x,
                                 double ancho_y);
void pilar_pon_pieza_circular(obra_t *obra, pilar_t *pilar, uint16_t indPlanta, double diametro);
