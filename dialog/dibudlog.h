// dibudlog.h - sketches drawn in dialogs from STRING records.
//
// A sketch is a STRING record of pairs: a command word ("D_LINEA",
// "D_LINEATO", "D_SETCP", "D_GROSOR", "D_COTAH", "D_COTAV", "D_CIRCULO",
// "D_COLOR", "D_DEFCOL", "D_ORIGEN", "D_TEXTO", "D_TEXTOC", "D_BORRAR",
// "D_ESTILO") and its argument text.  Positions are hundredths of a dialog
// cell written "a.b" (a * 100 + b: 2.50 is two and a half cells, 2.5 is
// 2.05); a missing field reads as 0.  A point (x, y) becomes the pixel
//     ((x + origenX) * d_FONTX / 100 + m, (y + origenY) * row / 100 + m)
// with the cell margin m and row height of the dialog grid.  The state (the
// current point in pixels, the origin and whether it is fixed, the
// thickness, the text table) is the module's; the current point is kept
// between programs.  The drawing goes to the active drawing target.
// Failures are reported with source "dibudlog (DIALOGOS)"; a last command
// without its argument is skipped with one report.
#pragma once

#include "dialogos.h"
#include "recurgen.h"

void dd_DibujaCadenasDlog(qdlog qdlog, const char *path, int16_t id);
void dd_DibujaCadenas(qdlog qdlog, qstrs qstrs);
// Fixes the origin at (x, y) cells (fijar non-zero) or releases it.
void dd_FijaOrigen(int16_t fijar, double x, double y);
// The texts D_TEXTO and D_TEXTOC index (not copied: they must live while
// programs run); NULL for none.
void dd_PonTextos(const char *const *textos, int16_t n);
void dd_PuntoActual(int32_t *x, int32_t *y);   // the current point, pixels (tests)
void dd_Reinicia(void);                        // module state back to start (tests)
