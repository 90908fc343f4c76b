// dgflecha.h - the dialog of the two deflection coefficients (dialog 2000).
//
// Each coefficient is a weighted sum of load shares in percent, each share
// times the sum of two factors.  Their fifteen values live with the
// program's defaults ("paramvar.uni", lines 131 to 145, the coefficients on
// lines 146 and 147):
//
//     value  0..2   first formula, shares 1 to 3 (%)    items 39..41  0..100
//            3..5   factor A of shares 1 to 3           items 42..44  0..1
//            6..8   factor B of shares 1 to 3           items 45..47  0..3.5
//            9..10  second formula, shares 1 and 2 (%)  items 48, 49  0..100
//           11..12  factor A of shares 1 and 2          items 50, 51  0..1
//           13..14  factor B of shares 1 and 2          items 52, 53  0..3.5
//
//     coefficient 1 = sum_i value[i] / 100 (value[3+i] + value[6+i]), i 0..2
//     coefficient 2 = sum_i value[9+i] / 100 (value[11+i] + value[13+i]), i 0..1
//
// Every edit is stored at once (clamped to its limits; an unreadable text
// stores nothing and the item shows the stored value again); editing a share
// of the first formula keeps the three at 100.  Items 37 and 38 show both
// formulas written out while the three shares add up to 100, else they are
// empty.  The picture button (item 54) opens the help (helpflec) and the
// dialog comes back with what was typed; OK checks every item ("#846#")
// and the shares ("#845#"); cancel restores the values as they were when
// the dialog opened.
//
// Departure: "the shares add up to 100" is decided with the suite's length
// tolerance 0.00005, not the global comparison precision that other
// listings change and leave changed, so the dialog answers the same
// whatever ran before it.
//
// Not built yet: the pictures AYUDA.MMN and ESQFLECH.MMN; without them the
// help button is a plain button and the help's first page has no drawing.
#pragma once

#include "dialogos.h"
#include "plat_base.h"

#define DGFLECHA_DIALOGO 2000
#define DGFLECHA_NUM_VALORES 15
#define DGFLECHA_PRIMER_ITEM 39       // items 39 to 53: the fifteen values
#define DGFLECHA_FORMULA_1 37
#define DGFLECHA_FORMULA_2 38
#define DGFLECHA_AYUDA 54             // the help button
#define DGFLECHA_LINEA_VALORES 131    // lines of the defaults file
#define DGFLECHA_LINEA_COEF_1 146
#define DGFLECHA_LINEA_COEF_2 147

// 1 when accepted (both coefficients recomputed and stored), 0 when
// cancelled (the fifteen values as they were).
int16_t dgflecha_dialogo(void);
// The item rule of dialog 2000 (edits and the help button).
int16_t dgflecha_func_item(qdlog dlg, qitem it, qevt evt);
// The two coefficients of the values v (fifteen).
void dgflecha_coeficientes(const double v[DGFLECHA_NUM_VALORES], double *coef1, double *coef2);
