// ep2planos.h - the floor-plan hook the column-entry mode hands to the
// plans environment: the contours of the setting-out file, or a fixed
// sample, drawn into the plan file and handed back with three sample
// measurement bars.
//
// The setting-out file /usr/VELK/TEMPORAL/REPLANT.TMP holds two contour
// sets, each: the number of contours (the rest of its line skipped); per
// contour the number of vertices and "CONTORNO" or "HUECO"; per vertex x,
// y, an integer and the vertex kind, the rest of the line: "viga",
// "ESQ_pilar" or "CARA_pilar".  Values are separated by blanks, tabs or
// commas; ';' starts a comment to the end of the line.  Without the file
// the first set is the built-in sample (four contours) and the second is
// empty.  The plan file (its path from the construction drawings' service,
// ep_servicios_t.nombre_fichero_fpl) gets layer 0 "TCPUMAIN" (pen 2, colour
// 7) and every contour of the first set closed, at the scale divisor; with
// no first set asked for, the rectangle (0.1, 0.1)-(0.15, 0.15).
//
// Faults mended:
//   - a setting-out file shorter than its counts ended the program, and an
//     unknown vertex word was an internal error; here a file shorter than
//     its counts, an unknown contour or vertex word, a value that is not a
//     number or a count the rest of the file cannot hold is reported (text
//     2572, naming the file and line) and no contour of either set is
//     taken; nothing is read past the end;
//   - a measurement count without its array (or the reverse) was only an
//     assertion report: nothing is written through the missing pointer;
//   - without the construction drawings' path service nothing is drawn
//     (said "not available"); the contour sets are still handed back.
// The plans run of row 26 (ep_op_planos) and its resume at the mode's
// start (ep_vuelve_de_planos) hand the plans environment (the slots
// ep_servicios_t.planos and .vuelve_de_planos) the job's lists
// (ep_datos_planos: the floors of each group, the group names, the title,
// the foundation's and the floors' names), the job's data folder and the
// mode's hooks: this floor-plan hook (as the table's floor drawer,
// ep_plano_de_planta, which draws the floors of the run's floor and
// setting-out sheets), the end hook ep_fin_planos (the
// program ends at once with its code), floor-sheet start and end hooks
// that do nothing and no predefined-steel hook.  Row 26 writes the job
// first; with its slot empty it says "not available" and writes nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;
struct defplano_planta_t;

#define EP_FICHERO_REPLANTEO "/usr/VELK/TEMPORAL/REPLANT.TMP"
#define EP_MSG_REPLANTEO_MAL 2572

#define EP_VERTICE_VIGA 0
#define EP_VERTICE_ESQ_PILAR 1
#define EP_VERTICE_CARA_PILAR 2

typedef struct {
    double x, y;       // metres
    int32_t tipo;      // EP_VERTICE_*
    int32_t valor;     // read with the vertex, handed over unused
    int32_t reservado; // 0
} ep_vertice_t;

typedef struct {
    int32_t numVertices;
    ep_vertice_t *vertice;
    int16_t tipo;      // 1 outer contour ("CONTORNO"), 0 hole ("HUECO")
} ep_contorno_t;

typedef struct {
    int32_t numContornos;
    ep_contorno_t *contorno;
} ep_contornos_t;

typedef struct {
    int16_t valor[7];
} ep_medicion_t;

// The floor-plan hook.  numMediciones and mediciones come together or not
// at all; each contour set given is filled (freed with ep_libera_contornos).
// CIERTO when the sets could be taken (no damaged setting-out file).
BOOL ep_plano_grupo(const char *nombre, const struct obra_t *obra, double divEscala, int32_t *numMediciones,
                    ep_medicion_t **mediciones, ep_contornos_t *contornos1, ep_contornos_t *contornos2);
void ep_libera_contornos(ep_contornos_t *contornos);
void ep_libera_mediciones(ep_medicion_t *mediciones);
// Reads the two sets of an open setting-out file; FALSO (both sets empty,
// the fault said) for a damaged one.  ruta names it in the message.
BOOL ep_lee_replanteo(FILE *f, const char *ruta, ep_contornos_t *c1, ep_contornos_t *c2);

// ---- the plans run
typedef struct ep_datos_planos_t {
    int32_t numGrupos, numPlantas;
    int32_t *numPlantasGrupo;   // numGrupos, group 1 first (NULL without groups)
    char **nombreGrupo;         // numGrupos (NULL without groups)
    char *titulo;               // titulo_1 followed by titulo_2
    char **nombrePlanta;        // numPlantas + 1: the foundation, then floor 1 ..
} ep_datos_planos_t;
void ep_datos_planos(const struct obra_t *obra, ep_datos_planos_t *datos);
void ep_libera_datos_planos(ep_datos_planos_t *datos);

// The floor-plan hook in the form the plans table's floor-drawer slot
// calls it (the plot name, the job, its group and floor, the floor-plan
// type, the scale divisor, two options and the hypothesis): the plan's
// floor drawn by ep_plano_grupo with both contour sets asked for (and
// freed: the table's slot hands none back), no measurement bars; 1 when
// the plot file was written, 0 for a damaged setting-out file or without
// the construction drawings' path service.  Only the name, the job and the
// divisor are used.
int16_t ep_plano_de_planta(const char *nombre, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                           struct defplano_planta_t *plano, double divEscala, int16_t dxf, int16_t conCosmetica,
                           BYTE hipotesis);

typedef struct ep_ganchos_planos_t {
    // the floor drawer of the plans table (ep_plano_de_planta)
    int16_t (*plano_de_planta)(const char *nombre, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                               struct defplano_planta_t *plano, double divEscala, int16_t dxf, int16_t conCosmetica,
                               BYTE hipotesis);
    BOOL (*plano_grupo)(const char *nombre, const struct obra_t *obra, double divEscala, int32_t *numMediciones,
                        ep_medicion_t **mediciones, ep_contornos_t *contornos1, ep_contornos_t *contornos2);
    void (*fin)(int16_t codigo);
    void (*inicio_hoja)(void);
    void (*fin_hoja)(void);
    void (*aceros_predeterminados)(void);   // none
} ep_ganchos_planos_t;
void ep_ganchos_planos(ep_ganchos_planos_t *ganchos);
[[noreturn]] void ep_fin_planos(int16_t codigo);
// The resume of a plans run waiting for the beam-drawing program: what the
// environment answers, 0 when its slot is empty.
int16_t ep_vuelve_de_planos(struct obra_t *obra);
