// fuentes.h - the screen fonts of the suite.
//
// All window and dialog text is drawn with the raster family "RORO" of the
// font file /usr/VELK/BRALDEN/RORO.FON, which holds exactly three members
// (cells 6 x 12, 7 x 14 and 8 x 16).  Three font slots are built from them
// by the size class of the main window's client area (0 under 800 x 600,
// 1 under 1024 x 768, 2 otherwise); one slot is current, with a rotation in
// quarter turns, and its character cell (the extent of "0") places every
// dialog item.
//
// The family is looked for among the fonts installed in the system; when it
// is not there this module installs RORO.FON and removes it again at the
// end.  The font file (all values little-endian):
//
//     "VELKFON1", uint16 members, then per member: char[16] face,
//     uint16 width, height, ascent, uint8 first, last, uint16 bytes a row,
//     then the glyph rows (see tools/fuentes/velkfon.cpp).
//
// Every precondition is an assertion with source "fuentes (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_fuente.h"
#include "plat_ventana.h"

#define FNT_FAMILIA "RORO"
#define FNT_FICHERO "/usr/VELK/BRALDEN/RORO.FON"
#define FNT_NUM_SLOTS 3

void fnt_CreaFuentesVentana(plat_hwnd_t hwnd);
void fnt_CreaFuentes(plat_dc_t *hdc);
void fnt_PonFuente(plat_dc_t *hdc, uint16_t indFont, uint16_t rotacion);
void fnt_SeleccionaFuente(plat_dc_t *hdc);
void fnt_EnviaFuente(plat_hwnd_t hwnd);
const plat_fuente_t *fnt_FuenteActual(void);
BYTE fnt_AnchoCaracter(void);
BYTE fnt_AltoCaracter(void);
void fnt_LiberaFuentes(plat_dc_t *hdc, BOOL quitarRecurso);
[[noreturn]] void fnt_ErrorFatal(const char *formato, ...);

// State for tests and the screen layer.
BOOL fnt_Creadas(void);
int16_t fnt_ClaseTamanyo(int16_t xsize, int16_t ysize);
int16_t fnt_MiembroSlot(int16_t slot);     // the family member a slot is built from
uint16_t fnt_IndiceActual(void);
uint16_t fnt_Rotacion(int16_t slot);
BOOL fnt_FamiliaAnyadida(void);             // this module installed the font file
void fnt_ReiniciaModulo(void);

// Installs the members of a font file (a Linux path) in the system's table
// of raster families under that path: the number installed, 0 when the file
// is missing, foreign or damaged.  fnt_QuitaRecurso takes them out again.
int fnt_AnyadeRecurso(const char *ruta);
BOOL fnt_QuitaRecurso(const char *ruta);
