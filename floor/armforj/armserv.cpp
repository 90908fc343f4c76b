// armserv.cpp - the upward services of the reinforcement mode (armserv.h).
#include "armserv.h"

namespace {
armserv_t s_tabla;
BOOL s_registrada = FALSO;
}   // namespace

void armserv_registra(const armserv_t *tabla)
{
    if (tabla == NULL) {
        armserv_libera();
        return;
    }
    s_tabla = *tabla;
    s_registrada = CIERTO;
}

void armserv_libera(void)
{
    s_tabla = armserv_t{};
    s_registrada = FALSO;
}

const armserv_t *armserv_tabla(void) { return s_registrada ? &s_tabla : NULL; }

BOOL armserv_aplica_opciones_generales(void)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->aplica_opciones_generales == NULL) return FALSO;
    t->aplica_opciones_generales();
    return CIERTO;
}
