// vplmetr.h - the text metrics of an output channel.
//
// Drawings that size themselves by their texts (legends, colour scales) ask
// the channel they draw on how high a standard text is, in the channel's
// drawing units, and take a character width of 0.8 of it.  What a channel
// knows of its text sizes depends on its kind:
//
//   generic device with its own measure    what the device says
//     (the screen: a text VPLAN_ALTO_TEXTO_PIXELS pixels high at its zoom)
//   generic device with a scale            VPLAN_ALTO_TEXTO_PIXELS / pixelsPorMetro
//   DXF (drawing units are the paper's      the "normal" text size grade
//     times the scale divisor)              (plumytam.h) times the divisor
//   plot file, limits channel, a generic    the "normal" text size grade at
//     device that knows no size             full size: 0.003 of paper
//
// The limits channel measures what would be drawn elsewhere: code that
// sizes a drawing by its texts takes the metrics of the channel it will
// draw on, not of the limits channel.
#pragma once

#include "plat_base.h"
#include "vplan.h"

#define VPLAN_ALTO_TEXTO_PIXELS 12   // the screen's standard text, in pixels

// The channel's standard text height and a character width of 0.8 of it
// (each output may be NULL).  FALSO, with zeros, for no channel.
BOOL vplan_metricas_texto(const vplan_salida_t *salida, double *alto, double *ancho);
