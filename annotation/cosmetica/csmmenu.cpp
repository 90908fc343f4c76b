// csmmenu.cpp - the annotation menu (csmmenu.h), and the annotations as
// the environment reaches them: the services put in the environment's
// table when the program starts.
#define MODULO_FUENTE "csmmenu (COSMETIC)"

#include "csmmenu.h"

#include "anotac.h"
#include "csmdet.h"
#include "csmmov.h"
#include "csmnue.h"
#include "csmsel.h"
#include "csmserv.h"
#include "rcpsubmn.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"

// Builds the annotation menu as two levels of question-driven submenus and installs the annotation
// services in the environment's table. The outer question runs the registered defaults callback
// and returns the kind to open; the inner question returns the stored operation of the default
// style, once for each opening. The callback is held in a file-wide static, while each kind
// submenu owns a small tagged record with its own state. Registration is separate from building:
// csm_registra_entorno publishes csm_crea_menu along with the other services.
static const char *texto_entorno(uint16_t n) { return msg_texto(MSG_CATALOGO_ENTORNO, n); }

/* ---------------------------------------------------------------- a kind submenu */

#define TIPO_SUBMENU "struct DatosSubmenu_t *"

// Per-submenu state, wrapped in a dgen_t tagged with TIPO_SUBMENU; submenu_de must ask for the
// same tag the record was created with.
typedef struct {
    int16_t primera;   // 1: the next question starts the default operation
} DatosSubmenu_t;

static DatosSubmenu_t *submenu_de(void *datosK) { return (DatosSubmenu_t *)dgen_datos((const dgen_t *)datosK, TIPO_SUBMENU); }

// Arms the flag again at each start, so that a submenu left halfway through its question pair
// still opens with an operation the next time.
static void submenu_comienza(rcpOpc *, vplan_salida_t *, void *, void *datosK) { submenu_de(datosK)->primera = 1; }

// Alternates between two answers. First call, primera 1: gives the stored operation, sets primera
// to 0 and returns 1. Second call, primera 0: sets it back to 1 and returns 0, which ends the
// submenu without touching idOpcionActiva.
static int16_t submenu_pregunta(const char *, array_t *, void *datos, void *datosK, uint32_t *idOpcionActiva)
{
    DatosSubmenu_t *s = submenu_de(datosK);
    if (s->primera != 1) {
        s->primera = 1;
        return 0;
    }
    cosmetica_t *c = csm_cosmetica_de(datos);
    // Without a record the answer stays 0, the new operation.
    int16_t opcion = 0;
    if (c != NULL) csm_tipo_y_opcion(&c->defecto, NULL, &opcion);
    *idOpcionActiva = (uint32_t)opcion;
    s->primera = 0;
    return 1;
}

// Frees the inner record before its wrapper, because g->datos can't be reached once g is gone. A
// null or already cleared pointer is accepted.
static void libera_submenu(void **datosK)
{
    if (datosK == NULL || *datosK == NULL) return;
    dgen_t *g = (dgen_t *)*datosK;
    mem_free(g->datos);
    dgen_libera(&g);
    *datosK = NULL;
}

rcpOpc *csm_submenu_tipo(rcpOpc *opcion_nueva, double tam, csm_dlg_pluma_t edita_arco, csm_dlg_cota_t edita_cota,
                         csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea, csm_dlg_texto_t edita_texto)
{
    DatosSubmenu_t *s = (DatosSubmenu_t *)mem_calloc(1, sizeof(DatosSubmenu_t));
    s->primera = 1;
    rcpOpc *m = rcpsubmn_Crear(0, texto_entorno(1324), dgen_crea(s, TIPO_SUBMENU), texto_entorno(262), opcion_nueva,
                               submenu_comienza, NULL, submenu_pregunta, libera_submenu);
    // The identifiers 1 to 4 follow the order of insertion after opcion_nueva, and
    // submenu_pregunta returns the stored option as one of these numbers. Reordering or
    // renumbering would make a stored default start another operation.
    rcpsubmn_AnyadeOpcion(m, texto_entorno(74), csm_opcion_mover(1, tam));
    rcpsubmn_AnyadeOpcion(m, texto_entorno(1510),
                          csm_opcion_editar(2, tam, edita_arco, edita_cota, edita_detalle, edita_linea, edita_texto));
    rcpsubmn_AnyadeOpcion(m, texto_entorno(1635), csm_opcion_asignar(3, tam));
    rcpsubmn_AnyadeOpcion(m, texto_entorno(142), csm_opcion_borrar(4, tam));
    return m;
}

