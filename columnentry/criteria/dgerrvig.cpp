// dgerrvig.cpp - the severity of each kind of beam error of a job (dgerrvig.h).
#include "dgerrvig.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "zonas.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Lets the user set a severity for each kind of beam error, in a scrolling table of nine rows with
// three boxes each. The job's list is copied into a working record, the handlers and painters work
// on that copy, and the severities go back to the job after acceptance. A row shows the entry at
// s_posicion plus the row number, so scrolling moves no data. Item ids are computed from row and
// column, which ties the code to the numbering of the dialog resource. The layout is worked out at
// run time from the names before the dialog runs.
#define MODULO_FUENTE "dgerrvig.cpp (ENTPIL2)"

#define IT_SCROLL 2

// One entry of the working copy. nombre is a heap string owned by the record. tipoError is
// compared with the box column less one, so 0, 1 and 2 stand for the first, second and third box.
typedef struct {
    char *nombre;
    int32_t tipoError;
    signed char indError;
} error_dlg_t;

typedef struct {
    uint16_t numErrores;
    error_dlg_t *error;
} errvigas_dlg_t;

// Not NULL while a dialog runs. It gives the handlers their data and also makes
// dgerrvig_errores_vigas refuse a nested call.
static errvigas_dlg_t *m_errvigas_dlg = NULL;
static uint16_t s_posicion;   // first position shown

// Last scroll position that still fills the table: 12 kinds give 3. With nine or fewer it is 0,
// and the test keeps the unsigned subtraction from wrapping.
static uint16_t posicion_maxima(void)
{
    const uint16_t n = m_errvigas_dlg->numErrores;
    return n > DGERRVIG_NUM_FILAS ? (uint16_t)(n - DGERRVIG_NUM_FILAS) : 0;
}

// Item id of a row's name; its boxes are the next three. Row 2 has its name at 11 and boxes 12 to
// 14, and the last row, 8, ends at 38. Row 9 would give 39, the help button.
static int16_t item_nombre(int16_t fila) { return (int16_t)(DGERRVIG_PRIMER_ITEM + DGERRVIG_NUM_ELEM_FILA * fila); }

// The rows from the scroll position: names cut, the whole name the help of the boxes.
static void llena_filas(qdlog d)
{
    for (int16_t r = 0; r < DGERRVIG_NUM_FILAS; r++) {
        const uint32_t p = (uint32_t)s_posicion + r;
        // Rows past the end of the list keep their old contents; they are hidden when the list is
        // shorter than the table.
        if (p >= m_errvigas_dlg->numErrores) continue;
        const char *nombre = m_errvigas_dlg->error[p].nombre;
        char corto[DGERRVIG_ANCHO_NOMBRE + 1];
        // snprintf cuts the name to the buffer and terminates it, so a long name can't overrun
        // corto.
        snprintf(corto, sizeof corto, "%s", nombre);
        dlg_SetTextoItem(d, dlg_GetItem(d, item_nombre(r)), corto);
        for (int16_t c = 1; c <= 3; c++) hlp_SetTextoAyudaItem(d, (int16_t)(item_nombre(r) + c), nombre);
    }
}

// Hiding and showing the box makes it paint again with the severity now in the record.
static void redibuja(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
}

