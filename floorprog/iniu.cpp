// iniu.cpp - the modes of the floor program and their menus (iniu.h).
#include "iniu.h"
#include "ep2menu.h"
#include "datosobr.h"
#include "recurgen.h"
#include "dlgidiom.h"
#include "selo.h"
#include "obrafich.h"
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "confgce.h"
#include "ctrlmenu.h"
#include "entorno.h"
#include "linestat.h"
#include "linestun.h"
#include "lsdibujo.h"
#include "dibujo.h"
#include "velkconf.h"
#include "velkstr.h"
#include "winprog.h"
#include "array.h"
#include "defectos.h"
#include "fila.h"
#include "fin.h"
#include "listas.h"
#include "marext.h"
#include "mensajes.h"
#include "obra.h"
#include "ope.h"
#include "opcflo.h"
#include "opciones.h"
#include "denv.h"
#include "opsenvol.h"
#include "ser.h"
#include "oplistad.h"
#include "armactun.h"
#include "cambdiam.h"
#include "entrarm.h"
#include "igunegvt.h"
#include "lstarfce.h"
#include "modarmf.h"
#include "opfichar.h"
#include "planunia.h"
#include "lstarfce.h"
#include "lsinfo.h"
#include "mvt.h"
#include "opmminvi.h"
#include "opp.h"
#include "opsalveo.h"
#include "selplan.h"
#include "va.h"
#include "panyo.h"
#include "plantesp.h"
#include "planta.h"
#include "ovt.h"
#include "progvar.h"
#include "textuni.h"
#include "undoredo.h"
#include "uni.h"
#include "vaenc.h"
#include "veassert.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigfich.h"
#include "visarml.h"
#include "modarml.h"
#include "arbaslos.h"
#include "oprearfo.h"
#include "opsabac.h"

// Fills the two menus of each mode from constant tables, turns their rows on and off as the job
// and the current floor change, and moves the program between floor mode, reinforcement mode and
// column entry. The rule functions address rows by position, so the order of the tables and the
// numbers in those functions belong together. A switch writes the current floor to its files and
// releases it before the next mode starts, because the modes pass work to each other through
// files. Column entry ends in a callback that rebuilds the floor mode and opens the job again,
// using the group and job name noted on leaving.
#define MODULO_FUENTE "iniu.cpp (UNIDIR)"

// Both change together: 1 in floor mode, 0 in reinforcement mode. Column entry leaves them as they
// were, and the return to floor mode sets them to 1.
int16_t iniu_modoUnidir = 1, iniu_modoEntrada = 1;

// Keeps the first menu load from freeing texts, since no earlier load has put any there.
static BOOL s_primeraCarga = CIERTO;
// The group that was open when column entry began, USHRT_MAX before the first such switch.
static uint16_t s_grupoPilares = USHRT_MAX;
static BOOL s_antiguaPilares = FALSO;
// Owned copy of the last job's name, taken as column entry starts; the return compares it with the
// name found then and frees it.
static char *s_ultimaObraPilares = NULL;

#define SEPARADOR "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
#define F(ayuda, msg, estado, op) {ayuda, msg, NULL, estado, op}
// The text is a shared constant with its const cast away, so it must be neither written nor freed.
// MENU_TEXTO_FIJO marks such rows, and code that changes a text tests for it first.
#define SEP {-1, MENU_TEXTO_FIJO, const_cast<char *>(SEPARADOR), MENU_DESHABILITADA, NULL}
#define FINAL {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL}
#define ON MENU_HABILITADA
#define OFF MENU_DESHABILITADA

/* ---------------------------------------------------------------- set A */

