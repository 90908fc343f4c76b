// velopres.h - the velocity and pressure graphs along a duct path: the
// value axis of a graph and the record helper the column module calls.
//
// Value axis: n divisions over maximo - minimo; the labels carry 1
// decimal (scale 10), 2 when the range is at most 1, 3 at most 0.1, 4 at
// most 0.01, and the step is the range over n rounded up at that scale:
// (trunc(range / n x m) + 1) / m.
//
// Dialog 4701 (velopres_dialogo): item 0 accepts (another pick follows),
// items 1 and 2 the velocity and the loss graph, item 3 ends.  Each graph
// (velopres_dibuja_grafica) is framed; the plot spans the item less 14
// character widths across and 4 heights down, from x0 = left + 9 cw and
// y0 = bottom - 2.5 ch; the axes in colour 7, n = (height - ch/2) / (2 ch)
// value divisions labelled "%7.*f" with grid lines in colour 4, a tick at
// each section's end and its length "%5.2f" under sections wider than
// 5 cw, "(m)" after the last.  Series in colour 1, every line drawn twice
// (one pixel up when more horizontal than vertical, else one left):
// velocities flat along each section, losses from perdidas_origen to
// perdidas_tramo with the step up to perdidas_extremo at its end.
//
// Not built: the graphs are drawn with the dialog's pixel primitives, not
// through a screen output channel.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define VELOPRES_DIALOGO 4701

// The four doubles of a record, in field order, set to a, d, b and c.
void velopres_inic_registro(double registro[4], double a, double b, double c, double d);
void velopres_escala(double maximo, double minimo, int divisiones, int *decimales, double *paso);

// 1 accepted, 0 cancelled.
int16_t velopres_dialogo(uint16_t ntramos, const double *longitudes, const double *velocidades,
                         const double *perdidas_origen, const double *perdidas_tramo, const double *perdidas_extremo);
void velopres_dibuja_grafica(qdlog d, qitem it);

// The layout of the graph drawn last (tests): pixel origin, pixels a metre
// along the path and a value unit, the value at the origin, the divisions
// and the decimals of their labels.
typedef struct {
    int16_t x0, y0;
    double px_metro, px_valor, minimo;
    int divisiones, decimales;
    double paso;
} velopres_ejes_t;
const velopres_ejes_t *velopres_ultimos_ejes(void);

// Tests: an event function given to the dialog as it opens.
void velopres_pon_observador(dlg_func_t func);
