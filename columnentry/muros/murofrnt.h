// murofrnt.h - the wall model the calculation leaves for the solver: how
// each basement or masonry wall of the job was cut into floor pieces,
// contours, vertices and triangles, where each triangle's forces lie in the
// forces file (EHP) and which solver unknowns belong to each vertex.
//
// The model is read whole (murofrnt_lee), used and freed (murofrnt_libera);
// this system never writes it.  It owns everything below it; a piece's
// `contenedor` is a plain back pointer.  Plane coordinates of contours and
// triangles are those of the container's plane (murofrnt_plano_contenedor).
// Lengths in metres.
//
//   lista_murofrnt --contenedores--> contenedor --muros--> muro_frnt
//        |                              |                    |-- datos (datos_muro_frnt, empujes)
//        |-- asigCCE, empujes,          |-- contornos:       |-- contornos: {vertices, puntos}
//        |   opcMurFab                  |   {puntos3d, puntos}
//                                                            '-- triangulos (triangulo, 3 vertices)
//
// File (binary data file, signature "MuroFrnt", version at most 6; every
// value typed as the binary layer writes it, so a debug-mode file carries
// its type letters; a point array is a u32 count then the points, a 2D
// point as one point value, a 3D point as three doubles):
//
//   BOOL preprocesado
//   combination sets   v0-1: none (one set of type -1); v2-5: u16 numCCE
//                      (sets of type -1); v6: the stored asigCCE block
//   pressure list      v2+: the earth-pressure list (empujter.h)
//   masonry options    v5+: u16 norma, the stored options (opmurfab.h);
//                      before: the installation's code and its defaults
//   u32 containers (> 0), each:
//     u16 id | v4+: string nombre | u32 contours, each: 3D array, 2D array
//     u32 pieces (> 0), each:
//       v3+: u16 planta | v5+: u16 tipo | d espesorIzq, d espesorDer,
//       u16 indHormigon, d dato_adicional | v2+: face pressures (empmu.h)
//       u32 contours, each: u32 vertices, the vertices, 2D array
//       u32 triangles, each: 3 vertices, 6 points (three corners, three
//       auxiliary), u16 codigo, l pos_esfuerzos
//   v1+: u32 numvar
//   vertex: d x, y, z | 6 x u32 gdl | d dx, dy, dz | BOOL marca |
//           d modulo_balasto
//
// Departures, on purpose:
//   - A missing file still stops the program through the tracked open, but
//     a damaged or foreign one (a version above 6, another signature, a
//     count, length or string past the file's end, a negative pos_esfuerzos,
//     a broken nested block) is said to be an internal error of the binary
//     layer after which the reading goes on or ends TRABEX.  Here the whole
//     file is checked in memory first; a fault gives one warning naming the
//     file and the byte, and murofrnt_lee answers NULL, leaving nothing
//     allocated: the file is another program's and the edit in hand must
//     not be lost.
//   - A model that fails the consistency check (no container, a container
//     or piece without contours or pieces, a contour without vertices, a
//     marked vertex with a subgrade modulus) is said to be an internal
//     error; murofrnt_lee refuses it the same way, since every user of the
//     model indexes those lists.
#pragma once

#include <cstdint>

#include "array.h"
#include "asigcce.h"
#include "empmu.h"
#include "opmurfab.h"
#include "plat_base.h"

struct plano2d_t;

#define MUROFRNT_FIRMA "MuroFrnt"
#define MUROFRNT_VERSION 6
#define MURO_HA_SOTANO 1
#define MURO_FABRICA 2

typedef struct vertice_frnt {
    double x, y, z;             // in space
    int32_t gdl[6];             // solver unknowns; |g| - 1 indexes a displacement vector
    double dx, dy, dz;          // offsets of the rotation correction
    BOOL marca;
    double modulo_balasto;      // 0 whenever marca is set
} vertice_frnt;

typedef struct triangulo {
    vertice_frnt vertices[3];
    double x1, y1, x2, y2, x3, y3;   // corners in the wall plane
    double puntos_aux[3][2];         // carried to the results view unchanged
    uint16_t codigo;
    int32_t pos_esfuerzos;           // never negative once read
} triangulo;

