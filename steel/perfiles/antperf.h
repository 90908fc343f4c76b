// antperf.h - the old profile tables of job files written before the
// profile series, and their conversion into the job's series.
//
// Before series existed a job file carried copies of the fixed steel
// tables it used.  Reading such a file starts a conversion: the old block
// is read whole and checked, every old series becomes a new series of the
// job (antperf_inicia_conversion_obra), the job's members are read against
// the reference table it keeps, and antperf_convierte_perfiles_antiguos
// ends it, writing the conversion report for the user.
//
// Old block in a job file (binary data file values, so a debug-flagged file
// carries the type letters):
//     u16 number of series (0: none, nothing else follows)
//     per series:  u16 family (0 rolled, 1 cold-formed, 2 built-up, 3 generic)
//                  u16 kind (family 0: 0..9, 1: 0..23, 2: 0..7, 3: 0..2)
//                  string name (u16 length, characters)
//                  u16 number of profiles (more than 0)
//     per profile: string name
//                  family 0:     15 doubles   Xso Yso Xse Yse Xno Yno Xne Yne #8..#14
//                  families 1-3: 22 doubles   the same, then #15 #17 #16 #18 #19 #20 #21
// The doubles fill the old 22-value record (mtperlam): #0 Xso, #1 Xse,
// #2 Yno, #3 Yso, #4 Xno, #5 Xne, #6 Yne, #7 Yse, #12 flange (Ala), #13 web
// (Alma); family 0 leaves #15..#21 at 0.  The old section code is the kind
// for family 0, 10 + kind for 1, 34 + kind for 2, 42 + kind for 3.
//
// Naming: a series keeps its old name ("P<n>" when empty, "<name>(2)",
// "(3)"... when taken); a profile is the series' name followed by its own
// when that starts with a digit, a leading "2" (and "x") of a paired
// section is dropped, and a name taken in the series gets "(2)", "(3)"...
// A profile whose dimensions fail the type's checks (errperf) is left out;
// the old references to it land on profile 0.  One whose entered
// properties do not match its dimensions has them all computed instead.  A series left with no profile gets
// the type's default profile under the series' name.
//
// Ownership: the conversion state belongs to the caller between start and
// end; antperf_convierte_perfiles_antiguos frees it.  The job's new array
// of series is the job's (serperf_libera_series).
//
// Installed old tables (all values little-endian):
//   MT_PERFS.SP (\USR\VELK\BRALDEN\MT_PERFS.SP), the old combined file:
//     0       four i32 offsets: -, t (series table), n (names), d (data)
//     t       i16 number of entries, then 18 bytes an entry: 16-byte name
//             padded with blanks, i8 number of profiles, i8 type 0..12
//     n + 2   16-byte profile names, every profile of entry 0, then entry 1...
//     d + 2   64-byte records in the same order: 14 floats, 8 bytes unused
//   Entry 0 is not a series (skipped).  A float record fills the old record
//   as #0..#13, #14 = #12, #15 = #16 = 2 #0, #17 = #18 = #2 + #3,
//   #19 = #0 - #4, #20 = #21 = 0.  Names lose their trailing blanks, and a
//   profile name the leading characters it shares with its series' name.
//   MTPERLAM.<n>, MTPERCON.<n>, MTPERARM.<n> (rolled, cold-formed, built-up;
//   the rolled and built-up by the rolled-steel code, the cold-formed by
//   the cold-formed code):
//     0       four i32 offsets: v (version), t (series), n (names), d (data)
//     v + 2   i16 version, 1
//     t       u16 number of series; from t + 2, 19 bytes a series: 16-byte
//             name, u16 number of profiles, u8 kind
//     n + 2   16-byte profile names (15 characters count), series after series
//     d + 2   176-byte records (the 22 doubles in field order)
//   A table file whose spare (its name and "a") is left alone by an
//   interrupted update is restored before every conversion from tables.
//
// Origins: 0 the old binary job (MT_PERFS.SP converted whole into
// series_leidas; the member conversion copies into the job the series its
// members use), 1 the tables of a job file.  The library conversion keeps
// its own state and reports only what needs attention.
//
// Departures from the old program, each for a sound reading of damaged or
// odd data:
//   - a damaged block (a count beyond the bytes left, a family or kind out of
//     range, a series without profiles) stopped on an assertion and then
//     read on; here the block is checked whole before anything is converted
//     and the job is refused with the read error that names the file;
//   - a short installed table stopped the program and a negative count of
//     MT_PERFS.SP was allocated after its assertion; every count and offset
//     is checked against the file's size, and a damaged table is left out
//     with a line in the report while the conversion goes on without it;
//   - the corner coordinates of an old record were asserted to agree with
//     the section's symmetry; they come from the file, so a record that does
//     not agree is converted from the fields each new datum names;
//   - a circular tube whose thickness left no bore was thinned silently; the
//     change is now written in the report (the profile, old and new thickness).
// The report is shown through the caller's function; the library creation
// of bibperf reaches the conversion through its slot, which carries no
// function to show it, so there it is written and deleted unseen.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"
#include "serperf.h"

