// opperife.h - the composition's sheets sent to their peripheral, and the
// composition dialog's slot of the composition entry.
//
// In BATCH_IMPRIMIR every sheet of the composition's first distribution is
// sent.  A DXF peripheral writes one DXF file a sheet into the folder named
// as the composition inside the peripheral's DXF directory: FILE<n>.DXF, n
// one more than the sheet's place, each drawn at its real size in the
// peripheral's units (factor 1 metres, 100 centimetres, 1000 millimetres)
// with the sheet's size, title block, table and drawings.  Files of that
// form left from an earlier run with more sheets are removed once every
// sheet of this run was written, never before and never another file.
// A printer peripheral prints each sheet as one document of the printer,
// cut into tiles of its printable area (vplhdc.h), the whole sheet drawn
// once a tile; a sheet that cannot be printed whole (the printer not
// there, a page lost) stops the output there, naming the sheet and the
// printer.
//
// Departures, each a fault mended:
//   - the sheets' DXF channel divided the sheet's centimetres by 100 x the
//     factor, so a 42 cm sheet came out 0.0042 units wide at factor 100 and
//     a larger factor gave a smaller drawing; it divides by 100 / factor,
//     the factor's meaning on the device's test sheet (0.42 m, 42 cm,
//     420 mm);
//   - a composition name that would lead out of the DXF directory is refused
//     before any folder is made (ayuda.h);
//   - a channel that could not be opened, a sheet that could not be drawn,
//     a peripheral index or kind that is not valid were assertions: the
//     output stops at that sheet with a message naming the sheet and the
//     file; the files written before stay.
// Not built: the composition dialog (BATCH_NO says it is not available),
// the copies, the progress window, the interactive file-series dialog, DXF
// files under LUMBRADIR.
#pragma once

#include <string>
#include <vector>

#include "lumbra.h"
#include "plat_base.h"

// Sends every sheet of distribution k; the files written (system paths)
// into *escritos (may be NULL).  FALSO, said in *c->aviso, when it stopped.
BOOL opperife_saca_todos(const lumbra_composicion_t *c, uint32_t k, std::vector<std::string> *escritos);
// The dialog's slot: BATCH_IMPRIMIR sends the sheets; BATCH_NO says the
// dialog is not available.  Never changes the composition.
BOOL dlgcomp_ejecuta_lote(const lumbra_composicion_t *c);
// Fills the composition entry's slot with dlgcomp_ejecuta_lote.
void dlgcomp_registra(void);
