// datancl.h - what the user chose for the base of a steel column (datancl_):
// a base plate the system dimensions, with its steels, the profile's place
// on it, the anchorage of the bolts and the plate's arrangement, or no plate
// and the plan widths of the anchorage zone.  Also the questions the
// base-plate engine asks about a column's piece at its base.
//
// Records (lengths in m, yield strengths in kp/cm2):
//
//     datancl_t ----- calcular_placa CIERTO --> placa_t  (owned)
//                \--- calcular_placa FALSO  --> datancl_anclaje_t (owned)
//
// exactly one of the two pointers is set.  A concrete piece has no data
// (NULL); a steel or generic piece always has them.  The record owns what
// it points to; datancl_libera frees the whole.
//
// placa_t invariants: norma_indices is the loaded rolled-steel code; the two
// steel indices lie below their tables' counts; positions 0..2; the
// anchorage kind fits the bolt steel's bar kind (anclaje.h); connection 0
// or 1; arrangement 0 with distance 0, or 1 with 0.001 <= distance <= 1.
// datancl_anclaje_t: default widths stored as 0, given ones in (0.01, 100).
//
// Stored form, version 3 (velkbin values: u8 one byte, u16, BOOL one byte,
// f64; each preceded by its type letter in a debug-mode stream):
//
//     u8   version (3)
//     BOOL calcular_placa
//     plate:    u16 norma_indices | u16 indice_acero_placa | f64 fy plate (kp/cm2)
//               u16 indice_acero_pernos | f64 fy bolt (kp/cm2)
//               u16 posicion_x_perfil | u16 posicion_y_perfil
//               u16 anclaje_pernos_hormigon | u16 union_pernos_placa
//               u16 disposicion_placa | f64 distancia_superficie_cimentacion
//     no plate: BOOL anchos_por_defecto [| f64 ancho_x | f64 ancho_y when given]
//
// Older forms read: version 0 has no anchos_por_defecto (the two widths
// follow the flag, taken as given); versions 0 and 1 open the plate part
// with a u16 that must be 0; versions 0 to 2 end it with a u16 flag of a
// limited maximum thickness and, when not 0, an f64 > 0, both dropped.
//
// Departures, each on purpose:
//   - stored steels that no longer match (another code, or a yield strength
//     that differs from the steel now at that index) were an assertion and
//     then a plate naming other steels: the plate takes the loaded code's
//     default steels and the bolt steel's default anchorage kind, and
//     datancl_lee_con_avisos tells the caller, which drops the results;
//   - a ribbed-bar anchorage kind stored with a smooth-bar steel takes the
//     steel's default kind, told the same way;
//   - a version above 3, values outside their ranges (kinds, BOOL bytes,
//     non-finite doubles, widths) were assertions that read on: they are
//     the file's read error (the record has no length to step over).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;

#define DATANCL_VERSION_DATOS 3
#define DATANCL_CATALOGO_PIEZAS "/usr/VELK/BRALDEN/DESCPIEZ"

// profile positions on the plate
#define DATANCL_PERFIL_CENTRADO 0
#define DATANCL_PERFIL_BORDE_NEGATIVO 1
#define DATANCL_PERFIL_BORDE_POSITIVO 2
// arrangement of the plate on the foundation
#define DATANCL_PLACA_APOYADA 0
#define DATANCL_PLACA_ELEVADA 1

typedef struct placa_t {
    int32_t norma_indices;
    uint16_t indice_acero_placa;
    uint16_t indice_acero_pernos;
    int32_t posicion_x_perfil;
    int32_t posicion_y_perfil;
    int32_t anclaje_pernos_hormigon;
    int32_t union_pernos_placa;
    int32_t disposicion_placa;
    double distancia_superficie_cimentacion;
} placa_t;

typedef struct datancl_anclaje_t {
    BOOL anchos_por_defecto;
    double ancho_x_anclaje;
    double ancho_y_anclaje;
} datancl_anclaje_t;

