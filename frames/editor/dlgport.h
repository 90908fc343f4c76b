// dlgport.h - the frame editor: one stored frame shown as an elevation in a
// modal dialog (dialog 3333 of "/USR/VELK/BRALDEN/PORTICO"), a menu of 23
// options chosen by an object button and an action button, recalculation,
// saving and the navigation over groups, frames and spans.
//
// Record: dlg_portico_t, made by dlgp_crea and freed by dlgp_destruye (the
// drawing zone's free callback).  It owns the frame shown (vig_port), its
// elevation (portico), the detailing options (opc_calc), the span, column
// and trimmer working records and the marks of the edited prestressed
// spans; the job, the drawing options and the expected span counts are the
// caller's.  The frame file is the caller's, open for the whole edit.
//
// The elevation is reached through the table dlgp_registra_alzado fills
// (dlgp_registra_editor fills it with the elevation's dibp_* services at
// the program's start-up).  While it is empty a
// frame is shown without its elevation: loading, saving, recalculation and
// the navigation work on the frame record, the zone draws nothing and the
// options that edit drawing objects say "not available".
//
// Options (the receivers' identifiers): see dlgp_opcion; modify bars is
// opmodarm.h's; the options of the pieces not built yet show their prompt
// and a "not available" box.
//
// States of a frame: clean -> changed (guardar) -> to recalculate
// (calcular, always with guardar); a recalculation goes back to changed, a
// save to clean.  Leaving a changed frame asks whether to save it; leaving
// one to recalculate asks whether to leave it unsaved, and "no" keeps it.
//
// Departures, each for a fault:
// - a frame the frame file refuses (damaged stream, missing key) was shown
//   as an elevation built on nothing: the refusal is shown; at the first
//   load the dialog closes without a frame, on navigation the frame that
//   was shown stays;
// - a recalculation whose builder gives no frame replaced the frame by
//   nothing: the frame and its marks stay and the errors are shown;
// - the save handed the deflections and prestressed spans to the floor
//   model before the frame file was written, so a failed write left the
//   floor model saying what the frame file did not, and lost the edits: the
//   frame is written and the file saved first, the callbacks follow only
//   after that succeeded, and a failed write is reported with guardar kept
//   and the dialog open;
// - the expected span counts were indexed by group and frame without a
//   bound: a group or frame outside them has no expected count (no warning).
//
// The recalculation takes the stirrup hook length (in diameters) from the
// beam drawing options (opdvigas.h: the installation's archive and
// OPCVIGAS.DAT); without the archive it is 10, their default.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "p_edita.h"
#include "p_portico.h"
#include "plat_base.h"
#include "vplan.h"

struct obra_t;
struct portico;
struct opciones;
struct limites_t;
struct dib_portico_t;
struct armado_portico_t;
struct rcpOpc;

#define DLGP_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define DLGP_RECURSOS "/USR/VELK/BRALDEN/PORTICO"
#define DLGP_DIALOGO 3333

// Items of dialog 3333.
#define DLGP_ZONA 0
#define DLGP_POPUP 1
#define DLGP_PRIMER_OBJETO 2       // 2..5
#define DLGP_PRIMERA_ACCION 6      // 6..14
#define DLGP_CALCULAR 15
#define DLGP_GUARDAR 16
#define DLGP_UTILIDADES 17
#define DLGP_CAJA_GRUPO 18
#define DLGP_CAJA_PORTICO 19
#define DLGP_CAJA_TRAMO 20
#define DLGP_GRUPO_ANT 21
#define DLGP_GRUPO_SIG 22
#define DLGP_GRUPO 23
#define DLGP_PORTICO_ANT 24
#define DLGP_PORTICO_SIG 25
#define DLGP_PORTICO 26
#define DLGP_TRAMO_ANT 27
#define DLGP_TRAMO_SIG 28
#define DLGP_TRAMO 29
#define DLGP_UN_TRAMO 30
#define DLGP_MENSAJE 31
#define DLGP_NUM_ITEMS 32

#define NUM_OBJETOS 4
#define NUM_ACCIONES 9
#define NUM_OPCIONES 23
#define acc_VACIA (-1)

