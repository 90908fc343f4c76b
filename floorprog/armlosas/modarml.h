// modarml.h - the edit state of the slab reinforcement of a floor group, the
// write-back of an alignment's bar list, the XOR drawing set-up with the
// XOR bar line (a picked bar's highlight, the rubber band of a drag), and
// the modification operation.
//
// Before a command first changes a mesh's reinforcement file MA<nnn>.ALO or
// the job's punching file <job>.PUL (results folder), the file is copied
// into the job's temporary folder; the floor mode keeps the changes with the
// group (mal_borra_copias: the copies go) or drops them (mal_restaura_copias:
// the copies go back over the results).  vdefCambiosArmLos: 0 no editing
// period, 1 copies taken, 2 a change written.
//
// The files copied in a period are recorded, with a journal MALCOPIA.LST in
// the temporary folder naming them (written before each new copy, removed
// first by a keep and last by a drop).  A journal found when a group is
// loaded belongs to a run that ended in the middle of a period: its copies
// are restored once, as a drop does, and the user is told.
//
// Departures, each a fault mended:
//   - keep and drop walk the files copied in the period, not the meshes of
//     the floor at the time of the call, so a mesh whose panel was deleted
//     or renumbered is still restored or cleaned;
//   - a crash in a period no longer leaves its changes in the results: the
//     journal restores them at the next load; copies without a journal (a
//     keep whose delete failed) are deleted, never restored;
//   - a copy that cannot be taken refuses the change (FALSO, the file named)
//     instead of ending the program; a copy that cannot be deleted is
//     reported once and left for the next load;
//   - a restore writes a temporary file renamed over the results file and
//     deletes the copy only after a good rename; a failed restore keeps the
//     copy (and the journal), names the mesh, and the program goes on.
//
// The modification operation (menu row "modificar armado de losas") runs a
// chooser (dialog 279) of eleven sub-commands and the bar family they act
// on, then hands every event to the chosen sub-command until it gives up.
// While it runs the screen shows that family only; the view is put back at
// the end.  opc_vis_arm_modarml is made on first use and kept for the run
// (freed at the floor mode's end); mal_vista_guardada exists only between
// the first accepted chooser and the end of the operation.
//
// Sub-command slots: the handlers live in their own modules and are reached
// through a table of eleven slots.  A module registers its slots once, from
// one function <module>_registra_subcomandos() that mal_inicia_subcomandos
// (modarml.cpp, one line a module) calls before the first chooser:
//   mal_registra_subcomando(n, handler, redraw)            slots 1 to 11
//   mal_registra_subcomando_modo(n, handler, mode, redraw) one handler with
//                                                          a mode (5, 6, 7)
// A handler gets (tecla, evento, planta) as the menu row does and returns 1
// to go on, 0 to bring the chooser back, -1 to end; evento -1 asks it to
// free its state.  redraw (may be NULL) puts the sub-command's marks back
// after a full redraw of the floor.  An empty slot leaves its chooser
// button disabled.
#pragma once

#include <cstdint>

#include "fal.h"
#include "plat_base.h"
#include "dlgrect.h"

#include "punto.h"

struct planta_uni_t;

#define MAL_DIARIO "MALCOPIA.LST"

extern uint8_t vdefCambiosArmLos;

// ---- the edit state
// Copies the file about to change (nMalla 0 and punzonamiento: the punching
// file); FALSO when the copy could not be taken: the caller writes nothing.
BOOL mal_copia_antes_de_cambiar(int nMalla, BOOL punzonamiento, struct planta_uni_t *planta);
void mal_marca_cambio(void);
void mal_borra_copias(struct planta_uni_t *planta);      // keep the changes
void mal_restaura_copias(struct planta_uni_t *planta);   // drop them
// At a group's load: a journal left by an interrupted run restored.
void mal_al_cargar_grupo(struct planta_uni_t *planta);
// Files of the results folder copied in the open period (names).
int mal_num_copias(void);

// ---- write-back
// The list as the whole content of an alignment and face of the open file;
// tipo 0, 1 (spacing kind 'L') or 2 ('R'); nGrupo > 0 groups by keys.
BOOL mal_graba_barras_alineacion(int nAlin, char HoV, char IoS, int tipo, const fal_t *lista, int nGrupo);

// ---- XOR marks
// Graphic attributes pushed, XOR mode, thickness 1, ink colour, clipped to
// the drawing zone, no fill; the caller ends with greponer.
void gguardar_xor(int16_t color);

#define MAL_XOR_RESALTE 0   // a picked bar highlighted in its colour
#define MAL_XOR_BANDA 1     // the rubber band of a drag
#define MAL_XOR_LINEA 2     // a plain line
#define MAL_XOR_COLOR_BANDA 14
#define MAL_XOR_COLOR_BANDA_OTRO 9   // the band of a bar drawn in colour 14
#define MAL_XOR_RECORTE 0.02         // a dragged point stops this far before a limit (m)

