// dlgcaset.h - the dialog of a waffle dome (caseton_t): depth, topping, rib
// spacing and width in two directions, block kind and the profile of a
// removable dome, pieces of a lost block, self weight and concrete volume.
//
// The dialog (record 470 of the floor mode's resources) works on a copy of
// the caller's dome; every value typed is clamped at once against its
// neighbours, and the self weight and the volume are kept within the bounds
// the geometry allows.  Lengths are stored in metres and shown in cm.
//
// Module state: the copy being edited and the figure shown (1000 removable
// dome, 1010 lost block), between prepare and end.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct caseton_t;

#define DCAS_DIALOGO 470
#define DCAS_FIG_RECUPERABLE 1000
#define DCAS_FIG_PERDIDO 1010

// Runs the dialog on a copy of caseton.  The edited copy when accepted (the
// caller writes and frees it), NULL on cancel.  modificable 0: a view, every
// entry disabled.  The second argument is not used.
struct caseton_t *dcas_dialogo_caseton(const struct caseton_t *caseton, void *no_usado, int16_t modificable);
// The values of a new dome (the name is left as it is).
void dcas_valores_por_defecto(struct caseton_t *caseton);

// The least and greatest self weight of the dome's geometry (t/m2).
void dcas_limites_peso(const struct caseton_t *caseton, double *minimo, double *maximo);

// The steps of a run, for who drives the dialog item by item: the dialog
// built on a copy (NULL when the resource is missing), the item callback,
// and the end: the edited copy when accepted (the dialog freed either way).
qdlog dcas_prepara_dialogo(const struct caseton_t *caseton, int16_t modificable);
int16_t dcas_item(qdlog dlg, qitem it, qevt evt);
struct caseton_t *dcas_termina_dialogo(qdlog dlg, BOOL aceptado);
int16_t dcas_figura(void);   // the figure shown
