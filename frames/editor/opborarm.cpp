// opborarm.cpp - the delete-bar option of the frame editor (opborarm.h).
#include "opborarm.h"

#include "p_barra.h"
#include "p_despba.h"
#include "rcpselec.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"

// Deletes the selected bar on a click. Selection, snap, highlight, prompt and release are the
// shared opcoma_ callbacks; only the click and the answer that keeps the option on are defined
// here. The click unwraps the record, wipes the bar from the screen, takes it out of the schedule
// and then lets opcoma_cambio_hecho mark the frame and drop the selection.
#define MODULO_FUENTE "opborarm (PORTICO)"

BOOL opbora_BorraBarra(opcoma_datos_t *d, vplan_salida_t *salida)
{
    if (d == NULL || d->barra == NULL || d->despiece == NULL) return FALSO;
    // the bar and its axis dimension off the screen first
    if (salida != NULL) {
        ba_Dibujar(d->barra, CIERTO, NULL, salida);
        desp_DibujarCota(d->despiece, ba_GetIndCotaEje(d->barra), CIERTO, NULL, salida);
    }
    // The drawing calls above need the bar, so they come before this one. Afterwards its pointer
    // is not used again: a refusal clears it here, a success through opcoma_cambio_hecho.
    if (!desp_BorraBarra(d->despiece, ba_GetId(d->barra))) {
        d->barra = NULL;
        return FALSO;
    }
    opcoma_cambio_hecho(d, d->despiece, FALSO);
    return CIERTO;
}

static void seleccionar(rcpOpc *, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opcoma_datos_t *d = datosK != NULL ? (opcoma_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOMA_TIPO) : NULL;
    if (d != NULL && d->barra != NULL) opbora_BorraBarra(d, salida);
}

static int16_t sigue(rcpOpc *, vplan_salida_t *, void *, void *) { return FALSO; }   // the option stays on

rcpOpc *opbora_Crear(int16_t identificador, struct dlg_portico_t *dialogo)
{
    opcoma_datos_t *d = (opcoma_datos_t *)mem_calloc(1, sizeof *d);
    d->dlg = dialogo;
    return rcpselec_Crear(identificador, dgen_crea(d, OPCOMA_TIPO), opcoma_inicio, opcoma_fin, seleccionar, sigue,
                          opcoma_dibuja_seleccion, NULL, opcoma_captura, opcoma_libera);
}
