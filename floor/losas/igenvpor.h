// igenvpor.h - equal frames: the beam alignments of a floor that the user
// declared equal (one id) are checked to be equal and, on request, their
// result envelopes are made the same: point by point the greatest maximum
// and the least minimum over the group, written back to every frame of it.
//
// The envelope files of the calculation (fpe.h) hold 31 points a bar and a
// node; the shared buffer holds FPE_MAX_VALORES (46).  A bar of a beam that
// runs against its alignment is mirrored end for end before it is combined
// and again before it is written.
//
// Departures, each a fault mended:
//   - a group whose alignments differ in point counts, in bar counts or in
//     beams, or whose envelopes exceed the buffer, is reported and nothing
//     of it is written (every envelope is read and checked before the first
//     write), where the equalizing only asserted and wrote what it had.
#pragma once

#include "aliviga.h"

#define IGENVPOR_MAX_LISTA 250   // longest names list

BOOL igenvpor_todas_iguales(const array_t *fila);
// FALSO (nothing written) when the envelopes of the group cannot be combined.
BOOL igenvpor_iguala_envolventes(const array_t *fila);
// The 1-based positions of the group's alignments in the floor's row,
// ", " between them, ", ..." when the list would pass 250 characters;
// buffer holds IGENVPOR_MAX_LISTA + 1 characters.
void igenvpor_lista_nombres(char *buffer, const array_t *fila, const struct planta_uni_t *planta);
