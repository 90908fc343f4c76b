// dgedsit.cpp - the situation editor (dgedsit.h).
#include "dgedsit.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "atrib.h"
#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "ctlcompu.h"
#include "dbesqmur.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "herrplan.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplrect.h"

// Edits the caller's situacion_t in place: the handlers write each accepted change through
// s_e.sit, and the sketch is drawn from the same record, so it shows changes before they are
// confirmed. dgedsit_dialogo keeps a copy taken at the start and puts it back unless the dialog
// ends with 1. A single value is held to its range when typed, while dgedsit_comprueba judges the
// record as a whole when the user accepts and can keep the dialog open. s_e holds borrowed
// pointers for one run at a time.
#define MODULO_FUENTE "dgedsit.cpp (EMPUJES)"

#define IT_ESQUEMA 2
#define IT_CCE 4
#define IT_EDITA_CCE 5
#define IT_ROCA 6
#define IT_COTA_ROCA 8
#define IT_FREATICO 10
#define IT_COTA_FREATICO 12
#define IT_RELLENO 14
#define IT_COTA_RELLENO 16
#define IT_APARENTE 19
#define IT_UD_APARENTE 20
#define IT_SUMERGIDA 22
#define IT_UD_SUMERGIDA 23
#define IT_ANGULO 25
#define IT_DRENAJE 28
#define IT_SOBRECARGA 30
#define IT_VALOR_SOBRECARGA 31
#define IT_UD_SOBRECARGA 32

#define TOLERANCIA 0.0001

/* ---------------------------------------------------------------- the values */

// One edited value: its item, range, decimals, unit kind (or no conversion
// with a unit text), and the label's text.
typedef struct {
    int16_t item;
    double min, max;
    uint16_t decimales;
    int tipoUnidad;
    const char *unidad;   // with CTL_SIN_UNIDAD; "#7#" is the catalog's text 7
    uint16_t etiqueta;
} campo_t;

// One row drives the display, the reading, the closing check and the range message of a value, so
// typing and closing use the same limits. A new value needs a row here and a case in valor(),
// because en_rango reads through the address valor() gives. DBL_MAX as maximum means no upper
// limit.
static const campo_t s_campos[] = {
    {IT_COTA_ROCA, -1000000.0, DBL_MAX, 2, CTL_SIN_UNIDAD, "m", 2},
    {IT_COTA_FREATICO, -1000000.0, DBL_MAX, 2, CTL_SIN_UNIDAD, "m", 3},
    {IT_COTA_RELLENO, -1000000.0, DBL_MAX, 2, CTL_SIN_UNIDAD, "m", 4},
    {IT_APARENTE, 0.51, 4.99, 2, 4, NULL, 5},
    {IT_SUMERGIDA, EMPTER_DENSIDAD_SUMERGIDA_MINIMA, 4.99, 2, 4, NULL, 6},
    {IT_ANGULO, 6.0, 59.0, 0, CTL_SIN_UNIDAD, "#7#", 8},
    {IT_DRENAJE, 1.0, 100.0, 0, CTL_SIN_UNIDAD, "%", 33},
    {IT_VALOR_SOBRECARGA, 0.01, 20.0, 2, 30, NULL, 10},
};

static const campo_t *campo(int16_t item)
{
    for (const campo_t &c : s_campos)
        if (c.item == item) return &c;
    return NULL;
}

// Gives the address of the value inside the record, so that one switch serves both reading and
// writing; NULL for an item that holds no value.
static double *valor(situacion_t *s, int16_t item)
{
    switch (item) {
    case IT_COTA_ROCA: return &s->cotaRoca;
    case IT_COTA_FREATICO: return &s->cotaFreatico;
    case IT_COTA_RELLENO: return &s->cotaRelleno;
    case IT_APARENTE: return &s->densidadAparente;
    case IT_SUMERGIDA: return &s->densidadSumergida;
    case IT_ANGULO: return &s->anguloRozamientoInternoGrados;
    case IT_DRENAJE: return &s->porcentajeEvacuacionDrenaje;
    case IT_VALOR_SOBRECARGA: return &s->sobrecarga;
    default: return NULL;
    }
}

