// dopj.cpp - the torsion option dialogs of the job's beams (dopj.h).
#define MODULO_FUENTE "dopj (UNIDIR)"

#include "dopj.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bucledlg.h"
#include "compasig.h"
#include "convers.h"
#include "datmater.h"
#include "defectos.h"
#include "defmath.h"
#include "dibudlog.h"
#include "herram.h"
#include "obra.h"
#include "obramat.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "vdefobra.h"
#include "veassert.h"

// Runs the option dialogs for beams, taking values from an opcVigas_t record, from byte-sized
// defaults lines, or both. An entry function loads the dialog, fills its items, runs it and writes
// back on acceptance, while the item rules correct texts as they are edited. Values that are not
// kept in item texts live in file statics, which are seeded before the run. On acceptance the
// texts are read again, and changes to the record are also passed to an optional second copy,
// which is what raises the caller's changed flag. A stored marker stands for "the default of the
// code" in some lines and is translated when shown.
#define DOPJ_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
// Ten times finer than the smallest coefficient accepted, 0.000001, so that value is still told
// apart from 0 in comparisons.
#define PRECISION_TORSION 0.0000001

// Being non-NULL also marks the dialog as running, which dopj_coeficientes_torsion uses to refuse
// a nested call.
static opcVigas_t *s_opcVigas = NULL;                // the job's record while dialog 283 runs
static double s_torsion[DOPJ_NUM_COEFS_TORSION];     // its values being edited, by item
static int s_norma = 0;                              // the code the restore button takes
static double s_armado = 0.0;                        // the factor being edited in dialog 284

// Gives f to each item of the dialog, buttons included, so a rule passed here has to ignore ids it
// does not handle. Returns NULL when the dialog cannot be read.
static qdlog lee_dialogo(int16_t numero, dlg_func_item_t f)
{
    qdlog dlg = res_LeeDialogo(DOPJ_RECURSOS, numero, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, f);
    return dlg;
}

// Reduces the outcome to 1 for accepted and 0 for anything else, a NULL dialog included.
static int16_t ejecuta(qdlog dlg) { return dlg != NULL && dlg_EjecutaDlog(dlg) == 1 ? 1 : 0; }

/* ---------------------------------------------------------------- dialog 283 */

// The fields of items 8 to 14, in the order of the items.
static double *campo_torsion(opcVigas_t *o, int k)
{
    // One table serves to read and to write, for the job's record, its copy and the defaults
    // alike. The order is tied to the item ids and to es_longitud, which expects the length at
    // index 5.
    double *c[DOPJ_NUM_COEFS_TORSION] = {&o->torsion_inclinadas, &o->torsion_viguetas, &o->torsion_largas,
                                         &o->torsion_losas,      &o->torsion_retis,    &o->longitudBarraTorsion,
                                         &o->torsion_cortas};
    return c[k];
}

static BOOL es_longitud(int k) { return k == 5; }

static void muestra_torsion(qdlog dlg, int k)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_COEF_TORSION + k)), s_torsion[k],
                   es_longitud(k) ? 2 : 6);
}

// The kept value of item k takes the item's text when it is in range.
static void toma_torsion(qitem it, int k)
{
    double v;
    // Text out of range leaves the kept value alone: 1.5 typed for a coefficient is dropped, and
    // the muestra_torsion that follows in the rule puts the old number back.
    if (h_LeeValorItem(it, es_longitud(k) ? 0.0 : 0.000001, es_longitud(k) ? 9.99 : 1.0, &v)) s_torsion[k] = v;
}

static int16_t regla_torsion(qdlog dlg, qitem it, qevt)
{
    ASERTO_TEXTO(it != NULL, "qitem != NULL");
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == B_RECUPERAR_DEFECTO) {
        ASERTO_TEXTO(s_opcVigas != NULL, "(s_opcVigas) != NULL");
        // The defaults go through a temporary record into s_torsion and the texts, not into the
        // job's record, so cancelling still discards them.
        opcVigas_t def{};
        opccalc_torsion_defecto(s_norma, &def);
        for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
            s_torsion[k] = *campo_torsion(&def, k);
            muestra_torsion(dlg, k);
        }
        return 1;
    }
    // Ids outside the seven value items end here, since the rule is attached to the whole dialog.
    const int k = id - DOPJ_PRIMER_COEF_TORSION;
    if (k < 0 || k >= DOPJ_NUM_COEFS_TORSION) return 1;
    ASERTO_TEXTO(it->tipo == _EditText, "qitem->tipo == _EditText");
    toma_torsion(it, k);
    muestra_torsion(dlg, k);
    return 1;
}

