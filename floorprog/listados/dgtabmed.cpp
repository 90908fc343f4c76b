// dgtabmed.cpp - the options dialog of the measurement listings (see dgtabmed.h).
#define MODULO_FUENTE "dgtabmed (TRABEX)"
#include "dgtabmed.h"

#include <cstring>

#include "bucledlg.h"
#include "comundlg.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkspy.h"

// Runs one modal options dialog whose radios, frame and check boxes are created to fit the
// caller's lists. dgtabmed_opciones_grupos checks the arguments, fills a dgtabmed_t on its stack,
// attaches it to the dialog, creates the items and has dgtabmed_coloca_items place them. While the
// dialog runs, dgtabmed_cambio changes that record and refreshes the pop-ups or the range's
// visibility. The caller's variables are written from the record after acceptance. s_dlg points to
// the record meanwhile, which also blocks a second dialog, and must be cleared before the function
// returns.
static dgtabmed_t *s_dlg = NULL;   // the running dialog's record

const dgtabmed_t *dgtabmed_actual(void) { return s_dlg; }

/* ---------------------------------------------------------------- the group range */

static BOOL hay_rango(const dgtabmed_t *d)
{
    // The last option's index is the distance between the radio ids: with radios 8 to 10 it is 2.
    // Without ocultaEnUltimo the range is there for any option.
    return !(d->ocultaEnUltimo && d->seleccionado == (uint16_t)(d->ultimoRadio - d->primerRadio));
}

// Both pop-ups list the foundation and every group; each shows its bound
// (a text stands for a pop-up of a single entry).
static void llena_popups(qdlog dlg, const dgtabmed_t *d)
{
    // Each pop-up is filled before its bound is selected, as the selection refers to the entries
    // just listed.
    const uint16_t n = d->obra->numGrupos;
    comundlg_llena_popup_grupos(dlg, DGTABMED_POPUP_PRIMERO, d->obra, 1, n, CIERTO, CIERTO);
    comundlg_selecciona_grupo(dlg, DGTABMED_TEXTO_PRIMERO, DGTABMED_POPUP_PRIMERO, d->obra, 1, d->primerGrupo, CIERTO,
                              CIERTO);
    comundlg_llena_popup_grupos(dlg, DGTABMED_POPUP_ULTIMO, d->obra, 1, n, CIERTO, CIERTO);
    comundlg_selecciona_grupo(dlg, DGTABMED_TEXTO_ULTIMO, DGTABMED_POPUP_ULTIMO, d->obra, 1, d->ultimoGrupo, CIERTO,
                              CIERTO);
}

static void muestra_rango(qdlog dlg, const dgtabmed_t *d)
{
    if (hay_rango(d)) {
        // Shows just the two labels, because llena_popups decides between pop-up and text. Hiding
        // needs no such choice and takes ids 2 to 7 in one go.
        dlg_MuestraItems(dlg, DGTABMED_ROTULO_PRIMERO, DGTABMED_ROTULO_ULTIMO, CIERTO);
        llena_popups(dlg, d);   // shows the pop-ups or their texts
    } else {
        dlg_MuestraItems(dlg, DGTABMED_ROTULO_PRIMERO, DGTABMED_TEXTO_ULTIMO, FALSO);
    }
}

/* ---------------------------------------------------------------- layout */

