// dgdatalv.cpp - the data dialog of a hollow-core panel (see dgdatalv.h);
// its entry from a panel is in dgdatalv_panyo.cpp.
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings), s_celda, the text of the list cell served last, and s_marcas,
// the two pictures of the list's "applies" column while a list is shown.
#define MODULO_FUENTE "dgdatalv (UNIDIR)"

#include "dgdatalv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bmpmmn.h"
#include "bucledlg.h"
#include "datmater.h"
#include "dgalveop.h"
#include "dgmomin.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "listaitm.h"
#include "plat_dibujo.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define DGDATALV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// The floor is marked changed through the floor model; its header cannot
// come here with the dialog lists' (both name a lista_t).
void pl_asigna_hayCambios(struct planta_uni_t *pl, int16_t valor);

// These ids are the item numbers of the dialog resource. The three class buttons must stay
// consecutive from IT_AMBIENTE0, because the class is worked out as id minus IT_AMBIENTE0 and the
// button to mark as the reverse.
enum {
    IT_ACEPTAR = 0, IT_CANCELAR = 1,
    IT_FABRICANTE = 3, IT_DESCRIPCION = 5, IT_CANTO = 7, IT_ANCHO = 10, IT_CAPA = 13, IT_ESPECIAL = 16,
    IT_HORM_PLACA = 19, IT_HORM_JUNTAS = 21, IT_ACERO = 23,
    IT_MOMENTOS = 24, IT_VER_TIPO = 25, IT_BOTON_MOMENTOS = 26,
    IT_NUMERO = 28, IT_AMBIENTE0 = 29, IT_AMBIENTE2 = 31, IT_DESNIVEL = 33, IT_COEFICIENTE = 36,
    IT_AYUDA = 37, IT_INFORMACION = 38
};

// The state of one opening. The entrada member is a plain copy of the caller's structure, so its
// pointers still lead to the caller's data and must stay valid until dgdatalv_termina_dialogo; the
// remaining members are what the handlers change, and reach the caller only on acceptance.
typedef struct datos_dgdatalv_t {
    dgdatalv_entrada_t entrada;
    momentos_minimos_t mom_panyo;   // the copies the dialog edits
    momentos_minimos_t mom_obra;
    int32_t ambiente;
    int16_t desnivel;
    double coeficiente;
} datos_dgdatalv_t;

// The item handlers find their data through this pointer, so only one dialog of this kind can be
// open at a time.
static datos_dgdatalv_t *s_d = NULL;
static char s_celda[64];

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static void pon_texto(qdlog dlg, int16_t id, const char *texto)
{
    dlg_SetTextoItem(dlg, item(dlg, id), texto != NULL ? texto : "");
}

static void pon_entero(qdlog dlg, int16_t id, const char *formato, long v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    pon_texto(dlg, id, t);
}

static const char *texto_unidir(uint16_t n)
{
    // The result goes straight into "%s" formats and item texts, hence an empty string in place of
    // NULL.
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, n);
    return t != NULL ? t : "";
}

static const char *nombre_hormigon(uint16_t i)
{
    // An index beyond the material table, or a table not loaded, shows as a blank name instead of
    // reading outside the array.
    return i < DatMater.numHorms && DatMater.hormigon != NULL ? DatMater.hormigon[i].nombre : "";
}

static const char *nombre_acero(uint16_t i)
{
    return i < DatMater.numAceros && DatMater.acero != NULL ? DatMater.acero[i].nombre : "";
}

/* ---------------------------------------------------------------- the minimum moments */

// The records of the list defined last (the copies of the open dialog).
static const momentos_minimos_t *s_lista_panyo = NULL, *s_lista_obra = NULL;

// Returns the shared buffer s_celda, which the next call overwrites: a caller that needs two cells
// at once must copy the first. With no list defined the text is empty.
const char *dgdatalv_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (s_lista_panyo == NULL) return s_celda;
    dgmomin_celda(dgmomin_efectivos(s_lista_panyo, s_lista_obra), lin, col, s_celda, sizeof s_celda);
    return s_celda;
}

int16_t dgdatalv_imagen_celda(int16_t lin)
{
    // The effective record may be NULL, and so may its table of spans. Both are tested, with the
    // line range 0..3, before indexing, and whatever fails a test gets the "does not apply"
    // picture.
    const momentos_minimos_t *m = s_lista_panyo != NULL ? dgmomin_efectivos(s_lista_panyo, s_lista_obra) : NULL;
    const BOOL aplica = m != NULL && m->tramos_mom_min != NULL && lin >= 0 && lin <= 3 && m->tramos_mom_min[lin].aplicar;
    return aplica ? DGDATALV_IMAGEN_APLICA : DGDATALV_IMAGEN_NO_APLICA;
}

