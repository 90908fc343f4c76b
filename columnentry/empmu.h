// empmu.h - the earth-pressure assignment of a wall: which of the job's
// earth-pressure laws (empujes_terreno) acts on each face.
//
// Record: two 32-bit indices into the job's list of laws, EMPMU_NINGUNO
// (all 32 bits set) for none.  The wall that holds one owns it; empmu_crea
// and empmu_copia give records freed with empmu_libera.
//
// Stored form (empmu_graba / empmu_lee):
//     u16  version (VERSION_ACTUAL_EMPUJES = 1)
//     u32  indEmpujeIzq   } only when the version is not 0
//     u32  indEmpujeDer   }
// A version above 1 is a failed check.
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

empujes_muro *empmu_crea(void);                      // none on both faces
empujes_muro *empmu_copia(const empujes_muro *e);
void empmu_libera(empujes_muro *e);
void empmu_invierte(empujes_muro *e);                // exchanges left and right
// Whether each set index lies below the number of laws of empujes_terreno.
BOOL empmu_comprueba(const empujes_muro *e, const array_t *empujes_terreno);
// After law indice is deleted: an index equal to it becomes none, a larger
// one drops by 1.
void empmu_renumera(empujes_muro *e, uint32_t indice);
void empmu_graba(FILE *fichero, const empujes_muro *e);
empujes_muro *empmu_lee(FILE *fichero);
