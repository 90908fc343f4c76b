// dibcpupan.h - the shear walls of the column details and the column
// schedule: a wall floor's section (its plan contour, its vertical bars and
// its stirrups as the wall design lays them out), the labels of its faces,
// its bar legend, and the recording of its bars and stirrups in the
// detail's bar list.
//
// The layout is the wall design's own (dibcpant_posiciones: the vertical
// bars along every leg face, the horizontal bars that run along each face,
// the ties across the legs), in the wall type's plan turned by the used
// wall's rotation, metres; a drawing scales it by the options' E.  The
// horizontal face bars are stirrups of position 0 (left face) or 1 (right
// face), the ties position 2 (transverse).
//
// Bar list: every vertical bar a straight bar (one piece, its lap), every
// stirrup a generic stirrup (BARRA_GENERICA: its sides, its spacing set,
// the pieces (multiplicity, count of its zone record)).  The zone record of
// each stirrup set (diameter and spacing) counts the stirrups over the
// floor's height with the column options' head and foot zones, as for the
// ties of a column.
//
// Layers (opcDib_t.capa): 0 the contour, 1 the stirrups and their labels,
// 2 the bars, 3 the dimension lines, 4 the dimension texts, 5 the face
// labels and the bar legend.  The stirrups' legend
// is the detail drawing's (one for all its stretches, under the names).
//
// Departures, each for a plain fault:
//   - the lap of a wall bar was recomputed at drawing time from the lap
//     table alone; the wall design stores no lap, so it is taken with the
//     very call and arguments of the column design's basic lap (the job's
//     column bar steel, the floor's column and wall concrete, the job's
//     seismic switch), never a second formula (dibcpu_solape_pantalla);
//   - every precondition on the wall's result was an assertion (a result
//     present, a vertex kind, a stirrup's position, its entry in the list, a
//     face bar to take the label's number from): a wall floor without a
//     designed result is left out of the drawing and of the quantities with
//     one warning naming the wall and the floor; a vertex without a bar of
//     its face diameter gets no label; a stirrup of a position other than
//     the three is drawn without offset; a bar or stirrup of a diameter past
//     the series is left out;
//   - labels were written into fixed buffers: they are bounded by their own
//     sizes and cut when longer.
//
// The section's dimensions: every contour edge its dimension line outside
// it (slots 3 and 4, the edge's length in centimetres), the face label
// beyond it at the edge's middle.
//
// Not built yet: the stirrup layers of the offset rule (the layout has one
// layer of stirrups: layer 1 for all).
#pragma once

#include <cstdint>

#include "dibcpant.h"
#include "dibcpu.h"
#include "dibsecc.h"
#include "lstmedpl.h"

#define DIBCPU_DESPLAZ_ESTRIBO 0.0004   // stirrup offset of a layer (drawing units)
#define DIBCPU_GUIA_ESTRIBO 0.002       // leader of a stirrup label (drawing units)
#define DIBCPU_CAPA_ESTRIBOS 1          // the layout's one layer of stirrups

// The wall of stretch t of a wall group: the used wall, its wall floor
// index, its job floor, its bottom and top levels and whether it is the
// wall's top floor.  FALSO for a column group or a stretch out of range.
typedef struct {
    uint16_t pantalla, planta_pantalla, planta_obra;
    double z_abajo, z_arriba;
    BOOL ultimo;
} dibcpu_tramo_pantalla_t;
BOOL dibcpu_tramo_pantalla(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, dibcpu_tramo_pantalla_t *tp);

// The lap (m, whole centimetres) of a wall's vertical bar of diameter
// indDiam (column bar series) at job floor planta.
double dibcpu_solape_pantalla(const obra_t *obra, uint16_t planta, uint16_t indDiam);

// The zone table of a wall floor's stirrup sets (sorted by diameter and
// spacing, a mem_ array of *num records, NULL when none) over height H
// under a slab of depth canto.
void dibcpu_zonas_pantalla(const obra_t *obra, const posBarras_t *pb, double H, double canto, uint16_t *num,
                           ind_diam_sep_t **tabla);

// Whether a wall stirrup equals a generic entry of the list: same diameter,
// as many sides, every side within 0.0001 m (and of its direction change).
BOOL dibcpu_estribo_igual_barra(const estribo_pant_t *estribo, const barra_lista_t *barra);
// Records one wall stirrup in the list for n_eq equal walls with the zone
// table of its floor; the index of its entry, -1 when it is not recordable
// (no side, no zone record of its diameter and spacing, a diameter past the
// series).
int dibcpu_anyade_estribo_pantalla(int n_eq, const estribo_pant_t *estribo, const obra_t *obra,
                                   lista_barras_t *lista, uint16_t numDiamsDif, const ind_diam_sep_t *indDiamSep);

// Records the vertical bars (con_barras) and the stirrups (con_estribos) of
// stretch t of a wall group; FALSO when the stretch has no designed floor.
BOOL dibcpu_barras_pantalla(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, BOOL con_barras,
                            BOOL con_estribos, lista_barras_t *lista);

// The plan extent (m, unscaled) of a wall stretch's contours; FALSO when it
// has none.
BOOL dibcpu_extension_pantalla(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, double *xmin,
                               double *ymin, double *xmax, double *ymax);

// The section of wall stretch t centred on the channel's origin (the
// contour's extent centred): the contour, the bars, the stirrups; with
// contar the stirrups' labels, the face labels and the legend of the bars,
// the bars and stirrups recorded in lista first (NULL: nothing recorded, nothing labelled).  *abajo: the lowest
// level its texts reach (drawing units).  FALSO when the stretch has no
// designed floor (nothing drawn).
BOOL dibcpu_dibuja_pantalla(vplan_salida_t *salida, const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                            const opcDib_t *opc, lista_barras_t *lista, BOOL contar, double *abajo);

// The label of the face edge that starts at a vertex of kind tipo (of leg
// lado): "[n]" or "n" for the position of the first straight entry of the
// face's diameter and the face's spacing; FALSO (texto empty) for a border
// vertex or a face without such an entry.
BOOL dibcpu_rotulo_vertice(const obra_t *obra, uint16_t pantalla, uint16_t planta, uint16_t lado, int32_t tipo,
                           const lista_barras_t *lista, const opcDib_t *opc, char *texto, uint16_t tam);
