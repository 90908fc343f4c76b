// rcp3pto.h - the three-point receiver: an arc through three points, a
// dimension line, a rotation.
//
// The receiver holds the first and the second point and shows the image
// that matches what it holds (the pointer alone, one point and the pointer,
// two points and the pointer); the third point goes to the command, which
// acts, and the receiver starts over.  The second button steps back one
// point at a time and, with no point held, ends the command.
//
// Record: struct Receptor3Puntos_t, private, wrapped in the receiver's
// datosOpcion as a dgen_t of type "struct Receptor3Puntos_t *", freed with
// the receiver; it owns its two points.  The command's datos is freed by
// OnLibera, given with it or not at all.
//
// Rules: point callbacks accept with anything but 0; the second-button
// callbacks accept with exactly 1; an absent callback accepts.  dibujar is 1
// when the image is drawn at the current point, 0 when it is erased at the
// previous one.  Points handed to the point callbacks are copies.
#pragma once

#include "rcpselec.h"

typedef void (*rcp3pto_cursor_t)(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto,
                                 int16_t dibujar);
typedef void (*rcp3pto_un_punto_t)(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *primerPunto,
                                   const punto_t *punto, int16_t dibujar);
typedef void (*rcp3pto_dos_puntos_t)(void *datos, void *datosK, vplan_salida_t *salida,
                                     const punto_t *primerPunto, const punto_t *segundoPunto,
                                     const punto_t *punto, int16_t dibujar);

rcpOpc *rcp3pto_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                      rcpk_captura_t OnCapturar, rcpk_punto_t OnEntraPrimerPunto, rcpk_punto_t OnEntraSegundoPunto,
                      rcpk_punto_t OnEntraTercerPunto, rcp3pto_cursor_t OnDibujaCursor,
                      rcp3pto_un_punto_t OnDibujaUnPunto, rcp3pto_dos_puntos_t OnDibujaDosPuntos,
                      rcpk_boton2_t OnBoton2SinPunto, rcpk_boton2_t OnBoton2PrimerPunto,
                      rcpk_boton2_t OnBoton2SegundoPunto, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera);

// --- the points held (each asserted present) ---
const punto_t *rcp3pto_PrimerPunto(const rcpOpc *rcp);
const punto_t *rcp3pto_SegundoPunto(const rcpOpc *rcp);
BOOL rcp3pto_HaySegundoPunto(const rcpOpc *rcp);
