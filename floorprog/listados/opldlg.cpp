// opldlg.cpp - the listing output dialogs (opldlg.h).
#define MODULO_FUENTE "opldlg (UNIDIR)"

#include "opldlg.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "defectos.h"
#include "dlginfo.h"
#include "fdl.h"
#include "fichplan.h"
#include "listaitm.h"
#include "obra.h"
#include "obranom.h"
#include "oplfich.h"
#include "planta.h"
#include "plantesp.h"
#include "recurgen.h"
#include "utildlg.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs the dialogs that choose what a listing prints and where it goes, then opens the output they
// describe. Each dialog is loaded from resources, filled by prepara_comunes plus its own items,
// run by ejecuta, read back into the stored settings and freed by termina before the output is
// opened. The group selection, one byte per group with the foundation as group 0, is module state
// that outlives a dialog, so the next one starts with the same marks. List callbacks and extension
// labels depend on s_lista_grupos and s_tipo_listado, which prepara_comunes sets first.
static std::vector<uint8_t> s_selec_grupos;     // s_opl_selec_grupos
// FALSO only while the shared dialog runs for kind 1, where the select-all button must leave group
// 0 out. It goes back to CIERTO on each way out, and the other two dialogs assert that.
static BOOL s_selec_grupo0 = CIERTO;            // s_opl_selec_grupo0
static BOOL s_hay_grupos_selec = FALSO;         // s_opl_hay_grupos_selec
static int s_tipo_listado = 0;                  // s_opl_tipo_listado
static qitem s_lista_grupos = NULL;             // s_opl_lista_grupos
static BOOL s_opciones[OPL_NUM_OPCIONES];       // s_opl_opciones
static BOOL s_sin_negrita = FALSO;              // s_opl_sin_negrita
static BOOL s_resumen = FALSO;                  // s_opl_resumen
static vimpr_datos_t s_datos;                   // the operation's print data
// Shared by every cell of the list: the text opl_celda_grupo returns lasts only until its next
// call.
static char s_celda[48];

/* ---------------------------------------------------------------- state and output */

uint8_t *oplisten_seleccion_grupos(void)
{
    // One byte for each group plus group 0, so a job with 5 groups gives 6 bytes. When the number
    // of groups has changed all marks are dropped, because old indices could mean other groups;
    // that also invalidates pointers handed out before.
    const size_t n = (size_t)vdefObra.numGrupos + 1;
    if (s_selec_grupos.size() != n) s_selec_grupos.assign(n, 0);
    return s_selec_grupos.data();
}

// Swapping with an empty vector gives the memory back, which clear() need not do. Pointers
// obtained from oplisten_seleccion_grupos are dead afterwards.
void oplisten_libera_seleccion_grupos(void) { std::vector<uint8_t>().swap(s_selec_grupos); }
BOOL oplisten_hay_grupos_seleccionados(void) { return s_hay_grupos_selec; }
BOOL *oplisten_opciones(void) { return s_opciones; }
BOOL oplisten_sin_negrita(void) { return s_sin_negrita; }
void oplisten_pon_sin_negrita(BOOL sin_negrita) { s_sin_negrita = sin_negrita ? CIERTO : FALSO; }
BOOL oplisten_resumen(void) { return s_resumen; }

// For a file a name is required; for the printer the name is ignored and NULL is passed on.
// Defaults go in first so that the stored page length can replace them, and a length below
// OPL_LINEAS_MINIMAS leaves the default standing.
vimpr_salida_t *opl_abre_salida(BOOL a_fichero, const char *nombre)
{
    ASERTO(!a_fichero || nombre != NULL);
    if (a_fichero && nombre == NULL) return NULL;
    vimpr_datos_defecto(&s_datos);
    const int16_t lineas = lst_lineas_pagina();
    if (lineas >= OPL_LINEAS_MINIMAS) s_datos.lineasPag = (uint16_t)lineas;
    fdl_asigna_datos_impresion(&s_datos);
    return vimpr_abre_salida(a_fichero ? nombre : NULL, &s_datos);
}

