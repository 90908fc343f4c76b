// aviigu.h - equal-reinforcement groups of a floor's beam alignments, an
// option of the alignments row (avi.h): alignments alike (alvi_iguales:
// beams, bars a beam, support kinds when calculated) share a group number
// (alvi_id, 0 for none) and are reinforced alike.
//
// Module state: s_opaviIgualacion, the alignments being grouped; it exists
// exactly while the option runs.  Its first member is the selection (avi's
// aliSel) once a second one has joined; a list that would keep one member
// is emptied, the member staying selected alone.
//
// Screen while the option runs (exclusive-or, so each toggle is undone by
// the same call): every alignment of another group in colour 10, the list
// (or the selection alone) in colour 12.
//
// Picks change the list and the highlights; an alignment taken out of the
// group loses its number at once.  The end button writes the group's
// number (the selection's, or the smallest free one) into every member in
// one undo step, or takes the selection alone out of any group.
//
// Departure, a fault mended: picking the one alignment left with a group
// number (no other alignment carries it) left it selected without its
// highlight, so the next redraw of the option lit it the wrong way round;
// it is lit as any selection alone.
#pragma once

#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct array_t;

// The option's command (a selection command on the floor).
int avi_opcion_igualar(char tecla, int opcion, struct planta_uni_t *planta);

// ---- the command's steps (the callbacks call these)
void avi_igualacion_inicio(struct planta_uni_t *planta);   // the list made, other groups lit
void avi_igualacion_pulsa(const punto_t *punto, struct planta_uni_t *planta);
// The end button: 1 the option ends (nothing selected), 0 it goes on.
int16_t avi_igualacion_boton2(struct planta_uni_t *planta);

// ---- the list (avi's redraw and end of an option)
struct array_t *avi_lista_igualacion(void);   // NULL while the option does not run
void avi_destruye_lista_igualacion(void);
