// dgbrapar.h - the wind dialog of the Brazilian and Paraguayan codes
// (VIENTO dialog 2), editing viento_BRASIL or viento_PARAGUAY after the code
// in force: the items every wind dialog shares (dgnormv.h) and
//
//     27 the map, 37 the hill picture in its place, 30 to 34 the
//     statistical factor (1.1, 1.0, 0.95, 0.88, 0.82), 35 the basic speed
//     (30 to 70 m/s, whole), 38 46 47 48 the topographic factors of +X -X
//     +Y -Y (1.0, 1.2, 1.5, 1.82), 49 to 53 the terrain category, 54 to 56
//     the building class, 28 29 39 41 help
//
// A statistical factor, category or class off its list marks the first
// radio, stored only when the user accepts; a topographic factor off its
// list leaves its popup as loaded and is kept.  The dialog's event hook
// shows the hill picture while a topographic item has the focus and the
// map otherwise.  Its copies are module variables: one such dialog at a
// time.
#pragma once

#include "dialogos.h"
#include "obra.h"

#define DGBRAPAR_DIALOGO 2

// 1 accepted, 0 cancelled.
int16_t dgbrapar_dialogo(obra_t *obra);
// The picture of the hill for the language and the screen size.
const char *dgbrapar_imagen_cerro(int32_t idioma, int16_t ancho, int16_t alto);
// The event hook: the picture rule for the focused item; always 1.
int16_t dgbrapar_func_dlog(qdlog dlg, qevt evt);
