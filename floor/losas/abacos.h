// abacos.h - what the floor model uses of the drop-panel data of a floor
// and of its joist-floor reinforcement zones.  The floor record owns both
// arrays; the slab model defines these operations (tests:
// testsupport/prueba_planta.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;

// --- drop panels ---
// A copy for a copied floor: each record's panel is the one at its place of
// base (the source's panels) in correspondencia (the copy's); NULL stays NULL.
array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia);
// Frees the floor's array and resets the drop-panel state.
void ab_libera_abacos(struct planta_uni_t *pl);
void ab_graba_abacos(int16_t formato, FILE *fichero, struct planta_uni_t *pl);
// The drop-panel section of a floor-group file into pl->abacos; appends to
// ids the identifiers of drop panels to remove and to panyos the panels of
// drop panels to rebuild.  tablaPilares is the reader's column table.
// FALSO for a damaged section.
BOOL ab_lee_abacos(int16_t formato, FILE *fichero, const void *tablaPilares, lista_t *pilares, array_t *ids,
                   lista_t *panyos, struct planta_uni_t *pl);

// --- joist-floor reinforcement zones: raf.h ---
#include "raf.h"
