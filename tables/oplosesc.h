// oplosesc.h - the box that lets the minimum mechanical reinforcement ratio
// be reduced in slabs and, when the caller offers them, in drop panels and
// in ribs.
//
// The three flags are the reduction fields of the slab reinforcement options
// (tablaArm_t, tabarmlo.h), 32-bit values 0 or 1 passed by address and
// changed in place only when the user accepts.  The slabs flag is always
// given; the drop-panel and ribs flags are given together or not at all.
// The module keeps no state and owns nothing.
#pragma once

#include <cstdint>

// Shows one check box (slabs) or three (slabs, drop panels, ribs): 1 when
// the user accepted and some flag changed, else 0.
short oplosesc_ReducirCuantia(int32_t *losas, int32_t *abacos, int32_t *nervios);
