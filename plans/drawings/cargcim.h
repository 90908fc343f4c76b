// cargcim.h - the foundation-load sheets of the main program: the label
// offsets every column and used shear wall keeps per foundation-load sheet,
// kept in step with the plan list (slots 10 and 11 of the column
// sub-table).
//
// Label offset record (double[6], one per element and sheet): the reference
// label's x, y, the load table's, the start reinforcement text's; defaults
// 1.01, 1.01, -1.01, -1.01, -1.01, 1.01 (label up right, table down left,
// reinforcement up left, just clear of the element).  Columns hold
// numPlanosCargasCim records (pilar_t.desplRotulos), used walls their own
// count numDesplRotulos (pantUsada_t), which is kept equal to it.
//
// Plan entries: the ordinal of a foundation-load entry among the job's
// sheets is its pl_cargas_cim.numero (USHRT_MAX for a sheet added since the
// last renumbering); the setting-out entries' pl_replanteo.numero likewise
// for the setting-out sheets, whose records are the job's (desrot.h).
//
// Departures, each for a fault on the job's data:
// - a wall whose record count differs from the job's sheet count, or an
//   element whose records are missing while the count is not 0, were
//   assertions: each element is resized from what it holds (missing records
//   take the defaults), so every element ends with the job's count;
// - an entry whose ordinal names no sheet of the job, or one earlier than a
//   sheet already given to an entry before it (the list's order and the
//   job's disagree, an assertion), is taken as a new sheet: it starts with
//   the defaults of the sheet it is inserted before, instead of reading
//   past the records;
// - a job without structure holds no sheet records: counts other than 0
//   asked of it (an assertion) change nothing.
//
// The labels (cargcim_rot.cpp): the reference, the table of start loads
// per hypothesis and the start reinforcement text of each foundation
// element, their sizes (metres of the job: paper size times the divisor E)
// and their drawings in the boxes the column library places with the
// offsets.  Paper values (the margin m, the line gap L, the table's column
// gap G 0.002) are used as they are on a plot or DXF channel, where the
// boxes come in paper units, and times E on the screen, where they come in
// metres of the job; no frame is drawn on the screen.  The sheet options
// are CARGCIM.PLT's: tam_1 the reference's size, tam_2 the reinforcement
// text's, tam_3 the table's.  Registered into the column library's sheet
// (plcarcim_servicios_t) at the program's start, with the column details'
// section drawing and the start marker.  Slot 13 hands the plans
// environment's entry on to that sheet; slot 12 edits the offsets of one
// entry of the plan list in the column library's label dialog.
//
// Departures, each for a fault:
// - the start reinforcement's length part was the lap plus the support
//   depth, while the column detail's starter bar is measured from its
//   anchorage in the support: both now take it from the column details'
//   dibcpu_longitud_arranque, so a sheet and a detail of one column give
//   the same starter length;
// - a support depth below 0 or a rectangular start without its four corner
//   bars were assertions: the text is "#1565#" (reinforcement not drawable);
// - a column whose force record is missing or cannot be read (a position
//   past the file's end) was an assertion: its table is drawn without
//   values ("???.??", "??.??"), as for a job without the force file, and
//   the other elements are drawn;
// - every column section of a sheet took a fresh set of section options and
//   defined its layers again on the plot file, so a job of a few hundred
//   foundation columns ran out of layer numbers (warned once) and the later
//   sections were drawn on whatever layer was current: the sections of one
//   sheet share one set, each layer defined once (the label dialog's screen
//   keeps a set a section);
// - a value column is as wide as its values only, so its heading
//   ("Momento X" over values such as "-12.34") ran over the next heading
//   and out of the table's box: a heading is given its column's width as
//   its length when it is longer (fitted into it: lower on the screen, as
//   a DXF text fitted between its ends); the table keeps its size, so the
//   labels placed on a sheet keep clear of each other.
//
// Not built yet: the setting-out lines over the sheet (the sheet says the
// option is not available and is drawn without them); a steel start names
// the member of its first floor's piece, not a member designed apart for
// the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct obra_t;
struct tipo_plano_t;

