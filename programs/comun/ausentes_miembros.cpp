// ausentes_miembros.cpp - the answers for the operations of the steel
// members of steel column pieces not built yet: properties, extents, the
// constant section, the name and the code updates (ausentes_obra.h).
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "bigpilar.h"
#include "obra.h"
#include "acciones.h"
#include "alivigas.h"
#include "anotac.h"
#include "cotas.h"
#include "dlginfo.h"
#include "empujter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pilares.h"
#include "placas.h"
#include "pzmetstr.h"
#include "vigincl_vecinos.h"
#include "vtipoant.h"
#include "lps.h"
#include "rpa.h"
#include "vdefobra.h"
#include "ausentes_obra.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion,
                                      void *a, int b, double x, double *ancho, double *canto)
{
    NO_DISPONIBLE_UNA_VEZ();
    if (ancho != NULL) *ancho = 0.0;
    if (canto != NULL) *canto = 0.0;
}

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, const void *datos, BOOL traspuesta,
                                      const double *posicion, double *ox, double *oy, double *dx, double *dy)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {ox, oy, dx, dy})
        if (v != NULL) *v = 0.0;
}

BOOL pzmetopr_seccion_constante(const miembro_metalico_t *miembro)
{
    NO_DISPONIBLE_UNA_VEZ();
    return CIERTO;
}

char *pzmet_nombre_seccion(const miembro_metalico_t *miembro, const void *materiales)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado)
{
    NO_DISPONIBLE_UNA_VEZ();
}

void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado)
{
    NO_DISPONIBLE_UNA_VEZ();
}

void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {L, R, B, T})
        if (v != NULL) *v = 0.0;
}
