// selobra_falso.cpp - stand-ins of the general data dialog and of the
// archive import, for the tests of the job switch and the restore.  All
// weak: the real ones take their place once linked.  The main job file's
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

#define DEBIL __attribute__((weak))
#define MODULO_FUENTE "selobra_falso"

std::string prueba_dgdatgen_nombre;
int prueba_importa_grupos = 0;
std::vector<std::string> prueba_importa_llamadas;


DEBIL BOOL dgdatgen_dialogo(struct obra_t *obra, const char *)
{
    prueba_chk_llamadas.push_back("datos generales");
    if (prueba_dgdatgen_nombre.empty()) return FALSO;
    obra->nombre = cad_duplica(prueba_dgdatgen_nombre.c_str());
    obra->titulo_1 = cad_duplica(("Titulo de " + prueba_dgdatgen_nombre).c_str());
    return CIERTO;
}

DEBIL BOOL importa_obra_archivo(struct obra_t *obra, BOOL, const char *ruta_archivo)
{
    prueba_importa_llamadas.push_back(std::string(obra->nombre) + " " + ruta_archivo);
    for (int g = 0; g < prueba_importa_grupos; g++) prueba_grupo_de_plantas(obra, 1);
    if (obra->titulo_1 == NULL) obra->titulo_1 = cad_duplica(obra->nombre);
    return CIERTO;
}

DEBIL void cota_reasigna_obra(cota_puntos_t *puntos, void *obra)
{
    prueba_chk_llamadas.push_back("reasigna");
    (void)obra;
    cgeo_reenlaza(puntos);
}
