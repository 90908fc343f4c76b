// opmodarm.cpp - the modify-bar option of the frame editor (opmodarm.h).
#include "opmodarm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "barra.h"
#include "control.h"
#include "cotaport.h"
#include "cursores.h"
#include "defmath.h"
#include "dibport.h"
#include "editvent.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "itmpant.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_comun.h"
#include "p_lincota.h"
#include "p_restri.h"
#include "polig2d.h"
#include "punto.h"
#include "portico.h"
#include "rcplinea.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigdatos.h"
#include "vigedbar.h"
#include "viggeo.h"
#include "vigopc.h"
#include "vigserie.h"
#include "vigtramo.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zona2d.h"

// Lets the user point at a value or a straight end of a drawn bar and change it there.
// opmoda_CapturaPunto narrows the cursor position down to reinforcement, schedule, bar and field
// and keeps them in the record; primer_punto then runs opmoda_EditaCampo or starts a stretch that
// segundo_punto finishes. A successful edit changes the bar through the ba_ calls and ends in
// completa, which drops the capture. Positions are in metres, typed lengths in whole centimetres.
// opmoda_IniciaEstirar must set the stretch limits before opmoda_DibujaEstirar and opmoda_Estirar
// read them.
#define MODULO_FUENTE "opmodarm (PORTICO)"

#define TXT_PROMPT 49
#define TXT_NUM_BARRAS 125
#define TXT_DIAMETRO_NO 126
#define TXT_MAS_LARGA 127
#define TXT_PAR 128
#define TXT_CAMBIA_NIVEL 148
#define TXT_ESTIRAR 161
#define TXT_DOS_PATAS 162
#define ANCHO_CAMPO 10   // characters of an edit in place
#define CURSOR_PATA 19
#define CURSOR_RECTA 20
#define CURSOR_TOPE 21
#define CAPA_LINEAS_BARRA 6   // the drawing options' layer of the bar lines

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

// Rounds to the nearest centimetre, so a length stored as 0.2999999 m still reads 30.
static int32_t cm(double m) { return (int32_t)std::lround(m * 100); }

/* ---------------------------------------------------------------- validation */

BOOL opmoda_ValidaRango(const char *t, const rango_valido *r)
{
    ASERTO(t != NULL && r != NULL);
    int n = 0;
    // sscanf takes the leading integer, so 12.7 counts as 12, and a text that starts with no
    // number is refused.
    if (t == NULL || r == NULL || sscanf(t, "%d", &n) != 1) return FALSO;
    // Zero is let through before the range test because it can lie below val_min: with a range of
    // 15 to 200 it passes only here.
    if (r->permite_cero && n == 0) return CIERTO;
    return ctl_CompruebaValor(r->val_min, r->val_max, r->val_min, r->val_max, n, 0, 0, NULL, "cm") == 1;
}

BOOL opmoda_ValidaNumBarras(const char *t, double minimo, BOOL par)
{
    int n = 0;
    if (t == NULL || sscanf(t, "%d", &n) != 1) return FALSO;
    if (ctl_CompruebaValor(minimo, OPMODA_MAX_BARRAS, minimo, OPMODA_MAX_BARRAS, n, 0, 0, texto(TXT_NUM_BARRAS),
                           "") != 1)
        return FALSO;
    // Reached only by a count inside the range. With par set, 5 brings up the box and 6 passes.
    if (par && n % 2 != 0) {
        di_DlogError("%s", 0, texto(TXT_PAR));
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- ranges */

int32_t opmoda_CrecimientoDisponible(int32_t L, int32_t M) { return std::max(0, M - L); }

void opmoda_RangoLongitud(int32_t s, int32_t L, int32_t M, BOOL larga, BOOL grampo, int32_t crec_izq,
                          int32_t crec_der, int32_t ancl_min, int32_t long_min, rango_valido *r)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return;
    *r = {};
    r->val_min = larga ? long_min : ancl_min;
    // Only a hook may be typed as 0; the long stretch and the sides of a clip have to keep a
    // length.
    r->permite_cero = !larga && !grampo;
    // A bar longer than the largest length may still be shortened.
    const int32_t maximo = grampo ? (M - L + 2 * s) / 2 : M - L + s;
    // The segment may take what the whole bar still lacks to M: with s 300, L 340 and M 1200 the
    // top is 1160. In a clip each centimetre typed counts twice, so s 30, L 100 and M 1200 give
    // (1100 + 60) / 2 = 580. The max with s keeps the present length valid when L is already over
    // M.
    r->val_max = std::max(s, maximo);
    // The long stretch is also held by the room at its ends: with s 300, crec_izq 50 and crec_der
    // 0 the top falls from 1160 to 350.
    if (larga) r->val_max = std::max((double)s, std::min(r->val_max, (double)s + crec_izq + crec_der));
    // A segment already shorter than the minimum keeps its own length as the lower limit, so the
    // value first shown in the edit is valid.
    if (r->val_min > s) r->val_min = s;
}

void opmoda_RangoCotaBarra(double v, double i, double r, BOOL en_primero, rango_valido *rango)
{
    ASERTO_PUNTERO(rango);
    if (rango == NULL) return;
    *rango = {};
    rango->permite_cero = FALSO;   // 0 only when inside the range
    // Moving the bar left by i lengthens a dimension that starts at the bar's end and shortens one
    // that finishes there. With v 100, i 60 and r 30 the range is 70 to 160 for en_primero and 40
    // to 130 otherwise.
    rango->val_min = en_primero ? v - r : v - i;
    rango->val_max = en_primero ? v + i : v + r;
}

/* ---------------------------------------------------------------- common ending */

static struct portico *portico_de(const opmoda_datos_t *o)
{
    // The dialog's frame comes first; without a dialog it is reached from the bar through its
    // schedule and reinforcement. NULL when neither way leads to one.
    if (o->dlgp != NULL && o->dlgp->vig_port != NULL) return o->dlgp->vig_port;
    const despiece_t *d = o->barra != NULL ? o->barra->despiece : NULL;
    const armado_portico_t *a = d != NULL ? desp_GetArmado(d) : NULL;
    return a != NULL ? arm_GetPortico(a) : NULL;
}

static vplan_salida_t *salida_de(const opmoda_datos_t *o)
{
    // The drawing output hangs on the dialog's zone item. The answer is NULL without a dialog, and
    // the edits then pass a FALSO drawing flag with it.
    qitem z = o->dialogo != NULL ? dlg_GetItem(o->dialogo, DLGP_ZONA) : NULL;
    datosUserItem_t *u = z != NULL ? itm_Datos(z) : NULL;
    return u != NULL ? u->salida : NULL;
}

static void suelta(opmoda_datos_t *o)
{
    // Drops the capture without freeing anything: plg_campo points either into the schedule's zone
    // or at plg_estirar, which the record goes on owning. ind_cota is left alone, and callers that
    // need it cleared do so themselves.
    o->armado = NULL;
    o->despiece = NULL;
    o->barra = NULL;
    o->campo = opmoda_NINGUNO;
    o->plg_campo = NULL;
}

// The schedule and the reinforcement object again, the drawing redrawn, the
// frame marked, the capture dropped.
static void completa(opmoda_datos_t *o)
{
    despiece_t *d = o->barra != NULL ? o->barra->despiece : NULL;
    if (d != NULL) {
        // The schedule is placed before the reinforcement that contains it.
        desp_Coloca(d);
        armado_portico_t *a = desp_GetArmado(d);
        if (a != NULL) arm_Coloca(a);
    }
    const dlgp_alzado_t *alz = dlgp_alzado();
    if (alz != NULL && alz->recoloca != NULL && o->portico != NULL) alz->recoloca(o->portico);
    dlgp_repinta(o->dialogo);
    if (o->dlgp != NULL) {
        dlgp_marca_guardar(o->dialogo, o->dlgp);
        dlgp_marca_calcular(o->dialogo, o->dlgp);
    }
    // Has to come last, since the steps above reach the schedule through o->barra.
    suelta(o);
}

static BOOL hay_barra(const opmoda_datos_t *o)
{
    ASERTO(o != NULL && o->barra != NULL && ba_GetBarraPort(o->barra) != NULL);
    return o != NULL && o->barra != NULL && ba_GetBarraPort(o->barra) != NULL;
}

/* ---------------------------------------------------------------- the edits */

// The least spacing of a clip's copies (cm): a diameter and the clear spacing.
static int32_t sep_min_grampo(const struct opciones *oc, const struct barra *b)
{
    // Rounds up to whole centimetres: 2.8 becomes 3. The 1e-9 keeps a sum that floating point
    // leaves a hair above 3 from becoming 4.
    return (int32_t)std::ceil(((oc != NULL ? oc->sepVerMin : 0) + vig_diametro_barra(b)) * 100 - 1e-9);
}

BOOL opmoda_ModificaNumBarras(opmoda_datos_t *o, const char *t)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    const struct portico *p = portico_de(o);
    BOOL par = FALSO;
    const uint16_t minimo =
        rst_NumeroMinimo(p, b->barra.numPuntos > 0 ? b->barra.punto[0].viga : -1, b->tipo, b->tipo_extendido, &par);
    // The text is checked again here, because this function may be called with a text that has not
    // passed through the edit in place.
    if (!opmoda_ValidaNumBarras(t, minimo, par)) return FALSO;
    int n = 0;
    sscanf(t, "%d", &n);
    if (n == b->numBarrasIguales) return FALSO;   // the present count: the bar stays captured
    int32_t sep = 0;
    if (b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO) {
        // A single clip has no spacing to keep, so the copies start at the least one; with two or
        // more the present spacing is kept.
        if (b->numBarrasIguales < 2)
            sep = sep_min_grampo(o->dlgp != NULL ? o->dlgp->opc_calc : NULL, b);
        else
            sep = cm(vig_separacion_grampos(b));
    }
    vplan_salida_t *s = salida_de(o);
    ba_CambiaNumBarras(o->barra, (uint16_t)n, sep, s != NULL, s);
    // The bar's record is read back to see whether the change was taken; if not, nothing is marked
    // and the bar stays captured.
    if (b->numBarrasIguales != n) return FALSO;
    completa(o);
    return CIERTO;
}

