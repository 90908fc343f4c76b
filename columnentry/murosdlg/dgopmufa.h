// dgopmufa.h - the dialog of the masonry-wall options (opmurfab.h).
#pragma once

#include "opmurfab.h"
#include "plat_base.h"

// The four values in the generic dialog of numeric fields, titled with
// text 4 of the MUROSOT catalog and labelled with its texts 0 to 3.
// CIERTO when accepted, and then the record holds the values entered;
// on cancel the record is unchanged.
BOOL dg_opciones_muro_fabrica(opcMurFab_t *opcMurFab);
