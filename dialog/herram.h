// herram.h - item tools: numbers written into items and read back, pop-ups
// filled from texts.
//
// A toolbox the suite's dialogs share on top of the dialog, list and pop-up
// layers.  A number goes into an item's text with h_SetValorItem: "%.*f" with the
// given decimals into a 30-character buffer, trailing zeros and a trailing
// point removed, "0" for magnitudes not above 1e-8, and "%g" for a value
// whose fixed text would not fit 29 characters.  h_LeeValorItem reads the
// text back with "%lf" and never writes a value outside the limits.  None of
// these keeps state.  Preconditions are assertions with source
// "herram (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "dlgrect.h"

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
void h_LlenaPopUpTexto(qdlog qdlog, qitem qitemPopUp, const char *texto, int16_t numOpc, int16_t opc, int16_t ancho,
                       int16_t filasVisibles);   // one entry a line ('\n') of texto
// Shows the pop-up, drops it down, hides it: the entry chosen, -1 when the
// list was left without a choice.
int16_t h_DespliegaPopUp(qdlog qdlog, qitem qitemPopUp);
// Drops a pop-up filled with the n texts at a world point of the drawing in
// a user item, kept inside the item; the selection afterwards.
int16_t h_PopUpEnPunto(qdlog qdlog, qitem qitemPopUp, qitem qitemUser, double x, double y, const char *const textos[],
                       int16_t n, int16_t ancho, int16_t seleccion, int16_t filasVisibles);

/* ---------------------------------------------------------------- item state and geometry */

void h_CambiaMarcaItem(qdlog qdlog, qitem qitem);
void h_ParpadeaItem(qdlog qdlog, qitem qitem);   // inverted for 160 ms
void h_RectItemAbsoluto(qdlog qdlog, qitem qitem, rect16_t *rect);
int16_t h_PuntoEnItem(qdlog qdlog, qitem qitem, punto16_t punto);   // edges excluded
void h_MueveRect(rect16_t *rect, int16_t x, int16_t y);   // left-top to (x, y)

/* ---------------------------------------------------------------- 3D frames */

// Kinds: 0 none, 1 sunken, 2 etched (two lines whatever the thickness; the
// rectangle is left one pixel smaller), 3 raised; others draw as 1.  A
// user item made a frame keeps the kind in flag bits 2-3 and the thickness
// less one in bits 4-6.
enum { H_MARCO_NINGUNO = 0, H_MARCO_HUNDIDO = 1, H_MARCO_GRABADO = 2, H_MARCO_RESALTADO = 3 };
void h_DibujaMarco3D(rect16_t *rect, int16_t tipo, int16_t grosor);
void h_MarcoItem(qdlog qdlog, qitem qitem, int16_t tipo, int16_t grosor);   // only when visible
qitem h_MarcoUserItem(qitem qitem, int16_t tipo, int16_t grosor);
void h_DibujaMarcoUserItem(qdlog qdlog, qitem qitem);

/* ---------------------------------------------------------------- list items */

int16_t h_LineaEdListaItem(qitem itLista);     // negative when the list has no current cell
int16_t h_ColumnaEdListaItem(qitem itLista);
void h_RedibujaLista(qitem qitem);             // header and the current row from its column on
// Drops the pop-up over the list's current cell: the entry selected then.
int16_t h_PopUpEnCelda(qdlog qdlog, qitem qitemLista, qitem qitemPopUp);

/* ---------------------------------------------------------------- columns with "Idem" */

// Items idDesde..idHasta of a column whose first row item is idBase show
// textos[valores[primero + id - idBase]], "Idem" for a row repeating the one
// above (never on idBase).
void h_MuestraColumnaIdem(qdlog qdlog, const char *const textos[], int16_t idDesde, int16_t idHasta, int16_t idBase,
                          const int16_t valores[], int16_t primero);
// A click on the row item qitemFila: the pop-up takes its place and its choice
// is applied; the following rows that repeated the old value follow it.
void h_EligeEnColumnaIdem(qdlog qdlog, qitem qitemFila, qitem qitemPopUp, int16_t idBase, int16_t idHasta,
                          int16_t nValores, int16_t primero, int16_t valores[], const char *const textos[],
                          int16_t redibujar);
void h_CambiaValorColumnaIdem(qdlog qdlog, qitem qitemFila, qitem qitemPopUp, int16_t idBase, int16_t idHasta,
                              int16_t nValores, int16_t primero, int16_t valores[], const char *const textos[],
                              int16_t redibujar);

/* ---------------------------------------------------------------- square buttons */

// n square items of side lado stacked left of the base item (records only).
void h_ColocaBotonesCuadrados(qitem qitemBase, qitem botones[], int16_t lado, int16_t n);

/* ---------------------------------------------------------------- heap arrays */

// New blocks (mem_calloc) of nElem elements of tam bytes; the old block stays
// the caller's.  An array of no elements is NULL.
void *h_ArrayAnyadeElemento(const void *array, int32_t nElem, size_t tam);
void *h_ArrayInsertaElemento(const void *array, int32_t nElem, int32_t pos, size_t tam);
void *h_ArrayInsertaElementos(const void *array, int32_t nElem, int32_t pos, int32_t nInsertar, size_t tam);
void *h_ArrayBorraElemento(const void *array, int32_t nElem, int32_t pos, size_t tam);
void *h_ArrayBorraElementos(const void *array, int32_t nElem, int32_t pos, int32_t nborrar, size_t tam);
