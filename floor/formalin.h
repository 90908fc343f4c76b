// formalin.h - chaining the beams of a floor into beam alignments: each
// beam without an alignment starts one, which is extended through the
// supports at both its ends as long as the slab model finds a continuing
// beam.  The alignment records, the continuation rule at a support and
// the placing of the new alignments in the numbering order belong to the
// slab model (losas/alivigas.h).
#pragma once

#include "array.h"
#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct viga_t;

// Called for every beam as it joins an alignment, with 2 as its second
// argument.
typedef void (*oav_aviso_t)(struct viga_t *vi, int modo, struct planta_uni_t *pl);

// Groups the beams of vigas (not changed) into new alignments, placed in
// destino by the slab model.  Positions stored in an alignment are 1-based
// positions in vigasPlanta.  With todas 0 only beams to be reinforced start
// and continue alignments; beams already in one and beams of no width
// never do.
void oav_forma_alineaciones(const lista_t *vigasPlanta, const lista_t *vigas, array_t *destino, oav_aviso_t aviso,
                            BOOL todas, struct planta_uni_t *pl);
// The beams of vigas, reinforceable or not, chained the same way into new
// alignments that are not the floor's: neither placed in its numbering nor
// given entries of the job's label table.  The caller detaches their beams
// (vi_asigna_aliviga(NULL, ...)) and frees them (alvi_libera, then the row).
array_t *oav_alineaciones_sueltas(const lista_t *vigasPlanta, const lista_t *vigas, struct planta_uni_t *pl);
