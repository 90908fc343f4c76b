// alvplapa.h - the hollow-core data of a slab panel: the hollow-core type
// assigned to the panel, the precast pieces laid in it with their outlines,
// the negative bars over it and the groups those bars form, its minimum
// moments and its exposure class.
//
// Records and ownership (a hollow-core panel owns one alv_panyo_t as its
// per-kind data; the panel's free releases it with alvplapa_libera):
//
//   alv_panyo_t
//     nombre_alveoplaca        owned string: key of the type ("<key>.alv" in
//                              the job's data folder), or NULL
//     datos_alv                embedded copy of the type (alveopla.h); its
//                              two tables are NULL until alvplapa_carga_datos
//                              loads them (the stored form never holds them)
//     elementos_alveoplaca --> array_t of owned elemento_alveoplaca_t *, in
//                              laying order (one side of the panel to the
//                              other), or NULL when there are none
//     bordes_alveoplaca    --> array_t of owned borde_alveoplaca_t *, or NULL;
//                              a piece names its outline by index
//     barras_alveoplaca    --> array_t of owned barra_alveoplaca_t *, or NULL
//     grupos_barras_alveoplaca -> array_t of owned grupo_barras_alveoplaca_t *,
//                              or NULL; a group is the run of bars
//                              [primera_barra, primera_barra + num_barras)
//
//        grupo ---alveoplaca_panyo---> its alv_panyo_t   (always, once linked)
//        grupo ---alineacion---------> hollow-core alignment, not owned;
//                                      NULL in a copy and after reading
//
// Rules that hold: every group's alveoplaca_panyo is the record that owns it;
// datos_alv.flexiones_negativas is NULL whenever datos_alv.tipos_placas is;
// a bar's posEsfuerzos is a run-time link, NULL in every stored or copied
// bar.  Piece and bar points are metres in the floor's frame.
//
// Stored form (alvplapa_binario), inside the floor-group file, binary data
// file values (velkbin.h: u16 2 bytes, u32/i32 4, double 8, BOOL 1, string
// u16 length and its characters, point two doubles; an array is a u32 count
// and its records):
//
//   field                      versions   form
//   version                    all        u16, written 11
//   nombre_alveoplaca          all        string
//   type values                1          u16 x5: depth cm, topping cm, plate
//                                         width mm, bearing min cm, max cm
//   datos_alv                  2..11      the type's binary form (alveopla.h),
//                                         written without its tables
//   pieces                     all        array; each: origen, extremo (points),
//                                         indice_borde u16, apoyo_origen,
//                                         apoyo_extremo (points), ancho_cm u16,
//                              1..4         two u16 read and dropped
//                              5..11        indice_alveoplaca u16
//                              7..11        forma_alv u16
//                              9..11        macizado BOOL
//   outlines                   all        array; each: num_bordes u16, then
//                                         2 * num_bordes points
//   flags                      all        BOOL comprobar_panyo, lateral_libre_inicio,
//                                         lateral_libre_fin
//   ambiente                   8..11      i32 (0 before)
//   momentos_minimos           6..11      binary form (mominpa.h)
//   bars                       all        BOOL present; then array; each: origen,
//                                         extremo, ancho_m double,
//                                         indice_elemento u16,
//                              4..11        indice_elemento_calculo u32
//   groups                     3..11      BOOL present; then array; each:
//                                         num_barras, primera_barra,
//                                         barra_referencia u16 x3, valores
//                                         double x4,
//                              10..11       valor_adicional double
//                              11           marcado BOOL
//                              4..11        codigo i32
//                              3            codigo u16
#pragma once

#include <cstdint>
#include <cstdio>

#include "alveopla.h"
#include "array.h"
#include "listas.h"
#include "mominpa.h"
#include "plat_base.h"
#include "punto.h"

#define VERSION_ALVEOPLACAS_PANYO 11

#define ALV_INDICE_SIN_ASIGNAR 0xFFFF   // indice_alveoplaca: no plate type yet
#define ALV_INDICE_ESPECIAL    0xFFFE   // indice_alveoplaca: the special piece (text 1813)

