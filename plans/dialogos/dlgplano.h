// dlgplano.h - a plot file (.FPL) drawn into an item of a dialog: the
// previews of the detail library, of a plan's details and of the title
// blocks.  The drawing goes through a screen channel whose window is the
// item's pixel rectangle (the e0 output of the scales), set up before the
// channel opens so that it never reads the main window's scales (a dialog
// opened before the environment made them still shows its preview).
#pragma once

#include <cstdint>

#include "dialogos.h"

// The file fitted into item idItem inset by 3 pixels (with a centimetre's
// margin round its extents).  No file (NULL or ""): the rectangle cleared,
// 1.  A missing, unreadable or empty file: the rectangle cleared, 0.
int16_t dlgplano_dibuja_en_item(qdlog dialogo, int16_t idItem, const char *fichero);
// The window (x0, y0)-(x1, y1) of the file, metres, drawn into item
// idItem's rectangle grown by `crece` pixels on every side.  0 when the
// file is missing, unreadable or empty (the rectangle cleared).
int16_t dlgplano_muestra_ventana(qdlog dialogo, int16_t idItem, const char *fichero, double x0, double y0,
                                 double x1, double y1, int16_t crece);
