// dgestmin.h - the dialog of the bar and tie diameters of a column table
// (or of a montage-bar table, "not a column"): which bar diameters the
// table uses, the maximum tie spacing and the smallest tie of each, and
// which tie diameters it offers.  The rule of a bar's smallest tie and its
// default spacing is estrmin.h's (dtmin_GetEstrMin, dtmin_SepMaxDefecto);
// this module only shows it.
//
// Dialog 4133 of the column-entry resources: 0 OK, 1 Cancel; row k (0..11)
// of the bar diameters that get one (usable in columns, or every one when
// not a column): 2 + 6k its check box, + 3 the spacing in cm, + 5 the
// pop-up of its smallest tie, + 1, + 2, + 4 labels, all but the box shown
// while it is marked; 74 + j the box of tie diameter (smallest offered) + j;
// 86, 87 the frames.  Texts (ENTPIL2): 298 299 300 622, and 1652.
//
// The list is edited in place; Cancel puts back a copy taken on opening.
//
// Mended here: a series of more than 12 bar or tie diameters stopped at an
// assertion after which rows would use items past the dialog's; here the
// first 12 get rows, the rest are reported once, and no item past 73 (bars)
// or 85 (ties) is touched.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "estrmin.h"
#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

#define DGESTMIN_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGESTMIN_DIALOGO 4133
#define NUM_DIAMETROS_MAX 12

// 1 accepted, 0 cancelled (the list then exactly as it was).  diamBool:
// one flag a bar diameter of the series, set where the caller's entries use
// it (asked about on OK when unmarked).
int16_t dtmin_Dialogo(tab_diametros_pil_t *diametros, const serie_diametros_t *barras,
                      const serie_diametros_t *estribos, uint16_t indSerieEstr, const int16_t *diamBool,
                      BOOL noesPilar);
// Position in diam of bar indDiam, USHRT_MAX absent.
uint16_t dtmin_PosDiametro(const tab_diametros_pil_t *diametros, uint16_t indDiam);
// The pop-up of the listed tie diameters not below minimo, seleccionado
// (one of them) selected.
void dtmin_LlenaPopUpEstr(qdlog dlg, qitem popup, const uint16_t *indDiamEstr, uint16_t num,
                          const serie_diametros_t *estribos, uint16_t minimo, uint16_t seleccionado);
// The tie diameter at position pos among the listed ones not below minimo.
uint16_t dtmin_GetEstrPopUp(const tab_diametros_pil_t *diametros, uint16_t minimo, uint16_t pos);

// Its parts, for the tests while the dialog runs.
int16_t dgestmin_item(qdlog dlg, qitem item, qevt evt);