// Pictures DGDATALV_IMAGEN_APLICA and _NO_APLICA of the picture list, loaded
// with the first list shown and freed with the dialog.
static mmn_t *s_marcas[2] = {NULL, NULL};

static void carga_marcas(void)
{
    for (int k = 0; k < 2; k++) {
        // A picture already loaded is kept, so defining the list again, as happens after the
        // minimum moments' dialog, loads nothing twice.
        if (s_marcas[k] != NULL) continue;
        if (!bmc_CreaMMN(DGDATALV_IMAGENES, &s_marcas[k])) return;   // reported by the image layer
        // Slot 0 takes picture 12 (applies) and slot 1 picture 13 (does not), which is the order
        // dibuja_marca relies on when it picks a slot.
        bmc_CambiaNivel(s_marcas[k], (uint16_t)(DGDATALV_IMAGEN_APLICA + k));
    }
}

static void libera_marcas(void)
{
    // The loop variable is a reference so that the array slot itself becomes NULL. Otherwise
    // hay_marcas would still report freed pictures and carga_marcas would not load them again.
    for (mmn_t *&m : s_marcas) {
        if (m != NULL) bmc_LiberaMMN(m);
        m = NULL;
    }
}

// Both pictures or none: with a single one loaded, column 1 stays as text in all its lines.
static BOOL hay_marcas(void) { return s_marcas[0] != NULL && s_marcas[1] != NULL; }

// Column 1 shows its picture, 4 and 3 pixels inside the cell's corner, in
// place of its text.
static void dibuja_marca(qlista l, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL) return;
    // The ordinary cell is drawn first and the picture copied over it, so if there is nothing to
    // copy the cell still appears, only empty.
    li_DibujaCeldaNormal(l->qitem, l, x, y, lin, col);
    const mmn_t *m = s_marcas[dgdatalv_imagen_celda(lin) == DGDATALV_IMAGEN_APLICA ? 0 : 1];
    if (r == NULL || l->hdcAux == NULL || m == NULL || m->hbmp == NULL) return;
    plat_dc_t *origen = plat_dc_crea(m->hbmp);
    plat_dc_copia(l->hdcAux, r->left + 4, r->top + 3, m->hbmp->ancho, m->hbmp->alto, origen, 0, 0, PLAT_ROP_SRCCOPY);
    plat_dc_libera(origen);
}

static void *dato_celda(int16_t, int16_t lin, int16_t col)
{
    // The empty text keeps the yes or no from being drawn underneath the picture. Code that needs
    // that word calls dgdatalv_celda, which gives it in either case.
    if (col == 1 && hay_marcas()) return (void *)"";   // the picture stands for the text
    return (void *)dgdatalv_celda(lin, col);
}
// The list asks for a function to store edited cells; this one discards them, since the moments
// are edited only through their own dialog.
static void cambio_celda(int16_t, int16_t, int16_t, void *) {}

void dgdatalv_lista_momentos(qdlog dlg, int16_t id, const momentos_minimos_t *panyo, const momentos_minimos_t *obra)
{
    static const uint16_t TEXTOS_COMPROBACION[3] = {1748, 1749, 1750};
    // Only the addresses are kept, so both records must outlive the list. Whoever frees them must
    // first call here with NULL records, as libera_registro does.
    s_lista_panyo = panyo;
    s_lista_obra = obra;
    // This comes before the return below because the closing call passes neither dialog nor
    // records and still has to free the pictures.
    if (panyo == NULL) libera_marcas();
    if (dlg == NULL || panyo == NULL) return;
    carga_marcas();
    const int32_t k = panyo->comprobacion;
    char titulo[160];
    // The check kind selects the text in parentheses: kind 1 gives text 1749, and a kind outside
    // 0..2 leaves the parentheses empty.
    snprintf(titulo, sizeof titulo, "%s   (%s)", texto_unidir(998),
             k >= 0 && k <= 2 ? texto_unidir(TEXTOS_COMPROBACION[k]) : "");
    qitem it = item(dlg, id);
    dlg_SetTextoItem(dlg, it, titulo);
    li_DefineLineas(it, 4, dato_celda, cambio_celda);
    if (hay_marcas()) li_SetFuncColumna(it, 1, dibuja_marca);
    // While the dialog is being prepared it has no window yet and nothing is redrawn; the call
    // matters when the list is defined again from an open dialog.
    if (dlg->hdlg != NULL) dlg_RedibujaItem(dlg, it);
}

static void define_momentos(qdlog dlg) { dgdatalv_lista_momentos(dlg, IT_MOMENTOS, &s_d->mom_panyo, &s_d->mom_obra); }

/* ---------------------------------------------------------------- showing */

