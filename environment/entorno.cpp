// entorno.cpp - the start of the interactive environment and its event pass.
#define MODULO_FUENTE "entorno (ENTORNO)"
#include "entorno.h"
#include "dlgidiom.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat_proceso.h"
#include "plat_unidad.h"
#include "plat_ventana.h"

#include "acercade.h"
#include "atrib.h"
#include "ayuda.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "calcula.h"
#include "convers.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "entcable.h"
#include "entestad.h"
#include "entganch.h"
#include "entunid.h"
#include "entprox.h"
#include "escalas.h"
#include "vplpanta.h"
#include "fuentes.h"
#include "linestat.h"
#include "linmens.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "mmzoom.h"
#include "micono.h"
#include "plat_fpu.h"
#include "primitiv.h"
#include "punto.h"
#include "recurgen.h"
#include "sonido.h"
#include "tableta.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"
#include "winprog.h"
#include "zonas.h"

// Frees a point that may be absent.
static void libera_punto(punto_t *p)
{
    if (p != NULL) p_libera(p);
}

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

// ent_inicia_graficos reduces the three code arguments to CIERTO or FALSO and then sets
// normas_inicializadas to 1; ent_reinicia clears all four.
int16_t normas_inicializadas = 0, hay_normaHorm = FALSO, hay_normaAceroConf = FALSO, hay_normaAceroLam = FALSO;
int16_t con_DXF = FALSO;
static ent_func_salir_t s_func_salir = NULL;
static ent_gancho_evento_t s_gancho = NULL;
// Keeps ent_evento, which runs after each message, from adding ent_captura_final to the exit
// handlers more than once.
static BOOL s_capturaRegistrada = FALSO;
// '0' means no button and no key. ent_ultima_pasada hands out the address of this record, so its
// contents change with the next pass.
static ent_pasada_t s_pasada = {'0', 0, MENU_ZONA_OTRA};

/* ---------------------------------------------------------------- hooks the shell fills */

static void gancho_undo_redo(void)
{
    if (ls_con_undo_redo()) ls_actualiza_undo_redo();
}

// entg_registra replaces the table whole, so this starts from a copy of the current one and fills
// the undo slot only when it is empty. Hooks registered earlier, including another undo hook, stay
// in place.
static void registra_ganchos(void)
{
    entg_ganchos_t g;
    memset(&g, 0, sizeof g);
    const entg_ganchos_t *viejos = entg_ganchos();
    g = *viejos;
    if (g.actualiza_undo_redo == NULL) g.actualiza_undo_redo = gancho_undo_redo;
    entg_registra(&g);
}

/* ---------------------------------------------------------------- the window's callbacks */

void ent_cambio_tamanyo(int16_t primera)
{
    // A first call that finds the bar already there only places it, so no second bar is created.
    if (primera == 1 && lsv_barSistema == NULL) ls_crea();
    else ls_coloca();
}

void ent_redibuja_dibujo(void)
{
    // The hooks draw on whatever output is current, so the environment's screen is selected for
    // them and the earlier output kind is put back at the end.
    int16_t antes = e0_Salida();
    e0_SetSalida(vplpanta_pantalla_entorno(), e0_PANTALLA);
    if (entx_ganchos()->ls_redibuja != NULL) entx_ganchos()->ls_redibuja();
    if (entx_ganchos()->ls_dibuja_mapa != NULL) entx_ganchos()->ls_dibuja_mapa();
    e0_SetSalida(NULL, antes);
}

void ent_ventana_total(void)
{
    if (entx_ganchos()->ls_ventana_total != NULL) {
        entx_ganchos()->ls_ventana_total();
        return;
    }
    // No model extents are known here: the window shown is refitted to the zone.
    double xmin, ymin, xmax, ymax;
    esc_GetVentanaMetros(&xmin, &ymin, &xmax, &ymax);
    // The negated test also catches NaN, for which each comparison is false. An empty or inverted
    // window becomes the square from (0, 0) to (10, 10).
    if (!(xmax > xmin && ymax > ymin)) {
        xmin = ymin = 0;
        xmax = ymax = 10;
    }
    punto_t o = {xmin, ymin}, e = {xmax, ymax}, o2 = o, e2 = e;
    esc_AjustaVentana(&o, &e, &o2, &e2, 2);
    esc_CambiaVentanaPantalla(&o2, &e2);
    ent_redibuja_dibujo();
}

