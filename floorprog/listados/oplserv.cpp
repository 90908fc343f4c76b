// oplserv.cpp - the slots of the listings' services (see oplserv.h).
#include "oplserv.h"

static opl_servicios_t s_servicios;

void opl_registra_servicios(const opl_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : opl_servicios_t{};
}

const opl_servicios_t *opl_servicios(void) { return &s_servicios; }
