// rcpopc.cpp - receivers of interactive commands and their events.
#define MODULO_FUENTE "rcpopc (ENTORNO)"
#include "rcpopc.h"

#include <cfloat>

#include "sonido.h"
#include "veassert.h"
#include "velkspy.h"

static int manejador_defecto(rcpOpc *rcp, evtOpc *evt);

// ---------------------------------------------------------------- receivers

rcpOpc *rcpopc_Crear(int16_t identificador, void *datosOpcion, rcpopc_comenzar_t OnComenzar,
                     rcpopc_terminar_t OnTerminar, rcpopc_dibujo_t OnAparece, rcpopc_dibujo_t OnBorra,
                     rcpopc_dibujo_t OnDesaparece, rcpopc_dibujo_t OnDibuja, rcpopc_boton_t OnBoton2,
                     rcpopc_boton_t OnBoton1, rcpopc_magnitud_t OnMagnitud, rcpopc_captura_t OnCaptura,
                     rcpopc_libera_t OnLiberaDatos)
{
    if (datosOpcion != NULL)
        ASERTO_PUNTERO(OnLiberaDatos);
    else
        ASERTO_TEXTO(OnLiberaDatos == NULL, "OnLiberaDatos == NULL");
    rcpOpc *rcp = (rcpOpc *)mem_calloc(1, sizeof(rcpOpc));
    rcp->identificador = identificador;
    rcp->datosOpcion = datosOpcion;
    rcp->OnComenzar = OnComenzar;
    rcp->OnTerminar = OnTerminar;
    rcp->OnAparece = OnAparece;
    rcp->OnBorra = OnBorra;
    rcp->OnDesaparece = OnDesaparece;
    rcp->OnDibuja = OnDibuja;
    rcp->OnBoton2 = OnBoton2;
    rcp->OnBoton1 = OnBoton1;
    rcp->OnMagnitud = OnMagnitud;
    rcp->OnCaptura = OnCaptura;
    rcp->OnLiberaDatos = OnLiberaDatos;
    rcp->p = NULL;
    rcp->p_anterior = NULL;
    rcp->manejador = manejador_defecto;
    rcpopc_Reinicia(rcp);
    return rcp;
}

rcpOpc *rcpopc_CrearConManejador(int16_t identificador, void *datosOpcion, rcpopc_comenzar_t OnComenzar,
                                 rcpopc_terminar_t OnTerminar, rcpopc_manejador_t manejador,
                                 rcpopc_libera_t OnLiberaDatos)
{
    rcpOpc *rcp = rcpopc_Crear(identificador, datosOpcion, OnComenzar, OnTerminar, NULL, NULL, NULL, NULL, NULL,
                               NULL, NULL, NULL, OnLiberaDatos);
    ASERTO_PUNTERO(manejador);
    if (manejador != NULL)
        rcp->manejador = manejador;
    return rcp;
}

void rcpopc_Reinicia(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL)
        return;
    rcp->principio = CIERTO;
    rcp->finalizar = FALSO;
    rcp->esperaMagnitudCalculadora = FALSO;
    rcp->mostrando = FALSO;
    rcp->dibujado = FALSO;
    rcp->moviendo = FALSO;
    rcp->capturar = CIERTO;
    rcp->puntoCalculadora = FALSO;
}

int rcpopc_TratarEvento(rcpOpc *rcp, evtOpc *evt)
{
    ASERTO_PUNTERO(rcp);
    ASERTO_PUNTERO(evt);
    if (rcp == NULL || evt == NULL)
        return 0;
    rcp->finalizar = evt->finalizar;
    int resultado = 0;
    if (rcp->principio) {
        // The first event only starts the command, whatever it carries.
        rcp->principio = FALSO;
        if (rcp->OnComenzar != NULL)
            rcp->OnComenzar(rcp, evt->salida, evt->datos, rcp->datosOpcion);
    } else {
        resultado = rcp->manejador(rcp, evt);
    }
    if (!rcp->finalizar)
        return resultado;
    ASERTO_TEXTO(rcp->principio == FALSO, "rcpOpc->principio == FALSO");
    int16_t acepta = 1;
    if (rcp->OnTerminar != NULL)
        acepta = rcp->OnTerminar(rcp, evt->salida, evt->datos, rcp->datosOpcion);
    if (acepta != 0) {
        rcpopc_Reinicia(rcp);
        return 3;
    }
    return resultado;   // refused: the command goes on
}

