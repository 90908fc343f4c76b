// igunegvt.cpp - the equalization of the negative bars of a joist-floor
// group (see igunegvt.h).
#include "igunegvt.h"

#define MODULO_FUENTE "igunegvt"

static uint8_t s_separacion_cm = IGNF_SEPARACION_DEFECTO;

/* ---------------------------------------------------------------- options */

uint8_t ignf_separacion_cm(void) { return s_separacion_cm; }
void ignf_asigna_separacion_cm(uint8_t separacion) { s_separacion_cm = separacion; }
