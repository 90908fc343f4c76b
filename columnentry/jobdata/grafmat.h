// grafmat.h - the stress-strain laws of a job's materials, drawn in a
// dialog item.
//
// Small diagrams on a world window mapped onto a pixel rectangle of the
// current drawing window (x across, y up; the two axes scaled each to its
// own range): the design stress block of a concrete over a section depth
// 2h for the strains at its top (x = 0) and bottom (x = 2h), the stress of
// a reinforcing steel for strains varying along 2h, and a section's strain
// profile.  Strains are positive in compression; stresses are worked in
// kp/cm2 (the materials record's unit) and labelled in the user's stress
// unit (value × 10, t/m2, converted).  Colours: 1 the axis, 4 the curve, 7
// the dashed guides.  Every operation leaves the ink colour it found and
// line type 0.
//
// The dialog graphs: a concrete under limit states is the block of a depth
// of 0.6 from strain 0 at the top to the code's ultimate strain at the
// bottom (0.0035, or 0.003 for codes 6 and 7), bending where the strain is
// 0.002; under allowable stresses a straight line to fck/γc (times the
// column reduction for columns).  A steel runs from the code's steel limit
// to the concrete's ultimate strain (limit states) or between ±fyd/Es.
//
// The salida arguments name the output the caller draws on; the diagrams
// draw on the current window (the dialog's).
//
// Mended: the strain profile's labels are strains in thousandths ("%.3f"
// of the strain × 1000); taking them through the stress unit's conversion,
// as the value labels of the stresses are, would print strains as
// stresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "plat_base.h"
#include "dialogos.h"

struct vplan_salida_t;

void grafmat_grafica_hormigon(struct vplan_salida_t *salida, const rect16_t *rect, uint16_t indHorm, BOOL pilares,
                              int16_t altoTexto);
void grafmat_grafica_acero(struct vplan_salida_t *salida, const rect16_t *rect, uint16_t indHorm, uint16_t indAcero,
                           int16_t altoTexto);
void grafmat_diagrama_hormigon(struct vplan_salida_t *salida, const rect16_t *rect, double h, double e1, double e2,
                               uint16_t indHorm, BOOL pilares, int16_t altoTexto);
void grafmat_diagrama_acero(struct vplan_salida_t *salida, const rect16_t *rect, double h, double ea, double eb,
                            uint16_t indHorm, uint16_t indAcero, int16_t altoTexto);
void grafmat_diagrama_deformaciones(struct vplan_salida_t *salida, const rect16_t *rect, double h, double e1,
                                    double e2, int16_t altoTexto);

// The concrete block's stress (kp/cm2) at depth y of 2h, as drawn.
double grafmat_tension_hormigon(double h, double e1, double e2, uint16_t indHorm, BOOL pilares, double y);
// The steel's stress (kp/cm2) at a strain, as drawn.
double grafmat_tension_acero(uint16_t indHorm, uint16_t indAcero, double deformacion);

// --- tests ---
// The world points of the last curve drawn (colour 4), in order, and the
// pixel of a world point on the last window set.
const std::vector<std::pair<double, double>> &grafmat_ultima_curva(void);
void grafmat_a_pixel(double x, double y, int16_t *px, int16_t *py);
// The value labels of the last diagram, as written.
const std::vector<std::string> &grafmat_ultimas_etiquetas(void);
