// dlgport.cpp - the frame editor dialog (dlgport.h): the record, the dialog,
// the buttons and options, loading, saving, recalculation and navigation.
#include "dlgport.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "ayuda.h"
#include "barra.h"
#include "bucledlg.h"
#include "brochal.h"
#include "celosia.h"
#include "control.h"
#include "cursores.h"
#include "dibport.h"
#include "dlginfo.h"
#include "errvig.h"
#include "estribo.h"
#include "flj.h"
#include "infbarra.h"
#include "itmpant.h"
#include "obra.h"
#include "obrapath.h"
#include "opdvigas.h"
#include "opaddarm.h"
#include "opborarm.h"
#include "opcomun.h"
#include "opdivarm.h"
#include "opiguarm.h"
#include "opmodarm.h"
#include "opuniarm.h"
#include "oparfle.h"
#include "opdivest.h"
#include "opedpret.h"
#include "opmaciz.h"
#include "opmodest.h"
#include "opselcel.h"
#include "opselest.h"
#include "opselmac.h"
#include "opuniest.h"
#include "pilport.h"
#include "popupitm.h"
#include "portdef.h"
#include "portico.h"
#include "rcplinea.h"
#include "rcpselec.h"
#include "recurgen.h"
#include "rectng.h"
#include "tramo.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velklim.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigconv.h"
#include "vigcrea.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "vigopc.h"
#include "vigtramo.h"
#include "vplan_atributos.h"
#include "vplpanta.h"

#define MODULO_FUENTE "dlgport (PORTICO)"

// Tag given to dgen_crea when a record is wrapped and again to dgen_datos when it is taken out.
// Both ends use this macro, so the two strings agree; a pointer wrapped under one tag must be
// asked for under the same one.
#define TIPO_DLGP "struct dlg_portico_t *"
#define TIPO_OPCION "struct dlgp_opcion_t *"

// Catalogue texts.
#define TXT_CAMBIANDO 15          // loading another frame
#define TXT_GRABAR 17             // save the changes?
#define TXT_SIN_GRABAR 25         // leave without saving (recalculation pending)?
#define TXT_CALCULAR_ANTES 40     // recalculate before saving
#define TXT_ULTIMO_TRAMO 41       // no previous or next span
#define TXT_TITULO_ERRORES 48
// Used as a format string with two unsigned values, the frame number first and the group second. A
// translation of the text has to keep both conversions in that order.
#define TXT_TRAMOS_DISTINTOS 59   // frame %u of group %u: span count
#define TXT_ERROR_EN 70
#define TXT_CABECERA_ERRORES 71
// Also a format string: graba passes the frame number and then the group number.
#define TXT_NO_GRABADO 196        // the frame file could not be written
#define TXT_NO_DISPONIBLE 191
#define TXT_GRUPO_SIN_PORTICOS 159
#define TXT_MENSAJE_DEFECTO 1144
#define CATALOGO_ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

#define LONG_ANCLAJE_ESTRIBOS 10   // diameters, the beam drawing options' default

// Indexed by the object number, which is the item number less DLGP_PRIMER_OBJETO. The order bars,
// stirrups, lattices, solid zones is also the row order of the table in dlgp_opcion, so the two
// change together.
static const char *const s_imagenes_objetos[NUM_OBJETOS] = {
    "\\usr\\VELK\\BRALDEN\\barra.mmn", "\\usr\\VELK\\BRALDEN\\estribo.mmn", "\\usr\\VELK\\BRALDEN\\celosia.mmn",
    "\\usr\\VELK\\BRALDEN\\macizado.mmn"};
// Items 6..14 in item order, with their actions.
static const char *const s_imagenes_acciones[NUM_ACCIONES] = {
    "\\usr\\VELK\\BRALDEN\\mas2.mmn",   "\\usr\\VELK\\BRALDEN\\goma2.mmn",   "\\usr\\VELK\\BRALDEN\\igual2.mmn",
    "\\usr\\VELK\\BRALDEN\\editar2.mmn", "\\usr\\VELK\\BRALDEN\\unir.mmn",    "\\usr\\VELK\\BRALDEN\\dividir.mmn",
    "\\usr\\VELK\\BRALDEN\\areas.mmn",  "\\usr\\VELK\\BRALDEN\\flecha2.mmn", "\\usr\\VELK\\BRALDEN\\preten2.mmn"};
// Parallel to s_imagenes_acciones: entry i is the action of item DLGP_PRIMERA_ACCION + i.
// dlgp_evento reads it from item to action and item_de_accion searches it the other way. With the
// actions starting at item 6, item 10 is entry 4, acc_UNIR.
static const int16_t s_accion_item[NUM_ACCIONES] = {acc_ANYADIR, acc_BORRAR,  acc_IGUALAR, acc_MODIFICAR, acc_UNIR,
                                                   acc_DIVIDIR, acc_AREAS,   acc_FLECHA,  acc_PRETENSADO};
#define IMAGEN_CALCULAR "\\usr\\VELK\\BRALDEN\\resituar.mmn"
#define IMAGEN_GUARDAR "\\usr\\VELK\\BRALDEN\\disco2.mmn"
#define IMAGEN_UTILIDADES "\\usr\\VELK\\BRALDEN\\util2.mmn"
#define IMAGEN_ANTSIG "/usr/VELK/BRALDEN/ANTSIG.MMN"

// Pairs of item number and text number in DLGP_CATALOGO. Besides feeding the dialog's help, the
// table gives opcion_no_disponible its prompt. The items are not in order (9 comes before 8), so
// it is searched from end to end.
static const hlp_par_t s_ayudas[] = {{2, 7},   {3, 8},   {4, 9},   {5, 10},  {6, 0},   {7, 2},
                                     {9, 3},   {8, 83},  {10, 1},  {11, 18}, {12, 55}, {13, 60},
                                     {14, 115}, {15, 4}, {16, 38}, {17, 139}, {24, 12}, {25, 13},
                                     {26, 14}, {27, 90}, {28, 92}, {29, 91}};

// Optional function that sees the dialog's events through observa. It is module state, not part of
// a record, so it stays installed from one dialog to the next until it is replaced.
static dlg_func_t s_observador = NULL;

void dlgp_pon_observador(dlg_func_t func) { s_observador = func; }

// With no observer the answer is 1, the same value dlgp_evento gives for the events it has dealt
// with.
static int16_t observa(qdlog q, qevt ev) { return s_observador != NULL ? s_observador(q, ev) : 1; }

// The functions that build, measure, draw and free the elevation, shared by all records of the
// module. Single entries may be NULL and are tested before use. s_hay_alzado tells an absent table
// from one full of NULLs.
static dlgp_alzado_t s_alzado = {};
static BOOL s_hay_alzado = FALSO;

// The table is copied, so the caller may pass a local one, as dlgp_registra_editor does. Change it
// with no frame loaded: suelta_portico frees an elevation with the functions registered at that
// moment, not with those that built it.
void dlgp_registra_alzado(const dlgp_alzado_t *alzado)
{
    s_hay_alzado = alzado != NULL;
    s_alzado = alzado != NULL ? *alzado : dlgp_alzado_t{};
}

const dlgp_alzado_t *dlgp_alzado(void) { return s_hay_alzado ? &s_alzado : NULL; }

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

/* ---------------------------------------------------------------- items */

static qitem item(qdlog d, int16_t id) { return d != NULL ? dlg_GetItem(d, id) : NULL; }

static void muestra(qdlog d, int16_t id, BOOL mostrar)
{
    qitem it = item(d, id);
    if (it == NULL) return;
    if (mostrar)
        dlg_MuestraItem(d, it);
    else
        dlg_OcultaItem(d, it);
}

// An image button enabled or not, showing its first image or its second.
static void habilita_imagen(qdlog d, int16_t id, BOOL habilitar)
{
    // A missing item is passed over here and in the helpers that follow, so callers need not check
    // that the dialog has the item or even that there is a dialog.
    qitem it = item(d, id);
    if (it == NULL) return;
    dlg_HabilitaItem(it, habilitar);
    // Image 0 is the enabled look and image 1 the disabled one. An item whose image was not loaded
    // is still enabled or disabled, just without the change of picture.
    if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(d, it, habilitar ? 0 : 1);
    dlg_RedibujaItem(d, it);
}

static void marca(qdlog d, int16_t id, BOOL marcar)
{
    qitem it = item(d, id);
    if (it == NULL) return;
    dlg_MarcaItem(it, marcar);
    dlg_RedibujaItem(d, it);
}

static void pon_numero(qdlog d, int16_t id, unsigned n)
{
    qitem it = item(d, id);
    if (it == NULL) return;
    char t[16];
    snprintf(t, sizeof t, "%u", n);
    dlg_SetTextoItem(d, it, t);
}

static void habilita(qdlog d, int16_t id, BOOL habilitar)
{
    qitem it = item(d, id);
    if (it != NULL) dlg_HabilitaItem(it, habilitar);
}

// Inverse of s_accion_item. An action without a button, such as acc_VACIA, gives -1, which is why
// the callers that mark buttons test for acc_VACIA first.
static int16_t item_de_accion(int16_t accion)
{
    for (int16_t i = 0; i < NUM_ACCIONES; i++)
        if (s_accion_item[i] == accion) return (int16_t)(DLGP_PRIMERA_ACCION + i);
    return -1;
}

static qitem zona(qdlog d) { return item(d, DLGP_ZONA); }

/* ---------------------------------------------------------------- the record */

