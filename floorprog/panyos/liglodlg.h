// liglodlg.h - the options of the equalization-line operation and its
// options dialog (dialog 272 of the floor mode's resources), which chooses
// the operation's next state.
//
// One record lives for the whole run, in the program configuration's set
// (confgce); it is never written to a file, so every run starts from the
// defaults below.  The lines the dialog shows and hides, and the states,
// belong to ligulos.h.
//
// Dialog 272: 0, 17 frames; 1, 2 longitudinal / transversal and 3, 4 upper
// / lower (radio pairs); 5 to 11 the editing states 1 to 7; 13 entry with
// direction, 14 to 16 the angle (15 its edit, degrees); 18, 19 slab
// direction / rectangle; 20, 21 (edit, cm) the left band width, 23, 24 the
// right one; 26 lines through columns (state 8); 27 hand-over to slab
// reinforcement (state 9, shown only for a calculated job with results
// whose slab files pass the version check); 28 view all lines (state 10);
// 29 delete the lines outside two-way slabs (state 11, with its help
// text); 30 leave.
//
// Departures: the placing of items beside others is the resource's; an
// angle or band width typed as a text longer than its item holds is read
// from its first characters only.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define LIGLODLG_SUPERIOR_LONGITUDINAL 0
#define LIGLODLG_SUPERIOR_TRANSVERSAL 1
#define LIGLODLG_INFERIOR_LONGITUDINAL 2
#define LIGLODLG_INFERIOR_TRANSVERSAL 3
#define LIGLODLG_TODAS 4   // a line-type argument for every position

#define LIGLODLG_SIN_DIRECCION 0
#define LIGLODLG_CON_DIRECCION_LOSA 1
#define LIGLODLG_ENTRAR_REGTANGULO 2

#define LIGLODLG_DIALOGO 272
#define LIGLODLG_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define LIGLODLG_MAX_ANGULO 75
#define LIGLODLG_MAX_ANCHO_CM 999

typedef struct opc_lineas_igualacion_t {
    uint32_t estado;                      // 0..12, see ligulos.h
    int8_t angulo;                        // degrees, -75..75
    int32_t tipo_linea_seleccionada;      // LIGLODLG_SUPERIOR_LONGITUDINAL ..
    int32_t entrar_linea_con_direccion;   // LIGLODLG_SIN_DIRECCION ..
    int16_t con_longitud_izquierda;       // the left width is the options'
    uint16_t longitud_izquierda;          // cm, 0..999
    int16_t con_longitud_derecha;
    uint16_t longitud_derecha;            // cm, 0..999
} opc_lineas_igualacion_t;

opc_lineas_igualacion_t *liglodlg_crea_opciones(void);
void liglodlg_libera_opciones(opc_lineas_igualacion_t *opciones);

// Runs the dialog: hides the lines of the old state first and, when a state
// is chosen, sets it with the options and shows its lines; when it is
// cancelled the state becomes 0 and the prompt is left for the next event.
void liglodlg_dialogo_opciones(opc_lineas_igualacion_t *opciones, struct planta_uni_t *planta);

// The dialog's parts, for the run above and for the tests: the dialog made
// from the options (item 27 shown when armar); an item's handler; and the
// options taken from the dialog once it ended with a state.
qdlog liglodlg_crea_dialogo(const opc_lineas_igualacion_t *opciones, BOOL armar);
void liglodlg_libera_dialogo(qdlog dlg);   // with its help texts
int16_t liglodlg_item(qdlog dlg, qitem it, qevt evt);
// The state a button of the dialog chooses (0 leave), -1 for other items.
int16_t liglodlg_estado_boton(int16_t id);
void liglodlg_toma_opciones(qdlog dlg, opc_lineas_igualacion_t *opciones);
// Whether the hand-over button is offered for the job.
BOOL liglodlg_puede_armar(void);
