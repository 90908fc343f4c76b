// etiplano.h - the label sheets of the chosen beam lines: the four slots the
// plans environment calls to count and draw the labels (one drawing per beam
// of a chosen beam line, per group or per floor of the group).  The job's
// frame file (under SI_BASIC the older reinforcement file) is opened on the
// first drawing and closed after the last, through the frame services of
// etiqvig.h; the labels are drawn by dibetivi.h with the elements of plan
// kind 19.
//
// Departure, fault mended: an alignment number not in the group's list is
// reported and counts no beams (its labels are left out).
#pragma once

#include <cstdint>
#include "selport.h"

// Labels (beams) of a chosen beam line; 0 when its first beam is a wall beam
// over a strip footing.
int16_t etiplano_numero_vigas_portico_grupo(const seleccion_grupo_t *seleccion, int16_t indPortico,
                                            int16_t grupo);
// Label drawings of a group (times its floors with porPlanta).
int32_t etiplano_numero_vigas_grupo(const pl_etiq_vigas_t *plano, int16_t grupo, int16_t porPlanta);
void etiplano_desde_hasta_pl(int16_t *desde, int16_t *hasta, int16_t grupo, int16_t porPlanta);
void etiplano_dibuja_etiquetas_viga_portico(pl_etiq_vigas_t *plano, const defplano_etiquetas_t *opciones,
                                            int16_t grupo, int16_t planta, int16_t desde, int16_t hasta,
                                            int16_t indPortico, int16_t viga, BOOL primero, BOOL ultimo);
