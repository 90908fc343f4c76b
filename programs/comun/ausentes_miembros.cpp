// ausentes_miembros.cpp - the answers for the steel members of steel column
// pieces (ausentes_obra.h).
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
#include "pantmef.h"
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

char *pzmet_nombre_seccion(const miembro_metalico_t *miembro, const void *materiales)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

// ---- steel members: freeing does nothing, so a copy may be the member itself
miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    NO_DISPONIBLE_UNA_VEZ();
    return const_cast<miembro_metalico_t *>(pieza);
}

void pzmetstr_libera(miembro_metalico_t *pieza)
{

}

BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2)
{
    NO_DISPONIBLE_UNA_VEZ();
    return pieza1 == pieza2 ? CIERTO : FALSO;
}

void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero)
{
    NO_DISPONIBLE_UNA_VEZ();   // no bytes: this version refuses the job at the piece's kind
}

miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza)
{
    ausentes_rehusa_obra("pzmetstr_lee");
}

void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {L, R, B, T})
        if (v != NULL) *v = 0.0;
}
