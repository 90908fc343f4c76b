// opfichar.cpp - the frame of the joist-floor reinforcement mode
// (opfichar.h).
#include "opfichar.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "armserv.h"
#include "atrib.h"
#include "bucledlg.h"
#include "captavt.h"
#include "defectos.h"
#include "dialogos.h"
#include "dibuni.h"
#include "dlginfo.h"
#include "dxc.h"
#include "dxcfich.h"
#include "escrarm.h"
#include "fichcnud.h"
#include "fila.h"
#include "final.h"
#include "igunegvt.h"
#include "lectarm.h"
#include "leefus.h"
#include "listas.h"
#include "mensajes.h"
#include "nudos.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "planunia.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sepnegfo.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"

// Keeps one floor group at a time in a single static record: the outline comes from the export
// file, the bars from the reinforcement file, and both are drawn as they are loaded. A change of
// group runs in a fixed order: save, clear the screen, empty the record, open the next group into
// it. The menu handlers take the record from the module pointer and return -1 when they are
// finished; label assignment alone returns 0 to stay active between calls. Bars are drawn in
// exclusive-or, so every draw must be matched with what is already on the screen.
#define MODULO_FUENTE "opfichar (ARMFORJ)"

namespace {

plantarm_t s_registro = {NULL, NULL, PLA_SIN_GRUPO};
// NULL until the first group is opened, then it points at s_registro until opfichar_reinicia; it
// stays set even while the record is empty.
plantarm_t *s_GrupoActual = NULL;
int8_t s_drnRotNeSel = 1;   // the dialog's style, 1..18
int8_t s_drnRotNePat = 0;   // its hook-dimension flag
// CIERTO once the dialog was accepted and the first bars marked, so later calls of the same
// assignment go straight to picking; desmarca_todas clears it.
BOOL s_rotuloPreparado = FALSO;
// Bars highlighted by the running assignment. The pointers are borrowed from the alignments, and
// each bar should be here once, because its highlight is drawn in exclusive-or.
std::vector<barra_arm_t *> s_marcadas;

// A missing text becomes an empty string, so the result can go straight to a "%s".
const char *texto(int n)
{
    const char *t = tu_texto(n);
    return t != NULL ? t : "";
}

BOOL existe_fus(uint16_t g)
{
    char *nombre = leefus_nombre(g);
    if (nombre == NULL) return FALSO;
    const BOOL existe = vdir_existe_fichero(nombre);
    cad_libera(nombre);
    return existe;
}

// The group's export file exists, written now when it was missing.
BOOL asegura_fus(uint16_t g)
{
    // The name is asked for only to find out whether the group can have one; it is released at
    // once because existe_fus builds its own.
    char *nombre = leefus_nombre(g);
    if (nombre == NULL) return FALSO;
    cad_libera(nombre);
    if (existe_fus(g)) return CIERTO;
    planta_uni_t *pl = ple_grupo_numero(g);
    if (pl == NULL) return FALSO;
    pl_asigna_hayCambios(pl, 1);
    const BOOL escrito = armserv_graba_fus(g, pl);
    // The floor was loaded just for this write and is released here, unlike in
    // opfichar_genera_fus_grupos, which leaves its floors loaded and returns their count.
    ple_libera_grupos();
    return escrito;
}

// Lowest group the user may step down to: 0 only when the job has a foundation group.
uint16_t grupo_minimo(void) { return def_grupo_cimentacion() ? 0 : 1; }

plantarm_t *actual(void) { return s_GrupoActual; }

}   // namespace

/* ---------------------------------------------------------------- groups */

int opfichar_genera_fus_grupos(uint16_t ultimo)
{
    int cargadas = 0;
    // The counter is wider than the group number: with ultimo at 65535 a 16-bit counter would wrap
    // to 0 and the loop would not end.
    for (uint32_t g = 0; g <= ultimo; g++) {
        if (existe_fus((uint16_t)g)) continue;
        planta_uni_t *pl = ple_grupo_numero((uint16_t)g);
        if (pl == NULL) continue;
        // Counts floors loaded, not files written, since the caller uses the number to release
        // them.
        cargadas++;
        char t[30];
        std::snprintf(t, sizeof t, "%s", texto(33));
        char valor[64];
        std::snprintf(valor, sizeof valor, "%s %u", texto(2), (unsigned)g);
        met_info2(t, valor);
        armserv_graba_fus((uint16_t)g, pl);
    }
    return cargadas;
}

