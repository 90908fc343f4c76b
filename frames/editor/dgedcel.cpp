// dgedcel.cpp - the lattice girder edit dialog (dgedcel.h).
#include "dgedcel.h"

#include <cmath>

#include "bucledlg.h"
#include "control.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs the girder dialog on a private copy of the caller's values: edcel_dialogo fills s_d,
// edcel_crea_dialogo shows it, the item callback changes it through lee, and the caller's
// variables are assigned only after a result of 1. The copy is a single static record, so one run
// must end before another starts.
#define MODULO_FUENTE "dgedcel.cpp (PORTICO)"

// Items of dialog 3338.
#define IT_NUMERO 2
#define IT_LONGITUD 3

// edcel_datos_t, the dialog's data record; the length fields are 0 when
// the length is not editable.
typedef struct {
    uint16_t numero, num_min, num_max;
    uint16_t longitud_cm, long_min_cm, long_max_cm;
} edcel_datos_t;

static edcel_datos_t s_d;

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(EDCEL_RECURSOS, n);
    return t != NULL ? t : "";
}

// The range reader works on a double, so the count or length travels through v and returns to the
// record only when cambiado is set. Rounding matters: 249.9999 is stored as 250, where a plain
// cast would give 249.
static void lee(qdlog d, qitem it, uint16_t min, uint16_t max, uint16_t etiqueta, uint16_t *valor)
{
    double v = *valor;
    int16_t cambiado = 0;
    ctl_LeeValorRango(d, it, min, max, &v, 0, CTL_SIN_UNIDAD, texto(etiqueta), min, max, NULL, &cambiado, NULL);
    if (cambiado) *valor = (uint16_t)std::lround(v);
}

static int16_t edcel_item(qdlog d, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case IT_NUMERO: lee(d, it, s_d.num_min, s_d.num_max, EDCEL_TXT_NUMERO, &s_d.numero); break;
    case IT_LONGITUD: lee(d, it, s_d.long_min_cm, s_d.long_max_cm, EDCEL_TXT_LONGITUD, &s_d.longitud_cm); break;
    default: break;
    }
    return 1;
}

// Needs s_d already filled, since both the shown values and the enabled states come from it.
// Without con_longitud the length item shows 0 and stays disabled.
static void edcel_crea_dialogo(qdlog d, BOOL con_longitud)
{
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, edcel_item);
    qitem numero = dlg_GetItem(d, IT_NUMERO), longitud = dlg_GetItem(d, IT_LONGITUD);
    h_SetValorItem(d, numero, s_d.numero, 0);
    h_SetValorItem(d, longitud, s_d.longitud_cm, 0);
    dlg_HabilitaItem(numero, s_d.num_min != s_d.num_max ? CIERTO : FALSO);
    dlg_HabilitaItem(longitud, con_longitud && s_d.long_min_cm != s_d.long_max_cm ? CIERTO : FALSO);
}

BOOL edcel_dialogo(uint16_t *numero, uint16_t num_min, uint16_t num_max, BOOL con_longitud, uint16_t *longitud_cm,
                   uint16_t long_min_cm, uint16_t long_max_cm)
{
    ASERTO(numero != NULL && longitud_cm != NULL);
    if (numero == NULL || longitud_cm == NULL) return FALSO;
    ASERTO(num_min <= *numero && *numero <= num_max);
    if (con_longitud) ASERTO(long_min_cm <= *longitud_cm && *longitud_cm <= long_max_cm);
    s_d = con_longitud ? edcel_datos_t{*numero, num_min, num_max, *longitud_cm, long_min_cm, long_max_cm}
                       : edcel_datos_t{*numero, num_min, num_max, 0, 0, 0};
    qdlog d = res_LeeDialogo(EDCEL_RECURSOS, EDCEL_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    edcel_crea_dialogo(d, con_longitud);
    // The result is kept so that the dialog can be freed on both outcomes; the edited values live
    // in s_d and outlast it.
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    if (r != 1) return FALSO;
    *numero = s_d.numero;
    *longitud_cm = s_d.longitud_cm;
    return CIERTO;
}
