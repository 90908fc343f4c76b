// velktime.h - dates and times as the suite shows and logs them.
//
// Times are seconds since 1970, shown in local time with the suite's own
// Spanish day and month abbreviations ("Jue  1 Ene 1998   9:05").  The text
// of tiempo_texto_fecha lives in one static buffer that the next call
// overwrites; the date and time texts of tiempo_fecha_hora are new heap
// strings that the caller frees with cad_libera.  File dates are read through
// the suite's drive (plat_unidad.h), so suite paths are given here.
#pragma once

#include <ctime>
#include "plat_base.h"

#define TAM_TEXTO_FECHA 24   // static buffer of tiempo_texto_fecha

// --- dates and times ---
// "%s %2d %s %d  %2d:%02d": day, day of month, month, year, hour, minute.  A
// time that cannot be converted ends the program (message 1214, exit code 1).
const char *tiempo_texto_fecha(const time_t *t);
// Today's local date "dd/mm/yy" and time "hh:mm AM" as new strings; either
// pointer may be NULL, and that text is then not made.
void tiempo_fecha_hora(char **fecha, char **hora);

// --- file dates ---
// Modification time of a suite path, or -1 when it cannot be read.
long tiempo_fecha_fichero(const char *nombre);
// The same; with avisar, a time that cannot be read is first warned about
// ("No existe el fichero ...").
long tiempo_fecha_fichero_avisa(const char *nombre, BOOL avisar);
long tiempo_fecha_fichero_aviso(const char *nombre);   // always warns
