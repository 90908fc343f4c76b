// dibcp.h - the main program's plans table: the callback table of program
// kind 3 that the plans environment calls to draw the job's plans, the
// drawing names every sheet of it uses, and its small slots (the concrete
// code, the deletion of the job's plot files after a run) and the column
// side's answers about the job's plot files (pil_clave_obra,
// pil_crea_directorio_fpl, pil_nombre_fichero_fpl).
//
// Departures on purpose:
// - Drawing names were formatted with no limit: a plan, group or set number
//   wider than its field ran into the next one (load plan 101, group 0,
//   set 3 and load plan 10, group 100, set 3 both gave "PL1010003", one
//   drawing's plot file overwriting the other's).  dibcp_nombre_dibujo
//   refuses a number wider than its field (or negative); the sheet is then
//   left out, said naming the plan and group.
// - pil_nombre_fichero_fpl built a path from outside names (the job name of
//   a command line or a composition file): a job or base name holding a
//   path separator, "..", a drive colon or a control character is refused
//   (the path empty; the caller leaves the drawing out).
// - A beam name moved by the user in the composition's edit dialog was
//   lost: the key came back as a number that could carry no beam name and
//   the slot was empty.  Slot 10 (pln_cambio_en_desplazamientos_de_nombre_viga)
//   takes the key text of the plot file and stores the displacement in the
//   job by name (desrot_asigna_por_nombre); a key the job lacks answers 0.
//
// Slots 4 and 5 of the floor sub-table are the beam plans' hand-over to the
// outside beam-drawing program (plvigas.h); slot 6 the setting-out sheets
// (plreplan.h); slot 8 the beam options dialog (dgopcvig.h).  The column
// sub-table's slot 8 is the detail sheets (dibdpil.h), slot 9 the column
// schedule (dibcuadp.h); the ducts' slots are plcond.h's, the scale
// change's cambesc.h's.  The steel-quantity slots 1 and 2 are medvigas.h's;
// slot 0 answers nothing, its shape carrying the group alone.
//
// Slot 5 of the column sub-table (the wall elevations' data) is fncpil's,
// slot 15 (the frames of a group) too; slots 10 and 11 (the foundation-load
// sheets' label offsets) are cargcim's.
//
// Slot 3 of the floor sub-table is the beam group sheets (vigasgrp.h), slot
// 7 the wall elevation sheets (almuros.h).
//
// Not built: the column sub-table's foundation-load sheet and label dialog
// (13, 12).
#pragma once

#include <cstddef>
#include <cstdint>

#include "fncplano.h"
#include "plat_base.h"

struct obra_t;

#define DIBCP_MAX_NOMBRE 16   // a drawing's base name, its end included

// A drawing's base name from formato, whose "%s" takes prefijo (may be
// NULL when the format has none) and whose number fields ("%0Nd", "%0Nu",
// "%0Nhu") take n[0], n[1], n[2] in order.  FALSO (nombre "") when a number
// is negative or has more digits than its field, the format holds another
// field, or the name does not fit in tam.
BOOL dibcp_nombre_dibujo(char *nombre, size_t tam, const char *formato, const char *prefijo, const int32_t *n,
                         int32_t numNumeros);

// The table of kind 3 over the caller's five routines (slots 14, 13, 12, 0
// and 1 of the floor sub-table); the job gives its two flags.  Freed with
// fncplano_libera.  NULL without a job.
fncPlanos *dibcp_crea_fnc_planos(struct obra_t *obra, pln_plano_de_planta_t plano_de_planta,
                                 pln_fin_destruir_y_salir_t fin_destruir_y_salir,
                                 pln_aceros_de_armaduras_predeterminadas_t aceros_predeterminadas,
                                 pln_sin_argumentos_t inicio, pln_sin_argumentos_t fin);

// Slot 9: the job's concrete code; without a job, the international settings'.
int16_t pln_norma_horm(struct obra_t *obra);
// Slot 11: the job's plot files in its temporary folder deleted: every FPL and
// MPL file, then TPL00, TPL01, ... up to the first missing one after TPL00.
void pln_borra_planos_obra(struct obra_t *obra);
// Slot 10: a beam name's key and its new displacement into the job; 0 when
// the key is no beam name of the job.
int16_t pln_cambio_en_desplazamientos_de_nombre_viga(struct obra_t *obra, const char *clave, double dx, double dy);

// Column side, slot 0: with a job the base name of its file, else a copy of
// nombreObra; a new string.
char *pil_clave_obra(const char *nombreObra, struct obra_t *obra);
// Slot 6: the job's temporary folder, or the plot folders of dirBase and nombreObra.
void pil_crea_directorio_fpl(const char *dirBase, const char *nombreObra, struct obra_t *obra);
// Slot 7: the plot file of nombreBase (VELK_MAX_PATH bytes in ruta): with a job,
// nombreBase.FPL in its temporary folder; without, under the plot folders of
// dirBase and nombreObra.  ruta "" when a name is refused (see the head).
void pil_nombre_fichero_fpl(const char *dirBase, const char *nombreObra, const char *nombreBase,
                            struct obra_t *obra, char *ruta);
