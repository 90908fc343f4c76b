// capausr.h - the user's layer tables of the plans environment, reached by
// drawing code below it through a slot table.
//
// The plans environment reads the user's layer table of a plan kind and
// fills a layer descriptor from it by component code.  The drawing code of
// lower layers (the frame elevations) reaches those services through the
// slots of fnccapausr_tabla(), filled at start-up by capa_registra_servicios
// (descapa.h): the table is velkcapa.h's capas_t, made for the caller.  An
// empty slot means the service is not there: a descriptor keeps no name
// (the channel's default layer) and the drawing goes on.  Header only.
#pragma once

#include <cstdint>

#include "dcpcapa.h"
#include "plat_base.h"

typedef struct capas_t capas_t;   // the environment's, opaque

typedef struct fncCapasUsuario_t {
    capas_t *(*lee_capas_usuario)(int16_t tipoPlano);
    void (*libera_capas)(capas_t *capas);
    // Fills the descriptor's name and colour from the table for the code.
    void (*opcapa_inicia)(opcCapa_t *capa, uint16_t codigo, const capas_t *capas);
} fncCapasUsuario_t;

inline fncCapasUsuario_t *fnccapausr_tabla(void)
{
    static fncCapasUsuario_t s_tabla = {};
    return &s_tabla;
}
