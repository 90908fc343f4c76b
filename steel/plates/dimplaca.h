// dimplaca.h - the dimensioning of the base plate of one steel column
// (dimplaca_): from the smallest design the configured lists and the
// material series allow, pass after pass, the design is tested and one size
// raised at a time (sides, thickness, bolt count and diameter, anchorage
// length, stiffeners) until it passes every check, a size runs out, or
// 1000 passes are spent.
//
// A pass runs the non-strength chain of complaca.h, then the dimensioning
// rules below, then lays out the bolts and, with combinations, runs the
// strength chain; a failed check or rule names the size to raise.  Units:
// m, t, t.m.  The loop keeps no state of its own between calls.
//
// Departures, on purpose:
//   - A check code for which no reaction exists (0, 5, 6, 7, 23, 24) used to
//     end the program with exit code 0, the user's work lost and the run
//     reported as a success: it is reported once as an internal error and
//     the loop ends with DIMPLACA_ERROR_INTERNO (9), no plate found.
//   - Rule 15: the stiffeners' height over thickness at the root stays
//     within the outstand limit of the code (complaca_rigidizador_admisible),
//     so that the compressed free edge of a stiffener cannot buckle; the
//     reaction raises that stiffener's thickness (4 when it cannot grow).
//   - Combined forces that are not finite, a force count other than six or
//     a set with no combinations beside one with some end the loop with
//     DIMPLACA_ESFUERZOS_NO_VALIDOS (10) at once, never a pass.
//   - Configuration lists that break their invariants (asserted) end the
//     loop with 1, never an index into an empty list.
#pragma once
#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
typedef struct progreso_t progreso_t;

// result codes
#define DIMPLACA_NO_HAY_ERROR 0
#define DIMPLACA_SIN_VALORES_INICIALES 1
#define DIMPLACA_DIMENSIONES_AGOTADAS 2
#define DIMPLACA_DIAMETROS_AGOTADOS 3
#define DIMPLACA_ESPESORES_RIGIDIZADOR_AGOTADOS 4
#define DIMPLACA_ALTURAS_RIGIDIZADOR_AGOTADAS 5
#define DIMPLACA_ESPESORES_PLACA_AGOTADOS 6
#define DIMPLACA_ESPESORES_RIGIDIZADOR_BORDE_AGOTADOS 7
#define DIMPLACA_ALTURAS_RIGIDIZADOR_BORDE_AGOTADAS 8
#define DIMPLACA_ERROR_INTERNO 9
#define DIMPLACA_ESFUERZOS_NO_VALIDOS 10
#define DIMPLACA_MAXIMO_ITERACIONES 11
#define DIMPLACA_DIAMETRO_LIMITADO_CIMENTACION 12

// dimensioning rules
#define DIMPLACA_NO_ERROR_DIMENSIONADO 0
#define DIMPLACA_PROPORCION_LADOS 1
#define DIMPLACA_ESBELTEZ_PLACA 2
#define DIMPLACA_DIAMETRO_PEQUENYO 3
#define DIMPLACA_ALTURA_RIGIDIZADORES 4
#define DIMPLACA_ESPESOR_RIGIDIZADOR_BORDE 5
#define DIMPLACA_ALTURA_RIGIDIZADOR_BORDE 6
#define DIMPLACA_ESPESOR_RIGIDIZADORES_X 7
#define DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_X 8
#define DIMPLACA_ANCHO_ESPESOR_X 9
#define DIMPLACA_ESPESOR_RIGIDIZADORES_Y 10
#define DIMPLACA_ANCHO_ESPESOR_RIGIDIZADO_Y 11
#define DIMPLACA_ANCHO_ESPESOR_Y 12
#define DIMPLACA_TIPO_EXIGE_RIGIDIZADORES_X 13
#define DIMPLACA_DISPOSICION_PERNOS 14
#define DIMPLACA_ESBELTEZ_RIGIDIZADORES 15

#define DIMPLACA_MAXIMO_PASADAS 1000

