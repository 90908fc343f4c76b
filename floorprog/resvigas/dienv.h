// dienv.h - the envelope sheet of a beam alignment in the construction
// drawings: up to three stacked diagrams (bending moment, shear, torsion)
// along the unfolded alignment, each with its zero line, a graduated value
// axis with its unit, the names of the supports, the curves of the sign
// zones and the value of each zone's extreme, and two vertical title lines
// at the left (the job's title, the floor with the alignment number).
//
// Coordinates are plan units (metres along the alignment) plus offsets in
// millimetres of paper, which become plan units by E / 1000 (E the scale
// denominator); every text and line goes through the drawing elements of
// the envelope plan kind (dibelpla.h), which divide by E:
//
//   0 axis texts, long ticks      3 moment curves     6 title lines
//   1 short ticks, axis line      4 shear curves      7 support names and marks
//   2 zero lines                  5 torsion curves    8 values of the extremes
//
// Heights: with n diagrams drawn, H = Hd - 16 - 10 (n - 1) mm shared by the
// percentages of the diagrams drawn (torsion has 100 less the other two).
// Supports are named from one walk of the alignment's pieces: a support
// piece over its span (two marks of 3 mm), a junction without one or an
// intermediate support at a bar's end (a trimmer mark of the beam) at a
// point (one mark of 1.75 mm); columns by their name, shear-wall beams by
// the wall's first column, other supports by their reference.
//
// Departure, a fault mended: when the diagrams get no height (a sheet lower
// than its margins and gaps, shares that add up to 0) or the title element
// has no height, the sheet draws the alignment's titles only, with a
// warning, and returns its width; nothing divides by zero and no diagram
// is drawn inverted.  Records beyond the force files draw nothing (width 0).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct aliviga_t;
struct array_t;
struct planta_uni_t;
struct pl_envol_vigas_t;

// Draws the sheet of one alignment (numero its 1-based number, for the
// title) on the current output channel with the options of the envelope
// plan (scale E, height, the diagrams drawn and their shares); the width in
// mm of paper, 0 for an alignment without calculated data.  The force files
// must be open.  Fills the plans' slot (selport_servicios_t).
int dienv_dibuja_aliviga(struct aliviga_t *alvi, int16_t numero, struct array_t *elementos,
                         const struct pl_envol_vigas_t *plano, struct planta_uni_t *planta);
void dienv_registra(void);

// The support labels of the sheet, after its stations: x1 and x2 the
// abscissae where the support begins and ends (equal for a point), the
// name shown (possibly empty).
struct dienv_rotulo_t {
    float x1, x2;
    char ref[32];
};
// The labels of the last sheet drawn, in alignment order (tests).
int dienv_num_rotulos(void);
const dienv_rotulo_t *dienv_rotulo(int i);

// A value-axis step made even: below 0.01 0.01, then 0.05, 0.1, 0.5, 1, 2,
// 5, tens below 100, else hundreds.
double dienv_redondea_paso(double paso);
