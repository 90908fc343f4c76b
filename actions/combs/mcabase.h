// mcabase.h - the combination group files: one file a hypothesis set (the
// number of hypotheses of each of 8 types), named after its key, holding
// named groups of named combinations; their names, and creating, opening
// for update, closing, deleting and backing up a file.
//
// Key: 8 signed bytes, byte t = hypotheses of type t (types 0..4 are the
// natures 1..5, 5..7 stay 0); nHip = the sum.  File name
// \USR\VELK\BRALDEN\COMBS\<8 characters>.CMB, one a count: '0'..'9' for
// 0..9, 'A'..'Z' for 10..35; the backup has the same stem and ".TMP".
//
// File (little-endian, no padding):
//   0  int16 numVersion (1) | 2 int16 numNormas | 4 int16 numGrupos
//   6  numGrupos group records of G = 42 + 2 numNormas bytes:
//        0 name[40] (39 characters blank padded, NUL)  40 int16 numCombs
//        42 numNormas uint16 use masks (bit u: serves use u under code i)
//   6 + G numGrupos: the combinations of group 0, then group 1, ..., each
//        C = 30 + 4 nHip bytes: 0 name[30] (29 blank padded, NUL)
//        30 nHip x (int16 first, int16 second) coefficients in thousandths
//   length = 6 + G numGrupos + C (sum of numCombs)
//
// fichGrups: one file open for update; the caller owns it (mca_Crea,
// mca_Libera).  Combination records are never kept in memory.
//
// Mended faults (what the plain reading gives, what this module does, why):
// - A count of 36 or more gave name characters past 'Z' ('\' for 37, a
//   path separator; lower case from 42, which decode to other counts):
//   counts are 0..35 wherever a key is named, and a name character outside
//   '0'..'9' and 'A'..'Z' refuses the name (CIERTO/FALSO answers).
// - Opening for update read on after a version above 1 or more code slots
//   than 7, and closing then set the length it computed, cutting or padding
//   a foreign or damaged file: a file whose version or slots are unknown or
//   whose header counts disagree with its length is refused and left byte
//   for byte as it was, and mca_Reset sets only the length of a file that
//   was opened cleanly.
// - A failed length set or delete went to the error stream only: the
//   caller gets the failure too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define MCA_TAMTIPOSHP 8
#define MCA_NTIPOSHP 5
#define MCA_TAMTIPOSUSO 16
#define NUMMAXNORMAS_HORM 7
#define NUMMAXNORMAS_ACEROLAM 6
#define NUMMAXNORMAS_ACEROCONF 4
#define MCA_NUMNORMAS 7
#define MCA_NUMVERSION 1
#define MCA_MAX_CUENTA 35        // the largest count a name character holds
#define MCA_CARPETA "\\USR\\VELK\\BRALDEN\\COMBS"
#define MCA_TAM_CABECERA 6
#define MCA_TAM_NOMBRE_GRUPO 40
#define MCA_TAM_NOMBRE_COMB 30

// Record sizes of a file of numNormas code slots and nHip hypotheses.
uint32_t mca_TamGrupo(int32_t numNormas);
uint32_t mca_TamComb(int32_t nHip);
int32_t mca_NumHipotesis(const signed char clave[MCA_TAMTIPOSHP]);

// --- names ---
// The ".CMB" or ".TMP" path of a key; FALSO (and an empty path) when a
// count is outside 0..35.
BOOL mca_NombreFichero(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud);
BOOL mca_NombreTemporal(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud);
// The key of an 8-character stem; FALSO when a character is not a digit
// or an upper-case letter.
BOOL mca_ClaveDeNombre(const char *nombre, signed char clave[MCA_TAMTIPOSHP]);

// --- a file open for update ---
typedef struct {
    char nombre[MCA_TAM_NOMBRE_GRUPO];   // trailing blanks removed
    int16_t numCombs;
    uint16_t *usos;                      // numNormas masks
} mca_grupo_t;

typedef struct {
    FILE *fichero;                       // NULL when none
    signed char clave[MCA_TAMTIPOSHP];
    int16_t numVersion, numNormas, numGrupos;
    mca_grupo_t *grupos;                 // numGrupos headers
} fichGrups;

fichGrups *mca_Crea(void);
void mca_Libera(fichGrups *f);           // mca_Reset first
// Creates the key's file with no groups, left open.
BOOL mca_CreaFichero(fichGrups *f, const signed char clave[MCA_TAMTIPOSHP]);
// Backs the file up and opens it for update, widening an older file to
// MCA_NUMNORMAS code slots; NULL (file untouched) when it is missing,
// foreign or damaged.
fichGrups *mca_LeeFichero(fichGrups *f, const signed char clave[MCA_TAMTIPOSHP]);
// Sets the length of a file opened cleanly and closes it, then empties the
// record; FALSO when the length could not be set.
BOOL mca_Reset(fichGrups *f);
BOOL mca_BorraFichero(const signed char clave[MCA_TAMTIPOSHP]);
BOOL mca_CopiaSeguridad(const signed char clave[MCA_TAMTIPOSHP]);
// Moves the bytes [desde, hasta) of an open file by distancia (forward
// when adelante), in chunks of 64 KiB (the layout asks for at least 100
// bytes a chunk): forward ones from the end, backward ones from the start.
void mca_MueveBloque(FILE *f, int32_t desde, int32_t hasta, int32_t distancia, BOOL adelante);
