// aliforj.h - floor alignments: the straight lines along which the negative
// bars of one-way joist floors and hollow-core floors are laid over their
// supports, and the joist alignments of the joist-floor reinforcement mode
// that embed one.
//
// An ali_forj_t carries its geometry, the calculation elements it crosses
// and its bars.  It owns its arrays and its bars (armado_negativos, a
// pointer array of barra_arm_t kept in ascending x_origen, equal values in
// insertion order); the owner owns the record itself and empties it with
// aliforj_libera.  Two owners embed one: a joist alignment (alivta_t, one
// per line of joists, 1-based row of a group's reinforcement record) and a
// hollow-core alignment (alineacion_alveoplaca_t, whose first member is its
// ali_forj_t; 0-based pointer array of the floor).  A bar's indAvt indexes
// one or the other.
//
// Abscissas: a position along an alignment is x(origen) plus the distance
// from origen along (cose, seno); the direction always reads left to right.
// Walking from origen:
//
//   origen                                                          extremo
//   |- zone 0 -|-- element 0 --|- zone 1 -| ... |-- element n-1 --|- zone n -|
//        ^ node 0 axis               ^ node 1 axis                    ^ node n
//
// node i lies between element i - 1 and element i (n = num_elementos);
// the node arrays have n + 1 entries, the element arrays n.  Panel entries
// (indices_panyos) are 1-based positions in the floor's panel list with a
// sign that is carried along; 0 only in records stored before version 4.
//
// An empty record (aliforj_inicia): kind 0, the four points at
// (DBL_MAX, DBL_MAX), lengths, direction, counts 0, every array NULL.
//
// Stored form (binary value layer, little-endian; points two doubles):
//   [uint16 version (4)]            only with con_version; else version 0
//   uint16 tipo_elementos
//   point origen, extremo, borde_origen, borde_extremo
//   double valor1_m, valor2_m, cose, seno
//   uint16 n                        num_elementos
//   uint32 indice_primer_nudo
//   n x { uint32 indice_elemento_calculo; bool sentido_correcto;
//         uint32 indice_elemento_calculo_global; double longitud_m;
//         [int16 indice_panyo]       from version 4, else 0 }
//   (n + 1) x { double longitud_entrebarras_m; double eje_entrebarras_m }
//   [bool con_barras; [uint32 count; count x bar (bararmfo.h)]]   from 3
//
// Joist alignment (alivta_t), as the group's reinforcement file carries it:
//   tramos      1-based row of n span entries, each pointer holding a
//               packed 32-bit value (low half first in the file), or NULL
//   apoyos      n + 1 support records {node number, point}
//   panyos      n panel entries, equal to its ali_forjado's indices_panyos
//   bloque      16 bytes kept as read;  valor   one word kept as read
//   redondos    the old bar chain, only while an old file is read
//   bordes      bit 0: the origin is a slab edge; bit 1: the end is one
//
// Departures, each a fault mended:
//   - aliforj_binario answers FALSO, where the program went on: a stored
//     version newer than 4, a count larger than what the file still holds,
//     or a record that already has elements or bars (it is refused after
//     its report, nothing emptied, nothing leaked);
//   - aliforj_crea_barra gives NULL for a pick that starts beyond the last
//     node's axis or on an alignment without nodes, and saturates a length
//     outside 0..65535 after its report, where both were assertions only.
#pragma once

#include <cstdint>
#include <cstdio>

#include "apnudos.h"
#include "array.h"
#include "bararmfo.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct redondo_t;

#define ALIFORJ_VERSION 4

typedef struct ali_forj_t {
    int32_t tipo_elementos;                       // VIGUETA_PANYO or BARRA_ALV_PANYO
    punto_t origen, extremo;
    punto_t borde_origen, borde_extremo;          // where the alignment meets the slab edges
    double valor1_m, valor2_m;                    // the builder's two lengths, kept as given
    double cose, seno;                            // direction origen -> extremo
    uint16_t num_elementos;
    uint32_t indice_primer_nudo;                  // node i is numbered this + i
    uint32_t *indices_elementos_calculo;          // [n]
    BOOL *sentido_correcto;                       // [n]
    uint32_t *indices_elementos_calculo_globales; // [n]
    double *longitud_elementos_m;                 // [n]
    double *longitud_entrebarras_m;               // [n + 1]
    double *eje_entrebarras_m;                    // [n + 1] abscissas of the node axes
    int16_t *indices_panyos;                      // [n]
    array_t *armado_negativos;                    // barra_arm_t *, or NULL
} ali_forj_t;

