// formato.cpp - chapter formats of listings and the chapter dialog.
#define MODULO_FUENTE "formato (DIALOGOS)"

#include "formato.h"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "dlgextns.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

#define NUM_TEXTO 16   // room of a number text: "%d." over a few levels

/* ---------------------------------------------------------------- printing */

static BOOL hay_marcado(const formato_t *frt)
{
    // Looks at the top level only: a marked subchapter under an unmarked chapter does not count,
    // since imprime_capitulo is reached only through marked parents.
    for (uint16_t i = 0; i < frt->numCapitulos; i++)
        if (frt->capitulo[i].marcado) return CIERTO;
    return FALSO;
}

// Prints one chapter and then, by recursion, its marked subchapters. numero is the finished prefix
// of this chapter, such as "2."; each marked child appends its own count, giving "2.1." and
// "2.2.". Unmarked children use up no number, so with the first and third marked the third becomes
// "2.2.".
static BOOL imprime_capitulo(const formato_t *frt, const capitulo_t *cap, const char *numero, void *datos)
{
    ASERTO_PUNTERO(cap->titulo);
    char titulo[2 * DLG_MAX_TEXTO];
    snprintf(titulo, sizeof titulo, "%s%s", numero, cap->titulo != NULL ? cap->titulo : "");
    // A chapter without a print function counts as printed, so it can serve just to group its
    // children; its title is then not output here.
    BOOL r = cap->funcImprime != NULL ? (cap->funcImprime(datos, NULL, titulo) ? CIERTO : FALSO) : CIERTO;
    if (cap->numSubCap > 0) ASERTO_PUNTERO(cap->subCapitulo);
    int cuenta = 0;
    // r is part of the condition, so the first failure stops the remaining siblings and, through
    // the returned value, every level above.
    for (uint16_t i = 0; r && cap->subCapitulo != NULL && i < cap->numSubCap; i++) {
        const capitulo_t *sub = &cap->subCapitulo[i];
        if (!sub->marcado) continue;
        char num[sizeof titulo];
        snprintf(num, sizeof num, "%s%d.", numero, ++cuenta);
        int16_t ancho, nivel;
        // The indentation is global to the printing module: it is read before each child, raised
        // one level and put back afterwards, even when the child failed.
        im_GetSangria(&ancho, &nivel);
        im_PonSangria(ancho, static_cast<int16_t>(nivel + 1));
        im_LineasBlanco(NULL, 1, frt->funcCabecera, datos, FALSO);
        r = imprime_capitulo(frt, sub, num, datos);
        im_PonSangria(ancho, nivel);
    }
    return r;
}

// CIERTO does not prove that anything was printed: a format with nothing marked and a NULL output
// return it too. FALSO means a NULL format, or a job that could not start, failed in a header or
// chapter, or ended badly.
BOOL frt_Imprime(const formato_t *frt, char *nomFichDef, void *datos, const char *const *valores, BOOL directo)
{
    ASERTO_PUNTERO(frt);
    if (frt == NULL) return FALSO;
    if (!hay_marcado(frt)) {
        di_DlogInfoEntorno("#1178#");
        return CIERTO;
    }
    vimpr_datos_t datosImpr;
    vimpr_datos_defecto(&datosImpr);
    vimpr_salida_t *salida = directo ? vimpr_abre_salida(nomFichDef, &datosImpr)
                                     : im_SeleccionaSalida(&datosImpr, nomFichDef == NULL, nomFichDef);
    if (salida == NULL) return CIERTO;
    if (!im_ComienzaImpresion(salida, &datosImpr, valores)) {
        // The job has not begun, so the output is closed here; once it has begun, im_FinImpresion
        // is the call that ends it.
        vimpr_cierra_salida(salida);
        return FALSO;
    }
    int16_t ancho, nivel;
    im_GetSangria(&ancho, &nivel);
    // Width 3 at level 0 is the base for the whole job; subchapters keep the width and raise only
    // the level.
    im_PonSangria(3, 0);
    BOOL r = frt->funcCabecera != NULL ? (frt->funcCabecera(datos) ? CIERTO : FALSO) : CIERTO;
    int cuenta = 0;
    for (uint16_t i = 0; r && i < frt->numCapitulos; i++) {
        const capitulo_t *cap = &frt->capitulo[i];
        if (!cap->marcado) continue;
        char num[NUM_TEXTO];
        snprintf(num, sizeof num, "%d.", ++cuenta);
        r = imprime_capitulo(frt, cap, num, datos);
        im_LineasBlanco(NULL, 1, frt->funcCabecera, datos, FALSO);
    }
    im_PonSangria(ancho, nivel);
    // Called before r is looked at, so that a job which failed halfway is still ended.
    const BOOL fin = im_FinImpresion(NULL);
    return r && fin;   // a job that failed is told as failed
}

