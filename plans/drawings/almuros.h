// almuros.h - the wall elevation sheets of program kind 3 (slot 7 of the
// floor sub-table): for every reinforced-concrete basement wall of the job
// with floors in the plan's range, one drawing of the plan's family with up
// to four parts: the outline elevation "ALM<plan><wall>", the section
// elevation "AMS<plan><wall>", the legend "CALM<plan>" and the steel
// summary "RESMED<wall>", then the plan's details.  The wall drawings
// themselves are the walls' (muroplan.h); this module fills their record
// from the job and the job's wall model (<job>.MUR of the temporary
// folder), asks the floor model for the slab levels beside each wall
// through the hook the program's main registers, lists the wall's bar
// marks as bar-schedule entries and enters the drawings into the
// composition list.
//
// The record of a wall: the plan's floor range clamped to the job and to
// the wall's floors, widened by one floor each way where the wall goes on;
// per floor of that range the widths, the lap mark, the floor's concrete
// and the storey's design (horizontal and vertical bars of each face, the
// ties); covers, the foundation and the footing bars from the job; pens
// and text heights from the plan's thickness and size choices at its
// scale; slab levels at the cut abscissa, referred to the wall's plane.
// The legend: text 2207, the floor range (unless it is the whole
// building), the concrete (one line a run of equal floors when it
// changes), the steels, the scale.
//
// Bar entries: one a mark of the wall, counted bars and whole centimetres
// (straight length and both bends); a mark without bars or length is no
// entry.  A wall without entries gets neither the in-sheet table nor the
// summary drawing.
//
// Slots of plans/fncalzmu.h: cg_registra_cotas_forjados_junto_a_muros
// fills the table's three slots (the hook given, this module's sheet
// builder and the frames' plot name).
//
// Departures, on purpose:
//   - A missing hook, job, wall data or storey design and leftover
//     sections were assertions.  A wall whose job record is missing, whose
//     storeys in the range have no design, whose model cannot be cut
//     (muroplan_secciones refused it) or whose floors are outside its
//     designs is left out with one warning naming it; the others are
//     drawn.  Without the hook the walls are drawn without slabs beside
//     them, said once.  Registering a missing hook is refused.
//   - A missing wall model stopped the program through the tracked open:
//     the sheet is left empty with "#2215#"; a damaged one is refused by
//     its reader and the sheet is left empty.
//   - The drawing names "ALM%02d%03d", "AMS%02d%03d", "CALM%02d" and
//     "RESMED%02d" ran into the next field past their widths (a job of 100
//     walls reused "RESMED" names, one summary replacing another's): they
//     go through dibcp_nombre_dibujo, and a wall whose names do not fit is
//     left out, said.
//   - The steel summary was written into the job's plans folder "velk3d":
//     it is placed by pil_nombre_fichero_fpl, like every other plot file of
//     the run, in the job's temporary folder.
//   - A drawing whose plot file cannot be made is left out of its sheet
//     with "#1574#"; the sheet's announced part count is that of the parts
//     written.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "fncalzmu.h"
#include "plat_base.h"

struct obra_t;
struct datos_muros;
struct entrada_barra_t;

#define ALMUROS_NOMBRE_ALZADO "%s%02d%03d"    // "ALM", plan, wall
#define ALMUROS_NOMBRE_LEYENDA "%s%02d"       // "CALM", plan
#define ALMUROS_NOMBRE_RESUMEN "%s%02d"       // "RESMED", wall

// Registers the slab-level hook of the floor model and fills the table of
// fncalzmu.h; a NULL hook is refused (the table stays as it was).
void cg_registra_cotas_forjados_junto_a_muros(cg_obtener_cotas_forjados_junto_a_muros_t hook);

// Slot 7: datosPlano the plan's pl_alzado_muros_t, tablas the device's
// table columns, registroTablas its lista_tablas_t, tablaPorGrupo[0] the
// plan's table, con_cuadro the legend; nombreFPLs (elem_CADENA, may be
// NULL) gets every plot file written.  1 when a wall was drawn, 0 when the
// family is empty.
int16_t pln_plano_alzado_muros(struct obra_t *obra, int16_t numPlano, FILE *ficheroLista, int32_t periferico,
                               void *datosPlano, void *tablas, void *registroTablas, int16_t *indiceTabla,
                               int16_t *tablaPorGrupo, int16_t con_cuadro, const void *cajetin,
                               const void *datosDetalles, array_t *nombreFPLs);

// The legend's text block into the plot file ruta at 1:escala for floors
// primera..ultima and wall idMuro (0: the job's walls' concrete); its
// size into ancho and alto (m).  FALSO when the file could not be made.
BOOL cg_leyenda_alzado_muros(struct obra_t *obra, const char *ruta, int32_t escala, double *ancho, double *alto,
                             uint16_t primera, uint16_t ultima, uint16_t idMuro);

// The bar-schedule entries of a wall's marks (a new mem_ block, NULL when
// none); *numero their count.
struct entrada_barra_t *almuros_entradas_barras(const struct datos_muros *datos, int32_t *numero);

// Plot name "N%02d%02d%03d" of a beam frame's drawing (slot 0 of the
// table), in a buffer of the module's; "" when a number does not fit.
const char *cg_nombre_plano(int16_t numPlano, int16_t portico, int16_t grupo);
