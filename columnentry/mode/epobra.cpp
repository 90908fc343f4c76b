// epobra.cpp - the column-entry mode's services to the job (epobra.h).
#include "epobra.h"

#include "armapan.h"
#include "chkobras.h"
#include "cotacond.h"
#include "dgcalc.h"
#include "dgdatgen.h"
#include "dlgplant.h"
#include "dobr.h"
#include "entpil.h"
#include "odib.h"
#include "opcond.h"
#include "opcont.h"
#include "opcont2.h"
#include "pilares2.h"
#include "sd_a_q8w.h"

void ep_registra_servicios_obra(void)
{
    entpil_servicios_t s = {};
    s.odib_abre_salida = odib_abre_salida;
    s.dgcalc_borra_calculo = dgcalc_borra_calculo;
    s.dobr_guarda_altura_total = dobr_guarda_altura_total;
    s.dobr_actualiza_altura_total = dobr_actualiza_altura_total;
    s.cotacond_prepara_puntos = cotacond_prepara_puntos;
    s.dgdatgen_datos_generales = dgdatgen_datos_generales;
    s.opcont2_captura = opcont2_captura;
    s.pilar_ref_defecto = pilar_ref_defecto;
    s.ARMP_dimensiona_pantalla = ARMP_dimensiona_pantalla;
    entpil_registra_servicios(&s);
    // the duct rows of the mode's menu
    cond_registra_opciones();
    // the contour and setting-out line rows
    opcont_registra_opciones();
    // the floors-and-groups row
    dlgplant_registra_opcion();
    // the check scripts of "/S"
    chk_registra_servicios();
    // old jobs of the archive ("/ANTIGUA", "/L", the old-job row)
    sdq_registra_servicios();
}
