// rcplinea.cpp - the line receiver.
#define MODULO_FUENTE "rcplinea (ENTORNO)"
#include "rcplinea.h"

#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

#define TIPO_LINEA "struct rcpLinea_t *"

typedef struct rcpLinea_t {
    void *datos;                  // the command's own data; first field (OnLibera gets its address)
    BOOL m_ContinuarLinea;
    punto_t *m_PrimerPunto;       // owned; NULL: none
    BOOL m_DibujarPrimerPunto;    // drawing on from the start
    rcplinea_comenzar_t OnComenzar;
    rcplinea_terminar_t OnTerminar;
    rcplinea_captura_t OnCaptura;
    rcplinea_punto_t OnEntraPrimerPunto;
    rcplinea_punto_t OnEntraSegundoPunto;
    rcplinea_cursor_t OnDibujaCursor;
    rcplinea_linea_t OnDibujaLinea;
    rcplinea_boton2_t OnBoton2SinPunto;
    rcplinea_boton2_t OnBoton2ConPunto;
    rcplinea_libera_t OnLibera;
} rcpLinea_t;

static rcpLinea_t *linea(void *datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL, "(datosOpc) != NULL");
    rcpLinea_t *rcpLinea = (rcpLinea_t *)dgen_datos((const dgen_t *)datosOpcion, TIPO_LINEA);
    ASERTO_TEXTO(rcpLinea != NULL, "(rcpLinea) != NULL");
    return rcpLinea;
}

static rcpLinea_t *linea_de(const rcpOpc *rcp)
{
    ASERTO_PUNTERO(rcp);
    return linea(rcp->datosOpcion);
}

// Calls a point callback with a copy of q; an absent one accepts.
static int16_t ofrece(rcplinea_punto_t f, rcpOpc *rcp, vplan_salida_t *salida, void *datos, rcpLinea_t *rcpLinea,
                      const punto_t *q)
{
    if (f == NULL)
        return 1;
    punto_t *copia = p_copia(q);
    const int16_t r = f(rcp, salida, datos, rcpLinea->datos, copia);
    p_libera(copia);
    return r;
}

static void toma_primer_punto(rcpOpc *rcp, rcpLinea_t *rcpLinea, const punto_t *q)
{
    if (!rcpLinea->m_DibujarPrimerPunto)
        rcpopc_ComienzaMover(rcp);
    rcpLinea->m_PrimerPunto = p_copia(q);
}

static void suelta_primer_punto(rcpOpc *rcp, rcpLinea_t *rcpLinea)
{
    ASERTO_TEXTO(rcpLinea->m_PrimerPunto != NULL, "(rcpLinea->m_PrimerPunto) != NULL");
    if (rcpLinea->m_PrimerPunto == NULL)
        return;
    if (!rcpLinea->m_DibujarPrimerPunto)
        rcpopc_TerminaMover(rcp);
    p_libera(rcpLinea->m_PrimerPunto);
    rcpLinea->m_PrimerPunto = NULL;
}

// ---------------------------------------------------------------- receiver steps

static void comenzar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    rcpLinea_t *rcpLinea = linea(datosOpcion);
    ASERTO(rcpLinea->m_ContinuarLinea == FALSO);
    ASERTO(rcpLinea->m_PrimerPunto == NULL);
    ASERTO(rcpLinea->m_DibujarPrimerPunto == FALSO);
    if (rcpLinea->OnEntraPrimerPunto != NULL) {
        rcpLinea->m_DibujarPrimerPunto = CIERTO;
        rcpopc_ComienzaMover(rcp);
    }
    if (rcpLinea->OnComenzar != NULL)
        rcpLinea->OnComenzar(rcp, salida, datos, rcpLinea->datos);
}

static int16_t terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    rcpLinea_t *rcpLinea = linea(datosOpcion);
    int16_t r = 1;
    if (rcpLinea->OnTerminar != NULL)
        r = rcpLinea->OnTerminar(rcp, salida, datos, rcpLinea->datos);
    if (r == 0)
        return 0;
    if (rcpLinea->m_PrimerPunto != NULL)
        suelta_primer_punto(rcp, rcpLinea);
    rcpLinea->m_ContinuarLinea = FALSO;
    if (rcpLinea->m_DibujarPrimerPunto) {
        rcpopc_TerminaMover(rcp);
        rcpLinea->m_DibujarPrimerPunto = FALSO;
    }
    return r;
}

static void dibuja(void *datos, rcpLinea_t *rcpLinea, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    if (rcpLinea->m_PrimerPunto != NULL) {
        if (rcpLinea->OnDibujaLinea != NULL)
            rcpLinea->OnDibujaLinea(datos, rcpLinea->datos, salida, rcpLinea->m_PrimerPunto, p, borrar);
    } else if (rcpLinea->m_DibujarPrimerPunto && rcpLinea->OnDibujaCursor != NULL) {
        rcpLinea->OnDibujaCursor(datos, rcpLinea->datos, salida, p, borrar);
    }
}

static void borra_imagen(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p)
{
    dibuja(datos, linea(datosOpcion), salida, p, 1);
}

static void dibuja_imagen(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p)
{
    dibuja(datos, linea(datosOpcion), salida, p, 0);
}

