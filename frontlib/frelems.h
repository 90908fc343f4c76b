// frelems.h - the frame of an element record and the dispatch to its kind
// (fr_).
//
// Every record of ELEMENTO.DAT / ELEMENTO.SST / ELEMENTO.PRV (little-endian,
// no padding):
//
//   location vector (frlocel.h) | u16 tipo | by tipo:
//     0xFE01..0xFE0A  force-point header, the kind's record (frtipos.h),
//                     u16 load count, per load: u16 hip, [i8 permanence %
//                     when the file carries masses], the kind's load data
//     0xFFFF          nevab(nevab+1)/2 doubles of packed stiffness, then
//     0x0000          (no stiffness) per hypothesis u16 marker (0xFFFF: a
//                     row of nevab doubles follows; 0: none), then with
//                     masses one marker and the packed mass matrix
//     0xFFFE, 0xFFFD  use of a substructure: u16 sst, u32 NumVarTotal,
//                     u16 uso, u16 kind (0 shear wall, 1 slab), numhip
//                     doubles coef, and for 0xFFFD x, y, z of the offset
//
//   force-point header: u16 num_puntos_esf; when > 0: i32 value, which is
//   0x7FFFFFFF when num_puntos_esf doubles of relative positions and then the
//   i32 pos_primer_esf follow; then u16 flag_esf[0], u16 flag_esf[1].
//
// Records: datos_elem_t is the caller's; its pos_rel, its kind record and
// its load records are the decoder's and go with fr_libera_datos_elem; the
// arrays estif, emasa and eload are the caller's (NULL: not wanted, and the
// matrix parts are skipped).  A 0xFFFD record is kept as 0xFFFE with the
// offset flag set.  The writer writes what the reader reads back equal, and
// refuses (writing nothing) a record longer than FR_TAM_REGISTRO_MAX.
//
// Not built yet: the matrix file of the condensed substructures that a use
// record's arrays come from (its arrays are set to zero), the listing, the
// compact copy of the loads, the degree-of-freedom descriptions of the
// explicit-matrix records and the previous-iteration store of the network
// kinds.
#pragma once

#include <cstdint>
#include <cstdio>

#include "buffers.h"
#include "frlocel.h"
#include "frtipos.h"
#include "plat_base.h"

#define SST_PANTALLA 0
#define SST_LOSA 1
#define FR_SIN_LEER 0x9999   // tipo of a record not decoded yet

typedef struct fr_uso_sst_t {
    uint16_t sst;               // substructure number, 1-based
    uint32_t NumVarTotal;       // > 0
    uint16_t uso;
    uint32_t tipo;              // SST_PANTALLA or SST_LOSA
    double coef[FR_MAX_HIP];    // one a hypothesis
    uint16_t desplazado;        // CIERTO when the use is moved
    double x, y, z;             // its offset
} fr_uso_sst_t;

typedef struct datos_elem_t {
    uint16_t tipo;              // type code
    uint16_t num_puntos_esf;    // force points
    double *pos_rel;            // relative positions, or NULL
    int32_t pos_primer_esf;     // first force value in the forces file
    uint16_t flag_esf[2];       // force-file flags, as read
    void *registro;             // the kind's record (typed codes), or NULL
    fr_uso_sst_t usoSST;        // use records
    double *estif;              // caller's: packed stiffness, or NULL
    double *emasa;              // caller's: packed masses, or NULL
    double *eload;              // caller's: numhip rows of nevab, or NULL
    uint16_t num_cargas;        // loads kept in datosCargas
    fr_carga_t *datosCargas;    // kept loads, or NULL
} datos_elem_t;

// What the caller asks of one decoding.
typedef struct fr_opciones_lectura_t {
    uint16_t version;           // parameter file version
    uint32_t numVarFront;       // bound of the location numbers
    uint16_t numhip;            // hypotheses of the structure
    BOOL masas;                 // the file carries masses
    BOOL guarda_cargas;         // keep the loads in datosCargas
    front_lim_t *front_lim;     // limits to widen, or NULL
    BOOL rotacion_coplanar;     // the triangle's flag
} fr_opciones_lectura_t;

// ---- decoding
void fr_inicia_datos_elem(datos_elem_t *datos);
// Decodes the record loaded in buf; returns its new location vector.
vars_locel_t *fr_lee_elemento(fr_buffer_t *buf, const fr_opciones_lectura_t *op, datos_elem_t *datos);
void fr_libera_datos_elem(vars_locel_t *vars, datos_elem_t *datos);

// ---- writing (version 109)
// Writes the record through the buffer's write side and answers its length
// in bytes, or -1 when it is refused (nothing written): a record longer than
// the readers' buffer, a kind not built, a load its reader would not
// accept.  Loads come from datosCargas; matrices from estif/eload/emasa.
int32_t fr_graba_elemento(fr_buffer_t *buf, const vars_locel_t *vars, const datos_elem_t *datos, uint16_t numhip,
                          BOOL masas);

// ---- shared helpers of the kinds
uint16_t fr_num_esfuerzos_tipo(uint16_t tipo);   // force values a point of a typed code
void fr_amplia_limites(double x, double y, double z, front_lim_t *front_lim);
// Three points either coincide or lie clearly apart (|dx|+|dy|+|dz|).
BOOL fr_comprueba_separacion(const double p1[3], const double p2[3], const double p3[3]);