/* ---------------------------------------------------------------- the group list */

static BOOL alguno_seleccionado(void)
{
    const uint8_t *sel = oplisten_seleccion_grupos();
    for (size_t g = 0; g <= vdefObra.numGrupos; g++)
        if (sel[g]) return CIERTO;
    return FALSO;
}

// Counts group 0 too, and any non-zero byte as one selected group.
static int16_t num_seleccionados(void)
{
    const uint8_t *sel = oplisten_seleccion_grupos();
    int16_t n = 0;
    for (size_t g = 0; g <= vdefObra.numGrupos; g++) n = (int16_t)(n + (sel[g] != 0));
    return n;
}

// The floor of group 0 holds nothing to list; a floor that cannot be had
// counts as empty.
static BOOL grupo0_vacio(void)
{
    // Without the floors started there is no floor to ask for, so the group counts as empty before
    // anything is loaded.
    if (ple_modo() == MODO_PLANTESP_NO_INICIADO) return CIERTO;
    planta_uni_t *pl = ple_grupo_numero(0);
    const BOOL vacia = pl == NULL || pl_es_planta_vacia(pl);
    // In this mode the floor obtained is deleted here, so emptiness has to be worked out on the
    // line before.
    if (pl != NULL && ple_modo() == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);
    return vacia;
}

// The list item exists only while a dialog is open; the NULL test lets opl_selecciona_grupos be
// called without one.
static void redibuja_lista(void)
{
    if (s_lista_grupos != NULL) li_RedibujaCeldas(s_lista_grupos, 0, 2, 0, (int16_t)(vdefObra.numGrupos + 1));
}

// Column 0 is the selection mark, any other column the group's name cut to 39 characters. A row
// outside 0..numGrupos gives an empty text. The name is allocated by the call and freed here once
// copied.
const char *opl_celda_grupo(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (lin < 0 || lin > (int32_t)vdefObra.numGrupos) return s_celda;
    if (col == 0) {
        s_celda[0] = oplisten_seleccion_grupos()[lin] ? (char)0xFB : ' ';
        s_celda[1] = '\0';
    } else {
        char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, (uint16_t)lin);
        snprintf(s_celda, sizeof s_celda, "%.39s", nombre != NULL ? nombre : "");
        if (nombre != NULL) mem_free(nombre);
    }
    return s_celda;
}

static void *dato_celda(int16_t, int16_t lin, int16_t col) { return const_cast<char *>(opl_celda_grupo(lin, col)); }
static void cambio_celda(int16_t, int16_t, int16_t, void *) {}

// Toggles the clicked row. Without a foundation group, row 0 is cleared again after the toggle, so
// it can never stay marked.
void opl_doble_clic_grupo(qdlog, qitem it, int16_t lin, int16_t)
{
    if (lin < 0 || lin > (int32_t)vdefObra.numGrupos) return;
    uint8_t *sel = oplisten_seleccion_grupos();
    sel[lin] = sel[lin] ? 0 : 1;
    if (!def_grupo_cimentacion()) sel[0] = 0;
    if (it != NULL) li_RedibujaCelda(it, lin, 0);
}

void opl_selecciona_grupos(BOOL todos)
{
    uint8_t *sel = oplisten_seleccion_grupos();
    for (size_t g = 0; g <= vdefObra.numGrupos; g++) sel[g] = todos ? 1 : 0;
    // Group 0 joins a select-all only if the dialog allows it, the job has a foundation group and
    // its floor has contents. The emptiness test comes last because it may have to fetch the
    // floor.
    if (todos && (!s_selec_grupo0 || !def_grupo_cimentacion() || grupo0_vacio())) sel[0] = 0;
    redibuja_lista();
}

// Serves both buttons: item 1 selects all the groups, item 2 clears them.
static int16_t boton_grupos(qdlog, qitem it, qevt)
{
    opl_selecciona_grupos(dlg_GetIdItem(it) == 1 ? CIERTO : FALSO);
    return 1;
}

