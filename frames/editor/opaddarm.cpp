// opaddarm.cpp - the add-bars option of the frame editor (opaddarm.h).
#include "opaddarm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "barra.h"
#include "convers.h"
#include "cursores.h"
#include "datmater.h"
#include "dcpcapa.h"
#include "dgarmdef.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_restri.h"
#include "portico.h"
#include "punto.h"
#include "rcplinea.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "viggeo.h"
#include "vigopc.h"
#include "vigserie.h"
#include "vigtramo.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Adds a group of equal bars to a frame from two clicks. The first click goes through
// primer_punto, which picks the kind of bar and the range its ends may take. While the mouse
// moves, dibuja_barra draws the band, and the second click makes opadda_CreaBarra build the bar
// and register it. Band and bar both take their extent from opadda_ExtremosBarra, so they share
// the same clamping and snapping rules. The state between clicks lives in one opadda_datos_t,
// where tipo 0 means that no kind has been chosen yet.
#define MODULO_FUENTE "opaddarm (PORTICO)"

// Numbers of texts in DLGP_CATALOGO. Some texts are used as formats, so their conversions must
// match the arguments at the call: 80 gets two doubles, 86, 112 and 137 an unsigned, 148 a string.
#define TXT_PROMPT 51
#define TXT_RECHAZADO 74
#define TXT_PATA_FUERA 132
#define TXT_NO_ENTRA 133
#define TXT_CORTA 137
#define TXT_FUERA 149
#define TXT_GRAMPO_LARGO 80
#define TXT_PIEL_OCUPADA 86
#define TXT_PIEL_SIN_EJE 112
#define TXT_CAMBIA_NIVEL 148
#define TXT_GRAMPO_SIN_LIMITE 163
#define CURSOR_DENTRO 20
#define CURSOR_TOPE 21
#define CAPA_LINEAS_BARRA 6   // the drawing options' layer of the bar lines
#define CERCA 0.1   // a click this close to a level-change limit snaps onto it
// Rounding step, in metres, for the ends of a bar and for the legs and width of a clip.
#define PRECISION 0.0005

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }
// Rounds instead of truncating, because 0.29 * 100 gives 28.999... in binary and a plain cast
// would store 28.
static int32_t cm(double m) { return (int32_t)std::lround(m * 100); }
static BOOL cerca(double a, double b) { return std::fabs(a - b) <= CERCA + PORT_TOL; }

/* ---------------------------------------------------------------- kind and limits */

void opadda_TipoBarra(double y, double ymin, double ymax, BOOL cimentacion, BOOL negativos_por_defecto,
                      int32_t *tipo, int32_t *tipo_extendido)
{
    ASERTO(tipo != NULL && tipo_extendido != NULL);
    if (tipo == NULL || tipo_extendido == NULL) return;
    *tipo_extendido = 0;
    // The face opposite the main bottom bars gets negative bars, or assembly bars with extended
    // kind 1 when negatives are not placed by default. A foundation swaps the faces: with levels 0
    // to 0.5, a click at 0.7 gives BARRA_POS there, and the upper kind in an ordinary frame.
    const int32_t superior = negativos_por_defecto ? BARRA_NEG : BARRA_MONTAJE;
    const int32_t ext_superior = negativos_por_defecto ? 0 : 1;
    // A click within PORT_TOL of either level still counts as inside the beam and gives a web bar.
    if (y > ymax + PORT_TOL) {
        *tipo = cimentacion ? BARRA_POS : superior;
        if (!cimentacion) *tipo_extendido = ext_superior;
    } else if (y >= ymin - PORT_TOL) {
        *tipo = BARRA_ALMA;
        *tipo_extendido = vig_PIEL_NORMAL;
    } else {
        *tipo = cimentacion ? superior : BARRA_POS;
        if (cimentacion) *tipo_extendido = ext_superior;
    }
}

// Kinds that may not run past a level-change limit or start outside the frame. BARRA_NEG is the
// one this option creates that is free of both rules.
static BOOL restringida(int32_t tipo) { return tipo == BARRA_POS || tipo == BARRA_MONTAJE || tipo == BARRA_ALMA; }

