// dgordlos.cpp - the order in which the slabs of a job are numbered (dgordlos.h).
#include "dgordlos.h"

#include <cstdio>

#include "atrib.h"
#include "dgnumpor.h"
#include "dialogos.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"

// Lets the user choose the numbering order through three yes/no pairs and previews it as four
// numbers in a two-by-two grid. The shared pair dialog of dgnumpor runs the choice and is given
// dibuja_numeros for the preview, which turns the pairs' current state into numbers through
// dgordlos_numeros.
#define MODULO_FUENTE "dgordlos.cpp (ENTPIL2)"

void dgordlos_numeros(BOOL horizontal, BOOL abajo_arriba, BOOL izq_der, int16_t n[4])
{
    static const int16_t TABLA[8][4] = {{3, 1, 4, 2}, {1, 3, 2, 4}, {4, 2, 3, 1}, {2, 4, 1, 3},
                                        {2, 1, 4, 3}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 4, 1, 2}};
    // The flags weigh 4, 2 and 1. Horizontal, top to bottom and left to right gives 4 + 0 + 1 = 5,
    // the row 1 2 3 4; without horizontal it is row 1, 1 3 2 4, which counts down each column.
    const int k = (horizontal ? 4 : 0) + (abajo_arriba ? 2 : 0) + (izq_der ? 1 : 0);
    for (int i = 0; i < 4; i++) n[i] = TABLA[k][i];
}

static void dibuja_numeros(qdlog d)
{
    qitem it = dlg_GetItem(d, USR_DIBUJO);
    if (!dlg_ItemVisible(it)) return;
    int16_t n[4];
    // The pairs are read in the order of the flags array below, and the two must agree.
    dgordlos_numeros(dgnumpor_primera_de_par(d, 0), dgnumpor_primera_de_par(d, 1), dgnumpor_primera_de_par(d, 2), n);
    // Offsets from the item's corner, in the order of n: two numbers at height 43, then two at 82.
    static const int16_t X[4] = {110, 188, 110, 188}, Y[4] = {43, 43, 82, 82};
    const int16_t tinta = gcolor_actual();
    gcolor(0);
    char t[8];
    for (int i = 0; i < 4; i++) {
        snprintf(t, sizeof t, "%hd", n[i]);
        d_TextoAlineado((int16_t)(it->ritem.left + X[i]), (int16_t)(it->ritem.top + Y[i]), 5, t, NULL, NULL);
    }
    // Gives back the colour found on entry, so later drawing is not left in colour 0.
    gcolor(tinta);
}

int16_t dgordlos_orden_numeracion(BOOL *horizontal, BOOL *abajo_arriba, BOOL *izq_der)
{
    ASERTO(horizontal != NULL && abajo_arriba != NULL && izq_der != NULL);
    if (horizontal == NULL || abajo_arriba == NULL || izq_der == NULL) return 0;
    qdlog d = res_LeeDialogo(DGORDLOS_RECURSOS, DGORDLOS_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    BOOL *const flags[3] = {horizontal, abajo_arriba, izq_der};
    return dgnumpor_ejecuta_pares(d, flags, 3, USR_DIBUJO, DGORDLOS_IMAGEN, 1, 9, 10, dibuja_numeros);
}
