// modarmf.h - modification of negative bars in the joist-floor
// reinforcement mode (menu row 3): the user selects bars, a dialog shows per
// layer of a stack the arrangement and the end lengths to impose (or those
// of a reference stack picked on screen), and every selected bar and its
// stack are rewritten layer by layer; layers may be removed (number 0) or
// added, up to three.
//
// Values (module state for the run), per layer 0..2:
//
//     cambiar            the layer takes the current reinforcement's number
//                        and diameter of that layer (number 0 deletes it)
//     act_izq, act_der   bars without a hook at that end take izq / der
//     act_pat            existing hooks take pat
//     izq, der, pat      cm
//     ref                the layer's bar of the reference stack, or NULL
//
// The numbers and diameters shown are the current reinforcement's
// (armactun.h); the dialog writes them back.  The selection is a 1-based
// row of bars (captavt.h), owned here while the command holds it; the
// reference bars belong to their alignment and are only pointed at.
//
// Departures, faults mended:
//   - the diameter pop-up is filled from the table's diameter list and its
//     selection read back only within that list;
//   - a reference stack with a number or diameter of 128 or more is
//     reported and ignored (the values stay as they were), where it was an
//     assertion only.
// Departure, on purpose: the headings of STRING 239 are set into the
// dialog's static items 28 on, where a paint function drew them at places
// the dialog engine computed; the layout is the resource's.
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "array.h"
#include "armactun.h"
#include "listas.h"
#include "plat_base.h"

#define MAF_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define MAF_DIALOGO 239
#define MAF_ITEM_REFERENCIA 27

typedef struct maf_capa_t {
    int16_t cambiar, act_izq, act_der, act_pat;
    int16_t izq, der, pat;
    barra_arm_t *ref;
} maf_capa_t;

/* ---------------------------------------------------------------- values */

maf_capa_t maf_capa(int capa);
void maf_asigna_capa(int capa, const maf_capa_t *v);
// Three numbers and three diameter indices into the current reinforcement
// (a NULL source gives 0).
void maf_copia_armado(const uint16_t numeros[ARMACT_CAPAS], const uint16_t diametros[ARMACT_CAPAS]);
// Removes a bar from a selection when there; CIERTO when it was.
BOOL maf_quita_de_seleccion(const barra_arm_t *barra, array_t *seleccion);

/* ---------------------------------------------------------------- the changes */

// The values from a stack of bars on ali (and the current reinforcement
// from its layers); frees the list.
void maf_carga_referencia(lista_t *barras, ali_forj_t *ali);
// The layer's length values given to one bar; within the span of the bar
// below it when there is one.
void maf_aplica_longitudes(barra_arm_t *barra, ali_forj_t *ali, int capa, const barra_arm_t *debajo);
// The bar takes the supports and lengths of its layer's reference bar on
// another alignment over the same panels (the other bars of its layer over
// those supports are deleted and leave the selection).
void maf_ajusta_a_referencia(barra_arm_t *barra, const barra_arm_t *ref, ali_forj_t *ali, const ali_forj_t *ali_ref,
                             array_t *seleccion);
// The values applied to every bar of the selection and of its stack, which
// is emptied (the row itself stays the caller's).
void maf_aplica(array_t *seleccion, array_t *alivtas, array_t *alialvs);

/* ---------------------------------------------------------------- dialog and command */

// Dialog 239: 2 accepted, 1 cancelled, 0 the reference button.
int maf_dialogo(void);
int maf_paso_dialogo(char tecla, int opcion, array_t *alivtas, array_t *alialvs);
int maf_modificar(char tecla, int opcion, array_t *alivtas, array_t *alialvs);
int maf_modificar_barras(char tecla, int opcion, void *planta);

void maf_reinicia(void);   // tests: values, selection and dialog back to their start
