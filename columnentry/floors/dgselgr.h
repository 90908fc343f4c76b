// dgselgr.h - the choice of one group of the job in a dialog: the group the
// floor program works on, the one a copy comes from.
//
// Dialog 4118 of the column-entry mode's resource set /usr/VELK/Q8W/ENTPIL2:
//
//   item 0  accept        item 1  cancel
//   item 2  the job's elevation (a user item in a sunken frame)
//   item 4  the selected group, "%d. " and its name (the foundation's name
//           for group 0); while none is selected, the initial group (empty
//           with none); a click on it opens item 5 in its place
//   item 5  pop-up, hidden until then: "%d. " and the name of each group
//           from the top group down, then the foundation when it is offered
//
// Groups are numbered 1..numGrupos bottom up, 0 the foundation.  One dialog
// at a time: its state is the module's while it runs.  Accepting with no
// group selected and no initial group is refused without a message;
// accepting with none selected keeps the initial group.
//
// The text names the initial group while none is selected, where the
// design leaves it empty until a choice: with the elevation not drawn the
// user would otherwise open the dialog on a blank field, not seeing the
// group being worked on.
//
// Item 2 shows the job's elevation (dobr.h; foundation marks in a job with
// structure, braces beside groups of more than one floor) with the floor
// lines of the initial group in colour 2 and of the group under the pointer
// (the selected one while the pointer is outside) in colour 4, the others
// 7 (the foundation 0 in a job with structure).  Under the pointer is the
// group of the floor nearest to its height (at the foundation's level the
// foundation when offered, else group 1), or the next group up when the
// level of that one's first floor is nearer; moving over the elevation
// describes that group in item 4, a click selects it and accepts.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DGSELGR_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGSELGR_DIALOGO 4118
#define DGSELGR_ANCHO_ENTRADA 26

// Runs the dialog on the job with the initial group *grupo (USHRT_MAX: none;
// 0 only with the foundation); the title, when given, may hold message
// tokens.  CIERTO when accepted, *grupo the chosen group; FALSO leaves it.
BOOL dgselgr_selecciona_grupo(const struct obra_t *obra, uint16_t *grupo, const char *titulo, BOOL con_cimentacion);

// ---- the entries of the pop-up
int16_t dgselgr_num_entradas(const struct obra_t *obra, BOOL con_cimentacion);
uint16_t dgselgr_grupo_de_entrada(const struct obra_t *obra, int16_t entrada);   // USHRT_MAX outside
int16_t dgselgr_entrada_de_grupo(const struct obra_t *obra, uint16_t grupo, BOOL con_cimentacion);   // -1 none
// The text of a group ("%d. " and the name), cut to `tam` - 1 characters.
void dgselgr_texto_grupo(const struct obra_t *obra, uint16_t grupo, char *texto, size_t tam);

// ---- for tests
// Called at every event of the running dialog (NULL: none).
void dgselgr_pon_observador(dlg_func_t func);
// What a pick of pop-up entry `entrada` does in the running dialog.
void dgselgr_elige_entrada(qdlog dlg, int16_t entrada);
