// dxffpl.h - a DXF drawing turned into a plot file, in two passes.  The
// first (dxffpl_analiza) reads the header, the line-type and layer tables
// and the blocks, measures the entities through the drawing sink and gives
// the colours used with their pens, the drawing's size and, on request, a
// description (the texts of one layer, from the top down) and a scale
// written in it ("ESCALA 1:n").  The caller decides the pens, opens the plot
// file, sets the scale, defines the layers (dxffpl_define_capas) and runs the
// second pass (dxffpl_lee_entidades), which draws every entity through the
// sink.  dxffpl_libera ends an import; dxffpl_convierte does all of it.
//
// Entities: LINE, CIRCLE, ARC, SOLID, LWPOLYLINE, POLYLINE with its VERTEX
// and SEQEND, TEXT (with the %%c, %%d, %%p and %%% sequences) and INSERT;
// every other entity is skipped.  Points are taken in two dimensions.
// Inside an inserted block a point loses the block's base point, is scaled
// by the insertion's factors and turned by its rotation; the insertion point
// is the sink's running offset.
//
// Errors (besides those of dxflee.h and dxftablas.h): 5 the drawing has no
// extents ("#133#"); 7 a block file that cannot be made or opened; 8 the
// pens were not chosen (dxffpl_convierte).
//
// Departures on purpose:
// - A block that inserts itself, directly or through other blocks, recursed
//   without end: such an insertion is skipped with one warning naming the
//   block, and so is an insertion nested deeper than 16 blocks.
// - A block file that cannot be opened stopped the program: the import stops
//   with a message (error 7), no plot file left.
// - A TEXT without its insertion point (an assertion, then drawn at
//   DBL_MAX): skipped.  An aligned or fitted TEXT without its alignment
//   point takes its insertion point; a length that comes out not positive
//   is the text's own length in the plot font.
// - An ARC without one of its angles (an assertion): not drawn.
// - An LWPOLYLINE with more x than y values or the other way (an
//   assertion): the points that have both.
// - A SOLID without its fourth corner (the corner at the origin): a
//   triangle, its fourth corner the third, as DXF writes triangles.
// - A line after a VERTEX that is neither VERTEX nor SEQEND (an internal
//   error): the polyline ends there and that entity is read as any other.
// - A negative or non-finite "ESCALA 1:" value had no defined behaviour: it
//   is ignored.
// - A table of colours handed back that is not the module's own (an
//   assertion): reported, FALSO.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dxflee.h"
#include "plat_base.h"

struct vplan_salida_t;

#define DXFFPL_MAX_ANIDADOS 16

// The first pass over a DXF file open "rb".  Give the name for the messages
// first with dxffpl_inicia_lectura (else they name none).  colores and
// numColores get the colour table sorted by colour (the module's); ancho and
// alto the drawing's size in its units; descripcion goes in with the name of
// the layer whose texts describe the drawing (NULL: none) and comes out with
// the description (cad_libera) or NULL; escala the scale found or 0.  Each
// pointer may be NULL.  The error code, 0 when read.
int16_t dxffpl_analiza(struct vplan_salida_t *salida, FILE *fichero, dxffpl_color_t **colores,
                       uint16_t *numColores, double *ancho, double *alto, char **descripcion, int32_t *escala);
// The ENTITIES section: with buscar from the current position on to that
// section; medir 1 measures only (the file's position kept), 0 draws.
int16_t dxffpl_lee_entidades(struct vplan_salida_t *salida, FILE *fichero, BOOL medir, BOOL buscar);
// Every layer on the channel: its position, name, the pen of its colour.
void dxffpl_define_capas(struct vplan_salida_t *salida);
// The colour table handed back is the module's, of the same length.
BOOL dxffpl_comprueba_colores(const dxffpl_color_t *colorPlum, int32_t ncolores);
// The tables, the colours, the block files and their folder freed.
void dxffpl_libera(void);

// The attributes of an entity of that layer (its position), colour and line
// type (254 each when the entity gives none).
void dxffpl_pon_atributos(struct vplan_salida_t *salida, int32_t capa, int16_t color, int16_t tipoLinea);
// A point read inside a block to the insertion's frame (identity at top level).
void dxffpl_transforma(double *x, double *y);
// A TEXT value decoded: ANSI to OEM when it holds such characters, then
// %%c (237), %%d (248), %%p (241), %%% ('%'); another %%x gives nothing.
// destino holds at least strlen(origen) + 1 bytes.
void dxffpl_decodifica_texto(const char *origen, char *destino);
// The channel's justification code of a TEXT's H and V.
BYTE dxffpl_justificacion(int16_t h, int16_t v);

// How the pens of the colours are chosen: change the pens of the table and
// answer CIERTO, or FALSO to give the import up.
typedef BOOL (*dxffpl_elige_plumas_t)(dxffpl_color_t *colores, uint16_t numColores);

// A DXF file (a path of the suite's tree) to the plot file
// /usr/VELK/PLANOS/[dir/]obra/nombre.FPL: with ancho and alto above 0
// fitted into that box (both come out as the fitted size), else at
// factor plot units a drawing unit.  elige chooses the pens (NULL: every
// colour pen 1); descripcion and escala as dxffpl_analiza.  The error code,
// 0 when converted; on an error no plot file is left ("#740#" when nothing
// was drawn, error 9).
int16_t dxffpl_convierte(const char *rutaDxf, const char *dir, const char *obra, const char *nombre, double factor,
                         double *ancho, double *alto, dxffpl_elige_plumas_t elige, char **descripcion,
                         int32_t *escala);
