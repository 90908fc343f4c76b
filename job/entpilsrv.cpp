// entpilsrv.cpp - the table of the column-entry mode's services (entpil.h).
#include "entpil.h"

static entpil_servicios_t s_servicios = {};

void entpil_registra_servicios(const entpil_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : entpil_servicios_t{};
}

const entpil_servicios_t *entpil_servicios(void) { return &s_servicios; }

const char *entpil_ref_defecto(void)
{
    return s_servicios.pilar_ref_defecto != NULL ? s_servicios.pilar_ref_defecto() : "P1";
}