int16_t dopj_coeficientes_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const obra_t *obra)
{
    ASERTO_PUNTERO(opc);
    ASERTO_TEXTO(s_opcVigas == NULL, "s_opcVigas == NULL");
    // Returns before the precision is changed or s_opcVigas is set, so a refused call does not
    // disturb the dialog already running.
    if (opc == NULL || s_opcVigas != NULL) return 0;
    // The comparison precision is shared by the program; it is saved here and put back at the end,
    // whether or not the dialog could be read.
    const double precision = prec_precision();
    prec_pon_precision(PRECISION_TORSION);
    s_opcVigas = opc;
    // Without a job, code 1 is assumed.
    s_norma = obra != NULL ? obra->normaHorm : 1;
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_TORSION, regla_torsion);
    int16_t r = 0;
    if (dlg != NULL) {
        dlg_HabilitaItem(dlg_GetItem(dlg, 1), FALSO);
        for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
            s_torsion[k] = *campo_torsion(opc, k);
            muestra_torsion(dlg, k);
        }
        r = ejecuta(dlg);
        if (r == 1) {
            BOOL cambios = FALSO;
            // Each text is taken once more, and one that is out of range falls back to the last
            // accepted value in s_torsion.
            for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
                toma_torsion(dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_COEF_TORSION + k)), k);   // the item being typed
                *campo_torsion(opc, k) = s_torsion[k];
                if (copia != NULL) casig_double(s_torsion[k], campo_torsion(copia, k), &cambios);
            }
            // cambios can be raised only by the casig_double calls on the copy, so without a copy
            // the caller's flag is left as it was.
            if (cambios && cambiado != NULL) *cambiado = CIERTO;
        }
        dlg_LiberaDlog(dlg);
    }
    s_opcVigas = NULL;
    prec_pon_precision(precision);
    return r;
}

/* ---------------------------------------------------------------- dialog 284 */

static void toma_armado(qitem it)
{
    double v;
    // As in dialog 283, text outside 0 to 1 keeps the previous s_armado.
    if (h_LeeValorItem(it, 0.0, 1.0, &v)) s_armado = v;
}

static int16_t regla_armado(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || dlg_GetIdItem(it) != DOPJ_ITEM_ARMADO_TORSION) return 1;
    toma_armado(it);
    // Written back in both cases, so the item shows the value that would be stored, with two
    // decimals.
    h_SetValorItem(dlg, it, s_armado, 2);
    return 1;
}

int16_t dopj_armado_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return 0;
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_ARMADO_TORSION, regla_armado);
    if (dlg == NULL) return 0;
    dlg_HabilitaItem(dlg_GetItem(dlg, 1), FALSO);
    s_armado = opc->consideracion_torsion;
    h_SetValorItem(dlg, dlg_GetItem(dlg, DOPJ_ITEM_ARMADO_TORSION), s_armado, 2);
    const int16_t r = ejecuta(dlg);
    if (r == 1) {
        // Takes the text again on acceptance before the record is written.
        toma_armado(dlg_GetItem(dlg, DOPJ_ITEM_ARMADO_TORSION));
        opc->consideracion_torsion = s_armado;
        BOOL cambios = FALSO;
        if (copia != NULL) casig_double(s_armado, &copia->consideracion_torsion, &cambios);
        if (cambios && cambiado != NULL) *cambiado = CIERTO;
    }
    dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- default parameters */

int16_t dopj_parametro(int linea) { return (int16_t)(uint8_t)def_entero_linea(linea); }

// The line takes v as a byte: 0..255 (stored as the signed byte that
// reads back as v), or, for a signed line, -128..127.
static void pon_parametro(int linea, int32_t v, BOOL con_signo = FALSO)
{
    // Unsigned lines: 200 is stored as -56, and 300 is first cut to 255 and stored as -1. Signed
    // lines keep -20 as -20, so they must be read with def_entero_linea and not with
    // dopj_parametro.
    if (con_signo) v = std::clamp(v, (int32_t)SCHAR_MIN, (int32_t)SCHAR_MAX);
    else v = (int8_t)(uint8_t)std::clamp(v, (int32_t)0, (int32_t)UCHAR_MAX);
    def_asigna_entero_linea(linea, v);
}

int16_t dopj_montaje_mostrado(int k, int norma)
{
    const int16_t v = dopj_parametro(k == 0 ? DOPJ_LINEA_MONTAJE_1 : DOPJ_LINEA_MONTAJE_2);
    // The marker means that no value of its own is stored, so the default is worked out for the
    // code in use: 15 for the first, and 50 under code 5 or 20 otherwise for the second.
    if (v != DOPJ_DEFECTO_ALMACENADO) return v;
    return k == 0 ? 15 : norma == 5 ? 50 : 20;
}

// In hundredths of what the dialog shows: 50 appears there as 0.50.
int16_t dopj_longitud_piel_defecto(int norma) { return norma == 3 ? 50 : norma == 5 ? 0 : 100; }

// Leaves the items' functions as the resource loader set them; callers attach the rules they need
// item by item.
static qdlog lee_dialogo_sin_reglas(int16_t numero) { return res_LeeDialogo(DOPJ_RECURSOS, numero, -2); }

static void pon_entero(qdlog dlg, qitem it, long v, const char *formato)
{
    char t[32];
    // formato must expect a long, as in "%2ld".
    snprintf(t, sizeof t, formato, v);
    dlg_SetTextoItem(dlg, it, t);
}

// The item's text as a whole number (0 for text that is not one).
static long lee_entero(qitem it)
{
    const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
    // Goes through strtod, so decimals are rounded and trailing text is ignored: "12.6" gives 13
    // and "12x" gives 12.
    return t != NULL ? lround(strtod(t, NULL)) : 0;
}

static double lee_real(qitem it)
{
    const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
    return t != NULL ? strtod(t, NULL) : 0.0;
}

// An activation of an image button: a select-button click, Enter or Space.
static BOOL es_activacion(qevt e)
{
    // A rule called without an event does not count as a click, so it cannot change the choice.
    if (e == NULL) return FALSO;
    if (e->tipo == _EVT_MOUSE) return e->boton == '1';
    return e->tipo == _EVT_KEYB && (e->tecla == 13 || e->tecla == ' ');
}