// Objects and actions.
enum { obj_BARRAS = 0, obj_ESTRIBOS = 1, obj_CELOSIAS = 2, obj_MACIZADOS = 3 };
enum {
    acc_ANYADIR = 0, acc_BORRAR = 1, acc_IGUALAR = 2, acc_UNIR = 3, acc_DIVIDIR = 4, acc_MODIFICAR = 5,
    acc_AREAS = 6, acc_FLECHA = 7, acc_PRETENSADO = 8
};
// Options.
enum {
    opc_ADD_ARM = 0, opc_BORRAR_ARM, opc_IGUAL_ARM, opc_MOD_ARM, opc_UNIR_ARM, opc_DIV_ARM, opc_ADD_EST,
    opc_BORRAR_EST, opc_IGUAL_EST, opc_MOD_EST, opc_UNIR_EST, opc_DIV_EST, opc_ADD_MAC, opc_BORRAR_MAC,
    opc_MOD_MAC, opc_UNIR_MAC, opc_DIV_MAC, opc_ADD_CEL, opc_BORRAR_CEL, opc_MOD_CEL, opc_INF_ARM, opc_FLECHA,
    opc_MOD_PRET
};

// The elevation's services (the elevation module's).
typedef struct dlgp_alzado_t {
    struct dib_portico_t *(*crea)(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc,
                                  uint16_t grupo, uint16_t num_portico, array_t *mensajes);
    void (*libera)(struct dib_portico_t *dib);
    const struct limites_t *(*limites)(const struct dib_portico_t *dib);
    void (*limites_tramo)(const struct dib_portico_t *dib, uint16_t tramo, struct limites_t *lim);
    void (*dibuja)(struct dib_portico_t *dib, const struct limites_t *clip, vplan_salida_t *salida);
    struct armado_portico_t *(*armado)(const struct dib_portico_t *dib);
    void (*recoloca)(struct dib_portico_t *dib);   // re-stacks the bands after an edit
} dlgp_alzado_t;

void dlgp_registra_alzado(const dlgp_alzado_t *alzado);   // copied; NULL empties it
const dlgp_alzado_t *dlgp_alzado(void);                   // NULL while empty

struct dlg_portico_t {
    struct obra_t *obra;
    uint16_t ind_grupo, ind_port, ind_tramo;   // USHRT_MAX while no frame is loaded; ind_port, ind_tramo from 1
    BOOL mostrar_tramo;                        // one-span mode
    struct portico *vig_port;
    struct opciones *opc_calc;
    opc_portico_t *opciones_dibujo;
    array_t *porticos_grupo;                   // caller's: element g an elem_U_SHORT array, or NULL
    array_t *tramos_pretensados;               // elem_U_SHORT, 1 for an edited prestressed span
    port_graba_flecha_viga_t func_graba_flecha_viga;
    port_edita_pretensado_t func_edita_pretensado;
    port_graba_tramo_pretensado_t func_graba_tramo_pretensado;
    array_t *tramos, *pilares, *brochales;     // working records of the frame shown
    BOOL guardar, calcular;
    int16_t accion, objeto;
    struct dib_portico_t *portico;             // NULL while none (and while the elevation is not there)
    BYTE capa_opcion;
};
typedef struct dlg_portico_t dlg_portico_t;

/* --- the record --- */
// A new record over the job; opc_calc read from the frame file (NULL when
// the file has none: the record is not made).
dlg_portico_t *dlgp_crea(struct obra_t *obra, array_t *porticos_grupo, opc_portico_t *opciones_dibujo,
                         port_graba_flecha_viga_t graba_flecha, port_edita_pretensado_t edita_pretensado,
                         port_graba_tramo_pretensado_t graba_tramo_pretensado);
// Releases the frame still loaded (without questions), then the record.
void dlgp_destruye(dlg_portico_t *dlgp);

/* --- the dialog --- */
// The editor's entry (port_slot_editor): runs the dialog until it closes.
void port_dialogo_portico(const struct obra_t *obra, uint16_t grupo, uint16_t portico, array_t *porticos_grupo,
                          opc_portico_t *opciones_dibujo, port_graba_flecha_viga_t graba_flecha,
                          port_edita_pretensado_t edita_pretensado,
                          port_graba_tramo_pretensado_t graba_tramo_pretensado);
// Registers port_dialogo_portico in the frame module's editor slot and
// fills the elevation's table with the elevation module's services.
void dlgp_registra_editor(void);
// The record of the dialog running (NULL when it is not the editor's).
dlg_portico_t *dlgp_de_dialogo(qdlog dialogo);
// The drawing options of the editor's elevation: the editing divisors and
// the grades of a beam plan (the beam plan settings file is not there yet:
// its defaults).  Freed with port_libera_opciones.
void dlgp_opciones_editor(opc_portico_t *opc);
// Watches every event of the editor's dialog (tests); NULL stops it.
void dlgp_pon_observador(dlg_func_t func);

