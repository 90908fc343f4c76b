// dgselpor.h - the dialog of the beam lines chosen per group for envelope
// and label sheets (dialog 2005 of the floor program's resources): one line
// per group, the highest group first down to the foundation, with its name,
// "all", "none" and the list of the chosen numbers.  A double click on a
// line's column chooses every beam line, none, or (the third) leaves the
// dialog to pick them on the plan; the headings of the first two columns do
// so for every group.  Accept is enabled while some group has a choice.
//
// Module state: the choice being edited and the group to pick, while the
// dialog runs (the choice is the caller's; the dialog changes it in place).
#pragma once

#include <cstdint>
#include "dialogos.h"
#include "selport.h"

struct obra_t;

#define DGSELPOR_DIALOGO 2005
#define DGSELPOR_ACEPTAR 1
#define LI_SELECCION_GRUPOS 2
#define DGSELPOR_TEXTO_TODOS 659
#define DGSELPOR_TEXTO_NINGUNO 660
#define DGSELPOR_MAX_LISTA 20      // a longer list shows its first 18 characters and ".."
#define DGSELPOR_MAX_CELDA 100

// 0 cancelled, 1 accepted, 2 pick the beam lines of *grupoSelec on the plan.
int16_t dgselpor_dialogo(struct obra_t *obra, grupos_sel_t *grupos, uint16_t *grupoSelec);

// The dialog loaded and made ready without running it (NULL when it cannot
// be read); the scripted callers drive it through these and free it with
// dgselpor_termina.
qdlog dgselpor_prepara(struct obra_t *obra, grupos_sel_t *grupos, uint16_t *grupoSelec);
void dgselpor_doble_clic(qdlog dlg, qitem it, int16_t lin, int16_t col);
int16_t dgselpor_pulsa_columna(qdlog dlg, qitem it, int16_t col);
void dgselpor_termina(qdlog dlg);
// The text of a cell (lin counted from 0, highest group first); valid until
// the next call.
const char *dgselpor_celda(int16_t lin, int16_t col);
// The text of column 3 for a choice (new string, cad_libera).
char *dgselpor_texto_lista(const seleccion_grupo_t *seleccion);
// The result the dialog ends with after a double click in column 3 (2),
// else -1 while it goes on.
int16_t dgselpor_resultado_pedido(void);
