// planuni.h - the floor-plan sheet: the floor of one group written into one
// drawing with a plan type's options, on layers named by the plan's layer
// table, with text heights scaled to the sheet.
//
// The plans environment asks for a sheet through pln_plano_de_planta (its
// callback table, selplan.h); the sheet opens the plot file, turns the plan
// type's options into the pen and colour of each of the 104 element layers
// (sp_plumas_plano), defines the layers, writes the floor's content
// (planunip.h), the negative reinforcement of joist floors and the floor's
// hollow-core alignments (with the view record derived from the plan type,
// a layer without its pen left out), the loads of a load plan with
// its hypothesis title, the annotations, and closes the file.
// sp_dibuja_hoja is the part between opening and closing, on any channel:
// the batch drawing of TRABEX writes with it the floor plan of each group
// as a plot file and as a DXF file (sp_escribe_plantas).
//
// State (this module's): vdef_plPlano, the plan type of the sheet being
// drawn, set only during a sheet; the layer tables of the floor plan and
// setting-out plan kinds, read by the start of a run of sheets and freed by
// its end (NULL outside a run, or without the plans environment).  The
// switch ARBAS_TABLA (environment) is read once.
//
// Layer names: from the plan's layer table by the row's message; without
// the plans environment from the catalog CAPASPL, and the colour of the row
// (1 + row mod 7).  Names are made valid for DXF (letters, digits and
// "$-_" kept, any other character '_') and unique on the sheet (a repeated
// name gets "_<row>"), so every family keeps a layer of its own.
//
// Departures:
//   - the layer names of the rows' messages (347 to 2345) live in a catalog
//     of their own, CAPASPL, not in the floor program's catalog: 41 of those
//     numbers already hold other texts there;
//   - a scale divisor of 0 or below is refused before the sheet starts (the
//     check only asserted it and the content divided by it);
//   - surface loads were drawn from the contour's kept point list, which
//     the program's load entry leaves empty, so such loads drew nothing;
//     they are drawn from the contour's outline;
//   - the batch DXF of a floor plan was drawn on a DXF channel of divisor 1,
//     so it held the sheet in metres on paper (a 11 x 15 m floor 0.22 x
//     0.30 at 1:50); it is now the sheet's plot file replayed at full size
//     (times the scale divisor), the building in metres as a CAD user reads
//     it, the header template giving the units as metres;
//   - the setting-out outputs (dimension contours and sections, beam edges,
//     beam measurements) and the measured bars are not produced: the
//     setting-out plans come with the column drawings of those sheets; the
//     sheet takes the plan type, the divisor and the hypothesis only.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "servplan.h"

struct vplan_salida_t;
struct planta_uni_t;
struct obra_t;

extern plano_t *vdef_plPlano;

// A floor-plan plan type as the plan definitions give it without a user's
// choice: columns with axes and hatch, beams, joists, slab hatches and
// openings, beam labels, references, slab numbers and depths.
void sp_plano_por_defecto(plano_t *plano);

// Pens, colours and layer names of the sheet's 104 rows (plvElementos must
// exist).  replanteo: a setting-out sheet.
void sp_plumas_plano(BYTE *plumas, BYTE *colores, plano_t *plano, int32_t divEscala, const replanteo_t *replanteo);

// The layer tables of a run of sheets (NULL: none, the catalog names).
void sp_pon_capas(capas_plano_t *planta, capas_plano_t *replanteo);

// The sheet on a channel opened with fpx_ (its colour and pen arrays are
// the ones given, PLV_NUM_ELEMENTOS bytes each).  Returns 1, 0 when refused.
int16_t sp_dibuja_hoja(struct vplan_salida_t *salida, struct planta_uni_t *planta, struct obra_t *obra,
                       plano_t *plano, double divEscala_d, BYTE hipotesis, int16_t conCosmetica, BYTE *plumas,
                       BYTE *colores);

// The callback of the plans environment: the sheet of group nGrupo into the
// plot file named fichero.  1 written, 0 refused.
int16_t pln_plano_de_planta(const char *fichero, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                            plano_t *plano, double divEscala_d, int16_t dxf, int16_t conCosmetica, BYTE hipotesis);

// The loads of hypothesis hipotesis on layers 90..92 (load plans only).
void sp_dibuja_cargas(struct vplan_salida_t *salida, struct planta_uni_t *planta, BYTE hipotesis,
                      const plano_t *plano, int32_t divEscala);
// The hypothesis name centred below xmin..xmax at ymin on layer 94.
void sp_titulo_hipotesis(struct vplan_salida_t *salida, struct obra_t *obra, BYTE hipotesis, double xmin,
                         double xmax, double ymin, double escala);

// A sheet of the floor written to a plot file (ruta_fpl) and to a DXF file
// (ruta_dxf), either may be NULL.  1 when every file asked for was written.
// The plot file is in metres on paper at 1:divEscala; the DXF holds the
// building at full size, in metres (sp_dxf_de_hoja).
int16_t sp_escribe_planta(struct planta_uni_t *planta, struct obra_t *obra, plano_t *plano, int32_t divEscala,
                          const char *ruta_fpl, const char *ruta_dxf);
// The sheet's plot file (drawn at 1:divEscala) replayed into a DXF at full
// size: coordinates and sizes times divEscala, every layer, the header's
// extents those of the building.  1 when the DXF was written.
int16_t sp_dxf_de_hoja(const char *ruta_fpl, const char *ruta_dxf, int32_t divEscala);
