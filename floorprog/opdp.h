// opdp.h - dimensioning the columns from the floor plan.
//
// A selection option of the floor mode: each click picks the column nearest
// to it, saves the floor and runs the column editing of the column-entry
// mode on its column line (its reinforcement when the job has results, its
// dimensions otherwise), then reloads the floor so that the new sizes show.
// The groups of the column lines changed are gathered in a pending range
// (s_gpi..s_gpf, -1 both when none); when the option ends every group of
// the range but the current one is reloaded.
//
// Fault mended: the option started without a word, so that its row lit up
// and nothing seemed to happen; its start now asks for the column on the
// message line, or, for a job without a calculation, says that it cannot
// be dimensioned and that a pick edits the column's dimensions.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct planta_uni_t;
struct bigpilar_t;
struct punto_t;

int opdp_dim_pilares(char tecla, int opcion, void *planta);   // set A menu 1 row 20
BOOL opdp_en_opdp_dim_pilares(void);
// The message of the option's start: the prompt for the column, or the
// reason it cannot dimension (no calculation).
const char *opdp_texto_inicio(void);
// The column of the floor nearest to p (the first of equal distances); NULL
// for a floor without columns.
struct bigpilar_t *opdp_pilar_cercano(const struct punto_t *p, struct planta_uni_t *planta);
// One pick at p; FALSO when the floor has no column (the option ends).
BOOL opdp_pulsa(const struct punto_t *p, struct planta_uni_t *planta);
// The end of the option: the pending groups reloaded; 1.
int16_t opdp_termina(void);
void opdp_rango_pendiente(int16_t *gpi, int16_t *gpf);   // tests
void opdp_reinicia(void);                               // tests

// ---- picks of the envelopes operation of the results (its sub-options 6
// and 10): the column or shear wall under a click on the group's last floor,
// highlighted while its result view runs (a calculated job with results
// only); soloPilares takes columns alone and their second forces listing.
int opdp_esfuerzos_elemento(char tecla, int opcion, void *planta);
int opdp_esfuerzos_pilar(char tecla, int opcion, void *planta);
// One pick; CIERTO when an element was found.
BOOL opdp_pulsa_esfuerzos(const struct punto_t *p, struct planta_uni_t *planta, BOOL soloPilares);

// ---- the results search and views of the columns subsystem (opesfpil.h):
// the column or shear wall nearest to a point, the forces dialog and the
// displacement listing of a column (0-based)
#include "opesfpil.h"

// ---- the column services of the column-entry mode
// The reinforcement editing of a calculated job's column line (0-based).
#include "dgedarm_dlg.h"
// Whether the job's columns may be edited (the results given up when
// asked): dgcalc_confirma_y_borra of the column-entry mode.
#include "dgcalc.h"
// The column edit dialog on a column line (0-based); CIERTO when it changed.
BOOL dgedpil_edita_pilar_planta(struct obra_t *obra, uint16_t glpilar);
