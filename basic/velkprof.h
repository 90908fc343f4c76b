// velkprof.h - profile files: sections, keys and values in INI form.
//
// A profile file is a text file of lines:
//   [Seccion]        a header: the name runs from '[' to the first ']'
//   ; texto          a comment
//   clave=valor      a key line: the key is all the text before the first
//                    '=' (blanks included), the value all the text after it
// Section names and keys are compared ignoring case.  Any other line is kept
// as it stands.  A new key goes at the end of its section: before the first
// empty line or the next header found after the section's header.
//
// Lines are read in pieces of at most PROF_TAM_LINEA - 1 characters; the
// pieces that continue a longer line are copied as they are and never taken
// for headers or keys, and a value read is the part of it in the first piece.
// Readers take CR LF and LF line ends; a rewrite writes CR LF.
//
// A rewrite (prof_graba_cadena) copies the file into a temporary file of the
// same folder with the key set, puts it on disk and renames it over the old
// one: a crash at any moment leaves the old file or the new one, whole.
//
// State: one current profile file stream opened by prof_abre (closed by
// prof_cierra or the next prof_abre), and the file and section names of the
// _actual calls, set once by prof_pon_fichero and prof_pon_seccion.
#pragma once

#include "plat_base.h"

#define PROF_TAM_LINEA 255        // line buffer, terminator included
#define PROF_TAM_SECCION 256      // section name of the _actual calls
#define PROF_TAM_ENTERO 20        // text of an integer value written

// --- the current profile file ---
// Closes the current file; when nombre exists opens it (tracked, with modo)
// as the current one and answers CIERTO, otherwise leaves none.
BOOL prof_abre(const char *nombre, const char *modo);
void prof_cierra(void);

// --- values ---
// The value of clave in seccion as atoi reads it; defecto when the file, the
// section or the key is missing.
int prof_lee_entero(const char *seccion, const char *clave, int defecto, const char *fichero);
// Copies the value (or defecto) into buffer, at most longitud - 1 characters
// and always terminated.  fichero NULL reads the current file from its start.
// clave NULL lists the section's keys instead: each one that fits is copied
// with its terminating zero, one after another (a buffer that gets none holds
// a single newline); returns how many were listed, and 0 for a value.
int prof_lee_cadena(const char *seccion, const char *clave, const char *defecto, char *buffer,
                    int longitud, const char *fichero);
// Sets clave=valor in seccion, creating the file and the section when needed.
BOOL prof_graba_cadena(const char *seccion, const char *clave, const char *valor,
                       const char *fichero);

// --- current file and section of the _actual calls ---
void prof_pon_fichero(const char *fichero);
void prof_pon_seccion(const char *seccion);
void prof_graba_int_actual(const char *clave, int valor);   // written "%d"
int prof_lee_int_actual(const char *clave, int defecto);
