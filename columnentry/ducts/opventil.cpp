// opventil.cpp - the fan command (opventil.h).
#include "opventil.h"

#include <cfloat>
#include <climits>

#include "arbobra.h"
#include "condarb.h"
#include "dgventil.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "obra.h"
#include "obracond.h"
#include "odib.h"
#include "sonido.h"
#include "veassert.h"

// Places, edits and deletes the fans of the duct trees, one event at a time. The shared option-box
// driver gets s_inst and calls one of three steps, which turn a click into a node and pass it to
// opventil_aplica_en_grupo, the one place that changes trees and saves to the job. A fan belongs
// at the origin of a root, so edit and delete search root origins only, while new also accepts
// leaf ends and refreshes the tree's slot after placing. s_ventilador and s_pedirPlantilla carry
// the accepted dialog data from click to click.
#define MODULO_FUENTE "opventil.cpp (ENTPIL2)"

static int s_activa = -1;
static cond_instalacion_t s_inst;
static BOOL s_hayInst = FALSO;
static cond_dat_ventilador_t s_ventilador;
// While CIERTO, the next event of the new step opens the dialog instead of placing a fan.
static BOOL s_pedirPlantilla = CIERTO;

static BOOL hay_punto(char tecla) { return tecla == '1' && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO; }

// Puts (or with quitar takes away) the fan at the node on every level of
// its group; the root's origin element is written back to the job.
static void opventil_aplica_en_grupo(BOOL quitar, const cond_dat_ventilador_t *datos, cond_nudo_t nudo, obra_t *obra)
{
    const uint16_t g = arbobra_asoc_de_nivel(obra, nudo.nivel);
    uint16_t n0 = nudo.nivel, n1 = nudo.nivel;
    if (g != USHRT_MAX) n0 = obra->puntos->PunAsoc[g].primerNivel, n1 = obra->puntos->PunAsoc[g].ultimoNivel;
    BOOL incorporado = FALSO;
    cond_arbol_t *ultimo = NULL;
    // A 32-bit counter over 16-bit levels: with n1 at 65535 a 16-bit one would wrap to 0 and never
    // leave the loop.
    for (uint32_t n = n0; n <= n1; n++) {
        const cond_nudo_t k = cond_nudo(nudo.nudo, (uint16_t)n, nudo.base);
        uint16_t indice = 0;
        // indice receives the tree's slot, needed below to put the root back in its place.
        cond_arbol_t *a = cond_busca_arbol_nudo(k, &s_inst, &indice);
        if (a == NULL) continue;
        if (n == nudo.nivel) incorporado = CIERTO;
        if (quitar) {
            cond_quita_ventilador(k, a);
        } else {
            // The call takes the address of a and may leave another node in it, so the slot is
            // refilled with the root above it. Without that, s_inst could go on pointing at a node
            // that is no longer the root.
            cond_pon_ventilador(k, &a, datos);
            s_inst.arbol[indice] = cond_raiz(a);
        }
        ultimo = cond_raiz(a);
    }
    ASERTO_TEXTO(incorporado, "incorporado == CIERTO");
    // CIERTO selects the origin end, where the root carries its fan.
    if (ultimo != NULL) arbobra_graba_elemento(ultimo, CIERTO, obra);
    ente_dibuja_zona();
}

// The root origin holding a fan nearest the click: CIERTO with its node.
static BOOL opventil_elige(obra_t *obra, cond_nudo_t *nudo)
{
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    // Shared by all trees, so the winner is the nearest over the whole installation.
    double d2 = DBL_MAX;
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_inst.numArboles; i++)
        if (arbobra_raiz_mas_cercana(CIERTO, ELEM_VENTILADOR, p.x, p.y, s_inst.arbol[i], obra, arbobra_proyecta_nudo, &d2, nudo,
                                     CIERTO))
            hay = CIERTO;
    return hay;
}