static const opcion_menu_t s_A0[NUMOPS] = {
    F(-1, 234, ON, sel_op_otra_obra),
    F(-1, 235, ON, sel_op_obra_antigua),
    F(-1, 0, ON, opl_datos_generales),
    F(-1, 312, ON, opl_pasa_a_entrada_pilares),
    F(-1, 2, ON, ev_op_entrada_vigas),
    F(-1, 1278, ON, ev_op_entrada_muros),
    F(-1, 3, ON, va_opcion_viga_actual),
    F(1440, 4, OFF, mv_op_alinea_vigas),
    F(1429, 1417, OFF, bv_borrar_vigas),
    F(1441, 6, OFF, pv_op_prolonga_vigas),
    F(1430, 76, OFF, cbv_op_cambia_vigas),
    F(1431, 1425, OFF, cbv_op_cambia_vigas),
    F(1432, 8, OFF, mv_op_desplaza_vigas),
    F(1442, 9, OFF, vac_op_panel_viga),
    F(1554, 1553, OFF, marext_opcion),
    F(-1, 11, OFF, ser_opcion_series),
    F(-1, 12, OFF, opmminvi_operacion),
    F(-1, 309, OFF, fv_op_empotramientos),
    F(243, 244, OFF, fv_op_divide_en_apoyos),
    F(-1, 13, OFF, va_opcion_encuentros),
    F(-1, 14, ON, ovi_op_vigas_inclinadas),
    F(-1, 15, ON, avi_opciones_alineaciones),
    F(-1, 16, OFF, mv_mostrar_contornos),
    F(-1, 17, ON, opp_operacion_panyos),
    F(-1, 18, OFF, dib_op_bandas),
    F(-1, 90, OFF, opab_operacion),
    F(-1, 22, OFF, abl_opcion_armado_base),
    F(1459, 23, OFF, ligulos_operacion),
    F(1460, 24, OFF, visarml_opcion_menu),
    F(1730, 1664, OFF, opsalveo_opciones),
    F(-1, 25, ON, vkc_op_cargas),
    FINAL,
};

// Rows are counted from 0 and SEP takes a number too: here SEP is row 17, iniu_op_armados_forjado
// row 18 and the last command row 26. Inserting or moving a row means changing the literal numbers
// in the rule functions and the OP_ constants that point past it.
static const opcion_menu_t s_A1[NUMOPS] = {
    F(-1, 31, OFF, ope_op_cambia_grupo),
    F(-1, 32, OFF, ope_op_copia_grupo),
    F(-1, 33, OFF, NULL),
    F(-1, 34, ON, ope_op_graba_grupo),
    F(-1, 35, ON, ope_op_recarga_grupo),
    F(-1, 36, OFF, NULL),
    F(-1, 37, ON, opsenvol_operacion),
    F(1518, 1517, OFF, omaj_modifica_armado),
    F(-1, 39, ON, mal_operacion),
    F(-1, 582, ON, opraf_opcion),
    F(-1, 40, ON, oeav_errores_vigas),
    F(-1, 41, OFF, opl_operacion_listados),
    F(-1, 42, OFF, NULL),
    F(-1, 43, OFF, mvt_mueve_etiqueta),
    F(-1, 44, OFF, mvt_asigna_momento),
    F(-1, 45, ON, mvt_opciones),
    F(-1, 46, ON, mvt_agrupa_momentos),
    SEP,
    F(-1, 48, ON, iniu_op_armados_forjado),
    F(-1, 49, OFF, hnd_op_cimentacion),
    F(-1, 51, OFF, opdp_op_dimensiona_pilares),
    F(-1, 52, ON, dib_op_referencias_pilares),
    F(-1, 53, ON, sp_menu_planos),
    F(-1, 54, ON, opa_op_opciones),
    F(-1, 55, ON, hnd_op_calculo),
    F(-1, 517, ON, dib_op_secciones),
    F(-1, 82, ON, opc_op_pruebas_alveoplacas),
    FINAL,
};

/* ---------------------------------------------------------------- set B */

static const opcion_menu_t s_B0[NUMOPS] = {
    F(-1, 58, OFF, NULL),
    F(-1, 59, ON, entarm_entrar_barras),
    F(-1, 60, ON, armact_menu),
    F(-1, 61, ON, maf_modificar_barras),
    F(-1, 62, ON, entarm_marcar),
    F(-1, 63, ON, entarm_borrar_barras),
    F(-1, 64, ON, cambdiam_asignar_armado),
    F(-1, 65, ON, cambdiam_cambiar_armado),
    F(-1, 66, ON, pua_opciones_vista),
    F(-1, 67, ON, ignf_menu),
    F(-1, 68, ON, lstarfce_menu),
    F(-1, 69, ON, denv_opc_envolventes_forjado),
    F(-1, 74, OFF, NULL),
    F(-1, 75, ON, opfichar_op_rotulo_defecto),
    F(-1, 76, ON, opfichar_op_asigna_rotulo),
    F(-1, 33, OFF, NULL),
    F(-1, 34, ON, opfichar_op_graba),
    F(-1, 35, ON, opfichar_op_recarga),
    F(-1, 77, OFF, NULL),
    F(-1, 78, ON, opfichar_op_grupo_siguiente),
    F(-1, 79, ON, opfichar_op_grupo_anterior),
    F(-1, 31, ON, opfichar_op_elige_grupo),
    SEP,
    F(-1, 80, ON, opfichar_op_vuelve_planta),
    FINAL,
};

