// dgc.cpp - the load dialog and the single-load dialog (dgc.h).
#define MODULO_FUENTE "dgc (UNIDIR)"

#include "dgc.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "acciones.h"
#include "bucledlg.h"
#include "cargas.h"
#include "contorno.h"
#include "convers.h"
#include "dgi.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "mc.h"
#include "obcarpil.h"
#include "obra.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vkc.h"

// Magnitudes below 0.00005 count as zero, whatever the sign: 0.00004 does, 0.0001 does not.
#define ES_CERO(x) (fabs(x) < 0.00005)

static qdlog s_dlg_carga = NULL;      // the single-load dialog, built once
// The opened load's value in internal units. The validators do not update it, so a rejected entry
// returns to the load's own value and not to the last one typed.
static double s_valor_anterior = 0.;
static int s_cce_anterior = 1;
static char s_codigo_cce[16] = "";    // what item 10 of the single-load dialog shows

static int num_cce(const obra_t *obra)
{
    return obra != NULL && obra->asigCCE != NULL ? obra->asigCCE->numCCE : 0;
}

// CCE numbers start at 1 and the array at 0. INT_MIN marks a number outside the job's list or
// beyond MAX_CCE, as types themselves may be negative.
static int tipo_de_cce(const obra_t *obra, int cce)
{
    if (cce < 1 || cce > num_cce(obra) || cce > MAX_CCE) return INT_MIN;
    return obra->asigCCE->tipoCCE[cce - 1];
}

// Returns the address, not the value, so that dgc_item can store a new value through it for the
// kind currently chosen. Any other kind falls to the surface value.
static double *valor_de(dgc_datos_t *d, int tipo)
{
    switch (tipo) {
    case EDCARG_PUNTUAL: return &d->valorPuntual;
    case EDCARG_LINEAL: return &d->valorLineal;
    default: return &d->valorSuperficial;
    }
}

static int16_t hay_de(const dgc_datos_t *d, int tipo)
{
    switch (tipo) {
    case EDCARG_PUNTUAL: return d->hayPuntuales;
    case EDCARG_LINEAL: return d->hayLineales;
    default: return d->haySuperficiales;
    }
}

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// ---------------------------------------------------------------- the load dialog

void dgc_texto_tipo_cce(const obra_t *obra, int cce, char *buffer, size_t tam)
{
    if (buffer == NULL || tam == 0) return;
    if (cce == 0) {
        snprintf(buffer, tam, " ");
        return;
    }
    const int tipo = tipo_de_cce(obra, cce);
    // Types from -2 upwards pass. Testing INT_MIN first separates a number with no CCE behind it
    // from a real negative type.
    ASERTO_TEXTO(tipo != INT_MIN && tipo + 3 > 0, "tipoCarga > 0");
    char nombre[96];
    mc_nombre_tipo_cce(tipo == INT_MIN ? 99 : tipo, nombre, sizeof nombre);
    snprintf(buffer, tam, "\x03\x05%s\x03\xFF", nombre);
}

// The value stays in internal units in the record; only the field holds the converted one.
// Direction 1 of conv_convierte goes from internal to display, and direction 0 comes back.
static void muestra_valor(qdlog dlg, dgc_datos_t *d)
{
    const unsigned short conv = mc_tipo_conversion(d->tipo);
    h_SetValorItem(dlg, item(dlg, 10), conv_convierte(1, conv, *valor_de(d, d->tipo)), 2);
    dlg_SetTextoItem(dlg, item(dlg, 11), conv_texto_unidad(conv));
}

// Operations 2 to 5 are shown only when loads of the current kind exist; operation 1 stays visible
// either way. It must be called again after each change of kind.
static void muestra_operaciones(qdlog dlg, const dgc_datos_t *d)
{
    dlg_MuestraItems(dlg, 2, 5, hay_de(d, d->tipo) ? CIERTO : FALSO);
}

static void muestra_cce(qdlog dlg, dgc_datos_t *d)
{
    h_SetValorItem(dlg, item(dlg, 13), d->cce, 0);
    char t[128];
    dgc_texto_tipo_cce(d->obra, d->cce, t, sizeof t);
    dlg_SetTextoItem(dlg, item(dlg, 14), t);
}

