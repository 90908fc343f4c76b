// alveopla.h - hollow-core slab types (alveoplacas): the type record with
// its plate types and negative-bending table, its text file and its binary
// form, and the catalogue entries a manufacturer lists (alvfab.h keeps the
// manufacturers file and the library lookups).
//
// Records and ownership:
//   alveoplaca_t      owns nombre and both tables; a table is an array_t of
//                     owned elements or NULL (a type read without plate
//                     types has both NULL); alveopla_libera_datos frees them.
//   tipo_nervio_t     one plate type: an optional owned name and three
//                     bending blocks of nine doubles each.
//   flexion_negativa_t one negative-bending entry (three uint16, seven doubles).
//   fabricante_t      a manufacturer: nine owned strings (any may be NULL)
//                     and alveoplacas, an array_t of owned alveoplaca_fab_t.
//   alveoplaca_fab_t  one catalogue entry: key (the type file's name, at most
//                     8 characters), completeness flag, optional display name.
//
// Text file of a type ("<clave>.alv", a text data file of velktxt.h: a value
// and a tab, then "; label"; strings whole lines; flags a word on a line):
//
//   line                          versions   content
//   version                       all        uint16, written 5
//   concrete code                 4..5       uint16 "Norma de hormig\xF3n" (1 before)
//   nombre                        all        whole line
//   12 scalars                    all        canto, capa, ancho, ancho especial (uint16),
//                                            peso propio, volumen (double), entregas
//                                            min/max/lateral, concrete plate, concrete
//                                            joints, steel negatives (uint16)
//   independence word             5          "Independientes nervio y forjado" /
//                                            "NO independientes nervio y forjado"
//   presence words                3..5       "Existen tipos placas" / "NO existen tipos placas",
//                                            "Existen flexiones negativas" / "NO existen ..."
//   plate types (when present)    all        count ("%lu\t"); per type: name line,
//                                            3 x (comment "Flexion Positiva o Negativa",
//                                            nine doubles)
//   negative bending (present)    all        count; per entry: comment "Flexion Negativa",
//                                            three uint16, seven doubles
//   editable word                 all        "Alveoplaca Editable" / "Alveoplaca NO Editable"
//   completeness word             2..5       "Alveoplaca Completa" / "Alveoplaca Incompleta"
//
//   Versions 1 and 2 always hold both tables.  The binary form (inside the
//   floor-group file) is the same sequence of binary data file values with no
//   labels: version u16, code u16 (4..5), name string, u16 x4, double x2,
//   u16 x6, BOOL (5), BOOL BOOL (3..5), each table a uint32 count and its
//   elements (a plate type: name string and 27 doubles; an entry: 3 u16 and
//   7 doubles), BOOL editable, BOOL completa (2..5).
//
// Departures from the design, each a fault mended:
//   - a file with "NO existen tipos placas" but "Existen flexiones negativas"
//     was reported by an assertion and read on; here it is refused: it is
//     reported naming the file, both tables end NULL and the read answers
//     FALSO;
//   - the writers replace a type file crash-safe (written aside, then renamed)
//     and a file that cannot be created is reported and answers FALSO.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

#define VERSION_FICHERO_ALVEOPLACAS 5
#define VERSION_FICHERO_FABRICANTES 5
#define ALVEOPLA_MAX_CLAVE 8   // characters of a type key

/* ---------------------------------------------------------------- records */

typedef struct flexion_positiva_o_negativa_t {
    double momento_ultimo_mKp;       // m.kp/m
    double momento_fisuracion_mKp;   // m.kp/m
    double rigidez_total_m2Mp;       // m2.Mp/m
    double rigidez_fisurada_m2Mp;    // m2.Mp/m
    double momento_servicio_mKp[3];  // exposure classes I, II, III
    double cortante_ultimo_Kp[2];    // I and II, kp/m
} flexion_positiva_o_negativa_t;

typedef struct tipo_nervio_t {
    char *nombre;                               // may be NULL
    flexion_positiva_o_negativa_t flexion[3];
} tipo_nervio_t;

typedef struct flexion_negativa_t {
    uint16_t indice_diametro[2];
    uint16_t separacion_mm;
    double momento_ultimo_tipo_mKp;
    double momento_ultimo_maciza_mKp;
    double momento_fisuracion_mKp;
    double rigidez_total_m2Mp;
    double rigidez_fisurada_m2Mp;
    double cortante_ultimo_Kp[2];
} flexion_negativa_t;

