// losfich.h - crash-safe replacement of the slab model's library and job
// files (floor types, domes, used-types list, deflection limits, the
// hollow-core library).
//
// A file is never written in place: the new contents go to a temporary file
// beside it, which is flushed to disk and renamed over the old one, so the
// name always holds the old file or the new one, whole.  Unlike the basic
// layer's replacement, a temporary file that cannot be created is reported
// (naming the file) and answered with NULL, so that the caller can answer
// failure instead of ending the program.
#pragma once

#include <cstdio>

#include "plat_base.h"

// Opens the temporary file of destino (binary mode: the caller writes its own
// line ends); *temporal receives its path (freed by losfich_cierra).  NULL,
// after a report, when it cannot be created.
FILE *losfich_abre(const char *destino, char **temporal);
// Puts the file on disk and renames it over destino; frees *temporal.
// FALSO (reported, the temporary removed) when a write failed.
BOOL losfich_cierra(FILE *fichero, char **temporal, const char *destino);
// Removes the temporary file of a write given up; frees *temporal.
void losfich_abandona(FILE *fichero, char **temporal);
