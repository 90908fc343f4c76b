// dxcolor.h - the colour set of the environment and the screen palette.
//
// All screen drawing uses the sixteen colour indices 0..15 (PC_NUMCOLORES):
// 0 light grey (the default background), 7 black, 8 dark grey, 15 white.
// Brushes and pens come from a cache of 48 slots (16 solid brushes, then a
// solid and a dotted pen of width 1 per index), made on first request and
// kept until the cache is released; the exclusive-or cache holds the
// colours that show an index when drawn by exclusive or over the current
// background.  Callers select them and never free them.
//
// The colour set (23 indices) is read from /usr/VELK/BRALDEN/COLORES.INI,
// section "Entorno Color" or "Entorno Mono".  A value outside 0..15 keeps
// the previous one and is warned about once, naming key and file.
//
// Every precondition is an assertion with source "dxcolor (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"

#define PC_NUMCOLORES 16
#define COLORES_INI "/usr/VELK/BRALDEN/COLORES.INI"

typedef struct {
    int16_t bgpant, bgmapa;
    int16_t bglinstat, fglinstat, fgvarlinstat;
    int16_t bgmenu[5], fgmenu[5];
    int16_t bgteclado, fgteclado;
    int16_t bgdispteclado, fgdispteclado;
    int16_t bgmenuicon, fgmenuicon;
    int16_t bgseparador, fgseparador;
} col_colores_t;
extern col_colores_t col_Colores;

void col_LeeColores(BOOL color);
plat_color_t pal_Color(int16_t indColor);
const plat_brocha_t *pal_Brocha(plat_dc_t *hdc, int16_t indColor);
const plat_pluma_t *pal_Pluma(plat_dc_t *hdc, int16_t tipoLinea, int16_t indColor);
void pal_ModoDibujo(int16_t bitCount, int16_t indFondo, BOOL modoXor);
void pal_CreaCache(void);
void pal_LiberaCaches(plat_dc_t *hdc);
BOOL pal_HayCache(void);
BOOL pal_HayCacheXor(void);
void pal_ReiniciaModulo(void);   // tests
