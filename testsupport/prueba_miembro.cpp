// prueba_miembro.cpp - real steel members for the column-piece tests, and
// stand-ins of the member operations not built yet (pzmetcal_extension,
// pzmetopr_actualiza_norma_*), which the member's operations replace.
#include "prueba_miembro.h"

#include <cmath>

#include "defperf.h"
#include "piezas.h"

static int s_actualizados = 0;

miembro_metalico_t *prueba_miembro_crea(uint16_t marca)
{
    array_t *datos = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(datos, 2.0 * marca / 100.0);
    arr_AnyadirDouble(datos, 0.005);
    miembro_metalico_t *m = pzmetstr_crea_independiente(DEFPERF_PLETINA_LAMINADA, PIEZAMET_SIMPLE, datos, NULL, NULL,
                                                        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(datos);
    return m;
}

uint16_t prueba_miembro_marca(const miembro_metalico_t *m)
{
    return (uint16_t)lround(arr_GetDouble(m->perfil->datos_perfil, 0) * 50.0);
}

int prueba_miembros_actualizados(void) { return s_actualizados; }

void pzmetopr_actualiza_norma_acero(miembro_metalico_t *, BOOL *) { s_actualizados++; }
void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *, BOOL *) { s_actualizados++; }
void pzmetcal_extension(const miembro_metalico_t *m, array_t *, BOOL, void *, int, double *L, double *R, double *B,
                        double *T)
{
    *L = *R = *B = *T = prueba_miembro_marca(m) / 100.0;
}
