// losarect.h - the rectangular-slab mark of a slab in the mesh list
// ARMMALL.TMP: whether a solid slab is a rectangular one and its smaller
// span (m).
//
// For a solid slab ('L') of the mesh the list holds one character line,
// 'R' (rectangular) or 'G' (general), and after 'R' a line with the smaller
// span, 0 < luz_menor < 25.  Other slabs hold no line.  Under the design
// codes 1, 2 and 4 of the international settings the mark read is dropped
// (the slab comes back not rectangular, the file still in step); under 3,
// 5, 6 and 7 it stands.
// Departure: a mark other than 'R' or 'G', a span outside (0, 25) and a code
// outside 1..7 were internal errors after which the read went on; here each
// is a refusal (FALSO, the mark 0, a reason naming the slab and what was
// read), and the caller ends its read of the list, which is out of step.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

// Reads the mark of slab numLosa (named in the reason only) of kind tipo.
BOOL lc_lee_losa_rectangular(FILE *fichero, char tipo, BOOL es_de_la_malla, uint16_t numLosa,
                             uint16_t *losa_rectangular, double *luz_menor);
// Why the last read answered FALSO.
const char *lc_motivo_losa_rectangular(void);

// ---------------------------------------------------------------- the listing data file
// "LLR<mesh, three digits>.DAT" in the job's temporary folder: the span
// limits and the four moments of the averaged law of every rectangular
// slab and direction, which the floor program lists.  Values little-endian,
// each after its type letter when the file was written in debug mode:
//   header   u16 65535 (the versioned form), u16 version 1,
//            u16 numEntradasListado
//   record   u16 grupo, u16 losa, byte HoV ('H' or 'V'), then doubles
//            abscIni, abscFin (m), canto, momNegIni, momPos, momNegFin,
//            momNegCentro: 61 bytes (71 in debug mode)
// A file whose first value is not 65535 is of the old form: that value is
// the count and the version is 0.  The writer opens with "wb", writes a
// header of count 0, its records, then rewinds and writes the header with
// the final count.
// Departure: the reader checks the header and the count against the
// file's length before any record is read; a file too short for them is
// refused (FALSO, naming the file and the count) where the old reader
// stopped the program at the record that was not there.
#define LLR_VERSION 1
#define LLR_TAM_REGISTRO 61

typedef struct {
    uint16_t grupo, losa;
    char HoV;
    double canto, abscIni, abscFin;
    double momNegIni, momPos, momNegFin, momNegCentro;
} llr_datos_t;

// Opens the file of absolute mesh malla of job obra with modo ("wb", "rb",
// "r+b"); a write mode fixes the stream's debug mode as a header written
// now would.  Reading: NULL when the file does not exist.
FILE *llr_abre_fichero(const char *obra, uint16_t malla, const char *modo);
void llr_cierra_fichero(FILE *fichero);
void llr_graba_cabecera(FILE *fichero, uint16_t numEntradasListado);
// Reads the header of either form, leaving the stream at the first record.
BOOL llr_lee_cabecera(FILE *fichero, uint16_t *version, uint16_t *numEntradasListado);
// One record: grabar CIERTO writes, FALSO reads (after llr_lee_cabecera).
void llr_datos(llr_datos_t *datos, FILE *fichero, BOOL grabar);
void llr_graba_datos(const llr_datos_t *datos, FILE *fichero);
// Why the last llr_lee_cabecera answered FALSO.
const char *llr_motivo(void);