BOOL frt_ImprimeConDialogo(const formato_t *frt, char *nomFichDef, void *datos, const char *const *valores)
{
    return frt_Imprime(frt, nomFichDef, datos, valores, FALSO);
}

/* ---------------------------------------------------------------- the record */

static void copia_capitulos(capitulo_t *dest, const capitulo_t *src, uint16_t n)
{
    // Deep copy of one level and, by recursion, of those below: titles and arrays are duplicated,
    // function pointers are shared. dest must be zeroed, as mem_calloc leaves it, because old
    // pointers would be overwritten without being freed.
    for (uint16_t i = 0; i < n; i++) {
        ASERTO(dest[i].titulo == NULL && dest[i].subCapitulo == NULL);
        dest[i].marcado = src[i].marcado;
        dest[i].funcImprime = src[i].funcImprime;
        dest[i].numSubCap = src[i].numSubCap;
        ASERTO_PUNTERO(src[i].titulo);
        dest[i].titulo = cad_duplica(src[i].titulo != NULL ? src[i].titulo : "");
        dest[i].subCapitulo = NULL;
        if (src[i].numSubCap > 0) {
            ASERTO_PUNTERO(src[i].subCapitulo);
            if (src[i].subCapitulo == NULL) {
                // A count without an array is copied as no children, which keeps the rule
                // libera_capitulos asserts: a NULL subCapitulo goes with a count of 0.
                dest[i].numSubCap = 0;
                continue;
            }
            dest[i].subCapitulo = static_cast<capitulo_t *>(mem_calloc(src[i].numSubCap, sizeof(capitulo_t)));
            copia_capitulos(dest[i].subCapitulo, src[i].subCapitulo, src[i].numSubCap);
        }
    }
}

// The destination must be empty, as frt_Libera leaves it; nothing it holds is freed here. The copy
// owns its titles and chapter arrays, so either format can be released without touching the other.
void frt_Copia(formato_t *cpy, const formato_t *src)
{
    ASERTO_PUNTERO(cpy);
    ASERTO_PUNTERO(src);
    if (cpy == NULL || src == NULL) return;
    ASERTO(cpy->numCapitulos == 0 && cpy->capitulo == NULL);
    if (src->numCapitulos == 0) ASERTO(src->capitulo == NULL);
    cpy->funcCabecera = src->funcCabecera;
    cpy->numCapitulos = src->numCapitulos;
    cpy->capitulo = NULL;
    if (src->numCapitulos > 0 && src->capitulo != NULL) {
        cpy->capitulo = static_cast<capitulo_t *>(mem_calloc(src->numCapitulos, sizeof(capitulo_t)));
        copia_capitulos(cpy->capitulo, src->capitulo, src->numCapitulos);
    } else {
        cpy->numCapitulos = 0;
    }
}

// Frees the children first, then the titles, and last the array c itself, so the caller must drop
// its own pointer to it.
static void libera_capitulos(capitulo_t *c, uint16_t n)
{
    for (uint16_t i = 0; i < n; i++) {
        if (c[i].subCapitulo != NULL) libera_capitulos(c[i].subCapitulo, c[i].numSubCap);
        else ASERTO(c[i].numSubCap == 0);
        ASERTO_PUNTERO(c[i].titulo);
        if (c[i].titulo != NULL) cad_libera(c[i].titulo);
        c[i].titulo = NULL;
        c[i].subCapitulo = NULL;
        c[i].numSubCap = 0;
    }
    mem_free(c);
}