// Two image buttons, the chosen one framed with style 1, the other with 3.
static void marca_eleccion(qdlog dlg, int16_t primero, int16_t elegido, int16_t grosor)
{
    // elegido is 0 or 1, relative to primero, and the two buttons must have consecutive ids.
    for (int16_t k = 0; k < 2; k++) h_MarcoItem(dlg, dlg_GetItem(dlg, (int16_t)(primero + k)), k == elegido ? 1 : 3, grosor);
}

/* ---------------------------------------------------------------- dialog 257 */

static int s_norma_armado = 1;     // the code of the dialog running
// Lives here because dialog 289 changes it while dialog 257 is open; it reaches the job's record
// when 257 is accepted.
static int32_t s_criterio = 1;     // the montage criterion being edited
static int16_t s_duplicar = 0;     // the force-doubling choice being edited

static void pon_coeficiente(qdlog dlg, qitem it)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) == ET_CMPOPJ || dlg_GetIdItem(it) == ET_CMNOPJ,
                 "qitemSel->id == ET_CMPOPJ || qitemSel->id == ET_CMNOPJ");
    double v = lee_real(it);
    // Values below 1 become 1.00, which includes text that is not a number, as it reads as 0; 12
    // becomes 9.99.
    if (v < 1.0) v = 1.0;
    if (v >= 10.0) v = 9.99;
    char t[32];
    snprintf(t, sizeof t, "%.2f", v);
    dlg_SetTextoItem(dlg, it, t);
}

// Items desde..hasta rewritten in order, none negative, each at most the
// one before; the first at most tope.
static void cascada(qdlog dlg, int16_t desde, int16_t hasta, long tope)
{
    ASERTO_TEXTO(desde != SHRT_MAX && hasta != SHRT_MAX, "desde != SHRT_MAX && hasta != SHRT_MAX");
    for (int16_t id = desde; id <= hasta; id++) {
        qitem it = dlg_GetItem(dlg, id);
        // With tope 49, texts 60, 30, 40 become 49, 30, 30: the first is cut to the limit, the
        // last to its predecessor.
        const long v = std::min(std::max(lee_entero(it), 0L), tope);
        pon_entero(dlg, it, v, "%2ld");
        tope = v;
    }
}

static void reglas_negativos(qdlog dlg)
{
    const long maximo = lee_entero(dlg_GetItem(dlg, DOPJ_PORC_MAX_NEG));
    // The first percentage stays within the maximum and never above 49: a maximum of 35 limits it
    // to 35, one of 80 to 49.
    cascada(dlg, DOPJ_PRIMER_PORC_NEG, DOPJ_PRIMER_PORC_NEG + 2, std::min(maximo, 49L));
}

static void reglas_positivos(qdlog dlg, qitem it)
{
    ASERTO_TEXTO(dlg_GetIdItem(it) >= ET_MLP2OPJ && dlg_GetIdItem(it) < ET_MLP2OPJ + 2,
                 "qitemSel->id >= ET_MLP2OPJ && qitemSel->id < ET_MLP2OPJ + 2");
    // LONG_MAX leaves the first of the two without an upper limit; the second is still held to the
    // first.
    cascada(dlg, ET_MLP2OPJ, ET_MLP2OPJ + 1, LONG_MAX);
}

static int16_t imagen_duplicar(qdlog dlg, qitem it, qevt e)
{
    const int16_t eleccion = dlg_GetIdItem(it) == DOPJ_IMAGEN_DUPLICANDO ? 1 : 0;
    // A click on the button already chosen changes nothing, so the frames are redrawn only when
    // the choice moves.
    if (!es_activacion(e) || eleccion == s_duplicar) return 1;
    s_duplicar = eleccion;
    marca_eleccion(dlg, DOPJ_IMAGEN_SIN_DUPLICAR, s_duplicar, 3);
    return 1;
}

static int16_t regla_armado_vigas(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == ET_CMPOPJ || id == ET_CMNOPJ) pon_coeficiente(dlg, it);
    else if (id >= DOPJ_PRIMER_PORC_NEG && id < ET_MLP2OPJ) reglas_negativos(dlg);
    else if (id >= ET_MLP2OPJ && id < ET_MLP2OPJ + 2) reglas_positivos(dlg, it);
    else if (id == DOPJ_PORC_MAX_NEG) {
        // The maximum is raised to 20 before the others are fitted under it. Typing 5 gives 20,
        // and the three percentages are then cut to 20 at most; in the other order they would be
        // cut to 5.
        if (lee_entero(it) < 20) pon_entero(dlg, it, 20, "%2ld");
        else pon_entero(dlg, it, lee_entero(it), "%2ld");
        reglas_negativos(dlg);
    }
    return 1;
}

// Also used as the dialog's draw function, so the frames are restored from s_duplicar when it is
// drawn.
static void dibuja_armado(qdlog dlg) { marca_eleccion(dlg, DOPJ_IMAGEN_SIN_DUPLICAR, s_duplicar, 3); }

/* ---------------------------------------------------------------- dialog 289 */