dlg_portico_t *dlgp_crea(struct obra_t *obra, array_t *porticos_grupo, opc_portico_t *opciones_dibujo,
                         port_graba_flecha_viga_t graba_flecha, port_edita_pretensado_t edita_pretensado,
                         port_graba_tramo_pretensado_t graba_tramo_pretensado)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    // Options the frame file cannot give (a damaged record): the read has
    // said so, and no record is made (the editor does not open); a file
    // without them reads the defaults of the job's concretes.
    vig_asigna_hormigones(obra->horm_forjados.indice, obra->horm_forjados_cimentacion.indice);
    // The options are read before the record is allocated, so a failed read has nothing to undo.
    // The record owns them from here on and dlgp_destruye frees them.
    struct opciones *opc = vig_lee_opciones();
    if (opc == NULL) return NULL;
    dlg_portico_t *d = (dlg_portico_t *)mem_calloc(1, sizeof *d);
    d->obra = obra;
    // USHRT_MAX in the three numbers means that no frame is loaded. Real frame and span numbers
    // start at 1, and the navigation functions test for this value before they add or subtract.
    d->ind_grupo = d->ind_port = d->ind_tramo = USHRT_MAX;
    d->mostrar_tramo = FALSO;
    d->opc_calc = opc;
    d->opciones_dibujo = opciones_dibujo;
    d->porticos_grupo = porticos_grupo;
    // Will hold one mark per span, 0 or 1. It stays empty until dlgp_carga_portico sizes it to the
    // frame.
    d->tramos_pretensados = arr_Crear(0, elem_U_SHORT, 0);
    d->func_graba_flecha_viga = graba_flecha;
    d->func_edita_pretensado = edita_pretensado;
    d->func_graba_tramo_pretensado = graba_tramo_pretensado;
    d->tramos = arr_CrearPunteros();
    d->pilares = arr_CrearPunteros();
    d->brochales = arr_CrearPunteros();
    d->accion = acc_VACIA;
    d->objeto = obj_BARRAS;
    return d;
}

static void libera_tramo(void *t) { tr_libera_tramo((struct tr_tramo_t *)t); }

// Frees the records but keeps the three arrays, so array pointers handed out by
// dlgp_objetos_portico stay good across a reload. Pointers to single records do not, and have to
// be fetched again.
static void vacia_registros(dlg_portico_t *d)
{
    arr_ReducirPunteros(d->tramos, 0, libera_tramo);
    arr_ReducirPunteros(d->pilares, 0, pil_libera);
    arr_ReducirPunteros(d->brochales, 0, br_libera);
}

// The frame and its elevation go; no question.
static void suelta_portico(dlg_portico_t *d)
{
    // The elevation goes before the frame it was built from, while that frame still exists.
    // dlgp_recalcula_portico keeps the same order.
    if (d->portico != NULL && s_hay_alzado && s_alzado.libera != NULL) s_alzado.libera(d->portico);
    d->portico = NULL;
    if (d->vig_port != NULL) vig_libera_portico(d->vig_port);
    d->vig_port = NULL;
    // The numbers are lost here, so whoever wants to return to this frame must save them first, as
    // carga_o_repone does.
    d->ind_grupo = d->ind_port = d->ind_tramo = USHRT_MAX;
    vacia_registros(d);
    while (arr_GetNumElementos(d->tramos_pretensados) > 0) arr_BorrarUShort(d->tramos_pretensados, 0);
    d->guardar = d->calcular = FALSO;
}

// Unsaved changes are dropped without asking; the question belongs to dlgp_cierra_portico. It also
// works on a record whose frame was already released, because suelta_portico accepts one with
// nothing loaded.
void dlgp_destruye(dlg_portico_t *d)
{
    if (d == NULL) return;
    suelta_portico(d);
    if (d->opc_calc != NULL) vig_libera_opciones(d->opc_calc);
    arr_DestruirPunteros(d->tramos, libera_tramo);
    arr_DestruirPunteros(d->pilares, pil_libera);
    arr_DestruirPunteros(d->brochales, br_libera);
    arr_Destruir(d->tramos_pretensados);
    mem_free(d);
}

/* ---------------------------------------------------------------- services */

void dlgp_redibuja(qdlog dialogo)
{
    // Refits the view to the limits before drawing, for changes of frame, of span or of what is
    // shown. dlgp_repinta draws with the view as it is, so the user's zoom is kept after an edit.
    qitem z = zona(dialogo);
    if (z == NULL || itm_Datos(z) == NULL) return;
    itm_AjustaVista(dialogo, z);
    itm_Redibuja(dialogo, z);
}

void dlgp_repinta(qdlog dialogo)
{
    qitem z = zona(dialogo);
    if (z != NULL && itm_Datos(z) != NULL) itm_Redibuja(dialogo, z);
}

BOOL dlgp_elige_opcion(qdlog dialogo, double, double, const char *const *textos, int16_t n, int16_t marcada,
                       int16_t *elegida)
{
    ASERTO_PUNTERO(elegida);
    if (elegida == NULL) return FALSO;
    *elegida = -1;
    // The result is -1 from the start, so each early return leaves a value that cannot be taken
    // for a choice.
    qitem it = item(dialogo, DLGP_POPUP);
    if (it == NULL || textos == NULL || n <= 0) return FALSO;
    qmenu m = mnu_CreaMenu(n);
    for (int16_t i = 0; i < n; i++) mnu_SetOpcion(m, i, textos[i] != NULL ? textos[i] : "", 1);
    // The menu holds all n texts, but the size asked for here stops at 20: with 35 texts the value
    // passed is 20, with 6 it is 6.
    mnu_IniciaMenu(m, 8, (int16_t)std::min<int>(n, 20), 0);
    pop_AsignaMenu(dialogo, it, m);   // the item owns the menu
    pop_SetSeleccion(dialogo, DLGP_POPUP, marcada);
    // The arrow is shown while the user picks from the list; the cross used over the drawing comes
    // back right after, before the result is looked at, so both outcomes restore it.
    cur_PonCursor(CUR_FLECHA);
    const BOOL cambio = pop_Despliega(dialogo, it);
    cur_Cruz();
    // When the popup reports no change the answer is FALSO and -1. The entry marked beforehand is
    // not handed back as a choice.
    if (!cambio) return FALSO;
    *elegida = pop_GetSeleccion(dialogo, DLGP_POPUP);
    return *elegida >= 0;
}

BYTE dlgp_capa_opcion(const dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->capa_opcion : 0;
}

struct opciones *dlgp_opc_calc(const dlg_portico_t *d)
{
    ASERTO(d != NULL && d->opc_calc != NULL);
    return d != NULL ? d->opc_calc : NULL;
}

void dlgp_objetos_portico(const dlg_portico_t *d, array_t **tramos, array_t **pilares, array_t **brochales)
{
    ASERTO(d != NULL && tramos != NULL && pilares != NULL && brochales != NULL);
    if (d == NULL || tramos == NULL || pilares == NULL || brochales == NULL) return;
    *tramos = d->tramos;
    *pilares = d->pilares;
    *brochales = d->brochales;
}

struct dib_portico_t *dlgp_portico(const dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    return d != NULL ? d->portico : NULL;
}

uint16_t dlgp_grupo(const dlg_portico_t *d) { return d != NULL ? d->ind_grupo : USHRT_MAX; }
uint16_t dlgp_ind_portico(const dlg_portico_t *d) { return d != NULL ? d->ind_port : USHRT_MAX; }

// To be called after an edit of vig_port. It only raises the flag and lights the button; writing
// is left to graba.
void dlgp_marca_guardar(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    d->guardar = CIERTO;
    habilita_imagen(dialogo, DLGP_GUARDAR, CIERTO);
}

// Marks the detailing as out of date. The caller should also call dlgp_marca_guardar, since
// dlgp_cierra_portico asserts that calcular is never set while guardar is clear. While this flag
// is up dlgp_pulsa_guardar refuses to save.
void dlgp_marca_calcular(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    d->calcular = CIERTO;
    habilita_imagen(dialogo, DLGP_CALCULAR, CIERTO);
}

BOOL dlgp_calcular(const dlg_portico_t *d) { return d != NULL && d->calcular; }

void dlgp_mensaje(qdlog dialogo, const char *t)
{
    qitem it = item(dialogo, DLGP_MENSAJE);
    if (it != NULL) dlg_SetTextoItem(dialogo, it, t != NULL ? t : "");
}

void dlgp_mensaje_defecto(qdlog dialogo) { dlgp_mensaje(dialogo, msg_texto(CATALOGO_ENTPIL2, TXT_MENSAJE_DEFECTO)); }

// The group indexes the outer array directly, while the frame counts from 1: group 2, frame 1
// reads element 0 of entry 2. FALSO means no count is known, not that the count is wrong. num may
// be NULL when the caller just wants to know whether there is one.
BOOL dlgp_tramos_esperados(const dlg_portico_t *d, uint16_t grupo, uint16_t portico, uint16_t *num)
{
    if (d == NULL || d->porticos_grupo == NULL || portico < 1) return FALSO;
    // Out of the caller's arrays: no expected count.
    if (grupo >= arr_GetNumElementos(d->porticos_grupo)) return FALSO;
    const array_t *g = (const array_t *)arr_GetPuntero(d->porticos_grupo, grupo);
    if (g == NULL || portico - 1u >= arr_GetNumElementos(g)) return FALSO;
    if (num != NULL) *num = arr_GetUShort(g, portico - 1u);
    return CIERTO;
}

/* ---------------------------------------------------------------- options */

