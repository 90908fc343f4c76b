// opmodest.cpp - the modify-stirrups option of the frame editor (opmodest.h).
#include "opmodest.h"

#include <algorithm>
#include <cmath>

#include "cursores.h"
#include "datmater.h"
#include "defmath.h"
#include "dgedest.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opeditor.h"
#include "editvent.h"
#include "estribo.h"
#include "p_objeto.h"
#include "p_viga.h"
#include "portdef.h"
#include "portico.h"
#include "punto.h"
#include "rcplinea.h"
#include "rectng.h"
#include "bucledlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigdatos.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vigopc.h"
#include "vigtramo.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Lets the user pick a stirrup zone on the frame elevation and either edit its spacing in a dialog
// or drag one of its ends to a new place. Captures track what lies under the cursor, and the first
// click acts on that: a label opens the dialog, an end handle works out its limits and starts a
// drag. The second click turns the dragged position into a length to type, then moves the end. One
// record carries the selection, the handle and the drag range between callbacks, so limits must be
// computed before an end is moved. Completed edits finish through the same marking and redrawing
// step.
#define MODULO_FUENTE "opmodest (PORTICO)"

// Upper cap in metres, applied before the limits that depend on the section.
#define SEP_MAXIMA 0.30
// Stands for the width of a side that takes no part in a move, so that the other side is the
// narrower one and gets edited.
#define INFINITO_CM 1e50

// A NULL handle gives NULL instead of reaching dgen_datos, so callbacks can test the result once.
static opmode_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opmode_datos_t *)dgen_datos((const dgen_t *)datosK, OPMODE_TIPO) : NULL;
}

// Drops the selection and the drag range but keeps the dialog, the frame and the handle polygon,
// so the option can go on picking. origen goes back to CIERTO, its value when nothing is selected.
static void suelta(opmode_datos_t *o)
{
    o->datos_comunes.estribos = NULL;
    o->datos_comunes.barraest = o->datos_comunes.barraest_ant = NULL;
    o->campo = opmode_NINGUNO;
    o->origen = CIERTO;
    o->xorg = o->x_actual = o->xmin = o->xmax = 0;
}

// The same release for code that is handed just the common record and cannot reach campo or the
// drag range.
static void suelta_comun(opcome_datos_t *d)
{
    d->estribos = NULL;
    d->barraest = d->barraest_ant = NULL;
}

/* ---------------------------------------------------------------- spacing limits */

double opmode_SepMaxima(const struct tramo *t, double rec, double rec_cim, BOOL cim)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return SEP_MAXIMA;
    // A haunched span: the smaller of its two end sections.
    double b0 = 0, h0 = 0, b1 = 0, h1 = 0;
    vig_datos_seccion(&t->datosTNormal.origen, &b0, &h0, NULL, NULL, NULL, NULL);
    vig_datos_seccion(&t->datosTNormal.extremo, &b1, &h1, NULL, NULL, NULL, NULL);
    // Width and depth are reduced separately, so the pair may mix one end's width with the other
    // end's depth; this gives the tighter limit.
    const double b = std::min(b0, b1), h = std::min(h0, h1);
    // Foundation frames have their own cover, chosen here by cim.
    const double r = cim ? rec_cim : rec;
    double s = SEP_MAXIMA;
    s = std::min(s, 3 * b);
    s = std::min(s, 0.85 * (h - r));
    ASERTO(ES_MAYOR_CERO(s));
    return s;
}

// Without options the minimum is 0, which puts no lower bound on the spacing.
double opmode_SepMinima(const struct opciones *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? std::max(o->DiamMaxVib, o->sepHorMin) : 0.0;
}

/* ---------------------------------------------------------------- after a change */

