// velkdgen.h - typed generic pointers.
//
// An untyped datum handed from one part of the suite to another, to come back
// later (the datum of a callback, of a command's receiver, of a dialog, of a
// timer), travels as a dgen_t: the pointer and the text of its declared type,
// written as a pointer declaration ("struct limites_t *": "struct", a blank,
// the tag, a blank, the star).  The receiver names the type it expects every
// time it takes the pointer out; the texts are compared byte for byte, and a
// type text never contains "void".
//
// Ownership: the record and its copy of the type text belong to whoever
// created it (dgen_crea) and are freed by it (dgen_libera); the datum is
// never owned nor freed here.
//
// A type that does not match is never handed out as the wrong record: the
// mismatch is reported as an internal error and the program ends with exit
// code 4, whatever the answer to the report.
#pragma once

#include "plat_base.h"

typedef struct dgen_t {
    char *tipo;    // the type text, a heap string owned by the record
    void *datos;   // the datum; not owned
} dgen_t;

// --- creation and release ---
// A new record for datos (may be NULL) of the type text tipo, which is copied.
dgen_t *dgen_crea(void *datos, const char *tipo);
// Frees the record and its type text, not the datum; *datos_generales becomes NULL.
void dgen_libera(dgen_t **datos_generales);

// --- access ---
// The datum, when tipo is exactly the record's type text; otherwise the
// program ends (exit code 4) after the report.
void *dgen_datos(const dgen_t *datos_generales, const char *tipo);
