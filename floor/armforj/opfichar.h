// opfichar.h - the frame of the joist-floor reinforcement mode: the current
// group record, opening a group from its export file and its reinforcement
// file, changing group, saving, reloading, going back to the floor mode and
// leaving the program, and the menu rows that do so.
//
// One group record (plantarm_t) is owned here and reused for every group:
// opfichar_grupo_actual gives it once a group was opened.  It is emptied
// (pla_vacia) before another group is opened into it, and before the floor
// mode is entered.  Edits change its alignments in memory only; the group's
// GRnnn.ARU is written by save, by a change of group with saving, by going
// back to the floor mode and by leaving with the save box set, each only
// when the group has an outline.
//
// The services of the floor program this module calls go through the
// table of armserv.h; without it, the mode's files are still read and
// written, and the group changes, but the floor mode and the program's end
// are not reached.
//
// Departures:
//   - the floor program's current group stays NULL while this mode runs:
//     the shell's current group is a floor record that the shell frees at
//     its end, so the rows below take the mode's record from
//     opfichar_grupo_actual rather than from their third argument;
//   - a group outside 0..the job's last group given to opfichar_cambia_grupo
//     is reported and the open record returned unchanged (an assertion only
//     before);
//   - the label-style assignment ends with -1 on the cancel key in the
//     drawing zone, where it returned that key's code as its result: the
//     menu control would have kept it running with its marks cleared.
#pragma once

#include <cstdint>

#include "plantarm.h"
#include "plat_base.h"

/* ---------------------------------------------------------------- groups */

// Writes the export file of every group 0..ultimo that lacks one; the
// number of floors loaded for it, which stay held until the caller
// releases them.
int opfichar_genera_fus_grupos(uint16_t ultimo);
// Opens group ngr into the mode's record and shows it.
plantarm_t *opfichar_abre_grupo(uint16_t ngr);
// The record of group ngr: the same record unchanged when it already holds
// it; otherwise saved first when grabar is set and it has an outline.
plantarm_t *opfichar_cambia_grupo(uint16_t ngr, plantarm_t *pla, BOOL grabar);
plantarm_t *opfichar_grupo_actual(void);
// The same without the check: NULL before the first group was opened.
plantarm_t *opfichar_grupo_abierto(void);
// Writes the group's GRnnn.ARU with its separation marks.
void opfichar_graba(plantarm_t *pla);
// Back to the floor mode on the record's group.
void opfichar_a_planta(plantarm_t *pla, BOOL grabar);
// The program's end in this mode (after the user's confirmation).
void opfichar_salir(plantarm_t *pla);
// The redraw of the drawing zone in this mode: the open group's outline
// and bars on the screen channel given (nothing on other channels).
void opfichar_redibuja(struct vplan_salida_t *salida);
// Equalizes the group's negative bars again with a new separation value (cm).
void opfichar_reiguala(plantarm_t *pla, uint8_t separacion);

/* ---------------------------------------------------------------- menu rows */

int opfichar_op_graba(char tecla, int opcion, void *planta);
int opfichar_op_recarga(char tecla, int opcion, void *planta);
int opfichar_op_grupo_siguiente(char tecla, int opcion, void *planta);
int opfichar_op_grupo_anterior(char tecla, int opcion, void *planta);
int opfichar_op_elige_grupo(char tecla, int opcion, void *planta);
int opfichar_op_vuelve_planta(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- label styles */

#define OPFICHAR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OPFICHAR_DIALOGO_ROTULOS 244
#define OPFICHAR_ICONO_ROTULOS 2440          // picture of style i: this + i - 1
#define DLGROTNE_UNIDIR_DEFECTO 1
#define DLGROTNE_UNIDIR_ASIGNAR 2

// Dialog 244 over the dialog's style (1..18) and hook flag: 1 accepted.
int opfichar_dialogo_rotulos(int tipo);
void opfichar_rotulo_dialogo(int8_t *estilo, int8_t *acotar);
void opfichar_asigna_rotulo_dialogo(int8_t estilo, int8_t acotar);
// The picked bars and their stacks take the dialog's style and hook flag
// (those whose style changes are marked); the row is emptied.
void opfichar_rotula_seleccion(array_t *seleccion, const array_t *alivtas);
// The bars marked by the running assignment.
int opfichar_num_marcadas(void);
int opfichar_op_rotulo_defecto(char tecla, int opcion, void *planta);
int opfichar_op_asigna_rotulo(char tecla, int opcion, void *planta);

void opfichar_reinicia(void);   // tests: the record emptied and forgotten
