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

char *pzmet_nombre_seccion(const miembro_metalico_t *miembro, const void *materiales)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T)
{
    NO_DISPONIBLE_UNA_VEZ();
    for (double *v : {L, R, B, T})
        if (v != NULL) *v = 0.0;
}
