// lisplacp.h - the base-plate listing of the job's columns: the anchorages
// without plate, the calculated base plates and the materials of plates and
// bolts, in any combination, embedded in a listing (the job-data chapter of
// the column listing lists the materials) or on its own with its options
// box; and the base-plate and bolt weights per floor for the measurement.
//
// The grouping of the base plates, its tables and the weights belong to the
// base-plate subsystem, reached through the slots of lisplacp_servicios_t
// that it registers.  While the grouping is not there an embedded listing
// of a job with a steel column start writes "Opción no disponible en esta
// versión" and goes on; a job whose columns all start in concrete has no
// anchorage or plate and lists nothing, not even its title.
#pragma once

#include <cstdint>

#include "obra.h"
#include "piezas.h"
#include "placas.h"
#include "velklist.h"

typedef struct grupancl_t grupancl_t;
struct descpiez_t;

typedef struct {
    grupancl_t *(*crea)(void);
    // Adds a column: reference, first-floor piece, the start's designed
    // member (NULL: the piece's own), plate data and results (either NULL).
    void (*anyade_pilar)(grupancl_t *grupo, const char *ref, const struct descpiez_t *pieza, const descr_perfil_t *miembro,
                         const datancl_t *datos, const resancl_t *resultados, array_t *series_perfiles);
    BOOL (*hay_anclajes)(const grupancl_t *grupo);   // any anchorage or plate
    void (*lista_anclajes)(listado_t *listado, const grupancl_t *grupo);
    void (*lista_placas)(listado_t *listado, const grupancl_t *grupo);
    void (*lista_materiales)(listado_t *listado, const grupancl_t *grupo);
    void (*libera)(grupancl_t *grupo);
    // The steel weight (t) of a column's base plate and of its bolts; 0
    // unless the data are a plate with results.  The measurement of the
    // floors takes the sums below in t and writes them in kg.
    double (*peso_placa)(const struct descpiez_t *pieza, array_t *series_perfiles, const datancl_t *datos,
                         const resancl_t *resultados);
    double (*peso_pernos)(const datancl_t *datos, const resancl_t *resultados);
} lisplacp_servicios_t;

void lisplacp_registra_servicios(const lisplacp_servicios_t *servicios);   // NULL empties it

// The selected parts into an open listing; titulo (or NULL) underlined
// first when there is any anchorage or plate.
void lisplacp_lista_placas(listado_t *listado, const char *titulo, obra_t *obra, BOOL anclajes, BOOL placas,
                           BOOL materiales);

// The options box (UNIDIR texts 1433 to 1436): CIERTO when accepted with
// at least one part ticked, the flags then taking the boxes' states.
BOOL lisplacp_opciones(BOOL *anclajes, BOOL *placas, BOOL *materiales);
// The base-plate listing on its own: the options box, then "LISTADO.TMP"
// in the job's temporary folder shown with its print button and deleted.
void lisplacp_listado(obra_t *obra);

// Sums (t) over the columns that start at floor `planta` (primeraPlanta);
// each must have its result.
double lisplacp_peso_placas_planta(obra_t *obra, uint16_t planta);
double lisplacp_peso_pernos_planta(obra_t *obra, uint16_t planta);
