// gespanyo.cpp - the panel kind and floor-type dialog of the floor mode
// (gp.h); what it reads of the floor is in gespanyo_planta.cpp.
//
// Module state: s_g, the record of the dialog that is open (NULL between
// openings), and s_celda, the text of the list cell served last.
//
// Fault mended: the current panel data start on the hollow-core kind, so
// in a job that can have no hollow-core type (none of its own, no
// manufacturer of its concrete code with types) the dialog's first act was
// the box saying there is none; until the user chooses a kind, such a job
// opens the dialog on the solid slab, a kind every code can use.
#define MODULO_FUENTE "gespanyo (UNIDIR)"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alveopla.h"
#include "alvfab.h"
#include "caseton.h"
#include "ctlcompu.h"
#include "detforj.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "bibpanyo.h"
#include "gp.h"
#include "listaitm.h"
#include "velkspy.h"
#include "obra.h"
#include "obrapath.h"
#include "opp.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "uni.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkstr.h"

// Resource number of the dialog, read by gp_prepara_dialogo from the UNI_RECURSOS_UNIDIR
// resources.
#define GP_DIALOGO 4000

// Items of the dialog.
enum {
    // The numbers are used in arithmetic: a radio id less IT_RADIO0 is the kind index 0 to 5, and
    // an id below GP_NUM_LISTAS is itself the index of a list. Many items are also shown, hidden
    // or wired as id ranges, and some calls use literal ids, so renumbering one means checking the
    // loops, the literals and the dialog resource.
    IT_RADIO0 = 3, IT_RADIO5 = 8,
    IT_OP_PRIMERO = 9, IT_OP_ULTIMO = 17, IT_OP_ALIN_ANYADE = 51, IT_OP_ALIN_QUITA = 52,
    // Two groups of direction buttons share one choice: 18 to 20 for the kinds with three
    // directions, 21 and 22 for the others. Only one group is shown at a time, and none for kind
    // 0.
    IT_SENTIDO0 = 18, IT_SENTIDO_UNI_ULTIMO = 20, IT_SENTIDO_OTRO0 = 21, IT_SENTIDO_ULTIMO = 22,
    IT_IMPORTA = 23, IT_EXPORTA = 24, IT_NUEVO = 25, IT_MODIFICA = 26, IT_COPIA = 27, IT_BORRA = 28,
    IT_MARCO = 29, IT_MARCO_TEXTO = 30,
    IT_ENTREGA_TEXTO = 31, IT_ENTREGA = 32, IT_CANTO_TEXTO = 34, IT_CANTO = 35,
    IT_TENSION_TEXTO = 37, IT_TENSION = 38, IT_TENSION_UNIDAD = 39,
    IT_BALASTO = 41, IT_BALASTO_UNIDAD = 42, IT_BALASTO_ULTIMO = 42,
    IT_SECCION_TEXTO = 43, IT_SECCION_NOMBRE = 44,
    IT_DIBUJO_ALV = 45, IT_DIBUJO_UNI = 46, IT_DIBUJO_RET = 47,
    IT_MARCO_ALIN_TEXTO = 48, IT_MARCO_ALIN = 49, IT_SIN_USO = 50
};

// Conversion numbers for the two values shown in the user's units. The record holds them
// unconverted; conv_convierte is applied only to the text shown.
#define CNV_TENSION 12
#define CNV_BALASTO 37

// Owned by this module: crea_registro allocates it and libera_registro frees it and sets it back
// to NULL, which the item callbacks test before touching it.
static datos_gestion_panyos_t *s_g = NULL;
static char s_celda[64];

// Replaces an owned string by a copy of origen, or by NULL. The old string is freed before the
// copy is made, so origen must not point into *destino.
static void pon_nombre(char **destino, const char *origen)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = origen != NULL ? cad_duplica(origen) : NULL;
}

/* ---------------------------------------------------------------- kinds */

// One-way and hollow-core panels take three direction options, the others two.
static BOOL tres_sentidos(int32_t indice) { return indice == 1 || indice == 4; }

/* ---------------------------------------------------------------- the job's types */

static void libera_lista(gp_lista_t *l)
{
    // The count tells cad_libera_lineas how many strings to free, so it is reset only afterwards.
    // The selection is lost too: whoever rereads a list must set it again.
    if (l->nombres != NULL) cad_libera_lineas(l->numero, l->nombres);
    l->nombres = NULL;
    l->numero = 0;
    l->seleccion = -1;
}

// qsort hands over pointers to the array's elements, hence the extra indirection. The order is by
// byte value, so "Zeta" comes before "alfa", although posicion finds names without regard to case.
static int compara_nombres(const void *a, const void *b)
{
    return strcmp(*(char *const *)a, *(char *const *)b);
}

