// oplosdib.h - the slab result queries of the floor mode's results view.
//
// On a floor whose job has slab results the results view offers queries on
// the slab mesh of the panel the user clicks, answered by the slab results
// reader (plans/ldib.h):
//   2  the alignments of the mesh          3  the quantity laws along the
//   4  the displacements of the nearest       alignment through the point
//      node, per floor and hypothesis     5  its forces and quantities
//   6  the node of largest downward displacement of the slab clicked
//   12 uplift marks of the foundation slabs, 13 ground-pressure marks, with
//      the value at the node clicked.
// Each entry runs the environment's selection option with this module's
// callbacks and answers as it does (0 go on, 1 or 2 running, -1 ended).
// When the slab result files are not open the entry opens them for its run
// and closes them at its end; a damaged file is reported by the reader and
// the query answers nothing.
//
// Module state: the current option (opld_opcion), the law options of option
// 3 (face, direction, scale) kept for the program's run, the node values of
// the values dialog while it is shown, and whether this module opened the
// slab files.
//
// Departures:
// - the node values list asserts fewer than 32767 lines (floors x
//   hypotheses) and would overflow its item after an Ignore: here it lists
//   the first 32,766 lines and ends with one saying that the list is cut.
//
// The law dialog's scale item shows the scale as "%5.3f" and is shown again
// so whenever the user changes it (a text that is no number puts the last
// scale back).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct dialogo_t;

#define LDIB_MARCA_DESPEGUE 0   // uplift marks
#define LDIB_MARCA_TERRENO 1    // ground-pressure marks

#define OPLD_DIALOGO_DESPLAZAMIENTOS 274
#define OPLD_DIALOGO_ESFUERZOS 275
#define OPLD_DIALOGO_LEYES 277
#define OPLD_MAX_LINEAS 32766    // node value lines listed; one more says the list is cut

/* ------------------------------------------------------------ entries of the results view */
// Options 2 to 6 (modo) on the floor planta.
int opld_consulta_losa(char tecla, int opcion, void *planta, int modo);
// Options 12 and 13.
int opld_marcas_despegue(char tecla, int opcion, void *planta);
int opld_marcas_terreno(char tecla, int opcion, void *planta);

/* ------------------------------------------------------------ dialogs and marks */
// The law options dialog (277); CIERTO when accepted.
BOOL opld_dialogo_leyes(void);
// The law options: face 'S', 'I' or 'A', direction 'H' or 'V', scale.
void opld_opciones_leyes(char *IoS, char *HoV, double *escala);
void opld_pon_opciones_leyes(char IoS, char HoV, double escala);
// Four concentric XOR circles (radii 5 to 2 pixels, colour 10) round the
// node's screen position; drawn again they are erased.
void opld_marca_nudo(double x, double y);
// The values dialog of a node (274 displacements, 275 forces with the
// node's quantities): the values are the reader's, per floor and hypothesis
// (3 or 5 each); NULL when the dialog cannot be loaded.  The caller runs
// and frees it with opld_termina_valores.
struct dialogo_t *opld_prepara_valores(BOOL esfuerzos, uint16_t grupo, double xn, double yn, uint16_t nPlantas,
                                       uint16_t nHipotesis, const double *valores, const double *cuantias);
void opld_termina_valores(struct dialogo_t *dlg);
// Lines of the values list, and the text of one cell (valid while the
// dialog is prepared).
int16_t opld_lineas_valores(void);
const char *opld_celda_valores(int16_t lin, int16_t col);
// The text of a mark value as the warning shows it: the value to three
// decimals (uplift in mm, ground pressure in the user's unit) and the
// catalog number of the warning ("#1230#", "#1229#", "#1231#", "#1232#").
uint16_t opld_texto_marca(int tipo, double valor, double *mostrado);
