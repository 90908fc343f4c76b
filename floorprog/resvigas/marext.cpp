// marext.cpp - the beam end mark toggle (marext.h).
#define MODULO_FUENTE "marext (UNIDIR)"

#include "marext.h"

#include "dibvigas.h"
#include "velkmath.h"
#include "mensajes.h"
#include "opcentor.h"
#include "planta.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"

// Turns a pick on the floor into one undoable change of a beam's end connection. The environment's
// selection command calls the static callbacks, which unwrap the floor from its typed datum and
// pass the point on. The pick finds the nearest beam, then its nearer end, and goes on only if the
// floor model accepts a change there.
#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_MARCA "#10#"

void marext_inicio(void) { met_info2("#1349#", ""); }

int16_t marext_fin(void)
{
    met_fin_mensaje();
    return 1;
}

BOOL marext_origen_mas_cercano(const viga_t *vi, const punto_t *punto)
{
    // A missing end point or pick gives FALSO, which a caller can't tell from "the end is nearer".
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (o == NULL || e == NULL || punto == NULL) return FALSO;
    // farther by more than the length tolerance: an end at the same distance is the end
    return mt_distancia(punto->x, punto->y, e->x, e->y) > mt_distancia(punto->x, punto->y, o->x, o->y) + 0.00005
               ? CIERTO
               : FALSO;
}

BOOL marext_seleccionar(planta_uni_t *planta, const punto_t *punto)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || punto == NULL) return FALSO;
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    const BOOL origen = vi != NULL ? marext_origen_mas_cercano(vi, punto) : FALSO;
    // The refusal comes before anything is opened or drawn, so a rejected pick leaves no undo step
    // and no stray drawing.
    if (vi == NULL || !vi_conexion_aplicable(vi, origen, planta)) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_MARCA);
    sonido_pitido(SONIDO_DEFECTO);
    // This call must run while the old connection still stands, because it erases the beam by
    // repeating the drawing on screen; the call after the change draws the new mark.
    dv_dibuja_viga_segun_modo(vi, 2, planta);
    vi_cambia_conexion(origen, vi);
    dv_dibuja_viga_segun_modo(vi, 2, planta);
    pl_asigna_hayCambios(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_MARCA);
    return CIERTO;
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    // The type text given here must match the one used in dgen_crea below.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void comienza(rcpOpc *, vplan_salida_t *, void *, void *) { marext_inicio(); }
static int16_t termina(rcpOpc *, vplan_salida_t *, void *, void *) { return marext_fin(); }
static int16_t segundo_boton(rcpOpc *, vplan_salida_t *, void *, void *) { return 0; }

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    ASERTO_TEXTO(planta != NULL, "datos: struct planta_uni_t *");
    marext_seleccionar(planta, punto);
}

int marext_opcion(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, comienza, termina, selecciona,
                                          segundo_boton, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}
