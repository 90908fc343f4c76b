// vdefobra.h - the floor program's window on the job (vdefObra): group and
// floor numbering, the active floor of a group, the data for loading a
// group's floor, slab materials and tables, covers and minimum dimensions
// of beams and slabs, and the bar spacing of the design code.
//
// The job record is the single global vdefObra (obra.h); this module holds
// only values derived from it, one instance each, for the whole run:
//   - the group and floor counts at opening (vdef_anota_obra_abierta);
//   - the active floor position inside its group (0 none: the last floor);
//   - the group data for loading (name of 30 characters, floor count, slab
//     depth in whole centimetres) filled by vdef_datos_grupo, which also
//     sets cantoPlb2, the default slab depth the beam levels use;
//   - sepMinBarras and the covers and minimum dimensions, valid once
//     vdef_calcula_recubrimientos ran (their getters assert them positive).
// Group 0 is the foundation: first and last floor 0, one floor, no slab.
//
// Reading of the beam series: the bottom-bar list of a series gives the
// smallest and largest bottom diameters; its two top-bar lists (the main
// one and the montage or stirrup-holder one) give the smallest and largest
// top diameters; its stirrup list the smallest stirrup diameter.
//
// Opening the job (vdef_abre_obra): the job record is read with DATOS.OBR
// (written when missing), every group 0..numGrupos gets a floor-group file
// (an empty floor saved where none is), then the shear-wall count, the bar
// spacing and the covers are derived.  A job whose minimum moments follow
// the job (kind 1) takes them from the divisors DATOS.OBR carries, by the
// rule of mominpa_de_valores (both 0: kind 1; the first below 100: kind 2
// with spans; else no spans).
//
// Departures, each a fault mended:
//   - a group number out of range is reported and then answered with group
//     0's values (vdef_numplantas_grupo of numGrupos+1 still answers 2),
//     where the design reads on outside the job's arrays;
//   - vdef_abre_obra copies the name into 12 characters, cutting a longer
//     one to another job's name; here a name of 12 characters or more is
//     refused as a job that cannot be read (#238#, exit code 4), and the
//     "SD" test reads the 7th and 8th characters only of names of at least
//     8, never past the end of a shorter one;
//   - a job holding a record whose reader this program does not have (a
//     later part's, which ended the program) is refused through
//     selobra_lee_obra (said, the job record made empty again), "#238#"
//     names the job and the opening answers NULL; the program goes on with
//     no job;
//   - opening asserted that the job has exactly one foundation beam series,
//     so a job given a second one in the column-entry mode (whose series
//     list allows it) ended the program at every opening: the first series
//     is the floor mode's, the others are kept unused.
#pragma once

#include <cstdint>

#include "listas.h"
#include "obra.h"
#include "obrafich.h"
#include "plat_base.h"
#include "selobra.h"   // vdef_obra_rehusada_t, selobra_lee_obra

struct obra_uni_t;
struct progreso_t;

// Must hold 0xFFFF before and after the job is read.
extern uint16_t comprobar_vdefObra;
// Minimum clear spacing of bars of the design code, metres.
extern double sepMinBarras;
// Default slab depth of the group being loaded, whole centimetres (0 foundation).
extern int16_t cantoPlb2;

/* ---------------------------------------------------------------- opening */

// Keeps the job's group and floor counts as they stand at opening.
void vdef_anota_obra_abierta(void);
uint16_t vdef_num_grupos_apertura(void);
uint16_t vdef_num_plantas_apertura(void);
// Shear walls of the job (obra_num_pantallas), kept for the run.
void vdef_actualiza_num_pantallas(void);
uint16_t vdef_num_pantallas(void);

// Reloads the reinforcement tables after the job is read (floor-entry mode).
typedef void (*vdef_recarga_tablas_t)(struct obra_t *obra);
// New string: the start path when one is set, else the job file of nombre
// in the suite's jobs folder.
char *vdef_nombre_fichero_obra(const char *nombre);
// Reads the job ruta into vdefObra with DATOS.OBR (written when missing);
// a job that cannot be read ends the program with exit code 4, a refused
// one answers NULL (vdefObra empty).  Returns the job summary record (the
// caller frees it with obu_libera).
struct obra_uni_t *vdef_lee_obra(const char *ruta, struct progreso_t *progreso, obra_mostrar_fichero_t mensaje,
                                 vdef_recarga_tablas_t recarga_tablas);