/* ---------------------------------------------------------------- shared items */

static std::string nombre_obra(void)
{
    char *base = vdefObra.nombre != NULL ? vdir_nombre_base(vdefObra.nombre) : NULL;
    std::string r = base != NULL ? base : "";
    if (base != NULL) cad_libera(base);
    return r;
}

// The typed name filtered, or the job's name when it is no valid base name.
static std::string nombre_valido(const char *texto)
{
    // Room for eight characters and the terminator, the longest base name accepted.
    char filtrado[9] = "";
    fpl_filtra_nombre_fichero(texto != NULL ? texto : "", filtrado, sizeof filtrado);
    if (filtrado[0] != '\0' && vdir_nombre_base_valido(filtrado)) return filtrado;
    return nombre_obra();
}

// Writes the name back as it will be used, so the user sees the filtered text or the job's name in
// place of an invalid one.
int16_t opl_valida_nombre_fichero(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const std::string n = nombre_valido(dlg_GetTextoItem(it));
    dlg_SetTextoItem(dlg, it, n.c_str());
    return 1;
}

// Brings the text into OPL_LINEAS_MINIMAS..999. Missing or non-numeric text reads as 0 and gives
// the minimum; "1200" gives 999, which still fits the three-figure field.
static int16_t lineas_validas(const char *texto)
{
    const long n = texto != NULL ? strtol(texto, NULL, 10) : 0;
    if (n < OPL_LINEAS_MINIMAS) return OPL_LINEAS_MINIMAS;
    return n > 999 ? 999 : (int16_t)n;
}

static void muestra_lineas(qdlog dlg, qitem it, int16_t lineas)
{
    char t[8];
    snprintf(t, sizeof t, "%3d", lineas);
    dlg_SetTextoItem(dlg, it, t);
}

int16_t opl_valida_lineas(qdlog dlg, qitem it, qevt)
{
    if (it != NULL) muestra_lineas(dlg, it, lineas_validas(dlg_GetTextoItem(it)));
    return 1;
}

// Labels the button with a dot and the extension stored for the current listing kind, so
// s_tipo_listado must already be set.
static void texto_extension(qdlog dlg, qitem boton)
{
    opl_ficheros_listados_t r;
    opl_lee_ficheros_listados(&r);
    char t[OPL_MAX_EXTENSION + 2];
    snprintf(t, sizeof t, ".%s", r.extension[s_tipo_listado]);
    dlg_SetTextoItem(dlg, boton, t);
}

int16_t opl_boton_extension(qdlog dlg, qitem it, qevt)
{
    opl_ficheros_listados_t r;
    opl_lee_ficheros_listados(&r);
    // The label is rebuilt only when the settings dialog was accepted, since the extension may
    // have changed there.
    if (opl_dialogo_ficheros_listados(&r) && it != NULL) texto_extension(dlg, it);
    return 1;
}

