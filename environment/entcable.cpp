// entcable.cpp - filling the shell's tables with the environment's modules.
#define MODULO_FUENTE "entcable (ENTORNO)"
#include "entcable.h"

#include <cfloat>

#include "atrib.h"
#include "bucledlg.h"
#include "calc2.h"
#include "csmserv.h"
#include "cfgentor.h"
#include "dxccapt.h"
#include "dxcfich.h"
#include "dxcolor.h"
#include "dxcop.h"
#include "dlgeje.h"
#include "lsdibujo.h"
#include "entestad.h"
#include "entorno.h"
#include "entpant.h"
#include "itmpant.h"
#include "mui.h"
#include "rcplinea.h"
#include "rcpopc.h"
#include "entprox.h"
#include "escalas.h"
#include "linestat.h"
#include "lscsm.h"
#include "menutext.h"
#include "mmzoom.h"
#include "primitiv.h"
#include "punto.h"
#include "redibuja.h"
#include "refmens.h"
#include "sesenlace.h"
#include "sesion.h"
#include "vplpanta.h"
#include "zonas.h"

/* ---------------------------------------------------------------- forward table adapters */

static char como_caracter(int tecla) { return tecla > 0 && tecla < 256 ? static_cast<char>(tecla) : '\0'; }

static void entrada_teclado(int tecla, BOOL pulsado_en_zona)
{
    c2_entrada_teclado(como_caracter(tecla), pulsado_en_zona ? 1 : 0);
}

static punto_t *punto_tecleado(BOOL con_salida)
{
    if (!con_salida) {
        c2_punto_tecleado(NULL);
        return NULL;
    }
    punto_t *p = NULL;
    return c2_punto_tecleado(&p) ? p : NULL;
}

static double valor_tecleado(void)
{
    double v = DBL_MAX;
    return c2_valor_tecleado(&v) ? v : DBL_MAX;
}

static void evento_referencias(int tecla) { rf_evento(static_cast<char>(tecla)); }
static int evento_zoom(int tecla) { return mm_evento_zoom(static_cast<char>(tecla)); }

static void opcion_origen(int tecla) { ls_opcion_origen(tecla); }

static int elige_eje(int giro_actual)
{
    int16_t eje = static_cast<int16_t>(giro_actual >= 0 && giro_actual <= 2 ? giro_actual : 0);
    return dlgeje_EligeEje(&eje) ? eje : -1;
}

static int captura_plantillas(int tecla, const punto_t *p, punto_t *resultado, punto_t *p1)
{
    const dxc_captura_t *c = dxc_captura(como_caracter(tecla), p, NULL, NULL);
    if (c == NULL) return 0;
    if (resultado != NULL) *resultado = c->punto;
    if (p1 != NULL) *p1 = c->p1;
    return c->tipo;
}

static void inicia_plantillas(int16_t con_dxf) { dxc_inicia(con_dxf ? CIERTO : FALSO); }

static int (*s_tableta)(int) = NULL;
static void configura_tableta(int16_t configurar)
{
    if (s_tableta != NULL) s_tableta(configurar);
}
static int configuracion(int16_t x, int16_t y, void (*tras_cambio)(void), void (*undo)(void), int (*tableta)(int))
{
    s_tableta = tableta;
    cfe_DlogConfiguracion(x, y, tras_cambio, undo, tableta != NULL ? configura_tableta : NULL);
    return 0;
}

static void abre_pantalla(int16_t) { vplpanta_abre_entorno(1); }

static void datos_pantalla(punto_t *o, double *ancho, double *alto, double *escala)
{
    esc_DatosPantalla(o, ancho, alto, escala);
}

// A replayed screen window: the scales follow it and the drawing is redrawn.
static void cambia_pantalla(const punto_t *p1, const punto_t *p2)
{
    esc_CambiaVentanaPantalla(p1, p2);
    ent_redibuja_dibujo();
}

static void inicia_sesiones(void) { ses_InicSesiones(datos_pantalla); }

static void sesion_menu(int16_t *indice, uint16_t *num_msg)
{
    int opcion = *indice;
    int16_t sub = static_cast<int16_t>(*num_msg);
    ses_SesionMenu(&opcion, &sub);
    *indice = static_cast<int16_t>(opcion);
    *num_msg = static_cast<uint16_t>(sub);
}

static void sesion_linea_estado(uint16_t *id)
{
    int a = *id;
    ses_SesionLinStat(&a);
    *id = static_cast<uint16_t>(a);
}

/* ---------------------------------------------------------------- the shell as the input machinery sees it */

static int16_t zona_pulsacion(void) { return static_cast<int16_t>(menu_zona_pulsacion()); }

static void punto_pulsacion(punto_t *p)
{
    const punto_t *q = menu_punto_pulsacion();
    if (q != NULL) *p = *q;
}

