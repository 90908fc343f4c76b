// dgarmpan.h - the reinforcement dialog of one side of a placed shear wall
// (dialog 4190 of ENTPIL2), after a calculation: floor by floor the two
// thicknesses, the bars of each face and the ties, checked at once by the
// compliance summary of the side design (armapan.h), with a button that
// designs the whole side again.
//
// Records: the side as the results reader gives it (lpant.h; each floor's
// armado2d_t borrowed from the job's results), and the dialog's working
// copy of it with armado2d_t records of its own, freed at the end; the
// six compliance flags of each floor.  Module state, one dialog at a time.
//
// Rules: eight rows at a time, row 0 the highest floor shown.  A thickness
// lies in [0, 0.5] m, every floor's total in [0.1, 0.5] m, and neither
// side grows from a floor to the one above (raising a floor raises the
// thinner floors below, lowering it lowers the thicker floors above).
// Spacings are typed in whole centimetres from 2 to 50, tie legs from 0
// to 3.  Refused values are put back without a message.  OK stops at the
// first floor with a design error or with spacings the ties cannot link,
// and asks once about floors that do not comply.  Only OK reaches the
// job: the reinforcement of every floor, and, when a thickness changed,
// the type's widths of that side and the same side of every other wall of
// the type, designed again.
//
// Fault mended: the type's widths took the edited thicknesses with the
// fraction of a millimetre dropped, so 0.105 m became 104 mm, which the
// thickness dialog of the type then showed as another value; they are
// rounded to the nearest millimetre, as that dialog rounds.
//
// The sketch (item 7) is the leaf of the highest floor shown: its outline,
// the dashed axis with its head, each face's horizontal bars as the bar
// line 0.05 m inside it and its vertical bars as small circles at their
// spacing (never under two pixels across), the ties across the leaf; what
// the focused item edits in colour 4, with an arrow across a thickness in
// focus.  A row's mark is image 0 of MARCA.MMN (MARCAA.MMN on the largest
// screens) where only criteria fail, image 1 where a part does not comply.
//
// Not built: the question about a current diameter outside the bar series
// (the popups list the job's whole series, so every diameter the design
// gives is in it).
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "vplan.h"

#define DGARMPAN_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGARMPAN_DIALOGO 4190
#define DGARMPAN_FILAS 8
#define DGARMPAN_ITEMS_FILA 26
#define DGARMPAN_PRIMER_ITEM 10

// The dialog on side lado of placed wall pantalla, read from the job's
// shear-wall results: 1 accepted, 0 cancelled (or no results).  With a
// thickness changed, *modificada becomes 1.
int16_t dgarmpan_armado_pantalla(vplan_salida_t *salida, obra_t *obra, uint16_t pantalla, uint16_t lado,
                                 int16_t *modificada);
// The same on a side already read (its floors' armado2d_t the job's), with
// the combination coefficients given; fichero, when not NULL, is the open
// results file the other walls of the type are read from after a
// thickness change.  1 accepted with the thicknesses as they were, 2
// accepted with a thickness changed, 0 cancelled.
int16_t dgarmpan_edita_lado(vplan_salida_t *salida, obra_t *obra, uint16_t pantalla, uint16_t lado,
                            datosPant_t *datosPant, const CoefsComb *coefs, FILE *fichero);
// The short text of floor planta's criteria errors after its compliance is
// computed again (new string, NULL for none or for a floor with a design
// error).
char *dgarmpan_texto_errores_criterios(const obra_t *obra, const datosPant_t *datosPant, uint16_t planta,
                                       const CoefsComb *coefs);

// Tests: an event function given to the dialog as it opens.
void dgarmpan_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