// The reinforcement mode has no second menu: the end row comes first, so the table holds no
// command.
static const opcion_menu_t s_B1[NUMOPS] = {FINAL};

const opcion_menu_t *iniu_menu_A(int m) { return m == 0 ? s_A0 : s_A1; }
const opcion_menu_t *iniu_menu_B(int m) { return m == 0 ? s_B0 : s_B1; }

/* ---------------------------------------------------------------- loading a set */

static void carga_menus(const opcion_menu_t *m0, const opcion_menu_t *m1, BOOL construir)
{
    // Only rows before each menu's end row and with a catalog number own a
    // text; menu_libera_textos frees exactly those.
    if (!s_primeraCarga) menu_libera_textos();
    s_primeraCarga = FALSO;
    // Building hands both tables to ctrlm_pon_menus; otherwise the rows are copied straight into
    // menus and those with a catalog number are left without a text.
    if (construir) {
        const opcion_menu_t *const juego[2] = {m0, m1};
        ctrlm_pon_menus(juego);
        return;
    }
    // The whole array is copied, not just the rows up to the end row, so nothing of a longer
    // earlier menu stays behind a shorter one.
    for (int i = 0; i < NUMOPS; i++) {
        menus[0][i] = m0[i];
        menus[1][i] = m1[i];
        if (menus[0][i].num_msg != MENU_TEXTO_FIJO) menus[0][i].texto = NULL;
        if (menus[1][i].num_msg != MENU_TEXTO_FIJO) menus[1][i].texto = NULL;
    }
}

void iniu_carga_menus_A(BOOL construir) { carga_menus(s_A0, s_A1, construir); }
void iniu_carga_menus_B(BOOL construir) { carga_menus(s_B0, s_B1, construir); }

void iniu_oculta_opciones(void)
{
    // Row 15, the series command, is hidden in each case. Row 26 of the second menu, the
    // hollow-core slab tests, shows only when OPCION_DEBUG exists in the environment; its value is
    // not read.
    menu_oculta_opcion(15, menus[0]);
    if (getenv("OPCION_DEBUG") == NULL) menu_oculta_opcion(26, menus[1]);
}

/* ---------------------------------------------------------------- menu rules */

static void pon(int m, int fila, BOOL activa)
{
    if (activa)
        menu_activa_opcion(fila, menus[m]);
    else if (menu_desactiva_opcion(fila, menus[m]) < 0)
        ctrlm_termina_opcion(-1, NULL);   // the selected row is told to leave first
}

// Looks at the disk on each call, so the foundation row follows the program file being added or
// removed during a session.
static BOOL existe_grundel(void) { return vdir_existe_fichero("\\usr\\velk\\win32\\grundel.exe"); }

void iniu_menus_sin_obra(void)
{
    // Without a job, rows 0 and 1 of the first menu keep their state, since they are the ways to
    // open one. Row 3, column entry, goes off in the loop and is turned on again after it, as a
    // new job can start there.
    for (int i = 2; i <= 30; i++) pon(0, i, FALSO);
    for (int i = 0; i <= 25; i++) pon(1, i, FALSO);
    pon(0, 3, CIERTO);
}

// The contours row's mark: only into a text the menus own, never empty.
static void marca_contornos(char marca)
{
    opcion_menu_t *o = &menus[0][OP_CONTORNOS];
    if (o->num_msg == MENU_TEXTO_FIJO || o->texto == NULL || o->texto[0] == '\0') return;
    o->texto[0] = marca;
}

