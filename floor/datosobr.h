// datosobr.h - the job data file DATOS.OBR of the floor program (fvi_) and
// the floor model's job summary record (obu_).
//
// DATOS.OBR, in the job's data folder: binary, little-endian, no padding,
// written with version 9, read in every version 1 to 9.  u16 unless said.
//     u16 n, n bytes     a name: written n = 1 and one zero byte; skipped
//     numPlantas, numGrupos
//     numGrupos x (u16 m, m bytes)   group names: written m = 0; skipped
//     version            9
//     idSiguiente        next inclined-beam identifier
//     numVigasIncl
//     numVigasIncl x beam (below)
//     divisorPl2A, divisorPl2B     1 + 1    version 2 on (else 0, 0)
//     reservado          2 (version 5 on); 1 (3, 4); absent, then 1 (1, 2)
//     opcionMallas       1                  version 4 on (else 1)
//     divisorMinNeg, divisorMinPos 1 + 1    version 6 on (else 0, 0)
// A beam:
//     grIni, grFin                  2 + 2   (1 + 1 in versions 1 to 4; 255: none)
//     apoyoIni, apoyoFin, ancho, canto, id   5 x 2
//     numBarras1, diamBarras1, numBarras2, diamBarras2,
//     numEstribo, diamEstribo, valorEstribo  7 x 1
//     numCargas (int16)             2
//     numCargas x load: tipo 1, hipotesis 1, valor 2, distancia1 2,
//                       distancia2 2, angulo 2 (int16 each)
//     puntoPlano1, puntoPlano2      2 x 16  (2 x 8, floats, in versions 1 to 7)
//     xIni, yIni, zIni, xFin, yFin, zFin  6 x 8  (version 9; else DBL_MAX)
// In versions 1 to 6 with unit system 2 a load value reads as
// round(valor x 9.8 / 9.81).  With no beams, version 9 holds
// 13 + 2 x numGrupos bytes before its 7-byte trailer.
//
// The file is written whole from memory into a temporary file renamed over
// the old one, and read whole into memory before it is parsed.
//
// Departures, each a fault mended:
//   - every count and length (names, groups, beams, loads) is checked
//     against the bytes the file still holds before anything is allocated;
//     a damaged file (also a name longer than 129 after its assertion, a
//     negative load count or a version outside 1..9) is reported like a
//     short read, naming the file, with exit code 4: never half read, so
//     never taken for a missing file and overwritten with defaults;
//   - the file is replaced through a temporary file, never left half written.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "vigincl.h"

#define FVI_FICHERO "DATOS.OBR"
#define FVI_VERSION 9

typedef struct datos_obra_t {
    uint16_t numPlantas;
    uint16_t numGrupos;
    uint16_t idSiguiente;
    uint16_t reservado;        // 0; 1 after reading version 1 or 2
    uint16_t numVigasIncl;
    viga_incl_t *vigasIncl;    // numVigasIncl records, one block, or NULL
    BYTE divisorPl2A, divisorPl2B;
    BYTE opcionMallas;
    BYTE divisorMinNeg, divisorMinPos;
} datos_obra_t;

typedef struct obra_uni_t {
    void *planta;          // NULL at creation and when freed
    uint16_t numPlantas;
    void *glpilares;       // NULL at creation and when freed
    char *nombre;          // owned
    uint16_t numGrupos;
    uint16_t numCCE;
} obra_uni_t;

// ---- the file
void fvi_graba(const char *obra, const datos_obra_t *datos);
int fvi_lee(const char *obra, datos_obra_t *datos);   // 0 when the file is missing
void fvi_libera(datos_obra_t *datos);

// ---- the module state
int fvi_graba_datos_obra(const char *obra, const obra_uni_t *obra_uni);
int fvi_lee_datos_obra(const char *obra);   // whether the file was read
// The five job values of the floor program.
BYTE fvi_divisor_pl2(int i);         // i 0 (A) or 1 (B)
void fvi_asigna_divisor_pl2(int i, BYTE v);
BYTE fvi_opcion_mallas(void);
void fvi_asigna_opcion_mallas(BYTE v);
BYTE fvi_divisor_min(int i);         // i 0 (negative) or 1 (positive)
void fvi_asigna_divisor_min(int i, BYTE v);

// ---- the job summary record
obra_uni_t *obu_crea(void *planta, uint16_t numPlantas, void *glpilares, const char *nombre, uint16_t numGrupos,
                     uint16_t numCCE);
void obu_libera(obra_uni_t *ob);
const char *obu_nombre_obra(void);   // the title of the last job summary made
