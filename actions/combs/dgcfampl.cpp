// dgcfampl.cpp - the amplification coefficients dialog (see dgcfampl.h).
//
// The combinations that the amplification leaves as they are drop out in
// one pass over the concrete table, the amplified ones kept in order (the
// table is not shifted up row by row, which was quadratic over thousands of
// combinations).  A job of more than 40 front hypotheses shows a warning
// naming the limit and no dialog.
//
// Mended fault: an unstable combination (theta >= 1) ended the program with
// the warning "#908#" and exit code 2 from inside the dialog, losing the
// user's unsaved edits; the warning is shown, no table is made and the
// dialog is not opened, the job left as it was.
#define MODULO_FUENTE "dgcfampl (COMBS)"
#include "dgcfampl.h"

#include "dgefcsgn.h"
#include "gammaz.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "bucledlg.h"
#include "dlgextns.h"
#include "dlginfo.h"
#include "herram.h"
#include "zonas.h"
#include "recurgen.h"
#include "rssismo.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Fifteen rows is all the item numbering holds: names take items 7 to 21 and values 25 to 39, so a
// sixteenth value would land on IT_MARCO (40).
#define FILAS 15
enum { IT_ANTERIOR = 1, IT_SIGUIENTE = 2, IT_NUMERO_COMBS = 3, IT_ACTUAL = 4, IT_NOMBRE0 = 7, IT_VALOR0 = 25,
       IT_MARCO = 40, IT_BARRA = 41, IT_LISTADO = 42 };

// State shared by the dialog's callbacks, which get no context pointer of their own.
// dgcfampl_dialogo fills d, sismo, path and n before muestra_dialogo sets the rest. Nothing here
// is owned: sin and con point at locals of dgcfampl_dialogo and hold only while the dialog runs.
// actual is the row shown, counted from 0, while the screen counts from 1.
static struct {
    const datosCalc_t *d;
    const datsismo_t *sismo;
    const char *path;
    CoefsComb *sin, *con;
    uint16_t actual;
    uint16_t n;   // columns
} s_amp;

// One column per static hypothesis, then one per pair of dynamic hypothesis and mode: with S = 4,
// D = 2 and 3 modes, 4 + 2 * 3 = 10.
static uint16_t columnas(const datosCalc_t *d)
{
    return (uint16_t)(d->numHipotesisRealEstaticas + obcmb_numHipRealDinamicas(d) * d->numModos);
}

// Builds a table that the caller releases with obcmb_libera_coefs_comb. v must hold exactly filas
// * n values, row after row, since its whole length is copied. With no rows the table stays zeroed
// and coef NULL.
static void tabla(CoefsComb *t, uint16_t filas, uint16_t n, const std::vector<double> &v)
{
    memset(t, 0, sizeof *t);
    if (filas == 0) return;
    t->numero = filas;
    t->numHipTotal = n;
    t->coef = (double *)mem_calloc((size_t)filas * n + 1, sizeof(double));
    memcpy(t->coef, v.data(), sizeof(double) * v.size());
}

