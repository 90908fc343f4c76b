// desrelac.h - degree-of-freedom relations of the solved model (desrelac_,
// fr_): some degrees of freedom follow a linear combination of others,
// u_gdl = sum of coef x u_master.
//
// In memory: a typed array of pointers to desrelac_t, sorted by ascending
// `gdl`, owning its records.  Invariants, checked as each relation is added:
// no two relations share a dependent `gdl`; no term of a relation refers to
// the dependent `gdl` of another, either way; the terms of one relation are
// pairwise different; every number is > 0.
//
// DESRELAC.DAT, a binary data file (velkbin.h) with signature "DesRelac",
// version 0, after its header:
//   u32 count (> 0); per relation: u32 gdl, u32 numRelaciones (> 0), and
//   numRelaciones x (double coef, u32 gdl).
// Every count is checked against what the file still holds before it is
// allocated.  The writer replaces the file whole.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct array_t;

#define FR_FICH_DESRELAC "\\usr\\VELK\\FRONT\\DESRELAC.DAT"

typedef struct desrelac_termino_t {
    double coef;
    uint32_t gdl;   // the master, > 0
} desrelac_termino_t;

typedef struct desrelac_t {
    uint32_t gdl;                   // the dependent degree of freedom, > 0
    uint32_t numRelaciones;         // terms, > 0
    desrelac_termino_t *relacion;   // numRelaciones terms, owned
} desrelac_t;

// ---- the table
struct array_t *desrelac_lee(void);                       // reads DESRELAC.DAT; never NULL
void desrelac_libera_todas(struct array_t *relaciones);   // the array and every relation
desrelac_t *desrelac_crea(uint32_t gdl, uint32_t numRelaciones);   // terms zeroed
void desrelac_libera(desrelac_t *rel);
// Adds rel at its place (the array is created on the first); the checks of
// the invariants are reported, and a relation that breaks them is not
// added (FALSO, rel freed).
BOOL desrelac_anyade(struct array_t **relaciones, desrelac_t *rel);

// ---- look-up and the modified location vector
// Whether gdl has a relation; *pos (when given) its index.
BOOL fr_busca_relacion(struct array_t *relaciones, uint32_t gdl, uint32_t *pos);
// CIERTO when a positive entry of locel has a relation.
BOOL fr_hay_gdl_relacionado(struct array_t *relaciones, uint16_t nevab, const int32_t *locel);
// The list with every related entry replaced by its masters, each number
// once at its first place; *locel_modificado is a new block (mem_free).
void fr_locel_modificado(struct array_t *relaciones, uint16_t nevab, const int32_t *locel,
                         uint16_t *nevab_modificado, int32_t **locel_modificado);
void fr_anyade_gdl_modificado(int32_t gdl, uint16_t *nevab_modificado, int32_t **locel_modificado);

// ---- writing
// Writes DESRELAC.DAT when the table holds relations (1), under a
// temporary name that replaces the old file only once complete; deletes it
// when there is none (0).
// Departure: the old file was deleted before the new one was written, so a
// failure between left a model with relations and no relation file.
int fr_graba_relaciones(struct array_t *relaciones);
void fr_graba_relacion(const desrelac_t *rel, FILE *fichero);
