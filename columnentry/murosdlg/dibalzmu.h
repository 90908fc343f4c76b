// dibalzmu.h - the vertical section of a basement wall, floor by floor:
// its outline (faces, slabs meeting the wall, joint keys, foundation, break
// lines, width marks) and its reinforcement, beside the outline (section
// mode, the wall axis at x = 0) or over the outline elevation at the cut
// abscissa (elevation mode).
//
// Everything is drawn into the open channel given, from the drawing record
// and its sections (muroplan.h); nothing is kept.  Model lengths are
// metres, drawing coordinates model ones divided by divEscala.  The caller
// has made the outline or the reinforcement layer current; whatever changes
// layer or pen goes back to it afterwards.  Bar labels carry the mark
// numbers of the record's marks.
//
// Departure, on purpose: a label whose mark is missing is said to be an
// internal error after which the label is written with a stale number; it
// is reported and written without one.
//
// The leader lines and dimension offsets beyond the constants of the
// drawing are those of the channel's dimension and leader objects (vcota.h,
// vobjdib.h): a dimension a segment, its text the real length.
#pragma once

#include "array.h"
#include "muroplan.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"

void dibalzmu_contorno_secciones(const array_t *secciones, datos_muros *datos, vplan_salida_t *salida,
                                 double divEscala, const limites_t *ventana);
void dibalzmu_armado(const array_t *secciones, datos_muros *datos, vplan_salida_t *salida, double divEscala,
                     const limites_t *ventana, BOOL modo_seccion);
