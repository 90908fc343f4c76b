// dlgplum.cpp - the pens of a DXF drawing's colours (see dlgplum.h).
#define MODULO_FUENTE "dlgplum (PLANOS)"
#include "dlgplum.h"

#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

// Working copy of the caller's colours. Double clicks change this copy, and the caller's array is
// written when the dialog is accepted, so cancelling needs no undo.
std::vector<dxffpl_color_t> s_copia;
std::string s_porBloque;   // the text of colour 0
qdlog s_dlg = NULL;
// One buffer serves every cell: a text returned by dlgplum_texto_celda lasts until the next call.
char s_celda[32];

qitem lista_visible(void)
{
    return s_dlg != NULL ? dlg_GetItem(s_dlg, s_copia.size() >= 2 ? DLGPLUM_LISTA : DLGPLUM_LISTA_UNO) : NULL;
}

void *dato(int16_t, int16_t lin, int16_t col) { return (void *)dlgplum_texto_celda(lin, col); }

void doble_clic(qdlog, qitem, int16_t lin, int16_t col) { dlgplum_doble_clic(lin, col); }

}   // namespace

const char *dlgplum_texto_celda(int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    // A row outside the copy gives an empty text, so the list may ask for any cell.
    if (lin < 0 || (size_t)lin >= s_copia.size()) return s_celda;
    const dxffpl_color_t &c = s_copia[(size_t)lin];
    if (col == 0) {
        if (c.color == 0) snprintf(s_celda, sizeof s_celda, "%s", s_porBloque.c_str());
        else snprintf(s_celda, sizeof s_celda, "%5hd", c.color);
    } else if (col >= 1 && col <= 4) {
        snprintf(s_celda, sizeof s_celda, "%s", c.pluma == col ? "X" : " ");
    } else if (col == DLGPLUM_SIN_PLUMA) {
        snprintf(s_celda, sizeof s_celda, "%s", c.pluma == 0 ? "X" : " ");
    }
    return s_celda;
}

void dlgplum_doble_clic(int16_t lin, int16_t col)
{
    if (lin < 0 || (size_t)lin >= s_copia.size() || col < 1 || col > DLGPLUM_SIN_PLUMA) return;
    dxffpl_color_t &c = s_copia[(size_t)lin];
    if (col == DLGPLUM_SIN_PLUMA) {
        // Counts the colours that still have a pen. With pens 2, 0, 0 the count is 1, so moving
        // the first row to the no-pen column is refused, while the same click on the second row
        // changes nothing.
        int conPluma = 0;
        for (const dxffpl_color_t &x : s_copia) conPluma += x.pluma != 0;
        if (conPluma == 1 && c.pluma != 0) return;   // the last drawn colour keeps its pen
    }
    // The column that held the X is worked out before the pen changes, since both cells must be
    // redrawn. Pen 0 stands in column 5, the other pens in the column of their own number.
    const int16_t antes = c.pluma == 0 ? DLGPLUM_SIN_PLUMA : c.pluma;
    c.pluma = (BYTE)(col == DLGPLUM_SIN_PLUMA ? 0 : col);
    qitem it = lista_visible();
    if (it != NULL) {
        li_RedibujaCelda(it, lin, antes);
        li_RedibujaCelda(it, lin, col);
    }
}

const dxffpl_color_t *dlgplum_copia(uint16_t *num)
{
    // The pointer returned is good until the dialog is made again or freed, as both replace the
    // copy.
    if (num != NULL) *num = (uint16_t)s_copia.size();
    return s_copia.data();
}

qdlog dlgplum_crea_dialogo(const dxffpl_color_t *colores, uint16_t num)
{
    s_copia.assign(colores, colores + num);
    const char *t = msg_texto(MSG_CATALOGO_ENTORNO, 824);
    s_porBloque = t != NULL ? t : "";
    s_dlg = res_LeeDialogo(DLGPLUM_RECURSOS, DLGPLUM_DIALOGO, -2);
    ASERTO_TEXTO(s_dlg != NULL, "dialogo != NULL");
    if (s_dlg == NULL) return NULL;
    // The same limit of two colours is used in lista_visible. If the two differed, a double click
    // would redraw cells of the hidden list.
    const BOOL varias = num >= 2;
    qitem usada = dlg_GetItem(s_dlg, varias ? DLGPLUM_LISTA : DLGPLUM_LISTA_UNO);
    dlg_OcultaItem(s_dlg, dlg_GetItem(s_dlg, varias ? DLGPLUM_LISTA_UNO : DLGPLUM_LISTA));
    li_DefineLineas(usada, (int16_t)num, dato, NULL);
    li_SetFuncDobleClic(usada, doble_clic);
    if (num > 0) dlg_PonCeldaActualLista(usada, 0, 0);
    return s_dlg;
}

void dlgplum_libera_dialogo(qdlog dlg)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    s_dlg = NULL;
    std::vector<dxffpl_color_t>().swap(s_copia);
    s_porBloque.clear();
}

int16_t dlgplum_elige_plumas(dxffpl_color_t *colores, uint16_t num)
{
    qdlog dlg = dlgplum_crea_dialogo(colores, num);
    if (dlg == NULL) {
        // The copy was filled before the dialog failed to load, so it is emptied here too.
        dlgplum_libera_dialogo(NULL);
        return 0;
    }
    const int16_t r = num > 14 ? dlg_EjecutaDlog(dlg) : dlg_EjecutaDlogSinCentrar(dlg);
    // The pens are copied back before dlgplum_libera_dialogo, which empties s_copia. A result of 0
    // or less leaves colores as given.
    if (r > 0)
        for (uint16_t i = 0; i < num; i++) colores[i] = s_copia[i];
    dlgplum_libera_dialogo(dlg);
    return r > 0 ? r : 0;
}

BOOL dlgplum_elige(dxffpl_color_t *colores, uint16_t num) { return dlgplum_elige_plumas(colores, num) != 0; }
