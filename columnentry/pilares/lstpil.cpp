// lstpil.cpp - the column listing menu, its chapters and its file (lstpil.h).
#define MODULO_FUENTE "lstarm (VU2DAV)"
#include "lstpil.h"

#include "lstpesim.h"

#include <cstring>

#include "convers.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "dlgscrol.h"
#include "geoobra.h"
#include "lisplacp.h"
#include "listobra.h"
#include "lstarm.h"
#include "lstmedpl.h"
#include "lstpilesf.h"
#include "plcarcim.h"
#include "murobra.h"
#include "obramsg.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
// The \xA2 escape ends at the following n because n is not a hexadecimal digit; followed by a
// digit or a letter from a to f, the escape would absorb that character too.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
#define LSTPIL_SALIDA_SIN_ESFUERZOS 4   // batch exit code of a job without its forces file

// Borrowed from the caller of lstpil_escribe_listado and set only while it runs; at other times it
// is NULL and lstarm_capitulo_obra writes nothing.
static formato_t *s_formato;        // of the listing being written
static uint16_t s_capitulo = 1;     // number of the chapter being written

// The returned text stays in the catalog's hands, so whoever keeps it beyond the next call takes a
// copy, as anyade does for the chapter titles.
static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

/* ---------------------------------------------------------------- the job */

BOOL lstpil_hay_pilares_o_pantallas(const obra_t *obra)
{
    return obra->numPilares > 0 || (obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0);
}

static BOOL hay_pantallas(const obra_t *obra) { return obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0; }

static BOOL hay_muros(obra_t *obra)
{
    array_t *m = obra_muros(obra);
    return m != NULL && arr_GetNumElementos(m) > 0;
}

// One wall of the kind is enough, so the search stops at the first. A job with no wall array, or
// with an empty one, gives FALSO.
BOOL lstarm_hay_muros_hormigon(obra_t *obra)
{
    array_t *m = obra_muros(obra);
    if (m == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(m); i++)
        if (mur_muro(m, i)->tipo == MURO_HA_SOTANO) return CIERTO;
    return FALSO;
}


/* ---------------------------------------------------------------- chapters */

static void no_disponible(listado_t *l) { vlist_escribe_linea(l, NO_DISPONIBLE); }

static void capitulo_muros(listado_t *l, obra_t *obra) { lstarm_muros_hormigon(l, obra); }

static void capitulo_medicion(listado_t *l, obra_t *obra) { lstmedpl_listado(l, obra); }

// The column table and the shear-wall table of a chapter, numbered 1 and 2,
// or 1 alone when the job has only one of them.
static void dos_tablas(listado_t *l, obra_t *obra, void (*pilares)(listado_t *, obra_t *, uint16_t),
                       void (*pantallas)(listado_t *, obra_t *, uint16_t))
{
    uint16_t sub = 1;
    if (obra->numPilares > 0) {
        if (pilares != NULL) pilares(l, obra, sub);
        else no_disponible(l);
        // The number is used up even if the columns' writer was NULL, so the shear walls' table
        // remains number 2 in a job that has both.
        sub++;
    }
    if (hay_pantallas(obra)) {
        if (pantallas != NULL) pantallas(l, obra, sub);
        else no_disponible(l);
    }
}

void lstarm_capitulo_armados(listado_t *l, obra_t *obra)
{
    lstarm_pon_capitulo(s_capitulo);
    dos_tablas(l, obra, lstarm_armados_pilares, lstarm_armados_pantallas);
}

void lstarm_capitulo_pesimos(listado_t *l, obra_t *obra)
{
    // The table module keeps its own copy of the chapter number for its "%d.%d" headings, so it
    // must be handed over before the tables are written.
    lstpesim_pon_capitulo(s_capitulo);
    dos_tablas(l, obra, lstarm_pesimos_pilares, lstarm_pesimos_pantallas);
}

