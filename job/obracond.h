// obracond.h - vertical ducts and used shear walls of the job.
//
// Both stand on a plan point and rise through a range of groups, as columns
// do (obrapil.h): defaults, validity, insertion on a free point, moves and
// deletion with the release of the point, storey indexes, plan geometry,
// and the label placement of used walls on foundation-load plans.
//
// Duct sections: COND_CIRCULAR (dim[0] the diameter) or COND_RECTANGULAR
// (width, depth); their extents for the fixing point are half the width
// left and right and half the depth below and above.  A used wall's group
// range is its type's (geoobra.h).
//
// The default duct rises to the highest group of one floor, as the default
// column does, so that a job whose top group holds several floors still
// gets a valid duct.
#pragma once

#include <cstdint>
#include "obra.h"

// Default records of the duct tools, in field order.
typedef struct {
    uint16_t valor;          // 1
    double caudal;           // 100.0
} cond_ventilador_t;

typedef struct {
    double valor;            // 1.0
    int32_t entero;          // 0
    uint16_t valores[4];     // 0
} cond_datos_ventilador_t;

typedef struct {
    int32_t tipo;            // COND_RECTANGULAR
    double dim[2];           // 0.1, 0.1
    struct { int32_t tipo; void *valor; } valor[2];   // empty
    double dobles[2];        // 0.0
    int32_t entero_1;        // 7
    int32_t entero_2;        // 0
    int32_t seleccionado;    // 1 selected on the plan; not stored (0)
} cond_seccion_horz_t;

// --- vertical ducts ---
void obra_conducto_defecto(const obra_t *obra, conductoVert_t *cond);
BOOL obra_conductoVert_valido(const obra_t *obra, const conductoVert_t *cond);
uint16_t obra_inserta_conducto(obra_t *obra, const conductoVert_t *cond, uint16_t punto);
void obra_mueve_conducto(obra_t *obra, uint16_t cond, uint16_t punto);
void obra_borra_conducto(obra_t *obra, uint16_t cond);
uint16_t obra_indice_planta_conducto(const conductoVert_t *cond, uint16_t planta);
void obra_centro_conducto_planta(const obra_t *obra, uint16_t cond, uint16_t planta, double *x, double *y);
void obra_esquinas_conducto_planta(const obra_t *obra, uint16_t cond, uint16_t planta, double x[4], double y[4]);
void obra_planta_conducto_defecto(planta_conducto_t *pl);
void obra_ventilador_defecto(cond_ventilador_t *v);
void obra_datos_ventilador_defecto(cond_datos_ventilador_t *d);
void obra_seccion_horz_defecto(cond_seccion_horz_t *s);

// --- used shear walls ---
void obra_pantusada_defecto(const obra_t *obra, geoUsada_t *geoUsada);
BOOL obra_pantUsada_valida(const obra_t *obra, const geoUsada_t *geoUsada);
void obra_copia_geousada(geoUsada_t *destino, const geoUsada_t *origen, const obra_t *obra);
uint16_t obra_inserta_pantusada(obra_t *obra, const geoUsada_t *geoUsada, uint16_t punto);
void obra_mueve_pantusada(obra_t *obra, uint16_t i, uint16_t punto);
void obra_libera_geousada(const obra_t *obra, geoUsada_t *geoUsada);
void obra_borra_pantusada(obra_t *obra, uint16_t i);
// Deletes every used wall of the type, then the type.
void obra_borra_tipo_pantalla(obra_t *obra, uint16_t tipo);
uint16_t obra_indice_planta_pantalla(const pantalla_t *pantTipo, uint16_t planta);
// Bounding box of used wall i at floor index planta: centre and sizes
// (either pair may be NULL).
void obra_caja_pantusada(const obra_t *obra, uint16_t i, uint16_t planta, double *cx, double *cy, double *sx, double *sy);
void obra_posicion_rotulo_pantusada(const obra_t *obra, uint16_t i, double fx, double fy, double *x, double *y);
void obra_factores_rotulo_pantusada(const obra_t *obra, uint16_t i, double x, double y, double *fx, double *fy);
