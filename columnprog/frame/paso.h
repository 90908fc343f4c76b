// paso.h - the frame every calculation step program runs in (TAKRA,
// NOLTRA, GALEND, KIRVO, KONDRA and the later slab steps).
//
// A step has no shell of its own: it starts, reads what it is given, works
// behind a progress window and ends with an exit code that the pipeline
// driver reads.  The frame does the start and the end for all of them:
//
//   paso_main(argc, argv, programa, trabajo)
//     1. the window system (headless unless VELK_VENTANAS asks for X11),
//        the command line split as the suite splits it (cmd_inicia_argv)
//     2. the international settings, the unit texts, the job module's
//        catalog (ENTPIL2) made current
//     3. the element library in strict mode: a failed check of a solver
//        file ends the step with PASO_FIN_ERROR, naming the element
//     4. the progress report (25 x 80), titled from the catalog
//     5. the hand-over: started by the launcher (launch word and number),
//        the parameters of programa.cfg, read and left for the program
//        that handed over
//     6. an output set stopped half-way by an earlier run finished from
//        its journal (salpaso.h)
//     7. trabajo(paso): the step's own work, which answers its exit code
//     8. the end in reverse: the output set (abandoned unless committed),
//        the job, the catalog, the progress report
//
// Exit codes: PASO_FIN_BIEN 0 done; PASO_FIN_LOSAS 11 (the pre-processor:
// slabs to calculate); PASO_FIN_ERROR 4 on every failure and on cancel;
// PASO_FIN_DATOS 1 where a step refuses data the user can mend (the slab
// model step), ended by paso_fracasa_con as paso_fracasa ends the others.
// The layers below end a step with their own codes too: 2 when a job's
// folder cannot be made (obrapath.h), 5 when the asked-for window system
// cannot be opened (plat_ventanas.h), 4 from every failed check and
// internal error.
//
// Messages: paso_mensaje writes a progress line; paso_aviso an error line
// that does not stop the step (logged and counted; paso_cierra_avisos
// leaves the closing count for the run record); paso_fracasa writes the
// reason as an error line, logs it in the error list (ERRORES.LST,
// ERR_TEST.LST under VELKTEST), leaves it as the first line of
// \usr\VELK\TEMPORAL\<NAME>.ERR (NAME the step's name in capitals, the file
// the pipeline driver reads into its run record), shows it in a box unless VELKTEST is set
// (PARARTEST brings the box back), abandons the output set and ends with
// PASO_FIN_ERROR.  Whatever way the step ends (a fatal error of a lower
// layer, a strict-mode check), the output set's temporaries are removed by
// an exit handler, so the old set stays whole.
//
// Records: the paso_t is the frame's, alive from start to end; its job and
// output set are the frame's too (paso_lee_obra, paso_salidas), freed at
// the end.  One step a process; single-threaded.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct progreso_t;
struct salpaso_t;

#define PASO_FIN_BIEN 0
#define PASO_FIN_DATOS 1   // data the user can mend (paso_fracasa_con)
#define PASO_FIN_CARPETA 2   // a job folder that cannot be made (obrapath.h)
#define PASO_FIN_ERROR 4
#define PASO_FIN_LOSAS 11

// The journal of the steps' output sets, in the suite's work folder.
#define PASO_DIARIO "\\usr\\VELK\\BRALDEN\\SALPASO.JRN"
// The folder of the failed steps' reasons (<NAME>.ERR).
#define PASO_CARPETA_MOTIVOS "\\usr\\VELK\\TEMPORAL\\"

typedef struct {
    const char *nombre;        // the step's name in messages ("takra")
    int32_t titulo;            // ENTPIL2 text of the progress title; 0: the name
} paso_programa_t;

typedef struct paso_t {
    const paso_programa_t *programa;
    int argc;                  // the split command line (argv[argc] NULL)
    char **argv;
    BOOL lanzado;              // started by the launcher
    BOOL con_parametros;       // programa.cfg was read
    int num_parametros;        // its parameters
    char **parametros;
    struct progreso_t *progreso;
    struct obra_t *obra;       // after paso_lee_obra
    struct salpaso_t *salidas; // after paso_salidas
} paso_t;

typedef int (*paso_trabajo_t)(paso_t *paso);

// ---- the frame
// The whole life of a step program; answers the exit code.
int paso_main(int argc, char **argv, const paso_programa_t *programa, paso_trabajo_t trabajo);
// The step running now (NULL outside paso_main).
paso_t *paso_actual(void);

// ---- the job
// The job the step works on: the first argument when it is not the
// launcher's word, else the last structure job (obra_lee_ultima_obra).
// New string, freed with cad_libera; NULL when there is none.
char *paso_nombre_obra(const paso_t *paso);
// Reads that job with the services the floor program registers before it
// reads one; without a job, or one the reader refuses, the step fails.
struct obra_t *paso_lee_obra(paso_t *paso);

// ---- outputs
// The step's output set (made on first call), committed by paso_confirma.
struct salpaso_t *paso_salidas(paso_t *paso);
// Commits the output set; a failure fails the step.
void paso_confirma(paso_t *paso);

// ---- progress and messages
void paso_mensaje(paso_t *paso, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// A temporary line; a cancel of the progress window fails the step.
void paso_avance(paso_t *paso, const char *formato, ...) __attribute__((format(printf, 2, 3)));
[[noreturn]] void paso_fracasa(paso_t *paso, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// A result the step could not reach while it goes on (a stretch no
// reinforcement carries): an error line on the progress report, logged in
// the error list as paso_fracasa logs its reason, and counted.
void paso_aviso(paso_t *paso, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// The lines paso_aviso has reported in this run.
int paso_num_avisos(void);
// The line that closes them (their count): a progress line, logged, and
// left as the step's reason (<NAME>.ERR) although the step ends well, so
// that the driver's run record carries it beside the exit code 0.  A later
// failure of the step writes its own reason over it.
void paso_cierra_avisos(paso_t *paso, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// paso_fracasa with the exit code given; an empty reason ends the step
// with no message, no log and no .ERR line (a cancel).
[[noreturn]] void paso_fracasa_con(paso_t *paso, int codigo, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));

// ---- paths
// Two suite paths name one file (either slash, any case).
BOOL paso_misma_ruta(const char *a, const char *b);