BOOL opmoda_ModificaDiametro(opmoda_datos_t *o, uint16_t ind)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    const struct portico *p = portico_de(o);
    const struct opciones *oc = o->dlgp != NULL ? o->dlgp->opc_calc : NULL;
    const BOOL cim = p != NULL && p->esCimentacion;
    char **nombres = NULL;
    const struct obra_t *obra = o->dlgp != NULL ? o->dlgp->obra : o->barra->obra;
    // Called just for the number of diameters, which bounds ind; the names are freed straight
    // away.
    const uint16_t n = vig_diametros_tipo_barra(obra, b->indSerieVigas, cim, b->barra.indAcero, b->tipo, &nombres);
    vig_libera_nombres_diametros(nombres, n);
    ASERTO(b->barra.indDiam < n && ind < n);
    if (ind >= n || ind == b->barra.indDiam) return FALSO;
    if (!opmoda_CambiaDiametroBarra(o->barra, ind, oc, cim, salida_de(o), NULL)) {
        // A refused diameter drops the capture, unlike a choice of the present one, which returns
        // earlier and keeps it.
        suelta(o);
        return FALSO;
    }
    completa(o);
    return CIERTO;
}

BOOL opmoda_CambiaDiametroBarra(struct barra_dib_t *ba, uint16_t ind, const struct opciones *oc, BOOL cim,
                                vplan_salida_t *salida, BOOL *recolocar)
{
    struct barra *b = ba_GetBarraPort(ba);
    double largo = 0, po = 0, pe = 0;
    vig_longitudes_barra(b, &largo, &po, &pe);
    const int32_t pata_o = cm(po), pata_e = cm(pe), total = ba_GetLongitudCm(ba);
    int32_t crece_o = 0, crece_e = 0;
    // Only a higher index can leave the hooks short, so a lower one skips the anchorage and length
    // checks.
    if (ind > b->barra.indDiam) {
        uint8_t ancl = 0, long_min = 0;
        vig_anclaje_minimo(b->tipo, b->barra.indAcero, ind, oc != NULL ? oc->indHormigon : 0,
                           oc != NULL ? oc->indHormigon_cim : 0, oc != NULL && oc->acciones_dinamicas, cim, &ancl,
                           &long_min);
        // A hook of 0 means there is none, and none is added. A hook of 15 with an anchorage of 20
        // grows by 5, and one of 25 stays.
        if (pata_o > 0 && pata_o < ancl) crece_o = ancl - pata_o;
        if (pata_e > 0 && pata_e < ancl) crece_e = ancl - pata_e;
        const int32_t maximo = oc != NULL ? cm(oc->LongMaxBarras) : INT32_MAX;
        // Tested with the grown hooks and before anything is changed, so a refusal leaves the bar
        // whole: with a largest length of 1200, 1190 + 5 passes and 1198 + 5 does not. Without
        // options INT32_MAX lets any length through.
        if (maximo < total + crece_o + crece_e) {
            di_DlogError(texto(TXT_DIAMETRO_NO), 0, texto(TXT_MAS_LARGA));
            return FALSO;
        }
    }
    // The drawing flag is set only when there is an output and no earlier step of the caller has
    // asked for a new placing. opmoda_ModificaDiametro passes a NULL recolocar and leaves the
    // placing to completa.
    const BOOL todo = ba_CambiaDiametro(ba, ind, salida != NULL && (recolocar == NULL || !*recolocar), salida);
    // Adds to what the caller had, so a need set by an earlier step is not lost; grown hooks count
    // as such a need too.
    if (recolocar != NULL) *recolocar = *recolocar || todo || crece_o > 0 || crece_e > 0;
    if (crece_o > 0) ba_CambiaPata(ba, CIERTO, pata_o + crece_o);
    if (crece_e > 0) ba_CambiaPata(ba, FALSO, pata_e + crece_e);
    return CIERTO;
}

BOOL opmoda_ModificaSeparacion(opmoda_datos_t *o, int32_t sep_cm)
{
    if (!hay_barra(o)) return FALSO;
    struct barra *b = ba_GetBarraPort(o->barra);
    ASERTO(sep_cm > 0 && b->numBarrasIguales > 1);
    if (sep_cm <= 0 || b->numBarrasIguales < 2) return FALSO;
    const double antes = vig_separacion_grampos(b);
    vplan_salida_t *s = salida_de(o);
    ba_CambiaSeparacionGrampo(o->barra, sep_cm, s != NULL, s);
    if (cm(antes) == sep_cm) return FALSO;
    completa(o);
    return CIERTO;
}

