// opcomarm.cpp - the selection commons of the bar options (opcomarm.h).
#include "opcomarm.h"

#include "bucledlg.h"
#include "cursores.h"
#include "dlgport.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"

// Tracks which bar lies under the cursor as a path of three levels, armado, despiece and barra,
// kept in the option's record. Each cursor move first asks whether the path would change, then
// leaves the levels the point is no longer in and goes down again as far as it can. The start and
// end callbacks reset that path and frame the option's life with prompt and cursor, and
// opcoma_cambio_hecho clears it after an edit.
#define MODULO_FUENTE "opcomarm.cpp (PORTICO)"

#define NUM_DESPIECES 3
#define LIMITES_TODO 0     // everything the bar draws
#define LIMITES_ROTULO 1   // its label texts

// Prompts of the bar options: option identifier, text of the frame catalog.
static const int16_t s_mensajes[][2] = {{1, 23}, {4, 50}};

static opcoma_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcoma_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOMA_TIPO) : NULL;
}

// A missing rectangle counts as a miss, so callers can pass on the result of a lookup without
// testing it.
static BOOL dentro(const struct limites_t *rec, double x, double y)
{
    return rec != NULL && rec_ClipPunto(rec, x, y) ? CIERTO : FALSO;
}

static const struct limites_t *rect_barra(barra_dib_t *b, int16_t tipo)
{
    return b != NULL ? opcom_arbol()->limites_barra(b, tipo) : NULL;
}

// The rectangle a bar is picked by: the option's, else its label texts.
static const struct limites_t *campo_barra(barra_dib_t *b, const opcoma_eleccion_t *e)
{
    if (b == NULL) return NULL;
    return e != NULL && e->campo != NULL ? e->campo(b, e->datos) : rect_barra(b, LIMITES_ROTULO);
}

/* ---------------------------------------------------------------- the selection */

BOOL opcoma_selecciona(opcoma_datos_t *d, double x, double y, BOOL aplicar)
{
    return opcoma_selecciona_con(d, x, y, aplicar, NULL);
}

BOOL opcoma_selecciona_con(opcoma_datos_t *d, double x, double y, BOOL aplicar, const opcoma_eleccion_t *e)
{
    if (d == NULL) return FALSO;
    const opcom_arbol_t *a = opcom_arbol();
    // Each call handles the first level still empty. Without aplicar it only tells whether that
    // one step is possible; with it the step is stored and the function calls itself for the next
    // level. The inner result is ignored, because one step down is already a change.
    if (d->armado == NULL) {
        armado_portico_t *g = d->portico != NULL && a->armado != NULL ? a->armado(d->portico) : NULL;
        if (g == NULL || !dentro(a->limites_armado(g), x, y)) return FALSO;
        if (aplicar) {
            d->armado = g;
            opcoma_selecciona_con(d, x, y, CIERTO, e);
        }
        return CIERTO;
    }
    if (d->despiece == NULL) {
        for (int32_t k = 0; k < NUM_DESPIECES; k++) {
            despiece_t *p = a->despiece(d->armado, k);
            // The first breakdown that holds the point is final, even if none of its bars is hit.
            // With a point inside both 0 and 1, breakdown 0 is taken and the bars of 1 are not
            // looked at.
            if (p == NULL || !dentro(a->limites_despiece(p), x, y)) continue;
            if (aplicar) {
                d->despiece = p;
                opcoma_selecciona_con(d, x, y, CIERTO, e);
            }
            return CIERTO;
        }
        return FALSO;
    }
    // With a bar held there is nothing deeper to choose, so moving to another bar requires
    // opcoma_deselecciona first.
    if (d->barra != NULL) return FALSO;
    const uint32_t n = a->num_barras(d->despiece);
    for (uint32_t i = 0; i < n; i++) {
        barra_dib_t *b = a->barra(d->despiece, i);
        // The rectangle test must stay ahead of the filter: a NULL bar has no rectangle and fails
        // there, so filtro is not called with NULL.
        if (!dentro(campo_barra(b, e), x, y) || (e != NULL && e->filtro != NULL && !e->filtro(b, e->datos))) continue;
        if (aplicar) d->barra = b;
        return CIERTO;
    }
    return FALSO;
}

BOOL opcoma_deselecciona(opcoma_datos_t *d, double x, double y, BOOL aplicar)
{
    return opcoma_deselecciona_con(d, x, y, aplicar, NULL);
}