int16_t dlgp_opcion(int16_t objeto, int16_t *accion)
{
    // Turns a pair of object and action into an option number. accion is read and may be
    // rewritten: lattices with acc_UNIR come back as acc_ANYADIR and opc_ADD_CEL. The caller
    // compares it with what it asked for to learn of the fallback. -1 means no option, either for
    // acc_VACIA or for values out of range.
    ASERTO(accion != NULL);
    if (accion == NULL) return -1;
    ASERTO_TEXTO(objeto >= 0 && objeto < NUM_OBJETOS, "objeto >= 0 && objeto < NUM_OBJETOS");
    ASERTO_TEXTO(*accion >= acc_VACIA && *accion < NUM_ACCIONES, "accion >= acc_VACIA && accion < NUM_ACCIONES");
    if (objeto < 0 || objeto >= NUM_OBJETOS || *accion < acc_VACIA || *accion >= NUM_ACCIONES) return -1;
    // These actions do not depend on the object and leave before the table, which has columns for
    // the six editing actions only.
    switch (*accion) {
    case acc_VACIA: return -1;
    case acc_AREAS: return opc_INF_ARM;
    case acc_FLECHA: return opc_FLECHA;
    case acc_PRETENSADO: return opc_MOD_PRET;
    default: break;
    }
    // The pairs without an option of their own fall back to add.
    if ((objeto == obj_CELOSIAS && (*accion == acc_UNIR || *accion == acc_DIVIDIR || *accion == acc_IGUALAR)) ||
        ((objeto == obj_MACIZADOS || objeto == obj_ESTRIBOS) && *accion == acc_IGUALAR))
        *accion = acc_ANYADIR;
    // The column is the value of the action itself, so the order of the columns is tied to the
    // numbering of the acc_ constants. The -1 entries are pairs that the fallback above has
    // already turned into add.
    static const int16_t tabla[NUM_OBJETOS][6] = {
        // add, delete, equalise, join, divide, modify
        {opc_ADD_ARM, opc_BORRAR_ARM, opc_IGUAL_ARM, opc_UNIR_ARM, opc_DIV_ARM, opc_MOD_ARM},
        {opc_ADD_EST, opc_BORRAR_EST, opc_IGUAL_EST, opc_UNIR_EST, opc_DIV_EST, opc_MOD_EST},
        {opc_ADD_CEL, opc_BORRAR_CEL, -1, -1, -1, opc_MOD_CEL},
        {opc_ADD_MAC, opc_BORRAR_MAC, -1, opc_UNIR_MAC, opc_DIV_MAC, opc_MOD_MAC},
    };
    const int16_t o = tabla[objeto][*accion];
    if (o < 0) ERROR_INTERNO();
    return o;
}

// Changes the marks, the enabled buttons and the two fields of the record, but starts no option;
// dlgp_cambia_opcion does that. Called with the pair already in force, it marks the same buttons
// again and changes nothing else.
void dlgp_marca_objeto_accion(qdlog dialogo, dlg_portico_t *d, int16_t objeto, int16_t accion)
{
    ASERTO_PUNTERO(d);
    ASERTO_TEXTO(objeto >= 0 && objeto < NUM_OBJETOS, "objeto >= 0 && objeto < NUM_OBJETOS");
    ASERTO_TEXTO(accion >= acc_VACIA && accion < NUM_ACCIONES, "accion >= acc_VACIA && accion < NUM_ACCIONES");
    if (d == NULL || objeto < 0 || objeto >= NUM_OBJETOS || accion < acc_VACIA || accion >= NUM_ACCIONES) return;
    if (objeto != d->objeto) {
        // The old mark is removed while d->objeto still holds the old object, because the button's
        // number is worked out from that field.
        marca(dialogo, (int16_t)(DLGP_PRIMER_OBJETO + d->objeto), FALSO);
        d->objeto = objeto;
    }
    marca(dialogo, (int16_t)(DLGP_PRIMER_OBJETO + objeto), CIERTO);
    if (accion != d->accion) {
        if (d->accion != acc_VACIA) marca(dialogo, item_de_accion(d->accion), FALSO);
        d->accion = accion;
    }
    if (accion != acc_VACIA) marca(dialogo, item_de_accion(accion), CIERTO);
    // Lattices cannot be joined or divided, and equalise is offered for bars alone. An action
    // already chosen is not cancelled here when its button goes dark; the fallback in dlgp_opcion
    // deals with it.
    habilita_imagen(dialogo, item_de_accion(acc_UNIR), objeto != obj_CELOSIAS);
    habilita_imagen(dialogo, item_de_accion(acc_DIVIDIR), objeto != obj_CELOSIAS);
    habilita_imagen(dialogo, item_de_accion(acc_IGUALAR), objeto == obj_BARRAS);
}

// The single way to change the tool in use: it marks the buttons, resolves the option and hands it
// to the zone. acc_VACIA ends the current option, and dlgp_cambia_portico and
// dlgp_recalcula_portico use that to stop the tool around a change of frame and start it again
// afterwards.
void dlgp_cambia_opcion(qdlog dialogo, dlg_portico_t *d, int16_t objeto, int16_t accion)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    dlgp_marca_objeto_accion(dialogo, d, objeto, accion);
    // A copy, because dlgp_opcion may rewrite it. The difference between a and accion is the sign
    // that the fallback was taken.
    int16_t a = accion;
    const int16_t opcion = dlgp_opcion(objeto, &a);
    if (a != accion) {
        // the fallback: the add button takes the mark
        marca(dialogo, item_de_accion(accion), FALSO);
        marca(dialogo, item_de_accion(acc_ANYADIR), CIERTO);
        d->accion = a;
    }
    // Without a working zone the choice is still recorded and marked, but no option is started.
    qitem z = zona(dialogo);
    if (z == NULL || itm_Datos(z) == NULL) return;
    if (opcion < 0) {
        itm_TerminaOpcion(z);
        return;
    }
    const int16_t r = itm_ActivaOpcion(z, opcion);
    ASERTO_TEXTO(r != 0, "cambio_opcion");
}

// Lights the lattice, solid zone and prestressing buttons when at least one span in view is of a
// type that has them. It must be called again when the frame, the span or the one-span mode
// changes, since each alters the set of spans looked at.
void dlgp_habilita_objetos(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->vig_port == NULL) return;
    BOOL celosia = FALSO, macizado = FALSO, pretensado = FALSO;
    for (uint16_t i = 0; i < d->vig_port->numVigas; i++) {
        // In one-span mode the other spans are skipped. i counts from 0 and ind_tramo from 1, so
        // with ind_tramo 3 just i = 2 is examined.
        if (d->mostrar_tramo && i + 1u != d->ind_tramo) continue;
        const uint16_t t = d->vig_port->tramo[i].tipoVigaEx;
        celosia = celosia || t == vig_CELOSIA;
        macizado = macizado || vig_es_tipo_tramo_macizable(t);
        pretensado = pretensado || t == vig_PRETENSADA;
    }
    habilita_imagen(dialogo, DLGP_PRIMER_OBJETO + obj_CELOSIAS, celosia);
    habilita_imagen(dialogo, DLGP_PRIMER_OBJETO + obj_MACIZADOS, macizado);
    habilita_imagen(dialogo, item_de_accion(acc_PRETENSADO), pretensado);
}

/* ---------------------------------------------------------------- the options' receivers */

// An option of a piece not built: its prompt and the box.
struct dlgp_opcion_t {
    int16_t opcion;
};

static void opcion_no_disponible(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    // The receiver is not given its dialog, so the current one is used for the prompt.
    qdlog d = dlg_GetDlogPtr();
    dgen_t *g = (dgen_t *)datos;
    const dlgp_opcion_t *o = g != NULL ? (const dlgp_opcion_t *)dgen_datos(g, TIPO_OPCION) : NULL;
    // The prompt: the help text of the option's action button.
    static const int16_t acciones[NUM_OPCIONES] = {acc_ANYADIR, acc_BORRAR, acc_IGUALAR, acc_MODIFICAR, acc_UNIR,
                                                  acc_DIVIDIR, acc_ANYADIR, acc_BORRAR, acc_IGUALAR, acc_MODIFICAR,
                                                  acc_UNIR,    acc_DIVIDIR, acc_ANYADIR, acc_BORRAR, acc_MODIFICAR,
                                                  acc_UNIR,    acc_DIVIDIR, acc_ANYADIR, acc_BORRAR, acc_MODIFICAR,
                                                  acc_AREAS,   acc_FLECHA,  acc_PRETENSADO};
    // From the option to its action, from the action to its button, and from the button to the
    // help text. The array that precedes is indexed by option number, so it follows the order of
    // the opc_ constants.
    if (o != NULL && o->opcion >= 0 && o->opcion < NUM_OPCIONES) {
        const int16_t id = item_de_accion(acciones[o->opcion]);
        for (const hlp_par_t &a : s_ayudas)
            if (a.id == id) dlgp_mensaje(d, texto((uint16_t)a.numTexto));
    }
    di_DlogError("%s", 0, texto(TXT_NO_DISPONIBLE));
}

// Its clicks change nothing.
static void sin_seleccion(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *) {}

// Frees the record inside the wrapper first and the wrapper after it, since the record can be
// reached only through the wrapper.
static void libera_opcion(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    dlgp_opcion_t *o = (dlgp_opcion_t *)dgen_datos(g, TIPO_OPCION);
    if (o != NULL) mem_free(o);
    dgen_libera(&g);
    *datos = NULL;
}

// Builds a receiver that just shows the notice. The small record with the option number belongs to
// the receiver, which gets libera_opcion to free it.
static rcpOpc *opcion_pendiente(int16_t n, BOOL linea)
{
    dlgp_opcion_t *o = (dlgp_opcion_t *)mem_calloc(1, sizeof *o);
    o->opcion = n;
    dgen_t *g = dgen_crea(o, TIPO_OPCION);
    if (linea)
        return rcplinea_Crear(n, g, opcion_no_disponible, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                              libera_opcion);
    return rcpselec_Crear(n, g, opcion_no_disponible, NULL, sin_seleccion, NULL, NULL, NULL, NULL, libera_opcion);
}

