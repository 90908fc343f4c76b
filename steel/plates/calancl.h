// calancl.h - the base plate of one column dimensioned and checked again
// (calancl_): the column side's entry to the base-plate engine.
//
// pieza is the column's bottom piece; piezamet, when not NULL, the member
// to use in place of the piece's own (the designed member); series the
// job's profile series; seccion_inicial evaluates the member at its start.
// The section rectangles, plate type, offsets of the member axis and the
// turn come from the piece for every call.  espesor_cimentacion NULL: no
// foundation depth known; indice_hormigon the foundation concrete.
//
// Departure, on purpose: a stored plate that no longer passes the checks
// without forces (the piece changed under it) was an assertion; it keeps
// that check code as its verdict, so that the column is reported.
#pragma once
#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct configpl_t configpl_t;
typedef struct placa_t placa_t;
typedef struct resplaca_t resplaca_t;
typedef struct progreso_t progreso_t;

// New results of the plate dimensioned for the forces; NULL when the data
// ask for no plate.  A failed dimensioning gives results with its code and
// no plate.
resancl_t *calancl_calcula(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                           BOOL seccion_inicial, const datancl_t *datos, const configpl_t *configuracion,
                           const double *espesor_cimentacion, uint16_t indice_hormigon,
                           const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                           progreso_t *progreso);
// The stored plate checked again: a new error_comprobacion in the results
// when the data ask for a plate and the results hold one.
void calancl_comprueba(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                       BOOL seccion_inicial, const datancl_t *datos, resancl_t *resultados, uint16_t indice_hormigon,
                       const double *espesor_cimentacion, const EsfComb *reacciones_comb_hormigon,
                       const EsfComb *reacciones_comb_acerolam);
// The two chains of the plate checks on a stored plate.
int calancl_error_no_resistente(const placa_t *datplaca, const resplaca_t *resplaca, const array_t *rect_perfil,
                                int tipo_placa, const double *espesor_cimentacion);
int calancl_error_resistente(const placa_t *datplaca, const resplaca_t *resplaca, double desplazamiento_x,
                             double desplazamiento_y, const array_t *rect_perfil, int tipo_placa,
                             uint16_t indice_hormigon, BOOL traspuesta, const EsfComb *reacciones_comb_hormigon,
                             const EsfComb *reacciones_comb_acerolam);
