// opsenvol.h - the results row of the floor mode: a box of buttons with the
// result views whose results exist for the job and the floor, and the
// chosen view run until it finishes, when the box comes back.
//
//   id  text       offered when                                 runs
//   1   292        the force files exist                        beam envelopes (denv.h)
//   8   355        1, the group's joist reinforcement file and  joist envelopes
//                  one-way panels in the group
//   9   #1790#     1, that file and hollow-core panels          hollow-core envelopes
//   2-6 293-297    slab results (below)                         slab results view, kind = id
//   12  #1220#     slab results and a foundation slab           uplift marks
//   13  #1221#     as 12                                        ground marks
//   7   298        the job calculated, its column result files  column results
//   11  #1636#     the job calculated and its DPP file          column listing
//   10  #513#      the solver's parameter file names this job   3D view of the model
//   14  #1418#     the wall result files and a wall beam        wall forces
//
// Slab results: a solid or waffle panel on the floor, the slab result
// files, and the participation coefficients computed when the seismic code
// is dynamic.  The slab result files are open exactly while one of the
// options 2 to 6, 12 or 13 runs.
//
// Views owned by later parts of the program come through the slot table
// opsenvol_servicios_t, filled by each owner at program start; an empty
// slot takes its options out of the box.
//
// Departures, faults mended:
//   - the column results count as present when the job is calculated and
//     their files (EHP, EPP) are there; the test only looks, where the
//     check of the column-entry mode, run at every menu refresh, dropped the
//     job's calculation when a file was missing;
//   - the wall forces read their files only after
//     checking that each exists and that the picked beam's wall is still in
//     the job; a missing file or a wall deleted since the calculation is
//     reported and the pick goes on, where the tracked open stopped the
//     program.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct planta_uni_t;
struct obra_t;
struct vplan_salida_t;
struct lista_murofrnt;
struct array_t;

#define OPSENVOL_NO_OPCION 0
#define OPSENVOL_ENVOLVENTES_VIGAS 1
#define OPSENVOL_COLUMNAS 7
#define OPSENVOL_ENVOLVENTES_VIGUETAS 8
#define OPSENVOL_ENVOLVENTES_ALVEOPLACAS 9
#define OPSENVOL_VISTA_3D 10
#define OPSENVOL_LISTADO_PILARES 11
#define OPSENVOL_DESPEGUE 12
#define OPSENVOL_MARCAS_TERRENO 13
#define OPSENVOL_ESFUERZO_DE_MUROS 14
#define OPSENVOL_FILA_MENU 6

typedef struct opsenvol_servicios_t {
    // Slab results views: (event, row, floor, kind 2..6), uplift and ground marks.
    int (*consulta_losa)(char tecla, int opcion, void *planta, int modo);
    int (*marcas_despegue)(char tecla, int opcion, void *planta);
    int (*marcas_terreno)(char tecla, int opcion, void *planta);
    // The slab result files of the job folder.
    BOOL (*existen_resultados_losas)(const char *obra);
    void (*abre_resultados_losas)(const char *obra, int modo, void *coefParticipacion);
    void (*cierra_resultados_losas)(void);
    // The 3D view, and the model path named by the solver's parameter file
    // (a new string, NULL when there is none).
    void (*vista_3d)(int a, int b);
    char *(*modelo_de_parametros)(void);
} opsenvol_servicios_t;

void opsenvol_registra_servicios(const opsenvol_servicios_t *s);   // copied; NULL empties every slot
const opsenvol_servicios_t *opsenvol_servicios(void);

// The row's handler: -1 when the operation ends.
int opsenvol_operacion(char tecla, int numop, void *planta);
// Whether the row has something to offer (the menu refresh).
BOOL opsenvol_disponible(const struct planta_uni_t *planta);

// The availability tests.
BOOL opsenvol_hay_resultados_losas(const struct planta_uni_t *planta);
BOOL opsenvol_existe_fichero_dpp(const struct obra_t *obra);
// The beams' force files of the job (barra.pes and entrebar.pes) both there.
BOOL opsenvol_hay_fuerzas(void);
BOOL opsenvol_hay_esfuerzos_muros(const struct planta_uni_t *planta);
// The ids the box offers for the floor, in its order; their number.
int opsenvol_opciones(const struct planta_uni_t *planta, int32_t ids[14]);
// Runs the box: the option chosen, OPSENVOL_NO_OPCION for none.
int32_t opsenvol_elige_opcion(struct planta_uni_t *planta);
int32_t opsenvol_opcion_actual(void);
// Whether the slab result files are closed (read by the slab results view).
BOOL opsenvol_activa(void);

// The wall forces: a pick of a wall beam shows its wall's 2D finite-element
// results, read from the job's wall model (MUR), forces (EHP) and
// displacements (DES) files; the second button ends the option.
int opsenvol_opcion_esfuerzos_muros(char tecla, int numop, void *planta);
// One wall of the job: its results read and shown; FALSO (reported) when
// a file or the wall is missing, and FALSO when the reading was cancelled.
BOOL opsenvol_esfuerzos_muro(struct obra_t *obra, uint16_t id);
// The mesh of model wall `posicion` for the results view: every triangle of
// every piece in piece order (triangulo_mef2d records), the distinct nodes
// with their results (nudo_muro), and one thickness a piece (the sum of its
// two sides).  H the solver hypotheses.  The three outputs NULL when the
// user cancelled the progress window or the files do not hold what the
// triangles ask for; the caller frees them (mef2d_libera_triangulo,
// esftrian_libera_nudo, arr_Destruir).
void opsenvol_triangulos_mef(const struct lista_murofrnt *modelo, uint32_t posicion, FILE *des, FILE *ehp,
                             uint16_t H, struct array_t **triangulosMef, struct array_t **nudos,
                             struct array_t **espesoresMuros);

void opsenvol_reinicia(void);   // state back at its start (program end, tests)