void iniu_menus_obra_cargada(void)
{
    pon(1, 6, CIERTO);
    pon(1, 11, CIERTO);
    // The mark and the row state are set together: with no contours the mark is blanked as well,
    // so a job without them does not inherit the mark of the previous one.
    if (vdefObra.numContornos > 0) {
        marca_contornos(mv_hay_contornos_visibles() ? (char)CAR_MARCA_CONTORNOS : ' ');
        pon(0, OP_CONTORNOS, CIERTO);
    } else {
        marca_contornos(' ');
        pon(0, OP_CONTORNOS, FALSO);
    }
    pon(1, 20, CIERTO);
    if (uni_lanzadoPorSuite || uni_lanzadoPorMenu) {
        pon(1, 24, CIERTO);
        pon(1, 19, existe_grundel());
    } else {
        pon(1, 24, FALSO);
        pon(1, 19, FALSO);
    }
    pon(1, 24, CIERTO);
}

// Beams of type VPIL_PANTALLA do not count, so a floor that holds nothing else is treated as
// having no beams and its beam commands stay off.
static BOOL hay_viga_no_pantalla(const planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
        if (vi_tipo(static_cast<const viga_t *>(l_dato(n))) != VPIL_PANTALLA) return CIERTO;
    return FALSO;
}

// Stops at the first beam of type VMURO_OBRA; an empty beam list gives FALSO.
static BOOL hay_viga_muro(const planta_uni_t *pl)
{
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
        if (vi_tipo(static_cast<const viga_t *>(l_dato(n))) == VMURO_OBRA) return CIERTO;
    return FALSO;
}

// A job that is not calculated can still reach the foundation row if its .CIM file exists. The
// name returned by uni_fichero_de_obra is released here, after the test.
static BOOL existe_fichero_cim(void)
{
    char *nombre = uni_fichero_de_obra(".CIM");
    const BOOL existe = nombre != NULL && vdir_existe_fichero(nombre);
    cad_libera(nombre);
    return existe;
}

// Works out the rows again from what the floor holds now, so it has to run after beams, panels or
// columns are added or removed. Several rows also depend on the whole job through vdefObra.
void iniu_menus_planta(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    BOOL hayPilares = !l_vacia(pl_pilares(pl));
    // 1. rows that need beams
    if (vdefObra.numGrupos == 0) pon(0, 5, FALSO);
    BOOL vigas = hay_viga_no_pantalla(pl);
    // Rows 7 to 19 need a beam that is not a VPIL_PANTALLA. Row 20, inclined beams, lies between
    // these and row 21 and is left as it was.
    for (int i = 7; i <= 19; i++) pon(0, i, vigas);
    pon(0, 21, vigas);
    pon(1, 10, vigas);
    // The column reference row serves beams or columns, so a floor with columns alone keeps it on.
    pon(1, 21, vigas || hayPilares);
    // 2. panel kinds
    BOOL tipos[8] = {FALSO};
    // One flag per panel kind, indexed 1 to 7, entry 0 unused. A kind outside that range raises
    // the internal error and is skipped before it can index past the array; the other panels still
    // count.
    lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        int32_t t = pa_tipo_panyo(static_cast<const panyo_t *>(l_dato(n)));
        if (t < 1 || t > 7) {
            ERROR_INTERNO();
            continue;
        }
        tipos[t] = CIERTO;
    }
    pon(0, 24, tipos[PANYO_UNIDIR] || tipos[PANYO_LOSA] || tipos[PANYO_RETICULAR] || tipos[PANYO_ALVEOPLACA] ||
                   tipos[PANYO_LOSA_CIMENTACION]);
    for (int i = 13; i <= 16; i++) pon(1, i, tipos[PANYO_UNIDIR]);
    pon(0, 25, tipos[PANYO_RETICULAR]);
    // Two-way panels are waffle slabs, solid slabs and foundation slabs; a floor with any one of
    // them gets the base reinforcement, punching and display rows, 26 to 28.
    BOOL bidir = tipos[PANYO_RETICULAR] || tipos[PANYO_LOSA] || tipos[PANYO_LOSA_CIMENTACION];
    for (int i = 26; i <= 28; i++) pon(0, i, bidir);
    pon(1, 8, bidir);
    // Stays on without two-way panels while the floor still has reinforcement entries, so that
    // those left from earlier panels can still be reached.
    pon(1, 9, bidir || fil_componentes(pl_refuerzosArmForjado(pl)) > 0);
    // Asks about the whole job, not this floor: the reinforcement mode moves between groups, so
    // one group with one-way panels is enough even if the current floor has none.
    pon(1, OP_ARM_FORJ, ple_primer_grupo_con_tipo_panyo(&vdefObra, PANYO_UNIDIR, NULL));
    pon(0, 29, tipos[PANYO_ALVEOPLACA]);
    // 3. group change and copy
    pon(1, 0, vdefObra.numGrupos > 1 || (def_grupo_cimentacion() && vdefObra.numGrupos >= 1));
    // Needs two groups to choose from, and the foundation group counts as one. With numGrupos 1
    // the row is on if there is a foundation group and off if not; with numGrupos 0 it is off
    // either way.
    pon(1, 1, vdefObra.numGrupos > 1 || (def_grupo_cimentacion() && vdefObra.numGrupos >= 1));
    // 4. beam reinforcement modification
    pon(1, 7, (vig_hay_porticos_obra(&vdefObra) && ovt_num_alivigas(pl) > 0) ||
                  (vdefObra.calculada && hay_viga_muro(pl)));
    // 5. envelopes
    pon(1, 6, opsenvol_disponible(pl));
    // 6. column dimensioning
    pon(1, 20, hayPilares);
    // 7. foundations
    pon(1, 19, existe_grundel() && (vdefObra.numPilares > 0 || vdef_num_pantallas() > 0) &&
                   (vdefObra.calculada || existe_fichero_cim()));
}

