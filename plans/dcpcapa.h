// dcpcapa.h - layer descriptors of the plans environment, and the table
// through which drawing code of lower layers makes them current.
//
// Drawing code never draws on a layer by number: it holds a descriptor for
// each component it draws and makes it current on the channel before
// drawing that component; the first activation on a channel defines the
// layer there, later ones only select it.  The descriptors and the service
// belong to the plans environment; the walls' drawings, which stand below
// it, reach the service through the slot of fnccapa_tabla(), which
// capa_registra_servicios fills with dcpcapa_activa_capa_canal (descapa.h;
// that name, since this inline one is the slot's).  An empty slot
// means the service is not there: the drawing stays on the channel's
// current layer and goes on.  Header only.
#pragma once

#include "plat_base.h"
#include "vplan.h"

// A layer descriptor, held by value inside its owner's option records.
typedef struct opcCapa_t {
    char *nombre;      // owned: the layer name
    BYTE pluma;        // 1 to 4
    BYTE color;        // 1 to 250
    BYTE tipoLinea;    // 0 solid, 1 to 7 dash patterns
    BYTE letra;        // text style of the layer (0)
    BYTE capa;         // the layer number on its channel, 255 while not defined
} opcCapa_t;

// Defines the layer on first use and makes it current.
typedef void (*dcpcapa_activa_capa_t)(vplan_salida_t *salida, opcCapa_t *opcCapa);

typedef struct fncCapas_t {
    dcpcapa_activa_capa_t dcpcapa_activa_capa;
} fncCapas_t;

// The table (one for the program).
inline fncCapas_t *fnccapa_tabla(void)
{
    static fncCapas_t s_tabla = {};
    return &s_tabla;
}

// The service when it is there; without it (or without a descriptor)
// nothing changes on the channel.
inline void dcpcapa_activa_capa(vplan_salida_t *salida, opcCapa_t *opcCapa)
{
    if (fnccapa_tabla()->dcpcapa_activa_capa != NULL && opcCapa != NULL)
        fnccapa_tabla()->dcpcapa_activa_capa(salida, opcCapa);
}
