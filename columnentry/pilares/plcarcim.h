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
//
// The plan draws the foundation columns' sections (their drawing belongs to
// the construction drawings) centred on their plan positions, the shear
// walls' outlines, and beside each element its labels; the label contents,
// the plot-file names and the composition list are the construction
// drawings' and the plans environment's, reached through the slots of
// plcarcim_servicios_t.  The units and signs are drawn here (detalesf).
// The plan's outline in the composition list is the rectangle of what was
// drawn (sections, wall outlines and label boxes), in paper units.
//
// Callers: the plan (plcarcim_plano_cargas_cimentacion) and the label
// dialog (dgcarcim.h, which uses the sizes, boxes and overlap test) are
// reached through the plans environment's column table: the construction
// drawings' slots 13 and 12 (the sheet, and the label dialog over the
// job's records of one sheet) call them, and register the label sizes and
// drawings, the section drawing and the start marker into
// plcarcim_servicios_t at the program's start.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "defplano_opc.h"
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
// CIERTO when label tipo of the column or shear wall overlaps another label
// of the plan (its own other labels included), a column section or a shear
// wall's plan contour (its own included).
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

/* ---------------------------------------------------------------- the plan */

// The options of a foundation-load plan definition (the plans
// environment's record, as this module reads it).
typedef struct plcarcim_plano_t {
    int32_t divEscala;
    BOOL con_ref, con_niveles, con_cotas;
    BOOL pos_pilares, punto_fijo_pilares;
    int32_t replanteo_3;          // passed on unchanged
    BOOL con_arranques, con_momentos, cortantes;
    uint16_t id;                  // among the job's foundation-load plans
    int32_t unidades;             // printed lengths: 0 m, 1 cm, 2 mm
    uint16_t decimales;           // and their decimals
    dgcarcim_opc_dibujo_t opcDib; // the column drawing's dimension-line lengths (paper)
    BOOL en_lote;                 // set by the builder from its argument
} plcarcim_plano_t;

// The foundation-load plan configuration is the plans' CARGCIM.PLT record
// (defplano_cargcim_t of defplano_opc.h): the plan uses its units and signs
// switch and their text size.

// The services of the construction drawings and of the plans environment
// the plan needs, registered by them; while the label drawings, the section
// drawing, the plot-file names or the composition list are missing the plan
// says "Opción no disponible en esta versión" and draws nothing.
typedef struct {
    // label sizes in metres of the plan (already times the scale divisor)
    void (*dim_referencia)(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                           const defplano_cargcim_t *config, double *ancho, double *alto);
    void (*dim_cuadro)(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                       const defplano_cargcim_t *config, FILE *fEsf, double *ancho, double *alto);
    void (*dim_arranques)(obra_t *obra, uint16_t pil, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                          double *ancho, double *alto, uint16_t *lineas);
    // a label drawn in its box (paper units) on the current channel
    void (*dibuja_rotulo)(struct vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e, int tipo, double x1,
                          double y1, double x2, double y2, const plcarcim_plano_t *pl,
                          const defplano_cargcim_t *config, FILE *fEsf);
    // a column's section at its first floor centred on the origin, with its
    // dimension lines when asked (a shear wall's centre mark is drawn here:
    // cargcim_dibuja_centro_pantalla of dgcarcim.h)
    void (*dibuja_seccion)(struct vplan_salida_t *salida, obra_t *obra, uint16_t pil, BOOL con_cotas,
                           const dgcarcim_opc_dibujo_t *opcDib);
    // the start marker at a point of the job (divisor E; 1 on the screen);
    // optional
    void (*dibuja_arranque)(struct vplan_salida_t *salida, const obra_t *obra, uint16_t punto, int32_t E);
    // the full path of a plot file of the job from its short name (new)
    char *(*nombre_fichero_fpl)(const obra_t *obra, const char *corto);
    // CARGCIM.PLT (NULL: the built-in defaults)
    BOOL (*lee_configuracion)(defplano_cargcim_t *config);
    // the composition list: title block line, empty table block, drawing
    // header, empty drawing data, an outline or rectangle, the details
    void (*graba_cajetin)(FILE *lista, const void *cajetin);
    void (*graba_tablas)(FILE *lista);
    void (*graba_dibujo)(FILE *lista, uint16_t num_dibujos, const char *titulo, int flag);
    void (*graba_datos_dibujo)(FILE *lista);
    void (*graba_contorno)(FILE *lista, const double *x, const double *y, uint16_t n);
    void (*graba_rectangulo)(FILE *lista, double ancho, double alto);
    uint16_t (*num_detalles)(const void *detalles);
    void (*graba_detalles)(FILE *lista, const void *detalles, uint16_t *contador);
    // the setting-out lines and their dimensions added to the plot file
    void (*replanteo)(obra_t *obra, const char *ruta, const plcarcim_plano_t *pl, const void *lineas, BOOL en_lote);
} plcarcim_servicios_t;
void plcarcim_registra_servicios(const plcarcim_servicios_t *servicios);   // NULL empties it
// The table registered so far (a registration copies it and sets its own slots).
const plcarcim_servicios_t *plcarcim_servicios(void);

// Fills both size arrays from the label drawings; with DEBUGCARGAS set,
// dumps them to \DIMENSIO\dimpil and \DIMENSIO\dimpant.
void plcarcim_calcula_dimensiones(obra_t *obra, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                                  dim_rotulos_t *dim_pil, dim_rotulos_t *dim_pant, FILE *fEsfPil, FILE *fEsfPant);
// One foundation-load plan: its plot file "CARCIMnn" (and "UDSCIMnn" for
// the units and signs) and its entries in the composition list.  CIERTO
// when the plan holds a drawing; FALSO for an empty plan ("#911#."), a plan
// number above 99 or the services missing.
BOOL plcarcim_plano_cargas_cimentacion(obra_t *obra, uint16_t numPlanoCargCim, FILE *lista, int32_t valor,
                                       const plcarcim_plano_t *pl, const void *cajetin, const void *detalles,
                                       const void *lineas, int32_t reservado, BOOL en_lote, array_t *ficheros);

// The contents of a label drawn in its box (coordinates of the channel) by
// the construction drawings' label drawing; nothing while it is not there.
void plcarcim_dibuja_contenido_rotulo(struct vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e, int tipo,
                                      double x1, double y1, double x2, double y2, const plcarcim_plano_t *pl,
                                      const defplano_cargcim_t *config, FILE *fEsf);
// CIERTO when the label sizes can be measured (the construction drawings'
// services registered).
BOOL plcarcim_tamanyos_disponibles(void);
// CARGCIM.PLT as the plan reads it (the built-in defaults without it).
void plcarcim_lee_configuracion(defplano_cargcim_t *config);
// Fills the foundation-load plan's slot of the table fncpil_tabla()
// (fncpilar.h).
void plcarcim_registra_fnc_pilares(void);
