// opdivarm.cpp - the divide-bar option of the frame editor (opdivarm.h).
#include "opdivarm.h"

#include <algorithm>
#include <cmath>

#include "barra.h"
#include "datmater.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "editvent.h"
#include "cursores.h"
#include "opcomarm.h"
#include "opcomun.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "portico.h"
#include "rcpselec.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velklim.h"
#include "velkmsg.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigedbar.h"
#include "vigopc.h"

// Replaces the bar under the cursor with two lapped bars. As the pointer moves, captura refreshes
// the selection and its pick rectangle and dibuja_seleccion shows them; a click goes through
// seleccionar to opdiva_DivideBarra, which checks the bar, asks for the distance and updates
// frame, schedule and elevation. The callbacks share one opdiva_datos_t, reached through datos_de.
// principio must have made limites_campo before a bar can be picked, and fin or libera frees it.
#define MODULO_FUENTE "opdivarm (PORTICO)"

#define TXT_PROMPT 87
#define TXT_FUERA 88
#define TXT_CORTA 89
#define CUR_TIJERAS 22

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

// A NULL handle gives a NULL record, so the callbacks test the result before using it.
static opdiva_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opdiva_datos_t *)dgen_datos((const dgen_t *)datosK, OPDIVA_TIPO) : NULL;
}

/* ---------------------------------------------------------------- limits */

