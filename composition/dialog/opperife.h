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
// Interactively the user marks the sheets (all at once or one by one) with
// the output operation and sends them with the dialog's output button; a
// printer asks for the number of copies, and each sheet prints all its
// copies before the next; DXF files are <prefix><start + place>.DXF, the
// prefix and start the file-series dialog gives (FILE and 0 at first), and
// earlier files of those names are replaced only when the user says so
// ("#676#"; no shows the dialog again, its cancel sends nothing).
// An interactive output names the device and every sheet in a progress
// window; closing it stops the output after the sheet being sent, the
// sheets sent before stay, the earlier files of a print-file series stay
// too, and the message says how many were sent.
// With LUMBRADIR set a DXF peripheral's sheets, too, go into the print-file
// series of the composition's folder there (SSSSNNNN.PRN holding the DXF).

#pragma once

#include <string>
#include <vector>

#include "lumbra.h"
#include "vplan.h"
#include "plat_base.h"

struct DlgLumbra_t;

// Sends every sheet of distribution k as the batch print mode does; the
// files written (system paths) into *escritos (may be NULL).  FALSO, said
// in *c->aviso, when it stopped.
BOOL opperife_saca_todos(const lumbra_composicion_t *c, uint32_t k, std::vector<std::string> *escritos);
// Sends the marked sheets of the dialog's group (a printer in BATCH_NO asks
// for the copies first); with a channel every sheet is unmarked after.
BOOL opperife_saca_seleccionados(vplan_salida_t *salida, DlgLumbra_t *d);
// The output button with sheets marked: "#310#" once when one is of a
// made-to-measure size, then the marked sheets sent.
BOOL opperife_saca_marcados(DlgLumbra_t *d);
// Fills the composition entry's slot with the composition dialog.
void dlgcomp_registra(void);

// Test hook: called with the progress window after each sheet an
// interactive output sent whole (enviadas counts them), before the window
// is asked whether the user closed it.
struct progreso_t;
typedef void (*opperife_gancho_t)(struct progreso_t *progreso, uint32_t enviadas);
void opperife_pon_gancho(opperife_gancho_t gancho);
