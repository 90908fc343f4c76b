// dgfabalv.cpp - the hollow-core manufacturers' library dialog (see
// dgfabalv.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings), and s_textos, the texts of the tree lines served last.
#define MODULO_FUENTE "dgfabalv (UNIDIR)"

#include "dgfabalv.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alvfab.h"
#include "arbitem.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "detforj.h"
#include "dgalveop.h"
#include "dgfabric.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "plat_arbol.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs the library tree dialog over one record, s_d, which dgfabalv_prepara creates and
// dgfabalv_termina destroys; the static helpers use it unchecked, so they may run only in between.
// A tree click goes through dgfabalv_item to dgfabalv_pon_camino, which stores the selected path,
// and a button goes through boton to an operation that may change both the array and the path.
// After either, actualiza corrects the path, rebuilds the tree and sets the buttons, texts and
// drawing for the selected level. The two runs at the end execute the dialog with dgfabalv_fin as
// closing check and take the outcome from dgfabalv_termina.
#define DGFABALV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGFABALV_RAIZ "GAVRIN"

// State of one opening. The selection is held as indices, not pointers, so it survives changes to
// the lists but must be range-checked after each one: fab counts only from level 2 and alv only at
// level 3.
typedef struct datos_dgfabalv_t {
    array_t *fabricantes;        // the copy being edited, of fabricante_t *
    int16_t modo;
    uint16_t norma;
    int16_t nivel;               // 1 root, 2 manufacturer, 3 type
    int32_t fab, alv;
    // Owns its path strings. It holds only folders that crea_carpeta really created, never ones
    // that were already there.
    array_t *carpetas_nuevas;    // of owned paths made for new manufacturers
    // Set while rehace_arbol selects a line itself, so that dgfabalv_item does not take the
    // selection for a user's click.
    BOOL actualizando;
    qdlog dlg;
} datos_dgfabalv_t;

static datos_dgfabalv_t *s_d = NULL;
// Four buffers used in turn: a returned text stays valid for three more calls and the fourth
// overwrites it. Callers must copy a text they want to keep.
static char s_textos[4][160];
static int s_texto = 0;

static qitem item(int16_t id) { return dlg_GetItem(s_d->dlg, id); }
// Only the presence of the variable counts; one set to an empty value also switches the feature
// on.
static BOOL nuevas(void) { return getenv("NUEVAS_ALVEOPLACAS") != NULL; }
static BOOL editar_todas(void) { return getenv("EDITAR_ALVEOPLACAS") != NULL; }
static BOOL mantenimiento(void) { return s_d->modo == DGFABALV_EDICION; }

static uint32_t num_fabricantes(void) { return arr_GetNumElementos(s_d->fabricantes); }
static fabricante_t *fabricante(int32_t i) { return (fabricante_t *)arr_GetPuntero(s_d->fabricantes, (uint32_t)i); }
// A manufacturer may have no list at all, which counts as no types, so an index checked against
// this number never reaches a NULL list.
static uint32_t num_tipos(const fabricante_t *f) { return f->alveoplacas != NULL ? arr_GetNumElementos(f->alveoplacas) : 0; }

/* ---------------------------------------------------------------- the tree */

const char *dgfabalv_texto_linea(int16_t nivel, int32_t f, int32_t a)
{
    char *t = s_textos[s_texto];
    s_texto = (s_texto + 1) % 4;
    t[0] = '\0';
    if (s_d == NULL || nivel < 1) return t;
    if (nivel == 1) {
        snprintf(t, sizeof s_textos[0], "%s", DGFABALV_RAIZ);
        return t;
    }
    // The indices are checked here because the tree or a test may ask for a line that no longer
    // exists; such a line gets an empty text, never NULL.
    if (f < 0 || (uint32_t)f >= num_fabricantes()) return t;
    const fabricante_t *fb = fabricante(f);
    if (nivel == 2) {
        snprintf(t, sizeof s_textos[0], "%s", fb->nombre != NULL ? fb->nombre : "");
        return t;
    }
    if (a < 0 || (uint32_t)a >= num_tipos(fb)) return t;
    const char *nombre = alveopla_nombre(fb->alveoplacas, (uint32_t)a);
    // A type without a name is shown by its key. The mark (*) further down tells the types whose
    // data are incomplete, the ones dgfabalv_fin refuses to select.
    if (nombre == NULL || nombre[0] == '\0') nombre = alveopla_clave(fb->alveoplacas, (uint32_t)a);
    if (nombre == NULL) nombre = "";
    if (alveopla_completa(fb->alveoplacas, (uint32_t)a)) snprintf(t, sizeof s_textos[0], "%s", nombre);
    else snprintf(t, sizeof s_textos[0], "(*) %s", nombre);
    return t;
}

