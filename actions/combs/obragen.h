// obragen.h - the job access table: what the seismic and wind dialogs, the
// seismic listing and the archive import need of a job (its floors, groups
// and seismic records, levels, names and concrete code), reached through
// functions that the column-entry mode supplies over its job record, so
// that this subsystem never depends on the job model.
//
// Every function takes the table itself first; indices count from 0 and
// the names returned are new strings (cad_libera).  A slot left empty
// means the job cannot give that datum: the users take no floors, no
// groups, no record, level 0 and no name.  The caller of obraGen_crea owns
// the table and frees it with mem_free.
#pragma once

#include <cstdint>

#include "acciones.h"

typedef struct obraGen obraGen;

struct obraGen {
    void *obra;   // the job record, handed back to the functions untouched
    uint32_t (*num_plantas)(const obraGen *g);
    uint32_t (*num_grupos)(const obraGen *g);
    datsismo_t *(*sismo)(const obraGen *g);
    datsismo_planta_t *(*sismo_planta)(const obraGen *g, uint32_t planta);
    datsismo_grupo_t *(*sismo_grupo)(const obraGen *g, uint32_t grupo);
    double (*cota_cimentacion)(const obraGen *g);
    // The foundation level plus the heights of floors 1 to planta + 1.
    double (*cota_planta)(const obraGen *g, uint32_t planta);
    char *(*nombre_grupo)(const obraGen *g, uint32_t grupo);
    char *(*nombre_planta)(const obraGen *g, uint32_t planta);
    int32_t (*norma_hormigon)(const obraGen *g);   // 1-based
};

// The floor-name getter comes before the group-name getter here.
obraGen *obraGen_crea(void *obra, uint32_t (*num_plantas)(const obraGen *), uint32_t (*num_grupos)(const obraGen *),
                      datsismo_t *(*sismo)(const obraGen *),
                      datsismo_planta_t *(*sismo_planta)(const obraGen *, uint32_t),
                      datsismo_grupo_t *(*sismo_grupo)(const obraGen *, uint32_t),
                      double (*cota_cimentacion)(const obraGen *), double (*cota_planta)(const obraGen *, uint32_t),
                      char *(*nombre_planta)(const obraGen *, uint32_t),
                      char *(*nombre_grupo)(const obraGen *, uint32_t), int32_t (*norma_hormigon)(const obraGen *));

// The slots read with their "not there" answers.
uint32_t obraGen_num_plantas(const obraGen *g);
uint32_t obraGen_num_grupos(const obraGen *g);
datsismo_t *obraGen_sismo(const obraGen *g);
datsismo_planta_t *obraGen_sismo_planta(const obraGen *g, uint32_t planta);
datsismo_grupo_t *obraGen_sismo_grupo(const obraGen *g, uint32_t grupo);
char *obraGen_nombre_grupo(const obraGen *g, uint32_t grupo);     // "" when not there
char *obraGen_nombre_planta(const obraGen *g, uint32_t planta);   // "" when not there
