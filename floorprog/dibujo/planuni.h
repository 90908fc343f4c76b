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
// Layer names and colours: from the layer table of floor plans (kind 1) or
// setting-out plans (kind 4) by the row's message, the component code: the
// table the plans run keeps between its start and end, else the kind's table
// read for the sheet (PLANTA.CAP / REPLANT.CAP applied); a row whose code
// the table lacks is "CAPA_<row>" with the colour 1 + row mod 7.  Names are made valid for DXF (letters, digits and
// "$-_" kept, any other character '_') and unique on the sheet (a repeated
// name gets "_<row>"), so every family keeps a layer of its own.
//
// Departures:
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
//   - a sheet asked for no outputs (sp_dibuja_hoja without sp_salidas_hoja_t,
//     as the floor-plan builder and TRABEX's batch drawing ask) lists no
//     hollow-core manufacturers' notes: the notes would assert there, where
//     the caller has nowhere to receive them; a caller that gives the
//     outputs record without its note outputs still asserts.
//
// Outputs a caller may ask of a sheet (sp_salidas_hoja_t, all optional):
// the dimension polylines of the floor's outer contours and openings and of
// its dimension lines' crossings, the edges of the beams of its alignments
// (setting-out sheets), the note lines (the hollow-core manufacturers of the
// floor with the plates of theirs it uses) and the measured bars, which the
// slab reinforcement drawing adds (sp_anyade_barra_medicion) while a list
// exists, handed over in the order added.  The manufacturer's card gives
// the three lines after the name as its texts and the fourth as its
// telephone.  A contour vertex's column is its 1-based place in the floor's
// column list (0 none).  The setting-out options of a setting-out sheet
// travel in the same record: with them the sheet takes the setting-out
// pens, column marks and beam numbering; without them (or without the
// record) it is the definition's floor plan.
//
// The base reinforcement table lines of the notes come from the slab
// results' service (sp_servicios_t.tabla_armado_base), after the
// manufacturers' lines.  A setting-out sheet asked for the quantities
// fills the group's record (medivig_medicion_grupo) once drawn; the end of
// a run of sheets (pln_plano_de_planta_fin) frees the quantities' caches.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "servplan.h"

struct vplan_salida_t;
struct planta_uni_t;
struct obra_t;
struct lista_t;

/* ---------------------------------------------------------------- what a sheet hands back */

// A dimension point: tipo 0 plain; a contour vertex 2 on a column's face
// ('P'), 1 on a column's corner ('Q'); a section point 2 when its own flag
// is 0.  pilar: the 1-based place of the contour vertex's column in the
// floor's column list, 0 none.
typedef struct sp_punto_acota_t {
    double x, y;
    int32_t tipo;
    int32_t pilar;
} sp_punto_acota_t;
typedef struct sp_poligonal_acota_t {
    uint32_t numPuntos;
    sp_punto_acota_t *puntos;   // owned
    int16_t esContorno;         // 1 an outer contour, 0 an opening or a section line
} sp_poligonal_acota_t;
typedef struct sp_lista_poligonales_t {
    int32_t num;
    sp_poligonal_acota_t *poligonales;   // owned
} sp_lista_poligonales_t;
typedef struct sp_segmento_t {
    double x1, y1, x2, y2;
} sp_segmento_t;
typedef struct sp_bordes_viga_t {   // the two edges of one beam
    sp_segmento_t lado[2];
} sp_bordes_viga_t;
typedef struct sp_lista_bordes_t {
    int32_t num;
    sp_bordes_viga_t *bordes;   // owned
} sp_lista_bordes_t;
// A bar of the slab reinforcement as its drawing measures it.
typedef struct sp_barra_medicion_t {
    int16_t diametro;   // the bar's diameter code
    double longitud;    // metres, one bar
    int32_t numero;     // bars
} sp_barra_medicion_t;

// The outputs a caller asks of a sheet; any pointer NULL: not asked.  The
// measured bars need both of theirs, the notes both of theirs.
typedef struct sp_salidas_hoja_t {
    int16_t *numBarrasMedi;
    sp_barra_medicion_t **barrasMedi2;   // new array (mem_free), NULL when none
    BYTE modoMedicion;
    int32_t *numLineasArmBase;
    char ***lineasArmBase;               // appended to (cad_libera_lineas)
    sp_lista_poligonales_t *contornos;   // setting-out sheets
    sp_lista_poligonales_t *secciones;
    sp_lista_bordes_t *listaVigas;
    struct mediRepl_t *medicion;         // setting-out sheets: the group's quantities (medivig.h)
    const replanteo_t *replanteo;        // a setting-out sheet's options (NULL: a floor plan)
} sp_salidas_hoja_t;

void sp_libera_poligonales(sp_lista_poligonales_t *lista);   // emptied, the record kept
void sp_libera_bordes(sp_lista_bordes_t *lista);

