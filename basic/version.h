// version.h - the program version of the installation.
//
// The version is the first line of \usr\velk\version.ins: six characters,
// two digits, a point, a digit, a point and a lower-case letter ("98.1.c");
// its first four characters are the major version.  Every error-log record
// carries it, so it is read without the tracked-file layer: a file that
// cannot be opened is taken as missing, never as a stop inside a report.
// The texts returned are new strings that the caller frees with cad_libera.
#pragma once

#define VER_MAYOR "98.1"   // the major version, also the default version
#define VER_FICHERO "\\usr\\velk\\version.ins"

// --- version ---
// The version of version.ins, lower-cased; "98.1" when the line has another
// length, and after a warning (#235#) when the file is missing.
char *ver_version_programa(void);
// The same six characters, which must be a version of the major version
// VER_MAYOR (failed checks otherwise); "98.1" after the warning when the
// file is missing.
char *ver_version_corta(void);
