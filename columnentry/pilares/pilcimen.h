// pilcimen.h - where columns and shear walls start: on the foundation ('C')
// or on a transfer ('A'), with the box, the marks and the assignment run by
// the start operation of the column menu (oppilar.h); and the report of a
// query that found nothing, which the angle operation shares.
//
// The box ("#1181#", question kind) offers the two values as radio options
// ("#1692#" 'C', "#1691#" 'A', the one chosen last marked) and the buttons
// "#1043#" (assign, 0), "#1044#" (query, 1) and cancel (2, the value 127).
// Marks by a value: 1 where an element's start equals it, 2 elsewhere; 127
// clears them.
//
// The report: with both columns and shear walls in the job, nothing found
// gives "#1510#.", no column "#1511#.", no shear wall "#1512#."; with only
// one kind, "#1511#." or "#1512#." for that kind.
//
// The dimension points around a sub-operation (search, angle, start, group
// range): hidden when its box opens, restored when it ends, the view drawn
// again each time.  Fault mended: as the restore was given (toggle unless
// the flag is set and the points are on), points the user had hidden before
// the operation came back on at its end; here the restore shows only what
// the hiding hid, and only when they are still hidden.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define PILCIMEN_NINGUNO 127

void pilcimen_avisa_no_encontrados(int numPilares, int numPantallas, BOOL hay_pilares, BOOL hay_pantallas);
void pilcimen_oculta_cotas(void);
void pilcimen_restaura_cotas(void);
// The box; *valor in: the last value chosen, out: the value (127 on
// cancel); returns the button.
int pilcimen_dialogo(char *valor);
void pilcimen_marca_por_valor(struct obra_t *obra, char valor, BOOL *hay_pilares, BOOL *hay_pantallas);
// Runs the box and marks by its answer, reporting after a query; returns
// the button and the value in *valor.
int pilcimen_pregunta(struct obra_t *obra, char *valor);
void pilcimen_asigna(struct obra_t *obra, uint16_t indice, BOOL es_pilar, char valor);

// The start operation of the column menu: the box (FALSO when cancelled,
// everything unmarked); a pick then assigns the value (2) or, in query
// mode, opens the box again (2); the end unmarks everything.  The value
// chosen last is kept across uses.
BOOL pilcimen_empieza(struct obra_t *obra);
int pilcimen_elegido(struct obra_t *obra, uint16_t indice, BOOL es_pilar);
void pilcimen_termina(struct obra_t *obra);
// One event of the start operation, the column option's protocol (-1 the
// option ends, 0 go on, 1 back to the option box, 2 an element changed).
int pilcimen_opcion(char tecla, struct obra_t *obra);

// The shape the sub-operations of the column option share: the first
// event hides the dimension points and asks the box (cancelled: 1; with no
// box the event is only taken); later, while pide says the box is due, it
// is asked again (cancelled: 1).  Otherwise a pick (angpilar_elige, columns
// only with solo_pilares) hands the element to elegido (its answer
// returned); the end button goes to fin_boton (0 go on, else 1) or,
// without one, gives 0 and the box comes at the next event; cancel, or
// the option left,
// gives -1.  Ending (-1, 1), termina runs, the dimension points come back
// and the next event starts again.
typedef struct pilcimen_herramienta_t {
    BOOL (*pregunta)(struct obra_t *obra);   // NULL: no box
    int (*elegido)(struct obra_t *obra, uint16_t indice, BOOL es_pilar);
    void (*termina)(struct obra_t *obra);
    BOOL (*pide)(void);                      // NULL: the box only when it starts
    int (*fin_boton)(struct obra_t *obra);   // NULL: the box at the next event
    BOOL solo_pilares;
} pilcimen_herramienta_t;
int pilcimen_opcion_herramienta(char tecla, struct obra_t *obra, const pilcimen_herramienta_t *h);
// Tests: the next event of any of them asks its box.
void pilcimen_reinicia_opcion(void);
