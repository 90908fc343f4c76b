// expacim.h - the starts of the founded columns handed to the foundation
// program: every column that starts on the foundation (group 0) or is
// marked founded ('C'), with its reference, plan position and angle, its
// fixed point, its start reinforcement or base plate and the six forces at
// its base for every real hypothesis of the calculation, behind a header
// that describes the job (titles, codes, materials, hypotheses).
//
// Signs: N and T as the column forces give them; Mx, My, Qx and Qy with the
// opposite sign (the foundation program's axes).  Values stay in the
// calculation's internal units.
//
// Concrete codes: 1, 2 and 5 go as they are; 3 and 4 go as 1 after a
// warning; 6 and 7 go as 1 after a warning and without start reinforcement.
//
// The exchange file "<job without extension>.exp" is replaced crash-safely
// (a temporary file renamed over it).  Layout, little-endian, fixed width:
//   u16 1; u8 0 (no profile series follows);
//   header: u16 length + bytes of comentario; u16 normaHorm,
//     normaAceroConf, normaAceroLam; u16 numHipotesis; numHipotesis x u16
//     natures; u16 indHormCimentacion, indAceroBarras;
//   u32 number of columns; per column: u16 length + bytes of the reference,
//     u16 section kind, f64 x, y, angulo, u16 fijacion, 8 bytes of the four
//     reinforcement pairs {indDiam, numBarras} (corners, x faces, y faces,
//     circular), u8 1 when plate data follow (steel columns) then the
//     plate data as the plate module stores them, and numHipotesis x 6 f64
//     (per hypothesis N, Mx, My, Qx, Qy, T).
// "<job>.cim" is written ("CIMEXPO" and the comment) only when missing.
//
// Mended on purpose: a founded column without design results made the
// export stop on an assertion (a job calculated but not designed); now the
// export is refused with a box naming the column, nothing is written and
// the answer is FALSO, so the floor program does not start the foundation
// program on a partial export.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct datancl_t;

typedef struct {
    BYTE indDiam;
    BYTE numBarras;
} expacim_barras_t;

typedef struct {
    char *referencia;
    int32_t tipoPieza;        // DESCPIEZ_* of the start section
    double x, y, angulo;
    int32_t fijacion;
    expacim_barras_t armEsquinas, armCaraX, armCaraY, armCircular;
    struct datancl_t *datosPlaca;   // owned copy, steel columns only
    double *axiles, *momentosX, *momentosY, *cortantesX, *cortantesY, *torsores;
} pilarExportacion;

typedef struct {
    char *comentario;
    int32_t normaHorm, normaAceroConf, normaAceroLam;
    uint16_t numHipotesis;
    uint16_t *tipoHipotesis;
    uint16_t indHormCimentacion, indAceroBarras;
    uint32_t numPilares;
    pilarExportacion *pilares;
} obraExportacion;

// Stores the code to export; CIERTO when start reinforcement may go.
BOOL expacim_norma_horm_a_exportar(int32_t normaHorm, int32_t *normaHormAExportar);

// Gathers the export of a calculated job; FALSO (nothing gathered, the
// record empty) when the result files are incomplete or a founded column
// has no design results.
BOOL expacim_recoge(struct obra_t *obra, obraExportacion *exp);
void expacim_libera(obraExportacion *exp);
// Writes the exchange files next to nombreSinExtension.
BOOL expacim_escribe(const char *nombreSinExtension, const obraExportacion *exp);

// The whole export: CIERTO when the exchange files were written.
BOOL expacim_exporta(struct obra_t *obra);