static void muestra_tipo(qdlog dlg)
{
    const alveoplaca_t *a = s_d->entrada.alveoplaca;
    pon_texto(dlg, IT_FABRICANTE, s_d->entrada.fabricante != NULL ? s_d->entrada.fabricante->nombre : "");
    pon_texto(dlg, IT_DESCRIPCION, a->nombre);
    pon_entero(dlg, IT_CANTO, "%lu", a->canto_total_cm);
    pon_entero(dlg, IT_ANCHO, "%lu", a->anchos_placa_mm);
    pon_entero(dlg, IT_CAPA, "%lu", a->espesor_capa_compresion_cm);
    pon_entero(dlg, IT_ESPECIAL, "%lu", a->anchos_minimo_placa_especial_mm);
    pon_texto(dlg, IT_HORM_PLACA, nombre_hormigon(a->indice_hormigon_placa));
    pon_texto(dlg, IT_HORM_JUNTAS, nombre_hormigon(a->indice_hormigon_juntas));
    pon_texto(dlg, IT_ACERO, nombre_acero(a->indice_acero_negativos));
}

static void muestra_desnivel(qdlog dlg) { pon_entero(dlg, IT_DESNIVEL, "%4ld", s_d->desnivel); }

static void muestra_coeficiente(qdlog dlg)
{
    char t[16];
    snprintf(t, sizeof t, "%1.2f", s_d->coeficiente);
    pon_texto(dlg, IT_COEFICIENTE, t);
}

/* ---------------------------------------------------------------- buttons */

void dgdatalv_ayuda(void)
{
    const char *boton[1] = {texto_unidir(709)};
    di_DlogBotones(texto_unidir(1807), 1, "%s\n%s\n%s", 1, boton, FALSO, texto_unidir(1804), texto_unidir(1805),
                   texto_unidir(1806));
}

void dgdatalv_informacion_coeficiente(void)
{
    vdir_crea_directorios_de_fichero(DGDATALV_INFO_TMP);
    FILE *f = lc_fopen_sin_control(DGDATALV_INFO_TMP, "w");
    BOOL bien = f != NULL;
    // The loop stops at the first line that fails to write.
    for (uint16_t n = 1821; bien && n <= 1828; n++) bien = fprintf(f, "%s\r\n", texto_unidir(n)) >= 0;
    // The text is buffered, so a full disk may show up only on closing; the result of fclose
    // therefore counts as much as that of the writes.
    if (f != NULL && fclose(f) != 0) bien = FALSO;
    if (!bien) {
        aviso_interno("No se pudo escribir el fichero %s", FALSO, DGDATALV_INFO_TMP);
        // An incomplete file is deleted only if it was opened here; when the opening failed there
        // is nothing of ours to remove.
        if (f != NULL) vdir_remove(DGDATALV_INFO_TMP);
        return;
    }
    di_DlogEditScroll(texto_unidir(1820), NULL, DGDATALV_INFO_TMP, DGDATALV_INFO_TXT);
    if (vdir_remove(DGDATALV_INFO_TMP) != 0) aviso_interno("No se pudo borrar el fichero %s", FALSO, DGDATALV_INFO_TMP);
}

// The type shown, never changed, in the type dialog.
static void ver_tipo(qdlog dlg)
{
    // The type dialog gets its own copy of the type and a duplicate of the key, both freed below,
    // while the caller's type is const and stays as it was.
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    alveopla_copia(&a, s_d->entrada.alveoplaca);
    char *clave = cad_duplica(s_d->entrada.clave != NULL ? s_d->entrada.clave : "");
    if (dgalveop_edita(&a, &clave, (fabricante_t *)s_d->entrada.fabricante, NULL, DGALVEOP_VISUALIZAR, NULL) != 0)
        muestra_tipo(dlg);
    cad_libera(clave);
    alveopla_libera_datos(&a);
}

