// dgconhor.cpp - section conversions of the duct section dialog (dgconhor.h).
#include "dgconhor.h"

#include <cfloat>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "atrib.h"
#include "bucledlg.h"
#include "dgeqdiam.h"
#include "dibcond.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "odib.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "vplan.h"

// Converts duct sections between circle and rectangle at equal area and runs the dialog that edits
// a section record. edita copies the record into the static s_s, the item functions change that
// copy and refresh the items and the sketch from it, and the record is written back on acceptance.
// dgconhor_fin is consulted as the dialog ends and turns down an acceptance with a zero side. The
// public entries differ in whether the job's duct options are at hand, which decides if the
// equivalent-diameter button can appear, and in marking the duct on the plan.
#define MULTIPLO 0.05
#define PRECISION 1e-6

// Rounds to the nearest multiple: 0.338 / 0.05 is 6.76, which rounds to 7 and gives 0.35. A value
// under 0.025 becomes 0.
static double redondea(double v) { return std::round(v / MULTIPLO) * MULTIPLO; }

// For 0.40 by 0.30 the area is 0.12 and the exact diameter 0.391, returned as 0.40. A zero side
// gives 0.
double dgconhor_a_circular(double ancho, double alto) { return redondea(2.0 * std::sqrt(ancho * alto / M_PI)); }

// A diameter of 0.40 gives 0.354, returned as 0.35. Because of the rounding, going to a circle and
// back need not restore the area: 0.40 by 0.30 becomes 0.40 and then 0.35 by 0.35.
double dgconhor_a_rectangular(double diametro) { return redondea(std::sqrt(M_PI) * diametro / 2.0); }