static void describe(const array_t *camino, const char **texto, uint32_t *hijos, void *)
{
    // The path's first element is the root, so a path of two has the manufacturer at position 1
    // and a path of three adds the type at position 2. Path length and level are therefore the
    // same number.
    const uint32_t n = arr_GetNumElementos(camino);
    const int32_t f = n >= 2 ? (int32_t)arr_GetULong(camino, 1) : -1;
    const int32_t a = n >= 3 ? (int32_t)arr_GetULong(camino, 2) : -1;
    *texto = dgfabalv_texto_linea((int16_t)n, f, a);
    *hijos = n == 1 ? num_fabricantes() : n == 2 && (uint32_t)f < num_fabricantes() ? num_tipos(fabricante(f)) : 0;
}

static plat_arbol_nodo_t siguiente(plat_hwnd_t t, uint32_t como, plat_arbol_nodo_t n)
{
    return (plat_arbol_nodo_t)plat_mensaje_envia(t, PLAT_TVM_GETNEXTITEM, como, (plat_lparam_t)n);
}

static plat_arbol_nodo_t hijo(plat_hwnd_t t, plat_arbol_nodo_t padre, int32_t i)
{
    // Counts siblings from zero: i = 2 takes the first child and then two steps on. NULL comes
    // back when there are fewer children, and the caller then stays on the parent line.
    plat_arbol_nodo_t n = siguiente(t, PLAT_TVGN_CHILD, padre);
    for (int32_t k = 0; n != NULL && k < i; k++) n = siguiente(t, PLAT_TVGN_NEXT, n);
    return n;
}

// The tree shows the array again and the selected line.
static void rehace_arbol(void)
{
    // The record may exist without a dialog, and there is then no tree to rebuild.
    if (s_d->dlg == NULL) return;
    qitem a = item(IT_FABALV_ARBOL);
    arb_ActualizaArbol(a, 1, describe, NULL);
    plat_hwnd_t t = arb_Control(a);
    if (t == NULL) return;
    plat_arbol_nodo_t n = siguiente(t, PLAT_TVGN_ROOT, NULL);
    if (n == NULL) return;
    plat_mensaje_envia(t, PLAT_TVM_EXPAND, PLAT_TVE_EXPAND, (plat_lparam_t)n);
    // Goes down from the root only as far as the level asks, expanding the manufacturer on the
    // way. If a line is not found, n still holds the last ancestor that was, and that one gets
    // selected.
    if (s_d->nivel >= 2) {
        plat_arbol_nodo_t m = hijo(t, n, s_d->fab);
        if (m != NULL) {
            n = m;
            plat_mensaje_envia(t, PLAT_TVM_EXPAND, PLAT_TVE_EXPAND, (plat_lparam_t)n);
            if (s_d->nivel == 3 && (m = hijo(t, n, s_d->alv)) != NULL) n = m;
        }
    }
    // Selecting a line notifies the dialog just as a click does. Without this flag dgfabalv_item
    // would call dgfabalv_pon_camino, which refreshes and selects again, in a loop.
    s_d->actualizando = CIERTO;
    plat_mensaje_envia(t, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, (plat_lparam_t)n);
    s_d->actualizando = FALSO;
}

/* ---------------------------------------------------------------- what each level shows */

