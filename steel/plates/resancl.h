// resancl.h - the outcome of dimensioning a column's base plate (resancl_):
// the result codes of the dimensioning and of the last check and, when the
// dimensioning succeeded, the plate found (resplaca_t).  Results exist only
// for a column whose plate data ask for a plate (datancl.h).
//
//     resancl_t -- error_dim, error_comprobacion
//               \- placa --> resplaca_t -- coord_pernos --> array of 2D points
//
// placa is present exactly when error_dim is 0; each record owns what it
// points to and resancl_libera frees the whole.  Lengths in m, bolt
// diameters in mm (the bolt steel's series).
//
// resplaca_t invariants: widths in (0.05, 1000); thickness in (0.0001, 0.2);
// stiffener counts below 4; a direction with stiffeners has a thickness in
// (0.0001, 0.10001) below the initial height, one without has 0; heights
// 0.01 < h0 < 2.0001 and -0.000001 < h1 < h0 + 0.0001 with any stiffener,
// 0 without; an edge stiffener (thickness > 0.0001) needs both counts >= 1
// and 0.01 < height < 2.001, above thickness - 0.0001, below h1 + 0.00001.
// With the column's placa known: every bolt circle lies inside the plate and
// the layout is symmetric about both axes (each of (+-x, +-y) matches one
// bolt within 0.001).
//
// Stored form, version 4 (velkbin values: u8, u16, BOOL one byte, f64;
// type letters in a debug-mode stream):
//
//     BOOL results exist (FALSO ends the record)
//     u8   version (4) | u16 error_dim | u16 error_comprobacion | BOOL plate
//     plate: f64 ancho_x | f64 ancho_y | f64 espesor
//            u16 indice_diametro_pernos | f64 nominal diameter (mm)
//            u32 n | n x (f64 x, f64 y) raw   (the basic library's point array)
//            f64 longitud_anclaje | u16 rig x | u16 rig y
//            [f64 h0 | f64 h1]       any stiffener
//            [f64 espesor rig x]     rig x > 0
//            [f64 espesor rig y]     rig y > 0
//            f64 espesor_rigidizador_borde | f64 altura_rigidizador_borde
//
// Older forms read: version 0 has no error_comprobacion; versions 0 to 3
// with a plate read error_dim as 0; versions 0 and 1 open the plate with a
// layout kind k (1: no profile positions, a length after each stiffener
// thickness; 2: neither; 3: positions, no lengths; version 2 is k = 3);
// versions 0 to 2 carry a copy of the column's plate data, checked against
// it and dropped, and end with a u16 flag before the edge stiffener.
//
// Departures, each on purpose:
//   - a version above 4, a layout kind or arrangement outside its values, a
//     bolt count beyond the bytes left or of 1000 or more, non-finite
//     doubles: the file's read error (the record has no length to step
//     over), where the reader asserted and read on;
//   - a record that reads whole but breaks an invariant (a bolt reaching a
//     plate edge, a layout not symmetric, a stored diameter or data copy
//     that differs from the column's) is dropped: resancl_lee_con_avisos
//     tells the caller, which warns naming the column; the plate is
//     dimensioned again.
//
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;
struct placa_t;
struct datancl_t;

#define RESANCL_VERSION_ACTUAL 4

typedef struct resplaca_t {
    double ancho_x;
    double ancho_y;
    double espesor;
    uint16_t num_rig_paralelos_x;
    double espesor_rig_paralelos_x;
    uint16_t num_rig_paralelos_y;
    double espesor_rig_paralelos_y;
    double altura_inicial_rigidizadores;
    double altura_final_rigidizadores;
    uint16_t indice_diametro_pernos;
    array_t *coord_pernos;
    double longitud_anclaje;
    double espesor_rigidizador_borde;
    double altura_rigidizador_borde;
} resplaca_t;

typedef struct resancl_t {
    int32_t error_dim;
    int32_t error_comprobacion;
    resplaca_t *placa;
} resancl_t;

// --- records ---
BOOL resancl_posicion2D_iguales(double x1, double y1, double x2, double y2);
// Asserts every invariant (the bolts' only with placa); CIERTO when all hold.
BOOL resancl_comprueba_placa(const placa_t *placa, const resplaca_t *resplaca);
// Takes over coord_pernos.
resplaca_t *resancl_crea_placa(const placa_t *placa, double ancho_x, double ancho_y, double espesor,
                               uint16_t num_rig_paralelos_x, uint16_t num_rig_paralelos_y,
                               double altura_inicial_rigidizadores, double altura_final_rigidizadores,
                               double espesor_rig_paralelos_x, double espesor_rig_paralelos_y,
                               uint16_t indice_diametro_pernos, array_t *coord_pernos, double longitud_anclaje,
                               double espesor_rigidizador_borde, double altura_rigidizador_borde);
resancl_t *resancl_crea(int32_t error_dim, int32_t error_comprobacion, resplaca_t *resplaca);
void resancl_libera_placa(const datancl_t *datos, resplaca_t *resplaca);
void resancl_libera(const datancl_t *datos, resancl_t *resultados);   // NULL does nothing
resplaca_t *resancl_copia_placa(const resplaca_t *resplaca);
resancl_t *resancl_copia(const resancl_t *resultados);   // NULL for NULL
BOOL resancl_iguales(const resancl_t *resultados1, const resancl_t *resultados2);

// --- the stored form ---
void resancl_graba(const datancl_t *datos, const resancl_t *resultados, FILE *fichero);
resancl_t *resancl_lee(const datancl_t *datos, FILE *fichero);
// As resancl_lee; *descartados (may be NULL) tells whether a record read
// whole was dropped for breaking an invariant (NULL is then returned).
resancl_t *resancl_lee_con_avisos(const datancl_t *datos, FILE *fichero, BOOL *descartados);
// The plate part of a record of that version; datos may be NULL (an old
// job format's plate, skipped).  NULL when it breaks an invariant.
resplaca_t *resancl_lee_placa(const datancl_t *datos, FILE *fichero, uint8_t version);

// --- questions ---
BOOL resancl_hay_placa(const resancl_t *resultados);
// New plate without stiffeners from the dimensioning's minimum plate for the
// column's data, plate type and section rectangles (NULL when its bolts find
// no layout); the data's two profile positions become 0.
resplaca_t *resancl_placa_minima(placa_t *placa, int tipo_placa, const array_t *rect_perfil,
                                 const double *espesor_cimentacion);
BOOL resancl_hay_error(const resancl_t *resultados);
// The warnings of one column's plate (DESCPIEZ 41, 42, 22 and 43).
void resancl_avisa_errores(const char *ref_pieza, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                           BOOL seccion_inicial, const datancl_t *datos, const resancl_t *resultados,
                           BOOL comprobar_cartelas);
