// dgedarm.h - services on the reinforcement records of a column: freeing
// and deep-copying one span record, preparing a column for a new design,
// a snapshot of a column and putting it back, the warnings text of a
// floor, the level lines of a floor's spans and the lists of bar
// diameters offered for columns.
//
// A span record (tramo_result_t, pilares.h) owns its tie layout (concrete)
// or its profile (steel); an insuficiente record owns nothing.
//
// Snapshot dgedarm_guarda_t, owned by its taker (dgedarm_libera_guarda):
//   numPlantas, planta[numPlantas]  a full copy of the column's floor entries:
//                                   the piece deep-copied, result->tramo a
//                                   new array of deep-copied span records
//                                   (a steel record's profile copied too)
//   con_arranque, arranque          whether the column has its result holder,
//                                   and then its start record, deep-copied
//   dat_placa_anclaje               a copy of the column's base-plate data
//   res_placa_anclaje               a copy of its base-plate results, made by
//                                   the base-plate module's copy (the
//                                   schedule's resancl_copia slot); a column
//                                   holding results that cannot be copied
//                                   gets no snapshot (NULL), since a restore
//                                   could not give them back
//
// Warnings text of a floor: catalog texts of ENTPIL2, brief (the short
// references one after another) or full (per warning a heading framed by
// the colour escape of the boxes, bytes 3 13 before and 3 255 and a line
// feed after, and its detail).
//
// Mended on purpose:
//   - a detail was formatted into a buffer of 1000 characters; the text
//     grows to hold every warning whole;
//   - a restore freed a steel column's plate data before knowing that the
//     snapshot matched the column; a snapshot whose floor or span counts
//     differ is refused (FALSO) and the column is left exactly as it was;
//   - the heading and detail of the very elongated section use texts 1896
//     and 1897, since 1035 and 1036 of the catalog are the job reader's;
//   - the unifying of the laps of a record took a lap still to compute for
//     the larger one and could save it; a lap still to compute (-1.0, the
//     one marker) is never unified: the record is reported unsettled, for
//     the check to compute its laps first;
//   - a bar count of 2 or 4 was taken for a circular record, below the six
//     bars its layout needs; a circular record takes no fewer than 6 bars.
#pragma once

#include <cstdint>

#include "obra.h"
#include "pilares.h"
#include "tabrec.h"

typedef struct dgedarm_guarda_t {
    uint16_t numPlantas;
    planta_pilar_t *planta;
    BOOL con_arranque;
    tramo_result_t arranque;
    datancl_t *dat_placa_anclaje;
    resancl_t *res_placa_anclaje;
} dgedarm_guarda_t;

void dgedarm_libera_armado_tramo(const obra_t *obra, tramo_result_t *r);
// The destination must own nothing.
void dgedarm_copia_armado_tramo(const obra_t *obra, tramo_result_t *destino, const tramo_result_t *origen);
// Empties every span record of the column (creating the missing floor
// results with records of each floor's piece kind) and its start.
void dgedarm_inicia_resultados_pilar(const obra_t *obra, pilar_t *pilar);

dgedarm_guarda_t *dgedarm_guarda_pilar(const obra_t *obra, const pilar_t *pilar);
// NULL only for a column holding base-plate results with no copy to keep them.
// CIERTO when restored; FALSO, nothing changed, for a snapshot of other
// counts (floors, spans, result holder).
BOOL dgedarm_restaura_pilar(const obra_t *obra, pilar_t *pilar, const dgedarm_guarda_t *guarda);
void dgedarm_libera_guarda(const obra_t *obra, dgedarm_guarda_t **guarda);
// The column's base-plate data and results freed.
void dgedarm_libera_placa(pilar_t *pilar);
// A copy of base-plate results (NULL for none, or while no copy is there).
resancl_t *dgedarm_copia_resultados_placa(const datancl_t *datos, const resancl_t *r);

// New text (cad_libera) with the warnings of job floor `planta` (1..number
// of floors) of the column, NULL when none or for a steel piece.
char *dgedarm_texto_avisos_planta(const obra_t *obra, const pilar_t *pilar, uint16_t planta, BOOL breve);
// Appends one line a span of the column's floor index indPlanta (the top
// span first; index 0 lists the spans below the first floor last), each
// the format applied to the span's lower and upper level.
void dgedarm_lineas_tramos_planta(const obra_t *obra, const pilar_t *pilar, uint16_t indPlanta, char ***lineas,
                                  int32_t *numLineas, const char *formato, uint16_t *numTramos);

// Laps of one rectangular span record (tramo from 0, -1 the start) made
// equal between groups with bars of the same diameter: corners with X
// faces, corners with Y faces, X faces with Y faces, each pair given the
// larger lap; with ENPRUEBA set a differing pair is reported (internal
// warning with the column reference) and left as it is.  FALSO when a
// group with bars has a lap still to compute (-1.0), which is never taken
// for the larger: its laps must be computed first.  Other records are left
// alone (CIERTO).
BOOL dgedarm_unifica_solapes_tramo(const char *ref, tramo_result_t *r, int32_t tramo);

// A bar count typed into a reinforcement row: CIERTO and *n for an even
// number from 0 to 99 other than the stored one; a circular record's bars
// (circular) take at least 6.
BOOL dgedarm_lee_num_barras(const char *texto, BOOL circular, uint16_t actual, uint16_t *n);
// A taken bar count set into group `grupo` of the record (0 the X faces or
// the bars of a circular record, 1 the Y faces): a group that had no bars
// takes diameter primerDiam, one set to 0 gets diameter 0 and lap 0; every
// lap of the record's groups with bars is then still to compute (-1.0).
void dgedarm_pon_num_barras(tramo_result_t *r, int grupo, uint16_t n, BYTE primerDiam);

// The table's bar diameter indices in table order (new array, mem_free);
// with incluir, indDiam added when absent and the list sorted.
uint16_t *dgedarm_diametros_lista(const tab_diametros_pil_t *diametros, uint16_t indDiam, uint16_t *numero,
                                  BOOL incluir);
// USHRT_MAX when absent.
uint16_t dgedarm_posicion_diametro(const tab_diametros_pil_t *diametros, uint16_t indDiam);
