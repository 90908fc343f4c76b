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
//
// Departure from the routine as first drawn, for a plain fault:
//   - the editing view's limits stayed at +-largest double when no element
//     stands on the foundation; here no limits are reported (FALSO), so the
//     view falls back on its own.
#pragma once

#include <cstdint>

#include "obra.h"

struct vplan_salida_t;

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
// The anchor of a foundation shear wall's label for the pair (dx, dy): as
// a column's, over half the length and half the thickness of the wall's
// outline at its first floor on both sides of its centre, in its own axes.
void dgcarcim_punto_rotulo_pantalla(const obra_t *obra, uint16_t pant, double dx, double dy, double *x, double *y);
// The pair whose anchor on a foundation shear wall is (x, y).
void dgcarcim_despl_pantalla_desde_punto(const obra_t *obra, uint16_t pant, double x, double y, double *dx, double *dy);
// The centre mark of a foundation shear wall on the channel: at the centre
// of its outline at its first floor (the centre its labels lean on), a
// circle as wide as the outline's thickness crossed by its two axes-parallel
// lines; coordinates and sizes divided by divEscala (1 on screen).  Nothing
// for a wall without outline.
void cargcim_dibuja_centro_pantalla(struct vplan_salida_t *salida, obra_t *obra, uint16_t pant, int32_t divEscala);
void dgcarcim_punto_rotulo(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                           const dgcarcim_opc_dibujo_t *opcDib, double *x, double *y);
// The box of a label of size dimx x dimy (both above 0) at its anchor.
void dgcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, int tipo, BOOL es_pilar, double dimx,
                                double dimy, BOOL con_cotas, const dgcarcim_opc_dibujo_t *opcDib, double *x1,
                                double *y1, double *x2, double *y2);
// The box from the anchor (ax, ay), the pair and the size.
void dgcarcim_caja_rotulo(double ax, double ay, double dx, double dy, double dimx, double dimy, double *x1,
                          double *y1, double *x2, double *y2);

// ---- editing the labels (the rules of the dialog's plan view; its window is
// dgcarcim_dlg.h)
// One run edits the displacement copies installed above in place: the
// view's limits, a pick (the label containing the point, or the one whose
// nearest box corner is nearest), drags that move the picked label's
// anchor to the pointer, a drop accepted when the label overlaps nothing
// and its anchor is within 10 m of its attachment point (the anchor with
// the pair clamped to [-1, 1]), and a cancel that puts the pair back.  The
// foundation shear walls take part with their references and load tables
// (after the columns in the pick's order).
struct dim_rotulos_t;
struct plcarcim_opciones_t;
typedef struct {
    const obra_t *obra;
    const struct dim_rotulos_t *dim_pil, *dim_pant;
    const struct plcarcim_opciones_t *pl;
    const dgcarcim_opc_dibujo_t *opcDib;
    BOOL con_rotulo[DGCARCIM_NUM_ROTULOS];   // reference, table, starter bars
} dgcarcim_edicion_t;
// The displacement copies are written through these (the run's own arrays).
void dgcarcim_inicia_edicion(const dgcarcim_edicion_t *edicion, double (*despl_pil)[6], double (*despl_pant)[6]);
void dgcarcim_termina_edicion(void);
// The union of the foundation columns' sections and of all their labels'
// boxes (every kind, whatever the flags); FALSO, nothing written, when no
// element stands on the foundation.
BOOL dgcarcim_limites(double *xmin, double *ymin, double *xmax, double *ymax);
// The label at (x, y): FALSO when there is none to pick.
BOOL dgcarcim_busca_rotulo(double x, double y, uint16_t *pil_o_pant, BOOL *es_pilar, int *tipo);
BOOL dgcarcim_punto_en_rectangulo(double x, double y, double x1, double y1, double x2, double y2);
void dgcarcim_punto_enganche(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double *x, double *y);
// Writes a pair; DGCARCIM_NUM_ROTULOS is accepted and ignored.
void dgcarcim_cambia_despl_rotulo(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double dx, double dy);
// The pair whose anchor is (x, y), stored.
void dgcarcim_despl_desde_punto(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double x, double y);
// Pick at (x, y): CIERTO when a label was picked.
BOOL dgcarcim_elige(double x, double y);
BOOL dgcarcim_hay_eleccion(void);
// The picked label (FALSO when none).
BOOL dgcarcim_eleccion(uint16_t *pil_o_pant, BOOL *es_pilar, int *tipo);
// The picked label's anchor to (x, y); CIERTO when it lies more than 10 m
// from its attachment point.
BOOL dgcarcim_mueve(double x, double y);
// The drop at (x, y): CIERTO accepted (the pick ends), FALSO refused (the
// drag goes on with that pair).
BOOL dgcarcim_suelta(double x, double y);
// The pick given up: its pair as it was when picked.
void dgcarcim_cancela(void);
