// velkfcmp.h - two small file services of the composition directory:
// comparing two files byte for byte and deleting the files of a folder
// that have one extension.  Paths are the suite's (mapped by
// vdir_ruta_sistema); extensions are matched without regard to case.
#pragma once

#include "plat_base.h"

// CIERTO when both files exist, can be read and hold the same bytes.
BOOL fich_compara(const char *fichero1, const char *fichero2);
// Deletes every file of the folder whose extension is ext (without its
// point; "" the files without one); never a folder, never a file of
// another extension.  The number of files deleted.
int vdir_borra_extension(const char *directorio, const char *ext);
