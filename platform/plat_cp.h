// plat_cp.h - code pages at the boundary with the Linux system.
//
// Inside the programs texts are kept in the OEM code page (850); the original
// system's windows and file names used the ANSI code page (1252).  Linux file
// names and the display use UTF-8.  Bytes that have no place in the target
// (a control byte of 1252, an invalid UTF-8 sequence, a character that 850
// lacks) become PLAT_CP_SUSTITUTO; no conversion ever fails or overruns.
#pragma once

#include "plat_base.h"

#define PLAT_CP_SUSTITUTO '?'

// Each returns the length written (without terminator); the output is cut at a
// character boundary when it does not fit, and always terminated when tam > 0.
size_t plat_oem_a_utf8(const char *oem, char *dest, size_t tam);
size_t plat_utf8_a_oem(const char *utf8, char *dest, size_t tam);
size_t plat_ansi_a_utf8(const char *ansi, char *dest, size_t tam);
size_t plat_utf8_a_ansi(const char *utf8, char *dest, size_t tam);

// One byte between the two single-byte code pages (the system's own mapping;
// OEM to ANSI gives the nearest ANSI character to the line, block and few
// other OEM characters that ANSI lacks, so that no screen text shows a '?').
unsigned char plat_oem_a_ansi(unsigned char c);
unsigned char plat_ansi_a_oem(unsigned char c);