// Returns the number of amplified combinations, with both tables filled to the same shape. On 0
// both are left empty, and inestable tells an unstable combination, already warned about, from
// there being nothing to show. The tables must come in with coef NULL, because they are zeroed
// without being released.
static uint16_t calcula(const datosCalc_t *d, const datsismo_t *sismo, CoefsComb *sinAmpli, CoefsComb *conAmpli,
                        BOOL *inestable)
{
    *inestable = FALSO;
    ASERTO_TEXTO(sinAmpli->coef == NULL, "CoefsCombSinAmpli.coef == NULL");
    ASERTO_TEXTO(conAmpli->coef == NULL, "CoefsCombAmpli.coef == NULL");
    memset(sinAmpli, 0, sizeof *sinAmpli);
    memset(conAmpli, 0, sizeof *conAmpli);
    if (d == NULL || d->estab_global == NULL) return 0;
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, S = d->numHipotesisRealEstaticas;
    const uint16_t D = obcmb_numHipRealDinamicas(d), n = columnas(d);
    // factor and ampli below are fixed arrays of NUM_MAX_HIP_FRONT_TOTAL entries indexed up to F +
    // M - 1, so a larger job has to stop here.
    if (obcmb_numHipFrontTotal(d) > NUM_MAX_HIP_FRONT_TOTAL) {
        ASERTO_TEXTO(obcmb_numHipFrontTotal(d) <= NUM_MAX_HIP_FRONT_TOTAL, "numHipFrontTotal <= NUM_MAX_HIP_FRONT_TOTAL");
        return 0;
    }
    if (D > 0) {
        ASERTO_TEXTO(d->coefParticipacion_calculados, "datosCalc->coefParticipacion_calculados");
        ASERTO_TEXTO(d->coefParticipacion != NULL, "datosCalc->coefParticipacion != NULL");
        if (d->coefParticipacion == NULL) return 0;
    }
    // From here on every way out has to release t.
    CoefsComb t = {};
    obcmb_crea_coefs_comb(CMB_HORMIGON, &t);
    if (!obcmb_tabla_de_datos(d, &t)) {
        obcmb_libera_coefs_comb(&t);
        return 0;
    }
    ASERTO_TEXTO(t.coef != NULL, "CoefsComb.coef != NULL");
    std::vector<double> vs, va;
    uint16_t filas = 0;
    for (uint16_t k = 0; k < t.numero; k++) {
        // t is in real order, S + D columns, so its entries are reached through obcmb_hip_real;
        // the result tables have the wider layout of columnas.
        const double *c = &t.coef[(size_t)k * t.numHipTotal];
        double factor[NUM_MAX_HIP_FRONT_TOTAL] = {}, ampli[NUM_MAX_HIP_FRONT_TOTAL];
        for (uint16_t s = 0; s < S; s++) {
            ASERTO_TEXTO(d->indiceH[s] < F, "indice < datosCalc->numHipotesisFrontEstaticas");
            // Several real hypotheses may share one front hypothesis, so their shares add up:
            // coefficients 1.35 and 1.5 with coefH 1 and 0.5 give 1.35 + 0.75 = 2.10.
            factor[d->indiceH[s]] += c[obcmb_hip_real(d, FALSO, s)] * d->coefH[s];
        }
        // A mode is only marked as present, with 1, whatever the coefficient or participation and
        // however many dynamic hypotheses use it. After the amplification its entry is therefore
        // the amplifier itself.
        for (uint16_t q = 0; q < D; q++)
            if (c[obcmb_hip_real(d, CIERTO, q)] != 0.)
                for (uint16_t m = 0; m < M; m++)
                    if (coefpart_participacion(d->coefParticipacion, sismo, m, q) != 0.) factor[F + m] = 1.;
        // The amplification works in place on ampli; factor keeps the values before it, needed for
        // the ratios below.
        memcpy(ampli, factor, sizeof ampli);
        if (!estab_amplifica_estable(d->estab_global, F, sismo, d->coefParticipacion, ampli)) {
            *inestable = CIERTO;   // warned: no values at all
            // Rows gathered so far are dropped with the vectors; the output tables are only built
            // after the loop, so they are still empty here.
            obcmb_libera_coefs_comb(&t);
            return 0;
        }
        // The test uses the ratio and not the difference, so that negative factors count too: -1.5
        // turned into -1.65 gives 1.1. A single amplified front hypothesis or mode is enough to
        // keep the combination.
        BOOL amplificada = FALSO;
        for (uint16_t j = 0; j < F && !amplificada; j++)
            if (factor[j] != 0.) {
                ASERTO(ampli[j] / factor[j] >= 1.);
                if (ampli[j] / factor[j] > 1.) amplificada = CIERTO;
            }
        for (uint16_t m = 0; m < M && !amplificada; m++)
            if (factor[F + m] == 1. && ampli[F + m] > 1.) amplificada = CIERTO;
        // Skipping before anything is pushed keeps vs and va made of whole rows of n values, as
        // tabla needs.
        if (!amplificada) continue;
        // The amplifier of the front hypothesis is handed back to each real one that feeds it. If
        // the 2.10 above becomes 2.31, the ratio is 1.1 and the coefficients 1.35 and 1.5 become
        // 1.485 and 1.65. coefH is left out of both tables.
        for (uint16_t s = 0; s < S; s++) {
            const uint16_t j = d->indiceH[s];
            const double p = c[obcmb_hip_real(d, FALSO, s)];
            if (factor[j] != 0.) {
                vs.push_back(p);
                va.push_back(p * ampli[j] / factor[j]);
            } else {
                ASERTO_TEXTO(ampli[j] == 0., "factorAmpli[indice] == 0.");
                vs.push_back(0.);
                va.push_back(0.);
            }
        }
        // The push order fixes the column of a mode at S + q * M + m, which llena_filas undoes to
        // name the row.
        for (uint16_t q = 0; q < D; q++)
            for (uint16_t m = 0; m < M; m++) {
                const double p = c[obcmb_hip_real(d, CIERTO, q)] *
                                 coefpart_participacion(d->coefParticipacion, sismo, m, q);
                vs.push_back(p);
                // An unmarked mode has p = 0 for every dynamic hypothesis, so the other branch
                // stores 0 and only avoids dividing by zero.
                va.push_back(factor[F + m] != 0. ? p * ampli[F + m] / factor[F + m] : p);
            }
        filas++;
    }
    obcmb_libera_coefs_comb(&t);
    tabla(sinAmpli, filas, n, vs);
    tabla(conAmpli, filas, n, va);
    return filas;
}

