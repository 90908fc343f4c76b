// llist.h - the node listings of the slab results: the displacements and
// the forces of the calculation nodes of the slab meshes, floor by floor.
//
// For each floor of the chosen range, a table of the floor's slab group's
// calculation nodes sorted by x then y: the node's plan point and, either
// per real load hypothesis (one line each) or as the envelope over the
// combinations (maximum, minimum and their difference), its components:
//   displacements (3): the vertical one and the two rotations, x 1000
//                      (mm, mrad); combinations of kind 5
//   forces (5): Qx, Qy, Mx, My, Mxy, x 9.81 in unit system 2 (kN), else as
//               stored (t); combinations of kind 1
// The values come from the job's slab files through the slab results reader
// (ldib.h), per solver hypothesis of the floor; per-hypothesis lines are
// those values expanded to the real hypotheses.
//
// The listing asks for the floor range first (dlgllist.h), is written into
// a work file of the run (lsttrab.h), shown in the listing box with the
// print file named by ENTORNO's 766 in the job's temporary folder, and
// deleted.  Texts: the floor catalog UNIDIR (1133 to 1141, 1408, 1409,
// 1412 to 1416).
//
// Departures, faults mended: a floor outside its group, more than 65534
// nodes on a floor and two nodes on one point ended the program as
// internal errors; here the floor gets no table with one report, the
// table keeps its first 65534 nodes with one report, and both nodes are
// listed.  The work file is the run's own (lsttrab.h) rather than a shared
// "LISTADO.TMP".  The envelope's table of combinations is the one over the
// real hypotheses that the combining expects: the table folded onto the
// solver's hypotheses left every value out, with a warning per node and
// component, on any job whose solver hypotheses and modes are not as many
// as its real hypotheses.
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "obcmbtab.h"
#include "plat_base.h"

struct listado_t;
struct obra_t;

#define LLIST_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
enum { LLIST_ESFUERZOS = 0, LLIST_DESPLAZAMIENTOS = 1 };

// The listing of kind tipo (LLIST_*) after the floor-range dialog over
// floors 0 .. plantaMaxima.
void llist_listado(const struct obra_t *obra, const datosCalc_t *datos, uint16_t plantaMaxima, int tipo);
void llist_listado_desplazamientos(const struct obra_t *obra, const datosCalc_t *datos,
                                   uint16_t plantaMaxima);
void llist_listado_esfuerzos(const struct obra_t *obra, const datosCalc_t *datos, uint16_t plantaMaxima);

// The floor's table into listado (the slab files open; coefs the solver
// hypotheses' combination table of the kind).
void llist_desplazamientos_planta(struct listado_t *listado, const struct obra_t *obra, uint16_t planta,
                                  BOOL porHipotesis, const CoefsComb *coefs);
void llist_esfuerzos_planta(struct listado_t *listado, const struct obra_t *obra, uint16_t planta,
                            BOOL porHipotesis, const CoefsComb *coefs);
// The listing's body for floors primera .. ultima (the slab files opened
// and closed here); FALSO when they cannot be opened (reported).
BOOL llist_escribe(struct listado_t *listado, const struct obra_t *obra, const datosCalc_t *datos, int tipo,
                   uint16_t primera, uint16_t ultima, BOOL porHipotesis);

