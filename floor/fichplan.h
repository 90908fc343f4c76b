// fichplan.h - loading a floor group from its floor-group file and saving it
// back, the names of those files, and the seven callbacks of the floor
// program's shell that a load calls at fixed points.
//
// Files, in the job's data folder (the job's name with the extension DAT):
//   GRnnn.PLN   floor-group file of group nnn (000 the foundation)
//   GRnnn.TMP   the same file while a save writes it
//   GRnnn.PL$   the version the last save replaced
//
// Save, in this order (a test hook sees the files after each step):
//   FPL_PASO_ESCRITO     GRnnn.TMP written, flushed to the disk and closed
//   FPL_PASO_ANTERIOR    GRnnn.PL$ made a copy of GRnnn.PLN: written as
//                        GRnnn.PL~, flushed and renamed over GRnnn.PL$
//                        (nothing to keep on a first save)
//   FPL_PASO_RENOMBRADO  GRnnn.TMP renamed over GRnnn.PLN in one step
// At every moment GRnnn.PLN is a complete file: the old one up to the last
// rename, the new one after it.
//
// Callback table (one heap record, registered by the shell while its floor
// mode runs, every slot required):
//   0 generar_pantallas      (job's shear-wall count, group, floor, list or
//                             NULL): appends the group's shear walls, their
//                             columns and beams to the floor; with a list,
//                             one list (or NULL) of the panels each added
//   1 anadir_vigas_pantallas (floor, beams, group): CIERTO when the beams of
//                             new shear walls cannot be added
//   2 eliminar_rotulos       (group): drops the labels the shell keeps
//   3 pedir_correccion_vigas (floor, 1, 0): CIERTO when the beams are right
//   4 rehacer_panyos         (panels, floor, flag, 1): rebuilds the panels
//   5 info2, 6 fin_mensaje   progress message and its end
// A load without a table shows no progress and asserts any other slot it
// needs.
//
// A floor that a load returns belongs to the caller (in the program: the
// floor-group selector, plantesp.h).
//
// Departures, each a fault mended:
//   - the save as designed deletes GRnnn.PL$, renames GRnnn.PLN to
//     it and then GRnnn.TMP to GRnnn.PLN, leaving a moment with no .PLN (the
//     next opening would make an empty floor over it); here the previous
//     version is kept by a copy made first and GRnnn.TMP, flushed, replaces
//     GRnnn.PLN in one rename;
//   - a failed rename is asserted there and the save goes on as done (a
//     floor the writer refuses, a failed flush or copy likewise); here each
//     is reported naming the file and fpl_graba_planta
//     answers FALSO, GRnnn.PLN left as it was;
//   - a file that cannot be made or a write that fails (a folder that cannot
//     be written, a full disk) ended the program through the tracked file
//     I/O, losing the floor being saved; here the floor is written in
//     memory first and its file written with every failure answered, so the
//     save fails as above and the floor stays in memory;
//   - a NULL floor from the reader makes fpl_carga_planta answer NULL at
//     once, where the design goes on using it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct progreso_t;

/* ---------------------------------------------------------------- callbacks of the shell */

typedef void (*fpl_generar_pantallas_t)(uint16_t numPantallas, uint16_t ngr, struct planta_uni_t *pl,
                                        lista_t *panyosDePantallas);
typedef int16_t (*fpl_anadir_vigas_pantallas_t)(struct planta_uni_t *pl, lista_t *vigas, uint16_t ngr);
typedef void (*fpl_eliminar_rotulos_t)(uint16_t ngr);
typedef int16_t (*fpl_pedir_correccion_vigas_t)(struct planta_uni_t *pl, int16_t avisar, int16_t modo);
typedef void (*fpl_rehacer_panyos_t)(lista_t *panyos, struct planta_uni_t *pl, int16_t recalcular, int16_t modo);
typedef void (*fpl_info2_t)(const char *texto, const char *valor);
typedef void (*fpl_fin_mensaje_t)(void);

typedef struct {
    fpl_generar_pantallas_t fptr_pau_generar_pantallas_de_grupo;
    fpl_anadir_vigas_pantallas_t fptr_paun_anadir_vigas_de_pantallas_nuevas;
    fpl_eliminar_rotulos_t fptr_ope_eliminar_datos_rotulos_guardados;
    fpl_pedir_correccion_vigas_t fptr_mv_pedir_correccion_vigas_mal;
    fpl_rehacer_panyos_t fptr_parehpa_rehacer_panyos;
    fpl_info2_t fptr_met_info2;
    fpl_fin_mensaje_t fptr_met_fin_mensaje;
} fpl_funciones_cambios_carga_planta_t;

