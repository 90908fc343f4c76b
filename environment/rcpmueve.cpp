// rcpmueve.cpp - the move receiver.
#define MODULO_FUENTE "rcpmueve (ENTORNO)"
#include "rcpmueve.h"

#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

#define TIPO_MUEVE "struct ReceptorMueve_t *"

typedef struct ReceptorMueve_t {
    BOOL haySeleccion;   // an element is held: the next click places it
    void *datos;
    rcpk_comenzar_t OnComenzar;
    rcpk_terminar_t OnTerminar;
    rcpk_captura_t OnCaptura;
    rcpk_punto_t OnSeleccionar;
    rcpk_punto_t OnNuevaPosicion;
    rcpk_dibujo_t OnDibujaCursor;
    rcpk_dibujo_t OnDibujaMovimiento;
    rcpk_dibujo_t OnMuestraPunto;
    rcpk_boton2_t OnBoton2SinSeleccion;
    rcpk_boton2_t OnBoton2ConSeleccion;
    rcpk_magnitud_t OnMagnitud;
    rcpk_libera_t OnLibera;
} ReceptorMueve_t;

static ReceptorMueve_t *mueve(void *datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL, "datosOpcion");
    return (ReceptorMueve_t *)dgen_datos((const dgen_t *)datosOpcion, TIPO_MUEVE);
}

static void comenzar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    ASERTO(rcpMueve->haySeleccion == FALSO);
    if (rcpMueve->OnComenzar != NULL)
        rcpMueve->OnComenzar(rcp, salida, datos, rcpMueve->datos);
    rcpopc_ComienzaMover(rcp);
    rcpopc_DesactivaCaptura(rcp);   // picks are not snapped
}

static int16_t terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    if (rcpMueve->OnTerminar != NULL && rcpMueve->OnTerminar(rcp, salida, datos, rcpMueve->datos) == 0)
        return 0;
    rcpopc_TerminaMover(rcp);
    if (rcpMueve->haySeleccion)
        rcpopc_DesactivaCaptura(rcp);
    rcpMueve->haySeleccion = FALSO;
    return 1;
}

static void dibuja(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    rcpk_dibujo_t f = rcpMueve->haySeleccion ? rcpMueve->OnDibujaMovimiento : rcpMueve->OnDibujaCursor;
    if (f != NULL)
        f(datos, rcpMueve->datos, salida, p, borrar);
}
static void borra_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 1); }
static void dibuja_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 0); }

static void muestra(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p, int16_t aparece)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    if (rcpMueve->OnMuestraPunto != NULL)
        rcpMueve->OnMuestraPunto(datos, rcpMueve->datos, salida, p, aparece);
}
static void aparece(void *d, void *o, vplan_salida_t *s, const punto_t *p) { muestra(d, o, s, p, 1); }
static void desaparece(void *d, void *o, vplan_salida_t *s, const punto_t *p) { muestra(d, o, s, p, 0); }

static int16_t ofrece(rcpk_punto_t f, rcpOpc *rcp, vplan_salida_t *salida, void *datos, ReceptorMueve_t *m,
                      const punto_t *q)
{
    punto_t *copia = p_copia(q);
    const int16_t r = f(rcp, salida, datos, m->datos, copia);
    p_libera(copia);
    return r;
}

static void boton1(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *q)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    if (q == NULL)
        return;
    if (!rcpMueve->haySeleccion) {
        if (ofrece(rcpMueve->OnSeleccionar, rcp, salida, datos, rcpMueve, q) == 1) {
            rcpopc_ActivaCaptura(rcp);
            rcpMueve->haySeleccion = CIERTO;
        }
    } else if (ofrece(rcpMueve->OnNuevaPosicion, rcp, salida, datos, rcpMueve, q) == 1) {
        rcpMueve->haySeleccion = FALSO;
        rcpopc_DesactivaCaptura(rcp);
    }
}