qdlog dgc_crea_dialogo(dgc_datos_t *d, int16_t visibles)
{
    qdlog dlg = res_LeeDialogo(DGC_RECURSOS, DGC_DIALOGO_CARGAS, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // The dialog keeps a pointer to the caller's record, and each handler call works on it. It is
    // attached before the handlers, which fetch it from the dialog.
    dlg_SetDatosExtraDlog(dlg, d);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgc_item);
    const char *etiqueta = msg_texto(MC_CATALOGO, visibles == 1 ? 1292 : 1291);
    dlg_SetTextoItem(dlg, item(dlg, 0), etiqueta != NULL ? etiqueta : "");
    pop_SetSeleccion(dlg, 9, (int16_t)d->tipo);
    muestra_valor(dlg, d);
    muestra_cce(dlg, d);
    dlg_HabilitaItem(item(dlg, 14), FALSO);
    h_MarcoUserItem(item(dlg, 15), H_MARCO_HUNDIDO, 2);
    dlg_ReparteBotones(dlg, 1, 6);
    // Centred after item 0 has received its final text.
    dlg_CentraItem(dlg, item(dlg, 7));
    dlg_CentraItem(dlg, item(dlg, 0));
    muestra_operaciones(dlg, d);
    if (num_cce(d->obra) == 0) dlg_MuestraItems(dlg, 12, 15, FALSO);
    return dlg;
}

// Handles every item of the load dialog. Buttons end it with a result code; fields update the
// working record and are then rewritten from it, so a refused entry disappears from the screen.
int16_t dgc_item(qdlog dlg, qitem it, qevt)
{
    dgc_datos_t *d = (dgc_datos_t *)dlg_GetDatosExtraDlog(dlg);
    if (d == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    // Items 0 and 6 end with each other's number: hiding the loads gives 6, while leaving gives 0,
    // the result dgc_fin lets through even without a CCE.
    case 0: dlg_TerminaDlog(6); break;
    case 1: case 2: case 3: case 4: case 5: dlg_TerminaDlog(id); break;
    case 6: dlg_TerminaDlog(0); break;
    case 7:
        if (obcce_edita_cce(d->obra, mc_se_puede_borrar_cce, mc_borra_cce)) {
            const int n = num_cce(d->obra);
            // Editing may have shortened the list, so the current CCE is brought back to it: with
            // 3 CCEs left, 5 becomes 3, and 0 becomes 1 once the first ones exist.
            d->cce = (int8_t)(d->cce < 1 ? 1 : (d->cce < n ? d->cce : n));
            muestra_cce(dlg, d);
        }
        dlg_MuestraItems(dlg, 12, 15, num_cce(d->obra) > 0 ? CIERTO : FALSO);
        break;
    case 9: {
        const int16_t s = pop_GetSeleccion(dlg, 9);
        // The kind changes first, since both refreshes below depend on it.
        if (s >= EDCARG_PUNTUAL && s <= EDCARG_SUPERFICIAL) d->tipo = s;
        muestra_valor(dlg, d);
        muestra_operaciones(dlg, d);
        break;
    }
    case 10: {
        double v = 0.;
        double *actual = valor_de(d, d->tipo);
        const unsigned short conv = mc_tipo_conversion(d->tipo);
        if (h_LeeValorItem(it, -1e300, 1e300, &v)) {
            const double mostrado = conv_convierte(1, conv, *actual);
            // Leaving the field without retyping must not replace the stored value with its
            // rounded text. If 2.504 is shown as 2.50, the difference of 0.004 is ignored; typing
            // 2.51 differs by 0.006 and is stored.
            if (fabs(v - mostrado) >= 0.005) {
                const double interno = conv_convierte(0, conv, v);
                // Acceptability is judged in internal units, after converting back.
                if (mc_valor_aceptable(interno)) *actual = interno;
            }
        }
        muestra_valor(dlg, d);
        break;
    }
    case 13: {
        double v = 0.;
        const int n = num_cce(d->obra);
        // With no CCE the range 1 to n would be empty, so nothing is read.
        if (n > 0 && h_LeeValorItem(it, 1., n, &v)) {
            const int c = (int)lround(v);
            if (c != d->cce) {
                ASERTO_TEXTO(c < CHAR_MAX, "cce < CHAR_MAX");
                if (c < CHAR_MAX) d->cce = (int8_t)c;
            }
        }
        muestra_cce(dlg, d);
        break;
    }
    default: break;
    }
    return 1;
}

