// ctrlmenu.cpp - menu control and the pick state of options.
//
// Fault mended: a replayed click whose recorded row the menus shown do not
// hold (a session recorded on other menus) was looked up with an internal
// error; it is left unchosen, as a replay on a row turned off is.
#define MODULO_FUENTE "ctrlmenu (ENTORNO)"
#include "ctrlmenu.h"

#include <cfloat>
#include <cstring>

#include "entestad.h"
#include "entprox.h"
#include "linestat.h"
#include "punto.h"
#include "veassert.h"
#include "velkmsg.h"
#include "winprog.h"

// Frees a point that may be absent.
static void libera_punto(punto_t *p)
{
    if (p != NULL) p_libera(p);
}

// Row and menu of the running option, both -1 when none runs. The pair below them holds the option
// that ran before and is what ctrlm_reactiva_anterior starts again.
static int16_t s_opcion = -1, s_menu = -1;
static int16_t s_opcion_ant = -1, s_menu_ant = -1;
// The menu on show can differ from s_menu: an option of menu 0 goes on running while the user
// looks at menu 1.
static int16_t s_mostrado = 0;
static BOOL s_en_zona_menu = FALSO;
static int16_t s_contexto_programa = 0;
// Holds a value only while ctrlm_evento makes the ending call, so that the outgoing callback can
// ask which row takes over.
static int16_t s_siguiente = 0;
static void *(*s_contexto)(void) = NULL;
static char s_tecla_evento = '0';   // the key of the pass, for lee_evento_operacion

// With the flag at 1 the caller's pointer is ignored: the registered function supplies the
// context, or win_dialogo_bucle when none is registered.
static void *contexto_programa(void *contexto)
{
    if (s_contexto_programa != 1) return contexto;
    if (s_contexto != NULL) return s_contexto();
    return win_dialogo_bucle();
}

// Takes whatever typed point is pending and throws it away, so that a point typed for one option
// is not read by the next.
static void reinicia_teclado(void)
{
    if (entx_ganchos()->c2_punto_tecleado != NULL) {
        punto_t *p = entx_ganchos()->c2_punto_tecleado(FALSO);
        if (p != NULL) libera_punto(p);
    }
}

// The row of catalog number num_msg in either menu; FALSO when neither holds it.
static BOOL busca_opcion(uint16_t num_msg, int *menu, int *indice)
{
    // Menu 0 is searched first, so a number present in both menus gives the row of menu 0. The
    // outputs stay untouched when nothing is found.
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < MENU_NUMOPS && menus[m][i].selec != MENU_FIN; i++)
            if (menus[m][i].num_msg == num_msg) {
                if (menu != NULL) *menu = m;
                if (indice != NULL) *indice = i;
                return CIERTO;
            }
    return FALSO;
}

// The range test also covers the -1, -1 of no running option, so callers need only check for NULL.
static menu_func_t funcion_de(int menu, int indice)
{
    if (menu < 0 || menu > 1 || indice < 0 || indice >= MENU_NUMOPS) return NULL;
    return menus[menu][indice].funcion;
}

// Makes the ending call but leaves s_opcion and s_menu as they are; each caller sets them
// afterwards. The context goes by address because the callback may change the program's current
// record, and the next call must get the new one.
static void llama_para_terminar(void **contexto)
{
    menu_func_t f = funcion_de(s_menu, s_opcion);
    if (f != NULL) f('0', -1, *contexto);
    if (s_contexto_programa == 1) *contexto = contexto_programa(*contexto);
}