void opmode_MarcaCambio(dlg_portico_t *dlgp, BOOL con_limites)
{
    qdlog q = opedit_dialogo();
    if (dlgp->portico != NULL) dibp_recalcula_limites(dlgp->portico);
    // The notice sits inside this test so that a frame already marked for recalculation does not
    // show it again at each edit.
    if (!dlgp_calcular(dlgp)) {
        dlgp_marca_calcular(q, dlgp);
        di_DlogInfo("%s", opedit_texto(OPMODE_TXT_RECALCULAR));
    }
    dlgp_marca_guardar(q, dlgp);
    if (con_limites)
        dlgp_redibuja(q);
    else
        dlgp_repinta(q);
}

/* ---------------------------------------------------------------- the whole zone */

BOOL opmode_ModificaIntervalo(dlg_portico_t *dlgp, opcome_datos_t *d, vplan_salida_t *)
{
    ASERTO(dlgp != NULL && d != NULL && d->portico != NULL && d->estribos != NULL && d->barraest != NULL);
    if (dlgp == NULL || d == NULL || d->portico == NULL || d->estribos == NULL || d->barraest == NULL) {
        if (d != NULL) suelta_comun(d);
        return FALSO;
    }
    barraest_t *be = d->barraest;
    struct estribo *e = be_GetEstribo(be);
    struct portico *vp = dibp_vig_port(d->portico);
    // The span is looked up through the zone's own beam number because the section that limits the
    // spacing belongs to that span.
    const struct tramo *t = vp != NULL ? vig_tramo_portico(vp, be_GetViga(be)) : NULL;
    const struct opciones *oc = dlgp_opc_calc(dlgp);
    ASERTO(e != NULL && t != NULL && oc != NULL);
    if (e == NULL || t == NULL || oc == NULL) {
        suelta_comun(d);
        return FALSO;
    }
    const int32_t div = opedit_divisor(d->portico);
    // Drawing lengths are multiplied by the divisor to reach model metres; the accepted spacing is
    // divided by it again before it is stored.
    double sep = be_GetSeparacion(be) * div;
    uint16_t nc = 0, cc = 0, nr = 0, cr = 0, diam = 0;
    be_GetCercosRamas(be, &nc, &cc, &nr, &cr, &diam);
    const BOOL cim = vp->esCimentacion;
    const double sep_min = opmode_SepMinima(oc);
    double sep_max = opmode_SepMaxima(t, oc->recInf, oc->recInf_cim, cim);
    const double largo = (be_GetXZona(be, BE_X_FIN) - be_GetXZona(be, BE_X_INICIO)) * div;
    // A spacing longer than the zone makes no sense, so a zone 0.20 long lowers a 0.30 limit to
    // 0.20.
    sep_max = std::min(sep_max, largo);
    // The dialog never spaces stirrups below their own diameter.
    const diametro_t *dm = dmater_diametro_acero(e->ind_acero, diam);
    // The catalogue diameter is in millimetres, so 8 becomes 0.008 m. An unknown diameter counts
    // as 0 and leaves the general minimum in force.
    const double sep_real_min = std::max(sep_min, dm != NULL ? dm->diametro_mm / 1000. : 0.);
    // This test has to come before the clamp, which needs a lower bound no greater than the upper
    // one. With a minimum of 0.05 and a zone 0.04 long, the edit stops here.
    if (ES_MAYOR(sep_real_min, sep_max)) {
        // A zone shorter than one spacing: no spacing to offer.
        di_DlogError("%s", 0, opedit_texto(OPMODE_TXT_ZONA_CORTA));
        suelta_comun(d);
        return FALSO;
    }
    // The stored spacing may lie outside the present limits, for instance after the options
    // changed, so it is brought into range before the dialog shows it.
    sep = std::clamp(sep, sep_real_min, sep_max);
    if (!edest_dialogo(&sep, sep_min, sep_max, &nc, &cc, &nr, &cr, &diam, e->indSerieVigas, e->ind_acero, cim,
                       const_cast<struct obra_t *>(dibp_obra(d->portico))))
        return FALSO;
    // The zone is addressed by its identifier, and a refused change returns before the frame is
    // marked as modified.
    if (!est_CambiaSeparacion(d->estribos, be_GetId(be), sep / div, nc, cc, nr, cr, diam)) return FALSO;
    opmode_MarcaCambio(dlgp, FALSO);
    suelta_comun(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- the end drag */

// Column and trimmer modes of the free interval between supports.
static void modos_apoyo(const struct portico *vp, const struct opciones *oc, int16_t *pil, int16_t *bro)
{
    if (vp->esCimentacion) {
        *pil = *bro = OBJ_APOYO_EXTREMO;
    } else {
        *pil = (int16_t)oc->ajuste[0];
        *bro = (int16_t)oc->ajuste[1];
    }
}

// Prepares a drag: the far end of the zone stays fixed, and the grabbed end may move until its own
// zone or a touching neighbour is down to one spacing. With no touching neighbour, the supports,
// the span and the next zone bound it. Example for a left end: zone 1.00 to 2.00 at 0.20,
// neighbour 0.40 to 1.00 at 0.15, gives xmin 0.55 and xmax 1.80, provided the minimum spacing is
// smaller than both.
BOOL opmode_LimitesExtremo(dlg_portico_t *dlgp, opmode_datos_t *o)
{
    opcome_datos_t *d = o != NULL ? &o->datos_comunes : NULL;
    ASERTO(dlgp != NULL && d != NULL && d->portico != NULL && d->estribos != NULL && d->barraest != NULL);
    if (dlgp == NULL || d == NULL || d->portico == NULL || d->estribos == NULL || d->barraest == NULL) return FALSO;
    barraest_t *be = d->barraest;
    const struct opciones *oc = dlgp_opc_calc(dlgp);
    const struct portico *vp = dibp_vig_port(d->portico);
    const double sep_min = opmode_SepMinima(oc);
    const double xo = be_GetXZona(be, BE_X_INICIO), xe = be_GetXZona(be, BE_X_FIN);
    // The least length the zone must keep: one spacing, or the minimum spacing if that is larger,
    // expressed in drawing units.
    const double paso = std::max(be_GetSeparacion(be), sep_min / opedit_divisor(d->portico));
    // Cleared first so that a neighbour from an earlier drag is not moved along with this end.
    d->barraest_ant = NULL;
    // The free interval between supports and the span's ends.
    double libre_izq = -PORT_INFINITO, libre_der = PORT_INFINITO;
    int16_t pil = 0, bro = 0;
    modos_apoyo(vp, oc, &pil, &bro);
    objetos_portico_t *objs = dibp_objetos(d->portico);
    const double x = o->origen ? xo : xe;
    tramo_dib_t *tr = obj_GetTramo(objs, be_GetViga(be));
    // Infinite defaults let the min and max below ignore the span when its drawing is not found.
    double x0 = -PORT_INFINITO, x1 = PORT_INFINITO;
    if (tr != NULL) trn_GetXTramo(tr, &x0, &x1);
    if (o->origen) {
        barraest_t *ant = est_UltimoAntes(d->estribos, xo);
        // Ends that coincide within tolerance count as one shared end; the neighbour is remembered
        // so that both zones are moved together.
        if (ant != NULL && SON_IGUALES(be_GetXZona(ant, BE_X_FIN), xo)) {
            o->xmin = be_GetXZona(ant, BE_X_INICIO) + std::max(be_GetSeparacion(ant), sep_min / opedit_divisor(d->portico));
            d->barraest_ant = ant;
        } else {
            const BOOL hay = obj_LimitesApoyos(objs, x, &libre_izq, &libre_der, pil, bro);
            ASERTO_TEXTO(hay, "obj_LimitesApoyos");
            if (!hay) return FALSO;
            o->xmin = std::max(libre_izq, x0);
            // A neighbour separated by a gap is not moved, so its near end becomes a barrier
            // against overlap.
            if (ant != NULL) o->xmin = std::max(o->xmin, be_GetXZona(ant, BE_X_FIN));
        }
        o->xmax = xe - paso;
        ASERTO(ES_MENOR_IGUAL(o->xmin, xo));
        // The end's present position must lie inside its own range; otherwise the limits
        // contradict the drawing and no drag is started.
        if (!ES_MENOR_IGUAL(o->xmin, xo)) return FALSO;
        o->xorg = xo;
    } else {
        // Mirror of the left-end case: the fixed end is now xo, and the zone searched for lies to
        // the right.
        o->xmin = xo + paso;
        barraest_t *sig = est_PrimeroDespues(d->estribos, xe);
        if (sig != NULL && SON_IGUALES(be_GetXZona(sig, BE_X_INICIO), xe)) {
            o->xmax = be_GetXZona(sig, BE_X_FIN) - std::max(be_GetSeparacion(sig), sep_min / opedit_divisor(d->portico));
            d->barraest_ant = sig;
        } else {
            const BOOL hay = obj_LimitesApoyos(objs, x, &libre_izq, &libre_der, pil, bro);
            ASERTO_TEXTO(hay, "obj_LimitesApoyos");
            if (!hay) return FALSO;
            o->xmax = std::min(libre_der, x1);
            if (sig != NULL) o->xmax = std::min(o->xmax, be_GetXZona(sig, BE_X_INICIO));
        }
        ASERTO(ES_MAYOR_IGUAL(o->xmax, xe));
        if (!ES_MAYOR_IGUAL(o->xmax, xe)) return FALSO;
        o->xorg = xe;
    }
    return CIERTO;
}

// Converts the dragged position into a whole-centimetre length, lets the user correct it, and
// moves the shared end. It relies on xmin, xmax, xorg and barraest_ant from opmode_LimitesExtremo.
// Cancelling the entry or not having moved returns FALSO and keeps the selection.
BOOL opmode_MueveExtremo(dlg_portico_t *dlgp, opmode_datos_t *o, vplan_salida_t *salida)
{
    opcome_datos_t *d = o != NULL ? &o->datos_comunes : NULL;
    ASERTO(dlgp != NULL && d != NULL && o->campo == opmode_EXTREMO_INTERVALO && d->barraest != NULL);
    if (dlgp == NULL || d == NULL || o->campo != opmode_EXTREMO_INTERVALO || d->barraest == NULL) {
        if (o != NULL) suelta(o);
        return FALSO;
    }
    if (SON_IGUALES(o->x_actual, o->xorg)) return FALSO;
    // Puts the two zones in left-to-right order whichever end was grabbed; the side without a
    // touching neighbour is NULL.
    barraest_t *izq = o->origen ? d->barraest_ant : d->barraest;
    barraest_t *der = o->origen ? d->barraest : d->barraest_ant;
    // Across two spans only the zone that shrinks moves its end.
    if (izq != NULL && der != NULL && be_GetViga(izq) != be_GetViga(der)) {
        // Moving left shrinks the left zone, so the right one is let go and keeps its end at its
        // own span; moving right does the opposite. At least one side remains.
        if (o->x_actual < o->xorg)
            der = NULL;
        else
            izq = NULL;
    }
    // x_actual holds the raw cursor position, so the range is applied here.
    const double limite = std::clamp(o->x_actual, o->xmin, o->xmax);
    const double ancho_izq = izq != NULL ? redondea_int((limite - be_GetXZona(izq, BE_X_INICIO)) * 100) : INFINITO_CM;
    const double ancho_der = der != NULL ? redondea_int((be_GetXZona(der, BE_X_FIN) - limite) * 100) : INFINITO_CM;
    // The narrower side is the one dimensioned, and a tie goes to the right. With zones 0 to 1.20
    // and 1.20 to 2.00 dragged to 1.30, the widths are 130 and 70, so the right one is edited.
    const BOOL edita_der = ancho_izq >= ancho_der;
    const double y = est_GetY(d->estribos);
    edv_cota_valor_t c = {};
    double valor = 0;
    if (edita_der) {
        const double fin = be_GetXZona(der, BE_X_FIN);
        c.x1 = limite, c.x2 = fin;
        c.valorInic = ancho_der;
        // Measured back from the fixed right end, the limits swap: the largest abscissa gives the
        // shortest length.
        c.limiteInferior = redondea_int((fin - o->xmax) * 100);
        c.limiteSuperior = redondea_int((fin - o->xmin) * 100);
    } else {
        const double ini = be_GetXZona(izq, BE_X_INICIO);
        c.x1 = ini, c.x2 = limite;
        c.valorInic = ancho_izq;
        c.limiteInferior = redondea_int((o->xmin - ini) * 100);
        c.limiteSuperior = redondea_int((o->xmax - ini) * 100);
    }
    ASERTO(c.valorInic > 0 && c.limiteInferior > 0 && c.limiteSuperior > 0);
    // A width that rounds to zero centimetres cannot be offered as a length, so the drag is
    // abandoned and the selection dropped.
    if (!(c.valorInic > 0 && c.limiteInferior > 0 && c.limiteSuperior > 0)) {
        suelta(o);
        return FALSO;
    }
    c.y1 = c.y2 = y;
    c.dist = 0.05;
    c.lado = 1;
    c.salida = salida;
    c.decimales = 0;
    c.valor_minimo = c.limiteInferior;
    c.valor_maximo = c.limiteSuperior;
    c.resultado = &valor;
    if (edv_EditaValorCota(&c) != 1) return FALSO;
    // The typed length is laid off from the fixed end of the edited zone: 65 typed for a right
    // zone ending at 2.00 puts the shared end at 1.35.
    const double final = edita_der ? be_GetXZona(der, BE_X_FIN) - valor / 100 : be_GetXZona(izq, BE_X_INICIO) + valor / 100;
    // EST_SIN_ID marks the side that must stay as it is.
    est_MueveExtremo(d->estribos, izq != NULL ? be_GetId(izq) : EST_SIN_ID, der != NULL ? be_GetId(der) : EST_SIN_ID,
                     final);
    opmode_MarcaCambio(dlgp, CIERTO);
    suelta(o);
    return CIERTO;
}

/* ---------------------------------------------------------------- the cursor */

static BOOL dentro(const struct limites_t *rec, double x, double y)
{
    return rec != NULL && rec_ClipPunto(rec, x, y) ? CIERTO : FALSO;
}

// The handle square centred on (x, y).
static void coloca_asa(opmode_datos_t *o, double x, double y)
{
    if (o->plg_estirar == NULL) return;
    double cx = 0, cy = 0;
    Plg2D_Centro(o->plg_estirar, &cx, &cy);
    Plg2D_Traslada(o->plg_estirar, x - cx, y - cy);
}

static BOOL en_asa(opmode_datos_t *o, double x, double y)
{
    return o->plg_estirar != NULL && Plg2D_PuntoInterior(o->plg_estirar, x, y, CIERTO);
}

// Tells whether the cursor has left the selection, and with aplicar also drops it. A zone is left
// first and the stirrups object after it.
static BOOL deja(opmode_datos_t *o, double x, double y, BOOL aplicar)
{
    opcome_datos_t *d = &o->datos_comunes;
    if (d->barraest != NULL) {
        const BOOL sigue = o->campo == opmode_INTERVALO ? dentro(be_GetLimites(d->barraest, BE_LIMITES_TEXTOS), x, y)
                                                        : en_asa(o, x, y);
        if (sigue) return FALSO;
        if (!aplicar) return CIERTO;
        d->barraest = NULL;
        o->campo = opmode_NINGUNO;
        o->origen = CIERTO;
        // With the zone gone, the second pass tests the stirrups object too, so one cursor move
        // can leave both levels.
        deja(o, x, y, CIERTO);
        return CIERTO;
    }
    if (d->estribos == NULL || dentro(est_GetLimites(d->estribos, EST_LIMITES_TODO), x, y)) return FALSO;
    if (aplicar) d->estribos = NULL;
    return CIERTO;
}

// The counterpart of deja: takes the stirrups object, then a zone in it. Even a trial run with
// aplicar FALSO shifts the handle, since the end test is made by placing it.
static BOOL entra(opmode_datos_t *o, double x, double y, BOOL aplicar)
{
    opcome_datos_t *d = &o->datos_comunes;
    if (d->estribos == NULL) {
        estribos_t *e = d->portico != NULL ? dibp_estribos(d->portico) : NULL;
        if (e == NULL || !dentro(est_GetLimites(e, EST_LIMITES_TODO), x, y)) return FALSO;
        if (!aplicar) return CIERTO;
        d->estribos = e;
        // Once the object is taken, the second pass looks for a zone at the same point, so one
        // move is enough to reach it.
        entra(o, x, y, CIERTO);
        return CIERTO;
    }
    // A selected zone keeps its hold until deja drops it; returning here also leaves the handle on
    // the grabbed end, where deja tests it.
    if (d->barraest != NULL) return FALSO;
    const double ye = est_GetY(d->estribos);
    // The handle stays where the last test left it: keep it there when nothing is taken.
    for (uint32_t i = 0; i < est_GetNumEstribos(d->estribos); i++) {
        barraest_t *be = est_GetEstribo(d->estribos, i);
        int32_t campo = opmode_NINGUNO;
        BOOL origen = CIERTO;
        // Within a zone the label wins over the ends, and the left end over the right. The first
        // zone in the list that matches is taken, which settles who owns an end shared by two
        // zones.
        if (dentro(be_GetLimites(be, BE_LIMITES_TEXTOS), x, y)) {
            campo = opmode_INTERVALO;
        } else {
            coloca_asa(o, be_GetXZona(be, BE_X_INICIO), ye);
            if (en_asa(o, x, y)) {
                campo = opmode_EXTREMO_INTERVALO;
            } else {
                coloca_asa(o, be_GetXZona(be, BE_X_FIN), ye);
                if (en_asa(o, x, y)) campo = opmode_EXTREMO_INTERVALO, origen = FALSO;
            }
        }
        if (campo == opmode_NINGUNO) continue;
        if (aplicar) {
            d->barraest = be;
            o->campo = campo;
            o->origen = origen;
        }
        return CIERTO;
    }
    return FALSO;
}

punto_t *opmode_Captura(opmode_datos_t *o, const punto_t *punto)
{
    if (o == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // Both tests run dry first. Leaving is then applied before entering, so the cursor can pass
    // straight from one zone to another in a single call.
    if (deja(o, x, y, FALSO) || entra(o, x, y, FALSO)) {
        deja(o, x, y, CIERTO);
        entra(o, x, y, CIERTO);
    }
    opcome_datos_t *d = &o->datos_comunes;
    switch (o->campo) {
    case opmode_INTERVALO: return opcom_punto(be_GetLimites(d->barraest, BE_LIMITES_TEXTOS), punto);
    case opmode_EXTREMO_INTERVALO: {
        const double xe = be_GetXZona(d->barraest, o->origen ? BE_X_INICIO : BE_X_FIN);
        // The handle is centred again on the selected end, and the returned point is that exact
        // end, not the cursor's position within the square.
        coloca_asa(o, xe, est_GetY(d->estribos));
        return p_crea(xe, est_GetY(d->estribos));
    }
    default: return p_copia(punto);
    }
}

/* ---------------------------------------------------------------- receiver callbacks */

static void inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL) return;
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_MOD_EST);
    o->datos_comunes.portico = opcom_portico(o->datos_comunes.dlg);
    suelta(o);
    ASERTO(o->plg_estirar == NULL);
    if (o->plg_estirar != NULL) Plg2D_Libera(o->plg_estirar);
    const opc_portico_t *op = o->datos_comunes.portico != NULL ? dibp_opciones(o->datos_comunes.portico) : NULL;
    // Without options a line separation of 0.0005 is assumed, which gives a half side of 0.0015.
    const double u = 3 * (op != NULL ? op->sep_lineas_ref : 0.0005);
    o->plg_estirar = Plg2D_Crea();
    // The corners follow the outline in order around the origin, so joining consecutive points
    // draws the square and coloca_asa can move it into place.
    Plg2D_AnyadePunto(o->plg_estirar, u, u);
    Plg2D_AnyadePunto(o->plg_estirar, u, -u);
    Plg2D_AnyadePunto(o->plg_estirar, -u, -u);
    Plg2D_AnyadePunto(o->plg_estirar, -u, u);
    dlgp_mensaje(opedit_dialogo(), opedit_texto(OPMODE_TXT_PROMPT));
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL) return 1;
    suelta(o);
    o->datos_comunes.portico = NULL;
    if (o->plg_estirar != NULL) Plg2D_Libera(o->plg_estirar);
    // Cleared so that libera does not free the polygon a second time.
    o->plg_estirar = NULL;
    dlgp_mensaje_defecto(opedit_dialogo());
    return 1;
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    return opmode_Captura(datos_de(datosK), punto);
}

