// dgnumpor.cpp - the order in which the frames of a job are numbered (dgnumpor.h).
#include "dgnumpor.h"

#include <cstdio>
#include <utility>

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"

// Sets the order in which frames are numbered, through pairs of radio buttons beside a picture
// that shows the resulting numbers. dgnumpor_ejecuta_pares is a general runner for up to four such
// pairs; it takes the flags, the picture and a function that writes the numbers. A change of radio
// redraws the picture and calls that function, which reads the radios and so shows the choice
// before it is accepted. The caller's flags change on acceptance alone.
#define MODULO_FUENTE "dgnumpor.cpp (ENTPIL2)"

#define RB_PRIMERO_HORIZONTALES 2
#define RB_HORIZONTALES_ABAJO_ARRIBA 4
#define RB_VERTICALES_IZQ_DER 6
#define RB_DIBUJAR_VERTICALES_ABAJO_ARRIBA 8
#define USR_DIBUJO 10

// Fills n with the numbers of three horizontal frames, top to bottom, then two vertical ones, left
// to right. Horizontals first, bottom to top and right to left give 3, 2, 1, 5, 4.
void dgnumpor_numeros(BOOL primero_horizontales, BOOL abajo_arriba, BOOL izq_der, int16_t n[5])
{
    static const int16_t H_PRIMERO[5] = {1, 2, 3, 4, 5}, V_PRIMERO[5] = {3, 4, 5, 1, 2};
    for (int i = 0; i < 5; i++) n[i] = primero_horizontales ? H_PRIMERO[i] : V_PRIMERO[i];
    // Reversing three frames moves the outer two; the middle one keeps its number.
    if (abajo_arriba) std::swap(n[0], n[2]);
    if (!izq_der) std::swap(n[3], n[4]);
}

// Pair g, counted from 0, has radios 2 + 2g and 3 + 2g: pair 1 has 4 and 5. The result is true for
// the first of them, so the resource must keep this numbering.
BOOL dgnumpor_primera_de_par(qdlog d, int16_t g)
{
    const int16_t m = dlg_RadioMarcado(d, g);
    ASERTO(m == 2 + 2 * g || m == 3 + 2 * g);
    return m == 2 + 2 * g ? CIERTO : FALSO;
}

// Takes the id of a pair's first radio instead of its index: 6 gives pair 2.
static BOOL primera(qdlog d, int16_t id) { return dgnumpor_primera_de_par(d, (int16_t)((id - 2) / 2)); }

static void dibuja_numeros(qdlog d)
{
    qitem it = dlg_GetItem(d, USR_DIBUJO);
    if (!dlg_ItemVisible(it)) return;
    int16_t n[5];
    // Read from the radios at each drawing, not from the caller's flags, which still hold the old
    // choice.
    dgnumpor_numeros(primera(d, RB_PRIMERO_HORIZONTALES), primera(d, RB_HORIZONTALES_ABAJO_ARRIBA),
                     primera(d, RB_VERTICALES_IZQ_DER), n);
    const BOOL verticales_abajo_arriba = primera(d, RB_DIBUJAR_VERTICALES_ABAJO_ARRIBA);
    static const int16_t HX = 187, HY[3] = {19, 60, 100};
    const int16_t x0 = it->ritem.left, y0 = it->ritem.top;
    const int16_t tinta = gcolor_actual();
    gcolor(0);
    char t[8];
    for (int i = 0; i < 3; i++) {
        snprintf(t, sizeof t, "%hd", n[i]);
        d_TextoAlineado((int16_t)(x0 + HX), (int16_t)(y0 + HY[i]), 2, t, NULL, NULL);
    }
    // The numbers of the vertical frames shift sideways with the direction in which those frames
    // are drawn; the order of numbering doesn't affect their place.
    const int16_t vx[2] = {(int16_t)(verticales_abajo_arriba ? 54 : 60), (int16_t)(verticales_abajo_arriba ? 234 : 216)};
    for (int i = 0; i < 2; i++) {
        snprintf(t, sizeof t, "%hd", n[3 + i]);
        d_TextoAlineado((int16_t)(x0 + vx[i]), (int16_t)(y0 + 85), 8, t, NULL, NULL);
    }
    gcolor(tinta);
}

