// chkobra_falso.h - what the job tests set of the services the checks
// before calculation, the job switch and the restore call in the
// column-entry mode (registered in the job's table of services), the
// archive import among them (chkobra_falso.cpp, selobra_falso.cpp).  Each call of a recorder is logged in
// prueba_chk_llamadas with its name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plat_base.h"

extern std::vector<std::string> prueba_chk_llamadas;
// The plan output of the mode's table as the check tests register it: logs
// "abre salida" and opens none.
struct vplan_salida_t *prueba_chk_abre_salida(void);
// Recorders of the marks of repeated and blank references, registered in
// the job's table of the column-entry mode's services.
BOOL prueba_chk_marca_repetidas(struct obra_t *obra);
BOOL prueba_chk_marca_vacias(struct obra_t *obra);
void prueba_chk_desmarca(struct obra_t *obra);

// The general data dialog of a new job: accepted with this name (none: cancelled).
extern std::string prueba_dgdatgen_nombre;
// The dialog's recorder, for the slot of the job's table of services.
int16_t prueba_dgdatgen_datos_generales(struct obra_t *obra, const char *carpeta);
// The job the archive import builds: groups of one floor each.
extern int prueba_importa_grupos;   // below 0: the import fails
extern std::vector<std::string> prueba_importa_llamadas;   // the archive name and path of each import
// The import's recorder, for the slot sdq_importa_obra_antigua.
BOOL prueba_sdq_importa_obra_antigua(struct obra_t *obra, BOOL con_grupos_cce, const char *archivo);
