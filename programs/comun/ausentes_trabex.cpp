// ausentes_trabex.cpp - what TRABEX answers for the parts of the floor program that
// this version does not have yet.
//
// Each answer says so instead of pretending: a menu row opens a box that
// says "Opción no disponible en esta versión", changes nothing and ends
// (-1); a service
// asked for a result answers the one that leaves everything as it is (no
// contours shown, no frames, no export file written, nothing rebuilt) and,
// where the user would otherwise miss it, says once that it is not
// available.  The part that brings a service
// removes its lines here.
#include <cstdint>

#include "dibujo.h"
#include "dlginfo.h"
#include "acciones.h"
#include "mc.h"
#include "mensajes.h"
#include "obra.h"
#include "dsvdlg.h"
#include "vdefobra.h"
#include "planta.h"
#include "opciones.h"
#include "pmom.h"
#include "plat_base.h"
#include "gp.h"
#include "ptv.h"

static void avisa(const char *texto) { mens_pon_textos(texto, NULL, 7, 11); }

#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

// What a menu row of a part still to come shows: a box the user answers.
static void caja_no_disponible(void) { di_DlogInfo("%s", NO_DISPONIBLE); }

#define OPCION_AUSENTE(nombre)                     \
    int nombre(char, int opcion, void *)           \
    {                                              \
        if (opcion != -1) caja_no_disponible();    \
        return -1;                                 \
    }

// ---- menu rows of parts still to come
OPCION_AUSENTE(rlo_op_resultados_losas)
OPCION_AUSENTE(rlo_op_refuerzos_forjado)


// ---- the column-entry mode: the services it asks of the parts still to
// come have no slot filled in its table (ep_registra_servicios), and an
// empty slot says "Opcion no disponible en esta version" and changes nothing.

// ---- the floor plan drawing: the references, labels and plans it lacks
void dv_borra_marca_referencias_pilares(void) {}
void dv_pon_rotulos_vigas(BOOL) {}
void dv_pon_ancho_viguetas_unidir(BOOL) {}
BOOL pln_dibujando_plantas(void) { return FALSO; }
BOOL pln_hay_planos_pendientes(int16_t, int16_t, struct planta_uni_t *) { return FALSO; }
// ---- the plans environment's batch composition and printing: said, none made
BOOL pln_compone_planos(int16_t modo, struct planta_uni_t *)
{
    di_DlogInfo("%s", modo == 2 ? "Impresi\xA2n de planos no disponible en esta versi\xA2n"
                                : "Composici\xA2n de planos no disponible en esta versi\xA2n");
    return FALSO;
}


// ---- the walls of a floor: their earth pressures come with the walls, none drawn
// ---- a job wall's test against a group: it cannot run, so a group with
// walls is not copied over
int16_t mur_compatible_con_grupo(const void *, uint16_t, const struct obra_t *)
{
    avisa("Copia de grupos con muros no disponible en esta versi\xA2n");
    return -1;
}


// ---- around the calculation: the parts that check the columns are still
// to come.  The column checks say they are not available and let the
// calculation go on.
#include "opecalc.h"
// The columns' check after the calculation: no results can be present
// (above), so it is never reached.
char *cpil_pilares_que_fallan(struct obra_t *, uint16_t) { return NULL; }
BOOL obra_comprueba_continuidad_pilares(struct obra_t *)
{
    avisa("Comprobaci\xA2n de pilares no disponible en esta versi\xA2n");
    return FALSO;
}


// ---- the job validator: the job stays as it was read
void obra_valida_obra(struct obra_t *) {}
