// tipopl.h - the plan-type list of a job and program kind: the plans the
// user set up with the options of each plan kind, the title block of each
// output device and the texts of the title-block fields; its text file in
// every version up to 42, the clean-up of vanished details and title
// blocks, and the order in which a run composes the plans.
//
// Records (the caller owns a tipo_plano_t; tpl_libera_tipo_plano frees all
// it holds and leaves it empty):
//
//   tipo_plano_t { numero, lista[numero] plano_t,
//                  numCajetines, listaCaj[] cajetin_plano_t,
//                  numCampos, campoCaj[] campo_cajetin_t }
//   plano_t      { tipo (plan kind, planos.h), periferico, numDetalles,
//                  detalles[] { nombre, en_todos_los_planos },
//                  dibujar, con_cuadro, con_cosmetica, options (union by tipo) }
//
// Each array pointer is NULL exactly when its count is 0.  An entry owns its
// detail names and, by kind, the group selections of kinds 18 and 19, the
// header text of kind 19 and the flag arrays of kinds 12 and 21.
//
// The file (CR-LF lines; ";" starts a comment; flags are a line holding one
// of two words, case ignored): the version, the number of plans, per plan
// its kind and device, its details, three flag lines and its kind's option
// block (tplopc.h); the title-block assignments (letter N, V with the sizes,
// F with a name); the field texts, two lines each.  Version 42 is written.
//
// A file is read whole or refused: the reader never ends the program.  A
// refusal (tpl_error_t) names the file, the line and what was expected;
// nothing read is kept, the record stays empty and the file is untouched.
//
// Departures:
// - counts read from the file are allocated as read; here a negative count
//   or one the rest of the file cannot hold refuses the list.
// - a kind above 22 is an internal error after which its block is skipped
//   wrongly, and a letter other than F, N, V leaves the assignment unset;
//   here both refuse the list, naming file and line.
// - a malformed list ends the program through the read error; here it is
//   refused (tpl_lee_tipo_plano answers FALSO with the reason) and the
//   program goes on.
// - a title-block name is read as "at most 8 characters" into its field;
//   here a longer name, or one that is not a valid base name, refuses the
//   list, so that no path built from it reaches another folder.
// - the list is written with "w" over the old one; here through a temporary
//   file of the folder renamed over it.
// - a list holding a value its own reader refuses (a group selection kind
//   outside 0 to 2) was written, and the whole file could no longer be
//   read; here the writer reads its text back first and refuses such a list
//   (said, FALSO), the old file kept.
#pragma once

#include <climits>
#include <cstdint>

#include "planos.h"
#include "plat_base.h"
#include "tplcaj.h"
#include "tplopc.h"

#define TPL_VERSION 42

typedef struct detalle_plano_t {
    char *nombre;                  // owned: file name inside the detail folder
    int16_t en_todos_los_planos;   // CIERTO every sheet of the plan, FALSO only the first
} detalle_plano_t;

typedef struct campo_cajetin_t {
    char *nombre;   // owned
    char *valor;    // owned
} campo_cajetin_t;

typedef struct plano_t {
    int32_t tipo;         // plan kind 0..22
    int32_t periferico;   // device index
    int32_t numDetalles;
    detalle_plano_t *detalles;   // owned
    int16_t dibujar, con_cuadro, con_cosmetica;
    opciones_plano_t u;          // the options of the kind (tplopc.h)
} plano_t;

typedef struct tipo_plano_t {
    int32_t numero;
    plano_t *lista;
    int32_t numCajetines;
    cajetin_plano_t *listaCaj;
    int32_t numCampos;
    campo_cajetin_t *campoCaj;
} tipo_plano_t;

// Why a list was refused: the file, its line (0 for the whole file) and what
// was expected there.
typedef struct tpl_error_t {
    char fichero[VELK_MAX_PATH];
    int32_t linea;
    char motivo[160];
} tpl_error_t;

/* ---------------------------------------------------------------- the file */

