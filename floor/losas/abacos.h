// abacos.h - the drop-panel records of a floor, and what the floor model
// uses of its joist-floor reinforcement zones.  The floor record owns both
// arrays.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;

struct planta_uni_t;

// --- drop panels ---
//
// A drop panel (abaco_t) ties the PANYO_ABACO panels that thicken a waffle
// slab around a column to that column.  The floor keeps a 1-based pointer
// array of records (pl_abacos); a deleted record leaves a NULL entry so the
// numbers of the others stay, a new one takes the first NULL entry.  The
// record owns its corner and panel arrays, never the panels (the floor's).
// num_abEsquinas is 0 exactly when abEsquinas is NULL, num_abPanyos 0
// exactly when abPanyos is NULL.
//
// Corners are (u, v) in mm relative to abPunto in the frame of the panel
// direction a: (u, v) = R(-a)(p - abPunto), rounded half away from zero.
//
// Stored form (floor formats 24 and later, little-endian, raw):
//   uint16 count (NULL entries are not written)
//   per record: abIndPil int16 (from 47; one signed byte before, a negative
//               byte read as its absolute value); float32 x, y; int16 n =
//               2 x corners (positive and even); n x int16 corners (u, v
//               in turn, mm); uint16 m panels; m x uint16 1-based panel
//               positions in the floor's list (0 not found)
// Records are written in array order and renumbered 1..count on reading.
//
// Departures, each a fault mended:
//   - a corner count that is not positive and even refuses the file (the
//     reader asserted and read on), as does a count of records larger than
//     what the file still holds;
//   - a column entry past the file's column table sends the record to the
//     drop panels to delete, instead of reading outside the table;
//   - a corner beyond 32.767 m from its point is reported and saturated to
//     the int16 range, where its millimetres were cut to 16 bits.

#define AB_MANTENER_PANYOS ((lista_t *)(uintptr_t)0xFFFF)   // ab_asigna_datos: keep the panels

struct bigpilar_t;

typedef struct abaco_t {
    int16_t abIndPil;          // 1-based column position in the floor's list, 0 none
    float abPunto[2];          // reference position (m)
    uint16_t num_abEsquinas;
    int16_t *abEsquinas;       // 2 x num_abEsquinas, mm
    uint16_t num_abPanyos;
    panyo_t **abPanyos;
} abaco_t;

// A column entry of the floor-group file being read: the position the file
// recorded and the floor's column it was matched to (NULL when none).
typedef struct ab_pilar_fichero_t {
    punto_t posicion;
    struct bigpilar_t *pilar;
} ab_pilar_fichero_t;
typedef struct ab_tabla_pilares_t {
    uint32_t num;
    const ab_pilar_fichero_t *entradas;
} ab_tabla_pilares_t;

int ab_crea(int16_t abIndPil, double x, double y, const lista_t *panyos, const lista_t *esquinas, double seno,
            double coseno, struct planta_uni_t *pl);
void ab_asigna_datos(int n, int16_t abIndPil, double x, double y, const lista_t *panyos, const lista_t *esquinas,
                     double seno, double coseno, struct planta_uni_t *pl);
abaco_t *ab_abaco(int n, const struct planta_uni_t *pl);
lista_t *ab_esquinas(int n, double seno, double coseno, const struct planta_uni_t *pl);   // new points
int16_t ab_pilar_y_punto(int n, double *x, double *y, const struct planta_uni_t *pl);
panyo_t **ab_panyos(int n, uint16_t *num_panyos, const struct planta_uni_t *pl);
BOOL ab_panyo_en_abaco(const panyo_t *pa, const struct planta_uni_t *pl);
// New pointer arrays of record numbers (as pointer-sized integers), NULL when none.
array_t *ab_abacos_de_panyo(const panyo_t *pa, const struct planta_uni_t *pl);
array_t *ab_abacos_de_pilar(int16_t abIndPil, const struct planta_uni_t *pl);
BOOL ab_mismo_abaco(const panyo_t *pa1, const panyo_t *pa2, const struct planta_uni_t *pl);
void ab_anyade_panyo(panyo_t *pa, int n, struct planta_uni_t *pl);
void ab_cambia_panyo(const panyo_t *viejo, panyo_t *nuevo, int n, struct planta_uni_t *pl);
void ab_quita_panyo(const panyo_t *pa, BOOL borrar_si_unico, struct planta_uni_t *pl);
void ab_borra_abaco(int n, struct planta_uni_t *pl);
lista_t *ab_panyos_de_abacos(const array_t *numeros, const struct planta_uni_t *pl);   // new list, each panel once
// A copy for a copied floor: each record's panels are the ones at their
// places of base (the source's panels) in correspondencia (the copy's).
array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia);
// Frees the floor's array and resets the drop-panel state.
void ab_libera_abacos(struct planta_uni_t *pl);
void ab_graba_abacos(int16_t formato, FILE *fichero, struct planta_uni_t *pl);
// The drop-panel section of a floor-group file into pl->abacos; appends to
// ids the numbers (pointer-sized) of drop panels to delete and to panyos
// the panels of drop panels to rebuild.  tablaPilares is the reader's
// column table (NULL: no column repair).  FALSO for a damaged section.
BOOL ab_lee_abacos(int16_t formato, FILE *fichero, const ab_tabla_pilares_t *tablaPilares, lista_t *pilares,
                   array_t *ids, lista_t *panyos, struct planta_uni_t *pl);
// The first column of pilares whose reference point, for the format of
// the floor file being read, coincides with punto; NULL when none.
struct bigpilar_t *pl_pilar_en_punto(const punto_t *punto, const lista_t *pilares);

// --- joist-floor reinforcement zones: raf.h ---
#include "raf.h"
