// gp.h - the current panel data and the panel kind and floor-type dialog of
// the floor mode, as the panel editing uses them.
//
// The record lives for the whole run of the floor program: the dialog
// module makes it (gp_crea_datos_panyo_actual) and frees it; the panel
// operation (opp.h) keeps the pointer and reads the choices after every
// opening of the dialog.  The dialog sets the panel operation to run next
// through opp_asigna_subopcion when one of its operation buttons ends it.
//
// Record (fields in this order):
//   tipo_panyo          panel kind 1..7 (PANYO_*; never the drop panel)
//   sentido             direction option: 0 parallel to a beam, 1 at right
//                       angles to it, 2 by two points
//   entrega_cm          joist bearing of one-way panels, cm
//   canto_cm            depth of solid and foundation slabs, cm
//   tension_admisible, modulo_balasto   soil values of foundation slabs
//   nombre_forjado, nombre_caseton, nombre_alveoplaca   chosen types, owned
//                       strings or NULL (a hollow-core name is shorter
//                       than 9 characters)
//   marcas[4]           flags of the dialogs of the panel operations
//   mom_min_pa          minimum-moment data carried through the dialog
//   operacion, factor   values of the panel operations
#pragma once

#include <cstdint>

#include "mominpa.h"
#include "plat_base.h"

struct planta_uni_t;

typedef struct datos_panyo_actual_t {
    int32_t tipo_panyo;
    int32_t sentido;
    uint16_t entrega_cm;
    uint16_t canto_cm;
    double tension_admisible;
    double modulo_balasto;
    char *nombre_forjado;
    char *nombre_caseton;
    char *nombre_alveoplaca;
    int32_t marcas[4];
    momentos_minimos_t *mom_min_pa;
    int32_t operacion;
    double factor;
} datos_panyo_actual_t;

/* ---------------------------------------------------------------- the record */

datos_panyo_actual_t *gp_crea_datos_panyo_actual(void);
void gp_libera_datos_panyo_actual(datos_panyo_actual_t *datos);

/* ---------------------------------------------------------------- the dialog */

// Runs the dialog on datos for the floor and stores the choices back into
// it; the caller decides by the operation set (opp_subopcion), not by the
// result.
int16_t gp_dialogo_panyos(struct planta_uni_t *planta, datos_panyo_actual_t *datos);

/* ---------------------------------------------------------------- dialogs the panel operation runs */

// Menu-row style handlers (event character, -1 when left, floor): the
// minimum moments of picked panels and the fixity coefficients.
int dgmomin_panyo(char tecla, int fila, struct planta_uni_t *planta);
int dgcoemp_operacion(char tecla, int fila, struct planta_uni_t *planta);
// The data dialogs of a one-way and of a hollow-core panel (its 1-based
// place in the floor's list): non-zero when accepted.
typedef struct panyo_t panyo_t;
int16_t dfu_dialogo_forjado_unidir(panyo_t *pa, int32_t numero, struct planta_uni_t *planta);
int16_t dgdatalv_datos_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta);