void dgtabmed_coloca_items(qdlog dlg)
{
    const dgtabmed_t *d = static_cast<const dgtabmed_t *>(dlg_GetDatosExtraDlog(dlg));
    if (d == NULL) return;
    // fila is the next free row. With 3 radios and 2 check boxes the radios take rows 1 to 3, the
    // boxes 4 and 5, the range labels 7 and 9, and the buttons 11.
    int16_t fila = 1;
    for (int16_t id = d->primerRadio; id <= d->ultimoRadio; id++) dlg_MueveItemACelda(dlg, dlg_GetItem(dlg, id), fila++, 4);
    const int16_t filaUltimoRadio = (int16_t)(fila - 1);
    // The guard matters because both ids are -1 without check boxes, and the loop would still run
    // once for id -1.
    if (d->primerChequeo >= 0)
        for (int16_t id = d->primerChequeo; id <= d->ultimoChequeo; id++)
            dlg_MueveItemACelda(dlg, dlg_GetItem(dlg, id), fila++, 4);
    // the range one row below, its pop-ups beside their labels
    const int16_t filaRango = (int16_t)(fila + 1);
    dlg_MueveItemACelda(dlg, dlg_GetItem(dlg, DGTABMED_ROTULO_PRIMERO), filaRango, 4);
    dlg_MueveItemACelda(dlg, dlg_GetItem(dlg, DGTABMED_ROTULO_ULTIMO), (int16_t)(filaRango + 2), 4);
    int16_t top, left, bottom, right;
    // Measured after the labels are in place; the right edge of the wider one is where the pop-ups
    // start, plus 8.
    dlg_LimitesItems(dlg, DGTABMED_ROTULO_PRIMERO, DGTABMED_ROTULO_ULTIMO, &top, &left, &bottom, &right, NULL, NULL,
                     NULL, NULL);
    for (int16_t id = DGTABMED_POPUP_PRIMERO; id <= DGTABMED_TEXTO_ULTIMO; id++) {
        qitem it = dlg_GetItem(dlg, id);
        // Even ids belong to the first group and odd ones to the last, so a pop-up and the text
        // that replaces it get the same position: 4 with 6, 5 with 7.
        const qitem rotulo = dlg_GetItem(dlg, (id % 2 == 0) ? DGTABMED_ROTULO_PRIMERO : DGTABMED_ROTULO_ULTIMO);
        // Width and height are taken before the edges are overwritten, so the item moves without
        // changing size.
        const int16_t w = (int16_t)(it->ritem.right - it->ritem.left), h = (int16_t)(it->ritem.bottom - it->ritem.top);
        it->ritem.left = (int16_t)(right + 8);
        it->ritem.right = (int16_t)(it->ritem.left + w);
        it->ritem.top = rotulo->ritem.top;
        it->ritem.bottom = (int16_t)(it->ritem.top + h);
        dlg_MueveVentanaItem(it);
    }
    // the buttons one row below the range: Cancel at the left, Accept ending
    // one cell right of the last group's pop-up
    const qitem popup = dlg_GetItem(dlg, DGTABMED_POPUP_ULTIMO);
    const int16_t filaBotones = (int16_t)(filaRango + 4);
    qitem aceptar = dlg_GetItem(dlg, DGTABMED_ACEPTAR), cancelar = dlg_GetItem(dlg, DGTABMED_CANCELAR);
    dlg_MueveItemACelda(dlg, cancelar, filaBotones, 4);
    // This call gives Accept its row; its horizontal position is replaced below.
    dlg_MueveItemACelda(dlg, aceptar, filaBotones, 4);
    int16_t anchoCelda = 0, altoCelda = 0;
    res_TamanyoCelda(&anchoCelda, &altoCelda);
    const int16_t w = (int16_t)(aceptar->ritem.right - aceptar->ritem.left);
    // With the pop-up ending at 200, cells 8 wide and a button of 60, Accept spans 148 to 208. If
    // Cancel ended at 150, the test below would move it to 158 to 218, one cell clear of Cancel.
    aceptar->ritem.right = (int16_t)(popup->ritem.right + anchoCelda);
    aceptar->ritem.left = (int16_t)(aceptar->ritem.right - w);
    if (aceptar->ritem.left < cancelar->ritem.right + anchoCelda) {   // a narrow range: side by side
        aceptar->ritem.left = (int16_t)(cancelar->ritem.right + anchoCelda);
        aceptar->ritem.right = (int16_t)(aceptar->ritem.left + w);
    }
    dlg_MueveVentanaItem(aceptar);
    // the frame around the radios, as wide as the range
    qitem marco = dlg_GetItem(dlg, d->marco);
    const qitem r0 = dlg_GetItem(dlg, d->primerRadio), r1 = dlg_GetItem(dlg, d->ultimoRadio);
    int16_t l2, t2, b2, rr2;
    // The bounds come back as top, left, bottom, right, hence t2 before l2. Items 2 to 4 cover
    // both labels and the first pop-up.
    dlg_LimitesItems(dlg, DGTABMED_ROTULO_PRIMERO, DGTABMED_POPUP_PRIMERO, &t2, &l2, &b2, &rr2, NULL, NULL, NULL, NULL);
    // Half a cell of margin on each side. The height follows the first and last radio, so the
    // check boxes stay outside the frame.
    marco->ritem.left = (int16_t)(l2 < r0->ritem.left ? l2 : r0->ritem.left) - anchoCelda / 2;
    marco->ritem.right = (int16_t)(rr2 + anchoCelda / 2);
    marco->ritem.top = (int16_t)(r0->ritem.top - altoCelda / 2);
    marco->ritem.bottom = (int16_t)(r1->ritem.bottom + altoCelda / 2);
    (void)filaUltimoRadio;
    dlg_MueveVentanaItem(marco);
    int16_t ancho, alto, altoTitulo;
    // Comes last because the size has to take in the items where they finally stand.
    dlg_TamanyoDlog(dlg, &ancho, &alto, &altoTitulo, CIERTO);
    dlg_DimensionaDlog(dlg, NULL, ancho, alto, altoTitulo);
}