void rcpopc_Libera(rcpOpc **rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL || *rcp == NULL)
        return;
    rcpOpc *r = *rcp;
    if (r->OnLiberaDatos != NULL)
        r->OnLiberaDatos(&r->datosOpcion);
    else
        ASERTO_TEXTO(r->datosOpcion == NULL, "(*rcpOpc)->datosOpcion == NULL");
    if (r->p_anterior != NULL)
        p_libera(r->p_anterior);
    if (r->p != NULL)
        p_libera(r->p);
    mem_free(r);
    *rcp = NULL;
}

int rcpopc_TerminaDesdeFuera(rcpOpc **rcp, evtOpc *evt)
{
    ASERTO_PUNTERO(rcp);
    ASERTO_PUNTERO(evt);
    if (rcp == NULL || *rcp == NULL || evt == NULL)
        return 3;
    ASERTO(evt->finalizar);
    const int r = rcpopc_TratarEvento(*rcp, evt);
    // A command that refuses its end keeps nothing once the option is over:
    // the kind's free step releases whatever it still holds.
    rcpopc_Libera(rcp);
    return r;
}

// ---------------------------------------------------------------- flag switches

void rcpopc_ComienzaMover(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->moviendo == FALSO, "rcpOpc->moviendo == FALSO");
    rcp->moviendo = CIERTO;
}

void rcpopc_TerminaMover(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->moviendo == CIERTO, "rcpOpc->moviendo == CIERTO");
    rcp->moviendo = FALSO;
}

void rcpopc_ActivaCaptura(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->capturar == FALSO, "rcpOpc->capturar == FALSO");
    rcp->capturar = CIERTO;
}

void rcpopc_DesactivaCaptura(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->capturar == CIERTO, "rcpOpc->capturar == CIERTO");
    rcp->capturar = FALSO;
}

void rcpopc_Finalizar(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->finalizar == FALSO, "rcpOpc->finalizar == FALSO");
    rcp->finalizar = CIERTO;
}

void rcpopc_EsperaMagnitudCalculadora(rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return;
    ASERTO_TEXTO(rcp->esperaMagnitudCalculadora == FALSO, "rcpOpc->esperaMagnitudCalculadora == FALSO");
    rcp->esperaMagnitudCalculadora = CIERTO;
}

// ---------------------------------------------------------------- getters

void *rcpopc_DatosOpcion(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return NULL;
    ASERTO_PUNTERO(rcp->datosOpcion);
    return rcp->datosOpcion;
}

const punto_t *rcpopc_PuntoMetido(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    if (rcp == NULL) return NULL;
    ASERTO_PUNTERO(rcp->p_punto_metido);
    return rcp->p_punto_metido;
}

int16_t rcpopc_IdentificadorOpcion(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    return rcp != NULL ? rcp->identificador : 0;
}

BOOL rcpopc_Finalizado(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    return rcp != NULL ? rcp->finalizar : FALSO;
}

// ---------------------------------------------------------------- the default handler

// The capture filter: out takes the snapped point, or the pointer's own.
static void filtra(rcpOpc *rcp, evtOpc *evt, punto_t *out, int16_t entrando)
{
    ASERTO_PUNTERO(rcp->p);
    if (rcp->p == NULL)
        return;
    punto_t *c = NULL;
    if (rcp->capturar && rcp->OnCaptura != NULL)
        c = rcp->OnCaptura(evt->datos, rcp->datosOpcion, out, entrando);
    if (c != NULL) {
        p_asigna_punto(out, c);
        p_libera(c);
    } else {
        p_asigna_punto(out, rcp->p);
    }
}

static BOOL cambia_punto(const punto_t *p, const punto_t *anterior)
{
    if ((p == NULL) != (anterior == NULL))
        return CIERTO;
    return p != NULL && !p_igual(p, anterior);
}

