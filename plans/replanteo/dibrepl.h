// dibrepl.h - the setting-out overlay drawn over a floor plan's plot file:
// the group's used setting-out lines with their names in bubbles and the
// two dimension chains between them, the positions of contour and hole
// vertices and the hole sizes (contornosrep.h), the column dimensions
// (through the caller's callback), the floor's dimension lines as chains
// and the positions of beam faces.  The floor plan on screen draws the
// lines and chains alone (replant_dibuja_lineas).
//
// Used lines (per direction, ascending, [lo, hi] the drawing's extents in
// drawing units, c = posicion / escala): a line already used stays used; a
// line with lo <= c <= hi is used; one beyond hi when it is the first line
// or the previous lies below hi and c - hi <= hi - (previous c); one below
// lo when it is the last or the next lies above lo and lo - c <= (next c) -
// lo; each used line widens [lo, hi].  The horizontal lines' chain runs at
// x = x0 - prolongacion left of the drawing, the vertical lines' at
// y = y1 + prolongacion above it; lines run past the drawing by prolongacion
// at the plain end and by prolongacion + prolongacionNombre at the named
// end (left, top), where the name sits in a bubble.
//
// Debug file /usr/VELK/TEMPORAL/REPLANT.TMP (with ENPRUEBA set and both
// lists given): the contour list, then the dimension-line list, each "%d;\t
// num contornos", per polygon "%d, CONTORNO" or "%d, HUECO", per vertex
// "%-7g, %-7g, %2d, %s" (x, y, the column, -1 on a beam; "viga",
// "ESQ_pilar", "CARA_pilar").
//
// Departures on purpose:
// - The floor plan's plot file was reopened to append the overlay whatever
//   it held: a file that does not end in its trailer (a floor plan that
//   failed half way) would have been appended to past garbage.  The file's
//   end is checked first; one that is missing or does not end so is left
//   as it is and the overlay is refused for that plan (said naming the
//   file, FALSO).
// - A flag set without its list or callback (an assertion, then used) skips
//   that step, said; a dimension-line list given with its flag off is
//   ignored.
// - Beam faces that are not parallel are said (once a call) and dimensioned
//   as if parallel, as before; a vertex kind outside 0..2 in the debug file
//   is written "viga" after the internal error.
#pragma once

#include <cstdint>

#include "lineasrep.h"
#include "plat_base.h"

struct vplan_salida_t;
struct obra_t;
struct Plg2D_t;

// The extents of the drawing, integers of 0.0001 of a drawing unit.
typedef struct replant_limites_t {
    int32_t xmin, xmax, ymin, ymax;
} replant_limites_t;

// The application's column dimensions: the channel, its text argument, the
// job, the floor, the plan entry's punto_fijo_pilares and pos_pilares, a
// pass-through value, dim_pilares, pos_contornos, pos_huecos, the scale
// divisor, the group's lines, the options, the contour list and a second
// pass-through value.
typedef void (*pil_anade_cotas_de_pilares_t)(struct vplan_salida_t *salida, const char *texto, struct obra_t *obra,
                                             int16_t planta, int16_t punto_fijo_pilares, int16_t pos_pilares,
                                             void *paso, int16_t dim_pilares, int16_t pos_contornos,
                                             int16_t pos_huecos, int32_t escala, lineasReplanteo_t *lineasGrupo,
                                             opcCota_t *opc, listaContornos_t *listaContornos, void *paso2);

// Marks the used lines of one direction (see the head) and widens [lo, hi];
// the number of used lines.
uint32_t replant_marca_usadas(uint32_t num, lineaReplanteo_t *lineas, double *lo, double *hi, int32_t escala);

// The used lines, their names and the two chains (see the head); the chains
// are built into polCotasH and polCotasV (empty polygons of the caller) and
// left there for the later steps.
void replant_dibuja_lineas(struct vplan_salida_t *salida, lineasReplanteo_t *lineasGrupo,
                           const replant_limites_t *limites, opcCota_t *opc, int32_t escala,
                           struct Plg2D_t *polCotasH, struct Plg2D_t *polCotasV);

// The positions of the beams' faces to the nearest used lines.
void replant_acota_vigas(struct vplan_salida_t *salida, const listaVigas_t *listaVigas, int32_t escala,
                         const lineasReplanteo_t *lineasGrupo, opcCota_t *opc);

// The debug file (see the head); FALSO when it could not be written.
BOOL replant_graba_depuracion(const listaContornos_t *listaContornos, const listaContornos_t *listaAcotar);

// The overlay of one floor over fichero, the plot file that already holds
// the floor plan; the flags are the plan entry's (replanteo_t), escala its
// scale divisor; texto, obra, planta, paso and paso2 only go to the column
// callback.  FALSO when the file was refused (see the head).
BOOL replant_dibuja_replanteo(const char *fichero, const char *texto, struct obra_t *obra, int16_t planta,
                              const replant_limites_t *limites, int16_t punto_fijo_pilares, int16_t pos_pilares,
                              void *paso, int16_t dim_pilares, int16_t contornos, int16_t pos_contornos,
                              int16_t pos_huecos, int16_t dim_huecos, int16_t lineas_acotacion, int16_t filos_vigas,
                              int32_t escala, lineasReplanteo_t *lineasGrupo, opcCota_t *opc,
                              listaContornos_t *listaContornos, listaContornos_t *listaAcotar,
                              listaVigas_t *listaVigas, void *paso2,
                              pil_anade_cotas_de_pilares_t pil_anade_cotas_de_pilares);