static int16_t regla_montaje(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id != DOPJ_MONTAJE_1 && id != DOPJ_MONTAJE_2) return 1;
    // The two items have their own ranges, 10 to 40 and 20 to 75; the entry function repeats them
    // when storing.
    const long v = id == DOPJ_MONTAJE_1 ? std::clamp(lee_entero(it), 10L, 40L) : std::clamp(lee_entero(it), 20L, 75L);
    pon_entero(dlg, it, v, "%ld");
    return 1;
}

// Has the signature of an item function because it is attached to a button of dialog 257. It
// ignores its arguments and works with s_norma_armado and s_criterio, which dopj_opciones_armado
// must have set.
int16_t dopj_dialogo_montaje(qdlog, qitem, qevt)
{
    qdlog dlg = lee_dialogo_sin_reglas(DOPJ_DIALOGO_MONTAJE);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 1;
    const int norma = s_norma_armado;
    dlg_SetFuncItem(dlg_GetItem(dlg, DOPJ_MONTAJE_1), regla_montaje);
    dlg_SetFuncItem(dlg_GetItem(dlg, DOPJ_MONTAJE_2), regla_montaje);
    if (s_criterio != 0 && s_criterio != 1) ERROR_INTERNO();
    dlg_MarcaRadioId(dlg, (int16_t)(s_criterio == 0 ? RB_CMONTSBA : RB_CMONTSBA + 1));
    pon_entero(dlg, dlg_GetItem(dlg, DOPJ_MONTAJE_1), dopj_montaje_mostrado(0, norma), "%ld");
    pon_entero(dlg, dlg_GetItem(dlg, DOPJ_MONTAJE_2), dopj_montaje_mostrado(1, norma), "%ld");
    if (dlg_EjecutaDlog(dlg) == 1) {
        // Dialog 289 changes s_criterio in memory but writes its two percentages straight to the
        // defaults lines; dopj_opciones_armado puts those lines back if its own dialog is
        // cancelled.
        if (dlg_ItemMarcado(dlg_GetItem(dlg, RB_CMONTSBA))) s_criterio = 0;
        else {
            ASERTO_TEXTO(dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(RB_CMONTSBA + 1))),
                         "dlg_ItemMarcado(dlg_GetItem(dlg, (short)(RB_CMONTSBA+1)))");
            s_criterio = 1;
        }
        pon_parametro(DOPJ_LINEA_MONTAJE_1, std::clamp(lee_entero(dlg_GetItem(dlg, DOPJ_MONTAJE_1)), 10L, 40L));
        pon_parametro(DOPJ_LINEA_MONTAJE_2, std::clamp(lee_entero(dlg_GetItem(dlg, DOPJ_MONTAJE_2)), 20L, 75L));
    }
    dlg_LiberaDlog(dlg);
    // A value equal to the default is replaced by the marker, so it keeps following the code: 50
    // stored under code 5 is shown as 20 when the code is another. dopj_montaje_mostrado does the
    // reverse.
    if (dopj_parametro(DOPJ_LINEA_MONTAJE_1) == 15) pon_parametro(DOPJ_LINEA_MONTAJE_1, DOPJ_DEFECTO_ALMACENADO);
    if (dopj_parametro(DOPJ_LINEA_MONTAJE_2) == (norma == 5 ? 50 : 20))
        pon_parametro(DOPJ_LINEA_MONTAJE_2, DOPJ_DEFECTO_ALMACENADO);
    def_marca_cambiado();
    return 1;
}

/* ---------------------------------------------------------------- dialog 257: entry */

