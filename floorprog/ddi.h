// ddi.h - the diameter selection dialog (record 295 of the floor mode's
// resources): one bar diameter of one of the job's two punching
// reinforcement tables, and, when the caller asks for it, a number that
// goes with it (a spacing).  Diameters travel as indices into the job's
// diameters (the entries of the table's list).
//
// Items: 2 a disabled three-dimensional frame, 4 the diameters pop-up,
// 5 to 7 the number's caption, field and unit (hidden without a number).
//
// Module state: the number typed in item 6 while the dialog runs.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;
struct tabla_armado_t;

#define DDI_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DDI_DIALOGO 295

// CIERTO when accepted: *diametro the chosen index and, with numero, the
// typed number without its fraction.  tablaB picks the second table.
BOOL ddi_selecciona_diametro(struct obra_t *obra, uint16_t *diametro, uint16_t *numero, BOOL tablaB);
// The table the dialog reads (NULL when the job has none).
const struct tabla_armado_t *ddi_tabla(const struct obra_t *obra, BOOL tablaB);
// The dialog built for the call, and its acceptance (tests run them apart).
qdlog ddi_crea_dialogo(struct obra_t *obra, uint16_t diametro, const uint16_t *numero, BOOL tablaB);
void ddi_acepta(qdlog dlg, struct obra_t *obra, uint16_t *diametro, uint16_t *numero, BOOL tablaB);
int16_t ddi_item_numero(qdlog dlg, qitem item, qevt evt);
