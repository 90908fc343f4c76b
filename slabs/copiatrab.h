// copiatrab.h - the working copy of a stored file changed in place.
//
// A file opened to be read and changed keeps its bytes until the changes of
// that opening are whole: at its first change its stream moves to a working
// copy beside it (the name's last character made '$': MA001.ALO ->
// MA001.AL$), every later write goes to the copy, and on closing the copy
// replaces the file by rename, or is removed and the file stays as it was.
// A stop half way loses the changes of that opening, never the file.
//
// Records: none; the caller owns both streams.  Paths are the suite's paths.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "plat_base.h"

// The working copy's path of ruta.
std::string copiatrab_ruta(const std::string &ruta);
// A new working copy of ruta holding the first longitud bytes of origen (read
// from its start); its stream, or NULL with no copy left behind.  origen
// stays open: the caller closes it once it has the copy.
FILE *copiatrab_crea(FILE *origen, uint32_t longitud, const std::string &ruta);
// Closes the working copy and puts it in ruta's place unless fallo (a write
// that failed) or its flush, close or rename fails; CIERTO when the file now
// holds the copy, FALSO when it stays as it was (the copy removed).
BOOL copiatrab_cierra(FILE *copia, const std::string &ruta, BOOL fallo);
