// desrot.h - label displacements of the frames of a group or of the
// foundation on the setting-out plans.
//
// Record desrot_t (owned by the job; desrot_libera frees it whole):
//   numPorticos   u16; portico NULL exactly when 0
//   portico[p]    numTramos (at least 1) and tramo[numTramos]
//   tramo[t]      planoRepl: the job's numPlanosReplanteo entries of two
//                 doubles, NULL when that count is 0
#pragma once

#include <cstdint>

typedef struct {
    double (*planoRepl)[2];
} desrot_tramo_t;

typedef struct {
    uint16_t numTramos;
    desrot_tramo_t *tramo;
} desrot_portico_t;

typedef struct desrot_t {
    uint16_t numPorticos;
    desrot_portico_t *portico;
} desrot_t;

desrot_t *desrot_crea(void);   // no frames
// Deep copy; numPlanosReplanteo entries per span.
desrot_t *desrot_copia(const desrot_t *origen, uint16_t numPlanosReplanteo);
void desrot_libera(desrot_t *desrot);