static void punto_pulsacion_tableta(punto_t *p)
{
    const punto_t *q = menu_punto_pulsacion_tableta();
    if (q != NULL) *p = *q;
}

static int16_t modo_coordenadas(void)
{
    if (ls_incremento_xy()) return ENTE_INCREMENTO_XY;
    if (ls_incremento_x()) return ENTE_INCREMENTO_X;
    if (ls_incremento_y()) return ENTE_INCREMENTO_Y;
    return ENTE_ABSOLUTO;
}

static void apaga_modo(int16_t modo)
{
    switch (modo) {
    case ENTE_INCREMENTO_X: ls_quita_incremento_x(); break;
    case ENTE_INCREMENTO_Y: ls_quita_incremento_y(); break;
    case ENTE_INCREMENTO_XY: ls_quita_incremento_xy(); break;
    default: break;
    }
}

static void punto_origen(punto_t *p)
{
    punto_t *o = ls_punto_origen();
    if (o == NULL) {
        p->x = p->y = ENTE_SIN_PUNTO;
        return;
    }
    *p = *o;
    p_libera(o);
}

static BOOL modo_zoom(void) { return ls_zoom_activo(); }

static BOOL limites_totales(punto_t *pmin, punto_t *pmax, BOOL margen)
{
    return ls_limites_totales(pmin, pmax, margen ? 1 : 0);
}

// The screen channel takes the scales' new window.
static void cambio_ventana(void)
{
    vplan_salida_t *s = vplpanta_pantalla_entorno();
    esc_cambio_ventana_t gancho = esc_CambioVentana();
    if (s != NULL && gancho != NULL) gancho(s, ZONA_PANTALLA);
}

static BOOL hay_ventana_plano(void) { return mui_UserItemActivo() != NULL; }

static void redibuja_plano(void)
{
    if (mui_UserItemActivo() != NULL) mui_Redibuja(mui_UserItemActivo());
}

static void plano_a_limites(void)
{
    if (mui_UserItemActivo() != NULL) mui_AjustaVista(mui_UserItemActivo());
}

void entc_dibuja_zona(void)
{
    if (bucle_GetHDC() != NULL) {
        gguardar();
        gmodo_normal();
        d_Clip(CLIP_NO, 0, 0, 0, 0);
        d_RellenaRectangulo(col_Colores.bgpant, d_PANTX(), static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE())),
                            d_PANTXSIZE(), d_PANTYSIZE());
        greponer();
    }
    mm_olvida_dibujo();
}

/* ---------------------------------------------------------------- dialogs' plan views */

static rcpOpc *linea_crear(int16_t id, void *datos, itm_fin_linea_t fin, itm_punto_linea_t segundo,
                           itm_banda_linea_t banda, itm_libera_linea_t libera)
{
    return rcplinea_Crear(id, datos, NULL, fin, NULL, NULL, segundo, NULL, banda, NULL, NULL, libera);
}

static evtOpc *evento_crea(void *datos, vplan_salida_t *s, double x, double y, char tecla, int32_t tipo,
                           BOOL sinPunto, BOOL finalizar)
{
    return evtopc_Crea(datos, s, x, y, tecla, tipo, sinPunto, finalizar, DBL_MAX, NULL);
}

static const itm_receptores_t s_receptores = {linea_crear,   rcplinea_PrimerPunto, rcpopc_IdentificadorOpcion,
                                              evento_crea,   evtopc_Libera,        rcpopc_TratarEvento,
                                              rcpopc_Finalizar, rcpopc_Libera};

const itm_receptores_t *entc_receptores(void) { return &s_receptores; }

static mui_plantillas_t s_plantillas = {0, 0};

void entc_actualiza_plantillas(void)
{
    const BOOL cargadas = dxc_juego() != NULL && dxc_num_ficheros() > 0;
    s_plantillas.cargadas = cargadas ? 1 : 0;
    s_plantillas.mostradas = cargadas && con_DXF ? 1 : 0;
}

/* ---------------------------------------------------------------- connecting */

#define LLENA(campo, funcion) \
    if (t.campo == NULL) t.campo = funcion

// The annotation editing's preparation of a record, through the
// annotation services.
static void prepara_csm(cosmetica_t *cosmetica, int16_t *cambiada)
{
    if (csm_servicios()->prepara_edicion != NULL) csm_servicios()->prepara_edicion(cosmetica, cambiada);
}

static void registra_edicion_csm(void) { ls_registra_edicion_csm(prepara_csm); }

