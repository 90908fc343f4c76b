// dimenmur.h - the design step's pass over the job's basement and masonry
// walls: each wall of the calculation's wall model (MUR), level by level,
// from the forces the solver wrote for its triangles (EHP).
//
//   model wall i  --ref-->  job wall (by id)        levels j = 0 .. L-1,
//                                                   floor npl = first + 1 + j
//   basement wall level: its nodes' forces -> the 2D reinforcement design
//                        (dimarm2d) -> the wall's slot j
//   masonry level:       the masonry check -> its failures appended to the
//                        error file (texts 187, 188), slot j left empty
//
// The design takes the job's column bar and tie series and steels, its
// wall tables (tablaPantV, tablaPantH), the tie diameters of the column
// table, and of the column options the tie cover (also the masonry check's
// c, cm), the area fraction that must comply and the symmetric-mesh
// percentage; the combinations are the concrete ones over the solver's
// hypotheses.  The masonry strength is the job's masonry options'
// tension_calculo.
//
// All or none: the levels' designs are kept aside and given to the walls
// only when every level of every model wall has been designed; a refusal
// gives none to any wall.  Refused by name (wall and level): a model wall
// whose reference no job wall bears, a level past the job wall's floors, a
// level whose forces the forces file does not hold, a masonry level of
// thickness 0, a masonry strength not above 0, more than 40 hypotheses, a
// wall kind other than basement or masonry.
//
// Faults mended: a zero masonry thickness divided by a lever arm of 0, a
// strength of 0 gave infinite or NaN ratios that passed the check unseen,
// a model wall without its job wall was dereferenced, and a level past the
// wall's floors was written past its array: each is refused here, naming
// what is wrong, and the walls keep no reinforcement.
#pragma once

#include <cstddef>
#include <cstdio>

#include "obra.h"
#include "plat_base.h"

struct progreso_t;
struct lista_murofrnt;
typedef struct coefs_comb_t CoefsComb;

// The progress line of a level ("Muro i Planta j"), may be NULL.
typedef void (*dimenmur_avance_t)(const char *texto);

// The pass over model lista with the forces in ehp and the concrete
// combinations coefs (front hypotheses); the masonry failures go to moserr
// (*se_grabaron_errores set when a line was written).  FALSO with the reason
// in motivo when refused: then no wall got reinforcement.
BOOL dimenmur_dimensiona_muros(obra_t *obra, const struct lista_murofrnt *lista, FILE *ehp, const CoefsComb *coefs,
                               FILE *moserr, BOOL *se_grabaron_errores, struct progreso_t *progreso,
                               dimenmur_avance_t avance, char *motivo, size_t tam_motivo);