// Draws five separators, each as two adjacent lines: the fg = 1 entry in fgseparador and its fg =
// 0 partner one pixel further right or down in bgseparador.
static void separadores(void)
{
    int16_t W = d_XSIZE(), H = d_YSIZE();
    // The zones count rows from the bottom, the lines from the top. With H = 600, d_PANTY() = 20
    // and d_PANTYSIZE() = 500, T is 80 and B is 579: the drawing zone fills rows 80 to 579, and
    // its separators lie on rows 78, 79 and 580, 581.
    int16_t T = static_cast<int16_t>(H - (d_PANTY() + d_PANTYSIZE()));
    int16_t B = static_cast<int16_t>(H - d_PANTY() - 1);
    int16_t MB = static_cast<int16_t>(H - d_MAPAY() - 1);
    int16_t Mx = d_MAPAX();
    struct {
        int fg;
        int16_t x1, y1, x2, y2;
    } l[] = {
        {1, 0, static_cast<int16_t>(T - 2), static_cast<int16_t>(Mx - 3), static_cast<int16_t>(T - 2)},
        {1, static_cast<int16_t>(Mx - 2), 0, static_cast<int16_t>(Mx - 2), static_cast<int16_t>(H - 1)},
        {1, Mx, static_cast<int16_t>(MB + 1), static_cast<int16_t>(W - 1), static_cast<int16_t>(MB + 1)},
        {1, 0, static_cast<int16_t>(B + 1), static_cast<int16_t>(Mx - 3), static_cast<int16_t>(B + 1)},
        {1, Mx, static_cast<int16_t>(B + 1), static_cast<int16_t>(W - 1), static_cast<int16_t>(B + 1)},
        {0, 0, static_cast<int16_t>(T - 1), static_cast<int16_t>(Mx - 2), static_cast<int16_t>(T - 1)},
        {0, static_cast<int16_t>(Mx - 1), 0, static_cast<int16_t>(Mx - 1), static_cast<int16_t>(H - 1)},
        {0, static_cast<int16_t>(Mx - 1), static_cast<int16_t>(MB + 2), static_cast<int16_t>(W - 1), static_cast<int16_t>(MB + 2)},
        {0, 0, static_cast<int16_t>(B + 2), static_cast<int16_t>(Mx - 3), static_cast<int16_t>(B + 2)},
        {0, static_cast<int16_t>(Mx - 1), static_cast<int16_t>(B + 2), static_cast<int16_t>(W - 1), static_cast<int16_t>(B + 2)},
    };
    gguardar();
    gmodo_normal();
    for (const auto &s : l) {
        gcolor(s.fg ? col_Colores.fgseparador : col_Colores.bgseparador);
        d_linea(s.x1, s.y1, s.x2, s.y2);
    }
    greponer();
}

// Repaints the whole window from the background up. The fill covers the full client area, so it
// must come first, and each piece after it has to be drawn again.
void ent_redibuja_marco(void)
{
    if (bucle_GetHDC() == NULL) return;
    gguardar();
    tguardar();
    tinicializa();
    gtrama(NULL);
    gmodo_normal();
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    d_RellenaRectangulo(col_Colores.bgpant, 0, 0, d_XSIZE(), d_YSIZE());
    separadores();
    ls_dibuja();
    // The limits are dropped again after the status line, and once more after the menu, so that
    // limits set while drawing one piece cannot cut off the next.
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    calc_redibuja_display();
    menu_redibuja_actual();
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    mens_inicializa();
    lm_Redibuja();
    mens_dibuja_linea();
    // Pairs with the two saves above. A return added between them would leave a save unrestored,
    // which gcomprueba and tcomprueba look for at exit when VELKTEST is set.
    treponer();
    greponer();
    mm_olvida_dibujo();   // the zoom rectangle went with the zone
}

static void salir_de_linea(void *dialogo) { ls_salir(dialogo); }

/* ---------------------------------------------------------------- start */

// Whether a base path has a resource file (its base language file).
static BOOL tiene_recursos(const char *base)
{
    // A base of "demo" looks for "demo.r00". A path that cannot be translated and a file that
    // cannot be opened for reading both count as no resources.
    char suite[300], sistema[1024];
    snprintf(suite, sizeof suite, "%s.r00", base != NULL ? base : "");
    if (plat_ruta_sistema(suite, sistema, sizeof sistema) != 0) return FALSO;
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return FALSO;
    fclose(f);
    return CIERTO;
}

