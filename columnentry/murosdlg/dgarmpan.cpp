// dgarmpan.cpp - the reinforcement dialog of a shear-wall side (dgarmpan.h).
//
// The working copy m_pantalla shares the side's forces (read only) and owns
// its floors array and each floor's armado2d_t; OK copies every floor's
// reinforcement into the side's borrowed records, that is into the job's
// results.  Row r, item k is item DGARMPAN_PRIMER_ITEM + 26 r + k.
#include "dgarmpan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "armapan.h"
#include "bucledlg.h"
#include "convers.h"
#include "cotas.h"
#include "cpant.h"
#include "datmater.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "escalas.h"
#include "geoobra.h"
#include "herram.h"
#include "herrplan.h"
#include "linmens.h"
#include "obcmbtab.h"
#include "odib.h"
#include "obramat.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "utldgmur.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dgarmpan.cpp (ENTPIL2)"

#define IT_CROQUIS 7
#define IT_BARRA 9
#define IT_REDIMENSIONA 219
// Thicknesses are in metres: the limit for one side, then the range for both sides of a floor
// together. The spacing limits are in centimetres, as typed, while the records keep metres.
#define ESPESOR_MAX 0.5
#define TOTAL_MIN 0.1
#define TOTAL_MAX 0.5
#define SEP_MIN_CM 2.0
#define SEP_MAX_CM 50.0
#define RAMAS_MAX 3.0
#define SEP_ESTRIBOS 0.2

// Items within a row.
enum {
    // The order matters: llena_fila runs through ranges of these values, and clase_de_item maps
    // them to the sketch by position. A row also has items 19 to 25, which have no name here and
    // are only shown or hidden.
    K_ESP_IZQ = 0, K_ESP_DER, K_DIAM_V_IZQ, K_SEP_V_IZQ, K_DIAM_V_DER, K_SEP_V_DER, K_DIAM_H_IZQ, K_SEP_H_IZQ,
    K_DIAM_H_DER, K_SEP_H_DER, K_RAMAS, K_DIAM_TRANS, K_SEP_H_TRANS, K_SEP_V_TRANS, K_ERRORES, K_MARCA, K_PLANTA,
    K_TEXTO_ERROR, K_BORRA_ERROR
};

// The marks' images by screen size.
static const char *const s_imagenes_marca[3] = {"/usr/VELK/BRALDEN/MARCA.MMN", "/usr/VELK/BRALDEN/MARCA.MMN",
                                                "/usr/VELK/BRALDEN/MARCAA.MMN"};

// The texts of the dialog, by position.
static const uint16_t TEXTOS[8] = {1303, 1396, 1397, 1453, 1454, 1557, 1168, 1619};

namespace {   // this file's own record (the wall dialog has another cumple_t)
// One flag per check, as ARMP_resumen_cumplimiento gives them. They decide the colour of the row's
// items, the mark, and whether closing with OK asks first.
typedef struct {
    BOOL vertical_der, horizontal_der, vertical_izq, horizontal_izq, transversal, espesor;
} cumple_t;
}   // namespace

// The state of the one dialog that can be open. A dlg other than NULL means that it is open, and
// dgarmpan_edita_lado then refuses to start another. The vector plantas must not change size while
// the dialog runs, because m_pantalla.datosPlanta points into it.
static struct {
    obra_t *obra;
    vplan_salida_t *salida;
    datosPant_t *original;
    datosPant_t m_pantalla;
    std::vector<datos_planta_pant_t> plantas;
    std::vector<cumple_t> cumple;
    const CoefsComb *coefs;
    qdlog dlg;
    int16_t clase;    // what the sketch highlights
} s_e = {};
static int16_t (*s_observador)(qdlog, qevt) = NULL;

// The observer sees every event before the dialog's own handler. When it returns 0, evento stops
// there and returns 0 too.
void dgarmpan_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

static const char *texto(int i) { return msg_texto(DGARMPAN_RECURSOS, TEXTOS[i]); }

/* ---------------------------------------------------------------- floors and rows */

static uint16_t num_plantas(void) { return s_e.m_pantalla.numPlantas; }
static uint16_t filas(void) { return num_plantas() < DGARMPAN_FILAS ? num_plantas() : (uint16_t)DGARMPAN_FILAS; }
// With 26 items to a row, item 3 of row 2 is the first item plus 55. item_dlg undoes this with a
// division and a remainder.
static int16_t id_item(int16_t fila, int16_t k) { return (int16_t)(DGARMPAN_PRIMER_ITEM + DGARMPAN_ITEMS_FILA * fila + k); }
static qitem item(int16_t fila, int16_t k) { return dlg_GetItem(s_e.dlg, id_item(fila, k)); }

static int16_t posicion_barra(void)
{
    qitem b = dlg_GetItem(s_e.dlg, IT_BARRA);
    // The scroll bar is created only when there are more floors than rows. Otherwise it is hidden
    // and the position is taken as 0 without asking it.
    return num_plantas() > DGARMPAN_FILAS ? scr_GetPosicion(b) : 0;
}

// The floor (index, 0 the lowest) of row fila; -1 for none.
static int32_t planta_de_fila(int16_t fila)
{
    // The top row shows the highest floor. With 10 floors and the bar at 2, row 1 gives 10 - 1 - 2
    // = 7, that is floor index 6.
    const int32_t pos = (int32_t)num_plantas() - fila - posicion_barra();
    ASERTO(pos >= 1 && pos <= num_plantas());
    return pos >= 1 && pos <= num_plantas() ? pos - 1 : -1;
}

static armado2d_t *armado(int32_t f) { return s_e.plantas[(size_t)f].armado; }

static void calcula_cumplimiento(uint16_t f)
{
    cumple_t &c = s_e.cumple[f];
    double factor = 0.0;
    // The check runs on the working copy, so it judges what is on the screen and not what the job
    // holds. The flags are written straight into s_e.cumple[f].
    array_t *errores = ARMP_resumen_cumplimiento(&s_e.m_pantalla, s_e.obra, f, s_e.coefs, &c.vertical_der,
                                                 &c.horizontal_der, &c.vertical_izq, &c.horizontal_izq, &c.transversal,
                                                 &c.espesor, &factor);
    armado2d_t *a = armado(f);
    // The record owns its list of criteria, so the former list is destroyed before the new one
    // takes its place. Anything that kept a pointer to the old list must fetch it again.
    if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
    a->errores_criterios = errores;
    a->factor_cumplimiento = factor;
}

static BOOL cumple_todo(const cumple_t &c)
{
    return c.vertical_der && c.horizontal_der && c.vertical_izq && c.horizontal_izq && c.transversal && c.espesor;
}

static BOOL hay_criterios(uint16_t f)
{
    const array_t *e = armado(f)->errores_criterios;
    return e != NULL && arr_GetNumElementos(e) > 0;
}

