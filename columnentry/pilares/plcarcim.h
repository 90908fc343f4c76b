// plcarcim.h - the foundation-load plans: which columns and shear walls
// stand on the foundation, the sizes of their labels, the boxes of those
// labels and the test of a label overlapping another label or a column
// section, and the names of the plan's plot files.
//
// Records: dim_rotulos_t, one per foundation element of the plan being
// built (two arrays, columns and shear walls, indexed by foundation index:
// the element's place among the foundation elements of its kind in job
// order; NULL for a kind with none), sizes in metres of the plan; owned by
// the caller (plcarcim_crea_dimensiones / plcarcim_libera_dimensiones).
// The options of the plan the overlap test reads: plcarcim_opciones_t.
//
// Departure from the routine as first drawn, for a plain fault:
//   - plan number 100 or more overran "CARCIM%02d"; here such a number is
//     reported and refused before naming (NULL), so no file of another
//     plan's name is written.
#pragma once

#include <cstdint>

#include "dgcarcim.h"
#include "obra.h"

typedef struct dim_rotulos_t {
    double ancho_referencia, alto_referencia;
    double ancho_cuadro, alto_cuadro;
    double ancho_arranques, alto_arranques;
    uint16_t lineas_arranques;   // 1 to 3
} dim_rotulos_t;

// The options of the plan that the label tests read.
typedef struct plcarcim_opciones_t {
    BOOL con_ref;         // references (or levels) drawn
    BOOL con_arranques;   // starter bars drawn
    BOOL con_cotas;       // column sections with dimension lines
} plcarcim_opciones_t;

BOOL plcarcim_es_pilar_de_cimentacion(const obra_t *obra, uint16_t pil);
BOOL plcarcim_es_pantalla_de_cimentacion(const obra_t *obra, uint16_t pantusada);
// The foundation index of a foundation element.
uint16_t plcarcim_indice_de_cimentacion(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar);
uint16_t plcarcim_num_de_cimentacion(const obra_t *obra, BOOL es_pilar);

// Both arrays zero-filled, NULL for a kind with no foundation element;
// the shear walls' starter fields set to 0.0001, 0.0001 and 1.
void plcarcim_crea_dimensiones(const obra_t *obra, dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant);
void plcarcim_libera_dimensiones(dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant);

// The box of label tipo of an element with the size of its record.
void plcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                                const dim_rotulos_t *dim_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                                const dgcarcim_opc_dibujo_t *opcDib, double *x1, double *y1, double *x2, double *y2);
// CIERTO when label tipo of the column overlaps another label of the plan
// (its own other labels included) or a column section (its own included);
// the shear walls' labels and outlines take no part yet.
BOOL plcarcim_rotulo_solapa(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                            const dim_rotulos_t *dim_pant, BOOL es_pilar, const plcarcim_opciones_t *pl,
                            const dgcarcim_opc_dibujo_t *opcDib, int tipo);
// An index of the plan's label boxes and column sections in a grid, so
// that the overlap test of every label of a large plan compares each label
// with its neighbours only (the answer is the same as without it).  Built
// once the pairs and sizes are set; the test uses it while it is installed
// for the same job and size array; a pair or size changed afterwards wants
// a new index.
void plcarcim_crea_indice(const obra_t *obra, const dim_rotulos_t *dim_pil, const dim_rotulos_t *dim_pant,
                          const plcarcim_opciones_t *pl, const dgcarcim_opc_dibujo_t *opcDib);
void plcarcim_libera_indice(void);
// se_solapan unchanged when CIERTO; else the test of kinds 0 and 1, of kind
// 2 on columns only, FALSO for DGCARCIM_NUM_ROTULOS.
BOOL plcarcim_comprueba_solape(const obra_t *obra, BOOL es_pilar, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                               const dim_rotulos_t *dim_pant, int tipo, const plcarcim_opciones_t *pl,
                               const dgcarcim_opc_dibujo_t *opcDib, BOOL se_solapan);

// "CARCIM%02d" and "UDSCIM%02d" in a static buffer; NULL (reported) for a
// number of 100 or more.
const char *plcarcim_nombre_plano(uint16_t numPlanoCargCim);
const char *plcarcim_nombre_unidades(uint16_t numPlanoCargCim);
