// opmaciz.cpp - the delete and change options of a solid zone (opmaciz.h).
#include "opmaciz.h"

#include <algorithm>

#include "bucledlg.h"
#include "cursores.h"
#include "defmath.h"
#include "dibport.h"
#include "dlgport.h"
#include "editvent.h"
#include "opcomun.h"
#include "opeditor.h"
#include "p_viga.h"
#include "punto.h"
#include "rcpselec.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"

// Finds the solid zone of a span under the cursor and, on a click, sets that zone's length to zero
// or to a typed value. opmaciz_Captura keeps the span in d->tramo and the end in d->extremo,
// dibuja shows them, and opmaciz_Seleccionar hands both lengths to opselm_CambiaMacizado and
// empties the selection. A click therefore does nothing unless a capture has left a zone selected.
// Both options share one receiver and are told apart by its identifier.
#define MODULO_FUENTE "opmaciz (PORTICO)"

static opmaciz_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opmaciz_datos_t *)dgen_datos((const dgen_t *)datosK, OPMACIZ_TIPO) : NULL;
}

// The zone of the selected span holding x: 1 origin, 2 end, 0 none.
static int16_t zona_en(const tramo_dib_t *t, double x)
{
    double x0 = 0, x1 = 0, o = 0, e = 0;
    trn_GetXTramo(t, &x0, &x1);
    trn_GetMacizado(t, &o, &e);
    // With a span from 0 to 5, o 0.8 and e 0.6, an x of 0.5 gives 1, 4.7 gives 2 and 2 gives 0.
    if (ES_MAYOR(x, x0) && ES_MENOR(x, x0 + o)) return 1;
    if (ES_MAYOR(x, x1 - e) && ES_MENOR(x, x1)) return 2;
    return 0;
}

// The rectangle of the selected zone's dimension, NULL without one.
static const struct limites_t *rect_zona(const opmaciz_datos_t *d)
{
    if (d->tramo.viga == NULL || d->extremo == 0) return NULL;
    const trn_cota_t *c = trn_GetCotaMacizado(d->tramo.viga, d->extremo == 1);
    return c != NULL && c->existe ? trn_GetLimitesCotaMacizado(d->tramo.viga, d->extremo == 1) : NULL;
}

punto_t *opmaciz_Captura(opmaciz_datos_t *d, const punto_t *punto)
{
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    punto_t *r = opselm_CapturaTramo(&d->tramo, punto, NULL);
    // Only the effect on d->tramo is wanted, so the returned point is freed at once; the snapped
    // point is worked out below from the zone.
    p_libera(r);
    const double x = p_x(punto);
    if (d->tramo.viga == NULL) {
        d->extremo = 0;
    } else if (d->extremo != 0 && zona_en(d->tramo.viga, x) != d->extremo) {
        d->extremo = 0;   // left the zone
    }
    // Runs after the reset above, so a cursor that jumps from one zone to the other gets the new
    // one in the same call.
    if (d->tramo.viga != NULL && d->extremo == 0) d->extremo = zona_en(d->tramo.viga, x);
    if (d->extremo == 0) return p_copia(punto);
    const struct limites_t *rec = rect_zona(d);
    if (rec != NULL) return opcom_punto(rec, punto);
    // Without the dimension: the middle of the zone at the cursor's height.
    double x0 = 0, x1 = 0, o = 0, e = 0;
    trn_GetXTramo(d->tramo.viga, &x0, &x1);
    trn_GetMacizado(d->tramo.viga, &o, &e);
    // In a span from 0 to 5 with zones of 0.8 and 0.6 the middles are 0.4 and 4.7.
    return p_crea(d->extremo == 1 ? x0 + o / 2 : x1 - e / 2, p_y(punto));
}

BOOL opmaciz_Seleccionar(int16_t id, opmaciz_datos_t *d, const punto_t *punto, vplan_salida_t *salida)
{
    if (d == NULL || d->tramo.viga == NULL || d->extremo == 0 || punto == NULL) return FALSO;
    double x0 = 0, x1 = 0, o = 0, e = 0;
    trn_GetXTramo(d->tramo.viga, &x0, &x1);
    trn_GetMacizado(d->tramo.viga, &o, &e);
    const BOOL origen = d->extremo == 1;
    switch (id) {
    // Only the chosen end is zeroed; the other length goes back as it was read.
    case opc_BORRAR_MAC: (origen ? o : e) = 0; break;
    case opc_MOD_MAC: {
        const double L = x1 - x0, k = origen ? e : o;
        // With a 5 m span and 0.6 m at the other end, m is 440 and the edit takes 0 to 440 cm.
        const double m = redondea_int(100 * (L - k));
        const double v = std::min<double>(redondea_int(100 * (origen ? o : e)), m);
        double r = v;
        // Any answer but 1 leaves span and selection as they are. The min that follows is needed
        // because m is rounded: with 4.396 m free it reads 440, and 4.40 m would run into the
        // other zone.
        if (edv_EditaValor(p_x(punto), p_y(punto), v, 0, 0, m, 0, m, &r) != 1) return FALSO;
        (origen ? o : e) = std::min(r / 100, L - k);
        break;
    }
    default: ERROR_INTERNO(); return FALSO;
    }
    opselm_CambiaMacizado(&d->tramo, o, e, salida);
    // Dropped only after the change, which still needs the span; another click has to capture
    // again.
    d->extremo = 0;
    d->tramo.viga = NULL;
    d->tramo.objetos = NULL;
    return CIERTO;
}

/* ---------------------------------------------------------------- receiver */

static void inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opmaciz_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    const int16_t id = rcpopc_IdentificadorOpcion(rcp);
    if (id != opc_BORRAR_MAC && id != opc_MOD_MAC) ERROR_INTERNO();
    opselm_Inicia(&d->tramo, id == opc_BORRAR_MAC ? 156 : id == opc_MOD_MAC ? 157 : 0);
    d->extremo = 0;
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmaciz_datos_t *d = datos_de(datosK);
    if (d != NULL) {
        opselm_Termina(&d->tramo);
        d->extremo = 0;
    }
    return 1;
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    return opmaciz_Captura(datos_de(datosK), punto);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opmaciz_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    if (d->extremo == 0) {
        cur_PonCursor(CUR_CRUZ);
        return;
    }
    opcom_resalta(d->tramo.dialogo, salida, rect_zona(d));
    cur_PonCursor(CUR_MANO);
}

static void selecciona(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *punto)
{
    opmaciz_Seleccionar(rcpopc_IdentificadorOpcion(rcp), datos_de(datosK), punto, salida);
}

static int16_t escape(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmaciz_datos_t *d = datos_de(datosK);
    // Span and end are cleared together, since an end other than 0 is taken elsewhere to mean that
    // a span is held.
    if (d != NULL) d->tramo.objetos = NULL, d->tramo.viga = NULL, d->extremo = 0;
    return 0;
}

static void libera(void **datos) { opcom_libera_datos(datos, OPMACIZ_TIPO); }

rcpOpc *opmaciz_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    opmaciz_datos_t *d = (opmaciz_datos_t *)mem_calloc(1, sizeof *d);
    d->tramo.dialogo = dlgp;
    return rcpselec_Crear(identificador, dgen_crea(d, OPMACIZ_TIPO), inicio, fin, selecciona, escape, dibuja, NULL,
                          captura, libera);
}