int ctrlm_evento(char tecla, void *contexto)
{
    s_tecla_evento = tecla;
    contexto = contexto_programa(contexto);
    if (menu_zona_pulsacion() == MENU_ZONA_MENU) {
        s_en_zona_menu = CIERTO;
        // The menu may have been switched outside this module; the row must be looked up in the
        // menu the user sees.
        if (menu_actual() != s_mostrado) {
            s_mostrado = static_cast<int16_t>(menu_actual());
            menu_dibuja(menus[s_mostrado]);
        }
        int16_t i = static_cast<int16_t>(menu_pulsacion(tecla, menus[s_mostrado], menu_punto_pixels()));
        uint16_t n = (i >= 0 && i < MENU_NUMOPS) ? menus[s_mostrado][i].num_msg : 0;
        // The hook gets both values by address and may replace them with recorded ones. That is
        // why the index is checked again below and the number compared with the row's own.
        if (entx_ganchos()->ses_SesionMenu != NULL) entx_ganchos()->ses_SesionMenu(&i, &n);
        if (i >= MENU_NUMOPS) i = -1;
        // A different number means the row has moved since the recording. If row 4 was recorded
        // with a number that now sits in menu 1, row 6, the menu is switched and i becomes 6.
        if (i != -1 && n != menus[s_mostrado][i].num_msg) {
            // a recorded row looked up by its number; one that the menus
            // of this replay do not hold is a replay on other menus, left
            // unchosen (the lookup of the program's own rows reports it)
            int m, k;
            if (busca_opcion(n, &m, &k)) {
                i = static_cast<int16_t>(k);
                if (m != s_mostrado) ctrlm_muestra_menu(m);
            } else {
                i = -1;
            }
        }
        if (i != -1 && menus[s_mostrado][i].selec != MENU_HABILITADA) i = -1;   // a replay on other menus
        // A pick on the row already running does not restart it; its callback simply gets the key
        // of this pass.
        if (i != -1 && !(i == s_opcion && s_menu == s_mostrado)) {
            // The click that chose the row must not reach the new option as a pick, so its first
            // call sees '0'.
            tecla = '0';
            ls_zoom_off();
            ls_origen_off();
            ls_giro_off();
            ls_entrada_csm_termina();
            // The old option ends while s_opcion still names it, since the ending call finds its
            // callback through it. Row 7 of menu 1 is announced as 100 * 1 + 7 = 107.
            if (s_opcion != -1) {
                s_siguiente = static_cast<int16_t>(100 * s_mostrado + i);
                llama_para_terminar(&contexto);
            }
            s_opcion_ant = s_opcion;
            s_menu_ant = s_menu;
            s_opcion = i;
            s_menu = s_mostrado;
            reinicia_teclado();
        }
    } else if (s_en_zona_menu) {
        // On the first pass outside the menu zone the menu gets one call without a point; clearing
        // the flag keeps later passes from repeating it.
        if (s_mostrado >= 0 && s_mostrado <= 1) menu_pulsacion('0', menus[s_mostrado], NULL);
        s_en_zona_menu = FALSO;
    }
    s_siguiente = 0;
    // A blocked option stays current, and its calls resume once the block is lifted.
    if (s_opcion == -1 || ls_opciones_bloqueadas()) return 0;
    menu_func_t f = funcion_de(s_menu, s_opcion);
    if (f == NULL) return 0;
    // Only -1 ends the option. A callback that has started another one through ctrlm_activa_opcion
    // must not return -1, because the lines below would clear the row it has just made current.
    if (f(tecla, s_opcion, contexto) != -1) return 0;
    s_opcion_ant = s_opcion;
    s_menu_ant = s_menu;
    s_opcion = s_menu = -1;
    reinicia_teclado();
    menu_deselecciona();
    return 1;
}

// Reads the key stored by ctrlm_evento, so it is meant for callbacks running inside that pass. A
// typed key gives 8 wherever the pointer is; a button outside the drawing gives the zone, as '0'
// does.
int16_t lee_evento_operacion(punto_t *punto, char *tecla)
{
    if (tecla != NULL) *tecla = s_tecla_evento;
    const int16_t zona = ente_zona_pulsacion();
    const BOOL boton = s_tecla_evento == '1' || s_tecla_evento == '2' || s_tecla_evento == '4';
    if (boton && zona == ENTE_ZONA_DIBUJO) {
        if (punto != NULL) *punto = ente_punto_pulsacion();
        return 1;
    }
    if (!boton && s_tecla_evento != '0') return 8;
    return zona;
}

