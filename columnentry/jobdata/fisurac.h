// fisurac.h - the installation's crack-width check option of slabs.
//
// Whether slabs undergo the crack-width check, and the limit crack width,
// are one option of the whole installation, kept in a text file:
//
//   /usr/VELK/BRALDEN/FISURAC.N05, three lines (CR LF written, LF read too):
//     1  the version, 1               "1\t;version"
//     2  the switch, one word          "comprobar_fisuracion" (on) or
//                                      "no_comprobar_fisuracion" (off)
//     3  the limit, "%lf"              "0.300000\t; aperturaLimFisura"
//   Text after the number of lines 1 and 3 is ignored; the word of line 2
//   is compared ignoring case and trailing blanks.
//
// The option is read once a run and kept in the module (comprobar_fisuracion,
// aperturaLimFisura); later reads answer the kept values.  Without the file
// the check is on with a limit of 0.3.  A word other than the two is
// warned about (#801#) and counts as off.
//
// Mended: the file was written in place, so a failed write left a damaged
// option; it is written to a temporary file of its folder and renamed over
// the old one.  A version other than 1 was an assertion after which the read
// went on with what followed; that, a limit outside (0, 0.6] and a file that
// ends before its three lines are reported naming the file, and the defaults
// (check on, 0.3) are kept.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define FISURAC_FICHERO "/usr/VELK/BRALDEN/FISURAC.N05"
#define FISURAC_APERTURA_DEFECTO 0.3
#define FISURAC_APERTURA_MAXIMA 0.6

// The option: the file read on the first call, the kept values later.
void fisurac_lee(BOOL *comprobar, double *apertura);
// Keeps the values and writes the whole file (after a first fisurac_lee).
void fisurac_graba(BOOL comprobar, double apertura);

// --- tests ---
void fisurac_reinicia(void);   // the next fisurac_lee reads the file again
