// dopmonta.cpp - montage bars or stirrup holders in the beams of a job (dopmonta.h).
#include "dopmonta.h"

#include <cmath>

#include "atrib.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlgrect.h"
#include "ep2menu.h"
#include "herram.h"
#include "primitiv.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"

// Chooses between montage bars and stirrup holders, with the bar arrangements of the first and the
// two lengths of the second. dopmonta_opciones copies the caller's values to module state and runs
// the main dialog, whose handler item updates that state and opens a nested chooser through elige.
// Arrangements are held as image numbers, the end one converted from its stored value on the way
// in and back on the way out. All five results are written together on acceptance, whichever
// option is chosen.
#define MODULO_FUENTE "dopmonta.cpp (ENTPIL2)"

#define IT_MONTAJE 2
#define IT_PORTAESTRIBOS 3
#define IT_SOLAPE 9
#define IT_LONGITUD 11
#define IT_ELIGE_EXTREMO 14
#define IT_ELIGE_INTERMEDIO 15
#define IT_EXTREMO 16
#define IT_INTERMEDIO 17
#define IT_LINEAS_EXTREMO 18
#define IT_LINEAS_INTERMEDIO 20

static BOOL s_montaje;
static int16_t s_intermedio, s_extremo;   // value; index
static double s_solape, s_longitud;       // cm
static int16_t s_eleccion;                // IT_MONTAJE or IT_PORTAESTRIBOS
// Kept apart from s_eleccion because a chooser runs while the main dialog is still open.
static int16_t s_actual;                  // the chooser's current button

// Closes the gap at value 3: values 0, 1, 2, 4, 5 become indices 0 to 4. A 3 shares index 3 with
// 4, so it comes back as 4.
int16_t dopmonta_indice_extremo(uint16_t valor) { return (int16_t)(valor > 3 ? valor - 1 : valor); }
// Index 2 gives 2 and index 3 gives 4; the result is never 3.
uint16_t dopmonta_valor_extremo(int16_t indice) { return (uint16_t)(indice < 3 ? indice : indice + 1); }

// The two description lines of arrangement value t (texts of the group).
static void lineas(qdlog d, int16_t primero, int32_t t)
{
    // Positions in the list of nine texts loaded by dopmonta_opciones, with -1 for no second line.
    // Value 3 takes texts 7 and 8; value 4 takes text 5 and a blank line.
    static const int32_t PRIMERA[6] = {0, 2, 3, 7, 5, 5}, SEGUNDA[6] = {1, -1, 4, 8, -1, 6};
    if (t < 0 || t > 5) {
        ERROR_INTERNO();
        return;
    }
    dlg_SetTextoItem(d, dlg_GetItem(d, primero), msg_texto_grupo(PRIMERA[t], MODULO_FUENTE, __LINE__));
    dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(primero + 1)),
                     SEGUNDA[t] >= 0 ? msg_texto_grupo(SEGUNDA[t], MODULO_FUENTE, __LINE__) : " ");
}

static void muestra_grupos(qdlog d)
{
    const BOOL montaje = s_eleccion == IT_MONTAJE;
    // Items 8 to 13 belong to stirrup holders and 14 to 21 to montage bars; exactly one range is
    // visible at a time.
    dlg_MuestraItems(d, 8, 13, montaje ? FALSO : CIERTO);
    dlg_MuestraItems(d, 14, 21, montaje);
}

static void rectangulo(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    const int16_t tinta = gcolor_actual();
    gcolor(1);
    // The rectangle lies 2 pixels outside the item on each side, hence the 4 added to width and
    // height.
    d_RectanguloTamanyo((int16_t)(it->ritem.left - 2), (int16_t)(it->ritem.top - 2),
                        (int16_t)(it->ritem.right - it->ritem.left + 4), (int16_t)(it->ritem.bottom - it->ritem.top + 4));
    gcolor(tinta);
}

static void dibuja(qdlog d)
{
    rectangulo(d, s_eleccion);
}

/* ---------------------------------------------------------------- the choosers */

static void dibuja_elector(qdlog d) { rectangulo(d, s_actual); }

static int16_t pulsa_elector(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    // A first click on a button selects it; clicking the one already selected accepts the dialog,
    // like a double click without a time limit.
    if (id == s_actual) {
        dlg_TerminaDlog(1);
        return 1;
    }
    s_actual = id;
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
    return 1;
}

