// rvserv.cpp - the beam review's slots for later pieces (see rvserv.h).
#include "rvserv.h"

static rv_servicios_t s_servicios = {};

void rvserv_registra(const rv_servicios_t *servicios) { s_servicios = servicios != NULL ? *servicios : rv_servicios_t{}; }

const rv_servicios_t *rvserv_servicios(void) { return &s_servicios; }
