// dgnri.h - the wind dialog of the NTE, RSA and Italian codes (VIENTO
// dialog 0): the items every wind dialog shares (dgnormv.h) and, by code,
//
//     NTE     32 the zone, 36 the site (normal or exposed); 27 its picture
//     RSA     34 the zone, 30 the roughness type
//     Italy   33 the zone; 27 and 28 its pictures
//
// every other item from 27 to 36 hidden.  A stored index beyond its popup
// is reported and the nearest entry shown, stored only when the user
// accepts.  Its copies are module variables: one such dialog at a time.
#pragma once

#include "obra.h"

#define DGNRI_DIALOGO 0
#define DGNRI_IMAGEN_NTE "/usr/VELK/BRALDEN/VIENTSP.MMN"
#define DGNRI_IMAGEN_ESQUEMA "/usr/VELK/BRALDEN/ESQUEMA.MMN"
#define DGNRI_IMAGEN_ITALIA "/usr/VELK/BRALDEN/VIENTIT.MMN"

// 1 accepted, 0 cancelled.
int16_t dgnri_dialogo(obra_t *obra);
