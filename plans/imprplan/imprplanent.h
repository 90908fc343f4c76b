// imprplanent.h - the plans entry of a program: the output devices and the
// job's plan list read, the floor plan definitions made sure of, the data
// the selected plans need checked, the selected beam plans handed to the
// beam-drawing program, and the run of imprplan.h on the list.
//
// Departures on purpose:
// - The selected beam plans were counted in 8 bits (256 counted none and
//   were silently left behind): counted in full width; more than 255 are
//   refused before anything is handed over (said with the number), and the
//   entry then produces nothing.
// - A kind whose plan-list suffix cannot be told (outside 1..14, or no
//   table) went on with a NULL suffix naming the file: the entry refuses
//   the call before it reads or writes any file (said).
//
// - The single plan of the frame views' lists (kinds 12 and 13): a list
//   that holds other plans (another program's file) was an assertion that
//   went on: it is said and nothing is drawn, the file left as it is.
//
// The frame views' kinds run the options of their one plan (dgetivig.h),
// made when the list is empty, and write the list when accepted.  The
// interactive mode runs the plan selection dialog (dlgselpl.h) on the
// job's list; the batch modes (/COMPONER, /IMPRIMIR) save the list as the
// job holds it and produce it.  The run's scale-change record (slot 0 of
// the table's fncCambiaEscala, when the table has it) goes to the
// composition and is freed (slot 1) once the composition has returned,
// before the run's records are freed.  A drive on which no floor plan
// definitions can be had is said ("#494#") and nothing is produced.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct fncPlanos;
struct obra_t;
struct tipo_plano_t;
struct lista_perifericos_t;
struct lista_planos_planta_t;
struct fncPlantas_t;

// The entry (see the head); carpetaLista is the folder of the plan list,
// carpetaComposicion the composition's folder (NULL for its default).
// The number of plans drawn; -1 when nothing was produced because the call
// was refused, the data check failed or the selection was cancelled.
int32_t imprplan_planos(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                        int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                        char *const *nombreGrupo, char *const *nombrePlanta, int32_t prog, const char *carpetaLista,
                        int16_t modo, const char *carpetaComposicion, struct fncPlanos *fncPlanos);

// The plan-list suffix of a program kind ("LPN", "LPQ", ...): kinds 3 and
// 14 by the table's job flags and kind 6 by its installations table (both
// need the table; NULL without it); NULL, reported, outside 1..14.  The job
// record is not needed: the table carries its flags.
const char *imprplan_ext_lista_planos(int32_t prog, struct obra_t *obra, const struct fncPlanos *fncPlanos);
// The plan kinds a program kind offers (one flag a kind): the main program's
// by the job's structure and ducts, the installations' longitudinal
// profiles when the installation has them.
void imprplan_tipos_ofrecidos(int32_t prog, const struct fncPlanos *fncPlanos, int16_t visibles[23]);
// The selection of the plans of a program kind (the dialog in BATCH_NO; the
// batch modes save the list): 1 to produce them, 0 cancelled or refused.
int16_t imprplan_selecciona_planos(const char *nombreObra, struct obra_t *obra, struct tipo_plano_t *tipopl,
                                   int16_t numPlantas, int16_t numGrupos, struct lista_planos_planta_t *tipos,
                                   int32_t prog, const char *carpetaLista, int16_t modo, struct fncPlanos *fncPlanos);
// The one plan of the beam envelope (12) or label (13) views: made when the
// list is empty, its options (no dialog in the batch modes), the list
// written when accepted.  1 to produce it, 0 cancelled or refused.
int16_t imprplan_selecciona_vigas_portico(const char *nombreObra, struct tipo_plano_t *tipopl, int32_t prog,
                                          const char *carpetaLista, int16_t modo, struct fncPlanos *fncPlanos);
// The production resumed after the beam-drawing program, on the list the
// job saved, without dialog: 1 when it ran, 0 when nothing was waiting (the
// table's slot answers so, or it is missing), there is no output device or
// the program kind has no resumption.
int32_t imprplan_planos_batch(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                              int16_t numPlantas, const int16_t *numPlantasGrupo, const char *titulo,
                              char *const *nombreGrupo, char *const *nombrePlanta, int32_t prog,
                              const char *carpetaLista, int16_t modo, const char *carpetaComposicion,
                              struct fncPlanos *fncPlanos);
// The output devices: FALSO (said "#20#", the list freed) when there is none.
BOOL imprplan_lee_perifericos(struct lista_perifericos_t *perifericos);
// The floor plan definitions of PLANTA.PLT; FALSO (said "#494#") when none.
BOOL imprplan_asegura_tipos_plano_planta(struct lista_planos_planta_t *tipos);
// Whether any entry of the list is selected.
BOOL imprplan_hay_seleccionados(const struct tipo_plano_t *tipopl);
// The data the selected plans need, every check run; CIERTO when all pass.
// Messages show only in the interactive mode.
BOOL imprplan_comprueba_datos(const char *nombreObra, struct obra_t *obra, const struct tipo_plano_t *tipopl,
                              int16_t modo, struct fncPlanos *fncPlanos);
// The selected beam plans handed to the beam-drawing program (which may end
// the program).  FALSO when they are too many to hand over (said).
BOOL imprplan_imprime_planos_vigas(struct obra_t *obra, struct tipo_plano_t *tipopl,
                                   const struct lista_perifericos_t *perifericos, struct fncPlantas_t *fncPlantas);