static void pon_texto(int16_t fila, int16_t k, const char *t) { dlg_SetTextoItem(s_e.dlg, item(fila, k), t); }

static void pon_numero(int16_t fila, int16_t k, const char *formato, double v)
{
    char t[32];
    snprintf(t, sizeof t, formato, v);
    pon_texto(fila, k, t);
}

static void color(int16_t fila, int16_t k, BOOL bien)
{
    qitem it = item(fila, k);
    // Colour 4 marks the items of a check that fails, colour 1 those that pass.
    it->color = bien ? 1 : 4;
    dlg_RedibujaItem(s_e.dlg, it);
}

static void muestra(int16_t fila, int16_t k, BOOL si)
{
    if (si) dlg_MuestraItem(s_e.dlg, item(fila, k));
    else dlg_OcultaItem(s_e.dlg, item(fila, k));
}

static void llena_popup(int16_t fila, int16_t k, const serie_diametros_t *serie, uint16_t ind)
{
    std::vector<const char *> nombres;
    // A missing series gives no names, the same as an empty one. The popup is then left as it was,
    // since there would be nothing to select.
    for (uint16_t i = 0; serie != NULL && i < serie->numDiams; i++) nombres.push_back(obra_nombre_diametro(serie, i));
    ASERTO_TEXTO(!nombres.empty(), "serie->numDiams > 0");
    if (nombres.empty()) return;
    h_LlenaPopUp(s_e.dlg, item(fila, k), nombres.data(), (int16_t)nombres.size(), (int16_t)ind, 5, 8);
}

static const serie_diametros_t *barras(void) { return obra_diametros_barras_pilares(s_e.obra); }
static const serie_diametros_t *estribos(void) { return obra_diametros_estr_pilares(s_e.obra); }

static void pon_espesores(int16_t fila, uint16_t f)
{
    pon_numero(fila, K_ESP_IZQ, "%.3f", s_e.plantas[f].espesorIzq);
    pon_numero(fila, K_ESP_DER, "%.3f", s_e.plantas[f].espesorDer);
}

static void pon_marcas(int16_t fila, uint16_t f)
{
    utldgmur_errores_en_item(s_e.dlg, id_item(fila, K_ERRORES), armado(f)->errores_criterios);
    const BOOL todo = cumple_todo(s_e.cumple[f]);
    qitem m = item(fila, K_MARCA);
    // The mark is hidden only when both hold: every check passes and no criteria are listed. A
    // failed check keeps the mark visible even with an empty list.
    if (todo && !hay_criterios(f)) {
        dlg_OcultaItem(s_e.dlg, m);
        return;
    }
    h_ImagenResolucion(s_e.dlg, m, -1, todo ? 0 : 1);   // criteria only, or a part that does not comply
    dlg_MuestraItem(s_e.dlg, m);
    dlg_RedibujaItem(s_e.dlg, m);
}

static void llena_fila(int16_t fila)
{
    const int32_t pf = planta_de_fila(fila);
    if (pf < 0) return;
    const uint16_t f = (uint16_t)pf;
    // Everything but the two thicknesses is hidden first, because after a scroll or an edit the
    // row may change between the error view and the reinforcement view. Each view then shows only
    // its own items.
    for (int16_t k = 2; k < DGARMPAN_ITEMS_FILA; k++) muestra(fila, k, FALSO);
    const cumple_t &c = s_e.cumple[f];
    pon_espesores(fila, f);
    color(fila, K_ESP_IZQ, c.espesor);
    color(fila, K_ESP_DER, c.espesor);
    // Floors are shown counting from 1: with primeraPlanta 0, the lowest floor, index 0, reads 1.
    pon_numero(fila, K_PLANTA, "%.0f", (double)(s_e.m_pantalla.primeraPlanta + f + 1));
    muestra(fila, K_PLANTA, CIERTO);
    const armado2d_t *a = armado(f);
    // A floor with a design error shows its text and the button that clears it instead of the
    // reinforcement. The thicknesses stay editable, as they were filled in above.
    if (a->error != PANT_NO_ERROR) {
        const char *t = armado2d_TextoError(a->error);
        pon_texto(fila, K_TEXTO_ERROR, t != NULL ? t : "");
        item(fila, K_TEXTO_ERROR)->color = 4;
        muestra(fila, K_TEXTO_ERROR, CIERTO);
        muestra(fila, K_BORRA_ERROR, CIERTO);
        h_ImagenResolucion(s_e.dlg, item(fila, K_MARCA), -1, 1);
        muestra(fila, K_MARCA, CIERTO);
        return;
    }
    llena_popup(fila, K_DIAM_V_IZQ, barras(), a->caraIzq.indDiamV);
    llena_popup(fila, K_DIAM_V_DER, barras(), a->caraDer.indDiamV);
    llena_popup(fila, K_DIAM_H_IZQ, barras(), a->caraIzq.indDiamH);
    llena_popup(fila, K_DIAM_H_DER, barras(), a->caraDer.indDiamH);
    // Without branches there is no tie diameter to choose, and the popup stays hidden with the
    // rest of the tie items.
    if (a->numRamas != 0) llena_popup(fila, K_DIAM_TRANS, estribos(), a->indDiamTrans);
    for (int16_t k : {K_DIAM_V_IZQ, K_SEP_V_IZQ}) color(fila, k, c.vertical_izq);
    for (int16_t k : {K_DIAM_V_DER, K_SEP_V_DER}) color(fila, k, c.vertical_der);
    for (int16_t k : {K_DIAM_H_IZQ, K_SEP_H_IZQ}) color(fila, k, c.horizontal_izq);
    for (int16_t k : {K_DIAM_H_DER, K_SEP_H_DER}) color(fila, k, c.horizontal_der);
    for (int16_t k = K_RAMAS; k <= K_SEP_V_TRANS; k++) color(fila, k, c.transversal);
    // Spacings are kept in metres and shown in whole centimetres, so 0.15 reads 15.
    pon_numero(fila, K_SEP_V_IZQ, "%.0f", a->caraIzq.separacionV * 100.0);
    pon_numero(fila, K_SEP_V_DER, "%.0f", a->caraDer.separacionV * 100.0);
    pon_numero(fila, K_SEP_H_IZQ, "%.0f", a->caraIzq.separacionH * 100.0);
    pon_numero(fila, K_SEP_H_DER, "%.0f", a->caraDer.separacionH * 100.0);
    pon_numero(fila, K_RAMAS, "%.0f", (double)a->numRamas);
    pon_numero(fila, K_SEP_H_TRANS, "%.0f", a->sepHTrans * 100.0);
    pon_numero(fila, K_SEP_V_TRANS, "%.0f", a->sepVTrans * 100.0);
    for (int16_t k = K_DIAM_V_IZQ; k <= K_RAMAS; k++) muestra(fila, k, CIERTO);
    for (int16_t k = 19; k <= 22; k++) muestra(fila, k, CIERTO);
    // The tie diameter, its two spacings and items 23 to 25 appear only when the floor has
    // branches. The branch count itself is always shown in this view, so that ties can be added.
    const BOOL estr = a->numRamas != 0;
    for (int16_t k = K_DIAM_TRANS; k <= K_SEP_V_TRANS; k++) muestra(fila, k, estr);
    for (int16_t k = 23; k <= 25; k++) muestra(fila, k, estr);
    pon_marcas(fila, f);
}

