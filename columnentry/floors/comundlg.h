// comundlg.h - the group choices of the start and end group of columns,
// shear walls and walls.
//
// Those pop-ups list the foundation first when they offer it, then the
// groups that have exactly one floor (every group without the filter):
// from group 1 with the foundation, from the group after a limit without.
// comundlg_grupo_de_opcion gives the group of an option: with the
// foundation, option 0 is the foundation (0) and option k the k-th listed
// group from group 1; without, option k the (k+1)-th listed group from
// group limite + 1.  An option past the listed groups is a fault of the
// caller, reported, and gives USHRT_MAX.
//
// Not built yet: the pop-ups themselves (comundlg_llena_popup_grupos,
// comundlg_selecciona_grupo, comundlg_llena_popup_plantas).
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;

uint16_t comundlg_grupo_de_opcion(const struct obra_t *obra, uint16_t limite, int16_t opcion, BOOL sin_filtro,
                                  BOOL con_cimentacion);