static void boton1(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *q)
{
    rcpLinea_t *rcpLinea = linea(datosOpcion);
    ASERTO_TEXTO(q != NULL, "(p_metido) != NULL");
    if (q == NULL)
        return;
    if (rcpLinea->m_PrimerPunto == NULL) {
        if (ofrece(rcpLinea->OnEntraPrimerPunto, rcp, salida, datos, rcpLinea, q) == 1)
            toma_primer_punto(rcp, rcpLinea, q);
        return;
    }
    if (ofrece(rcpLinea->OnEntraSegundoPunto, rcp, salida, datos, rcpLinea, q) != 1)
        return;   // refused: the rubber band goes on from the same first point
    suelta_primer_punto(rcp, rcpLinea);
    if (rcpLinea->m_ContinuarLinea && ofrece(rcpLinea->OnEntraPrimerPunto, rcp, salida, datos, rcpLinea, q) == 1)
        toma_primer_punto(rcp, rcpLinea, q);
}

static void boton2(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *)
{
    rcpLinea_t *rcpLinea = linea(datosOpcion);
    if (rcpLinea->m_PrimerPunto != NULL) {
        const int16_t a = rcpLinea->OnBoton2ConPunto != NULL ? rcpLinea->OnBoton2ConPunto(rcp, salida, datos, rcpLinea->datos) : 1;
        if (a != 0)
            suelta_primer_punto(rcp, rcpLinea);
    } else {
        const int16_t a = rcpLinea->OnBoton2SinPunto != NULL ? rcpLinea->OnBoton2SinPunto(rcp, salida, datos, rcpLinea->datos) : 1;
        if (a != 0)
            if (!rcpopc_Finalizado(rcp))   // an end already under way needs no second request
                rcpopc_Finalizar(rcp);
    }
}

static punto_t *captura(void *datos, void *datosOpcion, const punto_t *p, int16_t entrando)
{
    rcpLinea_t *rcpLinea = linea(datosOpcion);
    ASERTO_TEXTO(rcpLinea->OnCaptura != NULL, "rcpLinea->OnCaptura");
    return rcpLinea->OnCaptura != NULL ? rcpLinea->OnCaptura(datos, rcpLinea->datos, p, entrando) : NULL;
}

static void libera(void **datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL && *datosOpcion != NULL, "(datosOpc) != NULL");
    if (datosOpcion == NULL || *datosOpcion == NULL)
        return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    rcpLinea_t *rcpLinea = linea(g);
    if (rcpLinea->datos != NULL) {
        ASERTO_TEXTO(rcpLinea->OnLibera != NULL, "(rcpLinea->OnLibera) != NULL");
        if (rcpLinea->OnLibera != NULL)
            rcpLinea->OnLibera(&rcpLinea->datos);
    } else {
        ASERTO(rcpLinea->OnLibera == NULL);
    }
    // A command ended from outside may still hold its first point.
    if (rcpLinea->m_PrimerPunto != NULL)
        p_libera(rcpLinea->m_PrimerPunto);
    mem_free(rcpLinea);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

// ---------------------------------------------------------------- public

rcpOpc *rcplinea_Crear(int16_t identificador, void *datos, rcplinea_comenzar_t OnComenzar,
                       rcplinea_terminar_t OnTerminar, rcplinea_captura_t OnCaptura,
                       rcplinea_punto_t OnEntraPrimerPunto, rcplinea_punto_t OnEntraSegundoPunto,
                       rcplinea_cursor_t OnDibujaCursor, rcplinea_linea_t OnDibujaLinea,
                       rcplinea_boton2_t OnBoton2SinPunto, rcplinea_boton2_t OnBoton2ConPunto,
                       rcplinea_libera_t OnLibera)
{
    if (datos != NULL)
        ASERTO_PUNTERO(OnLibera);
    else
        ASERTO(OnLibera == NULL);
    rcpLinea_t *rcpLinea = (rcpLinea_t *)mem_calloc(1, sizeof(rcpLinea_t));
    rcpLinea->datos = datos;
    rcpLinea->OnComenzar = OnComenzar;
    rcpLinea->OnTerminar = OnTerminar;
    rcpLinea->OnCaptura = OnCaptura;
    rcpLinea->OnEntraPrimerPunto = OnEntraPrimerPunto;
    rcpLinea->OnEntraSegundoPunto = OnEntraSegundoPunto;
    rcpLinea->OnDibujaCursor = OnDibujaCursor;
    rcpLinea->OnDibujaLinea = OnDibujaLinea;
    rcpLinea->OnBoton2SinPunto = OnBoton2SinPunto;
    rcpLinea->OnBoton2ConPunto = OnBoton2ConPunto;
    rcpLinea->OnLibera = OnLibera;
    return rcpopc_Crear(identificador, dgen_crea(rcpLinea, TIPO_LINEA), comenzar, terminar, NULL, borra_imagen, NULL,
                        dibuja_imagen, boton2, boton1, NULL, OnCaptura != NULL ? captura : NULL, libera);
}

const punto_t *rcplinea_PrimerPunto(const rcpOpc *rcp)
{
    rcpLinea_t *rcpLinea = linea_de(rcp);
    ASERTO_TEXTO(rcpLinea->m_PrimerPunto != NULL, "(rcpLinea->m_PrimerPunto) != NULL");
    return rcpLinea->m_PrimerPunto;
}

BOOL rcplinea_HayPrimerPunto(const rcpOpc *rcp) { return linea_de(rcp)->m_PrimerPunto != NULL; }

void rcplinea_ContinuarLinea(rcpOpc *rcp)
{
    rcpLinea_t *rcpLinea = linea_de(rcp);
    ASERTO(rcpLinea->m_ContinuarLinea == FALSO);
    rcpLinea->m_ContinuarLinea = CIERTO;
}