static void llena_filas(void)
{
    for (int16_t r = 0; r < (int16_t)filas(); r++) llena_fila(r);
    // The sketch shows the leaf of the floor in row 0, which changes when the list scrolls, so it
    // is redrawn with the rows.
    dlg_RedibujaItem(s_e.dlg, dlg_GetItem(s_e.dlg, IT_CROQUIS));
}

/* ---------------------------------------------------------------- the edits */

static BOOL lee_numero(qitem it, double minimo, double maximo, double *v)
{
    const char *t = dlg_GetTextoItem(it);
    if (t == NULL) return FALSO;
    char *fin = NULL;
    const double x = strtod(t, &fin);
    // Nothing numeric at the start, which includes an empty text. After the number only spaces may
    // follow: "12 " is taken and "12cm" is not.
    if (fin == t) return FALSO;
    while (*fin == ' ') fin++;
    // The finite check also turns away the "inf" and "nan" that strtod accepts. On any refusal *v
    // is left as the caller had it.
    if (*fin != '\0' || !std::isfinite(x) || x < minimo || x > maximo) return FALSO;
    *v = x;
    return CIERTO;
}

// Returns a reference into the working copy, so that cambia_espesor can assign through it. The
// function otro gives the opposite side of the same floor by value.
static double &espesor(uint16_t f, BOOL izq) { return izq ? s_e.plantas[f].espesorIzq : s_e.plantas[f].espesorDer; }
static double otro(uint16_t f, BOOL izq) { return izq ? s_e.plantas[f].espesorDer : s_e.plantas[f].espesorIzq; }
static BOOL total_valido(double t) { return !prec_es_menor(t, TOTAL_MIN) && !prec_es_mayor(t, TOTAL_MAX); }

// A side's new thickness x on floor f: the higher floors thicker than x
// and the lower ones thinner take it, when every total stays in range.
static BOOL cambia_espesor(uint16_t f, BOOL izq, double x)
{
    if (!total_valido(x + otro(f, izq))) return FALSO;
    // All floors are checked before any is written, so a refused thickness leaves nothing half
    // changed. Take thicknesses 0.30, 0.25 and 0.20 from the bottom up: 0.15 on the middle floor
    // also lowers the top one to 0.15, while 0.35 there raises the bottom one to 0.35.
    for (uint16_t g = 0; g < num_plantas(); g++) {
        const double e = espesor(g, izq);
        const BOOL cambia = (g > f && e > x) || (g < f && e < x);
        if (cambia && !total_valido(x + otro(g, izq))) return FALSO;
    }
    for (uint16_t g = 0; g < num_plantas(); g++) {
        double &e = espesor(g, izq);
        if (g == f || (g > f && e > x) || (g < f && e < x)) e = x;
    }
    return CIERTO;
}

static void tras_cambio(int16_t fila, uint16_t f, BOOL rellenar)
{
    char *antes = NULL;
    int16_t tinta = 0, fondo = 0;
    lm_GetMensaje(&antes, &tinta, &fondo);
    // The message line is copied into a string so that the text obtained can be freed at once. It
    // is put back at the end, after the message shown during the check.
    std::string guardado = antes != NULL ? antes : "";
    if (antes != NULL) cad_libera(antes);
    lm_MensajeColor(msg_texto(DGARMPAN_RECURSOS, 1460), 15, 1);
    // Taken by value before the new check overwrites the flags, so that the two verdicts can be
    // compared.
    const cumple_t viejo = s_e.cumple[f];
    calcula_cumplimiento(f);
    const cumple_t &c = s_e.cumple[f];
    const BOOL distinto = c.vertical_der != viejo.vertical_der || c.horizontal_der != viejo.horizontal_der ||
                          c.vertical_izq != viejo.vertical_izq || c.horizontal_izq != viejo.horizontal_izq ||
                          c.transversal != viejo.transversal || c.espesor != viejo.espesor;
    // The whole row is filled again only when a verdict changed or the caller asks for it, as when
    // items must appear or vanish. Otherwise just the marks are renewed, because the list of
    // criteria may differ while the flags stay equal.
    if (distinto || rellenar) llena_fila(fila);
    else pon_marcas(fila, f);
    lm_MensajeColor(guardado.c_str(), tinta, fondo);
}

static void edita_espesor(int16_t fila, uint16_t f, BOOL izq, qitem it)
{
    double x = 0.0;
    // A text equal to the present thickness within 1e-9 counts as no edit, so leaving the field
    // untouched does not start the checks.
    if (lee_numero(it, 0.0, ESPESOR_MAX, &x) && std::fabs(x - espesor(f, izq)) > 1e-9 && cambia_espesor(f, izq, x)) {
        for (int16_t r = 0; r < (int16_t)filas(); r++) {
            const int32_t g = planta_de_fila(r);
            if (g >= 0) pon_espesores(r, (uint16_t)g);
        }
        // The new thickness may have spread to other floors, so those are checked as well,
        // including the ones scrolled out of view. tras_cambio does the edited floor, and the
        // other rows are filled last, when their flags are up to date.
        for (uint16_t g = 0; g < num_plantas(); g++)
            if (g != f) calcula_cumplimiento(g);
        tras_cambio(fila, f, CIERTO);
        for (int16_t r = 0; r < (int16_t)filas(); r++)
            if (r != fila) llena_fila(r);
    }
    // The stored value is written back whatever happened, so a refused text does not stay on the
    // screen.
    pon_espesores(fila, f);
}

static double *separacion(armado2d_t *a, int16_t k)
{
    switch (k) {
    case K_SEP_V_IZQ: return &a->caraIzq.separacionV;
    case K_SEP_V_DER: return &a->caraDer.separacionV;
    case K_SEP_H_IZQ: return &a->caraIzq.separacionH;
    case K_SEP_H_DER: return &a->caraDer.separacionH;
    case K_SEP_H_TRANS: return &a->sepHTrans;
    // Any item not listed falls through to the vertical tie spacing, so callers must pass spacing
    // items only. diametro does the same with the tie diameter.
    default: return &a->sepVTrans;
    }
}

