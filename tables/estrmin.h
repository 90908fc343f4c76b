// estrmin.h - the smallest tie diameter and the default tie spacing of a
// column bar (dtmin_), as the materials give them.
//
// These rules are not a table of their own: every diameter of a series of
// the materials record (datmater.h) usable in columns carries its column
// data datosPil, with the maximum tie spacing in cm and, per tie series,
// the index of the smallest tie diameter allowed with the bar
// (indDiamEstrMin).  Everything that brings a column table's tie diameters
// up to that minimum asks dtmin_GetEstrMin, so the rule lives here only;
// the column table reader (tabf_valida_pilares) is one of its users.
//
// "Not a column" (noesPilar): the diameter list of a montage-bar table,
// where no minimum tie applies and the spacing defaults to 15 bar
// diameters.
//
// Not built here: the rest of the module of these rules, the dialog of a
// column table's bar and tie diameters and its popup helpers
// (dtmin_Dialogo, dtmin_PosDiametro, dtmin_LlenaPopUpEstr,
// dtmin_GetEstrPopUp), which belong with the table editors.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

// Index, in tie series indSerieEstr, of the smallest tie diameter of bar
// indDiam of the series; 0 when not a column or when the bar's data hold
// no minimum (a series copied without them).
uint16_t dtmin_GetEstrMin(const serie_diametros_t *barras, uint16_t indSerieEstr, uint16_t indDiam, BOOL noesPilar);
// Default maximum tie spacing in cm of bar indDiam of the list's series
// (DatMater.serie[diametros->serie]): its column data's spacing for a bar
// usable in columns, else (not a column only) floor(15 x diameter mm / 10).
double dtmin_SepMaxDefecto(const tab_diametros_pil_t *diametros, uint16_t indDiam, BOOL noesPilar);
