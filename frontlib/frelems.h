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
// The listing (op->listar with a channel) frames every typed record: the
// force points, the kind's lines, the load count and one line a load; a use
// record lists its use.
//
// Compact copy (op->copia_compacta): each load that the kind writes back is
// followed by its u16 hypothesis, and after the last load the frame writes
// the u16 count of loads written.
//
// Not built yet: the matrix file of the condensed substructures that a use
// record's arrays come from (its arrays are set to zero) and the
// degree-of-freedom descriptions of the explicit-matrix records.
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

// The previous-iteration store of the network kinds and what loads it
// (iterant.h): loaded for every typed element before its kind's reader.
typedef struct fr_iteraciones_red_t {
    struct iter_ant_t *iterAnt;
    uint32_t numVar;                       // of the structure read
    uint32_t num_valores;                  // values kept in memory
    const struct iter_valores_t *valores;
} fr_iteraciones_red_t;

// What the caller asks of one decoding.
typedef struct fr_opciones_lectura_t {
    uint16_t version;           // parameter file version
    uint32_t numVarFront;       // bound of the location numbers
    uint16_t numhip;            // hypotheses of the structure
    BOOL masas;                 // the file carries masses
    BOOL guarda_cargas;         // keep the loads in datosCargas
    front_lim_t *front_lim;     // limits to widen, or NULL
    BOOL rotacion_coplanar;     // the triangle's flag
    fr_desc_gdl_t *descripciones;   // nevab descriptions to fill, or NULL
    FILE *listado;              // listing channel, or NULL
    BOOL listar;                // list the record on it
    BOOL copia_compacta;        // write each load back through buf's write side
    const fr_iteraciones_red_t *iteraciones;   // network kinds' previous iterations, or NULL
    // The limits of the substructures (entry sst - 1 for sst), or NULL: a
    // use record then widens front_lim by its substructure's limits moved by
    // the use's offset.  Given without front_lim, or for a substructure past
    // its num_lim_SST entries, it is reported and nothing is widened.
    const front_lim_t *front_lim_SST = NULL;
    uint16_t num_lim_SST = 0;   // entries of front_lim_SST
    // The record's bytes walked only, for its length: a kind's own
    // figures (its calcula) and its loads' terms (aplica_carga) are not
    // worked.  No array is filled; what is read is read as ever.
    BOOL solo_marco = FALSO;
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
// Plan length and direction of the segment from (xorg + dxorg, yorg +
// dyorg) to (xext + dxext, yext + dyext); a length below 0.001 is 0.001.
void fr_parametros_tramo(double xorg, double yorg, double dxorg, double dyorg, double xext, double yext,
                         double dxext, double dyext, double *longitud, double *coseno, double *seno);

// ---- sections of the bar kinds (torsion of a rectangle: paramsec.h)
// I = ancho canto^3/12, J of the canto x ancho rectangle, Av = 5/6 ancho canto.
void fr_seccion_rectangular(double ancho, double canto, double *I, double *J, double *Av);
// A plate strip: I = ancho canto^3/12/(1 - nu^2), J = ancho canto^3/6, Av as above.
void fr_seccion_rectangular_placa(double ancho, double canto, double nu, double *I, double *J, double *Av);
// I1 = d2 d1^3/12, I2 = d1 d2^3/12, J of depth d2 and width d1, A = d1 d2,
// both shear areas 5/6 A.
void fr_seccion_rectangular_3d(double d1, double d2, double *I1, double *I2, double *J, double *A, double *Av);
// I = pi d^4/64, the polar J = pi d^4/32, A = pi d^2/4, Av = 0.9 A.
void fr_seccion_circular(double diametro, double *I, double *J, double *A, double *Av);

// ---- degree-of-freedom descriptions
// Six entries of a node: translations x, y (1, 2) at the floor point, z and
// the rotations about x, y (3, 4, 5) at the node point, the floor's
// rotation (6, with gdl_x, gdl_y) at the floor point.
// One variable's description: its kind, point and global degrees of freedom.
void fr_descripcion_gdl(fr_desc_gdl_t *d, int32_t tipo, const double p[3], int32_t gdl_x, int32_t gdl_y);
void fr_coord_nodo(fr_desc_gdl_t *tabla, const double punto_planta[3], const double punto_nudo[3], int32_t gdl_x,
                   int32_t gdl_y);
// Three entries of a floor part: kinds 1, 2 and 6 (with gdl_x, gdl_y) at the point.
void fr_coord_parte(fr_desc_gdl_t *tabla, const double punto[3], int32_t gdl_x, int32_t gdl_y);
void fr_coord_vertical(fr_desc_gdl_t *tabla, const double punto[3]);   // kinds 3, 4, 5
void fr_coord_vacias(uint16_t num, fr_desc_gdl_t *tabla);            // kind 0 at DBL_MAX
void fr_coord_extremo_red(fr_desc_gdl_t *tabla, const double punto[3]);   // one entry of kind 7

// ---- loads of the network kinds (water pipe, pump, cable, gas pipe)
// Code (kind << 8) | 2 at the origin, | 3 at the extremity, one double
// `consumo`, never in a file with masses.
#define FR_CARGA_RED_ORIGEN 0x02
#define FR_CARGA_RED_EXTREMO 0x03
BOOL fr_red_lee_carga(fr_buffer_t *buf, uint16_t tipo, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void fr_red_aplica_carga(const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
BOOL fr_red_graba_carga(fr_buffer_t *buf, const fr_carga_t *carga);
BOOL fr_red_comprueba_cargas(uint16_t tipo, const fr_carga_t *cargas, uint32_t num_cargas);
// Widens the limits by a point (when the reader was given limits).
void fr_amplia_limites_punto(const double p[3], const fr_contexto_elem_t *ctx);
// Packed 2 x 2 conductance [k, -k, k].
void fr_red_estif(double k, double *estif);

// ---- listing of a record (ctx->listar with a channel; lines end in CRLF)
void fr_imprime(const fr_contexto_elem_t *ctx, const char *formato, ...) __attribute__((format(printf, 2, 3)));
void fr_imprime_linea(const fr_contexto_elem_t *ctx, const char *formato, ...)
    __attribute__((format(printf, 2, 3)));
BOOL fr_listando(const fr_contexto_elem_t *ctx);