// Leaves the format empty and ready for frt_Copia, but funcCabecera keeps its value.
void frt_Libera(formato_t *frt)
{
    ASERTO_PUNTERO(frt);
    if (frt == NULL) return;
    if (frt->capitulo != NULL) libera_capitulos(frt->capitulo, frt->numCapitulos);
    else ASERTO(frt->numCapitulos == 0);
    frt->capitulo = NULL;
    frt->numCapitulos = 0;
}

// Counts the chapters of this level and all below: two chapters, one of them with three children,
// give 5. The sum is held in 32 bits, which 65535 capped subtotals cannot overflow, and the result
// is capped at 65535.
static uint16_t cuenta(const capitulo_t *c, uint16_t n)
{
    uint32_t total = n;
    for (uint16_t i = 0; c != NULL && i < n; i++) total += cuenta(c[i].subCapitulo, c[i].numSubCap);
    return static_cast<uint16_t>(total > UINT16_MAX ? UINT16_MAX : total);
}

uint16_t frt_NumCapitulos(const formato_t *frt)
{
    ASERTO_PUNTERO(frt);
    return frt != NULL ? cuenta(frt->capitulo, frt->numCapitulos) : 0;
}

// The chapter at pre-order position *indice, counting it down; its depth.
static capitulo_t *busca(capitulo_t *c, uint16_t n, int32_t *indice, int nivel, int *nivelEncontrado)
{
    for (uint16_t i = 0; c != NULL && i < n; i++) {
        // Each chapter visited takes one from the counter, and the one that finds it at 0 is the
        // match. For A with children A1 and A2, index 2 goes 2 at A, 1 at A1 and 0 at A2, found at
        // depth 1.
        if ((*indice)-- == 0) {
            if (nivelEncontrado != NULL) *nivelEncontrado = nivel;
            return &c[i];
        }
        capitulo_t *r = busca(c[i].subCapitulo, c[i].numSubCap, indice, nivel + 1, nivelEncontrado);
        if (r != NULL) return r;
    }
    return NULL;
}

static capitulo_t *capitulo_nivel(const formato_t *frt, int32_t indice, int *nivel)
{
    // A negative index is refused here because the countdown in busca would never meet 0. indice
    // is a local copy, so the caller's value survives the search.
    if (frt == NULL || indice < 0) return NULL;
    return busca(frt->capitulo, frt->numCapitulos, &indice, 0, nivel);
}

// The result points into the format's own tree, so changes to it change the format, and it is
// valid only until frt_Libera. An index out of range raises an internal error and gives NULL.
capitulo_t *frt_GetCapitulo(const formato_t *frt, int32_t indice)
{
    capitulo_t *c = capitulo_nivel(frt, indice, NULL);
    if (c == NULL) ERROR_INTERNO();
    return c;
}

/* ---------------------------------------------------------------- the dialog */

static formato_t s_copia = {NULL, 0, NULL};
static dlg_func_t s_observador = NULL;

// The function stays set for later dialogs until replaced. prepara_1115 installs it as its last
// step, and with NULL leaves the dialog's own function alone.
void frt_PonObservador(dlg_func_t func) { s_observador = func; }
// Left edge of the first row before any indentation. llena_filas computes from it each time, so
// repeated scrolling does not add up indents.
static int16_t s_xCaja = 0;

// Whether every chapter above the one at pre-order index is marked.
static BOOL padres_marcados(const capitulo_t *c, uint16_t n, int32_t *indice, BOOL marcados, BOOL *resultado)
{
    // Same countdown as busca, carrying down whether all the ancestors are marked. The target's
    // own mark plays no part, and *resultado is untouched when the index is not found.
    for (uint16_t i = 0; c != NULL && i < n; i++) {
        if ((*indice)-- == 0) {
            *resultado = marcados;
            return CIERTO;
        }
        if (padres_marcados(c[i].subCapitulo, c[i].numSubCap, indice, marcados && c[i].marcado, resultado))
            return CIERTO;
    }
    return FALSO;
}