BOOL opadda_LimitesPrimerPunto(opadda_datos_t *o, double x, BOOL pata_org, BOOL pata_ext, double long_pata_org,
                               double long_pata_ext, double d_max)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return FALSO;
    // Both intervals must already be set and not empty; primer_punto fills them just before
    // calling.
    const BOOL orden = o->xDesnivelIzq < o->xDesnivelDer && o->xorg_portico < o->xext_portico;
    ASERTO_TEXTO(orden, "xDesnivelIzq < xDesnivelDer && xorg_portico < xext_portico");
    if (!orden) return FALSO;
    // Snapping: onto the nearer limit, the left one on a tie.
    const BOOL izq = cerca(x, o->xDesnivelIzq), der = cerca(x, o->xDesnivelDer);
    o->en_limite_org = o->en_limite_ext = FALSO;
    o->xorg = x;
    // With limits at 3.00 and 3.12, a click at 3.07 is near both; the distances are 0.07 and 0.05,
    // so it goes to 3.12. At most one of the two flags is set.
    if (izq && (!der || std::fabs(x - o->xDesnivelIzq) <= std::fabs(x - o->xDesnivelDer))) {
        o->xorg = o->xDesnivelIzq;
        o->en_limite_org = CIERTO;
    } else if (der) {
        o->xorg = o->xDesnivelDer;
        o->en_limite_ext = CIERTO;
    }
    // What is left for the straight part once the hooks are paid for. A snapped end is charged its
    // hook even if the default has none, since opadda_ExtremosBarra may add one there. With a
    // maximum of 12 m and two hooks of 0.20, d is 11.60.
    double d = d_max;
    if (pata_org || o->en_limite_org) d -= long_pata_org;
    if (pata_ext || o->en_limite_ext) d -= long_pata_ext;
    ASERTO_TEXTO(d > 0, "d > 0");
    if (d <= 0) return FALSO;
    const BOOL tipo_restringido = restringida(o->tipo);
    BOOL rechazado = FALSO;
    // The second click may fall on either side of the first, so d is allowed both ways. A start
    // hook or a restricted kind also stops the range at the left level change; a negative bar
    // without that hook may cross it.
    if (o->xorg >= o->xorg_portico - PORT_TOL) {
        o->xmin = o->xorg - d;
        if (pata_org || tipo_restringido) o->xmin = std::max(o->xmin, o->xDesnivelIzq);
    } else {
        // A start to the left of the frame can only grow to the right. It is refused if a start
        // hook would hang outside or if the kind has to stay within the frame.
        o->xmin = o->xorg;
        if (pata_org) di_DlogError("%s", 0, texto(TXT_PATA_FUERA));
        if (tipo_restringido) di_DlogError("%s", 0, texto(TXT_FUERA));
        rechazado = rechazado || pata_org || tipo_restringido;
    }
    // Mirror case: a first point beyond the frame's end can only grow to the left, and here it is
    // the end hook that counts.
    if (o->xorg > o->xext_portico + PORT_TOL) {
        o->xmax = o->xorg;
        if (pata_ext) di_DlogError("%s", 0, texto(TXT_PATA_FUERA));
        if (tipo_restringido) di_DlogError("%s", 0, texto(TXT_FUERA));
        rechazado = rechazado || pata_ext || tipo_restringido;
    } else {
        o->xmax = o->xorg + d;
        if (pata_ext || tipo_restringido) o->xmax = std::min(o->xmax, o->xDesnivelDer);
    }
    if (rechazado) {
        dlgp_mensaje(o->dialogo, texto(TXT_RECHAZADO));
        return FALSO;
    }
    // The bar starts with no length, until the mouse or the second click moves xext.
    o->xext = o->xorg;
    return CIERTO;
}

BOOL opadda_ExtremosBarra(const opadda_datos_t *o, BOOL pata_org, BOOL pata_ext, double long_pata_org,
                          double long_pata_ext, double d_max, opadda_extremos_t *e)
{
    ASERTO(o != NULL && e != NULL);
    if (o == NULL || e == NULL) return FALSO;
    *e = {};
    // The clicks may come in either order, so the ends are sorted here. The record o is only read,
    // which lets the band call this at each movement without changing the first point.
    e->org = prec_redondea(std::min(o->xorg, o->xext), PRECISION);
    e->ext = prec_redondea(std::max(o->xorg, o->xext), PRECISION);
    BOOL dentro = CIERTO;
    // Clamping comes after rounding, so an end that was moved sits exactly on the limit. The
    // result is still usable: FALSO only tells the caller that the requested end was out of range.
    if (e->org < o->xmin - PORT_TOL) e->org = o->xmin, dentro = FALSO;
    if (e->ext > o->xmax + PORT_TOL) e->ext = o->xmax, dentro = FALSO;
    // An end within reach of its limit goes onto it and gets its hook; solo:
    // the hook comes from that placement only.
    auto en_limite = [](double &x, double limite, BOOL alcanza, BOOL pata, double largo, double &hook, BOOL &en,
                        BOOL &solo) {
        solo = FALSO;
        if (cerca(x, limite) && alcanza) {
            x = limite;
            hook = largo;
            en = CIERTO;
            solo = !pata;
        } else
            hook = pata ? largo : 0;
    };
    BOOL solo_org = FALSO, solo_ext = FALSO;
    // Being near the limit is not enough: the range must reach it. If the maximum length leaves
    // xmin at 3.05 and the level change is at 3.00, an end at 3.08 stays there, because moving it
    // would use length the bar does not have.
    en_limite(e->org, o->xDesnivelIzq, o->xmin <= o->xDesnivelIzq + PORT_TOL, pata_org, long_pata_org, e->pata_org,
              e->org_en_limite, solo_org);
    en_limite(e->ext, o->xDesnivelDer, o->xmax >= o->xDesnivelDer - PORT_TOL, pata_ext, long_pata_ext, e->pata_ext,
              e->ext_en_limite, solo_ext);
    // Counts the default hooks only. Those that come from snapping are added below, one by one,
    // while they fit.
    double total = e->ext - e->org + (pata_org ? long_pata_org : 0) + (pata_ext ? long_pata_ext : 0);
    ASERTO_TEXTO(total <= d_max + PORT_TOL, "longitud <= LongMaxBarras");
    // The start hook has priority over the end one. With 11.70 m of straight bar, a maximum of 12
    // and two snapped hooks of 0.20, the first brings the total to 11.90 and stays; the second
    // would make 12.10 and is dropped. The end keeps its en_limite flag even without its hook.
    if (solo_org) {
        if (total + e->pata_org <= d_max + PORT_TOL)
            total += e->pata_org;
        else
            e->pata_org = 0;
    }
    if (solo_ext) {
        if (total + e->pata_ext <= d_max + PORT_TOL)
            total += e->pata_ext;
        else
            e->pata_ext = 0;
    }
    return dentro;
}