static int16_t s_dibujo;          // the picture item of the running dialog
// Set for the length of one run and cleared afterwards; NULL means the picture has no numbers to
// write.
static dlg_func_dib_t s_numeros;  // and what writes its numbers

static int16_t item_radio(qdlog d, qitem, qevt)
{
    qitem it = dlg_GetItem(d, s_dibujo);
    // The picture is painted again first and the numbers after it, since they lie on top and the
    // new picture would cover them.
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
    if (s_numeros != NULL) s_numeros(d);
    return 1;
}

// flags[g] belongs to pair g and must point to a valid BOOL for each g below n. Once past the
// checks, the dialog is released here, so the caller must not use d again.
int16_t dgnumpor_ejecuta_pares(qdlog d, BOOL *const flags[], int16_t n, int16_t dibujo, const char *imagen,
                               int16_t nivel, int16_t sep_desde, int16_t sep_hasta, dlg_func_dib_t numeros)
{
    ASERTO(d != NULL && n > 0 && n <= 4);
    if (d == NULL || n <= 0 || n > 4) return 0;
    s_dibujo = dibujo;
    s_numeros = numeros;
    for (int16_t g = 0; g < n; g++) {
        const int16_t id = (int16_t)(2 + 2 * g);
        // A true flag marks the first radio of the pair, a false one the second.
        dlg_MarcaRadioId(d, *flags[g] ? id : (int16_t)(id + 1));
        dlg_SetFuncItem(dlg_GetItem(d, id), item_radio);
        dlg_SetFuncItem(dlg_GetItem(d, (int16_t)(id + 1)), item_radio);
    }
    qitem it = dlg_GetItem(d, dibujo);
    h_BotonImagen(d, it, imagen, NULL, 0);
    bmc_ImagenItem(d, it, nivel);
    // With sep_desde above sep_hasta the loop does nothing, for a dialog without separators.
    for (int16_t id = sep_desde; id <= sep_hasta; id++)
        dlg_SetDibujoUserItem(dlg_GetItem(d, id), dlg_DibujaSeparador, FALSO);
    dlg_SetFuncDib(d, numeros);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    // Four places, hence the limit on n. The radios are read while the dialog still exists and
    // copied to the flags after its release.
    BOOL v[4] = {0, 0, 0, 0};
    if (r == 1)
        for (int16_t g = 0; g < n; g++) v[g] = dgnumpor_primera_de_par(d, g);
    dlg_LiberaDlog(d);
    s_numeros = NULL;
    if (r != 1) return 0;
    for (int16_t g = 0; g < n; g++) *flags[g] = v[g] ? 1 : 0;
    return 1;
}

int16_t dgnumpor_numeracion_porticos(BOOL *primero_horizontales, BOOL *abajo_arriba, BOOL *izq_der,
                                     BOOL *dibujar_abajo_arriba)
{
    ASERTO(primero_horizontales != NULL && abajo_arriba != NULL && izq_der != NULL && dibujar_abajo_arriba != NULL);
    if (primero_horizontales == NULL || abajo_arriba == NULL || izq_der == NULL || dibujar_abajo_arriba == NULL)
        return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGNUMPOR_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    // The order must follow the radio ids 2, 4, 6 and 8, because the runner pairs flags and radios
    // by position.
    BOOL *const flags[4] = {primero_horizontales, abajo_arriba, izq_der, dibujar_abajo_arriba};
    return dgnumpor_ejecuta_pares(d, flags, 4, USR_DIBUJO, DGNUMPOR_IMAGEN, 0, 11, 13, dibuja_numeros);
}
