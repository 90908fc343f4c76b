// empmu.h - the earth-pressure assignment of a wall: which of the job's
// earth-pressure definitions (empujes_terreno, empujter.h) acts on each
// face.
//
// Record: two 32-bit indices into the job's list, EMPMU_NINGUNO (all bits
// set) for none; both faces may name the same definition.  The wall owns
// it; empmu_crea, empmu_copia and empmu_lee give records freed with
// empmu_libera.
//
// Stored form (walls file, wall model file):
//
//   +------------------------------+
//   | u16 version (1)              |
//   +------------------------------+
//   | u32 indEmpujeIzq             |  from version 1
//   | u32 indEmpujeDer             |
//   +------------------------------+
//
// A version 0 has no indices (none on both faces) and consumes only its
// version.  A version above 1 stops the reader with the read error that
// names the file; so does, when the reader is given the list, an index at
// or past the list (left, it would later index outside it).
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

#define EMPMU_NINGUNO 0xFFFFFFFFu
#define VERSION_ACTUAL_EMPUJES 1

typedef struct empujes_muro {
    uint32_t indEmpujeIzq;
    uint32_t indEmpujeDer;
} empujes_muro;

struct empuje_terreno_t;

empujes_muro *empmu_crea(void);   // none on both faces
empujes_muro *empmu_copia(const empujes_muro *empujes_muro);
void empmu_libera(empujes_muro *empujes_muro);
// empujes_terreno may be NULL: the indices are then not checked.
empujes_muro *empmu_lee(FILE *fichero, const array_t *empujes_terreno);
void empmu_graba(const empujes_muro *empujes_muro, FILE *fichero);
// Asserts that each set index lies below the list's count; FALSO when not.
BOOL empmu_comprueba(const empujes_muro *empujes_muro, const array_t *empujes_terreno);
void empmu_intercambia(empujes_muro *empujes_muro);   // the wall was reversed
BOOL empmu_hay_empujes(const empujes_muro *empujes_muro);
// The definition of that face, NULL for none (or an index past the list).
struct empuje_terreno_t *empmu_empuje_izquierdo(const empujes_muro *empujes_muro, const array_t *empujes_terreno);
struct empuje_terreno_t *empmu_empuje_derecho(const empujes_muro *empujes_muro, const array_t *empujes_terreno);
void empmu_indices(const empujes_muro *empujes_muro, uint32_t *izq, uint32_t *der);   // either may be NULL
void empmu_pon_indices(empujes_muro *empujes_muro, uint32_t izq, uint32_t der);
void empmu_quita_empujes(empujes_muro *empujes_muro);
// After definition ind left the list: an index equal to it becomes none,
// a larger one drops by one.
void empmu_borra_indice(empujes_muro *empujes_muro, uint32_t ind);
// Text of the EMPUJES catalog: 47 both faces, 46 none, 45 right only, 44
// left only.
const char *empmu_texto_estado(const empujes_muro *empujes_muro);
// New copies of both names (text 46 for none); each requested output must
// be NULL on entry; either may be omitted.
void empmu_nombres(const empujes_muro *empujes_muro, const array_t *empujes_terreno, char **nombreEmpujeIzquierdo,
                   char **nombreEmpujeDerecho);
// Every assigned definition fits between the two levels (empter_entre_cotas).
BOOL empmu_entre_cotas(const empujes_muro *empujes_muro, const array_t *empujes_terreno, double cotaAbajo,
                       double cotaArriba);
