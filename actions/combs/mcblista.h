// mcblista.h - the listing of the combination group editor: the codes
// shown, the hypothesis sets of the editor's level (all at level 0, the
// chosen one at levels 1 and 2), their groups that serve a use under the
// codes shown (only the chosen one at level 2) with those uses, and every
// combination written as a sum of coefficients times hypotheses, lines
// wrapped between uses and between terms past 125 columns.
//
// The text goes to the editor's print callback in pieces (kind 0 starts,
// 1 prints, 2 ends); a call answering 0 stops the listing and the end call
// follows.
#pragma once

#include "dialogos.h"
#include "mcbeditor.h"

// The listing of the running editor into fichero (NULL: the printer).
void mcbl_Listado(mcb_editor_t *mc, const char *fichero);
// The combination module's print callback: the output opened (the file
// named, or the default printer) for at least 130 columns, the pieces
// printed as plain text under the label "listaCombs", a line reserved
// before each line.
int mcbl_Imprime(qdlog dlg, int tipo, const char *texto);