#define ANTPERF_ERROR_COTAS 1     // the dimension check failed: profile left out
#define ANTPERF_ERROR_DEFECTO 2   // entered properties did not match: all flagged default
#define ANTPERF_NINGUNO 0xFFFF    // a profile reference not (yet) in the new series

// The report of a conversion, kept only while it is shown.
#define ANTPERF_FICHERO_LISTADO "\\usr\\velk\\listperf.tmp"
#define PERFIL2_CATALOGO "/usr/VELK/BRALDEN/PERFIL2"
#define ANTPERF_FICHERO_MT_PERFS "\\USR\\VELK\\BRALDEN\\MT_PERFS.SP"
#define ANTPERF_FICHERO_LAMINADOS "\\USR\\VELK\\BRALDEN\\MTPERLAM.%d"
#define ANTPERF_FICHERO_CONFORMADOS "\\USR\\VELK\\BRALDEN\\MTPERCON.%d"
#define ANTPERF_FICHERO_ARMADOS "\\USR\\VELK\\BRALDEN\\MTPERARM.%d"

// Where an old profile went (tabla_referencias holds one a series).
typedef struct antperf_ref_perfil_t {
    char *nombre;            // its name in the new series
    char *nombre_previo;     // the name before a uniqueness suffix, or NULL
    uint16_t indice_nuevo;   // position in the new series (ANTPERF_NINGUNO while left out)
    int32_t tipo_error;      // 0, ANTPERF_ERROR_COTAS or ANTPERF_ERROR_DEFECTO
    int32_t codigo_error;    // the failed check's code
    double espesor_previo;   // a tube thinned to keep its bore: the old thickness (else 0)
    double espesor_nuevo;
} antperf_ref_perfil_t;

typedef struct antperf_ref_serie_t {
    char *nombre_antiguo;
    char *nombre_nuevo;
    BOOL contiene_referencias;              // perfiles lists its profiles
    int32_t codigo_antiguo;                 // old section code 0..44
    BOOL incorporado_perfil_por_defecto;    // the default profile had to be added
    array_t *perfiles;                      // antperf_ref_perfil_t pointers
} antperf_ref_serie_t;

// One conversion, from its start to its end.
typedef struct antperf_datos_t {
    array_t *series_leidas;            // origin 0: serie_t pointers, every series of MT_PERFS.SP
    array_t *tabla_referencias;        // antperf_ref_serie_t pointers, parallel to the job's series
    array_t *series_ref;               // origin 0: antperf_ref_serie_t pointers, parallel to series_leidas
    array_t *referencia_usadas;        // origin 0: u16, positions of series_leidas copied into the job
    array_t *tablas_rehusadas;         // names of damaged table files left out (elem_CADENA)
    int32_t origen;                    // 0: MT_PERFS.SP; 1: tables stored in the job file
    BOOL admite_pieza_no_definida;     // for the member conversion
    BOOL se_encontraron_indefinidos;   // set by the member conversion
    BOOL la_primera_serie_es_uno;
    BOOL perfil_de_seccion_variable_con_canto_nulo;   // the two report flags of the member conversion
    BOOL aviso_acero;
} antperf_datos_t;

typedef void (*antperf_muestra_fichero_t)(const char *fichero);

/* ---------------------------------------------------------------- the job's old tables */