static void llena_filas(qdlog qdlog)
{
    qitem barra = dlg_GetItem(qdlog, 2);
    // The scroll bar is created only when there are chapters, so its position is read only then.
    // With position 3, the first box shows the chapter at pre-order index 3.
    const int32_t P = s_copia.numCapitulos > 0 ? scr_GetPosicion(barra) : 0;
    const int32_t total = frt_NumCapitulos(&s_copia);
    int16_t id = CJ_CAPITULO_PRIMER;
    for (int32_t k = P; k < total && id <= CJ_CAPITULO_ULTIMO; k++, id++) {
        int nivel = 0;
        capitulo_t *c = capitulo_nivel(&s_copia, k, &nivel);
        if (c == NULL) break;
        qitem caja = dlg_GetItem(qdlog, id);
        dlg_OcultaItem(qdlog, caja);
        const int16_t ancho = static_cast<int16_t>(caja->ritem.right - caja->ritem.left);
        caja->ritem.left = static_cast<int16_t>(s_xCaja + nivel * d_FONTX());
        caja->ritem.right = static_cast<int16_t>(caja->ritem.left + ancho);
        if (caja->hWControl != NULL) dlg_MueveVentanaItem(caja);
        char *t = msg_expande(c->titulo != NULL ? c->titulo : "");
        dlg_SetTextoItem(qdlog, caja, t != NULL ? t : "");
        if (t != NULL) msg_libera(t);
        dlg_MarcaItem(caja, c->marcado ? CIERTO : FALSO);
        BOOL arriba = CIERTO;
        int32_t i = k;
        padres_marcados(s_copia.capitulo, s_copia.numCapitulos, &i, CIERTO, &arriba);
        // A chapter under an unmarked parent is hidden unless marked itself, but its row stays
        // reserved: later chapters do not move up, because item_capitulos derives the chapter from
        // the box id and the scroll position.
        if (nivel == 0 || c->marcado || arriba) dlg_MuestraItem(qdlog, caja);
    }
    for (; id <= CJ_CAPITULO_ULTIMO; id++) dlg_OcultaItem(qdlog, dlg_GetItem(qdlog, id));
}

// Overwrites the marks of all descendants, so unmarking and marking a chapter again leaves
// everything under it marked, whatever was chosen before.
static void marca_debajo(capitulo_t *c, int16_t marcado)
{
    for (uint16_t i = 0; c->subCapitulo != NULL && i < c->numSubCap; i++) {
        c->subCapitulo[i].marcado = marcado;
        marca_debajo(&c->subCapitulo[i], marcado);
    }
}

static int16_t item_capitulos(qdlog qdlog, qitem qitem, qevt)
{
    if (qitem->id == 2) {
        llena_filas(qdlog);
        return 1;
    }
    if (qitem->id < CJ_CAPITULO_PRIMER || qitem->id > CJ_CAPITULO_ULTIMO) return 1;
    const int32_t P = s_copia.numCapitulos > 0 ? scr_GetPosicion(dlg_GetItem(qdlog, 2)) : 0;
    // Inverse of the row layout in llena_filas: the third box with the bar at 4 is chapter 6.
    const int32_t indice = qitem->id - CJ_CAPITULO_PRIMER + P;
    int nivel = 0;
    capitulo_t *c = capitulo_nivel(&s_copia, indice, &nivel);
    ASERTO_PUNTERO(c);
    if (c == NULL) return 1;
    c->marcado = dlg_ItemMarcado(qitem) ? 1 : 0;
    marca_debajo(c, c->marcado);
    // In pre-order the descendants directly follow their chapter, so they are the next debajo
    // rows. Those past the last box need no redraw now: the tree already holds their marks and
    // llena_filas shows them on scrolling.
    const int32_t debajo = cuenta(c->subCapitulo, c->numSubCap);
    for (int32_t k = 1; k <= debajo && qitem->id + k <= CJ_CAPITULO_ULTIMO; k++) {
        struct item_t *caja = dlg_GetItem(qdlog, static_cast<int16_t>(qitem->id + k));
        dlg_MarcaItem(caja, c->marcado ? CIERTO : FALSO);
        if (c->marcado) dlg_MuestraItem(qdlog, caja);
        else dlg_OcultaItem(qdlog, caja);
    }
    return 1;
}

