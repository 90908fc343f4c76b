// selo.h - choosing another job from the floor mode, starting a new one or
// bringing in an old one, and opening the job again afterwards.
//
// Another job is opened in this program: the open one is saved, the job
// file dialog chooses, the old job is closed and the chosen one opened on
// group 1 (its calculation errors shown).  A new job and an old job are
// made by the column-entry mode: a new job leaves the folder chosen for it
// in SELO_FICHERO_NUEVA (one line), an old job goes with its name, drive
// and kind; the floor mode comes back through selo_reabre_obra, which, as
// the program's start does, tests the job's walls against the beams of
// every group and lays again the walls flagged for rebuilding.
//
// The old-job choice is the job archive's list (dgobrasd.h) and the name
// check of the job's restore (seloant.cpp).  The dialog is reached through
// a pointer the tests may replace (NULL puts the real one back).
//
// Mended: the old-job row made the open job's record anew but kept its
// current group, which the floor mode drew over the job brought over when
// it came back (a failed check that ended the program); the open job is
// now saved and closed whole, its group with it, before the mode starts,
// and the floor mode comes back on group 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct planta_uni_t;

#define SELO_FICHERO_NUEVA "/usr/VELK/Q8W/entpil2.nue"

enum { SELO_CANCELADA = 0, SELO_ABIERTA = 1, SELO_NUEVA = 2 };

// Menu rows of set A, menu 0 (rows 0 and 1).
int selo_otra_obra(char tecla, int opcion, void *planta);
int selo_obra_antigua(char tecla, int opcion, void *planta);

// 1 when a job was chosen: its path is the record's (the record made anew).
int16_t selo_elige_obra(struct obra_t *obra, struct planta_uni_t *planta);
// 1 when an existing job was chosen (ruta, tam bytes); 0 on cancel or
// after starting a new job.
int16_t selo_dialogo_obra(char *ruta, size_t tam, BOOL conEstructura, BOOL conConductos, struct obra_t *obra);
// The name check of the dialog's new-job and copy requests.
int16_t selo_comprueba_nombre(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t carpeta);
void selo_graba_obra_actual(struct obra_t *obra, struct planta_uni_t *planta);
void selo_rehace_obra(struct obra_t *obra);
void selo_cierra_obra(struct obra_t *obra);
// Opens the last job again on group grupo (every group rewritten with
// reescribir); 1.
int16_t selo_reabre_obra(BOOL reescribir, uint16_t grupo);
// Writes the new job's folder; FALSO (said) when it cannot.
BOOL selo_graba_fichero_nueva(const char *carpeta);

// ---- the job module's old-job choice: a new name and drive (cad_libera)
// and the old-job kind; FALSO on cancel.  The check of a chosen name
// (CIERTO when it may be brought in; "#664#" shown otherwise).
BOOL obra_elige_obra_antigua(char **nombre, char **unidad, BOOL *tipo2);
BOOL obra_comprueba_nombre_antigua(const char *nombre);

// Tests: the job file dialog (answers SELO_*, the folder in carpeta and the
// name in nombre) replaced.
typedef int16_t (*selo_dialogo_t)(const char *ext, char *carpeta, char *nombre);
void selo_pon_dialogo(selo_dialogo_t dialogo);
