// opselcel.cpp - the lattice options of the frame editor (opselcel.h).
#include "opselcel.h"

#include <algorithm>
#include <climits>

#include "bucledlg.h"
#include "cursores.h"
#include "defmath.h"
#include "dgedcel.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opcomun.h"
#include "opeditor.h"
#include "p_celosi.h"
#include "portico.h"
#include "punto.h"
#include "rcpselec.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigcel.h"
#include "vigdatos.h"

// Follows the cursor over the lattice labels of a frame and carries out a click on the piece under
// it. The captura procedure stores the labels object and the piece index in the record of the
// receiver, and dibuja, selecciona and the two actions read them from there. The frame pointer in
// that record is set by inicio and cleared by fin, so between runs nothing can be selected. Both
// actions let go of the selection once they have changed a piece, and the next cursor move selects
// afresh.
#define MODULO_FUENTE "opselcel (PORTICO)"

#define NUM_MAX 1000
// Length range of a reinforcing piece in the dialog, in whole centimetres; the frame's abscissas
// are 100 times smaller, so 5 stands for 0.05 and 5000 for 50.
#define LONG_MIN_CM 5
#define LONG_MAX_CM 5000

static opselcel_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opselcel_datos_t *)dgen_datos((const dgen_t *)datosK, OPSELCEL_TIPO) : NULL;
}

// The two fields are reset together because ind_cel has a meaning only while celosias is set.
// Index 0 is a real piece, hence UINT32_MAX for none.
static void suelta(opselcel_datos_t *d)
{
    d->celosias = NULL;
    d->ind_cel = UINT32_MAX;
}

