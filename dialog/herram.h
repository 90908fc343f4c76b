// herram.h - item tools: numbers written into items and read back, pop-ups
// filled from texts.
//
// A number goes into an item's text with h_SetValorItem: "%.*f" with the
// given decimals into a 30-character buffer, trailing zeros and a trailing
// point removed, "0" for magnitudes not above 1e-8, and "%g" for a value
// whose fixed text would not fit 29 characters.  h_LeeValorItem reads the
// text back with "%lf" and never writes a value outside the limits.  None of
// these keeps state.  Preconditions are assertions with source
// "herram (DIALOGOS)".
#pragma once

#include "dialogos.h"

#define H_MAX_VALOR 29   // characters of a number written into an item

// Writes the text of `valor` with `decimales` decimals into `texto` (room for
// H_MAX_VALOR + 1).
void h_FormateaValor(char *texto, double valor, uint16_t decimales);
void h_SetValorItem(qdlog qdlog, qitem qitem, double valor, uint16_t decimales);
// As h_SetValorItem within [min, max]; otherwise the text becomes empty.
void h_SetValorItemRango(qdlog qdlog, qitem qitem, double min, double max, double valor, uint16_t decimales);
// 1 when the text reads as a number in [min, max] (stored at valor), else 0.
int16_t h_LeeValorItem(qitem qitem, double min, double max, double *valor);

// Replaces the pop-up's entries by the n texts, each padded or cut (with
// ".." at its end) to one width, and selects `seleccion` (0 when negative).
// The width is at least `ancho` and at most 60 characters less one.
void h_LlenaPopUp(qdlog qdlog, qitem qitemPopUp, const char *const textos[], int16_t n, int16_t seleccion,
                  int16_t ancho, int16_t filasVisibles);
