// empujter.h - the job's earth-pressure definitions: named laws of the
// ground against one face of a basement wall in one or two loading
// situations, each situation acting in one of the job's additional load
// cases.
//
// The job holds them in obra->empujes_terreno, a pointer array of owned
// empuje_terreno_t; walls refer to them by 0-based index (all 32 bits set
// for none), so the order of the list matters.  A definition owns its name
// and its situations; situacion2 is NULL exactly when dosSituaciones is
// FALSO.  Levels in metres, absolute levels of the job.
//
// Stored form (the last item of the main job file from its version 53):
//   u16 version (VERSION_ACTUAL_EMPTER, 0); u32 number of definitions;
//   per definition: string nombre (u16 length, characters), BOOL
//   dosSituaciones (1 byte), situacion1, and situacion2 when there are two;
//   per situation: u16 indCCE, BOOL conRoca, conRelleno, conFreatico,
//   conSobrecarga, then only for the flags set: d cotaRoca; d cotaRelleno,
//   porcentajeEvacuacionDrenaje, densidadAparente, densidadSumergida,
//   anguloRozamientoInternoGrados; d cotaFreatico; d sobrecarga.
// A flag that is not set leaves its values 0 after a read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "empter.h"
#include "plat_base.h"

#define VERSION_ACTUAL_EMPTER 0
#define EMPTER_NINGUNO 0xFFFFFFFFu
#define EMPTER_TOLERANCIA_COTA 0.0001

typedef struct {
    uint16_t indCCE;        // below the job's numCCE
    BOOL conRoca, conRelleno, conFreatico, conSobrecarga;
    double cotaRoca;
    double cotaRelleno, porcentajeEvacuacionDrenaje, densidadAparente, densidadSumergida,
        anguloRozamientoInternoGrados;
    double cotaFreatico;
    double sobrecarga;
} situacion_t;

typedef struct {
    char *nombre;
    BOOL dosSituaciones;
    situacion_t *situacion1;   // never NULL
    situacion_t *situacion2;   // NULL with one situation
} empuje_terreno_t;

// --- records ---
situacion_t *empter_crea_situacion(uint16_t numCCE);
void empter_libera(empuje_terreno_t *empuje);
// --- the list (empujes_lee / _graba / _libera in empter.h) ---
// Lowest and highest level of a situation, margen beyond each.
void empter_cotas_situacion(const situacion_t *situacion, double *cotaAbajo, double *cotaArriba, double margen);
// The definition's levels lie within [cotaAbajo, cotaArriba], 0.0001 m either end.
BOOL empter_entre_cotas(const empuje_terreno_t *empuje, double cotaAbajo, double cotaArriba);