static BOOL en_rango(const situacion_t *s, int16_t item)
{
    const campo_t *c = campo(item);
    const double v = *valor(const_cast<situacion_t *>(s), item);
    // The 1e-9 lets through a value that sits on a limit but carries rounding error; 5.00 against
    // a maximum of 4.99 still fails.
    return c != NULL && v >= c->min - 1e-9 && v <= c->max + 1e-9 ? CIERTO : FALSO;
}

// Returns 0 when the record is consistent, a positive catalog text number for a broken relation,
// or -1 for a value out of range, with its item in *item. Only the first failure is reported, and
// *item stays 0 in the other cases. Values of parts that are switched off are not tested.
int dgedsit_comprueba(const situacion_t *s, int16_t *item)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 12;
    int16_t nada = 0;
    if (item == NULL) item = &nada;
    *item = 0;
    auto fuera = [&](int16_t it) {
        if (en_rango(s, it)) return FALSO;
        *item = it;
        return CIERTO;
    };
    if (!s->conRelleno && !s->conRoca && !s->conFreatico) return 12;
    if (s->conRoca && !s->conRelleno) return 11;
    // Written as a negated "greater than" so that equal levels are refused, and a level that is
    // not a number too.
    if (s->conRoca && !(s->cotaRelleno > s->cotaRoca)) return 39;
    if (s->conRoca && fuera(IT_COTA_ROCA)) return -1;
    if (s->conRelleno) {
        for (int16_t it : {IT_COTA_RELLENO, IT_APARENTE, IT_SUMERGIDA})
            if (fuera(it)) return -1;
        // The submerged density must be strictly the smaller: 1.1 under 1.8 passes, 1.8 with 1.8
        // gives text 50. Both have passed their own ranges by this point.
        if (!(s->densidadSumergida < s->densidadAparente)) return 50;
        for (int16_t it : {IT_ANGULO, IT_DRENAJE})
            if (fuera(it)) return -1;
        // The surcharge is looked at only inside the fill's block, since it does not count without
        // fill.
        if (s->conSobrecarga && fuera(IT_VALOR_SOBRECARGA)) return -1;
    }
    if (s->conFreatico && fuera(IT_COTA_FREATICO)) return -1;
    const struct {
        BOOL hay;
        double cota;
    } cotas[3] = {{s->conFreatico, s->cotaFreatico}, {s->conRelleno, s->cotaRelleno}, {s->conRoca, s->cotaRoca}};
    // Compares each pair of levels that are both in use: water and fill both at -2.00 give text
    // 35, but a water level that is switched off clashes with nothing. Fill 0.00005 above rock
    // passes the earlier test and is caught here.
    for (int i = 0; i < 3; i++)
        for (int j = i + 1; j < 3; j++)
            if (cotas[i].hay && cotas[j].hay && std::fabs(cotas[i].cota - cotas[j].cota) < TOLERANCIA) return 35;
    return 0;
}

int16_t dgedsit_idioma(void)
{
    return Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1;
}

/* ---------------------------------------------------------------- module state */

static struct {
    situacion_t *sit;              // edited in place
    const dgedsit_entorno_t *ent;
    dbesqmur_muro_t muro;          // the sketch's wall
    double marcada;                // the level marked in the sketch
} s_e;
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dgedsit_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }

static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }

// A text of the EMPUJES catalog ("" when missing).
static const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGEDSIT_RECURSOS, n);
    return t != NULL ? t : "";
}

static const char *unidad(const campo_t *c)
{
    if (c->unidad == NULL) return NULL;
    // A leading '#' marks a unit kept in the catalog; the number after it is not read, as text 7
    // is taken in every such case.
    return c->unidad[0] == '#' ? texto(7) : c->unidad;
}

/* ---------------------------------------------------------------- the sketch */