static void muestra(int16_t desde, int16_t hasta, BOOL si) { dlg_MuestraItems(s_d->dlg, desde, hasta, si); }

// Brings everything on screen into line with the path and the array, and is called after each
// change of either. The path is corrected first, because the code below indexes the lists with it
// unchecked.
static void actualiza(void)
{
    // A path left past the array by an operation climbs to what remains.
    if (s_d->nivel >= 2 && (s_d->fab < 0 || (uint32_t)s_d->fab >= num_fabricantes())) s_d->nivel = 1;
    // Safe to index by fab here: had the manufacturer been out of range, the line above would have
    // lowered the level to 1 and this test would stop at its first half.
    if (s_d->nivel == 3 && (s_d->alv < 0 || (uint32_t)s_d->alv >= num_tipos(fabricante(s_d->fab)))) s_d->nivel = 2;
    if (s_d->dlg == NULL) return;
    rehace_arbol();
    // Adding and copying need both maintenance mode and the environment switch; boton repeats the
    // same test before it acts.
    const BOOL mn = mantenimiento() && nuevas();
    dlg_SetTextoItem(s_d->dlg, item(IT_FABALV_NOTA), "");
    dlg_SetTextoItem(s_d->dlg, item(IT_FABALV_CLAVE), " ");
    switch (s_d->nivel) {
    case 1:
        muestra(IT_FABALV_MAS, IT_FABALV_MAS, mn);
        // The ranges follow the item numbers: this hides 4 to 11, so delete, copy, edit, the key
        // and the section all go at the root, where only adding makes sense.
        muestra(IT_FABALV_MENOS, IT_FABALV_SECCION, FALSO);
        break;
    case 2:
        muestra(IT_FABALV_MAS, IT_FABALV_EDITAR, mn);
        muestra(7, IT_FABALV_SECCION, FALSO);
        break;
    default: {
        muestra(IT_FABALV_MAS, IT_FABALV_SECCION, CIERTO);
        // The line above showed items 3 to 11; this one takes back 3 to 5 when changes are not
        // allowed. Edit stays visible, since at this level it can also just display a type.
        muestra(IT_FABALV_MAS, IT_FABALV_COPIA, mn);
        const fabricante_t *f = fabricante(s_d->fab);
        const char *clave = alveopla_clave(f->alveoplacas, (uint32_t)s_d->alv);
        alveoplaca_t a{};
        alveopla_inicializa(&a);
        // The type is read again at each refresh, so the drawing and the note show its stored data
        // after an edit. When the read fails the drawing is emptied and no note appears.
        const BOOL leida = clave != NULL && alveopla_lee(&a, clave, f, NULL, s_d->norma);
        dlg_SetTextoItem(s_d->dlg, item(IT_FABALV_CLAVE), clave != NULL ? clave : " ");
        if (leida && !a.completa) dlg_SetTextoItem(s_d->dlg, item(IT_FABALV_NOTA), msg_texto(TU_CATALOGO_UNIDIR, 1641));
        // Must come after the range above, which has just set the same button. For a type,
        // deletion depends on its being editable or on the switch for all types, and boton relies
        // on the visibility decided here.
        if (mantenimiento()) muestra(IT_FABALV_MENOS, IT_FABALV_MENOS, editar_todas() || (leida && a.editable));
        if (datos_detalle_forjado_t *d = dfj_detalle(item(IT_FABALV_SECCION)); d != NULL) {
            if (leida) dfj_de_alveoplaca(d, &a);
            else dfj_vacia(d);
            dlg_RedibujaItem(s_d->dlg, item(IT_FABALV_SECCION));
        }
        alveopla_libera_datos(&a);
        break;
    }
    }
    // When choosing, the accept button appears only on a type; dgfabalv_fin checks the level
    // again.
    if (!mantenimiento()) muestra(IT_FABALV_ACEPTAR, IT_FABALV_ACEPTAR, s_d->nivel == 3);
    // The buttons' tips name what they act on.
    const BOOL tipo = s_d->nivel == 3;
    hlp_SetAyudaItem(s_d->dlg, IT_FABALV_MAS, s_d->nivel == 1 ? 1642 : 1565);
    hlp_SetAyudaItem(s_d->dlg, IT_FABALV_MENOS, tipo ? 1566 : 1643);
    hlp_SetAyudaItem(s_d->dlg, IT_FABALV_COPIA, tipo ? 1567 : 1644);
    hlp_SetAyudaItem(s_d->dlg, IT_FABALV_EDITAR, !tipo ? 1645 : mantenimiento() ? 1647 : 1708);
}

