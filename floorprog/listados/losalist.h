// losalist.h - the slab results listings of the listings box: the floor's
// slab results per alignment, per mesh, and per alignment under the job's
// concrete code.
//
// The results are read through the slab results reader (ldib.h) from the
// job's slab files LS.*: for each mesh of the floor's group, every 'H' then
// 'V' alignment with the number of its calculated nodes and the largest
// lower and upper reinforcement quantity (cm2/m) over them; the mesh form
// gives those largest values per direction over the whole mesh.  The
// listing is written into a work file of the run (lsttrab.h), shown in the
// listing box with "\USR\VELK\BRALDEN\<job>.lla" (".llm" for meshes) as
// its print name, and deleted.  Texts: the listings catalog, 135 to 142.
//
// A damaged or missing result file is reported by the reader; nothing is
// listed and the caller goes on.  The files are closed after each listing.
//
// losalist_registra fills the listings' slots of these three listings and
// of the completeness of the results (oplserv.h), keeping the others.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct listado_t;
struct obra_t;
struct planta_uni_t;

#define LOSALIST_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"
#define LOSALIST_PREFIJO "LL"

enum { LOSALIST_ALINEACIONES = 0, LOSALIST_MALLAS = 1, LOSALIST_ALINEACIONES_NORMA = 2 };

// The three listings of the floor's group (the slots' form: the floor).
void losalist_listado_alineaciones(void *planta);
void losalist_listado_mallas(void *planta);
void losalist_listado_alineaciones_norma(void *planta);
// The job's slab result files are all there.
BOOL losalist_resultados_completos(const struct obra_t *obra);
void losalist_registra(void);

// One listing of group grupo into listado; FALSO when the result files
// could not be opened (nothing written then).
BOOL losalist_escribe(int forma, uint16_t grupo, const struct obra_t *obra, struct listado_t *listado);
