// opdivest.cpp - the divide-stirrups option (opdivest.h).
#include "opdivest.h"

#include <algorithm>

#include "cursores.h"
#include "defmath.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opeditor.h"
#include "editvent.h"
#include "estribo.h"
#include "opmodest.h"
#include "portico.h"
#include "punto.h"
#include "rcpselec.h"
#include "rectng.h"
#include "bucledlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigdatos.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "vigdatos.h"

// Splits the stirrup zone under the cursor abscissa in two. opdive_Captura keeps a two-level
// selection, first the stirrup band and then a zone within it, using deja to leave and entra to
// enter. A click goes to opdive_DivideIntervalo, which takes the allowed distances from
// opdive_Limites, asks for one when there is a choice, and divides the zone. The callbacks share
// one opcome_datos_t, whose band and zone pointers are dropped after a division.
#define MODULO_FUENTE "opdivest (PORTICO)"

static opcome_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcome_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOME_TIPO) : NULL;
}

static void suelta(opcome_datos_t *d)
{
    d->estribos = NULL;
    d->barraest = NULL;
}

BOOL opdive_Limites(double xo, double xe, double sep, double sep_min, int32_t *dl_min, int32_t *dl_max,
                    double *sep_nueva)
{
    // Each half must hold at least one spacing, and never less than sep_min. A zone of 2.00 m at
    // 0.20 m gives limits of 20 and 180 cm.
    double s = std::max(sep, sep_min);
    // Shorter than two spacings, the zone takes half its length: 0.50 m at 0.30 m gives 0.25 m and
    // both limits become 25 cm.
    if (ES_MENOR(xe - xo, 2 * s)) s = redondea_int((xe - xo) / 2 * 100) / 100.;
    *sep_nueva = s;
    *dl_min = redondea_int(100 * s);
    *dl_max = redondea_int(100 * (xe - xo - s));
    return *dl_min <= *dl_max ? CIERTO : FALSO;
}

