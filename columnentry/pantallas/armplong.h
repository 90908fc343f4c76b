// armplong.h - the longitudinal reinforcement of a shear-wall side: the
// check of the two meshes of a range of floors against the bending and
// membrane forces of every combination, the ranges of floors designed
// together, the heights between reinforcement cuts, the continuity that
// ties a range to the floor above it, and the choice of the meshes from the
// job's wall tables.
//
// Factors, always in this order: vertical bars, horizontal bars and
// concrete of the right face, then of the left face; 1 or less complies.
// An early return of the range check leaves all six at exactly 10.  Check
// points are the middles of the horizontal grid segments: (numTriang_y + 1)
// x numTriang_x a floor.  Units inside as in compar2d.h (kp and cm); the
// governing forces come back in t and m (membrane x 0.1, moments x 0.001).
//
// The continuity record (continuidad_vertical_t) holds the least areas per
// width (m2/m), the largest spacings (m) and the least diameters (mm) of
// the vertical bars the floor above imposes; an area or diameter counts
// above 0.00001, a spacing above 0.0001; zeros impose nothing.
//
// The design walks the vertical (tablaPantV) and horizontal (tablaPantH)
// tables from their first entries, once admitting asymmetric and inverted
// entries and once with symmetric ones only, and keeps the symmetric result
// unless it costs the option's percentage of steel more.  Every floor of
// the range ends with the last candidate tried and its error value.
//
// Axes: the side's x runs across its width, while the section check of the
// materials library takes its X with the vertical bars.  The forces are
// handed to it with the two directions exchanged (Ny, Nx, Nxy, My, Mx, Mxy;
// Qy before Qx), so that the vertical-direction forces load the vertical
// bars; the governing forces come back in the side's own order.
//
// Departures, on purpose:
//   - The asymmetric walk's jump is said always to move a table (a bare
//     assertion); when neither table moves the same pair would be tried
//     forever.  The positions are compared before and after: when neither
//     moved, the walk ends with the exhausted-table result of the failing
//     direction.
//   - After an ignored check nothing indexes out of range: the routines
//     return with their factors at 10, or the records unchanged.
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "array.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obra.h"
#include "plat_base.h"

#define ARMP_FACTOR_SIN_COMPROBAR 10.0

typedef struct continuidad_vertical_t {
    double areaIzq, areaDer;              // m2/m
    double separacionIzq, separacionDer;  // m
    double diametroIzq, diametroDer;      // mm
} continuidad_vertical_t;

// ---- the side and its ranges
double ARMP_ancho_lado_pantalla(const datosPant_t *pantalla);
double ARMP_espesor_lado_pantalla(const datosPant_t *pantalla, uint16_t planta);
// Lowers *planta_inicial while the floor below can join the range.
void ARMP_amplia_tramo_plantas(const datosPant_t *pantalla, const obra_t *obra, uint16_t *planta_inicial,
                               uint16_t planta_final);
// Height (m) of the stretch between reinforcement cuts that holds the floor.
double ARMP_altura_tramo(const datosPant_t *pantalla, uint16_t planta);
double ARMP_altura_maxima_tramos(const datosPant_t *pantalla, uint16_t planta_inicial, uint16_t planta_final);

// ---- continuity with the floor above
void ARMP_criterios_continuidad(const datosPant_t *pantalla, const obra_t *obra, continuidad_vertical_t *contVert,
                                uint16_t ultima_planta, uint16_t penultima_planta, uint16_t planta_actual);
BOOL ARMP_cumple_criterios_continuidad(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                                       const continuidad_vertical_t *contVert);
double ARMP_area_vertical_izq(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta);
double ARMP_area_vertical_der(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta);

// ---- the check
// Forces per hypothesis (Nx, Ny, Nxy, Mx, My, Mxy in kp and cm) at the
// middle of segment columna of node row fila, from the floor's smoothed
// matrices (components 0 to 5).
void ARMP_esfuerzos_punto_medio(const datosPant_t *pantalla, uint16_t fila, uint16_t columna, double *esfuerzos,
                                uint16_t numHipotesis, double ancho, array_t *const matrices[6]);
// A new criteria array (elem_U_SHORT).  contVert is given exactly when
// con_continuidad; cumple_criterios_continuidad may be NULL without it.
array_t *ARMP_comprueba_armado_longitudinal(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                            uint16_t planta_final, const CoefsComb *coefs,
                                            const continuidad_vertical_t *contVert, BOOL con_continuidad,
                                            BOOL continuidad_antes, BOOL *cumple_criterios_continuidad,
                                            double *cf_arm_vert_der, double *cf_arm_horz_der, double *cf_hormigon_der,
                                            double *cf_arm_vert_izq, double *cf_arm_horz_izq,
                                            double *cf_hormigon_izq);
// One floor, no continuity; factores[6] and the forces that set each one
// (Nx, Ny, Nxy in t/m, Mx, My, Mxy in t m/m).  A blocking criterion returns
// at once and leaves both as the caller had them.
array_t *ARMP_comprueba_armado_longitudinal_pesimos(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta,
                                                    const CoefsComb *coefs, double factores[6],
                                                    double pesimos[6][6]);

// ---- the design of a range's meshes
void ARMP_dimensiona_armado_longitudinal(datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                         uint16_t planta_final, const continuidad_vertical_t *contVert,
                                         const CoefsComb *coefs);
int32_t ARMP_busca_armado_tablas(datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                 uint16_t planta_final, const continuidad_vertical_t *contVert,
                                 const CoefsComb *coefs);
int32_t ARMP_busca_armado_simetrico(datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                    uint16_t planta_final, const continuidad_vertical_t *contVert,
                                    const CoefsComb *coefs);
void ARMP_asigna_armado_tablas(const obra_t *obra, uint16_t indice_vertical, BOOL invertido_vertical,
                               uint16_t indice_horizontal, BOOL invertido_horizontal, datosPant_t *pantalla,
                               uint16_t planta_inicial, uint16_t planta_final);

// ---- shared with the tie design and the driver
// The job floor's concrete of side floor planta (0 after a failed check).
uint16_t ARMP_hormigon_planta(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta);
// Solver hypotheses of the job's calculation, 0 when the count is refused.
uint16_t ARMP_num_hipotesis(const obra_t *obra, const CoefsComb *coefs);
// Section checks run since the program started (for the bench).
uint64_t ARMP_comprobaciones_lamina(void);