typedef struct datos_muro_frnt {
    int32_t tipo;                    // MURO_HA_SOTANO or MURO_FABRICA
    double espesorIzq, espesorDer;   // the plate is their sum
    uint16_t indHormigon;
    double dato_adicional;           // kept, not read here
    empujes_muro *empujes;
} datos_muro_frnt;

typedef struct contorno_contenedor {
    array_t *puntos3d;   // elem_PUNTO3D
    array_t *puntos;     // elem_PUNTO2D
} contorno_contenedor;

typedef struct contorno_muro {
    array_t *vertices;   // vertice_frnt pointers, at least one
    array_t *puntos;     // elem_PUNTO2D
} contorno_muro;

struct contenedor;

typedef struct muro_frnt {
    uint16_t planta;                  // job floor; 0 before version 3
    struct contenedor *contenedor;    // back pointer
    datos_muro_frnt *datos;
    array_t *contornos;               // contorno_muro pointers
    array_t *triangulos;              // triangulo pointers
} muro_frnt;

typedef struct contenedor {
    uint16_t id;        // the job's wall
    char *nombre;       // "sin identificar" before version 4
    array_t *contornos; // contorno_contenedor pointers
    array_t *muros;     // muro_frnt pointers, floor by floor
} contenedor;

typedef struct lista_murofrnt {
    BOOL preprocesado;
    asigCCE_t *asigCCE;
    array_t *empujes;          // empuje_terreno_t pointers
    int32_t norma;
    opcMurFab_t *opcMurFab;
    array_t *contenedores;     // contenedor pointers
    uint32_t numvar;           // length of one hypothesis's displacement vector
} lista_murofrnt;

// --- the model ---
// The model of nomfich, checked; NULL (after one warning naming the file)
// when the file is damaged, foreign or inconsistent.  A missing file stops
// the program through the tracked open.
lista_murofrnt *murofrnt_lee(const char *nomfich);
// The same from bytes already in memory; nombre names them in the warning.
lista_murofrnt *murofrnt_lee_memoria(const unsigned char *datos, size_t tam, const char *nombre);
lista_murofrnt *murofrnt_crea(void);   // every field zero, no containers
void murofrnt_libera(lista_murofrnt *lista);
// Asserts every invariant of the model; FALSO when one is broken.
BOOL murofrnt_comprueba(const lista_murofrnt *lista);

// --- queries ---
uint32_t murofrnt_pos_contenedor(const lista_murofrnt *lista, uint16_t id);   // UINT32_MAX when missing
uint32_t murofrnt_num_contenedores(const lista_murofrnt *lista);
uint16_t murofrnt_id_contenedor(const lista_murofrnt *lista, uint32_t pos);
uint32_t murofrnt_num_muros(const lista_murofrnt *lista, uint32_t pos);
// The model walls (containers), the job wall's reference (id) of model wall
// i and its levels (pieces), as the calculation's design pass walks them;
// each reports a missing list.
uint32_t murofrnt_num_muros(const lista_murofrnt *lista);
uint16_t murofrnt_ref_muro(const lista_murofrnt *lista, uint32_t i);
uint32_t murofrnt_num_niveles(const lista_murofrnt *lista, uint32_t i);
// New pointer array of copies of each contour's 2D point array.
array_t *murofrnt_contornos_contenedor(const contenedor *contenedor);
// New pointer array, one element a piece: a pointer array of copies of its
// contours' 2D point arrays.
array_t *murofrnt_contornos_muros(const contenedor *contenedor);
// Frees what the two above return.
void murofrnt_libera_contornos(array_t *contornos);
void murofrnt_libera_contornos_muros(array_t *contornos);
array_t *murofrnt_hormigones_muros(const contenedor *contenedor);   // elem_U_SHORT
// Corner i (0 to 2) in plane coordinates; FALSO (zeros) for another i.
BOOL murofrnt_vertice_triangulo(const triangulo *triangulo, int i, double *x, double *y);
double murofrnt_area_triangulo(const triangulo *triangulo);   // never negative
// New plane of the container (plano2d_libera); NULL for an unknown id.
struct plano2d_t *murofrnt_plano_contenedor(const lista_murofrnt *lista, uint16_t id);
// New elem_U_SHORT array: the id of every container with a piece on a floor
// of planta_inicio..planta_fin (both included), in order, each once.
array_t *murofrnt_contenedores_en_plantas(const lista_murofrnt *lista, uint16_t planta_inicio,
                                          uint16_t planta_fin);
