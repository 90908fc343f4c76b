// cuadcopi.h - copying a column type's pieces and reinforcement: the
// model's reinforcement spread to the other columns of its type after it
// was edited, and a type assigned to a column of another type, for one
// floor or for the whole column.
//
// After every assignment the receiving column is checked against its own
// forces (the compliance check of the schedule's services); when it fails,
// the user is asked (ENTPIL2 1591) whether to undo it, and yes restores the
// column as it was before the copy.  Lap lengths are then made equal across
// the type by taking the longest, so that the type stays one type.  A
// refused assignment (1560, 1561, 1562, 1653, 1621) leaves the column and
// the schedule as they were.
//
// Floors (`planta`) are stories of the job: story pl of a column is its
// planta[pl - primeraPlanta], shown as floor pl + 1.  At a column's first
// floor the spans below it and the start record go with the floor.
//
// The snapshot of a column (its pieces, span and start records, plate data
// and plate results) and the copies of span records are the column record
// services' (dgedarm.h).  Plate results are copied through the schedule's
// resancl_copia slot; while it is empty an assignment to a steel column
// that holds plate results is refused, since its undo could not give them
// back.
//
// A column whose compliance flag is still to work out (cuadtipo.h) gets it
// checked before a copy changes its records, then set as the copy's check
// gives it.
//
// Departures from the routine as first drawn, each for a plain fault:
//   - a whole-column assignment that leaves the column unequal to the model
//     (1621) restored nothing, leaving the copied data and the column in a
//     type it no longer equals; here the snapshot is restored, so that the
//     refused operation changes nothing;
//   - the laps were made equal across the type before asking 1591, so an
//     undo restored the column but left the type's other columns with the
//     column's longer laps; here the question comes first and the laps are
//     made equal only for a copy that stays;
//   - message 1562 named the story number (one below the floor shown, and
//     nothing at all for the first story of a column on the foundation);
//     here it names the floor shown, story + 1.
#pragma once

#include "cuadtipo.h"

void cuadpil_copia_planta(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar,
                          uint16_t planta, BOOL asignaGeometria, BOOL asignaArmado);
void cuadpil_iguala_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                         uint16_t idTipoPilar, uint16_t idPilar, BOOL comprobar);
void cuadpil_copia_tramo_a_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                                uint16_t idTipoPilar, uint16_t tramo, const tramo_result_t *piRes, uint16_t idPilar,
                                BOOL comprobar);
void cuadpil_comprueba_tipo(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                            uint16_t idTipoPilar);
void cuadpil_asigna_tipo_planta(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                                uint16_t idTipoPilar, uint16_t idPilar, uint16_t planta, BOOL asignaGeometria,
                                BOOL asignaArmado);
void cuadpil_asigna_tipo_pilar(obra_t *obra, cuadro_pilares_t *cuadro, const cuadtipo_calculo_t *calculo,
                               uint16_t idTipoPilar, uint16_t idPilar, BOOL asignaGeometria, BOOL asignaArmado);
void cuadpil_iguala_solapes_planta(obra_t *obra, const tipo_pilar_t *tipoPilar, pilar_t *pilar, uint16_t planta);