static uint16_t *diametro(armado2d_t *a, int16_t k)
{
    switch (k) {
    case K_DIAM_V_IZQ: return &a->caraIzq.indDiamV;
    case K_DIAM_V_DER: return &a->caraDer.indDiamV;
    case K_DIAM_H_IZQ: return &a->caraIzq.indDiamH;
    case K_DIAM_H_DER: return &a->caraDer.indDiamH;
    default: return &a->indDiamTrans;
    }
}

static void edita_fila(int16_t fila, int16_t k, qitem it)
{
    ASERTO_TEXTO(fila < DGARMPAN_FILAS, "fila < NUM_FILA_CONTROLES");
    // Rows beyond the floors of the side are hidden, so an edit from one of them is answered with
    // a beep and changes nothing.
    if (fila < 0 || fila >= (int16_t)filas()) {
        sonido_pitido(SONIDO_EXCLAMACION);
        return;
    }
    const int32_t pf = planta_de_fila(fila);
    if (pf < 0) {
        sonido_pitido(SONIDO_EXCLAMACION);
        return;
    }
    const uint16_t f = (uint16_t)pf;
    armado2d_t *a = armado(f);
    switch (k) {
    case K_ESP_IZQ:
    case K_ESP_DER:
        edita_espesor(fila, f, k == K_ESP_IZQ, it);
        return;
    case K_DIAM_V_IZQ:
    case K_DIAM_V_DER:
    case K_DIAM_H_IZQ:
    case K_DIAM_H_DER:
    case K_DIAM_TRANS: {
        const serie_diametros_t *s = k == K_DIAM_TRANS ? estribos() : barras();
        // A negative result means that nothing is selected, and the edit is dropped without a
        // sound.
        const int16_t e = pop_GetSeleccion(s_e.dlg, id_item(fila, k));
        if (e < 0) return;
        if (s == NULL || e >= (int16_t)s->numDiams) {   // past the list: nothing changes
            sonido_pitido(SONIDO_EXCLAMACION);
            return;
        }
        uint16_t *d = diametro(a, k);
        // Choosing the same diameter again changes nothing, so the check is not run.
        if (*d == (uint16_t)e) return;
        *d = (uint16_t)e;
        tras_cambio(fila, f, FALSO);
        return;
    }
    case K_SEP_V_IZQ:
    case K_SEP_V_DER:
    case K_SEP_H_IZQ:
    case K_SEP_H_DER:
    case K_SEP_H_TRANS:
    case K_SEP_V_TRANS: {
        double cm = 0.0;
        double *s = separacion(a, k);
        // The text is in centimetres and the record in metres: 15 becomes 0.15, within 0.02 to
        // 0.50. A value out of range leaves the spacing as it was, and the line after the block
        // shows it again.
        if (lee_numero(it, SEP_MIN_CM, SEP_MAX_CM, &cm) && std::fabs(cm / 100.0 - *s) > 1e-9) {
            *s = cm / 100.0;
            tras_cambio(fila, f, FALSO);
        }
        pon_numero(fila, k, "%.0f", *separacion(a, k) * 100.0);
        return;
    }
    case K_RAMAS: {
        double v = 0.0;
        if (lee_numero(it, 0.0, RAMAS_MAX, &v) && (uint16_t)v != a->numRamas) {
            // The fraction is dropped, so 2.7 counts as 2 branches.
            const uint16_t n = (uint16_t)v;
            // Going from no ties to some fills in a usable start: the first diameter and 0.2 m
            // both ways. Going back to none clears those values. A change between 1, 2 and 3 keeps
            // the diameter and the spacings.
            if (a->numRamas == 0) {
                a->indDiamTrans = 0;   // the first tie diameter of the series
                a->sepHTrans = a->sepVTrans = SEP_ESTRIBOS;
            } else if (n == 0) {
                a->indDiamTrans = 0;
                a->sepHTrans = a->sepVTrans = 0.0;
            }
            a->numRamas = n;
            // The row is filled again even when the verdict is the same, because the tie items
            // have to appear or vanish with the count.
            tras_cambio(fila, f, CIERTO);
        }
        pon_numero(fila, K_RAMAS, "%.0f", (double)a->numRamas);
        return;
    }
    case K_ERRORES:
        utldgmur_info_errores(a->errores_criterios);
        return;
    case K_BORRA_ERROR:
        // Clearing the error makes the floor's reinforcement visible and editable, so it is
        // checked and the row is rebuilt in its other view. While an error remains, fin refuses
        // OK.
        a->error = PANT_NO_ERROR;
        tras_cambio(fila, f, CIERTO);
        return;
    case K_PLANTA:
    case K_TEXTO_ERROR:
        // These two items only display, so an edit coming from them points to a mistake in the
        // dialog's wiring.
        ASERTO_TEXTO(FALSO, "elemento de fila sin edicion");
        return;
    default:
        return;
    }
}

static void redimensiona(void)
{
    char *antes = NULL;
    int16_t tinta = 0, fondo = 0;
    lm_GetMensaje(&antes, &tinta, &fondo);
    std::string guardado = antes != NULL ? antes : "";
    if (antes != NULL) cad_libera(antes);
    lm_MensajeColor(msg_texto(DGARMPAN_RECURSOS, 1459), 15, 1);
    // The design runs on the working copy, so leaving the dialog without OK still discards it.
    // Every floor is then checked before the rows are filled, since llena_fila reads the flags.
    ARMP_dimensiona_pantalla(&s_e.m_pantalla, s_e.obra, s_e.coefs);
    for (uint16_t f = 0; f < num_plantas(); f++) calcula_cumplimiento(f);
    llena_filas();
    lm_MensajeColor(guardado.c_str(), tinta, fondo);
}

static int16_t item_dlg(qdlog, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    // Moving the bar changes no data, only which floors the rows stand for. For a row's item, the
    // distance from the first item gives both numbers: 29 is row 1, item 3, the left vertical
    // spacing.
    if (id == IT_BARRA) llena_filas();
    else if (id == IT_REDIMENSIONA) redimensiona();
    else if (id >= DGARMPAN_PRIMER_ITEM && id < DGARMPAN_PRIMER_ITEM + DGARMPAN_FILAS * DGARMPAN_ITEMS_FILA)
        edita_fila((int16_t)((id - DGARMPAN_PRIMER_ITEM) / DGARMPAN_ITEMS_FILA),
                   (int16_t)((id - DGARMPAN_PRIMER_ITEM) % DGARMPAN_ITEMS_FILA), it);
    return 1;
}

/* ---------------------------------------------------------------- the sketch */

