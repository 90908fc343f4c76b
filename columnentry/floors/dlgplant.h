// dlgplant.h - floors and groups of the job inserted, deleted, split and
// joined in the column-entry mode, with every element and file following.
//
// Every column, shear wall, wall, vertical duct, contour, setting-out line,
// floor-group file (GRnnn.PLN in the data folder, GRnnn.FUS in the
// temporary folder) and inclined beam of the job data file DATOS.OBR keeps
// the physical floors it spans.  Group and floor records change through the
// job's operations (obragrup.h), walls through murgrup.h; the levels of the
// job's points are set again at the end, the seismic heights left to the
// caller.  A calculated job must have lost its calculation before.
//
// The vinc_ family here keeps the group numbers of the job's inclined beams
// (DATOS.OBR, read through datosobr.h) in step with the groups; it is not
// the floor model's vinc_ family of floor/vigincl.h, which handles the
// inclined beams of one floor in memory.
//
// Mended faults:
//   - a floor-group file that cannot be renamed, copied or deleted was an
//     assertion after which the job and its files disagreed: every file
//     move of an operation is done before the job record changes, the
//     moves already done are undone and #1880# names the file;
//   - inserting separate groups beyond 220 groups, or floors beyond 65,535,
//     is refused with #1882# before anything changes;
//   - a DATOS.OBR naming groups beyond the job is reported (#1881#, naming
//     the file) and the operation is not started: the file is never half
//     rewritten;
//   - a deletion with no floor marked, a split position outside a group and
//     a join of groups that cannot be joined are reported and return with
//     the job untouched;
//   - the stored beam frames (vigfich.h), which no longer fit the groups,
//     were deleted on entry, so that a cancelled or refused change lost
//     them too: they are deleted only once the change is made.
//
// The interactive entries run the position picker (dlginspl.h), the data
// dialog of the new floors (dlgdatpl.h) and the delete-floors dialog
// (dgborrpl.h); dlgplant_opcion_plantas is the floors-and-groups row of the
// mode's menu, which first checks that steel columns have base-plate data
// and concrete ones none (dlgplant_comprueba_placas).  A new floor or group
// between two takes their seismic records combined; at either end a copy of
// its neighbour's.
#pragma once

#include <cstdint>

#include "datosobr.h"
#include "obra.h"
#include "plat_base.h"

// Insertion modes.
#define INSPL_SUELTAS 0         // one new group a floor
#define INSPL_AGRUP_ENTRE_SI 1  // one new group of all the floors
#define INSPL_AGRUP_ARRIBA 2    // into the group above, at its bottom
#define INSPL_AGRUP_ABAJO 3     // into the group below, at its top
#define INSPL_DENTRO_GRUPO 4    // inside a group

#define DLGPLANT_MAX_GRUPOS 220
#define DLGPLANT_MAX_PLANTAS_INSERTADAS 255

// ---- the inclined beams of the job (DATOS.OBR); NULL: no file
datos_obra_t *vinc_lee_referencias(const char *nombre);
void vinc_libera_referencias(datos_obra_t *refs);
void vinc_graba_referencias(const char *nombre, const datos_obra_t *refs);
void vinc_inserta_grupos(uint16_t g, uint16_t k, datos_obra_t *refs);
BOOL vinc_borra_grupo(uint16_t g, datos_obra_t *refs);   // CIERTO when a beam was dropped
BOOL vinc_grupo_libre(uint16_t g, const datos_obra_t *refs);

// Whether no inclined beam, wall, column, vertical duct or shear wall
// starts or ends in group grupo (1..numGrupos).
BOOL dlgplant_se_puede_agrupar(const obra_t *obra, const datos_obra_t *refs, uint16_t grupo);
// Whether two neighbouring groups can be joined.
BOOL dlgplant_hay_grupos_unibles(const obra_t *obra);
// Positions 0..numPlantas (numPlantas + 1 flags) at which a group can be
// split or two groups joined.
void dlgplant_posibles_divisiones(const obra_t *obra, BOOL *posible);
void dlgplant_posibles_uniones(const obra_t *obra, const datos_obra_t *refs, BOOL *posible);

// The floors the data dialog gives: numPlantas floors (names, heights and
// default records), the new group's name (INSPL_AGRUP_ENTRE_SI; NULL the
// default) and, when group data were asked, one live load, dead load and
// seismic record a new group (NULL arrays: none asked).
typedef struct {
    uint16_t numPlantas;
    const planta_t *plantas;
    const char *nombreGrupo;
    const double *sobrecargaUso;
    const double *cargasMuertas;
    datsismo_grupo_t *const *sismo;
} dlgplant_insercion_t;

