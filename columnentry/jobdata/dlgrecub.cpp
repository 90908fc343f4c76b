// dlgrecub.cpp - slab covers and minimum reinforcement ratios of the slab options (dlgrecub.h).
#include "dlgrecub.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

// Runs two kinds of dialog with one engine: a public function describes its values in s_campos,
// sets s_primero and s_num, and calls ejecuta, which shows them and lets item_valor edit the
// copies. The caller's variables are written after acceptance, so a cancelled dialog changes
// nothing.
#define MODULO_FUENTE "dlgrecub.cpp (ENTPIL2)"

// One edited value: its field's working copy, range, decimals and scale.
typedef struct {
    // min and max apply to the number as shown, that is, valor multiplied by escala.
    double valor, min, max, escala;
    uint16_t decimales;
} campo_t;

// Sized for the larger dialog. Entries from s_num on may be left over from an earlier run.
static campo_t s_campos[11];
static int16_t s_primero, s_num;

static int16_t item_valor(qdlog d, qitem it, qevt)
{
    const int16_t i = (int16_t)(dlg_GetIdItem(it) - s_primero);
    if (i < 0 || i >= s_num) return 1;
    campo_t &c = s_campos[i];
    double v;
    // A failed read leaves the copy alone, and the next line puts its value back in the item.
    if (h_LeeValorItem(it, c.min, c.max, &v)) c.valor = v / c.escala;
    h_SetValorItem(d, it, c.valor * c.escala, c.decimales);
    return 1;
}

// Runs dialog `numero` over s_num fields from item s_primero; 1 when accepted.
static int16_t ejecuta(int16_t numero)
{
    qdlog d = res_LeeDialogo(DLGRECUB_RECURSOS, numero, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    for (int16_t i = 0; i < s_num; i++) {
        qitem it = dlg_GetItem(d, (int16_t)(s_primero + i));
        h_SetValorItem(d, it, s_campos[i].valor * s_campos[i].escala, s_campos[i].decimales);
        dlg_SetFuncItem(it, item_valor);
    }
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    return r == 1 ? 1 : 0;
}

int16_t dlgrecub_recubrimientos_losa(int16_t tipo, double *superior, double *inferior)
{
    ASERTO(tipo >= DLGRECUB_NORMALES && tipo <= DLGRECUB_CIMENTACION && superior != NULL && inferior != NULL);
    if (tipo < DLGRECUB_NORMALES || tipo > DLGRECUB_CIMENTACION || superior == NULL || inferior == NULL) return 0;
    const double max = tipo == DLGRECUB_CIMENTACION ? 15. : 6.;
    s_campos[0] = {*superior, 1., max, 1., 1};
    s_campos[1] = {*inferior, 1., max, 1., 1};
    s_primero = 8;
    s_num = 2;
    // The dialog number is the base plus the type, which is why the type's range is checked first.
    if (!ejecuta((int16_t)(DLGRECUB_LOSAS + tipo))) return 0;
    *superior = s_campos[0].valor;
    *inferior = s_campos[1].valor;
    return 1;
}

int16_t dlgrecub_cuantias_minimas(tablaArm_t *t)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return 0;
    // The order is that of the items: f[i] belongs to item 11 + i. The same pointers load the
    // copies and later write them back.
    double *f[11] = {&t->cuantia_geom_min_inf,     &t->cuantia_geom_min_sup,     &t->cuantia_geom_min_traccion,
                     &t->cuantia_geom_min_total,   &t->cuantia_geom_min_inf_cim, &t->cuantia_geom_min_sup_cim,
                     &t->cuantia_geom_min_traccion_cim, &t->cuantia_geom_min_total_cim, &t->cuantia_mec_min_traccionada,
                     &t->porcentaje_otra_direccion, &t->porcentaje_sin_necesidad};
    for (int i = 0; i < 8; i++) s_campos[i] = {*f[i], 0., 0.005, 1., 6};
    s_campos[8] = {*f[8], 0., 0.1, 1., 3};
    // Kept as a fraction and shown as a percentage: 0.2 appears as 20, and an entry of 15 is
    // stored as 0.15.
    s_campos[9] = {*f[9], 0., 25., 100., 0};
    s_campos[10] = {*f[10], 0., 25., 100., 0};
    s_primero = 11;
    s_num = 11;
    if (!ejecuta(DLGRECUB_CUANTIAS)) return 0;
    for (int i = 0; i < 11; i++) *f[i] = s_campos[i].valor;
    return 1;
}
