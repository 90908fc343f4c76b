// csmmenu.cpp - the annotations as the environment reaches them: the
// services put in the environment's table when the program starts.
//
// Not built: the annotation menu with its submenu per kind (csm_crea_menu,
// csm_submenu_tipo) and the move, edit, assign and erase operations it
// runs; the menu's slot stays empty, so the environment's annotation entry
// has no menu to run.  The extents of a placed detail's plot file are not
// built either (its slot stays empty: no detail is found out of range).
#define MODULO_FUENTE "csmmenu (COSMETIC)"

#include "anotac.h"
#include "csmdet.h"
#include "csmserv.h"

void csm_registra_entorno(void)
{
    csm_servicios_t t = *csm_servicios();
    t.dibuja_pantalla = csm_dibuja_pantalla;
    t.limites = csm_limites;
    t.filtra_detalles = csm_filtra_detalles;
    t.usa_detalle = csm_usa_detalle;
    t.nombre_detalle_valido = csm_nombre_detalle_valido;
    t.valida_valor_cota = csm_valida_valor_cota;
    t.decimales_cadena = csm_decimales_cadena;
    t.copia_defecto = csm_copia_defecto;
    t.libera_defecto = csm_libera_defecto;
    t.asigna_defecto = csm_asigna_defecto;
    t.tipo_y_opcion = csm_tipo_y_opcion;
    t.pon_tipo_y_opcion = csm_pon_tipo_y_opcion;
    t.estilo_defecto = csm_estilo_defecto;
    t.pon_estilo_defecto = csm_pon_estilo_defecto;
    t.tipo_actual = csm_tipo_actual;
    t.hay_entidades_tipo = csm_hay_entidades_tipo;
    csm_registra_servicios(&t);
}
