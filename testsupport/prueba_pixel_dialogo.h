// prueba_pixel_dialogo.h - a pixel of a running dialog's window, read from
// a test outside the dialog's painting (its window made current for the
// read and the previous one put back).  Header only.
#pragma once

#include "bucledlg.h"
#include "dialogos.h"
#include "plat_dibujo.h"

inline plat_color_t prueba_pixel_dialogo(qdlog d, int x, int y)
{
    plat_hwnd_t antes;
    plat_dc_t *dc;
    bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc);
    const plat_color_t c = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    bucle_RestauraVentana(d->hdlg, NULL, antes, dc);
    return c;
}