// State of a piece's ends as the piece layout leaves it.
#define ALV_FORMA_REGULAR      0   // both ends bear regularly
#define ALV_FORMA_FUERA_ENTREGA 1  // an end's offset along the piece exceeds the bearing allowance
#define ALV_FORMA_SIN_APOYO    2   // an end meets no support

struct obra_t;
struct panyo_t;
typedef struct alineacion_alveoplaca_t alineacion_alveoplaca_t;

/* ---------------------------------------------------------------- records */

typedef struct elemento_alveoplaca_t {
    punto_t origen;               // start of the piece's axis
    punto_t extremo;              // end of the piece's axis
    uint16_t indice_borde;        // its outline in bordes_alveoplaca
    punto_t apoyo_origen;         // bearing points; (DBL_MAX, DBL_MAX) while not computed
    punto_t apoyo_extremo;
    uint16_t ancho_cm;            // below the plate width for a special piece
    uint16_t forma_alv;           // ALV_FORMA_*
    uint16_t indice_alveoplaca;   // plate type in datos_alv.tipos_placas, or ALV_INDICE_*
    BOOL macizado;                // the name carries text 1813 after a blank
} elemento_alveoplaca_t;

// Segment i of an outline runs from bordes[2i] to bordes[2i + 1]; the first
// and the last point are the ends of the piece's side.
typedef struct borde_alveoplaca_t {
    uint16_t num_bordes;   // > 0, and 2 * num_bordes <= 65535
    punto_t *bordes;       // owned, 2 * num_bordes points
} borde_alveoplaca_t;

typedef struct barra_alveoplaca_t {
    punto_t origen;
    punto_t extremo;
    double ancho_m;                     // floor width the bar serves
    uint16_t indice_elemento;           // the piece under the bar
    void *posEsfuerzos;                 // link to results; never stored
    uint32_t indice_elemento_calculo;   // 0 when none
} barra_alveoplaca_t;

typedef struct grupo_barras_alveoplaca_t {
    struct alv_panyo_t *alveoplaca_panyo;   // the owner (not stored)
    uint16_t num_barras_alveoplaca;         // > 0
    uint16_t primera_barra;                 // index in barras_alveoplaca
    uint16_t barra_referencia;              // index in barras_alveoplaca
    double valores[4];
    double valor_adicional;
    int32_t codigo;
    BOOL marcado;
    alineacion_alveoplaca_t *alineacion;    // not owned, not stored
} grupo_barras_alveoplaca_t;

typedef struct alv_panyo_t {
    char *nombre_alveoplaca;
    alveoplaca_t datos_alv;
    array_t *elementos_alveoplaca;       // of elemento_alveoplaca_t *, or NULL
    array_t *bordes_alveoplaca;          // of borde_alveoplaca_t *, or NULL
    BOOL comprobar_panyo;                // clear: the panel fails its check before saving
    BOOL lateral_libre_inicio;           // set: no lateral bearing beside the first piece
    BOOL lateral_libre_fin;              // set: none beside the last piece
    momentos_minimos_t momentos_minimos;
    int32_t ambiente;                    // exposure class, 0 the first
    array_t *barras_alveoplaca;          // of barra_alveoplaca_t *, or NULL
    array_t *grupos_barras_alveoplaca;   // of grupo_barras_alveoplaca_t *, or NULL
} alv_panyo_t;

/* ---------------------------------------------------------------- the record */

// A new record of the type named, read from carpeta with the concrete code
// given and its tables dropped again; no name (or no folder) gives the
// defaults with no type read.
alv_panyo_t *alvplapa_crea(const char *nombre_alveoplaca, const char *carpeta, uint16_t normaHorm);
// Deep copy; groups point to the copy and have no alignment, bars no link
// to results; comprobar_panyo set.
alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv);
void alvplapa_libera(alv_panyo_t *alv);
// Frees the pieces and their outlines (the arrays end NULL), sets the three
// flags and the exposure class 0; the bars and bar groups stay.
void alvplapa_vacia_elementos(alv_panyo_t *alv);
// Frees every bar and group (both arrays end NULL); alignments that name the
// groups are left to their own code.
void alvplapa_libera_barras(alv_panyo_t *alv);
// The record's stored form inside the floor-group file; a read answers FALSO,
// reported, when the block is damaged.
BOOL alvplapa_binario(alv_panyo_t *alv, FILE *fichero, BOOL grabar);

