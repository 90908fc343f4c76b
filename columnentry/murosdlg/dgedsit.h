// dgedsit.h - the situation editor (dialog 2 of the EMPUJES resource set):
// the fill, rock, water table, surcharge and load case of one loading
// situation of an earth-pressure definition, over a sketch of the wall
// with the situation's levels on its left face.
//
// The situation is edited in place; a copy taken on entry is put back on
// cancel, its indCCE then lowered to the last case when the case editor
// (reached from button 5) removed cases meanwhile.  Module state: the
// situation, its copy and the sketch's data of the one dialog open.
//
// Items: 2 the sketch; 4 the load case popup, 5 the case editor; 6 rock
// (7 to 9), 8 its level; 10 water table (11 to 13), 12 its level; 14 fill
// (15 to 32): 16 its level, 19 and 22 the unit weights, 25 the friction
// angle, 28 the drainage, 30 surcharge (31, 32), 31 its value.  While the
// focus is on a level's edit the sketch marks that level.
//
// Mended on purpose: with no case left after the case editor, lowering
// indCCE to the last case would give 65535; the copy is then left at 0 and
// the caller (the definitions list) removes the definitions whose case is
// gone, as the removal of a case does.
#pragma once

#include <cstdint>

#include "ccepreg.h"
#include "asigcce.h"
#include "empujter.h"
#include "plat_base.h"

#define DGEDSIT_RECURSOS "/usr/VELK/BRALDEN/EMPUJES"
#define DGEDSIT_DIALOGO 2

struct obra_t;

// What the editor and the list dialog pass on: the wall's footing and
// restraint for the sketches, the job's cases and the case editor's
// callbacks and switches.
typedef struct {
    double cantoZapata;
    BOOL conVinculacionExterior;
    asigCCE_t *asigCCE;
    struct obra_t *obra;
    cce_se_puede_borrar_t sePuedeBorrarCCE;
    cce_borra_t borrarCCE;
    BOOL sinViento, sinSismo;
} dgedsit_entorno_t;

// 1 accepted, 0 cancelled (the situation as it was).
int16_t dgedsit_dialogo(situacion_t *situacion, const dgedsit_entorno_t *entorno);

// The accept checks, in their order: 0 when the situation may be accepted,
// else the EMPUJES text of the warning (12, 11, 39, 50, 35) or -1 for a
// value out of its range (*campo then names the item of the value).
int dgedsit_comprueba(const situacion_t *situacion, int16_t *campo);

// The language the EMPUJES dialogs are read in (the user's, 1 by default).
int16_t dgedsit_idioma(void);

// Tests: an event function given to the dialog as it opens.
void dgedsit_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
