// opc.h - what the beam and panel editors call after a change of the floor:
// the panels the floor marked for regeneration regenerated, and the job's
// calculated state released before an edit or a new calculation.
//
// The floor keeps the panels to regenerate in its list panyosPorRehacer
// (planta.h); regenerating them empties it.
//
// Releasing the calculated state drops the job's calculation and results
// (dgcalc_borra_calculo, a service of the column-entry mode) and re-places,
// on every held floor, the beams at columns on base plates that start there
// (rv.h); a floor so changed is saved at once.
//
// The hollow-core test menu of the same group of operations lives with
// the hollow-core code (panyos/opcalv.cpp).  The panels beside a beam are
// drawn again whatever marks they carry: the floor keeps no mark of its own
// for them.
//
// Departure, a fault mended: a group that cannot be saved after its beams
// were re-placed was not told to the caller, which went on as after a
// release; here the release answers 0 (the caller does not go on) and the
// box of the failed save stays the report.
#pragma once

#include "plat_base.h"

struct planta_uni_t;
struct viga_t;
struct apoyo_t;

// The panels beside every piece of the beam drawn again (with redibujar),
// and those at its end supports (opc_redibuja_panyos_apoyo); the beam's
// piece count.
int16_t opc_redibuja_panyos_viga(struct viga_t *vi, struct planta_uni_t *pl, BOOL redibujar);
// At a support with displaced supports (APO_VIGA_D1): the panels beside
// every drop-panel outline piece that ends at one of them drawn again.
void opc_redibuja_panyos_apoyo(struct apoyo_t *ap, struct planta_uni_t *pl, BOOL redibujar);

// The panels pending on pl regenerated (message "#1367#" meanwhile) and,
// with redibujar, drawn again; then none is pending.  Nothing when none is.
void opc_regenera_panyos_pendientes(struct planta_uni_t *pl, BOOL redibujar);

// The job's calculated state released: 1 at once when the job is neither
// calculated nor has results; with preguntar, "#217#" / "#218#" asked with
// continue and cancel first (cancel: 0, nothing dropped).  Then the
// calculation and results are dropped (kept where the job cannot drop
// them), the beams at base-plate columns of every held floor re-placed and
// each floor so changed saved (a failed save: 0), and planta, the floor
// shown, is current again.
int16_t opc_deja_calculo(BOOL preguntar, struct planta_uni_t *planta);