// One design in the making: the column's data, the configuration, the
// design so far and the loop's memory.  The lists and arrays given are the
// caller's; coord_pernos is the design's own.
typedef struct dimplaca_diseno_t {
    // the column
    const array_t *rect_perfil;
    double desplazamiento_x, desplazamiento_y;
    int posicion_x_perfil, posicion_y_perfil;
    int tipo_placa;
    uint16_t indice_acero_placa, indice_acero_pernos;
    int tipo_anclaje;
    const double *espesor_cimentacion;
    uint16_t indice_hormigon;
    BOOL traspuesta;
    const EsfComb *hormigon, *acero;
    // the configuration
    const array_t *dimensiones_placa, *longitudes_anclaje, *altura_rigidizadores;
    const double *maximo_ancho_espesor_sin_rigidizar, *maximo_ancho_espesor_rigidizado;
    // the design
    double ancho_x, ancho_y, espesor;
    array_t *coord_pernos;
    uint32_t indice_diametro;
    uint16_t rig_paralelos_x;
    double esp_paralelos_x;
    uint16_t rig_paralelos_y;
    double esp_paralelos_y;
    double altura_inicial, altura_final;
    double esp_rigidizador_borde, alt_rigidizador_borde;
    double longitud_anclaje;
    uint16_t num_pernos;
    // the loop
    BOOL hay_flector_x, hay_flector_y;
    BOOL reduccion_pernos;
    uint16_t max_pernos;
} dimplaca_diseno_t;

// The plate of one column.  Every output is required; on success
// *coord_pernos is a new array the caller owns, otherwise NULL.  Without
// combinations (both NULL) the design meets only the non-strength checks
// and the rules; the steel set may be given only with the concrete set.
int dimplaca_dimensiona(const array_t *rect_perfil, double desplazamiento_x, double desplazamiento_y,
                        int posicion_x_perfil, int posicion_y_perfil, int tipo_placa, uint16_t indice_acero_placa,
                        uint16_t indice_acero_pernos, int tipo_anclaje, const double *espesor_cimentacion,
                        uint16_t indice_hormigon, const array_t *dimensiones_placa, const array_t *longitudes_anclaje,
                        const array_t *altura_rigidizadores, const double *maximo_ancho_espesor_sin_rigidizar,
                        const double *maximo_ancho_espesor_rigidizado, BOOL traspuesta,
                        const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                        double *ancho_x, double *ancho_y, double *espesor, array_t **coord_pernos,
                        uint32_t *indice_diametro_pernos, uint16_t *rig_paralelos_x, double *esp_paralelos_x,
                        uint16_t *rig_paralelos_y, double *esp_paralelos_y, double *alt_inicial_rig,
                        double *alt_final_rig, double *esp_rigidizador_borde, double *alt_rigidizador_borde,
                        double *longitud_anclaje, progreso_t *progreso);
// The loop on a prepared design (the column and configuration filled in).
int dimplaca_dimensiona_diseno(dimplaca_diseno_t *diseno, progreso_t *progreso);

const char *dimplaca_texto_error(int codigo);   // codes 1..12
// CIERTO with the first value of the list strictly above valor, else FALSO with 0.
BOOL dimplaca_existe_valor_mayor(const array_t *lista, double valor, double *nuevo_valor);

// The first design; DIMPLACA_SIN_VALORES_INICIALES when there is none.
int dimplaca_valores_iniciales(dimplaca_diseno_t *diseno);
int dimplaca_comprueba_reglas(const dimplaca_diseno_t *diseno);   // rule code 0..13, 15
// The reactions: each changes the design and answers a result code (0 when
// the loop can go on).
int dimplaca_corrige_dimensionado(dimplaca_diseno_t *diseno, int regla);
int dimplaca_corrige_comprobacion(dimplaca_diseno_t *diseno, int codigo);
// CIERTO when the heights cannot grow.
BOOL dimplaca_aumenta_alturas_rigidizadores(dimplaca_diseno_t *diseno);

// A design without forces: the starting plate of a column whose
// dimensioning failed.  *coord_pernos is a new array (NULL when no layout
// fits the four bolts).
void dimplaca_placa_minima(const array_t *rect_perfil, int tipo_placa, uint16_t indice_acero_placa,
                           uint16_t indice_acero_pernos, int tipo_anclaje, const double *espesor_cimentacion,
                           int *posicion_x_perfil, int *posicion_y_perfil, double *ancho_x, double *ancho_y,
                           double *espesor, array_t **coord_pernos, uint32_t *indice_diametro,
                           double *longitud_anclaje);

// With ESF_PLACA set: the combined forces to "/usr/velk/win32/esfplac.txt".
void dimplaca_escribe_esfuerzos(const dimplaca_diseno_t *diseno);
