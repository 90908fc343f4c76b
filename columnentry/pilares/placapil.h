// placapil.h - the column design's base-plate slots filled with the plate
// engine: a steel start's plate data follow its piece, its plate is
// dimensioned for the base forces and checked again, and a result tells
// whether it failed.  Programs that design columns register it at start-up.
#pragma once

void placapil_registra_servicios(void);