// The base names of the job's files of one extension (for hollow-core
// types, of the job's concrete code only), sorted.
static void lee_lista(gp_lista_t *l, const char *ext, BOOL solo_norma)
{
    // Emptied first, so that each early return below leaves a list with no rows and selection -1
    // rather than the previous names.
    libera_lista(l);
    if (s_g->nombre_obra == NULL) return;
    char *patron = cad_formato("*.%s", ext);
    char *ruta = opath_fichero_dat(s_g->nombre_obra, patron);
    cad_libera(patron);
    if (ruta == NULL) return;
    vdir_lista_ficheros_t ficheros = {};
    vdir_lista_patron(ruta, &ficheros);
    cad_libera(ruta);
    if (ficheros.numero > 0) {
        // Room for every file found; those of another concrete code are skipped without leaving a
        // gap. With 5 files of which 2 are skipped, numero ends at 3 and the last two slots stay
        // unused.
        l->nombres = (char **)mem_calloc((size_t)ficheros.numero, sizeof(char *));
        // The cap keeps row numbers within int16_t, the type used for rows and selections
        // throughout. A failed allocation skips the loop and leaves numero at 0.
        for (int32_t i = 0; i < ficheros.numero && l->nombres != NULL && l->numero < INT16_MAX; i++) {
            const char *f = ficheros.lista[i];
            if (solo_norma) {
                char *completa = opath_fichero_dat(s_g->nombre_obra, f);
                const uint16_t norma = completa != NULL ? alveopla_norma_fichero(completa, FALSO) : 0;
                if (completa != NULL) cad_libera(completa);
                if ((int32_t)norma != vdefObra.normaHorm) continue;
            }
            char *nombre = cad_duplica(f);
            // Only the last dot is cut: "losa.v2.tfo" is listed as "losa.v2". The extension is
            // added again when the type is read by name.
            char *punto = strrchr(nombre, '.');
            if (punto != NULL) *punto = '\0';
            l->nombres[l->numero++] = nombre;
        }
        qsort(l->nombres, (size_t)l->numero, sizeof(char *), compara_nombres);
    }
    // The directory listing can go because the names kept are duplicates of its entries.
    vdir_libera_lista(&ficheros);
}

// Needs s_g with its job name already set. Each list comes back with selection -1, so
// crea_registro looks up the remembered names only after this call.
static void gp_lee_listas(void)
{
    lee_lista(&s_g->listas[GP_LI_FORJADO_UNI], "tfo", FALSO);
    lee_lista(&s_g->listas[GP_LI_RETICULAR], "cas", FALSO);
    lee_lista(&s_g->listas[GP_LI_ALVEOPLACAS], "alv", CIERTO);
}

// Row of a name, ignoring case, or -1 when the name is NULL or no longer among the job's files.
// The -1 does not last in a list with rows: define_lista turns it into the first one.
static int16_t posicion(const gp_lista_t *l, const char *nombre)
{
    if (nombre == NULL) return -1;
    for (int16_t i = 0; i < l->numero; i++)
        if (cad_cadenas_iguales_may_o_min(l->nombres[i], nombre)) return i;
    return -1;
}

/* ---------------------------------------------------------------- the lists */

static int16_t lista_de_item(int16_t id) { return id >= 0 && id < GP_NUM_LISTAS ? id : -1; }

// Serves the list control the text of one cell; the item id picks the list. The answer points to
// s_celda and holds only until the next call. A row out of range gives an empty text, and a name
// over 63 characters is cut on display only, since reading a type uses the full name in the list.
static void *dato_celda(int16_t id, int16_t lin, int16_t col)
{
    ASERTO_TEXTO(col == 0, "col == 0");
    s_celda[0] = '\0';
    const int16_t li = lista_de_item(id);
    if (s_g != NULL && li >= 0 && col == 0 && lin >= 0 && lin < s_g->listas[li].numero)
        snprintf(s_celda, sizeof s_celda, "%s", s_g->listas[li].nombres[lin]);
    return s_celda;
}

// A change in a cell is ignored: the names come from files and are not edited in the list.
static void cambio_celda(int16_t, int16_t, int16_t, void *) {}

// The picture item of each list.
static int16_t item_dibujo(int16_t li)
{
    return li == GP_LI_FORJADO_UNI ? IT_DIBUJO_UNI : li == GP_LI_RETICULAR ? IT_DIBUJO_RET : IT_DIBUJO_ALV;
}

// The section of the type named, from its file in the job's data folder;
// FALSO when the file is not there or cannot be read.  A dome is read only
// once its file is known to be there: its reader ends the program otherwise.
static BOOL lee_seccion(datos_detalle_forjado_t *d, int16_t li, const char *nombre)
{
    if (li == GP_LI_FORJADO_UNI) return dfj_de_forjado_uni(d, nombre, FALSO);
    if (s_g->nombre_obra == NULL) return FALSO;
    if (li == GP_LI_RETICULAR) {
        char *ruta = cas_ruta_fichero(nombre, FALSO);
        const BOOL hay = ruta != NULL && vdir_existe_fichero(ruta);
        if (ruta != NULL) cad_libera(ruta);
        if (!hay) return FALSO;
        caseton_t *c = cas_lee_fichero(nombre, NULL, FALSO);
        if (c == NULL) return FALSO;
        dfj_de_caseton(d, c);
        // The dome record belongs to this function once read, so it is freed after dfj_de_caseton
        // has taken the section from it.
        cas_libera(c);
        return CIERTO;
    }
    // the job's data folder, from the path of a file in it
    char *ruta = opath_fichero_dat(s_g->nombre_obra, "x.alv");
    if (ruta == NULL) return FALSO;
    // The path may use either separator, so the cut is made at whichever comes last:
    // "C:\obras/x.alv" becomes "C:\obras". Without any separator the current folder "." is used
    // instead.
    char *corte = strrchr(ruta, '\\'), *corte2 = strrchr(ruta, '/');
    if (corte2 != NULL && (corte == NULL || corte2 > corte)) corte = corte2;
    if (corte != NULL) *corte = '\0';
    alveoplaca_t a;
    alveopla_inicializa(&a);
    const BOOL bien = alveopla_lee(&a, nombre, NULL, corte != NULL ? ruta : ".", (uint16_t)vdefObra.normaHorm);
    if (bien) dfj_de_alveoplaca(d, &a);
    // Released whether or not the reading succeeded, because alveopla_inicializa has already set
    // the record up.
    alveopla_libera_datos(&a);
    cad_libera(ruta);
    return bien;
}