int16_t dgdatalv_item(qdlog dlg, qitem it, qevt)
{
    // Items may be served only between dgdatalv_prepara_dialogo and dgdatalv_termina_dialogo;
    // outside that span there is no record to work on.
    if (s_d == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_VER_TIPO: ver_tipo(dlg); break;
    case IT_BOTON_MOMENTOS:   // on the copies, at panel level, without picking
        dgmomin_dialogo(&s_d->mom_panyo, &s_d->mom_obra, FALSO, CIERTO, CIERTO, NULL, s_d->entrada.planta);
        // The list is defined again afterwards because the check kind may have changed, and with
        // it both the title and the record whose values apply.
        define_momentos(dlg);
        break;
    case IT_AMBIENTE0:
    case IT_AMBIENTE0 + 1:
    case IT_AMBIENTE2:
        // Item 30, for example, gives class 30 - 29 = 1.
        s_d->ambiente = id - IT_AMBIENTE0;
        dlg_MarcaRadioId(dlg, id);
        break;
    case IT_DESNIVEL: {
        char b[16];
        snprintf(b, sizeof b, "%s", dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "");
        long v = strtol(b, NULL, 10);
        // The limits are applied to the long before narrowing it to 16 bits, so "70000" becomes
        // 999 instead of wrapping round. Text that does not begin with a number gives 0, and
        // "12.7" gives 12.
        s_d->desnivel = (int16_t)(v < -999 ? -999 : v > 999 ? 999 : v);
        muestra_desnivel(dlg);
        break;
    }
    case IT_COEFICIENTE: {
        char b[16];
        snprintf(b, sizeof b, "%s", dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "");
        const double v = strtod(b, NULL);
        // Written as a negated comparison so that a NaN, which strtod accepts as text, also falls
        // to 0. The value is kept unrounded: 0.456 is shown as 0.46 and stored on acceptance as
        // 46.
        s_d->coeficiente = !(v > 0.0) ? 0.0 : v > 1.0 ? 1.0 : v;
        muestra_coeficiente(dlg);
        break;
    }
    case IT_AYUDA: dgdatalv_ayuda(); break;
    case IT_INFORMACION: dgdatalv_informacion_coeficiente(); break;
    default: break;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_registro(void)
{
    if (s_d == NULL) return;
    // Must come before the copies are freed, since the list still points at them.
    dgdatalv_lista_momentos(NULL, 0, NULL, NULL);
    mominpa_libera(&s_d->mom_panyo);
    mominpa_libera(&s_d->mom_obra);
    mem_free(s_d);
    s_d = NULL;
}

qdlog dgdatalv_prepara_dialogo(const dgdatalv_entrada_t *e)
{
    ASERTO_PUNTERO(e);
    // These pointers are used later without further tests; the manufacturer, the key and the floor
    // may be NULL.
    if (e == NULL || e->alveoplaca == NULL || e->mom_min_panyo == NULL || e->mom_min_obra == NULL ||
        e->ambiente == NULL || e->desnivel == NULL || e->coeficiente == NULL)
        return NULL;
    // Drops the record of an earlier opening that was never closed, which would otherwise leak.
    libera_registro();
    s_d = (datos_dgdatalv_t *)mem_calloc(1, sizeof(datos_dgdatalv_t));
    s_d->entrada = *e;
    mominpa_inicializa(&s_d->mom_panyo);
    mominpa_copia(&s_d->mom_panyo, e->mom_min_panyo);
    mominpa_inicializa(&s_d->mom_obra);
    mominpa_copia(&s_d->mom_obra, e->mom_min_obra);
    // A stored class outside 0..2 has no button, so the dialog opens on 0, and accepting writes
    // that 0 back.
    s_d->ambiente = *e->ambiente >= 0 && *e->ambiente <= 2 ? *e->ambiente : 0;
    s_d->desnivel = *e->desnivel;
    s_d->coeficiente = *e->coeficiente / 100.0;
    qdlog dlg = res_LeeDialogo(DGDATALV_RECURSOS, DGDATALV_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        libera_registro();
        return NULL;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgdatalv_item);
    muestra_tipo(dlg);
    define_momentos(dlg);
    pon_entero(dlg, IT_NUMERO, "%lu", e->numero);
    dlg_MarcaRadioId(dlg, (int16_t)(IT_AMBIENTE0 + s_d->ambiente));
    muestra_desnivel(dlg);
    muestra_coeficiente(dlg);
    return dlg;
}

void dgdatalv_termina_dialogo(qdlog dlg, BOOL aceptado)
{
    // The dialog goes first, while the records its list reads still exist. The edited values are
    // in s_d, not in the items, so nothing is lost.
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    if (s_d == NULL) return;
    if (aceptado) {
        const dgdatalv_entrada_t &e = s_d->entrada;
        // The caller's record releases its old contents before taking the copy, which would
        // otherwise overwrite pointers to memory still held.
        mominpa_libera(e.mom_min_panyo);
        mominpa_copia(e.mom_min_panyo, &s_d->mom_panyo);
        mominpa_libera(e.mom_min_obra);
        mominpa_copia(e.mom_min_obra, &s_d->mom_obra);
        *e.ambiente = s_d->ambiente;
        *e.desnivel = s_d->desnivel;
        *e.coeficiente = (uint8_t)lround(s_d->coeficiente * 100.0);
        // Any acceptance marks the floor as changed, even when no value was edited.
        if (e.planta != NULL) pl_asigna_hayCambios(e.planta, 1);
    }
    libera_registro();
}

int16_t dgdatalv_dialogo(const dgdatalv_entrada_t *entrada)
{
    qdlog dlg = dgdatalv_prepara_dialogo(entrada);
    if (dlg == NULL) return 0;
    // Any result other than 1 counts as cancelled, and the dialog is closed through the same
    // function either way so that the record is always freed.
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    dgdatalv_termina_dialogo(dlg, r != 0);
    return r;
}