#define CARGCIM_NUM_DESPL 6

// Slot 10: the job's number of foundation-load sheets becomes numCargas
// (records resized: new ones copy the last, or take the defaults when there
// was none) and its number of setting-out sheets numReplanteo.
void pil_cargcim_ajusta_num_planos(struct obra_t *obra, int16_t numCargas, int16_t numReplanteo);
// Slot 11: renumbers the sheets after plans were added or deleted in the
// list (the entries that remain keep their order), moving the records with
// their sheets; then the setting-out sheets the same way.
void pil_cargcim_ajusta_nuevos_planos(struct obra_t *obra, struct tipo_plano_t *tipopl);

// ---- the labels' pieces

struct vplan_salida_t;

// The five printed start loads of a real hypothesis from its six values
// q[0..5]: N, A1, A2 (the moments), B1, B2 (the shears).  A column's are
// turned by its angle alfa (radians): N = q0, A1 = -(q4 cos a - q5 sin a),
// A2 = -(q5 cos a + q4 sin a), B1 = q2 cos a + q1 sin a, B2 = q2 sin a -
// q1 cos a; a wall's keep its own axes: N = q0, A1 = q4, A2 = q5, B1 = -q2,
// B2 = q1.  In unit system 2 the five are times 9.81.
void cargcim_cargas_hipotesis(BOOL es_pilar, double alfa, const double q[6], int16_t sistema_unidades,
                              double valores[5]);
// The start marker of an element at its point (index into the job's
// points): a star of half-size g = 0.05 / divisor about the point's plan
// position over divisor, one horizontal and one vertical line of 2g and two
// diagonals of half-extent g x 0.70710678.  The divisor is E, or 1 on the
// screen channel (model units).
void cargcim_dibuja_arranque(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t punto, int32_t E);
// The level text of column pil's reference: z = level of its first floor
// plus the relative top of what supports it, in the printed unit (0 m, 1
// cm, 2 mm) rounded half up to the printed decimals, as " (z:%g)"; empty
// when z is exactly 0 on the foundation (gpi 0) or pil is not a column of
// the job.
void cargcim_texto_cota(const struct obra_t *obra, uint16_t pil, int32_t unidades, uint16_t decimales, char *texto,
                        size_t tam);

// ---- the labels (sizes, drawings, their pieces)

struct plcarcim_plano_t;
struct defplano_cargcim_t;
struct tramo_result_t;
struct array_t;

// The sizes (metres of the job) of an element's reference label, load
// table and start reinforcement text (columns only).
void cargcim_tam_rotulo(struct obra_t *obra, BOOL es_pilar, uint16_t indice, const struct plcarcim_plano_t *ajustes,
                        const struct defplano_cargcim_t *opcCargCim, double *ancho, double *alto);
void cargcim_tam_cuadro(struct obra_t *obra, BOOL es_pilar, uint16_t indice, const struct plcarcim_plano_t *ajustes,
                        const struct defplano_cargcim_t *opcCargCim, double *ancho, double *alto, FILE *ficheroPilares,
                        FILE *ficheroPantallas);
void cargcim_tam_armado(struct obra_t *obra, BOOL es_pilar, uint16_t indice, const struct plcarcim_plano_t *ajustes,
                        const struct defplano_cargcim_t *opcCargCim, uint16_t *numLineas, double *ancho, double *alto);
// The items drawn in their boxes (x1, y1)-(x2, y2), in the channel's units.
void cargcim_dibuja_rotulo(struct vplan_salida_t *salida, struct obra_t *obra, BOOL es_pilar, uint16_t indice,
                           const struct plcarcim_plano_t *ajustes, const struct defplano_cargcim_t *opcCargCim,
                           double x1, double y1, double x2, double y2);
