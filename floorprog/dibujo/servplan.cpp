// servplan.cpp - the slots of the later subsystems' services.
#include "servplan.h"

#include <cstring>

static sp_servicios_t s_servicios;

void sp_registra_servicios(const sp_servicios_t *servicios)
{
    if (servicios != NULL) s_servicios = *servicios;
    else memset(&s_servicios, 0, sizeof s_servicios);
}

const sp_servicios_t *sp_servicios(void) { return &s_servicios; }
