// opmminvi.h - the minimum moments of beams: the floor mode's operation that
// gives beams no minimum moments, the job's values or their own divisors,
// all at once or picked one by one, and the marks of the beams that already
// have the choice.
//
// A beam's minimum moments are two 8-bit divisors (vigopc.h): 100 and 100
// none, 0 and 0 the job's beam values, 1..99 its own.  They do not apply to
// a beam with an end on a column that starts in the beam's floor group.
//
// Settings of the run (module state, opmminvi_ajustes): eleccion 0 none, 1
// the job's, 2 own (initially 2); negativo 32, positivo 20; modo 255 ask, 1
// all beams, 2 pick beams (initially ask); marcas, the marks are shown.
//
// Dialog 250: 0 to 2 the choice, 3 and 4 the own divisors ("%2d", enabled
// with item 2 only), 5 all beams, 6 pick beams (each ends the dialog), 7
// cancel, 10 the note.  A divisor typed below 0 or above 99 becomes 0; 1..7
// gives back the divisor it had.
//
// Beams admitted: every type but 6, 7, 26, 27 and 31 (VPIL_PANTALLA).
//
// Departures, one line each:
//   - the beams whose minimum moments cannot apply are counted and reported
//     at the end of "all beams" (#1781#), not passed over in silence;
//   - a picked beam on a column that starts in its group also marks the
//     floor as changed: its values were written, and a save must keep them.
#pragma once

#include <cstdint>

#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;
struct planta_uni_t;
struct viga_t;

#define OPMMINVI_DIALOGO 250
#define OPMMINVI_DESHACER "#12#"
#define OPMMINVI_PREGUNTAR 255

typedef struct opmminvi_ajustes_t {
    int16_t eleccion;
    int8_t negativo, positivo;
    uint8_t modo;
    BOOL marcas;
} opmminvi_ajustes_t;

// The menu row's handler (first menu, row 16).
int opmminvi_operacion(char tecla, int fila, void *planta);
// The admitted beams that have the current choice, in pen 12, while the
// marks are on (the whole-floor drawing calls it).
void opmminvi_marcas(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- parts, for the run and the tests */

opmminvi_ajustes_t *opmminvi_ajustes(void);
void opmminvi_reinicia(void);   // the settings of a fresh run
BOOL opmminvi_admitida(const struct viga_t *vi);
BOOL opmminvi_tiene_eleccion(const struct viga_t *vi, struct planta_uni_t *planta);
// Every admitted beam given the choice (one undo step); the number of
// those on which it cannot apply.
uint32_t opmminvi_asigna_todas(struct planta_uni_t *planta);
// A picked beam given the choice; FALSO (information beep) when it is not
// admitted or already has it.
BOOL opmminvi_asigna_viga(struct viga_t *vi, struct planta_uni_t *planta);
qdlog opmminvi_prepara_dialogo(void);
int16_t opmminvi_item(qdlog dlg, qitem it, qevt evt);
void opmminvi_termina_dialogo(qdlog dlg, BOOL aceptado);