/* ---------------------------------------------------------------- the items */

int16_t dgtabmed_cambio(qdlog dlg, qitem it, qevt)
{
    dgtabmed_t *d = static_cast<dgtabmed_t *>(dlg_GetDatosExtraDlog(dlg));
    if (d == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == DGTABMED_POPUP_PRIMERO || id == DGTABMED_POPUP_ULTIMO) {
        // The pop-up gives an entry position, which is translated into a group number; USHRT_MAX
        // means no group, and the record stays as it was.
        const uint16_t g = comundlg_grupo_de_opcion(d->obra, 0, pop_GetSeleccion(dlg, id), CIERTO, CIERTO);
        if (g == USHRT_MAX) return 1;
        // The record keeps primerGrupo <= ultimoGrupo after each choice. From 2 to 5, choosing 7
        // as first gives 7 to 7; choosing 1 as last gives 1 to 1.
        if (id == DGTABMED_POPUP_PRIMERO) {
            d->primerGrupo = g;
            if (d->ultimoGrupo < g) d->ultimoGrupo = g;   // the last follows
        } else {
            d->ultimoGrupo = g;
            if (d->primerGrupo > g) d->primerGrupo = g;   // the first follows
        }
        // Both are refilled, since the bound that was not touched may have moved.
        llena_popups(dlg, d);
    } else if (id >= d->primerRadio && id <= d->ultimoRadio) {
        d->seleccionado = (uint16_t)(id - d->primerRadio);
        dlg_MarcaRadio(dlg, it);
        // Needed on each radio click, as entering or leaving the last option may hide or show the
        // range.
        muestra_rango(dlg, d);
    } else if (d->primerChequeo >= 0 && id >= d->primerChequeo && id <= d->ultimoChequeo) {
        // A reference into the working copy, so the caller's array is not changed by a click that
        // is later cancelled.
        int16_t &v = d->valores[id - d->primerChequeo];
        v = v ? 0 : 1;
        dlg_MarcaItem(it, v != 0);
    }
    return 1;
}

/* ---------------------------------------------------------------- the call */

static BOOL datos_validos(const obra_t *obra, const char *const *textos, int16_t nRadios, const uint16_t *seleccionado,
                          const char *const *textosChequeo, const int16_t *valoresChequeo, int16_t nChequeo,
                          const uint16_t *primero, const uint16_t *ultimo)
{
    if (obra == NULL || textos == NULL || seleccionado == NULL || primero == NULL || ultimo == NULL) return FALSO;
    // The pointers are tested on the line above, so *seleccionado can be read here. The title is
    // not tested at all: NULL is accepted and leaves the dialog's own title.
    if (nRadios < 2 || nRadios > 64 || *seleccionado >= (uint16_t)nRadios) return FALSO;
    for (int16_t i = 0; i < nRadios; i++)
        if (textos[i] == NULL) return FALSO;
    // Group 0 is allowed: with 5 groups, any ordered range within 0 to 5 passes.
    if (*primero > *ultimo || *ultimo > obra->numGrupos) return FALSO;
    // One of the three being given is enough to demand the other two, so a count without texts is
    // refused rather than ignored.
    const BOOL conChequeo = textosChequeo != NULL || valoresChequeo != NULL || nChequeo != 0;
    if (conChequeo && (textosChequeo == NULL || valoresChequeo == NULL || nChequeo <= 0 || nChequeo > 64)) return FALSO;
    for (int16_t i = 0; conChequeo && i < nChequeo; i++)
        if (textosChequeo[i] == NULL) return FALSO;
    return CIERTO;
}

