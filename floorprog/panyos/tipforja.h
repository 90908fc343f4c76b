// tipforja.h - the one-way floor type dialog: one .TFO floor type shown,
// created, edited or copied, its values kept consistent as the user types,
// its joist table kept sorted, and the type written as version 3.
//
// The type being edited is a tipforja_t; the rules of the dialog's items
// work on it, so the dialog (record 10 of the floor mode's resources) only
// shows and reads its values.  Lengths are whole centimetres, dead weights
// t/m2, the volume m3/m2, capacities the table's internal moment units.
//
// Items of dialog 10: 3 title, 5 alto, 7 ancho, 9 capa, 11 entre, 13 15 17
// mins for 1, 2, 3 joists, 18 the joist table (name, capacity x1, x2, x3),
// 19 add and 20 delete a joist type, 22 to 25 the radio buttons of tipo 1
// to 4, 26 to 28 captions of columns 1 to 3, 32 33 34 pps for 1, 2, 3
// joists, 35 unit of the weights, 37 valor_v2, 40 volume, 42 43 the unit
// captions of column 1 in each unit system.
//
// File written (one value a line, CR LF): "@3", title, volume ("%f"),
// tipo, ancho, entre, mins x3, pps x3 ("%g"), alto, capa, valor_v2, the
// joist count, then per joist type its name and its three capacities.
//
// Departures, each a fault mended:
//   - the type was saved by rewinding the open file and writing over it, so
//     a shorter type left old lines after its end; here the file is replaced
//     whole through a temporary file (crash-safe), and a write that fails
//     is reported and the save answers FALSO (the dialog stays open);
//   - the dialog takes the paths of the files, not open streams, since a
//     whole replacement needs the name;
//   - capacities are shown and typed in internal units (the moment unit of
//     the unit systems is not among the conversions of the suite yet);
//   - a size beyond an int was cast out of range, and sizes near it
//     overflowed when the type was prepared; here a size (width, spacing,
//     minimum widths, depth, topping) beyond 100000 cm stops the read
//     there, as any value it cannot read does.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define TIPFORJA_MAX_VIGUETAS 50     // rows of the table
#define TIPFORJA_MAX_DIALOGO 49      // joist types the dialog lets the user have
#define TIPFORJA_TAM_NOMBRE 13       // a joist type's name: 12 characters
#define TIPFORJA_TAM_TITULO 80       // the title: 79 characters

typedef struct tipforja_vigueta_t {
    char nombre[TIPFORJA_TAM_NOMBRE];
    int32_t momento[3];              // single, double, triple; 0 empty
} tipforja_vigueta_t;

typedef struct tipforja_t {
    int16_t cambiado;                // a table cell changed since the last sort
    int linea;                       // current line of the table
    int NumViguetas;
    int columna;                     // current column (0 name, 1..3 capacities)
    int tipo;                        // 1..4
    int ancho, entre, capa, alto;    // cm
    int mins[3];                     // cm
    int valor_v2;
    double pps[3];                   // t/m2
    double volumen;                  // m3/m2
    char titulo[TIPFORJA_TAM_TITULO];
    tipforja_vigueta_t viguetas[TIPFORJA_MAX_VIGUETAS];
} tipforja_t;

/* ---------------------------------------------------------------- the type */

void tipforja_inicia(tipforja_t *t);                  // the new type: title "?", tipo 2
// Reads a .TFO file into t; stops quietly at the first value it cannot read
// (a size beyond 100000 cm among them).
void tipforja_lee(FILE *f, tipforja_t *t);
// Sorts, drops the trailing empty joist types and normalises the sizes;
// FALSO when a dead weight is below the weight the geometry implies.
BOOL tipforja_prepara_grabacion(tipforja_t *t);
// Writes t as version 3 over the file ruta (crash-safe); FALSO, reported,
// when it cannot be written.
BOOL tipforja_graba(const tipforja_t *t, const char *ruta);

/* ---------------------------------------------------------------- the items' rules */

void tipforja_pon_alto(tipforja_t *t, int v);
void tipforja_pon_ancho(tipforja_t *t, int v);
void tipforja_pon_capa(tipforja_t *t, int v);
void tipforja_pon_entre(tipforja_t *t, int v);
void tipforja_pon_mins(tipforja_t *t, int k, int v);   // k 0..2
void tipforja_pon_pps(tipforja_t *t, int k, double v, BOOL segundo_sistema);
void tipforja_pon_valor_v2(tipforja_t *t, int v);
void tipforja_pon_volumen(tipforja_t *t, double v);
// The rib widths within the joist width, the dead weights and the volume
// raised to what the geometry implies.
void tipforja_consistencia(tipforja_t *t);
// The minimum dead weights w[0..2] of 1, 2 and 3 joists.
void tipforja_pesos_minimos(const tipforja_t *t, double w[3]);

/* ---------------------------------------------------------------- the joist table */

// A capacity typed in column col (1..3) of line lin; FALSO when out of range.
BOOL tipforja_pon_momento(tipforja_t *t, int lin, int col, int32_t valor);
// The current line moved to its place in the order; the current line follows.
void tipforja_ordena(tipforja_t *t);
BOOL tipforja_anyade(tipforja_t *t);                  // a new line "?" at the end
void tipforja_borra(tipforja_t *t);                   // the current line

/* ---------------------------------------------------------------- the dialog */

// modo 0 edits entrada into salida (the same path when editing), 1 creates
// a new type into salida, 2 shows entrada only.  CIERTO when confirmed.
BOOL tipforja_dialogo(const char *entrada, const char *salida, int modo);
