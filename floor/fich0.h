// fich0.h - small building blocks of the floor-group file and of the side
// files of the floor program: counted pointer arrays written element by
// element, point lists, texts without terminator, opens that tolerate a
// missing file, copies that keep the source's date, short file names and
// paths in the optional work folder.
//
// Counted array block (little-endian):
//     offset  size  field
//     0       2     count    uint16, number of elements (0 when absent)
//     2       2     present  uint16, 1 when the array exists, 0 when absent
//     4       ...   count elements, each written by the caller's writer
// An absent array is 0 0; an existing empty one 0 1.
//
// Point list block: uint16 count, then count points of two doubles x, y.
//
// Safe names: at most 8 characters; a character outside
// "A..Z a..z 0..9 $&#~%'()-_@^{}!" is kept with its bit 7 set.
//
// Work folder: the value of VOXU, read once (fich0_lee_entorno, or the
// first call that needs it), put straight before temporary file names.
//
// Departures, each a fault mended:
//   - a count whose "present" is 0, or a count beyond the bytes the file
//     still holds, is a damaged file: the read error that names it (exit
//     code 4), never a misread array;
//   - fich0_nombre_fichero cuts its name within its 16 bytes (numbers from
//     1,000, long suffixes) instead of writing past them;
//   - fich0_ruta_temporal takes the size of its buffer and cuts within it;
//   - fich0_copia_fichero writes through a temporary file renamed over the
//     target, so a failed copy never leaves a half-written target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"

// Element writer and reader of a counted array; `formato` is passed through.
typedef void (*fich0_graba_elemento_t)(void *elemento, FILE *fichero, uint16_t formato);
typedef void *(*fich0_lee_elemento_t)(FILE *fichero, uint16_t formato, void *datos);

// ---- counted arrays and point lists
void fich0_graba_array(fich0_graba_elemento_t escribe_elemento, array_t *array, FILE *fichero,
                       uint16_t formato);
// NULL for an absent array; otherwise a new pointer array of the elements
// read.  An element reader returning NULL frees what was built: NULL.
array_t *fich0_lee_array(fich0_lee_elemento_t lee_elemento, FILE *fichero, uint16_t formato, void *datos);
// A list of punto_t records.
void fich0_graba_lista_puntos(const lista_t *lista, FILE *fichero);
lista_t *fich0_lee_lista_puntos(FILE *fichero);   // new list of new points

// ---- texts and files
void fich0_graba_texto(const char *texto, FILE *fichero);   // no terminator; not empty
FILE *fich0_abre_si_existe(const char *nombre, const char *modo);   // NULL when missing
void fich0_copia_fichero(const char *origen, const char *destino);  // failure ends (code 4)

// ---- names and paths
// At most 8 safe characters of texto into destino (9 bytes); NULL for an empty text.
char *fich0_nombre_seguro(const char *texto, char *destino);
// Safe name, "%02u" of numero (when the name is not empty and numero is not
// 0), sufijo; one static buffer of 16 bytes, overwritten by the next call.
char *fich0_nombre_fichero(const char *texto, uint16_t numero, const char *sufijo);
// Work-folder path of a temporary file into ruta (tam bytes, cut within them).
char *fich0_ruta_temporal(const char *nombre, char *ruta, size_t tam);
// Reads VOXU again (start-up, and tests that change it).
void fich0_lee_entorno(void);