rcpOpc **dlgp_crea_menu_opciones(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    // The receivers' kinds: line for add, equalise and modify bars, join
    // bars, modify and join stirrups; selection for the others.
    static const BOOL linea[NUM_OPCIONES] = {CIERTO, FALSO, CIERTO, CIERTO, CIERTO, FALSO, FALSO, FALSO,
                                             FALSO,  CIERTO, CIERTO, FALSO, FALSO, FALSO, FALSO, FALSO,
                                             FALSO,  FALSO, FALSO, FALSO, FALSO, FALSO, FALSO};
    // One entry more than there are options: calloc leaves the last one NULL, which closes the
    // list. The array itself is the caller's to free; port_dialogo_portico does so once the zone
    // has been made.
    rcpOpc **menu = (rcpOpc **)mem_calloc(NUM_OPCIONES + 1, sizeof *menu);
    for (int16_t i = 0; i < NUM_OPCIONES; i++)
        menu[i] = i == opc_MOD_ARM   ? opmoda_Crear(i, dialogo)
                  : i == opc_ADD_ARM ? opadda_Crear(i, dialogo)
                  : i == opc_IGUAL_ARM ? opigua_Crear(i, d)
                  : i == opc_UNIR_ARM ? opunia_Crear(i, d)
                  : i == opc_BORRAR_ARM ? opbora_Crear(i, d)
                  : i == opc_DIV_ARM ? opdiva_Crear(i, d)
                  : i == opc_MOD_EST ? opmode_Crear(i, d)
                  : i == opc_ADD_EST || i == opc_BORRAR_EST || i == opc_IGUAL_EST ? opsele_Crear(i, d)
                  : i == opc_DIV_EST ? opdive_Crear(i, d)
                  : i == opc_UNIR_EST ? opunie_Crear(i, d)
                  : i == opc_ADD_MAC || i == opc_UNIR_MAC || i == opc_DIV_MAC ? opselm_Crear(i, d)
                  : i == opc_BORRAR_MAC || i == opc_MOD_MAC ? opmaciz_Crear(i, d)
                  : i == opc_ADD_CEL || i == opc_BORRAR_CEL || i == opc_MOD_CEL ? opselcel_Crear(i, d)
                  : i == opc_INF_ARM || i == opc_FLECHA ? oparfle_Crear(i, d)
                  : i == opc_MOD_PRET ? opmodp_Crear(i, d, d->func_edita_pretensado)
                                     : opcion_pendiente(i, linea[i]);
    return menu;
}

/* ---------------------------------------------------------------- loading and releasing */

static BOOL cimentacion(const dlg_portico_t *d) { return d->vig_port != NULL && d->vig_port->esCimentacion; }

// Picks the foundation covers or the ordinary ones according to vig_port. The frame has to be in
// the record before this is called; with none loaded the ordinary covers are returned.
static void recubrimientos(const dlg_portico_t *d, double *lat, double *sup, double *inf)
{
    const struct opciones *o = d->opc_calc;
    const BOOL c = cimentacion(d);
    *lat = c ? o->recLat_cim : o->recLat;
    *sup = c ? o->recSup_cim : o->recSup;
    *inf = c ? o->recInf_cim : o->recInf;
}

// The span, column and trimmer records of the frame shown, with the cover set.
static BOOL crea_registros(dlg_portico_t *d)
{
    // The old records go first, so calling this again rebuilds them and does not add to them. On
    // FALSO the lists may be partly filled, and it is for the caller to drop or rebuild them.
    vacia_registros(d);
    double lat = 0, sup = 0, inf = 0;
    recubrimientos(d, &lat, &sup, &inf);
    // Spans come before columns and trimmers because the second call takes the finished span list
    // as input.
    if (!vig_tramos_de_portico(d->vig_port, d->tramos, lat, sup, inf, d->opc_calc->ultimos[1], d->obra)) return FALSO;
    return vig_pilares_brochales_de_portico(d->vig_port, d->tramos, d->pilares, d->brochales);
}

static void crea_alzado(dlg_portico_t *d)
{
    // d->portico stays NULL when no elevation is registered. The rest of the dialog allows for
    // that: dlgp_limites falls back on the axis and dlgp_dibuja draws nothing.
    d->portico = NULL;
    if (!s_hay_alzado || s_alzado.crea == NULL) return;
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    d->portico = s_alzado.crea(d->obra, d->vig_port, d->opciones_dibujo, d->ind_grupo, d->ind_port, errores);
    // What the elevation found in the stored frame (a stirrup set without
    // shapes, ...) is shown once, in one box; the frame is shown as built.
    std::string t;
    for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++) {
        const char *m = arr_GetCADENA(errores, i);
        if (m == NULL || *m == '\0') continue;
        if (!t.empty()) t += '\n';
        t += m;
    }
    if (!t.empty()) di_DlogError("%s", 0, t.c_str());
    arr_Destruir(errores);
}

// Brings arrows and numbers into line with the frame just loaded. An arrow is hidden when there is
// nothing on its side: with groups 1 to 4 and group 1 shown, the previous arrow is hidden and the
// next one visible. A number can be typed only when there is more than one to choose from.
static void navegacion(qdlog dialogo, dlg_portico_t *d)
{
    if (dialogo == NULL) return;
    uint16_t prim = 0, ult = 0;
    if (vig_primer_ultimo_grupo(&prim, &ult)) {
        ASERTO_TEXTO(prim <= d->ind_grupo && d->ind_grupo <= ult, "prim_grupo <= ind_grupo && ind_grupo <= ult_grupo");
        muestra(dialogo, DLGP_GRUPO_ANT, prim < d->ind_grupo);
        muestra(dialogo, DLGP_GRUPO_SIG, ult > d->ind_grupo);
        habilita(dialogo, DLGP_GRUPO, prim < ult);
    }
    pon_numero(dialogo, DLGP_GRUPO, d->ind_grupo);
    const uint16_t n = vig_num_porticos_grupo(d->ind_grupo);
    muestra(dialogo, DLGP_PORTICO_ANT, d->ind_port > 1);
    muestra(dialogo, DLGP_PORTICO_SIG, d->ind_port < n);
    habilita(dialogo, DLGP_PORTICO, n >= 2);
    pon_numero(dialogo, DLGP_PORTICO, d->ind_port);
    // Loading has just set ind_tramo to 1, so there is no previous span and the number is written
    // as 1 directly. Called at another moment these lines would not match the span shown.
    if (d->mostrar_tramo) {
        muestra(dialogo, DLGP_TRAMO_ANT, FALSO);
        muestra(dialogo, DLGP_TRAMO_SIG, d->vig_port->numVigas > 1);
        habilita(dialogo, DLGP_TRAMO, d->vig_port->numVigas >= 2);
        pon_numero(dialogo, DLGP_TRAMO, 1);
    }
}

// Loads a frame into an empty record: the previous one must have been released, or the call is
// refused. On FALSO the record is empty again and the caller decides what to show. dialogo may be
// NULL, as the item helpers and navegacion accept it.
BOOL dlgp_carga_portico(qdlog dialogo, dlg_portico_t *d, uint16_t grupo, uint16_t portico)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    ASERTO(d->vig_port == NULL && d->portico == NULL && arr_GetNumElementos(d->tramos) == 0);
    if (d->vig_port != NULL) return FALSO;
    // The frame file reports a frame it refuses; so does the check.
    struct portico *p = vig_lee_portico(grupo, portico);
    if (p == NULL) return FALSO;
    // Until the check passes the frame belongs to this function and is freed here. Once stored in
    // d->vig_port it is the record's, and a later failure frees it through suelta_portico.
    if (!vig_portico_consistente(p, grupo, portico)) {
        vig_libera_portico(p);
        return FALSO;
    }
    d->vig_port = p;
    d->ind_grupo = grupo;
    d->ind_port = portico;
    while (arr_GetNumElementos(d->tramos_pretensados) > 0) arr_BorrarUShort(d->tramos_pretensados, 0);
    // One mark at 0 for each span, in span order, so that dlgp_marca_tramo_pretensado and the
    // saving can index the list by span.
    for (uint16_t i = 0; i < p->numVigas; i++) arr_AnyadirUShort(d->tramos_pretensados, 0);
    // A frame whose working records cannot be made is not shown. suelta_portico also resets the
    // three numbers and the marks already set above.
    if (!crea_registros(d)) {
        suelta_portico(d);
        return FALSO;
    }
    uint16_t esperados = 0;
    // A span count different from the caller's is a warning, not a refusal: the frame is loaded
    // and shown all the same. With no count known there is no warning.
    const BOOL avisar = dlgp_tramos_esperados(d, grupo, portico, &esperados) && esperados != p->numVigas;
    crea_alzado(d);
    if (avisar) di_DlogError(texto(TXT_TRAMOS_DISTINTOS), 0, (unsigned)portico, (unsigned)grupo);
    d->guardar = d->calcular = FALSO;
    habilita_imagen(dialogo, DLGP_CALCULAR, FALSO);
    habilita_imagen(dialogo, DLGP_GUARDAR, FALSO);
    d->ind_tramo = 1;
    navegacion(dialogo, d);
    dlgp_habilita_objetos(dialogo, d);
    return CIERTO;
}

// Writes the frame and saves the file, then hands the deflections and the
// edited prestressed spans to the caller.  FALSO (reported) when the frame
// file was not written: nothing handed, guardar kept.
static BOOL graba(qdlog dialogo, dlg_portico_t *d)
{
    // The file is saved only if the frame was written into it. Either failure leaves by the same
    // message, before the callbacks run, so the caller's data do not get ahead of the frame file.
    if (!vig_graba_portico(d->vig_port, d->ind_grupo, d->ind_port) || !vig_guarda_fichero_porticos()) {
        di_DlogError(texto(TXT_NO_GRABADO), 0, (unsigned)d->ind_port, (unsigned)d->ind_grupo);
        return FALSO;
    }
    if (d->func_graba_flecha_viga != NULL)
        dlgp_graba_flechas(d->vig_port, d->ind_grupo, d->ind_port, d->obra, d->func_graba_flecha_viga);
    if (d->func_graba_tramo_pretensado != NULL)
        dlgp_graba_tramos_pretensados(d->vig_port, d->ind_grupo, d->ind_port, d->obra, d->tramos_pretensados,
                                      d->func_graba_tramo_pretensado);
    // Cleared last, after the file and the callbacks. The prestressed marks are not cleared: they
    // last as long as the frame is loaded, so a second save hands the same spans over again.
    d->guardar = FALSO;
    habilita_imagen(dialogo, DLGP_GUARDAR, FALSO);
    return CIERTO;
}

// FALSO means that the frame stays loaded, because the user chose to stay or because the save
// failed; callers must then give up what they were about to do. CIERTO means it has been released,
// or that there was none.
BOOL dlgp_cierra_portico(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO(d != NULL && d->vig_port != NULL);
    if (d == NULL || d->vig_port == NULL) return CIERTO;
    if (d->guardar) {
        // With a recalculation pending the frame cannot be saved, so the question is whether to
        // leave and lose the changes. Any answer but 1 stays.
        if (d->calcular) {
            if (di_DlogSiNo(texto(TXT_SIN_GRABAR)) != 1) return FALSO;
        } else if (di_DlogSiNo(texto(TXT_GRABAR)) == 1) {
            // Answering yes and failing to write keeps the frame and its changes. Answering no
            // goes on to release it unsaved.
            if (!graba(dialogo, d)) return FALSO;
        }
    } else {
        ASERTO_TEXTO(d->calcular == FALSO, "dlgp->calcular == FALSO");
    }
    suelta_portico(d);
    return CIERTO;
}

