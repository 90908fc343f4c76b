// opmaciz.h - the frame editor's delete and change options of a solid zone
// (options 13 and 14): the cursor selects the solid zone of a span (at its
// origin or at its end) and a click deletes it (its length becomes 0) or
// types its new length in whole centimetres, up to what the other zone
// leaves of the span (0 removes it).
//
// Record: opmaciz_datos_t, tagged "struct opmaciz_datos_t *"; it starts
// with the span selection's record (opselmac.h) and adds the end selected.
// A zone of length 0 is never selected.  A change marks the frame for
// saving and recalculation and drops the selection.
#pragma once

#include <cstdint>

#include "opselmac.h"
#include "plat_base.h"

struct rcpOpc;
struct dlg_portico_t;

#define OPMACIZ_TIPO "struct opmaciz_datos_t *"

typedef struct opmaciz_datos_t {
    opselm_datos_t tramo;   // portico, objetos, viga, dialogo
    int16_t extremo;        // 0 none, 1 the zone at the span's origin, 2 the one at its end
} opmaciz_datos_t;

// The receiver of option 13 or 14.
struct rcpOpc *opmaciz_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

// The selection of a solid zone; answers the snapped point (a new point).
struct punto_t *opmaciz_Captura(opmaciz_datos_t *datos, const struct punto_t *punto);
// A click of option identificador at the point OnCaptura gave; CIERTO when the span changed.
BOOL opmaciz_Seleccionar(int16_t identificador, opmaciz_datos_t *datos, const struct punto_t *punto,
                         vplan_salida_t *salida);
