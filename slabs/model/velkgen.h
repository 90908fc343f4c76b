// velkgen.h - the general job data at the head of the slab hand-over
// PRULOS.TMP: the language, the solver's hypotheses and their kinds, the
// modal counts and the concrete code, read into DatosObra.
//
// Text block, one value a line (a ';' comment may follow a value):
//   first line (text, at most 8 characters) / idioma /
//   numHipotesisFrontEstaticas / numModos / numHipotesisRealEstaticas /
//   numDireccionesDinamicas / numHipotesisDinamDireccion /
//   one line a solver hypothesis: its kind 1..5, and for kind 3 the plus
//   and the minus coefficient / valor1 (the job slab header's concrete
//   combination group) / norma / valor2 (its seismic flag)
// A caller that asks for the kind list reads no further line (the
// optional value stays 0xFFFF).
//
// Real hypotheses: kind 3 with coefficients (c+, c-) gives (i, c+) and,
// when c- is not 0, (i, -c-); with c+ 0 only (i, -c-).  Every other kind
// gives (i, 1.0).  The lists hold them grouped by kind 1..5, in file
// order within a kind.  Kind chars: 'S' for kinds 1, 2 and 5, '3', '4'.
//
// Records: DatosObra is the caller's; its lists are vectors it owns.
// Every failed check ends through lc_rechaza (lcrechazo.h) with code 4.
//
// Departures, each a fault mended:
//   - "a kind may not collect numHipotesisFrontEstaticas or more" refused
//     a job of one hypothesis (one kind-1 hypothesis collects 1): the bound
//     is the announced real count, checked before each hypothesis joins;
//   - the solver hypotheses with the modes above 40
//     (NUM_MAX_HIP_FRONT_TOTAL) are refused, as the solver holds no more;
//   - a language other than the settings' is refused naming both values
//     (it was an assertion read on).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#define GEN_NUM_TIPOS 5

typedef struct DatosObra {
    char primera[9];                       // the first line, not used further
    uint16_t idioma;
    uint16_t numHipotesisFrontEstaticas;   // > 0
    uint16_t numModos;
    uint16_t numHipotesisRealEstaticas;
    uint16_t numDireccionesDinamicas;
    uint16_t numHipotesisDinamDireccion;
    uint16_t numTipos[GEN_NUM_TIPOS];      // real hypotheses a kind
    std::vector<uint16_t> indiceH;         // solver hypothesis of each real one
    std::vector<double> coefH;             // its coefficient
    uint16_t valor1;                       // to the job slab header
    uint16_t norma;                        // concrete code
    uint16_t valor2;                       // to the job slab header
    uint16_t valorOpcional;                // 0xFFFF when the kind list is asked for
} DatosObra;

// Reads the block at the stream's position.  idioma is the settings'
// language the file must carry.  With tipos_hip it fills the kind list, one
// char a solver hypothesis, and skips the optional line.
void gen_lee_datos_obra(FILE *fichero, DatosObra *datos, std::vector<char> *tipos_hip, int32_t idioma);