/* ---------------------------------------------------------------- the bar */

struct barra *opadda_BarraOrdinaria(const opadda_extremos_t *e, int32_t tipo, int32_t tipo_extendido,
                                    uint16_t numero, uint16_t ind_diam, uint16_t ind_acero, uint16_t serie,
                                    uint16_t viga, double x0, BOOL cimentacion)
{
    ASERTO(e != NULL && numero > 0);
    // A count of zero would wrap numero - 1 round to 65535 displacements.
    if (e == NULL || numero == 0) return NULL;
    BOOL vertical = FALSO, arriba = FALSO;
    // The kind and the foundation flag decide whether the hooks turn up or down; s carries that
    // sign into the height of the hook points.
    vig_direccion_pata(tipo, cimentacion, &vertical, &arriba);
    const double s = arriba ? 1 : -1;
    std::vector<struct punto> p;
    if (e->pata_org > PORT_TOL) p.push_back({viga, {e->org - x0, 0, s * e->pata_org}, 0});
    // Index of the point where the straight part begins: 1 when a start hook has put a point
    // before it, otherwise 0.
    const uint16_t larga = (uint16_t)p.size();
    // Points are relative to the span's origin, while the bar also receives the frame abscissas
    // e->org and e->ext. With x0 = 1, a bar from 2 to 5 has its straight points at 1 and 4.
    p.push_back({viga, {e->org - x0, 0, 0}, 0});
    p.push_back({viga, {e->ext - x0, 0, 0}, 0});
    if (e->pata_ext > PORT_TOL) p.push_back({viga, {e->ext - x0, 0, s * e->pata_ext}, 0});
    std::vector<const struct punto *> pp;
    // The addresses are taken only once p is complete, since a later push_back could move its
    // elements and leave them dangling.
    for (const struct punto &q : p) pp.push_back(&q);
    struct desplaz *d = vig_crea_despl_iguales((uint16_t)(numero - 1), 0, 0, 0);
    struct barra *b = vig_crea_barra(tipo, tipo_extendido, numero, d, ind_diam, ind_acero, serie, e->org_en_limite,
                                     e->ext_en_limite, 1, e->org, e->ext, 0, 0, larga, (uint16_t)pp.size(),
                                     pp.data(), FALSO, CIERTO, FALSO);
    // The displacement array and its header are separate blocks, both released here once the bar
    // has been made.
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
    return b;
}

static const struct opciones *opciones_de(const opadda_datos_t *o)
{
    return o->dlgp != NULL ? o->dlgp->opc_calc : NULL;
}

// The default table brought in line for the series; FALSO without a frame.
static BOOL tabla_defecto(opadda_datos_t *o, uint16_t serie)
{
    const struct opciones *oc = opciones_de(o);
    const struct portico *p = o->dlgp != NULL ? o->dlgp->vig_port : NULL;
    if (oc == NULL || p == NULL) return FALSO;
    // The table works in whole centimetres, so 12 m becomes 1200. The minimum spacing is kept at 1
    // or more, so that a small option value does not round to zero.
    const uint16_t maximo = (uint16_t)cm(oc->LongMaxBarras);
    const uint16_t sep_min = (uint16_t)std::max(1, cm(oc->sepVerMin));
    // Created on first use and then kept for the life of the option; later calls adjust the same
    // table to the series, foundation flag and options now in force.
    if (o->armados_defecto == NULL)
        o->armados_defecto = armdef_crea(o->dlgp->obra, serie, p->esCimentacion, oc->indHormigon,
                                         oc->indHormigon_cim, oc->acciones_dinamicas, maximo, sep_min);
    else
        armdef_ajusta(o->armados_defecto, o->dlgp->obra, serie, p->esCimentacion, oc->indHormigon,
                      oc->indHormigon_cim, oc->acciones_dinamicas, maximo, sep_min, maximo);
    return o->armados_defecto != NULL;
}