// Same calculation without the unstable flag: a caller sees 0 both for an unstable combination and
// for no amplified one. The caller releases both tables.
uint16_t dgcfampl_calcula(const datosCalc_t *d, const datsismo_t *sismo, CoefsComb *sinAmpli, CoefsComb *conAmpli)
{
    BOOL inestable = FALSO;
    return calcula(d, sismo, sinAmpli, conAmpli, &inestable);
}

// An amplified value shows its whole product: p = 1.5 and a = 1.65 print as 1.500 x 1.1000 =
// 1.650. A zero p takes the short form, as it has no ratio.
void dgcfampl_texto_valor(double p, double a, char *texto, size_t tam)
{
    if (p != 0. && a != p) snprintf(texto, tam, "%6.3fx%6.4f=%7.3f", p, a / p, a);
    else snprintf(texto, tam, "%6.3f", p);
}

/* ---------------------------------------------------------------- the dialog */

static void llena_filas(qdlog dlg)
{
    const uint16_t n = s_amp.n;
    // The scroll bar exists only from 16 columns on, the same limit as in muestra_dialogo; below
    // it the list starts at column 0.
    const uint16_t primera = n < 16 ? 0 : (uint16_t)scr_GetPosicion(dlg_GetItem(dlg, IT_BARRA));
    const uint16_t S = s_amp.d->numHipotesisRealEstaticas, M = s_amp.d->numModos;
    for (uint16_t i = 0; i < FILAS && primera + i < n; i++) {
        const uint16_t j = (uint16_t)(primera + i);
        char nombre[160];
        if (j < S) {
            char *h = obcmb_nombre_hipotesis(s_amp.d, obcmb_hip_real(s_amp.d, FALSO, j));
            snprintf(nombre, sizeof nombre, "%s", h != NULL ? h : "");
            cad_libera(h);
        } else {
            // Undoes the column order: with S = 4 and M = 3, column 8 gives (8 - 4) / 3 = 1, the
            // second dynamic hypothesis, and (8 - 4) % 3 + 1 = mode 2. M cannot be 0 here, since
            // then no column reaches S.
            char *h = obcmb_nombre_hipotesis(s_amp.d, obcmb_hip_real(s_amp.d, CIERTO, (uint16_t)((j - S) / M)));
            const char *f = msg_texto(ENTPIL2_CATALOGO, 1206);
            char modo[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            snprintf(modo, sizeof modo, f != NULL ? f : "%d", (j - S) % M + 1);
#pragma GCC diagnostic pop
            snprintf(nombre, sizeof nombre, "%s %s", h != NULL ? h : "", modo);
            cad_libera(h);
        }
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(IT_NOMBRE0 + i)), nombre);
        // Both tables have the same shape, so one index serves the two.
        const size_t k = (size_t)s_amp.actual * n + j;
        char valor[64];
        dgcfampl_texto_valor(s_amp.sin->coef[k], s_amp.con->coef[k], valor, sizeof valor);
        qitem v = dlg_GetItem(dlg, (int16_t)(IT_VALOR0 + i));
        dlg_OcultaItem(dlg, v);
        dlg_SetTextoItem(dlg, v, valor);
        dlg_MuestraItem(dlg, v);
    }
}

