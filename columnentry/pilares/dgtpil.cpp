// dgtpil.cpp - the piece-kind picker (dgtpil.h).
#define MODULO_FUENTE "dgtpil (ENTPIL2)"
#include "dgtpil.h"

#include "bucledlg.h"
#include "dgedpil.h"
#include "herram.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"

namespace {

// Shows a small box of buttons and turns the one pressed into a section kind and a transposed
// flag. The button count and the current button are kept at file level because the drawing
// callback receives only the dialog, so they must be set before it runs. The button's answer is
// decoded by the function that opened the box.
dlg_func_t s_observador = NULL;
int16_t s_actual = 1;
int16_t s_botones = 4;

int16_t boton(qdlog, qitem it, qevt)
{
    // The 4 keeps button 0 apart from the cancel answer 0: buttons 0 to 3 answer 4 to 7.
    dlg_TerminaDlog((int16_t)(dlg_GetIdItem(it) + 4));
    return 1;
}

void marcos(qdlog d)
{
    for (int16_t k = 0; k < s_botones; k++) h_MarcoItem(d, dlg_GetItem(d, k), 3, 2);
    // Drawn last, so the current button's frame lies over the common one.
    h_MarcoItem(d, dlg_GetItem(d, s_actual), 1, 3);
}

}  // namespace

void dgtpil_pon_observador(dlg_func_t func) { s_observador = func; }

int16_t dgtpil_tipo(BOOL es_pilar, int16_t x, int16_t y, int *tipo, BOOL *traspuesta)
{
    ASERTO_PUNTERO(tipo);
    ASERTO_PUNTERO(traspuesta);
    if (tipo == NULL || traspuesta == NULL) return 0;
    ASERTO(*tipo == DGTPIL_RECTANGULAR || *tipo == DGTPIL_CIRCULAR || (es_pilar && *tipo == DGTPIL_METALICA));
    ASERTO(*tipo == DGTPIL_METALICA || !*traspuesta);
    s_botones = es_pilar ? 4 : 2;
    s_actual = *tipo == DGTPIL_CIRCULAR ? 0 : *tipo == DGTPIL_METALICA && es_pilar ? (*traspuesta ? 3 : 2) : 1;
    qdlog d = res_LeeDialogo(DGEDPIL_RECURSOS, es_pilar ? DGTPIL_DIALOGO_PILAR : DGTPIL_DIALOGO_OTRO, -2);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    for (int16_t k = 0; k < s_botones; k++) {
        qitem it = dlg_GetItem(d, k);
        h_BotonImagen(d, it, DGTPIL_IMAGENES, boton, 0);
        if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(d, it, k);
        else dlg_SetFuncItem(it, boton);   // no picture file: a plain button still chooses
    }
    dlg_SetFuncDib(d, marcos);
    // right edge at x, top at y
    const int16_t ancho = (int16_t)(d->rect.right - d->rect.left);
    // x is the wished right edge: a box 80 wide asked for at 300 moves to 220.
    dlg_MueveDlog(d, (int16_t)(x - ancho), y);
    const int16_t r = dlg_EjecutaDlogSinCentrar(d);
    dlg_LiberaDlog(d);
    const int16_t b = (int16_t)(r - 4);
    // With two buttons an answer of 6 gives b = 2 and is refused, leaving both outputs untouched.
    if (r < 4 || b >= s_botones) return 0;
    *tipo = b == 0 ? DGTPIL_CIRCULAR : b == 1 ? DGTPIL_RECTANGULAR : DGTPIL_METALICA;
    *traspuesta = b == 3 ? CIERTO : FALSO;
    return r;
}

BOOL dgtpil_elige_en_item(qdlog dlg, qitem item, int tipo, BOOL traspuesta, BOOL con_acero, int *nuevo_tipo,
                          BOOL *nueva_traspuesta)
{
    ASERTO_PUNTERO(item);
    if (item == NULL || nuevo_tipo == NULL || nueva_traspuesta == NULL) return FALSO;
    int t = tipo;
    BOOL tr = tipo == DGTPIL_METALICA ? traspuesta : FALSO;
    if (!con_acero && t == DGTPIL_METALICA) t = DGTPIL_RECTANGULAR;
    // the item's rectangle is in the dialog's coordinates
    const int16_t x = (int16_t)(dlg->rect.left + item->ritem.right), y = (int16_t)(dlg->rect.top + item->ritem.bottom);
    if (dgtpil_tipo(con_acero, x, y, &t, &tr) == 0) return FALSO;
    *nuevo_tipo = t;
    *nueva_traspuesta = tr;
    return CIERTO;
}
