// oprearfo.h - the floor mode's floor reinforcements: entry, deletion and
// regeneration of the bands of parallel bars a user adds to a floor (menu 1
// row 9), their drawing on screen and in sheets, and the steels they use.
//
// The floor owns its reinforcements (pl_refuerzosArmForjado, raf.h); this
// module only lays, removes and draws them.  Every change is one undo step
// of kind 2 (UNRECE_REFUERZOS: the floor's array of reinforcements), named
// "#584#" entering, "#585#" deleting, "#1208#" regenerating.
//
// Operation states (s_opcion): 0 the option menu "#583#", 1 the options
// dialog (dgrearfo.h), 2 and 3 deleting top or bottom reinforcements, 4
// regenerating, 20 entering the three points.  The options of the last
// entry live for the whole run; the floor's borders from the first event of
// the operation to its end.  On screen every reinforcement is drawn in
// exclusive-or in colour 10: a change erases it first and draws it after.
//
// The band: a line org-ext across which the bars run and a third point.
// The third point snaps to the last bar line at or before it:
//   d = distance from the point to the line, n = floor(d/s + 1e-6) + 1,
//   new limit = foot + (n - 1) s u   (u towards the point).
// Departure, a fault mended: the count was ceil(d/s) (at least 1), which at
// an exact multiple of the spacing fell one spacing short and let rounding
// noise in d/s decide; the snap now agrees with the laying of the bars
// (raf.h counts ceil(d/s - 0.00005) + 1 lines from the snapped limit).
//
// Deletion picks the reinforcement nearest to the click among those that
// select it (raf_distancia2 below DBL_MAX); with none, the information beep.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "punto.h"
#include "raf.h"

struct planta_uni_t;
struct obra_t;

enum {
    OPRAF_DIALOGO = 0,
    OPRAF_ENTRAR = 1,
    OPRAF_BORRAR_SUPERIORES = 2,
    OPRAF_BORRAR_INFERIORES = 3,
    OPRAF_REGENERAR = 4,
    OPRAF_PUNTOS = 20
};

// ---- the menu row
// Menu 1 row 9; evento -1 the user's end.  0 go on, -1 ended.
int opraf_opcion(char tecla, int evento, void *planta);
int opraf_estado(void);                    // s_opcion
void opraf_reinicia(void);                 // state and options dropped (tests, program end)

// ---- pieces of the operation
// The options record of the run, created with its defaults at first use.
datos_ref_barras_t *opraf_crea_datos(void);
// The option menu: 1 enter, 2 delete top, 3 delete bottom, 4 regenerate, 0
// none (the box not shown when nothing can be done, or cancelled).
int opraf_menu(struct planta_uni_t *planta);
// Whether the floor holds top and bottom reinforcements.
void opraf_caras_existentes(const struct planta_uni_t *planta, BOOL *superior, BOOL *inferior);
// Number of bar lines of the band and its snapped limit (s in metres).
int opraf_nuevo_limite(const punto_t *org, const punto_t *ext, const punto_t *limite, double s,
                       punto_t *nuevoLimite);
// The reinforcement of face cara (ARM_SUPERIOR, ARM_INFERIOR, -1 any) nearest
// to p: its 1-based place in the floor's array, 0 none.
uint32_t opraf_mas_cercano(const punto_t *p, int cara, const struct planta_uni_t *planta);
// The band org-ext-limite laid with the current options over the floor's
// borders (built at the first use of the operation): FALSO (the point
// refused) when its bars cannot be laid.
BOOL opraf_tercer_punto(const punto_t *org, const punto_t *ext, const punto_t *limite, struct planta_uni_t *planta);
// Deletes the nearest reinforcement of face cara; FALSO (beep) when none.
BOOL opraf_borra(const punto_t *punto, int cara, struct planta_uni_t *planta);
// Lays every reinforcement again; FALSO when one could not be.
BOOL opraf_regenera(struct planta_uni_t *planta);
// Undo of kind 2: refuerzos (taken over) becomes the floor's array, redrawn.
void opraf_restaura(array_t *refuerzos, struct planta_uni_t *planta);

// ---- drawing
// Every reinforcement of the floor; capas NULL on screen (exclusive-or, colour 10).
void opraf_dibuja_refuerzos(struct planta_uni_t *planta, const BYTE *capas, double valor, int32_t divEscala_plano);
void opraf_dibuja_refuerzo(const refuerzo_arm_forjado_t *raf, BOOL atributosPropios, const BYTE *capas, double valor,
                           int32_t divEscala_plano, struct planta_uni_t *planta);
// Registers the sheet slot and the screen drawing of the floor plan.
void opraf_registra(void);

// ---- the steels of the floor reinforcements
// The steel indices of the floor's reinforcements, each once, appended to aceros.
void opraf_aceros_planta(const struct planta_uni_t *planta, array_t *aceros);
// New typed array of uint16 steel indices of every group's floor.
array_t *pln_aceros_de_armaduras_predeterminadas(struct obra_t *obra);
