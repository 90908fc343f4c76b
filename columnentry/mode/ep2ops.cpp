// ep2ops.cpp - the menu of the column-entry mode and its row handlers (ep2ops.h).
#include "ep2ops.h"
#include "imp_exp.h"

#include <cstdlib>

#include "cotavist.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "dgcalc.h"
#include "dgdatgen.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "ep2planos.h"
#include "fobra.h"
#include "chkobra.h"
#include "selobra.h"
#include "obrapath.h"
#include "velkspy.h"
#include "escalas.h"
#include "lsdibujo.h"
#include "menutext.h"
#include "obra.h"
#include "odib.h"
#include "opcomun.h"
#include "redib_ep.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Holds the menu of the column-entry mode: the row table, the rules that hide, enable or disable
// its rows, and one handler for each working row. Handlers take their job from s_obra, which
// ep_actualiza_menu sets, and their work mostly from the service table; an empty slot is told to
// the user and ends the row. Some handlers forward each key to an option that goes on until it
// answers -1, while the one-shot rows do their work in a single call and end at once. A call with
// opcion -1 does no work in a one-shot row and reaches a forwarded option as key 255.
#define MODULO_FUENTE "ep2ops.cpp (ENTPIL2)"

#define SEPARADOR "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
// A row's text comes either from a message number (F) or from a fixed string (T), with
// MENU_TEXTO_FIJO standing in the number's place. SEP rows are disabled and have no handler, so
// they must not be passed to pon, which could enable them.
#define F(msg, op) {-1, msg, NULL, MENU_HABILITADA, op}
#define T(texto, op) {-1, MENU_TEXTO_FIJO, const_cast<char *>(texto), MENU_HABILITADA, op}
#define SEP {-1, MENU_TEXTO_FIJO, const_cast<char *>(SEPARADOR), MENU_DESHABILITADA, NULL}
#define FINAL {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL}

// A row's position here is its number in ep_crea_menus, ep_actualiza_menu and the conductos calls:
// ep_op_abrir_obra is 0, the separators are 15 and 23, ep_op_salir is 30. Inserting or moving a
// row means changing those numbers as well.
static const opcion_menu_t s_menu0[MENU_NUMOPS] = {
    F(724, ep_op_abrir_obra),
    F(725, ep_op_obra_antigua),
    F(1747, ep_op_intercambio),
    F(726, ep_op_datos_generales),
    F(727, ep_op_plantas),
    F(728, ep_op_pilares),
    F(729, ep_op_conductos_verticales),
    F(730, ep_op_conductos_horizontales),
    F(731, ep_op_ventiladores),
    F(732, ep_op_difusores),
    F(733, ep_op_codos_derivaciones),
    F(734, ep_op_dimensionado),
    F(735, ep_op_perdidas),
    F(26, ep_op_contornos),
    F(736, ep_op_lineas_replanteo),
    SEP,
    F(737, ep_op_vista),
    F(738, ep_op_cotas),
    F(739, ep_op_calculo_conductos),
    T("Gen Sup.3D", ep_op_superficies_3d),
    F(740, ep_op_conmuta_cotas),
    F(741, ep_op_listados),
    F(742, ep_op_vista_oblicua),
    SEP,
    F(749, ep_op_resultados_pilar),
    F(748, ep_op_resultados_pantalla),
    F(746, ep_op_planos),
    T("Cimentaciones", ep_op_cimentaciones),
    F(1596, ep_op_vista_3d),
    T("Lis.Des.Losa", ep_op_listado_losas),
    F(745, ep_op_salir),
    FINAL,
};
// The second menu has no rows, but ctrlm_pon_menus is handed a pair, so an ended table must be
// there.
static const opcion_menu_t s_menu1[MENU_NUMOPS] = {FINAL};

// The job the rows work on: the mode's (the environment's context is the
// floor program's).
static obra_t *s_obra = NULL;
// The context serves only until ep_actualiza_menu has recorded a job, or after ep_quita_menus has
// forgotten it.
static obra_t *obra_de(void *contexto) { return s_obra != NULL ? s_obra : static_cast<obra_t *>(contexto); }

/* ---------------------------------------------------------------- creation and rules */

static void oculta(int fila) { menu_oculta_opcion(fila, menus[0]); }