void dgfabalv_pon_camino(int16_t nivel, int32_t f, int32_t a)
{
    if (s_d == NULL) return;
    // The level is clamped to 1..3, so an empty path gives the root. The indices are stored as
    // they come, because actualiza climbs to a valid level if they are out of range.
    s_d->nivel = nivel < 1 ? 1 : nivel > 3 ? 3 : nivel;
    s_d->fab = f;
    s_d->alv = a;
    actualiza();
}

/* ---------------------------------------------------------------- manufacturers */

static BOOL carpeta_valida(const char *carpeta)
{
    char b[64];
    // The name is checked on a copy that must come back unchanged, so a name the check would alter
    // is refused, as are an empty one and one of 64 characters or more.
    if (carpeta == NULL || strlen(carpeta) >= sizeof b) return FALSO;
    snprintf(b, sizeof b, "%s", carpeta);
    return b[0] != '\0' && vdir_nombre_base_valido(b) && strcmp(b, carpeta) == 0;
}

static char *ruta_carpeta(const fabricante_t *f)
{
    // The caller frees the result. A manufacturer without a folder name yields the library folder
    // itself with a trailing separator, which is why carpeta_valida must guard whatever creates or
    // removes a folder.
    char *biblioteca = alveopla_carpeta_biblioteca(s_d->norma);
    char *r = cad_formato("%s\\%s", biblioteca, f->directorio != NULL ? f->directorio : "");
    cad_libera(biblioteca);
    return r;
}

// Makes the library folder and the manufacturer's; a folder made here is
// remembered, so that cancelling can take it back while it is empty.
static BOOL crea_carpeta(const fabricante_t *f)
{
    char *biblioteca = alveopla_carpeta_biblioteca(s_d->norma);
    vdir_crea_directorio_si_no_existe(biblioteca);
    cad_libera(biblioteca);
    char *r = ruta_carpeta(f);
    const BOOL existia = vdir_existe_fichero(r);
    const BOOL bien = existia || vdir_crea_directorio(r);
    // The list takes over the string for a folder made now; otherwise it is freed here. A folder
    // that already existed counts as success but is not noted, so cancelling never touches it.
    if (bien && !existia) arr_AnyadirPuntero(s_d->carpetas_nuevas, r);
    else cad_libera(r);
    return bien;
}

static void nuevo_fabricante(void)
{
    fabricante_t *f = alveopla_crea_fabricante();
    if (dgfabric_datos_fabricante(f, CIERTO, DGFABRIC_NUEVO) != 1) {
        alveopla_libera_fabricante(f);
        return;
    }
    // The name is checked before any folder is made. Until it is added to the array the
    // manufacturer belongs to this function, so each early exit frees it.
    if (!carpeta_valida(f->directorio) || !crea_carpeta(f)) {
        di_DlogInfo("Nombre incorrecto");
        alveopla_libera_fabricante(f);
        return;
    }
    arr_AnyadirPuntero(s_d->fabricantes, f);
    s_d->nivel = 2;
    // The new entry is the last one: with three manufacturers after the addition, the selected
    // index is 2.
    s_d->fab = (int32_t)num_fabricantes() - 1;
}