// Accepts only state 3 with kind 2, the values ent_inicializa sets. Kind 1 enters the test and
// fails the second assertion, so a plain window cannot be started again on top of itself.
static void comprueba_estado_graficos(void)
{
    if (s_WinProg.tipo_entorno == 1 || s_WinProg.tipo_entorno == 2) {
        ASERTO_TEXTO(s_WinProg.estado_entorno == 3, "s_WinProg.estado_entorno == 3");
        ASERTO_TEXTO(s_WinProg.tipo_entorno == 2, "s_WinProg.tipo_entorno == 2");
    }
}

void ent_inicia_graficos(const char *catalogo, int16_t normaHorm, int16_t normaAceroConf, int16_t normaAceroLam,
                         int16_t con_sesiones)
{
    // There are two ways in. From ent_inicializa the kind is already 2 and the state 3, and both
    // are only checked. On its own the state must be 0 and becomes 1, and kind 0 becomes 1;
    // another kind set beforehand, such as 3, is kept.
    if (s_WinProg.tipo_entorno == 1 || s_WinProg.tipo_entorno == 2) {
        comprueba_estado_graficos();
    } else {
        ASERTO_TEXTO(s_WinProg.estado_entorno == 0, "s_WinProg.estado_entorno == 0");
        s_WinProg.estado_entorno = 1;
        if (s_WinProg.tipo_entorno == 0) s_WinProg.tipo_entorno = 1;
    }
    libera_cadena(vdir_unidad_programa());
    hay_normaHorm = normaHorm ? CIERTO : FALSO;
    hay_normaAceroConf = normaAceroConf ? CIERTO : FALSO;
    hay_normaAceroLam = normaAceroLam ? CIERTO : FALSO;
    normas_inicializadas = 1;
    idn_RegistraNormas(hay_normaHorm, hay_normaAceroConf, hay_normaAceroLam);   // the settings dialog's code pop-ups
    conf_lee_internacional(NULL);
    // Taken after the international settings are read, and used for both the environment's
    // resources and the program's.
    int16_t idioma = static_cast<int16_t>(Internacional.idioma);
    plat_hwnd_t h = win_crea_ventana();
    ASERTO_PUNTERO(h);
    d_InicializaPantalla();
    col_LeeColores(d_NCOLORES() > 2);
    ginicializa();
    tinicializa();
    cur_Cruz();
    // Registered before ent_termina, which ent_inicializa adds later. Exit handlers run in reverse
    // order, so the menus and the status line are released while resources and scales still exist.
    win_registra_salida(ent_termina_graficos);
    plat_fpu_reinicia();
    dlg_InicDialogos();
    res_AbreRecursos(ENTORNO_RECURSOS, idioma);
    if (tiene_recursos(catalogo)) res_InicRecursos(catalogo, idioma);
    else res_InicRecursosCatalogo(catalogo, idioma);   // a program with texts and no dialogs of its own
    dlg_InstalaFuncionesError();
    esc_Inicializa();
    // Switched on only once the scales exist; ent_termina_graficos switches it off again before
    // esc_Libera.
    win_pon_escalas(CIERTO);
    punto_t o = {0, 0}, e = {10, 10}, o2 = o, e2 = e;
    esc_AjustaVentana(&o, &e, &o2, &e2, 2);
    esc_CambiaVentanaPantalla(&o2, &e2);
    esc_VentanaMapa(&o2, &e2);
    // e0 takes window rows: the drawing zone's bottom row, then its top row.
    e0_VentanaPixels(d_PANTX(), static_cast<int16_t>(d_YSIZE() - d_PANTY() - 1),
                     static_cast<int16_t>(d_PANTX() + d_PANTXSIZE()),
                     static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE())), col_Colores.bgpant);
    td_modo_raton();
    ent_carga_unidades();
    // State 3 still marks a start from ent_inicializa, which moves to 4 only at its very end. A
    // start on its own must still be in state 1, with kind 1 or 3.
    if (s_WinProg.estado_entorno == 3) {
        comprueba_estado_graficos();
    } else {
        ASERTO_TEXTO(s_WinProg.estado_entorno == 1, "s_WinProg.estado_entorno == 1");
        ASERTO_TEXTO(s_WinProg.tipo_entorno == 1 || s_WinProg.tipo_entorno == 3, "s_WinProg.tipo_entorno == 1");
    }
    if (con_sesiones && entx_ganchos()->ses_InicSesiones != NULL) entx_ganchos()->ses_InicSesiones();
}

