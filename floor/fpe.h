// fpe.h - bar envelope files of the beam results, and the bar-force files.
//
// The beam results keep, per bar, envelopes of values: for every value
// position a maximum and a minimum, which later writes can widen in place.
// They live in four binary files of the job's temporary folder, one per
// kind of bar, addressed by bar number.
//
//   kind  file            values a bar   layout of a bar
//   0     barra.pes       31             pairs (maximum, minimum)
//   1     entrebar.pes    31             pairs (maximum, minimum)
//   2     barrainc.pes    46             pairs (maximum, minimum)
//   3     atrancim.pes    30             maxima only
//
//   offset 0   uint16  format (FPE_FORMATO, 1)
//   offset 2 + (n - 1) * values * (2, or 1 for kind 3) * 8:
//              bar n (from 1): doubles, value 0 maximum, value 0 minimum,
//              value 1 maximum, ... (kind 3: value 0, value 1, ...)
//
// Little-endian, through the binary value layer.  Module state: one stream
// a kind (NULL when closed), the format read or written, and the arrays
// fpeMaximos and fpeMinimos (46 values each) of the bar being handled.
//
// Departures, each a fault mended:
//   - a file whose format word is not 1 is reported with its name and left
//     closed (its stream NULL, so nothing is read from it or widened in it),
//     where its bars were read in the layout of format 1;
//   - a bar number of 0 or less is reported and fpe_lee_o_graba reads and
//     writes nothing (its offset would fall on or before the format number),
//     answering 0 values;
//   - the vertex text of fpe_comprueba_contorno is written with bounds into
//     its 256 characters (cut with ", ..." when the vertices do not fit).
#pragma once

#include <cstdio>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct obra_t;

#define FPE_BARRAS 0
#define FPE_ENTRE_BARRAS 1
#define FPE_BARRAS_INCLINADAS 2
#define FPE_TRANS_CIMENTACION 3
#define FPE_FORMATO 1
#define FPE_MAX_VALORES 46

extern double fpeMaximos[FPE_MAX_VALORES];
extern double fpeMinimos[FPE_MAX_VALORES];

/* ---------------------------------------------------------------- names and layout */

char *fpe_nombre(const struct obra_t *obra, int tipo);   // new string; NULL for another kind
int fpe_num_valores(int tipo);
int32_t fpe_posicion(int n, int tipo);                  // byte offset of bar n
// Whether barrainc.pes exists (inclinadas), or else barra.pes (asserting
// that entrebar.pes exists exactly when it does).
BOOL fpe_existen(const struct obra_t *obra, BOOL inclinadas);

/* ---------------------------------------------------------------- open and close */

// Opens barrainc.pes (inclinadas), or else barra.pes, entrebar.pes and
// atrancim.pes, with the fopen mode `modo`; writes (grabar) or reads the
// format of each.
void fpe_abre(const struct obra_t *obra, const char *modo, BOOL inclinadas, BOOL grabar);
void fpe_cierra(BOOL inclinadas);
FILE *fpe_fichero(int tipo);   // the open stream of a kind, NULL when closed

/* ---------------------------------------------------------------- values of one bar */

// Moves the values of bar n between the arrays and the file; writing without
// sobrescribir widens the stored envelope in place.  The number of values.
int fpe_lee_o_graba(int n, BOOL sobrescribir, FILE *fichero, int tipo, double *maximos, double *minimos,
                    BOOL grabar);
void fpe_graba_barra(int n, BOOL sobrescribir);
void fpe_graba_entrebarra(int n, BOOL sobrescribir);
void fpe_lee_barra(int n);
void fpe_lee_entrebarra(int n);
// Reverses values 0..14 and, apart, 15..29 of both module arrays (30 stays).
void fpe_invierte(void);

/* ---------------------------------------------------------------- bar forces */

BOOL fpe_existen_esfuerzos(const struct obra_t *obra);   // esfbar.dat and esfbar.ind
void fpe_borra_esfuerzos(const struct obra_t *obra);

/* ---------------------------------------------------------------- points and contours */

void p_redondea_4_decimales(punto_t *punto);
// Cleans the contour (points) and, when the slab model rejects it, shows
// "#1439#" with its vertices and ends the program (exit code 4).
void fpe_comprueba_contorno(lista_t *contorno);