// Ends the running option and makes the given row current without calling its callback; the first
// call comes with the next ctrlm_evento. A row that menu_selecciona refuses leaves no option
// running.
void ctrlm_activa_opcion(int menu, int indice, void *contexto)
{
    contexto = contexto_programa(contexto);
    if (s_opcion != -1) llama_para_terminar(&contexto);
    if (menu != s_mostrado) ctrlm_muestra_menu(menu);
    int nueva = (menu == 0 || menu == 1) ? menu_selecciona('1', menus[menu], indice) : -1;
    ASERTO(nueva != -1);
    if (nueva == -1) {
        s_opcion = s_menu = -1;
        return;
    }
    s_en_zona_menu = CIERTO;
    s_opcion_ant = s_opcion;
    s_menu_ant = s_menu;
    s_opcion = static_cast<int16_t>(indice);
    s_menu = static_cast<int16_t>(menu);
    reinicia_teclado();
}

// Ends the running option from outside its callback; the key is not used. With nothing running it
// returns before touching the previous pair, so that pair survives repeated calls.
void ctrlm_termina_opcion(char, void *contexto)
{
    contexto = contexto_programa(contexto);
    if (s_opcion == -1) return;
    llama_para_terminar(&contexto);
    s_opcion_ant = s_opcion;
    s_menu_ant = s_menu;
    s_opcion = s_menu = -1;
    reinicia_teclado();
    menu_deselecciona();
}

int ctrlm_reactiva_anterior(void *contexto)
{
    if (s_menu_ant < 0 || s_menu_ant > 1 || s_opcion_ant < 0 || s_opcion_ant >= MENU_NUMOPS) return 0;
    if (menus[s_menu_ant][s_opcion_ant].selec != MENU_HABILITADA) return 0;
    // the option runs again, but the menu the user brought up stays shown:
    // the user goes on choosing from it (its row shows selected when its
    // menu comes back)
    const int16_t mostrado = s_mostrado;
    // The pair is passed by value, which matters because ctrlm_activa_opcion overwrites s_menu_ant
    // and s_opcion_ant with the option it ends.
    ctrlm_activa_opcion(s_menu_ant, s_opcion_ant, contexto);
    if (mostrado != s_mostrado) ctrlm_muestra_menu(mostrado);
    return 1;
}

void ctrlm_opcion_actual(int *menu, int *indice)
{
    if (menu != NULL) *menu = s_menu;
    if (indice != NULL) *indice = s_opcion;
}

void ctrlm_pon_opcion_actual(int menu, int indice)
{
    s_menu = static_cast<int16_t>(menu);
    s_opcion = static_cast<int16_t>(indice);
}

// Draws only when the menu changes or another one is on screen. An n other than 0 or 1 changes
// nothing and just returns the menu shown.
int ctrlm_muestra_menu(int n)
{
    if (n != 0 && n != 1) return s_mostrado;
    if (n != s_mostrado || menu_mostrado() != menus[n]) {
        s_mostrado = static_cast<int16_t>(n);
        // Keeps menu_actual in step with s_mostrado; otherwise the next pass over the menu would
        // see a difference and switch back.
        menu_pon_actual(n);
        menu_dibuja(menus[n]);
    }
    return s_mostrado;
}

void ctrlm_pon_menus(const opcion_menu_t *const menus_programa[2])
{
    // The loaded texts hang from the rows, so they are released before the rows are overwritten.
    menu_libera_textos();
    ctrlm_vacia_menus();
    for (int m = 0; m < 2; m++) {
        if (menus_programa == NULL || menus_programa[m] == NULL) continue;
        for (int i = 0; i < MENU_NUMOPS; i++) {
            menus[m][i] = menus_programa[m][i];
            // Rows with a catalog number drop the source's pointer and get their own text from
            // menu_carga_textos; fixed texts keep pointing at the caller's string, which must
            // outlive the menu.
            if (menus[m][i].num_msg != MENU_TEXTO_FIJO) menus[m][i].texto = NULL;   // loaded below
            if (menus[m][i].selec == MENU_FIN) break;
        }
    }
    menu_carga_textos();
    menu_dibuja(menus[s_mostrado >= 0 && s_mostrado <= 1 ? s_mostrado : 0]);
}