static int manejador_defecto(rcpOpc *rcp, evtOpc *evt)
{
    int resultado = 0;
    void *datos = evt->datos;
    vplan_salida_t *salida = evt->salida;

    // 1. The event's point and the calculator.
    if (rcp->p_anterior != NULL)
        p_libera(rcp->p_anterior);
    rcp->p_anterior = rcp->p;
    rcp->p = NULL;
    double magnitud = DBL_MAX;
    punto_t *tecleado = NULL;
    if (rcp->esperaMagnitudCalculadora)
        evtopc_Calculadora(evt, NULL, &magnitud);
    else
        evtopc_Calculadora(evt, &tecleado, NULL);
    if (tecleado != NULL)
        rcp->p = p_copia(tecleado);
    else if (!evt->sinPunto)
        rcp->p = p_crea(evt->xmts, evt->ymts);
    rcp->finalizar = evt->finalizar;
    const int32_t tipo = evt->tipo;

    // 2. Appear.
    if (!rcp->mostrando && rcp->p != NULL && (rcp->p_anterior == NULL || tipo == 1)) {
        if (rcp->moviendo && rcp->OnAparece != NULL)
            rcp->OnAparece(datos, rcp->datosOpcion, salida, rcp->p);
        rcp->mostrando = CIERTO;
    }

    // 3. Erase the image at the previous point.
    if (rcp->dibujado && (cambia_punto(rcp->p, rcp->p_anterior) || (rcp->p != NULL && tipo == 1) ||
                          tecleado != NULL || rcp->finalizar || tipo == 3)) {
        if (rcp->moviendo && rcp->OnBorra != NULL)
            rcp->OnBorra(datos, rcp->datosOpcion, salida, rcp->p_anterior);
        rcp->dibujado = FALSO;
    }

    // 4. Entry.
    if (rcp->p != NULL || tecleado != NULL || magnitud != DBL_MAX) {
        if (magnitud != DBL_MAX) {
            if (rcp->OnMagnitud != NULL)
                rcp->OnMagnitud(rcp, datos, rcp->datosOpcion, magnitud);
        } else if (tipo == 1 || tipo == 3) {
            punto_t metido = *rcp->p;
            punto_t dif = {0.0, 0.0};
            if (tecleado != NULL) {
                metido = *tecleado;
            } else {
                filtra(rcp, evt, &metido, 1);
                dif.x = rcp->p->x - metido.x;
                dif.y = rcp->p->y - metido.y;
            }
            rcp->p_punto_metido = &metido;
            rcp->difCur = &dif;
            rcp->puntoCalculadora = tecleado != NULL ? CIERTO : FALSO;
            if (tipo == 1) {
                resultado = 1;
                sonido_pitido(SONIDO_DEFECTO);
                if (rcp->OnBoton1 != NULL)
                    rcp->OnBoton1(rcp, salida, datos, rcp->datosOpcion, &metido);
            } else {
                sonido_pitido(SONIDO_EXCLAMACION);
                resultado = 2;
                if (rcp->OnBoton2 != NULL)
                    rcp->OnBoton2(rcp, salida, datos, rcp->datosOpcion, &metido);
            }
            rcp->puntoCalculadora = FALSO;
            rcp->p_punto_metido = NULL;
            rcp->difCur = NULL;
        } else if (tipo != 0 && tipo != 2) {
            ERROR_INTERNO();
        }
    }
    if (tecleado != NULL)
        p_libera(tecleado);

    // 5. Ending: the point leaves, nothing is drawn again.
    if (rcp->finalizar) {
        if (rcp->mostrando) {
            if (rcp->moviendo && rcp->OnDesaparece != NULL)
                rcp->OnDesaparece(datos, rcp->datosOpcion, salida, rcp->p);
            rcp->mostrando = FALSO;
        }
        return resultado;
    }

    // 6. Leave.
    if (rcp->mostrando && ((rcp->p == NULL && rcp->p_anterior != NULL) || tipo == 3)) {
        if (rcp->moviendo && rcp->OnDesaparece != NULL)
            rcp->OnDesaparece(datos, rcp->datosOpcion, salida, rcp->p);
        rcp->mostrando = FALSO;
    }

    // 7. Draw at the current point, through the filter, and keep the point drawn.
    if (!rcp->dibujado && rcp->p != NULL) {
        if (rcp->moviendo && rcp->OnDibuja != NULL) {
            punto_t *copia = p_copia(rcp->p);
            filtra(rcp, evt, copia, 0);
            rcp->OnDibuja(datos, rcp->datosOpcion, salida, copia);
            p_libera(rcp->p);
            rcp->p = copia;
        }
        rcp->dibujado = CIERTO;
    }
    return resultado;
}

