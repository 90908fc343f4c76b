// dgcarpcm.cpp - what the attribute panels of the member editor share (dgcarpcm.h).
#include "dgcarpcm.h"

#include <initializer_list>

#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "pzmetdef.h"
#include "veassert.h"
#include "velkmsg.h"

// Addresses, shows and reads a panel's dialog items by offset from its first identifier, and
// builds the start and end pair on top of those helpers. Values go from a record to the fields
// with dgcarp_pon_valor and come back through dgcarp_lee_valor. The one piece of state here is
// s_motivo, shared by whatever panels call dgcarp_en_rango or dgcarp_motivo_pon, so it has to be
// cleared before a new round of checks for its text to belong to that round.
#define MODULO_FUENTE "dgcarpcm (PIEZAMET)"

static const char *s_motivo = NULL;   // the first check failed, a static text

// A missing text becomes an empty string, so callers can hand the result straight to the dialog
// functions without testing for NULL.
const char *dgcarp_texto(uint16_t n)
{
    const char *t = msg_texto(PIEZAMET_CATALOGO, n);
    return t != NULL ? t : "";
}

qitem dgcarp_item(qdlog dlg, int16_t id0, int desp) { return dlg_GetItem(dlg, (int16_t)(id0 + desp)); }

void dgcarp_visible(qdlog dlg, int16_t id0, int desp, BOOL mostrar)
{
    qitem it = dgcarp_item(dlg, id0, desp);
    if (mostrar)
        dlg_MuestraItem(dlg, it);
    else
        dlg_OcultaItem(dlg, it);
}

void dgcarp_visible_par(qdlog dlg, int16_t id0, int campo, int unidad, BOOL mostrar)
{
    dgcarp_visible(dlg, id0, campo, mostrar);
    dgcarp_visible(dlg, id0, unidad, mostrar);
}

void dgcarp_unidad_mm(qdlog dlg, int16_t id0, int desp)
{
    dlg_SetTextoItem(dlg, dgcarp_item(dlg, id0, desp), conv_texto_unidad(DGCARP_MM));
}

void dgcarp_pon_valor(qdlog dlg, qitem it, double valor, int unidad)
{
    ctl_SetValorUnidades(dlg, it, valor, unidad, DGCARP_DECIMALES);
}

// The edit works on a local copy that starts from the current value, and *valor is written only
// when the engine reports a change. FALSO therefore means unchanged as well as refused, and
// callers use it to skip whatever depends on a new value.
BOOL dgcarp_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor, int unidad, uint16_t titulo)
{
    double v = *valor;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, it, min, max, &v, DGCARP_DECIMALES, unidad, dgcarp_texto(titulo), min, max, NULL,
                      &cambiado, NULL);
    if (!cambiado) return FALSO;
    *valor = v;
    return CIERTO;
}

// A hidden item is passed over, so an item that is about to be revealed must be shown before this
// is called.
void dgcarp_foco(qdlog dlg, qitem it)
{
    if (dlg_ItemVisible(it)) dlg_SetFoco(dlg, it, 0);
}

void dgcarp_motivo_limpia(void) { s_motivo = NULL; }
// The first motive wins until dgcarp_motivo_limpia, so later failures cannot hide the one that
// came first. The pointer is stored without copying the text, which must outlive the call; string
// literals do.
void dgcarp_motivo_pon(const char *condicion)
{
    if (s_motivo == NULL) s_motivo = condicion;
}
const char *dgcarp_motivo(void) { return s_motivo; }

BOOL dgcarp_en_rango(double v, double min, double max, const char *condicion)
{
    // Both bounds are accepted. The test asks for being inside rather than outside, so a NaN fails
    // it and is refused too.
    if (v >= min && v <= max) return CIERTO;
    dgcarp_motivo_pon(condicion);
    return FALSO;
}

/* ---------------------------------------------------------------- a start and end pair */

#include <cmath>
#include "convers.h"
#include "dlginfo.h"

// Fills the working record and the fields but leaves visibility alone; dgcarp_par_items does that
// part. In constant section mode the end is taken from the start, so differences under 0.0001 m
// between the stored values disappear here.
void dgcarp_par_muestra(qdlog dlg, int16_t id0, int tipo_seccion, double inicial, double final,
                        const dgcarp_par_reglas_t *r, dgcarp_par_t *v)
{
    if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE) ASERTO(std::fabs(final - inicial) < 0.0001);
    v->inicial = inicial;
    v->final = tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE ? inicial : final;
    dgcarp_unidad_mm(dlg, id0, DGCARP_PAR_UD_INICIAL);
    dgcarp_unidad_mm(dlg, id0, DGCARP_PAR_UD_FINAL);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_INICIAL), v->inicial, DGCARP_MM);
    dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_FINAL), v->final, DGCARP_MM);
    dlg_SetTextoItem(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_TITULO),
                     dgcarp_texto(tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE ? r->titulo_constante : r->titulo));
}

