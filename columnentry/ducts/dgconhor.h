// dgconhor.h - what the duct section dialog computes: the conversions
// between a rectangular and a circular section of equal area, rounded to
// multiples of 0.05 m, and when the equivalent-diameter button is offered.
//
// Dialog 4120 of the mode's resource set /usr/VELK/Q8W/ENTPIL2 edits the
// kind and sides of a horizontal duct's section record:
//
//   items 2, 3  picture buttons (TPILAR.MMN images 0 and 1): circular,
//               rectangular; a click converts to the other kind at equal
//               area; the chosen kind's button is framed raised
//   item 4      the sketch: the section with its dimension lines, and a
//               second outline 3 pixels outside when the ducts are not of
//               sheet metal (the job's opc_conductos.tipo)
//   item 5      the width (rectangular only), 0.05 to 9.99 m; item 7 its label
//   item 6      the diameter or the height, 0.05 to 9.99 m
//   item 9      the equivalent-diameter dialog (dgeqdiam.h), offered as
//               dgconhor_muestra_equivalente says; unequal new sides
//               make the section rectangular
// Values show with 2 decimals, a zero as a blank.  Acceptance is refused
// (without a message) while a side of the kind is zero.
//
// Sides typed and not committed are taken when a kind button or accept
// is clicked.
//
// Given the duct's segment in the group view, the dialog marks the duct
// selected on the plan while it is open (odib_conmuta_conducto_horizontal)
// and unmarks it after, accepted or not.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "obracond.h"
#include "plat_base.h"

#define DGCONHOR_DIALOGO 4120

// The circle of the rectangle's area: 2 sqrt(ancho alto / pi).
double dgconhor_a_circular(double ancho, double alto);
// The square of the circle's area: sqrt(pi) diametro / 2.
double dgconhor_a_rectangular(double diametro);
// The equivalent-diameter button is shown when a side is above
// lado_inicial and neither side exceeds the other times relacion_max; a
// circle (both 0) hides it.
BOOL dgconhor_muestra_equivalente(const opc_conductos_t *opc, double ancho, double alto);

// The dialog on a section record (seg: the duct's segment in the group
// view, or -1 for the template): 1 accepted, 0 cancelled.
int16_t dgconhor_dialogo(obra_t *obra, int32_t seg, cond_seccion_horz_t *condHorz);
// The same without the job: chapa set for sheet-metal ducts.
int16_t dgconhor_edita_seccion(BOOL chapa, cond_seccion_horz_t *condHorz);

// The sketch of a section into a user item (tests read its window).
void dgconhor_dibuja_croquis(qdlog d, qitem it, int32_t tipo, double ancho, double alto, BOOL chapa);

// Tests: an event function given to every dialog of this module as it opens.
void dgconhor_pon_observador(dlg_func_t func);
