// rcpselec.h - the selection receiver, and the callback types it shares with
// the move receiver (rcpmueve.h).
//
// Selection: every click reaches the command (pick an element and act on
// it), a highlight follows the pointer and the second button ends.  Move:
// the first click picks an element, the next gives its new position, with a
// moving image of the held element; the second button drops it or, with
// nothing held, ends.  The capture filter is on only while an element is
// held, so the new position snaps and the pick does not.
//
// Records: struct rcpSelec_t and struct ReceptorMueve_t, private, wrapped in
// the receiver's datosOpcion as dgen_t of types "struct rcpSelec_t *" and
// "struct ReceptorMueve_t *"; freed with the receiver.  The command's datos
// is freed by the kind's free callback, given with it or not at all.
//
// Rules: the move's point callbacks and the drop on the second button accept
// with exactly 1, the end and second-button-ends callbacks with anything but
// 0; an absent callback accepts.  Points handed to the point callbacks are
// copies freed after the call.  borrar is 1 when the image at the previous
// point is erased; aparece is 1 when the point appeared, 0 when it left.
#pragma once

#include "rcpopc.h"

typedef void (*rcpk_comenzar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
typedef int16_t (*rcpk_terminar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
typedef void (*rcpselec_selecciona_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK,
                                      const punto_t *punto);
typedef int16_t (*rcpk_punto_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK,
                                const punto_t *punto);
typedef int16_t (*rcpk_boton2_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
typedef void (*rcpk_dibujo_t)(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto,
                              int16_t borrar);
typedef void (*rcpk_magnitud_t)(rcpOpc *rcp, void *datos, void *datosK, double magnitud);
typedef punto_t *(*rcpk_captura_t)(void *datos, void *datosK, const punto_t *punto, int16_t entrando);
typedef void (*rcpk_libera_t)(void **datos);

// --- selection ---
rcpOpc *rcpselec_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpselec_selecciona_t OnSeleccionar, rcpk_boton2_t OnBoton2,
                       rcpk_dibujo_t OnDibujaSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_captura_t OnCaptura,
                       rcpk_libera_t OnLiberaDatos);
