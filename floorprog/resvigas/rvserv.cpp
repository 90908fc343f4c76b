// rvserv.cpp - the beam review's slots for later pieces (see rvserv.h).
#include "rvserv.h"

static rv_servicios_t s_servicios = {};

void rvserv_registra(const rv_servicios_t *servicios) { s_servicios = servicios != NULL ? *servicios : rv_servicios_t{}; }

const rv_servicios_t *rvserv_servicios(void) { return &s_servicios; }

BOOL rvserv_hay_editor_porticos(void)
{
    const rv_servicios_t &s = s_servicios;
    return s.abre_fichero_porticos != NULL && s.lee_num_grupos != NULL && s.num_porticos_grupo != NULL &&
           s.cierra_fichero_porticos != NULL && s.edita_portico != NULL;
}
