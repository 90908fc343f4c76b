// darivuvu.h - the block library's drawings converted into details: one DXF
// drawing into one plot file at the scale written in it ("ESCALA 1:n"), or
// the one its base name has in the scales list, or 50; its description from
// the texts of layer "0-VELK3"; pens fixed by colour (0 to 2 pen 1, 3 and 4
// pen 2, 5 and 6 pen 3, 7 pen 4, any other pen 1).  The drawing's units are
// metres: the plot factor is 1 / scale.
//
// The scales list /DARIVUVU/ESCALAS.LST: a line with the count of directory
// descriptions (blanks, tabs and commas before it, a comment after it), that
// many pairs of lines (a directory's name, its description), a line with the
// count of scales, that many lines of a scale, separators and a DXF base
// name.
//
// Departures on purpose:
// - The counts of the scales list were allocated as read, and a scale of 0 was
//   an assertion: a count the file does not hold (fewer lines than it says, a
//   count that is not a number) refuses the list with a message naming the
//   file and the line, both lists left empty; a scale line of 0 or one that is
//   not a number is ignored.
// - A drawing whose name is not a detail's base name of at most 8 characters
//   (its target would be cut onto another's) is skipped with a progress
//   line; a directory that cannot be created (an assertion) skips its
//   drawings with a progress line.
// - The description record was formatted by cutting and an assertion on its
//   length: it is written padded or cut to 50 characters, the last three
//   "..." when cut.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define BLOC_CAPA_DESCRIPCION "0-VELK3"
#define BLOC_ESCALA_DEFECTO 50

typedef struct bloc_descripcion_t {
    char *directorio;    // owned
    char *descripcion;   // owned
} bloc_descripcion_t;

typedef struct bloc_escala_t {
    int16_t escala;   // above 0
    char *fichero;    // a DXF base name, owned
} bloc_escala_t;

typedef struct bloc_escalas_t {
    int32_t numDirs;
    bloc_descripcion_t *descrDir;
    int32_t numEscalas;
    bloc_escala_t *escDxf;
} bloc_escalas_t;

// Reads the scales list (a path of the suite's tree); FALSO with both lists
// empty when the file is missing or refused (said, naming the line).
BOOL bloc_lee_escalas(const char *ruta, bloc_escalas_t *lista);
void bloc_libera_escalas(bloc_escalas_t *lista);
// The pen of a colour of the block library.
BYTE bloc_pluma_color(int16_t color);
// The scale of a drawing written without one: its base name's in the list
// (case not counted), else 50.
int32_t bloc_escala_lista(const char *dxf, int32_t numEscalas, const bloc_escala_t *escDxf);
// The whole block library /DARIVUVU into the detail library's DARIVUVU: the
// directories chosen by the user, each drawing into its detail, the new
// directories described from the scales list; the user may stop the run by
// closing its progress window (the files converted stay).
void bloc_importa_biblioteca(void);
// One drawing (dxf) into one plot file (fpl), both paths of the suite's tree;
// the import's error code, 0 when converted (no plot file left otherwise).
int16_t bloc_convierte_dxf(const char *dxf, const char *fpl, int32_t numEscalas, const bloc_escala_t *escDxf);
