// plvigas.h - the hand-over of the beam plans to the outside beam-drawing
// program: with SI_BASIC set, the main program writes the print list
// PLANVIGA.LST (the job, the drawing options, the steels and the selected
// beam plans) and the hand-over record NEXT.TMP that names the program,
// and ends; at its next start it finds the list and finishes the run.
//
// PLANVIGA.LST (binary; 24-bit values three bytes, most significant first;
// flags 'S' / 'N'; millimetres are floor(m x 1000 + 0.5)):
//
//   3    longest bar of the job's code's reinforcement table (mm)
//   4+4  the drawing options' two position texts ("%-4.4s")
//   4    beam options: labels top/bottom/stirrups, through top length,
//        stirrups summed in the section detail, arrows on hook dimensions
//   1    through top bars dimensioned 'I', 'D' or 'A'
//   7    beam options: scale labels, simplified anchorages, stirrup-holder
//        distances, bottom texts below the bar, typified bottom bars, bars
//        drawn in the beam, bar positions inverted
//   5+5+1+var  the steels and their diameters (medv_graba_aceros)
//   1    number of selected beam plans
//   256  the job's path without its extension ("%-256.256s")
//   43   each selected beam plan, in list order:
//          first group, last group, frame divisor, section divisor (bytes),
//          device 5 (DXF file) or 3 (printer), 'S'/'N' frame tables,
//          'S'/'N' frame or group tables, nine text sizes of VIGAS.PLT
//          (pen byte, 24-bit real-size height in mm at the frame divisor)
//   1    15, then 15 layers of the beam plans' table: name "%-20.20s",
//        pen, colour, 0, 0
//   3    "FIN", then 256 blanks
//
// NEXT.TMP: 256 bytes, blanks but byte 0 '9', bytes 9..11 "D12" and bytes
// 12..42 "/usr/VELK/PROGRAMA/BELMARO2.CMP".
//
// Departures on purpose:
// - The list was written in place: its presence means a run is pending, so
//   a stop half way left a partial list taken as pending.  Both files are
//   written to a temporary of their folder and renamed, the list after its
//   end mark; a list found without its end mark is not pending, deleted
//   with a message.
// - A job path longer than 256 characters (written cut: the outside
//   program would draw another job's beams), a divisor of 256 or more, a
//   group outside the job, a height the 24 bits cannot hold, a device that
//   is neither a DXF file nor a printer: the hand-over is refused with a
//   message naming the cause, nothing is written, and the program goes on
//   (they were assertions).  Several bar series of one kind are refused by
//   medv_graba_aceros.
// - A missing options archive \USR\VELK\ARCHIVO\ARCHIVO.DAT ended the
//   program when the options were read (exit 4): the hand-over is refused
//   with a message naming the file, nothing is written, the program goes on.
// - A failed delete of the list ended the program: it is said and the run
//   goes on (the list is then stale; the next start asks again).
#pragma once

#include <cstdint>

#include "fncplano.h"
#include "plat_base.h"

#define PLVIGAS_LISTA "/usr/VELK/TEMPORAL/PLANVIGA.LST"
#define PLVIGAS_RELEVO "/usr/VELK/NEXT.TMP"
#define PLVIGAS_PROGRAMA "/usr/VELK/PROGRAMA/BELMARO2.CMP"

struct obra_t;
struct tipo_plano_t;
struct lista_perifericos_t;

// Slot 4: with SI_BASIC set, the list and the hand-over written and the
// program ended through fin_destruir_y_salir (0); without it, or when the
// hand-over is refused (said), it returns and nothing is written.
void pln_imprime_planos_de_vigas(int16_t numPlanos, struct obra_t *obra, struct tipo_plano_t *tipopl,
                                 struct lista_perifericos_t *perifericos,
                                 pln_fin_destruir_y_salir_t fin_destruir_y_salir);
// Slot 5: 1 when a whole print list is there (deleted with borrar), 0 when
// none; a list without its end mark is deleted, said, and answers 0.
int16_t pln_vuelve_de_planos_de_vigas(int16_t borrar);

// The two files as the slot writes them; FALSO (said, nothing left) when
// refused.
BOOL plvigas_graba_lista(struct obra_t *obra, const struct tipo_plano_t *tipopl,
                         const struct lista_perifericos_t *perifericos);
BOOL plvigas_graba_relevo(void);