// The default record of the bar's kind, brought in line for the series.
static armado_defecto_t *defecto(opadda_datos_t *o, uint16_t serie)
{
    // tipo 0 means that no first click has chosen a kind, so there is no record to look up.
    if (!tabla_defecto(o, serie) || o->tipo == 0) return NULL;
    return armdef_entrada(o->armados_defecto, armdef_indice_tipo(o->tipo, o->tipo_extendido));
}

// The points of a clip standing at the end it hangs from, its legs along
// the frame (opadda_PuntosGrampo); FALSO when the span's web cannot hold it.
BOOL opadda_PuntosGrampo(const struct portico *p, uint16_t viga, double org, double ext, double w, double diam,
                         BOOL desde_org, uint16_t separacion_inf_cm, struct punto puntos[4])
{
    ASERTO(p != NULL && viga < p->numVigas);
    if (p == NULL || viga >= p->numVigas) return FALSO;
    double ancho = 0, canto = 0, ai = 0, ad = 0, ha = 0, en = 0;
    vig_datos_seccion_tramo(&p->tramo[viga], &ancho, &canto, &ai, &ad, &ha, &en);
    // The web must be as wide as the clip, and deeper than the distance kept from its bottom.
    const BOOL cabe = ancho >= w - PORT_TOL && canto > separacion_inf_cm / 100.0 + PORT_TOL;
    ASERTO_TEXTO(cabe, "ancho >= w && canto > separacion_inf");
    if (!cabe) return FALSO;
    double x0 = 0;
    vig_origen_tramo(p, viga, &x0, NULL, NULL);
    // The cross piece stands half a diameter inside the end it hangs from. For a clip from 2 to 5
    // with x0 = 2 and a 12 mm bar, pie is 0.006 from the origin end and 2.994 from the other.
    const double pie = desde_org ? org - x0 + diam / 2 : ext - x0 - diam / 2;
    const double sentido = desde_org ? 1 : -1;
    const double pierna = prec_redondea(ext - org, PRECISION);
    // The legs run from pie towards the opposite end. The height is negative, measured down from
    // the top: a depth of 0.60 with 5 cm kept below gives -0.55.
    const double fin = pie + sentido * pierna, dz = separacion_inf_cm / 100.0 - canto;
    // The order traces a U: along one leg to pie, across the web, and back along the other leg.
    // Points 1 and 2 are therefore the cross piece.
    const double dl[4] = {fin, pie, pie, fin}, dt[4] = {w / 2, w / 2, -w / 2, -w / 2};
    for (int k = 0; k < 4; k++) puntos[k] = {viga, {dl[k], dt[k], dz}, 0};
    return CIERTO;
}

// The web bar over the extent in span viga: a normal skin bar, straight, or
// a clip hanging from the end placed on its limit; NULL when refused.
static struct barra *barra_alma(const opadda_datos_t *o, const opadda_extremos_t *e, const armado_defecto_t *a,
                                int32_t ext, BOOL desde_org, uint16_t viga, uint16_t acero, uint16_t serie)
{
    struct portico *p = o->dlgp->vig_port;
    const struct opciones *oc = o->dlgp->opc_calc;
    const BOOL cim = p->esCimentacion;
    const double recLat = cim ? oc->recLat_cim : oc->recLat;
    double x0 = 0;
    vig_origen_tramo(p, viga, &x0, NULL, NULL);
    if (ext == vig_PIEL_NORMAL) {
        // Works on a copy with the hooks removed, because a normal skin bar is straight even when
        // an end snapped onto a limit; the caller's extent stays as it was.
        opadda_extremos_t recta = *e;
        recta.pata_org = recta.pata_ext = 0;
        return opadda_BarraOrdinaria(&recta, BARRA_ALMA, vig_PIEL_NORMAL, a->numero, a->indDiam, acero, serie, viga,
                                     x0, cim);
    }
    if (ext != vig_PIEL_GRAMPO) {
        ERROR_INTERNO();
        return NULL;
    }
    // The end the clip hangs from must have snapped onto its level-change limit; the other end may
    // be anywhere.
    if (!(desde_org ? e->org_en_limite : e->ext_en_limite)) {
        di_DlogError("%s", 0, texto(TXT_GRAMPO_SIN_LIMITE));
        return NULL;
    }
    const diametro_t *dm = dmater_diametro_acero(acero, a->indDiam);
    const double diam = dm != NULL ? dm->diametro_mm / 1000 : 0;
    double ancho = 0, canto = 0, ai = 0, ad = 0, ha = 0, en = 0;
    vig_datos_seccion_tramo(&p->tramo[viga], &ancho, &canto, &ai, &ad, &ha, &en);
    double est_min = 0, est_max = 0;
    vig_diametros_estribos_viga(p, viga, &est_min, &est_max);
    // Width between the axes of the two legs: cover and the largest stirrup come off both sides,
    // then one bar diameter. A web of 0.30 with cover 0.03, stirrup 0.008 and bar 0.012 gives
    // 0.212.
    const double w = prec_redondea(ancho - 2 * (recLat + est_max) - diam, PRECISION);
    const double pierna = prec_redondea(e->ext - e->org, PRECISION);
    // The developed length is two legs and the cross piece: with legs of 3 m and a width of 0.212
    // it is 6.212 m. opadda_ExtremosBarra limited one leg only, so the check is needed here.
    if (2 * pierna + w > oc->LongMaxBarras + PORT_TOL) {
        di_DlogError(texto(TXT_GRAMPO_LARGO), 0, 2 * pierna + w, oc->LongMaxBarras);
        return NULL;
    }
    struct punto q[4];
    // USHRT_MAX in this field, and in separacion_cm below, is taken as no value and becomes 0.
    const uint16_t sep_inf = a->separacion_inf_cm != USHRT_MAX ? a->separacion_inf_cm : 0;
    if (!opadda_PuntosGrampo(p, viga, e->org, e->ext, w, diam, desde_org, sep_inf, q)) return NULL;
    const struct punto *pp[4] = {&q[0], &q[1], &q[2], &q[3]};
    const double sep = a->separacion_cm != USHRT_MAX ? a->separacion_cm / 100.0 : 0;
    struct desplaz *d = vig_crea_despl_iguales((uint16_t)(a->numero - 1), 0, 0, sep);
    struct barra *b = vig_crea_barra(BARRA_ALMA, vig_PIEL_GRAMPO, a->numero, d, a->indDiam, acero, serie,
                                     e->org_en_limite, e->ext_en_limite, 1, e->org, e->ext, 0, 0, 1, 4, pp, FALSO,
                                     CIERTO, FALSO);
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
    return b;
}

