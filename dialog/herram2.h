// herram2.h - more item tools: short numbers in items, pop-ups that encode a
// pair, the plus/minus/copy buttons beside a field, and heap arrays changed
// in place.
//
// The pair pop-up has six entries: 0, 1, 2 are (tipo 0, n 1..3), 3, 4 are
// (tipo 1, n 0..1) and 5 is (tipo 2, n 0).  The plus, minus and copy
// buttons are images 0, 1 and 2 of BTO.MMN (3, 4, 5 on two-colour
// screens), stacked 24 pixels square left of their base item.  The heap
// arrays in place free the old block and store the new one through the
// pointer; an array of no elements is NULL.  No state.  Preconditions are
// assertions with source "herram2 (DIALOGOS)".
#pragma once

#include <cstddef>

#include "dialogos.h"

#define H2_BOTONES "/usr/VELK/BRALDEN/BTO.MMN"

void h2_SetUshortItem(qdlog qdlog, qitem qitem, uint16_t valor);   // four blanks for USHRT_MAX
void h2_SetShortItem(qdlog qdlog, qitem qitem, int16_t valor);     // four blanks for SHRT_MAX
void h2_CopiaTextoItem(qitem itText, char **dato);                 // *dato replaced by a copy of the text

void h2_SetPopUpPar(qdlog qdlog, int16_t id, int16_t tipo, int16_t n);
// The selection; the pair is written only for a selection of 0 or more.
int16_t h2_GetPopUpPar(qdlog qdlog, int16_t id, int16_t *tipo, int16_t *n);

// Items idMas and idMenos (and idCopia when conCopia is 1; otherwise idCopia
// must be -1) become framed image buttons calling func, stacked left of idBase.
void h2_BotonesMasMenos(qdlog qdlog, dlg_func_item_t func, int16_t idBase, int16_t idMas, int16_t idMenos,
                        int16_t idCopia, int16_t conCopia);

void h2_AnyadeElemento(void **array, int32_t nElem, size_t tam);
void h2_InsertaElemento(void **array, int32_t nElem, int32_t pos, size_t tam);
void h2_BorraElemento(void **array, int32_t nElem, int32_t pos, size_t tam);
void h2_BorraElementos(void **array, int32_t nElem, int32_t pos, int32_t nborrar, size_t tam);
