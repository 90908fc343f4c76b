// csmserv.cpp - the table of the annotation services.
#include "csmserv.h"

#include <cstring>

static csm_servicios_t s_servicios;

void csm_registra_servicios(const csm_servicios_t *servicios)
{
    if (servicios != NULL) s_servicios = *servicios;
    else memset(&s_servicios, 0, sizeof s_servicios);
}

const csm_servicios_t *csm_servicios(void) { return &s_servicios; }