plantarm_t *opfichar_abre_grupo(uint16_t ngr)
{
    // The first call attaches the static record. Later calls need it already emptied with
    // pla_vacia, because the pointers are overwritten below without freeing what they held.
    if (s_GrupoActual == NULL) s_GrupoActual = &s_registro;
    else ASERTO_TEXTO(pla_plantarm_vacia(s_GrupoActual), "pla_plantarm_vacia(s_GrupoActual)");
    plantarm_t *pla = s_GrupoActual;
    pla_asigna_nGrupo(ngr, pla);
    met_fin_mensaje();
    met_info2(texto(31), "#1346#");
    // Without an export file the record keeps the group number but has no outline and no bars. The
    // save paths of this module that test the outline then skip it, so no reinforcement file is
    // written for a group that could not be shown.
    if (!asegura_fus(ngr)) {
        pla_asigna_dibujo(NULL, pla);
        pla_asigna_alivtas(NULL, pla);
        met_fin_mensaje();
        d_BorraPantalla();
        mens_escribe_texto(texto(88));
        return pla;
    }
    pla_asigna_dibujo(leefus_lee(ngr, CIERTO, FALSO), pla);
    met_fin_mensaje();
    d_BorraPantalla();
    if (plantillasDXF) dxc_dibuja_plantillas(vplan_salida_actual());
    dbu_dibuja_contorno(pla_dibujo(pla), ngr, FALSO);
    char linea[128];
    std::snprintf(linea, sizeof linea, "%s %s %2u", vdefObra.nombre != NULL ? vdefObra.nombre : "", texto(2),
                  (unsigned)ngr);
    mens_pon_textos(texto(1), linea, 7, 11);
    // Stays NULL when the group has no reinforcement file yet; the outline alone is then a valid
    // open group.
    pla_asigna_alivtas(NULL, pla);
    if (pla_existe_aru(ngr)) {
        met_info2(texto(86), "#1346#");
        fichcnud_lee_car(ngr);
        pla_asigna_alivtas(lectarm_lee_aru(ngr, CIERTO), pla);
        met_fin_mensaje();
        // Drawn once on the screen just cleared; a second call with the same settings would erase
        // the bars.
        if (pla_alivtas(pla) != NULL) pua_dibuja_todas(pla_alivtas(pla));
    }
    return pla;
}

plantarm_t *opfichar_cambia_grupo(uint16_t ngr, plantarm_t *pla, BOOL grabar)
{
    // numGrupos is itself a valid number: with 4, groups 0 to 4 are accepted and 5 is reported.
    if (ngr > vdefObra.numGrupos) {
        aviso_interno("El grupo %u no existe en la obra (0..%u)", FALSO, (unsigned)ngr, (unsigned)vdefObra.numGrupos);
        return pla;
    }
    // Asking for the open group neither saves nor redraws, which is why opfichar_op_recarga
    // empties the record itself and calls opfichar_abre_grupo directly.
    if (pla != NULL && pla_nGrupo(pla) == ngr) return pla;
    if (pla != NULL) {
        // Saving has to come before pla_vacia, which frees the bars that are to be written.
        if (grabar && pla_dibujo(pla) != NULL) opfichar_graba(pla);
        d_BorraPantalla();
        d_BorraMapa();
        pla_vacia(pla);
    }
    return opfichar_abre_grupo(ngr);
}

plantarm_t *opfichar_grupo_actual(void)
{
    ASERTO_PUNTERO(s_GrupoActual);
    return s_GrupoActual;
}

plantarm_t *opfichar_grupo_abierto(void) { return s_GrupoActual; }

void opfichar_redibuja(vplan_salida_t *salida)
{
    plantarm_t *pla = actual();
    if (salida == NULL || pla == NULL || vplan_salida(salida) != SALIDA_PANTALLA) return;
    if (pla_dibujo(pla) != NULL) dbu_dibuja_contorno(pla_dibujo(pla), pla_nGrupo(pla), FALSO);
    // Exclusive-or again: the zone must have been cleared before this redraw, or the bars would
    // cancel those still on it.
    if (pla_alivtas(pla) != NULL) pua_dibuja_todas(pla_alivtas(pla));
}