void ent_inicializa(const char *catalogo, int16_t dxf, int16_t normaHorm, int16_t normaAceroConf,
                    int16_t normaAceroLam, ent_func_salir_t func_salir, int16_t lsv_con_undo_redo,
                    const opcion_menu_t *const menus_programa[2])
{
    ASERTO_TEXTO(s_WinProg.estado_entorno == 0, "s_WinProg.estado_entorno == 0");
    ASERTO_TEXTO(s_WinProg.tipo_entorno == 0, "s_WinProg.tipo_entorno == 0");
    // Both must be set before ent_inicia_graficos, which reads them to tell this start from a
    // plain window. State 3 lasts through the whole start and 4 marks its end.
    s_WinProg.estado_entorno = 3;
    s_WinProg.tipo_entorno = 2;
    // The callbacks go in before ent_inicia_graficos creates the window, so they are in place for
    // the messages that creation brings.
    win_registra_funciones(ls_extension, ent_cambio_tamanyo, ent_redibuja_dibujo, ent_ventana_total,
                           ent_redibuja_marco, salir_de_linea);
    ls_pon_con_undo_redo(lsv_con_undo_redo ? CIERTO : FALSO);
    registra_ganchos();
    entc_conecta();   // the modules behind the shell's tables (before the session starts)
    ent_inicia_graficos(catalogo, normaHorm, normaAceroConf, normaAceroLam, 1);
    td_lee_configuracion();   // the tablet, when one is configured and answers, drives the pointer from here
    ctrlm_vacia_menus();
    // An exit function is required: it is kept here and also handed to the status line.
    ASERTO(func_salir != NULL);
    s_func_salir = func_salir;
    ls_registra_salir(func_salir);
    if (entx_ganchos()->vplpanta_abre_entorno != NULL) entx_ganchos()->vplpanta_abre_entorno(1);
    win_registra_salida(ent_termina);
    cur_Cruz();
    // with the tablet the screen cursor starts on the drawing zone's top left corner
    d_PosicionaCursor(d_PANTX(), static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE())));
    if (entx_ganchos()->c2_punto_tecleado != NULL) {
        // The point returned belongs to the caller; it is not used here, only freed.
        punto_t *p = entx_ganchos()->c2_punto_tecleado(FALSO);
        if (p != NULL) libera_punto(p);
    }
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    if (bucle_GetHDC() != NULL) separadores();
    ls_dibuja();
    // NULL selects the built-in menu, whose texts must be loaded before it is drawn.
    if (menus_programa != NULL) {
        ctrlm_pon_menus(menus_programa);
    } else {
        menu_carga_textos();
        menu_dibuja(menus[0]);
    }
    mens_inicializa();
    if (entx_ganchos()->mm_ventana_inicial != NULL) entx_ganchos()->mm_ventana_inicial();
    if (entx_ganchos()->c2_reinicia != NULL) entx_ganchos()->c2_reinicia();
    calc_redibuja_display();
    ASERTO_TEXTO(dxf == FALSO || dxf == CIERTO, "con_DXF == FALSO");
    // Only the exact value CIERTO turns it on; unlike the code flags, another nonzero value gives
    // FALSO.
    con_DXF = dxf == CIERTO ? CIERTO : FALSO;
    if (con_DXF && entx_ganchos()->dxc_inicia != NULL) entx_ganchos()->dxc_inicia(1);
    entc_actualiza_plantillas();
    if (entx_ganchos()->ls_registra_edicion_csm != NULL) entx_ganchos()->ls_registra_edicion_csm();
    ASERTO_TEXTO(s_WinProg.estado_entorno == 3, "s_WinProg.estado_entorno == 3");
    ASERTO_TEXTO(s_WinProg.tipo_entorno == 2, "s_WinProg.tipo_entorno == 2");
    s_WinProg.estado_entorno = 4;
}

void ent_vacia_mensajes(void)
{
    plat_msg_t m;
    while (plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_REMOVE)) {
        // The quit message has been taken off the queue, so it is posted again with its exit code
        // for the main loop to find. The loop must stop here, or it would take out its own message
        // again without end.
        if (m.mensaje == PLAT_WM_QUIT) {
            plat_mensaje_publica_salida(static_cast<int>(m.wparam));
            break;
        }
        plat_mensaje_traduce(&m);
        plat_mensaje_despacha(&m);
    }
}

