// dgcarcim.h - the label geometry of the foundation-load plans: which of
// the calculation's result files a job has, the displacements of the
// labels of the plan being drawn or edited, and the box of a label.
//
// A label of a foundation element (a column, by its index in the job's
// column array, or a used shear wall) has a kind: 0 its reference, 1 the
// table of its forces on the foundation, 2 its starter bars (columns only).
// DGCARCIM_NUM_ROTULOS (3) is accepted and ignored where the callers pass
// it.  Each element keeps, per foundation-load plan, one displacement pair
// (dx, dy) a kind; the plan being drawn installs copies of the pairs of its
// own plan here (dgcarcim_pon_despl_rotulos), three pairs an element in
// kind order, and takes them out again (NULL, NULL) when it is done.
//
// A pair places the label's anchor in the element's own axes: each
// coordinate clamped to [-1, 1] is the fraction of the section's extent on
// that side, the part beyond it metres (1.01: 0.01 m beyond the edge).  The
// box leans on the anchor: dx >= 1 to its right, dx <= -1 to its left,
// otherwise centred at dx = 0 and sliding with it; the same in y.  Boxes
// are axis-parallel in plan coordinates whatever the column's angle.
//
// The column drawing's options are a later module's: the label geometry
// takes from them only the two lengths of the section's dimension lines
// (dgcarcim_opc_dibujo_t).
#pragma once

#include <cstdint>

#include "obra.h"

#define ROTULO_REFERENCIA 0
#define ROTULO_CUADRO 1
#define ROTULO_ARRANQUES 2
#define DGCARCIM_NUM_ROTULOS 3

// The lengths of the column drawing's options that the margin of a section
// with dimension lines takes: the offset of the dimension lines from the
// section and the height of their texts (m of the plan).
typedef struct {
    double separacion_cotas;
    double altura_texto_cotas;
} dgcarcim_opc_dibujo_t;

// The result files of a calculated job in its temporary folder: column
// forces per hypothesis (EHP), shear-wall forces per hypothesis (EPG),
// worst-case sets of the columns (EPP), shear-wall results (DEP).
BOOL dgcarcim_hay_fichero_ehp(const char *obra);
BOOL dgcarcim_hay_fichero_epg(const char *obra);
BOOL dgcarcim_hay_fichero_epp(const char *obra);
BOOL dgcarcim_hay_fichero_dep(const char *obra);

// The module state of the plan being drawn or edited: the displacement
// copies (NULL for a kind with no element; both NULL clears them).  The job
// and whether the columns carry dimension lines are handed to each call.
void dgcarcim_pon_despl_rotulos(const double (*despl_pil)[6], const double (*despl_pant)[6]);
// The pair of label tipo of an element (0, 0 when no copies are installed).
void dgcarcim_despl_rotulo(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double *dx, double *dy);
// The margin of a column's section: with dimension lines the offset plus
// the text height, otherwise 0; a steel column and a shear wall take none.
double dgcarcim_margen_pilar(const dgcarcim_opc_dibujo_t *opcDib, const obra_t *obra, BOOL es_pilar,
                             uint16_t pil_o_pant);
// The anchor of label tipo of a column (a shear wall's: not available, the
// origin).
void dgcarcim_punto_rotulo(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                           const dgcarcim_opc_dibujo_t *opcDib, double *x, double *y);
// The box of a label of size dimx x dimy (both above 0) at its anchor.
void dgcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, int tipo, BOOL es_pilar, double dimx,
                                double dimy, BOOL con_cotas, const dgcarcim_opc_dibujo_t *opcDib, double *x1,
                                double *y1, double *x2, double *y2);
// The box from the anchor (ax, ay), the pair and the size.
void dgcarcim_caja_rotulo(double ax, double ay, double dx, double dy, double dimx, double dimy, double *x1,
                          double *y1, double *x2, double *y2);