// The items every dialog has: the group list, its two buttons, the name,
// the extension button and the note (lineas < 0: no lines item).
static void prepara_comunes(qdlog dlg, int tipo, int16_t idNombre, int16_t idExtension, int16_t idLineas,
                            int16_t idNota, int16_t idAntesNombre)
{
    // Set before anything else: texto_extension below and ruta_fichero later pick the extension by
    // it.
    s_tipo_listado = tipo;
    s_lista_grupos = dlg_GetItem(dlg, 0);
    oplisten_seleccion_grupos();
    li_DefineLineas(s_lista_grupos, (int16_t)(vdefObra.numGrupos + 1), dato_celda, cambio_celda);
    li_SetFuncDobleClic(s_lista_grupos, opl_doble_clic_grupo);
    dlg_SetFuncItem(dlg_GetItem(dlg, 1), boton_grupos);
    dlg_SetFuncItem(dlg_GetItem(dlg, 2), boton_grupos);
    qitem nombre = dlg_GetItem(dlg, idNombre);
    dlg_SetTextoItem(dlg, nombre, nombre_obra().c_str());
    dlg_SetFuncItem(nombre, opl_valida_nombre_fichero);
    qitem extension = dlg_GetItem(dlg, idExtension);
    texto_extension(dlg, extension);
    dlg_SetFuncItem(extension, opl_boton_extension);
    if (idLineas >= 0) {
        int16_t lineas = lst_lineas_pagina();
        if (lineas < OPL_LINEAS_MINIMAS) lineas = OPL_LINEAS_MINIMAS;
        qitem l = dlg_GetItem(dlg, idLineas);
        muestra_lineas(dlg, l, lineas);
        dlg_SetFuncItem(l, opl_valida_lineas);
    }
    dlg_HabilitaItem(dlg_GetItem(dlg, idNota), FALSO);
    // The name is placed first because the extension button is then placed relative to it.
    dlg_ColocaItemJunto(dlg, nombre, dlg_GetItem(dlg, idAntesNombre), 1, FALSO);
    dlg_ColocaItemJunto(dlg, extension, nombre, 1, FALSO);
}

// The path "directory\name.ext" of the dialog's kind, the settings read
// again; "" when it does not fit.
static std::string ruta_fichero(qdlog dlg, int16_t idNombre)
{
    opl_ficheros_listados_t r;
    opl_lee_ficheros_listados(&r);
    // The name goes through the filter again, so the path does not depend on the item's own
    // validation having run.
    const std::string nombre = nombre_valido(dlg_GetTextoItem(dlg_GetItem(dlg, idNombre)));
    char ruta[OPL_MAX_DIRECTORIO + 16];
    if (!opl_nombre_fichero_listado(&r, s_tipo_listado, nombre.c_str(), ruta, sizeof ruta)) return "";
    return ruta;
}

static BOOL marcado(qdlog dlg, int16_t id) { return dlg_ItemMarcado(dlg_GetItem(dlg, id)); }
static void marca(qdlog dlg, int16_t id, BOOL si) { dlg_MarcaItem(dlg_GetItem(dlg, id), si ? CIERTO : FALSO); }
static void muestra(qdlog dlg, int16_t id, BOOL si)
{
    qitem it = dlg_GetItem(dlg, id);
    if (si) dlg_MuestraItem(dlg, it);
    else dlg_OcultaItem(dlg, it);
}

static void termina(qdlog dlg)
{
    // Cleared before the dialog is freed so that redibuja_lista cannot reach a list item that no
    // longer exists.
    s_lista_grupos = NULL;
    dlg_LiberaDlog(dlg);
}

// The dialog run; CIERTO when accepted (its items still to be read), else
// it is freed.
static BOOL ejecuta(qdlog dlg)
{
    if (dlg_EjecutaDlog(dlg) == 1) return CIERTO;
    termina(dlg);
    return FALSO;
}

/* ---------------------------------------------------------------- beam reinforcement listing */