// ---------------------------------------------------------------- events

evtOpc *evtopc_Crear(void *datos, vplan_salida_t *salida, double xmts, double ymts, char tecla, int32_t tipo,
                     BOOL sinPunto, BOOL finalizar, double magnitudCalculadora, const punto_t *pCalculadora)
{
    evtOpc *e = (evtOpc *)mem_calloc(1, sizeof(evtOpc));
    e->datos = datos;
    e->salida = salida;
    e->xmts = xmts;
    e->ymts = ymts;
    e->tecla = tecla;
    e->tipo = tipo;
    e->sinPunto = sinPunto;
    e->finalizar = finalizar;
    e->magnitudCalculadora = magnitudCalculadora;
    e->pCalculadora = pCalculadora != NULL ? p_copia(pCalculadora) : NULL;
    return e;
}

evtOpc *evtopc_Crea(void *datos, vplan_salida_t *salida, double xmts, double ymts, char tecla, int32_t tipo,
                    BOOL sinPunto, BOOL finalizar, double magnitudCalculadora, const punto_t *pCalculadora)
{
    return evtopc_Crear(datos, salida, xmts, ymts, tecla, tipo, sinPunto, finalizar, magnitudCalculadora,
                        pCalculadora);
}

void evtopc_Libera(evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    if (evt == NULL)
        return;
    if (evt->pCalculadora != NULL)
        p_libera(evt->pCalculadora);
    mem_free(evt);
}

void *evtopc_Datos(const evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    return evt != NULL ? evt->datos : NULL;
}

vplan_salida_t *evtopc_Salida(const evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    return evt != NULL ? evt->salida : NULL;
}

void evtopc_Punto(const evtOpc *evt, double *xmts, double *ymts)
{
    ASERTO_PUNTERO(evt);
    ASERTO_PUNTERO(xmts);
    ASERTO_PUNTERO(ymts);
    if (evt == NULL || xmts == NULL || ymts == NULL)
        return;
    *xmts = evt->xmts;
    *ymts = evt->ymts;
}

int32_t evtopc_Tipo(const evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    return evt != NULL ? evt->tipo : 0;
}

BOOL evtopc_SinPunto(const evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    return evt != NULL ? evt->sinPunto : CIERTO;
}

BOOL evtopc_Finalizar(const evtOpc *evt)
{
    ASERTO_PUNTERO(evt);
    return evt != NULL ? evt->finalizar : FALSO;
}

void evtopc_Calculadora(const evtOpc *evt, punto_t **pCalculadora, double *magnitudCalculadora)
{
    ASERTO_PUNTERO(evt);
    if (evt == NULL)
        return;
    if (pCalculadora != NULL) {
        ASERTO_TEXTO(magnitudCalculadora == NULL, "magnitudCalculadora == NULL");
        ASERTO_TEXTO(*pCalculadora == NULL, "*pCalculadora == NULL");
        if (evt->pCalculadora != NULL && *pCalculadora == NULL)
            *pCalculadora = p_copia(evt->pCalculadora);
    } else {
        ASERTO_PUNTERO(magnitudCalculadora);
        if (magnitudCalculadora == NULL)
            return;
        ASERTO_TEXTO(evt->pCalculadora == NULL, "pCalculadora == NULL");
        *magnitudCalculadora = evt->magnitudCalculadora;
    }
}