/* ---------------------------------------------------------------- floor-mode set-up */

void iniu_reinicia(void)
{
    // With this flag set again, the next menu load takes the menus as holding no texts of their
    // own and frees none.
    s_primeraCarga = CIERTO;
    iniu_modoUnidir = iniu_modoEntrada = 1;
    s_grupoPilares = USHRT_MAX;
    s_antiguaPilares = FALSO;
}

// With completo the exit functions, the environment and the menus are set up too. The return from
// column entry passes FALSO, because those registrations are already in place, and lets
// iniu_modo_unidir load the menus.
void iniu_inicia_unidir(BOOL completo)
{
    if (completo) win_registra_salida(fin_al_salir);
    idn_PonCompruebaInternacional(confgce_cambio_internacional);   // new settings taken by the floor mode
    lin_registra_ganchos();
    ls_registra_info(lsinfo_muestra);   // the general-state information dialog
    if (completo) {
        ent_inicializa(UNI_RECURSOS_UNIDIR, 0, 1, 1, 1, fin_salir, 1, NULL);
        iniu_carga_menus_A(CIERTO);
    }
    def_inicializa();
    def_asigna_internacional(&Internacional);
    if (completo) win_registra_salida(fin_al_salir_2);
    ls_actualiza_undo_redo();
    // Has to follow def_asigna_internacional, as both work from the Internacional settings and
    // this one picks its configuration by their norma field.
    confgce_crea(Internacional.norma);
    const char *t1 = tu_texto(1);
    mens_pon_textos(t1 != NULL ? t1 : "", NULL, 7, 11);
    met_fin_mensaje();
}

void iniu_modo_unidir(BOOL solo_menus, uint16_t grupo)
{
    menu_reinicia_seleccion();
    iniu_carga_menus_A(CIERTO);
    iniu_oculta_opciones();
    ctrlm_muestra_menu(0);
    menu_deselecciona();
    iniu_modoUnidir = iniu_modoEntrada = 1;
    // The reinforcement mode replaced the drawing functions, so coming from it the floor plan's
    // hooks are registered again. The test must stay ahead of the next assignment, which
    // overwrites the mode being left.
    if (progEje == PARMADOS) lin_registra_ganchos();   // the floor plan's redraw again
    progEje = PUNIDIR;
    met_fin_mensaje();
    // The return from column entry stops here: no job is open yet, grupo goes unused, and
    // selo_reabre_obra opens the group later.
    if (solo_menus) return;
    ope_activa_grupo(grupo, 1, FALSO);
    iniu_menus_obra_cargada();
}