// A box: raised frame, filled in its severity's colour when it is the row's mark.
static void dibuja_caja(qdlog, qitem it)
{
    const int16_t id = dlg_GetIdItem(it);
    // Undoes item_nombre: id 14 is 11 past the first item, so row 2 and column 3.
    const int16_t fila = (int16_t)((id - DGERRVIG_PRIMER_ITEM) / DGERRVIG_NUM_ELEM_FILA);
    const int16_t c = (int16_t)((id - DGERRVIG_PRIMER_ITEM) % DGERRVIG_NUM_ELEM_FILA);
    const uint32_t p = (uint32_t)s_posicion + fila;
    rect16_t r = it->ritem;
    // The frame is drawn from a copy, so the item's own rectangle is still intact for the fill
    // below.
    h_DibujaMarco3D(&r, H_MARCO_RESALTADO, 2);
    int16_t color = 0;
    // Unmarked boxes and rows beyond the list keep colour 0. The NULL test covers painting when
    // there is no record.
    if (m_errvigas_dlg != NULL && p < m_errvigas_dlg->numErrores && m_errvigas_dlg->error[p].tipoError == c - 1) {
        static const int16_t COLORES[3] = {2, 14, 4};
        color = COLORES[c - 1];
    }
    d_RellenaRectangulo(color, (int16_t)(it->ritem.left + 3), (int16_t)(it->ritem.top + 3),
                        (int16_t)(it->ritem.right - it->ritem.left - 6), (int16_t)(it->ritem.bottom - it->ritem.top - 6));
}

// Handler of every item: scrolls, shows the help text, or moves a row's mark. Names and the two
// buttons need nothing done and return 1.
static int16_t item(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_SCROLL) {
        const int16_t pos = scr_GetPosicion(it);
        // Clamped to 0 and posicion_maxima, so a shown row never points past the list when there
        // are at least nine kinds.
        s_posicion = (uint16_t)std::min<int>(std::max<int>(pos, 0), posicion_maxima());
        // Last box of the last row in use: 4 kinds give 19 - 1 = 18. Showing up to
        // DGERRVIG_ULTIMO_ITEM instead would bring back the hidden rows.
        const int16_t hasta = item_nombre((int16_t)std::min<int>(DGERRVIG_NUM_FILAS, m_errvigas_dlg->numErrores)) - 1;
        // Hidden before the names change and shown after, so that names and boxes are painted for
        // the new position.
        dlg_MuestraItems(d, DGERRVIG_PRIMER_ITEM, hasta, FALSO);
        llena_filas(d);
        dlg_MuestraItems(d, DGERRVIG_PRIMER_ITEM, hasta, CIERTO);
        return 1;
    }
    if (id == DGERRVIG_AYUDA) {
        di_DlogInfo("#1622#");
        return 1;
    }
    if (id < DGERRVIG_PRIMER_ITEM || id > DGERRVIG_ULTIMO_ITEM) return 1;
    const int16_t c = (int16_t)((id - DGERRVIG_PRIMER_ITEM) % DGERRVIG_NUM_ELEM_FILA);
    if (c == 0) return 1;   // a name
    const int16_t fila = (int16_t)((id - DGERRVIG_PRIMER_ITEM) / DGERRVIG_NUM_ELEM_FILA);
    const uint32_t p = (uint32_t)s_posicion + fila;
    ASERTO_TEXTO(p < m_errvigas_dlg->numErrores, "ind != USHRT_MAX");
    if (p >= m_errvigas_dlg->numErrores) return 1;
    error_dlg_t &e = m_errvigas_dlg->error[p];
    if (e.tipoError == c - 1) return 1;
    // The box that held the mark has to be worked out before tipoError changes. In row 2 with
    // severity 0 it is 11 + 1 + 0 = 12; clicking item 14 then stores 2 and both 14 and 12 are
    // repainted.
    const int16_t anterior = (int16_t)(item_nombre(fila) + 1 + e.tipoError);
    e.tipoError = c - 1;
    redibuja(d, id);
    ASERTO_TEXTO(anterior > DGERRVIG_PRIMER_ITEM && anterior <= DGERRVIG_ULTIMO_ITEM,
                 "antItem > PRIMER_ITEM && antItem <= ULTIMO_ITEM");
    // The old severity came from the job, so its box is redrawn if the id falls within the table.
    if (anterior > DGERRVIG_PRIMER_ITEM && anterior <= DGERRVIG_ULTIMO_ITEM) redibuja(d, anterior);
    return 1;
}