static void resalta_asa(opmode_datos_t *o, vplan_salida_t *salida)
{
    cur_PonCursor(CUR_MANO);
    if (salida == NULL || o->plg_estirar == NULL) return;
    // Exclusive-or drawing lets the same strokes drawn again erase the mark without repainting the
    // elevation; the mode is switched off again afterwards.
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_capa(salida, dlgp_capa_opcion(o->datos_comunes.dlg));
    const uint32_t n = Plg2D_GetNumPuntos(o->plg_estirar);
    for (uint32_t i = 0; i < n; i++) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Plg2D_GetPunto(o->plg_estirar, i, &x1, &y1);
        // The modulus closes the outline: with four points, the last side joins point 3 to point
        // 0.
        Plg2D_GetPunto(o->plg_estirar, (i + 1) % n, &x2, &y2);
        vplan_linea(salida, x1, y1, x2, y2);
    }
    vplan_modo_xor(salida, FALSO);
}

static void dibuja_cursor(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL) return;
    switch (o->campo) {
    case opmode_NINGUNO: cur_PonCursor(CUR_CRUZ); break;
    case opmode_INTERVALO:
        opcom_resalta(o->datos_comunes.dlg, salida, be_GetLimites(o->datos_comunes.barraest, BE_LIMITES_TEXTOS));
        break;
    case opmode_EXTREMO_INTERVALO: resalta_asa(o, salida); break;
    default: ERROR_INTERNO(); break;
    }
}