int16_t iniu_modo_armados(uint16_t grupo)
{
    // every group's export file first: the mode draws the groups from them
    if (opfichar_genera_fus_grupos(vdefObra.numGrupos) > 0) ple_libera_grupos();
    iniu_carga_menus_B(CIERTO);
    ctrlm_muestra_menu(0);
    menu_reinicia_seleccion();
    iniu_modoUnidir = iniu_modoEntrada = 0;
    progEje = PARMADOS;
    // the drawing zone's redraw shows the mode's group: its outline and bars
    ls_registra_funciones_dibujo(opfichar_redibuja, NULL, lin_limites);
    met_fin_mensaje();
    // Row 11, the envelopes command, is on in the table, but this mode switches it off after the
    // menus are loaded; done before the load, the setting would be lost.
    menus[0][11].selec = MENU_DESHABILITADA;
    // Rows 19 to 21 go to the next, previous or chosen group, so they need a job with at least one
    // group.
    for (int i = 19; i <= 21; i++) pon(0, i, vdefObra.numGrupos > 0);
    opfichar_abre_grupo(grupo);
    return 1;
}

int iniu_op_armados_forjado(char, int opcion, void *planta)
{
    // -1 is the notice that the selected row is being left, not a choice, so nothing is saved or
    // switched. Each path returns -1, including the one that changes mode.
    if (opcion == -1) return -1;
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (pl == NULL) return -1;
    // Read before the floor is released, since the number is needed afterwards to open the same
    // group in the new mode.
    uint16_t grupo = ope_nGrupoActual;
    // Undo steps belong to the floor about to be released, so the stack is emptied first. The
    // floor is then written to disk, because the new mode reads the groups from files and would
    // otherwise miss the latest changes.
    unre_vacia_pila();
    ope_graba_planta(pl, FALSO, CIERTO);
    // The mode holds no floor: the current one is let go before it opens
    // the group from its files.
    ope_libera_grupo_actual(CIERTO);
    ple_libera_grupos();
    iniu_modo_armados(grupo);
    return -1;
}

/* ---------------------------------------------------------------- test entry points */

BOOL iniu_armados_seleccionable(void) { return menus[1][OP_ARM_FORJ].selec == MENU_HABILITADA ? CIERTO : FALSO; }

int16_t iniu_test_entra_armados(planta_uni_t *planta)
{
    ASERTO_TEXTO(menus[1][OP_ARM_FORJ].selec, "menus[1][OP_ARM_FORJ].selec");
    if (menus[1][OP_ARM_FORJ].selec != MENU_HABILITADA) return 0;
    ctrlm_muestra_menu(1);
    menu_selecciona(0, menus[1], OP_ARM_FORJ);   // as the user picks it
    iniu_op_armados_forjado(0, OP_ARM_FORJ, planta);
    return progEje == PARMADOS ? 1 : 0;
}

int16_t iniu_test_sale_armados(void)
{
    ASERTO_TEXTO(menus[0][OP_UNIDIR].selec, "menus[0][OP_UNIDIR].selec");
    if (menus[0][OP_UNIDIR].selec != MENU_HABILITADA) return 0;
    menu_selecciona(0, menus[0], OP_UNIDIR);
    // Row 23 of s_B0 is the return to the floor plan. The function is read from the live menu, so
    // the test follows the same row a user would pick.
    menu_func_t vuelta = menus[0][23].funcion;
    if (vuelta != NULL) vuelta(0, 23, NULL);
    return progEje == PUNIDIR ? 1 : 0;
}

/* ---------------------------------------------------------------- column-entry mode */

// The mode's exit code is not looked at: the floor mode comes back in
// every case.
static int fin_de_pilares(int)
{
    iniu_vuelta_de_pilares();
    return 0;
}

// The function that starts column entry, replaceable through iniu_pon_entrada_pilares; passing
// NULL there brings back ep_inicia_entpil2.
static iniu_entrada_pilares_t s_entrada_pilares = ep_inicia_entpil2;

void iniu_pon_entrada_pilares(iniu_entrada_pilares_t entrada)
{
    s_entrada_pilares = entrada != NULL ? entrada : ep_inicia_entpil2;
}