static void carga_o_repone(qdlog dialogo, dlg_portico_t *d, uint16_t grupo, uint16_t portico)
{
    // A frame refused on navigation: the one shown comes back.
    const uint16_t g0 = d->ind_grupo, p0 = d->ind_port;
    // The user may refuse to leave, and then nothing is loaded. Past this point the old frame is
    // gone, which is why its numbers were copied first.
    if (!dlgp_cierra_portico(dialogo, d)) return;
    if (!dlgp_carga_portico(dialogo, d, grupo, portico)) dlgp_carga_portico(dialogo, d, g0, p0);
    dlgp_redibuja(dialogo);
}

// Group and frame are the numbers to go to; asking for the current pair does nothing. The order is
// to stop the tool, test the new frame, swap, and start the tool again. The tool and the default
// message come back on all outcomes, including a frame that cannot be read and a user who decides
// to stay.
void dlgp_cambia_portico(qdlog dialogo, dlg_portico_t *d, uint16_t grupo, uint16_t portico)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || (grupo == d->ind_grupo && portico == d->ind_port)) return;
    const int16_t accion = d->accion;
    dlgp_mensaje(dialogo, texto(TXT_CAMBIANDO));
    // The option is ended before the swap because closing the frame frees the records and the
    // elevation that it may be working on.
    dlgp_cambia_opcion(dialogo, d, d->objeto, acc_VACIA);
    // A damaged frame keeps the one shown: it is read before the release.
    struct portico *prueba = vig_lee_portico(grupo, portico);
    const BOOL legible = prueba != NULL && vig_portico_consistente(prueba, grupo, portico);
    // This reading is just a test and is thrown away; dlgp_carga_portico reads the frame again
    // after the old one has been closed.
    if (prueba != NULL) vig_libera_portico(prueba);
    if (legible) carga_o_repone(dialogo, d, grupo, portico);
    dlgp_cambia_opcion(dialogo, d, d->objeto, accion);
    dlgp_mensaje_defecto(dialogo);
}

// tramo counts from 1. No data are loaded: the span number selects which part of the elevation
// dlgp_limites frames in one-span mode, and which type decides the buttons.
void dlgp_cambia_tramo(qdlog dialogo, dlg_portico_t *d, uint16_t tramo)
{
    ASERTO(d != NULL && d->vig_port != NULL);
    if (d == NULL || d->vig_port == NULL || tramo == d->ind_tramo) return;
    ASERTO(tramo >= 1 && tramo <= d->vig_port->numVigas);
    if (tramo < 1 || tramo > d->vig_port->numVigas) return;
    d->ind_tramo = tramo;
    muestra(dialogo, DLGP_TRAMO_ANT, tramo > 1);
    muestra(dialogo, DLGP_TRAMO_SIG, tramo < d->vig_port->numVigas);
    pon_numero(dialogo, DLGP_TRAMO, tramo);
    dlgp_habilita_objetos(dialogo, d);
    dlgp_redibuja(dialogo);
}

/* ---------------------------------------------------------------- saving */

void dlgp_graba_flechas(const struct portico *p, uint16_t grupo, uint16_t num_portico, const struct obra_t *obra,
                        port_graba_flecha_viga_t func)
{
    // Collects three parallel arrays with one value per span and hands them over in a single call.
    ASERTO(p != NULL && func != NULL);
    if (p == NULL || func == NULL || p->numVigas == 0) return;
    double *v1 = (double *)mem_calloc(p->numVigas, sizeof(double));
    double *v2 = (double *)mem_calloc(p->numVigas, sizeof(double));
    double *v3 = (double *)mem_calloc(p->numVigas, sizeof(double));
    for (uint16_t i = 0; i < p->numVigas; i++) {
        const struct tramo *t = &p->tramo[i];
        ASERTO(t->calculado);
        double f2 = 0;
        // Both deflections are multiplied by 100 on the way out, so 0.012 is handed over as 1.2.
        // The length in v3 goes as stored.
        v1[i] = vig_flechas_tramo(t, &f2) * 100;
        v2[i] = f2 * 100;
        v3[i] = t->longitudes[0];   // the span's deflection length
    }
    func(obra, grupo, num_portico, p->numVigas, v1, v2, v3);
    // The arrays last only for the call: a receiver that wants the values later has to copy them.
    mem_free(v1);
    mem_free(v2);
    mem_free(v3);
}

void dlgp_graba_tramos_pretensados(const struct portico *p, uint16_t grupo, uint16_t num_portico,
                                   const struct obra_t *obra, const array_t *marcas,
                                   port_graba_tramo_pretensado_t func)
{
    ASERTO(p != NULL && func != NULL && marcas != NULL);
    if (p == NULL || func == NULL || marcas == NULL) return;
    ASERTO(arr_GetNumElementos(marcas) == p->numVigas);
    // Bounded by both the spans and the marks, so a list of another length cannot be read past its
    // end. The receiver is called once per marked span.
    for (uint16_t i = 0; i < p->numVigas && i < arr_GetNumElementos(marcas); i++) {
        if (arr_GetUShort(marcas, i) == 0) continue;
        const struct tramo *t = &p->tramo[i];
        ASERTO_TEXTO(t->tipoVigaEx == vig_PRETENSADA, "vig_tramo->tipoVigaEx == vig_PRETENSADA");
        ASERTO_TEXTO(t->numTaconesPretensados == 1, "vig_tramo->numTaconesPretensados == 1");
        // A marked span that is not prestressed, or has not exactly one prestressed piece, is
        // skipped and the others are still handed over.
        if (t->tipoVigaEx != vig_PRETENSADA || t->numTaconesPretensados != 1 || t->taconPretensado == NULL) continue;
        // The span number given out counts from 1: mark 2 of the list is reported as span 3.
        func(obra, grupo, num_portico, (uint16_t)(i + 1), (int16_t)t->taconPretensado[0].familia,
             (int16_t)t->taconPretensado[0].tipo);
    }
}

// Saves on request without asking. A pending recalculation blocks it with a message, because the
// stored detailing would not match the edited data; the user has to recalculate first.
BOOL dlgp_pulsa_guardar(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO(d != NULL && d->guardar);
    if (d == NULL || !d->guardar || d->vig_port == NULL) return FALSO;
    if (d->calcular) {
        di_DlogError("%s", 0, texto(TXT_CALCULAR_ANTES));
        return FALSO;
    }
    return graba(dialogo, d);
}

// Rebuilds the working record of one span after its data in vig_port changed, leaving those of the
// other spans in place. tramo counts from 0 here, unlike in dlgp_cambia_tramo.
void dlgp_rehace_tramo(dlg_portico_t *d, uint16_t tramo)
{
    ASERTO(d != NULL && d->vig_port != NULL && tramo < arr_GetNumElementos(d->tramos));
    if (d == NULL || d->vig_port == NULL || tramo >= arr_GetNumElementos(d->tramos)) return;
    // The span records are made together: the span's comes from a new list.
    array_t *nuevos = arr_CrearPunteros();
    double lat = 0, sup = 0, inf = 0;
    recubrimientos(d, &lat, &sup, &inf);
    if (vig_tramos_de_portico(d->vig_port, nuevos, lat, sup, inf, d->opc_calc->ultimos[1], d->obra) &&
        tramo < arr_GetNumElementos(nuevos)) {
        // The old record is freed only once its replacement exists; if the new list fails the old
        // one stays. Pointers to the old record held elsewhere are no longer good after this.
        tr_libera_tramo((struct tr_tramo_t *)arr_GetPuntero(d->tramos, tramo));
        arr_SetPuntero(d->tramos, tramo, arr_GetPuntero(nuevos, tramo));
        // Ownership has moved to d->tramos. The NULL keeps the loop below from freeing the record
        // that was just installed.
        arr_SetPuntero(nuevos, tramo, NULL);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevos); i++)
        if (arr_GetPuntero(nuevos, i) != NULL) {
            tr_libera_tramo((struct tr_tramo_t *)arr_GetPuntero(nuevos, i));
            arr_SetPuntero(nuevos, i, NULL);   // a pointer array is freed empty
        }
    arr_Destruir(nuevos);
}

// tramo counts from 0. The mark says that the span's prestressing was edited, and graba hands the
// marked spans to the caller after the file is saved.
void dlgp_marca_tramo_pretensado(dlg_portico_t *d, uint16_t tramo)
{
    ASERTO(d != NULL && tramo < arr_GetNumElementos(d->tramos_pretensados));
    if (d != NULL && tramo < arr_GetNumElementos(d->tramos_pretensados)) arr_SetUShort(d->tramos_pretensados, tramo, 1);
}

/* ---------------------------------------------------------------- recalculation */

static void muestra_errores(const dlg_portico_t *d, const array_t *errores)
{
    // No errors, no box. The list is only read here and its owner frees it.
    if (arr_GetNumElementos(errores) == 0) return;
    ASERTO_TEXTO(d->obra->nombre != NULL, "(dlgp->obra->nombre) != NULL");
    array_t *lineas = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++) {
        const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(errores, i);
        char *t = errvig_texto(e->codigo, (int)e->valor);
        // The stored index counts from 0 and is shown from 1, so index 0 reads as 1. The text is
        // copied into the string, which allows freeing t straight after.
        const std::string linea = std::string(texto(TXT_ERROR_EN)) + " " + std::to_string(e->indice + 1) + ". " +
                                  (t != NULL ? t : "");
        if (t != NULL) cad_libera(t);
        arr_AnyadirCADENA(lineas, linea.c_str());
    }
    char *fichero = opath_fichero_res(d->obra->nombre != NULL ? d->obra->nombre : "", "ERRVIGAS.TXT");
    di_DlogListaTextos(texto(TXT_TITULO_ERRORES), texto(TXT_CABECERA_ERRORES), lineas, fichero);
    cad_libera(fichero);
    arr_Destruir(lineas);
}