void ent_termina(void)
{
    mens_pon_textos(NULL, NULL, 2, 7);
    // Pending messages are dispatched first because their handlers may still use the menus and the
    // status line released below.
    ent_vacia_mensajes();
    if (con_DXF && entx_ganchos()->dxc_termina != NULL) entx_ganchos()->dxc_termina();
    lm_Libera();
    menu_libera_textos();
    if (entx_ganchos()->vplpanta_cierra_entorno != NULL) entx_ganchos()->vplpanta_cierra_entorno();
    ls_libera();
    if (entx_ganchos()->mm_libera != NULL) entx_ganchos()->mm_libera();
    if (entx_ganchos()->ls_libera_csm != NULL) entx_ganchos()->ls_libera_csm();
    micono_cierra_actual();
    mens_reinicia();
}

void ent_termina_graficos(void)
{
    if (getenv("VELKTEST") != NULL) {
        gcomprueba();   // attribute saves never restored
        tcomprueba();
    }
    res_CierraRecursos();
    td_fin();
    td_libera();
    win_pon_escalas(FALSO);
    esc_Libera();
}

/* ---------------------------------------------------------------- the loop */

int16_t ent_bucle_principal(void *dialogo, void *datos) { return win_bucle(dialogo, datos, ent_evento); }

void ent_pon_gancho_evento(ent_gancho_evento_t gancho) { s_gancho = gancho; }
const ent_pasada_t *ent_ultima_pasada(void) { return &s_pasada; }

static void paso_origen(char tecla)
{
    if (entx_ganchos()->ls_opcion_origen != NULL) {
        entx_ganchos()->ls_opcion_origen(tecla);
        return;
    }
    // Without the hook, '1' over the drawing zone takes the pointed position as origin and ends
    // the entry, and '2' beeps and ends it with no new origin. Elsewhere the entry goes on
    // waiting.
    if (menu_zona_pulsacion() != MENU_ZONA_PANTALLA) return;
    if (tecla == '1') {
        ls_pon_punto_origen(menu_punto_pulsacion());
        ls_origen_off();
    } else if (tecla == '2') {
        sonido_pitido(1);
        ls_origen_off();
    }
}

void ent_captura_final(void)
{
    if (s_WinProg.hWndMain == NULL || !plat_ventana_valida(s_WinProg.hWndMain)) return;
    plat_ventana_guarda_png(s_WinProg.hWndMain, CONF_CAPTURA_PNG);
    char ruta[VELK_MAX_PATH];
    if (plat_ruta_sistema(CONF_CAPTURA_ZONAS, ruta, sizeof ruta) != 0) return;
    FILE *f = fopen(ruta, "w");
    if (f == NULL) return;
    const int alto = d_YSIZE();
    // Turns a zone counted from the bottom into its top row. With alto = 600, a menu at 30 with
    // height 500 starts on row 600 - 530 = 70.
    fprintf(f, "menu %d %d %d %d\n", d_MENUX(), alto - (d_MENUY() + d_MENUYSIZE()), d_MENUXSIZE(), d_MENUYSIZE());
    fprintf(f, "mensajes %d %d %d %d\n", 0, alto - d_FONTY(), d_PANTXSIZE(), d_FONTY());
    // The drawing zone and its scale: the pixel of the world origin (rows
    // from the bottom) and the pixels per metre.
    int16_t izq = 0, der = 0, inf = 0, sup = 0;
    esc_GetVentanaPixels(&izq, &der, &inf, &sup, NULL);
    double x0 = 0.0, y0 = 0.0, ppm = 0.0;
    // Converts in place: the world origin goes in and its pixel position comes out.
    esc_PuntoAPixelsReal(&x0, &y0);
    esc_DatosPantalla(NULL, NULL, NULL, &ppm);
    // inf and sup are both inside the zone, hence the + 1 in the sizes. With alto = 600, inf = 20
    // and sup = 519 the top row is 80 and the height 500.
    fprintf(f, "planta %d %d %d %d %.6f %.6f %.6f\n", izq, alto - sup - 1, der - izq + 1, sup - inf + 1, x0, y0, ppm);
    // Where the client area starts in the picture, which holds the frame.
    plat_rect_t marco = {}, area = {};
    plat_punto_t cliente = {0, 0};
    plat_ventana_rect(s_WinProg.hWndMain, &marco);
    plat_ventana_rect_cliente(s_WinProg.hWndMain, &area);
    plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &cliente);
    // The client corner in screen coordinates less the frame's corner: a frame at (100, 50) with
    // its client area at (108, 81) gives 8 and 31.
    fprintf(f, "cliente %d %d %d %d\n", cliente.x - marco.izq, cliente.y - marco.arr, area.der - area.izq,
            area.abj - area.arr);
    fclose(f);
}

