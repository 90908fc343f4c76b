// frtipos.h - the table of element kinds of the element files (fr_):
// for each typed record code 0xFE01..0xFE0A, the functions that read,
// write, compute, copy, move and free the kind's record.
//
// The record frame (frelems.h) reads the location vector, the type code and
// the force-point header itself, and hands the rest of a typed record to the
// kind through this table:
//
//   frame                       kind (this table)
//   -----                       -----------------
//   location vector, code       lee        body bytes -> kind record
//   force-point header          calcula    record -> estif, descriptions,
//                                          model limits (when asked)
//   u16 load count              lee_carga  one load's bytes -> fr_carga_t
//   per load: u16 hip,          aplica_carga  load -> eload row, emasa
//     [i8 permanence]           graba / graba_carga  the mirrors of lee
//                               and lee_carga (version 109)
//
// A kind record is a heap block of tam_registro bytes that the frame
// allocates zeroed and hands to lee; what lee allocates inside it (a section
// contour) belongs to the record and is released by libera.  copia makes an
// independent copy (NULL: a byte copy is enough); desplaza moves every point
// of the record by a use's offset.  Every hook may be NULL except lee,
// lee_carga, graba, graba_carga, tam_fichero and tam_carga; a kind whose
// entry is NULL is not built yet and its records are refused as "not
// available".
//
// Load records are generic: the kind's lee_carga puts the load's code, its
// doubles in file order and its 16-bit values (the seismic hypotheses of a
// horizontal bar) into fr_carga_t, and graba_carga writes exactly those back.
//
// Rules: lee and lee_carga read only through the buffer (which never reads
// past the record: a short record hands back zeros); a failed check goes
// through FR_ASERTO (frestric.h), so that a calculation step in strict mode
// ends naming the element.  lee_carga answers FALSO for a code the kind does
// not know: the frame stops reading the record's loads there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "buffers.h"
#include "frlocel.h"
#include "plat_base.h"

// ---- type codes and kind numbers
#define FR_BAHORZINC 1   // horizontal bar on elastic support
#define FR_PILAR 2       // column
#define FR_TRIANG6 3     // 6-node triangle
#define FR_PARTE 4       // floor part
#define FR_BARRA3D 5     // 3D bar
#define FR_TUBO 6        // water pipe
#define FR_BOMBA 7       // water pump
#define FR_CABLE 8       // electric cable
#define FR_CONGAS 9      // gas pipe
#define FR_NUDO3D 10     // 3D node
#define FR_NUM_TIPOS 10
#define FR_CODIGO_TIPO(k) ((uint16_t)(0xFE00 + (k)))   // kind number -> file code

#define FR_ELEM_MATRICES 0xFFFF   // explicit matrices
#define FR_ELEM_NULO 0x0000       // no stiffness
#define FR_USO_SST 0xFFFE         // use of a substructure
#define FR_USO_SST_MOVIDO 0xFFFD  // use of a substructure with an offset

#define FR_TAM_REGISTRO_MAX 15360   // the readers' record buffer, in bytes
#define FR_MAX_HIP 20             // hypotheses a use record carries at most
#define FR_MAX_VALORES_CARGA 16   // doubles of one load record
#define FR_MAX_ENTEROS_CARGA 4    // 16-bit values of one load record

// ---- records shared by the frame and the kinds
// Model limits, the layout of LIM.V3D.
typedef struct front_lim_t {
    double xmin, ymin, zmin;
    double xmax, ymax, zmax;
} front_lim_t;

// Description of one element variable (36 bytes in the matrix file: i32
// tipo, i32 gdl_x, i32 gdl_y, 3 doubles).  tipo: 0 none, 1..3 translation
// x, y, z, 4..6 rotation about x, y, z, 7 the variable of a network end;
// gdl_x, gdl_y: for kind 6 the location numbers of the floor's two
// horizontal translations, -1 otherwise.
typedef struct fr_desc_gdl_t {
    int32_t tipo;
    int32_t gdl_x, gdl_y;
    double x, y, z;
} fr_desc_gdl_t;
#define FR_TAM_DESC_GDL 36

// One load of a typed element, as stored.
typedef struct fr_carga_t {
    uint16_t hip;                                // hypothesis index, < numhip
    double coefPerm;                             // permanent fraction 0..1 (1 without masses)
    uint16_t codigo;                             // the kind's load code
    uint16_t num_valores;                        // doubles used in valores
    double valores[FR_MAX_VALORES_CARGA];        // in file order
    uint16_t num_enteros;                        // 16-bit values used in enteros
    uint16_t enteros[FR_MAX_ENTEROS_CARGA];      // in file order
} fr_carga_t;

