// alivigas.h - what the floor model uses of the slab model's alignments:
// beam alignments (the beam lines of frame detailing; the record is
// aliviga.h), hollow-core alignments and the equalization lines of slab
// bars.  The floor record owns its arrays of them; the slab model defines
// these operations (tests: the stand-ins of testsupport/prueba_planta.h for
// what is still to come).
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"
#include "ligu.h"

struct planta_uni_t;
struct apoyo_t;
struct viga_t;

typedef struct aliviga_t aliviga_t;
typedef struct alineacion_alveoplaca_t alineacion_alveoplaca_t;

// --- beam alignments (the record, its stored form and accessors: aliviga.h) ---
aliviga_t *alvi_crea(BOOL con_vigas);
aliviga_t *alvi_copia(const aliviga_t *aliviga);
void alvi_libera(void *aliviga);
// Each copied alignment takes the copies of its beams.
void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia, const lista_t *vigas,
                               const array_t *alivigas);
// The label goes back to the automatic beam when the alignment is labelled
// automatically (its label mode non-zero).
void alvi_rotulo_automatico(aliviga_t *aliviga);
// The alignment record of the floor-group file (its layout: aliviga.h);
// alvi_lee gives NULL for a damaged record.  Beam numbers are 1-based
// positions in the floor's beam list.
void alvi_graba(const aliviga_t *aliviga, FILE *fichero, int16_t formato);
aliviga_t *alvi_lee(FILE *fichero, int16_t formato);
uint16_t alvi_num_vigas(const aliviga_t *aliviga);
uint16_t alvi_posicion_viga(const aliviga_t *aliviga, uint16_t i);   // entry i, 0-based
void alvi_asigna_posicion_viga(uint16_t posicion, uint16_t i, aliviga_t *aliviga);
// Checks every alignment (numbered in the progress line when modo is
// non-zero); CIERTO only when all pass.
BOOL alvi_comprueba_todas(array_t *alivigas, void *progreso, struct planta_uni_t *pl, int modo);
BOOL igenvpor_comprueba_porticos_iguales(struct planta_uni_t *planta, BOOL avisar, BOOL igualar, void *progreso);

// --- equalization lines: ligu.h ---

// --- hollow-core alignments ---
alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *alineacion);
void alialvpl_libera(void *alineacion);
// FALSO when a section read is damaged.
BOOL alialvpl_binario_array(array_t *array, const lista_t *panyos, FILE *fichero, BOOL grabar);
// The bar groups an alignment runs through (owned by their panels, the row
// by the alignment), NULL when none; a copied alignment has none.
typedef struct grupo_barras_alveoplaca_t grupo_barras_alveoplaca_t;
array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *alineacion);
void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *alineacion);   // takes the row over
// The group's way back to the alignment.
void grb_asigna_alineacion(alineacion_alveoplaca_t *alineacion, grupo_barras_alveoplaca_t *grupo);

// --- building beam alignments from the beams ---
// Appends a beam's 1-based position in the floor's beam list at the end of
// an alignment (al_final) or inserts it first.
void alvi_anyade_posicion(uint16_t posicion, aliviga_t *alvi, BOOL al_final);
// The beam of libres that continues viNo through support ap in direction
// angulo (radians), taken out of libres; *enOrg tells whether it starts at
// ap.  NULL when none does.  Only reinforced beams continue, unless todas.
struct viga_t *alvi_siguiente_viga(struct apoyo_t *ap, lista_t *libres, struct viga_t *viNo, double angulo,
                                   BOOL *enOrg, BOOL todas, struct planta_uni_t *planta);
// Inserts each new alignment of the row nuevas at its place in the
// numbering order of alineaciones and frees the row.
void alvi_inserta_ordenadas(array_t *nuevas, array_t *alineaciones, struct planta_uni_t *planta);
