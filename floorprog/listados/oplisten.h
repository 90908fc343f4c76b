// oplisten.h - the run of the beam reinforcement listing over the groups of
// the job, and its batch entries of the test passes.
//
// The run opens the source of the beams' reinforcement (the job's frame
// file, or with SI_BASIC the older reinforcement file), starts the full or
// the reduced listing (bit 6 of the listing defaults' option bits) on the
// output, and lists, group by group, every beam alignment of the group's
// floor that has its calculated data and is no wall beam on a strip
// footing: its frame in the frame file is the alignment's frame number, its
// results begin at the alignment's first value (the position of its frame
// in the beam results file).  The floor the user was on is saved before and
// is the current floor again afterwards.
//
// The selection flags of the groups and the six marks are the listing
// dialogs' (opldlg.h).
//
// By alignments the run lists those the user picked on the current floor,
// held by their 1-based numbers in the floor's alignment array (a number
// past the array is skipped), under the current floor's group heading.
//
// Departures, faults mended: the run by groups saved the floor without
// looking at the answer and went on switching groups, so a floor that
// could not be saved was reloaded and its edits lost; here nothing is
// listed, the user is told and stays on the floor.  The run asserted that
// the floor current at the end is the caller's and went on with the
// caller's pointer, which the switch may have freed; here it returns the
// floor current at the end for the caller to use.
//
// With conInfo (the dialog's last mark) the reading note (ifav.h) is
// printed first, on the same output and print job.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "opldlg.h"
#include "vimpr.h"

struct planta_uni_t;

// The group heading of the listing for the floor's group; FALSO: stop.
BOOL opl_cabecera_grupo(BOOL reducido, struct planta_uni_t *planta);
// One alignment's frame by the reduced or the full writer; FALSO: stop.
BOOL opl_listado_alineacion(int16_t nPortico, int16_t nG, int32_t posicion_laj, const BOOL opciones[6],
                            BOOL sin_negrita, BOOL reducido, int16_t nPEnDisco);
#define OPL_TEXTO_CONFIRMA_ALINEACIONES 920   // "%d alignments will be listed"
#define OPL_TEXTO_GRUPO_ALINEACION 183         // floor texts: group, alignment k of n
#define OPL_TEXTO_ALINEACION 184               // floor texts: listing alignment k
#define OPL_TEXTO_NO_GRABADA 2930              // the floor could not be saved

// The confirmation (#920# with the count of alignments, or #915# with
// the count of groups), then the run; declined, salida is closed and
// nothing is written.  Answers the floor current at the end.
struct planta_uni_t *opl_listado_armado_vigas(int16_t numAlineaciones, const uint16_t *alineaciones,
                                              const uint8_t *grupos, vimpr_salida_t *salida, BOOL conInfo,
                                              struct planta_uni_t *planta);
// The run on salida (closed by it): the alignments of the current floor
// numbered in alineaciones when it is not NULL, else every listable
// alignment of the groups whose flag is set.  Answers the floor current at
// the end.
struct planta_uni_t *opl_escribe_listado_armado(const uint16_t *alineaciones, int16_t numAlineaciones,
                                                const uint8_t *grupos, vimpr_salida_t *salida, BOOL conInfo,
                                                struct planta_uni_t *planta);
// The batch listing of every group into the job's ".LJA" (full) or ".LJR"
// (reduced): 100 lines a page, every option bit but the reduced one as
// asked, every force kind, titles not in bold.  Group 0 only when the
// foundation group is on and its floor is not empty.  A job without stored
// frames (and not SI_BASIC) is told so and nothing is written.
void opl_lote_armado(BOOL reducido, struct planta_uni_t *planta);
// The batch beam label codes of every group into the job's ".LIN" (the
// codes file of etiqvig.h, replaced whole); group 0 only when the
// foundation group is on and its floor is not empty.  The group current at
// the call is current again at the end.  CIERTO when written; FALSO, with
// nothing written, when the labels' services are not there.
BOOL opl_lote_etiquetas(struct planta_uni_t *planta);
// The batch slab mesh listing of every group into the job's ".LAM": 100
// lines a page; group 0 when the foundation group is on.
void opl_lote_mallas(struct planta_uni_t *planta);
// The batch joist-floor negative reinforcement listing of groups 0 to the
// last, as each group's reinforcement was saved, into the listing's own
// file ("\\USR\\VELK\\BRALDEN\\<job>.laf"), when some group has one-way
// panels and the floor mode's row of the joist-floor reinforcement mode
// can be chosen (it is not written otherwise); CIERTO when written.  (The floor mode's entry of the joist-floor
// reinforcement mode is not needed for it: the saved reinforcement is what
// the listing reads of every group but the one open in that mode.)
BOOL opl_lote_armado_forjados(struct planta_uni_t *planta);
