// armserv.h - the services of the programs above the floor model that the
// joist-floor reinforcement mode calls: one table of functions that the
// floor program registers at its start (armserv_registra) and takes back at
// its end (armserv_libera).  The table is copied; a slot left NULL, or no
// table at all, answers that the service is not there, and every caller
// checks before it relies on one.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "velklist.h"

struct obra_t;

typedef struct armserv_t {
    // the general drawing options of the floor plan (bar text heights)
    void (*aplica_opciones_generales)(void);
    // listings: the heading of a group; the output of a finished listing
    // (printed, or shown with its title)
    void (*titulo_grupo)(listado_t *listado, uint16_t grupo, const struct obra_t *obra);
    void (*salida_listado)(const char *titulo, const char *generado, const char *salida, BOOL imprimir);
    // the steel density of the drawing options (t/m3) and the waste
    // percentage of negative bars of the measurement options
    double (*densidad_acero)(void);
    double (*merma_negativos)(void);
    // the listing options dialog: two option titles and the option chosen, a
    // check box, the group range; non-zero when accepted
    int (*dialogo_opciones_listado)(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                    const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                    BOOL *casilla, uint16_t *grini, uint16_t *grfin);
} armserv_t;

void armserv_registra(const armserv_t *tabla);
void armserv_libera(void);
// The registered table, or NULL.
const armserv_t *armserv_tabla(void);

/* ---------------------------------------------------------------- calls through the table */

// FALSO when the slot is empty.
BOOL armserv_aplica_opciones_generales(void);
BOOL armserv_titulo_grupo(listado_t *listado, uint16_t grupo, const struct obra_t *obra);
BOOL armserv_salida_listado(const char *titulo, const char *generado, const char *salida, BOOL imprimir);
// The defaults of the options (7.85 t/m3, 10 %) when the slot is empty.
double armserv_densidad_acero(void);
double armserv_merma_negativos(void);
// 0 (not accepted) when the slot is empty.
int armserv_dialogo_opciones_listado(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                     const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                     BOOL *casilla, uint16_t *grini, uint16_t *grfin);
