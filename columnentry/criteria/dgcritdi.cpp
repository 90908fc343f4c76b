// dgcritdi.cpp - splitting and joining of the column pieces of a job (dgcritdi.h).
#include "dgcritdi.h"

#include <cstdio>

#include "bucledlg.h"
#include "critdisp.h"
#include "dgcalc.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "obra.h"
#include "recurgen.h"
#include "veassert.h"

#define MODULO_FUENTE "dgcritdi.cpp (ENTPIL2)"

#define IT_MAXIMA 4
#define IT_CONEXION 7
#define IT_SIN_DIVIDIR 11
#define IT_DIVIDIR 12

static obra_t *s_obra;
static double s_maxima, s_maxima_inicial, s_conexion;

static void escribe(qdlog d, int16_t id, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%5.2f", v);
    dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
}

static int16_t item_longitud(qdlog d, qitem it, qevt)
{
    double v;
    if (dlg_GetIdItem(it) == IT_MAXIMA) {
        if (h_LeeValorItem(it, DGCRITDI_MAXIMA_MIN, DGCRITDI_MAXIMA_MAX, &v)) s_maxima = v;
        if (s_maxima < s_conexion) {
            s_conexion = s_maxima;
            escribe(d, IT_CONEXION, s_conexion);
        }
        escribe(d, IT_MAXIMA, s_maxima);
    } else {
        if (h_LeeValorItem(it, DGCRITDI_CONEXION_MIN, DGCRITDI_CONEXION_MAX, &v)) s_conexion = v;
        if (s_maxima < s_conexion) {
            s_maxima = s_conexion;
            escribe(d, IT_MAXIMA, s_maxima);
        }
        escribe(d, IT_CONEXION, s_conexion);
    }
    return 1;
}

// OK with a new longest length drops the calculation, when the user agrees.
static int16_t fin(qdlog, int16_t resultado)
{
    if (resultado != 1 || s_maxima == s_maxima_inicial || s_obra == NULL) return 1;
    return dgcalc_confirma_y_borra(s_obra) ? 1 : 0;
}

int16_t dgcritdi_union_tramos(obra_t *obra, BOOL *dividir, double *maxima, double *conexion)
{
    ASERTO(dividir != NULL && maxima != NULL && conexion != NULL);
    if (dividir == NULL || maxima == NULL || conexion == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGCRITDI_UNION, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    s_obra = obra;
    s_maxima = s_maxima_inicial = *maxima;
    s_conexion = *conexion;
    dlg_MarcaRadioId(d, *dividir ? IT_DIVIDIR : IT_SIN_DIVIDIR);
    escribe(d, IT_MAXIMA, s_maxima);
    escribe(d, IT_CONEXION, s_conexion);
    dlg_SetFuncItem(dlg_GetItem(d, IT_MAXIMA), item_longitud);
    dlg_SetFuncItem(dlg_GetItem(d, IT_CONEXION), item_longitud);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlogFunc(d, fin);
    const int16_t radio = r == 1 ? dlg_RadioMarcado(d, 0) : -1;
    dlg_LiberaDlog(d);
    s_obra = NULL;
    if (r != 1) return 0;
    *dividir = radio == IT_SIN_DIVIDIR ? 0 : 1;
    *maxima = s_maxima;
    *conexion = s_conexion;
    return 1;
}
