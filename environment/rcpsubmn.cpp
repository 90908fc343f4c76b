// rcpsubmn.cpp - the submenu receiver.
#define MODULO_FUENTE "rcpsubmn (ENTORNO)"
#include "rcpsubmn.h"

#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkstr.h"

#define TIPO_SUBMENU "struct ReceptorSubmenu_t *"

typedef struct ReceptorSubmenu_t {
    void *datos;               // first field: OnLiberaDatos gets its address
    uint32_t idOpcionActiva;   // RCPSUBMN_NINGUNA when none runs
    char *titulo;              // owned
    array_t *nombres;          // elem_CADENA, owned
    array_t *receptores;       // elem_PUNTERO of rcpOpc *, owned
    rcpk_comenzar_t OnComenzar;
    rcpk_terminar_t OnTerminar;
    rcpsubmn_menu_t OnMostrarMenu;
    rcpk_libera_t OnLiberaDatos;
} ReceptorSubmenu_t;

static ReceptorSubmenu_t *menu(void *datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL, "(datosOpcion) != NULL");
    return (ReceptorSubmenu_t *)dgen_datos((const dgen_t *)datosOpcion, TIPO_SUBMENU);
}

static rcpOpc *activo(ReceptorSubmenu_t *m)
{
    return (rcpOpc *)arr_GetPuntero(m->receptores, m->idOpcionActiva);
}

// Asks for the next option and starts it, until one keeps running or the
// menu is declined (the submenu then ends on this same event).
static void elige(rcpOpc *rcp, ReceptorSubmenu_t *m, vplan_salida_t *salida, void *datos)
{
    while (m->OnMostrarMenu(m->titulo, m->nombres, datos, m->datos, &m->idOpcionActiva) != 0) {
        if (m->idOpcionActiva >= arr_GetNumElementos(m->receptores)) {
            ASERTO_TEXTO(m->idOpcionActiva < arr_GetNumElementos(m->receptores), "idOpcionActiva < num");
            break;
        }
        evtOpc *e = evtopc_Crear(datos, salida, 0.0, 0.0, 0, 0, CIERTO, FALSO, 0.0, NULL);
        const int r = rcpopc_TratarEvento(activo(m), e);
        evtopc_Libera(e);
        if (r != 3)
            return;   // the sub-receiver runs
        m->idOpcionActiva = RCPSUBMN_NINGUNA;
    }
    m->idOpcionActiva = RCPSUBMN_NINGUNA;
    if (!rcpopc_Finalizado(rcp))   // an end already under way needs no second request
        rcpopc_Finalizar(rcp);
}

static void comenzar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    ReceptorSubmenu_t *rcpMenu = menu(datosOpcion);
    ASERTO(rcpMenu->idOpcionActiva == RCPSUBMN_NINGUNA);
    if (rcpMenu->OnComenzar != NULL)
        rcpMenu->OnComenzar(rcp, salida, datos, rcpMenu->datos);
    elige(rcp, rcpMenu, salida, datos);
}

static int16_t terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    ReceptorSubmenu_t *rcpMenu = menu(datosOpcion);
    return rcpMenu->OnTerminar != NULL ? rcpMenu->OnTerminar(rcp, salida, datos, rcpMenu->datos) : 1;
}

static int manejador(rcpOpc *rcp, evtOpc *evt)
{
    ReceptorSubmenu_t *rcpMenu = menu(rcp->datosOpcion);
    ASERTO_TEXTO(rcpMenu->idOpcionActiva != RCPSUBMN_NINGUNA, "rcpMenu->idOpcionActiva != ULONG_MAX");
    if (rcpMenu->idOpcionActiva == RCPSUBMN_NINGUNA)
        return 0;
    const int r = rcpopc_TratarEvento(activo(rcpMenu), evt);
    if (r == 3) {
        rcpMenu->idOpcionActiva = RCPSUBMN_NINGUNA;
        if (!rcpopc_Finalizado(rcp))
            elige(rcp, rcpMenu, evt->salida, evt->datos);
    }
    return 0;
}

