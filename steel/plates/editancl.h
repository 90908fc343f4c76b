// editancl.h - a column's base plate edited from the column dialogs: the
// dimension-data dialog (dgdimdat) on the column's data and, once the
// column has a calculated plate, the plate editor.
//
// The plate editor (dgedplac) fills the editor's slot at the programs'
// start (dgedplac_registra); with the slot empty editing a calculated
// plate says "not available" once and changes nothing.
//
// On purpose: *modificado is also CIERTO when the job's configuration was
// changed from the data dialog's configuration button, even if the data
// dialog was then cancelled (the edit only reported the data dialog's
// acceptance, and a configuration changed in the job might not be saved).
#pragma once

#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
struct descpiez_t;
struct miembro_metalico_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct configpl_t configpl_t;

#define EDITANCL_CATALOGO "/usr/VELK/BRALDEN/ANCLAJE"

// Edits a column's base plate.  With reacciones_comb_hormigon given,
// indice_hormigon < 100 and resultados and reacciones_comb_acerolam given
// (a calculated column); without it reacciones_comb_acerolam and
// espesor_cimentacion NULL and indice_hormigon above 100 (the data only).
// A concrete piece has no plate: ANCLAJE message 1.  *modificado (may be
// NULL) tells whether anything changed.
void editancl_edita(const char *ref, datancl_t *datos, resancl_t **resultados, const descpiez_t *pieza,
                    const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial, double angulo,
                    configpl_t *configuracion, const double *espesor_cimentacion, uint16_t indice_hormigon,
                    const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                    BOOL *modificado);
// The dimension-data dialog on the column's data: CIERTO when accepted
// (the data then hold the alternative chosen, the other freed).
BOOL editancl_edita_datos(datancl_t *datos, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                          BOOL seccion_inicial, double angulo, const array_t *series, configpl_t *configuracion);
// The plate editor on a calculated plate, through its slot.
void editancl_edita_placa(const char *ref, datancl_t *datos, resancl_t *resultados, const descpiez_t *pieza,
                          const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial, double angulo,
                          const double *espesor_cimentacion, uint16_t indice_hormigon,
                          const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                          BOOL *placa_modificada);

// The plate editor's slot (NULL empties it).
typedef void (*editancl_editor_t)(const char *ref, datancl_t *datos, resancl_t *resultados, const descpiez_t *pieza,
                                  const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial,
                                  double angulo, const double *espesor_cimentacion, uint16_t indice_hormigon,
                                  const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                                  BOOL *placa_modificada);
void editancl_registra_editor(editancl_editor_t editor);
