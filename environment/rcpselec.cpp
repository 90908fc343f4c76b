// rcpselec.cpp - the selection receiver.
#define MODULO_FUENTE "rcpselec (ENTORNO)"
#include "rcpselec.h"

#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

#define TIPO_SELEC "struct rcpSelec_t *"

typedef struct rcpSelec_t {
    void *datos;   // first field: OnLiberaDatos gets its address
    rcpk_comenzar_t OnComenzar;
    rcpk_terminar_t OnTerminar;
    rcpselec_selecciona_t OnSeleccionar;
    rcpk_boton2_t OnBoton2;
    rcpk_dibujo_t OnDibujaSeleccion;
    rcpk_magnitud_t OnMagnitud;
    rcpk_libera_t OnLiberaDatos;
    rcpk_captura_t OnCaptura;
} rcpSelec_t;

static rcpSelec_t *selec(void *datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL, "(datosOpc) != NULL");
    return (rcpSelec_t *)dgen_datos((const dgen_t *)datosOpcion, TIPO_SELEC);
}

static void comenzar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    rcpopc_ComienzaMover(rcp);
    if (rcpSelec->OnComenzar != NULL)
        rcpSelec->OnComenzar(rcp, salida, datos, rcpSelec->datos);
}

static int16_t terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    const int16_t r = rcpSelec->OnTerminar != NULL ? rcpSelec->OnTerminar(rcp, salida, datos, rcpSelec->datos) : 1;
    if (r == 0)
        return 0;
    rcpopc_TerminaMover(rcp);
    return r;
}

static void dibuja(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *p, int16_t borrar)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    ASERTO_TEXTO(rcpSelec->OnDibujaSeleccion != NULL, "(rcpSelec->OnDibujaSeleccion) != NULL");
    if (rcpSelec->OnDibujaSeleccion != NULL)
        rcpSelec->OnDibujaSeleccion(datos, rcpSelec->datos, salida, p, borrar);
}
static void borra_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 1); }
static void dibuja_imagen(void *d, void *o, vplan_salida_t *s, const punto_t *p) { dibuja(d, o, s, p, 0); }

static void boton1(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *q)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    ASERTO_TEXTO(rcpSelec->OnSeleccionar != NULL, "(rcpSelec->OnSeleccionar) != NULL");
    if (rcpSelec->OnSeleccionar == NULL || q == NULL)
        return;
    punto_t *copia = p_copia(q);
    rcpSelec->OnSeleccionar(rcp, salida, datos, rcpSelec->datos, copia);
    p_libera(copia);
}

static void boton2(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion, const punto_t *)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    const int16_t a = rcpSelec->OnBoton2 != NULL ? rcpSelec->OnBoton2(rcp, salida, datos, rcpSelec->datos) : 1;
    if (a != 0)
        if (!rcpopc_Finalizado(rcp))   // an end already under way needs no second request
            rcpopc_Finalizar(rcp);
}

static void magnitud(rcpOpc *rcp, void *datos, void *datosOpcion, double m)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    ASERTO_TEXTO(rcpSelec->OnMagnitud != NULL, "(rcpSelec->OnMagnitud) != NULL");
    if (rcpSelec->OnMagnitud != NULL)
        rcpSelec->OnMagnitud(rcp, datos, rcpSelec->datos, m);
}

static punto_t *captura(void *datos, void *datosOpcion, const punto_t *p, int16_t entrando)
{
    rcpSelec_t *rcpSelec = selec(datosOpcion);
    ASERTO_TEXTO(rcpSelec->OnCaptura != NULL, "(rcpSelec->OnCaptura) != NULL");
    return rcpSelec->OnCaptura != NULL ? rcpSelec->OnCaptura(datos, rcpSelec->datos, p, entrando) : NULL;
}

static void libera(void **datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL && *datosOpcion != NULL, "(datosOpc) != NULL");
    if (datosOpcion == NULL || *datosOpcion == NULL)
        return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    rcpSelec_t *rcpSelec = selec(g);
    if (rcpSelec->datos != NULL) {
        ASERTO_TEXTO(rcpSelec->OnLiberaDatos != NULL, "(rcpSelec->OnLiberaDatos) != NULL");
        if (rcpSelec->OnLiberaDatos != NULL)
            rcpSelec->OnLiberaDatos(&rcpSelec->datos);
    }
    mem_free(rcpSelec);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

rcpOpc *rcpselec_Crear(int16_t identificador, void *datos, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpselec_selecciona_t OnSeleccionar, rcpk_boton2_t OnBoton2,
                       rcpk_dibujo_t OnDibujaSeleccion, rcpk_magnitud_t OnMagnitud, rcpk_captura_t OnCaptura,
                       rcpk_libera_t OnLiberaDatos)
{
    ASERTO_PUNTERO(OnSeleccionar);
    rcpSelec_t *s = (rcpSelec_t *)mem_calloc(1, sizeof(rcpSelec_t));
    s->datos = datos;
    s->OnComenzar = OnComenzar;
    s->OnTerminar = OnTerminar;
    s->OnSeleccionar = OnSeleccionar;
    s->OnBoton2 = OnBoton2;
    s->OnDibujaSeleccion = OnDibujaSeleccion;
    s->OnMagnitud = OnMagnitud;
    s->OnLiberaDatos = OnLiberaDatos;
    s->OnCaptura = OnCaptura;
    const BOOL dibujo = OnDibujaSeleccion != NULL;
    return rcpopc_Crear(identificador, dgen_crea(s, TIPO_SELEC), comenzar, terminar, NULL,
                        dibujo ? borra_imagen : NULL, NULL, dibujo ? dibuja_imagen : NULL, boton2, boton1,
                        OnMagnitud != NULL ? magnitud : NULL, OnCaptura != NULL ? captura : NULL, libera);
}
