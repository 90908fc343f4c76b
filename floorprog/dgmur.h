// dgmur.h - the wall data dialog (record 2002 of the floor mode's
// resources): the kind of a job wall, its group range, its reference, the
// half-widths of each of its floors, its foundation and its earth
// pressures.  It is used on the template wall before walls are entered, on
// a wall changed from the plan, and read-only from the current beam panel.
//
// The dialog always edits a full copy of the wall (mur_copia with its
// reinforcement); the caller's wall is freed and replaced by the copy only
// when the user accepts, and is left untouched otherwise.
//
// Items of dialog 2002:
//   0 accept   1 cancel (hidden read-only)   3 wall kind (entry 0 kind 1,
//   entry 1 kind 2)   6, 7 start and end group names   8, 9 their pop-ups
//   (when the range can be edited)   10 separator   13, 14, 68..72 hidden
//   15..49 five rows of seven cells, id 15 + 7*row + cell: cell 0 the floor
//   number, 1 the left and 3 the right half-width (2, 4, 5, 6 hidden)
//   50 scroll bar (more than 5 floors)   51..54 foundation kind 0, 1, 3, 2
//   55..66 foundation fields: 56, 57 projections, 59 depth, 62 allowable
//   stress, 64 subgrade modulus, 65, 66 their units   67 frame with the
//   foundation kind as title   73 wall scheme   76 earth pressures
//   77 about the dialog   78, 79 the reference
//
// Rows: row r at scroll position s shows floor primeraPlanta + numPlantas
// - r - s, the top floor first.
//
// The dialog record is built once and kept; the data record below is
// module state alive while the dialog runs.
//
// Item 76 opens the wall's earth-pressure dialog (dgempmur.h); afterwards
// the hypotheses are rebuilt and the job is written.
//
// Item 73 shows the wall's axes symbol (utldgmur.h) for the wall line's
// direction (cos, sin), framed.
//
// Departure: the foundation kind buttons are text buttons of our own, the current
//     one marked, instead of images.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct muro_t;
struct obra_t;

#define DGMUR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGMUR_DIALOGO 2002
#define DGMUR_FILAS 5

typedef struct {
    struct obra_t *obra;
    struct muro_t *muro;   // the working copy
    double cos, sin;       // direction of the wall line, for the scheme
    int16_t soloConsulta;
    int16_t nuevo;         // a new template whose foundation was not chosen
} dgmur_datos_t;

// 1 when the user accepted: *muro then designates the edited copy (the old
// wall freed); 0 leaves *muro as it was.
int16_t dgmur_edita_muro(struct obra_t *obra, struct muro_t **muro, BOOL editarGrupos, BOOL soloConsulta,
                         BOOL conEsquema, BOOL nuevo, double cos, double sin);

// ---- the running dialog (the tests drive it by its items)
qdlog dgmur_prepara_dialogo(dgmur_datos_t *datos, BOOL editarGrupos, BOOL conEsquema);
int16_t dgmur_item(qdlog dlg, qitem item, qevt evt);
// The end check: 0 keeps the dialog open.
int16_t dgmur_al_cerrar(qdlog dlg, int16_t resultado);
void dgmur_termina_dialogo(void);
void dgmur_libera_dialogo(void);   // the kept dialog record (program end, tests)
