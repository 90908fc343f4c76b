// geoobra.h - the job's shear walls: shear-wall types and used walls.
//
// Record geoObra_t, held by the job (obra_t.pantallas): the types are
// dimension-line geometries and the used walls stand on plan points.  Here
// the record is made empty and freed; the types and used walls are added by
// their own operations.
#pragma once

#include <cstdint>

typedef struct geoObra_t {
    uint16_t numGeo;          // shear-wall types
    void **geo;
    uint16_t numPantallas;    // used shear walls
    void **pantalla;
} geoObra_t;

void geo_inicializa(geoObra_t *geo);   // empty
void geo_libera(geoObra_t *geo);       // its contents; the record stays
