// imprplan.h - a run of plans: a plan list turned into plot files and the
// composition list, device by device, the composition launched on them
// and, when it returns, the run's plot files deleted.
//
// The run (imprplan_produce_planos): the job key (pil_clave_obra, or the job
// name); the title-block texts (textosvar.h); per device of the list, a
// counting pass that adds every selected entry's drawings to the texts and
// writes the device's section head with their family keys, the quantity
// tables' requests, then a drawing pass that calls the program's slot of
// every entry with the plot folder's list open; pln_plano_de_planta_inicio
// once before the first floor, loads or setting-out plan and _fin once at
// the end; pil_lee_lineas_de_cota once, before the first setting-out plan
// (or foundation-load plan that dimensions).  The list is closed and the
// composition launched through the slot imprplan_registra_composicion
// fills ("composition not available" said when none); the module state
// (the job and the table of the running composition) is set only while it
// runs.  A re-production (a scale change during a composition) writes
// /usr/VELK/TEMPORAL/CAMBESC.TMP without the list's header and launches
// nothing.
//
// Plot folder: /usr/VELK/PLANOS/VELK3D/<key> with a job record, else
// /usr/VELK/PLANOS/<dirBase>/<key> (the paths of vplan.h).
//
// Departures on purpose:
// - A NULL slot about to be called was reported and then called: the plan
//   is not drawn, said naming it (kind and number), and the run goes on.  So
//   are a floor plan whose definition number is beyond PLANTA.PLT's, a loads
//   plan whose definition is not a loads plan, a kind outside 0..22 and the
//   foundation's kind 3.
// - The run's plot files were deleted as every file of the folder the job
//   key names, and the key is an outside value: a key that is empty, longer
//   than 8 characters or not a plain base name is refused before anything
//   is drawn (said, -1); the deletion removes only the files that appeared
//   in the plot folder during the run, then the folder when it is empty.
// - A composition list that could not be written was still handed to the
//   composition: it is said, nothing is launched, the plot files deleted.
// - The counting pass counted the families of every selected entry, also of
//   one the drawing pass then leaves out, so the device's section announced
//   families that never came and the composition refused the whole list:
//   only entries whose slot (and floor plan definition) is there are counted.
// - A beam plan whose builder is missing (its hand-over to the beam-drawing
//   program refused), and a foundation-load or wall elevation plan whose
//   builder is missing, were an assertion that ended the run: each is left
//   out and said like any other plan without its builder.
// - A setting-out plan run by a program whose table has no floor drawer
//   (the column-entry mode's) ended the run on the setting-out builder's
//   assertion: it is left out and said as a plan without its builder.
// - The module state is one record set before the launch and cleared after
//   it, so that a callback after the composition finds no table.
//
// Quantity tables: imprplan_crea_tablas_medicion lays out which tables a
// device has and where each group and floor finds its table; each is then
// built with medv_crea_tabla (its pieces in the run's folder, its record in
// the device's table list); the slots get the tables' columns (by table
// number) and the list.
//
// The sibling kinds (5, 10 to 17, 21) are drawn by their family builder with
// the program's sub-table (16 with the job's title); without the sub-table
// the plan is said "not available" and left out, and not counted.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "vplan_plano.h"

struct fncPlanos;
struct obra_t;
struct tipo_plano_t;
struct lista_perifericos_t;
struct lista_planos_planta_t;
struct opcTabla_t;

#define IMPRPLAN_CAMBIO_ESCALA "/usr/VELK/TEMPORAL/CAMBESC.TMP"
#define IMPRPLAN_TODOS 65535

typedef void (*imprplan_mueve_texto_t)(const char *clave, double dx, double dy);
// The composition: the run's name ("VELK3D/<key>", "<dirBase>/<key>" or
// "<key>"), its texts, the mode, the movable-text callback, the folder (may
// be NULL), the scale-change record and whether no beam-label plan is in it.
typedef int16_t (*imprplan_composicion_t)(const char *nombre, const texto_var_t *textos, int16_t modo,
                                          imprplan_mueve_texto_t mueveTexto, const char *carpeta,
                                          void *datosCambioEscala, BOOL sinEtiquetas);
// NULL: the composition is not available (said after the list is written).
void imprplan_registra_composicion(imprplan_composicion_t composicion);

// What a run did (tests and callers that report it).
typedef struct imprplan_resultado_t {
    int32_t dibujados, noDibujados;   // entries drawn / selected and left out
    BOOL listaEscrita, lanzada;       // the list closed whole; the composition called
} imprplan_resultado_t;

// The run (see the head).  planoACambiar IMPRPLAN_TODOS in an ordinary run;
// in a re-production the entry, with nombreFPLs given.  -1 when refused
// before drawing (no table, no key, a key that is no plain name of 8
// characters, texts refused), else 0; resultado (may be NULL) says more.
int32_t imprplan_produce_planos(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                                int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                                char *const *nombreGrupo, char *const *nombrePlanta,
                                struct lista_planos_planta_t *tiposPlanoPlanta, struct tipo_plano_t *tipopl,
                                const struct lista_perifericos_t *perifericos, int32_t prog, int16_t modo,
                                const char *carpetaComposicion, void *datosCambioEscala, uint16_t planoACambiar,
                                array_t *nombreFPLs, struct fncPlanos *fncPlanos, imprplan_resultado_t *resultado);

// The quantity tables a device has, from its requests (one flag a group
// entry 0..numGrupos in tablaVigas and tablaPlanta, one a floor 1..numPlantas
// from index 0 in tablaPilares): each table's group (-1 none), whether it
// holds columns and floors, its name width; where each group entry
// (tablaPorGrupo, numGrupos + 1) and floor (tablaPorPlanta, numPlantas; NULL
// without floors) finds its table (-1 none).  Arrays mem_ memory, freed
// with imprplan_libera_tablas_medicion.
typedef struct imprplan_tabla_t {
    int16_t grupo;
    BOOL conPilares, conPlantas;
    double anchoNombre;
} imprplan_tabla_t;
typedef struct imprplan_tablas_t {
    int16_t *tablaPorGrupo;
    int16_t *tablaPorPlanta;
    int32_t numTablas;
    imprplan_tabla_t *tablas;
} imprplan_tablas_t;
BOOL imprplan_crea_tablas_medicion(int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                   const int16_t *tablaVigas, const int16_t *tablaPilares, const int16_t *tablaPlanta,
                                   const double *maxTamNombrePlanta, imprplan_tablas_t *tablas);
void imprplan_libera_tablas_medicion(imprplan_tablas_t *tablas);

// The movable-text callback handed to the composition: a keyed text's key
// (the plot file's string, a beam name's "NOMVIG_G..P...T..R..") and its new
// displacement go to the running table's beam-name slot (a plain text, key
// NULL, has nothing in the job to change); one it refuses is an internal
// error unless TXTMOVIL is set (then ignored).
void imprplan_mueve_texto(const char *clave, double dx, double dy);
// The table of the running composition; NULL when none runs.
struct fncPlanos *imprplan_fnc_planos_actual(void);
