// dginfar.cpp - the reinforcement information dialog (dginfar.h).
#include "dginfar.h"

#include <cstdio>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgextns.h"
#include "listaitm.h"
#include "recurgen.h"
#include "tramo.h"
#include "veassert.h"

// Shows needed and actual reinforcement areas for three zones and a list of intervals, all for
// reading only. infar_dialogo fills the fixed items, attaches the interval array to the dialog and
// runs it; the list asks for its cells through dato_linea, which finds the array again through the
// open dialog.
#define MODULO_FUENTE "dginfar.cpp (PORTICO)"

#define IT_PRIMER_VALOR 7   // then 17 more: six values a zone
#define VALORES_ZONA 6

// Holds the text of the last cell asked for. Each call to infar_dato_linea overwrites it, so a
// caller must use or copy the text before asking for another.
static char s_celda[64];

// The item that follows it in the dialog's order.
static qitem siguiente(qitem it) { return it != NULL ? it->siguiente : NULL; }

// Moves the item right by half its width.
static void desplaza_medio_ancho(qitem it)
{
    if (it == NULL) return;
    // An item from 100 to 140 moves to 120 to 160: both edges shift by the same amount and the
    // width stays.
    const int16_t medio = (int16_t)((it->ritem.right - it->ritem.left) / 2);
    it->ritem.left = (int16_t)(it->ritem.left + medio);
    it->ritem.right = (int16_t)(it->ritem.right + medio);
    dlg_MueveVentanaItem(it);
}

// The text is set even for an item that is then hidden; disabling the item keeps it from being
// edited.
static void pon_valor(qdlog d, qitem it, const char *formato, double v, BOOL visible)
{
    if (it == NULL) return;
    char t[32];
    snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(d, it, t);
    dlg_HabilitaItem(it, FALSO);
    if (!visible) dlg_OcultaItem(d, it);
}

const char *infar_dato_linea(int16_t id, int16_t linea, int16_t columna)
{
    ASERTO(id == ET_ESTCAL_ARARM);
    s_celda[0] = '\0';
    // The callback receives no dialog, so it is looked up by number. With no such dialog open, or
    // a line outside the array, the cell is empty text.
    qdlog d = dlg_BuscaDlogAbierto(INFAR_DIALOGO);
    const array_t *lista = d != NULL ? (const array_t *)dlg_GetDatosExtraDlog(d) : NULL;
    if (lista == NULL || linea < 0 || (uint32_t)linea >= arr_GetNumElementos(lista)) return s_celda;
    const struct area *a = (const struct area *)arr_GetPuntero(lista, (uint32_t)linea);
    if (a == NULL) return s_celda;
    switch (columna) {
    case 0:
        ASERTO(a->dl_org < 1000 && a->dl_ext < 1000);
        snprintf(s_celda, sizeof s_celda, "[%.2f-%.2f]", a->dl_org, a->dl_ext);
        break;
    case 1: snprintf(s_celda, sizeof s_celda, "%.2f", a->val_nec); break;
    case 2: snprintf(s_celda, sizeof s_celda, "%.2f", a->val_real); break;
    default: ERROR_INTERNO(); break;
    }
    return s_celda;
}

static void *dato_linea(int16_t id, int16_t linea, int16_t columna)
{
    return const_cast<char *>(infar_dato_linea(id, linea, columna));
}

void infar_dialogo(const double *areaNecS, const double *areaRealS, const double *xS, const double *areaNecI,
                   const double *areaRealI, const double *xI, const array_t *intervalos)
{
    ASERTO(areaNecS != NULL && areaRealS != NULL && xS != NULL && areaNecI != NULL && areaRealI != NULL &&
           xI != NULL && intervalos != NULL);
    if (areaNecS == NULL || areaRealS == NULL || xS == NULL || areaNecI == NULL || areaRealI == NULL || xI == NULL ||
        intervalos == NULL)
        return;
    qdlog d = res_LeeDialogo(INFAR_RECURSOS, INFAR_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    // Must be set before the dialog runs, as the list cells are read from it. The array is not
    // copied here and stays the caller's.
    dlg_SetDatosExtraDlog(d, const_cast<array_t *>(intervalos));
    qitem it = siguiente(dlg_GetItem(d, 0));
    desplaza_medio_ancho(it);
    desplaza_medio_ancho(siguiente(it));
    // From item 7 the loop follows the dialog's own item order, not the item numbers, so the 18
    // value items must stand there in the order of the table below.
    it = dlg_GetItem(d, IT_PRIMER_VALOR);
    for (int k = 0; k < 3; k++) {
        // A zone with no needed area hides its whole group: if areaNecS[1] is 0, the actual area
        // and the abscissa beside it disappear too, whatever areaRealS[1] holds.
        const BOOL sup = areaNecS[k] > 0, inf = areaNecI[k] > 0;
        const struct {
            const char *formato;
            double v;
            BOOL visible, abscisa;
        } valores[VALORES_ZONA] = {{"%6.2f", areaNecS[k], sup, FALSO}, {"%6.2f", areaRealS[k], sup, FALSO},
                                   {"x=%.2f", xS[k], sup, CIERTO},     {"%6.2f", areaNecI[k], inf, FALSO},
                                   {"%6.2f", areaRealI[k], inf, FALSO}, {"x=%.2f", xI[k], inf, CIERTO}};
        for (const auto &v : valores) {
            pon_valor(d, it, v.formato, v.v, v.visible);
            if (v.abscisa) desplaza_medio_ancho(it);
            it = siguiente(it);
        }
    }
    li_DefineLineas(dlg_GetItem(d, ET_ESTCAL_ARARM), (int16_t)arr_GetNumElementos(intervalos), dato_linea, NULL);
    dlg_EjecutaDlogSinCentrar(d);
    dlg_LiberaDlog(d);
}
