// dlgpluma.h - the floor plan definitions dialog (ENTORNO dialog 600): the
// definitions of PLANTA.PLT listed (item 4, the first 10 characters of each
// name), a blank one added (2) or a copy of the current one (3), the
// current one renamed (206) and every element, thickness and size of it
// switched on seven tabbed pages (tabs item 5): columns 6-17, beams 18-38,
// slabs 39-75, joist floors 76-103, slab reinforcement 104-148, hollow-core
// slabs 174-205, others 149-173.  A check box shows the items of its
// element (its thicknesses and sizes, nested elements) while it is marked;
// the slab reinforcement's common items (123-124, 126-148) show while some
// reinforcement layer is on, the base reinforcement's size and drawing
// (109-111, 122) while some base layer is on.  52 chooses the slab graphic
// in dialog 221.  There is no delete: definitions are added, copied,
// renamed and changed.
//
// The dialog edits a copy of the caller's list; the caller's list is
// replaced by it, and PLANTA.PLT written through its temporary file, only
// when the user accepts.
//
// Departures on purpose:
// - A cancel freed the caller's list and read PLANTA.PLT again: the dialog
//   works on a copy, so a cancel leaves the caller's list exactly as it was
//   handed (also when it held the default set of a refused file) and reads
//   or writes no file.
// - An accepted list that could not be written was reported and the dialog
//   ended as accepted: the failure is said ("#2465#", the file and the
//   system's reason) and the dialog stays open, the caller's list untouched.
// - The buttons 2, 3 and 52 and the chooser's two items were image buttons
//   of BTO.MMN and BTOLOS.MMN: they are text buttons laid out by the
//   records ("+", "C"; 52 names the graphic chosen, texts 2718 and 2719),
//   as the plan selection's own (the installation holds no such images).
// - The preconditions (a list, an index, an index inside the list) were
//   assertions that went on: no list is refused (0); an index outside the
//   list opens on the first definition.
// - One dialog at a time: a second one while one runs is refused (0).
#pragma once

#include <cstdint>

#include "dialogos.h"

struct lista_planos_planta_t;
struct defplano_planta_t;

enum {
    DLGPLUMA_DIALOGO = 600,
    DLGPLUMA_GRAFICO = 221,
    DLGPLUMA_ACEPTAR = 0,
    DLGPLUMA_CANCELAR = 1,
    DLGPLUMA_NUEVO = 2,
    DLGPLUMA_COPIA = 3,
    DLGPLUMA_LISTA = 4,
    DLGPLUMA_PESTANYAS = 5,
    DLGPLUMA_GRAF_LOSAS = 52,
    DLGPLUMA_NOMBRE = 206,
    DLGPLUMA_ROTULO_NOMBRE = 207,
    DLGPLUMA_NUM_PAGINAS = 7,
};

// >0 accepted (PLANTA.PLT written, *defplano replaced, *tipoPlano the
// current definition), 0 cancelled or refused (nothing changed).
int16_t dlgpluma_edita_planos(struct lista_planos_planta_t *defplano, uint16_t *tipoPlano);

// For tests and the item callbacks: the list being edited and its current
// line (NULL and -1 while no dialog runs), the current tab.
const struct lista_planos_planta_t *dlgpluma_lista_trabajo(void);
int32_t dlgpluma_fila(void);
int16_t dlgpluma_pagina(void);
// Selects tab pagina (0..6) and shows its items, as a click on the tab does.
void dlgpluma_elige_pagina(int16_t pagina);
// The field item id edits in plano (NULL for an item without one); *desde,
// *hasta the range its check box shows (0, -1 for none).
int16_t *dlgpluma_dato_item(struct defplano_planta_t *plano, int16_t id, int16_t *desde, int16_t *hasta);
int16_t dlgpluma_func_item(qdlog q, qitem it, qevt ev);
// The graphic chooser: 0 the cross, 1 the circle, -1 cancelled.
int16_t dlgpluma_elige_grafico(int16_t x, int16_t y);