// b counts from 0. Arrows and rows are redone only when the combination changes, but the number is
// always rewritten, so what the user typed gives way to the number in its normal form.
static void va_a(qdlog dlg, uint16_t b)
{
    ASERTO(b < s_amp.sin->numero);
    if (b >= s_amp.sin->numero) return;
    if (b != s_amp.actual) {
        s_amp.actual = b;
        dlg_MuestraItems(dlg, IT_ANTERIOR, IT_ANTERIOR, b != 0 ? CIERTO : FALSO);
        dlg_MuestraItems(dlg, IT_SIGUIENTE, IT_SIGUIENTE, b + 1 < s_amp.sin->numero ? CIERTO : FALSO);
        llena_filas(dlg);
    }
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_ACTUAL), s_amp.actual + 1, 0);
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 0;
    switch (dlg_GetIdItem(it)) {
    case IT_ANTERIOR:
        if (s_amp.actual > 0) va_a(dlg, (uint16_t)(s_amp.actual - 1));
        break;
    case IT_SIGUIENTE:
        if (s_amp.actual + 1 < s_amp.sin->numero) va_a(dlg, (uint16_t)(s_amp.actual + 1));
        break;
    case IT_ACTUAL: {
        double v = 0.;
        // The box takes 1 to the number of combinations; when the reading fails, the number of the
        // combination on view is put back.
        if (h_LeeValorItem(it, 1., s_amp.sin->numero, &v)) va_a(dlg, (uint16_t)(v - 1.));
        else h_SetValorItem(dlg, it, s_amp.actual + 1, 0);
        break;
    }
    case IT_BARRA: llena_filas(dlg); break;
    case IT_LISTADO: gammaz_listado(s_amp.d, s_amp.sismo, s_amp.path); break;
    default: return 4;
    }
    return 0;
}

