// rsdatmat.h - drop-down lists of the materials record in dialogs
// (rsdatmat_).
//
// Each function builds the list of names of the concretes, reinforcing
// steels, rolled steels or bar diameters of DatMater, hands it to the
// dialog engine's pop-up filler with the entry to select, the column width
// and the rows to show, and releases the list.  The concrete, steel and
// diameter lists hold the record's own strings (only the array is freed);
// the rolled-steel and expanded diameter lists hold copies, freed with it.
//
// The dialog engine is reached through two calls: the kind of an item (a
// pop-up is RSDATMAT_POPUP_ITEM, the engine's _PopUpItem) and h_LlenaPopUp.
// They are the engine's own unless others are registered
// (rsdatmat_registra_dialogos, which tests use to watch the lists; NULL puts
// the engine's back).
#pragma once

#include <cstdint>
#include "plat_base.h"

struct serie_diametros_t;

#define RSDATMAT_POPUP_ITEM 8   // _PopUpItem of the dialog engine
#define RSDATMAT_MAX_FILAS 20

// The engine's kind of an item, and its pop-up filler (textos[0..n-1]
// shown, entry seleccion selected, column width ancho, filas rows).
typedef int (*rsdatmat_tipo_item_t)(const void *item);
typedef void (*rsdatmat_llena_popup_t)(void *qdlog, void *item, char **textos, uint16_t n, uint16_t seleccion,
                                       int ancho, int filas);
void rsdatmat_registra_dialogos(rsdatmat_tipo_item_t tipo_item, rsdatmat_llena_popup_t llena_popup);

void rsdatmat_popup_hormigones(void *qdlog, void *popUp, uint16_t indHormSel);
void rsdatmat_popup_aceros(void *qdlog, void *popUp, uint16_t indAceroSel);
void rsdatmat_popup_aceros_laminados(void *qdlog, void *popUp, uint16_t indAceroSel);
void rsdatmat_popup_diametros_de_lista(void *qdlog, void *popUp, const serie_diametros_t *diamsBarras, uint16_t n,
                                       const uint16_t *indDiam);
void rsdatmat_popup_diametros(void *qdlog, void *popDiam, uint16_t indAcero, uint16_t indDiam);
