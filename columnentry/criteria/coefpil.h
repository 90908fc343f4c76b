// coefpil.h - the stiffness and fixity coefficients of the columns of a job.
//
// Three text boxes on one coefficient each of the column options: the
// fixity coefficient at the top floor (0 to 1), the axial stiffness
// coefficient (1 to 100) and the torsional stiffness coefficient (0.1 to
// 1).  The field opens as "%.2lf" padded with blanks (to 4, 6 and 4
// characters: the box gives back no more than its initial text holds); a
// committed text that reads as a number in range is written back with two
// decimals, any other gives back the initial value.  Accepted, the field
// takes the number of the text.
//
// Mended: a cancelled box wrote its initial text back into the field, so
// that 0.125 became 0.13 without any edit; cancelled, the field is left as
// it was.
#pragma once

#include <cstdint>

int16_t edita_coef_empotramiento(double *coef_empotramiento_ultima_planta);
int16_t edita_coef_rigidez_axil(double *coef_rigidez_axil);
int16_t edita_coef_rigidez_torsion(double *coef_rigidez_torsion);
