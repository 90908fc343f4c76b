// ausentes_tablas.cpp - the answers for the old profile tables of job files
// written before the profile series (ausentes_obra.h).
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
#include "empter.h"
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

void antperf_convierte_perfiles_antiguos(tablas_perfiles_antiguas_t *tablas, array_t **series_perfiles,
                                         void (*mostrar_fichero)(const char *fichero))
{
    // Ends the program with exit code 4 after naming the service. Control does not come back, so
    // mostrar_fichero is not called and the caller sees no half-converted series.
    ausentes_no_disponible("antperf_convierte_perfiles_antiguos");
}

tablas_perfiles_antiguas_t *antperf_lee_tablas(FILE *fichero, int modo, array_t **series)
{
    // Unlike perfil_de_tablas_antiguas, which throws so that the job alone is refused, this ends
    // the whole program: a caller cannot catch it and go on.
    ausentes_no_disponible("antperf_lee_tablas");
    return {};
}