// Installs the table first and hides rows afterwards, because hiding works on the live rows in
// menus[0] and not on the constant s_menu0. Which rows stay hidden is settled here for the whole
// run, as pon does not bring them back.
void ep_crea_menus(BOOL con_estructura, BOOL con_conductos)
{
    const opcion_menu_t *const juego[2] = {s_menu0, s_menu1};
    ctrlm_muestra_menu(1);
    ctrlm_pon_menus(juego);
    if (!con_estructura) {
        // The old job, interchange and column rows belong to structure jobs.
        for (int f : {1, 2, 5}) oculta(f);
    }
    if (!con_conductos) {
        for (int f = 6; f <= 12; f++) oculta(f);
        oculta(18);
        oculta(19);
    }
    // Being defined is enough, even with an empty value. Without the variable, a structure-only
    // mode keeps rows 0 to 5, 13, 14, 17, 20 and 30, besides the two separators.
    if (getenv("MENUPRUEBA") == NULL) {
        if (!con_conductos) {
            oculta(16);
            oculta(26);
        }
        for (int f : {18, 19, 21, 22, 27, 24, 25, 28, 29}) oculta(f);
    }
    ctrlm_muestra_menu(1);
    ctrlm_muestra_menu(0);
}

// Forgets the job only; the rows themselves are left as they are. ep_libera calls this after
// freeing the job, so that no row goes on using it.
void ep_quita_menus(void) { s_obra = NULL; }

const obra_t *ep_obra_abierta(void) { return s_obra; }

// Enabling turns only a disabled row into an enabled one, disabling only
// the reverse: hidden rows stay hidden.
static void pon(int fila, BOOL activa)
{
    opcion_menu_t *o = &menus[0][fila];
    if (activa) {
        if (o->selec == MENU_DESHABILITADA) menu_activa_opcion(fila, menus[0]);
    } else if (o->selec == MENU_HABILITADA) {
        if (menu_desactiva_opcion(fila, menus[0]) < 0) ctrlm_termina_opcion(-1, NULL);
    }
}

// Must be called again after anything that changes the job's name, groups, columns, shear walls or
// calculated state, since the row states are worked out from those here and nowhere else. Rows in
// neither list, such as 0 and 30, keep their state, so a job can be opened or the mode left at any
// time.
void ep_actualiza_menu(obra_t *obra)
{
    s_obra = obra;
    if (obra->nombre != NULL) {
        for (int f : {2, 3, 4}) pon(f, CIERTO);
        BOOL uno = FALSO;
        // Rows 5 and 6 need at least one group with exactly one floor. Groups of 3, 1 and 2 floors
        // enable them; groups of 3 and 2 do not.
        for (uint16_t g = 0; g < obra->numGrupos; g++)
            if (obra->grupo[g].numPlantas == 1) uno = CIERTO;
        pon(5, uno);
        pon(6, uno);
        for (int f = 7; f <= 14; f++) pon(f, CIERTO);
        for (int f : {17, 20, 21, 26, 27}) pon(f, CIERTO);
        const BOOL calc = obra->calculada ? CIERTO : FALSO;
        // The wall record may be missing altogether, so the pointer is tested before its count.
        const BOOL pantallas = obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0;
        // Column results need a calculated job that has columns, shear wall results one that has
        // walls in use, and the slab listing just the calculation.
        pon(24, calc && obra->numPilares > 0);
        pon(25, calc && pantallas);
        pon(29, calc);
    } else {
        for (int f = 2; f <= 14; f++) pon(f, FALSO);
        for (int f : {17, 20, 21, 24, 25, 26, 27, 29}) pon(f, FALSO);
    }
    menu_redibuja_actual();
}

/* ---------------------------------------------------------------- forwarding rows */

static char clave(char tecla, int opcion) { return opcion == -1 ? (char)255 : tecla; }

// A row whose work is in an empty slot: said once, nothing changed.
static int ausente(int opcion)
{
    // The closing call, with opcion -1, stays silent; otherwise the message would appear a second
    // time. The -1 returned ends the row.
    if (opcion != -1) ep_no_disponible();
    return -1;
}

int ep_op_pilares(char tecla, int opcion, void *contexto)
{
    obra_t *obra = obra_de(contexto);
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_pilares == NULL) return ausente(opcion);
    const int r = s->opcion_pilares(clave(tecla, opcion), obra);
    // The option may have added or removed columns, and row 24 depends on their number, so the
    // menu is refreshed when it ends.
    if (r == -1) ep_actualiza_menu(obra);
    return r;
}

// Common path of the nine duct rows. One service slot serves them all and tells them apart by
// fila, which must equal the row's position in s_menu0.
static int conductos(int fila, char tecla, int opcion, void *contexto)
{
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_conductos == NULL) return ausente(opcion);
    return s->opcion_conductos(fila, clave(tecla, opcion), obra_de(contexto));
}
int ep_op_conductos_verticales(char t, int o, void *c) { return conductos(6, t, o, c); }
int ep_op_conductos_horizontales(char t, int o, void *c) { return conductos(7, t, o, c); }
int ep_op_ventiladores(char t, int o, void *c) { return conductos(8, t, o, c); }
int ep_op_difusores(char t, int o, void *c) { return conductos(9, t, o, c); }
int ep_op_codos_derivaciones(char t, int o, void *c) { return conductos(10, t, o, c); }
int ep_op_dimensionado(char t, int o, void *c) { return conductos(11, t, o, c); }
int ep_op_perdidas(char t, int o, void *c) { return conductos(12, t, o, c); }
int ep_op_calculo_conductos(char t, int o, void *c) { return conductos(18, t, o, c); }
int ep_op_superficies_3d(char t, int o, void *c) { return conductos(19, t, o, c); }