typedef struct alivta_t {
    array_t *tramos;               // 1-based row of packed span entries, or NULL
    apnudo_t *apoyos;              // [n + 1], or NULL
    int16_t *panyos;               // [n], or NULL
    uint8_t bloque[16];            // kept as read from the reinforcement file
    punto_t origen, extremo;
    struct redondo_t *redondos;    // old bar chain, or NULL
    uint16_t valor;                // kept as read from the reinforcement file
    uint8_t bordes;                // ALIVTA_BORDE_ORIGEN | ALIVTA_BORDE_EXTREMO
    ali_forj_t *ali_forjado;       // owned
} alivta_t;

#define ALIVTA_BORDE_ORIGEN 1
#define ALIVTA_BORDE_EXTREMO 2

/* ---------------------------------------------------------------- life cycle */

void aliforj_inicia(ali_forj_t *ali);
// Kind, points and lengths; the direction origen -> extremo must read left
// to right.
void aliforj_asigna(int32_t tipo, const punto_t *origen, const punto_t *extremo, const punto_t *borde_origen,
                    const punto_t *borde_extremo, double valor1_m, double valor2_m, ali_forj_t *ali);
// Zero-filled element and node arrays for num elements; the record must have
// none.  Gives the new empty bar array.
array_t *aliforj_crea_elementos(uint16_t num, ali_forj_t *ali);
void aliforj_copia(ali_forj_t *destino, const ali_forj_t *origen);
void aliforj_libera(ali_forj_t *ali);   // the contents; the record is the owner's

/* ---------------------------------------------------------------- stored form */

// FALSO when a record read is refused (newer version, counts beyond the
// file, a record not empty); the record is left as it was.
BOOL aliforj_binario(ali_forj_t *ali, FILE *fichero, BOOL grabar, BOOL con_version);

/* ---------------------------------------------------------------- fields */

uint16_t aliforj_num_elementos(const ali_forj_t *ali);
uint32_t aliforj_indice_elemento_calculo(uint16_t nel, const ali_forj_t *ali, BOOL *sentido_correcto);
uint32_t aliforj_indice_elemento_calculo_global(uint16_t nel, const ali_forj_t *ali);
double aliforj_longitud_elemento_m(uint16_t nel, const ali_forj_t *ali);
void aliforj_entrebarras(uint16_t neb, const ali_forj_t *ali, double *longitud_m, double *eje_m);   // optional outputs
void aliforj_coseno_seno(const ali_forj_t *ali, double *cose, double *seno);
void aliforj_origen_extremo(const ali_forj_t *ali, const punto_t **origen, const punto_t **extremo);
// Abscissas of the four points; each output may be NULL.
void aliforj_abscisas(const ali_forj_t *ali, double *x_borde_origen, double *x_borde_extremo, double *x_origen,
                      double *x_extremo);
double aliforj_abscisa_punto(const punto_t *punto, const ali_forj_t *ali);
array_t *aliforj_armado_negativos(const ali_forj_t *ali);

/* ---------------------------------------------------------------- bars */

void aliforj_inserta_barra_ordenada(barra_arm_t *barra, ali_forj_t *ali);
void aliforj_inserta_barra_tras(barra_arm_t *nueva, const barra_arm_t *existente, ali_forj_t *ali);
void aliforj_borra_barra(barra_arm_t *barra, ali_forj_t *ali);   // and frees it
// Lengths as seen on the drawing (left and right swapped when the direction
// does not read left to right); central is the length between the first
// and the last support axes.
void aliforj_longitudes_barra(const barra_arm_t *barra, const ali_forj_t *ali, uint16_t *izq, uint16_t *der,
                              uint16_t *pat_izq, uint16_t *pat_der, double *central);
