// opdivarm.h - the frame editor's divide-bar option (option 5): the user
// points at the long (dimensioned) segment of a bar in a schedule and types
// the distance, in whole centimetres from the segment's left end, at which
// the bar is replaced by two bars lapped by the lap length of its diameter.
//
// Record: opdiva_datos_t, made by opdiva_Crear (tagged "struct
// opdiva_datos_t *") and freed with its receiver.  It starts with the bar
// options' common record (opcomarm.h: the elevation, the reinforcement
// object, the schedule and the bar under the cursor, the frame dialog;
// barra_ant unused), whose selection it shares, a bar being picked by the
// line of its long segment.  It owns limites_campo, the pick rectangle of
// the selected bar's long segment (empty while no bar is selected), made at
// the start and freed at the end.
//
// Limits: with len the long segment, s the lap and m the minimum bar length
// (cm), both bars keep at least m with the lap, and neither may reach past
// the divided bar: the distance lies in
//   [max(m - s/2, ceil(s/2)), min(len - max(0, m - s/2), len - ceil(s/2))]
// (s/2 halved in whole centimetres).  An empty range is refused (text 88 a
// click off the segment, 89 a segment too short); a cancelled edit changes
// nothing.  The two new bars end the frame's bar list.
//
// The lap is the tension lap of the bar's diameter in its bond position
// (vig_posicion_adherencia: top bars of a normal frame in position II),
// every copy lapped at one section; a lap the materials cannot give ends
// the division with the frame unchanged, after their report.
//
// Departures, each for a fault:
// - the lap was the table's lap in position I for every bar, 0 after an
//   assertion for a diameter used in beams only: the lap of the bar's own
//   position, which every diameter has;
// - after an Ignore on a broken rule the division went on: it ends with the
//   frame unchanged and the selection dropped;
// - with a lap longer than twice the minimum length
//   the range was the whole segment, 0 to len, so dividing at 0 started the
//   second bar s/2 before the divided one and dividing at len ended the
//   first s/2 after it; the range is bounded by ceil(s/2) at both ends, and
//   the empty range replaces the threshold len <= 2m - s/2, which refused
//   bars that can be divided.
#pragma once

#include <cstdint>

#include "opcomarm.h"
#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct limites_t;
struct dlg_portico_t;

#define OPDIVA_TIPO "struct opdiva_datos_t *"

typedef struct opdiva_datos_t {
    opcoma_datos_t comun;              // portico, armado, despiece, barra; dlg the frame dialog
    struct limites_t *limites_campo;   // owned while the option runs
} opdiva_datos_t;

// The option's selection receiver over the frame dialog's record.
struct rcpOpc *opdiva_Crear(int16_t identificador, struct dlg_portico_t *dialogo);
// The range of the division distance (cm) of a long segment of len cm with
// minimum bar length long_min and lap solape; FALSO when it is empty.
BOOL opdiva_Limites(int32_t len, int32_t long_min, int32_t solape, int32_t *lo, int32_t *hi);
// Divides the selected bar at the distance the user types, the click at
// abscissa x; CIERTO when the frame changed.
BOOL opdiva_DivideBarra(struct dlg_portico_t *dlgp, opdiva_datos_t *datos, double x, vplan_salida_t *salida);
