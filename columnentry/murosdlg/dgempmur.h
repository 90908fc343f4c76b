// dgempmur.h - the earth-pressure dialog of one wall (dialog 3 of the
// EMPUJES resource set): which of the job's definitions acts on each face,
// over sketches of the wall with the levels of the faces' situations, with
// the definitions dialog (empterdg.h) and the law preview (dgleypre.h).
//
// The dialog edits a copy of the wall's assignment, which replaces it only
// when the user accepts.  Before it opens a definition must fit between the
// wall's bottom and top; while none does the definitions dialog is shown,
// and cancelling it opens nothing.  Module state: the copy, the wall's
// levels and the list of the one dialog open.
//
// Mended on purpose: definitions deleted in the definitions dialog shifted
// the later ones down while the walls kept their old indices, so walls
// silently named other ground.  After an accepted definitions dialog every
// deletion, in order, renumbers the job's walls (the renumera callback,
// mur_renumera_empujes), the wall's own record and the copy being edited.
#pragma once

#include <cstdint>

#include "array.h"
#include "dgedsit.h"
#include "empmu.h"
#include "plat_base.h"

#define DGEMPMUR_DIALOGO 3

// Renumbers the job's walls after definition indice left the list.
typedef void (*dgempmur_renumera_t)(uint32_t indice, void *dato);

typedef struct {
    double cotaAbajo, cotaArriba;   // the wall's bottom and top (top above bottom)
    dgedsit_entorno_t entorno;      // footing, restraint, cases and the case editor's needs
    dgempmur_renumera_t renumera;   // may be NULL
    void *datoRenumera;
} dgempmur_muro_t;

// 1 accepted (*empujes holds the faces chosen), 0 cancelled or not opened.
int16_t dgempmur_dialogo(empujes_muro *empujes, const dgempmur_muro_t *muro, array_t **empujes_terreno);

void dgempmur_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
