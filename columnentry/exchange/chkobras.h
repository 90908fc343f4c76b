// chkobras.h - check scripts of the column-entry mode, for regression runs
// ("/S" of the mode).
//
// Caller: the column-entry mode's "/S" switch (ep2menu.h), reached when
// TRABEX enters the mode with it; chk_registra_servicios puts the run in
// the mode's service table at the mode's start (epobra).
//
// A script is a text file of commands, each its command line, its argument
// lines (a keyword line, then its value line) and a line "*"; "REM..." (a
// line of more than 3 characters) is a comment, "FIN" ends the script.
// Lines are compared whole after trailing blanks are removed.  The jobs a
// script works on live in numbered slots of a job list (chk_lista_obras_t)
// that the run owns; slots are made on demand.  The script is always the
// given name with its extension replaced by "SCR".
//
// Commands: "LEE OBRA" (OBRA n, NOMBRE job): the job read into empty slot
// n; "IMPORTA OBRA" (OBRA n, NOMBRE file): an interchange file imported
// into slot n (a new job named as the file when the slot is empty);
// "EXPORTA OBRA" (OBRA n, NOMBRE file); "LIBERA OBRA" (OBRA n): the slot
// emptied, empty slots at the end of the list dropped; "SYSTEM" (COMANDO
// line): the line run by the system's command interpreter; "EJECUTA
// SCRIPT" (NOMBRE name): another script on the same job list.  A job that
// cannot be read, a failed import, a refused export and a command that
// cannot be started end the program with exit code 4.
//
// Faults mended:
//   - A line of 2048 characters or more ended the program in the line
//     reader; here the script ends with a warning naming the file and the
//     line.
//   - Slot numbers read with "%hu" wrapped (70000 became 4464); here a value
//     beyond 65535, or no number at all, is refused with the warning of a
//     wrong line and the script ends.
//   - "EJECUTA SCRIPT" could run a script that is already running, for
//     ever; here that is refused with a warning and the script goes on.
//   - After "Se esperaba ..." the script read on out of step; here it ends.
//   - A wind hypothesis acted in x only when it was the first one, so the
//     second hypothesis of wind in x (the case's other sign) was compared
//     with the signs of wind in y and a symmetric job gave differences;
//     here every wind hypothesis on the first one's frontal case acts in x.
//   - A force comparison on a job without a column force file (never
//     calculated, or its results gone) stopped the program in the file
//     layer; here it is a failed check naming the job, its forces are not
//     compared and the script goes on.
//   - "LIBERA OBRA" freed the job under whatever materials tables were
//     current (another job of the list may have loaded its own codes'), so
//     its materials failed their checks; here the job's codes' tables are
//     made current first, as "LIBERA OBRA" asks.
//   - "LEE OBRA" of a job holding a record this program cannot read ended
//     the program (a refusal nobody caught, exit 134); here the refusal is
//     said (selobra_lee_obra), the slot stays empty and the script ends.
//
// Made safe: the file names of "LEE OBRA", "IMPORTA OBRA", "EXPORTA OBRA"
// and "EJECUTA SCRIPT" were taken as written, so a relative name with ".."
// read or wrote outside the suite's drive; here a name with a ".."
// component is refused with a warning naming the script and its line, and
// the script ends (absolute names already stay inside the drive).
//
// A mirrored comparison also asks the seismic data to suit it
// (sismocal_comprueba_simetria: the seismic hypotheses laid out as the
// seismic record gives them).
//
// Comparisons: "COMPARA ARRANQUES DOS OBRAS" (OBRA 1, OBRA 2): the
// hypothesis structures of two calculated jobs, then each column of the
// first against the column of the same reference in the second;
// "COMPARA ARRANQUES DOS PILARES" [" SIMETRIA X", " Y", " XY"] (OBRA, REF 1,
// REF 2): two columns of one job; "COMPARA ARRANQUES OBRA SIMETRIA X", "Y",
// "XY" (OBRA): each column against the one nearest its mirror about the
// middle of the columns' starting centres (squared distance at most
// 0.0001).  Their sections at the start are compared, then their forces
// at the start (the span inside the initial group, else the first span of
// the first floor; its first force point) for every real hypothesis, with
// the sign factors of the symmetry kind and of the hypothesis' horizontal
// action; the first value off by more than 1e-5 is a warning.  "COMPRUEBA
// VALORES ESFUERZOS ARRANQUES OBRA" (OBRA, HIPOTESIS and six reals): the
// resultant of a static hypothesis at the starts on the foundation against
// the script's, each sum off by more than 0.01 a warning.  "NUMERO
// HIPOTESIS" (OBRA and seven counts): the job's hypothesis counts, a
// mismatch a failed check.  Broken preconditions of a comparison (jobs
// not calculated, hypothesis structures, wind and seismic data that do not
// suit the kind) are failed checks and the comparison of that pair ends.
//
// The forces come from the job's column force file, which the columns'
// library reads: the mode reaches it through two slots of its service table
// (ep_servicios_t), filled by the program that links that library; with
// them empty the force comparisons say "not available" once a command and
// the section comparisons go on.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

typedef struct {
    uint16_t numObras;
    struct obra_t **obra;   // numObras slots, NULL when empty
} chk_lista_obras_t;

// The whole run: an empty list, the script, every job left freed.
void chk_ejecuta_script(const char *fichero);
// The mode's service (the job of the mode is not used).
void chk_ejecuta_script_obra(struct obra_t *obra, const char *fichero);
// One script on the list; FALSO when it ended on an error or warning.
BOOL chk_lee_script(const char *fichero, chk_lista_obras_t *lista);
void chk_libera_lista(chk_lista_obras_t *lista);
// The mode's "/S" into its table.
void chk_registra_servicios(void);
