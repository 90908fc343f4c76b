// armserv.cpp - the upward services of the reinforcement mode (armserv.h).
#include "armserv.h"

#include <cstdio>

namespace {
// A single copy whose address armserv_tabla hands out: a pointer obtained earlier sees the slots
// of a later registration.
armserv_t s_tabla;
// Kept apart from the slots, so a registered table with every slot NULL still differs from no
// table at all.
BOOL s_registrada = FALSO;
}   // namespace

// A new table replaces the previous one whole: slots that are NULL in the new one don't keep their
// earlier functions. The caller's table may go away after the call, though the functions it names
// must stay callable.
void armserv_registra(const armserv_t *tabla)
{
    if (tabla == NULL) {
        armserv_libera();
        return;
    }
    s_tabla = *tabla;
    s_registrada = CIERTO;
}

// Clearing the slots as well as the flag means that a table pointer kept from before finds NULL
// slots and not the old functions.
void armserv_libera(void)
{
    s_tabla = armserv_t{};
    s_registrada = FALSO;
}

const armserv_t *armserv_tabla(void) { return s_registrada ? &s_tabla : NULL; }

BOOL armserv_aplica_opciones_generales(double *t1, double *t2)
{
    // The defaults, 0.125 and 0.09375, are set before the call, so a value the service doesn't
    // write keeps its default. Working on locals also lets the caller pass NULL for a height it
    // doesn't need.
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
    // Emptied first, so a missing service and a NULL name both leave "". A longer name is cut to
    // tam - 1 characters: with tam 4, "ABCDE" becomes "ABC".
    texto[0] = '\0';
    const armserv_t *t = armserv_tabla();
    const char *d = t != NULL && t->texto_diametro != NULL ? t->texto_diametro(indice) : NULL;
    if (d != NULL) std::snprintf(texto, tam, "%s", d);
}

// FALSO stands for centimetres and also for a missing service, so callers then work in
// centimetres.
BOOL armserv_longitudes_en_metros(void)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->longitudes_en_metros != NULL && t->longitudes_en_metros();
}

BOOL armserv_graba_fus(uint16_t grupo, struct planta_uni_t *pl)
{
    const armserv_t *t = armserv_tabla();
    // The tests run left to right and stop at the first that fails, so the slot is not read
    // without a table nor called when NULL.
    return t != NULL && t->graba_fus != NULL && t->graba_fus(grupo, pl);
}

// The service returns nothing, so CIERTO says only that it was called, not that the mode was
// entered.
BOOL armserv_entra_modo_planta(uint16_t grupo)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->entra_modo_planta == NULL) return FALSO;
    t->entra_modo_planta(grupo);
    return CIERTO;
}

// CIERTO reaches the caller only if the service returns; FALSO means no exit was requested and the
// caller is still running.
BOOL armserv_fin_destruir_y_salir(int16_t codigo)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->fin_destruir_y_salir == NULL) return FALSO;
    t->fin_destruir_y_salir(codigo);
    return CIERTO;
}

BOOL armserv_graba_relevo(void)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->graba_relevo == NULL) return FALSO;
    t->graba_relevo();
    return CIERTO;
}

// CIERTO does not confirm that the group was saved: the service reports no result, unlike the one
// behind armserv_graba_fus.
BOOL armserv_graba_planta(struct planta_uni_t *pl)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->graba_planta == NULL) return FALSO;
    t->graba_planta(pl);
    return CIERTO;
}

BOOL armserv_selecciona_grupo(const struct obra_t *obra, uint16_t *grupo, const char *titulo, BOOL grupo0)
{
    const armserv_t *t = armserv_tabla();
    // FALSO covers both a missing service and a dialog without a choice; with no service *grupo
    // keeps the caller's value.
    return t != NULL && t->selecciona_grupo != NULL && t->selecciona_grupo(obra, grupo, titulo, grupo0);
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
    // The default replaces only a missing service; a value returned by a registered one, even 0,
    // is passed on unchanged.
    return t != NULL && t->densidad_acero != NULL ? t->densidad_acero() : 7.85;
}

double armserv_merma_negativos(void)
{
    const armserv_t *t = armserv_tabla();
    // The figure is a percentage, not a fraction: 10.0 means 10 %.
    return t != NULL && t->merma_negativos != NULL ? t->merma_negativos() : 10.0;
}

int armserv_dialogo_opciones_listado(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                     const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                     BOOL *casilla, uint16_t *grini, uint16_t *grfin)
{
    const armserv_t *t = armserv_tabla();
    // Returning here leaves opcion, casilla, grini and grfin as the caller set them.
    if (t == NULL || t->dialogo_opciones_listado == NULL) return 0;
    return t->dialogo_opciones_listado(obra, titulo, opcion0, opcion1, opcion, casilla_titulo, casilla, grini, grfin);
}

int armserv_captura(char tecla, int opcion, armserv_func_captura_t funcion, void *datos)
{
    const armserv_t *t = armserv_tabla();
    if (t == NULL || t->captura == NULL) return -1;
    return t->captura(tecla, opcion, funcion, datos);
}

planta_uni_t *armserv_activa_grupo(uint16_t grupo)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->activa_grupo != NULL ? t->activa_grupo(grupo) : NULL;
}

// A result of 0 can come from the service as well as from its absence; armserv_tabla and the slot
// tell the two apart.
uint16_t armserv_grupo_activo(void)
{
    const armserv_t *t = armserv_tabla();
    return t != NULL && t->grupo_activo != NULL ? t->grupo_activo() : 0;
}
