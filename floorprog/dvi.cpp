// dvi.cpp - the inclined-beam dialog (ovi.h): record 334 on the working
// copy of the current data, its load table in a list item.
#define MODULO_FUENTE "dvi (UNIDIR)"

#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "herram.h"
#include "listaitm.h"
#include "ovi.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"

// ---------------------------------------------------------------- the dialog

static char s_celda[32];

// The text is returned in the one static buffer s_celda, so each call overwrites what the call
// before it returned.
static void *dato_celda(int16_t, int16_t lin, int16_t col)
{
    dvi_celda(lin, col, s_celda, sizeof s_celda);
    return s_celda;
}

static void cambio_celda(int16_t, int16_t lin, int16_t col, void *dato)
{
    (void)dvi_cambia_celda(lin, col, (const char *)dato);
}

static void muestra_datos(qdlog dlg)
{
    char t[16];
    snprintf(t, sizeof t, "%3d", (*dvi_trabajo()).ancho);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 1), t);
    snprintf(t, sizeof t, "%3d", (*dvi_trabajo()).canto);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 2), t);
    snprintf(t, sizeof t, "%2d", (*dvi_trabajo()).grIni);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 3), t);
    snprintf(t, sizeof t, "%2d", (*dvi_trabajo()).grFin);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 4), t);
}

// Serves items 1 to 4 only; the chain below takes an id other than 1, 2 or 3 as grFin.
static int16_t item_dato(qdlog dlg, qitem it, qevt)
{
    double v = 0;
    const int16_t id = dlg_GetIdItem(it);
    const int anterior = id == 1 ? (*dvi_trabajo()).ancho : id == 2 ? (*dvi_trabajo()).canto : id == 3 ? (*dvi_trabajo()).grIni : (*dvi_trabajo()).grFin;
    // A text that can't be read as a number within the limits leaves the field at its previous
    // value; a decimal is rounded, so 24.6 becomes 25.
    const int n = h_LeeValorItem(it, -1e6, 1e6, &v) ? (int)lround(v) : anterior;
    dvi_item_dato(id, n);
    // All four fields are written again from the working copy, so the item shows the value held
    // there and not the text as typed.
    muestra_datos(dlg);
    return 1;
}

static int16_t boton(qdlog dlg, qitem it, qevt)
{
    qitem lista = dlg_GetItem(dlg, 5);
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case 6:
        dvi_anyade_fila();
        // The row count has changed, so the list is defined again before a cell of it is made
        // current.
        li_DefineLineas(lista, (int16_t)(*dvi_trabajo()).cargas.size(), dato_celda, cambio_celda);
        dlg_PonCeldaActualLista(lista, (uint16_t)((*dvi_trabajo()).cargas.size() - 1), 0);
        break;
    case 7:
        if (!(*dvi_trabajo()).cargas.empty()) {
            int16_t lin = h_LineaEdListaItem(lista);
            if (lin < 0) lin = 0;
            dvi_borra_fila(lin);
            li_DefineLineas(lista, (int16_t)(*dvi_trabajo()).cargas.size(), dato_celda, cambio_celda);
            // The row that moved into the gap becomes current, or the new last one: with 3 rows,
            // deleting row 0 stays on 0, deleting row 2 goes to 1. An emptied list gets no current
            // cell.
            if (!(*dvi_trabajo()).cargas.empty())
                dlg_PonCeldaActualLista(lista, (uint16_t)((size_t)lin < (*dvi_trabajo()).cargas.size() ? lin : lin - 1), 0);
        }
        break;
    // The choice numbers don't follow the item numbers: item 12 is choice 1, items 8 to 11 are 2
    // to 5.
    case 12: dvi_pon_eleccion(1); break;
    case 8: dvi_pon_eleccion(2); break;
    case 9: dvi_pon_eleccion(3); break;
    case 10: dvi_pon_eleccion(4); break;
    case 11: dvi_pon_eleccion(5); break;
    case 13: dvi_pon_eleccion(6); break;
    default: ERROR_INTERNO(); break;
    }
    // Items 6 and 7 only edit the table and leave the dialog open.
    if (id >= 8 && id <= 13) dlg_TerminaDlog(1);
    return 1;
}

int16_t ovi_dialogo(void)
{
    dvi_prepara();
    qdlog dlg = res_LeeDialogo(OVI_RECURSOS, OVI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    muestra_datos(dlg);
    li_DefineLineas(dlg_GetItem(dlg, 5), (int16_t)(*dvi_trabajo()).cargas.size(), dato_celda, cambio_celda);
    for (int16_t id = 6; id <= 13; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), boton);
    for (int16_t id = 1; id <= 4; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_dato);
    dlg_IgualaAnchoBotones(dlg, 8, 13);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    // Must come before the load rows are cleared, which happens on a cancelled dialog too.
    if (r > 0) dvi_acepta();
    dvi_trabajo()->cargas.clear();
    return r > 0 ? dvi_eleccion() : 0;
}