int16_t dopj_opciones_armado(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const obra_t *obra)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return 0;
    s_norma_armado = obra != NULL ? obra->normaHorm : 1;
    // Raw contents of the two lines, marker included, kept for a cancel because dialog 289 may
    // rewrite them during this run.
    const int16_t montaje[2] = {dopj_parametro(DOPJ_LINEA_MONTAJE_1), dopj_parametro(DOPJ_LINEA_MONTAJE_2)};
    s_duplicar = opc->multiplica_duplicando ? 1 : 0;
    s_criterio = opc->crit_montaje_separacion;
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_ARMADO, regla_armado_vigas);
    if (dlg == NULL) return 0;
    for (int16_t k = 0; k < 2; k++) {
        char f[48];
        snprintf(f, sizeof f, "\\usr\\velk\\bralden\\MPOSNEG%d.MMN", k + 1);
        h_BotonImagen(dlg, dlg_GetItem(dlg, (int16_t)(DOPJ_IMAGEN_SIN_DUPLICAR + k)), f, imagen_duplicar, 0);
    }
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, 10), "\\usr\\velk\\bralden\\POSNEGA.MMN");
    // Replaces, for this button, the general rule that lee_dialogo attached to the whole dialog,
    // so it has to come after it.
    dlg_SetFuncItem(dlg_GetItem(dlg, DOPJ_BOTON_MONTAJE), dopj_dialogo_montaje);
    dlg_HabilitaItem(dlg_GetItem(dlg, 33), FALSO);
    dlg_SetFuncDib(dlg, dibuja_armado);
    char t[32];
    snprintf(t, sizeof t, "%.2f", opc->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, ET_CMPOPJ), t);
    snprintf(t, sizeof t, "%.2f", opc->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, ET_CMNOPJ), t);
    for (int16_t k = 0; k < 3; k++)
        pon_entero(dlg, dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_PORC_NEG + k)), opc->porc_long_min_negativos[k], "%2ld");
    for (int16_t k = 0; k < 2; k++)
        pon_entero(dlg, dlg_GetItem(dlg, (int16_t)(ET_MLP2OPJ + k)), opc->porc_long_min_positivos[k], "%2ld");
    pon_entero(dlg, dlg_GetItem(dlg, DOPJ_PORC_MAX_NEG), opc->porc_long_max_negativos, "%2ld");
    dlg_MarcaItem(dlg_GetItem(dlg, DOPJ_ANCLAR), opc->anclar_en_apoyo ? CIERTO : FALSO);
    const int16_t r = ejecuta(dlg);
    if (r == 1) {
        // the rules once more on what the last item left
        reglas_negativos(dlg);
        // Calls cascada directly, because reglas_positivos asserts that it is given one of the two
        // items.
        cascada(dlg, ET_MLP2OPJ, ET_MLP2OPJ + 1, LONG_MAX);
        pon_coeficiente(dlg, dlg_GetItem(dlg, ET_CMPOPJ));
        pon_coeficiente(dlg, dlg_GetItem(dlg, ET_CMNOPJ));
        // A stand-by target, so the casig calls below need no NULL test. Differences against it
        // say nothing about the job, which is why the changed flag also asks for copia != NULL.
        opcVigas_t basura{};
        opcVigas_t *c = copia != NULL ? copia : &basura;
        BOOL cambios = FALSO;
        for (int16_t k = 0; k < 3; k++) {
            opc->porc_long_min_negativos[k] = (uint16_t)lee_entero(dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_PORC_NEG + k)));
            casig_ushort(opc->porc_long_min_negativos[k], &c->porc_long_min_negativos[k], &cambios);
        }
        for (int16_t k = 0; k < 2; k++) {
            opc->porc_long_min_positivos[k] = (uint16_t)lee_entero(dlg_GetItem(dlg, (int16_t)(ET_MLP2OPJ + k)));
            casig_ushort(opc->porc_long_min_positivos[k], &c->porc_long_min_positivos[k], &cambios);
        }
        // The lower limit of 20 is applied again here, since the calls above do not run the branch
        // of regla_armado_vigas that enforces it.
        opc->porc_long_max_negativos = (uint16_t)std::max(lee_entero(dlg_GetItem(dlg, DOPJ_PORC_MAX_NEG)), 20L);
        casig_ushort(opc->porc_long_max_negativos, &c->porc_long_max_negativos, &cambios);
        coefs_armado_de_jacenas_t *j = &opc->coefs_armado_de_jacenas;
        j->coef_ParaMultiplicarEsfuerzos_de_Positivos = lee_real(dlg_GetItem(dlg, ET_CMPOPJ));
        j->coef_ParaMultiplicarEsfuerzos_de_Negativos = lee_real(dlg_GetItem(dlg, ET_CMNOPJ));
        casig_double(j->coef_ParaMultiplicarEsfuerzos_de_Positivos,
                     &c->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos, &cambios);
        casig_double(j->coef_ParaMultiplicarEsfuerzos_de_Negativos,
                     &c->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos, &cambios);
        // The doubling choice and the criterion come from the statics, because no item of this
        // dialog holds them as text.
        opc->multiplica_duplicando = s_duplicar;
        casig_short(opc->multiplica_duplicando, &c->multiplica_duplicando, &cambios);
        opc->crit_montaje_separacion = (uint16_t)s_criterio;
        casig_ushort(opc->crit_montaje_separacion, &c->crit_montaje_separacion, &cambios);
        opc->anclar_en_apoyo = dlg_ItemMarcado(dlg_GetItem(dlg, DOPJ_ANCLAR)) ? CIERTO : FALSO;
        casig_short(opc->anclar_en_apoyo, &c->anclar_en_apoyo, &cambios);
        if (cambios && copia != NULL && cambiado != NULL) *cambiado = CIERTO;
    } else {
        // Undoes what dialog 289 may have stored. The saved values are 0 to 255, so writing them
        // as bytes gives back the same contents.
        pon_parametro(DOPJ_LINEA_MONTAJE_1, montaje[0]);
        pon_parametro(DOPJ_LINEA_MONTAJE_2, montaje[1]);
    }
    dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- dialog 263 */

static int16_t s_ucort = 0;   // the choice being edited

static void dibuja_ucort(qdlog dlg) { marca_eleccion(dlg, 0, s_ucort, 4); }

static int16_t imagen_ucort(qdlog dlg, qitem it, qevt e)
{
    const int16_t eleccion = dlg_GetIdItem(it) == 1 ? 1 : 0;
    // As with the doubling images, a click on the current choice or an event that is no activation
    // is ignored.
    if (!es_activacion(e) || eleccion == s_ucort) return 1;
    s_ucort = eleccion;
    dibuja_ucort(dlg);
    return 1;
}

