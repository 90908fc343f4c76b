// cotas.h - what the job uses of the dimension-line point sets.
//
// The job's plan points live in one point set of the dimension-line
// subsystem, shared by columns, ducts, contours, setting-out lines and used
// shear walls.  The set is divided by group associations: association g
// (group g, 0 the foundation) covers levels primerNivel to ultimoNivel of
// the set's level array; association 0 holds level 0 only, and each next
// one starts one level after the previous one ends.  The dimension-line
// subsystem defines these operations (tests: testsupport/prueba_obra.h).
//
//   niveles: [0]=cotaCim | group 1 levels | group 2 levels | ...
//             asoc 0       asoc 1           asoc 2
#pragma once

#include <cstdint>
#include "plat_base.h"

#define COTA_HORVER 2

typedef struct {
    int32_t tipo;           // COTA_HORVER and the others
    char direccion;
    double x, y;
} cota_punto_base_t;

typedef struct {
    uint16_t numero;
    cota_punto_base_t *lista;
} cota_lista_puntos_t;

typedef struct {
    uint16_t primerNivel;
    uint16_t ultimoNivel;
} cota_asoc_t;

typedef struct cota_puntos_t cota_puntos_t;
typedef struct cota_operaciones_t cota_operaciones_t;   // callbacks of the owner

struct cota_puntos_t {
    cota_lista_puntos_t PunBase;
    uint16_t numAsoc;
    cota_asoc_t *PunAsoc;     // numAsoc entries
    uint16_t numNiveles;
    double *niveles;          // numNiveles entries
    BOOL nivelesCambiados;
    const cota_operaciones_t *operaciones;
    void *captura;
    void *datos_app;
    void *propietario;
    void *interno;            // the subsystem's own state
};

void cota_inicia_puntos(cota_puntos_t *puntos, int16_t a, void *b, int16_t c, const cota_operaciones_t *operaciones,
                        void *captura, void *datos_app, void *propietario);
void cota_vacia_puntos(cota_puntos_t *puntos, void *captura, void *datos_app);
// Inserts an association of numNiveles levels after asocs_abajo associations.
void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, cota_puntos_t *puntos, int16_t modo);
void cota_borra_asoc(uint16_t asoc, cota_puntos_t *puntos);
void cota_suma_niveles_asoc(cota_puntos_t *puntos, uint16_t asoc, uint16_t n);
void cota_resta_niveles_asoc(cota_puntos_t *puntos, uint16_t asoc, uint16_t n);
