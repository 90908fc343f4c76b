// opcentor.h - the environment's option functions: menu options that take
// points, run through one receiver of each kind.
//
// A menu option is called once per pass of the main loop while it runs,
// and once more with opcion -1 when the user picks another option.  Each
// option function turns that call into a receiver event (pointer state and
// keyboard entry of the shell, entestad.h and calc2.h), feeds the kind's
// receiver (rcpselec, rcplinea, rcpmueve, rcp3pto), frees it when it ends
// and answers in the option's terms:
//
//     receiver result      selection   line / move / three points
//     0 nothing entered        0          0
//     1 first button           2          2 when the first point (held
//                                           element, second point) was held
//                                           before the event, else 0
//     2 second button          1          1
//     3 ended                 -1          -1, the receiver freed
//
// State: one receiver per kind, NULL while no option of the kind runs.  It
// is made on the first call with that call's callbacks (identifier 0, no
// data of its own: the kind's free callback must be NULL) and later calls'
// callbacks are not looked at until it is freed.  An option ended from
// outside (opcion -1) always frees its receiver, even when the command's
// end callback refuses: the menu control has moved on, and the next option
// of the kind must start afresh with its own callbacks.
#pragma once

#include <cstdint>

#include "rcp3pto.h"
#include "rcplinea.h"
#include "rcpmueve.h"
#include "rcpselec.h"

// --- the option functions ---
int opcsel_opcion_seleccion(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                            rcpk_terminar_t OnTerminar, rcpselec_selecciona_t OnSeleccionar, rcpk_boton2_t OnBoton2,
                            rcpk_dibujo_t OnDibujaSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_captura_t OnCaptura,
                            rcpk_libera_t OnLiberaDatos);
int opclin_opcion_linea(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcplinea_comenzar_t OnComenzar,
                        rcplinea_terminar_t OnTerminar, rcplinea_captura_t OnCaptura,
                        rcplinea_punto_t OnEntraPrimerPunto, rcplinea_punto_t OnEntraSegundoPunto,
                        rcplinea_cursor_t OnDibujaCursor, rcplinea_linea_t OnDibujaLinea,
                        rcplinea_boton2_t OnBoton2SinPunto, rcplinea_boton2_t OnBoton2ConPunto,
                        rcplinea_libera_t OnLibera);
int opcmue_opcion_mover(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                        rcpk_terminar_t OnTerminar, rcpk_captura_t OnCaptura, rcpk_punto_t OnSeleccionar,
                        rcpk_punto_t OnNuevaPosicion, rcpk_dibujo_t OnDibujaCursor, rcpk_dibujo_t OnDibujaMovimiento,
                        rcpk_dibujo_t OnMuestraPunto, rcpk_boton2_t OnBoton2SinSeleccion,
                        rcpk_boton2_t OnBoton2ConSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera);
int opc3p_opcion_3puntos(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                         rcpk_terminar_t OnTerminar, rcpk_captura_t OnCapturar, rcpk_punto_t OnEntraPrimerPunto,
                         rcpk_punto_t OnEntraSegundoPunto, rcpk_punto_t OnEntraTercerPunto,
                         rcp3pto_cursor_t OnDibujaCursor, rcp3pto_un_punto_t OnDibujaUnPunto,
                         rcp3pto_dos_puntos_t OnDibujaDosPuntos, rcpk_boton2_t OnBoton2SinPunto,
                         rcpk_boton2_t OnBoton2PrimerPunto, rcpk_boton2_t OnBoton2SegundoPunto,
                         rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera);

// --- helpers for commands ---
int16_t opclin_hay_primer_punto(void);   // the running line option holds a first point (asserted running)
// A rubber band p1-p2 in exclusive-or (layer 0, pen 1, colour 7, line type 0):
// drawing it twice erases it.
void opclin_dibuja_linea_xor(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *p1,
                             const punto_t *p2, int16_t dibujar);
// The event of one pass; the caller frees it with evtopc_Libera.
evtOpc *opc_crea_evento(vplan_salida_t *salida, int opcion, void *datos, char tecla, BOOL esperaMagnitud);

void opc_reinicia(void);   // every receiver freed (environment end, tests)
