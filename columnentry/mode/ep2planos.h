// ep2planos.h - the floor-plan hook the column-entry mode hands to the
// plans environment: the contours of the setting-out file, or a fixed
// sample, drawn into the plan file and handed back with three sample
// measurement bars.
//
// The setting-out file /usr/VELK/TEMPORAL/REPLANT.TMP holds two contour
// sets, each: the number of contours (the rest of its line skipped); per
// contour the number of vertices and "CONTORNO" or "HUECO"; per vertex x,
// y, an integer and the vertex kind, the rest of the line: "viga",
// "ESQ_pilar" or "CARA_pilar".  Values are separated by blanks, tabs or
// commas; ';' starts a comment to the end of the line.  Without the file
// the first set is the built-in sample (four contours) and the second is
// empty.  The plan file (its path from the construction drawings' service,
// ep_servicios_t.nombre_fichero_fpl) gets layer 0 "TCPUMAIN" (pen 2, colour
// 7) and every contour of the first set closed, at the scale divisor; with
// no first set asked for, the rectangle (0.1, 0.1)-(0.15, 0.15).
//
// Faults mended:
//   - a setting-out file shorter than its counts ended the program, and an
//     unknown vertex word was an internal error; here a file shorter than
//     its counts, an unknown contour or vertex word, a value that is not a
//     number or a count the rest of the file cannot hold is reported (text
//     2572, naming the file and line) and no contour of either set is
//     taken; nothing is read past the end;
//   - a measurement count without its array (or the reverse) was only an
//     assertion report: nothing is written through the missing pointer;
//   - without the construction drawings' path service nothing is drawn
//     (said "not available"); the contour sets are still handed back.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;

#define EP_FICHERO_REPLANTEO "/usr/VELK/TEMPORAL/REPLANT.TMP"
#define EP_MSG_REPLANTEO_MAL 2572

#define EP_VERTICE_VIGA 0
#define EP_VERTICE_ESQ_PILAR 1
#define EP_VERTICE_CARA_PILAR 2

typedef struct {
    double x, y;       // metres
    int32_t tipo;      // EP_VERTICE_*
    int32_t valor;     // read with the vertex, handed over unused
    int32_t reservado; // 0
} ep_vertice_t;

typedef struct {
    int32_t numVertices;
    ep_vertice_t *vertice;
    int16_t tipo;      // 1 outer contour ("CONTORNO"), 0 hole ("HUECO")
} ep_contorno_t;

typedef struct {
    int32_t numContornos;
    ep_contorno_t *contorno;
} ep_contornos_t;

typedef struct {
    int16_t valor[7];
} ep_medicion_t;

// The floor-plan hook.  numMediciones and mediciones come together or not
// at all; each contour set given is filled (freed with ep_libera_contornos).
// CIERTO when the sets could be taken (no damaged setting-out file).
BOOL ep_plano_grupo(const char *nombre, const struct obra_t *obra, double divEscala, int32_t *numMediciones,
                    ep_medicion_t **mediciones, ep_contornos_t *contornos1, ep_contornos_t *contornos2);
void ep_libera_contornos(ep_contornos_t *contornos);
void ep_libera_mediciones(ep_medicion_t *mediciones);
// Reads the two sets of an open setting-out file; FALSO (both sets empty,
// the fault said) for a damaged one.  ruta names it in the message.
BOOL ep_lee_replanteo(FILE *f, const char *ruta, ep_contornos_t *c1, ep_contornos_t *c2);