static void copia_fabricante(void)
{
    const fabricante_t *origen = fabricante(s_d->fab);
    fabricante_t *c = alveopla_copia_fabricante(origen);
    // The deep copy brings the source's types along; they are freed and replaced by an empty list,
    // because only the manufacturer's own data are copied, into a folder that must not exist yet.
    arr_DestruirPunteros(c->alveoplacas, [](void *p) { alveopla_libera_alveoplaca_fab((alveoplaca_fab_t *)p); });
    c->alveoplacas = arr_CrearPunteros();
    BOOL guardada = FALSO;
    // With FALSO and the copy mode, the data dialog leaves just the folder and the name open to
    // change, the two that must differ from the source.
    if (dgfabric_datos_fabricante(c, FALSO, DGFABRIC_COPIA) == 1) {
        char *r = ruta_carpeta(c);
        if (!carpeta_valida(c->directorio)) di_DlogInfo("Nombre incorrecto");
        else if (vdir_existe_fichero(r)) di_DlogInfo("#1658#");
        else if (origen->nombre != NULL && c->nombre != NULL && strcmp(origen->nombre, c->nombre) == 0) di_DlogInfo("#1660#");
        else if (crea_carpeta(c)) {
            arr_AnyadirPuntero(s_d->fabricantes, c);
            s_d->fab = (int32_t)num_fabricantes() - 1;
            guardada = CIERTO;
        }
        cad_libera(r);
    }
    // Ownership follows this flag: once in the array the copy belongs to it, and on a cancel or a
    // refusal it is still ours to free.
    if (!guardada) alveopla_libera_fabricante(c);
}

static void borra_fabricante(void)
{
    fabricante_t *f = fabricante(s_d->fab);
    // A manufacturer with types cannot be deleted, so its folder should hold no type files by the
    // time it is removed.
    if (num_tipos(f) > 0) {
        di_DlogInfo("#1657#");
        return;
    }
    if (!di_DlogSiNo("#1707#")) return;
    // An invalid name is skipped: an empty one would make the path point at the library folder. If
    // the removal fails, a notice is given and the manufacturer still leaves the list.
    if (carpeta_valida(f->directorio)) {
        char *r = ruta_carpeta(f);
        if (vdir_existe_fichero(r) && vdir_rmdir(r) != 0) aviso_interno("No se pudo borrar la carpeta %s", FALSO, r);
        cad_libera(r);
    }
    alveopla_libera_fabricante(f);
    // Removed by index, so the pointer freed just above is not needed to find it. The selection
    // then climbs to the root, as its index now belongs to another manufacturer or to none.
    arr_BorrarPuntero(s_d->fabricantes, (uint32_t)s_d->fab);
    s_d->nivel = 1;
}

/* ---------------------------------------------------------------- types */

static void nuevo_tipo(void)
{
    fabricante_t *f = fabricante(s_d->fab);
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    a.normaHorm = s_d->norma;
    char *clave = cad_duplica("");
    // The editor receives the key by address and may put another string in it, so the variable
    // must be freed afterwards, not the original duplicate. An empty key means there is nothing to
    // save.
    if (dgalveop_edita(&a, &clave, f, s_d->fabricantes, DGALVEOP_NUEVO, NULL) != 0 && clave[0] != '\0') {
        if (!alveopla_graba(&a, f, clave, NULL)) di_DlogInfo("No se pudo grabar la alveoplaca %s", clave);
        uint32_t pos = 0;
        // The position is looked up by key instead of taken as the last one. If the key is not in
        // the list, the selection stays on the manufacturer.
        if (alveopla_existe_clave_alveoplaca_en_un_fabricante(f->alveoplacas, clave, &pos)) {
            s_d->nivel = 3;
            s_d->alv = (int32_t)pos;
        }
    }
    cad_libera(clave);
    alveopla_libera_datos(&a);
}