/* ---------------------------------------------------------------- the type */

alveoplaca_t *alvplapa_datos_alv(alv_panyo_t *alv);
// Loads the type's tables from the job's data folder when they are absent.
void alvplapa_carga_datos(alv_panyo_t *alv, const struct obra_t *obra);
uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv);
uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv);
uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv);
double alvplapa_volumen_hormigon(const alv_panyo_t *alv);   // m3/m2 of the type
momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv);
// The switch that clears when the pieces change until they are checked.
BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv);

/* ---------------------------------------------------------------- pieces, outlines, bars */

uint32_t alvplapa_num_elementos(const alv_panyo_t *alv);
elemento_alveoplaca_t *alvplapa_elemento(const alv_panyo_t *alv, uint32_t i);    // NULL past the count
borde_alveoplaca_t *alvplapa_borde(const alv_panyo_t *alv, uint32_t i);          // NULL past the count
uint32_t alvplapa_num_barras(const alv_panyo_t *alv);
barra_alveoplaca_t *alvplapa_barra(const alv_panyo_t *alv, uint32_t i);          // NULL past the count
uint32_t alvplapa_num_grupos_barras(const alv_panyo_t *alv);
grupo_barras_alveoplaca_t *alvplapa_grupo_barras(const alv_panyo_t *alv, uint32_t i);   // NULL past the count

// A new piece (unassigned, regular, bearings not computed) appended with its
// outline of n segments (2n points copied); answers the piece.
elemento_alveoplaca_t *alvplapa_anyade_elemento(alv_panyo_t *alv, const punto_t *origen, const punto_t *extremo,
                                                uint16_t ancho_cm, const punto_t *bordes, uint16_t n);
// A new bar appended (no results, calculation element 0); answers it.
barra_alveoplaca_t *alvplapa_anyade_barra(alv_panyo_t *alv, const punto_t *origen, const punto_t *extremo,
                                          double ancho_m, uint16_t indice_elemento);
// A new group of the panel (values zero, no alignment) appended; answers it.
grupo_barras_alveoplaca_t *alvplapa_anyade_grupo_barras(alv_panyo_t *alv, uint16_t primera_barra,
                                                        uint16_t num_barras, uint16_t barra_referencia);

// Length of a piece in metres, rounded half away from zero to centimetres.
double alvplapa_longitud_elemento(const elemento_alveoplaca_t *el_alveoplaca);
// Whether every piece has a plate type (true with no pieces).
BOOL alvplapa_elementos_asignados(const alv_panyo_t *alv);
// New string naming a piece: its plate type's name (text 1813 appended after
// a blank when macizado), or text 1813 for the special piece; the tables are
// loaded first.  An unassigned piece or a plate index past the table gives
// "???".
char *alvplapa_nombre_elemento(const elemento_alveoplaca_t *el_alv, alv_panyo_t *alv, const struct obra_t *obra);

/* ---------------------------------------------------------------- the panels' hollow-core data */

// The hollow-core data of a hollow-core panel.
alv_panyo_t *pa_datos_alveoplaca(const struct panyo_t *pa);
// One manufacturer of a list of panels with the display names of the types
// its panels use (new strings, each once).
typedef struct fab_nombre_alvs_t {
    fabricante_t *fabricante;   // a copy, owned
    array_t *nombres;           // of char *, owned
} fab_nombre_alvs_t;
// Fills fabricantes (of fab_nombre_alvs_t *) with one pair per manufacturer
// of the hollow-core panels of the list, in the order met, from the job's
// manufacturer file; a panel whose type no manufacturer lists is left out.
void pa_fabricantes_alveoplacas(array_t *fabricantes, const lista_t *panyos, void *ctx);
void fab_libera_nombre_alvs(fab_nombre_alvs_t *par);