BOOL dgconhor_muestra_equivalente(const opc_conductos_t *opc, double ancho, double alto)
{
    const double lado = opc->valor[5], rel = opc->valor[6];
    // The precision margin makes both tests strict. With lado 0.30 and rel 4, 0.50 by 0.20 passes,
    // as 0.50 is above 0.30 and below 0.80; 0.80 by 0.20, exactly at the ratio, does not.
    if (!(ancho > lado + PRECISION || alto > lado + PRECISION)) return FALSO;
    return ancho < alto * rel - PRECISION && alto < ancho * rel - PRECISION ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the dialog */

#define MODULO_FUENTE "dgconhor.cpp (ENTPIL2)"

#define IT_CIRCULAR 2
#define IT_RECTANGULAR 3
#define IT_CROQUIS 4
#define IT_ANCHO 5
#define IT_DIAM_ALTO 6
#define IT_ETIQ_ANCHO 7
#define IT_EQUIVALENTE 9
#define TPILAR_MMN "/usr/VELK/BRALDEN/TPILAR.MMN"
#define LADO_MIN 0.05
#define LADO_MAX 9.99

// The section being edited while the dialog is open.
static struct {
    // Selects which sides below are in use: diametro for a circle, ancho and alto for a rectangle.
    // The sides of the other kind are kept at 0.
    int32_t tipo;
    double diametro, ancho, alto;
    BOOL chapa;
    opc_conductos_t opc;
    // FALSO when the dialog was opened without the job's options; opc is then all zero and must
    // not be consulted.
    BOOL hay_opc;
} s_s;

static void muestra_valor(qdlog d, int16_t id, double v)
{
    qitem it = dlg_GetItem(d, id);
    if (v == 0.0) dlg_SetTextoItem(d, it, "");
    else h_SetValorItem(d, it, v, 2);
}

// Depends on the kind and both sides, so it has to be called again after a change to either.
static void visibilidad_equivalente(qdlog d)
{
    BOOL ver = FALSO;
    if (s_s.hay_opc && s_s.tipo == COND_RECTANGULAR) ver = dgconhor_muestra_equivalente(&s_s.opc, s_s.ancho, s_s.alto);
    qitem it = dlg_GetItem(d, IT_EQUIVALENTE);
    if (ver) dlg_MuestraItem(d, it);
    else dlg_OcultaItem(d, it);
}

// Item 6 serves both kinds, as height or as diameter, so this must run after s_s.tipo and the
// sides have been brought into agreement.
static void dgconhor_muestra_items(qdlog d)
{
    const BOOL rect = s_s.tipo == COND_RECTANGULAR ? CIERTO : FALSO;
    for (int16_t id : {IT_ANCHO, IT_ETIQ_ANCHO}) {
        qitem it = dlg_GetItem(d, id);
        if (rect) dlg_MuestraItem(d, it);
        else dlg_OcultaItem(d, it);
    }
    if (rect) muestra_valor(d, IT_ANCHO, s_s.ancho);
    muestra_valor(d, IT_DIAM_ALTO, rect ? s_s.alto : s_s.diametro);
    visibilidad_equivalente(d);
}

// Items 2 and 3 framed sunken, then the chosen kind's raised.
static void dgconhor_marcos(qdlog d)
{
    h_MarcoItem(d, dlg_GetItem(d, IT_CIRCULAR), 3, 2);
    h_MarcoItem(d, dlg_GetItem(d, IT_RECTANGULAR), 3, 2);
    h_MarcoItem(d, dlg_GetItem(d, s_s.tipo == COND_CIRCULAR ? IT_CIRCULAR : IT_RECTANGULAR), 1, 2);
}

// Sides typed and not yet committed (a click on a picture button or on
// accept does not move the focus out of the edit).  A text that is the
// stored side as shown is no change: the side keeps its full precision.
static void toma_pendiente(qdlog d, int16_t id, double *lado)
{
    qitem it = dlg_GetItem(d, id);
    char visto[64] = "";
    if (*lado != 0.0) h_FormateaValor(visto, *lado, 2);
    const char *t = dlg_GetTextoItem(it);
    // A side of 0.354 shows with two decimals; reading that text back would drop the third, so an
    // untouched text is left alone. A zero side compares with the empty text that muestra_valor
    // puts in the item.
    if (t != NULL && std::strcmp(t, visto) == 0) return;
    double v;
    // A text that is unreadable or out of range keeps the previous side.
    if (h_LeeValorItem(it, LADO_MIN, LADO_MAX, &v)) *lado = v;
}

static void toma_pendientes(qdlog d)
{
    // s_s.tipo must still be the kind the texts were typed under, since it decides whether item 6
    // belongs to diametro or to alto.
    if (s_s.tipo == COND_RECTANGULAR) toma_pendiente(d, IT_ANCHO, &s_s.ancho);
    toma_pendiente(d, IT_DIAM_ALTO, s_s.tipo == COND_CIRCULAR ? &s_s.diametro : &s_s.alto);
}

static void dgconhor_convierte(qdlog d, int32_t a_tipo)
{
    // A click on the kind already chosen changes nothing; converting again would feed the unused
    // zero sides into the formula.
    if (a_tipo == s_s.tipo) return;
    // Must come before the conversion, which then starts from the sides as typed, and before tipo
    // changes.
    toma_pendientes(d);
    if (a_tipo == COND_CIRCULAR) {
        // If a side is still blank the area is 0 and so is the diameter, which shows blank and is
        // refused on acceptance.
        s_s.diametro = dgconhor_a_circular(s_s.ancho, s_s.alto);
        s_s.ancho = s_s.alto = 0.0;
    } else {
        s_s.ancho = s_s.alto = dgconhor_a_rectangular(s_s.diametro);
        s_s.diametro = 0.0;
    }
    s_s.tipo = a_tipo;
    dgconhor_muestra_items(d);
    // The whole dialog is redrawn because the raised frame moves to the other button, and the
    // frames are drawn by the dialog's own drawing function, dgconhor_marcos.
    dlg_Redibuja(d, 0);
}

// Dimension line with arrow strokes of 3 pixels at both ends.
static void cota(const dibcond_ventana_t *v, double x1, double y1, double x2, double y2)
{
    // Three pixels expressed in metres, so the strokes keep their size whatever the scale of the
    // section.
    const double p = dibcond_metros(v, 3.0);
    dibcond_linea(v, x1, y1, x2, y2);
    // The ends may come in either order: they are sorted so that the strokes point inwards from
    // both. Lines that are not vertical are taken as horizontal, with y1 used for the strokes at
    // both ends.
    if (std::fabs(x2 - x1) <= PRECISION) {   // vertical
        const double lo = std::min(y1, y2), hi = std::max(y1, y2);
        dibcond_linea(v, x1, lo, x1 - p, lo + p), dibcond_linea(v, x1, lo, x1 + p, lo + p);
        dibcond_linea(v, x1, hi, x1 - p, hi - p), dibcond_linea(v, x1, hi, x1 + p, hi - p);
    } else {
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        dibcond_linea(v, lo, y1, lo + p, y1 - p), dibcond_linea(v, lo, y1, lo + p, y1 + p);
        dibcond_linea(v, hi, y1, hi - p, y1 - p), dibcond_linea(v, hi, y1, hi - p, y1 + p);
    }
}

void dgconhor_dibuja_croquis(qdlog d, qitem it, int32_t tipo, double ancho, double alto, BOOL chapa)
{
    ASERTO(tipo == COND_CIRCULAR || tipo == COND_RECTANGULAR);
    if (tipo != COND_CIRCULAR && tipo != COND_RECTANGULAR) return;
    // For a circle ancho is the diameter and alto is ignored.
    const double w = ancho, h = tipo == COND_CIRCULAR ? ancho : alto;
    // A margin of a tenth of the larger side surrounds the section, and the dimension lines run
    // along its outer edge.
    double m = 0.1 * std::max(w, h);
    // Sides of 0 would give a window with no extent; this makes it 0.02 m wide and high.
    if (!(m > 0.0)) m = 0.01;
    dibcond_ventana_t v;
    dibcond_pon_ventana(&it->ritem, -m, -m, w + m, h + m, &v);
    gguardar();
    dibcond_prepara_item(d, it, H_MARCO_HUNDIDO, &v);
    // The clip and the saved graphics state are undone at the end of the function, so no return
    // may be added in between.
    d_Clip(CLIP_OUT, v.pixeles.left, v.pixeles.top, v.pixeles.right, v.pixeles.bottom);
    const double f = dibcond_metros(&v, 3.0);
    if (tipo == COND_RECTANGULAR) {
        cota(&v, 0.0, -m, w, -m);
        cota(&v, w + m, 0.0, w + m, h);
        dibcond_linea(&v, 0, 0, w, 0), dibcond_linea(&v, w, 0, w, h);
        dibcond_linea(&v, w, h, 0, h), dibcond_linea(&v, 0, h, 0, 0);
        if (!chapa) {
            dibcond_linea(&v, -f, -f, w + f, -f), dibcond_linea(&v, w + f, -f, w + f, h + f);
            dibcond_linea(&v, w + f, h + f, -f, h + f), dibcond_linea(&v, -f, h + f, -f, -f);
        }
    } else {
        cota(&v, w + m, 0.0, w + m, w);
        dibcond_circulo(&v, w / 2, w / 2, w / 2, 0.0);
        if (!chapa) dibcond_circulo(&v, w / 2, w / 2, w / 2, 3.0);
    }
    greponer();
    dlg_RestauraClip();
}

static void croquis(qdlog d, qitem it)
{
    const double a = s_s.tipo == COND_CIRCULAR ? s_s.diametro : s_s.ancho;
    dgconhor_dibuja_croquis(d, it, s_s.tipo, a, s_s.alto, s_s.chapa);
}

// Item 9: the equivalent-diameter dialog on the sides (a circle's diameter
// twice); unequal new sides make the section rectangular.
static void equivalente(qdlog d)
{
    // Without options there are no limits to work with. When the other dialog returns 0, s_s is
    // left as it was.
    if (!s_s.hay_opc) return;
    double a = s_s.tipo == COND_CIRCULAR ? s_s.diametro : s_s.ancho;
    double b = s_s.tipo == COND_CIRCULAR ? s_s.diametro : s_s.alto;
    if (!dgeqdiam_edita_lados(&s_s.opc, &a, &b)) return;
    const int32_t antes = s_s.tipo;
    // Starting from a circle of 0.40, an answer of 0.60 by 0.25 makes a rectangle, while equal
    // sides only change the diameter. A rectangle stays one even when its new sides are equal.
    if (std::fabs(a - b) > PRECISION) s_s.tipo = COND_RECTANGULAR;
    if (s_s.tipo == COND_RECTANGULAR) s_s.ancho = a, s_s.alto = b, s_s.diametro = 0.0;
    else s_s.diametro = a;
    dgconhor_muestra_items(d);
    // The frames change only with the kind; otherwise redrawing the sketch, done by dgconhor_item,
    // is enough.
    if (s_s.tipo != antes) dlg_Redibuja(d, 0);
}

static int16_t dgconhor_item(qdlog d, qitem it, qevt e)
{
    switch (it->id) {
    case IT_CIRCULAR:
    case IT_RECTANGULAR:
        // Events other than a click are ignored, but a call without an event counts as a click.
        if (e != NULL && !evt_EsClic(e)) return 1;
        dgconhor_convierte(d, it->id == IT_CIRCULAR ? COND_CIRCULAR : COND_RECTANGULAR);
        break;
    case IT_ANCHO: {
        double v;
        // After a rejected text the old width is still in s_s, and showing it again below puts it
        // back in the item.
        if (h_LeeValorItem(it, LADO_MIN, LADO_MAX, &v)) s_s.ancho = v;
        muestra_valor(d, IT_ANCHO, s_s.ancho);
        visibilidad_equivalente(d);
        break;
    }
    case IT_DIAM_ALTO: {
        double v;
        // The same item edits the diameter or the height, according to the current kind.
        double *destino = s_s.tipo == COND_CIRCULAR ? &s_s.diametro : &s_s.alto;
        if (h_LeeValorItem(it, LADO_MIN, LADO_MAX, &v)) *destino = v;
        muestra_valor(d, IT_DIAM_ALTO, *destino);
        visibilidad_equivalente(d);
        break;
    }
    case IT_EQUIVALENTE: equivalente(d); break;
    default: return 1;
    }
    dlg_RedibujaItem(d, dlg_GetItem(d, IT_CROQUIS));
    return 1;
}

// Returning 0 refuses the ending. A result other than 1 passes at once, so cancelling works with
// blank sides. The pending texts are taken first, so that a side just typed counts as filled.
static int16_t dgconhor_fin(qdlog d, int16_t resultado)
{
    if (resultado != 1) return 1;
    toma_pendientes(d);
    if (s_s.tipo == COND_CIRCULAR) return s_s.diametro != 0.0 ? 1 : 0;
    return s_s.ancho != 0.0 && s_s.alto != 0.0 ? 1 : 0;
}

static dlg_func_t s_observador = NULL;

void dgconhor_pon_observador(dlg_func_t func) { s_observador = func; }

static qdlog dgconhor_crea_dialogo(void)
{
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGCONHOR_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return NULL;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    // The same function goes to all the items; dgconhor_item returns at once for the ids it does
    // not handle.
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgconhor_item);
    for (int16_t id : {IT_CIRCULAR, IT_RECTANGULAR}) {
        qitem it = dlg_GetItem(d, id);
        h_BotonImagen(d, it, TPILAR_MMN, dgconhor_item, 0);
        if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(d, it, id == IT_CIRCULAR ? 0 : 1);
        else dlg_SetFuncItem(it, dgconhor_item);   // no image file: a plain button still works
    }
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_CROQUIS), croquis, CIERTO);
    dlg_SetFuncDib(d, dgconhor_marcos);
    // Done once everything is installed, to bring texts and visibility into line with s_s before
    // the dialog is run.
    dgconhor_muestra_items(d);
    return d;
}