// The frame detailed again from its working records; NULL when a record
// cannot be made or the builder gives none.
static struct portico *detalla(dlg_portico_t *d, array_t *errores, int16_t valor_barras, int16_t anclaje)
{
    // Turns the stored frame into separate lists of vertices, stirrups, lattices and bars, fills
    // the builder's input with them and the options, and returns a new frame owned by the caller.
    // vig_port is left as it was, but the span, column and trimmer records of d are rebuilt on the
    // way, even when the result is NULL.
    const struct portico *p = d->vig_port;
    const struct opciones *o = d->opc_calc;
    const BOOL cim = p->esCimentacion;
    double lat = 0, sup = 0, inf = 0;
    recubrimientos(d, &lat, &sup, &inf);
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *estribos = arr_CrearPunteros(), *celosias = arr_CrearPunteros();
    array_t *l[6];
    for (array_t *&x : l) x = arr_CrearPunteros();
    struct portico *nuevo = NULL;
    vig_vertices_de_portico(p, vertices);
    // The order of the chain matters: lattices and bars take the span records that crea_registros
    // makes, and bars also take the stirrup list. The first failure stops it and nuevo stays NULL.
    if (crea_registros(d) && vig_estribos_de_portico(p, estribos) &&
        vig_celosias_de_portico(p, d->tramos, lat, sup, inf, o->sepHorMin, o->sepVerMin, celosias, errores) &&
        (p->barras == NULL ||
         vig_barras_de_portico(p, l[0], l[1], l[2], l[3], l[4], l[5], d->tramos, d->pilares, d->brochales, estribos,
                               o->recLat, o->recLat_cim, o->indHormigon, o->indHormigon_cim, o->acciones_dinamicas))) {
        // Set to zero first, then filled with pointers to lists and names that e does not own. It
        // is valid only while those lists live, that is, until the clean-up below.
        struct vig_entradas_portico_t e = {};
        e.obra = d->obra;
        e.numNombres = p->numNombres;
        e.nombres = (const char *const *)p->nombre;
        e.vertices = vertices;
        e.tramos = d->tramos;
        e.brochales = d->brochales;
        e.pilares = d->pilares;
        e.celosias_previas = celosias;
        e.estribos_previos = estribos;
        e.positivos = l[0];
        e.montaje = l[1];
        e.montaje_alas = l[2];
        e.negativos = l[3];
        e.piel = l[4];
        e.grampos = l[5];
        e.DiamMaxVib = o->DiamMaxVib;
        // Placement, concrete and mechanical covers follow the foundation flag, like the covers
        // from recubrimientos. A new option with two variants should be chosen by cim in the same
        // way.
        e.valor_colocacion = cim ? o->dist_grampos_cim : o->dist_grampos;
        e.recLat = lat;
        e.recSup = sup;
        e.recInf = inf;
        e.sepHorMin = o->sepHorMin;
        e.sepVerMin = o->sepVerMin;
        e.esCimentacion = cim;
        e.valor_barras = valor_barras;
        e.diams_anclaje = anclaje;
        const double valores[6] = {IB_PATA_REQUERIDA, 0, 0, IB_PATA_REQUERIDA, 0, 0};
        for (int i = 0; i < 6; i++) e.valores_obra[i] = valores[i];
        // Filled from index 1 to 9; index 0 keeps the zero of the initialisation. The indices are
        // fixed positions for the builder, so the order is not free.
        e.opciones_flecha[1] = o->CoefFluePP;
        e.opciones_flecha[2] = o->CoefFlueSCU;
        e.opciones_flecha[3] = o->secEqCelosia;
        e.opciones_flecha[4] = cim ? o->fck_cim : o->fck;
        e.opciones_flecha[5] = cim ? o->Ec_cim : o->Ec;
        e.opciones_flecha[6] = cim ? o->recMecSup_cim : o->recMecSup;
        e.opciones_flecha[7] = cim ? o->recMecInf_cim : o->recMecInf;
        e.opciones_flecha[8] = o->ultimos[0];
        e.opciones_flecha[9] = o->ultimos[1];
        e.LongMaxBarras = o->LongMaxBarras;
        e.posFicheroFlechas = p->posFicheroFlechas;
        // Deflections are calculated only if the deflection file is open at this moment.
        e.calcular_flechas = flj_abierto();
        e.valor_union = o->modo_union_barras;
        e.errores = errores;
        nuevo = vig_crea_portico(&e);
    }
    // The lists are freed whether or not a frame was built, so the new frame must not point into
    // them. The first five hold bars and the sixth holds another type with its own release
    // function.
    for (int k = 0; k < 5; k++) arr_DestruirPunteros(l[k], bar_libera);
    arr_DestruirPunteros(l[5], gra_libera);
    arr_Destruir(vertices);
    arr_DestruirPunteros(estribos, est_libera);
    arr_DestruirPunteros(celosias, cel_libera);
    return nuevo;
}

// The new frame is built completely before the old one is touched, so a failure leaves the frame,
// its marks and its elevation as they were. On success the result is in memory only: calcular is
// cleared and guardar raised, and the user still has to save.
BOOL dlgp_recalcula_portico(qdlog dialogo, dlg_portico_t *d, int16_t valor_barras, int16_t anclaje)
{
    ASERTO(d != NULL && d->vig_port != NULL && d->calcular);
    if (d == NULL || d->vig_port == NULL || !d->calcular) return FALSO;
    array_t *errores = arr_CrearPunteros();
    struct portico *nuevo = detalla(d, errores, valor_barras, anclaje);
    // Shown for both outcomes, since the builder may give a frame and still report errors about
    // it. The list is freed before the outcome is looked at.
    muestra_errores(d, errores);
    arr_DestruirPunteros(errores, err_libera);
    if (nuevo == NULL) {
        // The frame and its marks stay; its working records again.
        crea_registros(d);
        return FALSO;
    }
    const int16_t accion = d->accion;
    // The tool stops before the frame and the elevation are replaced, and is started again with
    // the same action once the new ones are in place.
    dlgp_cambia_opcion(dialogo, d, d->objeto, acc_VACIA);
    if (d->portico != NULL && s_hay_alzado && s_alzado.libera != NULL) s_alzado.libera(d->portico);
    d->portico = NULL;
    vig_libera_portico(d->vig_port);
    // The numbers of group, frame and span are kept, so the view stays on the same span. The
    // records are then made again, because those left by detalla describe the old frame.
    d->vig_port = nuevo;
    crea_registros(d);
    crea_alzado(d);
    d->calcular = FALSO;
    d->guardar = CIERTO;
    habilita_imagen(dialogo, DLGP_CALCULAR, FALSO);
    habilita_imagen(dialogo, DLGP_GUARDAR, CIERTO);
    dlgp_cambia_opcion(dialogo, d, d->objeto, accion);
    dlgp_redibuja(dialogo);
    return CIERTO;
}

void dlgp_pulsa_calcular(qdlog dialogo)
{
    dlg_portico_t *d = dlgp_de_dialogo(dialogo);
    ASERTO(d != NULL && d->calcular);
    if (d == NULL || !d->calcular) return;
    dlgp_recalcula_portico(dialogo, d, 3, dlgp_long_anclaje_estribos());
}

int16_t dlgp_long_anclaje_estribos(void)
{
    opciones_dibujo_vigas od;
    opd_valores_defecto(&od);
    // Order matters: the general defaults first, then this default over theirs, and the
    // installation's archive last so that its value wins when the file exists.
    od.op_archivo_81 = LONG_ANCLAJE_ESTRIBOS;
    // Without the installation's archive the drawing options keep their defaults.
    if (vdir_existe_fichero(B2C_FICHERO_AREA)) opd_lee(&od);
    ASERTO_TEXTO(od.op_archivo_81 >= 1, "opcPlano.longAnclajeEstribos >= 1");
    // The result is at least 1 whatever the archive holds; a stored 0 gives 1.
    return od.op_archivo_81 >= 1 ? od.op_archivo_81 : 1;
}

/* ---------------------------------------------------------------- navigation */

void dlgp_portico_anterior(qdlog dialogo, dlg_portico_t *d)
{
    // The previous arrow is hidden on frame 1, so getting here from there is treated as an
    // internal error, with an assertion and no message to the user.
    ASERTO(d != NULL && d->ind_port > 1 && d->ind_port != USHRT_MAX);
    if (d == NULL || d->ind_port <= 1 || d->ind_port == USHRT_MAX) return;
    dlgp_cambia_portico(dialogo, d, d->ind_grupo, (uint16_t)(d->ind_port - 1));
}

void dlgp_portico_siguiente(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->ind_port == USHRT_MAX) return;
    // The count is asked for at each press instead of being kept, so it follows the frame file.
    const uint16_t n = vig_num_porticos_grupo(d->ind_grupo);
    ASERTO(n > 1 && d->ind_port < n);
    if (n <= 1 || d->ind_port >= n) return;
    dlgp_cambia_portico(dialogo, d, d->ind_grupo, (uint16_t)(d->ind_port + 1));
}

void dlgp_grupo_anterior(qdlog dialogo, dlg_portico_t *d)
{
    // The number comes from vig_grupo_anterior, not from subtracting 1, and the move lands on the
    // first frame of that group. Having no such group is an internal error.
    ASERTO_PUNTERO(d);
    uint16_t g = USHRT_MAX;
    if (d == NULL || !vig_grupo_anterior(d->ind_grupo, &g)) {
        ERROR_INTERNO();
        return;
    }
    dlgp_cambia_portico(dialogo, d, g, 1);
}

void dlgp_grupo_siguiente(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO_PUNTERO(d);
    uint16_t g = USHRT_MAX;
    if (d == NULL || !vig_grupo_siguiente(d->ind_grupo, &g)) {
        ERROR_INTERNO();
        return;
    }
    dlgp_cambia_portico(dialogo, d, g, 1);
}

