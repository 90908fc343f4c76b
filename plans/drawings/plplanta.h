// plplanta.h - the floor plan sheets of a plan (slot 2 of the floor
// sub-table): for each group of the plan's range the floor program draws
// the group's floor (slot 14) into the plot file of the drawing's name, and
// the drawing enters the composition list as one family a group, its floor
// part (multiplicity the group's floors, the plot file's outline) followed
// by the plan's detail drawings.
//
// Departures on purpose:
// - A plot file without drawing data, or whose outline has fewer than three
//   vertices (asserted before), is a drawing without data: said ("#311#",
//   unless quiet) and an empty family, so that the plan keeps one family a
//   group.
// - A group range outside the job's groups (asserted, then used) is refused
//   with a message and nothing written to the list.
// - A drawing whose name cannot be formed (a plan or group number wider than
//   its field) is left out, said naming the plan and group; its family stays
//   (empty).
//
// - The legend named a drawing's several steels as the lowest index's name,
//   "<->" and the highest's, as if a range were meant (steels 1 and 3 read
//   "B 400 S <-> B 500 S", steel 2 of 1, 2, 3 was never named): every
//   distinct steel of the floor's eight element kinds is named, in index
//   order, separated by ", "; a steel index outside the materials is said
//   once and skipped.
//
// With con_cuadro a floor part is followed by the sheet legend "LPGR<nn><gg>"
// (cgresp.h: group, type name, the floors' and foundation's concrete, the
// steels, the scale).
//
// Load plans: one drawing a load hypothesis of the group's shown loads
// ("PL<nn><gg><ii>", titles "... Cr.<i>"), drawn with the definition's loads
// on (ot_cargas 1 during the call, put back after); the hypotheses come from
// the floor program's query, registered at the program's start
// (plplanta_registra_hipotesis; none registered: the load plans say they
// are not available and leave an empty family a group).
//
// - A family line announced the count of the group's drawings before any
//   was drawn, and a drawing without data then wrote an empty family after
//   it: every drawing of the group is drawn first and the family announces
//   those with data; one without data among several is said ("#311#").
//
// With the plan's steel table (con_resumen_medi) and the floor program's
// sheet services registered, the floor is drawn with its outputs: its
// measured bars and its own legend lines come back; the legend is drawn with
// con_cuadro or with legend lines, and after the floor part the table
// "RMGR<nn><gg>" of the drawing's bars ("Res. Med. <type> Gr.<g>",
// multiplicity the group's floors), weights with the floors' waste.
// - The floor's bar entries carry no steel: they take the one steel of the
//   group's slab kinds (the foundation's three for group 0, the five of the
//   floors otherwise); when those are several the table is left out, said
//   (never a table under a grade the bars may not be), and likewise for an
//   entry whose count or length the table cannot hold or whose diameter is
//   outside the materials (contgrup_llena_medicion).
//
// A load plan whose type asks for it (ot_cuadro_de_cargas) gets the loads
// legend "CG<nn><gg>00" (one file a group, the same for each drawing) as
// each drawing's first part, titled by ENTORNO 2262 and the group: the
// group, the heading, the line, point and surface load each with its symbol
// for the value 1 of the current units and its unit, the group's dead and
// live loads, framed, on the layer named by 2263 (colour 13).
// - Departure: the group and the two load lines take ENTORNO 2642, 2640 and
//   2641: 468 is "Armado" and there is no units catalog; 1510 and 1511 are
//   the annotation menu's "Editar" and "Vigas".  Text widths are counted at
//   the legend's character width (h/2), not measured in the plot fonts.
//
// With the plan's bars in the composition's bar tables (con_tabla_medi) and
// a table for the group (the run's per-group table numbers), the family
// announces the device's tables and each floor part carries its measured
// bars as a block of rows of that table ("QL<nn>GR<gg>", medfilas.h), at
// the floors' waste; a drawing without bars, or whose bars cannot be
// measured (said, as for the steel table), has an empty data line.
#pragma once

#include <cstdio>
#include <cstdint>

#include "array.h"
#include "fncplano.h"

struct vplan_contorno_t;

#define PLPLANTA_MAX_HIPOTESIS 256   // load hypotheses are one byte

// The load hypotheses a group's drawings show, at most max (see servplan.h's
// sp_hipotesis_de_cargas, the floor program's own).
typedef int32_t (*plplanta_hipotesis_t)(struct obra_t *obra, int16_t nGrupo, const struct defplano_planta_t *plano,
                                       BYTE *hipotesis, int32_t max);
// The query of the load plans (NULL: load plans not available).
void plplanta_registra_hipotesis(plplanta_hipotesis_t hipotesis);

// The floor program's services a sheet asks besides slot 14, registered at
// the program's start (an empty slot: what needs it is left out, said):
// the floor drawn with the outputs a sheet asks back (planuni.h's
// pln_plano_de_planta_con_salidas), a group's measurement table drawn into
// a plot file of its own (tabmedgr_dibuja_grupo, its width and height in
// paper metres), the release of the measurement record and, for a mode
// without those outputs, the group's record measured on its own.
struct sp_salidas_hoja_t;
struct mediRepl_t;
typedef struct plplanta_servicios_t {
    int16_t (*con_salidas)(const char *fichero, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                           struct defplano_planta_t *plano, double divEscala, int16_t dxf, int16_t conCosmetica,
                           BYTE hipotesis, const struct sp_salidas_hoja_t *salidas);
    BOOL (*tabla_medicion_grupo)(const struct mediRepl_t *medicion, int16_t grupo, struct obra_t *obra,
                                 const char *fichero, double *ancho, double *alto);
    void (*libera_medicion)(struct mediRepl_t *medicion);
    // A mode that draws its floors without the floor program's outputs (the
    // column-entry mode's own floor drawing): the group's measurement record
    // filled from the group's floor read for it; FALSO, the record left empty,
    // when it could not be.
    BOOL (*medicion_grupo)(struct obra_t *obra, int16_t grupo, struct mediRepl_t *medicion);
} plplanta_servicios_t;
void plplanta_registra_servicios(const plplanta_servicios_t *servicios);   // copied; NULL empties them
const plplanta_servicios_t *plplanta_servicios(void);

// The outline polygon of a drawing's plot file (a new record, freed with
// vplan_libera_contorno); FALSO when the file holds no drawing data or
// fewer than three vertices.
BOOL pln_contorno_dibujo(const char *ruta, struct vplan_contorno_t *c);

int16_t pln_plano_planta(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                         int16_t numPlantas, const int16_t *numPlantasGrupo, int16_t numPlano, FILE *ficheroLista,
                         int32_t periferico, int16_t grupoInicial, int16_t grupoFinal,
                         struct defplano_planta_t *defPlano, char *const *nombreGrupo, char *const *nombrePlanta,
                         double divEscala, int16_t con_tabla_medi, int16_t con_resumen_medi, int16_t dxf,
                         int16_t con_cosmetica, const void *cajetin, const void *datosDetalles, void *tablas,
                         void *registroTablas, int16_t *indiceTabla, int16_t *tablaPorGrupo, int16_t con_cuadro,
                         int16_t modo, array_t *nombreFPLs, int16_t esPlanoCargas,
                         pln_plano_de_planta_t plano_de_planta);