// The section picture of a list follows its selection, and the caption
// names the type.
static void refresca_dibujo(qdlog dlg, int16_t li)
{
    // An empty list or a selection out of range gives an empty name, which clears both caption and
    // picture.
    const gp_lista_t *l = &s_g->listas[li];
    const char *nombre = l->seleccion >= 0 && l->seleccion < l->numero ? l->nombres[l->seleccion] : "";
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_SECCION_NOMBRE), nombre);
    qitem it = dlg_GetItem(dlg, item_dibujo(li));
    datos_detalle_forjado_t *d = dfj_detalle(it);
    // The picture has no section data until dfj_crea_detalle has run for its item; the caption is
    // set even so.
    if (d == NULL) return;
    // A type whose file fails to read empties the picture, so the section of the type selected
    // before is not left under the new name.
    if (nombre[0] == '\0' || !lee_seccion(d, li, nombre)) dfj_vacia(d);
    dlg_RedibujaItem(dlg, it);
}

static void define_lista(qdlog dlg, int16_t li)
{
    gp_lista_t *l = &s_g->listas[li];
    // Brings the selection back within the rows, since the number of types may have changed. With
    // 5 types and the last one (row 4) gone, numero is 4 and the selection becomes row 3; -1
    // becomes row 0 as soon as there is a type.
    if (l->numero == 0) l->seleccion = -1;
    else if (l->seleccion < 0) l->seleccion = 0;
    else if (l->seleccion >= l->numero) l->seleccion = (int16_t)(l->numero - 1);   // the new last one
    qitem it = dlg_GetItem(dlg, li);
    li_DefineLineas(it, l->numero, dato_celda, cambio_celda);
    // An empty list has no cell that could be made the current one.
    if (l->numero > 0) {
        dlg_PrimeraCeldaLista(it, 0, 0, CIERTO);
        dlg_PonCeldaActualLista(it, (uint16_t)l->seleccion, 0);
    }
    refresca_dibujo(dlg, li);
}

// Entry to define_lista for callers outside this module; it does nothing when no dialog is open or
// the index is not that of a list.
void gp_define_lista(qdlog dlg, int16_t li)
{
    if (s_g != NULL && dlg != NULL && li >= 0 && li < GP_NUM_LISTAS) define_lista(dlg, li);
}

/* ---------------------------------------------------------------- showing */