int16_t dopj_dialogo_ucort(void)
{
    qdlog dlg = lee_dialogo_sin_reglas(DOPJ_DIALOGO_UCORT);
    if (dlg == NULL) return 0;
    const int16_t entrada = dopj_parametro(DOPJ_LINEA_UCORT);
    // Any stored value other than 1 is taken as choice 0.
    s_ucort = entrada == 1 ? 1 : 0;
    // The item ids 0 and 1 are also the choice and the number in the picture's name.
    for (int16_t k = 0; k < 2; k++) {
        char f[48];
        snprintf(f, sizeof f, "\\usr\\velk\\bralden\\UCORT%d.MMN", k);
        h_BotonImagen(dlg, dlg_GetItem(dlg, k), f, imagen_ucort, 0);
    }
    dlg_SetFuncDib(dlg, dibuja_ucort);
    const int16_t r = ejecuta(dlg);
    if (r == 1) pon_parametro(DOPJ_LINEA_UCORT, s_ucort);   // marks the defaults changed
    // cancelled, the parameter keeps its value at entry
    dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- dialog 260 */

int16_t dopj_seleccion_estribos(void)
{
    qdlog dlg = lee_dialogo_sin_reglas(DOPJ_DIALOGO_ESTRIBOS);
    if (dlg == NULL) return 0;
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, 0), "\\usr\\velk\\bralden\\SELESTRP.MMN");
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, 1), "\\usr\\velk\\bralden\\SELESTRB.MMN");
    const int16_t v = dopj_parametro(DOPJ_LINEA_ESTRIBOS);
    // Two choices share one number, units for radios 2 to 4 and tens for radios 5 to 7: 12 marks
    // items 4 and 6. Digits above 2 are taken as 2, so a radio of each group is marked whatever is
    // stored.
    dlg_MarcaRadioId(dlg, (int16_t)(std::min(v % 10, 2) + 2));
    dlg_MarcaRadioId(dlg, (int16_t)(std::min(v / 10 % 10, 2) + 5));
    const int16_t r = ejecuta(dlg);
    if (r == 1) {
        const int primera = dlg_ItemMarcado(dlg_GetItem(dlg, 2)) ? 0 : dlg_ItemMarcado(dlg_GetItem(dlg, 3)) ? 1 : 2;
        const int segunda = dlg_ItemMarcado(dlg_GetItem(dlg, 5)) ? 0 : dlg_ItemMarcado(dlg_GetItem(dlg, 6)) ? 1 : 2;
        // Packs them the same way: the second radio of the first group and the third of the second
        // give 1 + 20 = 21.
        pon_parametro(DOPJ_LINEA_ESTRIBOS, primera + 10 * segunda);
    }
    def_marca_cambiado();
    dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- dialog 264 */

#define PIEL_A 0
#define PIEL_B 1
#define PIEL_C 4          // shows 100 - C
#define PIEL_DIAM_1 5
#define PIEL_DIAM_2 6
#define PIEL_VALOR_1 7
#define PIEL_VALOR_2 8
#define PIEL_DIAM_NORMAL 9
#define PIEL_VALOR_NORMAL 10
#define PIEL_RECUBRIMIENTO 11
#define PIEL_DIAM_CIM 12
#define PIEL_VALOR_CIM 13
#define PIEL_LONGITUD 14
#define PIEL_IMAGEN 44
#define PIEL_LINEA_LONGITUD 160

int dopj_linea_armpiel(int16_t item)
{
    // Items 5 to 11 map to consecutive lines from 89, so item 9 gives 93; changing those ids would
    // shift the stored lines. Items 2 and 3 show derived values and have no line, hence 0.
    switch (item) {
    case PIEL_A: return 86;
    case PIEL_B: return 87;
    case PIEL_C: return 88;
    case PIEL_DIAM_1: case PIEL_DIAM_2: case PIEL_VALOR_1: case PIEL_VALOR_2: case PIEL_DIAM_NORMAL:
    case PIEL_VALOR_NORMAL: case PIEL_RECUBRIMIENTO: return 89 + item - PIEL_DIAM_1;
    case PIEL_DIAM_CIM: return 171;
    case PIEL_VALOR_CIM: return 172;
    case PIEL_LONGITUD: return PIEL_LINEA_LONGITUD;
    default: return 0;
    }
}

static const obra_t *s_obra_piel = NULL;   // the job while dialog 264 runs

static const serie_diametros_t *serie_piel(BOOL cimentacion)
{
    // NULL without a job, so the functions that use the list must cope with not having one.
    return s_obra_piel != NULL ? obra_diametros_serie_vigas(s_obra_piel, 0, cimentacion).inferior : NULL;
}

// The first diameter of the list at least v mm (the largest when none is).
static uint16_t indice_diametro(const serie_diametros_t *s, double v)
{
    // USHRT_MAX stands for an empty or absent list. With 6, 8, 10, 12, a v of 9 gives index 2, the
    // 10, and a v of 50 gives index 3, the 12.
    if (s == NULL || s->numDiams == 0) return USHRT_MAX;
    for (uint16_t j = 0; j < s->numDiams; j++)
        if (ES_MAYOR_IGUAL(s->diam[j].diametro_mm, v)) return j;
    uint16_t j = 0;
    for (uint16_t k = 1; k < s->numDiams; k++)
        if (s->diam[k].diametro_mm > s->diam[j].diametro_mm) j = k;
    return j;
}

static long diametro_ajustado(long v)
{
    const serie_diametros_t *s = serie_piel(FALSO);
    const uint16_t j = indice_diametro(s, (double)v);
    // Without a list the typed diameter is accepted as it is.
    if (j == USHRT_MAX) return v;
    ASERTO_TEXTO(j < s->numDiams, "j < diametros->numDiams");
    return lround(s->diam[j].diametro_mm);
}

