// vigincl_vecinos.h - what the inclined beams use of floor modules that are
// still to come: the first floor of a group (job data of the floor
// program), the floor a group holds in the floor-group selector (without
// loading), and the mean offset of a column's highest band at a floor.
// The tests link stand-ins (testsupport/prueba_planta.h) until then.
#pragma once

#include <cstdint>

struct bigpilar_t;
typedef struct planta_uni_t planta_uni_t;

uint16_t vdef_primera_planta_grupo(uint16_t ngr);
planta_uni_t *ple_grupo_numero_bas(uint16_t ng);
double bp_desnivel_medio(struct bigpilar_t *bp, planta_uni_t *pl);