static void muestra_dialogo(CoefsComb *sin, CoefsComb *con)
{
    qdlog dlg = res_LeeDialogo(ENTPIL2_RECURSOS, DGCFAMPL_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    s_amp.sin = sin;
    s_amp.con = con;
    s_amp.actual = 0;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    const char *imagenes[3] = {"/usr/VELK/BRALDEN/ANTSIG.MMN", "/usr/VELK/BRALDEN/ANTSIG.MMN",
                               "/usr/VELK/BRALDEN/ANTSIGA.MMN"};
    h_BotonImagenResolucion(dlg, dlg_GetItem(dlg, IT_ANTERIOR), imagenes, item, 1, -1, 1, 0);
    h_BotonImagenResolucion(dlg, dlg_GetItem(dlg, IT_SIGUIENTE), imagenes, item, 1, -1, 1, 1);
    char t[160];
    const char *f = msg_texto(ENTPIL2_CATALOGO, 867);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(t, sizeof t, f != NULL ? f : "%d", (int)sin->numero);
#pragma GCC diagnostic pop
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_NUMERO_COMBS), t);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_ACTUAL), 1, 0);
    // With fewer than 15 columns the spare rows are hidden once here, as llena_filas never touches
    // them.
    for (uint16_t i = s_amp.n; i < FILAS; i++) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, (int16_t)(IT_NOMBRE0 + i)));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, (int16_t)(IT_VALOR0 + i)));
    }
    h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), 1, 2);
    qitem barra = dlg_GetItem(dlg, IT_BARRA);
    if (s_amp.n >= 16) scr_CreaBarraScroll(dlg, barra, (int16_t)s_amp.n, FILAS);
    else dlg_OcultaItem(dlg, barra);
    // va_a does nothing to the arrows while the row stays the same, and the dialog opens on row 0,
    // so their first state is set here and the rows are filled by hand below.
    dlg_MuestraItems(dlg, IT_ANTERIOR, IT_ANTERIOR, FALSO);
    dlg_MuestraItems(dlg, IT_SIGUIENTE, IT_SIGUIENTE, sin->numero > 1 ? CIERTO : FALSO);
    if (s_amp.n < FILAS) {
        // the frame fitted to the rows shown, the buttons one row below it,
        // the dialog sized to what is shown and centred
        qitem marco = dlg_GetItem(dlg, IT_MARCO);
        int16_t f, c, alto, ancho;
        dlg_SeleccionaFuente(dlg);
        res_RectACelda(marco, &f, &c, &alto, &ancho);
        // The frame keeps at least one row of height.
        res_CeldaARect(&marco->ritem, marco->tipo, f, c, (int16_t)(s_amp.n > 0 ? s_amp.n : 1), ancho);
        dlg_MueveVentanaItem(marco);
        dlg_ColocaItemDebajo(dlg, dlg_GetItem(dlg, 0), marco, 1);
        dlg_ColocaItemDebajo(dlg, dlg_GetItem(dlg, IT_LISTADO), marco, 1);
        int16_t w, h, at;
        dlg_TamanyoDlog(dlg, &w, &h, &at, FALSO);
        dlg_DimensionaDlog(dlg, NULL, w, h, at);
    }
    llena_filas(dlg);
    dlg_EjecutaDlogSinCentrar(dlg);
    dlg_LiberaDlog(dlg);
}

// Checks run from missing data to nothing to amplify, each ending with its own message. Stability
// results are demanded only when there are wind or dynamic hypotheses; a job with neither gets
// past that check and is turned away by the next one.
void dgcfampl_dialogo(const datosCalc_t *d, const datsismo_t *sismo, const char *path_listado_a_fichero)
{
    const estab_global_t *e = d != NULL ? d->estab_global : NULL;
    const BOOL horizontales = e != NULL && e->numHipotesisViento + e->numHipotesisDinamicas > 0 ? CIERTO : FALSO;
    if (d == NULL || e == NULL || (horizontales && !e->hay_resultados)) {
        di_DlogError("%s", 0, msg_texto(ENTPIL2_CATALOGO, 863));
        return;
    }
    di_DlogInfo("%s", msg_texto(ENTPIL2_CATALOGO, 865));
    if (!horizontales) {
        di_DlogError("%s", 0, msg_texto(ENTPIL2_CATALOGO, 864));
        return;
    }
    // Checked before calcula, which would raise an assertion on the same condition instead of
    // telling the user.
    if (obcmb_numHipFrontTotal(d) > NUM_MAX_HIP_FRONT_TOTAL) {
        di_DlogError("La obra tiene %u hip\xA2tesis de c\xA0lculo: el m\xA0ximo es %u", 0,
                     (unsigned)obcmb_numHipFrontTotal(d), (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
        return;
    }
    s_amp.d = d;
    s_amp.sismo = sismo;
    s_amp.path = path_listado_a_fichero;
    s_amp.n = columnas(d);
    CoefsComb sin = {}, con = {};
    BOOL inestable = FALSO;
    // With no rows the notice appears only if no combination was unstable, as that case has
    // already given its own warning.
    if (calcula(d, sismo, &sin, &con, &inestable) > 0) muestra_dialogo(&sin, &con);
    else if (!inestable) di_DlogInfo("%s", msg_texto(ENTPIL2_CATALOGO, 877));
    // Both tables are released on every outcome, including when they were left empty.
    obcmb_libera_coefs_comb(&sin);
    obcmb_libera_coefs_comb(&con);
    s_amp.d = NULL;
}
