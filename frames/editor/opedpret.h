// opedpret.h - the frame editor's prestressed-beam option (option 22): a
// click on a prestressed span chooses another precast beam for it (family
// and type of the job's catalogue, dialog 3335).  The span is marked so that
// the save hands the new beam back to the floor group; a family of other
// dimensions changes the span's section, and the span's objects, the node
// objects beside it, its sections and its bars and stirrup zones follow.
//
// Record: opmodp_datos_t, tagged "struct opmodp_datos_t *": the span
// selection's record (opselmac.h, only prestressed spans taken) and the
// caller's alignment callback (may be NULL: the alignment is centred).
//
// Departures, each for a fault:
// - after a change of section only the span object was rebuilt, while the
//   columns and trimmers beside it kept the beams' old top and bottom: the
//   node objects are rebuilt with it (obj_RehaceViga);
// - after an Ignore on a broken precondition the change went on: it returns
//   before changing the frame and drops the selection.
#pragma once

#include <cstdint>

#include "opselmac.h"
#include "p_edita.h"
#include "plat_base.h"

struct rcpOpc;
struct dlg_portico_t;

#define OPMODP_TIPO "struct opmodp_datos_t *"
#define OPMODP_TXT_PROMPT 116

typedef struct opmodp_datos_t {
    opselm_datos_t tramo;                            // portico, objetos, viga, dialogo
    port_edita_pretensado_t func_edita_pretensado;   // or NULL
} opmodp_datos_t;

struct rcpOpc *opmodp_Crear(int16_t identificador, struct dlg_portico_t *dlgp, port_edita_pretensado_t func);

// Only prestressed spans are taken.
BOOL opmodp_EsPretensado(const struct tramo_dib_t *tramo);
// The change on the selected span; CIERTO when the frame changed.
BOOL opmodp_Seleccionar(opmodp_datos_t *datos);
