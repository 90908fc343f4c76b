// dibdpil.h - the column detail sheets of a floor range (slot 8 of the
// column sub-table) and the detail drawing of one group of equal columns.
//
// A sheet a floor of the plan's range: the drawing groups whose pieces end
// on that floor (piece mode, as the column measurement groups them), one
// detail drawing a group into its own plot file "P<plan><floor><group>"
// (two, two and three digits), entered into the composition list as one
// family a floor (an empty family for a floor without columns, so that the
// plan keeps one family a floor), each drawing one part with the plot
// file's outline, followed by the plan's detail drawings.
//
// The detail drawing of a group: its pieces bottom up, left to right, each
// with its floors above it, its section (outline, dimensions, bars, ties),
// the section's labels and bar legend from the very bar list the column
// measurement takes (dibcpumed; one list for the drawing, each piece
// labelling the bars it added), its tie zones under it (head, rest, foot:
// count, diameter, spacing, length, as the measurement counts them), its
// stirrup block at its right (its ties each apart by its step, without the
// bars), the bar table when the plan asks for it,
// each piece's bar elevation at the plan's vertical scale right of them
// (dibcpualz: levels, bars with hooks, laps and labels, tie zones),
// and under the drawing the names of the equal columns it stands for,
// joined "A=B=C" and wrapped, and its tie legend; a piece whose ties were
// completed by the design's rule adds the note "#1564#".
//
// With the plan's bars in a quantity table (con_despiece_en_tabla) and a
// table for the floor, each detail's part carries its bar-schedule entries
// as a block of rows of that table ("Q<plan><floor><group>", medfilas),
// the family its tables; otherwise no table data.
//
// With the plan's base plates, a steel column standing on a plate that the
// plate design dimensioned adds its anchorage drawing after its detail, in
// "<plan><floor><group>A" at the plan's plate scale: the plate with the
// profile, stiffeners and bolts, and the column names under it.  A foot
// whose design is missing, insufficient, without its member, of varying
// section or of a profile that takes no plate is left out with "#1576#"
// naming the column; a plate not dimensioned gives no anchorage drawing.
//
// With the plan's notes (con_cuadro), a floor with details adds its
// materials text "DPMT<plan><floor>" after them: the title, the floor, its
// column concrete, the steels and the scales.
//
// With the plan's quantity summaries, a floor whose concrete columns or
// walls were drawn adds its steel quantity table "PILMED<floor>" (the
// floor's name and "#298#" columns, "#1075#" columns and walls, "#1076#"
// walls; per steel and diameter the metres and the kg with the columns'
// waste) of the very bar-schedule entries its details give, and a floor
// whose steel columns end on it
// adds the profile tables of those columns (dibcpuprf), cold-formed and
// rolled apart, in plot files "PMCMED<floor>" and "PMLMED<floor>", after
// its detail drawings in the floor's family.
//
// Departures, each for a plain fault:
//   - the detail and anchorage names were built in static buffers that the
//     next call overwrote: dibdpil_nombre_despiece, dibcpu_nombre_anclaje and
//     dibcpu_tabla_materiales give new strings;
//   - a floor outside the job and a range starting on a floor without
//     columns were assertions: such a floor gets an empty family;
//   - a plot file that cannot be written was still entered in the list: it
//     is left out with the message "#1574#" naming the file;
//   - the anchorage drawing asserted a sufficient design of constant
//     section: a foot that breaks it leaves the drawing out with "#1576#".
// On purpose: the materials text is one drawing of the floor's family, not
// a part of every group's drawing (the sheet shows it once).
//
// A wall group is drawn floor by floor from its design's layout
// (dibcpupan): its section with the vertical bars, the horizontal bars
// round its faces and its ties, the face labels, the bar legend, the
// drawing's stirrup legend under the names, the bar table; no elevation.
//
// The sheets draw on their plan kind's layers with its pens and text sizes
// (opcpil_despiece: the kind's layer table with the user's changes and
// DESPPIL.PLT at the plan's horizontal divisor).
//
// A piece's ties are counted, zoned and drawn in the elevation run by run
// (dibcpumed: the spans between two slabs with equal ties, each with its
// head and foot zones); its stirrup block carries its own legend.
//
// Not built yet: the layout of the section, stirrup, table, elevation and names blocks in a frame (until
// those blocks are there a detail lays its pieces out left to right, the
// bar table at their right, the names and the tie legend under them).  The
// column schedule (slot 9) is dibcuadp's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "array.h"
#include "dibsecc.h"
#include "dibcpuprf.h"
#include "medv.h"
#include "lstmedpl.h"
#include "vplan_contorno.h"

// The detail drawing's name of group g (from 0) of floor planta in plan
// numPlano: a new string (cad_libera), NULL when a number is wider than its
// field.
char *dibdpil_nombre_despiece(int16_t numPlano, uint16_t planta, uint16_t g);
// The anchorage drawing's name "<plan 2><floor 2><group 3>A" and the floor's
// materials drawing's name "DPMT<plan 2><floor 2>", new strings as above
// (NULL for a number wider than its field).
char *dibcpu_nombre_anclaje(int16_t numPlano, uint16_t planta, uint16_t g);
char *dibcpu_tabla_materiales(int16_t numPlano, uint16_t planta);
// The names of the group's columns joined by "=", a new string.
char *dibcpu_nombres_pil_o_pant(const obra_t *obra, const pildib_grupo_t *grupo);
// Cuts a names text into lines of at most ancho characters, breaking after
// an "=" where it can; the lines are new strings (cad_libera each, then
// mem_free the array).
char **dibdpil_parte_nombres(const char *nombres, uint16_t ancho, uint16_t *numLineas);