// The raw position and the displayed one are kept apart. With a range of 1 to 3 and the cursor at
// 3.4, x_actual becomes 3.4 while the marker stands at 3 under the forbidden cursor.
double opmode_Arrastre(opmode_datos_t *o, double x, int16_t *cursor)
{
    o->x_actual = x;
    int16_t c = CUR_EO;
    if (ES_MENOR(x, o->xmin)) {
        x = o->xmin;
        c = CUR_PROHIBIDO;
    } else if (ES_MAYOR(x, o->xmax)) {
        x = o->xmax;
        c = CUR_PROHIBIDO;
    }
    if (cursor != NULL) *cursor = c;
    return x;
}

static void dibuja_arrastre(void *, void *datosK, vplan_salida_t *salida, const punto_t *, const punto_t *punto,
                            int16_t)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL || punto == NULL || o->datos_comunes.estribos == NULL) return;
    int16_t cursor = CUR_EO;
    // Done before the output check, so the position and the cursor shape are updated even when
    // there is nothing to draw on.
    const double x = opmode_Arrastre(o, p_x(punto), &cursor);
    cur_PonCursor(cursor);
    if (salida == NULL) return;
    const opc_portico_t *op = dibp_opciones(o->datos_comunes.portico);
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_capa(salida, dlgp_capa_opcion(o->datos_comunes.dlg));
    vplan_circulo(salida, x, est_GetY(o->datos_comunes.estribos), op != NULL ? op->sep_lineas_ref : 0.0005);
    vplan_modo_xor(salida, FALSO);
}