// The list's path: carpeta, a separator, the job name (or the extension
// when nombreObra is NULL), a point and the extension; FALSO when it does not fit.
BOOL tpl_nombre_fichero(const char *nombreObra, const char *carpeta, const char *extension, char *ruta);
// Fills tipopl (empty on entry) from the file.  No file: an empty list,
// CIERTO.  A version above 42: the message "#844#", an empty list, CIERTO.  A
// damaged file: FALSO, the list empty, the reason in *error when given.
// The counters (may be NULL) receive the numbers of foundation-load and
// setting-out plans read.
BOOL tpl_lee_tipo_plano(const char *nombreObra, const char *carpeta, const char *extension, tipo_plano_t *tipopl,
                        int32_t numPerifericos, int32_t numTiposPlanoPlanta, int32_t numGrupos, int32_t numPlantas,
                        uint16_t *numPlanosCargas, uint16_t *numPlanosReplanteo, int32_t normaHorm,
                        tpl_error_t *error);
// The same over text in memory (the fuzz target and the tests); nombre names it.
BOOL tpl_lee_tipo_plano_texto(const char *texto, size_t tam, const char *nombre, tipo_plano_t *tipopl,
                              int32_t numPerifericos, int32_t numTiposPlanoPlanta, int32_t numGrupos,
                              int32_t numPlantas, uint16_t *numPlanosCargas, uint16_t *numPlanosReplanteo,
                              int32_t normaHorm, tpl_error_t *error);
// Cleans the list and writes it at version 42 through a temporary file, or
// deletes the file when the list has no plan.  FALSO when it could not be written.
BOOL tpl_graba_tipo_plano(const char *nombreObra, const char *carpeta, const char *extension, tipo_plano_t *tipopl);
// The text of the file version 42 would hold (no clean-up); a new string.
char *tpl_texto_tipo_plano(const tipo_plano_t *tipopl);

/* ---------------------------------------------------------------- freeing and copying */

void tpl_libera_tipo_plano(tipo_plano_t *tipopl);
void tpl_libera_lista_planos(plano_t *lista, int32_t numero);
void tpl_libera_detalles(int32_t numDetalles, detalle_plano_t *detalles);
// Deep copy into an empty record.
void tpl_copia_tipo_plano(const tipo_plano_t *origen, tipo_plano_t *destino);
void tpl_copia_detalles(int32_t numDetalles, const detalle_plano_t *detalles, int32_t *destinoNum,
                        detalle_plano_t **destino);

/* ---------------------------------------------------------------- clean-up and composition order */

// Removes vanished details, gives every device in use an assignment (turning
// a title block whose files vanished into CAJ_NINGUNO) and drops assignments
// of devices no plan uses.
void tpl_depura_tipo_plano(tipo_plano_t *tipopl);
int32_t tpl_num_perifericos_usados(const tipo_plano_t *tipopl);
// Index of the first plan to draw; tipopl->numero (reported) when there is none.
int32_t tpl_primer_plano(const tipo_plano_t *tipopl);
// The first plan after indice whose device no earlier plan to draw uses;
// tipopl->numero when there is none.
int32_t tpl_siguiente_periferico(int32_t indice, const tipo_plano_t *tipopl);
// The 1-based number of plan indice among the plans to draw of its kind
// (floor and setting-out plans count as one kind).
int32_t tpl_numero_plano(int32_t indice, const tipo_plano_t *tipopl);
// The plan with number n of kind tipo; -1 (reported) when there is none.
int32_t tpl_indice_plano_de_tipo(int32_t tipo, int32_t n, const tipo_plano_t *tipopl);
// Index in listaCaj of the device's assignment; 0 (reported) when there is none.
int32_t tpl_indice_cajetin(int32_t periferico, const tipo_plano_t *tipopl);
// Turns a stored range into real numbers from primerGroPl (0 or 1) to numGroPl.
void tpl_normaliza_rango(uint16_t *inic, uint16_t *fin, uint16_t primerGroPl, uint16_t numGroPl);