// Dialog 4192 or 4193 from the working index; CIERTO and *indice when accepted.
static BOOL elige(int16_t dialogo, const char *imagen, int16_t n, int16_t *indice)
{
    qdlog d = res_LeeDialogo(EP_RECURSOS, dialogo, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    // The chooser's buttons are numbered from 0, so item number, image number and index are the
    // same thing and need no conversion.
    s_actual = *indice;
    for (int16_t id = 0; id < n; id++) {
        qitem b = dlg_GetItem(d, id);
        h_BotonImagen(d, b, imagen, pulsa_elector, 0);
        bmc_ImagenItem(d, b, id);
    }
    dlg_SetFuncDib(d, dibuja_elector);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    if (r != 1) return FALSO;
    *indice = s_actual;
    return CIERTO;
}

static void pon_extremo(qdlog d)
{
    bmc_ImagenItem(d, dlg_GetItem(d, IT_EXTREMO), s_extremo);
    // The image goes by index but the texts go by stored value: index 3 shows image 3 with the
    // lines of value 4.
    lineas(d, IT_LINEAS_EXTREMO, dopmonta_valor_extremo(s_extremo));
}

static void pon_intermedio(qdlog d)
{
    bmc_ImagenItem(d, dlg_GetItem(d, IT_INTERMEDIO), s_intermedio);
    lineas(d, IT_LINEAS_INTERMEDIO, s_intermedio);
}

/* ---------------------------------------------------------------- dialog 4191 */

static int16_t item(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    double v;
    switch (id) {
    case IT_MONTAJE:
    case IT_PORTAESTRIBOS:
        // A click on the option already chosen changes nothing, so the groups are not shown and
        // hidden again.
        if (id != s_eleccion) {
            s_eleccion = id;
            s_montaje = id == IT_MONTAJE ? 1 : 0;
            muestra_grupos(d);
        }
        break;
    case IT_SOLAPE:
        if (h_LeeValorItem(it, 5., 30., &v)) s_solape = v;
        h_SetValorItem(d, it, s_solape, 0);
        break;
    case IT_LONGITUD:
        if (h_LeeValorItem(it, 50., 300., &v)) s_longitud = v;
        h_SetValorItem(d, it, s_longitud, 0);
        break;
    case IT_ELIGE_EXTREMO:
    case IT_EXTREMO:
        // The picture and its lines are refreshed only after acceptance; a cancelled chooser
        // leaves s_extremo untouched.
        if (elige(DOPMONTA_EXTREMOS, DOPMONTA_EXTREMO, DOPMONTA_NUM_EXTREMOS, &s_extremo)) pon_extremo(d);
        break;
    case IT_ELIGE_INTERMEDIO:
    case IT_INTERMEDIO:
        if (elige(DOPMONTA_INTERMEDIOS, DOPMONTA_MONTAJE, DOPMONTA_NUM_INTERMEDIOS, &s_intermedio)) pon_intermedio(d);
        break;
    }
    return 1;
}

int16_t dopmonta_opciones(BOOL *montaje, uint16_t *intermedio, uint16_t *extremo, double *solape, double *longitud)
{
    ASERTO(montaje != NULL && intermedio != NULL && extremo != NULL && solape != NULL && longitud != NULL);
    if (montaje == NULL || intermedio == NULL || extremo == NULL || solape == NULL || longitud == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DOPMONTA_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    static const uint16_t TEXTOS[9] = {1428, 1429, 1430, 1431, 1432, 1433, 1434, 1436, 1437};
    // Must come before pon_extremo and pon_intermedio, which read these texts through lineas, and
    // stay loaded while the dialog runs, since a chooser can call them again.
    msg_inic_textos(EP_RECURSOS, 9, TEXTOS);
    s_montaje = *montaje ? 1 : 0;
    s_eleccion = s_montaje ? IT_MONTAJE : IT_PORTAESTRIBOS;
    s_intermedio = (int16_t)*intermedio;
    s_extremo = dopmonta_indice_extremo(*extremo);
    if (s_intermedio >= DOPMONTA_NUM_INTERMEDIOS || s_extremo >= DOPMONTA_NUM_EXTREMOS) {
        error_aserto("indice < NUM_MONTAJES", MODULO_FUENTE, __LINE__);   // shown as the first entry
        if (s_intermedio >= DOPMONTA_NUM_INTERMEDIOS) s_intermedio = 0;
        if (s_extremo >= DOPMONTA_NUM_EXTREMOS) s_extremo = 0;
    }
    // Metres become whole centimetres: 0.154 m is edited as 15. The limits in item apply to typed
    // entries, not to this starting value.
    s_solape = std::round(*solape * 100.);
    s_longitud = std::round(*longitud * 100.);
    // Gives every item the common handler; the image buttons set up next name the same one.
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    h_BotonImagen(d, dlg_GetItem(d, IT_MONTAJE), DOPMONTA_MONTAJE, item, 0);
    bmc_ImagenItem(d, dlg_GetItem(d, IT_MONTAJE), 6);
    h_BotonImagen(d, dlg_GetItem(d, IT_PORTAESTRIBOS), DOPMONTA_MONTAJE, item, 0);
    bmc_ImagenItem(d, dlg_GetItem(d, IT_PORTAESTRIBOS), 7);
    h_BotonImagen(d, dlg_GetItem(d, IT_EXTREMO), DOPMONTA_EXTREMO, item, 0);
    h_BotonImagen(d, dlg_GetItem(d, IT_INTERMEDIO), DOPMONTA_MONTAJE, item, 0);
    pon_extremo(d);
    pon_intermedio(d);
    h_SetValorItem(d, dlg_GetItem(d, IT_SOLAPE), s_solape, 0);
    h_SetValorItem(d, dlg_GetItem(d, IT_LONGITUD), s_longitud, 0);
    muestra_grupos(d);
    dlg_SetFuncDib(d, dibuja);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    msg_fin_textos();
    if (r != 1) return 0;
    *montaje = s_montaje;
    *intermedio = (uint16_t)s_intermedio;
    *extremo = dopmonta_valor_extremo(s_extremo);
    // lengths left as they came keep their stored metres
    if (s_solape != std::round(*solape * 100.)) *solape = s_solape / 100.;
    if (s_longitud != std::round(*longitud * 100.)) *longitud = s_longitud / 100.;
    return 1;
}