int ep_op_contornos(char tecla, int opcion, void *contexto)
{
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_contornos == NULL) return ausente(opcion);
    return s->opcion_contornos(clave(tecla, opcion), obra_de(contexto));
}

int ep_op_lineas_replanteo(char tecla, int opcion, void *contexto)
{
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_lineas_replanteo == NULL) return ausente(opcion);
    return s->opcion_lineas_replanteo(clave(tecla, opcion), obra_de(contexto));
}

// The dimension view follows the plan's view (whole job, a group, 3D).
static void vista_cotas(const obra_t *obra)
{
    // The group on view is used only if the point set has it. With n = 3 and g = 3, a group view
    // falls back to the general one and a 3D view to group 0.
    const uint16_t n = obra->puntos != NULL ? obra->puntos->numAsoc : 0;
    const uint16_t g = odib_grupo_vista();
    if (odib_vista() == ODIB_VISTA_GRUPO && g < n) cvis_pon_grupo(g, n);
    else if (odib_vista() == ODIB_VISTA_3D) cvis_pon_3d(g < n ? g : 0, n);
    else cvis_pon_general();
}

int ep_op_cotas(char tecla, int opcion, void *contexto)
{
    obra_t *obra = obra_de(contexto);
    if (obra->puntos == NULL) return ausente(opcion);
    // Repeated at every call, so the dimensions follow a change of view made while the option is
    // running.
    vista_cotas(obra);
    BOOL cambiado = FALSO;
    // The cast turns key 255 into -1 whether plain char is signed or not.
    const int r = cvis_opcion_cotas(static_cast<signed char>(clave(tecla, opcion)), opcion, obra->puntos, &cambiado);
    // cambiado starts as FALSO in each call, so the warning depends on what the ending call
    // reports.
    if (r == -1 && cambiado) dgcalc_aviso_calculada(obra);
    return r;
}

int ep_op_resultados_pilar(char tecla, int opcion, void *contexto)
{
    obra_t *obra = obra_de(contexto);
    // Repeats the menu's own condition for calls that arrive while the row is disabled; it ends
    // without a message.
    if (!obra->calculada) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_resultados_pilar == NULL) return ausente(opcion);
    const int r = s->opcion_resultados_pilar(clave(tecla, opcion), obra);
    if (r == -1) ep_actualiza_menu(obra);
    return r;
}

int ep_op_resultados_pantalla(char tecla, int opcion, void *contexto)
{
    obra_t *obra = obra_de(contexto);
    if (!obra->calculada) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_resultados_pantalla == NULL) return ausente(opcion);
    return s->opcion_resultados_pantalla(clave(tecla, opcion), obra);
}

/* ---------------------------------------------------------------- one-shot rows */

static void muestra_obra(obra_t *obra)
{
    ep_pon_titulo(obra);
    ep_actualiza_menu(obra);
    odib_quita_vista();
    ls_ventana_total();
}

int ep_op_abrir_obra(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    // the open job's checks first, then the job file dialog; cancelled,
    // the open job stays as it was
    if (obra->nombre != NULL) obra_comprueba_antes_de_calcular(obra, 3, NULL);
    // The checks' answer is not used: failed checks are reported but do not stop the user from
    // choosing another job.
    if (!selobra_cambia_obra(obra)) return -1;
    ep_pon_titulo(obra);
    ep_actualiza_menu(obra);
    // A job with structure starts without a group or 3D view; a duct-only one opens the view that
    // the third choice in ep_op_vista gives.
    if (obra->con_estructura) odib_quita_vista();
    else odib_elige_vista(obra, FALSO);
    ls_ventana_total();
    return -1;
}

int ep_op_obra_antigua(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    const ep_servicios_t *s = ep_servicios();
    if (s->elige_antigua == NULL) return ausente(opcion);
    if (s->elige_antigua(obra)) {
        // The dialog's answer is ignored: the old job is already in the record, so it is shown
        // even if the dialog is cancelled.
        dgdatgen_datos_generales(obra, NULL);
        muestra_obra(obra);
    }
    return -1;
}

int ep_op_intercambio(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    if (imp_exp_opcion(obra)) muestra_obra(obra);
    return -1;
}