static void lstarm_materiales(listado_t *l, obra_t *obra, const char *titulo)
{
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    // The concrete rows of columns and walls go into one table, opened here and closed by
    // vlist_termina_tabla; both row writers must run between the two calls.
    listobra_inicia_tabla_hormigones(l);
    listobra_hormigon_pilares(l, obra);
    if (hay_muros(obra)) listobra_hormigon_muros(l, obra);   // a job with walls only
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

static void seccion(listado_t *l, obra_t *obra, uint16_t sub, uint16_t texto, void (*escribe)(listado_t *, obra_t *))
{
    char *t = cad_formato("%d.%d.%s", (int)s_capitulo, (int)sub, E(texto));
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, t);
    cad_libera(t);
    if (escribe != NULL) escribe(l, obra);
    else no_disponible(l);
}

// The materials of the base plates and their bolts.
static void materiales_placas(listado_t *l, obra_t *obra) { lisplacp_lista_placas(l, NULL, obra, FALSO, FALSO, CIERTO); }

static void lstarm_datos_obra(listado_t *l, obra_t *obra, const char *titulo, uint16_t sub)
{
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    seccion(l, obra, sub, 1252, listobra_tabla_aceros_pilares);
    // This part does not go through seccion because listobra_tabla_perfiles takes the heading
    // itself as an argument.
    char *t = cad_formato("%d.%d.%s", (int)s_capitulo, (int)sub, E(1253));
    listobra_tabla_perfiles(l, t, obra);
    cad_libera(t);
    seccion(l, obra, sub, 1392, materiales_placas);
}

void lstarm_capitulo_obra(listado_t *l, obra_t *obra)
{
    ASERTO_TEXTO(s_formato != NULL && s_capitulo >= 1 && s_capitulo <= s_formato->numCapitulos,
                 "frt != NULL && capitulo <= numCapitulos");
    // The asserted condition is tested again so that, should execution continue past the
    // assertion, the function leaves before indexing outside the chapter array.
    if (s_formato == NULL || s_capitulo < 1 || s_capitulo > s_formato->numCapitulos) return;
    // The printed number serves as array index here. That holds because the job data are the first
    // entry of the list: when marked, they get number 1 and sit at index 0. Behind an unmarked
    // chapter, number and index would no longer agree.
    const capitulo_t *c = &s_formato->capitulo[s_capitulo - 1];
    uint16_t sub = 1;
    if (c->numSubCap > 0 && c->subCapitulo[0].marcado) {
        char *t = cad_formato("%hu.%hu %s", s_capitulo, sub, c->subCapitulo[0].titulo);
        lstarm_materiales(l, obra, t);
        cad_libera(t);
        // The number advances only if the materials were written, so with the second sub-chapter
        // alone marked its heading reads 1.1 instead of 1.2.
        sub++;
    }
    if (c->numSubCap > 1 && c->subCapitulo[1].marcado) {
        char *t = cad_formato("%hu.%hu %s", s_capitulo, sub, c->subCapitulo[1].titulo);
        lstarm_datos_obra(l, obra, t, sub);
        cad_libera(t);
    }
}

/* ---------------------------------------------------------------- the list */

static capitulo_t *anyade(formato_t *frt, lstpil_capitulo_t **funciones, uint16_t texto, BOOL marcado,
                          lstpil_capitulo_t escribe)
{
    // Appends one chapter to the format and its writer to the parallel array, both at index n, so
    // that entry i of one always belongs to entry i of the other. The returned pointer is good
    // only until the next call, since mem_realloc may move the array.
    uint16_t n = frt->numCapitulos;
    frt->capitulo = (capitulo_t *)mem_realloc(frt->capitulo, (n + 1) * sizeof(capitulo_t));
    *funciones = (lstpil_capitulo_t *)mem_realloc(*funciones, (n + 1) * sizeof(lstpil_capitulo_t));
    capitulo_t *c = &frt->capitulo[n];
    // The grown entry holds indeterminate bytes; clearing it leaves a chapter without sub-chapters
    // unless the caller adds them.
    memset(c, 0, sizeof *c);
    c->marcado = marcado ? 1 : 0;
    c->titulo = cad_duplica(E(texto));
    (*funciones)[n] = escribe;
    frt->numCapitulos = n + 1;
    return c;
}

