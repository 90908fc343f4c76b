// velopres.h - the velocity and pressure graphs along a duct path: the
// value axis of a graph and the record helper the column module calls.
//
// Value axis: n divisions over maximo - minimo; the labels carry 1
// decimal (scale 10), 2 when the range is at most 1, 3 at most 0.1, 4 at
// most 0.01, and the step is the range over n rounded up at that scale:
// (trunc(range / n x m) + 1) / m.
//
// Not built: the graphs' dialog (4701) and their drawing.
#pragma once

// The four doubles of a record, in field order, set to a, d, b and c.
void velopres_inic_registro(double registro[4], double a, double b, double c, double d);
void velopres_escala(double maximo, double minimo, int divisiones, int *decimales, double *paso);
