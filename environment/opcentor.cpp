// opcentor.cpp - the option functions.
#define MODULO_FUENTE "opcentor (ENTORNO)"
#include "opcentor.h"

#include <cfloat>
#include <initializer_list>

#include "atrib.h"
#include "calc2.h"
#include "entestad.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Runs the menu options that take points. On each pass an option function packs the pointer, the
// key and the keyboard entry into an event, makes its kind's receiver if none is held, and hands
// both to trata, which feeds the event, frees it and translates the receiver's answer. The four
// pointers below are the state kept here between passes; a NULL one makes the next call of that
// kind build a receiver from its own callbacks. The kinds that need to know whether something was
// already held ask the receiver before calling trata, since feeding the event can change the
// answer.
static rcpOpc *rcpOpcSeleccion = NULL;
static rcpOpc *rcpOpcLinea = NULL;
static rcpOpc *rcpOpcMover = NULL;
static rcpOpc *rcpOpc3Puntos = NULL;

// The key becomes a button: '1' gives tipo 1, '2' gives tipo 3, opcion -1 marks the event as
// final, and other keys leave tipo at 0. Either a typed point or a typed value is asked for, never
// both, as esperaMagnitud says. A typed point travels apart from x and y, which hold the pointer's
// position, or 0 with sinPunto set when the pointer is outside the drawing zone.
evtOpc *opc_crea_evento(vplan_salida_t *salida, int opcion, void *datos, char tecla, BOOL esperaMagnitud)
{
    // DBL_MAX stays in the event when no value was typed or none was asked for.
    double x = 0.0, y = 0.0, magnitud = DBL_MAX;
    BOOL sinPunto = FALSO, finalizar = FALSO;
    int32_t tipo = 0;
    punto_t *tecleado = NULL;
    int clave = opcion == -1 ? -1 : tecla;
    if (!esperaMagnitud) {
        // A typed point acts as the first button whatever key came with the pass: even '2' ends as
        // '1'. An ending pass keeps its -1, so a point left in the entry cannot turn the ending
        // into a click.
        if (c2_punto_tecleado(&tecleado) && clave != -1)
            clave = '1';
    } else {
        double v;
        if (c2_valor_tecleado(&v))
            magnitud = v;
    }
    if (ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        const punto_t p = ente_punto_pulsacion();
        x = p.x;
        y = p.y;
    } else {
        sinPunto = CIERTO;
    }
    if (clave == '2' || clave == '1' || clave == -1) {
        c2_punto_tecleado(NULL);   // a click consumes what was typed
        if (clave == '2')
            tipo = 3;
        else if (clave == '1')
            tipo = 1;
        else
            finalizar = CIERTO;
    }
    evtOpc *e = evtopc_Crear(datos, salida, x, y, static_cast<char>(clave), tipo, sinPunto, finalizar, magnitud,
                             tecleado);
    // The typed point belongs to this function and is released only once the event has been built
    // from it.
    if (tecleado != NULL)
        p_libera(tecleado);
    return e;
}

// Feeds the event, maps the result and frees the receiver when the option is over.
static int trata(rcpOpc **rcp, evtOpc *e, BOOL seleccion, BOOL tenia)
{
    // Read now because the event is freed before the flag is needed again at the end.
    const BOOL desdeFuera = evtopc_Finalizar(e);
    const int r = desdeFuera ? rcpopc_TerminaDesdeFuera(rcp, e) : rcpopc_TratarEvento(*rcp, e);
    evtopc_Libera(e);
    int res;
    switch (r) {
    case 0: res = 0; break;
    // For a line, the first click finds no point held and gives 0; the second finds one and gives
    // 2.
    case 1: res = seleccion || tenia ? 2 : 0; break;
    case 2: res = 1; break;
    case 3: res = -1; break;
    default:
        ERROR_INTERNO();
        res = 0;
        break;
    }
    // The outside route is given the address of the pointer and so is able to clear it, hence the
    // NULL test.
    if (r == 3 && *rcp != NULL)
        rcpopc_Libera(rcp);
    if (desdeFuera)
        res = -1;   // the option is over whatever its command answered
    return res;
}

// OnMagnitud is tested on each pass to choose between a typed value and a typed point, although
// the receiver keeps the callbacks it was made with. An option must therefore pass it as NULL on
// all its passes or on none.
int opcsel_opcion_seleccion(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                            rcpk_terminar_t OnTerminar, rcpselec_selecciona_t OnSeleccionar, rcpk_boton2_t OnBoton2,
                            rcpk_dibujo_t OnDibujaSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_captura_t OnCaptura,
                            rcpk_libera_t OnLiberaDatos)
{
    evtOpc *e = opc_crea_evento(salida, opcion, datos, tecla, OnMagnitud != NULL ? CIERTO : FALSO);
    // A call with opcion -1 and no receiver held also makes one, which trata then ends at once.
    if (rcpOpcSeleccion == NULL) {
        ASERTO(OnLiberaDatos == NULL);
        rcpOpcSeleccion = rcpselec_Crear(0, NULL, OnComenzar, OnTerminar, OnSeleccionar, OnBoton2, OnDibujaSeleccion,
                                         OnMagnitud, OnCaptura, NULL);
    }
    return trata(&rcpOpcSeleccion, e, CIERTO, FALSO);
}

