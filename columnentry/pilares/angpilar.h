// angpilar.h - the angle of columns and shear walls on the plan: the angle
// box, the marks by angle and the assignment to a picked element, run by
// the angle operation of the column menu (oppilar.h).
//
// The box asks "#1045#: " with a 7-character field (a number in degrees
// from -90 to 90, or -180 to 180 in a job with shear walls, rewritten with
// two decimals; text that fails the check gives the field back its
// previous value) and the buttons "#1043#" (assign, 0), "#1044#" (query,
// 1) and cancel (2).  Opened on an element, the field shows its angle and
// every element of the job is marked: 1 when its angle differs by less
// than 0.001 radians, 3 when its angle is 0, 2 otherwise; with none, "0.00"
// and no marks.  After the answer the job is marked again by the angle
// given (cancel: no angle, no marks); a query reports what it did not find
// (pilcimen_avisa_no_encontrados).
//
// Assigning: a column of a job with shear walls takes no angle beyond 90
// degrees either way ("#1508#.", the column as it was); otherwise the
// element takes the angle and is marked 1.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// The angle meaning "none".
#define ANGPILAR_NINGUNO 1.7976931348623157e308

// The box on element indice (-1 none) of the kind es_pilar; *angulo the
// angle in radians given (ANGPILAR_NINGUNO on cancel); returns the button.
int angpilar_dialogo(struct obra_t *obra, int indice, double *angulo, BOOL es_pilar);
// Marks every column and used shear wall against angulo (none: all 0);
// *hay_pilares, *hay_pantallas (may be NULL) set when one matched.
void angpilar_marca_por_angulo(struct obra_t *obra, double angulo, BOOL *hay_pilares, BOOL *hay_pantallas);
// Gives element indice the angle; FALSO after #1508# when refused.
BOOL angpilar_asigna(struct obra_t *obra, uint16_t indice, BOOL es_pilar, double angulo);

// The angle operation of the column menu, kept across its uses: the box on
// the element picked last (none at first); FALSO when cancelled (the
// element forgotten).  A pick then assigns (2 when the element changed, 0
// when refused) or, in query mode, opens the box on it (2).  The end
// unmarks everything and forgets the element; the angle stays.
BOOL angpilar_pregunta(struct obra_t *obra);
int angpilar_elegido(struct obra_t *obra, uint16_t indice, BOOL es_pilar);
void angpilar_termina(struct obra_t *obra);
// One event of the angle operation, the column option's protocol: -1 the
// option ends, 0 go on, 1 back to the option box, 2 an element changed.
// Its first event asks the box (cancelled: 1); the end button gives 0 and
// the box comes at the next event.
int angpilar_opcion(char tecla, struct obra_t *obra);

// The pick of a column or shear wall by a click of event tecla (the
// column option's selection): -1 cancelled, 0 nothing to do (no point, or
// no element within 12 pixels), 1 the end button, 2 picked: *es_pilar,
// *indice (among the columns or the used shear walls), *lado the nearest
// side of a wall and *desplazamiento the click less the element's point
// (both may be NULL).  Every click with a point beeps before the search.
// solo_pilares and solo_pantallas not both.
struct punto_t;
int angpilar_elige(char tecla, struct obra_t *obra, BOOL solo_pilares, BOOL solo_pantallas, BOOL *es_pilar,
                   uint16_t *indice, uint16_t *lado = NULL, struct punto_t *desplazamiento = NULL);
// The event tecla read by the column option's one selection receiver (its
// callbacks fixed when it is made, so every pick of the option reads
// through here): -1 cancelled or the option left, 0 nothing, 1 the end
// button, 2 a click at *punto.
int angpilar_lee_pulsacion(char tecla, struct obra_t *obra, struct punto_t *punto);
// The element nearest to the plan point p within 12 pixels (the pick's
// search, for the column option's own selections); FALSO when none.
BOOL angpilar_elemento_en(struct obra_t *obra, const struct punto_t *p, BOOL solo_pilares, BOOL solo_pantallas,
                          BOOL *es_pilar, uint16_t *indice, uint16_t *lado, struct punto_t *desplazamiento);