// The new bar's object joins the schedule of its position, which is laid
// out again with the reinforcement object and the elevation's bands.
static void anyade_objeto(opadda_datos_t *o, struct barra *b)
{
    // The elevation's reinforcement object is preferred; armado_fijo serves when there is no
    // drawing or no way to ask it.
    const dlgp_alzado_t *alz = dlgp_alzado();
    struct dib_portico_t *dib = o->dlgp != NULL ? dlgp_portico(o->dlgp) : NULL;
    armado_portico_t *arm = dib != NULL && alz != NULL && alz->armado != NULL ? alz->armado(dib) : o->armado_fijo;
    if (arm == NULL) return;   // no elevation: the frame record alone
    const opc_portico_t *opc = arm_GetOpciones(arm);
    const struct portico *p = arm_GetPortico(arm);
    despiece_t *desp = arm_GetDespiece(arm, arm_PosicionBarra(b->tipo, arm_EsCimentacion(arm)));
    if (opc == NULL || p == NULL || desp == NULL) return;
    barra_dib_t *ba = ba_Crear(b, opc->div_escala, arm_GetTablaVigas(arm), p->numVigas);
    if (ba == NULL) return;
    // The order matters: the bar must be in its schedule before that is laid out, and the
    // reinforcement object and the elevation's bands are placed after it. The early returns above
    // leave the bar in the frame without an object.
    desp_AnyadeBarra(desp, ba);
    desp_Coloca(desp);
    arm_Coloca(arm);
    if (dib != NULL && alz->recoloca != NULL) alz->recoloca(dib);
}

