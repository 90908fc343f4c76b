// chkobra.h - the checks a job passes before its calculation is handed
// over, and at the other moments the job must be sound (hand-over to the
// column-entry mode, opening or restoring a job, wall generation, the end
// of a test run).
//
// One routine runs every check in a fixed order; the first that fails shows
// its one message (or lets the part it calls show its own) and the routine
// answers CIERTO at once: the caller stops what it was about to do.  No
// failure ends the program.
//
//   step  check                                          modes
//    1    no job loaded: FALSO at once; else the point
//         set's chains of zero offsets are shortened       all
//    2    columns: 'C'/'A' letter (#1654#, set to 'A'),
//         plan position within 300 m (ENTORNO #675#)        1 2 3 4
//    3    span heights of at least 0.05 m                   1 3 4
//    4    overlaps of columns and shear walls (solapes.h)   1 2 3 4
//    5    column loads within the column (#1164#, #1165#,
//         #1166#) and their load cases (#1163#)             1 2 3 4
//    6    shear-wall types (#1084#) and tables              1 2 3 4
//    7    names repeated (#1245#) or blank (#1265#)         1 2 3 4
//    8    at most 220 groups (#1773#)                       all
//    9    concrete and steel pairs (obra_comprueba_materiales) all
//   10    wind widths (#1620#)                              all
//   11    seismic code calculable                           all
//   12    seismic data                                      all
//   13    top floor above the wind code's height (#1739#,
//         the second button stops)                          all
//   14    combination groups chosen (#280#; not under
//         VELKTEST)                                         all
//   15    columns and walls (callback), earth pressures
//         within their walls (#1761#, #1760#)               0 2
//   16    structure without floors: question #785#          1
//
// Message numbers are of the column-entry catalog (ENTPIL2) unless said.
// The routine changes the job in two places only: the point set in step 1
// and the letter of a column in step 2.
#pragma once

#include "plat_base.h"

struct obra_t;

// The floor program's check of columns and shear walls against the walls of
// the floors: CIERTO when they agree, FALSO after its own message.
typedef BOOL (*cpimu_pilares_y_pantallas_con_muros_correctos_t)(struct obra_t *obra);

#define CHKOBRA_MAX_GRUPOS 220
#define CHKOBRA_MAX_COORDENADA 300

// CIERTO when a check failed; tipo 0 to 4 as above; the callback is required
// in modes 0 and 2 and not used in the others.
BOOL obra_comprueba_antes_de_calcular(struct obra_t *obra, int tipo,
                                      cpimu_pilares_y_pantallas_con_muros_correctos_t
                                          cpimu_pilares_y_pantallas_con_muros_correctos);
// Step 9 alone: CIERTO at the first incompatible concrete and steel (after
// its warning).
BOOL obra_comprueba_materiales(const struct obra_t *obra);
