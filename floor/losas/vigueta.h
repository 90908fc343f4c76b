// vigueta.h - what the floor model uses of the joists of one-way panels.
//
// A joist (vigueta_t) runs from an origin to an end point with its bearing
// lengths at each end in thousandths of a metre; its panel owns it.  The
// slab model defines these operations (tests: testsupport/prueba_planta.h).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct vigueta_t {
    punto_t org;
    punto_t ext;
    int16_t longOrg;      // mm, signed
    int16_t longExt;      // mm, signed
    uint16_t valor[3];
    char vt_id;           // joist kind code
} vigueta_t;

char vt_id(const vigueta_t *vt);
double vt_long_org_m(const vigueta_t *vt);
double vt_long_ext_m(const vigueta_t *vt);
void vt_asigna_long_org_m(double m, vigueta_t *vt);   // x 1000 rounded
void vt_asigna_long_ext_m(double m, vigueta_t *vt);
vigueta_t *vt_crea(const vigueta_t *datos);            // from a filled record
vigueta_t *vt_copia(const vigueta_t *vt);
void vt_libera(void *vt);
int vt_num_dobles(const vigueta_t *vt);   // 0 below kind 6, else kind - 5
BOOL vt_es_doble(const vigueta_t *vt);