static void pon_texto_valor(qdlog dlg, int16_t id, const char *formato, double v)
{
    char t[32];
    // All values arrive as double, but an argument of snprintf must have the type its format
    // names, so a format with a 'u' gets the value cast to unsigned. The test looks at the whole
    // format string, so a "%f" format must not contain that letter elsewhere.
    if (strchr(formato, 'u') != NULL) snprintf(t, sizeof t, formato, (unsigned)v);
    else snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static void muestra_valores(qdlog dlg)
{
    pon_texto_valor(dlg, IT_ENTREGA, "%2u", s_g->entrega_cm);
    pon_texto_valor(dlg, IT_CANTO, "%3u", s_g->canto_cm);
    pon_texto_valor(dlg, IT_TENSION, "%4.2f", conv_convierte(1, CNV_TENSION, s_g->tension_admisible));
    pon_texto_valor(dlg, IT_BALASTO, "%4.2f", conv_convierte(1, CNV_BALASTO, s_g->modulo_balasto));
}

// Marks one direction button, unmarks the others of both groups and records the choice. Changing
// id_sentido through here keeps the buttons and the record in step.
static void marca_sentido(qdlog dlg, uint16_t id)
{
    for (int16_t i = IT_SENTIDO0; i <= IT_SENTIDO_ULTIMO; i++) dlg_MarcaItem(dlg_GetItem(dlg, i), i == id);
    s_g->id_sentido = id;
}

static void gp_actualiza_botones_biblioteca(qdlog dlg)
{
    // Everything is shown and enabled first and then taken away by case, so no state is left over
    // from the kind chosen before.
    dlg_MuestraItems(dlg, IT_IMPORTA, IT_MARCO_TEXTO, CIERTO);
    for (int16_t i = IT_IMPORTA; i <= IT_BORRA; i++) dlg_HabilitaItem(dlg_GetItem(dlg, i), CIERTO);
    const int16_t li = s_g->iden_lista;
    if (li == GP_LI_NINGUNA) {
        // Kinds without a library lose the lists and the buttons 23 to 28; the frame items 29 and
        // 30 stay, as it is gp_actualiza_items that decides on them.
        dlg_MuestraItems(dlg, 0, GP_NUM_LISTAS - 1, FALSO);
        dlg_MuestraItems(dlg, IT_IMPORTA, IT_BORRA, FALSO);
        return;
    }
    if (li < 0 || li >= GP_NUM_LISTAS) {
        ERROR_INTERNO();
        return;
    }
    for (int16_t i = 0; i < GP_NUM_LISTAS; i++) dlg_MuestraItems(dlg, i, i, i == li);
    const BOOL vacia = s_g->listas[li].numero == 0;
    if (li == GP_LI_ALVEOPLACAS) {
        // Hollow-core types offer no copy or delete, and export appears only outside the normal
        // mode. With an empty list the import button is the one left enabled.
        dlg_MuestraItems(dlg, IT_EXPORTA, IT_EXPORTA, !conf_modo_normal());
        dlg_MuestraItems(dlg, IT_COPIA, IT_BORRA, FALSO);
        if (vacia) {
            dlg_HabilitaItem(dlg_GetItem(dlg, IT_NUEVO), FALSO);
            dlg_HabilitaItem(dlg_GetItem(dlg, IT_MODIFICA), FALSO);
        }
        hlp_SetAyudaItem(dlg, IT_NUEVO, 1708);
        hlp_SetAyudaItem(dlg, IT_MODIFICA, 1709);
        hlp_SetAyudaItem(dlg, IT_EXPORTA, 1666);
        return;
    }
    // New and import stay enabled on an empty list, as the ways to get a first type.
    if (vacia)
        for (int16_t i : {IT_EXPORTA, IT_MODIFICA, IT_COPIA, IT_BORRA}) dlg_HabilitaItem(dlg_GetItem(dlg, i), FALSO);
    // The help numbers run parallel to the buttons 25 to 28: 1714 to 1717 for one-way types, 1710
    // to 1713 for the dome ones. Modify (26) on a one-way type thus gets 1715.
    const uint16_t primera = li == GP_LI_FORJADO_UNI ? 1714 : 1710;
    for (int16_t i = 0; i < 4; i++) hlp_SetAyudaItem(dlg, (int16_t)(IT_NUEVO + i), (uint16_t)(primera + i));
    hlp_SetAyudaItem(dlg, IT_IMPORTA, 567);
    hlp_SetAyudaItem(dlg, IT_EXPORTA, 568);
}

// Fits the visible items to the kind: all the kind-dependent ones are hidden, then those of the
// current kind are shown. It may correct the marked direction as well, so it can change the record
// and not only the screen.
static void gp_actualiza_items(qdlog dlg)
{
    dlg_MuestraItems(dlg, IT_ENTREGA_TEXTO, IT_SECCION_NOMBRE, FALSO);
    dlg_MuestraItems(dlg, IT_DIBUJO_ALV, IT_DIBUJO_RET, FALSO);
    dlg_MuestraItems(dlg, IT_SIN_USO, IT_SIN_USO, FALSO);
    gp_actualiza_botones_biblioteca(dlg);
    const int32_t k = s_g->tipo;
    // The direction buttons of the kind, the marked one kept within them.
    if (k == 0) {
        dlg_MuestraItems(dlg, IT_SENTIDO0, IT_SENTIDO_ULTIMO, FALSO);
        // Has to come after gp_actualiza_botones_biblioteca, which shows the frame again on each
        // call.
        dlg_MuestraItems(dlg, IT_MARCO, IT_MARCO_TEXTO, FALSO);
    } else if (tres_sentidos(k)) {
        dlg_MuestraItems(dlg, IT_SENTIDO0, IT_SENTIDO_UNI_ULTIMO, CIERTO);
        dlg_MuestraItems(dlg, IT_SENTIDO_OTRO0, IT_SENTIDO_ULTIMO, FALSO);
        // A direction of the hidden group falls back to the first button of the visible one: going
        // from a slab with 22 marked to a one-way panel marks 18, not 20. The opposite change
        // marks 21.
        if (s_g->id_sentido > IT_SENTIDO_UNI_ULTIMO) marca_sentido(dlg, IT_SENTIDO0);
    } else {
        dlg_MuestraItems(dlg, IT_SENTIDO0, IT_SENTIDO_UNI_ULTIMO, FALSO);
        dlg_MuestraItems(dlg, IT_SENTIDO_OTRO0, IT_SENTIDO_ULTIMO, CIERTO);
        if (s_g->id_sentido < IT_SENTIDO_OTRO0) marca_sentido(dlg, IT_SENTIDO_OTRO0);
    }
    // The section picture of the list shown, when it has types.
    const struct {
        int32_t indice;
        int16_t lista, dibujo;
    } dibujos[] = {{1, GP_LI_FORJADO_UNI, IT_DIBUJO_UNI}, {3, GP_LI_RETICULAR, IT_DIBUJO_RET},
                   {4, GP_LI_ALVEOPLACAS, IT_DIBUJO_ALV}};
    // With an empty list the picture and its caption both stay hidden.
    for (const auto &d : dibujos)
        if (k == d.indice && s_g->listas[d.lista].numero > 0) {
            dlg_MuestraItems(dlg, d.dibujo, d.dibujo, CIERTO);
            dlg_MuestraItems(dlg, IT_SECCION_TEXTO, IT_SECCION_NOMBRE, CIERTO);
        }
    if (k == 1) dlg_MuestraItems(dlg, IT_ENTREGA_TEXTO, IT_ENTREGA_TEXTO + 2, CIERTO);
    if (k == 2) dlg_MuestraItems(dlg, IT_CANTO_TEXTO, IT_CANTO_TEXTO + 2, CIERTO);
    // The run 34 to 42 takes in the depth items that kind 2 shows (34 to 36) plus those of the
    // stress and the subgrade modulus.
    if (k == 5) dlg_MuestraItems(dlg, IT_CANTO_TEXTO, IT_BALASTO_ULTIMO, CIERTO);
}

static void habilita(qdlog dlg, int16_t id, BOOL si) { dlg_HabilitaItem(dlg_GetItem(dlg, id), si); }

// Enables the operations from the flags in the record, without looking at the floor; if the floor
// changes while the dialog is open, the flags must be brought up to date first.
static void gp_habilita_items(qdlog dlg)
{
    const datos_gestion_panyos_t *g = s_g;
    for (int16_t id : {10, 11, 12}) habilita(dlg, id, g->hay_panyos_con_forjado);
    habilita(dlg, 13, g->varios_panyos && g->hay_panyos_con_forjado);
    habilita(dlg, 14, g->hay_reticular);
    habilita(dlg, 16, g->hay_alveoplaca);
    habilita(dlg, 15, g->hay_unidir || g->hay_alveoplaca);
    habilita(dlg, 17, g->hay_unidir || g->hay_alveoplaca);
    habilita(dlg, IT_OP_ALIN_ANYADE, g->hay_unidir);
    habilita(dlg, IT_OP_ALIN_QUITA, g->hay_alineaciones_viguetas);
    BOOL asignar = FALSO;
    // The accept button needs something to assign and somewhere to put it. Kinds 1, 3 and 4
    // require a selected type, kind 0 requires panels that already have a floor, and the slab
    // kinds 2 and 5 just require panels.
    switch (g->tipo) {
    case 0: asignar = g->hay_panyos_con_forjado; break;
    case 1: asignar = g->hay_panyos && g->listas[GP_LI_FORJADO_UNI].seleccion >= 0; break;
    case 3: asignar = g->hay_panyos && g->listas[GP_LI_RETICULAR].seleccion >= 0; break;
    case 4: asignar = g->hay_panyos && g->listas[GP_LI_ALVEOPLACAS].seleccion >= 0; break;
    default: asignar = g->hay_panyos; break;
    }
    habilita(dlg, IT_OP_PRIMERO, asignar);
}

// Brings the whole dialog in line with the record. The enabling runs last and does not depend on
// what is visible, so a button may be enabled while hidden.
static void refresca(qdlog dlg)
{
    if (s_g->tipo >= 0 && s_g->tipo < 6) dlg_MarcaRadioId(dlg, (int16_t)(IT_RADIO0 + s_g->tipo));
    gp_actualiza_items(dlg);
    gp_habilita_items(dlg);
}

void gp_refresca(qdlog dlg)
{
    if (s_g != NULL && dlg != NULL) refresca(dlg);
}

/* ---------------------------------------------------------------- callbacks */

// A kind whose list is empty starts the import of its library at once.
static void elige_lista(qdlog dlg, int16_t li)
{
    // Set before the import, since gp_importa_sin_tipos is given only the dialog and the list
    // wanted has to be in the record by then.
    s_g->iden_lista = li;
    if (s_g->listas[li].numero == 0) gp_importa_sin_tipos(dlg);
    else refresca_dibujo(dlg, li);
}

static void lee_edit(qdlog dlg, qitem it, double inicio, double fin, double *valor, int unidad)
{
    ctl_LeeValorRango(dlg, it, inicio, fin, valor, 2, unidad, NULL, inicio, fin, NULL, NULL, NULL);
}

// Common callback of the lists, the kind radio buttons and the edit fields, told apart by id. Each
// branch updates the record, and the refresh at the end carries the change to the other items.
int16_t gp_item_dialogo(qdlog dlg, qitem it, qevt)
{
    if (s_g == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (lista_de_item(id) >= 0) {
        gp_lista_t *l = &s_g->listas[id];
        if (l->numero > 0) {
            const uint32_t celda = dlg_LeeCeldaActualLista(it);
            // The low 16 bits of the current cell are its row. A row outside the list leaves the
            // selection as it was.
            const int16_t lin = (int16_t)(celda & 0xFFFF);
            if (lin >= 0 && lin < l->numero) l->seleccion = lin;
        }
        refresca_dibujo(dlg, id);
    } else if (id >= IT_RADIO0 && id <= IT_RADIO5) {
        s_g->tipo = id - IT_RADIO0;
        // The cases are button ids, not kinds: 4, 6 and 7 are kinds 1, 3 and 4, the ones with a
        // library. Buttons 3, 5 and 8 have no list.
        switch (id) {
        case 4: elige_lista(dlg, GP_LI_FORJADO_UNI); break;
        case 6: elige_lista(dlg, GP_LI_RETICULAR); break;
        case 7: elige_lista(dlg, GP_LI_ALVEOPLACAS); break;
        default: s_g->iden_lista = GP_LI_NINGUNA; break;
        }
    } else if (id == IT_ENTREGA) {
        double v = s_g->entrega_cm;
        lee_edit(dlg, it, 0, 50, &v, CNV_NO_CONVERSION);
        // Truncated, not rounded: 12.7 is kept as 12. The clamp comes before the cast because
        // converting a double outside the range of uint16_t is undefined; the field is then
        // rewritten with the value kept.
        s_g->entrega_cm = (uint16_t)std::clamp(std::trunc(v), 0.0, 50.0);
        pon_texto_valor(dlg, IT_ENTREGA, "%2u", s_g->entrega_cm);
    } else if (id == IT_CANTO) {
        double v = s_g->canto_cm;
        // The least depth depends on whether the slab is of kind 5, so it is asked for at each
        // edit rather than fixed.
        const double minimo = gp_canto_minimo_losa(s_g->tipo == 5 ? CIERTO : FALSO);
        lee_edit(dlg, it, minimo, 500, &v, CNV_NO_CONVERSION);
        s_g->canto_cm = (uint16_t)std::clamp(std::trunc(v), 0.0, 500.0);
        pon_texto_valor(dlg, IT_CANTO, "%3u", s_g->canto_cm);
    } else if (id == IT_TENSION) {
        // Read straight into the record, with no whole-number step as for the two lengths, then
        // shown again through the conversion.
        lee_edit(dlg, it, 1, 200, &s_g->tension_admisible, CNV_TENSION);
        pon_texto_valor(dlg, IT_TENSION, "%4.2f", conv_convierte(1, CNV_TENSION, s_g->tension_admisible));
    } else if (id == IT_BALASTO) {
        lee_edit(dlg, it, 1, 1000000, &s_g->modulo_balasto, CNV_BALASTO);
        pon_texto_valor(dlg, IT_BALASTO, "%4.2f", conv_convierte(1, CNV_BALASTO, s_g->modulo_balasto));
    }
    refresca(dlg);
    return 1;
}

// No refresh is needed here, since neither the visible items nor the enabled buttons depend on the
// direction.
int16_t gp_boton_sentido(qdlog dlg, qitem it, qevt)
{
    if (s_g == NULL || it == NULL) return 1;
    marca_sentido(dlg, (uint16_t)dlg_GetIdItem(it));
    return 1;
}

// Turns a button into its operation code, leaving a gap for the two joist alignment buttons: 9 to
// 14 give 1 to 6, 51 gives 7, 52 gives 8 and 15 to 17 give 9 to 11. Button 16, for example, is 16
// - 15 + 9 = 10.
static uint8_t codigo_operacion(int16_t id)
{
    if (id >= IT_OP_PRIMERO && id <= 14) return (uint8_t)(id - IT_OP_PRIMERO + 1);
    if (id >= 15 && id <= IT_OP_ULTIMO) return (uint8_t)(id - 15 + 9);
    if (id == IT_OP_ALIN_ANYADE) return 7;
    if (id == IT_OP_ALIN_QUITA) return 8;
    ERROR_INTERNO();
    return 0;
}

int16_t gp_boton_operacion(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    // The operation is noted before the dialog ends, for the accept button too, so the code is
    // already in place when the dialog returns.
    opp_asigna_subopcion(codigo_operacion(id));
    // The accept button ends the dialog by itself (its callback runs at the end).
    if (id != IT_OP_PRIMERO && dlg_GetDlogPtr() == dlg) {
        sonido_pitido(0);
        dlg_TerminaDlog(2);
    }
    return 1;
}

// The library buttons (23, 24) and the type buttons (25 to 28).
static int16_t boton_biblioteca(qdlog dlg, qitem it, qevt)
{
    if (s_g == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_IMPORTA || id == IT_EXPORTA) gp_biblioteca_general(dlg, id);
    else gp_gestiona_biblioteca(dlg, id);
    return 1;
}

/* ---------------------------------------------------------------- opening */

static void libera_registro(void)
{
    // Frees the lists, the minimum moments, the job name and the record itself. With no record it
    // does nothing, so the ways out of the dialog can call it without checking.
    if (s_g == NULL) return;
    for (gp_lista_t &l : s_g->listas) libera_lista(&l);
    mominpa_libera(&s_g->mom_min_pa);
    if (s_g->nombre_obra != NULL) cad_libera(s_g->nombre_obra);
    mem_free(s_g);
    s_g = NULL;
}

static void crea_registro(struct planta_uni_t *planta, const datos_panyo_actual_t *datos)
{
    // A record left by an earlier opening is released first, so there is never more than one.
    libera_registro();
    s_g = (datos_gestion_panyos_t *)mem_calloc(1, sizeof(datos_gestion_panyos_t));
    const int32_t k = gp_indice_de_tipo(datos->tipo_panyo);
    // A panel kind that has no radio button opens the dialog on kind 0.
    s_g->tipo = k >= 0 ? k : 0;
    // Direction 0, 1, 2 becomes button 18, 19, 20 for one-way and hollow-core kinds; the others
    // have only 0 and 2, as 21 and 22. gp_termina_dialogo makes the opposite change, so both
    // tables must be altered together.
    switch (datos->sentido) {
    case 0: s_g->id_sentido = tres_sentidos(s_g->tipo) ? 18 : 21; break;
    case 1:
        ASERTO_TEXTO(tres_sentidos(s_g->tipo),
                     "datos_panyo_actual->tipo_panyo == PANYO_UNIDIR || datos_panyo_actual->tipo_panyo == "
                     "PANYO_ALVEOPLACA");
        s_g->id_sentido = 19;
        break;
    case 2: s_g->id_sentido = tres_sentidos(s_g->tipo) ? 20 : 22; break;
    default:
        ERROR_INTERNO();
        s_g->id_sentido = tres_sentidos(s_g->tipo) ? 18 : 21;
        break;
    }
    s_g->entrega_cm = datos->entrega_cm;
    s_g->canto_cm = datos->canto_cm;
    s_g->tension_admisible = datos->tension_admisible;
    s_g->modulo_balasto = datos->modulo_balasto;
    s_g->nombre_obra = vdefObra.nombre != NULL ? cad_duplica(vdefObra.nombre) : NULL;
    s_g->planta = planta;
    mominpa_inicializa(&s_g->mom_min_pa);
    // The dialog works on its own copy of the minimum moments; the caller's are replaced only in
    // gp_termina_dialogo.
    if (datos->mom_min_pa != NULL) mominpa_copia(&s_g->mom_min_pa, datos->mom_min_pa);
    // The zeroed record would say that row 0 is selected; -1 means none.
    for (gp_lista_t &l : s_g->listas) l.seleccion = -1;
    gp_marca_panyos(s_g, planta);
    gp_lee_listas();
    // Until the user chose a kind, a job that can have no hollow-core types
    // (none of its own, no manufacturer of its concrete code with any)
    // opens on the solid slab rather than on a box saying so.
    if (!datos->elegido && s_g->tipo == 4 && s_g->listas[GP_LI_ALVEOPLACAS].numero == 0 &&
        !gp_hay_alveoplacas_fabricantes((uint16_t)vdefObra.normaHorm)) {
        s_g->tipo = 2;
        // The slab lacks the middle direction, so 2 goes to button 22 while 0 and 1 both go to 21.
        s_g->id_sentido = datos->sentido == 2 ? 22 : 21;
    }
    // Decided after the possible change to the slab above, so that the list shown belongs to the
    // final kind.
    switch (s_g->tipo) {
    case 1: s_g->iden_lista = GP_LI_FORJADO_UNI; break;
    case 3: s_g->iden_lista = GP_LI_RETICULAR; break;
    case 4: s_g->iden_lista = GP_LI_ALVEOPLACAS; break;
    default: s_g->iden_lista = GP_LI_NINGUNA; break;
    }
    // Names, not rows, are remembered between openings, because the rows shift as types come and
    // go.
    s_g->listas[GP_LI_FORJADO_UNI].seleccion = posicion(&s_g->listas[GP_LI_FORJADO_UNI], datos->nombre_forjado);
    s_g->listas[GP_LI_RETICULAR].seleccion = posicion(&s_g->listas[GP_LI_RETICULAR], datos->nombre_caseton);
    s_g->listas[GP_LI_ALVEOPLACAS].seleccion = posicion(&s_g->listas[GP_LI_ALVEOPLACAS], datos->nombre_alveoplaca);
}

static void construye(qdlog dlg)
{
    // Each item gets the general callback first; the loops further down replace it for the
    // operation, direction and library buttons, so this one has to come before them.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, gp_item_dialogo);
    // the section pictures, created empty before the lists fill them
    dfj_crea_detalle(dlg, dlg_GetItem(dlg, IT_DIBUJO_ALV), DFJ_ALVEOPLACA);
    dfj_crea_detalle(dlg, dlg_GetItem(dlg, IT_DIBUJO_UNI), DFJ_UNIDIR);
    dfj_crea_detalle(dlg, dlg_GetItem(dlg, IT_DIBUJO_RET), DFJ_RETICULAR);
    for (int16_t li = 0; li < GP_NUM_LISTAS; li++) define_lista(dlg, li);
    for (int16_t id = IT_OP_PRIMERO; id <= IT_OP_ULTIMO; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), gp_boton_operacion);
    for (int16_t id : {IT_OP_ALIN_ANYADE, IT_OP_ALIN_QUITA}) dlg_SetFuncItem(dlg_GetItem(dlg, id), gp_boton_operacion);
    for (int16_t id = IT_SENTIDO0; id <= IT_SENTIDO_ULTIMO; id++) {
        dlg_SetFuncItem(dlg_GetItem(dlg, id), gp_boton_sentido);
        // Hidden to begin with; the refresh at the end shows the group of the current kind.
        dlg_MuestraItems(dlg, id, id, FALSO);
    }
    for (int16_t id = IT_IMPORTA; id <= IT_BORRA; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), boton_biblioteca);
    for (int16_t id : {IT_MARCO, IT_MARCO_ALIN, IT_DIBUJO_ALV, IT_DIBUJO_UNI, IT_DIBUJO_RET})
        habilita(dlg, id, FALSO);
    muestra_valores(dlg);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_TENSION_UNIDAD), conv_texto_unidad(CNV_TENSION));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_BALASTO_UNIDAD), conv_texto_unidad(CNV_BALASTO));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_SECCION_NOMBRE), "");
    marca_sentido(dlg, s_g->id_sentido);
    // A hollow-core kind in a job without hollow-core types imports one from
    // a manufacturer at once (not in a test run).
    if (s_g->tipo == 4 && s_g->listas[GP_LI_ALVEOPLACAS].numero == 0 && conf_modo_normal()) gp_importa_sin_tipos(dlg);
    refresca(dlg);
    // define_lista has run for all the lists and each run wrote the shared caption, which was then
    // blanked. This puts back the name of the type in the list on view.
    if (s_g->iden_lista >= 0 && s_g->iden_lista < GP_NUM_LISTAS) refresca_dibujo(dlg, s_g->iden_lista);
}

