// fendro.h - FENDRO, the patch client's starter.
//
// The patch client replaces files of the installation, itself included, so
// it runs from a copy in the drive's temporary folder: FENDRO copies the
// client and its catalog there and starts the copy without waiting.
//
//     \usr\VELK\win32\BRENIC.exe        ->  c:\temp\BRENIC.exe
//     \usr\VELK\modem\BRENIC.t01..t08   ->  c:\temp\BRENIC.t01..t08
//
// The program's source is found as the launcher finds programs (the ".exe"
// of the suite's name taken off where this system's file has none).  Exit
// code 0 after the start; -1 after a failed copy.
//
// Departure: each copy overwrote an existing destination in place, so a
// stop during the copy of BRENIC.exe left half a program that the next
// start ran; here each copy goes through a temporary file of the
// destination's folder renamed over it, and the program's copy is made
// executable.
#pragma once

#include "plat_base.h"

#define FENDRO_NUM_FICHEROS 9
#define FENDRO_TEMPORAL "c:\\temp"
#define FENDRO_CLIENTE "c:\\temp\\BRENIC.exe"

// The source and the destination of copy k (0 the program, 1 to 8 the
// catalog's languages), suite paths, into the two buffers.
void fendro_ficheros(int k, char *origen, size_t tam_origen, char *destino, size_t tam_destino);
// Makes the folder and the nine copies, in order: FALSO at the first copy
// that fails, with its two paths.
BOOL fendro_copia(char *origen, size_t tam_origen, char *destino, size_t tam_destino);
// The whole program; its exit code.
int fendro_principal(int argc, char **argv);
