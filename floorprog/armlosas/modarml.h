// modarml.h - the edit state of the slab reinforcement of a floor group, the
// write-back of an alignment's bar list and the XOR drawing set-up.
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
#pragma once

#include <cstdint>

#include "fal.h"
#include "plat_base.h"

struct planta_uni_t;
struct punto_t;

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
