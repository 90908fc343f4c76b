// rcplinea.h - the line receiver: segments entered by two points.
//
// The first click fixes the first point, a rubber band follows the pointer
// from it and the second click enters the segment; the second button drops
// the first point or, with none, ends the command.  With continuation
// (rcplinea_ContinuarLinea, called from the command's start callback) each
// second point becomes the first point of the next segment, so a chain is
// entered click after click.  The command supplies only callbacks.
//
// Record: struct rcpLinea_t, private, wrapped in the receiver's datosOpcion
// as a dgen_t of type "struct rcpLinea_t *"; freed with the receiver.  It
// owns its first point.  The command's datos (its first field) is freed by
// OnLibera; datos and OnLibera are given together or not at all.
//
// Rules: a point callback accepts with exactly 1, the second-button and end
// callbacks with anything but 0; an absent callback accepts.  The point
// handed to the point callbacks is a copy freed after the call.  borrar is 1
// when a drawing call erases the image at the previous point.
#pragma once

#include "rcpopc.h"

typedef int16_t (*rcplinea_punto_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea,
                                    const punto_t *punto);
typedef punto_t *(*rcplinea_captura_t)(void *datos, void *datosLinea, const punto_t *punto, int16_t entrando);
typedef void (*rcplinea_cursor_t)(void *datos, void *datosLinea, vplan_salida_t *salida, const punto_t *punto,
                                  int16_t borrar);
typedef void (*rcplinea_linea_t)(void *datos, void *datosLinea, vplan_salida_t *salida,
                                 const punto_t *primerPunto, const punto_t *punto, int16_t borrar);
typedef int16_t (*rcplinea_boton2_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea);
typedef void (*rcplinea_comenzar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea);
typedef int16_t (*rcplinea_terminar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea);
typedef void (*rcplinea_libera_t)(void **datos);

// --- creation ---
rcpOpc *rcplinea_Crear(int16_t identificador, void *datos, rcplinea_comenzar_t OnComenzar,
                       rcplinea_terminar_t OnTerminar, rcplinea_captura_t OnCaptura,
                       rcplinea_punto_t OnEntraPrimerPunto, rcplinea_punto_t OnEntraSegundoPunto,
                       rcplinea_cursor_t OnDibujaCursor, rcplinea_linea_t OnDibujaLinea,
                       rcplinea_boton2_t OnBoton2SinPunto, rcplinea_boton2_t OnBoton2ConPunto,
                       rcplinea_libera_t OnLibera);

// --- state ---
const punto_t *rcplinea_PrimerPunto(const rcpOpc *rcp);   // asserted present
BOOL rcplinea_HayPrimerPunto(const rcpOpc *rcp);
void rcplinea_ContinuarLinea(rcpOpc *rcp);                 // from the start callback
