// lpant.h - the shear-wall results file of a job (extension "DEP" in the
// job's temporary folder, written by the column design program), read one
// leg of one used wall at a time.
//
// File (little-endian; doubles 64-bit IEEE):
//   0   u16 numPantallas (= numGeoUsadas)   u16 numHipotesis (solver hypotheses)
//   4   per used wall, 8 bytes: u16 numLados, u16 numPlantas, u32 table offset
//   table of a wall: u32 record offset per floor p and leg l, at l + p*numLados
//   leg-floor record: double x1 y1 x2 y2 z1 z2; u16 numTriang_x, numTriang_y;
//                     one double skipped; displacements
//                     (numTriang_x+1)(numTriang_y+1)*6*numHipotesis doubles;
//                     forces, the same with 8 values a node
//   Node (row f, column c), hypothesis h starts at value index
//   ((c*(numTriang_y+1) + f)*numHipotesis + h)*n, n 6 or 8.
//
// Every size is computed in 64 bits and every offset and block is checked
// against the file's length before seeking or allocating: a damaged file
// stops with the read error that names it.
//
// datosPant_t owns its floors and their blocks (lpant_libera); the armado2d_t
// records are borrowed from the used wall's results.
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"

typedef struct {
    double z1, z2;
    uint16_t numTriang_y;
    double espesorIzq, espesorDer;   // m, from the type's leg widths
    double *desp;                    // NULL when not loaded
    double *esf;
    uint16_t corteSuperior;          // 1: the vertical bars stop at the top of the floor (1 on every floor)
    armado2d_t *armado;                // borrowed, or NULL
} datos_planta_pant_t;

typedef struct datosPant_t {
    double x1, y1, x2, y2;
    uint16_t numTriang_x;
    uint16_t numPlantas;
    uint16_t primeraPlanta;
    uint16_t libreOrigen, libreExtremo;
    datos_planta_pant_t *datosPlanta;   // numPlantas entries
    uint16_t numHipotesis;
} datosPant_t;

FILE *lpant_abre(obra_t *obra);
void lpant_lee_lado(FILE *fichero, obra_t *obra, uint16_t pantalla, uint16_t lado, datosPant_t *datosPant,
                    BOOL con_desp, BOOL con_esf, BOOL con_armado);
void lpant_lee(obra_t *obra, uint16_t pantalla, uint16_t lado, datosPant_t *datosPant, BOOL con_desp, BOOL con_esf,
               BOOL con_armado);
void lpant_libera(datosPant_t *datosPant);
void lpant_desplazamientos(const datosPant_t *datosPant, uint16_t planta, uint16_t hipotesis, double coef,
                           uint16_t numHipotesis, uint16_t fila, uint16_t columna, double valores[6]);
void lpant_esfuerzos(const datosPant_t *datosPant, uint16_t planta, uint16_t hipotesis, double coef,
                     uint16_t numHipotesis, uint16_t fila, uint16_t columna, double valores[8]);
// 1 when no other leg has the leg's origen (extremo_origen FALSO: extremo)
// point as one of its ends.
uint16_t lpant_lado_libre(BOOL extremo_origen, uint16_t lado, const cota_segs_t *SegBase);