void opfichar_graba(plantarm_t *pla)
{
    if (pla == NULL) return;
    met_info2(texto(89), "#1346#");
    // The separation marks are written through the callback snf_escr_sepneg, so they must still be
    // loaded at this point.
    escrarm_graba_aru(pla_alivtas(pla), pla_nGrupo(pla), snf_escr_sepneg);
    met_fin_mensaje();
}

void opfichar_a_planta(plantarm_t *pla, BOOL grabar)
{
    if (pla == NULL) return;
    // Copied first because pla_vacia resets the number to PLA_SIN_GRUPO.
    const uint16_t g = pla_nGrupo(pla);
    if (grabar && pla_dibujo(pla) != NULL) opfichar_graba(pla);
    pla_vacia(pla);
    armserv_entra_modo_planta(g);
}

void opfichar_salir(plantarm_t *pla)
{
    // Saving is proposed by default; final_confirma may change the flag, and a result of 0 or less
    // leaves the program running with nothing written.
    int16_t grabar = 1;
    if (final_confirma(&grabar) <= 0) return;
    if (grabar && pla != NULL && pla_dibujo(pla) != NULL) opfichar_graba(pla);
    armserv_graba_relevo();
    armserv_fin_destruir_y_salir(0);
}

void opfichar_reiguala(plantarm_t *pla, uint8_t separacion)
{
    if (pla == NULL) return;
    pua_dibuja_todas(pla_alivtas(pla));   // exclusive-or: the bars as drawn go
    ignf_asigna_separacion_cm(separacion);
    // Marks and nodes go only after the erasing draw above, which still needs the old marks to
    // remove them from the screen.
    snf_libera();
    nu_libera_nudos();
    if (pla_alivtas(pla) != NULL) ignf_igualar_negativos(pla_alivtas(pla));
    // The node table was emptied above, so the node file is read again before the new bars and
    // marks are drawn.
    fichcnud_lee_car(pla_nGrupo(pla));
    pua_dibuja_todas(pla_alivtas(pla));
}

/* ---------------------------------------------------------------- menu rows */

int opfichar_op_graba(char, int opcion, void *)
{
    if (opcion != -1 && actual() != NULL) opfichar_graba(actual());
    return -1;
}

int opfichar_op_recarga(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    // Reloading drops the edits held in memory, since nothing is saved on this path; hence the
    // question.
    if (!di_DlogSiNo("%s", texto(36))) return -1;
    const uint16_t g = pla_nGrupo(pla);
    d_BorraPantalla();
    d_BorraMapa();
    pla_vacia(pla);
    opfichar_abre_grupo(g);
    return -1;
}

int opfichar_op_grupo_siguiente(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    if (pla_nGrupo(pla) < vdefObra.numGrupos) opfichar_cambia_grupo((uint16_t)(pla_nGrupo(pla) + 1), pla, CIERTO);
    return -1;
}

int opfichar_op_grupo_anterior(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    // An empty record holds 0xFFFF, which passes the minimum test and would ask for group 65534;
    // the second condition stops that. With a minimum of 1, group 1 stays where it is.
    if (pla_nGrupo(pla) > grupo_minimo() && pla_nGrupo(pla) != PLA_SIN_GRUPO)
        opfichar_cambia_grupo((uint16_t)(pla_nGrupo(pla) - 1), pla, CIERTO);
    return -1;
}

int opfichar_op_elige_grupo(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    uint16_t g = pla_nGrupo(pla);
    const BOOL grupo0 = def_grupo_cimentacion() ? CIERTO : FALSO;
    // g goes in as the open group and comes back as the chosen one; a cancelled choice changes
    // nothing.
    if (!armserv_selecciona_grupo(&vdefObra, &g, "#255#", grupo0)) return -1;
    if (!grupo0) ASERTO_TEXTO(g > 0, "grupo > 0");
    // Group 0 is refused here as well, so the function does not depend on the assertion stopping
    // the program.
    if (!grupo0 && g == 0) return -1;
    opfichar_cambia_grupo(g, pla, CIERTO);
    return -1;
}