// The modes offered at position plantas_abajo: CIERTO in ofrecidos[mode]
// for the four asked modes; *dentro when the point is inside a group (then
// only INSPL_DENTRO_GRUPO applies).  *grupo_abajo as the walk finds it.
void dlgplant_modos_posibles(const obra_t *obra, const datos_obra_t *refs, uint16_t plantas_abajo,
                             uint16_t *grupo_abajo, BOOL *dentro, BOOL ofrecidos[4]);
// The question of how the new floors are grouped (#380#): the offered
// modes (INSPL_SUELTAS to INSPL_AGRUP_ABAJO, texts #376# to #379#) in that
// order, the first offered marked.  CIERTO and *modo the mode chosen when
// accepted; cancelled, FALSO and *modo as it was.
BOOL dlgplant_pregunta_modo_insercion(BOOL sueltas, BOOL entre_si, BOOL arriba, BOOL abajo, int *modo);
// The question of a join: which of groups grupo_abajo and grupo_abajo + 1
// keeps its record and plan (#1155#, #1156#; the names, the upper group
// first, and a cancel button).  1 the upper, 2 the lower, 0 cancelled.
int16_t dlgplant_pregunta_grupo_conservado(const obra_t *obra, uint16_t grupo_abajo);
// The defaults the data dialog shows for new floors above plantas_abajo:
// the concrete records and buckling coefficients of a floor (with no floors
// the job's; at the bottom floor 1's; on top the top floor's; between two
// floors, each concrete record of the one whose material index is smaller
// and each pair of coefficients of the one whose product is smaller, the
// upper floor's on a tie).  Only those fields of *plantilla are set.
void dlgplant_plantilla_planta(const obra_t *obra, uint16_t plantas_abajo, planta_t *plantilla);
// The group data shown for new groups (modes INSPL_SUELTAS and
// INSPL_AGRUP_ENTRE_SI) above grupo_abajo: at the bottom group 1's loads
// (none without groups), between two groups the means of their loads, on
// top the top group's.  FALSO, nothing set, when there is nothing to show.
BOOL dlgplant_plantilla_grupo(const obra_t *obra, uint16_t grupo_abajo, double *sobrecargaUso, double *cargasMuertas);
// The seismic record shown for new groups (a new record, the caller's;
// NULL when the job has no groups): a copy of group 1's at the bottom and
// of the top group's on top; between two groups their combination (the
// flag when both have it, the smaller coefficient).
datsismo_grupo_t *dlgplant_sismo_grupo_nuevo(const obra_t *obra, uint16_t grupo_abajo);
// Inserts the floors above plantas_abajo in mode modo: the job record, its
// floor-group files and DATOS.OBR.  FALSO, everything as it was, when the
// insertion is refused (a message said why).
BOOL dlgplant_aplica_insercion(obra_t *obra, uint16_t plantas_abajo, int modo, const dlgplant_insercion_t *datos);

// Deletes every marked floor (marcas: one flag a floor, consumed); with
// avisar, #1756# names each deleted group inclined beams started or ended
// in.  The floor program's wall generation calls it without the warning.
void dlgplant_borra_plantas(obra_t *obra, BOOL *marcas, BOOL avisar);
// Splits the group holding floors p and p+1 at the boundary above floor p.
BOOL dlgplant_divide_en(obra_t *obra, uint16_t p);
// Joins the groups on both sides of the boundary above floor p, keeping the
// record and plan of the upper group (conservar_superior) or of the lower.
BOOL dlgplant_une_en(obra_t *obra, uint16_t p, BOOL conservar_superior);

// ---- the interactive entries of the floors-and-groups row
// Where, how grouped and which floors: the picker (not with a job without
// floors), the question of the grouping (not inside a group) and the data
// dialog; a cancelled question or data dialog goes back one step.
void dlgplant_inserta_plantas(obra_t *obra);
// The delete-floors dialog, then the deletion with its warnings.
void dlgplant_opcion_borrar_plantas(obra_t *obra);
// The picker on the boundaries inside groups, then the split.
void dlgplant_divide_grupo(obra_t *obra);
// The picker on the boundaries of groups that can be joined, the question
// of the group kept (cancelled: the picker again), then the join.
void dlgplant_une_grupos(obra_t *obra);
// The row (the option protocol: -1 when ended): a box of the six options
// offered by the job (#382# insert, #383# delete, #384# edit floors, #385#
// edit groups, #1154# join, #1147# split), again after each one until it
// is closed.  A structural change first lets the job drop its calculation.
// The row's entry check: a column whose first floor holds a steel member
// has base-plate data, a rectangle or a circle none; a failure is a failed
// check, another piece kind an internal error.
void dlgplant_comprueba_placas(const obra_t *obra);
int dlgplant_opcion_plantas(char tecla, obra_t *obra);
// Fills the mode's slot of the row.
void dlgplant_registra_opcion(void);
