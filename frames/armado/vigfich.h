// vigfich.h - the frame file of a job: DIBVIGAS, an indexed file (keys of
// 8 characters) in the job's results folder, and the one current frame
// file the module keeps open between vig_abre_fichero_porticos and
// vig_cierra_fichero_porticos.
//
//   key          record                                   written by
//   "NUMGRPOS"   u16: the job's number of groups          vig_graba_num_grupos
//   "GRUPO%03hu" u16: the frames of group 0..999          vig_graba_num_porticos_grupo
//   "OPCVIGAS"   the detailing options stream (vigopc.h)   vig_graba_opciones
//   "V%03hu%04hu" one frame stream, group 0..999, frame 1..999   vig_graba_portico
//
// A group without its key, or with a count of 0, has no frames.  Frames of
// a group are numbered from 1.  Every record is written through a new data
// buffer and kept in memory; the file is saved once, at
// vig_guarda_fichero_porticos or vig_cierra_fichero_porticos, by the
// indexed file's save (backups, data, index last): a writer killed before
// it leaves the file as it was opened; one killed inside it leaves the
// backups, which the next open for writing copies back; a reader before
// that reads the live files: the old index when the kill came before the
// index was written, and a half-written index of a file made anew (as the
// calculation makes it) is refused with the read-error report naming the
// file.  The existence tests open and close a file of their own only when
// none is current.  Frames read belong to the caller (vig_libera_portico).
//
// Departures from the written rules, each for a fault:
// - every record was saved at once, index and data backed up whole each
//   time (2,000 frames took 33 s): the records wait in memory for the one
//   save at vig_guarda_fichero_porticos or the close, which keeps the
//   indexed file's crash-safe order;
// - a missing key on reading (a frame, "NUMGRPOS") was an assertion that
//   read on: vig_lee_portico answers NULL, vig_num_grupos 0 and the group
//   traversal FALSO, after one report naming DIBVIGAS and the key; a
//   missing "OPCVIGAS" (a job calculated before the beam design wrote it)
//   reads the default options with no report, since every frame read
//   asked for them and the measurement showed the report once a beam;
// - a key out of range (group 1000, frame 0 or 1000) is refused, with the
//   report, and nothing is read or written under it;
// - a frame stream the reader refuses (damaged, or newer than this program:
//   warning 140, where the program used to stop) gives NULL after one
//   report naming DIBVIGAS and the key; the job goes on without the frame.
#pragma once

#include "plat_base.h"

struct obra_t;
struct portico;
struct opciones;

#define VIG_FICHERO_PORTICOS "DIBVIGAS"

// New string: the path of DIBVIGAS of the job named nombre_obra.
char *vig_nombre_fichero_porticos(const char *nombre_obra);
// Whether the job has stored frames: the file exists and holds
// "NUMGRPOS", or the key of some group 0 to numGrupos.
BOOL vig_hay_porticos_obra(const struct obra_t *obra);
// Deletes the job's frame file (index and data) and then its results
// folder when that leaves it empty.
void vig_borra_fichero_porticos(const char *nombre_obra);

// --- the current file -----------------------------------------------------
// Opens (creating it when missing) the job's frame file for writing.
BOOL vig_abre_fichero_porticos(const char *nombre_obra);
BOOL vig_hay_fichero_porticos_abierto(void);
// Saves what was written and keeps the file open; FALSO (reported) when
// the save failed, the records then still in memory.
BOOL vig_guarda_fichero_porticos(void);
// Saves what was written and closes the file.
void vig_cierra_fichero_porticos(void);

// --- groups -------------------------------------------------------------------
// Whether "GRUPO%03hu" exists; nombre_obra may be NULL with a current file.
BOOL vig_existe_grupo(const char *nombre_obra, uint16_t gr);
uint16_t vig_num_porticos_grupo(uint16_t gr);   // 0 without the key (reported)
// Writes "GRUPO%03hu": the number of frames of group gr.
void vig_graba_num_porticos_grupo(uint16_t gr, uint16_t num);
BOOL vig_existe_num_grupos(const char *nombre_obra);
void vig_graba_num_grupos(uint16_t num);
uint16_t vig_num_grupos(void);                  // 0 without the key (reported)
// The next group after gr with frames, up to the "NUMGRPOS" value;
// USHRT_MAX and FALSO when none.
BOOL vig_grupo_siguiente(uint16_t gr, uint16_t *grupo_sig);
// The previous group before gr with frames; USHRT_MAX and FALSO when none.
BOOL vig_grupo_anterior(uint16_t gr, uint16_t *grupo_ant);
// The first and the last group with frames; FALSO when there is none.
BOOL vig_primer_ultimo_grupo(uint16_t *prim_grupo, uint16_t *ult_grupo);

// --- records ------------------------------------------------------------------
// A new frame read from "V%03hu%04hu", or NULL (reported) when its key is
// missing or its stream cannot be read.
struct portico *vig_lee_portico(uint16_t gr, uint16_t port);
BOOL vig_graba_portico(const struct portico *portico, uint16_t gr, uint16_t port);
struct opciones *vig_lee_opciones(void);
BOOL vig_graba_opciones(const struct opciones *opciones);
// The job's beam and foundation concretes, which the options of a frame
// file without "OPCVIGAS" take (vig_lee_opciones then answers the
// defaults of vig_opciones_defecto with no report); 0 and 0 until set.
void vig_asigna_hormigones(uint16_t indHormigon, uint16_t indHormigon_cim);
void vig_libera_opciones(struct opciones *opciones);