// A missing rectangle counts as outside, so callers can pass on the limits they get without a
// test.
static BOOL dentro(const struct limites_t *rec, double x, double y)
{
    return rec != NULL && rec_ClipPunto(rec, x, y) ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the cursor */

static BOOL deja(opselcel_datos_t *d, double x, double y, BOOL aplicar)
{
    // With aplicar FALSO this only tells whether the point leaves something; with CIERTO it lets
    // go, inner level first. Leaving piece 3 while still over the labels clears ind_cel, and the
    // nested call then finds the point inside the general limits and keeps celosias.
    if (d->ind_cel != UINT32_MAX) {
        if (dentro(cel_GetLimitesPieza(d->celosias, d->ind_cel), x, y)) return FALSO;
        if (aplicar) {
            d->ind_cel = UINT32_MAX;
            deja(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    if (d->celosias == NULL || dentro(cel_GetLimites(d->celosias), x, y)) return FALSO;
    if (aplicar) d->celosias = NULL;
    return CIERTO;
}

// Mirror of deja, outer level first: the labels object is taken, then the nested call looks for a
// piece in it. The result is CIERTO as soon as the labels object can be entered, even if no piece
// lies under the point.
static BOOL entra(opselcel_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d->celosias == NULL) {
        celosias_t *c = d->portico != NULL ? dibp_celosias(d->portico) : NULL;
        if (c == NULL || !dentro(cel_GetLimites(c), x, y)) return FALSO;
        if (aplicar) {
            d->celosias = c;
            entra(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    // A piece already held stays selected until deja releases it, even where another one overlaps
    // it.
    if (d->ind_cel != UINT32_MAX) return FALSO;
    const struct portico *vp = dibp_vig_port(d->portico);
    // The count comes from the frame's list, whose indices are also those of the labels. The first
    // piece containing the point wins.
    const uint32_t n = vp != NULL && vp->celosias != NULL ? arr_GetNumElementos(vp->celosias) : 0;
    for (uint32_t i = 0; i < n; i++) {
        if (!dentro(cel_GetLimitesPieza(d->celosias, i), x, y)) continue;
        if (aplicar) d->ind_cel = i;
        return CIERTO;
    }
    return FALSO;
}

punto_t *opselcel_Captura(opselcel_datos_t *d, const punto_t *punto)
{
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // A trial pass without changes comes first. When something would change, leaving is applied
    // before entering, so a jump from piece 2 straight into piece 3 is settled in one call; the
    // other way round entra would stop at the piece still held.
    if (deja(d, x, y, FALSO) || entra(d, x, y, FALSO)) {
        deja(d, x, y, CIERTO);
        entra(d, x, y, CIERTO);
    }
    return opcom_punto(d->ind_cel != UINT32_MAX ? cel_GetLimitesPieza(d->celosias, d->ind_cel) : NULL, punto);
}

/* ---------------------------------------------------------------- the actions */

static void marca(dlg_portico_t *dlgp)
{
    dlgp_marca_guardar(opedit_dialogo(), dlgp);
    dlgp_marca_calcular(opedit_dialogo(), dlgp);
}

BOOL opselcel_BorraCelosia(dlg_portico_t *dlgp, opselcel_datos_t *d, vplan_salida_t *salida)
{
    ASERTO(dlgp != NULL && d != NULL && d->portico != NULL && d->celosias != NULL && d->ind_cel != UINT32_MAX);
    // The assertion's conditions are tested again, so a run that goes on after it returns with the
    // frame untouched and the selection dropped.
    if (dlgp == NULL || d == NULL || d->portico == NULL || d->celosias == NULL || d->ind_cel == UINT32_MAX) {
        if (d != NULL) suelta(d);
        return FALSO;
    }
    const struct celosia *c = vig_celosia_portico(dibp_vig_port(d->portico), d->ind_cel);
    if (c == NULL) {
        suelta(d);
        return FALSO;
    }
    // Only reinforcing pieces can be deleted. A base piece gets an error box, and the selection is
    // kept since nothing changed.
    if (!c->refuerzo) {
        di_DlogError("%s", 0, opedit_texto(OPSELCEL_TXT_BASE));
        return FALSO;
    }
    // Drawn before the deletion, while the index still names this piece.
    if (salida != NULL) cel_DibujarPieza(d->celosias, d->ind_cel, CIERTO, NULL, salida);
    cel_BorraPieza(d->celosias, d->ind_cel);
    marca(dlgp);
    // After the deletion the index may name another piece or none, so it is dropped before the
    // repaint.
    suelta(d);
    dlgp_repinta(opedit_dialogo());
    return CIERTO;
}

BOOL opselcel_ModificaCelosia(dlg_portico_t *dlgp, opselcel_datos_t *d, vplan_salida_t *salida)
{
    ASERTO(dlgp != NULL && d != NULL && d->portico != NULL && d->celosias != NULL && d->ind_cel != UINT32_MAX);
    if (dlgp == NULL || d == NULL || d->portico == NULL || d->celosias == NULL || d->ind_cel == UINT32_MAX) {
        if (d != NULL) suelta(d);
        return FALSO;
    }
    struct portico *vp = dibp_vig_port(d->portico);
    const struct celosia *c = vig_celosia_portico(vp, d->ind_cel);
    if (c == NULL) {
        suelta(d);
        return FALSO;
    }
    const BOOL refuerzo = c->refuerzo;
    const uint16_t n0 = c->numCelosiasIguales;
    double a = 0, b = 0;
    vig_intervalo_celosia(c, &a, &b);
    // Present length in whole centimetres: a piece from 1.20 to 2.45 gives 125.
    const int32_t L0 = redondea_int(100 * (b - a));
    // The values offered are brought into the dialog's limits. A base piece has no editable
    // length, so it passes 0 for the length and for both its limits.
    uint16_t n = (uint16_t)std::clamp<int32_t>(n0, 1, NUM_MAX);
    uint16_t L = refuerzo ? (uint16_t)std::clamp<int32_t>(L0, LONG_MIN_CM, LONG_MAX_CM) : 0;
    // Cancelling leaves the piece, the marks and the selection as they were.
    if (!edcel_dialogo(&n, 1, NUM_MAX, refuerzo, &L, refuerzo ? LONG_MIN_CM : 0, refuerzo ? LONG_MAX_CM : 0))
        return FALSO;
    if (n == n0) {
        const int32_t dl = refuerzo ? (int32_t)L - L0 : 0;
        if (dl == 0) return FALSO;   // nothing changed: nothing marked
        // One end stays fixed and the other takes the whole difference, which is negative for a
        // shorter piece. From 1.20 to 2.45 with 150 typed, dl is 25: the piece at the origin ends
        // at 2.70, the other one starts at 0.95.
        if (vig_refuerzo_en_origen(vp, c))
            b += dl / 100.;
        else
            a -= dl / 100.;
    }
    // On success the labels are placed again before the frame is laid out and redrawn; otherwise a
    // repaint is enough. Both ways reach the marks below.
    if (cel_CambiaPieza(d->celosias, d->ind_cel, n, a, b, salida)) {
        cel_Coloca(d->celosias);
        dibp_recoloca(d->portico);
        dlgp_redibuja(opedit_dialogo());
    } else {
        dlgp_repinta(opedit_dialogo());
    }
    marca(dlgp);
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- receiver */

static uint16_t prompt(int16_t id)
{
    switch (id) {
    case opc_ADD_CEL: return OPSELCEL_TXT_ANYADIR;
    case opc_BORRAR_CEL: return OPSELCEL_TXT_BORRAR;
    case opc_MOD_CEL: return OPSELCEL_TXT_MODIFICAR;
    default: ERROR_INTERNO(); return 0;
    }
}

// The frame is asked of the dialog at each start, not at creation, so the option works on the one
// the dialog holds then.
static void inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opselcel_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    d->portico = d->dialogo != NULL ? dlgp_portico(d->dialogo) : NULL;
    suelta(d);
    const uint16_t n = prompt(rcpopc_IdentificadorOpcion(rcp));
    if (n != 0) dlgp_mensaje(opedit_dialogo(), opedit_texto(n));
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opselcel_datos_t *d = datos_de(datosK);
    if (d == NULL) return 1;
    d->portico = NULL;
    suelta(d);
    dlgp_mensaje_defecto(opedit_dialogo());
    return 1;
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    return opselcel_Captura(datos_de(datosK), punto);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opselcel_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    opcom_resalta(d->dialogo, salida, d->ind_cel != UINT32_MAX ? cel_GetLimitesPieza(d->celosias, d->ind_cel) : NULL);
}

static void selecciona(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opselcel_datos_t *d = datos_de(datosK);
    // Without a piece under the cursor a click does nothing, whatever the option.
    if (d == NULL || d->ind_cel == UINT32_MAX) return;
    switch (rcpopc_IdentificadorOpcion(rcp)) {
    case opc_ADD_CEL: break;   // nothing to add
    case opc_BORRAR_CEL: opselcel_BorraCelosia(d->dialogo, d, salida); break;
    case opc_MOD_CEL: opselcel_ModificaCelosia(d->dialogo, d, salida); break;
    default: ERROR_INTERNO(); break;
    }
}

static int16_t escape(rcpOpc *, vplan_salida_t *, void *, void *) { return 0; }

static void libera(void **datos) { opcom_libera_datos(datos, OPSELCEL_TIPO); }

rcpOpc *opselcel_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    opselcel_datos_t *d = (opselcel_datos_t *)mem_calloc(1, sizeof *d);
    // The zeroed record would name piece 0 as selected, so none is set explicitly.
    d->ind_cel = UINT32_MAX;
    d->dialogo = dlgp;
    return rcpselec_Crear(identificador, dgen_crea(d, OPSELCEL_TIPO), inicio, fin, selecciona, escape, dibuja, NULL,
                          captura, libera);
}