BOOL opcoma_deselecciona_con(opcoma_datos_t *d, double x, double y, BOOL aplicar, const opcoma_eleccion_t *e)
{
    if (d == NULL) return FALSO;
    const opcom_arbol_t *a = opcom_arbol();
    // Works from the innermost level outwards and stops at the first one that still holds the
    // point. When the cursor moves from a bar to a gap in the same breakdown, barra is cleared,
    // the inner call finds the breakdown still valid and answers FALSO, and the outer call still
    // reports the change.
    if (d->barra != NULL) {
        if (dentro(campo_barra(d->barra, e), x, y)) return FALSO;
        if (aplicar) {
            d->barra = NULL;
            opcoma_deselecciona_con(d, x, y, CIERTO, e);
        }
        return CIERTO;
    }
    if (d->despiece != NULL) {
        if (dentro(a->limites_despiece(d->despiece), x, y)) return FALSO;
        if (aplicar) {
            d->despiece = NULL;
            opcoma_deselecciona_con(d, x, y, CIERTO, e);
        }
        return CIERTO;
    }
    if (d->armado == NULL || dentro(a->limites_armado(d->armado), x, y)) return FALSO;
    if (aplicar) d->armado = NULL;
    return CIERTO;
}

BOOL opcoma_cambia_seleccion(opcoma_datos_t *d, double x, double y)
{
    // Both calls are trial runs with aplicar FALSO; a change is either a level to leave or one to
    // enter.
    return opcoma_deselecciona(d, x, y, FALSO) || opcoma_selecciona(d, x, y, FALSO) ? CIERTO : FALSO;
}

BOOL opcoma_actualiza_seleccion(opcoma_datos_t *d, double x, double y)
{
    // Leaving comes first because the way down starts from the levels still set. The answer tells
    // only whether a level was entered: a move that just leaves a bar gives FALSO although the
    // selection changed.
    opcoma_deselecciona(d, x, y, CIERTO);
    return opcoma_selecciona(d, x, y, CIERTO);
}

void opcoma_reinicia(opcoma_datos_t *d, struct dib_portico_t *portico)
{
    if (d == NULL) return;
    d->portico = portico;
    d->armado = NULL;
    d->despiece = NULL;
    d->barra = d->barra_ant = NULL;
}

/* ---------------------------------------------------------------- after a change */

qdlog opcoma_dialogo(void)
{
    qdlog q = dlg_GetDlogPtr();
    // The id is compared because another dialog may be the current one; its pointer must not pass
    // for the frame dialog's.
    return q != NULL && q->id == DLGP_DIALOGO ? q : NULL;
}

void opcoma_cambio_hecho(opcoma_datos_t *d, despiece_t *despiece, BOOL recolocar)
{
    if (d == NULL) return;
    qdlog q = opcoma_dialogo();
    // Placement runs from the inside out, schedule, its group, then the whole elevation, and the
    // repaint comes last so that it shows the final positions.
    if (recolocar && despiece != NULL) {
        desp_Coloca(despiece);
        armado_portico_t *a = desp_GetArmado(despiece);
        if (a != NULL) arm_Coloca(a);
        const dlgp_alzado_t *alz = dlgp_alzado();
        if (alz != NULL && alz->recoloca != NULL && d->portico != NULL) alz->recoloca(d->portico);
        dlgp_repinta(q);
    }
    if (d->dlg != NULL) {
        dlgp_marca_guardar(q, d->dlg);
        dlgp_marca_calcular(q, d->dlg);
    }
    // Unlike opcoma_reinicia this leaves d->portico as it is, so the next cursor move can select
    // again from the top of the same drawing.
    d->armado = NULL;
    d->despiece = NULL;
    d->barra = d->barra_ant = NULL;
}

/* ---------------------------------------------------------------- receiver callbacks */

punto_t *opcoma_captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // The snap happens only on the move that changes the selection. Entering a bar's label gives
    // the centre of the bar's full rectangle; further moves inside that label give back the
    // cursor's own position.
    if (!opcoma_cambia_seleccion(d, x, y)) return p_copia(punto);
    opcoma_actualiza_seleccion(d, x, y);
    // If the change ended without a bar the rectangle is NULL and the result is a copy of punto.
    return opcom_punto(rect_barra(d->barra, LIMITES_TODO), punto);
}

void opcoma_dibuja_seleccion(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    opcom_resalta(d->dlg, salida, rect_barra(d->barra, LIMITES_TODO));
}

void opcoma_inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    // Saved before the cross is set, and paired with cur_Repone in opcoma_fin. Both callbacks
    // return early without a record, so the saves and restores stay in step.
    cur_Guarda();
    cur_PonCursor(CUR_CRUZ);
    opcoma_reinicia(d, opcom_portico(d->dlg));
    // The option must have a row in s_mensajes: an identifier other than 1 or 4 raises the
    // internal error in opcom_texto_opcion and shows no prompt.
    const char *t = opcom_texto_opcion(s_mensajes, (int)(sizeof s_mensajes / sizeof s_mensajes[0]),
                                       rcpopc_IdentificadorOpcion(rcp));
    if (t != NULL) opcom_mensaje(d->dlg, t);
}

int16_t opcoma_fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    // The reset keeps dlg, which the next call needs to put the first message back.
    opcoma_reinicia(d, NULL);
    opcom_mensaje_inicial(d->dlg);
    cur_Repone();
    return CIERTO;
}

void opcoma_libera(void **datos) { opcom_libera_datos(datos, OPCOMA_TIPO); }
