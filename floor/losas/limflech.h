// limflech.h - the deflection limits of the installation, file
// "\USR\VELK\Q8W\LIMFLECH.LIM": one overall switch and five blocks, one per
// kind of deflection (dead load instantaneous, live load instantaneous,
// total instantaneous, total long-term, active).  The record owns nothing
// but itself.
//
// File, a text data file (velktxt.h: values followed by a tab, "; comment"
// ending the line, switches a word on a line):
//
//   line    content
//   1       version (uint16, written 1)    "; Formato o version fichero limites de flechas"
//   2       "Comprobar Instantanea" | "NO Comprobar Instantanea"
//   3       "; Instantanea Peso Propio"        4-8    block 1
//   9       "; Instantanea Sobrecarga Uso"     10-14  block 2
//   15      "; Instantanea Total"              16-20  block 3
//   21      "; Flecha Total a Plazo Infinito"  22-26  block 4
//   27      "; Flecha Activa"                  28-32  block 5
//
//   block:  "Comprobar" | "NO Comprobar"; absoluta_cm (double) "; Absoluta (Cm.)";
//           relativa_1 (uint16) "; Relativa 1"; suma_relativa_1_cm (double)
//           "; Suma Relativa 1 (Cm.)"; relativa_2 (uint16) "; Relativa 2"
//
// Departures from the design, each a fault mended: the file was rewritten in
// place through an open that ends the program when it fails; here it is
// replaced crash-safe, and a file that cannot be created is reported and
// answers FALSO.  A read fills a copy and changes the record only once the
// whole file is read.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define LIMFLECH_FICHERO "\\USR\\VELK\\Q8W\\LIMFLECH.LIM"
#define LIMFLECH_BLOQUES 5

typedef struct limflech_bloque_t {
    int16_t comprobar;
    double absoluta_cm;
    uint16_t relativa_1;          // divisor of the span
    double suma_relativa_1_cm;
    uint16_t relativa_2;      // divisor of the span
} limflech_bloque_t;

typedef struct limites_flecha {
    int16_t comprobar_instantanea;
    limflech_bloque_t bloque[LIMFLECH_BLOQUES];
} limites_flecha;

limites_flecha *limflech_crea(void);                              // all zero
limites_flecha *limflech_copia(const limites_flecha *limites);
void limflech_libera(limites_flecha *limites);
// Writes the file (grabar) or reads it; a missing file on reading shows its
// message and leaves the record as it was.  FALSO when nothing was read or
// written.
BOOL limflech_lee_graba(limites_flecha *limites, BOOL grabar);
