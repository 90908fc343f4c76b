// armado2d.h - the reinforcement record of a wall piece (one floor of a
// basement wall, or one floor of one side of a shear wall): a mesh on each
// face, optional ties linking them, and the outcome of its design.  Also the
// quantities the checks and designs derive from it.
//
// Faces are the wall's own left (caraIzq) and right (caraDer).  Horizontal
// bars run horizontally at a vertical spacing; vertical bars run vertically
// at a horizontal spacing.  Diameters are indices into a diameter series of
// the materials (USHRT_MAX: not set); lengths in m, covers in cm, diameters
// from a series in mm.
//
// A new record (armado2d_Crea) has every index at USHRT_MAX, every spacing
// 0, no legs, error PANT_NO_ERROR, no criteria list (errores_criterios
// NULL) and factor_cumplimiento 0.  armado2d_Crea, armado2d_Duplica and
// armado2d_Lee give records freed with armado2d_Libera.
//
// Stored form (walls file and job file), little-endian:
//
//   +-----------------------------+
//   | u16 version (1)             |  only when con_version
//   +-----------------------------+
//   | u16 caraIzq.indDiamH        |  double caraIzq.separacionH
//   | u16 caraIzq.indDiamV        |  double caraIzq.separacionV
//   | u16 caraDer.indDiamH        |  double caraDer.separacionH
//   | u16 caraDer.indDiamV        |  double caraDer.separacionV
//   | u16 indDiamTrans            |  double sepHTrans
//   | double sepVTrans            |
//   | u16 numRamas  (0..3)        |
//   | u16 error     (0..9; a stored 10 reads as 3)
//   +-----------------------------+
//   | u32 n, n x u16 criteria     |  version 1 only (codes 0..31)
//   | double factor_cumplimiento  |
//   +-----------------------------+
//
// A record without version (version 0) reads with an empty criteria list
// and the factor 1 when error is PANT_NO_ERROR, else 0.  The writer always
// writes version 1; a record without criteria list writes a count of 0.
//
// Damaged records: a version above 1, an error outside 0..10, numRamas 4 or
// more, or a criterion code above 31 stop the reader with the read error
// that names the file (the record would otherwise carry a value that later
// indexes past a table).
//
// After an ignored assertion the quantities return 0 (and
// armado2d_SeparacionesCompatibles FALSO for both answers) rather than index
// past a series or divide by zero.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

struct serie_diametros_t;
struct tabla_armado_t;

#define VERSION_ACTUAL_ARMADO2D 1

enum {
    PANT_NO_ERROR = 0,
    PANT_SIN_ARMADO_VERTICAL_VALIDO = 1,
    PANT_SIN_ARMADO_HORIZONTAL_VALIDO = 2,
    PANT_ARMADO_VERTICAL_INSUFICIENTE = 3,
    PANT_ARMADO_HORIZONTAL_INSUFICIENTE = 4,
    PANT_IMPOSIBLE_ARMADO_TRANSVERSAL = 5,
    PANT_ARMADO_NO_CABE = 6,
    PANT_CUANTIA_MAXIMA_VERTICAL = 7,
    PANT_CUANTIA_MAXIMA_HORIZONTAL = 8,
    PANT_ESPESOR_INSUFICIENTE = 9
};

typedef struct cara2d_t {
    uint16_t indDiamH;     // horizontal bars, horizontal series
    double separacionH;    // m, measured vertically
    uint16_t indDiamV;     // vertical bars, vertical series
    double separacionV;    // m, measured horizontally
} cara2d_t;

typedef struct armado2d_t {
    cara2d_t caraIzq, caraDer;
    uint16_t indDiamTrans;        // tie series
    double sepHTrans, sepVTrans;  // m, 0 without ties
    uint16_t numRamas;            // tie legs, 0..3; 0: no ties
    int32_t error;                // PANT_*
    array_t *errores_criterios;   // elem_U_SHORT, owned; NULL until designed or read
    double factor_cumplimiento;   // 0..1
} armado2d_t;

