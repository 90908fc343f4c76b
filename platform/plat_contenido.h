// plat_contenido.h - scrolling a window's content (the system's ScrollWindow).
//
// The pixels of a rectangle of a window's client area (all of it for NULL)
// move by (dx, dy), cut to the clip rectangle (the scrolled one for NULL);
// what the move uncovered inside the rectangle is added to the window's
// update region, and a part of the update region that was pending inside
// the rectangle moves with the pixels, so that nothing stale is left on the
// screen.  The caller may draw the uncovered part at once and validate it.
#pragma once

#include "plat_base.h"
#include "plat_region.h"
#include "plat_ventana.h"

// FALSO for a dead handle.  descubierto (may be NULL) receives the uncovered
// part (client pixels).
BOOL plat_ventana_desplaza_contenido(plat_hwnd_t hwnd, int32_t dx, int32_t dy, const plat_rect_t *rect,
                                     const plat_rect_t *clip, plat_region_t *descubierto);