int16_t ent_evento(void *dialogo, void *datos)
{
    const entx_ganchos_t *g = entx_ganchos();
    if (!s_capturaRegistrada && plat_entorno_definido(CONF_CAPTURA)) {
        s_capturaRegistrada = CIERTO;
        win_registra_salida(ent_captura_final);
    }
    dx_LeeSesionEscalas();
    if (s_gancho != NULL) {
        // The hook gets the addresses of the local parameters, so a dialog it puts there serves
        // the rest of this pass and is also handed to the window module.
        s_gancho(&dialogo, &datos);
        win_pon_dialogo_bucle(dialogo);
    }
    cur_LeePuntero();
    char boton = cur_BotonPuntero();
    int tecla_teclado = cur_LeeTecla();
    char tecla = boton;
    // A pointer button wins over the keyboard. With no button, key 65 gives 'A', while key 300
    // does not fit and leaves '0'; its full code is still in tecla_teclado. Codes from 128 up may
    // turn negative where char is signed.
    if (tecla == '0' && tecla_teclado > 0 && tecla_teclado < 256) tecla = static_cast<char>(tecla_teclado);
    s_pasada.tecla = tecla;
    s_pasada.tecla_teclado = tecla_teclado;
    if (g->rf_evento != NULL) g->rf_evento(tecla);
    if (micono_evento(tecla)) {
        // This function has not yet called menu_lee_pulsacion in this pass, so the zone kept here
        // may be that of an earlier event.
        s_pasada.zona = menu_zona_pulsacion();
        return 1;
    }
    menu_lee_pulsacion(0);
    int zona = menu_zona_pulsacion();
    s_pasada.zona = zona;
    // Tests boton and not tecla, because a typed '1' gives the same character as the first pointer
    // button. The status-line test below does so for the same reason.
    if (g->c2_entrada_teclado != NULL) g->c2_entrada_teclado(tecla_teclado, boton == '1' && zona == MENU_ZONA_TECLADO);
    if (boton == '1' || boton == '2') hlp_CierraVentanaAyuda();
    else ayu_AyudaPuntero(tecla_teclado);
    if (zona == MENU_ZONA_ESTADO && boton == '1') {
        ls_pulsacion(dialogo);
        return 1;
    }
    // The menus get the key first, and the modes below are asked afterwards, so a mode the option
    // has just switched on sees the same key in this pass. The zone test in paso_origen then keeps
    // a menu click from becoming the origin.
    ctrlm_evento(tecla, dialogo);
    if (ls_entrando_csm() && g->ls_evento_csm != NULL) g->ls_evento_csm(tecla);
    if (ls_origen_activo()) paso_origen(tecla);
    if (ls_giro_activo()) ls_giro_evento(tecla);
    // Only the result 2 asks for a redraw.
    if (g->mm_evento_zoom != NULL && g->mm_evento_zoom(tecla) == 2 && g->ls_redibuja != NULL) g->ls_redibuja();
    entc_actualiza_plantillas();   // a command may have opened or closed a template set
    return 1;
}

void ent_reinicia(void)
{
    ls_reinicia();
    menu_reinicia();
    ctrlm_reinicia();
    opm_reinicia();
    mens_reinicia();
    ayu_reinicia();
    micono_reinicia();
    win_reinicia();
    entc_desconecta();
    ls_reinicia_dibujo();
    ente_reinicia();
    vplpanta_cierra_entorno();
    normas_inicializadas = 0;
    hay_normaHorm = hay_normaAceroConf = hay_normaAceroLam = FALSO;
    con_DXF = FALSO;
    s_func_salir = NULL;
    s_gancho = NULL;
    // Lets the first pass after a new start register the capture handler again.
    s_capturaRegistrada = FALSO;
    s_pasada = {'0', 0, MENU_ZONA_OTRA};
}
