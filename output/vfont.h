// vfont.h - plot fonts and text lengths.
//
// The suite must know how long a text will be in fonts it does not control
// (plotters, DXF readers, the screen, printers).  It keeps a proportion
// table: for each of the 256 character codes (taken unsigned), the width of
// the character divided by the height of the font.  The length of a text of
// height h is h times the sum of the proportions of its characters.  The
// table is built once a run from the bitmap fonts listed in
// /usr/VELK/PLANOS/TIPOFONT.TXT:
//
//     line 1   a title (skipped)
//     line 2   PPP,n,t1,t2,...,tn    three-letter prefix, number of fonts
//                                   (at most 14), nominal height of each
//
// and read from the files /usr/VELK/PLANOS/<PPP><t>.gft, of which only
// these little-endian fields are used (tools/fuentes/LEEME.txt draws the
// whole layout):
//
//     36 int16  lowest code lo      38 int16  highest code hi   (first font)
//     50 int16  widest character width (pixels)
//     72 int32  offset of the character offset table: hi - lo + 2 int16
//               columns; a character's width is the next column minus its own
//     82 int16  form height, which must equal the listed height t
//
// Each proportion is the widest width among the fonts divided by their
// heights; codes outside lo..hi take the first font's widest width / t.
//
// Records: the tables (one per style; ESTILOS_FONT styles) are module
// state, freed at exit.  Rules: a font whose range or offset table does not
// fit the file or the 256 codes is refused, with the file's name, and adds
// nothing; a missing TIPOFONT.TXT or font file stops the program with its name.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define ESTILOS_FONT 1

// The 256 proportions of a style, built on first use.
const double *vfont_tabla_proporciones(int16_t estilo);
// Fills tabla (256 doubles) from TIPOFONT.TXT and the font files.
void vfont_lee_fuentes(int16_t estilo, double *tabla);

// --- lengths (the width argument does not enter) ---
void vfont_longitud_texto(const char *texto, double alto, double ancho, int16_t estilo, double *longit);
// Characters comienzo..final (inclusive) of the text.
void vfont_longitud_subtexto(const char *texto, uint16_t comienzo, uint16_t final, double alto,
                             double ancho, int16_t estilo, double *longit);
// Outer size of the frame that vplan_texto_enmarcado draws.
void vfont_dimensiones_enmarcado(const char *texto, double alto, double ancho, int16_t estilo,
                                 double *longit, double *altura);
// Lengths of the integer and decimal parts of a number (the point counts as decimal).
void vfont_longitud_numero(const char *texto, double alto, double ancho, int16_t estilo,
                           double *longit_entera, double *longit_decimal);
// n of the widest digit.
void vfont_longitud_digitos(int16_t num_digitos, double alto, int16_t estilo, double *longit);
