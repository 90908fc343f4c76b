// losalist.h - the slab results rows of the listings box: the node
// displacements and the node forces of the slab meshes floor by floor, and
// the rectangular-slab data of the codes that have them.
//
// These are the listings box's slots (oplserv.h): each runs the listing of
// the slab results (llist.h, llrec.h) on the program's job over all its
// floors or groups; the listing itself asks for its floor range.
// losalist_registra fills the three slots and the completeness of the
// results, keeping the others.
#pragma once

#include "plat_base.h"

struct obra_t;

// The three listings (the slots' form: the current floor, not used).
void losalist_listado_alineaciones(void *planta);        // node displacements
void losalist_listado_mallas(void *planta);              // node forces
void losalist_listado_alineaciones_norma(void *planta);  // rectangular-slab data
// The job's slab result files are all there.
BOOL losalist_resultados_completos(const struct obra_t *obra);
void losalist_registra(void);