// Lines take no magnitude, so the event is built asking for a typed point.
int opclin_opcion_linea(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcplinea_comenzar_t OnComenzar,
                        rcplinea_terminar_t OnTerminar, rcplinea_captura_t OnCaptura,
                        rcplinea_punto_t OnEntraPrimerPunto, rcplinea_punto_t OnEntraSegundoPunto,
                        rcplinea_cursor_t OnDibujaCursor, rcplinea_linea_t OnDibujaLinea,
                        rcplinea_boton2_t OnBoton2SinPunto, rcplinea_boton2_t OnBoton2ConPunto,
                        rcplinea_libera_t OnLibera)
{
    evtOpc *e = opc_crea_evento(salida, opcion, datos, tecla, FALSO);
    if (rcpOpcLinea == NULL) {
        ASERTO(OnLibera == NULL);
        rcpOpcLinea = rcplinea_Crear(0, NULL, OnComenzar, OnTerminar, OnCaptura, OnEntraPrimerPunto,
                                     OnEntraSegundoPunto, OnDibujaCursor, OnDibujaLinea, OnBoton2SinPunto,
                                     OnBoton2ConPunto, NULL);
    }
    const BOOL tenia = rcplinea_HayPrimerPunto(rcpOpcLinea);
    return trata(&rcpOpcLinea, e, FALSO, tenia);
}

int opcmue_opcion_mover(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                        rcpk_terminar_t OnTerminar, rcpk_captura_t OnCaptura, rcpk_punto_t OnSeleccionar,
                        rcpk_punto_t OnNuevaPosicion, rcpk_dibujo_t OnDibujaCursor, rcpk_dibujo_t OnDibujaMovimiento,
                        rcpk_dibujo_t OnMuestraPunto, rcpk_boton2_t OnBoton2SinSeleccion,
                        rcpk_boton2_t OnBoton2ConSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera)
{
    evtOpc *e = opc_crea_evento(salida, opcion, datos, tecla, OnMagnitud != NULL ? CIERTO : FALSO);
    if (rcpOpcMover == NULL) {
        ASERTO(OnLibera == NULL);
        rcpOpcMover = rcpmueve_Crear(0, NULL, OnComenzar, OnTerminar, OnCaptura, OnSeleccionar, OnNuevaPosicion,
                                     OnDibujaCursor, OnDibujaMovimiento, OnMuestraPunto, OnBoton2SinSeleccion,
                                     OnBoton2ConSeleccion, OnMagnitud, NULL);
    }
    // Whether an element was held before this event decides between 2 and 0 for a first button.
    const BOOL tenia = rcpmueve_HaySeleccion(rcpOpcMover);
    return trata(&rcpOpcMover, e, FALSO, tenia);
}

int opc3p_opcion_3puntos(vplan_salida_t *salida, char tecla, int opcion, void *datos, rcpk_comenzar_t OnComenzar,
                         rcpk_terminar_t OnTerminar, rcpk_captura_t OnCapturar, rcpk_punto_t OnEntraPrimerPunto,
                         rcpk_punto_t OnEntraSegundoPunto, rcpk_punto_t OnEntraTercerPunto,
                         rcp3pto_cursor_t OnDibujaCursor, rcp3pto_un_punto_t OnDibujaUnPunto,
                         rcp3pto_dos_puntos_t OnDibujaDosPuntos, rcpk_boton2_t OnBoton2SinPunto,
                         rcpk_boton2_t OnBoton2PrimerPunto, rcpk_boton2_t OnBoton2SegundoPunto,
                         rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera)
{
    evtOpc *e = opc_crea_evento(salida, opcion, datos, tecla, OnMagnitud != NULL ? CIERTO : FALSO);
    if (rcpOpc3Puntos == NULL) {
        ASERTO(OnLibera == NULL);
        rcpOpc3Puntos = rcp3pto_Crear(0, NULL, OnComenzar, OnTerminar, OnCapturar, OnEntraPrimerPunto,
                                      OnEntraSegundoPunto, OnEntraTercerPunto, OnDibujaCursor, OnDibujaUnPunto,
                                      OnDibujaDosPuntos, OnBoton2SinPunto, OnBoton2PrimerPunto,
                                      OnBoton2SegundoPunto, OnMagnitud, NULL);
    }
    // Must come before trata: accepting the third point drops the two held ones, so a later
    // question would answer FALSO and the completed triple would give 0 instead of 2.
    const BOOL tenia = rcp3pto_HaySegundoPunto(rcpOpc3Puntos);
    return trata(&rcpOpc3Puntos, e, FALSO, tenia);
}

int16_t opclin_hay_primer_punto(void)
{
    ASERTO_TEXTO(rcpOpcLinea != NULL, "(rcpOpcLinea) != NULL");
    if (rcpOpcLinea == NULL)
        return 0;
    return rcplinea_HayPrimerPunto(rcpOpcLinea) ? 1 : 0;
}

// The drawing flag is ignored because in exclusive-or drawing and erasing are the same stroke.
// Both calls must get the same two points, or the first line stays on screen.
void opclin_dibuja_linea_xor(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *p1,
                             const punto_t *p2, int16_t dibujar)
{
    (void)datos;
    (void)datosK;
    (void)dibujar;
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    // Leaves before gguardar, so that each save is matched by greponer.
    if (salida == NULL || p1 == NULL || p2 == NULL)
        return;
    gguardar();
    gmodo_xor();
    vplan_atributos(salida, VPLAN_NOCAMBIAR, 0, 1, 7, 0, VPLAN_NOCAMBIAR);
    vplan_linea(salida, p1->x, p1->y, p2->x, p2->y);
    vplan_pon_capa(salida, 0);
    greponer();
}

// Frees the receivers directly, without the final event that opcion -1 would send through trata.
void opc_reinicia(void)
{
    for (rcpOpc **r : {&rcpOpcSeleccion, &rcpOpcLinea, &rcpOpcMover, &rcpOpc3Puntos})
        if (*r != NULL)
            rcpopc_Libera(r);
}
