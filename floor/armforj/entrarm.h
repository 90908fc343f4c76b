// entrarm.h - entering, deleting and hiding negative bars in the joist-floor
// reinforcement mode: the entry command with its options and its lengths
// dialog, and the delete and hide commands over a selection of bars.
//
// Entry: a first point near an alignment captures it (raised above the
// bars already drawn); a second point along it, tracked by an elastic line
// that stops at the alignment's slab edges, ends the stretch; one bar per
// layer of the current reinforcement (armactun.h) is built between them on
// the alignment's supports.  The lengths dialog then shows the layer-0 bar's
// end lengths (or hooks) for correction; the corrections go to every bar of
// the entry.
//
// State: the entry options live for the whole run; the entry state (first
// point, last elastic end drawn, the captured alignment, the bars of the
// last entry, one slot a layer) lives while the command runs.  Dialogs 205
// and 206 are made on first use and kept.  The bars always belong to their
// alignment; the slots only point at them.
//
// Departure, a fault mended: a value outside 0..65535 typed into the
// lengths dialog is refused (the dialog stays open with the value shown
// before, and the bars keep their lengths), where it was narrowed silently.
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "apnudos.h"
#include "array.h"
#include "armactun.h"
#include "dialogos.h"
#include "plat_base.h"
#include "punto.h"

#define ENTARM_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define ENTARM_DIALOGO_LONGITUDES 205
#define ENTARM_DIALOGO_OPCIONES 206

// The entry options (cm).
typedef struct entarm_opciones_t {
    BOOL fijar_izq;       // every new bar without a left hook gets long_izq
    uint16_t long_izq;
    BOOL fijar_der;
    uint16_t long_der;
    BOOL quinta;          // shown marked and disabled in the entry; nothing reads it
    uint16_t patilla;     // hook length at the alignment's slab edges (20)
} entarm_opciones_t;

/* ---------------------------------------------------------------- options */

entarm_opciones_t entarm_valores_opciones(void);
void entarm_asigna_opciones(const entarm_opciones_t *o);
// Dialog 206; 1 when accepted.  modo < 1: the fifth box marked and
// disabled; modo < 2: placed by the dialog engine, else over the bottom.
int entarm_opciones(int modo);
// The value items of dialogs 205 and 206: "%3d" of the value (0 when
// negative); in 205 the total too.
int16_t entarm_cambio_valor(qdlog dlg, qitem it, qevt ev);

/* ---------------------------------------------------------------- steps of the entry */

// The elastic line's end for the cursor: its foot on the line through p1
// along the alignment, stopped at the slab edges.
punto_t entarm_extremo_elastico(const punto_t *p1, const ali_forj_t *ali, const punto_t *cursor);
// The first point of a bar near punto: a new point on the nearest
// alignment (*ali), raised one drawing step above its highest row in use;
// NULL when the list has no alignment.
punto_t *entarm_punto_inicial(const punto_t *punto, const array_t *alivtas, ali_forj_t **ali);
// One bar per layer with bars, from p1 to p2 (either order), inserted in
// the alignment; barras[c] the bar of layer c or NULL.  posicion is the
// alignment's 1-based row in the group, nudos its support records.
void entarm_crear_barras(const punto_t *p1, const punto_t *p2, ali_forj_t *ali, uint16_t posicion,
                         const apnudo_t *nudos, barra_arm_t *barras[ARMACT_CAPAS]);
// The corrections of the lengths dialog: the left and right values read
// (hooks where the layer-0 bar has hooks) applied to every bar of the
// entry.  FALSO, nothing changed, for a value outside 0..65535.
BOOL entarm_corrige_longitudes(ali_forj_t *ali, barra_arm_t *barras[ARMACT_CAPAS], long izq, long der);
// Dialog 205 over the bars of an entry; 1 when accepted.  *punto gets a
// new point of the drawing area when the dialog was left by a click there
// (NULL otherwise).  sin_dibujar: the bars are not redrawn.
int entarm_dialogo_longitudes(ali_forj_t *ali, barra_arm_t *barras[ARMACT_CAPAS], punto_t **punto, BOOL sin_dibujar);

/* ---------------------------------------------------------------- commands (menu rows 1, 4, 5) */

int entarm_entrar_barras(char tecla, int opcion, void *planta);
int entarm_borrar_barras(char tecla, int opcion, void *planta);
int entarm_borrar_seleccion(char tecla, int opcion, array_t *alivtas, array_t *alialvs);
// Removes and frees every bar of the selection from its alignment, and
// frees the selection.
void entarm_borra_seleccion(array_t *seleccion, array_t *alivtas, array_t *alialvs);
int entarm_marcar(char tecla, int opcion, void *planta);
// Toggles the hidden mark of the stack of every selected bar, each stack
// once; the selection is emptied.
void entarm_marcar_seleccion(array_t *seleccion, const array_t *alivtas);

void entarm_reinicia(void);   // tests: options and entry state back to their start