void aliforj_comprueba_longitud_barra(const barra_arm_t *barra, const ali_forj_t *ali);
// New lengths as seen on the drawing; the abscissas follow at an end
// without hook and stay within x_min .. x_max.
void aliforj_cambia_longitudes_barra(uint16_t izq, uint16_t der, uint16_t pat_izq, uint16_t pat_der,
                                     const ali_forj_t *ali, barra_arm_t *barra, BOOL cambiar_patillas, double x_min,
                                     double x_max);
// A new bar picked from x_origen to x_extremo, placed on its nodes and
// inserted in order; apoyos, when given, are the joist alignment's support
// records the node axes are checked against.  NULL when no bar can be
// placed there.
barra_arm_t *aliforj_crea_barra(double x_origen, double x_extremo, ali_forj_t *ali, uint16_t num, uint16_t ind_diam,
                                int32_t patilla, uint16_t indAvt, const apnudo_t *apoyos);

/* ---------------------------------------------------------------- drawing rows */

double aliforj_paso_dibujo_m(void);
int aliforj_max_posicion_dibujo(const ali_forj_t *ali);

/* ---------------------------------------------------------------- searches */

// The two alignments of the array (ali_forj_t *) nearest to the point
// (squared distance to the segment origen - extremo); gives the nearest,
// or NULL, and its squared distance (DBL_MAX when none).
ali_forj_t *aliforj_dos_mas_cercanas(const punto_t *punto, ali_forj_t *mas_cercanas[2], const array_t *alis,
                                     double *distancia);
ali_forj_t *alivta_dos_mas_cercanas(const punto_t *punto, ali_forj_t *mas_cercanas[2], const array_t *alivtas,
                                    double *distancia);
// The bar nearest to the point over the two nearest alignments; *ali its
// alignment.
barra_arm_t *aliforj_barra_mas_cercana(const punto_t *punto, ali_forj_t **ali, const array_t *alis);
// New lists (listas.h) of barra_arm_t *, or NULL when empty.
lista_t *aliforj_barras_en_punto(const punto_t *punto, const ali_forj_t *ali);
lista_t *aliforj_barras_solapadas(const barra_arm_t *barra, const ali_forj_t *ali);
lista_t *aliforj_barras_en_nudo(uint16_t nudo, const ali_forj_t *ali, BOOL igualando);
// Panels beyond two nodes; negative when there is none beyond that end (its
// magnitude the panel inside).  0 and 0 on an alignment without elements.
void aliforj_panyos_de_nudos(uint16_t desde, uint16_t hasta, int16_t *desdePa, int16_t *hastaPa,
                             const ali_forj_t *ali);
void aliforj_panyos_de_barra(int16_t *desdePa, int16_t *hastaPa, const barra_arm_t *barra, const ali_forj_t *ali);
// A new pointer array of the alignments of a row of joist alignments
// (alialvs NULL) or of an array of hollow-core alignments (alivtas NULL).
array_t *aliforj_array_de_alineaciones(const array_t *alivtas, const array_t *alialvs);
ali_forj_t *aliforj_de_barra(const array_t *alivtas, const array_t *alialvs, const barra_arm_t *barra);

// List and sort conditions on bars.
BOOL bararmfo_misma_capa(void *a, void *b);
BOOL bararmfo_orden_capa_x(void *a, void *b);   // b goes before a

/* ---------------------------------------------------------------- joist alignments */

alivta_t *alivta_crea(BOOL con_tramos);
ali_forj_t *alivta_ali_forjado(const alivta_t *avt);
array_t *alivta_tramos(const alivta_t *avt);
apnudo_t *alivta_apoyos(const alivta_t *avt);
apnudo_t *alivta_apoyo(int i, const alivta_t *avt);   // no bound check
int alivta_num_redondos(const alivta_t *avt);
void alivta_libera(alivta_t *avt);
void alivta_libera_v(void *avt);   // the same, for the array walks
// Abscissa of a floor node on the line origen - extremo (projected unless
// the node's kind is 2).
double alivta_abscisa_nudo(uint16_t nudo, const punto_t *origen, const punto_t *extremo, double seno, double cose);