// Every result above 0 needs at least one CCE, including the 6 that hides the loads. Without one
// it shows the error and returns 0; otherwise it returns 1.
int16_t dgc_fin(qdlog dlg, int16_t resultado)
{
    const dgc_datos_t *d = (const dgc_datos_t *)dlg_GetDatosExtraDlog(dlg);
    if (resultado > 0 && (d == NULL || num_cce(d->obra) == 0)) {
        di_DlogError("#1290#", 0);
        return 0;
    }
    return 1;
}

// Returns the operation chosen, 1 to 5, or 0 when there is none to run: the user left, toggled
// visibility, or the dialog could not be built. In that last case, and on a NULL pointer, the
// caller's values stay untouched.
int16_t dgc_dialogo_cargas(obra_t *obra, int16_t *visibles, int32_t *tipo, double *valorPuntual,
                           double *valorLineal, double *valorSuperficial, int8_t *cce, int16_t hayPuntuales,
                           int16_t hayLineales, int16_t haySuperficiales)
{
    if (visibles == NULL || tipo == NULL || valorPuntual == NULL || valorLineal == NULL || valorSuperficial == NULL ||
        cce == NULL)
        return 0;
    if (num_cce(obra) == 0)
        ASERTO_TEXTO(*cce == 0, "*cce == 0");
    else
        ASERTO_TEXTO(*cce > 0 && *cce <= num_cce(obra), "*cce > 0 && *cce <= obra->asigCCE->numCCE");
    ASERTO_TEXTO(!ES_CERO(*valorPuntual) && !ES_CERO(*valorLineal) && !ES_CERO(*valorSuperficial),
                 "!ES_CERO(*valor_puntual) && !ES_CERO(*valor_lineal) && !ES_CERO(*valor_superficial)");
    // Filled by position, so the order must follow the fields of dgc_datos_t; swapping two of the
    // three values would compile without complaint.
    dgc_datos_t d = {*tipo, *valorPuntual, *valorLineal, *valorSuperficial, *cce, obra,
                     hayPuntuales, hayLineales, haySuperficiales};
    qdlog dlg = dgc_crea_dialogo(&d, *visibles);
    if (dlg == NULL) return 0;
    const int16_t fin = dlg_EjecutaDlogFunc(dlg, dgc_fin);
    // Freed before the function returns, as the dialog points at the local record d.
    dlg_LiberaDlog(dlg);
    *tipo = d.tipo;
    *valorPuntual = d.valorPuntual;
    *valorLineal = d.valorLineal;
    *valorSuperficial = d.valorSuperficial;
    *cce = d.cce;
    if (fin >= 1 && fin <= 5) return fin;
    if (fin == 6) {
        *visibles = *visibles == 1 ? 0 : 1;
        return 0;
    }
    if (fin > 6) ERROR_INTERNO();
    return 0;
}

// ---------------------------------------------------------------- the single-load dialog

static obra_t *obra_actual(void) { return &vdefObra; }

static void muestra_valor_carga(qdlog dlg, double v)
{
    char t[32];
    mc_formato_valor(t, sizeof t, v * mc_factor_unidades());
    dlg_SetTextoItem(dlg, item(dlg, DLG_VERCAR_IT_VALOR), t);
}

static void muestra_numero_cce(qdlog dlg, int c)
{
    char t[16];
    snprintf(t, sizeof t, "%d", c);
    dlg_SetTextoItem(dlg, item(dlg, DLG_VERCAR_IT_GRUPO), t);
}

// Reads s_codigo_cce when drawing, so the text must be in place before item 10 is redrawn.
static void dibuja_codigo(qdlog, qitem it)
{
    if (it == NULL) return;
    dlgtxt_celda_t c = {it->ritem, s_codigo_cce, 0};
    dlgtxt_dibuja_celda_marco(it, &c);
}

void mc_muestra_tipo_cce(qdlog dlg, int16_t id, int cce)
{
    const int t = tipo_de_cce(obra_actual(), cce);
    // Types -2 to 4 map to 1 to 7 and select messages 877 to 883: type 0 gives k = 3 and message
    // 879. Anything else, INT_MIN included, gives k = 0 and message 876.
    const int k = t >= -2 && t <= 4 ? t + 3 : 0;
    if (k != 0) snprintf(s_codigo_cce, sizeof s_codigo_cce, " %-d ", t);
    const char *nombre = msg_texto(MC_CATALOGO, (uint16_t)(876 + k));
    char texto[128];
    snprintf(texto, sizeof texto, "\x03\x05%s\x03\xFF", nombre != NULL ? nombre : "");
    qitem it = item(dlg, id);
    dlg_SetTextoItem(dlg, it, texto);
    // Hiding and showing the item makes it repaint with the new text.
    dlg_OcultaItem(dlg, it);
    dlg_MuestraItem(dlg, it);
    dlg_SetFuncItem(it, mc_cambia_cce);
    qitem codigo = item(dlg, 10);
    // Only a visible code item is repainted; the hide and show pair would otherwise reveal a
    // hidden one.
    if (codigo != NULL && dlg_ItemVisible(codigo)) {
        dlg_OcultaItem(dlg, codigo);
        dlg_MuestraItem(dlg, codigo);
    }
}

