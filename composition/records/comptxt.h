// comptxt.h - the text forms of the composition's records: lines of values,
// each value followed by a tab, every line ended by a bare newline.
//
// Writing goes straight to the caller's stream.  Doubles are written "%lf"
// from magnitude 0.999999 up and "%lg" below, and are read back by the same
// rule.  Reading goes through a reader record (ctxt_t) that takes the rest
// of the caller's stream into memory when it is opened, so that every count
// read from the file can be checked against the lines still left before
// anything is allocated.  A fault never stops the program: the first one is
// kept as a text naming the file and the line ("FICHERO, línea N: ..."), the
// reading functions answer FALSO from then on, and the record readers free
// what they had read.  Closing the reader puts the caller's stream just
// after the last line read.
//
// Rules:
//   - lines end in LF or CR LF; a Ctrl-Z ends the data;
//   - a line holds at most CTXT_MAX_LINEA (4096) characters; a longer one is
//     a read error, never cut;
//   - numbers are read in the "C" form; a double must be finite, a 16-bit
//     field within its range.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "plat_base.h"

#define CTXT_MAX_LINEA 4096

struct ctxt_t {
    FILE *fichero;
    std::string nombre;          // the file's name, for the error text
    std::string datos;           // the rest of the stream from where it stood
    long inicio;                 // the stream's position when opened (-1 not seekable)
    size_t pos;                  // next byte of datos
    uint32_t linea;              // number of the last line read (1 = first)
    uint32_t lineas_restantes;   // lines still left in datos
    std::string error;           // empty while no fault was found
    bool comas;                  // commas part values too (the drawings' list); off when opened
};

// --- reading ---
// Takes the rest of the stream; FALSO (with the error set) when it cannot be read.
BOOL ctxt_abre(ctxt_t *t, FILE *fichero, const char *nombre);
// Puts the stream after the last line read.
void ctxt_cierra(ctxt_t *t);
// Records the first fault, naming the file and the current line; answers FALSO.
BOOL ctxt_falla(ctxt_t *t, const char *motivo);
BOOL ctxt_hay_error(const ctxt_t *t);
// The next whole line (line end taken off); FALSO at the end of the data or
// past CTXT_MAX_LINEA characters.
BOOL ctxt_lee_linea(ctxt_t *t, std::string *linea);
// The values of the next line, split at tabs and blanks; FALSO when the line
// holds fewer than minimo.
BOOL ctxt_lee_valores(ctxt_t *t, std::vector<std::string> *valores, size_t minimo);
// A number of the next line alone.
BOOL ctxt_lee_ushort(ctxt_t *t, uint16_t *valor);
BOOL ctxt_lee_short(ctxt_t *t, int16_t *valor);
BOOL ctxt_lee_ulong(ctxt_t *t, uint32_t *valor);
BOOL ctxt_lee_double(ctxt_t *t, double *valor);
// Conversions of one value; FALSO with the fault recorded.
BOOL ctxt_a_double(ctxt_t *t, const std::string &texto, double *valor);
BOOL ctxt_a_long(ctxt_t *t, const std::string &texto, long long minimo, long long maximo,
                 long long *valor);
// FALSO (fault recorded) when fewer than n lines are left.
BOOL ctxt_quedan_lineas(ctxt_t *t, uint64_t n);

// --- writing (value and tab; ctxt_fin_linea the bare newline) ---
void ctxt_graba_double(FILE *f, double valor);
void ctxt_graba_ushort(FILE *f, uint16_t valor);
void ctxt_graba_short(FILE *f, int16_t valor);
void ctxt_graba_ulong(FILE *f, uint32_t valor);
void ctxt_graba_cadena(FILE *f, const char *valor);   // the text as it is, then the tab
void ctxt_fin_linea(FILE *f);
// Ends the write of a whole file made at temporal: flushed to the disk,
// closed, then (when gancho, a test's stop, lets it go on) renamed over
// final_.  FALSO, with the temporary removed where it was not stopped,
// when any step fails: the old final_ stays as it was.
BOOL ctxt_cierra_sustituyendo(FILE *f, const char *temporal, const char *final_,
                              BOOL (*gancho)(const char *temporal));
// A name line as the reader takes it back: the name, its tab, the newline.
void ctxt_graba_nombre(FILE *f, const char *valor);
// The name of a name line: the whole line less one trailing tab.
BOOL ctxt_lee_nombre(ctxt_t *t, std::string *nombre);