int opfichar_op_vuelve_planta(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    opfichar_a_planta(pla, CIERTO);
    return -1;
}

void opfichar_reinicia(void)
{
    // The marks are forgotten without being redrawn, and before the bars they point to are freed.
    s_marcadas.clear();
    s_rotuloPreparado = FALSO;
    s_drnRotNeSel = 1;
    s_drnRotNePat = 0;
    if (s_GrupoActual != NULL && !pla_plantarm_vacia(s_GrupoActual)) pla_vacia(s_GrupoActual);
    s_registro = {NULL, NULL, PLA_SIN_GRUPO};
    s_GrupoActual = NULL;
}

/* ---------------------------------------------------------------- label styles */


void opfichar_rotulo_dialogo(int8_t *estilo, int8_t *acotar)
{
    if (estilo != NULL) *estilo = s_drnRotNeSel;
    if (acotar != NULL) *acotar = s_drnRotNePat;
}

void opfichar_asigna_rotulo_dialogo(int8_t estilo, int8_t acotar)
{
    // A style out of range becomes 1 here, whereas pua_asigna_defecto keeps its former value.
    s_drnRotNeSel = estilo >= 1 && estilo <= PUA_NUM_ESTILOS ? estilo : 1;
    s_drnRotNePat = acotar ? 1 : 0;
}

// The frame of the selected picture, in exclusive-or (drawn twice it goes).
static void marco(qdlog dlg)
{
    // Dialog items 0 to 17 are the pictures of styles 1 to 18, hence the offset of one.
    qitem it = dlg_GetItem(dlg, (int16_t)(s_drnRotNeSel - 1));
    if (it == NULL) return;
    gguardar();
    gmodo_xor();
    gcolor(14);
    d_Rectangulo((int16_t)(it->ritem.left - 2), (int16_t)(it->ritem.top - 2), (int16_t)(it->ritem.right + 1),
                 (int16_t)(it->ritem.bottom + 1));
    greponer();
}

static void pinta_rotulos(qdlog dlg) { marco(dlg); }

static int16_t pulsa_estilo(qdlog dlg, qitem it, qevt)
{
    // The frame is drawn over the old picture to erase it, then the style changes, then it is
    // drawn over the new one. marco reads s_drnRotNeSel, so this order cannot be altered.
    marco(dlg);
    s_drnRotNeSel = (int8_t)(dlg_GetIdItem(it) + 1);
    marco(dlg);
    return 1;
}

int opfichar_dialogo_rotulos(int tipo)
{
    qdlog dlg = res_LeeDialogo(OPFICHAR_RECURSOS, OPFICHAR_DIALOGO_ROTULOS, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    if (tipo == DLGROTNE_UNIDIR_ASIGNAR) {
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 20), "#978#");
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 19), "#245#");
    }
    for (int16_t i = 0; i < PUA_NUM_ESTILOS; i++) dlg_SetFuncItem(dlg_GetItem(dlg, i), pulsa_estilo);
    dlg_MarcaItem(dlg_GetItem(dlg, 18), s_drnRotNePat != 0);
    dlg_SetFuncDib(dlg, pinta_rotulos);
    const int16_t r = dlg_EjecutaDlog(dlg);
    // The hook flag is taken over only on acceptance; item 18 is its check box.
    if (r == 1) s_drnRotNePat = dlg_ItemMarcado(dlg_GetItem(dlg, 18)) ? 1 : 0;
    dlg_LiberaDlog(dlg);
    return r == 1 ? 1 : 0;
}

int opfichar_op_rotulo_defecto(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    // The dialog starts from the mode's defaults, and these change only if it is accepted.
    s_drnRotNeSel = (int8_t)pua_estilo_defecto();
    s_drnRotNePat = pua_acotar_defecto() ? 1 : 0;
    if (opfichar_dialogo_rotulos(DLGROTNE_UNIDIR_DEFECTO)) pua_asigna_defecto(s_drnRotNeSel, s_drnRotNePat != 0);
    return -1;
}