void ctrlm_vacia_menus(void)
{
    menu_libera_textos();
    // Every row becomes an end marker, so a shorter menu copied in later is still closed and scans
    // of an empty one stop at row 0.
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < MENU_NUMOPS; i++) menus[m][i] = {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL};
}

// Forgets options and menu shown without making any ending call. The context flag and the
// registered context function are kept.
void ctrlm_reinicia(void)
{
    s_opcion = s_menu = s_opcion_ant = s_menu_ant = -1;
    s_mostrado = 0;
    s_en_zona_menu = FALSO;
    s_siguiente = 0;
    s_tecla_evento = '0';
}

// For rows the program itself expects to have: a missing number is an internal error here, whereas
// a replayed pick uses busca_opcion and tolerates it.
BOOL ctrlm_busca_opcion(uint16_t num_msg, int *menu, int *indice)
{
    if (busca_opcion(num_msg, menu, indice)) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

void ctrlm_usa_contexto_programa(int16_t flag) { s_contexto_programa = flag; }
void ctrlm_registra_contexto(void *(*contexto)(void)) { s_contexto = contexto; }
int16_t ctrlm_opcion_siguiente(void) { return s_siguiente; }

/* ---------------------------------------------------------------- pick state */

static punto_t *s_actual = NULL, *s_anterior = NULL, *s_teclado = NULL;
// DBL_MAX stands for no typed value.
static double s_valor = DBL_MAX;
static int s_tecla = -1;
// Whether the option's figure is on screen. The module draws nothing itself: callbacks report
// through opm_dibujado and opm_borrado.
static BOOL s_dibujado = FALSO;

void opm_reinicia(void)
{
    libera_punto(s_actual);
    libera_punto(s_anterior);
    libera_punto(s_teclado);
    s_actual = s_anterior = s_teclado = NULL;
    s_valor = DBL_MAX;
    s_tecla = -1;
    s_dibujado = FALSO;
}

void opm_evento(int tecla, punto_t **actual, punto_t **anterior, punto_t **punto_teclado, double *valor_teclado)
{
    ASERTO_TEXTO(valor_teclado == NULL || punto_teclado == NULL, "pmcal == NULL");
    // A caller may ask for a typed point or a typed value, not both; the point wins and the value
    // is left unwritten.
    if (valor_teclado != NULL && punto_teclado != NULL) valor_teclado = NULL;
    const entx_ganchos_t *g = entx_ganchos();
    libera_punto(s_teclado);
    s_teclado = NULL;
    libera_punto(s_anterior);
    // The current point changes hands without a copy, so a pointer received as the current one
    // stays valid for one more event, as the previous one.
    s_anterior = s_actual;
    s_actual = NULL;
    if (punto_teclado != NULL && g->c2_punto_tecleado != NULL) s_teclado = g->c2_punto_tecleado(CIERTO);
    s_valor = DBL_MAX;
    if (valor_teclado != NULL && g->c2_valor_tecleado != NULL) s_valor = g->c2_valor_tecleado();
    // When the caller asks for neither typed form, a typed point counts as the current point and
    // takes precedence over the pointer's position.
    if (punto_teclado == NULL && valor_teclado == NULL && actual != NULL && g->c2_punto_tecleado != NULL)
        s_actual = g->c2_punto_tecleado(CIERTO);
    s_tecla = tecla;
    if (s_actual == NULL && menu_zona_pulsacion() == MENU_ZONA_PANTALLA) s_actual = p_copia(menu_punto_pulsacion());
    // Done only after the typed point and value have been read above.
    if ((tecla == '2' || tecla == -1 || tecla == '1') && g->c2_reinicia != NULL) g->c2_reinicia();
    if (actual != NULL) *actual = s_actual;
    if (anterior != NULL) *anterior = s_anterior;
    if (punto_teclado != NULL) *punto_teclado = s_teclado;
    if (valor_teclado != NULL) *valor_teclado = s_valor;
}

BOOL opm_hay_punto(void) { return s_actual != NULL; }
BOOL opm_no_hay_punto(void) { return s_actual == NULL; }
BOOL opm_punto_nuevo(void) { return s_actual != NULL && s_anterior == NULL; }
BOOL opm_punto_perdido(void) { return s_actual == NULL && s_anterior != NULL; }
BOOL opm_hay_ambos(void) { return s_actual != NULL && s_anterior != NULL; }
BOOL opm_punto_cambiado(void)
{
    // Two absent points count as unchanged; p_igual is reached only when both exist.
    return opm_punto_nuevo() || opm_punto_perdido() || (opm_hay_ambos() && !p_igual(s_actual, s_anterior));
}
BOOL opm_sin_tecla(void) { return s_tecla == -1; }
BOOL opm_tecla_boton2(void) { return s_tecla == '2'; }
BOOL opm_tecla_boton4(void) { return s_tecla == '4'; }
BOOL opm_pulsado(void) { return s_tecla == '1' && s_actual != NULL; }
BOOL opm_hay_punto_teclado(void) { return s_teclado != NULL; }
BOOL opm_tecla_puntero(void) { return s_tecla == '1' || s_tecla == '2' || s_tecla == '4' || s_tecla == -1; }
BOOL opm_hay_que_dibujar(void) { return !s_dibujado && s_actual != NULL; }
// Callbacks should test this, erase and call opm_borrado before testing opm_hay_que_dibujar, which
// stays false while a figure is marked as drawn.
BOOL opm_hay_que_borrar(void)
{
    return s_dibujado && (opm_punto_cambiado() || opm_pulsado() || s_teclado != NULL || opm_tecla_puntero());
}
void opm_dibujado(void) { s_dibujado = CIERTO; }
void opm_borrado(void) { s_dibujado = FALSO; }

void opm_pon_punto(const punto_t *p)
{
    ASERTO(p != NULL);
    ASERTO_PUNTERO(s_actual);
    if (p == NULL || s_actual == NULL) return;
    // Overwrites the point in place, so callers holding the pointer from opm_evento see the new
    // position.
    p_asigna_punto(s_actual, p);
}

punto_t *opm_punto_capturado(int tecla, const punto_t *p)
{
    if (p == NULL) return NULL;
    if (entx_ganchos()->dxc_captura != NULL) {
        // Both results start as the point itself, so one the hook leaves unfilled still gives a
        // usable position.
        punto_t r = *p, p1 = *p;
        int tipo = entx_ganchos()->dxc_captura(tecla, p, &r, &p1);
        switch (tipo) {
        case 0: break;
        case 1: case 5: case 6: return p_crea(r.x, r.y);
        case 2: case 3: case 4: return p_crea(p1.x, p1.y);
        default: ERROR_INTERNO(); break;
        }
    }
    return p_copia(p);
}

// A typed point comes first and is exact, with radius 0. A click is moved to its captured point:
// if (10.2, 5) becomes (10, 5) the radius is 0, and if it does not move the search radius is
// menu_radio_captura.
punto_t *opm_punto_efectivo(double *radio)
{
    if (radio != NULL) *radio = 0;
    if (s_teclado != NULL) return s_teclado;
    if (opm_pulsado()) {
        punto_t *c = opm_punto_capturado(s_tecla, s_actual);
        BOOL movido = c != NULL && !p_igual(c, s_actual);
        if (c != NULL) {
            p_asigna_punto(s_actual, c);
            libera_punto(c);
        }
        if (radio != NULL) *radio = movido ? 0 : menu_radio_captura();
        return s_actual;
    }
    return NULL;
}
