// formato.h - chapter formats of listings and the chapter dialog.
//
// A long listing is organised as a format: a tree of chapters, each with a
// title, a mark (print it or not) and a routine that prints its body.  This
// module copies, frees and counts formats, prints the marked chapters in one
// print job (impresio.h) numbered 1., 2., 1.1. ... over the marked ones
// only, one indentation level a depth and a blank line between chapters,
// and runs the dialog ENTORNO 1115 in which the user marks the chapters in
// a scrolled column of FRT_FILAS check boxes indented by level.
//
// Records (the format and everything below it are owned by its producer,
// freed with frt_Libera):
//     formato_t  { funcCabecera, numCapitulos, capitulo[numCapitulos] }
//     capitulo_t { marcado, funcImprime, titulo (owned, may hold message
//                  tokens), numSubCap, subCapitulo[numSubCap] }
// Invariant: a count of 0 goes with no array, a non-zero count with one;
// every chapter has a title.  Chapters are numbered in pre-order (a chapter,
// then its sub-chapters with theirs) by frt_GetCapitulo.
// Preconditions are assertions with source "formato (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "impresio.h"

#define FRT_DLG_CAPITULOS 1115
#define CJ_CAPITULO_PRIMER 4
#define CJ_CAPITULO_ULTIMO 19
#define FRT_FILAS (CJ_CAPITULO_ULTIMO - CJ_CAPITULO_PRIMER + 1)

// Prints one chapter: the caller's data, the output (NULL: the job's), the
// numbered title.  FALSO stops the printing.
typedef int16_t (*frt_func_imprime_t)(void *datos, vimpr_salida_t *salida, const char *titulo);

typedef struct capitulo_t {
    int16_t marcado;
    frt_func_imprime_t funcImprime;
    char *titulo;
    uint16_t numSubCap;
    struct capitulo_t *subCapitulo;
} capitulo_t;

typedef struct {
    im_func_cabecera_t funcCabecera;
    uint16_t numCapitulos;
    capitulo_t *capitulo;
} formato_t;

/* ---------------------------------------------------------------- printing */

// The marked chapters in one job: directo opens the output without asking
// (the named file, the printer, or \LISTADO.TXT), otherwise the output choice
// runs (printer only without nomFichDef).  CIERTO when nothing was to print
// or the choice was cancelled.
BOOL frt_Imprime(const formato_t *frt, char *nomFichDef, void *datos, const char *const *valores, BOOL directo);
BOOL frt_ImprimeConDialogo(const formato_t *frt, char *nomFichDef, void *datos, const char *const *valores);

/* ---------------------------------------------------------------- the record */

void frt_Copia(formato_t *cpy, const formato_t *src);   // into an empty format
void frt_Libera(formato_t *frt);                        // empties it; the header routine stays
uint16_t frt_NumCapitulos(const formato_t *frt);        // at all levels
capitulo_t *frt_GetCapitulo(const formato_t *frt, int32_t indice);   // pre-order; NULL beyond

/* ---------------------------------------------------------------- the dialog */

// Lets the user mark chapters; accepted marks are written back into frt.
int16_t frt_Dialogo(formato_t *frt);
// Tests: the event function of the chapter dialog (NULL: none).
void frt_PonObservador(dlg_func_t func);
