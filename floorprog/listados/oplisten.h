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
// Not built yet: the operation's row (it shows the box of listing kinds),
// the listing by alignments picked on the floor and
// the reinforcement information listing that the dialog's last mark adds.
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
// The run over the groups whose flag is set, on salida (closed by it).
void opl_escribe_listado_armado(const uint8_t *grupos, vimpr_salida_t *salida, struct planta_uni_t *planta);
// The batch listing of every group into the job's ".LJA" (full) or ".LJR"
// (reduced): 100 lines a page, every option bit but the reduced one as
// asked, every force kind, titles not in bold.  Group 0 only when the
// foundation group is on and its floor is not empty.  A job without stored
// frames (and not SI_BASIC) is told so and nothing is written.
void opl_lote_armado(BOOL reducido, struct planta_uni_t *planta);