/* ---------------------------------------------------------------- capture */

static BOOL en_rec(const struct limites_t *r, double x, double y) { return r != NULL && rec_ClipPunto(r, x, y); }
static BOOL en_plg(const Plg2D *p, double x, double y) { return p != NULL && Plg2D_PuntoInterior(p, x, y, CIERTO); }

static Zona2D *zona_de(const barra_dib_t *ba) { return ba->despiece != NULL ? desp_GetZona(ba->despiece) : NULL; }

// The polygon a text slot of the bar registered in its schedule's zone.
static const Plg2D *plg_texto(const barra_dib_t *ba, int32_t slot)
{
    const palabra_t *w = ba->textos[slot];
    Zona2D *z = zona_de(ba);
    // A word without a polygon in the zone cannot be hit; PAL_SIN_INDICE must not reach the zone
    // as an index.
    if (w == NULL || z == NULL || w->indice == PAL_SIN_INDICE) return NULL;
    return Zona2D_GetPoligono(z, w->indice);
}

static armado_portico_t *armado_de(const opmoda_datos_t *o)
{
    const dlgp_alzado_t *alz = dlgp_alzado();
    // Asked for again at each capture rather than stored, with armado_fijo standing in when there
    // is no frame or no elevation hook.
    if (o->portico != NULL && alz != NULL && alz->armado != NULL) return alz->armado(o->portico);
    return o->armado_fijo;
}

// The grip square centred on (x, y).
static void coloca_agarre(opmoda_datos_t *o, double x, double y)
{
    // Half the side of the square, three times the reference line spacing; the fallback of 0.0375
    // gives a square of 0.225 m.
    const double a = 3 * (o->barra != NULL && o->barra->opc != NULL ? o->barra->opc->sep_lineas_ref : 0.0375);
    if (o->plg_estirar == NULL) o->plg_estirar = Plg2D_Crea();
    // One polygon is emptied and filled again for each grip, so its address stays the same while
    // its contents follow the last grip tried.
    Plg2D_Vacia(o->plg_estirar);
    Plg2D_AnyadePunto(o->plg_estirar, x + a, y + a);
    Plg2D_AnyadePunto(o->plg_estirar, x + a, y - a);
    Plg2D_AnyadePunto(o->plg_estirar, x - a, y - a);
    Plg2D_AnyadePunto(o->plg_estirar, x - a, y + a);
}

int32_t opmoda_CampoBarra(opmoda_datos_t *o, barra_dib_t *ba, double x, double y, const Plg2D **plg,
                          int32_t *ind_cota)
{
    ASERTO(o != NULL && ba != NULL && plg != NULL && ind_cota != NULL);
    if (o == NULL || ba == NULL || plg == NULL || ind_cota == NULL) return opmoda_NINGUNO;
    *plg = NULL;
    *ind_cota = -1;
    const struct barra *b = ba_GetBarraPort(ba);
    if (b == NULL) return opmoda_NINGUNO;
    const struct {
        int32_t slot, campo;
    } textos[] = {{txt_NUM_BARRAS, opmoda_NUM_BARRAS}, {txt_IND_DIAM, opmoda_DIAMETRO}, {txt_LONGITUD, opmoda_LONGITUD}};
    // The order decides when areas overlap: count, diameter and length come before a clip's
    // spacing, then the segment dimensions, and the grips last.
    for (const auto &t : textos) {
        const Plg2D *q = plg_texto(ba, t.slot);
        if (en_plg(q, x, y)) {
            *plg = q;
            return t.campo;
        }
    }
    const BOOL grampo = ba_EsGrampo(ba);
    if (grampo && b->numBarrasIguales > 1) {
        const Plg2D *q = plg_texto(ba, txt_DESCRIPCION);
        if (en_plg(q, x, y)) {
            *plg = q;
            return opmoda_SEPARACION;
        }
    }
    Zona2D *z = zona_de(ba);
    if (ba->acotar_segmentos && !ba->inf_cota.empty() && z != NULL) {
        const size_t ultimo = ba->inf_cota.size() - 1;
        // Only the first and the last segment dimensions are offered for editing. With a single
        // one both indices are 0, and it is merely tested twice.
        for (size_t k : {(size_t)0, ultimo}) {
            const inf_cota_t &c = ba->inf_cota[k];
            if (!c.acotar) continue;
            const Plg2D *q = Zona2D_GetPoligono(z, c.ind_texto);
            if (en_plg(q, x, y)) {
                *plg = q;
                *ind_cota = (int32_t)k;
                return opmoda_COTA;
            }
        }
    }
    if (grampo) return opmoda_NINGUNO;   // a clip has no grips
    const array_t *poli = ba_GetPoligonal(ba, CIERTO);
    const uint16_t k = ba_GetIndSegLong(ba);
    ASERTO(k == b->barra.indSegLong);
    // The grips sit at points k and k + 1 of the polyline, so both have to exist.
    if (poli == NULL || (uint32_t)k + 1 >= arr_GetNumElementos(poli)) return opmoda_NINGUNO;
    for (int fin = 0; fin < 2; fin++) {
        double px = 0, py = 0;
        arr_GetPunto2D(poli, k + fin, &px, &py);
        // The polyline point is shifted by the bar's vertical offset so that the grip lies on the
        // drawn line. The square is tested before the next turn of the loop overwrites it.
        coloca_agarre(o, px, py + ba_GetDesplVertical(ba));
        if (en_plg(o->plg_estirar, x, y)) {
            *plg = o->plg_estirar;
            return fin == 0 ? opmoda_ESTIRAR_ORG : opmoda_ESTIRAR_EXT;
        }
    }
    return opmoda_NINGUNO;
}

// Drops from the inside out: the bar when the cursor leaves its field, the schedule when it leaves
// that one's limits, and the reinforcement only once no schedule is held. With aplicar FALSO it
// only says whether something would be dropped.
BOOL opmoda_Deselecciona(opmoda_datos_t *o, double x, double y, BOOL aplicar)
{
    if (o == NULL) return FALSO;
    BOOL cambio = FALSO;
    if (o->barra != NULL) {
        ASERTO(o->campo != opmoda_NINGUNO);
        // While the cursor stays in the field the outer levels are not looked at, even if the
        // field sticks out of the schedule's limits.
        if (en_plg(o->plg_campo, x, y)) return FALSO;
        if (!aplicar) return CIERTO;
        o->barra = NULL;
        o->campo = opmoda_NINGUNO;
        o->plg_campo = NULL;
        o->ind_cota = -1;
        cambio = CIERTO;
    }
    ASERTO(o->campo == opmoda_NINGUNO);
    if (o->despiece != NULL && !en_rec(desp_GetLimites(o->despiece, 0), x, y)) {
        if (!aplicar) return CIERTO;
        o->despiece = NULL;
        cambio = CIERTO;
    }
    if (o->despiece == NULL && o->armado != NULL && !en_rec(arm_GetLimites(o->armado), x, y)) {
        if (!aplicar) return CIERTO;
        o->armado = NULL;
        cambio = CIERTO;
    }
    return cambio;
}

