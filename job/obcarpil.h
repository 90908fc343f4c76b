// obcarpil.h - the loads columns carry per additional load case, and the
// job kept consistent when a load case is deleted.
//
// Records (arrays of the column record, pilar_t, with their 16-bit counts
// numCargasVert and numCargasHorz; owned by the column):
//   carga_vert_pilar_t: one component of the load at the column head for one
//     case; at most one record per (cce, tipo) and none of value 0;
//   carga_horz_pilar_t: a point or uniform horizontal load along the column.
// Cases are numbered from 0 below the job's numCCE; a case at or above it is
// a failed check.
#pragma once

#include <cstdint>

#include "obra.h"

#define CARGA_N 1
#define CARGA_MX 2
#define CARGA_MY 3
#define CARGA_QX 4
#define CARGA_QY 5
#define CARGA_T 6

#define CARGA_PUNTUAL 1
#define CARGA_UNIFORME 2

typedef struct {
    int32_t tipo;      // CARGA_N .. CARGA_T
    uint16_t cce;
    double valor;      // force for N, Qx, Qy; moment for Mx, My, T
} carga_vert_pilar_t;

typedef struct {
    int32_t direccion; // 1..4
    int32_t forma;     // CARGA_PUNTUAL or CARGA_UNIFORME
    uint16_t cce;
    double valor;      // force, or force per length
    double cota1, cota2;
} carga_horz_pilar_t;

// --- loads of one column ---
void obcarpil_suma_cargas_vert(uint16_t num, const carga_vert_pilar_t *cargaVert, uint16_t cce, uint16_t numCCE,
                               double *N, double *Mx, double *My, double *Qx, double *Qy, double *T);
// Sets one component; 0 removes its record (the last record fills the gap).
void obcarpil_asigna_carga_vert(uint16_t *num, carga_vert_pilar_t **cargaVert, uint16_t cce, uint16_t numCCE,
                                double valor, int32_t tipo);
void obcarpil_asigna_cargas_vert(uint16_t *num, carga_vert_pilar_t **cargaVert, uint16_t cce, uint16_t numCCE,
                                 double N, double Mx, double My, double Qx, double Qy, double T);
const char *obcarpil_texto_componente(int32_t tipo);
char *obcarpil_texto_direccion(int32_t direccion);   // new text, free with msg_libera
char *obcarpil_texto_forma(int32_t forma);           // new text, free with msg_libera

// --- load cases of the job ---
// Removes every column load of case cce; higher cases drop by one.
void obcarpil_borra_cce(uint16_t cce, obra_t *obra);
// The question about the case's use when a column has a load of it; CIERTO
// when none has.
BOOL obcarpil_cce_usado(uint16_t cce, int naturaleza, obra_t *obra);
// Whether case cce may be deleted: the questions about its use by columns
// and by earth-pressure laws, then (unless silencioso) the information box.
BOOL obcce_se_puede_borrar_cce(uint16_t cce, int naturaleza, BOOL silencioso, obra_t *obra);
// Removes the column loads and earth-pressure laws of the case, renumbering
// the rest and the walls' pressure indices.
void obcce_borra_cce(uint16_t cce, obra_t *obra);
BOOL obcce_sin_viento(const obra_t *obra);
BOOL obcce_sin_sismo_automatico(const obra_t *obra);
// Runs the dialog of the load cases with the two callbacks (both NULL: the
// two above); when it changed anything the hypotheses are rebuilt (CIERTO).
BOOL obcce_edita_cce(obra_t *obra, BOOL (*sePuedeBorrarCCE)(uint16_t, int, BOOL, obra_t *),
                     void (*borrarCCE)(uint16_t, obra_t *));
