// muros.h - what the job uses of the walls subsystem: the reinforcement
// record of a wall piece and the masonry-wall options (defined in
// columnentry/muros/).
#pragma once

#include "armado2d.h"
#include "opmurfab.h"
