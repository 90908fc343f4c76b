// intm.h - the walls of the job against their wall beams in every floor
// group.
//
// A job wall spans the groups gpi..gpf and every group's floor carries its
// own row of wall beams for it (contmur.h).  These checks keep the two
// views consistent: each wall beam belongs to a job wall, each job wall has
// one clean chain in each of its groups, on its line and with its widths,
// its ends stay put from group to group, it does not end at a shear wall,
// a wall without external restraint sits on a uniform foundation slab, and
// two walls of overlapping groups do not run between the same two column
// lines.  The floors come from the floor-group selector (plantesp.h).
//
// Every message is a one-button warning box with exit code 0; the program
// goes on.  The arguments of each message:
//   #1243#  wall identifier (a beam of no job wall; a wall missing or
//           broken in one of its groups)
//   #1398#  p0 x, y; p1 x, y; group; origin reference x, y; far reference x, y
//   #1443#  the caller's text, then the nine values of #1398#
//   #1399#, #1400#  x, y of the end at a shear wall; the floor's group
//   #1401#, #1402#  wall text; group
//   #1403#  wall reference; wall text
//
// The whole-wall deletion (the beam editors' deletion of a job wall with
// all its wall beams) lives above the floor model: the shell registers it
// in the slot below, and the check at opening reads the slot, checked
// before use (with an empty slot the check only reports).
//
// Table of seen walls of one full check: an elem_PUNTERO array of
// intm_registro_muro_t, each owning its column-line array and its text;
// freed with intm_libera_registro_muro.
//
// Departures, each a fault mended:
//   - a deletion that leaves the beams of an unknown wall in place is not
//     asked again for them (the group's rescan would never end); a wall
//     that the deletion leaves in the job is not stepped back over;
//   - every wall text is kept and passed within its buffer's bounds.
#pragma once

#include <cstdint>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct muro_t;
struct obra_t;
struct viga_t;
typedef struct planta_uni_t planta_uni_t;

// Deletes the job wall idMuro with all its wall beams (modo 0).
typedef void (*intm_borra_muro_t)(uint16_t idMuro, struct obra_t *obra, void *ctx, int16_t modo);

typedef struct {
    array_t *pilares;   // elem_U_SHORT column-line numbers, once each
    char *texto;
    uint16_t gpi, gpf;
} intm_registro_muro_t;

/* ---------------------------------------------------------------- the full check */

// 1 when any check failed.  With borrar the deletion is required (and
// broken walls are deleted through it), without it it must be NULL.
uint16_t intm_comprueba_muros(struct obra_t *obra, BOOL borrar, void *ctx, intm_borra_muro_t func_borrar_muro_completo);
// The slot of the whole-wall deletion, set by the shell (NULL clears it).
void intm_registra_borrado_muro(intm_borra_muro_t func, void *ctx);
intm_borra_muro_t intm_borrado_muro_registrado(void);
// The check the shell runs when it opens a job: deleting through the slot.
uint16_t intm_comprueba_muros_al_abrir(struct obra_t *obra);

/* ---------------------------------------------------------------- single checks */

// 1 when an end of the wall moves between its groups; org, ext (may be
// NULL) get the reference end points.  avisoPropio 0: own message #1398#
// (msgMuroDesplazado must be NULL); 1: #1443# with the caller's text when
// given, no message otherwise.
uint16_t intm_muro_desplazado(struct muro_t *muro, struct obra_t *obra, punto_t *org, punto_t *ext,
                              BOOL avisoPropio, const char *msgMuroDesplazado);
// For a wall beam: whether its origin (else its end) stands at a shear
// wall, shown with #1399# (entrando) or #1400#.
uint16_t intm_viga_muro_en_pantalla(struct viga_t *vi, planta_uni_t *pl, BOOL entrando);
BOOL intm_hay_vigas_de_muro(const lista_t *vigas, uint16_t idMuro);

/* ---------------------------------------------------------------- pieces of the end and shared-line checks */

// 0 on a conflict with a wall of the table (shown); the wall's record is
// appended in every case, taking pilares and copying texto.
uint16_t intm_comprueba_pilares_compartidos(array_t *pilares, const char *texto, uint16_t gpi, uint16_t gpf,
                                            array_t *tabla);
// More than one entry of pilares1 is in pilares2.
BOOL intm_comparten_pilares(array_t *pilares1, array_t *pilares2);
void intm_libera_registro_muro(void *registro);
// False when ref and p do not coincide; p within the point tolerance but
// not within 1e-08 is moved onto ref and the floor marked changed.
BOOL intm_ajusta_punto_extremo(const punto_t *ref, punto_t *p, planta_uni_t *pl);
// Merges a column projection (may be NULL) into the running extent of an
// end (two owned points, both NULL while empty); false when they do not
// overlap or extremo (may be NULL) lies off the extent.
BOOL intm_acumula_proyeccion(punto_t *proy_pil[2], punto_t *proy_pil_act[2], const punto_t *extremo);