int16_t dgtabmed_opciones_grupos(obra_t *obra, const char *titulo, const char *const *textos, int16_t nRadios,
                                 int16_t ocultaEnUltimo, uint16_t *seleccionado, const char *const *textosChequeo,
                                 int16_t *valoresChequeo, int16_t nChequeo, uint16_t *primerGrupo,
                                 uint16_t *ultimoGrupo)
{
    if (!datos_validos(obra, textos, nRadios, seleccionado, textosChequeo, valoresChequeo, nChequeo, primerGrupo,
                       ultimoGrupo)) {
        aviso_interno("Opciones de listado pedidas con datos que no valen: no se muestran", FALSO);
        return 0;
    }
    // Tested before anything is loaded or allocated, so a refusal has nothing to release.
    if (s_dlg != NULL) {   // one at a time
        aviso_interno("Ya hay un di\xA0logo de opciones de listado abierto", FALSO);
        return 0;
    }
    qdlog dlg = res_LeeDialogo(DGTABMED_RECURSOS, DGTABMED_DIALOGO, -2);
    if (dlg == NULL) {
        aviso_interno("No se encuentra el di\xA0logo %d de %s", FALSO, DGTABMED_DIALOGO, DGTABMED_RECURSOS);
        return 0;
    }
    dgtabmed_t d = {};
    d.primerRadio = DGTABMED_PRIMER_RADIO;
    // With 3 radios and 2 check boxes: radios 8 to 10, frame 11, boxes 12 and 13. The ids must
    // stay consecutive, because the callback and the layout work by id ranges.
    d.ultimoRadio = (int16_t)(DGTABMED_PRIMER_RADIO + nRadios - 1);
    d.marco = (int16_t)(d.ultimoRadio + 1);
    d.seleccionado = *seleccionado;
    d.ocultaEnUltimo = ocultaEnUltimo ? 1 : 0;
    d.primerChequeo = d.ultimoChequeo = -1;
    if (nChequeo > 0) {
        d.primerChequeo = (int16_t)(d.marco + 1);
        d.ultimoChequeo = (int16_t)(d.marco + nChequeo);
        d.valores = static_cast<int16_t *>(mem_calloc((size_t)nChequeo, sizeof(int16_t)));
        // Reduced to 0 or 1, so after acceptance the caller gets back 1 for any nonzero value it
        // passed.
        for (int16_t i = 0; i < nChequeo; i++) d.valores[i] = valoresChequeo[i] ? 1 : 0;
    }
    d.primerGrupo = *primerGrupo;
    d.ultimoGrupo = *ultimoGrupo;
    d.obra = obra;
    s_dlg = &d;
    // Has to precede the layout and the run, since dgtabmed_coloca_items and dgtabmed_cambio find
    // the record through the dialog and do nothing without it.
    dlg_SetDatosExtraDlog(dlg, &d);
    if (titulo != NULL) dlg_SetTitulo(dlg, titulo);
    // Created with an empty rectangle; dgtabmed_coloca_items gives them their place.
    for (int16_t i = 0; i < nRadios; i++)
        dlg_NuevoItem(dlg, NULL, (int16_t)(d.primerRadio + i), 0, 0, 0, 0, ITEM_HABILITADO, textos[i], 1, _RadioBoton,
                      NULL, dgtabmed_cambio);
    h_MarcoUserItem(dlg_NuevoItem(dlg, NULL, d.marco, 0, 0, 10, 10, 0, NULL, 1, _UserItem, NULL, NULL),
                    H_MARCO_HUNDIDO, 2);
    for (int16_t i = 0; i < nChequeo; i++) {
        qitem c = dlg_NuevoItem(dlg, NULL, (int16_t)(d.primerChequeo + i), 0, 0, 0, 0, ITEM_HABILITADO, textosChequeo[i],
                                1, _CajaChequeo, NULL, dgtabmed_cambio);
        dlg_MarcaItem(c, d.valores[i] != 0);
    }
    // The two pop-ups come from the resource, so their callback is attached here instead of at
    // creation.
    for (int16_t id = DGTABMED_POPUP_PRIMERO; id <= DGTABMED_POPUP_ULTIMO; id++)
        dlg_SetFuncItem(dlg_GetItem(dlg, id), dgtabmed_cambio);
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, (int16_t)(d.primerRadio + d.seleccionado)));
    llena_popups(dlg, &d);
    dgtabmed_coloca_items(dlg);
    // The layout runs once, with places for the range in any case; from here on a change of option
    // just shows or hides it.
    muestra_rango(dlg, &d);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    // d is still alive, so its values can be read below, but the pointer must not outlive this
    // call, and while set it would refuse the next one.
    s_dlg = NULL;
    const int16_t aceptado = r == 1 ? 1 : 0;
    if (aceptado) {
        *seleccionado = d.seleccionado;
        *primerGrupo = d.primerGrupo;
        *ultimoGrupo = d.ultimoGrupo;
        for (int16_t i = 0; i < nChequeo; i++) valoresChequeo[i] = d.valores[i];
    }
    // Freed after the copy back to the caller, and on cancel too.
    if (d.valores != NULL) mem_free(d.valores);
    return aceptado;
}