typedef struct alveoplaca_t {
    char *nombre;
    uint16_t canto_total_cm;
    uint16_t espesor_capa_compresion_cm;   // 0: no topping
    uint16_t anchos_placa_mm;
    uint16_t anchos_minimo_placa_especial_mm;
    double peso_propio_Tm_m2;
    double volumen_hormigon_m3_m2;
    uint16_t entrega_minima_cm;
    uint16_t entrega_maxima_cm;
    uint16_t entrega_lateral_cm;
    uint16_t indice_hormigon_placa;
    uint16_t indice_hormigon_juntas;
    uint16_t indice_acero_negativos;
    array_t *tipos_placas;          // of tipo_nervio_t *, or NULL
    array_t *flexiones_negativas;   // of flexion_negativa_t *, or NULL
    BOOL editable;
    BOOL completa;
    int32_t normaHorm;              // holds a uint16 value
    BOOL independientes_nervio_forjado;
} alveoplaca_t;

typedef struct alveoplaca_fab_t {
    char *clave_alveoplaca;   // at most ALVEOPLA_MAX_CLAVE characters
    BOOL completa;
    char *nombre;             // may be NULL
} alveoplaca_fab_t;

typedef struct fabricante_t {
    char *nombre;
    char *linea_1, *linea_2, *linea_3, *linea_4, *linea_5, *linea_6, *linea_7;
    char *directorio;         // the manufacturer's sub-folder of the library
    array_t *alveoplacas;     // of alveoplaca_fab_t *
} fabricante_t;

/* ---------------------------------------------------------------- the type record */

void alveopla_inicializa(alveoplaca_t *alveoplaca);   // defaults; old contents not freed
alveoplaca_t *alveopla_crea(void);
void alveopla_libera_tablas(alveoplaca_t *alveoplaca);   // both tables, set NULL
void alveopla_libera_datos(alveoplaca_t *alveoplaca);    // name and tables
void alveopla_libera(alveoplaca_t *alveoplaca);          // and the record
// copia becomes a deep copy of alveoplaca (which must have a name); what copia
// held is freed first.
void alveopla_copia(alveoplaca_t *copia, const alveoplaca_t *alveoplaca);
// Whether the plate types are complete enough for the hollow-core data dialog.
BOOL alveopla_tipos_placas_completos(const alveoplaca_t *alveoplaca);

tipo_nervio_t *alveopla_crea_tipo_nervio(void);
tipo_nervio_t *alveopla_copia_tipo_nervio(const tipo_nervio_t *tipo);
void alveopla_libera_tipo_nervio(tipo_nervio_t *tipo);
flexion_negativa_t *alveopla_crea_flexion_negativa(void);
flexion_negativa_t *alveopla_copia_flexion_negativa(const flexion_negativa_t *flexion);
void alveopla_libera_flexion_negativa(flexion_negativa_t *flexion);

/* ---------------------------------------------------------------- files of a type */

// Reads or writes the record in the text form (binario FALSO) or the binary
// form.  A read answers FALSO when the file is refused (reported).
BOOL alveopla_fichero(alveoplaca_t *alveoplaca, FILE *fichero, BOOL grabar, BOOL binario);
// Concrete code of a type file from its header only (1 for versions 1 to 3);
// 0 when the file cannot be read.
uint16_t alveopla_norma_fichero(const char *ruta, BOOL binario);

/* ---------------------------------------------------------------- catalogue entries */

// Each argument may be NULL: no key, complete, no name.
alveoplaca_fab_t *alveopla_crea_alveoplaca_fab(const char *clave, const BOOL *completa, const char *nombre);
void alveopla_libera_alveoplaca_fab(alveoplaca_fab_t *alveoplaca_fab);
const char *alveopla_clave(const array_t *alveoplacas, uint32_t i);
const char *alveopla_nombre(const array_t *alveoplacas, uint32_t i);
BOOL alveopla_completa(const array_t *alveoplacas, uint32_t i);

fabricante_t *alveopla_crea_fabricante(void);
fabricante_t *alveopla_copia_fabricante(const fabricante_t *fabricante);
// Replaces every string and the entry list of copia with copies of fabricante's.
void alveopla_copia_fabricante_en(const fabricante_t *fabricante, fabricante_t *copia);
void alveopla_libera_fabricante(fabricante_t *fabricante);

// Whether display name a sorts before b ('+' taken as '_').
BOOL alveopla_nombre_menor(const char *a, const char *b);
// Sum of the first 12 characters (signed bytes) taken unsigned, modulo n; 0
// when n is 0.
uint32_t alveopla_indice_reparto(const char *nombre, uint32_t n);
