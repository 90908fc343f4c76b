// dlgficmu.h - the names of a series of output files: dialog 111 of the
// environment's resources, 0 accept, 1 the folder, 3 the prefix (PREFIJO),
// 5 the first number (COMENZANDOPOR), 7 the first file's name, 9 the last
// file's name, 10 cancel; 2, 4, 6 and 8 their labels.
//
// File k of the series is nomdir/nombreobra/<prefix><comenzandopor + k>.ext
// (the number not padded).  When the prefix and the last number together
// would pass 8 characters the prefix is shortened, so that every name of
// the series is a base name of 8 characters at most: PLANOS with 12 files
// from 995 gives PLAN995 to PLAN1006.
//
// Departure on purpose: the lengths of the folder, the composition name
// and the extension were assertions; the composition name is checked as one
// folder name of 1 to 49 characters (ayuda.h), and a value that does not
// fit is refused with FALSO before the dialog shows.
#pragma once

#include <cstdint>
#include <string>

#include "dialogos.h"
#include "plat_base.h"

#define DLGFICMU_DIALOGO 111
#define PREFIJO 3
#define COMENZANDOPOR 5
#define DLGFICMU_PRIMERO 7
#define DLGFICMU_ULTIMO 9
#define DLGFICMU_MAX_COMIENZO 1000

typedef struct DatosDlgFicheros {
    char nomdir[81];        // the output folder
    char nombreobra[50];    // the composition's folder inside it
    char prefijo[9];        // "FILE" at first
    char ext[4];
    int32_t comenzandopor;  // 0 at first, at most 1000
    int32_t num_de_ficheros;
} DatosDlgFicheros;

// The record at its defaults; FALSO when a value cannot be one of it.
BOOL dlgficmu_prepara(const char *nomdir, const char *nombreobra, const char *ext, int32_t num_de_ficheros,
                      DatosDlgFicheros *datos);
// The prefix cut to 8 characters less the last number's digits.
void dlgficmu_ajusta_prefijo(DatosDlgFicheros *d);
// The path of file k of the series; "" when it is not a valid name.
std::string dlgficmu_nombre(const DatosDlgFicheros *d, int32_t k);
// The callback of the prefix and the first number (the record is the
// dialog's extra data): a valid value is taken and the names shown again,
// the item shows the value kept in every case.
int16_t dlgficmu_item(qdlog dlg, qitem it, qevt evt);
// The dialog loaded and filled from the record (the record becomes its
// extra data); NULL when it cannot be loaded.
qdlog dlgficmu_crea(DatosDlgFicheros *d);
// Runs the dialog; CIERTO with *datos when accepted (unchanged on cancel).
BOOL dlgficmu_pide_ficheros(const char *nomdir, const char *nombreobra, const char *ext, int32_t num_de_ficheros,
                            DatosDlgFicheros *datos);
