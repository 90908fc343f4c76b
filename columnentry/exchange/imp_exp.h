// imp_exp.h - a job's geometry written to and read from an interchange text.
//
// The file is the interchange "BRALDEN Espacial", version 1 (intercam.h),
// with ten record types written in this order:
//
//   key               fields  records
//   OBRA                 6    one: title, groups, floors, columns,
//                             contours, setting-out lines
//   CIMENTACION          2    one: shown name, level
//   GRUPO                3    number, shown name, floors
//   PLANTA               3    number, shown name, height
//   PILAR               11    number, reference, x, y, two offsets, fixing
//                             kind 1..9, angle in degrees, gpi, gpf,
//                             "S" on the foundation / "N" supported
//   CONTORNO             7    number, name, closed, colour + 1, visible,
//                             visibility text, vertices
//   LINEA_REPLANTEO      6    number, name, visible, visibility text,
//                             "H" or "V", position
//   TRAMO_PILAR_RECT     4    column, floor of the job, width x, width y
//   TRAMO_PILAR_CIRC     3    column, floor of the job, diameter
//   VERTICE_CONTORNO     4    contour, vertex, x, y
//
// Numbered records may stand in any order; on reading each type's numbers
// are 1..n once each.  A visibility text holds numGrupos + 1 letters "S"
// or "N", the foundation's first.  The job keeps fixing kinds 0..8; the file
// holds them through the table
//
//   job   0 1 2 3 4 5 6 7 8
//   file  5 1 3 7 9 2 6 8 4
//
// The import reads and checks the whole file into a record of its own and
// only then changes the job: into a job without groups it brings groups and
// floors; into a job of the same groups and floors it adds the columns not
// there yet (by reference, then by point), every contour, and the lines on
// points free of lines.  Unnamed contours and lines take running names "C1",
// "L1", ... advanced for the whole run.
// Sections and vertices are indexed by their column and contour once
// (the same records, in the same order, as filtering for each one).
//
// Faults mended:
//   - A visibility text of another length or with other letters than "S"
//     and "N" was left unread and the record kept no flags; here the file
//     is refused at that record's line with message 1775.
//   - A group of 0 floors was taken and left the job with an empty group;
//     here the file is refused with 1750, as floors that do not add up.
//   - A column reference of blanks, or one a shear wall of the job
//     already has, reached the job's column insertion as an invalid
//     reference (a failed check); here blanks count as no reference and
//     the shear wall's reference gives way to the next free one.
//   - A column piece of the generic solid kind has no record type and was
//     written as a rectangle of widths read from a piece that has none (a
//     failed check and a section of 0 by 0); here such a job is refused
//     for export with 1753, as one with steel pieces.
//
// Not built yet: the column creation of the column option (columns are
// made here with the job's default column, the file's data and sections)
// and the help file of the base name IMP_EXP_AYUDA (the help row opens it
// and says so when it is missing).
#pragma once

#include "plat_base.h"

struct obra_t;
struct intercambio_t;

#define IMP_EXP_NOMBRE "BRALDEN Espacial"
#define IMP_EXP_VERSION 1
#define IMP_EXP_AYUDA "\\USR\\VELK\\BRALDEN\\INTERCAM"

// The mode's row: import, export or help; CIERTO when the job was changed.
BOOL imp_exp_opcion(struct obra_t *obra);
// The chosen path (cad_libera) or NULL.
char *imp_exp_elige_fichero(BOOL para_grabar);
// FALSO when a column has a steel or a generic solid piece on some floor.
BOOL imp_exp_exportable(const struct obra_t *obra);
void imp_exp_exporta(struct obra_t *obra, const char *fichero);
BOOL imp_exp_importa(struct obra_t *obra, const char *fichero);
// A new definition (intc_libera) with the ten record types, no records.
struct intercambio_t *imp_exp_definicion(void);
