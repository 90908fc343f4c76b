// ifav.h - the reading note printed ahead of the beam reinforcement
// listing: how its notation and abbreviations are read.
//
// The note is a fixed sequence of texts of the listings catalog INFO_LIS,
// one line each, different for the full and the reduced listing:
//     full     0, 1, 2, ..., 15   (text 11 kept whole on one page)
//     reduced  0, 1, 16, 2, 17, 18, 19, 20, 21
// It is written as a listing (velklist.h) into a work file of its own and
// printed on the output and print job of the listing that follows, which
// is already started; compressed printing is off for the note and back on
// after it when it was on.
//
// Records: ifav_mensajes gives two arrays of equal length, the message
// numbers (elem_U_SHORT) and the keep-whole flags (elem_BOOL); the caller
// frees both.
//
// Departure, a fault mended: the note was built in the fixed file
// "\usr\velk\bralden\infolarm.tmp", shared by every run of the
// installation, and left there; here it is built in a work file of the run
// (lsttrab.h), created exclusively, and deleted once printed.
#pragma once

#include "array.h"
#include "plat_base.h"
#include "vimpr.h"

#define IFAV_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"
#define IFAV_PREFIJO "IF"   // the note's work file

// The message numbers of the note and, through no_dividir, their flags.
array_t *ifav_mensajes(array_t **no_dividir, BOOL reducido);
// Writes the note of those messages and prints it on salida, continuing
// the print job under way; FALSO when the two arrays differ in length or
// the note could not be written or printed.
BOOL ifav_lista_mensajes(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const array_t *mensajes,
                         const array_t *no_dividir);
// The note of the full or the reduced listing on salida.
BOOL ifav_imprime_informacion(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, BOOL reducido);
