// opcomest.cpp - the selection commons of the stirrup options (opcomest.h).
#include "opcomest.h"

#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

// Follows the stirrup under the cursor with a path of two levels, the group and one stirrup in it,
// held in the option's record. A capture tests for a change, leaves what the point is outside of,
// goes down again and snaps to the stirrup found; the highlight then draws from the same record.
// The start callback takes the current drawing and shows the prompt, the end callback clears the
// path, and opcome_libera gives the record back.
#define MODULO_FUENTE "opcomest.cpp (PORTICO)"

// Prompts of the stirrup options: option identifier, text of the frame catalog.
static const int16_t s_mensajes[][2] = {{6, 22}, {7, 19}, {8, 153}, {10, 64}, {11, 20}};

static opcome_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcome_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOME_TIPO) : NULL;
}

static BOOL dentro(const struct limites_t *rec, double x, double y)
{
    return rec != NULL && rec_ClipPunto(rec, x, y) ? CIERTO : FALSO;
}

static const struct limites_t *rect_estribo(const barraest_t *b)
{
    return b != NULL ? opcom_arbol()->limites_estribo(b) : NULL;
}

/* ---------------------------------------------------------------- the selection */

BOOL opcome_selecciona(opcome_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d == NULL) return FALSO;
    const opcom_arbol_t *a = opcom_arbol();
    if (d->estribos == NULL) {
        // The estribos slot is empty until the frame dialog registers it, so it is tested before
        // the call; without it no stirrup can be selected.
        estribos_t *e = d->portico != NULL && a->estribos != NULL ? a->estribos(d->portico) : NULL;
        if (e == NULL || !dentro(a->limites_estribos(e), x, y)) return FALSO;
        if (aplicar) {
            d->estribos = e;
            // The second call looks for a stirrup now that the group is set. Its answer is
            // dropped, since entering the group alone already counts as a change.
            opcome_selecciona(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    if (d->barraest != NULL) return FALSO;
    const uint32_t n = a->num_estribos(d->estribos);
    for (uint32_t i = 0; i < n; i++) {
        barraest_t *b = a->estribo(d->estribos, i);
        // Stirrups are tried in index order and the first hit ends the search, so where two
        // overlap the lower index is chosen.
        if (!dentro(rect_estribo(b), x, y)) continue;
        if (aplicar) d->barraest = b;
        return CIERTO;
    }
    return FALSO;
}

BOOL opcome_deselecciona(opcome_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d == NULL) return FALSO;
    // While the point is still on the stirrup the group is not tested at all. Once it is off,
    // barraest is cleared before the inner call, which then decides whether the group goes too.
    if (d->barraest != NULL) {
        if (dentro(rect_estribo(d->barraest), x, y)) return FALSO;
        if (aplicar) {
            d->barraest = NULL;
            opcome_deselecciona(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    // With no group held there is nothing to leave, and the answer is FALSO.
    if (d->estribos == NULL || dentro(opcom_arbol()->limites_estribos(d->estribos), x, y)) return FALSO;
    if (aplicar) d->estribos = NULL;
    return CIERTO;
}

BOOL opcome_cambia_seleccion(opcome_datos_t *d, double x, double y)
{
    return opcome_deselecciona(d, x, y, FALSO) || opcome_selecciona(d, x, y, FALSO) ? CIERTO : FALSO;
}

BOOL opcome_actualiza_seleccion(opcome_datos_t *d, double x, double y)
{
    // The old stirrup has to go first: opcome_selecciona refuses to choose while barraest is set,
    // so in the reverse order a move straight from one stirrup to the next would end with none.
    opcome_deselecciona(d, x, y, CIERTO);
    return opcome_selecciona(d, x, y, CIERTO);
}

void opcome_reinicia(opcome_datos_t *d, struct dib_portico_t *portico)
{
    if (d == NULL) return;
    d->portico = portico;
    d->estribos = NULL;
    d->barraest = d->barraest_ant = NULL;
}

/* ---------------------------------------------------------------- receiver callbacks */

punto_t *opcome_captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // An unchanged selection returns the plain cursor position; only the move that changes it goes
    // through the snap below.
    if (!opcome_cambia_seleccion(d, x, y)) return p_copia(punto);
    opcome_actualiza_seleccion(d, x, y);
    return opcom_punto(rect_estribo(d->barraest), punto);
}

void opcome_dibuja_seleccion(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    opcom_resalta(d->dlg, salida, rect_estribo(d->barraest));
}

void opcome_inicio(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    // The cursor is not saved here, unlike in opcoma_inicio, and opcome_fin accordingly restores
    // none.
    opcome_reinicia(d, opcom_portico(d->dlg));
    const char *t = opcom_texto_opcion(s_mensajes, (int)(sizeof s_mensajes / sizeof s_mensajes[0]),
                                       rcpopc_IdentificadorOpcion(rcp));
    if (t != NULL) opcom_mensaje(d->dlg, t);
}

int16_t opcome_fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opcome_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    // Clears barraest_ant as well, so a first stirrup chosen for a join does not survive the end
    // of the option.
    opcome_reinicia(d, NULL);
    opcom_mensaje_inicial(d->dlg);
    return CIERTO;
}

int16_t opcome_no_terminar(rcpOpc *, vplan_salida_t *, void *, void *) { return FALSO; }

void opcome_libera(void **datos)
{
    // The caller's pointer is set to NULL at the end, so a second call on the same variable stops
    // here.
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    opcome_datos_t *d = (opcome_datos_t *)dgen_datos(g, OPCOME_TIPO);
    // The record is reached only through its wrapper, so it is fetched and freed before the
    // wrapper goes.
    if (d != NULL) mem_free(d);
    dgen_libera(&g);
    *datos = NULL;
}