int16_t opl_dialogo_armado_vigas(vimpr_salida_t **salida)
{
    ASERTO(s_selec_grupo0);
    if (salida != NULL) *salida = NULL;
    qdlog dlg = res_LeeDialogo(OPL_RECURSOS, OPL_DIALOGO_ARMADO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo 238");
    if (dlg == NULL) return 0;
    prepara_comunes(dlg, 0, 14, 16, 15, 22, 13);
    dlg_MarcaRadioId(dlg, (int16_t)(12 + (lst_a_fichero() ? 1 : 0)));
    marca(dlg, 17, lst_negrita());
    const uint8_t bits = lst_bits_armado();
    // Entry b is the item holding bit b of the stored options. Items 3, 5 and 18 marked give bits
    // 0, 2 and 6, that is 1 + 4 + 64 = 69.
    static const int16_t itemBit[7] = {3, 4, 5, 9, 10, 11, 18};
    for (int b = 0; b < 7; b++) marca(dlg, itemBit[b], (bits >> b) & 1);
    marca(dlg, 6, lst_opc_momentos());
    marca(dlg, 7, lst_opc_cortantes());
    marca(dlg, 8, lst_opc_torsiones());
    marca(dlg, 19, lst_opcion_19() != 0);
    // Item 15, the lines per page, is hidden but still filled and read back below, so the stored
    // value survives, raised to the minimum if it was lower.
    muestra(dlg, 15, FALSO);
    muestra(dlg, 25, FALSO);
    // On cancel ejecuta has already freed the dialog, and no setting has been stored.
    if (!ejecuta(dlg)) return 0;
    s_hay_grupos_selec = alguno_seleccionado();
    lst_asigna_lineas_pagina(lineas_validas(dlg_GetTextoItem(dlg_GetItem(dlg, 15))));
    uint8_t nuevos = 0;
    for (int b = 0; b < 7; b++)
        if (marcado(dlg, itemBit[b])) nuevos = (uint8_t)(nuevos | (1u << b));
    s_opciones[OPL_ARMADO] = marcado(dlg, 3);
    s_opciones[OPL_PUNTOS] = marcado(dlg, 4);
    s_opciones[OPL_MAXIMOS] = marcado(dlg, 5);
    const BOOL m = marcado(dlg, 6), c = marcado(dlg, 7), t = marcado(dlg, 8);
    lst_asigna_opc_fuerzas(m, c, t);
    // Only the options for this listing are turned off. The marks of items 4 and 5 are already in
    // nuevos and are stored as the user left them, so they reappear next time.
    if (!m && !c && !t) {   // no force kind: nothing to show at the points
        s_opciones[OPL_PUNTOS] = FALSO;
        s_opciones[OPL_MAXIMOS] = FALSO;
    }
    s_opciones[OPL_CUANTIAS] = marcado(dlg, 9);
    s_opciones[OPL_TRES_PUNTOS] = marcado(dlg, 10);
    s_opciones[OPL_FLECHAS] = marcado(dlg, 11);
    lst_asigna_bits_armado(nuevos);
    lst_asigna_opcion_19(marcado(dlg, 19) ? 1 : 0);
    const BOOL aFichero = marcado(dlg, 12) ? FALSO : CIERTO;
    lst_asigna_a_fichero(aFichero);
    // The path is built while the dialog still exists, because it reads the name item.
    const std::string ruta = aFichero ? ruta_fichero(dlg, 14) : std::string();
    lst_asigna_negrita(marcado(dlg, 17));
    s_sin_negrita = marcado(dlg, 17) ? FALSO : CIERTO;
    termina(dlg);
    def_marca_cambiado();
    // An empty path with a file chosen means the name did not fit: nothing is opened and the
    // result is 0, although the settings above are already stored.
    vimpr_salida_t *s = aFichero && ruta.empty() ? NULL : opl_abre_salida(aFichero, ruta.c_str());
    // The caller owns the output it receives and must close it; with nowhere to return it, it is
    // closed here.
    if (salida != NULL) *salida = s;
    else if (s != NULL) vimpr_cierra_salida(s);
    return s != NULL ? 1 : 0;
}

/* ---------------------------------------------------------------- shared listing dialog */

static const int s_tipo_fichero[5] = {1, 2, 4, 5, 6};

// The question of the confirmation; CIERTO for its first button.
static BOOL confirma(int16_t n)
{
    // With no group to list there is nothing to ask, and the answer counts as yes.
    if (n <= 0) return CIERTO;
    char listar[64], no[64];
    snprintf(listar, sizeof listar, "#%d#", OPL_TEXTO_LISTAR);
    snprintf(no, sizeof no, "#%d#", OPL_TEXTO_NO);
    char texto[16];
    snprintf(texto, sizeof texto, "#%d#", OPL_TEXTO_CONFIRMA_GRUPOS);
    const char *botones[2] = {listar, no};
    return di_DlogBotones(NULL, 2, texto, 2, botones, FALSO, (int)n) == 0 ? CIERTO : FALSO;
}

// Returns 1 with an open output the caller must close, or 0. A cancelled dialog leaves sinNegrita,
// opcion and lcuResumen untouched; a refused confirmation or an output that fails to open comes
// after they have been written.
int16_t opl_dialogo_listado(BOOL *sinNegrita, int16_t *opcion, uint8_t **grupos, vimpr_salida_t **salida,
                            int16_t tipo, BOOL *lcuResumen, struct planta_uni_t *planta, uint16_t grupoActual)
{
    ASERTO(tipo >= 0 && tipo <= 4);
    ASERTO((tipo == 4) == (lcuResumen != NULL));
    ASERTO(tipo != 0 || planta != NULL);
    if (salida != NULL) *salida = NULL;
    if (tipo < 0 || tipo > 4) return 0;
    s_selec_grupo0 = tipo == 1 ? FALSO : CIERTO;
    qdlog dlg = res_LeeDialogo(OPL_RECURSOS, OPL_DIALOGO_LISTADO, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo 2410");
    if (dlg == NULL) {
        // The flag is restored here too, or the next dialog would still leave group 0 out.
        s_selec_grupo0 = CIERTO;
        return 0;
    }
    prepara_comunes(dlg, s_tipo_fichero[tipo], 9, 11, 10, 16, 4);
    dlg_MarcaRadioId(dlg, (int16_t)(3 + (lst_a_fichero() ? 1 : 0)));
    marca(dlg, 12, lst_negrita());
    // Hidden items still serve: 18, 19 and 21 hold alternative texts copied into items 5 and 6,
    // and 10 carries the lines per page.
    for (int16_t id : {10, 18, 19, 20, 21, 23}) muestra(dlg, id, FALSO);
    muestra(dlg, 7, tipo == 0);
    muestra(dlg, 8, tipo == 4);
    marca(dlg, 8, s_resumen);
    muestra(dlg, 17, tipo == 0 || tipo == 1);
    // Items 24 to 27 belong to kinds 0 to 3, one each; kind 4 shows none of them.
    for (int16_t k = 0; k < 4; k++) muestra(dlg, (int16_t)(24 + k), tipo == k);
    if (tipo >= 1) {
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 5), dlg_GetTextoItem(dlg_GetItem(dlg, 18)));
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 6), dlg_GetTextoItem(dlg_GetItem(dlg, 19)));
        muestra(dlg, 5, tipo == 1);
        muestra(dlg, 6, tipo == 1);
        // Marked for every kind from 1 up, even where the item is hidden, because kinds 1, 3 and 4
        // store it back after the dialog; unmarked, it would overwrite the saved value.
        marca(dlg, 13, lst_marca_tipo1());
        muestra(dlg, 13, tipo == 1);
    } else {
        muestra(dlg, 13, FALSO);
        // the floor's joists listed by tramada: item 6 says so
        array_t *t = planta != NULL ? pl_tramadas(planta) : NULL;
        if (def_usar_tramadas() && t != NULL && arr_GetNumElementos(t) > 0)
            dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 6), dlg_GetTextoItem(dlg_GetItem(dlg, 21)));
    }
    const BOOL aceptado = ejecuta(dlg);
    // Restored before the cancel test so that both outcomes leave it CIERTO.
    s_selec_grupo0 = CIERTO;
    if (!aceptado) return 0;
    s_hay_grupos_selec = FALSO;
    if (tipo == 4) {
        s_resumen = marcado(dlg, 8);
        if (s_resumen) s_hay_grupos_selec = CIERTO;
        if (lcuResumen != NULL) *lcuResumen = s_resumen;
    }
    // With nothing marked, the current group is taken instead and s_hay_grupos_selec is not
    // raised, which tells the fallback from a real choice. If that group is 0 and the job has no
    // foundation group, the selection stays empty.
    if (alguno_seleccionado()) {
        s_hay_grupos_selec = CIERTO;
    } else if (grupoActual <= vdefObra.numGrupos) {
        uint8_t *sel = oplisten_seleccion_grupos();
        sel[grupoActual] = 1;
        if (!def_grupo_cimentacion()) sel[0] = 0;
    }
    lst_asigna_lineas_pagina(lineas_validas(dlg_GetTextoItem(dlg_GetItem(dlg, 10))));
    const BOOL aFichero = marcado(dlg, 3) ? FALSO : CIERTO;
    lst_asigna_a_fichero(aFichero);
    const std::string ruta = aFichero ? ruta_fichero(dlg, 9) : std::string();
    lst_asigna_negrita(marcado(dlg, 12));
    if (sinNegrita != NULL) *sinNegrita = marcado(dlg, 12) ? FALSO : CIERTO;
    int16_t o = opcion != NULL ? *opcion : 0;
    // Kind 2 keeps the option the caller passed in. For kind 0, item 5 gives 1, otherwise item 7
    // gives 2 and neither gives 0. For the other kinds the sense is reversed: item 5 marked gives
    // 0, unmarked gives 1.
    if (tipo != 2) {
        o = marcado(dlg, 5) ? 1 : 0;
        if (tipo == 0) {
            if (!o) o = (int16_t)(2 * (marcado(dlg, 7) ? 1 : 0));
        } else {
            o = o ? 0 : 1;
            lst_asigna_marca_tipo1(marcado(dlg, 13));
        }
    }
    if (opcion != NULL) *opcion = o;
    termina(dlg);
    def_marca_cambiado();
    vimpr_salida_t *s = aFichero && ruta.empty() ? NULL : opl_abre_salida(aFichero, ruta.c_str());
    // Option 2 of kind 0 is counted as all groups whatever is marked: 5 groups plus group 0 ask
    // about 6.
    const int16_t n = o == 2 && tipo == 0 ? (int16_t)(vdefObra.numGrupos + 1) : num_seleccionados();
    // If the output could not be opened the question is skipped. It is asked with the output
    // already open, so a refusal has to close it.
    if (s == NULL || !confirma(n)) {
        if (s != NULL) vimpr_cierra_salida(s);
        return 0;
    }
    // This is the module's own array, not a copy: the caller must not free it, and it lasts until
    // the selection is released or the number of groups changes.
    if (grupos != NULL) *grupos = oplisten_seleccion_grupos();
    if (salida != NULL) *salida = s;
    else vimpr_cierra_salida(s);
    return 1;
}

