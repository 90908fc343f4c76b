// prueba_trabex.h - the small job the floor program's tests open: written
// with the job writer and the floor-group writer, as the program itself
// writes a job.
//
// The job (structure and ducts, main file named by the caller):
//
//        P4 (0,5) ----- B (3,5) ----- P3 (6,5)
//          |              |              |
//          |   panel      C (3,2.5) ---- D (6,2.5)
//          |              |              |
//        P1 (0,0) ----- A (3,0) ----- P2 (6,0)
//
//   - the foundation (group 0) and two groups of one floor each, 3 m high;
//   - four column lines P1..P4 from the foundation to the top group;
//   - every group but the foundation: six flat beams 0.30 wide, in this
//     order: P1-A-P2, P2-D-P3, P3-B-P4, P4-P1 (meeting at columns), A-C-B
//     and C-D (meeting at beams: A, B, D are beam supports on the first
//     three beams, C one on the fifth); pieces end at columns through a
//     support of their own;
//   - the foundation: the columns and one foundation beam P1-P2;
//   - the panel variant: one one-way panel in group 1 bounded by P1-A,
//     A-C, C-B, B-P4 and P4-P1 (on the left of each of those pieces); after
//     prueba_trabex_tipo_panyo(PANYO_ALVEOPLACA) a hollow-core panel there
//     instead, of type key "AP25" (the type's defaults) with one piece;
//     either kind with its contour, the inner faces of those beams
//     (0.15, 0.15)-(2.85, 4.85); with the loads (below) group 2 has the
//     same panel too.
//
// Files: the main job file (obra_graba) and the floor-group files of groups
// 0, 1 and 2 (GR000.PLN .. GR002.PLN in the job's data folder, named by
// fpl_nombre_fichero_planta), written by epl_graba_planta with the columns'
// outlines from their sections and every beam end outlined by the floor
// program's encounters at each support (as a save of the program stores
// them; the floor prueba_trabex_planta gives back has none), put together
// by montaje.h (tools/velkejem/), which the example job's writer shares.
//
// The floor model reads the job through vdefObra: every function here
// works on it.  vdefObra holds a record made by obra_crea on entry and on
// return of prueba_trabex_escribe (the fixture job in between).  The job's
// records of other subsystems (seismic, combinations, point set, tables,
// column pieces, walls) are made and written by the services the user links
// with this library, which adds none of its own: the tool that writes the
// program tests' job and those tests link what trabex links, the floor
// program's tests the stand-ins of velk_prueba_obra and velk_prueba_planta.
// The columns join their groups' point associations through the points'
// flags, as the column entry does on a job whose associations hold no
// points of their own, so that no dimension-point editing is needed.
#pragma once

#include "plat_base.h"

struct obra_t;
struct planta_uni_t;

#define PRUEBA_TRABEX_GRUPOS 2     // groups above the foundation
#define PRUEBA_TRABEX_PILARES 4
#define PRUEBA_TRABEX_VIGAS 6      // beams of groups 1 and 2

// Fills obra (made here by obra_crea; the caller frees it with obra_libera)
// with the fixture job whose main file is nombre.
void prueba_trabex_crea_obra(struct obra_t *obra, const char *nombre);
// The floor of group grupo (0 the foundation) of the fixture job held by
// vdefObra; con_panyo adds the panel (group 1 only; with the loads group 2 too).  Freed with pl_borra.
struct planta_uni_t *prueba_trabex_planta(uint16_t grupo, BOOL con_panyo);
// Writes the job held by vdefObra and the floors of its groups; FALSO
// (after the writers' reports) when a file could not be written.
BOOL prueba_trabex_graba(BOOL con_panyo);
// The kind of the variant's panel: PANYO_UNIDIR (the default) or PANYO_ALVEOPLACA.
void prueba_trabex_tipo_panyo(int32_t tipo_panyo);
// The variant whose foundation has its columns alone (FALSO: with its beam).
void prueba_trabex_sin_viga_cimentacion(BOOL sin);
// The variant whose group 1 has this many floors, 3 m each (1, the default:
// one floor); the column lines then run up through them.  Read by
// prueba_trabex_crea_obra.
void prueba_trabex_plantas_grupo1(uint16_t plantas);
// The variant with loads in two hypotheses (FALSO, the default: none),
// read by prueba_trabex_crea_obra and prueba_trabex_planta.  The job has
// two load cases (1 the dead load, 2 the live load: a load of a case the
// job lacks is taken away when its floor is opened), and the beams of
// groups 1 and 2 are hanging beams 0.30 x 0.50 (a loaded floor's flat
// beams without a slab are reported when it is opened), with:
//   group 1: a point load of 2.0 at (1.5, 2.5) and a line load of 0.8 along
//            P1-P2 in hypothesis 1; a surface load of 0.3 over (0.5, 0.5)-
//            (2.5, 4.5) in hypothesis 2;
//   group 2: a point load of 1.5 at (1.5, 1) in hypothesis 1; a line load
//            of 0.5 along P4-P3 and a surface load of 0.2 over (0.5, 2.5)-
//            (2.5, 4.5) in hypothesis 2.
// Values in the job's units (t, t/m, t/m2 in the default system).
void prueba_trabex_con_cargas(BOOL con);
// The whole fixture: the job nombre (its folder made when missing) and its
// group files written, vdefObra given back as an empty record.
BOOL prueba_trabex_escribe(const char *nombre, BOOL con_panyo);
