// alivigas.h - what the floor model uses of the slab model's alignments:
// beam alignments (the beam lines of frame detailing), hollow-core
// alignments and the equalization lines of slab bars.  The floor record
// owns its arrays of them; the slab model defines these operations (tests:
// testsupport/prueba_planta.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;

typedef struct aliviga_t aliviga_t;
typedef struct linea_igualacion_t linea_igualacion_t;
typedef struct alineacion_alveoplaca_t alineacion_alveoplaca_t;

// --- beam alignments ---
aliviga_t *alvi_crea(BOOL con_vigas);
aliviga_t *alvi_copia(const aliviga_t *aliviga);
void alvi_libera(void *aliviga);
// Each copied alignment takes the copies of its beams.
void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia, const lista_t *vigas,
                               const array_t *alivigas);
// Marks an automatically named alignment to be named again.
void alvi_asigna_rotulo_automatico(aliviga_t *aliviga);
BOOL alvi_comprueba_todas(array_t *alivigas, void *progreso, struct planta_uni_t *pl, int modo);
BOOL igenvpor_comprueba_porticos_iguales(struct planta_uni_t *planta, BOOL avisar, BOOL igualar, void *progreso);

// --- equalization lines ---
linea_igualacion_t *ligu_copia(const linea_igualacion_t *linea);
void ligu_libera(void *linea);
void ligu_binario(linea_igualacion_t *linea, FILE *fichero, BOOL grabar);
void ligu_de_viguetas(const lista_t *panyos, array_t *array);

// --- hollow-core alignments ---
alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *alineacion);
void alialvpl_libera(void *alineacion);
void alialvpl_binario_array(array_t *array, const lista_t *panyos, FILE *fichero, BOOL grabar);