// A bar line from inicio to *fin in XOR on the floor screen (nothing
// without one); drawing it again erases it.  tipo MAL_XOR_RESALTE: two
// lines a pixel to either side of the bar in color, with a tick from each
// end to its hook tip (ganchoInicio, ganchoFin; NULL: no hook).
// MAL_XOR_BANDA: the same two lines and the line itself in the band colour
// from the anchor inicio to the dragged *fin; when it crosses the limit of
// the dragged side (limites[0] start, limites[1] end; lado 1 the start, 0
// the end, -1 the start then the end) it stops there with a tick of that
// limit's available hook (ganchos[0], ganchos[1], m), and with ajustar *fin
// is moved back to 2 cm before the limit.  MAL_XOR_LINEA: the line alone.
// 1 when the band crosses the tested limit, else 0.
int mal_dibuja_barra_xor(const punto_t *ganchoInicio, punto_t inicio, punto_t *fin, const punto_t *ganchoFin,
                         const punto_t *limites, const double *ganchos, int tipo, int16_t color, int lado,
                         BOOL ajustar);
// The highlight of a picked bar between its drawn start and end
// (extremos: hook tip, start, end, hook tip as the pick gives them), with
// the tips of the hooks the bar has, in the bar's colour.
void mal_resalta_barra(const fal_t *barra, const punto_t *extremos);

// ---- the modification operation
// The floor mode's dialog rectangle: its drawing zone, window pixels.
rect16_t mal_rect_dialogos_planta(void);
#define MAL_DIALOGO_SUBCOMANDOS 279
#define MAL_NUM_SUBCOMANDOS 11
#define MAL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// The bar family the sub-commands act on and what they show (seven
// switches in this order; exactly one of the first two and of the next two).
typedef struct opc_vis_arm_modarml_t {
    uint16_t longitudinales, transversales;   // 'H' / 'V'
    uint16_t superiores, inferiores;          // 'S' / 'I'
    uint16_t armaduras_refuerzo;              // not read: the operation works it out
    uint16_t armaduras_punzonamiento, diametro_punzonamiento;
} opc_vis_arm_modarml_t;

// The view switches of the reinforcement view options as the operation
// found them.
typedef struct mal_vista_t {
    BOOL ver_longitudinales, ver_transversales, ver_superiores, ver_inferiores;
    BOOL ver_armaduras_refuerzo, ver_armaduras_punzonamiento, ver_diametro_punzonamiento;
} mal_vista_t;

extern opc_vis_arm_modarml_t *opc_vis_arm_modarml;
extern mal_vista_t *mal_vista_guardada;
extern uint8_t mal_subcomando;       // 0 none, else 1 to 11
extern int8_t mal_ficheros_losas;    // -1 not tried, 0 not opened, 1 open

typedef int (*mal_manejador_t)(int tecla, int evento, struct planta_uni_t *planta);
typedef int (*mal_manejador_modo_t)(int tecla, int evento, struct planta_uni_t *planta, int modo);
typedef void (*mal_redibujo_t)(struct planta_uni_t *planta);

// The menu row (set A, menu 1, row 8).
int mal_operacion(char tecla, int evento, void *planta);
// The chooser; sets mal_subcomando (0 when cancelled).
void mal_dialogo_subcomandos(int ficherosLosas, struct planta_uni_t *planta);
// The view for the chosen sub-command (mal_subcomando) and family: the
// view as found saved once, redrawn only when it changes.
void mal_vista_subcomando(void);
void mal_cara_y_direccion(char *IoS, char *HoV);
void mal_crea_opciones_vista(void);
// At the floor mode's end: the view record and the data dialogs kept for the run.
void mal_libera_opciones_vista(void);
// The common reset of a sub-command that gives up or is cancelled.
void mal_reinicia_seleccion(void);
void mal_restaura_vista(void);
void mal_libera_dialogos_agrupacion(void);
// The marks of the running sub-command again (after a full redraw).
void mal_redibuja_subcomando(struct planta_uni_t *planta);

// ---- sub-command slots
void mal_registra_subcomando(int n, mal_manejador_t manejador, mal_redibujo_t redibujo);
void mal_registra_subcomando_modo(int n, mal_manejador_modo_t manejador, int modo, mal_redibujo_t redibujo);
void mal_inicia_subcomandos(void);   // every module's slots, once
BOOL mal_hay_subcomando(int n);
// Frees, at the modification's reset, what the picking and the bar edits
// keep between events (registered by them; NULL none).
void mal_registra_reinicio(void (*reinicio)(void));
// Frees the bundle editor's kept dialogs and pictures (registered by it).
void mal_registra_libera_agrupacion(void (*libera)(void));