typedef struct datancl_t {
    BOOL calcular_placa;
    placa_t *placa;
    datancl_anclaje_t *anclaje;
} datancl_t;

// --- creation, checks and release ---
placa_t *datancl_crea_placa(uint16_t indice_acero_placa, uint16_t indice_acero_pernos, int posicion_x_perfil,
                            int posicion_y_perfil, int anclaje_pernos_hormigon, int union_pernos_placa,
                            int disposicion_placa, double distancia_superficie_cimentacion);
placa_t *datancl_crea_placa_por_defecto(void);
// Asserts every invariant; CIERTO when all hold.
BOOL datancl_comprueba_placa(const placa_t *placa);
datancl_anclaje_t *datancl_crea_anchos(BOOL anchos_por_defecto, double ancho_x_anclaje, double ancho_y_anclaje);
// With a plate (taken over) the other arguments are FALSO, 0, 0.
datancl_t *datancl_crea(placa_t *placa, BOOL anchos_por_defecto, double ancho_x_anclaje, double ancho_y_anclaje);
// Default data of a steel or generic piece (or of none); NULL for concrete.
datancl_t *datancl_crea_por_defecto(const descpiez_t *pieza);
void datancl_libera_placa(placa_t *placa);
void datancl_libera_anchos(datancl_anclaje_t *anclaje);
void datancl_libera(datancl_t *datos);   // NULL does nothing

// --- copy and comparison ---
placa_t *datancl_copia_placa(const placa_t *placa);
datancl_t *datancl_copia(const datancl_t *datos);
BOOL datancl_iguales(const datancl_t *datos1, const datancl_t *datos2);

// --- the stored form ---
void datancl_graba(const datancl_t *datos, FILE *fichero);
datancl_t *datancl_lee(FILE *fichero);
// As datancl_lee; *aceros_cambiados (may be NULL) tells whether the stored
// steels or anchorage kind no longer fitted and took the defaults.
datancl_t *datancl_lee_con_avisos(FILE *fichero, BOOL *aceros_cambiados);
// The plate part of a record of that version (the job reader skips an old
// job format's plate with version 0).
placa_t *datancl_lee_placa(FILE *fichero, uint8_t version);

// --- questions about a column's piece at its base ---
// pieza the column's bottom piece; piezamet, when not NULL, the member to
// use in place of the piece's own; series the job's profile series.
BOOL datancl_calcular_placa(const datancl_t *datos);   // FALSO for NULL
const miembro_metalico_t *datancl_piezamet(const descpiez_t *pieza, const miembro_metalico_t *piezamet);
BOOL datancl_admite_placa_anclaje(const descpiez_t *pieza, const miembro_metalico_t *piezamet);
double datancl_ancho_anclaje_por_defecto(double ancho_perfil);   // + 0.2 m
// Widths of the section's enclosing rectangle at the base (in the member's
// own axes, untransposed) and the place of the member axis from its centre.
void datancl_dimensiones_perfil(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                                BOOL seccion_inicial, double *ancho_x_perfil, double *ancho_y_perfil,
                                double *desplazamiento_x, double *desplazamiento_y);
int datancl_tipo_placa(const descpiez_t *pieza, const miembro_metalico_t *piezamet, BOOL seccion_inicial,
                       const array_t *series);
array_t *datancl_rectangulos_perfil(const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                                    BOOL seccion_inicial, const array_t *series);
void datancl_posicion_seccion(BOOL seccion_inicial, double *longitud_pieza, double *posicion);

// --- keeping the data in step ---
// After the column's piece or member may have changed (message 61 of
// DESCPIEZ when a given anchorage width had to grow).
void datancl_actualiza(const descpiez_t *pieza, const miembro_metalico_t *piezamet, const array_t *series,
                       BOOL seccion_inicial, datancl_t **datos);
// After the job's rolled-steel code changed: a plate of another code takes
// the default steels; *avisado (may be NULL) shows message 0 of the plate
// catalog once.  CIERTO when the plate changed.
BOOL datancl_actualiza_norma(datancl_t *datos, BOOL *avisado);
