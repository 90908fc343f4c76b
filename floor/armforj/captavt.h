// captavt.h - picking negative bars of floor alignments by the lines they
// are drawn with, for the editing commands of the joist-floor reinforcement
// mode, and the keys those commands read.
//
// A bar of num n drawn on row r (posdib) is taken as n parallel lines on
// rows r .. r + n - 1; row k lies k drawing steps (aliforj_paso_dibujo_m)
// off the alignment, towards the side its texts read from (the offset's
// sign flips when the direction had to be turned for reading):
//
//     point(x, k) = (O.x + (x - O.x) c - k d s, O.y + (x - O.x) s + k d c)
//
// O the alignment's origin, (c, s) its direction, d the step.  A selection
// is a new 1-based pointer row (fila.h) of the bars; the caller owns the
// row, the alignments keep owning the bars.
//
// The program's capture operation (pick box and windows) belongs to the
// floor program and is reached through armserv.h; without it no bar can be
// picked and the commands that pick end at once.
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "array.h"
#include "plat_base.h"
#include "punto.h"

#define ARM_TECLA_ACEPTAR '1'   // the environment's select button
#define ARM_TECLA_ANULAR '2'    // its cancel button
#define ARM_EVENTO_TECLEADO 8   // lee_evento_operacion: a point typed in the status line

enum { CAPTAVT_PUNTO = 1, CAPTAVT_DENTRO = 2, CAPTAVT_CRUCE = 3 };

// The point of abscissa x on drawing row k of the alignment.
punto_t captavt_punto_fila(const ali_forj_t *ali, double x, int k);

// The event of a running command: its zone (ARM_EVENTO_TECLEADO for a
// point typed in the status line, the key then the accept key) and, in the
// drawing zone or typed, its point in *p.
int16_t captavt_lee_punto(punto_t *p, char *tecla);

// The capture callback.  modo 1: p1 the point, p2 the pick box's width and
// height (m); modo 2 (wholly inside) and 3 (inside or crossing): p1 and p2
// the window's corners.  Searches the alignments of alivtas, or of the
// hollow-core alignments alialvs when alivtas is NULL.  A new row, or NULL
// when nothing was found (or for an unknown mode, after its report).
array_t *captavt_capturar_barras(int16_t modo, const array_t *alivtas, const array_t *alialvs, const punto_t *p1,
                                 const punto_t *p2);
// The last selection came from a single pick.
BOOL captavt_de_un_punto(void);

// One event of the program's capture operation over the alignments: its
// result (2 when a capture finished, -1 when the command ends, the cancel
// key after a cancelled pick, 0 otherwise); *seleccion gets the new row of
// a finished capture, or NULL.  -1 when the program has no capture.
int captavt_captura(char tecla, int opcion, const array_t *alivtas, const array_t *alialvs, array_t **seleccion);

// Frees a selection row (not its bars); NULL does nothing.
void captavt_libera_seleccion(array_t *seleccion);
// The alignment of a bar (of alivtas, or of alialvs when alivtas is NULL).
ali_forj_t *captavt_alineacion(const array_t *alivtas, const array_t *alialvs, const barra_arm_t *barra);
