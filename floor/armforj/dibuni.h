// dibuni.h - the floor outline of the joist-floor reinforcement mode on
// screen: the line drawing read from the group's export file (leefus.h),
// drawn in copy mode under the bars, then its texts in exclusive-or when
// any of the four text view switches is on.
//
// Column outlines are kept as their first and third sides; each pair is
// drawn with the two lines that join it crosswise, which closes the
// rectangle.  Round columns are drawn as circles of their radius.
//
// Not drawn: items of six segments.  The outline record holds no list of
// them, as the export file has no section that would fill one.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "leefus.h"

// Draws the outline of group grupo.  With desde_fichero the group's file is
// first drawn as it is read (draw-only reading); then the record, when there
// is one.
void dbu_dibuja_contorno(const dibujo_fus_t *dibujo, uint16_t grupo, BOOL desde_fichero);
// Frees an outline record with all its lists.
void dbu_libera_contorno(dibujo_fus_t *dibujo);
