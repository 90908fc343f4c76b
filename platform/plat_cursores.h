// plat_cursores.h - the suite's own cursor shapes.
//
// The suite names its cursors by file ("\usr\VELK\cruz.cur"); the platform
// provides those shapes itself, so no cursor file is needed: a path whose
// last part is one of the names below (any case, extension ".cur") is a
// shape of ours, with its hot spot in a 32 x 32 cell.  Headless, a shape is
// its name; plat_cursor_nombre gives the path it was asked by.
#pragma once

#include "plat_base.h"
#include "plat_entrada.h"

// CIERTO when the path names one of the suite's shapes; its hot spot into *caliente.
BOOL plat_cursor_forma_suite(const char *ruta, plat_punto_t *caliente);
// The cursor of a suite shape or of a cursor file: NULL when neither exists.
plat_cursor_t plat_cursor_suite(const char *ruta);
// The entry of the cursor table (plat_entrada) for a shape asked by path.
plat_cursor_t plat_cursor_registra_forma(const char *ruta);
