// dibsrot.h - the labels and the bar legend of a column section: leaders
// from the bars of a face (and the corners where they share the face's
// entry) to one label a bar group, and under the section one legend line a
// longitudinal entry of the bar list (count, diameter, position, length); a
// steel piece gets its profile's name under it.  Everything on layer slot 5
// of the options, around the section's origin (see dibsecc.h for the
// corners and the corner-relative point).
//
// Which faces get a label (X, Y: the face's bars are there and differ from
// the corners' diameter):
//   0  neither differs              nothing (the legend names the bars)
//   1  both, X and Y differ         corners, X faces, Y faces
//   2  only Y                       X faces with the corners, Y faces
//   3  only X                       Y faces with the corners, X faces
//   4  both, X and Y share one      corners, X faces, Y faces
//
// Departures, each for a plain fault:
//   - an entry absent, out of the list or not accounting for the bars it
//     labels, a label kind other than the two and a circular legend of more
//     lines than its bars and starters were assertions: here that label is
//     left out (the legend still names the bars);
//   - labels went into 9-character buffers: here a label is cut at its
//     buffer and the cut reported, never written past it.
#pragma once

#include <cstdint>

#include "dibsecc.h"

#define TROT_NUMERO 1              // labels give the position number
#define TROT_DIAMETRO 2            // labels give the diameter's name
#define DIBSROT_SIN_ENTRADA 0xFFFF // no entry of that group

int dibcpu_tipo_rotulo(const opcDib_t *opc);
// The pattern of the table above for a rectangular result.
int dibcpu_patron_diametros(const armado_rect_t *rr);
// The justification of a label at the end of a leader of direction (a, b);
// enmarcado: the framed codes.
BYTE dibcpu_justificacion_rotulo(double a, double b, BOOL enmarcado);
// The text of a label (TROT_NUMERO: the position number; TROT_DIAMETRO: the
// diameter's name) into texto of tam bytes, cut and reported when longer.
void dibcpu_texto_rotulo(char *texto, uint16_t tam, int tipo, uint16_t posicion, const char *nombre_diametro);
// The middle abscissa and the lowest ordinate (drawing units) of a
// rectangular section, with the dimensions' extents when con_cotas.
void dibcpu_extension_seccion(const struct descpiez_t *pieza, const opcDib_t *opc, BOOL con_cotas, double coseno,
                              double seno, double *x_medio, double *y_minimo);
// One legend line a longitudinal entry of the list from (x, y) down; the
// number of lines.  piezas_pieza: when the list holds the bars of several
// pieces, the pieces of each entry that belong to this one (entries without
// any are not listed); NULL: the entries' own counts.
int dibcpu_leyenda_barras(vplan_salida_t *salida, const lista_barras_t *lista, double x, double y,
                          const opcDib_t *opc, const obra_t *obra, const uint32_t *piezas_pieza);
// The label kind of the tie legend: position numbers when the bar table is
// drawn; else the diameter when contar is FALSO or the list holds at most
// one tie entry, position numbers when it holds more.
int dibcpu_tipo_rotulo_barras(const lista_barras_t *lista, const opcDib_t *opc, BOOL contar);
// The tie legend: one line a tie entry and pair ("<veces>x" when more than
// one, the count, the diameter, the position when tipo is TROT_NUMERO, the
// length with the options' switch, the spacing when con_separacion) from
// (x, y) down; the number of lines.
int dibcpu_rotulos_estribos(vplan_salida_t *salida, const lista_barras_t *lista, double x, double y,
                            const opcDib_t *opc, const obra_t *obra, BOOL con_separacion, double separacion,
                            int tipo);

// The labels and the legend of one piece: iEsq, iX, iY the corner, X-face
// and Y-face entries the piece's bars went into (DIBSROT_SIN_ENTRADA when
// absent), con_cotas whether the section was dimensioned, piezas_pieza as
// for the legend.  The number of legend lines.
int dibcpu_rotula_seccion(vplan_salida_t *salida, const struct descpiez_t *pieza, const tramo_result_t *pm,
                          const opcDib_t *opc, const obra_t *obra, double coseno, double seno,
                          const lista_barras_t *lista, uint16_t iEsq, uint16_t iX, uint16_t iY, BOOL con_cotas,
                          const uint32_t *piezas_pieza);