// The first event opens the dialog on the job's default fan; later clicks place the accepted data.
// The step ends by itself once each tree has a fan, and any exit after acceptance sets
// s_pedirPlantilla again.
static int opventil_nuevo(char tecla, obra_t *obra)
{
    if (s_pedirPlantilla) {
        if (tecla == (char)255) return -1;
        if (!cond_hay_arbol_sin_ventilador(&s_inst)) {
            di_DlogInfo("#315#");
            return 1;
        }
        cond_ventilador_t v;
        obra_ventilador_defecto(&v);
        s_ventilador.modo = (int16_t)v.valor;
        s_ventilador.caudal = v.caudal;
        if (!dgventil_dialogo(&s_ventilador)) return 1;
        s_pedirPlantilla = FALSO;
        return 0;
    }
    if (tecla == '2') {
        if (dgventil_dialogo(&s_ventilador)) return 0;
        s_pedirPlantilla = CIERTO;
        return 1;
    }
    if (tecla == (char)255) {
        s_pedirPlantilla = CIERTO;
        return -1;
    }
    if (!hay_punto(tecla)) return 0;
    const punto_t p = ente_punto_pulsacion();
    sonido_pitido(SONIDO_DEFECTO);
    double d2 = DBL_MAX;
    cond_nudo_t nudo{};
    BOOL hay = FALSO;
    for (uint16_t i = 0; i < s_inst.numArboles; i++) {
        cond_arbol_t *a = s_inst.arbol[i];
        // A tree takes a single fan, so one that has it at its root offers no candidates.
        if (a->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR) continue;
        if (arbobra_raiz_mas_cercana(CIERTO, ELEM_NINGUNO, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, &nudo, CIERTO)) hay = CIERTO;
        if (arbobra_hoja_mas_cercana(CIERTO, ELEM_NINGUNO, p.x, p.y, a, obra, arbobra_proyecta_nudo, &d2, &nudo, CIERTO)) hay = CIERTO;
    }
    if (!hay) return 0;
    opventil_aplica_en_grupo(FALSO, &s_ventilador, nudo, obra);
    if (cond_hay_arbol_sin_ventilador(&s_inst)) return 2;
    s_pedirPlantilla = CIERTO;
    return 1;
}

static int opventil_edita(char tecla, obra_t *obra)
{
    if (tecla == (char)255) return -1;
    if (tecla == '2') return 1;
    // Left unset on purpose of the test below: it is read only after opventil_elige has returned
    // CIERTO.
    cond_nudo_t nudo;
    if (!hay_punto(tecla) || !opventil_elige(obra, &nudo)) return 0;
    cond_arbol_t *a = cond_busca_arbol_nudo(nudo, &s_inst, NULL);
    ASERTO_TEXTO(a != NULL, "arbol != NULL");
    if (a == NULL) return 0;
    // The fan's data is at the root, whichever node the search returned.
    a = cond_raiz(a);
    ASERTO_TEXTO(a->rama.seccion.elem_origen.tipo == ELEM_VENTILADOR, "rama->seccion.elem_origen.tipo == ELEM_VENTILADOR");
    cond_dat_ventilador_t v = a->rama.seccion.elem_origen.datos.ventilador;
    if (!dgventil_dialogo(&v)) return 0;
    // Editing is placing again: the same call overwrites the data on each level of the group.
    opventil_aplica_en_grupo(FALSO, &v, nudo, obra);
    return 2;
}

static int opventil_borra(char tecla, obra_t *obra)
{
    if (tecla == (char)255) return -1;
    if (tecla == '2') return 1;
    cond_nudo_t nudo;
    if (!hay_punto(tecla) || !opventil_elige(obra, &nudo)) return 0;
    opventil_aplica_en_grupo(CIERTO, NULL, nudo, obra);
    // 1 once no fan is left, since delete has nothing more to offer.
    return cond_hay_ventilador(&s_inst) ? 2 : 1;
}

int opventil_opcion(char tecla, obra_t *obra)
{
    static const arbobra_paso_t opciones[3] = {opventil_nuevo, opventil_edita, opventil_borra};
    return arbobra_opcion_caja_3d(tecla, obra, &s_activa, &s_inst, &s_hayInst, "#314#", "#313#", cond_hay_ventilador,
                                  opciones);
}