// Serves copying, editing and viewing: all three read the stored type and open the same editor,
// and only maintenance mode writes the result back.
static void tipo_existente(int16_t operacion)
{
    fabricante_t *f = fabricante(s_d->fab);
    const uint32_t pos = (uint32_t)s_d->alv;
    const char *clave = alveopla_clave(f->alveoplacas, pos);
    if (clave == NULL) return;
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    if (!alveopla_lee(&a, clave, f, NULL, s_d->norma)) {
        alveopla_libera_datos(&a);
        return;
    }
    // A copy becomes editable even if its source was not; otherwise actualiza would not offer to
    // delete it.
    if (operacion == DGALVEOP_COPIAR) a.editable = CIERTO;
    // A copy starts with an empty key so that the user must give one; editing and viewing start
    // from the type's own.
    char *nueva = cad_duplica(operacion == DGALVEOP_COPIAR ? "" : clave);
    const int16_t r = dgalveop_edita(&a, &nueva, f, s_d->fabricantes, operacion, &pos);
    if (r != 0 && mantenimiento() && nueva[0] != '\0') {
        if (!alveopla_graba(&a, f, nueva, NULL)) di_DlogInfo("No se pudo grabar la alveoplaca %s", nueva);
        uint32_t p = 0;
        if (alveopla_existe_clave_alveoplaca_en_un_fabricante(f->alveoplacas, nueva, &p)) s_d->alv = (int32_t)p;
    }
    cad_libera(nueva);
    alveopla_libera_datos(&a);
}

static void borra_tipo(void)
{
    fabricante_t *f = fabricante(s_d->fab);
    const char *clave = alveopla_clave(f->alveoplacas, (uint32_t)s_d->alv);
    if (clave == NULL || !di_DlogSiNo("#1605#", clave)) return;
    // The key points into the list that the deletion changes, so a copy is passed that stays valid
    // throughout.
    char *c = cad_duplica(clave);
    alveopla_borra(f, c, NULL, s_d->norma);
    cad_libera(c);
    s_d->nivel = num_tipos(f) > 0 ? 3 : 2;
    // Deleting the last of three types, index 2, selects index 1; deleting one in the middle
    // selects the type that moved into its place. With none left the index is -1 and the level is
    // already 2.
    if (s_d->alv >= (int32_t)num_tipos(f)) s_d->alv = (int32_t)num_tipos(f) - 1;
}

/* ---------------------------------------------------------------- items */

static void boton(int16_t id)
{
    const int16_t n = s_d->nivel;
    // The rights are tested again here and not left to the hidden buttons, since dgfabalv_item can
    // also bring a button's number to this function. The early returns skip the refresh, as
    // nothing has changed.
    const BOOL mn = mantenimiento() && nuevas();
    switch (id) {
    case IT_FABALV_MAS:
        if (!mn) return;
        if (n == 1) nuevo_fabricante();
        else nuevo_tipo();
        break;
    case IT_FABALV_MENOS:
        if (!mantenimiento() || n < 2) return;
        if (n == 2) {
            if (mn) borra_fabricante();
        } else if (dlg_ItemVisible(item(IT_FABALV_MENOS)))
            borra_tipo();
        break;
    case IT_FABALV_COPIA:
        if (!mn || n < 2) return;
        if (n == 2) copia_fabricante();
        else tipo_existente(DGALVEOP_COPIAR);
        break;
    case IT_FABALV_EDITAR:
        if (n == 2) {
            if (mn) dgfabric_datos_fabricante(fabricante(s_d->fab), CIERTO, DGFABRIC_EDITAR);
        } else if (n == 3)
            tipo_existente(mantenimiento() ? DGALVEOP_EDITAR : DGALVEOP_VISUALIZAR);
        break;
    default: return;
    }
    actualiza();
}

// A click on one of the image buttons (their items' own function).
static void pulsa_boton(qdlog dlg, qitem it)
{
    if (s_d != NULL && dlg == s_d->dlg && it != NULL) boton(dlg_GetIdItem(it));
}

int16_t dgfabalv_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || dlg != s_d->dlg || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_FABALV_ARBOL) {
        // Ignores the selection that rehace_arbol makes itself; only a user's move goes on to
        // change the path.
        if (s_d->actualizando) return 1;
        array_t *c = arb_GetCamino(it);
        if (c == NULL) return 1;
        const uint32_t n = arr_GetNumElementos(c);
        dgfabalv_pon_camino((int16_t)n, n >= 2 ? (int32_t)arr_GetULong(c, 1) : -1, n >= 3 ? (int32_t)arr_GetULong(c, 2) : -1);
        arr_Destruir(c);
        return 1;
    }
    if (id >= IT_FABALV_MAS && id <= IT_FABALV_EDITAR) boton(id);
    return 1;
}