// The order of the calls is the order of the listing. A job with columns and no concrete walls
// gets 577, 1081, 1122, 1123, 1124 and 1503; one with nothing but concrete walls gets 577 and 170.
// Batch shows no dialog, so these marks are final there: the column job writes 577, 1081 and 1124,
// numbered 1 to 3.
void lstarm_define_capitulos(formato_t *frt, lstpil_capitulo_t **funciones, obra_t *obra, BOOL batch)
{
    ASERTO_TEXTO(funciones != NULL, "(funcionesImprCapitulo) != NULL");
    ASERTO_TEXTO(*funciones == NULL, "*funcionesImprCapitulo == NULL");
    if (funciones == NULL || *funciones != NULL) return;
    const BOOL pilares = obra->numPilares > 0;
    const BOOL algo = lstpil_hay_pilares_o_pantallas(obra);
    capitulo_t *c = anyade(frt, funciones, 577, CIERTO, lstarm_capitulo_obra);
    // The sub-chapters are filled in before the next anyade call, which may move the record c
    // points to.
    c->numSubCap = 2;
    c->subCapitulo = (capitulo_t *)mem_calloc(2, sizeof(capitulo_t));
    c->subCapitulo[0].marcado = 1;
    c->subCapitulo[0].titulo = cad_duplica(E(901));
    c->subCapitulo[1].marcado = 1;
    c->subCapitulo[1].titulo = cad_duplica(E(902));
    if (algo) {
        anyade(frt, funciones, 1081, CIERTO, lstarm_capitulo_armados);
        anyade(frt, funciones, 1122, FALSO, lstarm_esfuerzos_hipotesis);
    }
    if (pilares) anyade(frt, funciones, 1123, FALSO, lstarm_esfuerzos_arranques);
    if (algo) anyade(frt, funciones, 1124, batch, lstarm_capitulo_pesimos);
    if (lstarm_hay_muros_hormigon(obra)) anyade(frt, funciones, 170, FALSO, capitulo_muros);
    if (algo) anyade(frt, funciones, 1503, FALSO, capitulo_medicion);
}

void lstpil_escribe_listado(const char *fichero, formato_t *frt, lstpil_capitulo_t *funciones, obra_t *obra)
{
    listado_t *l = vlist_abre_listado(fichero, 1);
    vlist_cabecera(l, " ", NULL, obra->titulo_1, obra->titulo_2, 0);
    vlist_pie_vacio(l);
    formato_t *antes = s_formato;
    s_formato = frt;
    s_capitulo = 1;
    for (uint16_t i = 0; i < frt->numCapitulos; i++) {
        // An unmarked chapter is skipped without using a number: with the first and third marked,
        // the headings are 1 and 2.
        if (!frt->capitulo[i].marcado) continue;
        char *t = cad_formato("%hu. %s", s_capitulo, frt->capitulo[i].titulo);
        vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, t);
        cad_libera(t);
        vlist_escribe_linea(l, "\n");
        if (funciones[i] != NULL) funciones[i](l, obra);
        vlist_escribe_linea(l, "\n\n");
        s_capitulo++;
    }
    // The format belongs to the caller, which frees it after this call, so the pointer must not
    // outlive the listing.
    s_formato = antes;
    s_capitulo = 1;
    vlist_cierra_listado(l);
}

/* ---------------------------------------------------------------- entries */

static void libera(formato_t *frt, lstpil_capitulo_t *funciones)
{
    frt_Libera(frt);
    mem_free(funciones);
}