static void boton2(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    if (rcpMueve->haySeleccion) {
        if (rcpMueve->OnBoton2ConSeleccion != NULL &&
            rcpMueve->OnBoton2ConSeleccion(rcp, salida, datos, rcpMueve->datos) == 1) {
            rcpMueve->haySeleccion = FALSO;
            rcpopc_DesactivaCaptura(rcp);
        }
        return;
    }
    const int16_t a = rcpMueve->OnBoton2SinSeleccion != NULL
                          ? rcpMueve->OnBoton2SinSeleccion(rcp, salida, datos, rcpMueve->datos)
                          : 1;
    if (a != 0)
        if (!rcpopc_Finalizado(rcp))   // an end already under way needs no second request
            rcpopc_Finalizar(rcp);
}

static void magnitud(rcpOpc *rcp, void *datos, void *datosOpcion, double m)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    if (rcpMueve->OnMagnitud != NULL)
        rcpMueve->OnMagnitud(rcp, datos, rcpMueve->datos, m);
}

static punto_t *captura(void *datos, void *datosOpcion, const punto_t *p, int16_t entrando)
{
    ReceptorMueve_t *rcpMueve = mueve(datosOpcion);
    ASERTO_TEXTO(rcpMueve->OnCaptura != NULL, "(rcpMueve->OnCaptura) != NULL");
    return rcpMueve->OnCaptura != NULL ? rcpMueve->OnCaptura(datos, rcpMueve->datos, p, entrando) : NULL;
}

static void libera(void **datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL && *datosOpcion != NULL, "datosOpcion");
    if (datosOpcion == NULL || *datosOpcion == NULL)
        return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    ReceptorMueve_t *rcpMueve = mueve(g);
    if (rcpMueve->datos != NULL) {
        ASERTO_TEXTO(rcpMueve->OnLibera != NULL, "(rcpMueve->OnLibera) != NULL");
        if (rcpMueve->OnLibera != NULL)
            rcpMueve->OnLibera(&rcpMueve->datos);
    }
    mem_free(rcpMueve);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

rcpOpc *rcpmueve_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpk_captura_t OnCaptura, rcpk_punto_t OnSeleccionar, rcpk_punto_t OnNuevaPosicion,
                       rcpk_dibujo_t OnDibujaCursor, rcpk_dibujo_t OnDibujaMovimiento,
                       rcpk_dibujo_t OnMuestraPunto, rcpk_boton2_t OnBoton2SinSeleccion,
                       rcpk_boton2_t OnBoton2ConSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_libera_t OnLibera)
{
    ASERTO_PUNTERO(OnSeleccionar);
    ASERTO_PUNTERO(OnNuevaPosicion);
    if (datos != NULL)
        ASERTO_PUNTERO(OnLibera);
    else
        ASERTO(OnLibera == NULL);
    if (OnSeleccionar == NULL || OnNuevaPosicion == NULL)
        return NULL;
    ReceptorMueve_t *m = (ReceptorMueve_t *)mem_calloc(1, sizeof(ReceptorMueve_t));
    m->datos = datos;
    m->OnComenzar = OnComenzar;
    m->OnTerminar = OnTerminar;
    m->OnCaptura = OnCaptura;
    m->OnSeleccionar = OnSeleccionar;
    m->OnNuevaPosicion = OnNuevaPosicion;
    m->OnDibujaCursor = OnDibujaCursor;
    m->OnDibujaMovimiento = OnDibujaMovimiento;
    m->OnMuestraPunto = OnMuestraPunto;
    m->OnBoton2SinSeleccion = OnBoton2SinSeleccion;
    m->OnBoton2ConSeleccion = OnBoton2ConSeleccion;
    m->OnMagnitud = OnMagnitud;
    m->OnLibera = OnLibera;
    return rcpopc_Crear(identificador, dgen_crea(m, TIPO_MUEVE), comenzar, terminar, aparece, borra_imagen,
                        desaparece, dibuja_imagen, boton2, boton1, magnitud, OnCaptura != NULL ? captura : NULL,
                        libera);
}

BOOL rcpmueve_HaySeleccion(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    return rcp != NULL ? mueve(rcp->datosOpcion)->haySeleccion : FALSO;
}