// What the frame hands to a kind for one record.  The arrays are the
// caller's and NULL when not asked for; estif and emasa are packed
// (coefficient (i, j), i <= j, at j(j + 1)/2 + i), eload holds numhip rows of
// nevab doubles.
typedef struct fr_contexto_elem_t {
    uint16_t version;               // parameter file version of the file read
    uint16_t numhip;                // hypotheses of the structure read
    BOOL masas;                     // the file carries masses
    const vars_locel_t *vars;       // the record's location vector
    uint16_t num_puntos_esf;        // force points of the record
    double *estif;                  // packed stiffness, or NULL
    double *emasa;                  // packed masses, or NULL
    double *eload;                  // load rows, or NULL
    fr_desc_gdl_t *descripciones;   // nevab descriptions, or NULL
    front_lim_t *front_lim;         // limits to widen, or NULL
    FILE *listado;                  // listing channel, or NULL
    BOOL listar;                    // write the record to the listing
    BOOL copia_compacta;            // write the loads back (fr_buffer_t write side)
    BOOL rotacion_coplanar;         // the triangle's coplanar-rotation flag
    struct iter_ant_t *iterAnt;     // the network kinds' previous iterations, or NULL
} fr_contexto_elem_t;

// ---- the kind's functions
typedef BOOL (*fr_lee_registro_t)(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
typedef void (*fr_calcula_t)(const void *registro, const fr_contexto_elem_t *ctx);
typedef BOOL (*fr_lee_carga_t)(fr_buffer_t *buf, const void *registro, fr_carga_t *carga,
                               const fr_contexto_elem_t *ctx);
typedef void (*fr_aplica_carga_t)(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
// Writers: FALSO refuses the record (nothing the caller must keep was written).
typedef BOOL (*fr_graba_registro_t)(fr_buffer_t *buf, const void *registro);
typedef BOOL (*fr_graba_carga_t)(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);
// Refuses a record whose loads its reader would not accept (NULL: all pass).
typedef BOOL (*fr_comprueba_grabar_t)(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas);
// Bytes graba and graba_carga write: the frame refuses, before it writes
// anything, a record longer than the readers' record buffer.
typedef int32_t (*fr_tam_registro_t)(const void *registro);
typedef int32_t (*fr_tam_carga_t)(const void *registro, const fr_carga_t *carga);
typedef void (*fr_libera_registro_t)(void *registro);
typedef void (*fr_copia_registro_t)(void *destino, const void *origen);
typedef void (*fr_desplaza_registro_t)(void *registro, double dx, double dy, double dz);
// Writes one load's values back through the buffer's write side, in the
// reverse of their reading order, then its code; FALSO when the load has no
// compact form (nothing written).
typedef BOOL (*fr_copia_compacta_t)(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);

typedef struct fr_tipo_elem_t {
    uint16_t tipo;                   // kind number 1..10
    const char *nombre;              // module name, for messages ("frpilar")
    uint16_t nevab;                  // variables the kind requires
    uint16_t num_esfuerzos;          // force values a point (0: no force points allowed)
    size_t tam_registro;             // bytes of the kind record
    fr_lee_registro_t lee;
    fr_calcula_t calcula;            // may be NULL
    fr_lee_carga_t lee_carga;
    fr_aplica_carga_t aplica_carga;  // may be NULL
    fr_graba_registro_t graba;
    fr_graba_carga_t graba_carga;
    fr_tam_registro_t tam_fichero;   // bytes graba writes
    fr_tam_carga_t tam_carga;        // bytes graba_carga writes
    fr_comprueba_grabar_t comprueba_grabar;   // may be NULL
    fr_libera_registro_t libera;     // may be NULL
    fr_copia_registro_t copia;       // may be NULL
    fr_desplaza_registro_t desplaza; // may be NULL
    fr_copia_compacta_t copia_compacta;   // NULL: the kind's loads have no compact copy
} fr_tipo_elem_t;

// ---- the table
// The entry of a type code 0xFE01..0xFE0A, or NULL (another code, or a kind
// not built yet).
const fr_tipo_elem_t *fr_tipo_de_codigo(uint16_t codigo);
BOOL fr_es_codigo_tipo(uint16_t codigo);   // 0xFE01..0xFE0A

// The entries of the kinds, defined by their modules.
extern const fr_tipo_elem_t frbah_tipo;       // FR_BAHORZINC (frbahinc)
extern const fr_tipo_elem_t frpilar_tipo;     // FR_PILAR (frpilar)
extern const fr_tipo_elem_t frtri6_tipo;      // FR_TRIANG6 (frtrian6)
extern const fr_tipo_elem_t frparte_tipo;     // FR_PARTE (frparte)
extern const fr_tipo_elem_t frbarr3d_tipo;    // FR_BARRA3D (frbarr3d)
extern const fr_tipo_elem_t frtubo_tipo;      // FR_TUBO (frtubo)
extern const fr_tipo_elem_t frbomba_tipo;     // FR_BOMBA (frbomba)
extern const fr_tipo_elem_t frcable_tipo;     // FR_CABLE (frcable)
extern const fr_tipo_elem_t frcongas_tipo;    // FR_CONGAS (frcongas)
extern const fr_tipo_elem_t frnudo3d_tipo;    // FR_NUDO3D (frnudo3d)

// ---- little-endian writes the buffer's write side lacks
void fr_escribe_uchar(unsigned char valor, fr_buffer_t *buf);
void fr_escribe_char(signed char valor, fr_buffer_t *buf);
void fr_escribe_long(int32_t valor, fr_buffer_t *buf);
void fr_escribe_ulong(uint32_t valor, fr_buffer_t *buf);
void fr_escribe_punto(const double p[3], fr_buffer_t *buf);   // x, y, z
void fr_lee_punto(double p[3], fr_buffer_t *buf);