static int16_t clase_de_item(qitem it)
{
    // Gives the part of the sketch that the focused item edits: 6 and 7 are the left and right
    // thickness, 1 and 2 the vertical bars, 3 and 4 the horizontal ones, 5 the ties, and 0
    // nothing. dibuja_croquis uses the same numbers, so both must change together.
    if (it == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    if (id < DGARMPAN_PRIMER_ITEM || id >= DGARMPAN_PRIMER_ITEM + DGARMPAN_FILAS * DGARMPAN_ITEMS_FILA) return 0;
    const int16_t k = (int16_t)((id - DGARMPAN_PRIMER_ITEM) % DGARMPAN_ITEMS_FILA);
    if (k == 0) return 6;
    if (k == 1) return 7;
    if (k <= 3) return 1;
    if (k <= 5) return 2;
    if (k <= 7) return 3;
    if (k <= 9) return 4;
    if (k <= 13) return 5;
    return 0;
}

// The leaf of the highest floor shown: its outline from the side's ends
// and the two thicknesses, the axis, the faces' bar lines 0.05 m inside.
static void geometria(double *ux, double *uy, double *L, double *izq, double *der)
{
    const datosPant_t *p = &s_e.m_pantalla;
    // The unit vector along the side and its length. A side of length 0 gets the direction (1, 0),
    // which avoids the division, and limites_croquis then returns 0.
    const double dx = p->x2 - p->x1, dy = p->y2 - p->y1;
    *L = std::sqrt(dx * dx + dy * dy);
    *ux = *L > 0 ? dx / *L : 1.0;
    *uy = *L > 0 ? dy / *L : 0.0;
    // Row 0 is the highest floor in view, so after scrolling the sketch takes the thicknesses of
    // another floor.
    const int32_t f = num_plantas() > 0 ? planta_de_fila(0) : -1;
    *izq = f >= 0 ? s_e.plantas[(size_t)f].espesorIzq : 0.0;
    *der = f >= 0 ? s_e.plantas[(size_t)f].espesorDer : 0.0;
}

static int16_t limites_croquis(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    double ux, uy, L, izq, der;
    geometria(&ux, &uy, &L, &izq, &der);
    // The margin covers the thicker of the two faces plus 0.1 m, in every direction, so the leaf
    // fits whichever way the side runs.
    const double m = std::max(izq, der) + 0.1;
    *xmin = std::min(s_e.m_pantalla.x1, s_e.m_pantalla.x2) - m;
    *xmax = std::max(s_e.m_pantalla.x1, s_e.m_pantalla.x2) + m;
    *ymin = std::min(s_e.m_pantalla.y1, s_e.m_pantalla.y2) - m;
    *ymax = std::max(s_e.m_pantalla.y1, s_e.m_pantalla.y2) + m;
    return L > 0 ? 1 : 0;
}

static void linea_desplazada(vplan_salida_t *s, double d, double ux, double uy)
{
    const datosPant_t *p = &s_e.m_pantalla;
    const double nx = -uy * d, ny = ux * d;   // d > 0 to the left
    vplan_linea(s, p->x1 + nx, p->y1 + ny, p->x2 + nx, p->y2 + ny);
}

// The point at t along the side and d across it (d > 0 to the left).
static void punto_lado(double t, double d, double ux, double uy, double *x, double *y)
{
    *x = s_e.m_pantalla.x1 + ux * t - uy * d;
    *y = s_e.m_pantalla.y1 + uy * t + ux * d;
}

// The ink of the elements not highlighted: colour 7, or 0 on a dialog
// whose background is 7 (where 7 would not show).
static BYTE tinta(void) { return s_e.dlg != NULL && s_e.dlg->colfondo == 7 ? 0 : 7; }

static void elemento(vplan_salida_t *s, int16_t clase)
{
    // The part in focus stands out in colour 4 with pen 2. Both are set on each call, so the parts
    // may be drawn in any order.
    vplan_pon_color(s, s_e.clase == clase ? 4 : tinta());
    vplan_pon_pluma(s, s_e.clase == clase ? 2 : 1);
}

// Metres a pixel of the sketch measures, on the item's scale.
static double metros_pixel(void) { return e0_PixelsAMetros(1.0); }

// A head of `lado` metres at (x, y) pointing along (dx, dy).
static void punta(vplan_salida_t *s, double x, double y, double dx, double dy, double lado)
{
    const double l = std::hypot(dx, dy);
    // Written as negations so that a NaN is refused too, not only zero or negative lengths.
    if (!(l > 0.0) || !(lado > 0.0)) return;
    // Both strokes start at the tip and go back by lado and sideways by lado, at 45 degrees to the
    // direction. Pointing along +x with lado 1, they end at (-1, 1) and (-1, -1) from the tip.
    const double cx = dx / l * lado, cy = dy / l * lado;
    vplan_linea(s, x, y, x - cx - cy, y - cy + cx);
    vplan_linea(s, x, y, x - cx + cy, y - cy - cx);
}

// Points along the side from the cover at one end to the cover at the
// other, about `paso` apart (at least the two ends).
static std::vector<double> posiciones(double L, double paso)
{
    // The cover is 0.05 m, or a quarter of the length on very short sides, so that the two ends
    // never cross: L = 0.1 gives 0.025 and 0.075.
    const double a = std::min(0.05, L / 4), b = L - a;
    std::vector<double> t;
    if (!(b > a)) return t;
    // The step is adjusted so that whole intervals fill the stretch: with L = 1 and paso 0.15, the
    // 0.9 m between covers takes 6 intervals and gives 7 points. A spacing of 0 leaves just the
    // two ends, and 200 intervals is the upper limit.
    const int n = paso > 0.0 ? std::max(1, std::min(200, (int)std::lround((b - a) / paso))) : 1;
    for (int k = 0; k <= n; k++) t.push_back(a + (b - a) * k / n);
    return t;
}

// One face's bars at d across the side (d > 0 the left face): the
// horizontal bars as the bar line, the vertical bars as small circles just
// inside it, one at each spacing.
static void barras_cara(vplan_salida_t *s, const cara2d_t &c, double d, double signo, int16_t clase_v,
                        int16_t clase_h, double ux, double uy, double L, double pixel)
{
    // The horizontal bars run along the side, so in this plan view they are a single line, whereas
    // the vertical ones are cut across and appear as circles.
    elemento(s, clase_h);
    linea_desplazada(s, d, ux, uy);
    const serie_diametros_t *serie = barras();
    // The catalogue diameter is in millimetres and the sketch in metres. A missing series or an
    // index beyond it gives 0, and the circle then falls back on the least radius below.
    const double diam = serie != NULL && c.indDiamV < serie->numDiams ? dmater_diam_mm_diametro(serie, c.indDiamV) / 1000.0 : 0.0;
    // At least two pixels, so that thin bars stay visible at a small scale. A 12 mm bar has a
    // radius of 0.006 m when that is larger.
    const double r = std::max(diam / 2.0, 2.0 * pixel);
    elemento(s, clase_v);
    for (double t : posiciones(L, c.separacionV)) {
        double x, y;
        // signo is 1 on the left face and -1 on the right, so the circle always moves towards the
        // axis and touches the bar line. With r = 0.006, a line at 0.10 puts the centres at 0.094,
        // and one at -0.10 puts them at -0.094.
        punto_lado(t, d - signo * r, ux, uy, &x, &y);
        vplan_circulo(s, x, y, r);
    }
}

// The leaf of the highest floor shown, as the plan sees it: the side's
// axis (dashed, its head at the far end), the leaf's outline, each face's
// bars 0.05 m inside it, the ties across when there are, and for a
// thickness in focus the arrow across it.  What the focused item edits is
// drawn in colour 4 with the thicker pen.
static void dibuja_croquis(qdlog, qitem it, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && num_plantas() > 0) {
        double ux, uy, L, izq, der;
        geometria(&ux, &uy, &L, &izq, &der);
        const datosPant_t *p = &s_e.m_pantalla;
        const armado2d_t *a = armado(planta_de_fila(0));
        const double pixel = metros_pixel();
        vplan_pon_color(s, tinta());
        vplan_pon_pluma(s, 1);
        vplan_pon_tipo_linea(s, 6);
        vplan_linea(s, p->x1, p->y1, p->x2, p->y2);   // the axis
        vplan_pon_tipo_linea(s, 0);
        punta(s, p->x2, p->y2, ux, uy, 3.0 * pixel);
        double x[4], y[4];   // the outline
        // The left thickness is measured to the positive side of the axis and the right one to the
        // negative side. The corners go round in order, so joining each to the next closes the
        // outline.
        punto_lado(0, izq, ux, uy, &x[0], &y[0]);
        punto_lado(L, izq, ux, uy, &x[1], &y[1]);
        punto_lado(L, -der, ux, uy, &x[2], &y[2]);
        punto_lado(0, -der, ux, uy, &x[3], &y[3]);
        for (int k = 0; k < 4; k++) vplan_linea(s, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
        // The bars sit 0.05 m inside the face, so a thinner part has no room for them and gets
        // none. The 1e-9 lets a thickness of exactly 0.05 through despite rounding.
        const BOOL con_izq = izq > 0.05 - 1e-9, con_der = der > 0.05 - 1e-9;
        // A floor with a design error has no reinforcement to show, so only the axis, the outline
        // and the arrow are drawn.
        if (a != NULL && a->error == PANT_NO_ERROR) {
            if (con_izq) barras_cara(s, a->caraIzq, izq - 0.05, 1.0, 1, 3, ux, uy, L, pixel);
            if (con_der) barras_cara(s, a->caraDer, -(der - 0.05), -1.0, 2, 4, ux, uy, L, pixel);
            // A tie joins the bar lines of the two faces, so it is drawn only when both are there.
            // The horizontal tie spacing places them along the side.
            if (a->numRamas != 0 && con_izq && con_der) {
                elemento(s, 5);
                for (double t : posiciones(L, a->sepHTrans)) {
                    double xa, ya, xb, yb;
                    punto_lado(t, izq - 0.05, ux, uy, &xa, &ya);
                    punto_lado(t, -(der - 0.05), ux, uy, &xb, &yb);
                    vplan_linea(s, xa, ya, xb, yb);
                }
            }
        }
        // the thickness in focus: an arrow from the axis across it
        const double grueso = s_e.clase == 6 ? izq : s_e.clase == 7 ? -der : 0.0;
        // The sign carries the direction: the right thickness is negative and its arrow points to
        // the right of the axis. Zero covers both a focus elsewhere and a face without thickness.
        if (grueso != 0.0) {
            elemento(s, s_e.clase);
            double xa, ya, xb, yb;
            punto_lado(L / 2, 0.0, ux, uy, &xa, &ya);
            punto_lado(L / 2, grueso, ux, uy, &xb, &yb);
            vplan_linea(s, xa, ya, xb, yb);
            punta(s, xb, yb, xb - xa, yb - ya, 3.0 * pixel);
        }
        // Colour and pen are put back, because the last part drawn may have left the highlight on.
        vplan_pon_color(s, tinta());
        vplan_pon_pluma(s, 1);
    }
    // The frame is drawn outside the condition, so the item keeps its border even without a
    // channel to draw on.
    h_DibujaMarco3D(&it->ritem, 1, 2);
}

static int16_t evento(qdlog d, qevt e)
{
    if (s_observador != NULL && s_observador(d, e) == 0) return 0;
    const int16_t c = clase_de_item(dlg_GetItemFoco(d));
    // The sketch is redrawn only when the focus moves to an item of another class. Moving from a
    // diameter to its own spacing stays in one class and causes no redraw.
    if (c != s_e.clase) {
        s_e.clase = c;
        qitem croquis = dlg_GetItem(d, IT_CROQUIS);
        // Hiding and showing the item again makes it draw itself with the new highlight.
        dlg_OcultaItem(d, croquis);
        dlg_MuestraItem(d, croquis);
    }
    return 1;
}

/* ---------------------------------------------------------------- closing */

static std::string con_numero(const char *formato, unsigned n)
{
    char t[512];
    // The catalogue text itself serves as the format, so it must hold exactly one conversion for
    // an unsigned number. Without a text, just the number is given.
    snprintf(t, sizeof t, formato != NULL ? formato : "%u", n);
    return t;
}

static int16_t fin(qdlog, int16_t resultado)
{
    // Only closing with 1, the OK, is checked. Returning 0 from here on refuses the close.
    if (resultado != 1) return 1;
    std::vector<std::string> malas;
    for (uint16_t f = 0; f < num_plantas(); f++) {
        const armado2d_t *a = armado(f);
        const unsigned planta = (unsigned)(s_e.m_pantalla.primeraPlanta + f + 1);
        // A design error refuses OK at the first floor that has one. A failed check does not
        // refuse by itself: the floor is gathered in malas and the user is asked once at the end.
        if (a->error != PANT_NO_ERROR) {
            di_DlogError("%s %d", 0, texto(0), (int)planta);
            return 0;
        }
        if (!cumple_todo(s_e.cumple[f])) malas.push_back(std::to_string(planta));
        // Without ties there is no tie spacing to compare. This comes after the failed check is
        // noted, so such floors still appear in the question.
        if (a->numRamas == 0) continue;
        BOOL lon = FALSO, tra = FALSO;
        // The ties have to hold the bars: their horizontal spacing is compared with the vertical
        // bars of both faces, and further down their vertical spacing with the horizontal bars.
        armado2d_SeparacionesCompatibles(a->caraIzq.separacionV, a->caraDer.separacionV, a->sepHTrans, &lon, &tra);
        if (!lon || !tra) {
            // When both comparisons fail, the message is the one for lon. The other appears only
            // when lon alone is right.
            di_DlogError("%s", 0, con_numero(texto(lon ? 4 : 1), planta).c_str());
            return 0;
        }
        armado2d_SeparacionesCompatibles(a->caraIzq.separacionH, a->caraDer.separacionH, a->sepVTrans, &lon, &tra);
        if (!lon || !tra) {
            di_DlogError("%s", 0, con_numero(texto(lon ? 3 : 2), planta).c_str());
            return 0;
        }
    }
    if (malas.empty()) return 1;
    int16_t si = 0;
    // One floor uses a text in the singular, several use another text followed by the list of
    // their numbers. Any answer but yes refuses the close.
    if (malas.size() == 1) {
        si = di_DlogSiNo("%s %s %s", texto(0), malas[0].c_str(), texto(6));
    } else {
        std::vector<const char *> p;
        for (const std::string &m : malas) p.push_back(m.c_str());
        char *lista = cad_lista_textos("", p.data(), (unsigned short)p.size());
        si = di_DlogSiNo("%s %s %s", texto(7), lista != NULL ? lista : "", texto(6));
        if (lista != NULL) cad_libera(lista);
    }
    return si == 1 ? 1 : 0;
}

/* ---------------------------------------------------------------- the type and the other walls */

static uint16_t milimetros(double m) { return (uint16_t)std::lround(m * 1000.0); }

// The side's widths in the type from the accepted thicknesses; the other
// walls of the type have their same side designed again.
static void cambia_tipo(obra_t *obra, uint16_t pantalla, uint16_t lado, const datosPant_t *p, FILE *fichero)
{
    geoObra_t *g = obra->pantallas;
    if (g == NULL || pantalla >= g->numGeoUsadas) return;
    const uint16_t t = g->geoUsada[pantalla].geoTipo;
    geo_t *tipo = t < g->numGeoTipo ? &g->geoTipo[t] : NULL;
    if (tipo == NULL || lado >= tipo->SegBase.numero) return;
    // The widths belong to the type and not to the wall, so every wall in use with this type
    // changes with it. The edited wall is in the list too.
    std::vector<uint16_t> iguales;
    for (uint16_t i = 0; i < g->numGeoUsadas; i++)
        if (g->geoUsada[i].geoTipo == t) iguales.push_back(i);
    ASERTO(!iguales.empty());
    vplan_salida_t *s = s_e.salida;
    // Drawing the same thing twice in exclusive-or removes it, so this has to come before the
    // widths change. Afterwards the old shape could no longer be reproduced, and the loop after
    // the change draws the new one.
    for (uint16_t i : iguales)
        if (s != NULL) odib_dibuja_pantalla(s, obra, i, ODIB_ZONA_DIBUJO);   // erased (exclusive-or)
    anchos_t *a = (anchos_t *)tipo->SegBase.lista[lado].datos;
    ASERTO(a != NULL && a->numPlantas == p->numPlantas);
    for (uint16_t f = 0; a != NULL && f < a->numPlantas && f < p->numPlantas; f++) {
        // The accepted thicknesses in metres become whole millimetres, which is how the type keeps
        // its widths. The bounds on both counts avoid running past the shorter array.
        a->anchoIzq[f] = milimetros(p->datosPlanta[f].espesorIzq);
        a->anchoDer[f] = milimetros(p->datosPlanta[f].espesorDer);
    }
    for (uint16_t i : iguales)
        if (s != NULL) odib_dibuja_pantalla(s, obra, i, ODIB_ZONA_DIBUJO);
    std::vector<std::string> refs;
    for (uint16_t i : iguales)
        if (i != pantalla) refs.push_back(g->geoUsada[i].pantUsada.ref != NULL ? g->geoUsada[i].pantUsada.ref : "");
    // When no other wall uses the type there is nobody to warn about and nothing to design again.
    if (refs.empty()) return;
    std::vector<const char *> r;
    for (const std::string &x : refs) r.push_back(x.c_str());
    char *cabecera = msg_expande_catalogo(DGARMPAN_RECURSOS, "#1352#");
    char *lista = cad_lista_textos(cabecera != NULL ? cabecera : "", r.data(), (unsigned short)r.size());
    di_DlogInfo("%s", lista != NULL ? lista : "");
    if (lista != NULL) cad_libera(lista);
    if (cabecera != NULL) msg_libera(cabecera);
    // Without the file the other walls cannot be read for a new design. The widths are already
    // changed and the user has been told by then.
    if (fichero == NULL) return;
    CoefsComb coefs = {};
    obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);
    for (uint16_t i : iguales) {
        // The edited wall is skipped, because a new design would replace the reinforcement the
        // user has just accepted.
        if (i == pantalla) continue;
        datosPant_t d;
        lpant_lee_lado(fichero, obra, i, lado, &d, FALSO, CIERTO, CIERTO);
        // Each of the other walls is read again after the change of widths, designed with the new
        // thicknesses, and released before the next one is read.
        ARMP_dimensiona_pantalla(&d, obra, &coefs);
        lpant_libera(&d);
    }
    obcmb_libera_coefs_comb(&coefs);
}

