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
    uint16_t valor[3];    // moment (internal units), shear at the origin, shear at the end
    char vt_id;           // joist kind code
    BOOL marca;           // in memory only: no floor file stores it
} vigueta_t;

char vt_id(const vigueta_t *vt);
// The joist's mark: kept in memory (a copy keeps it), written to no file;
// a joist read from a file or made anew is unmarked.
BOOL vt_marca(const vigueta_t *vt);
void vt_asigna_marca(BOOL marca, vigueta_t *vt);
double vt_long_org_m(const vigueta_t *vt);
double vt_long_ext_m(const vigueta_t *vt);
void vt_asigna_long_org_m(double m, vigueta_t *vt);   // x 1000 rounded
void vt_asigna_long_ext_m(double m, vigueta_t *vt);
vigueta_t *vt_crea(const vigueta_t *datos);            // from a filled record
vigueta_t *vt_copia(const vigueta_t *vt);
void vt_libera(void *vt);
int vt_num_dobles(const vigueta_t *vt);   // 0 below kind 6, else kind - 5
BOOL vt_es_doble(const vigueta_t *vt);   // code 2: further joist of a multiple joist

// Kind codes of hollow-core lines.
#define VT_EJE_ALVEOPLACA 1
#define VT_BORDE_ALVEOPLACA 2
// Equalization-line carriers of old files.
#define VTLINEAIGUSL '0'
#define VTLINEAIGUST '1'
#define VTLINEAIGUIL '5'
#define VTLINEAIGUIT '6'

// New joist with copies of both points, which are freed unless the code is
// '7' or ':' (the caller keeps them then); numeric fields 0.
vigueta_t *vt_crea(punto_t *origen, punto_t *extremo, char id);
punto_t *vt_punto_origen(vigueta_t *vt);
punto_t *vt_punto_extremo(vigueta_t *vt);
punto_t *vt_asigna_origen(punto_t *origen, vigueta_t *vt);
punto_t *vt_asigna_extremo(punto_t *extremo, vigueta_t *vt);
void vt_asigna_id(char id, vigueta_t *vt);
int16_t vt_momento(const vigueta_t *vt);
int16_t vt_asigna_momento(int16_t valor, vigueta_t *vt);   // gives the old value
double vt_long_org(const vigueta_t *vt);
double vt_long_ext(const vigueta_t *vt);
// Both solid lengths (m), each 0 below 0.05 m.
void vt_longitudes(double *longOrg, double *longExt, const vigueta_t *vt);
// Lengths beyond 32.767 m are reported and stored at 32.767 m.
void vt_asigna_longitudes(double longOrg, double longExt, vigueta_t *vt);
void vt_cortantes(int16_t *cortanteOrg, int16_t *cortanteExt, const vigueta_t *vt);
void vt_asigna_cortantes(int16_t cortanteOrg, int16_t cortanteExt, vigueta_t *vt);

struct panyo_t;
// A hollow-core panel fit to be saved: its check switch set, at most one
// outline, no run of interior pieces longer than 0.3 m.
BOOL pa_alveoplaca_aceptable(const struct panyo_t *pa);
// Whether a run of consecutive pieces with the panel on both sides is
// longer than longitud (m).
BOOL pa_tramo_interior_mayor(const struct panyo_t *pa, double longitud);