static void libera_receptor(void *p)
{
    rcpOpc *r = (rcpOpc *)p;
    rcpopc_Libera(&r);
}

static void libera(void **datosOpcion)
{
    ASERTO_TEXTO(datosOpcion != NULL && *datosOpcion != NULL, "(datosOpcion) != NULL");
    if (datosOpcion == NULL || *datosOpcion == NULL)
        return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    ReceptorSubmenu_t *rcpMenu = menu(g);
    if (rcpMenu->datos != NULL) {
        ASERTO_TEXTO(rcpMenu->OnLiberaDatos != NULL, "(rcpMenu->OnLiberaDatos) != NULL");
        if (rcpMenu->OnLiberaDatos != NULL)
            rcpMenu->OnLiberaDatos(&rcpMenu->datos);
    } else {
        ASERTO(rcpMenu->OnLiberaDatos == NULL);
    }
    cad_libera(rcpMenu->titulo);
    arr_Destruir(rcpMenu->nombres);
    arr_DestruirPunteros(rcpMenu->receptores, libera_receptor);
    mem_free(rcpMenu);
    dgen_libera(&g);
    *datosOpcion = NULL;
}

rcpOpc *rcpsubmn_Crear(int16_t identificador, const char *titulo, void *datos, const char *nombreOpcion,
                       rcpOpc *rcpOpcionSubmenu, rcpk_comenzar_t OnComenzar, rcpk_terminar_t OnTerminar,
                       rcpsubmn_menu_t OnMostrarMenu, rcpk_libera_t OnLiberaDatos)
{
    ASERTO_PUNTERO(nombreOpcion);
    ASERTO_PUNTERO(rcpOpcionSubmenu);
    ASERTO_PUNTERO(OnMostrarMenu);
    if (datos != NULL)
        ASERTO_PUNTERO(OnLiberaDatos);
    else
        ASERTO(OnLiberaDatos == NULL);
    if (nombreOpcion == NULL || rcpOpcionSubmenu == NULL || OnMostrarMenu == NULL)
        return NULL;
    ReceptorSubmenu_t *m = (ReceptorSubmenu_t *)mem_calloc(1, sizeof(ReceptorSubmenu_t));
    m->datos = datos;
    m->idOpcionActiva = RCPSUBMN_NINGUNA;
    m->titulo = cad_duplica(titulo != NULL ? titulo : "");
    m->nombres = arr_Crear(0, elem_CADENA, 0);
    m->receptores = arr_Crear(0, elem_PUNTERO, 0);
    m->OnComenzar = OnComenzar;
    m->OnTerminar = OnTerminar;
    m->OnMostrarMenu = OnMostrarMenu;
    m->OnLiberaDatos = OnLiberaDatos;
    rcpOpc *rcp = rcpopc_CrearConManejador(identificador, dgen_crea(m, TIPO_SUBMENU), comenzar, terminar,
                                           manejador, libera);
    rcpsubmn_AnyadeOpcion(rcp, nombreOpcion, rcpOpcionSubmenu);
    return rcp;
}

void rcpsubmn_AnyadeOpcion(rcpOpc *rcp, const char *nombreOpcion, rcpOpc *rcpOpcionSubmenu)
{
    ASERTO_PUNTERO(rcp);
    ASERTO_PUNTERO(nombreOpcion);
    ASERTO_PUNTERO(rcpOpcionSubmenu);
    if (rcp == NULL || nombreOpcion == NULL || rcpOpcionSubmenu == NULL)
        return;
    ReceptorSubmenu_t *m = menu(rcp->datosOpcion);
    arr_AnyadirCADENA(m->nombres, nombreOpcion);
    arr_AnyadirPuntero(m->receptores, rcpOpcionSubmenu);
}
