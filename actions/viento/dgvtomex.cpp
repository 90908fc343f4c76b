// dgvtomex.cpp - the Mexican wind dialog (see dgvtomex.h).
#define MODULO_FUENTE "dgvtomex (VIENTO)"
#include "dgvtomex.h"

#include "bucledlg.h"
#include "dgnormv.h"
#include "dgvi_gen.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs a modal dialog over working copies of the job's wind record and floors, so edits reach the
// job only through the closing dgnormv_termina. One handler serves the items: ids the shared
// module claims go there with the same copies, the rest change the Mexican part of the record. The
// parameter block on the opener's stack links the handler and the close check to those copies.
enum { IT_PRESION = 28, IT_AYUDA_PRESION = 30, IT_TERRENO = 32, IT_AYUDA_TERRENO = 35, IT_COEF = 37, IT_AYUDA_COEF = 38 };

static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 10, 80};

// obra is the job itself; viento and planta are the working copies being edited.
typedef struct {
    obra_t *obra;
    viento_t viento;
    planta_t *planta;
} parametros_t;

static int16_t item_mexico(qdlog dlg, qitem it, qevt)
{
    parametros_t *p = dlg != NULL ? (parametros_t *)dlg_GetDatosExtraDlog(dlg) : NULL;
    if (p == NULL || it == NULL) return 0;
    viento_MEXICO_t *m = &p->viento.viento_MEXICO;
    const int16_t id = dlg_GetIdItem(it);
    // Shared ids must be tested first. For the terrain radios the offset is the value stored: item
    // 33 gives 33 - 32 = 1.
    if (dgnormv_es_comun(id)) dgnormv_func_item(dlg, it, p->obra, &p->viento, p->planta);
    else if (id == IT_PRESION) dgvi_gen_lee_valor(dlg, it, 10.0, 100.0, &m->presion);
    else if (id == IT_COEF) dgvi_gen_lee_valor(dlg, it, -10.0, 10.0, &m->coef_presion);
    else if (id >= IT_TERRENO && id < IT_TERRENO + 3) m->tipo_terreno = id - IT_TERRENO;
    else if (id == IT_AYUDA_PRESION) di_DlogInfo("%s", dgnormv_texto(72));
    else if (id == IT_AYUDA_TERRENO) di_DlogInfo("%s", dgnormv_texto(73));
    else if (id == IT_AYUDA_COEF) di_DlogInfo("%s", dgnormv_texto(74));
    return 0;
}

static int16_t comprueba_fin(qdlog dlg, int16_t resultado)
{
    const parametros_t *p = dlg != NULL ? (const parametros_t *)dlg_GetDatosExtraDlog(dlg) : NULL;
    if (p == NULL) return 1;
    // Both the working copies and the job's own values are passed.
    return dgnormv_comprueba_fin(dlg, resultado, &p->viento, &p->obra->viento, p->planta, p->obra->planta,
                                 p->obra->numPlantas);
}

int16_t dgvtomex_dialogo(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    msg_inic_textos(VIENTO_RECURSOS, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    dgnormv_copia_t copia;
    dgnormv_copia(obra, &copia);
    parametros_t p = {obra, copia.viento, copia.planta};
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(VIENTO_RECURSOS, DGVTOMEX_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        dlg_SetDatosExtraDlog(dlg, &p);
        // Items that already have a function keep it.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item_mexico);
        viento_MEXICO_t *m = &p.viento.viento_MEXICO;
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_PRESION), m->presion, 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_COEF), m->coef_presion, 2);
        dgnormv_marca_radios_indice(dlg, IT_TERRENO, 3, &m->tipo_terreno, -1);
        dgnormv_inic_items(dlg, obra->numPlantas, p.planta, &p.viento);
        r = dlg_EjecutaDlogFunc(dlg, comprueba_fin);
        // The block is a local variable, so it is detached before the dialog is freed.
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
    }
    // The record was copied by value into p and must be put back before finishing; planta is a
    // shared pointer and needs no such step. With no dialog loaded, r stays 0 and this ends as a
    // cancel.
    copia.viento = p.viento;
    dgnormv_termina(obra, &copia, r > 0);
    msg_fin_textos();
    return r > 0 ? 1 : 0;
}