// Works from the outside in and goes on from whatever level is already held. With aplicar FALSO it
// answers CIERTO at the first level it could add and stores nothing; otherwise it stores each
// level found and goes as deep as it can in one call.
BOOL opmoda_Selecciona(opmoda_datos_t *o, double x, double y, BOOL aplicar)
{
    if (o == NULL) return FALSO;
    BOOL cambio = FALSO;
    armado_portico_t *arm = o->armado;
    despiece_t *desp = o->despiece;
    if (arm == NULL) {
        armado_portico_t *a = armado_de(o);
        if (a == NULL || !en_rec(arm_GetLimites(a), x, y)) return FALSO;
        if (!aplicar) return CIERTO;
        o->armado = arm = a;
        cambio = CIERTO;
    }
    if (desp == NULL) {
        for (int32_t pos = 0; pos < 3 && desp == NULL; pos++) {
            despiece_t *d = arm_GetDespiece(arm, pos);
            if (d != NULL && en_rec(desp_GetLimites(d, 0), x, y)) desp = d;
        }
        // The reinforcement alone may stay selected, when the cursor is inside its limits but in
        // no schedule.
        if (desp == NULL) return cambio;
        if (!aplicar) return CIERTO;
        o->despiece = desp;
        cambio = CIERTO;
    }
    // Leaving here also protects a captured grip: a further search would move plg_estirar, which
    // plg_campo may be pointing at.
    if (o->barra != NULL) return cambio;
    ASERTO(o->campo == opmoda_NINGUNO);
    const std::vector<cota_portico_t *> &cotas = desp_GetCotas(desp);
    for (uint32_t i = 0; i < desp_GetNumBarras(desp); i++) {
        barra_dib_t *ba = desp_GetBarra(desp, i);
        const Plg2D *q = NULL;
        int32_t ind = -1, campo = opmoda_NINGUNO;
        if (en_rec(ba_GetLimites(ba, 0), x, y)) campo = opmoda_CampoBarra(o, ba, x, y, &q, &ind);
        // The dimension that places the bar is tried after the bar's own fields, and also when the
        // cursor is outside the bar's limits. The index is checked against the schedule's list
        // before it is used.
        if (campo == opmoda_NINGUNO && ba_GetAcotar(ba) && ba_GetIndCotaEje(ba) < cotas.size()) {
            cota_portico_t *c = cotas[ba_GetIndCotaEje(ba)];
            if (c != NULL && cota_EstaInicializada(c)) {
                const Plg2D *t = Zona2D_GetPoligono(desp_GetZona(desp), cota_GetIndTexto(c));
                if (en_plg(t, x, y)) {
                    campo = opmoda_COTA_BARRA;
                    q = t;
                    ind = ba_GetIndCotaEje(ba);
                }
            }
        }
        if (campo == opmoda_NINGUNO) continue;
        if (!aplicar) return CIERTO;
        o->barra = ba;
        o->campo = campo;
        o->plg_campo = q;
        // The meaning of ind_cota depends on the field: for opmoda_COTA it is a segment of the
        // bar, for opmoda_COTA_BARRA a place in the schedule's list of dimensions.
        o->ind_cota = ind;
        return CIERTO;
    }
    return cambio;
}

void opmoda_CapturaPunto(opmoda_datos_t *o, double x, double y, double *rx, double *ry)
{
    *rx = x;
    *ry = y;
    if (o == NULL) return;
    // Both calls run dry first. A cursor moving inside the same field would change nothing, so the
    // function leaves with the point as it came.
    if (!opmoda_Deselecciona(o, x, y, FALSO) && !opmoda_Selecciona(o, x, y, FALSO)) return;
    opmoda_Deselecciona(o, x, y, CIERTO);
    // Repeats while a level is being added and no bar is held. It ends because a call that adds
    // nothing answers FALSO.
    while (opmoda_Selecciona(o, x, y, CIERTO) && o->barra == NULL) {
    }
    if (o->campo < opmoda_NINGUNO || o->campo > opmoda_ESTIRAR_EXT) {
        ERROR_INTERNO();
        return;
    }
    if (o->campo != opmoda_NINGUNO && o->plg_campo != NULL) Plg2D_Centro(o->plg_campo, rx, ry);
}

