// pretarch.h - the prestressed options of the old options archive, as the
// column subsystem provides them to the job options.
//
// Declared here for its callers; the column subsystem defines it.
//   pret_lee_archivo_antiguo: opens the old options archive
//   /usr/VELK/ARCHIVO/ARCHIVO.DAT (or uses the one already open), selects
//   its record "OPCION  " and fills the prestressed record (steel
//   strengths, the stirrup steel nearest to the stored strength, the
//   nearest stirrup diameter, spacing, families); FALSO when the archive or
//   the record is absent, the record then unchanged.
#pragma once

#include "plat_base.h"

struct pretensadas_t;

BOOL pret_lee_archivo_antiguo(struct pretensadas_t *pretensadas);
