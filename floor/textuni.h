// textuni.h - the one-way floor texts and the names of language files.
//
// The floor program reads short user texts by number from a text file of
// its own, "\USR\VELK\BRALDEN\" + base + language suffix + ".MSG" (base "UNI":
// UNISP.MSG in Spanish).  Opening the file indexes it; a text is read from
// the file when it is asked for, and a text marked /C is read once and kept.
//
// The text file, line by line (lines of at most 189 characters are read
// whole; longer ones are cut there):
//   ;...             comment
//   .                (alone) end of the index: nothing after it is read
//   .p<n> / .P<n>    the following declarations belong to section n (1 at start)
//   .<n> [/C] [/P<digits>]
//                    declares text n; the text is the next line of the file.
//                    /C keeps the text after its first reading; /P lists the
//                    program kinds it applies to besides section n's.
//   anything else    a text line (skipped while indexing)
// A declaration applies when its section is the program kind or its /P list
// holds the kind's digit; a later one of the same number replaces it.
// Program kinds from progEje: modes 1 and 5 -> 1 (200 texts), 2 -> 2 (85),
// 3 and 4 -> 3 (55).
//
// Module state: the open file, the number of slots, and per slot its kind
// (0 none, 1 read on every request, 2 read once and kept, 255 kept) with its
// file position or its kept copy.  tu_cierra frees every kept copy.
//
// Departures from the design this module follows:
//   - a declared number outside 1..slots is warned about and skipped (the
//     design asserts and writes past the arrays);
//   - file positions and kept copies are held apart (the design kept the
//     copy's pointer in the 32-bit position slot, which cuts a 64-bit one);
//   - text numbers 1..slots can all be read (the design's check stopped one
//     short of the last slot it let the file declare);
//   - long lines, texts and parameters are read whole and cut to their
//     buffers; only a real line end (CR LF, LF, Ctrl-Z) is dropped, never a
//     text's last character, and an empty read indexes nothing before the
//     buffer (the design dropped the last character whatever it was);
//   - idi_nombre_fichero and tu_mensaje_vprintf take the size of their
//     buffer and cut to it;
//   - tu_aviso and tu_aviso_n take a NULL progress record (the design
//     asserts it is given, yet the floor loader always hands the floor
//     reader none, so every repair warning outside floor entry stopped on
//     the assertion): the record is not written to, the warning is shown.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include "plat_base.h"

struct progreso_t;

#define TU_NOMBRE_UNI "UNI"                                // base name of the floor program's file
#define TU_CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"      // the floor-entry catalog
#define TU_MAX_LINEA 189                                   // longest line of the file read
#define TU_MAX_TEXTO 119                                   // longest text handed out
#define IDI_MAX_RUTA 64                                    // room for any name idi_ builds

// --- the text file ---
// Opens and indexes the text file of base nombre in the language of index
// idioma (0 SP, 1 FR, ..., as idi_sufijo) for the current program mode;
// closes the file open before.
void tu_carga(const char *nombre, int idioma);
void tu_abre(const char *nombre, int idioma);
// Text n: "" for a text not declared (with the warning "Falta texto %d").
// A text read on every request lives in one buffer until the next call.
const char *tu_texto(int n);
void tu_cierra(void);
int16_t tu_num_textos(void);            // slots for the current program kind (0: none open)

// --- catalog keys and messages ---
const char *tu_clave_mensaje(int ind);  // "#ind#", in one static buffer
// The keys of formato expanded, the result formatted with the arguments into
// extra + length characters and its keys expanded again; msg_libera frees it.
char *tu_mensaje_vprintf(const char *formato, size_t extra, va_list argumentos);
char *tu_mensaje_printf(const char *formato, size_t extra, ...);
// The internal warning "%s: %s" with catalog text 983 and the formatted text.
void tu_aviso(struct progreso_t *progreso, const char *formato, ...);
void tu_aviso_n(struct progreso_t *progreso, const char *formato, size_t extra, ...);

// --- language file names ---
// "\USR\VELK\BRALDEN\" nombre suffix "." ext into ruta (tamanyo bytes, cut to
// fit); nombre of at most 6 characters, ext of at most 3.
void idi_nombre_fichero(const char *nombre, const char *ext, int idioma, char *ruta, size_t tamanyo);
const char *idi_sufijo(int indice);     // "SP", "FR", ... for language index 0..7; NULL outside
