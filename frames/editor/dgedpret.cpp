// dgedpret.cpp - the prestressed type dialog (dgedpret.h).
#include "dgedpret.h"

#include <cstdlib>

#include "bucledlg.h"
#include "herram.h"
#include "popupitm.h"
#include "pretobra.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"

// Lets the user pick a family and then one of its types, holding the choice in the static record
// s_d until the dialog ends with 1. The type list depends on the family, so families are filled
// and corrected first, and each change of family refills the types. Record values count from 1
// while pop-up positions count from 0.
#define MODULO_FUENTE "dgedpret.cpp (PORTICO)"

// Items of dialog 3335.
#define POP_FAMILIA 2
#define POP_TIPO 3
#define FILAS 4

// The dialog's record.
typedef struct {
    uint16_t familia, tipo;   // from 1
    const obra_t *obra;
} edpret_datos_t;

static edpret_datos_t s_d;

// Fills a pop-up with the names (which stay the job's) and shows it, or
// hides it when there are none; *sel is brought to 1 when outside them.
static void llena(qdlog d, int16_t id, uint16_t n, const char **nombres, uint16_t *sel)
{
    qitem it = dlg_GetItem(d, id);
    if (n == 0) {
        dlg_OcultaItem(d, it);
    } else {
        if (*sel < 1 || *sel > n) *sel = 1;
        h_LlenaPopUp(d, it, nombres, (int16_t)n, (int16_t)(*sel - 1), 0, FILAS);
        dlg_MuestraItem(d, it);
    }
    // The array of names is released here whether the pop-up was filled or hidden, so callers must
    // not use it afterwards.
    if (nombres != NULL) mem_free(nombres);
}

static void edpret_llena_familias(qdlog d)
{
    uint16_t n = 0;
    const char **nombres = NULL;
    pretobra_nombres_familias(s_d.obra, &n, &nombres);
    // With no families at all the numbers are left alone and the pop-up is just hidden.
    if (n > 0 && (s_d.familia < 1 || s_d.familia > n)) {
        // a family deleted from the job since the span got it
        if (getenv(CONF_ENPRUEBA) != NULL)
            aviso_interno("familia de pretensada %u fuera de las %u de la obra", FALSO, (unsigned)s_d.familia,
                          (unsigned)n);
        s_d.familia = 1;
        s_d.tipo = 1;
    }
    llena(d, POP_FAMILIA, n, nombres, &s_d.familia);
}

static void edpret_llena_tipos(qdlog d)
{
    uint16_t n = 0;
    const char **nombres = NULL;
    // Without families n stays 0, so llena hides the type pop-up too.
    if (pretobra_num_familias(s_d.obra) > 0) pretobra_nombres_tipos(s_d.obra, s_d.familia, &n, &nombres);
    ASERTO(n == 0 || (s_d.tipo >= 1 && s_d.tipo <= n));
    llena(d, POP_TIPO, n, nombres, &s_d.tipo);
}

static int16_t edpret_item(qdlog d, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case POP_FAMILIA: {
        const int16_t sel = pop_GetSeleccion(d, POP_FAMILIA);
        // Choosing the same family again keeps the type. From family 2, type 3, position 2 gives
        // family 3, type 1; position 1 changes nothing.
        if (sel < 0 || sel + 1 == s_d.familia) break;
        s_d.familia = (uint16_t)(sel + 1);
        s_d.tipo = 1;
        edpret_llena_tipos(d);
        break;
    }
    case POP_TIPO: {
        const int16_t sel = pop_GetSeleccion(d, POP_TIPO);
        if (sel >= 0) s_d.tipo = (uint16_t)(sel + 1);
        break;
    }
    default: break;
    }
    return 1;
}

static void edpret_crea_dialogo(qdlog d)
{
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, edpret_item);
    edpret_llena_familias(d);
    edpret_llena_tipos(d);
}

BOOL edpret_dialogo(const struct obra_t *obra, uint16_t *familia, uint16_t *tipo)
{
    ASERTO(obra != NULL && familia != NULL && tipo != NULL);
    if (obra == NULL || familia == NULL || tipo == NULL) return FALSO;
    // An unchosen type enters the record as 1, so accepting without touching anything writes back
    // 1, not 99.
    s_d = edpret_datos_t{*familia, *tipo == EDPRET_TIPO_SIN_ELEGIR ? (uint16_t)1 : *tipo, obra};
    qdlog d = res_LeeDialogo(EDPRET_RECURSOS, EDPRET_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    edpret_crea_dialogo(d);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    if (r != 1) return FALSO;
    *familia = s_d.familia;
    *tipo = s_d.tipo;
    return CIERTO;
}
