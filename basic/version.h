// version.h - the program version of the installation.
//
// The version is the first line of \usr\velk\version.ins: six characters,
// two digits, a point, a digit, a point and a lower-case letter ("98.1.c");
// its first four characters are the major version.  The text returned is a
// new string that the caller frees with cad_libera.
#pragma once

#define VER_MAYOR "98.1"   // the major version, also the default version

// --- version ---
// The version of version.ins, lower-cased; "98.1" when the line has another
// length, and after a warning when the file is missing.
char *ver_version_programa(void);
