// dgordlos.cpp - the order in which the slabs of a job are numbered (dgordlos.h).
#include "dgordlos.h"

#include <cstdio>

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"

#define MODULO_FUENTE "dgordlos.cpp (ENTPIL2)"

void dgordlos_numeros(BOOL horizontal, BOOL abajo_arriba, BOOL izq_der, int16_t n[4])
{
    static const int16_t TABLA[8][4] = {{3, 1, 4, 2}, {1, 3, 2, 4}, {4, 2, 3, 1}, {2, 4, 1, 3},
                                        {2, 1, 4, 3}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 4, 1, 2}};
    const int k = (horizontal ? 4 : 0) + (abajo_arriba ? 2 : 0) + (izq_der ? 1 : 0);
    for (int i = 0; i < 4; i++) n[i] = TABLA[k][i];
}

static BOOL primera(qdlog d, int16_t grupo)
{
    const int16_t m = dlg_RadioMarcado(d, grupo);
    return m == 2 + 2 * grupo ? CIERTO : FALSO;
}

static void dibuja_numeros(qdlog d)
{
    qitem it = dlg_GetItem(d, USR_DIBUJO);
    if (!dlg_ItemVisible(it)) return;
    int16_t n[4];
    dgordlos_numeros(primera(d, 0), primera(d, 1), primera(d, 2), n);
    static const int16_t X[4] = {110, 188, 110, 188}, Y[4] = {43, 43, 82, 82};
    const int16_t tinta = gcolor_actual();
    gcolor(0);
    char t[8];
    for (int i = 0; i < 4; i++) {
        snprintf(t, sizeof t, "%hd", n[i]);
        d_TextoAlineado((int16_t)(it->ritem.left + X[i]), (int16_t)(it->ritem.top + Y[i]), 5, t, NULL, NULL);
    }
    gcolor(tinta);
}

static int16_t item_radio(qdlog d, qitem, qevt)
{
    qitem it = dlg_GetItem(d, USR_DIBUJO);
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
    dibuja_numeros(d);
    return 1;
}

int16_t dgordlos_orden_numeracion(BOOL *horizontal, BOOL *abajo_arriba, BOOL *izq_der)
{
    ASERTO(horizontal != NULL && abajo_arriba != NULL && izq_der != NULL);
    if (horizontal == NULL || abajo_arriba == NULL || izq_der == NULL) return 0;
    qdlog d = res_LeeDialogo(DGORDLOS_RECURSOS, DGORDLOS_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    BOOL *flags[3] = {horizontal, abajo_arriba, izq_der};
    for (int16_t g = 0; g < 3; g++) {
        const int16_t id = (int16_t)(2 + 2 * g);
        dlg_MarcaRadioId(d, *flags[g] ? id : (int16_t)(id + 1));
        dlg_SetFuncItem(dlg_GetItem(d, id), item_radio);
        dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(id + 1)), item_radio);
    }
    qitem dibujo = dlg_GetItem(d, USR_DIBUJO);
    h_BotonImagen(d, dibujo, DGORDLOS_IMAGEN, NULL, 0);
    bmc_ImagenItem(d, dibujo, 1);
    for (int16_t id = 9; id <= 10; id++) dlg_SetDibujoUserItem(dlg_GetItem(d, id), dlg_DibujaSeparador, FALSO);
    dlg_SetFuncDib(d, dibuja_numeros);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    BOOL v[3] = {0, 0, 0};
    if (r == 1)
        for (int16_t g = 0; g < 3; g++) v[g] = primera(d, g);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    for (int g = 0; g < 3; g++) *flags[g] = v[g] ? 1 : 0;
    return 1;
}
