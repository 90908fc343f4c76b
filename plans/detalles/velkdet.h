// velkdet.h - the details of a plan type: loaded from the library while the
// plans of the type are produced, written into the composition list with
// every drawing of the plan (all with the first drawing, those marked
// en_todos_los_planos with every drawing), and the whole library composed on
// sheets for viewing or printing.
//
// A detail is named by its path below the library root, starting with a
// separator ("/MUROS/D01.fpl"); its full path is the root followed by that
// name (vplan_nombre_detalle).  Records: det_detalles_t owns its entries and
// each entry its name, description and outline; det_libera_detalles frees
// them.
//
// The library composition writes, for each folder that holds details, one
// family whose drawings are the details reduced by the divisor, each with
// its base name framed under it and the folder's table (a legend of the
// folder's place and its details' descriptions) beside it.  Its temporary
// plot files are "/usr/VELK/TEMPORAL/<n>.fpl" and ".../TBL<k>.fpl"; the run
// launches the composition through the slot det_registra_composicion (none:
// "composition not available" is said after the list is written).
//
// Departures on purpose:
// - A detail name from a plan list or the user that is not a separator and
//   plain names (separators doubled, "..", a device name) is refused (left
//   out and said once), so no path is built from it outside the library.
// - The composition deleted every "/usr/VELK/TEMPORAL*.fpl" file, other
//   runs' plot files included; it deletes only the files it made (its own
//   list of <n>.fpl and TBL<k>.fpl) and nothing when it made none.
// - The outline of a detail is read over every layer of its plot file (the
//   plan's layer map is not handed on: the outline reader keeps none).
// - A detail whose plot file does not read (an assertion) is left out
//   of the plan with one report; the rest go on.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "vplan_contorno.h"

struct detalle_plano_t;
struct tipo_plano_t;

typedef struct det_detalle_t {
    char *nombre;                  // relative name, own copy
    int16_t en_todos_los_planos;
    char *descripcion;             // owned
    vplan_contorno_t contorno;     // the detail's outline polygon
} det_detalle_t;

typedef struct det_detalles_t {
    int32_t numero;
    det_detalle_t *lista;   // NULL when numero is 0
} det_detalles_t;

// The full path of a detail (VELK_MAX_PATH bytes); FALSO (ruta "") when the
// name is not a plain relative name or the path does not fit.
BOOL det_ruta(const char *nombre, char *ruta);

void det_carga_detalles(int32_t num, const struct detalle_plano_t *lista, det_detalles_t *detalles);
void det_libera_detalles(det_detalles_t *detalles);
// The detail drawings det_graba_detalles will write: all when primero.
int32_t det_num_detalles(const det_detalles_t *detalles, BOOL primero);
// Appends the detail drawings to the open composition list and clears
// *primero; FALSO when a write failed.
BOOL det_graba_detalles(FILE *fichero, const det_detalles_t *detalles, BOOL *primero);
// One detail drawing and one table drawing in the list's line shapes.
BOOL det_graba_dibujo_detalle(FILE *fichero, const char *rutaPlano, const char *nombre,
                              const vplan_contorno_t *contorno, BOOL esRectangulo);
BOOL det_graba_tabla(FILE *fichero, const char *nombre, const char *rutaTabla, double ancho, double alto);

// The field names of the title blocks and details of a plan type not among
// conocidos nor already in *nuevos (grown); the number of new names.
int16_t det_busca_campos(const struct tipo_plano_t *tipopl, int16_t num, const char *const *conocidos,
                         int16_t *numNuevos, char ***nuevos);

// The legend of folder directorio (a full library path) and its details
// (base names) into ruta; its size in *ancho, *alto and the folder's last
// component in ultimo (VELK_MAX_PATH).  FALSO when the folder is not in
// the library.
BOOL det_tabla_directorio(const char *directorio, int32_t numDetalles, char *const *detalles, const char *ruta,
                          double *ancho, double *alto, char *ultimo);

// Composes the whole library for device perif (esDxf: a DXF device, which
// leaves the block library's details out, "#842#"), lengths divided by
// divisor (1..10).  FALSO when the list could not be written.
typedef BOOL (*det_lanza_composicion_t)(const char *nombre);
void det_registra_composicion(det_lanza_composicion_t lanza);   // NULL: not available
BOOL det_hay_composicion(void);   // a composition is registered
BOOL det_compone_biblioteca(int32_t perif, BOOL esDxf, int32_t divisor);