int ep_op_datos_generales(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    if (obra->nombre == NULL) return -1;   // no job open: nothing to edit
    dgdatgen_datos_generales(obra, NULL);
    // The dialog can change what the title shows, so it is written again whether or not the
    // changes were accepted.
    ep_pon_titulo(obra);
    return -1;
}

int ep_op_plantas(char tecla, int opcion, void *contexto)
{
    obra_t *obra = obra_de(contexto);
    const ep_servicios_t *s = ep_servicios();
    if (s->opcion_plantas == NULL) return ausente(opcion);
    const int r = s->opcion_plantas(clave(tecla, opcion), obra);
    if (r == -1) {
        // Editing floors can create or remove the one-floor groups that rows 5 and 6 depend on.
        ep_actualiza_menu(obra);
        if (odib_vista() != 0 && odib_grupo_vista() > obra->numGrupos) odib_quita_vista();
        if (odib_vista() == ODIB_VISTA_3D) ls_ventana_total();
    }
    return r;
}

int ep_op_vista(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    char *texto = msg_expande("#390#");
    char *op[3] = {msg_expande("#387#"), msg_expande("#388#"), msg_expande("#389#")};
    const char *textos[3] = {op[0], op[1], op[2]};
    // The view's number doubles as the index of the marked button, so the three texts must keep
    // the order of the views, with 0 for none. Marking the third gives 2, and odib_elige_vista is
    // called with FALSO.
    int marcada = odib_vista();
    if (di_DlogRadioBotones(NULL, texto, 3, textos, &marcada) == 1) {
        if (marcada == 0) {
            odib_quita_vista();
            ls_ventana_total();
        } else {
            odib_elige_vista(obra, marcada == 1 ? CIERTO : FALSO);
        }
    }
    cad_libera(texto);
    // textos only points at these strings; op owns them, and they are freed whether the box was
    // accepted or cancelled.
    for (char *t : op) cad_libera(t);
    return -1;
}

int ep_op_conmuta_cotas(char tecla, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    (void)tecla;
    (void)contexto;
    return cvis_alterna_cotas();
}

int ep_op_listados(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->listados == NULL) return ausente(opcion);
    s->listados(obra_de(contexto));
    return -1;
}

int ep_op_vista_oblicua(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    esc_SetProyeccion(esc_GetProyeccion() ? 0 : 1);
    ls_ventana_total();
    return -1;
}

int ep_op_planos(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->planos == NULL) return ausente(opcion);
    obra_t *obra = obra_de(contexto);
    cur_Espera();
    // Saved before the plans run, so that what is on the drive matches the job handed over.
    obra_graba(obra);
    char *ruta = opath_fichero_dat(obra->nombre, NULL);
    ep_datos_planos_t d;
    ep_datos_planos(obra, &d);
    cur_Restaura();
    ep_ganchos_planos_t g;
    ep_ganchos_planos(&g);
    s->planos(obra, &d, ruta, &g);
    // The lists and the path live only for the duration of the service call, so a service must not
    // keep pointers to them. The path is released with mem_free, unlike the message strings of
    // ep_op_vista.
    ep_libera_datos_planos(&d);
    if (ruta != NULL) mem_free(ruta);
    return -1;
}

int ep_op_cimentaciones(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->exporta_cimentacion == NULL) return ausente(opcion);
    s->exporta_cimentacion(obra_de(contexto));
    return -1;
}

int ep_op_vista_3d(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    const ep_servicios_t *s = ep_servicios();
    if (s->vista_3d == NULL) return ausente(opcion);
    di_DlogInfo("%s", msg_texto_actual(1597));
    // The redraw hooks are off while the 3D view runs. A return added between this line and
    // ep_op_vista_3d's ep_op_vista_3d's final redib_ep_activa would leave them off.
    redib_ep_desactiva();
    s->vista_3d(0, 0);
    redib_ep_activa();
    return -1;
}

int ep_op_listado_losas(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    obra_t *obra = obra_de(contexto);
    const ep_servicios_t *s = ep_servicios();
    if (s->listado_losas == NULL) return ausente(opcion);
    ASERTO_PUNTERO(obra->datosCalc);
    // The assertion only reports, so this test is what keeps the listing from running on a job
    // without calculation data.
    if (obra->datosCalc == NULL) return -1;
    s->listado_losas(obra);
    return -1;
}

int ep_op_salir(char, int opcion, void *contexto)
{
    if (opcion == -1) return -1;
    // Leaves without a question, so a failed check keeps the mode open. After a successful exit
    // the job has been freed; nothing here may touch it again.
    ep_salir(obra_de(contexto), FALSO, CIERTO);
    return -1;
}
