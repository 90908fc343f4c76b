// dgopcond.h - the data of a job of air ducts: name, titles and the duct
// design options.
//
// Dialog 4117 of the column-entry resources edits working copies of the
// job's duct options (opc_conductos), name and titles, written back only
// on acceptance.  Items: 3 the name (a new job; its first edit also gives
// the first title, once), 29 the name shown (an existing job), 4 and 5 the
// titles, radios 14 / 15 the duct kind (sheet, rough), 17 to 24 the eight
// values with 2 decimals:
//   item  value                      accepted
//   21    alto_limite (m)            0.1 to 10
//   17    coef_recuperacion          0 to 0.75
//   18    vel_max_principal (m/s)    3 to 20
//   19    vel_max_terminal (m/s)     1 to 5
//   20    fifth value                1 to 50
//   23    lado_inicial               50 to 500 mm
//   22    relacion_max               1 to 5
//   24    eighth value               0 to 20
// A value out of range or not a number is not kept; the item shows the one
// kept.  Acceptance wants a name and a title (278, 279) and a name the
// new-file check takes in the current folder.
//
// Mended: lado_inicial is kept in metres (0.1 by default, as the duct
// sizing reads it) while the dialog's range is in millimetres; storing the
// number typed made 100 mean 100 m.  It is shown as millimetres (× 1000)
// and stored / 1000.
#pragma once

#include <cstdint>
#include "dialogos.h"

struct obra_t;

#define DGOPCOND_DIALOGO 4117

// 1 accepted, 0 cancelled (the job untouched).  The job's nombre,
// titulo_1 and titulo_2 are set (maybe empty).
int16_t dgopcond_datos_obra(struct obra_t *obra, BOOL nueva);

// --- tests ---
void dgopcond_pon_observador(dlg_func_t func);