BOOL opdiva_Limites(int32_t len, int32_t long_min, int32_t solape, int32_t *lo, int32_t *hi)
{
    // The two halves differ for an odd lap: 45 gives 22 and 23. With long_min 60 and len 300,
    // minimo is 60 - 22 = 38 and the range is 38 to 262.
    const int32_t medio = solape / 2, medio_arriba = (solape + 1) / 2;
    // A lap longer than twice long_min would make this negative, so it stops at 0 and medio_arriba
    // sets the bounds instead: long_min 20 and lap 60 give 30 to len - 30.
    const int32_t minimo = std::max(0, long_min - medio);
    *lo = std::max(minimo, medio_arriba);
    *hi = std::min(len - minimo, len - medio_arriba);
    // Equal bounds still leave one valid distance. With long_min 60 and lap 45, len 76 gives 38 to
    // 38, while len 75 gives 38 to 37 and is refused.
    return *lo <= *hi ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the pick rectangle */

// The line rectangle of the long segment of the bar's schedule copy, widened
// vertically by twice the reference line spacing on each side.
static BOOL rect_segmento(barra_dib_t *b, struct limites_t *r)
{
    const uint16_t s = ba_GetIndSegLong(b);
    const array_t *pl = ba_GetPoligonal(b, CIERTO);
    // Segment s joins points s and s + 1, so both must exist; b->opc supplies the margins used
    // below.
    if (pl == NULL || (uint32_t)s + 1 >= arr_GetNumElementos(pl) || b->opc == NULL) return FALSO;
    double x1, y1, x2, y2;
    arr_GetPunto2D(pl, s, &x1, &y1);
    arr_GetPunto2D(pl, s + 1u, &x2, &y2);
    y1 += b->despl_vertical;
    y2 += b->despl_vertical;
    const double l = std::hypot(x2 - x1, y2 - y1);
    // A segment of no length is taken as horizontal, which avoids dividing by zero.
    const double c = l > 0 ? (x2 - x1) / l : 1, sn = l > 0 ? (y2 - y1) / l : 0;
    const double g = b->opc->dist_e[1], u = b->opc->sep_lineas_ref;
    rec_Vacia(r);
    // i chooses the end and j the side. Each corner lies g beyond the end and g off the axis,
    // turned to the segment's direction, so a sloping segment gets the upright box around its four
    // corners. From (0,0) to (4,0) with g 0.1 the box is -0.1 to 4.1 by -0.1 to 0.1 before the
    // vertical widening.
    for (int i : {-1, 1})
        for (int j : {-1, 1}) {
            const double a = i * (l / 2 + g), h = j * g;
            rec_AmpliaConPunto(r, (x1 + x2) / 2 + a * c - h * sn, (y1 + y2) / 2 + a * sn + h * c);
        }
    double ox, oy, ex, ey;
    rec_GetLimites(r, &ox, &oy, &ex, &ey);
    rec_Asigna(r, ox, oy - 2 * u, ex, ey + 2 * u);
    return CIERTO;
}

/* ---------------------------------------------------------------- tracking the cursor */

// A bar is picked by the rectangle of its long segment.
static const struct limites_t *campo(barra_dib_t *b, void *datos)
{
    // The result is the record's own rectangle, overwritten by each call, so it is valid only
    // until the next bar is tried.
    opdiva_datos_t *d = (opdiva_datos_t *)datos;
    return rect_segmento(b, d->limites_campo) ? d->limites_campo : NULL;
}

// Empties the rectangle without freeing it and leaves portico and dlg alone, so the next pointer
// move can select again.
static void suelta(opdiva_datos_t *d)
{
    d->comun.armado = NULL;
    d->comun.despiece = NULL;
    d->comun.barra = NULL;
    if (d->limites_campo != NULL) rec_Vacia(d->limites_campo);
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opdiva_datos_t *d = datos_de(datosK);
    // Without a usable record the point still goes back as a new copy, and a NULL point gives
    // NULL.
    if (d == NULL || punto == NULL || d->limites_campo == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    const opcoma_eleccion_t e = {NULL, campo, d};
    // The calls with FALSO only ask whether the selection would change; they are repeated with
    // CIERTO when one of them says so. Deselecting comes first, so one move can leave a bar and
    // enter its neighbour.
    const BOOL cambia = opcoma_deselecciona_con(&d->comun, x, y, FALSO, &e) ||
                        opcoma_selecciona_con(&d->comun, x, y, FALSO, &e);
    if (cambia) {
        opcoma_deselecciona_con(&d->comun, x, y, CIERTO, &e);
        opcoma_selecciona_con(&d->comun, x, y, CIERTO, &e);
    }
    // the pick rectangle of the bar selected, empty without one
    if (d->comun.barra == NULL || !rect_segmento(d->comun.barra, d->limites_campo)) rec_Vacia(d->limites_campo);
    if (!cambia) return p_copia(punto);
    return opcom_punto(d->comun.barra != NULL ? ba_GetLimites(d->comun.barra, 0) : NULL, punto);
}

static void dibuja_seleccion(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opdiva_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    // Without a bar, or with an empty rectangle, there is nothing to highlight and the cross
    // cursor returns.
    if (d->comun.barra == NULL || !rec_Inicializado(d->limites_campo)) {
        cur_PonCursor(CUR_CRUZ);
        return;
    }
    // a copy: the cursor change may let the pointer's moves drop the selection
    struct limites_t *r = rec_Copia(d->limites_campo);
    opcom_resalta(d->comun.dlg, salida, r);
    rec_Libera(r);
    cur_PonCursor(CUR_TIJERAS);
}

/* ---------------------------------------------------------------- the division */

BOOL opdiva_DivideBarra(struct dlg_portico_t *dlgp, opdiva_datos_t *d, double x, vplan_salida_t *salida)
{
    ASERTO(dlgp != NULL && d != NULL && d->comun.barra != NULL && d->comun.despiece != NULL &&
           d->limites_campo != NULL);
    // Repeats the assertion's conditions so that an ignored assertion still ends here with the
    // frame untouched.
    if (dlgp == NULL || d == NULL || d->comun.barra == NULL || d->comun.despiece == NULL || d->limites_campo == NULL)
        return FALSO;
    // A click outside the rectangle's horizontal extent is refused, but the bar stays selected for
    // another try.
    if (!rec_ClipX(d->limites_campo, x)) {
        di_DlogError("%s", 0, texto(TXT_FUERA));
        return FALSO;
    }
    struct barra *b = ba_GetBarraPort(d->comun.barra);
    struct portico *p = dlgp->vig_port;
    const struct opciones *oc = dlgp_opc_calc(dlgp);
    if (b == NULL || p == NULL || oc == NULL) return FALSO;
    const BOOL cim = p->esCimentacion;
    // Metres to whole centimetres, the unit of the limits and of the typed distance: 3.456 m
    // becomes 346.
    const int32_t len = (int32_t)std::lround(100 * vig_segmento_barra(&b->barra, b->barra.indSegLong, NULL, NULL, NULL));
    uint8_t ancl = 0, long_min = 0;
    vig_anclaje_minimo(b->tipo, b->barra.indAcero, b->barra.indDiam, oc->indHormigon, oc->indHormigon_cim,
                       oc->acciones_dinamicas, cim, &ancl, &long_min);
    // every copy of the bar is cut at the same place: a tension lap of all
    // the bars lapped, close, in the bar's bond position
    uint16_t solape = 0;
    if (!dmater_solape(b->barra.indAcero, cim ? oc->indHormigon_cim : oc->indHormigon, b->barra.indDiam,
                       oc->acciones_dinamicas, vig_posicion_adherencia(b->tipo, cim), CIERTO, 1., CIERTO, &solape)) {
        suelta(d);   // the lap's refusal was reported
        return FALSO;
    }
    const int32_t s = solape;
    int32_t lo = 0, hi = 0;
    // Both the length and the lap are known by now, so a bar too short is refused before the user
    // is asked for anything.
    if (!opdiva_Limites(len, long_min, s, &lo, &hi)) {
        di_DlogError("%s", 0, texto(TXT_CORTA));
        return FALSO;
    }
    double xorg, yo, xe, ye;
    rec_GetLimites(d->limites_campo, &xorg, &yo, &xe, &ye);
    ASERTO(x > xorg);
    // The distance is measured from the rectangle's left edge, so the click must lie strictly to
    // its right.
    if (!(x > xorg)) {
        suelta(d);
        return FALSO;
    }
    const double yc = (yo + ye) / 2;
    // The click proposes the first value, brought into the range: with lo 38, a click 0.20 m from
    // the edge starts the edit at 38.
    double valor = std::clamp<double>((double)std::lround(100 * (x - xorg)), lo, hi);
    // The initialiser is positional, so the values must follow the field order of
    // edv_cota_valor_t. The edit writes its result into valor.
    edv_cota_valor_t cota = {xorg, yc, x, yc, 0.05, 0, salida, valor, 0, (double)lo, (double)hi, (double)lo,
                             (double)hi, &valor};
    // Any result but 1 leaves the frame and the selection as they were.
    if (edv_EditaValorCota(&cota) != 1) return FALSO;
    // The typed value is rounded and clamped again, so the division gets whole centimetres inside
    // the range.
    valor = std::clamp<double>(std::lround(valor), lo, hi);
    // Both records belong to this function until they join p->barras; if the division fails they
    // are freed here.
    struct barra *primera = (struct barra *)mem_calloc(1, sizeof *primera);
    struct barra *segunda = (struct barra *)mem_calloc(1, sizeof *segunda);
    const double margen = cim ? oc->recLat_cim : oc->recLat;
    // Back to metres: a distance of 150 and a lap of 45 go in as 1.5 and 0.45.
    if (!vig_divide_barra(p, b, primera, segunda, valor / 100, s / 100.0, margen)) {
        vig_libera_barra(primera);
        vig_libera_barra(segunda);
        suelta(d);
        return FALSO;
    }
    primera->modificada = segunda->modificada = CIERTO;
    despiece_t *desp = d->comun.despiece;
    armado_portico_t *arm = desp_GetArmado(desp);
    // The identifier is read while the selection still points at the schedule's copy; the pointer
    // is cleared straight after the removal so that nothing follows it later.
    desp_BorraBarra(desp, ba_GetId(d->comun.barra));
    d->comun.barra = NULL;
    for (struct barra *nueva : {primera, segunda}) {
        // The frame gets both bars even without a reinforcement object; only the drawn copies need
        // arm for their scale and beam table.
        arr_AnyadirPuntero(p->barras, nueva);
        if (arm != NULL)
            desp_AnyadeBarra(desp, ba_Crear(nueva, arm_GetOpciones(arm)->div_escala, arm_GetTablaVigas(arm),
                                            arm->num_tramos));
    }
    // the schedule, the reinforcement object and the elevation again
    desp_Coloca(desp);
    if (arm != NULL) arm_Coloca(arm);
    const dlgp_alzado_t *alz = dlgp_alzado();
    if (alz != NULL && alz->recoloca != NULL && d->comun.portico != NULL) alz->recoloca(d->comun.portico);
    qdlog q = opcoma_dialogo();
    dlgp_redibuja(q);
    dlgp_marca_guardar(q, dlgp);
    dlgp_marca_calcular(q, dlgp);
    // The rectangle still describes the replaced bar, so the selection is emptied and the next
    // move picks afresh.
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- the receiver */

static void principio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opdiva_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_DIV_ARM);
    ASERTO(d->limites_campo == NULL);
    // An existing rectangle is reused, so starting again does not leak it.
    if (d->limites_campo == NULL) d->limites_campo = lim_crea();
    rec_Vacia(d->limites_campo);
    d->comun.portico = opcom_portico(d->comun.dlg);
    suelta(d);
    opcom_mensaje(d->comun.dlg, texto(TXT_PROMPT));
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opdiva_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    // suelta writes to the rectangle, so it must run before the rectangle is freed.
    suelta(d);
    d->comun.portico = NULL;
    if (d->limites_campo != NULL) lim_libera(d->limites_campo);
    // Cleared so that libera does not free it a second time.
    d->limites_campo = NULL;
    opcom_mensaje_inicial(d->comun.dlg);
    return CIERTO;
}

static void seleccionar(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *punto)
{
    opdiva_datos_t *d = datos_de(datosK);
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_DIV_ARM);
    if (d != NULL && d->comun.barra != NULL && punto != NULL) opdiva_DivideBarra(d->comun.dlg, d, p_x(punto), salida);
}

static int16_t sigue(rcpOpc *, vplan_salida_t *, void *, void *) { return FALSO; }   // the option stays on

static void libera(void **datos)
{
    opdiva_datos_t *d = datos != NULL ? datos_de(*datos) : NULL;
    // Frees a rectangle still held when the receiver goes without fin having run; it must go
    // before the record that holds its only pointer.
    if (d != NULL && d->limites_campo != NULL) {
        lim_libera(d->limites_campo);
        d->limites_campo = NULL;
    }
    opcom_libera_datos(datos, OPDIVA_TIPO);
}

rcpOpc *opdiva_Crear(int16_t identificador, struct dlg_portico_t *dialogo)
{
    opdiva_datos_t *d = (opdiva_datos_t *)mem_calloc(1, sizeof *d);
    d->comun.dlg = dialogo;
    return rcpselec_Crear(identificador, dgen_crea(d, OPDIVA_TIPO), principio, fin, seleccionar, sigue,
                          dibuja_seleccion, NULL, captura, libera);
}