/* --- options --- */
// The option of an object and an action; for the pairs without an option
// of their own (lattice pieces with join, divide or equalise, solid zones
// or stirrups with equalise) *accion falls back to add.  acc_VACIA: -1.
int16_t dlgp_opcion(int16_t objeto, int16_t *accion);
void dlgp_marca_objeto_accion(qdlog dialogo, dlg_portico_t *dlgp, int16_t objeto, int16_t accion);
void dlgp_cambia_opcion(qdlog dialogo, dlg_portico_t *dlgp, int16_t objeto, int16_t accion);
void dlgp_habilita_objetos(qdlog dialogo, dlg_portico_t *dlgp);
// The 23 receivers, in option order (NULL-terminated array of 24).
struct rcpOpc **dlgp_crea_menu_opciones(qdlog dialogo, dlg_portico_t *dlgp);

/* --- services for the operations --- */
void dlgp_redibuja(qdlog dialogo);
void dlgp_repinta(qdlog dialogo);
BYTE dlgp_capa_opcion(const dlg_portico_t *dlgp);
// A choice among n texts in the dialog's pop-up list, marcada marked;
// FALSO when the user closes it without choosing another one.
BOOL dlgp_elige_opcion(qdlog dialogo, double x, double y, const char *const *textos, int16_t n, int16_t marcada,
                       int16_t *elegida);
struct opciones *dlgp_opc_calc(const dlg_portico_t *dlgp);
void dlgp_objetos_portico(const dlg_portico_t *dlgp, array_t **tramos, array_t **pilares, array_t **brochales);
struct dib_portico_t *dlgp_portico(const dlg_portico_t *dlgp);
uint16_t dlgp_grupo(const dlg_portico_t *dlgp);
uint16_t dlgp_ind_portico(const dlg_portico_t *dlgp);
void dlgp_marca_guardar(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_marca_calcular(qdlog dialogo, dlg_portico_t *dlgp);
BOOL dlgp_calcular(const dlg_portico_t *dlgp);
void dlgp_mensaje(qdlog dialogo, const char *texto);
void dlgp_mensaje_defecto(qdlog dialogo);

/* --- loading, saving, recalculation, navigation --- */
// Loads frame portico of grupo (no frame may be loaded); FALSO, with the
// refusal shown and nothing loaded, when the frame file refuses it.
BOOL dlgp_carga_portico(qdlog dialogo, dlg_portico_t *dlgp, uint16_t grupo, uint16_t portico);
// Releases the frame, asking first when it has changes; FALSO when the
// user keeps it (or a save asked for failed).
BOOL dlgp_cierra_portico(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_cambia_portico(qdlog dialogo, dlg_portico_t *dlgp, uint16_t grupo, uint16_t portico);
void dlgp_cambia_tramo(qdlog dialogo, dlg_portico_t *dlgp, uint16_t tramo);
void dlgp_pulsa_calcular(qdlog dialogo);
// The stirrup hook length the recalculation takes (at least 1).
int16_t dlgp_long_anclaje_estribos(void);
// Details the frame again; FALSO, the frame and its marks kept, when the
// builder gives no frame.
BOOL dlgp_recalcula_portico(qdlog dialogo, dlg_portico_t *dlgp, int16_t valor_barras, int16_t long_anclaje_estribos);
// The save button: CIERTO when the frame was written.
BOOL dlgp_pulsa_guardar(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_graba_flechas(const struct portico *portico, uint16_t grupo, uint16_t num_portico,
                        const struct obra_t *obra, port_graba_flecha_viga_t func);
void dlgp_graba_tramos_pretensados(const struct portico *portico, uint16_t grupo, uint16_t num_portico,
                                   const struct obra_t *obra, const array_t *marcas,
                                   port_graba_tramo_pretensado_t func);
void dlgp_rehace_tramo(dlg_portico_t *dlgp, uint16_t tramo);
void dlgp_marca_tramo_pretensado(dlg_portico_t *dlgp, uint16_t tramo);
void dlgp_portico_anterior(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_portico_siguiente(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_grupo_anterior(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_grupo_siguiente(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_tramo_anterior(qdlog dialogo, dlg_portico_t *dlgp);
void dlgp_tramo_siguiente(qdlog dialogo, dlg_portico_t *dlgp);
// The expected span count of frame portico of grupo; FALSO when the
// caller's counts do not hold one.
BOOL dlgp_tramos_esperados(const dlg_portico_t *dlgp, uint16_t grupo, uint16_t portico, uint16_t *num);
