// banco_tinta.h - what the screen benchmarks count of the headless main
// window: its pixels other than its first one's colour.  Header only.
#pragma once

#include "bucledlg.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"

inline long banco_tinta(void)
{
    long n = 0;
    if (plat_imagen_t *img = plat_ventana_imagen(bucle_GetVentanaPrincipal())) {
        for (int k = 0; k < img->ancho * img->alto; k++) n += img->pixeles[k] != img->pixeles[0];
        plat_imagen_libera(img);
    }
    return n;
}
