// dgrearfo.h - the options dialog of a floor reinforcement (dialog 3005 of
// the floor resources): face, steel, bars a position, diameter, hook length
// and spacing of the band the floor mode enters next (oprearfo.h).
//
// Items: 0 accept, 1 cancel, 2 the frame, 3 a separator line, 4 to 7 and 15
// captions, 8 the unit after the spacing, 9 top and 10 bottom face, 11 the
// steels of the materials, 12 bars a position (1 to 4), 13 the diameters of
// the steel's series, 14 the hook length (3 to 100 cm), 16 the spacing (5 to
// 99 cm).  A value typed outside its range keeps the previous one; a steel
// not compatible with the concrete is refused with message 1528 of the
// column-entry catalog and the pop-up goes back to the current steel.
// Module state: the working copy of the options while the dialog runs.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "raf.h"

#define DGRAF_DIALOGO 3005
#define DGRAF_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGRAF_CATALOGO_PILARES "/usr/VELK/Q8W/ENTPIL2"

// The options dialog; CIERTO when accepted (datos then holds the values).
BOOL dgraf_dialogo(int32_t *tipo, datos_ref_barras_t *datos, uint16_t indiceHormigon);

// ---- pieces of the dialog (the dialog runs them; tests reach them directly)
// The steel the options start from: tipoAcero 255 takes the default steel
// when compatible with the concrete, else the compatible one of highest index.
uint8_t dgraf_acero_inicial(uint8_t tipoAcero, uint16_t indiceHormigon);
BOOL dgraf_acero_compatible(uint16_t acero, uint16_t indiceHormigon);
qdlog dgraf_crea_dialogo(const datos_ref_barras_t *datos, uint16_t indiceHormigon);
int16_t dgraf_item(qdlog dlg, qitem it, qevt evt);   // callback of items 9 to 16
void dgraf_acepta(datos_ref_barras_t *datos);        // the working values into datos
const datos_ref_barras_t *dgraf_valores(void);       // the working values