// The record c is not touched until the dialog has been accepted, so a cancel or a failed load
// leaves it as it was.
static int16_t edita(BOOL chapa, const opc_conductos_t *opc, cond_seccion_horz_t *c)
{
    ASERTO(c->tipo == COND_CIRCULAR || c->tipo == COND_RECTANGULAR);
    if (c->tipo != COND_CIRCULAR && c->tipo != COND_RECTANGULAR) return 0;
    // Clearing everything sets the sides of the kind not in use to 0, which the rest of the dialog
    // counts on.
    s_s = {};
    s_s.tipo = c->tipo;
    s_s.chapa = chapa;
    if (opc != NULL) s_s.opc = *opc, s_s.hay_opc = CIERTO;
    if (c->tipo == COND_CIRCULAR) s_s.diametro = c->dim[0];
    else s_s.ancho = c->dim[0], s_s.alto = c->dim[1];
    qdlog d = dgconhor_crea_dialogo();
    if (d == NULL) return 0;
    const int16_t r = dlg_EjecutaDlogFunc(d, dgconhor_fin);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    c->tipo = s_s.tipo;
    // A circle writes dim[0] alone; dim[1] keeps whatever it held.
    if (s_s.tipo == COND_CIRCULAR) c->dim[0] = s_s.diametro;
    else c->dim[0] = s_s.ancho, c->dim[1] = s_s.alto;
    return 1;
}