static void marca(barra_arm_t *b, const array_t *alivtas)
{
    s_marcadas.push_back(b);
    // The bar's alignment is looked up because the highlight needs its direction and origin.
    pua_resalta_barra(b, captavt_alineacion(alivtas, NULL, b), CIERTO);
}

static void desmarca_todas(const array_t *alivtas)
{
    // Has to run while the bars still exist, as each one is drawn again to remove its highlight.
    for (barra_arm_t *b : s_marcadas) pua_resalta_barra(b, captavt_alineacion(alivtas, NULL, b), FALSO);
    s_marcadas.clear();
    s_rotuloPreparado = FALSO;
}

int opfichar_num_marcadas(void) { return (int)s_marcadas.size(); }

void opfichar_rotula_seleccion(array_t *sel, const array_t *alivtas)
{
    while (fil_componentes(sel) > 0) {
        // The row is 1-based, so its count is the position of the last bar; taking from the end
        // empties it step by step.
        barra_arm_t *b = (barra_arm_t *)fil_extraer(sel, fil_componentes(sel));
        ali_forj_t *ali = captavt_alineacion(alivtas, NULL, b);
        lista_t *pila = ali != NULL ? aliforj_barras_solapadas(b, ali) : NULL;
        for (nodo_lista_t *n = l_primero(pila); n != NULL; n = l_siguiente(n, pila)) {
            barra_arm_t *e = (barra_arm_t *)l_dato(n);
            const int pos = fil_posicion(sel, e);
            // A stack mate that was also picked leaves the row here, so a stack is handled once.
            // With two bars of one stack selected, the first pass treats both.
            if (pos > 0) fil_extraer(sel, pos);
            // Tested before the new style is stored. Bars that already had the style were marked
            // when the assignment began, so marking them again would cancel their highlight; a
            // change of hook flag alone adds no mark.
            if (bararmfo_rotulo(e) != (uint16_t)s_drnRotNeSel) marca(e, alivtas);
            bararmfo_asigna_rotulo((uint16_t)s_drnRotNeSel, e);
            bararmfo_asigna_acotar_patillas(s_drnRotNePat != 0, e);
        }
        // Frees the list only; the bars stay in their alignment.
        if (pila != NULL) l_destruir(pila);
    }
}

int opfichar_op_asigna_rotulo(char tecla, int opcion, void *planta)
{
    plantarm_t *pla = planta != NULL ? (plantarm_t *)planta : actual();
    array_t *alivtas = pla != NULL ? pla_alivtas(pla) : NULL;
    if (alivtas == NULL) return -1;
    // First call of an assignment: the dialog is shown and the bars that already carry the chosen
    // style are highlighted.
    if (opcion != -1 && !s_rotuloPreparado) {
        if (!opfichar_dialogo_rotulos(DLGROTNE_UNIDIR_ASIGNAR)) return -1;
        for (int i = 1; i <= fil_componentes(alivtas); i++) {
            const alivta_t *avt = (const alivta_t *)fil_componente(alivtas, i);
            const array_t *barras = avt != NULL ? aliforj_armado_negativos(avt->ali_forjado) : NULL;
            const uint32_t n = barras != NULL ? arr_GetNumElementos(barras) : 0;
            for (uint32_t j = 0; j < n; j++) {
                barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(barras, j);
                if (bararmfo_rotulo(b) != (uint16_t)s_drnRotNeSel) continue;
                // Bars flagged as changed are highlighted only when view 3 shows them.
                if (bararmfo_cambiada(b) && !pua_vista(3)) continue;
                marca(b, alivtas);
            }
        }
        s_rotuloPreparado = CIERTO;
    }
    array_t *sel = NULL;
    const int r = captavt_captura(tecla, opcion, alivtas, NULL, &sel);
    // A result of 2 delivers a finished selection; the row is released below whatever the result.
    if (r == 2 && sel != NULL) opfichar_rotula_seleccion(sel, alivtas);
    captavt_libera_seleccion(sel);
    // The three ways to end: the capture finishes, the handler is called with -1, or the cancel
    // key is pressed. Each removes the highlights; otherwise 0 keeps the assignment ready for
    // another pick.
    if (r == -1 || opcion == -1 || r == ARM_TECLA_ANULAR) {
        desmarca_todas(alivtas);
        return -1;
    }
    return 0;
}
