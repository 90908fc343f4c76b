// oplserv.h - the services of other subsystems the listings of the floor
// program reach through slots.
//
// The writers built in the tree are called directly.  What belongs to
// subsystems not in the tree is a slot of this table, filled by its owner
// at program start with opl_registra_servicios.  An empty slot means that
// the service is not there: the listings box does not offer its row, the
// job data dialog shows its chapter inactive, and a test pass that needs
// it says so once.  The table is module state; registering replaces it.
#pragma once

#include "velklist.h"

struct obra_t;

typedef struct {
    // The job data chapter of the steel members (title already numbered).
    void (*piezas)(listado_t *listado, const char *titulo, struct obra_t *obra);
    // The earth-pressure subchapter of the job data (walls subsystem).
    void (*empujes)(listado_t *listado, const char *titulo, struct obra_t *obra);
    // The slab results listings: by alignments, by meshes, by alignments for
    // the codes that have their own form; and the presence of their files.
    void (*losas_alineaciones)(void *planta);
    void (*losas_mallas)(void *planta);
    void (*losas_alineaciones_norma)(void *planta);
    BOOL (*losas_resultados_completos)(const struct obra_t *obra);
} opl_servicios_t;

void opl_registra_servicios(const opl_servicios_t *servicios);   // NULL: every slot empty
const opl_servicios_t *opl_servicios(void);
