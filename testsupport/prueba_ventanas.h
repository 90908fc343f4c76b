// prueba_ventanas.h - finding the windows a call has left on the screen.
//
// Waits and progress windows are found by their titles among the top-level
// windows of the headless window system.  Header only, on the platform
// layer alone.
#pragma once

#include <string>

#include "plat_ventana.h"

// Text of a window, at most 511 characters.
inline std::string prueba_texto_ventana(plat_hwnd_t h)
{
    char t[512] = "";
    plat_ventana_texto(h, t, sizeof t);
    return t;
}

// The first top-level window with exactly this title, NULL when none.
inline plat_hwnd_t prueba_ventana_con_titulo(const std::string &titulo)
{
    for (plat_hwnd_t h = plat_ventana_primera_hija(NULL); h != NULL; h = plat_ventana_siguiente(h))
        if (prueba_texto_ventana(h) == titulo) return h;
    return NULL;
}