BOOL opadda_CreaBarra(opadda_datos_t *o)
{
    ASERTO(o != NULL && o->dlgp != NULL && o->dlgp->vig_port != NULL);
    if (o == NULL || o->dlgp == NULL || o->dlgp->vig_port == NULL || o->dlgp->opc_calc == NULL) return FALSO;
    struct portico *p = o->dlgp->vig_port;
    const struct opciones *oc = o->dlgp->opc_calc;
    const BOOL cim = p->esCimentacion;
    // The defaults as they stand, for the extent.
    armado_defecto_t *a = defecto(o, 0);
    // First of two passes. The holding span depends on the extent, and the right defaults depend
    // on the span's series, so this pass uses series 0 just to find the span.
    if (a == NULL) return FALSO;
    opadda_extremos_t e;
    // The result is ignored on purpose of the rule that a clamped bar is still accepted, at its
    // clamped length.
    opadda_ExtremosBarra(o, a->pata_org != 0, a->pata_ext != 0, a->long_pata_org_cm / 100.0,
                         a->long_pata_ext_cm / 100.0, oc->LongMaxBarras, &e);
    // The bar must overlap the frame by more than the tolerance. On a frame from 0 to 10, one from
    // 10 to 12 is refused, while a negative bar from 9 to 12 goes on.
    if (e.ext <= o->xorg_portico + PORT_TOL || e.org >= o->xext_portico - PORT_TOL) {
        di_DlogError("%s", 0, texto(TXT_NO_ENTRA));
        return FALSO;
    }
    // The holding span, and its series' defaults and steel.
    // (a probe of the extent; a normal skin bar comes in pairs)
    struct barra *b = opadda_BarraOrdinaria(&e, o->tipo, o->tipo_extendido, o->tipo == BARRA_ALMA ? 2 : 1, 0, 0, 0,
                                            0, 0, cim);
    if (b == NULL) return FALSO;
    const double recLat = cim ? oc->recLat_cim : oc->recLat;
    // The probe bar is needed for this query alone; it never enters the frame and is released
    // straight after.
    uint16_t viga = vig_viga_defecto_barra(p, b, recLat);
    vig_libera_barra(b);
    // An index outside the spans falls back to series 0.
    const uint16_t serie = viga < p->numVigas ? p->tramo[viga].indSerieViga : 0;
    // Bringing the table in line with the new series can change the hooks, so both the record and
    // the extent are worked out again.
    a = defecto(o, serie);
    if (a == NULL || a->numero == 0) return FALSO;
    opadda_ExtremosBarra(o, a->pata_org != 0, a->pata_ext != 0, a->long_pata_org_cm / 100.0,
                         a->long_pata_ext_cm / 100.0, oc->LongMaxBarras, &e);
    const uint16_t acero = vig_acero_tipo_barra(o->dlgp->obra, serie, cim, o->tipo);
    uint8_t ancl = 0, long_min = 0;
    vig_anclaje_minimo(o->tipo, acero, a->indDiam, oc->indHormigon, oc->indHormigon_cim, oc->acciones_dinamicas, cim,
                       &ancl, &long_min);
    // Compares the straight part only, without hooks, in whole centimetres: with a minimum of 15,
    // a bar of 0.14 m is refused.
    if (cm(e.ext - e.org) < long_min) {
        di_DlogError(texto(TXT_CORTA), 0, (unsigned)long_min);
        return FALSO;
    }
    // Bottom, assembly and web bars keep their face at one level.
    if (restringida(o->tipo)) {
        BOOL sup = FALSO, inf = FALSO;
        vig_caras_tipo_barra(o->tipo, cim, &sup, &inf);
        uint16_t primero = 0, ultimo = 0;
        // The extent is cut to the frame before asking which spans it covers, and all of them must
        // share the level of the face this kind of bar lies on.
        vig_tramos_intervalo_margen(p, recLat, std::max(e.org, o->xorg_portico), std::min(e.ext, o->xext_portico),
                                    viga, &primero, &ultimo);
        if (!vig_mismo_nivel_tramos(p, primero, ultimo, sup)) {
            const char *nombre = vig_texto_tipo_barra(o->tipo, o->tipo_extendido);
            di_DlogError(texto(TXT_CAMBIA_NIVEL), 0, nombre != NULL ? nombre : "");
            return FALSO;
        }
    }
    if (o->tipo == BARRA_ALMA) {
        uint16_t primero = 0, ultimo = 0, propio = viga;
        vig_tramos_intervalo(p, e.org, e.ext, &primero, &ultimo);
        int32_t ext = vig_PIEL_NORMAL;
        BOOL desde_org = FALSO;
        // The extent decides between a normal skin bar and a clip, the span it belongs to and the
        // end it hangs from; the kind guessed at the first click is replaced.
        if (!rst_TipoPiel(p, e.org, e.ext, primero, ultimo, recLat, &propio, &ext, &desde_org)) {
            di_DlogError(texto(TXT_PIEL_SIN_EJE), 0, (unsigned)(viga + 1));
            return FALSO;
        }
        if (!rst_PielLibre(p, propio, ext, desde_org, recLat)) {
            di_DlogError(texto(TXT_PIEL_OCUPADA), 0, (unsigned)(propio + 1));
            return FALSO;
        }
        viga = propio;
        // Must be set before defecto, which picks the record by the extended kind: a clip and a
        // normal skin bar have their own defaults.
        o->tipo_extendido = ext;
        a = defecto(o, p->tramo[viga].indSerieViga);
        if (a == NULL || a->numero == 0) return FALSO;
        b = barra_alma(o, &e, a, ext, desde_org, viga, acero, p->tramo[viga].indSerieViga);
    } else {
        double x0 = 0;
        vig_origen_tramo(p, viga, &x0, NULL, NULL);
        b = opadda_BarraOrdinaria(&e, o->tipo, o->tipo_extendido, a->numero, a->indDiam, acero, serie, viga, x0,
                                  cim);
    }
    if (b == NULL) return FALSO;
    if (p->barras == NULL) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    // All refusals come before this point, so a rejected bar leaves the frame's list untouched.
    // From here on the bar belongs to the frame and the steps below only update what depends on
    // it.
    arr_AnyadirPuntero(p->barras, b);
    vig_marca_tramos_barra(p, b);
    anyade_objeto(o, b);
    dlgp_marca_guardar(o->dialogo, o->dlgp);
    dlgp_marca_calcular(o->dialogo, o->dlgp);
    dlgp_redibuja(o->dialogo);
    return CIERTO;
}