/* ---------------------------------------------------------------- the menu */

static csm_edita_defecto_t s_editaDefecto = NULL;

// A cancelled callback and a kind outside CSM_ACOTACION..CSM_ARCO both return 0 and leave
// idOpcionActiva unwritten; only the second reports an internal error.
static int16_t menu_pregunta(const char *, array_t *, void *datos, void *, uint32_t *idOpcionActiva)
{
    int16_t tipo = -1;
    if (s_editaDefecto == NULL || !s_editaDefecto(datos, &tipo)) return 0;
    if (tipo < CSM_ACOTACION || tipo > CSM_ARCO) {
        ERROR_INTERNO();
        return 0;
    }
    *idOpcionActiva = (uint32_t)tipo;
    return 1;
}

rcpOpc *csm_crea_menu(csm_edita_defecto_t OnMostrarMenu, double tam, csm_dlg_pluma_t edita_arco,
                      csm_dlg_cota_t edita_cota, csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea,
                      csm_dlg_texto_t edita_texto)
{
    ASERTO_PUNTERO(OnMostrarMenu);
    // One callback serves the whole program: building a second menu also changes the one that the
    // first menu calls.
    s_editaDefecto = OnMostrarMenu;
    rcpOpc *nuevas[] = {csm_opcion_nueva_cota(0, tam), csm_opcion_nueva_linea(0, tam), csm_opcion_nuevo_texto(0, tam),
                        csm_opcion_nuevo_detalle(0, tam), csm_opcion_nuevo_arco(0, tam)};
    // Read with the same index as nuevas, so both lists must keep the same kind order: at i = 3,
    // text 76 names the submenu around the new detail operation. A further kind needs an entry in
    // both.
    const uint16_t nombres[] = {1536, 1324, 152, 76, 1326};
    rcpOpc *menu = NULL;
    for (int i = 0; i < CSM_NUM_TIPOS; i++) {
        rcpOpc *sub = csm_submenu_tipo(nuevas[i], tam, edita_arco, edita_cota, edita_detalle, edita_linea, edita_texto);
        // The submenu constructor takes its first option as an argument, so the first kind creates
        // the menu and the others are added to it.
        if (menu == NULL)
            menu = rcpsubmn_Crear(0, "", NULL, texto_entorno(nombres[i]), sub, NULL, NULL, menu_pregunta, NULL);
        else
            rcpsubmn_AnyadeOpcion(menu, texto_entorno(nombres[i]), sub);
    }
    return menu;
}

void csm_registra_entorno(void)
{
    // Starts from the table in force, so services not assigned below keep their present entries
    // when the whole table is registered again.
    csm_servicios_t t = *csm_servicios();
    t.crea_menu = csm_crea_menu;
    t.dibuja_pantalla = csm_dibuja_pantalla;
    t.limites = csm_limites;
    t.filtra_detalles = csm_filtra_detalles;
    t.prepara_edicion = csm_prepara_edicion;
    t.detalle_fuera_de_rango = csm_detalle_fuera_de_rango;
    t.usa_detalle = csm_usa_detalle;
    t.nombre_detalle_valido = csm_nombre_detalle_valido;
    t.valida_valor_cota = csm_valida_valor_cota;
    t.decimales_cadena = csm_decimales_cadena;
    t.copia_defecto = csm_copia_defecto;
    t.libera_defecto = csm_libera_defecto;
    t.asigna_defecto = csm_asigna_defecto;
    t.tipo_y_opcion = csm_tipo_y_opcion;
    t.pon_tipo_y_opcion = csm_pon_tipo_y_opcion;
    t.estilo_defecto = csm_estilo_defecto;
    t.pon_estilo_defecto = csm_pon_estilo_defecto;
    t.tipo_actual = csm_tipo_actual;
    t.hay_entidades_tipo = csm_hay_entidades_tipo;
    csm_registra_servicios(&t);
}