// While an end is dragged the receiver captures nothing: the cursor goes free.
static void sin_captura(rcpOpc *rcp)
{
    if (rcp != NULL && rcp->capturar) rcpopc_DesactivaCaptura(rcp);
}

// Undoes sin_captura; both ways out of a drag, the second click and the escape, call it so that
// picking works again.
static void con_captura(rcpOpc *rcp)
{
    if (rcp != NULL && !rcp->capturar) rcpopc_ActivaCaptura(rcp);
}

// Acts on what the last capture selected, not on the clicked point. It returns 1 just when a drag
// begins, with its limits already set; a finished dialog edit needs no second point and returns 0.
static int16_t primer_punto(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL) return 0;
    switch (o->campo) {
    case opmode_NINGUNO: return 0;
    case opmode_INTERVALO:
        if (opmode_ModificaIntervalo(o->datos_comunes.dlg, &o->datos_comunes, salida)) {
            // A successful edit clears the common record alone, so the option's own fields are
            // reset here to agree with it.
            o->campo = opmode_NINGUNO;
            o->origen = CIERTO;
        }
        return 0;
    case opmode_EXTREMO_INTERVALO:
        if (!opmode_LimitesExtremo(o->datos_comunes.dlg, o)) {
            suelta(o);
            return 0;
        }
        // Starting from the original position means that a drag without movement counts as no
        // change.
        o->x_actual = o->xorg;
        dlgp_mensaje(opedit_dialogo(), opedit_texto(OPMODE_TXT_ARRASTRE));
        sin_captura(rcp);
        return 1;
    default: ERROR_INTERNO(); return 0;
    }
}

