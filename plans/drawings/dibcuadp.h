// dibcuadp.h - the column schedule of a floor range (slot 9 of the column
// sub-table): every distinct designed column of the range is one table
// column, every floor one row; each cell holds the sections of the
// column's pieces at that floor, the top row the references of the columns
// that share the table column, the right-hand column the floors' names.
//
// The groups are whole columns (columns only), built as the details build
// them, so two columns equal but for their ties stand in two table columns.
// The sections are drawn with bars twice as thick as they are (the bar
// exaggeration changes what is drawn, never a measured length); under the
// section of the floor where a piece ends go its tie zones (count,
// diameter, spacing and length of head, rest and foot, as the details and
// the measurement count them) and its stirrup block (its ties each apart,
// without the bars).
//
// Grid: rows from the bottom the floor below the range, the floors of the
// range, a top row for the references; columns from the left an edge
// column, one a group, the floors' names.  Each cell is a plot file of its
// own, "C<plan 2><row floor 2><column 3>" (20-1's name helper: a wider
// number is refused); a cell is centred in its column and row, an upper
// piece at a floor stacked on the lower one.  The composition list gets one
// family of one grid drawing (kind 2) of those cells, its corners flagged,
// each cell with the plan's detail drawings (all with the first cell, the
// ones marked for every drawing after), and with the plan's notes switch a
// notes drawing "CPILMT<plan 2>" (the schedule's title, the floor range
// when it is not the whole job, the floors' concrete, the steels of the
// kinds of column there and the scale).
//
// Departures, each for a plain fault:
//   - a drawing index, a floor or a piece count out of range, and the cell
//     sizes ("tamY != 0", the earlier sizes) were assertions; a group
//     without a piece at a floor (a column that starts above the range's
//     first floor) reached them: such a cell is empty, flagged 0, and the
//     schedule goes on;
//   - a range without columns was an assertion, and the plan's family was
//     then missing from the list the counting pass had counted: the family
//     is written empty;
//   - a cell's plot file that cannot be written ended the program: the
//     schedule is left out (its family written empty) with "#1574#" naming
//     the file, never a list entry for a missing file;
//   - the cell and notes names were built in static buffers that the next
//     call overwrote: they are new strings.
//   - the notes drawing goes once, with the top-left edge cell; every edge
//     and name cell carried it, and the composition adds a shared piece's
//     counts cell by cell, so the notes would be counted many times over.
//
// With the plan's base plates, the floor cell where a steel column stands
// on a dimensioned plate carries the column's anchorage drawing
// "ACP<plan 2><column 3>" (the details' anchorage drawing, at the plan's
// plate scale) as a second piece.
//
// With the plan's quantity summaries the range's tables go with the
// top-left edge cell, as the notes: the steel of its concrete columns by
// steel and diameter "CPMED<plan 2>" (the range's name and "#298#"), the
// profiles of its steel columns "CPCMED<plan 2>" (cold-formed) and
// "CPLMED<plan 2>" (rolled), each only when it has rows.
//
// The schedule draws on its plan kind's layers with its pens and text
// sizes (opcpil_cuadro: the kind's layer table with the user's changes and
// CUADPIL.PLT at the schedule's divisor).
//
// The stirrup block under a section carries its legend: with the plan's
// con_estribos under the block, else at half the legend's height; the
// block and the section each in a half of the piece's height with
// con_estribos, stacked tight without.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dibsecc.h"
#include "lstmedpl.h"

// The cell drawing's name of the row of floor planta and table column
// columna in plan numPlano, and the notes drawing's name: new strings
// (cad_libera), NULL for a number wider than its field.
char *dibcuadp_nombre_celda(int16_t numPlano, uint16_t planta, uint16_t columna);
char *dibcuadp_nombre_notas(int16_t numPlano);

// The pieces of group g at floor f: the first and their count (0: none).
uint16_t dibcuadp_tramos_en_planta(const pildib_grupo_t *grupo, uint16_t planta, uint16_t *primero);

// Slot 9: the column schedule of plan numPlano (datosPlano a
// pl_cuadro_pilares_t) into the composition list; 1 when the plan was
// handled (its family written, empty when there is nothing to draw).
int16_t pil_cuadro_de_pilares(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numPlano,
                              FILE *ficheroLista, int32_t periferico, void *datosPlano, const void *cajetin,
                              const void *datosDetalles, int16_t con_cuadro, int16_t modo);
