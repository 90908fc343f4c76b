// dgraypil.cpp - the hatch drawn for columns that start, continue or end on a floor (dgraypil.h).
#include "dgraypil.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"

// Lets the user pick one hatch kind for each of three column situations from a three by three grid
// of image buttons. The kinds live in s_rayado while the dialog runs: pulsa changes a row's entry
// and reframes two buttons, dibuja frames all nine from the same array, and dgraypil_rayado copies
// the array to the caller on acceptance.
#define MODULO_FUENTE "dgraypil.cpp (ENTPIL2)"

static int32_t s_rayado[3];   // starts, continues, ends

static void enmarca(qdlog d, int16_t id)
{
    // Row and kind both come from the item number: item 9 gives k = 4, so row 1, kind 1.
    const int16_t k = (int16_t)(id - DGRAYPIL_USR_PRIMERO);
    qitem it = dlg_GetItem(d, id);
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, s_rayado[k / 3] == k % 3 ? H_MARCO_HUNDIDO : H_MARCO_RESALTADO, 2);
}

static void dibuja(qdlog d)
{
    for (int16_t id = DGRAYPIL_USR_PRIMERO; id <= DGRAYPIL_USR_ULTIMO; id++) enmarca(d, id);
}

static int16_t pulsa(qdlog d, qitem it, qevt)
{
    const int16_t k = (int16_t)(dlg_GetIdItem(it) - DGRAYPIL_USR_PRIMERO);
    if (k < 0 || k > 8) return 1;
    const int16_t fila = (int16_t)(k / 3);
    // Worked out before s_rayado changes, or the old button would stay sunken. With row 1 at kind
    // 0, a click on item 9 raises item 8 and sinks item 9.
    const int16_t antes = (int16_t)(DGRAYPIL_USR_PRIMERO + 3 * fila + s_rayado[fila]);
    s_rayado[fila] = k % 3;
    enmarca(d, antes);
    enmarca(d, dlg_GetIdItem(it));
    return 1;
}

int16_t dgraypil_rayado(uint16_t *nace, uint16_t *continua, uint16_t *muere)
{
    ASERTO(nace != NULL && continua != NULL && muere != NULL);
    if (nace == NULL || continua == NULL || muere == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGRAYPIL_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    const uint16_t entrada[3] = {*nace, *continua, *muere};
    // One report covers the whole call, even when several kinds are out of range.
    BOOL avisado = FALSO;
    for (int i = 0; i < 3; i++) {
        s_rayado[i] = entrada[i];
        if (entrada[i] > 2) {
            if (!avisado) ASERTO_TEXTO(entrada[i] <= 2, "rayado_pilar >= 0 && rayado_pilar <= 2");
            avisado = CIERTO;
            s_rayado[i] = 0;   // shown as the first kind
        }
    }
    for (int16_t id = DGRAYPIL_USR_PRIMERO; id <= DGRAYPIL_USR_ULTIMO; id++) {
        qitem b = dlg_GetItem(d, id);
        h_BotonImagen(d, b, DGRAYPIL_IMAGENES, pulsa, 0);
        bmc_ImagenItem(d, b, (int16_t)((id - DGRAYPIL_USR_PRIMERO) % 3));
    }
    h_MarcoUserItem(dlg_GetItem(d, DGRAYPIL_USR_MARCO), 1, 2);
    dlg_SetFuncDib(d, dibuja);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    *nace = (uint16_t)s_rayado[0];
    *continua = (uint16_t)s_rayado[1];
    *muere = (uint16_t)s_rayado[2];
    return 1;
}