void fpl_registra_funciones_cambios_carga_planta(fpl_generar_pantallas_t generar_pantallas,
                                                 fpl_anadir_vigas_pantallas_t anadir_vigas_pantallas,
                                                 fpl_eliminar_rotulos_t eliminar_rotulos,
                                                 fpl_pedir_correccion_vigas_t pedir_correccion_vigas,
                                                 fpl_rehacer_panyos_t rehacer_panyos, fpl_info2_t info2,
                                                 fpl_fin_mensaje_t fin_mensaje);
void fpl_libera_funciones_cambios_carga_planta(void);
// The registered table, NULL when none (the floor check asks slot 3).
const fpl_funciones_cambios_carga_planta_t *fpl_funciones_cambios_carga_planta(void);

// The drop-panel entry tool of the shell frees the point it keeps between
// uses; a load calls it first.  NULL: the shell keeps none.
typedef void (*fpl_libera_punto_guardado_t)(void);
void fpl_registra_libera_punto_guardado(fpl_libera_punto_guardado_t funcion);

/* ---------------------------------------------------------------- file names */

// New string: GRnnn.TMP (temporal) or GRnnn.PLN in the data folder of the
// job named obra; NULL when no name can be built.
char *fpl_nombre_fichero_planta(const char *obra, uint16_t ngr, BOOL temporal);
// New string: GRnnn.FUS in the job's temporary folder (extension TMP).
char *fpl_nombre_fichero_fus(uint16_t ngr);
// The group's .PLN exists and is longer than 0 bytes.
BOOL fpl_existe_fichero_planta(uint16_t ngr);
// At most 8 characters of texto into destino (tamanyo bytes, cut there and
// always terminated), the high bit set on every character that may not
// stand in a file name (letters, digits and $&#~%'()-_@^{}! may); an empty
// text leaves destino as it was.
void fpl_filtra_nombre_fichero(const char *texto, char *destino, size_t tamanyo);

/* ---------------------------------------------------------------- loading */

// New list of the column records of the group's working floor, outlines
// and name labels set.
lista_t *fpl_crea_pilares_grupo(uint16_t ngr);
// Reads the file of ngrOrigen into a new floor of ngrDestino whose columns
// are pilares (taken over); NULL when no name could be built or the reader
// gave none.
struct planta_uni_t *fpl_carga_planta(uint16_t ngrOrigen, lista_t *pilares, uint16_t ngrDestino, int16_t modo);
// The floor of group ngr with its name, floor count and slab depth from
// the job; NULL when it could not be loaded.
struct planta_uni_t *fpl_lee_grupo(uint16_t ngr, int16_t modo);
// The reader a load calls (NULL: the floor-group file reader,
// lpl_lee_planta); tests put one around it.
typedef struct planta_uni_t *(*fpl_lector_t)(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas,
                                             FILE *fichero, lista_t **panyosPorRehacer, uint16_t ngrOrigen,
                                             uint16_t ngrDestino, lista_t *pantallasNuevas, lista_t *vigasNuevas,
                                             BOOL esCopia, int16_t *rehacer, fpl_info2_t info2,
                                             fpl_fin_mensaje_t fin_mensaje, struct progreso_t *progreso);
void fpl_asigna_lector(fpl_lector_t lector);
// A shear-wall beam (VPIL_PANTALLA) comes after some other beam.
BOOL fpl_hay_vigas_de_pantallas_despues_de_otras_vigas(const lista_t *vigas);

/* ---------------------------------------------------------------- saving */

// Saves the floor of group ngr; CIERTO when GRnnn.PLN holds it.
BOOL fpl_graba_planta(uint16_t ngr, struct planta_uni_t *pl);

// Steps of the save, for the test hook.
#define FPL_PASO_ESCRITO 1
#define FPL_PASO_ANTERIOR 2
#define FPL_PASO_RENOMBRADO 3
typedef void (*fpl_paso_grabacion_t)(int paso, uint16_t ngr);
// Called after each step of every save (NULL: none); for tests.
void fpl_asigna_paso_grabacion(fpl_paso_grabacion_t funcion);
