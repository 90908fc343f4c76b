// pl2dlg.h - the compact dialog of minimum moments (dialog 249 of the floor
// program's resources): the floor's default beam divisors, the job's beam
// divisors and the intermediate-span divisors of the job's slabs, each a
// divisor n of p*l*l.
//
// Items 0 to 7 are integers written "%2d" and read back in 8..99 (anything
// else gives back the value shown before): 0 and 1 the floor's default
// negative and positive divisors (DATOS.OBR's pl2 pair), 2 and 3 the job's
// beam divisors, 4 and 5 show 0 and are disabled, 6 and 7 the negative and
// positive divisors of the intermediate span of the job's slabs (0 and 0:
// no slab minimum moments).  8 shows the information box #362#, 9 accepts,
// 10 cancels.
//
// On acceptance the four beam divisors are stored and the job's slab record
// is rebuilt from items 6 and 7 by the pair rule (mominpa_de_valores_obra);
// when it differs from the stored copy, the copy takes it and *cambiado
// becomes 1.
//
// Departure: a typed text is read from its first 15 characters only.
#pragma once

#include <cstdint>

#include "opcpanyo.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define PL2DLG_DIALOGO 249

// 1 accepted, 0 cancelled.
int16_t pl2dlg_dialogo(opcPanyos_t *opciones, opcPanyos_t *opciones_guardadas, int16_t *cambiado);

// The dialog's parts, for the run above and for the tests.
qdlog pl2dlg_prepara_dialogo(const opcPanyos_t *opciones);
int16_t pl2dlg_item(qdlog dlg, qitem it, qevt evt);
void pl2dlg_termina_dialogo(qdlog dlg, BOOL aceptado, opcPanyos_t *opciones, opcPanyos_t *opciones_guardadas,
                            int16_t *cambiado);
