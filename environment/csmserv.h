// csmserv.h - what the environment uses of the annotation subsystem, as a
// table of its services that the subsystem registers when the program
// starts (csm_registra_servicios).
//
// The annotation subsystem sits above the environment: the environment
// calls it only through these slots.  An empty slot is a service that is
// not there: the caller goes on as if it had nothing to do (no drawing, no
// extents, no change to the record, a dialog that does not open, a check
// that finds nothing wrong).  The slots take the annotation subsystem's
// own functions (annotation/anotac.h) with the same arguments.
#pragma once

#include <cstdint>

#include "anotac.h"

typedef struct csm_servicios_t {
    // the menu receiver of the annotation options
    struct rcpOpc *(*crea_menu)(csm_edita_defecto_t editaDefecto, double apertura, csm_dlg_pluma_t dlgArco,
                                csm_dlg_cota_t dlgCota, csm_dlg_detalle_t dlgDetalle, csm_dlg_pluma_t dlgLinea,
                                csm_dlg_texto_t dlgTexto);
    // drawing, extents, details
    void (*dibuja_pantalla)(struct vplan_salida_t *salida, cosmetica_t *cosmetica, double apertura,
                            int16_t *cambiada, int16_t modo);
    int16_t (*limites)(struct vplan_salida_t *salida, const cosmetica_t *cosmetica, double *xmin, double *ymin,
                       double *xmax, double *ymax, int16_t margen);
    int16_t (*detalle_fuera_de_rango)(const char *nombre, uint16_t escala, double coseno, double seno, double x,
                                      double y);
    int16_t (*filtra_detalles)(cosmetica_t *cosmetica);
    // the preparation of a record when its editing starts (*cambiada set
    // when it changed the record)
    void (*prepara_edicion)(cosmetica_t *cosmetica, int16_t *cambiada);
    int16_t (*usa_detalle)(const cosmetica_t *cosmetica, const char *nombre);
    // a detail name that stays below the detail folder
    BOOL (*nombre_detalle_valido)(const char *nombre);
    // dimension values
    int16_t (*valida_valor_cota)(const char *texto, int16_t unidad, int16_t decimales);
    int16_t (*decimales_cadena)(const char *texto);
    // the default style
    csm_defecto_t *(*copia_defecto)(const cosmetica_t *cosmetica);
    void (*libera_defecto)(csm_defecto_t **defecto);
    void (*asigna_defecto)(cosmetica_t *cosmetica, const csm_defecto_t *defecto);
    void (*tipo_y_opcion)(const csm_defecto_t *defecto, int16_t *tipo, int16_t *opcion);
    void (*pon_tipo_y_opcion)(csm_defecto_t *defecto, int16_t tipo, int16_t opcion);
    void (*estilo_defecto)(const csm_defecto_t *defecto, int16_t *pluma, int16_t *lineas, int16_t *tamanyo,
                           int16_t *unidades, int16_t *decimales, char **detalle, uint16_t *escala,
                           int16_t *tipoCota);
    void (*pon_estilo_defecto)(csm_defecto_t *defecto, int16_t pluma, int16_t lineas, int16_t tamanyo,
                               int16_t unidades, int16_t decimales, const char *detalle, uint16_t escala,
                               int16_t tipoCota);
    int16_t (*tipo_actual)(const cosmetica_t *cosmetica);
    int16_t (*hay_entidades_tipo)(int16_t tipo, const cosmetica_t *cosmetica);
} csm_servicios_t;

void csm_registra_servicios(const csm_servicios_t *servicios);   // copied; NULL empties every slot
const csm_servicios_t *csm_servicios(void);