// Checks the typed value and rewrites the field without touching the load. The field's text is
// what mc_acepta_dialogo_carga reads later.
int16_t mc_valida_valor(qdlog dlg, qitem it, qevt)
{
    double v = 0.;
    // The fallback is put in display units because the division below applies to both paths. With
    // a factor of 10, a previous 2.5 becomes 25 and returns to 2.5.
    if (!h_LeeValorItem(it, -1e300, 1e300, &v)) v = s_valor_anterior * mc_factor_unidades();
    v /= mc_factor_unidades();
    if (fabs(v) < MC_VALOR_MINIMO) {
        sonido_pitido(SONIDO_EXCLAMACION);
        v = s_valor_anterior;
    }
    v = mc_valor_acotado(v);
    muestra_valor_carga(dlg, v);
    return 1;
}

// A number outside 1 to the count of CCEs beeps and gives way to the load's own CCE; the type name
// and code then follow whichever number remains.
int16_t mc_valida_cce(qdlog dlg, qitem it, qevt)
{
    double v = 0.;
    int c = s_cce_anterior;
    if (h_LeeValorItem(it, -1e9, 1e9, &v)) c = (int)lround(v);
    if (c < 1 || c > num_cce(obra_actual())) {
        sonido_pitido(SONIDO_EXCLAMACION);
        c = s_cce_anterior;
    }
    muestra_numero_cce(dlg, c);
    mc_muestra_tipo_cce(dlg, DLG_VERCAR_IT_NOMGR, c);
    return 1;
}

int16_t mc_cambia_cce(qdlog dlg, qitem, qevt evt)
{
    // A NULL event counts as a click, so code can advance the CCE directly.
    if (evt != NULL && !evt_EsClic(evt)) return 1;
    // With CERRAR_CARGAS set in the environment, the click ends the dialog with 1, which
    // mc_dialogo_carga takes as accepted.
    if (getenv("CERRAR_CARGAS") != NULL) {
        dlg_TerminaDlog(1);
        return 1;
    }
    double v = 0.;
    int c = h_LeeValorItem(item(dlg, DLG_VERCAR_IT_GRUPO), -1e9, 1e9, &v) ? (int)lround(v) : s_cce_anterior;
    // Advances in a ring: with 3 CCEs, 1 goes to 2 and 3 goes back to 1.
    c = c >= num_cce(obra_actual()) ? 1 : c + 1;
    muestra_numero_cce(dlg, c);
    return mc_valida_cce(dlg, item(dlg, DLG_VERCAR_IT_GRUPO), NULL);
}

// Surface loads are read through carga_puntual_t just like point loads; only line loads have their
// own layout here.
static double valor_carga(int tipo, const void *c)
{
    return tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->valor : ((const carga_puntual_t *)c)->valor;
}

static int cce_carga(int tipo, const void *c)
{
    return tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->hipotesis : ((const carga_puntual_t *)c)->hipotesis;
}

