// lstmedpl.h - the column measurement: formwork, concrete volume, bars by
// kind and size with lengths and weights, and the steel profiles of steel
// columns, floor by floor; the measurement chapter of the column listing and
// the per-floor totals the beam measurement adds to its own.
//
// The groups of equal columns and shear walls and the bars of each group are
// those of the column drawings (another subsystem's, reached through the
// slots of lstmedpl_servicios_t, registered by it); while the grouping slot
// is empty the chapter writes "Opción no disponible en esta versión" and
// the listing goes on, and the per-floor totals are all 0.
//
// Module state (one collection at a time, freed at the end of every call):
//   per floor the concrete column items, the shear-wall items and the steel
//   column items; per floor the totals (formwork m2, volume m3, profile
//   weight kg, bar totals {weight kg, length m, code, kind} unique by code
//   and kind); the bar sizes met, unique by bar area within 1e-6; the
//   profile summary, unique by kind and equal member.
//
// A bar-size code packs the reinforcing steel index (bits 4-7) and the index
// of the size in that steel's diameter series (bits 0-3).
//
// Weights: bars e = count x length (cm), e x area (m2) x density x 10 kg,
// to 0.01 kg; profiles length (m) x area (m2) x density x 1000 kg, to 1 kg;
// density 7.85 t/m3; the bar summary applies the columns' waste factor
// 1 + p / 100 (p 10 when the measurement options give none).
//
// Departure from the routine as first drawn, for a plain fault:
//   - a steel item with entries of both kinds (cold-formed and rolled) wrote
//     the next reference on the line of the previous one, since the entries
//     of the other kind did not advance the line; here line i of a kind's
//     rows holds the item's reference line i and its i-th entry of that
//     kind, so each reference sits on a line of its own.
#pragma once

#include <cstdint>

#include "obra.h"
#include "piezas.h"
#include "velklist.h"

#define MPL_ARM_VERTICAL 1
#define MPL_ARM_HORIZONTAL 2
#define MPL_ARM_ARRANQUES 3

// A stretch of a group: its job floors and, per floor, the levels of the
// element's bottom and top.
typedef struct {
    uint16_t plinic, plfin;
    double *z_abajo, *z_arriba;   // plfin - plinic + 1 each
} pildib_tramo_t;

typedef struct {
    BOOL es_pilar;
    uint16_t numpil_o_pant;
    uint16_t *indice;             // column or used-shear-wall indices
    uint16_t numTramos;
    pildib_tramo_t *tramo;        // bottom up
} pildib_grupo_t;

// A bar of a group's table: kind 0..7, count, bar-size code, three length
// parts (cm).
typedef struct {
    uint16_t tipo, numero, codigo;
    uint16_t longitud[3];
} lstmedpl_barra_t;

typedef struct pildib_barras_t pildib_barras_t;

typedef struct {
    // The groups of equal columns and used shear walls over plinic..plfin
    // (columns and shear walls both selected); freed with libera_grupos.
    void (*agrupa_pilares)(uint16_t *num, pildib_grupo_t **grupos, obra_t *obra, uint16_t plinic,
                           uint16_t plfin, int modo_batch);
    void (*libera_grupos)(uint16_t num, pildib_grupo_t *grupos);
    // A bar list; the vertical bars and the ties of one stretch of a group
    // added with the element's angle; its table (a new array of *num bars).
    pildib_barras_t *(*crea_barras)(void);
    void (*barras_verticales)(pildib_barras_t *lista, obra_t *obra, const pildib_grupo_t *grupo, uint16_t tramo,
                              double angulo);
    void (*barras_horizontales)(pildib_barras_t *lista, obra_t *obra, const pildib_grupo_t *grupo, uint16_t tramo,
                                double angulo);
    lstmedpl_barra_t *(*tabla_barras)(pildib_barras_t *lista, uint32_t *num);
    void (*libera_barras)(pildib_barras_t *lista);
    // The section area (m2) of a steel member; its listing text wrapped at
    // ancho (a new string).
    double (*area_miembro)(const miembro_metalico_t *miembro, array_t *series_perfiles);
    char *(*texto_miembro)(const miembro_metalico_t *miembro, array_t *series_perfiles, uint16_t ancho);
    // The columns' waste percentage of the measurement options (10 when the
    // options give none); NULL: 10.
    double (*merma_pilares)(void);
} lstmedpl_servicios_t;

void lstmedpl_registra_servicios(const lstmedpl_servicios_t *servicios);   // NULL empties it

// The measurement chapter into an open listing.
void lstmedpl_listado(listado_t *listado, obra_t *obra);

// Per floor: bar weight with waste (kg), profile weight (kg), formwork
// (m2), volume (m3); a new array of numPlantas records (mem_free).
typedef struct {
    double peso_barras, peso_perfiles, encofrado, volumen;
} lstmedpl_planta_t;
lstmedpl_planta_t *lstmedpl_resumen_plantas(obra_t *obra, int modo_batch);

// Parts the listing uses, open for the tests.
// A value in eight characters: above 9999.9 whole ("%8ld"), else 1 or 2
// decimals; a negative value is an internal error (written as 0).
void lstmedpl_texto_valor(double valor, int decimales, char texto[32]);
// The weight of count bars of length cm of bar-size code (kg, to 0.01).
double lstmedpl_peso_barras(uint16_t numero, uint16_t longitud_cm, uint16_t codigo);
uint16_t lstmedpl_codigo(uint16_t indAcero, uint16_t numAcero);