// ---- record
armado2d_t *armado2d_Crea(void);
armado2d_t *armado2d_Lee(FILE *fichero, BOOL con_version);
void armado2d_Graba(FILE *fichero, const armado2d_t *armado);
void armado2d_Libera(armado2d_t *armado);
// Frees copia's criteria list, copies every field of original and gives
// copia its own copy of the original's list.
void armado2d_Copia(armado2d_t *copia, const armado2d_t *original);
armado2d_t *armado2d_Duplica(const armado2d_t *original);
// Every field equal, the criteria lists included (no list equals an empty one).
BOOL armado2d_iguales(const armado2d_t *a, const armado2d_t *b);
// Fills both faces from entry indice_vertical of tablaPantV and entry
// indice_horizontal of tablaPantH: the right face takes side A (B when
// inverted), the left face the other one.
void armado2d_DeTablas(uint16_t indice_vertical, BOOL invertido_vertical, uint16_t indice_horizontal,
                       BOOL invertido_horizontal, const struct tabla_armado_t *tablaPantV,
                       const struct tabla_armado_t *tablaPantH, armado2d_t *armado);
// Same diameter indices and spacings within 0.00001 m.
BOOL armado2d_LadosIguales(const cara2d_t *caraIzq, const cara2d_t *caraDer);
// The message of an error value ("" for PANT_NO_ERROR; NULL after the
// internal error of an unknown value).
const char *armado2d_TextoError(int32_t error);

// ---- ties linking both faces: spacings in whole cm; both answers FALSO
// when neither face spacing is a multiple of the other, or when one of them
// is 0 cm; otherwise the faces are compatible, and the ties when their
// spacing is a multiple of the smaller face spacing (0 always is).
void armado2d_SeparacionesCompatibles(double separacionIzq, double separacionDer, double separacionTrans,
                                      BOOL *cumple_longitudinal, BOOL *cumple_transversal);

// ---- quantities (m unless stated)
double armado2d_BrazoVertical(double espesor_m, double recubrimiento_geometrico_estribos_cm,
                              const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_H,
                              const armado2d_t *armado);
double armado2d_BrazoHorizontal(double espesor_m, double recubrimiento_geometrico_estribos_cm,
                                const struct serie_diametros_t *serie_H, const armado2d_t *armado);
double armado2d_CantoUtilVertical(double recubrimiento_geometrico_estribos_cm, const struct serie_diametros_t *serie_V,
                                  const struct serie_diametros_t *serie_H, const armado2d_t *armado, double espesor_m);
double armado2d_CantoUtilHorizontal(double recubrimiento_geometrico_estribos_cm,
                                    const struct serie_diametros_t *serie_H, const armado2d_t *armado,
                                    double espesor_m);
// cm2 per cm: X vertical, Y horizontal; Pos right face, Neg left face.
void armado2d_Cuantias_cm(const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_H,
                          const armado2d_t *armado, double *cuantiaXzPos_cm, double *cuantiaXzNeg_cm,
                          double *cuantiaYzPos_cm, double *cuantiaYzNeg_cm);
double armado2d_CuantiaGeometricaVertical(const struct serie_diametros_t *serie_V, const armado2d_t *armado,
                                          double espesor_m);
double armado2d_CuantiaGeometricaHorizontal(const struct serie_diametros_t *serie_H, const armado2d_t *armado,
                                            double espesor_m);
// ramas x bar area / (separacion1 x separacion2); 0 with no legs.
double armado2d_CuantiaTransversal(const struct serie_diametros_t *barras_estribos, double separacion1_m,
                                   double separacion2_m, uint16_t indDiam, uint16_t ramas);
// Sum over both faces of bar area / spacing, vertical and horizontal, m2/m.
double armado2d_AreaTotal(const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_H,
                          const cara2d_t *cara1, const cara2d_t *cara2);