// Kinds 3, 32 and 33 not serious are confirmed one by one.
static int16_t fin(qdlog, int16_t resultado)
{
    if (resultado != 1) return 1;
    // Goes through the whole list, not just the rows in view. The first refusal keeps the dialog
    // open, and the next OK starts asking from the beginning.
    for (uint16_t i = 0; i < m_errvigas_dlg->numErrores; i++) {
        const error_dlg_t &e = m_errvigas_dlg->error[i];
        if ((e.indError == 3 || e.indError == 32 || e.indError == 33) && e.tipoError != ERRVIGA_GRAVE &&
            di_DlogSiNo("#1589#", e.nombre) != 1)
            return 0;
    }
    return 1;
}

// Needs a record that exists. The names go first, as they are reached through the array; the final
// NULL lets the next call in.
static void libera_registro(void)
{
    for (uint16_t i = 0; i < m_errvigas_dlg->numErrores; i++) cad_libera(m_errvigas_dlg->error[i].nombre);
    mem_free(m_errvigas_dlg->error);
    mem_free(m_errvigas_dlg);
    m_errvigas_dlg = NULL;
}

int16_t dgerrvig_errores_vigas(errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    ASERTO_TEXTO(m_errvigas_dlg == NULL, "m_errvigas_dlg == NULL");
    if (errvigas == NULL || m_errvigas_dlg != NULL) return 0;
    // An empty list is turned away before anything is allocated, so the layout below can count on
    // one row at least.
    const uint16_t n = errvig_numero_errores(errvigas);
    ASERTO_TEXTO(n > 0, "errvigas_dlg->numErrores > 0");
    if (n == 0) return 0;
    m_errvigas_dlg = (errvigas_dlg_t *)mem_calloc(1, sizeof(errvigas_dlg_t));
    m_errvigas_dlg->numErrores = n;
    m_errvigas_dlg->error = (error_dlg_t *)mem_calloc(n, sizeof(error_dlg_t));
    // The texts are fetched while the catalogue is open, and it is closed below if the opening
    // succeeded.
    const int16_t unidir = res_AbreRecursos(ERRVIG_CATALOGO, RES_IDIOMA_DEFECTO);
    for (uint16_t i = 0; i < n; i++) {
        error_dlg_t &e = m_errvigas_dlg->error[i];
        e.indError = (signed char)errvig_indError_pos(i, errvigas);
        e.tipoError = errvig_tipoError_pos(i, errvigas);
        char *nombre = errvig_texto(e.indError, 0);
        // With a string in every entry, the measuring, copying and freeing need no NULL case.
        e.nombre = nombre != NULL ? nombre : cad_duplica("");
    }
    if (unidir >= 0) res_CierraRecursos();

    qdlog d = res_LeeDialogo(EP_RECURSOS, DGERRVIG_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) {
        // Without this release the pointer would stay set and later calls would be refused.
        libera_registro();
        return 0;
    }
    s_posicion = 0;
    const int16_t filas = (int16_t)std::min<int>(n, DGERRVIG_NUM_FILAS);
    // Room for the boxes of a full table; the loop fills the pairs of the rows in use and passes
    // that count on.
    hlp_par_t pares[3 * DGERRVIG_NUM_FILAS];
    for (int16_t r = 0; r < filas; r++)
        for (int16_t c = 0; c < 3; c++) pares[3 * r + c] = {(int16_t)(item_nombre(r) + 1 + c), 40};
    hlp_AyudaDlog(d, pares, (int16_t)(3 * filas), ERRVIG_CATALOGO);
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        dlg_SetFuncItem(it, item);
        const int16_t id = dlg_GetIdItem(it);
        if (it->tipo == _UserItem && id != IT_SCROLL) dlg_SetDibujoUserItem(it, dibuja_caja, CIERTO);
    }
    llena_filas(d);
    // the widest name (at most 45 characters) sets the names' column; the
    // boxes two cells right of it, each right of the previous
    // (trailing blanks are not shown)
    size_t ancho = 1;
    // Measures every kind, not just the first nine, so that scrolling needs no new layout. The
    // starting width of 1 leaves a column even when all names are blank.
    for (uint16_t i = 0; i < n; i++) {
        const char *t = m_errvigas_dlg->error[i].nombre;
        size_t l = std::min(strlen(t), (size_t)DGERRVIG_ANCHO_NOMBRE);
        while (l > 0 && t[l - 1] == ' ') l--;
        ancho = std::max(ancho, l);
    }
    // The dialog's font is selected first, because the cell width read next is that of the current
    // font.
    dlg_SeleccionaFuente(d);
    const int16_t celda = (int16_t)d_FONTX();
    for (int16_t r = 0; r < DGERRVIG_NUM_FILAS; r++) {
        qitem nombre = dlg_GetItem(d, item_nombre(r));
        nombre->ritem.right = (int16_t)(nombre->ritem.left + (int16_t)ancho * celda);
    }
    // Each box is placed from its left neighbour, so the names' widths must be set before this
    // loop, and the boxes go from left to right.
    for (int16_t r = 0; r < DGERRVIG_NUM_FILAS; r++) {
        dlg_ColocaItemDerecha(d, dlg_GetItem(d, (int16_t)(item_nombre(r) + 1)), dlg_GetItem(d, item_nombre(r)), 2);
        for (int16_t c = 2; c <= 3; c++)
            dlg_ColocaItemDerecha(d, dlg_GetItem(d, (int16_t)(item_nombre(r) + c)),
                                  dlg_GetItem(d, (int16_t)(item_nombre(r) + c - 1)), 0);
    }
    qitem barra = dlg_GetItem(d, IT_SCROLL);
    dlg_ColocaItemDerecha(d, barra, dlg_GetItem(d, (int16_t)(item_nombre(0) + 3)), 1);
    dlg_AlineaItem(d, dlg_GetItem(d, 0), barra, 0, FALSO);
    // the help button on the first character row, at the column of the first box
    {
        int16_t f, c, alto, anchoCeldas;
        res_RectACelda(dlg_GetItem(d, (int16_t)(DGERRVIG_PRIMER_ITEM + 2)), &f, &c, &alto, &anchoCeldas);
        dlg_MueveItemACelda(d, dlg_GetItem(d, DGERRVIG_AYUDA), 0, c);
    }
    // With 4 kinds, items 19 to 38 are hidden and the cancel button goes under row 3. It is moved
    // first because the accept button is placed from it.
    if (n < DGERRVIG_NUM_FILAS) {
        dlg_MuestraItems(d, item_nombre((int16_t)n), DGERRVIG_ULTIMO_ITEM, FALSO);
        qitem ultimo = dlg_GetItem(d, item_nombre((int16_t)(n - 1)));
        qitem cancelar = dlg_GetItem(d, 1), aceptar = dlg_GetItem(d, 0);
        dlg_ColocaItemDebajo(d, cancelar, ultimo, 1);
        dlg_ColocaItemDerecha(d, aceptar, cancelar, 2);
    }
    // the dialog sized to its visible items and centred
    {
        // Measured after the rows are hidden and the items moved, so that the size fits the final
        // layout.
        int16_t w, h, at;
        dlg_TamanyoDlog(d, &w, &h, &at, FALSO);
        dlg_DimensionaDlog(d, NULL, w, h, at);
    }
    // Comes after the bar has been placed; it gets the number of kinds and the number of rows
    // shown.
    scr_CreaBarraScroll(d, barra, (int16_t)n, DGERRVIG_NUM_FILAS);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = hlp_EjecutaDlogAyuda(d, fin);
    if (r == 1)
        for (uint16_t i = 0; i < n; i++)
            errvig_asigna(m_errvigas_dlg->error[i].indError, m_errvigas_dlg->error[i].tipoError, errvigas);
    // After the severities have been assigned, since that loop reads the record.
    libera_registro();
    hlp_LiberaAyuda(d);
    dlg_LiberaDlog(d);
    return r == 1 ? 1 : 0;
}
