// dgopcion.h - the option dialogs the plan selection opens for a plan's
// kind: the stairs options (ESCALERA.PLT, ENTORNO 2001: three tabbed pages,
// each check box showing its label and pop-ups while marked, the
// reinforcement's shared items 35-52 while one of its four layers is), the
// column options of the column details (DESPPIL.PLT) and of the
// column schedule (CUADPIL.PLT) in one dialog (ENTORNO 188), the
// foundation-load options (CARGCIM.PLT, 1116), the frame options of a
// caller's record (601) and the base-plate options of a plan entry (701).
//
// The file dialogs read their file, edit a copy and write the file only
// when the user accepts (through the option files' temporary-file writers,
// defplano_opc.h); the record dialogs change the record only when accepted.
// A pop-up stores its entry (0..4) as it changes; a check box its mark.
//
// Column options: one set of pop-ups serves both files (item -> field):
//     item  29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 48
//     DESP  g1 t1 t6 g2 g3 t4 g4 t5 g5 t2 t3 g6 g7 t7 g8 g9 t8  -
//     CUAD   -  - t5 g1 g2 t3 g3 t4 g4 t1 t2  -  -  -  -  -  - g5
// the details show items 2-4, 15-24, 28-30 and 40-45 and hide 47-48; the
// schedule the reverse, under the title of text 1727.
//
// Departures on purpose:
// - The stairs' position labels (con_posicion) have no item: an accepted
//   dialog stores them off, as the dialog always did ("sin_posicion").
// - The foundation-load dialog kept its record between openings, so a
//   cancel left the next opening's values changed until the file was read
//   again: each opening reads the file and a cancel changes nothing.
// - One dialog at a time: a second one while one runs is refused (0).
#pragma once

#include <cstdint>

#include "dialogos.h"

struct defplano_porticos_t;
struct placas_anclaje_t;

enum { DLGESCA_DIALOGO = 2001, DLGESCA_PESTANYAS = 65, DLGESCA_DIVISOR = 30 };
enum { DGCFPIL_DIALOGO = 188, DOPCARGA_DIALOGO = 1116, DGOPDIB_DIALOGO = 601, DGESCPLC_DIALOGO = 701 };
enum { DOPCARGA_UNIDADES = 10, DOPCARGA_UNIDADES_TAM = 12 };
enum { DGESCPLC_ESCALA = 3, DGESCPLC_DETALLE_3D = 4, DGESCPLC_PERNOS = 5 };

// 1 accepted (the file written), 0 cancelled.
int16_t dlgesca_opciones(void);
int16_t dgcfpil_opciones(int16_t despiece);
int16_t dopcarga_opciones(void);
// 1 accepted (the record changed), 0 cancelled (the record as it was).
int16_t dgopdib_opciones(struct defplano_porticos_t *porticos);
int16_t dgescplc_opciones(struct placas_anclaje_t *placas);
int16_t dgopcion_func_item(qdlog q, qitem it, qevt ev);