typedef struct {
    int secciones;                 // pieces drawn
    int no_dibujables;             // pieces drawn as their outline with the note
    int completadas;               // pieces whose ties the design's rule gave
} dibdpil_estado_t;

// The width piece t of group g takes in a drawing (its section and room
// for its labels; drawing units), 0 when it has no section.
double dibcpu_ancho_tramo(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, const opcDib_t *opc);
// Piece t of group g centred on the channel's origin: with con_titulo its
// floors above it; its section with dimensions, bars and ties; the labels
// and bar legend of the bars it adds to the list; its tie zones under it
// (head, rest, foot, as the measurement counts them) when con_zonas.  The ties go into
// the list too.  A completed tie arrangement adds its note to notas (may
// be NULL).  *abajo and *arriba: the lowest level its texts reach and the
// top of its title room.  FALSO when the piece has no section.
BOOL dibcpu_dibuja_tramo(vplan_salida_t *salida, obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                         const opcDib_t *opc, pildib_barras_t *lista, BOOL con_titulo, BOOL con_zonas,
                         dibdpil_estado_t *estado, std::vector<std::string> *notas, double *abajo, double *arriba);
// The stirrup block of piece t of group g centred on the channel's origin:
// the piece's closed ties, legs and hoops drawn each apart by its step (as
// the tie list sets them), without the bars; with completo (or the plan's
// spacings switch) its legend under it: the piece's ties of every run by
// diameter, their length with the lengths switch, the rest spacing with the
// spacings switch (outside completo at half the legend's height).  FALSO,
// nothing drawn, for a steel piece, a piece without ties or one that
// cannot be drawn.
BOOL dibcpu_estribos_pilar(vplan_salida_t *salida, obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                           const opcDib_t *opc, BOOL completo);
// The detail drawing of group g on the channel, around its origin.
dibdpil_estado_t dibcpu_dibuja_pilar(vplan_salida_t *salida, obra_t *obra, const pildib_grupo_t *grupo,
                                     const opcDib_t *opc);

// Whether stretch t of group g is the foot of a steel column standing on a
// base plate that the plate design dimensioned.
BOOL dibcpu_hay_anclaje(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t);
// The anchorage drawing of that column around the channel's origin at
// scale escala: the plate with the profile, stiffeners and bolts, and the
// names of the group's columns under it.  FALSO, nothing drawn, when there
// is no such plate or the foot's design is missing, insufficient or not of
// constant section.
BOOL dibcpu_placa_anclaje(vplan_salida_t *salida, obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                          const opcDib_t *opc, double escala);
// A drawing's outline (its hull) from its plot file, for its list entry;
// FALSO when the file holds no drawing.
BOOL dibdpil_contorno_dibujo(const char *ruta, vplan_contorno_t *contorno);
// The steel and scale lines of a materials text: the column bar and tie
// steels (one line when they are the same) when concrete columns are
// there, the profile steels of the steel kinds there (cold-formed and
// rolled apart when their steels differ), the scales (horizontal and
// vertical apart when they differ; scales are 1 / divisor).
std::vector<std::string> dibcpu_lineas_materiales(const obra_t *obra, BOOL hormigon, BOOL conformado, BOOL laminado,
                                                  double escalaH, double escalaV);
// The bar-schedule entries of a group: its stretches' bars and ties as the
// measurement lists them.
std::vector<entrada_barra_t> dibcpu_entradas_grupo(obra_t *obra, const pildib_grupo_t &grupo);
// The steel quantity table drawing nombre of the entries (nombre_tabla its
// first title line, the kinds drawn its second), and the profile table
// drawing nombre of a list; CIERTO when written, with its path and outline
// (freed by the caller); a file that cannot be made is said with "#1574#".
BOOL dibcpu_fichero_tabla_acero(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombre,
                                const char *nombre_tabla, BOOL pilares, BOOL pantallas,
                                const std::vector<entrada_barra_t> &entradas, std::string *ruta,
                                vplan_contorno_t *contorno);
BOOL dibcpu_fichero_tabla_perfiles(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombre,
                                   BOOL conformado, const dibcpu_lista_perfiles_t *lista, opcDib_t *opc,
                                   std::string *ruta, vplan_contorno_t *contorno);
// Slot 8: the detail sheets of plan numPlano (datosPlano a desp_pil_t) into
// the composition list; 1 when the plan was handled.
int16_t pil_despiece_de_pilares(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numPlano,
                                FILE *ficheroLista, int32_t periferico, void *datosPlano, const void *cajetin,
                                const void *datosDetalles, void *tablas, void *registroTablas, int16_t *indiceTabla,
                                int16_t *tablaPorPlanta, int16_t con_cuadro, int16_t uno, int16_t modo,
                                array_t *nombreFPLs);