// Reads the old block of a job file older than the series and converts
// every old series into a new array of series in *series_perfiles (the
// previous value must be NULL).  NULL when the block holds no series: the
// job keeps none.  A damaged block stops with the read error of the file.
antperf_datos_t *antperf_inicia_conversion_obra(FILE *fichero, BOOL admite_pieza_no_definida,
                                                array_t **series_perfiles);
// Ends a conversion: writes the report when the job has series and shows it
// (mostrar may be NULL) when something needs the user's attention, deletes
// it, and frees the state.  An empty array is freed: the job keeps none.
void antperf_convierte_perfiles_antiguos(antperf_datos_t *datos_antperf, array_t **series_perfiles,
                                         antperf_muestra_fichero_t mostrar);

/* ---------------------------------------------------------------- the installed old tables */

// Each table file MTPERLAM.1-6, MTPERCON.1-6, MTPERARM.1-4 whose spare
// ("a" appended) remains: with the file there the spare goes, alone it
// becomes the file.
void antperf_restaura_tablas(void);
// Restores the tables and converts every series of MT_PERFS.SP into
// series_leidas; the job's array (NULL on entry) becomes a new empty one.
// Origin 0.  A missing or damaged MT_PERFS.SP gives no series and a line in
// the report.
antperf_datos_t *antperf_inicia_conversion_tablas(BOOL admite_pieza_no_definida, BOOL la_primera_serie_es_uno,
                                                  array_t **series_perfiles);
// Converts MTPERLAM.<codigo_laminados>, MTPERCON.<codigo_conformados> and
// MTPERARM.<codigo_laminados>, in that order, into one new array of series,
// and shows the report when something needs attention (mostrar may be
// NULL).  NULL when no table gave a series (each damaged one is reported).
array_t *antperf_convierte_tablas_biblioteca(int32_t codigo_laminados, int32_t codigo_conformados,
                                             antperf_muestra_fichero_t mostrar);
// The conversion bibperf makes a library "_ant_" with: the tables of the
// materials' steel codes when all three exist, else NULL.
array_t *antperf_conversion_biblioteca(void (*func_di_DlogEditScrollFich)(void));

/* ---------------------------------------------------------------- profile references of old jobs */

typedef struct descr_perfil_t descr_perfil_t;

// Both go through the member the old reference gives
// (pzmetold_crea_de_tabla_antigua, in antpieza.cpp).
// The profile of a steel piece of a job file before the profile series:
// old profile `perfil` of old series serie_antigua of the tables the file
// holds.  New reference (descperf_libera).
descr_perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    antperf_datos_t *tablas, int a, int b, int c);
// A profile of the installed old tables that jobs of the archive name by
// number: old profile `numero` of old table `tipo_tabla`.  The first call
// takes the installed old tables into *tablas (NULL on entry), which
// antperf_convierte_perfiles_antiguos ends once the job's pieces are made.
// New reference; NULL when the tables hold no such profile.
descr_perfil_t *pzmet_de_perfil_antiguo(array_t **series, uint16_t numero, uint16_t tipo_tabla,
                                  antperf_datos_t **tablas);

/* ---------------------------------------------------------------- the reference table */

// The index of old series numSerie (from 1 when la_primera_serie_es_uno).
// material must be NULL.
uint16_t antperf_indice_serie_nueva(uint16_t numSerie, const antperf_datos_t *datos_antperf, const void *material);
// A copy with its profile references (freed with antperf_libera_referencia_serie).
antperf_ref_serie_t *antperf_copia_referencia_serie(const antperf_ref_serie_t *ref);
void antperf_libera_referencia_serie(void *ref);
// Appends a series (the state takes it) to series_leidas, with a reference
// that lists no profiles: old name the series', old code 1.
void antperf_anyade_serie_leida(antperf_datos_t *datos_antperf, serie_t *serie);

// indice_nuevo of profile indice_perfil of series indice_serie.
uint16_t antperf_indice_perfil_nuevo(const array_t *tabla_referencias, uint16_t indice_serie, uint16_t indice_perfil);
// The old section code of a series whose reference lists its profiles.
int32_t antperf_codigo_antiguo_serie(const array_t *tabla_referencias, uint16_t indice_serie);
