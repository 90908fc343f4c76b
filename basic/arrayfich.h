// arrayfich.h - typed arrays stored whole in binary and text data files
// and in the records of indexed files.
//
// An array is written at the current place of a file the caller opened
// (velkbin.h for binary data files, velktxt.h for text data files), or at
// the cursor of a data buffer of an indexed file (idxdatos.h), and read back
// from there.  The form carries no version of its own: the version of
// the enclosing file tells the caller what to read.
//
// Binary form: the count as bin_graba_ulong writes it (a type letter 'u'
// before it in a debug-mode file; bits for elem_BIT, elements otherwise),
// then the elements in index order, each exactly as held in memory (little
// endian; elem_BIT the packed bytes), with no letters and independent of the
// array's rows.  Strings go as bin_graba_cadena_opcional writes them (a
// presence byte, then the string); pointer arrays as the caller's writer
// gives each element.  Text form: the count on a line ("%lu\t"), then one
// entry per element (one word line "1" / "0" per bit).
//
// Indexed-record form (in a data buffer): the count as idx_graba_ulong
// writes it (4 bytes; bits for elem_BIT), then per element the buffer's own
// typed value: a BOOL byte per bit, one byte for elem_BYTE, elem_U_CHAR and
// elem_CHAR, a BOOL byte for elem_BOOL, 2 bytes for the shorts, 4 for the
// longs, 8 for a double, two or three doubles for a point, a string as a
// 16-bit length and its characters; pointer arrays as the caller's writer
// gives each element.  An elem_U_SHORT array [1, 2, 515] is
//     03 00 00 00  01 00  02 00  03 02
// A count the buffer cannot hold is the buffer's failed check of a read
// past its data, and nothing is read.
//
// Strings in the text form are whole lines of fewer than 2048 characters
// (TAM_BUFFER), and read back as such.  An array holding a string that a
// line cannot carry (one with a line feed, or of 2048 characters or more)
// has no text form: the write fails its check before anything is written.
// A NULL string has no text form either: it is a failed check and is
// written empty, keeping the count and the lines in step.
//
// Reading appends: the elements already in the array are kept and the ones
// read follow them (an elem_BIT array must be empty).  A stored count of 0
// leaves the array untouched.  Strings read belong to the array; pointer
// elements are whatever the caller's reader returns.  Every count is checked
// against what the file still holds before anything is allocated or read
// (each element form takes at least one byte, a text entry at least one
// character); a count beyond it, or one that would take the array past 2^32
// elements, is a read error that stops the program naming the file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "idxdatos.h"
#include "plat_base.h"

// Element forms of pointer arrays, given by the caller.
typedef void (*arr_graba_datos_t)(FILE *fichero, void *elemento);
typedef void *(*arr_lee_datos_t)(FILE *fichero);
typedef void (*arr_graba_datos_idx_t)(idx_datos_t *buffer, void *elemento);
typedef void *(*arr_lee_datos_idx_t)(idx_datos_t *buffer);

// --- generic forms (tipo must be the array's element type) ---
// Scalars and plain points only (not pointers, strings or points with data).
void arr_GrabarBinTipo(array_t *array, FILE *fichero, uint32_t tipo);
void arr_LeerBinTipo(array_t *array, FILE *fichero, uint32_t tipo);
// Scalars, bits, strings and plain points.
void arr_GrabarTxtTipo(array_t *array, FILE *fichero, uint32_t tipo);
void arr_LeerTxtTipo(array_t *array, FILE *fichero, uint32_t tipo);
// The types of the text form, in a record of an indexed file.
void arr_GrabarIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo);
void arr_LeerIdxTipo(array_t *array, idx_datos_t *buffer, uint32_t tipo);

// --- points with data (elem_PUNTO2DX), binary: u32 count (bin_graba_ulong),
// then per point x and y (bin_graba_double) and what graba_datos writes of
// its data pointer.  The reader appends the points, each with the pointer
// lee_datos(fichero) answers; a count the file cannot hold (16 bytes a
// point at least) stops the read naming the file.  Neither runs on an
// array being walked. ---
void arr_GrabarPunto2DX(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos);
void arr_LeerPunto2DX(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos);

// --- typed members, binary ---
void arr_LeerBOOL(array_t *array, FILE *fichero);
void arr_GrabarBOOL(array_t *array, FILE *fichero);
void arr_LeerUShort(array_t *array, FILE *fichero);
void arr_GrabarUShort(array_t *array, FILE *fichero);
void arr_LeerDouble(array_t *array, FILE *fichero);
void arr_GrabarDouble(array_t *array, FILE *fichero);
void arr_LeerPunto2D(array_t *array, FILE *fichero);
void arr_GrabarPunto2D(array_t *array, FILE *fichero);
void arr_LeerPunto3D(array_t *array, FILE *fichero);

// --- typed members, text ---
void arr_LeerTxtBOOL(array_t *array, FILE *fichero);
void arr_GrabarTxtBOOL(array_t *array, FILE *fichero);
void arr_LeerTxtUShort(array_t *array, FILE *fichero);
void arr_GrabarTxtUShort(array_t *array, FILE *fichero);
void arr_LeerTxtCADENA(array_t *array, FILE *fichero);
void arr_GrabarTxtCADENA(array_t *array, FILE *fichero);
void arr_LeerTxtPunto2D(array_t *array, FILE *fichero);
void arr_GrabarTxtPunto2D(array_t *array, FILE *fichero);
void arr_GrabarTxtPunto3D(array_t *array, FILE *fichero);

// --- typed members, indexed record ---
void arr_LeerIdxPunto2D(array_t *array, idx_datos_t *buffer);
void arr_GrabarIdxPunto2D(array_t *array, idx_datos_t *buffer);

// --- string arrays, binary (a NULL element stays NULL) ---
void arr_GrabarCADENA(array_t *array, FILE *fichero);
void arr_LeerCADENA(array_t *array, FILE *fichero);

// --- pointer arrays: the count, then graba_datos(fichero, elemento) for
// every element in index order / lee_datos(fichero) for every new one ---
void arr_GrabarPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos);
void arr_LeerPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos);
void arr_GrabarTxtPunteros(array_t *array, FILE *fichero, arr_graba_datos_t graba_datos);
void arr_LeerTxtPunteros(array_t *array, FILE *fichero, arr_lee_datos_t lee_datos);
void arr_GrabarIdxPunteros(array_t *array, idx_datos_t *buffer, arr_graba_datos_idx_t graba_datos);
void arr_LeerIdxPunteros(array_t *array, idx_datos_t *buffer, arr_lee_datos_idx_t lee_datos);
