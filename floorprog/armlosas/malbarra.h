// malbarra.h - change of slab bars and bundles, and of their hooks: the
// modification's sub-commands 1 and 8.
//
// One driver (mal_modifica_barras) asks for its data (dialog 287 for bars
// and bundles, 288 for hooks), then applies it at once to each bar picked
// or selected (malsel.h), writing the mesh's file through the edit state
// (modarml.h) after its copy was taken.  A bar of a grouping changes the
// whole grouping at that bundle place, once per selection.  Nothing is kept
// in memory between selections: the file always matches the screen.
//
// Parameters (kept for the run, the dialogs show the last entries):
//   mal_modo_barras   2 bundles; else units digit diameter, tens spacing
//   mal_diametro      diameter index        mal_separacion_mm  spacing (mm)
//   mal_numero        bars a rib (waffle); negative: not changed
//   mal_paquete       N1, D1, N2, D2 of a bundle
//   mal_patillas_*    hook mode, length, cover, distance (cm), bars changed
// A spacing is a multiple of 5 mm from 50 to 300 ('cada' holds mm / 5).
// The diameter popups list the job's diameters of the slab kind and face:
// the slab reinforcement tables that narrow them are filled only by the
// slab programs (tabarmlo.h), so the whole list is offered here.
//
// Departures, faults mended:
//   - a typed spacing is rounded down to the 0.5 cm step (12.3 -> 12.0),
//     not to the nearest (12.5): never a wider spacing, and less steel,
//     than the engineer asked for; the limits 5 and 30 cm stay;
//   - a second bar added to a bundle gets the label flag con_texto 0 (it is
//     never the grouping's labelled bar), where it was left unset.
#pragma once

#include <cstdint>

#include "fal.h"
#include "malsel.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct dialogo_t;
struct item_t;
struct evento_t;

#define MAL_DIALOGO_BARRAS 287
#define MAL_DIALOGO_PATILLAS 288

extern uint8_t mal_modo_barras;
extern uint8_t mal_diametro;
// The diameter index a new bar takes: the one last chosen in dialog 287,
// 1 before any choice (mal_diametro's 10 may lie past a job's diameters).
int mal_diametro_barra_nueva(void);
extern uint16_t mal_separacion_mm;
extern int8_t mal_numero;
extern uint8_t mal_paquete[4];
extern uint8_t mal_patillas_modo, mal_patillas_longitud, mal_patillas_recubrimiento, mal_patillas_distancia;
extern uint8_t mal_patillas_barras;

// ---- the sub-commands
void malbarra_registra_subcomandos(void);
// Handler of sub-commands 1 (bars and bundles) and 8 (hooks).
int mal_modifica_barras(int tecla, int evento, struct planta_uni_t *planta);
int mal_modifica_patillas_subcomando(int tecla, int evento, struct planta_uni_t *planta);
void malbarra_libera_dialogos(void);

// ---- dialogs (CIERTO when accepted) and their callbacks
BOOL mal_dialogo_barras(struct planta_uni_t *planta);
BOOL mal_dialogo_patillas(struct planta_uni_t *planta);
// Spacing edit: cm rounded down to 0.5, within 5..30, shown "%4.1f".  Also
// the bundle editor's spacing edits (it registers what follows a change).
int16_t mal_cb_separacion(struct dialogo_t *dialogo, struct item_t *item, struct evento_t *evento);
int16_t mal_cb_numero(struct dialogo_t *dialogo, struct item_t *item, struct evento_t *evento);
int16_t mal_cb_patillas_valor(struct dialogo_t *dialogo, struct item_t *item, struct evento_t *evento);
int16_t mal_cb_patillas_barras(struct dialogo_t *dialogo, struct item_t *item, struct evento_t *evento);
// What a spacing typed in cm is stored as (cm).
double mal_separacion_redondeada(double cm);
// Called after mal_cb_separacion / mal_cb_numero rewrote an edit of another
// dialog (the bundle editor's own update); NULL none.
typedef void (*mal_tras_edicion_t)(struct dialogo_t *dialogo, struct item_t *item, double valor);
void mal_pon_tras_edicion(mal_tras_edicion_t f);
// Popups of the permitted diameters of a slab kind and face, and of numbers
// desde - 1 .. 9 (desde 0: diameters of solid slabs).
void mal_llena_popup_diametros(struct dialogo_t *dialogo, int16_t item, int tipo, BOOL inferior,
                               struct planta_uni_t *planta);
void mal_llena_popup_numeros(struct dialogo_t *dialogo, int16_t item, int desde, struct planta_uni_t *planta);

// ---- the changes (the mesh file open)
// One bar line, or its grouping at the bar's place.  The list is freed when
// propia or the bar is grouped.
void mal_modifica_barra(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b);
// The bundle headed by al (place 1).
void mal_modifica_paquete(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b);
// A second bar after al: bottom over the middle 60 % without hooks, top
// with al's ends and hooks; con_texto 0.  NULL for an unknown slab kind.
fal_t *mal_anyade_segunda_barra(fal_t *al, char IoS, int tipo, int numero2, int diametro2);
// Hooks of the picked bar, or of its grouping at its place.
void mal_modifica_patillas(fal_t *al, fal_t *lista, BOOL propia, int nAlin, const mal_busqueda_t *b,
                           const mal_seleccion_t *seleccion);
// The rule for one bar line: S, E the stretch's ends, canto* its depths (m),
// d the bar's unit direction.  CIERTO when an end changed.
BOOL mal_aplica_patillas(fal_t *al, punto_t S, punto_t E, double cantoIni, double cantoFin, punto_t d,
                         const mal_seleccion_t *seleccion);

// ---- the slab results read here (slab results reader)
// The stretch of an alignment holding the point: its ends and depths (m).
BOOL mal_tramo_alineacion(int mallaIndice, int nAlin, double x, double y, char HoV, char IoS, punto_t *S,
                          punto_t *E, double *cantoIni, double *cantoFin);
