// utilbmp.h - image items, image buttons and the logo.
//
// An image item is a user item (_UserItem) whose `text` field holds an
// image record (mmn_t of bmpmmn.h), not a string: its funcLiberaDatos_text
// is bmc_LiberaImagenItem, so that freeing the dialog frees the record and
// its bitmap, and no text operation reads it as a string.  Its `datos` is
// one of the draw functions below and its `func` is h_ClicImagen, which
// hands mouse and keyboard events to the record's own click function.
//
//     item.text ----> mmn_t { numNiveles, nivel, func, fichero, hbmp, dimx, dimy }
//     item.datos ---> h_DibujaImagenMarco | h_DibujaImagenSinMarco | bmc_DibujaImagenBoton
//     item.func ----> h_ClicImagen ----> mmn_t.func (may be NULL)
//
// The item is sized to the image plus one pixel and kept on its centre
// (bmc_AjustaItem); an image is drawn with its top-left corner one pixel
// inside the item.  A file that cannot be read leaves the item without an
// image (reported by the image file layer).  Preconditions are assertions
// with source "utilbmp (DIALOGOS)".
#pragma once

#include "bmpmmn.h"
#include "dialogos.h"

#define BMC_LOGO "/usr/VELK/BRALDEN/VELKLOGO.MMN"

/* ---------------------------------------------------------------- image items and buttons */

void h_BotonImagen(qdlog qdlog, qitem qitem, const char *fichMMN, dlg_func_item_t func, int16_t conMarco);
void bmc_BotonImagen3D(qdlog qdlog, qitem qitem, const char *fichMMN, dlg_func_item_t func);
// The common part: the image record becomes the item's text, the item fits
// the image, h_ClicImagen becomes its callback.  FALSO when the file cannot
// be read (the item then holds no image).
BOOL h_AsignaImagen(qitem qitem, const char *fichMMN, dlg_func_item_t func);
void bmc_ImagenItem(qdlog qdlog, qitem qitem, int16_t n);   // shows level n
void bmc_AjustaItem(qitem qitem, const mmn_t *lpmmn);       // the record only
mmn_t *bmc_ImagenDeItem(qitem qitem);                       // NULL when the item holds none
// Image buttons in a 3D frame of `grosor` pixels: the item is its image
// grown by the frame on every side (its window follows), and the image is
// drawn inside the frame, the frame sunken when `hundido`.
void bmc_AjustaItemConMarco(qitem qitem, int16_t grosor);
void bmc_DibujaImagenEnMarco(qitem qitem, int16_t grosor, BOOL hundido);
void bmc_LiberaImagenItem(qitem qitem);
int16_t h_ClicImagen(qdlog qdlog, qitem qitem, qevt qevt);

// Draw functions of image items.
void h_DibujaImagenSinMarco(qdlog qdlog, qitem qitem);
void h_DibujaImagenMarco(qdlog qdlog, qitem qitem);
void bmc_DibujaImagenBoton(qdlog qdlog, qitem qitem);

/* ---------------------------------------------------------------- ready-made images */

// An image button whose click (select button) shows the largest level that
// fits the full screen in an image box, when that level is not the one shown.
void bmc_ImagenAmpliable(qdlog qdlog, qitem qitem, const char *szFichMMN);
void ubmp_ImagenItem(qdlog qdlog, qitem qitem, const char *fichBmp, int16_t n);   // framed, no click
void h_ImagenLogo(qdlog qdlog, qitem qitem);
// A picture: the user item shows level 0 of the image file, sized to it and
// kept on the item's centre, without frame or click, disabled.
void bmc_ItemImagenMMN(qdlog qdlog, qitem qitem, const char *szFichMMN);   // disabled; level 1 on two-colour screens