void dlgp_tramo_anterior(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO(d != NULL && d->vig_port != NULL);
    if (d == NULL || d->vig_port == NULL) return;
    // Unlike the frame functions, reaching the end here gives the user a message. The next-span
    // function does the same at the last span.
    if (d->ind_tramo < 2) {
        di_DlogError("%s", 0, texto(TXT_ULTIMO_TRAMO));
        return;
    }
    dlgp_cambia_tramo(dialogo, d, (uint16_t)(d->ind_tramo - 1));
}

void dlgp_tramo_siguiente(qdlog dialogo, dlg_portico_t *d)
{
    ASERTO(d != NULL && d->vig_port != NULL);
    if (d == NULL || d->vig_port == NULL) return;
    if (d->ind_tramo >= d->vig_port->numVigas) {
        di_DlogError("%s", 0, texto(TXT_ULTIMO_TRAMO));
        return;
    }
    dlgp_cambia_tramo(dialogo, d, (uint16_t)(d->ind_tramo + 1));
}

/* ---------------------------------------------------------------- the zone */

dlg_portico_t *dlgp_de_dialogo(qdlog dialogo)
{
    // Other dialogs may be passed in, so the number is checked before looking for the zone. NULL
    // is also the answer while the zone has no data yet, which makes dlgp_evento ignore events
    // during start-up.
    if (dialogo == NULL || dialogo->id != DLGP_DIALOGO) return NULL;
    qitem z = zona(dialogo);
    if (z == NULL || itm_Datos(z) == NULL) return NULL;
    dgen_t *g = (dgen_t *)itm_DatosDibujo(z);
    return g != NULL ? (dlg_portico_t *)dgen_datos(g, TIPO_DLGP) : NULL;
}

static dlg_portico_t *de_zona(void *datos)
{
    dgen_t *g = (dgen_t *)datos;
    return g != NULL ? (dlg_portico_t *)dgen_datos(g, TIPO_DLGP) : NULL;
}

static int16_t dlgp_limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    dlg_portico_t *d = de_zona(datos);
    // Box used when there is no frame to measure, so the view always has some width and height.
    double ox = 0, oy = -1, ex = 1, ey = 1;
    if (d != NULL && d->portico != NULL && s_hay_alzado) {
        struct limites_t *l = lim_crea();
        if (d->mostrar_tramo && s_alzado.limites_tramo != NULL) {
            ASERTO(d->ind_tramo > 0);
            // The elevation counts spans from 0 and the record from 1, hence the subtraction and
            // the assertion before it.
            s_alzado.limites_tramo(d->portico, (uint16_t)(d->ind_tramo - 1), l);
            rec_GetLimites(l, &ox, &oy, &ex, &ey);
        } else if (s_alzado.limites != NULL) {
            rec_GetLimites(s_alzado.limites(d->portico), &ox, &oy, &ex, &ey);
        }
        lim_libera(l);
    } else if (d != NULL && d->vig_port != NULL) {
        // Without the elevation: the frame's developed axis.
        array_t *eje = arr_Crear(0, elem_PUNTO2D, 0);
        vig_eje_desarrollado(d->vig_port, eje);
        const uint32_t n = arr_GetNumElementos(eje);
        uint32_t a = 0, z = n > 0 ? n - 1 : 0;
        // Span k runs between axis points k - 1 and k. With 4 points and ind_tramo 2 the ends are
        // points 1 and 2; for the whole frame they are 0 and 3.
        if (d->mostrar_tramo && d->ind_tramo >= 1 && d->ind_tramo < n) a = d->ind_tramo - 1u, z = d->ind_tramo;
        if (n > 0) {
            double ya = 0, yz = 0;
            arr_GetPunto2D(eje, a, &ox, &ya);
            arr_GetPunto2D(eje, z, &ex, &yz);
            // One unit is added above and below, because a level axis alone would give a box of no
            // height. Ends at 3 and 2.5 give 1.5 to 4, before the small margin on all sides.
            oy = std::min(ya, yz) - 1;
            ey = std::max(ya, yz) + 1;
        }
        arr_Destruir(eje);
    }
    *xmin = ox - 0.05;
    *ymin = oy - 0.05;
    *xmax = ex + 0.05;
    *ymax = ey + 0.05;
    return 1;
}

static void dlgp_dibuja(qdlog, qitem it, vplan_salida_t *salida, void *datos)
{
    dlg_portico_t *d = de_zona(datos);
    if (d == NULL || d->portico == NULL || !s_hay_alzado || s_alzado.dibuja == NULL) return;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    struct limites_t *clip = NULL;
    // The visible window is passed as a clip so that the elevation can leave out what lies
    // outside. Without a window the clip is NULL.
    if (itm_GetVentana(it, &ox, &oy, &ex, &ey)) {
        clip = lim_crea();
        rec_Asigna(clip, ox, oy, ex, ey);
    }
    s_alzado.dibuja(d->portico, clip, salida);
    if (clip != NULL) lim_libera(clip);
}

// Called by the zone when it lets its data go. The zone owns the record through the wrapper, which
// is why port_dialogo_portico does not destroy it after the dialog has run.
static void dlgp_libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    dlgp_destruye(de_zona(g));
    dgen_libera(&g);
    *datos = NULL;
}

static vplan_salida_t *dlgp_crea_salida(qdlog dialogo, qitem, void *datos)
{
    (void)dialogo;
    vplan_salida_t *s = vplpanta_abre(1);
    dlg_portico_t *d = de_zona(datos);
    // The options' own layer is defined each time an output is opened, and its number is kept in
    // the record, where dlgp_capa_opcion reads it. Before the first output the number is 0.
    if (s != NULL && d != NULL) d->capa_opcion = vplan_define_capa(s, 255, "capa opcion", 1, 5, 0, 0);
    return s;
}

static int16_t dlgp_puede_cerrar(qdlog dialogo, int16_t resultado)
{
    dlg_portico_t *d = dlgp_de_dialogo(dialogo);
    (void)resultado;
    // With nothing pending the dialog closes at once and the frame is released later, by
    // dlgp_libera. Otherwise the user is asked, and on a yes the frame is already gone when the
    // dialog closes, which dlgp_destruye accepts.
    if (d == NULL || d->vig_port == NULL || (!d->guardar && !d->calcular)) return 1;
    return dlgp_cierra_portico(dialogo, d) ? 1 : 0;
}

/* ---------------------------------------------------------------- events */

static int16_t dlgp_evento(qdlog dialogo, qitem it, qevt evt)
{
    dlg_portico_t *d = dlgp_de_dialogo(dialogo);
    if (d == NULL || it == NULL) return 1;
    const int16_t id = it->id;
    // Objects and actions are consecutive item numbers, so the difference from the first one gives
    // the object, or the entry of s_accion_item. The current action is kept when the object
    // changes, and the other way round.
    if (id >= DLGP_PRIMER_OBJETO && id < DLGP_PRIMERA_ACCION) {
        if (evt_EsClic(evt)) dlgp_cambia_opcion(dialogo, d, (int16_t)(id - DLGP_PRIMER_OBJETO), d->accion);
        return 1;
    }
    if (id >= DLGP_PRIMERA_ACCION && id < DLGP_CALCULAR) {
        if (evt_EsClic(evt)) dlgp_cambia_opcion(dialogo, d, d->objeto, s_accion_item[id - DLGP_PRIMERA_ACCION]);
        return 1;
    }
    switch (id) {
    case DLGP_CALCULAR:
        // The flag is tested here because the called function asserts it; a click with nothing to
        // recalculate is simply ignored. Saving works the same way.
        if (evt_EsClic(evt) && d->calcular) dlgp_pulsa_calcular(dialogo);
        return 1;
    case DLGP_GUARDAR:
        if (evt_EsClic(evt) && d->guardar) dlgp_pulsa_guardar(dialogo, d);
        return 1;
    case DLGP_GRUPO_ANT: if (evt_EsClic(evt)) dlgp_grupo_anterior(dialogo, d); return 1;
    case DLGP_GRUPO_SIG: if (evt_EsClic(evt)) dlgp_grupo_siguiente(dialogo, d); return 1;
    case DLGP_PORTICO_ANT: if (evt_EsClic(evt)) dlgp_portico_anterior(dialogo, d); return 1;
    case DLGP_PORTICO_SIG: if (evt_EsClic(evt)) dlgp_portico_siguiente(dialogo, d); return 1;
    case DLGP_TRAMO_ANT: if (evt_EsClic(evt)) dlgp_tramo_anterior(dialogo, d); return 1;
    case DLGP_TRAMO_SIG: if (evt_EsClic(evt)) dlgp_tramo_siguiente(dialogo, d); return 1;
    case DLGP_GRUPO: {
        if (!evt_EsIntro(evt)) return 1;
        uint16_t prim = 0, ult = 0;
        vig_primer_ultimo_grupo(&prim, &ult);
        const char *t = dlg_GetTextoItem(it);
        int g = -1;
        if (t == NULL || sscanf(t, "%d", &g) != 1) g = -1;
        // The range is checked on the int before narrowing to 16 bits: 65537 typed in would
        // otherwise become group 1. Text that is not a number has become -1 and ends in the same
        // message.
        if (g >= prim && g <= ult && vig_existe_grupo(NULL, (uint16_t)g) && vig_num_porticos_grupo((uint16_t)g) >= 1)
            dlgp_cambia_portico(dialogo, d, (uint16_t)g, 1);
        else
            di_DlogError("%s", 0, texto(TXT_GRUPO_SIN_PORTICOS));
        // Writes back the group really loaded, so a number that was refused, or a move the user
        // cancelled, does not stay in the box.
        pon_numero(dialogo, DLGP_GRUPO, d->ind_grupo);
        return 1;
    }
    case DLGP_PORTICO: {
        if (!evt_EsIntro(evt)) return 1;
        // Starts from the frame shown, so if the reader leaves it untouched, dlgp_cambia_portico
        // sees the same pair and returns. The box is rewritten afterwards in any case.
        double v = d->ind_port;
        const uint16_t n = vig_num_porticos_grupo(d->ind_grupo);
        int resultado = 0;
        ctl_LeeValorRango(dialogo, it, 1, n, &v, 0, 0, NULL, 1, n, NULL, NULL, &resultado);
        if (v >= 1 && v <= n) dlgp_cambia_portico(dialogo, d, d->ind_grupo, (uint16_t)v);
        pon_numero(dialogo, DLGP_PORTICO, d->ind_port);
        return 1;
    }
    case DLGP_TRAMO: {
        if (!evt_EsIntro(evt) || d->vig_port == NULL) return 1;
        double v = d->ind_tramo;
        int resultado = 0;
        ctl_LeeValorRango(dialogo, it, 1, d->vig_port->numVigas, &v, 0, 0, NULL, 1, d->vig_port->numVigas, NULL,
                          NULL, &resultado);
        if (v >= 1 && v <= d->vig_port->numVigas) dlgp_cambia_tramo(dialogo, d, (uint16_t)v);
        pon_numero(dialogo, DLGP_TRAMO, d->ind_tramo);
        return 1;
    }
    case DLGP_UN_TRAMO: {
        // the engine has turned the box already
        if (dlg_ItemMarcado(it) == d->mostrar_tramo) return 1;
        d->mostrar_tramo = dlg_ItemMarcado(it);
        const uint16_t n = d->vig_port != NULL ? d->vig_port->numVigas : 0;
        muestra(dialogo, DLGP_CAJA_TRAMO, d->mostrar_tramo);
        muestra(dialogo, DLGP_TRAMO, d->mostrar_tramo);
        muestra(dialogo, DLGP_TRAMO_ANT, d->mostrar_tramo && d->ind_tramo > 1);
        muestra(dialogo, DLGP_TRAMO_SIG, d->mostrar_tramo && d->ind_tramo < n);
        if (d->mostrar_tramo) pon_numero(dialogo, DLGP_TRAMO, d->ind_tramo);
        dlgp_habilita_objetos(dialogo, d);
        dlgp_redibuja(dialogo);
        return 1;
    }
    case DLGP_CAJA_GRUPO:
    case DLGP_CAJA_PORTICO:
    case DLGP_CAJA_TRAMO:
    case DLGP_MENSAJE:
    case DLGP_POPUP:
    case DLGP_UTILIDADES: return 1;
    default: ERROR_INTERNO(); return 1;
    }
}

