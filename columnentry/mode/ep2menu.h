// ep2menu.h - start, options and exit of the column-entry mode of TRABEX.
//
// The floor program switches to the mode with ep_inicia_entpil2, handing
// it the job record, an option list without a program name and its exit
// callback.  The entry reads the options, sets the mode up (its resource
// set /usr/VELK/Q8W/ENTPIL2, the menus, an empty job of the kind asked for,
// the drawing hooks, the title of the prompt line), runs the batch work the
// options ask for or opens the last job of that kind, and returns; the mode
// then lives in the event loop through its menu rows (ep2ops.h).  It ends
// through ep_salir (its last row, or the floor program's window close) or
// at the end of a batch run, freeing what it set up; the exit callback is
// called at most once per entry, as the last act, with 0 (left, or a new
// job cancelled), 1 (a batch, print or script run done) or 4 (a batch check
// whose checks failed).
//
// Options begin with '/', '-' or '$'.  "NUEVA" and "ANTIGUA" are matched in
// any case ("ANTIGUA" takes the old job's name, its drive and "1" or "0",
// whether it comes on removable disks); otherwise the first letter counts:
// E structure, C ducts, A both, L with ':' and an old job's name (brought
// over, its static seismic codes NTE, static RSA and Italian set to none,
// checked, saved; the mode leaves with 1 or 4), P print the last
// job's listings and leave, S with an optional ':' and a script name.
// Without a kind, "/NUEVA" and "/ANTIGUA" take a structure job; any other
// start ends the program with exit code 4.
//
// Title of the prompt line: "%s \xB3 %s" with the first title and the job
// path, at most 69 characters, the path shortened when they do not fit;
// without a job the text of the kind (#1455#, #1456#).
//
// Faults mended:
//   - "/ANTIGUA" with fewer than three parameters, a drive of 3 or more
//     characters or a flag other than "1"/"0" was only an assertion report
//     and went on reading past the list; here the start is refused with a
//     message, nothing past argc is read and the exit callback gets 0.
//   - A missing ENTPIL2.NUE ended the program; here it is reported naming
//     the file and the mode leaves with 0, writing nothing.  Its first line
//     is taken without its line end, "\r\n" or "\n" (the floor program
//     writes it with "\r\n"), so the folder keeps no carriage return.
//   - The title is built bounded: a first title of 69 characters or more
//     is cut, never overrun.
//   - "/S" left with 1 (a script run done) when the script could not run;
//     here a script not run leaves with 0, as "/L" does when the job could
//     not be brought over.
//   - The last job opened at the start was never compared with the
//     installed reinforcement tables, so a table changed or damaged on the
//     drive went unseen until a job was chosen by hand; the comparison runs
//     right after the opening.
//   - A last job holding a record this program cannot read ended the
//     program at the start (a refusal nobody caught); here it is read
//     through selobra_lee_obra: the refusal said, the mode starts without
//     a job and the last-job file stays as it was.
//
// The comparison of the last job's tables (obra_compara_tablas,
// tablasob.h) may ask the user; a job chosen later in the mode is compared
// by the job choice's reader (selobra.h), so each job is compared once.
//
// "/NUEVA" opens the general data dialog (dgdatgen.h) for a new job in the
// folder of ENTPIL2.NUE; the name accepted becomes the job's path there.
// The column row runs the column operations, which TRABEX registers in
// the table (oppilar.h).
//
// "/ANTIGUA", "/S" and "/P" run through the service table
// (ep_servicios_t: importa_antigua, ejecuta_script, imprime_listados), as
// do the rows of the other parts of the mode; an empty slot answers "not
// available" and the run goes on.  Row 0 runs the job choice of the job
// files (selobra.h).
// The mode ends (ep_libera) by releasing the job's open combination data
// (obra_libera_combinaciones), then the job.
// Not built yet: the registration of the plans environment's functions at
// the mode's start (a later piece's; the plans row answers through
// ep2planos.h) and the freeing of the materials record at the end.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include "plat_base.h"

struct obra_t;
struct opcMurFab_t;
struct vplan_salida_t;
struct miembro_metalico_t;
struct descr_perfil_t;
struct array_t;
struct ep_datos_planos_t;
struct ep_ganchos_planos_t;

// The exit callback: takes the result code; what it returns is what a
// batch run's entry returns.
typedef int (*ep_finaliza_t)(int codigo);

int ep_inicia_entpil2(struct obra_t *obra, int argc, const char *const *argv, ep_finaliza_t finaliza);
BOOL ep_salir(struct obra_t *obra, BOOL preguntar, BOOL finalizar);
void ep_libera(struct obra_t *obra);
void ep_pon_titulo(struct obra_t *obra);

// ---- the option scan (kept as a record for the entry's duration)
typedef struct {
    BOOL con_estructura, con_conductos;
    BOOL spawner;          // "/NUEVA" or "/ANTIGUA"
    BOOL nueva;            // "/NUEVA"
    char *ruta;            // old job's name ("/ANTIGUA", "/L"), owned
    char unidad[3];        // its drive, at most 2 characters
    BOOL en_disquetes;     // "/ANTIGUA"'s third parameter "1"
    BOOL imprimir;         // "/P"
    char *script;          // "/S", owned
} ep_opciones_t;
// FALSO, after its message, when "/ANTIGUA"'s parameters are wrong (the
// record is then empty).
BOOL ep_lee_opciones(int argc, const char *const *argv, ep_opciones_t *op);
void ep_libera_opciones(ep_opciones_t *op);
// The title as ep_pon_titulo shows it, into buffer (at most longitud - 1
// characters); the colours in *tinta and *fondo.
void ep_texto_titulo(const struct obra_t *obra, char *buffer, size_t longitud, int16_t *tinta, int16_t *fondo);

