// lsinfo.h - the information dialog of the floor program (record 268 of the
// floor mode's resources): the program's version and, in the floor entry
// mode with a current floor, the group, its floors and the floor's areas.
//
// Items: 0 total area, 1 slab area, 2 the rest ("%7.2f" m2), 5 a colour
// swatch whose colour is its own text, 6 the logo, 9 to 14 captions of the
// figures, 15 (hidden) the format of the title 17 (group number and its
// number of floors), 16 the group's name (the foundation's for group 0).
// Items 0 to 2, 9 to 14, 16 and 17 are shown only with a current floor.
// While the dialog runs the message line shows the program's name text with
// the state mark of the joist-floor reinforcement and the version.
#pragma once

#include "dialogos.h"
#include "plat_base.h"

struct planta_uni_t;

#define LSINFO_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define LSINFO_DIALOGO 268
#define LSINFO_VERSION "960530"
#define LSINFO_LOGO "/usr/VELK/BRALDEN/VELKLOGO.MMN"

typedef struct lsinfo_areas_t {
    double total, losas, pilares, resto;   // m2, to two decimals
} lsinfo_areas_t;

void lsinfo_muestra(void);
// The areas of a floor, each to two decimals; rest = total - slabs - columns.
lsinfo_areas_t lsinfo_areas(struct planta_uni_t *planta);
// The dialog filled for the current mode and floor (planta NULL: none).
qdlog lsinfo_crea_dialogo(struct planta_uni_t *planta);
// The state mark of the message line: 6 a change of the joist-floor
// reinforcement pending in state 7, 4 one pending otherwise, else a blank.
char lsinfo_marca_estado(BOOL pendiente, int estado);