// Builds the record and the dialog without running it; gp_termina_dialogo closes both. If the
// dialog cannot be read the answer is NULL but the record stays, to be freed by the caller, as
// gp_dialogo_panyos does, or by the next opening.
qdlog gp_prepara_dialogo(struct planta_uni_t *planta, datos_panyo_actual_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return NULL;
    crea_registro(planta, datos);
    qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, GP_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // Starting help numbers; gp_actualiza_botones_biblioteca sets others according to the list on
    // view.
    static const hlp_par_t ayudas[] = {{IT_NUEVO, 246}, {IT_MODIFICA, 564}, {IT_COPIA, 565},
                                       {IT_BORRA, 566}, {IT_IMPORTA, 567}, {IT_EXPORTA, 1666}};
    hlp_AyudaDlog(dlg, ayudas, (int16_t)(sizeof ayudas / sizeof ayudas[0]), TU_CATALOGO_UNIDIR);
    construye(dlg);
    return dlg;
}

// The record of the open dialog, or NULL. It remains this module's property and the pointer is no
// longer valid after gp_termina_dialogo.
datos_gestion_panyos_t *gp_datos_dialogo(void) { return s_g; }

// Closes the dialog and copies the choices back to the caller's data. With no datos the choices
// are dropped, but dialog and record are still released.
void gp_termina_dialogo(qdlog dlg, datos_panyo_actual_t *datos)
{
    if (dlg != NULL) {
        hlp_LiberaAyuda(dlg);
        dlg_LiberaDlog(dlg);
    }
    if (s_g == NULL || datos == NULL) {
        libera_registro();
        return;
    }
    datos->tipo_panyo = gp_tipo_de_indice(s_g->tipo);
    // From now on an opening neither takes the kind from the floor nor changes hollow-core to slab
    // by itself.
    datos->elegido = CIERTO;
    switch (s_g->id_sentido) {
    case 19: datos->sentido = 1; break;
    case 20: case 22: datos->sentido = 2; break;
    case 18: case 21: datos->sentido = 0; break;
    default: ERROR_INTERNO(); datos->sentido = 0; break;
    }
    datos->entrega_cm = s_g->entrega_cm;
    datos->canto_cm = s_g->canto_cm;
    datos->tension_admisible = s_g->tension_admisible;
    datos->modulo_balasto = s_g->modulo_balasto;
    // The addresses stand in the order of the list indices, as the loop pairs them by position.
    char **nombres[GP_NUM_LISTAS] = {&datos->nombre_forjado, &datos->nombre_caseton, &datos->nombre_alveoplaca};
    for (int16_t li = 0; li < GP_NUM_LISTAS; li++) {
        const gp_lista_t *l = &s_g->listas[li];
        // Without a selection the remembered name becomes NULL. The names are copied because the
        // lists are freed with the record a few lines below.
        pon_nombre(nombres[li], l->seleccion >= 0 && l->seleccion < l->numero ? l->nombres[l->seleccion] : NULL);
    }
    if (datos->mom_min_pa != NULL) {
        // The caller's old moments are released before the copy goes over them.
        mominpa_libera(datos->mom_min_pa);
        mominpa_copia(datos->mom_min_pa, &s_g->mom_min_pa);
    }
    libera_registro();
}

int16_t gp_dialogo_panyos(struct planta_uni_t *planta, datos_panyo_actual_t *datos)
{
    if (datos != NULL && !datos->elegido) gp_toma_tipo_de_planta(planta, datos);   // the floor's own kind first
    qdlog dlg = gp_prepara_dialogo(planta, datos);
    if (dlg == NULL) {
        // The record was made before the dialog failed to load, and gp_termina_dialogo will not
        // run on this path.
        libera_registro();
        return 0;
    }
    const int16_t r = hlp_EjecutaDlogAyuda(dlg, NULL);
    // Runs whatever the result r is, since it also frees the dialog and the record; r only goes
    // back to the caller.
    gp_termina_dialogo(dlg, datos);
    return r;
}