// Cover taken off item 11 under code 5, cm.
static long recubrimiento_piel(int norma)
{
    // Zero under other codes, so the subtraction when showing item 11 and the addition when
    // storing it have no effect there.
    if (norma != 5) return 0;
    return lround(std::min(vdef_recubrimiento_mecanico(2, FALSO), vdef_recubrimiento_mecanico(1, FALSO)));
}

static void regla_rango(qdlog dlg, qitem it, long min, long max, const char *formato)
{
    pon_entero(dlg, it, std::clamp(lee_entero(it), min, max), formato);
}

static int16_t regla_piel(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case PIEL_A:
    case PIEL_B:
        regla_rango(dlg, it, 40, 100, "%3ld");
        // Item id + 2 shows the complement and follows each edit: 70 in item 0 puts 30 in item 2.
        pon_entero(dlg, dlg_GetItem(dlg, (int16_t)(id + 2)), 100 - lee_entero(it), "%3ld");
        break;
    case PIEL_C: case PIEL_RECUBRIMIENTO: regla_rango(dlg, it, 0, 999, "%3ld"); break;
    case PIEL_DIAM_1:
    case PIEL_DIAM_2: {
        qitem d1 = dlg_GetItem(dlg, PIEL_DIAM_1), d2 = dlg_GetItem(dlg, PIEL_DIAM_2);
        pon_entero(dlg, it, diametro_ajustado(lee_entero(it)), "%2ld");
        // Whichever of the two was edited, it is the first that gives way: with 16 and 12 the
        // first becomes 12. Both are read after the adjustment to the list.
        if (lee_entero(d1) > lee_entero(d2)) pon_entero(dlg, d1, lee_entero(d2), "%2ld");
        break;
    }
    case PIEL_VALOR_1:
    case PIEL_VALOR_2: {
        regla_rango(dlg, it, 1, 99, "%2ld");
        qitem v1 = dlg_GetItem(dlg, PIEL_VALOR_1), v2 = dlg_GetItem(dlg, PIEL_VALOR_2);
        // The same rule as for the diameters: the first value is lowered to the second, never the
        // second raised.
        if (lee_entero(v1) > lee_entero(v2)) pon_entero(dlg, v1, lee_entero(v2), "%2ld");
        break;
    }
    case PIEL_VALOR_NORMAL: case PIEL_VALOR_CIM: regla_rango(dlg, it, 1, 99, "%2ld"); break;
    case PIEL_LONGITUD: {
        char t[32];
        snprintf(t, sizeof t, "%.2f", std::clamp(lee_real(it), 0.0, 1.0));
        dlg_SetTextoItem(dlg, it, t);
        break;
    }
    default: break;
    }
    return 1;
}

static void llena_diametros(qdlog dlg, int16_t id, BOOL cimentacion, int16_t valor)
{
    const serie_diametros_t *s = serie_piel(cimentacion);
    if (s == NULL || s->numDiams == 0) return;
    const char **textos = (const char **)calloc(s->numDiams, sizeof(const char *));
    if (textos == NULL) return;
    for (uint16_t j = 0; j < s->numDiams; j++) textos[j] = s->diam[j].nombre != NULL ? s->diam[j].nombre : "";
    // Picks the first diameter not below valor. Unlike indice_diametro, when none is large enough
    // the selection stays on the first entry.
    uint16_t sel = 0;
    for (uint16_t j = 0; j < s->numDiams; j++)
        if (ES_MAYOR_IGUAL(s->diam[j].diametro_mm, valor)) {
            sel = j;
            break;
        }
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, id), textos, (int16_t)s->numDiams, (int16_t)sel, 6, 8);
    free(textos);
}

static void lee_diametro(qdlog dlg, int16_t id, BOOL cimentacion)
{
    const serie_diametros_t *s = serie_piel(cimentacion);
    const int16_t sel = pop_GetSeleccion(dlg, id);
    // Without a list or a valid selection the stored line is kept.
    if (s == NULL || sel < 0 || sel >= s->numDiams) return;
    pon_parametro(dopj_linea_armpiel(id), lround(s->diam[sel].diametro_mm));
}

static void dibuja_piel(qdlog dlg) { dd_DibujaCadenasDlog(dlg, DOPJ_RECURSOS, DOPJ_DIALOGO_ARMPIEL); }