// tipo 1 starts a new job, 2 enters the current one, and 0 opens an old job by name and drive.
// Returns 0 for a bad tipo or a null name or drive, before anything is saved or freed, and 1 once
// column entry has been started.
int16_t iniu_pasa_a_pilares(int tipo, const char *nomObAntigua, const char *drive, BOOL tipoAntigua)
{
    // These pointers are borrowed and used only after the current job has been freed, so
    // nomObAntigua and drive must not point into that job's own data.
    const char *args[4] = {NULL, NULL, NULL, NULL};
    int n = 1;
    switch (tipo) {
    case 1:
        args[0] = "/NUEVA";
        break;
    case 2:
        args[0] = "/E";
        break;
    case 0:
        ASERTO_PUNTERO(nomObAntigua);
        ASERTO_PUNTERO(drive);
        if (nomObAntigua == NULL || drive == NULL) return 0;   // refused, nothing changed
        args[0] = "/ANTIGUA";
        args[1] = nomObAntigua;
        args[2] = drive;
        args[3] = tipoAntigua ? "1" : "0";   // on removable disks
        n = 4;
        break;
    default:
        ERROR_INTERNO();
        return 0;
    }
    uint16_t grupo = ope_nGrupoActual;
    unre_vacia_pila();
    if (vdefObra.nombre != NULL && ope_GrupoActual != NULL) {
        ope_graba_planta(ope_GrupoActual, FALSO, CIERTO);
        // The floor has just been written, so its change mark is cleared before the question about
        // changed groups. Its release comes last, as that question still receives the floor.
        pl_asigna_hayCambios(ope_GrupoActual, 0);
        ope_pregunta_grupos_cambiados(CIERTO, ope_GrupoActual);
        ope_libera_grupo_actual(CIERTO);
    }
    // the floor mode's end saves and frees a named job; the empty record of
    // a job not yet named is freed here, as the mode makes its own
    if (vdefObra.nombre == NULL) obra_libera(&vdefObra);
    fin_fin_modo_unidir();
    // the floor program's own data of the job goes with it: the floor mode
    // opens the job again when it comes back
    if (mainobra != NULL) obu_libera(mainobra);
    // Cleared after the release so that no later code frees or reads the old job data through it.
    mainobra = NULL;
    s_grupoPilares = grupo;
    s_antiguaPilares = tipo == 0;
    if (s_ultimaObraPilares != NULL) cad_libera(s_ultimaObraPilares);
    // Noted before column entry can open another job; read any later, it could already be the new
    // name and the return would not see the change.
    s_ultimaObraPilares = obra_lee_ultima_obra(CIERTO, FALSO);
    progEje = PPILARES;
    menu_reinicia_seleccion();
    s_entrada_pilares(&vdefObra, n, args, fin_de_pilares);
    return 1;
}

void iniu_vuelta_de_pilares(void)
{
    estGen = NULL;
    // the mode closed its resource set: the floor mode's comes back
    res_InicRecursos(UNI_RECURSOS_UNIDIR, res_IdiomaActual());
    // The job record was freed on leaving, so an empty one is created before the set-up and menu
    // functions that use vdefObra.
    obra_crea(&vdefObra, CIERTO, FALSO);
    progEje = PUNIDIR;
    uni_registra_funciones_planta();
    iniu_inicia_unidir(FALSO);
    iniu_modo_unidir(CIERTO, s_grupoPilares);
    // Another job came back (a new or an old one): it opens on group 1.
    char *ultima = obra_lee_ultima_obra(CIERTO, FALSO);
    uint16_t grupo = s_grupoPilares;
    // Leaving from group 3 and returning to the same job, letter case ignored, reopens group 3. A
    // different name, or either name missing, gives group 1, because the old number may not exist
    // in the other job.
    if (ultima == NULL || s_ultimaObraPilares == NULL || strcasecmp(ultima, s_ultimaObraPilares) != 0) grupo = 1;
    cad_libera(ultima);
    if (s_ultimaObraPilares != NULL) cad_libera(s_ultimaObraPilares);
    s_ultimaObraPilares = NULL;
    // Copied and cleared before the job is reopened, so the flag of an old-job entry does not
    // carry over to a later switch.
    const BOOL reescribir = s_antiguaPilares;
    s_antiguaPilares = FALSO;
    selo_reabre_obra(reescribir, grupo);
}