int16_t dgconhor_edita_seccion(BOOL chapa, cond_seccion_horz_t *condHorz)
{
    ASERTO_PUNTERO(condHorz);
    if (condHorz == NULL) return 0;
    return edita(chapa, NULL, condHorz);
}

// The duct of segment seg of the group view, marked on the plan or
// unmarked (nothing outside the group view or without an output).
static void conmuta(obra_t *obra, int32_t seg)
{
    // The range test protects the cast to uint16_t and also turns away the -1 used for the
    // template.
    if (seg < 0 || seg > UINT16_MAX || odib_vista() != ODIB_VISTA_GRUPO || vplan_salida_actual() == NULL) return;
    odib_conmuta_conducto_horizontal(vplan_salida_actual(), obra, (uint16_t)seg, odib_grupo_vista());
}

int16_t dgconhor_dialogo(obra_t *obra, int32_t seg, cond_seccion_horz_t *condHorz)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(condHorz);
    if (obra == NULL || condHorz == NULL) return 0;
    // conmuta toggles the mark, so it has to be called exactly once before and once after the
    // dialog. A return between the two calls would leave the duct marked.
    conmuta(obra, seg);
    const int16_t r = edita(obra->opc_conductos.tipo == TIP_COND_CHAPA ? CIERTO : FALSO, &obra->opc_conductos, condHorz);
    conmuta(obra, seg);
    return r;
}
