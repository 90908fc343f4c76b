// servicios.cpp - TRABEX's start-up registrations (servicios.h).
#include "servicios.h"

#include "dgcfemp.h"
#include "dgdatgen.h"
#include "dgedarm_dlg.h"
#include "dgedpil.h"
#include "dgnormv.h"
#include "dgopmufa.h"
#include "dgsismo.h"
#include "ep2menu.h"
#include "epobra.h"
#include "esfpil.h"
#include "expacim.h"
#include "bibperf.h"
#include "hedpilar.h"
#include "listchor.h"
#include "lstpil.h"
#include "opcvert.h"
#include "opmurfab.h"
#include "oppilar.h"
#include "sismotab.h"

// A job without profile series gets the current library's when a column
// row first needs one.
static void carga_series_obra(obra_t *obra) { bibperf_series_obra(&obra->datosRes.series_perfiles, NULL, NULL, NULL); }

void trabex_registra_servicios(void)
{
    ep_registra_servicios_obra();   // before any job is read
    dgdatgen_registra_viento(dgnormv_dialogo);
    dgnormv_pon_listado(listchor_listado_viento);   // the wind dialogs' forces per floor
    dgnormv_pon_tabla_plantas(dgcfemp_tabla_plantas);   // and their band widths floor by floor
    dgdatgen_registra_coeficientes(dgcfemp_dialogo_coeficientes);
    const dgdatgen_sismo_t sismo = {sismo_tabla_obra, dgsismo_num_tipos_sismo_aceptados, dgsismo_indice_sismo,
                                    dgsismo_nombre_tipo, dgsismo_asigna_tipo, dgsismo_dialogo};
    dgdatgen_registra_sismo(&sismo);
    oppilar_registra_servicios();
    oppilar_registra_armado(dgedarm_edita_armado_pilar);   // the mode's column reinforcement
    lstpil_registra_opciones();     // the column listings of the column-entry mode
    expacim_registra_opcion();      // the export of the column starts from the mode
    opcvert_registra_dialogo(dgedpil_edita_conducto);   // the vertical ducts' data: the column edit's
    // the column forces the check scripts compare
    ep_servicios_t s = *ep_servicios();
    s.abre_esfuerzos_pilares = esfpil_abre_fichero_esfuerzos_si_existe;
    s.esfuerzos_punto_pilar = esfpil_lee_esfuerzos_punto;
    // the masonry-wall options of the general data: their dialog, and the
    // values written as the code's defaults
    s.dg_opciones_muro_fabrica = dg_opciones_muro_fabrica;
    s.opmurfab_graba_defecto = opmurfab_graba_defecto;
    ep_registra_servicios(&s);
    // the section of each floor row of the column dialogs, drawn with its bars
    hedpilar_registra_dibujo(hedpilar_dibuja_seccion_pilar);
    hedpilar_registra_carga_series(carga_series_obra);
}
