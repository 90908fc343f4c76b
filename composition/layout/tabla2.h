// tabla2.h - one table of a composition: its width and the plot files of
// its head, its foot, the separator between the row blocks of two drawings
// and the closing piece of a block without foot.
//
// Records: tabla2_crea / tabla2_libera; the table owns its two names and
// its two multifpl_t (head and foot pieces).  Measures in sheet units (cm).
//
// Text form (values each followed by a tab):
//     anchura  nc  h1 .. hnc  medida_auxiliar  altura_separador  np  h1 .. hnp  altura_cierre
//     nc head-piece names, one a line
//     fichero_separador
//     fichero_cierre
//     np foot-piece names, one a line
//
// Departures, each a fault mended:
//   - the names were read into 150 characters: they are read whole (up to
//     4096), so a long path never names another file;
//   - a piece count of 0 or one beyond the file (assertions, and a stop on
//     a damaged file) is a read error naming the file and the line, and the
//     table is left as it was;
//   - tabla2_altura asserted rows in the table data: without rows the block
//     is 0 high.
#pragma once

#include <cstdio>

#include "comptxt.h"
#include "datotabl.h"
#include "multifpl.h"
#include "plat_base.h"

struct tabla2_t {
    double anchura;
    multifpl_t *cabecera;        // head pieces drawn above the rows
    double medida_auxiliar;      // stored and compared, not used by the layout
    double altura_separador;     // between the row blocks of two drawings
    multifpl_t *pie;             // foot pieces
    double altura_cierre;        // under a block that has no foot
    char *fichero_separador;     // owned, or NULL
    char *fichero_cierre;        // owned, or NULL
};

// --- records ---
tabla2_t *tabla2_crea(void);   // all 0, no names, two empty piece lists
void tabla2_libera(tabla2_t **tabla);
void tabla2_copia(tabla2_t *destino, const tabla2_t *origen);
// Measures exactly equal and both piece lists equal (heights; names not compared).
BOOL tabla2_iguales(const tabla2_t *t1, const tabla2_t *t2);

// --- heights of a drawing's block of rows ---
// The heights of the head (foot) pieces the table data names; an index past
// the list adds nothing.
double tabla2_altura_cabecera(const tabla2_t *tabla, const datotabl_t *datos);
double tabla2_altura_pie(const tabla2_t *tabla, const datotabl_t *datos);
// Its rows, its head pieces and its foot pieces (con_pie) or the closing piece.
double tabla2_altura(const tabla2_t *tabla, const datotabl_t *datos, BOOL con_pie);

// --- text form ---
void tabla2_graba(const tabla2_t *tabla, FILE *fichero);
// FALSO (t->error set) on a read error, the table as it was.
BOOL tabla2_lee(tabla2_t *tabla, ctxt_t *t);
