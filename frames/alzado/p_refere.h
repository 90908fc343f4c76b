// p_refere.h - rows of framed labels along the frame elevation: the span
// and node names, the lattice counts, the prestressed types.  A label is a
// stack of one or more framed words centred on an abscissa; the labels of
// one row never overlap: a label that does not fit beside its neighbours
// goes up one level, and a raised word comes back down where there is room.
//
// Records: a request (conjunto_referencias) is what a caller asks to be
// labelled; it is the caller's, made by ref_CreaPeticion and freed by
// ref_DestruirPeticion.  A row (referencias_t) owns its items, their words
// and its occupancy zone, which holds one polygon a word; ref_Destruir
// frees all of it.  An item never looks into its owner (`dueno`).
//
// Levels: 1 is the lowest; level n stands (n - 1) pitches above level 1,
// the pitch being the box height of a word plus separa_ref.  After
// ref_Coloca the items are in increasing x.  The row's base y is the bottom
// of its lowest words.
//
// Scans: the free distance beside an item looks at its neighbours in x
// order from the item's place outwards and stops at the first item too far
// to hold a nearer word (no word reaches farther from its item's x than
// the row's reach), so a row of hundreds of labels places in milliseconds.
//
// The `ref_` names of this module are the label rows'; the suite's
// `ref_siguiente` (the next free reference name) is another module's.
//
// Departures:
//   - the raising loop went from level 1 up to a level count that may grow
//     while the loop runs, with no bound; here no word goes above the
//     number of words of the row (a level every word can reach), and a word
//     that cannot be placed below it stays at the top level and is reported
//     under ENPRUEBA.
//   - a lowered word that fits on one side only was shifted from where it
//     stood, by an amount measured from its item's abscissa; a word lowered
//     twice in the passes thus moved twice and could land on a neighbour.
//     Here the shift is taken from the item's abscissa every time.
//   - a word whose neighbour went up in its place was not looked at again,
//     so a second neighbour on the same side could still overlap it; here
//     it is looked at until it fits or goes up itself.
#pragma once

#include <cstdint>

#include "p_bandas.h"
#include "p_comun.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

// A request: the texts to stack at x, for an owner, with the state flags
// that choose the colour while editing.
typedef struct conjunto_referencias {
    int16_t estado_a, estado_b;
    void *dueno;        // not owned, may be NULL
    uint16_t numRefs;
    char **refs;        // owned strings, NULL when numRefs is 0
    double x;
} conjunto_referencias;

typedef struct referencias_t referencias_t;

/* --- requests --- */
// A new request with copies of the texts (a NULL text is refused).
conjunto_referencias *ref_CreaPeticion(double x, void *dueno, uint16_t numRefs, const char *const *refs,
                                       int16_t estado_a, int16_t estado_b);
void ref_DestruirPeticion(conjunto_referencias *peticion);

/* --- life cycle --- */
// A row of one item a request (peticiones: elem_PUNTERO of
// conjunto_referencias *, which stay the caller's), placed and standing on y.
referencias_t *ref_Crear(const dib_bandas_t *portico, const array_t *peticiones, double y);
void ref_Destruir(referencias_t *referencias);

/* --- placement and moves --- */
void ref_Coloca(referencias_t *referencias);
void ref_Desplaza(referencias_t *referencias, double dx, double dy);
void ref_PonY(referencias_t *referencias, double y);

/* --- access --- */
// The limits of the zone; an empty record when the row has no words.
const struct limites_t *ref_GetLimites(referencias_t *referencias);
Zona2D *ref_GetZona(const referencias_t *referencias);
double ref_GetY(const referencias_t *referencias);
uint32_t ref_GetNumItems(const referencias_t *referencias);
uint16_t ref_GetNumHermanas(const referencias_t *referencias, uint32_t ind_item);
double ref_GetX(const referencias_t *referencias, uint32_t ind_item);
void *ref_GetDueno(const referencias_t *referencias, uint32_t ind_item);
uint16_t ref_GetNumNiveles(const referencias_t *referencias);
uint16_t ref_GetNivel(const referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm);
const char *ref_GetTexto(const referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm);
// The limits of the word's polygon (NULL for an index out of range).
const struct limites_t *ref_GetLimitesPalabra(const referencias_t *referencias, uint32_t ind_item,
                                              uint16_t ind_herm);
// The index of the only item of that owner; UINT32_MAX when there is none
// or more than one.
uint32_t ref_BuscaDueno(const referencias_t *referencias, const void *dueno);

/* --- edits --- */
// Replaces a word's text and the item's states; with redibujar the old text
// is wiped and the new one drawn when the word did not grow.  CIERTO when
// it grew: the caller then places the row again.
BOOL ref_CambiaTexto(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm, const char *texto,
                     int16_t estado_a, int16_t estado_b, BOOL redibujar, vplan_salida_t *salida);
// Removes a word, or the whole item when it was its only word (the later
// items' indices drop by one).
void ref_BorraPalabra(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm);

/* --- drawing --- */
void ref_Dibujar(referencias_t *referencias, const struct limites_t *clip, vplan_salida_t *salida);
void ref_DibujarPalabra(referencias_t *referencias, uint32_t ind_item, uint16_t ind_herm, BOOL borrar,
                        const struct limites_t *clip, vplan_salida_t *salida);