void entc_conecta(void)
{
    entx_ganchos_t t = *entx_ganchos();
    LLENA(c2_entrada_teclado, entrada_teclado);
    LLENA(c2_punto_tecleado, punto_tecleado);
    LLENA(c2_valor_tecleado, valor_tecleado);
    LLENA(c2_reinicia, c2_reinicia);
    LLENA(rf_evento, evento_referencias);
    LLENA(mm_evento_zoom, evento_zoom);
    LLENA(mm_ventana_inicial, mm_ventana_inicial);
    LLENA(mm_libera, mm_libera);
    LLENA(ls_redibuja, ls_redibuja);
    LLENA(ls_ventana_mitad, ls_ventana_mitad);
    LLENA(ls_vista_anterior, ls_vista_anterior);
    LLENA(ls_dibuja_mapa, ls_dibuja_mapa);
    LLENA(ls_ventana_total, ls_ventana_total);
    LLENA(ls_opcion_origen, opcion_origen);
    LLENA(ls_dos_puntos_giro, ls_dos_puntos_giro);
    LLENA(dlgeje_EligeEje, elige_eje);
    LLENA(dxc_captura, captura_plantillas);
    LLENA(dxc_inicia, inicia_plantillas);
    LLENA(dxc_termina, dxc_termina);
    LLENA(dxc_opciones, dxc_opciones);
    LLENA(dxc_boton_capturas, dxc_boton_capturas);
    LLENA(dxc_pon_capturas_activas, dxc_pon_capturas_activas);
    LLENA(cfe_DlogConfiguracion, configuracion);
    LLENA(vplpanta_abre_entorno, abre_pantalla);
    LLENA(vplpanta_cierra_entorno, vplpanta_cierra_entorno);
    LLENA(ses_InicSesiones, inicia_sesiones);
    LLENA(ses_SesionVentanas, ses_SesionVentanas);
    LLENA(ses_SesionMenu, sesion_menu);
    LLENA(ses_SesionLinStat, sesion_linea_estado);
    // The status line's annotation editing, once the annotation services
    // are registered (their menu is what the entry mode feeds).
    if (csm_servicios()->crea_menu != NULL) {
        LLENA(ls_evento_csm, ls_evento_csm_entorno);
        LLENA(ls_boton_csm, ls_boton_csm);
        LLENA(ls_editando_csm, ls_editando_csm);
        LLENA(ls_registra_edicion_csm, registra_edicion_csm);
        LLENA(ls_actualiza_detalles_csm, ls_actualiza_detalles_edicion_csm);
        LLENA(ls_libera_csm, ls_libera_csm);
        LLENA(ls_dibuja_csm, ls_dibuja_csm);
        LLENA(ls_limites_csm, ls_limites_csm);
    }
    entx_registra(&t);

    ente_shell_t s = *ente_tabla();
    if (s.zona_pulsacion == NULL) s.zona_pulsacion = zona_pulsacion;
    if (s.punto_pulsacion == NULL) s.punto_pulsacion = punto_pulsacion;
    if (s.punto_pulsacion_tableta == NULL) s.punto_pulsacion_tableta = punto_pulsacion_tableta;
    if (s.radio_captura == NULL) s.radio_captura = menu_radio_captura;
    if (s.modo_coordenadas == NULL) s.modo_coordenadas = modo_coordenadas;
    if (s.apaga_modo == NULL) s.apaga_modo = apaga_modo;
    if (s.punto_origen == NULL) s.punto_origen = punto_origen;
    if (s.paso == NULL) s.paso = ls_paso;
    if (s.modo_zoom == NULL) s.modo_zoom = modo_zoom;
    if (s.zoom_off == NULL) s.zoom_off = ls_zoom_off;
    if (s.capturas_off == NULL) s.capturas_off = ls_capturas_off;
    if (s.pon_capturas_disponibles == NULL) s.pon_capturas_disponibles = ls_pon_capturas_disponibles;
    if (s.dibuja_zona == NULL) s.dibuja_zona = ls_dibuja_zona;
    if (s.ventana_total == NULL) s.ventana_total = ent_ventana_total;
    if (s.limites_totales == NULL) s.limites_totales = limites_totales;
    if (s.cambio_ventana == NULL) s.cambio_ventana = cambio_ventana;
    if (s.hay_ventana_plano == NULL) s.hay_ventana_plano = hay_ventana_plano;
    if (s.redibuja_plano == NULL) s.redibuja_plano = redibuja_plano;
    if (s.plano_a_limites == NULL) s.plano_a_limites = plano_a_limites;
    ente_registra(&s);

    // The modules' own hooks: the keyboard display, the undo dialog, the
    // question before a template leaves the set.
    entp_registra_ganchos();
    dxc_pon_confirmaciones();
    ses_ConectaDialogos(datos_pantalla, cambia_pantalla);

    itm_RegistraReceptores(&s_receptores);
    entc_actualiza_plantillas();
    mui_PonPlantillasDXF(&s_plantillas);
}

void entc_desconecta(void)
{
    ses_DesconectaDialogos();
    itm_RegistraReceptores(NULL);
    mui_PonPlantillasDXF(NULL);
}
