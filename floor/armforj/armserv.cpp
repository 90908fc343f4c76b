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

BOOL armserv_titulo_grupo(listado_t *listado, uint16_t grupo, const struct obra_t *obra)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->titulo_grupo == NULL) return FALSO;
    t->titulo_grupo(listado, grupo, obra);
    return CIERTO;
}

BOOL armserv_salida_listado(const char *titulo, const char *generado, const char *salida, BOOL imprimir)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->salida_listado == NULL) return FALSO;
    t->salida_listado(titulo, generado, salida, imprimir);
    return CIERTO;
}

double armserv_densidad_acero(void)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->densidad_acero != NULL ? t->densidad_acero() : 7.85;
}

double armserv_merma_negativos(void)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->merma_negativos != NULL ? t->merma_negativos() : 10.0;
}

int armserv_dialogo_opciones_listado(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                     const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                     BOOL *casilla, uint16_t *grini, uint16_t *grfin)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->dialogo_opciones_listado == NULL) return 0;
    return t->dialogo_opciones_listado(obra, titulo, opcion0, opcion1, opcion, casilla_titulo, casilla, grini, grfin);
}