void opadda_DibujaBarra(opadda_datos_t *o, vplan_salida_t *salida, double x)
{
    if (o == NULL || o->dlgp == NULL || o->dlgp->vig_port == NULL || o->dlgp->opc_calc == NULL) return;
    o->xext = x;
    // Reads the table as it stands instead of calling defecto, so moving the mouse does not adjust
    // it again. Without a table or a chosen kind nothing is drawn.
    armado_defecto_t *a = o->armados_defecto != NULL && o->tipo != 0
                              ? armdef_entrada(o->armados_defecto, armdef_indice_tipo(o->tipo, o->tipo_extendido))
                              : NULL;
    if (a == NULL) return;
    opadda_extremos_t e;
    const BOOL dentro = opadda_ExtremosBarra(o, a->pata_org != 0, a->pata_ext != 0, a->long_pata_org_cm / 100.0,
                                             a->long_pata_ext_cm / 100.0, o->dlgp->opc_calc->LongMaxBarras, &e);
    // The cursor is updated even when there is no output to draw on.
    cur_PonCursor(dentro ? CURSOR_DENTRO : CURSOR_TOPE);
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(o->tipo, o->dlgp->vig_port->esCimentacion, &sup, &inf);
    // Hooks point into the beam: down from the top face, up from the bottom one. A kind that lies
    // on both faces gives 0 and shows no hooks.
    const double sentido = sup && inf ? 0 : sup ? -1 : 1;
    if (salida == NULL) return;
    // In XOR mode, drawing the same lines a second time erases them, so a repeated call with the
    // same x and state removes the band. The mode is switched off again at the end for whatever is
    // drawn next.
    vplan_modo_xor(salida, CIERTO);
    const opc_portico_t *opc = o->dlgp->opciones_dibujo;
    if (opc != NULL) dcpcapa_activa_capa(salida, const_cast<opcCapa_t *>(&opc->capas[CAPA_LINEAS_BARRA]));
    if (sentido != 0 && e.pata_org > PORT_TOL) vplan_linea(salida, e.org, o->y, e.org, o->y + sentido * e.pata_org);
    if (sentido != 0 && e.pata_ext > PORT_TOL) vplan_linea(salida, e.ext, o->y, e.ext, o->y + sentido * e.pata_ext);
    vplan_linea_horizontal(salida, e.org, o->y, e.ext);
    vplan_modo_xor(salida, FALSO);
}

/* ---------------------------------------------------------------- the receiver */

static opadda_datos_t *datos_de(void *datos)
{
    // Each callback receives the generic wrapper; the type tag given here must be the one
    // opadda_Crear used.
    dgen_t *g = (dgen_t *)datos;
    return g != NULL ? (opadda_datos_t *)dgen_datos(g, TIPO_OPADDA) : NULL;
}

// Forgets the bar in progress but keeps the default table, the dialog and the frame, so edited
// defaults survive from one bar to the next.
static void limpia(opadda_datos_t *o)
{
    o->tipo = o->tipo_extendido = 0;
    o->y = o->xorg = o->xext = o->xmin = o->xmax = 0;
    o->en_limite_org = o->en_limite_ext = FALSO;
}

static void principio(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opadda_datos_t *o = datos_de(datos);
    if (o == NULL) return;
    o->dlgp = dlgp_de_dialogo(o->dialogo);
    limpia(o);
    dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
}

static int16_t finalizar(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opadda_datos_t *o = datos_de(datos);
    if (o != NULL) {
        limpia(o);
        dlgp_mensaje_defecto(o->dialogo);
    }
    return 1;
}

// The beam's levels: the lowest bottom and the highest top of the spans.
static void niveles(const struct portico *p, double *ymin, double *ymax)
{
    *ymin = PORT_INFINITO;
    *ymax = -PORT_INFINITO;
    // Takes the extremes over the whole frame, not the clicked span. Spans from -0.6 to 0 and from
    // -0.4 to 0.1 give -0.6 to 0.1, so a click at 0.05 over the first one still means a web bar.
    for (uint16_t i = 0; i < p->numVigas; i++) {
        double sup = 0, inf = 0;
        vig_cotas_tramo(p, i, &sup, &inf);
        *ymin = std::min(*ymin, inf);
        *ymax = std::max(*ymax, sup);
    }
}

