// opgpigpf.h - the first and last group of columns and shear walls, run
// by the group-range operation of the column menu (oppilar.h).
//
// The first use proposes the foundation and the highest group of one
// floor; the dialog (dggpigpf.h) gives the range and which of its ends
// count.  Marks by a range: with both ends 1 where both ends equal the
// element's, else 3 where the element runs from the foundation to the top
// group, else 2; with one end the same on that end alone (3 for the
// foundation or the top group).  A pick in assign mode gives up the job's
// calculation (dgcalc_confirma_y_borra; refused: back to the option box)
// and applies the range (a range a column cannot take beeps); in query
// mode the range becomes the element's and the dialog opens again.
//
// A column takes a range when both ends are given with gpi < gpf <=
// numGrupos and gpf of one floor; the first end alone below its last
// group; the last end alone above its first group and of one floor.  A
// column leaving the foundation becomes a transfer column ('A').
//
// A shear wall's range is its geometry's, shared by every used wall of
// that geometry: its first end 0 or of one floor and below the last, the
// last of one floor and above the first.  When other walls share the
// geometry the question names them (#1167#, #1168#; no: nothing changes
// and CIERTO); the leg widths follow the floors; walls leaving the
// foundation become transfers ('A'); every wall of the geometry marked.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// The question asked before a shared geometry's range changes: "#1167#: ",
// each other used wall of wall indice's geometry between blanks, "#1168#",
// at most 199 characters (the names that do not fit left out); FALSO (and
// an empty text) when no other wall shares it.
#define OPGPIGPF_MAX_PREGUNTA 199
BOOL opgpigpf_texto_compartida(const struct obra_t *obra, uint16_t indice, char texto[OPGPIGPF_MAX_PREGUNTA + 1]);

BOOL opgpigpf_aplica(struct obra_t *obra, BOOL es_pilar, uint16_t indice, uint16_t gpi, uint16_t gpf, BOOL con_gpi,
                     BOOL con_gpf);
// The dialog (FALSO when cancelled: everything unmarked, the first use
// again); a pick: 2 done, 1 the calculation kept (back to the box).
BOOL opgpigpf_pregunta(struct obra_t *obra);
int opgpigpf_elegido(struct obra_t *obra, uint16_t indice, BOOL es_pilar);
void opgpigpf_termina(struct obra_t *obra);
// One event of the group-range operation, the column option's protocol (-1
// the option ends, 0 go on, 1 back to the option box, 2 an element changed).
int opgpigpf_opcion(char tecla, struct obra_t *obra);