static void linea_xor(void *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

void opmoda_DibujaCaptura(opmoda_datos_t *o, vplan_salida_t *salida)
{
    if (o == NULL) return;
    if (o->campo == opmoda_NINGUNO || o->plg_campo == NULL) {
        cur_Cruz();
        return;
    }
    cur_PonCursor(CUR_MANO);
    if (salida == NULL) return;
    // In xor mode drawing the same outline a second time erases it. The mode is switched off again
    // at the end so that later drawing is not inverted.
    vplan_modo_xor(salida, CIERTO);
    if (o->dlgp != NULL) vplan_pon_capa(salida, dlgp_capa_opcion(o->dlgp));
    Plg2D_Dibuja(salida, o->plg_campo, linea_xor);
    vplan_modo_xor(salida, FALSO);
}

/* ---------------------------------------------------------------- edits in place */

typedef struct {
    double minimo;
    BOOL par;
} valida_num_t;

static int16_t valida_num(const char *t, void *datos)
{
    const valida_num_t *v = (const valida_num_t *)datos;
    // Adapts the count check to the edit's callback; the limits come through datos, which points
    // at a local of edita_num_barras that lives until the edit returns.
    return v != NULL && opmoda_ValidaNumBarras(t, v->minimo, v->par) ? 1 : 0;
}

static int16_t valida_rango(const char *t, void *datos)
{
    return opmoda_ValidaRango(t, (const rango_valido *)datos) ? 1 : 0;
}

static void centro_campo(const opmoda_datos_t *o, double *x, double *y)
{
    *x = *y = 0;
    if (o->plg_campo != NULL) Plg2D_Centro(o->plg_campo, x, y);
}

// The typed text of an edit at the captured field; NULL when cancelled.
static const char *edita(const opmoda_datos_t *o, const char *inicial, edv_valida_con_t valida, void *datos)
{
    double x = 0, y = 0;
    centro_campo(o, &x, &y);
    char *r = NULL;
    // A cancelled edit and a missing text look the same to the callers: both give NULL and change
    // nothing.
    if (!edv_EditaTexto(x, y, inicial, ANCHO_CAMPO, valida, datos, &r) || r == NULL) return NULL;
    return r;
}

static BOOL edita_num_barras(opmoda_datos_t *o)
{
    if (!hay_barra(o)) return FALSO;
    const struct barra *b = ba_GetBarraPort(o->barra);
    valida_num_t v = {0, FALSO};
    // The same minimum and parity are worked out again in opmoda_ModificaNumBarras; the two calls
    // have to keep the same arguments, or the edit would accept a count that the change then
    // refuses.
    v.minimo = rst_NumeroMinimo(portico_de(o), b->barra.numPuntos > 0 ? b->barra.punto[0].viga : -1, b->tipo,
                                b->tipo_extendido, &v.par);
    char inicial[16];
    snprintf(inicial, sizeof inicial, "%u", (unsigned)b->numBarrasIguales);
    const char *t = edita(o, inicial, valida_num, &v);
    return t != NULL && opmoda_ModificaNumBarras(o, t);
}

static BOOL edita_diametro(opmoda_datos_t *o)
{
    if (!hay_barra(o)) return FALSO;
    const struct barra *b = ba_GetBarraPort(o->barra);
    const struct portico *p = portico_de(o);
    const struct obra_t *obra = o->dlgp != NULL ? o->dlgp->obra : o->barra->obra;
    char **nombres = NULL;
    const uint16_t n = vig_diametros_tipo_barra(obra, b->indSerieVigas, p != NULL && p->esCimentacion,
                                                b->barra.indAcero, b->tipo, &nombres);
    double x = 0, y = 0;
    centro_campo(o, &x, &y);
    int16_t elegido = -1;
    const BOOL ok = n > 0 && dlgp_elige_opcion(o->dialogo, x, y, (const char *const *)nombres, n,
                                               (int16_t)b->barra.indDiam, &elegido);
    // The names must last until the list is closed; after that only the chosen index is needed, so
    // they are freed before any return.
    vig_libera_nombres_diametros(nombres, n);
    if (!ok || elegido < 0 || elegido == b->barra.indDiam) return FALSO;
    return opmoda_ModificaDiametro(o, (uint16_t)elegido);
}

static BOOL edita_separacion(opmoda_datos_t *o)
{
    if (!hay_barra(o)) return FALSO;
    const struct barra *b = ba_GetBarraPort(o->barra);
    const struct opciones *oc = o->dlgp != NULL ? o->dlgp->opc_calc : NULL;
    const int32_t actual = cm(vig_separacion_grampos(b));
    const int32_t minimo = std::max(1, sep_min_grampo(oc, b));
    const int32_t maximo = std::max(actual, oc != NULL ? cm(oc->LongMaxBarras) : actual);
    ASERTO(0 < minimo && actual <= maximo);
    // A spacing already below the minimum is still accepted as it stands: with a minimum of 5 and
    // an actual spacing of 4 the range starts at 4. maximo is widened to the actual spacing in the
    // same way.
    const double lo = std::min(minimo, actual);
    double x = 0, y = 0, v = actual;
    centro_campo(o, &x, &y);
    if (!edv_EditaValor(x, y, actual, 0, lo, maximo, lo, maximo, &v)) return FALSO;
    return opmoda_ModificaSeparacion(o, redondea_int(v));
}

BOOL opmoda_EditaCampo(opmoda_datos_t *o)
{
    if (o == NULL) return FALSO;
    switch (o->campo) {
    case opmoda_NINGUNO: return FALSO;
    case opmoda_NUM_BARRAS: return edita_num_barras(o);
    case opmoda_DIAMETRO: return edita_diametro(o);
    case opmoda_SEPARACION: return edita_separacion(o);
    case opmoda_LONGITUD:
    // Both fields change a segment's length; opmoda_ModificaLongitud looks at campo again to find
    // out which segment.
    case opmoda_COTA: return opmoda_ModificaLongitud(o);
    case opmoda_COTA_BARRA: return opmoda_ModificaCotaBarra(o);
    case opmoda_ESTIRAR_ORG:
    case opmoda_ESTIRAR_EXT: return FALSO;   // a stretch, not an edit
    default: ERROR_INTERNO(); return FALSO;
    }
}

/* ---------------------------------------------------------------- geometry of the bar in its frame */

typedef struct {
    // Working figures shared by the length, position and stretch edits. The x values, recLat, the
    // hooks and largo are in metres, while M, L, ancl_min and long_min are whole centimetres,
    // hence the divisions by 100 where the two meet.
    struct portico *p;
    struct barra *b;
    const struct opciones *oc;
    BOOL cim;
    double xorg_barra, xext_barra, xorg_portico, xext_portico;
    double xDesnivelIzq, xDesnivelDer;
    double recLat;
    int32_t M, L, ancl_min, long_min;
    double pata_org, pata_ext, largo;
} geo_barra_t;

// The bar's ends, the frame's extent, the level-change limits of both ends
// (the first cover by the foundation flag when por_flag, else the ordinary
// one) and the anchorage minima.
static BOOL geometria(const opmoda_datos_t *o, BOOL por_flag, geo_barra_t *g)
{
    *g = {};
    // The options are required as well as the bar, since the covers and the largest length come
    // from them.
    if (!hay_barra(o) || o->dlgp == NULL || o->dlgp->opc_calc == NULL) return FALSO;
    g->p = portico_de(o);
    g->b = ba_GetBarraPort(o->barra);
    g->oc = o->dlgp->opc_calc;
    if (g->p == NULL) return FALSO;
    g->cim = g->p->esCimentacion;
    g->recLat = g->cim ? g->oc->recLat_cim : g->oc->recLat;
    const double tol = por_flag && g->cim ? g->oc->recSup_cim : g->oc->recSup;
    vig_x_barra(g->p, g->b, &g->xorg_barra, &g->xext_barra);
    array_t *tr = NULL, *pi = NULL, *br = NULL;
    dlgp_objetos_portico(o->dlgp, &tr, &pi, &br);
    vig_limites_apoyos(tr, pi, br, &g->xorg_portico, &g->xext_portico);
    double a = 0, z = 0;
    // One call for each end: the first keeps the left limit and the second the right one, while a
    // and z take the values that are not wanted.
    rst_LimitesBarra(g->p, g->b, CIERTO, tr, pi, br, tol, g->recLat, &g->xDesnivelIzq, &a);
    rst_LimitesBarra(g->p, g->b, FALSO, tr, pi, br, tol, g->recLat, &z, &g->xDesnivelDer);
    g->M = cm(g->oc->LongMaxBarras);
    g->L = ba_GetLongitudCm(o->barra);
    uint8_t ancl = 0, lmin = 0;
    vig_anclaje_minimo(g->b->tipo, g->b->barra.indAcero, g->b->barra.indDiam, g->oc->indHormigon,
                       g->oc->indHormigon_cim, g->oc->acciones_dinamicas, g->cim, &ancl, &lmin);
    g->ancl_min = ancl;
    g->long_min = lmin;
    vig_longitudes_barra(g->b, &g->largo, &g->pata_org, &g->pata_ext);
    return CIERTO;
}

static BOOL dice(const opmoda_datos_t *o, uint16_t n)
{
    (void)o;
    di_DlogError("%s", 0, texto(n));
    return FALSO;
}

BOOL opmoda_ModificaLongitud(opmoda_datos_t *o)
{
    geo_barra_t g;
    if (!geometria(o, FALSO, &g)) return FALSO;
    // A click on a segment's dimension edits that segment; a click on the length text edits the
    // segment the text belongs to.
    const uint16_t seg = o->campo == opmoda_COTA ? (uint16_t)std::max(0, o->ind_cota) : ba_GetIndSegTexto(o->barra);
    const BOOL larga = seg == g.b->barra.indSegLong;
    const BOOL pata_i = larga && g.pata_org > PORT_TOL, pata_d = larga && g.pata_ext > PORT_TOL;
    // With hooks at both ends the long stretch has no free end to grow from, so the edit is
    // refused before it opens.
    if (pata_i && pata_d) return dice(o, TXT_DOS_PATAS);   // the bar stays captured
    char *inicial = ba_GetTextoLongitudSegmento(o->barra, seg);
    unsigned s = 0;
    if (inicial == NULL || sscanf(inicial, "%u", &s) != 1) {
        if (inicial != NULL) cad_libera(inicial);
        return FALSO;
    }
    int32_t crec_i = g.M, crec_d = g.M;
    if (larga) {
        // Room at the left end, in cm: none when a hook holds it, the whole of M when the bar
        // already starts outside the frame, else the distance to the level limit. A bar starting
        // at 1.20 with the limit at 0.70 has 50. The right end mirrors this.
        crec_i = pata_i ? 0
                 : g.xorg_barra < g.xorg_portico - PORT_TOL
                     ? g.M
                     : std::max(0, cm(g.xorg_barra - g.xDesnivelIzq));
        crec_d = pata_d ? 0
                 : g.xext_barra > g.xext_portico + PORT_TOL
                     ? g.M
                     : std::max(0, cm(g.xDesnivelDer - g.xext_barra));
    }
    rango_valido r;
    opmoda_RangoLongitud((int32_t)s, g.L, g.M, larga, ba_EsGrampo(o->barra), crec_i, crec_d, g.ancl_min,
                         g.long_min, &r);
    const char *t = edita(o, inicial, valida_rango, &r);
    cad_libera(inicial);
    unsigned n = 0;
    // A cancelled edit or an unchanged length returns with the bar still captured, so the user can
    // click the same field again.
    if (t == NULL || sscanf(t, "%u", &n) != 1 || n == s) return FALSO;
    // The limits used for the typed range are passed on too, because the change has to share the
    // growth between the two ends in the same way.
    if (!ba_CambiaLongSegmento(o->barra, seg, (int32_t)n, crec_i, crec_d)) {
        suelta(o);
        return FALSO;
    }
    completa(o);
    return CIERTO;
}

// Centimetres of a length in the elevation's unit and decimals.
static double cm_salida(double m) { return std::round(m * 100); }

BOOL opmoda_ModificaCotaBarra(opmoda_datos_t *o)
{
    geo_barra_t g;
    if (!geometria(o, FALSO, &g)) return FALSO;
    const std::vector<cota_portico_t *> &cotas = desp_GetCotas(o->barra->despiece);
    // The index was taken at capture time, so it is checked against the present list before use.
    if (o->ind_cota < 0 || (size_t)o->ind_cota >= cotas.size() || cotas[o->ind_cota] == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cota_GetPuntos(cotas[o->ind_cota], &x1, &y1, &x2, &y2);
    const double d = std::hypot(x2 - x1, y2 - y1);
    const double v = cm_salida(d);
    // The bar end the dimension measures, and on which of its points.
    double extremo = g.xorg_barra;
    // The start is assumed first; the other end is taken only when neither point of the dimension
    // lies on the start.
    if (std::fabs(x1 - g.xorg_barra) > PORT_TOL && std::fabs(x2 - g.xorg_barra) > PORT_TOL) extremo = g.xext_barra;
    const BOOL en_primero = std::fabs(x1 - extremo) <= PORT_TOL;
    ASERTO(en_primero || std::fabs(x2 - extremo) <= PORT_TOL);
    double izq = g.xorg_barra < g.xorg_portico - PORT_TOL ? g.xext_barra - g.xorg_portico + g.recLat
                                                          : g.xorg_barra - g.xDesnivelIzq;
    double der = g.xext_barra > g.xext_portico + PORT_TOL ? g.xext_portico - g.recLat - g.xorg_barra
                                                          : g.xDesnivelDer - g.xext_barra;
    // A bar already past its limit would give negative room; 0 keeps the present value inside the
    // range and closes that direction.
    izq = std::max(0.0, izq);
    der = std::max(0.0, der);
    rango_valido r;
    opmoda_RangoCotaBarra(v, cm_salida(izq), cm_salida(der), en_primero, &r);
    char inicial[32];
    snprintf(inicial, sizeof inicial, "%g", v);
    const char *t = edita(o, inicial, valida_rango, &r);
    int n = 0;
    if (t == NULL || sscanf(t, "%d", &n) != 1 || n == (int)v) return FALSO;
    double mover = (n - v) / 100;
    // When the dimension starts at the bar's end, a larger value moves the bar left: going from
    // 200 to 220 gives a move of -0.20, while on the second point it would be +0.20.
    if (en_primero) mover = -mover;
    // The end must stay within the frame; a move that would take it out
    // leaves the bar as it was.
    const double fin = g.xext_barra + mover;
    if (fin < g.xorg_portico - PORT_TOL || fin > g.xext_portico + PORT_TOL) {
        suelta(o);
        return FALSO;
    }
    // The whole bar slides along x, so its length and hooks stay; only its position was typed.
    ba_Desplaza(o->barra, mover, 0, FALSO);
    completa(o);
    return CIERTO;
}

/* ---------------------------------------------------------------- stretching */

BOOL opmoda_EsModoPata(double xorg, double x, double yorg, double y, BOOL estirar_pata, BOOL pata_superior)
{
    // Hook mode needs the cursor to have gone further vertically than horizontally, and towards
    // the side the hook may take. From (2, 3), the point (2.1, 3.4) is a hook upwards; equal
    // distances count as a straight stretch.
    if (!estirar_pata || !(std::fabs(xorg - x) < std::fabs(yorg - y))) return FALSO;
    return pata_superior ? y > yorg : y < yorg;
}

double opmoda_AjustaCoordenada(const opmoda_datos_t *o, double x, double y, BOOL pata, int16_t *cursor)
{
    // The coordinate returned is a y in hook mode and an x otherwise, so callers must use the same
    // pata for the call and for the result.
    double c = pata ? y : x;
    BOOL tope = FALSO;
    if (!pata) {
        if (c < o->xmin) c = o->xmin, tope = CIERTO;
        if (c > o->xmax) c = o->xmax, tope = CIERTO;
    } else {
        const double sentido = o->pata_superior ? 1 : -1;
        double h = std::fabs(y - o->yorg);
        // The length is clamped, not the y, and the sign is put back after it: with yorg 3, a
        // minimum of 0.15 and an upward hook, y 3.05 gives 3.15 and the limit cursor.
        if (h < o->long_min_pata) h = o->long_min_pata, tope = CIERTO;
        if (h > o->long_max_pata) h = o->long_max_pata, tope = CIERTO;
        c = o->yorg + sentido * h;
    }
    if (cursor != NULL) *cursor = tope ? CURSOR_TOPE : pata ? CURSOR_PATA : CURSOR_RECTA;
    return c;
}

BOOL opmoda_IniciaEstirar(opmoda_datos_t *o)
{
    geo_barra_t g;
    if (!geometria(o, CIERTO, &g) || o->plg_campo == NULL) return FALSO;
    const BOOL origen = o->campo == opmoda_ESTIRAR_ORG;
    Plg2D_Centro(o->plg_campo, &o->xorg, &o->yorg);
    o->xcur = o->xorg;
    o->ycur = o->yorg;
    // What the bar may still grow, in cm: L 900 and M 1200 leave 300, or 3 m of travel.
    const int32_t disponible = opmoda_CrecimientoDisponible(g.L, g.M);
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(g.b->tipo, g.cim, &sup, &inf);
    const BOOL tiene_pata = origen ? g.pata_org > PORT_TOL : g.pata_ext > PORT_TOL;
    // A new hook needs a free end and a single face: a bar of both faces has no one side to bend
    // to. A bottom bar bends up and a top bar down.
    o->estirar_pata = !tiene_pata && !(sup && inf);
    o->pata_superior = o->estirar_pata && inf;
    o->long_min_pata = o->estirar_pata ? g.ancl_min / 100.0 : 0;
    o->long_max_pata = o->estirar_pata ? disponible / 100.0 : 0;
    // Without room for more than the least hook the hook mode is switched off, and the grip only
    // stretches the straight part.
    if (o->estirar_pata && o->long_min_pata >= o->long_max_pata) {
        o->estirar_pata = o->pata_superior = FALSO;
        o->long_min_pata = o->long_max_pata = 0;
    }
    if (origen) {
        o->xmin = o->xorg - disponible / 100.0;
        // A grip inside the frame may not pass the level limit; one already at or beyond the
        // frame's edge is held only by the bar length.
        if (o->xorg > g.xorg_portico + PORT_TOL) o->xmin = std::max(o->xmin, g.xDesnivelIzq);
        // The straight part must keep long_min: with the far end at 6.00 and long_min 30 the grip
        // stops at 5.70. The max keeps the starting position valid when the bar is already
        // shorter.
        o->xmax = std::max(o->xorg, g.xext_barra - g.long_min / 100.0);
        // No hook is offered at or beyond the frame's edge, even if the limits above allowed one.
        if (o->xorg <= g.xorg_portico + PORT_TOL) o->estirar_pata = FALSO;
    } else {
        o->xmin = std::min(o->xorg, g.xorg_barra + g.long_min / 100.0);
        o->xmax = o->xorg + disponible / 100.0;
        if (o->xorg < g.xext_portico - PORT_TOL) o->xmax = std::min(o->xmax, g.xDesnivelDer);
        if (o->xorg >= g.xext_portico - PORT_TOL) o->estirar_pata = FALSO;
    }
    return CIERTO;
}

void opmoda_DibujaEstirar(opmoda_datos_t *o, vplan_salida_t *salida, double x, double y)
{
    if (o == NULL) return;
    // Stored before anything else, so the position is kept even when there is no output to draw
    // on.
    o->xcur = x;
    o->ycur = y;
    ASERTO(o->campo == opmoda_ESTIRAR_ORG || o->campo == opmoda_ESTIRAR_EXT);
    const BOOL pata = opmoda_EsModoPata(o->xorg, x, o->yorg, y, o->estirar_pata, o->pata_superior);
    int16_t cursor = CURSOR_RECTA;
    const double c = opmoda_AjustaCoordenada(o, x, y, pata, &cursor);
    // The cursor shape tells the user the mode, and whether the stretch has met a limit.
    cur_PonCursor(cursor);
    if (salida == NULL || o->barra == NULL) return;
    vplan_modo_xor(salida, CIERTO);
    const opc_portico_t *opc = o->barra->opc;
    if (opc != NULL) dcpcapa_activa_capa(salida, const_cast<opcCapa_t *>(&opc->capas[CAPA_LINEAS_BARRA]));
    const struct barra *b = ba_GetBarraPort(o->barra);
    if (b != NULL) com_PonColorEstado(CIERTO, FALSO, b->modificada, b->sin_ajuste, salida);
    if (pata)
        vplan_linea(salida, o->xorg, o->yorg, o->xorg, c);
    else
        vplan_linea_horizontal(salida, o->xorg, o->yorg, c);
    vplan_modo_xor(salida, FALSO);
}

// The bottom and assembly bars keep their face at one level over the spans
// the new extent reaches.
static BOOL comprueba_nivel(const geo_barra_t &g, double xo, double xe)
{
    if (g.b->tipo != BARRA_POS && g.b->tipo != BARRA_MONTAJE) return CIERTO;
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(g.b->tipo, g.cim, &sup, &inf);
    uint16_t primero = 0, ultimo = 0;
    const uint16_t propio = g.b->barra.numPuntos > 0 ? g.b->barra.punto[0].viga : 0;
    // The span range is taken from the bar's new extent, not its present one, so a stretch that
    // would cross a change of level is caught before the bar is changed.
    vig_tramos_intervalo_margen(g.p, g.recLat, xo, xe, propio, &primero, &ultimo);
    if (vig_mismo_nivel_tramos(g.p, primero, ultimo, sup)) return CIERTO;
    const char *nombre = vig_texto_tipo_barra(g.b->tipo, g.b->tipo_extendido);
    di_DlogError(texto(TXT_CAMBIA_NIVEL), 0, nombre != NULL ? nombre : "");
    return FALSO;
}

BOOL opmoda_Estirar(opmoda_datos_t *o)
{
    geo_barra_t g;
    if (o == NULL || !geometria(o, CIERTO, &g)) return FALSO;
    const BOOL origen = o->campo == opmoda_ESTIRAR_ORG;
    // Mode and coordinate are worked out by the same functions as in opmoda_DibujaEstirar, so the
    // edit opens with the shape shown on screen.
    const BOOL pata = opmoda_EsModoPata(o->xorg, o->xcur, o->yorg, o->ycur, o->estirar_pata, o->pata_superior);
    const double c = opmoda_AjustaCoordenada(o, o->xcur, o->ycur, pata, NULL);
    rango_valido r = {};
    int32_t actual = 0, resto = 0;
    edv_cota_texto_t cota = {};
    const int32_t recta = cm(g.xext_barra - g.xorg_barra);
    if (pata) {
        r.val_min = g.ancl_min;
        // The edit accepts 0 although it is below the anchorage; further down it means that no
        // hook is added.
        r.permite_cero = CIERTO;
        r.val_max = std::max(0, g.M - g.L);
        actual = cm(std::fabs(c - o->yorg));
        cota.x1 = cota.x2 = o->xorg;
        cota.y1 = o->yorg;
        cota.y2 = c;
        cota.lado = origen ? 0 : 1;
    } else {
        r.val_min = g.long_min;
        // The straight part may take all the bar still lacks: with M 1200, L 900 and recta 850 the
        // top is 1150, and the other 50 cm are the hooks.
        r.val_max = std::max(0, g.M - g.L) + recta;
        // The length offered is measured from the bar's far end, or from an axis of the frame when
        // one is found between the grip and that end.
        double ref = origen ? g.xext_barra : g.xorg_barra;
        const array_t *vert = o->portico != NULL ? dibp_vertices(o->portico)
                              : o->armado != NULL ? arm_GetVertices(o->armado)
                                                  : NULL;
        uint32_t k = 0;
        if (vert != NULL && origen && com_EjeDerecha(vert, c - PORT_TOL, &k)) {
            double vx = 0, vy = 0;
            arr_GetPunto2D(vert, k, &vx, &vy);
            if (vx < g.xext_barra - PORT_TOL) ref = vx;
        } else if (vert != NULL && !origen && com_EjeIzquierda(vert, c + PORT_TOL, &k)) {
            double vx = 0, vy = 0;
            arr_GetPunto2D(vert, k, &vx, &vy);
            if (vx > g.xorg_barra + PORT_TOL) ref = vx;
        }
        actual = cm(std::fabs(ref - c));
        // The part beyond the axis, which is not shown in the edit. For a bar ending at 9.00 with
        // its start dragged to 0.50 and an axis at 5.00, actual is 450 and resto 400.
        resto = origen ? cm(g.xext_barra - ref) : cm(ref - g.xorg_barra);
        cota.x1 = std::min(ref, c);
        cota.x2 = std::max(ref, c);
        cota.y1 = cota.y2 = o->yorg;
        cota.lado = 0;
    }
    // If the bar is so limited that the range would be empty, it shrinks to the upper value; the
    // initial length is then brought inside it so that the edit opens on a valid number.
    if (r.val_min > r.val_max) r.val_min = r.val_max;
    if (actual < r.val_min) actual = (int32_t)r.val_min;
    if (actual > r.val_max) actual = (int32_t)r.val_max;
    char inicial[16];
    snprintf(inicial, sizeof inicial, "%d", actual);
    char *res = NULL;
    cota.dist = 0.05;
    cota.salida = salida_de(o);
    cota.valorInic = inicial;
    cota.numchars = ANCHO_CAMPO;
    cota.funcion_validar_con_estructura = valida_rango;
    cota.estructura = &r;
    cota.resultado = &res;
    if (!edv_EditaTextoCota(&cota) || res == NULL) return FALSO;
    unsigned n = 0;
    if (sscanf(res, "%u", &n) != 1) return FALSO;
    BOOL cambio = FALSO;
    if (pata) {
        ASERTO(resto == 0);
        if (n == 0) return FALSO;
        cambio = ba_AnyadePata(o->barra, origen, (int32_t)n);
    } else {
        // Puts back the hidden part: 450 typed with a resto of 400 makes 850, and the start goes
        // to 9.00 - 8.50 = 0.50.
        const int32_t nueva = (int32_t)n + resto;
        if (nueva == recta) return FALSO;
        const double xo = origen ? g.xext_barra - nueva / 100.0 : g.xorg_barra;
        const double xe = origen ? g.xext_barra : g.xorg_barra + nueva / 100.0;
        // The level is checked on the new extent before the bar changes, so a refusal leaves
        // nothing to undo.
        if (!comprueba_nivel(g, xo, xe)) return FALSO;
        cambio = ba_CambiaLongSegLong(o->barra, !origen, nueva, g.recLat);
    }
    // Nothing is placed or marked when the bar refuses the change; segundo_punto drops the capture
    // in either case.
    if (!cambio) return FALSO;
    completa(o);
    return CIERTO;
}

/* ---------------------------------------------------------------- the receiver */

static opmoda_datos_t *datos_de(void *datos)
{
    dgen_t *g = (dgen_t *)datos;
    return g != NULL ? (opmoda_datos_t *)dgen_datos(g, TIPO_OPMODA) : NULL;
}

static void limpia_estirar(opmoda_datos_t *o)
{
    o->estirar_pata = o->pata_superior = FALSO;
    o->long_min_pata = o->long_max_pata = 0;
    o->xmin = o->xmax = o->xorg = o->yorg = o->xcur = o->ycur = 0;
}

static void principio(rcpOpc *rcp, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return;
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_MOD_ARM);
    // Dialog record and frame are looked up at each start, as finalizar clears the frame pointer.
    o->dlgp = dlgp_de_dialogo(o->dialogo);
    o->portico = o->dlgp != NULL ? dlgp_portico(o->dlgp) : NULL;
    suelta(o);
    o->ind_cota = -1;
    limpia_estirar(o);
    // Saves the cursor for cur_Repone in finalizar, since captures and stretches change it all the
    // time.
    cur_Guarda();
    dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
}

static int16_t finalizar(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return 1;
    o->portico = NULL;
    suelta(o);
    o->ind_cota = -1;
    limpia_estirar(o);
    if (o->plg_estirar != NULL) Plg2D_Libera(o->plg_estirar);
    // Set to NULL because the record outlives the option: coloca_agarre then makes a new polygon,
    // and libera does not free this one twice.
    o->plg_estirar = NULL;
    dlgp_mensaje_defecto(o->dialogo);
    cur_Repone();
    return 1;
}

static punto_t *captura(void *, void *datos, const punto_t *punto, int16_t)
{
    opmoda_datos_t *o = datos_de(datos);
    if (punto == NULL) return NULL;
    // The cursor's own position stands when there is no record or no field to snap to. The answer
    // is a new point in both cases.
    double x = punto->x, y = punto->y;
    if (o != NULL) opmoda_CapturaPunto(o, punto->x, punto->y, &x, &y);
    return p_crea(x, y);
}

static void dibuja_captura(void *, void *datos, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL) opmoda_DibujaCaptura(o, salida);
}

