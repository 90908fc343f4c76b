// selobra_falso.cpp - the general data dialog's recorder and the archive
// import's (registered in the job's table of services by the job switch's
// and the restore's tests; the mode's reader lies above the job).  The main job file's
// reader and writer are the job library's own: the tests read and write
// real job files.
#include "chkobra_falso.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cotas.h"
#include "entpil.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "prueba_grupos_obra.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "selobra_falso"

std::string prueba_dgdatgen_nombre;
int prueba_importa_grupos = 0;
std::vector<std::string> prueba_importa_llamadas;


int16_t prueba_dgdatgen_datos_generales(struct obra_t *obra, const char *)
{
    prueba_chk_llamadas.push_back("datos generales");
    if (prueba_dgdatgen_nombre.empty()) return 0;
    obra->nombre = cad_duplica(prueba_dgdatgen_nombre.c_str());
    obra->titulo_1 = cad_duplica(("Titulo de " + prueba_dgdatgen_nombre).c_str());
    return 1;
}

BOOL prueba_sdq_importa_obra_antigua(struct obra_t *obra, BOOL, const char *ruta_archivo)
{
    prueba_importa_llamadas.push_back(std::string(obra->nombre) + " " + ruta_archivo);
    if (prueba_importa_grupos < 0) return FALSO;   // the job not brought over
    for (int g = 0; g < prueba_importa_grupos; g++) prueba_grupo_de_plantas(obra, 1);
    if (obra->titulo_1 == NULL) obra->titulo_1 = cad_duplica(obra->nombre);
    return CIERTO;
}