/* ---------------------------------------------------------------- the dialog */

static void prepara_copia(datosPant_t *original)
{
    s_e.original = original;
    // A plain copy of the structure, so the forces and other pointers are shared with the
    // original. At this moment datosPlanta still points to the original's floors, and it is
    // redirected below once the copies exist.
    s_e.m_pantalla = *original;
    s_e.plantas.assign(original->datosPlanta, original->datosPlanta + original->numPlantas);
    for (datos_planta_pant_t &d : s_e.plantas) {
        ASERTO_PUNTERO(d.armado);
        // Each floor gets a record of its own, so that edits do not reach the job before OK. A
        // floor without one gets an empty record, which the rest of the dialog can use without
        // checking.
        d.armado = d.armado != NULL ? armado2d_Duplica(d.armado) : armado2d_Crea();
    }
    s_e.m_pantalla.datosPlanta = s_e.plantas.data();
    s_e.cumple.assign(original->numPlantas, cumple_t{});
}

static void libera_copia(void)
{
    for (datos_planta_pant_t &d : s_e.plantas)
        if (d.armado != NULL) armado2d_Libera(d.armado);
    s_e.plantas.clear();
    s_e.cumple.clear();
    // The structure is emptied and not released, since its forces belong to the caller's side.
    // Only the records copied per floor are freed here.
    s_e.m_pantalla = datosPant_t{};
    s_e.original = NULL;
}