static void dibuja_estirar(void *, void *datos, vplan_salida_t *salida, const punto_t *, const punto_t *punto,
                           int16_t)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL && punto != NULL) opmoda_DibujaEstirar(o, salida, punto->x, punto->y);
}

// An edit is run and the point refused; a grip starts a stretch, which
// holds the point.
static int16_t primer_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *datos, const punto_t *)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return 0;
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_MOD_ARM);
    if (o->campo < opmoda_NINGUNO || o->campo > opmoda_ESTIRAR_EXT) {
        ERROR_INTERNO();
        return 0;
    }
    if (o->campo != opmoda_ESTIRAR_ORG && o->campo != opmoda_ESTIRAR_EXT) {
        opmoda_EditaCampo(o);
        return 0;
    }
    if (!opmoda_IniciaEstirar(o)) return 0;
    dlgp_mensaje(o->dialogo, texto(TXT_ESTIRAR));
    // During a stretch the cursor has to move freely; with the capture on, it could leave the
    // grip's field and the bar would be dropped. Both ways out of the stretch must switch it on
    // again.
    rcpopc_DesactivaCaptura(rcp);
    return 1;
}

static int16_t segundo_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *datos, const punto_t *punto)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o == NULL) return 1;
    if (punto != NULL) {
        // The accepted point replaces the last one drawn, so the edit is worked out for the place
        // that was clicked.
        o->xcur = punto->x;
        o->ycur = punto->y;
    }
    if (o->barra != NULL) opmoda_Estirar(o);
    // Needed even after opmoda_Estirar, which drops the capture only when the bar changed; a
    // cancelled edit would otherwise leave the grip held.
    suelta(o);
    limpia_estirar(o);
    // Without this no field could be picked after the first stretch.
    rcpopc_ActivaCaptura(rcp);
    dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
    return 1;
}