/* ---------------------------------------------------------------- the dialog */

static void inicia_dialogo(qdlog q)
{
    for (int16_t i = 1; i < DLGP_NUM_ITEMS; i++) {
        qitem it = item(q, i);
        if (it == NULL) continue;
        if (i >= DLGP_PRIMER_OBJETO && i < DLGP_PRIMERA_ACCION)
            h_BotonImagen(q, it, s_imagenes_objetos[i - DLGP_PRIMER_OBJETO], dlgp_evento, 1);
        else if (i >= DLGP_PRIMERA_ACCION && i < DLGP_CALCULAR)
            h_BotonImagen(q, it, s_imagenes_acciones[i - DLGP_PRIMERA_ACCION], dlgp_evento, 1);
        else if (i == DLGP_CALCULAR)
            h_BotonImagen(q, it, IMAGEN_CALCULAR, dlgp_evento, 1);
        else if (i == DLGP_GUARDAR)
            h_BotonImagen(q, it, IMAGEN_GUARDAR, dlgp_evento, 1);
        else if (i == DLGP_UTILIDADES)
            h_BotonImagen(q, it, IMAGEN_UTILIDADES, dlgp_evento, 1);
        else if (i == DLGP_GRUPO_ANT || i == DLGP_PORTICO_ANT || i == DLGP_TRAMO_ANT ||
                 i == DLGP_GRUPO_SIG || i == DLGP_PORTICO_SIG || i == DLGP_TRAMO_SIG) {
            // One image file serves the six arrows: image 0 points to the previous and image 1 to
            // the next. Because of this the arrows are shown or hidden, while habilita_imagen uses
            // the same two images for enabled and disabled.
            h_BotonImagen(q, it, IMAGEN_ANTSIG, dlgp_evento, 1);
            const BOOL anterior = i == DLGP_GRUPO_ANT || i == DLGP_PORTICO_ANT || i == DLGP_TRAMO_ANT;
            if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(q, it, anterior ? 0 : 1);
        } else
            dlg_SetFuncItem(it, dlgp_evento);
    }
    muestra(q, DLGP_POPUP, FALSO);
    marca(q, DLGP_PRIMER_OBJETO + obj_BARRAS, CIERTO);
    // Matches the FALSO that dlgp_crea gives to mostrar_tramo; the event of DLGP_UN_TRAMO shows
    // these items again.
    for (int16_t i : {DLGP_CAJA_TRAMO, DLGP_TRAMO_ANT, DLGP_TRAMO_SIG, DLGP_TRAMO}) muestra(q, i, FALSO);
    marca(q, DLGP_UN_TRAMO, FALSO);
    marca(q, DLGP_UTILIDADES, FALSO);
    muestra(q, DLGP_UTILIDADES, FALSO);
    dlgp_mensaje_defecto(q);
    hlp_AyudaDlog(q, s_ayudas, (int16_t)(sizeof s_ayudas / sizeof s_ayudas[0]), DLGP_CATALOGO);
}

// The selection commons of the options reach the dialog through their table.
static void mensaje_comun(dlg_portico_t *, const char *t) { dlgp_mensaje(dlg_GetDlogPtr(), t); }
static void mensaje_inicial_comun(dlg_portico_t *) { dlgp_mensaje_defecto(dlg_GetDlogPtr()); }

static void registra_arbol(void)
{
    // Starts from the table in force and replaces some entries, so those not named here keep their
    // value.
    opcom_arbol_t a = *opcom_arbol();
    a.portico = dlgp_portico;
    a.capa_seleccion = dlgp_capa_opcion;
    a.mensaje = mensaje_comun;
    a.mensaje_inicial = mensaje_inicial_comun;
    if (s_hay_alzado && s_alzado.armado != NULL) a.armado = s_alzado.armado;
    // dibp_estribos is used only when the registered elevation is the one built by dibp_crea,
    // since another builder's elevation may be laid out differently.
    if (s_hay_alzado && s_alzado.crea == dibp_crea) a.estribos = dibp_estribos;
    opcom_registra_arbol(&a);
}

void port_dialogo_portico(const struct obra_t *obra, uint16_t grupo, uint16_t portico, array_t *porticos_grupo,
                          opc_portico_t *opciones_dibujo, port_graba_flecha_viga_t graba_flecha,
                          port_edita_pretensado_t edita_pretensado,
                          port_graba_tramo_pretensado_t graba_tramo_pretensado)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    qdlog q = res_LeeDialogo(DLGP_RECURSOS, DLGP_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(q);
    if (q == NULL) return;
    dlg_portico_t *d = dlgp_crea(const_cast<struct obra_t *>(obra), porticos_grupo, opciones_dibujo, graba_flecha,
                                 edita_pretensado, graba_tramo_pretensado);
    if (d == NULL) {
        dlg_LiberaDlog(q);
        return;
    }
    inicia_dialogo(q);
    // A frame the frame file refuses at the first load: no dialog.
    if (!dlgp_carga_portico(q, d, grupo, portico)) {
        // The record has not yet been given to the zone, so it is freed by hand. After
        // itm_CreaPantalla that would free it twice.
        dlgp_destruye(d);
        hlp_LiberaAyuda(q);
        dlg_LiberaDlog(q);
        return;
    }
    rcpOpc **menu = dlgp_crea_menu_opciones(q, d);
    dgen_t *g = dgen_crea(d, TIPO_DLGP);
    // From here the zone holds the wrapper, and with it the record, and dlgp_libera will free
    // both. The frame was loaded before this call, so the limits function has something to
    // measure.
    itm_CreaPantalla(q, item(q, DLGP_ZONA), dlgp_limites, dlgp_dibuja, dlgp_libera, dlgp_crea_salida, NULL, menu, 1,
                     g, 0);
    mem_free(menu);   // the zone keeps its own copy
    registra_arbol();
    // Must come after the zone exists, as dlgp_cambia_opcion starts or ends options in it. The
    // initial pair is bars with acc_VACIA, so the dialog opens with no tool running.
    dlgp_cambia_opcion(q, d, d->objeto, d->accion);
    dlg_SetFuncDlog(q, observa);
    itm_EjecutaDlog(q, item(q, DLGP_ZONA), 0, dlgp_puede_cerrar);
    hlp_LiberaAyuda(q);
    dlg_LiberaDlog(q);
    // The table points to functions that look up the current dialog, so it is withdrawn once the
    // dialog is gone.
    opcom_registra_arbol(NULL);
}

void dlgp_opciones_editor(opc_portico_t *opc)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    // Cleared first; the fields not set below go in as zero.
    port_entrada_opciones_t e = {};
    e.lado_acotar = 'A';
    e.dibujar_barras_en_viga = 1;
    e.dibujar_estribos_en_viga = 1;
    for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
    // The sizes repeat every five: 0 to 4, 0 to 4 again, and 0 for the eleventh. The widths above
    // are simply 0 to 4.
    for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
    for (port_formato_cota_t &f : e.formato_cota) f = {1, 0};
    e.div_escala = e.div_escala_secciones = 1;
    e.editando = 1;
    port_inicia_opciones_plano(opc, &e);
}

void dlgp_registra_editor(void)
{
    // Filled by position, so the order must follow the fields of dlgp_alzado_t. dibp_crea must
    // stay the builder here for registra_arbol to install dibp_estribos as well.
    const dlgp_alzado_t alzado = {dibp_crea,  dibp_libera,  dibp_limites, dibp_limites_tramo,
                                  dibp_dibuja, dibp_armado, dibp_recoloca};
    dlgp_registra_alzado(&alzado);
    // To be called before the editor is opened through the services: it installs the elevation
    // first and then port_dialogo_portico as the entry point.
    port_registra_servicios(port_dialogo_portico);
}
