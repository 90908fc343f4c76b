// armserv.cpp - the upward services of the reinforcement mode (armserv.h).
#include "armserv.h"

#include <cstdio>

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

BOOL armserv_aplica_opciones_generales(double *t1, double *t2)
{
    double a = 0.125, b = 0.75 * 0.125;
    const armserv_t *t = armserv_tabla();
    const BOOL hay = t != NULL && t->aplica_opciones_generales != NULL;
    if (hay) t->aplica_opciones_generales(&a, &b);
    if (t1 != NULL) *t1 = a;
    if (t2 != NULL) *t2 = b;
    return hay;
}

void armserv_texto_diametro(uint16_t indice, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    const armserv_t *t = armserv_tabla();
    const char *d = t != NULL && t->texto_diametro != NULL ? t->texto_diametro(indice) : NULL;
    if (d != NULL) std::snprintf(texto, tam, "%s", d);
}

BOOL armserv_longitudes_en_metros(void)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->longitudes_en_metros != NULL && t->longitudes_en_metros();
}
