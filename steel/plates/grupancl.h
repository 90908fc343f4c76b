// grupancl.h - the base plates of a job grouped into equal ones, each
// entry with the references of every column that carries it, and the
// listing of a grouping (the tables of listancl.h over its entries).
//
// An entry holds its own copies of the first piece added, its plate data
// and results; a column joins an entry when its piece, data and results
// equal the entry's (descpiez_iguales, datancl_iguales, resancl_iguales;
// the start or end section compared only on pieces whose section varies).
// Each entry's position stands in exactly one of the three index arrays:
// dimensioned plates, plates asked for without a result, anchorages
// without plate.  Every reference stands once in the whole grouping:
// grupancl_anyade_pieza refuses one already present.  Entries and indices
// are only added until grupancl_libera_grupo frees the grouping.
//
//     grupo_anclajes_t
//       indices_placas ----------------.   elem_U_LONG positions in anclajes
//       indices_anclajes --------------+
//       indices_placas_sin_resultado --'
//       anclajes ---> [anclaje_agrupado_t *] ...   in the order opened
//                       ref_piezas   elem_CADENA, in the order added
//                       pieza, datos, resultados   owned copies
//
// Departure: the grouping once freed anyway a grouping with a reference
// added twice (after reporting it); here a second reference is refused as
// it comes (an internal error reported once, FALSO), so the invariant holds
// by construction.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;
struct listado_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;

typedef struct anclaje_agrupado_t {
    struct array_t *ref_piezas;   // elem_CADENA
    BOOL seccion_inicial;         // CIERTO when the caller gave none
    uint16_t indice_hormigon;     // USHRT_MAX when none was given
    struct descpiez_t *pieza;
    datancl_t *datos;
    resancl_t *resultados;        // may be NULL
} anclaje_agrupado_t;

typedef struct grupancl_t {
    struct array_t *indices_placas;
    struct array_t *indices_anclajes;
    struct array_t *indices_placas_sin_resultado;
    struct array_t *anclajes;     // elem_PUNTERO: anclaje_agrupado_t
    struct array_t *series_perfiles;   // the job's, as the columns came (not owned): the
                                       // listing's when it is given none
} grupo_anclajes_t;

// --- the grouping ---
grupo_anclajes_t *grupancl_crea_grupo(void);
void grupancl_libera_grupo(grupo_anclajes_t *grupo);
// Adds one column: concrete pieces add nothing (their data and results
// must be NULL).  seccion_inicial and indice_hormigon may be NULL.  FALSO
// when the reference is already in the grouping (refused) or the column
// could not be added.
BOOL grupancl_anyade_pieza(const char *referencia, const struct descpiez_t *pieza,
                           const struct miembro_metalico_t *piezamet, const BOOL *seccion_inicial,
                           const uint16_t *indice_hormigon, const datancl_t *datos, const resancl_t *resultados,
                           grupo_anclajes_t *grupo, struct array_t *series_perfiles);
// CIERTO and the entry's position when an equal entry exists, else FALSO
// and UINT32_MAX.
BOOL grupancl_busca_anclaje(const struct array_t *anclajes, const struct descpiez_t *pieza,
                            const BOOL *seccion_inicial, const uint16_t *indice_hormigon, const datancl_t *datos,
                            const resancl_t *resultados, uint32_t *indice);
BOOL grupancl_comprueba_referencias(const grupo_anclajes_t *grupo);
// New elem_PUNTERO arrays, in the order of indices_placas, pointing into
// the grouping (the caller frees the arrays, not their elements, with
// arr_DestruirSiExiste; the flags with arr_Destruir): data,
// results, reference arrays, pieces and start-section flags (elem_BOOL);
// the last two may be NULL.  FALSO when there is no dimensioned plate.
BOOL grupancl_placas_calculadas(const grupo_anclajes_t *grupo, struct array_t **datos, struct array_t **resultados,
                                struct array_t **referencias, struct array_t **piezas, struct array_t **secciones);
// A dimensioned plate or a plate asked for without a result.
BOOL grupancl_hay_placas(const grupo_anclajes_t *grupo);
// Any entry at all: a plate or an anchorage without plate.
BOOL grupancl_hay_anclajes(const grupo_anclajes_t *grupo);

// --- the listing of a grouping (listancl.h writes the tables) ---
// The table of dimensioned plates and the table of anchorages without plate.
void grupancl_lista_anclajes(const grupo_anclajes_t *grupo, const struct array_t *series_perfiles,
                             struct listado_t *listado);
// Each of the two alone (the column listing's options list them apart).
void grupancl_lista_tabla_placas(const grupo_anclajes_t *grupo, struct listado_t *listado);
void grupancl_lista_tabla_anclajes(const grupo_anclajes_t *grupo, const struct array_t *series_perfiles,
                                   struct listado_t *listado);
// The plate-weight table and the bolt table of the dimensioned plates.
void grupancl_lista_mediciones(const grupo_anclajes_t *grupo, struct array_t *series_perfiles,
                               struct listado_t *listado);
// The plate and bolt steels used, under its title when con_titulo.
void grupancl_lista_materiales(const grupo_anclajes_t *grupo, BOOL con_titulo, struct listado_t *listado);
// data, results, pieces, flags (elem_BOOL, may be NULL), names
// (elem_CADENA, may be NULL) and references per plate.
void grupancl_tabla_peso_placas(const struct array_t *datos, const struct array_t *resultados,
                                const struct array_t *piezas, const struct array_t *secciones,
                                const struct array_t *nombres, const struct array_t *referencias,
                                struct array_t *series_perfiles, struct listado_t *listado);
void grupancl_tabla_pernos(const struct array_t *datos, const struct array_t *resultados,
                           const struct array_t *nombres, const struct array_t *referencias,
                           struct listado_t *listado);