static int16_t cancela(rcpOpc *, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL) {
        suelta(o);
        o->ind_cota = -1;
        limpia_estirar(o);
    }
    return 0;   // the option stays on
}

static int16_t cancela_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *datos)
{
    opmoda_datos_t *o = datos_de(datos);
    if (o != NULL) {
        suelta(o);
        o->ind_cota = -1;
        limpia_estirar(o);
        // An abandoned stretch has to restore the capture just as a finished one does.
        rcpopc_ActivaCaptura(rcp);
        dlgp_mensaje(o->dialogo, texto(TXT_PROMPT));
    }
    return 1;
}

static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    // The record is fetched while the handle still exists; it is freed with its polygon first and
    // the handle last.
    opmoda_datos_t *o = datos_de(g);
    if (o != NULL) {
        if (o->plg_estirar != NULL) Plg2D_Libera(o->plg_estirar);
        mem_free(o);
    }
    dgen_libera(&g);
    *datos = NULL;
}

rcpOpc *opmoda_Crear(int16_t identificador, qdlog dialogo)
{
    opmoda_datos_t *o = (opmoda_datos_t *)mem_calloc(1, sizeof *o);
    // Zeroed memory would leave index 0, which is a valid dimension; -1 marks that there is none.
    o->ind_cota = -1;
    o->dialogo = dialogo;
    return rcplinea_Crear(identificador, dgen_crea(o, TIPO_OPMODA), principio, finalizar, captura, primer_punto,
                          segundo_punto, dibuja_captura, dibuja_estirar, cancela, cancela_punto, libera);
}