// Returns the module's own dialog, which the caller must not free. Texts, visible items and
// previous values are set again on each call, since they remain from the last load shown.
qdlog mc_prepara_dialogo_carga(int tipo, const void *carga)
{
    if (carga == NULL || tipo < EDCARG_PUNTUAL || tipo > EDCARG_SUPERFICIAL) return NULL;
    // Handlers and the drawing function are attached once, because the dialog survives between
    // calls.
    if (s_dlg_carga == NULL) {
        s_dlg_carga = res_LeeDialogo(DGC_RECURSOS, DGC_DIALOGO_CARGA, -2);
        ASERTO_TEXTO(s_dlg_carga != NULL, "dlg != NULL");
        if (s_dlg_carga == NULL) return NULL;
        dlg_SetTextoItem(s_dlg_carga, item(s_dlg_carga, 11), "");
        dlg_SetDibujoUserItem(item(s_dlg_carga, 10), dibuja_codigo, CIERTO);
        dlg_SetFuncItem(item(s_dlg_carga, 10), mc_cambia_cce);
        dlg_SetFuncItem(item(s_dlg_carga, 11), mc_cambia_cce);
        dlg_SetFuncItem(item(s_dlg_carga, DLG_VERCAR_IT_VALOR), mc_valida_valor);
        dlg_SetFuncItem(item(s_dlg_carga, DLG_VERCAR_IT_GRUPO), mc_valida_cce);
    }
    qdlog dlg = s_dlg_carga;
    for (int16_t id : {1, 2, 3, 5, 6, 7}) dlg_OcultaItem(dlg, item(dlg, id));
    // Caption and unit follow from the kind: tipo 1 shows items 2 and 6. The loop above has hidden
    // those of all three kinds.
    dlg_MuestraItem(dlg, item(dlg, (int16_t)(tipo + 1)));
    qitem unidad = item(dlg, (int16_t)(tipo + 5));
    dlg_SetTextoItem(dlg, unidad, mc_texto_unidad(tipo));
    dlg_MuestraItem(dlg, unidad);
    s_valor_anterior = valor_carga(tipo, carga);
    s_cce_anterior = cce_carga(tipo, carga);
    muestra_valor_carga(dlg, s_valor_anterior);
    muestra_numero_cce(dlg, s_cce_anterior);
    mc_muestra_tipo_cce(dlg, DLG_VERCAR_IT_NOMGR, s_cce_anterior);
    return dlg;
}

// The load's image as the dialog erases and draws it: point and line loads
// whole, surface loads their fill and value.
static void imagen(int tipo, void *c)
{
    if (tipo == EDCARG_SUPERFICIAL)
        vkc_dibuja_relleno_superficial(c);
    else
        vkc_funcion_dibujo(tipo)(c);
}

// Writes the typed value and CCE into the load and redraws it. A field that cannot be read leaves
// the load's previous value or CCE in force.
int16_t mc_acepta_dialogo_carga(qdlog dlg, int tipo, void *carga)
{
    double v = s_valor_anterior * mc_factor_unidades(), c = s_cce_anterior;
    (void)h_LeeValorItem(item(dlg, DLG_VERCAR_IT_VALOR), -1e300, 1e300, &v);
    (void)h_LeeValorItem(item(dlg, DLG_VERCAR_IT_GRUPO), -1e9, 1e9, &c);
    v /= mc_factor_unidades();
    vkc_pon_modo_dibujo(VKC_NORMAL);
    // The old image is drawn before any field changes, since it depends on the load's old data.
    imagen(tipo, carga);
    if (tipo == EDCARG_LINEAL) {
        ((carga_lineal_t *)carga)->valor = v;
        ((carga_lineal_t *)carga)->hipotesis = (int8_t)lround(c);
    } else {
        ((carga_puntual_t *)carga)->hipotesis = (int8_t)lround(c);
        // A surface load's value goes through its own function and is not assigned directly as for
        // the other kinds.
        if (tipo == EDCARG_SUPERFICIAL)
            mc_cambia_valor_superficial(v, (carga_puntual_t *)carga);
        else
            ((carga_puntual_t *)carga)->valor = v;
    }
    vkc_pon_modo_dibujo(VKC_RESALTADO);
    imagen(tipo, carga);
    vkc_pon_modo_dibujo(VKC_NORMAL);
    mc_pon_carga_resaltada(NULL);
    return 2;
}

// Returns 2 when the load was updated, and 0 when there is no node or dialog or the user
// cancelled, with the load unchanged. The dialog is not freed here because the next call reuses
// it.
int16_t mc_dialogo_carga(int tipo, nodo_lista_t *nodo, lista_t *, lista_t *, lista_t *)
{
    if (nodo == NULL) return 0;
    void *carga = l_dato(nodo);
    qdlog dlg = mc_prepara_dialogo_carga(tipo, carga);
    if (dlg == NULL) return 0;
    if (dlg_EjecutaDlog(dlg) <= 0) return 0;
    return mc_acepta_dialogo_carga(dlg, tipo, carga);
}

void mc_libera_dialogo_carga(void)
{
    dlg_LiberaDlog(s_dlg_carga);
    // Clearing the pointer makes the next mc_prepara_dialogo_carga build the dialog again instead
    // of using freed memory.
    s_dlg_carga = NULL;
}
