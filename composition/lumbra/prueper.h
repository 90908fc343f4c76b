// prueper.h - the output-device test sheet: a fixed pattern (two measuring
// axes with their captions, a row of numbered texts and the maker's mark)
// sent to one device of the peripherals list under the name "PRUEBA".
//
// The pattern, in drawing units from its origin (x0, y0), g the axis length:
// the axes (x0, y0)-(x0 + g, y0) and (x0, y0)-(x0, y0 + g); "#344#" at
// (x0 + 0.5, y0 + 13) upright and "#345#" at (x0 + 13, y0 + 0.1) along x;
// the mark (three rectangles, a triangle, "VELK" and "INGENIERIA"
// upright); the texts "#335#" .. "#343#" upright at their places.  All on
// layer 1 "DXF_LAYER" (pen 1, colour 7), the other attributes by layer.
//
// A DXF device writes <its DXF directory>/PRUEBA.DXF with axes of 0.2 x its
// scale value, in drawing units (divisor 1 on the channel).
//
// Departures, each a fault mended: a list, index or record that is not
// there, and a kind other than 2 or 3, were assertions and an internal
// error: said with a message, nothing drawn.  An existing PRUEBA.DXF is
// replaced only when the caller says so (2): the question belongs to the
// file-series dialog, which is not built.
// A printer prints one sheet the size of its page (margins 0, axes as long
// as the page's longer side) through the printer channel (vplhdc.h); a
// printer that cannot print it whole is said (#2560#), nothing reported as
// sent.
// Not built: the progress window (the line "#97#" is said in a message).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct lista_perifericos_t;
struct vplan_salida_t;

// The test sheet on device indice of the list; sin_pregunta 2: an existing
// file is replaced without a question (else it is left and said).
// Exported under its plain name.
extern "C" int lumbra_prueba_periferico(const lista_perifericos_t *lista, uint16_t indice, int sin_pregunta);
// The pattern on a channel with its origin and axis length.
void prueper_dibuja(vplan_salida_t *salida, double x0, double y0, double g);
// The same on a channel where layer 1 "DXF_LAYER" is defined already.
void prueper_dibuja_patron(vplan_salida_t *salida, double x0, double y0, double g);
