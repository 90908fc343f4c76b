// dxfl.h - the DXF reader: a DXF drawing converted into a template drawing.
//
// dxf_a_plantilla reads a DXF file (ASCII, release 12, and later releases
// read tolerantly) once, front to back, and appends one drawing block to the
// open template set (dxcfich.h gives its layout):
//
//     extents (4 doubles) | ncapas | visible | ncapas x 102-byte layer entry
//     | records of layer 0 'f' | records of layer 1 'f' | ... | 'F'
//
// Sections are taken as they come: HEADER and CLASSES, OBJECTS and any other
// section are passed over; TABLES gives line types and layers, BLOCKS the
// block definitions, ENTITIES the geometry.  Handle, owner and subclass
// groups of later releases are passed over wherever they stand, so a release
// 12 file and its later form give the same templates.  "EOF" must end the
// file.
//
// Between entities the reader keeps the line-type table (40), the layer
// store (name and byte count per layer; it moves to a file of fixed-size
// records when memory runs out), the block table, and two private temporary
// files: the layer-run file (the ENTITIES records with their layer index, in
// file order, sorted by layer into the set at the end) and the block file
// (every block's records, one range per block).  Temporary files have no
// name, so two programs converting at once never meet, and nothing is left
// behind when a conversion stops.
//
// Insertions compose the full transformation of every level (scale,
// rotation, translation, mirror): radii stay positive, mirrored arcs run
// the other way, a full circle stays full.  A block that inserts itself,
// directly or through others, fails the conversion with "#1339#".
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct progreso_t;

// --- conversion ---
// Appends the drawing of the DXF file ruta (a path of the suite's drive) at
// the end of the set file juego; CIERTO on success.  On failure the set's
// caller cuts the file back.  progreso may be NULL.
BOOL dxf_a_plantilla(struct progreso_t *progreso, const char *ruta, FILE *juego);

// --- pieces, for the template modules and tests ---
uint16_t dxf_patron_linea(int n, const double *elementos, double largo);
void dxf_convierte_texto(char *destino, size_t largo, const char *origen);
// Arc of a polyline segment with bulge b from (x1, y1) to (x2, y2).
void dxf_arco_de_combadura(double x1, double y1, double x2, double y2, double b,
                           double *cx, double *cy, double *r, double *a1, double *a2);
// dxf_transforma_punto: scale about the origin, turn by angulo degrees, move.
void dxf_transforma_punto(double *x, double *y, double dx, double dy, double escx, double escy,
                          double angulo);
void dxf_gira_punto(double *x, double *y, double cx, double cy, double angulo);
