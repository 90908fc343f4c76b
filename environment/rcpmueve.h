// rcpmueve.h - the move receiver: pick an element, then give its new place.
//
// The first click picks an element (OnSeleccionar), the next gives its new
// position (OnNuevaPosicion), with a moving image of the held element; the
// second button drops it (OnBoton2ConSeleccion) or, with nothing held, ends.
// The capture filter is on only while an element is held.  Record, rules and
// callback types as for the selection receiver (rcpselec.h); the record is
// wrapped as "struct ReceptorMueve_t *".
#pragma once

#include "rcpselec.h"

// --- move ---
rcpOpc *rcpmueve_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpk_captura_t OnCaptura, rcpk_punto_t OnSeleccionar, rcpk_punto_t OnNuevaPosicion,
                       rcpk_dibujo_t OnDibujaCursor, rcpk_dibujo_t OnDibujaMovimiento,
                       rcpk_dibujo_t OnMuestraPunto, rcpk_boton2_t OnBoton2SinSeleccion,
                       rcpk_boton2_t OnBoton2ConSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera);
BOOL rcpmueve_HaySeleccion(const rcpOpc *rcp);