// The dimension polylines of the floor's outer contours (esContorno 1) then
// of its openings (0), appended to contornos (may be NULL); with
// soloContornos each edge also goes to puLineas2.  Nothing when neither.
void sp_contornos_acota(sp_lista_poligonales_t *contornos, BOOL soloContornos, struct planta_uni_t *planta);
// The crossings of the floor's dimension lines, one polyline a line.
void sp_secciones_acota(sp_lista_poligonales_t *secciones, struct planta_uni_t *planta);
// The edges of the beams of the floor's alignments appended to listaVigas.
void sp_bordes_vigas(struct planta_uni_t *planta, sp_lista_bordes_t *listaVigas);
// The points of puntos (vl_t records, or with sonPuntosSeccion punto_cota_t
// records) into poligonal (its old points freed); dibujar: each edge, from
// the previous point (the last one first), into puLineas2.
void sp_poligonal_acota(const struct lista_t *puntos, sp_poligonal_acota_t *poligonal, BOOL sonPuntosSeccion,
                        BOOL dibujar, struct planta_uni_t *planta);
// The beam edges of the floor's alignments: a new list of new points, four a
// beam (its first side line's ends, then its second's).
struct lista_t *alv_bordes_vigas(struct planta_uni_t *planta);

// The measured bars of the floor's slab reinforcement (the drawing run only
// to collect them, views set for it and put back after).
void sp_barras_medicion(int16_t *numBarrasMedi, sp_barra_medicion_t **barrasMedi2, struct planta_uni_t *planta);
// The list's bars handed over in order and the list freed; nothing without one.
void sp_entrega_barras_medicion(int16_t *numBarrasMedi, sp_barra_medicion_t **barrasMedi2);
// While a list exists (a sheet or sp_barras_medicion asked for the bars):
// the slab reinforcement drawing adds its bars and reads the mode.
BOOL sp_midiendo_barras(void);
void sp_anyade_barra_medicion(const sp_barra_medicion_t *barra);
BYTE sp_modo_medicion(void);
// Starts an empty list (the old one freed) with the mode.
void sp_inicia_barras_medicion(BYTE modoMedicion);

extern defplano_planta_t *vdef_plPlano;

// A floor-plan plan type as the plan definitions give it without a user's
// choice: columns with axes and hatch, beams, joists, slab hatches and
// openings, beam labels, references, slab numbers and depths.
void sp_plano_por_defecto(defplano_planta_t *plano);

// Pens, colours and layer names of the sheet's 104 rows (plvElementos must
// exist).  replanteo: a setting-out sheet.
void sp_plumas_plano(BYTE *plumas, BYTE *colores, defplano_planta_t *plano, int32_t divEscala, const replanteo_t *replanteo);

// The layer tables of a run of sheets (NULL: none, the catalog names).
void sp_pon_capas(capas_t *planta, capas_t *replanteo);

// The sheet on a channel opened with fpx_ (its colour and pen arrays are
// the ones given, PLV_NUM_ELEMENTOS bytes each).  Returns 1, 0 when refused.
// salidas: what the caller asks back (NULL nothing).
int16_t sp_dibuja_hoja(struct vplan_salida_t *salida, struct planta_uni_t *planta, struct obra_t *obra,
                       defplano_planta_t *plano, double divEscala_d, BYTE hipotesis, int16_t conCosmetica, BYTE *plumas,
                       BYTE *colores, const sp_salidas_hoja_t *salidas = NULL);

// The callback of the plans environment: the sheet of group nGrupo into the
// plot file named fichero.  1 written, 0 refused.
int16_t pln_plano_de_planta(const char *fichero, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                            defplano_planta_t *plano, double divEscala_d, int16_t dxf, int16_t conCosmetica, BYTE hipotesis);
// The same with the outputs a setting-out builder asks for.
int16_t pln_plano_de_planta_con_salidas(const char *fichero, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                                        defplano_planta_t *plano, double divEscala_d, int16_t dxf, int16_t conCosmetica,
                                        BYTE hipotesis, const sp_salidas_hoja_t *salidas);

// The loads of hypothesis hipotesis on layers 90..92 (load plans only).
void sp_dibuja_cargas(struct vplan_salida_t *salida, struct planta_uni_t *planta, BYTE hipotesis,
                      const defplano_planta_t *plano, int32_t divEscala);
// The hypothesis name centred below xmin..xmax at ymin on layer 94.
void sp_titulo_hipotesis(struct vplan_salida_t *salida, struct obra_t *obra, BYTE hipotesis, double xmin,
                         double xmax, double ymin, double escala);

// A sheet of the floor written to a plot file (ruta_fpl) and to a DXF file
// (ruta_dxf), either may be NULL.  1 when every file asked for was written.
// The plot file is in metres on paper at 1:divEscala; the DXF holds the
// building at full size, in metres (sp_dxf_de_hoja).
int16_t sp_escribe_planta(struct planta_uni_t *planta, struct obra_t *obra, defplano_planta_t *plano, int32_t divEscala,
                          const char *ruta_fpl, const char *ruta_dxf);
// The sheet's plot file (drawn at 1:divEscala) replayed into a DXF at full
// size: coordinates and sizes times divEscala, every layer, the header's
// extents those of the building.  1 when the DXF was written.
int16_t sp_dxf_de_hoja(const char *ruta_fpl, const char *ruta_dxf, int32_t divEscala);
