// dgi.h - the start notices of the floor program, and two drawers of a text
// cell that the floor program's dialogs share.
//
// The notices dialog is dialog 5000 of the floor mode's resource set
// /usr/VELK/BRALDEN/UNIDIR:
//
//   item 0  scrolling text: the notices file of the language (AVISOALV.T04
//           for language 4, AVISOALV.T01 for every other), offered as
//           AVISO.TXT; its height a share of the screen by its size class
//   item 1  picture (disabled), left      item 2  picture (disabled), right
//   item 3  the button, centred under item 0
//   item 9  the frame around items 0 to 2
//
// The pictures are levels of inicio.mmn: 0 and 1 on small screens, 2 and 3
// on the others.  The dialog is built, run and freed by dgi_muestra_avisos;
// nothing of it stays.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "dlgrect.h"

#define DGI_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGI_DIALOGO 5000
#define DGI_IMAGENES "\\usr\\velk\\bralden\\inicio.mmn"
#define DGI_FICHERO_AVISOS "AVISO.TXT"

// ---- the notices
int16_t dgi_muestra_avisos(void);   // the dialog's result
qdlog dgi_crea_dialogo(void);       // NULL when the dialog cannot be read
// The notices file of a language.
const char *dgi_fichero_avisos(int32_t idioma);
// The picture level of the left picture for a size class.
int16_t dgi_imagen(int16_t clase);

// ---- text cells
// A cell to draw: its rectangle (screen pixels) and its text, drawn with
// the alignment `formato` (as d_TextoAlineado takes it).
typedef struct dlgtxt_celda_t {
    rect16_t rect;
    const char *texto;
    int16_t formato;
} dlgtxt_celda_t;
// The plain text of a cell: colour 7 on two-colour displays, else the item's.
void dlgtxt_dibuja_celda(qitem item, const dlgtxt_celda_t *celda);
// The text in a frame with a shadow, in the item's colour.
void dlgtxt_dibuja_celda_marco(qitem item, const dlgtxt_celda_t *celda);
int16_t dlgtxt_color_texto(qitem item);   // the colour the plain cell text takes