int16_t dgarmpan_edita_lado(vplan_salida_t *salida, obra_t *obra, uint16_t pantalla, uint16_t lado,
                            datosPant_t *datosPant, const CoefsComb *coefs, FILE *fichero)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(datosPant);
    // Returns 0 when nothing was accepted, 1 when only the reinforcement may have changed, and 2
    // when a thickness did. A side without floors and a call while a dialog is already open also
    // give 0.
    if (obra == NULL || datosPant == NULL || datosPant->numPlantas == 0 || s_e.dlg != NULL) return 0;
    const int16_t idioma = Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
    qdlog d = res_LeeDialogo(DGARMPAN_RECURSOS, DGARMPAN_DIALOGO, idioma);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return 0;
    msg_inic_textos(DGARMPAN_RECURSOS, 8, TEXTOS);
    s_e.obra = obra;
    s_e.salida = salida;
    s_e.coefs = coefs;
    s_e.clase = 0;
    s_e.dlg = d;
    prepara_copia(datosPant);
    // The flags of every floor must exist before llena_filas, which colours the rows with them.
    for (uint16_t f = 0; f < num_plantas(); f++) calcula_cumplimiento(f);
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dlg);
    ctl_UserItemEscala(d, dlg_GetItem(d, IT_CROQUIS), limites_croquis, dibuja_croquis, NULL, NULL, NULL);
    qitem barra = dlg_GetItem(d, IT_BARRA);
    // The bar has one position more than the floors left out: with three floors more than rows it
    // has four, 0 to 3, and the last one brings the lowest floor into the bottom row.
    if (num_plantas() > DGARMPAN_FILAS) scr_CreaBarraScroll(d, barra, (int16_t)(num_plantas() - DGARMPAN_FILAS + 1), 1);
    else dlg_OcultaItem(d, barra);
    // the rows' user items: the marks' image buttons, unframed, disabled and hidden
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        const int16_t id = dlg_GetIdItem(it);
        // Only user items inside the range of the rows become mark buttons. The sketch is left out
        // because its number lies outside that range.
        if (it->tipo != _UserItem || id < DGARMPAN_PRIMER_ITEM || id >= id_item(DGARMPAN_FILAS, 0)) continue;
        h_BotonImagenResolucion(d, it, (const char **)s_imagenes_marca, NULL, 0, -1, 1, 0);
        dlg_HabilitaItem(it, FALSO);
        dlg_OcultaItem(d, it);
    }
    for (int16_t r = 0; r < DGARMPAN_FILAS; r++) {
        // Rows without a floor are hidden whole, thicknesses included. llena_fila never touches
        // them, so they stay hidden.
        if (r >= (int16_t)filas())
            for (int16_t k = 0; k < DGARMPAN_ITEMS_FILA; k++) dlg_OcultaItem(d, item(r, k));
    }
    llena_filas();
    const char *ref = obra->pantallas != NULL && pantalla < obra->pantallas->numGeoUsadas
                          ? obra->pantallas->geoUsada[pantalla].pantUsada.ref
                          : "";
    char titulo[256];
    snprintf(titulo, sizeof titulo, "%s %s", msg_texto(DGARMPAN_RECURSOS, 1325), ref != NULL ? ref : "");
    dlg_SetTitulo(d, titulo);
    dlg_SetFuncDlog(d, evento);
    int16_t r = dlg_EjecutaDlogFunc(d, fin);
    dlg_LiberaDlog(d);
    // Cleared right after the release, so that no later call draws on the dialog and another one
    // may be opened. The working copy is still alive and is read below.
    s_e.dlg = NULL;
    if (r == 1) {
        BOOL iguales = CIERTO;
        // The thicknesses are compared over all floors before any is written, because a single
        // difference makes all of them be copied and turns the result into 2.
        for (uint16_t f = 0; f < num_plantas(); f++) {
            datos_planta_pant_t &o = datosPant->datosPlanta[f];
            const datos_planta_pant_t &c = s_e.plantas[f];
            if (std::fabs(o.espesorIzq - c.espesorIzq) > 1e-9 || std::fabs(o.espesorDer - c.espesorDer) > 1e-9)
                iguales = FALSO;
        }
        for (uint16_t f = 0; f < num_plantas(); f++) {
            datos_planta_pant_t &o = datosPant->datosPlanta[f];
            const datos_planta_pant_t &c = s_e.plantas[f];
            if (!iguales) {
                o.espesorIzq = c.espesorIzq;
                o.espesorDer = c.espesorDer;
            }
            // This holds because fin does not let OK through while a floor has an error.
            ASERTO(c.armado->error == PANT_NO_ERROR);
            // The contents are copied into the existing record and its pointer is kept, since the
            // record is borrowed from the job's results.
            if (o.armado != NULL) armado2d_Copia(o.armado, c.armado);
        }
        r = iguales ? 1 : 2;
    } else {
        r = 0;
    }
    libera_copia();
    msg_fin_textos();
    // This runs after the dialog is gone and its copy is freed, and it reads the accepted
    // thicknesses from datosPant. It still draws through s_e.salida, so that is cleared only
    // afterwards.
    if (r == 2) cambia_tipo(obra, pantalla, lado, datosPant, fichero);
    s_e.obra = NULL;
    s_e.salida = NULL;
    s_e.coefs = NULL;
    return r;
}