/* ---------------------------------------------------------------- label listing */

int16_t opl_dialogo_etiquetas(BOOL *soloEtiquetas, FILE **fichero)
{
    ASERTO(s_selec_grupo0);
    if (fichero != NULL) *fichero = NULL;
    qdlog dlg = res_LeeDialogo(OPL_RECURSOS, OPL_DIALOGO_ETIQUETAS, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo 259");
    if (dlg == NULL) return 0;
    // The -1 means this dialog has no lines item.
    prepara_comunes(dlg, 3, 4, 5, -1, 9, 3);
    // This option starts unmarked each time; it is not remembered between calls.
    marca(dlg, 6, FALSO);
    if (!ejecuta(dlg)) return 0;
    s_hay_grupos_selec = alguno_seleccionado();
    const std::string ruta = ruta_fichero(dlg, 4);
    const BOOL solo = marcado(dlg, 6);
    termina(dlg);
    // Name and option have been read before the dialog was freed. An empty path or a failed open
    // returns 0 with soloEtiquetas unchanged and fichero NULL.
    FILE *f = ruta.empty() ? NULL : lc_fopen(ruta.c_str(), "wt", MODULO_FUENTE, __LINE__);
    if (f == NULL) return 0;
    if (soloEtiquetas != NULL) *soloEtiquetas = solo;
    // The caller takes over the open file; without a place to return it, it is closed at once,
    // leaving the file created but empty.
    if (fichero != NULL) *fichero = f;
    else lc_fclose(f);
    return 1;
}
