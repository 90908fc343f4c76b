// ausentes_perfil.cpp - the answers for the steel pieces named by the old
// profile tables (ausentes_obra.h).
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

// Reached only by the piece of a steel column of a job file older than the
// piece library: the job is refused, as the member readers refuse theirs.
descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, BOOL traspuesto)
{
    ausentes_rehusa_obra("descpiez_crea_metalica");
    return {};
}

// An old job of the archive with a steel column: said, and the import
// refuses the job (its caller goes on without it).
perfil_t *pzmet_de_perfil_antiguo(array_t **series, uint16_t numero, uint16_t tipo_tabla,
                                  antperf_datos_t **tablas)
{
    di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);
    return NULL;
}

perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    antperf_datos_t *tablas, int a, int b, int c)
{
    ausentes_rehusa_obra("perfil_de_tablas_antiguas");
    return {};
}