int16_t dgfabalv_fin(qdlog dlg, int16_t resultado)
{
    // Returning 1 lets the dialog close. Cancelling and maintenance need no check, so the rest
    // concerns accepting a choice, which must be a type that can be read and is complete.
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1 || mantenimiento()) return 1;
    if (s_d->nivel != 3) return 0;
    const fabricante_t *f = fabricante(s_d->fab);
    const char *clave = alveopla_clave(f->alveoplacas, (uint32_t)s_d->alv);
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    const BOOL leida = clave != NULL && alveopla_lee(&a, clave, f, NULL, s_d->norma);
    const BOOL completa = leida && a.completa;
    // The flag is taken before the data are released, so both tests below work on saved values and
    // each exit leaves nothing allocated.
    alveopla_libera_datos(&a);
    if (!leida) return 0;   // reported by the reader
    if (!completa) {
        di_DlogInfo("#1646#");
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void *copia_fab(void *p) { return alveopla_copia_fabricante((const fabricante_t *)p); }

qdlog dgfabalv_prepara(const array_t *array_fabricantes, int16_t modo, uint16_t normaHorm)
{
    // Only one dialog can be open: an earlier record is discarded as if cancelled, which also
    // takes back its new empty folders.
    dgfabalv_termina(NULL, FALSO);
    qdlog dlg = res_LeeDialogo(DGFABALV_RECURSOS, DGFABALV_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    s_d = (datos_dgfabalv_t *)mem_calloc(1, sizeof(datos_dgfabalv_t));
    s_d->fabricantes = array_fabricantes != NULL ? arr_CopiarPunteros(array_fabricantes, copia_fab) : arr_CrearPunteros();
    // Any value other than selection counts as maintenance.
    s_d->modo = modo == DGFABALV_SELECCION ? DGFABALV_SELECCION : DGFABALV_EDICION;
    s_d->norma = normaHorm;
    s_d->nivel = 1;
    s_d->fab = s_d->alv = -1;
    s_d->carpetas_nuevas = arr_CrearPunteros();
    // From here on item and muestra work, as both reach the dialog through the record; the set-up
    // below depends on it.
    s_d->dlg = dlg;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgfabalv_item);
    // Plus, minus and copy from the suite's button images, edit from its own.
    ctl_BotonesMasMenos(dlg, -1, IT_FABALV_MAS, IT_FABALV_MENOS, IT_FABALV_COPIA, pulsa_boton, pulsa_boton, pulsa_boton,
                        CIERTO);
    static const char *editar[3] = {DGFABALV_IMAGEN_EDITAR, DGFABALV_IMAGEN_EDITAR, DGFABALV_IMAGEN_EDITAR};
    ctl_BotonImagen(dlg, item(IT_FABALV_EDITAR), editar, CIERTO, 1, 0, 0, pulsa_boton);
    dfj_crea_detalle(dlg, item(IT_FABALV_SECCION), DFJ_ALVEOPLACA);
    dlg_SetTitulo(dlg, msg_texto(TU_CATALOGO_UNIDIR, mantenimiento() ? 1611 : 1612));
    dlg_SetTextoItem(dlg, item(IT_FABALV_ACEPTAR), msg_texto(TU_CATALOGO_UNIDIR, mantenimiento() ? 579 : 1613));
    if (mantenimiento()) muestra(IT_FABALV_CANCELAR, IT_FABALV_CANCELAR, FALSO);
    dlg_SetTextoItem(dlg, item(10), "");
    static const hlp_par_t ayudas[] = {{IT_FABALV_MAS, 1642}, {IT_FABALV_MENOS, 1643}, {IT_FABALV_COPIA, 1644},
                                       {IT_FABALV_EDITAR, 1645}};
    hlp_AyudaDlog(dlg, ayudas, (int16_t)(sizeof ayudas / sizeof ayudas[0]), TU_CATALOGO_UNIDIR);
    // Comes last because it draws into the section item and sets the buttons, which have to exist
    // by then.
    actualiza();
    return dlg;
}

array_t *dgfabalv_termina(qdlog dlg, BOOL aceptado)
{
    // A NULL dialog means whichever is open; a dialog other than the open one is left alone.
    if (s_d == NULL || (dlg != NULL && dlg != s_d->dlg)) return NULL;
    array_t *r = NULL;
    // Folders made for manufacturers that no list will name: taken back
    // while nothing was put in them.
    for (uint32_t i = 0; i < arr_GetNumElementos(s_d->carpetas_nuevas); i++) {
        const char *c = (const char *)arr_GetPuntero(s_d->carpetas_nuevas, i);
        // The folder may be gone already if its manufacturer was deleted in the same run, hence
        // the check.
        if (!aceptado && vdir_existe_fichero(c)) vdir_rmdir(c);
    }
    arr_DestruirPunteros(s_d->carpetas_nuevas, [](void *p) { cad_libera((char *)p); });
    // On acceptance the array passes to the caller, who must free it; the record is destroyed in
    // either case.
    if (aceptado) r = s_d->fabricantes;
    else alveopla_libera_fabricantes(s_d->fabricantes);
    if (s_d->dlg != NULL) {
        hlp_LiberaAyuda(s_d->dlg);
        dlg_LiberaDlog(s_d->dlg);
    }
    mem_free(s_d);
    s_d = NULL;
    return r;
}

const array_t *dgfabalv_fabricantes(void) { return s_d != NULL ? s_d->fabricantes : NULL; }

BOOL dgfabalv_mantenimiento(array_t **array_fabricantes, uint16_t normaHorm)
{
    ASERTO_PUNTERO(array_fabricantes);
    if (array_fabricantes == NULL) return FALSO;
    qdlog dlg = dgfabalv_prepara(*array_fabricantes, DGFABALV_EDICION, normaHorm);
    if (dlg == NULL) return FALSO;
    const BOOL aceptado = hlp_EjecutaDlogAyuda(dlg, dgfabalv_fin) == 1;
    array_t *r = dgfabalv_termina(dlg, aceptado);
    if (r == NULL) return FALSO;
    // The old array can go now because the edit was made on a deep copy. An accepted empty list
    // still replaces it, though the function then returns FALSO.
    if (*array_fabricantes != NULL) alveopla_libera_fabricantes(*array_fabricantes);
    *array_fabricantes = r;
    return arr_GetNumElementos(r) > 0;
}

int16_t dgfabalv_selecciona(array_t *array_fabricantes, const char **clave, uint16_t normaHorm)
{
    ASERTO_PUNTERO(clave);
    if (clave == NULL) return 0;
    *clave = NULL;
    qdlog dlg = dgfabalv_prepara(array_fabricantes, DGFABALV_SELECCION, normaHorm);
    if (dlg == NULL) return 0;
    const BOOL aceptado = hlp_EjecutaDlogAyuda(dlg, dgfabalv_fin) == 1 && s_d->nivel == 3;
    // Level and indices are read before dgfabalv_termina, which frees the record and clears s_d.
    const int32_t f = s_d->fab, a = s_d->alv;
    array_t *copia = dgfabalv_termina(dlg, aceptado);
    if (copia != NULL) alveopla_libera_fabricantes(copia);
    // The key must come from the caller's array, since the copy has just been freed. The same
    // indices serve because choosing adds and deletes nothing in the copy.
    if (!aceptado || array_fabricantes == NULL || (uint32_t)f >= arr_GetNumElementos(array_fabricantes)) return 0;
    const fabricante_t *fb = (const fabricante_t *)arr_GetPuntero(array_fabricantes, (uint32_t)f);
    *clave = alveopla_clave(fb->alveoplacas, (uint32_t)a);
    return *clave != NULL ? 1 : 0;
}
