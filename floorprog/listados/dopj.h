// dopj.h - the beam design option dialogs of the job options menu that edit
// the job's beam options record (opcVigas_t): the torsion stiffness
// coefficients (dialog 283) and the torsion reinforcement factor (284).
//
// Each dialog gets the job's record, a copy of the stored defaults of the
// job's concrete code and a changed flag.  Accepted, every field the dialog
// edits is stored into the job's record and compared with the copy: when it
// differs the copy takes the value and the flag is raised (compasig), so
// that the menu can ask whether the copy becomes the code's defaults.
// Cancelled, nothing changes.
//
// Typed numbers are kept only inside their range: a value outside it is
// refused and the item shows the kept value again.  The coefficients run
// from 0.000001 to 1, the torsion bar length from 0 to 9.99 m, the torsion
// factor from 0 to 1.
//
// Module state: the values being edited and the job's record while the
// torsion dialog runs (s_opcVigas, NULL otherwise); one dialog at a time.
//
// Not built yet: the reinforcement options of beams (257, with the montage
// criterion 289), the two-way choice (263), the skin bars (264) and the
// stirrup selection (260), which edit the program's default parameters.
#pragma once

#include "dialogos.h"
#include "opccalc.h"
#include "plat_base.h"

struct obra_t;

#define DOPJ_DIALOGO_TORSION 283
#define DOPJ_DIALOGO_ARMADO_TORSION 284
#define DOPJ_PRIMER_COEF_TORSION 8   // items 8 to 14 of dialog 283
#define DOPJ_NUM_COEFS_TORSION 7
#define B_RECUPERAR_DEFECTO 17       // dialog 283: the code's defaults
#define DOPJ_ITEM_ARMADO_TORSION 2   // dialog 284: the factor

/* ---------------------------------------------------------------- dialogs */

// Dialog 283 on the job's record; the restore button takes the defaults of
// the job's concrete code.  1 when accepted, 0 otherwise.
int16_t dopj_coeficientes_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const struct obra_t *obra);
// Dialog 284 on the job's record.  1 when accepted, 0 otherwise.
int16_t dopj_armado_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado);
