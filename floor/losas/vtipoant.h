// vtipoant.h - what the floor model uses of the legacy beam-type records
// of old floor-group files.
//
// An old file gave each beam a type record: an old code (signed 8 bits)
// and, optionally, a dimension record of three doubles d0, d1, d2 and, for
// prestressed beams, a heel depth (float) with two 8-bit values, family and
// type.  The slab model reads and owns these records and defines these
// operations (tests: testsupport/prueba_planta.h).
#pragma once

#include <cstdint>

#include <cstddef>

#include "plat_base.h"

typedef struct vtipo_antiguo_t vtipo_antiguo_t;

// A record read from an old file: datos NULL for a code without dimensions.
vtipo_antiguo_t *vta_crea(int8_t codigo, const double *datos, float tacon, uint8_t familia, uint8_t tipo);
int8_t vta_codigo(const vtipo_antiguo_t *vta);
BOOL vta_con_datos(const vtipo_antiguo_t *vta);       // a dimension record is present
double vta_ala_izquierda(const vtipo_antiguo_t *vta); // max(d0, 0)
double vta_canto_negativo(const vtipo_antiguo_t *vta);// max(-d0, 0)
double vta_d1(const vtipo_antiguo_t *vta);
double vta_d2(const vtipo_antiguo_t *vta);
float vta_canto_tacon(const vtipo_antiguo_t *vta);
uint8_t vta_familia(const vtipo_antiguo_t *vta);
uint8_t vta_tipo_pretensada(const vtipo_antiguo_t *vta);
void vta_libera(vtipo_antiguo_t *vta);                // the record and its dimensions

// The records themselves, as the floor-group reader builds them.
struct vtipo_antiguo_t {
    uint8_t tipo;     // old kind code
    void *datos;      // none for kinds 0, 6, 7, 26, 27, 28, 31; seccion5_t for 5; seccion_t otherwise
    double factor;    // 1.0 for the default record of a beam without one
};
typedef struct vtipo_antiguo_t tipo_antiguo;

// Plain section record: three doubles, one 24-byte block in the file.
typedef struct seccion_t {
    double d[3];
} seccion_t;

// Section record of kind 5.
typedef struct seccion5_t {
    double valor1;    // signed: its positive and negative parts are read apart
    double valor2;
    double valor3;
    float valor4;
    int8_t codigo1;
    int8_t codigo2;
} seccion5_t;

tipo_antiguo *tipo_antiguo_crea(uint8_t tipo, void *datos, double factor);
uint8_t tipo_antiguo_tipo(const tipo_antiguo *ta);
void *tipo_antiguo_datos(const tipo_antiguo *ta);
void tipo_antiguo_libera(tipo_antiguo *ta);
// The three doubles from their halves, low word first.
seccion_t *seccion_crea(uint32_t d0_bajo, uint32_t d0_alto, uint32_t d1_bajo, uint32_t d1_alto, uint32_t d2_bajo,
                        uint32_t d2_alto);
seccion5_t *seccion5_crea(int8_t codigo1, double valor1, double valor2, double valor3, float valor4);
double seccion5_positivo(const seccion5_t *s);
double seccion5_negativo(const seccion5_t *s);
double seccion5_valor3(const seccion5_t *s);
double seccion5_valor4(const seccion5_t *s);
int seccion5_codigo1(const seccion5_t *s);
int seccion5_codigo2(const seccion5_t *s);
void seccion5_asigna_codigo2(int8_t codigo2, seccion5_t *s);
void seccion5_asigna_valor3(uint32_t bajo, uint32_t alto, seccion5_t *s);

// Sets the ten addressed bytes of the buffer (longitud bytes) to 0; indices
// beyond the buffer are ignored.
void anula_bytes(uint8_t *buffer, size_t longitud, const unsigned indices[10]);
// At the floor program's end: a job with calculation results and with
// columns, shear walls or walls frees the results of its columns and walls
// and is left without results.
void obra_libera_resultados_final(struct obra_t *obra);
