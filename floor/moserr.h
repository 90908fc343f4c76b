// moserr.h - the error-message file of the floor model, MOSERR.TXT.
//
// Some warnings of the floor model (a column that cannot be divided, the
// beam reinforcement errors of a floor) are also written, one a line, to
// MOSERR.TXT in the job's results folder, so that the floor program can
// show them together afterwards.  Across runs the file grows: an existing
// file is opened for update and every text goes at its end.
//
// State: moe_file, the open file (a tracked stream), NULL when none is open;
// one per program.  The caller opens and closes it around each batch of
// messages: moe_abre or moe_asigna_fichero, then moe_escribe and
// moe_escribe_mensaje, then moe_cierra.
//
// Writing is off when the environment variable MOSTRAR_ERR is set (read
// once by the job model): then moe_abre, moe_escribe and
// moe_escribe_mensaje do nothing and the messages stay on screen only.
// Lines end in CRLF, as the suite's text files always did.
//
// Departure, a fault mended: the message line of moe_escribe_mensaje is
// said to be formatted into 100 characters after a checked length; a text
// that fails the check is still formatted with bounds, cut to the buffer,
// so that Ignore on the check never overruns it.
#pragma once

#include <cstdio>

#include "plat_base.h"

#define MOE_NOMBRE "MOSERR.TXT"
#define MOE_TAM_MENSAJE 100   // characters of a message line, terminator included

extern FILE *moe_file;

/* ---------------------------------------------------------------- the file */

BOOL moe_activo(void);               // writing is on (MOSTRAR_ERR not set)
char *moe_nombre_fichero(void);      // new string: MOSERR.TXT in the results folder of vdefObra
void moe_abre(void);                 // opens for update, or creates it
void moe_asigna_fichero(FILE *file); // adopts a stream the caller opened
void moe_cierra(void);

/* ---------------------------------------------------------------- writing */

// Writes txt at the end of the file, with a line end when conSalto is set.
void moe_escribe(const char *txt, BOOL conSalto);
// Writes "<text of catalogue message n> <valor>:" as one line.
void moe_escribe_mensaje(int n, int valor);

/* ---------------------------------------------------------------- end of the program */

// Deletes the work files ALIVIGAS.TMP, VIGUETAS.TMP, ALIVTAS.TMP and
// VTS00000.TMP of the work folder (VOXU, else the current folder), and this
// run's own exchange files of a floor's alignments and joists (ovt.h).
void moe_borra_temporales(void);
