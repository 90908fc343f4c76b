// dlgscrol.h - listing boxes: a text file or lines in a scroll-text item.
//
// The listing boxes of the message-box family (box kind 4: title colour 1,
// background 0): an optional icon and formatted text above a scroll-text
// item (scrtext.h) showing a text file or a string array, and the buttons
// print and continue.  The print button prints the listing (the output
// choice, then a print job of impresio.h, the item's file name offered) and
// closes the box.  Texts are printf formats expanded from the current
// catalog, or from ENTORNO in the Entorno forms; texto may be NULL (no icon
// and no text above the listing).
//
// Results: 0 when the print button was used, 1 for continue, Escape or
// closing.
//
// Test runs (VELKTEST set): unless SESIONES is set the box ends at its
// first event as if print had been pressed (so the listing is printed on
// the file the output choice takes, and the call answers 0).
// di_DlogEditScrollFich is shown only with PARARTEST or SESIONES, and in
// every test run appends to /usr/VELK/BRALDEN/MENSAJES.LST the line
// "Texto que se visualiza con di_DlogEditScrollFich", the title when there
// is one, the file's content and the line "FIN di_DlogEditScrollFich".
// Preconditions are assertions with source "dlginfo (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"

int16_t di_DlogEditScroll(const char *titulo, const char *texto, const char *fichero, const char *nombreFichero, ...);
int16_t di_DlogEditScrollEntorno(const char *titulo, const char *texto, const char *fichero,
                                 const char *nombreFichero, ...);
int16_t di_DlogEditScrollFich(const char *titulo, const char *texto, const char *fichero, const char *nombreFichero,
                              ...);
// The same box on a string array (elem_CADENA, left to the caller), ENTORNO texts.
int16_t di_DlogEditScrollLineasEntorno(const char *titulo, const char *texto, const array_t *lineas,
                                       const char *nombreFichero, ...);

// Tests: an event function the listing boxes call first (NULL: none).
void di_PonObservadorListado(dlg_func_t func);

#define DI_FILAS_LISTADO 18     // rows of the listing item
#define DI_COLUMNAS_LISTADO 78  // its columns