BOOL opdive_DivideIntervalo(dlg_portico_t *dlgp, opcome_datos_t *d, double x, vplan_salida_t *salida)
{
    ASERTO(dlgp != NULL && d != NULL && d->estribos != NULL && d->barraest != NULL);
    if (dlgp == NULL || d == NULL || d->estribos == NULL || d->barraest == NULL) {
        if (d != NULL) suelta(d);
        return FALSO;
    }
    barraest_t *be = d->barraest;
    struct estribo *e = be_GetEstribo(be);
    // A single stirrup has no interval to divide; the selection is kept.
    if (e == NULL || e->numEstribosIguales <= 1) {
        di_DlogError("%s", 0, opedit_texto(OPDIVE_TXT_UNO));
        return FALSO;
    }
    // Drawn abscissas times div give real metres, and x_div below divides by it again to return to
    // the drawing.
    const int32_t div = opedit_divisor(d->portico);
    const double xo = be_GetXZona(be, BE_X_INICIO), xe = be_GetXZona(be, BE_X_FIN);
    const double sep = be_GetSeparacion(be) * div;
    int32_t dl_min = 0, dl_max = 0;
    double s = sep;
    const BOOL divisible = opdive_Limites(xo * div, xe * div, sep, opmode_SepMinima(dlgp_opc_calc(dlgp)), &dl_min,
                                          &dl_max, &s);
    ASERTO(dl_min > 0);
    // A zone of no length gives 0 for both limits and passes the range test, so a least distance
    // of 0 is refused separately.
    if (!divisible || dl_min <= 0) {
        // Too short for two zones of at least one spacing each.
        di_DlogError("%s", 0, opedit_texto(OPDIVE_TXT_UNO));
        return FALSO;
    }
    // The distance is measured from the end nearer the click; a tie goes to the left.
    const BOOL desde_izq = ES_MENOR_IGUAL(x - xo, xe - x);
    // This value stands when the two limits coincide and no edit is opened.
    double valor = dl_min;
    if (dl_min < dl_max) {
        const double y = est_GetY(d->estribos);
        edv_cota_valor_t c = {};
        c.x1 = desde_izq ? xo : x;
        c.x2 = desde_izq ? x : xe;
        c.y1 = c.y2 = y;
        c.dist = 0.05;
        c.lado = 1;
        c.salida = salida;
        // The click's distance from that end, in real centimetres, is brought into the range
        // before it is proposed.
        c.valorInic = std::clamp(redondea_int(100 * (desde_izq ? x - xo : xe - x) * div), dl_min, dl_max);
        c.decimales = 0;
        c.limiteInferior = c.valor_minimo = dl_min;
        c.limiteSuperior = c.valor_maximo = dl_max;
        c.resultado = &valor;
        if (edv_EditaValorCota(&c) != 1) return FALSO;
    }
    // A zone of two spacings exactly: at its middle, nothing to ask.
    const BOOL izq = dl_min < dl_max ? desde_izq : CIERTO;
    // For a zone from 2.0 to 5.0 with div 1, a distance of 60 cuts at 2.6 from the left or at 4.4
    // from the right.
    const double x_div = izq ? xo + valor / 100 / div : xe - valor / 100 / div;
    // Written only after the edit is accepted, so cancelling leaves the zone's spacing alone, and
    // before the division.
    if (!SON_IGUALES(s, sep)) e->desplEstribosIguales.dl = s;
    barraest_t *bi = NULL, *bd = NULL;
    est_DivideEstribo(d->estribos, be_GetId(be), x_div, &bi, &bd);
    // Both pointers start as NULL, so either one still NULL means the division failed.
    if (bi == NULL || bd == NULL) {
        suelta(d);
        return FALSO;
    }
    opmode_MarcaCambio(dlgp, CIERTO);
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- the cursor */

static BOOL dentro(const struct limites_t *rec, double x, double y)
{
    return rec != NULL && rec_ClipPunto(rec, x, y) ? CIERTO : FALSO;
}

// Tells whether the point leaves the selected zone or band; the selection is changed only with
// aplicar.
static BOOL deja(opcome_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d->barraest != NULL) {
        if (be_ContieneX(d->barraest, x)) return FALSO;
        if (aplicar) {
            d->barraest = NULL;
            // With the zone gone, the second pass tests the band too, so one move can leave both.
            deja(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    if (d->estribos == NULL || dentro(est_GetLimites(d->estribos, EST_LIMITES_TODO), x, y)) return FALSO;
    if (aplicar) d->estribos = NULL;
    return CIERTO;
}

// The counterpart of deja. Entering the band counts as a change even when no zone holds x.
static BOOL entra(opcome_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d->estribos == NULL) {
        estribos_t *e = d->portico != NULL ? dibp_estribos(d->portico) : NULL;
        if (e == NULL || !dentro(est_GetLimites(e, EST_LIMITES_TODO), x, y)) return FALSO;
        if (aplicar) {
            d->estribos = e;
            // Now that the band is set, the second pass looks for the zone within it.
            entra(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    if (d->barraest != NULL) return FALSO;
    for (uint32_t i = 0; i < est_GetNumEstribos(d->estribos); i++) {
        barraest_t *be = est_GetEstribo(d->estribos, i);
        // The first zone that holds x wins, so on a shared edge the order of the list decides.
        if (!be_ContieneX(be, x)) continue;
        if (aplicar) d->barraest = be;
        return CIERTO;
    }
    return FALSO;
}

punto_t *opdive_Captura(opcome_datos_t *d, const punto_t *punto)
{
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // Trial calls come first, so a move within the same zone changes nothing. Passing to the next
    // zone makes deja true, and entra then picks the new one in the same move.
    if (deja(d, x, y, FALSO) || entra(d, x, y, FALSO)) {
        deja(d, x, y, CIERTO);
        entra(d, x, y, CIERTO);
    }
    return opcom_punto(d->barraest != NULL ? be_GetLimites(d->barraest, BE_LIMITES_TEXTOS) : NULL, punto);
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    return opdive_Captura(datos_de(datosK), punto);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    opcom_resalta(d->dlg, salida, d->barraest != NULL ? be_GetLimites(d->barraest, BE_LIMITES_TEXTOS) : NULL);
    if (d->barraest != NULL) cur_PonCursor(CUR_TIJERAS);
}

static void selecciona(rcpOpc *, vplan_salida_t *salida, void *, void *datosK, const punto_t *punto)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d != NULL && punto != NULL && d->barraest != NULL) opdive_DivideIntervalo(d->dlg, d, p_x(punto), salida);
}

rcpOpc *opdive_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    opcome_datos_t *d = (opcome_datos_t *)mem_calloc(1, sizeof *d);
    d->dlg = dlgp;
    // The tag must be the one datos_de asks for, since the callbacks reach the record through it.
    return rcpselec_Crear(identificador, dgen_crea(d, OPCOME_TIPO), opcome_inicio, opcome_fin, selecciona,
                          opcome_no_terminar, dibuja, NULL, captura, opcome_libera);
}
