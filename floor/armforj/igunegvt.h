// igunegvt.h - the equalization of the negative bars of a joist-floor group.
//
// Over each support, the bars of consecutive joist alignments that have the
// same arrangement and lengths within a tolerance get one common pair of
// lengths; only the bars of each group's middle alignment stay visible, and
// separation marks show how far each group reaches.  The options below are
// module state for the run; the separation value is also kept with the
// group's files (floor group file and "GR%03d.ARU").
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

#define IGNF_MAXRED 6                // bars of one support a group follows
#define IGNF_SEPARACION_DEFECTO 25   // cm

/* ---------------------------------------------------------------- options */

// The separation of the marks from their alignment, cm; 0 makes no marks.
uint8_t ignf_separacion_cm(void);
void ignf_asigna_separacion_cm(uint8_t separacion);