// The file whose first line is the folder of a new job.
#define EP_FICHERO_NUEVA "/usr/VELK/Q8W/entpil2.nue"
#define EP_RECURSOS "/usr/VELK/Q8W/ENTPIL2"

// ---- the services of the parts of TRABEX above the mode, registered at
// program start.  An empty slot is said "not available" by the mode and
// changes nothing.
typedef struct {
    // The column option (its option protocol; -1 when ended).
    int (*opcion_pilares)(char tecla, struct obra_t *obra);
    int (*opcion_resultados_pilar)(char tecla, struct obra_t *obra);
    int (*opcion_resultados_pantalla)(char tecla, struct obra_t *obra);
    void (*listados)(struct obra_t *obra);
    // "/P": every listing of the job printed; CIERTO when printed.
    BOOL (*imprime_listados)(struct obra_t *obra);
    void (*exporta_cimentacion)(struct obra_t *obra);
    void (*listado_losas)(struct obra_t *obra);
    void (*vista_3d)(int a, int b);
    // The plans environment: a run from the mode's row, and the resume of a
    // run that waited for the beam-drawing program (its 16-bit result),
    // with the job's lists, its data folder and the mode's hooks
    // (ep2planos.h).
    void (*planos)(struct obra_t *obra, const struct ep_datos_planos_t *datos, const char *ruta_datos,
                   const struct ep_ganchos_planos_t *ganchos);
    int16_t (*vuelve_de_planos)(struct obra_t *obra, const struct ep_datos_planos_t *datos, const char *ruta_datos,
                                const struct ep_ganchos_planos_t *ganchos);
    // The plot file path of a plan name for the job (a new string).
    char *(*nombre_fichero_fpl)(const char *nombre, const struct obra_t *obra);
    // The masonry-wall options of the walls library: the dialog on a
    // job's record (CIERTO accepted, the record then holding the values
    // entered) and the record written as a code's defaults (FALSO, after
    // telling the user, when it could not be written).
    BOOL (*dg_opciones_muro_fabrica)(struct opcMurFab_t *opciones);
    BOOL (*opmurfab_graba_defecto)(int32_t norma, const struct opcMurFab_t *opciones);
    // The parts of the mode still to come.
    BOOL (*importa_antigua)(struct obra_t *obra, const char *ruta, const char *unidad, BOOL en_disquetes);
    BOOL (*elige_antigua)(struct obra_t *obra);
    void (*ejecuta_script)(struct obra_t *obra, const char *script);
    // The column force file of a calculated job, of the columns' library
    // (the check scripts' force comparisons): the file opened for the
    // job's name, and the six values of force point `punto` of a span for
    // solver hypothesis `hip` times coef, handed back as N, Mx, My, Qx, Qy,
    // T (FALSO, zero forces, when the file cannot give them).  The caller
    // closes the file with lc_fclose.
    FILE *(*abre_esfuerzos_pilares)(const char *nombre_obra);
    BOOL (*esfuerzos_punto_pilar)(int32_t posEsfuerzos, uint16_t punto, uint16_t hip, double coef,
                                  uint16_t numPuntosEsf, uint16_t numHipFront, double *N, double *Mx, double *My,
                                  double *Qx, double *Qy, double *T, FILE *fichero);
    // The mode's options with the option protocol (0 goes on, -1 ended).
    int (*opcion_plantas)(char tecla, struct obra_t *obra);   // the floors-and-groups work
    int (*opcion_conductos)(int fila, char tecla, struct obra_t *obra);
    int (*opcion_contornos)(char tecla, struct obra_t *obra);
    int (*opcion_lineas_replanteo)(char tecla, struct obra_t *obra);
    // The profile library's drawing of a steel member's section outline,
    // about its axis at (x, y), scaled and turned (radians), through linea:
    // the piece's member, or a designed profile when perfil is given.
    void (*dibuja_seccion_perfil)(struct vplan_salida_t *salida, const struct miembro_metalico_t *miembro,
                                  const struct descr_perfil_t *perfil, struct array_t *series, BOOL traspuesta, double escala,
                                  double angulo, double x, double y,
                                  void (*linea)(struct vplan_salida_t *salida, double x1, double y1, double x2,
                                                double y2));
    // The walls library's box for the fraction of a wall piece's area that
    // must comply (1 accepted; *cambiado set when the value changed).
    int16_t (*edita_fraccion_area)(double *fraccion, BOOL *cambiado);
    // The installation's steel waste percentages of columns, floor slabs
    // and beams edited and stored (the plans environment's dialog).
    void (*edita_mermas)(void);
} ep_servicios_t;
void ep_registra_servicios(const ep_servicios_t *servicios);
const ep_servicios_t *ep_servicios(void);
// The box of an empty slot: "Opcion no disponible en esta version".
void ep_no_disponible(void);
// The job the mode's menus were last set for (NULL before the first).
const struct obra_t *ep_obra_abierta(void);

// Tests: whether the mode is running.
BOOL ep_en_marcha(void);
