// textofmt.h - dialogs run at a given place, and formatted screen texts.
//
// d_TextoFormato and d_TextoFormato2 format like printf into a buffer of
// their own (TXF_TAM_BUFFER bytes with the terminator) and write it at the
// current position of the active drawing context with the text attributes,
// which advances the position.  A longer text is cut to the buffer: nothing
// is ever written past it.
#pragma once

#include <cstdarg>

#include "dialogos.h"

#define TXF_TAM_BUFFER 168

// Runs the dialog with its top-left corner at (x, y) (main-window client
// pixels), size unchanged; with its help when conAyuda, else with funcFin.
int16_t dlg_EjecutaDlogEnPosicion(qdlog qdlog, int16_t x, int16_t y, BOOL conAyuda, dlg_func_fin_t funcFin);
// The number of characters written (at most TXF_TAM_BUFFER - 1).
int d_TextoFormato(const char *formato, ...) __attribute__((format(printf, 1, 2)));
int d_TextoFormato2(const char *formato, ...) __attribute__((format(printf, 1, 2)));
