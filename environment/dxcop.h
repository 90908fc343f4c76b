// dxcop.h - the template options: choosing or creating a set, and managing
// the drawings of the open set.
//
// Dialogs of the environment's resource set:
//   12341  options: 1 choose or create a set, 2 manage the drawings
//   236    the name of a new set
//   234    the drawings: list 1 (visible mark, name); 2 add, 3 layers,
//          4 remove, 5 move and scale
//   235    the layers of a drawing: list 0 (visible mark, name, colour,
//          texts); 2 the colour picker
//   237    move and scale: 1, 2 the displacement, 3, 4 the scales, 5 accept;
//          13, 14 the extents' corners
// Every change is written to the set file at once (a drawing's visible
// flag at block + 34, a layer's colour, visible and texts flags at its entry
// + 96, + 98 and + 100): closing a dialog discards nothing.  The visible
// mark is the character 251; the texts column shows " SI  " or " NO  ".
//
// dxc_pon_confirmaciones installs in the set module (dxcfich.h) the
// question asked before a drawing is removed ("#1372#\n#1373#").
#pragma once

#include "dxcfich.h"

#define DXC_DIALOGO_OPCIONES 12341
#define DXC_DIALOGO_DIBUJOS 234
#define DXC_DIALOGO_CAPAS 235
#define DXC_DIALOGO_NOMBRE 236
#define DXC_DIALOGO_MUEVE 237
#define DXC_MARCA_VISIBLE ((char)251)

void dxc_opciones(void);
void dxc_elige_juego(void);
void dxc_nuevo_juego(const char *ruta);
void dxc_gestiona_plantillas(void);
void dxc_anyade_plantilla(void);
void dxc_quita_plantilla(void);
void dxc_capas_plantilla(void);
void dxc_mueve_plantilla(void);

void dxc_pon_confirmaciones(void);
BOOL dxc_confirma_quitar(const char *nombre);   // the removal question; CIERTO for yes

// --- cell writes of the dialogs (also used by tests) ---
BOOL dxc_pon_visible_dibujo(int16_t nf, int16_t visible);
BOOL dxc_pon_capa(int16_t nf, int16_t nca, int16_t desplazamiento, int16_t valor);   // 96, 98 or 100
// The text a scale or displacement field is rewritten with ("%8g"; a scale
// not above 0 becomes 1).
void dxc_texto_valor(char *texto, size_t n, double valor, BOOL escala);