int16_t dopj_dialogo_armpiel(const obra_t *obra)
{
    const int norma = obra != NULL ? obra->normaHorm : 1;
    // Outside code 4 these three values are fixed. They are written before the items are filled,
    // so the dialog shows 100, 100 and 100 - 0, and the items are disabled further down.
    if (norma != 4) {
        pon_parametro(dopj_linea_armpiel(PIEL_A), 100);
        pon_parametro(dopj_linea_armpiel(PIEL_B), 100);
        pon_parametro(dopj_linea_armpiel(PIEL_C), 0, CIERTO);
    }
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_ARMPIEL, regla_piel);
    if (dlg == NULL) return 0;
    // Set before the pop-ups are filled and the rules run, as they get their diameters through
    // serie_piel.
    s_obra_piel = obra;
    dlg_SetFuncDib(dlg, dibuja_piel);
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, PIEL_IMAGEN), "\\usr\\velk\\bralden\\ARMPIEL.MMN");
    const long recubrimiento = recubrimiento_piel(norma);
    const int16_t a = dopj_parametro(dopj_linea_armpiel(PIEL_A)), b = dopj_parametro(dopj_linea_armpiel(PIEL_B));
    pon_entero(dlg, dlg_GetItem(dlg, PIEL_A), a, "%3ld");
    pon_entero(dlg, dlg_GetItem(dlg, PIEL_B), b, "%3ld");
    pon_entero(dlg, dlg_GetItem(dlg, 2), 100 - a, "%3ld");
    pon_entero(dlg, dlg_GetItem(dlg, 3), 100 - b, "%3ld");
    dlg_HabilitaItem(dlg_GetItem(dlg, 2), FALSO);
    dlg_HabilitaItem(dlg_GetItem(dlg, 3), FALSO);
    // This line is signed: a stored -20 shows as 120. Read with dopj_parametro it would be 236.
    pon_entero(dlg, dlg_GetItem(dlg, PIEL_C), 100 - (int8_t)def_entero_linea(dopj_linea_armpiel(PIEL_C)), "%3ld");
    for (int16_t id : {PIEL_DIAM_1, PIEL_DIAM_2, PIEL_VALOR_1, PIEL_VALOR_2, PIEL_VALOR_NORMAL, PIEL_VALOR_CIM})
        pon_entero(dlg, dlg_GetItem(dlg, id), dopj_parametro(dopj_linea_armpiel(id)), "%2ld");
    // The stored number includes the cover and the item shows it without; the same amount,
    // computed once, is added back on acceptance.
    pon_entero(dlg, dlg_GetItem(dlg, PIEL_RECUBRIMIENTO),
               dopj_parametro(dopj_linea_armpiel(PIEL_RECUBRIMIENTO)) - recubrimiento, "%3ld");
    llena_diametros(dlg, PIEL_DIAM_NORMAL, FALSO, dopj_parametro(dopj_linea_armpiel(PIEL_DIAM_NORMAL)));
    llena_diametros(dlg, PIEL_DIAM_CIM, CIERTO, dopj_parametro(dopj_linea_armpiel(PIEL_DIAM_CIM)));
    int16_t longitud = dopj_parametro(PIEL_LINEA_LONGITUD);
    // The marker has to be translated before the division, or it would be shown as if it were a
    // length.
    if (longitud == DOPJ_DEFECTO_ALMACENADO) longitud = dopj_longitud_piel_defecto(norma);
    char t[32];
    snprintf(t, sizeof t, "%.2f", longitud / 100.0);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, PIEL_LONGITUD), t);
    for (int16_t id : {PIEL_A, PIEL_B, PIEL_C, PIEL_DIAM_1, PIEL_DIAM_2}) dlg_HabilitaItem(dlg_GetItem(dlg, id), norma == 4);
    const int16_t r = ejecuta(dlg);
    if (r == 1) {
        for (int16_t id = PIEL_A; id <= PIEL_LONGITUD; id++) {
            qitem it = dlg_GetItem(dlg, id);
            // Runs the rules again on what the items hold, in id order. Left out are the derived
            // items 2 and 3 and the two pop-ups, which have no text rule and are stored by
            // lee_diametro.
            if (id != 2 && id != 3 && id != PIEL_DIAM_NORMAL && id != PIEL_DIAM_CIM) regla_piel(dlg, it, NULL);
        }
        pon_parametro(dopj_linea_armpiel(PIEL_A), lee_entero(dlg_GetItem(dlg, PIEL_A)));
        pon_parametro(dopj_linea_armpiel(PIEL_B), lee_entero(dlg_GetItem(dlg, PIEL_B)));
        // The inverse of what was shown: 120 goes back as -20. As a signed byte it is held to -128
        // at the lowest, so texts above 228 are stored as if they were 228.
        pon_parametro(dopj_linea_armpiel(PIEL_C), 100 - lee_entero(dlg_GetItem(dlg, PIEL_C)), CIERTO);
        for (int16_t id : {PIEL_DIAM_1, PIEL_DIAM_2, PIEL_VALOR_1, PIEL_VALOR_2, PIEL_VALOR_NORMAL, PIEL_VALOR_CIM})
            pon_parametro(dopj_linea_armpiel(id), lee_entero(dlg_GetItem(dlg, id)));
        pon_parametro(dopj_linea_armpiel(PIEL_RECUBRIMIENTO),
                      lee_entero(dlg_GetItem(dlg, PIEL_RECUBRIMIENTO)) + recubrimiento);
        lee_diametro(dlg, PIEL_DIAM_NORMAL, FALSO);
        lee_diametro(dlg, PIEL_DIAM_CIM, CIERTO);
        // Rounded, not truncated: 0.29 * 100 falls just below 29 in floating point and would
        // otherwise be stored as 28.
        pon_parametro(PIEL_LINEA_LONGITUD, lround(lee_real(dlg_GetItem(dlg, PIEL_LONGITUD)) * 100.0));
        def_marca_cambiado();
    }
    // As with the montage lines, a length equal to the code's default is stored as the marker, so
    // it changes with the code.
    if (dopj_parametro(PIEL_LINEA_LONGITUD) == dopj_longitud_piel_defecto(norma))
        pon_parametro(PIEL_LINEA_LONGITUD, DOPJ_DEFECTO_ALMACENADO);
    // Cleared before returning, so that serie_piel does not keep a pointer to a job that may be
    // gone later.
    s_obra_piel = NULL;
    dlg_LiberaDlog(dlg);
    return r;
}