static void prepara_1115(qdlog qdlog)
{
    for (qitem it = qdlog->primerItem; it != NULL; it = it->siguiente) it->func = item_capitulos;
    const uint16_t total = frt_NumCapitulos(&s_copia);
    qitem barra = dlg_GetItem(qdlog, 2);
    if (s_copia.numCapitulos > 0) {
        scr_CreaBarraScroll(qdlog, barra, static_cast<int16_t>(total), FRT_FILAS);
        scr_SetPosicion(qdlog, barra, 0);
        dlg_VisibilidadItem(barra, total > FRT_FILAS ? CIERTO : FALSO);
        if (total <= FRT_FILAS) dlg_OcultaItem(qdlog, barra);
    } else {
        dlg_OcultaItem(qdlog, barra);
        dlg_OcultaItem(qdlog, dlg_GetItem(qdlog, 3));
    }
    // Must be read before the first llena_filas, which moves the boxes to their indented places.
    s_xCaja = dlg_GetItem(qdlog, CJ_CAPITULO_PRIMER)->ritem.left;
    llena_filas(qdlog);
    // the buttons move up under the last row in use
    for (int16_t id = CJ_CAPITULO_PRIMER; id <= CJ_CAPITULO_ULTIMO; id++) {
        qitem caja = dlg_GetItem(qdlog, id);
        if (dlg_ItemVisible(caja)) continue;
        if (id < CJ_CAPITULO_ULTIMO) {
            for (int16_t b = 0; b <= 1; b++) {
                qitem boton = dlg_GetItem(qdlog, b);
                const int16_t alto = static_cast<int16_t>(boton->ritem.bottom - boton->ritem.top);
                boton->ritem.top = caja->ritem.bottom;
                boton->ritem.bottom = static_cast<int16_t>(boton->ritem.top + alto);
                if (boton->hWControl != NULL) dlg_MueveVentanaItem(boton);
            }
        }
        break;
    }
    int16_t ancho, alto, altoTitulo;
    dlg_TamanyoDlog(qdlog, &ancho, &alto, &altoTitulo, FALSO);
    dlg_DimensionaDlog(qdlog, &qdlog->rect, ancho, alto, altoTitulo);
    dlg_ColocaDlogEnRect(qdlog, &qdlog->rect);
    if (s_observador != NULL) dlg_SetFuncDlog(qdlog, s_observador);
}

// The user edits s_copia, and frt is replaced only when the dialog ends with 1; any other result
// leaves it as it was. The working copy is a single static, so a second call while one is running
// would break the empty-destination rule of frt_Copia.
int16_t frt_Dialogo(formato_t *frt)
{
    ASERTO_PUNTERO(frt);
    if (frt == NULL) return 0;
    frt_Copia(&s_copia, frt);
    static const uint16_t textos[] = {933, MSG_TEXTO_INDEFINIDO, 934, 935, 936};
    msg_inic_textos_entorno(5, textos);
    int16_t r = 0;
    qdlog qdlog = res_LeeDialogo(ENTORNO_RECURSOS, FRT_DLG_CAPITULOS, -2);
    if (qdlog != NULL) {
        prepara_1115(qdlog);
        // Run without centring because prepara_1115 has already sized and placed the dialog.
        r = dlg_EjecutaDlogSinCentrar(qdlog);
        if (r == 1) {
            // The old chapters go first because frt_Copia requires an empty destination; pointers
            // obtained earlier from frt_GetCapitulo are no longer valid after this.
            frt_Libera(frt);
            frt_Copia(frt, &s_copia);
        }
    }
    dlg_LiberaDlog(qdlog);
    frt_Libera(&s_copia);
    // frt_Libera does not clear the header function, so it is reset here to bring the working copy
    // back to its initial state.
    s_copia.funcCabecera = NULL;
    msg_fin_textos();
    return r;
}
