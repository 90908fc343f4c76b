// velkfcmp.h - a small file service of the composition directory: deleting
// the files of a folder that have one extension (comparing two files is
// velkfile.h's fich_compara).  Paths are the suite's (mapped by
// vdir_ruta_sistema); extensions are matched without regard to case.
#pragma once

#include "plat_base.h"

// Deletes every file of the folder whose extension is ext (without its
// point; "" the files without one); never a folder, never a file of
// another extension.  The number of files deleted.
int vdir_borra_extension(const char *directorio, const char *ext);
