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
// Stored form (the last item of the main job file from its version 53, and
// of the wall model file):
//
//   +-----------------------------------------------+
//   | u16 version (VERSION_ACTUAL_EMPTER, 0)        |
//   | u32 number of definitions                     |
//   +-----------------------------------------------+  per definition:
//   | string nombre (u16 length, characters)        |
//   | BOOL dosSituaciones (1 byte)                  |
//   | situacion1 | situacion2 (only with two)       |
//   +-----------------------------------------------+  per situation:
//   | u16 indCCE                                    |
//   | BOOL conRoca, conRelleno, conFreatico,        |
//   |      conSobrecarga                            |
//   | d cotaRoca                        (conRoca)   |
//   | d cotaRelleno, porcentajeEvacuacionDrenaje,   |
//   |   densidadAparente, densidadSumergida,        |
//   |   anguloRozamientoInternoGrados  (conRelleno) |
//   | d cotaFreatico                 (conFreatico)  |
//   | d sobrecarga                  (conSobrecarga) |
//   +-----------------------------------------------+
// A flag that is not set leaves its values 0 after a read.  A version above
// 0, a count beyond what the file holds, or a situation whose indCCE is at
// or past the job's numCCE stop the reader with the read error that names
// the file (kept, that index would later fall outside the job's cases).
//
// The consistency check (empter_comprueba_lista) asserts the invariants of
// a complete situation: some fill, rock or water; with fill an apparent
// unit weight in (0.5, 5), a submerged one in [0.01, 5) and below the
// apparent one, an angle in (5, 60), a drainage in (0, 100]; a surcharge
// above 0 and only with fill; rock only with fill and under the fill top.
// The least submerged unit weight is the one the situation editor accepts
// (0.01), so that a value the user entered never becomes an internal error.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "asigcce.h"
#include "plat_base.h"

#define VERSION_ACTUAL_EMPTER 0
#define EMPTER_NINGUNO 0xFFFFFFFFu
#define EMPTER_TOLERANCIA_COTA 0.0001

typedef struct situacion_t {
    uint16_t indCCE;        // below the job's numCCE
    BOOL conRoca, conRelleno, conFreatico, conSobrecarga;
    double cotaRoca;
    double cotaRelleno, porcentajeEvacuacionDrenaje, densidadAparente, densidadSumergida,
        anguloRozamientoInternoGrados;
    double cotaFreatico;
    double sobrecarga;
} situacion_t;

typedef struct empuje_terreno_t {
    char *nombre;
    BOOL dosSituaciones;
    situacion_t *situacion1;   // never NULL
    situacion_t *situacion2;   // NULL with one situation
} empuje_terreno_t;

#define EMPTER_DENSIDAD_SUMERGIDA_MINIMA 0.01

// --- records ---
// New definition named with text 1 of the EMPUJES catalog, one empty situation.
empuje_terreno_t *empter_crea(uint16_t numCCE);
situacion_t *empter_crea_situacion(uint16_t numCCE);   // every field zero
situacion_t *empter_copia_situacion(const situacion_t *situacion);
void empter_libera_situacion(situacion_t *situacion);
empuje_terreno_t *empter_copia(const empuje_terreno_t *empuje);
void empter_libera(empuje_terreno_t *empuje);
// Switches between one and two situations; a new second situation is empty.
void empter_pon_num_situaciones(empuje_terreno_t *empuje, BOOL dos, uint16_t numCCE);

// --- the list ---
array_t *empter_copia_lista(const array_t *lista);
void empter_libera_lista(array_t *lista);   // the list and its definitions
array_t *empter_lee_lista(FILE *fichero, uint16_t numCCE);
void empter_graba_lista(const array_t *lista, FILE *fichero);
// New copy of the name of definition ind; text 46 of EMPUJES for none.
char *empter_nombre(const array_t *lista, uint32_t ind);
// Asserts every invariant; FALSO when one is broken.
BOOL empter_comprueba_lista(const array_t *lista, uint16_t numCCE);

// --- listing ---
// Under the underlined title, every definition: its name, "one situation"
// or "two situations", and a block kept on one page per situation (its load
// case, water table, rock, fill and its values, surcharge); a line " " at
// the end.  The list must not be empty.
struct listado_t;
void empter_lista(struct listado_t *listado, const array_t *lista, const char *tituloCapitulo,
                  const asigCCE_t *cce);

// --- levels ---
// Lowest and highest level of a situation, margen beyond each; -margen and
// +margen for a situation without levels.
void empter_cotas_situacion(const situacion_t *situacion, double *cotaAbajo, double *cotaArriba, double margen);
// The definition's levels lie within [cotaAbajo, cotaArriba], 0.0001 m either end.
BOOL empter_entre_cotas(const empuje_terreno_t *empuje, double cotaAbajo, double cotaArriba);

// --- deletion of a load case ---
// 1 without asking when no definition uses case indCCE; otherwise the
// answer (1 yes, 0 no) to question 52 of EMPUJES with the case's label.
int empter_confirma_borrar_CCE(uint16_t indCCE, int tipoCCE, const array_t *lista);
// Removes every definition that uses case indCCE, calling alBorrar(i, dato)
// with the index each had; the situations on a later case move down by one.
void empter_borra_CCE(uint16_t indCCE, array_t *lista, void (*alBorrar)(uint32_t indice, void *dato), void *dato);
