// dgcrit.cpp - the continuity criteria of column reinforcement between floors (dgcrit.h).
#include "dgcrit.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Shows four stored criteria as pop-up selections and writes the choices back if the dialog is
// accepted. Labels, pop-ups and structure fields are matched by position, so the three must keep
// the same order. The choices are held in a local array between closing the dialog and storing
// them.
#define MODULO_FUENTE "dgcrit.cpp (ENTPIL2)"

#define IT_PRIMER_TEXTO 2
#define IT_PRIMER_POPUP 6
#define NUM_CRITERIOS 4

int16_t dgcrit_continuidad(opcPil_t *opcPil)
{
    ASERTO_PUNTERO(opcPil);
    if (opcPil == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGCRIT_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    static const uint16_t TEXTOS[NUM_CRITERIOS] = {772, 773, 774, 775};
    msg_inic_textos(EP_RECURSOS, NUM_CRITERIOS, TEXTOS);
    int32_t *campos[NUM_CRITERIOS] = {&opcPil->continuidad_area, &opcPil->continuidad_diametro_esquinas,
                                      &opcPil->continuidad_numero_caras, &opcPil->continuidad_diametro_caras};
    for (int16_t i = 0; i < NUM_CRITERIOS; i++) {
        dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(IT_PRIMER_TEXTO + i)), msg_texto_grupo(i, MODULO_FUENTE, __LINE__));
        pop_SetSeleccion(d, (int16_t)(IT_PRIMER_POPUP + i), (int16_t)*campos[i]);
    }
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t elegidas[NUM_CRITERIOS];
    // Read before dlg_LiberaDlog, after which the pop-ups no longer exist.
    for (int16_t i = 0; i < NUM_CRITERIOS; i++) elegidas[i] = pop_GetSeleccion(d, (int16_t)(IT_PRIMER_POPUP + i));
    msg_fin_textos();
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    // A negative selection means no entry was chosen, and that field keeps its stored value; a
    // choice of 1 is stored as 1.
    for (int16_t i = 0; i < NUM_CRITERIOS; i++)
        if (elegidas[i] >= 0) *campos[i] = elegidas[i];
    return 1;
}
