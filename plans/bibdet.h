// bibdet.h - what the environment uses of the detail library.
//
// Details are plot files kept in libraries, one sub-folder a library, below
// the detail folder of the plans subsystem, which defines these operations.
// Its chooser asks the environment (lscsm.h) whether a detail is in use
// before deleting it, and tells it after a library changed.
#pragma once

#include <cstddef>
#include <cstdint>

// The detail folder (or the named library's sub-folder), made when missing
// (detalles/biblio.h).
#include "plat_base.h"
BOOL bib_directorio(const char *biblio, char *buf, size_t len, BOOL conDescripcion);
// The detail library dialog (detalles/dgbibdet.h): 1 with "folder/detail.fpl"
// in buffer (at least 260 bytes), 0 when cancelled or accepted without one.
int16_t bib_elige_detalle(char *buffer);