int16_t dgarmpan_armado_pantalla(vplan_salida_t *salida, obra_t *obra, uint16_t pantalla, uint16_t lado,
                                 int16_t *modificada)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->pantallas == NULL || pantalla >= obra->pantallas->numGeoUsadas) return 0;
    FILE *f = lpant_abre(obra);
    if (f == NULL) return 0;
    datosPant_t d;
    lpant_lee_lado(f, obra, pantalla, lado, &d, FALSO, CIERTO, CIERTO);
    CoefsComb coefs = {};
    obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);
    // The file stays open while the dialog runs, because a change of thickness makes cambia_tipo
    // read the other walls from it.
    const int16_t r = dgarmpan_edita_lado(salida, obra, pantalla, lado, &d, &coefs, f);
    obcmb_libera_coefs_comb(&coefs);
    // Set only when a thickness changed and never reset to 0, so the caller must give it a
    // starting value.
    if (r == 2 && modificada != NULL) *modificada = 1;
    lpant_libera(&d);
    lc_fclose(f);
    return r != 0 ? 1 : 0;
}

char *dgarmpan_texto_errores_criterios(const obra_t *obra, const datosPant_t *datosPant, uint16_t planta,
                                       const CoefsComb *coefs)
{
    ASERTO_PUNTERO(datosPant);
    if (datosPant == NULL || planta >= datosPant->numPlantas) return NULL;
    armado2d_t *a = datosPant->datosPlanta[planta].armado;
    // A floor with a design error has no reinforcement to judge, so there is no text for it.
    if (a == NULL || a->error != PANT_NO_ERROR) return NULL;
    cumple_t c{};
    double factor = 0.0;
    array_t *e = ARMP_resumen_cumplimiento(datosPant, obra, planta, coefs, &c.vertical_der, &c.horizontal_der,
                                           &c.vertical_izq, &c.horizontal_izq, &c.transversal, &c.espesor, &factor);
    if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
    // The new list stays in the side's record, which owns it from now on, so it is not destroyed
    // here after the text is made. The call therefore changes the record, although datosPant is
    // const.
    a->errores_criterios = e;
    a->factor_cumplimiento = factor;
    return utldgmur_texto_corto_errores(e);
}
