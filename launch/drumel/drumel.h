// drumel.h - the calculation drivers DRUMEL and FOSKEL.
//
// Neither reads its command line, a file or the job: each runs a fixed list
// of step programs one after another on the current drive and reads their
// exit codes.  DRUMEL runs the pre-processor, the slab model when the
// pre-processor ends with 11, the renumbering step, the solver, the three
// slab steps (again only after an 11), the post-processor and the column
// design; FOSKEL runs the slab reinforcement and the punching steps.  A step
// is started with its own path as its first argument and nothing more (the
// slab model also gets "prulos.tmp"); it inherits the driver's working
// directory and environment.
//
// A failed step (any code but 0, and but 11 from the pre-processor) beeps
// and shows "ERROR ejecutando " and its name; one that cannot be started
// "ERROR: No puedo ejecutar " and its name.  No box under VELKTEST.  A
// failure stops the run with exit code 4, except the column design's: its
// message is shown and DRUMEL still ends with 0.
//
// The run record, \usr\VELK\TEMPORAL\CALCULO.LOG, is ours.  The driver never
// learns more than a step's code, and a launcher never reads a driver's code,
// so without it a stopped calculation (or a failed column design, which ends
// DRUMEL with 0) came back to TRABEX looking finished.  The driver deletes
// the record at its start and writes it line by line as it goes, each line
// flushed (CR LF):
//     drumel                      the driver (or foskel)
//     <step>\t<code>\t<reason>    one a step run, in order; the reason is the
//                                 first line of the step's own
//                                 \usr\VELK\TEMPORAL\<STEP>.ERR, left by a step
//                                 that failed (empty when there is none)
//     fin\t<code>                 the driver's exit code, last
// A step's reason file is deleted before the step starts, so that a reason
// left by an earlier run is never given to this one.  A step ended by a
// signal (code 128 + the signal) is a failure like any other code.
//
// The job as it was before the road: the first step that writes the job's
// main file (the pre-processor, with its calculation records) first keeps
// a copy of it, \usr\VELK\TEMPORAL\OBRA.ANT (the file's suite path, CR LF,
// then its bytes; written under a temporary name and renamed whole).  A
// stop of the calculation (exit 4) puts that copy back over the job's file
// (a temporary beside it, renamed over it) before DRUMEL ends, so that no
// step leaves the job on the drive marked calculated without its results,
// nor changed by a solver that did not finish, whether or not the floor
// program saves the job when it comes back; a road that ends with 0 (a
// failed column design included) deletes the copy.  DRUMEL deletes a copy
// left by an earlier run at its start, and FOSKEL never touches it.
// Fault mended: the road's steps wrote the job and a stop left it so (the
// job claiming a calculation it did not have, and the solver's stability
// data kept in it); the copy is put back instead.
//
// Links the platform layer alone.
#pragma once

#define DRUMEL_REGISTRO "\\usr\\VELK\\TEMPORAL\\CALCULO.LOG"
#define DRUMEL_CARPETA_MOTIVOS "\\usr\\VELK\\TEMPORAL\\"
#define DRUMEL_NO_PUEDO "ERROR: No puedo ejecutar "
#define DRUMEL_ERROR_EJECUTANDO "ERROR ejecutando "
#define DRUMEL_MAX_MOTIVO 200      // characters of a reason kept in the record
#define DRUMEL_OBRA_GUARDADA "\\usr\\VELK\\TEMPORAL\\OBRA.ANT"

// The whole run of each driver; the exit code (a stop ends the process
// with 4 at once, after its record line).
int ejecuta_calculo(void);
int ejecuta_rearmado(void);

// Runs one step (its path, its name in messages, the extra argument or
// NULL), waits for it and writes its line of the run record; its code.
int ejecuta_paso(const char *programa, const char *nombre, const char *argumento);
// Checks one step's result: a message for -1 or any code but 0, and with
// parar the end of the process with exit code 4 (the record's last line
// written first).
void comprueba_resultado(int codigo, const char *nombre, int parar);
// Beeps and, unless VELKTEST is set, shows texto followed by nombre in a
// task-modal error box.
void muestra_error(const char *texto, const char *nombre);

// The run record: started anew for the driver named, and its last line.
void drumel_registro_inicia(const char *driver);
void drumel_registro_fin(int codigo);

// The job's kept copy: taken from the job's main file (its suite path), put
// back over the file it names, deleted.  Taking and putting back answer
// whether the whole file was written; putting back without a copy does
// nothing and answers false.
bool drumel_guarda_obra(const char *ruta_obra);
bool drumel_restaura_obra(void);
void drumel_descarta_obra(void);
