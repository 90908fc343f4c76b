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
// The pop-ups' entries are the names cut and padded to 25 characters
// (the foundation's name for 0), at most 8 rows shown; a pop-up of fewer
// than two entries is shown as its text item naming the group instead.
// The floor pop-up lists floors top first (floor 0 the foundation).
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;

struct dialogo_t;

#define COMUNDLG_ANCHO_ENTRADA 25

// Groups inic..fin (inic > 0), the foundation first when asked; the
// first entry selected.
void comundlg_llena_popup_grupos(struct dialogo_t *dialogo, int16_t popup, const struct obra_t *obra, uint16_t inic,
                                 uint16_t fin, BOOL sin_filtro, BOOL con_cimentacion);
// Shows the pop-up (or the text item in its place) at the group's entry.
void comundlg_selecciona_grupo(struct dialogo_t *dialogo, int16_t texto, int16_t popup, const struct obra_t *obra,
                               uint16_t inic, uint16_t grupo, BOOL sin_filtro, BOOL con_cimentacion);
// Floors ultima..primera, top first; the active floor selected.
void comundlg_llena_popup_plantas(struct dialogo_t *dialogo, int16_t popup, const struct obra_t *obra,
                                  uint16_t primera, uint16_t ultima, uint16_t activa);
uint16_t comundlg_grupo_de_opcion(const struct obra_t *obra, uint16_t limite, int16_t opcion, BOOL sin_filtro,
                                  BOOL con_cimentacion);
