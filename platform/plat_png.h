// plat_png.h - images written to and read from PNG files.
//
// The headless window system has no display to look at; a window, or the
// whole screen, is seen by writing its image to a PNG file.  Files are
// named by suite paths ("\usr\VELK\TEMPORAL\PANTALLA.PNG"), mapped to the
// Linux file system by plat_ruta_sistema.
//
// Writing stores the colours of the pixels (8-bit red, green and blue; a
// one-bit image, black and white, as one-bit grey), so an image of any
// depth gives the picture it shows; the file is written
// under a temporary name in the same folder and renamed over the old one
// only when complete, so that no moment leaves a half-written file.
// Reading accepts any PNG (palette, grey, 16-bit, interlaced, with or
// without transparency, which is dropped) and gives a new 32-bit image that
// the caller frees with plat_imagen_libera.  A file that is not a PNG, is
// damaged or holds an image larger than images may be (plat_imagen_crea) is
// refused, never half read.
#pragma once

#include "plat_dibujo.h"

// 0, or -1 when the file cannot be written (plat_png_error says why).
int plat_png_escribe(const plat_imagen_t *img, const char *ruta);
// The same without waiting for the disk: for new files of output (printed
// pages), still written whole under a temporary name and renamed.
int plat_png_escribe_nuevo(const plat_imagen_t *img, const char *ruta);
// A new image, or NULL (plat_png_error says why).
plat_imagen_t *plat_png_lee(const char *ruta);
// Text of the last failure of either, naming the file; "" after a success.
const char *plat_png_error(void);