void dgcarp_par_items(qdlog dlg, int16_t id0, int tipo_seccion)
{
    for (int d : {DGCARP_PAR_INICIAL, DGCARP_PAR_TITULO, DGCARP_PAR_ETQ_INICIAL, DGCARP_PAR_UD_INICIAL})
        dgcarp_visible(dlg, id0, d, CIERTO);
    // The end value is offered in the full mode alone. With a constant section it repeats the
    // start, and without a member length it is not asked for.
    const BOOL final = tipo_seccion == DGEDPIEZ_TODAS_OPCIONES;
    for (int d : {DGCARP_PAR_FINAL, DGCARP_PAR_ETQ_FINAL, DGCARP_PAR_UD_FINAL}) dgcarp_visible(dlg, id0, d, final);
}

// CIERTO also covers an edit that changed nothing. FALSO means the edit was undone by the joint
// minimum, or the event does not belong to the pair or to this mode.
BOOL dgcarp_par_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, const dgcarp_par_reglas_t *r,
                       dgcarp_par_t *v)
{
    // Kept before reading, because dgcarp_lee_valor overwrites the record and the joint minimum
    // can only be judged afterwards.
    const dgcarp_par_t antes = *v;
    qitem it = dgcarp_item(dlg, id0, evento);
    if (evento == DGCARP_PAR_INICIAL) {
        const double inf = tipo_seccion == DGEDPIEZ_TODAS_OPCIONES ? r->inf : r->inf_inicial;
        if (!dgcarp_lee_valor(dlg, it, inf, r->sup, &v->inicial, DGCARP_MM, r->titulo_inicial)) return CIERTO;
        if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE) {
            // The hidden end follows the start, otherwise dgcarp_par_valido would refuse the pair
            // for differing by 0.0001 m or more.
            v->final = v->inicial;
            dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_FINAL), v->final, DGCARP_MM);
        }
    } else if (evento == DGCARP_PAR_FINAL) {
        ASERTO_TEXTO(tipo_seccion == DGEDPIEZ_TODAS_OPCIONES, "tipo_seccion == DGEDPIEZ_TODAS_OPCIONES");
        if (tipo_seccion != DGEDPIEZ_TODAS_OPCIONES) return FALSO;
        if (!dgcarp_lee_valor(dlg, it, r->inf, r->sup, &v->final, DGCARP_MM, r->titulo_final)) return CIERTO;
    } else {
        ERROR_INTERNO();
        return FALSO;
    }
    if (r->minimo_conjunto > 0.0) {
        // With both ends in play it is enough that one reaches the minimum. For a minimum of 0.10
        // m, 0.05 and 0.20 are accepted while 0.05 and 0.08 are undone. In the other modes the
        // start alone decides.
        const BOOL bajo = tipo_seccion == DGEDPIEZ_TODAS_OPCIONES
                              ? v->inicial < r->minimo_conjunto && v->final < r->minimo_conjunto
                              : v->inicial < r->minimo_conjunto;
        if (bajo) {   // undone: the values they had, the limit said
            *v = antes;
            dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_INICIAL), v->inicial, DGCARP_MM);
            dgcarp_pon_valor(dlg, dgcarp_item(dlg, id0, DGCARP_PAR_FINAL), v->final, DGCARP_MM);
            di_DlogInfoEntorno(dgcarp_texto(r->aviso), conv_convierte(1, DGCARP_MM, r->minimo_conjunto));
            dgcarp_foco(dlg, it);
            return FALSO;
        }
    }
    return CIERTO;
}

// Without a member length the end is not examined at all, so its content does not block the
// record.
BOOL dgcarp_par_valido(int tipo_seccion, const dgcarp_par_t *v, double inf, double sup)
{
    if (!dgcarp_en_rango(v->inicial, inf, sup, "valor_inicial dentro de su rango")) return FALSO;
    if (tipo_seccion == DGEDPIEZ_TODAS_OPCIONES)
        return dgcarp_en_rango(v->final, inf, sup, "valor_final dentro de su rango");
    if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE && std::fabs(v->final - v->inicial) >= 0.0001) {
        dgcarp_motivo_pon("fabs(valor_final - valor_inicial) < 0.0001");
        return FALSO;
    }
    return CIERTO;
}