static void muro_esquema(void)
{
    // The sketch wall's bottom and top come from the situation's levels, so they have to be worked
    // out again whenever a level or a tick changes. The footing depth and the outer restraint come
    // from the caller's environment.
    double ab = 0.0, ar = 0.0;
    empter_cotas_situacion(s_e.sit, &ab, &ar, 0.5);
    s_e.muro.cotaAbajo = ab;
    s_e.muro.cotaArriba = ar;
    s_e.muro.cantoZapata = s_e.ent->cantoZapata;
    s_e.muro.conVinculacionExterior = s_e.ent->conVinculacionExterior;
}

static void dibuja(double marcada, BYTE fondo)
{
    // Draws on whichever output is current, so the same code serves to measure the sketch and to
    // paint it.
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    const BYTE capa = dbesqmur_capa(s, fondo);
    s_e.muro.fondo = fondo;
    dbesqmur_dibuja_situacion(s, capa, &s_e.muro, s_e.sit, CIERTO, marcada);
}

static int16_t limites(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // Measures the sketch by drawing it once into an output that only gathers limits, without a
    // marked level. The wall's levels are refreshed first, or the box would belong to the previous
    // values. The result is 0 when nothing was drawn and the box stays inverted.
    muro_esquema();
    vplan_salida_t *l = vplan_crea_salida_limites();
    dibuja(DBESQMUR_NO_COTA, 0);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibujo(qdlog d, qitem, void *) { dibuja(s_e.marcada, d->colfondo); }

static void pinta(qdlog d, qitem it)
{
    ctl_DibujaUserItemEscala(d, it);
    gcolor(dbesqmur_tinta(d->colfondo));   // the frame's outline, not the last colour drawn
    dlg_DibujaMarco3D(&it->ritem);
}

static void redibuja_esquema(qdlog d)
{
    qitem it = item(d, IT_ESQUEMA);
    if (it == NULL) return;
    // Hiding the item and showing it again is what makes the sketch be drawn anew.
    dlg_OcultaItem(d, it);
    dlg_MuestraItem(d, it);
}

// The level under the focus, DBL_MAX when the focus is elsewhere.
static double cota_en_foco(qdlog d)
{
    qitem f = dlg_GetItemFoco(d);
    if (f == NULL) return DBESQMUR_NO_COTA;
    switch (dlg_GetIdItem(f)) {
    case IT_COTA_ROCA: return s_e.sit->cotaRoca;
    case IT_COTA_FREATICO: return s_e.sit->cotaFreatico;
    case IT_COTA_RELLENO: return s_e.sit->cotaRelleno;
    default: return DBESQMUR_NO_COTA;
    }
}

static void sigue_foco(qdlog d)
{
    const double c = cota_en_foco(d);
    // Runs at every event, so it must redraw only on a real change. "No level" is compared first
    // because it is a marker and not a height: going from none to -2.00 redraws, while -2.00 to
    // -2.00005 does not.
    const BOOL cambia = (c == DBESQMUR_NO_COTA) != (s_e.marcada == DBESQMUR_NO_COTA) ||
                        (c != DBESQMUR_NO_COTA && std::fabs(c - s_e.marcada) >= TOLERANCIA);
    if (!cambia) return;
    s_e.marcada = c;
    redibuja_esquema(d);
}

/* ---------------------------------------------------------------- the items */

static void muestra_valor(qdlog d, int16_t id)
{
    const campo_t *c = campo(id);
    if (c == NULL) return;
    ctl_SetValorUnidades(d, item(d, id), *valor(s_e.sit, id), c->tipoUnidad, c->decimales);
}

static void muestra(qdlog d)
{
    situacion_t *s = s_e.sit;
    dlg_MarcaItem(item(d, IT_ROCA), s->conRoca);
    dlg_MarcaItem(item(d, IT_FREATICO), s->conFreatico);
    dlg_MarcaItem(item(d, IT_RELLENO), s->conRelleno);
    dlg_MarcaItem(item(d, IT_SOBRECARGA), s->conSobrecarga);
    for (const campo_t &c : s_campos) muestra_valor(d, c.item);
    dlg_MuestraItems(d, 7, 9, s->conRoca);
    dlg_MuestraItems(d, 11, 13, s->conFreatico);
    // The order matters: this call also shows items 31 and 32, and the next one hides them again
    // when there is no surcharge. Without fill, the whole stretch from 15 to 32 is hidden and the
    // second call must not run, as it could bring the two back.
    dlg_MuestraItems(d, 15, 32, s->conRelleno);
    if (s->conRelleno) dlg_MuestraItems(d, 31, 32, s->conSobrecarga);
}

static void llena_cce(qdlog d)
{
    const asigCCE_t *a = s_e.ent->asigCCE;
    const int16_t n = a != NULL ? a->numCCE : 0;
    ASERTO_TEXTO(s_e.sit->indCCE < n, "indCCE < numCCE");
    // The list may be shorter than the stored index: with 3 entries an index of 5 becomes 2. An
    // empty list leaves the index as it is.
    if (n > 0 && s_e.sit->indCCE >= n) s_e.sit->indCCE = (uint16_t)(n - 1);
    cce_llena_popup(d, item(d, IT_CCE), a, (int16_t)s_e.sit->indCCE);
}

static int16_t cambia_valor(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    const campo_t *c = campo(id);
    if (c == NULL) return 1;
    // The reading works on a local value, so the record keeps its old one unless a change is
    // reported.
    double v = *valor(s_e.sit, id);
    int16_t cambiado = 0;
    ctl_LeeValorRango(d, it, c->min, c->max, &v, c->decimales, c->tipoUnidad, texto(c->etiqueta), c->min, c->max,
                      unidad(c), &cambiado, NULL);
    if (!cambiado) return 1;
    *valor(s_e.sit, id) = v;
    // Only the three levels alter the sketch. The marked level is updated before the redraw, so
    // that sigue_foco finds no difference at the next event and does not draw it a second time.
    if (id == IT_COTA_ROCA || id == IT_COTA_FREATICO || id == IT_COTA_RELLENO) {
        s_e.marcada = cota_en_foco(d);
        redibuja_esquema(d);
    }
    return 1;
}

static int16_t cambia_marca(qdlog d, qitem it, qevt)
{
    situacion_t *s = s_e.sit;
    const BOOL m = dlg_ItemMarcado(it);
    switch (dlg_GetIdItem(it)) {
    case IT_ROCA: s->conRoca = m; break;
    case IT_FREATICO: s->conFreatico = m; break;
    case IT_RELLENO:
        s->conRelleno = m;
        if (m) {
            // defaults for the values never given
            struct {
                double *v, defecto;
            } d_[4] = {{&s->densidadAparente, 1.8},
                       {&s->densidadSumergida, 1.1},
                       {&s->anguloRozamientoInternoGrados, 30.0},
                       {&s->porcentajeEvacuacionDrenaje, 100.0}};
            for (auto &x : d_)
                if (std::fabs(*x.v) < 0.00001) *x.v = x.defecto;
        } else {
            // Taking the fill away also clears the surcharge, whose box is hidden with the fill's
            // items and could not be unticked by the user.
            s->conSobrecarga = FALSO;
        }
        break;
    case IT_SOBRECARGA: s->conSobrecarga = m; break;
    default: return 1;
    }
    muestra(d);
    redibuja_esquema(d);
    return 1;
}

static int16_t cambia_cce(qdlog d, qitem, qevt)
{
    const int16_t i = pop_GetSeleccion(d, IT_CCE);
    const asigCCE_t *a = s_e.ent->asigCCE;
    if (i >= 0 && a != NULL && i < a->numCCE) s_e.sit->indCCE = (uint16_t)i;
    return 1;
}

static int16_t edita_cce(qdlog d, qitem, qevt)
{
    const dgedsit_entorno_t *e = s_e.ent;
    cce_dialogo(e->sinViento, e->sinSismo, e->asigCCE, e->sePuedeBorrarCCE, e->borrarCCE, e->obra);
    // The editor may have changed the number of entries, so the popup is filled again, which also
    // brings the selected index back into range.
    llena_cce(d);
    return 1;
}

static int16_t al_cerrar(qdlog, int16_t resultado)
{
    // A cancel closes without any check, since the record is going to be restored. For an accept,
    // returning 0 keeps the dialog open after the message.
    if (resultado != 1) return 1;
    int16_t id = 0;
    const int t = dgedsit_comprueba(s_e.sit, &id);
    if (t == 0) return 1;
    if (t > 0) {
        // The text goes through "%s" so that a percent sign in it is not taken as a format.
        di_DlogInfo("%s", texto((uint16_t)t));
    } else {
        const campo_t *c = campo(id);
        if (c != NULL) ctl_MensajeRango(c->min, c->max, c->tipoUnidad, c->decimales, texto(c->etiqueta), unidad(c));
    }
    return 0;
}

static int16_t evento(qdlog d, qevt e)
{
    // The focus is compared at each event, which is how the marked level follows it from one field
    // to another.
    sigue_foco(d);
    return s_observador != NULL ? s_observador(d, e) : 1;
}

int16_t dgedsit_dialogo(situacion_t *situacion, const dgedsit_entorno_t *entorno)
{
    ASERTO_PUNTERO(situacion);
    ASERTO_PUNTERO(entorno);
    if (situacion == NULL || entorno == NULL) return 0;
    qdlog d = res_LeeDialogo(DGEDSIT_RECURSOS, DGEDSIT_DIALOGO, dgedsit_idioma());
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    // Taken before llena_cce, which may already correct the index in the caller's record, so that
    // a cancel starts from what the caller passed.
    situacion_t copia = *situacion;
    s_e.sit = situacion;
    s_e.ent = entorno;
    s_e.marcada = DBESQMUR_NO_COTA;
    muro_esquema();
    dlg_SetTextoItem(d, item(d, IT_UD_APARENTE), conv_texto_unidad(4));
    dlg_SetTextoItem(d, item(d, IT_UD_SUMERGIDA), conv_texto_unidad(4));
    dlg_SetTextoItem(d, item(d, IT_UD_SOBRECARGA), conv_texto_unidad(30));
    llena_cce(d);
    muestra(d);
    qitem esquema = item(d, IT_ESQUEMA);
    ctl_UserItemEscala(d, esquema, limites, dibujo, NULL, NULL, NULL);
    // Set after ctl_UserItemEscala, so that pinta is the drawing function left in place; it calls
    // the scaled drawing itself and then adds the frame.
    dlg_SetDibujoUserItem(esquema, pinta, FALSO);
    for (const campo_t &c : s_campos) dlg_SetFuncItem(item(d, c.item), cambia_valor);
    for (int16_t id : {IT_ROCA, IT_FREATICO, IT_RELLENO, IT_SOBRECARGA}) dlg_SetFuncItem(item(d, id), cambia_marca);
    dlg_SetFuncItem(item(d, IT_CCE), cambia_cce);
    dlg_SetFuncItem(item(d, IT_EDITA_CCE), edita_cce);
    dlg_SetFuncDlog(d, evento);
    const int16_t r = dlg_EjecutaDlogFunc(d, al_cerrar);
    dlg_LiberaDlog(d);
    if (r != 1) {
        *situacion = copia;
        const int n = entorno->asigCCE != NULL ? entorno->asigCCE->numCCE : 0;
        // The restored index dates from before the entries were edited, and that editing is not
        // undone: index 4 with 2 entries left becomes 1.
        if (n > 0 && situacion->indCCE >= n) situacion->indCCE = (uint16_t)(n - 1);
    }
    s_e.sit = NULL;
    s_e.ent = NULL;
    return r == 1 ? 1 : 0;
}
