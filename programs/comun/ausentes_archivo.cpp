// ausentes_archivo.cpp - the answers for the import of a job of the archive
// area (ausentes_obra.h).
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

// A job of the archive area, read into the job being opened.
BOOL importa_obra_archivo(struct obra_t *obra, BOOL modo, const char *ruta_archivo)
{
    ausentes_no_disponible("importa_obra_archivo");
    return {};
}
