// opecalc.h - the calculation operation of the floor mode: the options
// dialog, the checks before a calculation and the runs that hand the job to
// the calculation driver or the pre-processor (the files: opetras.h).
//
//   ope_opcionCalculo   the option chosen in the dialog, -1 while the dialog
//                       is due; it lives across the calls of the operation
//                       while its graphic check (opecg.h) waits for clicks
//
// Options of the dialog (its answer - 1):
//   0 calculate   1 post-process (/R)   2 post-process (/P)
//   3 reinforce the columns again       4 pre-process this group
//   5 pre-process from this group on    6 pre-process every group
// 1 and 2 are offered only for a job calculated in every group with its
// bar forces, its frames, no beam separated since the floor was read and
// its solver files of this job; 3 only for a calculated job with
// columns or shear walls and their results; 5 neither on group 0 nor on the
// last; 6 not for a job of one group.
//
// Back from the calculation driver (the first parameter of the hand-over
// file is the driver's path), TRABEX reads the driver's run record
// \usr\VELK\TEMPORAL\CALCULO.LOG (CR LF or LF lines, a final Ctrl-Z
// allowed): "drumel", then one line a step run, "<step>\t<code>\t<reason>",
// then "fin\t<code>".  The first step that failed (any code but 0, and but
// 11 from the pre-processor) decides:
//   - a step before the column design: a message names the step and its
//     reason, the calculated state goes as opc_deja_calculo drops it and the
//     job's whole result set is deleted; the job reads back uncalculated;
//   - the column design alone: the job keeps its calculation without
//     results, and the message says the design did not finish and why;
//   - none: nothing is said; when the slab reinforcement ran, the floors'
//     meshes take the numbers of their bar files
//     (ligulos_numera_mallas_calculadas).
// A record that is missing, damaged or cut short (no "fin" line) is said and
// changes nothing.  The record is deleted before each hand-over to the
// driver, so that one of an earlier run is never read for this one.
//
// Departures, faults mended:
//   - the job name read from the solver's seismic file is compared within
//     its field (and a name that does not fit makes the files another
//     job's), never read past it;
//   - the driver's exit code reached nobody (the launcher never reads it, and
//     the driver ends with 0 after a failed column design), so a stopped
//     calculation came back looking finished; the run record and the answer
//     above say what happened.
//
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct planta_uni_t;

#define OPE_NUM_OPCIONES_CALCULO 7

extern int ope_opcionCalculo;

// The operation (set A menu 1 row 24): 0 while its work goes on, -1 when
// done or refused, 0 with no current floor.
int ope_calculo(char tecla, int opcion, void *planta);
// The runs: the graphic check, then the hand-over; 0 while the check waits
// for a click, -1 when it ended without a hand-over.
int16_t ope_pasa_a_calculo(char tecla, int opcion, struct planta_uni_t *planta);
int16_t ope_pasa_a_preproceso(char tecla, int opcion, struct planta_uni_t *planta, int16_t tipo);
// The columns of every group's held floor cut into their spans (the bands
// of the floor structure written into the job's column records, which the
// job's save on leaving takes to the calculation), then the columns'
// checks: for every floor the columns left without a storey below it that
// no plain floor can make room for (bp_pilares_sin_altura), named in an
// error box with the floor's number (UNIDIR #242#), and then the
// continuity of the job's column lines (job/chkpilar.h).  1 when one
// failed (after its messages); the calculation is then not handed over.
int16_t ope_comprueba_pilares(struct obra_t *obra);
// The dialog's switches for the job as it is (OPE_NUM_OPCIONES_CALCULO).
void ope_opciones_visibles(struct obra_t *obra, uint16_t grupo, int16_t visibles[OPE_NUM_OPCIONES_CALCULO]);
// CIERTO when nombre (the job name of the solver's seismic file, tam bytes
// of field) names the file of the job at path obra with extension EHP of its
// temporary folder.
BOOL ope_sismo_es_de_obra(const char *nombre, size_t tam, const char *obra);

// The forces path that the solver's PARAMETR.PRV names, in a field of tam
// bytes (not necessarily terminated); FALSO when there is no such file or
// it is old, damaged or names no path (the solver files are then not the
// job's).
BOOL fsol_obra_del_sismo(char *nombre, size_t tam);

// ---- services of the parts around the calculation
// For a calculated job: the result files of its columns and shear walls
// are there (else "#817#" with mensaje and the calculated state dropped):
// obra_comprueba_resultados of the column-entry mode.
#include "dgcalc.h"
// The columns reinforced again from their results (the columns' library).
#include "rearmpil.h"

// ---- back from the calculation driver
#define OPE_REGISTRO_CALCULO "\\usr\\VELK\\TEMPORAL\\CALCULO.LOG"
#define OPE_MAX_PASOS_REGISTRO 16
#define OPE_MAX_MOTIVO 200

typedef struct {
    char nombre[9];                       // the step's name, lower case
    int32_t codigo;                       // its exit code (-1: not started)
    char motivo[OPE_MAX_MOTIVO + 1];      // its reason, "" when none
} ope_paso_registro_t;

typedef struct {
    int num_pasos;
    ope_paso_registro_t pasos[OPE_MAX_PASOS_REGISTRO];
    int32_t fin;                          // the driver's exit code
} ope_registro_calculo_t;

// Reads a run record held in texto (tam bytes); FALSO when it is not one
// of the driver's whole records.
BOOL ope_lee_registro_calculo(const char *texto, size_t tam, ope_registro_calculo_t *registro);
// The step that stopped the run (its index), -1 when none failed.
int ope_paso_fallido(const ope_registro_calculo_t *registro);
// CIERTO when the hand-over parameters read (num, parametros) come from a
// hand-over to the calculation driver.
BOOL ope_es_vuelta_de_calculo(int num, char **parametros);
// The answer to the run record, on the job just opened (see above).
void ope_vuelta_de_calculo(struct planta_uni_t *planta);

// Tests: the options dialog replaced (NULL: the options box); it answers
// as the box (1-based option, 0 cancel).
typedef int16_t (*ope_dialogo_calculo_t)(const char *textos[], const int16_t visibles[]);
void ope_pon_dialogo_calculo(ope_dialogo_calculo_t dialogo);
void ope_reinicia_calculo(void);