static int16_t primer_punto(rcpOpc *, vplan_salida_t *, void *, void *datos, const punto_t *punto)
{
    opadda_datos_t *o = datos_de(datos);
    if (o == NULL || punto == NULL || o->dlgp == NULL || o->dlgp->vig_port == NULL) return 0;
    cur_Cruz();
    const struct portico *p = o->dlgp->vig_port;
    const struct opciones *oc = o->dlgp->opc_calc;
    const BOOL cim = p->esCimentacion;
    armado_defecto_t *neg = NULL;
    // Negatives must be consulted before the kind is known, hence the direct lookup; with no table
    // they count as placed by default.
    if (tabla_defecto(o, 0)) neg = armdef_entrada(o->armados_defecto, armdef_indice_tipo(BARRA_NEG, 0));
    double ymin = 0, ymax = 0;
    niveles(p, &ymin, &ymax);
    int32_t tipo = 0, ext = 0;
    opadda_TipoBarra(punto->y, ymin, ymax, cim, neg == NULL || neg->colocar_por_defecto, &tipo, &ext);
    o->tipo = tipo;
    o->tipo_extendido = ext;
    // From here the options can be read without a test, because defecto returns NULL when they or
    // the frame are absent.
    armado_defecto_t *a = defecto(o, 0);
    if (a == NULL) return 0;
    const double margen = cim ? oc->recLat_cim : oc->recLat, tolerancia = cim ? oc->recSup_cim : oc->recSup;
    // The limits depend on the kind just chosen, and both calls must come before
    // opadda_LimitesPrimerPunto, which reads the four abscissas they fill.
    rst_LimitesBarraNueva(punto->x, tipo, cim, o->dlgp->tramos, o->dlgp->pilares, o->dlgp->brochales, tolerancia,
                          margen, &o->xDesnivelIzq, &o->xDesnivelDer);
    vig_limites_apoyos(o->dlgp->tramos, o->dlgp->pilares, o->dlgp->brochales, &o->xorg_portico, &o->xext_portico);
    if (!opadda_LimitesPrimerPunto(o, punto->x, a->pata_org != 0, a->pata_ext != 0, a->long_pata_org_cm / 100.0,
                                   a->long_pata_ext_cm / 100.0, oc->LongMaxBarras))
        return 0;
    o->y = punto->y;
    return 1;
}

static int16_t segundo_punto(rcpOpc *, vplan_salida_t *, void *, void *datos, const punto_t *punto)
{
    opadda_datos_t *o = datos_de(datos);
    if (o == NULL || punto == NULL) return 1;
    o->xext = punto->x;
    // The result is not passed on: a refusal has already shown its own box, and the click ends the
    // bar either way.
    opadda_CreaBarra(o);
    return 1;
}

static void dibuja_barra(void *, void *datos, vplan_salida_t *salida, const punto_t *, const punto_t *punto, int16_t)
{
    opadda_datos_t *o = datos_de(datos);
    if (o != NULL && punto != NULL) opadda_DibujaBarra(o, salida, punto->x);
}

static int16_t cancela(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opadda_datos_t *o = datos_de(datos);
    if (o == NULL || o->dlgp == NULL || o->dlgp->vig_port == NULL || o->dlgp->opc_calc == NULL) return 0;
    const struct opciones *oc = o->dlgp->opc_calc;
    if (!tabla_defecto(o, 0)) return 0;
    const uint16_t maximo = (uint16_t)cm(oc->LongMaxBarras);
    // Opens the defaults on the kind last clicked, or on negative bars if there is none. The
    // dialog edits the option's own table, so the next bar uses the changes.
    armdef_dialogo(o->armados_defecto, o->tipo != 0 ? o->tipo : BARRA_NEG, o->tipo_extendido, o->dlgp->obra, 0,
                   o->dlgp->vig_port->esCimentacion, oc->indHormigon, oc->indHormigon_cim, oc->acciones_dinamicas,
                   maximo, (uint16_t)std::max(1, cm(oc->sepVerMin)), maximo);
    return 0;
}

static int16_t cancela_punto(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opadda_datos_t *o = datos_de(datos);
    if (o != NULL) {
        // Drops the first point and shows the opening prompt again, ready for another start.
        limpia(o);
        dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
    }
    return 1;
}

static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    // The record must be fetched while the wrapper still exists. The table goes before the record
    // that owns it, and the wrapper last.
    opadda_datos_t *o = datos_de(g);
    if (o != NULL) {
        if (o->armados_defecto != NULL) armdef_libera(o->armados_defecto);
        mem_free(o);
    }
    dgen_libera(&g);
    *datos = NULL;
}

rcpOpc *opadda_Crear(int16_t identificador, qdlog dialogo)
{
    // Zeroed memory is a valid starting state: no kind chosen, and a null table that tabla_defecto
    // creates when first needed. The receiver gets libera to release all of it.
    opadda_datos_t *o = (opadda_datos_t *)mem_calloc(1, sizeof *o);
    o->dialogo = dialogo;
    return rcplinea_Crear(identificador, dgen_crea(o, TIPO_OPADDA), principio, finalizar, NULL, primer_punto,
                          segundo_punto, NULL, dibuja_barra, cancela, cancela_punto, libera);
}
