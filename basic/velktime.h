// velktime.h - dates and times as the suite shows and logs them.
//
// Times are seconds since 1970, shown in local time with the suite's own
// Spanish day and month abbreviations ("Jue  1 Ene 1998   9:05").  The text
// of tiempo_texto_fecha lives in one static buffer that the next call
// overwrites; nothing here is to be freed by the caller.
#pragma once

#include <ctime>

// --- dates and times ---
// "%s %2d %s %d  %2d:%02d": day, day of month, month, year, hour, minute.  A
// time that cannot be converted ends the program (exit code 1).
const char *tiempo_texto_fecha(const time_t *t);

// --- file dates ---
// Modification time of a suite path, or -1 when it cannot be read.
long tiempo_fecha_fichero(const char *nombre);
