// obragrup.h - groups and floors of the job.
//
// Keeps the group and floor arrays of the job record consistent with every
// element that rises through the building (columns and vertical ducts here)
// and with the per-group visibility of contours and setting-out lines:
// conversions between groups and floors, floor levels, insertion and
// deletion of floors and groups, and the tests that tell whether a group or
// a set of floors can be deleted.
//
// Rules:
//   - inserting a floor or a group does not touch the group counts (the
//     caller adds the floor with obra_suma_plantas_grupo or inserts a
//     group), nor the elements' group numbers (obra_renumera_grupos);
//   - a job that is calculada or has results loses both before a floor or
//     a group is inserted: new storeys have no calculation data;
//   - every precondition is a failed check (veassert.h), after which the
//     operation does nothing.
//
// Mended: deleting floors could leave a steel storey the first of a column,
// whose default base-plate data this version cannot make; the next save then
// stopped on the column without its plate.  obra_admite_borrado_plantas
// tells the caller first, naming the column, and the floors stay.
#pragma once

#include <cstdint>
#include "obra.h"

// --- conversions and levels ---
uint16_t obra_primera_planta_grupo(const obra_t *obra, uint16_t grupo);   // 1..numGrupos
uint16_t obra_grupo_de_planta(const obra_t *obra, uint16_t planta);       // floor 0: group 0
uint16_t obra_numplantas_grupo(const obra_t *obra, uint16_t grupo);       // group 0: 1
void obra_plantas_de_grupos(const obra_t *obra, uint16_t gpi, uint16_t gpf, uint16_t *primeraPlanta,
                            uint16_t *numPlantas);
double obra_cota_grupo(const obra_t *obra, uint16_t grupo);

// --- floors ---
// Inserts a floor above the first plantas_abajo, its data from plantilla.
void obra_inserta_planta(obra_t *obra, uint16_t plantas_abajo, const planta_t *plantilla);
void obra_borra_planta(obra_t *obra, uint16_t planta);   // 1..numPlantas
void obra_suma_plantas_grupo(obra_t *obra, uint16_t grupo, uint16_t n);
void obra_resta_plantas_grupo(obra_t *obra, uint16_t grupo, uint16_t n);
// Whether the floors marked in marcas (one flag per floor) can go: a column
// whose first storey they would leave steel without base-plate data is
// named ("#9603#", obra_admite_primera_pieza) and the answer is FALSO.
BOOL obra_admite_borrado_plantas(const obra_t *obra, const BOOL *marcas);

// --- groups ---
void obra_inserta_grupo(obra_t *obra, uint16_t grupos_abajo, const grupo_t *plantilla);
// After inserts above group grupo: modo 0 n new groups, 1 one, 2 to 4 none.
void obra_renumera_grupos(obra_t *obra, int modo, uint16_t n, uint16_t grupo);
BOOL obra_se_puede_borrar_grupo(const obra_t *obra, uint16_t grupo);
void obra_borra_grupo(obra_t *obra, uint16_t grupo);
// Whether toggling the deletion mark of floor planta keeps every element
// valid; marcadas (one flag per floor) is left as it was.
BOOL obra_se_puede_marcar_planta_para_borrar(const obra_t *obra, uint16_t planta, BOOL *marcadas);
BOOL obra_comprueba_datos_despues_de_borrar_plantas(uint16_t nuevo_gpi, uint16_t nuevo_gpf,
                                                    const uint16_t *plantas_de_grupo);