BOOL lstpil_comprueba_capitulos(const formato_t *frt, obra_t *obra, BOOL batch)
{
    BOOL antes_del_ultimo = FALSO;
    // Looks at all chapters but the last, which is judged apart because it needs no forces file.
    // With an empty list the loop makes no pass, and the count test below prevents reading index
    // -1.
    for (uint16_t i = 0; i + 1 < frt->numCapitulos; i++)
        if (frt->capitulo[i].marcado) antes_del_ultimo = CIERTO;
    if (!antes_del_ultimo && (frt->numCapitulos == 0 || !frt->capitulo[frt->numCapitulos - 1].marcado)) {
        di_DlogInfoEntorno("#1178#");
        return FALSO;
    }
    if (antes_del_ultimo && !dgcarcim_hay_fichero_ehp(obra->nombre)) {
        if (batch) {
            // Nobody reads a box in batch: the run ends with its code and
            // the job keeps its results.
            di_DlogError("%s", LSTPIL_SALIDA_SIN_ESFUERZOS, E(817));
        } else {
            di_DlogError("%s", 0, E(817));
            if (obra->calculada) obra_libera_calculo(obra);
        }
        return FALSO;
    }
    return CIERTO;
}

// The results file is opened first and closed on every way out. CIERTO means that the listing was
// written; FALSO covers a job with nothing to list, a dialog not accepted and a failed check.
BOOL lstpil_listados_capitulos(obra_t *obra, BOOL batch)
{
    obra_abre_fich_res();
    if (!lstpil_hay_pilares_o_pantallas(obra) && !hay_muros(obra)) {
        if (!batch) di_DlogInfo("%s", E(1082));
        obra_cierra_fich_res();
        return FALSO;
    }
    // Zeroed because anyade takes the count as its index and grows the arrays from NULL.
    formato_t frt{};
    lstpil_capitulo_t *funciones = NULL;
    lstarm_define_capitulos(&frt, &funciones, obra, batch);
    if (!batch && frt_Dialogo(&frt) != 1) {   // 1: accepted, the marks written back
        libera(&frt, funciones);
        obra_cierra_fich_res();
        return FALSO;
    }
    // Checked after the dialog, since the outcome depends on the marks the user left.
    if (!lstpil_comprueba_capitulos(&frt, obra, batch)) {
        libera(&frt, funciones);
        obra_cierra_fich_res();
        return FALSO;
    }
    char *lst = vdir_cambia_extension(obra->nombre, "LST");
    char *arm = vdir_cambia_extension(obra->nombre, "ARM");
    // Done only once the checks have passed, so a batch run they reject leaves the earlier file in
    // place.
    if (batch && vdir_existe_fichero(arm)) vdir_borra_fichero(arm);
    lstpil_escribe_listado(lst, &frt, funciones, obra);
    char *titulo = cad_duplica(E(1143));   // the catalog's buffer is reused by the box
    di_DlogEditScroll(titulo, NULL, lst, arm);
    cad_libera(titulo);
    libera(&frt, funciones);
    cad_libera(lst);
    cad_libera(arm);
    obra_cierra_fich_res();
    return CIERTO;
}

void lstpil_listados(obra_t *obra) { lstpil_listados_capitulos(obra, FALSO); }

BOOL lstpil_listados_batch(obra_t *obra) { return lstpil_listados_capitulos(obra, CIERTO); }

void lstmain_menu_listados(obra_t *obra)
{
    if (!obra->calculada || (!lstpil_hay_pilares_o_pantallas(obra) && !hay_muros(obra))) return;
    for (;;) {
        const char *opciones[1] = {"#1143#"};
        // The job's message catalog is active only around the box, whose title and option are
        // given as numbers between # signs, and is restored before any listing starts.
        obramsg_activa_catalogo();
        int16_t r = di_DlogOpciones("#1141#", 1, opciones);
        obramsg_restaura_catalogo();
        if (r == 0) return;
        if (r == 1) lstpil_listados(obra);
        else ERROR_INTERNO();
    }
}

void lstpil_registra_opciones(void)
{
    // Works on a copy of the registered table and replaces two slots, so the services that others
    // registered are kept.
    ep_servicios_t s = *ep_servicios();
    s.listados = lstmain_menu_listados;
    s.imprime_listados = lstpil_listados_batch;
    ep_registra_servicios(&s);
    plcarcim_registra_fnc_pilares();   // and the foundation-load plans of the plans environment
}