// Opens the job at start: reads it, gives every group its floor-group
// file and derives the module values.  A name ending in "SD" at its 7th
// and 8th characters loses them in nombre (the job is read under the full
// name); a name of 12 characters or more is refused as unreadable.
struct obra_uni_t *vdef_abre_obra(char *nombre, struct progreso_t *progreso, obra_mostrar_fichero_t mensaje,
                                  vdef_recarga_tablas_t recarga_tablas);
// Saves an empty floor for every group 0..numGrupos without a floor-group
// file; FALSO when some save failed.
BOOL vdef_crea_ficheros_grupos(void);
// The job summary record of the floor model; keeps the counts at opening
// and the negated foundation level.
struct obra_uni_t *vdef_crea_obra_uni(void);
double vdef_cota_cimentacion_negada(void);
uint8_t vdef_indice_norma(void);   // normaHorm - 1 of the job read

/* ---------------------------------------------------------------- groups and floors */

uint16_t vdef_primera_planta_grupo(uint16_t ngr);
uint16_t vdef_numplantas_grupo(uint16_t ngr);     // 2 past the group count at opening
uint16_t vdef_ultima_planta_grupo(uint16_t ngr);
uint16_t vdef_planta_activa_grupo(uint16_t ngr);
void vdef_asigna_posicion_planta_activa(uint8_t posicion);   // 1-based in its group, 0 none
uint8_t vdef_posicion_planta_activa(void);

// The data for loading a group's floor.
typedef struct {
    char nombre[31];
    uint16_t numPlantas;
    int16_t canto_cm;
} vdef_datos_grupo_t;
void vdef_datos_grupo(uint16_t ngr);
const vdef_datos_grupo_t *vdef_datos_grupo_actual(void);
// Appends to lista the column records of every column line the group holds,
// each at the group's active floor (freed by the list's owner).
void vdef_pilares_grupo(uint16_t ngr, struct lista_t *lista);

// Entry 0 the foundation's name, entry i floor i's (new strings); nombres
// holds the floor count at opening + 1 entries.
void vdef_nombres_plantas(char **nombres);
// A beam whose type is not one of the special kinds or a wall beam.
BOOL vi_lista_con_vigas(const lista_t *vigas);
// Whether a floor held by the selector passes vi_lista_con_vigas; with
// texto, *texto names all such groups (ple_texto_grupos), NULL when none.
BOOL vdef_grupos_con_vigas(const struct obra_t *obra, char **texto);
double vdef_altura_planta(uint16_t n);            // 0 for floor 0 or past the last
double vdef_altura_planta_superior(uint16_t n);

/* ---------------------------------------------------------------- materials, tables */

// The materials record's entry (hormigon_t, acero_t or acero_perfil_conf_t).
const void *vdef_material(const material_t *material);
// The index of the job's material for slab kind tipo (0..5) and face IoS
// ('I', 'S' or 0).
uint16_t vdef_indice_acero_losas(uint8_t tipo, char IoS);
// cara 0 bottom, 1 top.
tabla_armado_t *vdef_tabla_armado_base(int cara, BOOL cimentacion);
BOOL vdef_hay_sismo_dinamico(void);

/* ---------------------------------------------------------------- covers and minimum dimensions */

// Geometric cover, cm: tipo 2 top, 1 bottom, 0 side.
double vdef_recubrimiento(int tipo, BOOL cimentacion, const struct obra_t *obra);
// Mechanical cover, cm: tipo 2 top, 1 bottom.
double vdef_recubrimiento_mecanico(int tipo, BOOL cimentacion);
void vdef_dimensiones_minimas(BOOL cimentacion, double *canto_viga, double *ancho_viga, double *canto_losa);
double vdef_canto_viga_pretensada_min(void);
double vdef_primer_valor_losas(void);             // the first slab value of normal slabs
void vdef_asigna_sep_min_barras(int32_t norma);
void vdef_calcula_recubrimientos(void);