static int16_t segundo_punto(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *punto)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o == NULL) return 1;
    // The clicked point replaces the last drag position; without one, the position from the drag
    // drawing stands.
    if (punto != NULL) o->x_actual = p_x(punto);
    opmode_MueveExtremo(o->datos_comunes.dlg, o, salida);
    // Capture and the prompt are restored whether the end was moved, the length entry was
    // cancelled or nothing changed.
    con_captura(rcp);
    dlgp_mensaje(opedit_dialogo(), opedit_texto(OPMODE_TXT_PROMPT));
    return 1;
}

// Escape before any drag: the selection goes, and capture needs no restoring because it was not
// switched off.
static int16_t escape(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o != NULL) suelta(o);
    return 0;
}

// Escape during a drag: the model has not been touched yet, so dropping the selection is enough to
// cancel.
static int16_t escape_arrastre(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opmode_datos_t *o = datos_de(datosK);
    if (o != NULL) {
        suelta(o);
        con_captura(rcp);
        dlgp_mensaje(opedit_dialogo(), opedit_texto(OPMODE_TXT_PROMPT));
    }
    return 1;
}

// The handle is freed before opcom_libera_datos, because the pointer to it lives inside the record
// handed over there. It covers a handle that fin has not already released.
static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    opmode_datos_t *o = datos_de(*datos);
    if (o != NULL && o->plg_estirar != NULL) Plg2D_Libera(o->plg_estirar);
    if (o != NULL) o->plg_estirar = NULL;
    opcom_libera_datos(datos, OPMODE_TIPO);
}

rcpOpc *opmode_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    // Zeroed memory already means no selection, no frame and no handle; origen is the field that
    // needs a nonzero start.
    opmode_datos_t *o = (opmode_datos_t *)mem_calloc(1, sizeof *o);
    o->datos_comunes.dlg = dlgp;
    o->origen = CIERTO;
    // The record is wrapped with its type tag, the same tag datos_de asks for when each callback
    // unwraps it.
    return rcplinea_Crear(identificador, dgen_crea(o, OPMODE_TIPO), inicio, fin, captura, primer_punto,
                          segundo_punto, dibuja_cursor, dibuja_arrastre, escape, escape_arrastre, libera);
}
