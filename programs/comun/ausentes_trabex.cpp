// ausentes_trabex.cpp - what TRABEX answers for the parts of the floor program that
// this version does not have yet.
//
// Each answer says so instead of pretending: a service asked for a result
// answers the one that leaves everything as it is (no contours shown, no
// frames, no export file written, nothing rebuilt) and, where the user would
// otherwise miss it, says once that it is not available.  The part that
// brings a service removes its lines here; every menu row is real now.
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

// ---- the column-entry mode: the services it asks of the parts still to
// come have no slot filled in its table (ep_registra_servicios), and an
// empty slot says "Opcion no disponible en esta version" and changes nothing.

// ---- the floor plan drawing: the references, labels and plans it lacks
void dv_borra_marca_referencias_pilares(void) {}
void dv_pon_rotulos_vigas(BOOL) {}
void dv_pon_ancho_viguetas_unidir(BOOL) {}


// ---- the walls of a floor: their earth pressures come with the walls, none drawn
// ---- a job wall's test against a group: it cannot run, so a group with
// walls is not copied over
int16_t mur_compatible_con_grupo(const void *, uint16_t, const struct obra_t *)
{
    avisa("Copia de grupos con muros no disponible en esta versi\xA2n");
    return -1;
}


// ---- the job validator: the job stays as it was read
void obra_valida_obra(struct obra_t *) {}