void cargcim_dibuja_cuadro(struct vplan_salida_t *salida, struct obra_t *obra, BOOL es_pilar, uint16_t indice,
                           const struct plcarcim_plano_t *ajustes, const struct defplano_cargcim_t *opcCargCim,
                           double x1, double y1, double x2, double y2, FILE *ficheroPilares, FILE *ficheroPantallas);
void cargcim_dibuja_armado(struct vplan_salida_t *salida, struct obra_t *obra, BOOL es_pilar, uint16_t indice,
                           const struct plcarcim_plano_t *ajustes, const struct defplano_cargcim_t *opcCargCim,
                           double x1, double y1, double x2, double y2);

// The span whose force point 0 holds a column's start loads: its first
// span below the first floor, else the first of its first floor (span 0).
uint16_t cargcim_tramo_arranque(const struct obra_t *obra, uint16_t pil);
// The six values of every solver hypothesis at an element's start (a new
// array of 6 x the solver hypotheses, mem_free), read from the column
// (EHP) or wall (EPG) force file; NULL without the file or the record.
double *cargcim_lee_cargas_arranque(const struct obra_t *obra, BOOL es_pilar, uint16_t indice, FILE *fEsf);
// The five printed values of real hypothesis hip from the start values
// (its six values by the job's combination rules, then
// cargcim_cargas_hipotesis).
void cargcim_cargas_hipotesis_de(const struct obra_t *obra, BOOL es_pilar, double alfa, const double *cargas,
                                 uint16_t hip, const double *maximo, int16_t sistema_unidades, double valores[5]);
// The table's column widths at text height t: anchos[0] the name column
// (the title and the nh names), anchos[1 .. ncol] each value column's
// largest integer part plus largest decimal part over its nh texts
// (textos row by row, ncol a row), decimal[] those decimal parts; without
// texts (NULL) "???.??" for N and "??.??" for the others.
void cargcim_anchos_cuadro(const char *titulo, uint16_t nh, const char *const *nombres, uint16_t ncol,
                           const char *const *textos, double t, int16_t estilo, double anchos[6], double decimal[6]);
// A circular start: "%hu%s (%g)", the count, the diameter's name and the
// starter length in the printed unit; "#1565#" without bars.
void cargcim_texto_armado_circular(const struct obra_t *obra, const struct tramo_result_t *arranque, double fondo,
                                   int32_t unidades, uint16_t decimales, char *texto, size_t tam);
// A rectangular start's lines (corners, X faces, Y faces, grouped by
// diameter); their number, 0 when the start has not its four corner bars.
int cargcim_texto_armado_rectangular(const struct obra_t *obra, const struct tramo_result_t *arranque, double fondo,
                                     int32_t unidades, uint16_t decimales, char texto[3][128]);

// Registers the labels, the section drawing and the start marker into the
// column library's foundation-load sheet.  At the program's start.
void cargcim_registra_servicios(void);
// The same, with the composition list's writers, the plan's details and
// CARGCIM.PLT's reader: the whole sheet as a program draws it.
void cargcim_registra_lista_dibujos(void);

// Slot 13: the sheet of entry pl (pl_cargas_cim_t) drawn by the column
// library's sheet (every other argument handed on unchanged).
BOOL pil_cargcim_cargas_a_cimentacion(struct obra_t *obra, uint16_t numPlanoCargCim, FILE *lista, int32_t valor,
                                      const void *pl, const void *cajetin, const void *detalles, const void *lineas,
                                      int32_t reservado, BOOL en_lote, struct array_t *ficheros);
// Slot 12: the label dialog of entry pl of the plan list over the job's
// offsets of that sheet (the sheets renumbered first); the edited offsets
// go back into every column and wall when accepted.  1 accepted, 0 not
// (cancelled, no element: "No existen pilares ni pantallas").
int16_t pil_cargcim_edita_despl_rotulos(struct obra_t *obra, struct tipo_plano_t *tipopl, int32_t pl);
