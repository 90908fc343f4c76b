// uni.h - the main function of TRABEX and its start-up options.
//
// uni_main is called once by the start-up code with the split command line
// (or the parameters of programa.cfg, which replace it): it decides whether
// the suite's launcher started the program, takes the job and the start
// group, registers the callbacks the floor model needs, sets up the floor
// mode, opens the job on its start group, runs the batch options and enters
// the event loop.  The ordinary end goes through pln_fin_destruir_y_salir
// (fin.h), never through a return from uni_main.
//
// Departures, each a fault mended:
//   - the job name is copied into a fixed buffer without a bound, so that a
//     long name overruns it or, cut, opens another job's files; here a name
//     that does not fit is refused at start with a message and exit code 4;
//   - "/G:" takes whatever atoi reads; here only a whole number 0..65534 is
//     taken, anything else is warned about as an unknown option and the
//     start group stays not given;
//   - the reinforcement edits file is applied record by record as it is
//     read; here each record is checked (group within the job,
//     reinforcement number within the floor's list) before it is applied,
//     a bad one is reported with the file and its number and skipped, and a
//     short file is never read past its end;
//   - the job data file is written, and the job's foundation file (.CIM)
//     looked for, with the job name copy, a bare name that puts them in
//     the working folder, not in the job's (the menu rule and the command
//     of the foundations even looked in two places); here both are in the
//     data folder of the job's own path (uni_graba_datos_obra,
//     uni_fichero_de_obra), and looking for a file makes no folder;
//   - while a group's pending beam depth is applied it is published as the
//     floor's default slab depth and then put back to 0; here it is put
//     back to the group's own slab depth, which the check on saving and
//     every later beam level of the group read;
//   - a last job (a suite's start, "/U", the job opened again after the
//     column-entry mode or another job) whose file is gone or is no job
//     file ended the program with exit code 4 after "#238#"; here "#238#"
//     names it, the last-job file is forgotten and the program goes on
//     with no job open; the same for a job refused while it is read;
//   - a suite's start (or "/U") took only the last job's name and looked
//     for it in the default folder, so a job made in another folder was
//     "#238#" and the program went on with no job; the job opens where the
//     last-job record says it is (uni_toma_ruta_ultima_obra).
//
// Not built yet: the frame error file of the beam frame module around the
// test passes (the frame editor comes later); the composition and printing
// of the batch plans belong to the plans environment, which answers "not
// available" in this version, and the run ends with code 0 all the same.
// The pending beam depth lives in the job's group record for the run
// (grupo_t.cantoPendiente): the job file's layout has no place for it.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct planta_uni_t;
struct obra_uni_t;
struct obra_t;

#define UNI_MAX_NOMBRE_OBRA 63                    // characters of a job name
#define UNI_RECURSOS_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"
#define UNI_RECURSOS_PILARES "/usr/VELK/Q8W/ENTPIL2"
#define UNI_FICHERO_REFUERZOS "INREFARM.TMP"

extern struct obra_uni_t *mainobra;
extern int16_t uni_lanzadoPorSuite;               // the suite's launcher started the program
extern int16_t uni_lanzadoPorMenu;                // started from the suite's menu
extern char uni_nombreObra[UNI_MAX_NOMBRE_OBRA + 1];   // the job name copy ("" none)
extern const char *uni_voxu;                      // VOXU, or NULL

// The options read from the command line.
typedef struct uni_opciones_t {
    uint16_t grupoInicial;        // 65535 not given
    uint16_t grupoTest;
    int16_t modoPlanos;           // 0 none, 1 compose, 2 print
    BOOL rehVigas, cargaPlantas, genMuros, sts, todos, armados;
    BOOL mostrarAvisos;
    BOOL ultimaObra;              // "/U"
    BOOL viguetasConAncho;        // "/B"
    BOOL anchoViguetas;           // "/D"
    BOOL borraNext;               // the pass-over record is to be deleted
    char *ficheroErrores;         // "/F_MOSERR:" (owned)
    char *ficheroErroresAlv;      // "/F_MOSERR_ALV:" (owned)
    char *carpetaPlanosPlanta;    // "/PLANOS_PLANTA:" the folder of the batch floor plans (owned)
    int32_t definicionPlanta;     // "/DEFINICION_PLANTA:" their definition in PLANTA.PLT, 1 the first; 0 not given, -1 not a number
    int16_t desconocidas;         // unknown options warned about
} uni_opciones_t;

void uni_opciones_defecto(uni_opciones_t *o);
void uni_libera_opciones(uni_opciones_t *o);
// Reads argv[1 .. argc-1] into o.
void uni_lee_opciones(int argc, char **argv, uni_opciones_t *o);

int uni_main(int argc, char **argv);
BOOL uni_lanzado_por_suite(int argc, char **argv, int16_t *dosPuntos);
// Copies the job name into uni_nombreObra; FALSO (nothing copied) when it does not fit.
BOOL uni_pon_nombre_obra(const char *nombre);
// Opens the job of uni_nombreObra; FALSO, with no job open, when the job
// was refused.
BOOL uni_abre_obra(uint16_t *grupoInicial);
// CIERTO when the job file of the job name nombre is there and is a job
// file; otherwise "#238#" naming it and the last-job file forgotten.
BOOL uni_obra_legible(const char *nombre);
// The job named from the last-job record is looked for where the record
// says it is (def_ruta_inicio), when that file is a job file; otherwise by
// its name in the default folder.
void uni_toma_ruta_ultima_obra(void);
// Writes the job data file of mainobra into the open job's data folder.
void uni_graba_datos_obra(void);
// The path of the file named as the job with extension (".CIM") in the
// job's data folder, which is not made; NULL without a job name.  Freed
// with cad_libera.
char *uni_fichero_de_obra(const char *extension);
// The start group for a job of numGrupos groups when the one given is above it.
uint16_t uni_grupo_inicial(uint16_t grupo, uint16_t numGrupos, BOOL grupo0Vacio);
// Some group 1..numGrupos of the job has a pending beam depth above 0.
BOOL uni_hay_cantos_pendientes(void);
// The first and last group new inclined beams join: the first group b of
// one floor (numGrupos + 1 when none has one) and b + 1 when that exists
// and also has one floor, else b; both 0 without groups.
void uni_grupos_vigas_inclinadas(uint16_t numGrupos, uint16_t (*numPlantas)(uint16_t), uint16_t *ini, uint16_t *fin);
// Drops the results of a job that has them and has a column, a shear wall
// or a wall (its results flag cleared); CIERTO when it did.
BOOL uni_descarta_resultados(struct obra_t *obra);
void uni_graba_grupos(struct planta_uni_t *planta, BOOL comprobar);
// Applies the reinforcement edits file; the number of records applied.
int uni_aplica_refuerzos_modificados(const char *ruta, uint16_t nGrupos, struct planta_uni_t *planta);
void uni_rehace_vigas_grupos(struct planta_uni_t *planta);
// Registers the floor-loading and floor-reading callbacks with the floor model.
void uni_registra_funciones_planta(void);
// The loads, the inclined beams and the operation marks on the floor plan.
void uni_registra_capas_planta(void);
// The services of the floor program that the reinforcement mode calls.
void uni_registra_servicios_armados(void);
void uni_estado_y_recursos(void **estado, const char **recursos);

void uni_reinicia(void);   // tests
